#pragma once

#include "rules/sheets/import_data.h"

namespace cinder {

// Makes every table return to its shipped rows at its next use. Pointers to rows do not survive this, so it is for
// tests and for nothing that runs while a scene does.
void ResetContentTables();

class ContentTableBase {
protected:
    static int Generation();
    static Node LoadAsset(std::string_view contentPath);
    static cinder::ImportData LoadSheet(std::string_view sheetName);
};

// Gives a table its one instance, filled on first use from what the game ships. The table says what that is:
//
//     static constexpr std::string_view ASSET = "tables/items.yaml";  // goes to its ReadAsset(const Node&)
//     static constexpr std::string_view SHEET = "Item";               // then to ImportShipped, as a SheetTable
//
// It may have either or both.
template <class Table>
class ContentTable : ContentTableBase {
public:
    static Table& Instance() {
        if (_loadedIn == Generation()) return *Storage();
        Node asset;
        cinder::ImportData sheet;
        if constexpr (requires { Table::ASSET; }) asset = LoadAsset(Table::ASSET);
        if constexpr (requires { Table::SHEET; }) sheet = LoadSheet(Table::SHEET);
        return Replace(asset, sheet);
    }

    // Fills the table from these in place of the shipped files. Either may be empty.
    static Table& Replace(const Node& asset, const cinder::ImportData& sheet) {
        _loadedIn = NEVER;
        Table& table = Storage().emplace();
        if constexpr (requires { Table::ASSET; }) table.ReadAsset(asset);
        if constexpr (requires { Table::SHEET; }) {
            if (sheet.GetRowCount() > 0) table.ImportShipped(sheet);
        }
        _loadedIn = Generation();
        return table;
    }

private:
    static constexpr int NEVER = -1;

    static std::optional<Table>& Storage() {
        static std::optional<Table> instance;
        return instance;
    }

    static inline int _loadedIn = NEVER;
};

}  // namespace cinder
