#pragma once

#include <span>

#include "rules/sheets/data_manager.h"

namespace cinder {

// One row of a sheet, as a table reads it.
class SheetRow {
public:
    SheetRow(const ImportData& sheet, int index) : _sheet(sheet), _index(index) {}

    const ImportData& Sheet() const { return _sheet; }
    // The first row after the header is 1.
    int Index() const { return _index; }
    const std::string& ID() const { return _sheet.GetID(_index); }

    const std::string& Text(std::string_view header) const;
    int Int(std::string_view header) const { return _sheet.GetFieldInt(_index, header); }
    float Float(std::string_view header) const { return _sheet.GetFieldFloat(_index, header); }
    bool Bool(std::string_view header) const { return _sheet.GetFieldBool(_index, header); }
    // The non-empty cells under every header that contains `part`.
    std::vector<std::string> All(std::string_view part) const { return _sheet.GetColumnAll(_index, part); }
    // The Japanese and the English cell: those under `stem` followed by 0 and by 1.
    std::array<std::string, 2> Translations(std::string_view stem) const;

    // A member's name or a number; anything else makes the row malformed.
    template <NamedEnum E>
    E Enum(std::string_view header) const {
        return static_cast<E>(EnumValue(header, TableOf(E{})));
    }

    // Ends the import, reporting this row as malformed.
    [[noreturn]] void Fail(std::string_view header, std::string_view problem) const;

private:
    int EnumValue(std::string_view header, const EnumTable& table) const;

    const ImportData& _sheet;
    int _index;
};

// The import that all tables share. A sheet without an "ID" column (an error page, a renamed header) is refused
// whole. A malformed row ends the import: the rows before it stay applied and nothing is removed.
class SheetTable : public IDataManager {
public:
    bool ImportData(const cinder::ImportData& importData) final;
    // Why a sheet from outside cannot be this table's, before anything of it is applied: it has no row under its
    // header, or lacks a column that the table reads. Nothing when it may be imported.
    std::optional<std::string> Refusal(const cinder::ImportData& sheet) const;
    // Applies the sheet that the game ships with. Throws a DataError where ImportData would report failure.
    void ImportShipped(const cinder::ImportData& sheet);

protected:
    // `columns` are those the table reads by name, apart from "ID"; families of numbered columns are not among them.
    explicit SheetTable(std::string_view sheetName, std::span<const std::string_view> columns = {})
        : _sheetName(sheetName), _columns(columns) {}

    // Before the first row of a sheet that the loader brings.
    virtual void BeginRefresh() {}
    // Reads whatever can fail before it changes anything, so that no row is left half written.
    virtual void ImportRow(const SheetRow& row) = 0;
    // After the last row, when all were sound.
    virtual void FinishImport(const cinder::ImportData&) {}

private:
    void RequireIdColumn(const cinder::ImportData& sheet) const;
    void ImportRows(const cinder::ImportData& sheet);

    std::string_view _sheetName;
    std::span<const std::string_view> _columns;
};

}  // namespace cinder
