/*
 * Runs single skill uses through a real SkillManager on a bare stage that holds only a list of
 * units. Begin writes the row of Try, starts the fight and puts a fresh stage and manager in
 * place, so it must come before a use is made. UseOf then builds the status of a use, and Resolve
 * hands it to the manager and steps the driver until the manager is idle.
 */
#pragma once

#include "battle/skills/skill_manager.h"
#include "support/engine/driver.h"
#include "support/rules/fight_test.h"

namespace cinder {

// The skill engine by itself, in a fight whose skill under test is "Try".
class SkillEngineTest : public FightTest {
protected:
    // `fields` are those of Try's row. Starts afresh, with a new engine.
    void Begin(std::string_view fields, Tables tables = {{}}, const Lines& monsters = {"Rat"}) {
        // The tables come by value, so the row goes into a copy and a caller can pass the same
        // tables again. With "boot: 4" the added row reads "- {id: Try, boot: 4}".
        tables.skills += fmt::format("\n- {{id: Try, {}}}", fields);
        StartFight(tables, monsters);
        // A test may call Begin in a loop; the stage of the round before has to go first. On the
        // first call the handle is still empty.
        if (_stage) _stage->GetObject().Destroy();
        Object& object = Object::Create("Stage");
        _stage = &object.AddComponent<Stage>();
        // The hero goes in first and the enemies follow in their order, which makes Units()[0] the
        // hero and Units()[1] the first monster.
        _stage->units = {Hero().shared_from_this()};
        for (const auto& monster : CurrentGame::Battle()->EnemyList()) _stage->units.push_back(monster);
        object.AddComponent<SkillManager>().SetStage(_stage);
    }
    void BeginWith(std::string_view elements, const Tables& tables = {{}}, const Lines& monsters = {"Rat"}) {
        Begin(fmt::format("useElement: [{}]", elements), tables, monsters);
    }

    static SkillStatus UseOf(UnitRecord& user, const std::string& id = "Try", BootCode bootCode = BootCode::Use) {
        return {InstantSkillCard(user.shared_from_this(), std::make_shared<SkillRecord>(id)), bootCode, nullptr, {}};
    }
    // Also whatever it sets off.
    void Resolve(SkillStatus use) {
        SkillManager::Instance().SetSkill(std::move(use));
        driver.WaitUntil([] { return !SkillManager::Instance().IsBooting(); });
    }
    void Use(UnitRecord& user, const std::string& id = "Try") { Resolve(UseOf(user, id)); }

    const UnitList& Units() const { return _stage->units; }

    Driver driver;

private:
    struct Stage final : Component, IBattleStage {
        const UnitList& UnitRecords() const override { return units; }
        void ShowDeckEffect(std::shared_ptr<SkillRecord>) override {}

        UnitList units;
    };

    Handle<Stage> _stage;
};

}  // namespace cinder
