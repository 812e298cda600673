// BaseScreen: the central widget of the main window and the hub of the interface. It holds the current screen, the
// one open dialog and the progress dialog, runs the start-up, and is the only road by which dialogs open.
#pragma once

#include <QtWidgets/QWidget>

class BaseDialog;
class ProgressDialog;
class QLabel;
class QTimer;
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

signals:
    void online_backend_connected();
    void ReloadUpperArea();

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
    void startupStep(int& step);
    void sizeWindow();
    void showDialog(BaseDialog* dialog);

    BaseDialog* m_currentDialog = nullptr;
    QWidget* m_currentScreen = nullptr;
    QWidget* m_gameScreen = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
    QWidget* m_playerPopup = nullptr;
    QTimer* m_backendTimer = nullptr;
    QWidget* m_upperArea = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_cornerLabel = nullptr;
};
