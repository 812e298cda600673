// CSim: each side's bench decision per game step: changes at stoppages and of tired skaters during play, the
// all-star goalie swap and pulling the goalie for an extra attacker.
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <utility>

namespace {

// Whether the side's own power play lets its skaters play down to energy 0.
bool ownPowerPlay(int side, int32_t situation)
{
    if (side == SIDE_HOME)
        return situation == 3 || situation == 4 || situation == 7;
    return situation == 5 || situation == 6 || situation == 8;
}

bool inZones(int32_t zone, int first, int last)
{
    return zone >= first && zone <= last;
}

}  // namespace

// Written once for both sides and inlined into each side's decision, its only callers (asked every step of
// each side): there the side is a constant.
[[gnu::always_inline]] inline QStringList CSim::manageBench(int side, bool skipStoppageChange)
{
    QStringList lines;
    if (IsIdleGameState(gameState))
        return lines;
    CPlayer*& goalie = side == SIDE_HOME ? homeGoalie : awayGoalie;
    CPlayer*& backup = side == SIDE_HOME ? homeBackupGoalie : awayBackupGoalie;
    if (gameState == 10) {
        if (!skipStoppageChange) {
            if (!changeLinesKeepsAll(side, fullChangeDue, penaltyCalled))
                changeLines(side, fullChangeDue, true, true, true, true, true, penaltyCalled, -1, -1);
            if (side == SIDE_HOME)
                fullChangeDue = false;
        }
        // In the all-star game the backup plays the second half of the second period.
        if (game && game->GetType() == 4 && periodIndex == 1 && clockSeconds <= 600 && backup &&
            !(backup->GameGoalieLine && backup->GameGoalieLine->timePlayed > 0)) {
            std::swap(goalie, backup);
            if (goalie->GameRating == 0.0) {
                goalie->GameRating = 50.0;
                if (goalie->GameGoalieSeasonLine)
                    ++goalie->GameGoalieSeasonLine->gamesPlayed;
                if (goalie->GameGoalieLine)
                    ++goalie->GameGoalieLine->gamesPlayed;
            }
        }
    } else {
        const int other = 1 - side;
        const int32_t zone = previousZone;
        const bool otherHad = stepPossession == other;
        const bool ownHad = stepPossession == side;
        const bool forwardWindow = side == SIDE_HOME ? otherHad && inZones(zone, 1, 6) : otherHad && inZones(zone, 1, 3);
        const bool defenceWindow = side == SIDE_HOME
                                       ? (otherHad && inZones(zone, 1, 12)) || (ownHad && inZones(zone, 19, 24))
                                       : (otherHad && inZones(zone, 1, 6)) || (ownHad && inZones(zone, 22, 24));
        // Both groups' tiredness is read before either changes, as the changes may move energy; a group that
        // changes nothing in this step needs none (the change requests are set only by the step's moves).
        const bool forwardChange = forwardChangeRequest[side] || forwardWindow;
        const bool defenceChange = defenceChangeRequest[side] || defenceWindow;
        // A change that keeps both groups moves nothing, so the second one keeps them too: only the requests go.
        if (!forwardChange && !defenceChange) {
            // Neither group changes in this step: nothing is read or written.
        } else if (changeLinesKeepsAll(side, false, false)) {
            forwardChangeRequest[side] = false;
            defenceChangeRequest[side] = false;
        } else {
            const int threshold = ownPowerPlay(side, strengthSituation) ? 0 : 25;
            bool tired[5] = {};
            for (int slot = forwardChange ? 0 : 3; slot < (defenceChange ? 5 : 3); ++slot)
                tired[slot] = playersOnIce[side][slot] && playersOnIce[side][slot]->GameEnergy < threshold;
            if (forwardChange) {
                if (forwardChangeRequest[side])
                    forwardChangeRequest[side] = false;
                else
                    for (int slot = 0; slot < 3; ++slot)
                        if (puckCarrier && playersOnIce[side][slot] == puckCarrier)
                            tired[slot] = false;
                changeLines(side, false, tired[0], tired[1], tired[2], false, false, false, -1, -1);
            }
            if (defenceChange) {
                if (defenceChangeRequest[side])
                    defenceChangeRequest[side] = false;
                else
                    for (int slot = 3; slot < 5; ++slot)
                        if (puckCarrier && playersOnIce[side][slot] == puckCarrier)
                            tired[slot] = false;
                changeLines(side, false, false, false, false, tired[3], tired[4], false, -1, -1);
            }
        }
    }

    // A pending pull takes the goalie out if the side still has the puck.
    bool pulledNow = false;
    if (pullPending[side]) {
        pullPending[side] = false;
        if (possessionSide == side) {
            pulledNow = true;
            goaliePulled[side] = true;
            pulledGoalie = goalie;
            goalie = nullptr;
            refillExtraAttacker(side);
            if (keepLines)
                lines.append(tr("EXTRAATTACKER"));
        }
    }
    if (!goaliePulled[side] && periodIndex == 2 && game && possessionSide == side && currentZone >= 13) {
        const int own = side == SIDE_HOME ? game->m_nHomeGoals : game->m_nAwayGoals;
        const int against = side == SIDE_HOME ? game->m_nAwayGoals : game->m_nHomeGoals;
        const int behind = against - own;
        const int first = side == SIDE_HOME ? 0 : 2;
        if ((behind == 1 || behind == 2) && clockSeconds <= pullGoalieTime[first + behind - 1])
            pullPending[side] = true;
    }
    // A goalie pulled in this very call stays out: the return asked for in this step is another side's.
    if (goalieReturnDue && !goalie && !pulledNow) {
        goalie = pulledGoalie;
        pulledGoalie = nullptr;
    }
    return lines;
}

QStringList CSim::manageBenchAway(bool skipStoppageChange)
{
    return manageBench(SIDE_AWAY, skipStoppageChange);
}

QStringList CSim::manageBenchHome(bool skipStoppageChange)
{
    return manageBench(SIDE_HOME, skipStoppageChange);
}
