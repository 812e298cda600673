// The final-score screen's figures and post-game notes, read from the recorded game and its stat lines.
#include "app/matchday/final_score_figures.h"

#include "app/tables/player_table_statistics_cells.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVector>
#include <algorithm>
#include <cmath>

namespace {

// Turns the game held by the simulation into the figures and note paragraphs of the final-score
// screen. finalScoreFigures drives it: it finds the league, takes result texts and goalie slots
// from finalScoreResult, walks the game's player list for sides, stars, winning goal and ice time,
// and builds the notes last. That order matters, because the notes read the finished figures and
// look up sides by position in the player list. Per-player numbers come from the stat line that
// finalScoreSkaterLine or finalScoreGoalieLine finds for this game. Building the notes also writes
// to the players' sortValue and has them sum their career totals.
QString tr(const char* text)
{
    return QCoreApplication::translate("GameFinalScreen", text);
}

constexpr int kAway = 0;
constexpr int kHome = 1;

// In these games a player's teamId does not decide his side, so sideOf and playsFor go by the
// national roster instead.
bool specialGame(const Game& game)
{
    return game.m_nType == GAME_NATIONAL_TOURNAMENT || game.m_nType == GAME_ALL_STAR;
}

// The side a player of the game's list played for: a national-team or all-star game by the away team's roster for
// it, any other by his club.
int sideOf(const CPlayer& player, const Game& game, const CTeam* away)
{
    // Whoever is not on the away roster counts as home, also when there is no away team, so a side
    // always comes out. The cast is there because the roster holds non-const pointers; the player
    // is only compared.
    if (specialGame(game))
        return away && away->nationalRoster.contains(const_cast<CPlayer*>(&player)) ? kAway : kHome;
    return player.teamId == int32_t(game.m_nAwayTeamId) ? kAway : kHome;
}

// Whether he competes for the side's star: on that team's game roster or, in a club game, of that club.
bool playsFor(const CPlayer& player, const Game& game, const CTeam* team, int side)
{
    // Stricter than sideOf: with teams 3 and 5 playing, a player whose teamId is 7 gets the home
    // side there but matches neither side here, so he can't become a star.
    if (specialGame(game))
        return team && team->nationalRoster.contains(const_cast<CPlayer*>(&player));
    return player.teamId == int32_t(side == kAway ? game.m_nAwayTeamId : game.m_nHomeTeamId);
}

// The three counters are separate and have to be added: 700, 120 and 60 seconds give 880.
int iceSeconds(const SkaterGameLine& line)
{
    return line.timeOnIce + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
}

QString nameLine(const CPlayer& player)
{
    return QStringLiteral("%1 #%2").arg(player.GetFullName()).arg(player.JerseyNumber);
}

// Puts the single line into fresh totals so that it gets the same text format as summed
// statistics, without touching the player's own totals.
QString savePercentage(const GoalieGameLine& line)
{
    GoalieTotals totals;
    totals.AddStatLine(line);
    return savePercentageText(totals);
}

QString teamAbbreviation(const CTeam* team)
{
    return team ? team->GetAbbreviation() : QString();
}

// Holds references only, so it must not outlive the locals of finalScoreFigures. The sides run
// parallel to game.m_lPlayers, one entry per position, null players included.
struct NotesInput {
    const Game& game;
    const CLeague* league;
    const FinalScoreFigures& figures;
    const QVector<int>& sides;  // by the game's player list
};

// Any value other than kHome reads as away, which keeps the index inside the two-element array.
QString sideAbbreviation(const FinalScoreFigures& figures, int side)
{
    return figures.sides[side == kHome ? kHome : kAway].abbreviation;
}

// All or nothing: if one of the three stars has no player, a single dash replaces the whole
// paragraph.
QString starsParagraph(const FinalScoreFigures& figures)
{
    for (const FinalScoreStar& star : figures.stars)
        if (!star.player)
            return tr("<b>3 Stars:</b> - <br>");
    QString text = tr("<b>3 Stars:</b> %1 (%2): %3, %4 (%5): %6,  %7 (%8): %9 <br>");
    // Each three-argument arg call fills the lowest markers still left: the first star takes %1 to
    // %3, the second %4 to %6, the third %7 to %9.
    for (const FinalScoreStar& star : figures.stars)
        text = text.arg(star.fullName, star.abbreviation, star.hasLine ? star.statText : QStringLiteral("-"));
    return text;
}

QString injuriesParagraph(const NotesInput& in, const QDate& today)
{
    QString text = tr("<b>Injuries: </b>");
    int listed = 0;
    for (int i = 0; i < in.game.m_lPlayers.size(); ++i) {
        const CPlayer* player = in.game.m_lPlayers.at(i);
        const InjuryType* type = player ? InjuryType::get(player->InjuryId) : nullptr;
        // The date keeps out a player who still carries an injury from an earlier day; only those
        // hurt on the current date are listed.
        if (!type || player->InjuryDate != today)
            continue;
        // The post-increment yields 0 for the first entry, which therefore gets no leading comma.
        text += (listed++ ? QStringLiteral(", %1 (%2): %3") : QStringLiteral("%1 (%2): %3"))
                    .arg(player->GetFullName(), sideAbbreviation(in.figures, in.sides.at(i)), type->GetName());
    }
    if (!listed)
        text += tr("None");
    return text + QStringLiteral("<br>");
}

// Expects sortValue to be set by the caller and sorts its own copy of the list, highest value
// first, equal values by last name. The list of bad games follows the same order, so 38.0 stands
// before 20.0.
QString namesOf(QVector<const CPlayer*> players)
{
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        return a->GetLastName() < b->GetLastName();
    });
    QStringList names;
    for (const CPlayer* player : players)
        names << player->GetShortName();
    return names.isEmpty() ? tr("None") : names.join(QStringLiteral(", "));
}

