/*
 * Tests the cards in the hero's hand, the icons that announce an enemy's next skill, and the fit
 * of the shipped card texts. The first two work on the small tables below, from which the expected
 * captions and numbers follow, while ShippedCards goes through the game's own skills in two
 * languages. A card lives in two places, as an object under the row and as an entry in the hero's
 * DealCard, and many checks are about when it leaves either. The handlers given to cards and icons
 * write to a shared string, so that the order of touches can be compared.
 */
#include "engine/ui/geometry.h"
#include "views/cards/card_controller.h"
#include "views/cards/icon_next_skill_controller.h"
#include "views_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Tests expect the second, longer name in captions. Inline is marked isInsertInfo, so its text
// goes into the card's own text instead of a note. Thorns starts the skill Bash, which makes the
// text of its note depend on the owner's state.
constexpr char CONDITIONS[] = R"(
- {id: Guard, names: [G, Guard]}
- {id: Charge, names: [C, Charge]}
- {id: Weak, names: [W, Weak], conditionCodes: [AttackDown]}
- {id: Inline, names: [I, Inline], conditionCodes: [AttackDown], isInsertInfo: true}
- {id: Thorns, names: [T, Thorns], skill: Bash, bootCode: CommandStart}
)";

// Everything is built for repeats: Guard and Weak occur twice, charge comes in through two
// different codes, and the skill deals a copy of itself. Weak has the values 41 and 52, to tell
// which one its note takes.
constexpr char SKILLS[] = R"(
- {id: Free, useElement: [{skillCode: Guard, target: Self}]}
- {id: Shot, arrowPoint: 1, useElement: [{skillCode: Damage, attribute: Ice, elementOptionList: [Range]}]}
- {id: Bomb, skillPoint: 2, materialPoint: 7, useElement: [{skillCode: Damage, baseValue: 9, attribute: Fire}]}
- {id: Idle, useElement: [{skillCode: None}]}
- {id: Bash, useElement: [{skillCode: Damage, target: Enemy, powerCode: GPPower, rateValue: 100}]}
- {id: Bristle, useElement: [{skillCode: Condition, target: Self, key: Thorns, baseValue: 1}]}
- {id: Stone, names: [S, Stone], skillPoint: 3}
- id: Everything
  useElement:
    - {skillCode: Condition, key: Weak, baseValue: 41}
    - {skillCode: Deck, key: Everything, baseValue: 1}
    - {skillCode: ChargeToDamage, baseValue: 1}
    - {skillCode: Guard, baseValue: 2}
    - {skillCode: Condition, key: Inline, baseValue: 77}
  reserveElement:
    - {skillCode: Guard, baseValue: 2}
    - {skillCode: Charge, baseValue: 2}
    - {skillCode: DamagedCondition, key: Weak, baseValue: 52}
    - {skillCode: Deck, key: Stone, baseValue: 1}
)";

class Cards : public ViewsTest {
protected:
    // The tables are replaced before any card is dealt, because a SkillRecord is made from an id
    // in them.
    Cards() {
        UseTable<ConditionData>(CONDITIONS);
        UseTable<SkillData>(SKILLS);
        row = &Make("{name: Row, size: [1000, 400], position: [0, -500], RowLayout: {}}");
    }

    // Puts the card into the row and into the hand, as the tests check both. Numbers count up from
    // 1, so no two cards of a test share one.
    CardController& Deal(const std::string& id, std::string_view prefab = "views/card") {
        auto& card = Instantiate<CardController>(Prefab(std::string(prefab)), row);
        hero->DealCard().emplace_back(&card);
        card.SetSkill(
            ++_number, hero, std::make_shared<SkillRecord>(id), [this](CardController&) { touches += "down "; },
            [this] { touches += "up "; });
        card.ShowSkill(true);
        return card;
    }

    Object* row;
    std::string touches;

private:
    int _number = 0;
};

TEST_F(Cards, ShowTheirCostsAndMarks) {
    // The expected string joins name, text and a space for the parts shown, in the order of the
    // list below. A mark without text adds its bare name: Bomb gives SkillCost2, FuelCost7 and
    // Fire. Shot costs an arrow and shows no SkillCost, while Free shows a cost of 0.
    const std::pair<const char*, const char*> cases[] = {
        {"Free", "SkillCost0 "}, {"Shot", "ArrowCost Ice Range "}, {"Bomb", "SkillCost2 FuelCost7 Fire "}};
    for (const auto& [id, expected] : cases) {
        // Parts are looked up by name in the whole game, so the card before must be gone.
        row->DestroyChildren();
        Deal(id);
        std::string shown;
        for (const char* part : {"SkillCost", "ArrowCost", "FuelCost", "Fire", "Ice", "Energy", "Range", "Slash"}) {
            if (game.IsShown(part)) shown += part + game.TextOf(part) + " ";
        }
        EXPECT_EQ(shown, expected);
    }

    CardController& card = Deal("Free");
    card.SkillRecord()->SetLevel(3);
    card.SkillRecord()->AddChangeInnerLevel(2);
    card.ShowSkill(false);
    // Bomb still lies in the row from the last pass, so the count covers both cards.
    EXPECT_EQ(game.FindAll("Star").size(), 2u);
}

