// The day advance: the human side of the day, the day context and the phases of AdvanceWorldDate in their order.
#include "sim/day_advance.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/storyline.h"
#include "sim/league_day.h"
#include "sim/owner_review_day.h"
#include "sim/sim.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <limits>

namespace {

int g_AdvanceWorldDateCalls = 0;

}  // namespace

void runLeagueStorylines(CLeague& league)
{
    DATABASE* db = g_DATABASE;
    // Without storylines nothing can start or run, and the day draws nothing for them.
    if (!db || !db->m_bStorylinesOn || !db->m_pStorylineEngine || db->m_pStorylineEngine->storylines.isEmpty())
        return;
    if (league.m_bPlayable && randomInRange(1, 101) < 10)
        db->TriggerLeagueStoryline(&league);
    db->ProceedDueStories();
}

void progressTick(const DayContext& day)
{
    if (g_CSim)
        g_CSim->updateDayProgress(day.human.leagueId, false, false, false);
}

HumanSide findHumanSide()
{
    HumanSide side;
    if (g_CurrentManagerIndex < 0 || g_CurrentManagerIndex >= g_PersonalList.size())
        return side;
    side.manager = g_PersonalList.at(g_CurrentManagerIndex);
    if (!side.manager)
        return side;
    const int32_t teamId = side.manager->GetTeamId();
    side.team = teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
    if (!side.team)
        return side;
    const int32_t leagueId = side.team->GetLeagueId();
    side.league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    side.leagueId = side.league ? leagueId : -1;
    return side;
}

int advanceWorldDateCount()
{
    return g_AdvanceWorldDateCalls;
}

bool AdvanceWorldDate()
{
    DayContext day;
    day.today = g_WorldState ? g_WorldState->current_date : QDate();

    // First half: persons, leagues, clubs and players.
    dayEntry(day);
    dayPersonUpkeep(day);
    dayStaffPass(day);
    dayMonthEndReset(day);
    dayLeagueUpkeep(day);
    dayImageRelease(day);
    dayClubUpkeepAndDevelopment(day);
    dayUnattachedHistoricalDevelopment(day);
    dayPlayerPass(day);
    dayDevelopmentReport(day);
    dayBackgroundLeagueRounds(day);
    dayClubRoutines(day);
    daySecondPlayerPass(day);
    dayLeagueLoop(day);
    // Second half: the world-wide routines, the change of season and the end of the day.
    dayWorldRoutines(day);
    dayChangeOfSeason(day);
    dayEnd(day);
    return true;
}

void dayEntry(DayContext& day)
{
    // The continue driver's season-end and challenge stops fire once per arming.
    if (g_GameSettings) {
        g_GameSettings->stop_season_end = true;
        g_GameSettings->stop_challenge_end = true;
    }
    if (g_AdvanceWorldDateCalls < std::numeric_limits<int>::max())
        ++g_AdvanceWorldDateCalls;
    day.human = findHumanSide();
    // Yesterday's letters have had their chance to stop the simulation of the human club.
    if (day.human.team) {
        day.human.team->unreadMessageFlag = false;
        day.human.team->tradeOfferFlag = false;
    }
    if (g_CSim) {
        g_CSim->daySimActive = false;
        g_CSim->updateDayProgress(day.human.leagueId, false, true, true);
    }
}

// The phases below are the day's fixed places for routines that are not written yet; each does nothing until
// its routines land.
void dayPersonUpkeep(DayContext&) {}
void dayMonthEndReset(DayContext&) {}
void dayImageRelease(DayContext&) {}
void dayClubUpkeepAndDevelopment(DayContext&) {}
void dayUnattachedHistoricalDevelopment(DayContext&) {}
void dayDevelopmentReport(DayContext&) {}
void dayClubRoutines(DayContext&) {}

void dayStaffPass(DayContext& day)
{
    for (CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person)
            continue;
        if (person->teamId >= 0)
            person->PayDailySalary();
        // On the first of a month the owners of the regular season's clubs review their general managers.
        if (ownerReviewDue(*person, day.today))
            person->ReviewGeneralManager(false);
        // An unemployed human manager may hear from a club, from three weeks after his last job event.
        if (person->teamId == -1 && person->humanManager &&
            (!person->lastJobChange.isValid() || person->lastJobChange.daysTo(day.today) >= 21) &&
            g_Random.rand() <= 0.15)
            person->SeekJobOffer();
    }
}

void dayPlayerPass(DayContext& day)
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        const CTeam* team = DATABASE::GetTeam(player->GetTeamId());
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        player->RunDailyRoutines(day.today, league && league->m_bPlayable);
    }
}

// After the clubs' routines have made their offers, every player with an open offer, and every player without an
// organisation, looks at his offers. A signing may add players to the list (a club's tryouts), so the list is
// walked by index.
void daySecondPlayerPass(DayContext&)
{
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        if (player->GetFranchiseId() == -1 || player->HasContractOffer())
            player->ProcessContractOffers();
    }
}

void dayLeagueUpkeep(DayContext&)
{
    countDownLeagueWaivers();
}

void scoreAndDevelopStaff()
{
    // The season is scored while its standings and play-off field still stand; the ratings grow from that score
    // before the world's year moves on, as a manager's growth reads his record of the season just played.
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && !person->staffRetired && !person->humanManager)
            person->RateSeason(false);
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->active)
            person->DevelopRatings();
}

void dayChangeOfSeason(DayContext& day)
{
    // The leagues' share of the change of season; the rest of the change lands around these steps.
    const CLeague* first = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    if (!first || day.today != first->m_FreeAgencyDate)
        return;
    scoreAndDevelopStaff();
    closeLeagueSeasons();
    dissolveFoldingLeagues();
    clearLeagueLogoCaches();
    setPlayerNextSeason();
    changeLeagueSeasons();
    renewLeagueTournaments();
    raiseWorldYear();
    runSeasonEndLeagueMoves();
}

void dayBackgroundLeagueRounds(DayContext& day)
{
    accrueLeagueRounds(day.today);
}

void dayLeagueLoop(DayContext& day)
{
    // Per active league: injuries outside games, storylines, the trade and transfer driver and the dated
    // calendar steps go here as they are written.
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive) {
            progressTick(day);
            runLeagueStorylines(*league);
            league->PostCalendarPreviews(day.today);
        }
    // Injuries, the calendar's league steps and tomorrow's pre-season and regular-season starts.
    runLeagueDay(day.today);
}
