/*
 * Carries out one repetition of a skill element by turning its skill code into changes on the
 * chosen targets. ApplyElement builds a short-lived Effect over the use, the element and the
 * targets, and Apply picks the method that fits; the damage codes go on to DealDamage. The methods
 * share state through the SkillUse: the charge, the damage list and the skills that Fire queues.
 * The order of elements matters, since Drain and Swallow read what an earlier damaging element
 * left in preDamage.
 */
#include "battle/skills/skill_effects.h"

#include <numeric>

#include "battle/skills/damage_step.h"
#include "battle/skills/skill_manager.h"
#include "core/hub/game_manager.h"
#include "engine/base/log.h"
#include "rules/skills/skill_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/condition_data.h"
#include "rules/units/percent_roll.h"

namespace cinder {
namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};

// White stands in when there is no game manager, so guard effects do not depend on one.
Color GuardColor() {
    const GameManager* hub = GameManager::FindInstance();
    return hub ? hub->EffectGuard : Color::White();
}

// What of a condition's power is left by the target's resistance to its kind.
int PowerAgainst(UnitRecord& target, ConditionAttribute attribute, int power) {
    using enum ConditionCode;
    // Poison is adjusted before its resistance is asked: power 5 with PoisonDamageUp 3 and
    // PoisonDown 2 gives 6, which PoisonResist turns into 0. The other kinds are all or nothing.
    switch (attribute) {
        case ConditionAttribute::Poison:
            power = Plus(power, target.Query(PoisonDamageUp));
            power = Minus(power, target.Query(PoisonDown));
            return target.Holds(PoisonResist) ? 0 : power;
        case ConditionAttribute::Sleep: return target.Holds(SleepResist) ? 0 : power;
        case ConditionAttribute::Paralysis: return target.Holds(ParalysisResist) ? 0 : power;
        case ConditionAttribute::Topple: return target.Holds(ToppleResist) ? 0 : power;
        case ConditionAttribute::Slash: return target.Holds(BleedingResist) ? 0 : power;
        default: return power;
    }
}

// The outright condition is asked first. The other counts only after a roll of 50 percent, and is
// not looked up when that roll fails.
bool RejectsBadCard(UnitRecord& target) {
    return target.Holds(ConditionCode::Reject_BadSkill) ||
           (RollPercent(50) && target.Holds(ConditionCode::Reject_BadSkill_50Rate));
}

// One repetition of one element.
class Effect {
public:
    // Keeps references to all but the power, so it must not outlive the caller's use, element and
    // list.
    Effect(SkillUse& use, const SkillElement& element, const UnitList& targets, int power)
        : _use(use), _element(element), _targets(targets), _power(power) {}

    void Apply() {
        using enum SkillCode;
        // Where codes share a method, the method asks the element's code again if they differ, as
        // Afflict does for DamagedCondition.
        switch (_element.SkillCode) {
            case Damage:
            case DamageToRecovery: return DealDamage(_use, _element, _targets, _power);
            case Guard: return RaiseGuard();
            case DoubleGuard: return MultiplyGuard();
            case Charge:
            case ChargeToDamage: return GatherCharge();
            case Recovery: return Heal();
            case ShareLP: return ShareLife();
            case Condition:
            case DamagedCondition:
            case ConditionToDamage: return Afflict();
            case GoodConditionUp: return Deepen(ConditionCategory::Good);
            case BadConditionUp: return Deepen(ConditionCategory::Bad);
            case SkillPoint: return ChangePool(PointCode::SkillPoint);
            case ArrowPoint: return ChangePool(PointCode::ArrowPoint);
            case MaterialPoint: return ChangePool(PointCode::FuelPoint);
            case Drain: return DrainLife();
            case Swallow: return SwallowLife();
            case Deck: return AddCards();
            case Draw: return DrawMore();
            case Rycycling: return Recycle();
            case Cancel:
            case ConditionRemove: return Dispel(ConditionCategory::Good);
            case ConditionCure: return Dispel(ConditionCategory::Bad);
            case CureSkill: return DropBadCards();
            case AllConstMinus: return CheapenHand();
            case RandomCostMinus: return CheapenOneCard();
            // Works on the card in use, with BaseValue and not the computed power; the targets are
            // ignored and nothing is shown.
            case LevelUp: return _use.card.AddChangeInnerLevel(_element.BaseValue);
            case None:
            case DefeatedNum: return;
        }
    }

private:
    void Show(UnitRecord& target, int value = 0, Color color = Color::White(), EffectType type = EffectType::None) {
        SkillManager::ShowEffectPrefab(target, _element.EffectPrefab, value, color, type);
    }