// The good and bad games of both teams, and the players listed without a line for the game.
void performanceParagraphs(const NotesInput& in, QStringList& notes)
{
    // Declared outside the loop because it gathers the players of both teams for one closing
    // paragraph.
    QStringList unused;
    for (int side : {kAway, kHome}) {
        QVector<const CPlayer*> good;
        QVector<const CPlayer*> bad;
        for (int i = 0; i < in.game.m_lPlayers.size(); ++i) {
            CPlayer* player = in.game.m_lPlayers.at(i);
            if (!player || in.sides.at(i) != side)
                continue;
            int seconds = 0;
            double rating = 0.0;
            if (player->IsSkater()) {
                const SkaterGameLine* line = finalScoreSkaterLine(*player, in.game, in.league);
                if (line) {
                    seconds = iceSeconds(*line);
                    rating = line->gameRating;
                }
                if (!line) {
                    // The missing stat line is what makes a player unused; one with a line but
                    // little ice time is not listed here, he merely fails the time check below.
                    unused << QStringLiteral("%1 (%2)").arg(player->GetFullName(), sideAbbreviation(in.figures, side));
                    continue;
                }
            } else {
                const GoalieGameLine* line = finalScoreGoalieLine(*player, in.game, in.league);
                if (!line) {
                    unused << QStringLiteral("%1 (%2)").arg(player->GetFullName(), sideAbbreviation(in.figures, side));
                    continue;
                }
                seconds = line->timePlayed;
                rating = line->gameRating;
            }
            // Takes more than 300 seconds and a rating outside 40.0 to 75.0, both ends excluded
            // from the lists: 75.0 is skipped, 75.1 is a good game and 39.9 a bad one.
            if (seconds <= 300 || (rating <= 75.0 && rating >= 40.0))
                continue;
            // namesOf sorts by this field. It lives on the player himself, so an ordering that
            // depends on an earlier value is lost.
            player->sortValue = rating;
            (rating > 75.0 ? good : bad).append(player);
        }
        const QString teamName = in.figures.sides[side].team ? in.figures.sides[side].team->GetName() : QString();
        notes << tr("<b>%1 players who had a good game: </b>").arg(teamName) + namesOf(good) + QStringLiteral(".<br>");
        notes << tr("<b>%1 players who had a bad game: </b>").arg(teamName) + namesOf(bad) + QStringLiteral(".<br>");
    }
    if (unused.isEmpty()) {
        notes << tr("<b>Unused players:</b> None. <br>");
        return;
    }
    QString text;
    for (int i = 0; i < unused.size(); ++i)
        text += (i + 1 == unused.size() ? tr("<b>Unused players: </b> %1 <br>") : tr("<b>Unused players: </b> %1. <br>"))
                    .arg(unused.at(i));
    notes << text;
}

