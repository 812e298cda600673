// The free-agent centre's lists, pages, open offers, recent signings and money rows.
#include "app/contracts/transfer_centre.h"

#include "app/office/cap_today.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TransferCenterScreen", text);
}

// A negative id means no team and skips the lookup. An id that resolves to no team belongs to no
// league, so both cases answer false.
bool ofLeague(int32_t teamId, const CLeague& league)
{
    const CTeam* team = teamId >= 0 ? CTeam::get(teamId) : nullptr;
    return team && team->GetLeagueId() == league.GetId();
}

// Null when the club has no league or the league no rules; callers have to test for it.
const LeagueRules* rulesOf(const CTeam& club)
{
    const CLeague* league = CLeague::get(club.GetLeagueId());
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

// Uses the money rows' colour codes: 2 for a positive amount, 1 for a negative one, 0 for exactly
// zero.
int colourOf(int32_t value)
{
    return value > 0 ? 2 : (value < 0 ? 1 : 0);
}

}  // namespace

bool withinTransferWindow(const QDate& date, const QDate& today)
{
    // The oldest day of the window is included, and a date after today passes too, since there is
    // no upper bound. An invalid date on either side gives false.
    return date.isValid() && today.isValid() && date >= today.addDays(-kTransferWindowDays);
}

QList<CPlayer*> transferCentreFreeAgents(const CLeague& league, int32_t teamId, bool quick)
{
    // The collecting call leaves its result in the shared g_PlayerResultList, so it has to run
    // before the return reads that list. The quick list covers the league as a whole and ignores
    // teamId.
    if (quick)
        collectLeaguePlayerList(LEAGUE_LIST_LEAGUE_SIGNABLE, league.GetId(), -1);
    else
        collectLeaguePlayerList(LEAGUE_LIST_TEAM_SIGNABLE, league.GetId(), teamId);
    return g_PlayerResultList;
}

// Leaves out column set 1, so positions here differ from those in leagueRosterEntries: with sets
// 0, 1, 2 the entry at index 1 is set 2. Translate an index only through the functions below, and
// with the same fogOfWar value that filled the list.
QList<LeagueRosterEntry> transferCentreEntries(bool fogOfWar)
{
    QList<LeagueRosterEntry> entries;
    for (const LeagueRosterEntry& entry : leagueRosterEntries(fogOfWar))
        if (entry.columnSet != 1)
            entries.append(entry);
    return entries;
}

int transferCentreColumnSetAt(int index, bool fogOfWar)
{
    const QList<LeagueRosterEntry> entries = transferCentreEntries(fogOfWar);
    return index >= 0 && index < entries.size() ? entries.at(index).columnSet : -1;
}

int transferCentreIndexOf(int columnSet, bool fogOfWar)
{
    const QList<LeagueRosterEntry> entries = transferCentreEntries(fogOfWar);
    for (int i = 0; i < entries.size(); ++i)
        if (columnSet >= 0 && entries.at(i).columnSet == columnSet)
            return i;
    // An unknown or negative set selects the first entry, whereas transferCentreColumnSetAt
    // reports a bad index as -1.
    return 0;
}

int transferCentreEffectiveSet(int columnSet, bool fogOfWar)
{
    for (const LeagueRosterEntry& entry : transferCentreEntries(fogOfWar))
        if (columnSet >= 0 && entry.columnSet == columnSet)
            return columnSet;
    // Set 0 is the fallback when the wanted set is not on offer, for example because the entries
    // differ under fogOfWar.
    return 0;
}

int transferCentreLastPage(int rows)
{
    // Pages count from 0. Subtracting one row first keeps an exactly full page from opening an
    // empty one: a page's worth of rows ends on page 0, one row more on page 1.
    return rows <= 0 ? 0 : (rows - 1) / kTransferCentrePageRows;
}

int transferCentrePage(int page, int rows)
{
    // The upper limit is applied first and is never negative, so an empty list always gives page
    // 0.
    return std::max(0, std::min(page, transferCentreLastPage(rows)));
}

bool transferCentreOfferStanding(const Contract& offer)
{
    return offer.WillSign;
}

QList<TransferCentreOffer> transferCentreOffers(const CTeam& club, int limit)
{
    QList<TransferCentreOffer> out;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // Tested before each player, so a limit of zero or less returns nothing. The rows are the
        // first ones in player list order, not the newest or largest offers.
        if (out.size() >= limit)
            break;
        if (!player || player->retired || player->IsSlotFree())
            continue;
        const int index = club.GetContractOffer(player->id);
        if (index < 0 || index >= player->Contracts.size())
            continue;
        TransferCentreOffer row;
        row.player = player;
        // Points into the player's own contract list rather than at a copy, so the row must not
        // outlive a change to that list.
        row.offer = &player->Contracts.at(index);
        row.active = transferCentreOfferStanding(*row.offer);
        for (const Contract& contract : player->Contracts)
            if (contract.ChosenOffer) {
                // Only the first chosen offer counts, and it may be this club's own. A team id
                // that no longer resolves becomes -1, so the row never names a team that cannot be
                // looked up.
                row.topOfferTeamId = CTeam::get(contract.TeamId) ? contract.TeamId : -1;
                break;
            }
        out.append(row);
    }
    return out;
}

