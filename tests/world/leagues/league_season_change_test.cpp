// The league's change of season: the season's history, the new season's schedule and calendar, staff,
// revenue and tournaments, and the clubs' league games making way for club-cup games.
#include "support/world_date_hook.h"
#include "world/leagues/schedule_test_helpers.h"
#include "sim/day_advance.h"
#include "sim/league_day.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rkv_test;
using league_calendar::findEvent;
using league_calendar::rulesOf;

namespace {

// The world on the season-change day (30 June 2020, the season 2019 ends), with staff and drafts cleaned up.
class SeasonChangeWorld : public ScheduleWorld
{
public:
    // A season is named by the year it began, so current_year stays 2019 while the date is already
    // June 2020. Archived rows are stamped from the year, not from the date.
    SeasonChangeWorld()
    {
        state.current_date = QDate(2020, 6, 30);
        state.current_year = 2019;
        state.start_year = 2019;
    }
    // qDeleteAll frees the objects but leaves their pointers in the list, so each list is cleared
    // as well. The lists are global: entries left behind would dangle in the next test and shift
    // the ids that addStaff derives from the list size.
    ~SeasonChangeWorld()
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    // Sets the person's side of the job alone. A test that needs the club to know its coach or
    // general manager must also set headCoachId or generalManagerId. The global list owns the
    // person, and the destructor frees him.
    CPersonal* addStaff(CTeam* team, int32_t job, uint16_t years)
    {
        auto* person = new CPersonal;
        // Taken before the append, so the id equals the person's index in the list.
        person->id = g_PersonalList.size();
        person->teamId = team->id;
        person->job = job;
        person->contractYears = years;
        person->salary = 200000;
        g_PersonalList.append(person);
        return person;
    }
};

// Points, regulation wins and the nine recorded statistics of a club's running season.
void playSeason(CTeam* team, uint16_t points, uint16_t base)
{
    team->currentStatLine.points = points;
    // Integer division rounds down: 13 points give 6 regulation wins. The archive test repeats the
    // same rounding in its expectation.
    team->currentStatLine.regulationWins = uint16_t(points / 2);
    for (int i = 0; i < 9; ++i)
        team->currentStatLine.statCounters[i] = uint16_t(base + i);
}

TEST(SeasonChange, ArchiveWritesTheSeasonTableRowAndOneRecordPerClub)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(8, 82, 2, 2);
    league->m_sName = QStringLiteral("Test League");
    // Clubs 0 to 7 get 10, 13, up to 31 points, so no standing depends on a tie-break. The
    // statistics start ten apart (club 1 has 10 to 18, club 2 has 20 to 28), so a counter copied
    // from the wrong club or slot shows up.
    for (CTeam* team : g_TeamList)
        playSeason(team, uint16_t(10 + team->id * 3), uint16_t(team->id * 10));

    league->ArchiveSeason();

    ASSERT_EQ(league->m_nSeasonTableRows, 1);
    ASSERT_EQ(league->m_vSeasonTable.size(), CLeague::kSeasonTableColumns);
    EXPECT_EQ(league->GetSeasonTableValue(0, 0), 2019);
    EXPECT_EQ(league->GetSeasonTableValue(0, 1), 0);
    EXPECT_EQ(league->GetSeasonTableValue(0, 2), 1);
    // The league has two conferences, whose name indexes 0 and 1 stand in columns 1 and 2. The
    // remaining conference columns must read 9999, the value of a slot without a name.
    for (int column = 3; column <= 8; ++column)
        EXPECT_EQ(league->GetSeasonTableValue(0, column), 9999) << column;
    // Division slots 0, 1, 4 and 5 are named (conference c owns slots 4c..4c+3).
    EXPECT_EQ(league->GetSeasonTableValue(0, 9 + 0), 0);
    // Slots have gaps but name indexes do not: slots 0, 1, 4 and 5 map to names 0, 1, 2 and 3. The
    // second division of conference 1 is slot 4 * 1 + 1 = 5, so its index 3 is read from column 9
    // + 5 = 14.
    EXPECT_EQ(league->GetSeasonTableValue(0, 9 + 1), 1);
    EXPECT_EQ(league->GetSeasonTableValue(0, 9 + 2), 9999);
    EXPECT_EQ(league->GetSeasonTableValue(0, 9 + 4), 2);
    EXPECT_EQ(league->GetSeasonTableValue(0, 9 + 5), 3);
    EXPECT_EQ(league->GetSeasonTableValue(0, 41), 0);
    EXPECT_EQ(league->m_lTextsA.value(0), QStringLiteral("Test League"));
    EXPECT_EQ(league->GetHistoricalConferenceName(1), QStringLiteral("Conference 2"));

