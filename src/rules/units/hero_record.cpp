/*
 * Works out the player's numbers by adding base values, bought power-ups, equipment and condition
 * queries. The shared rules in UnitRecord reach these overrides through virtual calls, and nothing
 * is cached, so a change in gear or deck shows at the next question. Outside those answers, two
 * paths change state: RecoverySurvive moves a survival meter, and Move lets a wound build up into
 * an infection that then drains LP.
 */
#include "rules/units/hero_record.h"

#include "engine/base/build.h"
#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/sheets/system_data.h"
#include "rules/units/arithmetic.h"

namespace cinder {
namespace {

// Slots of CurrentGame::Powerup. They follow slots 0 to 5, which PowerupOf gives to the specs.
constexpr int SKILL_POINT_POWERUP = 6;
constexpr int DEAL_POWERUP = 7;
constexpr int FUEL_POWERUP = 8;
constexpr int SUPER_TOUGH_LP = 99999;
// Owning more cards than each of these earns 1 SP.
constexpr std::array LARGE_DECKS{11, 16, 21};

int Powerup(int no) {
    return CurrentGame::Powerup(no);
}

// Slots follow the order of this switch and not the enum: Tgh is 5 in SpecCode but reads slot 3.
// Mnd and Res have no power-up and get 0.
int PowerupOf(SpecCode spec) {
    switch (spec) {
        case SpecCode::Str: return Powerup(0);
        case SpecCode::Con: return Powerup(1);
        case SpecCode::Int: return Powerup(2);
        case SpecCode::Tgh: return Powerup(3);
        case SpecCode::Vit: return Powerup(4);
        case SpecCode::Tcn: return Powerup(5);
        default: return 0;
    }
}

}  // namespace

// Init must come last, because it reads what the lines before it set. With Vit 1 and no power-up,
// gear or super-tough setting, GetMaxLP gives 46 + 4 * 1 = 50 LP.
HeroRecord::HeroRecord(int unitNumber) : UnitRecord("Hero", unitNumber, cinder::UnitCategory::Hero, 1) {
    using enum SpecCode;
    for (const SpecCode spec : {Str, Int, Vit, Tgh, Tcn}) _specs.at(ToInt(spec)) = 1;
    _deckRecord.AddSkillList("Punch", 3, false);
    _deckRecord.AddSkillList("Kick", 1, false);
    _deckRecord.AddSkillList("Avoidance", 3, false);
    _dealNum = BASE_DEALNUM;
    Init();
}

void HeroRecord::RecoverySurvive(cinder::SurvivalStatus status, float value, bool isEffect) {
    if (value > 0 && isEffect) CurrentGame::PlaySE("Recovery");
    float& meter = SurvivalStatus().at(ToInt(status));
    meter = std::min(meter + value, FULL_METER);
    // The display gets the change that was asked for, not the one that fitted: a gain of 10 at 95
    // is passed on as 10 though the meter moves by 5.
    if (Build::IsDebug() && CurrentGame::Links().teamDisplay)
        CurrentGame::Links().teamDisplay->ShowSurvivalStatus(status, value);
    CurrentGame::Team().UpdateSurvivalStatus();
}

int HeroRecord::GetWarm() const {
    return SumOfEquipment(&EquipmentElement::Warm);
}

float HeroRecord::GetWeight() const {
    float weight = 0;
    for (const auto& item : Equipments()) {
        if (item) weight += item->Weight();
    }
    return weight;
}

// Festering goes first, so SufferInfection reads the conditions after a new infection has been
// added.
void HeroRecord::Move() {
    Fester();
    SufferInfection();
}

// No resistance helps against an infection that comes from within.
void HeroRecord::Fester() {
    // The wound's power is the build-up per step. At power 20 the count goes 20, 40, 60; the third
    // step passes 50, adds an infection of power 20 and drops the count to 0, surplus included.
    const int laceration = GetConditionPower("Laceration");
    if (laceration <= 0) return;
    _infection = Plus(_infection, laceration);
    if (_infection < INFECTION) return;
    CurrentGame::PlaySE("Negative");
    // Goes straight to the condition record, past UnitRecord::AddCondition, which would subtract
    // Res and ask the resisting conditions.
    ConditionRecord().AddCondition(*this, "Infection", laceration);
    _infection = 0;
}

// A fall to 0 is not a defeat here: the run notices it at the end of the step.
void HeroRecord::SufferInfection() {
    const int damage = GetConditionPower("Infection");
    if (damage <= 0) return;
    // Uses SetLP and not SetDamage, so no defence or stance is spent and Fall does not run. The
    // team is told the full power: with 3 LP and an infection of 5, LP ends at 0 and 5 is
    // recorded.
    SetLP(std::max(Minus(GetLP(), damage), 0));
    if (CurrentGame::Links().infectionView) CurrentGame::Links().infectionView->Infection();
    CurrentGame::Team().RcordDamageDealt(damage);
    CurrentGame::UpdateInfo();
}

int HeroRecord::GetDealNum() const {
    const int forced = SystemData::Instance().HeroDealNum();
    // A forced number replaces the own count and the equipment's DP, but the power-up still adds
    // to it: 3 + 1 DP + 1 power-up deals 5, while forced 2 deals 3.
    return Plus(Powerup(DEAL_POWERUP), forced > 0 ? forced : Plus(_dealNum, SumOfEquipment(&EquipmentElement::DP)));
}

int HeroRecord::GetInitPoint(PointCode pointCode, bool isReal) {
    switch (pointCode) {
        case PointCode::SkillPoint: return GetInitSkillPoint(isReal);
        case PointCode::ArrowPoint: return Plus(BASE_ARROWPOINT, BootCondition(ConditionCode::MaxAP, isReal));
        case PointCode::FuelPoint:
            return Plus(Plus(BASE_MATERIALPOINT, Powerup(FUEL_POWERUP)), BootCondition(ConditionCode::MaxFP, isReal));
    }
    return 0;
}

// MaxSP is asked before StartSP1 can end the method, so a real call uses both even when the result
// is a flat 1.
int HeroRecord::GetInitSkillPoint(bool isReal) {
    int64_t points = BootCondition(ConditionCode::MaxSP, isReal);
    if (BootCondition(ConditionCode::StartSP1, isReal) > 0) return 1;
    points += Powerup(SKILL_POINT_POWERUP);
    points += SumOfEquipment(&EquipmentElement::SP);
    // The comparison is strict: 16 cards pass only the first size and earn 1, 17 cards earn 2.
    points += std::ranges::count_if(LARGE_DECKS, [&](int size) { return std::ssize(_deckRecord.SkillList()) > size; });
    return Saturate(points + BASE_SKILLPOINT);
}

// Added here and not in _specs, so GetSpecOnEquipment picks power-ups up through the virtual call
// while the stored specs stay bare.
int HeroRecord::GetSpec(SpecCode specNo) const {
    return Plus(UnitRecord::GetSpec(specNo), PowerupOf(specNo));
}

// FP is not refilled: fuel carries over from battle to battle.
void HeroRecord::InitBattle() {
    _deckRecord.InitBattle();
    Refill(PointCode::SkillPoint);
    Refill(PointCode::ArrowPoint);
    LastAttackID.clear();
    SetDamagedInSkill(false);
}

void HeroRecord::SetHeroTurn() {
    // Comes before the base turn steps conditions, so a KeepGuard that ends this turn still counts
    // for this drop.
    DecreseGuard();
    UnitRecord::SetHeroTurn();
}

int HeroRecord::GetMaxLP() {
    // Asked ahead of the early return, so LifeUp is used whether or not the setting is on.
    const int lifeUp = Query(ConditionCode::LifeUp);
    if (SystemData::Instance().HeroSuperTough()) return SUPER_TOUGH_LP;
    return Saturate(BASE_MAXHP_HERO + int64_t{SPEC_MAXHP} * GetSpecOnEquipment(SpecCode::Vit) + lifeUp);
}

void HeroRecord::DeadUnit() {
    if (CurrentGame::Links().host) CurrentGame::Links().host->LostBattle();
}

const std::vector<PersonaStatus>& HeroRecord::GetPersonaIDs() const {
    static const std::vector<PersonaStatus> none;
    return none;
}

void HeroRecord::ShowEffect(const Prefab& effectObject, int, Color, EffectType effectType) {
    if (CurrentGame::Links().teamDisplay) CurrentGame::Links().teamDisplay->ShowEffect(effectObject, effectType);
}

bool HeroRecord::IsSound() const {
    // The category is read from the save. A hero stored as an enemy would be put on the monsters'
    // side by every IsHero test.
    return IsHero() && UnitRecord::IsSound();
}

}  // namespace cinder
