// The Hall of Fame's letters to the human manager: the nomination, the first ballot and the runoffs.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <cstdint>

class CPersonal;

// "Select a Hall of Fame Nominee": this year's nominees and the research committee's suggestions. Nothing
// without a manager or while the suggestion list is empty.
void postHofNominationMessage(CPersonal* manager);
// "Hall of Fame Vote": the first round's nominees. Nothing without a manager or nominees.
void postHofBallotMessage(CPersonal* manager);
// "Hall of Fame Runoff": the remaining nominees and the places still open. Nothing without a manager or nominees.
void postHofRunoffMessage(CPersonal* manager);
