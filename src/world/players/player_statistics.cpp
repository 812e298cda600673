// A player's statistics: the totals and their derived figures, recording games into his lines, and the sums and queries over them.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/preferred_number.h"
#include "world/players/stat_line_game.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <cmath>

namespace {

// Line kinds.
constexpr uint16_t kKindNone = 0;
// These kind numbers are stored in the lines and passed in by callers. The selection codes 1, 2,
// 4, 5 and 8 in selectionTakes stand for the same game types, so renumbering a kind also breaks
// the all-star test in sumGameLines and the records already held.
constexpr uint16_t kKindRegular = 1;
constexpr uint16_t kKindAllStar = 2;
constexpr uint16_t kKindPreseason = 4;
constexpr uint16_t kKindPlayoffs = 5;
constexpr uint16_t kKindRelegation = 8;
constexpr uint16_t kKindNational = 10;
constexpr uint16_t kTournamentLeague = 9999;  // the league of a playoff, relegation or national-team line

// The line kind of each game type, in GameType order.
uint16_t lineKindForGameType(int type)
{
    // The game type itself is the index, so the order here and the bounds of the range test have
    // to change together with the enum. A type outside the bounds gives kKindNone; such a game
    // still gets a game line but no season line.
    static const uint16_t kinds[] = {kKindRegular, kKindPreseason, kKindNational,
                                     kKindPlayoffs, kKindAllStar,  kKindRelegation};
    return type >= GAME_REGULAR_SEASON && type <= GAME_RELEGATION ? kinds[type] : kKindNone;
}

bool isTournamentKind(uint16_t kind)
{
    return kind == kKindPlayoffs || kind == kKindNational || kind == kKindRelegation;
}

// Counters wrap without notice at 16 bits: 65,535 plus 1 gives 0. The skater career sum below
// looks for just such a wrap.
void add16(uint16_t& a, uint16_t b) { a = uint16_t(a + b); }
// Plus-minus can be negative, so it is added as unsigned bits and turned back: -1 and 3 become
// 65,535 + 3 = 65,538, cut to 2.
void add16(int16_t& a, int16_t b) { a = int16_t(uint16_t(a) + uint16_t(b)); }
// Signed overflow is undefined in C++, so the sum is taken unsigned and converted back.
void add32(int32_t& a, int32_t b) { a = int32_t(uint32_t(a) + uint32_t(b)); }

// A stored 16-bit id against a wanted id (-1 is kept as 65535 in the lines).
bool sameId(uint16_t stored, int32_t wanted) { return stored == uint16_t(wanted); }
// Here -1 means "do not filter", while in sameId it matches a stored 65,535. Use sameId where a
// missing team or league must be matched as such.
bool anyOrSame(uint16_t stored, int32_t wanted) { return wanted == -1 || sameId(stored, wanted); }

// This year is stamped on new lines and looked for by the finders. lineGame takes a line's year as
// the one in which its season begins, on 1 July.
int32_t seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : worldCurrentDate().year();
}

void traceMissing(const char* operation, const char* record)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 - %2 -> NULL ").arg(QLatin1String(operation), QLatin1String(record)));
}

// The game behind a game line: the league's schedule or all-star games, or the game of the tournament
// edition of the line's season. Null when the game is gone.
const Game* lineGame(uint16_t leagueId, int32_t tournamentId, uint16_t kind, uint16_t index, uint16_t year)
{
    // For a league line the index is a position in the schedule or all-star list. keyForGame fills
    // it from the game's id, so a league game's id has to equal its place in its list, and
    // removing or reordering games would make old lines point to others. An index past the end
    // gives null.
    if (leagueId != kTournamentLeague) {
        if (leagueId >= g_LeagueList.size() || !g_LeagueList.at(leagueId))
            return nullptr;
        const CLeague* league = g_LeagueList.at(leagueId);
        const QList<Game*>& games = kind == kKindAllStar ? league->m_lAllStarGames : league->m_lGames;
        return games.value(index);
    }
    if (tournamentId < 0)
        return nullptr;
    // A tournament keeps its key from edition to edition, so the start date picks the right one. A
    // line of 2023 takes the edition that started from 1 July 2023 to 30 June 2024, both days
    // included.
    const QDate seasonStart(year, 7, 1);
    const QDate seasonEnd(year + 1, 6, 30);
    for (const CTournament* t : g_TournamentList) {
        if (!t || t->m_iKey != tournamentId || t->m_dateStart < seasonStart || t->m_dateStart > seasonEnd)
            continue;
        // Tournament games are searched by id, not by position as league games are.
        for (const Game* g : t->m_lGames)
            if (g && g->GetId() == index)
                return g;
        // The first edition that fits the key and the season decides; if the game is not in it,
        // the rest of the list is not tried.
        return nullptr;
    }
    return nullptr;
}

// Meant for game lines. Season lines have the same sequence field, but there it holds the order of
// the stint and would lead to an unrelated game.
template <class Line>
const Game* gameOfLine(const Line& line)
{
    return lineGame(line.leagueId, line.competitionId, line.gameKind, line.sequence, line.year);
}

// Ids below zero or past the end give null, so the 9999 of tournament lines finds no league unless
// the list grows that long. Callers must test the result.
CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

const LeagueRules* leagueRules(const CLeague* league)
{
    if (league && league->GetRulesIndex() < g_RulesList.size())
        return g_RulesList.at(league->GetRulesIndex());
    return nullptr;
}

// Selection of the game-line sums against a game type and a line.
bool selectionTakes(int selection, const Game& game, uint16_t lineTeam)
{
    const uint16_t type = game.GetType();
    // Codes 6 and 7 split the regular season into home and away games. A code not listed takes
    // nothing, so a wrong selection yields empty totals, not too many games.
    switch (selection) {
    case 0: return true;
    case 1: return type == GAME_REGULAR_SEASON;
    case 2: return type == GAME_ALL_STAR;
    case 4: return type == GAME_PRESEASON;
    case 5: return type == GAME_PLAYOFFS;
    // The team comes from the line, not from the player's present club, so games played before a
    // move still count as home or away for the club he played them with.
    case 6: return type == GAME_REGULAR_SEASON && lineTeam == game.GetHomeTeamId();
    case 7: return type == GAME_REGULAR_SEASON && lineTeam == game.GetAwayTeamId();
    case 8: return type == GAME_RELEGATION;
    case 10: return true;  // every game of the tournament the caller names
    default: return false;
    }
}

// The shared walk of SumSkaterStats / SumGoalieStats over the game lines, newest first.
template <class Line, class Totals>
void sumGameLines(const QList<Line*>& lines, Totals& totals, int32_t league, int32_t tournament, int32_t team,
                  int32_t selection, int32_t days)
{
    totals.Clear();
    const QDate today = worldCurrentDate();
    // Each added line overwrites the key fields of the totals. As the walk goes backwards, the
    // totals end up with the season, team and league of the oldest line that counted.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (!line || !anyOrSame(line->leagueId, league) || !anyOrSame(line->teamId, team))
            continue;
        if (tournament != -1 && line->competitionId != tournament)
            continue;
        // All-star lines count for selection 2 and for nothing else, so selection 0, "every type",
        // still leaves them out.
        if ((line->gameKind == kKindAllStar) != (selection == 2))
            continue;
        const Game* game = gameOfLine(*line);
        if (!game) {
            // With the game gone, neither its type nor its date can be checked. The line is then
            // kept for an unlimited regular-season sum and left out of the others, above all those
            // limited to recent days.
            if (selection == 1 && days == -1)
                totals.AddStatLine(*line);
            continue;
        }
        // The limit is inclusive: with days at 30, a game 30 days ago counts and one 31 days ago
        // does not. A game without a valid date drops out as soon as there is a limit.
        if (days != -1 && (!game->GetDate().isValid() || game->GetDate().daysTo(today) > days))
            continue;
        if (selectionTakes(selection, *game, line->teamId))
            totals.AddStatLine(*line);
    }
}

// Sums the games from the given date on, that day included. Lines whose game is gone are passed
// over without ending the walk.
template <class Line, class Totals>
void sumRecentGameLines(const QList<Line*>& lines, Totals& totals, const QDate& date, int32_t league)
{
    totals.Clear();
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (!line)
            continue;
        const Game* game = gameOfLine(*line);
        if (!game)
            continue;
        // Stopping here relies on game lines being appended in the order the games are played. A
        // line inserted out of date order would cut off the newer ones before it in the list. The
        // date is tested before the league, so an old game of another league ends the walk too.
        if (game->GetDate() < date)
            break;
        if (anyOrSame(line->leagueId, league))
            totals.AddStatLine(*line);
    }
}

