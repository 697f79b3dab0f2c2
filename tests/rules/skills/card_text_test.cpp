/*
 * Checks the text a card or condition shows by loading small tables, building a record and
 * comparing its whole text. One group of tests swaps every wording for its key and arguments, so
 * it pins down which texts are picked and in what order; the other reads real English and Japanese
 * sentences. The fixture loads the conditions first, each test then defines the skill named Card,
 * and the text is read for the current hero, a monster or no user at all. Tables and settings are
 * shared state, so they must be in place before a text is read.
 */
#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"
#include "rules/units/enemy_record.h"
#include "rules/units/hero_record.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

class CardTexts : public RulesTest {
protected:
    CardTexts() {
        // Thorns takes its effect from the skill named Card, which each test defines later, so its
        // text depends on the UseCard call in that test.
        UseTable<ConditionData>(R"(
- {id: Rage, names: [怒り, Rage], conditionCodes: [AttackUp], dicrease: Dicrease_After, dicreaseAmount: Dicrease_Minus,
   maxValue: 9}
- {id: Cut, attribute: Slash, dicrease: Dicrease_After, dicreaseAmount: Dicrease_Minus2}
- {id: Thorns, skill: Card, bootCode: Defense, isInsertInfo: true})");
    }

    // The fields are pasted into a YAML flow mapping, so they must be comma-separated pairs
    // without outer braces. Calling this again replaces the card and starts a new game, so fetch
    // the hero afterwards.
    static void UseCard(std::string_view fields) {
        UseTable<SkillData>(fmt::format("[{{id: Punch}}, {{id: Kick}}, {{id: Avoidance}}, {{id: Card, {}}}]", fields));
        NewGame();
    }

    // Each text shows its key and its arguments, so that a test sees which were chosen and in what order.
    static void UseSpelledOutTexts() {
        // These two rows carry an ID and no text, so they add nothing visible to the expected
        // strings.
        std::string sheet = "ID,Japanese,English\nNone_INFO\nSkillPower_INFO\n";
        // The position of a group is its argument count: the first takes none, the last four. A
        // key in the wrong group would show too few or too many arguments.
        const std::vector<std::string> keysByArgumentCount[] = {
            {"Enemy", "Self", "Physical", "PlusSting", "PlusSlash", "Sting", "Slash", "BootDeal", "BootReserve",
             "DamagedCondition", "ConsumptionInfo", "DisableInfo", "CostDownSP", "AttributeMusicInfo", "Defense",
             "Dicrease_Minus", "Dicrease_Slash"},
            {"GuardSelf", "SuccessRate", "BootInfo", "HitTimes", "RecoveryHero", "SkillPointDown", "Deal",
             "DefeatedNum", "AttackUp", "Dicrease_After", "Dicrease_Minus2", "MaxCondition"},
            {"RecoveryMonster", "ChargeOther", "Drain"},
            {"Condition", "ConditionSelf"},
            {"Damage", "DamageSelf"}};
        std::string arguments;
        for (int count = 0; const auto& keys : keysByArgumentCount) {
            // The Japanese column stays blank, so these texts serve the English setting. For
            // Damage the row becomes Damage,,[Damage|{0}|{1}|{2}|{3}].
            for (const std::string& key : keys) sheet += fmt::format("{0},,[{0}{1}]\n", key, arguments);
            // Appended after the group's rows are written, so the first group gets no placeholder
            // and the second gets |{0}. The tripled braces leave a literal pair around the number.
            arguments += fmt::format("|{{{}}}", count++);
        }
        UseTable<LocalizeData>("", sheet);
    }

    static std::string CardText() { return SkillRecord("Card").GetInfo(&CurrentGame::Hero()); }
};

