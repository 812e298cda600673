// BaseScreen: opening the league pages (home, events, information sheet, roster lists, statistics) and their connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/league/league_events_screen.h"
#include "ui/screens/league/league_home_screen.h"
#include "ui/screens/league/league_info_screen.h"
#include "ui/screens/league/league_roster_screen.h"
#include "ui/screens/league/league_stats_screen.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>
#include <vector>

// Opens the league pages by filling in a ScreenOpening and passing it to openScreen(). The home,
// events and information pages need little more than build and restore. The roster and statistics
// pages also take a choice from the caller: a new screen gets it in its constructor, a screen
// already on view through the store step, and a restored one works from its history entry.
void BaseScreen::openLeagueHomeScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueHome;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHomeScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueHomeScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<LeagueHomeScreen*>(screen), kRowL | kRowK); };
    openScreen(opening);
}

void BaseScreen::openLeagueEventsScreen(bool hist)
{
    // No connect step is set, so this page gets no standard row links from here.
    ScreenOpening opening;
    opening.id = ScreenId::LeagueEvents;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueEventsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueEventsScreen(entry, this); };
    openScreen(opening);
}

void BaseScreen::openLeagueInfoScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueInfo;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueInfoScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueInfoScreen(entry, this); };
    openScreen(opening);
}

void BaseScreen::openLeagueRosterScreen(bool hist, int roster)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueRoster;
    opening.hist = hist;
    opening.build = [this, roster]() { return new LeagueRosterScreen(this, roster); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueRosterScreen(entry, this); };
    // Acts on the Same road only. A new screen already has the kind from build, and on the way
    // back or forward the history entry decides, so setting roster there would replace the
    // restored list.
    opening.store = [roster](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LeagueRosterScreen*>(screen)->setListKind(roster);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueRosterScreen*>(screen)->listKind(); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<LeagueRosterScreen*>(screen), kPlayerListRows); };
    // The strip's tabs are the negative list kinds, which the common road reads as "no tab": the kind on view
    // is marked here.
    auto* shown = qobject_cast<LeagueRosterScreen*>(openScreen(opening));
    // The cast gives null when openScreen() returns null or another kind of screen, and the strip
    // is then left alone. The kind is read back from the screen, because a restored one may show a
    // list other than roster.
    if (shown && m_upperArea && m_upperArea->subMenuStrip)
        m_upperArea->subMenuStrip->updateDialog(shown->listKind(), false);
}

void BaseScreen::openLeagueStatsScreen(bool hist, int view)
{
    ScreenOpening opening;
    opening.id = ScreenId::LeagueStats;
    opening.hist = hist;
    opening.build = [this, view]() { return new LeagueStatsScreen(this, view); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueStatsScreen(entry, this); };
    // Same rule as the roster page: with view 2 asked for while the screen shows 1, setView(2)
    // switches it in place, and a restored screen keeps its own view.
    opening.store = [view](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same)
            static_cast<LeagueStatsScreen*>(screen)->setView(view);
    };
    // Unlike on the roster page, no tab is marked after openScreen(), so the view is reported only
    // here.
    opening.tab = [](ScreenBase* screen) { return static_cast<LeagueStatsScreen*>(screen)->view(); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<LeagueStatsScreen*>(screen), kPlayerListRows); };
    openScreen(opening);
}
