/*
 * Puts a caption and its text into two Text handles, both of which must be set, since SetInfo uses
 * them unchecked.
 */
#pragma once

#include "engine/ui/text.h"

namespace cinder {

// One note beside an enlarged card.
class SubInfoController final : public Component {
public:
    CINDER_FIELDS(_captionText, _infoText);

    void SetInfo(std::string caption, std::string info) {
        _captionText->SetText(std::move(caption));
        _infoText->SetText(std::move(info));
    }

private:
    Handle<Text> _captionText;
    Handle<Text> _infoText;
};

}  // namespace cinder
