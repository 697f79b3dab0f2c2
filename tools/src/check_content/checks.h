#pragma once

#include "findings.h"

// Each check reads the shipped content and adds what it finds wrong. A file that cannot be read is a DataError.
namespace cinder {

constexpr int POWERUP_COUNT = 15;

// The form of the sheets, and the rows that the rules ask for by name.
void CheckSheets(Findings& findings);
// Recipes, and that everything can be had.
void CheckItems(Findings& findings);
void CheckSkills(Findings& findings);
void CheckConditions(Findings& findings);
void CheckMonsters(Findings& findings);
// The floors' rows, and that every ending can be reached through them.
void CheckFloors(Findings& findings);
void CheckEvents(Findings& findings);
// What templates and the registry of templates name.
void CheckTemplates(Findings& findings);
// The text keys that the code under `sourceFolder` asks for.
void CheckTextKeys(Findings& findings, const std::string& sourceFolder);

}  // namespace cinder
