// The world's yearly routines on their dates through the day advance: youth placement (2 November), college
// rights (11 November), allegiance switches (1 August) and naturalisation (1 January) with their news, and the
// national-team job offers (1 July).
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// The values serve as indexes into world.nations, as the nation ids stored on players, and,
// doubled, as indexes into world.cities. They must therefore keep the order in which FixtureWorld
// sets up its nations.
enum Nations { kCanada = 0, kUsa = 1, kSweden = 2, kFinland = 3, kJapan = 4 };

// Points the simulation's globals at objects owned by the test for the length of one test, and
// offers helpers to build clubs, run one date and read the resulting news and letters.
class WorldYearlyRoutinesTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the previous pointers are read after world,
    // sim, settings and db have been built, and before the body below overwrites the globals.
    WorldYearlyRoutinesTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        g_WorldState->game_mode = 0;
    }
    // The body runs before any member is destroyed, so db and the global lists are still usable
    // here. Tests create tournaments, national teams and managers with new and only append them to
    // global lists, so they are freed here. Each list is cleared after qDeleteAll, which deletes
    // the objects but leaves their pointers in the list.
    ~WorldYearlyRoutinesTest() override
    {
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        db.ClearMessages();
        // This list is also the active league event calendar, so it is emptied before the previous
        // calendar is put back.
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

    // Runs the routines of the given date itself, not of the day after. The date is set directly,
    // so the days between two calls are never simulated.
    void advanceOn(const QDate& date)
    {
        g_WorldState->current_date = date;
        AdvanceWorldDate();
    }

    // A league of one club in the first city of the nation.
    CTeam* youthClub(const char* leagueName, int nation)
    {
        // The new league brings one club, which is expected at the end of world.teams; that is how
        // it is found below.
        CLeague* league = world.addLeague(1);
        league->m_sName = QLatin1String(leagueName);
        league->m_bPlayable = false;
        CTeam* club = world.teams.last();
        // cityId is a position in g_CityList, so the fixture's city has to be looked up there.
        // Sweden, for example, is 2 and takes world.cities.at(4).
        club->cityId = g_CityList.indexOf(world.cities.at(2 * nation));
        return club;
    }

    // Returns the first club whose nation is the same object as the fixture's, or null when the
    // nation has no club.
    CTeam* clubOfNation(int nation) const
    {
        for (CTeam* club : world.teams)
            if (club->GetNation() == world.nations.at(nation))
                return club;
        return nullptr;
    }

    // Appends one season line to the player, setting just the year, club and kind of game. Year
    // and club id are narrowed to 16 bits, so both must stay below 65536.
    static void addLine(CPlayer& player, int year, const CTeam& club, int kind)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club.id);
        line->gameKind = uint16_t(kind);
        player.SkaterSeasonLines.append(line);
    }

    // Finds the first message whose title matches exactly, or null, so callers assert the result
    // before reading the body.
    const Message* newsTitled(const QString& title) const
    {
        for (const Message* m : db.m_lMessages)
            if (m && m->GetTitle() == title)
                return m;
        return nullptr;
    }

    // Counts message links rather than messages, leaving out deleted ones. The count covers
    // everything since the test began, so an unchanged number means no new letter.
    int lettersTo(const CPersonal& manager) const
    {
        int count = 0;
        for (const MessageLink* link : db.m_lMessageLinks)
            if (link && !link->deleted && link->personId == manager.id)
                ++count;
        return count;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
    int m_previousManager;
};

