// The screens' and dialogs' entries: each screen family registers, from its own folder, how the shell opens each of
// its screens and dialogs from a request, so that the shell itself names no screen and no dialog.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"

#include <initializer_list>

class ScreenHost;

// Opens the screen of a request on the shell's host: builds it (or rebuilds it from the history, or updates the one on
// view) through the shell's common opening road, with the screen's own connections and steps.
using ScreenOpener = void (*)(ScreenHost* shell, const ScreenRequest& request);

struct ScreenEntry
{
    // Null for a screen that no request opens (it opens by a road of its own): its row is registered all the same.
    ScreenOpener open = nullptr;
    // The screen's row in the screen table: its id and class, same-screen action, strip tab, top bar kind, refresh,
    // how the history rebuilds it and the strip of its family (written with app/navigation/screen_row.h).
    ScreenTableRow row;
};

// The entry registered for a screen, null when no family registered an opener for it.
const ScreenEntry* screenEntry(ScreenId id);

// A family's registration: one static object of this class in the family's entries file adds its screens' rows and
// openers when the program starts. A second entry for the same screen is a programming fault: it replaces nothing
// and is noted (screenTableRegistrationFaults), which fails the screen-entries test naming it.
class ScreenEntries
{
public:
    ScreenEntries(std::initializer_list<ScreenEntry> entries);
};

// Opens the dialog of a request on the host: builds it with the request's values, wires its answers and shows it
// (or leaves it, when the dialog's own rule says it cannot open now).
using DialogOpener = void (*)(ScreenHost& host, const DialogRequest& request);

struct DialogEntry
{
    DialogRequest::Kind kind = DialogRequest::None;
    DialogOpener open = nullptr;
};

// The entry registered for a kind of dialog, null when no family registered one.
const DialogEntry* dialogEntry(DialogRequest::Kind kind);

// A family's registration of its dialogs, like ScreenEntries: one static object in the family's entries file.
class DialogEntries
{
public:
    DialogEntries(std::initializer_list<DialogEntry> entries);
};
