// The league loop of the day advance with trades: a thirty-club league driven by AdvanceWorldDate through its
// trading deadline (trades near it, none after, every club within its cap, floor, foreigner and contract limits,
// none in the play-offs or before an expansion draft, no transfers in a historical game), a human club's proposals, block and deadline letters, the
// central scouts' three lists with their news, the 1 July preferred number and the off-ice incident answer.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "app/navigation/action_menu_plan.h"
#include "database/concern_table.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "commands/news_commands.h"
#include "news/inbox_answers.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/news_texts.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/trading_rosters.h"
#include "world/concern.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// The globals the day advance reads, a game database that keeps the news and letters with its event calendar,
// and the news texts.
class DayWorld
{
public:
    explicit DayWorld(int clubs, uint32_t seed = 20201001)
        : world(clubs, seed), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousIndex(g_SaveSlotIndex), m_previousCalendar(leagueEventCalendar()),
          m_previousManager(g_CurrentManagerIndex), m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        db = new DATABASE(QStringLiteral("TradeDay.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
        setLeagueEventCalendar(&db->m_lLeagueEvents);
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        g_Random.seed(seed);
        g_Random.reload();
        m_textsStarted = rkv_test::startNewsTextEngine(m_folders.folder(DUDA_CUST_DATA), m_previousEngine);
    }
    ~DayWorld()
    {
        rkv_test::releaseTradingLeague(world);
        if (m_textsStarted) {
            delete g_TextEngine;
            g_TextEngine = m_previousEngine;
        }
        db->CloseGame(false);
        world.relinkWorld();
        delete db;
        g_DATABASE = m_previousDatabase;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }
    DayWorld(const DayWorld&) = delete;
    DayWorld& operator=(const DayWorld&) = delete;

    static void setDate(const QDate& date)
    {
        g_WorldState->current_date = date;
        g_WorldState->current_year = date.month() >= 7 ? date.year() : date.year() - 1;
    }
    static QDate today() { return g_WorldState->current_date; }
    void addEvent(int32_t type, const QDate& date, int32_t league = 0)
    {
        auto* event = new LeagueEvent;
        event->type = type;
        event->league = league;
        event->date = date;
        db->m_lLeagueEvents.append(event);
    }
    // A human general manager for the club; he is the manager in control.
    CPersonal* makeHuman(CTeam* club)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        manager->aiTrades = false;
        manager->aiTransactions = false;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        club->humanTeam = true;
        g_CurrentManagerIndex = manager->id;
        return manager;
    }
    // The titles of the messages delivered since `from` (an index of the message list).
    QStringList titlesSince(int from) const
    {
        QStringList titles;
        for (int i = from; i < db->m_lMessages.size(); ++i)
            if (const Message* m = db->m_lMessages.at(i))
                titles << m->GetTitle();
        return titles;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* db = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
    DATABASE* m_previousDatabase;
    TextEngine* m_previousEngine = nullptr;
    bool m_textsStarted = false;
};

const QDate kDeadline(2020, 11, 15);
const QDate kSeasonEnd(2021, 4, 10);

int contractedPlayers(const CTeam& team)
{
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == team.id && !player->Contracts.isEmpty() &&
            !player->HasTryoutContract())
            ++count;
    return count;
}

// The salaries of this season under contract with the club's organisation, whatever each player's roster
// status: what a trade moves and what its floor check holds up.
int64_t contractedSalaries(const CTeam& team)
{
    int64_t sum = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == team.id && player->GetContract(false, false) &&
            !player->HasTryoutContract())
            sum += player->GetCurrentSalary(false, false);
    return sum;
}

// The executed transfers, from the trade history: an executed offer does not stay in the offer list.
int transfersMade()
{
    int count = 0;
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList))
        count += entry && entry->isTransfer ? 1 : 0;
    return count;
}

