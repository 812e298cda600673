// The live game's player info card without widgets: one player's texts and season figures, and the order in which
// its buttons step through the game's players.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CPlayer;
class CSim;
class Game;

struct PlayerInfoCard
{
    QString nameLink;       // his full name as a "player_game#" link
    QString team;           // his club's full name, empty without a club
    QString positions;      // the positions he plays; empty for a goalie
    QString shotsCaption;   // "Shots" or, for a goalie, "Catches"
    QString shots;
    int jerseyNumber = 0;
    QString height;
    QString weight;
    QString birthplace;     // "-" for a birth city the list does not hold
    QString statCaptions[4];
    QString stats[4];       // regular season in his club's league: GP, G, A, PTS; a goalie GP, W, L, SV%
};

// The card of `player`; the season sums use the player's scratch totals, which are cleared afterwards.
PlayerInfoCard playerInfoCard(CPlayer& player);

// The card's player when none is given: the away goalie in net, else the home goalie; null with both nets empty.
CPlayer* playerInfoDefaultPlayer(const CSim& sim);

// The game's players by position (goalies first, then left and right defence, left wing, centre, right wing),
// within a position by last name.
QList<CPlayer*> playerInfoOrder(const Game* game);

// The index after (`forward`) or before the shown one in a list of `size`, wrapping at both ends; -1 for an empty
// list.
int playerInfoStep(int index, int size, bool forward);
