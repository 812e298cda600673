// The player profile's refresh context and the choice of the scouting report it shows.
#include "app/player/player_profile_context.h"

#include "database/database.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Looks the player up and gathers in one pass what the profile needs to know about him, then picks
// a scouting report from that result. resolvePlayerProfileContext follows two separate chains of
// ids, manager to club to league and player to organisation to league rules, and stops a chain at
// the first link that is not found. The report functions look nothing up themselves: they read a
// context that is already resolved, so the caller resolves first and then passes in the report it
// holds.
CPlayer* profilePlayer(int playerId, bool retired)
{
    if (playerId < 0)
        return nullptr;
    return retired ? CPlayer::getRetired(playerId) : CPlayer::get(playerId);
}

PlayerProfileContext resolvePlayerProfileContext(int playerId, bool retired)
{
    PlayerProfileContext c;
    c.player = profilePlayer(playerId, retired);
    c.manager = CPersonal::get(g_CurrentManagerIndex);
    c.managerTeam = c.manager ? CTeam::get(c.manager->GetTeamId()) : nullptr;
    c.managerLeague = c.managerTeam ? CLeague::get(c.managerTeam->GetLeagueId()) : nullptr;
    // The manager's side is filled before this return, so a missing player still leaves the
    // manager, his club and its league usable.
    if (!c.player)
        return c;
    if (c.managerTeam && c.managerTeam->HasScoutReport(c.player))
        c.teamReport = c.managerTeam->GetScoutReport(c.player);
    if (c.managerLeague)
        c.leagueReport = c.managerLeague->GetCentralScoutingReport(c.player);
    if (!retired)
        c.contract = c.player->GetContract(false, true);
    c.nextContract = c.player->GetContract(true, false);
    // The first matching offer in stored order wins. The test for a team id of 0 or more keeps an
    // offer with team -1 from matching a player whose franchise id is -1 too.
    if (!c.nextContract)
        for (const Contract& offer : c.player->Contracts)
            if (offer.Status == CONTRACT_STATUS_OFFER && offer.TeamId == c.player->GetFranchiseId() &&
                offer.TeamId >= 0 && offer.WillSign && offer.ScreenFlag) {
                // The address of the list's element is kept, not a copy, so it holds only while
                // the player's contract list stays unchanged.
                c.submittedRenewal = &offer;
                break;
            }
    const CTeam* organisation = CTeam::get(c.player->GetFranchiseId());
    const CLeague* league = organisation ? CLeague::get(organisation->GetLeagueId()) : nullptr;
    if (league)
        c.rules = LeagueRules::get(league->GetRulesIndex());
    return c;
}

ScoutReport* firstChosenReport(const PlayerProfileContext& context)
{
    if (!context.managerTeam)
        return nullptr;
    return context.teamReport ? context.teamReport : context.leagueReport;
}

ScoutReport* keptChosenReport(ScoutReport* chosen, const PlayerProfileContext& context)
{
    // Compared by address only: a report that was replaced may be gone, and is never read through.
    if (chosen && (chosen == context.teamReport || chosen == context.leagueReport))
        return chosen;
    return firstChosenReport(context);
}

ScoutReport* switchedChosenReport(ScoutReport* chosen, const PlayerProfileContext& context)
{
    if (!context.managerLeague)
        return chosen;
    // With both reports present, repeated calls alternate: from the club's report to the league's,
    // and from the league's back to the club's.
    if (context.teamReport && context.teamReport != chosen)
        return context.teamReport;
    return context.leagueReport;
}