TEST_F(Cards, ExplainEachThingOnceWithConditionsLast) {
    Deal("Free");
    EXPECT_THAT(TextsOf("NoteCaption"), IsEmpty());
    row->DestroyChildren();

    CardController& card = Deal("Everything");
    // Weak is first in the skill but last here, because conditions follow the other notes. What
    // occurs twice is explained once, and the copy of the card itself gets no note.
    EXPECT_THAT(TextsOf("NoteCaption"), ElementsAre("Charge", "Guard", "Stone:SP3", "Weak"));
    // The first value, 41, wins over the later 52.
    EXPECT_THAT(TextsOf("NoteText").back(), HasSubstr("41"));
    EXPECT_THAT(game.TextOf("CardText"), HasSubstr("77"));

    // A handle turns false when its object is destroyed. The last check therefore proves that the
    // notes were hidden and shown again rather than built anew.
    const Handle<Object> note = &game.Find("Note");
    const std::string text = game.TextOf("CardText");
    card.ShowSkill(false);
    EXPECT_FALSE(game.IsShown("Note"));
    card.ShowSubInfo(true);
    EXPECT_EQ(game.FindAll("Note").size(), 4u);
    EXPECT_EQ(game.TextOf("CardText"), text);
    EXPECT_TRUE(note) << "an unchanged card keeps its notes";
}

TEST_F(Cards, ARedrawFollowsTheOwnerEvenInsideANote) {
    CardController& bash = Deal("Bash");
    CardController& bristle = Deal("Bristle");
    // The stance changes after both cards were drawn, so their texts are out of date until
    // ShowSkill runs again. Bash deals 100 percent of the guard value, 63, and Bristle shows the
    // same number in its note, through Thorns and its skill Bash.
    hero->SetStance(StanceCode::Guard, 63);
    bash.ShowSkill(true);
    bristle.ShowSkill(true);
    EXPECT_THAT(TextsOf("CardText").front(), HasSubstr("63"));
    EXPECT_THAT(game.TextOf("NoteText"), HasSubstr("63"));
}

TEST_F(Cards, OneThatIsPutOutFadesWhereItLayAndCannotBePickedUp) {
    // An empty name stands for a use without an effect object: the card itself, named Card, then
    // lies on the canvas. With the other two codes an object of the given name is there instead.
    for (const auto& [useCode, effect] :
         {std::pair(UseCode::Fadeout, "CardConsumed"), std::pair(UseCode::Remited, "CardVanished"),
          std::pair(UseCode::Tactical, "")}) {
        const Handle<CardController> card = &Deal("Free");
        // Measured on the screen, because the card changes its parent from the row to the canvas
        // and its local position may change with it.
        const Rect place = ScreenRect(card->GetObject());
        card->PutoutEffect(useCode);
        EXPECT_THAT(row->Children(), IsEmpty());
        EXPECT_EQ(ScreenRect(card->GetObject()), place);
        EXPECT_EQ(canvas->Children().back()->name, *effect ? effect : "Card");
        game.TapAt(place.Center());
        EXPECT_THAT(touches, testing::Not(HasSubstr("down")));
        // The card still counts as part of the hand while it fades, and leaves it by the time it
        // is destroyed.
        EXPECT_EQ(hero->DealCard().size(), 1u);

        game.Wait(0.8f);
        EXPECT_FALSE(card);
        EXPECT_THAT(hero->DealCard(), IsEmpty());
        EXPECT_THAT(canvas->Children(), ElementsAre(row));
    }
}

TEST_F(Cards, OneThatIsPlayedWhileHeldTakesItsFaceWithIt) {
    const Handle<CardController> card = &Deal("Free");
    // Held separately, since the face is about to leave the card and could no longer be reached
    // through it.
    const Handle<Object> face = card->ChildObject();
    game.PointerDown(game.PointOn("Card"));
    face->SetParent(*canvas);
    card->BodyObject()->SetActive(false);
    // The release has to arrive although the body was switched off after the press.
    game.PointerUp();
    EXPECT_EQ(touches, "down up ");

    card->Delete();
    // Delete empties the hand at once, unlike PutoutEffect, while the face goes on stretching for
    // a moment. It is past double height at 0.2 s, and both objects are gone at 0.3 s.
    EXPECT_THAT(hero->DealCard(), IsEmpty());
    game.Wait(0.2f);
    EXPECT_GT(face->scale.y, 2);
    game.Wait(0.1f);
    EXPECT_FALSE(card || face);
}

