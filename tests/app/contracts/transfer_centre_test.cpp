// The free-agent centre and its summary without a window: pages of the free-agent list, the 90-day window, the
// open offers, the money rows, the contract count, every club's players added and lost with exact totals, and the
// ranking as a sorted copy.
#include "app/contracts/transfer_centre.h"
#include "app/contracts/transfer_summary.h"

#include "ai/trade_history.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "support/open_world_hooks.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Builds a history entry by hand. A team id of -1 stands for no club, as in the signings below,
// which have a club only on the receiving side.
PlayerTransaction move(const QDate& date, uint8_t kind, const CPlayer* player, int32_t from, int32_t to)
{
    PlayerTransaction t;
    t.Date = date;
    t.Kind = kind;
    t.PersonId = player->id;
    t.FromTeamId = from;
    t.ToTeamId = to;
    return t;
}

// A player of the club under a current contract of two seasons, without transactions.
CPlayer* playerOf(FixtureWorld& world, CTeam* club, double ability)
{
    CPlayer* player = world.addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 27);
    // The ability is set directly and the scouting error is zero, so that the order of the
    // players' values follows the numbers the tests pass in.
    player->Ability = ability;
    player->ScoutingError = 0;
    player->Transactions.clear();
    player->Contracts.clear();
    player->AddContract();
    Contract& c = player->Contracts.last();
    c.TeamId = club->id;
    c.Status = CONTRACT_STATUS_CURRENT;
    c.CurrentSeason = 0;
    // The slots after the second hold -1, which ends the contract after two seasons.
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        c.SetSalary(slot, 0, slot < 2 ? 800000 : -1);
    return player;
}

