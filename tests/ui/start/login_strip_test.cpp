// The start screen's login strip against the local account service: its three views, login, logout, the profile
// page, refusals shown on the start screen, and the registration dialog from "New user? Register"; pictures of
// the strip and the dialog on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "foundation/config_file.h"
#include "platform/platform.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/local_account_service.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_new_user_dialog.h"
#include "ui/online/online_client.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/text_inputs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The texts the window cuts, apart from the bottom strip's "/" separators (5 pixels wide since they were built;
// not part of this work).
QStringList ownCutTextsLoginStrip(const QWidget* window)
{
    QStringList cut;
    for (const QString& line : rkv_test::cutTexts(window))
        if (!line.contains(QLatin1String("\"startscreen_line\"")))
            cut << line;
    return cut;
}

using rkv_test::LocalAccountService;
using rkv_test::ShellFixture;

// Brings the widgets up to date without ticking the client: queued events, then pending
// deleteLater deletions, then the events those caused. Answers from the service need pumpUntil
// instead.
void settleLoginStrip()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Null both when the program has no base screen and when another screen is current, so one
// assertion in the caller covers both cases.
StartScreen* startScreenLoginStrip(const ShellFixture& fx)
{
    return fx.baseScreen() ? qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen()) : nullptr;
}

// Starts the program with the service address set in its key file.
void startWithService(ShellFixture& fx, const QString& address, const QSize& window = QSize())
{
    // The folder has to exist before the key file is written, and the address has to be in the
    // file before the program starts, because the client is expected right after the start. A
    // failed ASSERT leaves this helper without starting the program.
    QDir().mkpath(fx.prefs);
    ASSERT_TRUE(writeConfigValue(fx.prefs, QStringLiteral("online_service"), address));
    // The default QSize() is invalid (-1 by -1) and selects the plain start; a real size goes to
    // startForWindow.
    if (window.isValid())
        fx.startForWindow(window);
    else
        fx.start();
}

// Ticks the program's client as its timer would, until the condition holds.
bool pumpUntil(ShellFixture& fx, const std::function<bool()>& done)
{
    // Each round waits for incoming data, lets the link handle it and settles the widgets. The
    // condition is asked before each round, so one that already holds costs no tick, and the limit
    // of 200 rounds keeps a silent service from hanging the test. Without a client the loop is
    // skipped.
    OnlineClient* client = fx.baseScreen()->onlineLink()->client();
    for (int i = 0; client && i < 200 && !done(); ++i) {
        client->kit().waitForIncoming(100);
        fx.baseScreen()->onlineLink()->tick();
        settleLoginStrip();
    }
    // Asked once more after the loop, so a condition that came true in the last round still
    // counts.
    return done();
}

// Login, Logout and the profile button share one object name, so the text tells them apart; the
// profile button's text is the user name. Hidden buttons are found too, which expectView needs to
// check that they are hidden.
QPushButton* loginButton(const StartScreen* s, const QString& text)
{
    for (QPushButton* b : s->findChildren<QPushButton*>(QStringLiteral("login_button")))
        if (b->text() == text)
            return b;
    return nullptr;
}

LineEdit* edit(const StartScreen* s, const char* name)
{
    return s->findChild<LineEdit*>(QLatin1String(name));
}

// The input and its holder go by the same object name, so the holder is the label of that name
// which is not a LineEdit.
QLabel* holder(const StartScreen* s, const char* name)
{
    for (QLabel* l : s->findChildren<QLabel*>(QLatin1String(name)))
        if (!qobject_cast<LineEdit*>(static_cast<QObject*>(l)))
            return l;
    return nullptr;
}

QLabel* label(const QWidget* parent, const char* name)
{
    return parent->findChild<QLabel*>(QLatin1String(name));
}

// The three states of the strip that expectView can check. Each control it looks at belongs to
// exactly one of them.
enum class View { NotConnected, LoggedOut, LoggedIn };

