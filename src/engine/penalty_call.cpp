// CSim: the PENALTY action: who commits the foul, minor or major, misconduct or ejection, the penalty type from the
// league's table, the call's lines, statistics and events, and the pending penalty for the box.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/penalty_phrases.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/game_rating_event.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace {

// Returned as int, though the attributes are stored unsigned, so that differences such as 20 -
// temperament can go below zero.
int value(const CPlayer* p, int attribute)
{
    return p->GameAttributes[attribute];
}

// Orders by falling pickWeight. Equal weights fall back to the last name, so the result does not
// hang on the order the list had before the sort.
bool weightDescending(const CPlayer* a, const CPlayer* b)
{
    if (a->pickWeight != b->pickWeight)
        return a->pickWeight > b->pickWeight;
    return a->GetLastName() < b->GetLastName();
}

// The strength names give the home skaters first, so the same situation answers differently for
// each side. Even strength is false for both, which is why resolvePenalty tests for it before
// asking.
bool onPowerPlay(int side, int32_t situation)
{
    if (side == SIDE_HOME)
        return situation == STRENGTH_5_ON_4 || situation == STRENGTH_5_ON_3 || situation == STRENGTH_4_ON_3;
    return situation == STRENGTH_4_ON_5 || situation == STRENGTH_3_ON_5 || situation == STRENGTH_3_ON_4;
}

bool isAllStarGame(const Game* game)
{
    return game && game->GetType() == GAME_ALL_STAR;
}

}  // namespace

// Returns an index into penaltyTypes, or kNoPenaltyType when nothing fits. Kinds from major to
// match misconduct take the last entry of that kind without a draw, kind 100 the last entry named
// Roughing; other kinds are drawn by weight, with column choosing the weight.
int32_t CSim::findPenaltyType(int kind, int column)
{
    const int count = penaltyTypes.size();
    if (kind >= PENALTY_MAJOR && kind <= PENALTY_MATCH_MISCONDUCT) {
        for (int id = count - 1; id >= 0; --id)
            if (penaltyTypes.at(id) && penaltyTypes.at(id)->kind == kind)
                return id;
        return kNoPenaltyType;
    }
    if (kind == 100) {
        for (int id = count - 1; id >= 0; --id)
            if (penaltyTypes.at(id) && penaltyTypes.at(id)->name == QLatin1String("Roughing"))
                return id;
        return kNoPenaltyType;
    }
    const auto weightOf = [column](const PenaltyType* type) {
        return column == 0 ? type->evenWeight : column == 1 ? type->shortHandedWeight : type->powerPlayWeight;
    };
    double sum = 0.0;
    for (const PenaltyType* type : qAsConst(penaltyTypes))
        if (type && type->kind == kind)
            sum += weightOf(type);
    // Without a positive weight there is nothing to draw from, and no random number is used up.
    if (!(sum > 0.0))
        return kNoPenaltyType;
    // The drawn figure is a point along the weights laid end to end. With weights 3, 1 and 6 the
    // sum is 10; a draw of 3.5 passes the first (3) and stops at the second (4).
    const double drawn = g_Random.randScaled(sum);
    double running = 0.0;
    for (int id = 0; id < count; ++id) {
        const PenaltyType* type = penaltyTypes.at(id);
        if (!type || type->kind != kind)
            continue;
        // Adds the same weights in the same order as the sum above, so the running total ends at
        // that sum.
        running += weightOf(type);
        if (running >= drawn)
            return id;
    }
    return kNoPenaltyType;
}

// Writes the keys through the ice slots but sorts the step's list, so the list must hold the same
// players as the slots. Both pickKey and the order of the list stay changed afterwards.
CPlayer* CSim::lowestTemperamentOnIce(int side)
{
    for (CPlayer* player : playersOnIce[side])
        if (player)
            player->pickKey = value(player, GAME_TEMPERAMENT);
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), LessBySortKeysAsc);
    return list.isEmpty() ? nullptr : list.first();
}

