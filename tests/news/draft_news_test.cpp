// The draft's and the central scouting bureau's news: the pick order's two rounds and lottery sentence, the
// preview's free agents, the evaluation's year, the futures list's rewrite, and the short names and missing
// lists of the rankings.
#include "database/database.h"
#include "news/central_scouting_news.h"
#include "news/draft_news.h"
#include "news/message.h"
#include "world/leagues/draft.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"

#include <gtest/gtest.h>

namespace {

// Test fixture that redirects the global database to a private one, so every message a news
// function posts can be read back from db. It offers one league, thirty clubs named Club0 to
// Club29 and one draft with id 0, dated 25 June 2020.
struct NewsWorld {
    NewsWorld() : db(QStringLiteral("DraftNews.lg"))
    {
        // The old pointer has to be saved before g_DATABASE is overwritten, because the destructor
        // puts it back.
        previous = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        league->m_sName = QStringLiteral("Test League");
        for (int i = 0; i < 30; ++i) {
            CTeam* team = world.addTeam(league->m_iId);
            team->name = QStringLiteral("Club%1").arg(i);
            teams.append(team);
        }
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Entry Draft");
        draft->m_Date = QDate(2020, 6, 25);
        // The global list holds the draft from here on, and the destructor deletes it through that
        // list, so a test must not delete it itself.
        g_DraftList.append(draft);
    }
    ~NewsWorld()
    {
        // qDeleteAll frees the objects but leaves their pointers in the list, hence the clear that
        // follows. The whole global list is emptied, so the fixture expects nobody else to keep
        // entries there during a test.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_DATABASE = previous;
    }
    // Prospects differ in potential and club alone, so a ranking among them can be predicted from
    // the potential argument. A teamId of -1 gives a player without a club.
    CPlayer* prospect(double potential, int32_t teamId = -1)
    {
        CPlayer* player = world.addPlayer(teamId);
        player->birthDate = QDate(2002, 1, 1);
        player->Aging = 20;
        player->PotentialRating = potential;
        player->Ability = 1.0;
        return player;
    }
    int messages() const { return db.m_lMessages.size(); }
    // Gives null while nothing has been posted, which is why tests assert on the result before
    // reading it.
    const Message* last() const { return db.m_lMessages.isEmpty() ? nullptr : db.m_lMessages.last(); }

    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previous = nullptr;
    CLeague* league = nullptr;
    QList<CTeam*> teams;
    Draft* draft = nullptr;
};

TEST(DraftOrderNews, ListsTheFirstTwoRoundsAndLeavesOutSlotsWithoutAClub)
{
    NewsWorld w;
    w.draft->m_nPicksPerRound = 30;
    // Two hundred slots reach well past the second round of 30, so the cut after pick 60 is really
    // exercised. The clubs repeat every 30 slots: index 30 is Club0 again.
    for (int i = 0; i < 200; ++i)
        w.draft->m_vOrder.append(w.teams.at(i % 30)->id);
    w.draft->m_vOrder[5] = -1;  // an open slot names no club
    // The first lottery winner is the club at index 3. The second is passed as -1, so the sentence
    // must name a single club.
    PostDraftOrderNews(w.league, 0, w.teams.at(3)->id, -1, w.teams.at(4)->id);

    const Message* news = w.last();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetTitle(), QStringLiteral("2020 Entry Draft Order"));
    // The body is copied here, and the position checks further down still read this first message
    // after a second one has been posted and last() has moved on.
    const QString body = news->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral("have won the 2020 Entry Draft lottery!")));
    EXPECT_FALSE(body.contains(QStringLiteral(" and "))) << "one winner is named when the second is missing";
    // A draft named with its year is not given the year, nor the word, twice.
    w.draft->SetName(QStringLiteral("2020 Entry Draft"));
    PostDraftOrderNews(w.league, 0, w.teams.at(3)->id, -1, -1);
    ASSERT_NE(w.last(), nullptr);
    EXPECT_EQ(w.last()->GetTitle(), QStringLiteral("2020 Entry Draft Order"));
    EXPECT_TRUE(w.last()->GetBody().contains(QStringLiteral("have won the 2020 Entry Draft lottery!")));
    const int following = body.indexOf(QStringLiteral("Following Rounds:"));
    ASSERT_GT(following, 0);
    // With 30 picks a round, pick 30 closes the first round and must stand before the heading,
    // while pick 31 opens the second and must come after it.
    EXPECT_LT(body.indexOf(QStringLiteral("<br>30. ")), following);
    EXPECT_GT(body.indexOf(QStringLiteral("<br>31. ")), following);
    EXPECT_TRUE(body.contains(QStringLiteral("<br>60. ")));
    // Pick 61 would open the third round, which the news does not list.
    EXPECT_FALSE(body.contains(QStringLiteral("<br>61. ")));
    EXPECT_FALSE(body.contains(QStringLiteral("<br>6. "))) << "the open slot is left out";
    EXPECT_EQ(news->teamIds[0], w.teams.at(3)->id);

    const int before = w.messages();
    // The fixture's list holds draft 0 and nothing else, so id 7 finds no draft.
    PostDraftOrderNews(w.league, 7, -1, -1, -1);
    EXPECT_EQ(w.messages(), before) << "a draft id that names no draft sends nothing";
}

