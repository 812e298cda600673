// The player lists that screens and the computer clubs read: a team's lists by kind and a league's lists by code.
#pragma once

#include <QtCore/QVector>
#include <cstdint>
#include <functional>

class CPlayer;
class CTeam;
class CTournament;
class Draft;

// Player rules the league lists ask of other parts of the program. An empty hook lets the player through.
struct PlayerListServices
{
    // Whether the team (null: no team) or the league (its id) may sign the player.
    std::function<bool(const CPlayer* player, const CTeam* team, int32_t leagueId)> isSignableBy;
    // The team picked in the team and national-team menus (null: none). Without the hook there is none, and
    // the national-team candidate list stays empty.
    std::function<const CTeam*()> menuSelectedTeam;
    // The national-team tournament the team is playing now (null: none). Without the hook there is none.
    std::function<const CTournament*(const CTeam* team)> runningTournament;
};
extern PlayerListServices g_PlayerListServices;

// List kinds of collectPlayerList.
enum PlayerListKind : int32_t {
    PLAYER_LIST_ROSTER = -1,
    PLAYER_LIST_ORGANISATION = -2,
    PLAYER_LIST_INJURED = -3,
    PLAYER_LIST_FREE_AGENTS = -5,
    PLAYER_LIST_WITHOUT_TEAM = -6,
    PLAYER_LIST_RIGHTS_OUTSIDE = -7,
    PLAYER_LIST_SCOUTED = -8,
    PLAYER_LIST_RESERVE = -9,
    PLAYER_LIST_DRESSED = -10,
    PLAYER_LIST_RIGHTS_AND_ORGANISATION = -11,
    PLAYER_LIST_OFFER_SHEET_DEADLINE = -12,
    PLAYER_LIST_UPCOMING_FREE_AGENTS = -13,
    PLAYER_LIST_PROTECTED = -14,
    PLAYER_LIST_SHORTLIST = -15,
    PLAYER_LIST_FOREIGNERS = -16,
    PLAYER_LIST_PROTECTION_CANDIDATES = -17,
    PLAYER_LIST_SIGNABLE = -18,
    PLAYER_LIST_NATIONAL_CANDIDATES = -19
};

// The national-team candidates (kind -19) are listed only while the menu's selected team is a national team
// playing a running tournament in which the team also plays; the filtered list then leaves out the players
// already on the selected team's national roster.
// Empties g_PlayerResultList (filtered set: players must pass the player-list filter) or g_UnfilteredPlayerList
// (filtered clear) and fills it with the players of the list kind for the team (may be null). includeStatus5
// lets the roster take players of roster status 5; shortlistIndex and takeAll belong to the shortlist kind;
// draftMode goes to the protection-eligibility test. A kind outside the table leaves the list empty.
void collectPlayerList(int32_t kind, const CTeam* team, bool filtered, const Draft* draftMode = nullptr,
                       bool includeStatus5 = false, int32_t shortlistIndex = -1, bool takeAll = false);

// League list codes of collectLeaguePlayerList.
enum LeaguePlayerListCode : int32_t {
    LEAGUE_LIST_INJURED = -3,
    LEAGUE_LIST_FREE_AGENTS = -5,
    LEAGUE_LIST_TRADING_BLOCK = -8,
    LEAGUE_LIST_RESTRICTED_FREE_AGENTS = -12,
    LEAGUE_LIST_POSSIBLE_FREE_AGENTS = -13,
    LEAGUE_LIST_TEAM_SIGNABLE = -14,
    LEAGUE_LIST_LEAGUE_SIGNABLE = -99
};

// The most players the league-signable list holds.
constexpr int kLeagueSignableListLimit = 31;

// Empties g_PlayerResultList and fills it with the filtered players of the list code for the league (an index
// of g_LeagueList); team is the team id of the team-signable code. Any other code leaves the list empty.
void collectLeaguePlayerList(int32_t code, int32_t league, int32_t team);

// The ids of a club's players for the trade offer's browse list, in the order of the active list: code -2 the
// non-retired players of the club's organisation, code -7 the non-retired players of other organisations whose
// rights in the club's league the club holds; any other code or a club that is not there gives none.
QVector<int32_t> listTeamPlayerIds(int32_t code, int32_t teamId);
