// The user's commands on a club's roster: dressing and scratching a player for the next game, taking him off the
// lines or replacing him there, marking a change as the manager's own, the captaincy, the claims of other clubs'
// players off waivers, and the roster moves (sign, release, waivers, the lists, moves between the organisation's
// clubs).
#pragma once

#include "commands/roster_move.h"
#include "commands/command_result.h"

class CPlayer;
class CTeam;

namespace commands {

// Marks the player's line-up as changed by the manager (the computer leaves it alone).
CommandResult noteUserMove(CPlayer& player);
// Dresses him for the next game; refused with the roster move's code (injured, foreigner limit, ...) when the
// rules do not let him dress (an injury is looked at only with injuryCheck: the action menu leaves it out).
CommandResult dressPlayer(CPlayer& player, bool injuryCheck = true);
CommandResult scratchPlayer(CPlayer& player);
// Takes him off the club's lines (a move of the manager's own).
CommandResult removeFromLines(CTeam& club, CPlayer& player);
// Puts the candidate on the lines in the player's places.
CommandResult replaceInLines(CTeam& club, const CPlayer& player, const CPlayer& candidate);
// Names him to the club's captaincy slot 0 (captain), 1 or 2 (first, second assistant), with the happiness events
// of the roles lost and won (rostermoves::AppointCaptaincy). Refused, nothing changed, for a slot outside 0-2, a
// player who does not play for the club (retired, gone, elsewhere), a goalie (the clubs name skaters only) and one
// who holds that slot already.
CommandResult appointCaptain(CTeam& club, CPlayer& player, int slot);

// The club's claim of another club's player off waivers (rostermoves::ClaimOffWaivers). Refused, nothing changed,
// when he is no longer on waivers, is the club's own, belongs to an organisation of another league, is claimed
// already, or the club's claims already take every free contract slot or every claim slot.
CommandResult claimOffWaivers(CTeam& club, const CPlayer& player);
// Takes the club's claim on him back; refused when it holds none.
CommandResult withdrawWaiverClaim(CTeam& club, const CPlayer& player);

// Refused, with the reason the window shows, when he is a farm club's own player and the target that club's
// parent: only the organisation's own players are called up.
CommandResult callUpRefusal(const CPlayer& player, const CTeam& target);

// The roster move the roster-move dialog's OK carries out (sign, release, waivers, the lists, moves between the
// organisation's clubs, ...; the code of its question) for the player and the team, as the human manager of
// `managerIndex`; what else it did goes to `outcome`. Refused when the move changes nothing (a code that only
// refuses or informs, a player or a team that cannot be found, a call-up callUpRefusal refuses).
CommandResult makeRosterMove(int code, int teamId, int playerId, int managerIndex, RosterMoveOutcome* outcome);

}  // namespace commands