    // For the effects that show no number.
    template <class Change>
    void ChangeEach(Change change) {
        // The effect appears even when the change left the unit as it was.
        for (const auto& target : _targets) {
            change(*target);
            Show(*target);
        }
    }

    void RaiseGuard() {
        _use.UseCharge(_element);
        for (const auto& target : _targets) {
            Show(*target, target->AddStance(StanceCode::Guard, _power), GuardColor(), EffectType::Guard);
        }
        // Fired once for the user after the loop, however many targets were guarded, and even if
        // there were none.
        _use.Fire(_use.user, BootTimingCode::SkillGuard);
    }

    // Unlike RaiseGuard it does not call UseCharge, so this element by itself leaves the user's
    // charge unspent.
    void MultiplyGuard() {
        for (const auto& target : _targets) {
            Show(*target, target->DoubleStance(StanceCode::Guard, _power), GuardColor(), EffectType::Guard);
        }
        _use.Fire(_use.user, BootTimingCode::SkillGuard);
    }

    void GatherCharge() {
        for (const auto& target : _targets) {
            if (target->Query(ConditionCode::DisableStatusUp) != 0) continue;
            // Noted in the use as well, because End overwrites the user's charge once an element
            // has spent it. A user that charges itself by 4 and attacks in the same use ends with
            // 4, not 0.
            _use.KeepCharge(_power);
            Show(*target, target->AddStance(StanceCode::Charge, _power), YELLOW);
        }
    }

    void Heal() {
        _use.UseCharge(_element);
        for (const auto& target : _targets) {
            const int healed = target->RecoveryLP(_power);
            // One event for each target, all of them for the user. SetBootSkill makes this figure
            // the power of the skill that it queues.
            _use.Fire(_use.user, BootTimingCode::RecoveryToPower, nullptr, healed);
            Show(*target, healed, GREEN, EffectType::Recovery);
        }
    }

    // What one target has no room for passes to the next.
    void ShareLife() {
        _use.UseCharge(_element);
        if (_targets.empty()) return;
        // The sum is kept in 64 bits, so that large LP values cannot overflow it before the
        // division.
        int64_t total = 0;
        for (const auto& target : _targets) total += target->GetLP();
        const int share = Saturate(total / std::ssize(_targets));

        int carry = 0;
        // LP of 20, 10 and 60 make a share of 30. With maxima of 20, 50 and 60 the first takes 20
        // and carries 10, the second takes 40 and the third 30. The order of the list matters, and
        // what is still carried after the last target is dropped.
        for (const auto& target : _targets) {
            const int offered = Plus(carry, share);
            target->SetLP(std::min(offered, target->GetMaxLP()));
            carry = Minus(offered, target->GetLP());
            Show(*target, 0, GREEN, EffectType::Recovery);
        }
    }

    void Afflict() {
        const ConditionParams* condition = ConditionData::Instance().GetConditionParams(_element.Key);
        if (_element.Key.empty() || !condition) return;
        const bool isPoison = condition->Attribute == ConditionAttribute::Poison;
        // The user's PoisonUp is asked once, before the loop, so that every target starts from the
        // same power.
        const int power = isPoison ? Plus(_power, _use.user.Query(ConditionCode::PoisonUp)) : _power;

        for (const auto& target : _targets) {
            if (condition->Category == ConditionCategory::Good && _use.user.Holds(ConditionCode::DisableBuff)) continue;
            // Begin clears this flag on the stage's units, so hits from an earlier use do not
            // count.
            if (_element.SkillCode == SkillCode::DamagedCondition && !target->IsDamagedInSkill()) continue;
            const int amount = PowerAgainst(*target, condition->Attribute, power);
            // Each target has its own roll. One that resists is not skipped: its amount of 0 still
            // goes to AddCondition when the roll succeeds.
            if (!RollPercent(_element.SuccessRate())) continue;
            target->AddCondition(_element.Key, amount);
            Show(*target, 0, Color::White(), EffectType::Poison);
        }
    }

    void Deepen(ConditionCategory category) {
        ChangeEach([&](UnitRecord& target) {
            for (const auto& status : target.GetConditionStatusList()) {
                const ConditionParams& params = status->ConditionParams();
                // An empty key means every condition of the category; any other must equal the
                // name of the condition's attribute.
                const bool isMeant = _element.Key.empty() || _element.Key == NameOf(params.Attribute);
                if (params.Category == category && isMeant) status->Power = Plus(status->Power, _power);
            }
        });
    }

