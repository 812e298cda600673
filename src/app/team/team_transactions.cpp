// A club's transaction log: the single walk over the players' lists and the trade history, and the rows.
#include "app/team/team_transactions.h"

#include "ai/trade_history.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Builds the log in two passes. collectTeamTransactions gathers entries from the active players,
// the retired players and the trade history, then sorts them; teamTransactionRows walks the sorted
// entries, opens a header whenever the date changes and picks the cells by kind. Entries carry ids
// instead of pointers, so the second pass looks up players, clubs and trades again and has to cope
// with ones that no longer resolve. The global lists are only read here.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamTransactionsScreen", text);
}

// Season 2020 runs from 1 July 2020 to 30 June 2021. An invalid date compares as earlier than a
// valid one, so an undated record falls outside.
bool inSeason(const QDate& date, uint16_t season)
{
    return date >= QDate(season, 7, 1) && date <= QDate(season + 1, 6, 30);
}

// A team id of the entry counts only when it names a club of the list.
bool namesClub(int32_t teamId, int32_t clubId)
{
    return teamId == clubId && CTeam::get(teamId) != nullptr;
}

// A record between clubs 3 and 8 matches when either club's log is built, and gives one entry in
// each. The retired flag travels with the entry because active and retired players are looked up
// in different lists.
void collectOwn(const QList<CPlayer*>& players, bool retired, const CTeam& team, uint16_t season,
                QVector<TeamTransactionEntry>& out)
{
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        for (const PlayerTransaction& t : player->Transactions) {
            if (!inSeason(t.Date, season) || !(namesClub(t.ToTeamId, team.id) || namesClub(t.FromTeamId, team.id)))
                continue;
            TeamTransactionEntry entry;
            entry.date = t.Date;
            entry.kind = t.Kind;
            entry.personId = t.PersonId;
            entry.newTeamId = t.ToTeamId;
            entry.oldTeamId = t.FromTeamId;
            entry.text = t.Text;
            entry.ownerRetired = retired;
            out.append(entry);
        }
    }
}

// The lowest id of the lists that names a player of the list; -1 when none does.
int32_t firstPlayer(const QList<int32_t>& a, const QList<int32_t>& b, bool retired)
{
    // A negative value means nothing found yet. Ids 12 and 5 in one list and 9 in the other give
    // 5; should 5 not resolve, the result is 9.
    int32_t best = -1;
    for (const QList<int32_t>* list : {&a, &b})
        for (int32_t id : *list) {
            const CPlayer* player = retired ? CPlayer::getRetired(id) : CPlayer::get(id);
            if (player && (best < 0 || id < best))
                best = id;
        }
    return best;
}

void collectTrades(const CTeam& team, uint16_t season, QVector<TeamTransactionEntry>& out)
{
    // The position b is stored as tradeIndex, which teamTransactionRows later hands to
    // TradeHistoryEntry::get, so the list must not be reordered between the two passes.
    for (int b = 0; b < g_TradeHistoryList.size(); ++b) {
        const TradeHistoryEntry* trade = g_TradeHistoryList.at(b);
        if (!trade || !inSeason(trade->date, season) ||
            !(namesClub(trade->teamA, team.id) || namesClub(trade->teamB, team.id)))
            continue;
        // The player through whom the trade is told: the first one moved, active players before retired ones.
        bool retired = false;
        int32_t personId = firstPlayer(trade->playersToA, trade->playersToB, false);
        if (personId < 0) {
            retired = true;
            personId = firstPlayer(trade->retiredToA, trade->retiredToB, true);
        }
        // A trade none of whose moved players resolves in either list gives no entry, since a row
        // needs a player.
        if (personId < 0)
            continue;
        // This cannot be null: firstPlayer returned the id only after resolving it through the
        // same lookup.
        const CPlayer* player = retired ? CPlayer::getRetired(personId) : CPlayer::get(personId);
        TeamTransactionEntry entry;
        entry.date = trade->date;
        // The text is left empty on purpose of the row step: kind 1 with no text is what makes
        // teamTransactionRows build its cells from the trade history.
        entry.kind = 1;
        entry.personId = personId;
        // A true result is read as the player having left teamA. With teamA 4 and teamB 9, true
        // gives old club 4 and new club 9, false the reverse.
        const bool fromA = trade->ContainsPlayer(*player);
        entry.newTeamId = fromA ? trade->teamB : trade->teamA;
        entry.oldTeamId = fromA ? trade->teamA : trade->teamB;
        entry.tradeIndex = b;
        entry.ownerRetired = retired;
        out.append(entry);
    }
}

