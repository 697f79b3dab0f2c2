/*
 * Tests a monster's model over time: attacks, hits, its fall, effects, turning and the entrance of
 * a boss. The animator in MODEL calls the controller through timed events, and the waits in the
 * tests are chosen to fall between those times. The fixture links the model and its EnemyRecord in
 * both directions, and tests change life through the record but actions through the model.
 */
#include "engine/render/camera.h"
#include "engine/ui/geometry.h"
#include "rules/units/enemy_record.h"
#include "views/enemy/enemy_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

// An attack reports its end after 0.5 s and a hit after 0.3 s, and both return to Idle. Death has
// no next state, so it lasts until something else is triggered. There is no Attack7, which the
// first test relies on.
constexpr char MODEL[] = R"(
EnemyController:
  effectCenterPosition: Center
  effectBottomPosition: .
  deadMoveTime: 1
  deadPositionY: -2
  startSE: effects/dragon_roar
  startEffect: Storm
Animator:
  states:
    Idle: {}
    Attack3: {next: Idle, events: [[0.5, OnFinishAction]]}
    Damage: {next: Idle, events: [[0.3, OnFinishDamaged]]}
    Death: {}
    Voice: {next: Idle, events: [[0.2, OnStartAction], [0.4, OnStartAction2]]}
  transitions:
    - {trigger: Death, to: Death}
    - {trigger: Damage, to: Damage}
    - {trigger: Attack3, to: Attack3}
    - {trigger: Voice, to: Voice}
children: [{name: Center, position: [0, 0.4, 0]}, {name: Storm, active: false}]
)";

class Monster : public ViewsTest {
protected:
    Monster() : model(Instantiate<EnemyController>(Template(MODEL))), effect(Template("use: views/effect")) {
        model.SetEnemyRecord(record);
        record->SetEnemyController(&model);
    }

    std::string State() const { return model.GetComponent<Animator>()->StateName(); }
    // An effect of type Damage also plays the Damage state, which interrupts an attack.
    void Hit() { model.BootEffect(effect, 1, {}, EffectType::Damage); }

    std::shared_ptr<EnemyRecord> record = std::make_shared<EnemyRecord>("CaveRat", 1, 1, 0);
    EnemyController& model;
    Prefab effect;
};

TEST_F(Monster, AnAttackThatIsInterruptedStartsAgainAndOneItLacksHoldsNothingUp) {
    model.Action(3);
    game.Wait(0.3f);
    Hit();
    // The hit came at 0.3 s and ends at 0.6 s, when the attack starts from its beginning. At 0.9 s
    // it is 0.3 s in and unfinished; at 1.2 s it has passed its event at 0.5 s.
    game.Wait(0.6f);
    EXPECT_EQ(State(), "Attack3");
    EXPECT_FALSE(model.IsFinishAction());
    game.Wait(0.3f);
    EXPECT_TRUE(model.IsFinishAction());

    // With the attack finished there is nothing to resume, so this hit ends in Idle.
    Hit();
    game.Wait(0.5f);
    EXPECT_EQ(State(), "Idle");
    // The model has no such attack. It must count as finished at once, or whoever waits for it
    // would wait forever.
    model.Action(7);
    EXPECT_TRUE(model.IsFinishAction());
}

TEST_F(Monster, FallingEndsItsAttackAndRevivalStandsItUp) {
    model.Action(3);
    Hit();
    record->SetLP(0);
    model.Dead();
    EXPECT_TRUE(model.IsFinishAction());
    // A hit on a fallen monster must not pull it out of Death.
    Hit();
    game.Wait(0.5f);
    EXPECT_EQ(State(), "Death");
    // Half of deadMoveTime has passed, so it is half way down to -2.
    EXPECT_NEAR(model.GetObject().position.y, -1, 0.1f);

    // Life above zero and a new action bring it back to its feet, at height 0 without a slow rise.
    record->SetLP(5);
    model.Action(3);
    game.Wait(0.2f);
    EXPECT_EQ(State(), "Attack3");
    EXPECT_EQ(model.GetObject().position.y, 0);

    model.Dead();
    game.Wait(1.1f);
    EXPECT_EQ(State(), "Death");
    EXPECT_EQ(model.GetObject().position.y, -2);
}

TEST_F(Monster, AnEffectStandsAtItsFeetWhileItsNumberRisesFromItsCentre) {
    const Camera& camera = Instantiate<Camera>(Template("{position: [0, 0, -2], Camera: {}}"));
    model.GetObject().position = {0.5f, -0.5f, 0};
    const Prefab rising = Template("{use: views/effect, with: {place: Bottom, motion: Up, seconds: 0.8}}");
    model.BootEffect(rising, 17, Color::Black(), EffectType::None);
    game.Wait(0.3f);
    EXPECT_NEAR(game.Find("Visual").WorldPosition().y, -0.5f, 1e-5f);
    EXPECT_EQ(game.TextOf("Number"), "17");
    // The centre is 0.4 above the feet at -0.5, and after 0.3 s the number has risen by another
    // 0.3: -0.5 + 0.4 + 0.3 = 0.2.
    const Vec3 expected = camera.WorldToScreen({0.5f, 0.2f, 0});
    for (int axis : {0, 1}) EXPECT_NEAR(ScreenRect(game.Find("Number")).min[axis], expected[axis], 10);
    EXPECT_EQ(State(), "Idle");

    // At 0.6 s the number is gone before its effect is; at 0.9 s the 0.8 s of the effect are over
    // as well.
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("Number"));
    EXPECT_TRUE(game.IsShown("Visual"));
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("Effect"));
    model.BootEffect(rising, 0, {}, EffectType::None);
    EXPECT_EQ(game.TextOf("Number"), "");
}

TEST_F(Monster, InTheDungeonItTurnsTheShortWayToTheParty) {
    Object& party = Object::Create("Party");
    model.GetObject().rotation.y = 170;
    model.SetEnemyInDungeon(&party);
    game.Step(5);
    EXPECT_EQ(model.GetObject().position.y, -0.5f);
    // The party is at the same spot, which gives no direction to turn to.
    EXPECT_EQ(model.GetObject().rotation.y, 170);
    party.position.x = -1;
    game.Wait(2);
    // From 170 the short way is 100 degrees up to 270. The long way would end at -90, the same
    // heading but a different number.
    EXPECT_NEAR(model.GetObject().rotation.y, 270, 0.1f);
}

TEST_F(Monster, ABossRoarsAndThenLetsTheBattleBegin) {
    int begun = 0;
    model.SetOnStartAction([&] { ++begun; });
    // This moment lies after the roar and before the callback. The two events of Voice are 0.2 s
    // apart, so the next wait is enough to reach the second.
    game.Wait(2.1f);
    EXPECT_TRUE(game.HasPlayed("effects/dragon_roar") && game.IsShown("Storm"));
    EXPECT_EQ(begun, 0);
    game.Wait(0.2f);
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(model.GetComponent<Animator>()->GetBool("Start"));
}

}  // namespace
}  // namespace cinder