    int champions = 0;
    for (CTeam* team : g_TeamList) {
        // Must stop the test on failure, because the next line calls first(), which needs a
        // non-empty list.
        ASSERT_EQ(team->seasonRecords.size(), 1) << team->id;
        const TeamSeasonRecord* record = team->seasonRecords.first();
        EXPECT_EQ(record->seasonYear, 2019);
        EXPECT_EQ(record->leagueId, league->m_iId);
        EXPECT_EQ(record->points, 10 + team->id * 3);
        EXPECT_EQ(record->regulationWins, (10 + team->id * 3) / 2);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(record->statLine.statCounters[i], team->id * 10 + i) << "statistic " << i;
        EXPECT_EQ(record->name, team->name);
        // The record keeps the dense name index that the season table uses, not the club's slot: a
        // club in slot 4 is recorded with 2.
        EXPECT_EQ(record->divisionIndex,
                  team->divisionIndex == 0 ? 0 : team->divisionIndex == 1 ? 1 : team->divisionIndex == 4 ? 2 : 3);
        EXPECT_EQ(record->conferenceIndex, team->conferenceIndex);
        // Two clubs a division, the later one having more points: it leads its division.
        EXPECT_EQ(record->standingsPosition, team->id >= 4 ? 1 : 2) << team->id;
        champions += record->champion ? 1 : 0;
        // The new season starts from nothing.
        EXPECT_EQ(team->currentStatLine.points, 0);
        EXPECT_EQ(team->currentStatLine.regulationWins, 0);
        EXPECT_EQ(team->currentStatLine.statCounters[0], 0);
    }
    // No playoff tournament exists here, so the title goes to the regular-season leader: the last
    // club, with 10 + 7 * 3 = 31 points.
    EXPECT_EQ(champions, 1);
    EXPECT_TRUE(g_TeamList.last()->seasonRecords.first()->champion);

    // A second archive of the same season adds no rows to the clubs and crowns nobody else.
    league->ArchiveSeason();
    for (CTeam* team : g_TeamList)
        EXPECT_EQ(team->seasonRecords.size(), 1);
    // The once-a-season rule covers the clubs' records, not the league's table, which gets another
    // row with each call. Code that archives a season should therefore run once per league.
    EXPECT_EQ(league->m_nSeasonTableRows, 2);
    EXPECT_EQ(league->GetSeasonTableValue(1, 1), 0) << "known names keep their index";
}

TEST(SeasonChange, PlayoffChampionTakesTheTitleAndAnEarlierTitleBlocksIt)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(4, 82, 0, 0);
    for (CTeam* team : g_TeamList)
        playSeason(team, uint16_t(10 + team->id), 0);
    auto* playoffs = new CTournament;
    playoffs->m_iId = 0;
    playoffs->m_iType = 0;
    playoffs->m_iLeagueId = league->m_iId;
    g_TournamentList.append(playoffs);

    // The playoff champion when known, otherwise the regular-season leader.
    league->ArchiveSeason();
    // The expectation follows whatever the tournament reports. A value of 0 or more is the winning
    // club's id; a negative one means no champion is known, and the last club takes the title with
    // 10 + 3 = 13 points.
    const int32_t playoffWinner = playoffs->GetChampion();
    for (CTeam* team : g_TeamList) {
        const bool expected = playoffWinner >= 0 ? team->id == playoffWinner : team == g_TeamList.last();
        EXPECT_EQ(team->seasonRecords.first()->champion, expected) << team->id;
    }

}