QString milestonesParagraph(const NotesInput& in)
{
    QStringList entries;
    // Any other type of game, or one without a league, leaves the entries empty and the paragraph
    // reads "None".
    if (in.game.m_nType == GAME_REGULAR_SEASON && in.league) {
        struct Pass {
            bool goalies;
            const char* text;
        };
        // The position in this table is also the row read from the values arrays below, so both
        // must be reordered together.
        static const Pass kPasses[] = {{false, "%1 (%2): %3 games"}, {false, "%1 (%2): %3 goals"},
                                       {false, "%1 (%2): %3 assists"}, {false, "%1 (%2): %3 points"},
                                       {true, "%1 (%2): %3 wins"},     {true, "%1 (%2): %3 shutouts"},
                                       {true, "%1 (%2): %3 saves"}};
        // Passes form the outer loop, so entries are grouped by category. It also means pass 0 has
        // summed the career totals of every player with a line before the later passes read them.
        for (int pass = 0; pass < 7; ++pass) {
            for (CPlayer* player : in.game.m_lPlayers) {
                if (!player)
                    continue;
                const bool goalie = !player->IsSkater();
                // Pass 0, games played, takes skaters and goalies alike; its goalies flag is not
                // consulted. Later passes take one kind only.
                if (pass > 0 && goalie != kPasses[pass].goalies)
                    continue;
                int total = 0;
                int thisGame = 0;
                if (goalie) {
                    const GoalieGameLine* line = finalScoreGoalieLine(*player, in.game, in.league);
                    if (!line)
                        continue;
                    // Summed once and reused by passes 4 to 6. A goalie without a line is skipped
                    // in each pass, so totals that were not summed here are never read.
                    if (pass == 0)
                        player->SumCareerGoalieStats(in.league->m_iId, 1, -1, -1);
                    const GoalieTotals& t = player->GoalieTotals();
                    // Rows 1 to 3 stay empty because the filter above turns goalies away in the
                    // passes for goals, assists and points.
                    const int values[7][2] = {{t.GamesPlayed, line->gamesPlayed}, {}, {}, {},
                                              {t.Wins, line->wins}, {t.Shutouts, line->shutouts},
                                              {t.Saves, int(line->shotsAgainst) - int(line->goalsAgainst)}};
                    total = values[pass][0];
                    thisGame = values[pass][1];
                } else {
                    const SkaterGameLine* line = finalScoreSkaterLine(*player, in.game, in.league);
                    if (!line)
                        continue;
                    if (pass == 0)
                        player->SumCareerSkaterStats(in.league->m_iId, 1, -1, -1);
                    const SkaterTotals& t = player->SkaterTotals();
                    // Four rows are enough only because skaters are filtered out of passes 4 to 6;
                    // marking one of those as a skater pass would read beyond the array.
                    const int values[4][2] = {{t.GamesPlayed, line->gamesPlayed}, {t.Goals, line->goals},
                                              {t.Assists, line->assists},
                                              {t.Goals + t.Assists, line->goals + line->assists}};
                    total = values[pass][0];
                    thisGame = values[pass][1];
                }
                if (const int milestone = careerMilestoneReached(total, thisGame))
                    entries << tr(kPasses[pass].text)
                                   .arg(player->GetFullName(), teamAbbreviation(CTeam::get(player->teamId)))
                                   .arg(milestone);
            }
        }
    }
    return tr("<b> Career Milestones Reached: </b> ") + (entries.isEmpty() ? tr("None") : entries.join(QStringLiteral(", "))) +
           QStringLiteral(".<br>");
}

QString iceTimeParagraph(const FinalScoreSide& side)
{
    const QString team = side.team ? side.team->GetName() : QString();
    if (!side.iceTimeLeader)
        return tr("<b>%1 Icetime Leader:</b> None <br>").arg(team);
    return tr("<b>%1 Icetime Leader:</b> %2, %3 <br>")
        .arg(team, side.iceTimeLeader->GetFullName(), clockText(side.iceTimeSeconds, false));
}

}  // namespace

