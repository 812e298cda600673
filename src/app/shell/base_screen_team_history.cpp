// BaseScreen: opening the pages of a club's history and connecting their links to the top bar.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "foundation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/team_history_screens.h"

#include <QtCore/QMetaObject>

namespace {

QByteArray signalText(const char* signature)
{
    return QByteArray("2") + QMetaObject::normalizedSignature(signature);
}

QByteArray slotText(const char* signature)
{
    return QByteArray("1") + QMetaObject::normalizedSignature(signature);
}

bool declaresSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// A screen signal to the top bar's slot of the same request, where both exist.
void toTopBar(ScreenBase* screen, UpperArea* bar, const char* signal, const char* slot)
{
    if (!bar || !declaresSignal(screen, signal) || !hasSlot(bar, slot))
        return;
    QObject::connect(screen, signalText(signal).constData(), bar, slotText(slot).constData());
}

}  // namespace

void BaseScreen::connectTeamHistoryPage(ScreenBase* screen)
{
    connectStandardRows(screen, kRowL | kRowP | kRowK);
    UpperArea* bar = m_upperArea;
    toTopBar(screen, bar, "openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    toTopBar(screen, bar, "openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    toTopBar(screen, bar, "openTeamHistoryLeaderboardsCareerScreen(bool,int)",
             "openTeamHistoryLeaderboardsCareerScreenSlot(bool,int)");
    toTopBar(screen, bar, "openTeamHistoryLeaderboardsSeasonScreen(bool,int)",
             "openTeamHistoryLeaderboardsSeasonScreenSlot(bool,int)");
    if (bar && declaresSignal(screen, "updateYear(int)"))
        connect(screen, SIGNAL(updateYear(int)), bar, SIGNAL(updateYear(int)));
}

void BaseScreen::openTeamHistoryCareerScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryCareerScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryCareerScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryCareerScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistorySeasonScreen(bool hist, int year)
{
    ScreenOpening opening;
    opening.id = kTeamHistorySeasonScreenId;
    opening.hist = hist;
    opening.year = year;
    opening.build = [this, year]() { return new TeamHistorySeasonScreen(this, year); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistorySeasonScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonScreen*>(screen)->year(); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryLeaderboardsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryLeaderboardsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new TeamHistoryLeaderboardsScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsCareerScreen(bool hist, int stat)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryLeaderboardsCareerScreenId;
    opening.hist = hist;
    opening.build = [this, stat]() { return new TeamHistoryLeaderboardsCareerScreen(this, stat); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new TeamHistoryLeaderboardsCareerScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryLeaderboardsSeasonScreen(bool hist, int stat)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryLeaderboardsSeasonScreenId;
    opening.hist = hist;
    opening.build = [this, stat]() { return new TeamHistoryLeaderboardsSeasonScreen(this, stat); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new TeamHistoryLeaderboardsSeasonScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryPlayerindexScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryPlayerindexScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryPlayerindexScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryPlayerindexScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryStaffindexScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryStaffindexScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryStaffindexScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryStaffindexScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectTeamHistoryPage(screen);
        toTopBar(screen, m_upperArea, "openStaffInfoScreen(bool)", "openStaffInfoScreenSlot(bool)");
    };
    openScreen(opening);
}

void BaseScreen::openTeamHistorySeasonDraftScreen(bool hist, int year)
{
    ScreenOpening opening;
    opening.id = kTeamHistorySeasonDraftScreenId;
    opening.hist = hist;
    opening.year = year;
    opening.build = [this, year]() { return new TeamHistorySeasonDraftScreen(this, year); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistorySeasonDraftScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    opening.screenYear = [](ScreenBase* screen) { return static_cast<TeamHistorySeasonDraftScreen*>(screen)->year(); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryGameRecordsScreen(bool hist, bool rookie, bool playoffs)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryGameRecordsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryGameRecordsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryGameRecordsScreen(entry, this); };
    opening.store = [rookie, playoffs](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the variant; back and next keep the restored one.
        if (road != ScreenRoad::History)
            static_cast<TeamHistoryGameRecordsScreen*>(screen)->setVariant(rookie, playoffs);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<TeamHistoryGameRecordsScreen*>(screen)->variantTab(); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryAlumniScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryAlumniScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryAlumniScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHistoryAlumniScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}

void BaseScreen::openTeamHistoryJerseyNumbersScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kTeamHistoryJerseyNumbersScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHistoryJerseyNumbersScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new TeamHistoryJerseyNumbersScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectTeamHistoryPage(screen); };
    openScreen(opening);
}
