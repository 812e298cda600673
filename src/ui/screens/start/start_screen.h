// StartScreen: the first screen of every run, with the main menu, its pages, the club logo strip and the links to
// the web site, forum, manual and credits.
#pragma once

#include "app/shell/screen_base.h"

#include <cstdint>

class CheckBoxYellow;
class ComboBox;
class LineEdit;
class QLabel;
typedef unsigned short USHORT;
class QPushButton;
class StartScreenSmallButton;

class StartScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Built over the whole content area of BaseScreen (its parent).
    explicit StartScreen(QWidget* parent);
    ~StartScreen() override;

    // The start screen leaves nothing in the back/next history and is never rebuilt from it.
    void saveHistoryState() override {}

    // The five pages; exactly one is visible.
    enum class Page
    {
        Menu,
        Settings,
        Achievements,
        Rankings,
        Customization
    };
    Page currentPage() const;
    QWidget* page(Page which) const;
    uint16_t currentSettingsTab() const { return m_currentSettingsTab; }

signals:
    // What the user asked for, which BaseScreen carries out: LOAD QUICKSTART, the about box, EXIT.
    void quickstartAsked();
    void OpenAboutDialog();
    void CloseGame();

    // The roads into a game (start_screen_games.cpp).
    void closeDialog();
    void closeMessageDialog();
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    // NEW STANDARD GAME: the name of the new game, with the name dialog's texts.
    void gameNameAsked(QString title, QString displayText, QString ok_button, QString cancel_button,
                       QString help_button, bool career_mode);
    // LOAD GAME: the saved game to load, with the load dialog's texts.
    void loadGameAsked(QString title, QString displayText, QString ok_button, QString cancel_button,
                       QString help_button);
    void ContinueGame(QString dest);
    void closeStartScreenFromGame();
    // The new game is made: the playable leagues are to be chosen.
    void leagueChoiceAsked();
    // NEW CUSTOM GAME: the fictional-game wizard, counting achievements (career) or not.
    void fictionalGameAsked(bool career_mode);
    // NEW HISTORICAL GAME (counting achievements or not) and HISTORICAL CHALLENGE.
    void historicalGameAsked(bool career_mode);
    void historicalChallengeAsked();
    // The quick-start builder's window (historical: not used).
    void quickstartBuilderAsked(bool historical);
    // The login strip's "New user? Register": the registration dialog.
    void registrationAsked();
    // The settings page's "Create Item": the item form (kind, title, description).
    void CreateItemDialog(int kind, QString title, QString description);

public slots:
    // The first update: the notes of the active switches or the window-size warning, once per run.
    void updateScreen() override;

    void ShowStartMenu();
    void ShowSettings();
    void ShowCustomization();
    void ShowAchievements();
    void ShowRankings();
    // The settings page's "About this game": BaseScreen opens the about box.
    void OpenAboutDialogSlot();

    // The hover styles of the menu's captions (the sender's own labels change).
    void changeTextStyle();
    void clearTextStyle();
    void changeTextStyleSmall();
    void clearTextStyleSmall();

    // The web pages of the bottom strip, opened with the desktop's handler.
    void openWebpage();
    void openForum();
    void openManual();
    // The bottom strip's CREDITS: the credits screen, asked of the navigator.
    void ShowCredits();

    // The settings page (start_screen_settings.cpp): its tabs, which show one panel and mark its tab, ...
    void openInterfaceSlot();
    void openMiscSlot();
    void openFacegenSlot();
    void openHelpSlot();
    void updateSettingsLabel();
    void clearTextStyleSmallSettings();
    // ... each setting, stored at once (the player pop-up and the rendering mode with the next write) ...
    void SelectDisplayMode(int index);
    void SelectResolution(int index);
    void UseMetricSystem();
    void UsePlayerPopup();
    void SelectLogoCache(int index);
    void UseRollingSaves();
    void SelectShaderMode(int index);
    void SelectRenderMode(int index);
    void EnableAlwaysCaps(int state);
    void SelectZoomMode(int index);
    // Also tells the user that the change takes effect at the next start.
    void EnableFacegen(int state);
    void EnableDebugTrace(int state);
    // ... and the troubleshooting tools, opened with the desktop's handler.
    void OpenTraceFileSlot();
    void OpenCustDataSlot();
    void OpenSettingsSlot();
    // "Create Item": the empty item form.
    void CreateItemDialogSlot();

    // The login strip (start_screen_login.cpp), built only when the program has an online client.
    // Shows the view for the client's flags (every state change of the client).
    void OnlineBackendConnectedSlot();
    void LoginSlot();
    void LogoutSlot();
    void ProfileSlot();
    // The remember-me box is read when logging in; its change does nothing.
    void RememberMeSlot(int state);
    // The hover styles of the register link.
    void changeRegisterButtonStyle();
    void clearRegisterButtonStyle();
    // The line under the strip telling the user how the service answered (a refusal, a registration).
    void showOnlineOutcome(QString text);

    // The face system's hidden rendering window; nothing while the program runs without faces.
    void openOffScreenRenderingWidget();

    // The roads into a game (start_screen_games.cpp). CONTINUE: back to the open game, else the last game loaded.
    void ContinueGameSlot();
    void LoadGame();
    // NEW STANDARD GAME: the game name, then a game from "OpeningDay.quick" (counting achievements, or not: SB).
    void StartModernGame();
    void StartModernGameSB();
    // A new game from a quick start (the name dialog's or the quick-start dialog's choice), then the playable
    // leagues. A refused name, a failed save of the open game or a failed start is told and goes no further.
    void LoadModernGame(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode);
    // NEW CUSTOM GAME: the open game is saved and closed, then the wizard opens (counting achievements: Career). A
    // failed save is told and keeps the open game; the wizard does not open then.
    void StartFictionalGameSB();
    void StartFictionalGameCareer();
    // NEW HISTORICAL GAME and HISTORICAL CHALLENGE: the open game is saved and closed first, as for the others.
    void StartHistGameSB();
    void StartHistGameCareer();
    void StartHistChallengeSlot();
    // The quick-start builder; no button of the menu leads here.
    void StartNewGame();

