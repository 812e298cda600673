// BaseScreen: opening the inbox and the team and league news, and its connections to the top bar and the keys.
#include "app/shell/base_screen.h"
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

// The team or league whose news the screen shows: the selected one for a value of 0 or more.
void applyNewsMode(ManagerNewsScreen* screen, int teamValue, int leagueValue)
{
    if (teamValue >= 0) {
        const int team = CTeam::get(g_CurrentTeam) ? g_CurrentTeam : teamValue;
        screen->setMode(team, -1);
    } else if (leagueValue >= 0) {
        const int league = CLeague::get(g_CurrentLeagueId) ? int(g_CurrentLeagueId) : leagueValue;
        screen->setMode(-1, league);
    } else {
        screen->setMode(-1, -1);
    }
}

}  // namespace

void BaseScreen::openManagerNewsScreen(bool hist, int messageId, int teamId, int leagueId)
{
    ScreenOpening opening;
    opening.id = ScreenId::ManagerNews;
    opening.hist = hist;
    opening.build = [this, messageId]() { return new ManagerNewsScreen(this, messageId); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new ManagerNewsScreen(entry, this); };
    opening.store = [messageId, teamId, leagueId](ScreenBase* screen, ScreenRoad road) {
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        if (road == ScreenRoad::History) {
            applyNewsMode(news, news->teamNewsTeam(), news->leagueNewsLeague());
            return;
        }
        if (road == ScreenRoad::Same)
            news->setCurrentMessage(messageId);
        applyNewsMode(news, teamId, leagueId);
    };
    opening.topBar = [this](ScreenBase* screen) {
        if (!m_upperArea)
            return;
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        TopBarKind kind = TopBarKind::Manager;
        if (news && news->mode() == InboxMode::TeamNews)
            kind = TopBarKind::Team;
        else if (news && news->mode() == InboxMode::LeagueNews)
            kind = TopBarKind::League;
        TopBarInfo info;
        if (screen && topBarInfoFor(kind, -1, false, info))
            m_upperArea->UpdateUpperAreaInfo(info.nation, info.league, topBarTeam(info), info.player,
                                             info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                             info.tournament);
        // The fill hid the bottom action row; the inbox's buttons come back, also without a screen on view.
        m_upperArea->showInboxButtons();
        // The action menu answers the message on view; the screen's own fill came before the bar's refresh.
        if (news && news->mode() == InboxMode::Inbox)
            m_upperArea->updateActionMenu(ScreenId::ManagerNews, news->currentMessage());
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<ManagerNewsScreen*>(screen), kRowL | kRowA);
        connect(static_cast<ManagerNewsScreen*>(screen), qOverload<QUrl>(&ManagerNewsScreen::openLabelLink), this,
                qOverload<QUrl>(&BaseScreen::openLabelLink));
        connectStandardRows(static_cast<ManagerNewsScreen*>(screen), kRowK);
        auto* news = static_cast<ManagerNewsScreen*>(screen);
        if (UpperArea* bar = m_upperArea) {
            bar->showInboxButtons();  // their enable connections, before the first refresh
            connect(news, &ManagerNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
            connect(news, &ManagerNewsScreen::enableReadAllMessages, bar, &UpperArea::enableReadAllMessages);
            connect(news, &ManagerNewsScreen::enableDeleteAllMessages, bar, &UpperArea::enableDeleteAllMessages);
            connect(news, &ManagerNewsScreen::enableDeleteMessages, bar, &UpperArea::enableDeleteMessages);
            connect(bar, &UpperArea::readAllMessages, news, &ManagerNewsScreen::readAllMessages);
            connect(bar, &UpperArea::deleteAllMessages, news, &ManagerNewsScreen::deleteAllMessages);
            connect(bar, &UpperArea::deleteMessage, news, &ManagerNewsScreen::deleteMessage);
        }
        // The keys Delete, Page Down and Page Up while the inbox is on view.
        connect(this, &BaseScreen::deleteNews, news, &ManagerNewsScreen::deleteMessage);
        connect(this, &BaseScreen::nextNews, news, &ManagerNewsScreen::nextMessage);
        connect(this, &BaseScreen::prevNews, news, &ManagerNewsScreen::prevMessage);
    };
    openScreen(opening);
}

void BaseScreen::openInboxAnswerFollowUp(int messageId, int followUp)
{
    // The follow-ups call BaseScreen's own openers, so the sub-menu strip on view stays.
    const InboxFollowUp kind = InboxFollowUp(followUp);
    if (kind == InboxFollowUp::TradeOffer) {
        // "Discuss Trade" opens the offer its letter was written about, which the answer itself made the current
        // offer (ProcessInboxAnswer); an answer that did not, or an offer closed meanwhile, opens nothing.
        const Message* message = g_DATABASE ? g_DATABASE->GetMessage(messageId) : nullptr;
        const TradeOffer* offer = message ? TradeOffer::get(message->action) : nullptr;
        if (!offer || offer->status == TRADE_STATUS_CLOSED || g_CurrentTradeOfferId != offer->id) {
            openMessageDialog(tr("Attention!"), tr("This trade offer is closed."), QString(), tr("CANCEL"), QString());
            return;
        }
    }
    switch (kind) {
    case InboxFollowUp::ContractOffer: openContractOfferScreen(false); return;
    case InboxFollowUp::TradeOffer: openTradeOfferScreen(false); return;
    case InboxFollowUp::ApplyForJob: openApplyForJobDialog(messageId); return;
    case InboxFollowUp::SignStaff: openSignStaffDialog(messageId); return;
    case InboxFollowUp::Scouting: openScoutingScreen(false); return;
    case InboxFollowUp::NominateForHof: openNominateForHofDialog(messageId); return;
    case InboxFollowUp::VoteForHof: openVoteForHofDialog(messageId); return;
    case InboxFollowUp::AssignNumbers: openAssignNumbersDialog(messageId); return;
    case InboxFollowUp::ChangeNumbers: openChangeNumbersDialog(messageId); return;
    case InboxFollowUp::Inbox: break;
    }
    // The answered message stays on view with its confirmation under it.
    openManagerNewsScreen(false, messageId, -1, -1);
}
