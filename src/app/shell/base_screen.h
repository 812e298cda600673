// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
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

    // --- New games (base_screen_new_game.cpp) ---
    // The game-name and quick-start dialogs' choice, for the start screen's LoadModernGame.
    void startModernGame(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode);
    // The fictional-game wizard loads its base data when this is emitted after it is shown.
    void importDb();
    // --- end new games ---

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

    // --- Roster signals (base_screen_roster.cpp) ---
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
    void openStartScreen(bool ini);
    // The credits over the whole window, without the top bar; their BACK opens the start screen again.
    void openCreditsScreen();
    // The about box with the program's version (the start screen's settings page).
    void OpenAboutDialogSlot();
    // The start screen's "New user? Register": the registration dialog, which sends through the online client.
    void openNewUserDialog();
    // The item form (kind 1 create, 2 edit with the item's title and description), from the settings page.
    void CreateItemDialogSlot(int kind, QString title, QString description);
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

    // --- Inbox (base_screen_news.cpp) ---
    // The manager's inbox, or the news of the selected team (teamId 0 or more) or league (leagueId 0 or more);
    // messageId is the message to show, -1 lets the screen choose. On view already: the message and the mode
    // are set on it and it is refreshed.
    void openManagerNewsScreen(bool hist, int messageId = -1, int teamId = -1, int leagueId = -1);
    // After an answer link of message `messageId` was carried out: the screen or dialog that completes it
    // (InboxFollowUp), or the inbox again, also for a follow-up whose screen or dialog is not part of the program.
    void openInboxAnswerFollowUp(int messageId, int followUp);
    // --- end inbox ---

    // --- League history (base_screen_history.cpp) ---
    // The Hall of Fame's inductees (screen 62): skaters when built, the mode's list when it is on view already.
    void openHofScreen(bool hist, int mode);
    // The selected league's award winners by season (screen 82) in award group screen_state; back through the
    // history it shows the group it showed then. On view already: refilled, its group kept.
    void openLeagueHistoryAwardsScreen(bool hist, int screen_state);
    // The seasons of the selected league or, in the national-teams view, the editions of the tournament (73).
    void openLeagueHistoryCareerScreen(bool hist);
    // One season (83) of that year (-1 the running one); on view already: refreshed, its year kept.
    void openLeagueHistorySeasonScreen(bool hist, int year);
    // The final standings of that season (85).
    void openLeagueHistorySeasonStandingsScreen(bool hist, int year);
    // The post-season of that season (86): kind 0 playoffs, 1 pre-playoffs, 2 interleague, 3 relegation.
    void openLeagueHistorySeasonPlayoffsScreen(bool hist, int year, int kind);
    // The selected league's fact sheet (97) with its links.
    void openLeagueDataScreen(bool hist);
    // --- end league history ---

    // --- Team history (base_screen_team_history.cpp) ---
    // The selected club's (or, from the national teams, the national team's) seasons (66).
    void openTeamHistoryCareerScreen(bool hist);
    // One season (67) of that year (-1 the current one); on view already: refreshed, its year kept.
    void openTeamHistorySeasonScreen(bool hist, int year);
    // The leaderboards hub (68) and the hundred best careers (69) or single seasons (70) in the stat.
    void openTeamHistoryLeaderboardsScreen(bool hist);
    void openTeamHistoryLeaderboardsCareerScreen(bool hist, int stat);
    void openTeamHistoryLeaderboardsSeasonScreen(bool hist, int stat);
    // The player index (71) and the staff index (72).
    void openTeamHistoryPlayerindexScreen(bool hist);
    void openTeamHistoryStaffindexScreen(bool hist);
    // The club's draft picks of a season's draft (87).
    void openTeamHistorySeasonDraftScreen(bool hist, int year);
    // The single-game records (88) of the variant; back and next bring the variant that was on view.
    void openTeamHistoryGameRecordsScreen(bool hist, bool rookie, bool playoffs);
    // The alumni (95) and the jersey numbers (98).
    void openTeamHistoryAlumniScreen(bool hist);
    void openTeamHistoryJerseyNumbersScreen(bool hist);
    // --- end team history ---

    // --- League records and lists (base_screen_league_records.cpp) ---
    // The record boards (75) and the top 100 of a stat code, careers (78) or single seasons (79).
    void openLeagueHistoryLeaderboardsScreen(bool hist);
    void openLeagueHistoryLeaderboardsCareerScreen(bool hist, int stat);
    void openLeagueHistoryLeaderboardsSeasonScreen(bool hist, int stat);
    // A season's draft (84): the year's picks of the draft at draft_id (-1: the league's).
    void openLeagueHistorySeasonDraftScreen(bool hist, int year, int draft_id);
    // The player index (80), the staff index (81) and the world's managers' rankings (89).
    void openLeagueHistoryPlayerindexScreen(bool hist);
    void openLeagueHistoryStaffindexScreen(bool hist);
    void openGmLeaderboardsScreen(bool hist);
    // The milestone watch (61): skaters (goalies 0) or goalies (1); on view already it switches.
    void openMilestoneWatchScreen(bool hist, int goalies);
    // The single-game records (76), the rookies' (77) and the All-Star games (74).
    void openLeagueHistoryGameRecordsScreen(bool hist);
    void openLeagueHistoryGameRecordsRookieScreen(bool hist);
    void openLeagueHistoryAllstarScreen(bool hist);
    // --- end league records and lists ---

    // --- Schedule (base_screen_schedule.cpp) ---
    // One date of the selected league's games, or with nat_tournament of the selected national-team tournament's;
    // a fresh screen shows the world's current date. On view already: left as it is.
    void openScheduleScreen(bool hist, bool nat_tournament = false);
    // --- end schedule ---

    // --- Team schedule (base_screen_team_schedule.cpp) ---
    // The schedule of the team on view (screen 42), built unless it is on view; fresh or from the history slot
    // under the cursor.
    void openTeamScheduleScreen(bool hist);
    // --- end team schedule ---

    // --- Team pages (base_screen_team.cpp) ---
    // The home page (screen 40), the data sheet (96), the transaction log (58) and the depth chart (94) of the
    // club on view; fresh or from the history slot under the cursor.
    void openTeamHomeScreen(bool hist);
    void openTeamDataScreen(bool hist);
    void openTeamTransactionsScreen(bool hist);
    void openDepthChartsScreen(bool hist);
    // The club's information card over the screen on view, which stays open; its "Roster" opens the club's roster.
    void openTeamInfoScreen();
    // --- end team pages ---

    // --- Trade offer, search and salary obligations (base_screen_trade.cpp) ---
    // The trade offer screen (19) on the offer at g_CurrentTradeOfferId (-1: a new offer); on view already nothing
    // changes. The top bar's "Offer Trade" reaches its OfferTradeSlot and its enable signals the top bar's actions.
    void openTradeOfferScreen(bool hist);
    // The search (20) in a tab (0 players, 1 staff). On view already: the tab is taken, and the search runs again
    // when no staff member has been found yet, else the screen refreshes.
    void openSearchScreen(bool hist, USHORT tab);
    // The salary obligations (41) of the club on view. A new screen chooses its mode (cap hits when the league has
    // a cap); on view already salaries with `salaries`, else cap hits.
    void openSalaryObligationsScreen(bool hist, bool salaries);
    // --- end trade offer, search and salary obligations ---
    // --- Contracts (base_screen_contracts.cpp) ---
    // The talks with the player in g_SelectedPlayerId (screen 32), unless they are on view; fresh or from the
    // history slot under the cursor. The top bar's five negotiation commands reach the screen's slots.
    void openContractOfferScreen(bool hist);
    // The club on view's upcoming free agents (screen 43) and unsigned draftees (46); fresh or from the history.
    void openPossibleFreeAgentsScreen(bool hist);
    void openUnsignedDrafteesScreen(bool hist);
    // The free-agent centre (54) of the club on view, fresh (with start_sim its first list is the short one and it
    // takes the simulation look at the first step) or from the history; on view already it refreshes. Its summary
    // (55) of the league's last 90 days.
    void openTransferCenterScreen(bool hist, bool start_sim);
    void openTransferSummaryScreen(bool hist);
    // The club on view's expansion-draft protection list (37) and the human club's release of players to meet its
    // league's limits (38); fresh or from the history; on view already, each refreshes.
    void openProtectPlayersScreen(bool hist);
    void openRemovePlayersScreen(bool hist);
    // --- end contracts ---
    // --- Draft (base_screen_draft.cpp) ---
    // The draft in g_SelectedDraftId of the league on view (screen 28); fresh or from the history. The top bar's
    // draft commands and the pick question's Yes reach the screen's slots.
    void openDraftScreen(bool hist);
    // The picks of past drafts (screen 48) of the draft in g_SelectedDraftId; fresh, from the history, or the one on
    // view refreshed.
    void openDraftLogScreen(bool hist);
    // --- end draft ---
    // --- Scouting lists (base_screen_scouting_lists.cpp) ---
    // The central scouting list `id` (0 futures, 1 watch, 2 midterm, 3 final ranking) of the league on view
    // (screen 93); back and next reopen the futures list.
    void openCentralScoutingScreen(bool hist, int id);
    // The players the scouts of the club on view have scouted (screen 47), with the player quick actions.
    void openActiveScoutingScreen(bool hist);
    // --- end scouting ---

    // --- Staff pages (base_screen_staff.cpp) ---
    // The staff of the club on view (23), the free staff who would join it (24), its scouts (26) and the profile of
    // the staff member in g_SelectedStaffId (29); fresh, from the history, or the one on view refreshed.
    void openTeamStaffScreen(bool hist);
    void openStaffFreeAgentsScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openStaffInfoScreen(bool hist);
    // The staff contract dialog for g_SelectedStaffId and the club on view; messageId is the inbox letter it
    // answers (-1 none). Not while another dialog or a run is open.
    void openSignStaffDialog(int messageId);
    // --- end staff pages ---

    // --- Standings (base_screen_standings.cpp) ---
    // The standings of the selected league (page 9: of the selected tournament). A screen just built takes the
    // pages the menus ask for (0, 1, 2, 3 and 9), the screen on view any page (0 to 9); other values keep its page.
    void openStandingsScreen(bool hist, int mode);
    // --- end standings ---

    // --- League pages (base_screen_league.cpp) ---
    // The league on view's front page (39), coming events (44), information sheet (27), one of its six player
    // lists by kind (36: -5, -13, -8, -4, -12, -3; another value keeps the list on view) and its statistics in a
    // view (45: 0 to 4; -1 keeps the view on view). Fresh or from the history slot under the cursor.
    void openLeagueHomeScreen(bool hist);
    void openLeagueEventsScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openLeagueRosterScreen(bool hist, int roster);
    void openLeagueStatsScreen(bool hist, int view);
    // --- end league pages ---

    // --- Commissioner pages (base_screen_commissioner.cpp) ---
    // The rules editor of the league on view (17) on a page (0 Info, 1 Rules; a new editor starts on its own
    // page), the league settings (51) and the next-season page (30), which leads into the rules editor.
    void openLeagueEditScreen(bool hist, int page);
    void openLeagueEditScreen(bool hist);
    void openLeagueSettingsScreen(bool hist);
    void openNextSeasonScreen(bool hist);
    // The league expansion and player creation dialogs the rules editor's tools ask for.
    void openExpandLeagueDialog(int league);
    void openCreatePlayerDialog();
    // --- end commissioner pages ---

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
    void updateSimScreen(int league, bool standings, bool start, bool do_animation_only);
    void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

    // --- Roster (base_screen_roster.cpp) ---
    // The roster of the team on view (screen 0) in a view (a roster list code, or a farm team's id) and, for the
    // shortlist view, the manager's shortlist at the index. On view already: the view, its column set and the
    // shortlist are stored in it and ReloadRosterScreen() refreshes it.
    void openRosterScreen(bool hist, int roster = -1, int shortlist = -1);
    // --- end roster ---

    // --- Lines (base_screen_lines.cpp) ---
    // The lines editor of the current team (screen 7) on a page (0 even strength, 1 power play, 2 penalty kill,
    // 3 4 on 4 and 3 on 3, any other value the goalie starts), fresh or from the history slot under the cursor. On
    // view already: the page is stored in it and it refreshes.
    void openLineupScreen(bool hist, USHORT type = 0);
    // --- end lines ---

    // --- Player profile (base_screen_player_info.cpp) ---
    // The profile of g_SelectedPlayerId (screen 13) on a page (0 to 7; another value opens page 0), of the retired
    // list with `retired`; with `hist` rebuilt from the history slot under the cursor, whose player becomes the
    // selected one again. On view already: the page (when it is one) and the retired flag are stored in it and it
    // refreshes; nothing is rebuilt.
    void openPlayerInfoScreen(bool hist, bool retired = false, int page = 0);
    // --- end player profile ---

    // --- Editors (base_screen_editors.cpp) ---
    // The player editor of g_SelectedPlayerId (screen 15) on its bio (0) or attributes (1) page, the staff editor of
    // g_SelectedStaffId (16) and the editor of the club on view (18); fresh or from the history slot under the
    // cursor. On view already: the page is set and it refreshes.
    void openPlayerEditScreen(bool hist, bool retired = false, int page = 0);
    void openPersonalEditScreen(bool hist);
    void openTeamEditScreen(bool hist);
    // The colour dialog of the club editor, preset to the colour; the accepted colour goes out as colorSelected. It
    // is not the tracked dialog: the editor stays usable beneath it.
    void openColorPickerDialog(QColor color);
    // The help window of a page (the "?" key gives the screen on view), closed by its OK.
    void openHelpDialog(int page);
    // --- end editors ---

    // --- Player card (base_screen_player_card.cpp) ---
    // The hover card of a player at the shared popup anchor (g_PopupAnchor), and its hiding. The card is made on
    // first use; an id that names nobody, or the setting that switches the card off, shows nothing. `besidePointer`
    // moves the card below the top bar and beside the pointer (the two-argument form does); in any case it stays
    // inside the window. Asking again for the player on view leaves the card where it is.
    void OpenPlayerPopup(int playerId, bool retired, bool besidePointer);
    void OpenPlayerPopup(int playerId, bool retired);
    void ClosePlayerPopup();
    // --- end player card ---

    // --- Tactic and role pickers (base_screen_tactics.cpp) ---
    // The pickers of the tactic of a type (0-3) and of a line slot's role (unit kind, slot, offensive roles) for
    // the team on view, and their twins for one side of the running game (true: home).
    void openTacticDialog(USHORT type);
    void openTacticDialogGame(USHORT type, bool home);
    void openRoleDialog(USHORT kind, USHORT slot, bool offensive);
    void openRoleDialogGame(USHORT kind, USHORT slot, bool offensive, bool home);
    // The tactics screen (screen 2) and the game plan screen (screen 3) of the team on view.
    void openTacticScreen(bool hist);
    void openTacticDepthChartsScreen(bool hist);
    // The tactic template editor (screen 4).
    void openTacticTemplatesScreen(bool hist);
    // --- end tactic and role pickers ---

    // --- Roster moves (base_screen_roster_moves.cpp) ---
    // The roster-move question of a code for a team (-1 none).
    void openRosterLimitDialog(int answer, int teamId);
    // The roster-move dialog offered a player to the other waiver teams: it closes, and a message tells who took
    // him (team -1: nobody).
    void openTradeEligibleAnswer(int team, int player);
    // --- end roster moves ---

    // --- Front office (base_screen_office.cpp) ---
    // The selected club's finances (screen 6), the manager's contract and his owner's confidence (65), the jobs he
    // may apply for (56) and a club owner's offer to him (57); fresh or from the history slot under the cursor.
    void openFinanceScreen(bool hist);
    void openBoardConfidenceScreen(bool hist);
    void openJobOffersScreen(bool hist);
    void openApplyForJobScreen(bool hist);
    // The manager's options (screen 31): profile switches, subscriptions, auto-play stops and team control.
    void openManagerOptionsScreen(bool hist);
    // The world ranking of the national-team nations (screen 53).
    void openWorldRankingScreen(bool hist);
    // Every nation of the world with its counts (screen 52), counted when the screen is built.
    void openWorldScreen(bool hist);
    // The manager's news subscriptions: a new one of a kind (0 club, 1 league, 2 tournament), and the categories of
    // the one subscription of the league, club or tournament given.
    void openAddSubscriptonDialog(USHORT kind);
    void openNewsSubscriptionDialog(CLeague* league, CTeam* team, CTournament* tournament);
    // The human managers of a hot-seat game: the list to add, remove or move them ("Manage Human GMs"), and the
    // choice of the manager in control (`start`: a choice the game cannot go on without, offered with no CANCEL).
    void openAddRemoveGmDialog();
    void openSelectGmDialog(bool start);
    // The large popup over the window: 2 the leagues of the world (the top bar's world button), 3 the manager's
    // panel; other kinds show an empty popup that a click closes. One at a time: a new one replaces the last.
    void openComplexMenuDialog(int menu);
    // --- end front office ---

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

    // --- Game settings (base_screen_settings.cpp) ---
    // The open game's settings (59) on its page 0 (game settings) or 1 (faces and pictures); on view already, the
    // page changes. The one-argument form opens page 0.
    void openGameSettingsScreen(bool hist, int page);
    void openGameSettingsScreen(bool hist);
    // --- end game settings ---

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

    // --- Box score (base_screen_boxscore.cpp) ---
    // The box score of the selected game (g_SelectedLeague, g_SelectedGame, g_SelectedTournament).
    void openBoxscoreScreen(bool hist, bool asg);
    // --- end box score ---

private slots:
    // The save before quitting failed: ask whether to quit without saving.
    void quitSaveFailed(QString reason);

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
    // F1 to F11: the manager's club or league made current, then the screen refreshed when on view, else opened.
    void openKeyScreen(ScreenId screenId, bool selectClub, bool selectLeague);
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

    // --- League pages (base_screen_league.cpp) ---
    // The rows of a page with a player list.
    static constexpr uint32_t kPlayerListRows = kRowL | kRowK | kRowM | kRowF | kRowR | kRowU10;
    // --- end league pages ---

    // --- Continue runs (base_screen_continue.cpp) ---
    // Gives the top bar the window's side of the continue driver.
    void attachContinueHooks();
    std::unique_ptr<ContinueDriverHooks> m_continueHooks;
    // --- end continue runs ---

    void startupStep(int& step);
    void sizeWindow();
    void showDialog(BaseDialog* dialog);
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
    QPointer<QWidget> m_newGameDialog;  // the quick-start builder's window while it is open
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
