// The computer's roster work in leagues not simulated game by game: the season-end moves of their players
// (up to a parent club, to a college, to a league of the club's weighted lists, on loan, released or retired)
// and the roster and foreign-player limits. Human-run clubs are never touched.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/retirement_batch.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Reshuffles the players of computer-run clubs through two entry points. The season-end pass takes
// a league's own players one by one and tries college, promotion, demotion, ageing out and a
// random move in that order; a step that moves him sets a flag that closes the later ones. The
// limits pass sheds the weakest players of clubs over their foreign or roster limit. Both lean on
// a weighted draw over pairs of league id and weight. Transfers go through MovePlayer, which also
// sets the reluctance and pending counters that later moves read.
constexpr int kWeightedAttempts = 10;
constexpr int kCollegeDraws = 5;
constexpr int kMaxPlayersChecked = 999;
constexpr int kParentSlots = 8;

double u()
{
    return g_Random.rand();
}

CLeague* leagueOfTeam(const CTeam* team)
{
    return team ? CLeague::get(team->leagueId) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

bool computerRuns(const CTeam* team)
{
    return team && team->IsAiControlled(TASK_TRANSACTIONS);
}

bool mayMove(const CPlayer* player)
{
    return player && !player->retired && !player->IsSlotFree();
}

int currentYear()
{
    // Without a world state the year falls back to 2000, so callers need no check of their own.
    return g_WorldState ? g_WorldState->current_date.year() : 2000;
}

// Farm clubs of the organisation ordered by their league's level, then its minimum age.
QList<CTeam*> farmTeamsByLeague(const CTeam& organisation)
{
    QList<CTeam*> farms;
    // Slots are read from 1 until the first one that yields no club; a farm behind a gap is not
    // seen.
    for (int n = 1;; ++n) {
        CTeam* farm = CTeam::get(organisation.GetFarmTeam(n));
        if (!farm)
            break;
        farms.append(farm);
    }
    // Lowest level comes first, so callers that take the first fit send a player to the lowest
    // suitable league. The sort is stable: farms equal in level and minimum age keep their slot
    // order. A farm without a league counts as level 0 and age 0.
    std::stable_sort(farms.begin(), farms.end(), [](const CTeam* a, const CTeam* b) {
        const CLeague* la = leagueOfTeam(a);
        const CLeague* lb = leagueOfTeam(b);
        const double levelA = la ? la->m_dLevel : 0.0, levelB = lb ? lb->m_dLevel : 0.0;
        if (levelA != levelB)
            return levelA < levelB;
        const LeagueRules* ra = rulesOf(la);
        const LeagueRules* rb = rulesOf(lb);
        return (ra ? ra->MinimumAge : 0) < (rb ? rb->MinimumAge : 0);
    });
    return farms;
}

// Whether he played a season in a league simulated game by game within the last three years.
bool recentlyInPlayableLeague(const CPlayer& player)
{
    // The bound is inclusive: in 2010 the seasons from 2007 on count.
    const int since = currentYear() - 3;
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines) {
        const CLeague* league = line ? CLeague::get(line->leagueId) : nullptr;
        if (league && league->m_bPlayable && line->year >= since)
            return true;
    }
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines) {
        const CLeague* league = line ? CLeague::get(line->leagueId) : nullptr;
        if (league && league->m_bPlayable && line->year >= since)
            return true;
    }
    return false;
}

// The last resort when no league was drawn: a release for a player of some standing, else retirement.
bool releaseOrRetire(CPlayer& player)
{
    // Potential is asked for without a club or league, so no particular club's view decides.
    // Either test alone is enough for a release. Both outcomes return true, which tells the caller
    // of a last-resort move that the player has been dealt with.
    if (recentlyInPlayableLeague(player) || player.GetPerceivedPotential(nullptr, nullptr) >= 5.5) {
        if (CTeam* organisation = CTeam::get(player.FranchiseId))
            organisation->ReleasePlayer(&player, false);
        return true;
    }
    player.Retire();
    return true;
}

