// Tests of a tournament's life: the national-team start with its rosters and news, the end of an edition with
// its releases and medals, the tournament achievements, and the team routines a start calls.
#include "support/fixture_world.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "news/message.h"
#include "news/tournament_news.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QtAlgorithms>

using rkv_test::FixtureWorld;

namespace {

// Group stage of the test editions: every national team takes part, in group 1 (A), or in groups A and B.
void nationalParticipants(CTournament& t)
{
    // Acts only in the first round. A later call, for instance when the tournament advances,
    // leaves the participants and groups as they stand instead of filling them again.
    if (t.m_iCurrentRound != t.m_iFirstRound)
        return;
    // Both assignments copy the list, not the teams: the tournament may reorder or clear its own
    // lists without touching g_NationalTeamList, but the team objects are shared.
    t.m_lParticipants = g_NationalTeamList;
    t.m_lGroup1 = g_NationalTeamList;
}

// A generated four-club world with full rosters and tactics, two national teams (0 Canada, 1 Sweden) whose
// pools are the generated players of their nations, a human manager who runs Sweden, a game database that
// collects the news, the built-in achievements and game settings.
class TournamentLife : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration, so the two saved pointers are
    // read after world, database and settings are built. The destructor puts exactly these values
    // back.
    TournamentLife() : previousDatabase(g_DATABASE), previousSettings(g_GameSettings)
    {
        // Rosters come first, because the loop below that gives players their NationalTeamIndex
        // walks g_PlayerList and has an effect only on players who already exist.
        world.generateRosters();
        world.readyForGames();
        for (CTactic* tactic : world.tactics)
            tactic->style2 = 1;  // a tactic without a second style value is never chosen for a tournament
        // A national team's id equals its place in g_NationalTeamList, which the tests rely on
        // when they compare ids with list positions. The nation is a separate number: team 0 has
        // nation 0, team 1 has nation 2.
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->teamType = TEAM_TYPE_NATIONAL;
            team->nationId = uint16_t(i == 0 ? 0 : 2);
            team->name = i == 0 ? QStringLiteral("Canada") : QStringLiteral("Sweden");
            g_NationalTeamList.append(team);
        }
        // Translates a nation number into a team index: nation 0 gives 0, nation 2 gives 1, and
        // any other nation gives -1, which keeps the player out of both pools.
        for (CPlayer* player : qAsConst(g_PlayerList))
            player->NationalTeamIndex = player->nation == 0 ? 0 : player->nation == 2 ? 1 : -1;
        manager = new CPersonal;
        // The id is taken before the append, so it equals the manager's place in g_PersonalList.
        // g_CurrentManagerIndex below is set from the same number.
        manager->id = g_PersonalList.size();
        manager->humanManager = true;
        manager->job = JOB_GM_HEAD_COACH;  // a national team's manager is found by his post
        manager->nationalTeamId = 1;
        g_PersonalList.append(manager);
        // The post is recorded on both sides: the manager names team 1, and team 1 names him. A
        // test that changes only one side tests a different state.
        g_NationalTeamList.at(1)->generalManagerId = manager->id;
        g_CurrentManagerIndex = manager->id;
        g_DATABASE = &database;
        g_GameSettings = &settings;
        settings.challenge_mode = true;
        // Fills g_AchievementList anew. The two queues are emptied right after it, so that what a
        // test finds in them was put there by its own calls.
        defineAchievements();
        g_NewAchievementQueue.clear();
        g_CompletedChallengeQueue.clear();
        // Replaces the tournament's own choice of participants with the simple one above. Tests
        // that need the real routine set this pointer back to null before they start or advance a
        // tournament.
        g_TournamentTableServices.participants = nationalParticipants;
    }
    // The body runs while the members are still alive, so the globals stop pointing at database
    // and settings before those are destroyed. Anything added to a global list by this fixture has
    // to be taken out here as well.
    ~TournamentLife() override
    {
        g_TournamentTableServices.participants = nullptr;
        // The games must go before their tournaments, because the list that holds them is part of
        // the tournament object.
        for (CTournament* tournament : qAsConst(g_TournamentList))
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        // Taken out of the list before the delete, so that g_PersonalList holds no dangling
        // pointer while the rest of the world is torn down.
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = -1;
        qDeleteAll(g_AchievementList);
        g_AchievementList.clear();
        g_NewAchievementQueue.clear();
        g_CompletedChallengeQueue.clear();
        g_GameSettings = previousSettings;
        g_DATABASE = previousDatabase;
    }

    // The id is the place in g_TournamentList at the time of the call. The list owns the
    // tournament and the fixture's destructor deletes it. The current round and the active flag
    // are left to the test, since startTournament or the test itself sets them.
    CTournament* addTournament(int32_t type, const QString& name)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_sName = name;
        t->m_iFirstRound = ROUND_GROUP_STAGE;
        t->m_iHostCityId = 0;
        g_TournamentList.append(t);
        return t;
    }

    QStringList titles() const
    {
        QStringList list;
        // Null entries are skipped, so the result can be shorter than the message list and its
        // positions do not match message positions.
        for (const Message* m : database.m_lMessages)
            if (m)
                list << m->GetTitle();
        return list;
    }
    // Returns the first message with exactly this title, or null when there is none, so callers
    // assert the pointer before they read from it.
    const Message* messageTitled(const QString& title) const
    {
        for (const Message* m : database.m_lMessages)
            if (m && m->GetTitle() == title)
                return m;
        return nullptr;
    }

    // Only the goalie line is looked at: one slot with a value of 0 or more counts as having
    // lines, and a negative value is an empty slot. OlympicEnd fills just one goalie slot for this
    // reason.
    static bool hasLines(const CTeam& team)
    {
        for (int i = 0; i < TeamLineSet::Length(TeamLineSet::Goalies); ++i)
            if (team.GetLineSlot(TeamLineSet::Goalies, uint16_t(i)) >= 0)
                return true;
        return false;
    }

    // Declared first and therefore destroyed last, after database and settings, so the world's
    // objects outlive the other members.
    FixtureWorld world;
    DATABASE database{QStringLiteral("Life.lg")};
    GameSettings settings;
    CPersonal* manager = nullptr;
    DATABASE* previousDatabase;
    GameSettings* previousSettings;
};

