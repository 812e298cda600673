// The 31 tactic values a team and every template keep, as the tactics screens edit them unit by unit: the units,
// their ice-time values, the goalie-pull and shot-targeting choices. The ice-time values go through the lines
// editors' one rebalancing rule, so both editors show and keep the same targets.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

inline constexpr int kTacticUnitCount = 15;

// "1st Line" ... "2nd 4 on 4" of the line selector; empty outside 0-14.
QString tacticUnitText(int unit);
// The value index of the unit's forwards and defencemen (5-30); -1 for the 4-on-4 units and outside 0-14.
int tacticUnitForwardsValue(int unit);
int tacticUnitDefenceValue(int unit);

// Stores a value of the block: an ice-time value (5-30) takes `value` and its group is rebalanced to its total
// by the lines editors' rule; the shot targeting (0) takes 0-3; the goalie pulls (3, 4) take one of their five
// steps. False, nothing changed, for any other index or a value outside those.
bool setTacticValue(uint16_t values[31], int index, int value, int regulationMinutes);

// The choice texts: "Variable", "High-Glove", "High-Stick", "Low Shots"; the pull steps "Very Fast" ... .
QStringList shotTargetingTexts();
QStringList pullGoalieTexts();
