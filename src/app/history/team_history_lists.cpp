// A club's player index, draft picks by year, single-game records, alumni and the jersey numbers worn for it.
#include "app/history/team_history.h"

#include "app/history/league_history_records.h"
#include "app/history/team_history_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "foundation/display_words.h"
#include "world/players/career_lines_index.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/players/preferred_number.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace {

using team_history::appendCell;
using team_history::forEveryPlayer;

// Draft-history columns.
enum DraftColumn { kDraftId = 0, kDraftYear, kDraftRound, kDraftPickInRound, kDraftPickingClub, kDraftOverall,
                   // The enumerators are column numbers passed to GetDraftHistoryValue, so their
                   // order has to match the layout of a player's draft history.
                   kDraftFromClub };

// Collects the lines of one club and one kind of game into `out`, dropping whatever it held. The
// result runs by year and then by sequence, which lets the player index read the first and last
// year from its two ends.
template <class Line>
void linesWith(const QList<Line*>& all, int teamId, int kind, QList<const Line*>& out)
{
    out.clear();
    for (const Line* line : all)
        if (line && line->teamId == teamId && line->gameKind == kind)
            out.append(line);
    std::stable_sort(out.begin(), out.end(), [](const Line* a, const Line* b) {
        return a->year != b->year ? a->year < b->year : a->sequence < b->sequence;
    });
}

// A negative id or one without a club gives an empty string, which the caller replaces with a
// dash.
QString teamName(int32_t id)
{
    const CTeam* team = id >= 0 ? CTeam::get(id) : nullptr;
    return team ? team->GetFullName(-1) : QString();
}

}  // namespace

// Builds one row per player from his season lines, with the totals summed in local objects, so the
// totals kept in the player are not used. The headers are set even when there is no team.
TeamHistoryIndex teamHistoryPlayerIndex(const CTeam* team, bool goalies, int split, bool nationalTeams, QChar letter)
{
    TeamHistoryIndex index;
    index.headers = goalies ? QStringList{QStringLiteral("POS"), QStringLiteral("PLAYER"), QStringLiteral("FROM-TO"),
                                          QStringLiteral("GP"), QStringLiteral("MIN"), QStringLiteral("W"),
                                          QStringLiteral("L"), QStringLiteral("T/OL"), QStringLiteral("SO"),
                                          QStringLiteral("GA"), QStringLiteral("GAA"), QStringLiteral("SV%")}
                            : QStringList{QStringLiteral("POS"), QStringLiteral("PLAYER"), QStringLiteral("FROM-TO"),
                                          QStringLiteral("GP"), QStringLiteral("G"), QStringLiteral("A"),
                                          QStringLiteral("PTS"), QStringLiteral("PIM"), QStringLiteral("+/-"),
                                          QStringLiteral("PP G"), QStringLiteral("SH G"), QStringLiteral("GWG"),
                                          QStringLiteral("SOG"), QStringLiteral("HIT")};
    if (!team)
        return index;
    // National teams take precedence over `split`: they use kind 10, otherwise a split of 5
    // selects kind 5 and any other split selects kind 1.
    const int kind = nationalTeams ? 10 : (split == 5 ? 5 : 1);
    // A null letter stays null through toUpper and turns the filter off, so every last name
    // passes.
    const QChar initial = letter.toUpper();
    forEveryPlayer([&](CPlayer* p, bool retired) {
        // The position is tested for the goalie index alone. The skater index goes by skater
        // lines, so a goalie who has some with games in them is listed there too.
        if (goalies && p->Position != POSITION_GOALIE)
            return;
        // The letter filters by the initial of the last name.
        if (!initial.isNull() && !p->GetLastName().startsWith(initial, Qt::CaseInsensitive))
            return;
        TeamHistoryIndexRow row;
        row.player = p;
        row.retired = retired;
        row.position = p->GetPositionShort(false);
        row.name = p->GetShortName();
        // Adds a cell's text together with its numeric key. The two lists must stay the same
        // length and order, because the key at an index belongs to the text at that index.
        auto add = [&row](const QString& text, double key) { appendCell(row.cells, row.keys, text, key); };
        if (goalies) {
            QList<const GoalieSeasonLine*> lines;
            linesWith(p->GoalieSeasonLines, team->id, kind, lines);
            GoalieTotals g;
            for (const GoalieSeasonLine* l : lines)
                g.AddSeasonLine(*l);
            // Also covers a player without a matching line, for whom `lines` is empty and first()
            // and last() below would be invalid.
            if (g.GamesPlayed == 0)
                return;
            row.firstYear = lines.first()->year;
            row.lastYear = lines.last()->year;
            // Has to supply the five cells from GP to T/OL, since the four added below continue
            // with SO, GA, GAA and SV% in header order.
            team_history::appendGoalieRecordCells(g, row.cells, row.keys);
            add(QString::number(g.Shutouts), g.Shutouts);
            add(QString::number(g.GoalsAgainst), g.GoalsAgainst);
            add(numberText(2, g.GoalsAgainstAverage), g.GoalsAgainstAverage);
            add(fractionText(g.SavePercentage), g.SavePercentage);
        } else {
            QList<const SkaterSeasonLine*> lines;
            linesWith(p->SkaterSeasonLines, team->id, kind, lines);
            SkaterTotals s;
            for (const SkaterSeasonLine* l : lines)
                s.AddSeasonLine(*l);
            if (s.GamesPlayed == 0)
                return;
            row.firstYear = lines.first()->year;
            row.lastYear = lines.last()->year;
            // Has to supply the ten cells from GP to SOG, leaving HIT as the last one.
            team_history::appendSkaterScoringCells(s, row.cells, row.keys);
            add(QString::number(s.Hits), s.Hits);
        }
        // FROM-TO is put in front once the other cells exist, in both lists so that they stay
        // aligned. Its key is the first year: "1998-2004" sorts as 1998.
        row.cells.prepend(QStringLiteral("%1-%2").arg(row.firstYear).arg(row.lastYear));
        row.keys.prepend(row.firstYear);
        index.rows.append(row);
    });
    return index;
}

