// BaseScreen: opening the league's record and list pages (boards, top-100 lists, draft, indexes, milestones, game
// records, All-Star games, the managers' rankings) and connecting their requests.
#include "app/shell/base_screen.h"

#include "app/navigation/object_slots.h"
#include "foundation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/league_history_record_screens.h"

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

void toReceiver(ScreenBase* screen, QObject* receiver, const char* signal, const char* slot)
{
    if (!receiver || !declaresSignal(screen, signal) || !hasSlot(receiver, slot))
        return;
    QObject::connect(screen, signalText(signal).constData(), receiver, slotText(slot).constData());
}

}  // namespace

void BaseScreen::connectLeagueRecordPage(ScreenBase* screen)
{
    connectStandardRows(screen, kRowL | kRowP | kRowK | kRowG | kRowU10);
    UpperArea* bar = m_upperArea;
    // Each request goes through the top bar, which rebuilds the strip of the page's family first.
    toReceiver(screen, bar, "openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    toReceiver(screen, bar, "openLeagueHistoryLeaderboardsCareerScreen(bool,int)",
               "openLeagueHistoryLeaderboardsCareerScreenSlot(bool,int)");
    toReceiver(screen, bar, "openLeagueHistoryLeaderboardsSeasonScreen(bool,int)",
               "openLeagueHistoryLeaderboardsSeasonScreenSlot(bool,int)");
    toReceiver(screen, bar, "openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)");
    toReceiver(screen, bar, "openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    toReceiver(screen, bar, "openTeamHistorySeasonDraftScreen(bool,int)",
               "openTeamHistorySeasonDraftScreenSlot(bool,int)");
    toReceiver(screen, bar, "openStaffInfoScreen(bool)", "openStaffInfoScreenSlot(bool)");
    toReceiver(screen, bar, "openRosterScreen(bool,int,int)", "openRosterScreenSlot(bool,int,int)");
    if (declaresSignal(screen, "openReportScreen(bool,bool)"))
        connectRequests(screen, {"openReportScreen(bool,bool)"});
    if (bar && declaresSignal(screen, "updateYear(int)"))
        connect(screen, SIGNAL(updateYear(int)), bar, SIGNAL(updateYear(int)));
}

void BaseScreen::openLeagueHistoryLeaderboardsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryLeaderboardsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryLeaderboardsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryLeaderboardsScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryLeaderboardsCareerScreen(bool hist, int stat)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryLeaderboardsCareerScreenId;
    opening.hist = hist;
    opening.build = [this, stat]() { return new LeagueHistoryLeaderboardsCareerScreen(this, stat); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryLeaderboardsCareerScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen(bool hist, int stat)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryLeaderboardsSeasonScreenId;
    opening.hist = hist;
    opening.build = [this, stat]() { return new LeagueHistoryLeaderboardsSeasonScreen(this, stat); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryLeaderboardsSeasonScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistorySeasonDraftScreen(bool hist, int year, int draft_id)
{
    ScreenOpening opening;
    opening.id = kLeagueHistorySeasonDraftScreenId;
    opening.hist = hist;
    opening.year = year;
    opening.build = [this, year, draft_id]() { return new LeagueHistorySeasonDraftScreen(this, year, draft_id); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistorySeasonDraftScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    opening.screenYear = [](ScreenBase* screen) {
        return static_cast<LeagueHistorySeasonDraftScreen*>(screen)->year();
    };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryPlayerindexScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryPlayerindexScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryPlayerindexScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryPlayerindexScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryStaffindexScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryStaffindexScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryStaffindexScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryStaffindexScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openGmLeaderboardsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kGmLeaderboardsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new GmLeaderboardsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new GmLeaderboardsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openMilestoneWatchScreen(bool hist, int goalies)
{
    ScreenOpening opening;
    opening.id = kMilestoneWatchScreenId;
    opening.hist = hist;
    opening.build = [this, goalies]() { return new MilestoneWatchScreen(this, goalies); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new MilestoneWatchScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    opening.store = [goalies](ScreenBase* screen, ScreenRoad road) {
        // A fresh request and a tab of the strip choose the group; back and next keep the restored one.
        if (road == ScreenRoad::History)
            return;
        auto* watch = static_cast<MilestoneWatchScreen*>(screen);
        if (goalies == 1 && watch->goalies() != 1)
            watch->setGoalies();
        else if (goalies != 1 && watch->goalies() != 0)
            watch->setSkater();
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<MilestoneWatchScreen*>(screen)->goalies(); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryGameRecordsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryGameRecordsScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryGameRecordsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryGameRecordsScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryGameRecordsRookieScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryGameRecordsRookieScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryGameRecordsRookieScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        return new LeagueHistoryGameRecordsRookieScreen(entry, this);
    };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}

void BaseScreen::openLeagueHistoryAllstarScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = kLeagueHistoryAllstarScreenId;
    opening.hist = hist;
    opening.build = [this]() { return new LeagueHistoryAllstarScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new LeagueHistoryAllstarScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectLeagueRecordPage(screen); };
    openScreen(opening);
}
