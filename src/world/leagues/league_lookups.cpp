// CLeague lookups for the screens, the contract code and the club competitions, and the notable-players text.
#include "world/leagues/league.h"
#include "world/leagues/top_league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t kNoCapSpendingLimit = 20000000;

bool isActiveLeagueTeam(const CTeam* team, int32_t leagueId)
{
    // Clubs that are not active are left out of the team sums and averages, even while they still
    // carry the league's id.
    return team && team->active && team->leagueId == leagueId;
}

void traceLine(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString(), QLatin1String(text));
}

}  // namespace

int32_t CLeague::GetTeamSpendingLimit() const
{
    // An index outside the rules list gives null, which is treated like rules without a salary
    // cap: the fixed limit applies.
    const LeagueRules* rules = g_RulesList.value(m_nRulesIndex, nullptr);
    if (!rules || rules->SalaryCap <= 0)
        return kNoCapSpendingLimit;
    // Dividing by 100 first drops the cap's last two digits: 20 percent of 81,500,000 is 20 *
    // 815,000 = 16,300,000. The product is made in 64 bits and then held to the largest 32-bit
    // value, so a huge cap can't turn negative.
    const int64_t limit = int64_t(rules->MaxSalaryPercent) * (rules->SalaryCap / 100);
    return int32_t(std::min<int64_t>(limit, std::numeric_limits<int32_t>::max()));
}

CTournament* CLeague::FindRulesTournament(int16_t key) const
{
    for (const LeagueRules* rules : g_RulesList) {
        // The key is signed and the stored number unsigned, so the cast makes them comparable: a
        // key of -1 matches 65535.
        if (!rules || rules->OwnerLeague != m_iId || rules->SubCompetitionNumber != uint16_t(key))
            continue;
        // Only the first record of the sub-competition counts, even when its tournament is gone.
        return g_TournamentList.value(rules->PlayoffsTournament, nullptr);
    }
    return nullptr;
}

uint16_t CLeague::SumTeamTournamentValues(const CTournament* tournament) const
{
    uint16_t sum = 0;
    for (const CTeam* team : g_TeamList)
        if (isActiveLeagueTeam(team, m_iId))
            sum = uint16_t(sum + team->GetTournamentCoefficient(tournament));
    return sum;
}

int32_t CLeague::GetAverageTeamValue() const
{
    // The 64-bit sum keeps the revenues of many clubs from overflowing before the division. A
    // league without active clubs gives 0.
    int64_t sum = 0;
    int64_t count = 0;
    for (const CTeam* team : g_TeamList)
        if (isActiveLeagueTeam(team, m_iId)) {
            sum += team->localTvRevenue;
            ++count;
        }
    return count == 0 ? 0 : int32_t(sum / count);
}

void CLeague::GetSelectedGamePlayByPlay(int32_t gameIndex, QStringList& out) const
{
    // Clearing comes first, so a bad index or an empty slot leaves the caller an empty list and
    // not the rows of the game before.
    out.clear();
    if (gameIndex < 0 || gameIndex >= m_lGames.size() || !m_lGames.at(gameIndex)) {
        traceLine("GetSelectedGamePlayByPlay -> index out of range ");
        return;
    }
    out = m_lGames.at(gameIndex)->GetPlayByPlay();
}

int CLeague::CountSelectedGameGoalRows(int32_t gameIndex, bool awaySide) const
{
    if (gameIndex < 0 || gameIndex >= m_lGames.size() || !m_lGames.at(gameIndex)) {
        traceLine("CountSelectedGameGoalRows -> index out of range ");
        return 0;
    }
    return m_lGames.at(gameIndex)->CountGoalRows(awaySide);
}

QString getNotablePlayersText()
{
    QString text;
    // The text is made in game mode 2 alone; in the others it stays empty.
    if (!g_WorldState || g_WorldState->game_mode != 2)
        return text;
    const bool youngProspects = g_GameSettings && g_GameSettings->hist_draft_classes;
    for (const CPlayer* player : g_PlayerList) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        // The bound itself is excluded: a potential of exactly 7.5 isn't notable.
        if (player->GetPerceivedPotential(nullptr, nullptr) <= 7.5)
            continue;
        // With the draft-class setting on, a player counts at the age of 17; otherwise he must
        // have been created in the current year.
        const bool notable = youngProspects ? player->GetAge() == 17
                                            : int32_t(player->CreatedYear) == g_WorldState->current_year;
        if (notable)
            text += playerLinkText(player) + QStringLiteral("<br>");
    }
    return text;
}

CLeague* findTopLeague()
{
    CLeague* top = nullptr;
    // The league with the smallest sum of level gaps wins. The start value is also a bound: a sum
    // of 9999 or more isn't chosen, and if no active league stays below it the result is null.
    uint16_t best = 9999;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive())
            continue;
        uint16_t sum = 0;
        for (uint16_t gap : league->m_nLevelGaps)
            sum = uint16_t(sum + gap);
        // The strict comparison leaves a tie with the league that comes first in the list.
        if (sum < best) {
            best = sum;
            top = league;
        }
    }
    return top;
}