// Kind 1 lists head coaches and any other kind general managers; a person who holds both jobs at
// once appears in either list. Holding the job is not enough, as he also needs a season record
// found for this club.
QList<CPersonal*> teamHistoryStaffList(const CTeam* team, int kind)
{
    QList<CPersonal*> staff;
    if (!team)
        return staff;
    // The job he holds now: a manager who moved on to scouting is no longer one of the club's general managers.
    const int single = kind == 1 ? JOB_HEAD_COACH : JOB_GENERAL_MANAGER;
    QList<StaffSeasonRecord*> records;
    for (CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || (person->job != JOB_GM_HEAD_COACH && person->job != single))
            continue;
        person->CollectSeasonRecords(records, -1, team->id, 0, -1);
        if (!records.isEmpty())
            staff.append(person);
    }
    return staff;
}

// Turns a season into the year of its draft. Season 2023 gives 2024, because the draft comes in
// the next calendar year, but 2023 stays 2023 when the game mode is 2.
int teamHistoryDraftYear(int seasonYear)
{
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    return historical ? seasonYear : seasonYear + 1;
}

// Finds the draft through the league the club played in that season, collects the club's picks
// from all players, orders them and then sums each player's statistics. Without a league or a
// draft the result is empty, name included.
TeamHistoryDraftYear teamHistoryDraftPicks(const CTeam* team, int seasonYear, bool goalieStats)
{
    TeamHistoryDraftYear out;
    const TeamSeasonRecord* record = team ? team->GetSeasonRecord(seasonYear) : nullptr;
    // The running season has no record yet: its league is the club's own.
    const CLeague* league = CLeague::get(record ? record->leagueId : (team ? team->GetLeagueId() : -1));
    const Draft* draft = league ? Draft::get(league->GetDraftIndex()) : nullptr;
    if (!draft)
        return out;
    out.draftName = draft->GetName().toUpper();
    const int draftYear = teamHistoryDraftYear(seasonYear);
    // `row` is the index of the matching entry in the player's own draft history, kept so that
    // later steps can read the other columns of that same entry.
    struct Found {
        CPlayer* player;
        bool retired;
        int row;
    };
    QVector<Found> found;
    // The search does not stop at a player's first match, so each matching entry of his history
    // becomes a pick of its own.
    forEveryPlayer([&](CPlayer* p, bool retired) {
        for (int r = 0; r < p->GetDraftHistoryCount(); ++r)
            if (p->GetDraftHistoryValue(r, kDraftId) == draft->m_iId &&
                p->GetDraftHistoryValue(r, kDraftYear) == draftYear &&
                p->GetDraftHistoryValue(r, kDraftPickingClub) == team->id)
                found.append({p, retired, r});
    });
    // The walk yields players in no pick order, so the overall position decides; entries that
    // share it fall back on their place in the history.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const int oa = a.player->GetDraftHistoryValue(a.row, kDraftOverall);
        const int ob = b.player->GetDraftHistoryValue(b.row, kDraftOverall);
        return oa != ob ? oa < ob : a.row < b.row;
    });
    for (const Found& f : qAsConst(found)) {
        CPlayer* p = f.player;
        TeamHistoryDraftRow row;
        row.player = p;
        row.retired = f.retired;
        // Rounds are stored from zero, so a stored 2 is shown as round 3.
        row.round = p->GetDraftHistoryValue(f.row, kDraftRound) + 1;
        row.overall = p->GetDraftHistoryValue(f.row, kDraftOverall) + 1;
        row.position = p->GetPositionShort(false);
        row.name = team_history::careerLink(*p, f.retired);
        // Null when the stored id belongs to no club.
        row.fromTeam = CTeam::get(p->GetDraftHistoryValue(f.row, kDraftFromClub));
        // Wherever he went afterwards: his regular seasons in the draft's league.
        if (goalieStats) {
            // The sum is left in the player and read back through GoalieTotals, so it has to run
            // directly before the cells are made. It overwrites whatever totals he held.
            p->SumGoalieSeasonStats(0, league->m_iId, -1, 1, -1);
            const GoalieTotals& g = p->GoalieTotals();
            row.cells = {QString::number(g.GamesPlayed), QString::number(g.Wins), QString::number(g.Losses),
                         QString::number(g.TiesOrOvertimeLosses), numberText(2, g.GoalsAgainstAverage),
                         fractionText(g.SavePercentage)};
        } else {
            p->SumSkaterSeasonStats(0, league->m_iId, -1, 1, -1);
            int games = p->SkaterTotals().GamesPlayed;
            // In the skater view a goalie's games come from his goalie lines, while his goals,
            // assists and the other columns still come from the skater sum made just above.
            // `games` is a copy, so the second sum cannot disturb a skater's figure.
            if (p->Position == POSITION_GOALIE) {
                p->SumGoalieSeasonStats(0, league->m_iId, -1, 1, -1);
                games = p->GoalieTotals().GamesPlayed;
            }
            const SkaterTotals& s = p->SkaterTotals();
            row.cells = {QString::number(games), QString::number(s.Goals), QString::number(s.Assists),
                         QString::number(s.Points), QString::number(s.PenaltyMinutes), QString::number(s.PlusMinus)};
        }
        out.rows.append(row);
    }
    return out;
}

