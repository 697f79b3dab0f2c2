#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace cinder {

// What windows and directors bind their handlers to. With a DelayTime it fires only once it has been held that long,
// and shows the hold in its bar.
class ButtonController final : public Component, public PointerHandler {
public:
    Action OnClickCallback;
    float DelayTime = 0;
    Handle<Image> DelayBarImage;

    CINDER_FIELDS(OnClickCallback, DelayTime, DelayBarImage);

    void OnPointerDown() override { _isButton = true; }
    void OnPointerUp() override { EndHold(); }
    void OnPointerClick() override;

private:
    void Start() override;
    void Update() override;
    void EndHold();

    bool _isButton = false;
};

}  // namespace cinder
