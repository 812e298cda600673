// CLeague::MovePlayerToTeam: puts a player on a club of a computer-run league without a negotiation.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

constexpr uint8_t kMoveTransaction = 11;

void addToPositionList(CTeam& club, CPlayer* player)
{
    QList<CPlayer*>& list = player->Position == POSITION_GOALIE ? club.rosterGoalies
                            : player->IsDefenceman()            ? club.rosterDefencemen
                                                                : club.rosterForwards;
    if (!list.contains(player))
        list.append(player);
}

}  // namespace

bool CLeague::MovePlayerToTeam(CPlayer* player, CTeam* club, bool keepOrganisation)
{
    if (!player || !club || club->leagueId != m_iId)
        return false;
    const LeagueRules* rules = g_RulesList.value(m_nRulesIndex, nullptr);

    const int32_t fromTeam = player->teamId;
    if (CTeam* previous = fromTeam >= 0 ? g_TeamList.value(fromTeam, nullptr) : nullptr) {
        previous->RemoveFromRosterLists(player);
        previous->RemoveFromLines(player->id);
        previous->RemoveCaptain(player->id);
    }
    if (!keepOrganisation && player->FranchiseId != club->id) {
        if (CTeam* organisation = player->FranchiseId >= 0 ? g_TeamList.value(player->FranchiseId, nullptr) : nullptr)
            organisation->franchiseRoster.removeAll(player);
    }

    player->teamId = club->id;
    if (!keepOrganisation) {
        player->FranchiseId = club->id;
        if (!club->franchiseRoster.contains(player))
            club->AddToFranchiseRoster(player);
    }
    addToPositionList(*club, player);

    // A contract with the club when he has none with it: juniors on the junior scale, seniors at the minimum.
    Contract* contract = player->GetContract(false, false);
    if (!contract || contract->TeamId != club->id) {
        if (!contract) {
            player->AddContract();
            contract = player->GetContract(false, false);
        }
        if (contract) {
            contract->TeamId = club->id;
            if (m_iLeagueType == LEAGUE_SENIOR) {
                contract->Type = CONTRACT_TYPE_STANDARD;
                contract->SetSalary(0, 0, rules ? rules->MinimumSalary : 0);
            } else {
                contract->Type = CONTRACT_TYPE_JUNIOR;
                contract->SetSalary(0, 0, m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000);
            }
        }
    }
    if (rules && rules->UsesPlayerRights())
        player->SetLeagueRightsTeam(m_iId, club->id);
    player->AddTransaction(kMoveTransaction, player->id, fromTeam, club->id, QStringLiteral("Move"), 0);
    return true;
}
