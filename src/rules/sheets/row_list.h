#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "engine/base/string_map.h"
#include "engine/base/yaml.h"

namespace cinder {

// A table's rows in order, indexed by the member that `Key` points at. Of rows that share a key, a look-up finds the
// first. A row keeps its address for as long as the list lives, even once it has been removed.
template <class Row, auto Key>
class RowList {
public:
    RowList() = default;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    const std::vector<const Row*>& All() const { return _order; }
    const Row* Find(std::string_view key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : found->second;
    }
    Row* Find(std::string_view key) { return const_cast<Row*>(std::as_const(*this).Find(key)); }

    template <class Test>
    std::vector<const Row*> Where(Test test) const {
        std::vector<const Row*> rows;
        for (const Row* row : _order) {
            if (test(*row)) rows.push_back(row);
        }
        return rows;
    }

    Row& Add(Row row) {
        Row& added = _storage.emplace_back(std::move(row));
        _order.push_back(&added);
        _index.emplace(std::invoke(Key, added), &added);
        return added;
    }
    // A new row is made by its constructor from the key.
    Row& FindOrAdd(const std::string& key) {
        Row* found = Find(key);
        return found ? *found : Add(Row(key));
    }
    // Appends the rows of an authored list.
    void Read(const Node& list) {
        for (Row& row : ReadAuthored<std::vector<Row>>(list)) Add(std::move(row));
    }

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_order, [&](const Row* row) { return test(*row); });
        Reindex();
    }
    // Rows that compare equal keep their order.
    template <class Projection>
    void SortBy(Projection projection) {
        std::stable_sort(_order.begin(), _order.end(), [&](const Row* a, const Row* b) {
            return std::invoke(projection, *a) < std::invoke(projection, *b);
        });
        Reindex();
    }

private:
    void Reindex() {
        _index.clear();
        for (const Row* row : _order) _index.emplace(std::invoke(Key, *row), row);
    }

    std::deque<Row> _storage;
    std::vector<const Row*> _order;
    StringMap<const Row*> _index;
};

}  // namespace cinder