// Uses the game's league id as a position in the list first, and falls back to the league whose
// m_iId matches the home team's. The result may be null: callers then leave out the record and the
// milestones, and find lines only for national-tournament games.
const CLeague* finalScoreLeague(const Game& game, const CTeam* homeTeam)
{
    if (game.m_iLeagueId >= 0 && game.m_iLeagueId < g_LeagueList.size() && g_LeagueList.at(game.m_iLeagueId))
        return g_LeagueList.at(game.m_iLeagueId);
    if (!homeTeam)
        return nullptr;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_iId == homeTeam->leagueId)
            return league;
    return nullptr;
}

// National-tournament lines are searched by tournament with -1 for the league, so they are found
// even when the league is null. All-star lines are searched by league with -1 for the tournament;
// any other game passes both.
const SkaterGameLine* finalScoreSkaterLine(const CPlayer& player, const Game& game, const CLeague* league)
{
    if (game.m_nType == GAME_NATIONAL_TOURNAMENT)
        return player.FindSkaterStatLine(-1, game.m_iTournamentId, game.m_iId, 10);
    if (!league)
        return nullptr;
    if (game.m_nType == GAME_ALL_STAR)
        return player.FindSkaterStatLine(league->m_iId, -1, game.m_iId, 2);
    return player.FindSkaterStatLine(league->m_iId, game.m_iTournamentId, game.m_iId, -1);
}

// Uses the same search keys as finalScoreSkaterLine; a change to one has to be made in the other,
// or goalies and skaters of one game are looked up differently.
const GoalieGameLine* finalScoreGoalieLine(const CPlayer& player, const Game& game, const CLeague* league)
{
    if (game.m_nType == GAME_NATIONAL_TOURNAMENT)
        return player.FindGoalieStatLine(-1, game.m_iTournamentId, game.m_iId, 10);
    if (!league)
        return nullptr;
    if (game.m_nType == GAME_ALL_STAR)
        return player.FindGoalieStatLine(league->m_iId, -1, game.m_iId, 2);
    return player.FindGoalieStatLine(league->m_iId, game.m_iTournamentId, game.m_iId, -1);
}

FinalScoreResult finalScoreResult(const Game& game)
{
    FinalScoreResult result;
    const int away = game.m_nAwayGoals;
    const int home = game.m_nHomeGoals;
    if (away == home) {
        for (int side : {kAway, kHome}) {
            result.text[side] = tr("%1 - %2 T").arg(home).arg(away);
            result.decision[side] = tr("T");
        }
        result.goalie[kAway] = FinalScoreResult::TIE_AWAY;
        result.goalie[kHome] = FinalScoreResult::TIE_HOME;
        return result;
    }
    const int winner = away > home ? kAway : kHome;
    // Works because the two sides are numbered 0 and 1.
    const int loser = 1 - winner;
    const bool overtime = game.HasOvertime();
    // Overtime takes precedence: a game that reports both overtime and a shoot-out is labelled OTW
    // and OTL.
    const bool shootout = !overtime && game.HasShootout();
    const char* winText = overtime ? "%1 - %2 OTW" : shootout ? "%1 - %2 SOW" : "%1 - %2 W";
    const char* lossText = overtime ? "%1 - %2 OTL" : shootout ? "%1 - %2 SOL" : "%1 - %2 L";
    // Both texts give the higher score first, whichever side has it. Away 2, home 4 becomes "4 - 2
    // W" for the home team and "4 - 2 L" for the away team.
    const int high = qMax(away, home);
    const int low = qMin(away, home);
    result.text[winner] = tr(winText).arg(high).arg(low);
    result.text[loser] = tr(lossText).arg(high).arg(low);
    result.decision[winner] = tr("W");
    // The decision has no shoot-out form of its own: a loser whose text ends in SOL still gets
    // "OTL" beside his goalie.
    result.decision[loser] = overtime || shootout ? tr("OTL") : tr("L");
    result.goalie[winner] = FinalScoreResult::WINNER;
    result.goalie[loser] = overtime || shootout ? FinalScoreResult::OVERTIME_LOSER : FinalScoreResult::LOSER;
    return result;
}

// Reports a multiple of 50, from 100 up, that this game reached, or 0. The total before the game
// must lie within five of it: 98 before and 3 now give 98 / 50 * 50 + 50 = 100, and 101 reaches
// it. With 94 before, the remainder 44 is under 45 and the answer is 0, even if the game adds 6.
int careerMilestoneReached(int careerTotal, int thisGame)
{
    const int before = careerTotal - thisGame;
    if (before <= 75 || before % 50 < 45)
        return 0;
    const int milestone = before / 50 * 50 + 50;
    return careerTotal >= milestone ? milestone : 0;
}