TEST(TransferCentre, PagesOfAHundredNeverEndOnAnEmptyPage)
{
    // The last page is (rows - 1) / 100 in whole numbers, with 0 for an empty list: 100 rows still
    // fit on page 0, 101 rows need page 1, and 200 rows end on page 1 and not on an empty page 2.
    const struct
    {
        int rows;
        int lastPage;
    } cases[] = {{0, 0}, {1, 0}, {99, 0}, {100, 0}, {101, 1}, {200, 1}, {201, 2}, {300, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(transferCentreLastPage(c.rows), c.lastPage) << c.rows;
        // Page 7 lies beyond the end in every case, so it is pulled back to the last page; a
        // negative page becomes 0.
        EXPECT_EQ(transferCentrePage(7, c.rows), c.lastPage) << "a shrunk list moves back, " << c.rows;
        EXPECT_EQ(transferCentrePage(-1, c.rows), 0);
    }
}

TEST(TransferCentre, TheWindowHoldsNinetyDays)
{
    const QDate today(2021, 1, 2);
    // The limit is inclusive: 90 days back is inside and 91 is outside.
    EXPECT_TRUE(withinTransferWindow(today.addDays(-90), today));
    EXPECT_FALSE(withinTransferWindow(today.addDays(-91), today));
    // Five days apart, but day 363 of one year against day 2 of the next, so the distance has to
    // be taken between full dates and not between days of the year.
    EXPECT_TRUE(withinTransferWindow(QDate(2020, 12, 28), today)) << "across the new year";
    EXPECT_TRUE(withinTransferWindow(today.addDays(3), today)) << "later dates count";
    // An invalid date is outside the window, so an entry without a date is not counted.
    EXPECT_FALSE(withinTransferWindow(QDate(), today));
}

TEST(TransferCentre, ColumnSetsLeaveOutBiographyAndHiddenRatings)
{
    // The sizes count separators as well as column sets, because positions in this list are
    // positions in the selection box. They must not be mixed up with the numbers of the sets.
    EXPECT_EQ(transferCentreEntries(false).size(), 19);
    EXPECT_EQ(transferCentreEntries(true).size(), 13) << "11 sets and 2 separators under Fog of War";
    EXPECT_EQ(transferCentreColumnSetAt(1, false), 19) << "Contract second";
    // Set 11 sits at position 7 under Fog of War and at 13 without it; the six entries that drop
    // out all stand before it, which is the whole difference between 19 and 13.
    EXPECT_EQ(transferCentreIndexOf(11, true), 7) << "Stats: Summary";
    EXPECT_EQ(transferCentreIndexOf(11, false), 13);
    EXPECT_EQ(transferCentreColumnSetAt(3, false), -1) << "a separator";
    // A set that cannot be offered falls back to set 0, whether its ratings are hidden or the
    // centre never lists it.
    EXPECT_EQ(transferCentreEffectiveSet(7, true), 0);
    EXPECT_EQ(transferCentreEffectiveSet(1, false), 0) << "Biography is not offered here";
}

TEST(TransferCentre, SigningsOfTheLeagueNewestFirst)
{
    FixtureWorld world;
    CTeam* a = world.teams.at(0);
    CTeam* b = world.teams.at(1);
    const QDate today(2020, 8, 15);
    CPlayer* recent = playerOf(world, a, 5);
    recent->Transactions << move(today.addDays(-2), TRANSACTION_SIGNING, recent, -1, a->id);
    CPlayer* older = playerOf(world, b, 5);
    // Exactly 90 days old, so it is the oldest signing that is still listed; the next player's is
    // one day older and drops out.
    older->Transactions << move(today.addDays(-90), TRANSACTION_SIGNING, older, -1, b->id);
    CPlayer* stale = playerOf(world, b, 5);
    stale->Transactions << move(today.addDays(-91), TRANSACTION_SIGNING, stale, -1, b->id);
    CPlayer* movedOn = playerOf(world, b, 5);
    // He signed with A five days ago but is now under contract with B, so the signing no longer
    // describes where he plays and is left out.
    movedOn->Transactions << move(today.addDays(-5), TRANSACTION_SIGNING, movedOn, -1, a->id);
    const QList<TransferCentreSigning> signings = transferCentreSignings(*world.league, today);
    ASSERT_EQ(signings.size(), 2);
    EXPECT_EQ(signings.at(0).player, recent);
    EXPECT_EQ(signings.at(0).teamId, a->id);
    EXPECT_EQ(signings.at(1).player, older);
}

TEST(TransferCentre, OpenOffersAtMostTwentyWithTheirMarks)
{
    FixtureWorld world;
    CTeam* club = world.teams.at(0);
    CTeam* other = world.teams.at(1);
    QList<CPlayer*> players;
    // 25 offers are more than the list shows by default, so the cut at twenty takes effect.
    for (int i = 0; i < 25; ++i) {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 4, 27, world.league);
        p->FranchiseId = -1;
        p->Contracts.clear();
        p->AddContract();
        Contract& offer = p->Contracts.last();
        offer.TeamId = club->id;
        offer.Status = CONTRACT_STATUS_OFFER;
        // Only the second player's offer is not standing. It must stay on the list and merely be
        // marked inactive.
        offer.WillSign = i != 1;
        offer.SetSalary(0, 0, 600000);
        players << p;
    }
    // The first player gets a second open offer, from the other club, marked as the one he
    // prefers; this is what topOfferTeamId reports. The third player has no chosen offer and
    // reports -1.
    players.at(0)->AddContract();
    players.at(0)->Contracts.last().TeamId = other->id;
    players.at(0)->Contracts.last().Status = CONTRACT_STATUS_OFFER;
    players.at(0)->Contracts.last().ChosenOffer = true;
    const QList<TransferCentreOffer> offers = transferCentreOffers(*club);
    ASSERT_EQ(offers.size(), 20);
    EXPECT_EQ(offers.at(0).player, players.at(0));
    EXPECT_EQ(offers.at(0).topOfferTeamId, other->id);
    EXPECT_EQ(offers.at(2).topOfferTeamId, -1);
    EXPECT_TRUE(offers.at(0).active);
    EXPECT_FALSE(offers.at(1).active) << "not standing: drawn grey";
    players.at(2)->retired = true;
    // With the limit raised to 25, the cut at twenty cannot be the reason that the retired player
    // is missing.
    for (const TransferCentreOffer& o : transferCentreOffers(*club, 25))
        EXPECT_NE(o.player, players.at(2)) << "a retired player's offer is not listed";
}

