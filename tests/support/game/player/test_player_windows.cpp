// What the test player does in each window.

#include "camp/craft/craft_slot_controller.h"
#include "camp/items/item_rules.h"
#include "camp/items/item_slot_controller.h"
#include "camp/skills/skill_slot_controller.h"
#include "core/widgets/button_controller.h"
#include "core/windows/window_animation_controller.h"
#include "engine/ui/geometry.h"
#include "engine/ui/scroll_view.h"
#include "rules/events/root_data.h"
#include "support/game/player/hero_state.h"
#include "support/game/player/housekeeping.h"
#include "support/game/player/test_player.h"
#include "views/cards/card_controller.h"

namespace cinder {

using namespace player;

namespace {

// The object of the first shown view in the window that passes the test.
template <class View, class Test>
Object* FindView(const Object& window, Test test) {
    // Children that are hidden are skipped, so a view on a closed tab counts as missing and the
    // caller turns to that tab first.
    for (const View* view : window.GetComponentsInChildren<View>()) {
        if (view->GetObject().IsShown() && test(*view)) return &view->GetObject();
    }
    // Callers may pass this null straight to TryPress, which answers false for it.
    return nullptr;
}

// It looks for this very stack, since two stacks of one item have slots of their own.
Object* SlotOf(const Object& window, const ItemPtr& stack) {
    return FindView<ItemSlotController>(window, [&](const auto& slot) { return slot.ItemRecord() == stack; });
}

const GridRecord& PartyCell() {
    return *CurrentGame::Map().GetGridRecord(CurrentGame::Dungeon().GetCurrentGrid());
}

// A bonfire is not told from the cell: ActIn passes that facility itself once Cook has been
// pressed.
FacilityCode FacilityHere() {
    switch (PartyCell().GridCode()) {
        case GridCode::WorkBench: return FacilityCode::WorkBench;
        case GridCode::Forge: return FacilityCode::Forge;
        case GridCode::Anvil: return FacilityCode::Anvil;
        default: return FacilityCode::None;
    }
}

}  // namespace

// Does one move in the window that is open. A window still opening or leaving is left alone until
// a later call. Dialogs are answered before the count of moves, so a question asked over a window
// doesn't restart that window's count.
void TestPlayer::ActIn(Object& window) {
    const auto* animation = window.GetComponent<WindowAnimationController>();
    if (animation && (!animation->IsOpen() || animation->IsLeaving())) return;
    const std::string name = window.name;
    if (name == "Dialog") return AnswerDialog();
    if (_window != &window) std::tie(_window, _movesInWindow) = std::pair(&window, 0);
    if (name == "RouteWindow" || name == "RestartBagWindow") return ChooseAnswer(name);
    if (name == "AwakeWindow" || name == "EventWindow") return _game.PressKey(Key::Enter);

    // The game may keep refusing what the player thinks it can do.
    constexpr int MOST_MOVES = 30;
    // Moves 1 to 30 are played and the 31st closes the window. The story windows above return
    // earlier and are not counted.
    if (++_movesInWindow > MOST_MOVES) return Dismiss();
    if (name == "BonfireWindow") return UseBonfire();
    if (name == "BedWindow") return UseBed();
    if (name == "ForgetWindow") return Forget(window);
    if (name == "InventoryWindow") return UseItems(window, FacilityCode::None);
    if (name == "CraftWindow") return UseItems(window, _hasCooked ? FacilityCode::Bonfire : FacilityHere());
    if (name == "RewardWindow") return TakeLoot(window);
    if (name == "TrainingWindow") return Learn(window);

    // Bottling is tried on the first move only. With a thirst meter of 60 and two empty bottles,
    // move 1 presses Bottle and move 2 presses Drink; at 54 it drinks at once.
    const bool bottles = Meter(SurvivalStatus::Thirst) >= 55 && Carried(EMPTY_BOTTLE) > 0 && _movesInWindow == 1;
    if (name == "WaterWindow" && TryPress(bottles ? "Bottle" : "Drink")) return;
    // Reached by the windows not named above, and by the water window when its button can't be
    // pressed. The first button that takes a press ends the move.
    for (const char* goOn : {"YesButton", "UseHerb", "SearchWindow/Continue", "Agree"}) {
        if (TryPress(goOn)) return;
    }
    Dismiss();
}

// It agrees to what the camp asks, and to nothing else: a question that it did not cause may be "give up?".
void TestPlayer::AnswerDialog() {
    const bool isCamp = _game.IsShown("ItemPanel") || _game.IsShown("RewardWindow");
    // A dialog that offers no such answer gets its Dismiss button instead.
    if (!TryPress(isCamp ? "Dialog/Yes" : "Dialog/No")) TryPress("Dialog/Dismiss");
}

void TestPlayer::ChooseAnswer(const std::string& window) {
    if (!_game.IsShown("ChoiceA")) {
        // Before its answers show, a press would leave the bag's window.
        if (window == "RouteWindow" || _game.IsShown("NextPage")) _game.PressKey(Key::Enter);
        return;
    }
    // This holds only where the cell's event has no row in the root table.
    bool takesSecond = !CanReach(RootEventCode::A, _goal);
    if (const RootParams* event = RootData::Instance().GetRootIDParams(PartyCell().RootEventID())) {
        // ChangeSelect tells which answer changes the root: 1 is the second. If the change leads
        // towards the goal and ChangeSelect is 1, it takes ChoiceB; if it leads away, true and
        // false differ and it takes ChoiceA. With ChangeSelect 0 both results turn round.
        takesSecond = LeadsTowards(event->ChangeRoot(), _goal) == (event->ChangeSelect() == 1);
    }
    TryPress(takesSecond ? "ChoiceB" : "ChoiceA");
}

// An unlit fire is lit or left. At a lit one it cooks first, then sleeps, then leaves, one step
// for each call.
void TestPlayer::UseBonfire() {
    const bool isLeaving = _explorer.IsLeaving();
    if (_game.IsShown("Ignite")) {
        const bool wantsFire = WantsWarmth(isLeaving) || WantsSleep(isLeaving);
        if (!wantsFire || Carried(FLINT) == 0 || !TryPress("Ignite")) Dismiss();
    } else if (!_hasCooked && !ChooseToCraft(FacilityCode::Bonfire).empty()) {
        // Set only when the press worked. ActIn then opens the craft window with the bonfire's
        // recipes, and the next visit here goes on to sleep.
        _hasCooked = TryPress("Cook");
    } else if (!WantsSleep(isLeaving) || !TryPress("Sleep")) {
        Dismiss();
    }
}

void TestPlayer::UseBed() {
    // Sleep comes before forgetting. An order of 0 means that there is no card to forget.
    const bool forgets = !WantsSleep(_explorer.IsLeaving()) && ChooseToForget() != 0;
    TryPress(forgets ? "Forget" : "Sleep");
}

void TestPlayer::Forget(Object& window) {
    const int order = ChooseToForget();
    // Cards are matched by order, which tells two cards of the same skill apart. Views without a
    // record are passed over.
    Object* card = FindView<CardController>(
        window, [&](const auto& view) { return view.SkillRecord() && view.SkillRecord()->Order() == order; });
    if (!TryPress(card) || !TryPress("ForgetCard")) Dismiss();
}

// Asks the same choices as UseItems does without a facility, so the two must change together or
// the bag would be opened for nothing.
bool TestPlayer::WantsBag() const {
    return ChooseToConsume() || ChooseToEquip() || !ChooseToCraft(FacilityCode::None).empty();
}

// Crafting goes first, then gear, then food and other things to use up. Each call does one of
// them, and the window closes when none is left.
void TestPlayer::UseItems(Object& window, FacilityCode facility) {
    if (const std::string product = ChooseToCraft(facility); !product.empty()) return CraftItem(window, product);

    const ItemPtr gear = ChooseToEquip();
    const ItemPtr stack = gear ? gear : ChooseToConsume();
    if (!stack) return Dismiss();
    if (!SlotOf(window, stack)) TryPress("BagTab");
    // Gear skips this check, as only using something up can leave a remainder that needs a place.
    if (!gear && !HasRoomToUseUpOne(*stack)) return MakeRoomToUseUp(window, stack);
    // Pressing the slot selects the stack, and only then does the button act on it. The slot is
    // looked up again because the tab may just have changed.
    if (TryPress(SlotOf(window, stack))) TryPress(gear ? "Equip" : IsEdible(*stack->ItemParams()) ? "Eat" : "Use");
}

// As a player does when the bottle of the only drink would find no room: throws out what is worth least.
void TestPlayer::MakeRoomToUseUp(Object& window, const ItemPtr& stack) {
    const ItemPtr spare = LeastUsefulStack(stack);
    if (!spare) return Dismiss();
    // The number of units is read once, as the stack shrinks with the presses. If one unit of
    // three makes enough room, the other two are kept. The slot is sought anew each time, and a
    // missing one ends the loop.
    for (int units = spare->Stack(); units > 0 && !HasRoomToUseUpOne(*stack) && TryPress(SlotOf(window, spare));
         --units) {
        TryPress("Dump");
    }
}

void TestPlayer::CraftItem(Object& window, const std::string& id) {
    // A function rather than a pointer, because each tab pressed below may bring the recipe's slot
    // into view.
    const auto recipe = [&] {
        return FindView<CraftSlotController>(window, [&](const auto& slot) { return slot.CraftRecord()->ID == id; });
    };
    if (!recipe()) TryPress("RecipesTab");
    // The category's button is named after the product's category, which is read from an item made
    // just for this.
    if (!recipe()) TryPress(fmt::format("{}Category", MakeItem(id)->ItemParams()->Category()));
    if (TryPress(recipe())) TryPress("Actions/Craft");
}

void TestPlayer::TakeLoot(Object& window) {
    ItemList finds;
    // Only the slots under Finds are offered as loot, since the window shows the bag's slots too.
    for (const auto* slot : window.Find("Finds")->GetComponentsInChildren<ItemSlotController>()) {
        if (slot->ItemRecord()) finds.push_back(slot->ItemRecord());
    }
    const ItemPtr find = ChooseToTake(finds);
    if (!find) {
        if (!TryPress("Reroll")) Dismiss();
    } else if (HasRoomFor(*find)) {
        if (TryPress(SlotOf(window, find))) TryPress("Take");
    } else {
        // Here the whole stack has to go to free its place. The find itself is taken on a later
        // move.
        const ItemPtr spare = LeastUsefulStack();
        for (int units = spare->Stack(); units > 0 && TryPress(SlotOf(window, spare)); --units) TryPress("Dump");
    }
}

void TestPlayer::Learn(Object& window) {
    const std::string id = ChooseToLearn();
    if (id.empty()) return Dismiss();
    const auto lesson = [&] {
        return FindView<SkillSlotController>(window, [&](const auto& slot) { return slot.SkillRecord()->ID == id; });
    };
    // A lesson that the current filter hides appears under this one.
    if (!lesson()) TryPress("AllFilter");
    if (TryPress(lesson())) TryPress("Learn");
}

bool TestPlayer::TryPress(std::string_view path) {
    // Several objects may answer to one path, so it goes on until one of them takes the press.
    for (Object* target : _game.FindAll(path)) {
        if (TryPress(target)) return true;
    }
    return false;
}

bool TestPlayer::TryPress(Object* object) {
    // Frames pass while it scrolls, and the object may be destroyed in them. The handle is
    // therefore tested again before each use.
    const Handle<Object> target = object;
    if (const auto* list = target ? target->GetComponentInParent<ScrollView>() : nullptr) {
        const Vec2 middle = ScreenRect(list->GetObject()).Center();
        // At most 80 turns of the wheel, with two frames after each for the list to move. The
        // target's side of the list's middle sets the direction.
        for (int turns = 0; turns < 80 && target && !_game.CanTap(*target); ++turns) {
            _game.Wheel(middle, ScreenRect(*target).Center().y > middle.y ? 1 : -1);
            _game.Step(2);
        }
    }
    if (!target || !_game.CanTap(*target)) return false;
    const auto* button = target->GetComponent<ButtonController>();
    // A button with a delay is held a little longer than it asks: 0.5 seconds becomes 0.7. Others
    // get a plain tap.
    _game.Hold(*target, button && button->DelayTime > 0 ? button->DelayTime + 0.2f : 0);
    _game.Step();
    return true;
}

void TestPlayer::Dismiss() {
    for (const char* way : {"CloseButton", "Refuse", "NoButton", "AccountDialog/No", "AccountDialog/Ok"}) {
        if (TryPress(way)) return;
    }
    // What has no such button closes at a touch beside it.
    _game.TapAt({10, 900});
}

}  // namespace cinder