TeamTransactionCell plain(const QString& text)
{
    return {TeamTransactionCell::Plain, text};
}

// A club that does not resolve shows the fallback as plain text, so no link is ever built from a
// null team.
TeamTransactionCell teamLinkOr(const CTeam* team, const QString& fallback)
{
    if (!team)
        return plain(fallback);
    return {TeamTransactionCell::TeamLink, teamTransactionTeamLink(*team)};
}

// Unlike teamLinkOr, the name stays unlinked; the two kinds whose old side may be no club at all
// use it with a wording of their own as fallback.
TeamTransactionCell teamNameOr(const CTeam* team, const QString& fallback)
{
    return plain(team ? team->GetFullName(-1) : fallback);
}

TeamTransactionCell playerCell(const CPlayer& player, bool retired)
{
    const QString link = player.GetLinkHtml(LINK_FULL_NAME | (retired ? LINK_RETIRED : 0u));
    return {TeamTransactionCell::PersonLinks, QStringLiteral("%1 %2").arg(player.GetPositionShort(false), link)};
}

QString extensionText(const CPlayer& player)
{
    // The terms come from the contract the player holds when the row is built, not from the log
    // entry. Without one, only the general wording is shown.
    const Contract* next = player.GetContract(true, false);
    if (!next)
        return tr("Contract Extension");
    return tr("Contract Ext. - %1 / %2")
        .arg(moneyToString(next->GetAverageSalary(false)), next->GetYearsLeftText(false, &player));
}

}  // namespace

