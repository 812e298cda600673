// CTeam: the owner's review of the general manager and the head coach a week after the league's season.
#include "world/teams/team.h"
#include "foundation/routine_clock.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QSet>

namespace {

// The season's share of wins among the decided results; `none` without a decided game.
double winShare(const TeamStatLine& s, double none)
{
    const int wins = s.regulationWins + s.overtimeWins + s.shootoutWins;
    const int decided = wins + s.regulationLosses + s.overtimeLosses + s.shootoutLosses;
    return decided > 0 ? double(wins) / decided : none;
}

// Seasons (distinct years) the staff member's records show at the club in its league.
int seasonsAtClub(const CPersonal& person, int32_t teamId, int32_t leagueId)
{
    QSet<int> years;
    for (const StaffSeasonRecord* record : person.seasonRecords)
        if (record && record->teamId == teamId && record->leagueId == leagueId)
            years.insert(record->year);
    return years.size();
}

}  // namespace

int CTeam::GetManagementFiringChance(bool headCoach) const
{
    const CLeague* league = CLeague::get(leagueId);
    const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
    const bool champion = playoffs && playoffs->GetChampion() == id;
    // A week after the season the club made the playoffs exactly when it stands in the tournament's bracket.
    const bool inBracket = playoffs && playoffs->IsTeamParticipating(id);
    const TeamSeasonRecord* last = GetLastSeasonRecord();
    const double w = winShare(currentStatLine, headCoach ? 1.0 : -1.0);
    int chance = 0;
    if (!headCoach) {
        chance = champion ? -16 : 9;
        if (inBracket)
            chance -= 20;
        if (w >= 0.0) {
            chance += w >= 0.7 ? -15 : w >= 0.6 ? -10 : w >= 0.5 ? -5 : 0;
            chance += w < 0.2 ? 10 : w < 0.3 ? 5 : w < 0.4 ? 3 : 0;
        }
    } else {
        chance = champion ? 5 : 30;
        if (inBracket)
            chance -= 20;
        chance += w >= 0.7 ? -15 : w >= 0.6 ? -10 : w >= 0.5 ? -5 : 0;
        chance += w < 0.2 ? 15 : w < 0.3 ? 10 : w < 0.4 ? 5 : 0;
    }
    if (!last)
        chance -= 15;
    else if (last->leagueId == leagueId && currentStatLine.points > 0)
        chance -= 10;
    if (playoffs && !inBracket && last && last->playoffParticipant)
        chance += headCoach ? 15 : 10;
    if (headCoach) {
        if (const CPersonal* coach = g_PersonalList.value(headCoachId))
            chance -= seasonsAtClub(*coach, id, leagueId);
    }
    return qBound(0, chance, headCoach ? 95 : 90);
}

void CTeam::KiReviewManagement()
{
    RKV_TIME_ROUTINE("CTeam::KiReviewManagement");
    bool coachFired = false;
    CPersonal* manager = g_PersonalList.value(GetGeneralManager());
    if (manager && (!manager->humanManager || manager->mayBeDismissed)) {
        const int chance = GetManagementFiringChance(false);
        if (100.0 * g_Random.rand() < chance) {
            FireGeneralManager();
            if (1.0 + 100.0 * g_Random.rand() <= 50.0) {
                FireHeadCoach();
                coachFired = true;
            }
        }
    }
    // The head coach a dismissal just replaced has nothing to answer for yet.
    const CPersonal* coach = g_PersonalList.value(headCoachId);
    if (coachFired || IsHumanControlled() || !coach || coach->job == JOB_GM_HEAD_COACH)
        return;
    if (100.0 * g_Random.rand() < GetManagementFiringChance(true))
        FireHeadCoach();
}