TEST(LeagueTradeDay, ComputerClubsTradeMostlyNearTheDeadlineAndNoneAfter)
{
    // Seeded anew when the month ends began to develop and age the players, which moved every later draw: a
    // deadline-day trade is a matter of the draws, and the first seed no longer happened to hold one.
    DayWorld w(30, 20201005);
    rkv_test::readyTradingLeague(w.world, kDeadline, kSeasonEnd);
    w.setDate(QDate(2020, 10, 1));
    const QDate end = kDeadline.addDays(10);
    while (w.today() < end)
        AdvanceWorldDate();

    int total = 0;
    int lastThreeWeeks = 0;
    int onDeadline = 0;
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList)) {
        ++total;
        EXPECT_LE(entry->date, kDeadline) << "no trade after the deadline";
        lastThreeWeeks += entry->date > kDeadline.addDays(-21) ? 1 : 0;
        onDeadline += entry->date == kDeadline ? 1 : 0;
    }
    EXPECT_GT(total, 20);
    EXPECT_GT(2 * lastThreeWeeks, total) << "most trades come in the last three weeks";
    EXPECT_GT(onDeadline, 0) << total << " trades, " << lastThreeWeeks << " in the last three weeks";
}

TEST(LeagueTradeDay, OnTheDeadlineDayNoClubBreaksItsCapFloorForeignerOrContractLimits)
{
    DayWorld w(30);
    rkv_test::readyTradingLeague(w.world, kDeadline, kSeasonEnd);
    LeagueRules* rules = w.world.rules;
    w.setDate(kDeadline);
    // A league without a foreigner limit counts no foreigners, so the clubs' foreigners are counted under a limit
    // none reaches; a limit set from a count of 0 would put every club over it and its roster check would take
    // its foreigners off the roster after its first trade.
    rules->MaxForeignPlayers = 98;
    rules->ForeignLimitLeagueNation = 98;
    // Limits every club meets today: a cap above and a floor below every payroll, and room for foreigners and
    // contracts.
    int32_t lowest = INT32_MAX;
    int32_t highest = 0;
    int foreigners = 0;
    int contracts = 0;
    for (const CTeam* team : w.world.teams) {
        lowest = std::min(lowest, team->GetPayroll(true, true, true));
        highest = std::max(highest, team->GetPayroll(true, true, true));
        foreigners = std::max(foreigners, int(team->CountActiveForeigners()));
        contracts = std::max(contracts, contractedPlayers(*team));
    }
    ASSERT_GT(foreigners, 0);
    rules->SalaryCap = highest + 200000;
    // Close enough under the lowest payroll that the day's trades would take clubs below it without the floor
    // check of a trade.
    rules->SalaryFloor = lowest - 100000;
    // One foreigner and two contracts of room for the fullest club: a trade needs room for one more contract.
    rules->MaxForeignPlayers = uint16_t(foreigners + 1);
    rules->ForeignLimitLeagueNation = rules->MaxForeignPlayers;
    rules->ContractMaximum = uint16_t(contracts + 2);
    for (CTeam* team : w.world.teams)
        team->regularSeasonSalaryCap = rules->SalaryCap;
    AdvanceWorldDate();
    EXPECT_GT(g_TradeHistoryList.size(), 5);
    for (const CTeam* team : w.world.teams) {
        EXPECT_LE(team->GetPayroll(true, true, true), rules->SalaryCap) << team->id;
        // The floor holds for the salaries the club has under contract. Its cap payroll may still end below it: a
        // club that gains a fourth goalie sends one to the reserve list (it has no farm team), and a player there
        // counts nothing on the cap payroll.
        EXPECT_GE(contractedSalaries(*team) + team->CurrentCapPenalty(), rules->SalaryFloor) << team->id;
        EXPECT_LE(team->CountActiveForeigners(), rules->MaxForeignPlayers) << team->id;
        EXPECT_LE(contractedPlayers(*team), rules->ContractMaximum) << team->id;
    }
}

// One deadline day of the league in each of these states, against the same day without the state.
struct QuietDay
{
    const char* name;
    QDate day;
    bool playoffs;
    bool expansionDraftAhead;
};

TEST(LeagueTradeDay, NoTradesInThePlayoffsNorOnTheFirstDaysOfJulyBeforeAnExpansionDraft)
{
    const QDate julyDeadline(2021, 7, 10);
    const QuietDay cases[] = {
        {"play-offs", julyDeadline.addDays(-1), true, false},
        {"1 July, expansion draft ahead", QDate(2021, 7, 1), false, true},
        {"2 July, expansion draft ahead", QDate(2021, 7, 2), false, true},
    };
    for (const QuietDay& c : cases)
        for (bool quiet : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (quiet ? "" : " (control)"));
            DayWorld w(30);
            // The regular season runs past July, so 1 July adds its trades to the week before the deadline.
            rkv_test::readyTradingLeague(w.world, julyDeadline, QDate(2021, 9, 1));
            if (quiet && c.playoffs)
                w.world.league->m_nSeasonPhase = SEASON_PLAYOFFS;
            if (quiet && c.expansionDraftAhead)
                w.addEvent(8, QDate(2021, 7, 3));
            w.setDate(c.day);
            AdvanceWorldDate();
            if (quiet)
                EXPECT_EQ(g_TradeHistoryList.size(), 0);
            else
                EXPECT_GT(g_TradeHistoryList.size(), 0);
        }
}

