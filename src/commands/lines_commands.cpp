// The user's commands on the lines screens.
#include "commands/lines_commands.h"

#include "commands/line_settings.h"
#include "commands/line_slots.h"
#include "engine/sim.h"
#include "world/game_settings.h"
#include "world/players/player_role.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

// The text passed in is the lookup key in the "LinesCommands" context, so it must match the source
// string of the translation. Qt hands the text back unchanged when no translation is loaded.
QString tr(const char* text)
{
    return QCoreApplication::translate("LinesCommands", text);
}

// Turns the outcome of a slot operation into the answer the screen shows. The switch has no
// default, so a SlotPlacement value without a case of its own ends at the last line and is refused
// as "no such slot".
CommandResult placement(SlotPlacement result)
{
    switch (result) {
    case SlotPlacement::Placed:
        return CommandResult::done();
    case SlotPlacement::SkaterInGoal:
        return CommandResult::refused(tr("Not possible to assign a skater."), kSkaterInGoal);
    case SlotPlacement::GoaliePulled:
        return CommandResult::refused(
            tr("The goalie is pulled for an extra attacker: he comes back in net at the next stoppage."), kGoaliePulled);
    case SlotPlacement::NoSlot:
        break;
    }
    return CommandResult::refused(tr("There is no such slot."), kNoSlot);
}

// Shared by the four commands that change single places of a running game. They call it before
// they touch the sim, so a recorded game stays as it ended.
CommandResult gameOver()
{
    return CommandResult::refused(tr("The game is over."), kGameOver);
}

CommandResult noGameSide()
{
    return CommandResult::refused(tr("The manager's team does not play this game."), kNoGameSide);
}

CommandResult noPlayer()
{
    return CommandResult::refused(tr("There is no such player."), kNoPlayer);
}

}  // namespace

CommandResult placeInLineSlot(CTeam& club, int family, int slot, int32_t playerId)
{
    return placement(placeInTeamSlot(club, family, slot, playerId));
}

// The slot operation only answers true or false; a false goes through placement() so that text and
// code equal those of a failed placement.
CommandResult clearLineSlot(CTeam& club, int family, int slot)
{
    return clearTeamSlot(club, family, slot) ? CommandResult::done() : placement(SlotPlacement::NoSlot);
}

CommandResult placeInGameSlot(CSim& sim, int family, bool home, int slot, int32_t playerId, bool pregame)
{
    if (gameRecorded(sim))
        return gameOver();
    // The leading :: picks the global function that does the work. This command has the same name
    // and the same parameters, so the name alone would not tell the two apart.
    return placement(::placeInGameSlot(sim, family, home, slot, playerId, pregame));
}

CommandResult clearGameSlot(CSim& sim, int family, bool home, int slot, bool pregame)
{
    if (gameRecorded(sim))
        return gameOver();
    // Only the starter's slot is guarded, and only while a goalie stands in it. The backup (slot
    // 1) can be emptied at any time, and a net already empty goes on to the clearing below, which
    // changes nothing.
    if (!pregame && family == FAMILY_GOALIE && slot == 0 && (home ? sim.homeGoalie : sim.awayGoalie))
        return CommandResult::refused(tr("The net cannot be left empty during the game: put another goalie in."),
                                      kNetLeftEmpty);
    return ::clearGameSlot(sim, family, home, slot) ? CommandResult::done() : placement(SlotPlacement::NoSlot);
}

// Both ids are looked up before anything else, because the checks further down read the incoming
// player. Only the replacement is tested for having left the game: the selected player may well be
// the injured one who has to be taken out of the lines.
CommandResult replaceInGameLines(CSim& sim, int32_t selected, int32_t replacement, bool pregame)
{
    const CPlayer* replaced = CPlayer::get(selected);
    const CPlayer* incoming = CPlayer::get(replacement);
    if (!replaced || !incoming)
        return noPlayer();
    if (gameRecorded(sim))
        return gameOver();
    if (outOfRunningGame(*incoming, pregame))
        return CommandResult::refused(
            tr("%1 is out of the game, injured or ejected: he cannot take a place in the lines.")
                .arg(incoming->GetShortName()),
            kOutOfGame);
    sim.SwapInGameLines(selected, replacement);
    return CommandResult::done();
}

