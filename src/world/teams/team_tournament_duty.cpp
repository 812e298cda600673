// CTeam: what a tournament asks of a team: national-team candidates, tournament tactics, ranked goalies and
// the computer's goalie rotation.
#include "world/teams/team.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Index into a league's national-duty release table by tournament type; -1 where no release check is made.
int releaseCategory(int32_t type)
{
    switch (type) {
    case 45: return 0;
    case 40: return 1;
    case 41: return 2;
    case 42: case 43: case 44: return 3;
    // These two types skip the release table: releasedByClub turns -1 into a yes before it looks
    // up a league.
    case 63: case 64: return -1;
    default: break;
    }
    if (type >= 51 && type <= 56)
        return 4;
    if (type >= 57 && type <= 62)
        return 6;
    if (type >= 65 && type <= 68)
        return 7;
    if (type == 69)
        return 8;
    if (type == 70)
        return 9;
    // Entry 5 takes what no case or range above catches, such as types 46 to 50.
    return 5;
}

bool hasAbsence(const CPlayer& player, int32_t kind)
{
    for (const AbsenceEntry& absence : player.Absences)
        if (absence.Kind == kind)
            return true;
    return false;
}

// An id out of range, an empty slot and a team without a league all end in null, so callers test
// only the result.
CLeague* leagueOfTeamId(int32_t teamId)
{
    const CTeam* team = teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
    const int32_t leagueId = team ? team->GetLeagueId() : -1;
    return leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
}

// Whether the player's club lets him go to this tournament.
bool releasedByClub(const CPlayer& player, const CTournament& tournament)
{
    const int category = releaseCategory(tournament.m_iType);
    if (category < 0)
        return true;
    const CLeague* league = leagueOfTeamId(player.GetTeamId());
    if (!league || !league->m_bPlayable || league->m_lLeagueOptions.isEmpty())
        return true;
    // For type 41 in game mode 0 the league of his franchise counts too: league id 0 there refuses
    // him whatever the option table says, even when he plays in another league.
    if (tournament.m_iType == 41 && g_WorldState && g_WorldState->game_mode == 0) {
        const CLeague* organisationLeague = leagueOfTeamId(player.GetFranchiseId());
        if (organisationLeague && organisationLeague->m_iId == 0)
            return false;
    }
    // A table too short for the category reads as 0, which releases him. Option 2 refuses
    // outright; 1 lets him go only with a vacation absence, which ResetTournamentStatus gives a
    // club's players.
    const uint16_t value = league->m_lLeagueOptions.value(category, 0);
    if (value == 2)
        return false;
    if (value == 1)
        return hasAbsence(player, ABSENCE_VACATION);
    return true;
}

// The World Cup's own eligibility: North American teams leave their youngest to the regional selection.
bool eligibleForWorldCup(const CTeam& team, const CPlayer& player, const QList<Nation*>& nationsWithOwnTeam)
{
    const Nation* nation = team.GetNation();
    if (nation && nation->IsNorthAmerican() &&
        player.GetAge() <= 23)
        return false;
    // A nationId of kNoNation or above ties the team to no single nation, so the player's nation
    // is not compared.
    if (team.nationId < CTeam::kNoNation && team.nationId != player.nation)
        return false;
    const Region* region = team.representedRegionId >= 0 && team.representedRegionId < g_RegionList.size()
                               ? g_RegionList.at(team.representedRegionId)
                               : nullptr;
    if (region && !region->ContainsNationIndex(player.nation))
        return false;
    // Nations are compared by pointer, so nationsWithOwnTeam must hold the very objects of
    // g_NationList.
    if (team.ownTeamExclusion) {
        const Nation* own = player.nation < g_NationList.size() ? g_NationList.at(player.nation) : nullptr;
        if (own && nationsWithOwnTeam.contains(const_cast<Nation*>(own)))
            return false;
    }
    return true;
}

// The first threshold that the draw does not exceed gives its value; beyond the last, `otherwise`.
uint16_t byThresholds(double u, std::initializer_list<std::pair<double, uint16_t>> steps, uint16_t otherwise)
{
    // The bounds are cumulative and must ascend. With {0.05, 0}, {0.15, 1}, {0.35, 2} a draw of
    // 0.2 passes the first two and yields 2.
    for (const auto& step : steps)
        if (u <= step.first)
            return step.second;
    return otherwise;
}

}  // namespace

