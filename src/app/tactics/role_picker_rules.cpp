// The role pickers' rules: the unit kinds' slot table, categories, linemate passes, texts and the role stores.
#include "app/tactics/role_picker_rules.h"

#include "app/tactics/tactic_picker_rules.h"

#include "database/database.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RolePicker", text);
}

// These tables and the two list tables below are indexed by RoleUnitKind, so their order must
// follow the enum. Size times count gives the slots of a kind: 5 x 2 = 10 for the 5 on 4 power
// play.
constexpr int kUnitSize[ROLE_UNIT_KIND_COUNT] = {3, 2, 5, 5, 4, 4, 3, 3};
constexpr int kUnitCount[ROLE_UNIT_KIND_COUNT] = {4, 4, 2, 2, 2, 3, 2, 2};

// The team's lines and the running game number their player lists separately. The two tables must
// name the same unit at the same index, or the club and in-game pickers would show different
// players for one slot.
constexpr int kTeamPlayerList[ROLE_UNIT_KIND_COUNT] = {
    TeamLineSet::Forwards,      TeamLineSet::Defence,         TeamLineSet::PowerPlay5on4,
    TeamLineSet::PowerPlay5on3, TeamLineSet::PowerPlay4on3,   TeamLineSet::PenaltyKill4on5,
    TeamLineSet::PenaltyKill3on5, TeamLineSet::PenaltyKill3on4};
constexpr int kGamePlayerList[ROLE_UNIT_KIND_COUNT] = {
    PLAYERS_FORWARDS,          PLAYERS_DEFENCE,           PLAYERS_POWER_PLAY_5_ON_4,
    PLAYERS_POWER_PLAY_5_ON_3, PLAYERS_POWER_PLAY_4_ON_3, PLAYERS_PENALTY_KILL_4_ON_5,
    PLAYERS_PENALTY_KILL_3_ON_5, PLAYERS_PENALTY_KILL_3_ON_4};

// Only forwards and defence keep two role lists, so the offensive flag is ignored for the special
// units. The -1 is no usable index; callers first make sure through roleSlotRule that the kind is
// valid.
int teamRoleList(int kind, bool offensive)
{
    switch (kind) {
    case ROLE_UNIT_FORWARDS:
        return offensive ? TeamLineSet::ForwardOffensiveRoles : TeamLineSet::ForwardDefensiveRoles;
    case ROLE_UNIT_DEFENCE:
        return offensive ? TeamLineSet::DefenceOffensiveRoles : TeamLineSet::DefenceDefensiveRoles;
    case ROLE_UNIT_PP_5_ON_4: return TeamLineSet::PowerPlay5on4Roles;
    case ROLE_UNIT_PP_5_ON_3: return TeamLineSet::PowerPlay5on3Roles;
    case ROLE_UNIT_PP_4_ON_3: return TeamLineSet::PowerPlay4on3Roles;
    case ROLE_UNIT_PK_4_ON_5: return TeamLineSet::PenaltyKill4on5Roles;
    case ROLE_UNIT_PK_3_ON_5: return TeamLineSet::PenaltyKill3on5Roles;
    case ROLE_UNIT_PK_3_ON_4: return TeamLineSet::PenaltyKill3on4Roles;
    default: return -1;
    }
}

int gameRoleList(int kind, bool offensive)
{
    switch (kind) {
    case ROLE_UNIT_FORWARDS: return offensive ? ROLES_FORWARDS_OFFENSIVE : ROLES_FORWARDS_DEFENSIVE;
    case ROLE_UNIT_DEFENCE: return offensive ? ROLES_DEFENCE_OFFENSIVE : ROLES_DEFENCE_DEFENSIVE;
    case ROLE_UNIT_PP_5_ON_4: return ROLES_POWER_PLAY_5_ON_4;
    case ROLE_UNIT_PP_5_ON_3: return ROLES_POWER_PLAY_5_ON_3;
    case ROLE_UNIT_PP_4_ON_3: return ROLES_POWER_PLAY_4_ON_3;
    case ROLE_UNIT_PK_4_ON_5: return ROLES_PENALTY_KILL_4_ON_5;
    case ROLE_UNIT_PK_3_ON_5: return ROLES_PENALTY_KILL_3_ON_5;
    case ROLE_UNIT_PK_3_ON_4: return ROLES_PENALTY_KILL_3_ON_4;
    default: return -1;
    }
}