// The position in the table is the record kind. The array's length is fixed by the constant, so
// raising the constant without adding a title would leave a null pointer at the end. A kind out of
// range gives an empty string.
QString teamHistoryGameRecordTitle(int kind)
{
    static const char* const kTitles[kTeamHistoryGameRecordKinds] = {
        "MOST GOALS", "MOST ASSISTS", "MOST POINTS", "MOST PP GOALS", "MOST SH GOALS",
        "MOST GOALS DEF", "MOST ASSISTS DEF", "MOST POINTS DEF", "MOST PIM", "MOST SAVES",
        "MOST SHOTS", "MOST MISSED SHOTS", "MOST BLOCKED SHOTS", "MOST HITS", "MOST TAKEAWAYS",
        "MOST GIVEAWAYS", "MOST SHIFTS", "MOST MIN PLAYED", "MOST PP MIN PLAYED", "MOST SH MIN PLAYED",
        "MOST FO WON", "MOST FO LOST", "MOST GOALS ALLOWED", "HIGHEST PLUS MINUS", "LOWEST PLUS MINUS"};
    if (kind < 0 || kind >= kTeamHistoryGameRecordKinds)
        return QString();
    return QCoreApplication::translate("TeamHistoryGameRecordsScreen", kTitles[kind]);
}

QVector<TeamHistoryGameRecordRow> teamHistoryGameRecords(const CTeam* team, bool rookie, bool playoffs,
                                                         bool nationalTeams)
{
    // One row for each kind, with the kind as its index, so that an entry can go straight to
    // `rows[entry->kind]`. Kinds without a record keep their title and stay otherwise blank.
    QVector<TeamHistoryGameRecordRow> rows(kTeamHistoryGameRecordKinds);
    for (int k = 0; k < kTeamHistoryGameRecordKinds; ++k) {
        rows[k].kind = k;
        rows[k].title = teamHistoryGameRecordTitle(k);
    }
    if (!team)
        return rows;
    // The club books: regular season 5, rookies 6, playoffs 7, playoff rookies 8; national teams 9.
    const bool national = nationalTeams || team->teamType == TEAM_TYPE_NATIONAL;
    // For a national team the rookie and playoff flags have no effect. For a club they add up:
    // playoffs and rookie together give 5 + 2 + 1 = 8.
    const int list = national ? 9 : 5 + (playoffs ? 2 : 0) + (rookie ? 1 : 0);
    for (const GameRecordEntry* entry : g_RecordLists.gameRecords[list]) {
        // The range test protects the index into `rows` below.
        if (!entry || entry->team != team || entry->kind < 0 || entry->kind >= kTeamHistoryGameRecordKinds)
            continue;
        TeamHistoryGameRecordRow& row = rows[entry->kind];
        // A book's entry keeps its figure in `extra` (`value` is the book's competition key, -1 for a club's).
        if (row.player || !entry->player)
            continue;  // the first holder of a kind stands
        row.player = entry->player;
        row.name = team_history::careerLink(*entry->player, entry->player->InRetiredList != 0);
        row.value = gameRecordFigureText(entry->kind, entry->extra);
        // The book's `opponent` is the club the holder played for in that game: this club.
        row.club = entry->opponent ? entry->opponent->GetFullName(-1) : QString();
        row.date = entry->date.isValid() ? shortDateText(entry->date) : QString();
    }
    return rows;
}