// Declared early because the skater form of sumCareerLines needs it, while the definition has to
// follow the counter helpers further down.
void addSkaterSeasonCounts(SkaterTotals& t, const SkaterSeasonLine& l);

// The lines of a career sum, in the list's order, each handed to `add`; the first and last seasons of them.
template <class Line, class Add>
void walkCareerLines(const QList<Line*>& lines, int32_t& first, int32_t& last, int32_t league, int32_t kind,
                     int32_t team, int32_t tournament, Add add)
{
    // Both stay 0 when no line fits, so a caller can tell an empty career from a real season.
    first = 0;
    last = 0;
    bool any = false;
    for (const Line* line : lines) {
        if (!line || !anyOrSame(line->leagueId, league) || !anyOrSame(line->teamId, team))
            continue;
        // A line of kind 0 is counted whichever kind is asked for.
        if (line->gameKind != kind && line->gameKind != kKindNone)
            continue;
        // A tournament can be combined with kind 5 or 10 only; with another kind no line gets
        // through and the sum stays empty.
        if (tournament != -1 && (line->competitionId != tournament || (kind != kKindPlayoffs && kind != kKindNational)))
            continue;
        add(*line);
        // The first season is that of the first fitting line in list order, while the last is the
        // highest year met. Lines of 2019, 2021 and 2020 in that order give 2019 and 2021.
        if (!any)
            first = line->year;
        last = any ? std::max<int32_t>(last, line->year) : line->year;
        any = true;
    }
}

// The general form, used for goalie totals and for the scoring counts of a goalie. Skater totals
// go to the special form below, which must give the same result.
template <class Line, class Totals>
void sumCareerLines(const QList<Line*>& lines, Totals& totals, int32_t& first, int32_t& last, int32_t league,
                    int32_t kind, int32_t team, int32_t tournament)
{
    totals.Clear();
    // Straight into the sum: adding the line to empty totals and those to the sum gives the same counts, the
    // same figures after each line and the same key, at twice the work for every past season on every game.
    walkCareerLines(lines, first, last, league, kind, team, tournament,
                    [&](const Line& line) { totals.AddSeasonLine(line); });
}

// A skater's career: the counts of every line but the last, then the last line with the figures. They come out
// as they do recomputed after every line: a season line carries no on-ice counts, so the figures of the
// even-strength minutes are 0 either way, and every other figure is taken when its count is not 0, from the
// counts as they stand, which a later line only raises. Only a count that wraps past 65,535 could leave an
// earlier figure standing; then the lines are summed again, the figures after each.
template <>
void sumCareerLines(const QList<SkaterSeasonLine*>& lines, SkaterTotals& totals, int32_t& first, int32_t& last,
                    int32_t league, int32_t kind, int32_t team, int32_t tournament)
{
    totals.Clear();
    bool wrapped = false;
    // Holds each line back by one step, so that the last one is known without a second walk. Of
    // three fitting lines, the first two add counts only and the third also brings the figures up
    // to date.
    const SkaterSeasonLine* pending = nullptr;
    const auto add = [&](const SkaterSeasonLine& line, bool figures) {
        // These three counts are watched because Recompute skips a figure when its count is 0:
        // games for the average ice time, faceoffs and shots for their percentages. A new division
        // guarded by another count needs that count watched here too.
        const uint16_t games = totals.GamesPlayed;
        const uint16_t faceoffs = totals.Faceoffs;
        const uint16_t shots = totals.Shots;
        if (figures)
            totals.AddSeasonLine(line);
        else
            addSkaterSeasonCounts(totals, line);
        // A count lower than before the addition has wrapped: 65,000 games and 1,000 more leave
        // 464. One wrap anywhere marks the whole sum.
        wrapped = wrapped || totals.GamesPlayed < games || totals.Faceoffs < faceoffs || totals.Shots < shots;
    };
    walkCareerLines(lines, first, last, league, kind, team, tournament, [&](const SkaterSeasonLine& line) {
        if (pending)
            add(*pending, false);
        pending = &line;
    });
    // With no fitting line nothing is pending, and the totals stay as Clear left them.
    if (pending)
        add(*pending, true);
    if (!wrapped)
        return;
    // The slow way starts again from empty totals, as the counts of the first pass are already in
    // them. The seasons are set anew by the walk to the same values.
    totals.Clear();
    walkCareerLines(lines, first, last, league, kind, team, tournament,
                    [&](const SkaterSeasonLine& line) { totals.AddSeasonLine(line); });
}

// The wildcards differ: 0 stands for any year, but -1 for any league, team or tournament. A year
// of -1 would match no line.
template <class Line>
bool seasonLineMatches(const Line& line, int32_t year, int32_t league, int32_t team, int32_t tournament)
{
    return (year == 0 || line.year == year) && anyOrSame(line.leagueId, league) && anyOrSame(line.teamId, team) &&
           (tournament == -1 || line.competitionId == tournament);
}

template <class Line, class Totals>
void sumSeasonLines(const QList<Line*>& lines, Totals& totals, int32_t year, int32_t league, int32_t team,
                    int32_t kind, int32_t tournament)
{
    totals.Clear();
    // Walks from the newest line back, so the key left in the totals is that of the oldest fitting
    // line. Lines of kind 0 join whichever kind is wanted, unlike in collectSeasonLines, which
    // needs the exact kind.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (line && seasonLineMatches(*line, year, league, team, tournament) &&
            (line->gameKind == kind || line->gameKind == kKindNone))
            totals.AddSeasonLine(*line);
    }
}

template <class Line>
void collectSeasonLines(const QList<Line*>& lines, QList<Line*>& out, int32_t year, int32_t league, int32_t team,
                        int32_t kind, int32_t tournament)
{
    // What the caller had in the list is dropped. The pointers handed out are those of the
    // player's own lines, newest first, so a change made through them changes his record and they
    // must not be deleted.
    out.clear();
    for (int i = lines.size() - 1; i >= 0; --i) {
        Line* line = lines.at(i);
        if (line && line->gameKind == kind && seasonLineMatches(*line, year, league, team, tournament))
            out.append(line);
    }
}

template <class Line>
Line* findSeasonLine(const QList<Line*>& lines, int32_t league, int32_t tournament, int32_t team, int32_t kind)
{
    // Lines of earlier seasons cannot match. That is how the first game of a new season comes to
    // open a new line instead of adding to last year's.
    const int32_t year = seasonYear();
    for (int i = lines.size() - 1; i >= 0; --i) {
        Line* line = lines.at(i);
        if (line && sameId(line->year, year) && (sameId(line->leagueId, league) || line->competitionId == tournament) &&
            sameId(line->teamId, team) && sameId(line->gameKind, kind))
            return line;
    }
    return nullptr;
}

template <class Line>
Line* findStatLine(const QList<Line*>& lines, int32_t league, int32_t tournament, int32_t gameIndex, int32_t kind)
{
    const int32_t year = seasonYear();
    for (int i = lines.size() - 1; i >= 0; --i) {
        Line* line = lines.at(i);
        if (!line || !sameId(line->sequence, gameIndex) || (kind != -1 && !sameId(line->gameKind, kind)))
            continue;
        // A tournament id returns with each edition, so the season year has to match as well, and
        // the league argument is ignored. Without a tournament the league decides and the year is
        // not compared; the backward walk then returns the newest match.
        if (tournament >= 0 ? (line->competitionId == tournament && sameId(line->year, year))
                            : sameId(line->leagueId, league))
            return line;
    }
    return nullptr;
}

template <class Line>
Line* findGameLineByIndex(const QList<Line*>& lines, int32_t league, int32_t gameIndex)
{
    // Game indexes can repeat from season to season, and the year is not compared, so the walk
    // from the end matters: it finds the latest line with that index.
    for (int i = lines.size() - 1; i >= 0; --i) {
        Line* line = lines.at(i);
        if (line && sameId(line->sequence, gameIndex) && sameId(line->leagueId, league))
            return line;
    }
    return nullptr;
}

// Where a game's lines go: the line kind, the team, the league (or 9999) and the tournament id (or -1).
struct LineKey {
    uint16_t kind = kKindNone;
    int32_t team = -1;
    int32_t league = -1;
    int32_t tournament = -1;
    // The game's id. It becomes the sequence of the game line, whereas a season line gets the next
    // order of its stint there.
    int32_t index = -1;
};