// A role's id is its index in the role list. Null stands for any id outside the list, which makes
// this the validity test of the role methods below.
const PlayerRole* roleById(int id)
{
    return id >= 0 && id < g_PlayerRoleList.size() ? g_PlayerRoleList.at(id) : nullptr;
}

// The rules of one place within a unit, shared by all units of a kind. Linemates are offsets
// rather than slots, so one row serves every line; entries are indexes into the unit's category
// list, -1 for none.
struct Row {
    int eligibleAt;
    int ratedAt;
    int firstMate;  // offset from the slot; 0 none
    int secondMate;
    int entries[3];
};

constexpr int kAny = -1;
constexpr int kFull = kFullPositionRating;
// Zero can stand for no linemate because a slot is never its own linemate.
constexpr int kNo = 0;
constexpr int LD = POSITION_LEFT_DEFENCE, RD = POSITION_RIGHT_DEFENCE, LW = POSITION_LEFT_WING,
              C = POSITION_CENTRE, RW = POSITION_RIGHT_WING;

// Each forward has the other two as linemates. For the centre in slot 4 the offsets -1 and 1 lead
// to slots 3 and 5, the wings of the second line.
const Row kForwardRows[3] = {{LW, LW, 1, 2, {0, 1, 2}}, {C, C, -1, 1, {0, 1, 2}}, {RW, RW, -1, -2, {0, 1, 2}}};
const Row kDefenceRows[2] = {{LD, LD, 1, kNo, {3, 4, -1}}, {RD, RD, -1, kNo, {3, 4, -1}}};
// The three forwards share category entries 0 to 2 and the two men behind them entries 3 and 4, so
// linemates are only sought within a group that draws on the same entries.
const Row kPowerPlay5Rows[5] = {{LW, LW, 1, 2, {0, 1, 2}},
                                {C, C, -1, 1, {0, 1, 2}},
                                {RW, RW, -1, -2, {0, 1, 2}},
                                {kAny, kFull, 1, kNo, {3, 4, -1}},
                                {kAny, RD, -1, kNo, {3, 4, -1}}};
const Row kPowerPlay4Rows[4] = {{LW, kFull, 1, kNo, {0, 1, 2}},
                                {RW, kFull, -1, kNo, {0, 1, 2}},
                                {kAny, LD, 1, kNo, {3, 4, -1}},
                                {kAny, RD, -1, kNo, {3, 4, -1}}};
const Row kPenaltyKill4Rows[4] = {{kAny, kFull, 1, kNo, {0, 1, -1}},
                                  {kAny, kFull, -1, kNo, {0, 1, -1}},
                                  {LD, LD, 1, kNo, {2, 3, -1}},
                                  {RD, RD, -1, kNo, {2, 3, -1}}};
// Used for both three-man penalty kills. The single forward has no one sharing his entries 0 and
// 1, hence no linemate.
const Row kPenaltyKill3Rows[3] = {
    {kAny, kFull, kNo, kNo, {0, 1, -1}}, {LD, LD, 1, kNo, {2, 3, -1}}, {RD, RD, -1, kNo, {2, 3, -1}}};

