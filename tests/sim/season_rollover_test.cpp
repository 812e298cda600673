// The tournaments at the change of season: the club cup and the national-team tournaments of the season that
// ends get their next edition with its host and start event and are archived, the championships move their
// national teams between the divisions, and editions not held, archived or of another season are left alone. The
// players are priced afresh for the new season, and two changes in a row leave none of the faults the two-season
// report looks for (its short run).
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "support/season_change_checks.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class SeasonRolloverTest : public ::testing::Test
{
protected:
    SeasonRolloverTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        world.league->m_bPlayable = true;
        // One national team per nation of the fixture, at home in the nation's first city.
        for (int i = 0; i < world.nations.size(); ++i) {
            auto* team = new CTeam;
            team->teamType = TEAM_TYPE_NATIONAL;
            team->id = g_NationalTeamList.size();
            team->name = world.nations.at(i)->name;
            team->cityId = world.cities.at(2 * i)->index;
            g_NationalTeamList.append(team);
            national.append(team);
        }
    }
    ~SeasonRolloverTest() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);  // each frees its own records
        g_NationalTeamList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CTournament* addTournament(int32_t type, const QDate& start, int32_t hostCity = -1)
    {
        auto* tournament = new CTournament;
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iKey = 100 + tournament->m_iId;
        tournament->m_iType = type;
        tournament->m_sName = QStringLiteral("Cup %1").arg(type);
        tournament->m_dateStart = start;
        tournament->m_iHostCityId = hostCity;
        g_TournamentList.append(tournament);
        return tournament;
    }

    // The team's points in the tournament this season, in its group 1 or 2.
    void score(CTournament* tournament, CTeam* team, uint16_t points, int group = 1)
    {
        auto* record = new TeamStatLine;
        record->tournamentId = tournament->m_iKey;
        record->season = uint16_t(g_WorldState->current_year);
        record->points = points;
        team->competitionRecords.append(record);
        (group == 1 ? tournament->m_lGroup1 : tournament->m_lGroup2).append(team);
    }

    LeagueEvent* addEvent(int32_t type, int32_t league, const QDate& date, int32_t parameter)
    {
        db.AddLeagueEvent(date, type, league, "event", parameter);
        return db.m_lLeagueEvents.last();
    }

    void changeSeason()
    {
        world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
        g_WorldState->current_date = world.league->m_FreeAgencyDate;
        AdvanceWorldDate();
    }

    // The newest edition of the competition of `old` (its key), or null.
    static CTournament* nextEditionOf(const CTournament* old)
    {
        CTournament* found = nullptr;
        for (CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament != old && tournament->m_iKey == old->m_iKey && tournament->m_dateStart > old->m_dateStart)
                found = tournament;
        return found;
    }

    int newsTitled(const QString& start) const
    {
        int count = 0;
        for (const Message* m : db.m_lMessages)
            if (m && m->GetTitle().startsWith(start))
                ++count;
        return count;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};
    QList<CTeam*> national;  // canada, usa, sweden, finland, japan

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
    int m_previousManager;
};

TEST_F(SeasonRolloverTest, TheClubCupGetsNextYearsEditionWithItsStartEventAndTheOldOneIsArchived)
{
    CTournament* playoffs = addTournament(0, QDate(2021, 4, 10));
    playoffs->m_iLeagueId = world.league->m_iId;
    CTournament* cup = addTournament(38, QDate(2021, 5, 18));
    cup->m_lSubTournaments = {playoffs->m_iId};
    cup->m_lGames.append(new Game);
    LeagueEvent* start = addEvent(22, world.league->m_iId, cup->m_dateStart, -1);

    changeSeason();

    CTournament* next = nextEditionOf(cup);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_dateStart, QDate(2022, 5, 18));
    EXPECT_EQ(next->m_iType, 38);
    EXPECT_TRUE(next->m_bActive);
    EXPECT_FALSE(next->m_bArchived);
    EXPECT_EQ(next->m_pHostTeam, nullptr) << "the host is drawn when a league of it starts its season";
    EXPECT_TRUE(cup->m_bArchived);
    EXPECT_FALSE(cup->m_bActive);
    EXPECT_TRUE(cup->m_lGames.isEmpty()) << "the old edition's games are freed";
    EXPECT_EQ(start->date, next->m_dateStart);
    EXPECT_EQ(start->parameter, next->m_iId);
}

