/*
 * Imports spreadsheet rows into skill and enemy tables that already hold data, then checks what
 * was overwritten, kept, added or refused. Skills must already exist to take a row, while an
 * unknown enemy is added with a warning. A row that cannot be read ends the import with false.
 */
#include "rules/skills/skill_data.h"
#include "rules/units/enemy_data.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;
using SkillSheet = RulesTest;
using EnemySheet = RulesTest;

// Rows must hold non-null pointers, as each is dereferenced. std::invoke lets the key be a data
// member or a getter.
template <class Rows, class Key>
Lines KeysOf(const Rows& rows, Key key) {
    Lines keys;
    for (const auto& row : rows) keys.push_back(std::invoke(key, *row));
    return keys;
}

TEST_F(SkillSheet, BringsNamesOrderAndRecipesButNoSkill) {
    // Bite is missing from the sheet and keeps its sort of 20, so it lands between Jab at 10 and
    // Cleave at 30.
    SkillData& skills = UseTable<SkillData>("[{id: Cleave, skillPoint: 2}, {id: Bite, sort: 20}, {id: Jab}]");
    // The Unknown row matches no skill and is skipped before its numbers are read, so its
    // unreadable Sort does no harm.
    ASSERT_TRUE(skills.ImportData(Sheet(R"(
        ID,Tag,Sort,Name0,Name1,Slot,Grade,Craft0,Craft1,Craft2
        Cleave,Axe,30,薙ぎ,Cleave,0,2,,Bone,
        Unknown,,not a number,,,,,,,
        Jab,,10,,,-1,0,,,)")));

    EXPECT_EQ(KeysOf(skills.GetAllSkillParamList(), &SkillParams::ID), (Lines{"Jab", "Bite", "Cleave"}));
    const SkillParams& cleave = *skills.GetSkillParams("Cleave");
    EXPECT_EQ(cleave.Tag, "[Axe]薙ぎ_30");
    EXPECT_EQ(cleave.GetName(), "Cleave");
    // The sheet has no column for this, so the value from the table must survive the import.
    EXPECT_EQ(cleave.SkillPoint, 2);
    EXPECT_EQ(std::pair(cleave.CraftEquipmentSlot(), cleave.CraftEquipmentGrade()), std::pair(0, 2));
    // Empty craft cells are dropped, so Bone moves up from the second column to first place.
    EXPECT_EQ(cleave.CraftMaterials(), Lines{"Bone"});

    EXPECT_EQ(KeysOf(skills.GetCraftSkillRecords(), &SkillRecord::ID), Lines{"Cleave"});
    Switches("isFullCraft: true");
    EXPECT_EQ(skills.GetCraftSkillRecords().size(), 3u);
}

TEST_F(SkillSheet, AMissingNumberEndsTheImportAndLeavesItsRowWhole) {
    SkillData& skills = UseTable<SkillData>("[{id: Jab}, {id: Cleave}]");
    EXPECT_FALSE(skills.ImportData(Sheet(R"(
        ID,Sort,Slot,Grade
        Jab,10,-1,0
        Cleave,30,,0)")));
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Slot")));
    EXPECT_EQ(skills.GetSkillParams("Jab")->Sort, 10);
    // The Sort of 30 was readable, but the blank Slot stops the row before anything is stored.
    // Rows above it, such as Jab, stay imported.
    EXPECT_EQ(skills.GetSkillParams("Cleave")->Sort, 0);
}

TEST_F(EnemySheet, RefreshesRowsWhereTheyStandAndAddsNewOnes) {
    // Bat stands in both the normal and the boss list, so a lookup by code has two candidates; the
    // normal one wins.
    EnemyData& enemies = UseTable<EnemyData>(
        "[{unitCode: Rat, personaList: [{id: Quick}]}, {unitCode: Bat, sort: 20}, {unitCode: Bat, isBoss: true}]");
    ASSERT_TRUE(enemies.ImportData(Sheet(R"(
        ID,Sort,IsBoss,BodySize,HP,DealNum,Skill0,Skill1,Skill2,Drop0,Persona0
        Rat,30,TRUE,6,9,,Nip,,Cower,Fang,Slow
        Wyrm,-1,TRUE,XL,90,2,,,,,)")));

    // Rat is now flagged as a boss but stays in the normal list, because an existing row is
    // updated in place. Wyrm is new, so its flag puts it among the bosses, where -1 sorts before
    // Bat's 0.
    EXPECT_EQ(KeysOf(enemies.EnemyList(), &EnemyParams::UnitCode), (Lines{"Bat", "Rat"}));
    EXPECT_EQ(KeysOf(enemies.BossList(), &EnemyParams::UnitCode), (Lines{"Wyrm", "Bat"}));
    EXPECT_THAT(complaints, ElementsAre("Warning: ID 'Wyrm' not found in cloud database."));
    EXPECT_FALSE(enemies.GetEnemyParams("Bat")->IsBoss());

    const EnemyParams& rat = *enemies.GetEnemyParams("Rat");
    // Body size is accepted as a number, 6 giving L, or as a name such as XL. An empty DealNum
    // becomes 0 here instead of failing.
    EXPECT_EQ(std::tuple(rat.IsBoss(), rat.BodySizeCode(), rat.HP(), rat.DealNum()), std::tuple(true, Weight::L, 9, 0));
    EXPECT_EQ(rat.Skills(), (Lines{"Nip", "Cower"}));
    EXPECT_EQ(rat.DropItems(), Lines{"Fang"});
    // The sheet says Slow, but an existing monster keeps its own persona.
    EXPECT_EQ(rat.PersonaList().at(0).ID(), "Quick");
}

TEST_F(EnemySheet, AnUnknownBodySizeAddsNoHalfMadeMonster) {
    EnemyData& enemies = UseTable<EnemyData>("[]");
    // The size is checked before the new monster joins a list, so a failure leaves no entry
    // behind.
    EXPECT_FALSE(enemies.ImportData(Sheet("ID,BodySize\nWyrm,Huge")));
    EXPECT_EQ(enemies.GetEnemyParams("Wyrm"), nullptr);
}

}  // namespace
}  // namespace cinder