// The place p must be below the unit size of the kind, as the row is not checked. The default
// takes both three-man penalty kills and would also take an invalid kind, so the kind has to be
// validated before.
const Row& rowOf(int kind, int p)
{
    switch (kind) {
    case ROLE_UNIT_FORWARDS: return kForwardRows[p];
    case ROLE_UNIT_DEFENCE: return kDefenceRows[p];
    case ROLE_UNIT_PP_5_ON_4:
    case ROLE_UNIT_PP_5_ON_3: return kPowerPlay5Rows[p];
    case ROLE_UNIT_PP_4_ON_3: return kPowerPlay4Rows[p];
    case ROLE_UNIT_PK_4_ON_5: return kPenaltyKill4Rows[p];
    default: return kPenaltyKill3Rows[p];
    }
}

// One pass over working copies of the slot's categories; `secondaryFirst` makes the first linemate try his
// secondary category before the primary one.
LinemateCategories onePass(const RoleCategories& slot, const PlayerRole* first, const PlayerRole* second,
                           bool secondaryFirst)
{
    RoleCategories copies = slot;
    const auto take = [&copies](int category) {
        // Without this test a role lacking a category, 9999, would match an empty column of the
        // slot, which holds 9999 too.
        if (category >= kNoRoleCategory)
            return false;
        // Only the first equal copy is used up. With categories 4, 4, 8 both linemates can
        // therefore take a 4, while with 4, 8, 9 the second one has to look for something else.
        for (int& copy : copies) {
            if (copy == category) {
                copy = -1;  // used up
                return true;
            }
        }
        return false;
    };
    // Tries a role's two categories in the given order and returns the one taken, or
    // kNoRoleCategory without a role or a free match. A successful take changes the copies, so the
    // order of the calls decides who gets a contested category.
    const auto hold = [&](const PlayerRole* role, bool secondaryBeforePrimary) {
        if (!role)
            return kNoRoleCategory;
        const int a = secondaryBeforePrimary ? role->category_b : role->category_a;
        const int b = secondaryBeforePrimary ? role->category_a : role->category_b;
        if (take(a))
            return a;
        if (take(b))
            return b;
        return kNoRoleCategory;
    };
    LinemateCategories held;
    held.first = hold(first, secondaryFirst);
    // The second linemate chooses from what the first left over, and tries his primary category
    // first in both passes.
    held.second = hold(second, false);
    return held;
}

}  // namespace

QString roleCategoryText(int category)
{
    static const char* const kNames[] = {"Agitator",   "Defensive Defenceman", "Defensive Forward",
                                         "Enforcer",   "Goalscorer",           "Grinder",
                                         "Offensive Defenceman", "Offensive Forward", "Playmaker",
                                         "Power Forward", "Screener", "Two-Way Defenceman", "Two-Way Forward"};
    // The bound comes from the table itself, so kNoRoleCategory gives an empty text like any other
    // unknown value.
    if (category < 0 || category >= int(sizeof(kNames) / sizeof(kNames[0])))
        return QString();
    return tr(kNames[category]);
}

int roleUnitSize(int kind)
{
    return kind >= 0 && kind < ROLE_UNIT_KIND_COUNT ? kUnitSize[kind] : 0;
}

int roleUnitCount(int kind)
{
    return kind >= 0 && kind < ROLE_UNIT_KIND_COUNT ? kUnitCount[kind] : 0;
}

int roleSlotCount(int kind)
{
    return roleUnitSize(kind) * roleUnitCount(kind);
}

int roleTacticType(int kind, bool offensive)
{
    if (kind == ROLE_UNIT_FORWARDS || kind == ROLE_UNIT_DEFENCE)
        return offensive ? TACTIC_OFFENCE : TACTIC_DEFENCE;
    // The two range tests rely on the power play kinds and the penalty kill kinds each being
    // consecutive in RoleUnitKind.
    if (kind >= ROLE_UNIT_PP_5_ON_4 && kind <= ROLE_UNIT_PP_4_ON_3)
        return TACTIC_POWER_PLAY;
    if (kind >= ROLE_UNIT_PK_4_ON_5 && kind <= ROLE_UNIT_PK_3_ON_4)
        return TACTIC_PENALTY_KILL;
    return -1;
}

