// The league home page's boards and information tables, from the league's rankings, calendar and transactions.
#include "app/league/league_home.h"

#include "ai/trade_history.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks of leagueHomeBoards, or the
// board titles marked there would not be found under it.
QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueHomeScreen", text);
}

// Indexed by row 0 to 2; leagueBoardRowName checks the range before it reads here.
const char* const kRowWords[] = {"One", "Two", "Three"};

// Goes by the club's league as it is now, not on the date of the transaction. An id without a club
// belongs to no league.
bool belongsTo(int teamId, const CLeague& league)
{
    const CTeam* team = CTeam::get(teamId);
    return team && team->GetLeagueId() == league.GetId();
}

QString teamAbbreviation(int teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? team->GetAbbreviation() : QString();
}

// One collected transaction: the player's own record, or one made from a trade-history entry.
struct Collected
{
    // The sort in leagueTransactionRows uses date and kind. The text is filled only from a
    // player's own record; entries made from the trade history leave it empty.
    QDate date;
    int kind = 0;
    int personId = -1;
    int joined = -1;
    int left = -1;
    QString text;
};

// Keep this list in step with the second switch in leagueTransactionRows. That one treats whatever
// it does not name as a retirement, so a kind added only here would be shown as "Retired".
bool kindHasRow(int kind)
{
    switch (kind) {
    case TRANSACTION_SIGNING:
    case TRANSACTION_TRANSFER:
    case TRANSACTION_RETIREMENT:
    case TRANSACTION_RELEASE:
    case TRANSACTION_CONTRACT_ENDED:
    case TRANSACTION_EXTENSION:
    case TRANSACTION_RETIREMENT_ARCHIVED:
    case 15:  // a tryout signing
        return true;
    default:
        return false;
    }
}

}  // namespace

// --- Leader boards

