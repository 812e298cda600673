// CSim::createLines: the line builder run on one side's lines of the running game; and a player gone for the rest of
// the game taken out of them, the manager's lines kept as he set them.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "engine/unit_list_sources.h"
#include "world/leagues/game.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

PlayerRole* roleAt(int32_t id)
{
    return id >= 0 && id < g_PlayerRoleList.size() ? g_PlayerRoleList.at(id) : nullptr;
}

}  // namespace

void CSim::createLines(bool home, bool fromGameRoster)
{
    // The lists are written in place below: the change driver's copies of them let go first.
    releaseGroupListCopies();
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    const CTeam* team = teamOf(side);
    const uint16_t gameType = game ? game->GetType() : uint16_t(GAME_REGULAR_SEASON);
    std::vector<CPlayer*>& goalies = gameLineCandidates.goalies;
    std::vector<CPlayer*>& skaters = gameLineCandidates.skaters;
    goalies.clear();
    skaters.clear();
    const auto take = [&](CPlayer* player) {
        (player->Position == POSITION_GOALIE ? goalies : skaters).push_back(player);
    };

    if (fromGameRoster) {
        if (game)
            for (CPlayer* player : qAsConst(game->m_lPlayers))
                if (player && (player->GameIsHome != 0) == home && !player->outOfGame &&
                    player->GameStateValueB == -1 && player->IsGameAvailable())
                    take(player);
    } else if (team && team->teamType == TEAM_TYPE_CLUB) {
        const int32_t teamId = team->id;
        const auto fromRoster = [&](const QList<CPlayer*>& roster) {
            for (CPlayer* player : roster)
                if (player && player->GetTeamId() == teamId && player->RosterStatus == 0 && player->Dressed)
                    take(player);
        };
        fromRoster(team->franchiseRoster);
        for (const CTeam* parent : team->GetParentTeams())
            if (parent)
                fromRoster(parent->franchiseRoster);
    } else if (team && (team->teamType == TEAM_TYPE_ALL_STAR || team->teamType == TEAM_TYPE_NATIONAL)) {
        for (CPlayer* player : team->nationalRoster)
            if (player && player->IsGameAvailable())
                take(player);
    }

    // With the game roster the goalie fields keep the goalies the game has; otherwise the candidates fill them.
    if (!fromGameRoster) {
        for (CPlayer* goalie : goalies)
            goalie->sortValue = goalie->GetLineupValue(false, gameType);
        std::sort(goalies.begin(), goalies.end(), LessBySortValueDesc);
        CPlayer*& starter = home ? homeGoalie : awayGoalie;
        CPlayer*& backup = home ? homeBackupGoalie : awayBackupGoalie;
        if (team && (team->teamType == TEAM_TYPE_ALL_STAR || team->teamType == TEAM_TYPE_NATIONAL)) {
            for (CPlayer* goalie : goalies) {
                if (!goalie->IsGameAvailable() || goalie == starter || goalie == backup)
                    continue;
                if (!starter)
                    starter = goalie;
                else if (!backup)
                    backup = goalie;
            }
        } else {
            if (!goalies.empty())
                starter = goalies[0];
            if (goalies.size() >= 2)
                backup = goalies[1];
        }
    }

    // Everything but the shootout order is cleared; the builder rewrites only as many shooters as it has.
    releaseStepRoleLists();
    for (QVector<CPlayer*>& list : unitPlayers[side])
        list.fill(nullptr);
    for (QVector<PlayerRole*>& list : unitRoles[side])
        list.fill(nullptr);
    for (CPlayer*& attacker : extraAttackers[side])
        attacker = nullptr;

    LineBuilder::Setup setup;
    setup.team = team;
    setup.offence = gameTactics[side][TACTIC_OFFENCE];
    setup.defence = gameTactics[side][TACTIC_DEFENCE];
    setup.powerPlay = gameTactics[side][TACTIC_POWER_PLAY];
    setup.penaltyKill = gameTactics[side][TACTIC_PENALTY_KILL];
    setup.league = league;
    setup.gameType = gameType;
    gameLineDraft.Clear();
    LineBuilder::Shared().Build(setup, skaters, gameLineDraft);

    for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list) {
        CPlayer* const* source = gameLineDraft.players[kPlayerListSources[list]];
        QVector<CPlayer*>& target = unitPlayers[side][list];
        const int length = std::min(int(target.size()), TeamLineSet::Length(kPlayerListSources[list]));
        for (int i = 0; i < length; ++i)
            target[i] = source[i];
    }
    for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list) {
        const int32_t* source = gameLineDraft.roles[kRoleListSources[list]];
        QVector<PlayerRole*>& target = unitRoles[side][list];
        const int length = std::min(int(target.size()), TeamLineSet::Length(kRoleListSources[list]));
        for (int i = 0; i < length; ++i)
            target[i] = roleAt(source[i]);
    }
    for (int i = 0; i < 2; ++i)
        extraAttackers[side][i] = gameLineDraft.players[TeamLineSet::ExtraAttackers][i];
    for (int i = 0; i < gameLineDraft.shooterCount && i < 5; ++i)
        shootoutShooters[side][i] = gameLineDraft.players[TeamLineSet::Shootout][i];

    iceTimeTargets(home);
}

bool CSim::linesAreManagers(int side) const
{
    const CTeam* team = teamOf(side);
    // Lines he keeps in his own hands, or his side of the game he watches, where he may change them at any stop.
    return team && (!team->IsAiControlled(TASK_LINEUPS) || (liveGameShown && team->IsHumanControlled()));
}

void CSim::takeOutOfGameLines(CPlayer* player)
{
    if (!player)
        return;
    const bool home = player->GameIsHome != 0;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    if (!linesAreManagers(side)) {
        createLines(home, true);
        return;
    }
    // The lists are written in place below: the change driver's copies of them let go first. The roles stay with
    // their slots and the ice-time targets with their units, as the manager set them.
    releaseGroupListCopies();
    for (QVector<CPlayer*>& list : unitPlayers[side])
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i) == player)
                list[i] = nullptr;
    // An empty shoot-out place goes to the best shooter who has not shot yet.
    for (CPlayer*& shooter : shootoutShooters[side])
        if (shooter == player)
            shooter = nullptr;
    // The engine reads an empty first extra attacker as none wanted at all, so the second moves up into his place.
    CPlayer** attackers = extraAttackers[side];
    if (attackers[0] == player) {
        attackers[0] = attackers[1] == player ? nullptr : attackers[1];
        attackers[1] = nullptr;
    } else if (attackers[1] == player) {
        attackers[1] = nullptr;
    }
}
