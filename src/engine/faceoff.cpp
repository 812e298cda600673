// CSim: the faceoff after a stoppage: the takers, the draw, who gets the puck, its statistics and its event.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

constexpr int kCentreSlot = 1;

// The zone-class counters of the running game's line, by their place in its unstored counters: zones 16 and above,
// 10 to 15, below 10.
constexpr int kFaceoffsZone16to24 = 0;
constexpr int kFaceoffsZone10to15 = 1;
constexpr int kFaceoffsZone1to9 = 2;

enum ZoneClass { OWN_END, NEUTRAL, ATTACKING_END };

ZoneClass zoneClass(int32_t zone)
{
    if (zone <= 9)
        return OWN_END;
    return zone <= 15 ? NEUTRAL : ATTACKING_END;
}

uint16_t wonRatingCode(ZoneClass zone)
{
    return zone == OWN_END ? 13 : (zone == NEUTRAL ? 14 : 7);
}

uint16_t lostRatingCode(ZoneClass zone)
{
    return zone == OWN_END ? 33 : (zone == NEUTRAL ? 34 : 26);
}

int faceoffValue(const CPlayer* taker)
{
    return taker ? taker->GameAttributes[GAME_FACEOFFS] : 0;
}

bool homePowerPlay(int32_t s)
{
    return s == STRENGTH_5_ON_4 || s == STRENGTH_5_ON_3 || s == STRENGTH_4_ON_3;
}

bool awayPowerPlay(int32_t s)
{
    return s == STRENGTH_4_ON_5 || s == STRENGTH_3_ON_5 || s == STRENGTH_3_ON_4;
}

}  // namespace

CPlayer* CSim::faceoffReplacement(int side) const
{
    CPlayer* const* onIce = playersOnIce[side];
    CPlayer* left = onIce[0];
    CPlayer* right = onIce[2];
    if (left && right)
        return left->Faceoffs >= right->Faceoffs ? left : right;
    if (left)
        return left;
    if (right)
        return right;
    return onIce[3] ? onIce[3] : onIce[4];
}

CPlayer* CSim::randomSkaterOnIce(int side)
{
    bool anyone = false;
    for (CPlayer* player : playersOnIce[side])
        anyone = anyone || player;
    if (!anyone)
        return nullptr;
    for (;;) {
        int slot = int(double(kOnIceSlots) * g_Random.rand());
        if (slot >= kOnIceSlots)
            slot = kOnIceSlots - 1;
        if (playersOnIce[side][slot])
            return playersOnIce[side][slot];
    }
}

