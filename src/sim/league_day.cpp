// The leagues' share of a simulated day, pass by pass as the day advance calls it.
#include "sim/league_day.h"
#include "foundation/routine_clock.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "news/central_scouting_news.h"
#include "news/league_news.h"
#include "news/text_category_news.h"
#include "world/leagues/league_day_calls.h"
#include "database/database.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/orders/league_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_tactic_choice.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league_event.h"

#include <QtCore/QDate>

#include <algorithm>
#include <limits>

using namespace league_calendar;

namespace {

// False when there is no calendar at all, so every caller can treat a missing calendar as a day
// without events. Callers ask about a coming event by passing today plus some days.
bool eventOn(int32_t type, int32_t league, const QDate& day)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && isLeagueEventDay(*events, type, league, false, day);
}

// October to April inclusive, across the turn of the year: 1 October and 30 April are in, 1 May
// and 30 September are out. Both the accrual and the playing of background rounds depend on it, so
// they stop and resume together.
bool inRoundSeason(const QDate& today)
{
    return today.month() >= 10 || today.month() <= 4;
}

// True for tournaments that belong to one league, whose m_iLeagueId then names the league to
// start. For 38, 78 and 97 startLeaguePostseasonsOf looks at the participating leagues instead,
// and 81 starts nothing.
bool isPostseasonType(int32_t type)
{
    return type != 38 && type != 78 && type != 81 && type != 97;
}

// An index outside the list, such as -1, gives null, as in teamAt, so callers can pass an unset id
// and test only the result.
CPersonal* staffAt(int32_t index)
{
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

CTeam* teamAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// The will of a club to change a tactic: the least the club's record leaves of it is 60, so a change is never
// refused; kept as a constant until the weighting of a refusal is settled.
constexpr double kTacticChangeWill = 60.0;

// Reports progress for the league of the current manager's club, or -1 when there is no such
// manager or club. Long loops call it between steps; it changes nothing in the leagues here.
void progressTick()
{
    if (g_CSim) {
        const CPersonal* manager = staffAt(g_CurrentManagerIndex);
        const CTeam* club = manager ? teamAt(manager->teamId) : nullptr;
        g_CSim->updateDayProgress(club ? club->leagueId : -1, false, false, false);
    }
}

void raiseStoryline(int32_t event, CLeague* league)
{
    if (g_DATABASE && g_DATABASE->m_bStorylinesOn)
        triggerLeagueStoryline(event, league, nullptr);
}

// Builds a fresh list on each call, so the order of g_LeagueList, which other code uses as an
// index by league id, stays untouched. The sort is stable: leagues of equal level keep their order
// from g_LeagueList.
QList<CLeague*> activeLeaguesByLevel(bool highestFirst)
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive)
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), highestFirst ? LessByLeagueLevelDesc : LessByLeagueLevelAsc);
    return leagues;
}

// A limit of 99 or more counts as no limit, and so does a league without rules. Callers skip the
// roster cut for such leagues.
bool setsActiveRoster(const CLeague& league)
{
    const LeagueRules* rules = rulesOf(league);
    return rules && rules->ActiveRoster < 99;
}

// The farm players of the league's clubs' organisations who must clear waivers to stay down.
QList<CPlayer*> farmPlayersToWaive(const CTeam& team)
{
    QList<CPlayer*> players;
    // A player on the club's own team or on no team (a negative id) is passed over; what remains
    // are players of the organisation placed with another team.
    for (CPlayer* player : team.franchiseRoster)
        if (player && player->GetTeamId() != team.GetId() && player->GetTeamId() >= 0 &&
            player->IsWaiverEligible(true, false))
            players.append(player);
    return players;
}