LineKey keyForGame(const CPlayer& player, const Game& game)
{
    LineKey key;
    key.kind = lineKindForGameType(game.GetType());
    key.team = player.teamId;
    // National-team games are booked on the national side he plays for, not on his club. The side
    // set for the running game comes first; his usual national team steps in when none is set.
    if (game.GetType() == GAME_NATIONAL_TOURNAMENT)
        key.team = player.GameTeam ? player.GameTeam->id : player.NationalTeamIndex;
    key.index = game.GetId();
    if (isTournamentKind(key.kind)) {
        // Tournament lines carry 9999 and no real league, so a league's own sums do not pick up
        // its playoff games. Such games have to be asked for by tournament id.
        key.league = kTournamentLeague;
        key.tournament = game.m_iTournamentId;
    } else {
        key.league = game.m_iLeagueId;
    }
    return key;
}

// Ids are cut to 16 bits here: a team of -1 is stored as 65,535. sameId cuts the wanted id in the
// same way, so the two still match. The tournament id is kept as it is, and its -1 stays -1.
template <class Line>
void fillKey(Line& line, int32_t year, const LineKey& key, int32_t sequence)
{
    line.year = uint16_t(year);
    line.teamId = uint16_t(key.team);
    line.leagueId = uint16_t(key.league);
    line.gameKind = key.kind;
    line.sequence = uint16_t(sequence);
    line.competitionId = key.tournament;
}

// The season line of a game's key, created (with the next order) and appended when missing. It shows the number
// he wears in the game, as the club's number history, the number retirements and the 1 July return of a long-worn
// number read it; a game without a number (0) leaves the one the line shows.
template <class Line>
Line* seasonLineFor(const CPlayer& player, QList<Line*>& lines, const LineKey& key)
{
    Line* line = findSeasonLine(lines, key.league, key.tournament, key.team, key.kind);
    if (!line) {
        const int32_t year = seasonYear();
        line = new Line;
        // The order is worked out before the line joins the list, otherwise the line itself would
        // be counted. The first line of a league, year and kind gets 0, the next one, perhaps with
        // another club, gets 1.
        fillKey(*line, year, key, player.GetNextLineOrder(key.league, year, key.kind));
        lines.append(line);
    }
    if (player.GetJerseyNumber() != 0)
        setNumberWorn(*line, player.GetJerseyNumber());
    return line;
}

template <class Line>
Line* newGameLine(QList<Line*>& lines, const LineKey& key)
{
    // The list keeps the new line and the caller just borrows the pointer. Appending at the end
    // keeps the lines in playing order, on which the sums by date rely when they stop early.
    Line* line = new Line;
    fillKey(*line, seasonYear(), key, key.index);
    lines.append(line);
    return line;
}

// True when the remembered game line belongs to this game.
template <class Line>
bool isRunningLine(const Line* line, const LineKey& key)
{
    // Null counts as "not this game", so the first statistics of a game open its lines. The team
    // is part of the test: if his team for the game changes, the old line no longer fits and a new
    // one is begun.
    return line && sameId(line->sequence, key.index) && line->gameKind == key.kind && sameId(line->teamId, key.team) &&
           sameId(line->leagueId, key.league) && line->competitionId == key.tournament;
}

// Line is here the type of the visitor, not of a line. Skater lines are visited first and goalie
// lines after them, in seven plain values, so the queries below cover a player's stints in either
// role. The fifth value is the order of the stint.
template <class Line>
void forEachSeasonLine(const CPlayer& player, Line&& visit)
{
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
        if (line)
            visit(line->year, line->teamId, line->leagueId, line->gameKind, line->sequence, line->competitionId,
                  line->gamesPlayed);
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
        if (line)
            visit(line->year, line->teamId, line->leagueId, line->gameKind, line->sequence, line->competitionId,
                  line->gamesPlayed);
}

}  // namespace

// Gives other code the same lookup as the sums use, with null when the game can no longer be
// found.
const Game* FindStatLineGame(const SkaterGameLine& line)
{
    return gameOfLine(line);
}

const Game* FindStatLineGame(const GoalieGameLine& line)
{
    return gameOfLine(line);
}

