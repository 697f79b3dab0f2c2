#pragma once

#include "engine/base/language.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {

class LocalizeParams {
public:
    explicit LocalizeParams(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    // Entry i colours placeholder i, unless it is empty.
    const std::vector<std::string>& Colors() const { return _colors; }
    // A language that the text lacks gets the English one.
    std::string GetTranslation(SystemLanguage language) const;

    void SetParams(std::string id, std::vector<SystemLanguage> languages, std::vector<std::string> translations,
                   std::vector<std::string> colors);

private:
    std::string _id;
    std::vector<SystemLanguage> _languages;
    std::vector<std::string> _translations;
    std::vector<std::string> _colors;
};

// Every text that is not part of another table's row. The first sheet that the loader brings replaces the shipped
// texts; a later one is merged in.
class LocalizeData : public SheetTable, public ContentTable<LocalizeData> {
public:
    static constexpr std::string_view SHEET = "Localize";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {"Japanese", "English"};

    LocalizeData() : SheetTable(SHEET, COLUMNS) {}

    // The text in the game's language, its placeholders ({0}, {1} ...) coloured and filled from `replace`, and "<c>"
    // turned into a comma. "None" and numbers give the empty text, and an unknown key gives "*****".
    static std::string GetLocalize(std::string_view id, const std::vector<std::string>& replace = {});
    // The texts, exactly as written, of every key that contains `id`.
    static std::vector<std::string> GetLocalizeList(std::string_view id);
    static std::vector<std::string> GetLocalizeListContains(std::string_view id) { return GetLocalizeList(id); }
    // What follows each entry of a list that is run into a sentence: Japanese marks it with its own comma.
    static std::string_view ListSeparator();

    const std::vector<const LocalizeParams*>& DataList() const { return _dataList.All(); }

private:
    void BeginRefresh() override;
    void ImportRow(const SheetRow& row) override;

    RowList<LocalizeParams, &LocalizeParams::ID> _dataList;
    bool _isFirstOnlineLoad = false;
};

// Fills the placeholders of a text, and reads "{{" and "}}" as single braces. A placeholder without an argument
// stays as written, with a warning.
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace cinder