TEST_F(TournamentLife, NationalStartBuildsRostersAndLinesOnlyForComputerTeams)
{
    // The year is part of the name on purpose: the news titles expected below read "World
    // Championship" without it.
    CTournament* t = addTournament(45, QStringLiteral("2021 World Championship"));
    t->startTournament();

    const CTeam* canada = g_NationalTeamList.at(0);
    const CTeam* sweden = g_NationalTeamList.at(1);
    ASSERT_FALSE(canada->nationalRoster.isEmpty());
    // Only the upper limit is fixed. The generated pool of a nation may hold fewer than 23
    // players, so the exact size is not tested.
    EXPECT_LE(canada->nationalRoster.size(), 23);
    for (const CPlayer* player : canada->nationalRoster) {
        EXPECT_EQ(player->nation, 0);
        EXPECT_EQ(player->RosterStatus, 5);  // on national duty
    }
    // The captain is stored as a player id, not as a pointer, and is the first man of the roster
    // that was built.
    EXPECT_EQ(canada->captain, canada->nationalRoster.at(0)->GetId());
    EXPECT_TRUE(hasLines(*canada));
    EXPECT_NE(canada->offenceTactic, nullptr);
    // The human's team is left to him; outside the World Cup he gets no letter either.
    EXPECT_TRUE(sweden->nationalRoster.isEmpty());
    EXPECT_FALSE(hasLines(*sweden));
    EXPECT_FALSE(titles().contains(QStringLiteral("World Championship Rosters to be Announced")));
    EXPECT_TRUE(titles().contains(QStringLiteral("The World Championship starts today")));
    EXPECT_TRUE(t->m_bActive);
    EXPECT_FALSE(t->m_lGames.isEmpty());
}

TEST_F(TournamentLife, WorldCupStartAsksTheHumanToFillHisRoster)
{
    // Here the year stands at the end of the name. The titles and text below show that it is
    // dropped there too, not only at the front.
    CTournament* t = addTournament(40, QStringLiteral("Northern Cup 2020"));
    t->startTournament();

    const Message* letter = messageTitled(QStringLiteral("Northern Cup Rosters to be Announced"));
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->delivery, int32_t(DeliverToRecipient));
    EXPECT_EQ(letter->recipientId, manager->id);
    // The space after the number belongs to the link and ends it, so a link to team 10 or 12 could
    // not pass for team 1.
    EXPECT_TRUE(letter->GetBody().contains(QStringLiteral("href=nationalteam#1 ")));
    EXPECT_TRUE(letter->GetBody().contains(QStringLiteral("upcoming Northern Cup.")));
    // Only the human's team gets the letter; Canada's roster is the computer's.
    int letters = 0;
    // Counts by the end of the title, so a letter for another team or under another tournament
    // name would be counted too and break the total of one.
    for (const QString& title : titles())
        letters += title.endsWith(QStringLiteral("Rosters to be Announced")) ? 1 : 0;
    EXPECT_EQ(letters, 1);
    EXPECT_FALSE(g_NationalTeamList.at(0)->nationalRoster.isEmpty());
}

