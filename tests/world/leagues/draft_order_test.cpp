// The pick order of an entry draft on one standings fixture of 31 clubs: reverse standings, the lottery among
// the clubs out of the playoffs, a random order, the lottery's fall-back below 30 clubs, new clubs, the
// undecided champion and the order news; the initial and expansion drafts' orders.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace {

using rkv_test::FixtureWorld;

// 31 clubs, club i placed (i + 1)th; a playoff of the current year in which clubs 0-15 reached the round of
// 16, 0-7 the quarter-finals, 0-3 the semi-finals and 0-1 the undecided final.
class DraftOrder : public ::testing::Test
{
protected:
    // The db member is built with its own file name, but nothing points at it until the
    // constructor body runs, so the global pointer is switched there and not in SetUp.
    DraftOrder() : world(31, 777), db(QStringLiteral("DraftOrder.lg"))
    {
        // The caller's database is remembered and replaced by the fixture's own, so the order news
        // lands in db.m_lMessages, where lastMessage() looks for it.
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        db.m_bStorylinesOn = false;
    }
    // The two global lists hold the drafts and tournaments made with new. qDeleteAll frees the
    // objects but leaves the stale pointers behind, hence the clear() after each. The database
    // pointer must go back here, because db itself is destroyed right after this body.
    ~DraftOrder() override
    {
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        g_DATABASE = previousDatabase;
    }

    void SetUp() override
    {
        world.rules->StandingsByPercentage = false;
        for (int i = 0; i < 31; ++i) {
            // Three points between neighbours rule out ties: club 0 has 200, club 1 has 197 and
            // club 30 has 110, so the index in world.teams is the standing.
            world.teams.at(i)->currentStatLine.points = uint16_t(200 - 3 * i);
            // A club still marked as new would go first in the order, so a test that wants one
            // sets the mark itself.
            world.teams.at(i)->SetNewTeam(false);
        }
        draft = new Draft;
        // The id, the position in g_DraftList and the league's m_iDraftIndex below are all 0 and
        // have to agree.
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Entry Draft");
        draft->m_nRounds = 2;
        draft->m_nPicksPerRound = 31;
        draft->m_Date = QDate(2020, 6, 25);
        g_DraftList.append(draft);
        world.league->m_iDraftIndex = 0;
    }

    // Not part of SetUp: only the tests that need playoffs call it, before buildDraftOrder. The
    // start date lies in the draft's year, 2020.
    void addPlayoffs()
    {
        auto* playoffs = new CTournament;
        playoffs->m_iType = 0;
        playoffs->m_iLeagueId = world.league->m_iId;
        playoffs->m_dateStart = QDate(2020, 4, 10);
        // Pairs the best with the worst of the first clubs: for 16 clubs 0 meets 15, 1 meets 14,
        // and so on to 7 against 8.
        const auto pairUp = [this](QList<TournamentSeries>& round, int teams) {
            for (int i = 0; i < teams / 2; ++i) {
                TournamentSeries series;
                series.m_pTeam1 = world.teams.at(i);
                series.m_pTeam2 = world.teams.at(teams - 1 - i);
                round.append(series);
            }
        };
        // The lists count back from the final, so m_lRound3 gets eight series and m_lRound0 one. A
        // club is entered in every round it reached; club 5 is in rounds 3 and 2 and thus went out
        // in round 2.
        pairUp(playoffs->m_lRound3, 16);
        pairUp(playoffs->m_lRound2, 8);
        pairUp(playoffs->m_lRound1, 4);
        pairUp(playoffs->m_lRound0, 2);
        g_TournamentList.append(playoffs);
    }

