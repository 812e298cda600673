// A club's leaderboards: the hub's season records and career leaders from its record books, the top-100 lists.
#include "app/history/team_history.h"

#include "app/history/team_history_rows.h"
#include "app/history/leader_values.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/players/career_lines_index.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

using leaderValues::better;
using leaderValues::goalieCode;
using leaderValues::valueOf;
using leaderValues::valueText;

// Titles stay plain English in the tables and are translated here on each call, so the static
// tables never hold text in a fixed language.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamHistoryLeaderboardsScreen", text);
}

// The club books' places in the record lists.
constexpr int kLeagueCareerBoards = 0;
constexpr int kClubCareerBoards = 2;
// Equal to the career index by value, yet it points into another array: this one indexes
// `boards2`, whose entries carry a season, while the career constants index `boards`.
constexpr int kClubSeasonBoards = 2;

// Ties two numberings together: `code` is what valueOf, better and the callers use, `bookKind` is
// the kind stored in a record book entry. Goals, for instance, are code 518 but book kind 0. The
// order of the entries is the row order of the board.
struct Board {
    int code;
    int bookKind;
    const char* title;
};
const Board kSkaterBoards[] = {
    {518, 0, "Goals"},       {519, 1, "Assists"},        {521, 2, "Points"},
    {510, 3, "Plus/Minus"},  {502, 4, "Faceoffs Won"},   {512, 5, "Hits"},
    {511, 6, "Penalty Minutes"}, {528, 7, "Power Play Goals"}, {529, 8, "Short Handed Goals"},
    {520, 9, "Games Played"},
};
const Board kGoalieBoards[] = {
    {601, 10, "Wins"}, {602, 11, "Losses"}, {606, 14, "Save Percentage"},
    {607, 12, "Shutouts"}, {611, 15, "Games Played"}, {605, 13, "Goals Against Average"},
};

int gamesOf(const CPlayer& p, int code)
{
    return goalieCode(code) ? p.GoalieTotals().GamesPlayed : p.SkaterTotals().GamesPlayed;
}

// Value of a record book's holder: goalie averages are kept in ten-thousandths and thousandths.
QString bookValueText(int bookKind, int32_t value)
{
    // The two averages are stored as scaled integers, so 9234 of kind 14 becomes 0.9234 and 2345
    // of kind 13 becomes 2.345 before formatting. Every other kind is a plain count.
    if (bookKind == 14)
        return fractionText(value / 10000.0);
    if (bookKind == 13)
        return numberText(2, value / 1000.0);
    return QString::number(value);
}

// A template because the season and career entries are different types that share these member
// names. Callers rely on the holder test: they take `holders.first()` straight afterwards, which
// an empty list does not allow.
template <class Entry>
bool ownedBy(const Entry* entry, const CTeam* team)
{
    return entry && entry->team == team && !entry->holders.isEmpty();
}

// Strict order of the lists: the value (lower first for the goals-against average), then the last name.
void sortList(QList<CPlayer*>& list, int code)
{
    // The sort is stable, so players equal in both value and last name keep the order the list
    // came in. The values are read from each player's current totals, so the list must have been
    // built just before.
    std::stable_sort(list.begin(), list.end(), [code](const CPlayer* a, const CPlayer* b) {
        const double va = valueOf(*a, code), vb = valueOf(*b, code);
        if (va != vb)
            return better(va, vb, code);
        return a->GetLastName() < b->GetLastName();
    });
}

}  // namespace

// The limits 10 and 6 are the table lengths written out, as in teamHistoryBoards; a table that
// grows or shrinks needs both places changed. Any other view or row gives -1.
int teamHistoryBoardCode(int view, int row)
{
    if (view == 0 && row >= 0 && row < 10)
        return kSkaterBoards[row].code;
    if (view == 1 && row >= 0 && row < 6)
        return kGoalieBoards[row].code;
    return -1;
}

// Doubles as the validity test for the top lists, which return no rows when the title is empty.
// Codes 608 and 609 have a title here but no row in either table.
QString teamHistoryStatTitle(int code)
{
    for (const Board& b : kSkaterBoards)
        if (b.code == code)
            return tr(b.title).toUpper();
    for (const Board& b : kGoalieBoards)
        if (b.code == code)
            return tr(b.title).toUpper();
    if (code == 608)
        return tr("GOALS");
    if (code == 609)
        return tr("ASSISTS");
    return QString();
}

