#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {

CINDER_ENUM(TransitionMode, FadeOut, FadeIn, Encount, Clear);

// The curtain that hides a scene change. It outlives the load and stays over the new scene, modal and taking all
// pointer input, until that scene's director clears it. Only the hub drives it.
class CanvasTransitionController final : public Component, public Singleton<CanvasTransitionController> {
public:
    // `speed` is how many seconds the fade or wipe takes. `info` shows once a fade has ended, `waitTime` seconds
    // before `onCompleted`. Clear runs no action. A transition replaces the one under way.
    void Transition(Action onCompleted, TransitionMode mode, std::string info, Color color, float speed,
                    float startTime, float waitTime);

    CINDER_FIELDS(_fadeImage, _encountImage0, _encountImage1, _infoText);

private:
    void OnCreate() override { KeepFirstInstance(); }

    Routine Fade(TransitionMode mode, std::string info, Color color, float speed, float startTime, float waitTime);
    Routine Wipe(Color color, float speed, float startTime);
    Routine Clear(float startTime);

    Handle<Image> _fadeImage;
    Handle<Image> _encountImage0;
    Handle<Image> _encountImage1;
    Handle<Text> _infoText;
    Action OnCompleted;
};

}  // namespace cinder