int counteringTacticType(int type)
{
    switch (type) {
    case TACTIC_OFFENCE: return TACTIC_DEFENCE;
    case TACTIC_DEFENCE: return TACTIC_OFFENCE;
    case TACTIC_POWER_PLAY: return TACTIC_PENALTY_KILL;
    case TACTIC_PENALTY_KILL: return TACTIC_POWER_PLAY;
    default: return -1;
    }
}

// Turns a running slot number into a unit and a place within it, then applies that place's row.
// Slot 7 of the 5 on 4 power play is place 2 of unit 2, with linemates 6 and 5. An invalid kind or
// slot returns the defaults with valid false, which the methods below use as their guard.
RoleSlotRule roleSlotRule(int kind, int slot)
{
    RoleSlotRule rule;
    const int size = roleUnitSize(kind);
    // The size test also protects the division below, as an unknown kind has size 0.
    if (size == 0 || slot < 0 || slot >= roleSlotCount(kind))
        return rule;
    const int p = slot % size;
    const Row& row = rowOf(kind, p);
    rule.valid = true;
    rule.unit = slot / size + 1;
    rule.eligibleAt = row.eligibleAt;
    rule.ratedAt = row.ratedAt;
    // The fourth line and pair keep their positions but have no categories and no linemates.
    if (rule.unit > 3)
        return rule;
    // The offsets in the rows stay inside the unit, so the linemate slots need no further bounds
    // check here.
    rule.firstMate = row.firstMate != kNo ? slot + row.firstMate : -1;
    rule.secondMate = row.secondMate != kNo ? slot + row.secondMate : -1;
    for (int i = 0; i < 3; ++i)
        rule.entries[i] = row.entries[i];
    return rule;
}

QString roleUnitCaption(int kind, int unit)
{
    return (kind == ROLE_UNIT_DEFENCE ? tr("Pair #%1") : tr("Line #%1")).arg(unit);
}

QString roleUnitWord(int kind)
{
    return kind == ROLE_UNIT_DEFENCE ? tr("pair") : tr("line");
}

int roleMaxPoints(int unit)
{
    // Unit 1 gives 5 points, unit 2 gives 4, unit 3 gives 3 and unit 4 gives 2. Any other number
    // also gives 2.
    return unit >= 1 && unit <= 4 ? 6 - unit : 2;
}

QString rolePickerExplanation(int kind, int unit, bool game)
{
    const QString text =
        game ? tr("%1: Players on this %2 will add a max of %3 pts to the tactical effectiveness and remove a max of "
                  "%3 pts from the opponent's tactical effectiveness if they have a countering role.")
             : tr("%1: Players on this %2 will add a max of %3 pts to the team's tactical effectiveness and remove a "
                  "max of %3 pts from the opponent's tactical effectiveness if they have a countering role.");
    // The first call fills %1 and %2 together; the second then replaces both occurrences of %3
    // with the points.
    return text.arg(roleUnitCaption(kind, unit), roleUnitWord(kind)).arg(roleMaxPoints(unit));
}

RoleCategories slotRoleCategories(const CTactic* tactic, int kind, int slot)
{
    RoleCategories categories = {kNoRoleCategory, kNoRoleCategory, kNoRoleCategory};
    const RoleSlotRule rule = roleSlotRule(kind, slot);
    if (!tactic || !rule.valid || rule.unit < 1 || rule.unit > 3)
        return categories;
    for (int i = 0; i < 3; ++i) {
        if (rule.entries[i] < 0)
            continue;
        // A list shorter than the entry read gives no category (UnitCategory answers -1).
        const int value = tactic->UnitCategory(rule.unit - 1, rule.entries[i]);
        // Negative answers and values from 9999 up are folded into kNoRoleCategory, so the code
        // that follows needs only one test for an empty column.
        categories[i] = value >= 0 && value < kNoRoleCategory ? value : kNoRoleCategory;
    }
    return categories;
}