// A valid view gets its full set of titled rows even without a team or a record; the books then
// fill in the holders. An unknown view gives no rows at all.
QVector<TeamHistoryBoardRow> teamHistoryBoards(const CTeam* team, int view)
{
    QVector<TeamHistoryBoardRow> rows;
    if (view != 0 && view != 1)
        return rows;
    const Board* boards = view == 0 ? kSkaterBoards : kGoalieBoards;
    const int count = view == 0 ? 10 : 6;
    for (int r = 0; r < count; ++r) {
        TeamHistoryBoardRow row;
        row.code = boards[r].code;
        row.title = tr(boards[r].title);
        rows.append(row);
    }
    if (!team)
        return rows;
    // Searches just the table of the current view, so on the skater view a goalie entry such as
    // kind 10 yields -1 and is passed over.
    auto rowOfKind = [&](int kind) {
        for (int r = 0; r < count; ++r)
            if (boards[r].bookKind == kind)
                return r;
        return -1;
    };
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[kClubSeasonBoards]) {
        if (!ownedBy(entry, team))
            continue;
        const int r = rowOfKind(entry->kind);
        // The first holder alone is shown. Should a club have two entries of one kind, the later
        // one overwrites the row.
        const RecordHolder2& top = entry->holders.first();
        if (r < 0 || !top.player)
            continue;
        rows[r].seasonHolder = top.player;
        // A negative record (plus/minus) shows with its sign.
        rows[r].seasonValue = bookValueText(entry->kind, top.value_b);
        // The season is kept as its first year: 2005 shows as "2005/2006", while zero or less
        // leaves the text empty.
        rows[r].seasonText = top.value_a >= 1 ? QStringLiteral("%1/%2").arg(top.value_a).arg(top.value_a + 1)
                                              : QString();
    }
    for (const RecordBoardEntry* entry : g_RecordLists.boards[kClubCareerBoards]) {
        if (!ownedBy(entry, team))
            continue;
        const int r = rowOfKind(entry->kind);
        const RecordHolder& top = entry->holders.first();
        if (r < 0 || !top.player)
            continue;
        rows[r].careerHolder = top.player;
        rows[r].careerValue = bookValueText(entry->kind, top.value);
    }
    // Called after both loops, so it receives the rows with their holders already filled in.
    leaderValues::noteAverageMinimums(rows, kSeasonAverageBoardGames, kCareerAverageBoardGames);
    return rows;
}

QVector<TeamHistoryTopRow> teamHistoryCareerTop(const CTeam* team, int code, bool nationalTeams)
{
    QVector<TeamHistoryTopRow> rows;
    if (!team || teamHistoryStatTitle(code).isEmpty())
        return rows;
    QList<CPlayer*> list;
    // The builder is asked for the games-played board (611 for goalies, 520 for skaters) whatever
    // the wanted code; the order by `code` is made below. The figures are then read from the
    // totals held in each player.
    team->BuildCareerLeaderboard(list, goalieCode(code) ? 611 : 520, -1);
    (void)nationalTeams;  // a national team's career lines are its tournaments' by the builder's own rule
    const bool average = code == 605 || code == 606;
    // For the two averages a goalie needs more than 200 games: 200 is dropped, 201 stays. This has
    // to come before the cut at 100 rows, or short careers would take up places.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const CPlayer* p) { return average && p->GoalieTotals().GamesPlayed <= 200; }),
               list.end());
    sortList(list, code);
    for (CPlayer* p : qAsConst(list)) {
        if (rows.size() == 100)
            break;
        TeamHistoryTopRow row;
        // Taken before the append, so the first row gets 1. Players with equal values still get
        // consecutive ranks.
        row.rank = rows.size() + 1;
        row.player = p;
        row.retired = p->InRetiredList != 0;
        row.gamesPlayed = gamesOf(*p, code);
        row.value = valueOf(*p, code);
        row.valueText = valueText(row.value, code);
        rows.append(row);
    }
    return rows;
}

