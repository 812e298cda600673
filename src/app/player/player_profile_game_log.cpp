// The player profile's game log: the columns of skaters and goalies, and a row per game line.
#include "app/player/player_profile_game_log.h"

#include "app/player/player_profile_links.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/stat_line_game.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <limits>

namespace {

// Builds the game log as widths, headers and rows of cells, in one set of columns for skaters and
// another for goalies. gameLogRows picks the set, addRows walks the lines and finds the game of
// each, addGameCells writes the three leading cells and a statistics function appends the rest.
// Cells carry no column index, so the order of the append calls must match the headers and the
// widths: 24 columns for a skater, 9 for a goalie. A column added in one of these places has to be
// added at the same position in the others.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

const QString kNoTeam = QStringLiteral("-");

const QList<int> kSkaterWidths = {-75, 70, 70, 40, 40, 40, 35, 35, 35, 35, 35, 35,
                                  35,  35, 35, 35, 35, 42, 42, 42, 42, 35, 35, 40};
const QList<int> kGoalieWidths = {-75, 190, 190, 65, 65, 65, 65, 65, 65};

QStringList skaterHeaders()
{
    return {tr("DATE"), tr("TEAM"), tr("OPP."), tr("GR"),  tr("GRO"), tr("GRD"), tr("G"),   tr("A"),
            tr("+/-"),  tr("SOG"),  tr("MS"),   tr("BS"),  tr("PIM"), tr("HT"),  tr("TK"),  tr("GV"),
            tr("SHF"),  tr("TOT"),  tr("PP"),   tr("SH"),  tr("EV"),  tr("FOW"), tr("FOL"), tr("FO%")};
}

QStringList goalieHeaders()
{
    return {tr("DATE"), tr("TEAM"), tr("OPP."), tr("GR"), tr("SA"), tr("GA"), tr("SV"), tr("SV%"), tr("TOI")};
}

// Keeps the number unformatted in the cell's value, where text() and link() fill other members
// with strings.
ProfileTableCell number(int value)
{
    ProfileTableCell cell;
    cell.value = value;
    return cell;
}

ProfileTableCell text(const QString& value)
{
    ProfileTableCell cell;
    cell.text = value;
    return cell;
}

ProfileTableCell link(const QString& value)
{
    ProfileTableCell cell;
    cell.link = value;
    return cell;
}

// The teams of a game live in the list its type names.
CTeam* gameTeam(const Game& game, int teamId)
{
    switch (game.GetType()) {
    case GAME_ALL_STAR: return CTeam::getAllStar(teamId);
    case GAME_NATIONAL_TOURNAMENT: return CTeam::getNational(teamId);
    default: return CTeam::get(teamId);
    }
}

ProfileTableCell teamCell(const Game& game, const CTeam* team, bool fullName)
{
    if (!team)
        return text(kNoTeam);
    // The link's key holds only the team's id, which does not tell which of the three lists it
    // belongs to, so teams outside the club list get plain text.
    if (game.GetType() == GAME_ALL_STAR || game.GetType() == GAME_NATIONAL_TOURNAMENT)
        return text(team->GetAbbreviation());
    return link(profileLinkText(QStringLiteral("team"), QString::number(team->id),
                                fullName ? team->GetFullName(-1) : team->GetAbbreviation()));
}

// The date, the team and the opponent of a game line's row.
template <class Line>
void addGameCells(GameLogRow& row, const Line& line, const Game& game, bool fullNames)
{
    const int leaguePart = game.m_iTournamentId >= 0 ? -1 : int(line.leagueId);
    // Game 57 of league 2 with tournament id -1 and type 1 gives the key 57_-1_2_1; the same game
    // in tournament 3 would give 57_3_-1_1.
    const QString key = QStringLiteral("%1_%2_%3_%4")
                            .arg(game.GetId())
                            .arg(game.m_iTournamentId)
                            .arg(leaguePart)
                            .arg(game.GetType());
    row.cells.append(link(profileLinkText(QStringLiteral("Score"), key, numericDateText(game.GetDate()))));
    // The team comes from the line, so the row names the side he played for in that game even if
    // he has changed clubs since. If that side is not the home team, the home team is the
    // opponent.
    const int teamId = line.teamId;
    const int opponentId = game.GetHomeTeamId() == teamId ? game.GetAwayTeamId() : game.GetHomeTeamId();
    row.cells.append(teamCell(game, gameTeam(game, teamId), fullNames));
    row.cells.append(teamCell(game, gameTeam(game, opponentId), fullNames));
}

void addSkaterCells(GameLogRow& row, const SkaterGameLine& line)
{
    row.cells.append(text(numberText(0, line.gameRating)));
    row.cells.append(text(numberText(0, line.ratingDoubles[0])));
    row.cells.append(text(numberText(0, line.ratingDoubles[1])));
    row.cells.append(number(line.goals));
    row.cells.append(number(line.assists));
    row.cells.append(number(line.plusMinus));
    row.cells.append(number(line.shotsOnGoal));
    row.cells.append(number(line.extraCountersD[0]));  // missed shots
    row.cells.append(number(line.shotsBlocked));
    row.cells.append(number(line.penaltyMinutes));
    row.cells.append(number(line.hits));
    row.cells.append(number(line.takeaways));
    row.cells.append(number(line.giveaways));
    row.cells.append(number(line.extraCountersD[1]));  // shifts
    // The line's timeOnIce leaves out power play and shorthanded time, so it is shown alone as EV
    // and the three are added for TOT: 800, 120 and 60 seconds give 980. The sum is formed in 64
    // bits so that it cannot overflow, then limited to 0 and the largest 32-bit value.
    const int64_t total = int64_t(line.timeOnIce) + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
    row.cells.append(text(clockText(int32_t(qBound<int64_t>(0, total, std::numeric_limits<int32_t>::max())), false)));
    row.cells.append(text(clockText(line.powerPlayTimeOnIce, false)));
    row.cells.append(text(clockText(line.shorthandedTimeOnIce, false)));
    row.cells.append(text(clockText(line.timeOnIce, false)));
    row.cells.append(number(line.faceoffsWon));
    // The line stores faceoffs taken and won, so the lost ones are the difference: 12 taken and 7
    // won give 5 lost and 7 * 100.0 / 12, about 58.33, before formatting.
    row.cells.append(number(int(line.faceoffs) - int(line.faceoffsWon)));
    row.cells.append(text(line.faceoffs > 0 ? numberText(1, line.faceoffsWon * 100.0 / line.faceoffs)
                                            : QStringLiteral("-")));
}

void addGoalieCells(GameLogRow& row, const GoalieGameLine& line)
{
    // Saves are derived from shots and goals: 30 shots and 3 goals give 27 saves and a save
    // percentage of 0.9 before formatting. The test for shots further down keeps that division
    // from running with 0.
    const int saves = int(line.shotsAgainst) - int(line.goalsAgainst);
    row.cells.append(text(numberText(0, line.gameRating)));
    row.cells.append(number(line.shotsAgainst));
    row.cells.append(number(line.goalsAgainst));
    row.cells.append(number(saves));
    if (line.shotsAgainst > 0)
        row.cells.append(text(fractionText(double(saves) / line.shotsAgainst)));
    else
        row.cells.append(number(0));
    ProfileTableCell timeOnIce;
    timeOnIce.value = clockText(line.timePlayed, false);
    row.cells.append(timeOnIce);
}

// The line type and the statistics function are parameters, so skaters and goalies share one walk.
// addStatistics has to run after addGameCells, because it appends behind the three leading cells.
template <class Line, class AddStatistics>
void addRows(GameLog& log, const QList<Line*>& lines, bool fullNames, AddStatistics addStatistics)
{
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        // Null entries and lines without a game are dropped before a row is made, so a row's index
        // need not match a position in the player's line list.
        const Game* game = line ? FindStatLineGame(*line) : nullptr;
        if (!game)
            continue;
        GameLogRow row;
        // The row points to the game itself and must not be used once that game is gone.
        row.game = game;
        addGameCells(row, *line, *game, fullNames);
        addStatistics(row, *line);
        log.rows.append(row);
    }
}

}  // namespace

GameLog gameLogRows(const CPlayer* player)
{
    GameLog log;
    log.goalie = player && !player->IsSkater();
    log.widths = log.goalie ? kGoalieWidths : kSkaterWidths;
    log.headers = log.goalie ? goalieHeaders() : skaterHeaders();
    if (!player)
        return log;
    // This is his present club, while the team cells follow each line, so the two can differ.
    // Widths and headers are set before the null check above, so a missing player still gets a
    // complete set of columns.
    log.headerTeam = CTeam::get(player->GetTeamId());
    if (log.goalie)
        addRows(log, player->GoalieStatLines, true, addGoalieCells);
    else
        addRows(log, player->SkaterStatLines, false, addSkaterCells);
    return log;
}