// Which of the strip's controls are on view, as the user sees them.
void expectView(const StartScreen* s, View view)
{
    // Every control is checked in every view, so one left over from the previous view fails as
    // well as one that is missing. For LoggedIn, out is false and in is true: only Logout may
    // show. isVisibleTo(s) leaves aside whether the start screen itself is on view. The program
    // must have been started with a service address, since the strip has no connection_info label
    // without one.
    const bool out = view == View::LoggedOut, in = view == View::LoggedIn;
    EXPECT_EQ(label(s, "connection_info")->isVisibleTo(s), view == View::NotConnected);
    EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("register_button"))->isVisibleTo(s), out);
    EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("startscreen_checkbox"))->isVisibleTo(s), out);
    EXPECT_EQ(holder(s, "_LoginUser")->isVisibleTo(s), out);
    EXPECT_EQ(holder(s, "_LoginPassword")->isVisibleTo(s), out);
    EXPECT_EQ(loginButton(s, QStringLiteral("Login"))->isVisibleTo(s), out);
    EXPECT_EQ(loginButton(s, QStringLiteral("Logout"))->isVisibleTo(s), in);
}

// Fills in the form and presses Login, but does not wait: the caller has to pump until the answer
// it expects has arrived.
void typeLogin(StartScreen* s, const QString& user, const QString& password, bool remember)
{
    edit(s, "_LoginUser")->setText(user);
    edit(s, "_LoginPassword")->setText(password);
    s->findChild<CheckBoxYellow*>(QStringLiteral("startscreen_checkbox"))->setChecked(remember);
    QTest::mouseClick(loginButton(s, QStringLiteral("Login")), Qt::LeftButton);
}

TEST(LoginStrip, WithoutAServiceAddressTheProgramHasNoClient)
{
    ShellFixture fx;
    fx.start();
    EXPECT_EQ(fx.baseScreen()->onlineLink()->client(), nullptr);
    // Without an address the label does not exist at all; it is not merely hidden.
    EXPECT_EQ(startScreenLoginStrip(fx)->findChild<QWidget*>(QStringLiteral("connection_info")), nullptr);
}

TEST(LoginStrip, AnAddressOffThisMachineShowsOnlyThatTheServiceCannotBeReached)
{
    ShellFixture fx;
    // This address belongs to a range reserved for documentation. The client is created but stays
    // disabled, so the final message is there at once and nothing has to be pumped.
    startWithService(fx, QStringLiteral("192.0.2.7:4000"));
    StartScreen* s = startScreenLoginStrip(fx);
    ASSERT_TRUE(s);
    ASSERT_TRUE(fx.baseScreen()->onlineLink()->client());
    expectView(s, View::NotConnected);
    EXPECT_EQ(label(s, "connection_info")->text(), QStringLiteral("Could not connect to the online services!"));
    EXPECT_FALSE(fx.baseScreen()->onlineLink()->client()->isEnabled());
}

