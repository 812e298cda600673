// CSim: the stoppages of play (icing, offside, frozen puck, puck over the glass) with the face-off spot each one
// sets, and the two ways a resolver leaves the puck: loose on the ice, or dead for a face-off.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/play_draws.h"
#include "engine/sim.h"

namespace {

// The face-off spot after a frozen puck or a puck over the glass. Where two spots fit, rightHand() decides.
template <typename RightHand>
int faceoffZone(int zone, RightHand rightHand)
{
    switch (zone) {
    case 1:
    case 4:
    case 7:
        return 4;
    case 3:
    case 6:
    case 9:
        return 6;
    case 2:
    case 5:
    case 8:
        return rightHand() ? 6 : 4;
    case 11:
        return rightHand() ? 12 : 10;
    case 14:
        return rightHand() ? 15 : 13;
    case 16:
    case 19:
    case 22:
        return 19;
    case 18:
    case 21:
    case 24:
        return 21;
    case 17:
    case 20:
    case 23:
        return rightHand() ? 21 : 19;
    default:
        return zone;  // 10, 12, 13 and 15 are face-off spots already
    }
}

}  // namespace

void CSim::puckGoesLoose()
{
    shotType = -1;
    loosePuck = true;
    puckCarrier = lastPasser = secondLastPasser = nullptr;
}

void CSim::stopPlay()
{
    puckCarrier = lastPasser = secondLastPasser = nullptr;
    gameState = GAME_STATE_FACEOFF;
}

QString CSim::resolveIcing()
{
    StepText text(*this);
    currentZone = isRightSide() ? 6 : 4;
    if (textOn) {
        text += pbpLine432(game, puckCarrier);
        text += QLatin1Char('#');
        text += phrase("The game will continue with a faceoff.");
    }
    stepSeconds += 5;
    stopPlay();
    return text;
}

QString CSim::resolveOffside()
{
    StepText text(*this);
    currentZone = isRightSide() ? 15 : 13;
    if (textOn) {
        if (puckCarrier)
            text += pbpLine254(game, puckCarrier);
        else
            text += phrase("Offside!");
        text += QLatin1Char('#');
        text += phrase("The game will continue with a faceoff.");
    }
    stepSeconds += 1;
    stopPlay();
    return text;
}

QString CSim::resolveFrozenPuck()
{
    StepText text(*this);
    if (!puckCarrier)
        return text;
    if (!actionPlayer) {
        // Nobody ties him up; the line is shown even without the play-by-play texts.
        text += phrase("The player keeps the puck (FP)!");
        stepSeconds += 1;
        return text;
    }
    currentZone = faceoffZone(currentZone, [] { return !playdraws::coin(); });
    if (textOn) {
        text += pbpLine255(game, puckCarrier, actionPlayer);
        text += QLatin1Char('#');
        text += phrase("The game will continue with a faceoff.");
    }
    stepSeconds += 4;
    stopPlay();
    return text;
}

QString CSim::resolvePuckOverGlass()
{
    StepText text(*this);
    currentZone = faceoffZone(currentZone, [this] { return isRightSide(); });
    if (textOn) {
        if (puckCarrier)
            text += pbpLine503(game, puckCarrier, actionPlayer);
        else
            text += phrase("Puck goes over the glass!");
        text += QLatin1Char('#');
        text += phrase("The game will continue with a faceoff.");
    }
    stepSeconds += 1;
    stopPlay();
    return text;
}
