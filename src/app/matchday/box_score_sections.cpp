// The box score's sections built from the game record, its events and the players' lines for the game.
#include "app/matchday/box_score_sections.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/power_play_chances.h"
#include "world/penalty_type.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include <algorithm>

namespace {

// Builds a complete box score from a game record, its events and the players' stat lines. Two
// entry points, one for a game looked up by index and one for the game in the match engine, settle
// the game, league, tournament edition and team type, then hand over to one shared filling
// routine. That routine runs in a fixed order: teams first, because later tables take names and
// scores from them, then the key for finding stat lines, the events, the stars and the player
// tables. The sums gathered with the skater rows feed the team statistics at the end.
QString tr(const char* text)
{
    return QCoreApplication::translate("ScrollBoxLabel", text);
}

constexpr uint16_t kSavedShot = 1;
constexpr uint16_t kGoal = 2;
constexpr uint16_t kPenalty = 3;
constexpr uint16_t kOvertime = 4;
constexpr uint16_t kShootout = 5;
constexpr int kPeriodBoxes = 9;

// Ids serve as list positions throughout, and -1 stands for none, so the bounds test turns a
// missing reference into null. A valid position may hold a null entry too, so callers test the
// result either way.
template <class T>
T* entryAt(const QList<T*>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// The same team id means a different team in each of the three lists, so the type must be settled
// before an id is looked up. Any type other than national or all-star falls to the club list.
const QList<CTeam*>& teamList(int teamType)
{
    return teamType == TEAM_TYPE_NATIONAL ? g_NationalTeamList
           : teamType == TEAM_TYPE_ALL_STAR ? g_AllStarTeamList
                                            : g_TeamList;
}

CPlayer* activePlayer(int32_t id)
{
    return entryAt(g_PlayerList, id);
}

// The answer decides whether a player's skater line or his goalie line is read, and which table he
// appears in.
bool isGoalie(const CPlayer& player)
{
    return player.GetBestPosition() == POSITION_GOALIE;
}

// The newest edition, begun by today, of the tournament at `index`.
CTournament* resolvedTournament(int index)
{
    // The index only picks the tournament; its editions share m_iKey and a later one has a higher
    // m_iId. The starting entry is not tested against the date, so it is the result when no newer
    // edition has begun.
    CTournament* best = entryAt(g_TournamentList, index);
    if (!best)
        return nullptr;
    // Without a world state the date is invalid and sorts before every valid date, so no edition
    // with a valid start date replaces the starting entry.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    for (CTournament* t : g_TournamentList)
        if (t && t->m_iKey == best->m_iKey && t->m_iId > best->m_iId && t->m_dateStart <= today)
            best = t;
    return best;
}

// Where a player's lines of this game are found.
struct LineKey
{
    // These four fields are the search key for recorded lines. They start at -1 and are narrowed
    // in fillSections once the kind of game is known.
    int32_t league = -1;
    int32_t tournament = -1;
    int32_t gameIndex = -1;
    int32_t kind = -1;
    const Game* running = nullptr;  // the match engine's game: its players' lines of the game, running or recorded

    const SkaterGameLine* skater(const CPlayer& player) const
    {
        // A running game takes precedence and the search fields are not read, so whatever
        // fillSections puts into them has no effect on the engine's game.
        if (running)
            return skaterLineOfGame(player, running);
        return player.FindSkaterStatLine(league, tournament, gameIndex, kind);
    }
    const GoalieGameLine* goalie(const CPlayer& player) const
    {
        if (running)
            return goalieLineOfGame(player, running);
        return player.FindGoalieStatLine(league, tournament, gameIndex, kind);
    }
};

// The summed game kind of the earlier games a goal or assist number counts; 0 for games that number from 1.
int32_t earlierGamesSelection(uint16_t gameType)
{
    // The result is handed to the season sum as its selection. With 0 ScoringNumbers skips the
    // sum, so a national tournament or all-star goal is numbered within the game alone.
    switch (gameType) {
    case GAME_REGULAR_SEASON: return 1;
    case GAME_PRESEASON: return 4;
    case GAME_PLAYOFFS: return 5;
    case GAME_RELEGATION: return 8;
    default: return 0;
    }
}

QString goalSituation(uint16_t code)
{
    // Codes 6, 7 and 5 are the ENG forms of 2, 3 and the default. A code not listed reads as plain
    // ES.
    switch (code) {
    case 2: return tr(", PP");
    case 6: return tr(", PP, ENG");
    case 3: return tr(", SH");
    case 7: return tr(", SH, ENG");
    case 5: return tr(", ES, ENG");
    default: return tr(", ES");
    }
}

// The goal and assist numbers of the players of one game: earlier games plus this game's ordinal so far.
class ScoringNumbers
{
public:
    // Keeps a reference to the game, which must outlive this object; fillSections uses it as a
    // local for the length of one call.
    ScoringNumbers(const Game& game) : m_game(game), m_selection(earlierGamesSelection(game.GetType())) {}

    // Each call counts one more goal, so it must be made once per goal and in the order of play. A
    // player with 12 earlier goals gets 13 for his first goal here and 14 for his second. A player
    // not yet in the hash starts from 0.
    int nextGoal(CPlayer& player) { return earlier(player).goals + ++m_goals[player.GetId()]; }
    int nextAssist(CPlayer& player) { return earlier(player).assists + ++m_assists[player.GetId()]; }

private:
    struct Earlier
    {
        int goals = 0;
        int assists = 0;
    };
    Earlier earlier(CPlayer& player)
    {
        // The earlier games are summed once per player and then remembered, so a second goal or an
        // assist does not go through his stat lines again.
        if (m_earlier.contains(player.GetId()))
            return m_earlier.value(player.GetId());
        Earlier sums;
        if (m_selection != 0) {
            player.SumSkaterStatsBeforeDate(m_game.GetDate(), m_game.m_iLeagueId < 0 ? -1 : m_game.m_iLeagueId,
                                            m_game.m_iTournamentId, m_selection);
            // The totals are stored on the player, so both figures are copied out before the
            // totals are cleared for their next user.
            sums.goals = player.SkaterTotals().Goals;
            sums.assists = player.SkaterTotals().Assists;
            player.ClearSkaterTotals();
        }
        // Stored even when no sum was made, so zeros are remembered as well.
        m_earlier.insert(player.GetId(), sums);
        return sums;
    }

    const Game& m_game;
    const int32_t m_selection;
    QHash<int32_t, Earlier> m_earlier;
    QHash<int32_t, int> m_goals;
    QHash<int32_t, int> m_assists;
};

void fillTeam(BoxScoreTeam& out, const CTeam* team, int score, const Game& game, int teamType)
{
    // Set before the null test, so the goals still appear when the team cannot be found.
    out.score = score;
    if (!team)
        return;
    const bool national = team->teamType == TEAM_TYPE_NATIONAL;
    out.teamId = team->GetId();
    out.abbreviation = team->GetAbbreviation();
    out.nameLink = team->GetLinkText(true, false, false, national);
    out.fullName = team->GetFullName().toUpper();
    // National and all-star teams get no record text. Both the game's type and the team type are
    // tested, and either one is enough to leave it out.
    if (game.GetType() != GAME_NATIONAL_TOURNAMENT && game.GetType() != GAME_ALL_STAR && teamType != TEAM_TYPE_NATIONAL)
        out.recordText = team->GetRecordText();
}

QString starText(const CPlayer& player, const LineKey& key, int teamType)
{
    // The team comes from the line of this game rather than from the player, so a later move to
    // another club does not change the text.
    const auto teamAbbreviation = [teamType](uint16_t teamId) {
        const CTeam* team = entryAt(teamList(teamType), teamId);
        return team ? team->GetAbbreviation() : QString();
    };
    if (!isGoalie(player)) {
        const SkaterGameLine* line = key.skater(player);
        if (!line)
            return QStringLiteral("-");
        // The first arg call fills three places in one pass, so a percent sign and digit in a name
        // are not taken as a place for the abbreviation or position that follows.
        return tr("%1 (%2 - %3)  G: %4,  A: %5")
            .arg(player.GetShortName(), teamAbbreviation(line->teamId), player.GetPositionShort(true))
            .arg(line->goals)
            .arg(line->assists);
    }
    const GoalieGameLine* line = key.goalie(player);
    if (!line)
        return QStringLiteral("-");
    const int saves = int(line->shotsAgainst) - int(line->goalsAgainst);
    // With 30 shots and 2 goals against, 28 saves give 93.3 as a percentage here, whereas the
    // goalie table writes the same figure as a fraction. No shots against goes through
    // boxScoreSavePercentage, which avoids the division by zero.
    const QString percentage =
        line->shotsAgainst == 0 ? boxScoreSavePercentage(saves, 0) : numberText(1, saves * 100.0 / line->shotsAgainst);
    return tr("%1 (%2 - %3) SV: %4, SV%: %5")
        .arg(player.GetShortName(), teamAbbreviation(line->teamId), player.GetPositionShort(true))
        .arg(saves)
        .arg(percentage);
}

ProfileTableColumn column(const QString& header, int width, Qt::Alignment alignment)
{
    return ProfileTableColumn{header, width, alignment | Qt::AlignVCenter, alignment | Qt::AlignVCenter};
}

ProfileTableCell textCell(const QString& text)
{
    ProfileTableCell cell;
    cell.text = text;
    return cell;
}

// Fills the number and leaves the text at its default, the reverse of textCell, so a cell carries
// one or the other.
ProfileTableCell numberCell(int value)
{
    ProfileTableCell cell;
    cell.value = value;
    return cell;
}

QVector<ProfileTableColumn> skaterColumns(const QString& teamName)
{
    // Five columns here and eighteen from the loop make 23. skaterCells returns its cells in
    // exactly this order, so a column added, removed or moved here needs the same change there.
    QVector<ProfileTableColumn> columns{column(tr("POS"), 40, Qt::AlignLeft), column(teamName, 0, Qt::AlignLeft),
                                        column(tr("GR"), 60, Qt::AlignRight), column(tr("OGR"), 60, Qt::AlignRight),
                                        column(tr("DGR"), 60, Qt::AlignRight)};
    for (const char* heading : {"G", "A", "+/-", "SOG", "MS", "BS", "PIM", "HT", "TK", "GV", "SHF", "TOT", "PP",
                                "SH", "EV", "FOW", "FOL", "FO%"})
        columns.append(column(tr(heading), 40, Qt::AlignRight));
    return columns;
}

QVector<ProfileTableColumn> goalieColumns(const QString& teamName)
{
    // Nine columns in all, matched by position with the goalie cells built in fillSections.
    QVector<ProfileTableColumn> columns{column(tr("POS"), 40, Qt::AlignLeft), column(teamName, 0, Qt::AlignLeft)};
    for (const char* heading : {"GR", "SA", "GA", "SV", "SV%", "TOI", "PIM"})
        columns.append(column(tr(heading), 40, Qt::AlignRight));
    return columns;
}

QVector<ProfileTableCell> skaterCells(const CPlayer& player, const SkaterGameLine& line)
{
    // timeOnIce holds even-strength time alone and is shown under EV, so the total adds all three
    // parts: 900 + 120 + 60 seconds make 1080, or 18 minutes.
    const int32_t total = line.timeOnIce + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
    // The line stores faceoffs taken and won; 15 taken and 9 won leave 6 lost and a share of 60
    // per cent.
    const int lost = int(line.faceoffs) - int(line.faceoffsWon);
    return {textCell(player.GetPositionShort(true)),
            textCell(player.GetFullName()),
            textCell(numberText(0, line.gameRating)),
            textCell(numberText(0, line.ratingDoubles[0])),
            textCell(numberText(0, line.ratingDoubles[1])),
            numberCell(line.goals),
            numberCell(line.assists),
            numberCell(line.plusMinus),
            numberCell(line.shotsOnGoal),
            numberCell(line.extraCountersD[0]),
            numberCell(line.shotsBlocked),
            numberCell(line.penaltyMinutes),
            numberCell(line.hits),
            numberCell(line.takeaways),
            numberCell(line.giveaways),
            numberCell(line.extraCountersD[1]),
            textCell(clockText(total, false)),
            textCell(clockText(line.powerPlayTimeOnIce, false)),
            textCell(clockText(line.shorthandedTimeOnIce, false)),
            textCell(clockText(line.timeOnIce, false)),
            numberCell(line.faceoffsWon),
            numberCell(lost),
            textCell(line.faceoffs == 0 ? QStringLiteral("-") : numberText(1, line.faceoffsWon * 100.0 / line.faceoffs))};
}

// `penaltyLeague` names the penalty types (none: the penalised player's name alone).
void fillSections(BoxScore& box, Game* game, const CLeague* league, const CLeague* penaltyLeague,
                  const CTournament* tournament, LineKey& key);

// The edition of a running tournament game: the newest, begun by today, of the tournament the game names by key.
const CTournament* editionOfGame(const Game& game)
{
    // A game outside any tournament carries a negative id here and has no edition to look for.
    if (game.m_iTournamentId < 0)
        return nullptr;
    // If there is no world state the date is invalid and the test below lets every start date
    // through, so the newest edition of all is taken.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    const CTournament* best = nullptr;
    for (const CTournament* t : g_TournamentList)
        if (t && t->m_iKey == game.m_iTournamentId && (!best || t->m_iId > best->m_iId) &&
            (!today.isValid() || t->m_dateStart <= today))
            best = t;
    return best;
}

}  // namespace

QString boxScoreSavePercentage(int saves, int shotsAgainst)
{
    // 27 saves on 30 shots give 0.9. Zero or fewer shots give the fixed text, which also prevents
    // dividing by zero.
    return shotsAgainst <= 0 ? QStringLiteral(".000") : fractionText(double(saves) / shotsAgainst);
}

CTeam* boxScoreTeam(const BoxScore& score, int side)
{
    // The side is checked before it indexes the teams. A score whose game was not found, or a side
    // without a team id, gives null.
    if (!score.found || side < kBoxScoreAway || side > kBoxScoreHome || score.teams[side].teamId < 0)
        return nullptr;
    return entryAt(teamList(score.teamType), score.teams[side].teamId);
}

BoxScore boxScore(int leagueIndex, int gameIndex, int tournamentIndex, bool allStar)
{
    BoxScore box;
    // A missing league is traced but does not end the search, since the game may still be found
    // through its tournament.
    CLeague* league = entryAt(g_LeagueList, leagueIndex);
    if (!league && g_trace_mode)
        writeTraceLine(QStringLiteral("BoxscoreScreen - League -> NULL "), QString());
    CTournament* tournament = resolvedTournament(tournamentIndex);
    // The tournament is tried first, with the id of the resolved edition rather than the index
    // passed in.
    Game* game = tournament ? Game::get(-1, tournament->m_iId, gameIndex, -1) : nullptr;
    if (!game) {
        // Forgetting the tournament matters when it exists but has no such game: the game is then
        // taken from the league, and its stat lines must not be searched under the tournament.
        tournament = nullptr;
        if (league)
            game = Game::get(league->m_iId, -1, gameIndex, allStar ? 4 : -1);
    }
    if (!game) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("BoxscoreScreen - Game -> NULL "), QString());
        // The box goes back without `found` being set, and boxScoreTeam answers null for such a
        // box.
        return box;
    }
    box.found = true;
    box.resolvedTournament = tournament ? int(g_TournamentList.indexOf(tournament)) : -1;
    // The national type follows from the game itself, while the all-star type follows the caller's
    // flag, the same flag that steered the league lookup above.
    box.teamType = game->GetType() == GAME_NATIONAL_TOURNAMENT ? TEAM_TYPE_NATIONAL
                   : allStar                                    ? TEAM_TYPE_ALL_STAR
                                                                : TEAM_TYPE_CLUB;
    LineKey key;
    key.gameIndex = gameIndex;
    // Penalty names fall back to the first league in the list, but `league` itself is passed on as
    // null, so the borrowed league does not affect where stat lines are searched.
    fillSections(box, game, league, league ? league : entryAt(g_LeagueList, 0), tournament, key);
    return box;
}

