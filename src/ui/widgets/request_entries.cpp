// Request entries: the receiver rule applied to widgets and actions, keeping each entry's own tool tip.
#include "ui/widgets/request_entries.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

namespace {

// Dynamic properties on the entry itself hold its state between calls, so no separate list of
// entries has to be kept in step with their lifetimes.
const char* const kAwaits = "rkvAwaitsReceiver";
const char* const kOwnToolTip = "rkvOwnToolTip";
const char* const kRequest = "rkvRequest";

// Marks the entry with its request and shows it live or disabled.
template <class Entry>
bool applyLive(Entry* entry, const char* signature, bool live)
{
    if (!entry)
        return false;
    // A null signature leaves an earlier request in place, while an empty one overwrites it.
    if (signature)
        entry->setProperty(kRequest, QMetaObject::normalizedSignature(signature));
    const bool wasAwaiting = entry->property(kAwaits).toBool();
    // The tool tip is saved only on the change from live to waiting. Saving it on a second call
    // would store the not-available text as the entry's own.
    if (!live && !wasAwaiting)
        entry->setProperty(kOwnToolTip, entry->toolTip());
    entry->setProperty(kAwaits, !live);
    // Going live restores the saved tool tip but does not touch the enabled state: an entry
    // disabled below stays so until a call such as setEntryEnabled().
    if (live) {
        if (wasAwaiting)
            entry->setToolTip(entry->property(kOwnToolTip).toString());
        return true;
    }
    entry->setEnabled(false);
    entry->setToolTip(requestNotAvailableText());
    return false;
}

}  // namespace

QByteArray screenEntryRequest(ScreenId screen)
{
    return "screen " + QByteArray::number(screenNumber(screen));
}

template <class Entry>
bool applyScreen(Entry* entry, const ScreenRequest& request)
{
    const bool known = screenTableRow(request.screen) != nullptr;
    // The temporary byte array lives until applyLive() returns, so the pointer stays valid there.
    // A screen without a table row records no request and is not live.
    return applyLive(entry, known ? screenEntryRequest(request.screen).constData() : nullptr,
                     known && screenCanOpen(request.screen));
}

bool bindScreenRequest(QWidget* entry, const ScreenRequest& request)
{
    return applyScreen(entry, request);
}

bool bindScreenRequest(QAction* entry, const ScreenRequest& request)
{
    return applyScreen(entry, request);
}

bool bindSignalRequest(QWidget* entry, const QMetaMethod& signal)
{
    // An invalid signal has an empty signature, so the recorded request becomes empty and the
    // entry is disabled.
    return applyLive(entry, signal.methodSignature().constData(), signal.isValid());
}

bool bindSignalRequest(QAction* entry, const QMetaMethod& signal)
{
    return applyLive(entry, signal.methodSignature().constData(), signal.isValid());
}

bool bindDialogRequest(QWidget* entry, const DialogRequest& request)
{
    const QByteArray name = "dialog " + QByteArray::number(int(request.kind));
    return applyLive(entry, name.constData(), request.built());
}

bool bindQuestion(QWidget* entry, int question)
{
    const QByteArray name = "question " + QByteArray::number(question);
    return applyLive(entry, name.constData(), true);
}

void setEntryEnabled(QWidget* entry, bool enabled)
{
    // Waiting wins over the caller's wish: with enabled true, an entry still marked kAwaits stays
    // disabled.
    if (entry)
        entry->setEnabled(enabled && !entryAwaitsReceiver(entry));
}

QByteArray entryRequest(const QObject* entry)
{
    return entry ? entry->property(kRequest).toByteArray() : QByteArray();
}

bool entryAwaitsReceiver(const QWidget* entry)
{
    return entry && entry->property(kAwaits).toBool();
}