// Lists players still active who once had a season with the club and now belong elsewhere or to
// nobody. Rows follow the order of the player list; no sorting is done here.
QVector<TeamHistoryAlumnusRow> teamHistoryActiveAlumni(const CTeam* team)
{
    QVector<TeamHistoryAlumnusRow> rows;
    if (!team)
        return rows;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree() || p->retired || !p->HasSeasonWithTeam(team->id))
            continue;
        // A player of the club or of its organisation (a farm club) is no alumnus.
        if (p->GetTeamId() == team->id || p->GetFranchiseId() == team->id)
            continue;
        TeamHistoryAlumnusRow row;
        row.player = p;
        row.position = p->GetPositionShort(false);
        row.name = p->GetFullName();
        const CTeam* now = CTeam::get(p->GetTeamId());
        // A player whose team id leads to no club is shown as "FA".
        row.currentTeam = now ? now->GetFullName(-1) : QStringLiteral("FA");
        const QString none = QStringLiteral("-");
        if (p->Position == POSITION_GOALIE) {
            // The totals are stored in the player, so the sum has to come before they are read and
            // replaces those he held. It is limited to this club by the team id.
            p->SumCareerGoalieStats(-1, 1, team->id, -1);
            const GoalieTotals& g = p->GoalieTotals();
            // A goalie's skater cells show "-", whatever his other totals hold.
            row.cells = {QString::number(g.GamesPlayed), none, none, none, QString::number(g.PenaltyMinutes),
                         clockText(g.TimePlayed, true), numberText(2, g.GoalsAgainstAverage),
                         QString::number(g.Shutouts)};
        } else {
            p->SumCareerSkaterStats(-1, 1, team->id, -1);
            // Both branches must produce eight cells in the same column order, dashes included,
            // because the last season is appended as the ninth for either kind of player.
            const SkaterTotals& s = p->SkaterTotals();
            // A skater's goalie cells show "-".
            row.cells = {QString::number(s.GamesPlayed), QString::number(s.Goals), QString::number(s.Assists),
                         QString::number(s.Points), QString::number(s.PenaltyMinutes), none, none, none};
        }
        const int last = p->GetLastSeasonWithTeam(team->id);
        // The sign is tested before the cast, since a negative year turned into uint16_t would
        // become a large false one: -1 would read as 65535.
        row.cells.append(last >= 0 ? seasonText(uint16_t(last)) : none);
        rows.append(row);
    }
    return rows;
}

// Gathers the drafts of all playable leagues except the club's own; with a null team no league is
// left out. A draft shared by several leagues is listed once, and the result is ordered by name.
QVector<Draft*> teamHistoryAlumniDrafts(const CTeam* team)
{
    QVector<Draft*> drafts;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bPlayable || (team && league->m_iId == team->GetLeagueId()))
            continue;
        for (int32_t index : {league->GetDraftIndex(), league->GetSecondDraftIndex()})
            if (Draft* draft = Draft::get(index); draft && !drafts.contains(draft))
                drafts.append(draft);
    }
    std::stable_sort(drafts.begin(), drafts.end(),
                     [](const Draft* a, const Draft* b) { return a->GetName() < b->GetName(); });
    return drafts;
}

