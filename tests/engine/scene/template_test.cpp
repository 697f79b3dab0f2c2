/*
 * Checks how YAML templates become objects: how names are resolved, how nested templates take
 * arguments, what instances share, and what a mistake reports. Tests write template files through
 * the fixture, instantiate them and look at the objects or at the Witness notes. A template is
 * read once and then kept, so each case uses a name of its own. Errors come as DataError, either
 * when an object is made from the template or, for links, when a name has no match within the
 * instance.
 */
#include <filesystem>

#include "engine/scene/world.h"
#include "scene_fixture.h"

namespace cinder {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Templates = SceneFixture;

TEST_F(Templates, LinksAndHandlersFindTheNearestMatchWithinTheInstance) {
    Object& root = Make(R"(
name: Window
Witness: {friend: Right/Label, other: Right}
children:
  - {name: Left, children: [{name: Label}]}
  - name: Right
    Witness: {friend: Label, callback: Window.Pong}
    children: [{name: Label, Witness: {friend: ., callback: Ping}}]
)");
    Object* label = root.Find("Right/Label");

    EXPECT_EQ(WitnessOf("Window").Friend.Get(), label);
    EXPECT_EQ(WitnessOf("Window").Other.Get(), &WitnessOf("Right"));
    // Both Left and Right have a Label. Seen from Right, its own child is nearer.
    EXPECT_EQ(WitnessOf("Right").Friend.Get(), label);
    EXPECT_EQ(WitnessOf("Right/Label").Friend.Get(), label);
    WitnessOf("Right").Callback();
    WitnessOf("Right/Label").Callback();
    // A handler can name another object, as Window.Pong does, or none, which means the Witness on
    // the same object.
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("Window pong", "Label ping"));
    // Left exists under the new parent but not within the guest itself, and a search never leaves
    // the instance.
    EXPECT_THROW(Instantiate(Write("guest", "Witness: {friend: Left}"), &root), DataError);
}

TEST_F(Templates, NestWithArgumentsPartsAndStyles) {
    // loud builds on plain and overrides its level, so a Witness in this style has level 9 and a
    // blue tint unless it says otherwise.
    content.Write("styles.yaml", "{plain: {tint: '#00F', level: 1}, loud: {style: plain, level: 9}}");
    Write("button", R"(
params: {width: 100, tint: white}
size: [$width, 40]
children: [{name: Label, Witness: {style: loud, tint: $tint}}]
)");
    // The row hands its own width on to the button, so the 300 given to the row passes through two
    // templates.
    Write("row", "{params: {width: 1}, children: [{use: button, name: Inner, with: {width: $width, tint: '#F00'}}]}");
    Make(R"(
children:
  - use: row
    with: {width: 300}
    parts: {Inner/Label: {Witness: {level: 2}}}
    children: [{use: button, name: Added}]
)");

    EXPECT_EQ(driver.Find("Inner").size, Vec2(300, 40));
    // The tint written on the component, filled from the argument, wins over the blue of the
    // style.
    EXPECT_EQ(WitnessOf("Inner/Label").Tint, (Color{1, 0, 0}));
    // What the user of a template says about a part wins over the part's own style, 2 over 9.
    EXPECT_EQ(WitnessOf("Inner/Label")._level, 2);
    // Children given where a template is used come after the template's own.
    EXPECT_EQ(driver.Find("Added").SiblingIndex(), 1);
    // Without arguments the defaults of the button apply, and the row's width does not leak in.
    EXPECT_EQ(driver.Find("Added").size, Vec2(100, 40));
    EXPECT_EQ(WitnessOf("Added/Label")._level, 9);
}

// Later instances copy what the first read, except what names objects of the instance: each must be its own.
TEST_F(Templates, EachInstanceIsItsOwnAndStartsAsTheTemplateSays) {
    const Prefab lamp = Write("lamp", R"(
position: [5, 6]
Witness: {friend: Wick, callback: Ping, tint: '#F00', level: 2, spawn: lamp}
Animator: {states: {Glow: {events: [[0, Pong]], tracks: {Wick.alpha: [[0, 0.5]]}}}}
children:
  - {name: Wick, anchor: top, active: false}
)");
    Object& first = Instantiate(lamp);
    Witness& firstWitness = *first.GetComponent<Witness>();
    first.name = "first";
    // These changes to the first instance must not reach the template or the instances made from
    // it later.
    first.position = Vec3(0);
    first.Find("Wick")->SetActive(true);
    firstWitness.Tint = Color{0, 0, 1};
    firstWitness._level = 7;

    // Placed inside the first one, so that there are two objects called Wick below first and a
    // careless search could pick the wrong one.
    Object& second = Instantiate(lamp, &first);
    Object& third = Instantiate(lamp);
    for (Object* next : {&second, &third}) {
        const Witness& witness = *next->GetComponent<Witness>();
        Object& wick = *next->Find("Wick");
        EXPECT_EQ(next->name, "lamp");
        EXPECT_EQ(next->position, Vec3(5, 6, 0));
        // The anchor sets the pivot too: top is the middle of the upper edge.
        EXPECT_EQ(wick.pivot, Vec2(0.5f, 1));
        EXPECT_FALSE(wick.IsActive());
        EXPECT_EQ(witness.Friend.Get(), &wick);
        EXPECT_EQ(witness.Tint, (Color{1, 0, 0}));
        EXPECT_EQ(witness._level, 2);
        EXPECT_EQ(witness.Spawn, lamp);
        wick.SetActive(true);
    }
    second.name = "second";
    third.name = "third";
    // The handlers were copied with the template, yet each must call the Witness of its own
    // instance. The new names make that visible.
    second.GetComponent<Witness>()->Callback();
    third.GetComponent<Witness>()->Callback();
    driver.Step();
    // The pings come at once from the direct calls, the pongs from the animators during the step,
    // in order of creation.
    EXPECT_THAT(Witness::TakeNotes(),
                ElementsAre("second ping", "third ping", "first pong", "second pong", "third pong"));
    for (Object* each : {&first, &second, &third}) EXPECT_EQ(each->Find("Wick")->alpha, 0.5f) << each->name;
}