// Mixes a random 1 to 11 with the temperament, so a low temperament tends to win without being
// certain to. Temperament 5 with a roll of 0.6 gives 2; temperament 15 with 0.9 gives -5 and sorts
// behind.
CPlayer* CSim::pickAttackingOffender(int side)
{
    for (CPlayer* player : playersOnIce[side])
        if (player)
            player->pickKey = int32_t(10.0 * g_Random.rand() + 1.0 - value(player, GAME_TEMPERAMENT));
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), LessBySortKeysDesc);
    return list.isEmpty() ? nullptr : list.first();
}

CPlayer* CSim::pickDefendingOffender(int side, CPlayer* defender)
{
    // True for rolls up to 0.06. The defender is then returned as given, with no weights written
    // and the list left unsorted.
    if (g_Random.rand() * 100.0 + 1.0 <= 7.0)
        return defender;
    for (CPlayer* player : playersOnIce[side]) {
        if (!player)
            continue;
        const double aggression = value(player, GAME_AGGRESSION);
        // The defender on the play has his aggression multiplied before temperament is taken off.
        // With aggression 12 and temperament 10 he gets 20, a teammate with the same values 2.
        double w = (player == defender ? aggression * 2.5 : aggression) - value(player, GAME_TEMPERAMENT);
        // A calm player ends at 0 here, not below, so the 1 added next still leaves him a chance
        // through the random part.
        if (w < 0.0)
            w = 0.0;
        player->pickWeight = w + 1.0 + 10.0 * g_Random.rand();
    }
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), weightDescending);
    return list.isEmpty() ? nullptr : list.first();
}

// Chooses the player with the lowest Overall who is neither penalised nor in a defence slot. The
// others get 9999, which sorts them to the end but keeps them available when nobody else is left.
CPlayer* CSim::pickPenaltySubstitute(int side, CPlayer* penalised)
{
    const auto onDefence = [this](const CPlayer* player) {
        for (const auto& sideSlots : playersOnIce)
            if (sideSlots[3] == player || sideSlots[4] == player)
                return true;
        return false;
    };
    OnIceList& list = stepOnIce[side];
    for (CPlayer* player : list)
        player->pickKey = player != penalised && !onDefence(player) ? int32_t(player->Overall) : 9999;
    std::sort(list.begin(), list.end(), LessBySortKeysAsc);
    if (list.isEmpty())
        return nullptr;
    // The penalised player can come first only when no one is eligible. The next in the list then
    // serves, and a player alone on the list serves for himself.
    if (list.first() == penalised)
        return list.size() > 1 ? list.at(1) : penalised;
    return list.first();
}

// Keeps a spot on its own flank and tosses a coin for the middle ones. No move crosses between
// zones 1-12 and 13-24, which matters because penaltySituation later reads the half from
// currentZone to decide whose extra attacker comes off.
void CSim::moveToPenaltyFaceoff(bool neutralDraw)
{
    switch (currentZone) {
    case 1: case 4: case 7:
        currentZone = 4;
        break;
    case 3: case 6: case 9:
        currentZone = 6;
        break;
    case 2: case 5: case 8:
        currentZone = g_Random.rand() > 0.5 ? 6 : 4;
        break;
    // Without neutralDraw the two middle spots have fixed targets, 11 to 10 and 14 to 15, and no
    // random number is drawn.
    case 11:
        currentZone = neutralDraw ? (g_Random.rand() > 0.5 ? 12 : 10) : 10;
        break;
    case 14:
        currentZone = neutralDraw ? (g_Random.rand() > 0.5 ? 15 : 13) : 15;
        break;
    case 16: case 19: case 22:
        currentZone = 19;
        break;
    case 18: case 21: case 24:
        currentZone = 21;
        break;
    case 17: case 20: case 23:
        currentZone = g_Random.rand() > 0.5 ? 21 : 19;
        break;
    default:
        break;  // 10, 12, 13, 15 and zones off the grid stay
    }
}

// Only fills the scratch event. The caller must call appendShotEvent before the next penalty event
// is started, as both share eventScratch. A missing player is written as -1.
void CSim::recordPenaltyEvent(int side, int32_t typeId, const CPlayer* first, const CPlayer* second)
{
    startShotEvent(3, side);
    eventScratch.m_nSubKind = uint16_t(typeId);
    eventScratch.m_iPlayer1 = first ? first->GetId() : -1;
    eventScratch.m_iPlayer2 = second ? second->GetId() : -1;
}

