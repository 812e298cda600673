// LinkDispatcher: reading a clicked link target and opening what it names.
#include "app/shell/link_dispatcher.h"

#include "app/shell/base_screen.h"
#include "app/shell/player_card_host.h"
#include "app/shell/shell_parts.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/matchday/box_score_selection.h"
#include "app/news/inbox_list.h"
#include "app/news/inbox_answer_selection.h"
#include "app/navigation/link_targets.h"
#include "app/shell/screen_base.h"
#include "news/inbox_answers.h"
#include "ui/screens/matchday/boxscore_screen.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QUrl>

namespace {

// The league of the human manager's team; false when he or his team is missing.
bool managerLeague(uint16_t& leagueId)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (!team)
        return false;
    leagueId = uint16_t(team->GetLeagueId());
    return true;
}

// A page of the manager's own club: the letters, tasks and top-bar label that link it tell of his club, so the
// request names it in the clubs' list, not the club or national team last on view. Without a club of his the
// selection stays as it is.
ScreenRequest ofManagersClub(ScreenRequest request)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (const CTeam* club = manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr)
        request.ofClub(club->GetId()).inNationalView(false);
    return request;
}

// The screen a page link names, with the list it asks for; a page no link leads to gives a request of screen -1.
ScreenRequest pageRequest(int page, int second)
{
    uint16_t league = 0;
    switch (screenIdOfNumber(page)) {
    case ScreenId::Roster: return ofManagersClub(ScreenRequest::roster(second, -1).withStrip());
    case ScreenId::Lineup: return ofManagersClub(ScreenRequest::lineup(0).withStrip());
    case ScreenId::ManagerNews: return ScreenRequest::news(-1, -1, -1);
    case ScreenId::Scouting: return ofManagersClub(ScreenRequest::scouting().withStrip());
    // The letters and tasks that link the draft page tell of the manager's league: its draft of today, not the
    // league or draft last on view.
    case ScreenId::Draft:
        return managerLeague(league) ? ScreenRequest::draft().withStrip().ofLeague(league)
                                     : ScreenRequest::draft().withStrip();
    case ScreenId::ManagerOptions: return ScreenRequest::managerOptions().withStrip();
    case ScreenId::LeagueRoster: return ScreenRequest::leagueRoster(second).withStrip();
    case ScreenId::ProtectPlayers: return ofManagersClub(ScreenRequest::protectPlayers().withStrip());
    case ScreenId::TeamHome: return ofManagersClub(ScreenRequest::teamHome().withStrip());
    case ScreenId::PossibleFreeAgents: return ofManagersClub(ScreenRequest::possibleFreeAgents().withStrip());
    case ScreenId::UnsignedDraftees: return ofManagersClub(ScreenRequest::unsignedDraftees().withStrip());
    case ScreenId::JobOffers: return ScreenRequest::jobOffers().withStrip();
    default: return ScreenRequest();
    }
}

// Whether a result link names the game it selects (a playoff link without its tournament selects none).
bool linkNamesGame(const LinkTarget& target)
{
    return target.kind == LinkKind::GameResult || (target.kind == LinkKind::GameResultPlayoff && target.namesGame);
}

}  // namespace

void LinkDispatcher::open(QString link)
{
    openUrl(QUrl(link, QUrl::TolerantMode));
}

