/*
 * Plays cards through the real hand by pointer and by keys, and checks where they land, what they
 * cost and which pile they end in. Tests begin with Fight, which deals the hand. Play waits for a
 * card to resolve, whereas Throw and the raw pointer calls leave it in flight, which the tests of
 * quick play and of the turn's end depend on. Some tests reach into the records to set up a state
 * that would take many turns to play.
 */
#include "battle_test.h"
#include "engine/ui/geometry.h"
#include "views/status/icon_condition_controller.h"
#include "views/tutorial/canvas_tutorial_controller.h"
#include "views/tutorial/tutorial_pointer.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayingCards = BattleTest;

TEST_F(PlayingCards, ACardHitsTheMonsterItIsDroppedOnOrTheNearestThatStands) {
    Fight({"Jab", "Jab", "Jab"}, Names(4, "Idler"));
    const auto lives = [] {
        return std::array{Monster(0).GetLP(), Monster(1).GetLP(), Monster(2).GetLP(), Monster(3).GetLP()};
    };
    // Let go at this height the card counts as put back, so the hand still holds three.
    game.Drag(game.PointOn(Card("Jab").GetObject()), {540, 600});
    AwaitCommand();
    EXPECT_EQ(Hand().Cards().size(), 3u);

    Play("Jab", 0.4f);
    EXPECT_THAT(lives(), ElementsAre(10, 6, 10, 10));
    // With the third monster down, a card dropped at its place goes to the fourth. Later the first
    // is down as well, and its card goes to the second, which falls from 6 to 2.
    Monster(2).SetLP(0);
    Play("Jab", 0.6f);
    EXPECT_THAT(lives(), ElementsAre(10, 6, 0, 6));
    Monster(0).SetLP(0);
    Play("Jab", 0.1f);
    EXPECT_THAT(lives(), ElementsAre(0, 2, 0, 6));
}

// A lifted card, with the cost that sticks out over its top, stays clear of the skill points it is weighed against.
TEST_F(PlayingCards, ALiftedCardLeavesTheSkillPointsInSight) {
    for (const size_t count : {1u, 3u, 7u}) {
        Fight(Names(count, "Jab"));
        const Rect points = ScreenRect(game.Find("SkillPoints"));
        for (size_t i = 0; i < count; ++i) {
            game.PressKey(Key::Right);
            // Gives the lift time to finish before the badge is measured.
            game.Wait(0.3f);
            for (const Object* cost : game.FindAll("SkillCost")) {
                const Rect badge = ScreenRect(*cost);
                // The comparisons are strict, so a badge that merely touches the edge of the
                // points is still clear of them.
                const bool overlaps = badge.min.x < points.max.x && points.min.x < badge.max.x &&
                                      badge.min.y < points.max.y && points.min.y < badge.max.y;
                EXPECT_FALSE(overlaps) << count << " cards, card " << i << ": badge " << badge.min.y << "-"
                                       << badge.max.y << " points " << points.min.y << "-" << points.max.y;
            }
        }
    }
}

// The rows differ in why the card is refused: its useCode, a pool that falls short, its category,
// or a condition on the hero. Whatever the reason, the card must be playable again afterwards and
// must not reach the discards.
TEST_F(PlayingCards, ARefusedCardGoesBackAndTheLackingPoolFlashes) {
    struct Case {
        const char* card;
        const char* condition;
        std::string pool;
    };
    for (const Case& row : std::vector<Case>{
             {"Mist", nullptr, ""},
             {"Smash", nullptr, "SkillPoints"},
             {"Volley", nullptr, "ArrowPoints"},
             {"Blaze", nullptr, "FuelPoints"},
             {"Hymn", nullptr, ""},
             {"Brace", "Muted", ""},
             {"Jab", "Disarmed", ""},
         }) {
        SCOPED_TRACE(row.card);
        Fight({row.card});
        // Of 3 points 1 is left: too few for Smash at 2, but enough for Jab, so Jab's refusal is
        // down to Disarmed.
        Hero().AddPoint(PointCode::SkillPoint, -2);
        // The hero stays the same from row to row, so Muted would otherwise still hold when
        // Disarmed is tried.
        Hero().ConditionRecord().ResetCondition();
        if (row.condition) Hero().AddCondition(row.condition, 1);
        // Without this, the error sound of an earlier row would satisfy the check below.
        game.PlayedSounds().clear();

        Throw(row.card);
        EXPECT_TRUE(game.HasPlayed("effects/error"));
        for (const Object* flash : game.FindAll("Figures/Flash")) {
            EXPECT_EQ(flash->GetComponent<Image>()->Color.a > 0, flash->Parent()->name == row.pool);
        }
        AwaitCommand();
        EXPECT_TRUE(game.CanTap(Card(row.card).GetObject()));
        EXPECT_THAT(Hero().DeckRecord().DisCards, IsEmpty());
    }
}

