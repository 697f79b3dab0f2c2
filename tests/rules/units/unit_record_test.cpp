/*
 * Checks the figures a unit derives for itself: life, point pools, deal size, stance, turns and
 * survival meters. Most cases start a new fight, change one source such as power-ups, equipment,
 * conditions or level, and compare the totals. The expected values sit on both sides of a border
 * where there is one, so rounding and limits are pinned down. The last case turns a monster into
 * JSON, damages the text and checks that loading or IsSound notices.
 */
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "rules/items/item_data.h"
#include "rules/run/current_game.h"
#include "rules/run/play_record.h"
#include "rules/sheets/game_data.h"
#include "support/rules/fight_test.h"

namespace cinder {
namespace {

using enum PointCode;
using Units = FightTest;

// Gathers the five figures in a fixed order, which is maximum life, starting skill, arrow and fuel
// points, then cards dealt.
std::array<int, 5> LifePointsAndDeal(UnitRecord& unit) {
    return {unit.GetMaxLP(), unit.GetInitPoint(SkillPoint, true), unit.GetInitPoint(ArrowPoint, true),
            unit.GetInitPoint(FuelPoint, true), unit.GetDealNum()};
}

TEST_F(Units, TheHeroGrowsByPowerUpsEquipmentAndConditions) {
    StartFight();
    EXPECT_EQ(LifePointsAndDeal(Hero()), (std::array{50, 3, 2, 20, 3}));

    for (int no = 0; no <= 8; ++no) {
        // Raises power-up no by no + 1 levels, so each has a different level and a swapped number
        // would change the totals.
        for (int level = 0; level <= no; ++level) CurrentGame::Play().IncreasePowerup(no);
    }
    std::vector<int> specs;
    for (const SpecCode spec : MembersOf<SpecCode>()) specs.push_back(Hero().GetSpec(spec));
    EXPECT_EQ(specs, (std::vector{0, 2, 2, 4, 0, 6, 5, 7, 0}));
    EXPECT_EQ(Hero().GetPower(PowerCode::ChargePower), 2);
    EXPECT_EQ(LifePointsAndDeal(Hero()), (std::array{70, 10, 2, 29, 11}));

    UseTable<ItemData>("[]", "ID,Category,Slot,Spec4,SP,DP,Warm,Weight\nCoat,0,0,2,1,2,5,3");
    Hero().Equipments()[0] = MakeItem("Coat");
    // The first and the last slot used here both count, so the two coats give 10 warmth and 6
    // weight. The unknown item in slot 1 adds nothing.
    Hero().Equipments()[19] = MakeItem("Coat");
    Hero().Equipments()[1] = MakeItem("Gone");
    Give(Hero(), "LifeUp 3, MaxSP 4, MaxAP 5, MaxFP 6");
    // Skill points go from 10 to 16 by 1 from each coat and 4 from MaxSP; the deal goes from 11 to
    // 15 by 2 from each coat.
    EXPECT_EQ(LifePointsAndDeal(Hero()), (std::array{89, 16, 7, 35, 15}));
    EXPECT_EQ(Hero().GetWarm(), 10);
    EXPECT_EQ(Hero().GetWeight(), 6);

    Give(Hero(), "StartSP1");
    // The calls above have already filled the list, so it is emptied to leave just the next query.
    // MaxSP is still used although StartSP1 then sets the result to 1.
    shown.clear();
    EXPECT_EQ(Hero().GetInitPoint(SkillPoint, true), 1);
    EXPECT_EQ(shown, (Lines{"MaxSP", "StartSP1"}));
}

// The base is 3 points, with one more at 12, 17 and 22 cards and none beyond that. The hero's deck
// holds 7 cards at the start, hence cards - 7.
TEST_F(Units, ALargeDeckEarnsSkillPoints) {
    for (const auto& [cards, points] : {std::pair{11, 3}, {12, 4}, {16, 4}, {17, 5}, {21, 5}, {22, 6}, {40, 6}}) {
        StartFight();
        Hero().DeckRecord().AddSkillList("Kick", cards - 7, false);
        EXPECT_EQ(Hero().GetInitPoint(SkillPoint, false), points) << cards;
    }
}

// Str starts at 1 and gains half a point for each further level, rounded up: level 3 gives 2, and
// level 4 gives 2.5, so 3.
TEST_F(Units, AMonsterGrowsWithItsLevel) {
    StartFight({.enemies = "- {unitCode: Rat, hp: 20}"});
    UseTable<GameData>("", "ID,Value\nEnemySpecRate0,50\nEnemyLevelupLp,10");
    for (const auto& [level, strength, life] : {std::tuple{1, 1, 21}, {3, 2, 26}, {4, 3, 28}, {5, 3, 30}}) {
        // Monster() was set up before these rates were in place, so each level needs a rat of its
        // own.
        const auto rat = std::make_shared<EnemyRecord>("Rat", 1, level, 0);
        EXPECT_EQ(rat->GetSpec(SpecCode::Str), strength) << level;
        EXPECT_EQ(rat->GetLP(), life) << level;
    }
}

// Skill points rise from 3 to 8, while arrows stay at their maximum of 2. A negative AddPoint
// stops at 0, but DecresePoint takes fuel from 20 to -5. A new battle refills skill and arrow
// points and carries the fuel debt over.
TEST_F(Units, OnlySkillPointsOverfillAndOnlyCostsOverdraw) {
    StartFight();
    for (const PointCode pool : {SkillPoint, ArrowPoint, FuelPoint}) Hero().AddPoint(pool, 5);
    EXPECT_EQ(Hero().GetPoint(SkillPoint), 8);
    EXPECT_EQ(Hero().GetPoint(ArrowPoint), 2);
    Hero().AddPoint(ArrowPoint, -5);
    Hero().DecresePoint(FuelPoint, 25);
    EXPECT_EQ(Hero().GetPoint(ArrowPoint), 0);

    Hero().InitBattle();
    EXPECT_EQ((std::array{Hero().GetPoint(SkillPoint), Hero().GetPoint(ArrowPoint), Hero().GetPoint(FuelPoint)}),
              (std::array{3, 2, -5}));
}

TEST_F(Units, GuardLastsUntilTheUnitsOwnTurn) {
    for (const auto& [held, left] : {std::pair{"", 0}, {"KeepGuardHalf", 3}, {"KeepGuardHalf, KeepGuard", 7}}) {
        StartFight();
        for (UnitRecord* unit : std::array<UnitRecord*, 2>{&Hero(), &Monster()}) {
            Give(*unit, held);
            unit->SetStance(StanceCode::Guard, 7);
        }
        // These are the other side's turns, so both guards must still be whole: 7 + 7 = 14.
        Hero().SetEnemyTurn();
        Monster().SetHeroTurn();
        EXPECT_EQ(Hero().GetStance(StanceCode::Guard) + Monster().GetStance(StanceCode::Guard), 14);
        // On its own turn a unit loses its guard, keeps half rounded down with KeepGuardHalf, or
        // keeps all 7 when KeepGuard is held too.
        Hero().SetHeroTurn();
        Monster().SetEnemyTurn();
        EXPECT_EQ(Hero().GetStance(StanceCode::Guard), left) << held;
        EXPECT_EQ(Monster().GetStance(StanceCode::Guard), left) << held;
    }
}

// The deal stops at 0, and a negative DealDown doesn't add cards.
TEST_F(Units, ATurnDealsFewerCardsUnderDealDown) {
    for (const auto& [held, dealt] : {std::pair{"", 3}, {"DealDown 2", 1}, {"DealDown 9", 0}, {"DealDown -2", 3}}) {
        StartFight();
        Give(Hero(), held);
        Hero().SetBattleTurn();
        EXPECT_EQ(Hero().DeckRecord().DealNum, dealt) << held;
    }
}

// A sleeper is disabled on a draw below 50, and no second draw follows. Otherwise one draw is made
// against DisableAction, even when it isn't held. The number of draws is checked because an extra
// one would shift each later random result.
TEST_F(Units, SleepAndParalysisCostActionsByChance) {
    struct Case {
        const char* held;
        std::deque<int> draws;
        DisabledCode result;
    };
    for (const Case& c : std::vector<Case>{{"", {0}, DisabledCode::None},
                                           {"Sleeping", {49}, DisabledCode::Disabled},
                                           {"Sleeping", {50, 0}, DisabledCode::None},
                                           {"DisableAction 30", {29}, DisabledCode::Disabled},
                                           {"DisableAction 30", {30}, DisabledCode::None}}) {
        StartFight();
        Give(Monster(), c.held);
        draws = c.draws;
        EXPECT_EQ(Monster().GetIsActionable(), c.result) << c.held;
        EXPECT_EQ(drawCount, std::ssize(c.draws)) << c.held;
    }
}

// Each move adds the wound's 20 to the build-up. On the third move it falls back to 0 instead of
// reaching 60, and Infection sets in despite Resist. It takes 20 life from that same move on, and
// life stops at 0.
TEST_F(Units, AWoundFestersIntoAnInfectionThatNothingResists) {
    StartFight({.conditions = "- {id: Laceration, category: Bad}\n- {id: Infection, category: Bad}"});
    Give(Hero(), "Laceration 20, Resist");
    std::vector<std::pair<int, int>> buildUpAndLife;
    for (int step = 0; step < 5; ++step) {
        Hero().Move();
        buildUpAndLife.emplace_back(Hero().Infection(), Hero().GetLP());
    }
    EXPECT_EQ(buildUpAndLife, (std::vector<std::pair<int, int>>{{20, 50}, {40, 50}, {0, 30}, {20, 10}, {40, 0}}));
}

// RecoverySurvive brings the ailment up to date itself: a meter below zero gives Hunger 3, and a
// full one removes it.
TEST_F(Units, MetersHaveACeilingAndNoFloor) {
    StartFight({.conditions = "- {id: Hunger, category: Bad}"});
    Hero().RecoverySurvive(SurvivalStatus::Hunger, -120, false);
    EXPECT_EQ(Hero().GetSurvival(SurvivalStatus::Hunger), -20);
    EXPECT_EQ(Held(Hero()), "Hunger 3");
    Hero().RecoverySurvive(SurvivalStatus::Hunger, 500, true);
    EXPECT_EQ(Hero().GetSurvival(SurvivalStatus::Hunger), 100);
    EXPECT_EQ(Held(Hero()), "");
}

TEST_F(Units, ASavedMonsterThatNamesWhatTheGameLacksIsUnsound) {
    StartFight();
    Monster().InitBattle();
    Give(Monster(), "AttackUp");
    const std::string saved = ToJson(Monster());
    // The untouched text has to load as sound, or the failures below would prove nothing.
    EXPECT_TRUE(FromJson<EnemyRecord>(saved).IsSound());

    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {R"("Rat")", R"("Gone")"},
             {R"("AttackUp")", R"("Gone")"},
             {R"("_id":"Kick")", R"("_id":"Gone")"},
             {R"("ID":"Kick")", R"("ID":"Gone")"},
             {R"("DisCards":[])", R"("DisCards":[null])"},
             {R"("_conditionStatuses":[)", R"("_conditionStatuses":[null,)"},
             {R"("PositionNo":0)", R"("PositionNo":4)"},
             {R"("_unitCategory":1)", R"("_unitCategory":0)"},
         }) {
        // If an edit found nothing to replace, the record would stay sound and this would fail, so
        // a renamed field can't slip by unnoticed.
        EXPECT_FALSE(FromJson<EnemyRecord>(ReplaceAll(saved, from, to)).IsSound()) << to;
    }
    // Dropping one stance makes the array too short, which fails while reading and not later in
    // IsSound.
    EXPECT_THROW(FromJson<EnemyRecord>(ReplaceAll(saved, R"("_stance":[0,)", R"("_stance":[)")), DataError);
}

}  // namespace
}  // namespace cinder
