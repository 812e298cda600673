// The daily trade planner: the counts of a league's day near its trading deadline, the trades carried out on
// the deadline day, and a league of thirty computer clubs run day by day through the three weeks before the
// deadline, whose every deal must move exactly what it names (players, rights, picks, money, payroll and cap
// space), keep both rosters whole, close the waiting offers it conflicts with, be kept in the history (also
// across a full save and load of the game) and be announced, and whose deals repeat with the same seed.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "ai/trade_planner.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "support/news_texts.h"
#include "support/fixture_world.h"
#include "support/trading_rosters.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <algorithm>
#include <gtest/gtest.h>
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
        if (league) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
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
        ASSERT_TRUE(rkv_test::startNewsTextEngine(folders.folder(DUDA_CUST_DATA), previousEngine));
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

// The organisation's players apart from tryouts (a club short at a position after a deal fills it with one).
int signedPlayers(const CTeam& club)
{
    int count = 0;
    for (const CPlayer* player : club.franchiseRoster)
        count += player->HasTryoutContract() ? 0 : 1;
    return count;
}

// The salaries of the organisation's signed players: what moves with a traded player's contract.
int64_t organisationSalaries(const CTeam& club)
{
    int64_t sum = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == club.id && !player->HasTryoutContract())
            sum += player->GetCurrentSalary(false, false);
    return sum;
}

// The state a deal may change, taken before each need of the planner runs, and the checks of the deal that
// need made (if any) against it: the planner's progress hook runs after every need.
class DealChecker
{
public:
    explicit DealChecker(DeadlineLeague& league) : w(league), generatedPlayers(g_PlayerList.size()) { take(); }

    void afterNeed()
    {
        const int made = g_TradeHistoryList.size() - historySize;
        EXPECT_LE(made, 1) << "one history entry per deal";
        if (made == 1)
            check(*g_TradeHistoryList.last());
        take();
    }
    int deals = 0;
    int cancelled = 0;

private:
    struct Club
    {
        QVector<int16_t> picks, secondPicks;
        int32_t feesIn = 0, feesOut = 0, payroll = 0, capPayroll = 0, capSpare = 0;
        int64_t salaries = 0;
        int rosterSize = 0;
    };

