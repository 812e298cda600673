// The day advance: the human side of the day, the day context and the phases of AdvanceWorldDate in their order.
#include "sim/day_advance.h"
#include "foundation/free_memory.h"
#include "foundation/routine_clock.h"

#include "ai/trade_planner.h"
#include "database/database.h"
#include "database/load_completion.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/central_scouting_news.h"
#include "news/storyline.h"
#include "sim/club_cap_routines.h"
#include "sim/club_farm_routines.h"
#include "sim/club_routines.h"
#include "sim/development_day.h"
#include "sim/day_walk_prefetch.h"
#include "sim/draft_days.h"
#include "sim/historical_expansion_drafts.h"
#include "sim/historical_player_import.h"
#include "sim/league_day.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/preseason_eve.h"
#include "sim/season_awards.h"
#include "sim/owner_review_day.h"
#include "sim/season_change.h"
#include "sim/historical_world_import.h"
#include "engine/sim.h"
#include "world/club_members.h"
#include "world/distinct_person_names.h"
#include "world/game_settings.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/player.h"
#include "world/players/preferred_number.h"
#include "world/players/retirement_batch.h"
#include "world/players/walk_prefetch.h"
#include "world/teams/team.h"
#include "world/teams/team_hiring_support.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <utility>
#include <limits>
#include <vector>

namespace {

int g_AdvanceWorldDateCalls = 0;
// The human league of the day, for the trade turn's progress ticks (a plain callback without context).
int32_t s_TickLeagueId = -1;

void tradeTurnTick()
{
    if (g_CSim)
        g_CSim->updateDayProgress(s_TickLeagueId, false, false, false);
}

}  // namespace

void runLeagueStorylines(CLeague& league)
{
    RKV_TIME_ROUTINE("runLeagueStorylines");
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
    // The people the day makes (draft classes, staff, owners) avoid the full names the world's people hold.
    const DistinctPersonNames distinctNames;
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
    RKV_TIME_ROUTINE("dayEntry");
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
        day.human.team->returnedPlayerToReport = -1;  // the daily player pass names today's
        day.human.team->unreadMessageFlag = false;
        day.human.team->tradeOfferFlag = false;
    }
    if (g_CSim) {
        g_CSim->daySimActive = false;
        g_CSim->updateDayProgress(day.human.leagueId, false, true, true);
    }
}

void dayImageRelease(DayContext& day)
{
    RKV_TIME_ROUTINE("dayImageRelease");
    releaseCachedPictures(day.today);
}
void dayClubUpkeepAndDevelopment(DayContext& day)
{
    RKV_TIME_ROUTINE("dayClubUpkeepAndDevelopment");
    PlayersByClub others;  // built once, on a development day, for the clubs of leagues that are not played
    bool othersBuilt = false;
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active)
            continue;
        const CLeague* league = CLeague::get(club->GetLeagueId());
        if (!league)
            continue;
        if (league->m_bPlayable) {
            chooseMonthlyGoalieRotation(*club, day.today);
            postAdjustmentReport(*club, day.today);
            fillVacantGeneralManager(*club);
            fillVacantHeadCoach(*club);
            runWeeklyFarmExchange(*club, *league, day.today);  // the weekly farm exchange
            if (club->IsHumanControlled())
                club->CollectScoutingReports();
            postClearedWaivers(*club);
        }
        developClub(*club, *league, day.today, others, othersBuilt);
    }
}

// What a club holds back for its open offers is what they pay in their first season. Kept only by the steps that
// make, raise, pass over and close offers, the sum drifted below nothing summer after summer (by the tenth season
// every club of the top league, down to -20,000,000) and the clubs saw money and cap room they did not have; so
// the day starts the clubs' routines from the offers as they stand.
void recountOfferedMoney()
{
    RKV_TIME_ROUTINE("recountOfferedMoney");
    static std::vector<int64_t> sums;  // kept between days: the pass allocates nothing once it has its size
    sums.assign(size_t(g_TeamList.size()), 0);
    const int count = g_PlayerList.size();
    for (int i = 0; i < count; ++i) {
        day_walk_prefetch::offeredMoney(i, count);
        const CPlayer* player = g_PlayerList.at(i);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        for (const Contract& contract : player->LiveContracts())
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId >= 0 &&
                size_t(contract.TeamId) < sums.size())
                sums[size_t(contract.TeamId)] += std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
    }
    for (int i = 0; i < g_TeamList.size(); ++i)
        if (CTeam* team = g_TeamList.at(i))
            team->offeredMoneySum = int32_t(std::min<int64_t>(sums[size_t(i)], std::numeric_limits<int32_t>::max()));
}