namespace {

// Expects the team type to be set in `box`, and in `key` either the game index or the running
// game; it completes the key itself before the first stat line is read. A missing team, league or
// tournament leaves gaps in the result but does not stop it.
void fillSections(BoxScore& box, Game* game, const CLeague* league, const CLeague* penaltyLeague,
                  const CTournament* tournament, LineKey& key)
{
    const QList<CTeam*>& teams = teamList(box.teamType);
    CTeam* const away = entryAt(teams, game->GetAwayTeamId());
    CTeam* const home = entryAt(teams, game->GetHomeTeamId());
    fillTeam(box.teams[kBoxScoreAway], away, game->m_nAwayGoals, *game, box.teamType);
    fillTeam(box.teams[kBoxScoreHome], home, game->m_nHomeGoals, *game, box.teamType);

    const int32_t leagueId = league ? league->m_iId : -1;
    // A game's lines name its competition by the key its editions share (the game's own), not by the edition's
    // place in the list, which differs from the key from the competition's second season on.
    const int32_t competition =
        game->m_iTournamentId >= 0 ? game->m_iTournamentId : tournament ? tournament->m_iKey : -1;
    // The key is narrowed by kind of game: all-star by league and kind, national by competition
    // and kind, and the rest by league plus competition if there is one.
    if (game->GetType() == GAME_ALL_STAR) {
        key.league = leagueId;
        key.kind = 2;
    } else if (game->GetType() == GAME_NATIONAL_TOURNAMENT) {
        key.tournament = tournament ? competition : -1;
        key.kind = 10;
        if (key.tournament < 0)
            key.league = -2;  // no edition: nothing can match
    } else {
        key.league = leagueId;
        key.tournament = tournament ? competition : -1;
    }
    // With neither a league nor a tournament there is nothing to identify the lines by, so the key
    // is made to match none.
    if (!league && !tournament)
        key.league = -2;

    // Events: shots and goals by period (overtimes together), shoot-out goals.
    const auto sideOf = [game](const GameEvent& event) {
        // Any team id other than the away team's counts as home, so every event lands on one of
        // the two sides.
        return event.m_nTeamId == game->GetAwayTeamId() ? kBoxScoreAway : kBoxScoreHome;
    };
    // The first index is the side. In the second, 0 to 2 are the periods and 3 gathers all
    // overtimes; shoot-out goals are kept apart so that they do not enter the shot totals.
    int shots[2][4] = {};
    int goals[2][4] = {};
    int shootoutGoals[2] = {};
    for (const GameEvent* event : game->m_lEvents) {
        if (!event || (event->m_nKind != kSavedShot && event->m_nKind != kGoal))
            continue;
        const int side = sideOf(*event);
        if (event->m_nPeriod == kOvertime)
            box.overtime = true;
        if (event->m_nPeriod == kShootout) {
            box.shootout = true;
            if (event->m_nKind == kGoal)
                ++shootoutGoals[side];
        } else if (event->m_nPeriod >= 1 && event->m_nPeriod <= kOvertime) {
            // A goal is a shot on goal too, so both event kinds raise the shot count and a goal
            // raises the goal count as well.
            ++shots[side][event->m_nPeriod - 1];
            if (event->m_nKind == kGoal)
                ++goals[side][event->m_nPeriod - 1];
        }
    }
    // The loop above skips everything but shots and goals, so this second pass lets an overtime
    // with, say, only a penalty still count as played.
    for (const GameEvent* event : game->m_lEvents)
        if (event && event->m_nPeriod == kOvertime)
            box.overtime = true;
    // The winner of the shoot-out gets 1 and the loser 0, however many goals fell: 3 to 2 becomes
    // 1 to 0. An equal count stays as it was counted.
    int shootoutResult[2] = {shootoutGoals[0], shootoutGoals[1]};
    if (shootoutGoals[0] != shootoutGoals[1]) {
        shootoutResult[0] = shootoutGoals[0] > shootoutGoals[1] ? 1 : 0;
        shootoutResult[1] = 1 - shootoutResult[0];
    }

    // SCORING and SHOTS ON GOAL.
    box.scoring.headings = QStringList{tr("TEAM"), tr("1"), tr("2"), tr("3")};
    // The conditions for the extra headings are repeated for the cells in the loop below; both
    // must change together or the figures slide under the wrong heading. A shoot-out without
    // overtime events still gets an OT column, filled with zeros, in the scoring table but not in
    // the shots table.
    if (box.overtime || box.shootout)
        box.scoring.headings << tr("OT");
    if (box.shootout)
        box.scoring.headings << tr("SO");
    box.scoring.headings << tr("T");
    box.shotsOnGoal.headings = QStringList{QString(), tr("1"), tr("2"), tr("3")};
    if (box.overtime)
        box.shotsOnGoal.headings << tr("OT");
    box.shotsOnGoal.headings << tr("T");
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        box.scoring.rowNames[side] = box.teams[side].abbreviation;
        box.shotsOnGoal.rowNames[side] = box.teams[side].nameLink;
        QVector<int>& scoring = box.scoring.cells[side];
        QVector<int>& onGoal = box.shotsOnGoal.cells[side];
        int total = 0;
        for (int period = 0; period < 3; ++period) {
            scoring << goals[side][period];
            onGoal << shots[side][period];
            total += shots[side][period];
        }
        if (box.overtime || box.shootout)
            scoring << goals[side][3];
        if (box.shootout)
            scoring << shootoutResult[side];
        // The final score is the one recorded with the game, not a sum of the cells before it. The
        // shots total below is summed from its cells.
        scoring << box.teams[side].score;
        if (box.overtime) {
            onGoal << shots[side][3];
            total += shots[side][3];
        }
        onGoal << total;
    }

