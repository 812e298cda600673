// The league's two All-Star rosters, chosen the day before their announcement.
#include "world/leagues/league.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/all_star_news.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/league_calendar_support.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/team.h"

#include <algorithm>

using namespace league_calendar;

namespace {

// Nation slots holding this value are skipped when sides are chosen, so a player without a second
// or third nation can't match through an empty slot.
constexpr uint16_t kNoNation = 9999;

// Passing this check means the player's team id is in range and the team exists. The selection
// below relies on that when it uses playerTeam without a null check.
bool isHealthyLeaguePlayer(const CPlayer* player, int32_t leagueId)
{
    if (!player || player->IsSlotFree() || player->retired || player->InjuryId != -1)
        return false;
    const int32_t teamId = player->GetTeamId();
    const CTeam* team = teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
    return team && team->GetLeagueId() == leagueId;
}

const CTeam* playerTeam(const CPlayer* player)
{
    const int32_t teamId = player->GetTeamId();
    return teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
}

// One All-Star team being filled, counted by position group.
struct AllStarSide
{
    CTeam* team;
    int goalies = 0;
    int defencemen = 0;
    int forwards = 0;

    int size() const { return goalies + defencemen + forwards; }
};

class RosterFill
{
public:
    // Both sides share the league's per-position limits and count from zero, so the teams' rosters
    // must be emptied before filling starts.
    RosterFill(const CLeague& league, CTeam* first, CTeam* second)
        : m_goalies(league.m_nRosterGoalies),
          m_defencemen(league.m_nRosterDefencemen),
          m_forwards(league.m_nRosterForwards),
          m_sides{{first}, {second}}
    {
    }

    int target() const { return m_goalies + m_defencemen + m_forwards; }
    // Lets the callers stop early. If one position group runs short of candidates this stays
    // false, and the loops simply run through the whole list.
    bool full() const { return m_sides[0].size() >= target() && m_sides[1].size() >= target(); }

    // The player joins the side when it has room in his position group; otherwise he is skipped.
    void offer(int sideIndex, CPlayer* player)
    {
        AllStarSide& side = m_sides[sideIndex];
        if (side.size() >= target())
            return;
        // Points at the counter of the player's position group, or stays null when that group is
        // full. Any position that is not goalie or defence counts as a forward.
        int* count = nullptr;
        if (player->Position == POSITION_GOALIE)
            count = side.goalies < m_goalies ? &side.goalies : nullptr;
        else if (player->Position == POSITION_LEFT_DEFENCE || player->Position == POSITION_RIGHT_DEFENCE)
            count = side.defencemen < m_defencemen ? &side.defencemen : nullptr;
        else
            count = side.forwards < m_forwards ? &side.forwards : nullptr;
        if (!count)
            return;
        ++*count;
        // Appending in the order of offers keeps each roster in rank order, which nameCaptains
        // depends on.
        side.team->nationalRoster.append(player);
    }

private:
    int m_goalies;
    int m_defencemen;
    int m_forwards;
    AllStarSide m_sides[2];
};

// Returns null for a negative or unknown id, which makes belongsToFirstSide compare nations
// instead.
const Region* regionWithId(int32_t id)
{
    if (id < 0)
        return nullptr;
    for (const Region* region : qAsConst(g_RegionList))
        if (region && region->id == id)
            return region;
    return nullptr;
}

bool belongsToFirstSide(const CPlayer& player, const Region* region, uint16_t nation)
{
    const uint16_t nations[3] = {player.nation, player.secondNation, player.thirdNation};
    for (uint16_t n : nations) {
        if (n == kNoNation)
            continue;
        // A region, when there is one, decides alone; the single nation counts only without it.
        // One match among the player's three nations is enough.
        if (region ? region->ContainsNationIndex(n) : nation != kNoNation && n == nation)
            return true;
    }
    return false;
}

void nameCaptains(CTeam& team)
{
    // A roster with fewer than three players gives -1 for the missing captains.
    auto idAt = [&team](int i) {
        const CPlayer* player = team.nationalRoster.value(i, nullptr);
        return player ? player->GetId() : -1;
    };
    team.captain = idAt(0);
    team.firstAlternateCaptain = idAt(1);
    team.secondAlternateCaptain = idAt(2);
}

}  // namespace

// Ranks the eligible players once, then deals them out by the league's team format. Rosters and
// captains are set before the news, storyline and skills steps run.
void CLeague::SelectAllStarRosters()
{
    QList<CPlayer*> candidates;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (isHealthyLeaguePlayer(player, m_iId)) {
            // The score is stored on the player himself, so it overwrites any earlier sortValue.
            player->sortValue = player->GetAllStarScore(this);
            candidates.append(player);
        }
    // Highest score first, with equal scores ordered by full name.
    std::stable_sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        return a->GetFullName() < b->GetFullName();
    });

    const QList<CTeam*> teams = GetAllStarTeams();
    // Clearing comes before the size check, so old rosters are emptied even when there are not
    // exactly two teams.
    for (CTeam* team : teams)
        team->nationalRoster.clear();
    if (teams.size() != 2)
        return;

    RosterFill fill(*this, teams.at(0), teams.at(1));
    const LeagueRules* rules = rulesOf(*this);
    // Without rules the format becomes 99, which matches no branch: both rosters stay empty and
    // the captains become -1.
    const uint16_t format = rules ? rules->AllStarTeamFormat : uint16_t(99);
    Game* game = m_lAllStarGames.isEmpty() ? nullptr : m_lAllStarGames.last();
    if (format == 1) {
        for (CPlayer* player : qAsConst(candidates)) {
            if (fill.full())
                break;
            // Players from a conference other than 0 or 1 are passed over.
            const int32_t conference = playerTeam(player)->conferenceIndex;
            if (conference == 0 || conference == 1)
                fill.offer(conference, player);
        }
    } else if (format == 0) {
        const Region* region = regionWithId(m_iRegionId);
        for (CPlayer* player : qAsConst(candidates)) {
            if (fill.full())
                break;
            fill.offer(belongsToFirstSide(*player, region, m_nNationIndex) ? 0 : 1, player);
        }
    } else if (format == 2) {
        const CTeam* host = nullptr;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->GetLeagueId() == m_iId && game && game->m_iArenaId >= 0 &&
                team->arenaId == game->m_iArenaId) {
                host = team;
                break;
            }
        // The best-ranked player of the team whose arena holds the game gets a place on the second
        // side first. takeAt removes him from the list so that he can't be offered twice.
        for (int i = 0; host && i < candidates.size(); ++i)
            if (playerTeam(candidates.at(i)) == host) {
                fill.offer(1, candidates.takeAt(i));
                break;
            }
        // Sides alternate by list position, whether or not an offer succeeds. With A, B, C, D
        // ranked and C already taken for the host, A and D go to the first side and B joins C on
        // the second. A player whose group is full is dropped, not passed to the other side.
        for (int i = 0; i < candidates.size() && !fill.full(); ++i)
            fill.offer(i % 2, candidates.at(i));
    }

    nameCaptains(*teams.at(0));
    nameCaptains(*teams.at(1));
    // With no All-Star game the rosters and captains still stand, but nothing is announced or
    // simulated.
    if (!game)
        return;
    PostAllStarRosters(this, game);
    if (g_DATABASE && g_DATABASE->m_bStorylinesOn)
        triggerLeagueStoryline(1, this, nullptr);
    simulateAllStarSkills(*this);
}