namespace {

// Season and game lines share their key and these counters under the same names.
template <class Line>
void addCommonSkaterCounters(SkaterTotals& t, const Line& l)
{
    // The key is replaced, not combined: totals over several clubs show the one added last.
    t.Year = l.year, t.TeamId = l.teamId, t.LeagueId = l.leagueId, t.LineKind = l.gameKind, t.Order = l.sequence;
    add16(t.GamesPlayed, l.gamesPlayed);
    add16(t.Goals, l.goals);
    add16(t.Assists, l.assists);
    add16(t.PenaltyMinutes, l.penaltyMinutes);
    add16(t.PowerPlayGoals, l.powerPlayGoals);
    add16(t.PowerPlayAssists, l.powerPlayAssists);
    add16(t.ShorthandedGoals, l.shorthandedGoals);
    add16(t.ShorthandedAssists, l.shorthandedAssists);
    add16(t.GameWinningGoals, l.gameWinningGoals);
    add16(t.ShootoutGoals, l.extraCountersA[0]);
    add16(t.ShootoutAttempts, l.extraCountersA[1]);
    add16(t.Faceoffs, l.faceoffs);
    add16(t.FaceoffsWon, l.faceoffsWon);
    add16(t.FirstGoals, l.firstGoals);
    add16(t.Hits, l.hits);
    add16(t.Giveaways, l.giveaways);
    add16(t.Takeaways, l.takeaways);
    add16(t.ShotsBlocked, l.shotsBlocked);
    add16(t.Fights, l.fights);
    add16(t.FightsWon, l.fightsWon);
    add16(t.Shots, l.shotsOnGoal);
}

// A season line's counts added to skater totals, without their figures.
void addSkaterSeasonCounts(SkaterTotals& t, const SkaterSeasonLine& l)
{
    addCommonSkaterCounters(t, l);
    add16(t.MinorPenalties, l.extraCountersC[0]);
    add16(t.MajorPenalties, l.extraCountersC[1]);
    add16(t.Misconducts, l.extraCountersC[2]);
    add16(t.GameMisconducts, l.extraCountersC[3]);
    add16(t.PlusMinus, l.plusMinus);
    add32(t.EvenStrengthTime, l.timeOnIce);
    add32(t.PowerPlayTime, l.powerPlayTimeOnIce);
    add32(t.ShorthandedTime, l.shorthandedTimeOnIce);
    // Ratings are summed as they are, one per game; averageRating divides them by the games
    // played.
    t.GameRatingSum += l.gameRating;
    t.OffensiveRatingSum += l.ratingDoubles[0];
    t.DefensiveRatingSum += l.ratingDoubles[1];
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// SkaterTotals

void SkaterTotals::AddSeasonLine(const SkaterSeasonLine& l)
{
    addSkaterSeasonCounts(*this, l);
    Recompute();
}

// Takes in more than a season line can offer: on-ice and off-ice events, zone starts, shifts and
// missed shots exist in game lines only. Figures built on them are therefore meaningful for game
// sums, not for season or career sums.
void SkaterTotals::AddStatLine(const SkaterGameLine& l)
{
    addCommonSkaterCounters(*this, l);
    // The block of twenty: penalty counts, then the on-ice and the off-ice events.
    uint16_t* const block[20] = {&MinorPenalties,      &MajorPenalties,      &Misconducts,       &GameMisconducts,
                                 &OnIceShotsFor,       &OnIceShotsAgainst,   &OnIceMissedFor,    &OnIceMissedAgainst,
                                 &OnIceBlockedFor,     &OnIceBlockedAgainst, &OnIceGoalsFor,     &OnIceGoalsAgainst,
                                 &OffIceShotsFor,      &OffIceShotsAgainst,  &OffIceMissedFor,   &OffIceMissedAgainst,
                                 &OffIceBlockedFor,    &OffIceBlockedAgainst, &OffIceGoalsFor,   &OffIceGoalsAgainst};
    // Entry i of the line goes to pointer i, so the pointer list and the layout of the line's
    // block must change together. Index 0 adds to the minor penalties, index 4 to the shots for
    // while he is on the ice.
    for (int i = 0; i < 20; ++i)
        add16(*block[i], l.extraCountersC[i]);
    // The counters the running game keeps beside the stored line.
    add16(ZoneStartsHigh, l.unstoredCounters[0]);
    add16(ZoneStartsMiddle, l.unstoredCounters[1]);
    add16(ZoneStartsLow, l.unstoredCounters[2]);
    // Slots 0 to 2 were taken by the zone starts above, so these three are slots 3 to 5.
    for (int i = 0; i < 3; ++i)
        add16(FurtherZoneCounters[i], l.unstoredCounters[3 + i]);
    add16(PlusMinus, l.plusMinus);
    add32(EvenStrengthTime, l.timeOnIce);
    add32(PowerPlayTime, l.powerPlayTimeOnIce);
    add32(ShorthandedTime, l.shorthandedTimeOnIce);
    // AddSkaterGameSeconds puts bench seconds into this field. Season lines have no match for it,
    // so it stays out of their sums.
    add32(FurtherTime, l.extraValue);
    add16(MissedShots, l.extraCountersD[0]);
    add16(Shifts, l.extraCountersD[1]);
    GameRatingSum += l.gameRating;
    OffensiveRatingSum += l.ratingDoubles[0];
    DefensiveRatingSum += l.ratingDoubles[1];
    Recompute();
}

// The totals take over the key of the other set even when that set has no games.
void SkaterTotals::Add(const SkaterTotals& o)
{
    Year = o.Year, TeamId = o.TeamId, LeagueId = o.LeagueId, LineKind = o.LineKind, Order = o.Order;
    uint16_t* const mine[] = {
        &GamesPlayed,      &Goals,               &Assists,           &PenaltyMinutes,     &PowerPlayGoals,
        &PowerPlayAssists, &ShorthandedGoals,    &ShorthandedAssists, &GameWinningGoals,  &ShootoutGoals,
        &ShootoutAttempts, &Faceoffs,            &FaceoffsWon,       &FirstGoals,     &Hits,
        &Giveaways,        &Takeaways,           &ShotsBlocked,      &Fights,             &FightsWon,
        &Shots,            &MinorPenalties,      &MajorPenalties,    &Misconducts,        &GameMisconducts,
        &OnIceShotsFor,    &OnIceShotsAgainst,   &OnIceMissedFor,    &OnIceMissedAgainst, &OnIceBlockedFor,
        &OnIceBlockedAgainst, &OnIceGoalsFor,    &OnIceGoalsAgainst, &OffIceShotsFor,     &OffIceShotsAgainst,
        &OffIceMissedFor,  &OffIceMissedAgainst, &OffIceBlockedFor,  &OffIceBlockedAgainst, &OffIceGoalsFor,
        &OffIceGoalsAgainst, &ZoneStartsHigh,    &ZoneStartsMiddle,  &ZoneStartsLow,      &FurtherZoneCounters[0],
        &FurtherZoneCounters[1], &FurtherZoneCounters[2], &MissedShots, &Shifts};
    // The two lists are paired by position. The assertion compares their lengths only, so two
    // entries swapped in one list would still compile and would add one statistic to another. A
    // new counter goes to the same place in both.
    const uint16_t* const theirs[] = {
        &o.GamesPlayed,      &o.Goals,               &o.Assists,           &o.PenaltyMinutes,     &o.PowerPlayGoals,
        &o.PowerPlayAssists, &o.ShorthandedGoals,    &o.ShorthandedAssists, &o.GameWinningGoals,  &o.ShootoutGoals,
        &o.ShootoutAttempts, &o.Faceoffs,            &o.FaceoffsWon,       &o.FirstGoals,     &o.Hits,
        &o.Giveaways,        &o.Takeaways,           &o.ShotsBlocked,      &o.Fights,             &o.FightsWon,
        &o.Shots,            &o.MinorPenalties,      &o.MajorPenalties,    &o.Misconducts,        &o.GameMisconducts,
        &o.OnIceShotsFor,    &o.OnIceShotsAgainst,   &o.OnIceMissedFor,    &o.OnIceMissedAgainst, &o.OnIceBlockedFor,
        &o.OnIceBlockedAgainst, &o.OnIceGoalsFor,    &o.OnIceGoalsAgainst, &o.OffIceShotsFor,     &o.OffIceShotsAgainst,
        &o.OffIceMissedFor,  &o.OffIceMissedAgainst, &o.OffIceBlockedFor,  &o.OffIceBlockedAgainst, &o.OffIceGoalsFor,
        &o.OffIceGoalsAgainst, &o.ZoneStartsHigh,    &o.ZoneStartsMiddle,  &o.ZoneStartsLow,      &o.FurtherZoneCounters[0],
        &o.FurtherZoneCounters[1], &o.FurtherZoneCounters[2], &o.MissedShots, &o.Shifts};
    static_assert(sizeof(mine) == sizeof(theirs), "the two counter lists must match");
    for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); ++i)
        add16(*mine[i], *theirs[i]);
    add16(PlusMinus, o.PlusMinus);
    add32(EvenStrengthTime, o.EvenStrengthTime);
    add32(PowerPlayTime, o.PowerPlayTime);
    add32(ShorthandedTime, o.ShorthandedTime);
    add32(FurtherTime, o.FurtherTime);
    GameRatingSum += o.GameRatingSum;
    OffensiveRatingSum += o.OffensiveRatingSum;
    DefensiveRatingSum += o.DefensiveRatingSum;
    // The figures are taken again from the summed counts, not averaged. One goal on 5 shots (20%)
    // and one on 20 (5%) give 2 on 25, or 8%, where the mean of both would be 12.5%.
    Recompute();
}

void SkaterTotals::Recompute()
{
    // Counts the recalculations, not the lines: the quick skater career sum raises it once,
    // however many lines went in.
    ++Additions;
    Points = uint16_t(Goals + Assists);
    // Save share plus scoring share while he is on the ice, times 1,000. With 3 goals on 30 shots
    // against and 2 on 20 for, it is (1 - 0.1 + 0.1) * 1000 = 1000. Without shots on either side,
    // the earlier value stays.
    if (OnIceShotsAgainst != 0 && OnIceShotsFor != 0)
        PDO = (1.0 - double(OnIceGoalsAgainst) / OnIceShotsAgainst + double(OnIceGoalsFor) / OnIceShotsFor) * 1000.0;
    CorsiFor = OnIceShotsFor + OnIceMissedFor + OnIceBlockedFor;
    CorsiAgainst = OnIceShotsAgainst + OnIceMissedAgainst + OnIceBlockedAgainst;
    OffCorsiFor = OffIceShotsFor + OffIceMissedFor + OffIceBlockedFor;
    OffCorsiAgainst = OffIceShotsAgainst + OffIceMissedAgainst + OffIceBlockedAgainst;
    // Fenwick leaves out the blocked attempts that Corsi counts.
    FenwickFor = OnIceShotsFor + OnIceMissedFor;
    FenwickAgainst = OnIceShotsAgainst + OnIceMissedAgainst;
    OffFenwickFor = OffIceShotsFor + OffIceMissedFor;
    OffFenwickAgainst = OffIceShotsAgainst + OffIceMissedAgainst;
    // Without even-strength time the rates per 60 minutes keep their earlier values, which also
    // avoids dividing by zero.
    if (EvenStrengthTime > 0) {
        // Both "off" figures use his own even-strength minutes too.
        const double minutes = EvenStrengthTime / 60.0;
        // With 1,200 seconds, or 20 minutes, and 18 attempts for against 12, the rate is 6 / 20 *
        // 60 = 18 per 60 minutes.
        CorsiOn = (CorsiFor - CorsiAgainst) / minutes * 60.0;
        CorsiOff = (OffCorsiFor - OffCorsiAgainst) / minutes * 60.0;
        FenwickOn = (FenwickFor - FenwickAgainst) / minutes * 60.0;
        FenwickOff = (OffFenwickFor - OffFenwickAgainst) / minutes * 60.0;
        GoalsForPer60 = OnIceGoalsFor / minutes * 60.0;
        GoalsAgainstPer60 = OnIceGoalsAgainst / minutes * 60.0;
        ShotsForPer60 = OnIceShotsFor / minutes * 60.0;
        ShotsAgainstPer60 = OnIceShotsAgainst / minutes * 60.0;
    }
    // Taken outside the test on ice time, so it always fits the two figures as they stand: 18 on
    // the ice and 3 off it give 15.
    CorsiRelative = CorsiOn - CorsiOff;
    FenwickRelative = FenwickOn - FenwickOff;
    if (Faceoffs != 0)
        FaceoffPercentage = double(FaceoffsWon) / Faceoffs * 100.0;
    // The result is in seconds per game: 2,400 + 300 + 300 over 3 games gives 1,000. Starting from
    // a double keeps the sum of the three times from overflowing 32 bits.
    if (GamesPlayed != 0)
        AverageTimeOnIce = (double(EvenStrengthTime) + PowerPlayTime + ShorthandedTime) / GamesPlayed;
    if (Shots != 0)
        ShootingPercentage = double(Goals) / Shots * 100.0;
}