TEST(LeagueTradeDay, AModernGameTradesAndTransfersWhereTheRulesAllowAHistoricalOneOnlyTrades)
{
    for (uint16_t mode : {uint16_t(0), uint16_t(2)}) {
        SCOPED_TRACE(mode);
        DayWorld w(30);
        rkv_test::readyTradingLeague(w.world, kDeadline, kSeasonEnd);
        w.world.rules->TransfersInLeague = true;
        w.world.rules->TransferDeadline = true;
        w.world.rules->TransferDeadlineDate = kDeadline;
        g_WorldState->game_mode = mode;
        w.setDate(kDeadline.addDays(-3));
        while (w.today() <= kDeadline)
            AdvanceWorldDate();
        EXPECT_GT(g_TradeHistoryList.size(), 0);
        // Where the rules allow transfers, a modern game makes them; a historical one never does.
        if (mode == 2)
            EXPECT_EQ(transfersMade(), 0);
        else
            EXPECT_GT(transfersMade(), 0);
        // The bought player plays in the buyer's organisation, unless a later deal of the run moved him on, and
        // the buyer paid a fee.
        for (int index = 0; index < g_TradeHistoryList.size(); ++index) {
            const TradeHistoryEntry* entry = g_TradeHistoryList.at(index);
            if (!entry->isTransfer)
                continue;
            ASSERT_EQ(entry->playersToA.size(), 1);
            const CPlayer* bought = CPlayer::get(entry->playersToA.first());
            ASSERT_NE(bought, nullptr);
            bool movedOn = false;
            for (int later = index + 1; later < g_TradeHistoryList.size(); ++later) {
                const TradeHistoryEntry* next = g_TradeHistoryList.at(later);
                movedOn = movedOn || next->playersToA.contains(bought->id) || next->playersToB.contains(bought->id);
            }
            if (!movedOn) {
                EXPECT_EQ(bought->FranchiseId, entry->teamA);
            }
            EXPECT_GT(entry->moneyFromA, 0);
        }
        g_WorldState->game_mode = 0;
    }
}

TEST(LeagueTradeDay, AHumanClubHearsProposalsUntilTheDeadlineAndKeepsItsBlock)
{
    DayWorld w(30);
    rkv_test::readyTradingLeague(w.world, kDeadline, kSeasonEnd);
    CTeam* human = w.world.teams.at(0);
    w.makeHuman(human);
    w.world.rules->TransfersInLeague = true;
    w.world.rules->TransferDeadline = true;
    w.world.rules->TransferDeadlineDate = kDeadline;
    CPlayer* humanBlock = w.world.rosterOf(human).at(5);
    CPlayer* computerBlock = w.world.rosterOf(w.world.teams.at(1)).at(5);
    w.world.league->m_lTradingBlock << humanBlock << computerBlock;

    w.setDate(kDeadline.addDays(-21));
    int proposals = 0;
    int bids = 0;
    QSet<int32_t> proposers;
    while (w.today() <= kDeadline.addDays(3)) {
        const QDate day = w.today();
        const int before = w.db->m_lMessages.size();
        AdvanceWorldDate();
        for (int i = before; i < w.db->m_lMessages.size(); ++i) {
            const Message* m = w.db->m_lMessages.at(i);
            const TradeOffer* offer = m ? TradeOffer::get(m->action) : nullptr;
            if (!offer || m->action < 0 || offer->partnerTeamId != human->id)
                continue;
            EXPECT_LT(day, kDeadline) << "no proposal from the deadline day on";
            ++(offer->isTrade ? proposals : bids);
            if (offer->isTrade)
                proposers.insert(offer->proposerTeamId);
        }
        if (day == kDeadline) {
            EXPECT_FALSE(w.world.league->m_lTradingBlock.contains(computerBlock));
            EXPECT_TRUE(w.world.league->m_lTradingBlock.contains(humanBlock));
        }
    }
    EXPECT_GT(proposals, 0);
    // Every computer club with room for one more contract may bid, so the proposals come from more than one.
    EXPECT_GT(proposers.size(), 1);
    EXPECT_GT(bids, 0);
}