    void take()
    {
        historySize = g_TradeHistoryList.size();
        franchise.clear();
        contractTeam.clear();
        rights.clear();
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            franchise.append(player->FranchiseId);
            const Contract* contract = player->GetContract(false, false);
            contractTeam.append(contract ? contract->TeamId : -1);
            rights.append(player->GetLeagueRightsTeam(w.league->m_iId));
        }
        clubs.clear();
        for (const CTeam* team : qAsConst(g_TeamList))
            clubs.append({team->draftPicks, team->draftTwoPicks, team->transferFeesIn, team->transferFeesOut,
                          team->GetPayroll(true, false, false), team->GetPayroll(true, true, false),
                          team->GetSalaryCapSpare(false), organisationSalaries(*team), signedPlayers(*team)});
        openOffers.clear();
        for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
            if (offer && offer->IsOpen())
                openOffers.append(offer->id);
    }

    // The offer carried out for the entry: closed, between its clubs, with its players.
    static const TradeOffer* executedOffer(const TradeHistoryEntry& e)
    {
        for (int i = g_TradeOfferList.size() - 1; i >= 0; --i) {
            const TradeOffer* o = g_TradeOfferList.at(i);
            if (o && o->status == TRADE_STATUS_CLOSED && o->proposerTeamId == e.teamA && o->partnerTeamId == e.teamB &&
                QList<int32_t>(o->proposerPlayers.begin(), o->proposerPlayers.end()) == e.playersToB &&
                QList<int32_t>(o->partnerPlayers.begin(), o->partnerPlayers.end()) == e.playersToA)
                return o;
        }
        return nullptr;
    }

    static bool onRosterOnce(const CTeam& club, const CPlayer* player)
    {
        return club.franchiseRoster.count(const_cast<CPlayer*>(player)) == 1;
    }

    void check(const TradeHistoryEntry& e)
    {
        ++deals;
        SCOPED_TRACE(testing::Message() << "deal " << e.id << " on " << e.date.toString().toStdString() << ": "
                                        << e.teamA << " and " << e.teamB);
        EXPECT_EQ(e.id, g_TradeHistoryList.size() - 1);
        EXPECT_EQ(e.date, g_WorldState->current_date);
        const TradeOffer* offer = executedOffer(e);
        ASSERT_NE(offer, nullptr) << "the offer carried out is closed";
        const CTeam* a = g_TeamList.at(e.teamA);
        const CTeam* b = g_TeamList.at(e.teamB);

        // Players: the named ones change organisation and contract club, nobody else moves. (Tryouts, drawn
        // as new players when a club is short after a deal, come and go as the clubs need them.)
        for (int id = 0; id < generatedPlayers && id < franchise.size(); ++id) {
            const CPlayer* player = g_PlayerList.at(id);
            const int32_t expected = e.playersToA.contains(id) ? e.teamA
                                     : e.playersToB.contains(id) ? e.teamB
                                                                 : franchise.at(id);
            EXPECT_EQ(player->FranchiseId, expected) << "player " << id;
            if (e.playersToA.contains(id) || e.playersToB.contains(id)) {
                EXPECT_EQ(franchise.at(id), expected == e.teamA ? e.teamB : e.teamA) << "player " << id;
                const Contract* contract = player->GetContract(false, false);
                ASSERT_NE(contract, nullptr);
                EXPECT_EQ(contract->TeamId, expected) << "player " << id;
            } else if (franchise.at(id) == e.teamA || franchise.at(id) == e.teamB) {
                const Contract* contract = player->GetContract(false, false);
                EXPECT_EQ(contract ? contract->TeamId : -1, contractTeam.at(id)) << "player " << id;
            }
        }
        for (int32_t id : e.rightsToA)
            EXPECT_EQ(g_PlayerList.at(id)->GetLeagueRightsTeam(w.league->m_iId), e.teamA);
        for (int32_t id : e.rightsToB)
            EXPECT_EQ(g_PlayerList.at(id)->GetLeagueRightsTeam(w.league->m_iId), e.teamB);

        // Both clubs pass the roster check: every organisation player stands once on its roster and nobody
        // else does; their signed players grew and shrank by the players moved.
        for (const CTeam* club : {a, b}) {
            int members = 0;
            for (const CPlayer* player : qAsConst(g_PlayerList))
                if (player && !player->retired && player->FranchiseId == club->id) {
                    ++members;
                    EXPECT_TRUE(onRosterOnce(*club, player)) << "player " << player->id << " of " << club->id;
                }
            EXPECT_EQ(club->franchiseRoster.size(), members) << "club " << club->id;
            for (const CPlayer* player : club->franchiseRoster)
                EXPECT_EQ(player->FranchiseId, club->id) << "player " << player->id << " on " << club->id;
        }
        const int netToA = e.playersToA.size() - e.playersToB.size();
        EXPECT_EQ(signedPlayers(*a), clubs.at(e.teamA).rosterSize + netToA);
        EXPECT_EQ(signedPlayers(*b), clubs.at(e.teamB).rosterSize - netToA);

        // Picks: the offer's picks now belong to the receiving side; no other pick changed hands.
        QMap<QPair<int, int>, int32_t> firstOwners, secondOwners;  // (holder, index) -> new owner
        auto expectMoves = [](QMap<QPair<int, int>, int32_t>& owners, const QVector<int32_t>& picks, int32_t to) {
            for (int i = 0; i + 1 < picks.size(); i += 2)
                owners.insert({picks.at(i + 1), picks.at(i)}, to);
        };
        expectMoves(firstOwners, offer->proposerPicks, e.teamB);
        expectMoves(firstOwners, offer->partnerPicks, e.teamA);
        expectMoves(secondOwners, offer->proposerSecondPicks, e.teamB);
        expectMoves(secondOwners, offer->partnerSecondPicks, e.teamA);
        EXPECT_EQ(e.picksToA.size() + e.picksToB.size(), firstOwners.size() + secondOwners.size());
        for (const CTeam* team : qAsConst(g_TeamList)) {
            const Club& before = clubs.at(team->id);
            for (bool second : {false, true}) {
                const QVector<int16_t>& was = second ? before.secondPicks : before.picks;
                const QVector<int16_t>& now = second ? team->draftTwoPicks : team->draftPicks;
                ASSERT_EQ(now.size(), was.size()) << "pick table of " << team->id;
                for (int i = 0; i < was.size() / DraftPick::kValuesPerPick; ++i) {
                    const auto& owners = second ? secondOwners : firstOwners;
                    const int owner = i * DraftPick::kValuesPerPick + DraftPick::Owner;
                    const int32_t expected = owners.value({team->id, i}, was.at(owner));
                    if (owners.contains({team->id, i})) {
                        EXPECT_EQ(was.at(owner), expected == e.teamA ? e.teamB : e.teamA) << "pick " << i;
                    }
                    EXPECT_EQ(now.at(owner), expected) << "pick " << i << " of " << team->id;
                }
            }
        }

        // Money: each side's fees grow by what it pays and receives; no other club's change.
        EXPECT_EQ(e.moneyFromA, offer->moneyFromProposer);
        EXPECT_EQ(e.moneyFromB, offer->moneyFromPartner);
        for (const CTeam* team : qAsConst(g_TeamList)) {
            const Club& before = clubs.at(team->id);
            const int32_t in = team->id == e.teamA ? e.moneyFromB : team->id == e.teamB ? e.moneyFromA : 0;
            const int32_t out = team->id == e.teamA ? e.moneyFromA : team->id == e.teamB ? e.moneyFromB : 0;
            EXPECT_EQ(team->transferFeesIn - before.feesIn, in) << "club " << team->id;
            EXPECT_EQ(team->transferFeesOut - before.feesOut, out) << "club " << team->id;
        }

        // Payroll and cap space follow the contracts that moved: the salaries move exactly, what one club's
        // payroll sheds the other's takes on, cap space moves with the cap payroll, and no other club's changes.
        int64_t salaryToA = 0;
        for (int32_t id : e.playersToA)
            salaryToA += g_PlayerList.at(id)->GetCurrentSalary(false, false);
        for (int32_t id : e.playersToB)
            salaryToA -= g_PlayerList.at(id)->GetCurrentSalary(false, false);
        EXPECT_EQ(organisationSalaries(*a) - clubs.at(e.teamA).salaries, salaryToA);
        EXPECT_EQ(organisationSalaries(*b) - clubs.at(e.teamB).salaries, -salaryToA);
        const int32_t payrollToA = a->GetPayroll(true, false, false) - clubs.at(e.teamA).payroll;
        EXPECT_EQ(b->GetPayroll(true, false, false) - clubs.at(e.teamB).payroll, -payrollToA);
        EXPECT_EQ(salaryToA == 0, payrollToA == 0);
        EXPECT_EQ(salaryToA > 0, payrollToA > 0);
        for (const CTeam* team : qAsConst(g_TeamList)) {
            const Club& before = clubs.at(team->id);
            const int32_t capPayrollChange = team->GetPayroll(true, true, false) - before.capPayroll;
            EXPECT_EQ(team->GetSalaryCapSpare(false) - before.capSpare, -capPayrollChange) << "club " << team->id;
            if (team != a && team != b) {
                EXPECT_EQ(capPayrollChange, 0) << "club " << team->id;
                EXPECT_EQ(team->GetPayroll(true, false, false), before.payroll) << "club " << team->id;
            }
        }

        // Every other offer open before the deal that names one of its players or picks is closed; the
        // others stay as they were.
        auto namesMoved = [&](const TradeOffer& other) {
            for (const QVector<int32_t>* ids : {&other.proposerPlayers, &other.partnerPlayers})
                for (int32_t id : *ids)
                    if (e.playersToA.contains(id) || e.playersToB.contains(id))
                        return true;
            const QVector<int32_t>* tables[4] = {&other.proposerPicks, &other.partnerPicks, &other.proposerSecondPicks,
                                                 &other.partnerSecondPicks};
            for (int t = 0; t < 4; ++t)
                for (int i = 0; i + 1 < tables[t]->size(); i += 2)
                    if ((t < 2 ? firstOwners : secondOwners).contains({tables[t]->at(i + 1), tables[t]->at(i)}))
                        return true;
            return false;
        };
        for (int32_t id : qAsConst(openOffers)) {
            const TradeOffer* other = g_TradeOfferList.at(id);
            if (other == offer)
                continue;
            if (namesMoved(*other)) {
                EXPECT_EQ(other->status, TRADE_STATUS_CLOSED) << "offer " << id;
                ++cancelled;
            } else {
                EXPECT_TRUE(other->IsOpen()) << "offer " << id;
            }
        }
    }

    DeadlineLeague& w;
    const int generatedPlayers;
    int historySize = 0;
    QVector<int32_t> franchise, contractTeam, rights;
    QVector<Club> clubs;
    QVector<int32_t> openOffers;
};

