// The checks of a change of season shared by the two-season report and its short run in the tests.
#include "support/season_change_checks.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace rkv_test {

namespace {

// Walks the global person, team and tournament lists after a change of season and returns a
// readable message for each fault, changing nothing in the world. The staff, owner and competition
// checks do not depend on each other, so one call can report faults of all three kinds. The
// competition check relies on the helper here, which accepts another tournament with the same key
// only if it starts in a later calendar year: an edition of October 2017 is not followed by one of
// December 2017.
bool hasLaterEdition(const CTournament& old)
{
    for (const CTournament* other : qAsConst(g_TournamentList))
        if (other && other != &old && other->m_iKey == old.m_iKey &&
            other->m_dateStart.year() > old.m_dateStart.year())
            return true;
    return false;
}

}  // namespace

QStringList changeOfSeasonFaults(int endedSeason, const QDate& changeDay)
{
    QStringList faults;
    int managers = 0, coaches = 0, assistants = 0, scouts = 0;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || person->teamId != -1 || person->retired || person->staffRetired || person->humanManager)
            continue;
        switch (person->job) {
        // Counts as a general manager only, so such a person does not help the pool reach its 50
        // head coaches.
        case JOB_GM_HEAD_COACH:
        case JOB_GENERAL_MANAGER: ++managers; break;
        case JOB_HEAD_COACH: ++coaches; break;
        case JOB_ASSISTANT_COACH: ++assistants; break;
        case JOB_SCOUT: ++scouts; break;
        default: break;
        }
    }
    // One shortage is enough for the message, which then gives all four counts.
    if (managers < 50 || coaches < 50 || assistants < 75 || scouts < 75)
        faults << QStringLiteral("the free staff pool holds %1 general managers, %2 head coaches, %3 assistants "
                                 "and %4 scouts")
                      .arg(managers)
                      .arg(coaches)
                      .arg(assistants)
                      .arg(scouts);
    for (const CTeam* club : qAsConst(g_TeamList))
        if (club && club->active && club->GetOwner() < 0)
            faults << QStringLiteral("%1 has no owner").arg(club->GetFullName());
    // Both ends belong to the season: for 2017 the window runs from 1 July 2017 through 30 June
    // 2018.
    const QDate from(endedSeason, 7, 1);
    const QDate to(endedSeason + 1, 6, 30);
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        // An edition that starts on the change day or after it is passed over, even when it lies
        // inside the window.
        if (!tournament || tournament->m_bNotHeld || CTournament::IsRelegationType(tournament->m_iType) ||
            !CTournament::IsRolledOverAtSeasonChange(tournament->m_iType) || tournament->m_dateStart < from ||
            tournament->m_dateStart > to || tournament->m_dateStart >= changeDay)
            continue;
        if (!hasLaterEdition(*tournament))
            faults << QStringLiteral("%1 of %2 has no next edition")
                          .arg(tournament->m_sName, tournament->m_dateStart.toString(Qt::ISODate));
    }
    return faults;
}

}  // namespace rkv_test
