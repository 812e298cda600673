// The rules editor's pending structure edits: names and clubs' places moved as the recorded removals will move them.
#include "app/league/league_structure_edit.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

// Keeps a working copy of a league's conferences, divisions and club places, so that edits show at
// once while the league itself stays untouched. Call load first: it sizes divisionNames, which the
// division edits index directly. Removals both record an index and shift the copy, so names and
// club buffers keep agreeing on the numbering. A division number is global, with division / 4
// giving its conference, and every shift has to preserve that. New clubs live in newTeams and have
// a buffer in teams like the others.
void LeagueStructureEdit::load(const CLeague& league)
{
    leagueId = league.GetId();
    conferenceNames.clear();
    divisionNames = QVector<QString>(CLeague::kDivisionSlots);
    for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot)
        divisionNames[slot] = league.GetDivisionName(slot);
    for (int slot = 0; slot < CLeague::kConferenceSlots; ++slot) {
        const QString name = league.GetConferenceName(slot);
        // Empty names are dropped here, while divisionNames keeps its empty slots so that a slot
        // number still tells the conference.
        if (!name.isEmpty())
            conferenceNames.append(name);
    }
    teams.clear();
    newTeams.clear();
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetLeagueId() == leagueId)
            teams.insert(team->id, TeamEditBuffer{team->GetConference(), team->GetDivision(), -1.0});
}

bool LeagueStructureEdit::addConference()
{
    // An emptied entry is reused before the list grows, so this can succeed even with all
    // conference slots taken.
    for (QString& name : conferenceNames)
        if (name.isEmpty()) {
            name = QStringLiteral("New Conference");
            return true;
        }
    if (conferenceNames.size() >= CLeague::kConferenceSlots)
        return false;
    conferenceNames.append(QStringLiteral("New Conference"));
    return true;
}

bool LeagueStructureEdit::addDivision(int conference)
{
    if (conference < 0 || conference >= CLeague::kConferenceSlots)
        return false;
    // Conference 2 is searched in slots 8 to 11; a gap left in the middle is filled first.
    for (int slot = 4 * conference; slot < 4 * conference + 4; ++slot)
        if (divisionNames.value(slot).isEmpty()) {
            divisionNames[slot] = QStringLiteral("New Division");
            return true;
        }
    return false;
}

bool LeagueStructureEdit::removeConference(int conference)
{
    if (conference < 0 || conference >= conferenceNames.size())
        return false;
    // The index is in the numbering of this moment: removing conference 1 twice in a row records 1
    // and 1, yet takes out two different conferences.
    removals.conferences.append(conference);
    for (int slot = 4 * conference; slot < 4 * conference + 4; ++slot)
        divisionNames[slot].clear();
    // Runs upward so each target was already moved or cleared. Removing conference 1 moves slot 8
    // to 4 and so on to 31 to 27, leaving 28 to 31 empty.
    for (int slot = 4 * conference + 4; slot < divisionNames.size(); ++slot) {
        divisionNames[slot - 4] = divisionNames.at(slot);
        divisionNames[slot].clear();
    }
    for (TeamEditBuffer& team : teams) {
        if (team.EditConference == conference) {
            team.EditConference = -1;
            team.EditDivision = -1;
        } else if (team.EditConference > conference) {
            // Conference and division must move together: a club at conference 2, division 9 ends
            // at 1 and 5, still the second division of its conference.
            --team.EditConference;
            team.EditDivision -= 4;
        }
    }
    conferenceNames.removeAt(conference);
    return true;
}

bool LeagueStructureEdit::removeDivision(int division)
{
    if (division < 0 || division >= divisionNames.size())
        return false;
    removals.divisions.append(division);
    // Only the rest of the same conference closes up. For division 5 the end is 8: slot 6 moves to
    // 5, 7 to 6, and 7 is cleared, so other conferences keep their numbers.
    const int end = (division / 4) * 4 + 4;
    for (int slot = division; slot < end - 1; ++slot)
        divisionNames[slot] = divisionNames.at(slot + 1);
    divisionNames[end - 1].clear();
    for (TeamEditBuffer& team : teams) {
        if (team.EditDivision == division) {
            // A club of the removed division loses its conference too and becomes unplaced.
            team.EditConference = -1;
            team.EditDivision = -1;
        } else if (team.EditConference == division / 4 && team.EditDivision > division) {
            --team.EditDivision;
        }
    }
    return true;
}

bool LeagueStructureEdit::markTeam(int teamId)
{
    auto it = teams.find(teamId);
    if (it == teams.end())
        return false;
    // The club's buffer stays in the hash; only the mark changes.
    it->EditMark = -99999.0;
    return true;
}

CTeam* LeagueStructureEdit::addTeam(int divisionSlot, int worldTeamCount)
{
    QSharedPointer<CTeam> added(new CTeam);
    newTeams.append(added);
    CTeam& team = *added;
    // The club is already in newTeams, hence the -1: with 40 world clubs the first new one gets
    // 40, the next 41.
    team.id = worldTeamCount + newTeams.size() - 1;
    team.name = QStringLiteral("Teamname");
    team.nickname = QStringLiteral("Teamnick");
    team.displayAbbreviation = QStringLiteral("Abb");
    team.leagueId = leagueId;
    int namedDivisions = 0;
    for (const QString& name : qAsConst(divisionNames))
        if (!name.isEmpty())
            ++namedDivisions;
    // Slot 6 gives conference 1, division 6. Without conferences the conference is 0, and the slot
    // counts only if some division is named. With conferences but no named division, divisionSlot
    // is taken as the conference number.
    if (!conferenceNames.isEmpty() && namedDivisions > 0) {
        team.conferenceIndex = divisionSlot / 4;
        team.divisionIndex = divisionSlot;
    } else if (conferenceNames.isEmpty()) {
        team.conferenceIndex = 0;
        team.divisionIndex = namedDivisions > 0 ? divisionSlot : 0;
    } else {
        team.conferenceIndex = divisionSlot;
        team.divisionIndex = 0;
    }
    teams.insert(team.id, TeamEditBuffer{team.conferenceIndex, team.divisionIndex, 0.0});
    // newTeams keeps ownership; load clears that list, so the pointer must not be kept across a
    // reload.
    return added.data();
}

bool LeagueStructureEdit::dropNewTeam(int teamId)
{
    bool dropped = false;
    for (const QSharedPointer<CTeam>& team : qAsConst(newTeams))
        if (team->id == teamId) {
            // The club stays in newTeams, so the size used for the next id does not shrink and ids
            // are not handed out twice.
            team->active = false;
            dropped = true;
        }
    return dropped;
}
