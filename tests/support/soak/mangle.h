#pragma once

#include "engine/base/node.h"
#include "support/soak/trial_dice.h"

// Each of these spoils its input in one random way.
namespace cinder {

// Cuts, repeats or overwrites some bytes.
std::string MangleBytes(std::string text, TrialDice& dice);

// Changes a cell, a column or a row of a sheet's export.
std::string MangleSheet(const std::string& sheet, TrialDice& dice);

// Changes or removes one field, and says what it did. A field that a document holds once is as likely to be hit as one
// that it holds for each of hundreds of cells.
std::string MangleDocument(Node& document, TrialDice& dice);

}  // namespace cinder
