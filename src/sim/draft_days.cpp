// The drafts on the calendar: the order on the eve, the computer's picks on the draft day, expansion and initial
// drafts, and next season's draft dates and classes.
#include "sim/draft_days.h"
#include "foundation/routine_clock.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/storyline.h"
#include "sim/day_advance.h"
#include "sim/draft_runs.h"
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

void clearDraftBytes(bool lostCounters)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team) {
            team->workingFlag2 = false;
            if (lostCounters)
                team->expansionLosses = 0;
        }
}

// Every pick of an entry draft from the slot reached: the holder of the slot club's pick of the round picks for it
// when he still plays in the slot club's league, else the slot club itself; an empty slot passes.
void makeEntryPicks(Draft& draft, const CLeague& league, const DayContext& day)
{
    clearDraftBytes(false);
    // A draft whose class was never prepared knows its picks per round only from its order.
    if (draft.m_nPicksPerRound == 0 && draft.m_nRounds > 0)
        draft.m_nPicksPerRound = uint16_t(draft.GetOrderCount() / draft.m_nRounds);
    DraftRunOptions options;
    options.nextPickAllTeams = false;
    options.stopBefore = [&day]() {
        progressTick(day);
        return false;
    };
    runComputerPicks(draft, league, options);
}

// The order of an entry draft is built by the lowest league id among the draft's leagues.
bool buildsOrderOf(const CLeague& league, const QList<CLeague*>& others)
{
    for (const CLeague* other : others)
        if (other->m_iId < league.m_iId)
            return false;
    return true;
}

// A draft held today without an order never had its eve in this game (it began on the draft day, from a start or a
// save of that day): it gets the order the eve builds, by the same league, or it would stay open for good.
bool orderDraftHeldToday(CLeague& league, Draft& draft, const QDate& today)
{
    if (draft.GetDate() != today || draft.m_bFinished || draft.GetOrderCount() > 0)
        return false;
    const QList<CLeague*> others = otherLeaguesOfDraft(league, draft.m_iId);
    if (!buildsOrderOf(league, others))
        return false;
    // Without a club to draft there is no order to build (nor its news to tell, run after run).
    bool clubs = false;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        clubs = clubs || team->leagueId == league.m_iId;
        for (const CLeague* other : others)
            clubs = clubs || team->leagueId == other->m_iId;
    }
    if (!clubs)
        return false;
    trace(QStringLiteral("Draft %1 - no draft order on its day, built now").arg(draft.GetName()));
    draft.buildDraftOrder(&league, others.value(0, nullptr), others.value(1, nullptr));
    return draft.GetOrderCount() > 0;
}

bool draftsIn(const CTeam& club, const CLeague& league, const QList<CLeague*>& others)
{
    bool drafts = club.leagueId == league.m_iId;
    for (const CLeague* other : others)
        drafts = drafts || club.leagueId == other->m_iId;
    return drafts;
}

// The class is drawn up at the change of season, before the draft's day; a prospect a club of the draft's leagues
// has signed since is that club's, and no other club may draft him. He leaves the pool and those clubs' draft lists
// (whether or not the order names them yet) on the eve, before the manager's draft screen shows the class, and
// again on the day.
void leaveOutClubsPlayers(Draft& draft, const CLeague& league, const QList<CLeague*>& others)
{
    for (int i = draft.m_lPool.size() - 1; i >= 0; --i) {
        CPlayer* player = draft.m_lPool.at(i);
        const CTeam* club = player ? CTeam::get(player->FranchiseId >= 0 ? player->FranchiseId : player->teamId)
                                   : nullptr;
        if (!club || !draftsIn(*club, league, others))
            continue;
        draft.m_lPool.removeAt(i);
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && draftsIn(*team, league, others))
                team->draftList.removeAll(player);
    }
}

void runEntryDraft(CLeague& league, Draft& draft, const DayContext& day)
{
    const QList<CLeague*> others = otherLeaguesOfDraft(league, draft.m_iId);
    const QDate date = draft.GetDate();
    if (!draft.m_bFinished && (day.today == date || day.today.addDays(1) == date))
        leaveOutClubsPlayers(draft, league, others);
    // The order and its lottery on the eve, built once.
    if (gameMode() != kHistoricalMode && day.today.addDays(1) == date && buildsOrderOf(league, others))
        draft.buildDraftOrder(&league, others.value(0, nullptr), others.value(1, nullptr));
    if (day.today != date || draft.m_bFinished)
        return;
    orderDraftHeldToday(league, draft, day.today);
    // A manager who keeps the draft picks on the draft screen while the world stands on the draft day; whatever he
    // left open when the day ends is picked by the computer from the slot he reached, so no draft stays half held.
    if (draft.GetOrderCount() == 0) {
        trace(QStringLiteral("Draft %1 - no draft order, not held").arg(draft.GetName()));
        return;
    }
    makeEntryPicks(draft, league, day);
    concludeDraft(draft, league);
}

void runEntryDrafts(CLeague& league, const DayContext& day)
{
    const QList<int32_t> ids = entryDraftsOf(league);
    for (int i = 0; i < ids.size(); ++i) {
        progressTick(day);
        Draft* draft = Draft::get(ids.at(i));
        if (!draft) {
            trace(QStringLiteral("Draft - %1 -> NULL ").arg(ids.at(i)));
            continue;
        }
        runEntryDraft(league, *draft, day);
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

void holdExpansionDraft(CLeague& league, Draft& draft, const DayContext& day)
{
    if (g_DATABASE)
        g_DATABASE->TriggerStoryline(kExpansionDraftStoryline, &league);
    if (draft.m_bFinished)
        return;
    if (draft.GetOrderCount() == 0) {
        trace(QStringLiteral("Expansion Draft %1 - no draft order, not held").arg(draft.GetName()));
        return;
    }
    clearDraftBytes(true);
    // Losses already made in this draft this year (picks on the draft screen) count against the limit.
    countExpansionLosses(draft, day.today.year());
    DraftRunOptions options;
    options.stopBefore = [&day]() {
        progressTick(day);
        return false;
    };
    runComputerPicks(draft, league, options);
    concludeDraft(draft, league);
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
    Draft* draft = Draft::get(league.m_iInitialDraftIndex);
    if (!draft || !draft->m_bInitialDraft || draft->GetDate() != day.today || draft->m_bFinished)
        return;
    if (draft->GetOrderCount() == 0) {
        trace(QStringLiteral("Initial Draft %1 - no draft order, not held").arg(draft->GetName()));
        return;
    }
    clearDraftBytes(false);
    DraftRunOptions options;
    options.nextPickAllTeams = false;
    options.progress = [&day](int) { progressTick(day); };
    runComputerPicks(*draft, league, options);
    concludeDraft(*draft, league);
}

}  // namespace

bool orderEntryDraftsHeldToday(const QDate& today)
{
    bool built = false;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || !league->m_bPlayable)
            continue;
        for (int32_t id : entryDraftsOf(*league))
            if (Draft* draft = Draft::get(id))
                built = orderDraftHeldToday(*league, *draft, today) || built;
    }
    return built;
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
    RKV_TIME_ROUTINE("runLeagueDraftDays");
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
            Draft* draft = Draft::get(ids.at(i));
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
            Draft* draft = Draft::get(id);
            if (!draft || !draft->m_lPool.isEmpty())
                continue;
            const QList<CLeague*> others = otherLeaguesOfDraft(*league, id);
            draft->PrepareDraftClass(league, others.value(0, nullptr), others.value(1, nullptr));
        }
    }
}
