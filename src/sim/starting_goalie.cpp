// CSim: which of a team's two dressed goalies starts the game, from the team's goalie start settings.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QtGlobal>
#include <cmath>
#include <utility>

namespace {

// Positions of CTeam::goalieRotationSettings, in the order the lines screen lists them.
enum GoalieStartWeight : int {
    START_HOTTEST = 0,
    START_BEST_RESTED,
    START_ALTERNATE,
    START_SHUTOUT,
    START_BEST,
    START_FREQUENCY,
    START_PLAYOFFS
};

constexpr int kPlayoffBonus = 25;
constexpr int kShutoutBonus = 20;
constexpr int kBackToBackBonusFirst = 12;   // the regular starter
constexpr int kBackToBackBonusSecond = 7;
constexpr int32_t kPlayoffFullGameSeconds = 3300;
constexpr int32_t kBackToBackMaxSeconds = 1200;
// How far below the other goalie a computer club's coach sees a goalie before he starts him only to rest the
// better one, and the fitness at which the better one is rested enough to start.
constexpr double kFarWeakerGoalie = 1.5;
constexpr uint16_t kFreshGoalieFitness = 90;

CPlayer* goalieInSlot(const CTeam* team, uint16_t slot)
{
    const int32_t id = team->GetGoalieSlot(slot);
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

// The bonuses a goalie earns from the team's last played game; all 0 without one or without his line in it.
struct LastGameBonus
{
    int playoff = 0;
    int shutout = 0;
    int backToBack = 0;
};

LastGameBonus lastGameBonus(const CPlayer* goalie, const Game* last, const Game* game, bool regularStarter)
{
    LastGameBonus bonus;
    if (!last)
        return bonus;
    const GoalieGameLine* line = goalie->FindGoalieStatLine(last->m_iLeagueId, last->m_iTournamentId, last->GetId(), -1);
    if (!line)
        return bonus;
    if (game && game->GetType() == GAME_PLAYOFFS && last->GetType() == GAME_PLAYOFFS && line->gamesPlayed == 1 &&
        line->timePlayed >= kPlayoffFullGameSeconds)
        bonus.playoff = kPlayoffBonus;
    if (line->shutouts == 1)
        bonus.shutout = kShutoutBonus;
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    if (last->GetDate().addDays(1) == today && line->timePlayed <= kBackToBackMaxSeconds)
        bonus.backToBack = regularStarter ? kBackToBackBonusFirst : kBackToBackBonusSecond;
    return bonus;
}

}  // namespace

void CSim::chooseStartingGoalie(bool home)
{
    CTeam* team = home ? homeTeam : awayTeam;
    CPlayer*& starter = home ? homeGoalie : awayGoalie;
    CPlayer*& other = home ? homeBackupGoalie : awayBackupGoalie;
    if (!team)
        return;
    CPlayer* a = goalieInSlot(team, 0);
    CPlayer* b = goalieInSlot(team, 1);
    starter = a;
    other = b;

    // A manager who sets his own line-ups chooses his starter himself unless he asked for the settings.
    bool useSettings = true;
    if (team->humanTeam && !team->IsAiControlled(TASK_LINEUPS))
        useSettings = g_GameSettings && g_GameSettings->goalie_start;
    if (!useSettings || !a || !b)
        return;

    const uint16_t* w = team->goalieRotationSettings;
    const Game* last = team->GetLastGame();
    const auto score = [&](const CPlayer* goalie, bool regularStarter) {
        // The hot streak is the goalie's streak counter; the missed starts are kept in StoredValueA.
        int value = w[START_BEST_RESTED] * (goalie->Fitness / 10) + 2 * w[START_HOTTEST] * goalie->StreakCounter;
        const LastGameBonus bonus = lastGameBonus(goalie, last, game, regularStarter);
        value += w[START_SHUTOUT] * bonus.shutout + w[START_ALTERNATE] * bonus.backToBack;
        value += qRound(w[START_BEST] * goalie->GetPerceivedAbility(team, league) * 1.3);
        if (!regularStarter)
            value += w[START_FREQUENCY] * goalie->StoredValueA;
        value += w[START_PLAYOFFS] * bonus.playoff;
        return value;
    };
    const int scoreA = score(a, true);
    const int scoreB = score(b, false);
    const int drawA = int(std::trunc(g_Random.randScaled(20.0) + 1 + scoreA));
    const int drawB = int(std::trunc(g_Random.randScaled(20.0) + 1 + scoreB));
    if (drawA < drawB) {
        starter = b;
        other = a;
    }
    // A coach of a computer-run club does not start a far weaker goalie while the better one is fresh, but for the
    // second game of a back-to-back the better one played in full.
    if (team->humanTeam && !team->IsAiControlled(TASK_LINEUPS))
        return;
    const double gap = starter->GetPerceivedAbility(team, league) - other->GetPerceivedAbility(team, league);
    if (gap > -kFarWeakerGoalie || other->Fitness < kFreshGoalieFitness)
        return;
    if (last && g_WorldState && last->GetDate().addDays(1) == g_WorldState->current_date) {
        const GoalieGameLine* line = other->FindGoalieStatLine(last->m_iLeagueId, last->m_iTournamentId, last->GetId(), -1);
        if (line && line->timePlayed > kBackToBackMaxSeconds)
            return;
    }
    std::swap(starter, other);
}
