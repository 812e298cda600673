// Draft::Finish: what a draft leaves behind once its last pick is made, by kind of draft.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/draft_news.h"
#include "news/league_news.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Closes a finished draft and clears what it leaves on clubs and players. For an entry draft
// Finish first rolls the pick tables of the leagues using it, then it marks the draft finished and
// hands over to one routine per kind. The initial draft also pays salaries for the days already
// gone, moving the shared world date while it does so, and outside historical games it fills the
// empty entry drafts through PrepareDraftClass. The expansion draft ends the new clubs' expansion
// status, and the entry draft can release the players nobody took.
constexpr int kHistoricalMode = 2;
constexpr int kFictionalMode = 1;
// Ice-time settings of a new club: four forward lines, then four defence pairs (minutes).
constexpr uint16_t kNewClubIceTimes[8] = {22, 19, 14, 5, 25, 20, 15, 0};

int gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

// Without a world the date is invalid, which catchUpDays turns into zero days.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

bool usesDraft(const CLeague* league, int32_t draftId)
{
    return league && league->m_bActive && (league->m_iDraftIndex == draftId || league->m_iSecondDraftIndex == draftId);
}

// Accepts a null league, so callers can pass a failed lookup straight in. Unlike usesDraft it does
// not ask whether the league is active.
bool initialDraftOf(const CLeague* league, int32_t draftId)
{
    return league && league->m_iInitialDraftIndex == draftId;
}

// The first day of the catch-up (a year before the league's free-agency date) and its length in days. A
// free-agency date still ahead gives no days rather than a wrapped count.
int catchUpDays(const CLeague& league, const QDate& until, QDate& start)
{
    // With a free-agency date of July 1, 2015 and today September 1, 2014, the span starts on July
    // 1, 2014 and has 62 days. Callers count from 0, so the last day handled is August 31 and
    // today is left out.
    start = league.m_FreeAgencyDate.addYears(-1);
    const qint64 days = start.isValid() && until.isValid() ? start.daysTo(until) : 0;
    return int(std::clamp<qint64>(days, 0, 65535));
}

// The monthly close of a club: the month's accrued salaries are already in the running totals (the daily
// payment adds each day there), so the close only starts the new month.
void closeMonth(CTeam& team)
{
    team.playerSalariesThisMonth = 0.0;
    team.staffSalariesThisMonth = 0.0;
}

// Both ranges must be behind the player. A range without a maximum counts as behind him, and so
// does the second range while the second area is not in use.
bool pastDraftAges(const CPlayer& player, const Draft& draft)
{
    const int age = player.GetAge();
    const bool pastFirst = draft.m_iMaximumAgeOne < 0 || age > draft.m_iMaximumAgeOne;
    const bool pastSecond = !draft.m_bSecondNationRegion || draft.m_iMaximumAgeTwo < 0 || age > draft.m_iMaximumAgeTwo;
    return pastFirst && pastSecond;
}

void finishInitialDraft(Draft& draft)
{
    const int32_t id = draft.m_iId;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive && initialDraftOf(league, id)) {
            // Pool players still marked RIGHTS_NOBODY went unpicked and become released. The break
            // below limits this to the first active league using the draft.
            for (CPlayer* player : qAsConst(draft.m_lPool))
                if (player && player->GetLeagueRightsTeam(league->m_iId) == RIGHTS_NOBODY)
                    player->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
            break;
        }

    // Salaries from a year before the free-agency date up to today, the world date following the days paid.
    const QDate savedDate = today();
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* franchise = player ? CTeam::get(player->FranchiseId) : nullptr;
        const CLeague* league = franchise && franchise->active ? CLeague::get(franchise->leagueId) : nullptr;
        if (!initialDraftOf(league, id))
            continue;
        QDate start;
        const int days = catchUpDays(*league, savedDate, start);
        // Each player runs through the whole span, so the world date jumps back to its start for
        // the next one. The saved date must be put back after the loop; leaving early would strand
        // the game in the past.
        for (int d = 0; d < days; ++d) {
            if (g_WorldState)
                g_WorldState->current_date = start.addDays(d);
            player->PayDailySalary();
        }
    }
    if (g_WorldState)
        g_WorldState->current_date = savedDate;

    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        CLeague* league = CLeague::get(team->leagueId);
        if (team->active && initialDraftOf(league, id)) {
            for (int i = 0; i < 8; ++i)
                team->tacticSettings[CTeam::kFirstIceTimeTarget + i] = kNewClubIceTimes[i];
            QDate start;
            const int days = catchUpDays(*league, savedDate, start);
            // Closes a month on each first day in the span: July 1 to August 31 closes twice. The
            // salaries of the span were paid in the loop above, before these resets.
            for (int d = 0; d < days; ++d)
                if (start.addDays(d).day() == 1)
                    closeMonth(*team);
            if (team->IsAiControlled(TASK_ROSTER_MOVES))
                team->KiAssignCaptains(false, false);
            team->draftList.clear();
            team->AssignTeamJerseyNumbers();
        }
        CPersonal* manager = CPersonal::get(team->GetGeneralManager());
        // The letter goes to human clubs with a league and a manager, whether or not their league
        // held this draft.
        if (team->humanTeam && league && manager)
            PostLeagueRulesNews(league, team, manager);
    }

    if (gameMode() == kHistoricalMode)
        return;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || league->m_iDraftIndex < 0)
            continue;
        QList<int32_t> drafts{league->m_iDraftIndex};
        if (league->m_iSecondDraftIndex >= 0)
            drafts.append(league->m_iSecondDraftIndex);
        for (int32_t draftId : qAsConst(drafts)) {
            Draft* own = Draft::get(draftId);
            // A pool that is already filled is left alone, so a draft shared by several leagues is
            // not rebuilt when the next of them comes up.
            if (!own || !own->m_lPool.isEmpty())
                continue;
            QList<CLeague*> co;
            // PrepareDraftClass takes three leagues at the most, so two partners are collected at
            // the most; absent ones are passed as null.
            for (CLeague* other : qAsConst(g_LeagueList))
                if (other != league && usesDraft(other, draftId) && co.size() < 2)
                    co.append(other);
            own->PrepareDraftClass(league, co.value(0, nullptr), co.value(1, nullptr));
        }
        const Draft* first = Draft::get(league->m_iDraftIndex);
        if (!first)
            continue;
        // Follows the preparation of this league's drafts, since an entry class accepts only
        // players with RIGHTS_NOBODY. Players without a club who are past the ages of the league's
        // first draft are then released.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && player->GetLeagueRightsTeam(league->m_iId) < 0 &&
                player->FranchiseId < 0 && player->teamId < 0 && pastDraftAges(*player, *first))
                player->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
    }
}

