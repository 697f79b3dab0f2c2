/*
 * Runs the help pages as a single overlay whose _type says which page is open. ShowTutorial
 * creates it, Init opens the first page, and then Touch or a Finish call turns the page or
 * destroys the overlay. A shown _touchObject marks the pages that a touch turns. Only the type
 * given to Init, or completed through CompleteIf, enters the saved list; follow-up pages do not.
 */
#include "views/tutorial/canvas_tutorial_controller.h"

#include <algorithm>

#include "core/hub/game_manager.h"
#include "core/input/input_manager.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {
namespace {

using enum TutorialType;

bool MayShow(TutorialType type) {
    return !CanvasTutorialController::FindInstance() &&
           std::ranges::count(GameManager::PlayRecord().TutorialList, type) == 0;
}

void RecordAsSeen(TutorialType type) {
    GameManager::PlayRecord().TutorialList.push_back(type);
}

}  // namespace

void ShowTutorial(TutorialType type) {
    if (MayShow(type)) Instantiate<CanvasTutorialController>(PrefabData::Instance().CanvasTutorialPrefab).Init(type);
}

void CanvasTutorialController::Init(TutorialType type) {
    // This check must precede ReplaceInstance, or the overlay would find itself and refuse to
    // open.
    if (!MayShow(type)) return GetObject().Destroy();
    ReplaceInstance();
    // These two come back until the player has done what they ask.
    if (type != Ladder && type != Junk) RecordAsSeen(type);
    TurnTo(type);
    _touchObject->SetActive(type == Survive1);
}

bool CanvasTutorialController::AwaitsTouch() {
    const CanvasTutorialController* tutorial = FindInstance();
    return tutorial && tutorial->_touchObject->IsShown();
}

void CanvasTutorialController::Update() {
    // The press that played a card and so brought this page up must not turn it as well.
    const bool hasWaited = std::exchange(_wasAwaitingTouch, AwaitsTouch());
    // If FinishBattle1 ran earlier in this frame, hasWaited is still false, and the button counts
    // from the next frame.
    if (hasWaited && AwaitsTouch() && InputManager::Instance().IsButtonDownA) Touch();
    // The pages are hidden rather than this object, whose Update has to keep running to bring them
    // back.
    _pages->SetActive(!GameManager::Instance().IsModal() && !IsUnderLargeMap());
}

// The large map covers the controls that the other pages point at; only the page about the map belongs over it.
bool CanvasTutorialController::IsUnderLargeMap() const {
    return _type != Survive2 && LargeMap && LargeMap->IsMapping();
}

void CanvasTutorialController::Touch() {
    switch (_type) {
        case Survive1:
            // Opens the map that the next page explains. IsUnderLargeMap exempts Survive2, so that
            // page stays visible over it, and its own touch closes the map again.
            if (LargeMap) LargeMap->TouchMapping();
            return TurnTo(Survive2);
        case Survive2:
            if (LargeMap) LargeMap->TouchMappingBackGround();
            return GetObject().Destroy();
        case Battle2: return TurnTo(Battle3);
        case Battle3: return TurnTo(Battle4);
        default: return GetObject().Destroy();
    }
}

void CanvasTutorialController::FinishMove1() {
    if (_type == Move1) return TurnTo(Move2);
    // _type matches one of these at most. Ladder and Junk are dismissed without being recorded, so
    // walking away lets them return later.
    for (const TutorialType walkedAwayFrom : {Survive3, Survive4, Ladder, Junk}) DismissIf(walkedAwayFrom);
}

void CanvasTutorialController::FinishBattle1() {
    TurnTo(Battle2);
    // Battle2 to Battle4 are turned by touch, so the catcher stays on until the last of them
    // destroys the overlay.
    _touchObject->SetActive(true);
}

Animator* CanvasTutorialController::PageOf(TutorialType type) const {
    switch (type) {
        case Move1: return _move1.Get();
        case Move2: return _move2.Get();
        case Search: return _search.Get();
        case Door: return _door.Get();
        case Survive1: return _survive1.Get();
        case Survive2: return _survive2.Get();
        case Survive3: return _survive3.Get();
        case Survive4: return _survive4.Get();
        case Battle1: return _battle1.Get();
        case Battle2: return _battle2.Get();
        case Battle3: return _battle3.Get();
        case Battle4: return _battle4.Get();
        case Ladder: return _ladder.Get();
        case Junk: return _junk.Get();
        default: return nullptr;
    }
}

void CanvasTutorialController::TurnTo(TutorialType type) {
    // On the first turn _type is None, which has no page, so nothing is hidden.
    if (Animator* page = PageOf(_type)) page->GetObject().SetActive(false);
    _type = type;
    if (Animator* page = PageOf(_type)) {
        page->GetObject().SetActive(true);
        page->SetBool("IsOpen", true);
    }
}

void CanvasTutorialController::DismissIf(TutorialType type) {
    if (_type == type) GetObject().Destroy();
}

// Unlike DismissIf, this records the type, which Init left out for Ladder and Junk. A call for a
// page that is not open records nothing.
void CanvasTutorialController::CompleteIf(TutorialType type) {
    if (_type != type) return;
    RecordAsSeen(type);
    GetObject().Destroy();
}

}  // namespace cinder
