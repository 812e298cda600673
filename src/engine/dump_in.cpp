// CSim: the DUMP IN and CLEAR actions, which send the puck up the ice without a pass and leave it loose, unless
// they ice it.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/play_draws.h"
#include "engine/shot_support.h"
#include "engine/sim.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

using namespace playdraws;

namespace {

// Returns the rating as a double, so products with checkingFactor keep their fractions until
// qRound. The player must not be null, which is why callers test for a missing defender first.
double value(const CPlayer* player, int attribute)
{
    return player->GameAttributes[attribute];
}

// Judges the situation from the given side's view; both actions use it to rule out icing for a
// side that is a man down.
bool shortHanded(int32_t situation, int side)
{
    return shots::strengthOf(situation, side) == shots::SHORT_HANDED;
}

// The zone of a row on the carrier's own side of the ice (near) or on the far side: from the left lane the left
// zone, from the right lane the right one, from the centre the forehand side of a right shot's stick.
int zoneOnSide(int fromZone, uint16_t shoots, bool near, int leftZone, int rightZone)
{
    // Shoots matters only from the centre lane. The centre zone of a row is never returned, so
    // callers set it themselves: from the left lane with 19 and 21, near gives 19 and far gives
    // 21.
    const int lane = CSim::zoneLane(fromZone);
    bool left = lane == 1 ? shoots == SHOOTS_RIGHT : lane == 0;
    if (!near)
        left = !left;
    return left ? leftZone : rightZone;
}

}  // namespace

// The first roll decides between a stop by the defender, a dump to zones 19 to 21 and a deeper
// one; only the deeper one takes a further roll for icing. s is the side with the puck, 1 - s the
// other.
QString CSim::resolveDumpIn(int s)
{
    CPlayer* const carrier = puckCarrier;
    CPlayer* const defender = actionPlayer;
    StepText text(*this);
    if (!carrier)
        return text;  // nobody has the puck to play: the step passes without an action
    const int a = defender ? qRound(checkingFactor * value(defender, GAME_CHECKING)) : 0;
    const int r1 = roll();

    if (r1 <= a) {
        ++stepSeconds;
        injuryEventKind = 16;
        carrier->UpdateGameRating(29);
        if (textOn)
            text += pbpLine434(game, carrier);
        // A stopped puck comes loose where it is in zones 10 to 15 and 22 to 24, but one row
        // further up from 16 to 21, so 17 becomes 20.
        if ((currentZone >= 10 && currentZone <= 15) || (currentZone >= 22 && currentZone <= 24)) {
            puckGoesLoose();
        } else if (currentZone >= 16 && currentZone <= 21) {
            currentZone += 3;
            puckGoesLoose();
        }
        return text;  // stopped short of the line: the carrier still has it
    }

    // The shorter dump has a fixed band of 20 above the defender's share: with a = 12, rolls 13 to
    // 32 land here.
    if (r1 <= a + 20) {
        injuryEventKind = 17;
        const int n = roll();
        // The requests stay set until manageBench handles them. There a requested change may also
        // take off a tired puck carrier, whom a change without a request leaves on.
        defenceChangeRequest[s] = true;
        forwardChangeRequest[1 - s] = true;
        if (textOn)
            text += pbpLine435(game, carrier);
        ++stepSeconds;
        if (n <= 50)
            currentZone = zoneOnSide(currentZone, carrier->Shoots, true, 19, 21);
        else if (n <= 75)
            currentZone = 20;
        else
            currentZone = zoneOnSide(currentZone, carrier->Shoots, false, 19, 21);
        puckGoesLoose();
        return text;
    }

    injuryEventKind = 18;
    int e = 0;
    // Icing is possible only from zone 12 or lower and not when short-handed. A read of 14 gives e
    // = 6; 19 or more still leaves 1.
    if (!shortHanded(strengthSituation, s) && currentZone <= 12) {
        e = 20 - carrier->GameAttributes[GAME_OFFENSIVE_READ];
        if (e < 1)
            e = 1;
    }
    const int f = roll();
    if (f <= e) {
        stepSeconds += 2;
        currentZone = isRightSide() ? 6 : 4;
        if (textOn)
            text += pbpLine437(game, carrier);
        // Play stops here without puckGoesLoose, so the carrier and both passers are cleared
        // directly.
        puckCarrier = lastPasser = secondLastPasser = nullptr;
        gameState = GAME_STATE_FACEOFF;
        playDetail = 9;
        return text;
    }
    if (textOn)
        text += pbpLine436(game, carrier);
    ++stepSeconds;
    forwardChangeRequest[s] = true;
    defenceChangeRequest[s] = true;
    forwardChangeRequest[1 - s] = true;
    // The icing roll is used again for the landing zone, so the bands start above e: with e = 6, 7
    // to 46 is the near side, 47 to 76 the centre and the rest the far side.
    if (f <= e + 40)
        currentZone = zoneOnSide(currentZone, carrier->Shoots, true, 22, 24);
    else if (f <= e + 70)
        currentZone = 23;
    else
        currentZone = zoneOnSide(currentZone, carrier->Shoots, false, 22, 24);
    puckGoesLoose();
    return text;
}

