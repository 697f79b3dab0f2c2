/*
 * Holds the rules by which items act on the current hero and bag. Exchanges that could fail for
 * lack of room are either tried on a TrialBag first or ordered so that the bag's refusal comes
 * before any lasting change. Records are matched by identity where the very item matters and by ID
 * otherwise.
 */
#include "camp/items/item_rules.h"

#include <algorithm>

#include "rules/run/current_game.h"
#include "rules/units/hero_record.h"
#include "rules/units/percent_roll.h"

namespace cinder {
namespace {

constexpr int FOOD_POISON_POWER = 50;

// Looks for the exact stack by ID and UUID, then falls back to the first slot with that ID, which
// also serves a fresh product that is not itself in the bag. The result points into the bag, so
// Equip can swap through it; null means there is none.
ItemPtr* FindBagSlotOf(const ItemRecord& item) {
    BagRecord& bag = CurrentGame::Bag();
    for (ItemPtr& slot : bag.BagSlots()) {
        if (slot && slot->ID == item.ID && slot->UUID() == item.UUID()) return &slot;
    }
    const int first = bag.GetBagSlotNo(item.ID);
    return first < 0 ? nullptr : &bag.BagSlots()[first];
}

// The stack keeps its slot, so the worn item needs another place. A stack of 3 drops to 2, and
// goes back to 3 if the bag refuses.
bool EquipOneOfSeveral(ItemRecord& stack, ItemPtr& worn) {
    stack.DecreaseStack();
    if (ItemIn(worn) && !CurrentGame::Bag().AddInBag(*worn, BagRecord::SILENT)) {
        stack.IncreaseStack(1);
        return false;
    }
    worn = MakeItem(stack.ID);
    return true;
}

}  // namespace

bool IsMedicine(const ItemParams& item) {
    return !item.UseElement.Skill().empty();
}

bool IsEdible(const ItemParams& item) {
    return item.FoodElement.Food() > 0 || item.FoodElement.Water() > 0;
}

bool IsEquipment(const ItemParams& item) {
    return item.EquipmentElement.Slot() >= 0 && item.EquipmentElement.Slot() < UnitRecord::EQUIPMENT_SLOTS;
}

void Cure(const ItemParams& medicine) {
    HeroRecord& hero = CurrentGame::Hero();
    const std::string& ailment = medicine.UseElement.Skill();
    const bool isWound = ailment == "Laceration" || ailment == "Infection";
    if (isWound || ailment == "Poison" || ailment == "Fracture") hero.ConditionRecord().RemoveCondition(ailment);
    if (ailment == "Poison") hero.ConditionRecord().RemoveCondition("FoodPoison");
    // Either wound medicine resets the infection value, though only the condition it names is
    // removed above.
    if (isWound) hero.SetInfection(0);
}

void Nourish(const ItemParams& food) {
    HeroRecord& hero = CurrentGame::Hero();
    const FoodElement& element = food.FoodElement;
    hero.RecoverySurvive(SurvivalStatus::Hunger, static_cast<float>(element.Food()), true);
    hero.RecoverySurvive(SurvivalStatus::Thirst, static_cast<float>(element.Water()), true);
    // Poison is the chance in percent; at 0 there is no roll at all.
    if (element.Poison() > 0 && RollPercent(element.Poison())) {
        CurrentGame::PlaySE("Negative");
        hero.AddCondition("FoodPoison", FOOD_POISON_POWER);
    }
}

void UseUpOne(ItemRecord& item) {
    // A negative index marks a record outside the bag, such as a find, so only its own count
    // drops.
    if (item.Index() < 0) return item.DecreaseStack();
    // Read before the removal, while the unit is still there.
    const bool leavesBottle = item.ItemParams()->FoodElement.Bottle();
    CurrentGame::Bag().RemoveItemInBag(item.ID);
    if (leavesBottle) CurrentGame::Bag().AddInBag(ItemRecord(EMPTY_BOTTLE, 1), BagRecord::WITH_POPUP);
}

bool HasRoomToUseUpOne(const ItemRecord& item) {
    if (item.Index() < 0 || !item.ItemParams()->FoodElement.Bottle()) return true;
    TrialBag trial;
    // The unit goes first, so any room it frees counts for the bottle.
    trial.Remove(item.ID);
    return trial.Add(EMPTY_BOTTLE);
}

bool Equip(const ItemRecord& item) {
    ItemPtr* slot = FindBagSlotOf(item);
    if (!slot) return false;
    // The sheet's slot is used as an index, so the item must pass IsEquipment.
    ItemPtr& worn = CurrentGame::Hero().Equipments().at(item.ItemParams()->EquipmentElement.Slot());
    if ((*slot)->Stack() > 1) return EquipOneOfSeveral(**slot, worn);

    // A single unit trades places with the worn item, which needs no spare room. A slot that
    // received no real item is then set to null.
    std::swap(*slot, worn);
    if (!ItemIn(*slot)) *slot = nullptr;
    return true;
}

bool TakeOff(const ItemRecord& worn) {
    // Found by identity: a newer sheet may have moved the item to another slot since it was put on.
    auto& equipment = CurrentGame::Hero().Equipments();
    const auto slot = std::ranges::find(equipment, &worn, &ItemPtr::get);
    // The slot is emptied only after the bag has accepted the item, and an item that is not worn
    // never reaches the bag.
    if (slot == equipment.end() || !CurrentGame::Bag().AddInBag(worn, BagRecord::SILENT)) return false;
    *slot = nullptr;
    return true;
}

bool TakeFind(ItemRecord& find) {
    // Added before the find is reduced, so a full bag leaves the find whole.
    if (!CurrentGame::Bag().AddInBag(ItemRecord(find.ID, 1), BagRecord::WITH_POPUP)) return false;
    find.DecreaseStack();
    return true;
}

bool FillBottle() {
    TrialBag trial;
    trial.Remove(EMPTY_BOTTLE);
    if (!trial.Add(WATER_BOTTLE)) return false;
    CurrentGame::Bag().RemoveItemInBag(EMPTY_BOTTLE);
    return CurrentGame::Bag().AddInBag(ItemRecord(WATER_BOTTLE, 1), BagRecord::WITH_POPUP);
}

// Copying the bag copies only pointers to its stacks. Each stack is therefore cloned, or a trial
// removal would reduce the real one.
TrialBag::TrialBag() : _bag(CurrentGame::Bag()) {
    for (ItemPtr& slot : _bag.BagSlots()) {
        slot = slot && slot->Stack() > 0 ? std::make_shared<ItemRecord>(*slot) : nullptr;
    }
}

void TrialBag::Remove(const std::string& id) {
    // Asked for what it lacks, a bag would take it off the real hero.
    if (_bag.GetBagSlotNo(id) >= 0) _bag.RemoveItemInBag(id);
}

bool TrialBag::Add(const std::string& id) {
    return _bag.AddInBag(ItemRecord(id, 1), BagRecord::SILENT);
}

}  // namespace cinder
