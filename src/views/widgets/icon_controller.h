#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {

// A picture with a caption and a text. Setting a part that its template lacks does nothing.
class IconController final : public Component {
public:
    CINDER_FIELDS(_iconImage, _backImage, _captionText, _infoText);

    Image* BackImage() const { return _backImage.Get(); }

    void SetImage(const Sprite& sprite);
    void SetCaption(std::string text);
    void SetInfo(std::string text);

private:
    Handle<Image> _iconImage;
    Handle<Image> _backImage;
    Handle<Text> _captionText;
    Handle<Text> _infoText;
};

}  // namespace cinder
