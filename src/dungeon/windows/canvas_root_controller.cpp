/*
 * Shows a route event in a cell: a message, a choice where one is open, and the result. Init picks
 * the text by whether the cell is still active, and SetMessage pages both message and result, so
 * Touch serves them alike. When the pages run out, OffersChoice decides between showing the
 * buttons and closing. Choose clears the cell's active flag, which makes the result end in
 * closing.
 */
#include "dungeon/windows/canvas_root_controller.h"

#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "dungeon/party/player_controller.h"
#include "dungeon/windows/story.h"
#include "engine/base/strings.h"
#include "rules/events/root_data.h"
#include "rules/floors/map_record.h"
#include "rules/run/team_record.h"
#include "rules/sheets/localize_data.h"

namespace cinder {

void CanvasRootController::Init(const RootParams& rootParams, Cell cell) {
    // Kept as a pointer and read again on later touches, so the params must outlive the window.
    _rootParams = &rootParams;
    _cell = cell;
    _buttonTextA->SetText(WithCommas(rootParams.GetSelectA()));
    _buttonTextB->SetText(WithCommas(rootParams.GetSelectB()));
    SetMessage(GameManager::MapRecord().GetGridActive(cell)
                   ? rootParams.GetMessage(GameManager::TeamRecord().RootMode())
                   : rootParams.GetResultMessage(rootParams.ChangeSelect()));
}

void CanvasRootController::StartCanvas() {
    _buttonA->OnClickCallback = Bind(this, &CanvasRootController::TouchButtonA);
    _buttonB->OnClickCallback = Bind(this, &CanvasRootController::TouchButtonB);
}

void CanvasRootController::UpdateInput() {
    if (IsPageKeyDown(GetObject())) Touch();
}

// Starts on its first page. "{0}" stands for the kind of dragon that this run has drawn.
void CanvasRootController::SetMessage(const std::string& text) {
    const std::string dragon =
        LocalizeData::GetLocalize(fmt::format("RoodMode{}", GameManager::TeamRecord().RootMode()));
    _messages = SplitPages(ReplaceAll(WithCommas(text), "{0}", dragon));
    _page = 0;
    // _page already points behind the page on show, so Touch can compare it with the size as it
    // is. A text without pages shows nothing, and the next touch goes straight to the choice or
    // the end.
    if (!_messages.empty()) _text->DisplayText(_messages[_page++], 0);
}

void CanvasRootController::Touch() {
    if (_isEnd) return;
    if (_text->IsDisplaying()) return _text->FullText();
    if (_page < _messages.size()) return _text->DisplayText(_messages[_page++], 0);
    OffersChoice() ? ShowChoices(true) : TouchClose();
}

bool CanvasRootController::OffersChoice() const {
    // A ChangeSelect of -1 means that neither button changes the route. A run that is already on
    // the target route is not asked either.
    return _rootParams->ChangeSelect() != -1 &&
           _rootParams->ChangeRoot() != GameManager::TeamRecord().RootEventCode() &&
           GameManager::MapRecord().GetGridActive(_cell);
}

void CanvasRootController::ShowChoices(bool isShown) {
    _buttons->SetActive(isShown);
    // The touch area gives way to the buttons and returns with the result, which needs it for
    // paging.
    _touchObject->SetActive(!isShown);
}

void CanvasRootController::Choose(int select) {
    SoundManager::Instance().PlaySE(SECode::Win);
    // With a ChangeSelect of 1, button B sets the new route and button A leaves it as it was.
    if (select == _rootParams->ChangeSelect()) GameManager::TeamRecord().SetRootEventCode(_rootParams->ChangeRoot());
    GameManager::MapRecord().GetGridRecord(_cell)->IsActive = false;

    const std::string result = _rootParams->GetResultMessage(select);
    // Without a result text there is nothing to page through, and the window closes at once.
    if (result.empty()) return TouchClose();
    ShowChoices(false);
    SetMessage(result);
}

void CanvasRootController::TouchClose() {
    _isEnd = true;
    PlayerController::Instance().SetLookingDown(false);
    Close();
}

}  // namespace cinder
