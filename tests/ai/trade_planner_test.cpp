// The daily trade planner: the counts of a league's day near its trading deadline, the trades carried out on
// the deadline day, and a league of thirty computer clubs run day by day through the three weeks before the
// deadline, whose every deal must move exactly what it names, be kept in the history (also across saving and
// loading) and be announced, and whose deals repeat with the same seed.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "ai/trade_planner.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/text_engine.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "support/fixture_world.h"
#include "support/trading_rosters.h"
#include "support/test_environment.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

constexpr int kClubs = 30;

// Thirty computer clubs of four strengths, whole organisations on contracts, a draft with three rounds of
// picks, the trading deadline three weeks ahead and a regular season running past it; the game database keeps
// the news.
class DeadlineLeague
{
public:
    explicit DeadlineLeague(uint32_t seed) : world(kClubs, seed), db(QStringLiteral("Deadline.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        rkv_test::generateTradingRosters(world);
        league = world.league;
        league->m_nTradeFrequency = 50;
        const int32_t levels[8] = {39000, 85000, 127500, 200000, 39000, 85000, 127500, 200000};
        std::copy(std::begin(levels), std::end(levels), league->m_iSalaryAnchors);
        rules = world.rules;
        rules->Trading = true;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = FixtureWorld::kToday.addDays(21);
        rules->TransfersInLeague = false;
        rules->TransfersOtherLeagues = false;
        rules->LeagueRights = true;
        rules->SalaryCap = 0;
        rules->SalaryFloor = 0;
        auto* lastGame = new Game;
        lastGame->m_nType = GAME_REGULAR_SEASON;
        lastGame->m_Date = FixtureWorld::kToday.addDays(200);
        lastGame->m_nHomeTeamId = 0;
        lastGame->m_nAwayTeamId = 1;
        league->m_lGames.append(lastGame);
        draft = new Draft;
        draft->m_Date = FixtureWorld::kToday.addDays(300);
        g_DraftList.append(draft);
        league->m_iDraftIndex = g_DraftList.size() - 1;
        for (CTeam* team : world.teams) {
            team->playerBudget = 60000000;
            team->waiverClaims = QVector<int32_t>(CTeam::kWaiverClaimSlots, -1);
            for (int round = 1; round <= 3; ++round)
                team->draftPicks << int16_t(2021) << int16_t(round) << int16_t(team->id);
            team->pickCount = 3;
        }
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            player->Ability = rkv_test::tradingAbility(player->id);
            player->PotentialRating = std::max(player->PotentialRating, player->Ability);
            player->RoleDate = FixtureWorld::kToday.addDays(-500);
            player->SetLeagueRightsTeam(league->m_iId, player->FranchiseId);
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.Type = CONTRACT_TYPE_STANDARD;
            for (int season = 0; season < 1 + player->id % 3; ++season)
                contract.SetSalary(contract.CurrentSeason + season, 0, 40000 + 20000 * int(player->Ability));
        }
        loadTexts();
    }
    ~DeadlineLeague()
    {
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        g_DATABASE = previousDatabase;
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }
    void setDate(const QDate& date)
    {
        g_WorldState->current_date = date;
        g_WorldState->current_year = date.year();
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::FixtureWorld world;
    DATABASE db;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    Draft* draft = nullptr;

private:
    void loadTexts()
    {
        const QString folder = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        ASSERT_TRUE(QDir().mkpath(folder));
        QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
        for (int id : newsTextCategories()) {
            const QByteArray number = QByteArray::number(id);
            xml += "<CAT id=\"" + number + "\"><OBJ id=\"" + number + "\" text=\"c" + number + "\"/></CAT>";
        }
        xml += "</TEXT_FILE>";
        QFile file(folder + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xml), xml.size());
        file.close();
        previousEngine = g_TextEngine;
        g_TextEngine = new TextEngine;
        TextEngine::SetTracePrefixEnabled(false);
        ASSERT_TRUE(g_TextEngine->Load());
    }

    DATABASE* previousDatabase = nullptr;
    TextEngine* previousEngine = nullptr;
};

TEST(TradeDayCounts, ThirtyClubsAtFrequencyFiftyTradeMostOnTheDeadlineDay)
{
    DeadlineLeague w(11);
    TradeDayPlanner planner;
    for (int seed = 1; seed <= 25; ++seed) {
        g_Random.seed(uint32_t(seed));
        g_Random.reload();
        for (int d = 1; d <= 11; ++d) {
            w.setDate(w.rules->TradingDeadlineDate.addDays(-d));
            planner.PlanTradesToday(w.league, false);
            ASSERT_EQ(planner.teams.size(), kClubs);
            EXPECT_EQ(planner.tradesToday, 1) << d << " days before the deadline";
        }
        w.setDate(w.rules->TradingDeadlineDate);
        planner.PlanTradesToday(w.league, false);
        EXPECT_GE(planner.tradesToday, 35);
        EXPECT_LE(planner.tradesToday, 70);
        planner.PlanTradesToday(w.league, true);
        EXPECT_GE(planner.tradesToday, 8);
        EXPECT_LE(planner.tradesToday, 17);
        w.setDate(w.rules->TradingDeadlineDate.addDays(1));
        planner.PlanTradesToday(w.league, false);
        EXPECT_EQ(planner.tradesToday, 0) << "after the deadline";
    }
    // Far from the deadline at most one trade, on about a quarter of the days (threshold 267 of 1000).
    int days = 0;
    w.setDate(w.rules->TradingDeadlineDate.addDays(-60));
    for (int i = 0; i < 400; ++i) {
        planner.PlanTradesToday(w.league, false);
        ASSERT_LE(planner.tradesToday, 1);
        days += planner.tradesToday;
    }
    EXPECT_GT(days, 60);
    EXPECT_LT(days, 160);
    // A frequency of 0 trades only on July 1, when the fixed bonus applies.
    w.league->m_nTradeFrequency = 0;
    w.rules->TradingDeadlineDate = QDate(2021, 2, 1);
    w.setDate(QDate(2020, 7, 1));
    planner.PlanTradesToday(w.league, false);
    EXPECT_EQ(planner.tradesToday, 8);
    planner.PlanTradesToday(w.league, true);
    EXPECT_EQ(planner.tradesToday, 2);
    w.setDate(QDate(2020, 7, 2));
    planner.PlanTradesToday(w.league, false);
    EXPECT_EQ(planner.tradesToday, 0);
}