DealChecker* g_dealChecker = nullptr;

void checkDealOfNeed()
{
    g_dealChecker->afterNeed();
}

// A waiting offer of each club to the next one, of all its own picks: a deal that moves one of them must close
// it.
QList<int32_t> plantPickOffers(DeadlineLeague& w)
{
    QList<int32_t> ids;
    for (const CTeam* club : w.world.teams) {
        TradeOffer* offer = DATABASE::NewTradeOffer();
        offer->date = g_WorldState->current_date;
        offer->proposerTeamId = club->id;
        offer->partnerTeamId = (club->id + 1) % kClubs;
        offer->status = TRADE_STATUS_PROPOSED;
        for (int i = 0; i < club->pickCount; ++i)
            offer->AddProposerPick(i, club->id);
        ids.append(offer->id);
    }
    return ids;
}

// The history kept as it was written, to compare with what a loaded game holds.
struct KeptEntry
{
    int32_t id, teamA, teamB, moneyFromA, moneyFromB;
    QDate date;
    QList<int32_t> toA, toB, rightsToA, rightsToB, picksToA, picksToB;
    bool operator==(const KeptEntry& o) const
    {
        return id == o.id && teamA == o.teamA && teamB == o.teamB && moneyFromA == o.moneyFromA &&
               moneyFromB == o.moneyFromB && date == o.date && toA == o.toA && toB == o.toB &&
               rightsToA == o.rightsToA && rightsToB == o.rightsToB && picksToA == o.picksToA && picksToB == o.picksToB;
    }
};