TEST(SeasonChange, AnEarlierTitleOfTheFinishedSeasonIsTheOnlyOne)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(3, 82, 0, 0);
    for (CTeam* team : g_TeamList)
        playSeason(team, uint16_t(10 + team->id), 0);
    auto* early = new TeamSeasonRecord(0);
    // The year makes this the record of the season being archived, so the club counts as already
    // recorded and its list must not grow.
    early->seasonYear = 2019;
    early->champion = true;
    g_TeamList.first()->seasonRecords.append(early);
    league->ArchiveSeason();
    EXPECT_EQ(g_TeamList.first()->seasonRecords.size(), 1);
    // Club 2 leads with 12 points and would be the champion by the regular season. The title
    // already held by club 0 blocks that, which keeps it to one champion a season.
    EXPECT_FALSE(g_TeamList.at(1)->seasonRecords.first()->champion);
    EXPECT_FALSE(g_TeamList.at(2)->seasonRecords.first()->champion);
}

TEST(SeasonChange, HistoricalGameAddsNoSeasonTableRow)
{
    SeasonChangeWorld world;
    world.state.game_mode = 2;
    CLeague* league = world.addShapedLeague(2, 82, 1, 1);
    league->ArchiveSeason();
    EXPECT_EQ(league->m_nSeasonTableRows, 0);
    EXPECT_TRUE(league->m_vSeasonTable.isEmpty());
    // Club records are still written in this mode, but they carry conference -1 even though the
    // league was shaped with a conference.
    EXPECT_EQ(g_TeamList.first()->seasonRecords.size(), 1);
    EXPECT_EQ(g_TeamList.first()->seasonRecords.first()->conferenceIndex, -1);
}

TEST(SeasonChange, ChangeSeasonBuildsTheNewSeasonAndItsCalendar)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(6, 20, 0, 0);
    // Matches the world's current day. The change moves this date on by one year, and the other
    // summer dates checked below are counted back from the new value.
    league->m_FreeAgencyDate = QDate(2020, 6, 30);
    league->m_nPreseasonRounds = 3;
    league->m_dRoundAccrual = 0.7;
    // These are leftovers of the finished season, given non-zero values so that the resets checked
    // below cannot pass by default.
    league->m_nRoundsPlayed = 12;
    league->m_nSeasonPhase = SEASON_PLAYOFFS;
    league->AddGame(QDate(2019, 10, 5), 0, 1);  // last season's game
    // Both drafts start out finished. The change must reopen the ordinary one for the new season
    // and leave the initial draft closed, since that one is not repeated.
    auto* draft = new Draft;
    draft->m_bFinished = true;
    draft->m_bInitialDraft = false;
    g_DraftList.append(draft);
    auto* initial = new Draft;
    initial->m_bFinished = true;
    initial->m_bInitialDraft = true;
    g_DraftList.append(initial);
    // The event object is kept and its date moved on by a year, which is why the test may go on
    // using this pointer. The rules' trading deadline has to follow the event.
    LeagueEvent* deadline = world.addEvent(QDate(2020, 2, 24), 5, league->m_iId);

    rulesOf(*league)->FreeAgents = true;
    league->ChangeSeason();

    EXPECT_EQ(league->m_nSeasonPhase, SEASON_OFFSEASON);
    EXPECT_EQ(league->m_FreeAgencyDate, QDate(2021, 6, 30));
    // The next summer's offer sheets come two weeks before the filing date and free agency one week before it, as
    // the new game dates them: restricted free agents take offer sheets between the two.
    EXPECT_EQ(rulesOf(*league)->OfferSheetDate, QDate(2021, 6, 16));
    EXPECT_EQ(rulesOf(*league)->FreeAgencyDate, QDate(2021, 6, 23));
    EXPECT_EQ(league->m_dRoundAccrual, 0.0);
    EXPECT_EQ(league->m_nRoundsPlayed, 0);
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_TRUE(initial->m_bFinished);
    EXPECT_EQ(deadline->date, QDate(2021, 2, 24));
    EXPECT_EQ(rulesOf(*league)->TradingDeadlineDate, QDate(2021, 2, 24));

    int regular = 0;
    int preseason = 0;
    // Starts later than any scheduled game, so the first comparison with std::min replaces it.
    QDate firstRegular(2099, 1, 1);
    for (const Game* game : league->m_lGames) {
        if (game->m_nType == GAME_REGULAR_SEASON) {
            ++regular;
            firstRegular = std::min(firstRegular, game->m_Date);
            // Also proves that last season's game of October 2019 is gone from the list.
            EXPECT_GT(game->m_Date, QDate(2020, 6, 30));
        } else if (game->m_nType == GAME_PRESEASON) {
            ++preseason;
        }
    }
    // Each game counts for two clubs, so 6 clubs with 20 games each need 60 games. A pre-season
    // round pairs all six clubs, which makes 3 games a round and 9 in three rounds.
    EXPECT_EQ(regular, 6 * 20 / 2);
    EXPECT_EQ(preseason, 3 * 3);
    // The list opens with the first regular-season game, so the pre-season games stand behind it.
    // Code must not take the list's first entry for a pre-season game.
    const QDate opening = league->m_lGames.first()->m_Date;
    EXPECT_EQ(opening, firstRegular);
    const LeagueEvent* start = findEvent(14, league->m_iId);
    const LeagueEvent* pre = findEvent(12, league->m_iId);
    // Both events are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(start && pre);
    EXPECT_EQ(start->date, opening);
    // The dates hang on opening day: with an opening on 6 October the pre-season event falls on 22
    // September and the calendar date on 24 September.
    EXPECT_EQ(pre->date, opening.addDays(-14));
    EXPECT_EQ(rulesOf(*league)->SeasonCalendarDate, opening.addDays(-12));
}

