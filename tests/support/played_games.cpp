// PlayedGames: the checks of the games of simulated days.
#include "support/played_games.h"

#include "ai/trade_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace rkv_test {

namespace {

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

QString gameName(const Game& game)
{
    const CTeam* home = g_TeamList.value(game.m_nHomeTeamId, nullptr);
    const CTeam* away = g_TeamList.value(game.m_nAwayTeamId, nullptr);
    return QStringLiteral("%1 %2 %3-%4 %5")
        .arg(game.m_Date.toString(Qt::ISODate), away ? away->abbreviation : QStringLiteral("?"))
        .arg(game.m_nAwayGoals)
        .arg(game.m_nHomeGoals)
        .arg(home ? home->abbreviation : QStringLiteral("?"));
}

// The club a player of the game played it for: the club of his line of that game, else the club he is with. The
// day's games are checked once the day is over, and a player traded or claimed after his game lists his new club.
template <class Line>
int32_t clubOfGameLine(const QList<Line*>& lines, const Game& game)
{
    const uint16_t sequence = uint16_t(game.GetId());
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (line && line->sequence == sequence &&
            (line->teamId == game.m_nHomeTeamId || line->teamId == game.m_nAwayTeamId))
            return line->teamId;
    }
    return -1;
}

int32_t playedFor(const CPlayer& player, const Game& game)
{
    const int32_t club = player.Position == 0 ? clubOfGameLine(player.GoalieStatLines, game)
                                              : clubOfGameLine(player.SkaterStatLines, game);
    return club >= 0 ? club : player.teamId;
}

}  // namespace

void PlayedGames::addDay(const QDate& day)
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        const LeagueRules* rules = rulesOf(league);
        if (!league || !rules || !league->m_bActive)
            continue;
        for (const Game* game : league->m_lGames)
            check(game, day, *rules);
    }
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        const LeagueRules* rules = tournament ? rulesOf(CLeague::get(tournament->m_iLeagueId)) : nullptr;
        if (!rules)
            continue;
        for (const Game* game : tournament->m_lGames)
            check(game, day, *rules);
    }
}

void PlayedGames::check(const Game* game, const QDate& day, const LeagueRules& rules)
{
    if (!game || game->m_Date != day || game->m_nType == GAME_NATIONAL_TOURNAMENT)
        return;
    if (!game->m_bPlayed) {
        fault(QStringLiteral("%1 was not played").arg(gameName(*game)));
        return;
    }
    ++games;
    teamGames += 2;
    goals += game->m_nHomeGoals + game->m_nAwayGoals;
    const int gameShots = game->CountShots(true, true, 0) + game->CountShots(false, true, 0);
    shots += gameShots;
    if (gameShots <= 0)
        fault(QStringLiteral("%1 has no shot").arg(gameName(*game)));
    if (game->m_nHomeGoals > 20 || game->m_nAwayGoals > 20)
        fault(QStringLiteral("%1 is no hockey score").arg(gameName(*game)));
    // A tie stands only where the rules let a game end level after its overtime, or have no overtime.
    const bool tieAllowed = rules.OvertimeDraw || (rules.LengthOvertime == 0 && rules.PenaltyShots == 0);
    if (game->m_nHomeGoals == game->m_nAwayGoals && game->m_nType != GAME_PRESEASON &&
        (game->m_nType == GAME_PLAYOFFS ? rules.OvertimeDrawPO == false : !tieAllowed))
        fault(QStringLiteral("%1 ended level under rules with a winner").arg(gameName(*game)));

    // Each side's lineup as the game used it (the players it lists for the club): goalies and skaters within the
    // rules' numbers, and enough of both to play.
    for (const uint16_t id : {game->m_nHomeTeamId, game->m_nAwayTeamId}) {
        const CTeam* team = g_TeamList.value(id, nullptr);
        if (!team)
            continue;
        int goalies = 0;
        int skaters = 0;
        for (const CPlayer* player : game->m_lPlayers)
            if (player && playedFor(*player, *game) == team->id)
                ++(player->Position == 0 ? goalies : skaters);
        if (goalies < 1 || goalies > rules.EligibleGoalies || skaters < 12 || skaters > rules.EligibleSkater)
            fault(QStringLiteral("%1: %2 dressed %3 goalies and %4 skaters (rules %5 and %6)")
                      .arg(gameName(*game), team->abbreviation)
                      .arg(goalies)
                      .arg(skaters)
                      .arg(rules.EligibleGoalies)
                      .arg(rules.EligibleSkater));
    }
}

void PlayedGames::fault(const QString& line)
{
    if (faults.size() < 25)
        faults << line;
}

}  // namespace rkv_test