// The human's league hears of each deadline six days before it and on its eve (the letter speaks of the
// deadline as today, the date once the day has advanced); a league without the event hears nothing.
void postDeadlineLetters(CLeague& league, const LeagueRules& rules, const QDate& today)
{
    const int32_t id = league.m_iId;
    const struct {
        bool on;
        int32_t event;
        bool trades;
    } kinds[2] = {{rules.Trading, 5, true}, {rules.TransferDeadline, 6, false}};
    for (const auto& kind : kinds) {
        if (!kind.on)
            continue;
        // The eve is tested first, so at most one letter per kind goes out in a day. For a
        // deadline on 10 March the early letter comes on 4 March and the last one on 9 March.
        if (eventOn(kind.event, id, today.addDays(1)))
            PostDeadlineTodayMessage(&league, kind.trades);
        else if (eventOn(kind.event, id, today.addDays(6)))
            PostDeadlineNearingMessage(&league, kind.trades);
    }
}

// The central scouts work every day; their lists come out on 30 September, 20 January and 20 May, with their
// news outside a historical game.
void runCentralScoutingDay(CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("runCentralScoutingDay");
    // Without central scouts the league also gets no rankings and no ranking news on the three
    // dates.
    if (league.m_lCentralScouts.isEmpty())
        return;
    // The day's scouting runs before any ranking, so a list published today already includes
    // today's work.
    league.RunCentralScouts();
    const bool news = gameMode() != 2;
    if (today.month() == 9 && today.day() == 30) {
        league.RankCentralScoutingWatchList();
        if (news)
            PostCentralScoutingWatchList(&league);
    } else if (today.month() == 1 && today.day() == 20) {
        league.RankMidseasonCentralScouting();
        if (news)
            PostMidseasonCentralScoutingRankings(&league);
    } else if (today.month() == 5 && today.day() == 20) {
        league.RankFinalCentralScouting();
        if (news)
            PostFinalCentralScoutingRankings(&league);
    }
}

}  // namespace

// Runs the daily steps of one playable league. Most of them look ahead by asking for an event some
// days after today, so the steps before the regular season (event 14) form a countdown. With that
// event on 10 October, the cap reminder goes out on 26 September, the farm warning on 6 October,
// and the waivers follow on 7 October. Skipping a day would skip its step, since nothing here
// catches up later.
void runPlayableLeagueDay(CLeague& league, const QDate& today, bool humanLeague)
{
    RKV_TIME_ROUTINE("runPlayableLeagueDay");
    const int32_t id = league.m_iId;
    // May be null; each step that reads the rules checks for it, while the steps driven by events
    // alone still run.
    const LeagueRules* rules = rulesOf(league);
    // The league's price follows what its clubs have charged for the games played so far.
    league.UpdateTicketPrice();
    // After the deadline's last trades the computer clubs take their players off the block; a human club's stay.
    if (rules && rules->Trading && rules->TradingDeadlineDate.isValid() && today == rules->TradingDeadlineDate)
        league.ClearComputerTradingBlock();
    if (today.month() == 6 && today.day() == 30)
        league.UpdateSeasonGameAverage();
    // The rosters are chosen on the eve, so they exist when the storyline is raised on the day
    // itself.
    if (eventOn(16, id, today.addDays(1)))
        league.SelectAllStarRosters();
    else if (eventOn(16, id, today))
        raiseStoryline(2, &league);
    if (eventOn(7, id, today))
        raiseStoryline(21, &league);
    if (eventOn(9, id, today))
        raiseStoryline(22, &league);
    if (eventOn(5, id, today))
        raiseStoryline(33, &league);

    // Goes to human managers whose own club is in this league, whatever their job, unlike the farm
    // warning below, which looks only at each club's general manager.
    if (rules && rules->GetSalaryCap() > 0 && eventOn(14, id, today.addDays(14))) {
        for (CPersonal* person : g_PersonalList) {
            if (!person || !person->humanManager)
                continue;
            CTeam* team = teamAt(person->GetTeamId());
            if (team && team->GetLeagueId() == id)
                PostCapReminderMessage(team, person, rules->GetSalaryCap(), today.addDays(14));
        }
    }
    const bool waivers = rules && rules->UsesWaivers;
    // One day before the waiver pass, so a human general manager still has a day to act. The list
    // is worked out again for the pass itself, so a player moved in between can drop out of it or
    // join it.
    if (waivers && eventOn(14, id, today.addDays(4))) {
        for (CTeam* team : g_TeamList) {
            if (!team || team->GetLeagueId() != id)
                continue;
            CPersonal* manager = staffAt(team->GetGeneralManager());
            if (manager && manager->humanManager)
                PostFarmWaiversWarningMessage(team, manager, farmPlayersToWaive(*team));
        }
    }
    // Applies to human and computer clubs alike. farmPlayersToWaive returns a list of its own, so
    // moving players onto waivers does not disturb the loop. Each affected club is flagged as
    // changed, and the player is entered with the team he is on now, not the parent club.
    if (waivers && eventOn(14, id, today.addDays(3))) {
        league.m_bPostseasonStarted = false;
        for (CTeam* team : g_TeamList) {
            if (!team || team->GetLeagueId() != id)
                continue;
            for (CPlayer* player : farmPlayersToWaive(*team)) {
                team->rosterChanged = true;
                league.MoveOnWaiver(player, rules->WaiverCounter, player->GetTeamId());
            }
        }
    }
    // The due check is a separate function without side effects, so it can be asked elsewhere
    // without naming anyone.
    if (playersOfTheMonthDue(league, today)) {
        RKV_TIME_ROUTINE("CLeague::NamePlayersOfTheMonth");
        league.NamePlayersOfTheMonth();
    }
    if (humanLeague && rules)
        postDeadlineLetters(league, *rules, today);
    runCentralScoutingDay(league, today);
    if (eventOn(72, id, today))
        league.CreateSplitSeasonSchedule();
}