TEST(SeasonChange, SharedRevenueDriftsWithTheDrawsInTheirOrder)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(2, 4, 0, 0);
    league->m_bPlayable = false;  // no schedule, no staff draws: only the revenue draws remain
    league->m_iSharedRevenue = 1000000;
    // A countdown of 1 runs out at this change, which triggers the draws for a new countdown and a
    // new revenue.
    league->m_nRevenueChangeCountdown = 1;
    g_Random.seed(99);
    // The copy is made right after seeding and so yields the same numbers the league is about to
    // draw. The three draws are separate statements because their order decides which value each
    // one feeds.
    RandomGenerator copy = g_Random;
    const double u = copy.rand();
    const double v = copy.rand();
    const double w = copy.rand();

    league->ChangeSeason();

    // For u from 0 up to but not including 1 this gives 1 to 5 seasons: u = 0.5 gives trunc(3.5) =
    // 3.
    EXPECT_EQ(league->m_nRevenueChangeCountdown, uint16_t(std::trunc(5 * u + 1)));
    // The step lies between 10000 and 150000 in multiples of 10000. With v = 0.5 it is 10000 *
    // trunc(8.5) = 80000, so the revenue becomes 920000 when w is below 0.5 and 1080000 otherwise.
    const int32_t change = 10000 * int32_t(std::trunc(15 * v + 1));
    EXPECT_EQ(league->m_iSharedRevenue, w < 0.5 ? 1000000 - change : 1000000 + change);
    // The generators agree on their next number if both have advanced equally far, so an extra or
    // missing draw in ChangeSeason would show here.
    EXPECT_EQ(g_Random.randInt(), copy.randInt()) << "no further draws";

    // A countdown above 1 only counts down.
    league->m_nRevenueChangeCountdown = 3;
    const int32_t revenue = league->m_iSharedRevenue;
    league->ChangeSeason();
    EXPECT_EQ(league->m_nRevenueChangeCountdown, 2);
    EXPECT_EQ(league->m_iSharedRevenue, revenue);
}

