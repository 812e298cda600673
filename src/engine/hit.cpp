// CSim: the HIT action: a defender checks the puck carrier and the puck comes loose, or an aggressive team-mate of
// the carrier starts a scuffle that ends in a fight, roughing minors or a stoppage.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/game_rating_event.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace {

// Resolves one check, charging the carrier's endurance first and then taking one of two ways.
// resolveHit needs puckCarrier and actionPlayer set beforehand, and returns early without them.
// The scuffle way pairs two fighters and leaves by its own returns; otherwise pickHitter chooses
// the player credited with the hit and hitText supplies his line. Both a fight and a clean hit
// clear the puck carrier and the passers.
int value(const CPlayer* p, int attribute)
{
    return p->GameAttributes[attribute];
}

// The last name decides only between exactly equal weights.
bool weightDescending(const CPlayer* a, const CPlayer* b)
{
    if (a->pickWeight != b->pickWeight)
        return a->pickWeight > b->pickWeight;
    return a->GetLastName() < b->GetLastName();
}

// Zone 9 still counts as attacking, 10 to 15 as neutral, and 16 upwards as own end.
uint16_t hitRatingEvent(int32_t zone)
{
    if (zone <= 9)
        return GAME_EVENT_HIT_ATTACKING;
    return zone <= 15 ? GAME_EVENT_HIT_NEUTRAL : GAME_EVENT_HIT_OWN_END;
}

// The line of a clean hit by the zone; null off the grid.
CSim::PbpPairText hitText(int32_t zone)
{
    switch (zone) {
    case 2: case 23:
        return pbpLine482;
    case 1: case 3: case 22: case 24:
        return pbpLine481;
    case 5: case 8: case 11: case 14: case 17: case 20:
        return pbpLine252;
    default:
        return zone >= 4 && zone <= 21 ? pbpLine480 : nullptr;
    }
}

}  // namespace

// Draws fresh weights for playersOnIce, then sorts stepOnIce by them, so that list's order changes
// for later readers. The 1.6 multiplies hitting alone: with hitting 60 and aggression 40, the
// given player weighs 137 plus up to 40, another 101 plus up to 40, so he is favoured but not
// certain. Null when stepOnIce is empty.
CPlayer* CSim::pickHitter(int side, const CPlayer* player)
{
    for (CPlayer* candidate : playersOnIce[side]) {
        if (!candidate)
            continue;
        const double f = candidate == player ? 1.6 : 1.0;
        candidate->pickWeight =
            f * value(candidate, GAME_HITTING) + value(candidate, GAME_AGGRESSION) + 1.0 + 40.0 * g_Random.rand();
    }
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), weightDescending);
    return list.isEmpty() ? nullptr : list.first();
}

QString CSim::resolveHit(int a)
{
    stepSeconds += 1;
    if (!puckCarrier)
        return QString();
    if (!actionPlayer)
        return phrase("The player keeps the puck (HIT)!");

    CPlayer* const carrier = puckCarrier;
    settleBenchRestOf(carrier);
    // The value is unsigned, so taking 10 from 4 would wrap to a huge number; below 10 it goes to
    // 0 instead.
    carrier->GameEnduranceLeft = carrier->GameEnduranceLeft < 10 ? uint16_t(0) : uint16_t(carrier->GameEnduranceLeft - 10);
    actionPlayer->UpdateGameRating(hitRatingEvent(currentZone));

    bool trigger = false;
    for (const CPlayer* player : stepOnIce[a])
        if (value(player, GAME_AGGRESSION) > leagueMentalLevel + 3)
            trigger = true;
    const int r = int(100.0 * g_Random.rand() + 1.0);
    // The check on hitTuning also guards the division. With fightsPerGame 1.2 and hitTuning 2 the
    // limit is 15, so a triggered hit turns into a scuffle about 15 times in 100.
    const bool scuffle = trigger && hitTuning > 0.0 && r <= 100.0 * fightsPerGame * 0.25 / hitTuning;

    if (scuffle) {
        CPlayer* home = nullptr;
        CPlayer* away = nullptr;
        if (!pairFighters(home, away))
            return QString();
        const int homeScore = int(10.0 * g_Random.rand() + value(home, GAME_FIGHTING) + 2);
        const int awayScore = int(10.0 * g_Random.rand() + value(away, GAME_FIGHTING) + 1);
        const int calmest = std::min(value(home, GAME_AGGRESSION) + value(home, GAME_FIGHTING),
                                     value(away, GAME_AGGRESSION) + value(away, GAME_FIGHTING));
        // A fight is certain when both men reach 30 in aggression plus fighting; otherwise it
        // still comes in about 60 of 100 draws.
        bool fight = calmest >= 30;
        if (!fight && g_Random.rand() > 0.4)
            fight = true;
        if (!fight) {
            // x runs from 12 to 22, so a lower aggression of 17 gives a stoppage or minors about
            // equally often.
            const double x = 10.0 * g_Random.rand() + 12.0;
            if (x > std::min(value(home, GAME_AGGRESSION), value(away, GAME_AGGRESSION)))
                return stoppageWithoutPenalty();
            penaltyCalled = true;
            gameState = GAME_STATE_FACEOFF;
            playDetail = 7;
            return roughingMinors(home, away, false);
        }
        penaltyCalled = true;
        gameState = GAME_STATE_FACEOFF;
        playDetail = 8;
        puckCarrier = nullptr;
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        const int32_t typeId = findPenaltyType(PENALTY_FIGHT, 0);
        const bool hasType = penaltyTypeAt(typeId) != nullptr;
        // A scuffle fight needs a clear margin; the home fighter wins on exactly five.
        const bool homeWon = homeScore >= awayScore + 5;
        const bool awayWon = awayScore > homeScore + 5;
        // With a smaller margin neither flag is set, and both fighters take the fight-lost rating.
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            CPlayer* fighter = side == SIDE_HOME ? home : away;
            const bool won = side == SIDE_HOME ? homeWon : awayWon;
            if (hasType)
                recordPenaltyEvent(side, typeId, fighter, nullptr);
            fighter->UpdateGameRating(won ? GAME_EVENT_FIGHT_WON : GAME_EVENT_FIGHT_LOST);
            creditFightMajor(fighter, side, typeId, won);
        }
        return phrase("Single Fight!");
    }

    CPlayer* hitter = pickHitter(1 - a, actionPlayer);
    actionPlayer = hitter;
    StepText text(*this);
    if (hitter) {
        statDelta.Clear();
        statDelta.hits = 1;
        hitter->AddSkaterGameStats(statDelta, game);
        if (textOn) {
            if (const PbpPairText line = hitText(currentZone))
                text += line(game, carrier, hitter);
        }
        startShotEvent(6, 1 - a);
        eventScratch.m_iPlayer1 = hitter->GetId();
        eventScratch.m_iPlayer2 = carrier->GetId();
        appendShotEvent();
    }
    // The puck comes loose even when no hitter was found.
    puckCarrier = nullptr;
    lastPasser = nullptr;
    secondLastPasser = nullptr;
    loosePuck = true;
    shotType = -1;
    return text;
}
