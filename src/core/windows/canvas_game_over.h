#pragma once

#include "core/widgets/text_localize_controller.h"
#include "engine/ui/image.h"

namespace cinder {

// Fades in over a lost run, names the cause and leads to the result scene.
class CanvasGameOver final : public Component {
public:
    static constexpr float BACKGROUND_FADE_TIME = 3;
    static constexpr float TEXT_FADE_TIME = 1;

    void SetReason(std::string reason) { _reason = std::move(reason); }
    void Touch();

    CINDER_FIELDS(_gameOverImage, _gameOverText, _reasonText, _prompt);
    CINDER_HANDLERS(Touch);

private:
    void Start() override;
    void Update() override;
    Routine Display();
    bool LeadsOn() const { return _isTouchable && !_reasonText->IsDisplaying(); }

    Handle<Image> _gameOverImage;
    Handle<Text> _gameOverText;
    Handle<TextLocalizeController> _reasonText;
    Handle<Object> _prompt;
    bool _isTouchable = false;
    std::string _reason;
};

}  // namespace cinder
