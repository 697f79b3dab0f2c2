#pragma once

#include <functional>

#include "rules/items/item_record.h"
#include "rules/skills/deck_record.h"
#include "rules/skills/skill_card.h"
#include "rules/units/condition_record.h"
#include "rules/units/enemy_params.h"
#include "rules/units/unit_links.h"

namespace cinder {

// Whoever fights: the hero or one monster. Units are always owned by a shared_ptr.
//
// Asking about a condition for real uses it: it is marked, shows its effect and may wear off. So the order and the
// number of the queries in each rule are part of the rule, and even GetMaxLP is not const.
class UnitRecord : public std::enable_shared_from_this<UnitRecord> {
public:
    static constexpr int EQUIPMENT_SLOTS = 20;
    static constexpr float FULL_METER = 100;
    // The TargetNo that aims at the first living opponent.
    static constexpr int FIRST_LIVING = -1;
    // Far more cards than any turn deals. The battle deals one every tenth of a second until a turn's count is done,
    // so a saved count beyond this would keep it dealing for hours.
    static constexpr int MOST_DEALT = 50;

    using EquipmentSlots = std::array<ItemPtr, EQUIPMENT_SLOTS>;

    struct DamageStatus {
        int Damage = 0;               // what got through; it may exceed the LP that the unit had
        bool IsPerfectGuard = false;  // the stances took all of it
    };

    virtual ~UnitRecord() = default;

    Handle<IUnitStatus> UnitStatusController;
    int AttackPhysicaNum = 0;     // physical attacks used
    int ConsumptionSkillNum = 0;  // Tactical cards used in this battle
    int DestSkillNum = 0;         // cards left in the hand when the turn was ended
    int MaterialNumInTurn = 0;    // FP paid during this action
    int TargetNo = FIRST_LIVING;  // or the unit number of the chosen opponent
    std::string LastAttackID;     // UnitID of the unit that it last struck

    const std::string& UnitCode() const { return _unitCode; }
    int UnitNumber() const { return _unitNumber; }
    std::string UnitID() const;
    cinder::UnitCategory UnitCategory() const { return _unitCategory; }
    bool IsHero() const { return _unitCategory == cinder::UnitCategory::Hero; }
    int Level() const { return _level; }

    // Life
    int GetLP() const { return _lp; }
    bool IsStanding() const { return _lp > 0; }
    // Stores it as it is: the caller clamps.
    virtual void SetLP(int lp) { _lp = lp; }
    virtual int GetMaxLP() = 0;
    // Returns the amount credited, even when the maximum cut it.
    virtual int RecoveryLP(int value);
    // The target's side of a hit, or of a miss with damage 0. A unit that is already down is left alone.
    DamageStatus SetDamage(int damage, AttributeCode attributeCode, bool isRange, bool isSting, bool isSlash);
    bool IsDamagedInSkill() const { return _isDamagedInSkill; }
    void SetDamagedInSkill(bool isDamaged) { _isDamagedInSkill = isDamaged; }

    // Points
    int GetPoint(PointCode pointCode) const { return _point.at(ToInt(pointCode)); }
    // The full value of a pool.
    virtual int GetInitPoint(PointCode pointCode, bool isReal) = 0;
    // Pays a cost. The pool may go below 0.
    void DecresePoint(PointCode pointCode, int value);
    // Not below 0; AP and FP not above their full value.
    void AddPoint(PointCode pointCode, int point);

    // Stances
    int GetStance(StanceCode stanceCode) const { return _stance.at(ToInt(stanceCode)); }
    void SetStance(StanceCode stanceCode, int value) { _stance.at(ToInt(stanceCode)) = value; }
    // Returns `value`.
    int AddStance(StanceCode stanceCode, int value);
    // Multiplies by `value` and returns the new stance, or 0 when guarding is barred.
    int DoubleStance(StanceCode stanceCode, int value);

    // Specs and equipment
    const std::array<int, 8>& Specs() const { return _specs; }
    // Without equipment; 0 for None.
    virtual int GetSpec(SpecCode specNo) const;
    int GetSpecOnEquipment(SpecCode specCode) const;
    // Of all but Tcn.
    int GetSpecAvarage() const;
    virtual int GetPower(PowerCode powerCode);
    // A slot is empty when it is null or its item reads as empty.
    EquipmentSlots& Equipments() { return _equipments; }
    const EquipmentSlots& Equipments() const { return _equipments; }

    // Survival meters
    std::array<float, 4>& SurvivalStatus() { return _survivalStatus; }
    const std::array<float, 4>& SurvivalStatus() const { return _survivalStatus; }
    float GetSurvival(cinder::SurvivalStatus status) const { return _survivalStatus.at(ToInt(status)); }