QString teamTransactionTeamLink(const CTeam& team)
{
    // The name is filled in last, so a percent sign in it cannot be taken for a place marker.
    return QStringLiteral("<a href=Team#%1 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">%2</a>")
        .arg(team.id)
        .arg(team.GetFullName(-1));
}

QVector<TeamTransactionEntry> collectTeamTransactions(const CTeam& team, uint16_t season)
{
    QVector<TeamTransactionEntry> entries;
    if (team.teamType == TEAM_TYPE_NATIONAL)
        return entries;
    collectOwn(g_PlayerList, false, team, season, entries);
    collectOwn(g_RetiredPlayerList, true, team, season, entries);
    collectTrades(team, season, entries);
    // The date must be the first key, because a day split over several places would get several
    // headers. Entries equal in date and kind keep their collecting order: active players, retired
    // players, trades.
    std::stable_sort(entries.begin(), entries.end(), [](const TeamTransactionEntry& a, const TeamTransactionEntry& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.kind < b.kind;
    });
    return entries;
}

QVector<TeamTransactionRow> teamTransactionRows(const CTeam* team, uint16_t season)
{
    QVector<TeamTransactionRow> rows;
    if (!team)
        return rows;
    const QString none = tr("-");
    // Starts invalid, so the first entry, whose date passed inSeason and is therefore valid, opens
    // a header.
    QDate remembered;
    for (const TeamTransactionEntry& e : collectTeamTransactions(*team, season)) {
        if (e.date != remembered) {
            TeamTransactionRow header;
            header.header = true;
            header.date = dateText(e.date, false).toUpper();
            header.oldTeam = plain(tr("OLD TEAM"));
            header.newTeam = plain(tr("NEW TEAM"));
            header.transaction = plain(tr("TRANSACTION"));
            rows.append(header);
            remembered = e.date;
        }
        // Kind 14 is looked up among the retired players even when the entry was collected from
        // the active list, and its link is built as a retired one too.
        const bool archived = e.kind == 14;
        const CPlayer* player = e.ownerRetired || archived ? CPlayer::getRetired(e.personId)
                                                           : CPlayer::get(e.personId);
        if (!player)
            continue;
        const CTeam* newTeam = CTeam::get(e.newTeamId);
        const CTeam* oldTeam = CTeam::get(e.oldTeamId);
        TeamTransactionRow row;
        row.third = playerCell(*player, e.ownerRetired || archived);
        // The entry's own text is the default; kinds 0, 7, 10, 11 and 15 keep it, as does a kind 1
        // entry that has text.
        row.transaction = plain(e.text);
        switch (e.kind) {
        case 0:
            row.oldTeam = teamNameOr(oldTeam, tr("Free Agent"));
            row.newTeam = teamLinkOr(newTeam, none);
            break;
        case 1:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = teamLinkOr(newTeam, none);
            if (e.text.isEmpty()) {
                // A trade of the trade history: what both sides received, without the "TRADE: " lead.
                const TradeHistoryEntry* trade = TradeHistoryEntry::get(e.tradeIndex);
                QString text;
                // Seven is the length of "TRADE: " with its space; a transfer's text is cut after
                // ten characters. The result replaces the single player's link set above, so the
                // cell tells the whole deal.
                if (trade)
                    text = trade->GetText().mid(trade->isTransfer ? 10 : 7);
                row.third = {TeamTransactionCell::PersonLinks, text};
                row.transaction = plain(trade && trade->isTransfer ? tr("Transfer") : tr("Trade"));
            }
            break;
        case 2:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = teamLinkOr(newTeam, none);
            row.transaction = plain(tr("Picked up from Waivers"));
            break;
        case 6:
        case 14:
            // The club he retired from (the retirement names it as the club of the record) is his old team.
            row.oldTeam = teamLinkOr(newTeam ? newTeam : oldTeam, none);
            row.newTeam = plain(none);
            row.transaction = plain(tr("Retired"));
            break;
        case 7:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = plain(none);
            break;
        case 8:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = plain(none);
            row.transaction = plain(tr("Becomes Free Agent"));
            break;
        case 9:
            row.oldTeam = plain(none);
            row.newTeam = teamLinkOr(newTeam, none);
            row.transaction = plain(extensionText(*player));
            break;
        case 10:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = teamLinkOr(newTeam, none);
            break;
        case 11:
            row.oldTeam = teamLinkOr(oldTeam, none);
            // A negative id means no new club was recorded and leaves the cell blank; an id that
            // no longer names a club shows the dash.
            row.newTeam = e.newTeamId >= 0 ? teamLinkOr(newTeam, none) : plain(QString());
            break;
        case 12:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = teamLinkOr(newTeam, none);
            row.transaction = plain(tr("To Injury Reserve List"));
            break;
        case 13:
            row.oldTeam = teamLinkOr(oldTeam, none);
            row.newTeam = teamLinkOr(newTeam, none);
            row.transaction = plain(tr("From Injury Reserve List"));
            break;
        case 15:
            row.oldTeam = teamNameOr(oldTeam, tr("Tryout Player"));
            row.newTeam = teamLinkOr(newTeam, none);
            break;
        // The continue belongs to the for loop, so it skips the append below; a break would add a
        // half-filled row.
        default:
            continue;  // a draft pick and the other kinds have no row
        }
        rows.append(row);
    }
    return rows;
}

QVector<uint16_t> teamTransactionSeasons(const CLeague* league, uint16_t currentYear, uint16_t gameMode)
{
    QVector<uint16_t> seasons;
    if (!league)
        return seasons;
    // The current year is offered without a lookup in the table. The loop starts one year earlier,
    // so it is not listed twice.
    seasons.append(currentYear);
    const int first = gameMode != 0 ? 1917 : 2017;
    // With current year 2019 and game mode 0, the years 2018 and 2017 are tried, in that order.
    for (int year = int(currentYear) - 1; year >= first; --year)
        for (int row = 0; row < league->m_nSeasonTableRows; ++row)
            if (league->GetSeasonTableValue(row, 0) == year) {
                seasons.append(uint16_t(year));
                // One matching row is enough; going on would list the year again for each further
                // row.
                break;
            }
    return seasons;
}