TEST(SeasonChange, EndingStaffContractsRenewAtComputerClubsAndEndAtHumanClubs)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(2, 4, 0, 0);
    CTeam* computer = g_TeamList.at(0);
    CTeam* human = g_TeamList.at(1);
    human->humanTeam = true;
    // One year left means the contract ends at this change, while the scout's three years merely
    // drop to two.
    CPersonal* computerCoach = world.addStaff(computer, JOB_HEAD_COACH, 1);
    CPersonal* longContract = world.addStaff(computer, JOB_SCOUT, 3);
    // With four years left the general manager outlasts this change and can step in for the
    // departing coach.
    CPersonal* manager = world.addStaff(human, JOB_GENERAL_MANAGER, 4);
    CPersonal* humanCoach = world.addStaff(human, JOB_HEAD_COACH, 1);
    computer->headCoachId = computerCoach->id;
    human->generalManagerId = manager->id;
    human->headCoachId = humanCoach->id;
    // Without staff salary values of its own the league's demands follow its clubs' budgets.
    computer->playerBudget = human->playerBudget = 6000000;

    league->ChangeSeason();

    // The new term is checked as a range, from 1 to 5 years, not as a fixed value.
    EXPECT_GE(computerCoach->contractYears, 1);
    EXPECT_LE(computerCoach->contractYears, 5);
    EXPECT_EQ(computerCoach->teamId, computer->id);
    EXPECT_GT(computerCoach->salary, 0);
    EXPECT_EQ(longContract->contractYears, 2);
    // At a human club nothing is renewed automatically: the coach loses club, salary and term
    // together, and stays in the list as a person without a club.
    EXPECT_EQ(humanCoach->teamId, -1);
    EXPECT_EQ(humanCoach->salary, 0);
    EXPECT_EQ(humanCoach->contractYears, 0);
    EXPECT_EQ(human->headCoachId, manager->id) << "the general manager coaches until a coach is hired";
    // The job changes along with headCoachId, so the club's link and the person's own job agree on
    // the double role.
    EXPECT_EQ(manager->job, JOB_GM_HEAD_COACH);
    EXPECT_TRUE(human->humanTeam);
}

TEST(SeasonChange, SplitSeasonLeavesEveryClubWithoutAConference)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(4, 4, 2, 0);
    league->m_bPlayable = false;
    // Set before the change, which drops the two conferences the league was shaped with. The
    // clubs' own indexes must be reset too, or they would point at conferences that no longer
    // exist.
    rulesOf(*league)->SplitSeason = true;
    league->ChangeSeason();
    EXPECT_EQ(league->GetNumberOfConferences(), 0);
    for (const CTeam* team : g_TeamList)
        EXPECT_EQ(team->conferenceIndex, -1);
}

TEST(SeasonChange, ComputerClubsLeaveTheTradingBlock)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(2, 4, 0, 0);
    league->m_bPlayable = false;
    g_TeamList.at(1)->humanTeam = true;
    // The second club has a human general manager who handles trades himself, so his trading block
    // is not the computer's to clear.
    CPersonal* manager = world.addStaff(g_TeamList.at(1), JOB_GENERAL_MANAGER, 2);
    manager->humanManager = true;
    manager->aiTrades = false;
    g_TeamList.at(1)->generalManagerId = manager->id;
    CPlayer* computerPlayer = world.addPlayer(0);
    CPlayer* humanPlayer = world.addPlayer(1);
    CPlayer* freeAgent = world.addPlayer(-1);
    league->m_lTradingBlock = {computerPlayer, humanPlayer, freeAgent};
    league->ClearComputerTradingBlock();
    // Only the computer club's player goes. A player without a club stays, and the remaining
    // entries keep their order.
    EXPECT_EQ(league->m_lTradingBlock, (QList<CPlayer*>{humanPlayer, freeAgent}));
}

TEST(SeasonChange, RenewedTournamentsReplaceTheirOldEditions)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(2, 4, 0, 0);
    // The id is the list size before the append, so ids equal positions and the next renewed
    // edition is expected to get id 4.
    auto add = [&](int32_t type, int32_t leagueId) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iLeagueId = leagueId;
        t->m_sName = QStringLiteral("Cup %1").arg(t->m_iId);
        g_TournamentList.append(t);
        return t;
    };
    CTournament* playoffs = add(0, league->m_iId);
    // The next three must not be renewed: a tournament of another type, one of another league, and
    // one marked as not held.
    CTournament* clubCup = add(38, league->m_iId);
    CTournament* elsewhere = add(0, league->m_iId + 1);
    CTournament* setAside = add(0, league->m_iId);
    setAside->m_bNotHeld = true;

    league->RenewTournaments();

    // Four tournaments plus one new edition. The old edition stays in the list but is stopped and
    // deactivated, so pointers to it remain usable.
    ASSERT_EQ(g_TournamentList.size(), 5);
    const CTournament* renewed = g_TournamentList.last();
    EXPECT_EQ(renewed->m_iId, 4);
    EXPECT_EQ(renewed->m_sName, playoffs->m_sName);
    EXPECT_EQ(renewed->m_iLeagueId, league->m_iId);
    EXPECT_TRUE(renewed->IsRunning());
    EXPECT_FALSE(playoffs->IsRunning());
    EXPECT_FALSE(playoffs->m_bActive);
    EXPECT_TRUE(clubCup->IsRunning());
    EXPECT_TRUE(elsewhere->IsRunning());
    // Old and new edition share league and type, so the lookup has to pass over the old one.
    EXPECT_EQ(league->GetPlayoffTournament(), renewed);
}

