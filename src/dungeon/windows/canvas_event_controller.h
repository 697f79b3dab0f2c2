#pragma once

#include "core/widgets/text_localize_controller.h"
#include "core/windows/canvas_base_controller.h"

namespace cinder {

class EventElement;

// Pages through the texts of a story event's stage and hands out its reward. The event advances only when it closes.
class CanvasEventController final : public CanvasBaseController {
public:
    // Closes at once when the event has no stage to show.
    void Init(std::string eventID, Handle<Object> eventObject);
    // Completes the page that is being typed, or else goes on.
    void Touch();

    CINDER_FIELDS_AFTER(CanvasBaseController, _text);
    CINDER_HANDLERS(Touch);

private:
    struct Message {
        std::string Text;
        SoundClip AudioClip;
    };

    void UpdateInput() override;
    void ShowNextPage();
    void TouchClose();

    Handle<TextLocalizeController> _text;

    std::string _eventID;
    Handle<Object> _eventObject;
    const EventElement* _stage = nullptr;
    std::vector<Message> _messages;
    size_t _page = 0;  // the next one
    bool _isEnd = false;
};

}  // namespace cinder
