// The player profile's history page: the complete history and the rows of the transactions, awards and injuries
// views.
#include "app/player/player_history_lines.h"

#include "ai/trade_history.h"
#include "app/player/player_profile_links.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/injury_type.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/person_orders.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// A free function has no class context of its own, so the translation context is named here; a
// text is translated only if its catalogue entry stands under "PlayerInfoScreen".
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

const QString kNone = QStringLiteral("-");

// Values of PlayerTransaction::Kind, so the numbers must match the stored records and can't be
// renumbered. A kind without an entry here falls into the default branches below and shows in
// neither view.
enum Kind : uint8_t {
    kSigning = 0,
    kTrade = 1,
    kWaiverClaim = 2,
    kRelease = 7,
    kFreeAgent = 8,
    kExtension = 9,
    kPromoted = 10,
    kSentDown = 11,
    kToInjuryList = 12,
    kFromInjuryList = 13,
    kTryout = 15,
    kTournamentWon = 16
};

// Without a loaded world state the year of the current date stands in, so the callers need no null
// check of their own.
int currentSeason()
{
    return g_WorldState ? g_WorldState->current_year : worldCurrentDate().year();
}

// Awards of the general manager and the head coach name staff, not players.
bool isPlayerAward(const Award& award)
{
    return award.m_nType != AWARDS_TYPE_BEST_GM && award.m_nType != AWARDS_TYPE_BEST_COACH;
}

// A winners or nominees row names him when it holds his id in the list that the row's code names.
bool rowNames(int32_t personId, int32_t listCode, const CPlayer& player, bool retiredList)
{
    return personId == player.id && listCode == (retiredList ? 1 : 0);
}

// The returned text still holds its %1 for the league, which wonAwardText fills in. An empty
// result means that the award is not an all-star or all-rookie place.
QString allStarText(uint16_t type)
{
    switch (type) {
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1: return tr("%1 First Team All-Star Goalie");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1: return tr("%1 First Team All-Star Defenceman");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_1: return tr("%1 First Team All-Star Left Wing");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_C_1: return tr("%1 First Team All-Star Center");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_1: return tr("%1 First Team All-Star Right Wing");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_G_2: return tr("%1 Second Team All-Star Goalie");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2: return tr("%1 Second Team All-Star Defenceman");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_2: return tr("%1 Second Team All-Star Left Wing");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_C_2: return tr("%1 Second Team All-Star Center");
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_2: return tr("%1 Second Team All-Star Right Wing");
    case AWARDS_TYPE_POSTSEASON_ROOKIE_G: return tr("%1 All-Rookie Team All-Star Goalie");
    case AWARDS_TYPE_POSTSEASON_ROOKIE_DEF: return tr("%1 All-Rookie Team All-Star Defenceman");
    case AWARDS_TYPE_POSTSEASON_ROOKIE_LW: return tr("%1 All-Rookie Team All-Star Left Wing");
    case AWARDS_TYPE_POSTSEASON_ROOKIE_C: return tr("%1 All-Rookie Team All-Star Center");
    case AWARDS_TYPE_POSTSEASON_ROOKIE_RW: return tr("%1 All-Rookie Team All-Star Right Wing");
    default: return QString();
    }
}

QString wonAwardText(const Award& award, const CLeague& league)
{
    const QString allStar = allStarText(award.m_nType);
    if (!allStar.isEmpty())
        return allStar.arg(profileLeagueLink(&league));
    // Both values go into one arg call, so a percent sign with a digit inside the league link
    // can't be taken for the place of the award's name.
    return tr("%1 Award Won: %2").arg(profileLeagueLink(&league), award.m_sName);
}

// The season a line of an award belongs to is over on June 30 of the following year.
QDate awardDate(int32_t seasonYear)
{
    return QDate(seasonYear + 1, 6, 30);
}

// The team cell of the transactions view: the current full name without a link, "-" for no team.
QString viewTeam(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? team->GetFullName(-1) : kNone;
}