// Whether the team's city lies in the player's home nation (the nation of his birth city).
bool inHomeArea(const CTeam& team, const CPlayer& player)
{
    // The birth city decides when it leads to a nation; the player's own nation index is compared
    // only when it does not. A team whose city has no nation never matches.
    const Nation* home = NationOfCity(player.birthCity);
    const Nation* teamNation = NationOfCity(team.cityId);
    if (home)
        return teamNation == home;
    return teamNation && int(player.nation) == teamNation->GetIndex();
}

// Adds to the caller's counters, which must start at 0. A season with at least one game raises
// any, one with six or more also raises full: seasons of 30, 4 and 0 games give any 2 and full 1.
// It is a template because skater and goalie lines are separate types.
template <class Line>
void countCollegeSeasons(const QList<Line*>& lines, int32_t leagueId, int& full, int& any)
{
    for (const Line* line : lines)
        if (line && line->leagueId == leagueId && line->gamesPlayed > 0) {
            ++any;
            if (line->gamesPlayed >= 6)
                ++full;
        }
}

}  // namespace

// Returns the first fitting farm in the order of farmTeamsByLeague, hence the lowest level that
// takes him. Senior leagues are passed over, and the farm's minimum age may not be below that of
// the given rules. Null when an argument is missing or no farm fits.
CTeam* CLeague::FindFarmTeamForPlayer(CPlayer* player, CTeam* organisation, const LeagueRules* rules)
{
    if (!player || !organisation || !rules)
        return nullptr;
    for (CTeam* farm : farmTeamsByLeague(*organisation)) {
        const CLeague* league = leagueOfTeam(farm);
        const LeagueRules* farmRules = rulesOf(league);
        if (!league || !farmRules || league->m_iLeagueType == LEAGUE_SENIOR)
            continue;
        if (farmRules->MinimumAge >= rules->MinimumAge && farm->IsEligiblePlayer(player, true, false) &&
            computerRuns(farm))
            return farm;
    }
    return nullptr;
}

// Gives no result: the caller learns of a move by comparing the player's team before and after. He
// stays where he is when no college qualifies or none of the draws finds a club with room.
void CLeague::MoveJuniorToCollege(CPlayer* player)
{
    if (!player)
        return;
    QList<CTeam*> candidates;
    for (CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = leagueOfTeam(team);
        if (team && team->active && league && league->m_bActive && !league->m_bPlayable &&
            league->m_iLeagueType == LEAGUE_COLLEGE && league->m_dLevel > 0.7)
            candidates.append(team);
    }
    if (candidates.isEmpty())
        return;
    // Several draws are made because a drawn club may be run by a human or already full. The same
    // club can come up again.
    for (int draw = 0; draw < kCollegeDraws; ++draw) {
        // With 8 candidates a draw of 0.6 gives index 4. The upper bound keeps the index inside
        // the list even for a draw of 1.
        CTeam* team = candidates.at(std::min(int(candidates.size() * u()), int(candidates.size()) - 1));
        const CLeague* league = leagueOfTeam(team);
        // A club that already holds his rights in the drawn league takes the place of the drawn
        // one, and the checks below then apply to that holder.
        if (CTeam* holder = CTeam::get(player->GetLeagueRightsTeam(league->m_iId)))
            team = holder;
        const LeagueRules* rules = rulesOf(leagueOfTeam(team));
        // The comparison is strict, so there is still room for him: with a maximum of 30, a club
        // with 29 players takes him and one with 30 does not.
        if (team && computerRuns(team) && rules && team->CountOrganisationPlayers() < rules->ContractMaximum) {
            MovePlayer(player, team, false);
            return;
        }
    }
}

