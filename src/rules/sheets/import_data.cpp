#include "rules/sheets/import_data.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"

namespace cinder {

ImportData::ImportData(std::vector<Row> rows) : _importData(std::move(rows)) {
    if (!_importData.empty()) _headerRow = _importData.front();
}

int ImportData::GetColumn(std::string_view field) const {
    const auto found = std::ranges::find(_headerRow, field);
    return found == _headerRow.end() ? -1 : static_cast<int>(found - _headerRow.begin());
}

const std::string& ImportData::GetField(int row, int column) const {
    static const std::string absent;
    if (row < 0 || row >= GetRowCount()) return absent;
    const Row& cells = _importData[row];
    return column >= 0 && column < std::ssize(cells) ? cells[column] : absent;
}

std::optional<std::string> ImportData::GetField(int row, std::string_view header) const {
    const int column = GetColumn(header);
    if (column < 0) return std::nullopt;
    return GetField(row, column);
}

std::optional<std::string> ImportData::GetField(std::string_view header, std::string_view key, int column) const {
    const int keyColumn = GetColumn(header);
    if (keyColumn < 0) return std::nullopt;
    for (int row = 0; row < GetRowCount(); ++row) {
        if (GetField(row, keyColumn) == key) return GetField(row, column);
    }
    return std::nullopt;
}

const std::string& ImportData::GetID(int row) const {
    return GetField(row, GetColumn("ID"));
}

bool ImportData::IsExistID(std::string_view id) const {
    return GetField("ID", id, 0).has_value();
}

int ImportData::GetFieldInt(int row, std::string_view header) const {
    return ParseInt(GetField(row, GetColumn(header))).value_or(0);
}

float ImportData::GetFieldFloat(int row, std::string_view header) const {
    return ParseFloat(GetField(row, GetColumn(header))).value_or(0);
}

bool ImportData::GetFieldBool(int row, std::string_view header) const {
    return EqualsIgnoringCase(Trim(GetField(row, GetColumn(header))), "true");
}

std::vector<int> ImportData::GetColumnAll(std::string_view field) const {
    std::vector<int> columns;
    for (int column = 0; column < std::ssize(_headerRow); ++column) {
        if (Contains(_headerRow[column], field)) columns.push_back(column);
    }
    return columns;
}

std::vector<std::string> ImportData::GetColumnAll(int row, std::string_view field) const {
    std::vector<std::string> cells;
    for (int column : GetColumnAll(field)) {
        if (const std::string& cell = GetField(row, column); !cell.empty()) cells.push_back(cell);
    }
    return cells;
}

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A service may write its line ends as CR LF, and an editor that saved the sheet may have put a byte-order mark
// before it. Neither belongs to a cell.
std::string Normalised(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    return ReplaceAll(text, "\r\n", "\n");
}

// A line left empty, or a row of empty cells, says nothing; as a row it would be read as one with an empty ID.
bool IsBlank(const ImportData::Row& row) {
    return std::ranges::all_of(row, [](const std::string& cell) { return Trim(cell).empty(); });
}

// Reads cells as spreadsheets export them. A cell that begins with a double quote runs to the closing one: a comma or
// a line break inside belongs to the cell, and "" stands for one double quote. Elsewhere a comma ends the cell, a line
// break the row, and a double quote is only itself. A quote that never closes runs to the end, so no byte is lost.
std::vector<ImportData::Row> SplitCells(std::string_view text) {
    std::vector<ImportData::Row> rows;
    ImportData::Row row;
    std::string cell;
    bool isQuoted = false;
    bool isCellStart = true;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool wasCellStart = std::exchange(isCellStart, false);
        if (isQuoted) {
            if (c != '"') {
                cell += c;
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                ++at;
            } else {
                isQuoted = false;
            }
        } else if (c == '"' && wasCellStart) {
            isQuoted = true;
        } else if (c == ',' || c == '\n') {
            row.push_back(std::exchange(cell, {}));
            if (c == '\n') rows.push_back(std::exchange(row, {}));
            isCellStart = true;
        } else {
            cell += c;
        }
    }
    // The last row needs no line break after it.
    if (!isCellStart || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

ImportData SplitImportData(std::string_view text) {
    std::vector<ImportData::Row> rows;
    for (ImportData::Row& row : SplitCells(Normalised(text))) {
        if (IsBlank(row)) continue;
        // The mark of a line break swallows a real one typed after it.
        for (std::string& cell : row) cell = ReplaceAll(cell, "<R>\n", "<R>");
        rows.push_back(std::move(row));
    }
    return ImportData(std::move(rows));
}

bool IsSheetExport(std::string_view text) {
    const std::string normalised = Normalised(text);
    const std::string_view body = Trim(normalised);
    return body.size() >= 2 && body.front() == '"' && body.back() == '"';
}

}  // namespace cinder