// For events with an exact day. Award lines are built by addAwardLine instead, because they carry
// a season year and no date text.
void addLine(QVector<ProfileHistoryLine>& lines, const QDate& date, const QString& text)
{
    ProfileHistoryLine line;
    line.date = date;
    line.dateText = shortDateText(date);
    line.text = text;
    lines.append(line);
}

void addTransactionLines(QVector<ProfileHistoryLine>& lines, const CPlayer& player)
{
    // The player is const and his list stays in its own order, so a copy is sorted. Entries of one
    // day keep their stored order, and the stable sort in completeHistoryLines preserves it.
    QVector<PlayerTransaction> sorted = player.Transactions;
    std::stable_sort(sorted.begin(), sorted.end(), LessByTransactionDateDesc);
    for (const PlayerTransaction& t : qAsConst(sorted))
        if (t.PersonId == player.id && completeHistoryShowsKind(t.Kind))
            addLine(lines, t.Date, completeHistoryTransactionText(player, t));
}

void addTradeLines(QVector<ProfileHistoryLine>& lines, const CPlayer& player, bool retired)
{
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList))
        if (entry && entry->InvolvesPlayer(player, true, retired))
            addLine(lines, entry->date, entry->GetText());
}

// Columns 2, 3 and 4 of an injury row hold year, month and day; column 0 is the injury type's id
// and column 1 the length that injuryViewRows shows.
QDate injuryDate(const CPlayer& player, int row)
{
    return QDate(player.GetInjuryHistoryValue(row, 2), player.GetInjuryHistoryValue(row, 3),
                 player.GetInjuryHistoryValue(row, 4));
}

// The injury type's name with capitals, empty when the type is gone.
QString injuryName(const CPlayer& player, int row)
{
    const InjuryType* type = InjuryType::get(player.GetInjuryHistoryValue(row, 0));
    return type ? capitalizeWords(type->GetName()) : QString();
}

void addInjuryLines(QVector<ProfileHistoryLine>& lines, const CPlayer& player)
{
    for (int row = 0; row < player.GetInjuryHistoryCount(); ++row) {
        const bool known = InjuryType::get(player.GetInjuryHistoryValue(row, 0)) != nullptr;
        ProfileHistoryLine line;
        line.date = injuryDate(player, row);
        line.dateText = shortDateText(line.date);
        // An injury whose type no longer exists still gets its dated line, but with no label and
        // an empty text.
        line.hasLabel = known;
        line.linked = false;
        if (known)
            line.text = tr("Injured: %1").arg(injuryName(player, row));
        lines.append(line);
    }
}

void addDraftLines(QVector<ProfileHistoryLine>& lines, const CPlayer& player)
{
    const int season = currentSeason();
    for (int row = 0; row < player.GetDraftHistoryCount(); ++row) {
        const int32_t draftId = player.GetDraftHistoryValue(row, 0);
        const int32_t teamId = player.GetDraftHistoryValue(row, 4);
        const CTeam* team = CTeam::get(teamId);
        const Draft* draft = Draft::get(draftId);
        // Without its draft the line has neither a name nor a day.
        if (!team || !draft || draftId < 0 || teamId < 0)
            continue;
        const QDate draftDay = draft->GetDate();
        // The history row holds just the year of the pick; month and day come from the draft
        // itself. A row for 2019 and a draft dated June 21 give June 21, 2019.
        const QDate date(player.GetDraftHistoryValue(row, 1), draftDay.month(), draftDay.day());
        // The pick is stored counting from zero, so a stored 0 reads "Picked at 1". The team link
        // takes the season of the draft day, so that a team renamed since can appear under its
        // name of that time.
        const QString text = tr("%1: Picked at %2 by %3")
                                 .arg(draft->GetName())
                                 .arg(player.GetDraftHistoryValue(row, 5) + 1)
                                 .arg(profileTeamLink(team, historyNameSeason(date, season)));
        addLine(lines, date, text);
    }
}

