// CSim: the MOVE action, the carrier skating with the puck against the acting defender, and the zone steps it uses.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/play_draws.h"
#include "engine/sim.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

using namespace playdraws;

namespace {

// Zones count from 1 in rows of three, and a step of 3 is one row. The zone steps below test this
// first, so a currentZone outside the grid is left as it is.
bool onGrid(int zone)
{
    return zone >= 1 && zone <= CSim::kZoneCount;
}

double value(const CPlayer* player, int attribute)
{
    return player->GameAttributes[attribute];
}

enum MoveBlock { FORWARD, SIDEWAYS, BACK };

// How the made move carried the puck, for its own text.
enum MoveStep { ROW_STEP, DIAGONAL_STEP, SIDE_STEP };

}  // namespace

void CSim::moveForward()
{
    // Zones 22 to 24 are the last row, so 21 still goes to 24 while 22 stays put.
    if (onGrid(currentZone) && currentZone < 22)
        currentZone += 3;
}

void CSim::moveBack()
{
    if (onGrid(currentZone) && currentZone > 3)
        currentZone -= 3;
}

void CSim::moveDiagonalForward()
{
    // A diagonal step changes both row and lane. From the left lane it adds 4 (1 to 5), from the
    // right lane 2 (3 to 5), and both end in the centre. Only the centre lane has two ways out and
    // draws a coin: 2 goes to 4 or 6.
    if (!onGrid(currentZone) || currentZone >= 22)
        return;
    switch (zoneLane(currentZone)) {
    case 0:
        currentZone += 4;
        break;
    case 2:
        currentZone += 2;
        break;
    default:
        currentZone += coin() ? 2 : 4;
        break;
    }
}

void CSim::moveDiagonalBack()
{
    if (!onGrid(currentZone))
        return;
    if (currentZone <= 3) {
        currentZone += 3;  // nowhere to go back to: the puck comes out of the corner instead
        return;
    }
    // The mirror of the forward diagonal: 4 and 6 both go back to 2, while 5 goes to 1 or 3 by a
    // coin.
    switch (zoneLane(currentZone)) {
    case 0:
        currentZone -= 2;
        break;
    case 2:
        currentZone -= 4;
        break;
    default:
        currentZone -= coin() ? 4 : 2;
        break;
    }
}

// A step into the boards is turned round instead of refused: zone 3 sent right goes to 2, and zone
// 1 sent left goes to 2 as well. On the grid the puck therefore changes lane with each call and
// never leaves its row.
void CSim::moveSideways(bool towardRight)
{
    if (!onGrid(currentZone))
        return;
    const int lane = zoneLane(currentZone);
    if (towardRight)
        currentZone += lane == 2 ? -1 : 1;
    else
        currentZone += lane == 0 ? 1 : -1;
}

// The type follows from the zone alone in the last row and outside zones 16 to 24. Zones 16 to 21
// draw one random number, so a call there also moves the random stream on.
int32_t CSim::drawShotType(int zone)
{
    switch (zone) {
    case 22:
    case 23:
    case 24:
        return 1;
    case 19:
    case 21:
        return g_Random.rand() <= 0.24 ? 0 : 1;
    case 20:
        return g_Random.rand() <= 0.5 ? 0 : 1;
    case 16:
    case 18:
        return g_Random.rand() <= 0.24 ? 1 : 2;
    case 17:
        return g_Random.rand() <= 0.5 ? 1 : 2;
    default:
        return 3;
    }
}

