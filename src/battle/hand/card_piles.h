#pragma once

#include <memory>

// Where a card goes when it leaves a hand.
namespace cinder {

class SkillRecord;
class UnitRecord;

// For one that was used. A one-shot card goes nowhere, and takes the owned card with it for good.
void MoveSkillCard(UnitRecord& userRecord, const std::shared_ptr<SkillRecord>& record);

// For all that are left when the turn ends.
void PutAwayHand(UnitRecord& userRecord);

}  // namespace cinder
