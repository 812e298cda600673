// The role pickers' rules without widgets: the unit kinds and their slots, the categories a slot can still fill,
// the linemates' two passes, the columns they hold, the texts, and the stores of a team and the running game.
#pragma once

#include <QtCore/QString>

#include <array>

class CPersonal;
class CPlayer;
class CSim;
class CTactic;
class CTeam;
class PlayerRole;

// The unit kinds of the role pickers (also carried by the lines editors' role boxes).
enum RoleUnitKind : int {
    ROLE_UNIT_FORWARDS = 0,
    ROLE_UNIT_DEFENCE,
    ROLE_UNIT_PP_5_ON_4,
    ROLE_UNIT_PP_5_ON_3,
    ROLE_UNIT_PP_4_ON_3,
    ROLE_UNIT_PK_4_ON_5,
    ROLE_UNIT_PK_3_ON_5,
    ROLE_UNIT_PK_3_ON_4,
    ROLE_UNIT_KIND_COUNT
};

// No category.
inline constexpr int kNoRoleCategory = 9999;
// The rated-at value that stands for the full position rating, whatever the player's ratings are.
inline constexpr int kFullPositionRating = 20;

using RoleCategories = std::array<int, 3>;

// The name of a role category: 0 "Agitator" ... 12 "Two-Way Forward"; empty for any other value.
QString roleCategoryText(int category);

int roleUnitSize(int kind);   // 0 outside 0-7
int roleUnitCount(int kind);  // 0 outside 0-7
int roleSlotCount(int kind);  // size x count
// The tactic type a slot's roles play under: 0/1 for forwards and defence by the offensive flag, 2 power play,
// 3 penalty killing; -1 outside 0-7.
int roleTacticType(int kind, bool offensive);
// The type of the opponent's tactic that counters the slot's: offence against defence, power play against
// penalty killing.
int counteringTacticType(int type);

// One slot's rules: the position whose roles may be listed (-1 any), the position it is rated at (20: the full
// rating), its linemates (-1 none) and the entries of its unit's category list (-1 none).
struct RoleSlotRule {
    bool valid = false;
    int unit = 0;  // 1-based unit number
    int eligibleAt = -1;
    int ratedAt = kFullPositionRating;
    int firstMate = -1;
    int secondMate = -1;
    std::array<int, 3> entries = {-1, -1, -1};
};
RoleSlotRule roleSlotRule(int kind, int slot);

// "Line #n" / "Pair #n", "line" / "pair", and the most points the unit adds (5 for the first unit down to 2).
QString roleUnitCaption(int kind, int unit);
QString roleUnitWord(int kind);
int roleMaxPoints(int unit);
// The explanation under the legend, in the in-game or the club picker's wording.
QString rolePickerExplanation(int kind, int unit, bool game);

// The categories the slot asks of its tactic: the entries of the unit's list, kNoRoleCategory where the tactic
// is missing, the unit has no list (the fourth line or pair) or the list is shorter than the entry read.
RoleCategories slotRoleCategories(const CTactic* tactic, int kind, int slot);

// The categories the two linemates are taken to fill (kNoRoleCategory: nothing), by the first pass and, when a
// linemate with a role holds nothing, the second pass that tries the first linemate's secondary category first.
struct LinemateCategories {
    int first = kNoRoleCategory;
    int second = kNoRoleCategory;
};
LinemateCategories linemateCategories(const RoleCategories& slot, const PlayerRole* first, const PlayerRole* second);

// For each column: 0 it lists roles, 1 the first linemate holds it, 2 the second does. Columns without category
// are 0 too (the caller shows no column for them).
std::array<int, 3> heldColumns(const RoleCategories& slot, const LinemateCategories& mates);

// What the picker reads of one slot: its role (-1 none), its player and those of its linemates.
struct RoleSlotState {
    int selectedRole = -1;
    CPlayer* player = nullptr;
    const PlayerRole* firstMateRole = nullptr;
    const PlayerRole* secondMateRole = nullptr;
    CPlayer* firstMate = nullptr;
    CPlayer* secondMate = nullptr;
};
RoleSlotState teamRoleSlotState(const CTeam& team, int kind, int slot, bool offensive);
RoleSlotState gameRoleSlotState(const CSim& sim, bool home, int kind, int slot, bool offensive);

// Stores the role at the slot: in the team's lines (the id) or the side's copy in the running game (the record
// with that id). False, nothing stored, for a kind, slot or role outside their lists.
bool storeTeamRole(CTeam& team, int kind, int slot, bool offensive, int roleId);
bool storeGameRole(CSim& sim, bool home, int kind, int slot, bool offensive, int roleId);

// The message of a column a linemate holds: "This category is already assigned." without a player, "... to %1"
// when his role is not valid, else "... to %1, who has been given the %2 role.".
QString heldColumnMessage(const CPlayer* mate, const PlayerRole* mateRole);

// The roles the slot may list: those usable at the position (-1: every role).
bool roleAllowedAt(const PlayerRole& role, int position);

class CLeague;
// The league the role ratings of the pickers and role boxes use: the league of the team on view, if any.
const CLeague* roleRatingLeague();
// "%1/%2": the player's grade (1-5) in the role rated at the position (20: the full rating), capped at `max`, and
// his grade at the full rating; "-" without a player or with a role outside the role list.
QString roleRatingText(const CPlayer* player, int roleId, int ratedAt, const CTactic* tactic, const CLeague* league,
                       int max);

// Takes the role off a slot of the side's copy in the running game (the team's own: clearTeamRole of
// commands/line_slots.h); the game's copy is the only thing an in-game removal changes. False for a kind or
// slot outside their lists.
bool clearGameRole(CSim& sim, bool home, int kind, int slot, bool offensive);

// What a role box of the lines editors shows for one slot: the role's name ("Select Role" without a player or a
// role), the rating text ("%1/%2", "-" or empty beside a strip), whether the rating reads as no rating, and which
// strip marks a role countering the other side's tactic.
enum class RoleBoxStrip { None, Major, Minor };
struct RoleBoxView {
    bool hasRole = false;
    QString name;
    QString rating = QStringLiteral("-");
    bool noRating = true;
    RoleBoxStrip strip = RoleBoxStrip::None;
};
// `role` is an index into the role list (anything else: no role); `team` the team whose slot it is, `opponent`
// the other team of the running game `sim` (null before a game); `tacticType` 0-3 the box's tactic kind, `ratedAt`
// the position the rating is taken at (20 the full rating) and `max` the cap of the rating. Ratings and marks
// only for the human manager's club or national team (`manager`); for the other side of a live game, the marks
// its role earns against the manager's tactics.
RoleBoxView roleBoxView(const CPlayer* player, int role, const CTeam* team, const CTeam* opponent, const CSim* sim,
                        int tacticType, int ratedAt, int max, const CPersonal* manager);
// The tactic of a kind a team plays with: the running game's copy of its side when it plays in `sim`, else its own.
const CTactic* tacticInPlay(const CTeam* team, const CSim* sim, int type);
// The cap of a role box's rating: the unit's points for forward lines and defence pairs, 5 for the special units.
int roleBoxMax(int kind, int slot);
