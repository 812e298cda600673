// Lookups of world records by name, the short word of a playing position and the capitals of a name heading.
#pragma once

// A record's lookup by id is its own (CTeam::get and the others); they are defined beside these, in
// world_lookups.cpp.

#include <QtCore/QString>
#include <cstdint>

// Index of the first nation of g_NationList whose name equals the text (case counts); -1 when none.
int findNationByName(const QString& name);
// Index of the first template of g_PlayerTemplateList whose name contains the text (case counts); 0 when
// none does, so the first template stands in (also for an empty list).
int findPlayerTemplateByName(const QString& part);
// The translated short word of a position: 0 "G", 1 "LD", 2 "RD", 3 "LW", 4 "C", 5 "RW"; empty for any other.
QString positionAbbreviation(int16_t position);
// Puts a name into capitals for the headings, keeping the prefix of "MacDonald" ("MacDONALD") and "McBrody"
// ("McBRODY") as written: after "Mac" only when the fourth letter is a capital, after "Mc" when the third is.
void upperCaseName(QString& text);
