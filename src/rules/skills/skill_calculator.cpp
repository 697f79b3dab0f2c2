/*
 * Works out what a card costs its user and how strong one of its elements is. GetSkillPower
 * gathers base, rate and source in a PowerTerms, adds the level and the bonuses, and scales the
 * total last, for damage alone. The cost functions start from the card's own cost and let the
 * user's conditions raise, lower or cancel it. Without a user each condition counts as 0, so costs
 * stay as the card has them. The isReal flag goes along with each question about conditions, so a
 * preview and a real use share one path.
 */
#include "rules/skills/skill_calculator.h"

#include "rules/sheets/system_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/sides.h"

namespace cinder {
namespace {

using enum ConditionCode;

// CostMinus_Over takes 1 off a cost of at least this.
constexpr int DEAR_COST = 3;
// Added to the rate for each card that an element's option counts.
constexpr int RATE_PER_CARD = 10;
constexpr int CRITICAL_BONUS = 10000;
// Target codes above this aim beyond the user's own side.
constexpr int LAST_FRIENDLY_TARGET = 100;

// The user's conditions, asked for real or only for show.
struct Conditions {
    UnitRecord* user;
    bool isReal;

    int Sum(ConditionCode code) const { return user ? user->BootCondition(code, isReal) : 0; }
    bool Hold(ConditionCode code) const { return Sum(code) > 0; }
    int Net(ConditionCode up, ConditionCode down) const {
        // Asks for `up` before `down`. As two arguments of one call, their order would be
        // unspecified.
        const int gain = Sum(up);
        return Minus(gain, Sum(down));
    }
};

// The rate is a percentage of the source. Base 5, rate 150 and source 11 give 16.5, rounded up to
// 17, and so 22 before the bonuses.
struct PowerTerms {
    int base = 0;
    int rate = 0;
    int source = 0;
    int chargeBonus = 0;
    int conditionBonus = 0;
    int attributeBonus = 0;

    // Bonuses make a blow stronger, but cannot make one out of nothing.
    int Total() const {
        // The product is taken in 64 bits, as two large ints could overflow before the conversion
        // to float.
        const int value = Plus(base, Ceiling(static_cast<float>(int64_t{source} * rate) * 0.01f));
        if (value <= 0) return 0;
        // Negative bonuses can bring a blow down to 0 but not below: 22 with a condition bonus of
        // -30 gives 0.
        return std::max(Saturate(int64_t{value} + chargeBonus + attributeBonus + conditionBonus), 0);
    }
};

// Level 1 changes nothing. At level 3 there are two steps: BaseRateUP adds 2 to the base and twice
// SKILLLEVEL_RATEUP to the rate, and BaseRateDown takes the same away. A code that is none of the
// six named here leaves the terms alone.
void AddLevel(PowerTerms& terms, ElementLevelCode levelCode, int levelsAboveFirst) {
    using enum ElementLevelCode;
    const bool isDown = levelCode == BaseRateDown || levelCode == BaseDown || levelCode == RateDown;
    const int steps = Times(levelsAboveFirst, isDown ? -1 : 1);
    const bool isBoth = levelCode == BaseRateUP || levelCode == BaseRateDown;
    if (isBoth || levelCode == BaseUP || levelCode == BaseDown) terms.base = Plus(terms.base, steps);
    if (isBoth || levelCode == RateUP || levelCode == RateDown) {
        terms.rate = Plus(terms.rate, Times(steps, SkillCalculator::SKILLLEVEL_RATEUP));
    }
}

// The two options add up: an element with both, at counts of 3 and 2, gains 30 + 20 = 50 on its
// rate.
void AddCountedCards(PowerTerms& terms, const SkillElement& element, const UnitRecord& user) {
    if (element.GetIsOption(ElementOption::ConsumptionRate)) {
        terms.rate = Plus(terms.rate, Times(RATE_PER_CARD, user.ConsumptionSkillNum));
    }
    if (element.GetIsOption(ElementOption::DestSkillRate)) {
        terms.rate = Plus(terms.rate, Times(RATE_PER_CARD, user.DestSkillNum));
    }
}

int ChargeBonus(const SkillElement& element, const UnitRecord& user) {
    const bool takesCharge =
        element.IsDamage() || element.SkillCode == SkillCode::Guard || element.SkillCode == SkillCode::Recovery;
    return takesCharge && !element.GetIsOption(ElementOption::UnCharge) ? user.GetStance(StanceCode::Charge) : 0;
}

int AttackBonus(const SkillElement& element, const Conditions& conditions) {
    // Leaves before the debug switches are read, so such an element gets no critical bonus either.
    if (element.GetIsOption(ElementOption::UnCondition)) return 0;
    int bonus = conditions.Net(AttackUp, AttackDown);
    if (element.GetIsOption(ElementOption::Range)) bonus = Plus(bonus, conditions.Sum(RangeAttackUp));

    const SystemData& settings = SystemData::Instance();
    const bool isCritical = conditions.user->IsHero() ? settings.HeroCritical() : settings.EnemyCritical();
    // A target code of 100 gets no critical bonus, 101 does.
    return isCritical && ToInt(element.Target) > LAST_FRIENDLY_TARGET ? Plus(bonus, CRITICAL_BONUS) : bonus;
}

int AttributeBonus(const SkillElement& element, const Conditions& conditions) {
    const auto is = [&](AttributeCode attribute) {
        return element.GetAttribute(conditions.user, conditions.isReal) == attribute;
    };
    int bonus = 0;
    // Fire has a condition that lowers it as well as one that raises it; ice and energy are only
    // raised.
    if (is(AttributeCode::Fire)) bonus = conditions.Net(FireUp, FireDown);
    if (is(AttributeCode::Ice)) bonus = Plus(bonus, conditions.Sum(IceUp));
    if (is(AttributeCode::Energy)) bonus = Plus(bonus, conditions.Sum(EnergyUp));
    return bonus;
}

// Fighting styles that favour a duel or a crowd.
float DamageFactor(const Conditions& conditions) {
    // A lambda, so that the opponents are counted only when one of the two styles holds.
    const auto opponents = [&] { return Standing(GetEnemyRecords(*conditions.user)).size(); };
    float factor = 1;
    // Sets the factor, while the next style adds to it, so their order matters. With both held,
    // three opponents give 0.7 + 0.5 = 1.2 and a single one 1.5 - 0.3 = 1.2; AttackDouble then
    // makes either 2.4.
    if (conditions.Hold(AttackUpDownFewEnemy)) factor = opponents() == 1 ? 1.5f : 0.7f;
    if (conditions.Hold(AttackUpDwonManyEnemy)) {
        if (opponents() > 2) factor += 0.5f;
        if (opponents() == 1) factor -= 0.3f;
    }
    return conditions.Hold(AttackDouble) ? factor * 2 : factor;
}

}  // namespace

// CostSPUp falls on SP only when the card costs nothing else; a card that burns fuel pays it in FP.
int SkillCalculator::GetSkillPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal) {
    const Conditions conditions{userRecord, isReal};
    int cost = skillRecord.GetSkillPoint();

    const int surcharge = conditions.Sum(CostSPUp);
    const bool costsOnlySP = skillRecord.GetArrowPoint() == 0 && skillRecord.GetFuelPoint() == 0;
    if (surcharge > 0 && skillRecord.GetCategoryCode() != CategoryCode::None && costsOnlySP) {
        cost = Plus(cost, surcharge);
    }
    // Comes after the surcharge, so CostSPZero cancels that too. The reductions stack while the
    // cost allows: 3 with a surcharge of 1 is 4, CostMinus makes it 3 and CostMinus_Over 2.
    // Without the surcharge CostMinus leaves 2, which is too low for the second reduction.
    if (cost > 0) {
        if (conditions.Hold(CostSPZero)) return 0;
        if (conditions.Hold(CostMinus)) --cost;
    }
    return conditions.Hold(CostMinus_Over) && cost >= DEAR_COST ? cost - 1 : cost;
}

