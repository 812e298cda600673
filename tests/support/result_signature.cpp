// The seeded result signature of result_signature.h.
#include "support/result_signature.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

namespace rkv_test {

namespace {

// FNV-1a over the bytes the stream wrote: the stored form of a record is stable across builds.
class StreamHash
{
public:
    StreamHash() : m_stream(&m_bytes, QIODevice::WriteOnly) {}
    QDataStream& stream() { return m_stream; }
    uint64_t value() const
    {
        uint64_t hash = 14695981039346656037ull;
        for (const char byte : m_bytes) {
            // Where char is signed, byte 0xFF would widen to -1 without the cast and flip all 64
            // bits of the hash, not just the low eight.
            hash ^= uint8_t(byte);
            hash *= 1099511628211ull;
        }
        return hash;
    }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

}  // namespace

void readyLeagueGame(Game& game, const CLeague* league, const CTeam* home, const CTeam* away, int32_t id)
{
    game.m_iId = id;
    game.m_iLeagueId = league->m_iId;
    game.m_iTournamentId = -1;
    game.m_iArenaId = -1;
    game.m_Date = g_WorldState->current_date;
    game.m_nHomeTeamId = uint16_t(home->id);
    game.m_nAwayTeamId = uint16_t(away->id);
    game.m_nType = GAME_REGULAR_SEASON;
    game.m_bPlayed = false;
}

void playWholeGame(CSim& sim, CLeague* league, Game* game, bool textOn)
{
    sim.game = game;
    sim.league = league;
    sim.tournament = nullptr;
    sim.leagueRules = g_RulesList.at(league->m_nRulesIndex);
    sim.textOn = textOn;
    sim.prepareGame();
    sim.initGame();
    sim.playGameSteps(false);
    // Turned on again before the result is recorded, so recording runs under the same setting in
    // both modes and a reused sim is not left with texts off.
    sim.textOn = true;
    sim.recordGameResult(false);
}

uint64_t resultSignature(int games)
{
    GameSettings settings;
    settings.autosave_frequency = 4;  // never
    // The local settings and sim stand in for the globals during the run; the old pointers are put
    // back at the end because both locals die with this call.
    GameSettings* const previousSettings = g_GameSettings;
    g_GameSettings = &settings;
    CSim sim;
    CSim* const previousSim = g_CSim;
    g_CSim = &sim;

    uint64_t signature = 0;
    {
        // The inner block tears the world down while g_GameSettings and g_CSim still point at the
        // local objects.
        FixtureWorld world(8, 2024);
        world.generateRosters(QList<int>{4, 5, 6, 7});
        world.readyForGames();
        const int clubs = world.teams.size();
        for (int i = 0; i < games; ++i) {
            const int home = i % clubs;
            // The offset from the home club runs from 1 to clubs - 1, so no club meets itself.
            // With 8 clubs, game 0 is 0 against 1, game 8 is 0 against 2, and the pairings repeat
            // from game 56.
            const int away = (home + 1 + (i / clubs) % (clubs - 1)) % clubs;
            Game game;
            readyLeagueGame(game, world.league, world.teams.at(home), world.teams.at(away), i);
            // Seeding for each game keeps a change in how many numbers one game draws from
            // shifting the sequence of the next.
            g_Random.seed(uint32_t(7001 + i));
            g_Random.reload();
            playWholeGame(sim, world.league, &game, i % 4 == 3);

            StreamHash hash;
            QDataStream& out = hash.stream();
            // The signature so far goes in first, which chains the games: a change in game 0
            // carries into the final value, and the order of games counts. With no games the
            // result stays 0.
            out << quint64(signature);
            game.Save(out);
            for (const CPlayer* player : qAsConst(game.m_lPlayers)) {
                player->Save(out);
                if (!player->SkaterStatLines.isEmpty())
                    player->SkaterStatLines.last()->Save(out);
                if (!player->GoalieStatLines.isEmpty())
                    player->GoalieStatLines.last()->Save(out);
                for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
                    line->Save(out);
                for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
                    line->Save(out);
            }
            world.teams.at(home)->currentStatLine.Save(out);
            world.teams.at(away)->currentStatLine.Save(out);
            signature = hash.value();
            // The events are freed only after game.Save has written them; clearing the list leaves
            // no dangling pointers in it when game goes out of scope.
            qDeleteAll(game.m_lEvents);
            game.m_lEvents.clear();
        }
    }

    g_CSim = previousSim;
    g_GameSettings = previousSettings;
    return signature;
}

}  // namespace rkv_test
