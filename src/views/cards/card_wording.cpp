/*
 * Builds the text and notes of a card, and separately a list of numbers by which a caller can tell
 * whether that work must be repeated. WordCard uses a short-lived Wording object that goes through
 * the card's elements once, writing notes for stances and added cards as it meets them and
 * gathering conditions for the end. Both functions walk the elements through ForEachElement, so
 * they see the same powers in the same order.
 */
#include "views/cards/card_wording.h"

#include <algorithm>

#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_calculator.h"
#include "rules/units/unit_record.h"

namespace cinder {
namespace {

template <class Visit>
void ForEachElement(const SkillRecord& card, UnitRecord* user, Visit visit) {
    for (const BootCode bootCode : SkillParams::BOOT_CODES) {
        for (const SkillElement& element : card.SkillParams().GetSkillElements(bootCode)) {
            visit(element, SkillCalculator::GetSkillPower(user, &element, card, false));
        }
    }
}

class Wording {
public:
    // The card's own ID starts the list of things already noted, so no stance note is written
    // under that ID.
    Wording(const SkillRecord& card, UnitRecord* user) : _card(card), _user(user), infoList{card.ID} {}

    CardWording Write() {
        _wording.text = _card.GetInfo(_user);
        ForEachElement(_card, _user, [this](const SkillElement& element, int power) { Note(element, power); });
        // Conditions are explained after the walk, so their notes follow those on stances and
        // added cards, in order of first mention.
        for (size_t i = 0; i < conditionIDs.size(); ++i) Explain({conditionIDs[i], conditionPowers[i]});
        return std::move(_wording);
    }

private:
    void Note(const SkillElement& element, int power) {
        using enum SkillCode;
        switch (element.SkillCode) {
            case Guard: return NoteStance("Guard", power);
            case Charge:
            // Both kinds of charge share one ID, so a card with both gets a single note, with the
            // power of the first that is above zero.
            case ChargeToDamage: return NoteStance("Charge", power);
            case Condition:
            case DamagedCondition: return CollectCondition(element.Key, power);
            case Deck: return NoteAddedCard(element.Key);
            default: return;
        }
    }

    void NoteStance(const std::string& id, int power) {
        // A stance without power is not recorded as noted, so a later element with a positive
        // power can still bring its note.
        if (power <= 0 || std::ranges::count(infoList, id) > 0) return;
        infoList.push_back(id);
        _wording.notes.push_back(
            {ConditionStatus(id, power).ConditionParams().GetName(), LocalizeData::GetLocalize(id)});
    }

    void CollectCondition(const std::string& id, int power) {
        // The two lists grow together and share an index. If a condition is named with power 2 and
        // again with power 5, one entry with power 2 remains.
        if (id.empty() || std::ranges::count(conditionIDs, id) > 0) return;
        conditionIDs.push_back(id);
        conditionPowers.push_back(power);
    }

    void NoteAddedCard(const std::string& id) {
        // A card that adds a copy of itself needs no note about it.
        if (id.empty() || id == _card.ID) return;
        SkillRecord added(id);
        added.SetPower(_user ? _user->GetSpecOnEquipment(SpecCode::Tcn) : 0);
        // The added card is described at this card's level, and with the user's equipment bonus,
        // or 0 without a user.
        added.SetLevel(_card.GetLevel(false));
        _wording.notes.push_back(
            {fmt::format("{}:SP{}", added.GetName(), added.GetSkillPoint()), added.GetInfo(_user)});
    }

    void Explain(const ConditionStatus& condition) {
        const ConditionParams& params = condition.ConditionParams();
        // Some conditions are worded as part of the card's own text; the others get a note with
        // their name as caption.
        if (params.IsInsertInfo()) {
            _wording.text += condition.GetInfo(_user);
        } else {
            _wording.notes.push_back({params.GetName(), condition.GetInfo(_user)});
        }
    }

    const SkillRecord& _card;
    UnitRecord* _user;
    std::vector<std::string> infoList;  // what has a note already
    std::vector<std::string> conditionIDs;
    std::vector<int> conditionPowers;  // of each one's first mention
    CardWording _wording;
};

}  // namespace

CardWording WordCard(const SkillRecord& card, UnitRecord* user) {
    return Wording(card, user).Write();
}

// Tells apart states of one card, not different cards, since the card's ID is not among the
// numbers. A caller that switches cards has to drop its old list.
std::vector<size_t> WordingInputs(const SkillRecord& card, UnitRecord* user) {
    std::vector<size_t> inputs;
    inputs.reserve(48);
    // Pushes its arguments from left to right. A negative number wraps to a large one, which does
    // no harm because the values are only compared for equality.
    const auto add = [&](auto... numbers) { (inputs.push_back(static_cast<size_t>(numbers)), ...); };
    add(card.GetLevel(false), card.GetUseCode());
    ForEachElement(card, user, [&](const SkillElement&, int power) { add(power); });
    if (!user) return inputs;

    // The notes describe other skills, whose powers may draw on any of these.
    add(user->GetLP(), user->ConsumptionSkillNum, user->DestSkillNum, user->MaterialNumInTurn);
    add(user->GetStance(StanceCode::Guard), user->GetStance(StanceCode::Hide), user->GetStance(StanceCode::Charge));
    add(user->GetPoint(PointCode::SkillPoint), user->GetPoint(PointCode::ArrowPoint),
        user->GetPoint(PointCode::FuelPoint));
    for (const auto& condition : user->ConditionRecord().ConditionStatuses()) {
        // The hash stands in for the ID, so that a condition replaced by another of equal power
        // still changes the list.
        add(std::hash<std::string>{}(condition->ID), condition->Power);
    }
    return inputs;
}

}  // namespace cinder