TEST(TransferCentre, MoneyRowsForTheOwnClubAndAnother)
{
    FixtureWorld world;
    CTeam* club = world.teams.at(0);
    CTeam* other = world.teams.at(1);
    // The manager's teamId is what makes a club the own one: the same function shows all figures
    // for his club and hides some for another.
    CPersonal manager;
    manager.teamId = club->id;
    club->playerBudget = 30000000;
    club->offeredMoneySum = 1500000;
    // A cap of 0 means no cap, so both cap rows show a dash and not an amount.
    world.rules->SalaryCap = 0;
    world.rules->ContractMaximum = 50;
    // Looks a row up by its object name, so the checks do not depend on the order of the rows. A
    // name that is not there gives a default row.
    const auto valueOf = [](const QVector<TransferCentreMoneyRow>& rows, const char* name) {
        for (const TransferCentreMoneyRow& row : rows)
            if (row.objectName == QLatin1String(name))
                return row;
        return TransferCentreMoneyRow{};
    };
    const QVector<TransferCentreMoneyRow> own = transferCentreMoney(*club, &manager);
    ASSERT_EQ(own.size(), 8);
    EXPECT_EQ(valueOf(own, "PayrollBudget").value, QStringLiteral("$30,000,000"));
    EXPECT_EQ(valueOf(own, "OfferedContracts").value, QStringLiteral("$1,500,000"));
    EXPECT_EQ(valueOf(own, "SalaryCap").value, QStringLiteral("-")) << "no cap";
    EXPECT_EQ(valueOf(own, "SalaryCapSpare").value, QStringLiteral("-"));
    EXPECT_EQ(valueOf(own, "PayrollActiveRoster").caption, QStringLiteral("Payroll Active Roster"));
    EXPECT_EQ(valueOf(own, "SalaryCap").caption, QStringLiteral("Salary Cap (Reg. Season)"));
    const QVector<TransferCentreMoneyRow> theirs = transferCentreMoney(*other, &manager);
    // Another club's budget and its offers are hidden, while its current payroll stays visible to
    // everyone.
    for (const char* hidden : {"PayrollBudget", "OfferedContracts", "OfferedContractsTwo", "AvailableMoneyFas"})
        EXPECT_EQ(valueOf(theirs, hidden).value, QStringLiteral("No Info")) << hidden;
    EXPECT_NE(valueOf(theirs, "CurrentPayroll").value, QStringLiteral("No Info"));

    // Gives the club a payroll of at least this player's 800,000 salary, far above the cap of
    // 1,000 set next, so the cap space turns negative.
    playerOf(world, club, 5.0);
    // The club's in-season cap follows the league's, as the change of season copies it.
    world.rules->SalaryCap = 1000;
    club->regularSeasonSalaryCap = 1000;
    const TransferCentreMoneyRow spare = valueOf(transferCentreMoney(*club, &manager), "SalaryCapSpare");
    EXPECT_EQ(spare.colour, 1) << "a payroll above a tiny cap reads red";
    // Both the league's cap and the club's copy have to be raised together. The same payroll now
    // leaves room, and the colour changes from 1 to 2.
    world.rules->SalaryCap = 900000000;
    club->regularSeasonSalaryCap = 900000000;
    EXPECT_EQ(valueOf(transferCentreMoney(*club, &manager), "SalaryCapSpare").colour, 2);
    // Under a cap the captions are the box's own in every phase and the cap is the league's regular-season cap,
    // as its caption says; the cap space is the room the game holds the club to today (the off-season cushion in
    // it) less the open offers' cap hit.
    const struct
    {
        const char* name;
        uint16_t phase;
        int32_t room;
    } phases[] = {{"regular season", SEASON_REGULAR, 900000000}, {"off-season", SEASON_OFFSEASON, 990000000}};
    // The off-season room is the cap plus a tenth of it: 900,000,000 + 90,000,000 = 990,000,000.
    // The cap row must stay at 900,000,000 in both phases, so only the space row may move.
    for (const auto& p : phases) {
        SCOPED_TRACE(p.name);
        world.league->m_nSeasonPhase = p.phase;
        const QVector<TransferCentreMoneyRow> capped = transferCentreMoney(*club, &manager);
        const QVector<TransferCentreMoneyRow> captions = transferCentreMoneyCaptions();
        // The sizes must agree before the loop reads both lists by the same index.
        ASSERT_EQ(capped.size(), captions.size());
        for (int i = 0; i < capped.size(); ++i)
            EXPECT_EQ(capped.at(i).caption, captions.at(i).caption) << i;
        EXPECT_EQ(valueOf(capped, "PayrollActiveRoster").caption, QStringLiteral("Payroll Active Roster"));
        EXPECT_EQ(valueOf(capped, "SalaryCap").caption, QStringLiteral("Salary Cap (Reg. Season)"));
        EXPECT_EQ(valueOf(capped, "SalaryCapSpare").caption, QStringLiteral("Salary Cap Space"));
        EXPECT_EQ(valueOf(capped, "SalaryCap").value, moneyToString(900000000));
        // The expected amount is built from the club's own figures: room less payroll, less cap
        // penalty, less the cap hit of open offers. The check therefore holds whatever contracts
        // the fixture gives the club.
        EXPECT_EQ(valueOf(capped, "SalaryCapSpare").value,
                  moneyToString(p.room - club->GetPayroll(true, true, false) - club->CurrentCapPenalty() -
                                club->GetOfferedCapHit()));
    }
    // Open offers are counted with the contracts, and the 50 is the ContractMaximum set at the
    // start of the test.
    EXPECT_EQ(transferCentreContractsText(*club),
              QStringLiteral("%1 / 50").arg(int(club->CountContracts(false)) + int(club->CountOpenContractOffers())));
}