QList<TransferCentreSigning> transferCentreSignings(const CLeague& league, const QDate& today)
{
    QList<TransferCentreSigning> out;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree() || !player->GetContract(false, false))
            continue;
        for (const PlayerTransaction& t : qAsConst(player->Transactions)) {
            // The signing must have brought him to the organisation he is in now, so one with a
            // club he has since left is not listed. Several matching signings inside the window
            // give several rows.
            if (t.Kind != TRANSACTION_SIGNING || t.ToTeamId != player->FranchiseId ||
                !withinTransferWindow(t.Date, today))
                continue;
            // Either side is enough, so a player who left this league for another one is listed as
            // well.
            if (ofLeague(t.ToTeamId, league) || ofLeague(t.FromTeamId, league))
                out.append({t.Date, player, t.ToTeamId});
        }
    }
    // Newest first; the stable sort keeps signings of the same day in player list order, so the
    // rows do not shuffle between refreshes.
    std::stable_sort(out.begin(), out.end(),
                     [](const TransferCentreSigning& a, const TransferCentreSigning& b) { return a.date > b.date; });
    return out;
}

QVector<TransferCentreMoneyRow> transferCentreMoney(const CTeam& club, const CPersonal* manager)
{
    // The budget, the offers and the free-agent money show figures only to the club's own manager;
    // other viewers get "No Info" in the neutral colour.
    const bool own = manager && manager->GetTeamId() == club.id;
    const QString noInfo = tr("No Info");
    const LeagueRules* rules = rulesOf(club);
    const int32_t cap = rules ? rules->GetSalaryCap() : 0;
    const int32_t activePayroll = club.GetPayroll(true, true, false);
    const int32_t offeredCapHit = club.GetOfferedCapHit();
    const int32_t forFreeAgents = own ? club.GetAvailableMoneyFas(true) : 0;
    // The room under the cap the game holds the club to today (buy-outs and retained salaries in it, the
    // off-season cushion or the in-season cap), as Finances shows it, less what the open offers would add.
    const int64_t spare = cap < 1 ? 0 : int64_t(capTodayOf(club).room) - offeredCapHit;
    // The subtraction runs in 64 bits and the result is clamped before narrowing, so an extreme
    // value cannot flip its sign and with it the colour. Room of 2,000,000 with 3,500,000 offered
    // gives -1,500,000, shown in red.
    const int32_t capSpare = int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, spare)));
    const QString none = QStringLiteral("-");
    return {
        {tr("Budget"), QStringLiteral("PayrollBudget"), own ? moneyToString(club.playerBudget) : noInfo, 0},
        {tr("Player Payroll"), QStringLiteral("CurrentPayroll"), moneyToString(clubContractSalaries(club)), 0},
        {tr("Offered Contracts"), QStringLiteral("OfferedContracts"), own ? moneyToString(club.offeredMoneySum) : noInfo,
         0},
        {tr("Money for FAs"), QStringLiteral("AvailableMoneyFas"), own ? moneyToString(forFreeAgents) : noInfo,
         own ? colourOf(forFreeAgents) : 0},
        {tr("Payroll Active Roster"), QStringLiteral("PayrollActiveRoster"), moneyToString(activePayroll), 0},
        {tr("Salary Cap (Reg. Season)"), QStringLiteral("SalaryCap"), cap < 1 ? none : moneyToString(cap), 0},
        {tr("Offered Cap Hit"), QStringLiteral("OfferedContractsTwo"), own ? moneyToString(offeredCapHit) : noInfo, 0},
        {tr("Salary Cap Space"), QStringLiteral("SalaryCapSpare"), cap < 1 ? none : moneyToString(capSpare),
         cap < 1 ? 0 : colourOf(capSpare)},
    };
}

// The same captions and object names in the same order as transferCentreMoney, with empty values,
// for use without a club. A row added or renamed in one has to be changed in the other.
QVector<TransferCentreMoneyRow> transferCentreMoneyCaptions()
{
    return {
        {tr("Budget"), QStringLiteral("PayrollBudget"), QString(), 0},
        {tr("Player Payroll"), QStringLiteral("CurrentPayroll"), QString(), 0},
        {tr("Offered Contracts"), QStringLiteral("OfferedContracts"), QString(), 0},
        {tr("Money for FAs"), QStringLiteral("AvailableMoneyFas"), QString(), 0},
        {tr("Payroll Active Roster"), QStringLiteral("PayrollActiveRoster"), QString(), 0},
        {tr("Salary Cap (Reg. Season)"), QStringLiteral("SalaryCap"), QString(), 0},
        {tr("Offered Cap Hit"), QStringLiteral("OfferedContractsTwo"), QString(), 0},
        {tr("Salary Cap Space"), QStringLiteral("SalaryCapSpare"), QString(), 0},
    };
}

QString transferCentreContractsText(const CTeam& club)
{
    const LeagueRules* rules = rulesOf(club);
    // Without rules the text is empty, which differs from the "-" shown when rules exist but set
    // no maximum. With 46 contracts, 3 open offers and a maximum of 50 it reads "49 / 50".
    if (!rules)
        return QString();
    // Rules that keep no contract maximum (0, as a historical league's) count the contracts against none.
    return QStringLiteral("%1 / %2")
        .arg(int(club.CountContracts(false)) + int(club.CountOpenContractOffers()))
        .arg(rules->ContractMaximum == 0 ? QStringLiteral("-") : QString::number(rules->ContractMaximum));
}
