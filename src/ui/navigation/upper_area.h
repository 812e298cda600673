// UpperArea: the top bar above every screen, the switchboard through which every screen and dialog request passes.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>
#include <initializer_list>

class AwardsLabel;
class ButtonLabel;
struct ActionRequest;
enum class TopBarCommand : uint8_t;
enum class TopBarEnable : uint8_t;
struct ScreenRequest;
class CLeague;
class ContinueDriverHooks;
class CPersonal;
class CPlayer;
class CTeam;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The program's 16-bit unsigned type name; signal and slot signatures spell it so on both sides.
typedef unsigned short USHORT;

class UpperArea : public QWidget
{
    Q_OBJECT

public:
    explicit UpperArea(QWidget* parent);
    ~UpperArea() override;

    // The open sub-menu strip of the current screen family; null while none is shown.
    ButtonLabel* subMenuStrip = nullptr;
    // Closes the open strip (it deletes itself later) and clears the pointer; the inbox link opens the inbox without
    // a strip.
    void closeSubMenuStrip();
    // Builds the sub-menu strip of the requested screen's family (the screens without one close the strip), then
    // hands the request, without the strip, back to the navigator (upper_area_strips.cpp).
    void openWithStrip(ScreenRequest request);
    // Whether the open strip belongs over this screen: it was built for it, its tabs lead to it, or it is of the
    // screen's family. True while no strip is open.
    bool stripFits(ScreenId screen) const;

    // Widgets that the refresh fills and that tests and screens read back.
    QLabel* headlineLabel() const { return m_headline; }
    QLabel* subLineLabel() const { return m_subLine; }
    QLabel* loadedGameLabel() const { return m_loadedGame; }
    QLabel* bigLogoLabel() const { return m_bigLogo; }
    QLabel* smallLogoLabel() const { return m_smallLogo; }
    QLabel* personPictureLabel() const { return m_personPicture; }
    AwardsLabel* awardsLabel() const { return m_awards; }
    QLabel* newsCounterLabel() const { return m_newsCounter; }
    QLabel* leagueLineLabel() const { return m_leagueLine; }
    QLabel* dateLineLabel() const { return m_dateLine; }
    QLabel* clubLineLabel() const { return m_clubLine; }
    QLabel* clubRecordLabel() const { return m_clubRecord; }
    // Calendar rows: 0 today, 1 yesterday, 2 the browsed day.
    QLabel* calendarGameLabel(int day) const;
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* finishTodayButton() const { return m_finishToday; }
    // The five top menu buttons: 0 GAME, 1 TEAM + LEAGUE CONTROLS, 2 MANAGER, 3 PLAY, 4 INTERNATIONAL.
    QPushButton* menuButton(int index) const;
    QMenu* actionMenu() const { return m_actionMenu; }
    QMenu* pictureMenu() const { return m_pictureMenu; }
    QPushButton* pictureButton() const { return m_pictureButton; }
    // The file dialog of the picture menu's imports (title, start folder, filter → the chosen file, empty when
    // cancelled); tests put their own in its place.
    using PictureFileChooser = QString (*)(QWidget* parent, const QString& title, const QString& folder,
                                           const QString& filter);
    static PictureFileChooser pictureFileChooser;
    // The same for the tactic template import.
    static PictureFileChooser templateFileChooser;
    QMenu* tacticTemplateMenu() const { return m_templateMenu; }

    // --- Calendar browsing and finish-today (upper_area_calendar.cpp) ---
    // The caption of the third calendar row and the two day buttons that browse it.
    QLabel* browsedDayCaptionLabel() const { return m_browsedCaption; }
    QPushButton* calendarBackButton() const;
    QPushButton* calendarNextButton() const;
    // The third row back on tomorrow (the refresh starts every browse there), and the row for a browse offset.
    void resetBrowsedDay();
    void showBrowsedDay(int offset);
    // --- end calendar browsing ---
    // --- Inbox commands (upper_area_news.cpp) ---
    // Shows the inbox's four buttons in the bottom action row ("News Subscriptions", "Delete Message", "Delete All
    // Messages", "Read All Messages"), each following the inbox's enable signal; the next fill of the bar hides them.
    void showInboxButtons();
    QPushButton* inboxButton(int index) const;  // 0 read all, 1 delete all, 2 delete, 3 subscriptions
    // --- end inbox commands ---
    // --- Continue runs (upper_area_continue.cpp) ---
    // The window's side of the continue driver, set by the window; without it a run asks nothing of the window.
    ContinueDriverHooks* continueHooks = nullptr;
    // Closes the open drop-down menu, if any.
    void closeDropDown();
    // --- end continue runs ---

signals:
    // Match and simulation.
    void progressWorld(int type = -1);
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void updateSimMenu();
    void ReloadSimMenu();
    void disableSimMenu();
    void enableSimMenu();

