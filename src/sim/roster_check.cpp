// CSim::validateActiveRoster: the league rules the human manager's roster must meet before his game starts.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace {

// A national team needs this many players on its tournament roster to put a line-up together.
constexpr int kNationalRosterMinimum = 23;

const LeagueRules* rulesAt(int32_t index)
{
    return index >= 0 && index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

}  // namespace

bool CSim::validateActiveRoster(CLeague* gameLeague, Game* gameToCheck, CTournament* gameTournament)
{
    game = gameToCheck;
    league = gameLeague;
    tournament = gameTournament;
    if (gameLeague)
        leagueRules = rulesAt(gameLeague->GetRulesIndex());
    else if (gameTournament)
        leagueRules = rulesAt(gameTournament->m_iRulesId);
    else
        leagueRules = g_RulesList.isEmpty() ? nullptr : g_RulesList.first();
    if (!gameToCheck)
        return false;

    const auto prepared = [this] {
        prepareGame();
        return true;
    };
    const auto refuse = [this](const QString& title, const QString& text, const QString& button) {
        emit messageForUser(title, text, button, QString(), QString());
        return false;
    };
    const auto notEnoughPlayers = [&] {
        return refuse(QStringLiteral("Attention!"), QStringLiteral("Not enough players to create lineup!"), tr("OK"));
    };

    const QList<CTeam*>& teams = gameToCheck->GetType() == GAME_NATIONAL_TOURNAMENT ? g_NationalTeamList
                                 : gameToCheck->GetType() == GAME_ALL_STAR          ? g_AllStarTeamList
                                                                                    : g_TeamList;
    CTeam* home = teamAt(teams, gameToCheck->GetHomeTeamId());
    CTeam* away = teamAt(teams, gameToCheck->GetAwayTeamId());
    const CPersonal* manager = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                                   ? g_PersonalList.at(g_CurrentManagerIndex)
                                   : nullptr;
    if (!home || !away || !manager)
        return prepared();

    int32_t managedId = -1;
    if (home->teamType == TEAM_TYPE_CLUB)
        managedId = manager->GetTeamId();
    else if (home->teamType == TEAM_TYPE_NATIONAL)
        managedId = manager->nationalTeamId;
    else
        return prepared();
    CTeam* team = home->id == managedId ? home : away->id == managedId ? away : nullptr;
    if (!team)
        return prepared();

    if (team->teamType == TEAM_TYPE_NATIONAL || !leagueRules) {
        if (team->nationalRoster.size() >= kNationalRosterMinimum)
            return prepared();
        return notEnoughPlayers();
    }

    const LeagueRules& rules = *leagueRules;
    const bool preseason = gameLeague && gameLeague->m_nSeasonPhase == SEASON_PRESEASON;
    const bool computerLineups = team->IsAiControlled(TASK_LINEUPS);
    const auto redress = [team] {
        team->KiDressPlayers(nullptr);
        team->aiBuildLineup();
    };
    const auto tooManyActive = [&] {
        return !preseason && rules.ActiveRoster != 0 && team->GetActiveRosterCount() > rules.ActiveRoster;
    };
    // The assistant who runs the roster moves sets a roster the rules allow before the game, as the day does for
    // the clubs it runs (a goalie back from an injury or a call-up may leave one over the limit); he then dresses
    // the players again when he sets the lines too, so that those sent down leave no hole.
    if (team->IsAiControlled(TASK_ROSTER_MOVES) &&
        (tooManyActive() || !team->IsWithinForeignerLimit() || !team->HasEnoughProspects())) {
        team->KiCheckRoster(true);
        if (computerLineups)
            redress();
    }
    if (tooManyActive())
        return refuse(tr("Attention!"), tr("Too many players on the Active Roster"), tr("Ok"));
    if (!team->IsWithinForeignerLimit())
        return refuse(tr("Attention!"), tr("Too many foreigners on the Active Roster"), tr("Ok"));
    if (!team->HasEnoughProspects())
        return refuse(tr("Insufficient number of prospects!"),
                      tr("You need at least %1 player(s) under the age of %2").arg(rules.MinProspects).arg(rules.ProspectsAge),
                      tr("Ok"));

    if (!team->HasNoInjuredPlayerDressed()) {
        if (computerLineups)
            redress();
        if (!team->HasNoInjuredPlayerDressed())
            return refuse(tr("Attention!"), tr("An injured player is dressed!"), tr("Ok"));
    }
    if (team->HasEnoughPlayers(true))
        return prepared();
    if (computerLineups) {
        // The assistant who sets the lines calls players up in an emergency for the places injuries left open.
        team->KiCoverShortLineup();
        redress();
        if (team->HasEnoughPlayers(true))
            return prepared();
    }
    return notEnoughPlayers();
}
