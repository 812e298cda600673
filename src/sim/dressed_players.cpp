// CSim: the player half of a game's initialisation: who is dressed, their rows and game lines, form and
// fatigue, the tactics' zone charts, position experience, the opening line-up, fighting limits, the engine's
// scaling of the game-day values and players who play hurt.
#include "engine/sim.h"

#include "sim/game_participants.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Offence, defence, goalie and physical copies: the values the engine rescales and keeps in a player's row.
constexpr int kLastRatedValue = GAME_FIGHTING;

bool isAmong(const CPlayer* player, const CPlayer* const* list, int count)
{
    // Compares pointers, so the null entry of a missing goalie or fighter never matches a dressed
    // player.
    for (int i = 0; i < count; ++i)
        if (list[i] == player)
            return true;
    return false;
}

void traceEmptySlot(const char* what)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Game_Ini"), QString::fromLatin1(what));
}

}  // namespace

int CSim::firstFightingLimit(int fightValue)
{
    // The limit falls as fightValue rises: 0 gives 16, 350 gives 11, and from 1120 on it is 0. The
    // floor at 0 matters because the limit is later stored in an unsigned attribute.
    return std::max(0, int(std::trunc(10.0 - fightValue / 1400.0 * 20.0 + 6.0)));
}

int CSim::secondFightingLimit(int fightValue)
{
    // The same slope, starting 6 lower: 0 gives 10, 350 gives 5, and from 700 on it is 0.
    return std::max(0, int(std::trunc(10.0 - fightValue / 1400.0 * 20.0)));
}