// A played Brace is discarded, a played Plan goes to ConCards and a played Potion leaves the deck.
// Left in the hand, Plan and Potion are merely discarded, Mist goes to ConCards and Ghost ends in
// neither pile.
TEST_F(PlayingCards, EachKindOfCardEndsInItsOwnPile) {
    Fight({"Brace", "Plan", "Potion", "Plan", "Potion", "Mist", "Ghost"});
    DeckRecord& deck = Hero().DeckRecord();
    // Three cards are in the hand already; four more bring in the whole deck, so the result does
    // not hang on the shuffle.
    deck.DealNum = 4;
    game.Wait(1);
    const Rect row = ScreenRect(game.Find("Hand"));
    for (const auto& card : Hand().Cards()) {
        // A card's centre keeps 132 from either end of the row, give or take 1. In a row 1000 wide
        // it may be 369 from the middle.
        EXPECT_NEAR(ScreenRect(card->GetObject()).Center().x, row.Center().x, (row.Size().x - 264) / 2 + 1);
    }

    for (const char* id : {"Brace", "Plan", "Potion"}) {
        Hand().TouchDownCard(Card(id));
        Hand().ActionCard();
        AwaitCommand();
    }
    EXPECT_THAT(IdsOf(deck.DisCards), ElementsAre("Brace"));
    EXPECT_THAT(IdsOf(deck.ConCards), ElementsAre("Plan"));
    EXPECT_EQ(deck.GetSkillNum("Potion"), 1);

    EndTurn();
    game.Wait(0.6f);
    // Seven cards less the three played.
    EXPECT_EQ(Hero().DestSkillNum, 4);
    EXPECT_THAT(IdsOf(deck.DisCards), ElementsAre("Brace", "Plan", "Potion"));
    EXPECT_THAT(IdsOf(deck.ConCards), ElementsAre("Mist", "Plan"));
    EXPECT_THAT(deck.DealCards, IsEmpty());
}

// A Smash costs 2, so paying for two takes 3 points to 1 and then to -1. The second is accepted
// because it is thrown before the first has been paid for; with 1 point showing it would be
// refused.
TEST_F(PlayingCards, TwoQuickCardsOverdrawThePointsAndHoldUpTheTurnsEnd) {
    Fight({"Brace", "Smash", "Smash"}, {"Idler", "Idler", "Idler"});
    for (const char* id : {"Brace", "Smash", "Smash"}) Throw(id, 0.1f);
    int lowest = 0;
    game.WaitUntil([&] {
        lowest = std::min(lowest, Hero().GetPoint(PointCode::SkillPoint));
        // M asks for the turn's end at every poll, yet the turn may not end until the thrown cards
        // have resolved. A DestSkillNum of 0 shows that none was left in the hand.
        game.PressKey(Key::M);
        return !BattleDirector::Instance().IsHeroCommand();
    });
    EXPECT_EQ(lowest, -1);
    EXPECT_EQ(Hero().DestSkillNum, 0);
    game.Wait(1);
    EXPECT_THAT(IdsOf(Hero().DeckRecord().DisCards), ElementsAre("Brace", "Smash", "Smash"));
}

TEST_F(PlayingCards, EndingTheTurnPutsAHeldCardBackAndNoneCanBeTakenUpAfter) {
    Fight({"Jab", "Jab", "Smash"});
    // Measured while the hand is at rest, since the cards move once one is held or the turn ends.
    const Vec2 last = game.PointOn(Hand().Cards().back()->GetObject());
    Hold("Smash");
    game.PointerMove({540, 1200});
    game.PressKey(Key::M);
    game.PointerUp();
    // Tries to take up a card straight after the turn has ended. Had it worked, a blow would have
    // left the monster below 10 LP.
    game.Drag(last, {540, 1200}, 0.05f);

    game.Wait(0.7f);
    EXPECT_EQ(Monster().GetLP(), 10);
    EXPECT_THAT(IdsOf(Hero().DeckRecord().DisCards), ElementsAre("Jab", "Jab", "Smash"));
}

// Omen's dealElement strikes for 4 on being dealt, so the monster is at 6 before anything is
// played. Its guard of 7 comes only at the turn's end and takes all but 1 of the Biter's 8 damage.
TEST_F(PlayingCards, ACardActsWhenItIsDealtAndWhenItIsLeftOver) {
    Fight({"Omen"}, {"Biter"});
    EXPECT_EQ(Hero().GetStance(StanceCode::Guard), 0);
    EXPECT_EQ(Monster().GetLP(), 6);
    EndTurn();
    AwaitCommand();
    EXPECT_EQ(Hero().GetLP(), 50 - (8 - 7));
}

