// Home boxes: the next-game box's body: both sides, the coming schedule, the arena and the past meetings.
#include "app/home/home_box_lists.h"

#include "app/home/home_boxes.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// Looks text up in the HomescreenLabel context. The QT_TRANSLATE_NOOP strings in lastGameAgainst
// are marked with the same context; if the two differed, those forms would stay untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("HomescreenLabel", text);
}

// Fills one side of the box. The flag must match the list the team came from, because it is stored
// beside the id and an id alone does not tell a club from a national team.
HomeNextGameSide sideOf(const CTeam& team, bool national)
{
    HomeNextGameSide side;
    side.teamId = team.id;
    side.national = national;
    side.link = team.GetLinkText(false, false, false, national);
    if (national) {
        // A ranking of 0 means unranked and is shown as a dash. National sides return here, so the
        // club record below is never read for them.
        const uint16_t ranking = team.GetWorldRanking();
        side.line = ranking == 0 ? tr("World Ranking: - ") : tr("World Ranking: %1").arg(ranking);
        return side;
    }
    const CLeague* league = CLeague::get(team.GetLeagueId());
    const TeamStatLine& line = team.currentStatLine;
    // Overtime and shoot-out results are folded together: 20 regulation, 3 overtime and 2
    // shoot-out wins are passed as 25 wins. Regulation losses stay apart from the combined
    // overtime and shoot-out losses.
    const QString record = ConvertHomeAwayRecordToString(
        league, uint16_t(line.regulationWins + line.overtimeWins + line.shootoutWins), line.regulationLosses,
        uint16_t(line.overtimeLosses + line.shootoutLosses), line.ties);
    side.line = clubRecordLine(record, line.points);
    return side;
}

HomeListTable scheduleOf(const CTeam* team)
{
    HomeListTable table;
    // The columns are set before the team check, so a manager without a team still gets a table
    // with its layout and no rows.
    table.columns = {{QString(), 63, Qt::AlignLeft | Qt::AlignVCenter},
                     {QString(), 20, Qt::AlignLeft | Qt::AlignVCenter},
                     {QString(), 25, Qt::AlignCenter},
                     {QString(), 0, Qt::AlignLeft | Qt::AlignVCenter},
                     {QString(), 35, Qt::AlignCenter}};
    if (!team)
        return table;
    for (const Game* game : teamComingGames(team, kHomeScheduleRows)) {
        // The game type decides which team list the opponent's id is looked up in; the same flag
        // later picks the logo list.
        const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
        const bool away = game->GetAwayTeamId() == team->id;
        const CTeam* opponent = homeTeamOf(away ? game->GetHomeTeamId() : game->GetAwayTeamId(), national);
        // A game whose opponent cannot be found is left out, so the table can hold fewer rows than
        // were asked for.
        if (!opponent)
            continue;
        HomeListRow row;
        HomeListCell date, side, logo, name, type;
        date.text = dayMonthText(game->GetDate());
        side.text = away ? QStringLiteral("A") : QStringLiteral("H");
        logo.logoTeamId = opponent->id;
        logo.nationalLogo = national;
        logo.alignment = Qt::AlignCenter;
        name.text = opponent->GetName();
        // The target has the form that parseHomeBoxLink reads back, so its spelling must stay in
        // step with that function.
        name.link = homeLinkText(QStringLiteral("Team#%1").arg(opponent->id), opponent->GetName());
        type.text = game->GetTypeCode();
        type.alignment = Qt::AlignCenter;
        row.cells = {date, side, logo, name, type};
        table.rows.append(row);
    }
    return table;
}

}  // namespace

