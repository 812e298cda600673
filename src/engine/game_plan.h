// A team's game plan: the tactic template it plays in each part of the game and score situation, and the lookup
// of templates by id that the plan and the tactics screens share.
#pragma once

#include <cstdint>

class CTeam;
class TacticTemplate;

// A game-plan entry that names no template.
inline constexpr uint16_t kNoPlanTemplate = 9999;

// The first template of g_TacticTemplateList with the id; null when none has it.
TacticTemplate* tacticTemplateById(int id);

// Entry p x 5 + s of the team's plan (the stored five-slot tables); 9999 outside 0-19.
uint16_t gamePlanEntry(const CTeam& team, int entry);
void setGamePlanEntry(CTeam& team, int entry, uint16_t templateId);
// The part of the game: 0-1 the first two periods, 2 the third period's first half, 3 its second half and
// overtime; from the period index (0-2 regulation, 3 overtime and later) and the seconds left of its length.
int gamePlanPart(int periodIndex, int clockSeconds, int periodSeconds);
// The score situation of a side: 0 two or more goals up, 1 one up, 2 even, 3 one down, 4 two or more down.
int gamePlanScoreSituation(int ownGoals, int otherGoals);
// The template the team's plan names for the situation; null when the entry is not set or names no template.
const TacticTemplate* gamePlanTemplate(const CTeam& team, int part, int situation);
// Whether any entry of the plan names an existing template.
bool hasGamePlan(const CTeam& team);
