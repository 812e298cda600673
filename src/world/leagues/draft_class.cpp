// The draft's class: the pool of every kind of draft, the human clubs' scouting of it, the pick values, new
// prospects of a fictional world and the release of rights of players a league can no longer draft.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/draft_news.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace {

// Builds the pool of players a draft can choose from, values its picks, and settles the rights of
// players who have outgrown a league's draft. PrepareDraftClass is the main path: it clears the
// pool, then scans g_PlayerList in an initial, expansion or entry branch. The entry branch may
// first have GenerateProspects add new players, and it ends in BuildPickValues, which needs the
// finished pool and the recounted m_nPicksPerRound. Scout reports go through the league to its
// human clubs. The global player, team and league lists are shared state, so prospects must be in
// g_PlayerList before the pool scan starts.
constexpr int kPreviewSize = 25;
constexpr int kPoolReserve = 300;
constexpr int kHistoricalMode = 2;
constexpr int kFictionalMode = 1;

int gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

// Falls back to 2000 when no world exists, so the age and rights tests that use the year still get
// a number.
int currentYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 2000;
}

// The null test comes first, so callers may pass list entries unchecked.
bool isGone(const CPlayer* player)
{
    return !player || player->IsSlotFree() || player->retired;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

// The list must hold no null entries, since each one is dereferenced; callers filter them out
// beforehand.
bool inLeagues(int32_t leagueId, const QList<CLeague*>& leagues)
{
    for (const CLeague* league : leagues)
        if (league->m_iId == leagueId)
            return true;
    return false;
}

// Higher value first, equal values by last name. A player missing from the hash counts as 0.0. Two
// players equal in both have no fixed order under std::sort.
bool byValueThenName(const QHash<const CPlayer*, double>& values, const CPlayer* a, const CPlayer* b)
{
    const double va = values.value(a), vb = values.value(b);
    if (va != vb)
        return va > vb;
    return a->GetLastName() < b->GetLastName();
}

int activeTeamsOf(const CLeague& league)
{
    int n = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        n += team && team->active && team->leagueId == league.m_iId ? 1 : 0;
    return n;
}

// The released code of a league's rights: -1 in the early seasons of a historical game's second league.
int32_t releasedCode(const CLeague& league, bool all)
{
    // In 1973 the result depends on the flag: with all the code is already RIGHTS_RELEASED,
    // without it still RIGHTS_NOBODY. Earlier years give RIGHTS_NOBODY either way, later years
    // RIGHTS_RELEASED.
    if (gameMode() == kHistoricalMode && league.m_iId == 1) {
        const int year = currentYear();
        if (year < 1973 || (year == 1973 && !all))
            return RIGHTS_NOBODY;
    }
    return RIGHTS_RELEASED;
}

// The next place of the player list for a new player: a removed player's place from `from` on (a class of
// prospects takes the places the retired left behind, so the list does not grow year by year with empty places),
// else a new place at the end. `from` moves past the places looked at.
CPlayer* nextFreePlace(int& from)
{
    // A place must be both free and marked retired to be reused. Its id is set again after the
    // reset and equals its index in g_PlayerList, the same rule the append below follows.
    for (; from < g_PlayerList.size(); ++from) {
        CPlayer* place = g_PlayerList.at(from);
        if (place && place->IsSlotFree() && place->retired) {
            place->ResetForReuse();
            place->id = from++;
            place->SetSlotFree(false);
            place->retired = false;
            place->InUse = true;
            return place;
        }
    }
    auto* player = new CPlayer;
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    // With the scan position at the new end, the next call appends at once instead of searching
    // the whole list again.
    from = g_PlayerList.size();
    return player;
}

// True when no age range of the draft can still take the player: with a maximum of 20, age 20 is
// not past and 21 is. A range without a maximum counts as past, and the second range matters only
// while the second area is in use. Without a draft the answer is true.
bool pastDraftAges(const CPlayer& player, const Draft* draft)
{
    if (!draft)
        return true;
    const int age = player.GetAge();
    const bool pastFirst = draft->m_iMaximumAgeOne < 0 || age > draft->m_iMaximumAgeOne;
    const bool pastSecond = !draft->m_bSecondNationRegion || draft->m_iMaximumAgeTwo < 0 || age > draft->m_iMaximumAgeTwo;
    return pastFirst && pastSecond;
}

}  // namespace

