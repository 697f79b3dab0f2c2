#pragma once

#include <memory>

#include "rules/skills/skill_codes.h"

namespace cinder {

class Object;
class SkillRecord;
class UnitRecord;

// A card in play: one in the hero's hand, a monster's next-skill icon, or an invisible one made on the spot.
class ISkillCard {
public:
    // The card's own object, and its face, which the hand lifts out of the row. Null for an invisible card.
    virtual Object* BodyObject() const = 0;
    virtual Object* ChildObject() const = 0;
    virtual std::shared_ptr<cinder::UnitRecord> UserRecord() const = 0;
    virtual std::shared_ptr<cinder::SkillRecord> SkillRecord() const = 0;

    // The turn ended with this card still in the hand.
    virtual void PutoutEffect(UseCode useCode) = 0;
    virtual bool IsBootSkill() const = 0;
    virtual void SetIsBootSkill(bool isBootSkill) = 0;
    // Redraws the face.
    virtual void ShowSkill(bool isSubInfo) = 0;
    virtual int CardNumber() const = 0;
    // The card was played and leaves its row.
    virtual void Delete() = 0;

protected:
    virtual ~ISkillCard() = default;
};

}  // namespace cinder
