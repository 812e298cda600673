// CSim: the TAKEAWAY and GIVEAWAY actions, which hand the puck straight to the other side, with the event and the
// statistic each one records.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/play_draws.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Resolves a takeaway or a giveaway in a fixed order: record the event, credit the statistic, add
// the text, and last switch possession. The event has to come first because it stores currentZone,
// and the switch calls mirrorZone. A takeaway draws its winner from the players of the side
// without the puck, while a giveaway goes straight to actionPlayer. Both use up one second, even
// when the puck stays where it is.
bool weightedBefore(const CPlayer* a, const CPlayer* b)
{
    if (a->pickWeight != b->pickWeight)
        return a->pickWeight > b->pickWeight;
    return a->GetLastName() < b->GetLastName();
}

}  // namespace

CPlayer* CSim::chooseTakeawayPlayer(int side, const CPlayer* favoured)
{
    for (CPlayer* player : playersOnIce[side]) {
        if (!player)
            continue;
        // The bonus touches stickchecking only: 15 counts as 18 for the favoured player, who can
        // still lose to another's draw.
        const double f = player == favoured ? 1.2 : 1.0;
        player->pickWeight = f * player->GameAttributes[GAME_STICKCHECKING] + player->GameAttributes[GAME_AGILITY] +
                             player->GameAttributes[GAME_DEFENSIVE_READ] + 1.0 + 50.0 * playdraws::unit();
    }
    // The list is a reference, so stepOnIce itself is left in weight order, heaviest first. The
    // random part is drawn before the sort because the comparison must not change while it runs.
    OnIceList& list = stepOnIce[side];
    std::sort(list.begin(), list.end(), weightedBefore);
    return list.isEmpty() ? nullptr : list.first();
}

// Both actions store kind 8 with the gainer's team. The first player is the gainer in a takeaway
// and the loser in a giveaway, which tells the two apart. All three pointers must be non-null.
void CSim::recordTurnover(CPlayer* first, CPlayer* second, const CPlayer* gainer)
{
    eventScratch = GameEvent();
    eventScratch.m_nKind = 8;
    eventScratch.m_nTime = uint16_t(elapsedPeriodSeconds(clockSeconds, periodIndex + 1));
    // periodIndex counts from 0, so the first period is stored as 1.
    eventScratch.m_nPeriod = uint16_t(periodIndex + 1);
    eventScratch.m_nSituation = uint16_t(overtimeCount);
    const CTeam* const team = gainer->GameIsHome ? homeTeam : awayTeam;
    eventScratch.m_nTeamId = team ? uint16_t(team->GetId()) : uint16_t(0);
    eventScratch.m_nDetail3 = uint16_t(currentZone);
    eventScratch.m_iPlayer1 = first->GetId();
    eventScratch.m_iPlayer2 = second->GetId();
    if (game)
        recordEvent();
}

void CSim::changePossessionTo(CPlayer* gainer)
{
    puckCarrier = gainer;
    // Passes made by the side that lost the puck must not stay linked to the new carrier.
    lastPasser = secondLastPasser = nullptr;
    possessionSide = possessionSide == SIDE_HOME ? SIDE_AWAY : SIDE_HOME;
    mirrorZone();
    shotType = -1;
}

QString CSim::resolveTakeaway()
{
    StepText text(*this);
    CPlayer* const carrier = puckCarrier;
    if (carrier && !actionPlayer) {
        // Nobody to take it; the line is shown even without the play-by-play texts.
        text += phrase("The player keeps the puck (TA)!");
    } else if (carrier) {
        CPlayer* const taker =
            chooseTakeawayPlayer(possessionSide == SIDE_HOME ? SIDE_AWAY : SIDE_HOME, actionPlayer);
        if (taker) {
            // The draw may pick someone other than the player the action named, so actionPlayer is
            // replaced to match.
            actionPlayer = taker;
            recordTurnover(taker, carrier, taker);
            taker->UpdateGameRating(21);
            statDelta.Clear();
            statDelta.takeaways = 1;
            taker->AddSkaterGameStats(statDelta, game);
            if (textOn)
                text += pbpLine251(game, carrier, taker);
            changePossessionTo(taker);
        }
    }
    stepSeconds += 1;
    return text;
}

QString CSim::resolveGiveaway()
{
    StepText text(*this);
    CPlayer* const carrier = puckCarrier;
    CPlayer* const defender = actionPlayer;
    if (carrier) {
        // Comes before the defender check, so the carrier's rating is updated even when he keeps
        // the puck.
        carrier->UpdateGameRating(27);
        if (!defender) {
            // Nobody to give it to; the line is shown even without the play-by-play texts.
            text += phrase("The offense player keeps the puck (GA)!");
        } else {
            recordTurnover(carrier, defender, defender);
            statDelta.Clear();
            statDelta.giveaways = 1;
            carrier->AddSkaterGameStats(statDelta, game);
            if (textOn)
                text += pbpLine250(game, carrier, defender);
            changePossessionTo(defender);
        }
    }
    stepSeconds += 1;
    return text;
}