TEST_F(PlayingCards, KeysLiftAndPutBackWhileTheMouseRestsOverAMonster) {
    Fight({"Jab"}, {"Idler", "Idler"});
    game.PressKey(Key::Right);
    game.PressKey(Key::Enter);
    EXPECT_TRUE(Hand().IsSelect());
    game.PressKey(Key::Escape);
    EXPECT_FALSE(Hand().IsSelect());
    // Escape was spent on putting the card back and must not open a window as well.
    EXPECT_FALSE(GameManager::Instance().IsModal());

    game.PressKey(Key::Enter);
    game.PointerMove({900, 1200});
    game.PressKey(Key::Enter);
    AwaitCommand();
    // The pointer rests at the right, yet the blow falls on the first monster: a card lifted by
    // key does not aim by the mouse.
    EXPECT_EQ(Monster(0).GetLP(), 6);
}

TEST_F(PlayingCards, TheDeckViewerListsTheDrawPileAndAnIconShowsItsCard) {
    Fight(Names(5, "Jab"), {"Brute"});
    game.Tap("DeckButton");
    game.Wait(0.5f);
    // Three of the five Jabs have been dealt, which leaves two to draw.
    EXPECT_EQ(game.Find("DeckWindow/Items").Children().size(), 2u);
    game.PressKey(Key::Escape);
    game.WaitUntilGone("DeckWindow");
    EXPECT_FALSE(GameManager::Instance().IsModal());

    // Brute's next skill is Maul, whose damage of 30 must appear on the card. The card shows only
    // while the pointer is down.
    game.PointerDown(game.PointOn(*game.Find("NextSkills").Children().at(0)));
    EXPECT_THAT(game.TextOf("MonsterCard"), testing::HasSubstr("30"));
    game.PointerUp();
    EXPECT_FALSE(game.IsShown("MonsterCard"));
}

// Every tap on a monster's condition icon opens its conditions, except while a card is held: the target panels then
// cover the monsters, and a tap there belongs to the card.
TEST_F(PlayingCards, AMonstersConditionIconOpensItsConditionsAtEveryTapUnlessACardIsHeld) {
    Fight({"Jab", "Jab"}, {"Idler"});
    Monster().ConditionRecord().SetCondition("Marked", 2);
    // The condition was set directly in the record, so the status view has to be told before it
    // has an icon to tap.
    Monster().UnitStatusController->UpdateStatus();
    const auto* status = dynamic_cast<const Component*>(Monster().UnitStatusController.Get());
    const Object& icon = status->GetObject().GetComponentsInChildren<IconConditionController>().at(0)->GetObject();
    // Opening once proves little: closing the window must leave the icon ready for the next tap.
    for (int tap = 0; tap < 3; ++tap) {
        game.Tap(icon);
        ASSERT_THAT(game.TextOf("ConditionLine/Caption"), testing::HasSubstr("Marked")) << tap;
        game.TapAt({20, 20});
        ASSERT_FALSE(game.IsShown("ConditionInfo")) << tap;
    }
    game.PressKey(Key::Right);
    game.PressKey(Key::Enter);
    ASSERT_TRUE(Hand().IsSelect());
    game.Tap(icon);
    EXPECT_FALSE(game.IsShown("ConditionInfo"));
}

TEST_F(PlayingCards, TheFirstBattlesHelpPagesEachPointAtSomethingAndWaitForAPress) {
    // Must come before the battle begins, so that the help pages count as unseen.
    GameManager::PlayRecord().TutorialList.clear();
    Fight({"Jab", "Jab"});
    game.PressKey(Key::Right);
    game.PressKey(Key::Enter);
    using enum TutorialType;
    for (const TutorialType page : {Battle1, Battle2, Battle3, Battle4}) {
        // Waiting without a press shows that the page stays until Enter moves it on.
        game.Wait(0.6f);
        ASSERT_EQ(CanvasTutorialController::Instance().Type(), page);
        const Object& shown = game.Find(fmt::format("{}Page", page));
        EXPECT_TRUE(shown.GetComponentsInChildren<TutorialPointer>().at(0)->HasTarget()) << NameOf(page);
        game.PressKey(Key::Enter);
    }
    game.Wait(0.6f);
    EXPECT_EQ(CanvasTutorialController::FindInstance(), nullptr);
    // One Jab has landed by the time the pages are done, 10 less 4, and no card is left lifted.
    EXPECT_EQ(Monster().GetLP(), 6);
    EXPECT_FALSE(Hand().IsSelect());
}

}  // namespace
}  // namespace cinder