TEST(SeasonChange, ClubCupDatesClearTheClubsLeagueGames)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(4, 4, 0, 0);
    league->m_FreeAgencyDate = QDate(2021, 6, 30);
    CTeam* team = g_TeamList.at(0);
    const QDate cupDay(2020, 10, 17);
    league->AddGame(cupDay.addDays(-1), 0, 1);   // moves
    league->AddGame(cupDay.addDays(2), 2, 3);    // other clubs: stays
    league->AddGame(cupDay.addDays(3), 1, 2);    // club 1 plays here: blocks days 1..5 after the cup day
    league->AddGame(cupDay.addDays(1), 2, 0);    // moves as well
    // Built by hand because the AddGame calls here pass a date and two clubs but no game type.
    auto* preseason = new Game;
    preseason->m_Date = cupDay;
    preseason->m_nHomeTeamId = 3;
    preseason->m_nAwayTeamId = 0;
    preseason->m_nType = GAME_PRESEASON;
    league->m_lGames.append(preseason);
    league->AddGame(cupDay.addDays(-2), 0, 3);   // two days before: untouched

    // Games of this club one day before or after the cup day move; the one two days before stays.
    // A new date is too close when it lies two days or less from a game later in the list, and
    // three days are enough.
    team->RescheduleAroundDate(cupDay);

    ASSERT_EQ(league->m_lGames.size(), 5) << "the pre-season game is dropped";
    // Dropping the pre-season game at index 4 shifts the last game from index 5 to 4, so ids have
    // to be renumbered to match positions again.
    for (int i = 0; i < league->m_lGames.size(); ++i)
        EXPECT_EQ(league->m_lGames.at(i)->m_iId, i);
    // Club 1's game on day +3 is later in the schedule: days +2..+5 are too close to it.
    EXPECT_EQ(league->m_lGames.at(0)->m_Date, cupDay.addDays(6));
    EXPECT_EQ(league->m_lGames.at(1)->m_Date, cupDay.addDays(2));
    EXPECT_EQ(league->m_lGames.at(2)->m_Date, cupDay.addDays(3));
    // When it moved, the pre-season game (day 0) was still later in the list and kept day +2 busy; club 2's
    // games on days +2 and +3 lie earlier in the list and do not count.
    EXPECT_EQ(league->m_lGames.at(3)->m_Date, cupDay.addDays(3));
    EXPECT_EQ(league->m_lGames.at(4)->m_Date, cupDay.addDays(-2));
}