// Appends to `candidates` in g_PlayerList order without clearing it first; with no tournament the
// list stays as it was.
void CTeam::GetNationalTeamCandidates(QList<CPlayer*>& candidates, QList<Nation*> nationsWithOwnTeam,
                                      const CTournament* tournament) const
{
    if (!tournament)
        return;
    const int32_t currentYear = g_WorldState ? g_WorldState->current_date.year() : 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->InUse || player->GetInjuryId() != -1)
            continue;
        // Only calendar years count: with a limit of 20 in the year 2000, everyone born in 1980
        // passes and 1979 is too old. Without a world state the year is 0 and the limit holds
        // nobody back.
        if (currentYear - player->birthDate.year() > int32_t(ageLimit))
            continue;
        if (tournament->m_iType == 40) {
            if (!eligibleForWorldCup(*this, *player, nationsWithOwnTeam))
                continue;
        } else {
            // A team with an age limit of 99 or more draws on players assigned to its own id, a
            // younger team on those assigned to its first parent team.
            const int32_t pool = ageLimit >= 99 ? id : parentTeams[0];
            if (player->NationalTeamIndex != pool)
                continue;
        }
        if (!releasedByClub(*player, *tournament))
            continue;
        candidates.append(player);
    }
}

void CTeam::ChooseTournamentTactics()
{
    // Slots and kinds run in parallel: an index must mean the same kind in both arrays.
    CTactic** tacticSlots[4] = {&offenceTactic, &defenceTactic, &powerPlayTactic, &penaltyKillTactic};
    const int32_t kinds[4] = {TACTIC_OFFENCE, TACTIC_DEFENCE, TACTIC_POWER_PLAY, TACTIC_PENALTY_KILL};
    // A weight of 0 becomes 1, so neither style drops out of the score.
    const double weight1 = tacticStyleWeights[0] != 0 ? tacticStyleWeights[0] : 1;
    const double weight2 = tacticStyleWeights[1] != 0 ? tacticStyleWeights[1] : 1;
    for (int kind = 0; kind < 4; ++kind) {
        // The five best, best first; a later tactic with an equal score goes ahead.
        CTactic* kept[5] = {};
        double keptScore[5] = {};
        int keptCount = 0;
        for (CTactic* tactic : qAsConst(g_TacticList)) {
            if (!tactic || tactic->tacticType != kinds[kind] || tactic->style2 == 0)
                continue;
            const double score = tactic->style2 * weight2 + tactic->style1 * weight1;
            int place = 0;
            while (place < keptCount && keptScore[place] > score)
                ++place;
            if (place >= 5)
                continue;
            // Moves the lower entries down one place, from the end so that none is overwritten
            // early. With five kept and a newcomer at place 2, places 2 and 3 move to 3 and 4 and
            // the old fifth drops out.
            for (int i = std::min(keptCount, 4); i > place; --i) {
                kept[i] = kept[i - 1];
                keptScore[i] = keptScore[i - 1];
            }
            kept[place] = tactic;
            keptScore[place] = score;
            keptCount = std::min(keptCount + 1, 5);
        }
        // The best tactic gets 5 entries, the next 4, down to 1, at most 15 in all. With two kept,
        // the better one holds 5 of 9 entries.
        CTactic* draws[15];
        int drawCount = 0;
        for (int i = 0; i < keptCount; ++i)
            for (int copy = 0; copy < 5 - i; ++copy)
                draws[drawCount++] = kept[i];
        // Without a usable tactic of this kind the team keeps the one it has.
        if (drawCount == 0)
            continue;
        int index = int(drawCount * g_Random.rand());
        if (index >= drawCount)
            index = drawCount - 1;
        *tacticSlots[kind] = draws[index];
    }
}

// Ranks count from 1. The pool is the franchise's goalies wherever they play, then the parents'
// goalies who play for this team.
CPlayer* CTeam::GetRankedGoalie(uint16_t n) const
{
    QList<CPlayer*> goalies;
    for (CPlayer* player : franchiseRoster)
        if (player && player->Position == POSITION_GOALIE)
            goalies.append(player);
    for (const CTeam* parent : GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->Position == POSITION_GOALIE && player->GetTeamId() == id)
                goalies.append(player);
    std::stable_sort(goalies.begin(), goalies.end(), LessByPerceivedAbilityDesc);
    if (n == 0 || n > goalies.size())
        return nullptr;
    return goalies.at(n - 1);
}

