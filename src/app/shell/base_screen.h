// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
#include "app/shell/screen_host.h"
#include "app/shell/dialog_answers.h"
#include "app/shell/link_dispatcher.h"
#include "app/shell/live_game_relay.h"
#include "app/shell/online_link.h"
#include "app/shell/player_card_host.h"
#include "app/shell/top_bar_requests.h"
#include "sim/continue_driver.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BaseDialog;
class ProgressDialog;
class QLabel;
class UpperArea;
class ScreenBase;
struct ScreenHistoryEntry;
class CTeam;
class CLeague;
class CTournament;
typedef unsigned short USHORT;

class BaseScreen : public QWidget, public ScreenNavigator, public ScreenHost
{
    Q_OBJECT

public:
    explicit BaseScreen(QWidget* parent);
    ~BaseScreen() override;

    // --- Navigation (base_screen_navigation.cpp) ---
    // The window's navigator: installed while the shell lives, it opens every ScreenRequest by its row's opener.
    void navigate(const ScreenRequest& request) override;
    bool canOpen(ScreenId screen) const override;
    // The window's dialog host (base_screen_dialogs.cpp): the asked message boxes, questions, roster-limit
    // dialogs and filters open on the one dialog road below.
    void showMessage(const MessageRequest& message) override;
    void askQuestion(int question, const QString& text, const DialogSubject& subject) override;
    void askRosterLimit(int answer, int club, const DialogSubject& subject) override;
    void showFilter() override;
    void openDialog(const DialogRequest& request) override;
    // A dialog or the progress bar is on view: the current dialog is brought to the front for the user to answer.
    bool dialogOnView() override;
    // --- end navigation ---

    // The content-area globals for a screen about to be built.
    void computeContentArea();
    // Shows or hides the top bar and sets the content area to match.
    void showUpperArea(bool show) override;

    BaseDialog* currentDialog() const override { return m_currentDialog; }
    // Shows a dialog on the one dialog road: it becomes the current dialog, the one before it waits beneath.
    void showDialog(BaseDialog* dialog) override;
    void showWizard(BaseDialog* wizard) override;
    ProgressDialog* progressDialog() const override { return m_progressDialog; }
    // The host's widget: the shell itself.
    QWidget* widget() override { return this; }
    QWidget* liveGame() const override { return m_gameScreen; }
    void keepLiveGame(QWidget* game) override { m_gameScreen = game; }
    void showOwnScreen(ScreenBase* page) override
    {
        closeCard();
        m_currentScreen = page;
    }
    void showCard(QWidget* card) override;
    // Closes the card on view, if any (it deletes itself on close).
    void closeCard();

    // --- Screen framework (base_screen_screens.cpp) ---
    // The road on which a screen is reached and what an opener adds to the common road (screen_host.h).
    using ScreenRoad = ::ScreenRoad;
    using ScreenOpening = ::ScreenOpening;
    // The common opening road: the same-screen road for the screen on view, otherwise close the current screen,
    // compute the content area, build (fresh or from the history), connect, make current, store, refresh, show,
    // mark the strip tab, raise the open dialog, fill the top bar. Returns the screen on view afterwards, null
    // when nothing is on view.
    ScreenBase* openScreen(const ScreenOpening& opening) override;
    // Opens the screen of a request, as every menu, link and key does (navigate).
    void openScreen(const ScreenRequest& request) override { navigate(request); }
    ScreenBase* currentScreen() const override { return m_currentScreen; }
    // Replaces the current screen by one that is opened by a road of its own (start, credits, simulation):
    // closes the old one, connects the new one's common rows, makes it current and shows it.
    void installScreen(ScreenBase* screen) override;
    // Closes the screen on view (it is deleted, and its state stored, when control returns to the event loop).
    void closeCurrentScreen() override;
    // Fills the top bar as a row's top bar kind says, then makes the row's further top bar calls.
    void fillTopBar(const ScreenTableRow& row, int year = -1, bool retired = false);
    // Marks a tab of the top bar's sub-menu strip, when there is a strip; -1 marks none.
    void markStripTab(int tab, bool retired = false);
    // The standard connection rows a screen takes, by code, are ScreenHost's (screen_host.h, standard_rows.h).
    // --- end screen framework ---

    // --- The shell's parts, each owned for the whole run ---
    UpperArea* upperArea() const { return m_upperArea; }
    // The top bar's requests for the screen on view (and the mouse's and keys' history steps).
    TopBarRequests* topBarRequests() { return &m_topBarRequests; }
    // The live game's switches and the answer to its question.
    LiveGameRelay* liveGameRelay() { return &m_liveGameRelay; }
    // The dialogs' answers for the screens that wait for them.
    DialogAnswers* dialogAnswers() { return &m_dialogAnswers; }
    // The online client and its tick.
    OnlineLink* onlineLink() { return &m_onlineLink; }
    // The player's hover card.
    PlayerCardHost* playerCard() { return &m_playerCard; }
    // Where every clicked link goes.
    LinkDispatcher* links() { return &m_links; }
    // --- end parts ---

signals:
    // The top bar reads the world again (its buttons, counters and menus), when there is one.
    void ReloadUpperArea();

public slots:
    // --- Start screen (base_screen_start_screen.cpp) ---
    // Replaces the current screen by a new start screen; at start-up (ini) also the face system's rendering window.
    void openStartScreen(bool ini) override;
    // --- end start screen ---