const QList<LeagueHomeBoard>& leagueHomeBoards()
{
    // Built once on the first call and shared from then on, so references to its entries stay
    // valid. The titles are only marked for translation here and stored untranslated. A new player
    // board also needs a case for its code in leagueHomeBoardFill, whose default shows the goals
    // against average.
    static const QList<LeagueHomeBoard> boards = {
        {LEAGUE_BOX_TOP_SKATERS, 0, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_PlayerPicOne", "_Goals", false, 518, 0},
        {LEAGUE_BOX_TOP_SKATERS, 1, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Assists"), "_PlayerPicTwo", "_Assists", false, 519, 0},
        {LEAGUE_BOX_TOP_SKATERS, 2, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Points"), "_PlayerPicThree", "_Points", false, 521, 0},
        {LEAGUE_BOX_TEAM_SCORING, 0, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_TeamPicOne", "_TeamGoals", true, 0, 0},
        {LEAGUE_BOX_TEAM_SCORING, 1, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Power Play %"), "_TeamPicTwo", "_TeamGoalsPP", true, 8, 1},
        {LEAGUE_BOX_TEAM_SCORING, 2, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Goals"), "_TeamPicThree", "_TeamGoalsSH", true, 2, 0},
        {LEAGUE_BOX_TEAM_SCORING, 3, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Powerplay Chances"), "_TeamPicFour", "_TeamPowerplayCh", true, 6, 0},
        {LEAGUE_BOX_TOP_GOALIES, 0, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Wins"), "_GoaliePicOne", "_Wins", false, 601, 0},
        {LEAGUE_BOX_TOP_GOALIES, 1, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Save Pct"), "_GoaliePicTwo", "_Saves", false, 614, 0},
        {LEAGUE_BOX_TOP_GOALIES, 2, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals Against Avr"), "_GoaliePicThree", "_Shoutouts", false, 613, 2},
        {LEAGUE_BOX_TEAM_DEFENDING, 0, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals Against"), "_TeamDefPicOne", "_TeamGoalsAgainst", true, 3, 0},
        {LEAGUE_BOX_TEAM_DEFENDING, 1, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Penalty Killing %"), "_TeamDefPicTwo", "_TeamGoalsAgainstPP", true, 9, 1},
        {LEAGUE_BOX_TEAM_DEFENDING, 2, QT_TRANSLATE_NOOP("LeagueHomeScreen", "SH Goals Against"), "_TeamDefPicThree", "_TeamGoalsAgainstSH", true, 4, 0},
        {LEAGUE_BOX_TEAM_DEFENDING, 3, QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Chances"), "_TeamDefPicFour", "_TeamShorthandedCh", true, 7, 0},
    };
    return boards;
}

// Joins the board's stem, the row word and an optional suffix: stem "_Goals" with row 0 gives
// "_GoalsOne", or "_GoalsOneNumber" when the number is asked for. A row outside 0 to 2 gives an
// empty name.
QString leagueBoardRowName(const LeagueHomeBoard& board, int row, bool number)
{
    if (row < 0 || row > 2)
        return QString();
    return QLatin1String(board.stem) + QLatin1String(kRowWords[row]) + (number ? QStringLiteral("Number") : QString());
}

// Links, values and ids always get three entries each, so the caller can read rows 0 to 2 without
// checking lengths. Rows without a leader hold "-" and the id -1.
LeagueBoardFill leagueHomeBoardFill(const CLeague& league, const LeagueHomeBoard& board)
{
    LeagueBoardFill fill;
    const QString none = tr("-");
    if (board.team) {
        QList<CTeam*> teams;
        league.RankTeamsByStat(teams, uint16_t(board.code));
        // A club that has not played leads nothing: before the season's first game every figure ties at nought, and
        // the first club of the list would head every board with its logo.
        teams.erase(std::remove_if(teams.begin(), teams.end(),
                                   [](const CTeam* team) { return !team || team->GetGamesPlayed() == 0; }),
                    teams.end());
        if (!teams.isEmpty())
            fill.firstTeam = teams.first();
        for (int r = 0; r < 3; ++r) {
            const CTeam* team = r < teams.size() ? teams.at(r) : nullptr;
            fill.links.append(team ? team->GetLinkText(true, false, false, false) : none);
            // The figure is the club's sortValue, read straight after the ranking above and not
            // worked out again from the board's code.
            fill.values.append(team ? numberText(board.decimals, team->sortValue) : none);
            fill.ids.append(team ? team->id : -1);
        }
        return fill;
    }
    QList<CPlayer*> players;
    // Unlike the club branch, no filter on games played follows here; the list is used as the
    // league returns it.
    league.GetSeasonLeaders(players, board.code, 0, false);
    if (!players.isEmpty())
        fill.firstPlayer = players.first();
    for (int r = 0; r < 3; ++r) {
        const CPlayer* player = r < players.size() ? players.at(r) : nullptr;
        if (!player) {
            fill.links.append(none);
            fill.values.append(none);
            fill.ids.append(-1);
            continue;
        }
        // The leaders' totals are the sums the ranking just made of their lines in this league and season.
        QString value;
        // Each code must show the same figure the ranking sorted by. Code 613, the goals against
        // average, is the one the default handles.
        switch (board.code) {
        case 518: value = QString::number(player->SkaterTotals().Goals); break;
        case 519: value = QString::number(player->SkaterTotals().Assists); break;
        case 521: value = QString::number(player->SkaterTotals().Points); break;
        case 601: value = QString::number(player->GoalieTotals().Wins); break;
        case 614: value = fractionText(player->GoalieTotals().SavePercentage); break;
        default: value = numberText(board.decimals, player->GoalieTotals().GoalsAgainstAverage); break;
        }
        fill.links.append(QString(player->GetLinkHtml(LINK_FULL_NAME)));
        fill.values.append(value);
        fill.ids.append(player->id);
    }
    return fill;
}

LeagueBoardVisibility leagueHomeBoardVisibility(int windowHeight, int contentHeight)
{
    LeagueBoardVisibility visibility;
    // All limits are exclusive: a window exactly 768 high still hides the third boards. At a
    // window height of 1000 and a content height of 700 the third boards show, while the fourth
    // boards and their rows do not.
    visibility.thirdTeamBoards = windowHeight > 768;
    visibility.fourthTeamBoards = windowHeight > 1050;
    visibility.fourthBoardRows = contentHeight > 768;
    return visibility;
}

// --- Information box

int leagueInfoModeOf(int stored)
{
    // A stored mode outside the known range falls back to the standings, so an old or damaged
    // setting can't select a table that does not exist.
    return stored >= LEAGUE_INFO_STANDINGS && stored <= LEAGUE_INFO_INJURIES ? stored : LEAGUE_INFO_STANDINGS;
}

// Picks the division to show, keeping the user's last choice while that division still exists.
LeagueDivisionChoice leagueDivisionChoice(const CLeague& league, int keptContent)
{
    LeagueDivisionChoice choice;
    // Without divisions the choice carries just the league's name as caption and leaves the other
    // fields at their defaults.
    if (league.GetNumberOfDivisions() == 0) {
        choice.caption = league.GetName();
        return choice;
    }
    choice.divisions = true;
    for (int slot = 0; slot < league.m_vDivisionNames.size(); ++slot) {
        const QString name = league.GetDivisionName(slot);
        // The entry holds the slot number, not its place in the list, as unnamed slots are left
        // out and the two can differ.
        if (!name.isEmpty())
            choice.entries.append({name, slot});
    }
    // Starts with the first named division and switches to the kept one only if it is among the
    // entries. With slots 0, 1 and 4, a kept 4 stays, while a kept 3 falls back to 0.
    choice.content = choice.entries.isEmpty() ? 0 : choice.entries.first().second;
    for (const auto& entry : choice.entries)
        if (entry.second == keptContent)
            choice.content = keptContent;
    choice.caption = league.GetDivisionName(choice.content);
    return choice;
}

LeagueStandingsRow leagueStandingsRow(const CTeam& team)
{
    const TeamStatLine& line = team.currentStatLine;
    LeagueStandingsRow row;
    row.position = line.standingsPosition;
    row.name = team.GetFullName(-1);
    // Wins, losses and other losses below split up the same seven counters, so the three add up to
    // the games played. For 20 + 3 + 2 wins, 15 regulation losses and 4 + 2 late losses without
    // ties, that is 25 + 15 + 6 = 46.
    row.gamesPlayed = line.regulationWins + line.overtimeWins + line.shootoutWins + line.regulationLosses +
                      line.overtimeLosses + line.shootoutLosses + line.ties;
    row.wins = line.regulationWins + line.overtimeWins + line.shootoutWins;
    row.losses = line.regulationLosses;
    // Ties share this column with overtime and shootout losses.
    row.otherLosses = line.overtimeLosses + line.shootoutLosses + line.ties;
    row.points = line.points;
    // Counter 0 holds the goals scored and counter 1 the goals allowed.
    row.goalsFor = line.statCounters[0];
    row.goalsAgainst = line.statCounters[1];
    row.teamId = team.id;
    return row;
}

QList<LeagueStandingsRow> leagueStandingsRows(CLeague& league, int division)
{
    QList<CTeam*> teams;
    // The rows keep the order GetStandings returns, with -1 for the conference. The position shown
    // comes from each club's stat line, not from the row's place here.
    league.GetStandings(teams, -1, division);
    QList<LeagueStandingsRow> rows;
    for (const CTeam* team : qAsConst(teams))
        if (team)
            rows.append(leagueStandingsRow(*team));
    return rows;
}

QList<LeagueEventRow> leagueHomeEventRows(const CLeague& league, const QList<LeagueEvent*>& events, const QDate& today)
{
    QList<const LeagueEvent*> taken;
    // Takes only events filed under this league, without the tournaments of leagueEventsPageRows,
    // and does not look at the done flag. An event dated today is included.
    for (const LeagueEvent* event : events)
        if (event && event->league == league.GetId() && event->date.isValid() && event->date >= today)
            taken.append(event);
    // Events of one day keep their calendar order.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const LeagueEvent* a, const LeagueEvent* b) { return a->date < b->date; });
    QList<LeagueEventRow> rows;
    for (const LeagueEvent* event : qAsConst(taken))
        rows.append({event->date, shortDateText(event->date), event->text, false});
    return rows;
}

// Collects from two sources, the players' own records and the trade history, sorts them together
// and then writes a date row ahead of each day's transactions.
QList<LeagueTransactionRow> leagueTransactionRows(const CLeague& league, bool historicalGame)
{
    // Earlier records are dropped. This also drops an undated one, as the year of an invalid date
    // is 0.
    const int firstYear = historicalGame ? 1917 : 2017;
    QList<Collected> collected;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        // Each player's records are read from the last to the first, and the stable sort below
        // keeps that order for records of equal date and kind.
        for (int i = player->Transactions.size() - 1; i >= 0; --i) {
            const PlayerTransaction& t = player->Transactions.at(i);
            // One side in the league is enough, so moves into and out of it both appear.
            if (t.Date.year() < firstYear || !(belongsTo(t.ToTeamId, league) || belongsTo(t.FromTeamId, league)))
                continue;
            collected.append({t.Date, int(t.Kind), t.PersonId, t.ToTeamId, t.FromTeamId, t.Text});
        }
    }
    // The trade history once: every active player an entry moved, either way.
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList)) {
        if (!entry || entry->date.year() < firstYear ||
            !(belongsTo(entry->teamA, league) || belongsTo(entry->teamB, league)))
            continue;
        // A player listed on both sides of a trade is taken once, in the direction met first. Ids
        // without an active player are skipped.
        QList<int32_t> seen;
        for (const QList<int32_t>* side : {&entry->playersToB, &entry->playersToA}) {
            // Players on the way to B were given up by A, so B is the club joined and A the club
            // left; for the other list it is the reverse.
            const bool gaveUpByA = side == &entry->playersToB;
            for (int32_t id : *side) {
                if (seen.contains(id) || !CPlayer::get(id))
                    continue;
                seen.append(id);
                if (gaveUpByA)
                    collected.append({entry->date, TRANSACTION_TRANSFER, id, entry->teamB, entry->teamA, QString()});
                else
                    collected.append({entry->date, TRANSACTION_TRANSFER, id, entry->teamA, entry->teamB, QString()});
            }
        }
    }
    // Oldest first; within a day the highest kind first.
    std::stable_sort(collected.begin(), collected.end(), [](const Collected& a, const Collected& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.kind > b.kind;
    });

    QList<LeagueTransactionRow> rows;
    QDate lastDate;
    bool any = false;
    for (const Collected& record : qAsConst(collected)) {
        if (!kindHasRow(record.kind))
            continue;
        // An archived retirement refers to the retired players, so it needs their lookup here and
        // the retired flag in the link below.
        const bool archived = record.kind == TRANSACTION_RETIREMENT_ARCHIVED;
        const CPlayer* person = archived ? CPlayer::getRetired(record.personId)
                                         : CPlayer::get(record.personId);
        if (!person)
            continue;  // the person is gone: no row, and no date row for it either
        // The flag makes sure the first record gets its date row; after that only a change of day
        // does. Three shown records on two days make five rows.
        if (!any || record.date != lastDate) {
            LeagueTransactionRow dateRow;
            dateRow.dateRow = true;
            dateRow.dateText = dateText(record.date, true);
            rows.append(dateRow);
        }
        any = true;
        lastDate = record.date;
        LeagueTransactionRow row;
        row.kind = record.kind;
        row.position = person->GetPositionShort(false);
        row.personLink = QString(person->GetLinkHtml(LINK_FULL_NAME | (archived ? LINK_RETIRED : 0u)));
        switch (record.kind) {
        case TRANSACTION_SIGNING:
        case 15:
            row.teamId = record.joined;
            row.text = record.text;
            break;
        case TRANSACTION_TRANSFER:
            row.teamId = record.joined;
            row.text = tr("Trade (from %1)").arg(teamAbbreviation(record.left));
            break;
        case TRANSACTION_CONTRACT_ENDED:
            row.teamId = record.left;
            row.text = tr("Becomes Free Agent");
            break;
        case TRANSACTION_EXTENSION: {
            row.teamId = record.joined;
            // The extension is the player's next contract. When there is none any more, the row
            // stays but its text is empty.
            const Contract* next = person->GetContract(true, false);
            if (next)
                row.text = tr("Contract Ext. - %1 / %2")
                               .arg(moneyToString(int32_t(next->GetCapHit(person, true, false, false, true, false))))
                               .arg(next->GetYearsLeftText(false, person));
            break;
        }
        case TRANSACTION_RELEASE:
            row.text = tr("Released");
            break;
        default:  // both retirements
            row.text = tr("Retired");
            break;
        }
        // Releases and retirements set no club above. An id that no longer leads to a club becomes
        // -1, so the row shows "-" and offers no club.
        if (!CTeam::get(row.teamId))
            row.teamId = -1;
        row.teamAbbreviation = row.teamId >= 0 ? teamAbbreviation(row.teamId) : tr("-");
        rows.append(row);
    }
    return rows;
}

QList<LeagueInjuryRow> leagueInjuryRows(const CLeague& league)
{
    QList<LeagueInjuryRow> rows;
    // The rows follow the order of the league's id list. Negative ids and ids without a player are
    // skipped.
    for (int32_t id : league.GetInjuredPlayerIds()) {
        const CPlayer* player = id >= 0 ? CPlayer::get(id) : nullptr;
        if (!player)
            continue;
        LeagueInjuryRow row;
        row.playerId = id;
        row.personLink = QString(player->GetLinkHtml(LINK_FULL_NAME));
        const CTeam* team = CTeam::get(player->GetTeamId());
        // An injured player without a club keeps his row, with the id -1 and an empty club name.
        row.teamId = team ? team->id : -1;
        row.teamName = team ? team->GetFullName(-1) : QString();
        row.status = player->GetInjuryStatusText();
        rows.append(row);
    }
    return rows;
}

// The target has the form Team#42, which leagueHomeLinkTeam reads back. The text goes in after the
// id, so a percent sign with a digit in it is not taken for a placeholder.
QString leagueHomeTeamLink(int teamId, const QString& text)
{
    return QStringLiteral("<a href=Team#%1 style=\"color: #D9E0FF;text-decoration:none;font-weight:bold\">%2</a>")
        .arg(teamId)
        .arg(text);
}

// Accepts the bare target as well as a whole anchor. Both "Team#42" and the full tag around it
// give 42, since the first "#" is the one before the id and the colour's "#" comes later.
int leagueHomeLinkTeam(const QString& link)
{
    if (!link.contains(QLatin1String("Team")))
        return -1;
    const int hash = link.indexOf(QLatin1Char('#'));
    // Nothing after the "#" means there is no number to read.
    if (hash + 1 >= link.size())
        return -1;
    // The number runs from the "#" to the first character that is not a digit (a full anchor carries its style).
    int end = hash + 1;
    // A minus sign is accepted only in first place, so that "Team#-1", the link of a missing club,
    // is read as negative and ends up as -1.
    while (end < link.size() && (link.at(end).isDigit() || (end == hash + 1 && link.at(end) == QLatin1Char('-'))))
        ++end;
    const int number = link.mid(hash + 1, end - hash - 1).toInt();
    return number >= 0 ? number : -1;
}