// The clubs' routines of the day, club by club in their fixed order (sim/club_routines.cpp); on a month's last
// day every club then books the month's staff salaries.
void dayClubRoutines(DayContext& day)
{
    RKV_TIME_ROUTINE("dayClubRoutines");
    recountOfferedMoney();
    LeagueDatesOfPass dates;  // each league's schedule dates, read once for the pass
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active)
            continue;
        progressTick(day);
        CLeague* league = CLeague::get(club->GetLeagueId());
        if (!league)
            continue;
        runClubRoutines(*club, *league, day, dates);
    }
    if (!day.today.isValid() || day.today.addDays(1).day() != 1)
        return;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->BookMonthlySalaries();
}

void fillVacantGeneralManager(CTeam& club)
{
    RKV_TIME_ROUTINE("fillVacantGeneralManager");
    // A post offered to the human manager waits for his answer.
    if (club.generalManagerId != -1 || club.gmOfferFlag)
        return;
    // A general manager of the club who is not in the post takes it (the last one of the list). The club's staff
    // are read from the kept places of its members, in list order: a club without one is looked at every day, and
    // the staff list keeps every man who ever worked.
    for (const int32_t i : staffPlacesOfClub(club.id)) {
        const CPersonal* person = g_PersonalList.value(i, nullptr);
        if (person && person->teamId == club.id && person->job == JOB_GENERAL_MANAGER)
            club.generalManagerId = i;
    }
    if (club.generalManagerId != -1)
        return;
    // Else the chain: each hiring may leave the hired man's former club to hire in turn.
    team_hiring::runGeneralManagerChain(club, true);
}

// A head coach's departure starts the search for the next, but a human manager who coached his club himself leaves
// both seats at once when he goes (his contract ends, he resigns, takes another club or retires): the general
// manager's seat is filled the next day (above), and the coach's seat of a club he has left must be too, or the club
// plays on without one for good. Any club of his job history counts: he may have taken another club at once.
void fillVacantHeadCoach(CTeam& club)
{
    if (CPersonal::get(club.headCoachId) || club.IsHumanControlled())
        return;
    // Every human manager's, not only the one in control's: in a game of several, a club the other left kept its
    // coach's seat empty for good.
    bool workedThere = false;
    for (const int place : staff_day_places::humanManagerPlaces()) {
        const CPersonal* human = g_PersonalList.value(place, nullptr);
        if (!human || !human->humanManager)
            continue;
        if (human->teamId == club.id)
            return;
        const int rows = int(human->jobHistory.size() / CPersonal::kJobHistoryRowLength);
        for (int row = 0; row < rows && !workedThere; ++row)
            workedThere = human->GetJobHistoryValue(row, 0) == club.id;
    }
    if (!workedThere)
        return;
    RKV_TIME_ROUTINE("fillVacantHeadCoach");
    team_hiring::runHeadCoachChain(club);
}

namespace {

// The places of the staff list whose members hold a club or are human managers, marked for one staff pass from the
// kept lists (the staff by club and the human managers), without reading a record. The marks are kept between
// days and only those set are cleared: the pass touches nothing of the members without a day.
class StaffWithADay
{
public:
    StaffWithADay()
    {
        if (marks().size() < size_t(g_PersonalList.size()))
            marks().resize(size_t(g_PersonalList.size()), 0);
        for (const int32_t place : m_employed)
            mark(place, 1);
        for (const int place : qAsConst(m_humans))
            mark(place, 1);
    }
    ~StaffWithADay()
    {
        for (const int32_t place : m_employed)
            mark(place, 0);
        for (const int place : qAsConst(m_humans))
            mark(place, 0);
    }
    StaffWithADay(const StaffWithADay&) = delete;
    StaffWithADay& operator=(const StaffWithADay&) = delete;