QVector<TeamHistoryTopRow> teamHistorySeasonTop(const CTeam* team, int code, bool nationalTeams)
{
    QVector<TeamHistoryTopRow> rows;
    if (!team || teamHistoryStatTitle(code).isEmpty())
        return rows;
    QVector<int> years;
    if (nationalTeams) {
        // Every tournament year once, though several tournaments may start in one year.
        for (const CTournament* t : qAsConst(g_TournamentList))
            if (t && t->IsNationalTeamTournament() && t->GetStartDate().isValid() &&
                !years.contains(t->GetStartDate().year()))
                years.append(t->GetStartDate().year());
    } else {
        for (const TeamSeasonRecord* record : team->seasonRecords)
            if (record && record->seasonYear != 9999 && !years.contains(record->seasonYear))
                years.append(record->seasonYear);
    }
    const bool average = code == 605 || code == 606;
    // Not referenced again, but it works through its lifetime and so has to stay in scope until
    // the loop over the years ends.
    const careerLines::HeldLines held;  // every season asks who played it; nothing here adds a line
    for (int year : qAsConst(years)) {
        QList<CPlayer*> list;
        // Each year's build refills the players' totals, so the rows below copy games and value at
        // once; reading them after the loop would give another year's figures. The same player can
        // be offered once for every year.
        team->BuildSeasonLeaderboard(list, goalieCode(code) ? 611 : 520, year, nationalTeams ? 10 : 1, nullptr);
        sortList(list, code);
        for (CPlayer* p : qAsConst(list)) {
            // Skips rather than stops, because a goalie with few games can stand anywhere in the
            // order by average; 26 games are enough, 25 are not.
            if (average && p->GoalieTotals().GamesPlayed < 26)
                continue;
            TeamHistoryTopRow row;
            row.player = p;
            row.retired = p->InRetiredList != 0;
            row.gamesPlayed = gamesOf(*p, code);
            row.year = year;
            row.value = valueOf(*p, code);
            row.valueText = valueText(row.value, code);
            // The list runs from best to worst, so once a row is refused the rest of that year has
            // nothing better to offer.
            if (!leaderValues::enterBoard(rows, row, code))
                break;
        }
    }
    // Ranks wait until every year is in, since a later year can push earlier rows down.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].rank = i + 1;
    return rows;
}

namespace {

// The seven all-time boxes from the career books of list `book` whose entries `owns` accepts.
template <class Owns>
QVector<TeamHistoryLeaderBox> careerLeaderBoxes(int book, const char* context, Owns owns)
{
    struct BoxKind {
        int kind;
        const char* title;
    };
    static const BoxKind kBoxes[] = {{2, "POINT LEADERS"}, {0, "GOAL LEADERS"}, {1, "ASSIST LEADERS"},
                                     {13, "GOALS AGAINST AVG LEADERS"}, {10, "WIN LEADERS"},
                                     {14, "SAVE PCT LEADERS"}, {12, "SHUTOUT LEADERS"}};
    QVector<TeamHistoryLeaderBox> boxes;
    for (const BoxKind& b : kBoxes) {
        TeamHistoryLeaderBox box;
        // Here `code` holds the book kind (13 for the goals-against average), not the board code
        // 605 that the other lists use.
        box.code = b.kind;
        box.title = QCoreApplication::translate(context, b.title);
        // A box has three rows from the start; places without a holder stay as default rows.
        box.rows.resize(3);
        for (const RecordBoardEntry* entry : g_RecordLists.boards[book]) {
            if (!entry || entry->holders.isEmpty() || !owns(*entry) || entry->kind != b.kind)
                continue;
            // Counts the places filled, not the holders read, so a holder without a player leaves
            // no gap: A, nobody, B fills rows 0 and 1.
            int r = 0;
            for (const RecordHolder& holder : entry->holders) {
                if (r == 3)
                    break;
                if (!holder.player)
                    continue;  // a place nobody took
                if (r == 0)
                    box.leader = holder.player;
                box.rows[r].player = holder.player;
                box.rows[r].name = team_history::careerLink(*holder.player, holder.player->InRetiredList != 0);
                box.rows[r].value = bookValueText(b.kind, holder.value);
                ++r;
            }
            // The first matching entry settles the box, unlike teamHistoryBoards, where a later
            // entry overwrites.
            break;
        }
        // The averages' books take only goalies with enough career games: an empty box says so.
        if (!box.leader && (b.kind == kGoalsAgainstAverageBoardKind || b.kind == kSavePercentageBoardKind)) {
            // The message takes the name cell of the first row while `leader` stays null, so a
            // caller can still tell that nobody holds the place.
            box.rows[0].name = leaderValues::averageNobodyText(kCareerAverageBoardGames);
            box.rows[0].value.clear();
            box.rows[1].name = box.rows[1].value = box.rows[2].name = box.rows[2].value = QString();
        }
        boxes.append(box);
    }
    return boxes;
}

}  // namespace

// The predicate refuses every entry when the team is null, which gives the seven titled boxes
// without leaders instead of an empty list.
QVector<TeamHistoryLeaderBox> teamHistoryCareerLeaderBoxes(const CTeam* team)
{
    return careerLeaderBoxes(kClubCareerBoards, "TeamHistoryCareerScreen",
                             [team](const RecordBoardEntry& entry) { return team && entry.team == team; });
}

// Same path as the club's boxes, with the league books, entries matched by league and titles
// translated in the league screen's context.
QVector<TeamHistoryLeaderBox> leagueHistoryCareerLeaderBoxes(const CLeague* league)
{
    return careerLeaderBoxes(kLeagueCareerBoards, "LeagueHistoryCareerScreen",
                             [league](const RecordBoardEntry& entry) { return league && entry.league == league; });
}