TEST(LoginStrip, ANewUserRegistersLogsInOpensHisProfileAndLogsOut)
{
    LocalAccountService service;
    // The service has to be running before its address is handed to the program.
    ASSERT_TRUE(service.start()) << service.error().toStdString();
    ShellFixture fx;
    startWithService(fx, service.address());
    StartScreen* s = startScreenLoginStrip(fx);
    ASSERT_TRUE(s);
    OnlineClient* client = fx.baseScreen()->onlineLink()->client();
    ASSERT_TRUE(client);
    // The program's timer may have reached the service during the start-up already.
    if (!client->isAvailable()) {
        expectView(s, View::NotConnected);
        EXPECT_EQ(label(s, "connection_info")->text(), QStringLiteral("Trying to connect to online services..."));
    }
    ASSERT_TRUE(pumpUntil(fx, [&] { return client->isAvailable(); }));
    expectView(s, View::LoggedOut);

    // "New user? Register" opens the registration dialog.
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("register_button")), Qt::LeftButton);
    settleLoginStrip();
    auto* dialog = qobject_cast<CreateNewUserDialog*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(dialog);
    // Looks the field up in the open dialog at each call, so it is of use only as long as that
    // dialog exists.
    auto field = [&](const char* name) { return dialog->panel()->findChild<LineEditYellow*>(QLatin1String(name)); };
    auto* ok = dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(ok);
    field("username")->setText(QStringLiteral("new_skater"));
    field("email")->setText(QStringLiteral("skater@rink.example"));
    field("email_conf")->setText(QStringLiteral("skater@rink.example"));
    // The password has two spaces in the middle and one at the end, the confirmation below only
    // the single one in the middle. They would match if spaces were trimmed or collapsed, so the
    // refusal shows that the texts are compared exactly as typed.
    field("pw")->setText(QStringLiteral("ice  cold "));
    field("pw_conf")->setText(QStringLiteral("ice cold"));
    QTest::mouseClick(ok, Qt::LeftButton);
    settleLoginStrip();
    ASSERT_EQ(fx.baseScreen()->currentDialog(), dialog) << "a differing confirmation keeps the dialog open";
    EXPECT_FALSE(label(dialog->panel(), "registration_problem")->text().isEmpty());
    // No pending request means that the dialog refused the form itself, before the service was
    // asked.
    EXPECT_EQ(client->kit().pendingRequests(), 0) << "nothing sent";
    field("pw_conf")->setText(QStringLiteral("ice  cold "));
    QTest::mouseClick(ok, Qt::LeftButton);
    settleLoginStrip();
    // The dialog closes before the test starts pumping for the answer; the result then appears in
    // the start screen's login_outcome label.
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    QLabel* outcome = label(s, "login_outcome");
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(pumpUntil(fx, [&] { return outcome->isVisibleTo(s); }));
    EXPECT_TRUE(outcome->text().startsWith(QLatin1String("Registered"))) << outcome->text().toStdString();
    // Registering does not log the user in: the strip still offers the login.
    expectView(s, View::LoggedOut);

    // A refused login is told on the start screen and keeps the typed texts.
    typeLogin(s, QStringLiteral("new_skater"), QStringLiteral("ice cold"), false);
    // Waits for the exact text and not for visibility, because the label already shows the outcome
    // of the registration and a visibility check would succeed at once.
    ASSERT_TRUE(pumpUntil(fx, [&] { return outcome->text() == QLatin1String("The user name or the password is wrong."); }));
    expectView(s, View::LoggedOut);
    EXPECT_EQ(edit(s, "_LoginPassword")->text(), QStringLiteral("ice cold"));

    // The password as typed logs in.
    typeLogin(s, QStringLiteral("new_skater"), QStringLiteral("ice  cold "), false);
    ASSERT_TRUE(pumpUntil(fx, [&] { return client->isAuthenticated(); }));
    expectView(s, View::LoggedIn);
    // Once logged in, the strip has a button with the user's name as its text, which opens the
    // profile page.
    QPushButton* profile = loginButton(s, QStringLiteral("new_skater"));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isVisibleTo(s));
    QList<QUrl> opened;
    // The handler takes the place of the real one, so the click records the address and no browser
    // opens. It writes to a local list by reference, which is why the previous handler is put back
    // right after the click.
    const platform::OpenUrlHandler previous = platform::setOpenUrlHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QTest::mouseClick(profile, Qt::LeftButton);
    platform::setOpenUrlHandler(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://accounts.rinkvale.example/profiles/new_skater"));

    QTest::mouseClick(loginButton(s, QStringLiteral("Logout")), Qt::LeftButton);
    // Settling is enough here: the logout changes the view and the client's state without waiting
    // for an answer.
    settleLoginStrip();
    expectView(s, View::LoggedOut);
    EXPECT_FALSE(client->isAuthenticated());
}

