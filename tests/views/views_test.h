/*
 * Gives each view test a game with an open stage, the hero's record and an empty canvas, and fails
 * the test if the game holds errors when the fixture is destroyed. Make writes the given YAML as a
 * template into temporary content and instantiates it on the canvas.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/yaml.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/hero_record.h"
#include "support/game/game.h"

namespace cinder {

// A new run, and an empty canvas for the shipped templates to be tried on.
class ViewsTest : public testing::Test {
protected:
    explicit ViewsTest(GameOptions options = {}) : game(std::move(options)) {
        game.OpenStage();
        hero = CurrentGame::Hero().shared_from_this();
        // The canvas pointer is still null during this call, so the canvas itself is made with a
        // null parent.
        canvas = &Make("Canvas: {}");
    }
    ~ViewsTest() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    Prefab Template(std::string_view yaml) {
        // A new name for each template; the canvas takes test0, so a test's own begin at test1.
        const Prefab prefab(fmt::format("test{}", _count++));
        content.Write("templates/" + prefab.Name() + ".yaml", yaml);
        return prefab;
    }
    Object& Make(std::string_view yaml) { return Instantiate(Template(yaml), canvas); }

    template <class T>
    T& Make(std::string_view yaml) {
        return *Make(yaml).GetComponent<T>();
    }

    // Replaces a shipped table, so that rebalancing the game breaks no test.
    template <class Table>
    static void UseTable(const std::string& yaml) {
        Table::Replace(ParseYaml(yaml, "test table"), {});
    }

    std::vector<std::string> TextsOf(std::string_view path) const {
        std::vector<std::string> texts;
        for (const Object* object : game.FindAll(path)) texts.push_back(object->GetComponent<Text>()->ShownText());
        return texts;
    }

    // Declared before the game, so it is created first and destroyed last.
    TempContent content;
    Game game;
    std::shared_ptr<UnitRecord> hero;
    Object* canvas = nullptr;

private:
    int _count = 0;
};

}  // namespace cinder
