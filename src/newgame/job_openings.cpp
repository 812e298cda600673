// Job openings for a human manager who starts unemployed: unhappy owners dismiss their general manager for him.
#include "newgame/game_initialiser.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// A uniform value in [0, 1], both ends possible.
double draw()
{
    // The divisor is 2^32 - 1, so the largest 32-bit value maps to exactly 1.0. The truncating
    // callers below therefore have one rare extra result at the top of their range.
    return double(g_Random.randInt()) / 4294967295.0;
}

// A whole number from 0 to 100, where 100 needs a draw of exactly 1.0: 0.427 gives 42.
int32_t score()
{
    return int32_t(std::trunc(draw() * 100.0));
}

// Null gives false, so callers may dereference the league once this has returned true.
bool offersJobs(const CLeague* league)
{
    return league && league->m_bActive && league->m_bPlayable;
}

// The scores are random, so sorting by them shuffles the clubs. Each sortValue must be filled
// beforehand; equal scores keep the order in which the clubs were appended.
void sortByScore(QList<CTeam*>& candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CTeam* a, const CTeam* b) { return a->sortValue < b->sortValue; });
}

}  // namespace

// Both bounds are compared inclusively with a league's m_dLevel. A reputation on a threshold
// belongs to the higher band: 30 gets 0.5 to 0.8.
GameInitialiser::OfferBand GameInitialiser::firstWaveBand(uint16_t reputation)
{
    if (reputation < 30)
        return {0.0, 0.7};
    if (reputation < 50)
        return {0.5, 0.8};
    if (reputation < 70)
        return {0.71, 0.85};
    return {0.85, 1.0};
}

int GameInitialiser::firstWaveCount(uint16_t reputation)
{
    if (reputation <= 40)
        return 2;
    // Gives 2 or 3, and 4 only for a draw of exactly 1.0: a draw of 0.6 makes 3.2, cut to 3.
    if (reputation <= 70)
        return int(std::trunc(2.0 * draw() + 2.0));
    if (reputation <= 95)
        return int(std::trunc(3.0 * draw() + 2.0));
    return int(std::trunc(3.0 * draw() + 3.0));
}

int GameInitialiser::secondWaveCount(uint16_t reputation)
{
    if (reputation <= 40)
        return 1;
    if (reputation <= 70)
        return int(std::trunc(2.0 * draw() + 1.0));
    if (reputation <= 95)
        return int(std::trunc(3.0 * draw() + 1.0));
    return int(std::trunc(2.0 * draw() + 2.0));
}

// Takes the clubs in list order until enough have made an offer. Skipped clubs do not count, so
// the result can be lower than wanted.
int GameInitialiser::approachClubs(CPersonal& manager, QList<CTeam*>& candidates, int wanted)
{
    int approached = 0;
    for (CTeam* team : qAsConst(candidates)) {
        if (approached >= wanted)
            break;
        // Only a club with an owner and somebody running it can offer the post.
        CPersonal* owner = CPersonal::get(team->GetOwner());
        const int32_t gmId = team->GetGeneralManager();
        CPersonal* gm = CPersonal::get(gmId);
        // An owner with a confidence of 45 or more keeps his general manager. The comparison with
        // the human manager stops a club from dismissing him to offer him his own post.
        if (!owner || !gm || gm == &manager || owner->confidence >= 45)
            continue;
        // The compensation is worked out from the staff id before releaseFromClub, while he still
        // holds the post.
        team->staffCompensation += GetStaffCompensation(gmId);
        releaseFromClub(*gm, gmId, *team);

        PostJobOfferMessage(team, &manager);
        team->gmOfferFlag = true;
        manager.lastJobChange = g_WorldState ? g_WorldState->current_date : QDate();
        ++approached;
    }
    return approached;
}

// Runs two waves of approaches: the first in leagues that suit the reputation, the second among
// clubs of the manager's own nation in a wider range of levels. Returns the offers of both
// together.
int GameInitialiser::createJobOpenings(CPersonal& manager)
{
    const uint16_t rep = manager.reputation;
    const OfferBand band = firstWaveBand(rep);
    // Both counts are drawn before any club is scored. Moving a draw would shift the random
    // sequence and change which clubs come first.
    const int n1 = firstWaveCount(rep);
    const int n2 = secondWaveCount(rep);

    QList<CTeam*> candidates;
    auto addClubsOf = [&candidates](const CLeague* league) {
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->GetLeagueId() == league->m_iId && !team->humanTeam && team->active) {
                team->sortValue = score();
                candidates.append(team);
            }
    };
    // From the reputation's band outwards; a later pass only when the earlier ones found no club.
    for (int pass = 1; pass <= 3 && candidates.isEmpty(); ++pass)
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!offersJobs(league))
                continue;
            const double level = league->m_dLevel;
            // With reputation 60 the band is 0.71 to 0.85: a league at 0.6 can enter on pass 2,
            // one at 0.9 on pass 3.
            const bool fits = pass == 1 ? (band.low <= level && level <= band.high)
                                        : pass == 2 ? level <= band.high : level < 1.0;
            if (fits)
                addClubsOf(league);
        }
    sortByScore(candidates);

    // For the highest reputations, a club of league 0 is put first unless one is already among the
    // first n1. It can still be passed over in approachClubs if its owner is content.
    if (rep >= 99) {
        bool topLeagueAhead = false;
        for (int i = 0; i < std::min(n1, int(candidates.size())); ++i)
            topLeagueAhead = topLeagueAhead || candidates.at(i)->GetLeagueId() == 0;
        if (!topLeagueAhead)
            for (int i = 0; i < candidates.size(); ++i)
                if (candidates.at(i)->GetLeagueId() == 0) {
                    candidates.move(i, 0);
                    break;
                }
    }

    // Everything the approaches write is dated the day before the game starts.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // The date is shared by the whole world, so every path from here must reach the restore at the
    // end.
    if (g_WorldState)
        g_WorldState->current_date = today.addDays(-1);

    int approached = approachClubs(manager, candidates, n1);
    candidates.clear();

    // The band is widened by 0.2 on each side within limits: 0.71 to 0.85 becomes 0.51 to 1.0.
    const double low2 = std::max(0.0, band.low - 0.2);
    const double high2 = std::clamp(band.high + 0.2, 0.75, 1.0);
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!offersJobs(league) || league->m_dLevel < low2 || league->m_dLevel > high2)
            continue;
        const double average = league->GetAverageTeamBudget();
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || team->GetLeagueId() != league->m_iId)
                continue;
            // Above the band only clubs with a small budget are considered; with an average of
            // 1,000,000 it must be under 950,000. A reputation over 80 works the other way in
            // leagues below level 1.0, asking for more than 1,100,000.
            if (league->m_dLevel > band.high) {
                if (!(team->playerBudget < int32_t(std::trunc(0.95 * average))))
                    continue;
            } else if (rep > 80 && league->m_dLevel < 1.0) {
                if (!(team->playerBudget > int32_t(std::trunc(1.1 * average))))
                    continue;
            }
            const Nation* nation = team->GetNation();
            // The manager's nation is an index into g_NationList, so the club's nation is turned
            // into its index for the comparison.
            if (!nation || g_NationList.indexOf(const_cast<Nation*>(nation)) != int(manager.nation))
                continue;
            if (team->humanTeam || team->generalManagerId < 0 || !team->active)
                continue;
            team->sortValue = score();
            candidates.append(team);
        }
    }
    sortByScore(candidates);
    approached += approachClubs(manager, candidates, n2);

    if (g_WorldState)
        g_WorldState->current_date = today;
    return approached;
}
