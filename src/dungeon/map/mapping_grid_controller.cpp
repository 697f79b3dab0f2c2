/*
 * Draws one map cell from the map record and turns a touch on it into the goal of the automatic
 * walk. ShowGrid keeps the position, code and wall flag it drew, and ShowIcon and TouchGrid work
 * from these, so it has to run before either.
 */
#include "dungeon/map/mapping_grid_controller.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "dungeon/dungeon_director.h"
#include "dungeon/map/canvas_mapping_controller.h"
#include "dungeon/party/encounter.h"
#include "rules/sheets/system_data.h"

namespace cinder {

void MappingGridController::ShowGrid(const MapRecord& map, Cell pos) {
    _pos = pos;
    _gridCode = map.GetGridCode(pos);
    _isWall = map.GetIsWall(pos);
    _floor->SetActive(!_isWall);
    if (_isWall) return;

    const auto isAroundWall = map.GetIsAroundWall(pos);
    for (size_t i = 0; i < _wall.size(); ++i) _wall[i]->SetActive(isAroundWall[i]);
    ShowIcon();
    _enemy->SetActive(WaitingEnemies(map, pos) != nullptr);
    _inactiveMark->SetActive(!map.GetGridActive(pos));

    const int ladderNo = _gridCode == GridCode::Ladder ? map.GetGridLadderNo(pos) : -1;
    // Ladders count from 0 in the record and from 1 on the map, so ladder 0 reads "1".
    _ladderText->SetText(ladderNo < 0 ? "" : std::to_string(ladderNo + 1));
}

// Events are for the player to find.
void MappingGridController::ShowIcon() {
    const bool isSecret =
        (_gridCode == GridCode::Event || _gridCode == GridCode::RootEvent) && !SystemData::Instance().IsFullMapping();
    // A secret event is treated like a code without an icon, which hides the image.
    const auto icon = isSecret ? _icons.end() : std::ranges::find(_icons, _gridCode, &CodeIcon::code);
    _icon->GetObject().SetActive(icon != _icons.end());
    if (icon != _icons.end()) _icon->Sprite = icon->sprite;
}

void MappingGridController::TouchGrid() {
    DungeonDirector& director = DungeonDirector::Instance();
    const bool cannotBeStoodOn = _gridCode == GridCode::Door || _gridCode == GridCode::BonFire;
    // A door or bonfire is refused only once its cell is mapped. An unmapped door can therefore
    // become the goal, and PlayerController::MeetDoor drops it when the party goes through.
    if (director.IsAutoMove() || _isWall || (cannotBeStoodOn && GameManager::MapRecord().GetIsMapping(_pos))) return;
    director.SetAutoMovePos(_pos);
    CanvasMappingController::Instance().ShowTargetMark(_pos);
}

}  // namespace cinder
