#pragma once

#include "core/hub/director.h"
#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text.h"

namespace cinder {

// The first scene, and the one that a run returns to. It shows the loading of master data, loads the saved game, and
// at a touch asks for consent or opens the start menu.
class TitleDirector final : public Component, public Singleton<TitleDirector>, public IDirector {
public:
    // A start has been chosen.
    bool IsStart = false;

    void StartDirector() override;
    void LoadStatus(int current, int max) override;
    void HideUI() override;
    void LoadStatusInfo(const std::string& status);

    void Touch();
    void TouchConfig();

    CINDER_FIELDS(VersionText, VersionText_DB, _startText, _loadingText, _loadingTextInfo, DevelopMark, DebugMark,
                  _fireObject, _canvasStart, _startAnimator);
    CINDER_HANDLERS(Touch, TouchConfig);

private:
    void OnCreate() override { ReplaceInstance(); }
    void Start() override;
    void Update() override;

    void ShowVersionsAndMarks();

    Handle<Text> VersionText;
    Handle<Text> VersionText_DB;
    Handle<Object> _startText;
    Handle<Text> _loadingText;
    Handle<Text> _loadingTextInfo;
    Handle<Object> DevelopMark;
    Handle<Object> DebugMark;
    Handle<Object> _fireObject;
    Handle<Object> _canvasStart;
    Handle<Animator> _startAnimator;
    bool _isLoaded = false;
};

}  // namespace cinder