    // Bar, menu and screen refresh.
    void changeNationalTeamMenu();
    void newLeagueSelected();
    void updateOfficeScreen();
    void updateMainScreen(bool retired = false, bool keep_retired_from_screen = false);
    // The player arrows beside the profile's strip: the profile on view steps through its browse list.
    void stepBrowsedPlayer(bool next);
    void openLabelLink(QString link);
    void ReloadTeamLeaueMenu();
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateSubButtons(int id = -1);
    void updateManagerMenu();
    void updateYear(int year);
    void updateBackground(CTeam* t, CLeague* l);
    void changeTeamLeagueMenu();

    // Action-row relays between the action menu and the current screen.
    void setTeamControlToHuman(bool human);
    void clearLines();
    void askAssistant();
    void setupOrg();
    void saveTacticsChosen();
    void removeTacticsChosen();
    void saveTacticsAsChosen();
    void openNewTacticTemplate();
    void exportTacticsChosen();
    void openCopyTacticTemplate();
    void importTacticTemplate(QFileInfo fileInfo);
    void enableSubmitOffer(bool val);
    void enableSubmitOfferSheet(bool val);
    void enableMatchOffer(bool val);
    void enableAskForResponse(bool val);
    void enableMeedDemand(bool val);
    void enableResetChanges(bool val);
    void enableOfferTrade(bool val);
    void enableFinalizeTrade(bool val);
    void enableForceTrade(bool val);
    void enableFinishDraft(bool val);
    void enableCpuFinishDraft(bool val);
    void enablePickUntilHuman(bool val);
    void enableForfeitPick(bool val);
    void enableNextPick(bool val);
    void enableUseDraftList(bool val);
    void enableFinishRoundWithDraftList(bool val);
    void enableClearDraftList(bool val);
    void enableProtectPlayer(bool val);
    void enableReadAllMessages(bool val);
    void enableDeleteAllMessages(bool val);
    void enableDeleteMessages(bool val);
    void submitContractOffer();
    void submitContractOfferSheet();
    void matchOfferSheet();
    void askForRespond();
    void meetContractDemand();
    void resetContractOfferChanges();
    void offerTrade();
    void finishDraft();
    void finishDraftWarning();
    void kiFinishDraft();
    void finishRoundWithDraftList();
    void continueUntilHuman();
    void forfeitPick();
    void nextPick();
    void useDraftList();
    void clearDraftList();
    void readAllMessages();
    void deleteAllMessages();
    void deleteMessage();
    void kiProtectPlayers();
    void kiAssignScouts();
    void clearScoutJobs();
    void acceptJobOffer();
    void deleteNews();
    void nextNews();
    void prevNews();
    void SelectTacticTemplate(int val);

public slots:
    // Refresh (upper_area_refresh.cpp).
    // The manager's club (or the first club) and its league become the selection, and the bar takes its colours.
    void SetUpperArea();
    void UpdateUpperArea();
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu = -1,
                             bool retired = false, bool hnn = false, int year = -1, int tournament = -1);
    // A page of no club, league or person (the Hall of Fame, the search) named in the headline alone.
    void showPageTitle(const QString& title);
    void updateGameLabel(QDate date, USHORT day);
    void updateSubBackAndForthSlot(bool active);
    void updateTeamLeagueMenu();
    void updateUpperAreaNewsIcon();
    void UpdateSimMenu();
    void SetUpperAreaStyle(CTeam* team);

    // Page history (upper_area_history.cpp).
    void NextSlot();
    void BackSlot();

    // Continue, simulation and calendar browsing: finish-today and the day buttons are in upper_area_calendar.cpp; the
    // continue entries run the continue driver (upper_area_continue.cpp), and a request during a run is refused.
    void FinishTodaySlot();
    void calendarBackSlot();
    void calendarNextSlot();
    void SimDay();
    void SimSeason();
    void ProgressWorld();
    void ProgressWorld(int type);

    // Freezing the bar for a run (upper_area_continue.cpp).
    void DisableButtons();
    void EnableButtons();
    void enableTacticTemplateMenuSlot();
    void disableTacticTemplateMenuSlot();

    // Drop-down menus (upper_area_menus.cpp).
    void OpenLeagueMenu();
    void OpenNatTeamsMenu();
    void OpenGameMenu();
    void OpenManagerMenu();
    void OpenSimMenu();

    // Picture menu and face editing (upper_area_pictures.cpp).
    void openPictureMenu();
    void update_person_picture(CPlayer* player);
    void update_person_picture(CPersonal* personnel);
    void updatePictureMenu(ScreenId screen_id, int current_message = -1);
    void setBeardStyle(QAction* action);
    void setBeardColor(QAction* action);
    void setHairColor(QAction* action);
    void setEyeColor(QAction* action);
    void setFacialType(QAction* action);
    void NewFictionalPicture();
    void RegenerateSamePicture();
    void ImportPhotoFitFile();
    void ImportPhotoFile();
    void AutoReloadPicture();
    void ShowInfo();
    void IncreaseAge();
    void IncreaseWeight();

    // Action menu and the player and staff actions (upper_area_actions.cpp): the entries of the screen on view.
    void openActionMenu();
    void updateActionMenu(ScreenId screen_id, int current_message = -1, bool retired = false);
    void setAction(QAction* action);
    void openAllMessagesSlot();
    void setScout(QAction* action);
    void setRole(QAction* action);
    void setSupRole(QAction* action);
    void setPosition(QAction* action);
    void ChangeNumber(QAction* action);
    void MakeTradeEligible();
    void ScratchPlayerSlot();
    void DressPlayerSlot();
    void AppointCaptainSlot();
    void AppointAssistantOneSlot();
    void AppointAssistantTwoSlot();
    void ReleasePlayerSlot();
    void PlaceOnTradeList();
    void RemoveFromTradeList();
    void playerNextSlot();
    void playerBackSlot();
    void HireCoach();
    void HireScout();
    void ReleaseScout();
    void AddNewJobSlot();
    void HireAssistantCoach();
    void ReleaseAssistantCoach();
    void RenewContractSlot();

    // The tactic template menu (the LOAD TEMPLATE button): its fill, its popup and the choice of an entry.
    void openTacticTemplateMenu();
    void SetTacticTemplateSlot(QAction* action);
    void updateTacticTemplateMenu(ScreenId screen_id, int current_message = -1);
    // The LOAD TEMPLATE button's tooltip, open or closed.
    static QString templateButtonTip(bool open);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bar's signals that the action menu's commands and entries name (upper_area_actions.cpp).
    using Command = void (UpperArea::*)();
    using Enable = void (UpperArea::*)(bool);
    static Command commandSignal(TopBarCommand command);
    static Enable enableSignal(TopBarEnable enable);
    void buildWidgets();
    // The action menu's requests, emitted in their order (upper_area_actions.cpp).
    void runActionRequests(const QVector<ActionRequest>& requests);
    void importTemplateFile();
    // Drop-down menus (upper_area_menus.cpp): closes the open panel, marks the tab of the index and shows a new
    // panel of the class.
    template <class Menu>
    Menu* openMenu(USHORT index);
    QLabel* makeLinkLabel(QWidget* parent, const char* name, int x, int y, int w, int h);
    // Closes the open strip and opens a new one of the type, shown, with its retired flag.
    ButtonLabel* openSubMenuStrip(int type, bool retired = false);
    // Opens and shows a strip whose tabs open the screens of `keep` under it and have the strips of the screens
    // of `rebuild` built afresh.
    void showStrip(int type, std::initializer_list<ScreenId> keep, std::initializer_list<ScreenId> rebuild = {},
                   bool retired = false);
    // The season strips follow the year of the page on view.
    void feedStripYear(int year);
    // The standings tabs marked for the requested view, which a league without divisions or conferences changes.
    void paintStandingsTabs(ScreenRequest& request);
    void applyTabStyles();
    void computeTabStyles(const CTeam* team);
    void emitBackground(CTeam* t, CLeague* l);
    void clearPictures();
    // The headline alone, as a page of no club, league or person shows it; the default background behind it.
    void showTitleHeadline(const QString& title);
    // UpdateUpperAreaInfo's fill; a `title` is shown alone where no club, league or person is given.
    void fillUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                           bool hnn, int year, int tournament, const QString& title);
    // The picture menu's person on view again, with the menu's marks (upper_area_pictures.cpp).
    void refreshPictureMenuPerson();
    void setPictureFaceValue(int value, QAction* action);
    void reopenHistoryEntry(ScreenId screenId);

    QString m_tabStyle;
    QString m_selectedTabStyle;
    QWidget* m_openMenu = nullptr;
    USHORT m_openMenuIndex = 1;
    USHORT m_calendarOffset = 2;
    ScreenId m_menuScreenId = ScreenId::Roster;
    int m_menuMessageId = -1;
    int m_pictureMenuOffset = 0;

    QLabel* m_quickPanel = nullptr;
    QLabel* m_bigLogo = nullptr;
    QLabel* m_smallLogo = nullptr;
    QLabel* m_personPicture = nullptr;
    QPushButton* m_playerBack = nullptr;
    QPushButton* m_playerNext = nullptr;
    QLabel* m_headline = nullptr;
    AwardsLabel* m_awards = nullptr;
    QLabel* m_subLine = nullptr;
    QLabel* m_loadedGame = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_newsCounter = nullptr;
    QLabel* m_leagueLine = nullptr;
    QLabel* m_dateLine = nullptr;
    QLabel* m_clubLine = nullptr;
    QLabel* m_clubRecord = nullptr;
    QLabel* m_yesterdayGame = nullptr;
    QLabel* m_todayGame = nullptr;
    QLabel* m_browsedCaption = nullptr;
    QLabel* m_browsedGame = nullptr;
    QPushButton* m_menuButtons[5] = {};
    QPushButton* m_finishToday = nullptr;
    QPushButton* m_actionButton = nullptr;
    QMenu* m_actionMenu = nullptr;
    QPushButton* m_pictureButton = nullptr;
    QMenu* m_pictureMenu = nullptr;
    QPushButton* m_templateButton = nullptr;
    QMenu* m_templateMenu = nullptr;
    QPushButton* m_readAllButton = nullptr;
    QPushButton* m_deleteAllButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_subscriptionsButton = nullptr;
    QLabel* m_subMenuBand = nullptr;
};
