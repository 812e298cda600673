// A league's or tournament's single-game records and a league's All-Star games with their career leaders.
#include "app/history/league_history_records.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <algorithm>

namespace {

// The titles, the boxes and the found flags share this size and are indexed by the record kind, so
// a change of the count touches them together.
constexpr int kKinds = 25;
// The single-game books in the record lists.
constexpr int kLeagueBook = 0;
constexpr int kLeagueRookieBook = 1;
constexpr int kTournamentBook = 2;
constexpr int kNationalTournamentBook = 4;

// The position in this array is the kind number stored in the entries. Reordering it would
// mislabel records and also part the titles from gameRecordFigureText, which treats 17 to 19 as
// playing time and 24 as the lowest plus minus.
const char* const kTitles[kKinds] = {
    "MOST GOALS", "MOST ASSISTS", "MOST POINTS", "MOST PP GOALS", "MOST SH GOALS",
    "MOST GOALS DEF", "MOST ASSISTS DEF", "MOST POINTS DEF", "MOST PIM", "MOST SAVES",
    "MOST SHOTS", "MOST MISSED SHOTS", "MOST BLOCKED SHOTS", "MOST HITS", "MOST TAKEAWAYS",
    "MOST GIVEAWAYS", "MOST SHIFTS", "MOST MIN PLAYED", "MOST PP MIN PLAYED", "MOST SH MIN PLAYED",
    "MOST FO WON", "MOST FO LOST", "MOST GOALS ALLOWED", "HIGHEST PLUS MINUS", "LOWEST PLUS MINUS"};

// An invalid date gives a dash. The month name comes from the default locale, while the order of
// month, day and year is fixed.
QString longDate(const QDate& date)
{
    if (!date.isValid())
        return QStringLiteral("-");
    return QStringLiteral("%1 %2, %3")
        .arg(QLocale().standaloneMonthName(date.month(), QLocale::LongFormat))
        .arg(date.day())
        .arg(date.year());
}

// All-Star sides are numbered in a list of their own, so their ids must not be looked up in the
// ordinary team list. An id out of range gives nullptr.
CTeam* allStarTeam(int id)
{
    return id >= 0 && id < g_AllStarTeamList.size() ? g_AllStarTeamList.at(id) : nullptr;
}

}  // namespace

// Formats a stored figure for its kind. Time kinds become a clock text, and kind 24 is stored with
// its sign turned, so a figure of 4 is shown as -4. The remaining kinds are plain numbers.
QString gameRecordFigureText(int kind, int32_t figure)
{
    if (kind >= 17 && kind <= 19)
        return clockText(figure, false);
    if (kind == 24)
        return QString::number(-figure);
    return QString::number(figure);
}

// Returns one box for each kind in title order, whether or not a record exists. The boxes start
// out with dashes, and entries of the chosen book then overwrite those they match. With neither a
// league nor a tournament the dashes stay.
QVector<LeagueGameRecordBox> leagueGameRecordBoxes(const CLeague* league, const CTournament* tournament, bool rookie)
{
    QVector<LeagueGameRecordBox> boxes(kKinds);
    const QString dash = QCoreApplication::translate("GameRecordLabel", "-");
    for (int k = 0; k < kKinds; ++k) {
        boxes[k].kind = k;
        boxes[k].title = QString::fromLatin1(kTitles[k]);
        boxes[k].holder = boxes[k].value = boxes[k].team = boxes[k].date = dash;
    }
    int book = -1;
    // A league takes precedence when both subjects are given, and the rookie flag matters only for
    // a league. The index picks the list within g_RecordLists.gameRecords.
    if (league)
        book = rookie ? kLeagueRookieBook : kLeagueBook;
    else if (tournament)
        book = tournament->IsNationalTeamTournament() ? kNationalTournamentBook : kTournamentBook;
    if (book < 0)
        return boxes;
    QVector<bool> found(kKinds, false);
    for (const GameRecordEntry* entry : g_RecordLists.gameRecords[book]) {
        // Entries that name a team are skipped, and the range test on the kind must come before it
        // is used as an index into found and boxes.
        if (!entry || entry->team || entry->kind < 0 || entry->kind >= kKinds || found[entry->kind])
            continue;
        // Past the book test a missing league means that there is a tournament, so its key can be
        // read here. Tournament entries carry that key in their value field.
        if (league ? entry->league != league : entry->value != tournament->m_iKey)
            continue;
        // The first entry of a kind is the book's: a later one never replaces it.
        found[entry->kind] = true;
        LeagueGameRecordBox& box = boxes[entry->kind];
        // The kind is already marked as found, so an entry without a player leaves the dashes in
        // place and still keeps later entries of that kind out.
        if (!entry->player)
            continue;
        box.player = entry->player;
        box.holder = leagueHistoryPlayerLink(*entry->player);
        box.value = gameRecordFigureText(entry->kind, entry->extra);
        const CTeam* side = entry->opponent;  // the club or national team he played for in that game
        box.team = side ? side->GetLinkText(true, false, false, side->teamType == TEAM_TYPE_NATIONAL) : dash;
        box.date = longDate(entry->date);
    }
    return boxes;
}