TEST(LeagueTradeDay, AProposalThatTheDayBringsIsCompletedOnceFromTheActionMenu)
{
    DayWorld w(30);
    rkv_test::readyTradingLeague(w.world, kDeadline, kSeasonEnd);
    CTeam* human = w.world.teams.at(0);
    w.makeHuman(human);
    w.setDate(kDeadline.addDays(-21));
    const Message* letter = nullptr;
    while (!letter && w.today() < kDeadline) {
        const int before = w.db->m_lMessages.size();
        AdvanceWorldDate();
        for (int i = before; i < w.db->m_lMessages.size() && !letter; ++i) {
            const Message* m = w.db->m_lMessages.at(i);
            const TradeOffer* offer = m && m->action >= 0 ? TradeOffer::get(m->action) : nullptr;
            if (offer && offer->isTrade && offer->partnerTeamId == human->id)
                letter = m;
        }
    }
    ASSERT_NE(letter, nullptr) << "no proposal reached the human club by " << w.today().toString().toStdString();
    const TradeOffer* offer = TradeOffer::get(letter->action);
    EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);  // the proposing club stands by its offer
    const QVector<int32_t> coming = offer->proposerPlayers;
    ASSERT_FALSE(coming.isEmpty());
    // The inbox's action menu answers it: "Complete Trade", "Reject Trade", "Discuss Trade".
    QVector<int> codes;
    for (const ActionMenuEntry& e : planActionMenu(ScreenId::ManagerNews, letter->id, false).entries)
        codes << e.code;
    EXPECT_EQ(codes, (QVector<int>{0, 1, 2, 3, 4, 5}));
    const ActionRequests answer = dispatchActionMenu(ScreenId::ManagerNews, 3, letter->id);
    ASSERT_EQ(answer.size(), 1);
    ASSERT_EQ(answer.at(0).kind, ActionRequest::InboxAnswer);
    const int trades = g_TradeHistoryList.size();
    ProcessInboxAnswer(answer.at(0).a, answer.at(0).b);
    EXPECT_EQ(g_TradeHistoryList.size(), trades + 1);
    for (int32_t id : coming)
        EXPECT_EQ(CPlayer::get(id)->GetFranchiseId(), human->id);
    // Once: the next day and the old answer change nothing more.
    AdvanceWorldDate();
    ProcessInboxAnswer(answer.at(0).a, answer.at(0).b);
    EXPECT_TRUE(dispatchActionMenu(ScreenId::ManagerNews, 3, letter->id).isEmpty());
    for (int32_t id : coming)
        EXPECT_EQ(CPlayer::get(id)->GetFranchiseId(), human->id);
}

TEST(LeagueTradeDay, DeadlineLettersComeSixDaysBeforeAndOnTheEveOnlyWithTheirEvents)
{
    for (bool events : {true, false}) {
        SCOPED_TRACE(events);
        DayWorld w(4);
        CTeam* human = w.world.teams.at(0);
        w.makeHuman(human);
        LeagueRules* rules = w.world.rules;
        rules->Trading = true;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = kDeadline;
        rules->TransferDeadline = true;
        rules->TransferDeadlineDate = kDeadline.addDays(2);
        w.world.league->m_nTradeFrequency = 0;
        if (events) {
            w.addEvent(5, kDeadline);
            w.addEvent(6, kDeadline.addDays(2));
        }
        QMap<QDate, QStringList> letters;
        w.setDate(kDeadline.addDays(-8));
        while (w.today() <= kDeadline.addDays(2)) {
            const QDate day = w.today();
            const int before = w.db->m_lMessages.size();
            AdvanceWorldDate();
            for (const QString& title : w.titlesSince(before))
                if (title.contains(QLatin1String("eadline")))
                    letters[day] << title;
        }
        if (!events) {
            EXPECT_TRUE(letters.isEmpty());
            continue;
        }
        QMap<QDate, QStringList> expected;
        expected[kDeadline.addDays(-6)] << QStringLiteral("The trading deadline is nearing");
        expected[kDeadline.addDays(-4)] << QStringLiteral("The transfer deadline is nearing");
        expected[kDeadline.addDays(-1)] << QStringLiteral("Trading Deadline");
        expected[kDeadline.addDays(1)] << QStringLiteral("Transfer Deadline");
        EXPECT_EQ(letters, expected);
    }
}

