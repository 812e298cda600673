// CPersonal: the scout's assignment row, its texts, the single-player assignment, the scouting area and the
// weekly quota.
#include "world/personal.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal_scouting.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/staff_player_lists.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QObject>

// Keeps a scout's assignment as one flat row of doubles and answers questions about it: a column's
// value, the texts that describe it, whether a place lies in the scout's area and how many players
// he gets through in a week. SetScoutingAssignment writes the row and empties the candidate list;
// the weekly step then fills that list from a pool, or ScoutPlayer fills it for a single player.
// ScoutPlayer writes no row of its own, so the row has to be set before it. An unset row reads as
// zeros, which the flags take as on, so the texts and the weekly steps test hasAssignment first.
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
    // The old candidates belong to the old row. An empty list is also what makes the weekly step
    // build a new pool.
    scoutCandidates.clear();
    if (hasAssignment) {
        for (int i = 0; i < kAssignmentColumns && !scoutingAssignment.isEmpty(); ++i)
            scoutingAssignment.removeLast();
    } else {
        hasAssignment = 1;
    }
    // Flags are stored inverted: 0 means on and 1 means off. Readers therefore compare with 0 to
    // find an option switched on.
    auto flag = [](bool on) { return on ? 0.0 : 1.0; };
    // The order here fixes the column numbers that the texts and the weekly step read, so a new
    // value must not shift the existing ones.
    const double row[kAssignmentColumns] = {
        double(regionId),     double(leagueId),          double(teamIdValue),     double(draftIndex),
        double(earliestBirthYear), double(latestBirthYear), double(position),    flag(rightsAvailable),
        flag(forAbility),   minAbility,                maxAbility,              minPotential,
        maxPotential,         double(daysLeft),          flag(forQuality),          flag(excludeForeigners),
        flag(shortlist),       double(frequency),         flag(freeAgents),          flag(addToShortlist),
        flag(onlyImpendingFreeAgents)};
    // Prepending from the last column back to the first leaves the region at index 0 and the row
    // in its written order.
    for (int i = kAssignmentColumns - 1; i >= 0; --i)
        scoutingAssignment.prepend(row[i]);

    // Scouting pauses in the summer: an assignment given in July or August starts on 1 September.
    const QDate today = worldCurrentDate();
    // An assignment given on 15 July starts on 1 September, and as the weekly steps wait until
    // five days after the start, the first picks come on 6 September at the earliest.
    assignmentStart = (today.month() == 7 || today.month() == 8) ? QDate(today.year(), 9, 1) : today;
}

void CPersonal::ClearScoutingAssignment()
{
    hasAssignment = 0;
    scoutingAssignment.clear();
    scoutCandidates.clear();
    scoutingPosition = 0;
}

QString CPersonal::GetScoutingAssignmentText() const
{
    if (!hasAssignment)
        return QObject::tr("No Assignment");
    const int32_t regionValue = int32_t(GetScoutingAssignmentValue(0, 0));
    const int32_t leagueValue = int32_t(GetScoutingAssignmentValue(0, 1));
    const int32_t teamValue = int32_t(GetScoutingAssignmentValue(0, 2));
    const int32_t draftValue = int32_t(GetScoutingAssignmentValue(0, 3));
    // The tests run from the widest area down, and the first column that is not -1 names the
    // assignment. A region therefore hides a league or a draft set beside it.
    if (regionValue != -1) {
        const Region* region = Region::find(regionValue);
        return region ? region->GetName() : QString();
    }
    // Tested before the league, because a team assignment carries its league too and would
    // otherwise show only the league's name.
    if (teamValue != -1) {
        const CTeam* team = CTeam::get(teamValue);
        const CLeague* league = CLeague::get(leagueValue);
        return QStringLiteral("%1 (%2)").arg(team ? team->GetFullName() : QString(),
                                             league ? league->GetAbbreviation() : QString());
    }
    if (leagueValue != -1) {
        const CLeague* league = CLeague::get(leagueValue);
        return league ? league->GetName() : QString();
    }
    if (draftValue != -1) {
        const Draft* draft = Draft::get(draftValue);
        return draft ? draft->GetName() : QString();
    }
    if (GetScoutingAssignmentValue(0, 16) == 0.0)
        return QObject::tr("Short List");
    // With free agents off as well, no kind is left but the single player. ScoutPlayer puts him
    // first in the list, before his team mates.
    if (GetScoutingAssignmentValue(0, 18) != 0.0) {
        const CPlayer* player = scoutCandidates.isEmpty() ? nullptr : CPlayer::get(scoutCandidates.first());
        return player ? player->GetFullName() : QObject::tr("No Assignment");
    }
    return QObject::tr("Free Agents");
}

