// BaseScreen: opening the box score of a played game.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/matchday/boxscore_screen.h"

void BaseScreen::openBoxscoreScreen(bool hist, bool asg)
{
    ScreenOpening opening;
    opening.id = BoxscoreScreen::kScreenId;
    opening.hist = hist;
    // The flag is set before the first build, which reads the selection; a screen from the history keeps its own.
    opening.build = [this, asg]() {
        auto* screen = new BoxscoreScreen(this);
        screen->setAllStar(asg);
        screen->buildWidgets();
        return screen;
    };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        auto* screen = new BoxscoreScreen(entry, this);
        screen->buildWidgets();
        return screen;
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(screen, kRowL | kRowP);
        if (hasSlot(this, "openHelpDialog(int)"))
            connectStandardRows(screen, kRowH);
        // The league pages go by the top bar, which shows their strip and passes them on.
        std::vector<const char*> pages;
        for (const char* page : {"openLeagueHomeScreen(bool)", "openLeagueInfoScreen(bool)",
                                 "openStandingsScreen(bool)", "openLeagueEventsScreen(bool)",
                                 "openLeagueStatsScreen(bool)", "openLeagueRosterScreen(bool,int)"}) {
            const QByteArray signature(page);
            const QByteArray slot = signature.left(signature.indexOf('(')) + "Slot" +
                                    signature.mid(signature.indexOf('('));
            if (m_upperArea && hasSlot(m_upperArea, slot.constData()))
                pages.push_back(page);
        }
        connectTopBarRequests(screen, pages);
    };
    openScreen(opening);
}