TEST(DraftPreviewNews, APlayerWhoseClubHasNoLeagueIsShownAsAFreeAgent)
{
    NewsWorld w;
    // This club exists but is created with league id -1, so its player has a valid team id and
    // still counts as a free agent in the text.
    CTeam* homeless = w.world.addTeam(-1);
    CPlayer* atClub = w.prospect(6.0, w.teams.at(0)->id);
    CPlayer* atHomeless = w.prospect(5.0, homeless->id);
    PostDraftPreviewNews(w.league, 0, {atClub, atHomeless});
    const Message* news = w.last();
    ASSERT_NE(news, nullptr);
    // The title says 2021 although the fixture's draft is dated June 2020, so the preview does not
    // simply quote the year of the draft's date.
    EXPECT_EQ(news->GetTitle(), QStringLiteral("2021 Entry Draft Preview"));
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("(TL0)")));
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("2. ")));
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("Free Agent")));
}

TEST(DraftRankingNews, QuotesNextYearFromTheThirtiethOfJune)
{
    NewsWorld w;
    auto* manager = new CPersonal;
    manager->id = 0;
    manager->humanManager = true;
    manager->job = JOB_GENERAL_MANAGER;
    manager->teamId = w.teams.at(0)->id;
    g_PersonalList.append(manager);
    // The club refers to its manager by id. The letter is expected to reach recipient 0, this
    // manager, and not the scout with id 1.
    w.teams.at(0)->generalManagerId = 0;
    auto* scout = new CPersonal;
    scout->id = 1;
    scout->job = JOB_SCOUT;
    g_PersonalList.append(scout);
    const QList<CPlayer*> prospects{w.prospect(6.0)};
    // Two neighbouring days pin the changeover: 29 June 2020 still gives 2020, and 30 June 2020
    // already gives 2021.
    for (const auto& c : {qMakePair(QDate(2020, 6, 29), 2020), qMakePair(QDate(2020, 6, 30), 2021)}) {
        // The world's date must be set before posting, since the year in the title follows it.
        w.world.state.current_date = c.first;
        PostDraftRankingNews(w.teams.at(0), scout, 0, prospects);
        ASSERT_NE(w.last(), nullptr);
        EXPECT_TRUE(w.last()->GetTitle().startsWith(QString::number(c.second))) << c.first.toString().toStdString();
        EXPECT_EQ(w.last()->recipientId, 0);
    }
}

TEST(CentralScoutingNews, TheFuturesListIsRewrittenInPotentialOrderAndNamesItsPlayers)
{
    NewsWorld w;
    CPlayer* low = w.prospect(4.0, w.teams.at(1)->id);
    CPlayer* high = w.prospect(8.0, w.teams.at(2)->id);
    CPlayer* mid = w.prospect(6.0);
    // A reference to the league's own list, so the checks after the call see the order and size
    // the call left behind.
    QList<PlayerValueEntry>& pool = w.league->m_lScoutingLists[CLeague::kFuturesList];
    // The ids go in unsorted with potentials 4, 8, none and 6. Id 999 belongs to no player, and
    // the expected result is 8, 6, 4.
    for (int32_t id : {low->id, high->id, 999, mid->id}) {
        PlayerValueEntry item;
        item.playerId = id;
        pool.append(item);
    }
    PostCentralScoutingFuturesList(w.league);

    ASSERT_EQ(pool.size(), 3) << "an entry that names nobody is left out";
    EXPECT_EQ(pool.at(0).playerId, high->id);
    EXPECT_EQ(pool.at(1).playerId, mid->id);
    EXPECT_EQ(pool.at(2).playerId, low->id);
    ASSERT_NE(w.last(), nullptr);
    EXPECT_EQ(w.last()->GetTitle(), QStringLiteral("Central Scouting Futures List Announced"));
    // One link per remaining entry shows that each of the three players is named in the text.
    EXPECT_EQ(w.last()->GetBody().count(QStringLiteral("href=player#")), 3);

    pool.clear();
    const int before = w.messages();
    PostCentralScoutingFuturesList(w.league);
    EXPECT_EQ(w.messages(), before) << "an empty list sends nothing";
}

TEST(CentralScoutingNews, RankingsNeedAllFourListsAndShortenTheEuropeanSkaterWithoutAClub)
{
    NewsWorld w;
    // Final rankings: North-American skaters, goalies, European skaters, goalies.
    CPlayer* leaders[4] = {w.prospect(7.0, w.teams.at(0)->id), w.prospect(7.0, w.teams.at(1)->id), w.prospect(7.0),
                           w.prospect(7.0, w.teams.at(2)->id)};
    // Indexes 0 to 3 hold the final rankings and 4 to 7 the midseason ones in the same order, so
    // list 2 is repeated at index 6. Filling both sets lets the second half of the test remove
    // just one list.
    for (int list = 0; list < 4; ++list) {
        PlayerValueEntry item;
        item.playerId = leaders[list]->id;
        w.league->m_lScoutingLists[list].append(item);
        w.league->m_lScoutingLists[4 + list].append(item);
    }
    PostFinalCentralScoutingRankings(w.league);
    ASSERT_NE(w.last(), nullptr);
    // leaders[2] is the European skater created without a club, and his link text must be the
    // short name.
    EXPECT_TRUE(w.last()->GetBody().contains(QStringLiteral(">%1</a>").arg(leaders[2]->GetShortName())));

    w.league->m_lScoutingLists[7].clear();  // no European goalie in the midseason lists
    const int before = w.messages();
    // The other three midseason lists still have an entry, so the one empty list is enough to hold
    // the news back.
    PostMidseasonCentralScoutingRankings(w.league);
    EXPECT_EQ(w.messages(), before);
}

}  // namespace
