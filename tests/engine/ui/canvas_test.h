#pragma once

#include <gmock/gmock.h>

#include "support/engine/driver.h"

namespace cinder {

// A screen of 1080 x 1920 units, on which a test builds what it needs.
class CanvasTest : public testing::Test {
protected:
    // `children` is a YAML list.
    Object& Show(std::string_view children, int order = 0) {
        const std::string name = fmt::format("canvas{}", _count++);
        content.Write("templates/" + name + ".yaml",
                      fmt::format("Canvas: {{order: {}}}\nchildren:\n{}", order, children));
        return Instantiate(Prefab(name));
    }

    template <class T>
    T& Get(std::string_view path) {
        return *game.Find(path).GetComponent<T>();
    }

    TempContent content;
    Driver game;

private:
    int _count = 0;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace cinder
