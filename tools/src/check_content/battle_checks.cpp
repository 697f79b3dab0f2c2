/*
 * Checks skills, conditions and monsters against the tables, assets and texts they name, and adds
 * what is missing to Findings. The three public functions at the end walk the data lists and hand
 * single entries to the checkers in the anonymous namespace. Skills and conditions are also
 * rendered as text for a HeroRecord, so that a missing text shows up in the result. Conditions go
 * through a further search, which follows the skills they fire to see whether they set themselves
 * off again.
 */
#include "checks.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/condition_status.h"
#include "rules/units/enemy_data.h"
#include "rules/units/hero_record.h"

namespace cinder {
namespace {

// A description is put together from many texts, so it is easiest to ask for it and see whether one was missing.
void CheckDescription(Findings& findings, const std::string& place, const std::string& description) {
    // A placeholder that got no argument leaves its brace behind, and five asterisks count as the
    // mark of a missing text. A description that is in order may therefore contain neither.
    if (Contains(description, "*****") || Contains(description, "{")) {
        findings.Add(place, "a text or an argument is missing from its description: {}", description);
    }
}

void CheckElement(Findings& findings, const std::string& place, const SkillElement& element) {
    using enum SkillCode;
    // The effect is optional: an element that names none passes, one that names a prefab needs it
    // to exist.
    if (element.EffectPrefab) findings.NeedAsset(place, element.EffectPrefab);
    // What Key refers to depends on the code: a condition ID for the first three, a skill ID for
    // Deck. Keys of other codes pass unchecked, so a new code whose key names a row needs its own
    // case here.
    switch (element.SkillCode) {
        case Condition:
        case DamagedCondition:
        case ConditionToDamage: return findings.NeedCondition(place, element.Key);
        case Deck: return findings.NeedSkill(place, element.Key);
        default: return;
    }
}

void CheckSkill(Findings& findings, const SkillParams& skill, HeroRecord& hero) {
    const std::string place = InTable("skills", skill.ID);
    if (skill.Names[0].empty()) findings.Add(place, "it has no name in sheets/Skill.csv");
    // What a condition fires is never shown as a card.
    if (skill.Icon || !skill.IsCondition) findings.NeedAsset(place, skill.Icon);
    // Elements are held per boot code, so only those under a code listed in BOOT_CODES are looked
    // at.
    for (const BootCode bootCode : SkillParams::BOOT_CODES) {
        for (const SkillElement& element : skill.GetSkillElements(bootCode)) CheckElement(findings, place, element);
    }
    CheckDescription(findings, place, SkillRecord(skill.ID).GetInfo(&hero));
}

// The moments that a skill sets off even when it is marked as a condition's.
std::set<BootTimingCode> TimingsRaisedBy(const SkillParams& skill) {
    using enum BootTimingCode;
    // ActionSkill is raised by whatever skill is fired. A condition that boots on ActionSkill and
    // is not spent by it is therefore reported straight away.
    std::set timings{ActionSkill};
    if (skill.UseCode == UseCode::Tactical) timings.insert(Consumption);
    for (const SkillElement& element : skill.UseElement) {
        const SkillCode code = element.SkillCode;
        // The outcome of an attack is not known here, so one damaging element counts as raising
        // all four moments, including a miss and a kill.
        if (element.IsDamage()) timings.insert({SkillAttack, SkillAttackPhysical, Avoided, Defeated});
        if (code == SkillCode::Guard || code == SkillCode::DoubleGuard) timings.insert(SkillGuard);
        if (code == SkillCode::Recovery) timings.insert(RecoveryToPower);
    }
    return timings;
}

// A condition that is used up by firing brings a chain to its end, so FiresItself does not follow
// it. With the amounts None and Dicrease_Plus it does not count as spent, and the search goes on
// through it.
bool IsSpentByFiring(const ConditionParams& condition) {
    return condition.Dicrease == DicreaseCode::Dicrease_Boot && condition.DicreaseAmount != DicreaseAmountCode::None &&
           condition.DicreaseAmount != DicreaseAmountCode::Dicrease_Plus;
}

// Whether its skill can bring its own moment round again, at once or through other conditions.
bool FiresItself(const ConditionParams& first) {
    // Serves as the result and as the record of moments already followed. Each moment is expanded
    // once, which ends the loop even when conditions fire each other in a circle.
    std::set<BootTimingCode> raised;
    std::vector<const ConditionParams*> firing{&first};
    // Say the first condition boots on SkillGuard and its skill does damage, which raises
    // Defeated. A second one boots on Defeated with a Guard skill and is added to the list. That
    // raises SkillGuard, the first one's own moment, and the answer is true.
    while (!firing.empty()) {
        const ConditionParams& condition = *firing.back();
        firing.pop_back();
        const SkillParams* skill = SkillData::Instance().GetSkillParams(condition.Skill());
        // A condition whose skill is not found, or that is spent, raises nothing. If that holds
        // for the first one, the set stays empty and the answer is false.
        if (!skill || IsSpentByFiring(condition)) continue;
        for (const BootTimingCode timing : TimingsRaisedBy(*skill)) {
            if (!raised.insert(timing).second) continue;
            std::ranges::copy_if(ConditionData::Instance().ConditionList(), std::back_inserter(firing),
                                 [&](const ConditionParams* next) { return next->BootCode() == timing; });
        }
    }
    // The first condition's own moment is not entered at the start, so it is in the set only if a
    // skill in the chain raised it.
    return raised.contains(first.BootCode());
}

void CheckRefreshedCodes(Findings& findings, const std::string& place, const ConditionParams& condition) {
    for (const ConditionCode code : {ConditionCode::LifeUp, ConditionCode::MaxAP}) {
        if (!condition.IsConditionCode(code)) continue;
        // An effect is looked up by the name of the code, so a prefab with that name is enough for
        // a fault, whatever the condition's own row says.
        if (condition.Dicrease == DicreaseCode::Dicrease_Boot || PrefabData::Instance().GetPrefab(NameOf(code))) {
            findings.Add(place, "{} is read on every refresh, so it can neither be used up nor show an effect", code);
        }
    }
}

void CheckCondition(Findings& findings, const ConditionParams& condition, HeroRecord& hero) {
    const std::string place = InTable("conditions", condition.ID);
    findings.NeedAsset(place, condition.Icon);
    findings.NeedTwins(place, condition.Names[0], condition.Names[1]);
    CheckRefreshedCodes(findings, place, condition);
    if (!condition.Skill().empty()) {
        const SkillParams* skill = SkillData::Instance().GetSkillParams(condition.Skill());
        // Leaves early because the lines below read through the pointer. The description is then
        // not tested either.
        if (!skill) return findings.NeedSkill(place, condition.Skill());
        if (!skill->IsCondition) findings.Add(place, "its skill '{}' is not marked isCondition", skill->ID);
        if (FiresItself(condition)) findings.Add(place, "it can fire itself without end");
    }
    CheckDescription(findings, place, ConditionStatus(condition.ID, 1).GetInfo(&hero));
}

// Faults go to two places: drops and dealt cards to the row in the sheet, personas, the special
// skill and animations to the entry in the table.
void CheckMonster(Findings& findings, const EnemyParams& monster) {
    const std::string row = InSheet("Enemy", monster.UnitCode());
    const std::string entry = InTable("enemies", monster.UnitCode());
    for (const std::string& id : monster.DropItems()) {
        // "None" in the drop list stands for no drop and must not be looked up as an item.
        if (id != "None") findings.NeedItem(row, id);
    }
    for (const PersonaStatus& persona : monster.PersonaList()) findings.NeedCondition(entry, persona.ID());
    if (monster.Skills().empty() || monster.DealNum() < 1) findings.Add(row, "it is dealt no cards");

    // Gathers the triggers that the animator must know. Damage and Death apply to all monsters,
    // Voice to bosses, and each card adds one for its motion: a MotionNumber of 2 asks for
    // "Attack2".
    std::vector<std::string> triggers{"Damage", "Death"};
    if (monster.IsBoss()) triggers.push_back("Voice");
    const auto needCard = [&](const std::string& place, const std::string& id) {
        findings.NeedSkill(place, id);
        // An unknown skill was reported just before and has no motion number to ask for.
        const SkillParams* skill = SkillData::Instance().GetSkillParams(id);
        if (skill) triggers.push_back(fmt::format("Attack{}", skill->MotionNumber()));
    };
    for (const std::string& id : monster.Skills()) needCard(row, id);
    if (!monster.SpecialSkill().Skill().empty()) needCard(entry, monster.SpecialSkill().Skill());
    // Has to come last, when the cards have added their triggers. Two cards with the same motion
    // ask twice, but Findings keeps equal lines once.
    findings.NeedAnimation(entry, monster.EnemyPrefab(), triggers);
}

}  // namespace

void CheckSkills(Findings& findings) {
    HeroRecord hero(0);
    for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) CheckSkill(findings, *skill, hero);
    // The deck that a new record starts with must also consist of known skills. These have no row
    // of their own to point at, so the table as a whole is named.
    for (const auto& card : hero.DeckRecord().SkillList()) findings.NeedSkill("tables/skills.yaml", card.ID());
}

void CheckConditions(Findings& findings) {
    HeroRecord hero(0);
    for (const ConditionParams* condition : ConditionData::Instance().ConditionList()) {
        CheckCondition(findings, *condition, hero);
    }
    // These IDs are asked for even if no skill or monster in the content refers to them.
    for (const std::string_view id : {"Guard", "Charge", "Hunger", "Thirst", "Fatigue", "Chill", "Torch", "TimerBomb",
                                      "Poison", "FoodPoison", "Laceration", "Infection", "Fracture"}) {
        findings.NeedCondition("tables/conditions.yaml", id);
    }
}

void CheckMonsters(Findings& findings) {
    for (const EnemyParams* monster : EnemyData::Instance().EnemyList()) CheckMonster(findings, *monster);
    // CheckFloor takes EnemyList for the ordinary monsters alone, so the bosses need a walk of
    // their own.
    for (const EnemyParams* boss : EnemyData::Instance().BossList()) CheckMonster(findings, *boss);
}

}  // namespace cinder