TEST_F(TournamentLife, StartNewsListsTheGroupsThatHoldTeams)
{
    struct Case {
        const char* name;
        // Groups are filled from A onwards, so 2 means A and B. The headings are expected as soon
        // as a second group holds teams; with a single group the teams are listed without one.
        int groups;  // how many of A, B, C hold teams
        bool headings;
        bool groupC;
    };
    const Case cases[] = {{"one group", 1, false, false}, {"two groups", 2, true, false}, {"three groups", 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same database serves all cases, so the old messages are freed and the list cleared.
        // Otherwise the expected size of one would fail from the second case on, and the pointers
        // would dangle.
        qDeleteAll(database.m_lMessages);
        database.m_lMessages.clear();
        CTournament* t = addTournament(65, QStringLiteral("2020 Lakeland Cup"));
        QList<CTeam*>* groups[3] = {&t->m_lGroup1, &t->m_lGroup2, &t->m_lGroup3};
        // There are only two national teams, so group C gets team 0 again (2 % 2 = 0). That is
        // enough here, because the test asks only which groups are not empty.
        for (int g = 0; g < c.groups; ++g)
            groups[g]->append(g_NationalTeamList.at(g % 2));
        // Calls the news routine directly, without startTournament, so the groups are exactly
        // those filled above and this message is the only one.
        t->PostTournamentStartNews();

        ASSERT_EQ(database.m_lMessages.size(), 1);
        const Message* m = database.m_lMessages.first();
        EXPECT_EQ(m->GetTitle(), QStringLiteral("The Lakeland Cup starts today"));
        const QString body = m->GetBody();
        // The city is number 0 because addTournament sets m_iHostCityId to 0. The check covers the
        // start of the text up to the line breaks, so nothing may come before it.
        EXPECT_TRUE(body.startsWith(QStringLiteral("The Lakeland Cup starts today in %1 and the following teams will "
                                                   "contend for the cup:<br><br><br>")
                                        .arg(g_CityList.at(0)->GetName())));
        EXPECT_EQ(body.contains(QStringLiteral("Group A")), c.headings);
        EXPECT_EQ(body.contains(QStringLiteral("Group B")), c.headings);
        EXPECT_EQ(body.contains(QStringLiteral("Group C")), c.groupC);
        EXPECT_TRUE(body.contains(QStringLiteral("href=nationalteam#0 ")));
        EXPECT_EQ(m->tournamentIds[0], t->m_iId);
    }
}

TEST_F(TournamentLife, TheEndOfTheGroupStageTellsTheKnockoutPairings)
{
    // The semi-finals need two teams from each of two groups, so two more national teams join the
    // fixture's two. The destructor frees them together with the list.
    for (int i = 2; i < 4; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(i);
        team->name = QStringLiteral("Nation %1").arg(i);
        g_NationalTeamList.append(team);
    }
    CTournament* t = addTournament(40, QStringLiteral("Northern Cup 2020"));
    t->m_bActive = true;
    t->m_iCurrentRound = ROUND_GROUP_STAGE;
    const QList<CTeam*>& n = g_NationalTeamList;
    t->m_lGroup1 = {n.at(0), n.at(1)};
    t->m_lGroup2 = {n.at(2), n.at(3)};
    t->m_lParticipants = n;
    // The tournament's own participants routine fills the semi-finals when the group stage is over.
    g_TournamentTableServices.participants = nullptr;
    // The edition holds no games, so nothing is left to play in the group stage and one call moves
    // it on to the semi-finals, fills m_lRound1 and posts the news.
    t->advanceTournament();

    ASSERT_EQ(t->m_iCurrentRound, ROUND_SEMI_FINALS);
    ASSERT_EQ(t->m_lRound1.size(), 2);
    const Message* m = messageTitled(QStringLiteral("Northern Cup Group Stage Finished"));
    // On failure the titles of all posted messages are printed, which shows whether the news is
    // missing or only named differently.
    ASSERT_NE(m, nullptr) << qPrintable(titles().join(QLatin1Char('|')));
    EXPECT_EQ(m->newsLevel, 1);
    EXPECT_EQ(m->tournamentIds[0], t->m_iId);
    const QString body = m->GetBody();
    EXPECT_TRUE(body.startsWith(QStringLiteral("The group stage of the Northern Cup is over and the semifinals are about "
                                               "to start. The following teams are participating:<br><br><br>")))
        << qPrintable(body);
    // Expects one line for each semi-final, with the teams in the order of the series. The count
    // of two separators below then rules out further pairings in the text.
    for (const TournamentSeries& series : t->m_lRound1)
        EXPECT_TRUE(body.contains(series.m_pTeam1->GetLinkText(true, false, false, true) + QStringLiteral(" - ") +
                                  series.m_pTeam2->GetLinkText(true, false, false, true) + QStringLiteral("<br><br>")));
    EXPECT_EQ(body.count(QStringLiteral(" - ")), 2);
}

// An Olympic final and bronze game decided: four teams, the manager's Sweden among the medallists.
class OlympicEnd : public TournamentLife
{
protected:
    // The base constructor has already run, so teams 0 and 1 exist and these two take ids 2 and 3,
    // again equal to their list places.
    OlympicEnd()
    {
        for (int i = 2; i < 4; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->teamType = TEAM_TYPE_NATIONAL;
            g_NationalTeamList.append(team);
        }
        t = addTournament(41, QStringLiteral("2022 Olympic Games"));
        t->m_bActive = true;
        t->m_iCurrentRound = ROUND_FINAL;
        t->m_iSeriesFormat[3] = 1;  // round 0: one game
        t->m_lParticipants = g_NationalTeamList;
        for (CTeam* team : qAsConst(g_NationalTeamList)) {
            // Each team borrows the first three players of a club: the ids 0 to 3 modulo four
            // clubs give the clubs 0 to 3. The players only have to be there, so that a release
            // can be seen.
            team->nationalRoster = world.rosterOf(world.teams.at(team->id % world.teams.size())).mid(0, 3);
            team->SetLineSlot(TeamLineSet::Goalies, 7, 0);
        }
    }
    // The final is won by its second team (2:3) and the bronze game by its first (4:1), so a
    // routine that went by position instead of wins would hand out the wrong medals. With
    // decide(1, 0, 2, 3) Canada loses the final 2:3 to Sweden.
    void decide(int gold, int silver, int bronze, int fourth)
    {
        TournamentSeries final;
        final.m_pTeam1 = g_NationalTeamList.at(silver);
        final.m_pTeam2 = g_NationalTeamList.at(gold);
        final.m_iWins1 = 2;
        final.m_iWins2 = 3;
        TournamentSeries third;
        third.m_pTeam1 = g_NationalTeamList.at(bronze);
        third.m_pTeam2 = g_NationalTeamList.at(fourth);
        third.m_iWins1 = 4;
        third.m_iWins2 = 1;
        // The order matters: entry 0 is the final and entry 1 the bronze game.
        t->m_lRound0 = {final, third};
    }
    CTournament* t = nullptr;
};

TEST_F(OlympicEnd, TheEndReleasesTheMedallistsAndGivesTheManagersMedal)
{
    struct Case {
        const char* name;
        int gold, silver, bronze, fourth;
        // The place of the expected achievement in g_AchievementList. Sweden, the manager's team
        // 1, takes first, second, third and fourth place in turn, which gives 39, 40, 41 and
        // nothing.
        int32_t slot;  // -1: none
    };
    const Case cases[] = {
        {"gold", 1, 0, 2, 3, 39}, {"silver", 0, 1, 2, 3, 40}, {"bronze", 0, 2, 1, 3, 41}, {"fourth", 0, 2, 3, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defineAchievements();
        g_NewAchievementQueue.clear();
        // The end of the edition clears the active flag, so each further case has to set it again
        // before it can end the edition once more.
        t->m_bActive = true;
        decide(c.gold, c.silver, c.bronze, c.fourth);
        t->advanceTournament();

        EXPECT_FALSE(t->m_bActive);
        for (const CTeam* team : qAsConst(g_NationalTeamList)) {
            EXPECT_TRUE(team->nationalRoster.isEmpty());
            EXPECT_FALSE(hasLines(*team));
        }
        if (c.slot < 0) {
            EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
        } else {
            // Compares the whole queue, so a second medal, or one for a team the manager does not
            // run, would fail as well.
            EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{c.slot});
            EXPECT_TRUE(AchievementAt(c.slot)->achieved);
        }
        // The end has just emptied rosters and lines, so they are filled again. Without this the
        // release checks of the next case would pass even if nothing were released.
        for (CTeam* team : qAsConst(g_NationalTeamList)) {
            team->nationalRoster = world.rosterOf(world.teams.at(0)).mid(0, 3);
            team->SetLineSlot(TeamLineSet::Goalies, 7, 0);
        }
    }
}

TEST_F(OlympicEnd, MedalsNeedChallengeModeANormalGameAndAManagedNationalTeam)
{
    struct Case {
        const char* name;
        bool challenge;
        uint16_t mode;
        int32_t nationalTeam;
    };
    // Each case breaks one condition and keeps the other two, so a failure points to the check
    // that was missed. Mode 2 is the historical game, 0 the normal one.
    const Case cases[] = {{"no challenge mode", false, 0, 1}, {"historical game", true, 2, 1}, {"no national team", true, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.challenge_mode = c.challenge;
        g_WorldState->game_mode = c.mode;
        // Only the manager's own field changes. The test does not touch generalManagerId of team
        // 1, so the last case shows that the medal depends on the manager's side of the link.
        manager->nationalTeamId = c.nationalTeam;
        t->m_bActive = true;
        // Sweden wins each time, the result that earns achievement 39 in the test above when all
        // the conditions hold.
        decide(1, 0, 2, 3);
        t->advanceTournament();
        EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
        EXPECT_FALSE(AchievementAt(39)->achieved);
    }
    // The fixture's destructor does not reset game_mode, so the test puts the normal game back
    // itself.
    g_WorldState->game_mode = 0;
}

TEST_F(OlympicEnd, TheWinnerNewsNamesTheChampionAndTheRunnerUp)
{
    t->m_iSeriesFormat[3] = 0;  // no final series: the plain text of the program
    decide(1, 0, 2, 3);
    t->advanceTournament();
    // Expects "Sweden Wins Olympic Games": the name of the edition is "2022 Olympic Games", and
    // year and surrounding blanks are removed.
    const Message* news = messageTitled(QStringLiteral("Sweden Wins %1").arg(t->GetNameWithoutYear().trimmed()));
    ASSERT_NE(news, nullptr);
    // The winner comes first and the runner-up second, although Canada is the first team of the
    // final series. The order follows the result, not the series.
    EXPECT_EQ(news->teamIds[0], 1);
    EXPECT_EQ(news->teamIds[1], 0);
    EXPECT_EQ(news->teamListKind, 2);
    // The year in the text is that of the world's current date, not the 2022 in the tournament's
    // name.
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("is the winner of the %1 %2.").arg(QString::number(g_WorldState->current_date.year()), t->GetNameWithoutYear().trimmed())));
}

