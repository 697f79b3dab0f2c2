/*
 * Scores what the hero could eat, wear, craft, learn, take or drop, and returns the best choice.
 * Candidates pass through a shared picker that accepts only scores above zero, so a score of zero
 * is a refusal. Crafting, taking and dropping also build a table of wanted materials from the gain
 * of each recipe and each card lesson. That table is worked out anew for each decision, so it
 * follows the present bag, gear and deck.
 */
#include "support/game/player/housekeeping.h"

#include <map>

#include "camp/craft/crafting.h"
#include "camp/items/item_rules.h"
#include "camp/skills/learning.h"
#include "core/hub/game_manager.h"
#include "rules/items/item_data.h"
#include "rules/skills/skill_data.h"
#include "support/game/player/hero_state.h"
#include "support/game/player/tactics.h"

namespace cinder::player {
namespace {

using enum SurvivalStatus;

// A recipe counts only at its own facility, so one that several lists hold is taken up once.
std::vector<const ItemParams*> AllRecipes() {
    std::vector<const ItemParams*> recipes;
    for (const FacilityCode facility : MembersOf<FacilityCode>()) {
        for (const ItemParams* recipe : ItemData::Instance().GetCraftList(facility)) {
            if (recipe->CraftElement.FacilityCode() == facility) recipes.push_back(recipe);
        }
    }
    return recipes;
}

// It fights hand to hand, so bows, flasks and instruments score nothing.
float GearScore(const ItemParams* item) {
    if (!item) return 0;
    const EquipmentElement& gear = item->EquipmentElement;
    const auto spec = [&](SpecCode code) { return gear.Specs()[ToInt(code)]; };
    // Strength 2 with weight 6 gives 16 - 3 = 13. An empty slot scores 0, so gear must beat 0 to
    // be worth wearing there.
    const int score = 8 * spec(SpecCode::Str) + 7 * spec(SpecCode::Tgh) + 3 * spec(SpecCode::Vit) + 5 * gear.Warm() +
                      30 * gear.SP() + 16 * gear.DP();
    return static_cast<float>(score) - static_cast<float>(gear.Weight()) / 2;
}

float GearGain(const ItemParams& item) {
    return IsEquipment(item)
               ? GearScore(&item) - GearScore(ItemIn(Hero().Equipments().at(item.EquipmentElement.Slot())))
               : 0;
}

float Nourishment(const ItemParams& item) {
    const FoodElement& food = item.FoodElement;
    // Slight poison costs two fifths of the value and poison above 50 all of it: food 20 and water
    // 10 with poison 30 come to 18.
    return static_cast<float>(food.Food() + food.Water()) * (food.Poison() > 50 ? 0 : food.Poison() > 0 ? 0.6f : 1);
}

bool CuresSomething(const ItemParams& item) {
    const std::string& ailment = item.UseElement.Skill();
    return !ailment.empty() &&
           (Hero().GetIsCondition(ailment) || (ailment == "Poison" && Hero().GetIsCondition("FoodPoison")));
}

float DeckEfficiency() {
    const CardList deck = Hero().DeckRecord().GetAllSkillList();
    float sum = 0;
    for (const auto& card : deck) sum += Efficiency(*card);
    // The floor of 1 keeps an empty deck from dividing by zero.
    return sum / static_cast<float>(std::max<size_t>(deck.size(), 1));
}

// Gives what each card that the hero is equipped for would add to her deck, where that is anything.
void ForEachLesson(const std::function<void(const SkillRecord&, float gain)>& visit) {
    const float usual = DeckEfficiency();
    for (const auto& card : SkillData::Instance().GetCraftSkillRecords()) {
        if (card->GetCategoryCode() == CategoryCode::Music || !GameManager::GetIsEquiped(*card)) continue;
        // A card must beat the deck's average by more than five percent. At efficiency 6 against
        // an average of 4 the gain is 25 * (1.5 - 1.05) = 11.25. Three copies in the deck are
        // enough.
        const float gain = 25 * (Efficiency(*card) / usual - 1.05f);
        if (gain > 0 && Hero().DeckRecord().GetSkillNum(card->ID) < 3) visit(*card, gain);
    }
}

// What making one is worth for its own sake.
float ProductGain(const ItemParams& product) {
    const BagRecord& bag = CurrentGame::Bag();
    const std::string& id = product.ID();
    if (IsEquipment(product)) return Carried(id) > 0 ? 0 : GearGain(product);
    if (id == "Pouch01") return bag.BagLevel1() < 3 ? 14 : 0;
    if (id == "Pouch02") return bag.BagLevel2() < 3 ? 14 : 0;
    if (id == "Torch") return Meter(Temperature) < 45 && !Hero().GetIsCondition("Torch") ? 20 : 0;
    if (id == FLINT) return Carried(id) == 0 ? 10 : 0;
    if (CuresSomething(product)) return Carried(id) == 0 ? 40 : 0;
    if (IsMedicine(product) && !IsEdible(product)) return Carried(id) == 0 ? 8 : 0;

    float gain = Nourishment(product);
    // Cooking is credited only with what it adds to the raw materials: a dish of 40 made from two
    // materials of 10 gains 20, halved to 10. The result may be negative.
    for (const std::string& material : product.CraftElement.Materilas()) {
        gain -= Nourishment(*ItemData::Instance().GetItemParams(material));
    }
    return Nourishment(product) > 0 ? gain / 2 : 0;
}

// What a unit of each material is wanted for, and how many. One that nearly completes something counts for more.
class Wants {
public:
    Wants() {
        for (const ItemParams* recipe : AllRecipes()) Want(recipe->CraftElement.GetMaterial(), ProductGain(*recipe));
        ForEachLesson([&](const SkillRecord& card, float gain) { Want(card.GetMaterial(), gain); });
        // An ingot's ore is wanted as much as the ingot.
        for (const ItemParams* recipe : AllRecipes()) {
            // This pass reads the worths set by the two before it, so it has to come last. The
            // factor 1.4 makes up for part of the division in Want: a product worth 20 with two
            // units of ore missing gives the ore 28 / 3, about 9.3.
            if (Lacks(recipe->ID())) Want(recipe->CraftElement.GetMaterial(), 1.4f * WorthOf(recipe->ID()));
        }
    }