    bool has(int place) const { return place >= 0 && size_t(place) < marks().size() && marks()[size_t(place)] != 0; }

private:
    static std::vector<uint8_t>& marks()
    {
        static std::vector<uint8_t> kept;
        return kept;
    }
    static void mark(int place, uint8_t value)
    {
        if (place >= 0 && size_t(place) < marks().size())
            marks()[size_t(place)] = value;
    }

    const ClubPlaces m_employed = staffPlacesOfAnyClub();
    const QVector<int> m_humans = staff_day_places::humanManagerPlaces();
};

}  // namespace

void dayStaffPass(DayContext& day)
{
    RKV_TIME_ROUTINE("dayStaffPass");
    // Every step below needs a club or a human manager, so a member retired for good has none to take: the pass
    // reads the kept places of the others, in list order, and not the retired men who pile up season by season.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    // A member without a club who is no human manager has nothing below to do: no letter about his contract (it
    // goes to a club's human manager), no salary, no owner's review, no search for a post. The free pools grow
    // with the career, so their records are not read: the members who hold a club or are human managers are
    // marked from the kept lists, and while no member's club or human manager's flag changes in the pass, an
    // unmarked one is passed over as he stands. After a change every member is read as before.
    const StaffWithADay withADay;
    const uint64_t clubChanges = g_staffClubChanges;
    const uint64_t humanChanges = g_humanManagerChanges;
    const auto passedOver = [&](int place) {
        return !withADay.has(place) && g_staffClubChanges == clubChanges && g_humanManagerChanges == humanChanges;
    };
    for (int i = 0; i < places.size(); ++i) {
        // The members a few places ahead who have a day are asked for: their contract's years, club and flag.
        if (i + walk_prefetch::kAhead < places.size() && !passedOver(places.at(i + walk_prefetch::kAhead)))
            day_walk_prefetch::staffDay(g_PersonalList.value(places.at(i + walk_prefetch::kAhead), nullptr));
        if (passedOver(places.at(i)))
            continue;
        CPersonal* person = g_PersonalList.value(places.at(i), nullptr);
        if (!person)
            continue;
        postStaffContractReminder(*person, day.today);
        if (person->teamId >= 0)
            person->PayDailySalary();
        // On the first of a month the owners of the regular season's clubs review their general managers.
        if (ownerReviewDue(*person, day.today))
            person->ReviewGeneralManager(false);
        // An unemployed human manager may hear from a club, from three weeks after his last job event; one who has
        // ended his career is out of work for good, and a club would let its general manager go for nobody.
        if (person->teamId == -1 && person->humanManager && !person->staffRetired &&
            (!person->lastJobChange.isValid() || person->lastJobChange.daysTo(day.today) >= 21) &&
            g_Random.rand() <= 0.15)
            person->SeekJobOffer();
    }
}

// By index: a player who retires on 30 June is archived on the spot, and his place in the list holds a free
// record that the pass skips.
void dayPlayerPass(DayContext& day)
{
    RKV_TIME_ROUTINE("dayPlayerPass");
    DevelopmentReport report;
    report.humanClub = day.human.team;
    const PreseasonEveMemory eves;  // each league's calendar is searched once in the pass
    // On a day of the decline (a month's end, a league's eve) the great skaters age at the pace their count gives.
    if (day.today.isValid() && (day.today.day() == day.today.daysInMonth() || mayBeAnEveToday(day.today)))
        report.greatSkaterAgeing = greatSkaterAgeingPace(countGreatSkaters());
    // The day's retirements (1 January, 30 June) take their players out of the clubs' stored and draft lists once,
    // at the pass's end, and not one walk of every club's lists a retirement: those lists keep every unsigned
    // draftee of a long career, and no player's day reads them.
    const RetirementBatch retirements;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        day_walk_prefetch::playerPay(i);
        CPlayer* player = g_PlayerList.at(i);
        if (!player)
            continue;
        const CTeam* team = CTeam::get(player->GetTeamId());
        const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
        player->RunDailyRoutines(day.today, league && league->m_bPlayable, &report);
    }
    day.developmentLines += report.growthLines;
    day.declineLines += report.declineLines;
}

