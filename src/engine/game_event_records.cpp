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

void CSim::releaseGameRoom(bool eventsMayMove)
{
    if (!game)
        return;
    // The room made for the running game would stay with the game until the season's end: some 6 KB a game of
    // empty places, 50 MB over a season's games.
    if (eventsMayMove && game->m_lShownHighlights.isEmpty()) {
        // Nobody holds the events by their place: the game keeps them in one block, and the records they were
        // made in serve the next game as spares, so that a game allocates its events once.
        spareEvents += game->HoldEventsInOneBlock();
        while (spareEvents.size() > kEventRoom)
            delete spareEvents.takeLast();
        return;
    }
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