// The second pass frees a category the first linemate need not hold. With slot categories 4, 8, 9,
// a first role of 4 and 8 and a second role of 4 and 7, the first pass gives the 4 to the first
// linemate and nothing to the second. The second pass gives 8 to the first and 4 to the second.
LinemateCategories linemateCategories(const RoleCategories& slot, const PlayerRole* first, const PlayerRole* second)
{
    const LinemateCategories firstPass = onePass(slot, first, second, false);
    const bool unplaced = (first && firstPass.first == kNoRoleCategory) || (second && firstPass.second == kNoRoleCategory);
    // Once a linemate with a role is left without a category, the second pass is the answer even
    // if it places no more than the first.
    return unplaced ? onePass(slot, first, second, true) : firstPass;
}

// Maps the categories the linemates hold back to the slot's columns, from the left. With columns
// 8, 4, 4 and mates holding 4 and 8 the result is 2, 1, 0: the second 4 stays open for the slot's
// own player.
std::array<int, 3> heldColumns(const RoleCategories& slot, const LinemateCategories& mates)
{
    std::array<int, 3> held = {0, 0, 0};
    const auto holdLeftmost = [&](int category, int holder, int count) {
        // Also covers the case where neither linemate holds anything: both are then
        // kNoRoleCategory and equal, and no empty column may be marked as held.
        if (category >= kNoRoleCategory)
            return;
        for (int i = 0; i < 3 && count > 0; ++i) {
            if (held[i] == 0 && slot[i] == category) {
                held[i] = holder;
                --count;
            }
        }
    };
    if (mates.first == mates.second) {
        // Both hold the same category: its two leftmost columns show the first linemate's message.
        holdLeftmost(mates.first, 1, 2);
    } else {
        holdLeftmost(mates.first, 1, 1);
        holdLeftmost(mates.second, 2, 1);
    }
    return held;
}

// Reads a slot from the team's lines, where roles and players are kept as ids. A missing linemate
// comes in as slot -1, which the bounds checks turn into a null role and player, so no separate
// test is needed for it.
RoleSlotState teamRoleSlotState(const CTeam& team, int kind, int slot, bool offensive)
{
    RoleSlotState state;
    const RoleSlotRule rule = roleSlotRule(kind, slot);
    if (!rule.valid)
        return state;
    const QVector<int32_t>& roles = team.lines.lists[teamRoleList(kind, offensive)];
    const QVector<int32_t>& players = team.lines.lists[kTeamPlayerList[kind]];
    const auto roleAt = [&roles](int i) { return i >= 0 && i < roles.size() ? roles.at(i) : -1; };
    const auto playerAt = [&players](int i) {
        return i >= 0 && i < players.size() && players.at(i) >= 0 ? CPlayer::get(players.at(i)) : nullptr;
    };
    // An id outside the role list reads as no role, so a selected role can be used as an index
    // into that list.
    state.selectedRole = roleById(roleAt(slot)) ? roleAt(slot) : -1;
    state.player = playerAt(slot);
    state.firstMateRole = roleById(roleAt(rule.firstMate));
    state.secondMateRole = roleById(roleAt(rule.secondMate));
    state.firstMate = playerAt(rule.firstMate);
    state.secondMate = playerAt(rule.secondMate);
    return state;
}

