// The drafts on the calendar: the order on the eve, the computer's picks on the draft day, expansion and initial
// drafts, and next season's draft dates and classes.
#include "sim/draft_days.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/storyline.h"
#include "sim/day_advance.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QByteArray>

namespace {

constexpr int kHistoricalMode = 2;
constexpr int32_t kFirstDraftEvent = 2;
constexpr int32_t kSecondDraftEvent = 23;
constexpr int32_t kExpansionDraftEvent = 8;
constexpr int32_t kInitialDraftEvent = 9;
constexpr int32_t kExpansionDraftStoryline = 6;

bool s_managerDraftsOnScreen = false;

int gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

void trace(const QString& line)
{
    if (g_trace_mode)
        writeTraceLine(line);
}

QList<int32_t> entryDraftsOf(const CLeague& league)
{
    QList<int32_t> ids;
    if (league.m_iDraftIndex < 0)
        return ids;  // a league without a first draft holds none, whatever its second says
    ids.append(league.m_iDraftIndex);
    if (league.m_iSecondDraftIndex >= 0)
        ids.append(league.m_iSecondDraftIndex);
    return ids;
}

// The manager keeps the draft and his club plays in one of the draft's leagues.
bool managerHoldsDraft(const DayContext& day, const QList<const CLeague*>& leagues)
{
    if (!managerDraftsOnScreen() || !day.human.team || day.human.team->IsAiControlled(TASK_DRAFT))
        return false;
    for (const CLeague* league : leagues)
        if (league && league->m_iId == day.human.team->GetLeagueId())
            return true;
    return false;
}

int orderSlot(const Draft& draft, int round, int pick)
{
    const int perRound = draft.m_nPicksPerRound;
    // An order of one round serves every round.
    return draft.GetOrderCount() >= draft.m_nRounds * perRound ? round * perRound + pick : pick;
}

void clearDraftBytes(bool lostCounters)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team) {
            team->workingFlag2 = false;
            if (lostCounters)
                team->expansionLosses = 0;
        }
}

// Every pick of an entry draft: the holder of the slot club's pick of the round picks for it when he still plays
// in the slot club's league, else the slot club itself; an empty slot is skipped.
void makeEntryPicks(Draft& draft, bool secondDraft, const DayContext& day)
{
    clearDraftBytes(false);
    const int rounds = draft.m_nRounds;
    // A draft whose class was never prepared knows its picks per round only from its order.
    if (draft.m_nPicksPerRound == 0 && rounds > 0)
        draft.m_nPicksPerRound = uint16_t(draft.GetOrderCount() / rounds);
    const int picks = draft.m_nPicksPerRound;
    draft.m_nRound = 0;
    draft.m_nPick = 0;
    for (int round = 0; round < rounds; ++round)
        for (int pick = 0; pick < picks; ++pick) {
            progressTick(day);
            CTeam* slotClub = DATABASE::GetTeam(draft.GetOrderTeam(orderSlot(draft, round, pick)));
            if (slotClub) {
                const int16_t holderId = secondDraft ? slotClub->GetDraftTwoPicks(round, DraftPick::Owner)
                                                     : slotClub->GetDraftPicks(round, DraftPick::Owner);
                CTeam* holder = DATABASE::GetTeam(holderId);
                if (!holder || !holder->active || holder->GetLeagueId() != slotClub->GetLeagueId())
                    holder = slotClub;
                holder->KiMakeDraftPick(draft.m_iId);
            }
            draft.NextPick(false);
        }
}

void runEntryDraft(CLeague& league, Draft& draft, int32_t eventType, const DayContext& day)
{
    const QList<CLeague*> others = otherLeaguesOfDraft(league, draft.m_iId);
    const QDate date = draft.GetDate();
    // The order and its lottery on the eve, built once: by the lowest league id among the draft's leagues.
    if (gameMode() != kHistoricalMode && day.today.addDays(1) == date) {
        bool lowest = true;
        for (const CLeague* other : others)
            lowest = lowest && other->m_iId > league.m_iId;
        if (lowest)
            draft.buildDraftOrder(&league, others.value(0, nullptr), others.value(1, nullptr));
    }
    if (day.today != date || draft.m_bFinished)
        return;
    QList<const CLeague*> leagues{&league};
    for (const CLeague* other : others)
        leagues.append(other);
    if (managerHoldsDraft(day, leagues))
        return;
    if (draft.GetOrderCount() == 0) {
        trace(QStringLiteral("Draft %1 - no draft order, not held").arg(draft.GetName()));
        return;
    }
    makeEntryPicks(draft, eventType == kSecondDraftEvent, day);
    if (QList<LeagueEvent*>* events = leagueEventCalendar())
        for (const CLeague* user : qAsConst(leagues))
            moveLeagueEventToNextYear(*events, day.today, eventType, user->m_iId);
    draft.Finish();
}

