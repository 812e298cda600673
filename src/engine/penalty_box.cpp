// CSim: the penalty box: waiting penalties entering it, the strength situation derived at stoppages and the extra
// attacker taken off when a team goes short-handed.
#include "engine/penalty_clock.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/penalty_type.h"
#include "world/players/player.h"

namespace {

int& minorsInBox(CSim& sim, int side)
{
    return side == SIDE_HOME ? sim.homeMinorsInBox : sim.awayMinorsInBox;
}

int& majorsInBox(CSim& sim, int side)
{
    return side == SIDE_HOME ? sim.homeMajorsInBox : sim.awayMajorsInBox;
}

}  // namespace

void CSim::addPendingPenalty(bool homeSide, int32_t servingPlayerId, int32_t penaltyTypeId,
                             int32_t deferredMisconductPlayerId)
{
    PendingPenalty penalty;
    penalty.inBox = 0;
    penalty.servingPlayerId = servingPlayerId;
    penalty.penaltyTypeId = penaltyTypeId;
    penalty.deferredMisconductPlayerId = deferredMisconductPlayerId;
    (homeSide ? homePenalties : awayPenalties).append(penalty);
}

const PenaltyType* CSim::penaltyTypeAt(int32_t id) const
{
    if (id < 0 || id >= penaltyTypes.size())
        return nullptr;
    return penaltyTypes.at(id);
}

void CSim::startPenaltyClock(CPlayer* player, int32_t penaltyTypeId)
{
    const PenaltyType* type = penaltyTypeAt(penaltyTypeId);
    if (!player || !type)
        return;
    setPenaltySecondsLeft(*player, int32_t(type->minutes) * 60);
    clocksStarted();
    setPenaltyEndsOnGoal(*player, type->endsOnGoal());
}

void CSim::removeExtraAttacker(bool homeSide)
{
    playersOnIce[homeSide ? SIDE_HOME : SIDE_AWAY][kOnIceSlots - 1] = nullptr;
}

int32_t CSim::situationForPenalties(int32_t period, int32_t skatersInOvertime, int homeInBox, int awayInBox,
                                    int32_t current)
{
    // Columns: regulation, overtime with 5, 4 and 3 skaters.
    int column;
    if (period >= 0 && period <= 2)
        column = 0;
    else if (period == 3 && skatersInOvertime >= 3 && skatersInOvertime <= 5)
        column = 1 + (5 - skatersInOvertime);
    else
        return current;

    const int h = homeInBox;
    const int a = awayInBox;
    if (a == h) {
        static const int32_t level[3][4] = {
            {STRENGTH_5_ON_5, STRENGTH_5_ON_5, STRENGTH_4_ON_4, STRENGTH_3_ON_3},  // none
            {STRENGTH_4_ON_4, STRENGTH_4_ON_4, STRENGTH_3_ON_3, STRENGTH_3_ON_3},  // one each
            {STRENGTH_3_ON_3, STRENGTH_3_ON_3, STRENGTH_3_ON_3, STRENGTH_3_ON_3},  // two or more each
        };
        return level[a <= 0 ? 0 : a >= 2 ? 2 : 1][column];
    }
    // Only the difference of the counts decides the power play.
    const bool fourAside = column >= 2;
    if (a == h + 1)
        return fourAside ? STRENGTH_4_ON_3 : STRENGTH_5_ON_4;
    if (a >= h + 2)
        return STRENGTH_5_ON_3;
    if (h == a + 1)
        return fourAside ? STRENGTH_3_ON_4 : STRENGTH_4_ON_5;
    return STRENGTH_3_ON_5;
}

void CSim::putPenaltiesInBox(int side)
{
    QVector<PendingPenalty>& penalties = side == SIDE_HOME ? homePenalties : awayPenalties;
    int& minors = minorsInBox(*this, side);
    int& majors = majorsInBox(*this, side);
    for (PendingPenalty& penalty : penalties) {
        if (penalty.inBox == 1)
            continue;
        const PenaltyType* type = penaltyTypeAt(penalty.penaltyTypeId);
        if (!type)
            continue;  // a record without a known type can never be served
        const uint16_t kind = type->kind;
        const bool minor = kind == PENALTY_MINOR || kind == PENALTY_DOUBLE_MINOR;
        if (!minor && kind != PENALTY_MAJOR && kind != PENALTY_FIGHT)
            continue;  // misconducts and ejections are served off the box
        if (minors + majors >= 2)
            continue;  // waits for room in the box
        CPlayer* serving = CPlayer::get(penalty.servingPlayerId);
        if (!serving)
            continue;
        removeFromIce(serving);
        fullChangeDue = true;
        startPenaltyClock(serving, penalty.penaltyTypeId);
        penalty.inBox = 1;
        if (minor)
            ++minors;
        else if (kind == PENALTY_MAJOR)
            ++majors;
    }
}

