// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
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

class BaseScreen : public QWidget, public ScreenNavigator, public DialogHost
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
    void showUpperArea(bool show);

    BaseDialog* currentDialog() const { return m_currentDialog; }
    // Shows a dialog on the one dialog road: it becomes the current dialog, the one before it waits beneath.
    void showDialog(BaseDialog* dialog);
    ProgressDialog* progressDialog() const { return m_progressDialog; }

    // --- Screen framework (base_screen_screens.cpp, base_screen_connections.cpp) ---
    // The road on which a screen is reached: built afresh, rebuilt from the history slot under the cursor, or
    // already on view.
    enum class ScreenRoad
    {
        Fresh,
        History,
        Same
    };
    // What one opener adds to the common opening road; the screen table gives the rest (same-screen action, tab
    // rule, top bar kind, further top bar calls). Only `id` and `build` are required.
    struct ScreenOpening
    {
        ScreenId id = ScreenId::None;
        bool hist = false;
        // The fresh constructor (BaseScreen as parent).
        std::function<ScreenBase*()> build;
        // The restoring constructor from a history slot; empty: `build` serves both roads.
        std::function<ScreenBase*(const ScreenHistoryEntry&)> restore;
        // Whether a history slot still names things of this world; a slot that does not gets the history error.
        std::function<bool(const ScreenHistoryEntry&)> fits;
        // The screen's own connection rows, made after the common ones.
        std::function<void(ScreenBase*)> connect;
        // Stores the opener's arguments in the screen, on the road given.
        std::function<void(ScreenBase*, ScreenRoad)> store;
        // The opener's own same-screen steps (rows whose same-screen action is custom).
        std::function<void(ScreenBase*)> same;
        // The value the strip tab follows (rows whose tab is a screen value); -1 marks none.
        std::function<int(ScreenBase*)> tab;
        // The year the screen holds (rows with the year rule).
        std::function<int(ScreenBase*)> screenYear;
        // The top bar fill of rows whose top bar kind is special; runs in place of the table's fill.
        std::function<void(ScreenBase*)> topBar;
        int year = -1;          // the year argument of the rows that carry one
        bool retired = false;   // the retired flag of the player screens (top bar and strip)
    };
    // The common opening road: the same-screen road for the screen on view, otherwise close the current screen,
    // compute the content area, build (fresh or from the history), connect, make current, store, refresh, show,
    // mark the strip tab, raise the open dialog, fill the top bar. Returns the screen on view afterwards, null
    // when nothing is on view.
    ScreenBase* openScreen(const ScreenOpening& opening);
    // Opens the screen of a request, as every menu, link and key does (navigate).
    void openScreen(const ScreenRequest& request) { navigate(request); }
    ScreenBase* currentScreen() const { return m_currentScreen; }
    // Replaces the current screen by one that is opened by a road of its own (start, credits, simulation):
    // closes the old one, connects the new one's common rows, makes it current and shows it.
    void installScreen(ScreenBase* screen);
    // Closes the screen on view (it is deleted, and its state stored, when control returns to the event loop).
    void closeCurrentScreen();
    // Fills the top bar as a row's top bar kind says, then makes the row's further top bar calls.
    void fillTopBar(const ScreenTableRow& row, int year = -1, bool retired = false);
    // Marks a tab of the top bar's sub-menu strip, when there is a strip; -1 marks none.
    void markStripTab(int tab, bool retired = false);
    // The standard connection rows a screen takes, by code (base_screen_connections.cpp). Rows whose signal the
    // screen does not declare are skipped; B is made for every screen by connectScreenCommon (shell_parts.h).
    enum StandardRow : uint32_t
    {
        kRowL = 1u << 0,    // openLabelLink(QString) to the link dispatcher
        kRowK = 1u << 2,    // OpenPlayerPopup(int,bool), ClosePlayerPopup() to the player card
        kRowK3 = 1u << 3,   // OpenPlayerPopup(int,bool,bool) to the player card
        kRowM = 1u << 4,    // openMessageDialog(five texts)
        kRowH = 1u << 5,    // openHelpPage(int) to openHelpDialog(int)
        kRowG = 1u << 6,    // the three progress signals
        kRowQ = 1u << 7,    // openQuestionDialog(int)
        kRowF = 1u << 8,    // openFilterDialog()
        kRowR = 1u << 9,    // openRosterLimitDialog(int,int)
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
    // A request for the screen on view whose same-screen action is a signal; no screen acts on it yet.
    void updateActiveScreen(int roster);

public slots:
    // --- Start screen (base_screen_start_screen.cpp) ---
    // Replaces the current screen by a new start screen; at start-up (ini) also the face system's rendering window.
    void openStartScreen(bool ini);
    // The credits over the whole window, without the top bar; their BACK opens the start screen again.
    void openCreditsScreen();
    // The about box with the program's version (the start screen's settings page).
    void OpenAboutDialogSlot();
    // The start screen's "New user? Register": the registration dialog, which sends through the online client.
    void openNewUserDialog();
    // The item form (kind 1 create, 2 edit with the item's title and description), from the settings page.
    void CreateItemDialogSlot(int kind, QString title, QString description);
    // --- end start screen ---

    void startup();

    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString desc);
    void closeProgressDialog();

    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);
    void openCloseGameDialog();
    void closeDialog();
    // The program-data notices raised while the game was played, in one message; over a dialog already open it
    // comes once that dialog is closed (one dialog at a time).
    void tellProgramDataNotices(const QStringList& notices);

    // The game-file dialogs and the yes/no question (base_screen_dialogs.cpp). The load-game dialog's choice reaches
    // closeLoadGameDialog(QString), and so loadGame.
    void openLoadGameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                            QString help_button);
    void openLoadGameDialog();
    void openSaveAsDialog();
    void openQuestionDialog(int question);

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
    void openEnterGameNameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                 QString help_button, bool career_mode);
    void openLoadQuickstartDialog();
    void openSelectLeaguesDialog();
    void openAddManagerDialog();
    void openCreateManagerDialog();
    // The playable leagues are chosen: progress and dialog closed, then the manager set-up.
    void closeSelectLeaguesDialog();
    // The manager set-up is done: progress and dialog closed, then the game is entered.
    void closeAddManagerDialog();
    // NEW CUSTOM GAME: the fictional-game wizard, which loads the opening world's base data at once.
    void openStartFictionalDialog(bool career_mode);
    // NEW HISTORICAL GAME and HISTORICAL CHALLENGE: a season with its options, or a challenge, and the game's name.
    void openStartHistoricalDialog(bool career_mode);
    void openStartHistChallengeDialog();
    // A start dialog made its game: the dialog and the progress dialog close, the manager set-up follows.
    void closeStartDialog();
    // The quick-start builder's window (historical: not used); it closes itself.
    void openNewGameDialog(bool historical);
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

    // --- Inbox follow-ups (base_screen_news.cpp) ---
    // After an answer link of message `messageId` was carried out: the screen or dialog that completes it
    // (InboxFollowUp), or the inbox again, also for a follow-up whose screen or dialog is not part of the program.
    void openInboxAnswerFollowUp(int messageId, int followUp);
    // --- end inbox follow-ups ---

    // --- Club card (base_screen_team.cpp) ---
    // The club's information card over the screen on view, which stays open; its "Roster" opens the club's roster.
    void openTeamInfoScreen();
    // --- end club card ---

    // --- Staff contract (base_screen_staff.cpp) ---
    // The staff contract dialog for g_SelectedStaffId and the club on view; messageId is the inbox letter it
    // answers (-1 none). Not while another dialog or a run is open.
    void openSignStaffDialog(int messageId);
    // --- end staff contract ---

    void updateBackground(CTeam* t, CLeague* l);
    void updateStartScreen();

    // --- Sim-to-date and quick-start dialogs (base_screen_sim_dialogs.cpp) ---
    // Neither opens while a run of the continue driver is in progress or another dialog is open.
    void openSimToDateDialog();
    // The assignment of the scout of that staff id (base_screen_scouting.cpp); nothing for a missing scout.
    void openAddScoutJobDialog(int scout);
    // The date is stored: the dialog closes and the run to it starts (refused while a run is in progress).
    void closeSimDialog(int type = -1);
    void openSaveQuickstartDialog();
    // The quick start is written: the progress dialog and the dialog close.
    void closeSaveQuickstartDialog();
    // The GAME menu's start screen over the open game, without the top bar (base_screen_start_screen.cpp); its
    // CONTINUE comes back by closeStartScreenFromGame. Only with a game open and no run in progress.
    void openStartScreenFromGame();
    // --- end sim-to-date and quick-start dialogs ---

    // The simulation screen (base_screen_continue.cpp): opened by the continue driver, fed by the simulation's
    // reports while it is the current screen.
    void openSimScreen();
    // A step of the simulation for the screen on view (the missing arguments are false).
    void updateSimScreen(int league, bool standings, bool start = false, bool do_animation_only = false);
    void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

    // --- Colour and help dialogs (base_screen_editors.cpp) ---
    // The colour dialog of the club editor, preset to the colour; the accepted colour goes out as colorSelected. It
    // is not the tracked dialog: the editor stays usable beneath it.
    void openColorPickerDialog(QColor color);
    // The help window of a page (the "?" key gives the screen on view), closed by its OK.
    void openHelpDialog(int page);
    // --- end colour and help dialogs ---

    // --- Tactic and role pickers (base_screen_tactics.cpp) ---
    // The pickers of the tactic of a type (0-3) and of a line slot's role (unit kind, slot, offensive roles) for
    // the team on view, and their twins for one side of the running game (true: home).
    void openTacticDialog(USHORT type);
    void openTacticDialogGame(USHORT type, bool home);
    void openRoleDialog(USHORT kind, USHORT slot, bool offensive);
    void openRoleDialogGame(USHORT kind, USHORT slot, bool offensive, bool home);
    // --- end tactic and role pickers ---

    // --- Roster moves (base_screen_roster_moves.cpp) ---
    // The roster-move question of a code for a team (-1 none).
    void openRosterLimitDialog(int answer, int teamId);
    // The roster-move dialog offered a player to the other waiver teams: it closes, and a message tells who took
    // him (team -1: nobody).
    void openTradeEligibleAnswer(int team, int player);
    // --- end roster moves ---

    // --- Front office dialogs (base_screen_office.cpp) ---
    // The human managers of a hot-seat game: the list to add, remove or move them ("Manage Human GMs"), and the
    // choice of the manager in control (`start`: a choice the game cannot go on without, offered with no CANCEL).
    void openAddRemoveGmDialog();
    void openSelectGmDialog(bool start);
    // The large popup over the window: 2 the leagues of the world (the top bar's world button), 3 the manager's
    // panel; other kinds show an empty popup that a click closes. One at a time: a new one replaces the last.
    void openComplexMenuDialog(int menu);
    // --- end front office dialogs ---

    // --- Job offers (base_screen_jobs.cpp) ---
    // The contracts the selected club (g_CurrentTeam) offers the manager in control; `messageId` is the inbox letter
    // the answer closes, -1 none. Taking one rebuilds the top bar and the screen on view for his new club.
    void openApplyForJobDialog(int messageId);
    // --- end job offers ---

    // --- Hall of Fame ballots (base_screen_hof.cpp) ---
    // The nomination and the vote that answer the Hall of Fame's letter `messageId` (-1 none).
    void openNominateForHofDialog(int messageId);
    void openVoteForHofDialog(int messageId);
    // --- end Hall of Fame ballots ---

    // --- Jersey numbers (base_screen_jersey_numbers.cpp) ---
    // The human club's players without a number, and its players' requests for another number, answering the
    // inbox letter `messageId` (-1 none).
    void openAssignNumbersDialog(int messageId);
    void openChangeNumbersDialog(int messageId);
    // --- end jersey numbers ---

    // --- Player dialogs (base_screen_player_dialogs.cpp) ---
    // The question of a type with the caller's own text; the player-list filter; the manager's shortlists.
    void openQuestionDialog(int question, QString text);
    void openFilterDialog();
    void openCreateShortlistDialog();
    void openClearShortlistDialog(int shortlist);
    void openDeleteShortlistDialog(int shortlist);
    // --- end player dialogs ---

    // --- Season's end and retirement (base_screen_season_end.cpp) ---
    // The season summary of the manager in control for his league (its id); an id naming no league gives no title.
    void openEndOfSeasonDialog(int league);
    // The retirement's summary; its OK retires the manager. The Slot form first closes the open dialog.
    void openEndOfCareerDialog();
    void openEndOfCareerDialogSlot();
    // The queued achievements, or first the completed historical challenges.
    void openAchievementDialog(bool hist_challenge = false);
    // Every achievement as a card, without the top bar; no control asks for it today.
    void openAchievementsScreen();
    // --- end season's end ---

    // --- Match day (base_screen_match_day.cpp) ---
    // The user's game day: pre-game lines, preview, the live game kept in m_gameScreen while the other match-day
    // pages are on view, and the final score. The top bar is hidden on all of them.
    void openGameLineupScreen(bool pregame);
    void openGameLineupScreen();
    void openGamePreviewScreen();
    void openGameScreen();
    void openGameFinalScreen();
    // STATS of the live game: the in-game statistics in place of the paused game; RETURN TO GAME shows the same live
    // game again. Without a live game nothing opens.
    void openGameStatsScreen();
    // OPTIONS of the live game: its speeds, watch mode, stoppages and breaks, sent to the live game as they change.
    void openGameOptionsDialog(bool breakGoals, bool breakPenalties, bool breakInjuries, bool breakGoalieChanges,
                               bool showPuckLocation);
    // BOX SCORE of the live game and BOXSCORE of the final score: the game's box score sheet in place of the game;
    // its button leads back to the game or on to the final score. Without a live game nothing opens.
    void openGameReportScreen();
    // The in-game card of the player g_SelectedPlayerId (a player of the game) over the paused game; its "RETURN TO
    // GAME" shows the live game again, or the final score once the game has been played. Without a live game or
    // for an id of nobody nothing opens.
    void openGameReportPlayerstatsScreen();
    // Back from the pre-game lines without playing: top bar and home screen.
    void ReturnFromGameSlot();
    // --- end match day ---

private slots:
    // The save before quitting failed: ask whether to quit without saving.
    void quitSaveFailed(QString reason);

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
    QPointer<QWidget> m_newGameDialog;  // the quick-start builder's window while it is open
    ScreenBase* m_currentScreen = nullptr;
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