// ---------------------------------------------------------------------------------------------------------
// GoalieTotals

namespace {
// Serves season and game lines alike through their common field names; a field that one of them
// lacks has to be added by its own caller.
template <class Line>
void addGoalieCounters(GoalieTotals& t, const Line& l)
{
    t.Year = l.year, t.TeamId = l.teamId, t.LeagueId = l.leagueId, t.LineKind = l.gameKind, t.Order = l.sequence;
    add16(t.GamesPlayed, l.gamesPlayed);
    add16(t.Wins, l.wins);
    add16(t.Losses, l.losses);
    add16(t.TiesOrOvertimeLosses, l.tiesOvertimeLosses);
    add16(t.EmptyNetGoalsAgainst, l.emptyNetGoals);
    add16(t.Shutouts, l.shutouts);
    add16(t.GoalsAgainst, l.goalsAgainst);
    add16(t.ShotsAgainst, l.shotsAgainst);
    for (int i = 0; i < 3; ++i)
        add16(t.FurtherCounters[i], l.extraCounters[i]);
    add32(t.TimePlayed, l.timePlayed);
    t.GameRatingSum += l.gameRating;
}
}  // namespace

void GoalieTotals::AddSeasonLine(const GoalieSeasonLine& line)
{
    addGoalieCounters(*this, line);
    Recompute();
}

void GoalieTotals::AddStatLine(const GoalieGameLine& line)
{
    addGoalieCounters(*this, line);
    add16(GamesStarted, line.gamesStarted);
    Recompute();
}

void GoalieTotals::Add(const GoalieTotals& o)
{
    Year = o.Year, TeamId = o.TeamId, LeagueId = o.LeagueId, LineKind = o.LineKind, Order = o.Order;
    add16(GamesPlayed, o.GamesPlayed);
    add16(GamesStarted, o.GamesStarted);
    add16(Wins, o.Wins);
    add16(Losses, o.Losses);
    add16(TiesOrOvertimeLosses, o.TiesOrOvertimeLosses);
    add16(EmptyNetGoalsAgainst, o.EmptyNetGoalsAgainst);
    add16(Shutouts, o.Shutouts);
    add16(GoalsAgainst, o.GoalsAgainst);
    add16(ShotsAgainst, o.ShotsAgainst);
    for (int i = 0; i < 3; ++i)
        add16(FurtherCounters[i], o.FurtherCounters[i]);
    add32(TimePlayed, o.TimePlayed);
    GameRatingSum += o.GameRatingSum;
    // Goalie lines hold no scoring. These three come from his skater lines by way of AddScoring
    // and have to be carried along when totals are merged.
    add16(Goals, o.Goals);
    add16(Assists, o.Assists);
    add16(PenaltyMinutes, o.PenaltyMinutes);
    Recompute();
}

void GoalieTotals::AddScoring(uint16_t goals, uint16_t assists, uint16_t penaltyMinutes)
{
    add16(Goals, goals);
    add16(Assists, assists);
    add16(PenaltyMinutes, penaltyMinutes);
    Recompute();
}

void GoalieTotals::Recompute()
{
    ++Additions;
    Points = uint16_t(Goals + Assists);
    // The test keeps the unsigned result from wrapping: 2 shots and 3 goals would otherwise show
    // 65,535 saves. In that case the earlier value stays.
    if (ShotsAgainst >= GoalsAgainst)
        Saves = uint16_t(ShotsAgainst - GoalsAgainst);
    // Goals per 60 minutes: 5 goals in 7,200 seconds are 5 / 120 * 60 = 2.5.
    if (TimePlayed > 0)
        GoalsAgainstAverage = GoalsAgainst / (TimePlayed / 60.0) * 60.0;
    // A share from 0 to 1, unlike the skater percentages: 27 saves on 30 shots give 0.9. It uses
    // the saves set just above, so the order matters.
    if (ShotsAgainst != 0)
        SavePercentage = double(Saves) / ShotsAgainst;
}

// ---------------------------------------------------------------------------------------------------------
// Recording a game

void CPlayer::StartSkaterGameLines(const Game* game)
{
    if (!game) {
        traceMissing("StartSkaterGameLines", "Game");
        return;
    }
    const LineKey key = keyForGame(*this, *game);
    // Forgets the season line of the previous game first. For a game of no known kind it stays
    // null, and the methods that add statistics test for that before writing to it.
    GameSkaterSeasonLine = nullptr;
    if (key.kind != kKindNone) {
        GameSkaterSeasonLine = seasonLineFor(*this, SkaterSeasonLines, key);
        // Each call counts one more game and appends one more game line, so it may run once per
        // game and player. enterRunningSkaterLines calls it only when the remembered line belongs
        // to another game.
        add16(GameSkaterSeasonLine->gamesPlayed, 1);
    }
    GameSkaterLine = newGameLine(SkaterStatLines, key);
    GameSkaterLine->gamesPlayed = 1;
}

void CPlayer::StartGoalieGameLines(const Game* game, bool started)
{
    if (!game) {
        traceMissing("StartGoalieGameLines", "Game");
        return;
    }
    const LineKey key = keyForGame(*this, *game);
    // A goalie who does not start is counted when he first gets statistics in the game.
    GameGoalieSeasonLine = nullptr;
    if (key.kind != kKindNone && started) {
        GameGoalieSeasonLine = seasonLineFor(*this, GoalieSeasonLines, key);
        add16(GameGoalieSeasonLine->gamesPlayed, 1);
        add16(GameGoalieSeasonLine->gamesStarted, 1);
    }
    // A goalie on the bench gets a game line too, but without a game played;
    // enterRunningGoalieLines sets that once he takes part.
    GameGoalieLine = newGameLine(GoalieStatLines, key);
    if (started) {
        GameGoalieLine->gamesPlayed = 1;
        GameGoalieLine->gamesStarted = 1;
    }
}

void CPlayer::AddSkaterGameStats(const SkaterGameLine& delta, const Game* game)
{
    if (!game) {
        traceMissing("AddSkaterGameStats", "Game");
        return;
    }
    // Has to come first: it makes sure that both remembered lines belong to this game, and after
    // it the game line is never null.
    enterRunningSkaterLines(*game);
    if (GameSkaterSeasonLine)
        GameSkaterSeasonLine->AddGame(delta);
    GameSkaterLine->Add(delta);
}

void CPlayer::AddSkaterGameSeconds(SkaterSeconds kind, int32_t seconds, const Game* game)
{
    if (!game) {
        traceMissing("AddSkaterGameStats", "Game");
        return;
    }
    enterRunningSkaterLines(*game);
    // Read after the call above, since that call may have switched to other lines.
    SkaterSeasonLine* season = GameSkaterSeasonLine;
    SkaterGameLine& line = *GameSkaterLine;
    switch (kind) {
    case SkaterSeconds::EvenStrength:
        add32(line.timeOnIce, seconds);
        if (season)
            add32(season->timeOnIce, seconds);
        break;
    case SkaterSeconds::PowerPlay:
        add32(line.powerPlayTimeOnIce, seconds);
        if (season)
            add32(season->powerPlayTimeOnIce, seconds);
        break;
    case SkaterSeconds::ShortHanded:
        add32(line.shorthandedTimeOnIce, seconds);
        if (season)
            add32(season->shorthandedTimeOnIce, seconds);
        break;
    // Bench time goes to the game line alone, as the season line has no field for it.
    case SkaterSeconds::Bench:
        add32(line.extraValue, seconds);
        break;
    }
}

void CPlayer::AddSkaterGameShift(const Game* game)
{
    if (!game) {
        traceMissing("AddSkaterGameStats", "Game");
        return;
    }
    enterRunningSkaterLines(*game);
    // The same slot that SkaterTotals::AddStatLine reads as shifts. The season line is left out
    // because it does not count them.
    add16(GameSkaterLine->extraCountersD[1], 1);
}

