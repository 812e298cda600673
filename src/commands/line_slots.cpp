// The slots of the lines and what the lines commands change in them: the club's stored lists and roles, a side of
// the running game, the lines cleared or built.
#include "commands/line_slots.h"

#include "engine/sim.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Units and players per unit, indexed by family number: {4, 3} is four lines of three. The order
// must follow the family constants, and an entry left out at the end would quietly become a
// default shape.
constexpr LineUnitShape kShapes[LINE_UNIT_FAMILY_COUNT] = {
    {4, 3}, {4, 2}, {2, 5}, {2, 5}, {2, 4}, {3, 4}, {2, 3}, {2, 3}, {2, 4}, {2, 3}, {1, 2}, {1, 2}, {5, 1},
};

// Families arrive as plain ints, so this guards the index into kShapes.
bool validFamily(int family)
{
    return family >= 0 && family < LINE_UNIT_FAMILY_COUNT;
}

}  // namespace

LineUnitShape lineUnitShape(int family)
{
    return validFamily(family) ? kShapes[family] : LineUnitShape{};
}

// Translates a family into its index in team.lines.lists. The -1 for an unknown family must be
// tested before indexing, as both callers here do.
int teamLineListOf(int family)
{
    switch (family) {
    case FAMILY_OFFENSE_LINE: return TeamLineSet::Forwards;
    case FAMILY_DEFENSE_LINE: return TeamLineSet::Defence;
    case FAMILY_POWERPLAY_ONE: return TeamLineSet::PowerPlay5on4;
    case FAMILY_POWERPLAY_TWO: return TeamLineSet::PowerPlay5on3;
    case FAMILY_FOUR_ON_THREE: return TeamLineSet::PowerPlay4on3;
    case FAMILY_PENALTY_KILLING_ONE: return TeamLineSet::PenaltyKill4on5;
    case FAMILY_PENALTY_KILLING_TWO: return TeamLineSet::PenaltyKill3on5;
    case FAMILY_THREE_ON_FOUR: return TeamLineSet::PenaltyKill3on4;
    case FAMILY_EVEN_STRENGTH: return TeamLineSet::FourOnFour;
    case FAMILY_THREE_ON_THREE: return TeamLineSet::ThreeOnThree;
    case FAMILY_GOALIE: return TeamLineSet::Goalies;
    case FAMILY_EXTRA_ATTACKER: return TeamLineSet::ExtraAttackers;
    case FAMILY_SHOOTOUT: return TeamLineSet::Shootout;
    default: return -1;
    }
}

// Changes one slot of the club's stored lines through the team's own setter for that family. The
// slot is checked against the list's real size, and a negative player id is refused, so emptying a
// slot goes through clearTeamSlot instead.
SlotPlacement placeInTeamSlot(CTeam& team, int family, int slot, int32_t playerId)
{
    const int list = teamLineListOf(family);
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size() || playerId < 0)
        return SlotPlacement::NoSlot;
    // Looked up only for the goalie check below; the setters take the id.
    const CPlayer* player = playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    const uint16_t at = uint16_t(slot);
    switch (family) {
    case FAMILY_OFFENSE_LINE: team.SetForwardSlot(playerId, at); break;
    case FAMILY_DEFENSE_LINE: team.SetDefenceSlot(playerId, at); break;
    case FAMILY_POWERPLAY_ONE: team.SetPowerPlay5on4Slot(playerId, at); break;
    case FAMILY_POWERPLAY_TWO: team.SetPowerPlay5on3Slot(playerId, at); break;
    case FAMILY_FOUR_ON_THREE: team.SetPowerPlay4on3Slot(playerId, at); break;
    case FAMILY_PENALTY_KILLING_ONE: team.SetPenaltyKill4on5Slot(playerId, at); break;
    case FAMILY_PENALTY_KILLING_TWO: team.SetPenaltyKill3on5Slot(playerId, at); break;
    case FAMILY_THREE_ON_FOUR: team.SetPenaltyKill3on4Slot(playerId, at); break;
    case FAMILY_EVEN_STRENGTH: team.Set4on4Slot(playerId, at); break;
    case FAMILY_THREE_ON_THREE: team.Set3on3Slot(playerId, at); break;
    case FAMILY_EXTRA_ATTACKER: team.SetExtraAttackerSlot(playerId, at); break;
    case FAMILY_SHOOTOUT: team.SetShootoutSlot(playerId, at); break;
    case FAMILY_GOALIE:
        // Returns before the setter runs, so the goalie already in the slot stays there.
        if (player && player->IsSkater())
            return SlotPlacement::SkaterInGoal;
        team.SetGoalieSlot(playerId, at);
        break;
    default: return SlotPlacement::NoSlot;
    }
    return SlotPlacement::Placed;
}

