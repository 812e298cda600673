// The TEAM + LEAGUE CONTROLS panel's lists, steps, entries and drafts as values over the world.
#include "app/navigation/team_league_menu_entries.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/world_lookups.h"
#include "sim/day_advance.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/team_orders.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// League event types the panel looks at.
constexpr int32_t kEntryDraftEvent = 2;
constexpr int32_t kProtectionListEvent = 7;
constexpr int32_t kExpansionDraftEvent = 8;
constexpr int32_t kInitialDraftEvent = 9;
constexpr int32_t kSecondDraftEvent = 23;
constexpr int32_t kReleaseDayEvent = 39;
// A league whose nation index holds this value belongs to no nation; leagueOfNation tests for it
// before using the index on the nation list.
constexpr uint16_t kNoNation = 9999;

// Gives the event object itself, for callers that need its text; null both when there is no
// calendar and when nothing matches today.
LeagueEvent* eventToday(int32_t type, int32_t league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events ? findLeagueEventToday(*events, type, league, league_calendar::today()) : nullptr;
}

// Answers only yes or no. todaysLeagueEvent opens an entry on this answer and then asks eventToday
// for the text, so it must cope with a null event there.
bool isEventDay(int32_t type, int32_t league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && isLeagueEventDay(*events, type, league, false, league_calendar::today());
}

Nation* referenceNation()
{
    if (g_SelectedNationIndex < g_NationList.size() && g_NationList.at(g_SelectedNationIndex))
        return g_NationList.at(g_SelectedNationIndex);
    const int usa = findNationByName(QStringLiteral("The United States"));
    // A negative result means that no nation has that name. The caller then gets null, and
    // teamMenuLeagues returns an empty list in mode 0.
    return usa >= 0 ? g_NationList.value(usa, nullptr) : nullptr;
}

bool leagueOfNation(const CLeague& league, const Nation& nation)
{
    if (league.m_nNationIndex == kNoNation)
        return false;
    // value() turns an index outside the list into null, so a stale nation index counts as no
    // match. The nations are compared by id, not by list position.
    const Nation* own = g_NationList.value(league.m_nNationIndex, nullptr);
    return own && own->id == nation.id;
}

// The first expansion draft of the league in the draft list that passes the test; -1 when none.
template <class Test>
int32_t firstExpansionDraft(int32_t leagueIndex, Test test)
{
    // List order decides which draft is first, not the date. The result is a position in
    // g_DraftList, which the callers use as a draft id. The test runs only on expansion drafts of
    // this league, so it can look at the date or season alone.
    for (int i = 0; i < g_DraftList.size(); ++i) {
        const Draft* draft = g_DraftList.at(i);
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == leagueIndex && test(*draft))
            return i;
    }
    return -1;
}

// The id when it names a draft, else -1.
int32_t existingDraft(int32_t id)
{
    // Turns an id that names no draft into -1, so callers have one value to check instead of a
    // negative, stale or empty slot.
    return availableDraft(id) ? id : -1;
}

}  // namespace

Draft* availableDraft(int32_t id)
{
    return Draft::get(id);
}

Draft* leagueCurrentDraft(const CLeague* league)
{
    return league ? league->GetCurrentExpansionDraft() : nullptr;
}

// --- The selectors

QList<CLeague*> teamMenuLeagues()
{
    QList<CLeague*> leagues;
    if (league_calendar::gameMode() != 0) {
        // Null slots are dropped here because the sort and teamMenuLeaguePosition use the entries
        // without a null check.
        for (CLeague* league : g_LeagueList)
            if (league)
                leagues.append(league);
    } else if (const Nation* nation = referenceNation()) {
        // Inactive leagues are filtered out in this mode only, so the inactive suffix of
        // teamMenuLeagueText can appear just in the other modes.
        for (CLeague* league : g_LeagueList)
            if (league && league->m_bActive && leagueOfNation(*league, *nation))
                leagues.append(league);
    }
    std::stable_sort(leagues.begin(), leagues.end(), LessByLeagueLevelDesc);
    return leagues;
}

