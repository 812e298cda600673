// What the player, staff and team editors show beside their records: whether the user may edit at all, and the
// shown value of an attribute group.
#pragma once

// Commissioner mode: whether the human manager may edit what only the commissioner may.
bool editorCommissionerMode();

// The shown value of an attribute group's sum: sum / 140 x 1000 for seven values, / 220 for the goalie's eleven.
int abilityShownValue(int sum, bool goalieGroup);