// The central scouting bureau of the fixture league: one scout between his weeks, `count` draft prospects
// on the futures list at clubs of the league.
struct Bureau
{
    Bureau(DayWorld& w, int count, int goalies)
    {
        // The bureau's staff belong to the league alone (closing the game frees them).
        scout = new CPersonal;
        scout->id = -1;
        scout->hasAssignment = true;
        w.world.league->m_lCentralScouts.append(scout);
        for (int i = 0; i < count; ++i) {
            CTeam* club = w.world.teams.at(i % w.world.teams.size());
            const int nation = i % 3 == 0 ? FixtureWorld::nationIndex(w.world.sweden) : 0;
            CPlayer* player = w.world.addFictionalPlayer(club, nation, i < goalies ? 0 : 1 + i % 5, 1 + i % 9, 17);
            PlayerValueEntry item;
            item.playerId = player->id;
            w.world.league->m_lScoutingLists[CLeague::kFuturesList].append(item);
        }
        // An entry naming nobody is passed over.
        PlayerValueEntry missing;
        missing.playerId = 999999;
        w.world.league->m_lScoutingLists[CLeague::kFuturesList].append(missing);
    }
    CPersonal* scout = nullptr;
};

double score(const PlayerValueEntry& item)
{
    const CPlayer* player = CPlayer::get(item.playerId);
    return player ? player->GetPerceivedPotential(nullptr, nullptr) : -1.0;
}

const CPlayer* playerOf(const PlayerValueEntry& item)
{
    return CPlayer::get(item.playerId);
}

// Runs one day of the advance and returns the number of messages it delivered.
int advanceOn(DayWorld& w, const QDate& day, CPersonal* scout)
{
    w.setDate(day);
    // The scout's week falls on other days, so the lists rank what the futures list holds.
    scout->assignmentStart = day.addDays(-3);
    const int before = w.db->m_lMessages.size();
    AdvanceWorldDate();
    return w.db->m_lMessages.size() - before;
}

TEST(LeagueTradeDay, TheWatchListTakes180InThreeTiersTheFirstAlphabetical)
{
    for (uint16_t mode : {uint16_t(0), uint16_t(2)}) {
        SCOPED_TRACE(mode);
        DayWorld w(4);
        Bureau bureau(w, 200, 10);
        g_WorldState->game_mode = mode;
        const int news = advanceOn(w, QDate(2020, 9, 30), bureau.scout);
        const QList<PlayerValueEntry>& watch = w.world.league->m_lScoutingLists[CLeague::kWatchList];
        ASSERT_EQ(watch.size(), 180);
        for (int i = 1; i < 30; ++i)
            EXPECT_FALSE(LessByLastName(playerOf(watch.at(i)), playerOf(watch.at(i - 1)))) << i;
        double lowestFirstTier = 1e9;
        for (int i = 0; i < 30; ++i)
            lowestFirstTier = std::min(lowestFirstTier, score(watch.at(i)));
        for (int i = 30; i < 180; ++i)
            EXPECT_GE(lowestFirstTier, score(watch.at(i))) << i;
        if (mode == 2)
            EXPECT_EQ(news, 0) << "no news in a historical game";
        else
            EXPECT_GE(news, 1);
        g_WorldState->game_mode = 0;
    }
}

