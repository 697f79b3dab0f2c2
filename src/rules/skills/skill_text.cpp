/*
 * Builds the text of a card from its definition and the numbers it would have for a given user.
 * GetInfo goes through the element lists in BOOT_CODES order, and DescribeElements makes a
 * short-lived ElementText for each element, whose Whole puts the wording together. Sentences on
 * where the card goes, a missing Use list, used-skill options and music follow. The pieces are
 * localized texts found by key, with values passed by position, so the order in each replace list
 * has to match the texts.
 */
#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_calculator.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/unit_record.h"

// A card's text is put together from its elements, so it cannot disagree with what the card does.
namespace cinder {
namespace {

std::string Localize(std::string_view key, const std::vector<std::string>& replace = {}) {
    return LocalizeData::GetLocalize(key, replace);
}

// Words one element for one user. Most texts are found under the skill code's name, with "Self" added when the
// element aims at the user.
class ElementText {
public:
    // The power is worked out once, with isReal false, so that describing a card spends none of
    // the user's conditions. The element is held by reference and must outlive this object.
    ElementText(const SkillRecord& card, const SkillElement& element, UnitRecord* user, bool isFirst)
        : _element(element),
          _user(user),
          _isFirst(isFirst),
          _power(SkillCalculator::GetSkillPower(user, &element, card, false)) {}

    std::string Whole() const {
        std::string text;
        if (_element.SuccessRate() < 100) text += Localize("SuccessRate", {std::to_string(_element.SuccessRate())});
        text += Effect();
        // Added even when Effect gave nothing, as are the options below.
        text += Localize(fmt::format("{}_INFO", _element.PowerCode));
        for (const ElementOption option : _element.ElementOptionList()) text += Localize(NameOf(option));
        // A hit says how often it lands within its own sentence; anything else that repeats says so after it.
        if (_element.Boot() > 1 && !IsHit()) text += Localize("BootInfo", {std::to_string(_element.Boot())});
        return text;
    }

private:
    std::string Effect() const {
        using enum SkillCode;
        switch (_element.SkillCode) {
            case Damage:
            case DamageToRecovery: return Hit();
            case Guard:
            case Charge:
            case ChargeToDamage: return Stance();
            case DoubleGuard: return Doubling();
            case Recovery: return Healing();
            case ShareLP: return Localize(Code(), {Power(), Target()});
            // Only the opening differs from Condition: the rest is worded under the keys
            // "Condition" or "ConditionSelf".
            case DamagedCondition: return Localize(Code()) + Affliction("Condition");
            case Condition:
            case ConditionToDamage: return Affliction(Code());
            case GoodConditionUp:
            case BadConditionUp: return Deepening();
            case SkillPoint: return Localize(_element.Key == "Down" ? "SkillPointDown" : Code(), {Power()});
            case ArrowPoint:
            case MaterialPoint:
            case AllConstMinus:
            case RandomCostMinus:
            case LevelUp: return Localize(Code(), {Power()});
            case Drain:
            // Shows the rate as authored, not the calculated power, so neither level nor
            // conditions move this number.
            case Swallow: return Localize(Code(), {std::to_string(_element.RateValue), Target()});
            case Deck: return AddedCard();
            case Draw: return Localize("Deal", {Power()});
            case Rycycling: return Recycling();
            case Cancel:
            case ConditionCure:
            case ConditionRemove: return Localize(Code(), {Target()});
            case DefeatedNum: return OtherCard();
            default: return {};
        }
    }

    bool IsHit() const {
        return _element.SkillCode == SkillCode::Damage || _element.SkillCode == SkillCode::DamageToRecovery;
    }

    std::string Hit() const {
        std::string options;
        if (_element.Boot() > 1) options += Localize("HitTimes", {std::to_string(_element.Boot())});
        for (const ElementOption option : {ElementOption::Sting, ElementOption::Slash, ElementOption::Range}) {
            if (_element.GetIsOption(option)) options += Localize(fmt::format("Plus{}", option));
        }
        const std::string attribute = Localize(NameOf(_element.GetAttribute(_user, false)));
        // Aimed at the user, the options move up to second place and the third stays empty, so the
        // attribute is fourth either way.
        return IsSelf() ? Localize(Code() + "Self", {Power(), options, "", attribute})
                        : Localize(Code(), {Power(), Target(), options, attribute});
    }

    // A stance that comes to nothing is worth a mention only when the card opens with it.
    std::string Stance() const {
        // First means first in its own list: a Guard of power 0 is told at the head of the Deal
        // list but dropped in second place.
        if (!_isFirst && _power < 1) return {};
        return IsSelf() ? Localize(Code() + "Self", {Power()}) : Localize(Code() + "Other", {Power(), Target()});
    }

