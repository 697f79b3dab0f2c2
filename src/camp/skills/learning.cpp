/*
 * Decides which cards a filter shows and whether the hero can learn them, and carries out the
 * learning. Learn does not test the requirements, so callers ask CanLearn first.
 */
#include "camp/skills/learning.h"

#include "core/hub/game_manager.h"
#include "rules/items/bag_record.h"
#include "rules/sheets/system_data.h"
#include "rules/units/hero_record.h"

namespace cinder {

bool PassesFilter(const SkillRecord& skill, CardFilter filter) {
    constexpr int FIRST_OTHER_CATEGORY = 60;
    const CategoryCode category = skill.GetCategoryCode();
    switch (filter) {
        case CardFilter::All: return true;
        case CardFilter::Attacks: return category > CategoryCode::None && category < CategoryCode::Guard;
        case CardFilter::Guards: return category == CategoryCode::Guard;
        // Category 60 passes and 59 does not. A category above Guard but below 60 appears under
        // All alone.
        case CardFilter::Others: return ToInt(category) >= FIRST_OTHER_CATEGORY;
    }
    // Reached by a value outside the enum, which a cast button number could give; no card passes.
    return false;
}

bool MeetsRequirements(const SkillRecord& skill) {
    return GameManager::GetIsEquiped(skill) && GameManager::BagRecord().GetIsItemList(skill.GetMaterial());
}

bool CanLearn(const SkillRecord& skill) {
    return MeetsRequirements(skill) || SystemData::Instance().IsFullCraft();
}

void Learn(const SkillRecord& skill) {
    GameManager::HeroRecord().DeckRecord().AddSkillList(skill.ID, 1, true);
    for (const ItemPtr& material : skill.GetMaterial()) GameManager::BagRecord().RemoveItemInBag(material->ID);
}

}  // namespace cinder
