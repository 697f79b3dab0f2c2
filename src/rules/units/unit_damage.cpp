/*
 * Takes a hit through DamagedUp, the defences of its type, of its distance and of any damage, then
 * through Guard and Hide, and last to LP. SetDamage drives the chain, and Fall takes over when LP
 * reaches 0. The helpers need a non-const unit because each Query may wear a condition off;
 * reordering them changes the rules.
 */
#include "rules/sheets/system_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/unit_record.h"

// What a hit does once it has reached its target. A defence is used even when an earlier one left it nothing to stop.
namespace cinder {
namespace {

using enum ConditionCode;

bool IsChemical(AttributeCode attribute) {
    return ToInt(attribute) >= 100 && ToInt(attribute) < 200;
}

int Lessen(int damage, int by) {
    return std::max(Minus(damage, by), 0);
}

int ReducePhysical(UnitRecord& unit, int damage) {
    // Summed in 64 bits and clamped once at the end, so a raise and a cut offset each other: 10 +
    // 3 - 5 - 2 = 6.
    int64_t left = damage;
    left += unit.Query(PhysicalDamagedUp);
    left -= unit.Query(PhysicalDamagedDown);
    left -= unit.Query(PhysicalChemicalDamagedDown);
    return unit.Holds(PhysicalNoDamaged) ? 0 : std::max(Saturate(left), 0);
}

// Poison uses up the flat defence of its distance, but gets past it and the other two.
int ReduceByDistance(UnitRecord& unit, int damage, AttributeCode attribute, bool isRange) {
    const int down = unit.Query(isRange ? RangeDamagedDown : MeleeDamagedDown);
    if (attribute == AttributeCode::Poison) return damage;
    damage = Lessen(damage, down);
    if (unit.Holds(isRange ? RangeDamagedHalf : MeleeDamagedHalf)) damage = HalfUp(damage);
    return unit.Holds(isRange ? RangeNoDamaged : MeleeNoDamaged) ? 0 : damage;
}

int ReduceWhateverItIs(UnitRecord& unit, int damage) {
    const int down = unit.Query(DamagedDown);
    // Halves first and subtracts after, the reverse of ReduceByDistance: 10 with a cut of 2
    // becomes 5 - 2 = 3 here, but 8 / 2 = 4 there.
    return Lessen(unit.Holds(DamagedHalf) ? HalfUp(damage) : damage, down);
}

int Reduce(UnitRecord& unit, int damage, AttributeCode attribute, bool isRange) {
    damage = Plus(damage, unit.Query(DamagedUp));
    if (attribute == AttributeCode::Physical) damage = ReducePhysical(unit, damage);
    if (IsChemical(attribute)) damage = Lessen(damage, unit.Query(PhysicalChemicalDamagedDown));
    return ReduceWhateverItIs(unit, ReduceByDistance(unit, damage, attribute, isRange));
}

// Returns what the stance could not take.
int Absorb(UnitRecord& unit, StanceCode stanceCode, int damage) {
    // Guard 5 against 8 falls to 0 and passes 3 on; Guard 8 against 5 keeps 3 and passes 0.
    const int stance = unit.GetStance(stanceCode);
    if (stance < damage) {
        unit.SetStance(stanceCode, 0);
        return Minus(damage, stance);
    }
    unit.AddStance(stanceCode, -damage);
    return 0;
}

bool IsInvulnerable(const UnitRecord& unit) {
    return unit.IsHero() ? SystemData::Instance().HeroNodamage() : SystemData::Instance().EnemyNodamage();
}

}  // namespace

UnitRecord::DamageStatus UnitRecord::SetDamage(int damage, AttributeCode attributeCode, bool isRange, bool isSting,
                                               bool isSlash) {
    DamageStatus status;
    if (_lp == 0) return status;

    // A miss skips Reduce, so it uses up no defence.
    damage = damage > 0 ? Reduce(*this, damage, attributeCode, isRange) : 0;
    if (damage > 0 && !isSting) {
        // The inner call runs first, so Guard is spent before Hide: 12 damage against Guard 5 and
        // Hide 4 leaves 3. A hit that the defences already cut to 0 is no perfect guard.
        damage = Absorb(*this, StanceCode::Hide, Absorb(*this, StanceCode::Guard, damage));
        status.IsPerfectGuard = damage == 0;
    }
    // Tested after defences and stances, so an invulnerable unit still spends them.
    if (IsInvulnerable(*this)) return status;

    if (Holds(DamagedToTimerBomb)) {
        // The damage becomes the condition's power and LP stays as it is; at 0, AddCondition does
        // nothing.
        AddCondition("TimerBomb", damage);
        return status;
    }
    status.Damage = damage;
    SetLP(std::max(std::min(Minus(_lp, damage), GetMaxLP()), 0));
    if (isSlash) _conditionRecord.SetSlashDamaged(true);
    if (_lp == 0) Fall();
    return status;
}

void UnitRecord::Fall() {
    if (const int secondWind = Query(Resuscitation); secondWind > 0) {
        RecoveryLP(secondWind);
    } else {
        DeadUnit();
    }
    // Death skills fire even when Resuscitation has just brought the unit back.
    FireSkills(BootTimingCode::Death);
}

}  // namespace cinder
