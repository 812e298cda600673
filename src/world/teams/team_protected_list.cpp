// The expansion-draft protected list: which players a club keeps from the new club, built by the computer.
#include "world/leagues/draft.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QList>
#include <algorithm>

namespace {

// The 1967 expansion draft let a club that had just lost a player protect one more.
constexpr int kReprotectionYear = 1967;

bool isGoalie(const CPlayer& player)
{
    return player.GetBestPosition() == POSITION_GOALIE;
}

bool isDefenceman(const CPlayer& player)
{
    const int32_t position = player.GetBestPosition();
    return position == 1 || position == 2;
}

bool isForward(const CPlayer& player)
{
    return player.GetBestPosition() >= 3;
}

bool oldEnough(const CPlayer& player, const Draft& draft)
{
    return int32_t(player.GetAge()) >= draft.m_iMinimumAgeOne;
}

// What the player is worth keeping to the club: his ability as the club sees it, and for a young player most of
// the growth the club expects of him.
double protectionValue(const CPlayer& player, const CTeam& club)
{
    const double ability = player.GetPerceivedAbility(&club, nullptr);
    if (player.GetAge() > 25)
        return ability;
    return ability + 0.95 * (player.GetPerceivedPotential(&club, nullptr) - ability);
}

// Best first; equal values by last name, then by id, so that the list never depends on the world's order.
void rank(QList<CPlayer*>& players, const CTeam& club)
{
    for (CPlayer* player : qAsConst(players))
        player->sortValue = protectionValue(*player, club);
    std::sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        if (a->GetLastName() != b->GetLastName())
            return a->GetLastName() < b->GetLastName();
        return a->id < b->id;
    });
}

template <class Fits>
QList<CPlayer*> choose(const QList<CPlayer*>& from, Fits fits)
{
    QList<CPlayer*> out;
    for (CPlayer* player : from)
        if (player && fits(*player))
            out.append(player);
    return out;
}

}  // namespace

bool CTeam::IsProtected(const CPlayer* player) const
{
    return player && protectedList.contains(const_cast<CPlayer*>(player));
}

void CTeam::KiBuildProtectedList(Draft* draft, bool reprotect)
{
    if (!draft)
        return;
    const auto protectBest = [this](QList<CPlayer*> group, int quota) {
        rank(group, *this);
        for (int i = 0; i < group.size() && i < quota; ++i)
            protectedList.append(group.at(i));
    };

    if (!reprotect) {
        protectedList.clear();
        QList<CPlayer*> candidates;
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired && player->IsProtectionEligible(this, draft))
                candidates.append(player);
        protectBest(choose(candidates, [&](const CPlayer& p) { return isGoalie(p) && oldEnough(p, *draft); }),
                    draft->m_nProtectGoalies);
        if (draft->m_nProtectSkaters != 0) {
            protectBest(choose(candidates, [&](const CPlayer& p) { return !isGoalie(p) && oldEnough(p, *draft); }),
                        draft->m_nProtectSkaters);
            return;
        }
        protectBest(choose(candidates, [&](const CPlayer& p) { return isDefenceman(p) && oldEnough(p, *draft); }),
                    draft->m_nProtectDefencemen);
        // The forwards come from the franchise roster whether or not they are eligible.
        protectBest(choose(franchiseRoster,
                           [&](const CPlayer& p) { return !p.retired && isForward(p) && oldEnough(p, *draft); }),
                    draft->m_nProtectForwards);
        return;
    }

    if (draft->m_nSeasonYear != kReprotectionYear)
        return;
    const int round = draft->m_nRound;
    bool goalies = false;
    if (round == 1)
        goalies = true;
    else if (!(round == 2 || (round >= 6 && round <= 19)))
        return;
    const int protectedCount = int(std::count_if(protectedList.cbegin(), protectedList.cend(), [&](const CPlayer* p) {
        return p && isGoalie(*p) == goalies;
    }));
    if (protectedCount >= (goalies ? draft->m_nRefillGoalies : draft->m_nRefillSkaters))
        return;
    const auto alreadyProtected = [this](const CPlayer& player) {
        return std::any_of(protectedList.cbegin(), protectedList.cend(),
                           [&](const CPlayer* p) { return p && p->id == player.id; });
    };
    QList<CPlayer*> candidates = choose(franchiseRoster, [&](const CPlayer& p) {
        return !p.retired && isGoalie(p) == goalies && oldEnough(p, *draft) && !alreadyProtected(p);
    });
    if (candidates.isEmpty())
        return;
    rank(candidates, *this);
    CPlayer* chosen = candidates.first();
    protectedList.append(chosen);
    for (int i = 0; i < draft->m_lPool.size(); ++i) {
        if (draft->m_lPool.at(i) && draft->m_lPool.at(i)->id == chosen->id) {
            draft->m_lPool.removeAt(i);
            break;
        }
    }
}

void reprotectClub(CTeam& team, Draft& draft)
{
    team.KiBuildProtectedList(&draft, true);
}