// Awards have no day of their own: June 30 serves for sorting, while seasonYear holds the year in
// which the season ends. An award of season 2022 sorts as June 30, 2023 and carries 2023.
void addAwardLine(QVector<ProfileHistoryLine>& lines, int32_t seasonYear, const QString& text)
{
    ProfileHistoryLine line;
    line.date = awardDate(seasonYear);
    line.seasonYear = seasonYear + 1;
    line.text = text;
    lines.append(line);
}

// Walks the awards of the active leagues, so wins in a league that is no longer active don't
// appear. In winner and nominee rows alike, column 1 is the season year, column 2 the person's id
// and column 3 the list code. A player found in both lists of an award gets a line for the win and
// another for the nomination.
void addAwardLines(QVector<ProfileHistoryLine>& lines, const CPlayer& player)
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive())
            continue;
        for (const Award* award : league->m_lAwards) {
            if (!award || !isPlayerAward(*award))
                continue;
            for (int row = 0; row < award->m_iWinnerRows; ++row)
                if (rowNames(award->GetWinnerValue(row, 2), award->GetWinnerValue(row, 3), player,
                             player.InRetiredList != 0))
                    addAwardLine(lines, award->GetWinnerValue(row, 1), wonAwardText(*award, *league));
            for (int row = 0; row < award->m_iNomineeRows; ++row)
                if (rowNames(award->GetNomineeValue(row, 2), award->GetNomineeValue(row, 3), player, player.retired))
                    addAwardLine(lines, award->GetNomineeValue(row, 1),
                                 tr("Nominated for %1 Award").arg(award->m_sName));
        }
    }
}

// Fills the cells of one entry and returns false for a kind the view doesn't show, in which case
// the caller drops the row. The date is not set here, since the group's header row in
// transactionViewRows carries it.
bool transactionViewRow(const CPlayer& player, const PlayerTransaction& t, ProfileTransactionRow& row)
{
    const QString oldTeam = viewTeam(transactionOldTeamId(t));
    const QString newTeam = viewTeam(transactionNewTeamId(t));
    row.playerId = player.id;
    switch (t.Kind) {
    case kFreeAgent:
        row.oldTeam = oldTeam, row.newTeam = kNone, row.transaction = tr("Becomes Free Agent");
        return true;
    case kSigning:
        row.oldTeam = tr("Free Agent"), row.newTeam = newTeam, row.transaction = t.Text;
        return true;
    case kTryout:
        row.oldTeam = tr("Tryout Player"), row.newTeam = newTeam, row.transaction = t.Text;
        return true;
    case kExtension: {
        row.oldTeam = kNone, row.newTeam = newTeam;
        // The text comes from the contract the player holds now, not from the entry. Without such
        // a contract the row is still shown, with an empty transaction cell.
        if (const Contract* next = player.GetContract(true, false))
            row.transaction = tr("Contract Ext. - %1 / %2")
                                  .arg(moneyToString(next->GetAverageSalary(false)),
                                       next->GetYearsLeftText(false, &player));
        return true;
    }
    case kTrade:
    case kRelease:
    case kPromoted:
    case kSentDown:
        // A release ends without a club, so its new team is "-" even when the entry names one.
        row.oldTeam = oldTeam, row.newTeam = t.Kind == kRelease ? kNone : newTeam, row.transaction = t.Text;
        return true;
    case kToInjuryList:
        row.oldTeam = oldTeam, row.newTeam = newTeam, row.transaction = tr("To Injury Reserve List");
        return true;
    case kFromInjuryList:
        row.oldTeam = oldTeam, row.newTeam = newTeam, row.transaction = tr("From Injury Reserve List");
        return true;
    case kWaiverClaim:
        row.oldTeam = oldTeam, row.newTeam = newTeam, row.transaction = tr("Picked up from Waivers");
        return true;
    default: return false;
    }
}

}  // namespace

// Gives the season whose team name fits a date; seasons turn on July 1. With current season 2024,
// March 2023 gives 2022, October 2023 gives 2023 and March 2024 gives 2023. From July 2024 on the
// result is -1, the value with which viewTeam asks for the current name.
int historyNameSeason(const QDate& date, int currentSeason)
{
    const int year = date.year();
    const int month = date.month();
    if (year < currentSeason || (year == currentSeason && month < 7))
        return month < 7 ? year - 1 : year;
    return -1;
}