    void Dispel(ConditionCategory category) {
        ChangeEach([&](UnitRecord& target) { target.ConditionRecord().RemoveConditionCategory(category); });
    }

    void ChangePool(PointCode pool) {
        // The key is a direction here and looks nothing up: "Down" takes the power away, and
        // anything else adds it.
        ChangeEach([&](UnitRecord& target) { target.AddPoint(pool, _element.Key == "Down" ? -_power : _power); });
    }

    // RateValue is in percent: 25 gives a factor of 0.25.
    int RateOf(int amount) const { return Scale(amount, static_cast<float>(_element.RateValue) * 0.01f); }

    void DrainLife() {
        // The damage to all targets is added up before the rate applies: 30 and 10 at a rate of 50
        // drain 20, and a BaseValue of 5 makes it 25. When nothing was drained, BaseValue is not
        // added either.
        const int drained = RateOf(std::accumulate(_use.preDamage.begin(), _use.preDamage.end(), 0, Plus));
        const int amount = drained > 0 ? Plus(drained, _element.BaseValue) : drained;
        for (const auto& target : _targets) {
            target->RecoveryLP(amount);
            Show(*target, amount, GREEN);
        }
    }

    // This is no hit: nothing defends against it, and a unit that it fells leaves no loot.
    void SwallowLife() {
        // One positive entry is enough for all targets to be bitten, whichever unit took that
        // damage.
        const bool hasBitten = std::ranges::any_of(_use.preDamage, [](int damage) { return damage > 0; });
        ChangeEach([&](UnitRecord& target) {
            // The share is of the LP left now, not of the maximum: 80 LP at a rate of 25 falls to
            // 60. The floor of 0 matters for rates above 100.
            if (hasBitten) target.SetLP(std::max(Minus(target.GetLP(), RateOf(target.GetLP())), 0));
        });
    }

    void AddCards() {
        if (_element.Key.empty()) return Log::Warning("Deck Key is empty.");
        if (!SkillData::Instance().GetSkillParams(_element.Key)) return;
        const auto card = std::make_shared<SkillRecord>(_element.Key);
        card->SetLevel(_use.card.GetLevel(true));
        card->SetPower(_use.user.GetSpecOnEquipment(SpecCode::Tcn));
        const bool isBad = card->GetCategoryCode() == CategoryCode::Bad;

        for (const auto& target : _targets) {
            if (isBad && RejectsBadCard(*target)) continue;
            // DeckUp helps only with cards that are not bad, and a negative figure counts as 0.
            // Power 2 with DeckUp 1 passes 3 to AddBattleDeck, but 2 for a bad card.
            const int extra = isBad ? 0 : std::max(target->Query(ConditionCode::DeckUp), 0);
            target->DeckRecord().AddBattleDeck(card, Plus(_power, extra));
            Show(*target);
            if (target->IsHero() && _use.stage) _use.stage->ShowDeckEffect(card);
        }
    }

    void DrawMore() {
        // No card moves here; only the number to deal rises.
        ChangeEach(
            [&](UnitRecord& target) { target.DeckRecord().DealNum = Plus(target.DeckRecord().DealNum, _power); });
    }

    void Recycle() {
        ChangeEach([&](UnitRecord& target) { target.DeckRecord().ReturnCosumptionDeck(_power, _element.Key); });
    }

    void DropBadCards() {
        ChangeEach([](UnitRecord& target) {
            target.DeckRecord().RemoveCategorySkill(DeckRecord::DeckType::Dungeon, CategoryCode::Bad);
        });
    }

    void CheapenHand() {
        ChangeEach([&](UnitRecord& target) {
            for (const auto& card : target.DeckRecord().DealCards) card->ChangePoint(-_power);
        });
    }

    void CheapenOneCard() {
        ChangeEach([&](UnitRecord& target) {
            const CardList& hand = target.DeckRecord().DealCards;
            // An empty hand has no index to draw, so it is tested first. Each target gets a draw
            // of its own.
            if (!hand.empty()) hand[Random::Range(0, static_cast<int>(hand.size()))]->ChangePoint(-_power);
        });
    }

    SkillUse& _use;
    const SkillElement& _element;
    const UnitList& _targets;
    int _power;
};

}  // namespace

void ApplyElement(SkillUse& use, const SkillElement& element, const UnitList& targets, int power) {
    Effect(use, element, targets, power).Apply();
}

}  // namespace cinder