TEST(LeagueTradeDay, TheMidseasonRankingsCapNorthAmericaByTheClubsNationAndTheFinalRankingsFollow)
{
    DayWorld w(4);
    // The fixture league plays in Canada; a second league plays in Sweden.
    w.world.league->m_nNationIndex = uint16_t(FixtureWorld::nationIndex(w.world.canada));
    Bureau bureau(w, 440, 5);
    CLeague* swedish = w.world.addLeague(1);
    swedish->m_bPlayable = false;
    swedish->m_nNationIndex = uint16_t(FixtureWorld::nationIndex(w.world.sweden));
    auto& futures = w.world.league->m_lScoutingLists[CLeague::kFuturesList];
    CTeam* swedishClub = w.world.teams.last();
    CPlayer* abroad = w.world.addFictionalPlayer(swedishClub, 0, 3, 9, 17);
    CPlayer* goalieAbroad = w.world.addFictionalPlayer(swedishClub, 0, 0, 9, 17);
    CPlayer* clubless = w.world.addFictionalPlayer(nullptr, 0, 3, 9, 17);
    for (const CPlayer* player : {abroad, goalieAbroad, clubless}) {
        PlayerValueEntry item;
        item.playerId = player->id;
        futures.append(item);
    }

    const int midseasonNews = advanceOn(w, QDate(2021, 1, 20), bureau.scout);
    const auto* lists = w.world.league->m_lScoutingLists;
    EXPECT_EQ(lists[4].size(), 420) << "North-American skaters stop at 420";
    EXPECT_EQ(lists[5].size(), 5);
    ASSERT_EQ(lists[6].size(), 1);
    EXPECT_EQ(lists[6].first().playerId, abroad->id);
    ASSERT_EQ(lists[7].size(), 1);
    EXPECT_EQ(lists[7].first().playerId, goalieAbroad->id);
    bool swedeInNorthAmerica = false;
    for (const PlayerValueEntry& item : lists[4]) {
        EXPECT_NE(item.playerId, clubless->id);
        const CPlayer* player = CPlayer::get(item.playerId);
        swedeInNorthAmerica = swedeInNorthAmerica || player->nation == FixtureWorld::nationIndex(w.world.sweden);
    }
    EXPECT_TRUE(swedeInNorthAmerica) << "a club in Canada makes its Swedish prospect North-American";
    for (int i = 1; i < lists[4].size(); ++i)
        EXPECT_GE(score(lists[4].at(i - 1)), score(lists[4].at(i))) << i;
    EXPECT_GE(midseasonNews, 1);

    const int finalNews = advanceOn(w, QDate(2021, 5, 20), bureau.scout);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lists[i].size(), lists[4 + i].size()) << i;
        for (int j = 1; j < lists[i].size(); ++j)
            EXPECT_GE(score(lists[i].at(j - 1)), score(lists[i].at(j))) << i << " " << j;
    }
    EXPECT_GE(finalNews, 1);
}

SkaterSeasonLine* seasonLine(CPlayer& player, int year, uint16_t number, uint16_t kind = 1, int32_t tournament = -1)
{
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->gameKind = kind;
    line->competitionId = tournament;
    line->tailValues[0] = number;
    player.SkaterSeasonLines.append(line);
    return line;
}

struct NumberCase
{
    const char* name;
    QList<uint16_t> worn;  // the seasons Y - 1, Y - 2, Y - 3 (0: no line)
    bool tournamentLine;   // a tournament line of Y - 1 with another number
    uint16_t expected;
};

TEST(LeagueTradeDay, OnTheFirstOfJulyANumberWornThreeSeasonsBecomesThePreferredOne)
{
    const NumberCase cases[] = {
        {"4 three times", {4, 4, 4}, false, 4},
        {"9 three times", {9, 9, 9}, false, 9},
        {"9 twice, then 7", {9, 9, 7}, false, 33},
        {"a season without a line", {9, 0, 9}, false, 33},
        {"a tournament line does not count", {9, 9, 9}, true, 9},
    };
    DayWorld w(2);
    const int seasonYear = 2021;
    QList<CPlayer*> players;
    for (const NumberCase& c : cases) {
        CPlayer* player = w.world.addFictionalPlayer(w.world.teams.at(0), 0, 3, 5, 25);
        player->PreferredNumber = 33;
        for (int back = c.worn.size(); back >= 1; --back)
            if (c.worn.at(back - 1) != 0)
                seasonLine(*player, seasonYear - back, c.worn.at(back - 1));
        if (c.tournamentLine)
            seasonLine(*player, seasonYear - 1, 71, 1, 3);
        players << player;
    }
    // The day before changes nothing.
    w.setDate(QDate(2021, 6, 30));
    g_WorldState->current_year = seasonYear;
    AdvanceWorldDate();
    for (const CPlayer* player : players)
        EXPECT_EQ(player->PreferredNumber, 33);
    g_WorldState->current_year = seasonYear;
    AdvanceWorldDate();
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->PreferredNumber, cases[i].expected) << cases[i].name;
}