    // Conditions. The "listed" ones are the innate ones followed by the held ones.
    cinder::ConditionRecord& ConditionRecord() { return _conditionRecord; }
    const cinder::ConditionRecord& ConditionRecord() const { return _conditionRecord; }
    virtual const std::vector<PersonaStatus>& GetPersonaIDs() const = 0;
    // The held entries are the unit's own. The innate ones are made anew, so changes to them do not last.
    ConditionList GetConditionStatusList() const;
    // The summed power of the listed conditions that carry the code. With isReal they are used; without, nothing
    // changes.
    int BootCondition(ConditionCode code, bool isReal);
    // Asks for real: Query gives the sum, Holds whether it is above 0.
    int Query(ConditionCode code) { return BootCondition(code, true); }
    bool Holds(ConditionCode code) { return Query(code) > 0; }
    // Whether a listed condition carries the code, at any power. It is not a use.
    bool Carries(ConditionCode code) const;
    // Adds a condition unless the unit resists it. Returns the power applied, 0 when refused.
    int AddCondition(std::string_view id, int value);
    // These two see held conditions only.
    bool GetIsCondition(std::string_view id) const { return _conditionRecord.Find(id) != nullptr; }
    int GetConditionPower(std::string_view id) const;
    int GetCountCondition(ConditionCategory category) const;
    bool IsConditionCategory(ConditionCategory category) const { return GetCountCondition(category) > 0; }
    // The listed conditions that fire a skill at this moment and whose requirement `unitRecord` meets.
    ConditionList GetConditionSkill(UnitRecord& unitRecord, BootTimingCode boot) const;
    // Steps the held conditions that step at this moment.
    void StepConditions(DicreaseCode moment) { _conditionRecord.DecreaseCondition(*this, moment); }
    bool IsTrapBooted() const { return _isTrapBooted; }
    void SetTrapBooted(bool isTrapBooted) { _isTrapBooted = isTrapBooted; }

    // Cards
    cinder::DeckRecord& DeckRecord() { return _deckRecord; }
    const cinder::DeckRecord& DeckRecord() const { return _deckRecord; }
    // Cards a turn, before conditions.
    virtual int GetDealNum() const = 0;
    // Null when the unit has no such rule.
    virtual const SpecialSkill* GetSpecialSkill() const = 0;
    // Where the views of its dealt cards are made, and those views. Neither is saved.
    const Handle<Object>& SkillCardTransform() const { return _skillCardTransfrom; }
    void SetSkillCardTransform(Handle<Object> container) { _skillCardTransfrom = std::move(container); }
    std::vector<Handle<ISkillCard>>& DealCard() { return _dealCard; }
    void InitDealCard() { _dealCard.clear(); }
    void RemoveDealCard(int cardNumber);

    // The course of a battle, in the order of its calls
    virtual void InitBattle() = 0;
    // Skills that fire before the first card is chosen aim at the first living monster, however many there are.
    void SetStartTarget(int /*monsterNum*/) { TargetNo = FIRST_LIVING; }
    void StartBattle() { InitDealCard(); }
    // Empties the hand and sets how many cards are to be dealt.
    void SetBattleTurn();
    virtual void SetHeroTurn();
    virtual void SetEnemyTurn();
    void SetCommandBefore();
    // Draws and queries anew at each call.
    DisabledCode GetIsActionable();
    void SetCommandAfter();
    void FinishBattle();
    void WonBattle();

    virtual void ShowEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) = 0;

    // For a record that was read from outside: whether the rules can run on it.
    virtual bool IsSound() const;

    CINDER_FIELDS(_unitCode, _unitNumber, _unitCategory, UnitStatusController, _level, _lp, _stance, _specs,
                  _bonusPoint, _point, _survivalStatus, _equipments, _deckRecord, _dealNum, _conditionRecord,
                  AttackPhysicaNum, ConsumptionSkillNum, DestSkillNum, MaterialNumInTurn, TargetNo, LastAttackID,
                  _isDamagedInSkill, _isTrapBooted);

protected:
    UnitRecord() = default;
    UnitRecord(std::string unitCode, int unitNumber, cinder::UnitCategory category, int level);

    // Fills life and points, once the specs are set.
    void Init();
    void Refill(PointCode pointCode);
    int SumOfEquipment(const std::function<int(const EquipmentElement&)>& valueOf) const;
    // What is left of the guard when the unit's own turn comes round.
    void DecreseGuard();
    // LP reached 0 and nothing brought the unit back.
    virtual void DeadUnit() = 0;

    std::array<int, 8> _specs{};
    cinder::DeckRecord _deckRecord;
    int _dealNum = 0;

private:
    void FireSkills(BootTimingCode timing);

    template <class Visit>
    void ForEachPersona(Visit visit) const;
    int PowerOf(const PersonaStatus& persona) const;
    int Contribute(const ConditionParams& params, int power, ConditionCode code, bool isReal);
    bool ResistsBadCondition();

    void Fall();

    std::string _unitCode;
    int _unitNumber = 0;
    cinder::UnitCategory _unitCategory = cinder::UnitCategory::Hero;
    int _level = 1;
    int _lp = 0;
    std::array<int, 3> _stance{};
    int _bonusPoint = 0;
    std::array<int, 3> _point{};
    std::array<float, 4> _survivalStatus{FULL_METER, FULL_METER, FULL_METER, FULL_METER};
    EquipmentSlots _equipments;
    cinder::ConditionRecord _conditionRecord;
    bool _isDamagedInSkill = false;
    bool _isTrapBooted = false;

    Handle<Object> _skillCardTransfrom;
    std::vector<Handle<ISkillCard>> _dealCard;
};

using UnitList = std::vector<std::shared_ptr<UnitRecord>>;

}  // namespace cinder