void CSim::penaltyPowerPlayStarts(int shortHandedSide, int32_t /*situationBefore*/)
{
    // The power-play chances are not counted here: the game's recording counts them from its penalty events, by
    // the rule the box score reads too (world/leagues/power_play_chances.h).
    // A trailing short-handed team only loses a pull it has not made yet; otherwise the goalie comes back.
    const int own = game ? (shortHandedSide == SIDE_HOME ? game->m_nHomeGoals : game->m_nAwayGoals) : 0;
    const int other = game ? (shortHandedSide == SIDE_HOME ? game->m_nAwayGoals : game->m_nHomeGoals) : 0;
    // A side with no pull made or asked for has no goalie to bring back; asking for a return anyway would hand
    // the other side's pulled goalie back to his net with its extra attacker still on the ice.
    if (!goaliePulled[shortHandedSide] && !pullPending[shortHandedSide])
        return;
    if (own < other) {
        pullPending[shortHandedSide] = false;
    } else {
        goaliePulled[shortHandedSide] = false;
        removeExtraAttacker(shortHandedSide == SIDE_HOME);
        goalieReturnDue = true;
    }
}

QStringList CSim::penaltySituation()
{
    stepSeconds = 0;
    if (IsIdleGameState(gameState))
        return QStringList();

    if (penaltyCalled || gameState == GAME_STATE_FACEOFF) {
        putPenaltiesInBox(SIDE_HOME);
        putPenaltiesInBox(SIDE_AWAY);
    }

    goalieReturnDue = false;
    if (gameState != GAME_STATE_FACEOFF)
        return QStringList();

    const int32_t before = strengthSituation;
    const int away = awayMinorsInBox + awayMajorsInBox;
    const int home = homeMinorsInBox + homeMajorsInBox;
    strengthSituation = situationForPenalties(periodIndex, overtimeSkaters, home, away, before);

    if (away > home)
        penaltyPowerPlayStarts(SIDE_AWAY, before);
    else if (home > away)
        penaltyPowerPlayStarts(SIDE_HOME, before);

    // A stoppage undoes one extra-attacker state: a pull not yet made is dropped, or a pulled goalie goes back into
    // his net. A faceoff in a side's own half undoes that side's; one in its opponent's half keeps its extra
    // attacker on. The zone is seen from the side with the puck, so zones 1-12 are its own half and 13-24 the
    // other side's. The centre-ice faceoff after a goal undoes either side's, the first set in this order: a
    // goal ends the pull, and the bench decides a new one from the new score.
    if (currentZone == kCentreIceZone) {
        if (pullPending[SIDE_HOME]) {
            pullPending[SIDE_HOME] = false;
        } else if (pullPending[SIDE_AWAY]) {
            pullPending[SIDE_AWAY] = false;
        } else if (goaliePulled[SIDE_HOME] || goaliePulled[SIDE_AWAY]) {
            const int side = goaliePulled[SIDE_HOME] ? SIDE_HOME : SIDE_AWAY;
            goaliePulled[side] = false;
            removeExtraAttacker(side == SIDE_HOME);
            goalieReturnDue = true;
        }
    } else if (currentZone >= 1 && currentZone <= 24) {
        const int side = currentZone <= 12 ? int(possessionSide) : 1 - int(possessionSide);
        if (pullPending[side]) {
            pullPending[side] = false;
        } else if (goaliePulled[side]) {
            goaliePulled[side] = false;
            removeExtraAttacker(side == SIDE_HOME);
            goalieReturnDue = true;
        }
    }

    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            CPlayer* player = playersOnIce[side][slot];
            if (player && player->outOfGame) {
                removeFromIce(player);
                fullChangeDue = true;
            }
        }
    }

    if (strengthSituation != before)
        fullChangeDue = true;
    return QStringList();
}
