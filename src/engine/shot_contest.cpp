// CSim: the race or battle for a puck that a missed or blocked shot sent somewhere, and what its winner changes.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

using namespace shots;

namespace {

constexpr int kContestTextRoom = 160;  // characters that most contests' texts fit in

double attr(const CPlayer* p, int attribute)
{
    return p->GameAttributes[attribute];
}

// The terms of the battle shares, by family: what the gaining side adds and the other side takes off, and the same
// for the keeping side.
double gainTerm(int family, const CPlayer* p)
{
    switch (family) {
    case CSim::CONTEST_BOARD:
        return attr(p, GAME_STRENGTH) + 0.25 * attr(p, GAME_BRAVERY) + 0.25 * attr(p, GAME_BALANCE);
    case CSim::CONTEST_SLOT_AGILITY:
        return attr(p, GAME_DEFENSIVE_READ) + 0.25 * attr(p, GAME_AGILITY) + 0.25 * attr(p, GAME_CHECKING);
    default:
        return attr(p, GAME_DEFENSIVE_READ) + 0.25 * attr(p, GAME_ACCELERATION) + 0.25 * attr(p, GAME_CHECKING);
    }
}

double gainAgainstTerm(int family, const CPlayer* p)
{
    switch (family) {
    case CSim::CONTEST_BOARD:
        return attr(p, GAME_BRAVERY) + 0.25 * attr(p, GAME_STRENGTH) + 0.25 * attr(p, GAME_BALANCE);
    case CSim::CONTEST_SLOT_AGILITY:
        return attr(p, GAME_OFFENSIVE_READ) + 0.25 * attr(p, GAME_AGILITY) + 0.25 * attr(p, GAME_PUCKHANDLING);
    default:
        return attr(p, GAME_OFFENSIVE_READ) + 0.25 * attr(p, GAME_ACCELERATION) + 0.25 * attr(p, GAME_PUCKHANDLING);
    }
}

double keepTerm(int family, const CPlayer* p)
{
    switch (family) {
    case CSim::CONTEST_BOARD:
        return attr(p, GAME_ACCELERATION) + 0.5 * attr(p, GAME_BRAVERY);
    case CSim::CONTEST_SLOT_AGILITY:
        return attr(p, GAME_GETTING_OPEN) + 0.5 * attr(p, GAME_PUCKHANDLING);
    default:
        return attr(p, GAME_OFFENSIVE_READ) + 0.25 * attr(p, GAME_PUCKHANDLING) + 0.25 * attr(p, GAME_GETTING_OPEN);
    }
}

double keepAgainstTerm(int family, const CPlayer* p)
{
    // Both families other than the board one share the second formula, so a new family falls into
    // it unless it gets a case of its own.
    if (family == CSim::CONTEST_BOARD)
        return attr(p, GAME_AGILITY) + 0.5 * attr(p, GAME_STRENGTH);
    return attr(p, GAME_CHECKING) + 0.5 * attr(p, GAME_DEFENSIVE_READ);
}

// The zone list counts in full, the neighbour list at half weight.
template <typename F>
double presence(const OnIceList& inZone, const OnIceList& around, F term)
{
    // Empty lists add nothing, and more players mean a larger sum. One player in the zone worth 20
    // and one around it worth 10 give 25.
    double sum = 0.0;
    for (const CPlayer* p : inZone)
        sum += term(p);
    for (const CPlayer* p : around)
        sum += term(p) * 0.5;
    return sum;
}

}  // namespace

