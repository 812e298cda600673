// The player profile's contract page without widgets: its details rows, salary seasons, rights and draft rows.
#include "app/player/player_profile_contract.h"

#include "app/tables/table_sort_roles.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Turns contract, rights and draft records into rows of finished text and ids. The two details
// functions share fillClauses and differ in how they get the salary; the two season functions
// share the salary formatting and differ in the slot they start from and the year they label it
// with. Rights and draft rows are collected in stored order, without the entries whose league,
// club or draft cannot be found, and are sorted by name at the end. Nothing is cached, so a
// changed world shows up at the next call.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

bool hasCap(const LeagueRules& rules)
{
    return rules.GetSalaryCap() >= 1;
}

// Gives 0 when there is no world state, so the season functions need no null check of their own.
int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The five rows after the first, the same for either contract.
void fillClauses(ContractDetailTexts& texts, const Contract& contract)
{
    texts.length = contract.GetYearsLeftText(false, nullptr);
    texts.type = contract.GetTypeText();
    texts.terminationClause = contract.GetLeagueName();
    texts.noTrade = contract.NoTradeClause ? tr("Yes") : tr("No");
    texts.noMovement = contract.NoMovementClause ? tr("Yes") : tr("No");
}

// A negative salary marks a slot without one and gives an empty text; 0 counts as an amount and is
// printed.
QString salaryText(int32_t salary)
{
    return salary >= 0 ? moneyToString(salary) : QString();
}

// A one-way slot (no minor salary) shows its major salary in the minors column.
QString minorSalaryText(const Contract& contract, int slot)
{
    // Only a negative minor salary falls back, a stored 0 stays 0. With major 900000 and minor -1
    // the cell shows 900000; with both negative it stays empty.
    const int32_t minor = contract.GetSalary(slot, 1);
    return salaryText(minor >= 0 ? minor : contract.GetSalary(slot, 0));
}

const CLeague* organisationLeague(const CPlayer* player)
{
    const CTeam* organisation = player ? CTeam::get(player->GetFranchiseId()) : nullptr;
    return organisation ? CLeague::get(organisation->GetLeagueId()) : nullptr;
}

// The table's own order of its first column, kept stable for equal names.
template <typename Row>
void sortByFirstColumn(QVector<Row>& rows, QString Row::*name)
{
    // Taking the column as a member pointer lets the rights rows sort by league and the draft rows
    // by draft through one comparison.
    std::stable_sort(rows.begin(), rows.end(), [name](const Row& a, const Row& b) {
        return tableValueLess(QVariant(a.*name), QVariant(b.*name));
    });
}

}  // namespace

ContractDetailTexts currentContractDetails(const CPlayer* player, const Contract* contract, const LeagueRules* rules)
{
    ContractDetailTexts texts;
    texts.salaryCaption = tr("Average Salary");
    if (!player || !contract || !rules)
        return texts;
    const bool cap = hasCap(*rules);
    if (cap)
        texts.salaryCaption = tr("Cap Hit");
    // The amount is asked of the player and not of the contract passed in, which supplies only the
    // five rows below it.
    texts.salary = moneyToString(player->GetCurrentCapHit(cap ? 1 : 2));
    fillClauses(texts, *contract);
    return texts;
}

ContractDetailTexts renewedContractDetails(const CPlayer* player, const Contract* next, const LeagueRules* rules,
                                           bool awaitingAnswer)
{
    ContractDetailTexts texts;
    texts.salaryCaption = tr("Average Salary");
    if (!player || !next || !rules)
        return texts;
    if (hasCap(*rules)) {
        texts.salaryCaption = tr("Cap Hit");
        texts.salary = moneyToString(int32_t(next->GetCapHit(player, true, false, false, false, true)));
    } else {
        texts.salary = moneyToString(next->GetAverageSalary(false));
    }
    fillClauses(texts, *next);
    // This must come after fillClauses, which sets the type: done earlier, it would wrap an empty
    // text and then be overwritten.
    if (awaitingAnswer)
        texts.type = tr("%1 (offer submitted, awaiting his answer)").arg(texts.type);
    return texts;
}

QString contractSalaryHeader(const CPlayer* player)
{
    const CLeague* league = organisationLeague(player);
    return league ? tr("%1 Salary").arg(league->GetAbbreviation(0, nullptr)) : tr("Standard Salary");
}

