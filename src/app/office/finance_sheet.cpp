// The finance page's figures: every field worked out from the club, its owner, league, rules and home games.
#include "app/office/finance_sheet.h"

#include "app/office/cap_today.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <cmath>

namespace {

// Fills the finance page as a list of named text fields, each with a colour tone. financeSheet
// first appends every name with "-", then a Writer overwrites the fields it has figures for, so
// whatever is skipped keeps its dash. Sums are worked out in 64 bits and limited to 32 bits only
// when they become text or a stored amount. Arena income comes from homeGameTotals, which walks
// the league's games and then its playoffs, and the cap rows come from capTodayOf so that cap and
// room share one source.
QString tr(const char* text)
{
    return QCoreApplication::translate("FinanceScreen", text);
}

// The order here becomes the order of FinanceSheet::values. A field must be listed before Writer
// can fill it, because set leaves the sheet unchanged for a name it doesn't find. The sheet keeps
// these pointers, which stay valid because string literals live as long as the program.
const char* const kFieldNames[] = {
    "PayrollBudgetRnk", "PayrollBudget", "CurrentPayrollRnk", "CurrentPayroll", "AvailableMoneyFas",
    "AvailableMoneyExtensions",
    "TeamownerFirstNameVal", "TeamownerLastNameVal", "TeamownerAgeVal", "TeamownerDOBVal", "TeamownerNatVal",
    "TeamownerNatValInfo", "TeamownerPatienceVal", "TeamownerExpVal", "TeamownerContValInfo",
    "Teammarket", "Fans", "TicketPriceOne",
    "BudgetInfoValue", "TotalExpensesToDate", "RemainingExpenses", "ProjBudgetRoom",
    "ProjBudgetRoom2", "CashValue", "PlayerCompVal", "OfferedContractsVal", "TransferFeesInValue",
    "TransferFeesOutValue", "MoneyFasValue",
    "PlayerPayrollVal", "TotalPlayerExpVal", "BudgetPlayerValue", "BalancePlayerValue", "StaffPayrollVal",
    "StaffCompVal", "TotalStaffExpVal", "BudgetStaffValue", "BalanceStaffValue",
    "PayrollActiveRoster", "CapHitPenalties", "SalaryCap", "SalaryCapSpare", "SalaryCapSpareNext",
    "ArenaNameValue", "ArenaCapacityL1Value", "ArenaQualityValue", "ArenaLuxuryBoxesValue",
    "AverageAttendanceValue", "TotalAttendanceValue", "GateRevenueValue", "ConcessionsRevenueValue",
    "MerchandisingRevenueValue", "LuxuryBoxesRevenueValue", "TotalRevenueArenaValue",
    "NatTvValue", "LocTvValue", "TotalRevenueTvValue",
};

int toneOf(int64_t money)
{
    return money > 0 ? 1 : (money < 0 ? -1 : 0);
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast would
// turn it negative.
int32_t clampMoney(int64_t money)
{
    return int32_t(qBound<int64_t>(INT32_MIN, money, INT32_MAX));
}

QString money(int64_t amount)
{
    return moneyToString(clampMoney(amount));
}

// Attendance and capacity pass the same 32-bit limit as money but are written without the money
// format.
QString count(int64_t n)
{
    return groupedNumberText(clampMoney(n));
}

// Holds a reference to the sheet, so it must not outlive it. Text and tone are written together,
// and the default tone 0 clears a colour set earlier.
class Writer
{
public:
    explicit Writer(FinanceSheet& sheet) : m_sheet(sheet) {}
    void set(const char* name, const QString& text, int tone = 0)
    {
        for (FinanceValue& value : m_sheet.values)
            if (qstrcmp(value.objectName, name) == 0) {
                // A value the world leaves empty (an owner without a name) reads "-" like a missing one.
                value.text = text.trimmed().isEmpty() && qstrcmp(name, "TeamownerNatVal") != 0 ? tr("-") : text;
                value.tone = tone;
                return;
            }
    }
    // Inside the class this name hides the free function, so the call needs the leading :: to
    // reach the formatter.
    void money(const char* name, int64_t amount, bool coloured = false)
    {
        set(name, ::money(amount), coloured ? toneOf(amount) : 0);
    }

private:
    FinanceSheet& m_sheet;
};

void addGame(const Game* game, const CTeam& team, QSet<const Game*>& seen, HomeGameTotals& totals)
{
    // The club's id is narrowed to 16 bits to match the type of the game's home team id. Away
    // games and unplayed games are left out here, before they can touch the totals.
    if (!game || !game->m_bPlayed || game->GetHomeTeamId() != uint16_t(team.id) || seen.contains(game))
        return;
    // Games are told apart by pointer, so one listed in both the schedule and the playoffs adds
    // its income once.
    seen.insert(game);
    ++totals.games;
    totals.attendance += game->m_iAttendance;
    totals.gate += game->m_iGateRevenue;
    totals.concessions += game->m_iConcessionsRevenue;
    totals.luxuryBoxes += game->m_iLuxuryBoxRevenue;
    totals.merchandising += game->m_iMerchandisingRevenue;
}

}  // namespace

int64_t HomeGameTotals::averageAttendance() const
{
    // The negative result lets financeSheet tell "no home game yet" from games played before
    // nobody, which average 0.
    if (games <= 0)
        return -1;
    // 45,001 spectators over 2 games average 22,500.5 and give 22,501.
    return int64_t(std::llround(double(attendance) / double(games)));
}

HomeGameTotals homeGameTotals(const CLeague& league, const CTeam& team)
{
    HomeGameTotals totals;
    QSet<const Game*> seen;
    for (const Game* game : league.m_lGames)
        addGame(game, team, seen, totals);
    // One set serves both passes. A league without a playoff tournament simply adds nothing here.
    if (const CTournament* playoffs = league.GetPlayoffTournament())
        for (int i = 0; i < playoffs->GetGameCount(); ++i)
            addGame(playoffs->GetGame(i), team, seen, totals);
    return totals;
}

// Compares the text of the names, not the pointers, and returns null for an unknown one. The
// result points into values, so it is good only while the sheet lives and the list is not changed.
const FinanceValue* FinanceSheet::find(const char* objectName) const
{
    for (const FinanceValue& value : values)
        if (qstrcmp(value.objectName, objectName) == 0)
            return &value;
    return nullptr;
}

FinanceSheet financeSheet(const CTeam* team, const CPersonal* manager)
{
    FinanceSheet sheet;
    const QString none = tr("-");
    for (const char* name : kFieldNames)
        sheet.values.append({name, none, 0});
    sheet.capHitCaption = tr("Cap Hit");
    sheet.penaltiesCaption = tr("Cap Hit Penalties");
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    // The captions are already set at this point, so even the empty page has its cap wording.
    if (!team || !league || !manager)
        return sheet;
    Writer w(sheet);

    // The first operand is widened so that the whole subtraction runs in 64 bits. A budget of 50
    // million with 30 million spent and 25 million still to pay gives -5 million, shown in red.
    const int32_t budgetRoom = clampMoney(int64_t(team->playerBudget) - team->playerExpensesToDate -
                                          team->GetRemainingExpenses(true));
    const int32_t moneyFas = team->GetAvailableMoneyFas(true);
    const int32_t compensation = team->GetPlayerCompensation();
    // The payroll every screen names: the season's salaries, not the days paid so far plus those still to pay
    // (those two stand apart below as the expenses to date and the remaining expenses).
    const int32_t payroll = clubContractSalaries(*team);

    // On another club the rank is not written and stays "-", while the budget itself is still
    // shown.
    if (manager->teamId == team->id)
        w.set("PayrollBudgetRnk", team->GetBudgetRankText());
    w.money("PayrollBudget", team->playerBudget);
    w.set("CurrentPayrollRnk", team->GetPayrollRankText());
    w.money("CurrentPayroll", payroll);
    w.money("AvailableMoneyFas", moneyFas, true);
    w.money("AvailableMoneyExtensions", team->GetAvailableMoneyExtensions(), true);

    if (const CPersonal* owner = CPersonal::get(team->GetOwner())) {
        w.set("TeamownerFirstNameVal", owner->GetFirstName());
        w.set("TeamownerLastNameVal", owner->GetLastName());
        w.set("TeamownerAgeVal", QString::number(owner->GetAge()));
        w.set("TeamownerDOBVal", owner->birthDate.isValid() ? dateText(owner->birthDate, true) : none);
        if (const Nation* nation = Nation::get(owner->GetNationIndex())) {
            sheet.ownerNation = owner->GetNationIndex();
            // Cleared because the flag takes the place of the text. Writer::set exempts this one
            // name from its rule that blank text becomes "-"; without a nation the dash remains.
            w.set("TeamownerNatVal", QString());
            w.set("TeamownerNatValInfo", nation->GetName());
        }
        w.set("TeamownerPatienceVal", owner->GetPatienceText(false));
        w.set("TeamownerContValInfo", owner->GetConfidenceText());
    }

    w.set("Teammarket", marketSizeText(int16_t(team->GetMarketSize())));
    w.set("Fans", fanLoyaltyText(int16_t(team->GetFanLoyalty())));
    const Arena* arena = Arena::get(team->arenaId);
    // The price needs an arena with seats. It is cut to whole units, not rounded: 54.90 is passed
    // on as 54.
    if (arena && arena->capacity > 0)
        w.money("TicketPriceOne", int64_t(std::trunc(team->ticketPrice)));

    w.money("BudgetInfoValue", team->playerBudget);
    w.money("TotalExpensesToDate", team->playerExpensesToDate);
    w.money("RemainingExpenses", team->GetRemainingExpenses(true));
    w.money("ProjBudgetRoom", budgetRoom, true);

    w.money("ProjBudgetRoom2", budgetRoom, true);
    w.set("CashValue", tr("$0"));
    w.money("PlayerCompVal", compensation);
    w.money("OfferedContractsVal", team->offeredMoneySum);
    w.set("TransferFeesInValue", money(team->transferFeesIn), team->transferFeesIn > 0 ? 1 : 0);
    // The fee is a positive amount that left the club, so the tone is chosen by hand: the coloured
    // option of money would paint it green.
    w.set("TransferFeesOutValue", money(team->transferFeesOut), team->transferFeesOut > 0 ? -1 : 0);
    w.money("MoneyFasValue", moneyFas, true);

    w.money("PlayerPayrollVal", payroll);
    w.money("TotalPlayerExpVal", team->playerExpensesToDate);
    w.money("BudgetPlayerValue", team->playerBudget);
    // Unlike the projected room above, this takes off compensation and not the remaining expenses:
    // 60 million less 35 million spent and 4 million compensation leaves 21 million.
    w.money("BalancePlayerValue", int64_t(team->playerBudget) - team->playerExpensesToDate - compensation, true);
    w.money("StaffPayrollVal", team->GetStaffPayroll());
    w.money("StaffCompVal", team->staffCompensation);
    w.money("TotalStaffExpVal", team->staffExpensesToDate);
    w.money("BudgetStaffValue", team->staffBudget);
    w.money("BalanceStaffValue",
            int64_t(team->staffBudget) - team->staffExpensesToDate - team->staffCompensation, true);

    // Rules that name no record set no cap.
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    // Missing rules and a cap of 0 both count as uncapped, and this one flag decides the captions,
    // the payroll figure and the cap rows together.
    const bool capped = rules && rules->GetSalaryCap() > 0;
    sheet.capHitCaption = capped ? tr("Cap Hit") : tr("Salary");
    sheet.penaltiesCaption = capped ? tr("Cap Hit Penalties") : tr("Compensation");
    // Without a cap the row reads "Salary": the same payroll, not the contracts' average seasons a cap counts.
    const int32_t capHits = capped ? team->GetPayroll(true, true, false) : payroll;
    w.money("PayrollActiveRoster", capHits);
    // Only the caption changes with the rules; the amount is the player compensation either way.
    w.money("CapHitPenalties", compensation);
    // For an uncapped league these three rows are not written and keep "-".
    if (capped) {
        // The cap the club is held to today and the room under it that the game enforces, so that the box adds
        // up: the off-season cushion and the in-season cap are in both.
        const CapToday today = capTodayOf(*team);
        w.money("SalaryCap", today.cap);
        w.money("SalaryCapSpare", today.room, true);
        w.money("SalaryCapSpareNext", team->GetSalaryCapSpareNext(true), true);
    }

    // Unlike the ticket price, this asks only for an arena, so one with capacity 0 still shows its
    // name and a 0.
    if (arena) {
        w.set("ArenaNameValue", arena->GetName());
        w.set("ArenaCapacityL1Value", count(arena->capacity));
        w.set("ArenaQualityValue", arena->GetQualityText());
        w.set("ArenaLuxuryBoxesValue", count(arena->extraCapacity));
    }
    const HomeGameTotals totals = homeGameTotals(*league, *team);
    const int64_t average = totals.averageAttendance();
    // Before the first home game the average reads "-", but the totals below are written as zero
    // amounts.
    w.set("AverageAttendanceValue", average < 0 ? none : count(average));
    w.set("TotalAttendanceValue", count(totals.attendance));
    w.money("GateRevenueValue", totals.gate);
    w.money("ConcessionsRevenueValue", totals.concessions);
    w.money("MerchandisingRevenueValue", totals.merchandising);
    w.money("LuxuryBoxesRevenueValue", totals.luxuryBoxes);
    // The total is added from the unlimited 64-bit parts, so limiting one part's text does not
    // distort it.
    w.money("TotalRevenueArenaValue", totals.gate + totals.concessions + totals.merchandising + totals.luxuryBoxes);

    const int32_t nationalTv = team->GetNationalTvRevenue();
    w.money("NatTvValue", nationalTv);
    w.money("LocTvValue", team->localTvRevenue);
    w.money("TotalRevenueTvValue", int64_t(nationalTv) + team->localTvRevenue);
    return sheet;
}
