/*
 * Gives each rules test a known starting point and puts the shared state back afterwards. The
 * constructor sets the debug build, the switches, the seed, the draw script and a log listener;
 * the destructor clears the game, script, tables and settings. In between, a test installs a game
 * with NewGame and may then call EnterFloor, which reads the floor from that game's team. Calls
 * that the rules make to outer layers end up as text in RecordedLinks.
 */
#include "support/rules/rules_test.h"

#include "engine/base/build.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "rules/floors/dungeon_data.h"
#include "rules/sheets/settings.h"

namespace cinder {

ImportData Sheet(std::string_view lines) {
    std::vector<ImportData::Row> rows;
    for (std::string_view line : SplitViews(lines, "\n")) {
        // Blank lines make no row. Only the line's ends are trimmed, so spaces around a comma stay
        // in the cells.
        if (!Trim(line).empty()) rows.push_back(Split(Trim(line), ","));
    }
    return ImportData(std::move(rows));
}

// The links hold bare pointers to this object, so it must outlive the rules' use of them.
RecordedLinks::RecordedLinks() {
    GameLinks& links = CurrentGame::Links();
    links.sound = this;
    links.host = this;
    links.popups = this;
    links.teamDisplay = this;
    links.torch = this;
    links.infectionView = this;
    links.mapView = this;
}

std::vector<std::string> RecordedLinks::Take(std::string_view prefix) {
    // The list is emptied before the filter runs: Take("PlaySE") also forgets a "LostBattle" that
    // it doesn't return.
    std::vector<std::string> calls = std::exchange(_calls, {});
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
    return calls;
}

void RecordedLinks::PlaySE(std::string_view name) {
    _calls.push_back(fmt::format("PlaySE {}", name));
}

void RecordedLinks::LostSurvival(int dieCode) {
    _calls.push_back(fmt::format("LostSurvival {}", dieCode));
}

void RecordedLinks::SetSurvivalDieAnimation(SurvivalStatus need, bool isDying) {
    _calls.push_back(fmt::format("SetSurvivalDieAnimation {} {}", need, isDying));
}

void RecordedLinks::ShowSurvivalStatus(SurvivalStatus need, float change) {
    _calls.push_back(fmt::format("ShowSurvivalStatus {} {}", need, change));
}

void RecordedLinks::ShowEffect(const Prefab& effectObject, EffectType effectType) {
    _calls.push_back(fmt::format("ShowEffect {} {}", effectObject.Name(), effectType));
}

void RecordedLinks::ShowMapping(Cell cell) {
    _calls.push_back(fmt::format("ShowMapping {} {}", cell.x, cell.y));
}

// The debug flag is saved before the body changes it, for the destructor to restore.
RulesTest::RulesTest() : _wasDebug(Build::IsDebug()) {
    Build::SetDebug(true);
    Switches("isDebug: true, localizeCode: English");
    // Draws that the script leaves to chance repeat from run to run.
    Random::Seed(1);
    Random::SetScript([this](int min, int max) { return NextDraw(min, max); });
    _logSubscription = Log::Subscribe([this](const std::string& text, LogType type) {
        if (type != LogType::Message) complaints.push_back(text);
    });
}

RulesTest::~RulesTest() {
    // The game goes before the tables that it was built on.
    CurrentGame::Install(nullptr);
    // The script captures this test, so it must not outlast it.
    Random::SetScript({});
    ResetContentTables();
    Settings::Reset();
    Build::SetDebug(_wasDebug);
}

void RulesTest::Switches(std::string_view switches) {
    // Doubled braces print as one: "isDebug: true" becomes "systemData: {isDebug: true}".
    Settings::Apply(fmt::format("systemData: {{{}}}", switches));
}

PlayRecord& RulesTest::NewGame() {
    // Installed before it is initialised, so code that asks for the current game meanwhile finds
    // this one.
    CurrentGame::Install(std::make_shared<PlayRecord>());
    CurrentGame::Play().InitPlayRecord();
    return CurrentGame::Play();
}

MapRecord& RulesTest::EnterFloor() {
    const TeamRecord& team = CurrentGame::Team();
    const DungeonParams* floor = DungeonData::Instance().GetDungeonParams(team.Floor(), team.RootEventCode());
    if (!floor) throw std::logic_error("The floor table has no row for the run's floor");
    CurrentGame::Dungeon().InitRecord(*floor);

    MapRecord& map = CurrentGame::Map();
    for (int x = 0; x < map.width(); ++x) {
        // Overwrites whatever the floor's own setup put in the cells.
        for (int y = 0; y < map.height(); ++y) map.GetGridRecord({x, y})->SetGridCode(GridCode::MazeFloor);
    }
    return map;
}

void RulesTest::Draws(std::initializer_list<int> values) {
    // Values left over from an earlier call are dropped.
    _draws = values;
}

std::optional<int> RulesTest::NextDraw(int min, int max) {
    // No value means that the generator draws by itself.
    if (_draws.empty()) return std::nullopt;
    const int value = _draws.front();
    _draws.pop_front();
    // The upper end is excluded: 3 fails for a draw from 0 to 3. The failure is noted, but the
    // value is still returned and the test runs on.
    EXPECT_TRUE(value >= min && value < max) << value << " cannot be drawn from [" << min << ", " << max << ")";
    return value;
}

}  // namespace cinder
