/*
 * Holds a two-dimensional table as a vector of columns, so an index picks the column by x first
 * and then the row by y.
 */
#pragma once

#include "engine/base/fields.h"

namespace cinder {

// Cells by column and row. It checks no bounds: callers stay inside it.
template <class T>
class Grid {
public:
    struct Column {
        std::vector<T> values;

        Column() = default;
        explicit Column(int rowCount) : values(rowCount) {}

        CINDER_FIELDS(values);
    };

    std::vector<Column> columns;

    Grid() = default;
    Grid(int columnCount, int rowCount) : columns(columnCount, Column(rowCount)) {}

    T& operator()(int x, int y) { return columns[x].values[y]; }
    const T& operator()(int x, int y) const { return columns[x].values[y]; }

    int ColumnCount() const { return static_cast<int>(columns.size()); }
    // Reads the first column only, so all columns must keep the same length. A grid without
    // columns has no rows.
    int RowCount() const { return columns.empty() ? 0 : static_cast<int>(columns.front().values.size()); }

    CINDER_FIELDS(columns);
};

}  // namespace cinder
