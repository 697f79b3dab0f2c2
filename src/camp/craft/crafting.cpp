/*
 * Carries out a recipe on the current bag and hero. Craft checks the materials, then sends
 * pouches, torch and fuel to their own functions and the rest to MakeProduct. Each of these tests
 * its refusal before it spends anything, so a refused craft leaves the game as it was.
 */
#include "camp/craft/crafting.h"

#include "camp/items/item_rules.h"
#include "rules/run/current_game.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

constexpr int MAX_POUCH_LEVEL = 3;
constexpr int TORCH_STEPS = 100;
constexpr int FUEL_POINTS = 5;

// A bow drills the hole and is not used up.
bool IsTool(std::string_view material) {
    return material == "Bow";
}

// Iron is quenched in the water, so its bottle comes back.
bool ReturnsBottle(const ItemRecord& recipe, std::string_view material) {
    return material == WATER_BOTTLE && recipe.ID == "IronIngot";
}

// Takes the whole list, without the exceptions for tools and bottles that MakeProduct makes.
void SpendAllMaterials(const ItemRecord& recipe) {
    for (const std::string& material : recipe.Materials()) CurrentGame::Bag().RemoveItemInBag(material);
}

CraftOutcome SewPouch(const ItemRecord& recipe, int pouch, int level) {
    // A pouch at level 2 can still be sewn larger; at level 3 it is refused with the materials
    // unspent.
    if (level >= MAX_POUCH_LEVEL) return CraftOutcome::PouchIsFull;
    CurrentGame::PlaySE("Craft");
    SpendAllMaterials(recipe);
    CurrentGame::Bag().LevelUpBag(pouch);
    return CraftOutcome::Applied;
}

CraftOutcome LightTorch(const ItemRecord& recipe) {
    CurrentGame::Hero().AddCondition("Torch", TORCH_STEPS);
    CurrentGame::UpdateInfo();
    CurrentGame::PlaySE("Craft");
    SpendAllMaterials(recipe);
    return CraftOutcome::Applied;
}

CraftOutcome Refuel() {
    HeroRecord& hero = CurrentGame::Hero();
    // Refused only at the limit or above it. One point below, the full FUEL_POINTS are still
    // passed to AddPoint.
    if (hero.GetPoint(PointCode::FuelPoint) >= hero.GetInitPoint(PointCode::FuelPoint, false)) {
        return CraftOutcome::FuelIsFull;
    }
    CurrentGame::PlaySE("Craft");
    hero.AddPoint(PointCode::FuelPoint, FUEL_POINTS);
    CurrentGame::UpdateInfo();
    return CraftOutcome::Refuelled;
}

// The bag's own estimate knows nothing of tools that stay and bottles that come back.
bool FitsInBag(const ItemRecord& recipe) {
    if (!CurrentGame::Bag().GetIsEmptySlotAfterCraft(recipe)) return false;
    TrialBag trial;
    // Follows the same order as MakeProduct. For "IronIngot" the water bottle leaves first, then
    // the empty bottle has to find room, and the ingot itself is tried last, when all materials
    // are out.
    for (const std::string& material : recipe.Materials()) {
        if (!IsTool(material)) trial.Remove(material);
        if (ReturnsBottle(recipe, material) && !trial.Add(EMPTY_BOTTLE)) return false;
    }
    return trial.Add(recipe.ID);
}

CraftOutcome MakeProduct(const ItemRecord& recipe) {
    // The product's room is tested here although the caller adds it, so nothing else should enter
    // the bag in between.
    if (!FitsInBag(recipe)) return CraftOutcome::BagIsFull;
    BagRecord& bag = CurrentGame::Bag();
    for (const std::string& material : recipe.Materials()) {
        if (!IsTool(material)) bag.RemoveItemInBag(material);
        if (ReturnsBottle(recipe, material)) bag.AddInBag(ItemRecord(EMPTY_BOTTLE, 1), BagRecord::WITH_POPUP);
    }
    CurrentGame::PlaySE("Craft");
    return CraftOutcome::Made;
}

}  // namespace

bool HasMaterialsFor(const ItemRecord& recipe) {
    return CurrentGame::Bag().GetIsItemList(recipe.GetMaterialRecords());
}

CraftOutcome Craft(const ItemRecord& recipe) {
    if (!HasMaterialsFor(recipe)) return CraftOutcome::LacksMaterials;
    // The number names the pouch for LevelUpBag and has to match the level read beside it: 0 with
    // BagLevel1, 1 with BagLevel2.
    if (recipe.ID == "Pouch01") return SewPouch(recipe, 0, CurrentGame::Bag().BagLevel1());
    if (recipe.ID == "Pouch02") return SewPouch(recipe, 1, CurrentGame::Bag().BagLevel2());
    if (recipe.ID == "Torch") return LightTorch(recipe);
    if (recipe.ID == "Fuel") return Refuel();
    return MakeProduct(recipe);
}

}  // namespace cinder
