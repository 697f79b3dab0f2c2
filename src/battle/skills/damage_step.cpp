/*
 * Carries out one damage element of a skill. DealDamage lets a Blow strike each target in turn,
 * keeps the results in use.preDamage, and then fires the reactions that belong to the attack as a
 * whole. A Blow weighs the power against the target's conditions, rolls for a hit and inflicts the
 * damage; reactions and the wearing down of conditions come after that, so a condition still
 * counts in the blow that wears it. The user's LastAttackID links one blow to the next.
 */
#include "battle/skills/damage_step.h"

#include "battle/skills/skill_manager.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/percent_roll.h"

namespace cinder {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr float OPENING_FACTOR = 1.5f;

// One blow at one target.
class Blow {
public:
    Blow(SkillUse& use, const SkillElement& element, UnitRecord& target)
        : _use(use), _element(element), _user(use.user), _target(target) {}

    // Returns the damage that got through.
    int Strike(int power) {
        // A power of zero or less skips the attribute step, so that a weakness cannot turn it into
        // damage.
        int amount = ExploitOpenings(power > 0 ? WeighAttribute(power) : power);
        // SureHit is tested first, so such a blow makes no rolls at all.
        if (!Has(ElementOption::SureHit) && !Lands()) {
            ShowMiss();
            amount = 0;
        }
        // A miss goes through here too, with an amount of 0, and goes on to the reactions and the
        // wearing of defences.
        const int damage = Inflict(amount);
        // Compares with the user's previous blow and remembers this one, hit or miss. Blows at A,
        // A and B, after one at B, give false, true and false.
        const bool isSameTarget = std::exchange(_user.LastAttackID, _target.UnitID()) == _target.UnitID();
        SkillManager::ShowEffectPrefab(_target, _element.EffectPrefab, damage, RED,
                                       damage > 0 ? EffectType::Damage : EffectType::None);

        // Otherwise two units with thorns would answer each other for ever.
        if (!_use.params.IsCondition) FireReactions(damage, isSameTarget);
        WearDefences(damage);
        // Comes last, when reactions have had their chance to change whether the target stands.
        // The hero's own fall does not count as a defeat for the user.
        if (!_target.IsStanding() && !_target.IsHero()) FireOnUser(BootTimingCode::Defeated);
        return damage;
    }

private:
    bool Has(ElementOption option) const { return _element.GetIsOption(option); }
    // Each test uses the condition that turns a blade to fire, so none is remembered.
    AttributeCode Attribute() const { return _element.GetAttribute(&_user, true); }
    bool Is(AttributeCode attribute) const { return Attribute() == attribute; }

    int Halve(int amount, ConditionCode half) const { return _target.Holds(half) ? HalfUp(amount) : amount; }
    int Raise(int amount, ConditionCode weakness) const { return Plus(amount, _target.Query(weakness)); }
    int Lower(int amount, ConditionCode resistance) const { return Minus(amount, _target.Query(resistance)); }

    // Halving comes first, then resistance, then weakness. A fire blow of 10 against
    // FireDamageHalf, FireResist 2 and FireDamageUp 3 goes 10, 5, 3, 6. The ranged conditions
    // apply on top of the attribute's.
    int WeighAttribute(int amount) const {
        using enum ConditionCode;
        if (Is(AttributeCode::Fire)) amount = Raise(Lower(Halve(amount, FireDamageHalf), FireResist), FireDamageUp);
        if (Is(AttributeCode::Ice)) amount = Raise(Lower(Halve(amount, IceDamageHalf), IceResist), IceDamageUp);
        if (Is(AttributeCode::Energy)) {
            amount = Raise(Lower(Halve(amount, EnergyDamageHalf), EnergyResist), EnergyDamageUp);
        }
        if (Is(AttributeCode::Exprosion)) amount = Raise(Halve(amount, ExprosionDamageHalf), ExprosionDamgeUp);
        if (Is(AttributeCode::Sound)) amount = Halve(amount, SoundDamageHalf);
        if (Is(AttributeCode::Poison)) amount = Raise(amount, PoisonDamageUp);
        return Has(ElementOption::Range) ? Raise(Lower(amount, RangedResist), RangedDamageUp) : amount;
    }

    // The openings build on one another: 10 against a sleeping target becomes 15, and a
    // GuardKiller doubles that to 30 if the target also has guard.
    int ExploitOpenings(int amount) const {
        if (_target.Holds(ConditionCode::Sleeping)) amount = Scale(amount, OPENING_FACTOR);
        if (_target.Holds(ConditionCode::Insects) && Has(ElementOption::InsectSlayer)) {
            amount = Scale(amount, OPENING_FACTOR);
        }
        const bool breaksGuard = _target.GetStance(StanceCode::Guard) > 0 && Has(ElementOption::GuardKiller);
        return breaksGuard ? Times(amount, 2) : amount;
    }

