/*
 * Checks the way from sheet text to game data, and the settings beside it. SplitImportData cuts an
 * export into rows and cells, ImportData looks cells up and converts them, and the tables take the
 * rows over or refuse them with a complaint. The Texts tests cover how a localized text is
 * coloured and filled in, and the Configuration tests cover loading, merging and refusing
 * settings. All three fixture names stand for RulesTest and only group the tests.
 */
#include <chrono>

#include "engine/base/build.h"
#include "engine/base/content.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/base/yaml.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/prefab_data.h"
#include "rules/sheets/settings.h"
#include "rules/sheets/version_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"
#include "support/engine/driver.h"
#include "support/rules/rules_test.h"

namespace cinder {
namespace {

using namespace testing;
using Sheets = RulesTest;
using Texts = RulesTest;
using Configuration = RulesTest;

TEST_F(Sheets, AnExportSplitsIntoRowsAndCells) {
    const ImportData sheet =
        SplitImportData("\"ID\",\"Text\"\n\"a\",\"one<R>\ntwo\"\n\"b\",\"one\ntwo\"\n\"\",\"last\"");
    // The checks run on a copy that went through JSON, so they cover the cached form as well as
    // the splitting.
    const auto cached = FromJson<ImportData>(ToJson(sheet));

    EXPECT_THAT(cached.Header(), ElementsAre("ID", "Text"));
    // The header counts as row 0, so data starts at row 1, and a row with an empty id but some
    // text is kept.
    ASSERT_EQ(cached.GetRowCount(), 4);
    // A line break straight after <R> is dropped, while one without the mark stays part of the
    // cell.
    EXPECT_EQ(cached.GetField(1, "Text"), "one<R>two");
    EXPECT_EQ(cached.GetField(2, "Text"), "one\ntwo");
    EXPECT_EQ(cached.GetField(3, "Text"), "last");
    EXPECT_EQ(SplitImportData("").GetRowCount(), 0);
}

// Each cell as a spreadsheet writes it: in double quotes, with a double quote doubled.
std::string ExportRow(const std::vector<std::string>& cells) {
    std::string row;
    // An empty row string marks the first cell. This holds even if that cell is empty, because its
    // quotes are written anyway.
    for (const std::string& cell : cells) row += (row.empty() ? "\"" : ",\"") + ReplaceAll(cell, "\"", "\"\"") + '"';
    return row + "\n";
}

TEST_F(Sheets, ACellHoldsWhatTheSpreadsheetHolds) {
    const std::vector<std::string> cells = {"a,b",  ",", "\"",  "\"\"", "say \"hi\"", "\",\"", "one\ntwo,\"three\"",
                                            "\"\n", "",  "<c>", " x ",  "雪,\"氷\""};
    // The index serves as the id, which keeps the row with the empty cell from being a blank row,
    // and blank rows are dropped.
    const ImportData sheet = SplitImportData(ExportRow({"ID", "Text"}) + [&] {
        std::string rows;
        for (size_t i = 0; i < cells.size(); ++i) rows += ExportRow({std::to_string(i), cells[i]});
        return rows;
    }());
    ASSERT_EQ(sheet.GetRowCount(), std::ssize(cells) + 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(sheet.GetID(static_cast<int>(i) + 1), std::to_string(i));
        EXPECT_EQ(sheet.GetField(static_cast<int>(i) + 1, "Text"), cells[i]);
    }

    // Left unquoted, a quote is only itself; a quote that never closes keeps the rest.
    const ImportData plain = SplitImportData("ID,Text\n5\",say \"no\"\n\"open,\n\"\"");
    EXPECT_EQ(plain.GetField(1, "ID"), "5\"");
    EXPECT_EQ(plain.GetField(1, "Text"), "say \"no\"");
    EXPECT_EQ(plain.GetField(2, "ID"), "open,\n\"");
}

TEST_F(Sheets, LineEndsAMarkBeforeTheTextAndBlankRowsChangeNoRowNorCell) {
    const std::string plain = "\"ID\",\"Text\"\n\"a\",\"one\n\ntwo\"\n\"b\",\"\"";
    // The same three rows in four forms: with carriage returns, with a byte order mark, with blank
    // lines at the end, and with blank rows in the middle, one of them made of two empty quoted
    // cells. The empty line inside the quoted cell is data and must survive in all of them.
    const std::string forms[] = {ReplaceAll(plain, "\n", "\r\n"), "\xEF\xBB\xBF" + plain, plain + "\n\n",
                                 ReplaceAll(plain, "\"\n\"b", "\"\n\n\"\",\"\"\n \r\n\"b")};
    for (const std::string& form : forms) {
        const ImportData sheet = SplitImportData(form);
        ASSERT_EQ(sheet.GetRowCount(), 3) << form;
        EXPECT_THAT(sheet.Header(), ElementsAre("ID", "Text")) << form;
        EXPECT_EQ(sheet.GetField(1, "Text"), "one\n\ntwo") << form;
        EXPECT_EQ(sheet.GetID(2), "b") << form;
        EXPECT_TRUE(IsSheetExport(form)) << form;
    }
    // None of these starts with a quoted cell, not even behind a byte order mark. The unquoted
    // sheet is turned down too, although SplitImportData could split it.
    for (const char* other :
         {"", "\xEF\xBB\xBF", "<!DOCTYPE html>\n<p class=\"x\">Sign in</p>", "{\"error\": 1}", "ID,Text\na,b"}) {
        EXPECT_FALSE(IsSheetExport(other)) << other;
    }
}

TEST_F(Sheets, ATableRefusesASheetWithoutItsColumnsOrRowsBeforeTakingAnything) {
    // No value means that the sheet would be accepted. Colour columns are optional, but every
    // language column is needed, and so is at least one row.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"ID,Japanese,English\n Yes,はい,Yes", std::nullopt},
        {"ID,Japanese,English,Color0\n Yes,はい,Yes,", std::nullopt},
        {"ID,Japanese\n Yes,はい", "no column English"},
        {"ID,Japanese,English", "no row under its header"},
        {"Japanese,English\n はい,Yes", "no column ID"}};
    for (const auto& [sheet, refusal] : cases) EXPECT_EQ(LocalizeData::Instance().Refusal(Sheet(sheet)), refusal);
    // ImportData itself takes an item sheet with few columns, as the item tests do; asking for the
    // full set is left to Refusal.
    EXPECT_EQ(ItemData::Instance().Refusal(Sheet("ID,Category,Stack\n Stone,0,5")), "no column Name0");

