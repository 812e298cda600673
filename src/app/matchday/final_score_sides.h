// The final score's goalie and star-player boxes as match-up sides: the goalie of record and the best skater of
// each team with this game's figures.
#pragma once

#include "app/matchday/match_up_figures.h"

struct FinalScoreSide;

// "Result", "Shots Against", "Saves", "Goals Against": the decision and his figures of this game; a goalie of
// record without a line for the game shows his decision and "-" for the figures.
MatchUpPlayerSide finalScoreGoalieSide(const FinalScoreSide& side);

// "GR", "Goals", "Assists", "Points", "+/-" of the side's best skater of this game.
MatchUpPlayerSide finalScoreStarSide(const FinalScoreSide& side);
