// UpperArea: the refresh of what the bar shows, from the subject of the screen on view and the game state.
#include "ui/navigation/upper_area.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/finish_today.h"
#include "app/navigation/sub_menu_buttons.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "ui/navigation/button_label.h"
#include "ui/widgets/awards_label.h"
#include "ui/widgets/elided_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

const int kStripTypePlayer = 12;

CPersonal* humanManager()
{
    return g_DATABASE ? CPersonal::get(g_CurrentManagerIndex) : nullptr;
}

// The team on view, whose colours the bar wears; an id that names no team counts as none. While the national-teams
// view is on it is a national team (read as a club id, its index named an unrelated club, whose colours the bar
// took and whose roster tabs the strip showed).
CTeam* currentTeam()
{
    return currentSubMenuTeam();
}

void showPicture(QLabel* label, const QImage& image)
{
    // A missing picture leaves the label empty rather than showing a stale one.
    if (image.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(image));
    label->show();
}

// The manager's club: his team id when it names a team.
CTeam* managerClub(const CPersonal* manager)
{
    return manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr;
}

// Today's game of a club in its league or a tournament the league takes part in.
bool clubPlaysToday(const CTeam& club)
{
    return clubGameToday(club).game != nullptr;
}

bool nationalTeamPlaysToday(int nationalTeamId)
{
    return nationalGameToday(nationalTeamId).game != nullptr;
}

int unreadMessages()
{
    return unreadMessageCount();
}

}  // namespace

void UpperArea::computeTabStyles(const CTeam* team)
{
    if (!team)
        return;
    const TabStyles styles = tabStylesFor(team->GetPrimaryColor(), team->GetSecondaryColor());
    m_tabStyle = styles.tab;
    m_selectedTabStyle = styles.selected;
}

void UpperArea::applyTabStyles()
{
    // Only a sheet that changes is set: setting one polishes the button anew.
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = m_menuButtons[i];
        const QString& sheet = i == m_openMenuIndex ? m_selectedTabStyle : m_tabStyle;
        if (button->styleSheet() != sheet)
            button->setStyleSheet(sheet);
    }
}

void UpperArea::emitBackground(CTeam* t, CLeague* l)
{
    emit updateBackground(t, l);
}

void UpperArea::clearPictures()
{
    for (QLabel* label : {m_bigLogo, m_smallLogo, m_personPicture}) {
        label->clear();
        label->hide();
    }
}

void UpperArea::showTitleHeadline(const QString& title)
{
    clearPictures();
    // The logo box keeps the badge of the club whose colours the bar wears, rather than standing empty.
    if (CTeam* team = currentTeam())
        showPicture(m_bigLogo, team->GetLogo());
    m_headline->setText(title);
    m_headline->setStyleSheet(QStringLiteral("QLabel { color: %1; font-family: Roboto; font-size: 30px; }")
                                  .arg(QStringLiteral("#FEFEF4")));
    m_headline->adjustSize();
    m_subLine->clear();
    if (g_BackgroundTeamId >= 0 || g_BackgroundLeagueId >= 0)
        emitBackground(nullptr, nullptr);
}

void UpperArea::UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu,
                                    bool retired, bool hnn, int year, int tournament)
{
    fillUpperAreaInfo(nation, league, t, player, personal, gameMenu, retired, hnn, year, tournament, QString());
}

void UpperArea::showPageTitle(const QString& title)
{
    fillUpperAreaInfo(-1, -1, nullptr, -1, -1, -1, false, false, -1, -1, title);
}