private:
    void buildLoginStrip();
    // The panel of a settings tab (0, 1, 3, 4 give 0 to 3); -1 for any other tab.
    static int settingsPanelIndex(int tab);
    // Applies a ProgramSetting and writes the settings file when the setting asks for it; a failed write is told
    // once per run.
    void changeProgramSetting(int setting, int value);
    void buildBottomLinks();
    void buildLogoStrip();
    void buildMenuPage();
    void buildSettingsPage();
    void buildRecordPage(QLabel* page, const QString& title);
    // The cards of every achievement, and the table of the user's finished careers; both filled once.
    void buildAchievementsPage();
    void buildRankingsPage();
    void showPage(Page which);
    // A picture of the skin scaled into the label; a missing picture leaves the label empty.
    static void setPicture(QLabel* label, const QString& path);
    StartScreenSmallButton* addMenuEntry(QWidget* parent, const char* objectName, const QRect& box);
    static void setSmallCaptionStyle(StartScreenSmallButton* button, bool hovered);
    // Saves and closes the open game before a start dialog opens; false (the user told) when the save failed.
    bool closeOpenGame();

    QLabel* m_top = nullptr;
    QLabel* m_bottom = nullptr;
    QLabel* m_logos = nullptr;
    QLabel* m_pages[5] = {};
    QLabel* m_productLogo = nullptr;
    uint16_t m_currentSettingsTab = 0;

    // The settings page: the four tabs with their panels (interface, misc, faces, troubleshooting) and the
    // controls the setting slots read.
    StartScreenSmallButton* m_settingsTabs[4] = {};
    QLabel* m_settingsPanels[4] = {};
    ComboBox* m_logoCacheBox = nullptr;
    ComboBox* m_shaderBox = nullptr;
    ComboBox* m_renderModeBox = nullptr;
    ComboBox* m_zoomBox = nullptr;
    CheckBoxYellow* m_metricCheck = nullptr;
    CheckBoxYellow* m_popupCheck = nullptr;
    CheckBoxYellow* m_rollingCheck = nullptr;
    CheckBoxYellow* m_capsCheck = nullptr;
    CheckBoxYellow* m_facesCheck = nullptr;
    CheckBoxYellow* m_traceCheck = nullptr;

    // The login strip's controls; null without an online client.
    QLabel* m_connectionInfo = nullptr;
    QPushButton* m_logoutButton = nullptr;
    QPushButton* m_profileButton = nullptr;
    StartScreenSmallButton* m_registerButton = nullptr;
    QPushButton* m_loginButton = nullptr;
    CheckBoxYellow* m_rememberMe = nullptr;
    QLabel* m_userLabel = nullptr;
    LineEdit* m_userEdit = nullptr;
    QLabel* m_passwordLabel = nullptr;
    LineEdit* m_passwordEdit = nullptr;
    QLabel* m_outcome = nullptr;
};