void countDownLeagueWaivers()
{
    RKV_TIME_ROUTINE("countDownLeagueWaivers");
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bPlayable)
            continue;
        const LeagueRules* rules = rulesOf(*league);
        if (rules && rules->UsesWaivers)
            league->CountDownWaivers();
    }
}

// Due on the last day of a month, if the season covered enough of it. A season starting on 14
// October has October awards, while one starting on 15 October waits until 30 November. At the
// other end, a regular season ending on 15 April has no April awards, but one ending on 16 April
// does, provided the league is still in its regular season or playoffs on the 30th.
bool playersOfTheMonthDue(const CLeague& league, const QDate& today)
{
    if (today.day() != today.daysInMonth())
        return false;
    if (league.m_nSeasonPhase != SEASON_REGULAR && league.m_nSeasonPhase != SEASON_PLAYOFFS)
        return false;
    const QDate start = league.GetRegularSeasonStart();
    if (start.year() == today.year() && start.month() == today.month() && start.day() >= 15)
        return false;
    const QDate end = league.GetRegularSeasonEnd();
    if (end.year() == today.year() && end.month() == today.month() && end.day() < 16)
        return false;
    return true;
}

// Missing game settings count as injuries switched off.
void rollLeagueInjuriesOutsideGames(CLeague& league)
{
    RKV_TIME_ROUTINE("rollLeagueInjuriesOutsideGames");
    if (league.m_nSeasonPhase != SEASON_OFFSEASON && g_GameSettings && g_GameSettings->enable_injuries)
        league.RollNonGameInjury();
}

// Plays at most one round a day, and only after accrueLeagueRounds has marked one as due. Taking
// off 1.0 rather than resetting to zero keeps the fraction left over, so the rounds keep their
// average pace: an accrual of 1.2 leaves 0.2 towards the next round. The counter goes up first
// because the round is simulated under its new number, starting from 1 when none has been played.
void playBackgroundRound(CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("playBackgroundRound");
    if (league.m_bPlayable || !inRoundSeason(today) || !league.m_bRoundDue)
        return;
    league.m_dRoundAccrual -= 1.0;
    ++league.m_nRoundsPlayed;
    league.SimulateNonPlayableRound(league.m_nRoundsPlayed);
    league.m_bRoundDue = false;
}

