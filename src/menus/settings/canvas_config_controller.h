#pragma once

#include "core/windows/canvas_base_controller.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace cinder {

// The settings window. On the title it can be open before there is a saved game, and offers what needs one as soon as
// that has loaded.
class CanvasConfigController final : public CanvasBaseController {
public:
    // Both act at once; only closing the window stores them.
    void ChangeBGMVolume();
    void ChangeSEVolume();
    void ButtonClose();

    void ButtonSave();
    void ButtonTitle();
    void ButtonGiveup();
    void ButtonCloud();

    void OnClickFullScreenMode();
    void OnClickWindowMode();
    void Quit();
    void TouchInfo();
    void TouchPrivacyPolicy();

    // The developer tools of the debug build.
    void ShowLog();
    void ClearLog();
    void TouchDBver();
    void TouchDebugUp();
    void GiftBox();
    void ForgetSkill();
    void GetSkill();

    CINDER_FIELDS_AFTER(CanvasBaseController, BGMVolumeSlider, SEVolumeSlider, _debugObject, _debugObject2, _saveButton,
                        _titleButton, _giveupButton, _cloudButton, _debugInfoText);
    CINDER_HANDLERS(ChangeBGMVolume, ChangeSEVolume, ButtonClose, ButtonSave, ButtonTitle, ButtonGiveup, ButtonCloud,
                    OnClickFullScreenMode, OnClickWindowMode, Quit, TouchInfo, TouchPrivacyPolicy, ShowLog, ClearLog,
                    TouchDBver, TouchDebugUp, GiftBox, ForgetSkill, GetSkill);

private:
    void StartCanvas() override;
    void Update() override;
    void UpdateInput() override;

    void OfferWhatApplies();
    void GiveUp();

    Handle<Slider> BGMVolumeSlider;
    Handle<Slider> SEVolumeSlider;
    // The tools for the log, and those that change the saved game.
    Handle<Object> _debugObject;
    Handle<Object> _debugObject2;
    Handle<Object> _saveButton;
    Handle<Object> _titleButton;
    Handle<Object> _giveupButton;
    Handle<Object> _cloudButton;
    Handle<Text> _debugInfoText;
};

}  // namespace cinder