// The list is flat: league id, weight, league id, weight. Draws a league, then a club in it, and
// returns true once he has moved. With lastResort set, a failed search ends in a release or
// retirement and also returns true; without it he stays and the result is false.
bool CLeague::MoveToWeightedLeague(const QVector<int32_t>& weightedList, CPlayer* player, bool lastResort)
{
    if (!mayMove(player))
        return false;
    // Rows that prove unusable get weight 0 below. Working on a copy keeps the club's own list
    // intact for the next player.
    QVector<int32_t> rows = weightedList;
    const int rowCount = rows.size() / 2;
    // The limit on attempts is needed because not every failure clears its row, so the same league
    // could otherwise be drawn without end.
    for (int attempt = 0; attempt < kWeightedAttempts; ++attempt) {
        int sum = 0;
        for (int r = 0; r < rowCount; ++r)
            if (rows.at(2 * r) >= 0)
                sum += std::max(0, rows.at(2 * r + 1));
        // No usable row is left, so control goes straight to the last resort.
        if (sum == 0)
            break;
        // At least a tenth of the draws pick nothing.
        const int scale = std::max(sum, 10);
        // Weights 3 and 4 give a sum of 7 and a scale of 10: x from 0 to 2 picks the first row, 3
        // to 6 the second, 7 to 9 none. Once the weights add up to 10 or more, scale equals the
        // sum and the empty range disappears.
        const int x = int(scale * u());
        int running = 0;
        int row = -1;
        for (int r = 0; r < rowCount; ++r) {
            if (rows.at(2 * r) < 0)
                continue;
            running += std::max(0, rows.at(2 * r + 1));
            if (running > x) {
                row = r;
                break;
            }
        }
        // An empty draw ends the whole search instead of costing one attempt.
        if (row < 0)
            break;
        CLeague* target = CLeague::get(rows.at(2 * row));
        const LeagueRules* targetRules = rulesOf(target);
        const int age = player->GetAge();
        // He must fit the league's age range and reach its entry rating, and leagues simulated
        // game by game are excluded. Junior status matters only for leagues that are not senior.
        if (!target || !targetRules || target->m_bPlayable || age > targetRules->MaximumAge ||
            age < targetRules->MinimumAge || target->m_nEntryRating > player->Overall ||
            (target->m_iLeagueType != LEAGUE_SENIOR && !player->IsJuniorStatusCompatible(target))) {
            // Clearing the row also lowers the sum, which can open the empty range: after 6 is
            // cleared from weights 6 and 5, the scale is 10 and half of the x values pick nothing.
            rows[2 * row + 1] = 0;
            continue;
        }
        // A club holding his rights in this league goes before a random choice.
        const int32_t holderId = player->GetLeagueRightsTeam(target->m_iId);
        CTeam* club = CTeam::get(holderId);
        if (club && club->leagueId < 0) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Team-Rights set for team without league (%1, %2)")
                                   .arg(club->GetName(), player->GetFullName()),
                               QStringLiteral("non-playable moves"));
            // The row keeps its weight here, so this league can be drawn again in a later attempt.
            continue;
        }
        if (!club) {
            QList<CTeam*> teams;
            // A senior league that is not generic may place him at any of its active clubs; the
            // others offer only clubs in his home nation.
            const bool anywhere = target->m_iLeagueType == LEAGUE_SENIOR && !target->m_bGeneric;
            for (CTeam* team : qAsConst(g_TeamList))
                if (team && team->active && team->leagueId == target->m_iId && (anywhere || inHomeArea(*team, *player)))
                    teams.append(team);
            if (teams.isEmpty()) {
                rows[2 * row + 1] = 0;
                continue;
            }
            club = teams.at(std::min(int(teams.size() * u()), int(teams.size()) - 1));
        }
        // Human-run clubs take no players from these moves.
        if (!computerRuns(club)) {
            rows[2 * row + 1] = 0;
            continue;
        }
        // The prestige and reluctance tests below apply to European junior leagues alone; the rest
        // take him at once.
        if (target->m_iLeagueType != LEAGUE_EUROPEAN_JUNIOR)
            return MovePlayer(player, club, false);
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        const CLeague* organisationLeague = leagueOfTeam(organisation);
        // The league test must come first: it is also what guarantees that organisation is not
        // null when its prestige is read. A club without higher prestige than his present one ends
        // the search.
        if (!organisationLeague || club->prestige <= organisation->prestige)
            break;
        // Draws from 0 to 1 give y from 1 to 101; 0.5 gives 51.
        const int y = int(std::floor(100.0 * u() + 1.0 + 0.5));
        // With a stay figure of 30 and a reluctance of 20 he stays for y up to 50. MovePlayer sets
        // the reluctance to 120, so while that stands and the stay figure is not negative, no y is
        // high enough. A last resort ignores his reluctance.
        if (y <= organisationLeague->m_iStayFigure + player->MoveReluctance && !lastResort)
            return false;
        return MovePlayer(player, club, false);
    }
    return lastResort ? releaseOrRetire(*player) : false;
}

