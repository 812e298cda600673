// The development engine of the running game: players gain points per attribute group and spend them on raises.
#pragma once

#include <QtCore/QList>

class CPlayer;
class CTeam;

// One development call: every player of the list, in order, gains points in his groups (a skater: mental,
// physical, offence, defence; a goalie: mental and goalie skills) and spends a group's points on one attribute
// chosen by a lottery that favours the attributes furthest below his template's proportions. `club` is the club
// whose players these are (its league decides the training and competition factors), or null for players
// without a club. A player without a usable template is left out with a trace line; the others develop.
void developPlayers(QList<CPlayer*> players, CTeam* club);

namespace player_development {

// The points one attribute point of a seven-value group (mental, physical, offence, defence) and of the
// eleven-value goalie group costs.
constexpr double kSevenGroupThreshold = 100.0 / 14.0;
constexpr double kGoalieGroupThreshold = 100.0 / 22.0;

// The age factor of a skater's groups and of a goalie's goalie group (1.0 outside 14 to 20).
double skaterAgeFactor(int age);
double goalieAgeFactor(int age);

}  // namespace player_development