// The counterpart of teamRoleSlotState for the running game, whose lists hold pointers to roles
// and players instead of ids.
RoleSlotState gameRoleSlotState(const CSim& sim, bool home, int kind, int slot, bool offensive)
{
    RoleSlotState state;
    const RoleSlotRule rule = roleSlotRule(kind, slot);
    if (!rule.valid)
        return state;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    const QVector<PlayerRole*>& roles = sim.unitRoles[side][gameRoleList(kind, offensive)];
    const QVector<CPlayer*>& players = sim.unitPlayers[side][kGamePlayerList[kind]];
    const auto roleAt = [&roles](int i) -> const PlayerRole* {
        const PlayerRole* role = i >= 0 && i < roles.size() ? roles.at(i) : nullptr;
        // The record's own id must also lie in the role list, because the state reports the
        // selected role by its id.
        return role && roleById(role->id) ? role : nullptr;
    };
    const auto playerAt = [&players](int i) { return i >= 0 && i < players.size() ? players.at(i) : nullptr; };
    state.selectedRole = roleAt(slot) ? roleAt(slot)->id : -1;
    state.player = playerAt(slot);
    state.firstMateRole = roleAt(rule.firstMate);
    state.secondMateRole = roleAt(rule.secondMate);
    state.firstMate = playerAt(rule.firstMate);
    state.secondMate = playerAt(rule.secondMate);
    return state;
}

bool storeTeamRole(CTeam& team, int kind, int slot, bool offensive, int roleId)
{
    if (!roleSlotRule(kind, slot).valid || !roleById(roleId))
        return false;
    QVector<int32_t>& roles = team.lines.lists[teamRoleList(kind, offensive)];
    // The slot may be valid for the kind and still lie past the stored list. The list is not grown
    // then; the store is refused.
    if (slot >= roles.size())
        return false;
    roles[slot] = roleId;
    return true;
}

bool storeGameRole(CSim& sim, bool home, int kind, int slot, bool offensive, int roleId)
{
    const PlayerRole* role = roleById(roleId);
    if (!roleSlotRule(kind, slot).valid || !role)
        return false;
    QVector<PlayerRole*>& roles = sim.unitRoles[home ? SIDE_HOME : SIDE_AWAY][gameRoleList(kind, offensive)];
    if (slot >= roles.size())
        return false;
    // The game's list gets a pointer to the record in the global role list, not a copy. The
    // const_cast is needed only because that list's element type is not const.
    roles[slot] = const_cast<PlayerRole*>(role);
    return true;
}

QString heldColumnMessage(const CPlayer* mate, const PlayerRole* mateRole)
{
    if (!mate)
        return tr("This category is already assigned.");
    const QString name = mate->GetFirstName() + QLatin1Char(' ') + mate->GetLastName();
    if (!mateRole)
        return tr("This category is already assigned to %1").arg(name);
    // Both texts go into one arg call, so a percent sign with a digit in the player's name is not
    // taken for the second placeholder.
    return tr("This category is already assigned to %1, who has been given the %2 role.").arg(name, mateRole->name);
}

bool roleAllowedAt(const PlayerRole& role, int position)
{
    return role.IsUsableIn(position);
}