bool clearTeamSlot(CTeam& team, int family, int slot)
{
    const int list = teamLineListOf(family);
    if (list < 0 || slot < 0 || slot >= team.lines.lists[list].size())
        return false;
    // -1 marks an empty slot. The entry is overwritten, not removed, so the slots behind it keep
    // their positions.
    team.lines.lists[list][slot] = -1;
    return true;
}

int teamRoleListOf(int line, bool offensive)
{
    switch (line) {
    case 0: return offensive ? TeamLineSet::ForwardOffensiveRoles : TeamLineSet::ForwardDefensiveRoles;
    case 1: return offensive ? TeamLineSet::DefenceOffensiveRoles : TeamLineSet::DefenceDefensiveRoles;
    case 2: return TeamLineSet::PowerPlay5on4Roles;
    case 3: return TeamLineSet::PowerPlay5on3Roles;
    case 4: return TeamLineSet::PowerPlay4on3Roles;
    case 5: return TeamLineSet::PenaltyKill4on5Roles;
    case 6: return TeamLineSet::PenaltyKill3on5Roles;
    case 7: return TeamLineSet::PenaltyKill3on4Roles;
    default: return -1;
    }
}

bool clearTeamRole(CTeam& team, int line, int spot, bool offensive)
{
    const int list = teamRoleListOf(line, offensive);
    if (list < 0 || spot < 0 || spot >= team.lines.lists[list].size())
        return false;
    team.lines.lists[list][spot] = -1;
    return true;
}

void clearTeamLineup(CTeam& team)
{
    for (int list = 0; list < TeamLineSet::ListCount; ++list) {
        // The four on four and three on three roles survive the clearing; every other list,
        // goalies and shootout included, is emptied but keeps its length.
        const bool keep = list == TeamLineSet::FourOnFourOffensiveRoles || list == TeamLineSet::FourOnFourDefensiveRoles ||
                          list == TeamLineSet::ThreeOnThreeOffensiveRoles ||
                          list == TeamLineSet::ThreeOnThreeDefensiveRoles;
        if (!keep)
            team.lines.lists[list].fill(-1);
    }
}

// The checks run from cheapest to last needed, and the result tells the caller which one stopped
// the build. Only Built means that aiBuildLineup ran.
AssistantLineup assistantBuildLineup(CTeam& team)
{
    const int32_t assistant = team.GetAssistantCoach();
    if (assistant < 0 || assistant >= g_PersonalList.size() || !g_PersonalList.at(assistant))
        return AssistantLineup::NoAssistant;
    switch (team.teamType) {
    case TEAM_TYPE_CLUB:
        // Tested before anyone is scratched, so this refusal leaves the club's lineup untouched.
        if (!team.HasEnoughHealthyPlayers())
            return AssistantLineup::NotEnoughPlayers;
        // The injured who may not play leave the dressed list and the lines first, whatever comes of the rest.
        team.ScratchInjuredPlayers();
        // Has to follow the scratching, which can shrink the dressed list. On this refusal the
        // injured have already been taken out and are not put back.
        if (!team.HasEnoughDressedPlayers())
            return AssistantLineup::NotEnoughDressed;
        team.aiBuildLineup();
        return AssistantLineup::Built;
    case TEAM_TYPE_NATIONAL:
        // A national team is checked for roster size only; no health or dressed check applies and
        // nobody is scratched.
        if (team.nationalRoster.size() < kAssistantNationalRoster)
            return AssistantLineup::RosterUnfinished;
        team.aiBuildLineup();
        return AssistantLineup::Built;
    default:
        return AssistantLineup::NotAsked;
    }
}

