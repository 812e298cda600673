// What the player profile reads of the world at every refresh: the player, the human manager with his club and
// its league, the two scouting reports on the player, his contracts and his organisation's rules; and which of the
// two reports the scouting page shows.
#pragma once

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Contract;
class LeagueRules;
class ScoutReport;

struct PlayerProfileContext
{
    CPlayer* player = nullptr;          // null for an id below 0 or outside its list
    CPersonal* manager = nullptr;       // the human manager (g_CurrentManagerIndex)
    CTeam* managerTeam = nullptr;       // his club
    CLeague* managerLeague = nullptr;   // that club's league
    ScoutReport* teamReport = nullptr;  // the club's own report on the player
    ScoutReport* leagueReport = nullptr;  // the central-scouting report of that league
    const Contract* contract = nullptr;   // the current contract, a tryout first; none for a retired player
    const Contract* nextContract = nullptr;  // the signed renewal
    // Without a signed renewal: his organisation's renewal offer, submitted and waiting for his answer.
    const Contract* submittedRenewal = nullptr;
    const LeagueRules* rules = nullptr;      // the rules of the league of his organisation

    // "Change Scout" has something to switch between only when both reports exist.
    bool canChangeScout() const { return teamReport && leagueReport; }
};

// The player of an id in the retired list (retired) or the active list; null for an id below 0 or outside it.
CPlayer* profilePlayer(int playerId, bool retired);

// Each part is null when the one it depends on is missing (no player: no reports, contracts or rules).
PlayerProfileContext resolvePlayerProfileContext(int playerId, bool retired);

// The report shown for a player seen for the first time: the club's own, else the league's central report; none
// without a club.
ScoutReport* firstChosenReport(const PlayerProfileContext& context);
// The report shown after a refresh: the chosen one while it is still one of the two reports on this player;
// otherwise (another player, a report replaced) chosen again as for a first look.
ScoutReport* keptChosenReport(ScoutReport* chosen, const PlayerProfileContext& context);
// "Change Scout": with a league, the club's report when there is one and it is not the chosen one, else the
// league's central report; without a league the choice stays.
ScoutReport* switchedChosenReport(ScoutReport* chosen, const PlayerProfileContext& context);
