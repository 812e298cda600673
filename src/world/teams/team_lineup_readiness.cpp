// Whether a club can ice a lineup (healthy and dressed players, complete lines), the swap of a player into
// the lines, and the lists of available, injured and healed-but-listed players.
#include "world/teams/team_roster_support.h"

#include "world/injury_type.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {

using namespace roster;

// The goalies a club must have fit to play: the goalies its league's rules dress, 2 without rules.
int minimumGoalies(const CTeam& team)
{
    const LeagueRules* rules = rulesOf(leagueOf(&team));
    return rules ? int(rules->EligibleGoalies) : 2;
}

// Visits the players of the own franchise roster and then of each parent's roster who play for the team; the
// flag tells whether he came from the own roster.
template <typename Visit>
void forEachPlayingFor(const CTeam& team, Visit visit)
{
    for (CPlayer* player : team.franchiseRoster)
        if (player && player->teamId == team.id)
            visit(player, true);
    for (const CTeam* parent : team.GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->teamId == team.id)
                visit(player, false);
}

int availableIn(const QList<CPlayer*>& list)
{
    int count = 0;
    for (const CPlayer* player : list)
        if (player && player->IsGameAvailable())
            ++count;
    return count;
}

bool validSlot(int32_t slot)
{
    return slot >= 0 && slot < g_PlayerList.size();
}

// Places of the first forward line's and the first defence pair's ice time among the ice-time targets.
constexpr int kForwardLineTimes = 0;
constexpr int kDefencePairTimes = 4;

// How many of the first three forward lines or defence pairs have an ice time (0 means the unit is not used).
int usedUnits(const CTeam& team, int firstTarget)
{
    int used = 0;
    for (int i = 0; i < 3; ++i)
        if (team.GetIceTimeTarget(firstTarget + i) != 0)
            ++used;
    return used;
}

}  // namespace

bool CTeam::HasEnoughHealthyPlayers()
{
    UpdateActiveRoster(false);
    return availableIn(rosterGoalies) >= minimumGoalies(*this) && availableIn(rosterDefencemen) >= 4 &&
           availableIn(rosterForwards) >= 9;
}

bool CTeam::HasEnoughDressedPlayers() const
{
    int counts[3] = {0, 0, 0};
    forEachPlayingFor(*this, [&](const CPlayer* player, bool ownRoster) {
        if (!player->IsGameAvailable())
            return;
        // The club's own players count when dressed; players lent by a parent club when on its active roster.
        if (ownRoster ? player->Dressed : player->RosterStatus == 0)
            ++counts[groupOf(player->Position)];
    });
    return counts[0] >= 2 && counts[1] >= 4 && counts[2] >= 9;
}

bool CTeam::HasIncompleteLines() const
{
    const auto anyInvalid = [this](int list, int count) {
        for (int i = 0; i < count && i < lines.lists[list].size(); ++i)
            if (!validSlot(lines.lists[list].at(i)))
                return true;
        return false;
    };
    if (anyInvalid(TeamLineSet::Forwards, 3 * usedUnits(*this, kForwardLineTimes)))
        return true;
    if (anyInvalid(TeamLineSet::Defence, 2 * usedUnits(*this, kDefencePairTimes)))
        return true;
    for (int list : {int(TeamLineSet::PowerPlay5on4), int(TeamLineSet::PowerPlay5on3),
                     int(TeamLineSet::PenaltyKill4on5), int(TeamLineSet::PenaltyKill3on5), int(TeamLineSet::FourOnFour),
                     int(TeamLineSet::Goalies)})
        if (anyInvalid(list, lines.lists[list].size()))
            return true;
    return false;
}

void CTeam::ReplaceInLines(int32_t oldPlayerId, int32_t newPlayerId)
{
    CPlayer* oldPlayer = validSlot(oldPlayerId) ? g_PlayerList.at(oldPlayerId) : nullptr;
    CPlayer* newPlayer = validSlot(newPlayerId) ? g_PlayerList.at(newPlayerId) : nullptr;
    // Without two real players the swap would trade a player for the empty-slot mark and fill every empty
    // slot with him; nothing changes then.
    if (!oldPlayer || !newPlayer)
        return;
    if (teamType == TEAM_TYPE_CLUB && !newPlayer->Dressed) {
        oldPlayer->Dressed = false;
        newPlayer->Dressed = true;
    }
    static const int kOrder[TeamLineSet::kPlayerListCount] = {
        TeamLineSet::Forwards,        TeamLineSet::Defence,         TeamLineSet::PowerPlay5on4,
        TeamLineSet::PowerPlay5on3,   TeamLineSet::PenaltyKill4on5, TeamLineSet::PenaltyKill3on5,
        TeamLineSet::FourOnFour,      TeamLineSet::ThreeOnThree,    TeamLineSet::PowerPlay4on3,
        TeamLineSet::PenaltyKill3on4, TeamLineSet::ExtraAttackers,  TeamLineSet::Goalies,
        TeamLineSet::Shootout};
    for (int list : kOrder)
        for (int32_t& slot : lines.lists[list]) {
            if (slot == oldPlayerId)
                slot = newPlayerId;
            else if (slot == newPlayerId)
                slot = oldPlayerId;
        }
}

void CTeam::CollectAvailablePlayers(QList<CPlayer*>& list)
{
    prospectCount = 0;
    forEachPlayingFor(*this, [&](CPlayer* player, bool) {
        if (player->RosterStatus != 0)
            return;
        if (player->IsGameAvailable())
            list.append(player);
        if (IsProspect(player))
            ++prospectCount;
    });
}

bool CTeam::HasHealthyPlayerOnInjuryList() const
{
    bool found = false;
    forEachPlayingFor(*this, [&](const CPlayer* player, bool) {
        if (player->RosterStatus == 1 && player->InjuryId == -1 && player->InjuredReserveDaysLeft == 0)
            found = true;
    });
    return found;
}

QList<CPlayer*> CTeam::GetInjuredPlayers() const
{
    QList<CPlayer*> injured;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == id && player->InjuryId >= 0)
            injured.append(player);
    return injured;
}

QString CTeam::GetInjuredListText(int flag) const
{
    QStringList entries;
    for (const CPlayer* player : GetInjuredPlayers()) {
        if (player->IsGameAvailable() != (flag == 1))
            continue;
        const InjuryType* type = g_InjuryTypeList.value(player->InjuryId, nullptr);
        entries.append(QCoreApplication::translate("CTeam", "%1 (%2)").arg(player->GetShortName(), type ? type->GetName() : QString()));
    }
    return entries.isEmpty() ? QCoreApplication::translate("CTeam", "None") : entries.join(QStringLiteral(", "));
}