// ---- achievements

// After a World Cup or a world championship the people who run Canada's and the United States' national
// teams give up the post, and nobody else does. The team is known by its nation ("The United States"),
// whatever name it shows.
TEST_F(TournamentLife, WorldCupAndChampionshipEndsReleaseOnlyTheNorthAmericanManagers)
{
    // Finds the first city that belongs to the nation, or -1 if the world has none. The teams need
    // such a city before GetNation is asked below.
    const auto cityOf = [](const Nation* nation) {
        for (int i = 0; i < g_CityList.size(); ++i)
            if (NationOfCity(i) == nation)
                return int32_t(i);
        return int32_t(-1);
    };
    auto* usa = new CTeam;
    usa->id = 2;
    usa->teamType = TEAM_TYPE_NATIONAL;
    usa->nationId = 1;
    usa->name = QStringLiteral("Team USA");
    g_NationalTeamList.append(usa);
    // The teams stand in the order Canada, Sweden, United States, the nations in the order 0, 2,
    // 1, hence the nested choice.
    for (int i = 0; i < 3; ++i)
        g_NationalTeamList.at(i)->cityId = cityOf(world.nations.at(i == 0 ? 0 : i == 1 ? 2 : 1));
    // Checks the setup: the team shows the name "Team USA", but its nation is called "The United
    // States". A search by team name would miss it.
    ASSERT_EQ(usa->GetNation()->GetName(), QStringLiteral("The United States"));

    QList<CPersonal*> managers;
    for (int i = 0; i < 3; ++i) {
        auto* person = new CPersonal;
        // As in the fixture, the id is the place in the list, so it has to be read before the
        // append.
        person->id = g_PersonalList.size();
        person->job = JOB_GENERAL_MANAGER;
        g_PersonalList.append(person);
        managers.append(person);
    }
    for (const int32_t type : {40, 45}) {
        SCOPED_TRACE(type);
        // The first pass takes the posts of persons 0 and 2 away, so all three are given back
        // before the second tournament type is tried.
        for (int i = 0; i < 3; ++i)
            managers.at(i)->nationalTeamId = i;
        CTournament* t = addTournament(type, QStringLiteral("Final of type %1").arg(type));
        t->m_bActive = true;
        t->m_iCurrentRound = ROUND_FINAL;
        t->m_lParticipants = g_NationalTeamList;
        TournamentSeries final;
        final.m_pTeam1 = g_NationalTeamList.at(0);
        final.m_pTeam2 = usa;
        final.m_iWins1 = 2;
        t->m_lRound0 = {final};
        t->advanceTournament();

        // Canada leads the final and the United States trail, and both managers lose their post,
        // so the release does not depend on the result.
        EXPECT_EQ(managers.at(0)->nationalTeamId, -1);  // Canada
        EXPECT_EQ(managers.at(1)->nationalTeamId, 1);   // Sweden keeps its manager
        EXPECT_EQ(managers.at(2)->nationalTeamId, -1);  // the United States
    }
    // The fixture's destructor removes only its own manager. These three have to leave the list
    // here, before they are deleted.
    for (CPersonal* person : managers)
        g_PersonalList.removeAll(person);
    qDeleteAll(managers);
}