void UpperArea::fillUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu,
                                  bool retired, bool hnn, int year, int tournament, const QString& title)
{
    for (QPushButton* button : {m_actionButton, m_pictureButton, m_templateButton, m_subscriptionsButton,
                                m_deleteButton, m_deleteAllButton, m_readAllButton})
        button->hide();
    if (subMenuStrip && subMenuStrip->type == kStripTypePlayer)
        subMenuStrip->retiredPlayer = retired;

    computeTabStyles(currentTeam());
    applyTabStyles();

    m_finishToday->setEnabled(true);
    m_menuButtons[3]->setEnabled(true);
    m_menuButtons[3]->show();
    m_awards->hide();
    updateUpperAreaNewsIcon();

    const int W = g_WindowWidth;
    const bool defaultBackgroundShown = g_BackgroundTeamId == -2 || g_BackgroundLeagueId == -2;
    const bool ownBackgroundShown = g_BackgroundTeamId >= 0 || g_BackgroundLeagueId >= 0;
    bool styleCurrentTeamAfter = false;

    if (player >= 0) {
        CPlayer* p = retired ? CPlayer::getRetired(player) : CPlayer::get(player);
        if (!p) {
            // An id that names no player shows nobody: the texts go, the pictures stay as they are.
            m_headline->clear();
            m_subLine->clear();
        } else {
            CTeam* team = CTeam::get(p->GetTeamId());
            if (team)
                SetUpperAreaStyle(team);
            clearPictures();
            if (team)
                showPicture(m_smallLogo, team->GetLogo());
            showPicture(m_personPicture, p->GetPortrait());
            m_headline->setText(p->GetHeadlineLink());
            m_headline->adjustSize();
            m_subLine->setText(upperCaseVisibleText(p->GetTopBarLink()));
            m_subLine->show();
            const int x = m_headline->width() + 15;
            m_awards->setGeometry(x, 185, W - x, 27);
            m_awards->SetPlayer(p, retired);
            m_awards->show();
            if (team) {
                if (team->GetId() != g_BackgroundTeamId)
                    emitBackground(team, nullptr);
            } else if (!defaultBackgroundShown) {
                emitBackground(nullptr, nullptr);
            }
        }
    } else if (t) {
        clearPictures();
        showPicture(m_bigLogo, t->GetLogo());
        m_headline->setText(upperCaseVisibleText(teamHeadlineLink(*t, year)));
        m_headline->adjustSize();
        if (t->teamType == TEAM_TYPE_NATIONAL) {
            const CTournament* tour = tournament >= 0 ? CTournament::get(tournament) : nullptr;
            if (tour) {
                m_subLine->setText(tournamentSubLine(tour->GetNameWithoutYear(), year, tour->GetStartDate().month()));
                m_subLine->show();
            } else {
                m_subLine->hide();
            }
        } else {
            m_subLine->setText(upperCaseVisibleText(teamRecordLinkText(*t)));
            m_subLine->show();
        }
        if (t->GetId() != g_BackgroundTeamId)
            emitBackground(t, nullptr);
        SetUpperAreaStyle(t);
    } else if (league >= 0) {
        // A league id that names nothing leaves the bar as it is.
        if (CLeague* l = CLeague::get(league)) {
            clearPictures();
            showPicture(m_bigLogo, l->GetLogo());
            m_headline->setText(upperCaseVisibleText(leagueHeadlineLink(*l, year)));
            m_headline->adjustSize();
            m_subLine->clear();
            if (l->GetId() != g_BackgroundLeagueId)
                emitBackground(nullptr, l);
        }
        styleCurrentTeamAfter = true;
    } else if (tournament >= 0) {
        if (CTournament* tour = CTournament::get(tournament)) {
            clearPictures();
            showPicture(m_bigLogo, tour->GetLogo());
            m_headline->setText(upperCaseVisibleText(tournamentHeadlineLink(*tour, year)));
            m_headline->adjustSize();
            m_subLine->clear();
        }
        if (ownBackgroundShown)
            emitBackground(nullptr, nullptr);
        styleCurrentTeamAfter = true;
    } else if (personal >= 0) {
        CPersonal* staff = CPersonal::get(personal);
        CTeam* team = staff ? CTeam::get(staff->GetTeamId()) : nullptr;
        clearPictures();
        if (staff) {
            if (team)
                showPicture(m_smallLogo, team->GetLogo());
            showPicture(m_personPicture, staff->GetPhotoPixmap());
            m_headline->setText(QStringLiteral("<a href=personal#%1 style=\"color: #FEFEF4; font-family: Roboto; "
                                               "font-size: 30px;text-decoration:none;\">%2</a>")
                                    .arg(personal)
                                    .arg(staff->GetFullName().toUpper()));
            const QString where = team ? team->GetFullName() : tr("UNEMPLOYED");
            m_subLine->setText(tr("%1 | %2 |  Age: %3").arg(staff->GetJobText(), where).arg(staff->GetAge()).toUpper());
            m_subLine->show();
        } else {
            m_headline->clear();
            m_subLine->clear();
        }
        m_headline->adjustSize();
        if (team) {
            if (team->GetId() != g_BackgroundTeamId)
                emitBackground(team, nullptr);
            SetUpperAreaStyle(team);
        } else if (!defaultBackgroundShown) {
            emitBackground(nullptr, nullptr);
        }
    } else if (!title.isEmpty()) {
        // A page of the whole world (the Hall of Fame, the search) names itself, not the club or league selected.
        showTitleHeadline(title);
        styleCurrentTeamAfter = true;
    } else if (gameMenu != 0 && hnn) {
        clearPictures();
        m_headline->setText(tr("HOCKEY NEWS NETWORK"));
        m_subLine->clear();
        showPicture(m_bigLogo, QImage(skinPath() + QStringLiteral("hnn_report_screen/HNN_logo.png")));
        if (ownBackgroundShown)
            emitBackground(nullptr, nullptr);
        styleCurrentTeamAfter = true;
    } else if (gameMenu != 0) {
        // A game menu without the news network keeps what the bar shows.
    } else {
        showTitleHeadline(tr("GAME SETUP"));
        styleCurrentTeamAfter = true;
    }
    if (styleCurrentTeamAfter)
        if (CTeam* team = currentTeam())
            SetUpperAreaStyle(team);
    // A league or tournament view clears the line under the headline: an empty line is not shown.
    if (m_subLine->text().isEmpty())
        m_subLine->hide();

    if (g_bHistoryBack) {
        m_next->setEnabled(true);
        m_back->setEnabled(g_HistoryCursor != 0);
    } else if (g_bHistorySkipPush) {
        m_back->setEnabled(true);
        m_next->setEnabled(g_HistoryCursor != g_HistoryCount - 1);
    } else {
        m_next->setEnabled(false);
        if (g_BackDisabledOnce) {
            m_back->setEnabled(false);
            g_BackDisabledOnce = false;
        } else if (!g_SimulationRunning) {
            m_back->setEnabled(true);
        }
    }

    if (nation >= 0)
        g_TopBarInfoKind = 0;
    else if (league >= 0)
        g_TopBarInfoKind = 1;
    else if (t)
        g_TopBarInfoKind = 2;
    else if (player >= 0)
        g_TopBarInfoKind = 3;
    else if (personal >= 0)
        g_TopBarInfoKind = 4;

    UpdateUpperArea();
}