// Handles one league at season end. Promotion asks for ability of at least 7 and demotion for at
// most 5, so a player in between is moved only by college, age, graduation or chance.
void CLeague::KiSeasonEndMoves()
{
    const LeagueRules* rules = rulesOf(this);
    if (!rules)
        return;
    // As in EnforceRosterLimits: the moves read none of the lists a retirement cleans.
    const RetirementBatch retirements;
    // Walks a copy of the list, so a change to g_PlayerList during the moves does not disturb the
    // loop. Qt shares the data until one side changes.
    const QList<CPlayer*> players = g_PlayerList;
    for (CPlayer* player : players) {
        if (!mayMove(player) || player->IsLoaned())
            continue;
        CTeam* team = CTeam::get(player->teamId);
        // Only players both employed and owned by the club are handled; one assigned here by
        // another organisation is left alone. The league test also skips players already moved
        // into a different league.
        if (!team || team->leagueId != m_iId || player->teamId != player->FranchiseId || !computerRuns(team))
            continue;
        const double ability = player->GetPerceivedAbility(team, this);
        bool moved = false;
        bool graduated = false;
        const int age = player->GetAge();

        // The draw adds 1 to 4 to his potential: 7.0 qualifies with any draw, 5.5 needs a draw of
        // at least 0.5, and below 4.0 none is enough.
        if (age > 17 && player->JuniorStatus == JUNIOR_STATUS_COLLEGE &&
            (m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR || m_iLeagueType == LEAGUE_JUNIOR_A) &&
            player->GetPerceivedPotential(team, this) + 1.0 + 3.0 * u() >= 8.0) {
            MoveJuniorToCollege(player);
            // The college move returns nothing, so the change of club is the only sign that it
            // happened.
            moved = player->teamId != team->id;
        }
        if (!moved && m_iLeagueType == LEAGUE_COLLEGE) {
            int full = 0, any = 0;
            if (player->Position == POSITION_GOALIE)
                countCollegeSeasons(player->GoalieSeasonLines, m_iId, full, any);
            else
                countCollegeSeasons(player->SkaterSeasonLines, m_iId, full, any);
            // Four seasons of six or more games, or five with any game at all. The fifth season
            // catches players who were seldom used.
            graduated = full >= 4 || any >= 5;
        }
        // Promotion to a parent club.
        if (!moved && ability >= 7.0 && (m_iLeagueType == LEAGUE_SENIOR || age >= rules->MaximumAge - 2)) {
            CTeam* target = nullptr;
            bool blocked = false;
            CTeam* parent = nullptr;
            // Stops at the first parent slot that yields a club. If that parent does not fit, the
            // later slots are not tried.
            for (int slot = 0; slot < kParentSlots && !parent; ++slot)
                parent = CTeam::get(team->parentTeams[slot]);
            const CLeague* parentLeague = leagueOfTeam(parent);
            if (parent && parentLeague && parent->IsEligiblePlayer(player, true, false) &&
                parentLeague->m_nAbilityLevels[0] < player->Overall) {
                bool qualifies = true;
                if (parentLeague->m_bPlayable) {
                    qualifies = player->PotentialOverall >= parentLeague->m_nAbilityLevels[2];
                    // Into a league simulated game by game, only a player from a European junior
                    // league may rise here, and only to a computer-run parent. For the others the
                    // flag also shuts off the weighted lists further down.
                    if (!(m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR && computerRuns(parent)))
                        blocked = true;
                }
                const int32_t rights = player->GetLeagueRightsTeam(parentLeague->m_iId);
                // Where the parent's league has a draft, rights held by a different club stop the
                // promotion.
                if (parentLeague->m_iDraftIndex >= 0 && rights >= 0 && rights != parent->id)
                    blocked = true;
                if (qualifies && !blocked)
                    target = parent;
            }
            if (!target && m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR) {
                target = FindFarmTeamForPlayer(player, CTeam::get(player->FranchiseId), rules);
                if (target)
                    blocked = false;
            }
            if (target) {
                moved = MovePlayer(player, target, false);
            } else if (!blocked && m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR && age < rules->MaximumAge) {
                // List 3 is tried first and list 0 only if it fails. Neither is a last resort, so
                // a good player is not released or retired here.
                moved = MoveToWeightedLeague(team->weightedLeagueLists[3], player, false) ||
                        MoveToWeightedLeague(team->weightedLeagueLists[0], player, false);
            }
        }
        // A weak player goes down to a farm club of a league not simulated game by game.
        if (!moved && ability <= 5.0) {
            CTeam* target = nullptr;
            bool playableFits = false;
            // There is no break: among the fitting farms outside the playable leagues, the one in
            // the highest slot wins. His overall rating must lie below level 3 of the farm's
            // league.
            for (int n = 1; n <= 8; ++n) {
                CTeam* farm = CTeam::get(team->GetFarmTeam(n));
                const CLeague* farmLeague = leagueOfTeam(farm);
                if (!farm || !farmLeague || !farm->IsEligiblePlayer(player, true, false) ||
                    farmLeague->m_nAbilityLevels[3] <= player->Overall)
                    continue;
                // Such a farm is not used as a target, but its existence keeps him from being sent
                // through the weighted list below.
                if (farmLeague->m_bPlayable)
                    playableFits = true;
                else
                    target = farm;
            }
            if (target && computerRuns(target))
                moved = MovePlayer(player, target, false);
            else if (!playableFits)
                moved = MoveToWeightedLeague(team->weightedLeagueLists[1], player, false);
        }
        // Too old for the league, or graduated from college.
        if (!moved && player->teamId == team->id && (age > rules->MaximumAge || graduated)) {
            CTeam* organisation = CTeam::get(player->FranchiseId);
            const CLeague* organisationLeague = leagueOfTeam(organisation);
            const bool parentOrganisation = organisation && team->IsParentTeam(organisation->id);
            // The null tests stand first because the later terms read both club and league. A
            // league simulated game by game also asks for potential of at least level 1.
            const auto canUse = [&](const CTeam* club) {
                const CLeague* league = leagueOfTeam(club);
                return club && league && club->IsEligiblePlayer(player, true, false) &&
                       player->Overall > league->m_nAbilityLevels[0] && computerRuns(club) &&
                       (!league->m_bPlayable || player->PotentialOverall >= league->m_nAbilityLevels[1]);
            };
            const int32_t rights = organisationLeague ? player->GetLeagueRightsTeam(organisationLeague->m_iId) : -1;
            if (parentOrganisation && canUse(organisation) && (rights < 0 || rights == organisation->id)) {
                moved = MovePlayer(player, organisation, false);
            } else if (!organisationLeague || !organisationLeague->m_bPlayable) {
                // Called as a last resort: when no listed league takes him, he is released or
                // retired instead of staying on over age.
                moved = MoveToWeightedLeague(team->weightedLeagueLists[2], player, true);
            } else if (!canUse(organisation)) {
                if (computerRuns(organisation))
                    organisation->ReleasePlayer(player, false);
                moved = true;
            } else {
                const LeagueRules* ownRules = rules;
                CTeam* loanTarget = nullptr;
                for (CTeam* farm : farmTeamsByLeague(*organisation)) {
                    const LeagueRules* farmRules = rulesOf(leagueOfTeam(farm));
                    if (farmRules && farmRules->MinimumAge >= ownRules->MinimumAge &&
                        farm->IsEligiblePlayer(player, true, false) && computerRuns(farm)) {
                        // The farms are sorted by level, so the first fit is the lowest. A loan
                        // changes his team but leaves his franchise with the organisation.
                        loanTarget = farm;
                        break;
                    }
                }
                if (loanTarget)
                    moved = MovePlayer(player, loanTarget, true);
                else if (organisation->IsEligiblePlayer(player, true, false))
                    moved = MovePlayer(player, organisation, false);
                else {
                    player->Retire();
                    moved = true;
                }
            }
        }
        // A random move to another league of the club's lists.
        if (!moved && player->teamId == player->FranchiseId && player->PendingCount == 0 &&
            u() < m_nTradeFrequency / 100.0)
            MoveToWeightedLeague(team->weightedLeagueLists[3], player, false);
    }
}