// Needs the teams, goalies, tactics, units and unit codes already in place, and does nothing
// without a game. The steps build on each other: the players must be dressed before their values
// are set, and the fighting limits apply to the values before the engine's scale stretches them.
void CSim::setUpGamePlayers()
{
    if (!game)
        return;
    const uint16_t type = game->GetType();
    CPlayer* const goalies[4] = {homeGoalie, homeBackupGoalie, awayGoalie, awayBackupGoalie};

    // 1. Dress the players. A second initialisation of the same game starts the list afresh.
    game->m_lPlayers.clear();
    // Goalies are told apart by pointer: the side's starter and backup open their game lines with
    // a different flag, and the backup's rating is set to 0. A goalie who is neither is dressed
    // but gets no game lines.
    const auto dress = [&](CPlayer* player, bool home) {
        game->m_lPlayers.append(player);
        player->PrepareForGame(home ? homeTeam : awayTeam, home);
        if (player->IsSkater()) {
            player->StartSkaterGameLines(game);
        } else if (player == (home ? homeGoalie : awayGoalie)) {
            player->StartGoalieGameLines(game, true);
        } else if (player == (home ? homeBackupGoalie : awayBackupGoalie)) {
            player->StartGoalieGameLines(game, false);
            player->GameRating = 0.0;
        }
    };
    for (const GameParticipant& participant : gameParticipants(type, homeTeam, awayTeam))
        dress(participant.player, participant.home);

    // 2-3. Form of the day, stamina and the goalies' fatigue.
    for (CPlayer* player : game->m_lPlayers) {
        applyGameDayForm(player);
        // The four named goalies are left out here; the loop below handles their fatigue instead,
        // and only when Fitness is under 100.
        if (!isAmong(player, goalies, 4))
            player->SetGameEnergy();
    }
    for (CPlayer* goalie : goalies)
        if (goalie && goalie->Fitness < 100)
            goalie->ApplyGoalieFatigue();

    // 4. Zone charts of both sides' tactics, home first.
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        // Both sides share one flat array: home charts start at 0, away charts at CHART_COUNT.
        const int base = side == SIDE_HOME ? 0 : CHART_COUNT;
        for (int chart = 0; chart < CHART_COUNT; ++chart) {
            // Several charts may come from one tactic, so the kind is looked up per chart. Without
            // a tactic the chart keeps what it held before.
            const CTactic* tactic = gameTactics[side][zoneChartTacticKind(chart)];
            if (tactic)
                zoneCharts[base + chart] = tactic->zoneCharts[chart];
        }
    }

    // 5. Experience at the positions the players are lined up at.
    const auto gainExperience = [](CPlayer* player, uint16_t position) {
        // A short unit list or an empty place arrives here as null, since value() returns a
        // default for an index out of range.
        if (!player)
            return;
        const uint16_t rating = player->GetPositionRating(position, 0);
        // A rating of 19 or more no longer grows, and no random number is drawn for it.
        if (rating > 18)
            return;
        const int roll = int(g_Random.randScaled(100.0) + 1);
        // Growth slows as the rating rises: a rating of 10 needs a roll of 11 or less, a rating of
        // 18 one of 3 or less. A success adds a single point.
        if (roll <= 21 - rating)
            player->SetPositionRating(position, 0, uint16_t(rating + 1));
    };
    static const uint16_t kForwardPositions[3] = {POSITION_LEFT_WING, POSITION_CENTRE, POSITION_RIGHT_WING};
    // Twelve slots are four lines of left wing, centre and right wing, so slot 7 is the third
    // line's centre. A player who fills several slots rolls for each of them.
    for (int slot = 0; slot < 12; ++slot)
        for (int side : {SIDE_HOME, SIDE_AWAY})
            gainExperience(unitPlayers[side][PLAYERS_FORWARDS].value(slot), kForwardPositions[slot % 3]);
    // Defence slots come in pairs, the even one on the left and the odd one on the right.
    for (int slot = 0; slot < 8; ++slot)
        for (int side : {SIDE_HOME, SIDE_AWAY})
            gainExperience(unitPlayers[side][PLAYERS_DEFENCE].value(slot),
                           slot % 2 == 0 ? POSITION_LEFT_DEFENCE : POSITION_RIGHT_DEFENCE);

    // 6. The opening line-up: one shift for everybody who starts.
    const auto creditShift = [&](CPlayer* player) {
        // statDelta is shared by the whole simulation object, so it is cleared first; leftover
        // figures would otherwise be credited along with the shift.
        statDelta.Clear();
        statDelta.extraCountersD[1] = 1;
        if (player)
            player->AddSkaterGameStats(statDelta, game);
    };
    static const char* const kForwardTraces[3] = {"LW1 not set!", "C1 not set!", "RW1 not set!"};
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        CPlayer** ice = playersOnIce[side];
        const QVector<CPlayer*>& forwards = unitPlayers[side][PLAYERS_FORWARDS];
        const QVector<CPlayer*>& defence = unitPlayers[side][PLAYERS_DEFENCE];
        const int32_t* codes = side == SIDE_HOME ? homeUnitCodes : awayUnitCodes;
        const int line = codes[UNIT_CODE_EVEN_FORWARDS];
        for (int slot = 0; slot < 3; ++slot) {
            ice[slot] = forwards.value(line * 3 + slot);
            creditShift(ice[slot]);
        }
        // A separate pass, because a substitute is compared with both other forwards and those
        // must be placed first.
        for (int slot = 0; slot < 3; ++slot) {
            if (ice[slot])
                continue;
            traceEmptySlot(kForwardTraces[slot]);
            // For an empty centre this tries slots 4, 7 and 10 in turn. A player already on the
            // ice as another forward is skipped, and if nobody fits the place stays empty.
            for (int candidateLine = 1; candidateLine < 4; ++candidateLine) {
                CPlayer* candidate = forwards.value(candidateLine * 3 + slot);
                if (candidate && candidate != ice[(slot + 1) % 3] && candidate != ice[(slot + 2) % 3]) {
                    ice[slot] = candidate;
                    creditShift(candidate);
                    break;
                }
            }
        }
        // Defence codes start at 21, so 21 is pair 0 and 23 is pair 2, which takes slots 4 and 5.
        const int pair = codes[UNIT_CODE_EVEN_DEFENCE] - 21;
        for (int slot = 0; slot < 2; ++slot) {
            // On the ice, places 0 to 2 are the forwards and 3 and 4 the defence.
            ice[3 + slot] = defence.value(pair * 2 + slot);
            creditShift(ice[3 + slot]);
        }
        static const char* const kDefenceTraces[2] = {"LD1 not set!", "RD1 not set!"};
        for (int slot = 0; slot < 2; ++slot) {
            if (ice[3 + slot])
                continue;
            traceEmptySlot(kDefenceTraces[slot]);
            for (int candidatePair = 1; candidatePair < 4; ++candidatePair) {
                CPlayer* candidate = defence.value(candidatePair * 2 + slot);
                // The substitute must not be the partner already standing at the other defence
                // place.
                if (candidate && candidate != ice[3 + (1 - slot)]) {
                    ice[3 + slot] = candidate;
                    creditShift(candidate);
                    break;
                }
            }
        }
    }

    // 7. Fighting limits: a league that fights little keeps two fighters per side.
    const int firstLimit = firstFightingLimit(fightValue);
    const int secondLimit = secondFightingLimit(fightValue);
    CPlayer* fighters[2][2] = {};  // [side][place]
    for (CPlayer* player : game->m_lPlayers) {
        if (!player->IsSkater())
            continue;
        uint16_t& fighting = player->GameAttributes[GAME_FIGHTING];
        // The cap comes before the places are handed out, so the comparisons below see capped
        // values. They are strict, and a later player with an equal value does not displace an
        // earlier one.
        if (fighting > firstLimit)
            fighting = uint16_t(firstLimit);
        CPlayer** places = fighters[player->GameIsHome ? SIDE_HOME : SIDE_AWAY];
        if (!places[0])
            places[0] = player;
        else if (!places[1])
            places[1] = player;
        else if (fighting > places[0]->GameAttributes[GAME_FIGHTING])
            places[0] = player;
        else if (fighting > places[1]->GameAttributes[GAME_FIGHTING])
            places[1] = player;
    }
    // A second pass, because the holders of the places are known only once the whole list has been
    // seen. With fightValue 350 the limits are 11 and 5: a skater at 14 is first cut to 11, then
    // to 5 unless he holds a place.
    for (CPlayer* player : game->m_lPlayers) {
        if (!player->IsSkater() || isAmong(player, &fighters[0][0], 4))
            continue;
        uint16_t& fighting = player->GameAttributes[GAME_FIGHTING];
        if (fighting >= 20)
            fighting = 13;
        else if (fighting >= 18)
            fighting = 12;
        else if (fighting >= 15)
            fighting = 11;
        else if (fighting > secondLimit)
            fighting = uint16_t(secondLimit);
    }

    // 8. The engine's scale: values above 20 stretch; goalies start a little colder and warm up with their streak.
    for (CPlayer* player : game->m_lPlayers) {
        if (player->IsSkater()) {
            for (int index = GAME_SCREENING; index <= kLastRatedValue; ++index) {
                uint16_t& value = player->GameAttributes[index];
                // Meets the old scale at 20 and is three times as steep above it: 21 becomes 23
                // and 25 becomes 35.
                if (value > 20)
                    value = uint16_t(3 * value - 40);
            }
        } else {
            for (int index = GAME_G_POSITIONING; index <= GAME_REFLEXES; ++index) {
                uint16_t& value = player->GameAttributes[index];
                // The floor of 1 keeps a low value from dropping below zero and wrapping round in
                // the unsigned field.
                value = uint16_t(std::max(1, int(value) - 2));
                // Drawn anew for each attribute, so a goalie's values do not all move by the same
                // amount.
                value = uint16_t(value + int(g_Random.randScaled(player->StreakCounter + 2)));
            }
        }
    }

    // 9-10. The engine's rows of the dressed players, lowered for those who play hurt.
    buildGameSheet();
}
