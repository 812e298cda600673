// CSim: room for the running game's records made before its first step (events, pair times, penalties), so
// that the steps themselves allocate nothing.
#include "engine/sim.h"

#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

namespace {

// Events a game may record before further ones fall back to the heap; a game records some three hundred.
constexpr int kEventRoom = 1000;
// Penalty records a side may hold at once.
constexpr int kPenaltyRoom = 64;

}  // namespace

CSim::~CSim()
{
    qDeleteAll(spareEvents);
}

void CSim::reserveGameRoom()
{
    while (spareEvents.size() < kEventRoom)
        spareEvents.append(new GameEvent);
    if (game)
        game->m_lEvents.reserve(game->m_lEvents.size() + kEventRoom);

    // One pair-time record per two team-mates who may share the ice, goalies included.
    int dressed[2] = {};
    if (game)
        for (const CPlayer* player : qAsConst(game->m_lPlayers))
            if (player)
                ++dressed[player->GameIsHome ? SIDE_HOME : SIDE_AWAY];
    awayPairTimes.reserve(dressed[SIDE_AWAY] * (dressed[SIDE_AWAY] - 1) / 2 + 1);
    homePairTimes.reserve(dressed[SIDE_HOME] * (dressed[SIDE_HOME] - 1) / 2 + 1);
    homePenalties.reserve(kPenaltyRoom);
    awayPenalties.reserve(kPenaltyRoom);
}

void CSim::releaseGameRoom()
{
    if (!game)
        return;
    // The room made for the running game would stay with the game until the season's end: some 6 KB a game of
    // empty places, 50 MB over a season's games. The events themselves keep their places in memory.
    QList<GameEvent*>& events = game->m_lEvents;
    QList<GameEvent*> held;
    held.reserve(events.size());
    for (GameEvent* event : qAsConst(events))
        held.append(event);
    events.swap(held);
}

void CSim::recordEvent()
{
    if (!game)
        return;
    if (spareEvents.isEmpty()) {
        game->AppendEvent(eventScratch);
        return;
    }
    GameEvent* event = spareEvents.takeLast();
    *event = eventScratch;
    game->m_lEvents.append(event);
}