    // A column that a table needs and its own sheet lacks would have every sheet from a service refused.
    const std::pair<const SheetTable*, const char*> shipped[] = {
        {&ItemData::Instance(), "Item"},         {&GameData::Instance(), "Game"},
        {&LocalizeData::Instance(), "Localize"}, {&DungeonData::Instance(), "Dungeon"},
        {&RootData::Instance(), "Root"},         {&SkillData::Instance(), "Skill"},
        {&EnemyData::Instance(), "Enemy"},       {&ConditionData::Instance(), "Condition"}};
    for (const auto& [table, name] : shipped) {
        EXPECT_EQ(table->Refusal(SplitImportData(Content::Read(fmt::format("sheets/{}.csv", name)))), std::nullopt)
            << name;
    }
}

TEST_F(Sheets, CellsThatAreNoValueReadAsZeroOrFalse) {
    // Spaces around a value are ignored. A whole number has to be whole, so 1.5 reads as 0 and is
    // not cut to 1, and only the word true sets a flag: neither 1 nor yes does.
    const struct {
        const char* cell;
        int whole;
        float decimal;
        bool flag;
    } cases[] = {{" 7 ", 7, 7, false}, {"-3", -3, -3, false},  {"1.5", 0, 1.5f, false}, {"", 0, 0, false},
                 {"1", 1, 1, false},   {" TRUE ", 0, 0, true}, {"yes", 0, 0, false}};
    for (const auto& [cell, whole, decimal, flag] : cases) {
        const ImportData sheet({{"V"}, {cell}});
        EXPECT_EQ(sheet.GetFieldInt(1, "V"), whole) << cell;
        EXPECT_EQ(sheet.GetFieldFloat(1, "V"), decimal) << cell;
        EXPECT_EQ(sheet.GetFieldBool(1, "V"), flag) << cell;
    }
}

TEST_F(Sheets, ColumnsAreFoundByNameOrFamilyAndShortRowsReadAsEmpty) {
    const ImportData sheet = Sheet("ID,Drop0,Drop1,RareDrop\n rat,A,,B\n short");
    // A family is every column whose name contains the word, so RareDrop belongs to Drop. Empty
    // cells are left out.
    EXPECT_THAT(sheet.GetColumnAll(1, "Drop"), ElementsAre("A", "B"));
    EXPECT_THAT(sheet.GetColumnAll(2, "Drop"), IsEmpty());
    // A known column that the row is too short for gives an empty text, while an unknown column
    // gives no value. Names are matched with their case.
    EXPECT_EQ(sheet.GetField(2, "Drop1"), "");
    EXPECT_EQ(sheet.GetField(1, "drop0"), std::nullopt);
    // Finds the row whose ID is rat and takes its cell at index 3, counted from 0.
    EXPECT_EQ(sheet.GetField("ID", "rat", 3), "B");
    EXPECT_EQ(sheet.GetField("Missing", "", 0), std::nullopt);
    // The header row is searched as well, so the column name itself counts as an existing id.
    EXPECT_TRUE(sheet.IsExistID("ID"));
}

TEST_F(Sheets, AVersionMustBeAWholeNumber) {
    const VersionData versions{{{" 3", "Item", "ItemData", ""}, {"4", "Item", "Other", ""}}};
    // Two rows share a name and the first one wins. The space before its number is ignored.
    EXPECT_EQ(FromJson<VersionData>(ToJson(versions)).GetVersionParams("Item")->Version, 3);
    EXPECT_THROW(VersionParams("3.1", "Item", "ItemData", ""), DataError);
}

TEST_F(Sheets, OneWithoutAnIdColumnIsRefusedAndTheShippedRowsStay) {
    IDataManager* tables[] = {&ItemData::Instance(), &GameData::Instance(), &LocalizeData::Instance(),
                              &DungeonData::Instance(), &RootData::Instance()};
    // This is what arrives when a web page is sent in place of a sheet. Each table has to complain
    // once and keep all that it had.
    for (IDataManager* table : tables) EXPECT_FALSE(table->ImportData(Sheet("<html>\n Not found")));

    EXPECT_THAT(complaints, SizeIs(std::size(tables)));
    EXPECT_NE(ItemData::Instance().GetItemParams("NapaSolna"), nullptr);
    EXPECT_NE(GameData::Instance().GetGameParams("HerbNum"), nullptr);
    // GetLocalize answers with asterisks for an unknown key, so any other text shows that the row
    // is still there.
    EXPECT_NE(LocalizeData::GetLocalize("GameOver_LP"), "*****");
}

TEST_F(Sheets, TuningValuesBecomeExactlyTheSheetsRowsInSortOrder) {
    GameData& table = UseTable<GameData>("", "ID,Value\n Gone,1\n Kept,2");
    // The pointer is taken before the import and used after it, so a row that stays must be
    // updated in place and not replaced by a new object.
    const GameParams* kept = table.GetGameParams("Kept");
    ASSERT_TRUE(table.ImportData(Sheet(R"(ID,Sort,Key,Value
        BedItem1,9,Cloth,0
        Kept,1,,3
        MyBedItem,2,Branch,0
        Kept,1,,4)")));

    EXPECT_THAT(table.GameParams(), SizeIs(3));
    // Kept is listed twice, and the later row overwrites the 3 with 4 without adding an entry.
    EXPECT_EQ(kept->Value(), 4);
    EXPECT_EQ(table.GetGameParamsValue("Gone"), 0);
    EXPECT_EQ(table.GetGameParamsValue("kept"), 0);
    // Both ids contain BedItem. Sort 2 comes before 9, so Branch is first although its row stands
    // later in the sheet.
    EXPECT_THAT(table.GetGameParamsKeyAll("BedItem"), ElementsAre("Branch", "Cloth"));
}

TEST_F(Texts, AreColouredThenFilledThenGivenTheirCommas) {
    // In a text, <c> stands for a comma, which would otherwise end the cell. Color0 is empty and
    // Color1 is red, so {1} is coloured and {0} is not.
    UseTable<LocalizeData>("", R"(ID,Japanese,English,Color0,Color1
        Hit,{1}に{0},{0}<c> {1} and {1}<R>,,red
        Braces,,{{{0}}} {x}
        None,x,x
        12,x,x)");
    const struct {
        const char* key;
        std::vector<std::string> arguments;
        // The first case shows the order of the steps. The {1} inside the first argument is
        // neither coloured nor filled, because colouring is over and filling makes a single pass,
        // yet its <c> still becomes a comma. Doubled braces give one brace. None and plain numbers
        // give an empty text even where a row exists.
        const char* text;
    } cases[] = {{"Hit", {"a<c>{1}", "b"}, "a,{1}, <color=red>b</color> and <color=red>b</color><R>"},
                 {"Hit", {}, "{0}, <color=red>{1}</color> and <color=red>{1}</color><R>"},
                 {"Braces", {"a"}, "{a} {x}"},
                 {"hit", {}, "*****"},
                 {"None", {}, ""},
                 {"12", {}, ""},
                 {" -7 ", {}, ""}};
    for (const auto& [key, arguments, text] : cases) EXPECT_EQ(LocalizeData::GetLocalize(key, arguments), text);
    EXPECT_THAT(complaints, IsEmpty());

    Switches("localizeCode: Japanese");
    // With one argument for two placeholders, {1} stays visible and is reported. A call without
    // arguments, as in the cases above, is not.
    EXPECT_EQ(LocalizeData::GetLocalize("Hit", {"3"}), "<color=red>{1}</color>に3");
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("{1}")));
    // A language without a column of its own falls back to English.
    Switches("localizeCode: Other");
    EXPECT_EQ(LocalizeData::GetLocalize("Braces", {"a"}), "{a} {x}");
}

TEST_F(Texts, TheFirstSheetReplacesTheShippedOnesAndLaterSheetsMerge) {
    LocalizeData& table = UseTable<LocalizeData>("", "ID,English\n TipShipped,old");
    table.ImportData(Sheet("ID,English\n Tip1,a<c>\n ,heading\n MyTip,b"));
    // Only the first import clears the shipped rows. This one leaves Tip1 alone, changes MyTip
    // where it stands and adds Tip3. The row without an id was skipped, which leaves three.
    table.ImportData(Sheet("ID,English\n Tip3,c\n MyTip,B"));
    // The list returns the stored text, so <c> is not yet a comma here.
    EXPECT_THAT(LocalizeData::GetLocalizeList("Tip"), ElementsAre("a<c>", "B", "c"));
    EXPECT_THAT(table.DataList(), SizeIs(3));
}

TEST_F(Configuration, SwitchesActOnlyInADebugBuildWithDebuggingOn) {
    // The device speaks Japanese while the settings choose English, so the number returned by
    // GetLocalizeNo tells which of the two decided.
    const Driver device({.language = SystemLanguage::Japanese});
    const SystemData& system = SystemData::Instance();
    Switches("isPC: true, heroCritical: true, heroDealNum: 5, heroSkill: [Kick]");
    for (const auto& [isDebugBuild, isDebug] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Build::SetDebug(isDebugBuild);
        Switches(fmt::format("isDebug: {}", isDebug));
        // A debug build alone is not enough, nor is the setting alone. IsPC is an ordinary setting
        // and holds in all three cases.
        const bool isOn = isDebugBuild && isDebug;
        EXPECT_TRUE(system.IsPC());
        EXPECT_EQ(system.HeroCritical(), isOn);
        EXPECT_EQ(system.HeroDealNum(), isOn ? 5 : 0);
        EXPECT_EQ(system.HeroSkill() != nullptr, isOn);
        EXPECT_EQ(system.EnemyIDs() != nullptr, isOn);
        EXPECT_EQ(system.GiftItem(), nullptr);
        EXPECT_EQ(GetLocalizeNo(), isOn ? 1 : 0);
    }
}

TEST_F(Configuration, AFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    // The file is laid over the current settings: the version changes, while the product name and
    // the other system switches keep their values.
    Settings::Load(folder.Write("mine.yaml", "version: 2.0\nsystemData: {freePoint: true}"));
    EXPECT_EQ(Settings::Current().version, "2.0");
    EXPECT_EQ(Settings::Current().productName, "Cinderdeep");
    EXPECT_TRUE(SystemData::Instance().IsPC());
    EXPECT_THROW(Settings::Load(folder / "missing.yaml"), DataError);

    // An explicit null removes the whole section. Instance still answers, with plain defaults, so
    // the freePoint set above is gone as well.
    Settings::Apply("systemData: null");
    EXPECT_FALSE(SystemData::Exists());
    EXPECT_FALSE(SystemData::Instance().FreePoint());
}

TEST_F(Configuration, APasswordOfTheWrongShapeIsRefusedUnprinted) {
    const Settings before = Settings::Current();
    for (const char* password : {"secret", "secretAB123", "secretab12x", "secretab1234", "[secret]"}) {
        // The text also sets a version, which must not stick when the password is refused: a text
        // is applied as a whole or not at all. The message may not repeat the value, as it could
        // end up in a log.
        EXPECT_THAT([&] { Settings::Apply(fmt::format("version: 9\npassword: {}", password)); },
                    ThrowsMessage<DataError>(Not(HasSubstr("secret"))));
    }
    EXPECT_EQ(Settings::Current().version, before.version);
    EXPECT_EQ(Settings::Current().password, before.password);
}

TEST_F(Configuration, AProductNameThatIsNoFolderNameIsRefused) {
    const Settings before = Settings::Current();
    // Refused are an empty name, one dot or two, two dots inside a name, either kind of slash, and
    // a zero character. Spaces are allowed, as the last lines show.
    for (const char* name :
         {"\"\"", "", "\".\"", "\"..\"", "../Other", "My..Game", "Cinder/deep", "C:\\\\Games", "\"a\\0b\""}) {
        EXPECT_THAT([&] { Settings::Apply(fmt::format("version: 9\nproductName: {}", name)); },
                    ThrowsMessage<DataError>(HasSubstr("product name")))
            << name;
    }
    EXPECT_EQ(Settings::Current().version, before.version);
    EXPECT_EQ(Settings::Current().productName, "Cinderdeep");
    Settings::Apply("productName: Cinder deep 2");
    EXPECT_EQ(Settings::Current().productName, "Cinder deep 2");
}

TEST_F(Configuration, AFileThatCouldNeverEndOrIsTooLargeIsRefusedByName) {
    const TempFolder folder;
    // Two megabytes of nines in a single value.
    const std::string large = folder.Write("large.yaml", "version: \"" + std::string(2 << 20, '9') + "\"");
    const std::pair<std::string, const char*> files[] = {{"/dev/zero", "not a regular file"},
                                                         {folder.Path(), "not a regular file"},
                                                         {large, "larger than"},
                                                         {folder / "missing.yaml", "no such file"}};
    for (const auto& [file, reason] : files) {
        // The lambda uses a plain variable because structured bindings could not be captured
        // before C++20.
        const std::string path = file;
        EXPECT_THAT([&] { Settings::Load(path); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("settings file " + file), HasSubstr(reason))));
    }
    EXPECT_EQ(Settings::Current().version, "1.0.0");
}

