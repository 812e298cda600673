// CTeam: dressing the players for a game, the computer's lineup from scratch and the team-side roster checks.
#include "engine/dressing_order.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>
#include <vector>

namespace {

// Forwards, defencemen and the threshold at which a position counts as filled, by the skaters to dress.
struct DressingRow
{
    int forwards;
    int defencemen;
    int filled;
};

DressingRow dressingRow(int skaters)
{
    static const DressingRow kRows[15] = {{6, 4, 2},  {7, 4, 2},  {8, 4, 2},  {9, 4, 2},  {9, 5, 2},
                                          {9, 6, 3},  {10, 6, 3}, {11, 6, 3}, {12, 6, 3}, {12, 7, 3},
                                          {12, 8, 4}, {13, 8, 4}, {14, 8, 4}, {15, 8, 4}, {15, 9, 4}};
    if (skaters >= 10 && skaters <= 24)
        return kRows[skaters - 10];
    return {15, 10, 5};
}

const LeagueRules* rulesAt(int index)
{
    return index >= 0 && index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

const LeagueRules* dressingRules(const CTeam& team, const Game* game)
{
    const int32_t leagueId = team.GetLeagueId();
    if (leagueId >= 0 && leagueId < g_LeagueList.size() && g_LeagueList.at(leagueId))
        return rulesAt(g_LeagueList.at(leagueId)->GetRulesIndex());
    if (!game || game->m_iTournamentId < 0)
        return nullptr;
    // The newest edition of the game's tournament.
    for (int i = g_TournamentList.size() - 1; i >= 0; --i) {
        const CTournament* tournament = g_TournamentList.at(i);
        if (tournament && tournament->m_iKey == game->m_iTournamentId)
            return rulesAt(tournament->m_iRulesId);
    }
    return nullptr;
}

// Calls visit for every player of the own franchise roster and then of each parent's roster who plays for the
// team; the flag tells whether he came from the own roster.
template <typename Visit>
void forEachPlayingForTeam(const CTeam& team, Visit visit)
{
    for (CPlayer* player : team.franchiseRoster)
        if (player && player->GetTeamId() == team.GetId())
            visit(player, true);
    for (const CTeam* parent : team.GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->GetTeamId() == team.GetId())
                visit(player, false);
}

int bestPositionCounter(const CPlayer* player)
{
    const int best = player->GetBestPosition();
    return best >= POSITION_LEFT_DEFENCE && best <= POSITION_RIGHT_WING ? best - 1 : -1;
}

// A skater of the dressing pools with his bestPositionCounter, read once per dressing: the passes ask for it again
// and again, and nothing the dressing does touches a position rating.
struct PoolEntry
{
    CPlayer* player;
    int counter;
};
using DressingPool = std::vector<PoolEntry>;

// A player order on pool entries: std::sort gives a pool the order it gives a list of the same players.
auto poolOrder(bool (*less)(const CPlayer*, const CPlayer*))
{
    return [less](const PoolEntry& a, const PoolEntry& b) { return less(a.player, b.player); };
}

const PoolEntry* firstUndressed(const DressingPool& pool)
{
    for (const PoolEntry& entry : pool)
        if (!entry.player->Dressed)
            return &entry;
    return nullptr;
}

// A pass that asks for a defenceman takes the defence pool's first undressed defenceman. The pool ranks a forward
// by his value less his defence rating, which puts a forward who cannot play defence at all beside the
// defencemen; taken there he counts as a forward, so the club would dress forwards in the defencemen's places
// and leave healthy defencemen out, and its pairs and penalty-kill units short. Only when no defenceman is left
// undressed does the pass take whoever leads the pool.
const PoolEntry* firstUndressedDefenceman(const DressingPool& pool)
{
    for (const PoolEntry& entry : pool)
        if (!entry.player->Dressed && (entry.counter == 0 || entry.counter == 1))
            return &entry;
    return firstUndressed(pool);
}

}  // namespace

void CTeam::KiPrepareLineup()
{
    switch (teamType) {
    case TEAM_TYPE_CLUB:
        KiDressPlayers(nullptr);
        if (HasEnoughDressedPlayers() || !IsHumanControlled())
            aiBuildLineup();
        break;
    case TEAM_TYPE_ALL_STAR:
    case TEAM_TYPE_NATIONAL:
        aiBuildLineup();
        break;
    default:
        break;
    }
}

void CTeam::KiDressPlayers(const Game* game)
{
    const LeagueRules* rules = dressingRules(*this, game);
    const int gameType = game ? game->m_nType : 0;
    ClearLines();

    QList<CPlayer*> goalies;
    DressingPool forwardPool;
    DressingPool defencePool;
    const DressingClubFacts facts = DressingClubFacts::of(this, game);
    forEachPlayingForTeam(*this, [&](CPlayer* player, bool ownRoster) {
        if (ownRoster) {
            player->Dressed = false;
            player->LineupChanged = true;
            if (player->RosterStatus != 0)
                return;
        } else {
            // Parent-roster players of another roster status keep their dressed flag.
            if (player->RosterStatus != 0)
                return;
            player->Dressed = false;
        }
        if (!player->IsGameAvailable())
            return;
        if (player->Position == POSITION_GOALIE) {
            player->secondSortValue = player->GetLineupValue(true, gameType);
            goalies.append(player);
            return;
        }
        const double value = player->GetDressingScore(game, facts);
        if (player->IsForward()) {
            player->sortValue = value;
            player->secondSortValue =
                value - std::max(player->GetPositionRating(POSITION_LEFT_DEFENCE, 0),
                                 player->GetPositionRating(POSITION_RIGHT_DEFENCE, 0));
        } else {
            player->secondSortValue = value;
            player->sortValue = value - std::max({player->GetPositionRating(POSITION_LEFT_WING, 0),
                                                  player->GetPositionRating(POSITION_CENTRE, 0),
                                                  player->GetPositionRating(POSITION_RIGHT_WING, 0)});
        }
        const PoolEntry entry{player, bestPositionCounter(player)};
        forwardPool.push_back(entry);
        defencePool.push_back(entry);
    });
    std::sort(forwardPool.begin(), forwardPool.end(), poolOrder(LessBySortValueDesc));
    std::sort(defencePool.begin(), defencePool.end(), poolOrder(LessBySecondSortValue));
    std::sort(goalies.begin(), goalies.end(), LessBySecondSortValue);

    if (rules) {
        int dressedGoalies = 0;
        for (CPlayer* goalie : goalies) {
            if (dressedGoalies >= rules->EligibleGoalies)
                break;
            goalie->Dressed = true;
            ++dressedGoalies;
        }
    }

    int skaters = int(forwardPool.size());
    if (rules && rules->EligibleSkater < skaters)
        skaters = rules->EligibleSkater;
    const DressingRow row = dressingRow(skaters);
    int counters[5] = {};  // left defence, right defence, left wing, centre, right wing
    bool penalised[5] = {};
    DressingPool scratch;
    scratch.reserve(forwardPool.size());
    for (int pass = 0; pass < skaters; ++pass) {
        const int forwards = counters[2] + counters[3] + counters[4];
        const int defencemen = counters[0] + counters[1];
        const PoolEntry* taken = nullptr;
        if (forwards < row.forwards)
            taken = (pass % 2 == 1 && defencemen < row.defencemen) ? firstUndressedDefenceman(defencePool)
                                                                   : firstUndressed(forwardPool);
        else if (defencemen < row.defencemen)
            taken = firstUndressedDefenceman(defencePool);
        if (!taken)
            continue;
        taken->player->Dressed = true;
        const int counter = taken->counter;
        if (counter >= 0)
            ++counters[counter];
        // A position that has its share makes the other players of that position less wanted. Both pools hold the
        // same skaters, so the fall is made once per skater; each pool is then sorted again as std::sort sorts it.
        for (int position = 0; position < 5; ++position) {
            if (penalised[position] || counters[position] != row.filled)
                continue;
            penalised[position] = true;
            for (const PoolEntry& entry : forwardPool) {
                if (entry.counter == position) {
                    entry.player->sortValue -= 1.0;
                    entry.player->secondSortValue -= 1.0;
                }
            }
            const auto fell = [position](const PoolEntry& entry) { return entry.counter == position; };
            resortAfterDrop(forwardPool, scratch, poolOrder(LessBySortValueDesc), fell);
            resortAfterDrop(defencePool, scratch, poolOrder(LessBySecondSortValue), fell);
        }
    }
}

bool CTeam::HasEnoughPlayers(bool dressedOnly) const
{
    int goalies = 0, defencemen = 0, forwards = 0;
    const auto count = [&](const CPlayer* player) {
        if (player->Position == POSITION_GOALIE)
            ++goalies;
        else if (player->Position <= POSITION_RIGHT_DEFENCE)
            ++defencemen;
        else
            ++forwards;
    };
    if (teamType == TEAM_TYPE_NATIONAL) {
        for (const CPlayer* player : nationalRoster)
            if (player && player->IsGameAvailable())
                count(player);
    } else {
        forEachPlayingForTeam(*this, [&](const CPlayer* player, bool) {
            if (player->RosterStatus == 0 && player->IsGameAvailable() && (!dressedOnly || player->Dressed))
                count(player);
        });
    }
    return goalies >= 2 && defencemen >= 4 && forwards >= (dressedOnly ? 9 : 10);
}

void CTeam::ScratchInjuredPlayers()
{
    forEachPlayingForTeam(*this, [&](CPlayer* player, bool) {
        if (player->RosterStatus == 0 && player->Dressed && !player->IsGameAvailable()) {
            player->Dressed = false;
            RemoveFromLines(player->id);
        }
    });
}

bool CTeam::HasNoInjuredPlayerDressed() const
{
    if (teamType != TEAM_TYPE_CLUB)
        return true;
    bool clean = true;
    forEachPlayingForTeam(*this, [&](const CPlayer* player, bool) {
        if (player->RosterStatus == 0 && player->Dressed && !player->IsGameAvailable())
            clean = false;
    });
    return clean;
}
