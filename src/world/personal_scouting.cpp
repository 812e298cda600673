// CPersonal: the scout's assignment row.
#include "world/personal.h"

#include "world/person_services.h"

double CPersonal::GetScoutingAssignmentValue(uint16_t row, uint16_t column) const
{
    const int position = int(row) * kAssignmentColumns + int(column);
    // A scout without an assignment, or a column past the row, reads as 0.
    return position < scoutingAssignment.size() ? scoutingAssignment.at(position) : 0.0;
}

void CPersonal::SetScoutingAssignment(int32_t regionId, int32_t leagueId, int32_t teamIdValue, int32_t draftIndex,
                                      int32_t earliestBirthYear, int32_t latestBirthYear, int32_t position,
                                      bool rightsAvailable, bool forAbility, double minAbility,
                                      double maxAbility, double minPotential, double maxPotential,
                                      int32_t daysLeft, bool forQuality, bool excludeForeigners, bool shortlist,
                                      int32_t frequency, bool freeAgents, bool addToShortlist,
                                      bool onlyImpendingFreeAgents)
{
    scoutCandidates.clear();
    if (hasAssignment) {
        for (int i = 0; i < kAssignmentColumns && !scoutingAssignment.isEmpty(); ++i)
            scoutingAssignment.removeLast();
    } else {
        hasAssignment = 1;
    }
    auto flag = [](bool on) { return on ? 0.0 : 1.0; };
    const double row[kAssignmentColumns] = {
        double(regionId),     double(leagueId),          double(teamIdValue),     double(draftIndex),
        double(earliestBirthYear), double(latestBirthYear), double(position),    flag(rightsAvailable),
        flag(forAbility),   minAbility,                maxAbility,              minPotential,
        maxPotential,         double(daysLeft),          flag(forQuality),          flag(excludeForeigners),
        flag(shortlist),       double(frequency),         flag(freeAgents),          flag(addToShortlist),
        flag(onlyImpendingFreeAgents)};
    for (int i = kAssignmentColumns - 1; i >= 0; --i)
        scoutingAssignment.prepend(row[i]);

    // Scouting pauses in the summer: an assignment given in July or August starts on 1 September.
    const QDate today = worldCurrentDate();
    assignmentStart = (today.month() == 7 || today.month() == 8) ? QDate(today.year(), 9, 1) : today;
}

void CPersonal::ClearScoutingAssignment()
{
    hasAssignment = 0;
    scoutingAssignment.clear();
    scoutCandidates.clear();
    scoutingPosition = 0;
}
