// The league's calendar news on the fixture world: the season preview two days before the first regular-season
// game, the free-agency preview on 23 June where the league has free agency, and the player poll on 30 December,
// for every active league.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Posts the calendar news of two leagues into a private database and checks what arrived there.
// The constructor points g_DATABASE at db and gives both leagues one opener and free agency;
// newsOn then moves the world date, asks the leagues for their items and groups the new messages
// by league. The first test works through newsOn, while the other three call one generator
// directly on the first league and read its message through last().
class LeaguePreviewsTest : public ::testing::Test
{
protected:
    LeaguePreviewsTest()
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        second = world.addLeague(5);
        world.generateRosters(5);
        for (CLeague* league : {world.league, second}) {
            auto* opener = new Game;
            opener->m_iId = league->m_lGames.size();
            opener->m_iLeagueId = league->m_iId;
            opener->m_iTournamentId = -1;
            opener->m_nType = GAME_REGULAR_SEASON;
            // The cases of the first test hang on this day: two days earlier is 3 October, where
            // the season preview is expected, while 2 and 4 October must stay empty.
            opener->m_Date = QDate(2020, 10, 5);
            league->m_lGames.append(opener);
            openers.append(opener);
            g_RulesList.at(league->GetRulesIndex())->FreeAgents = true;
        }
    }
    // The body runs while the members still live, so the openers leave the leagues' lists before
    // they are deleted, and the global database pointer is put back before db is destroyed.
    ~LeaguePreviewsTest() override
    {
        // The leagues do not own their game records: the test frees the openers it added.
        for (CLeague* league : g_LeagueList)
            for (Game* game : qAsConst(openers))
                league->m_lGames.removeAll(game);
        qDeleteAll(openers);
        g_DATABASE = previousDatabase;
    }

    // The titles of the items each league got on the date.
    QMap<int32_t, QStringList> newsOn(const QDate& date)
    {
        // Messages of earlier calls stay in the list, so only those from this index on belong to
        // the date: with 3 already there, reading starts at index 3.
        const int before = db.m_lMessages.size();
        g_WorldState->current_date = date;
        for (CLeague* league : g_LeagueList)
            league->PostCalendarPreviews(date);
        // A league that got nothing has no key here, so an empty map means that no league got an
        // item.
        QMap<int32_t, QStringList> titles;
        for (int i = before; i < db.m_lMessages.size(); ++i) {
            const Message* m = db.m_lMessages.at(i);
            titles[m->leagueIds[0]] << m->GetTitle();
            // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
            // function has to return a map.
            EXPECT_EQ(m->category, CategoryGeneralNews);
            EXPECT_EQ(m->delivery, DeliverToSubscribers);
            EXPECT_EQ(m->newsLevel, 3);
            EXPECT_EQ(m->senderKind, SenderLeague);
            EXPECT_EQ(m->senderId, m->leagueIds[0]);
        }
        return titles;
    }
    // Call it only after a post: QList::last needs a non-empty list, and if a later post adds
    // nothing it still gives the earlier message.
    const Message* last() const { return db.m_lMessages.last(); }

    // Members are built in this order and destroyed in reverse, so the folders exist before the
    // world and the database and outlast both.
    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world{5};
    DATABASE db{QStringLiteral("Previews.lg")};
    DATABASE* previousDatabase = nullptr;
    CLeague* second = nullptr;
    QList<Game*> openers;
};

