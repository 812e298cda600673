// The user's side of contract talks: the player's answer to a proposal and his reply in words.
#pragma once

#include <QtCore/QString>

class CPlayer;
class Contract;

// The player's answer to a proposal the offer screen has written into one of his contracts (NewProposal set,
// WillSign cleared). Scores the proposal, may lower his demand, spends his patience and breaks the talks off
// (status declined) when it is used up. False, with a trace line, for a missing player or a contract that is
// not in his list; false and nothing changed for an offer already withdrawn or declined.
bool AskForResponse(CPlayer* player, Contract* proposal);

// The player's reply to the offer at the index as HTML (pieces joined by "<br>"), from the state the talks left
// in it; may end talks that cannot go on (status declined). Empty for a missing player or offer, and while the
// offering club may not sign him and the offer is not at the offer-sheet stage.
QString negotiationReply(CPlayer* player, int contractIndex);