    // GAME INFORMATION.
    const Arena* arena = entryAt(g_ArenaList, game->m_iArenaId);
    if (!arena && home)
        arena = entryAt(g_ArenaList, home->arenaId);
    box.arena = arena ? arena->GetName() : QStringLiteral("-");
    const City* city = nullptr;
    if (arena) {
        // An arena is placed through the clubs: the first active club playing there gives the
        // city. The club list is used for national and all-star games as well, because the arena
        // belongs to a club whoever plays in it.
        for (const CTeam* team : g_TeamList)
            if (team && team->active && team->arenaId == int32_t(arena->id)) {
                city = entryAt(g_CityList, team->cityId);
                break;
            }
    }
    if (!city && home)
        city = entryAt(g_CityList, home->cityId);
    // A tournament that names a host city missing from the list shows a dash, even if the arena or
    // home team supplied a city.
    if (tournament && tournament->m_iHostCityId >= 0 && !entryAt(g_CityList, tournament->m_iHostCityId))
        city = nullptr;
    box.location = city ? city->GetName() : QStringLiteral("-");
    box.attendance = groupedNumberText(game->m_iAttendance);

    // STARS.
    const int32_t starIds[3] = {game->FirstStar(), game->SecondStar(), game->ThirdStar()};
    for (int k = 0; k < 3; ++k) {
        BoxScoreStar& star = box.stars[k];
        // Set before the player is looked up, so the row keeps its rank when the star is unknown.
        star.stars = k + 1;
        const CPlayer* player = starIds[k] >= 0 ? activePlayer(starIds[k]) : nullptr;
        if (!player)
            continue;
        star.playerId = player->GetId();
        star.text = starText(*player, key, box.teamType);
    }