TEST(LoginStrip, ARegistrationWhileTheServiceIsUnreachableIsRefusedWithAMessage)
{
    ShellFixture fx;
    // A port on this machine where nobody listens: unlike the address off this machine, it leaves
    // the client trying, and the strip says so.
    startWithService(fx, QStringLiteral("127.0.0.1:%1").arg(LocalAccountService::unusedPort()));
    StartScreen* s = startScreenLoginStrip(fx);
    ASSERT_TRUE(s);
    expectView(s, View::NotConnected);
    EXPECT_EQ(label(s, "connection_info")->text(), QStringLiteral("Trying to connect to online services..."));
    // The dialog is requested directly because the register button is hidden while the strip is
    // not connected.
    fx.baseScreen()->openDialog(DialogRequest::newUser());
    settleLoginStrip();
    auto* dialog = qobject_cast<CreateNewUserDialog*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    settleLoginStrip();
    EXPECT_EQ(fx.baseScreen()->currentDialog(), dialog) << "stays open";
    EXPECT_FALSE(label(dialog->panel(), "registration_problem")->text().isEmpty());
    QTest::mouseClick(dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button")), Qt::LeftButton);
    settleLoginStrip();
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << "CANCEL closes";
}

TEST(LoginStripOnX, TheStripsThreeViewsAndTheRegistrationDialogAtBothSizes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    // One service and one user serve both window sizes; the user is added here, so no registration
    // has to run before the pictures.
    LocalAccountService service;
    ASSERT_TRUE(service.start()) << service.error().toStdString();
    ASSERT_TRUE(service.addUser(QStringLiteral("harbour_pike"), QStringLiteral("pw"), QStringLiteral("h@rink.example")));
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        // Takes one picture and checks the same window. The suffix comes from the enclosing loop,
        // so "login_strip_logged_in" at 1440 by 900 becomes login_strip_logged_in_1440x900.png.
        auto shoot = [&](Main* window, const QString& name) {
            QTest::mouseMove(window, QPoint(2, 2));
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name + suffix;
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
            const QStringList problems = rkv_test::layoutProblems(window) + ownCutTextsLoginStrip(window);
            EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        };
        {
            // The block ends this program before the next one starts with the address of the
            // running service.
            ShellFixture fx;
            startWithService(fx, QStringLiteral("192.0.2.7:4000"), size);
            shoot(fx.window(), QStringLiteral("login_strip_not_connected"));
        }
        ShellFixture fx;
        startWithService(fx, service.address(), size);
        StartScreen* s = startScreenLoginStrip(fx);
        ASSERT_TRUE(s);
        ASSERT_TRUE(pumpUntil(fx, [&] { return fx.baseScreen()->onlineLink()->client()->isAvailable(); }));
        // The login is refused on purpose, so the logged out picture includes the message. Waiting
        // for visibility is enough here, since nothing was reported earlier in this newly started
        // program.
        typeLogin(s, QStringLiteral("harbour_pike"), QStringLiteral("wrong"), false);
        ASSERT_TRUE(pumpUntil(fx, [&] { return label(s, "login_outcome")->isVisibleTo(s); }));
        shoot(fx.window(), QStringLiteral("login_strip_logged_out"));
        typeLogin(s, QStringLiteral("harbour_pike"), QStringLiteral("pw"), false);
        ASSERT_TRUE(pumpUntil(fx, [&] { return fx.baseScreen()->onlineLink()->client()->isAuthenticated(); }));
        shoot(fx.window(), QStringLiteral("login_strip_logged_in"));
        fx.baseScreen()->openDialog(DialogRequest::newUser());
        settleLoginStrip();
        auto* dialog = qobject_cast<CreateNewUserDialog*>(fx.baseScreen()->currentDialog());
        ASSERT_TRUE(dialog);
        // Only the user name is filled in before OK is pressed, so the picture is taken after an
        // attempt to register and not of an untouched form.
        dialog->panel()->findChild<LineEditYellow*>(QStringLiteral("username"))->setText(QStringLiteral("bad name"));
        QTest::mouseClick(dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
        settleLoginStrip();
        shoot(fx.window(), QStringLiteral("registration_dialog"));
    }
}

}  // namespace