// Scans the games of the team's own league and that league's tournaments. Home and away ids must
// both match, so a meeting at the other venue is not counted; without a league the list is empty
// and the answer is "None".
QString lastGameAgainst(const CTeam& team, const CTeam& opponent, bool atHome, int gameType)
{
    const CLeague* league = CLeague::get(team.GetLeagueId());
    const Game* last = nullptr;
    const int32_t home = atHome ? team.id : opponent.id;
    const int32_t away = atHome ? opponent.id : team.id;
    // The list is not assumed to be in date order, so the latest date is tracked. With equal dates
    // the game later in the list wins, because the comparison is "not earlier".
    for (const Game* game : league ? homeLeagueGames(*league) : QList<const Game*>())
        if (game->m_bPlayed && game->GetType() == gameType && game->GetHomeTeamId() == home &&
            game->GetAwayTeamId() == away && (!last || game->GetDate() >= last->GetDate()))
            last = game;
    if (!last)
        return tr("None");
    // From here the goals are seen from the team's side, whichever venue was asked for.
    const int own = atHome ? last->m_nHomeGoals : last->m_nAwayGoals;
    const int other = atHome ? last->m_nAwayGoals : last->m_nHomeGoals;
    const char* form;
    if (own > other)
        form = atHome ? QT_TRANSLATE_NOOP("HomescreenLabel", "Won vs %1 (%2 - %3)")
                      : QT_TRANSLATE_NOOP("HomescreenLabel", "Won at %1 (%2 - %3)");
    else if (own < other)
        form = atHome ? QT_TRANSLATE_NOOP("HomescreenLabel", "Lost vs %1 (%2 - %3)")
                      : QT_TRANSLATE_NOOP("HomescreenLabel", "Lost at %1 (%2 - %3)");
    else
        form = atHome ? QT_TRANSLATE_NOOP("HomescreenLabel", "Draw vs %1 (%2 - %3)")
                      : QT_TRANSLATE_NOOP("HomescreenLabel", "Draw at %1 (%2 - %3)");
    // The larger number comes first even after a loss: a home game lost 2 to 5 reads "Lost vs" the
    // opponent "(5 - 2)".
    return tr(form).arg(opponent.GetName()).arg(qMax(own, other)).arg(qMin(own, other));
}

// Reads only the league's own schedule, not its tournaments. The parameters name the sides of the
// coming game; past meetings count at either venue and are turned round to match.
void seasonSeries(const CLeague& league, const CTeam& home, const CTeam& away, QString& homeText, QString& awayText)
{
    // Per side: wins, regulation losses, losses in overtime or the shoot-out.
    int homeRecord[3] = {0, 0, 0};
    int awayRecord[3] = {0, 0, 0};
    for (const Game* game : league.m_lGames) {
        if (!game || !game->m_bPlayed || game->GetType() != GAME_REGULAR_SEASON)
            continue;
        const bool straight = game->GetHomeTeamId() == home.id && game->GetAwayTeamId() == away.id;
        const bool reversed = game->GetHomeTeamId() == away.id && game->GetAwayTeamId() == home.id;
        if (!straight && !reversed)
            continue;
        const int homeGoals = straight ? game->m_nHomeGoals : game->m_nAwayGoals;  // goals of `home`
        const int awayGoals = straight ? game->m_nAwayGoals : game->m_nHomeGoals;
        // Level scores count for neither side, as the texts have no place for ties.
        if (homeGoals == awayGoals)
            continue;
        // Only the loser's column depends on extra time. If the home side wins 4-3 in overtime and
        // later loses 1-2 in regulation, its record is 1-1-0 and the away side's is 1-0-1.
        const bool extraTime = game->HasOvertime() || game->HasShootout();
        int* winner = homeGoals > awayGoals ? homeRecord : awayRecord;
        int* loser = homeGoals > awayGoals ? awayRecord : homeRecord;
        ++winner[0];
        ++loser[extraTime ? 2 : 1];
    }
    homeText = QStringLiteral("%1-%2-%3 vs. %4")
                   .arg(homeRecord[0])
                   .arg(homeRecord[1])
                   .arg(homeRecord[2])
                   .arg(away.GetAbbreviation());
    awayText = QStringLiteral("%1-%2-%3 vs. %4")
                   .arg(awayRecord[0])
                   .arg(awayRecord[1])
                   .arg(awayRecord[2])
                   .arg(home.GetAbbreviation());
}

namespace {

// A club of the current round is still in while it has not lost its series there: a series still open has its next
// game scheduled, so a club of the round without a game has won its series and waits for the next round's draw.
bool stillInPlayoffs(const CTournament& playoffs, const CTeam& team)
{
    // In a group stage, membership of the stage alone decides. Otherwise a team outside the
    // current stage is out, and only a team inside it goes on to the series check.
    if (playoffs.m_iFirstRound == ROUND_GROUP_STAGE || !playoffs.IsTeamInCurrentStage(team.id))
        return playoffs.IsTeamInCurrentStage(team.id);
    const QList<TournamentSeries>* round = playoffs.GetRoundSeries(playoffs.m_iCurrentRound);
    // A series still lacking one of its teams cannot have been lost, so its team counts as still
    // in.
    for (const TournamentSeries& series : *round)
        if (series.HasTeam(&team))
            return !series.m_pTeam1 || !series.m_pTeam2 || series.Winner() == &team;
    return false;
}

}  // namespace

