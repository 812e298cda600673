// CSim: a shot that misses the net: its record, where the puck ends up and who gets there first.
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/players/player.h"

using namespace shots;

namespace {

// A race for a puck that left the attacking zone, by row (index 1 to 5).
struct RaceRow {
    double base;
    double weight;
    int secondsBefore;
    int secondsAfterGain;  // keeping the puck always takes one second
};
const RaceRow kRaceRows[6] = {{0, 0, 0, 0},   {95, 0.25, 4, 1}, {90, 0.25, 3, 1},
                              {85, 0.5, 3, 1}, {80, 0.75, 2, 2}, {75, 1.0, 2, 1}};

using Text = CSim::PbpPairText;

// Opening lines of the races: by the lane group of r2 (right side's lane, centre, the other lane), rows 1 to 5.
const Text kRaceOpenings[3][6] = {
    {nullptr, pbpLine407, pbpLine406, pbpLine405, pbpLine404, pbpLine401},
    {nullptr, pbpLine414, pbpLine413, pbpLine412, pbpLine411, pbpLine408},
    {nullptr, pbpLine421, pbpLine420, pbpLine419, pbpLine418, pbpLine415},
};
const Text kRaceKeeps[3] = {pbpLine403, pbpLine410, pbpLine417};
const Text kRaceGains[3] = {pbpLine402, pbpLine409, pbpLine416};

}  // namespace

QString CSim::resolveMissedShot(int a)
{
    const int d = 1 - a;
    CPlayer* const shooter = puckCarrier;
    CPlayer* const goalie = goalieOf(d);

    if (playDetail == 0)
        playDetail = 1;
    else
        playDetail2 = 24;
    stepSeconds += 1;
    StepText text(*this);

    if (!shooter) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("GAME - Action Player not set!"));
    } else {
        shooter->UpdateGameRating(28);
        startShotEvent(4, a);
        eventScratch.m_iPlayer1 = shooter->GetId();
        if (goalie)
            eventScratch.m_iGoalieId = goalie->GetId();
        appendShotEvent();
        statDelta.Clear();
        shotsMissed(statDelta) = 1;
        shooter->AddSkaterGameStats(statDelta, game);
        if (strengthOf(strengthSituation, a) == EVEN)
            creditShotForAndAgainst(a, MISSED_FOR, MISSED_AGAINST);
    }

    const int r1 = roll();
    if (textOn) {
        const double u = g_Random.rand();
        CPlayer* const second = goalie ? goalie : actionPlayer;
        text += u <= 0.95 ? pbpLine242(game, shooter, second) : pbpLine507(game, shooter, second);
    }

    double pairFactor = 0.0;
    const CPlayer* const leftDefender = playersOnIce[d][3];
    const CPlayer* const rightDefender = playersOnIce[d][4];
    if (leftDefender && rightDefender)
        pairFactor =
            (leftDefender->GetLineChemistry(rightDefender) + rightDefender->GetLineChemistry(leftDefender) - 100) /
            1000.0;

    const int r2 = roll();
    const int r3 = r1 > 50 ? roll() : 0;

    PuckContest contest;
    contest.shootingSide = a;
    contest.pairFactor = pairFactor;
    contest.openingFirst = puckCarrier;
    contest.openingSecond = actionPlayer;
    contest.secondsAfterKeep = 1;
    contest.secondsAfterGain = 1;
    contest.secondsAfterLoose = 1;
    contest.rateOwnRecovery = false;
    int landing = 0;

    if (r1 <= 50) {
        // Deep: along the end boards or behind the net.
        contest.family = CONTEST_BOARD;
        contest.base = 50.0;
        contest.opening = pbpLine386;
        if (r2 <= 50) {
            landing = isRightSide() ? 22 : 24;
        } else if (r2 <= 60) {
            landing = 23;
            contest.opening = pbpLine390;
        } else if (currentZone == 14 || currentZone == 17 || currentZone == 20) {
            landing = 23;
        } else {
            landing = isRightSide() ? 24 : 22;
        }
        contest.keep = pbpLine388;
        contest.gain = pbpLine387;
        contest.loose = pbpLine389;
    } else if (r1 <= 80) {
        // High in the zone, in front of the net.
        stepSeconds += 1;
        const bool agility = r2 <= 75 ? r3 <= 75 : r3 <= 85;
        contest.family = agility ? CONTEST_SLOT_AGILITY : CONTEST_SLOT_ACCELERATION;
        contest.base = agility ? 50.0 : 60.0;
        if (r2 <= 75) {
            const bool right = isRightSide();
            landing = agility ? (right ? 19 : 21) : (right ? 16 : 18);
            contest.opening = pbpLine392;
        } else {
            landing = agility ? 20 : 17;
            contest.opening = agility ? pbpLine397 : pbpLine398;
        }
        contest.keep = pbpLine394;
        contest.gain = pbpLine393;
        contest.loose = pbpLine395;
    } else {
        // Out of the zone: a race back up the ice.
        const int row = r3 <= 20 ? 5 : r3 <= 40 ? 4 : r3 <= 60 ? 3 : r3 <= 80 ? 2 : 1;
        const int group = r2 <= 75 ? 0 : r2 <= 95 ? 1 : 2;
        const int left = 3 * (row - 1) + 1;
        if (group == 1) {
            landing = left + 1;
        } else {
            const bool right = isRightSide();
            // r2 up to 75 sends the puck across to the far lane; above 95 it stays on the shooter's side.
            landing = (right == (group == 0)) ? left : left + 2;
        }
        const RaceRow& parameters = kRaceRows[row];
        contest.race = true;
        contest.base = parameters.base;
        contest.weight = parameters.weight;
        contest.secondsAfterGain = parameters.secondsAfterGain;
        contest.opening = kRaceOpenings[group][row];
        contest.keep = kRaceKeeps[group];
        contest.gain = kRaceGains[group];
        stepSeconds += parameters.secondsBefore;
    }
    currentZone = landing;
    text += runPuckContest(contest);
    return text;
}
