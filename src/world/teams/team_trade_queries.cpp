// What the trade AI and the menus ask of a club about trades and transfers: whether a player may be traded
// or bought, transfer agreements, foreigners, and the club's best defencemen, forwards and goalies.
#include "world/teams/team_roster_support.h"
#include "world/orders/player_ranking_orders.h"

#include <QtCore/QVector>
#include <algorithm>

using roster::clubAt;
using roster::leagueOf;
using roster::rulesOf;
using roster::today;

namespace {

constexpr int32_t kAgreementDays = 14;

// The franchise roster (wherever its players play), then the parents' players who play for the club.
QList<CPlayer*> rankingPool(const CTeam& team)
{
    QList<CPlayer*> pool;
    for (CPlayer* player : team.franchiseRoster)
        if (player)
            pool.append(player);
    for (const CTeam* parent : team.GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->GetTeamId() == team.id)
                pool.append(player);
    return pool;
}

// Highest neutral perceived ability first, ties by last name.
QList<CPlayer*> rankedByNeutralAbility(QList<CPlayer*> players)
{
    // The value is written into the players themselves, so another ranking overwrites it; the sort
    // has to follow before anything else sets sortValue.
    for (CPlayer* player : players)
        player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
    std::stable_sort(players.begin(), players.end(), LessBySortValueDesc);
    return players;
}

// The deadline day itself is still open, and without a deadline nothing ever passes.
bool deadlinePassed(bool hasDeadline, const QDate& deadline)
{
    return hasDeadline && today() > deadline;
}

}  // namespace

bool CTeam::IsTradePossible(const CPlayer* player) const
{
    if (!player)
        return false;
    // A trade is made with the organisation that owns the player, not the club he plays for, and
    // only inside one league.
    const CTeam* organisation = clubAt(player->FranchiseId);
    if (!organisation || organisation == this || organisation->leagueId != leagueId)
        return false;
    const LeagueRules* rules = rulesOf(leagueOf(this));
    if (!rules || !rules->Trading)
        return false;
    return !deadlinePassed(rules->TradingDeadline, rules->TradingDeadlineDate);
}

bool CTeam::IsTransferPossible(const CPlayer* player) const
{
    if (!player)
        return false;
    // Unlike a trade, a transfer looks at the club he plays for now.
    const CTeam* seller = clubAt(player->GetTeamId());
    const CLeague* hisLeague = leagueOf(seller);
    const CLeague* ownLeague = leagueOf(this);
    if (!seller || !hisLeague || seller == this)
        return false;
    const LeagueRules* ownRules = rulesOf(ownLeague);
    const LeagueRules* hisRules = rulesOf(hisLeague);
    if (!ownRules || !hisRules)
        return false;
    // Either league's passed deadline is enough to block the move.
    for (const LeagueRules* rules : {ownRules, hisRules}) {
        if (deadlinePassed(rules->TransferDeadline, rules->TransferDeadlineDate))
            return false;
    }
    // Which switch is read depends on whether both clubs share a league; across leagues, both must
    // allow outside transfers.
    const bool sameLeague = hisLeague == ownLeague;
    for (const LeagueRules* rules : {ownRules, hisRules}) {
        if (!(sameLeague ? rules->TransfersInLeague : rules->TransfersOtherLeagues))
            return false;
    }
    // The rights are those in the buyer's league: they must be released or already held by this
    // club.
    if (ownRules->UsesPlayerRights()) {
        const int32_t holder = player->GetLeagueRightsTeam(leagueId);
        if (holder != RIGHTS_RELEASED && holder != id)
            return false;
    }
    // Players of a top league move by trade only.
    return hisLeague->m_dLevel != 1.0;
}

// Each agreement is three numbers in one flat list: player, fee, days. Two agreements added to an
// empty list make six numbers and a count of 2, so list and count must change together.
void CTeam::AddTransferAgreement(int32_t playerId, int32_t fee)
{
    transferAgreements << playerId << fee << kAgreementDays;
    ++transferAgreementCount;
}