// ---- The league's side

void CLeague::GenerateScoutReports(CPlayer* player)
{
    if (!player)
        return;
    // Clubs of other leagues and computer clubs get no report, so a league without a human club
    // makes this call a no-op.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == m_iId && team->humanTeam)
            team->GenerateScoutReport(player);
}

void CLeague::UpdateUndraftedRights(bool all)
{
    const Draft* draft = Draft::get(m_iDraftIndex);
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (isGone(player))
            continue;
        // A negative code means no team holds the rights. The player is released only when past
        // the draft ages and not under a club of this league. With all set, one attached to any
        // club is also left to the second half of the loop; without it, a club in another league
        // does not protect him.
        if (player->GetLeagueRightsTeam(m_iId) < 0) {
            const CTeam* franchise = CTeam::get(player->FranchiseId);
            const bool attached = franchise || player->teamId >= 0;
            const bool ownLeague = franchise && franchise->leagueId == m_iId;
            if (!(attached && all) && !ownLeague && pastDraftAges(*player, draft))
                player->SetLeagueRightsTeam(m_iId, releasedCode(*this, all));
        }
        if (!all)
            continue;
        const CTeam* franchise = CTeam::get(player->FranchiseId);
        const CLeague* home = franchise && franchise->active ? CLeague::get(franchise->leagueId) : nullptr;
        if (!home || !home->m_bActive)
            continue;
        // A player of an active club in an active league gets the released code in the other
        // active leagues, overwriting whatever was stored there, even a team's rights. Passing
        // false makes 1973 count as an early season here.
        for (const CLeague* other : qAsConst(g_LeagueList))
            if (other && other->m_bActive && other != home)
                player->SetLeagueRightsTeam(other->m_iId, releasedCode(*other, false));
    }
}