QString teamMenuLeagueText(const CLeague& league, const QString& inactiveSuffix)
{
    // Capitals are applied before the suffix is added, so the translated suffix keeps its own
    // case.
    QString text = league.m_bPlayable ? league.GetName().toUpper() : league.GetName();
    if (!league.m_bActive)
        text += inactiveSuffix;
    return text;
}

QList<CTeam*> teamMenuClubs(int32_t leagueId)
{
    QList<CTeam*> clubs;
    for (CTeam* team : g_TeamList)
        if (team && team->active && team->GetLeagueId() == leagueId)
            clubs.append(team);
    std::stable_sort(clubs.begin(), clubs.end(), LessByTeamFullName);
    return clubs;
}

QList<CTeam*> teamMenuFarmTeams(const CTeam* club)
{
    if (!club)
        return {};
    QList<CTeam*> farms = club->GetFarmTeams(false);
    std::stable_sort(farms.begin(), farms.end(), LessByTeamLeagueLevel);
    return farms;
}

int teamMenuLeaguePosition(const QList<CLeague*>& leagues, int32_t leagueId)
{
    // The fallback is 0 for an empty list too, where no entry has that position; check the list
    // for entries before using the result as an index.
    for (int i = 0; i < leagues.size(); ++i)
        if (leagues.at(i)->GetId() == leagueId)
            return i;
    return 0;
}

int teamMenuClubPosition(const QList<CTeam*>& clubs, int32_t teamId)
{
    for (int i = 0; i < clubs.size(); ++i)
        if (clubs.at(i)->GetId() == teamId)
            return i;
    return 0;
}

int nextMenuPosition(int position, int size)
{
    if (size <= 0)
        return -1;
    // With three entries, 0 gives 1 and 2 wraps to 0. A position of -1 steps to 0 as well, and
    // anything further outside the list also lands on the first entry.
    return position + 1 < size && position >= -1 ? position + 1 : 0;
}

int previousMenuPosition(int position, int size)
{
    if (size <= 0)
        return -1;
    // With three entries, 2 gives 1 and 0 wraps to 2. A position equal to the size, here 3, steps
    // back to the last entry, 2; positions further outside go there too.
    return position > 0 && position <= size ? position - 1 : size - 1;
}

QString teamMenuFarmHeader(const CTeam* club)
{
    return club ? QStringLiteral("%1 FARM TEAMS").arg(club->GetFullName(-1).toUpper()) : QStringLiteral("FARM TEAMS");
}

QString teamMenuClubsHeader(const CLeague* league)
{
    if (league && eventToday(kInitialDraftEvent, league->GetId()))
        return league->GetAbbreviation(0, nullptr).toUpper() + QStringLiteral(" TEAMS");
    return QStringLiteral("TEAMS");
}

CTeam* teamMenuOpeningTeam(CTeam* selected, CTeam* managerClub, const CLeague* selectedLeague)
{
    if (!selected || selected->teamType != TEAM_TYPE_NATIONAL)
        return selected;
    // The manager's club wins even when a league is selected; the league's clubs are searched only
    // without one.
    if (managerClub) {
        selected = managerClub;
    } else if (selectedLeague) {
        QList<CTeam*> clubs;
        for (CTeam* team : g_TeamList)
            if (team && team->GetLeagueId() == selectedLeague->GetId())
                clubs.append(team);
        // Only the first name is needed, so the minimum is taken without sorting. A league without
        // clubs leaves the national team selected for the check below.
        if (!clubs.isEmpty())
            selected = *std::min_element(clubs.begin(), clubs.end(), LessByTeamFullName);
    }
    // Catches both a league that had no clubs and a manager's club that is itself a national team.
    // An empty team list gives null here.
    if (selected->teamType == TEAM_TYPE_NATIONAL)
        selected = g_TeamList.value(0, nullptr);
    return selected;
}

// --- The entries

