/*
 * Runs the window of the bonfire on the cell given to InitBonfire. The map's active flag for that
 * cell tells whether the fire burns, and ShowButton turns it into the choice of buttons, at the
 * start and again after lighting and waking. Lighting spends a flint and sets the flag, while
 * cooking and sleeping open windows of their own.
 */
#include "camp/facilities/canvas_bonfire_controller.h"

#include "camp/craft/canvas_craft_controller.h"
#include "camp/dimming.h"
#include "camp/facilities/canvas_sleeping_controller.h"
#include "camp/facilities/rest.h"
#include "camp/messages.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "rules/floors/map_record.h"
#include "rules/items/bag_record.h"
#include "rules/sheets/prefab_data.h"

namespace cinder {
namespace {

constexpr char FLINT[] = "Flint01";

bool HasFlint() {
    return GameManager::BagRecord().GetIsItem(FLINT, 1);
}

}  // namespace

void CanvasBonfireController::InitBonfire(Handle<Animator> animator, Cell gridPosition) {
    _playerAnimator = std::move(animator);
    _gridPosition = gridPosition;
    // Comes after the cell is stored, since ShowButton looks up that cell's flag.
    ShowButton();
}

void CanvasBonfireController::StartCanvas() {
    _buttonOnfire->OnClickCallback = Bind(this, &CanvasBonfireController::TouchOnFire);
    _buttonCooking->OnClickCallback = Bind(this, &CanvasBonfireController::TouchCooking);
    _buttonSleep->OnClickCallback = Bind(this, &CanvasBonfireController::TouchSleep);
}

void CanvasBonfireController::ShowButton() {
    const bool isLit = GameManager::MapRecord().GetGridActive(_gridPosition);
    _buttonOnfire->GetObject().SetActive(!isLit);
    _buttonCooking->GetObject().SetActive(isLit);
    _buttonSleep->GetObject().SetActive(isLit);
    TintSlot(*_flintImage, *_backImage, HasFlint());
    // Each refresh warms the hero while the fire burns, so lighting the fire and waking beside it
    // do so too.
    if (isLit) WarmHero();
}

void CanvasBonfireController::TouchOnFire() {
    if (!HasFlint()) {
        SoundManager::Instance().PlayCancelSE();
        SayItemIsMissing("IgnitBonfire", FLINT);
        // Leaves through CloseLeave, as TouchClose would play the cancel sound a second time.
        return CloseLeave();
    }
    // The flint is spent before the routine starts, about a second before the cell becomes active.
    GameManager::BagRecord().RemoveItemInBag(FLINT);
    StartRoutine(LightFire());
}

Routine CanvasBonfireController::LightFire() {
    _windowAnimationController->Hide({});
    co_await Seconds{1};
    SoundManager::Instance().PlaySE("Boot");
    GameManager::MapRecord().SetGridActive(_gridPosition, true);
    co_await Seconds{1};
    // Runs after the flag is set and before the window opens again, so it reappears with cooking
    // and sleep in place of lighting.
    ShowButton();
    _windowAnimationController->Open({}, {});
}

void CanvasBonfireController::TouchCooking() {
    auto& cooking = Instantiate<CanvasCraftController>(PrefabData::Instance().CanvasCraftPrefab);
    cooking.Init(FacilityCode::Bonfire);
    cooking.Open({}, this);
}

Routine CanvasBonfireController::Sleep() {
    _windowAnimationController->Hide({});
    co_await BEFORE_SLEEP;
    // The bed passes an empty handle here. This window stays in use after waking, so it hands over
    // its animation.
    CanvasSleepingController::Show(_gridPosition, _windowAnimationController,
                                   Bind(this, &CanvasBonfireController::WakeUp));
}

void CanvasBonfireController::WakeUp() {
    RestHero();
    ShowButton();
}

void CanvasBonfireController::TouchClose() {
    SoundManager::Instance().PlayCancelSE();
    CloseLeave();
}

void CanvasBonfireController::CloseLeave() {
    // Captures the animator instead of the window, so the callback does not depend on the window
    // still being there.
    Close([party = _playerAnimator] {
        if (party) party->SetBool("Bonfire", false);
    });
}

}  // namespace cinder
