// The ten-slot back/next history of screens: the slots, the rule by which a closed screen is stored, and the moves
// of the cursor that the back and forward commands make.
#pragma once

#include "app/navigation/screen_request.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <cstdint>

// One slot: the screen id (-1 for an empty slot), the request that opened the screen, with the window's selection
// it was shown for as its subject, and the screen's saved values (what it restores beyond its subject: a sort, a
// tab, a scroll position).
struct ScreenHistoryEntry
{
    static constexpr int kValueCount = 11;

    ScreenHistoryEntry();
    // Back to an empty slot: id -1, no request, eleven values -1.
    void clear();

    ScreenId screenId = ScreenId::None;
    ScreenRequest request;
    QList<QVariant> values;
};

constexpr int kScreenHistorySlots = 10;

// The history itself lives with the program-wide state of the window (app/navigation/app_globals.h): g_ScreenHistory,
// g_HistoryCursor, g_HistoryCount, g_bHistoryBack, g_bHistorySkipPush.

// Stores a closed screen's values under its id by the push rule: nothing while the history has no slots (the
// start menu), nothing after a forward move, and only the first step back from the newest screen is stored. The
// slot keeps the request of the screen being stored (HistoryRequestScope), or none when no scope is open.
void pushScreenHistory(QList<QVariant> values, ScreenId screenId);

// While it lives, the pushes store `request` as the request of the screen they store: the closed screen's base
// opens one around its own push, so no screen has to pass it.
class HistoryRequestScope
{
public:
    explicit HistoryRequestScope(const ScreenRequest& request);
    ~HistoryRequestScope();
    HistoryRequestScope(const HistoryRequestScope&) = delete;
    HistoryRequestScope& operator=(const HistoryRequestScope&) = delete;

private:
    const ScreenRequest* m_before;
};

// The request Back and Next replay for the slot: the slot's screen rebuilt from the slot
// (ScreenRequest::forHistorySlot), for the subject the slot's request was shown for, so the window's selection is
// that of the page as it was left. A slot without a request of its screen gives forHistorySlot alone.
ScreenRequest historyReplayRequest(const ScreenHistoryEntry& entry);

// A copy of the value at index 0 to 10 of an entry; an invalid value for any other index.
QVariant GetHistoryValue(const ScreenHistoryEntry& entry, int index);
// The same as an integer, or `fallback` when the value is missing or not a number.
int historyInt(const ScreenHistoryEntry& entry, int index, int fallback = -1);

// Ten empty slots, cursor and count 0, both flags clear: every road that loads or creates a game.
void resetScreenHistory();
// No slots at all: the history of the start menu, before a game has been loaded.
void clearScreenHistory();

bool canGoBackInHistory();
bool canGoForwardInHistory();

// The back and forward commands. When the move is possible they set their flag, move the cursor and return the id
// stored in the slot now under the cursor; when it is not, nothing changes and they return -1.
ScreenId historyBack();
ScreenId historyForward();

// The slot under the cursor, or null when the cursor lies outside the slots.
const ScreenHistoryEntry* historyEntryUnderCursor();

// The message shown when a history slot names no screen that can be opened.
QString historyErrorText(ScreenId screenId);
