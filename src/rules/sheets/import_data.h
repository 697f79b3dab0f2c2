#pragma once

#include "engine/base/fields.h"

namespace cinder {

// One sheet as text cells; row 0 names the columns. Headers match exactly and the first of a name wins. A cell that
// is not there, beyond a short row or in a missing column, reads as empty.
class ImportData {
public:
    using Row = std::vector<std::string>;

    ImportData() = default;
    explicit ImportData(std::vector<Row> rows);

    const Row& Header() const { return _headerRow; }
    // The header row counts.
    int GetRowCount() const { return static_cast<int>(_importData.size()); }
    // -1 when no column has that header.
    int GetColumn(std::string_view field) const;

    const std::string& GetField(int row, int column) const;
    // Nothing when no column has that header.
    std::optional<std::string> GetField(int row, std::string_view header) const;
    // The cell in `column` of the first row, the header row included, that has `key` under `header`.
    std::optional<std::string> GetField(std::string_view header, std::string_view key, int column) const;
    const std::string& GetID(int row) const;
    bool IsExistID(std::string_view id) const;

    // Whatever is not a value of the type reads as 0 or false. Only the word "true", in any case, is true.
    int GetFieldInt(int row, std::string_view header) const;
    float GetFieldFloat(int row, std::string_view header) const;
    bool GetFieldBool(int row, std::string_view header) const;

    // The columns whose header contains `field`, and a row's non-empty cells in them.
    std::vector<int> GetColumnAll(std::string_view field) const;
    std::vector<std::string> GetColumnAll(int row, std::string_view field) const;

    CINDER_FIELDS(_importData, _headerRow);

private:
    std::vector<Row> _importData;
    Row _headerRow;
};

// Splits a sheet's export as spreadsheets write it: a cell in double quotes may hold commas, line breaks and "" for a
// double quote. A line break in a cell stays, unless it follows the mark "<R>". CR LF reads as LF, a leading
// byte-order mark is dropped, and rows with nothing in them are left out.
ImportData SplitImportData(std::string_view text);
// Whether the text has the export's form at all, its first and last cell in double quotes. A sign-in or error page
// that a service answers with instead does not.
bool IsSheetExport(std::string_view text);

}  // namespace cinder
