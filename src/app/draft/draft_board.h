// The draft screen's rules without a window: the draft shown and whether it runs today, the club on the clock, the
// action states, the order and pick rows, the pool or list shown, the protection check, the labels and "draft.csv".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Draft;

// The world's date.
QDate draftBoardToday();

// What the screen reads afresh at each refresh.
struct DraftBoardContext
{
    CLeague* league = nullptr;
    Draft* draft = nullptr;
    CPersonal* manager = nullptr;
    CTeam* managerTeam = nullptr;
    bool runsToday = false;   // the draft exists, rounds remain, it is not finished and its date is today
    CTeam* onTheClock = nullptr;  // only while it runs today
};
// The league and the draft by id (the draft null when the id names none), the manager and his club.
DraftBoardContext draftBoardContext(int32_t leagueId, int32_t draftId);

// The club whose turn it is as the screen shows it: the order's club of an expansion or initial draft, the holder
// of the slot club's pick in an entry draft (the pick table of the league's first or second draft).
CTeam* draftTeamOnTheClock(const Draft& draft, const CLeague* league);

// The nine entries of the action menu, in the menu's order of enable signals.
struct DraftActionStates
{
    bool finishDraft = false;      // "Stop Picking"
    bool cpuFinishDraft = false;
    bool pickUntilHuman = false;
    bool forfeitPick = false;
    bool nextPick = false;
    bool finishRoundWithDraftList = false;
    bool useDraftList = false;
    bool clearDraftList = false;
    bool protectPlayer = false;
    bool askForProtection = false;  // "Please protect one additional player!"
    bool protectionDone = false;    // the screen's flag after the check
};
// The states for the context; protectionDone is the screen's flag before the check (kept set once set).
DraftActionStates draftActionStates(const DraftBoardContext& context, bool protectionDone);
// The 1967 rule's pause: a club that lost a player protects one more at pick 0 of round counter 1, 2 or 6 to 19.
bool draftProtectionRound(const Draft& draft);
// The manager's protected list meets the draft's quotas.
bool protectionQuotasMet(const Draft& draft, const CTeam& team);

struct DraftOrderRow
{
    int pick = 0;       // slot + 1
    QString team;       // empty for an entry below 0 or naming no club
    bool current = false;
};
// From the current slot to the end of the order. An entry draft's round of a slot is slot / the league's clubs.
// An entry draft whose order is not drawn yet shows the order of the standings as they stand: the last club first,
// each pick in the hands of the club that holds it.
QList<DraftOrderRow> draftOrderRows(const Draft& draft, const CLeague* league);
// An entry draft of a league whose order is still to be drawn (none yet, or before its eve only last season's;
// not held).
bool draftOrderStillToCome(const Draft& draft, const CLeague* league);

struct DraftPickRow
{
    int pick = 0;
    int round = 0;
    QString position;
    QString player;
    int age = 0;
    QString oldTeam;
    QString newTeam;
    int playerId = -1;
};
// The picks of this draft this year, the latest first.
QList<DraftPickRow> draftPickRows(const Draft& draft, int year);

// The players shown: content 0 the pool in pool order, 1 the draft list (the manager's, or on the draft day the
// list of the club on the clock when he has no club) of players still in the pool; both through the filter.
using DraftPlayerFilter = std::function<bool(const CPlayer&)>;
QList<CPlayer*> draftShownPlayers(const DraftBoardContext& context, int content, const DraftPlayerFilter& filter);

// The page kept within the list: the last page that holds a row (0 for an empty list).
int draftClampedPage(int page, int rows);
int draftPageCount(int rows);

// The draft a screen opened for the league without a chosen draft shows: its entry or second draft held today, else
// its entry draft, else its second draft; -1 when it has neither.
int32_t leagueDraftToShow(const CLeague& league);

// Whether the draft is one a league holds now (its entry, second or initial draft) or an expansion draft: a draft of
// past seasons kept with a historical world is none of these, and no page shows it as the one to come.
bool draftHeldNow(const Draft& draft);

// "The %1 starts on %2." / "The %1 has no draft."; empty while the draft runs today (the picks show). A historical
// game without its rookie drafts says that the league holds none in this game.
QString draftInfoText(const DraftBoardContext& context);
// Why a coming draft's class is still empty, with the day it is drawn up (the change of season); empty when the
// draft has its class, is over or is held today or before.
QString draftClassToComeText(const Draft& draft);
// "Payroll Budget %1 / Spare: %2" of the club on the clock, "-" with none.
QString draftPayrollText(const CTeam* onTheClock);
// The round label of an expansion draft (with its per-club limit), empty for the other kinds.
QString draftRoundLabel(const Draft& draft);

// "draft.csv": one line per pool player, "short name;nation;ability;potential". False when it cannot be written.
QStringList draftCsvLines(const Draft& draft, const CLeague* league);
bool writeDraftCsv(const Draft& draft, const CLeague* league, const QString& path);

// The draft-list position entries of the context menu: 1 to N but the player's own, "0%1" below 10.
QList<QPair<int, QString>> draftListPositionEntries(int listSize, int ownRank);

// The column sets of the screen's column-set box: label, column set (-1 a separator) and id column.
struct DraftColumnSetEntry
{
    const char* label;
    int columnSet;
    int idColumn;
};
QList<DraftColumnSetEntry> draftColumnSetEntries(bool blindMode);
