// The salary obligations rows: players by group, the totals, buyouts, the other organisation players, the cap space.
#include "app/roster/salary_obligations.h"

#include "app/office/cap_today.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

using Amounts = QVector<int64_t>;

Amounts zeros()
{
    return Amounts(kObligationSeasons + 1, 0);
}

int32_t salaryOf(const CPlayer* player)
{
    return player->GetContract(false, false) ? player->GetCurrentSalary(false, false) : 0;
}

void sortBySalary(QList<CPlayer*>& players)
{
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        const int32_t sa = salaryOf(a);
        const int32_t sb = salaryOf(b);
        if (sa != sb)
            return sa > sb;
        return a->GetLastName() < b->GetLastName();
    });
}

// A contract's amounts from its current season on, from column `first` (0-based), into the row and the total.
void addContract(SalaryObligationRow& row, Amounts& total, const CPlayer& player, const Contract& contract,
                 int first, bool capHits)
{
    const double capHit = capHits ? contract.GetCapHit(&player, true, false, false, false, true) : 0.0;
    int k = first;
    for (int slot = contract.CurrentSeason; slot < contract.GetLength() && k <= kObligationSeasons; ++slot, ++k) {
        const int64_t amount = capHits ? int64_t(capHit) : int64_t(contract.GetSalary(slot, 0));
        if (k < kObligationSeasons) {
            row.amounts[k] = amount;
            row.shown[k] = true;
        }
        total[k] = capHits ? addCapHitToTotal(total[k], capHit) : total[k] + amount;
    }
}

SalaryObligationRow playerRow(const CPlayer& player, const LeagueRules& rules, Amounts& total, bool capHits)
{
    SalaryObligationRow row;
    row.playerId = player.GetId();
    row.label = player.GetPositionShort(false) + QLatin1Char(' ') + player.GetFullName();
    if (rules.HasRestrictedFreeAgents())
        row.label += player.UnrestrictedAtEnd ? QStringLiteral(" (UFA)") : QStringLiteral(" (RFA)");
    const Contract* current = player.GetContract(false, false);
    if (!current)
        return row;
    addContract(row, total, player, *current, 0, capHits);
    if (current->GetYearsLeft() == 1)
        if (const Contract* next = player.GetContract(true, false))
            addContract(row, total, player, *next, 1, capHits);
    return row;
}

SalaryObligationRow totalRow(const char* label, const Amounts& amounts)
{
    SalaryObligationRow row;
    row.total = true;
    row.label = QString::fromLatin1(label);
    row.amounts = amounts;
    return row;
}

int groupOf(const CPlayer& player)
{
    if (player.Position >= 3 && player.Position <= 5)
        return 0;
    if (player.Position == 1 || player.Position == 2)
        return 1;
    return player.Position == 0 ? 2 : -1;
}

bool listed(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->retired && !player->InRetiredList;
}

SalaryObligationRow capSpaceRow(const char* label, const CTeam& team, const LeagueRules& rules, const Amounts& club)
{
    Amounts space = zeros();
    // This season the room the game holds the club to (the cap of today, with its off-season cushion or its
    // in-season cap), as Finances shows it; the seasons after it, under their own headers, what the league's cap
    // leaves of the commitments to them.
    const CapToday today = capTodayOf(team);
    space[0] = today.capped ? int64_t(today.room)
                            : int64_t(rules.SalaryCap) - team.capPenalties.value(0, 0) -
                                  team.GetPayroll(true, true, false);
    for (int j = 1; j <= kObligationSeasons; ++j)
        space[j] = int64_t(rules.SalaryCap) - team.capPenalties.value(j, 0) - club[j];
    return totalRow(label, space);
}

}  // namespace

int64_t addCapHitToTotal(int64_t total, double capHit)
{
    return int64_t(double(total) + capHit);
}

QVector<QString> salaryObligationHeaders(int currentYear)
{
    QVector<QString> headers;
    for (int i = 0; i < kObligationSeasons; ++i)
        headers.append(QStringLiteral("%1/%2").arg(currentYear + i).arg(currentYear + i + 1));
    return headers;
}

QVector<SalaryObligationRow> salaryObligationRows(const CTeam* team, bool capHits)
{
    QVector<SalaryObligationRow> rows;
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules)
        return rows;
    QList<CPlayer*> groups[3];
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (listed(player) && player->GetTeamId() == team->id &&
            (player->RosterStatus == 0 || player->RosterStatus == 1) && groupOf(*player) >= 0)
            groups[groupOf(*player)].append(player);
    const char* const totals[3] = {QT_TRANSLATE_NOOP("SalaryObligationsScreen", "TOTAL FORWARDS"),
                                   QT_TRANSLATE_NOOP("SalaryObligationsScreen", "TOTAL DEFENSEMEN"),
                                   QT_TRANSLATE_NOOP("SalaryObligationsScreen", "TOTAL GOALTENDERS")};
    Amounts club = zeros();
    for (int g = 0; g < 3; ++g) {
        sortBySalary(groups[g]);
        Amounts total = zeros();
        for (CPlayer* player : qAsConst(groups[g]))
            if (!player->GetTryoutContract())
                rows.append(playerRow(*player, *rules, total, capHits));
        rows.append(totalRow(totals[g], total));
        for (int j = 0; j <= kObligationSeasons; ++j)
            club[j] += total[j];
    }
    rows.append(totalRow(QT_TRANSLATE_NOOP("SalaryObligationsScreen", "TOTAL ROSTER"), club));
    Amounts buyouts = zeros();
    for (int i = 0; i < team->capPenalties.size() && i <= kObligationSeasons; ++i)
        buyouts[i] = team->capPenalties.at(i);
    rows.append(totalRow(QT_TRANSLATE_NOOP("SalaryObligationsScreen", "BUYOUTS/RETAINED SALARY"), buyouts));
    // A league without a cap (an early era's) leaves no room to show: the roster's footer says "Salary Cap: None",
    // and a room of minus the payroll would read as a club far over a cap that does not exist.
    const bool capRows = capHits && rules->SalaryCap > 0;
    if (capRows)
        rows.append(capSpaceRow(QT_TRANSLATE_NOOP("SalaryObligationsScreen", "SALARY CAP SPACE"), *team, *rules, club));
    // The organisation's players who play elsewhere, every one of them: a list filter left by another screen would
    // change the club's total without showing why.
    QList<CPlayer*> others;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (listed(player) && player->FranchiseId == team->id && player->GetTeamId() != team->id)
            others.append(player);
    sortBySalary(others);
    for (CPlayer* player : qAsConst(others))
        if (!player->GetTryoutContract())
            rows.append(playerRow(*player, *rules, club, capHits));
    rows.append(totalRow(QT_TRANSLATE_NOOP("SalaryObligationsScreen", "TOTAL TEAM"), club));
    if (capRows)
        rows.append(capSpaceRow(QT_TRANSLATE_NOOP("SalaryObligationsScreen", "SALARY CAP DIF."), *team, *rules, club));
    return rows;
}