// Happens once a year, on 1 November, and not in a historical game. The candidates and their team
// counts are prepared before any player is placed, and the roster limits are enforced only after
// the last placement, so clubs are cut back with all their new players in view.
void offerFreeAgentsInNovember(const QDate& today)
{
    RKV_TIME_ROUTINE("offerFreeAgentsInNovember");
    if (today.month() != 11 || today.day() != 1 || gameMode() == 2)
        return;
    QList<CLeague*> candidates;
    for (CLeague* league : g_LeagueList) {
        // Type 2 leagues are not offered players, yet the roster pass at the end still covers
        // them.
        if (!league || !league->m_bActive || league->m_bPlayable || league->m_iLeagueType == 2)
            continue;
        QList<CTeam*> teams;
        league->GetTeams(teams);
        // Scratch value on the league, overwritten on each run; it must be set before the
        // placements start.
        league->m_iWorkValue = teams.size();
        candidates.append(league);
    }
    // The strongest unattached players pick first.
    QList<CPlayer*> unattached;
    // Unattached means neither on a team nor held by a franchise; a player whose rights a club
    // still owns is left out. Free slots of the player list and retired players are skipped too.
    for (CPlayer* player : g_PlayerList)
        if (player && !player->IsSlotFree() && !player->retired && player->GetTeamId() < 0 &&
            player->GetFranchiseId() < 0)
            unattached.append(player);
    std::stable_sort(unattached.begin(), unattached.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; });
    for (CPlayer* player : qAsConst(unattached))
        player->PlaceUnattachedPlayer(candidates);
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive && !league->m_bPlayable && setsActiveRoster(*league))
            league->EnforceRosterLimits();
}

// Higher leagues complete their rosters first, so lower ones choose from what is left.
void completeRostersOnAugust31(const QDate& today)
{
    RKV_TIME_ROUTINE("completeRostersOnAugust31");
    if (today.month() != 8 || today.day() != 31)
        return;
    QList<CLeague*> leagues;
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bPlayable)
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), LessByLeagueLevelDesc);
    for (CLeague* league : leagues)
        league->KiCompleteRosters();
}

// Three passes over the background leagues, each finished before the next begins. Moves go from
// the highest level down, then roster limits are enforced from the lowest level up, after all
// moves are done. The generic organisations are capped last, in a single call for all leagues, and
// only if at least one active background league is generic.
void runSeasonEndLeagueMoves()
{
    for (CLeague* league : activeLeaguesByLevel(true))
        if (!league->m_bPlayable)
            league->KiSeasonEndMoves();
    for (CLeague* league : activeLeaguesByLevel(false))
        if (!league->m_bPlayable && setsActiveRoster(*league))
            league->EnforceRosterLimits();
    bool genericLeague = false;
    for (CLeague* league : activeLeaguesByLevel(true))
        genericLeague = genericLeague || (!league->m_bPlayable && league->m_bGeneric);
    if (genericLeague)
        CLeague::CapGenericOrganisations();
}

// Adds a day's share to each active background league and marks a round as due once the total
// passes 1.0. With a share of 0.4 the total runs 0.4, 0.8, 1.2, so the third day brings a round. A
// total of exactly 1.0 is not yet enough. Accrual stops when the rounds played reach the regular
// season's games, which also ends the rounds, as nothing else here marks them as due.
void accrueLeagueRounds(const QDate& today)
{
    RKV_TIME_ROUTINE("accrueLeagueRounds");
    if (!inRoundSeason(today))
        return;
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive || league->m_bPlayable)
            continue;
        const LeagueRules* rules = rulesOf(*league);
        if (!rules || league->m_nRoundsPlayed >= rules->RegSeasonGames)
            continue;
        league->m_dRoundAccrual += league->GetDailyRoundShare();
        // The mark is a flag, not a count. If the total is still above 1.0 after a round, the next
        // day's accrual sets it again.
        if (league->m_dRoundAccrual > 1.0)
            league->m_bRoundDue = true;
    }
}