// A plain test without the fixture, so it builds the achievement list itself and has to free it
// and clear the queue at the end.
TEST(GrantAchievement, FiresOnceAndOnlyForASlotTheListHolds)
{
    defineAchievements();
    g_NewAchievementQueue.clear();
    EXPECT_TRUE(GrantAchievement(39, QStringLiteral("ACHI_GOLD")));
    EXPECT_FALSE(GrantAchievement(39, QStringLiteral("ACHI_GOLD")));
    // The size of the list is the first number past its end, and -1 lies before its start. Both
    // are refused without an entry in the queue.
    EXPECT_FALSE(GrantAchievement(g_AchievementList.size(), QStringLiteral("beyond")));
    EXPECT_FALSE(GrantAchievement(-1, QStringLiteral("before")));
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{39});
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    g_NewAchievementQueue.clear();
}

TEST_F(TournamentLife, TheChicagoChallengeCountsEveryStartButItsAchievementFiresOnce)
{
    // Club 1 is turned into the club the challenge looks for: the abbreviation CHI, run by a
    // human, with 50 points in the current season.
    CTeam* chicago = world.teams.at(1);
    chicago->abbreviation = QStringLiteral("CHI");
    chicago->humanTeam = true;
    chicago->currentStatLine.points = 50;
    CHistChallenges challenge;
    challenge.id = 6;
    challenge.completed_count = 0;
    challenge.last_season = uint16_t(g_WorldState->current_year);
    // The settings now point at a local object, so the pointer is set back to null at the end of
    // the test, before the object goes out of scope.
    settings.hist_challenge = &challenge;
    g_WorldState->game_mode = 2;
    // Without this the fixture's routine would fill the playoffs with national teams when they
    // start in their first round.
    g_TournamentTableServices.participants = nullptr;

    // Two separate tournaments are started. Each start raises completed_count and queues challenge
    // 6, so the count goes from 0 to 2, while achievement 62 is granted only the first time.
    addTournament(26, QStringLiteral("Playoffs"))->startTournament();
    addTournament(26, QStringLiteral("Playoffs"))->startTournament();

    EXPECT_EQ(challenge.completed_count, 2);
    EXPECT_EQ(g_CompletedChallengeQueue, (QList<int32_t>{6, 6}));
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{62});
    settings.hist_challenge = nullptr;
    g_WorldState->game_mode = 0;
}

