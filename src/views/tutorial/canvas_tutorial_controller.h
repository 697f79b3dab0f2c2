#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"
#include "rules/run/tutorial_type.h"

namespace cinder {

// The floor's large map, which one of the pages opens in order to explain it.
class ILargeMap {
public:
    virtual ~ILargeMap() = default;
    virtual void TouchMapping() = 0;
    virtual void TouchMappingBackGround() = 0;
    virtual bool IsMapping() const = 0;
};

// A help page over the dungeon or the battle. It is not modal: most pages wait for the player to do what they explain,
// and the scene tells them through the Finish steps. While a window or the large map is open the page steps aside.
class CanvasTutorialController final : public Component, public Singleton<CanvasTutorialController> {
public:
    static inline Handle<ILargeMap> LargeMap;

    // Destroys this overlay when another is up, or the saved game has seen that page.
    void Init(TutorialType type);
    TutorialType Type() const { return _type; }
    // Whether a page is up that a touch or button A turns, so that the scene must leave that button alone.
    static bool AwaitsTouch();

    void Touch();

    void FinishMove1();
    void FinishMove2() { DismissIf(TutorialType::Move2); }
    void FinishSearch() { DismissIf(TutorialType::Search); }
    void FinishDoor() { DismissIf(TutorialType::Door); }
    void FinishSurvive3() { DismissIf(TutorialType::Survive3); }
    void FinishJunk() { CompleteIf(TutorialType::Junk); }
    void FinishLadder() { CompleteIf(TutorialType::Ladder); }
    void FinishBattle1();

    CINDER_FIELDS(_pages, _touchObject, _move1, _move2, _search, _door, _survive1, _survive2, _survive3, _survive4,
                  _battle1, _battle2, _battle3, _battle4, _ladder, _junk);
    CINDER_HANDLERS(Touch);

private:
    void Update() override;
    bool IsUnderLargeMap() const;

    // Null for a type without a page.
    Animator* PageOf(TutorialType type) const;
    void TurnTo(TutorialType type);
    void DismissIf(TutorialType type);
    void CompleteIf(TutorialType type);

    // Holds the pages and the touch catcher.
    Handle<Object> _pages;
    Handle<Object> _touchObject;
    Handle<Animator> _move1, _move2, _search, _door, _ladder, _junk;
    Handle<Animator> _survive1, _survive2, _survive3, _survive4;
    Handle<Animator> _battle1, _battle2, _battle3, _battle4;
    TutorialType _type = TutorialType::None;
    bool _wasAwaitingTouch = false;
};

// Shows that page, unless another is up or the saved game has seen it.
void ShowTutorial(TutorialType type);

}  // namespace cinder