// Works on the eve of the event, so the league is already in its new phase when the day itself is
// simulated. If preseason and regular season were to start on the same date, only the preseason
// branch would run.
void switchLeagueSeasonPhase(CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("switchLeagueSeasonPhase");
    const QDate tomorrow = today.addDays(1);
    if (eventOn(12, league.m_iId, tomorrow)) {
        league.StartPreseason();
        if (league.m_bPlayable)
            for (CTeam* team : g_TeamList)
                if (team && team->leagueId == league.m_iId && computerChoosesTactics(*team))
                    chooseSeasonTactics(*team);
    } else if (eventOn(14, league.m_iId, tomorrow)) {
        league.m_nSeasonPhase = SEASON_REGULAR;
        raiseStoryline(30, &league);
        if (league.m_bPlayable)
            league.CalculateRatingLevels();
        // The club cup of the season gets its host once a league of it starts its season.
        for (CTournament* tournament : qAsConst(g_TournamentList)) {
            // A tournament that already has a host is skipped, so the first participating league
            // to start its season settles it and later ones leave it alone.
            if (!tournament || !tournament->IsClubTournament() || tournament->m_iType != 38 ||
                tournament->m_pHostTeam)
                continue;
            progressTick();
            if (tournament->IncludesLeague(league.m_iId))
                tournament->CalculateHostTeam();
        }
        const bool goalieStarts = g_GameSettings && g_GameSettings->goalie_start;
        const LeagueRules* rules = rulesOf(league);
        const bool capped = league.m_bPlayable && rules && rules->HasSalaryCap();
        // Covers background leagues too, but inactive clubs are left out. The goalie rotation is
        // chosen for computer clubs, for human clubs that have handed over their lineups, and for
        // every club when the goalie start setting is on.
        for (CTeam* team : g_TeamList) {
            if (!team || !team->active || team->leagueId != league.m_iId)
                continue;
            // The summer's cushion over the cap ends now: the computer's clubs check their rosters against the
            // season's cap today, as the day's last club pass runs, instead of standing over it on opening night.
            if (capped && team->IsAiControlled(TASK_ROSTER_MOVES))
                team->rosterChanged = true;
            // The clubs' injury days are counted per regular season.
            team->injuryDays = 0;
            team->KiHandleNumberRequests();
            if (!team->humanTeam || team->IsAiControlled(TASK_LINEUPS) || goalieStarts)
                team->KiChooseGoalieRotation();
        }
        // A goalie's hot streak cools by a step over the summer.
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            // Goes by the team the goalie plays for, so one on a farm team cools when that team's
            // league starts, not when the parent club's does.
            if (!player || player->IsSkater() || player->StreakCounter == 0)
                continue;
            const CTeam* team = teamAt(player->teamId);
            if (team && team->leagueId == league.m_iId)
                --player->StreakCounter;
        }
    }
}

// A club run by a human still has its tactics chosen here when that human is its general manager
// by job. A human club without a valid manager index, or whose manager holds another job, keeps
// its own.
bool computerChoosesTactics(const CTeam& team)
{
    if (!team.humanTeam)
        return true;
    const CPersonal* manager = staffAt(team.generalManagerId);
    return manager && manager->humanManager && manager->job == JOB_GENERAL_MANAGER;
}

void chooseSeasonTactics(CTeam& team)
{
    // The slots must stand in the same order as the choices filled in by chooseTacticsOfEveryKind,
    // since one index serves both.
    CTactic** tacticSlots[4] = {&team.offenceTactic, &team.defenceTactic, &team.powerPlayTactic, &team.penaltyKillTactic};
    const bool laterSeason = g_WorldState && g_WorldState->current_year != int(g_WorldState->start_year);
    int32_t choices[4];
    chooseTacticsOfEveryKind(team, choices);  // nothing below changes what a choice reads
    for (int category = 0; category < 4; ++category) {
        const int32_t chosen = choices[category];
        // A choice outside the tactic list leaves the present tactic in place.
        if (chosen < 0 || chosen >= g_TacticList.size())
            continue;
        CTactic* tactic = g_TacticList.at(chosen);
        // An unchanged tactic is skipped before the draw, so it uses no random number. The same
        // goes for an empty slot and for the first season, where the choice is taken directly.
        if (*tacticSlots[category] == tactic)
            continue;
        // From the second season on a change is weighed against the club's will to change, which starts at 100
        // and never falls below 60 (see the note on tactic changes): the draw is made, the change always taken.
        if (laterSeason && *tacticSlots[category]) {
            const double draw = g_Random.randScaled(100.0);
            if (!(draw + 1.0 + kTacticChangeWill > 50.0))
                continue;
        }
        *tacticSlots[category] = tactic;
    }
}