    // Period summaries.
    ScoringNumbers numbers(*game);
    int running[2] = {};
    // Three periods and six overtimes always; a longer game gets a summary for each further overtime with events.
    int periodBoxes = kPeriodBoxes;
    for (const GameEvent* event : game->m_lEvents)
        if (event && event->m_nPeriod == kOvertime)
            periodBoxes = std::max(periodBoxes, 4 + (event->m_nSituation > 0 ? event->m_nSituation - 1 : 0));
    box.periods.resize(periodBoxes);
    for (int j = 1; j <= periodBoxes; ++j) {
        BoxScorePeriodSummary& summary = box.periods[j - 1];
        summary.title = j <= 3 ? tr("PERIOD %1 SUMMARY").arg(j) : tr("OT %1 SUMMARY").arg(j - 3);
        // The match engine numbers the overtimes it begins from 1; a record that counts from 0 puts its first
        // overtime in the same box.
        const auto inBox = [j](const GameEvent& event) {
            const int overtime = event.m_nSituation > 0 ? event.m_nSituation - 1 : 0;
            // Box 4 takes overtime numbers 0 and 1, box 5 takes number 2, and so on. In the three
            // periods the overtime number is ignored.
            return j <= 3 ? event.m_nPeriod == j : event.m_nPeriod == kOvertime && overtime == j - 4;
        };
        for (const GameEvent* event : game->m_lEvents) {
            if (!event || !inBox(*event))
                continue;
            const int side = sideOf(*event);
            CPlayer* player = event->m_iPlayer1 >= 0 ? activePlayer(event->m_iPlayer1) : nullptr;
            if (event->m_nKind == kGoal) {
                BoxScoreGoalRow row;
                row.time = clockText(event->m_nTime, false);
                row.side = side;
                // With an unknown scorer the row stays without a name and no goal number is used
                // up, but the goal still counts in the score below.
                if (player) {
                    row.scorer = QStringLiteral("%1 (%2)").arg(player->GetFullName()).arg(numbers.nextGoal(*player)) +
                                 goalSituation(event->m_nSubKind);
                    row.playerId = player->GetId();
                }
                const int32_t assistIds[2] = {event->m_iPlayer2, event->m_iPlayer3};
                for (int a = 0; a < 2; ++a)
                    if (CPlayer* assistant = assistIds[a] >= 0 ? activePlayer(assistIds[a]) : nullptr)
                        row.assists[a] =
                            QStringLiteral("%1 (%2)").arg(assistant->GetFullName()).arg(numbers.nextAssist(*assistant));
                // Raised before it is copied, so the row shows the score after this goal. The
                // figures are right as long as the record holds its events in the order of play.
                ++running[side];
                row.awayScore = running[kBoxScoreAway];
                row.homeScore = running[kBoxScoreHome];
                summary.goals.append(row);
            } else if (event->m_nKind == kPenalty) {
                BoxScorePenaltyRow row;
                row.time = clockText(event->m_nTime, false);
                row.side = side;
                // Sub-kind 9999 and a missing league both leave the type null, and the row then
                // shows the player's name without a penalty or minutes.
                const PenaltyType* type = event->m_nSubKind == 9999 || !penaltyLeague
                                              ? nullptr
                                              : entryAt(penaltyLeague->m_lPenaltyTypes, event->m_nSubKind);
                if (player) {
                    row.penalty = player->GetFullName();
                    row.playerId = player->GetId();
                }
                if (type)
                    row.penalty += QStringLiteral(" (") + type->name + QStringLiteral(", ") +
                                   QString::number(type->CreditedMinutes()) + QStringLiteral(" Minutes)");
                row.powerPlay = penaltyGivesPowerPlay(type);
                ++box.penalties[side];
                summary.penalties.append(row);
            }
        }
        // The three periods appear even when nothing happened in them, but an overtime appears
        // only if it had a goal or a penalty; shots alone do not bring it up.
        summary.shown = j <= 3 || !summary.goals.isEmpty() || !summary.penalties.isEmpty();
    }

