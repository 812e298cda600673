// CSim: a shot a defender blocks: the credit for the block and where the deflected puck goes.
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/players/player.h"

using namespace shots;

namespace {

using Text = CSim::PbpPairText;

// A race back out of the zone, by row (index 1 to 5).
struct RaceRow {
    // The base and weight are copied unchanged into the contest; as the row falls from 5 to 1, the
    // base climbs from 75 to 95 while the weight drops from 1.0 to 0.25.
    double base;
    double weight;
    // Added to the step clock before the contest is run, so a puck that travels further back costs
    // more time: 1 second for row 5, 3 for row 1.
    int secondsBefore;
    int secondsAfterGain;
};
// Entry 0 is filler, so a row from 1 to 5 indexes the table directly.
const RaceRow kRaceRows[6] = {{0, 0, 0, 0},   {95, 0.25, 3, 1}, {90, 0.25, 2, 1},
                              {85, 0.5, 2, 1}, {80, 0.75, 1, 2}, {75, 1.0, 1, 1}};

// Race openings by lane (other, centre, same) and row 1 to 5; keep and gain lines by lane.
const Text kRaceOpenings[3][6] = {
    {nullptr, pbpLine371, pbpLine370, pbpLine369, pbpLine368, pbpLine365},
    {nullptr, pbpLine378, pbpLine377, pbpLine376, pbpLine375, pbpLine372},
    {nullptr, pbpLine385, pbpLine384, pbpLine383, pbpLine382, pbpLine379},
};
const Text kRaceKeeps[3] = {pbpLine367, pbpLine374, pbpLine381};
const Text kRaceGains[3] = {pbpLine366, pbpLine373, pbpLine380};

}  // namespace

// Side a took the shot and must be 0 or 1, since the blocking side is computed as 1 - a. One roll
// picks the fate: up to 20 ends in a faceoff and an early return, while the other bands only fill
// in a contest and a landing zone, which are applied together at the end.
QString CSim::resolveBlockedShot(int a)
{
    const int b = 1 - a;
    CPlayer* const blocker = actionPlayer;
    CPlayer* const shooter = puckCarrier;
    playDetail = 2;
    StepText text(*this);

    if (blocker) {
        blocker->UpdateGameRating(20);
        // The delta is a shared scratch member, so counts left from earlier use must be cleared
        // before the block is added.
        statDelta.Clear();
        statDelta.shotsBlocked = 1;
        blocker->AddSkaterGameStats(statDelta, game);
        startShotEvent(5, b);
        eventScratch.m_iPlayer1 = blocker->GetId();
        // The blocker is known to exist here but the shooter may not, and -1 marks the gap.
        eventScratch.m_iPlayer2 = shooter ? shooter->GetId() : -1;
        appendShotEvent();
        // On-ice credit is given only at five on five, and only when a blocker was found, because
        // this sits inside his branch.
        if (strengthSituation == STRENGTH_5_ON_5)
            creditShotForAndAgainst(a, BLOCKED_FOR, BLOCKED_AGAINST);
    } else if (g_trace_mode) {
        writeTraceLine(QString(), QStringLiteral("GAME - action_player_block missing"));
    }

    const int fate = roll();
    if (textOn)
        text += pbpLine243(game, shooter, blocker);

    if (fate <= 20) {
        // Deflected out of play.
        currentZone = isRightSide() ? 21 : 19;
        if (textOn) {
            text += QLatin1Char('#');
            text += pbpLine349(game, shooter, blocker);
        }
        // Play has stopped, so the carrier and both passers are dropped before the faceoff; this
        // path never reaches the contest.
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        puckCarrier = nullptr;
        gameState = GAME_STATE_FACEOFF;
        playDetail = 3;
        return text;
    }

    PuckContest contest;
    contest.shootingSide = a;
    contest.openingFirst = shooter;
    contest.openingSecond = blocker;
    contest.rateOwnRecovery = true;
    int landing = 0;

    if (fate <= 40) {
        // Along the end boards.
        stepSeconds += 2;
        const int u = roll();
        if (u <= 30) {
            landing = isRightSide() ? 22 : 24;
            contest.opening = pbpLine350;
        } else if (u <= 60) {
            landing = 23;
            contest.opening = pbpLine351;
        } else {
            // From the middle column (14, 17 or 20) the puck goes straight on to 23; otherwise it
            // takes the corner opposite to the first case. This reads the zone of the shot, so
            // currentZone must not change before the end.
            landing = currentZone == 14 || currentZone == 17 || currentZone == 20 ? 23 : isRightSide() ? 24 : 22;
            contest.opening = pbpLine352;
        }
        contest.family = CONTEST_BOARD;
        contest.base = 50.0;
        contest.gain = pbpLine353;
        contest.keep = pbpLine354;
        contest.loose = pbpLine355;
    } else if (fate <= 80) {
        // In front of the net.
        stepSeconds += 2;
        const int u = roll();
        const int v = roll();
        bool agility = false;
        if (u <= 30) {
            const bool right = isRightSide();
            agility = v <= 75;
            // A second roll of up to 75 leaves the puck one row nearer the end boards: from the
            // right side, 60 gives zone 19 and 80 gives 16.
            landing = agility ? (right ? 19 : 21) : (right ? 16 : 18);
            contest.opening = agility ? pbpLine356 : pbpLine360;
            contest.base = 60.0;
        } else if (fate <= 60) {
            agility = v <= 85;
            landing = agility ? 20 : 17;
            contest.opening = agility ? pbpLine361 : pbpLine362;
            contest.base = agility ? 50.0 : 60.0;
        } else {
            const bool right = isRightSide();
            agility = v <= 75;
            landing = agility ? (right ? 21 : 19) : (right ? 18 : 16);
            contest.opening = agility ? pbpLine363 : pbpLine364;
            contest.base = agility ? 50.0 : 60.0;
        }
        contest.family = agility ? CONTEST_SLOT_AGILITY : CONTEST_SLOT_ACCELERATION;
        contest.gain = pbpLine357;
        contest.keep = pbpLine358;
        contest.loose = pbpLine359;
    } else {
        // Back out of the zone.
        const int u = roll();
        const int v = roll();
        const int lane = u <= 30 ? 0 : u <= 60 ? 1 : 2;
        const int row = v <= 20 ? 5 : v <= 40 ? 4 : v <= 60 ? 3 : v <= 80 ? 2 : 1;
        // Zones run three to a row, so this is the row's first one: row 4 starts at 10 and covers
        // 10 to 12.
        const int left = 3 * (row - 1) + 1;
        if (lane == 1) {
            landing = left + 1;
        } else {
            const bool right = isRightSide();
            // Lane 0 crosses to the other side and lane 2 stays. With row 4 and a shot from the
            // right, lane 0 lands in 10 and lane 2 in 12.
            landing = (right == (lane == 0)) ? left : left + 2;
        }
        const RaceRow& parameters = kRaceRows[row];
        stepSeconds += parameters.secondsBefore;
        contest.race = true;
        contest.base = parameters.base;
        contest.weight = parameters.weight;
        contest.secondsAfterKeep = 1;
        contest.secondsAfterGain = parameters.secondsAfterGain;
        contest.opening = kRaceOpenings[lane][row];
        // The race openings are passed without the shooter and blocker set for the other contests.
        contest.openingFirst = nullptr;
        contest.openingSecond = nullptr;
        contest.keep = kRaceKeeps[lane];
        contest.gain = kRaceGains[lane];
    }
    // Each remaining branch has set the landing zone, and it is stored first so that the contest
    // runs with the puck already there.
    currentZone = landing;
    text += runPuckContest(contest);
    return text;
}
