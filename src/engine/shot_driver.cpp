// CSim: the SHOT action: its distance class, the miss, block, save and goal weights, screens and deflections, and
// the hand-over to the resolver of the outcome; with the driver's pickers of blocker, deflector and assistant.
#include "engine/on_ice_sort.h"
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cmath>

using namespace shots;

namespace {

// The driver's uniform draw: 0 included, 1 excluded.
double unit()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

double attr(const CPlayer* p, int attribute)
{
    return p->GameAttributes[attribute];
}

bool weightedBefore(const CPlayer* a, const CPlayer* b)
{
    if (a->pickWeight != b->pickWeight)
        return a->pickWeight > b->pickWeight;
    return a->GetLastName() < b->GetLastName();
}

// The zone in front of the opposing net, where a screen stands.
constexpr int kInFrontOfNet = 20;
// Room for a shot's whole text, in characters, that most shots' texts fit in.
constexpr int kShotTextRoom = 256;

}  // namespace

double CSim::openIceRoom(int32_t situation)
{
    switch (situation) {
    case STRENGTH_4_ON_4:
        return 5.0 / 4.0;
    case STRENGTH_3_ON_3:
        return 5.0 / 3.0;
    default:
        return 1.0;
    }
}

bool CSim::isForwardSlot(const CPlayer* player) const
{
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
            if (player && playersOnIce[side][slot] == player)
                return slot != 3 && slot != 4;
        }
    }
    return true;
}

CPlayer* CSim::chooseAssistCandidate(int side)
{
    const auto excluded = [this](const CPlayer* p) {
        return p == puckCarrier || p == lastPasser || p == secondLastPasser;
    };
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* const player = playersOnIce[side][slot];
        if (!player)
            continue;
        if (excluded(player)) {
            player->pickWeight = 0.0;
            continue;
        }
        const double share = slot == 3 || slot == 4 ? 0.8 : 1.0;
        player->pickWeight = share * (attr(player, GAME_OFFENSIVE_READ) + attr(player, GAME_PASSING) +
                                      attr(player, GAME_TEAMPLAYER) + 1.0 + 20.0 * unit());
    }
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), weightedBefore);
    if (list.isEmpty() || excluded(list.first()))
        return nullptr;
    return list.first();
}

CPlayer* CSim::chooseShotBlocker(int side, const CPlayer* favoured)
{
    for (CPlayer* player : playersOnIce[side]) {
        if (!player)
            continue;
        const double blocking = attr(player, GAME_SHOT_BLOCKING);
        const double agility = attr(player, GAME_AGILITY);
        if (player == favoured)
            player->pickWeight = 1.2 * blocking + agility + 1.0 + 20.0 * unit();
        else
            player->pickWeight = blocking + agility + 1.0 + unit() * (isForwardSlot(player) ? 25.0 : 20.0);
    }
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), weightedBefore);
    return list.isEmpty() ? nullptr : list.first();
}

CPlayer* CSim::chooseDeflector(int side)
{
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* const player = playersOnIce[side][slot];
        if (!player)
            continue;
        if (player == puckCarrier) {
            player->pickKey = 0;
            continue;
        }
        const double spread = slot <= 2 ? 10.0 : slot <= 4 ? 5.0 : 15.0;
        player->pickKey = int32_t(attr(player, GAME_SHOOTING_ACCURACY) + attr(player, GAME_GETTING_OPEN) +
                                  attr(player, GAME_SCREENING) + 1.0 + spread * unit());
    }
    OnIceList& list = stepOnIce[side];
    engine::sortBySortKeysDesc(list);
    return list.isEmpty() ? nullptr : list.first();
}

double CSim::deflectionChance(const CPlayer* shooter, int side) const
{
    if (currentZone >= 16 && currentZone <= 18)
        return 0.4;
    if (currentZone == 23)
        return 0.3;
    const uint16_t slot = slotOfPlayerOnIce(shooter, side);
    return slot == 3 || slot == 4 ? 0.4 : 0.18;
}