void runEntryDrafts(CLeague& league, const DayContext& day)
{
    const QList<int32_t> ids = entryDraftsOf(league);
    for (int i = 0; i < ids.size(); ++i) {
        progressTick(day);
        Draft* draft = DATABASE::GetDraft(ids.at(i));
        if (!draft) {
            trace(QStringLiteral("Draft - %1 -> NULL ").arg(ids.at(i)));
            continue;
        }
        runEntryDraft(league, *draft, i == 0 ? kFirstDraftEvent : kSecondDraftEvent, day);
    }
}

Draft* expansionDraftOn(const CLeague& league, const QDate& date)
{
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == league.m_iId &&
            draft->GetDate() == date)
            return draft;
    return nullptr;
}

// A club that has lost as many players as the draft allows keeps the rest.
void closeClubAtLimit(Draft& draft, const CTeam& club)
{
    if (draft.m_nMaxPlayersPerTeam == 0 || club.expansionLosses < int(draft.m_nMaxPlayersPerTeam))
        return;
    for (int i = draft.m_lPool.size() - 1; i >= 0; --i) {
        const CPlayer* player = draft.m_lPool.at(i);
        if (player && player->teamId == club.id)
            draft.m_lPool.removeAt(i);
    }
}

void holdExpansionDraft(CLeague& league, Draft& draft, const DayContext& day)
{
    if (g_DATABASE)
        g_DATABASE->TriggerStoryline(kExpansionDraftStoryline, &league);
    if (managerHoldsDraft(day, {&league}))
        return;
    if (draft.GetOrderCount() == 0) {
        trace(QStringLiteral("Expansion Draft %1 - no draft order, not held").arg(draft.GetName()));
        return;
    }
    clearDraftBytes(true);
    const int year = day.today.year();
    if (draft.m_nMaxPlayersPerTeam > 0) {
        // Losses already made in this draft this year (a draft resumed) count against the limit.
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->retired || player->IsSlotFree())
                continue;
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
                if (player->GetDraftHistoryValue(row, 0) == draft.m_iId &&
                    player->GetDraftHistoryValue(row, 1) == year) {
                    if (CTeam* from = DATABASE::GetTeam(player->GetDraftHistoryValue(row, 6)))
                        ++from->expansionLosses;
                    break;
                }
        }
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team)
                closeClubAtLimit(draft, *team);
    }
    draft.m_nRound = 0;
    draft.m_nPick = 0;
    for (int round = 0; round < draft.m_nRounds; ++round)
        for (int pick = 0; pick < draft.m_nPicksPerRound; ++pick) {
            progressTick(day);
            if (CTeam* club = DATABASE::GetTeam(draft.GetOrderTeam(orderSlot(draft, round, pick)))) {
                if (CTeam* loser = club->KiMakeDraftPick(draft.m_iId)) {
                    ++loser->expansionLosses;
                    closeClubAtLimit(draft, *loser);
                }
            }
            draft.NextPick(true);
        }
    draft.Finish();
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->GetLeagueId() != league.m_iId)
            continue;
        progressTick(day);
        if (team->IsAiControlled(TASK_ROSTER_MOVES))
            team->KiCheckRoster(true);
        if (league.m_bPlayable)
            team->KiPlanRosterNeeds(false);
    }
}

