// The back/next history of screens: the push rule and the cursor moves.
#include "app/navigation/screen_history.h"

#include "app/navigation/app_globals.h"

#include <QtCore/QCoreApplication>
#include <utility>

ScreenHistoryEntry::ScreenHistoryEntry()
{
    clear();
}

void ScreenHistoryEntry::clear()
{
    screenId = ScreenId::None;
    request = ScreenRequest();
    values.clear();
    values.reserve(kValueCount);
    for (int i = 0; i < kValueCount; ++i)
        values.append(QVariant(-1));
}

namespace {

// The request of the screen whose values are being pushed (HistoryRequestScope); null outside a scope.
const ScreenRequest* g_storedRequest = nullptr;

// Overwrites the slot's first values with the given ones; the later values keep what the slot held. The request is
// the stored screen's own, never one left from the slot's earlier screen.
void storeInSlot(ScreenHistoryEntry* entries, int slot, ScreenId screenId, const QList<QVariant>& values)
{
    ScreenHistoryEntry& entry = entries[slot];
    entry.screenId = screenId;
    entry.request = g_storedRequest && g_storedRequest->screen == screenId ? *g_storedRequest : ScreenRequest();
    const int n = std::min<int>(values.size(), ScreenHistoryEntry::kValueCount);
    for (int i = 0; i < n; ++i)
        entry.values[i] = values.at(i);
}

// The oldest entry goes; slots 1 to 9 move down to 0 to 8.
void dropOldest(ScreenHistoryEntry* entries)
{
    for (int i = 1; i < kScreenHistorySlots; ++i)
        entries[i - 1] = entries[i];
}

void pushByRule(const QList<QVariant>& values, ScreenId screenId)
{
    if (g_bHistorySkipPush) {
        g_bHistorySkipPush = false;
        return;
    }
    // Without the ten slots of an open game (the start menu) there is nowhere to store.
    if (g_ScreenHistory.size() < kScreenHistorySlots)
        return;
    // The ten slots, taken once they are known to be there.
    ScreenHistoryEntry* entries = g_ScreenHistory.data();
    if (g_HistoryCursor > g_HistoryCount || g_HistoryCursor < 0)
        return;
    if (g_HistoryCursor < g_HistoryCount && !g_bHistoryBack) {
        // A new screen was opened after going back: the forward part is discarded.
        for (int i = g_HistoryCursor + 1; i < kScreenHistorySlots; ++i)
            entries[i].clear();
        g_HistoryCount = g_HistoryCursor;
    }
    if (g_HistoryCount >= kScreenHistorySlots) {
        if (!g_bHistoryBack) {
            dropOldest(entries);
            storeInSlot(entries, kScreenHistorySlots - 1, screenId, values);
            g_HistoryCount = kScreenHistorySlots;
            g_HistoryCursor = kScreenHistorySlots;
        } else if (g_HistoryCursor + 1 == g_HistoryCount) {
            // The first step back from the newest screen: the closed screen becomes the last entry and the cursor
            // follows the screen now shown down by one slot.
            dropOldest(entries);
            storeInSlot(entries, kScreenHistorySlots - 1, screenId, values);
            g_HistoryCursor = kScreenHistorySlots - 2;
            g_HistoryCount = kScreenHistorySlots;
        }
        return;
    }
    if (!g_bHistoryBack) {
        if (g_HistoryCursor == g_HistoryCount) {
            storeInSlot(entries, g_HistoryCursor, screenId, values);
            ++g_HistoryCount;
            ++g_HistoryCursor;
        }
    } else if (g_HistoryCursor + 1 == g_HistoryCount) {
        storeInSlot(entries, g_HistoryCursor + 1, screenId, values);
        ++g_HistoryCount;
    }
}

}  // namespace

void pushScreenHistory(QList<QVariant> values, ScreenId screenId)
{
    pushByRule(values, screenId);
    g_bHistoryBack = false;
}

HistoryRequestScope::HistoryRequestScope(const ScreenRequest& request) : m_before(g_storedRequest)
{
    g_storedRequest = &request;
}

HistoryRequestScope::~HistoryRequestScope()
{
    g_storedRequest = m_before;
}

ScreenRequest historyReplayRequest(const ScreenHistoryEntry& entry)
{
    ScreenRequest replay = ScreenRequest::forHistorySlot(entry.screenId, historyInt(entry, 1, 0) != 0);
    if (replay.screen == ScreenId::None || entry.request.screen != entry.screenId)
        return replay;
    replay.league = entry.request.league;
    replay.club = entry.request.club;
    replay.nationalView = entry.request.nationalView;
    replay.tournament = entry.request.tournament;
    replay.player = entry.request.player;
    replay.staff = entry.request.staff;
    return replay;
}

QVariant GetHistoryValue(const ScreenHistoryEntry& entry, int index)
{
    if (index < 0 || index >= entry.values.size())
        return QVariant();
    return entry.values.at(index);
}

int historyInt(const ScreenHistoryEntry& entry, int index, int fallback)
{
    bool ok = false;
    const int value = GetHistoryValue(entry, index).toInt(&ok);
    return ok ? value : fallback;
}

void resetScreenHistory()
{
    g_ScreenHistory = QVector<ScreenHistoryEntry>(kScreenHistorySlots);
    g_HistoryCursor = 0;
    g_HistoryCount = 0;
    g_bHistoryBack = false;
    g_bHistorySkipPush = false;
}

void clearScreenHistory()
{
    g_ScreenHistory.clear();
    g_HistoryCursor = 0;
    g_HistoryCount = 0;
    g_bHistoryBack = false;
    g_bHistorySkipPush = false;
}

bool canGoBackInHistory()
{
    return g_HistoryCursor > 0 && !g_ScreenHistory.isEmpty();
}

bool canGoForwardInHistory()
{
    return g_HistoryCursor < g_HistoryCount - 1 && !g_ScreenHistory.isEmpty();
}

const ScreenHistoryEntry* historyEntryUnderCursor()
{
    if (g_HistoryCursor < 0 || g_HistoryCursor >= g_ScreenHistory.size())
        return nullptr;
    return &g_ScreenHistory.at(g_HistoryCursor);
}

namespace {

ScreenId idUnderCursor()
{
    const ScreenHistoryEntry* entry = historyEntryUnderCursor();
    return entry ? entry->screenId : ScreenId::None;
}

}  // namespace

ScreenId historyBack()
{
    // A move that is not possible would leave its flag set for the next closed screen, which would then be lost.
    if (!canGoBackInHistory())
        return ScreenId::None;
    g_bHistoryBack = true;
    --g_HistoryCursor;
    return idUnderCursor();
}

ScreenId historyForward()
{
    if (!canGoForwardInHistory())
        return ScreenId::None;
    g_bHistorySkipPush = true;
    ++g_HistoryCursor;
    return idUnderCursor();
}

QString historyErrorText(ScreenId screenId)
{
    return QCoreApplication::translate("ScreenHistory", "Page History Error: page_id %1 not found")
        .arg(screenNumber(screenId));
}
