#pragma once

#include "engine/base/color.h"
#include "rules/skills/skill_params.h"

namespace cinder {

class ConditionParams;
class ItemRecord;

// One copy of a card, in a battle pile or on a screen, with what has happened to that copy.
class SkillRecord {
public:
    SkillRecord() = default;
    explicit SkillRecord(std::string id) : ID(std::move(id)) {}
    // The skill that a condition fires.
    SkillRecord(const ConditionParams& conditionParams, int conditionPower);

    std::string ID;

    // Throws a DataError when the table has no such skill.
    const cinder::SkillParams& SkillParams() const;
    const std::string& GetID() const { return ID; }
    const std::string& GetName() const { return SkillParams().GetName(); }
    const Sprite& GetIcon() const { return SkillParams().Icon; }
    CategoryCode GetCategoryCode() const { return SkillParams().CategoryCode; }
    UseCode GetUseCode() const;
    Color GetCardColor() const;

    // That of the owned card; below 0 for a copy made for one battle, 0 until numbered.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    // The real level is the stored one; the other includes what this battle has added.
    int GetLevel(bool isReal) const;
    void SetLevel(int level) { _level = level; }
    void AddChangeInnerLevel(int level);
    // What elements with PowerCode::SkillPower draw on.
    int SpecPower() const { return _specPower; }
    void SetPower(int power) { _specPower = power; }
    // Dealt straight into the hand, and goes to no pile.
    bool IsOneShot() const { return _isOneShot; }
    void SetOneShot(bool isOneShot) { _isOneShot = isOneShot; }
    bool IsInheritance() const { return _isInheritance; }
    void SetInheritance(bool isInheritance) { _isInheritance = isInheritance; }

    // The copy's own costs. SkillCalculator adds what the user's conditions do to them.
    int GetSkillPoint() const;
    int GetArrowPoint() const { return SkillParams().ArrowPoint; }
    int GetFuelPoint() const;
    // Changes the SP cost until the card is used or leaves the hand.
    void ChangePoint(int changePoint) { _turningChangeSP = changePoint; }

    void Used();
    // It was left in the hand at the turn's end.
    void Dested() { _turningChangeSP = 0; }
    void FinishedBattle();

    // The card's text, with the numbers it would have for that user, who may be null. Asking changes nothing.
    std::string GetInfo(UnitRecord* userRecord) const;
    // Whether any element has the attribute.
    bool IsGetAttribute(AttributeCode attribute, UnitRecord* userRecord, bool isReal) const;
    // Whether the very first element has the option.
    bool IsGetOption(ElementOption elementOption) const;
    // What one more copy costs the current hero to learn. Each copy owned makes it dearer.
    std::vector<std::shared_ptr<ItemRecord>> GetMaterial() const;

    CINDER_FIELDS(_order, ID, _level, _specPower, _changeLevel, _turningChangeSP, _battleChangeSP, _isOneShot,
                  _isInheritance);

private:
    bool HasLevelRule(SkillLevelCode code) const;

    int _order = 0;
    int _level = 1;
    int _specPower = 0;
    int _changeLevel = 0;
    int _turningChangeSP = 0;
    int _battleChangeSP = 0;
    bool _isOneShot = false;
    bool _isInheritance = false;
    mutable const cinder::SkillParams* _skillParams = nullptr;
};

using CardList = std::vector<std::shared_ptr<SkillRecord>>;

}  // namespace cinder
