// CLeague::KiCompleteRosters: on August 31 every computer-run top club of the league releases its weak
// prospects and signs the best players whose rights it holds, within the salary cap, its budget and the
// league's contract rules.
#include "foundation/globals.h"
#include "world/club_members.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace {

// Stands in for the cap room in a league without a salary cap. It is large so that the smaller of
// the two amounts is normally the budget room.
constexpr int32_t kNoCapRoom = 999999999;
constexpr uint16_t kContractOffer = 3;

// The number of contracts a club fills up to: one below the league's maximum, at least twice the active
// roster, 25 when the roster has no limit.
int contractTarget(const LeagueRules& rules)
{
    if (rules.ActiveRoster >= 99)
        return 25;
    // With a maximum of 50 contracts and an active roster of 23 the target is 49. With a maximum
    // of 40 it is 46, because twice the roster outweighs 39.
    const int target = int(rules.ContractMaximum) - 1;
    return std::max(target, 2 * int(rules.ActiveRoster));
}

// Tells whether a player of this junior status may be signed by a league of this type. European
// junior leagues take all the listed statuses, no status fits anywhere, and an unknown one is
// refused.
bool juniorStatusFits(uint16_t status, int32_t leagueType)
{
    switch (status) {
    case JUNIOR_STATUS_NONE: return true;
    case JUNIOR_STATUS_COLLEGE:
        return leagueType == LEAGUE_COLLEGE || leagueType == LEAGUE_JUNIOR_A || leagueType == LEAGUE_EUROPEAN_JUNIOR;
    case JUNIOR_STATUS_MAJOR_JUNIOR:
        return leagueType == LEAGUE_MAJOR_JUNIOR || leagueType == LEAGUE_JUNIOR_A ||
               leagueType == LEAGUE_EUROPEAN_JUNIOR;
    case JUNIOR_STATUS_EUROPEAN_JUNIOR: return leagueType == LEAGUE_EUROPEAN_JUNIOR;
    default: return false;
    }
}

// A whole team dresses two goalies.
constexpr int kDressedGoalies = 2;

// An unused parent slot holds -1, so a single other value makes the club a farm team, which
// KiCompleteRosters passes over.
bool hasParent(const CTeam& team)
{
    for (int32_t parent : team.parentTeams)
        if (parent != -1)
            return true;
    return false;
}

}  // namespace

