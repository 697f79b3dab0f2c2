/*
 * Sums, lists and takes on conditions from two sources: innate personas, looked up in
 * ConditionData at each walk, and held entries kept in _conditionRecord. BootCondition is the
 * centre: Query and Holds go through it for real, which marks held entries and may wear them off.
 * AddCondition makes such queries itself to decide on a refusal, then passes the rest to the
 * record. GetConditionSkill only selects what fires; the caller runs it.
 */
#include "rules/run/current_game.h"
#include "rules/sheets/prefab_data.h"
#include "rules/units/arithmetic.h"
#include "rules/units/condition_data.h"
#include "rules/units/percent_roll.h"
#include "rules/units/unit_record.h"

// How a unit's conditions are asked about and taken on.
namespace cinder {
namespace {

// GetMaxLP can make real queries, so even this ratio may use a condition such as LifeUp.
float LifeShare(UnitRecord& unit) {
    return static_cast<float>(unit.GetLP()) / static_cast<float>(unit.GetMaxLP());
}

bool MeetsRequirement(UnitRecord& unit, const ConditionParams& params) {
    switch (params.BootConditionCode()) {
        // Exactly half meets both requirements: 25 of 50 LP passes LPRateMore and LPRateLess
        // alike.
        case BootConditionCode::LPRateMore: return LifeShare(unit) >= 0.5f;
        case BootConditionCode::LPRateLess: return LifeShare(unit) <= 0.5f;
        case BootConditionCode::DestNum: return unit.DestSkillNum >= params.BootConditionValue();
        default: return true;
    }
}

// Good conditions do not wear off by use while the unit carries TimeStop, but TimeStop itself
// does. Carries is asked instead of Holds because Holds would be a use of TimeStop and could wear
// it off.
bool WearsOffByUse(const ConditionParams& params, const UnitRecord& unit) {
    if (params.Dicrease != DicreaseCode::Dicrease_Boot) return false;
    return params.Category != ConditionCategory::Good || params.IsConditionCode(ConditionCode::TimeStop) ||
           !unit.Carries(ConditionCode::TimeStop);
}

}  // namespace

template <class Visit>
void UnitRecord::ForEachPersona(Visit visit) const {
    for (const PersonaStatus& persona : GetPersonaIDs()) {
        // Entries with no ID or no row in the table are passed over, so visitors can rely on valid
        // params.
        if (persona.ID().empty()) continue;
        if (const ConditionParams* params = ConditionData::Instance().GetConditionParams(persona.ID())) {
            visit(persona, *params);
        }
    }
}

// A persona without a level of its own scales with the unit: level 3 gives 3, level 0 on a unit
// with Tcn 4 and a +1 item gives 5.
int UnitRecord::PowerOf(const PersonaStatus& persona) const {
    return persona.Level() > 0 ? persona.Level() : GetSpecOnEquipment(SpecCode::Tcn);
}

ConditionList UnitRecord::GetConditionStatusList() const {
    ConditionList listed;
    ForEachPersona([&](const PersonaStatus& persona, const ConditionParams&) {
        listed.push_back(std::make_shared<ConditionStatus>(persona.ID(), PowerOf(persona)));
    });
    const ConditionList& held = _conditionRecord.ConditionStatuses();
    listed.insert(listed.end(), held.begin(), held.end());
    return listed;
}

// Every card on the table asks this many times a frame, so it walks the conditions without building their list.
int UnitRecord::BootCondition(ConditionCode code, bool isReal) {
    int sum = 0;
    ForEachPersona([&](const PersonaStatus& persona, const ConditionParams& params) {
        if (params.IsConditionCode(code)) sum = Plus(sum, Contribute(params, PowerOf(persona), code, isReal));
    });
    for (const auto& status : _conditionRecord.ConditionStatuses()) {
        const ConditionParams& params = status->ConditionParams();
        if (!params.IsConditionCode(code)) continue;
        // Added before the wear below, so the use that ends a condition still counts with the
        // power it had.
        sum = Plus(sum, Contribute(params, status->Power, code, isReal));
        if (!isReal) continue;
        status->SetBoot();
        if (WearsOffByUse(params, *this)) _conditionRecord.Decease(*status);
    }
    return sum;
}

// A condition counts, and shows its effect, once for each time that it names the code.
int UnitRecord::Contribute(const ConditionParams& params, int power, ConditionCode code, bool isReal) {
    // Power 3 on a condition that names the code twice gives 6 and shows the effect twice. A query
    // that is not real gets an empty Prefab, so nothing is shown.
    const auto mentions = static_cast<int>(std::ranges::count(params.ConditionCodes(), code));
    if (const Prefab effect = isReal ? PrefabData::Instance().GetPrefab(NameOf(code)) : Prefab()) {
        for (int i = 0; i < mentions; ++i) ShowEffect(effect, 0, Color::White(), EffectType::None);
    }
    return Times(power, mentions);
}

// Unlike Holds this ignores power, so a condition at power 0 is found too.
bool UnitRecord::Carries(ConditionCode code) const {
    return std::ranges::any_of(GetConditionStatusList(),
                               [&](const auto& status) { return status->ConditionParams().IsConditionCode(code); });
}

int UnitRecord::AddCondition(std::string_view id, int value) {
    const ConditionParams* params = ConditionData::Instance().GetConditionParams(id);
    if (value == 0 || !params) return 0;

    switch (params->Category) {
        case ConditionCategory::Song:
            // Without SongKeeper a new song first clears the songs, so the same one can be taken
            // on again. With it the old songs stay, and one already held is refused.
            if (Query(ConditionCode::SongKeeper) == 0) _conditionRecord.RemoveConditionCategory(params->Category);
            if (GetIsCondition(params->ID)) return 0;
            break;
        case ConditionCategory::Bad:
            // Res weakens what the hero takes, while a monster's Res is not consulted: power 5
            // against Res 2 leaves 3. ResistsBadCondition runs even when nothing is left, so its
            // draw is made regardless.
            if (IsHero() && !params->UnResist()) value = std::max(Minus(value, GetSpecOnEquipment(SpecCode::Res)), 0);
            if (ResistsBadCondition()) return 0;
            break;
        case ConditionCategory::Good:
            if (Holds(ConditionCode::DisableStatusUp)) return 0;
            break;
        default: break;
    }

    _conditionRecord.AddCondition(*this, params->ID, value);
    if (params->ID == "Torch" && CurrentGame::Links().torch) CurrentGame::Links().torch->OnTorch();
    return value;
}

bool UnitRecord::ResistsBadCondition() {
    // The draw stands first, so it happens at each call, and Resist_50Rate is used only when the
    // draw succeeds. The first condition that resists ends the chain and leaves the later ones
    // unused.
    return (RollPercent(50) && Holds(ConditionCode::Resist_50Rate)) || Holds(ConditionCode::Resist) ||
           Holds(ConditionCode::Disable_BadCondition_Song);
}

int UnitRecord::GetConditionPower(std::string_view id) const {
    const ConditionStatus* held = _conditionRecord.Find(id);
    return held ? held->Power : 0;
}

int UnitRecord::GetCountCondition(ConditionCategory category) const {
    // Counts innate conditions as well as held ones, and entries rather than their power.
    return static_cast<int>(std::ranges::count_if(
        GetConditionStatusList(), [&](const auto& status) { return status->ConditionParams().Category == category; }));
}

ConditionList UnitRecord::GetConditionSkill(UnitRecord& unitRecord, BootTimingCode boot) const {
    ConditionList firing;
    for (const auto& status : GetConditionStatusList()) {
        const ConditionParams& params = status->ConditionParams();
        // The requirement is tested last because it may query GetMaxLP for real; conditions with
        // no skill or another timing must not cause that. It is tested on `unitRecord`, which need
        // not be this unit.
        if (!params.Skill().empty() && params.BootCode() == boot && MeetsRequirement(unitRecord, params)) {
            firing.push_back(status);
        }
    }
    return firing;
}

}  // namespace cinder