// After the clubs' routines have made their offers, every player with an open offer, and every player without an
// organisation, looks at his offers. A signing may add players to the list (a club's tryouts), so the list is
// walked by index.
void daySecondPlayerPass(DayContext& day)
{
    RKV_TIME_ROUTINE("daySecondPlayerPass");
    const bool julyFirst = day.today.month() == 7 && day.today.day() == 1;
    const int seasonYear = g_WorldState ? g_WorldState->current_year : 0;
    // The free agents gather season by season and most hold no offer: one whose asking the day's fall leaves as
    // it is has nothing to answer, and is passed over before the call.
    const CPlayer::AskingFall askingFall = CPlayer::AskingFallToday();
    const bool askingFalls = !askingFall.leagues.isEmpty();
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        day_walk_prefetch::contractAnswers(i, askingFalls);
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        if (player->MayAnswerOffers(askingFall))
            player->ProcessContractOffers();
        if (julyFirst)
            restorePreferredNumber(*player, seasonYear);
    }
}

void dayLeagueUpkeep(DayContext& day)
{
    RKV_TIME_ROUTINE("dayLeagueUpkeep");
    runLeagueUpkeepSteps(day.today);
    countDownLeagueWaivers();
    runSeasonAwardDays(day.today);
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

void rebuildCentralScouting()
{
    // Once the post-season is dated, each bureau starts the season's futures list afresh and publishes it.
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive || !league->m_bPlayable)
            continue;
        league->UpdateCentralScouting();
        if (league_calendar::gameMode() != 2)
            PostCentralScoutingFuturesList(league);
    }
}

