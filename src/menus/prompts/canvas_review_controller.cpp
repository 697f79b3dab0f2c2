/*
 * Takes one star rating and then goes one of two ways. A high rating offers the store page and
 * waits for yes or no; a lower one shows a closing text, after which TouchBack may close the
 * window.
 */
#include "menus/prompts/canvas_review_controller.h"

#include "core/hub/game_manager.h"
#include "core/widgets/button_controller.h"
#include "engine/platform/application.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/settings.h"

namespace cinder {
namespace {

constexpr int STARS_FOR_STORE = 4;
const Color LIT_STAR{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void CanvasReviewController::StartCanvas() {
    _reviewText->SetText(LocalizeData::GetLocalize("Review_1"));
    for (int i = 0; i < std::ssize(_starButtons); ++i) {
        _starButtons[i]->GetComponent<ButtonController>()->OnClickCallback =
            Bind(this, &CanvasReviewController::TouchStar, i);
    }
}

void CanvasReviewController::TouchStar(int index) {
    // Touching index 3 gives 4 stars: buttons 0 to 3 light up, Review becomes -4 and the store is
    // offered. Index 2 gives 3 stars, which is below the limit.
    const int stars = index + 1;
    for (int i = 0; i < std::ssize(_starButtons); ++i) {
        if (i < stars) _starButtons[i]->GetComponent<Image>()->Color = LIT_STAR;
        // All the stars are disabled, not just the lit ones, so the first touch settles the
        // rating.
        _starButtons[i]->Interactable = false;
    }
    GameManager::PlayRecord().Review = -stars;

    if (stars >= STARS_FOR_STORE) {
        _reviewText->SetText(LocalizeData::GetLocalize("Review_2"));
        _yesButton->SetActive(true);
    } else {
        _reviewText->SetText(LocalizeData::GetLocalize("Review_3"));
        _noButton->SetActive(false);
        _closeHint->SetActive(true);
        _isReviewed = true;
    }
}

void CanvasReviewController::TouchYes() {
    Application::OpenUrl(Settings::Current().storePage);
    Close();
}

void CanvasReviewController::TouchNo() {
    GameManager::PlayRecord().Review = REFUSED;
    Close();
}

void CanvasReviewController::TouchBack() {
    // After a high rating _isReviewed stays false, so going back does nothing while the store
    // question is open.
    if (_isReviewed) Close();
}

}  // namespace cinder