    int32_t idOf(int standing) const { return world.teams.at(standing)->id; }
    // The order is one flat list, round after round. The size is a parameter because a round has
    // 31 slots without the playoffs and 32 with the open champion's slot.
    QVector<int32_t> round(int r, int size) const { return draft->m_vOrder.mid(r * size, size); }
    // Both ends are included: reversed(2, 3) gives club 3, then club 2.
    QVector<int32_t> reversed(int from, int to) const  // clubs placed from..to, worst first
    {
        QVector<int32_t> ids;
        for (int i = to; i >= from; --i)
            ids.append(idOf(i));
        return ids;
    }
    const Message* lastMessage() const { return db.m_lMessages.isEmpty() ? nullptr : db.m_lMessages.last(); }

    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    Draft* draft = nullptr;
};

TEST_F(DraftOrder, ReverseStandingsLetTheWorstClubPickFirstInEveryRound)
{
    draft->m_nOrderType = DRAFT_ORDER_REVERSE_STANDINGS;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    ASSERT_EQ(draft->m_vOrder.size(), 62);
    EXPECT_EQ(round(0, 31), reversed(0, 30));
    EXPECT_EQ(round(1, 31), reversed(0, 30));
    // An entry of -1 means that no club won that lottery place.
    for (int32_t winner : draft->m_iLotteryWinners)
        EXPECT_EQ(winner, -1);
    const Message* news = lastMessage();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetTitle(), QStringLiteral("2020 Entry Draft Order"));
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("First Round:")));
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("Following Rounds:")));
    EXPECT_FALSE(news->GetBody().contains(QStringLiteral("lottery")));
}

TEST_F(DraftOrder, TheLotteryDrawsThreeWinnersAmongTheClubsOutOfThePlayoffs)
{
    addPlayoffs();
    draft->m_nOrderType = DRAFT_ORDER_LOTTERY;
    // A fixed seed repeats the same draw on every run; the checks below still name no particular
    // winner.
    g_Random.seed(4242);
    g_Random.reload();
    draft->buildDraftOrder(world.league, nullptr, nullptr);

    // 15 clubs out of the playoffs, then the playoff clubs by the round they went out in, then the open final.
    ASSERT_EQ(draft->m_vOrder.size(), 64);
    const QVector<int32_t> first = round(0, 32);
    // Clubs 16 to 30 are in no playoff series, which makes a block of 15 clubs that take part in
    // the draw.
    const QVector<int32_t> block = reversed(16, 30);
    const QSet<int32_t> lotteryBlock(block.begin(), block.end());
    QSet<int32_t> winners;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first.at(i), draft->m_iLotteryWinners[i]);
        EXPECT_TRUE(lotteryBlock.contains(first.at(i))) << "pick " << i + 1;
        EXPECT_NE(first.at(i), idOf(30)) << "the worst club of the block never wins";
        winners.insert(first.at(i));
    }
    EXPECT_EQ(winners.size(), 3);
    // The three winners are moved ahead of the block, which pushes its worst club from index 0 to
    // index 3.
    EXPECT_EQ(first.at(3), idOf(30)) << "the worst club picks fourth";
    // The tail has 8 + 4 + 2 + 2 clubs and the open slot, 17 entries; with the block of 15 that
    // fills the 32 slots of a round.
    QVector<int32_t> expectedTail = reversed(8, 15) + reversed(4, 7) + reversed(2, 3) + reversed(0, 1);
    expectedTail.append(-1);
    EXPECT_EQ(first.mid(15), expectedTail) << "the undecided champion leaves the last slot open";
    EXPECT_EQ(round(1, 32), reversed(16, 30) + expectedTail) << "later rounds go without the lottery's moves";

    const Message* news = lastMessage();
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(news->GetBody().contains(QStringLiteral("have won the 2020 Entry Draft lottery!")));
    EXPECT_EQ(news->teamIds[0], draft->m_iLotteryWinners[0]);
}

TEST_F(DraftOrder, ARandomOrderIsOneDrawRepeatedAndKeepsTheNewClubMark)
{
    world.teams.at(4)->SetNewTeam(true);
    draft->m_nOrderType = DRAFT_ORDER_RANDOM;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    ASSERT_EQ(draft->m_vOrder.size(), 62);
    EXPECT_EQ(round(0, 31), round(1, 31));
    const QVector<int32_t> r0 = round(0, 31);
    // 31 different ids in 31 slots: no club is drawn twice and none is left out.
    EXPECT_EQ(QSet<int32_t>(r0.begin(), r0.end()).size(), 31);
    EXPECT_NE(round(0, 31), reversed(0, 30));
    EXPECT_TRUE(world.teams.at(4)->IsNewTeam());
}

