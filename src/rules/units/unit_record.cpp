/*
 * Holds the state that hero and monsters share and moves it through a battle, leaving full pools,
 * maximum LP, card count and defeat to the subclasses. The turn methods pair two things:
 * FireSkills queues what the conditions trigger at that moment, then StepConditions wears down
 * those that step there. Many of the getters and setters query conditions for real, so an added or
 * dropped call can change the outcome of a battle.
 */
#include "rules/units/unit_record.h"

#include "rules/run/current_game.h"
#include "rules/run/team_record.h"
#include "rules/units/arithmetic.h"
#include "rules/units/percent_roll.h"

// Points, stances, specs and the course of a battle. Conditions and damage have files of their own.
namespace cinder {

// Does not call Init: GetMaxLP and GetInitPoint are pure virtual here, so a subclass calls it from
// its own constructor.
UnitRecord::UnitRecord(std::string unitCode, int unitNumber, cinder::UnitCategory category, int level)
    : _unitCode(std::move(unitCode)), _unitNumber(unitNumber), _unitCategory(category), _level(level) {}

void UnitRecord::Init() {
    // Cleared first, so that old conditions cannot raise the LP and points filled below.
    _conditionRecord = {};
    _lp = GetMaxLP();
    for (const PointCode pointCode : MembersOf<PointCode>()) Refill(pointCode);
}

std::string UnitRecord::UnitID() const {
    return _unitCode + std::to_string(_unitNumber);
}

int UnitRecord::RecoveryLP(int value) {
    const int credited = Plus(value, Query(ConditionCode::RecoveryUp));
    // Goes through the virtual SetLP, so an override sees the rise from 0. At 45 of 50 LP, 10 with
    // RecoveryUp 2 credits 12, stores 57 and is then cut to 50.
    SetLP(Plus(_lp, credited));
    if (_lp > GetMaxLP()) SetLP(GetMaxLP());
    return credited;
}

void UnitRecord::Refill(PointCode pointCode) {
    _point.at(ToInt(pointCode)) = GetInitPoint(pointCode, true);
}

void UnitRecord::DecresePoint(PointCode pointCode, int value) {
    _point.at(ToInt(pointCode)) = Minus(GetPoint(pointCode), value);
    // Fuel is also tallied for the current action; SetCommandBefore sets the tally back to 0.
    if (pointCode == PointCode::FuelPoint) MaterialNumInTurn = Plus(MaterialNumInTurn, value);
}

void UnitRecord::AddPoint(PointCode pointCode, int point) {
    int& pool = _point.at(ToInt(pointCode));
    pool = std::max(Plus(pool, point), 0);
    // Asked for every pool, so the conditions behind it are used even for SP, which is not capped:
    // with a full value of 3, SP 3 + 3 stays 6, while AP 1 + 3 is cut to a full 2.
    const int full = GetInitPoint(pointCode, true);
    if (pointCode != PointCode::SkillPoint) pool = std::min(pool, full);
}

int UnitRecord::AddStance(StanceCode stanceCode, int value) {
    SetStance(stanceCode, Plus(GetStance(stanceCode), value));
    // Reports the new total, not the amount added.
    if (IsHero() && stanceCode == StanceCode::Guard) CurrentGame::Team().RecordGuard(GetStance(stanceCode));
    return value;
}

int UnitRecord::DoubleStance(StanceCode stanceCode, int value) {
    // When barred, the 0 returned is not the stance, which keeps its value.
    if (stanceCode == StanceCode::Guard && Holds(ConditionCode::DisableGuard)) return 0;
    SetStance(stanceCode, Times(GetStance(stanceCode), value));
    return GetStance(stanceCode);
}

void UnitRecord::DecreseGuard() {
    if (Holds(ConditionCode::KeepGuard)) return;
    // Halving rounds down, 7 to 3. KeepGuardHalf is not asked, and so not used, while KeepGuard
    // holds.
    SetStance(StanceCode::Guard, Holds(ConditionCode::KeepGuardHalf) ? GetStance(StanceCode::Guard) / 2 : 0);
}

int UnitRecord::GetSpec(SpecCode specNo) const {
    // None is -1, an index at which at() would throw.
    return ToInt(specNo) < 0 ? 0 : _specs.at(ToInt(specNo));
}

int UnitRecord::GetSpecOnEquipment(SpecCode specCode) const {
    if (ToInt(specCode) < 0) return 0;
    return Plus(GetSpec(specCode),
                SumOfEquipment([&](const EquipmentElement& piece) { return piece.Specs().at(ToInt(specCode)); }));
}

int UnitRecord::SumOfEquipment(const std::function<int(const EquipmentElement&)>& valueOf) const {
    int sum = 0;
    for (const auto& item : _equipments) {
        // ItemIn gives null for a slot with nothing to count, and that slot adds nothing.
        if (const ItemParams* row = ItemIn(item)) sum = Plus(sum, valueOf(row->EquipmentElement));
    }
    return sum;
}

int UnitRecord::GetSpecAvarage() const {
    using enum SpecCode;
    constexpr std::array COUNTED{Str, Int, Mnd, Vit, Tgh, Con, Res};
    int64_t sum = 0;
    for (const SpecCode spec : COUNTED) sum += GetSpecOnEquipment(spec);
    // Divides by the seven specs listed and drops the fraction: a sum of 20 gives 2.
    return Saturate(sum / std::ssize(COUNTED));
}

// Not const because DamagedLP and MaxLP go through GetMaxLP, which may use conditions. Codes
// without a case count as 0.
int UnitRecord::GetPower(PowerCode powerCode) {
    using enum PowerCode;
    switch (powerCode) {
        case PhysicalPower: return GetSpecOnEquipment(SpecCode::Str);
        case ChemicalPower: return GetSpecOnEquipment(SpecCode::Int);
        case GuardPower: return GetSpecOnEquipment(SpecCode::Tgh);
        case RangePower: return GetSpecOnEquipment(SpecCode::Con);
        case ChargePower: return GetSpecAvarage();
        case RecoveryPower: return GetSpecOnEquipment(SpecCode::Mnd);
        case ConditionToTeam:
        case ConditionToEnemy: return GetSpecOnEquipment(SpecCode::Tcn);
        case LVPower: return _level;
        case LPPower: return _lp;
        case DamagedLP: return Minus(GetMaxLP(), _lp);
        case MaxLP: return GetMaxLP();
        case GPPower: return GetStance(StanceCode::Guard);
        case HPPower: return GetStance(StanceCode::Hide);
        case CPPower: return GetStance(StanceCode::Charge);
        case SPPower: return GetPoint(PointCode::SkillPoint);
        case APPower: return GetPoint(PointCode::ArrowPoint);
        case MPPower: return GetPoint(PointCode::FuelPoint);
        case GoodConditionCount: return GetCountCondition(ConditionCategory::Good);
        case BadConditionCount: return GetCountCondition(ConditionCategory::Bad);
        default: return 0;
    }
}

void UnitRecord::RemoveDealCard(int cardNumber) {
    // Handles whose card is gone are dropped as well, which also keeps CardNumber from being
    // called on them.
    std::erase_if(_dealCard, [&](const Handle<ISkillCard>& card) { return !card || card->CardNumber() == cardNumber; });
}

void UnitRecord::SetBattleTurn() {
    InitDealCard();
    _deckRecord.DealCards.clear();
    DestSkillNum = 0;
    _deckRecord.DealNum = 0;
    // A fallen unit stops here with 0 cards to deal, and its DealDown is not used.
    if (!IsStanding()) return;
    const int full = GetDealNum();
    // Clamped at both ends: of 5 cards DealDown 2 leaves 3, DealDown 9 leaves 0, and a negative
    // sum cannot deal more than 5.
    _deckRecord.DealNum = std::max(std::min(Minus(full, Query(ConditionCode::DealDown)), full), 0);
}

void UnitRecord::SetHeroTurn() {
    // Queued before the step, so a condition that ends now still fires its skill one last time.
    FireSkills(BootTimingCode::TurnStart);
    StepConditions(DicreaseCode::Dicrease_BeforeHero);
}

void UnitRecord::SetEnemyTurn() {
    FireSkills(BootTimingCode::TurnEnd);
    StepConditions(DicreaseCode::Dicrease_BeforeEnemy);
}

void UnitRecord::SetCommandBefore() {
    MaterialNumInTurn = 0;
    StepConditions(DicreaseCode::Dicrease_Before);
    StepConditions(DicreaseCode::Dicrease_Boot_Before);
}

DisabledCode UnitRecord::GetIsActionable() {
    if (!IsStanding()) return DisabledCode::Dead;
    // The draw is made only for a sleeper, who loses the action half the time. One who passes
    // still faces the next draw.
    if (Holds(ConditionCode::Sleeping) && RollPercent(50)) return DisabledCode::Disabled;
    // The summed power is the chance in percent: 30 disables on draws 0 to 29. The draw is made
    // even at 0, which keeps the random sequence in step.
    return RollPercent(Query(ConditionCode::DisableAction)) ? DisabledCode::Disabled : DisabledCode::None;
}

void UnitRecord::SetCommandAfter() {
    FireSkills(BootTimingCode::CommandEnd);
    StepConditions(DicreaseCode::Dicrease_After);
    StepConditions(DicreaseCode::Dicrease_Boot_After);
    // Refilled after the steps, so a MaxSP condition that has just worn off no longer counts for
    // the next action.
    Refill(PointCode::SkillPoint);
    _conditionRecord.SetSlashDamaged(false);
}

void UnitRecord::FinishBattle() {
    _deckRecord.FinishBattle();
    InitDealCard();
}

void UnitRecord::WonBattle() {
    _stance = {};
    ConsumptionSkillNum = 0;
    _conditionRecord.ResetDungeonCondition();
}

void UnitRecord::FireSkills(BootTimingCode timing) {
    // No target is handed over, and without a running engine nothing fires.
    if (CurrentGame::Links().skillEngine) CurrentGame::Links().skillEngine->SetBootSkill(*this, nullptr, timing, 0);
}

bool UnitRecord::IsSound() const {
    return _dealNum <= MOST_DEALT && _deckRecord.DealNum <= MOST_DEALT && _deckRecord.IsSound() &&
           _conditionRecord.IsSound();
}

}  // namespace cinder
