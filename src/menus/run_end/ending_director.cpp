/*
 * Plays the ending as a chain in which each step starts the next: the picture fades in, the
 * epilogue lines are typed one after another, then the closing line, whose callback sets
 * _isEnding. Until then Touch does nothing, whether it comes from the screen or from Update.
 */
#include "menus/run_end/ending_director.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "rules/run/play_record.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {
namespace {

// Seconds for each letter.
constexpr float EPILOGUE_SPEED = 0.05f;
constexpr float CLOSING_LINE_SPEED = 0.2f;

}  // namespace

void EndingDirector::Start() {
    SoundManager::Instance().StopBGM();
    DataManager::StartScene(this);
}

void EndingDirector::StartDirector() {
    GameManager::Instance().LoadPlayRecord();
    GameManager::Instance().ClearCurtain();
    // Read once and kept, because the picture, the epilogue and the closing title are all looked
    // up by this code.
    _rootEventCode = GameManager::TeamRecord().RootEventCode();
    GameManager::PlayRecord().AddEnding(_rootEventCode);

    const std::string key = "Epilogue" + NameOf(_rootEventCode);
    _titleImage->Sprite = PrefabData::Instance().GetSprite(key);
    _epilogueList = LocalizeData::GetLocalizeList(key);
    StartRoutine(FadeInPicture());
}

Routine EndingDirector::FadeInPicture() {
    co_await Seconds{1};
    SoundManager::Instance().PlayEndingBGM();
    _canvasGroup->alpha = 0;
    _titleImage->GetObject().SetActive(true);
    // One frame's worth in every tenth of a second: slow on purpose.
    while (_canvasGroup->alpha < 1) {
        // At 60 frames a second each step adds about 0.017, so the fade takes some 60 steps, or
        // about six seconds. The cap makes it end at exactly 1.
        _canvasGroup->alpha = std::min(_canvasGroup->alpha + Clock::Delta(), 1.0f);
        co_await Seconds{0.1f};
    }
    ShowEpilogue(0);
}

void EndingDirector::ShowEpilogue(size_t index) {
    // Also the way out for an empty list, which goes straight to the closing line.
    if (index >= _epilogueList.size()) return ShowRoot();
    // The index is captured by value, as the callback runs after this call has returned.
    const Action showNext = Bind(this, [index](EndingDirector& self) {
        self._endingText->SetReturn();
        self.ShowEpilogue(index + 1);
    });
    _endingText->SetText(_epilogueList[index], showNext, EPILOGUE_SPEED);
}

void EndingDirector::ShowRoot() {
    const std::string title = LocalizeData::GetLocalize("Title" + NameOf(_rootEventCode));
    const Action finish = Bind(this, [](EndingDirector& self) {
        self._isEnding = true;
        self._prompt->SetActive(true);
    });
    // The codes count from 0, so a route with code 2 is shown as 3/7.
    _endingResult->SetText(fmt::format("{0} {1}/7", title, ToInt(_rootEventCode) + 1), finish, CLOSING_LINE_SPEED);
}

void EndingDirector::Update() {
    // The button is ignored while a window is open, so that a press meant for the window does not
    // leave the scene.
    if (InputManager::Instance().IsButtonDownA && !GameManager::Instance().IsModal()) Touch();
}

void EndingDirector::Touch() {
    if (_isEnding) GameManager::Instance().LoadSceneFadeOut(SceneName::Result);
}

}  // namespace cinder
