#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// For the parts of a view that its template may leave out.
namespace cinder {

inline void ShowText(const Handle<Text>& part, std::string text) {
    if (part) part->SetText(std::move(text));
}

inline void ShowNumber(const Handle<Text>& part, int number) {
    if (part) part->SetText(std::to_string(number));
}

inline void ShowIf(const Handle<Object>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

// A row without an icon shows nothing, where an image without a sprite would be a block of colour.
inline void ShowIcon(const Handle<Image>& part, const Sprite& icon) {
    if (!part) return;
    part->Sprite = icon;
    part->FillAmount = icon ? 1 : 0;
}

}  // namespace cinder
