#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cinder {

// The notice of one gain. Its clip closes it.
class PopupController final : public Component {
public:
    CINDER_FIELDS(_iconImage, _nameText, _numText);
    CINDER_HANDLERS(Close);

    void Init(const Sprite& icon, std::string name, int num);
    void Close() { GetObject().Destroy(); }

private:
    Handle<Image> _iconImage;
    Handle<Text> _nameText;
    Handle<Text> _numText;
};

}  // namespace cinder
