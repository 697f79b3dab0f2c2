#pragma once

#include "engine/scene/component.h"
#include "rules/run/game_links.h"

namespace cinder {

// Switches a facility between its lit or usable look and its cold or spent one.
class ObjectController final : public Component, public ICellSwitch {
public:
    void SetActiveObject(bool isActive) override {
        for (const Handle<Object>& object : _activeObjects) object->SetActive(isActive);
        for (const Handle<Object>& object : _inactiveObjects) object->SetActive(!isActive);
    }

    CINDER_FIELDS(_activeObjects, _inactiveObjects);

private:
    std::vector<Handle<Object>> _activeObjects;
    std::vector<Handle<Object>> _inactiveObjects;
};

}  // namespace cinder
