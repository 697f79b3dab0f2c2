/*
 * Sets the scene for a battle and keeps the status panels over the monsters while it runs.
 * ShowBackdrop picks the field or the dungeon and builds the dungeon's walls. ShowEnemy ties each
 * record to a panel and a model by its position number, then hands groups without a boss to
 * FitRow, which shrinks models that crowd each other on the screen. ShowEnemy also fills the list
 * that LateUpdate goes through to place the panels.
 */
#include "battle/stage/battle_arena.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/geometry.h"
#include "rules/floors/dungeon_data.h"
#include "rules/run/team_record.h"

namespace cinder {

void BattleArena::ShowBackdrop(const BattleRecord& battle) {
    const bool isLastBattle = battle.IsLastBattle();
    _background_Field->SetActive(isLastBattle);
    _background_Dungeon->SetActive(!isLastBattle);
    // The last battle leaves here, so it gets neither walls nor surroundings.
    if (isLastBattle) return GetComponent<Animator>()->Play("Field");
    if (std::ranges::any_of(battle.EnemyList(), [](const auto& monster) { return monster->EnemyParams().IsBoss(); })) {
        GetComponent<Animator>()->Play("Lair");
    }

    const TeamRecord& team = GameManager::TeamRecord();
    const DungeonParams* floor = DungeonData::Instance().GetDungeonParams(team.Floor(), team.RootEventCode());
    // The floor may be unknown or have no wall of its own; _wallPrefab serves for both.
    const Prefab wall = floor && floor->GetWallPrefab() ? floor->GetWallPrefab() : _wallPrefab;
    for (Object* anchor : _wallObjects->Children()) Instantiate(wall, anchor);
    // Found by name: each wall prefab needs a partner with the same name and this suffix.
    Instantiate(Prefab(wall.Name() + "_surroundings"), _surroundings.Get());
}

void BattleArena::ShowEnemy(const BattleRecord::Enemies& enemyRecords) {
    // A saved game may also put a smaller group's monster in the fourth place.
    const bool needsFour =
        std::ranges::any_of(enemyRecords, [](const auto& monster) { return monster->PositionNo > 2; });
    // Places and panels are chosen for the whole group, because a position number means something
    // only within one layout.
    const auto& places = needsFour ? EnemyObjectForFour : EnemyObjectForThree;
    const auto& panels = needsFour ? EnemyStatuses1 : EnemyStatuses0;
    std::vector<EnemyController*> row;

    for (const std::shared_ptr<EnemyRecord>& monster : enemyRecords) {
        UnitStatusController& panel = *panels.at(monster->PositionNo);
        panel.InitStatus(monster);
        panel.ShowStatus();
        monster->UnitStatusController = &panel;
        monster->SetSkillCardTransform(panel.ActionLayout());

        const EnemyParams& kind = monster->EnemyParams();
        // A monster without a prefab keeps its panel but gets no model, and so has no part in the
        // row.
        if (!kind.EnemyPrefab()) continue;
        auto& model = Instantiate<EnemyController>(kind.EnemyPrefab(), places.at(monster->PositionNo).Get());
        model.GetObject().position = {0, model.BattlePositionY(), 0};
        model.SetEnemyRecord(monster);
        monster->SetEnemyController(&model);
        // A monster may already be down when the scene is built.
        if (!monster->IsStanding()) model.Dead();
        if (!kind.IsBoss()) _overheadPanels.push_back({&model, &panel.GetObject()});
        row.push_back(&model);
    }
    // A boss and its retinue have places of their own.
    const bool hasBoss =
        std::ranges::any_of(enemyRecords, [](const auto& monster) { return monster->EnemyParams().IsBoss(); });
    if (!hasBoss) FitRow(std::move(row));
}

void BattleArena::FitRow(std::vector<EnemyController*> row) const {
    const cinder::Camera& camera = *_camera->GetComponent<cinder::Camera>();
    struct Reach {
        float origin, left, right;
    };
    // Across the screen, in the pose that the model was made in: its wings spread and its legs apart.
    const glm::mat4 toView = camera.WorldToView();
    const auto reachOf = [&](const EnemyController* model) {
        const float origin = camera.WorldToScreen(model->GetObject().WorldPosition()).x;
        // Both ends start at the origin, so a model without geometry counts as having no width.
        Reach reach{origin, origin, origin};
        for (const Mesh* mesh : model->GetObject().GetComponentsInChildren<Mesh>()) {
            if (!mesh->Shapes.geometry) continue;
            const glm::mat4 meshToView = toView * mesh->GetObject().WorldMatrix();
            for (const Geometry::Part& part : mesh->Shapes.geometry->parts) {
                for (const Facet& facet : part.facets) {
                    for (const Facet::Corner& corner : facet.corners) {
                        // Each corner is projected by itself, so the model's turn and its distance
                        // from the camera count in the width.
                        const float x = camera.ViewToScreen(Vec3(meshToView * glm::vec4(corner.position, 1))).x;
                        reach.left = std::min(reach.left, x);
                        reach.right = std::max(reach.right, x);
                    }
                }
            }
        }
        return reach;
    };
    std::vector<Reach> reaches;
    std::ranges::transform(row, std::back_inserter(reaches), reachOf);
    // Only neighbours on the screen are compared, and the records need not come in that order.
    std::ranges::sort(reaches, {}, &Reach::origin);

    float scale = 1;
    for (size_t at = 1; at < reaches.size(); ++at) {
        const Reach& left = reaches[at - 1];
        const Reach& right = reaches[at];
        // The two halves that face each other. With origins at 100 and 200, a gap of 10 and halves
        // of 60 each, the scale is (100 - 10) / 120 = 0.75; the halves shrink to 45 and leave the
        // gap of 10.
        const float reach = (left.right - left.origin) + (right.origin - right.left);
        if (reach > 0) scale = std::min(scale, (right.origin - left.origin - _rowGap) / reach);
    }
    // The tightest pair decides for all, so the monsters keep their sizes relative to each other.
    for (EnemyController* model : row) model->GetObject().scale *= scale;
}

// A panel sinks from its place at the top until it stands just over its monster. A boss's stays up there.
void BattleArena::LateUpdate() {
    for (const auto& [model, panel] : _overheadPanels) {
        Vec3 head = model->GetCenterPoint();
        // Going up from the centre by its own height above the origin, plus a little, ends just
        // over the head: a centre at 0.8 rises by 0.85. _headroom caps this for tall models.
        head.y += std::min(head.y - model->GetObject().WorldPosition().y + 0.05f, _headroom);
        // The panel's height is added so that its lower edge, not its upper one, meets that point.
        const float top = cinder::Camera::Main()->WorldToScreen(head).y + panel->size.y;
        // 0 is the place at the top, so the panel of a very tall monster stops there.
        panel->position.y = std::min(ScreenToLocal(*panel->Parent(), {0, top}).y, 0.0f);
    }
}

}  // namespace cinder