CPlayer* CSim::findScreen(int s, const CPlayer* shooter, const CPlayer* defender, CPlayer*& screened)
{
    screened = nullptr;
    // The screener is the first of the side's players in front of the net by screening, highest first and equal
    // ones in slot order, or the second when the first is the shooter; the screened defender likewise by strength.
    // Only those first two are ever read, so they are found in one walk over the slots instead of listing the
    // players in and around the zone and sorting them.
    CPlayer* screeners[2];
    bestTwoInFrontOfNet(s, GAME_SCREENING, screeners);
    CPlayer* const screener = screeners[0] != shooter ? screeners[0] : screeners[1];
    if (!screener)
        return nullptr;

    const int d = 1 - s;
    CPlayer* strongest[2];
    bestTwoInFrontOfNet(d, GAME_STRENGTH, strongest);
    screened = strongest[0] != defender ? strongest[0] : strongest[1];
    if (!screened) {
        screened = playersOnIce[d][3];
        if (screened && screened == defender)
            screened = playersOnIce[d][4];
        if (screened && screened == defender) {
            OnIceList& list = stepOnIce[d];
            for (CPlayer* player : list)
                player->pickKey = player->GameAttributes[GAME_STRENGTH];
            engine::sortBySortKeysDesc(list);
            screened = nullptr;
            for (CPlayer* player : list) {
                if (player != defender) {
                    screened = player;
                    break;
                }
            }
        }
    }
    return screened ? screener : nullptr;
}

void CSim::bestTwoInFrontOfNet(int side, int attribute, CPlayer* (&best)[2]) const
{
    // A later player displaces one only with a strictly higher value: the earlier of two equal ones stays first,
    // as a stable sort leaves them. When the first is displaced it is the best of the rest, so it moves down.
    best[0] = best[1] = nullptr;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* const player = playersOnIce[side][slot];
        if (!player || playerZones[side][slot] != kInFrontOfNet)
            continue;
        const uint16_t v = player->GameAttributes[attribute];
        if (!best[0] || v > best[0]->GameAttributes[attribute]) {
            best[1] = best[0];
            best[0] = player;
        } else if (!best[1] || v > best[1]->GameAttributes[attribute]) {
            best[1] = player;
        }
    }
}

QString CSim::shotOpeningLine(bool isRebound, const CPlayer* shooter, const CPlayer* goalie, bool oneTimer) const
{
    StepText text(*this);
    if (isRebound) {
        text += QLatin1Char('#');
        text += pbpLine505(game, shooter, goalie);
    } else if (currentZone == 23) {
        text += pbpLine483(game, shooter, goalie);
    } else if (oneTimer) {
        text += pbpLine490(game, shooter, goalie);
    } else if (lastActionKind == ActionKind::Move && currentZone == 20) {
        text += pbpLine493(game, shooter, goalie);
    } else {
        switch (shotType) {
        case 0:
            text += currentZone == 20 ? pbpLine494(game, shooter, goalie) : pbpLine485(game, shooter, goalie);
            break;
        case 1:
            text += currentZone == 20 || currentZone == 17 ? pbpLine486(game, shooter, goalie)
                                                           : pbpLine487(game, shooter, goalie);
            break;
        case 2:
            text += currentZone == 17 ? pbpLine488(game, shooter, goalie) : pbpLine489(game, shooter, goalie);
            break;
        default:
            text += pbpLine238(game, shooter, goalie);
            break;
        }
    }
    return text;
}

