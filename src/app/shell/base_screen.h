// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include <QtWidgets/QWidget>

class BaseDialog;
class ProgressDialog;
class QLabel;
class QTimer;
class UpperArea;
class CTeam;
class CLeague;

class BaseScreen : public QWidget
{
    Q_OBJECT

public:
    explicit BaseScreen(QWidget* parent);
    ~BaseScreen() override;

    // The content-area globals for a screen about to be built.
    void computeContentArea();
    // Shows or hides the top bar and sets the content area to match.
    void showUpperArea(bool show);

    BaseDialog* currentDialog() const { return m_currentDialog; }
    ProgressDialog* progressDialog() const { return m_progressDialog; }

    // --- Top bar (base_screen_top_bar.cpp) ---
    UpperArea* upperArea() const { return m_upperArea; }
    // --- end top bar ---

signals:
    void online_backend_connected();
    void ReloadUpperArea();

    // --- Top bar (base_screen_top_bar.cpp) ---
    // Asked of the top bar by the mouse's back and forward buttons.
    void BackSlotClicked();
    void NextSlotClicked();
    // Requests of the top bar's menus re-emitted for the screen on view, which listens to them.
    void updateOfficeScreen();
    void updateSimMenu();
    void openSaveTacticsDialog();
    void openRemoveTacticsDialog();
    void openExportTacticsDialog();
    void SelectTacticTemplate(int val);
    void setTeamControlToHuman(bool human);
    void clearLines();
    void askAssistant();
    void setupOrg();
    void deleteNews();
    void nextNews();
    void prevNews();
    // --- end top bar ---

public slots:
    void startup();
    bool init_facegen();

    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString desc);
    void closeProgressDialog();

    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);
    void openCloseGameDialog();
    void closeDialog();

    void updateBackground(CTeam* t, CLeague* l);
    void updateStartScreen();
    void callBackend();
    void callSteam();

    // Reached by the simulation; their screens and the top bar come with the screen framework.
    void openSimScreen();
    void updateSimScreen(int league, bool standings, bool start, bool do_animation_only);
    void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

private slots:
    // The save before quitting failed: ask whether to quit without saving.
    void quitSaveFailed(QString reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // --- Top bar (base_screen_top_bar.cpp) ---
    // Creates the top bar (only while the top-bar band is above 0) and makes its connections.
    void createUpperArea();
    void connectUpperArea();
    // --- end top bar ---

    void startupStep(int& step);
    void sizeWindow();
    void showDialog(BaseDialog* dialog);

    BaseDialog* m_currentDialog = nullptr;
    QWidget* m_currentScreen = nullptr;
    QWidget* m_gameScreen = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
    QWidget* m_playerPopup = nullptr;
    QTimer* m_backendTimer = nullptr;
    UpperArea* m_upperArea = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_cornerLabel = nullptr;
};
