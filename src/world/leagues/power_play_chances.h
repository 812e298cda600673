// The power-play chances of one played game, read from its penalty events: the one rule behind the box score, the
// live game's team statistics and the season's team counters.
#pragma once

#include <QtCore/QList>

#include <cstdint>

class Game;
class GameEvent;
class PenaltyType;

// Whether a penalty of this type puts its team a man short: a minor, a double minor or a major (fights,
// misconducts and ejections are served without a power play).
bool penaltyGivesPowerPlay(const PenaltyType* type);

struct GamePowerPlayChances {
    int home = 0;  // the home team's power plays; the away team was short-handed as often
    int away = 0;
};

// The penalties called at one stoppage (the same period, overtime and second of the clock) give one chance to the
// team whose opponents took more of the penalties that give a power play: coincident penalties cancel out, two
// penalties at once are one power play (a two-man advantage), and a chance ended early by a goal still counts. A
// penalty taken by a team on the power play is a chance for the other team, whose advantage begins when the first
// penalty ends. Shoot-out events never count. `types` are the game league's penalty types, a type's id its index.
GamePowerPlayChances gamePowerPlayChances(const QList<GameEvent*>& events, uint16_t homeTeamId,
                                          const QList<PenaltyType*>& types);
// Of a game with its league's penalty types (a game without a league: the first league's, as the match engine
// plays it).
GamePowerPlayChances gamePowerPlayChances(const Game& game);
