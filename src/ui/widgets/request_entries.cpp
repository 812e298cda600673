// Request entries: the receiver rule applied to widgets and actions, keeping each entry's own tool tip.
#include "ui/widgets/request_entries.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

namespace {

const char* const kAwaits = "rkvAwaitsReceiver";
const char* const kOwnToolTip = "rkvOwnToolTip";
const char* const kRequest = "rkvRequest";

// Marks the entry with its request and shows it live or disabled.
template <class Entry>
bool applyLive(Entry* entry, const char* signature, bool live)
{
    if (!entry)
        return false;
    if (signature)
        entry->setProperty(kRequest, QMetaObject::normalizedSignature(signature));
    const bool wasAwaiting = entry->property(kAwaits).toBool();
    if (!live && !wasAwaiting)
        entry->setProperty(kOwnToolTip, entry->toolTip());
    entry->setProperty(kAwaits, !live);
    if (live) {
        if (wasAwaiting)
            entry->setToolTip(entry->property(kOwnToolTip).toString());
        return true;
    }
    entry->setEnabled(false);
    entry->setToolTip(requestNotAvailableText());
    return false;
}

template <class Entry>
bool apply(Entry* entry, RequestSender sender, const char* signature)
{
    return applyLive(entry, signature, requestHasReceiver(sender, signature));
}

}  // namespace

bool bindRequest(QWidget* entry, RequestSender sender, const char* signature)
{
    return apply(entry, sender, signature);
}

bool bindRequest(QAction* entry, RequestSender sender, const char* signature)
{
    return apply(entry, sender, signature);
}

bool bindScreenRequest(QWidget* entry, const ScreenRequest& request)
{
    const ScreenTableRow* row = screenTableRow(request.screen);
    return applyLive(entry, row ? row->slot : nullptr, row && screenCanOpen(request.screen));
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
