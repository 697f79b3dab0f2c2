#pragma once

#include "core/hub/director.h"
#include "engine/ui/text.h"

namespace cinder {

// Where every run ends. The souls are banked and stored before anything is shown, so quitting during the count loses
// nothing, and coming back banks nothing twice.
class ResultDirector final : public Component, public IDirector {
public:
    void StartDirector() override;

    void TouchButtonTitle();
    void TouchConfig();

    CINDER_FIELDS(_floorText, _newRecord, _captionText, _soulObject, _soulText, _effectObject, _buttonTitle);
    CINDER_HANDLERS(TouchButtonTitle, TouchConfig);

private:
    void Start() override;
    void Update() override;

    void BankRun();
    Routine Display();

    Handle<Text> _floorText;
    Handle<Object> _newRecord;
    Handle<Object> _captionText;
    Handle<Object> _soulObject;
    Handle<Text> _soulText;
    Handle<Object> _effectObject;
    Handle<Object> _buttonTitle;
    bool _isNewRecord = false;
};

}  // namespace cinder
