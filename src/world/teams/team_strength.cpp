// A team's best player at a position, its best prospect and the strength of its squad, as its own scouts see them.
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

constexpr int kStrengthPlayers = 15;
constexpr int kProspectAgeLimit = 23;
constexpr double kProspectMargin = 0.5;

}  // namespace

QList<CPlayer*> CTeam::GetStrengthCandidates() const
{
    QList<CPlayer*> candidates;
    for (CPlayer* player : franchiseRoster)
        if (player)
            candidates.append(player);
    // Players a parent club has placed here count as well; its other players play elsewhere.
    for (const CTeam* parent : GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->GetTeamId() == id)
                candidates.append(player);
    return candidates;
}

CPlayer* CTeam::GetBestPlayer(int position) const
{
    CPlayer* best = nullptr;
    double bestValue = 0.0;
    for (CPlayer* player : GetStrengthCandidates()) {
        if (position != -1 && player->GetBestPosition() != position)
            continue;
        if (player->GetTryoutContract())
            continue;
        const double value = player->GetPerceivedAbility(this, nullptr);
        // Strictly higher only: the first of equal players stays the best.
        if (value > bestValue) {
            bestValue = value;
            best = player;
        }
    }
    return best;
}

CPlayer* CTeam::GetBestProspect() const
{
    const CPlayer* bestPlayer = GetBestPlayer(-1);
    CPlayer* best = nullptr;
    double bestValue = 0.0;
    for (CPlayer* player : GetStrengthCandidates()) {
        if (player == bestPlayer || player->GetTryoutContract() || player->GetAge() >= kProspectAgeLimit)
            continue;
        const double potential = player->GetPerceivedPotential(this, nullptr);
        if (potential <= player->GetPerceivedAbility(this, nullptr) + kProspectMargin)
            continue;
        if (potential > bestValue) {
            bestValue = potential;
            best = player;
        }
    }
    return best;
}

double CTeam::GetTeamStrength() const
{
    QList<CPlayer*> ranked = GetStrengthCandidates();
    // The squad is chosen by the neutral view (so that the club's scouting cannot pick a different fifteen)
    // and then rated by the club's own view.
    std::stable_sort(ranked.begin(), ranked.end(), LessByPerceivedAbilityDesc);
    double sum = 0.0;
    const int count = std::min(int(ranked.size()), kStrengthPlayers);
    for (int i = 0; i < count; ++i)
        sum += ranked.at(i)->GetPerceivedAbility(this, nullptr);
    return sum;
}