const CLeague* roleRatingLeague()
{
    const CTeam* team = CTeam::get(g_CurrentTeam);
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

QString roleRatingText(const CPlayer* player, int roleId, int ratedAt, const CTactic* tactic, const CLeague* league,
                       int max)
{
    if (!player || !roleById(roleId))
        return QStringLiteral("-");
    // The full rating also stands in for a negative position, so only a real position asks the
    // player for his rating.
    const int positionRating =
        ratedAt == kFullPositionRating || ratedAt < 0 ? kFullPositionRating : player->GetPositionRating(uint16_t(ratedAt), 0);
    const auto grade = [&](int fit) {
        return int(player->GetRoleRating(league, uint16_t(roleId), 0.0, fit, tactic, 0, false, true, 0.0));
    };
    // Only the first figure is capped; the second shows what the player could reach at the full
    // rating. A player graded 5 on both counts reads "2/5" in the fourth line, where the cap is 2.
    const int rating = std::min(grade(positionRating), max);
    const int best = grade(kFullPositionRating);
    return QStringLiteral("%1/%2").arg(rating).arg(best);
}

bool clearGameRole(CSim& sim, bool home, int kind, int slot, bool offensive)
{
    if (!roleSlotRule(kind, slot).valid)
        return false;
    QVector<PlayerRole*>& roles = sim.unitRoles[home ? SIDE_HOME : SIDE_AWAY][gameRoleList(kind, offensive)];
    if (slot >= roles.size())
        return false;
    // The entry is set to null rather than removed, since removing it would shift the roles of all
    // later slots. gameRoleSlotState reads it as role -1.
    roles[slot] = nullptr;
    return true;
}

// During a game the side's copy counts, because tactics changed there may differ from the team's
// own. A team that does not play in the given game falls back to its own tactic, and a type
// outside 0 to 3 gives null.
const CTactic* tacticInPlay(const CTeam* team, const CSim* sim, int type)
{
    if (!team || type < 0 || type > 3)
        return nullptr;
    if (sim && (sim->homeTeam == team || sim->awayTeam == team))
        return gameTacticOfType(*sim, sim->homeTeam == team, type);
    return teamTacticOfType(*team, type);
}

// Slot 4 of the forwards lies in the second line, so its cap is 4.
int roleBoxMax(int kind, int slot)
{
    const RoleSlotRule rule = roleSlotRule(kind, slot);
    if (!rule.valid)
        return 5;
    return kind == ROLE_UNIT_FORWARDS || kind == ROLE_UNIT_DEFENCE ? roleMaxPoints(rule.unit) : 5;
}

// Fills the box in one of three ways: without a player or valid role it keeps the defaults, for
// the manager's own team it shows a rating plus marks against the opponent, and for another team
// only marks against the opponent's tactic.
RoleBoxView roleBoxView(const CPlayer* player, int role, const CTeam* team, const CTeam* opponent, const CSim* sim,
                        int tacticType, int ratedAt, int max, const CPersonal* manager)
{
    RoleBoxView view;
    const PlayerRole* shown = roleById(role);
    if (!player || !shown) {
        view.name = tr("Select Role");
        return view;
    }
    view.hasRole = true;
    view.name = shown->name;
    // The id and the team type must both fit, since a national team and a club can carry the same
    // number.
    const bool users = team && manager &&
                       ((manager->teamId >= 0 && team->id == manager->teamId && team->teamType == TEAM_TYPE_CLUB) ||
                        (manager->nationalTeamId >= 0 && team->id == manager->nationalTeamId &&
                         team->teamType == TEAM_TYPE_NATIONAL));
    const auto marks = [&](const CTactic* facing) {
        if (!facing)
            return RoleBoxStrip::None;
        // The ideal test comes first, so a role that is both ideal and suitable gets the major
        // mark.
        if (facing->IsIdealRole(uint16_t(role)))
            return RoleBoxStrip::Major;
        return facing->IsSuitableRole(uint16_t(role)) ? RoleBoxStrip::Minor : RoleBoxStrip::None;
    };
    // An unknown tactic type gives -1 here, for which tacticInPlay returns null and the box shows
    // no marks.
    const int facingType = counteringTacticType(tacticType);
    if (users) {
        // Without an opponent the game is left out of the lookup, so the rating is taken with the
        // team's own tactic.
        const CTactic* tactic = tacticInPlay(team, opponent ? sim : nullptr, tacticType);
        view.rating = roleRatingText(player, role, ratedAt, tactic, roleRatingLeague(), max);
        view.noRating = false;
        // An opponent without a tactic of the facing kind gives no marks rather than leaving old ones.
        if (opponent)
            view.strip = marks(tacticInPlay(opponent, sim, facingType));
        return view;
    }
    if (opponent) {
        const CTactic* facing = tacticInPlay(opponent, sim, facingType);
        view.strip = marks(facing);
        if (view.strip != RoleBoxStrip::None) {
            // A strip takes the place of the rating, so the default "-" has to be cleared.
            view.rating.clear();
            view.noRating = false;
        } else {
            // With a facing tactic but no mark the "-" stays but does not count as a missing
            // rating; only a missing tactic does.
            view.noRating = !facing;
        }
    }
    return view;
}