// Shares are worked out from the players near the puck, one roll picks the outcome, and the
// winner's branch rewrites carrier, passers and possession. The roll and these changes stand
// outside the text checks, so a contest without text still changes the game.
QString CSim::runPuckContest(const PuckContest& c)
{
    const int a = c.shootingSide;
    const int b = 1 - a;
    const int zone = currentZone;

    OnIceList aIn, aAround, bIn, bAround;
    playersInAndAround(a, zone, aIn, aAround);
    playersInAndAround(b, zone, bIn, bAround);
    // A fallback is set only when that side has nobody in or around the zone, so non-null also
    // means that both lists are empty. He can recover the puck but adds nothing to the shares.
    CPlayer* const aFallback = aIn.isEmpty() && aAround.isEmpty() ? nearestPlayer(a, zone) : nullptr;
    CPlayer* const bFallback = bIn.isEmpty() && bAround.isEmpty() ? nearestPlayer(b, zone) : nullptr;

    int keepShare = 0;
    int gainShare = 0;
    if (c.race) {
        const auto dash = [&c](const CPlayer* p) { return attr(p, GAME_SPEED) + c.weight * attr(p, GAME_ACCELERATION); };
        // With a base of 60, a dash sum of 30 for the shooting side and 20 against, the share is
        // 70. The lower bound of 50 applies however much faster the other side is.
        keepShare = clampShare(c.base + presence(aIn, aAround, dash) - presence(bIn, bAround, dash), 50, 99);
    } else {
        const int f = c.family;
        const double gainBase = f == CONTEST_BOARD ? 50.0 : 40.0;
        const double gain = gainBase + presence(bIn, bAround, [f](const CPlayer* p) { return gainTerm(f, p); }) -
                            presence(aIn, aAround, [f](const CPlayer* p) { return gainAgainstTerm(f, p); });
        // The pair factor scales the whole gain before the bounds apply: 40 with a factor of 0.25
        // becomes 50.
        gainShare = clampShare(gain + gain * c.pairFactor, 15, 80);
        const double keep = c.base + presence(aIn, aAround, [f](const CPlayer* p) { return keepTerm(f, p); }) -
                            presence(bIn, bAround, [f](const CPlayer* p) { return keepAgainstTerm(f, p); });
        keepShare = clampShare(keep, 15, 80);
    }

    StepText text(*this);
    if (textOn) {
        // Written lines get room for the opening and the outcome at once.
        if (keepLines)
            text.reserve(kContestTextRoom);
        text += QStringLiteral("#\u00a7\u00a7");
        text += c.opening(game, c.openingFirst, c.openingSecond);
    }

    const int r = roll();
    // A race has no loose outcome. In a battle with shares of 30 to gain and 45 to keep, a roll up
    // to 30 gains, 31 to 75 keeps and anything higher leaves the puck loose. If the shares add up
    // to more than the roll can reach, the loose outcome vanishes and keeping loses the excess.
    enum { KEEP, GAIN, LOOSE } outcome;
    if (c.race)
        outcome = r <= keepShare ? KEEP : GAIN;
    else
        outcome = r <= gainShare ? GAIN : r <= gainShare + keepShare ? KEEP : LOOSE;
    stepSeconds += outcome == KEEP ? c.secondsAfterKeep : outcome == GAIN ? c.secondsAfterGain : c.secondsAfterLoose;

    if (outcome == KEEP) {
        CPlayer* const recoverer = aFallback ? aFallback : chooseRecoveringPlayer(aIn, aAround, true);
        const bool shooterAgain = recoverer == puckCarrier;
        // The recoverer leaves the pass chain before it shifts, so he can't end up credited with a
        // pass to himself. If the last passer recovers, the shooter becomes last passer and the
        // second place is empty.
        if (!shooterAgain) {
            if (secondLastPasser == recoverer)
                secondLastPasser = nullptr;
            if (lastPasser == recoverer)
                lastPasser = nullptr;
            secondLastPasser = lastPasser;
            lastPasser = puckCarrier;
            puckCarrier = recoverer;
        }
        if (puckCarrier && (!shooterAgain || c.rateOwnRecovery))
            puckCarrier->UpdateGameRating(recoveryRatingCode(currentZone));
        // After the shift this is empty only when there was no carrier to move into it.
        if (!shooterAgain && !lastPasser)
            lastPasser = chooseLastPasser(possessionSide == 1 ? 1 : 0);
        if (textOn) {
            text += QStringLiteral("#$$");
            text += c.keep(game, puckCarrier, actionPlayer);
        }
    } else if (outcome == GAIN) {
        // The recorded passes belong to the side that just lost the puck and must not count for
        // the new carrier.
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        // The player lists were gathered before this turn of the zone, while the recovery rating
        // below reads the zone after it.
        mirrorZone();
        possessionSide = possessionSide == 1 ? 0 : 1;
        puckCarrier = bFallback ? bFallback : chooseRecoveringPlayer(bIn, bAround, false);
        if (puckCarrier)
            puckCarrier->UpdateGameRating(recoveryRatingCode(currentZone));
        // Possession has already changed, so the passer is sought on the gaining side.
        lastPasser = chooseLastPasser(possessionSide == 1 ? 1 : 0);
        if (textOn) {
            text += QStringLiteral("#$$");
            text += c.gain(game, puckCarrier, actionPlayer);
        }
    } else {
        // Nobody holds the puck, so no carrier or passer may survive. A shot type of -1 makes
        // resolveShot choose a new one.
        puckCarrier = nullptr;
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        loosePuck = true;
        shotType = -1;
        if (textOn) {
            text += QLatin1Char('#');
            text += c.loose(game, nullptr, actionPlayer);
        }
    }
    return text;
}
