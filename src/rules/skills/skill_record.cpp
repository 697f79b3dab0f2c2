/*
 * Works out what one copy of a card costs, how it is used and what learning another takes, by
 * combining its definition with the copy's own state. SkillParams fetches the definition on first
 * need, and the cost and use rules read it there. Changes to cost and level are kept in separate
 * fields: Used ends the short-lived cost change and may lower the battle-long one, and
 * FinishedBattle clears them all.
 */
#include "rules/skills/skill_record.h"

#include "rules/items/item_record.h"
#include "rules/run/current_game.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/hero_record.h"

namespace cinder {

// The condition's power is kept only if the condition converts it; otherwise SkillPower elements
// draw on 0.
SkillRecord::SkillRecord(const ConditionParams& conditionParams, int conditionPower)
    : ID(conditionParams.Skill()), _specPower(conditionParams.IsConvertToSpecPower() ? conditionPower : 0) {}

const SkillParams& SkillRecord::SkillParams() const {
    // The pointer is kept after the first lookup, so ID has to be final by then.
    if (!_skillParams) _skillParams = &SkillData::Instance().RequireSkillParams(ID);
    return *_skillParams;
}

// Only the stored level counts: what a battle adds makes a card stronger, not cheaper.
bool SkillRecord::HasLevelRule(SkillLevelCode code) const {
    return _level >= 2 && SkillParams().GetIsLevelCode(code);
}

UseCode SkillRecord::GetUseCode() const {
    const UseCode useCode = SkillParams().UseCode;
    return useCode == UseCode::Tactical && HasLevelRule(SkillLevelCode::NoConsumption) ? UseCode::None : useCode;
}

Color SkillRecord::GetCardColor() const {
    return PrefabData::Instance().GetColor(fmt::format("Card_{}", GetUseCode()));
}

int SkillRecord::GetLevel(bool isReal) const {
    return isReal ? _level : Plus(_level, _changeLevel);
}

void SkillRecord::AddChangeInnerLevel(int level) {
    _changeLevel = Plus(_changeLevel, level);
}

int SkillRecord::GetSkillPoint() const {
    // Summed in 64 bits so that large changes can't overflow before Saturate narrows the result. A
    // cost of 2 with a turn change of -3 gives -1, or -2 with CostDown, and either ends as 0.
    const int64_t cost = int64_t{SkillParams().SkillPoint} + _turningChangeSP + _battleChangeSP;
    return std::max(Saturate(cost - (HasLevelRule(SkillLevelCode::CostDown) ? 1 : 0)), 0);
}

int SkillRecord::GetFuelPoint() const {
    return std::max(SkillParams().MaterialPoint - (HasLevelRule(SkillLevelCode::CostDown) ? 1 : 0), 0);
}

void SkillRecord::Used() {
    _turningChangeSP = 0;
    // A card costing 3 with this option costs 2 after one use and 1 after the next, until the
    // battle ends.
    if (SkillParams().GetIsUsedSkillOption(UsedSkillOption::CostDownSP)) _battleChangeSP = Minus(_battleChangeSP, 1);
}

void SkillRecord::FinishedBattle() {
    _changeLevel = 0;
    _turningChangeSP = 0;
    _battleChangeSP = 0;
}

bool SkillRecord::IsGetAttribute(AttributeCode attribute, UnitRecord* userRecord, bool isReal) const {
    for (const BootCode bootCode : cinder::SkillParams::BOOT_CODES) {
        for (const SkillElement& element : SkillParams().GetSkillElements(bootCode)) {
            if (element.GetAttribute(userRecord, isReal) == attribute) return true;
        }
    }
    return false;
}

bool SkillRecord::IsGetOption(ElementOption elementOption) const {
    for (const BootCode bootCode : cinder::SkillParams::BOOT_CODES) {
        const std::vector<SkillElement>& elements = SkillParams().GetSkillElements(bootCode);
        // The first list that has elements decides; later lists aren't looked at, even if their
        // elements have the option.
        if (!elements.empty()) return elements.front().GetIsOption(elementOption);
    }
    return false;
}

std::vector<std::shared_ptr<ItemRecord>> SkillRecord::GetMaterial() const {
    // With 2 copies owned this is 5, so a skill listing A, A and B asks for 10 of A and 5 of B.
    const int perListing = 2 * CurrentGame::Hero().DeckRecord().GetSkillNum(ID) + 1;
    const std::vector<std::string>& listed = SkillParams().CraftMaterials();
    std::vector<std::shared_ptr<ItemRecord>> materials;
    for (const std::string& id : listed) {
        if (std::ranges::count(materials, id, &ItemRecord::ID) > 0) continue;
        const auto listings = static_cast<int>(std::ranges::count(listed, id));
        materials.push_back(std::make_shared<ItemRecord>(id, listings * perListing));
    }
    return materials;
}

}  // namespace cinder