// countGame: the call may count the game as one he played; a delta with ice time or shots counts it in any case.
void CPlayer::AddGoalieGameStats(const GoalieGameLine& delta, const Game* game, bool countGame)
{
    if (!game) {
        traceMissing("AddGoalieGameStats", "Game");
        return;
    }
    const bool played = delta.timePlayed > 0 || delta.shotsAgainst > 0 || delta.goalsAgainst > 0;
    if (countGame || played) {
        enterRunningGoalieLines(*game);
    } else {
        // A call that may not count the game (the post-game rating of a goalie who sat on the bench all game)
        // reaches his game line only: without a season line of the game he has not played in it.
        const LineKey key = keyForGame(*this, *game);
        if (!isRunningLine(GameGoalieLine, key)) {
            GameGoalieLine = newGameLine(GoalieStatLines, key);
            GameGoalieSeasonLine = nullptr;
        }
    }
    // If he was already counted in this game, his season line is still remembered, so a later
    // rating reaches it even with countGame false. For a goalie who never came on it is null.
    if (GameGoalieSeasonLine)
        GameGoalieSeasonLine->AddGame(delta);
    GameGoalieLine->Add(delta);
}

void CPlayer::AddGoalieGameSeconds(int32_t seconds, const Game* game)
{
    if (!game) {
        traceMissing("AddGoalieGameStats", "Game");
        return;
    }
    // Any call counts the game as played, even with 0 seconds, so it should be made only for a
    // goalie who is on the ice.
    enterRunningGoalieLines(*game);
    if (GameGoalieSeasonLine)
        add32(GameGoalieSeasonLine->timePlayed, seconds);
    add32(GameGoalieLine->timePlayed, seconds);
}

void CPlayer::enterRunningSkaterLines(const Game& game)
{
    const LineKey key = keyForGame(*this, game);
    if (!isRunningLine(GameSkaterLine, key)) {
        StartSkaterGameLines(&game);
    } else if (key.kind != kKindNone && !GameSkaterSeasonLine) {
        GameSkaterSeasonLine = seasonLineFor(*this, SkaterSeasonLines, key);
        add16(GameSkaterSeasonLine->gamesPlayed, 1);
    }
}

void CPlayer::enterRunningGoalieLines(const Game& game)
{
    const LineKey key = keyForGame(*this, game);
    if (!isRunningLine(GameGoalieLine, key)) {
        // StartGoalieGameLines is not used here, because nothing says that he started. A goalie
        // coming in as a substitute gets a game played but no start.
        GameGoalieLine = newGameLine(GoalieStatLines, key);
        GameGoalieSeasonLine = nullptr;
    }
    // The season line doubles as the mark that the game has been counted. Once it is set, further
    // calls add nothing to the games played, neither for a starter nor for a substitute.
    if (key.kind != kKindNone && !GameGoalieSeasonLine) {
        GameGoalieSeasonLine = seasonLineFor(*this, GoalieSeasonLines, key);
        add16(GameGoalieSeasonLine->gamesPlayed, 1);
        if (GameGoalieLine->gamesPlayed == 0)
            GameGoalieLine->gamesPlayed = 1;
    }
}

void CPlayer::AddManualSkaterGameLine(int32_t gameIndex)
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    if (!team) {
        traceMissing("AddManualSkaterGameLine", "Team");
        return;
    }
    // There is no Game to take the key from, so it is built by hand as a regular-season game of
    // his present club's league; the tournament stays -1.
    LineKey key;
    key.kind = kKindRegular;
    key.team = teamId;
    key.league = team->leagueId;
    key.index = gameIndex;
    // Called for its side effect: it makes sure the season line exists and shows his number. The
    // game itself is entered on the game line that follows.
    seasonLineFor(*this, SkaterSeasonLines, key);
    newGameLine(SkaterStatLines, key)->gamesPlayed = 1;
}

void CPlayer::AddManualGoalieGameLine(int32_t gameIndex)
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    if (!team) {
        traceMissing("AddManualGoalieGameLine", "Team");
        return;
    }
    LineKey key;
    key.kind = kKindRegular;
    key.team = teamId;
    key.league = team->leagueId;
    key.index = gameIndex;
    seasonLineFor(*this, GoalieSeasonLines, key);
    newGameLine(GoalieStatLines, key)->gamesPlayed = 1;
}

// ---------------------------------------------------------------------------------------------------------
// Finders

SkaterSeasonLine* CPlayer::FindSkaterSeasonLine(int32_t league, int32_t tournament, int32_t team, int32_t kind) const
{
    return findSeasonLine(SkaterSeasonLines, league, tournament, team, kind);
}

GoalieSeasonLine* CPlayer::FindGoalieSeasonLine(int32_t league, int32_t tournament, int32_t team, int32_t kind) const
{
    return findSeasonLine(GoalieSeasonLines, league, tournament, team, kind);
}

// Looks in the league of his present club, so after a move to another league the games of the
// former one are not found this way. Without a club the result is null.
SkaterGameLine* CPlayer::FindSkaterGameLineByIndex(int32_t gameIndex) const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    return team ? findGameLineByIndex(SkaterStatLines, team->leagueId, gameIndex) : nullptr;
}

GoalieGameLine* CPlayer::FindGoalieGameLineByIndex(int32_t gameIndex) const
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    return team ? findGameLineByIndex(GoalieStatLines, team->leagueId, gameIndex) : nullptr;
}

SkaterGameLine* CPlayer::FindSkaterStatLine(int32_t league, int32_t tournament, int32_t gameIndex, int32_t kind) const
{
    return findStatLine(SkaterStatLines, league, tournament, gameIndex, kind);
}

GoalieGameLine* CPlayer::FindGoalieStatLine(int32_t league, int32_t tournament, int32_t gameIndex, int32_t kind) const
{
    return findStatLine(GoalieStatLines, league, tournament, gameIndex, kind);
}

// ---------------------------------------------------------------------------------------------------------
// Sums

namespace {

// The goals, assists and penalty minutes of skater lines, summed by the same walks as the totals so that a
// goalie's own scoring (credited to his skater lines) can follow his goalie sums.
struct ScoringCounts {
    uint16_t goals = 0;
    uint16_t assists = 0;
    uint16_t penaltyMinutes = 0;

    // The shared walks call Clear, AddSeasonLine and AddStatLine by name, so this type has to
    // offer the same names as the totals.
    void Clear() { *this = ScoringCounts(); }
    template <class Line>
    void AddLine(const Line& line)
    {
        add16(goals, line.goals);
        add16(assists, line.assists);
        add16(penaltyMinutes, line.penaltyMinutes);
    }
    void AddSeasonLine(const SkaterSeasonLine& line) { AddLine(line); }
    void AddStatLine(const SkaterGameLine& line) { AddLine(line); }
    void Add(const ScoringCounts& other) { AddLine(other); }
    // Nothing to add leaves the totals as they are: the figures taken again from unchanged counts are the same.
    void AddTo(GoalieTotals& totals) const
    {
        if (goals != 0 || assists != 0 || penaltyMinutes != 0)
            totals.AddScoring(goals, assists, penaltyMinutes);
    }
};

}  // namespace

// The sum is not returned. It is filled, then kept, and read afterwards through SkaterTotals(), so
// read it before asking for the next one. The leading colons pick the type, as the class has a
// function of the same name.
void CPlayer::SumCareerSkaterStats(int32_t league, int32_t kind, int32_t team, int32_t tournament)
{
    ::SkaterTotals& sum = SkaterSumTarget();
    sumCareerLines(SkaterSeasonLines, sum, CareerFirstSeason, CareerLastSeason, league, kind, team, tournament);
    KeepSkaterSum(sum);
}

void CPlayer::SumCareerGoalieStats(int32_t league, int32_t kind, int32_t team, int32_t tournament)
{
    ::GoalieTotals& sum = GoalieSumTarget();
    sumCareerLines(GoalieSeasonLines, sum, CareerFirstSeason, CareerLastSeason, league, kind, team, tournament);
    if (!IsSkater()) {
        ScoringCounts scoring;
        // Throwaway seasons: passing the career fields again would replace the seasons of his
        // goalie lines with those of his skater lines.
        int32_t first = 0;
        int32_t last = 0;
        sumCareerLines(SkaterSeasonLines, scoring, first, last, league, kind, team, tournament);
        // Has to happen before the sum is kept, otherwise his goals and assists would be missing
        // from it.
        scoring.AddTo(sum);
    }
    KeepGoalieSum(sum);
}

void CPlayer::SumSkaterSeasonStats(int32_t year, int32_t league, int32_t team, int32_t kind, int32_t tournament)
{
    ::SkaterTotals& sum = SkaterSumTarget();
    sumSeasonLines(SkaterSeasonLines, sum, year, league, team, kind, tournament);
    KeepSkaterSum(sum);
}