// A release or a move to free agency may have its club in ToTeamId, with FromTeamId negative. The
// club he left is then ToTeamId: from -1 and to 12 gives old team 12.
int32_t transactionOldTeamId(const PlayerTransaction& t)
{
    if ((t.Kind == kRelease || t.Kind == kFreeAgent) && t.FromTeamId < 0)
        return t.ToTeamId;
    return t.FromTeamId;
}

// Counterpart of transactionOldTeamId and bound to the same condition: where ToTeamId is read as
// the old club, there is no new one. From -1 and to 12 gives -1 here, so the club doesn't appear
// on both sides.
int32_t transactionNewTeamId(const PlayerTransaction& t)
{
    if ((t.Kind == kRelease || t.Kind == kFreeAgent) && t.FromTeamId < 0)
        return -1;
    return t.ToTeamId;
}

// Filter for addTransactionLines. A kind added here also needs its case in
// completeHistoryTransactionText, or its line comes out empty.
bool completeHistoryShowsKind(uint8_t kind)
{
    switch (kind) {
    case kSigning:
    case kTrade:
    case kWaiverClaim:
    case kRelease:
    case kFreeAgent:
    case kExtension:
    case kPromoted:
    case kSentDown:
    case kToInjuryList:
    case kFromInjuryList:
    case kTryout:
    case kTournamentWon: return true;
    default: return false;
    }
}

QString completeHistoryTransactionText(const CPlayer& player, const PlayerTransaction& t)
{
    const int season = historyNameSeason(t.Date, currentSeason());
    const CTeam* oldTeam = CTeam::get(transactionOldTeamId(t));
    const CTeam* newTeam = CTeam::get(transactionNewTeamId(t));
    const QString oldLink = profileTeamLink(oldTeam, season);
    const QString newLink = profileTeamLink(newTeam, season);
    switch (t.Kind) {
    case kFreeAgent: return tr("Becomes Free Agent");
    case kTournamentWon: {
        // For a won tournament ExtraValue is the tournament's id. The text is empty when that
        // tournament can't be found.
        const CTournament* tournament = CTournament::get(t.ExtraValue);
        return tournament ? QStringLiteral("%1 Won").arg(tournament->GetNameWithoutYear()) : QString();
    }
    case kExtension: return tr("Contract Renewed by %1 %2").arg(newLink, player.GetContractSummaryText(t.Date));
    case kTrade: {
        // Within one league the move reads as a trade. Between leagues, or when either team is
        // unknown, it reads as a transfer, and the contract is added if there is a summary for
        // that day.
        if (oldTeam && newTeam && oldTeam->GetLeagueId() == newTeam->GetLeagueId())
            return tr("Traded from %1 to %2").arg(oldLink, newLink);
        const QString contract = player.GetContractSummaryText(t.Date);
        if (contract.isEmpty())
            return tr("Transfer from %1 to %2").arg(oldLink, newLink);
        return tr("Transfer from %1 to %2, New Contract %3").arg(oldLink, newLink, contract);
    }
    case kTryout: return tr("Signed by %1 (Tryout Signing)").arg(newLink);
    case kRelease: return tr("Released from %1").arg(oldLink);
    case kPromoted:
    case kSentDown: return tr("%1 from %2 to %3").arg(t.Text, oldLink, newLink);
    case kToInjuryList: return tr("Sent to Injured Reserve List");
    case kFromInjuryList: return tr("Returned from Injury Reserve List");
    case kWaiverClaim: return tr("Acquired on waivers from %1 by %2").arg(oldLink, newLink);
    case kSigning: return tr("Signed by %1 %2").arg(newLink, player.GetContractSummaryText(t.Date));
    default: return QString();
    }
}

