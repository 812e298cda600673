// A league's record boards from its record books (a tournament's from its editions) and the top-100 lists.
#include "app/history/league_history_records.h"

#include "app/history/leader_values.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/career_lines_index.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/record_book.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <algorithm>

namespace {

using leaderValues::better;
using leaderValues::goalieCode;
using leaderValues::valueOf;
using leaderValues::valueText;

// The season an edition belongs to (July to June, the season its players' lines carry), 9999 without a start
// date: an edition played in the spring counts for the season that began the summer before.
int editionSeason(const CTournament& t)
{
    // Worked dates: a start in September 2016 gives 2016, one in May 2017 also gives 2016, and
    // July is the first month that counts for its own year. Callers must test for 9999 before they
    // use the result as a season.
    const QDate start = t.GetStartDate();
    if (!start.isValid())
        return 9999;
    return start.month() > 6 ? start.year() : start.year() - 1;
}

// The context string is the key under which the captions are looked up, so it has to match the
// translation files and stay the same as in leagueHistoryStatCaption.
QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueHistoryLeaderboardsScreen", text);
}

// The league's books in the record lists.
constexpr int kLeagueBoards = 0;

// Ties a statistic code, as valueOf and sortForCode take it, to the kind number under which the
// record books keep the same statistic.
struct Board {
    int code;
    int bookKind;
    const char* caption;
};
// The position in this table is the board number that callers pass to leagueHistoryBoardCode and
// the row number in the result of leagueHistoryBoards. The length must agree with the 10 in
// leagueHistoryBoardCount.
const Board kSkaterBoards[] = {
    {518, 0, "Goals"},        {519, 1, "Assists"},         {521, 2, "Points"},
    {510, 3, "Plus/Minus"},   {502, 4, "Faceoffs Won"},    {512, 5, "Hits"},
    {511, 6, "Penalty Minutes"}, {528, 7, "Power Play Goals"}, {529, 8, "Shorthanded Goals"},
    {520, 9, "Games Played"},
};
// Here the book kinds do not follow the table order: goals against average has kind 13 but stands
// last, at position 5. A kind therefore has to be searched for and can't serve as an index. The
// length must agree with the 6 in leagueHistoryBoardCount.
const Board kGoalieBoards[] = {
    {601, 10, "Wins"},      {602, 11, "Losses"},       {606, 14, "Save Percentage"},
    {607, 12, "Shutouts"},  {611, 15, "Games Played"}, {605, 13, "Goals Against Average"},
};

struct Caption {
    int code;
    const char* text;
};
// Also serves as the list of codes that the top-100 functions accept, since a code without a
// caption gives them an empty list. It holds 608 and 609, which have no record board.
const Caption kCaptions[] = {
    {502, "FACEOFFS WON"}, {510, "PLUS/MINUS"}, {511, "PENALTY MINUTES"}, {512, "HITS"}, {518, "GOALS"},
    {519, "ASSISTS"}, {520, "GAMES PLAYED"}, {521, "POINTS"}, {528, "POWER PLAY GOALS"},
    {529, "SHORTHANDED GOALS"}, {601, "WINS"}, {602, "LOSSES"}, {605, "GOALS AGAINST AVERAGE"},
    {606, "SAVE PERCENTAGE"}, {607, "SHUTOUTS"}, {608, "GOALS"}, {609, "ASSISTS"}, {611, "GAMES PLAYED"},
};

int goalieGames(const CPlayer& p)
{
    return p.GoalieTotals().GamesPlayed;
}

// The order of one list: the value (lowest average first), points by more goals then fewer games, then the last name.
void sortForCode(QList<CPlayer*>& list, int code)
{
    // The sort is stable, so players equal in every key keep the order they came in. When one list
    // is sorted again for the next board, that is the order left by the board before.
    std::stable_sort(list.begin(), list.end(), [code](const CPlayer* a, const CPlayer* b) {
        const double va = valueOf(*a, code), vb = valueOf(*b, code);
        if (va != vb)
            return better(va, vb, code);
        // Two players on 90 points are split by goals first, so 50 goals go ahead of 45. With
        // goals equal too, 70 games go ahead of 80. Only then does the last name decide.
        if (code == 521) {
            if (a->SkaterTotals().Goals != b->SkaterTotals().Goals)
                return a->SkaterTotals().Goals > b->SkaterTotals().Goals;
            if (a->SkaterTotals().GamesPlayed != b->SkaterTotals().GamesPlayed)
                return a->SkaterTotals().GamesPlayed < b->SkaterTotals().GamesPlayed;
        }
        return a->GetLastName() < b->GetLastName();
    });
}

