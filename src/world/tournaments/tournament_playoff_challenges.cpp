// CTournament: historical challenges completed by reaching a round of the sixteen-team conference and division playoffs.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

// Which types a milestone belongs to: the reseeded conference playoff (1, 18) or the division playoff (2, 3).
enum class Format { Conference, Division };

// One row ties a round of one playoff format to the challenge it completes and the achievement it
// unlocks. Both keys go only to the trace log; the id and the slot do the matching and the lookup.
struct Milestone
{
    Format format;
    uint16_t round;  // the round whose pairings show that the team got there
    int32_t challengeId;
    const char* challengeKey;
    int32_t achievementSlot;
    const char* achievementKey;
    bool belowEightyPoints;  // the team must have reached the round with fewer than 80 standings points
};

// The challenge ids are all different, so at most one row can match the active challenge in a call
// and the order of rows does not matter. In these rows the slot is the id plus 56 (8 gives 64),
// but the code reads it from the row.
const Milestone kMilestones[] = {
    {Format::Conference, ROUND_EIGHTH_FINALS, 8, "HC_COLUMBUS", 64, "ACHI_COLUMBUS_2000", false},
    {Format::Conference, ROUND_EIGHTH_FINALS, 29, "HC_WINNIPEG", 85, "ACHI_WINNIPEG_2011", false},
    {Format::Conference, ROUND_QUARTER_FINALS, 1, "HC_ARIZONA", 57, "ACHI_ARIZONA_1996", false},
    {Format::Conference, ROUND_QUARTER_FINALS, 16, "HC_NASHVILLE", 72, "ACHI_NASHVILLE_2005", false},
    {Format::Conference, ROUND_SEMI_FINALS, 14, "HC_MINNESOTA", 70, "ACHI_MINNESOTA_2002", false},
    {Format::Conference, ROUND_FINAL, 12, "HC_FLORIDA", 68, "ACHI_FLORIDA_1993", false},
    {Format::Conference, ROUND_FINAL, 23, "HC_SAN_JOSE", 79, "ACHI_SAN_JOSE_2005", false},
    {Format::Division, ROUND_FINAL, 27, "HC_VANCOUVER", 83, "ACHI_VANCOUVER_1981", true},
    {Format::Division, ROUND_FINAL, 28, "HC_WASHINGTON", 84, "ACHI_WASHINGTON_1982", false},
};

void trace(const char* key)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(key));
}

// A place in a pairing is enough; no result is looked at, so a finalist qualifies before the final
// is decided.
bool standsInRound(const QList<TournamentSeries>& series, const CTeam* team)
{
    for (const TournamentSeries& entry : series)
        if (entry.HasTeam(team))
            return true;
    return false;
}

}  // namespace

void CTournament::CheckPlayoffChallengeMilestones()
{
    CHistChallenges* challenge = g_GameSettings ? g_GameSettings->hist_challenge : nullptr;
    if (!challenge || !g_WorldState || g_WorldState->game_mode != 2)
        return;
    // Left unset here because every path that goes on assigns it; other tournament types return
    // first.
    Format format;
    if (m_iType == 1 || m_iType == 18)
        format = Format::Conference;
    else if (m_iType == 2 || m_iType == 3)
        format = Format::Division;
    else
        return;
    // The current round's pairings must already be filled in, or the team is not found in them.
    const QList<TournamentSeries>* series = GetRoundSeries(m_iCurrentRound);
    if (!series)
        return;

    for (const Milestone& milestone : kMilestones) {
        // The last season itself still counts: with 2005 as the limit, 2005 passes and 2006 is
        // skipped.
        if (milestone.format != format || milestone.round != m_iCurrentRound || milestone.challengeId != challenge->id ||
            g_WorldState->current_year > int32_t(challenge->last_season))
            continue;
        const int32_t teamId = challenge->GetTeamId();
        const CTeam* team = teamId == -1 ? nullptr : CTeam::get(teamId);
        // The null test must come first, as the points are read through the pointer. Under the
        // points limit 79 passes and 80 fails.
        if (!team || (milestone.belowEightyPoints && team->currentStatLine.points >= 80) ||
            !standsInRound(*series, team))
            continue;

        // Every matching call adds a completion and a queue entry; only the achievement below is
        // held to one unlock by its flag.
        ++challenge->completed_count;
        g_CompletedChallengeQueue.append(challenge->id);
        trace(milestone.challengeKey);
        CAchievements* achievement = AchievementAt(milestone.achievementSlot);
        if (achievement && !achievement->achieved) {
            achievement->achieved = true;
            g_NewAchievementQueue.append(milestone.achievementSlot);
            trace(milestone.achievementKey);
        }
    }
}
