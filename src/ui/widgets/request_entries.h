// Menu entries, tabs and buttons that send a request: live while the request has a receiver, else disabled
// (greyed by the skin) with the tool tip "Not available yet".
#pragma once

#include "foundation/request_receivers.h"
#include "foundation/screen_id.h"

struct DialogRequest;
struct ScreenRequest;
class QAction;
class QMetaMethod;
class QObject;
class QWidget;

// Binds the entry to the screen it opens: live while the window has an opener of that screen (the entry's
// request is then "screen <number>", screenEntryRequest).
bool bindScreenRequest(QWidget* entry, const ScreenRequest& request);
bool bindScreenRequest(QAction* entry, const ScreenRequest& request);
QByteArray screenEntryRequest(ScreenId screen);
// Binds the entry to a signal of the window it sits in (QMetaMethod::fromSignal), which the shell connects by type
// and so always answers: the entry is live, its request the signal's signature.
bool bindSignalRequest(QWidget* entry, const QMetaMethod& signal);
bool bindSignalRequest(QAction* entry, const QMetaMethod& signal);
// Binds the entry to the dialog it asks the dialog host for ("dialog <kind>"), or to a typed question ("question
// <id>"): live unless the dialog is not built yet.
bool bindDialogRequest(QWidget* entry, const DialogRequest& request);
bool bindQuestion(QWidget* entry, int question);

// Enables or disables the entry for its own reasons (the world's state); an entry whose request has no receiver
// stays disabled whatever it is asked.
void setEntryEnabled(QWidget* entry, bool enabled);

// Whether the entry is bound to a request that has no receiver yet.
bool entryAwaitsReceiver(const QWidget* entry);
// The request the entry (widget or action) is bound to, normalised; empty for an entry bound to none.
QByteArray entryRequest(const QObject* entry);
