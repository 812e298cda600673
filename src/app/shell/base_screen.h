// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
#include "app/shell/screen_host.h"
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
class OnlineClient;
class ProgressDialog;
class QLabel;
class QTimer;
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
    void askQuestion(int question, const QString& text) override;
    void askRosterLimit(int answer, int club) override;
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
    void showOwnScreen(ScreenBase* page) override { m_currentScreen = page; }
    void relay(Relay answer) override;

    // --- Screen framework (base_screen_screens.cpp, base_screen_connections.cpp) ---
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
    // The connection rows every screen has: its back and next commands relayed as BaseScreen's.
    void connectScreenCommon(ScreenBase* screen);
    // The standard connection rows a screen takes, by code (base_screen_connections.cpp). Rows whose signal the
    // screen does not declare are skipped; B is made for every screen by connectScreenCommon.
    enum StandardRow : uint32_t
    {
        kRowL = 1u << 0,    // openLabelLink(QString) to the link dispatcher
        kRowK = 1u << 2,    // OpenPlayerPopup(int,bool), ClosePlayerPopup()
        kRowK3 = 1u << 3,   // OpenPlayerPopup(int,bool,bool)
        kRowM = 1u << 4,    // openMessageDialog(five texts)
        kRowH = 1u << 5,    // openHelpPage(int) to the help dialog
        kRowG = 1u << 6,    // the three progress signals
        kRowQ = 1u << 7,    // openQuestionDialog(int) to the question dialog
        kRowF = 1u << 8,    // openFilterDialog() to the filter dialog
        kRowR = 1u << 9,    // openRosterLimitDialog(int,int) to the roster-limit dialog
        kRowA = 1u << 10,   // updateActionMenu(ScreenId,qint32) to the top bar
        kRowU5 = 1u << 11,  // UpdateUpperAreaInfo with five values to the top bar
        kRowU7 = 1u << 12,  // updateUpperAreaInfo with seven values
        kRowU9 = 1u << 13,  // with nine values
        kRowU10 = 1u << 14, // with ten values
    };
    // The rows of the history pages, which also relay their year to the strip (page_opening.h): a club history
    // page, the league's record and list pages, a page of a league's history.
    static constexpr uint32_t kTeamHistoryPageRows = kRowL | kRowK;
    static constexpr uint32_t kLeagueRecordPageRows = kRowL | kRowK | kRowG | kRowU10;
    static constexpr uint32_t kLeagueHistoryPageRows = kRowL | kRowK | kRowU10;
    // The rows of a page with a player list (the league's lists, the signing and scouting lists).
    static constexpr uint32_t kPlayerListRows = kRowL | kRowK | kRowM | kRowF | kRowR | kRowU10;
    // Made by type for the screen's own class (standard_rows.h).
    template <class Screen>
    void connectStandardRows(Screen* screen, uint32_t rows);
    void hidePlayerPopup();
    // --- end screen framework ---

    // --- Top bar (base_screen_top_bar.cpp) ---
    UpperArea* upperArea() const { return m_upperArea; }
    // --- end top bar ---