QString CSim::resolveShot(int s, bool isRebound)
{
    const int d = 1 - s;
    CPlayer* const shooter = puckCarrier;
    CPlayer* const defender = actionPlayer;
    CPlayer* const goalie = goalieOf(d);
    StepText text(*this);

    if (shooter)
        shooter->UpdateGameRating(9);
    const Strength defending = strengthOf(strengthSituation, d);
    const uint16_t actingCode = defending == EVEN ? 54 : defending == POWER_PLAY ? 56 : 58;
    if (defender)
        defender->UpdateGameRating(actingCode);
    for (CPlayer* player : playersOnIce[d]) {
        if (player && player != defender)
            player->UpdateGameRating(uint16_t(actingCode + 1));
    }
    if (shotPhase == SHOT_PHASE_REBOUND)
        shotPhase = SHOT_PHASE_DONE;

    if (shotType == -1) {
        switch (currentZone) {
        case 22:
        case 23:
        case 24:
            shotType = 1;
            break;
        case 19:
        case 21:
            shotType = unit() <= 0.24 ? 0 : 1;
            break;
        case 20:
            shotType = unit() <= 0.5 ? 0 : 1;
            break;
        case 16:
        case 18:
            shotType = g_Random.rand() <= 0.24 ? 1 : 2;
            break;
        case 17:
            shotType = g_Random.rand() <= 0.5 ? 1 : 2;
            break;
        default:
            shotType = 3;
            break;
        }
    }

    // The four weights of the outcome: miss, block, goal, save.
    double miss, block, goalWeight, save;
    if (isRebound) {
        miss = reboundMissWeight, block = 0.0, goalWeight = reboundGoalWeight, save = reboundSaveWeight;
    } else if (shotType == 0) {
        miss = missWeightClose, block = blockWeightClose, goalWeight = goalWeightClose, save = saveWeightClose;
    } else if (shotType == 1) {
        miss = missWeightMedium, block = blockWeightMedium, goalWeight = goalWeightMedium, save = saveWeightMedium;
    } else if (shotType == 2) {
        miss = missWeightLong, block = blockWeightLong, goalWeight = goalWeightLong, save = saveWeightLong;
    } else {
        miss = 2.0, block = 0.01, goalWeight = 0.0005, save = 6.0;
    }
    if (defender) {
        miss *= 1.0 + (attr(defender, GAME_CHECKING) * checkingFactor - leagueDefenceLevel) / 100.0;
        if (!isRebound) {
            const double accuracy = shooter ? attr(shooter, GAME_SHOOTING_ACCURACY) : 0.0;
            const double factor = 0.5 * (attr(defender, GAME_BALANCE) * 1.3 * checkingFactor - accuracy) +
                                  (attr(defender, GAME_SHOT_BLOCKING) * 1.3 * checkingFactor - leagueDefenceLevel);
            block *= 1.0 + factor / 100.0;
        }
    }
    if (currentZone >= 16 && currentZone <= 18)
        block *= 1.3;
    // Four or three skaters a side leave the ice open: fewer bodies stand in the shooting lanes to block a shot,
    // and fewer are back to take away the pass across or the man alone in front, so what reaches the net is the
    // better chance. The weights were set for five defenders; each missing one takes his share of the blocks and
    // leaves his room to the shooter. A man advantage has its own factors (below and in the action's weights).
    const double room = openIceRoom(strengthSituation);
    block /= room;
    goalWeight *= room;
    miss = std::max(0.0, miss);
    block = std::max(0.0, block);
    goalWeight = std::max(0.0, goalWeight);
    save = std::max(0.0, save);
    const bool emptyNet = goaliePulled[d];
    if (emptyNet)
        miss = 15.0, block = 0.0, goalWeight = 85.0, save = 0.0;

    // The opening line; a shot after a pass may be a one-timer, drawn whether or not the line is written.
    bool oneTimer = false;
    if (!isRebound && currentZone != 23 && lastActionKind == ActionKind::Pass) {
        double chance = 0.0;
        if (currentZone >= 16 && currentZone <= 18)
            chance = shotType == 2 ? 0.4 : shotType == 1 ? 0.2 : 0.0;
        else if (currentZone >= 19 && currentZone <= 21 && shotType == 1)
            chance = 0.1;
        oneTimer = unit() <= chance && chance > 0.0;
    }
    if (textOn) {
        // A shot's text is its opening line and the lines of what follows: written lines get room for them all at
        // once, rather than the opening line's own room grown at each.
        if (keepLines)
            text.reserve(kShotTextRoom);
        text += shotOpeningLine(isRebound, shooter, goalie, oneTimer);
    }

    const double wide = miss + block;
    const double onNet = save + goalWeight;
    if ((wide + onNet) * unit() <= wide) {
        if (wide * unit() <= miss) {
            // The lines of the miss follow the opening on lines of their own.
            if (textOn)
                text += QLatin1Char('#');
            const QString missed = resolveMissedShot(s);
            if (textOn)
                text += missed;
            shotOutcome = SHOT_MISSED;
        } else {
            actionPlayer = chooseShotBlocker(d, defender);
            if (textOn)
                text += QLatin1Char('#');
            const QString blocked = resolveBlockedShot(s);
            if (textOn)
                text += blocked;
            shotOutcome = SHOT_BLOCKED;
        }
        shotType = -1;
        stepSeconds += previousZone > 15 ? 1 : 2;
        return text;
    }

    CPlayer* screener = nullptr;
    CPlayer* screened = nullptr;
    bool screenWorks = false;
    if (!emptyNet) {
        // A man more, on the power play or with an extra attacker for the goalie, leaves a shooter open.
        const Strength attacking = strengthOf(strengthSituation, s);
        if (attacking == POWER_PLAY || hasExtraAttacker(s))
            goalWeight *= 1.15;
        if (strengthSituation == (s == SIDE_HOME ? STRENGTH_3_ON_5 : STRENGTH_5_ON_3))
            goalWeight *= 0.99;

        const double shotValue = shooter ? shooter->GetShotValue(shotType != 0) : 0.0;
        const uint16_t targeting = s == SIDE_HOME ? homeShotTargeting : awayShotTargeting;
        double t1 = 0.33, t2 = 0.66;
        if (targeting == 0)
            t1 = 0.5, t2 = 0.75;
        else if (targeting == 1)
            t1 = 0.25, t2 = 0.5;
        else if (targeting == 2)
            t1 = 0.25, t2 = 0.75;
        const double u = unit();
        const uint16_t target = u <= t1 ? 0 : u <= t2 ? 1 : 2;
        double goalieValue = std::max(int(leagueGoalieLevel) - 3, 0);
        if (goalie) {
            const bool outOfPosition = isRebound && 20.0 * unit() + 1.0 > attr(goalie, GAME_RECOVERY);
            goalieValue = goalie->GetSaveValue(target, outOfPosition);
        }

        screener = findScreen(s, shooter, defender, screened);
        if (screener) {
            const double screening = attr(screener, GAME_SCREENING);
            const double denominator = 2.0 * attr(screened, GAME_STRENGTH) + screening;
            screenWorks = denominator > 0.0 && unit() <= screening / denominator;
        }

        const double gettingOpen = shooter ? attr(shooter, GAME_GETTING_OPEN) : 0.0;
        goalWeight *= (100 + roundHalfUp((2.0 * shotValue + gettingOpen) / 3.0 - leagueOffenceLevel) -
                       roundHalfUp(goalieValue - leagueGoalieLevel)) /
                      100.0;

        const int base = isForwardSlot(shooter) ? 6 - int(forwardRangeLevel) : 14 - int(defenceRangeLevel);
        const int range = shooter ? shooter->GameAttributes[GAME_SHOOTING_RANGE] : 0;
        double reach = 0.0;
        if (shotType == 0)
            reach = 1.5 * (base + range - int(7.0 * unit() + 1.0) - 1);
        else if (shotType == 1)
            reach = 2.0 * (base + range - int(7.0 * unit() + 8.0) - 1);
        else if (shotType == 2)
            reach = 2.6 * (base + range - int(6.0 * unit() + 15.0) - 1);
        else
            reach = 2.6 * (base + range - 21);
        reach = std::min(reach, 0.0);
        goalWeight *= (100.0 + reach) / 100.0;

        if (s == SIDE_AWAY)
            goalWeight *= 0.92;
        if (screenWorks) {
            const int edge = std::min(10, std::max(1, 2 * (int(attr(screener, GAME_SCREENING)) -
                                                           int(attr(screened, GAME_STRENGTH)))));
            goalWeight *= 1.0 + edge / 100.0;
        }
    }

    if (onNet * unit() > goalWeight) {
        // Saved.
        if (!emptyNet && !isRebound && unit() <= deflectionChance(shooter, s)) {
            CPlayer* const deflector = chooseDeflector(s);
            if (!deflector && g_trace_mode)
                writeTraceLine(QString(), QStringLiteral("Match Engine - No deflection player available!"));
            if (deflector && textOn) {
                text += QLatin1Char('#');
                text += pbpLine509(game, deflector);
            }
        }
        shotOutcome = SHOT_SAVE;
        text += resolveSave(s, uint16_t(shotType), false, false);
    } else {
        if (!emptyNet) {
            if (!isRebound && unit() <= deflectionChance(shooter, s)) {
                CPlayer* const deflector = chooseDeflector(s);
                if (!deflector) {
                    if (g_trace_mode)
                        writeTraceLine(QString(), QStringLiteral("Match Engine - No deflection player available!"));
                } else {
                    if (textOn) {
                        text += QLatin1Char('#');
                        text += pbpLine509(game, deflector);
                    }
                    if (secondLastPasser == deflector)
                        secondLastPasser = nullptr;
                    if (lastPasser == deflector)
                        lastPasser = nullptr;
                    if (!lastPasser) {
                        lastPasser = secondLastPasser;
                        secondLastPasser = nullptr;
                    }
                    secondLastPasser = lastPasser;
                    lastPasser = shooter;
                    puckCarrier = deflector;
                    deflector->UpdateGameRating(78);
                    currentZone = 20;
                    shotType = 0;
                    for (int slot : {3, 4}) {
                        if (CPlayer* player = playersOnIce[d][slot])
                            player->UpdateGameRating(66);
                    }
                }
            }
            if (!secondLastPasser) {
                double limit = 40.0;
                if (leagueRules && 30.0 * leagueRules->AssistsPerGoal < 40.0)
                    limit = std::trunc(30.0 * leagueRules->AssistsPerGoal);
                if (100.0 * unit() + 1.0 <= limit) {
                    if (CPlayer* candidate = chooseAssistCandidate(s)) {
                        if (!lastPasser)
                            lastPasser = candidate;
                        else
                            secondLastPasser = candidate;
                    }
                }
            }
        }
        shotOutcome = SHOT_GOAL;
        text += resolveGoal(s, uint16_t(shotType), false, false);
    }
    shotType = -1;
    stepSeconds += previousZone > 15 ? 1 : 2;
    return text;
}