// ---- team routines of the start

TEST_F(TournamentLife, CandidatesFollowThePoolTheAgeLimitAndTheClubsRelease)
{
    CTournament* t = addTournament(45, QStringLiteral("World Championship"));
    CTeam* canada = g_NationalTeamList.at(0);
    QList<CPlayer*> all;
    // The first argument receives the candidates. Each query below uses a fresh list, so that
    // results of an earlier call cannot mix in.
    canada->GetNationalTeamCandidates(all, {}, t);
    ASSERT_FALSE(all.isEmpty());
    for (const CPlayer* player : all)
        EXPECT_EQ(player->NationalTeamIndex, 0);

    // An injured player is no candidate.
    CPlayer* injured = all.first();
    // A number of 0 or more means an injury and -1 none. The value is put back afterwards, because
    // the same player is needed again further down.
    injured->InjuryId = 3;
    QList<CPlayer*> healthy;
    canada->GetNationalTeamCandidates(healthy, {}, t);
    EXPECT_FALSE(healthy.contains(injured));
    injured->InjuryId = -1;

    // A playable league that releases nobody for the world championship keeps its players.
    world.league->m_bPlayable = true;
    // The options are rebuilt with ten zeros, so that entry 0, which decides about the release for
    // this tournament, can be set. With 2 the league lets nobody go; with 1 the season of the
    // player must be over.
    world.league->m_lLeagueOptions.clear();
    for (int i = 0; i < 10; ++i)
        world.league->m_lLeagueOptions.append(0);
    world.league->m_lLeagueOptions[0] = 2;
    QList<CPlayer*> kept;
    canada->GetNationalTeamCandidates(kept, {}, t);
    EXPECT_TRUE(kept.isEmpty());
    // Release value 1: only players whose season is over.
    world.league->m_lLeagueOptions[0] = 1;
    // An absence of the vacation kind marks the player's season as over. Only one player gets it,
    // so he must be the only candidate.
    AbsenceEntry over;
    over.Kind = ABSENCE_VACATION;
    all.first()->Absences.append(over);
    QList<CPlayer*> free;
    canada->GetNationalTeamCandidates(free, {}, t);
    EXPECT_EQ(free, QList<CPlayer*>{all.first()});

    // An under-20 team takes the senior team's pool, up to its age limit in calendar years: one player at the
    // limit by the year of his birth, though a year younger by the day, and one a calendar year past it.
    world.league->m_lLeagueOptions.clear();
    ASSERT_GE(all.size(), 3);
    const int year = g_WorldState->current_date.year();
    CPlayer* atTheLimit = all.at(1);
    CPlayer* pastTheLimit = all.at(2);
    // Only the years are subtracted: year - (year - 20) = 20, which is within the limit, although
    // he turns 20 only on the last day of the year.
    atTheLimit->birthDate = QDate(year - 20, 12, 31);
    // Born on the first day of the year before, he gives 21 and is out, although just one day
    // separates the two birth dates.
    pastTheLimit->birthDate = QDate(year - 21, 1, 1);
    // The team is not in g_NationalTeamList and owns no pool. Its first parent, team 0, supplies
    // Canada's players, and the age limit then cuts them down.
    CTeam junior;
    junior.id = 7;
    junior.teamType = TEAM_TYPE_NATIONAL;
    junior.ageLimit = 20;
    junior.parentTeams[0] = 0;
    QList<CPlayer*> juniors;
    junior.GetNationalTeamCandidates(juniors, {}, t);
    EXPECT_TRUE(juniors.contains(atTheLimit));
    EXPECT_FALSE(juniors.contains(pastTheLimit));
    for (const CPlayer* player : juniors)
        EXPECT_LE(g_WorldState->current_date.year() - player->birthDate.year(), 20);
    // The loop above shows that nobody over the limit gets in; this one shows that nobody within
    // it is left out.
    for (const CPlayer* player : all) {
        if (g_WorldState->current_date.year() - player->birthDate.year() <= 20) {
            EXPECT_TRUE(juniors.contains(const_cast<CPlayer*>(player)));
        }
    }

    QList<CPlayer*> none;
    canada->GetNationalTeamCandidates(none, {}, nullptr);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(TournamentLife, GoalieRotationKeepsALockedHumanTeamAndFollowsThePlayoffs)
{
    CTeam* club = world.teams.at(0);
    club->humanTeam = true;
    club->goalieRotationLock = true;
    // The checks further down allow no value above 4, so a 9 can only survive if the routine wrote
    // nothing at all to the settings.
    for (uint16_t& setting : club->goalieRotationSettings)
        setting = 9;
    club->KiChooseGoalieRotation();
    for (uint16_t setting : club->goalieRotationSettings)
        EXPECT_EQ(setting, 9);

    club->goalieRotationLock = false;
    world.league->m_nSeasonPhase = SEASON_PLAYOFFS;
    // The choice is random, so the limits are checked for twenty seeds. They have to hold for each
    // draw, not only for a typical one.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g_Random.seed(seed);
        club->KiChooseGoalieRotation();
        EXPECT_LE(club->goalieRotationSettings[2], 1);  // alternate
        EXPECT_GE(club->goalieRotationSettings[6], 2);  // playoffs
        EXPECT_GE(club->goalieRotationSettings[5], 1);  // frequency in a modern season
        for (uint16_t setting : club->goalieRotationSettings)
            EXPECT_LE(setting, 4);
    }
    // Goalie ranks count from 1, the best by perceived ability. Rank 0 and a rank beyond the
    // roster give null, so callers have to check the pointer.
    ASSERT_NE(club->GetRankedGoalie(1), nullptr);
    EXPECT_GE(club->GetRankedGoalie(1)->GetPerceivedAbility(nullptr, nullptr),
              club->GetRankedGoalie(2)->GetPerceivedAbility(nullptr, nullptr));
    EXPECT_EQ(club->GetRankedGoalie(0), nullptr);
    EXPECT_EQ(club->GetRankedGoalie(99), nullptr);
}

}  // namespace