TEST_F(CardTexts, AreBuiltFromTheElementsInOrder) {
    UseSpelledOutTexts();
    // Two equal Guard elements give one text, and the Thorns condition gives none. A boot of 3 on
    // Damage goes inside as HitTimes, while a boot of 2 on Guard follows as BootInfo. A boot on
    // the card itself is repeated after each element. A card without useElement shows DisableInfo,
    // and so does the argument for Kick, which has no elements either.
    const std::pair<const char*, const char*> cases[] = {
        {"useElement: [{skillCode: Damage, baseValue: 3, target: Enemy, attribute: Physical, successRate: 99,"
         " elementOptionList: [Slash, Sting]}]",
         "[SuccessRate|99][Damage|3|[Enemy]|[PlusSting][PlusSlash]|[Physical]][Slash][Sting]"},
        {"useElement: [{skillCode: Damage, baseValue: 2, target: Self, attribute: Physical}]",
         "[DamageSelf|2|||[Physical]]"},
        {"useElement: [{skillCode: Guard, target: Self}, {skillCode: Guard, target: Self},"
         " {skillCode: Charge, baseValue: 1, target: Enemy}]",
         "[GuardSelf|0][ChargeOther|1|[Enemy]]"},
        {"useElement: [{skillCode: DamagedCondition, key: Rage, baseValue: 2, target: Enemy},"
         " {skillCode: Condition, key: Thorns}, {skillCode: Condition, key: Rage, baseValue: 1, target: Self}]",
         "[DamagedCondition][Condition|2|[Enemy]|Rage][ConditionSelf|1||Rage]"},
        {"useElement: [{skillCode: Damage, baseValue: 2, target: Enemy, attribute: Physical, boot: 3,"
         " elementOptionList: [Slash]}, {skillCode: Guard, baseValue: 1, target: Self, boot: 2}]",
         "[Damage|2|[Enemy]|[HitTimes|3][PlusSlash]|[Physical]][Slash][GuardSelf|1][BootInfo|2]"},
        {"boot: 2, useCode: Tactical, useElement: [{skillCode: Drain, rateValue: 50, target: Enemy},"
         " {skillCode: DefeatedNum, key: Kick}]",
         "[Drain|50|[Enemy]][BootInfo|2][DefeatedNum|[DisableInfo]][BootInfo|2][ConsumptionInfo]"},
        {"categoryCode: Music, usedSkillOptions: [CostDownSP], dealElement: [{skillCode: Draw, baseValue: 1}],"
         " reserveElement: [{skillCode: SkillPoint, key: Down, baseValue: 2}]",
         "[BootDeal][Deal|1][BootReserve][SkillPointDown|2][DisableInfo][CostDownSP][AttributeMusicInfo]"}};
    for (const auto& [fields, text] : cases) {
        UseCard(fields);
        EXPECT_EQ(CardText(), text);
    }
}

TEST_F(CardTexts, OnlyAMonstersHealingNamesItsTarget) {
    UseSpelledOutTexts();
    // The target is Self for both readers, so the difference below comes from who uses the card.
    UseCard("useElement: [{skillCode: Recovery, baseValue: 4, target: Self}]");
    UseTable<EnemyData>("[{unitCode: Rat, hp: 9}]");
    EnemyRecord rat("Rat", 1, 1, 1);
    EXPECT_EQ(CardText(), "[RecoveryHero|4]");
    EXPECT_EQ(SkillRecord("Card").GetInfo(&rat), "[RecoveryMonster|4|[Self]]");
}

TEST_F(CardTexts, AConditionTellsWhatItDoesAndHowItWearsOff) {
    UseSpelledOutTexts();
    // The card has no baseValue and takes 100 percent of the power, so the Guard shown for Thorns
    // equals its stack: 4 gives GuardSelf|4.
    UseCard("useElement: [{skillCode: Guard, powerCode: SkillPower, rateValue: 100, target: Self}]");
    // Rage nests the amount inside the timing text and ends with its maxValue of 9. Cut puts the
    // amount first and then names the attribute that wears it off.
    EXPECT_EQ(ConditionStatus("Rage", 3).GetInfo(nullptr),
              "[AttackUp|3][Dicrease_After|[Dicrease_Minus]][MaxCondition|9]");
    EXPECT_EQ(ConditionStatus("Cut", 2).GetInfo(nullptr), "[Dicrease_Minus2|2][Dicrease_Slash]");
    EXPECT_EQ(ConditionStatus("Thorns", 4).GetInfo(&CurrentGame::Hero()), "[Defense][GuardSelf|4]");
    // Without a user the text of a condition backed by a skill is empty, and the null pointer is
    // accepted.
    EXPECT_EQ(ConditionStatus("Thorns", 4).GetInfo(nullptr), "");
}

TEST_F(CardTexts, ReadInBothLanguagesWithTheUsersBonusesAndUseNothingUp) {
    UseCard("useElement: [{skillCode: Damage, baseValue: 3, target: Enemy, attribute: Fire}]");
    ConditionRecord& conditions = CurrentGame::Hero().ConditionRecord();
    conditions.SetCondition("Rage", 2);
    // The base of 3 plus the Rage stack of 2 gives 5.
    EXPECT_EQ(CardText(), "<color=ember>5</color> fire damage to the foe. ");
    Switches("localizeCode: Japanese");
    EXPECT_EQ(CardText(), "相手に火<color=ember>5</color>ダメージ。");
    // Reading the text twice must leave Rage unmarked, or merely looking at a card would count as
    // using the bonus.
    EXPECT_FALSE(conditions.Find("Rage")->IsBoot());
}

TEST_F(CardTexts, SayHowOftenAHitLands) {
    UseCard(
        "useElement: [{skillCode: Damage, baseValue: 4, target: Enemy, attribute: Physical, boot: 2,"
        " elementOptionList: [Slash]}]");
    // The number is coloured even without a bonus, so the tag does not signal a raised value. The
    // English sentence ends in a space; the Japanese one does not.
    EXPECT_EQ(CardText(), "<color=ember>4</color> physical damage to the foe 2 times (slash). ");
    Switches("localizeCode: Japanese");
    EXPECT_EQ(CardText(), "相手に物理<color=ember>4</color>ダメージ×2（斬撃）。");
}

}  // namespace
}  // namespace cinder
