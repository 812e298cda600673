// StartScreen: the first screen of every run, with the main menu, its pages, the club logo strip and the links to
// the web site, forum, manual and credits.
#pragma once

#include "app/shell/screen_base.h"

#include <cstdint>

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
    // The achievements screen; no control of this screen asks for it (its ACHIEVEMENTS entry shows the page here).
    void openAchievementsScreen();
    // Requests that BaseScreen carries out.
    void openMessageDialogLong(QString title, QString text, QString ok_button, QString cancel_button,
                               QString help_button);
    void openLoadQuickstartDialog();
    void openCreditsScreen();
    void OpenAboutDialog();
    void CloseGame();

    // The roads into a game (start_screen_games.cpp).
    void closeDialog();
    void closeMessageDialog();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void openEnterGameNameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                 QString help_button, bool career_mode);
    void openLoadGameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                            QString help_button);
    void ContinueGame(QString dest);
    void closeStartScreenFromGame();
    void openSelectLeaguesDialog();
    // NEW CUSTOM GAME: the fictional-game wizard, counting achievements (career) or not.
    void openStartFictionalGame(bool career_mode);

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

private:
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
};