uint16_t CTeam::CountActiveForeigners() const
{
    const CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    // A limit of 99 or more counts as no limit and gives 0, so a result of 0 does not prove that
    // the club has no foreigners.
    if (!league || !rules || rules->MaxForeignPlayers >= 99)
        return 0;
    uint16_t count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->GetTeamId() == id && player->RosterStatus == 0 &&
            league->IsPlayerForeigner(player, this))
            ++count;
    return count;
}

// Ranks count from 1; 0 or a rank beyond the pool gives null.
CPlayer* CTeam::GetNthBestDefenceman(uint16_t n) const
{
    QList<CPlayer*> defencemen;
    for (CPlayer* player : rankingPool(*this))
        if (player->Position == 1 || player->Position == 2)
            defencemen.append(player);
    defencemen = rankedByNeutralAbility(defencemen);
    return n >= 1 && n <= defencemen.size() ? defencemen.at(n - 1) : nullptr;
}

CPlayer* CTeam::GetThirdBestForward() const
{
    QList<CPlayer*> forwards;
    for (CPlayer* player : rankingPool(*this))
        if (player->Position >= 3)
            forwards.append(player);
    forwards = rankedByNeutralAbility(forwards);
    return forwards.size() >= 3 ? forwards.at(2) : nullptr;
}

CPlayer* CTeam::GetBestAvailableGoalie() const
{
    CPlayer* best = nullptr;
    // Starting from 0 with a strict comparison, a goalie valued 0 or less is never chosen, and of
    // two equals the first in the pool stays.
    double bestValue = 0.0;
    for (CPlayer* player : rankingPool(*this)) {
        if (player->Position != 0 || player->HasTryoutContract())
            continue;
        // Here the ability is judged from this club's view, whereas the defencemen and forwards
        // are ranked by the neutral value.
        const double value = player->GetPerceivedAbility(this, nullptr);
        if (value > bestValue) {
            bestValue = value;
            best = player;
        }
    }
    return best;
}

CPlayer* CTeam::GetSecondAvailableGoalie() const
{
    CPlayer* best = nullptr;
    CPlayer* second = nullptr;
    double bestValue = 0.0;
    double secondValue = 0.0;
    for (CPlayer* player : rankingPool(*this)) {
        if (player->Position != 0 || player->HasTryoutContract())
            continue;
        const double value = player->GetPerceivedAbility(this, nullptr);
        // A new best pushes the old one into second place. Values 6, 8, 7 give second 6 after the
        // 8, then 7; a goalie equal to the best can still become second.
        if (value > bestValue) {
            second = best;
            secondValue = bestValue;
            best = player;
            bestValue = value;
        } else if (value > secondValue) {
            second = player;
            secondValue = value;
        }
    }
    return second;
}

// Looks at the franchise roster alone, without the parents' goalies, and does not leave out tryout
// contracts as the two methods above do.
CPlayer* CTeam::GetNthBestGoalie(uint16_t n) const
{
    QList<CPlayer*> goalies;
    for (CPlayer* player : franchiseRoster)
        if (player && player->Position == 0) {
            player->sortValue = player->GetPerceivedAbility(this, nullptr);
            goalies.append(player);
        }
    std::stable_sort(goalies.begin(), goalies.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->sortValue > b->sortValue; });
    return n >= 1 && n <= goalies.size() ? goalies.at(n - 1) : nullptr;
}

void CTeam::KiFillCaptaincy()
{
    // A negative id is a vacancy. The order matters, since each place is read before it is
    // overwritten: captain -1 with alternates 12 and 30 becomes captain 12, alternates 30 and -1.
    if (captain < 0) {
        captain = firstAlternateCaptain;
        firstAlternateCaptain = secondAlternateCaptain;
        secondAlternateCaptain = -1;
    }
    // Moving the alternates up leaves the last place vacant, so a missing captain always leads
    // here too.
    if (captain < 0 || firstAlternateCaptain < 0 || secondAlternateCaptain < 0)
        KiAssignCaptains(true, true);
}