void UpperArea::UpdateUpperArea()
{
    const bool standardGame = !g_WorldState || g_WorldState->game_mode == 0;
    if (!standardGame) {
        m_menuButtons[4]->hide();
        m_menuButtons[2]->setGeometry(630, 5, 130, 30);
        m_menuButtons[3]->setGeometry(760, 5, 100, 30);
    } else {
        m_menuButtons[2]->setGeometry(825, 5, 130, 30);
        m_menuButtons[3]->setGeometry(955, 5, 100, 30);
        m_menuButtons[4]->show();
    }

    // A current team that names nothing counts as none and is replaced like a missing one.
    if (!currentTeam())
        g_CurrentTeam = g_TeamList.isEmpty() || !g_TeamList.first() ? -1 : g_TeamList.first()->GetId();

    const CPersonal* manager = humanManager();
    const CTeam* club = managerClub(manager);
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    const int nationalTeamId = manager ? manager->nationalTeamId : -1;

    m_finishToday->setText(finishTodayText(club != nullptr, club && clubPlaysToday(*club), manager && manager->coachGames,
                                           nationalTeamPlaysToday(nationalTeamId)));

    // The league's abbreviation and season phase, in the light text colour.
    m_leagueLine->setText(league ? league->GetLink(true, true) : (club ? QString() : tr("Unemployed")));
    m_dateLine->setText(g_WorldState ? weekdayDateText(g_WorldState->current_date).toUpper() : QString());
    if (club) {
        m_clubLine->setText(club->GetLinkText(false, false, false, false));
        m_clubRecord->setText(teamRecordLinkText(*club));
    } else {
        m_clubLine->setText(tr("Unemployed"));
        m_clubRecord->clear();
    }

    const bool gameOpen = g_DATABASE && g_DATABASE->m_bGameLoaded;
    // The game's name, not its folder: without the ".lg" the folder carries.
    m_loadedGame->setText(loadedGameText(gameOpen, gameOpen ? g_DATABASE->m_sGameName : QString(), true));

    resetBrowsedDay();
    if (g_WorldState) {
        const QDate today = g_WorldState->current_date;
        updateGameLabel(today, 0);
        updateGameLabel(today.addDays(-1), 1);
        updateGameLabel(today.addDays(1), 2);
    } else {
        for (int day = 0; day < 3; ++day)
            calendarGameLabel(day)->setText(tr("No Game"));
    }

    if (CTeam* team = currentTeam())
        SetUpperAreaStyle(team);
}