void refreshExpansionReports(CTeam& team, CPlayer& player, const CTeam& franchise)
{
    ScoutReport* report = nullptr;
    for (ScoutReport* candidate : qAsConst(player.ScoutReports))
        if (candidate && candidate->teamId == team.id) {
            report = candidate;
            break;
        }
    CPersonal* scout = CPersonal::get(team.GetBestScout(true));
    // A club looking at its own player, by franchise or current team, makes four passes. Others
    // make one plus a random extra. The draw happens before the scout is checked, so it uses up a
    // random number even when no report follows.
    const int count = team.id == franchise.id || team.id == player.teamId ? 4 : 1 + int(g_Random.randScaled(3.0));
    // A new report needs a scout; without one the player stays unreported. Its index is its
    // position in the player's list, so it is set after the append, and only the first pass over a
    // new report carries the first-text flag.
    if (!report) {
        if (!scout)
            return;
        report = new ScoutReport;
        report->teamId = team.id;
        report->playerId = player.id;
        player.ScoutReports.append(report);
        report->reportIndex = player.ScoutReports.size() - 1;
        for (int i = 0; i < count; ++i)
            report->GenerateText(&player, &team, scout, i == 0, true);
        return;
    }
    for (int i = 0; i < count; ++i)
        report->GenerateText(&player, &team, scout, false, true);
}

void finishExpansionDraft(Draft& draft)
{
    CLeague* league = CLeague::get(draft.m_iExpansionLeagueId);
    if (!league)
        return;
    const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != league->m_iId)
            continue;
        // This and the letters below depend on the expansion flag, so they must run before it is
        // cleared at the end of the loop.
        if (team->IsExpansionTeam() && team->humanTeam)
            for (CPlayer* player : qAsConst(g_PlayerList)) {
                if (!player || player->IsSlotFree() || player->retired)
                    continue;
                const CTeam* franchise = CTeam::get(player->FranchiseId);
                if (!franchise || !franchise->humanTeam)
                    continue;
                // In a fictional game players of human clubs in any league are reported on,
                // otherwise only those in the club's own league.
                if (gameMode() == kFictionalMode || franchise->leagueId == team->leagueId)
                    refreshExpansionReports(*team, *player, *franchise);
            }
        team->protectedList.clear();
        CPersonal* manager = CPersonal::get(team->GetGeneralManager());
        if (team->humanTeam && team->IsExpansionTeam() && manager) {
            PostLeagueRulesNews(league, team, manager);
            if (team->IsAiControlled(TASK_ROSTER_MOVES))
                team->KiCheckRoster(true);
            // The letter itself checks the payroll (with this season's cap penalties) against the floor.
            PostSalaryFloorWarningMessage(manager, team, rules);
        }
        team->SetExpansionTeam(false);
        team->draftList.clear();
    }
}

void finishEntryDraft(Draft& draft)
{
    QList<CLeague*> users;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (usesDraft(league, draft.m_iId))
            users.append(league);
    if (draft.m_bReleaseUndrafted) {
        // A player counts as undrafted only if nobody holds or has released his rights in any of
        // the first three leagues using the draft; he is then released in all of them. One
        // league's pick therefore keeps him as he is in the others. When the setting is off, he
        // stays RIGHTS_NOBODY and can enter a later class if his age still fits.
        const QList<CLeague*> found = users.mid(0, 3);
        for (CPlayer* player : qAsConst(draft.m_lPool)) {
            if (!player)
                continue;
            bool undrafted = true;
            for (const CLeague* league : found)
                undrafted = undrafted && player->GetLeagueRightsTeam(league->m_iId) == RIGHTS_NOBODY;
            if (undrafted)
                for (const CLeague* league : found)
                    player->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
        }
    }
    for (const CLeague* league : qAsConst(users))
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->leagueId == league->m_iId)
                team->draftList.clear();
}

}  // namespace

void Draft::Finish()
{
    // The initial flag wins over the expansion flag when both are set, as it does in
    // PrepareDraftClass.
    const bool entry = !m_bInitialDraft && !m_bExpansionDraft;
    if (entry)
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!usesDraft(league, m_iId))
                continue;
            // A league has separate pick tables for its first and second draft, and only the one
            // belonging to this draft moves on. If both indexes named this draft, the first table
            // would be rolled.
            const bool firstDraft = league->m_iDraftIndex == m_iId;
            for (CTeam* team : qAsConst(g_TeamList))
                if (team && team->active && team->leagueId == league->m_iId) {
                    if (firstDraft)
                        team->RollDraftPicks();
                    else
                        team->RollDraftTwoPicks();
                }
        }
    m_bFinished = true;
    if (m_bInitialDraft)
        finishInitialDraft(*this);
    else if (m_bExpansionDraft)
        finishExpansionDraft(*this);
    else
        finishEntryDraft(*this);
}