CommandResult removeFromGameLines(CSim& sim, int32_t player)
{
    if (!CPlayer::get(player))
        return noPlayer();
    if (gameRecorded(sim))
        return gameOver();
    sim.RemoveFromGameLines(player);
    return CommandResult::done();
}

// The change is made on a local copy in box order and written back only on success, so a refused
// box leaves the club's targets as they were. An excessive value is limited, not refused: 70 for a
// forward line in a 60-minute game is stored as 60, and the other three lines drop to 0.
CommandResult setClubIceTimeTarget(CTeam& club, int box, int value, int gameLength)
{
    uint16_t targets[42];
    teamIceTimeByBox(club, targets);
    if (!setIceTimeTargetByBox(targets, box, value, gameLength))
        return placement(SlotPlacement::NoSlot);
    storeTeamIceTimeByBox(club, targets);
    return CommandResult::done();
}

// Works like setClubIceTimeTarget, but reads and writes only the chosen side's targets in the sim;
// the club's stored targets keep their values.
CommandResult setGameIceTimeTarget(CSim& sim, bool home, int box, int value, int gameLength)
{
    uint16_t targets[42];
    gameIceTimeByBox(sim, home, targets);
    if (!setIceTimeTargetByBox(targets, box, value, gameLength))
        return placement(SlotPlacement::NoSlot);
    storeGameIceTimeByBox(sim, home, targets);
    return CommandResult::done();
}

CommandResult buildGameLines(CSim& sim, CTeam* userTeam)
{
    switch (::buildGameLines(sim, userTeam)) {
    case GameLinesBuild::Built:
        return CommandResult::done();
    case GameLinesBuild::NotEnoughPlayers:
        // This text is looked up in the "GameLineupScreen" context, not the one tr() uses. Calling
        // tr() here would search another context and could miss its translation.
        return CommandResult::refused(QCoreApplication::translate("GameLineupScreen", "Not enough players to create lineup!"),
                                      kNotEnoughPlayers);
    case GameLinesBuild::NoTeam:
        break;
    }
    return noGameSide();
}

CommandResult clearGameLines(CSim& sim, const CTeam* userTeam)
{
    return ::clearGameLines(sim, userTeam) ? CommandResult::done() : noGameSide();
}

CommandResult rateGameLines(CSim& sim, const CTeam* userTeam)
{
    return ::rateGameLines(sim, userTeam) ? CommandResult::done() : noGameSide();
}

CommandResult clearLineup(CTeam& club)
{
    clearTeamLineup(club);
    return CommandResult::done();
}

// The refusal code is the AssistantLineup value itself, from 1 (NoAssistant) to 5 (NotAsked).
// These numbers overlap the k... codes of the header, where 1 is kSkaterInGoal, so a caller must
// read the code by the command it called.
CommandResult letAssistantBuildLineup(CTeam& club)
{
    const AssistantLineup result = assistantBuildLineup(club);
    if (result == AssistantLineup::Built)
        return CommandResult::done();
    // assistantLineupMessage() gives an empty text for NotAsked, so this case needs its own
    // message before the general refusal.
    if (result == AssistantLineup::NotAsked)
        return CommandResult::refused(tr("The assistant coach does not build an All-Star team's lines."), int(result));
    return CommandResult::refused(assistantLineupMessage(result), int(result));
}

CommandResult letOrganisationBuildLineup(CTeam& club)
{
    club.KiPlaceReturningPlayers(false);
    club.KiPrepareLineup();
    return CommandResult::done();
}

CommandResult answerInjuryWarning(CTeam& club)
{
    // -1 stands for no player, as ids count from 0.
    club.injuredPlayerToReport = -1;
    return CommandResult::done();
}

CommandResult setGoalieRotationLock(CTeam& club, bool locked)
{
    club.goalieRotationLock = locked;
    return CommandResult::done();
}

CommandResult setUseGoalieStartSettings(GameSettings& settings, bool use)
{
    settings.goalie_start = use;
    return CommandResult::done();
}

