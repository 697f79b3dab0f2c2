/*
 * Checks the form of the CSV sheets and that Game.csv holds the values on a list. CheckSheet takes
 * a file both as parsed rows and as raw lines, since a stray comma shows in the number of raw
 * cells. Each row with an ID goes on to CheckTexts, which compares its Japanese and English
 * columns pair by pair.
 */
#include "checks.h"
#include "engine/base/content.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"

namespace cinder {
namespace {

// Two columns that hold the same text in both languages.
struct TextColumns {
    std::string_view japanese;
    std::string_view english;
    // Whether the game turns "<c>" in them into a comma.
    bool takesCommaMark;
};

// The same pairs are asked for in each sheet, whatever columns it has. A new pair of text columns
// is checked only once it is listed here.
constexpr TextColumns TEXT_COLUMNS[] = {
    {"Japanese", "English", true},  {"Name0", "Name1", false},       {"Info0", "Info1", false},
    {"Message0", "Message1", true}, {"ButtonA0", "ButtonA1", false}, {"ButtonB0", "ButtonB1", false},
    {"ResultA0", "ResultA1", true}, {"ResultB0", "ResultB1", true},
};

void CheckTexts(Findings& findings, const std::string& place, const SheetRow& row) {
    // Rows with these words in their ID may not use the comma mark, even in columns that otherwise
    // take it.
    const bool isListed = Contains(row.ID(), "Advice") || Contains(row.ID(), "Epilogue");
    for (const TextColumns& columns : TEXT_COLUMNS) {
        const std::string& japanese = row.Text(columns.japanese);
        const std::string& english = row.Text(columns.english);
        findings.NeedTwins(place, japanese, english);
        if ((isListed || !columns.takesCommaMark) && Contains(japanese + english, "<c>")) {
            findings.Add(place, "this text is shown as it stands, so it cannot use <c>");
        }
    }
}

void CheckSheet(Findings& findings, const std::string& path) {
    const std::string text = Content::Read(path);
    const ImportData sheet = SplitImportData(text);
    // A row is taken to end at a quote followed by a line break. The lines must keep the same
    // index as the parsed rows, as they are paired below.
    const std::vector<std::string_view> lines = SplitViews(Trim(text), "\"\n");
    std::set<std::string> ids;
    for (int index = 1; index < sheet.GetRowCount(); ++index) {
        const SheetRow row(sheet, index);
        const std::string place = fmt::format("{}:{} ({})", path, index + 1, row.ID());
        // Counts raw commas, quoted or not: under a header of 5 cells, a row with one comma inside
        // a text comes to 6.
        if (SplitViews(lines.at(index), ",").size() != sheet.Header().size()) {
            findings.Add(place, "the row does not have the header's {} cells; is there a comma in one?",
                         sheet.Header().size());
        }
        // A row without an ID is tested for its cells alone, and several such rows are not
        // duplicates.
        if (row.ID().empty()) continue;
        if (!ids.insert(row.ID()).second) findings.Add(place, "an earlier row has the same ID");
        CheckTexts(findings, place, row);
    }
}

// A missing value would silently read as 0.
void CheckTuning(Findings& findings) {
    std::vector<std::string> ids = Split(
        "HerbNum HerbFloor HerbRecovery WalkRecovery HungerRecovery FatigueWalk FatigueWeight Powerup11 Powerup12 "
        "Powerup13 Powerup14 FloorSoulUpRate GameOverSoulUpRate EnemyLevelupLp",
        " ");
    for (int spec = 0; spec < 8; ++spec) ids.push_back(fmt::format("EnemySpecRate{}", spec));
    // Builds three IDs for each number, from PowerUp0, PowerUp0_Cost and PowerUp0_Max up to
    // PowerUp14_Max, 45 in all.
    for (int no = 0; no < POWERUP_COUNT; ++no) {
        for (const std::string_view part : {"", "_Cost", "_Max"}) ids.push_back(fmt::format("PowerUp{}{}", no, part));
    }
    for (const std::string& id : ids) {
        if (!GameData::Instance().GetGameParams(id)) findings.Add("sheets/Game.csv", "there is no value '{}'", id);
    }
}

}  // namespace

void CheckSheets(Findings& findings) {
    for (const std::string& path : Content::List("sheets")) CheckSheet(findings, path);
    CheckTuning(findings);
}

}  // namespace cinder
