// The human manager's roster moves: the checks that pick a move's question code and the changes each move makes.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Contract;

namespace rostermoves {

// Question codes of the roster-move dialog that the checks below answer with.
enum Code : int {
    kToActiveRoster = 0,
    kToInjuryList = 2,
    kStayOnInjuryList = 3,
    kMoveToTeam = 4,
    kPlaceOnWaivers = 5,
    kReturnFromWaivers = 6,
    kPlaceOnTradeList = 8,
    kRemoveFromTradeList = 9,
    kDressedLimit = 10,
    kForeignerLimit = 11,
    kToReserveList = 13,
    kRelease = 14,
    kLapseRights = 16,
    kWrongAge = 18,
    kNoMinorOption = 19,
    kClearedWaivers = 20,
    kOfferToWaiverTeams = 22,
    kNoMovementClause = 23,
    kEmergencyCallUp = 25,
    kComplianceBuyout = 27,
    kInjured = 28,
    kShopPlayer = 29,
};
constexpr int kAllowed = -1;

// The dressed players of g_PlayerList (not retired) who play for the team, and the foreigners in the league
// among them.
struct DressedCount
{
    int dressed = 0;
    int foreigners = 0;
};
DressedCount CountDressedPlayers(const CTeam& team, const CLeague& league);

// Whether the player may be dressed for his team: kDressedLimit when his team, its league or rules are missing or
// the dressed maximum is reached, kInjured (only with injuryCheck) when he is injured and not game-available,
// kForeignerLimit when he is a foreigner and the dressed foreigners have reached the team's limit; else kAllowed.
int DressingRefusal(const CPlayer& player, bool injuryCheck);

// The question of a move to the club `targetTeamId`: the minor-league checks (his organisation's minor-option
// rule, the no-movement clause) only with minorsCheck, then the age rules of the target, the waiver duty, the
// return from waivers on the day of his waiver move, else the plain move.
int MoveToTeamCode(CPlayer& player, int32_t targetTeamId, bool minorsCheck);
// Whether he is a farm club's own player (under contract with a club whose parent is the target): the target's
// organisation may not call him up, for he would stay on his own club's roster, where the target neither counts
// nor dresses him.
bool IsFarmClubsOwnPlayer(const CPlayer& player, const CTeam& target);
// Back from the injury list: kStayOnInjuryList while injury-list days remain, else kToActiveRoster.
int ActiveRosterCode(const CPlayer& player);
// To the reserve list: kNoMinorOption, kPlaceOnWaivers or kToReserveList.
int ReserveListCode(CPlayer& player);

// The captaincy slot 0 (captain), 1 or 2 (first, second assistant) of the team goes to the player, with the
// happiness events of the lost roles (7, 6, 5) and the won one (10, 9, 8): first the previous holder's, then,
// when the player held another slot, its loss, then his award. The events given, in their order; none (nothing
// changed) for a slot outside 0-2.
struct CaptaincyEvent
{
    int32_t playerId;
    uint16_t event;
    bool operator==(const CaptaincyEvent& other) const
    {
        return playerId == other.playerId && event == other.event;
    }
};
QVector<CaptaincyEvent> AppointCaptaincy(CTeam& team, CPlayer& player, int slot);

// The user team's claim of a player on waivers: refused, and nothing changed, when its pending claims already
// take every free contract slot or the claim cannot be recorded.
bool ClaimOffWaivers(CTeam& userTeam, const CPlayer& player);

// The user team's open trade offer whose main player he is, else a fresh one from it: a trade with the
// organisation (when it plays in the user team's league) or with the holder of his rights, or a transfer with
// his organisation. The offer's id, -1 without a user team.
int32_t OpenTradeOffer(const CPlayer& player, CTeam* userTeam, CTeam* organisation, bool transfer);

// The national roster of a national team. Adding refuses a 21st skater (kNationalSkaters) or a 4th goalie
// (kNationalGoalies) and leaves everything unchanged; otherwise he joins it, leaves his club's lines and is
// undressed. Removing answers whether he was on it.
enum NationalAdd { kNationalAdded, kNationalSkaters, kNationalGoalies };
NationalAdd AddToNationalRoster(CTeam& nationalTeam, CPlayer& player);
bool RemoveFromNationalRoster(CTeam& nationalTeam, CPlayer& player);

// Withdraws the user team's pending contract offer to him; false, nothing changed, when it has none.
bool WithdrawContractOffer(CTeam& userTeam, CPlayer& player);

// The scout takes the player as his assignment (a free scout gets a fresh single-player row first); false,
// nothing changed, when the user team's report on him is already at the top level or there is no scout.
bool AssignScout(CPersonal* scout, const CPlayer& player, const CTeam* userTeam);
// Whether the user team's report on him is at the top level (he needs no more scouting).
bool IsHeavilyScouted(const CPlayer& player, const CTeam* userTeam);

}  // namespace rostermoves
