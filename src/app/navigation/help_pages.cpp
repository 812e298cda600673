// The help window's text: a line for the main pages and the window's keys.
#include "app/navigation/help_pages.h"

#include "foundation/screen_id.h"

#include <QtCore/QCoreApplication>

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the look-up finds no
// translation and the English source text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("HelpPage", text);
}

// Holds the untranslated source text, because a static table is filled before a translator can be
// installed; helpPage translates the line when it is asked for.
struct PageLine
{
    ScreenId id;
    const char* text;
};

// The screen ids of the pages reached most, with what they are for.
const PageLine kPages[] = {
    {ScreenId::Roster, QT_TRANSLATE_NOOP("HelpPage", "The roster: the players of the club, its farm teams and the "
                                                     "reserve list. A right click on a player opens the player menu.")},
    {ScreenId::Home, QT_TRANSLATE_NOOP("HelpPage", "The front office: the club's staff, finances and scouting at a "
                                                   "glance.")},
    {ScreenId::Tactics, QT_TRANSLATE_NOOP("HelpPage", "The tactics: the ice time and the choices of each unit. LOAD "
                                                      "TEMPLATE fills every unit from a saved template.")},
    {ScreenId::TacticTemplates, QT_TRANSLATE_NOOP("HelpPage", "The tactic templates: pick a template with LOAD "
                                                              "TEMPLATE, edit it and save it from the action menu.")},
    {ScreenId::Lineup, QT_TRANSLATE_NOOP("HelpPage", "The lines: the players of each unit the coach sends on the ice.")},
    {ScreenId::Standings, QT_TRANSLATE_NOOP("HelpPage", "The standings of the league on view.")},
    {ScreenId::Schedule, QT_TRANSLATE_NOOP("HelpPage", "The schedule: the games of a day; a played game opens its box "
                                                       "score.")},
    {ScreenId::ManagerNews, QT_TRANSLATE_NOOP("HelpPage", "The inbox: Delete removes the message on view, Page Up and "
                                                          "Page Down move between messages.")},
    {ScreenId::PlayerInfo, QT_TRANSLATE_NOOP("HelpPage", "The player profile: his ratings, contract and career. The "
                                                         "action menu holds what the club can do with him.")},
};

// The order here is the order in which the keys are listed. These lines are plain text with no
// link to the key handling, so a key changed in globalKeyStep has to be changed here by hand.
const char* const kKeys[] = {
    QT_TRANSLATE_NOOP("HelpPage", "Left / Right: the previous / next page"),
    QT_TRANSLATE_NOOP("HelpPage", "Space: finish today"),
    QT_TRANSLATE_NOOP("HelpPage", "Escape: stop the run of days in progress"),
    QT_TRANSLATE_NOOP("HelpPage", "F1 roster, F2 lines, F4 team schedule, F5 standings"),
    QT_TRANSLATE_NOOP("HelpPage", "F6 league schedule, F7 league rosters, F8 league statistics"),
    QT_TRANSLATE_NOOP("HelpPage", "F9 front office, F10 inbox, F11 player search"),
    QT_TRANSLATE_NOOP("HelpPage", "F12: save a screenshot"),
    QT_TRANSLATE_NOOP("HelpPage", "Right mouse button: back to the previous page"),
};

}  // namespace

// Translates on every call, so the text follows the language installed at that moment. The page
// and the keys are filled independently of each other.
HelpPage helpPage(int pageId)
{
    HelpPage page;
    // The scan does not stop at a match, so if an id stood in the table twice the later line would
    // win. An id without a line, such as that of the Search screen, leaves the heading empty.
    for (const PageLine& line : kPages)
        if (screenNumber(line.id) == pageId)
            page.heading = tr(line.text);
    // Runs whether or not a heading was found, so every page gets the full list of keys.
    for (const char* key : kKeys)
        page.keys << tr(key);
    return page;
}