TEST(TransferSummary, TotalsAreExactSums)
{
    // Whole values are written without a decimal part, and halves and the minus sign are kept.
    EXPECT_EQ(transferSummaryValueText(7.0), QStringLiteral("7"));
    EXPECT_EQ(transferSummaryValueText(6.5), QStringLiteral("6.5"));
    EXPECT_EQ(transferSummaryValueText(-1.5), QStringLiteral("-1.5"));

    FixtureWorld world;
    CTeam* a = world.teams.at(0);
    const QDate today(2020, 8, 15);
    for (int i = 0; i < 2; ++i) {
        CPlayer* p = playerOf(world, a, 7.0);
        p->Transactions << move(today.addDays(-1), TRANSACTION_SIGNING, p, -1, a->id);
    }
    const QList<TransferSummaryClub> clubs = transferSummaryClubs(*world.league, today);
    ASSERT_FALSE(clubs.isEmpty());
    EXPECT_EQ(clubs.at(0).club, a);
    // The value of one player is read from the first row, and since both have the same ability the
    // total must be twice that. Cutting each value to a whole number before adding would lose a
    // half for each player.
    const double each = halfStars(clubs.at(0).added.rows.value(0).player->GetPerceivedAbility(nullptr, nullptr));
    ASSERT_EQ(clubs.at(0).added.rows.size(), 2);
    EXPECT_DOUBLE_EQ(clubs.at(0).added.total, 2 * each) << "3.5 + 3.5 makes 7, not 6";
}

// The summary's edges: the window across the new year, a club that lost a player who signed elsewhere, a trade kept
// once, and the players' histories left in their order.
TEST(TransferSummary, EveryClubsGainsAndLossesOverNinetyDays)
{
    FixtureWorld world;
    CTeam* a = world.teams.at(0);
    CTeam* b = world.teams.at(1);
    CTeam* c = world.teams.at(2);
    const QDate today(2021, 1, 2);

    // A trade of 28 December from A to B, in the trade history.
    CPlayer* traded = playerOf(world, b, 6.0);
    // The entry is allocated here and handed to the global trade history, which is emptied by hand
    // at the end. The player himself has no transactions, so his row can only come from this
    // entry.
    auto* trade = new TradeHistoryEntry;
    trade->date = QDate(2020, 12, 28);
    trade->teamA = a->id;
    trade->teamB = b->id;
    trade->playersToB << traded->id;
    g_TradeHistoryList << trade;
    // His contract with A ended and he signed with C.
    CPlayer* left = playerOf(world, c, 8.0);
    // The entry for an ended contract names the club he left as the receiving team, with -1 on the
    // other side. It has to be read as a loss for A, while the signing ten days later is a gain
    // for C.
    left->Transactions << move(today.addDays(-30), TRANSACTION_SIGNING, left, -1, c->id)
                       << move(today.addDays(-40), TRANSACTION_CONTRACT_ENDED, left, -1, a->id);
    // 91 days ago: out of the window.
    CPlayer* old = playerOf(world, b, 9.0);
    // He has the highest ability of all, so he would head B's gains if the window let him in.
    old->Transactions << move(today.addDays(-91), TRANSACTION_SIGNING, old, -1, b->id);
    // A transfer kept by the player and by the trade history counts once.
    CPlayer* bought = playerOf(world, c, 5.0);
    bought->Transactions << move(today.addDays(-3), TRANSACTION_TRANSFER, bought, b->id, c->id);
    auto* transfer = new TradeHistoryEntry;
    // Date, clubs and player are the same as in his own transaction, which is how the two records
    // can be known as one move.
    transfer->date = today.addDays(-3);
    transfer->teamA = b->id;
    transfer->teamB = c->id;
    transfer->playersToB << bought->id;
    g_TradeHistoryList << transfer;
    // A copy taken before the summary runs, to show afterwards that collecting the moves did not
    // sort or change the player's own history.
    const QVector<PlayerTransaction> orderBefore = left->Transactions;

    const QList<TransferSummaryClub> clubs = transferSummaryClubs(*world.league, today);
    // Finds a club's block by pointer. A club without one gives an empty block, so the checks on
    // it compare against empty tables.
    const auto clubOf = [&](const CTeam* team) {
        for (const TransferSummaryClub& club : clubs)
            if (club.club == team)
                return club;
        return TransferSummaryClub{};
    };
    const auto names = [](const TransferSummaryTable& table) {
        QList<CPlayer*> out;
        for (const TransferSummaryRow& row : table.rows)
            out << row.player;
        return out;
    };
    EXPECT_EQ(names(clubOf(b).added), QList<CPlayer*>{traded}) << "the 28 December trade counts on 2 January";
    EXPECT_EQ(clubOf(b).added.rows.value(0).via, QStringLiteral("Trade"));
    // The rows are ordered by value and not by date: the player of ability 8 stands before the one
    // of 6, although the trade is the more recent loss.
    EXPECT_EQ(names(clubOf(a).lost), (QList<CPlayer*>{left, traded})) << "both losses, highest value first";
    EXPECT_EQ(clubOf(a).lost.rows.value(0).via, QStringLiteral("Free Agency"));
    EXPECT_EQ(names(clubOf(c).added), (QList<CPlayer*>{left, bought}));
    EXPECT_EQ(names(clubOf(b).lost), QList<CPlayer*>{bought}) << "the transfer once";
    // A gained nobody, so its balance is just its losses with a minus sign: the balance is the
    // added total less the lost total.
    EXPECT_DOUBLE_EQ(clubOf(a).gained(), -clubOf(a).lost.total);
    for (const TransferSummaryClub& club : clubs)
        EXPECT_FALSE(names(club.added).contains(old));

    ASSERT_EQ(left->Transactions.size(), orderBefore.size());
    for (int i = 0; i < orderBefore.size(); ++i)
        EXPECT_EQ(left->Transactions.at(i).Date, orderBefore.at(i).Date) << "the history keeps its order";

    const QList<TransferSummaryClub> ranked = transferSummaryRanking(clubs);
    ASSERT_EQ(ranked.size(), clubs.size());
    // C added two players and lost none, so it leads. A lost two and added none, so it comes last,
    // with B's one gain and one loss in between.
    EXPECT_EQ(ranked.first().club, c);
    EXPECT_EQ(ranked.last().club, a);
    for (int i = 1; i < ranked.size(); ++i)
        EXPECT_GE(ranked.at(i - 1).gained(), ranked.at(i).gained());
    // The ranking returns a list of its own, so the list passed in must still begin with A.
    EXPECT_EQ(clubs.first().club, a) << "the blocks keep the league's order";

    // qDeleteAll frees the entries but leaves their pointers in the list, so the list has to be
    // cleared as well before another test reads it.
    qDeleteAll(g_TradeHistoryList);
    g_TradeHistoryList.clear();
}

}  // namespace

