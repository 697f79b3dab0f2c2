#pragma once

#include "core/widgets/button_controller.h"
#include "dungeon/map/floor_info_controller.h"
#include "dungeon/map/mapping_grid_controller.h"
#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "rules/floors/map_record.h"
#include "rules/run/game_links.h"
#include "views/tutorial/canvas_tutorial_controller.h"

namespace cinder {

// The map over the dungeon: a small one centred on the party, or a large one of the whole floor on which the goal of
// the automatic walk is picked. The large map is not a window, so the party can move while it is up.
class CanvasMappingController final : public Component,
                                      public Singleton<CanvasMappingController>,
                                      public IMapView,
                                      public ILargeMap {
public:
    // A cell's side on the map.
    static constexpr float GRID_SIZE = 48;

    // With `mapped`, unexplored cells are shown too, now and in every later redraw.
    void ShowAllMapping(const MapRecord& mapRecord, bool mapped);
    // Redraws the 3 x 3 block around the cell.
    void ShowMapping(Cell pos) override;
    // Only ladders 0 and 1 have a panel, and only if they promise something.
    void ShowLadderInfo(const LadderRecord& ladderRecord);

    void ShowTargetMark(Cell goal);
    void HideTargetMark();

    bool IsMapping() const override { return _isMapping; }
    void TouchMapping() override { SetLarge(true); }
    void TouchMappingBackGround() override { SetLarge(false); }

    CINDER_FIELDS(_autoMoveButton, _cancelAutoMoveButton, _floorInfoController, _ladder0InfoController,
                  _ladder1InfoController, _animator, _player, _playerMark, _mappingBase, _mappingRecttransform,
                  _mappingPrefab, _autoMoveMark);
    CINDER_HANDLERS(TouchMapping, TouchMappingBackGround);

private:
    void OnCreate() override;
    void LateUpdate() override;

    void ShowCell(const MapRecord& map, Cell cell);
    void SetLarge(bool isLarge);
    void TouchAutoMove();
    void TouchCancelAutoMove();

    Handle<ButtonController> _autoMoveButton;
    Handle<ButtonController> _cancelAutoMoveButton;
    Handle<FloorInfoController> _floorInfoController;
    Handle<FloorInfoController> _ladder0InfoController;
    Handle<FloorInfoController> _ladder1InfoController;
    Handle<Animator> _animator;
    Handle<Object> _player;
    Handle<Object> _playerMark;
    Handle<Object> _mappingBase;
    Handle<Object> _mappingRecttransform;
    Prefab _mappingPrefab;
    Handle<Object> _autoMoveMark;

    // A view is made when its cell first has something to show; most cells never do.
    std::array<std::array<Handle<MappingGridController>, MapRecord::MAX_SIZE>, MapRecord::MAX_SIZE> _gridControllers;
    int _mapSizeX = MapRecord::MAX_SIZE;
    int _mapSizeY = MapRecord::MAX_SIZE;
    bool _isFullyShown = false;
    bool _isMapping = false;
};

}  // namespace cinder
