/*
 * Brackets the elements of one skill use. Begin clears the damage flags, pays and counts,
 * CountPasses says how often the elements repeat, and End settles the charge and wears conditions
 * down; the resolver calls them in that order. In between, elements call UseCharge and KeepCharge,
 * which only take notes for End. User, card and damage list are references, so changes reach the
 * real ones at once.
 */
#include "battle/skills/skill_use.h"

#include <algorithm>

#include "rules/skills/skill_calculator.h"
#include "rules/units/arithmetic.h"
#include "rules/units/percent_roll.h"

namespace cinder {

SkillUse::SkillUse(const SkillStatus& status, ISkillEngine& engine, const Handle<IBattleStage>& stage,
                   std::vector<int>& preDamage)
    : status(status),
      user(*status.SkillCard.UserRecord()),
      card(*status.SkillCard.SkillRecord()),
      params(card.SkillParams()),
      stage(stage),
      preDamage(preDamage),
      _engine(engine) {}

void SkillUse::Begin() {
    if (stage) {
        for (const auto& unit : stage->UnitRecords()) unit->SetDamagedInSkill(false);
    }
    // The roll is made only for skills with this option, and a success waives the costs entirely.
    const bool isFree = params.GetIsUsedSkillOption(UsedSkillOption::CostHalfRate) && RollPercent(50);
    if (!isFree && status.BootCode == BootCode::Use) PayCosts();

    if (IsTactical()) user.ConsumptionSkillNum = Plus(user.ConsumptionSkillNum, 1);
    if (params.CategoryCode == CategoryCode::AttackPhysical) user.AttackPhysicaNum = Plus(user.AttackPhysicaNum, 1);
}

void SkillUse::PayCosts() {
    const auto pay = [&](PointCode pool, int cost) {
        // A cost of 0 or less is skipped, so it is not passed on as a negative decrease.
        if (cost > 0) user.DecresePoint(pool, cost);
    };
    pay(PointCode::SkillPoint, SkillCalculator::GetSkillPoint(card, &user, true));
    pay(PointCode::ArrowPoint, SkillCalculator::GetArrowPoint(card, &user, true));
    pay(PointCode::FuelPoint, SkillCalculator::GetFuelPoint(card, &user, true));
}

int SkillUse::CountPasses() {
    // Far more than play reaches. The conditions may come from a saved game with any figures, and every pass waits.
    constexpr int MOST_PASSES = 20;
    // A condition's own skill takes neither the bonuses nor the cap.
    if (params.IsCondition) return params.Boot();
    // Only the bonus of the skill's own category is added. Boot 1, BootUpSkill 1 and
    // BootUpPhysicalAttack 2 give a physical attack 4 passes.
    const int passes = Plus(params.Boot(), user.Query(ConditionCode::BootUpSkill));
    switch (params.CategoryCode) {
        case CategoryCode::AttackPhysical:
            return std::min(Plus(passes, user.Query(ConditionCode::BootUpPhysicalAttack)), MOST_PASSES);
        case CategoryCode::AttackRange:
            return std::min(Plus(passes, user.Query(ConditionCode::BootUpRangeAttack)), MOST_PASSES);
        case CategoryCode::AttackChemical:
            return std::min(Plus(passes, user.Query(ConditionCode::BootUpChemicalAttack)), MOST_PASSES);
        default: return std::min(passes, MOST_PASSES);
    }
}

void SkillUse::End() {
    // Fired before the steps below, so a condition that wears off with this use can still boot its
    // skill.
    Fire(user, BootTimingCode::ActionSkill);
    if (_isUseCharge) user.SetStance(StanceCode::Charge, _charge);
    // These tests do not exclude each other: a guard skill steps conditions first as a skill, then
    // as a defense skill.
    if (params.CategoryCode != CategoryCode::None) user.StepConditions(DicreaseCode::Dicrease_UsedSkill);
    if (params.IsAttackSkill()) user.StepConditions(DicreaseCode::Dicrease_UsedAttackSkill);
    if (params.CategoryCode == CategoryCode::Guard) user.StepConditions(DicreaseCode::Dicrease_UsedDefenseSkill);
    if (IsTactical()) Fire(user, BootTimingCode::Consumption);
}

void SkillUse::UseCharge(const SkillElement& element) {
    // Nothing resets the flag, so one element without UnCharge is enough to spend the charge.
    if (!element.GetIsOption(ElementOption::UnCharge)) _isUseCharge = true;
}

void SkillUse::KeepCharge(int power) {
    _charge = Plus(_charge, power);
}

}  // namespace cinder