// Books one penalty through the shared statDelta, cleared first so that nothing from an earlier
// credit is added again. A call with two penalties comes here once for each type.
void CSim::creditPenaltyStats(CPlayer* player, const PenaltyType* type)
{
    statDelta.Clear();
    if (type) {
        // The one figure the penalty lists show too.
        const uint16_t credited = type->CreditedMinutes();
        // A type with no pim is not counted as a penalty, though a misconduct still puts the
        // player on its list below.
        const uint16_t counted = type->pim == 0 ? 0 : 1;
        switch (type->kind) {
        // A double minor adds one to the same counter as a minor; only its minutes differ.
        case PENALTY_MINOR:
        case PENALTY_DOUBLE_MINOR:
            statDelta.penaltyMinutes = credited;
            statDelta.extraCountersC[0] = counted;
            break;
        case PENALTY_MAJOR:
            statDelta.penaltyMinutes = credited;
            statDelta.extraCountersC[1] = counted;
            break;
        case PENALTY_MISCONDUCT:
            statDelta.penaltyMinutes = credited;
            statDelta.extraCountersC[2] = counted;
            misconductPlayers.append(player);
            break;
        case PENALTY_GAME:
            statDelta.penaltyMinutes = credited;
            statDelta.extraCountersC[3] = counted;
            gameMisconductPlayers.append(player);
            break;
        default:
            break;  // fights and match misconducts credit nothing here
        }
    }
    player->AddSkaterGameStats(statDelta, game);
}

