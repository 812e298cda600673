// BaseScreen: opening the inbox and the team and league news, and its connections to the top bar and the keys.
#include "app/shell/base_screen.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/object_slots.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "news/message.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>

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
        connectStandardRows(screen, kRowL | kRowA);
        connect(static_cast<ManagerNewsScreen*>(screen), qOverload<QUrl>(&ManagerNewsScreen::openLabelLink), this,
                qOverload<QUrl>(&BaseScreen::openLabelLink));
        // Rows whose receiver is not part of the program yet wait for it.
        if (hasSlot(this, "OpenPlayerPopup(int,bool)") && hasSlot(this, "ClosePlayerPopup()"))
            connectStandardRows(screen, kRowK);
        if (m_upperArea) {
            m_upperArea->showInboxButtons();  // their enable connections, before the first refresh
            connect(static_cast<ManagerNewsScreen*>(screen), &ManagerNewsScreen::updateUpperAreaNewsIcon, m_upperArea,
                    &UpperArea::updateUpperAreaNewsIcon);
            connectTopBarRelays(screen, {"enableReadAllMessages(bool)", "enableDeleteAllMessages(bool)",
                                         "enableDeleteMessages(bool)"});
            connectCommand(true, "readAllMessages()", screen, "readAllMessages()");
            connectCommand(true, "deleteAllMessages()", screen, "deleteAllMessages()");
            connectCommand(true, "deleteMessage()", screen, "deleteMessage()");
        }
        // The keys Delete, Page Down and Page Up while the inbox is on view.
        connectCommand(false, "deleteNews()", screen, "deleteMessage()");
        connectCommand(false, "nextNews()", screen, "nextMessage()");
        connectCommand(false, "prevNews()", screen, "prevMessage()");
    };
    openScreen(opening);
}

void BaseScreen::openInboxAnswerFollowUp(int messageId, int followUp)
{
    // The follow-ups call BaseScreen's own openers, so the sub-menu strip on view stays.
    const char* opener = inboxFollowUpOpener(InboxFollowUp(followUp));
    const InboxFollowUp kind = InboxFollowUp(followUp);
    const bool withMessage = kind == InboxFollowUp::ApplyForJob || kind == InboxFollowUp::SignStaff ||
                             kind == InboxFollowUp::NominateForHof || kind == InboxFollowUp::VoteForHof ||
                             kind == InboxFollowUp::AssignNumbers || kind == InboxFollowUp::ChangeNumbers;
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
    if (opener && hasSlot(this, opener)) {
        const QByteArray signature(opener);
        const QByteArray name = signature.left(signature.indexOf('('));
        if (withMessage)
            QMetaObject::invokeMethod(this, name.constData(), Q_ARG(int, messageId));
        else
            QMetaObject::invokeMethod(this, name.constData(), Q_ARG(bool, false));
        return;
    }
    // The answered message stays on view with its confirmation under it.
    openManagerNewsScreen(false, messageId, -1, -1);
}
