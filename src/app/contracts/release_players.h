// The rules of the release of players without a window: how many players and foreigners the club must release to
// meet its league's limits, the title and status lines, the players it may release and the assistant's release.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class CPlayer;
class CTeam;
class LeagueRules;

// Above zero: so many must go; zero or below: room left (or no limit).
struct ReleaseCounts {
    int foreigners = 0;  // foreigners on the active roster over the league's foreigner cap
    int players = 0;     // organisation contracts and open offers over the league's contract maximum
};
ReleaseCounts releaseCounts(const CTeam& club, const LeagueRules& rules);

// "Your roster is correct." or "RELEASE: " with the players (and foreigners) that must go.
QString releaseLine(const ReleaseCounts& counts);
// "Number of players: ..." with the listed players, the contract maximum when there is one, the payroll with this
// season's compensation, the salary cap and the floor.
QString releaseStatusLine(int listed, const CTeam& club, const LeagueRules& rules);

// The players the club may release: its organisation's players, tryouts left out (those the contract maximum
// counts), in the order of the player list; a filter, when given, must pass too.
QList<CPlayer*> releasablePlayers(const CTeam& club, const std::function<bool(const CPlayer&)>& filter = {});

// The manager may release the club's players: he works for it.
bool mayReleaseFor(const CTeam* club);
// Releases the player (contract ended today, no buyout) when he is one of the club's releasable players; false
// (nothing done) otherwise.
bool releaseClubPlayer(CTeam& club, CPlayer* player);
// The assistant releases the contracts over the league's maximum, the weakest prospects first (the computer
// clubs' rule); returns how many players left.
int releaseByAssistant(CTeam& club);