// Built and NotAsked have no message and give an empty string, so the caller can show the text
// only when there is one.
QString assistantLineupMessage(AssistantLineup result)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("LineupScreen", source); };
    switch (result) {
    case AssistantLineup::NoAssistant: return text("No Assistant Coach available!");
    case AssistantLineup::NotEnoughPlayers: return text("Not enough players to create lineup!");
    case AssistantLineup::NotEnoughDressed: return text("Not enough players dressed!");
    case AssistantLineup::RosterUnfinished: return text("Please finish the tournament roster!");
    default: return QString();
    }
}

int gameSideOf(const CSim& sim, const CTeam* team)
{
    // Without this test a null team would match a game whose home or away team is null as well.
    if (!team)
        return -1;
    if (team == sim.homeTeam)
        return SIDE_HOME;
    if (team == sim.awayTeam)
        return SIDE_AWAY;
    return -1;
}

bool gameRecorded(const CSim& sim)
{
    return sim.game && sim.game->m_bPlayed;
}

// Before the game the flag is ignored, so a player marked out of the game can still be used in the
// pregame lines.
bool outOfRunningGame(const CPlayer& player, bool pregame)
{
    return !pregame && player.outOfGame;
}

// The running game's counterpart of placeInTeamSlot. The slot limit comes from the family's shape,
// not from a stored list, and a negative player id is not refused here but handed on to the
// setter.
SlotPlacement placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame)
{
    const LineUnitShape shape = lineUnitShape(family);
    if (slot < 0 || slot >= shape.slotCount())
        return SlotPlacement::NoSlot;
    const CPlayer* player = playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    const uint16_t at = uint16_t(slot);
    switch (family) {
    case FAMILY_OFFENSE_LINE: sim.SetGameForwardSlot(playerId, at, home); break;
    case FAMILY_DEFENSE_LINE: sim.SetGameDefenceSlot(playerId, at, home); break;
    case FAMILY_POWERPLAY_ONE: sim.SetGamePowerPlay5on4Slot(playerId, at, home); break;
    case FAMILY_POWERPLAY_TWO: sim.SetGamePowerPlay5on3Slot(playerId, at, home); break;
    case FAMILY_FOUR_ON_THREE: sim.SetGamePowerPlay4on3Slot(playerId, at, home); break;
    case FAMILY_PENALTY_KILLING_ONE: sim.SetGamePenaltyKill4on5Slot(playerId, at, home); break;
    case FAMILY_PENALTY_KILLING_TWO: sim.SetGamePenaltyKill3on5Slot(playerId, at, home); break;
    case FAMILY_THREE_ON_FOUR: sim.SetGamePenaltyKill3on4Slot(playerId, at, home); break;
    case FAMILY_EVEN_STRENGTH: sim.SetGame4on4Slot(playerId, at, home); break;
    case FAMILY_THREE_ON_THREE: sim.SetGame3on3Slot(playerId, at, home); break;
    case FAMILY_EXTRA_ATTACKER: sim.SetGameExtraAttackerSlot(playerId, at, home); break;
    case FAMILY_SHOOTOUT: sim.SetGameShootoutSlot(playerId, at, home); break;
    case FAMILY_GOALIE:
        if (player && player->IsSkater())
            return SlotPlacement::SkaterInGoal;
        // Slot 0 is the goalie in the net, slot 1 the backup. While the goalie is pulled only slot
        // 0 is locked; the backup can still be changed. A skater is reported as such first, pulled
        // goalie or not.
        if (slot == 0 && sim.goaliePulled[home ? SIDE_HOME : SIDE_AWAY])
            return SlotPlacement::GoaliePulled;
        sim.SetGameGoalie(playerId, slot != 0, home, pregame);
        break;
    default: return SlotPlacement::NoSlot;
    }
    return SlotPlacement::Placed;
}