CommandResult keepPregameRoles(const CSim& sim, CTeam* userTeam)
{
    // userTeam is tested before each comparison; otherwise a null team would match a side of the
    // sim that has no team.
    const int side = userTeam && sim.homeTeam == userTeam ? SIDE_HOME : userTeam && sim.awayTeam == userTeam ? SIDE_AWAY : -1;
    if (side < 0)
        return CommandResult::refused(tr("You have no side in this game."), kNoGameSide);
    // The game's unit lists beside the club's: player list and role lists.
    struct Pair
    {
        // The game indexes point into sim.unitPlayers and sim.unitRoles, the team indexes into the
        // club's lines.lists. Mixing the two numberings would copy roles between unrelated units.
        int gamePlayers, teamPlayers, gameRoles, teamRoles;
    };
    // Forwards and defence pairs stand here twice, because each place has an offensive and a
    // defensive role. The 4-on-4 and 3-on-3 units have no row, so their roles are not carried
    // over.
    static const Pair kPairs[] = {
        {PLAYERS_FORWARDS, TeamLineSet::Forwards, ROLES_FORWARDS_OFFENSIVE, TeamLineSet::ForwardOffensiveRoles},
        {PLAYERS_FORWARDS, TeamLineSet::Forwards, ROLES_FORWARDS_DEFENSIVE, TeamLineSet::ForwardDefensiveRoles},
        {PLAYERS_DEFENCE, TeamLineSet::Defence, ROLES_DEFENCE_OFFENSIVE, TeamLineSet::DefenceOffensiveRoles},
        {PLAYERS_DEFENCE, TeamLineSet::Defence, ROLES_DEFENCE_DEFENSIVE, TeamLineSet::DefenceDefensiveRoles},
        {PLAYERS_POWER_PLAY_5_ON_4, TeamLineSet::PowerPlay5on4, ROLES_POWER_PLAY_5_ON_4, TeamLineSet::PowerPlay5on4Roles},
        {PLAYERS_POWER_PLAY_5_ON_3, TeamLineSet::PowerPlay5on3, ROLES_POWER_PLAY_5_ON_3, TeamLineSet::PowerPlay5on3Roles},
        {PLAYERS_POWER_PLAY_4_ON_3, TeamLineSet::PowerPlay4on3, ROLES_POWER_PLAY_4_ON_3, TeamLineSet::PowerPlay4on3Roles},
        {PLAYERS_PENALTY_KILL_4_ON_5, TeamLineSet::PenaltyKill4on5, ROLES_PENALTY_KILL_4_ON_5,
         TeamLineSet::PenaltyKill4on5Roles},
        {PLAYERS_PENALTY_KILL_3_ON_5, TeamLineSet::PenaltyKill3on5, ROLES_PENALTY_KILL_3_ON_5,
         TeamLineSet::PenaltyKill3on5Roles},
        {PLAYERS_PENALTY_KILL_3_ON_4, TeamLineSet::PenaltyKill3on4, ROLES_PENALTY_KILL_3_ON_4,
         TeamLineSet::PenaltyKill3on4Roles},
    };
    for (const Pair& pair : kPairs) {
        const QVector<CPlayer*>& players = sim.unitPlayers[side][pair.gamePlayers];
        const QVector<PlayerRole*>& roles = sim.unitRoles[side][pair.gameRoles];
        const QVector<int32_t>& clubPlayers = userTeam->lines.lists[pair.teamPlayers];
        QVector<int32_t>& clubRoles = userTeam->lines.lists[pair.teamRoles];
        // The four lists run in parallel by slot, and the shortest one ends the loop, so a list of
        // another length is never read past its end.
        for (int i = 0; i < players.size() && i < roles.size() && i < clubPlayers.size() && i < clubRoles.size(); ++i) {
            const CPlayer* player = players.at(i);
            const PlayerRole* role = roles.at(i);
            // With player 57 in game slot 2 under role 8, the club's slot 2 takes role 8 only if
            // it also holds 57; if it holds 31, its role stays. A place without a role in the game
            // does not erase the club's role either.
            if (!player || !role || clubPlayers.at(i) != player->id || clubRoles.at(i) == int32_t(role->id))
                continue;
            clubRoles[i] = int32_t(role->id);
        }
    }
    return CommandResult::done();
}

}  // namespace commands