bool tradeOfferEntryEnabled()
{
    const HumanSide human = findHumanSide();
    const LeagueRules* rules = human.league ? league_calendar::rulesOf(*human.league) : nullptr;
    const QDate today = league_calendar::today();
    if (!rules || !human.team || !rules->Trading)
        return false;
    // The comparison is strict, so the deadline day itself still allows trades: with a deadline of
    // 15 March, the entry is enabled on the 15th and disabled from the 16th.
    if (rules->TradingDeadline && rules->TradingDeadlineDate < today)
        return false;
    // Closed while the draft is today or later: with the draft on 2 July, both 1 and 2 July are
    // closed. From 3 July this test no longer applies, whatever the draft's date.
    if (human.league && league_calendar::gameMode() == 2 && today.month() == 7 && today.day() <= 2) {
        const LeagueEvent* expansion = league_calendar::findEvent(kExpansionDraftEvent, human.leagueId);
        if (expansion && expansion->date >= today)
            return false;
    }
    return true;
}

DraftLogColumn draftLogColumn(const CLeague* league)
{
    DraftLogColumn column;
    if (!league)
        return column;
    Draft* first = availableDraft(league->m_iDraftIndex);
    Draft* second = availableDraft(league->m_iSecondDraftIndex);
    Draft* current = leagueCurrentDraft(league);
    Draft* initial = availableDraft(league->m_iInitialDraftIndex);
    // The slots fill from the top without gaps. With both regular drafts present, the third slot
    // takes the current expansion draft and falls back to the initial draft, whose year is not
    // checked in this case.
    if (first && second) {
        column.entries[0] = first;
        column.entries[1] = second;
        column.entries[2] = current ? current : initial;
    } else if (first) {
        column.entries[0] = first;
        // An initial draft of another season is left out here: the later entries name this season's drafts.
        if (current)
            column.entries[1] = current;
        else if (initial && initial->GetDate().year() == league_calendar::currentYear())
            column.entries[1] = initial;
    } else {
        // Without a first draft a single entry remains, filled by the first one found in the order
        // second, current expansion, initial.
        column.entries[0] = second ? second : current ? current : initial;
    }
    return column;
}

Draft* draftLogCommandDraft(const CLeague* league, int entry)
{
    if (!league || entry < 0 || entry > 2)
        return nullptr;
    // The order matches the way draftLogColumn fills its slots, so a visible entry opens the draft
    // it shows. For example, with a first and a current expansion draft but no second, entry 1
    // skips the empty second candidate and opens the expansion draft.
    Draft* const candidates[] = {availableDraft(league->m_iDraftIndex), availableDraft(league->m_iSecondDraftIndex),
                                 leagueCurrentDraft(league), availableDraft(league->m_iInitialDraftIndex)};
    for (int i = entry; i < 4; ++i)
        if (candidates[i])
            return candidates[i];
    return nullptr;
}