TEST_F(LeaguePreviewsTest, EveryActiveLeagueGetsEachItemOnItsDate)
{
    const QString abbreviation = world.league->GetAbbreviation();
    const int year = g_WorldState->current_year;
    struct Case {
        QDate date;
        QString firstTitle;  // of the first league; empty: nothing that day
    };
    // The titles mix two sources: newsOn sets current_date but not current_year, so year stays the
    // same for all rows, while the free-agency title is expected with the 2021 of its date.
    const Case cases[] = {
        {QDate(2020, 10, 2), QString()},
        {QDate(2020, 10, 3), QStringLiteral("%1 %2 Season Preview").arg(year).arg(abbreviation)},
        {QDate(2020, 10, 4), QString()},
        {QDate(2021, 6, 22), QString()},
        {QDate(2021, 6, 23), QStringLiteral("2021 %1 Free Agency Preview").arg(abbreviation)},
        {QDate(2020, 12, 30), QStringLiteral("%1-%2 %3 Player Poll Results Released").arg(year).arg(year + 1).arg(abbreviation)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const QMap<int32_t, QStringList> titles = newsOn(c.date);
        if (c.firstTitle.isEmpty()) {
            EXPECT_TRUE(titles.isEmpty());
            continue;
        }
        // The whole list is compared, so a second item on the same day fails too.
        EXPECT_EQ(titles.value(world.league->m_iId), QStringList({c.firstTitle}));
        EXPECT_EQ(titles.value(second->m_iId).size(), 1);
    }

    // A league without free agency gets no free-agency preview; an inactive league gets nothing.
    g_RulesList.at(second->GetRulesIndex())->FreeAgents = false;
    world.league->m_bActive = false;
    EXPECT_TRUE(newsOn(QDate(2022, 6, 23)).isEmpty());
    // The rule switch touches the June item only: the same league still gets its poll in December.
    EXPECT_EQ(newsOn(QDate(2022, 12, 30)).value(second->m_iId).size(), 1);
    EXPECT_FALSE(newsOn(QDate(2022, 12, 30)).contains(world.league->m_iId));
}

TEST_F(LeaguePreviewsTest, TheSeasonPreviewNamesTheFavouritesAndTheDarkhorseOfFiveClubs)
{
    world.league->PostSeasonPreviewNews();
    const QString body = last()->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral("season about to get underway, the early ")));
    EXPECT_TRUE(body.contains(QStringLiteral("Among the darkhorses, ")));
    EXPECT_TRUE(body.contains(QStringLiteral("The scoring race will likely see ")));
    EXPECT_TRUE(body.contains(QStringLiteral("The top defenceman in the league is generally considered to be ")));
    EXPECT_TRUE(body.contains(QStringLiteral("Finally, among goaltenders, ")));
    EXPECT_EQ(last()->leagueIds[0], world.league->m_iId);

    // With four active clubs there is no darkhorse, though a fourth-strongest club exists.
    g_TeamList.at(0)->active = false;
    // This adds a second message, so last() below reads the one written for four clubs.
    world.league->PostSeasonPreviewNews();
    EXPECT_FALSE(last()->GetBody().contains(QStringLiteral("Among the darkhorses")));
    EXPECT_TRUE(last()->GetBody().contains(QStringLiteral("the early ")));
}

TEST_F(LeaguePreviewsTest, TheFreeAgencyPreviewListsOnlyPlayersInTheirLastYear)
{
    // Nobody's contract ends: the opening stands alone, without a sentence that names nobody.
    for (CPlayer* player : g_PlayerList)
        if (Contract* contract = player->GetContract(false, false))
            for (int slot = contract->CurrentSeason; slot < contract->CurrentSeason + 3 && slot < Contract::kSlotCount; ++slot)
                contract->SetSalary(slot, 0, 500000);
    // The loop above wrote 500000 into up to three slots from the current season on, for example
    // 0, 1 and 2 when CurrentSeason is 0, so the contracts run on.
    world.league->PostFreeAgencyPreviewNews();
    EXPECT_FALSE(last()->GetBody().contains(QStringLiteral("At the top of the list is")));
    EXPECT_TRUE(last()->GetBody().contains(QStringLiteral("significant unrestricted free agents includes: <br>")));
    // Every active club gets its heading, by full name.
    for (const CTeam* club : g_TeamList) {
        // g_TeamList holds the clubs of both leagues, and those of the second are not expected in
        // this body.
        if (club->GetLeagueId() == world.league->m_iId) {
            EXPECT_TRUE(last()->GetBody().contains(QStringLiteral("<br>") + club->GetFullName() + QStringLiteral(": <br>")));
        }
    }
}

TEST_F(LeaguePreviewsTest, ThePollNamesAWinnerOfEveryCategoryAndTheCoach)
{
    auto* coach = new CPersonal;
    // The id is the index he is about to take in g_PersonalList. Coach and club are then tied both
    // ways, by his teamId and by the club's headCoachId.
    coach->id = g_PersonalList.size();
    coach->job = JOB_HEAD_COACH;
    coach->teamId = g_TeamList.at(1)->id;
    coach->playerManagement = 15;
    coach->coachingProspects = 12;
    g_PersonalList.append(coach);
    g_TeamList.at(1)->headCoachId = coach->id;
    world.league->PostPlayerPollNews();
    const QString body = last()->GetBody();
    for (const char* line : {"Best Skater: ", "Hardest Shot: ", "Smartest: ", "Toughest: ", "Fastest: ",
                             "Best role model: ", "Cleanest: ", "Toughest goalie to beat: "})
        EXPECT_TRUE(body.contains(QLatin1String(line))) << line;
    EXPECT_TRUE(body.endsWith(QStringLiteral("Coach you'd most like to play for: ") +
                              coach->GetLinkHtml(LINK_FULL_NAME) + QStringLiteral(", ") +
                              g_TeamList.at(1)->GetLinkText(true, false, false, false)))
        << body.toStdString();
    // He leaves the list before he is deleted, so the list never holds a freed pointer.
    g_PersonalList.removeAll(coach);
    delete coach;
}

}  // namespace