void CPlayer::SumGoalieSeasonStats(int32_t year, int32_t league, int32_t team, int32_t kind, int32_t tournament)
{
    ::GoalieTotals& sum = GoalieSumTarget();
    sumSeasonLines(GoalieSeasonLines, sum, year, league, team, kind, tournament);
    if (!IsSkater()) {
        ScoringCounts scoring;
        // Uses the same filters as the goalie walk, so his points belong to exactly the seasons,
        // clubs and kind that were asked for.
        sumSeasonLines(SkaterSeasonLines, scoring, year, league, team, kind, tournament);
        scoring.AddTo(sum);
    }
    KeepGoalieSum(sum);
}

// Passes -1 for league, tournament, team or days as "no limit"; selection takes the codes of
// selectionTakes.
void CPlayer::SumSkaterStats(int32_t league, int32_t tournament, int32_t team, int32_t selection, int32_t days)
{
    ::SkaterTotals& sum = SkaterSumTarget();
    sumGameLines(SkaterStatLines, sum, league, tournament, team, selection, days);
    KeepSkaterSum(sum);
}

void CPlayer::SumGoalieStats(int32_t league, int32_t tournament, int32_t team, int32_t selection, int32_t days)
{
    ::GoalieTotals& sum = GoalieSumTarget();
    sumGameLines(GoalieStatLines, sum, league, tournament, team, selection, days);
    if (!IsSkater()) {
        ScoringCounts scoring;
        sumGameLines(SkaterStatLines, scoring, league, tournament, team, selection, days);
        scoring.AddTo(sum);
    }
    KeepGoalieSum(sum);
}

void CPlayer::SumRecentSkaterStats(const QDate& date, int32_t league)
{
    ::SkaterTotals& sum = SkaterSumTarget();
    sumRecentGameLines(SkaterStatLines, sum, date, league);
    KeepSkaterSum(sum);
}

void CPlayer::SumRecentGoalieStats(const QDate& date, int32_t league)
{
    ::GoalieTotals& sum = GoalieSumTarget();
    sumRecentGameLines(GoalieStatLines, sum, date, league);
    if (!IsSkater()) {
        ScoringCounts scoring;
        // Starts from the same date and league as the goalie sum, so both cover the same stretch
        // of games.
        sumRecentGameLines(SkaterStatLines, scoring, date, league);
        scoring.AddTo(sum);
    }
    KeepGoalieSum(sum);
}

void CPlayer::SumSkaterStatsBeforeDate(const QDate& date, int32_t league, int32_t tournament, int32_t selection)
{
    ::SkaterTotals& sum = SkaterSumTarget();
    sum.Clear();
    // Walks from the oldest game on, unlike the other game sums, so the totals keep the key of the
    // newest line that counted.
    for (const SkaterGameLine* line : SkaterStatLines) {
        if (!line)
            continue;
        const Game* game = gameOfLine(*line);
        if (!game)
            continue;
        // The date itself is excluded, while SumRecentSkaterStats includes it, so the two split a
        // season without counting a day twice. Stopping here again relies on lines in date order.
        if (game->GetDate() >= date)
            break;
        if (line->gameKind == kKindAllStar || !anyOrSame(line->leagueId, league))
            continue;
        if (tournament != -1 && line->competitionId != tournament)
            continue;
        // Just these four codes pick a type of game here. With another code every type counts,
        // all-star games having been dropped above, and home and away are not told apart.
        const bool picksType = selection == 1 || selection == 4 || selection == 5 || selection == 8;
        if (!picksType || selectionTakes(selection, *game, line->teamId))
            sum.AddStatLine(*line);
    }
    KeepSkaterSum(sum);
}

void CPlayer::GetSkaterSeasonLines(QList<SkaterSeasonLine*>& out, int32_t year, int32_t league, int32_t team,
                                   int32_t kind, int32_t tournament) const
{
    collectSeasonLines(SkaterSeasonLines, out, year, league, team, kind, tournament);
}

void CPlayer::GetGoalieSeasonLines(QList<GoalieSeasonLine*>& out, int32_t year, int32_t league, int32_t team,
                                   int32_t kind, int32_t tournament) const
{
    collectSeasonLines(GoalieSeasonLines, out, year, league, team, kind, tournament);
}

// ---------------------------------------------------------------------------------------------------------
// Queries

int32_t CPlayer::GetNextLineOrder(int32_t league, int32_t year, int32_t kind) const
{
    // One more than the highest order in use, not the number of lines: orders 0 and 2 give 3, so a
    // gap cannot lead to a duplicate. No line gives 0. Skater and goalie lines share one
    // numbering.
    int32_t next = 0;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t, uint16_t l, uint16_t k, uint16_t order, int32_t, uint16_t) {
        if (sameId(y, year) && sameId(l, league) && sameId(k, kind))
            next = std::max<int32_t>(next, order + 1);
    });
    return next;
}

CTeam* CPlayer::GetLatestTeamInLeague(int32_t league) const
{
    CTeam* own = teamAt(g_TeamList, teamId);
    if (league == -1) {
        if (!own)
            return nullptr;
        league = own->leagueId;
    }
    // His present club wins even if he has no line with it yet; past lines are searched only when
    // he plays in another league or has no club.
    if (own && own->leagueId == league)
        return own;
    // The most recent stint: the latest season, and in it the highest order.
    int32_t bestTeam = -1;
    int64_t best = -1;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t t, uint16_t l, uint16_t, uint16_t order, int32_t, uint16_t) {
        // The order fits in 16 bits, so it can never outweigh a year: 2023 with order 1 ranks at
        // 132,579,329, just above order 0 and far below 2024. The largest years would overflow 32
        // bits, hence the 64-bit type.
        const int64_t rank = int64_t(y) * 65536 + order;
        // On an equal rank the line visited later wins. Ties are possible because orders are
        // numbered per kind.
        if (sameId(l, league) && rank >= best) {
            best = rank;
            bestTeam = t;
        }
    });
    return bestTeam >= 0 ? teamAt(g_TeamList, bestTeam) : nullptr;
}

int32_t CPlayer::GetLastSeasonWithTeam(int32_t team) const
{
    // Stays -1 when he has no line with the team. Lines of all kinds count, even those without a
    // game.
    int32_t last = -1;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t t, uint16_t, uint16_t, uint16_t, int32_t, uint16_t) {
        if (sameId(t, team))
            last = std::max<int32_t>(last, y);
    });
    return last;
}

int32_t CPlayer::CountSeasonsInLeague(int32_t league) const
{
    // A negative league would otherwise match lines stored with 65,535, the mark for no league.
    if (league < 0)
        return 0;
    QList<uint16_t> years;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t, uint16_t l, uint16_t k, uint16_t, int32_t, uint16_t) {
        // Two regular-season lines in one year, as after a move within the league, count once:
        // 2021, 2021 and 2022 make two seasons.
        if (sameId(l, league) && k == kKindRegular && !years.contains(y))
            years.append(y);
    });
    return years.size();
}

bool CPlayer::HasSeasonWithTeam(int32_t team) const
{
    bool found = false;
    forEachSeasonLine(*this, [&](uint16_t, uint16_t t, uint16_t, uint16_t, uint16_t, int32_t, uint16_t games) {
        // A line without a game is not enough here, whereas HasSeasonWithTeamInYear accepts one.
        found = found || (sameId(t, team) && games > 0);
    });
    return found;
}

bool CPlayer::HasSeasonWithTeamInYear(int32_t team, int32_t year, bool nationalOnly) const
{
    bool found = false;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t t, uint16_t, uint16_t k, uint16_t, int32_t, uint16_t) {
        // A year of 0 means any season. With nationalOnly set, a club that happens to share the
        // number of a national team cannot match.
        found = found ||
                (sameId(t, team) && (year == 0 || sameId(y, year)) && (!nationalOnly || k == kKindNational));
    });
    return found;
}

bool CPlayer::HasSeasonWithTeamObject(const CTeam* team) const
{
    if (!team)
        return false;
    // National teams have their own id space: only national-team lines can name one.
    if (team->teamType == TEAM_TYPE_NATIONAL)
        return HasSeasonWithTeamInYear(team->id, 0, true);
    return HasSeasonWithTeam(team->id);
}

bool CPlayer::PlayedInTournament(int32_t tournamentId, int32_t year) const
{
    bool found = false;
    forEachSeasonLine(*this, [&](uint16_t y, uint16_t, uint16_t, uint16_t, uint16_t, int32_t tournament, uint16_t) {
        found = found || (tournament == tournamentId && (year == 0 || sameId(y, year)));
    });
    return found;
}

