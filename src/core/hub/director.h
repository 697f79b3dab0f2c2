#pragma once

#include <memory>

namespace cinder {

class SkillRecord;

// What runs a scene. Each scene has exactly one. When it starts it makes itself GameManager's Director and hands
// StartDirector to DataManager::StartData. Operations that a scene has no use for stay empty.
class IDirector {
public:
    // Once master data is ready: load the saved game, build the scene, clear the curtain.
    virtual void StartDirector() = 0;
    // The hero, the bag or the map has changed.
    virtual void UpdateInfo() {}
    // A skill has added this card to the hero's deck.
    virtual void ShowDeckEffect(std::shared_ptr<SkillRecord>) {}
    // A modal window has registered: stop what it must interrupt.
    virtual void OpenModal() {}
    virtual void LoadStatus(int /*current*/, int /*max*/) {}
    // The run is over: hide the scene's controls.
    virtual void HideUI() {}

    virtual ~IDirector() = default;
};

}  // namespace cinder