bool clearGameSlot(CSim& sim, int family, bool home, int slot)
{
    const LineUnitShape shape = lineUnitShape(family);
    if (slot < 0 || slot >= shape.slotCount())
        return false;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    // Goalies, extra attackers and shootout shooters live in members of their own, so they are
    // dealt with before the unit lists.
    switch (family) {
    case FAMILY_GOALIE:
        if (slot == 0)
            (home ? sim.homeGoalie : sim.awayGoalie) = nullptr;
        else
            (home ? sim.homeBackupGoalie : sim.awayBackupGoalie) = nullptr;
        return true;
    case FAMILY_EXTRA_ATTACKER: sim.extraAttackers[side][slot] = nullptr; return true;
    case FAMILY_SHOOTOUT: sim.shootoutShooters[side][slot] = nullptr; return true;
    default: break;
    }
    // Indexed by family number, so each entry must stand at its family's place: family 4 finds the
    // 4 on 3 power play. A family added among the unit lists needs its entry at the same position.
    static constexpr int kUnitLists[] = {
        PLAYERS_FORWARDS,            PLAYERS_DEFENCE,             PLAYERS_POWER_PLAY_5_ON_4, PLAYERS_POWER_PLAY_5_ON_3,
        PLAYERS_POWER_PLAY_4_ON_3,   PLAYERS_PENALTY_KILL_4_ON_5, PLAYERS_PENALTY_KILL_3_ON_5,
        PLAYERS_PENALTY_KILL_3_ON_4, PLAYERS_4_ON_4,              PLAYERS_3_ON_3};
    if (family < 0 || family >= int(sizeof(kUnitLists) / sizeof(kUnitLists[0])))
        return false;
    // A list may be shorter than the family's shape, for instance when no lines have been built,
    // so the slot is checked again against its real size.
    QVector<CPlayer*>& list = sim.unitPlayers[side][kUnitLists[family]];
    if (slot >= list.size())
        return false;
    list[slot] = nullptr;
    return true;
}

GameLinesBuild buildGameLines(CSim& sim, CTeam* userTeam)
{
    // A side of 0 or more also proves that userTeam is not null, which the calls on it below rely
    // on.
    const int side = gameSideOf(sim, userTeam);
    if (side < 0)
        return GameLinesBuild::NoTeam;
    // Refused before createLines is called, so the lines already in the game stay as they are.
    if (!userTeam->HasEnoughPlayers(false))
        return GameLinesBuild::NotEnoughPlayers;
    // Once the game is initialised it holds its own list of dressed players; before that the roster is read.
    const bool fromGameRoster = sim.game && !sim.game->m_lPlayers.isEmpty();
    sim.createLines(side == SIDE_HOME, fromGameRoster);
    return GameLinesBuild::Built;
}

// Empties the unit lists, extra attackers and roles of the user's side in place, keeping their
// sizes. The goalies and the shootout shooters are left alone.
bool clearGameLines(CSim& sim, const CTeam* userTeam)
{
    const int side = gameSideOf(sim, userTeam);
    if (side < 0)
        return false;
    for (QVector<CPlayer*>& list : sim.unitPlayers[side])
        list.fill(nullptr);
    // Taken by reference, so that the null reaches the stored array and not a copy of the pointer.
    for (CPlayer*& attacker : sim.extraAttackers[side])
        attacker = nullptr;
    for (QVector<PlayerRole*>& roles : sim.unitRoles[side])
        roles.fill(nullptr);
    return true;
}

// The team only decides whether the user has a side in this game; the two calculations take no
// side.
bool rateGameLines(CSim& sim, const CTeam* userTeam)
{
    if (gameSideOf(sim, userTeam) < 0)
        return false;
    sim.computeTeamRatings();
    sim.computeRatingDifferences();
    return true;
}