// Acts only on the date of the last game in the league's list, which therefore has to be in date
// order, and not while the playoffs are running. Moving the dates earlier would make the check for
// today's trading deadline miss this season's.
void shiftLeagueDeadlines(CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("shiftLeagueDeadlines");
    if (!league.m_bPlayable || league.m_lGames.isEmpty())
        return;
    const CTournament* playoffs = league.GetPlayoffTournament();
    if (playoffs && isRunning(playoffs))
        return;
    const Game* last = league.m_lGames.last();
    LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    if (!last || !rules || last->m_Date != today)
        return;
    // QDate moves 29 February to 28 February when the next year has none, and an unset date stays
    // invalid.
    rules->TradingDeadlineDate = rules->TradingDeadlineDate.addYears(1);
    rules->TransferDeadlineDate = rules->TransferDeadlineDate.addYears(1);
}

// Moves the yearly events on for the next season; 12 and 14 are the ones switchLeagueSeasonPhase
// waits for. Without a calendar only the progress is reported.
void repeatLeagueCalendar(CLeague& league, const QDate& today)
{
    RKV_TIME_ROUTINE("repeatLeagueCalendar");
    QList<LeagueEvent*>* events = leagueEventCalendar();
    for (int32_t type : {12, 14, 25, 10}) {
        if (events)
            moveLeagueEventToNextYear(*events, today, type, league.m_iId);
        progressTick();
    }
}

void clearLeagueLogoCaches()
{
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive)
            league->ClearLogoCache();
}

// A league tournament starts the postseason of its own league, while a tournament across leagues
// starts it for every active league taking part. An unknown league id starts nothing.
void startLeaguePostseasonsOf(const CTournament& tournament)
{
    const int32_t type = tournament.m_iType;
    if (isPostseasonType(type)) {
        CLeague* league = tournament.m_iLeagueId >= 0 && tournament.m_iLeagueId < g_LeagueList.size()
                              ? g_LeagueList.at(tournament.m_iLeagueId)
                              : nullptr;
        if (league && league->m_bActive)
            league->StartPostseason();
    } else if (type != 81) {
        for (CLeague* league : g_LeagueList)
            if (league && league->m_bActive && tournament.IncludesLeague(league->m_iId))
                league->StartPostseason();
    }
}

// The season is archived before the offseason begins, so the archive sees the league as the season
// left it. A league already in its offseason is still archived but not sent into it a second time.
void closeLeagueSeasons()
{
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->m_bActive)
            continue;
        league->ArchiveSeason();
        if (league->m_nSeasonPhase != SEASON_OFFSEASON)
            league->StartOffseason();
    }
}

void changeLeagueSeasons()
{
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive)
            league->ChangeSeason();
}

// A historical game keeps its tournaments here, but its postseason dates are still set. The dates
// come in a second loop, after every league has renewed its tournaments.
void renewLeagueTournaments()
{
    if (gameMode() != 2)
        for (CLeague* league : g_LeagueList)
            if (league && league->m_bActive && league->m_bPlayable)
                league->RenewTournaments();
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive && league->m_bPlayable)
            league->SetPostseasonDates();
}

// Returns an index into g_LeagueList, or -1 for a year in which no league folds.
int foldingLeagueOf(int seasonYear)
{
    switch (seasonYear) {
    case 1925:
        return 2;
    case 1978:
        return 1;
    default:
        return -1;
    }
}

// Reads the world year as it stands, so calling it after raiseWorldYear instead of before would
// move each fold by one season. The news is posted after the league is dissolved and still uses
// its pointer, so Dissolve must leave the league object alive.
void dissolveFoldingLeagues()
{
    if (!g_WorldState || gameMode() != 2)
        return;
    const int index = foldingLeagueOf(g_WorldState->current_year);
    CLeague* league = index >= 0 && index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
    if (league) {
        league->Dissolve();
        PostLeagueFoldedNews(league);
    }
}

// Stops at the largest 32-bit value, because going past it would be signed overflow. Steps that
// depend on the season year, such as the folding of leagues and the later-season test for tactics,
// see the new year from here on.
void raiseWorldYear()
{
    if (g_WorldState && g_WorldState->current_year < std::numeric_limits<int32_t>::max())
        ++g_WorldState->current_year;
}
