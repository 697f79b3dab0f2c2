/*
 * Plays the same round of battle under different debug settings and compares the cards dealt and
 * the LP left on both sides. The setting has to reach the game through the fixture's constructor,
 * before the battle begins.
 */
#include "battle_test.h"

namespace cinder {
namespace {

// The hero, with a deck of four Jabs, plays a card at the first of two Biters.
// Then they take their turn.
struct Round {
    const char* name;
    const char* setting;
    const char* card;
    int dealt;
    int monsterLP;
    int heroLP;
};

// The test names are made from this text, so a round's name must be unique and hold only letters,
// digits or underscores.
void PrintTo(const Round& round, std::ostream* out) {
    *out << round.name;
}

class DebugSwitch : public BattleTest, public testing::WithParamInterface<Round> {
protected:
    DebugSwitch()
        : BattleTest({.isDebugBuild = true,
                      .settings = fmt::format("systemData: {{isDebug: true, {}}}", GetParam().setting)}) {}
};

TEST_P(DebugSwitch, ChangesARoundOfBattle) {
    const Round& round = GetParam();
    Fight({"Jab", "Jab", "Jab", "Jab"}, {"Biter", "Biter"});
    // Shared ownership keeps the LP readable even if the blow fells the monster and it leaves the
    // list.
    const auto target = Monster().shared_from_this();
    EXPECT_EQ(std::ssize(Hand().Cards()), round.dealt);
    Play(round.card, 0.25f);
    EXPECT_EQ(std::max(target->GetLP(), 0), round.monsterLP);
    EndTurn();
    // A slain hero never gets another command, so her death must end the wait too.
    game.WaitUntil([] { return GameManager::TeamRecord().IsDie() || BattleDirector::Instance().IsHeroCommand(); });
    EXPECT_EQ(std::max(Hero().GetLP(), 0), round.heroLP);
}

// Jab takes 4 from 10 LP, leaving 6. Two Biters with two Jabs each deal 16, so 50 becomes 34; when
// heroCritical fells the first, the other deals 8 and leaves 42.
const Round ROUNDS[] = {
    {"None", "", "Jab", 3, 6, 34},
    {"HeroCritical", "heroCritical: true", "Jab", 3, 0, 42},
    {"HeroNodamage", "heroNodamage: true", "Jab", 3, 6, 50},
    {"HeroSuperTough", "heroSuperTough: true", "Jab", 3, 6, 99999 - 16},
    {"EnemyCritical", "enemyCritical: true", "Jab", 3, 6, 0},
    {"EnemyNodamage", "enemyNodamage: true", "Jab", 3, 10, 34},
    {"HeroDealNum", "heroDealNum: 1", "Jab", 1, 6, 34},
    {"FreePointAndHeroSkill", "freePoint: true, heroSkill: [Volley], heroDealNum: 5", "Volley", 5, 6, 34},
};
INSTANTIATE_TEST_SUITE_P(Each, DebugSwitch, testing::ValuesIn(ROUNDS), testing::PrintToStringParamName());

}  // namespace
}  // namespace cinder
