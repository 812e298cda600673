// The user's command of the scout assignment dialog: the assignment chosen for a scout, and giving it to him.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

struct ScoutJobChoice
{
    int32_t region = -1;
    int32_t league = -1;
    int32_t team = -1;
    bool shortlist = false;
    bool freeAgents = false;
    bool useBirthYear = false;
    int minYear = 1900;
    int maxYear = 1900;
    bool usePosition = false;
    int position = -1;  // the position box's entry, 0 "Goalie" to 8 "Right Wing"; -1 none
    bool useDraft = false;
    int32_t draft = -1;
    bool rights = false;
    bool noForeigners = false;
    bool impendingFreeAgents = false;
    bool addToShortlist = false;
    double minAbility = 0.0;
    double maxAbility = 8.0;
    double minPotential = 0.0;
    double maxPotential = 8.0;
    bool potential = false;  // "Scout for Potential", else for ability
    bool quantity = false;   // "Scout for Quantity", else for quality
    int length = 16;         // the length box's entry: 0 "1 Week" to 15 "16 Weeks", 16 "Permanent"
    int report = 3;          // the report box's entry: 0 "Week" to 3 "8 Weeks", 4 "End of Assignment"

    // The area boxes are disabled while the shortlist or the free agents are the search area.
    bool areaBoxesEnabled() const { return !shortlist && !freeAgents; }
    // The row that storing gives, in the order of the assignment row (switches stored inverted).
    QVector<double> row() const;
};

constexpr int kScoutJobPermanent = 16;

namespace commands {

// Stores the choice as the scout's assignment: the row replaces his previous one, his single players to scout
// are forgotten, and the assignment starts today (1 September when stored in July or August). Refused, his
// assignment as it was, for a birth-year (when used), ability or potential range whose minimum is above its maximum.
CommandResult giveScoutJob(CPersonal& scout, const ScoutJobChoice& choice);

}  // namespace commands
