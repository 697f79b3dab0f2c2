#pragma once

#include "engine/scene/animator.h"
#include "rules/run/battle_record.h"
#include "rules/units/enemy_record.h"
#include "views/enemy/enemy_controller.h"
#include "views/status/unit_status_controller.h"

namespace cinder {

// Null for a monster without a model.
inline EnemyController* ModelOf(const EnemyRecord& monster) {
    return dynamic_cast<EnemyController*>(monster.EnemyController().Get());
}

// Where a battle is fought: the backdrop, and the monsters in their places, each with its panel over its head.
class BattleArena final : public Component {
public:
    // A hall of the floor's own walls, or the open field. Its Animator frames the picture: the state "Field" for the
    // last battle, "Lair" for any other with a boss.
    void ShowBackdrop(const BattleRecord& battle);
    // Binds each monster to its model and its panel.
    void ShowEnemy(const BattleRecord::Enemies& enemyRecords);
    Object& Camera() const { return *_camera; }

    CINDER_FIELDS(_camera, _background_Dungeon, _background_Field, _wallObjects, _surroundings, _wallPrefab,
                  EnemyObjectForThree, EnemyObjectForFour, EnemyStatuses0, EnemyStatuses1, _headroom, _rowGap);

private:
    struct OverheadPanel {
        Handle<EnemyController> model;
        Handle<Object> panel;
    };

    void LateUpdate() override;
    // Wings and legs may reach into the next place: such a row stands smaller, just enough to leave the gap.
    void FitRow(std::vector<EnemyController*> row) const;

    Handle<Object> _camera;
    Handle<Object> _background_Dungeon;
    Handle<Object> _background_Field;
    // A wall block goes under each of its children.
    Handle<Object> _wallObjects;
    Handle<Object> _surroundings;
    // For a floor that names no wall.
    Prefab _wallPrefab;
    // Places and panels, by PositionNo.
    std::vector<Handle<Object>> EnemyObjectForThree;
    std::vector<Handle<Object>> EnemyObjectForFour;
    std::vector<Handle<UnitStatusController>> EnemyStatuses0;
    std::vector<Handle<UnitStatusController>> EnemyStatuses1;
    // The most by which a monster is taken to rise above its centre.
    float _headroom = 0;
    // Canvas units left clear between the reaches of two neighbours.
    float _rowGap = 0;

    std::vector<OverheadPanel> _overheadPanels;
};

}  // namespace cinder
