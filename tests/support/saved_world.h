// A populated world in the global lists for save and load tests and benchmarks: geography, leagues with
// played games, clubs with full rosters, players with statistics and contracts, staff, a tournament, a draft
// and league events.
#pragma once

#include "database/database.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/players/contract.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "database/name_draw.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace rkv_test {

// The defaults give 4 clubs, 24 players and 8 played league games. At least one league with two
// clubs is needed, since the tournament takes the first league and its game names clubs 0 and 1.
// An even number of clubs gives each club one game a round.
struct SavedWorldShape {
    int leagues = 1;
    int teamsPerLeague = 4;
    int playersPerTeam = 6;
    int gamesPerTeam = 4;  // played games of each team's schedule (home and away)
};

// Fills the (empty) world lists and `db`'s league events. The caller clears them with DATABASE::CloseGame.
inline void buildSavedWorld(DATABASE& db, const SavedWorldShape& shape = SavedWorldShape())
{
    // g_WorldState must already point at an object. In the default shape this date falls after the
    // league games of October 2019 and before the tournament's start in April 2020.
    g_WorldState->current_date = QDate(2020, 1, 15);
    g_WorldState->current_year = 2019;
    g_WorldState->start_year = 2017;
    g_WorldState->jersey_pool_goalies = {1, 30, 35};
    g_WorldState->season_score_list = {3, 1, 4};

    auto* continent = new Continent;
    continent->name = QStringLiteral("North America");
    g_ContinentList.append(continent);
    for (int n = 0; n < 2; ++n) {
        auto* nation = new Nation;
        nation->id = n;
        nation->name = n == 0 ? QStringLiteral("Canada") : QStringLiteral("Sweden");
        g_NationList.append(nation);
        auto* state = new State;
        state->id = 100 + n;
        state->nationIndex = n;
        state->name = QStringLiteral("State %1").arg(n);
        g_StateList.append(state);
        auto* city = new City;
        city->id = n;
        // The position of the state in g_StateList, 0 or 1, not its id, 100 or 101.
        city->stateIndex = n;
        city->name = QStringLiteral("City %1").arg(n);
        city->population = 100000 * (n + 1);
        g_CityList.append(city);
    }
    auto* region = new Region;
    region->id = 1;
    region->name = QStringLiteral("Everywhere");
    // Takes the nation pointers as the list stands now, so the nations have to be appended before
    // the region is made.
    region->nations = g_NationList;
    g_RegionList.append(region);

    auto* injury = new InjuryType;
    g_InjuryTypeList.append(injury);

    for (int l = 0; l < shape.leagues; ++l) {
        auto* rules = new LeagueRules;
        rules->RegSeasonGames = uint16_t(shape.gamesPerTeam);
        g_RulesList.append(rules);
        auto* league = new CLeague;
        league->m_iId = l;
        league->m_bActive = true;
        league->m_bPlayable = true;
        // Rules and league are appended in the same pass, so rules l belong to league l as long as
        // both lists began empty.
        league->m_nRulesIndex = uint16_t(l);
        league->m_sName = QStringLiteral("League %1").arg(l);
        league->m_sAbbreviation = QStringLiteral("L%1").arg(l);
        g_LeagueList.append(league);

        // The clubs of all leagues share one list; this offset turns a club's number within its
        // league into its list position. With 4 clubs a league, the second league starts at 4.
        const int firstTeam = g_TeamList.size();
        for (int t = 0; t < shape.teamsPerLeague; ++t) {
            auto* arena = new Arena;
            arena->id = uint16_t(g_ArenaList.size());
            arena->name = QStringLiteral("Arena %1").arg(arena->id);
            arena->capacity = 15000 + t;
            g_ArenaList.append(arena);

            auto* team = new CTeam;
            // The size is read before the append, so the id equals the list position. The games
            // below and bookStandings() find clubs by that position.
            team->id = g_TeamList.size();
            team->leagueId = l;
            g_TeamList.append(team);
            for (int p = 0; p < shape.playersPerTeam; ++p) {
                auto* player = new CPlayer;
                player->id = g_PlayerList.size();
                player->teamId = team->id;
                player->FranchiseId = team->id;
                // The remainders keep month and day valid for larger rosters too: player 13 is
                // born on 14 February 1991.
                player->birthDate = QDate(1990 + p % 12, 1 + p % 12, 1 + p % 28);
                player->JerseyNumber = uint16_t(p + 2);
                player->Overall = uint16_t(50 + p);
                player->AddContract();
                // A reference into the contract list, so use it only while no further contract is
                // added to this player.
                Contract& c = player->Contracts[0];
                c.TeamId = team->id;
                c.SetSalary(0, 0, 750000 + 1000 * p);
                c.CreatedDate = QDate(2018, 7, 1);
                c.EndDate = QDate(2021, 6, 30);
                auto* line = new SkaterSeasonLine;
                line->year = 2019;
                line->teamId = uint16_t(team->id);
                line->leagueId = uint16_t(l);
                line->gamesPlayed = uint16_t(shape.gamesPerTeam);
                line->goals = uint16_t(p % 5);
                line->assists = uint16_t(p % 7);
                // Time and rating are sums over the season, not averages: 4 games give 3600 here
                // and 26 for the rating.
                line->timeOnIce = 900 * shape.gamesPerTeam;
                line->gameRating = 6.5 * shape.gamesPerTeam;
                player->SkaterSeasonLines.append(line);
                g_PlayerList.append(player);
                team->franchiseRoster.append(player);
            }
        }
        // A season of played games: every team meets the next ones in turn.
        int gameId = 0;
        for (int round = 0; round < shape.gamesPerTeam; ++round) {
            for (int t = 0; t < shape.teamsPerLeague; t += 2) {
                // Each round shifts the pairs by one club, and the remainder wraps past the last
                // club to the first: with 4 clubs, round 0 plays 0-1 and 2-3, round 1 plays 1-2
                // and 3-0.
                const int home = firstTeam + (t + round) % shape.teamsPerLeague;
                const int away = firstTeam + (t + round + 1) % shape.teamsPerLeague;
                auto* game = new Game;
                // The counter restarts for each league, so a game id is unique only within its
                // league.
                game->m_iId = gameId++;
                game->m_iLeagueId = l;
                game->m_iTournamentId = -1;
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_Date = QDate(2019, 10, 1).addDays(round);
                // Only the game is marked as played; the clubs' standings are not touched here,
                // and bookStandings() can count them from these games.
                game->m_bPlayed = true;
                // The differing remainders vary the score by round: 0-1, 1-2, 2-0, 3-1. The first
                // tie, 0-0, comes in round 8, so the default shape has none.
                game->m_nHomeGoals = uint16_t(round % 4);
                game->m_nAwayGoals = uint16_t((round + 1) % 3);
                game->m_iAttendance = 12000 + round;
                league->m_lGames.append(game);
            }
        }
    }

    for (int s = 0; s < 3; ++s) {
        auto* staff = new CPersonal;
        // With fewer clubs than staff the rest get -1, so no staff member names a club outside the
        // list.
        staff->teamId = s < g_TeamList.size() ? s : -1;
        staff->humanManager = s == 0;
        staff->birthDate = QDate(1970 + s, 3, 3);
        g_PersonalList.append(staff);
    }
    rebuildHumanManagerList();
    giveManagerDefaultShortlist();

    auto* retired = new CPlayer;
    retired->id = 0;
    retired->birthDate = QDate(1970, 5, 5);
    retired->InRetiredList = 1;
    g_RetiredPlayerList.append(retired);

    auto* tournament = new CTournament;
    tournament->m_iId = 0;
    tournament->m_iKey = 7;
    tournament->m_iType = 0;
    tournament->m_iLeagueId = 0;
    tournament->m_dateStart = QDate(2020, 4, 10);
    tournament->m_lLeagues.append(g_LeagueList.first());
    auto* playoffGame = new Game;
    playoffGame->m_iId = 0;
    playoffGame->m_iLeagueId = 0;
    // Matches the tournament's m_iKey, not its m_iId of 0; the league games above carry -1 here.
    playoffGame->m_iTournamentId = 7;
    playoffGame->m_nHomeTeamId = 0;
    playoffGame->m_nAwayTeamId = 1;
    playoffGame->m_Date = QDate(2020, 4, 10);
    tournament->m_lGames.append(playoffGame);
    g_TournamentList.append(tournament);

    auto* draft = new Draft;
    g_DraftList.append(draft);

    auto* tactic = new CTactic;
    tactic->id = 0;
    tactic->name = QStringLiteral("Trap");
    tactic->idealRoles = {3, 4};
    g_TacticList.append(tactic);
    auto* tacticTemplate = new TacticTemplate;
    tacticTemplate->id = 0;
    tacticTemplate->name = QStringLiteral("Defensive plan");
    g_TacticTemplateList.append(tacticTemplate);

    // Has to come before the names are added below, or they would be dropped along with the old
    // ones.
    clearNameTable();
    // Loading links every person's names and adds the default names a world lacks; a world that has
    // them, as every linked world does, comes back unchanged.
    AddFirstName(QStringLiteral("Jim"));
    AddLastName(QStringLiteral("Unknown"));
    auto* event = new LeagueEvent;
    event->league = 0;
    event->date = QDate(2020, 6, 30);
    event->type = 3;
    event->text = QStringLiteral("Season end");
    // League events and message links are held by the DATABASE object, not by a global list, so db
    // must be the object that later saves this world.
    db.m_lLeagueEvents.append(event);

    auto* link = new MessageLink;
    link->messageId = 1;
    link->personId = 0;
    link->read = true;
    link->linkId = 1;
    db.m_lMessageLinks.append(link);
}

}  // namespace rkv_test
