// Turning down a player's open offers when he signs where no offer stood: the clubs that made them hear of it.
#pragma once

class CPlayer;

// Every open offer of his is refused and its club's reserved money freed; a manager's club whose offer it was gets
// the letter that he turned it down, as when he signs with another senior club.
void turnDownOpenOffers(CPlayer& player);