    std::string Doubling() const {
        // The factor is BaseValue as authored; levels and conditions play no part.
        const std::string factor = std::to_string(_element.BaseValue);
        return IsSelf() ? Localize("DoubleGuardSelf", {factor}) : Localize("DoubleGuard", {factor, Target()});
    }

    std::string Healing() const {
        // No user counts as the hero here. Only the monster's wording is given a target.
        const bool isMonster = _user && !_user->IsHero();
        return isMonster ? Localize("RecoveryMonster", {Power(), Target()}) : Localize("RecoveryHero", {Power()});
    }

    std::string Affliction(const std::string& key) const {
        const ConditionParams* condition = ConditionData::Instance().GetConditionParams(_element.Key);
        // A Key that names no condition gives no text, and neither does a condition marked
        // IsInsertInfo.
        if (!condition || condition->IsInsertInfo()) return {};
        return IsSelf() ? Localize(key + "Self", {Power(), "", condition->GetName()})
                        : Localize(key, {Power(), Target(), condition->GetName()});
    }

    std::string Deepening() const {
        const std::string kind = KeyText();
        // With no Key the third value is empty as well, so the "NO" text doesn't appear without a
        // kind before it.
        return Localize(Code(), {Power(), kind, kind.empty() ? "" : Localize("NO")});
    }

    std::string AddedCard() const {
        const SkillParams* skill = SkillData::Instance().GetSkillParams(_element.Key);
        if (!skill) return {};
        return IsSelf() ? Localize("DeckSelf", {skill->GetName(), Power()})
                        : Localize("Deck", {skill->GetName(), Power(), Target()});
    }

    std::string Recycling() const {
        return IsSelf() ? Localize("RycyclingSelf", {Power(), KeyText()})
                        : Localize("Rycycling", {Power(), Target(), KeyText()});
    }

    std::string OtherCard() const {
        if (!SkillData::Instance().GetSkillParams(_element.Key)) return {};
        // The other card is described whole, as a new copy at level 1 with no battle changes. As
        // that text may itself hold a DefeatedNum element, a chain of Keys must not lead back to a
        // card already in it.
        return Localize(Code(), {SkillRecord(_element.Key).GetInfo(_user)});
    }

    bool IsSelf() const { return _element.Target == TargetCode::Self; }
    std::string Code() const { return NameOf(_element.SkillCode); }
    std::string Power() const { return std::to_string(_power); }
    std::string Target() const { return Localize(NameOf(_element.Target)); }
    std::string KeyText() const { return _element.Key.empty() ? "" : Localize(_element.Key); }

    const SkillElement& _element;
    UnitRecord* _user;
    bool _isFirst;
    int _power;
};

std::string DescribeElements(const SkillRecord& card, BootCode bootCode, UnitRecord* user) {
    const SkillParams& params = card.SkillParams();
    const std::vector<SkillElement>& elements = params.GetSkillElements(bootCode);
    std::string text;
    if (!elements.empty() && bootCode != BootCode::Use) text += Localize(fmt::format("Boot{}", bootCode));
    for (const SkillElement& element : elements) {
        // Comparing addresses marks the first element, which works because the loop takes
        // references into the list itself.
        text += ElementText(card, element, user, &element == &elements.front()).Whole();
        // This is the whole skill's count, apart from the element's own Boot, and it is repeated
        // after each element: two elements in a skill with Boot 3 say 3 twice.
        if (params.Boot() > 1) text += Localize("BootInfo", {std::to_string(params.Boot())});
    }
    return text;
}

std::string DescribeUse(UseCode useCode) {
    switch (useCode) {
        case UseCode::Tactical: return Localize("ConsumptionInfo");
        case UseCode::Fadeout: return Localize("InstantInfo");
        case UseCode::Oneshot: return Localize("ExtinctionInfo");
        case UseCode::Remited: return Localize("DecayInfo");
        default: return {};
    }
}

}  // namespace

std::string SkillRecord::GetInfo(UnitRecord* userRecord) const {
    const cinder::SkillParams& params = SkillParams();
    std::string text;
    for (const BootCode bootCode : params.BOOT_CODES) text += DescribeElements(*this, bootCode, userRecord);
    // Asks the copy, not the definition: a Tactical card that NoConsumption frees at level 2 gets
    // no consumption sentence.
    text += DescribeUse(GetUseCode());
    if (params.UseElement.empty()) text += Localize("DisableInfo");
    for (const UsedSkillOption option : params.UsedSkillOptions()) text += Localize(NameOf(option));
    if (params.CategoryCode == CategoryCode::Music) text += Localize("AttributeMusicInfo");
    return text;
}

}  // namespace cinder
