// The club side of completing an imported world: franchise rosters, each playable club made ready for its first
// game day, the players rated both as goalie and as skater settled on one of the two, and every
// player of a playable club found in a franchise roster.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

namespace master {

namespace {

bool playableClub(const CTeam* team)
{
    if (!team || !team->active)
        return false;
    const CLeague* league = CLeague::get(team->leagueId);
    return league && league->m_bPlayable;
}

// The club a player belongs to: his organisation when he plays for it or one of its affiliates, otherwise the
// club he plays for; none unless both are active clubs.
int32_t ownerOf(const CPlayer& player)
{
    const CTeam* organisation = CTeam::get(player.FranchiseId);
    const CTeam* club = CTeam::get(player.teamId);
    if (!organisation || !club || !organisation->active || !club->active)
        return -1;
    if (organisation == club)
        return organisation->id;
    for (int32_t parent : club->parentTeams)
        if (parent == organisation->id)
            return organisation->id;
    return club->id;
}

}  // namespace

void buildFranchiseRosters()
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (playableClub(team))
            team->franchiseRoster.clear();
    // One pass over the players for every club instead of one per club.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        CTeam* owner = CTeam::get(ownerOf(*player));
        if (playableClub(owner))
            owner->AddToFranchiseRoster(player);
    }
}

void prepareClubsForFirstGame(bool historical, ProgressSink& progress)
{
    const QString text = QCoreApplication::translate("QuickStartBuild", "Process Teams");
    for (int i = 0; i < g_TeamList.size(); ++i) {
        CTeam* team = g_TeamList.at(i);
        if (!team || !team->active)
            continue;
        progress.update(i, text);
        if (!playableClub(team))
            continue;
        // Within the rules' roster limit first: the tactics, dressing and lineups work on the active roster.
        if (!historical)
            team->KiCheckRoster(false);
        // The lines are built on the tactics' units.
        chooseClubTactics(*team);
        if (!historical) {
            team->KiDressPlayers(nullptr);
            if (team->HasEnoughPlayers(false) && team->HasEnoughDressedPlayers())
                team->KiPrepareLineup();
            team->KiAssignCaptains(false, false);
            team->KiUpdateTradingBlock();
        }
        team->RemoveRightsMaxAge(true, false);
        team->KiClearPlayerProtectedList();
        if (team->playerBudget <= 0)
            team->CalculateBudget();
        team->UpdateActiveRoster(true);
    }
}

void checkFranchiseRosters()
{
    QSet<const CPlayer*> listed;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            for (const CPlayer* player : team->franchiseRoster)
                listed.insert(player);
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || listed.contains(player))
            continue;
        CTeam* organisation = CTeam::get(player->FranchiseId);
        CTeam* club = CTeam::get(player->teamId);
        const auto inPlayableLeague = [](const CTeam* team) {
            const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
            return league && league->m_bPlayable;
        };
        if (!inPlayableLeague(organisation) || !inPlayableLeague(club))
            continue;
        bool affiliate = false;
        for (int32_t parent : club->parentTeams)
            affiliate = affiliate || parent == organisation->id;
        if (g_trace_mode)
            writeTraceLine(QString(), QCoreApplication::translate("QuickStartBuild", "No Franchise List: %1 (%2)")
                                          .arg(player->GetHistoricalId(), club->GetFullName(-1)));
        (affiliate ? organisation : club)->AddToFranchiseRoster(player);
        listed.insert(player);
    }
}

void settleGoaliesAndSkaters()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // A {rating, second value} pair per position, the goalie's first.
        if (!player || player->PositionRatings.size() < 12)
            continue;
        bool skater = false;
        for (int p = 1; p < 6; ++p)
            skater = skater || player->PositionRatings.at(2 * p) != 0;
        if (player->PositionRatings.at(0) == 0 || !skater)
            continue;
        if (player->GetGoalieRating(false) > player->GetOffensiveRating(false)) {
            for (int p = 1; p < 6; ++p)
                player->PositionRatings[2 * p] = 0;
            player->Position = POSITION_GOALIE;
        } else {
            player->PositionRatings[0] = 0;
            const int32_t best = player->GetBestPosition();
            if (best >= 0)
                player->Position = best;
        }
        if (g_trace_mode)
            writeTraceLine(QString(), QCoreApplication::translate("QuickStartBuild", "Goalie + Skater: %1")
                                          .arg(player->GetFullName()));
    }
}

}  // namespace master