TEST_F(Configuration, AliasesOfAliasesAndManyKeysAreReadInBoundedTime) {
    // Each line stands for ten of the one before: a billion values in a few hundred bytes.
    std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    // Line b holds ten aliases of a, line c ten of b, and so on up to j. The parser has to count
    // what the aliases stand for, since the text itself stays tiny.
    for (char name = 'b'; name <= 'j'; ++name) {
        bomb += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", name,
                            static_cast<char>(name - 1));
    }
    EXPECT_THAT([&] { ParseYaml(bomb, "bomb.yaml"); }, ThrowsMessage<DataError>(StartsWith("bomb.yaml:")));

    // Few values, each a long text: a hundred kilobytes that would stand for a gigabyte.
    std::string longBomb = "a: &a \"" + std::string(100'000, 'x') + "\"\nb: [";
    // With the last alias below, 10,001 uses of 100,000 bytes each make about a gigabyte. A limit
    // on the number of values would let this through, so the bytes are counted too.
    for (int i = 0; i < 10'000; ++i) longBomb += "*a, ";
    EXPECT_THAT([&] { ParseYaml(longBomb + "*a]\n", "long.yaml"); },
                ThrowsMessage<DataError>(HasSubstr("bytes of text, aliases counted")));

    std::string keys;
    for (int i = 0; i < 100'000; ++i) keys += fmt::format("k{}: {}\n", i, i);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { ParseYaml(keys + "k7: again\n", "keys.yaml"); },
                ThrowsMessage<DataError>(HasSubstr("keys.yaml:100001: 'k7' is given twice")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(Configuration, TheRegistryFallsBackForUnknownIds) {
    // UseEffect stands in two lists, and the effect list has to win over the mapping list. An
    // unknown sprite gives solidColor, an unknown colour the clear one, and an unknown prefab an
    // empty one.
    const PrefabData& registry = UseTable<PrefabData>(R"(
        solidColor: plain
        spriteParamsList: [{id: Moon, sprite: moon}]
        colorParamsList: [{id: Snow, color: white}]
        effectPrefabList: [{id: UseEffect, prefab: first}]
        mappingPrefabList: [{id: UseEffect, prefab: shadowed}, {id: Pin, prefab: pin}])");
    EXPECT_EQ(registry.GetSprite("Moon"), Sprite("moon"));
    EXPECT_EQ(registry.GetSprite("Sun"), Sprite("plain"));
    EXPECT_EQ(registry.GetColor("Snow"), Color::White());
    EXPECT_EQ(registry.GetColor("Soot"), Color::Clear());
    EXPECT_EQ(registry.GetPrefab(PrefabCode::UseEffect), Prefab("first"));
    EXPECT_EQ(registry.GetPrefab("Pin"), Prefab("pin"));
    EXPECT_FALSE(registry.GetPrefab("Nothing"));
}

}  // namespace
}  // namespace cinder