signals:
    void online_backend_connected();
    // The online client handled an answer the user should read (a refusal, a registration, a forced logout).
    void online_backend_outcome(QString text);
    void ReloadUpperArea();
    // The question "Delete Save?" was answered with yes: the load-game dialog deletes the selected game.
    void deleteSavedGame();

    // --- Refresh (base_screen_refresh.cpp) ---
    // Refills the home screen on view.
    void updateHomeScreen();
    // --- end refresh ---

    // --- Screen framework (base_screen_screens.cpp) ---
    // A request for the screen on view whose same-screen action is a signal; no screen acts on it yet.
    void updateActiveScreen(int roster);
    // The expansion dialog changed the league: the rules editor on view reloads its fields.
    void updateLeagueEditScreen();
    // --- end screen framework ---

    // --- Roster signals (the roster screen's entry, ui/screens/roster/roster_screen_entries.cpp, listens) ---
    // A roster change made elsewhere (a dialog, the roster opened again on view): the roster screen refreshes.
    void ReloadRosterScreen();
    // --- end roster signals ---

    // --- Player dialog signals (base_screen_player_dialogs.cpp) ---
    // A yes to a question, relayed to the screen that asked it (team staff, draft, protection list, live game).
    void ReloadTeamStaffScreen();
    void finalizeDraftPick();
    void finalizeDraftProtection();
    void simToEnd();
    // --- end player dialog signals ---

    // --- Match day signals (base_screen_match_day.cpp) ---
    // The game options' switches, relayed to the live game screen.
    void setPbPSpeed(qint32 level);
    void setClockSpeed(qint32 level);
    void setWatchMode(qint32 mode);
    void changeBreakGoals(qint32 on);
    void changeBreakPenalties(qint32 on);
    void changeBreakInjuries(qint32 on);
    void changeBreakGoalieChanges(qint32 on);
    void changeShowPuckLocation(qint32 on);
    // --- end match day signals ---

    // --- Top bar (base_screen_top_bar.cpp) ---
    // Asked of the top bar by the mouse's back and forward buttons.
    void BackSlotClicked();
    void NextSlotClicked();
    // Requests of the top bar's menus re-emitted for the screen on view, which listens to them.
    void updateOfficeScreen();
    void updateSimMenu();
    void saveTacticsChosen();
    void removeTacticsChosen();
    void exportTacticsChosen();
    void SelectTacticTemplate(int val);
    // The colour accepted in the colour dialog, for the club editor.
    void colorSelected(QColor color);
    void setTeamControlToHuman(bool human);
    void clearLines();
    void askAssistant();
    void setupOrg();
    void deleteNews();
    void nextNews();
    void prevNews();
    // --- end top bar ---

public slots:
    // --- Start screen (base_screen_start_screen.cpp) ---
    // Replaces the current screen by a new start screen; at start-up (ini) also the face system's rendering window.
    void openStartScreen(bool ini) override;
    // The shorter forms of updateSimScreen; the missing arguments are false.
    void updateSimScreen(int league, bool standings, bool start);
    void updateSimScreen(int league, bool standings);
    // --- end start screen ---

    void startup();
    bool init_facegen();
    // The online client (null without a service address) and its building at start-up.
    OnlineClient* onlineClient() const { return m_onlineClient.get(); }
    void startOnlineClient();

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
    // Saves and closes the open game and reads the saved game in folder `dest` in its place, then enters it.
    // A failed save keeps the open game; a failed read leaves no game open and shows the start screen.
    void loadGame(QString dest);
    // Enters the game in memory: top bar, home screen, league menu. Every road into a game ends here.
    void createGame();
    // The load-game dialog's choice.
    void closeLoadGameDialog(QString dest);
    // Reads the rolling backup `slot` of the saved game in folder `dest` (the damaged game's question answered
    // OK), then enters it as loadGame does.
    void loadGameBackup(QString dest, QString slot);
    // The home screen (screen id 1), built unless it is on view; selects the human manager's club and league.
    void openHomeScreen(bool hist);
    // --- end loading ---

    // --- New games (base_screen_new_game.cpp) ---
    // A start dialog made its game: the dialog and the progress dialog close, the manager set-up follows.
    void closeStartDialog() override;
    // --- end new games ---

    // --- Refresh and return (base_screen_refresh.cpp) ---
    // Refreshes the screen on view after a change of the world or of the selection.
    void updateMainScreen(bool retired, bool keep_retired_from_screen);
    void updateMainScreen(bool retired);
    void updateMainScreen();
    // The top bar's league menu chose another league. A club chosen in the team menu needs no slot of its own: the
    // menu's refresh of the screen on view has the roster, lines and staff screens read the current team again.
    void updateAfterNewLeagueSelected();
    void UpdateUpperArea();
    // Back from the start screen opened over a running game: top bar and home screen.
    void closeStartScreenFromGame();
    // Back from the live game: keyboard, top bar and content area restored.
    void closeGameScreen();
    // --- end refresh ---

    // --- Inbox follow-ups (base_screen_news.cpp) ---
    // After an answer link of message `messageId` was carried out: the screen or dialog that completes it
    // (InboxFollowUp), or the inbox again, also for a follow-up whose screen or dialog is not part of the program.
    void openInboxAnswerFollowUp(int messageId, int followUp);
    // --- end inbox follow-ups ---

    // --- Link dispatcher (base_screen_links.cpp) ---
    // A clicked link target of a label or screen: selects what it names and opens its screen, or refreshes the
    // screen on view when that is the screen it names. A target that names nothing only hides the player card.
    void openLabelLink(QString link);
    void openLabelLink(QUrl link);
    // --- end link dispatcher ---

    void updateBackground(CTeam* t, CLeague* l);
    void updateStartScreen();
    // Every 500 ms: the online client's tick, when the program has a client.
    void callBackend();
    void callSteam();

    // The simulation screen (base_screen_continue.cpp): opened by the continue driver, fed by the simulation's
    // reports while it is the current screen.
    void openSimScreen();
    void updateSimScreen(int league, bool standings, bool start, bool do_animation_only);
    void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

    // --- Player card (base_screen_player_card.cpp) ---
    // The hover card of a player at the shared popup anchor (g_PopupAnchor), and its hiding. The card is made on
    // first use; an id that names nobody, or the setting that switches the card off, shows nothing. `besidePointer`
    // moves the card below the top bar and beside the pointer (the two-argument form does); in any case it stays
    // inside the window. Asking again for the player on view leaves the card where it is.
    void OpenPlayerPopup(int playerId, bool retired, bool besidePointer);
    void OpenPlayerPopup(int playerId, bool retired);
    void ClosePlayerPopup();
    // --- end player card ---

    // --- Match day (base_screen_match_day.cpp) ---
    // The user's game day opens from the match day's entries (ui/screens/matchday); the top bar is hidden on all
    // its pages.
    // Back from the pre-game lines without playing: top bar and home screen.
    void ReturnFromGameSlot();
    // --- end match day ---

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // --- Global keys and mouse buttons (base_screen_keys.cpp) ---
    // Keys act on release: F12 saves a screenshot, the rest by the rules of app/navigation/global_keys.h. Mouse buttons that
    // no child used walk the screen history.
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A picture of the whole window into the user's "screenshots" folder; a failure is told, never fatal.
    void saveScreenshot();
    struct GlobalInputState globalInputState() const;
    // --- end global keys ---

