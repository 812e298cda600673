// Runs the program's real start-up in a temporary tree (program folder with its data and default data, a
// configuration folder and a documents folder), on a screen of a given size, and tears it down again. Qt's
// "No such signal"/"No such slot" warnings fail the test; opened addresses are recorded instead of opened.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <memory>

class Main;
class BaseScreen;
class QTemporaryDir;

namespace rkv_test {

class ConnectionGuard;

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl& url) { urls.append(url); }
};

class ShellFixture
{
public:
    // withData: the program folder gets the built "data" folder; withDefaultData: the built "default_data"
    // (shared, see ownDefaultData).
    explicit ShellFixture(bool withData = true, bool withDefaultData = true);
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;

    // The program folder's default data shares the built folders; a test that changes them first makes them its own.
    void ownDefaultData();
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Reads the switches, installs the skin's style sheet, shows the main window and runs its start-up.
    Main* start(const QStringList& arguments = {QStringLiteral("rinkvale"), QStringLiteral("nofacegen")});
    // The same on a screen where the start-up gives the window that size: 1440 by 900 from a 1920 by 1080 screen,
    // a smaller window from a screen of its own size, a larger one as the player's chosen size on a screen of it.
    Main* startForWindow(const QSize& windowSize);
    // Sets that screen (and the player's chosen size for a larger window) for a start to come.
    void chooseWindow(const QSize& windowSize);
    // Closes the window as a confirmed quit and puts the program-wide state back for the next start.
    void stop();

    Main* window() const { return m_window.get(); }
    BaseScreen* baseScreen() const;

    QString root;
    QString app;        // the program folder
    QString config;     // the configuration root ($APPDATA)
    QString documents;  // the documents folder
    QString prefs;      // <config>/Tallgrove/Rinkvale 4/config
    QString user;       // <documents>/Tallgrove/Rinkvale 4
    QSize screen{1920, 1080};
    QSize available{1920, 1040};
    // The window size the player chose ("1920 * 1080"); empty leaves the program's first-start choice.
    QString resolution;
    UrlRecorder urls;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Main> m_window;
    std::unique_ptr<ConnectionGuard> m_guard;
};

// Puts every program-wide value the start-up sets back to its start value (resetProgramState and the shell's own:
// hints, achievements, challenges, careers, the trace file, the folders, the environment, the style sheet).
void resetShellState();

}  // namespace rkv_test
