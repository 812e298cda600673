// The world-data tool's history for the master database: the historical world built from its own sources beside
// the opening world, and taken out of the program's lists for the master tables.
#include "world_data.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <utility>

namespace world_data {

HistoricalPart::~HistoricalPart()
{
    qDeleteAll(players);
    qDeleteAll(teams);
    qDeleteAll(tournaments);
    qDeleteAll(arenas);
    qDeleteAll(leagues);
    qDeleteAll(rules);
}

namespace {

// Swaps the program's lists with the held ones: the opening world's set aside while the history is built into
// empty lists, and back again.
struct WorldLists
{
    QList<CLeague*> leagues;
    QList<LeagueRules*> rules;
    QList<CTournament*> tournaments;
    QList<CTeam*> teams, allStars;
    QList<Arena*> arenas;
    QList<CPlayer*> players, retired;
    QList<Draft*> drafts;
    QList<CPersonal*> staff;

    void swapWithProgram()
    {
        std::swap(leagues, g_LeagueList);
        std::swap(rules, g_RulesList);
        std::swap(tournaments, g_TournamentList);
        std::swap(teams, g_TeamList);
        std::swap(allStars, g_AllStarTeamList);
        std::swap(arenas, g_ArenaList);
        std::swap(players, g_PlayerList);
        std::swap(retired, g_RetiredPlayerList);
        std::swap(drafts, g_DraftList);
        std::swap(staff, g_PersonalList);
    }
};

}  // namespace

bool buildHistoricalPart(const Options& options, WorldState& state, HistoricalPart& history, SourceProblem& problem)
{
    WorldLists opening;
    opening.swapWithProgram();
    const WorldState openingState = state;
    const HallOfFame openingHall = g_HallOfFame;
    g_HallOfFame = HallOfFame();

    Options whole = options;
    whole.historical = true;
    whole.smallVariant = false;
    const bool built = readHistoricalWorld(whole, state, problem);

    WorldLists made;
    made.swapWithProgram();  // the history's records are now held by `made`, the program's lists empty
    opening.swapWithProgram();
    state = openingState;
    g_HallOfFame = openingHall;

    history.leagues = made.leagues;
    history.rules = made.rules;
    history.tournaments = made.tournaments;
    history.teams = made.teams;
    history.arenas = made.arenas;
    history.players = made.players;
    // The master database has no place for the history's drafts (the import puts every draft in every world),
    // nor for people of its world beyond its players.
    qDeleteAll(made.drafts);
    qDeleteAll(made.allStars);
    qDeleteAll(made.retired);
    qDeleteAll(made.staff);
    if (!built)
        return false;
    // Every rules record of the history is marked with its league: the season's own, the league's by position.
    for (int l = 0; l < history.leagues.size(); ++l) {
        const int own = history.leagues.at(l)->m_nRulesIndex;
        if (own < history.rules.size())
            history.rules.at(own)->HistLeagueId = l;
    }
    // A club's season record names its name pair and abbreviation by their places in the club's lists of the
    // names it played under.
    for (CTeam* team : qAsConst(history.teams)) {
        team->storedTextList.clear();
        team->storedTextVector.clear();
        for (const TeamSeasonRecord* record : qAsConst(team->seasonRecords)) {
            bool named = false;
            for (int i = 0; i + 1 < team->storedTextList.size() && !named; i += 2)
                named = team->storedTextList.at(i) == record->name && team->storedTextList.at(i + 1) == record->nickname;
            if (!named)
                team->storedTextList << record->name << record->nickname;
            if (!team->storedTextVector.contains(record->abbreviation))
                team->storedTextVector.append(record->abbreviation);
        }
    }
    return true;
}

}  // namespace world_data
