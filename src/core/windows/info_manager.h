#pragma once

#include "engine/scene/singleton.h"

namespace cinder {

// Shows messages and questions. Every scene has one.
class InfoManager final : public Component, public Singleton<InfoManager> {
public:
    // With a yes action it asks, with two buttons. Without one it is a message that a touch anywhere closes, which
    // counts as "no". The action runs before the dialog starts to close.
    void ShowDialog(const std::string& text, Action yesAction = {}, Action noAction = {});

    CINDER_FIELDS(_canvasDialogPrefab);

private:
    void OnCreate() override { OfferInstance(); }

    Prefab _canvasDialogPrefab;
};

}  // namespace cinder
