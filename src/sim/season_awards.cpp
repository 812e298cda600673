// The day advance's league upkeep and award days: compliance buyouts, rating levels, finalists at the regular season's end plus two days; winners at
// plus seven for a league without playoffs (a league with playoffs crowns its winners at the final).
#include "sim/season_awards.h"
#include "foundation/routine_clock.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "news/text_category_news.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

#include <QtCore/QDate>

namespace {

constexpr int32_t kPlayoffsEvent = 17;

bool hasPlayoffs(const CLeague& league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    if (events && findLeagueEvent(*events, kPlayoffsEvent, league.GetId(), -1))
        return true;
    return league.GetPlayoffTournament() != nullptr;
}

}  // namespace

void runSeasonAwardDays(const QDate& today)
{
    RKV_TIME_ROUTINE("runSeasonAwardDays");
    const AwardSeasonPlayersScope seasonPlayers;  // no game is played between the awards
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        const QDate end = league->GetRegularSeasonEnd();
        if (!end.isValid() || end.year() <= 1900)
            continue;
        if (today == end.addDays(2)) {
            for (Award* award : qAsConst(league->m_lAwards))
                if (award && award->m_bEnabled)
                    computeAwardNominees(award, league);
        } else if (today == end.addDays(7) && !hasPlayoffs(*league)) {
            for (Award* award : qAsConst(league->m_lAwards))
                if (award && award->m_bEnabled)
                    computeAwardWinners(award, league, nullptr);
        }
    }
}

void runLeagueUpkeepSteps(const QDate& today)
{
    RKV_TIME_ROUTINE("runLeagueUpkeepSteps");
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bPlayable)
            continue;
        const LeagueRules* rules = league_calendar::rulesOf(*league);
        if (league_calendar::gameMode() == 2 && league->m_bActive && today.year() == 1919 && today.month() >= 2 &&
            today.month() <= 4)
            triggerLeagueStoryline(98, league, nullptr);
        // The compliance buyout is a top league's, with a cap; it comes back ten years later.
        if (league->m_dLevel == 1.0 && rules && rules->GetSalaryCap() != 0) {
            // A human club that used its buyout today has moved the day back by one; the computer clubs still
            // get theirs today.
            if (today == league->m_Date2 || today == league->m_Date2.addDays(1)) {
                for (CTeam* team : qAsConst(g_TeamList))
                    if (team && team->active && team->GetLeagueId() == league->GetId() && !team->humanTeam)
                        team->KiBuyOutContract();
                league->m_Date2 = QDate(today.year() + 10, 7, 1);
            } else if (today.addDays(1) == league->m_Date2) {
                PostReleaseDayEveNews(league);
            }
        }
        if (today.month() == 1 && today.day() == 1)
            league->CalculateRatingLevels();
    }
}