// Changes state although it reads like a query: every league tried replaces the kept sums and the
// career seasons. Afterwards they belong to the last active league of the list, not to the one
// returned.
CLeague* CPlayer::GetMostPlayedLeague()
{
    CLeague* best = nullptr;
    int32_t bestGames = 0;
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        CLeague* league = g_LeagueList.at(i);
        if (!league || !league->IsActive())
            continue;
        int32_t games = 0;
        if (IsSkater()) {
            SumCareerSkaterStats(i, kKindRegular, -1, -1);
            games = SkaterTotals().GamesPlayed;
        } else {
            SumCareerGoalieStats(i, kKindRegular, -1, -1);
            games = GoalieTotals().GamesPlayed;
        }
        // Only a strictly higher count replaces the best, so on equal games the league earlier in
        // the list wins. A player without a regular-season game gets null.
        if (games > bestGames) {
            bestGames = games;
            best = league;
        }
    }
    return best;
}

namespace {
// The selection of the game-line sums for a competition code of the average ratings; -1 for none.
int selectionForCompetition(int competition)
{
    // The two numberings differ, so the codes must not be passed on directly: competition 2 is the
    // regular season, which is selection 1, while selection 2 means all-star games.
    switch (competition) {
    case 0: return 0;
    case 1: return 4;
    case 2: return 1;
    case 3: return 5;
    case 4: return 2;
    default: return -1;
    }
}

enum class RatingKind { Game, Offensive, Defensive };

// The average of one game-rating sum over the player's games of a competition in a league (his team's league
// when the id names none). The position filter keeps skaters only (0), goalies only (1) or either (-1); the
// others get 0, and so does a player without a league or games.
double averageRating(CPlayer& player, int competition, int32_t leagueIndex, int32_t positionFilter, RatingKind kind)
{
    if ((positionFilter == 0 && !player.IsSkater()) || (positionFilter == 1 && player.IsSkater()))
        return 0.0;
    // An index outside the list, -1 included, falls back to the league of his club. If he has no
    // club either, the result is 0.
    if (leagueIndex < 0 || leagueIndex >= g_LeagueList.size()) {
        const CTeam* team = teamAt(g_TeamList, player.teamId);
        leagueIndex = team ? team->leagueId : -1;
    }
    const int selection = selectionForCompetition(competition);
    if (selection < 0 || leagueIndex < 0)
        return 0.0;
    // Competition 3 is the league's running playoff tournament, whose lines carry its key instead of the league.
    int32_t tournament = -1;
    if (competition == 3) {
        const CLeague* league = leagueAt(leagueIndex);
        const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
        if (!playoffs)
            return 0.0;
        tournament = playoffs->m_iKey;
        // The lines of the playoffs hold 9999 as their league, so filtering by the real league
        // would find nothing; from here on the tournament key alone selects them.
        leagueIndex = -1;
    }
    if (player.IsSkater()) {
        player.SumSkaterStats(leagueIndex, tournament, -1, selection, -1);
        const SkaterTotals& t = player.SkaterTotals();
        if (t.GamesPlayed == 0)
            return 0.0;
        const double sum = kind == RatingKind::Game        ? t.GameRatingSum
                           : kind == RatingKind::Offensive ? t.OffensiveRatingSum
                                                           : t.DefensiveRatingSum;
        // Two games rated 7.0 and 8.0 give 7.5. The test above rules out a division by zero.
        return sum / t.GamesPlayed;
    }
    // Goalie totals hold a single rating sum, so there is no offensive or defensive average for
    // him.
    if (kind != RatingKind::Game)
        return 0.0;
    player.SumGoalieStats(leagueIndex, tournament, -1, selection, -1);
    const GoalieTotals& t = player.GoalieTotals();
    return t.GamesPlayed == 0 ? 0.0 : t.GameRatingSum / t.GamesPlayed;
}
}  // namespace

double CPlayer::GetAverageGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter)
{
    return averageRating(*this, competition, leagueIndex, positionFilter, RatingKind::Game);
}

double CPlayer::GetAverageOffensiveGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter)
{
    return averageRating(*this, competition, leagueIndex, positionFilter, RatingKind::Offensive);
}

double CPlayer::GetAverageDefensiveGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter)
{
    return averageRating(*this, competition, leagueIndex, positionFilter, RatingKind::Defensive);
}

// Tells how many full games he lacks in the last 30 days, and replaces the kept sums on the way.
// Without a club or league, or outside the regular season, it is 0.
int32_t CPlayer::GetIceTimeShortfall()
{
    const CTeam* team = teamAt(g_TeamList, teamId);
    const CLeague* league = team ? leagueAt(team->leagueId) : nullptr;
    if (!team || !league || league->m_nSeasonPhase != SEASON_REGULAR)
        return 0;
    if (IsSkater()) {
        SumSkaterStats(team->leagueId, -1, -1, 1, 30);
        int32_t games = SkaterTotals().GamesPlayed;
        const double limit = IsDefenceman() ? 12.0 : 10.0;
        if (games > 0) {
            // Games with little ice time count in part, rounded down. A forward with 10 games at 6
            // even-strength minutes each is credited with 10 * 6 / 10 = 6 games and so lacks 2 of
            // the 8.
            const double minutes = SkaterTotals().EvenStrengthTime / 60.0 / games;
            if (minutes < limit)
                games = int32_t(std::floor(games * minutes / limit));
        }
        // Falls below zero for a player used more than the target: 12 full games give -4.
        return 8 - games;
    }
    SumGoalieStats(team->leagueId, -1, -1, 1, 30);
    int32_t games = GoalieTotals().GamesPlayed;
    if (games > 0) {
        // The same for a goalie, measured against 45 minutes and 5 games: 4 games of 30 minutes
        // count as 2.67, cut to 2, which leaves 3.
        const double minutes = GoalieTotals().TimePlayed / 60.0 / games;
        if (minutes < 45.0)
            games = int32_t(std::floor(games * minutes / 45.0));
    }
    return 5 - games;
}

double CPlayer::GetAwardVoteScore(int32_t leagueId)
{
    const CLeague* league = leagueAt(leagueId);
    const LeagueRules* rules = leagueRules(league);
    if (!rules) {
        traceMissing("GetAwardVoteScore", league ? "Rules" : "League");
        return 0.0;
    }
    const double gamesPerTeam = rules->GetGamesPerTeam();
    if (gamesPerTeam <= 0.0) {
        // A season without games cannot weigh anybody's share of it.
        traceMissing("GetAwardVoteScore", "Games per team");
        return 0.0;
    }
    const int32_t year = seasonYear();
    // This season's regular-season game lines of the league (or whose game is gone), all-star lines aside.
    auto counts = [&](const auto& line) {
        // The year is tested on the line because the game may be gone, and then nothing else would
        // tell the season. All-star lines are turned away first, so that one without its game does
        // not pass as a regular-season line.
        if (!line || !sameId(line->leagueId, leagueId) || !sameId(line->year, year) || line->gameKind == kKindAllStar)
            return false;
        const Game* game = gameOfLine(*line);
        return !game || game->GetType() == GAME_REGULAR_SEASON;
    };
    if (IsSkater()) {
        ::SkaterTotals& sum = SkaterSumTarget();
        sum.Clear();
        for (const SkaterGameLine* line : SkaterStatLines)
            if (counts(line))
                sum.AddStatLine(*line);
        KeepSkaterSum(sum);
        const ::SkaterTotals& t = SkaterTotals();
        const double r = t.GameRatingSum / 20.0;
        const double points = IsDefenceman() ? t.Points * 1.25 : t.Points;
        // Playing time counts twice, in the rating sum and in the share of games. With 80 games a
        // team and a rating of 7 throughout, 80 games give 28 * 1 and 40 games 14 * 0.5 = 7, each
        // times Ability. The Corsi term is capped at 0.3 * 80 = 24 but has no lower limit.
        return std::min(0.3 * gamesPerTeam, t.CorsiRelative) + r * (t.GamesPlayed / gamesPerTeam * Ability) + points;
    }
    ::GoalieTotals& sum = GoalieSumTarget();
    sum.Clear();
    for (const GoalieGameLine* line : GoalieStatLines)
        if (counts(line))
            sum.AddStatLine(*line);
    KeepGoalieSum(sum);
    const ::GoalieTotals& t = GoalieTotals();
    const double r = t.GameRatingSum / 20.0;
    // The rating part works as for skaters; wins and shutouts take the place of points. Thirty
    // wins and 5 shutouts add 64.5 + 5 = 69.5.
    return r * (t.GamesPlayed / gamesPerTeam * Ability) + 2.15 * t.Wins + t.Shutouts;
}
