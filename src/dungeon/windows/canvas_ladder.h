#pragma once

#include "core/widgets/button_controller.h"
#include "core/windows/canvas_base_controller.h"
#include "engine/ui/text.h"
#include "rules/floors/ladder_record.h"
#include "views/widgets/text_num_controller.h"

namespace cinder {

// A floor's exit: tells what lies below and how many souls leaving will bank, and takes the party down. It saves
// nothing; the next floor's start does.
class CanvasLadder final : public CanvasBaseController {
public:
    // Before Open. The exits of a drawn floor carry their record in their template instead.
    void SetLadderRecord(const LadderRecord& ladderRecord) { _ladderRecord = ladderRecord; }

    CINDER_FIELDS_AFTER(CanvasBaseController, _infoText, _yesButton, _noButton, _ladderRecord, _ladderInfo, _soulObject,
                        _soulText, _effectObject);

private:
    void StartCanvas() override;

    std::string Summary() const;
    void ShowSouls();
    void NoteOnMap();
    void TouchNextFloor();
    void TouchClose();

    Handle<Text> _infoText;
    Handle<ButtonController> _yesButton;
    Handle<ButtonController> _noButton;
    LadderRecord _ladderRecord;
    // The key of the words that end the summary; may be empty.
    std::string _ladderInfo;
    Handle<Object> _soulObject;
    Handle<TextNumController> _soulText;
    Handle<Object> _effectObject;
};

}  // namespace cinder