    void startup();

    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString desc);
    void closeProgressDialog();

    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void closeDialog() override;
    // The program-data notices raised while the game was played, in one message; over a dialog already open it
    // comes once that dialog is closed (one dialog at a time).
    void tellProgramDataNotices(const QStringList& notices);

    // --- Loading (base_screen_loading.cpp) ---
    // Saves and closes the open game and reads the saved game in folder `dest` in its place, then enters it: the
    // folder's own files, or its rolling backup `slot` when one is named (the damaged game's question answered OK).
    // A failed save keeps the open game; a failed read leaves no game open and shows the start screen.
    void loadGame(QString dest, QString slot = QString());
    // Enters the game in memory: top bar, home screen, league menu. Every road into a game ends here.
    void createGame();
    // The load-game dialog's choice.
    void closeLoadGameDialog(QString dest);
    // The home screen (screen id 1), built unless it is on view; selects the human manager's club and league.
    void openHomeScreen(bool hist);
    // --- end loading ---

    // --- New games (base_screen_new_game.cpp) ---
    // A start dialog made its game: the dialog and the progress dialog close, the manager set-up follows.
    void closeStartDialog() override;
    // --- end new games ---

    // --- Refresh and return (base_screen_refresh.cpp) ---
    // Refreshes the screen on view after a change of the world or of the selection: it is shown for the selection
    // from now on.
    void updateMainScreen();
    // Back from the start screen opened over a running game: top bar and home screen.
    void closeStartScreenFromGame();
    // Back from the live game: keyboard, top bar and content area restored.
    void closeGameScreen();
    // --- end refresh ---


    void updateBackground(CTeam* t, CLeague* l);
    void updateStartScreen();

    // The simulation screen (base_screen_continue.cpp): opened by the continue driver, fed by the simulation's
    // reports while it is the current screen.
    void openSimScreen();
    // A step of the simulation for the screen on view (the missing arguments are false).
    void updateSimScreen(int league, bool standings, bool start = false, bool do_animation_only = false);
    void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);


    // --- Match day (base_screen_match_day.cpp) ---
    // The user's game day opens from the match day's entries (ui/screens/matchday); the top bar is hidden on all
    // its pages.
    // Back from the pre-game lines without playing: top bar and home screen.
    void ReturnFromGameSlot();
    // --- end match day ---

protected:
    void paintEvent(QPaintEvent* event) override;

    // --- Global keys and mouse buttons (base_screen_keys.cpp) ---
    // Keys act on release: F12 saves a screenshot, the rest by the rules of app/navigation/global_keys.h. Mouse buttons that
    // no child used walk the screen history.
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    struct GlobalInputState globalInputState() const;
    // --- end global keys ---

private:
    // --- Top bar (base_screen_top_bar.cpp) ---
    // Creates the top bar (only while the top-bar band is above 0), makes its connections and gives it the
    // window's side of the continue driver.
    void createUpperArea();
    // --- end top bar ---

    // The screen on view is shown for the window's selection from now on (base_screen_refresh.cpp): its subject,
    // and the request its history slot keeps, take the club, league or player selected.
    void retargetScreenOnView();

    // --- Screen framework (base_screen_screens.cpp) ---
    // The request the navigator is handing to an opener; screen -1 outside navigate.
    ScreenRequest m_navigating;
    // --- end screen framework ---

    // The window's side of the continue driver, given to the top bar (base_screen_continue.cpp).
    std::unique_ptr<ContinueDriverHooks> m_continueHooks;

    BaseDialog* m_currentDialog = nullptr;
    // The dialogs still open under the current one, the last the one it covers: each is current again when the
    // ones over it close, and each closes itself when its own button asks.
    // (Held as objects: a dialog being destroyed is no longer a BaseDialog and is only compared by address.)
    QList<QPointer<QObject>> m_dialogsBelow;
    // The context of the shell's watches on its dialogs' destruction: gone, with the watches, before the shell's
    // widget part deletes the dialogs.
    QObject m_dialogGuard;
    // Makes the newest dialog still open beneath (not the closing one) the current one.
    void takeDialogBeneath(const BaseDialog* closing);
    // The shell that was the navigator before this one (tests make more than one).
    QPointer<BaseScreen> m_previousShell;
    // The start dialog that stays open under its messages: tracked again when a message over it closes.
    QPointer<BaseDialog> m_startDialog;
    ScreenBase* m_currentScreen = nullptr;
    // The card over the screen on view (showCard); gone once it closes.
    QPointer<QWidget> m_card;
    QWidget* m_gameScreen = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
    UpperArea* m_upperArea = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_cornerLabel = nullptr;
    TopBarRequests m_topBarRequests;
    LiveGameRelay m_liveGameRelay;
    DialogAnswers m_dialogAnswers;
    OnlineLink m_onlineLink;
    PlayerCardHost m_playerCard{this};
    LinkDispatcher m_links{this};
};