TodaysEventView todaysLeagueEvent(int32_t leagueIndex, const CTeam* selectedTeam, int32_t selectedDraft)
{
    TodaysEventView view;
    // The earlier selection stands unless one of the branches below replaces it.
    view.selectedDraft = selectedDraft;
    const HumanSide human = findHumanSide();
    const CLeague* league = CLeague::get(leagueIndex);
    const int32_t leagueId = league ? league->GetId() : -1;
    // Sets the header and the draft entry but not selectedDraft, so a branch that moves the
    // selection has to do that itself. A later call replaces the text of an earlier one.
    auto showDraft = [&view](const Draft* draft) {
        view.header = true;
        view.draftShown = true;
        view.draftText = draft->GetName();
    };

    if (human.manager) {
        Draft* first = league ? availableDraft(league->m_iDraftIndex) : nullptr;
        if (human.team && eventToday(kEntryDraftEvent, leagueIndex) && first) {
            view.selectedDraft = league->m_iDraftIndex;
            // On a protection-list day this branch is taken even when an expansion team is shown.
            // Nothing is then displayed for it, and the expansion-draft branch is not tried.
            showDraft(first);
        } else if (league && isEventDay(kProtectionListEvent, leagueId)) {
            if (!(selectedTeam && selectedTeam->IsExpansionTeam())) {
                const int32_t expansion = firstExpansionDraft(leagueIndex, [](const Draft&) { return true; });
                if (expansion >= 0)
                    view.selectedDraft = expansion;
                view.header = true;
                view.protectionShown = true;
                // The entry is already visible at this point; without an event object its text
                // just stays empty.
                if (const LeagueEvent* event = eventToday(kProtectionListEvent, leagueIndex))
                    view.protectionText = event->text;
            }
        } else if (league && isEventDay(kExpansionDraftEvent, leagueId)) {
            const int year = league_calendar::currentYear();
            const int32_t expansion =
                firstExpansionDraft(leagueIndex, [year](const Draft& d) { return int(d.m_nSeasonYear) == year; });
            // Prefers this season's expansion draft and falls back to the league's first draft;
            // when neither exists, no draft entry shows.
            if (const Draft* draft = expansion >= 0 ? availableDraft(expansion) : first)
                showDraft(draft);
        }
    }
    // Stands outside the manager checks, so the release entry also shows without a manager and can
    // appear beside a draft or protection entry.
    if (league && isEventDay(kReleaseDayEvent, leagueId)) {
        view.header = true;
        view.releaseShown = true;
        if (const LeagueEvent* event = eventToday(kReleaseDayEvent, leagueIndex))
            view.releaseText = event->text;
    }
    // Runs after the branches above so that these drafts override their text and selection. If
    // both fall on one day, the initial draft is handled last and wins.
    if (human.manager && human.team && league) {
        Draft* second = availableDraft(league->m_iSecondDraftIndex);
        if (second && eventToday(kSecondDraftEvent, leagueIndex)) {
            view.selectedDraft = league->m_iSecondDraftIndex;
            showDraft(second);
        }
        Draft* initial = availableDraft(league->m_iInitialDraftIndex);
        if (initial && eventToday(kInitialDraftEvent, leagueIndex)) {
            view.selectedDraft = league->m_iInitialDraftIndex;
            showDraft(initial);
        }
    }
    // The day the league rules may change opens the next season's page, which leads into the rules editor.
    const QDate today = league_calendar::today();
    // Must stay last, because it shows only when none of the draft, protection and release flags
    // was set above.
    if (human.manager && human.manager->commissionerMode && league && today.month() == 7 && today.day() == 1 &&
        !view.draftShown && !view.protectionShown && !view.releaseShown) {
        view.header = true;
        view.nextSeasonShown = true;
    }
    return view;
}

int32_t todaysDraftEntryDraft(int32_t leagueIndex)
{
    const CLeague* league = CLeague::get(leagueIndex);
    const int32_t leagueId = league ? league->GetId() : int32_t(leagueIndex);
    int32_t id = -1;
    // The initial draft is asked for first, so it wins when several draft days coincide, as it
    // does in todaysLeagueEvent.
    if (isEventDay(kInitialDraftEvent, leagueId)) {
        id = league ? league->m_iInitialDraftIndex : -1;
    } else if (isEventDay(kExpansionDraftEvent, leagueId)) {
        const int year = league_calendar::currentYear();
        id = firstExpansionDraft(leagueIndex, [year](const Draft& d) { return int(d.m_nSeasonYear) == year; });
    } else if (isEventDay(kSecondDraftEvent, leagueId)) {
        id = league ? league->m_iSecondDraftIndex : -1;
    } else {
        id = league ? league->m_iDraftIndex : -1;
    }
    // A league without the draft of the day stores -1 or a stale id; the draft screen would then show nothing
    // sensible, so the entry opens nothing.
    return existingDraft(id);
}

int32_t protectionEntryDraft(int32_t leagueIndex)
{
    const QDate today = league_calendar::today();
    // Strictly later than today: on the expansion draft's own day that draft no longer counts, and
    // the result is a later entry of the list or -1.
    return firstExpansionDraft(leagueIndex, [today](const Draft& d) { return d.GetDate() > today; });
}

int standingsEntryView(int32_t leagueIndex)
{
    const CLeague* league = CLeague::get(leagueIndex);
    return league && league->m_nSeasonPhase == SEASON_PLAYOFFS ? 3 : 0;
}