// The free-agent centre lists, by either of its lists, only the free agents the club (or, in its quick list, a club
// of the league) may sign: one who has agreed with another club and one below the league's minimum age are left
// out, as the offer would be refused.
TEST(TransferCentre, OnlyFreeAgentsTheClubMaySignAreListed)
{
    FixtureWorld world;
    rkv_test::ScopedOpenWorldHooks hooks;
    // The rules are reached through the league's rules index, and the pointer is checked before
    // the minimum age is written through it.
    LeagueRules* rules = LeagueRules::get(world.league->GetRulesIndex());
    ASSERT_NE(rules, nullptr);
    rules->MinimumAge = 18;
    CTeam* club = world.teams.at(0);
    QList<CPlayer*> free;
    // Four free agents: the first and last stay as they are and must be listed, while the second
    // and third each get one reason to be left out. An empty list would thus fail the test too.
    for (int i = 0; i < 4; ++i) {
        CPlayer* player = world.addFictionalPlayer(nullptr, i % 2, POSITION_CENTRE, 5, 25 + i);
        player->InUse = true;
        free.append(player);
    }
    CPlayer* agreed = free.at(1);
    agreed->SignedTeam = world.teams.at(2)->id;
    CPlayer* tooYoung = free.at(2);
    // His birth date is moved to 15 years before the current date, which puts him under the
    // minimum of 18 set above.
    tooYoung->birthDate = g_WorldState->current_date.addYears(-15);
    // Both kinds of list are held to the same expectations, and the trace names the one that was
    // being read when a check fails.
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "the league's quick list" : "the club's list");
        const QList<CPlayer*> listed = transferCentreFreeAgents(*world.league, club->id, quick);
        EXPECT_TRUE(listed.contains(free.at(0)));
        EXPECT_TRUE(listed.contains(free.at(3)));
        EXPECT_FALSE(listed.contains(agreed)) << "he has agreed with another club";
        EXPECT_FALSE(listed.contains(tooYoung)) << "he is below the league's minimum age";
    }
}
