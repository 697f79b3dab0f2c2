// fuzz_seeds FOLDER: writes each driver's first inputs into FOLDER/<driver>/, made from the game's own content and
// a saved game, so that fuzzing starts from inputs that reach deep into each reader.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "account/account_records.h"
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"

namespace cinder {
namespace {

namespace fs = std::filesystem;

class Corpus {
public:
    Corpus(const fs::path& folder, std::string_view driver) : _folder(folder / driver) {
        fs::create_directories(_folder);
    }
    // `choice` is the first byte, with which a driver picks what reads the rest.
    void Add(std::string_view input, std::optional<uint8_t> choice = std::nullopt) {
        std::ofstream file(_folder / fmt::format("seed-{:04}", _count++), std::ios::binary);
        if (choice) file.put(static_cast<char>(*choice));
        file << input;
    }

private:
    fs::path _folder;
    int _count = 0;
};

std::string SavedGame() {
    PlayRecord game;
    game.InitPlayRecord();
    game.Soul = 120;
    game.RecordFloor = 4;
    return ToJson(game);
}

void WriteTexts(const fs::path& folder) {
    Corpus corpus(folder, "text_layout");
    std::set<std::string> texts;
    for (const LocalizeParams* params : LocalizeData::Instance().DataList()) {
        for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
            texts.insert(params->GetTranslation(language));
        }
    }
    // Widths of a narrow column and of the whole canvas, at the sizes of a footnote and of a title.
    bool isNarrow = false;
    for (const std::string& text : texts) {
        const uint8_t width = (isNarrow = !isNarrow) ? 60 : 135;
        const uint8_t sizeAndRichness = Contains(text, "<color") ? 128 + 24 : 40;
        corpus.Add(std::string(1, static_cast<char>(sizeAndRichness)) + text, width);
    }
}

void WriteSheets(const fs::path& folder) {
    // In the order of the sheet driver's tables; other sheets go to none.
    constexpr std::string_view TABLES[] = {"Condition", "Dungeon",  "Enemy", "Game",
                                           "Item",      "Localize", "Root",  "Skill"};
    Corpus corpus(folder, "sheets");
    for (const std::string& path : Content::List("sheets")) {
        const std::string name = fs::path(path).stem().string();
        const auto table = std::ranges::find(TABLES, name);
        corpus.Add(Content::Read(path), static_cast<uint8_t>(table - std::begin(TABLES)));
    }
}

void WriteYaml(const fs::path& folder) {
    // In the order of the YAML driver's readers.
    constexpr std::string_view FILES[] = {
        "settings.yaml",       "tables/conditions.yaml", "tables/dungeons.yaml",
        "tables/enemies.yaml", "tables/events.yaml",     "tables/items.yaml",
        "tables/prefabs.yaml", "tables/routes.yaml",     "tables/skills.yaml",
    };
    Corpus corpus(folder, "yaml");
    for (size_t i = 0; i < std::size(FILES); ++i) corpus.Add(Content::Read(FILES[i]), static_cast<uint8_t>(i));
}

void WriteSavedGames(const fs::path& folder, const std::string& game) {
    Corpus corpus(folder, "json");
    corpus.Add(game);
    corpus.Add(ToJson(PlayRecord{}));
    // Found by fuzzing: floats whose shortest form is a whole number, which reads back as one, and a number beyond a
    // float's range, an infinity, which is written as 0.
    corpus.Add("9909993.9");
    corpus.Add("99939909993.9");
    corpus.Add(R"({"Soul":-12222222222222222222222222222222222222222222222222})");
}

void WriteAnswers(const fs::path& folder, const std::string& game) {
    // In the order of the answer driver's requests.
    Corpus corpus(folder, "account_answers");
    corpus.Add(ToJson(ResponseStartUp{"0", {"K7Q2M9"}}), 0);
    corpus.Add(ToJson(ResponseReportUpload{"0", {"K7Q2M9", 42, 0}}), 1);
    corpus.Add(ToJson(ResponseReportDownload{"0", {"K7Q2M9", game}}), 2);
    corpus.Add(ToJson(ResponseDataUpload{"300", {"K7Q2M9", 60}}), 3);
    corpus.Add(ToJson(ResponseDataDownload{"0", {"K7Q2M9", game}}), 4);
    corpus.Add(ToJson(ResponseDeleteAccount{"200", {""}}), 5);
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string game = cinder::SavedGame();
    cinder::WriteTexts(folder);
    cinder::WriteSheets(folder);
    cinder::WriteYaml(folder);
    cinder::WriteSavedGames(folder, game);
    cinder::WriteAnswers(folder, game);
    return 0;
}