// Handles one club after another: releases, then free places, then money, then candidates, then
// two signing passes. The order matters, because releases change the contract count and the sums
// read after them. The date is not checked here, so the caller must choose the right day.
void CLeague::KiCompleteRosters()
{
    const LeagueRules* rules = LeagueRules::get(m_nRulesIndex);
    if (!rules)
        return;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || hasParent(*team) || !team->IsAiControlled(TASK_TRANSACTIONS) ||
            team->leagueId != m_iId)
            continue;

        // 1. Weak prospects go, but never a goalie the club needs to dress two: the signings below go by ability
        // and potential, not by position, so a club that let its last goalies go could not ice a game.
        const QList<CPlayer*> roster = team->franchiseRoster;
        // Counts healthy goalies who play for this club itself. An injured goalie, or one placed
        // with another team, does not help to dress two.
        int goalies = 0;
        for (const CPlayer* player : roster)
            goalies += player && player->teamId == team->id && player->InjuryId < 0 && player->Position == POSITION_GOALIE;
        // The loop runs over a copy of the roster, so a release that changes franchiseRoster
        // cannot disturb it.
        for (CPlayer* player : roster)
            if (player && player->InjuryId < 0 && !player->IsLoaned() && !player->HasTryoutContract() &&
                player->GetPerceivedPotential(team, this) <= 4.0) {
                // Each release lowers the count, so the protection takes effect midway: of three
                // healthy weak goalies the first is released and the other two stay. A goalie
                // placed with another team is not protected.
                const bool ownGoalie = player->Position == POSITION_GOALIE && player->teamId == team->id;
                if (ownGoalie && goalies <= kDressedGoalies)
                    continue;
                goalies -= ownGoalie;
                team->ReleasePlayer(player, false);
            }

        // 2. The places to fill.
        int open = contractTarget(*rules) - int(team->CountContracts(true));
        // The target may already be reached or exceeded, which makes the number zero or negative;
        // such a club signs nobody.
        if (open < 1)
            continue;

        // 3. The money.
        int32_t committed = 0;
        // What the cap leaves after penalties and payroll. The arithmetic is 64 bits wide, so
        // large sums do not overflow.
        const int64_t capRoom = rules->GetSalaryCap() > 0
                                    ? int64_t(team->GetSalaryCap(false, false)) - team->CurrentCapPenalty() -
                                          team->GetPayroll(true, true, false)
                                    : kNoCapRoom;
        const int64_t budgetRoom = int64_t(team->playerBudget) - team->CurrentCapPenalty() - team->staffCompensation -
                                   team->GetRemainingExpenses(false);
        const int64_t least = std::min(capRoom, budgetRoom) - committed;
        // Five percent is held back: a room of 1,000,000 leaves 950,000 to spend. An amount below
        // 1 is kept as it is, and the salary checks below then turn down any player who asks for 0
        // or more.
        int64_t money = least >= 1 ? int64_t(std::trunc(0.95 * double(least))) : least;
        // The most a single player may ask for, whatever money is left: with a player budget of
        // 50,000,000 that is 6,000,000.
        const int64_t twelvePercent = int64_t(std::trunc(0.12 * double(team->playerBudget)));

        // 4. The candidates: players whose rights here belong to the club, read from the kept places of the
        // club's rights in this league (in list order) rather than from every player and his growing rights.
        QList<CPlayer*> candidates;
        for (const int32_t place : playerPlacesWithRightsOf(team->id, m_iId)) {
            // The stored places are positions in g_PlayerList, so each is checked against the
            // list's present size, and the rights are confirmed on the player himself.
            CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
            // The rights check first: the contract walk is needed only for the club's own.
            if (!player || player->retired || player->IsSlotFree() || player->GetLeagueRightsTeam(m_iId) != team->id ||
                player->HasTryoutContract())
                continue;
            // In a league that limits foreigners, none becomes a candidate.
            if (rules->MaxForeignPlayers < 99 && IsPlayerForeigner(player, team))
                continue;
            // A player tied to an organisation is open to this club only if that organisation's
            // league has a relation to this one that does not refuse it. An organisation without a
            // known league counts as having no relation.
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const CLeague* organisationLeague = organisation ? CLeague::get(organisation->leagueId) : nullptr;
            if (organisation) {
                const int32_t relation = organisationLeague ? organisationLeague->GetLeagueRelation(m_iId) : 0;
                if (relation == 0 || relation == RELATION_REFUSE)
                    continue;
            }
            candidates.append(player);
        }

        // A second and stricter check just before signing. The club's own players pass; for others
        // the relation must be at least 1 or be the signing window.
        const auto relationBars = [this](const CPlayer* player, const CTeam* club) {
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            if (!organisation || organisation == club)
                return false;
            const CLeague* league = CLeague::get(organisation->leagueId);
            const int32_t relation = league ? league->GetLeagueRelation(m_iId) : 0;
            return relation < 1 && relation != RELATION_SIGNING_WINDOW;
        };
        // Signs one player and updates the remaining money, the open places and the candidate
        // list, which both passes share. Entry-level players go through the club's own signing
        // routine; for the others a contract is built here.
        const auto sign = [&](CPlayer* player, int32_t salary, bool secondPass) {
            if (player->IsEntryLevelEligible(team)) {
                team->KiSignPlayer(player);
            } else {
                {
                    // The inner braces limit the guard's life to adding the contract and setting
                    // its club; it is gone before the remaining terms are filled in.
                    const ContractClubsKept kept(*player);
                    player->AddContract();
                    player->Contracts.last().TeamId = team->id;
                }
                // Taken after AddContract, since the list may move its elements when it grows. No
                // further contract may be added while this reference is in use.
                Contract& contract = player->Contracts.last();
                contract.TerminationLeague = -1;
                contract.Status = kContractOffer;
                int seasons;
                int32_t perSeason;
                if (m_iLeagueType == LEAGUE_SENIOR) {
                    seasons = 2;
                    perSeason = salary;
                    contract.Type = CONTRACT_TYPE_STANDARD;
                } else {
                    // Without an age limit the length is drawn at random: a draw of 0.6 gives 4 *
                    // 0.6 + 1 = 3.4, so 3 seasons. Otherwise the club's maximum length applies,
                    // capped at 9.
                    seasons = rules->MaximumAge >= 99 ? int(4.0 * g_Random.rand() + 1.0)
                                                      : std::min<int>(9, team->GetMaxContractLength(player, false, false));
                    // Outside senior leagues the pay is a flat sum, not the asking salary: 3000
                    // for the strong players of a major junior league, 1000 otherwise.
                    perSeason = !secondPass && m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000;
                    contract.Type = CONTRACT_TYPE_JUNIOR;
                    if (secondPass) {
                        contract.MajorRole = team->ChoosePrimaryRole(player);
                        contract.SupplementaryRole = team->ChooseSecondaryRole(player);
                    }
                }
                for (int slot = 0; slot < seasons; ++slot) {
                    contract.SetSalary(slot, 0, perSeason);
                    contract.SetSalary(slot, 1, perSeason);
                }
                committed += perSeason;
                player->SignWithTeam(&player->Contracts.last(), false, false);
            }
            money -= salary;
            --open;
            team->rosterChanged = true;
            // Keeps a player signed in the first pass out of the second. The passes loop over
            // their own copies, so removing him here does not disturb them.
            candidates.removeOne(player);
        };

        // 5. The strong players first.
        QHash<const CPlayer*, double> ability;
        // Each rating is computed once and kept, so the sort does not repeat it for each
        // comparison and works with fixed values.
        for (const CPlayer* player : qAsConst(candidates))
            ability.insert(player, player->GetPerceivedAbility(team, this));
        QList<CPlayer*> firstPass = candidates;
        std::sort(firstPass.begin(), firstPass.end(), [&ability](const CPlayer* a, const CPlayer* b) {
            if (ability.value(a) != ability.value(b))
                return ability.value(a) > ability.value(b);
            return a->GetLastName() < b->GetLastName();
        });
        for (CPlayer* player : qAsConst(firstPass)) {
            if (open <= 0)
                break;
            // The first pass is for players rated 7.0 or better; weaker ones remain candidates for
            // the second.
            if (ability.value(player) < 7.0 || !team->CanSignPlayer(player, false) ||
                !team->IsEligiblePlayer(player, true, false))
                continue;
            const int32_t asked = player->GetAskingSalary(this, team);
            // The salary must stay below the money left: with 950,000 available, a demand of
            // 950,000 is turned down. The loop then moves on, as a later player may ask for less.
            if (asked >= money || asked > twelvePercent || relationBars(player, team))
                continue;
            sign(player, asked, false);
        }
        if (open < 1)
            continue;

        // 6. Then by potential.
        QHash<const CPlayer*, double> potential;
        for (const CPlayer* player : qAsConst(candidates))
            potential.insert(player, player->GetPerceivedPotential(team, this));
        // Built from the candidates still unsigned. This pass has no minimum rating but adds
        // checks on age and junior status, so the remaining places go to the most promising
        // players who fit.
        QList<CPlayer*> secondPass = candidates;
        std::sort(secondPass.begin(), secondPass.end(), [&potential](const CPlayer* a, const CPlayer* b) {
            if (potential.value(a) != potential.value(b))
                return potential.value(a) > potential.value(b);
            return a->GetLastName() < b->GetLastName();
        });
        for (CPlayer* player : qAsConst(secondPass)) {
            if (open <= 0)
                break;
            if (!team->CanSignPlayer(player, false) || player->retired || !team->KiCheckPlayerMinMaxAge(player, false, false))
                continue;
            if (rules->MaxForeignPlayers < 99 && IsPlayerForeigner(player, team) &&
                team->foreignerCount >= rules->MaxForeignPlayers)
                continue;
            const int32_t asked = player->GetAskingSalary(this, team);
            if (asked >= money || asked > twelvePercent || relationBars(player, team))
                continue;
            // Senior leagues skip this check; in the others the player's junior status must suit
            // the league type.
            if (m_iLeagueType != LEAGUE_SENIOR && !juniorStatusFits(player->JuniorStatus, m_iLeagueType))
                continue;
            sign(player, asked, true);
        }
    }
}
