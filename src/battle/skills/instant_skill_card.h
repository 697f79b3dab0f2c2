/*
 * Lets code that expects a card work with a bare user and skill; both are held by shared pointers,
 * so a queued use needs no scene object behind it.
 */
#pragma once

#include <stdexcept>

#include "rules/skills/skill_card.h"

namespace cinder {

// A card with no view: it only pairs a skill with its user. What needs a view throws std::logic_error.
class InstantSkillCard final : public ISkillCard {
public:
    InstantSkillCard(std::shared_ptr<UnitRecord> userRecord, std::shared_ptr<cinder::SkillRecord> skillRecord)
        : _userRecord(std::move(userRecord)), _skillRecord(std::move(skillRecord)) {}

    Object* BodyObject() const override { return nullptr; }
    Object* ChildObject() const override { return nullptr; }
    std::shared_ptr<UnitRecord> UserRecord() const override { return _userRecord; }
    std::shared_ptr<cinder::SkillRecord> SkillRecord() const override { return _skillRecord; }
    // Does nothing where the calls below throw, so code that disposes of its card may do so here
    // too.
    void Delete() override {}

    void PutoutEffect(UseCode) override { FailWithoutView(); }
    bool IsBootSkill() const override { FailWithoutView(); }
    void SetIsBootSkill(bool) override { FailWithoutView(); }
    void ShowSkill(bool) override { FailWithoutView(); }
    int CardNumber() const override { FailWithoutView(); }

private:
    // Being noreturn, it lets the overrides that owe a bool or an int consist of this call alone.
    [[noreturn]] static void FailWithoutView() { throw std::logic_error("not implemented for an instant card"); }

    std::shared_ptr<UnitRecord> _userRecord;
    std::shared_ptr<cinder::SkillRecord> _skillRecord;
};

}  // namespace cinder
