// A sheet as a service sends it: split into cells, cached, and imported by the table that the first byte chooses.
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/base/yaml.h"
#include "fuzz/fuzz.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

// As a spreadsheet writes the cells: each in double quotes, with a double quote doubled. Nothing when a cell holds
// the mark "<R>", which swallows a line break after it and so may read otherwise a second time.
std::optional<std::string> Export(const ImportData& sheet) {
    const Node cached = Codec<ImportData>::Write(sheet);
    std::string text;
    for (const Node& row : cached.At("_importData").AsList()) {
        std::string_view separator = "\"";
        for (const Node& cell : row.AsList()) {
            if (Contains(cell.AsText(), "<R>")) return std::nullopt;
            text.append(separator).append(ReplaceAll(cell.AsText(), "\"", "\"\"")).append("\"");
            separator = ",\"";
        }
        text += '\n';
    }
    return text;
}

void CheckCells(const ImportData& sheet) {
    const std::string cached = ToJson(sheet);
    fuzz::Require(ToJson(FromJson<ImportData>(cached)) == cached, "a cached sheet reads back as itself");
    if (const std::optional<std::string> exported = Export(sheet)) {
        fuzz::Require(ToJson(SplitImportData(*exported)) == cached, "a sheet written as spreadsheets do reads back");
        fuzz::Require(IsSheetExport(*exported) || sheet.GetRowCount() == 0, "such a sheet has the export's form");
    }
}

// Each table is put back to what it ships with before it imports, so that no input builds on another.
template <class Table>
void Import(const ImportData& sheet) {
    static const Node asset = [] {
        if constexpr (requires { Table::ASSET; }) return LoadYaml(Table::ASSET);
        return Node();
    }();
    static const ImportData shipped = SplitImportData(Content::Read(fmt::format("sheets/{}.csv", Table::SHEET)));
    Table& table = Table::Replace(asset, shipped);
    if (!table.Refusal(sheet)) table.ImportData(sheet);
}

constexpr void (*IMPORTS[])(const ImportData&) = {
    Import<ConditionData>, Import<DungeonData>,  Import<EnemyData>, Import<GameData>,
    Import<ItemData>,      Import<LocalizeData>, Import<RootData>,  Import<SkillData>,
};

}  // namespace
}  // namespace cinder

// The first byte chooses the table, or none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = cinder::fuzz::Choose(data, size, std::size(cinder::IMPORTS) + 1);
    if (!input) return 0;
    const cinder::ImportData sheet = cinder::SplitImportData(input->rest);
    cinder::CheckCells(sheet);
    if (input->choice < std::size(cinder::IMPORTS)) cinder::IMPORTS[input->choice](sheet);
    return 0;
}
