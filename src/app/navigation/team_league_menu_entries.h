// The TEAM + LEAGUE CONTROLS panel without widgets: its selector lists, the arrows' steps, which entries show and
// which draft each draft entry stands for, decided from the world and the top bar's selection.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CTeam;
class Draft;

// The draft an id names: null for a negative id, one past the draft list or an empty slot.
Draft* availableDraft(int32_t id);
// The league's expansion draft of the current season; null without a league or such a draft.
Draft* leagueCurrentDraft(const CLeague* league);

// --- The selectors

// The leagues the league selector offers, highest level first (equal levels keep list order). In a standard game
// (mode 0) only the active leagues of the reference nation: the nation at g_SelectedNationIndex, or "The United
// States" when that names none; no reference nation, no leagues. In every other mode all leagues.
QList<CLeague*> teamMenuLeagues();
// A league's line in the selector: its name, in capitals when it is playable, with " (inactive)" when it is not
// active (the suffix comes translated from the caller).
QString teamMenuLeagueText(const CLeague& league, const QString& inactiveSuffix);
// The active clubs of the league by full name A to Z.
QList<CTeam*> teamMenuClubs(int32_t leagueId);
// The farm clubs of the manager's club by their league's level, then full name; none without a club.
QList<CTeam*> teamMenuFarmTeams(const CTeam* club);
// The position of the entry whose id is `id` (a league's or a club's), 0 when none is.
int teamMenuLeaguePosition(const QList<CLeague*>& leagues, int32_t leagueId);
int teamMenuClubPosition(const QList<CTeam*>& clubs, int32_t teamId);

// The arrows: next after the last entry wraps to the first, back before the first to the last; -1 for an empty
// list (the arrow then changes nothing).
int nextMenuPosition(int position, int size);
int previousMenuPosition(int position, int size);

// The team menu's section headers, before the caller's translation: "%1 FARM TEAMS" with the club's full name in
// capitals ("FARM TEAMS" without a club), and "TEAMS" except on the league's initial-draft day, when it reads the
// league's abbreviation in capitals and " TEAMS".
QString teamMenuFarmHeader(const CTeam* club);
QString teamMenuClubsHeader(const CLeague* league);

// The club the panel shows when it opens: a national team gives way to the manager's club, else to the selected
// league's club first by full name (active or not), else to the first club of the team list. Null stays null.
CTeam* teamMenuOpeningTeam(CTeam* selected, CTeam* managerClub, const CLeague* selectedLeague);

// --- The entries

// Trade Offer: only with the manager's league's rules allowing trades and, under a trading deadline, up to the
// deadline day; in a historical game closed on 1 and 2 July while the league's expansion draft is still ahead.
bool tradeOfferEntryEnabled();

// The three draft-log entries of a league; a null slot is a hidden entry.
struct DraftLogColumn
{
    Draft* entries[3] = {nullptr, nullptr, nullptr};
};
DraftLogColumn draftLogColumn(const CLeague* league);
// The draft a draft-log entry (0, 1 or 2) opens: the first available of its candidates; null when none.
Draft* draftLogCommandDraft(const CLeague* league, int entry);

// Today's league event: which of the event entries show, with what text, and the draft they select.
struct TodaysEventView
{
    bool header = false;
    bool draftShown = false;
    QString draftText;
    bool protectionShown = false;
    QString protectionText;
    bool releaseShown = false;
    QString releaseText;
    bool nextSeasonShown = false;  // 1 July in commissioner mode, when no other entry takes the place
    int32_t selectedDraft = -1;  // g_SelectedDraftId after the refresh
};
// For the selected league's index, the team shown and the draft selected before.
TodaysEventView todaysLeagueEvent(int32_t leagueIndex, const CTeam* selectedTeam, int32_t selectedDraft);

// The draft the entry of today's event opens: the initial draft on its day, the season's expansion draft on an
// expansion-draft day, the second draft on its day, else the first draft. -1 when that draft does not exist: the
// entry then opens nothing.
int32_t todaysDraftEntryDraft(int32_t leagueIndex);
// The draft the protection entry opens: the league's first expansion draft dated after today; -1 when none.
int32_t protectionEntryDraft(int32_t leagueIndex);

// The standings view the Standings entry asks for: 3 (the playoffs) while the league's playoffs run, else 0.
int standingsEntryView(int32_t leagueIndex);
