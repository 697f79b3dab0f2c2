/*
 * Works out which items a run can come by, and checks the recipes of items and skills. FoundItems
 * gathers what the content hands out directly, and ObtainableItems enlarges that set by crafting,
 * spoiling and emptied bottles until it stops growing. CheckItems builds the set once and passes
 * it to CheckItem, which reports items outside it. IsOffered serves both sides, so a recipe at a
 * facility that no floor offers neither yields an item nor passes the check.
 */
#include "checks.h"
#include "rules/events/event_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/game_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

using Ids = std::set<std::string>;

// None and Bonfire are true for whichever floor is asked first, so they need no more than one
// floor to exist. A facility without a case here counts as not offered, and recipes that use it
// are reported.
bool IsOffered(FacilityCode facility) {
    return std::ranges::any_of(DungeonData::Instance().DungeonList(), [&](const DungeonParams* floor) {
        const DungeonEnvironment& offers = floor->DungeonEnvironment();
        switch (facility) {
            case FacilityCode::None:
            case FacilityCode::Bonfire: return true;
            case FacilityCode::WorkBench: return offers.Workbench();
            case FacilityCode::Forge: return offers.Forge();
            case FacilityCode::Anvil: return offers.Anvil();
            default: return false;
        }
    });
}

// What the hero starts with, finds, wins or is given.
Ids FoundItems() {
    Ids ids{"NapaSolna"};
    const auto add = [&](const std::vector<std::string>& more) { ids.insert(more.begin(), more.end()); };
    for (const ItemParams* item : ItemData::Instance().ItemParamsList()) {
        // Items of these three nodes need a Random above 0 to count as drawn, while a Chest item
        // counts whatever its Random is. An Ore item with 0 thus needs another source.
        const bool isDrawn = Ids{"Junk", "Grass", "Ore"}.contains(item->Node()) && item->Random() > 0;
        if (isDrawn || item->Node() == "Chest") ids.insert(item->ID());
    }
    for (const DungeonParams* floor : DungeonData::Instance().DungeonList()) {
        // Only monsters listed on some floor yield their drops. An unknown ID is passed over here,
        // as CheckFloor reports it.
        for (const std::string& id : floor->DungeonEnemy().EnemyIDs()) {
            // A drop list can also put the word "None" into the set, so the set is not a list of
            // valid item IDs.
            if (const EnemyParams* monster = EnemyData::Instance().GetEnemyParams(id)) add(monster->DropItems());
        }
    }
    for (const EventParams* event : EventData::Instance().EventList()) {
        for (const EventRewardID& reward : event->EventRewardIDs()) add(reward.RewardItemIDs());
    }
    add(GameData::Instance().GetGameParamsKeyAll("BedItem"));
    return ids;
}

// Those, and all that can be made of them or that they turn into.
Ids ObtainableItems() {
    Ids ids = FoundItems();
    const auto isHad = [&](const std::string& id) { return ids.contains(id); };
    // Repeats until a whole pass adds nothing, because the list need not have materials before
    // what is made of them. If the first item needs the fifth, the fifth may enter in pass one,
    // the first in pass two, and pass three ends the loop.
    for (size_t before = 0; before != ids.size();) {
        before = ids.size();
        // Filling a bottle is not a recipe. It stands inside the loop because the empty bottle may
        // itself come from food found in an earlier pass.
        if (isHad("EmptyBottle")) ids.insert("WaterBottle");
        for (const ItemParams* item : ItemData::Instance().ItemParamsList()) {
            const CraftElement& recipe = item->CraftElement;
            // The test for an empty recipe is needed: all_of is true for an empty list, so items
            // without a recipe would otherwise count as craftable.
            if (!recipe.Materilas().empty() && IsOffered(recipe.FacilityCode()) &&
                std::ranges::all_of(recipe.Materilas(), isHad)) {
                ids.insert(item->ID());
            }
            // Only an item that can be had can spoil or leave its bottle behind.
            if (!isHad(item->ID())) continue;
            if (item->FoodElement.Freshness() > 0) ids.insert(item->FoodElement.Spoil());
            if (item->FoodElement.Bottle()) ids.insert("EmptyBottle");
        }
    }
    return ids;
}

// The bag counts only one stack of a material.
void CheckMaterials(Findings& findings, const std::string& place, const std::vector<std::string>& materials) {
    // A recipe names a material once for each piece. Three times the same ID with a stack of 2
    // gives 3 > 2 and a fault; the repeated passes add the same line, which Findings keeps once.
    for (const std::string& id : materials) {
        findings.NeedItem(place, id);
        const ItemParams* material = ItemData::Instance().GetItemParams(id);
        if (material && std::ranges::count(materials, id) > material->Stack()) {
            findings.Add(place, "it takes more '{}' than one stack holds", id);
        }
    }
}

void CheckItem(Findings& findings, const ItemParams& item, const Ids& obtainable) {
    const std::string place = InSheet("Item", item.ID());
    findings.NeedAsset(InTable("items", item.ID()), item.Icon());
    if (!obtainable.contains(item.ID())) findings.Add(place, "it has no source");
    if (!item.FoodElement.Spoil().empty()) findings.NeedItem(place, item.FoodElement.Spoil());
    // The skill of a usable item must be one of these IDs or be left out.
    if (!Ids{"", "Poison", "Fracture", "Laceration", "Infection"}.contains(item.UseElement.Skill())) {
        findings.Add(place, "no medicine cures '{}'", item.UseElement.Skill());
    }

    const CraftElement& recipe = item.CraftElement;
    CheckMaterials(findings, place, recipe.Materilas());
    // A recipe needs both a category and a facility that some floor offers. Items without
    // materials are exempt.
    if (!recipe.Materilas().empty() && (item.Category() == CraftCategory::None || !IsOffered(recipe.FacilityCode()))) {
        findings.Add(place, "no crafting list shows its recipe");
    }
}

void CheckLearning(Findings& findings, const SkillParams& skill) {
    const std::string place = InSheet("Skill", skill.ID);
    CheckMaterials(findings, place, skill.CraftMaterials());
    const int slot = skill.CraftEquipmentSlot();
    // A negative slot means that no equipment is asked for. Slot 0 is already a real one and needs
    // an item of the given grade.
    if (slot >= 0 && !ItemData::Instance().FindItemSLotAndGrade(slot, skill.CraftEquipmentGrade())) {
        findings.Add(place, "there is no item of grade {} for slot {}", skill.CraftEquipmentGrade(), slot);
    }
}

}  // namespace

void CheckItems(Findings& findings) {
    // Built once for all items, since it depends on the whole content and not on the item being
    // checked.
    const Ids obtainable = ObtainableItems();
    for (const ItemParams* item : ItemData::Instance().ItemParamsList()) CheckItem(findings, *item, obtainable);
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) CheckLearning(findings, *skill);
    for (const std::string& id : GameData::Instance().GetGameParamsKeyAll("BedItem")) {
        findings.NeedItem("sheets/Game.csv (BedItem)", id);
    }
    // These IDs are tested even if no recipe, drop or reward names them.
    for (const std::string_view id : {"NapaSolna", "Flint01", "EmptyBottle", "WaterBottle", "IronIngot", "Bow", "Torch",
                                      "Fuel", "Pouch01", "Pouch02"}) {
        findings.NeedItem("sheets/Item.csv", id);
    }
}

}  // namespace cinder
