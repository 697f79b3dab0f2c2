// The settings file and the content tables' YAML, which the first byte chooses between. Reading either must end
// soon and in little memory, whatever the file holds; libFuzzer's time and memory limits see to that part.
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/yaml.h"
#include "fuzz/fuzz.h"
#include "rules/events/event_data.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/settings.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

// Settings that are taken are sound, and settings that are refused change nothing.
void ApplySettings(const std::string& text) {
    const std::string before = ToJson(Settings::Current());
    try {
        Settings::Apply(text, "fuzz.yaml");
    } catch (const DataError&) {
        fuzz::Require(ToJson(Settings::Current()) == before, "refused settings change nothing");
        return;
    }
    const std::string& name = Settings::Current().productName;
    fuzz::Require(!name.empty() && name.find("..") == name.npos && name.find_first_of("/\\") == name.npos,
                  "the product name can name a folder");
    fuzz::Require(Settings::Current().password.size() == 11, "the password has its shape");
    Settings::Reset();
}

template <class Table>
void ReadTable(const std::string& text) {
    static const ImportData shipped = [] {
        if constexpr (requires { Table::SHEET; }) {
            return SplitImportData(Content::Read(fmt::format("sheets/{}.csv", Table::SHEET)));
        }
        return ImportData();
    }();
    try {
        Table::Replace(ParseYaml(text, "fuzz.yaml"), shipped);
    } catch (const DataError&) {
        // The next use of the table reads the shipped one again.
    }
}

constexpr void (*READERS[])(const std::string&) = {
    ApplySettings,       ReadTable<ConditionData>, ReadTable<DungeonData>, ReadTable<EnemyData>, ReadTable<EventData>,
    ReadTable<ItemData>, ReadTable<PrefabData>,    ReadTable<RootData>,    ReadTable<SkillData>,
};

}  // namespace
}  // namespace cinder

// The first byte chooses the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = cinder::fuzz::Choose(data, size, std::size(cinder::READERS));
    if (input) cinder::READERS[input->choice](std::string(input->rest));
    return 0;
}
