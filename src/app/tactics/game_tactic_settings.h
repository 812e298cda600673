// The global tactic settings as the in-game lines editor shows and changes them: on the running game's copy of one
// side, never on the team (the goalie switch is kept there as its step + 3).
#pragma once

#include <QtCore/QString>

class CSim;

// The position the combo (by its object name, as in the global tactics box) shows for the side's game value; -1
// when the value is none of the combo's or the combo is none of the box.
int gameGlobalTacticPosition(const CSim& sim, bool home, const QString& combo);
// Stores the combo's position into the side's game copy: shot targeting, risk and tempo the position, the pull
// times their seconds, the goalie switch the position + 3, the priorities and line matching the position + 1
// keeping their group a permutation. False, nothing changed, for a position outside the combo or an unknown combo.
bool storeGameGlobalTactic(CSim& sim, bool home, const QString& combo, int position);

// The texts of a tactic's four style values: 0 zone entry ("Dump", "Skate", "Pass"), 1 shoot/pass ("Shoot",
// "Neutral", "Pass"), 2 physical ("Avoid Penalties", "Normal Play", "Physical Play"), 3 forechecking ("Very
// Passive" .. "Very Active"). Empty for a value outside its list (the label then keeps its text).
QString tacticStyleText(int kind, int value);