TEST_F(SeasonRolloverTest, ADivisionMovesItsWinnerUpAndItsLastDownAndDrawsItsHostAmongTheTeamsNowInIt)
{
    // Division IB (code 2): Sweden wins, Finland second, Japan last. Canada and the United States play in IA.
    CTournament* division = addTournament(47, QDate(2021, 4, 20), world.cities.at(4)->index);
    national.at(0)->nationalTeamCategory = 1;
    national.at(1)->nationalTeamCategory = 1;
    for (int i = 2; i < 5; ++i)
        national.at(i)->nationalTeamCategory = 2;
    score(division, national.at(3), 5);
    score(division, national.at(2), 9);
    score(division, national.at(4), 1);
    LeagueEvent* start = addEvent(43, -1, division->m_dateStart, division->m_iId);
    // Japan's coach is a computer: he keeps his post.
    auto* coach = new CPersonal;
    coach->id = 0;
    coach->job = JOB_GENERAL_MANAGER;
    coach->teamId = -1;
    coach->nationalTeamId = national.at(4)->id;
    g_PersonalList.append(coach);

    changeSeason();

    EXPECT_EQ(national.at(2)->nationalTeamCategory, 1) << "the winner goes up to IA";
    EXPECT_EQ(national.at(3)->nationalTeamCategory, 2) << "the runner-up stays";
    EXPECT_EQ(national.at(4)->nationalTeamCategory, 3) << "the last goes down to IIA";
    EXPECT_EQ(coach->nationalTeamId, national.at(4)->id);
    CTournament* next = nextEditionOf(division);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_dateStart, QDate(2022, 4, 20));
    EXPECT_EQ(next->m_iHostCityId, national.at(3)->cityId) << "Finland is the only team left in IB";
    EXPECT_EQ(newsTitled(QStringLiteral("Federation Announces Finland as 2022")), 1);
    EXPECT_TRUE(division->m_bArchived);
    EXPECT_EQ(start->date, next->m_dateStart);
    EXPECT_EQ(start->parameter, next->m_iId);
}

TEST_F(SeasonRolloverTest, NextYearsChampionshipHostIsNeverRelegatedAndAHumanCoachOfARelegatedTeamMayBeLetGo)
{
    // Top division, one group: Canada, the United States, then Sweden last. Sweden hosts next year's edition,
    // so the United States goes down instead.
    CTournament* championship = addTournament(45, QDate(2021, 5, 5), world.cities.at(0)->index);
    for (int i = 0; i < 3; ++i)
        national.at(i)->nationalTeamCategory = 0;
    score(championship, national.at(0), 12);
    score(championship, national.at(1), 6);
    score(championship, national.at(2), 2);
    CTournament* nextYear = addTournament(45, QDate(2022, 5, 6), world.cities.at(4)->index);
    nextYear->m_iKey = championship->m_iKey;
    nextYear->m_bActive = true;
    LeagueEvent* start = addEvent(41, -1, championship->m_dateStart, championship->m_iId);
    auto* human = new CPersonal;
    human->id = 0;
    human->job = JOB_GENERAL_MANAGER;
    human->teamId = -1;
    human->humanManager = true;
    human->nationalTeamId = national.at(1)->id;
    g_PersonalList.append(human);
    const int editions = g_TournamentList.size();

    changeSeason();

    EXPECT_EQ(national.at(2)->nationalTeamCategory, 0) << "next year's host stays up";
    EXPECT_EQ(national.at(1)->nationalTeamCategory, 1);
    EXPECT_EQ(national.at(0)->nationalTeamCategory, 0);
    // The edition made ahead takes the start event: no third edition, the old one is not archived.
    EXPECT_EQ(g_TournamentList.size(), editions);
    EXPECT_EQ(start->parameter, nextYear->m_iId);
    EXPECT_EQ(start->date, nextYear->m_dateStart);
    EXPECT_FALSE(championship->m_bArchived);
    // The seeded draw lets him go (79 chances in 100), with his letter.
    EXPECT_EQ(human->nationalTeamId, -1);
    EXPECT_EQ(newsTitled(QStringLiteral("Relieved of your duties with ")), 1);
}