// One roll picks the direction, a second the outcome, tested in rising order: stopped, iced, short
// clear, long clear. Unlike the dump-in, it sets no change requests itself.
QString CSim::resolveClear(int s)
{
    CPlayer* const carrier = puckCarrier;
    CPlayer* const defender = actionPlayer;
    StepText text(*this);
    if (!carrier)
        return text;  // nobody has the puck to play: the step passes without an action
    const int read = carrier->GameAttributes[GAME_DEFENSIVE_READ];
    const int r1 = roll();
    // With a read of 15, rolls up to 45 give direction 1, 46 to 80 give 2 and higher ones 3, the
    // centre.
    const int direction = r1 <= read + 30 ? 1 : (r1 <= 2 * read + 50 ? 2 : 3);

    const double cf = checkingFactor;
    // With a factor of 0.5, ratings of 14, 12 and 10 and a balance of 15, e is 18 - 15 = 3. A
    // strong balance can make it negative, which also lowers the limits built on it below.
    const int e = defender ? qRound(cf * value(defender, GAME_STICKCHECKING) + cf * value(defender, GAME_OFFENSIVE_READ) +
                                    cf * value(defender, GAME_ACCELERATION) - value(carrier, GAME_BALANCE))
                           : 0;
    const bool killing = shortHanded(strengthSituation, s);
    int h = 0;
    if (!killing && currentZone <= 12) {
        h = 20 - carrier->GameAttributes[GAME_PUCKHANDLING];
        if (h < 1)
            h = 1;
    }
    // With e = 3 and h = 6, t is 59: rolls 4 to 9 are iced, 10 to 59 go short and the rest long.
    // Killing a penalty halves the short band, so more clears go long.
    const int t = e + h + (killing ? 25 : 50);
    const int r2 = roll();

    const CTeam* const clearingTeam = teamOf(s);
    const CTeam* const defenderTeam = defender ? teamOf(defender->GameIsHome ? SIDE_HOME : SIDE_AWAY) : nullptr;
    const auto opening = [&]() {
        switch (direction) {
        case 1:
            return pbpLine438(game, carrier, clearingTeam, defenderTeam);
        case 2:
            return pbpLine439(game, carrier, clearingTeam, defenderTeam);
        default:
            return pbpLine440(game, carrier, clearingTeam, defenderTeam);
        }
    };
    const uint16_t shoots = carrier->Shoots;

    if (r2 <= e) {
        ++stepSeconds;
        injuryEventKind = 19;
        carrier->UpdateGameRating(35);
        const int from = currentZone;
        if (direction == 3)
            currentZone = 8;
        else
            currentZone = zoneOnSide(from, shoots, direction == 1, 7, 9);
        if (textOn) {
            text += opening();
            text += QLatin1Char('#');
            text += pbpLine441(game, direction == 3 ? defender : carrier, clearingTeam, defenderTeam);
        }
        puckGoesLoose();
        return text;
    }

    if (r2 <= e + h) {
        stepSeconds += 5;
        injuryEventKind = 20;
        carrier->UpdateGameRating(36);
        const bool right = isRightSide();
        currentZone = direction == 1 ? (right ? 6 : 4) : (right ? 4 : 6);
        if (textOn) {
            text += opening();
            text += QLatin1Char('#');
            text += pbpLine442(game, carrier, clearingTeam, defenderTeam);
            text += QLatin1Char('#');
            text += phrase("The game will continue with a faceoff.");
        }
        gameState = GAME_STATE_FACEOFF;
        playDetail = 10;
        puckCarrier = lastPasser = secondLastPasser = nullptr;
        return text;
    }

    // Asked only after the stop and the icing are ruled out; it picks the nearer or further of two
    // rows for both clears below.
    const bool nearRow = coin();
    if (r2 <= t) {
        stepSeconds += 2;
        injuryEventKind = 21;
        carrier->UpdateGameRating(16);
        if (direction == 3)
            currentZone = nearRow ? 11 : 14;
        else
            currentZone = zoneOnSide(currentZone, shoots, true, nearRow ? 10 : 13, nearRow ? 12 : 15);
        if (textOn)
            text += pbpLine443(game, carrier, clearingTeam, defenderTeam);
    } else {
        stepSeconds += 3;
        injuryEventKind = 22;
        carrier->UpdateGameRating(17);
        if (direction == 3)
            currentZone = nearRow ? 17 : 20;
        else
            currentZone = zoneOnSide(currentZone, shoots, true, nearRow ? 16 : 19, nearRow ? 18 : 21);
        if (textOn)
            text += pbpLine444(game, carrier, clearingTeam, defenderTeam);
    }
    puckGoesLoose();
    return text;
}
