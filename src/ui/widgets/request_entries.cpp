// Request entries: the receiver rule applied to widgets and actions, keeping each entry's own tool tip.
#include "ui/widgets/request_entries.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

namespace {

const char* const kAwaits = "rkvAwaitsReceiver";
const char* const kOwnToolTip = "rkvOwnToolTip";
const char* const kRequest = "rkvRequest";

template <class Entry>
bool apply(Entry* entry, RequestSender sender, const char* signature)
{
    if (!entry)
        return false;
    if (signature)
        entry->setProperty(kRequest, QMetaObject::normalizedSignature(signature));
    const bool live = requestHasReceiver(sender, signature);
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

}  // namespace

bool bindRequest(QWidget* entry, RequestSender sender, const char* signature)
{
    return apply(entry, sender, signature);
}

bool bindRequest(QAction* entry, RequestSender sender, const char* signature)
{
    return apply(entry, sender, signature);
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