TEST_F(WorldYearlyRoutinesTest, YoungPlayersWithoutClubJoinTheFirstYouthLeagueOfTheirAgeNearHome)
{
    // "Under-18" comes before "Under-14" in the league list.
    CTeam* under18 = youthClub("Under-18", kSweden);
    // The returned club is not kept because no case expects it: a Swede of 13 fits this league
    // too, but the earlier one in the list wins.
    youthClub("Under-14", kSweden);
    CTeam* bantam = youthClub("Bantam", kCanada);
    CTeam* juniorB = youthClub("Junior B", kCanada);
    struct Case {
        int nation;
        int age;
        const CTeam* club;  // null: stays without a club
    };
    // The cases sit on the age limits: in Canada 20 still joins Junior B while 21 does not. Japan
    // has no youth league here, so its player stays free even at a suitable age.
    const Case cases[] = {
        {kSweden, 13, under18}, {kSweden, 20, nullptr}, {kCanada, 14, bantam},   {kCanada, 16, juniorB},
        {kCanada, 20, juniorB}, {kCanada, 21, nullptr}, {kJapan, 16, nullptr},
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* player = world.addFictionalPlayer(nullptr, c.nation, -1, 3, c.age);
        // A birthday on 1 January has passed by 2 November, so the age is exact: 13 gives 1
        // January 2007.
        player->birthDate = QDate(2020 - c.age, 1, 1);
        players.append(player);
    }

    advanceOn(QDate(2020, 11, 2));

    // Players were appended in the order of the cases, so one index serves both; -1 is the teamId
    // of a player without a club.
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->teamId, cases[i].club ? cases[i].club->id : -1)
            << "case " << i << ": nation " << cases[i].nation << ", age " << cases[i].age;
}

TEST_F(WorldYearlyRoutinesTest, PromisingJuniorsBoundForCollegeGetTheirFavouriteCollegesRights)
{
    CTeam* college = youthClub("University League", kUsa);
    CLeague* collegeLeague = g_LeagueList.at(college->GetLeagueId());
    collegeLeague->m_iLeagueType = 2;
    collegeLeague->m_dLevel = 0.8;
    collegeLeague->m_bPlayable = false;
    CTeam* juniorA = youthClub("Junior A", kUsa);
    g_LeagueList.at(juniorA->GetLeagueId())->m_iLeagueType = 3;
    CPlayer* eighteen = world.addFictionalPlayer(juniorA, kUsa, -1, 9, 18);
    CPlayer* seventeen = world.addFictionalPlayer(juniorA, kUsa, -1, 9, 17);
    // Both juniors get the same status, potential and college, so age is the one difference that
    // can decide the outcome.
    for (CPlayer* player : {eighteen, seventeen}) {
        player->JuniorStatus = JUNIOR_STATUS_COLLEGE;
        player->PotentialRating = 9.5;
        player->personValue1 = college->id;
    }

    advanceOn(QDate(2020, 11, 11));

    // Rights are held per league: the lookup takes the league's id and yields the id of the club
    // that owns them.
    EXPECT_EQ(eighteen->GetLeagueRightsTeam(collegeLeague->m_iId), college->id);
    EXPECT_NE(seventeen->GetLeagueRightsTeam(collegeLeague->m_iId), college->id) << "17 is too young";
}

TEST_F(WorldYearlyRoutinesTest, PlayersOfRecentSeasonsInTheirSecondNationSwitchAllegianceOnTheFirstOfAugust)
{
    CTeam* swedish = clubOfNation(kSweden);
    ASSERT_TRUE(swedish);
    const int year = 2021;
    struct Case {
        int kindOfRecentLine;
        bool retired;
        bool switches;
    };
    // The first case switches. The second differs only in the kind of one recent line, the third
    // only in being retired, and each of these alone prevents the switch.
    const Case cases[] = {{1, false, true}, {10, false, false}, {1, true, false}};
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* player = world.addFictionalPlayer(nullptr, kCanada, 2, 3, 24);
        player->secondNation = kSweden;
        player->Adaptability = 20;
        player->Loyalty = 1;
        player->retired = c.retired;
        // With 2021 as the year, the lines fall in 2020, 2019 and 2015; only the 2019 one varies
        // in kind between cases.
        addLine(*player, year - 1, *swedish, 1);
        addLine(*player, year - 2, *swedish, c.kindOfRecentLine);
        addLine(*player, year - 6, *clubOfNation(kCanada), 1);  // too old to count
        players.append(player);
    }

    advanceOn(QDate(year, 8, 1));

    for (int i = 0; i < players.size(); ++i) {
        // A switch swaps the two nations, so the old one is kept as the second.
        EXPECT_EQ(players.at(i)->nation, cases[i].switches ? kSweden : kCanada) << "case " << i;
        EXPECT_EQ(players.at(i)->secondNation, cases[i].switches ? kCanada : kSweden) << "case " << i;
    }
    EXPECT_EQ(players.first()->NationalTeamIndex, world.sweden->GetNationalTeamIndex());
    const Message* news = newsTitled(QStringLiteral("National Team Allegiance Switches for this Season Announced"));
    ASSERT_TRUE(news);
    EXPECT_TRUE(news->GetBody().startsWith(QStringLiteral("The international federation")));
    EXPECT_TRUE(news->GetBody().contains(players.first()->GetLastName()));
}