void CLeague::GenerateProspects()
{
    // Nation shares of the league's clubs, in order of first appearance, adding up to 100.
    QList<QPair<int, int>> shares;
    int total = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != m_iId)
            continue;
        ++total;
        const Nation* nation = team->GetNation();
        if (!nation)
            continue;
        auto it = std::find_if(shares.begin(), shares.end(), [&](const QPair<int, int>& p) { return p.first == nation->index; });
        if (it == shares.end())
            shares.append({nation->index, 1});
        else
            ++it->second;
    }
    if (total > 0 && !shares.isEmpty()) {
        int sum = 0;
        for (QPair<int, int>& p : shares) {
            // Shares are rounded to whole percents, and the last nation takes the rounding error:
            // three clubs from three nations give 33, 33 and 33, so the last becomes 34.
            p.second = int(std::floor(double(p.second) / total * 100.0 + 0.5));
            sum += p.second;
        }
        shares.last().second += 100 - sum;
    }
    // Eight prospects per active club, 240 for a league of 30. This count holds only when the list
    // below falls back to this league and it is a senior one; otherwise it is replaced inside the
    // loop.
    int count = 8 * total;

    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive && league->m_iLeagueType != LEAGUE_SENIOR)
            leagues.append(league);
    if (leagues.isEmpty())
        leagues.append(this);

    // Draws a nation in proportion to its talent share, first summing the eligible shares and then
    // walking them until the running sum passes the drawn point. Both passes must use the same
    // eligibility test, or the draw would be skewed. Null when no eligible nation has a positive
    // share.
    const auto weightedNation = [](double minimum, bool strict) -> const Nation* {
        double sum = 0.0;
        const auto eligible = [&](const Nation* n) {
            const double w = n ? n->GetTalentShare(6) : 0.0;
            return strict ? w > minimum : w >= minimum;
        };
        for (const Nation* n : qAsConst(g_NationList))
            if (eligible(n))
                sum += n->GetTalentShare(6);
        const double x = sum * g_Random.rand();
        double running = 0.0;
        for (const Nation* n : qAsConst(g_NationList))
            if (eligible(n)) {
                running += n->GetTalentShare(6);
                if (running > x)
                    return n;
            }
        return nullptr;
    };
    // Draws from the clubs' own nations. With shares of 60 and 40, a draw of 59 picks the first
    // and 60 the second. Null when the league's clubs have no nation or the stored index lies
    // outside g_NationList.
    const auto genericNation = [&shares]() -> const Nation* {
        const int x = int(100.0 * g_Random.rand());
        int running = 0;
        for (const QPair<int, int>& p : qAsConst(shares)) {
            running += p.second;
            if (running > x)
                return p.first >= 0 && p.first < g_NationList.size() ? g_NationList.at(p.first) : nullptr;
        }
        return nullptr;
    };

    const Draft* draft = Draft::get(m_iDraftIndex);
    // Shared by the whole run, so a place filled for one league is not looked at again for the
    // next.
    int reuseFrom = 0;
    for (CLeague* league : qAsConst(leagues)) {
        // Non-senior leagues get 16 prospects per active club when at least two such leagues share
        // the work, else 9: 20 clubs give 320 or 180.
        if (league->m_iLeagueType != LEAGUE_SENIOR)
            count = activeTeamsOf(*league) * (leagues.size() >= 2 ? 16 : 9);
        const LeagueRules* rules = rulesOf(league);
        for (int k = 0; k < count; ++k) {
            const Nation* nation = nullptr;
            bool generic = int(100.0 * g_Random.rand()) < 67;
            if (!generic) {
                const double r2 = 100.0 * g_Random.rand();
                const int dressed = rules ? rules->DressedList : 0;
                const double q = rules && dressed > 0
                                     ? double(std::min(rules->ActiveRoster, rules->ContractMaximum) - dressed) / dressed
                                     : 0.0;
                generic = q > r2;
            }
            if (!generic) {
                // Nine in ten of these prospects come from nations with a talent share of at least
                // 0.0002. Of the rest, nine in ten may come from any nation with a positive share,
                // and the last few fall back to the clubs' nations, as does a draw that found no
                // nation.
                if (int(100.0 * g_Random.rand()) < 90)
                    nation = weightedNation(0.0002, false);
                else if (int(100.0 * g_Random.rand()) < 90)
                    nation = weightedNation(0.0, true);
                else
                    generic = true;
                generic = generic || !nation;
            }
            if (generic)
                nation = genericNation();
            CPlayer* player = nextFreePlace(reuseFrom);
            player->GenerateDraftProspect(nation);
            // A prospect outside the draft's ages is moved a year towards them: born a year later when too old,
            // a year earlier when too young.
            if (draft && !draft->IsAgeEligible(*player, false, false)) {
                const QDate born = player->birthDate;
                player->birthDate = born.addYears(1);
                if (!draft->IsAgeEligible(*player, false, false))
                    player->birthDate = born.addYears(-1);
            }
        }
    }
}

// ---- The draft's side

void Draft::BuildPickValues()
{
    m_lPickValues.clear();
    QHash<const CPlayer*, double> values;
    for (CPlayer* player : qAsConst(m_lPool))
        if (player) {
            player->UpdateAbilityRating(true);
            values.insert(player, player->PotentialRating);
        }
    // Nulls must go before the sort, because the comparison dereferences both players.
    m_lPool.removeAll(nullptr);
    std::sort(m_lPool.begin(), m_lPool.end(),
              [&values](const CPlayer* a, const CPlayer* b) { return byValueThenName(values, a, b); });
    const uint16_t picks = uint16_t(m_nPicksPerRound * m_nRounds);
    // Every pick gets an entry up front, so picks beyond the size of the pool keep the value 0.
    for (int i = 0; i < picks; ++i)
        m_lPickValues.append(0.0);
    const CLeague* owner = CLeague::get(GetLeagueIndex());
    const int teams = owner ? activeTeamsOf(*owner) : 0;
    const int n = std::min(int(picks), m_lPool.size());
    for (int i = 0; i < n; ++i) {
        const int l = i + 1;
        double v = values.value(m_lPool.at(i));
        // Up to pick 90 the player's rating is raised to a floor that falls with the pick number:
        // 7.25 for the first pick, 0.25 for pick 64, and below zero from pick 69 on.
        if (l <= 90) {
            v = std::max(v, 8.25 - std::sqrt(double(l)));
        } else if (owner && teams > 0) {
            // Later picks are capped instead, with j the round rounded up. For 30 teams, pick 91
            // gives j = 120 / 30 = 4 and a cap of 7.5 - 1.2 = 6.3. Without an owning league or
            // active teams the rating stands uncapped.
            const int j = (l + teams - 1) / teams;
            v = std::min(v, 7.5 - 0.01 * j * teams);
        }
        m_lPickValues[i] = v * 0.98;
    }
}

