/*
 * Sets up a battle from small tables written by the test and records what the rules show during
 * it. StartFight builds the tables, starts a new game on them, puts the monsters into a battle and
 * takes over the random draws. One Views object then stands for both the hero's display and the
 * monsters' models, so effects on either side land in one list in the order they came. Give and
 * Held turn conditions from text to records and back.
 */
#include "support/rules/fight_test.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

// These rows are added to the test's own, and the Rat's skills refer to them.
constexpr std::string_view STARTING_CARDS = "- {id: Punch}\n- {id: Kick}\n- {id: Avoidance}\n";
constexpr std::string_view RAT = "- {unitCode: Rat, hp: 99, skills: [Punch, Kick]}\n";

}  // namespace

class FightTest::Views final : public Tracked, public ITeamDisplay, public IEnemyModel {
public:
    explicit Views(Lines& shown) : _shown(shown) {}

    void SetSurvivalDieAnimation(SurvivalStatus, bool) override {}
    void ShowSurvivalStatus(SurvivalStatus, float) override {}
    void ShowEffect(const Prefab& effect, EffectType) override { _shown.push_back(effect.Name()); }

    void Action(int) override {}
    void BootEffect(const Prefab& effect, int value, Color, EffectType) override {
        // A value of 3 is noted as "AttackUp 3", a value of 0 as "AttackUp" alone.
        _shown.push_back(value == 0 ? effect.Name() : fmt::format("{} {}", effect.Name(), value));
    }
    void Dead() override { _shown.emplace_back("falls"); }
    void Revive() override { _shown.emplace_back("rises"); }

private:
    Lines& _shown;
};

void FightTest::StartFight(const Tables& tables, const Lines& monsters) {
    // The line break keeps the first generated row off the test's last line.
    std::string conditions = tables.conditions + "\n";
    std::string effects = "effectPrefabList:\n";
    for (const ConditionCode code : MembersOf<ConditionCode>()) {
        conditions += fmt::format("- {{id: {0}, category: Neutral, conditionCodes: [{0}]}}\n", code);
        effects += fmt::format("- {{id: {0}, prefab: {0}}}\n", code);
    }
    // The old game is dropped before the tables under it are replaced, and the new one starts only
    // when they are complete.
    CurrentGame::Install(nullptr);
    UseTable<ConditionData>(conditions);
    UseTable<PrefabData>(effects);
    UseTable<SkillData>(fmt::format("{}\n{}", tables.skills, STARTING_CARDS));
    UseTable<EnemyData>(fmt::format("{}\n{}", tables.enemies, RAT));
    UseTable<GameData>("");
    NewGame();

    _views = std::make_shared<Views>(shown);
    // This takes the team display away from the recorded links, which no longer hear of effects.
    // The links get a bare pointer, so the fixture keeps the views alive.
    CurrentGame::Links().teamDisplay = _views.get();
    PlayRecord& play = CurrentGame::Play();
    BattleRecord::Enemies enemies;
    for (const std::string& id : monsters) {
        // The last argument is the monster's place in the list: 0, 1 and so on.
        enemies.push_back(std::make_shared<EnemyRecord>(id, play.GetUnitNumber(), 1, static_cast<int>(enemies.size())));
        enemies.back()->SetEnemyController(_views.get());
    }
    play.BattleRecord = std::make_shared<BattleRecord>();
    play.BattleRecord->Init(enemies, "", {}, false);

    // Cleared last, so nothing shown or drawn during the setup counts.
    shown.clear();
    draws.clear();
    drawCount = 0;
    // Replaces the script set by the base class, so values given to Draws are not used in a fight.
    // The base's destructor removes it.
    Random::SetScript([this](int min, int) {
        ++drawCount;
        if (draws.empty()) return min;
        const int next = draws.front();
        draws.pop_front();
        return next;
    });
}

HeroRecord& FightTest::Hero() {
    return CurrentGame::Hero();
}

EnemyRecord& FightTest::Monster(int index) {
    // An index beyond the monsters throws.
    return *CurrentGame::Battle()->EnemyList().at(index);
}

void FightTest::Give(UnitRecord& unit, std::string_view conditions) {
    // Empty text gives nothing, rather than an entry without a name.
    if (conditions.empty()) return;
    for (const std::string& entry : Split(conditions, ", ")) {
        const Lines words = Split(entry, " ");
        // "AttackUp 3" splits into a name and a power. A power that is not a number throws.
        unit.ConditionRecord().SetCondition(words[0], words.size() > 1 ? ParseInt(words[1]).value() : 1);
    }
}

std::string FightTest::Held(const UnitRecord& unit) {
    std::string text;
    for (const auto& status : unit.ConditionRecord().ConditionStatuses()) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", status->ID, status->Power);
    }
    return text;
}

}  // namespace cinder