    // SHOOTOUT SUMMARY.
    int shootoutSoFar[2] = {};
    for (const GameEvent* event : game->m_lEvents) {
        if (!event || event->m_nPeriod != kShootout || (event->m_nKind != kSavedShot && event->m_nKind != kGoal))
            continue;
        BoxScoreShootoutRow row;
        row.side = sideOf(*event);
        if (const CPlayer* shooter = event->m_iPlayer1 >= 0 ? activePlayer(event->m_iPlayer1) : nullptr) {
            row.shooter = shooter->GetFullName();
            row.playerId = shooter->GetId();
        }
        const bool scored = event->m_nKind == kGoal;
        row.result = scored ? tr("GOAL") : tr("MISS");
        if (scored)
            ++shootoutSoFar[row.side];
        row.awayGoals = shootoutSoFar[kBoxScoreAway];
        row.homeGoals = shootoutSoFar[kBoxScoreHome];
        box.shootoutRows.append(row);
    }
    // One shoot-out goal by either side is enough here; runningGameBoxScore replaces this with a
    // test for any attempt.
    box.shootoutShown = shootoutGoals[0] + shootoutGoals[1] > 0;

    // PLAYER and GOALIE SUMMARY, in last-name order (a copy: the game record keeps its own order).
    QList<CPlayer*> players;
    for (CPlayer* player : game->m_lPlayers)
        if (player)
            players.append(player);
    // Players with the same last name keep the order of the game record, since the sort is stable.
    // Null entries were left out above because the comparison dereferences both sides.
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->GetLastName() < b->GetLastName();
    });
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        // The ids come from the game rather than from the filled teams, so the rows still appear
        // when a team could not be found.
        const int32_t teamId = side == kBoxScoreAway ? game->GetAwayTeamId() : game->GetHomeTeamId();
        box.skaters[side].columns = skaterColumns(box.teams[side].fullName);
        box.goalies[side].columns = goalieColumns(box.teams[side].fullName);
        BoxScoreTeamSums& sums = box.sums[side];
        for (const CPlayer* player : players) {
            if (!isGoalie(*player)) {
                const SkaterGameLine* line = key.skater(*player);
                // A player without a line for this game, or whose line belongs to the other team,
                // is passed over, so each side's pass keeps its own players.
                if (!line || line->teamId != teamId)
                    continue;
                box.skaters[side].rows.append(skaterCells(*player, *line));
                // Row and player id are added together, which keeps both lists the same length:
                // the id at position n belongs to row n.
                box.skaters[side].playerIds.append(player->GetId());
                sums.shots += line->shotsOnGoal;
                sums.penaltyMinutes += line->penaltyMinutes;
                sums.hits += line->hits;
                sums.giveaways += line->giveaways;
                sums.takeaways += line->takeaways;
                sums.faceoffsWon += line->faceoffsWon;
                sums.powerPlayGoals += line->powerPlayGoals;
                // Skaters end here; the rest of the loop body deals with goalies.
                continue;
            }
            const GoalieGameLine* line = key.goalie(*player);
            // A goalie who was listed but did not play has no game counted in his line and gets no
            // row.
            if (!line || line->gamesPlayed != 1 || line->teamId != teamId)
                continue;
            const int saves = int(line->shotsAgainst) - int(line->goalsAgainst);
            // A goalie's own penalty minutes are booked in his skater line.
            const SkaterGameLine* scoring = key.skater(*player);
            // The nine cells follow the order of goalieColumns. The penalty minutes fall to 0 when
            // he has no skater line.
            box.goalies[side].rows.append({textCell(player->GetPositionShort(true)),
                                           textCell(player->GetShortName()),
                                           textCell(numberText(0, line->gameRating)),
                                           numberCell(line->shotsAgainst),
                                           numberCell(line->goalsAgainst),
                                           numberCell(saves),
                                           textCell(boxScoreSavePercentage(saves, line->shotsAgainst)),
                                           textCell(clockText(line->timePlayed, false)),
                                           numberCell(scoring ? scoring->penaltyMinutes : 0)});
            box.goalies[side].playerIds.append(player->GetId());
        }
    }

    // TEAM STATISTICS and POWER PLAY SUMMARY.
    box.teamStatisticsHeadings = QStringList{tr("SHOTS"), tr("PIM"), tr("HITS"), tr("GA"), tr("TA"), tr("FOW")};
    // Runs after the player loop because it reads the sums collected there. The values follow the
    // order of the headings above, giveaways before takeaways, and each is written with the team's
    // abbreviation, such as "ABC: 31".
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        const BoxScoreTeamSums& sums = box.sums[side];
        const QString& abbreviation = box.teams[side].abbreviation;
        for (int value : {sums.shots, sums.penaltyMinutes, sums.hits, sums.giveaways, sums.takeaways, sums.faceoffsWon})
            box.teamStatistics[side] << QStringLiteral("%1: %2").arg(abbreviation).arg(value);
        box.powerPlayGoals[side] = sums.powerPlayGoals;
    }
    // The power plays by the rule the season's counters are kept by: coincident penalties give none.
    const GamePowerPlayChances chances = gamePowerPlayChances(*game);
    box.powerPlayOpportunities[kBoxScoreAway] = chances.away;
    box.powerPlayOpportunities[kBoxScoreHome] = chances.home;
    }

}  // namespace