    // The user aims even at a target that has already evaded.
    bool Lands() const {
        const int avoid = _target.Query(ConditionCode::Avoid);
        // DisableAvoid cancels evasion whatever the Avoid value is.
        const bool evades = _target.Query(ConditionCode::DisableAvoid) == 0 && RollPercent(avoid);
        // A SuccessRate of 80 with Fumble50 leaves 40 hits in 100, since both rolls must pass. An
        // Avoid of 25 then lowers that to 30.
        const bool aimHolds =
            RollPercent(_element.SuccessRate()) && (!_user.Holds(ConditionCode::Fumble50) || RollPercent(50));
        return aimHolds && !evades;
    }

    void ShowMiss() const {
        _use.Fire(_target, BootTimingCode::Avoided);
        SkillManager::ShowEffectPrefab(_target, PrefabData::Instance().GetPrefab("Avoid"), -1, Color::White(),
                                       EffectType::None);
    }

    int Inflict(int amount) const {
        using enum ElementOption;
        // The result of SetDamage, not the amount sent in, is what gets recorded and what the
        // reactions see.
        const int damage = _target.SetDamage(amount, Attribute(), Has(Range), Has(Sting), Has(Slash)).Damage;
        // Both records are written when the hero strikes herself.
        if (_user.IsHero()) CurrentGame::Team().RcordDamageDealt(damage);
        if (_target.IsHero()) CurrentGame::Team().RecordDamageTaken(damage);
        if (damage > 0) _target.SetDamagedInSkill(true);
        return damage;
    }

    // The first unit is the one whose reactions fire, and the pointer gives the other side of the
    // blow.
    void FireOnUser(BootTimingCode timing) const { _use.Fire(_user, timing, &_target); }
    void FireOnTarget(BootTimingCode timing, int value = 0) const { _use.Fire(_target, timing, &_user, value); }

    void FireReactions(int damage, bool isSameTarget) const {
        using enum BootTimingCode;
        FireOnUser(Attack);
        if (Is(AttributeCode::Physical)) FireOnUser(AttackPhysicalDamaged);
        if (Is(AttributeCode::Physical)) FireOnTarget(DefensePhysical);
        // Needs a second blow in a row at the same target, and one that is still up.
        if (isSameTarget && _target.IsStanding()) FireOnUser(AttackTarget);
        FireOnTarget(Defense);
        if (!Has(ElementOption::Range)) FireOnTarget(DefenseClose);
        // A blow that does no damage ends here, after the general attack and defence timings, so
        // the damaged timings and DefenseSelfDamage need at least 1.
        if (damage < 1) {
            FireOnUser(AttackNoDamaged);
            FireOnTarget(DefenseNoDamaged);
            return;
        }
        FireOnUser(AttackDamaged);
        FireOnTarget(DefenseDamaged);
        FireOnTarget(DefenseDamagedToPower, damage);
        if (&_user == &_target) FireOnTarget(DefenseSelfDamage);
    }

    void WearDefences(int damage) const {
        // Steps on every blow, even a miss; the conditions below need damage that got through.
        _target.StepConditions(DicreaseCode::Dicrease_Defense);
        if (damage < 1) return;
        _target.StepConditions(DicreaseCode::Dicrease_Damaged);
        if (Is(AttributeCode::Physical)) _target.StepConditions(DicreaseCode::Dicrease_DamagedPhysical);
        if (Is(AttributeCode::Fire)) _target.StepConditions(DicreaseCode::Dicrease_DamagedFire);
    }

    SkillUse& _use;
    const SkillElement& _element;
    UnitRecord& _user;
    UnitRecord& _target;
};

}  // namespace

void DealDamage(SkillUse& use, const SkillElement& element, const UnitList& targets, int power) {
    // Spent once for the element, however many targets there are.
    use.UseCharge(element);
    // Afterwards it holds one entry per target in the order of targets, with nothing left from an
    // earlier step.
    use.preDamage.clear();
    for (const auto& target : targets) use.preDamage.push_back(Blow(use, element, *target).Strike(power));

    use.Fire(use.user, BootTimingCode::SkillAttack);
    if (use.params.CategoryCode == CategoryCode::AttackPhysical) {
        use.Fire(use.user, BootTimingCode::SkillAttackPhysical);
        use.user.StepConditions(DicreaseCode::Dicrease_PhysicalAttacking);
    }
    // Outside the loop, so a blow at three targets steps the user's attacking conditions once, not
    // three times.
    use.user.StepConditions(DicreaseCode::Dicrease_Attacking);
}

}  // namespace cinder