namespace {

// A league playoff final of the fixture's league 0, won by club 0, whose general manager is the human.
class PlayoffChampion : public TournamentLife
{
protected:
    PlayoffChampion()
    {
        // The base fixture made him Sweden's manager. He is moved to club 0 here, again on both
        // sides: his teamId and the club's generalManagerId.
        manager->nationalTeamId = -1;
        manager->teamId = world.teams.at(0)->id;
        world.teams.at(0)->generalManagerId = manager->id;
        playoff = addTournament(26, QStringLiteral("Playoffs"));
        playoff->m_iLeagueId = world.league->m_iId;
        // First and current round are both the final, so the single series below decides the whole
        // tournament.
        playoff->m_iFirstRound = ROUND_FINAL;
        playoff->m_iCurrentRound = ROUND_FINAL;
        playoff->m_bActive = true;
        playoff->m_iSeriesFormat[3] = 4;
        TournamentSeries final;
        final.m_pTeam1 = world.teams.at(0);
        final.m_pTeam2 = world.teams.at(1);
        final.m_iWins1 = 4;
        final.m_iWins2 = 2;
        playoff->m_lRound0 = {final};
        // One played game, with club 0 away. The tournament holds it in m_lGames, from where the
        // base destructor deletes it.
        auto* game = new Game;
        game->m_nHomeTeamId = 1;
        game->m_nAwayTeamId = 0;
        game->m_bPlayed = true;
        playoff->m_lGames.append(game);
    }
    CTournament* playoff = nullptr;
};

TEST_F(PlayoffChampion, TheTitleGivesTheLeaguesAchievementOnceAndTheChampionNews)
{
    // The expected achievement 5 belongs to a title in league 0, so the test first makes sure the
    // fixture's league has that id.
    ASSERT_EQ(world.league->m_iId, 0);
    EXPECT_TRUE(playoff->CheckRoundComplete());
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{5});
    // A second call finds the round complete again. The achievement is not queued twice, but the
    // news is posted with each call, which is why two messages are expected at the end.
    EXPECT_TRUE(playoff->CheckRoundComplete());
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{5});

    int championNews = 0;
    for (const Message* m : database.m_lMessages)
        if (m && m->textId == 210) {
            ++championNews;
            EXPECT_EQ(m->teamIds[0], 0);
            EXPECT_EQ(m->teamIds[1], 1);
            EXPECT_EQ(m->leagueIds[0], 0);
        }
    EXPECT_EQ(championNews, 2);
}