void runExpansionDraft(CLeague& league, const DayContext& day)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    const LeagueEvent* event = events ? findLeagueEvent(*events, kExpansionDraftEvent, league.m_iId, -1) : nullptr;
    if (!event)
        return;
    if (event->date == day.today.addDays(1)) {
        if (Draft* draft = expansionDraftOn(league, event->date))
            draft->PrepareDraftClass(&league, nullptr, nullptr);
    } else if (event->date == day.today) {
        if (Draft* draft = expansionDraftOn(league, day.today))
            holdExpansionDraft(league, *draft, day);
    }
}

void runInitialDraft(CLeague& league, const DayContext& day)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    const LeagueEvent* event = events ? findLeagueEvent(*events, kInitialDraftEvent, league.m_iId, -1) : nullptr;
    if (!event || event->date != day.today)
        return;
    Draft* draft = DATABASE::GetDraft(league.m_iInitialDraftIndex);
    if (!draft || !draft->m_bInitialDraft || draft->GetDate() != day.today || draft->m_bFinished)
        return;
    if (managerHoldsDraft(day, {&league}))
        return;
    if (draft->GetOrderCount() == 0) {
        trace(QStringLiteral("Initial Draft %1 - no draft order, not held").arg(draft->GetName()));
        return;
    }
    clearDraftBytes(false);
    draft->m_nRound = 0;
    draft->m_nPick = 0;
    for (int round = 0; round < draft->m_nRounds; ++round) {
        progressTick(day);
        for (int pick = 0; pick < draft->m_nPicksPerRound; ++pick) {
            if (CTeam* club = DATABASE::GetTeam(draft->GetOrderTeam(orderSlot(*draft, round, pick))))
                club->KiMakeDraftPick(draft->m_iId);
            draft->NextPick(false);
        }
    }
    draft->Finish();
}

}  // namespace

bool managerDraftsOnScreen()
{
    return s_managerDraftsOnScreen;
}

void setManagerDraftsOnScreen(bool onScreen)
{
    s_managerDraftsOnScreen = onScreen;
}

QList<CLeague*> otherLeaguesOfDraft(const CLeague& league, int32_t draftId)
{
    QList<CLeague*> others;
    for (CLeague* other : qAsConst(g_LeagueList)) {
        if (others.size() == 2)
            break;
        if (other && other != &league && other->m_bActive &&
            (other->m_iDraftIndex == draftId || other->m_iSecondDraftIndex == draftId))
            others.append(other);
    }
    return others;
}

void runLeagueDraftDays(CLeague& league, const DayContext& day)
{
    if (!league.m_bActive)
        return;
    if (league.m_bPlayable)
        runEntryDrafts(league, day);
    runExpansionDraft(league, day);
    if (league.m_bPlayable)
        runInitialDraft(league, day);
}

void dateNextSeasonDrafts(const DayContext& day)
{
    QList<LeagueEvent*>* events = leagueEventCalendar();
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || !league->m_bPlayable)
            continue;
        const QList<int32_t> ids = entryDraftsOf(*league);
        for (int i = 0; i < ids.size(); ++i) {
            progressTick(day);
            Draft* draft = DATABASE::GetDraft(ids.at(i));
            if (!draft || draft->GetLeagueIndex() != league->m_iId)
                continue;  // a shared draft is dated by the league that holds it first
            // The pool goes with the pick state, so that the class of the coming season is prepared afresh.
            draft->RollOverSeason();
            const int32_t type = i == 0 ? kFirstDraftEvent : kSecondDraftEvent;
            const QString name = draft->GetName();
            LeagueEvent* event = events ? findLeagueEvent(*events, type, league->m_iId, -1) : nullptr;
            if (event) {
                event->date = draft->GetDate();
                event->text = name;
            } else if (events) {
                addLeagueEvent(*events, draft->GetDate(), type, league->m_iId, name, -1);
            }
        }
    }
}

void prepareNextSeasonDraftClasses(const DayContext& day)
{
    if (gameMode() == kHistoricalMode)
        return;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        progressTick(day);
        for (int32_t id : entryDraftsOf(*league)) {
            Draft* draft = DATABASE::GetDraft(id);
            if (!draft || !draft->m_lPool.isEmpty())
                continue;
            const QList<CLeague*> others = otherLeaguesOfDraft(*league, id);
            draft->PrepareDraftClass(league, others.value(0, nullptr), others.value(1, nullptr));
        }
    }
}