// A new club picks first in every round, and its mark is used up.
struct NewClubCase
{
    // Also the suffix of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    uint16_t orderType;
    bool playoffs;
};

class DraftOrderNewClub : public DraftOrder, public ::testing::WithParamInterface<NewClubCase>
{
};

TEST_P(DraftOrderNewClub, PicksFirstInEveryRound)
{
    if (GetParam().playoffs)
        addPlayoffs();
    world.teams.at(2)->SetNewTeam(true);
    draft->m_nOrderType = GetParam().orderType;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    // The draft has two rounds, so half the order is one round, whatever its length for the order
    // type.
    const int size = draft->m_vOrder.size() / 2;
    EXPECT_EQ(draft->m_vOrder.at(0), idOf(2));
    EXPECT_EQ(draft->m_vOrder.at(size), idOf(2));
    EXPECT_FALSE(world.teams.at(2)->IsNewTeam());
    EXPECT_EQ(draft->m_iLotteryWinners[0], -1) << "nobody moves up by lottery";
}

INSTANTIATE_TEST_SUITE_P(OrderTypes, DraftOrderNewClub,
                         ::testing::Values(NewClubCase{"ReverseStandings", DRAFT_ORDER_REVERSE_STANDINGS, false},
                                           NewClubCase{"Lottery", DRAFT_ORDER_LOTTERY, true}),
                         [](const ::testing::TestParamInfo<NewClubCase>& info) { return info.param.name; });

TEST_F(DraftOrder, BelowThirtyClubsTheLotteryTypeGivesPlainReverseStandings)
{
    addPlayoffs();
    // Takes out the two worst clubs and leaves 29, one below the limit; the expected order
    // therefore starts with club 28.
    world.teams.at(29)->active = false;
    world.teams.at(30)->active = false;
    draft->m_nOrderType = DRAFT_ORDER_LOTTERY;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    EXPECT_EQ(round(0, 29), reversed(0, 28));
    EXPECT_EQ(draft->m_iLotteryWinners[0], -1);
}

TEST_F(DraftOrder, InitialAndExpansionDraftsOrderTheirOwnClubsWithoutNews)
{
    draft->m_bInitialDraft = true;
    draft->m_bSerpentine = true;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    ASSERT_EQ(draft->m_vOrder.size(), 62);
    QVector<int32_t> back = round(0, 31);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(round(1, 31), back) << "a serpentine draft turns in the second round";

    // The same draft is reused and stays serpentine, so the expansion order must replace the 62
    // entries and turn as well: 3, 7, then 7, 3.
    draft->m_bInitialDraft = false;
    draft->m_bExpansionDraft = true;
    world.teams.at(7)->SetExpansionTeam(true);
    world.teams.at(3)->SetExpansionTeam(true);
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    // The count was 31 from SetUp; it is recounted from the two expansion clubs.
    EXPECT_EQ(draft->m_nPicksPerRound, 2);
    EXPECT_EQ(draft->m_vOrder, (QVector<int32_t>{idOf(3), idOf(7), idOf(7), idOf(3)}));
    EXPECT_TRUE(db.m_lMessages.isEmpty());
}

TEST_F(DraftOrder, ALeagueWithoutClubsGetsAnEmptyOrder)
{
    for (CTeam* team : world.teams)
        team->active = false;
    draft->buildDraftOrder(world.league, nullptr, nullptr);
    EXPECT_TRUE(draft->m_vOrder.isEmpty());
    // A null league has to be accepted too and leaves the order empty.
    draft->buildDraftOrder(nullptr, nullptr, nullptr);
    EXPECT_TRUE(draft->m_vOrder.isEmpty());
}

}  // namespace