TEST_F(PlayoffChampion, TheCentennialCupGoesToTheShippedWorldsOldClubsInTheirYear)
{
    struct Case {
        const char* city;
        const char* nickname;
        int year;
        bool centennial;
    };
    // Club and year must match: Toronto counts in 2018 and Montréal in 2019. The last two cases
    // swap the years and must give nothing.
    const Case cases[] = {{"Toronto", "Guardians", 2018, true},
                          {"Montréal", "Crows", 2019, true},
                          {"Toronto", "Guardians", 2019, false},
                          {"Montréal", "Crows", 2018, false}};
    CTeam* champion = world.teams.at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city + std::string(" ") + std::to_string(c.year));
        g_NewAchievementQueue.clear();
        // A granted achievement does not fire again, so the flags are cleared along with the
        // queue. Otherwise the Montréal case could not show achievement 35 after the Toronto case.
        for (CAchievements* achievement : qAsConst(g_AchievementList))
            achievement->achieved = false;
        champion->name = QString::fromUtf8(c.city);
        champion->nickname = QString::fromUtf8(c.nickname);
        g_WorldState->current_date = QDate(c.year, 6, 10);
        EXPECT_TRUE(playoff->CheckRoundComplete());
        // Looks for 35 in the queue instead of comparing all of it, because the title also brings
        // the league's own achievement.
        EXPECT_EQ(g_NewAchievementQueue.contains(35), c.centennial) << qPrintable(champion->GetFullName());
    }
}

TEST_F(PlayoffChampion, NoTitleAchievementInAHistoricalGameOrOutsideChallengeMode)
{
    // First a historical game with challenge mode on, then a normal game with it off. The round
    // must still count as complete in both; only the achievement is withheld, so one look at the
    // queue at the end is enough.
    g_WorldState->game_mode = 2;
    EXPECT_TRUE(playoff->CheckRoundComplete());
    g_WorldState->game_mode = 0;
    settings.challenge_mode = false;
    EXPECT_TRUE(playoff->CheckRoundComplete());
    EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
}

TEST_F(PlayoffChampion, AFinalWonAtTheEndFreesBothFinalistsWithoutNews)
{
    const int before = database.m_lMessages.size();
    // The champion news counted above comes from CheckRoundComplete. Ending the league playoffs
    // adds no message, unlike the end of the Olympic Games, which posts the winner.
    playoff->advanceTournament();
    EXPECT_FALSE(playoff->m_bActive);
    EXPECT_EQ(database.m_lMessages.size(), before);
}

}  // namespace