void UpperArea::SetUpperArea()
{
    const CPersonal* manager = humanManager();
    // A club id that names no club is treated like no club.
    const CTeam* club = managerClub(manager);
    if (club) {
        g_CurrentTeam = club->GetId();
        g_CurrentLeagueId = uint16_t(club->GetLeagueId());
    } else {
        g_CurrentTeam = g_TeamList.isEmpty() || !g_TeamList.first() ? -1 : g_TeamList.first()->GetId();
        g_CurrentLeagueId = 0;
    }
    if (CTeam* team = currentTeam()) {
        SetUpperAreaStyle(team);
        computeTabStyles(team);
    }
    for (QPushButton* button : m_menuButtons)
        button->setStyleSheet(m_tabStyle);
}

void UpperArea::SetUpperAreaStyle(CTeam* team)
{
    if (!team)
        return;
    // A style sheet set again, even the same one, polishes the widget and its children anew: the bar is
    // refreshed every simulated day, its club colours seldom change.
    const auto restyle = [](QWidget* widget, const QString& sheet) {
        if (widget->styleSheet() != sheet)
            widget->setStyleSheet(sheet);
    };
    restyle(m_quickPanel, quickPanelStyle(team->GetPrimaryColor()));
    restyle(m_subMenuBand, subMenuBandStyle(team->GetSecondaryColor()));
    // The open game's name stands on the club colour itself.
    restyle(m_loadedGame, loadedGameStyle(team->GetPrimaryColor()));
}

void UpperArea::updateUpperAreaNewsIcon()
{
    if (!humanManager()) {
        m_newsCounter->hide();
        return;
    }
    const NewsCounterView view = newsCounterView(unreadMessages());
    m_newsCounter->setText(view.text);
    m_newsCounter->setVisible(view.visible);
}

void UpperArea::updateGameLabel(QDate date, USHORT day)
{
    QLabel* row = calendarGameLabel(day);
    if (!row)
        return;
    QString text = tr("No Game");
    const CPersonal* manager = humanManager();
    const CTeam* club = managerClub(manager);
    // Without a club the row looks in league 0, the rule the calendar has always had; an id that names no league
    // shows no game.
    const CLeague* league = manager ? CLeague::get(club ? club->GetLeagueId() : 0) : nullptr;
    if (league && club) {
        const int id = club->GetId();
        const Game* found = nullptr;
        int foundIndex = -1;
        const CTournament* foundTournament = nullptr;
        for (int i = 0; i < league->m_lGames.size(); ++i) {
            const Game* game = league->m_lGames.at(i);
            if (game && game->GetDate() == date && (game->GetHomeTeamId() == id || game->GetAwayTeamId() == id)) {
                found = game;
                foundIndex = i;
            }
        }
        if (!found) {
            for (const CTournament* tournament : g_TournamentList) {
                if (!tournament || (tournament->m_iLeagueId != league->GetId() && !tournament->IncludesLeague(league->GetId())))
                    continue;
                for (int i = 0; i < tournament->m_lGames.size() && !found; ++i) {
                    const Game* game = tournament->m_lGames.at(i);
                    if (game && game->GetDate() == date && (game->GetHomeTeamId() == id || game->GetAwayTeamId() == id)) {
                        found = game;
                        foundIndex = i;
                        foundTournament = tournament;
                    }
                }
                if (found)
                    break;
            }
        }
        if (found)
            text = league->GetGameResultLink(foundIndex, foundTournament);
    }
    row->setText(text);
}

void UpperArea::updateSubBackAndForthSlot(bool active)
{
    if (active) {
        m_playerBack->show();
        m_playerNext->show();
        const bool several = g_BrowseList.size() > 1;
        m_playerBack->setEnabled(several);
        m_playerNext->setEnabled(several);
        m_subLine->setGeometry(50, 210, 1000, 20);
    } else {
        m_playerBack->hide();
        m_playerNext->hide();
        m_subLine->setGeometry(5, 210, 1000, 20);
    }
}

void UpperArea::updateTeamLeagueMenu()
{
    emit ReloadTeamLeaueMenu();
}

void UpperArea::UpdateSimMenu()
{
    emit ReloadSimMenu();
}