QString CSim::resolveMove(int side)
{
    CPlayer* const carrier = puckCarrier;
    CPlayer* const defender = actionPlayer;
    StepText text(*this);
    if (!carrier)
        return text;  // nobody has the puck to play: the step passes without an action
    const double cf = checkingFactor;

    // With no defender a roll of 1 to 100 always falls in the forward block, and since loss and
    // stop stay 0 the move cannot fail.
    int c = 100;
    int d = 0;
    if (defender) {
        // The checking factor scales the defender's ratings only. With all ratings 10 and a factor
        // of 1, c is 5 + 10 + 50 + 10 - 10 - 5 - 5 = 55 and d is 55, cut to 30: rolls to 55 go
        // forward, 56 to 85 sideways, the rest back. From c = 70 with d = 30 a move back can no
        // longer come up.
        c = clampTo(qRound(0.5 * value(carrier, GAME_AGILITY) + value(carrier, GAME_PUCKHANDLING) + 50 +
                           value(carrier, GAME_ACCELERATION) - cf * value(defender, GAME_CHECKING) -
                           0.5 * cf * value(defender, GAME_POSITIONING) -
                           0.5 * cf * value(defender, GAME_ACCELERATION)),
                    10, 80);
        d = clampTo(qRound(50 + value(carrier, GAME_PUCKHANDLING) + value(carrier, GAME_AGILITY) +
                           0.5 * value(carrier, GAME_ACCELERATION) - cf * value(defender, GAME_CHECKING) -
                           0.5 * cf * value(defender, GAME_POSITIONING) - 0.5 * cf * value(defender, GAME_AGILITY)),
                    10, 30);
    }
    const int k = roll();
    const MoveBlock block = k <= c ? FORWARD : (k <= c + d ? SIDEWAYS : BACK);

    int loss = 0;
    int stop = 0;
    if (defender) {
        // Balance and agility hold the puck on a move ahead or across; speed decides a move back.
        const int q = block == BACK ? GAME_SPEED : GAME_BALANCE;
        // This rating is read for the defender alone; the carrier's part of stop is agility and
        // balance in each block, whereas q is read for both players.
        const int r = block == BACK ? GAME_SPEED : GAME_AGILITY;
        // With all ratings 10 and a factor of 1, loss and stop are both 20: a roll to 20 loses the
        // puck, 21 to 40 stops the carrier, and above that the move is made. The upper limits keep
        // the two together at 50 or less.
        loss = clampTo(qRound(2 * cf * value(defender, GAME_STICKCHECKING) + 2 * cf * value(defender, GAME_CHECKING) +
                              cf * value(defender, q) - 2 * value(carrier, GAME_PUCKHANDLING) - value(carrier, q)),
                       1, 25);
        stop = clampTo(qRound(2 * cf * value(defender, GAME_DEFENSIVE_READ) +
                              2 * cf * value(defender, GAME_POSITIONING) + cf * value(defender, r) -
                              2 * value(carrier, GAME_AGILITY) - value(carrier, GAME_BALANCE)),
                       1, 25);
    }
    const int n = roll();

    // A failed move returns before any zone step, so currentZone and shotType keep their values.
    // Only the loss sets the puck loose; a stopped carrier keeps it. The event kinds tell the
    // outcomes apart: 13 lost, 14 made, 15 stopped.
    if (n <= loss + stop) {
        stepSeconds += block == BACK ? 3 : 2;
        if (n <= loss) {
            injuryEventKind = 13;
            if (textOn)
                text += block == FORWARD ? pbpLine324(game, carrier)
                                         : (block == SIDEWAYS ? pbpLine328(game, carrier) : pbpLine332(game, carrier));
            puckGoesLoose();
        } else {
            injuryEventKind = 15;
            if (textOn)
                text += block == FORWARD ? pbpLine325(game, carrier, defender)
                                         : (block == SIDEWAYS ? pbpLine329(game, carrier, defender)
                                                              : pbpLine333(game, carrier, defender));
        }
        return text;
    }

    carrier->UpdateGameRating(10);
    injuryEventKind = 14;
    MoveStep step = SIDE_STEP;
    switch (block) {
    case FORWARD:
        ++stepSeconds;
        if (currentZone < 22) {
            if (g_Random.rand() <= 0.75) {
                moveForward();
                step = ROW_STEP;
            } else {
                moveDiagonalForward();
                step = DIAGONAL_STEP;
            }
            // Past the centre the carrier's defenders may go for a change behind him.
            if (currentZone >= 10)
                defenceChangeRequest[side == SIDE_HOME ? SIDE_HOME : SIDE_AWAY] = true;
        } else {
            // From 22 or 24 either direction ends in 23, so the coin is drawn only in the centre
            // zone. The first row does the same below with 1, 2 and 3.
            moveSideways(currentZone == 22 || (currentZone != 24 && coin()));
        }
        break;
    case SIDEWAYS:
        ++stepSeconds;
        moveSideways(coin());
        break;
    case BACK:
        stepSeconds += 2;
        if (currentZone > 3) {
            if (g_Random.rand() <= 0.75) {
                moveBack();
                step = ROW_STEP;
            } else {
                moveDiagonalBack();
                step = DIAGONAL_STEP;
            }
        } else {
            moveSideways(currentZone == 1 || (currentZone != 3 && coin()));
        }
        break;
    }
    // This has to follow the zone step, because the type belongs to the zone the puck ended in. It
    // is drawn with the text off too, so the random stream does not depend on textOn.
    shotType = drawShotType(currentZone);

    if (!textOn)
        return text;
    const int zone = currentZone;
    // The first match wins, so the order counts: a carrier who comes from 14 to 17 with shot type
    // 1 gets the row-entry line, not the one for 17. The lines by block and step serve only the
    // zones that no earlier test takes.
    if (zone >= 13 && zone <= 15 && previousZone <= 12)
        text += pbpLine471(game, carrier);
    else if (zone >= 16 && zone <= 18 && previousZone <= 15)
        text += pbpLine470(game, carrier);
    else if ((zone == 17 || zone == 20) && shotType == 1)
        text += pbpLine478(game, carrier);
    else if (zone == 20 && shotType == 0)
        text += pbpLine479(game, carrier);
    else if (zone == 23)
        text += pbpLine477(game, carrier);
    else if (zone == 22 || zone == 24)
        text += pbpLine472(game, carrier);
    else if (block == FORWARD)
        text += step == ROW_STEP ? pbpLine323(game, carrier)
                                 : (step == DIAGONAL_STEP ? pbpLine336(game, carrier) : pbpLine335(game, carrier));
    else if (block == SIDEWAYS)
        text += pbpLine330(game, carrier);
    else
        text += step == ROW_STEP ? pbpLine334(game, carrier)
                                 : (step == DIAGONAL_STEP ? pbpLine338(game, carrier) : pbpLine337(game, carrier));
    return text;
}