    float WorthOf(const std::string& id) const { return _wants.contains(id) ? _wants.at(id).worth : 0; }
    bool Lacks(const std::string& id) const { return _wants.contains(id) && Carried(id) < _wants.at(id).units; }

private:
    struct Entry {
        float worth = 0;
        int units = 0;
    };

    // The gain is shared out over the units still missing, plus one: a gain of 20 with three units
    // missing is worth 5, and with none missing 20. Several uses of a material don't add up; the
    // highest worth and the largest number stand.
    void Want(const ItemList& materials, float gain) {
        if (gain <= 1) return;
        int missing = 0;
        for (const ItemPtr& material : materials) missing += std::max(material->Stack() - Carried(material->ID), 0);
        for (const ItemPtr& material : materials) {
            Entry& entry = _wants[material->ID];
            entry.worth = std::max(entry.worth, gain / static_cast<float>(1 + missing));
            entry.units = std::max(entry.units, material->Stack());
        }
    }

    std::map<std::string, Entry> _wants;
};

// Rates items on a scale where 100 means not to be parted with. Only the nourishment grows with
// the number of units.
float Worth(const ItemParams& item, int units, const Wants& wants) {
    if (item.IsImportant() || GearGain(item) > 0 || CuresSomething(item)) return 100;
    if (item.ID() == FLINT) return 25;
    if (item.ID() == EMPTY_BOTTLE) return 9;
    // An item that doesn't stack and isn't gear is held to be a key.
    const bool isKey = item.Stack() == 1 && !IsEquipment(item);
    return std::max({wants.WorthOf(item.ID()), Nourishment(item) * static_cast<float>(units) * 0.7f,
                     isKey              ? 12.0f
                     : IsMedicine(item) ? 11.0f
                                        : 0.0f});
}

// Plays the craft through on a trial bag, taking out the materials before the product goes in,
// because they may free the room it needs.
bool Fits(const ItemParams& product) {
    if (product.ID().starts_with("Pouch") || product.ID() == "Torch") return true;
    TrialBag bag;
    for (const std::string& material : product.CraftElement.Materilas()) {
        bag.Remove(material);
        // Water poured into a product without a bottle of its own leaves an empty bottle, which
        // needs room too.
        if (material == WATER_BOTTLE && !product.FoodElement.Bottle() && !bag.Add(EMPTY_BOTTLE)) return false;
    }
    return CurrentGame::Bag().GetIsEmptySlotAfterCraft(*MakeItem(product.ID())) && bag.Add(product.ID());
}

// Returns null unless some score is above zero. Equal scores keep the earlier item.
template <class Score>
ItemPtr Best(const ItemList& items, Score scoreOf) {
    ItemPtr best;
    float bestScore = 0;
    for (const ItemPtr& item : items) {
        const float score = scoreOf(*item);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(item, score);
    }
    return best;
}

}  // namespace

ItemPtr ChooseToConsume() {
    return Best(Stacks(), [](const ItemRecord& stack) -> float {
        const ItemParams& item = *stack.ItemParams();
        const FoodElement& food = item.FoodElement;
        // Nothing is wasted on a nearly full meter, and only real need is worth the risk of poisoning.
        const float limit = food.Poison() > 50 ? 0 : food.Poison() > 0 ? 15 : 55;
        const bool isFood = food.Food() > food.Water();
        float score = 0;
        if (CuresSomething(item)) {
            // Food reaches 210 at most, so a cure comes first. If there is no room for the bottle
            // the cure drops to 1, which still wins when nothing else helps.
            score = 1000;
        } else if (IsEdible(item) && Meter(isFood ? Hunger : Thirst) < limit) {
            score = 200.0f - static_cast<float>(food.Poison()) + (food.Freshness() > 0 ? 10.0f : 0.0f);
        }
        // A drink whose bottle would find no room is refused: anything else that helps comes first.
        return HasRoomToUseUpOne(stack) ? score : score / 1000;
    });
}

ItemPtr ChooseToEquip() {
    return Best(Stacks(), [](const ItemRecord& stack) { return GearGain(*stack.ItemParams()); });
}

std::string ChooseToCraft(FacilityCode facility) {
    ItemList atHand;
    for (const ItemParams* recipe : ItemData::Instance().GetCraftList(facility)) {
        const ItemPtr product = MakeItem(recipe->ID());
        if (HasMaterialsFor(*product) && Fits(*recipe)) atHand.push_back(product);
    }
    if (atHand.empty()) return {};

    // Built only once something can be made, since it goes through all recipes and lessons.
    const Wants wants;
    const ItemPtr best = Best(atHand, [&](const ItemRecord& product) {
        // The deductions set a threshold: a product must gain more than 1 for its own sake, or be
        // worth more than 5 as a material that is still lacking.
        const float asMaterial = wants.Lacks(product.ID) ? wants.WorthOf(product.ID) - 5 : 0;
        return std::max(ProductGain(*product.ItemParams()) - 1, asMaterial);
    });
    return best ? best->ID : "";
}

std::string ChooseToLearn() {
    std::string best;
    float bestGain = 0;
    ForEachLesson([&](const SkillRecord& card, float gain) {
        if (gain > bestGain && MeetsRequirements(card)) std::tie(best, bestGain) = std::pair(card.ID, gain);
    });
    return best;
}

int ChooseToForget() {
    const CardList deck = Hero().DeckRecord().GetAllSkillList();
    // A deck of fewer than ten cards is not thinned, which also means that the minimum below has a
    // card to find.
    if (deck.size() < 10) return 0;
    const auto& worst = *std::ranges::min_element(deck, {}, [](const auto& card) { return Efficiency(*card); });
    // With an average of 5, the worst card goes only if it is below 4.
    return Efficiency(*worst) < 0.8f * DeckEfficiency() ? worst->Order() : 0;
}

bool HasRoomFor(const ItemRecord& find) {
    return TrialBag().Add(find.ID);
}

ItemPtr LeastUsefulStack(const ItemPtr& keep) {
    const Wants wants;
    return Best(Stacks(), [&](const ItemRecord& stack) {
        // Turns worth upside down, so the least useful stack scores highest. A stack worth 100 or
        // more scores nothing and is never offered, and the result is null if that holds for all.
        return &stack == keep.get() ? 0 : 100 - Worth(*stack.ItemParams(), stack.Stack(), wants);
    });
}

ItemPtr ChooseToTake(const ItemList& finds) {
    const Wants wants;
    const ItemPtr spare = LeastUsefulStack();
    // With a full bag the find has to repay the stack it pushes out: a spare worth 5 sets the
    // price at 2 + 8 = 10. Without a spare the price is 100.
    const float roomCost = spare ? 2 + 1.6f * Worth(*spare->ItemParams(), spare->Stack(), wants) : 100;
    return Best(finds, [&](const ItemRecord& find) -> float {
        if (find.Stack() == 0) return 0;
        const ItemParams& item = *find.ItemParams();
        const float worth = Worth(item, 1, wants);
        if (!HasRoomFor(find)) return Carried(find.ID) == 0 || Nourishment(item) > 0 ? worth - roomCost : 0;
        const bool isSurplus = Carried(find.ID) >= item.Stack() && Nourishment(item) == 0;
        // The extra 0.1 lifts an otherwise worthless find above zero, so it is picked up while
        // there is room. Gear and food have to earn their place.
        return isSurplus ? 0 : worth + (IsEquipment(item) || IsEdible(item) ? 0 : 0.1f);
    });
}

}  // namespace cinder::player