// Lists the league's All-Star games from the oldest to the newest. A game whose away or home side
// cannot be found in the All-Star list is dropped, so there may be fewer rows than games.
QVector<LeagueAllStarRow> leagueAllStarRows(const CLeague* league)
{
    QVector<LeagueAllStarRow> rows;
    if (!league)
        return rows;
    // Null games are left out while copying, because the comparison below dereferences both of its
    // arguments. The league's own list keeps its order.
    QList<const Game*> games;
    for (const Game* game : league->m_lAllStarGames)
        if (game)
            games.append(game);
    std::stable_sort(games.begin(), games.end(),
                     [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
    const int comingYear = g_WorldState ? g_WorldState->current_year + 1 : -1;
    for (const Game* game : qAsConst(games)) {
        CTeam* away = allStarTeam(game->GetAwayTeamId());
        CTeam* home = allStarTeam(game->GetHomeTeamId());
        if (!away || !home)
            continue;
        LeagueAllStarRow row;
        row.game = game;
        row.away = away;
        row.home = home;
        row.date = shortDateText(game->GetDate());
        row.type = game->GetTypeName();
        row.awayTeam = away->GetFullName(-1);
        row.homeTeam = home->GetFullName(-1);
        // The score reads away goals first, matching the order of the two team columns; a game not
        // yet played shows a dash.
        row.score = game->m_bPlayed ? QStringLiteral("%1 - %2").arg(game->m_nAwayGoals).arg(game->m_nHomeGoals)
                                    : QStringLiteral("-");
        // Only a game dated in the calendar year after current_year is marked as linked: with a
        // current year of 2024 that means 2025. The link text below is filled in regardless, so
        // callers have to consult this flag.
        row.linked = game->GetDate().isValid() && game->GetDate().year() == comingYear;
        row.link = QStringLiteral("Score#%1_%2").arg(game->GetId()).arg(game->m_iLeagueId);
        rows.append(row);
    }
    return rows;
}

// Returns the league's career leaders ordered by the figure that code selects. An unknown code
// falls back to games played, and full ties go by last name.
QList<CPlayer*> leagueAllStarLeaders(const CLeague* league, int code)
{
    QList<CPlayer*> list;
    if (!league)
        return list;
    // The arguments do not depend on code, so the choice of column only reorders the list. The
    // comparison reads the totals held by the players, which makes the result depend on no other
    // sum running before the sort.
    league->GetCareerLeaders(list, 520, 2);
    std::stable_sort(list.begin(), list.end(), [code](const CPlayer* a, const CPlayer* b) {
        const SkaterTotals& x = a->SkaterTotals();
        const SkaterTotals& y = b->SkaterTotals();
        switch (code) {
        case 521:
            if (x.Points != y.Points)
                return x.Points > y.Points;
            if (x.Goals != y.Goals)
                return x.Goals > y.Goals;
            // With points and goals equal, fewer games rank higher: 20 points in 5 games stand
            // above 20 points in 8.
            if (x.GamesPlayed != y.GamesPlayed)
                return x.GamesPlayed < y.GamesPlayed;
            break;
        case 518:
            if (x.Goals != y.Goals)
                return x.Goals > y.Goals;
            break;
        case 519:
            if (x.Assists != y.Assists)
                return x.Assists > y.Assists;
            break;
        default:
            if (x.GamesPlayed != y.GamesPlayed)
                return x.GamesPlayed > y.GamesPlayed;
            break;
        }
        return a->GetLastName() < b->GetLastName();
    });
    return list;
}