void CTeam::KiChooseGoalieRotation()
{
    // Only a human team with the lock set keeps its settings; a human team without it is drawn
    // anew like a computer team.
    if (humanTeam && goalieRotationLock)
        return;
    enum { Hottest, BestRested, Alternate, Shutout, Best, Frequency, Playoffs };
    uint16_t* s = goalieRotationSettings;
    // Alternate, Best and Frequency are set only under conditions below, so clearing first keeps
    // old values from surviving.
    std::fill(s, s + 7, uint16_t(0));

    s[Hottest] = byThresholds(g_Random.rand(), {{0.05, 0}, {0.15, 1}, {0.35, 2}, {0.7, 3}}, 4);
    // Kept in a variable because a national team without a league reads the same draw again for
    // Alternate: 0.4 gives BestRested 1 and Alternate 0.
    const double rested = g_Random.rand();
    s[BestRested] = byThresholds(rested, {{0.1, 0}, {0.45, 1}, {0.85, 2}, {0.95, 3}}, 4);
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (league) {
        const double u = g_Random.rand();
        if (league->m_nSeasonPhase == SEASON_REGULAR)
            s[Alternate] = byThresholds(u, {{0.05, 0}, {0.15, 1}, {0.6, 2}, {0.8, 3}}, 4);
        else if (league->m_nSeasonPhase == SEASON_PLAYOFFS)
            s[Alternate] = byThresholds(u, {{0.9, 0}}, 1);
        else
            s[Alternate] = byThresholds(u, {{0.1, 2}, {0.4, 3}}, 4);
    } else if (teamType == TEAM_TYPE_NATIONAL) {
        s[Alternate] = byThresholds(rested, {{0.5, 0}, {0.8, 1}, {0.95, 2}}, 3);
    }
    s[Shutout] = byThresholds(g_Random.rand(), {{0.05, 0}, {0.1, 1}, {0.2, 2}, {0.5, 3}}, 4);

    // Without a world state the year is 0, which the era rules below treat like any year before
    // 1939.
    const int32_t year = g_WorldState ? g_WorldState->current_year : 0;
    const CPlayer* first = GetRankedGoalie(1);
    const CPlayer* second = GetRankedGoalie(2);
    if (first && second) {
        // The wider the gap between the two goalies, the higher Best tends to be and the lower
        // Frequency. The steps differ: a gap of 2.7 uses the second row for Best but the first for
        // Frequency.
        const double d = first->GetPerceivedAbility(nullptr, nullptr) - second->GetPerceivedAbility(nullptr, nullptr);
        const double u = g_Random.rand();
        if (d >= 3)
            s[Best] = byThresholds(u, {{0.05, 1}, {0.15, 2}, {0.55, 3}}, 4);
        else if (d >= 2)
            s[Best] = byThresholds(u, {{0.1, 1}, {0.3, 2}, {0.7, 3}}, 4);
        else if (d >= 1)
            s[Best] = byThresholds(u, {{0.05, 0}, {0.2, 1}, {0.4, 2}, {0.75, 3}}, 4);
        else
            s[Best] = byThresholds(u, {{0.1, 0}, {0.3, 1}, {0.6, 2}, {0.8, 3}}, 4);
        const double v = g_Random.rand();
        if (d >= 2.5)
            s[Frequency] = byThresholds(v, {{0.6, 0}, {0.85, 1}, {0.95, 2}}, 3);
        else if (d >= 1.5)
            s[Frequency] = byThresholds(v, {{0.35, 0}, {0.65, 1}, {0.9, 2}}, 3);
        else if (d >= 0.5)
            s[Frequency] = byThresholds(v, {{0.2, 0}, {0.45, 1}, {0.75, 2}, {0.95, 3}}, 4);
        else
            s[Frequency] = byThresholds(v, {{0.05, 0}, {0.15, 1}, {0.45, 2}, {0.95, 3}}, 4);
        // Goalies shared the net less the further back the season lies.
        if (year < 1939)
            s[Frequency] = 0;
        else if (year <= 1957)
            s[Frequency] = std::min<uint16_t>(s[Frequency], 1);
        else if (year <= 1965)
            s[Frequency] = std::min<uint16_t>(s[Frequency], 2);
        else
            s[Frequency] = std::max<uint16_t>(s[Frequency], 1);
    }

    s[Playoffs] = byThresholds(g_Random.rand(), {{0.05, 2}, {0.2, 3}}, 4);
    // Before 1939 a drawn 2 is raised to 3, while 3 and 4 stay.
    if (year < 1939)
        s[Playoffs] = std::max<uint16_t>(s[Playoffs], 3);
    else if (year <= 1957)
        s[Playoffs] = std::max<uint16_t>(s[Playoffs], 2);
    else if (year <= 1965)
        s[Playoffs] = std::max<uint16_t>(s[Playoffs], 1);
}