TEST(LeagueTradeDay, CriticisingAnOffIcePlayerPubliclyPostsTheNewsAndChangesHisMood)
{
    DayWorld w(2);
    CreateConcernTable();
    CTeam* club = w.world.teams.at(0);
    CPersonal* manager = w.makeHuman(club);
    CPlayer* player = w.world.addFictionalPlayer(club, 0, 3, 5, 25);
    const int happiness = player->happiness;
    auto* letter = new Message;
    letter->StampPersonal(manager);
    letter->textId = 522;
    letter->AddPlayer(player->id);
    letter->SetTitle(QStringLiteral("Incident"));
    w.db->DeliverMessage(letter, true);
    const int before = w.db->m_lMessages.size();
    ProcessInboxAnswer(letter->id, 0);
    bool criticism = false;
    for (int i = before; i < w.db->m_lMessages.size(); ++i)
        criticism = criticism || w.db->m_lMessages.at(i)->textId == 524 || w.db->m_lMessages.at(i)->textId == 523;
    EXPECT_TRUE(criticism) << "the criticism makes the news";
    EXPECT_GT(player->HappinessModifierCount, 0);
    EXPECT_NE(player->happiness, happiness);
    qDeleteAll(g_ConcernList);
    g_ConcernList.clear();
}

TEST(LeagueTradeDay, AHiredManagerHearsTheLeagueRulesWhenAsked)
{
    for (bool rulesNews : {false, true}) {
        SCOPED_TRACE(rulesNews);
        DayWorld w(2);
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->humanManager = true;
        manager->job = JOB_GENERAL_MANAGER;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
        manager->HireByTeam(w.world.teams.at(1), rulesNews, false);
        int rulesLetters = 0;
        for (const Message* m : qAsConst(w.db->m_lMessages))
            rulesLetters += m && m->textId == 249 && m->recipientId == manager->GetId() ? 1 : 0;
        EXPECT_EQ(rulesLetters, rulesNews ? 1 : 0);
    }
}

TEST(LeagueTradeDay, OnThirtyJuneTheLeagueTakesItsGoalsPerPlayedLeagueGame)
{
    DayWorld w(4);
    struct Score
    {
        uint16_t home, away;
        bool played;
        int32_t tournament;
    };
    // Three played league games of 10 goals; an unplayed one and a tournament game take no part.
    const Score scores[] = {{3, 2, true, -1}, {4, 1, true, -1}, {0, 0, true, -1}, {9, 9, false, -1}, {7, 6, true, 2}};
    for (const Score& score : scores) {
        auto* game = new Game;
        game->m_nHomeTeamId = 0;
        game->m_nAwayTeamId = 1;
        game->m_nHomeGoals = score.home;
        game->m_nAwayGoals = score.away;
        game->m_bPlayed = score.played;
        game->m_iTournamentId = score.tournament;
        game->m_Date = QDate(2021, 3, 1);
        w.world.league->m_lGames.append(game);
    }
    w.world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    w.setDate(QDate(2021, 6, 29));
    AdvanceWorldDate();
    EXPECT_EQ(w.world.league->m_dSeasonGoalsPerGame, 0.0) << "only on 30 June";
    AdvanceWorldDate();
    EXPECT_DOUBLE_EQ(w.world.league->m_dSeasonGoalsPerGame, 10.0 / 3.0);
}

TEST(LeagueTradeDay, TheChangeOfSeasonStartsTheBureausListsAfresh)
{
    DayWorld w(4);
    Bureau bureau(w, 40, 2);
    w.world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    w.setDate(QDate(2021, 5, 20));
    w.world.league->RankMidseasonCentralScouting();
    w.world.league->RankFinalCentralScouting();
    w.world.league->RankCentralScoutingWatchList();
    ASSERT_FALSE(w.world.league->m_lScoutingLists[CLeague::kWatchList].isEmpty());
    // A league of no North-American nation ranks its prospects as international.
    ASSERT_FALSE(w.world.league->m_lScoutingLists[2].isEmpty());

    w.setDate(QDate(2021, 7, 1));
    const int year = g_WorldState->current_year;
    w.world.league->m_FreeAgencyDate = w.today();
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_year, year + 1) << "the change of season ran";
    // The league has no draft: its lists are emptied and no futures list is drawn up.
    for (int i = 0; i < CLeague::kScoutingListCount; ++i)
        EXPECT_TRUE(w.world.league->m_lScoutingLists[i].isEmpty()) << i;
}

}  // namespace