// A book's value: goalie averages are kept in ten-thousandths and thousandths.
double bookValue(int bookKind, int32_t value)
{
    // A stored 9215 of kind 14 becomes 0.9215, and a stored 2150 of kind 13 becomes 2.15. Every
    // other kind is a plain count and passes unchanged.
    if (bookKind == 14)
        return value / 10000.0;
    if (bookKind == 13)
        return value / 1000.0;
    return value;
}

bool inCompetition(const CTournament* t, const CTournament* shown)
{
    // Editions of one competition are separate tournaments that share m_iKey, so the key decides
    // and not the pointer. A null or a tournament that isn't for national teams never matches,
    // which leaves the boards of such a tournament with captions only.
    return t && shown && t->IsNationalTeamTournament() && shown->IsNationalTeamTournament() &&
           t->m_iKey == shown->m_iKey;
}

int nationalTournamentCount()
{
    // Counts list entries, so several editions of one competition count several times. The result
    // only sets the length of the progress display.
    int n = 0;
    for (const CTournament* t : qAsConst(g_TournamentList))
        if (t && t->IsNationalTeamTournament())
            ++n;
    return n;
}

void report(const LeagueHistoryProgress& progress, int step, int steps)
{
    // The callback is optional. Callers announce the total with step -1 before the work starts.
    if (progress)
        progress(step, steps);
}

}  // namespace