// Plays a penalty call with side a holding the puck: picks the offender, draws the severity, finds
// the type, then writes text, events and statistics and queues the penalty. The box itself is
// filled later by penaltySituation.
QString CSim::resolvePenalty(int a)
{
    if (!actionPlayer)
        return phrase("No Defender - no Penalty");
    const int b = 1 - a;
    stepSeconds += 1;
    injuryEventKind = 26;

    // The offender: a hot head of the side with the puck now and then, a defender mostly.
    const CPlayer* calmest = lowestTemperamentOnIce(a);
    // With nobody on the list, 20 makes the threshold below 0, so the foul goes to the defending
    // side. A lowest temperament of 8 gives a threshold of 12, met by rolls up to 0.11.
    const int temperament = calmest ? value(calmest, GAME_TEMPERAMENT) : 20;
    CPlayer* offender = nullptr;
    int side = a;
    if (g_Random.rand() * 100.0 + 1.0 <= double(20 - temperament)) {
        offender = pickAttackingOffender(a);
    } else {
        offender = pickDefendingOffender(b, actionPlayer);
        side = b;
    }
    if (!offender)
        return QString();
    penalizedPlayer = offender;

    // How serious the foul is.
    double s = (20.0 - value(offender, GAME_SPORTSMANSHIP)) / 20.0;
    // Sportsmanship above 20 would turn s negative. At 0 neither the major nor the misconduct test
    // can succeed.
    if (s < 0.0)
        s = 0.0;
    const bool allStar = isAllStarGame(game);
    // Counts the filled slots facing the offender; he takes one further rating event for each.
    int occupiedOpposite = 0;
    for (const CPlayer* player : playersOnIce[1 - side])
        if (player)
            ++occupiedOpposite;
    bool major = false;
    bool misconduct = false;
    bool ejected = false;
    // The draws are made in an All-Star game too, so its sequence does not depend on the game type.
    if (g_Random.rand() * 85.0 < 1.4 * s && !allStar) {
        major = true;
        injuryEventKind = 27;
        offender->UpdateGameRating(GAME_EVENT_PENALISED_FIRST);
        for (int i = 0; i < occupiedOpposite; ++i)
            offender->UpdateGameRating(GAME_EVENT_OPPONENT_PENALISED_FIRST);
        // Ejection is drawn only for a major and the misconduct only for a minor, so the two never
        // come together.
        ejected = g_Random.rand() < 0.5;
    } else {
        // With s at 0.5 and fightsPerGame at 0.5 the left side is 2.59, so rolls below about 0.052
        // add the misconduct.
        if (s * (fightsPerGame - 0.32 + 5.0) > g_Random.rand() * 50.0 && !allStar) {
            misconduct = true;
            injuryEventKind = 28;
        }
        offender->UpdateGameRating(GAME_EVENT_PENALISED_SECOND);
        for (int i = 0; i < occupiedOpposite; ++i)
            offender->UpdateGameRating(GAME_EVENT_OPPONENT_PENALISED_SECOND);
    }

    // Seen from the side with the puck, whichever side the offender is on: at five on four for the
    // home team it is 2 when home has the puck and 1 when away has it.
    int column = 0;
    if (!isEvenStrength(strengthSituation))
        column = onPowerPlay(a, strengthSituation) ? 2 : 1;
    int32_t typeId = findPenaltyType(major ? PENALTY_MAJOR : PENALTY_MINOR, column);
    const PenaltyType* type = penaltyTypeAt(typeId);
    if (!type) {
        // A league without a fitting type cannot call this penalty: play goes on.
        penalizedPlayer = nullptr;
        return QString();
    }
    if (!major && !misconduct && !allStar && type->name == QLatin1String("Hi-Sticking") &&
        g_Random.rand() <= 0.15) {
        const int32_t doubleMinor = findPenaltyType(PENALTY_DOUBLE_MINOR, 0);
        // Checked before the switch, so type stays valid for the unchecked uses below; a league
        // without a double minor keeps the single one.
        if (penaltyTypeAt(doubleMinor)) {
            typeId = doubleMinor;
            type = penaltyTypeAt(typeId);
        }
    }

    CPlayer* substitute = misconduct || ejected ? pickPenaltySubstitute(side, offender) : nullptr;

    StepText text(*this);
    if (textOn) {
        text += pbpLine504(game, nullptr);
        text += QLatin1Char('#');
        text += phrase("We have a ");
        // Lengths other than 2, 4 and 5 minutes have no phrase, and the line then reads "We have a
        // penalty to".
        if (const char* length = minutesPhrase(type->minutes))
            text += phrase(length);
        text += phrase("penalty to ");
        text += offender->GetLastName();
        text += phrase(" for ");
        text += type->name.toLower();
        text += QLatin1Char('.');
        if (misconduct)
            text += phrase("#Looks like there is an additional Misconduct penalty.");
        if (ejected)
            text += phrase("#%1 is out of the game!").arg(offender->GetLastName());
        text += QLatin1Char('#');
        text += phrase("And we'll have a faceoff.");
    }
    stepPenaltyType = type;

    moveToPenaltyFaceoff(true);
    gameState = GAME_STATE_FACEOFF;
    // This flag and the faceoff state are what penaltySituation looks for before it moves waiting
    // penalties into the box.
    penaltyCalled = true;

    recordPenaltyEvent(side, typeId, offender, substitute);
    creditPenaltyStats(offender, type);
    appendShotEvent();

    if (substitute) {
        const int32_t extraId = findPenaltyType(misconduct ? PENALTY_MISCONDUCT : PENALTY_GAME, 0);
        // When the league lacks the extra type, only its event and credit are left out; the
        // substitute still serves the first penalty.
        if (const PenaltyType* extra = penaltyTypeAt(extraId)) {
            recordPenaltyEvent(side, extraId, offender, nullptr);
            creditPenaltyStats(offender, extra);
            appendShotEvent();
        }
        // The substitute sits out the minor or major, so he is the one taken off the ice, while
        // the offender's id travels along as the deferred misconduct player.
        addPendingPenalty(side == SIDE_HOME, substitute->GetId(), typeId, offender->GetId());
    } else {
        // Also reached when a substitute was wanted but the side's list was empty; the offender
        // then serves himself, with -1 for no deferred player.
        addPendingPenalty(side == SIDE_HOME, offender->GetId(), typeId, -1);
    }
    return text;
}
