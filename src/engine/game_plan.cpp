// The game plan: its entries, the situation of a side, the template for it, and the game following it.
#include "engine/game_plan.h"

#include "engine/sim.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

TacticTemplate* tacticTemplateById(int id)
{
    // The walk is linear and skips null entries, so a list with gaps is fine; with a duplicate id
    // the earlier template hides the later one.
    for (TacticTemplate* each : qAsConst(g_TacticTemplateList))
        if (each && each->id == id)
            return each;
    return nullptr;
}

uint16_t gamePlanEntry(const CTeam& team, int entry)
{
    // Entry 13 is table 2, slot 3: the same pair of part and score situation that gamePlanTemplate
    // reads.
    return entry >= 0 && entry < 20 ? team.fiveSlotTables[entry / 5][entry % 5] : kNoPlanTemplate;
}

void setGamePlanEntry(CTeam& team, int entry, uint16_t templateId)
{
    // An entry outside the plan is dropped without a word.
    if (entry >= 0 && entry < 20)
        team.fiveSlotTables[entry / 5][entry % 5] = templateId;
}

int gamePlanPart(int periodIndex, int clockSeconds, int periodSeconds)
{
    // An index below 0 counts as the first period.
    if (periodIndex <= 1)
        return periodIndex < 0 ? 0 : periodIndex;
    // The clock runs down, and the exact midpoint belongs to the second half: of 1200 seconds, 601
    // left gives 2 and 600 left gives 3.
    if (periodIndex == 2)
        return clockSeconds * 2 > periodSeconds ? 2 : 3;
    return 3;
}

int gamePlanScoreSituation(int ownGoals, int otherGoals)
{
    const int lead = ownGoals - otherGoals;
    if (lead >= 2)
        return 0;
    if (lead == 1)
        return 1;
    if (lead == 0)
        return 2;
    return lead == -1 ? 3 : 4;
}

const TacticTemplate* gamePlanTemplate(const CTeam& team, int part, int situation)
{
    if (part < 0 || part > 3 || situation < 0 || situation > 4)
        return nullptr;
    const uint16_t id = team.fiveSlotTables[part][situation];
    return id == kNoPlanTemplate ? nullptr : tacticTemplateById(id);
}

bool hasGamePlan(const CTeam& team)
{
    if (g_TacticTemplateList.isEmpty())
        return false;
    // An entry whose template is gone from the list does not count, so a plan made only of such
    // entries leaves the side without one.
    for (const auto& row : team.fiveSlotTables)
        for (uint16_t entry : row)
            if (entry != kNoPlanTemplate && tacticTemplateById(entry))
                return true;
    return false;
}

void CSim::startGamePlans()
{
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        const CTeam* team = side == SIDE_HOME ? homeTeam : awayTeam;
        // A team without a plan keeps what the game set up and what the user changes during it.
        gamePlanActive[side] = team && hasGamePlan(*team);
        // No situation is -1, so the first followGamePlans after this applies the values whatever
        // the score.
        gamePlanSituation[side] = -1;
    }
}

void CSim::followGamePlans()
{
    if (!game || (!gamePlanActive[SIDE_HOME] && !gamePlanActive[SIDE_AWAY]))
        return;
    const int part = gamePlanPart(periodIndex, clockSeconds, periodSeconds);
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        if (!gamePlanActive[side])
            continue;
        const int own = side == SIDE_HOME ? game->m_nHomeGoals : game->m_nAwayGoals;
        const int other = side == SIDE_HOME ? game->m_nAwayGoals : game->m_nHomeGoals;
        // One number from 0 to 19 holds both halves: trailing 2-3 early in the third period is 2 *
        // 5 + 3 = 13, while the side ahead gets 11.
        const int situation = part * 5 + gamePlanScoreSituation(own, other);
        // Values are written only when the situation changes; writing them at every step would
        // undo whatever else set these fields in between.
        if (situation == gamePlanSituation[side])
            continue;
        gamePlanSituation[side] = int8_t(situation);
        const CTeam* team = side == SIDE_HOME ? homeTeam : awayTeam;
        const TacticTemplate* chosen = gamePlanTemplate(*team, situation / 5, situation % 5);
        // Without a template for the situation the club's own tactics come back, so the previous
        // template's values do not linger.
        applyGamePlanValues(side, chosen ? chosen->settings : team->tacticSettings);
    }
}

void CSim::applyGamePlanValues(int side, const uint16_t* values)
{
    (side == SIDE_HOME ? homeShotTargeting : awayShotTargeting) = values[TacticTemplate::SHOT_TARGETING] <= 3
                                                                      ? values[TacticTemplate::SHOT_TARGETING]
                                                                      : 0;
    marking[side] = values[TacticTemplate::MARKING];
    const uint16_t goalieSwitch = values[TacticTemplate::GOALIE_SWITCH];
    // Settings 0 to 4 become 3 to 7 goals; a higher one leaves the side's present limit alone.
    if (goalieSwitch <= 4)
        (side == SIDE_HOME ? homeGoalieHookGoals : awayGoalieHookGoals) = uint16_t(goalieSwitch + 3);
    // The home side's two times sit at 0 and 1, the away side's at 2 and 3.
    const int first = side == SIDE_HOME ? 0 : 2;
    pullGoalieTime[first] = values[TacticTemplate::PULL_GOALIE_ONE_GOAL];
    pullGoalieTime[first + 1] = values[TacticTemplate::PULL_GOALIE_TWO_GOALS];
    // The template keeps its targets in club order, while the game's table holds both sides;
    // gameTargetIndex translates each position, so the other side's targets stay untouched.
    for (int position = 0; position < TacticTemplate::kClubTargetCount; ++position)
        gameIceTimeTargets[gameTargetIndex(side, position)] =
            values[TacticTemplate::FIRST_ICE_TIME_TARGET + position];
}
