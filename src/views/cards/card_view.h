#pragma once

#include "engine/scene/component.h"
#include "rules/skills/skill_card.h"

namespace cinder {

// What the hero's cards and the monsters' icons have in common: whose card they show, and under which number.
class CardView : public Component, public ISkillCard {
public:
    CINDER_FIELDS(_childObject);

    Object* BodyObject() const override { return &GetObject(); }
    Object* ChildObject() const override { return _childObject.Get(); }
    std::shared_ptr<UnitRecord> UserRecord() const override { return _userRecord; }
    std::shared_ptr<cinder::SkillRecord> SkillRecord() const override { return _skillRecord; }
    int CardNumber() const override { return _cardNumber; }
    bool IsBootSkill() const override { return _isBootSkill; }
    void SetIsBootSkill(bool isBootSkill) override { _isBootSkill = isBootSkill; }

protected:
    // Takes this card out of its owner's dealt cards.
    void LeaveDeal();

    Handle<Object> _childObject;
    int _cardNumber = 0;
    std::shared_ptr<cinder::SkillRecord> _skillRecord;
    std::shared_ptr<UnitRecord> _userRecord;  // may be null

private:
    bool _isBootSkill = false;
};

}  // namespace cinder