FinalScoreFigures finalScoreFigures(const CSim& sim)
{
    FinalScoreFigures figures;
    const Game* game = sim.game;
    // Without a game and both teams the figures go back as constructed. Everything below relies on
    // this check and uses both team pointers without testing them.
    if (!game || !sim.homeTeam || !sim.awayTeam)
        return figures;
    figures.game = game;
    const CLeague* league = finalScoreLeague(*game, sim.homeTeam);
    figures.league = league;
    // Away first, to match kAway and kHome as indices.
    const CTeam* teams[2] = {sim.awayTeam, sim.homeTeam};

    const FinalScoreResult result = finalScoreResult(*game);
    // Indexed by the goalie value of FinalScoreResult, so the order here must follow that
    // enumeration; otherwise a decision is shown with the wrong goalie.
    CPlayer* const goalies[5] = {sim.winningGoalie, sim.losingGoalie, sim.shootoutLossGoalie, sim.tieGoalieAway,
                                 sim.tieGoalieHome};
    for (int side : {kAway, kHome}) {
        FinalScoreSide& s = figures.sides[side];
        const CTeam* team = teams[side];
        s.team = team;
        s.fullName = team->GetFullName();
        s.abbreviation = team->GetAbbreviation();
        s.resultText = result.text[side];
        if (league) {
            const TeamStatLine& l = team->currentStatLine;
            // The record shows one number for all wins and one for losses after regulation: 30, 5
            // and 3 wins make 38, and 4 overtime plus 2 shoot-out losses make 6. Regulation losses
            // and ties stay separate.
            const QString record = ConvertHomeAwayRecordToString(
                league, uint16_t(l.regulationWins + l.overtimeWins + l.shootoutWins), l.regulationLosses,
                uint16_t(l.overtimeLosses + l.shootoutLosses), l.ties);
            s.recordText = tr("%1, %2 Pts").arg(record).arg(l.points);
        }
        FinalScoreGoalie& g = s.goalie;
        g.player = goalies[result.goalie[side]];
        g.decision = result.decision[side];
        if (g.player) {
            g.nameLine = nameLine(*g.player);
            // A goalie without a line keeps his name and decision, and hasLine tells the two cases
            // apart.
            if (const GoalieGameLine* line = finalScoreGoalieLine(*g.player, *game, league)) {
                g.hasLine = true;
                g.shotsAgainst = line->shotsAgainst;
                g.goalsAgainst = line->goalsAgainst;
                g.saves = int(line->shotsAgainst) - int(line->goalsAgainst);
            }
        }
    }

    // The world's current date is preferred, and the game's own date serves when no world is
    // loaded. The injury paragraph compares against this same day.
    const QDate today = g_WorldState ? g_WorldState->current_date : game->m_Date;
    // One arg call fills all seven markers at once, so a percent sign inside a team name is not
    // taken for a marker.
    figures.header = tr("%1: %2 (%3, %4) at %5 (%6, %7)")
                         .arg(weekdayDateText(today), figures.sides[kAway].fullName, figures.sides[kAway].resultText,
                              figures.sides[kAway].recordText, figures.sides[kHome].fullName,
                              figures.sides[kHome].resultText, figures.sides[kHome].recordText);

    // The player pass: sides, each side's star, the game-winning goal and the ice-time leaders.
    QVector<int> sides;
    sides.reserve(game->m_lPlayers.size());
    double bestRating[2] = {0.0, 0.0};
    int bestPoints[2] = {0, 0};
    const SkaterGameLine* starLines[2] = {};
    for (const CPlayer* player : game->m_lPlayers) {
        // A null player gets a placeholder side, and the append comes before any continue.
        // Skipping an entry would shift the sides of all players after it.
        const int side = player ? sideOf(*player, *game, teams[kAway]) : kHome;
        sides.append(side);
        if (!player || !player->IsSkater())
            continue;
        const SkaterGameLine* line = finalScoreSkaterLine(*player, *game, league);
        if (!line)
            continue;
        const int points = line->goals + line->assists;
        for (int candidate : {kAway, kHome}) {
            if (!playsFor(*player, *game, teams[candidate], candidate))
                continue;
            // The rating decides, then the points, then the later place in the list. After 82.0
            // with 1 point, another 82.0 with 1 or more takes over, while 80.0 with 4 points does
            // not.
            if (line->gameRating > bestRating[candidate] ||
                (line->gameRating == bestRating[candidate] && points >= bestPoints[candidate])) {
                bestRating[candidate] = line->gameRating;
                bestPoints[candidate] = points;
                figures.sides[candidate].star.player = player;
                starLines[candidate] = line;
            }
        }
        if (line->gameWinningGoals > 0)
            figures.gameWinningScorer = player;
        FinalScoreSide& own = figures.sides[side];
        const int seconds = iceSeconds(*line);
        // With equal ice time the player later in the list becomes the leader.
        if (seconds >= own.iceTimeSeconds) {
            own.iceTimeLeader = player;
            own.iceTimeSeconds = seconds;
        }
    }
    for (int side : {kAway, kHome}) {
        FinalScoreSkater& star = figures.sides[side].star;
        // The line and star.player are set together in the pass above, so a line here guarantees a
        // player.
        if (const SkaterGameLine* line = starLines[side]) {
            star.nameLine = nameLine(*star.player);
            // Rounds halves away from zero, so 82.5 is shown as 83.
            star.gameRating = int(std::lround(line->gameRating));
            star.goals = line->goals;
            star.assists = line->assists;
            star.points = line->goals + line->assists;
            star.plusMinus = line->plusMinus;
        }
    }

    // The three stars of the game record.
    const int32_t starIds[3] = {game->m_iValueB, game->m_iValueC, game->m_iValueD};
    for (int i = 0; i < 3; ++i) {
        FinalScoreStar& star = figures.stars[i];
        // A negative id means that no star was recorded. The entry then stays without a player,
        // which makes starsParagraph print its dash.
        const CPlayer* player = starIds[i] >= 0 ? CPlayer::get(starIds[i]) : nullptr;
        if (!player)
            continue;
        star.player = player;
        star.fullName = player->GetFullName();
        const int listed = game->m_lPlayers.indexOf(const_cast<CPlayer*>(player));
        // Reuses the side found in the player pass; a star who is not in the game's list has no
        // entry there, so his side is worked out afresh.
        star.abbreviation = sideAbbreviation(figures, listed >= 0 ? sides.at(listed) : sideOf(*player, *game, teams[kAway]));
        star.goalie = !player->IsSkater();
        if (star.goalie) {
            if (const GoalieGameLine* line = finalScoreGoalieLine(*player, *game, league)) {
                star.hasLine = true;
                const int saves = int(line->shotsAgainst) - int(line->goalsAgainst);
                // With 31 shots and 2 goals against this reads "29/31 saves".
                star.statText = tr("%1/%2 saves").arg(saves).arg(line->shotsAgainst);
                star.savePercentage = savePercentage(*line);
            }
        } else if (const SkaterGameLine* line = finalScoreSkaterLine(*player, *game, league)) {
            star.hasLine = true;
            star.statText = tr("%1g, %2a").arg(line->goals).arg(line->assists);
        }
    }

    // The post-game notes.
    const NotesInput in{*game, league, figures, sides};
    // A reference to the list inside the figures that the paragraph functions also read, so each
    // value they use must be filled in before this point. The order of appending is the order on
    // screen.
    QStringList& notes = figures.notes;
    notes << tr("<b><big> RESULTS </big></b>");
    notes << starsParagraph(figures);
    if (figures.gameWinningScorer) {
        // Always found, since the scorer was taken from this same list; the position can therefore
        // index sides directly.
        const int listed = game->m_lPlayers.indexOf(const_cast<CPlayer*>(figures.gameWinningScorer));
        notes << tr("<b>Game-Winning Goal:</b> %1 (%2) <br>")
                     .arg(figures.gameWinningScorer->GetFullName(), sideAbbreviation(figures, sides.at(listed)));
    } else {
        notes << tr("<b>Game-Winning Goal:</b> - <br>");
    }
    notes << iceTimeParagraph(figures.sides[kAway]) << iceTimeParagraph(figures.sides[kHome]);
    notes << injuriesParagraph(in, today);
    notes << tr("<b><big> PLAYER PERFORMANCES </big></b>");
    performanceParagraphs(in, notes);
    notes << milestonesParagraph(in);
    return figures;
}