// Collects the lines source by source and then sorts them newest first. The sort is stable, so
// lines of the same day keep the order of the calls: transactions, trades, injuries, drafts,
// awards. A null player gives an empty list.
QVector<ProfileHistoryLine> completeHistoryLines(const CPlayer* player, bool retired)
{
    QVector<ProfileHistoryLine> lines;
    if (!player)
        return lines;
    addTransactionLines(lines, *player);
    addTradeLines(lines, *player, retired);
    addInjuryLines(lines, *player);
    addDraftLines(lines, *player);
    addAwardLines(lines, *player);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ProfileHistoryLine& a, const ProfileHistoryLine& b) { return a.date > b.date; });
    return lines;
}

// Merges the player's own entries with the trades of the last 365 days, turned into the same
// record type, so that one sort and one loop serve both. Each new date puts a header row before
// its entries.
QVector<ProfileTransactionRow> transactionViewRows(const CPlayer* player, bool retired, const QDate& today)
{
    QVector<ProfileTransactionRow> rows;
    if (!player)
        return rows;
    QVector<PlayerTransaction> entries = player->Transactions;
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList))
        if (entry && entry->date.daysTo(today) <= 365 && entry->InvolvesPlayer(*player, false, retired))
            entries.append(entry->ToPlayerTransaction(*player));
    // The loop below depends on this order: equal dates must be neighbours to share one header,
    // and the stop at old entries assumes that nothing newer follows.
    std::stable_sort(entries.begin(), entries.end(), LessByTransactionDateDesc);

    // Every date opens its group, the first one too.
    QDate headerDate;
    for (const PlayerTransaction& t : qAsConst(entries)) {
        // Skipped before the header test, so an entry of somebody else opens no group.
        if (t.PersonId != player->id)
            continue;
        if (!headerDate.isValid() || t.Date != headerDate) {
            ProfileTransactionRow header;
            header.header = true;
            header.oldTeam = tr("Old Team");
            header.newTeam = tr("New Team");
            header.date = dateText(t.Date, true);
            header.transaction = tr("Transaction");
            rows.append(header);
            headerDate = t.Date;
        }
        ProfileTransactionRow row;
        if (transactionViewRow(*player, t, row))
            rows.append(row);
        // The test follows the append, so the first of his entries older than 365 days still
        // appears and ends the list. With entries 100, 400 and 500 days old, the first two are
        // shown.
        if (t.Date.daysTo(today) > 365)
            break;
    }
    return rows;
}

// Unlike the complete history this view lists wins without nominations, and in the order of
// leagues, awards and winner rows rather than by date.
QVector<ProfileAwardRow> awardViewRows(const CPlayer* player)
{
    QVector<ProfileAwardRow> rows;
    if (!player)
        return rows;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive())
            continue;
        for (const Award* award : league->m_lAwards) {
            if (!award || !isPlayerAward(*award))
                continue;
            for (int row = 0; row < award->m_iWinnerRows; ++row)
                if (rowNames(award->GetWinnerValue(row, 2), award->GetWinnerValue(row, 3), *player,
                             player->InRetiredList != 0))
                    rows.append({seasonText(uint16_t(award->GetWinnerValue(row, 1))), league->GetName(),
                                 award->m_sName});
        }
    }
    return rows;
}

// The order must match the values that awardViewRows puts into a row: season, league, award.
QStringList awardViewHeaders()
{
    return {tr("Season"), tr("League"), tr("Award")};
}

// The rows keep the order of the stored injury history. An injury whose type is gone stays in the
// list with an empty name, beside its date and length.
QVector<ProfileInjuryRow> injuryViewRows(const CPlayer* player)
{
    QVector<ProfileInjuryRow> rows;
    if (!player)
        return rows;
    for (int row = 0; row < player->GetInjuryHistoryCount(); ++row)
        rows.append({shortDateText(injuryDate(*player, row)), injuryName(*player, row),
                     durationText(player->GetInjuryHistoryValue(row, 1))});
    return rows;
}

// Same order as the values in injuryViewRows: date, name, length.
QStringList injuryViewHeaders()
{
    return {tr("Date"), tr("Injury"), tr("Length")};
}
