// The login strip's views, the profile address, the registration form's checks and the outcome lines.
#include "app/start/online_account.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/config_file.h"

// As long as the service is not available the view is NotConnected, even when authenticated is
// true, as in the third row. The connecting flag then just picks one of the two status texts. Once
// the service is available, authenticated chooses between LoggedOut and LoggedIn, and both leave
// the status empty.
TEST(OnlineAccount, TheStripsViewFollowsTheClientsFlags)
{
    const struct
    {
        bool connecting, available, authenticated;
        LoginPanelView view;
        const char* status;
    } cases[] = {
        {true, false, false, LoginPanelView::NotConnected, "Trying to connect to online services..."},
        {false, false, false, LoginPanelView::NotConnected, "Could not connect to the online services!"},
        {true, false, true, LoginPanelView::NotConnected, "Trying to connect to online services..."},
        {false, true, false, LoginPanelView::LoggedOut, ""},
        {false, true, true, LoginPanelView::LoggedIn, ""},
    };
    for (const auto& c : cases) {
        const LoginPanelState s = loginPanelState(c.connecting, c.available, c.authenticated);
        EXPECT_EQ(s.view, c.view);
        EXPECT_EQ(s.status, QString::fromLatin1(c.status));
    }
}

TEST(OnlineAccount, TheProfileAddressEncodesTheNameAndNeedsABase)
{
    const QString base = QStringLiteral("https://accounts.rinkvale.example/profiles/");
    EXPECT_EQ(onlineProfileAddress(base, QStringLiteral("ansel")).toString(),
              QStringLiteral("https://accounts.rinkvale.example/profiles/ansel"));
    // The name carries a slash, dots, a question mark and a hash. Each separator has to be
    // percent-encoded so that the name stays one path segment; unencoded, "/../" could climb out
    // of the profiles folder and "?x=1" would turn into a query.
    const QUrl odd = onlineProfileAddress(base, QStringLiteral("a b/../?x=1#y"));
    EXPECT_EQ(odd.toString(QUrl::FullyEncoded),
              QStringLiteral("https://accounts.rinkvale.example/profiles/a%20b%2F..%2F%3Fx%3D1%23y"));
    EXPECT_EQ(odd.path(QUrl::FullyEncoded), QStringLiteral("/profiles/a%20b%2F..%2F%3Fx%3D1%23y"));
    EXPECT_FALSE(odd.hasQuery());
    EXPECT_FALSE(odd.hasFragment());
    EXPECT_TRUE(onlineProfileAddress(QString(), QStringLiteral("ansel")).isEmpty()) << "no address set";
    EXPECT_TRUE(onlineProfileAddress(base, QString()).isEmpty());
    // Both parts are filled in here, so the empty result comes from the scheme of the base: a file
    // address is not accepted.
    EXPECT_TRUE(onlineProfileAddress(QStringLiteral("file:///etc/"), QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(onlineProfileBase().isEmpty());
}

TEST(OnlineAccount, TheRegistrationFormIsCheckedBeforeItIsSent)
{
    // The password has blanks at both ends and two in the middle. It is valid as it stands, and
    // the last bad row confirms it with "pass word", so the two entries must be compared without
    // trimming or collapsing blanks.
    const RegistrationEntries good{QStringLiteral("ansel_2-b"), QStringLiteral("a@b.example"),
                                   QStringLiteral("a@b.example"), QStringLiteral(" pass  word "),
                                   QStringLiteral(" pass  word ")};
    EXPECT_TRUE(registrationProblem(good, true).isEmpty());
    EXPECT_FALSE(registrationProblem(good, false).isEmpty()) << "not connected";
    struct Case
    {
        const char* what;
        RegistrationEntries entries;
    };
    // Copies the valid entries and changes one thing, so a rejected row can be traced to that
    // single change. The good entries stay untouched for the next row.
    auto with = [&](auto change) {
        RegistrationEntries e = good;
        change(e);
        return e;
    };
    const Case bad[] = {
        {"empty fields", RegistrationEntries{}},
        {"empty password", with([](RegistrationEntries& e) { e.password = e.passwordConfirmation = QString(); })},
        {"blank in the name", with([](RegistrationEntries& e) { e.userName = QStringLiteral("an sel"); })},
        {"odd letter", with([](RegistrationEntries& e) { e.userName = QStringLiteral("ansél"); })},
        {"mail differs", with([](RegistrationEntries& e) { e.mailConfirmation = QStringLiteral("x@b.example"); })},
        {"password differs", with([](RegistrationEntries& e) { e.passwordConfirmation = QStringLiteral("pass word"); })},
    };
    for (const Case& c : bad)
        EXPECT_FALSE(registrationProblem(c.entries, true).isEmpty()) << c.what;
}

TEST(OnlineAccount, EveryAnswerTheUserShouldSeeHasALine)
{
    OnlineResponse refused{QStringLiteral("login"), QString(), true, QStringLiteral("The user name or the password is wrong.")};
    EXPECT_EQ(onlineOutcomeText(refused), refused.message);
    OnlineResponse registered{QStringLiteral("register"), QStringLiteral("a@b.example"), false, QString()};
    EXPECT_TRUE(onlineOutcomeText(registered).startsWith(QLatin1String("Registered")));
    // With the mail address cleared, a successful registration still needs its line.
    registered.value.clear();
    EXPECT_TRUE(onlineOutcomeText(registered).startsWith(QLatin1String("Registered")));
    // A refusal that brings no message of its own must still produce some text.
    EXPECT_FALSE(onlineOutcomeText({QStringLiteral("register"), QString(), true, QString()}).isEmpty());
    // The value "forced" separates a logout the user has to hear about from the ordinary one
    // below, which gives no line.
    EXPECT_FALSE(onlineOutcomeText({QStringLiteral("logout"), QStringLiteral("forced"), false, QString()}).isEmpty());
    EXPECT_TRUE(onlineOutcomeText({QStringLiteral("login"), QString(), false, QString()}).isEmpty());
    EXPECT_TRUE(onlineOutcomeText({QStringLiteral("logout"), QString(), false, QString()}).isEmpty());
}

TEST(OnlineAccount, TheServiceAddressIsASettingOfTheKeyFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Nothing has been written to the folder yet. A missing setting reads as an empty address, and
    // so does an empty folder path, so this check has to come before the write below.
    EXPECT_TRUE(onlineServiceAddress(dir.path()).isEmpty());
    EXPECT_TRUE(onlineServiceAddress(QString()).isEmpty());
    ASSERT_TRUE(writeConfigValue(dir.path(), QStringLiteral("online_service"), QStringLiteral("127.0.0.1:4711")));
    EXPECT_EQ(onlineServiceAddress(dir.path()), QStringLiteral("127.0.0.1:4711"));
}