QString CPersonal::GetScoutingLengthText() const
{
    if (!hasAssignment)
        return QStringLiteral("-");
    const double days = GetScoutingAssignmentValue(0, 13);
    if (days == 9999.0)
        return QObject::tr("Permanent");
    // Rounds up to whole weeks: 15 days is more than 14, so it reads as 3 weeks. Anything above
    // 105 days shows as 16 weeks, and zero or fewer days fall through to the dash.
    for (int weeks = 16; weeks >= 1; --weeks)
        if (days > 7.0 * (weeks - 1))
            return weeks == 1 ? QObject::tr("1 Week") : QObject::tr("%1 Weeks").arg(weeks);
    return QStringLiteral("-");
}

void CPersonal::ScoutPlayer(const CPlayer* player)
{
    scoutCandidates.clear();
    hasAssignment = 1;
    if (!player)
        return;
    QList<CPlayer*> mates;
    // A player without a club is scouted alone; otherwise the rest of his team follows him.
    if (player->teamId >= 0)
        for (CPlayer* other : qAsConst(g_PlayerList))
            if (other && other != player && other->teamId == player->teamId)
                mates.append(other);
    // Only the mates are sorted, by the order set in the row. The player goes in front of them
    // because the text and the weekly result take the first candidate as the one being scouted.
    scouting::orderCandidates(*this, mates);
    scoutCandidates.append(player->id);
    for (const CPlayer* mate : qAsConst(mates))
        scoutCandidates.append(mate->id);
    staff_player_lists::noteMayGrow();
}

// Judges by the region if one is given, then by the league, then by the team; the later arguments
// are ignored once an earlier one is present.
bool CPersonal::IsInScoutingArea(const Region* region, const CLeague* league, const CTeam* team) const
{
    const State* S = State::find(scoutingStateId);
    const Region* G = Region::find(scoutingRegionId);
    if (region) {
        if (region->GetName() == QLatin1String("Rest of World"))
            return false;
        if ((S && region->ContainsState(*S)) || (G && G->Overlaps(*region)))
            return true;
        // State 679 is tied to the region named Quebec by id, whatever the region's own state list
        // says. The next test does the same for a scout whose area is a region holding that state.
        if (S && S->id == 679 && region->GetName() == QLatin1String("Quebec"))
            return true;
        if (region->byStates && region->GetName() == QLatin1String("Quebec") && G)
            for (const State* state : G->states)
                if (state && state->id == 679)
                    return true;
        return false;
    }
    auto cityInArea = [&](const City* city) {
        if (!city)
            return false;
        // A scout's state takes precedence for cities: his region is looked at only when he has no
        // state. For regions above, either one is enough.
        if (S)
            return city->GetState() == S;
        return G && G->ContainsCity(*city);
    };
    // The league record keeps no area flag here, so a given league is always judged by its clubs' cities.
    if (!league)
        return team && cityInArea(City::get(team->cityId));
    if (!S && !G)
        return false;
    // One active club inside the area is enough for the whole league.
    for (const CTeam* member : qAsConst(g_TeamList))
        if (member && member->active && member->leagueId == league->m_iId &&
            cityInArea(City::get(member->cityId)))
            return true;
    return false;
}

uint16_t CPersonal::GetPlayersPerWeek(const Region* region, const CLeague* league, const CTeam* team) const
{
    const CTeam* own = CTeam::get(teamId);
    const int64_t budget = own ? own->playerBudget : 0;
    // Rounds the budget up to whole units of 10,000,000: 25,000,000 gives 3. Inside both the
    // scouting area and the home area that is doubled twice, to 12.
    int64_t n = budget <= 0 ? 0 : (budget + 9999999) / 10000000;
    if (IsInScoutingArea(region, league, team))
        n *= 2;
    if (own && own->IsInHomeArea(region, league, team))
        n *= 2;
    // The limits come after the doubling. Results from 0 to 2 become 3, so a scout without a club
    // or a budget still gets a quota.
    if (n > 20)
        return 20;
    if (n <= 2)
        return 3;
    return uint16_t(n);
}
