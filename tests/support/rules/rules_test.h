#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "engine/base/log.h"
#include "engine/base/yaml.h"
#include "rules/run/current_game.h"
#include "rules/run/play_record.h"
#include "rules/sheets/content_table.h"

namespace cinder {

// A sheet from lines of cells parted by commas, without quotes. The lines may be indented.
ImportData Sheet(std::string_view lines);

// Stands in for every layer above the rules, and writes down what it is asked, such as "PlaySE Negative".
class RecordedLinks final : public Tracked,
                            public ISoundPlayer,
                            public IRunHost,
                            public IGainPopups,
                            public ITeamDisplay,
                            public ITorch,
                            public IInfectionView,
                            public IMapView {
public:
    RecordedLinks();

    // The calls so far that start with `prefix`. All calls are then forgotten.
    std::vector<std::string> Take(std::string_view prefix = {});

    void PlaySE(std::string_view name) override;
    void LostBattle() override { _calls.push_back("LostBattle"); }
    void LostSurvival(int dieCode) override;
    void UpdateInfo() override { _calls.push_back("UpdateInfo"); }
    void SetPopup(const ItemRecord& itemRecord) override { _calls.push_back("SetPopup " + itemRecord.ID); }
    void SetPopup(const SkillRecord& skillRecord) override { _calls.push_back("SetPopup " + skillRecord.ID); }
    void SetSurvivalDieAnimation(SurvivalStatus need, bool isDying) override;
    void ShowSurvivalStatus(SurvivalStatus need, float change) override;
    void ShowEffect(const Prefab& effectObject, EffectType effectType) override;
    void OnTorch() override { _calls.push_back("OnTorch"); }
    void OffTorch() override { _calls.push_back("OffTorch"); }
    void Infection() override { _calls.push_back("Infection"); }
    void ShowMapping(Cell cell) override;

private:
    std::vector<std::string> _calls;
};

// Rules without an engine. A test starts in English, as a debug build, with seeded chance, no saved game and the
// shipped tables; whatever it changes is undone after it.
class RulesTest : public testing::Test {
protected:
    RulesTest();
    ~RulesTest() override;

    // Replaces a table by these authored rows and this sheet; either may be empty.
    template <class Table>
    static Table& UseTable(const std::string& yaml, std::string_view sheet = {}) {
        return Table::Replace(ParseYaml(yaml, "test table"), Sheet(sheet));
    }
    // Sets developer switches, such as "isFullCraft: true, localizeCode: Japanese".
    static void Switches(std::string_view switches);

    // Installs a new saved game and starts a run in it.
    static PlayRecord& NewGame();
    // Gives the run a map of its current floor that is open ground throughout.
    static MapRecord& EnterFloor();

    // The next whole-number draws give these, and chance decides again after them.
    void Draws(std::initializer_list<int> values);
    // Whether each of them has been drawn.
    bool AllDrawn() const { return _draws.empty(); }

    RecordedLinks links;
    // The warnings and errors logged so far.
    std::vector<std::string> complaints;

private:
    std::optional<int> NextDraw(int min, int max);

    bool _wasDebug;
    std::deque<int> _draws;
    Log::Subscription _logSubscription;
};

}  // namespace cinder
