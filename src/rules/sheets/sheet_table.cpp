/*
 * Carries a sheet into a table, whose derived class supplies ImportRow. Both import paths check
 * for the ID column, hand over the rows in sheet order and reach FinishImport only when no row has
 * thrown. ImportData calls BeginRefresh first and turns a DataError into a log line and false;
 * ImportShipped skips that hook and lets the error out. An error names its row and column where it
 * is thrown and gains the sheet's name in ImportRows.
 */
#include "rules/sheets/sheet_table.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace cinder {

const std::string& SheetRow::Text(std::string_view header) const {
    return _sheet.GetField(_index, _sheet.GetColumn(header));
}

std::array<std::string, 2> SheetRow::Translations(std::string_view stem) const {
    return {Text(fmt::format("{}0", stem)), Text(fmt::format("{}1", stem))};
}

void SheetRow::Fail(std::string_view header, std::string_view problem) const {
    throw DataError(fmt::format("row {} ({}), column {}: {}", _index, ID(), header, problem));
}

int SheetRow::EnumValue(std::string_view header, const EnumTable& table) const {
    const std::optional<int> value = table.Parse(Trim(Text(header)));
    if (!value) Fail(header, fmt::format("'{}' is no {}", Text(header), table.TypeName()));
    return *value;
}

bool SheetTable::ImportData(const cinder::ImportData& importData) {
    try {
        // Checked before BeginRefresh, so that a sheet without the column is turned away before
        // the table prepares for new rows.
        RequireIdColumn(importData);
        BeginRefresh();
        ImportRows(importData);
        return true;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

std::optional<std::string> SheetTable::Refusal(const cinder::ImportData& sheet) const {
    if (sheet.GetColumn("ID") < 0) return "no column ID";
    for (std::string_view column : _columns) {
        if (sheet.GetColumn(column) < 0) return fmt::format("no column {}", column);
    }
    // It would empty the table.
    if (sheet.GetRowCount() < 2) return "no row under its header";
    return std::nullopt;
}

void SheetTable::ImportShipped(const cinder::ImportData& sheet) {
    RequireIdColumn(sheet);
    ImportRows(sheet);
}

void SheetTable::RequireIdColumn(const cinder::ImportData& sheet) const {
    if (sheet.GetColumn("ID") < 0) throw DataError(fmt::format("Sheet {} has no column ID", _sheetName));
}

void SheetTable::ImportRows(const cinder::ImportData& sheet) {
    try {
        // Row 0 is the header. A sheet with nothing under it runs no ImportRow but still reaches
        // FinishImport.
        for (int index = 1; index < sheet.GetRowCount(); ++index) ImportRow({sheet, index});
    } catch (const DataError& error) {
        throw DataError(fmt::format("Sheet {}, {}", _sheetName, error.what()));
    }
    FinishImport(sheet);
}

}  // namespace cinder