TEST_F(Cards, TheSelectedOneIsLiftedAndANewOneFliesIntoTheDeck) {
    const Handle<CardController> card = &Deal("Free", "views/card_plain");
    for (const bool isSelect : {true, false}) {
        card->IsSelect = isSelect;
        game.Wait(0.2f);
        EXPECT_EQ(card->ChildObject()->position.y, isSelect ? 60 : 0);
    }

    card->GetObject().SetParent(*canvas);
    card->DeckInEffect(&Make("position: [400, 0]"));
    game.Wait(0.75f);
    // At 0.75 s the card is about half way to x = 400 and at about half its size. The tolerances
    // leave room for the curve and the frame times. By 1.05 s it has arrived and is destroyed.
    EXPECT_NEAR(card->GetObject().position.x, 200, 30);
    EXPECT_NEAR(card->GetObject().scale.x, 0.5f, 0.08f);
    game.Wait(0.3f);
    EXPECT_FALSE(card);
}

// Stands in as the scene's director and notes the id of the enemy card on display; an empty string
// means that none is up. It implements both interfaces because the test installs it as
// GameManager's Director, where the icon finds it.
class CardDisplay final : public Component, public IDirector, public IEnemyCardDisplay {
public:
    void StartDirector() override {}
    void ShowEnemyCardInfo(std::shared_ptr<UnitRecord>, std::shared_ptr<SkillRecord> card) override {
        shown = card->ID;
    }
    void HideEnemyCardInfo() override { shown.clear(); }

    std::string shown;
};

class NextSkills : public Cards {
protected:
    IconNextSkillController& Intend(const std::string& id) {
        row->DestroyChildren();
        auto& icon = Instantiate<IconNextSkillController>(Prefab("views/enemy_skill_icon"), row);
        // Replaces the hand instead of adding to it, so the icon destroyed above leaves no pointer
        // behind.
        hero->DealCard() = {&icon};
        icon.SetSkillRecord(5, std::make_shared<SkillRecord>(id), hero,
                            [this](ISkillCard& card) { touches += card.SkillRecord()->ID; });
        icon.ShowSkill(false);
        return icon;
    }
};

TEST_F(NextSkills, ShowTheirFirstPowerAndLeaveTheHandUsedOrNot) {
    // Free has an element without a value and shows 0. Idle, whose element does nothing, and
    // Stone, which has no elements, show an empty text.
    for (const auto& [id, power] : {std::pair("Bomb", "9"), {"Free", "0"}, {"Idle", ""}, {"Stone", ""}}) {
        Intend(id);
        EXPECT_THAT(TextsOf("Power"), ElementsAre(power)) << id;
    }
    // Both ways take the icon out of the hand, but only UseSkill calls the handler, so the log
    // holds Bomb alone.
    Intend("Free").DisableSkill();
    EXPECT_THAT(hero->DealCard(), IsEmpty());
    Intend("Bomb").UseSkill();
    EXPECT_THAT(hero->DealCard(), IsEmpty());
    EXPECT_EQ(touches, "Bomb");
}

TEST_F(NextSkills, TheWholeCardIsUpOnlyWhileItsIconIsHeld) {
    auto& display = canvas->AddComponent<CardDisplay>();
    GameManager::Instance().Director = &display;
    IconNextSkillController& icon = Intend("Bomb");
    // Kept from before the icon is put out, so that the second press lands where it used to be.
    const Vec2 point = game.PointOn("NextSkill");
    game.PointerDown(point);
    EXPECT_EQ(display.shown, "Bomb");
    game.PointerUp();
    icon.PutoutEffect(UseCode::None);
    game.PointerDown(point);
    EXPECT_EQ(display.shown, "");
    game.PointerUp();

    Intend("Shot");
    game.PointerDown(game.PointOn("NextSkill"));
    EXPECT_EQ(display.shown, "Shot");
    // Destroyed while still held: no release follows, so the icon has to take the display down as
    // it goes.
    row->DestroyChildren();
    EXPECT_EQ(display.shown, "");
}

class ShippedCards : public ViewsTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    // The language is part of the settings from which the game is built, so it is passed to the
    // base class and not set later.
    ShippedCards() : ViewsTest({.engine = {.language = GetParam()}}) {}
};

TEST_P(ShippedCards, AllFitTheirFaces) {
    // One card is reused for the whole table, so a text left over from the skill before would be
    // measured too.
    auto& card = Make<CardController>("use: views/card_info");
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) {
        if (skill->IsCondition) continue;
        card.SetSkill(-1, hero, std::make_shared<SkillRecord>(skill->ID), {}, {});
        card.ShowSkill(true);
        for (Text* text : card.GetObject().GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows()) << skill->ID << ": " << text->GetText();
        }
        EXPECT_FALSE(game.ShowsText("*****")) << skill->ID;
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ShippedCards,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::English));

}  // namespace
}  // namespace cinder
