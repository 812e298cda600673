// BaseScreen: loading a saved game, entering the game in memory, and the home screen every road into a game ends on.
#include "app/shell/base_screen.h"
#include "app/shell/shell_parts.h"
#include "app/shell/standard_rows.h"

#include "app/office/human_managers.h"
#include "app/navigation/app_globals.h"
#include "app/start/game_loading.h"
#include "foundation/program_data_notices.h"
#include "app/navigation/screen_opening.h"
#include "app/navigation/screen_table.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "ui/dialogs/backup_offer_dialog.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

void BaseScreen::closeLoadGameDialog(QString dest)
{
    loadGame(dest);
}

void BaseScreen::loadGame(QString dest, QString slot)
{
    // The open game is not closed under a continue run.
    if (continueRunActive())
        return;
    CallbackProgressSink progress([this](int max) { openProgressDialog(max); },
                                  [this](int step, const QString& text) {
                                      updateProgressDialog(step, text);
                                      pumpProgressEvents();
                                  },
                                  [this] { closeProgressDialog(); });
    // Whatever the outcome, the load dialog goes before the message is shown.
    CallbackUserMessages messages([this](const QString& title, const QString& text, const QString& ok,
                                         const QString& cancel, const QString& help) {
        closeDialog();
        openMessageDialog(title, text, ok, cancel, help);
    });
    BackupOffer offer;
    const GameLoadOutcome outcome =
        slot.isEmpty() ? loadSavedGame(dest, progress, messages, &offer) : loadSavedGameBackup(dest, slot, progress, messages);
    if (outcome == GameLoadOutcome::SaveFailed)
        return;  // the open game and its screen stay
    if (outcome == GameLoadOutcome::BackupOffered) {
        // No game is open; the start screen stands behind the question whether to open the backup.
        closeDialog();
        showUpperArea(false);
        openStartScreen(false);
        auto* question = new BackupOfferDialog(this, offer.question, offer.folderName, offer.slot);
        connect(question, &BackupOfferDialog::openBackup, this, &BaseScreen::loadGame);
        showDialog(question);
        return;
    }
    if (outcome == GameLoadOutcome::ReadFailed) {
        // No game is open: the screens of the one closed would show an empty world.
        BaseDialog* message = m_currentDialog;
        showUpperArea(false);
        openStartScreen(false);
        if (message && message == m_currentDialog)
            message->raise();
        return;
    }
    g_SelectedNationIndex = loadedGameNationIndex();
    closeProgressDialog();
    closeDialog();
    createGame();
}

void BaseScreen::createGame()
{
    // The window may still hold players and offers of the game closed before this one: their records are gone.
    forgetClosedWorldSelection();
    showUpperArea(true);
    if (m_upperArea)
        m_upperArea->SetUpperArea();
    openHomeScreen(false);
    g_SelectedNationIndex = enteredGameNationIndex();
    if (m_upperArea)
        m_upperArea->OpenLeagueMenu();
    // Damaged program data the road into the game mended (a text or storyline file read from the program's own
    // copy) is told once the game is on view.
    const QStringList notices = takeProgramDataNotices();
    if (!notices.isEmpty())
        openMessageDialog(tr("Damaged Program Data"), notices.join(QLatin1Char(' ')), tr("OK"), QString(), QString());
}

void BaseScreen::openHomeScreen(bool hist)
{
    (void)hist;  // the home screen keeps no state: both roads build it alike
    const bool onView = !m_currentScreen || m_currentScreen->screenId() == ScreenId::Home;
    if (onView && !m_gameScreen) {
        // The home screen on view re-reads the world: a run that ends here may have moved the date, even into a
        // new season, and nothing else tells its boxes.
        if (m_currentScreen)
            m_currentScreen->updateScreen();
    } else {
        closeCurrentScreen();
        if (m_gameScreen) {
            m_gameScreen->releaseKeyboard();
            grabKeyboard();
            m_gameScreen->close();
            m_gameScreen = nullptr;
        }
        computeContentArea();
        auto* screen = new HomeScreen(this);
        connectScreenCommon(*this, screen);
        // Its boxes' links, and the hover card of a player row in boxes 2 to 7.
        connectStandardRows(this, static_cast<HomeScreen*>(screen), kRowL | kRowK);
        m_currentScreen = screen;
        screen->show();
        if (m_currentDialog)
            m_currentDialog->raise();
    }
    // The human manager's club, league and nation become the selection; the club's id names a club only in the
    // clubs' view, so a national team left on view goes with it.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (team) {
        g_CurrentTeam = team->GetId();
        g_NationalTeamsView = false;
        g_CurrentLeagueId = uint16_t(team->GetLeagueId());
        if (const CLeague* league = CLeague::get(team->GetLeagueId()))
            g_SelectedNationIndex = league->m_nNationIndex;
    }
    if (m_upperArea) {
        m_upperArea->UpdateUpperArea();
        TopBarInfo info;
        topBarInfoFor(TopBarKind::Manager, -1, false, info);
        m_upperArea->UpdateUpperAreaInfo(info.nation, info.league, nullptr, info.player, info.personal, info.gameMenu,
                                         info.retired, info.hnn, info.year, info.tournament);
        emit m_upperArea->ReloadTeamLeaueMenu();
    }
    // Nobody in control while the game has human managers (a hot-seat game saved between turns): one of them
    // must be chosen before the game goes on. Without any human manager the choice would have nobody to offer.
    if (!manager && !humanManagers().isEmpty() && !m_currentDialog)
        openDialog(DialogRequest::selectGm(true));
}
