#pragma once

#include "camp/camp_site.h"
#include "core/hub/director.h"
#include "core/widgets/text_localize_controller.h"
#include "dungeon/party/player_controller.h"
#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "rules/floors/cell.h"
#include "rules/run/game_links.h"

namespace cinder {

class DungeonParams;
class EventElement;
class MapRecord;
class RootParams;
enum class EventBoot : int;
enum class GridCode : int;

// Runs the dungeon scene: builds or resumes the floor, turns input into the party's requests, steers the automatic
// walk and opens what the party examines. Each new floor and each return from a battle starts the scene afresh.
//
// The set-up is in dungeon_setup.cpp, the floor's objects in dungeon_objects.cpp, and examining and events in
// dungeon_examining.cpp.
class DungeonDirector final : public Component,
                              public Singleton<DungeonDirector>,
                              public IDirector,
                              public IInfectionView,
                              public ICampSite {
public:
    // How long the examine button must be held, in seconds.
    static constexpr float EXAMINING_TIME = 1;
    static constexpr float FLOOR_Y = -0.5f;

    void StartDirector() override;
    void UpdateInfo() override;
    void OpenModal() override;
    void HideUI() override;

    void Infection() override;
    void EndLookDown() override;
    void EffectHerb() override;

    bool IsExamining() const { return _isExamining; }

    // The goal outlasts a walk that the player interrupts; only ResetAutoMove forgets it.
    Cell AutoMovePos() const { return _autoMovePos; }
    void SetAutoMovePos(Cell goal) { _autoMovePos = goal; }
    bool IsAutoMove() const { return _isAutoMove; }
    void SetIsAutoMove(bool isAutoMove) { _isAutoMove = isAutoMove; }
    void ResetAutoMove();
    // A held walk has stopped at a door or a bonfire, which only a fresh press opens.
    void SetIsFrontDoor(bool isFrontDoor) { _isFrontDoor = isFrontDoor; }
    void SetIsBonfire(bool isBonfire) { _isBonfire = isBonfire; }

    // Opens the window of the story event on that cell if its stage waits for `eventBoot` from that facing. Gives the
    // stage when a window was opened.
    std::shared_ptr<const EventElement> GetBootEvent(Cell pos, int bootDirect, EventBoot eventBoot, bool isBoot);
    // Takes the event to its next stage, and its object and cell with it.
    void UpdateEventFlag(const std::string& id);

    void TouchDownExamining();
    void TouchUpExamining();
    void TouchConfig();
    void TouchInventory();
    void TouchHerb();

    CINDER_FIELDS(_coldText, _playerController, _dungeonObjects, _wallPrefab, _floorPrefab, _doorPrefab,
                  _examiningObject, _examiningMask, UIObjects, _teamCanvas, _dungeonCanvas, _mapCanvas, _herbObject,
                  _herbEffectObject, _damageAnimation);
    CINDER_HANDLERS(TouchDownExamining, TouchUpExamining, TouchConfig, TouchInventory, TouchHerb);

private:
    struct EventObject {
        std::string ID;
        Handle<Object> InstanceObject;
        Prefab PrefabObject;
        Cell Position;
    };

    void OnCreate() override;
    void Start() override;
    void Update() override;

    void UpdateInput();
    void UpdateExamining();
    void UpdateAutoMove();
    bool IsBusy() const;

    // Set-up.
    bool BuildFloor(const DungeonParams& params);
    void ShowHero();
    void ShowColdWarning(const DungeonParams& params);
    void BeginPrologue();
    void StartStory();
    void FinishStory();
    void ShowCanvases(bool isShown);

    // The floor's objects.
    void PlaceDungeonObjects(MapRecord& map);
    Object* PlaceCell(const MapRecord& map, Cell cell, const Prefab& wallPrefab);
    Object* PlaceRootEvent(const MapRecord& map, Cell cell);
    Object* PlaceMapEvent(const MapRecord& map, Cell cell);
    Object* PlaceStage(const std::string& eventID, const EventElement& stage, Cell cell);
    void PlaceEnemy(const std::string& enemyID, Cell cell);
    Object& PlaceTerrain(const MapRecord& map, Cell cell, const Prefab& wallPrefab);

    // Examining and events.
    void Examining();
    bool ExamineRootEvent(Cell cell, int facing);
    Routine WaitRootEvent(const RootParams* rootParams, Cell cell);
    bool ExamineMapEvent(Cell cell, int facing, EventBoot eventBoot);
    void ExamineFacility(Cell cell, int facing);
    void ExamineNode(GridCode code, Cell cell);
    std::vector<EventObject>::iterator FindEventObject(const std::string& eventID);
    Handle<Object> GetEventObject(const std::string& eventID);
    void AdvanceEventObject(const std::string& id);

    Handle<TextLocalizeController> _coldText;
    Handle<PlayerController> _playerController;
    Handle<Object> _dungeonObjects;
    Prefab _wallPrefab;  // for a floor that names none
    Prefab _floorPrefab;
    Prefab _doorPrefab;
    Handle<Object> _examiningObject;
    Handle<Image> _examiningMask;
    std::vector<Handle<Object>> UIObjects;
    Handle<Object> _teamCanvas;
    Handle<Object> _dungeonCanvas;
    Handle<Object> _mapCanvas;
    Handle<Object> _herbObject;
    Handle<Object> _herbEffectObject;
    Handle<Animator> _damageAnimation;

    std::vector<EventObject> EventObjects;
    bool _isFloorReady = false;
    bool _isExamining = false;
    float _examining = 0;
    Cell _autoMovePos = NO_CELL;
    bool _isAutoMove = false;
    bool _isFrontDoor = false;
    bool _isBonfire = false;
};

}  // namespace cinder
