#include "battle/stage/battle_arena.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/geometry.h"
#include "rules/floors/dungeon_data.h"
#include "rules/run/team_record.h"

namespace cinder {

void BattleArena::ShowBackdrop(const BattleRecord& battle) {
    const bool isLastBattle = battle.IsLastBattle();
    _background_Field->SetActive(isLastBattle);
    _background_Dungeon->SetActive(!isLastBattle);
    if (isLastBattle) return GetComponent<Animator>()->Play("Field");
    if (std::ranges::any_of(battle.EnemyList(), [](const auto& monster) { return monster->EnemyParams().IsBoss(); })) {
        GetComponent<Animator>()->Play("Lair");
    }

    const TeamRecord& team = GameManager::TeamRecord();
    const DungeonParams* floor = DungeonData::Instance().GetDungeonParams(team.Floor(), team.RootEventCode());
    const Prefab wall = floor && floor->GetWallPrefab() ? floor->GetWallPrefab() : _wallPrefab;
    for (Object* anchor : _wallObjects->Children()) Instantiate(wall, anchor);
    Instantiate(Prefab(wall.Name() + "_surroundings"), _surroundings.Get());
}

void BattleArena::ShowEnemy(const BattleRecord::Enemies& enemyRecords) {
    // A saved game may also put a smaller group's monster in the fourth place.
    const bool needsFour =
        std::ranges::any_of(enemyRecords, [](const auto& monster) { return monster->PositionNo > 2; });
    const auto& places = needsFour ? EnemyObjectForFour : EnemyObjectForThree;
    const auto& panels = needsFour ? EnemyStatuses1 : EnemyStatuses0;
    // A boss's retinue has places of its own.
    const bool isCrowded = enemyRecords.size() >= 3 && std::ranges::none_of(enemyRecords, [](const auto& monster) {
                               return monster->EnemyParams().IsBoss();
                           });

    for (const std::shared_ptr<EnemyRecord>& monster : enemyRecords) {
        UnitStatusController& panel = *panels.at(monster->PositionNo);
        panel.InitStatus(monster);
        panel.ShowStatus();
        monster->UnitStatusController = &panel;
        monster->SetSkillCardTransform(panel.ActionLayout());

        const EnemyParams& kind = monster->EnemyParams();
        if (!kind.EnemyPrefab()) continue;
        auto& model = Instantiate<EnemyController>(kind.EnemyPrefab(), places.at(monster->PositionNo).Get());
        model.GetObject().position = {0, model.BattlePositionY(), 0};
        if (isCrowded) model.GetObject().scale *= _crowdScale;
        model.SetEnemyRecord(monster);
        monster->SetEnemyController(&model);
        if (!monster->IsStanding()) model.Dead();
        if (!kind.IsBoss()) _overheadPanels.push_back({&model, &panel.GetObject()});
    }
}

// A panel sinks from its place at the top until it stands just over its monster. A boss's stays up there.
void BattleArena::LateUpdate() {
    for (const auto& [model, panel] : _overheadPanels) {
        Vec3 head = model->GetCenterPoint();
        head.y += std::min(head.y - model->GetObject().WorldPosition().y + 0.05f, _headroom);
        const float top = cinder::Camera::Main()->WorldToScreen(head).y + panel->size.y;
        panel->position.y = std::min(ScreenToLocal(*panel->Parent(), {0, top}).y, 0.0f);
    }
}

}  // namespace cinder
