#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"

// What the story windows have in common.
namespace cinder {

class EventElement;
class Object;

// For a text as its sheet has it, where "<c>" stands for a comma.
std::string WithCommas(std::string_view text);

// "<R>" starts a new page. No page is empty.
std::vector<std::string> SplitPages(std::string_view text);

// Whether A or B has just been pressed with nothing lying over that window.
bool IsPageKeyDown(const Object& window);

// The stage that the event's progress has reached; null when there is no such event or stage.
const EventElement* CurrentStage(const std::string& eventID);

// Opens the loot window on what is left of the stage's reward, if anything is.
void OfferReward(const std::string& eventID, const EventElement& stage);

// Sets the boolean that the stage names on its object's Animator, where there are all three.
void SetStageParameter(Handle<Object> eventObject, const EventElement& stage, bool value);

}  // namespace cinder
