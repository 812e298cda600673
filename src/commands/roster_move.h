// The roster moves the roster-move dialog's OK carries out (codes 0-29), and the objects and rules a code works on,
// which the dialog's question reads too.
#pragma once

class CLeague;
class CPlayer;
class CTeam;
class LeagueRules;

namespace roster_move {

// The objects a code works on, looked up afresh for the question and again for OK.
struct RosterMoveContext
{
    CPlayer* player = nullptr;
    CTeam* team = nullptr;          // the club he plays for
    CTeam* organisation = nullptr;  // the club that holds him
    CTeam* userTeam = nullptr;
    CLeague* userLeague = nullptr;
    const LeagueRules* userRules = nullptr;
    CTeam* target = nullptr;

    RosterMoveContext(int teamId, int playerId, int managerIndex);
};

// Whether the league is in its offseason.
bool offseason(const CLeague* league);
// Releasing is allowed in the offseason, or all season where the rules allow regular-season buyouts.
bool releaseAllowed(const CLeague* league, const LeagueRules* rules);
// The league's waiver rules for a release: unconditional waivers where the league uses waivers at all.
bool unconditionalWaivers(const LeagueRules* rules);
// The club's first farm team, else its second; null for none.
CTeam* firstFarmTeam(const CTeam* team);

}  // namespace roster_move

// What OK did besides changing the world: whether the top bar's waiver count needs a refresh, and for code 22
// the club that took the player (-1 none), reported instead of closing the dialog.
struct RosterMoveOutcome
{
    bool changed = false;
    bool waiversChanged = false;
    bool tradeEligibleAnswer = false;
    int answerTeam = -1;
    int shopOffers = 0;  // the shop: how many clubs answered with an offer
};

// Carries out the move of `code` (the same arguments as the question). Codes that only refuse or inform, a player
// id that names nothing and a move without the teams it needs change nothing.
RosterMoveOutcome carryOutRosterMove(int code, int teamId, int playerId, int managerIndex);