void LinkDispatcher::openUrl(QUrl link)
{
    m_shell->playerCard()->hide();
    // The URL form writes every "#" after the first as "%23"; the targets are read in their written form.
    QString text = link.toString();
    text.replace(QStringLiteral("%23"), QStringLiteral("#"));
    const LinkTarget target = parseLinkTarget(text);

    // The subject rides in the request; the rest of the selection (draft, game, staff member), which the top bar
    // and the menus read, is stored first. The screen on view the link names is turned to the link's object.
    const bool retired = target.kind == LinkKind::PlayerCareerRetired || target.kind == LinkKind::PlayerRetired;
    const bool career = target.kind == LinkKind::PlayerCareerRetired || target.kind == LinkKind::PlayerCareer;
    ScreenRequest request;
    switch (target.kind) {
    case LinkKind::None:
        return;
    case LinkKind::StorylineAnswer:
        // The inbox on view shows the reply under the message at once.
        if (answerInboxStoryline(target.number, target.second) && m_shell->currentScreen() &&
            m_shell->currentScreen()->screenId() == ScreenId::ManagerNews)
            m_shell->currentScreen()->updateScreen();
        return;
    case LinkKind::PrivateMessageAnswer:
        answerInboxMessage(target.number, target.second);
        openFollowUp(inboxAnswerFollowUp(target.number, target.second));
        return;
    case LinkKind::Draft:
        g_SelectedDraftId = target.number;
        request = ScreenRequest::draft(target.number).withStrip();
        break;
    case LinkKind::GameResultPlayoff: {
        uint16_t league = 0;
        if (!managerLeague(league))
            return;
        if (target.namesGame) {
            g_CurrentTournamentIndex = target.second;
            g_CurrentGameIndex = target.number;
        }
        request = ScreenRequest::boxscore(false).withStrip().ofLeague(league);
        break;
    }
    case LinkKind::GameResult: {
        uint16_t league = 0;
        if (!managerLeague(league))
            return;
        if (league >= 9999) {
            g_CurrentLeagueId = league;
            return;  // the manager's team plays in no league
        }
        g_CurrentGameIndex = target.number;
        g_CurrentTournamentIndex = -1;
        request = ScreenRequest::boxscore(false).withStrip().ofLeague(league);
        break;
    }
    // A team link names its list: left to the window's view, a national team's index would open the club of that
    // id while the clubs are on view, and a club's id a national team from a national roster.
    case LinkKind::TeamInfo:
        if (!CTeam::get(target.number))
            return;
        request = ScreenRequest::teamHome(target.number).withStrip().inNationalView(false);
        break;
    case LinkKind::Team:
        if (!CTeam::get(target.number))
            return;
        request = ScreenRequest::roster(-1, -1).withStrip().ofClub(target.number).inNationalView(false);
        break;
    case LinkKind::NationalTeam:
        if (!CTeam::getNational(target.number))
            return;
        request = ScreenRequest::roster(-1, -1).withStrip().ofClub(target.number).inNationalView(true);
        break;
    case LinkKind::LeagueStandings:
        request = ScreenRequest::standings(-1).withStrip().ofLeague(target.number);
        break;
    case LinkKind::League:
        request = ScreenRequest::leagueHome(target.number).withStrip();
        break;
    case LinkKind::PlayerGame:
        // A player of the game being played: his in-game card over the paused game; an id of nobody opens nothing.
        if (!CPlayer::get(target.number))
            return;
        g_SelectedPlayerId = target.number;
        m_shell->openDialog(DialogRequest::gamePlayerCard(target.number));
        return;
    case LinkKind::PlayerCareerRetired:
    case LinkKind::PlayerRetired:
    case LinkKind::PlayerCareer:
    case LinkKind::Player:
        request = ScreenRequest::playerInfo(target.number, retired, career ? 5 : 0).withStrip();
        break;
    case LinkKind::Personal:
        request = ScreenRequest::staffInfo(target.number).withStrip();
        break;
    case LinkKind::CentralScouting:
        request = ScreenRequest::centralScouting(target.number).withStrip();
        break;
    case LinkKind::Page:
        request = pageRequest(target.number, target.second);
        break;
    }

    const ScreenId same = linkSameScreenId(target.kind);
    if (same != ScreenId::None && m_shell->currentScreen() && m_shell->currentScreen()->screenId() == same) {
        selectScreenSubject(request);
        // The profile on view also takes the player's list and the page the link asks for: a refresh alone would
        // read an active player's id from the retired list of a retired player's profile.
        if (same == ScreenId::PlayerInfo) {
            m_shell->openScreen(ScreenRequest::playerInfo(-1, retired, career ? 5 : 0));
        } else if (same == ScreenId::Draft || same == ScreenId::StaffInfo) {
            // The draft page and the staff profile keep their draft and person: their openers turn the page on
            // view to the one the request names, and its history slot keeps it.
            ScreenRequest again = request;
            again.strip = false;
            m_shell->openScreen(again);
        } else {
            ScreenBase* screen = m_shell->currentScreen();
            // The screen on view is shown for the link's subject from now on; a box score keeps its game, so it is
            // handed the game the link selected.
            screen->retarget(ScreenSubject::selection());
            if (auto* boxscore = qobject_cast<BoxscoreScreen*>(screen); boxscore && linkNamesGame(target))
                boxscore->takeGame(selectedBoxScoreGame());
            screen->updateScreen();
            // Its history slot keeps the subject it now shows.
            if (const ScreenTableRow* row = screenTableRow(same))
                noteOpeningRequest(screen, *row, nullptr, request);
        }
        return;
    }
    if (!m_shell->upperArea()) {
        selectScreenSubject(request);
        return;  // no game open: nothing to open the screen in
    }
    if (request.screen == ScreenId::ManagerNews && m_shell->upperArea())
        m_shell->upperArea()->closeSubMenuStrip();  // the inbox opens without a sub-menu strip
    if (request.screen != ScreenId::None)
        ::openScreen(request);
}

void LinkDispatcher::openFollowUp(const InboxFollowUpRequest& next)
{
    if (next.opensDialog()) {
        m_shell->openDialog(next.dialog);
        return;
    }
    if (next.screen.screen == ScreenId::TradeOffer) {
        // "Discuss Trade" opens the offer its letter was written about, the request's, which the answer itself
        // made the current offer (commands::answerInboxMessage); an answer that did not, or an offer closed
        // meanwhile, opens nothing.
        const TradeOffer* offer = TradeOffer::get(next.screen.item);
        if (!offer || offer->status == TRADE_STATUS_CLOSED || g_CurrentTradeOfferId != offer->id) {
            m_shell->openMessageDialog(tr("Attention!"), tr("This trade offer is closed."), QString(), tr("CANCEL"),
                                       QString());
            return;
        }
    }
    m_shell->openScreen(next.screen);
}