QList<KeptEntry> keptHistory()
{
    QList<KeptEntry> kept;
    for (const TradeHistoryEntry* e : qAsConst(g_TradeHistoryList))
        kept.append({e->id, e->teamA, e->teamB, e->moneyFromA, e->moneyFromB, e->date, e->playersToA, e->playersToB,
                     e->rightsToA, e->rightsToB, e->picksToA, e->picksToB});
    return kept;
}

// Runs the three weeks up to and including the deadline day, checking every deal as it is made, then saves
// and loads the game and compares the history.
QList<Deal> runToDeadline(uint32_t seed, int& cancelled)
{
    DeadlineLeague w(seed);
    // A cap far above any payroll, so cap space has a figure to follow without steering the deals.
    w.rules->SalaryCap = 60000000;
    for (CTeam* team : w.world.teams)
        team->regularSeasonSalaryCap = w.rules->SalaryCap;
    w.setDate(w.rules->TradingDeadlineDate.addDays(-21));
    const QList<int32_t> planted = plantPickOffers(w);
    DealChecker checker(w);
    g_dealChecker = &checker;
    QList<Deal> deals;
    int transactionNews = 0;
    for (int day = 21; day >= 0; --day) {
        w.setDate(w.rules->TradingDeadlineDate.addDays(-day));
        const int before = g_TradeHistoryList.size();
        runLeagueTradeTurn(w.league, &checkDealOfNeed);
        for (int i = before; i < g_TradeHistoryList.size(); ++i) {
            const TradeHistoryEntry* e = g_TradeHistoryList.at(i);
            deals.append({e->teamA, e->teamB, e->playersToA, e->playersToB, e->picksToA, e->picksToB});
        }
    }
    g_dealChecker = nullptr;
    cancelled = checker.cancelled;
    EXPECT_EQ(checker.deals, g_TradeHistoryList.size()) << "every deal was checked as it was made";
    for (const Message* m : w.db.m_lMessages)
        if (m->category == CategoryTransactions && (m->textId == 23 || m->textId == 26))
            ++transactionNews;
    EXPECT_EQ(transactionNews, g_TradeHistoryList.size()) << "one news item per deal";
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
        if (!planted.contains(offer->id)) {
            EXPECT_FALSE(offer->status == TRADE_STATUS_AGREED || offer->status == TRADE_STATUS_PROPOSED)
                << "no computer offer is left half done";
        }

    // The history survives a full save and load of the game.
    const QList<KeptEntry> kept = keptHistory();
    GameSettings settings;
    GameSettings* previousSettings = g_GameSettings;
    g_GameSettings = &settings;
    w.db.CreateGameFolders();
    EXPECT_TRUE(w.db.SaveGame()) << w.db.LastError().toStdString();
    w.db.CloseGame(false);
    w.world.relinkWorld();
    EXPECT_TRUE(w.db.LoadGame(false)) << w.db.LastError().toStdString();
    w.world.relinkWorld();
    w.league = w.world.league;
    EXPECT_TRUE(keptHistory() == kept) << "the loaded history is the one saved";
    w.db.CloseGame(false);
    w.world.relinkWorld();
    w.league = nullptr;
    g_GameSettings = previousSettings;
    return deals;
}
TEST(TradeDeadlineRun, DealsMoveExactlyWhatTheyNameAreKeptAnnouncedAndRepeatWithTheSameSeed)
{
    int cancelled = 0;
    const QList<Deal> first = runToDeadline(2020, cancelled);
    EXPECT_GT(first.size(), 0) << "three weeks before a deadline bring trades";
    EXPECT_GT(cancelled, 0) << "some deal moved a pick of a waiting offer";
    int cancelledAgain = 0;
    const QList<Deal> again = runToDeadline(2020, cancelledAgain);
    EXPECT_TRUE(first == again) << "the same seed gives the same deals";
    EXPECT_EQ(cancelledAgain, cancelled);
}

}  // namespace