int SkillCalculator::GetArrowPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal) {
    return Conditions{userRecord, isReal}.Hold(CostAPZero) ? 0 : skillRecord.GetArrowPoint();
}

int SkillCalculator::GetFuelPoint(const SkillRecord& skillRecord, UnitRecord* userRecord, bool isReal) {
    const Conditions conditions{userRecord, isReal};
    const int cost = skillRecord.GetFuelPoint();
    // Held at 0 or more, so that a negative sum cannot make fuel cheaper. A card without a fuel
    // cost stays free of it, and GetSkillPoint leaves fuel cards out of its surcharge, so nobody
    // pays twice.
    const int surcharge = std::max(conditions.Sum(CostSPUp), 0);
    return cost == 0 || conditions.Hold(CostFPZero) ? 0 : Plus(cost, surcharge);
}

int SkillCalculator::GetSkillPower(UnitRecord* userRecord, const SkillElement* skillElement,
                                   const SkillRecord& skillRecord, bool isReal) {
    // -1 tells a missing element from one whose power is 0.
    if (!skillElement) return -1;
    const SkillElement& element = *skillElement;

    PowerTerms terms{.base = element.BaseValue, .rate = element.RateValue};
    // This power comes from the card itself, so it counts even without a user. Any other power
    // needs one, and the source stays 0 when there is none.
    if (element.PowerCode == PowerCode::SkillPower) {
        terms.source = skillRecord.SpecPower();
    } else if (userRecord) {
        terms.source = userRecord->GetPower(element.PowerCode);
    }
    AddLevel(terms, element.GetLevelCode(), Minus(skillRecord.GetLevel(false), 1));
    if (!userRecord) return terms.Total();

    const Conditions conditions{userRecord, isReal};
    AddCountedCards(terms, element, *userRecord);
    terms.chargeBonus = ChargeBonus(element, *userRecord);
    if (element.SkillCode == SkillCode::Guard && !element.GetIsOption(ElementOption::UnCondition)) {
        if (conditions.Hold(DisableGuard)) return 0;
        terms.conditionBonus = conditions.Net(GuardUp, GuardDown);
    }
    if (element.IsDamage()) {
        terms.conditionBonus = AttackBonus(element, conditions);
        // Clears the base, the source and the bonuses gathered so far. The test below then fails,
        // so no attribute bonus is added and the total is 0.
        if (conditions.Hold(DisableAttack)) terms = {};
    }
    // An element with neither source nor base has nothing for an attribute to strengthen, so its
    // attribute is not asked for.
    if (terms.source > 0 || terms.base > 0) terms.attributeBonus = AttributeBonus(element, conditions);
    return element.IsDamage() ? Scale(terms.Total(), DamageFactor(conditions)) : terms.Total();
}

}  // namespace cinder
