// The player side of completing an imported world: players of inactive clubs unlinked, the leagues' levels and
// dressed defencemen, and every player completed, his attributes built, his potentials, ratings, junior
// preference and development bias settled.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace master {

namespace {

bool inactiveClub(int32_t id)
{
    const CTeam* team = CTeam::get(id);
    return team && !team->active;
}

// A potential below the rating it should lead to is raised a few points past it.
void raiseBelow(int32_t& potential, int rating)
{
    if (potential + 1 < rating) {
        const int k = int(g_Random.randScaled(5.0) + 2.0);
        potential = k * (rating / 100) + rating;
    }
}

// His group targets and template can build his attributes: a mental target, a template, and the goalie target
// for a goalie or the physical, offensive and defensive targets for a skater.
bool targetsFitTemplate(const CPlayer& player)
{
    if (player.MentalLevel == 0 || player.TemplateIndex < 0)
        return false;
    if (player.Position == POSITION_GOALIE)
        return player.GoalieLevel != 0;
    return player.PhysicalLevel != 0 && player.OffenceLevel != 0 && player.DefenceLevel != 0;
}

}  // namespace

void unlinkPlayersOfInactiveClubs()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        if (int32_t(player->FranchiseId) >= 0 && inactiveClub(player->FranchiseId)) {
            player->FranchiseId = -1;
            player->teamId = -1;
        }
        if (int32_t(player->teamId) >= 0 && inactiveClub(player->teamId)) {
            player->teamId = -1;
            player->FranchiseId = -1;
        }
    }
}

void fillLeagueLevels()
{
    const CLeague* reference = g_LeagueList.value(0, nullptr);
    if (!reference)
        return;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        // A level the master record leaves at 0 lies the league's gap below the reference league's; the skill
        // groups' floor is the reference league's own.
        for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group) {
            const int gap = league->m_nLevelGaps[group];
            for (int column = RATING_MIN; column <= RATING_MAX; ++column) {
                if (league->GetRatingLevel(group, column) != 0)
                    continue;
                const int level = reference->GetRatingLevel(group, column);
                const bool floorKept = group >= RATING_OFFENSE && column == RATING_MIN;
                league->SetRatingLevel(group, column, uint16_t(floorKept ? level : std::max(0, level - gap)));
            }
        }
    }
}

void dressLeagueDefencePairs()
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        league->m_nRosterDefencemen = uint16_t(2 * league->m_nLines);
        // Three pairs and a roster with room for it: a seventh defenceman dresses.
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        if (league->m_nRosterDefencemen == 6 && rules && rules->ActiveRoster >= 23)
            league->m_nRosterDefencemen = 7;
    }
}

void settlePlayerRatings(bool historical, ProgressSink& progress)
{
    progress.open(g_PlayerList.size());
    const QString text = QCoreApplication::translate("QuickStartBuild", "Generate Attributes");
    for (int j = 0; j < g_PlayerList.size(); ++j) {
        CPlayer* player = g_PlayerList.at(j);
        progress.update(j, text);
        if (!player)
            continue;
        const CTeam* club = int32_t(player->teamId) >= 0 ? CTeam::get(player->teamId) : nullptr;
        const int32_t leagueId = club ? club->leagueId : -1;
        // What the master record leaves out (positions, side, birthplace, body, template, group targets) first.
        player->CompletePlayerData(CLeague::get(leagueId), false, false, false);
        // The master records carry position ratings, not the position itself.
        const int32_t best = player->GetBestPosition();
        if (best >= 0)
            player->Position = best;
        if (!historical) {
            if (targetsFitTemplate(*player))
                player->FitAttributesToLevels();
            else
                player->GenerateBaseProfile(1, leagueId == 0 ? -1 : player->Position);
            // By the position he has now: the generator may have given him another.
            if (player->Position == POSITION_GOALIE) {
                raiseBelow(player->GoaliePotential, player->GetGoalieRating(false));
            } else {
                raiseBelow(player->DefensivePotential, player->GetDefensiveRating(false));
                raiseBelow(player->OffensivePotential, player->GetOffensiveRating(false));
            }
            player->CalculateOverallRating(true);
        }
        player->UpdateAbilityRating(false);
        player->UpdateAbilityRating(true);
        player->AssignJuniorStatus();
        uint16_t& bias = player->StoredValueD;  // his development bias
        if (bias == kDevelopmentBiasNotSet || bias == 0) {
            if (player->birthDate.isValid() && player->birthDate.year() <= 1993 && !historical)
                bias = uint16_t(g_Random.randScaled(6.0));
            else if (bias == kDevelopmentBiasNotSet)
                bias = 0;
        }
    }
    progress.close();
}

}  // namespace master
