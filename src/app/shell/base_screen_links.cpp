// BaseScreen: the link dispatcher, which turns a clicked link target into a selection and an opened screen.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/news/inbox_list.h"
#include "app/news/inbox_answer_selection.h"
#include "app/navigation/link_targets.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "news/inbox_answers.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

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

}  // namespace

void BaseScreen::openLabelLink(QString link)
{
    openLabelLink(QUrl(link, QUrl::TolerantMode));
}

void BaseScreen::openLabelLink(QUrl link)
{
    hidePlayerPopup();
    // The URL form writes every "#" after the first as "%23"; the targets are read in their written form.
    QString text = link.toString();
    text.replace(QStringLiteral("%23"), QStringLiteral("#"));
    const LinkTarget target = parseLinkTarget(text);

    // The selection is stored first, so that a refresh of the screen on view shows the new object.
    switch (target.kind) {
    case LinkKind::None:
        return;
    case LinkKind::StorylineAnswer:
        // The inbox on view shows the reply under the message at once.
        if (answerInboxStoryline(target.number, target.second) && m_currentScreen &&
            m_currentScreen->screenId() == kManagerNewsScreenId)
            m_currentScreen->updateScreen();
        return;
    case LinkKind::PrivateMessageAnswer:
        answerInboxMessage(target.number, target.second);
        openInboxAnswerFollowUp(target.number, int(inboxAnswerFollowUp(target.number, target.second)));
        return;
    case LinkKind::Draft:
        g_SelectedDraftId = target.number;
        break;
    case LinkKind::GameResultPlayoff: {
        uint16_t league = 0;
        if (!managerLeague(league))
            return;
        g_CurrentLeagueId = league;
        if (target.namesGame) {
            g_CurrentTournamentIndex = target.second;
            g_CurrentGameIndex = target.number;
        }
        break;
    }
    case LinkKind::GameResult: {
        uint16_t league = 0;
        if (!managerLeague(league))
            return;
        g_CurrentLeagueId = league;
        if (league >= 9999)
            return;  // the manager's team plays in no league
        g_CurrentGameIndex = target.number;
        g_CurrentTournamentIndex = -1;
        break;
    }
    case LinkKind::TeamInfo:
    case LinkKind::Team:
        if (!CTeam::get(target.number))
            return;
        g_CurrentTeam = target.number;
        break;
    case LinkKind::NationalTeam:
        if (!CTeam::getNational(target.number))
            return;
        g_CurrentTeam = target.number;
        break;
    case LinkKind::LeagueStandings:
    case LinkKind::League:
        g_CurrentLeagueId = uint16_t(target.number);
        break;
    case LinkKind::PlayerGame:
        // A player of the game being played: his in-game card over the paused game; an id of nobody opens nothing.
        if (!CPlayer::get(target.number))
            return;
        g_SelectedPlayerId = target.number;
        openGameReportPlayerstatsScreen();
        return;
    case LinkKind::PlayerCareerRetired:
    case LinkKind::PlayerRetired:
    case LinkKind::PlayerCareer:
    case LinkKind::Player:
        g_SelectedPlayerId = target.number;
        break;
    case LinkKind::Personal:
        g_SelectedStaffId = target.number;
        break;
    case LinkKind::CentralScouting:
    case LinkKind::Page:
        break;
    }

    const bool retired = target.kind == LinkKind::PlayerCareerRetired || target.kind == LinkKind::PlayerRetired;
    const bool career = target.kind == LinkKind::PlayerCareerRetired || target.kind == LinkKind::PlayerCareer;
    const int same = linkSameScreenId(target.kind);
    if (same >= 0 && m_currentScreen && m_currentScreen->screenId() == same) {
        // The profile on view also takes the player's list and the page the link asks for: a refresh alone would
        // read an active player's id from the retired list of a retired player's profile.
        if (same == 13)
            openPlayerInfoScreen(false, retired, career ? 5 : 0);
        else
            m_currentScreen->updateScreen();
        return;
    }
    if (!m_upperArea)
        return;  // no game open: nothing to open the screen in
    UpperArea* bar = m_upperArea;
    switch (target.kind) {
    case LinkKind::CentralScouting:
        bar->openCentralScoutingScreenSlot(false, target.number);
        break;
    case LinkKind::Draft:
        bar->openDraftScreenSlot(false);
        break;
    case LinkKind::GameResultPlayoff:
    case LinkKind::GameResult:
        bar->openBoxscoreScreenSlot(false);
        break;
    case LinkKind::TeamInfo:
        bar->openTeamHomeScreenSlot(false);
        break;
    case LinkKind::NationalTeam:
    case LinkKind::Team:
        bar->openRosterScreenSlot(false, -1, -1);
        break;
    case LinkKind::LeagueStandings:
        bar->openStandingsScreenSlot(false, -1);
        break;
    case LinkKind::League:
        bar->openLeagueHomeScreenSlot(false);
        break;
    case LinkKind::PlayerCareerRetired:
    case LinkKind::PlayerRetired:
    case LinkKind::PlayerCareer:
    case LinkKind::Player:
        bar->openPlayerInfoScreenSlot(false, retired, career ? 5 : 0);
        break;
    case LinkKind::Personal:
        bar->openStaffInfoScreenSlot(false);
        break;
    case LinkKind::Page:
        switch (target.number) {
        case 0: bar->openRosterScreenSlot(false, target.second, -1); break;
        case 7: bar->openLinupScreenSlot(false, 0); break;
        case 12:
            // The inbox opens without a sub-menu strip.
            bar->closeSubMenuStrip();
            emit bar->openManagerNewsScreen(false, -1, -1, -1);
            break;
        case 26: bar->openScoutingScreenSlot(false); break;
        case 28: bar->openDraftScreenSlot(false); break;
        case 31: bar->openManagerOptionsScreenSlot(false); break;
        case 36: bar->openLeagueRosterScreenSlot(false, target.second); break;
        case 37: bar->openProtectPlayersScreenSlot(false); break;
        case 40: bar->openTeamHomeScreenSlot(false); break;
        case 43: bar->openPossibleFreeAgentsScreenSlot(false); break;
        case 56: bar->openJobOffersScreenSlot(false); break;
        default: break;
        }
        break;
    default:
        // The player's game statistics come with the game report screens.
        break;
    }
}