TEST_F(Templates, AMistakeNamesItsFileLineAndFieldAndLeavesNothingBehind) {
    content.Write("styles.yaml", "{}");
    // An existing template, so that the cases below fail on the unknown parameter and the unknown
    // part rather than on the file.
    Write("inner", "{}");
    const std::pair<const char*, const char*> mistakes[] = {
        {"Witless: {}", "no component 'Witless'"},
        {"Witless:", "no component 'Witless'"},
        {"colour: red", "no field 'colour'"},
        {"size: [1, 2, 3]", "field 'size'"},
        {"anchor: middle", "'middle' is no anchor"},
        {"name: Again", "'name' is given twice"},
        {"size: [1, 2]]", ""},
        {"Witness: {level: high}", "expected a number (field 'level')"},
        {"Witness: {tint: puce}", "'puce' is no colour (field 'tint')"},
        {"Witness: {friend: Nobody}", "no object 'Nobody' (field 'friend')"},
        {"Witness: {other: Bare}", "'Bare' has no Witness"},
        {"Witness: {callback: Pang}", "no handler 'Pang' (field 'callback')"},
        {"Witness: {spawn: nowhere}", "'nowhere' (field 'spawn')"},
        {"Witness: {style: absent}", "no style 'absent'"},
        {"Witness: {level: $absent}", "no parameter '$absent'"},
        {"children: [{use: absent}]", "no template 'absent'"},
        {"children: [{use: inner, with: {a: 1}}]", "no parameter 'a'"},
        {"children: [{use: inner, parts: {Gone: {}}}]", "no part 'Gone'"},
        {"Animator: {states: {A: {tracks: {Bare.height: [[0, 1]]}}}}", "'Bare.height' names no field"},
        {"Animator: {states: {A: {events: [[1, Pang]]}}}", "no handler 'Pang'"},
        {"Animator: {states: {A: {}}, transitions: [{trigger: Go, to: B}]}", "no state 'B'"},
    };
    for (int number = 0; const auto& [line, problem] : mistakes) {
        const Prefab broken = Write(fmt::format("broken{}", ++number),
                                    fmt::format("children:\n- name: Bare\n- name: Odd\n  {}\n  alpha: 1\n", line));
        EXPECT_THAT([&] { Instantiate(broken); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(broken.Name() + ".yaml:4:"), HasSubstr(problem))));
        // Looked at before the next step, so half-built objects must be gone as soon as the
        // exception arrives, not at the end of a frame.
        ASSERT_THAT(World::Current().SceneRoot().Children(), IsEmpty()) << line;
        driver.Step();
    }
    // Without this check a template that uses itself would nest for ever.
    EXPECT_THAT([&] { Instantiate(Write("ring", "children: [{use: ring}]")); },
                ThrowsMessage<DataError>(HasSubstr("ring.yaml:1: this template uses itself")));
}

TEST_F(Templates, PreparedOnesAndThoseTheyNameAreReadOnceAndForAll) {
    // The two spawn fields name each other. That is allowed, unlike a ring of uses, since a spawn
    // field only names a template and does not nest it.
    const Prefab gun = Write("gun", "children: [{name: Barrel, Witness: {spawn: shot}}]");
    const Prefab shot = Write("shot", "{children: [{name: Bullet, Witness: {spawn: gun}}]}");
    const Prefab broken = Write("broken", "Witless: {}");
    // Shot is not in the list and is read because gun names it. An empty Prefab and a broken
    // template must not stop the others.
    Prepare(std::array{gun, broken, Prefab()});
    // Now that both have been read, their files are no longer needed. The broken one is left to whoever makes it.
    std::filesystem::remove(content / "templates/gun.yaml");
    std::filesystem::remove(content / "templates/shot.yaml");

    Instantiate(gun);
    EXPECT_EQ(WitnessOf("Barrel").Spawn, shot);
    Instantiate(shot);
    EXPECT_EQ(WitnessOf("Bullet").Spawn, gun);
    EXPECT_THROW(Instantiate(broken), DataError);
}

}  // namespace
}  // namespace cinder
