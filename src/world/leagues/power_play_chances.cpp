// The power-play chances of a played game, counted from its penalty events stoppage by stoppage.
#include "world/leagues/power_play_chances.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/penalty_type.h"
#include "world/stat_lines.h"

namespace {

constexpr uint16_t kPenaltyEvent = 3;
constexpr uint16_t kShootoutPeriod = 5;

}  // namespace

bool penaltyGivesPowerPlay(const PenaltyType* type)
{
    return type && (type->kind == PENALTY_MINOR || type->kind == PENALTY_DOUBLE_MINOR || type->kind == PENALTY_MAJOR);
}

GamePowerPlayChances gamePowerPlayChances(const QList<GameEvent*>& events, uint16_t homeTeamId,
                                          const QList<PenaltyType*>& types)
{
    GamePowerPlayChances chances;
    // The penalties of the stoppage being read: a call stops play, so each stoppage's calls follow one another
    // in the list with the same clock.
    int called[2] = {};  // 0 home, 1 away
    const GameEvent* stoppage = nullptr;
    const auto close = [&] {
        if (called[0] > called[1])
            ++chances.away;
        else if (called[1] > called[0])
            ++chances.home;
        called[0] = called[1] = 0;
        stoppage = nullptr;
    };
    for (const GameEvent* event : events) {
        if (!event || event->m_nKind != kPenaltyEvent || event->m_nPeriod == kShootoutPeriod)
            continue;
        if (!penaltyGivesPowerPlay(types.value(event->m_nSubKind, nullptr)))
            continue;
        if (stoppage && (stoppage->m_nPeriod != event->m_nPeriod || stoppage->m_nSituation != event->m_nSituation ||
                         stoppage->m_nTime != event->m_nTime))
            close();
        stoppage = event;
        ++called[event->m_nTeamId == homeTeamId ? 0 : 1];
    }
    close();
    return chances;
}

GamePowerPlayChances gamePowerPlayChances(const Game& game)
{
    const CLeague* league = CLeague::get(game.m_iLeagueId);
    if (!league && !g_LeagueList.isEmpty())
        league = g_LeagueList.first();
    if (!league)
        return {};
    return gamePowerPlayChances(game.m_lEvents, game.m_nHomeTeamId, league->m_lPenaltyTypes);
}
