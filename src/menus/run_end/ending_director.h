#pragma once

#include "core/hub/director.h"
#include "engine/ui/image.h"
#include "rules/events/root_event_code.h"
#include "views/widgets/text_epilogue_controller.h"

namespace cinder {

// After the last battle: the picture and epilogue of the run's route. The result scene stores that it was reached.
class EndingDirector final : public Component, public IDirector {
public:
    void StartDirector() override;

    // Types that line and all after it, and then the closing line.
    void ShowEpilogue(size_t index);
    void ShowRoot();
    // Leads on once the closing line has been typed.
    void Touch();

    CINDER_FIELDS(_canvasGroup, _titleImage, _endingText, _endingResult, _prompt);
    CINDER_HANDLERS(Touch);

private:
    void Start() override;
    void Update() override;

    Routine FadeInPicture();

    Handle<Object> _canvasGroup;
    Handle<Image> _titleImage;
    Handle<TextEpilogueController> _endingText;
    Handle<TextEpilogueController> _endingResult;
    Handle<Object> _prompt;
    RootEventCode _rootEventCode = RootEventCode::None;
    std::vector<std::string> _epilogueList;
    bool _isEnding = false;
};

}  // namespace cinder
