// What the team editor shows beside its record: the captions of the club's colours.
#pragma once

#include "commands/team_edit.h"

// The caption of a colour in the editor's order (kTeamEditColours); empty outside it.
const char* teamEditColourCaption(int target);