// Finds players taken in the given draft from this club, whichever club picked them. The rows come
// in the order of the walk over the players.
QVector<TeamHistoryAlumnusRow> teamHistoryDraftedAlumni(const CTeam* team, const Draft* draft)
{
    QVector<TeamHistoryAlumnusRow> rows;
    if (!team || !draft)
        return rows;
    forEveryPlayer([&](CPlayer* p, bool retired) {
        for (int r = 0; r < p->GetDraftHistoryCount(); ++r) {
            if (p->GetDraftHistoryValue(r, kDraftId) != draft->m_iId ||
                p->GetDraftHistoryValue(r, kDraftFromClub) != team->id)
                continue;
            TeamHistoryAlumnusRow row;
            row.player = p;
            row.retired = retired;
            row.position = p->GetPositionShort(false);
            row.name = p->GetFullName();
            const QString by = teamName(p->GetDraftHistoryValue(r, kDraftPickingClub));
            row.cells = {QString::number(p->GetDraftHistoryValue(r, kDraftYear)),
                         by.isEmpty() ? QStringLiteral("-") : by,
                         QString::number(p->GetDraftHistoryValue(r, kDraftRound) + 1),
                         QString::number(p->GetDraftHistoryValue(r, kDraftOverall))};
            rows.append(row);
            // One row per player: the first matching entry of his history counts and later ones
            // are ignored.
            break;
        }
    });
    return rows;
}

// First gathers each player's numbers, then goes through 1 to 99 and lists who wore each. A number
// nobody wore still gets its row, so a null team yields 99 rows without names.
QVector<TeamHistoryNumberRow> teamHistoryJerseyNumbers(const CTeam* team)
{
    QVector<TeamHistoryNumberRow> rows;
    // Each player once with every number he wore for the club in a regular season.
    struct Wearer {
        CPlayer* player;
        bool retired;
        QVector<int> numbers;
    };
    QVector<Wearer> wearers;
    // Only the careers with a line of the club can have worn its numbers: they are found without reading every
    // career, in the walk's order.
    QList<bool> archived;
    // `archived` is filled alongside the careers and read by the same index, so neither list may
    // be reordered or filtered alone.
    const QList<CPlayer*> careers = team ? careerLines::ofClub(team->id, archived) : QList<CPlayer*>();
    for (int c = 0; c < careers.size(); ++c) {
        CPlayer* p = careers.at(c);
        Wearer w{p, archived.at(c), {}};
        // Keeps a number if the line belongs to the club, is of kind 1 and the number lies between
        // 1 and 99. Worn in several seasons, it is noted once.
        auto note = [&](int teamId, int kind, uint16_t number) {
            if (teamId == team->id && kind == 1 && number > 0 && number < 100 && !w.numbers.contains(number))
                w.numbers.append(number);
        };
        // The position decides which lines are read, so a goalie's skater lines do not count here.
        if (p->Position == POSITION_GOALIE) {
            for (const GoalieSeasonLine* l : p->GoalieSeasonLines)
                if (l)
                    note(l->teamId, l->gameKind, numberWorn(*l));
        } else {
            for (const SkaterSeasonLine* l : p->SkaterSeasonLines)
                if (l)
                    note(l->teamId, l->gameKind, numberWorn(*l));
        }
        if (!w.numbers.isEmpty())
            wearers.append(w);
    }
    for (int n = 1; n <= 99; ++n) {
        QStringList entries;
        // With a null team there are no wearers, so this loop never reaches
        // `team->retiredNumbers`.
        for (const Wearer& w : qAsConst(wearers)) {
            if (!w.numbers.contains(n))
                continue;
            QString entry = team_history::careerLink(*w.player, w.retired);
            for (const RetiredNumber& r : team->retiredNumbers) {
                // Both the number and the person must match: someone else who wore a retired
                // number keeps the normal link colour.
                if (r.number != n || r.Person() != w.player)
                    continue;
                const QString colour = r.kind == RetiredNumber::Retired ? QStringLiteral("#d6bd00")
                                                                        : QStringLiteral("#999999");
                // Recolours the finished link by replacing every six-digit colour in its markup,
                // with or without a space after the colon. It depends on the form careerLink
                // writes; a colour given another way would stay unchanged.
                entry.replace(QRegularExpression(QStringLiteral("color: ?#[0-9A-Fa-f]{6}")),
                              QStringLiteral("color: ") + colour);
                // The first matching retired number sets the colour.
                break;
            }
            entries.append(entry);
        }
        TeamHistoryNumberRow first;
        first.number = n;
        rows.append(first);
        // Seven names fill a row. Sixteen wearers give rows of 7, 7 and 2, and just the first of
        // them carries the number; the others are continuation rows with names alone.
        for (int i = 0; i < entries.size(); i += 7) {
            const QString line = entries.mid(i, 7).join(QStringLiteral(", "));
            if (i == 0) {
                rows.last().players = line;
            } else {
                TeamHistoryNumberRow more;
                more.players = line;
                rows.append(more);
            }
        }
    }
    return rows;
}