void Draft::PrepareDraftClass(CLeague* first, CLeague* second, CLeague* third)
{
    m_lPool.clear();
    if (!first) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("PrepareDraftClass - League -> NULL "));
        return;
    }
    QList<CLeague*> given{first};
    for (CLeague* league : {second, third})
        if (league)
            given.append(league);

    if (m_bInitialDraft) {
        const LeagueRules* rules = rulesOf(first);
        m_nPicksPerRound = first->GetNumberOfTeams(-1, -1);
        QHash<const CPlayer*, double> values;
        const int year = currentYear();
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (isGone(player) || player->FranchiseId >= 0 || player->teamId >= 0)
                continue;
            // The rules' limits are tested on the difference in calendar years, not on the age by
            // birthday that the score below uses.
            const int age = year - player->birthDate.year();
            if (rules && (age < rules->MinimumAge || age > rules->MaximumAge))
                continue;
            m_lPool.append(player);
            const double exactAge = player->GetAge();
            // The score is the mean of perceived potential and ability, less a tenth of a point
            // for each year over 30: a player of 35 loses 0.5. Up to 30 there is no deduction.
            values.insert(player, (player->GetPerceivedPotential(nullptr, nullptr) +
                                   player->GetPerceivedAbility(nullptr, nullptr)) / 2.0 -
                                      std::max(0.0, (exactAge - 30.0) / 10.0));
        }
        std::sort(m_lPool.begin(), m_lPool.end(),
                  [&values](const CPlayer* a, const CPlayer* b) { return byValueThenName(values, a, b); });
        PostDraftPreviewNews(first, m_iId, m_lPool.mid(0, kPreviewSize));
        return;
    }

    if (m_bExpansionDraft) {
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (isGone(player))
                continue;
            CTeam* franchise = CTeam::get(player->FranchiseId);
            // The club that may lose the player is his franchise when it plays in this league,
            // otherwise the team holding his rights here. Players without such a club stay out of
            // the pool.
            CTeam* owner = franchise && franchise->leagueId == first->m_iId
                               ? franchise
                               : CTeam::get(player->GetLeagueRightsTeam(first->m_iId));
            if (!owner || owner->IsExpansionTeam() || owner->protectedList.contains(player))
                continue;
            if (player->GetAge() < m_iMinimumAgeOne || !player->IsProtectionEligible(owner, this))
                continue;
            m_lPool.append(player);
        }
        // One human expansion club is enough to start the reports, and they then go to every
        // active human club of the league, because GenerateScoutReports picks its clubs itself.
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->humanTeam && team->IsExpansionTeam())
                for (CPlayer* player : qAsConst(m_lPool))
                    first->GenerateScoutReports(player);
        return;
    }

    // Entry draft.
    bool majorJunior = false;
    for (const CLeague* league : qAsConst(g_LeagueList))
        majorJunior = majorJunior || (league && league->m_bActive && league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR);
    const bool fictional = gameMode() == kFictionalMode;
    // This must come before the pool scan, since the prospects are added to g_PlayerList and
    // picked up from there.
    if (fictional && (!majorJunior || first->m_iId == 2))
        first->GenerateProspects();
    QList<CLeague*> juniorLeagues;
    if (fictional)
        for (CLeague* league : qAsConst(g_LeagueList))
            if (league && league->m_iLeagueType != LEAGUE_SENIOR)
                juniorLeagues.append(league);
    // With exactly three junior leagues the pool stops one round beyond the draft's length: 7
    // rounds of 20 picks give 160. Players beyond that stay free for another junior draft prepared
    // later. -1 means no cap.
    const int cap = juniorLeagues.size() == 3 ? (m_nRounds + 1) * m_nPicksPerRound : -1;
    int picks = 0;
    for (const CLeague* league : qAsConst(given))
        picks += activeTeamsOf(*league);
    m_nPicksPerRound = uint16_t(picks);
    const bool juniorDraft = !juniorLeagues.isEmpty() && first->m_iLeagueType != LEAGUE_SENIOR;

    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (cap >= 0 && m_lPool.size() >= cap && first->m_iLeagueType != LEAGUE_SENIOR)
            break;
        if (!player || player->retired)
            continue;
        // A junior draft passes over players who have a franchise, whose rights belong to a team
        // in one of the junior leagues, or who already sit in another junior draft's pool. The
        // order in which those drafts are prepared therefore decides who gets a shared player.
        if (juniorDraft) {
            bool taken = player->FranchiseId >= 0;
            for (const CLeague* league : qAsConst(juniorLeagues)) {
                if (taken)
                    break;
                taken = player->GetLeagueRightsTeam(league->m_iId) >= 0;
                const Draft* other = Draft::get(league->m_iDraftIndex);
                taken = taken || (other && other->m_lPool.contains(player));
            }
            if (taken)
                continue;
        }
        // Only RIGHTS_NOBODY passes, in every given league. A released player is as ineligible as
        // one held by a team.
        bool rightsFree = true;
        for (const CLeague* league : qAsConst(given))
            rightsFree = rightsFree && player->GetLeagueRightsTeam(league->m_iId) == RIGHTS_NOBODY;
        if (!rightsFree || isGone(player))
            continue;
        // In game mode 0 the leagues 11 to 13 act as one group: a right or release in one of them
        // bars the player from the drafts of the others.
        if (gameMode() == 0 && first->m_iId >= 11 && first->m_iId <= 13) {
            bool held = false;
            for (int32_t id : {11, 12, 13})
                held = held || player->GetLeagueRightsTeam(id) != RIGHTS_NOBODY;
            if (held)
                continue;
        }
        if (player->nation == 9999)
            continue;
        const CTeam* franchise = CTeam::get(player->FranchiseId);
        if (franchise && inLeagues(franchise->leagueId, given))
            continue;
        if (m_nJuniorStatus != 0 && m_nJuniorStatus != player->JuniorStatus)
            continue;
        if (!FitsDraft(*player, false))
            continue;
        m_lPool.append(player);
    }
    std::sort(m_lPool.begin(), m_lPool.end(), LessByOverallRatingDesc);
    // The best rated players are kept for every pick plus a reserve: 30 picks over 7 rounds leave
    // 210 + 300 = 510.
    const int keep = int(m_nPicksPerRound) * int(m_nRounds) + kPoolReserve;
    if (m_lPool.size() > keep)
        m_lPool.erase(m_lPool.begin() + keep, m_lPool.end());

    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || !team->humanTeam || !inLeagues(team->leagueId, given))
            continue;
        for (CPlayer* player : qAsConst(m_lPool))
            for (CLeague* league : qAsConst(given))
                league->GenerateScoutReports(player);
        // A club without an assistant coach gets no ranking news, even if it has a scout. With
        // both, the scout is the evaluator.
        const int32_t coach = team->GetAssistantCoach();
        if (coach < 0)
            continue;
        const int32_t scout = team->GetBestScout(false);
        CPersonal* evaluator = CPersonal::get(scout >= 0 ? scout : coach);
        // Sorting a copy leaves the pool's own order alone. The news covers one round's worth of
        // players.
        QList<CPlayer*> ranking = m_lPool;
        std::sort(ranking.begin(), ranking.end(), LessByPerceivedPotentialDesc);
        ranking = ranking.mid(0, m_nPicksPerRound);
        const CPersonal* manager = CPersonal::get(team->GetGeneralManager());
        const CTeam* managerTeam = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
        if (evaluator && managerTeam && inLeagues(managerTeam->leagueId, given))
            PostDraftRankingNews(team, evaluator, m_iId, ranking);
    }
    // Comes last because it sorts the pool anew by potential rating, replacing the overall order
    // used for the cut above.
    BuildPickValues();
}
