// The inbox's entry: the manager's messages and the news of a club or a league.
#include "app/shell/screen_host.h"
#include "app/shell/link_dispatcher.h"
#include "app/shell/top_bar_requests.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "news/message.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

namespace {

using namespace screen_rows;

// The team or league whose news the screen shows: the screen's own club or league for a value of 0 or more.
void applyNewsMode(ManagerNewsScreen* screen, int teamValue, int leagueValue)
{
    if (teamValue >= 0) {
        const int team = CTeam::get(screen->subjectClub()) ? screen->subjectClub() : teamValue;
        screen->setMode(team, -1);
    } else if (leagueValue >= 0) {
        const int league = CLeague::get(screen->subjectLeague()) ? int(screen->subjectLeague()) : leagueValue;
        screen->setMode(-1, league);
    } else {
        screen->setMode(-1, -1);
    }
}

// The manager's inbox, or the news of the selected team (teamId 0 or more) or league (leagueId 0 or more);
// messageId is the message to show, -1 lets the screen choose. On view already: the message and the mode
// are set on it and it is refreshed.
void openManagerNews(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int messageId = r.item;
    const int teamId = r.page;
    const int leagueId = r.year;
    ScreenOpening opening;
    opening.id = ScreenId::ManagerNews;
    opening.hist = hist;
    opening.build = [shell, messageId]() { return new ManagerNewsScreen(shell->widget(), messageId); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ManagerNewsScreen(entry, shell->widget()); };
    opening.store = [messageId, teamId, leagueId](ScreenBase* screen, ScreenRoad road) {
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        if (road == ScreenRoad::History) {
            // The club or league whose news the page showed, kept in its history, whatever is selected now: it is
            // selected again, so that the top bar shows it too.
            const int team = news->teamNewsTeam();
            const int league = news->leagueNewsLeague();
            if (team >= 0 && CTeam::get(team))
                news->selectClub(team);
            else if (league >= 0 && CLeague::get(league))
                news->selectLeague(uint16_t(league));
            applyNewsMode(news, team, league);
            return;
        }
        if (road == ScreenRoad::Same)
            news->setCurrentMessage(messageId);
        applyNewsMode(news, teamId, leagueId);
    };
    opening.topBar = [shell](ScreenBase* screen) {
        if (!shell->upperArea())
            return;
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        TopBarKind kind = TopBarKind::Manager;
        if (news && news->mode() == InboxMode::TeamNews)
            kind = TopBarKind::Team;
        else if (news && news->mode() == InboxMode::LeagueNews)
            kind = TopBarKind::League;
        TopBarInfo info;
        if (screen && topBarInfoFor(kind, -1, false, info))
            shell->upperArea()->UpdateUpperAreaInfo(info.nation, info.league, topBarTeam(info), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
        // The manager's own inbox has no strip, on whatever road it opens (F10, a stop of the day's run, Back): the
        // strip of the screen left (the tactics' or the roster's) would offer its tabs over the letters.
        if (news && news->mode() == InboxMode::Inbox)
            shell->upperArea()->closeSubMenuStrip();
        // The fill hid the bottom action row; the inbox's buttons come back, also without a screen on view.
        shell->upperArea()->showInboxButtons();
        // The action menu answers the message on view; the screen's own fill came before the bar's refresh.
        if (news && news->mode() == InboxMode::Inbox)
            shell->upperArea()->updateActionMenu(ScreenId::ManagerNews, news->currentMessage());
    };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<ManagerNewsScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowA);
        QObject::connect(static_cast<ManagerNewsScreen*>(screen), qOverload<QUrl>(&ManagerNewsScreen::openLabelLink), shell->links(),
                &LinkDispatcher::openUrl);
        connectStandardRows(shell, static_cast<ManagerNewsScreen*>(screen), ScreenHost::kRowK);
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        if (UpperArea* bar = shell->upperArea()) {
            bar->showInboxButtons();  // their enable connections, before the first refresh
            QObject::connect(news, &ManagerNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
            QObject::connect(news, &ManagerNewsScreen::enableReadAllMessages, bar, &UpperArea::enableReadAllMessages);
            QObject::connect(news, &ManagerNewsScreen::enableDeleteAllMessages, bar, &UpperArea::enableDeleteAllMessages);
            QObject::connect(news, &ManagerNewsScreen::enableDeleteMessages, bar, &UpperArea::enableDeleteMessages);
            QObject::connect(bar, &UpperArea::readAllMessages, news, &ManagerNewsScreen::readAllMessages);
            QObject::connect(bar, &UpperArea::deleteAllMessages, news, &ManagerNewsScreen::deleteAllMessages);
            QObject::connect(bar, &UpperArea::deleteMessage, news, &ManagerNewsScreen::deleteMessage);
        }
        // The keys Delete, Page Down, Page Up, Home and End while the inbox is on view.
        QObject::connect(shell->topBarRequests(), &TopBarRequests::deleteNews, news, &ManagerNewsScreen::deleteMessage);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::nextNews, news, &ManagerNewsScreen::nextMessage);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::prevNews, news, &ManagerNewsScreen::prevMessage);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::firstNews, news, &ManagerNewsScreen::firstMessage);
        QObject::connect(shell->topBarRequests(), &TopBarRequests::lastNews, news, &ManagerNewsScreen::lastMessage);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openManagerNews, Row(ScreenId::ManagerNews, "ManagerNewsScreen", S::Custom, T::Special).special().tab(1, TabRoads::BuiltOnly).refresh(B::BeforeShow).raise()
            .rebuiltAsIs([](bool) { return ScreenRequest::news(-1, -1, -1); })
            .stripStep(StripStep::NewsFamily).r},
};

}  // namespace