QVector<ContractSeasonRow> contractSeasonRows(const Contract* contract)
{
    QVector<ContractSeasonRow> rows;
    if (!contract)
        return rows;
    const int first = contract->GetStartSeason();
    // The cap keeps the loop within the salary slots a contract has, and a start season at or past
    // the end gives no rows. Start season 2 and length 5 give slots 2, 3 and 4; with a season year
    // of 2020 they are labelled for 2020, 2021 and 2022.
    const int end = std::min<int>(contract->GetLength(), Contract::kSlotCount);
    for (int slot = first; slot < end; ++slot) {
        ContractSeasonRow row;
        row.season = seasonText(uint16_t(seasonYear() + (slot - first)));
        row.major = salaryText(contract->GetSalary(slot, 0));
        row.minor = minorSalaryText(*contract, slot);
        rows.append(row);
    }
    return rows;
}

QVector<ContractSeasonRow> renewedSeasonRows(const Contract* next)
{
    QVector<ContractSeasonRow> rows;
    if (!next)
        return rows;
    const CTeam* team = CTeam::get(next->GetTeamId());
    const int years = std::min<int>(next->GetYearsLeft(), Contract::kSlotCount);
    for (int slot = 0; slot < years; ++slot) {
        ContractSeasonRow row;
        // The renewal has not begun, so its slot 0 belongs to next season: with a season year of
        // 2020, slot 0 is labelled for 2021 and slot 1 for 2022.
        row.season = seasonText(uint16_t(seasonYear() + 1 + slot));
        row.team = team ? team->GetAbbreviation() : QString();
        row.major = salaryText(next->GetSalary(slot, 0));
        row.minor = minorSalaryText(*next, slot);
        rows.append(row);
    }
    return rows;
}

QVector<ContractRightsRow> contractRightsRows(const CPlayer* player)
{
    QVector<ContractRightsRow> rows;
    if (!player)
        return rows;
    const int count = std::min<int>(player->GetLeagueRightsCount(), g_LeagueList.size());
    for (int i = 0; i < count; ++i) {
        // The index i is a position in the player's rights list and not a league id; the league's
        // id is read from the entry.
        const CLeague* league = CLeague::get(player->GetRightsLeagueAt(i));
        const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
        if (!league || !league->IsActive() || !rules || !rules->UsesPlayerRights())
            continue;
        // A player exactly at the limit still passes: with a maximum age of 20, a player of 20
        // keeps the row and one of 21 loses it.
        if (rules->GetMaximumAge() != 0 && rules->GetMaximumAge() < int(player->GetAge()))
            continue;
        const int32_t teamId = player->GetLeagueRightsTeamAt(i);
        ContractRightsRow row;
        row.league = league->GetName();
        // The released mark is tested before the club lookup, so it is never taken for a club's
        // id.
        if (teamId == RIGHTS_RELEASED) {
            row.team = QStringLiteral("All");
            row.teamId = -1;
        } else if (const CTeam* team = teamId >= 0 ? CTeam::get(teamId) : nullptr) {
            row.team = team->GetFullName(-1);
            row.teamId = teamId;
        } else {
            // Nobody holds them, or the club that did is gone.
            continue;
        }
        rows.append(row);
    }
    sortByFirstColumn(rows, &ContractRightsRow::league);
    return rows;
}

QVector<ContractDraftRow> contractDraftRows(const CPlayer* player)
{
    QVector<ContractDraftRow> rows;
    if (!player)
        return rows;
    for (int r = 0; r < player->GetDraftHistoryCount(); ++r) {
        const int32_t draftId = player->GetDraftHistoryValue(r, 0);
        const int32_t teamId = player->GetDraftHistoryValue(r, 4);
        // Drafts and clubs are looked up only for ids of 0 or more; a row lacking either id is
        // skipped.
        if (draftId < 0 || teamId < 0)
            continue;
        const CTeam* team = CTeam::get(teamId);
        const Draft* draft = Draft::get(draftId);
        if (!team || !draft)
            continue;
        ContractDraftRow row;
        row.draft = draft->GetName();
        row.year = player->GetDraftHistoryValue(r, 1);
        // Round and overall pick are stored counting from 0 and shown counting from 1: a stored
        // round 0 and pick 14 become round 1 and pick 15. The year is shown as stored.
        row.round = player->GetDraftHistoryValue(r, 2) + 1;
        row.overall = player->GetDraftHistoryValue(r, 5) + 1;
        row.team = team->GetAbbreviation();
        row.teamId = teamId;
        row.draftId = draftId;
        rows.append(row);
    }
    sortByFirstColumn(rows, &ContractDraftRow::draft);
    return rows;
}