// On the deadline day (35 to 70 trades planned for thirty clubs at frequency 50) the needs keep finding
// partners and payments: most of the planned trades are carried out, not one or none.
TEST(TradeDeadlineDay, MostOfThePlannedTradesAreCarriedOut)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        DeadlineLeague w(seed);
        w.setDate(w.rules->TradingDeadlineDate);
        TradeDayPlanner planner;
        g_Random.seed(seed);
        g_Random.reload();
        planner.PlanTradesToday(w.league, false);
        const int planned = planner.tradesToday;
        ASSERT_GE(planned, 35);
        g_Random.seed(seed);
        g_Random.reload();
        runLeagueTradeTurn(w.league);
        const int deals = g_TradeHistoryList.size();
        EXPECT_GE(deals, 30);
        EXPECT_GE(3 * deals, 2 * planned) << deals << " of " << planned << " planned trades";
        EXPECT_LE(deals, planned);
    }
}

struct Deal
{
    int32_t teamA, teamB;
    QList<int32_t> toA, toB, picksToA, picksToB;
    bool operator==(const Deal& o) const
    {
        return teamA == o.teamA && teamB == o.teamB && toA == o.toA && toB == o.toB && picksToA == o.picksToA &&
               picksToB == o.picksToB;
    }
};

// Runs the three weeks up to and including the deadline day; checks every deal as it is made.
QList<Deal> runToDeadline(uint32_t seed)
{
    DeadlineLeague w(seed);
    QList<Deal> deals;
    int transactionNews = 0;
    for (int day = 21; day >= 0; --day) {
        w.setDate(w.rules->TradingDeadlineDate.addDays(-day));
        const int before = g_TradeHistoryList.size();
        runLeagueTradeTurn(w.league);
        for (int i = before; i < g_TradeHistoryList.size(); ++i) {
            const TradeHistoryEntry* e = g_TradeHistoryList.at(i);
            EXPECT_EQ(e->id, i);
            EXPECT_EQ(e->date, g_WorldState->current_date);
            deals.append({e->teamA, e->teamB, e->playersToA, e->playersToB, e->picksToA, e->picksToB});
        }
        // Every player now belongs to the club that received him last, exactly once on its roster.
        std::map<int32_t, int32_t> lastReceiver;
        for (const TradeHistoryEntry* e : qAsConst(g_TradeHistoryList)) {
            for (int32_t id : e->playersToA)
                lastReceiver[id] = e->teamA;
            for (int32_t id : e->playersToB)
                lastReceiver[id] = e->teamB;
        }
        for (const auto& [playerId, clubId] : lastReceiver) {
            const CPlayer* player = g_PlayerList.at(playerId);
            EXPECT_EQ(player->FranchiseId, clubId);
            EXPECT_EQ(player->GetContract(false, false)->TeamId, clubId);
            EXPECT_EQ(g_TeamList.at(clubId)->franchiseRoster.count(const_cast<CPlayer*>(player)), 1);
            for (const CTeam* other : w.world.teams) {
                if (other->id != clubId) {
                    EXPECT_FALSE(other->franchiseRoster.contains(const_cast<CPlayer*>(player)));
                }
            }
        }
    }
    for (const Message* m : w.db.m_lMessages)
        if (m->category == CategoryTransactions && (m->textId == 23 || m->textId == 26))
            ++transactionNews;
    EXPECT_EQ(transactionNews, g_TradeHistoryList.size()) << "one news item per deal";
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
        EXPECT_FALSE(offer->status == TRADE_STATUS_AGREED || offer->status == TRADE_STATUS_PROPOSED)
            << "no computer offer is left half done";

    // The history survives saving and loading.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(writeTradeHistoryFile(out, g_TradeHistoryList));
    }
    QList<TradeHistoryEntry*> loaded;
    QDataStream in(bytes);
    EXPECT_TRUE(readTradeHistoryFile(in, loaded));
    EXPECT_EQ(loaded.size(), g_TradeHistoryList.size());
    for (int i = 0; i < loaded.size() && i < g_TradeHistoryList.size(); ++i) {
        EXPECT_EQ(loaded.at(i)->playersToA, g_TradeHistoryList.at(i)->playersToA);
        EXPECT_EQ(loaded.at(i)->playersToB, g_TradeHistoryList.at(i)->playersToB);
        EXPECT_EQ(loaded.at(i)->picksToA, g_TradeHistoryList.at(i)->picksToA);
        EXPECT_EQ(loaded.at(i)->date, g_TradeHistoryList.at(i)->date);
    }
    qDeleteAll(loaded);
    return deals;
}

TEST(TradeDeadlineRun, DealsMoveExactlyWhatTheyNameAreKeptAnnouncedAndRepeatWithTheSameSeed)
{
    const QList<Deal> first = runToDeadline(2020);
    EXPECT_GT(first.size(), 0) << "three weeks before a deadline bring trades";
    const QList<Deal> again = runToDeadline(2020);
    EXPECT_TRUE(first == again) << "the same seed gives the same deals";
}

}  // namespace