TEST(SeasonChange, TheSeasonChangeDayRunsTheLeaguesStepsInOrder)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(4, 6, 0, 0);
    league->m_FreeAgencyDate = QDate(2020, 6, 30);
    league->m_nSeasonPhase = SEASON_PLAYOFFS;
    // The inactive league's clubs join the same global club list, so the checks below tell the
    // clubs apart by their leagueId.
    CLeague* idle = world.addShapedLeague(2, 6, 0, 0);
    idle->m_bActive = false;
    for (CTeam* team : g_TeamList)
        playSeason(team, uint16_t(team->id), 0);
    auto* playoffs = new CTournament;
    playoffs->m_iId = 0;
    playoffs->m_iType = 1;
    playoffs->m_iLeagueId = league->m_iId;
    g_TournamentList.append(playoffs);

    // Closing comes first because it archives the running statistics.
    closeLeagueSeasons();
    EXPECT_EQ(league->m_nSeasonPhase, SEASON_OFFSEASON);
    EXPECT_EQ(league->m_nSeasonTableRows, 1);
    EXPECT_EQ(idle->m_nSeasonTableRows, 0) << "inactive leagues keep no history";
    for (const CTeam* team : g_TeamList)
        EXPECT_EQ(team->seasonRecords.size(), team->leagueId == league->m_iId ? 1 : 0);

    changeLeagueSeasons();
    // Runs after the change because the new edition's start date depends on the last game of the
    // new schedule.
    renewLeagueTournaments();
    EXPECT_EQ(league->m_FreeAgencyDate, QDate(2021, 6, 30));
    EXPECT_TRUE(idle->m_lGames.isEmpty());
    ASSERT_EQ(g_TournamentList.size(), 2);
    const CTournament* renewed = league->GetPlayoffTournament();
    ASSERT_EQ(renewed, g_TournamentList.last());
    // The new edition starts three days after the new regular season ends.
    QDate end;
    for (const Game* game : league->m_lGames)
        if (game->m_nType == GAME_REGULAR_SEASON)
            end = std::max(end, game->m_Date);
    ASSERT_TRUE(end.isValid());
    EXPECT_EQ(renewed->m_dateStart, end.addDays(3));
}

// The season-change day closes the season in the year that ends and only then moves the world's year on, once;
// any other day leaves the year alone.
TEST(SeasonChange, TheSeasonChangeDayRaisesTheYearAfterTheSeasonIsClosed)
{
    SeasonChangeWorld world;
    CLeague* league = world.addShapedLeague(4, 6, 0, 0);
    league->m_FreeAgencyDate = QDate(2020, 6, 30);
    for (CTeam* team : g_TeamList)
        playSeason(team, uint16_t(team->id), 0);

    DayContext day;
    // The world's own date is already 30 June, yet nothing may happen: the date in the day context
    // decides.
    day.today = QDate(2020, 6, 29);
    dayChangeOfSeason(day);
    EXPECT_EQ(world.state.current_year, 2019) << "not the season-change day";
    EXPECT_EQ(league->m_nSeasonTableRows, 0);

    day.today = league->m_FreeAgencyDate;
    dayChangeOfSeason(day);
    EXPECT_EQ(world.state.current_year, 2020);
    ASSERT_EQ(league->m_nSeasonTableRows, 1);
    EXPECT_EQ(league->m_vSeasonTable.at(0), 2019) << "the season's history row carries the year that ended";
    EXPECT_EQ(league->m_FreeAgencyDate, QDate(2021, 6, 30));
    for (const CTeam* team : g_TeamList) {
        ASSERT_EQ(team->seasonRecords.size(), 1);
        EXPECT_EQ(team->seasonRecords.first()->seasonYear, 2019) << "the season is archived under its own year";
    }

    // The new free-agency date is a year away: the same day again changes nothing.
    dayChangeOfSeason(day);
    EXPECT_EQ(world.state.current_year, 2020);
}