void dayChangeOfSeason(DayContext& day)
{
    RKV_TIME_ROUTINE("dayChangeOfSeason");
    // The leagues' share of the change of season; the rest of the change lands around these steps.
    const CLeague* first = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    if (!first || day.today != first->m_FreeAgencyDate)
        return;
    HistoricalPlayerImport historicalPlayers;  // a historical game's players file, read once for the whole change
    HistoricalExpansionDrafts expansionDrafts;  // the clubs entering this change draft from the others
    // The old season closes: the manager's mail, the staff's scores, the leagues' archives and off-season.
    closeOldManagerMail(day.today);
    {
        RKV_TIME_ROUTINE("season change: scoreAndDevelopStaff");
        scoreAndDevelopStaff();  // the staff's ratings grow from the season's score right after it is taken
    }
    {
        RKV_TIME_ROUTINE("season change: reportHumanSeasonScore");
        reportHumanSeasonScore();
    }
    {
        RKV_TIME_ROUTINE("season change: reachHistoricalPresent");
        reachHistoricalPresent();
    }
    {
        RKV_TIME_ROUTINE("season change: closeLeagueSeasons");
        closeLeagueSeasons();
    }
    {
        RKV_TIME_ROUTINE("season change: clearLeagueLogoCaches");
        clearLeagueLogoCaches();
    }
    {
        RKV_TIME_ROUTINE("season change: emptyNationalRosters");
        emptyNationalRosters();
    }
    // The clubs: owners where missing, tryouts and loans ended; the players' next season.
    {
        RKV_TIME_ROUTINE("season change: giveClubsOwners");
        giveClubsOwners(day);
    }
    {
        RKV_TIME_ROUTINE("season change: endClubLoansAndTryouts");
        endClubLoansAndTryouts(day);
    }
    {
        RKV_TIME_ROUTINE("season change: expansionDrafts.noteLeagueClubs");
        expansionDrafts.noteLeagueClubs();
    }
    {
        RKV_TIME_ROUTINE("season change: runHistoricalWorldYear");
        runHistoricalWorldYear(day);  // a historical game's leagues, clubs and rules of the new season
    }
    // The world's stock of stars, which the yearly intake's exceptional prospects answer, is counted before the
    // players' next season takes the retiring away.
    double exceptionalScale = 1.0;
    {
        RKV_TIME_ROUTINE("season change: countStarStock");
        exceptionalScale = exceptionalProspectScale(countStarStock());
    }
    {
        RKV_TIME_ROUTINE("season change: setPlayerNextSeason");
        setPlayerNextSeason();
    }
    {
        RKV_TIME_ROUTINE("season change: dateNextSeasonDrafts");
        dateNextSeasonDrafts(day);
    }
    {
        RKV_TIME_ROUTINE("season change: historicalPlayers.bringInNewPlayers");
        historicalPlayers.bringInNewPlayers(day);
    }
    {
        RKV_TIME_ROUTINE("season change: changeLeagueSeasons");
        changeLeagueSeasons();
    }
    // The new schedules are made: the tournaments' next editions, and the relegated clubs take each other's games.
    {
        RKV_TIME_ROUTINE("season change: CTournament::RollOverSeasonTournaments");
        CTournament::RollOverSeasonTournaments();
    }
    {
        RKV_TIME_ROUTINE("season change: renewLeagueTournaments");
        renewLeagueTournaments();
    }
    {
        RKV_TIME_ROUTINE("season change: rebuildCentralScouting");
        rebuildCentralScouting();
    }
    {
        RKV_TIME_ROUTINE("season change: historicalPlayers.renewRatings");
        historicalPlayers.renewRatings(day);
    }
    {
        RKV_TIME_ROUTINE("season change: expansionDrafts.prepare");
        expansionDrafts.prepare();
    }
    // The new season year; the lower leagues' moves, the generated juniors and the clubs' needs.
    {
        RKV_TIME_ROUTINE("season change: raiseWorldYear");
        raiseWorldYear();
    }
    {
        RKV_TIME_ROUTINE("season change: runSeasonEndLeagueMoves");
        runSeasonEndLeagueMoves();
    }
    {
        RKV_TIME_ROUTINE("season change: fillGeneratedJuniorClubs");
        fillGeneratedJuniorClubs();
    }
    {
        RKV_TIME_ROUTINE("season change: fillJuniorClubsWithProspects");
        fillJuniorClubsWithProspects(exceptionalScale);
    }
    // The national teams' pools the new game filled are kept full: their players are unattached and mostly weak,
    // so the 1 January draw retires many of them every year, and without this the pools, and with them most of
    // the world's free agents, would run out within a few seasons of play.
    {
        RKV_TIME_ROUTINE("season change: topUpNationalTeamPools");
        topUpNationalTeamPools();
    }
    {
        RKV_TIME_ROUTINE("season change: prepareNextSeasonDraftClasses");
        prepareNextSeasonDraftClasses(day);
    }
    {
        RKV_TIME_ROUTINE("season change: renewPlayerLeagueValues");
        renewPlayerLeagueValues(day);
    }
    {
        RKV_TIME_ROUTINE("season change: openSeniorFreeAgency");
        openSeniorFreeAgency(day);
    }
    // The staff: retirements by age with their replacements, leaving owners, then the free pool.
    {
        RKV_TIME_ROUTINE("season change: retireAndReplaceStaff");
        retireAndReplaceStaff(day);
    }
    {
        RKV_TIME_ROUTINE("season change: historicalPlayers.pointScoutsAndPostNews");
        historicalPlayers.pointScoutsAndPostNews(day);
    }
    // The posts left empty are filled before the pool is topped up, so that it starts the season at its size.
    {
        RKV_TIME_ROUTINE("season change: fillEmptyAssistantPosts");
        fillEmptyAssistantPosts();
    }
    {
        RKV_TIME_ROUTINE("season change: topUpFreeStaffPool");
        topUpFreeStaffPool();
    }
    {
        RKV_TIME_ROUTINE("season change: lapseStandingJobOffers");
        lapseStandingJobOffers();
    }
    StaffFromRetiredPlayers = 0;
    // The active players' lists kept the room of what the season took from them and grew a little past their
    // lengths, and each contract signed took a salary table of its own: they are held as a load holds them before
    // the memory goes back.
    {
        RKV_TIME_ROUTINE("season change: squeezeActivePlayerLists");
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired)
                player->SqueezeLists();
    }
    // The ended season's games' events and lines were freed above: their pages go back to the system now rather
    // than when the new season's games have filled them again.
    {
        RKV_TIME_ROUTINE("season change: giveBackFreeMemory");
        giveBackFreeMemory();
    }
    // The history the world keeps for good is read all season long: its heaps are gathered into large pages once the
    // ended season's memory has gone back, on a thread of their own beside the days that follow.
    {
        RKV_TIME_ROUTINE("season change: startGatheringHeapsIntoLargePages");
        startGatheringHeapsIntoLargePages();
    }
}