TEST_F(SeasonRolloverTest, EditionsNotHeldArchivedOrOfAnotherSeasonAreLeftAloneAndATeamWithoutANationHostsNothing)
{
    CTournament* notHeld = addTournament(38, QDate(2021, 2, 1));
    notHeld->m_bNotHeld = true;
    CTournament* archived = addTournament(38, QDate(2021, 2, 2));
    archived->m_bArchived = true;
    CTournament* lastSeason = addTournament(38, QDate(2020, 2, 3));
    CTournament* ahead = addTournament(38, QDate(2021, 8, 1));
    // An Olympic qualification round: the candidates are ranked 9 to 17; a national team without a nation has no
    // ranking and is never drawn, so the host stays as it was.
    CTournament* qualification = addTournament(44, QDate(2021, 2, 10), world.cities.at(2)->index);
    for (CTeam* team : national)
        team->cityId = -1;
    const int editions = g_TournamentList.size();

    changeSeason();

    for (const CTournament* untouched : {notHeld, lastSeason, ahead})
        EXPECT_FALSE(untouched->m_bArchived) << qPrintable(untouched->m_dateStart.toString(Qt::ISODate));
    EXPECT_EQ(nextEditionOf(archived), nullptr);
    CTournament* next = nextEditionOf(qualification);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_dateStart, QDate(2025, 2, 10)) << "four years on";
    EXPECT_EQ(next->m_iHostCityId, world.cities.at(2)->index);
    EXPECT_EQ(newsTitled(QStringLiteral("Games Committee Announces")), 0);
    EXPECT_EQ(g_TournamentList.size(), editions + 1) << "only the qualification round was rolled over";
}

TEST_F(SeasonRolloverTest, TwoChangesOfSeasonInARowLeaveNoFaultAndPriceTheUnattachedPlayersAnew)
{
    world.generateRosters(5);
    CTournament* cup = addTournament(38, QDate(2021, 5, 18));
    // The played league's lowest salary level: what a player asks there at the least.
    world.league->m_iSalaryAnchors[0] = 750000;
    CPlayer* unattached = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 26);
    unattached->teamId = -1;
    unattached->FranchiseId = -1;
    unattached->AskingSalaries = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    CPlayer* rostered = world.rosterOf(world.teams.at(0)).first();
    rostered->AskingSalaries = {1};
    // Junior status: a player of 22 on a senior club is a junior no more; one of 19 still is.
    CPlayer* grownUp = world.rosterOf(world.teams.at(1)).first();
    grownUp->JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
    grownUp->birthDate = QDate(1999, 1, 1);
    CPlayer* junior = world.rosterOf(world.teams.at(1)).last();
    junior->JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
    junior->birthDate = QDate(2002, 3, 1);

    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        const int endedSeason = g_WorldState->current_year;
        world.league->m_FreeAgencyDate = QDate(2021 + change, 7, 1);
        g_WorldState->current_date = world.league->m_FreeAgencyDate;
        AdvanceWorldDate();
        EXPECT_EQ(g_WorldState->current_year, endedSeason + 1);
        const QStringList faults = rkv_test::changeOfSeasonFaults(endedSeason, world.league->m_FreeAgencyDate);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    }
    CTournament* second = nextEditionOf(cup);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->m_dateStart, QDate(2023, 5, 18)) << "rolled over twice";

    ASSERT_EQ(unattached->AskingSalaries.size(), g_LeagueList.size()) << "one value per league, in list order";
    EXPECT_GE(unattached->AskingSalaries.at(world.league->m_iId), 750000) << "the played league prices him";
    if (rostered->FranchiseId >= 0)
        EXPECT_TRUE(rostered->AskingSalaries.isEmpty()) << "an organisation's player asks nothing of the market";
    else
        EXPECT_EQ(rostered->AskingSalaries.size(), g_LeagueList.size()) << "his contract ended: he is priced";
    EXPECT_EQ(grownUp->JuniorStatus, JUNIOR_STATUS_NONE);
    EXPECT_EQ(junior->JuniorStatus, JUNIOR_STATUS_MAJOR_JUNIOR);
}

}  // namespace
