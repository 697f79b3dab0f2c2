#pragma once

#include "engine/base/asset.h"
#include "engine/base/handle.h"
#include "rules/floors/cell.h"

// What the records need from the layers above them. An implementer is a Tracked (as every component is) and puts
// itself into CurrentGame::Links(); once it is destroyed, the records go on without it.
namespace cinder {

class ISkillEngine;
class ItemRecord;
class SkillRecord;
enum class EffectType : int;
enum class SurvivalStatus : int;

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySE(std::string_view name) = 0;
};

// Whoever runs the game around the records.
class IRunHost {
public:
    virtual ~IRunHost() = default;
    virtual void LostBattle() = 0;
    // -1 for lack of life, otherwise the number of the need.
    virtual void LostSurvival(int dieCode) = 0;
    // Has the running scene's director, if there is one, refresh its displays.
    virtual void UpdateInfo() = 0;
};

class IGainPopups {
public:
    virtual ~IGainPopups() = default;
    virtual void SetPopup(const ItemRecord& itemRecord) = 0;
    virtual void SetPopup(const SkillRecord& skillRecord) = 0;
};

class ITeamDisplay {
public:
    virtual ~ITeamDisplay() = default;
    virtual void SetSurvivalDieAnimation(SurvivalStatus need, bool isDying) = 0;
    virtual void ShowSurvivalStatus(SurvivalStatus need, float change) = 0;
    virtual void ShowEffect(const Prefab& effectObject, EffectType effectType) = 0;
};

class ITorch {
public:
    virtual ~ITorch() = default;
    virtual void OnTorch() = 0;
    virtual void OffTorch() = 0;
};

class IInfectionView {
public:
    virtual ~IInfectionView() = default;
    // An infection has just cost the hero life.
    virtual void Infection() = 0;
};

class IMapView {
public:
    virtual ~IMapView() = default;
    // Redraws the cell.
    virtual void ShowMapping(Cell cell) = 0;
};

// A component of a cell's object that shows whether the cell is still usable. The map finds it on the object.
class ICellSwitch {
public:
    virtual ~ICellSwitch() = default;
    virtual void SetActiveObject(bool isActive) = 0;
};

struct GameLinks {
    Handle<ISoundPlayer> sound;
    Handle<IRunHost> host;
    Handle<IGainPopups> popups;
    Handle<ITeamDisplay> teamDisplay;
    Handle<ITorch> torch;
    Handle<IInfectionView> infectionView;
    Handle<IMapView> mapView;
    Handle<ISkillEngine> skillEngine;
};

}  // namespace cinder
