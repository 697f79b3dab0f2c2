/*
 * Draws the dungeon floor as a grid of cell views and starts the automatic walk from it.
 * ShowAllMapping must come first for a floor, because it sets the size and the exploration rule
 * that ShowMapping and ShowCell then work with. LateUpdate places the party mark each frame and
 * lays the same grid out as either the small or the large map, depending on _isMapping. A touched
 * cell view gives the director its goal, and TouchAutoMove checks that goal before the walk
 * begins.
 */
#include "dungeon/map/canvas_mapping_controller.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "core/windows/info_manager.h"
#include "dungeon/dungeon_director.h"
#include "rules/floors/auto_move.h"
#include "rules/floors/dungeon_record.h"
#include "rules/run/current_game.h"
#include "rules/sheets/localize_data.h"

namespace cinder {
namespace {

constexpr float GRID_SIZE = CanvasMappingController::GRID_SIZE;
// Side of a square that holds the largest floor; both map forms are fitted to it.
constexpr float FULL_SIZE = GRID_SIZE * MapRecord::MAX_SIZE;

// From the map's lower left corner.
Vec2 MiddleOnMap(Vec2 cell) {
    // World cells are centred on whole numbers but map cells start at their corner, hence the
    // half: cell (2, 3) gives (120, 168).
    return (cell + 0.5f) * GRID_SIZE;
}

bool PromisesAnything(const LadderRecord& ladder) {
    // Node 0 is already something to gather; only a negative node means none.
    return ladder.Bonfire || ladder.Workbench || ladder.WaterPlace || ladder.Anvil || ladder.Forge || ladder.Dummy ||
           ladder.Bed || ladder.Chest || ladder.Node >= 0;
}

}  // namespace

void CanvasMappingController::OnCreate() {
    ReplaceInstance();
    CurrentGame::Links().mapView = this;
    CanvasTutorialController::LargeMap = this;
    _autoMoveButton->OnClickCallback = Bind(this, &CanvasMappingController::TouchAutoMove);
    _cancelAutoMoveButton->OnClickCallback = Bind(this, &CanvasMappingController::TouchCancelAutoMove);
}

void CanvasMappingController::LateUpdate() {
    const Vec2 party = MiddleOnMap({_player->position.x, _player->position.z});
    _playerMark->position = {party, 0};
    _playerMark->rotation.z = -_player->rotation.y;

    // A small floor is magnified to fill the large map, which makes its cells easier to touch.
    Object& area = *_mappingRecttransform;
    // The large form takes the floor's real size, so a floor half as wide and high as the maximum
    // gets scale 2. The longer side decides, which keeps cells square and the whole floor inside.
    // The small form has scale 1 and is shifted against the party, whose mark thereby stays at the
    // same spot.
    area.size = _isMapping ? Vec2(_mapSizeX, _mapSizeY) * GRID_SIZE : Vec2(FULL_SIZE);
    area.scale = Vec3(FULL_SIZE / std::max(area.size.x, area.size.y));
    area.position = {_isMapping ? Vec2(0) : FULL_SIZE / 2 - party, 0};
}

void CanvasMappingController::ShowAllMapping(const MapRecord& mapRecord, bool mapped) {
    _mapSizeX = mapRecord.width();
    _mapSizeY = mapRecord.height();
    // Must be set before the loop, since ShowCell reads it to decide whether unexplored cells
    // appear.
    _isFullyShown = mapped;
    for (int y = 0; y < _mapSizeY; ++y) {
        for (int x = 0; x < _mapSizeX; ++x) ShowCell(mapRecord, {x, y});
    }

    _floorInfoController->ShowFloorInfo(LocalizeData::GetLocalize(mapRecord.DungeonID()),
                                        GameManager::DungeonRecord().NextLadderRecord());
    if (mapRecord.IsLadder0) ShowLadderInfo(mapRecord.NextLadderRecords()[0]);
    if (mapRecord.IsLadder1) ShowLadderInfo(mapRecord.NextLadderRecords()[1]);
}

void CanvasMappingController::ShowMapping(Cell pos) {
    const MapRecord& map = GameManager::MapRecord();
    // The block is cut off at the floor's edges: around (0, 5) it covers x 0 to 1 and y 4 to 6.
    for (int y = std::max(pos.y - 1, 0); y <= std::min(pos.y + 1, _mapSizeY - 1); ++y) {
        for (int x = std::max(pos.x - 1, 0); x <= std::min(pos.x + 1, _mapSizeX - 1); ++x) ShowCell(map, {x, y});
    }
    // The party has come to its goal, so the mark has done its work.
    if (pos == DungeonDirector::Instance().AutoMovePos()) HideTargetMark();
}

void CanvasMappingController::ShowCell(const MapRecord& map, Cell cell) {
    if (!map.GetIsDungeonRange(cell) || (!_isFullyShown && !map.GetIsMapping(cell))) return;
    Handle<MappingGridController>& view = _gridControllers[cell.x][cell.y];
    // A wall gets no view of its own, but a cell that already has one is still redrawn if it has
    // become a wall.
    if (!view && map.GetIsWall(cell)) return;
    if (!view) {
        view = &Instantiate<MappingGridController>(_mappingPrefab, _mappingBase.Get());
        view->GetObject().name = fmt::format("Grid_{0}-{1}", cell.x, cell.y);
        view->GetObject().position = Vec3(cell.x, cell.y, 0) * GRID_SIZE;
    }
    view->ShowGrid(map, cell);
}

void CanvasMappingController::ShowLadderInfo(const LadderRecord& ladderRecord) {
    const int number = ladderRecord.LadderNo;
    if ((number != 0 && number != 1) || !PromisesAnything(ladderRecord)) return;
    FloorInfoController& panel = number == 0 ? *_ladder0InfoController : *_ladder1InfoController;
    panel.GetObject().SetActive(true);
    panel.ShowFloorInfo(LocalizeData::GetLocalize(fmt::format("Ladder{}", number)), ladderRecord);
}

void CanvasMappingController::ShowTargetMark(Cell goal) {
    _autoMoveMark->position = {MiddleOnMap(Vec2(goal.x, goal.y)), 0};
    _autoMoveMark->SetActive(true);
}

void CanvasMappingController::HideTargetMark() {
    _autoMoveMark->SetActive(false);
}

void CanvasMappingController::SetLarge(bool isLarge) {
    _isMapping = isLarge;
    _animator->SetBool("IsLarge", isLarge);
}

void CanvasMappingController::TouchAutoMove() {
    DungeonDirector& director = DungeonDirector::Instance();
    if (director.IsAutoMove()) return;
    const Cell goal = director.AutoMovePos();
    if (goal == NO_CELL) return InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize("SetGoal"));

    const DungeonRecord& dungeon = GameManager::DungeonRecord();
    // Asks for the first action only to learn whether a path exists, so that the walk isn't
    // switched on towards a goal out of reach.
    const AutoMoveAction first =
        AutoMove::GetNextAction(GameManager::MapRecord(), dungeon.GetCurrentGrid(), dungeon.CurrentDirection(), goal);
    if (first == AutoMoveAction::NoPath) return InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize("NoPath"));

    director.SetIsAutoMove(true);
    TouchMappingBackGround();
}

void CanvasMappingController::TouchCancelAutoMove() {
    DungeonDirector::Instance().ResetAutoMove();
}

}  // namespace cinder