private:
    // --- Top bar (base_screen_top_bar.cpp) ---
    // Creates the top bar (only while the top-bar band is above 0) and makes its connections.
    void createUpperArea();
    void connectUpperArea();
    // --- end top bar ---

    // --- Screen framework (base_screen_screens.cpp) ---
    void runSameScreenAction(const ScreenTableRow& row, const ScreenOpening& opening, ScreenBase* screen);
    void showHistoryError(ScreenId screenId);
    // Gives the screen of the row the request it is on view for: the slot's on the history road, else `asked`
    // when it is of the row (the navigator's; a screen opened by another road gets its bare request), with the
    // selection as its subject.
    void noteOpeningRequest(ScreenBase* screen, const ScreenTableRow& row, const ScreenHistoryEntry* entry,
                            const ScreenRequest& asked);
    // The request the navigator is handing to an opener; screen -1 outside navigate.
    ScreenRequest m_navigating;
    // --- end screen framework ---

    // --- Continue runs (base_screen_continue.cpp) ---
    // Gives the top bar the window's side of the continue driver.
    void attachContinueHooks();
    std::unique_ptr<ContinueDriverHooks> m_continueHooks;
    // --- end continue runs ---

    void startupStep(int& step);
    void sizeWindow();
    // The road of loadGame and loadGameBackup: the folder's own files, or its backup slot when one is named.
    void readGame(const QString& dest, const QString& slot);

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
    QWidget* m_gameScreen = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
    QWidget* m_playerPopup = nullptr;
    QTimer* m_backendTimer = nullptr;
    // The online client, built at start-up only when a service address is set.
    std::unique_ptr<OnlineClient> m_onlineClient;
    UpperArea* m_upperArea = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_cornerLabel = nullptr;
};