BoxScore runningGameBoxScore(int leagueIndex)
{
    BoxScore box;
    // The game is read from the engine, so this works only while a simulation exists and has a
    // game; otherwise the empty box is returned.
    Game* game = g_CSim ? g_CSim->game : nullptr;
    if (!game) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("BoxscoreScreen - Game -> NULL "), QString());
        return box;
    }
    // The game's own league comes first, and the index passed in serves only when that one is
    // absent or not in the list.
    const CLeague* league = game->m_iLeagueId >= 0 ? entryAt(g_LeagueList, game->m_iLeagueId) : nullptr;
    if (!league)
        league = entryAt(g_LeagueList, leagueIndex);
    if (!league && g_trace_mode)
        writeTraceLine(QStringLiteral("BoxscoreScreen - League -> NULL "), QString());
    const CTournament* tournament = editionOfGame(*game);
    box.found = true;
    // The cast serves the pointer comparison in indexOf, which expects the list's own pointer
    // type; the tournament is not changed.
    box.resolvedTournament = tournament ? int(g_TournamentList.indexOf(const_cast<CTournament*>(tournament))) : -1;
    // No all-star flag is passed in here, so both special team types follow from the game's type.
    box.teamType = game->GetType() == GAME_NATIONAL_TOURNAMENT ? TEAM_TYPE_NATIONAL
                   : game->GetType() == GAME_ALL_STAR           ? TEAM_TYPE_ALL_STAR
                                                                : TEAM_TYPE_CLUB;
    LineKey key;
    // With this set, stat lines are taken straight from the engine's game and the rest of the key
    // is ignored.
    key.running = game;
    fillSections(box, game, league, league, tournament, key);
    // A star who names no player shows a dash on the report.
    for (BoxScoreStar& star : box.stars)
        if (star.playerId < 0)
            star.text = QStringLiteral("-");
    // The report shows a shoot-out that took place, goals or not.
    box.shootoutShown = !box.shootoutRows.isEmpty();
    return box;
}

int runningGameLeagueIndex()
{
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    if (!game)
        return -1;
    // A league id on the game is returned as it stands, without a check against the league list.
    if (game->m_iLeagueId >= 0)
        return game->m_iLeagueId;
    const CTournament* tournament = editionOfGame(*game);
    // A tournament game takes the league of its edition, but only if that index lies inside the
    // league list; otherwise the answer is -1.
    return tournament && tournament->m_iLeagueId >= 0 && tournament->m_iLeagueId < g_LeagueList.size()
               ? tournament->m_iLeagueId
               : -1;
}

int runningGameReportTeamId()
{
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    if (!game)
        return -1;
    const CPersonal* manager = entryAt(g_PersonalList, g_CurrentManagerIndex);
    const int32_t own = manager ? manager->GetTeamId() : -1;
    // The manager's club is chosen only if it plays in this game. The test for a negative id keeps
    // a manager without a club from matching a game whose team id is also -1.
    if (own >= 0 && (own == game->GetHomeTeamId() || own == game->GetAwayTeamId()))
        return own;
    // A manager who is not involved, or no manager at all, gets the home team's report.
    return game->GetHomeTeamId();
}