// The bold first line is always present; a reason follows only for the season states handled
// below. No club, no league or another state gives the bold line alone.
QString homeNoGameText(const CTeam* team)
{
    const QString none = QStringLiteral("<b>%1</b>").arg(tr("No game scheduled"));
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    if (!league)
        return none;
    QString why;
    switch (league->GetStatusCode()) {
    case SEASON_PLAYOFFS: {
        // The season's playoffs stand from its start to the change of season; they are under way from their first
        // round to their final's end.
        const CTournament* playoffs = league->GetPlayoffTournament();
        if (!playoffs || !playoffs->m_bActive)
            why = tr("The %1 season is over.").arg(league->GetAbbreviation());
        else if (stillInPlayoffs(*playoffs, *team))
            why = tr("The club's next playoff game is not scheduled yet.");
        else
            why = tr("The %1 playoffs go on without the %2.").arg(league->GetAbbreviation(), team->GetFullName());
        break;
    }
    case SEASON_OFFSEASON:
        why = tr("The %1 is in its off-season: the club's games of the new season are not scheduled yet.")
                  .arg(league->GetAbbreviation());
        break;
    case SEASON_PRESEASON:
        why = tr("The club's games of the new season are not scheduled yet.");
        break;
    default:
        break;
    }
    return why.isEmpty() ? none : none + QStringLiteral("<br><br>") + why;
}

// Picks between the club's and the national team's next game, then fills the box from the chosen
// one. Title and schedule are set before the early return, so they are there even without a next
// game.
HomeNextGame homeNextGame(const HomeBoxWorld& world)
{
    HomeNextGame next;
    const CTeam* team = world.team;
    const Game* club = teamNextGame(team);
    const CTeam* nationalTeam = world.manager ? CTeam::getNational(world.manager->nationalTeamId) : nullptr;
    const Game* national = teamNextGame(nationalTeam);
    next.game = chooseNextGame(club, national);
    next.title = nextGameTitle(world.today, next.game);
    next.schedule = scheduleOf(team);
    if (!next.game) {
        next.noGameText = homeNoGameText(team);
        return next;
    }
    const Game& game = *next.game;
    // The choice is recognised by comparing pointers. The chosen game is not null here, so a
    // missing national game cannot match.
    const bool isNational = next.game == national;
    const CTeam* home = homeTeamOf(game.GetHomeTeamId(), isNational);
    const CTeam* away = homeTeamOf(game.GetAwayTeamId(), isNational);
    next.typeName = game.GetTypeName();
    if (away)
        next.away = sideOf(*away, isNational);
    if (home)
        next.home = sideOf(*home, isNational);

    // The game's own arena comes first, then the home team's, then a dash.
    const Arena* arena = Arena::get(game.m_iArenaId);
    if (!arena && home)
        arena = Arena::get(home->arenaId);
    next.arena = arena ? arena->GetName() : QStringLiteral("-");

    // The manager's own side of the game: the national team for a national game.
    const CTeam* own = isNational ? nationalTeam : team;
    // The opponent is whichever side is not the manager's own.
    const CTeam* opponent = own && home && own->id == home->id ? away : home;
    if (own && opponent && !isNational) {
        // Past meetings are limited to the coming game's type, so before a playoff game only
        // playoff games are searched.
        next.lastHomeGame = lastGameAgainst(*own, *opponent, true, game.GetType());
        next.lastAwayGame = lastGameAgainst(*own, *opponent, false, game.GetType());
    } else {
        // These two become empty instead of keeping their default dash, whereas the season record
        // keeps its dash for a national game.
        next.lastHomeGame.clear();
        next.lastAwayGame.clear();
    }
    const CLeague* league = world.league;
    if (league && home && away && !isNational) {
        QString homeText, awayText;
        seasonSeries(*league, *home, *away, homeText, awayText);
        // Both texts are built, and the one seen from the manager's side is kept.
        next.seasonRecord = own && own->id == home->id ? homeText : awayText;
    }
    return next;
}
