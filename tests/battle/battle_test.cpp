/*
 * Runs the real game over small replacement tables and drives it with taps and drags, as the base
 * of the battle tests. The constructor readies a run with an empty deck; Fight then fills the deck
 * and enters the battle, so it comes before anything that touches the hand. Throw and EndTurn
 * return while the game is still resolving, and AwaitCommand closes that gap.
 */
#include "battle_test.h"

#include "battle/skills/skill_manager.h"
#include "engine/base/yaml.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

// The anchors jab and brace must stand before the entries that alias them. A change to jab's 4
// damage also changes Volley, Blaze, Omen and Gulp, and with them the LP that the tests expect.
constexpr char SKILLS[] = R"(
- {id: Jab, skillPoint: 1, categoryCode: AttackPhysical, useElement: [&jab {skillCode: Damage, baseValue: 4, target: Enemy}]}
- {id: Smash, skillPoint: 2, useElement: [{skillCode: Damage, baseValue: 10, target: Enemy}]}
- {id: Brace, useElement: [&brace {skillCode: Guard, baseValue: 1, target: Self}]}
- {id: Volley, arrowPoint: 3, useElement: [*jab]}
- {id: Blaze, materialPoint: 21, useElement: [*jab]}
- {id: Hymn, categoryCode: Music, useElement: [*brace]}
- {id: Plan, useCode: Tactical, useElement: [*brace]}
- {id: Potion, useCode: Oneshot, useElement: [*brace]}
- {id: Mist, useCode: Fadeout}
- {id: Ghost, useCode: Remited}
- {id: Omen, dealElement: [*jab], reserveElement: [{skillCode: Guard, baseValue: 7, target: None}]}
- {id: Maul, useElement: [{skillCode: Damage, baseValue: 30, target: Enemy}]}
- {id: Gulp, useElement: [*jab, {skillCode: Swallow, rateValue: 100, target: Enemy}]}
- {id: Raise, useElement: [{skillCode: Recovery, baseValue: 5, target: Friend, isDefeated: true}]}
)";

constexpr char CONDITIONS[] = R"(
- {id: Guard}
- {id: Stunned, category: Bad, conditionCodes: [Sleeping]}
- {id: Muted, category: Bad, conditionCodes: [DisableBuff]}
- {id: Disarmed, category: Bad, conditionCodes: [DisableAttackSkill]}
- {id: Marked, names: [印, Marked], icon: "icons/sword-break:soul", category: Bad}
)";

// A key written in an entry wins over the one merged from idler: Biter keeps hp 9 but deals 2
// skills a turn.
constexpr char MONSTERS[] = R"(
- &idler {unitCode: Idler, enemyPrefab: monsters/cave_rat, hp: 9, dealNum: 1, skills: [Brace], dropItems: [Fang]}
- {<<: *idler, unitCode: Biter, dealNum: 2, skills: [Jab, Jab]}
- {<<: *idler, unitCode: Brute, skills: [Maul]}
- {<<: *idler, unitCode: Worm, skills: [Gulp]}
- {<<: *idler, unitCode: Dragon, enemyPrefab: monsters/cinder_dragon, isBoss: true}
- <<: *idler
  unitCode: Priest
  dealNum: 2
  skills: [Brace, Brace]
  specialSkill: {skill: Raise, skillCondition: TeamNumLess, value: 2, bootRate: 100}
)";

}  // namespace

// The deck is emptied before the skill table is replaced, so at the swap it holds no card of the
// earlier table.
BattleTest::BattleTest(GameOptions options) : game(std::move(options)) {
    game.OpenStage();
    MakeVeteran();
    EnterFloor(game, 0);
    SetDeck({});
    SkillData::Replace(ParseYaml(SKILLS, "skills"), {});
    ConditionData::Replace(ParseYaml(CONDITIONS, "conditions"), {});
    EnemyData::Replace(ParseYaml(MONSTERS, "monsters"), {});
}

// A test whose own expectations hold still fails here if the game has logged an error.
BattleTest::~BattleTest() {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Replacing the whole record also empties its piles. An id listed twice gives two copies.
void BattleTest::SetDeck(const Names& deck) {
    Hero().DeckRecord() = {};
    for (const std::string& id : deck) Hero().DeckRecord().AddSkillList(id, 1, false);
}

void BattleTest::Fight(const Names& deck, const Names& monsters) {
    SetDeck(deck);
    EnterBattle(game, monsters);
    AwaitCommand();
}

// A tappable button alone is not enough, since a skill may still be booting or a window may be
// open.
void BattleTest::AwaitCommand() {
    game.WaitUntilTappable("EndTurnButton");
    game.WaitUntil([] { return !SkillManager::Instance().IsBooting() && !GameManager::Instance().IsModal(); });
    game.Wait(0.3f);
}

// Checks that the tap took effect at once, but does not wait for the monsters' turn.
void BattleTest::EndTurn() {
    game.Tap("EndTurnButton");
    ASSERT_FALSE(BattleDirector::Instance().IsHeroCommand());
}

// Throws when the skill is not in the hand, so a wrong id ends the test with its name.
CardController& BattleTest::Card(std::string_view id) {
    for (const Handle<CardController>& card : Hand().Cards()) {
        if (card->SkillRecord()->ID == id) return *card;
    }
    throw DriverError(fmt::format("there is no {} in the hand", id));
}

void BattleTest::Hold(std::string_view id) {
    game.PointerDown(game.PointOn(Card(id).GetObject()));
}

void BattleTest::Throw(std::string_view id, float across) {
    Hold(id);
    game.PointerMove({1080 * across, 1200});
    game.PointerUp();
}

void BattleTest::Play(std::string_view id, float across) {
    Throw(id, across);
    AwaitCommand();
}

// Duplicates are kept, and sorting makes the result independent of the shuffle.
BattleTest::Names BattleTest::IdsOf(const CardList& pile) {
    Names ids;
    for (const auto& card : pile) ids.push_back(card->ID);
    std::ranges::sort(ids);
    return ids;
}

}  // namespace cinder