void endClubLoansAndTryouts(const DayContext& day)
{
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active)
            continue;
        progressTick(day);
        const CLeague* league = CLeague::get(club->GetLeagueId());
        if (!league || !league->m_bActive)
            continue;
        club->EndTryouts();
        if (league->m_bPlayable)
            club->ReturnLoanedPlayers();
    }
}

// A player whose contract ended today still carries the reluctance to move abroad rolled while he had a club,
// whose random part (up to 90) only a player under contract has; the next roll is on 1 July, a day after the clubs
// draw up their one shortlist of the summer. Left so, the unattached stars refuse every club on another continent
// and go unsigned into the unattached players' retirement draw. The roll draws nothing for a player without a club.
void rollUnattachedPlayersReluctance()
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->FranchiseId == -1)
            player->RollMoveReluctance();
}

void openSeniorFreeAgency(const DayContext& day)
{
    rollUnattachedPlayersReluctance();
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active)
            continue;
        progressTick(day);
        const CLeague* league = CLeague::get(club->GetLeagueId());
        if (!league || !league->m_bPlayable || league->m_iLeagueType != LEAGUE_SENIOR ||
            !club->IsAiControlled(TASK_TRANSACTIONS))
            continue;
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        // Capped leagues with restricted free agents bring their own players up and sign their draftees first;
        // the needs then leave the rosters as they are.
        bool signedFirst = false;
        if (rules && rules->PlayerProtectedList >= 1 && rules->RestrictedFas) {
            club->KiPromotePlayers();
            club->UpdateActiveRoster(true);
            club->KiSignDraftees();
            signedFirst = true;
        }
        if (!club->HasParentTeam())
            club->KiPlanRosterNeeds(signedFirst);
    }
}

void dayBackgroundLeagueRounds(DayContext& day)
{
    RKV_TIME_ROUTINE("dayBackgroundLeagueRounds");
    accrueLeagueRounds(day.today);
}

void dayLeagueLoop(DayContext& day)
{
    RKV_TIME_ROUTINE("dayLeagueLoop");
    // One pass per active league, so the trades of the day are in the rosters its calendar steps see.
    s_TickLeagueId = day.human.leagueId;
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive)
            continue;
        progressTick(day);
        rollLeagueInjuriesOutsideGames(*league);
        if (league->m_bPlayable) {
            if (day.today.month() == 7 && day.today.day() == 1 && g_DATABASE && g_DATABASE->m_bStorylinesOn)
                triggerLeagueStoryline(9, league, nullptr);
            runLeagueStorylines(*league);
            runLeagueTradeTurn(league, &tradeTurnTick);
            runPlayableLeagueDay(*league, day.today, league->m_iId == day.human.leagueId);
        } else {
            // A league that is not played only plays its round; the first playable league's storyline step works
            // off every story due today, whatever its league.
            playBackgroundRound(*league, day.today);
        }
        switchLeagueSeasonPhase(*league, day.today);
        league->PostCalendarPreviews(day.today);
        runLeagueDraftDays(*league, day);
        shiftLeagueDeadlines(*league, day.today);
        repeatLeagueCalendar(*league, day.today);
    }
}
