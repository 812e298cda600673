// Who takes part in a game: the players its initialisation dresses, side by side.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;
class CTeam;

struct GameParticipant {
    CPlayer* player = nullptr;
    bool home = false;
};

// The players a game of this type takes, in the order its initialisation dresses them: in all-star and
// national-team games the game-available players of each side's roster list, home side first; in club games
// every player of g_PlayerList, in list order, who is not retired, has roster status 0, is dressed and plays
// for one of the two teams. A missing team contributes nobody.
QList<GameParticipant> gameParticipants(uint16_t gameType, const CTeam* homeTeam, const CTeam* awayTeam);