QString CSim::resolveFaceoff()
{
    puckCarrier = lastPasser = secondLastPasser = previousPuckCarrier = nullptr;
    possessionSide = SIDE_HOME;
    loosePuck = false;
    shotType = -1;
    faceoffResult = 0;
    currentActionKind = ActionKind::NoAction;
    const int32_t z0 = currentZone;

    // The side on the power play is rated for every faceoff it forces, violations included.
    const bool homeAhead = homePowerPlay(strengthSituation);
    if (homeAhead || awayPowerPlay(strengthSituation)) {
        for (CPlayer* player : playersOnIce[homeAhead ? SIDE_HOME : SIDE_AWAY])
            if (player)
                player->UpdateGameRating(22);
    }

    // Zone starts: the on-ice players by their own end, then every dressed skater once more. Each is one counter of
    // the skater's game line: where his running lines are known (the bench records kept by dressed place), the
    // counter and the delta's rating sums go straight to his two lines, as his routine adds them; the delta's other
    // fields are zero and change nothing.
    using Counter = int;
    Counter lastDirect = -1;  // the counter of the last credit when it went straight to the lines
    // The running game and its id, read once: no credit changes the game, its id or its dressed list.
    const Game* const running = game;
    const int32_t runningId = running ? running->GetId() : -1;
    // known: the bench record of the skater's dressed place, or null where there is none (no running game, a place
    // not known or beyond the records).
    const auto credit = [this, &lastDirect, running, runningId](CPlayer* player, RunningSkaterLines* known,
                                                                 Counter counter) {
        if (!known || known->player != player || known->game != running || known->gameId != runningId ||
            !known->line || player->GameSkaterLine != known->line || player->GameSkaterSeasonLine != known->season) {
            statDelta.Clear();
            statDelta.unstoredCounters[counter] = 1;
            player->AddSkaterGameStats(statDelta, running);
            lastDirect = -1;
            if (known)
                *known = RunningSkaterLines{player, running, runningId, player->GameSkaterLine,
                                            player->GameSkaterSeasonLine};
            return;
        }
        // The delta's rating sums are zero; adding them still turns a negative zero into zero, as the routine does.
        if (SkaterSeasonLine* season = known->season) {
            season->gameRating += 0.0;
            season->ratingDoubles[0] += 0.0;
            season->ratingDoubles[1] += 0.0;
        }
        SkaterGameLine* line = known->line;
        uint16_t& value = line->unstoredCounters[counter];
        value = uint16_t(value + 1);
        line->gameRating += 0.0;
        line->ratingDoubles[0] += 0.0;
        line->ratingDoubles[1] += 0.0;
        lastDirect = counter;
    };
    // An on-ice player's bench record: that of his place in the dressed list, as the sheet copy remembers it; null
    // when the place is not known.
    const auto recordOf = [this, running](const CPlayer* player) -> RunningSkaterLines* {
        if (!running)
            return nullptr;
        const DressedPlace& known = dressedPlaces[playerTableEntry(player)];
        const QList<CPlayer*>& dressed = running->m_lPlayers;
        return known.player == player && known.place >= 0 && known.place < dressed.size() &&
                       dressed.at(known.place) == player && known.place < kBenchLinePlaces
                   ? &benchLines[known.place]
                   : nullptr;
    };
    const Counter byClass[3] = {kFaceoffsZone1to9, kFaceoffsZone10to15, kFaceoffsZone16to24};
    const ZoneClass homeClass = zoneClass(z0);
    const ZoneClass awayClass = homeClass == NEUTRAL ? NEUTRAL : (homeClass == OWN_END ? ATTACKING_END : OWN_END);
    const Counter homeCounter = byClass[homeClass];
    const Counter awayCounter = byClass[awayClass];
    for (CPlayer* player : playersOnIce[SIDE_HOME])
        if (player)
            credit(player, recordOf(player), homeCounter);
    for (CPlayer* player : playersOnIce[SIDE_AWAY])
        if (player)
            credit(player, recordOf(player), awayCounter);
    if (running) {
        const QList<CPlayer*>& dressed = running->m_lPlayers;
        const int count = dressed.size();
        const QList<CPlayer*>::const_iterator first = dressed.cbegin();
        // Each side's skaters take the counter of their own end, as the on-ice players above do. The places with a
        // bench record come first; the rest have none.
        const int withRecords = std::min(count, int(kBenchLinePlaces));
        for (int place = 0; place < withRecords; ++place) {
            CPlayer* player = first[place];
            if (!player || player->Position == POSITION_GOALIE)
                continue;
            credit(player, &benchLines[place], player->GameIsHome != 0 ? homeCounter : awayCounter);
        }
        for (int place = withRecords; place < count; ++place) {
            CPlayer* player = first[place];
            if (!player || player->Position == POSITION_GOALIE)
                continue;
            credit(player, nullptr, player->GameIsHome != 0 ? homeCounter : awayCounter);
        }
    }
    // The scratch delta is left as the last credit leaves it.
    if (lastDirect >= 0) {
        statDelta.Clear();
        statDelta.unstoredCounters[lastDirect] = 1;
    }

    // The takers: a centre waved out last time gives way to a replacement once.
    CPlayer* homeCentre = playersOnIce[SIDE_HOME][kCentreSlot];
    CPlayer* awayCentre = playersOnIce[SIDE_AWAY][kCentreSlot];
    if (homeCentreWavedOut) {
        homeFaceoffTaker = faceoffReplacement(SIDE_HOME);
        homeCentreWavedOut = false;
    } else {
        homeFaceoffTaker = homeCentre ? homeCentre : faceoffReplacement(SIDE_HOME);
    }
    if (awayCentreWavedOut) {
        awayFaceoffTaker = faceoffReplacement(SIDE_AWAY);
        awayCentreWavedOut = false;
    } else {
        awayFaceoffTaker = awayCentre ? awayCentre : faceoffReplacement(SIDE_AWAY);
    }

    StepText text(*this);
    if (!homeFaceoffTaker && !awayFaceoffTaker) {
        // Nobody on the ice to take it: drop the puck loose rather than repeat the faceoff for ever.
        loosePuck = true;
        gameState = GAME_STATE_PLAY;
        stepSeconds = 1;
        return text;
    }

    const int h = faceoffValue(homeFaceoffTaker);
    const int a = faceoffValue(awayFaceoffTaker);
    const int roll = int(double(h + a + 5) * g_Random.rand() + 1.0);

    eventScratch = GameEvent();
    eventScratch.m_nKind = 9;
    eventScratch.m_nTime = uint16_t(elapsedPeriodSeconds(clockSeconds, periodIndex + 1));
    eventScratch.m_nPeriod = uint16_t(periodIndex + 1);
    eventScratch.m_nSituation = uint16_t(overtimeCount);
    eventScratch.m_iPlayer3 = -1;
    eventScratch.m_iGoalieId = -1;

    if (roll <= h + a) {
        const int winSide = roll <= h ? SIDE_HOME : SIDE_AWAY;
        CPlayer* winner = winSide == SIDE_HOME ? homeFaceoffTaker : awayFaceoffTaker;
        CPlayer* loser = winSide == SIDE_HOME ? awayFaceoffTaker : homeFaceoffTaker;
        const ZoneClass zone = zoneClass(z0);
        winner->UpdateGameRating(wonRatingCode(zone));
        if (loser)
            loser->UpdateGameRating(lostRatingCode(zone));
        homeWonFaceoff = winSide == SIDE_HOME;
        if (textOn)
            text += pbpLine244(game, winner, loser);
        puckCarrier = randomSkaterOnIce(winSide);
        if (puckCarrier) {
            faceoffWinnerSide = winSide;
            if (puckCarrier != winner)
                lastPasser = winner;
        }
        statDelta.Clear();
        statDelta.faceoffs = 1;
        statDelta.faceoffsWon = 1;
        winner->AddSkaterGameStats(statDelta, game);
        if (loser) {
            statDelta.faceoffsWon = 0;
            loser->AddSkaterGameStats(statDelta, game);
        }
        // The zone was seen from the side that had the puck before the stoppage.
        if (stepPossession != winSide)
            mirrorZone();
        eventScratch.m_iPlayer1 = winner->GetId();
        const CTeam* team = teamOf(winSide);
        eventScratch.m_nTeamId = team ? uint16_t(team->GetId()) : uint16_t(0);
        eventScratch.m_iPlayer2 = loser ? loser->GetId() : -1;
        eventScratch.m_nDetail3 = uint16_t(currentZone);
        if (game)
            recordEvent();
        gameState = GAME_STATE_PLAY;
        possessionSide = uint8_t(winSide);
        faceoffResult = winSide == SIDE_HOME ? 1 : 2;
        stepSeconds = z0 == kCentreIceZone ? 3 : 1;
        return text;
    }

    // A violation: a centre who was taking the draw himself is waved out for the next one.
    const double r = g_Random.rand();
    bool awayOut = false;
    bool homeOut = false;
    if (r <= 0.45 || r > 0.9) {
        awayOut = awayFaceoffTaker && awayFaceoffTaker == awayCentre;
        if (awayOut) {
            awayCentreWavedOut = true;
            playDetail = 30;
        }
    }
    if (r > 0.45) {
        homeOut = homeFaceoffTaker && homeFaceoffTaker == homeCentre;
        if (homeOut) {
            homeCentreWavedOut = true;
            playDetail = awayOut ? 31 : 29;
        }
    }
    if (textOn) {
        if (r <= 0.45)
            text += pbpLine245(game, awayFaceoffTaker, homeFaceoffTaker);
        else
            text += pbpLine245(game, homeFaceoffTaker, awayFaceoffTaker);
    }
    gameState = GAME_STATE_FACEOFF;
    stepSeconds = 0;
    return text;
}