// Works club by club, foreign limit first and roster size second, because players sent away as
// foreigners also reduce the roster count.
void CLeague::EnforceRosterLimits()
{
    // Roster sizes above 98 are treated like 0: no limit is enforced, and the foreign limit is
    // then skipped as well.
    const LeagueRules* rules = rulesOf(this);
    // A size of 0 is a rules record that sets none: enforcing it would empty every club.
    if (!rules || rules->ActiveRoster == 0 || rules->ActiveRoster > 98)
        return;
    // Thousands retire here late in a career; the moves read none of the lists a retirement cleans.
    const RetirementBatch retirements;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != m_iId || !computerRuns(team))
            continue;
        QList<CPlayer*> players;
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (mayMove(player) && player->teamId == team->id && players.size() < kMaxPlayersChecked)
                players.append(player);
        // Sends away the weakest own players above a limit; players only assigned here are skipped.
        const auto trim = [&](QList<CPlayer*> group, int over) {
            // The group was passed by value, so sorting it and removing men from players leaves
            // this loop undisturbed, even when the group is the whole club.
            std::stable_sort(group.begin(), group.end(), LessByOverallRatingAsc);
            for (int i = 0; i < group.size() && over > 0; ++i) {
                CPlayer* player = group.at(i);
                if (player->FranchiseId != team->id)
                    continue;
                // As a last resort this normally ends in a move, a release or a retirement. The
                // team comparison also counts him as gone if he left while the call returned
                // false.
                if (MoveToWeightedLeague(team->weightedLeagueLists[1], player, true) || player->teamId != team->id) {
                    // Keeps the later roster count right: with 30 players, 3 surplus foreigners
                    // and a roster of 25, three leave first and only 2 more have to go.
                    players.removeOne(player);
                    --over;
                } else {
                    --over;  // he stays: the limit is not met by him, but the next one is not asked in his place
                }
            }
        };
        // A foreign limit of 99 or more means none.
        if (rules->MaxForeignPlayers < 99) {
            QList<CPlayer*> foreigners;
            for (CPlayer* player : qAsConst(players))
                if (IsPlayerForeigner(player, team))
                    foreigners.append(player);
            const int over = foreigners.size() - int(rules->MaxForeignPlayers);
            if (over > 0)
                trim(foreigners, std::min(over, kMaxPlayersChecked));
        }
        const int over = players.size() - int(rules->ActiveRoster);
        if (over > 0)
            trim(players, std::min(over, kMaxPlayersChecked));
    }
}