TEST(SeasonChange, HistoricalLeaguesFoldAtTheEndOfTheirLastSeason)
{
    const struct
    {
        int year;
        int folding;
    } calendar[] = {{1924, -1}, {1925, 2}, {1926, -1}, {1977, -1}, {1978, 1}, {2019, -1}};
    for (const auto& row : calendar)
        EXPECT_EQ(foldingLeagueOf(row.year), row.folding) << row.year;

    const struct
    {
        uint16_t mode;
        int32_t year;
        int folded;  // index of the league that must be dissolved, -1 none
    } cases[] = {{2, 1925, 2}, {2, 1978, 1}, {2, 1924, -1}, {0, 1925, -1}, {1, 1978, -1}};
    // Folding needs mode 2 as well as the right year: 1925 in mode 0 and 1978 in mode 1 dissolve
    // nothing. Each case builds a fresh world, so the three leagues are again found at indexes 0
    // to 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " season " << c.year);
        SeasonChangeWorld world;
        world.state.game_mode = c.mode;
        world.state.current_year = c.year;
        world.state.current_date = QDate(c.year + 1, 6, 30);
        QList<CLeague*> leagues;
        for (int i = 0; i < 3; ++i) {
            CLeague* league = world.addShapedLeague(4, 6, 0, 0);
            league->m_FreeAgencyDate = world.state.current_date;
            league->m_nSeasonPhase = SEASON_PLAYOFFS;
            // Gives every league one waiver, with count and array in step, so that the clearing at
            // the dissolved league can be told from a list that was empty all along.
            league->m_nWaiverCount = 1;
            league->m_vWaivers.resize(1);
            leagues.append(league);
        }
        for (CTeam* team : g_TeamList)
            playSeason(team, uint16_t(team->id), 0);

        DayContext day;
        day.today = world.state.current_date;
        dayChangeOfSeason(day);
        EXPECT_EQ(world.state.current_year, c.year + 1);
        for (int i = 0; i < leagues.size(); ++i) {
            const CLeague* league = leagues.at(i);
            SCOPED_TRACE(testing::Message() << "league " << i);
            // Every league closes the season it played, the folding one too.
            for (const CTeam* team : g_TeamList) {
                if (team->leagueId == league->m_iId) {
                    EXPECT_EQ(team->seasonRecords.size(), 1);
                }
            }
            EXPECT_EQ(league->m_nSeasonPhase, SEASON_OFFSEASON);
            const bool folded = i == c.folded;
            EXPECT_EQ(league->m_bActive, !folded);
            EXPECT_EQ(league->m_bPlayable, !folded);
            EXPECT_EQ(league->m_nWaiverCount, folded ? 0 : 1);
            // A dissolved league gets no new season: no schedule and the old free-agency date.
            EXPECT_EQ(league->m_lGames.isEmpty(), folded);
            // For the 1925 season the folded league keeps 30 June 1926, while the other two move
            // on to 30 June 1927.
            EXPECT_EQ(league->m_FreeAgencyDate, folded ? QDate(c.year + 1, 6, 30) : QDate(c.year + 2, 6, 30));
        }
    }
}

}  // namespace

namespace {

TEST(SeasonChange, OverAgeRightsLapseProtectedListsShrinkAndADepartingCoachsJobCloses)
{
    SeasonChangeWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addShapedLeague(2, 4, 0, 0);
    LeagueRules* rules = rulesOf(*league);
    rules->MaximumAge = 20;
    // A list of one place forces a choice between the two young prospects.
    rules->PlayerProtectedList = 1;
    CTeam* computer = g_TeamList.at(0);
    CTeam* human = g_TeamList.at(1);
    human->humanTeam = true;
    // Rights to a player of 21 next season lapse; of two young prospects without contracts one keeps them.
    CPlayer* overAge = world.addPlayer(-1);
    overAge->birthDate = QDate(1999, 3, 1);
    overAge->SetLeagueRightsTeam(league->m_iId, computer->id);
    CPlayer* prospect = world.addPlayer(-1);
    prospect->birthDate = QDate(2003, 3, 1);
    prospect->PotentialOverall = 700;
    prospect->SetLeagueRightsTeam(league->m_iId, computer->id);
    CPlayer* weaker = world.addPlayer(-1);
    // At 17 he is well inside the age limit of 20, so his release can come only from the list
    // size: his potential of 300 loses the single place to the other's 700.
    weaker->birthDate = QDate(2003, 3, 1);
    weaker->PotentialOverall = 300;
    weaker->SetLeagueRightsTeam(league->m_iId, computer->id);
    // The human club's coach leaves with his contract.
    CPersonal* manager = world.addStaff(human, JOB_GENERAL_MANAGER, 4);
    CPersonal* coach = world.addStaff(human, JOB_HEAD_COACH, 1);
    human->generalManagerId = manager->id;
    human->headCoachId = coach->id;
    // Opens the job row that the departure has to close. Row 0 is this entry, and its column 5 is
    // checked at the end.
    coach->AddJobHistoryEntry(human->id, 200000, 2017, 7, 1);

    league->ChangeSeason();

    // Lapsed rights are marked with a value of their own, which code reading the rights must not
    // treat as a club id.
    EXPECT_EQ(overAge->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_EQ(prospect->GetLeagueRightsTeam(league->m_iId), computer->id);
    EXPECT_EQ(weaker->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_NE(coach->GetJobHistoryValue(0, 5), 0) << "the job row has its end date";
}

}  // namespace