TEST_F(WorldYearlyRoutinesTest, LongServingForeignersMayBeNaturalisedOnNewYearsDay)
{
    CTeam* swedish = clubOfNation(kSweden);
    ASSERT_TRUE(swedish);
    // Sweden leads the world ranking here (position 1), so the second draw passes about once in a hundred.
    const auto candidate = [&](int age, int seasons) {
        auto* player = new CPlayer;
        // The id is taken before the append, so it equals the player's position in g_PlayerList.
        player->id = g_PlayerList.size();
        g_PlayerList.append(player);
        player->SetSlotFree(false);
        player->teamId = swedish->id;
        player->nation = kCanada;
        player->secondNation = 9999;
        player->thirdNation = 9999;
        player->Loyalty = 1;
        // The birthday falls on 31 December, one day before the routine runs: age 27 gives 31
        // December 1993, and the player has just turned 27.
        player->birthDate = QDate(2021 - age, 1, 1).addDays(-1);
        // Seasons run backwards from 2020, so five of them cover 2020 to 2016 without a gap.
        for (int y = 0; y < seasons; ++y)
            addLine(*player, 2020 - y, *swedish, 1);
        return player;
    };
    QList<CPlayer*> candidates;
    // The draws are random, so the test needs many candidates: at one in a hundred, a thousand
    // yield about ten at most, well inside the bounds of 0 and 50 checked below.
    for (int i = 0; i < 1000; ++i)
        candidates.append(candidate(27, 5));
    // Twenty years old with four seasons: not yet, whatever the draws.
    QList<CPlayer*> young;
    for (int i = 0; i < 50; ++i)
        young.append(candidate(20, 4));

    advanceOn(QDate(2021, 1, 1));

    int naturalised = 0;
    for (const CPlayer* player : candidates)
        if (player->secondNation == kSweden)
            ++naturalised;
    EXPECT_GT(naturalised, 0);
    EXPECT_LT(naturalised, 50) << "the second draw fails most";
    for (const CPlayer* player : young)
        EXPECT_NE(player->secondNation, kSweden);
    const Message* news = newsTitled(QStringLiteral("Players Gain New Nationalities"));
    ASSERT_TRUE(news);
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("<br>Sweden: ")));
}

TEST_F(WorldYearlyRoutinesTest, ACanadianManagerWithoutClubHearsFromCanadaOnTheFirstOfJulyUnlessHeCoachesANation)
{
    auto* canada = new CTeam;
    canada->teamType = TEAM_TYPE_NATIONAL;
    canada->id = 0;
    canada->name = QStringLiteral("Canada");
    // The first Canadian city ties the team to the manager's own nation.
    canada->cityId = g_CityList.indexOf(world.cities.at(0));
    g_NationalTeamList.append(canada);
    auto* tournament = new CTournament;
    tournament->m_iId = 0;
    tournament->m_iType = 45;
    tournament->m_dateStart = QDate(2021, 5, 1);
    g_TournamentList.append(tournament);
    auto* manager = new CPersonal;
    manager->id = 0;
    manager->teamId = -1;
    manager->job = JOB_GENERAL_MANAGER;
    manager->humanManager = true;
    manager->nation = kCanada;
    manager->reputation = 250;  // 250 / 5 = 50: every roll of 1-40 is below
    manager->birthDate = QDate(1970, 1, 1);
    g_PersonalList.append(manager);
    // The manager is the sole entry of g_PersonalList, so his index is 0.
    g_CurrentManagerIndex = 0;

    // The day before must bring nothing, which pins the offer to 1 July.
    advanceOn(QDate(2020, 6, 30));
    EXPECT_EQ(lettersTo(*manager), 0);
    advanceOn(QDate(2020, 7, 1));
    EXPECT_EQ(lettersTo(*manager), 1);

    // A manager who already coaches a national team is offered nothing.
    manager->nationalTeamId = 0;
    advanceOn(QDate(2021, 7, 1));
    // Still one letter in total, the one from 2020, so the second July added none.
    EXPECT_EQ(lettersTo(*manager), 1);
}

}  // namespace