Draft* leagueHistoryDraftAt(int index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

QString leagueHistoryPlayerLink(const CPlayer& player)
{
    // The retired bit is added only for players flagged as being in the retired list; the other
    // two bits are the same for everyone.
    return player.GetLinkHtml(LINK_FULL_NAME | LINK_CAREER | (player.InRetiredList ? LINK_RETIRED : 0u));
}

int leagueHistoryBoardCount(int kind)
{
    // Kind 0 means skaters and 1 goalies. Any other kind has no boards, which is what keeps the
    // callers from indexing a table with it.
    return kind == 0 ? 10 : kind == 1 ? 6 : 0;
}

int leagueHistoryBoardCode(int kind, int board)
{
    if (board < 0 || board >= leagueHistoryBoardCount(kind))
        return -1;
    return kind == 0 ? kSkaterBoards[board].code : kGoalieBoards[board].code;
}

QString leagueHistoryStatCaption(int code)
{
    for (const Caption& c : kCaptions)
        if (c.code == code)
            return QCoreApplication::translate("LeagueHistoryLeaderboardsScreen", c.text);
    // The empty string marks an unknown code, and the top-100 functions rely on it as their
    // validity check.
    return QString();
}

QVector<LeagueHistoryBoardRow> leagueHistoryBoards(const CLeague* league, const CTournament* tournament, int kind,
                                                   const LeagueHistoryProgress& progress)
{
    QVector<LeagueHistoryBoardRow> rows;
    const int count = leagueHistoryBoardCount(kind);
    const Board* boards = kind == 0 ? kSkaterBoards : kGoalieBoards;
    // Every board gets its row up front, in table order, so index b means the same statistic in
    // boards, rows and the helper vectors below. A board without a record still shows its caption.
    for (int b = 0; b < count; ++b) {
        LeagueHistoryBoardRow row;
        row.code = boards[b].code;
        row.caption = tr(boards[b].caption);
        rows.append(row);
    }
    if (count == 0)
        return rows;
    // Returns -1 for kinds of the other group: while skater boards are built, the goalie kinds 10
    // to 15 find no row and are skipped.
    auto boardOfKind = [&](int bookKind) {
        for (int b = 0; b < count; ++b)
            if (boards[b].bookKind == bookKind)
                return b;
        return -1;
    };
    if (league) {
        report(progress, -1, league->m_nSeasonTableRows);
        // One record per league and kind; should a book hold two, the first stands.
        QVector<bool> seasonSet(count, false), careerSet(count, false);
        // Season records come from boards2, whose holders carry two values: value_a is the year
        // and value_b the record itself. Career records come from boards, with a single value.
        // Each list has its own set of flags, so a season record doesn't block the career record
        // of the same row.
        for (const RecordBoardEntry2* entry : g_RecordLists.boards2[kLeagueBoards]) {
            if (!entry || entry->league != league || entry->holders.isEmpty() || !entry->holders.first().player)
                continue;
            const int b = boardOfKind(entry->kind);
            if (b < 0 || seasonSet[b])
                continue;
            seasonSet[b] = true;
            const RecordHolder2& top = entry->holders.first();
            // Only the first holder is shown, even where the book lists several for the same
            // record. The check above has made sure that this holder has a player.
            rows[b].seasonHolder = top.player;
            rows[b].seasonValue = valueText(bookValue(entry->kind, top.value_b), rows[b].code);
            // A year of 1998 reads "1998/1999". A year below 1 leaves the text empty while holder
            // and value still appear.
            rows[b].seasonText =
                top.value_a >= 1 ? QStringLiteral("%1/%2").arg(top.value_a).arg(top.value_a + 1) : QString();
        }
        for (const RecordBoardEntry* entry : g_RecordLists.boards[kLeagueBoards]) {
            if (!entry || entry->league != league || entry->holders.isEmpty() || !entry->holders.first().player)
                continue;
            const int b = boardOfKind(entry->kind);
            if (b < 0 || careerSet[b])
                continue;
            careerSet[b] = true;
            rows[b].careerHolder = entry->holders.first().player;
            rows[b].careerValue = valueText(bookValue(entry->kind, entry->holders.first().value), rows[b].code);
        }
        leaderValues::noteAverageMinimums(rows, kSeasonAverageBoardGames, kCareerAverageBoardGames);
        return rows;
    }
    if (!tournament)
        return rows;

    // Every edition of the competition: the best season value (strictly better, above 0) and the career record.
    const int steps = 2 * nationalTournamentCount();
    report(progress, -1, steps);
    // One list by games played, 520 for skaters and 611 for goalies, is fetched per edition and
    // then sorted again for each board, instead of one fetch for each statistic.
    const int leaderCode = kind == 0 ? 520 : 611;
    QVector<double> seasonValues(count, -1.0);
    // The starting value must lose to any real one. For code 605 the lowest average is best, so it
    // starts high; the others start below zero.
    for (int b = 0; b < count; ++b)
        if (boards[b].code == 605)
            seasonValues[b] = 9999.0;
    int step = 0;
    QList<CPlayer*> list;
    for (const CTournament* t : qAsConst(g_TournamentList)) {
        if (!inCompetition(t, tournament))
            continue;
        report(progress, ++step, steps);
        const int year = editionSeason(*t);
        if (year == 9999)
            continue;
        t->GetSeasonLeaders(list, leaderCode, year);
        for (int b = 0; b < count; ++b) {
            const int code = boards[b].code;
            sortForCode(list, code);
            const CPlayer* candidate = nullptr;
            // The list is sorted best first, so the first player who passes is the edition's best.
            // For the two averages a goalie needs at least two games, otherwise a single good
            // night could take the record.
            for (const CPlayer* p : qAsConst(list)) {
                if ((code == 605 || code == 606) && goalieGames(*p) <= 1)
                    continue;
                candidate = p;
                break;
            }
            if (!candidate)
                continue;
            const double v = valueOf(*candidate, code);
            // Because the new value must be strictly better, a tie leaves the record with the
            // edition that comes earlier in g_TournamentList.
            if (v > 0 && better(v, seasonValues[b], code)) {
                seasonValues[b] = v;
                rows[b].seasonHolder = const_cast<CPlayer*>(candidate);
                rows[b].seasonValue = valueText(v, code);
                rows[b].seasonText = QStringLiteral("%1/%2").arg(year).arg(year + 1);
            }
        }
    }
    for (const CTournament* t : qAsConst(g_TournamentList)) {
        ++step;  // every tournament of the list takes a step of the career pass
        if (!inCompetition(t, tournament))
            continue;
        report(progress, step, steps);
        // The career list is the competition's: every edition gives the same records.
        t->GetCareerLeaders(list, leaderCode);
        for (int b = 0; b < count; ++b) {
            const int code = boards[b].code;
            sortForCode(list, code);
            const CPlayer* candidate = nullptr;
            for (const CPlayer* p : qAsConst(list)) {
                // Career averages of zero or less are passed over here as well: with the lowest
                // average sorted first, a 0.00 would stand at the head and keep real values off
                // the board.
                if ((code == 605 || code == 606) && (goalieGames(*p) <= 1 || valueOf(*p, code) <= 0))
                    continue;
                candidate = p;
                break;
            }
            if (candidate && valueOf(*candidate, code) > 0) {
                rows[b].careerHolder = const_cast<CPlayer*>(candidate);
                rows[b].careerValue = valueText(valueOf(*candidate, code), code);
            }
        }
    }
    return rows;
}

QVector<LeagueHistoryTopRow> leagueHistorySeasonTop(const CLeague* league, const CTournament* tournament, int code,
                                                    const LeagueHistoryProgress& progress)
{
    QVector<LeagueHistoryTopRow> board;
    if (leagueHistoryStatCaption(code).isEmpty() || (!league && !tournament))
        return board;
    const bool average = code == 605 || code == 606;
    // Feeds one season's list into the shared board. The minimum is exclusive: with 25, a goalie
    // needs 26 games in that season to enter an average list. A player can appear more than once,
    // with a different year each time.
    auto merge = [&](const QList<CPlayer*>& list, int year, int minimumGoalieGames) {
        for (CPlayer* p : list) {
            if (average && goalieGames(*p) <= minimumGoalieGames)
                continue;
            LeagueHistoryTopRow row;
            row.player = p;
            row.retired = p->InRetiredList != 0;
            row.year = year;
            row.value = valueOf(*p, code);
            row.gamesPlayed = goalieCode(code) ? goalieGames(*p) : p->SkaterTotals().GamesPlayed;
            row.valueText = valueText(row.value, code);
            // Leaving at the first refusal is only right because the list was sorted best first
            // for this same code. Without sortForCode before each merge, better rows further down
            // would be lost.
            if (!leaderValues::enterBoard(board, row, code))
                return;  // the rest of this list is no better
        }
    };
    QList<CPlayer*> list;
    if (league) {
        const careerLines::HeldLines held;  // every season asks who played it; nothing here adds a line
        const int n = league->m_nSeasonTableRows;
        report(progress, -1, n);
        const bool historical = g_WorldState && g_WorldState->game_mode == 2;
        // Runs one step past the season table: rows 0 to n-1 are the stored seasons, and i == n
        // stands for the running one, whose year comes from the world state. Without a world state
        // that year is 9999 and the step is skipped.
        for (int i = 0; i <= n; ++i) {
            report(progress, i, n);
            int year = i < n ? league->GetSeasonTableValue(i, 0) : (g_WorldState ? g_WorldState->current_year : 9999);
            // In game mode 2 the goals list leaves out the running season; the other codes still
            // include it.
            if (i == n && code == 518 && historical)
                continue;
            if (year == 9999)
                continue;
            league->GetSeasonLeaders(list, code, year, false);
            sortForCode(list, code);
            merge(list, year, 25);
        }
    } else {
        const int k = nationalTournamentCount();
        report(progress, -1, 2 * k);
        for (int j = 0; j < g_TournamentList.size(); ++j) {
            const CTournament* t = g_TournamentList.at(j);
            if (!t || !t->IsNationalTeamTournament())
                continue;
            report(progress, j, 2 * k);
            const int year = editionSeason(*t);
            if (year == 9999)
                continue;
            t->GetSeasonLeaders(list, code, year);
            sortForCode(list, code);
            merge(list, year, 1);
        }
    }
    // Ranks are given only once all seasons are merged, since a later season can still push
    // earlier rows down. Equal values get different ranks.
    for (int i = 0; i < board.size(); ++i)
        board[i].rank = i + 1;
    return board;
}

QVector<LeagueHistoryTopRow> leagueHistoryCareerTop(const CLeague* league, const CTournament* tournament, int code)
{
    QVector<LeagueHistoryTopRow> rows;
    if (leagueHistoryStatCaption(code).isEmpty() || (!league && !tournament))
        return rows;
    const bool average = code == 605 || code == 606;
    QList<CPlayer*> list;
    // For the averages the list is requested by games played, code 611, and then filtered and
    // sorted here by the average itself.
    const int asked = average ? 611 : code;
    if (league)
        league->GetCareerLeaders(list, asked, 1);
    else
        tournament->GetCareerLeaders(list, asked);
    // Also exclusive: a goalie needs 101 career games in a league, or 2 in a tournament, to be
    // listed for an average.
    const int minimum = league ? 100 : 1;
    // The filter runs before the cut at 100 rows, so goalies with too few games don't use up
    // places.
    if (average)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [minimum](const CPlayer* p) { return goalieGames(*p) <= minimum; }),
                   list.end());
    sortForCode(list, code);
    for (CPlayer* p : qAsConst(list)) {
        if (rows.size() == 100)
            break;
        LeagueHistoryTopRow row;
        row.rank = rows.size() + 1;
        row.player = p;
        row.retired = p->InRetiredList != 0;
        row.gamesPlayed = goalieCode(code) ? goalieGames(*p) : p->SkaterTotals().GamesPlayed;
        row.value = valueOf(*p, code);
        row.valueText = valueText(row.value, code);
        rows.append(row);
    }
    return rows;
}
