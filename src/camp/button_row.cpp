/*
 * Links buttons and pages to their place in a list, where a gap keeps its number.
 */
#include "camp/button_row.h"

namespace cinder {

void ButtonRow::SetOnChoose(const std::function<void(int)>& onChoose) {
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        if (_buttons[i]) _buttons[i]->OnClickCallback = std::bind_front(onChoose, i);
    }
}

void ButtonRow::ShowChosen(int chosen) {
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        if (_buttons[i]) _buttons[i]->GetObject().Find("Selected")->SetActive(i == chosen);
    }
}

// Unlike the buttons, the pages may have no gaps. A number outside the list hides them all.
void ShowOnly(const std::vector<Handle<Object>>& pages, int shown) {
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == shown);
}

}  // namespace cinder
