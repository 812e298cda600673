// The online client against the local account service: its five states and their moves, the remembered login,
// forced logouts, refused and bad answers, registrations and the log events. The client's clock is the test's.
#include "support/widgets/local_account_service.h"
#include "ui/online/online_client.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using rkv_test::LocalAccountService;

// Holds the four state questions a client answers as one value, so that a test compares a whole
// state at once and a change in one flag cannot slip by while another is checked. The tests build
// on this: they create a client, tick it against a local service under a clock they move
// themselves, then compare its flags, its recorded responses and the listener actions.
struct Flags
{
    bool connecting, available, authenticated, enabled;
    bool operator==(const Flags& o) const
    {
        return connecting == o.connecting && available == o.available && authenticated == o.authenticated &&
               enabled == o.enabled;
    }
};
// Lets a failed comparison print readable values: kAvailable appears as 0/1/0/1. The order is
// connecting, available, authenticated, enabled.
std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << f.connecting << '/' << f.available << '/' << f.authenticated << '/' << f.enabled;
}

// The values are assigned by position, so their order must follow the members of Flags.
Flags flagsOf(const OnlineClient& c)
{
    return {c.isConnecting(), c.isAvailable(), c.isAuthenticated(), c.isEnabled()};
}

// Four of the five states. The fifth, reconnecting while still signed in, is written out in the
// one test that reaches it.
const Flags kConnecting{true, false, false, true};
const Flags kAvailable{false, true, false, true};
const Flags kLoggedIn{false, true, true, true};
const Flags kGivenUp{false, false, false, false};

// Gives each test its own store directory, service, clock and action list. The clients call back
// into this object for the time and for their notifications, so they must not outlive it; the
// tests keep them in local pointers.
class OnlineClientTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_store.isValid()); }

    // Every client of a test gets the same store path, which is how a second client can find the
    // login a first one remembered. All of them also read the same clock and report into the same
    // action list.
    std::unique_ptr<OnlineClient> makeClient(const QString& address)
    {
        auto client = std::make_unique<OnlineClient>(address, m_store.path(), [this] { return m_now; });
        client->AddListener([this](ONLINE_BACKEND_LISTENER_ACTIONS a) { m_actions.push_back(a); });
        return client;
    }

    // ADD_FAILURE records the service's own error text but does not leave the test; the false
    // result lets the caller's ASSERT_TRUE do that.
    bool startService()
    {
        if (!m_service.start()) {
            ADD_FAILURE() << m_service.error().toStdString();
            return false;
        }
        return true;
    }

    // Ticks without moving the clock until the condition holds or the kit has been quiet for long.
    static bool pumpUntil(OnlineClient& client, const std::function<bool()>& done)
    {
        // At most 200 rounds. The condition is tested before each round, so one that already holds
        // costs no tick, and once more at the end, so that the last tick counts. As m_now stands
        // still here, no time limit of the client can run out while it waits.
        for (int i = 0; i < 200 && !done(); ++i) {
            client.kit().waitForIncoming(100);
            client.Tick();
        }
        return done();
    }

    // A connected client, available.
    std::unique_ptr<OnlineClient> connected()
    {
        auto client = makeClient(m_service.address());
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns nothing. The
        // client is handed back even if it never became available. The service must have been
        // started before.
        EXPECT_TRUE(pumpUntil(*client, [&] { return client->isAvailable(); }));
        return client;
    }

    // Counts over the whole test, because the action list is never cleared and all clients write
    // to it.
    int stateChanges() const { return int(std::count(m_actions.begin(), m_actions.end(), ONLINE_BACKEND_STATE_CHANGED)); }

    QTemporaryDir m_store;
    LocalAccountService m_service;
    // Milliseconds. The first client of a test starts at 1000, so the time since its start is
    // m_now - 1000.
    uint32_t m_now = 1000;
    std::vector<ONLINE_BACKEND_LISTENER_ACTIONS> m_actions;
};

TEST_F(OnlineClientTest, GivesUpAtTheFirstTickPastTwentyAndAHalfSecondsWithoutTheService)
{
    // Nobody listens on this port, so the client stays in its first connection attempt.
    auto client = makeClient(QStringLiteral("127.0.0.1:%1").arg(LocalAccountService::unusedPort()));
    EXPECT_EQ(flagsOf(*client), kConnecting);
    EXPECT_TRUE(m_actions.empty()) << "construction tells nobody";
    // 41 ticks of 500 ms reach 20.5 s. That equals the limit of 20 s plus the last gap of 0.5 s
    // without passing it, so the client must still be trying.
    for (int tick = 1; tick <= 41; ++tick) {
        m_now += 500;
        client->Tick();
        ASSERT_EQ(flagsOf(*client), kConnecting) << "tick " << tick;
    }
    m_now += 500;  // 21 s since connecting began: more than 20 s plus the tick's gap
    client->Tick();
    EXPECT_EQ(flagsOf(*client), kGivenUp);
    EXPECT_EQ(stateChanges(), 1);
    // Both calls are turned down at once, as their false result shows, with no request to wait
    // for.
    EXPECT_FALSE(client->Login(QStringLiteral("ansel"), QStringLiteral("pw"), false));
    EXPECT_FALSE(client->Register(QStringLiteral("ansel"), QStringLiteral("a@b.example"), QStringLiteral("pw")));
    m_now += 500;
    client->Tick();
    EXPECT_EQ(stateChanges(), 1) << "a client that gave up stays inert";
}

// A long pause between two ticks is not charged to the connection attempt. The start moves along
// with it, so the limit is reached 5 s later on the clock.
TEST_F(OnlineClientTest, AFiveSecondGapBetweenTicksMovesTheConnectionStart)
{
    auto client = makeClient(QStringLiteral("127.0.0.1:%1").arg(LocalAccountService::unusedPort()));
    // These ticks use up 5 s of the limit in the usual steps, before the pause comes.
    for (int tick = 1; tick <= 10; ++tick) {
        m_now += 500;
        client->Tick();
    }
    m_now += 5000;  // the event loop was busy
    client->Tick();
    // Without the gap the client would give up at 21 s; the 5 s do not count.
    while (m_now - 1000 < 21000 + 5000 - 500) {
        m_now += 500;
        client->Tick();
        ASSERT_EQ(flagsOf(*client), kConnecting) << (m_now - 1000);
    }
    // The loop ended at 25.5 s, still connecting. This step makes it 26 s, and without the pause
    // of 5 s that is the 21 s at which the client gives up.
    m_now += 500;
    client->Tick();
    EXPECT_EQ(flagsOf(*client), kGivenUp);
}

TEST_F(OnlineClientTest, AnAddressOffThisMachineIsRefusedAndTheClientGivesUp)
{
    // Covers hosts that are not this machine, a local address without a port, and a port above
    // 65535.
    for (const char* address : {"192.0.2.7:4000", "service.example:4000", "127.0.0.1", "", "10.0.0.1:99999"}) {
        auto client = makeClient(QString::fromLatin1(address));
        // The state is final right after construction, with no tick and no time passed, unlike a
        // connection that runs into its limit.
        EXPECT_EQ(flagsOf(*client), kGivenUp) << address;
        // The refusal text tells a rejected address from a service that merely did not answer.
        EXPECT_FALSE(client->kit().refusal().isEmpty()) << address;
        m_now += 500;
        client->Tick();
        EXPECT_EQ(flagsOf(*client), kGivenUp) << address;
    }
    // The name localhost passes the check as well. Only the address is judged here: the client is
    // never ticked, so no service has to run.
    EXPECT_TRUE(OnlineClient(QStringLiteral("localhost:4000"), QString()).kit().refusal().isEmpty());
}

TEST_F(OnlineClientTest, ConnectsLogsInAndOutAndARefusedLoginChangesNothing)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("ansel"), QStringLiteral(" two  blanks "), QStringLiteral("a@b.example")));
    auto client = connected();
    EXPECT_EQ(flagsOf(*client), kAvailable);
    // Going from connecting to available is reported as a single change.
    EXPECT_EQ(stateChanges(), 1);

    // A true result says only that the request went out. Success or failure arrives later as a
    // response, which is why the tests wait for the response count to grow.
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral("wrong"), false));
    EXPECT_FALSE(client->isAuthenticated()) << "not before the answer";
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == 1; }));
    EXPECT_TRUE(client->responses().last().failed);
    EXPECT_EQ(client->responses().last().name, QStringLiteral("login"));
    EXPECT_FALSE(client->responses().last().message.isEmpty()) << "the user is told";
    EXPECT_EQ(flagsOf(*client), kAvailable);

    // The password goes as typed, blanks and all.
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral("two blanks"), false));
    // "two blanks" is what remains of " two  blanks " once outer blanks are trimmed and inner ones
    // merged, so this login would succeed if either side tidied the password.
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == 2; }));
    EXPECT_FALSE(client->isAuthenticated()) << "a simplified password is another password";
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral(" two  blanks "), false));
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == 3; }));
    EXPECT_FALSE(client->responses().last().failed);
    EXPECT_EQ(flagsOf(*client), kLoggedIn);
    EXPECT_EQ(client->GetDisplayName(), QStringLiteral("ansel"));

    // Logging out needs no pumping: the flags and the new record are there as soon as the call
    // returns.
    const int before = client->responses().size();
    EXPECT_TRUE(client->Logout(false));
    EXPECT_EQ(flagsOf(*client), kAvailable);
    EXPECT_EQ(client->GetDisplayName(), QString());
    ASSERT_EQ(client->responses().size(), before + 1);
    EXPECT_EQ(client->responses().last().name, QStringLiteral("logout"));
    // A logout by the user has an empty value; one brought about by the service says "forced".
    EXPECT_EQ(client->responses().last().value, QString());
    EXPECT_FALSE(client->Logout(false));
    EXPECT_EQ(client->responses().size(), before + 1) << "nothing appended";
}

TEST_F(OnlineClientTest, ARememberedLoginIsRestoredAtTheNextStartAndAnUnrememberedOneIsNot)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("ansel"), QStringLiteral("pw"), QStringLiteral("a@b.example")));
    // The pass without remembering comes first, while the store holds no login. In the other order
    // it would also depend on the logout having cleared the store.
    for (bool remember : {false, true}) {
        {
            // The inner block destroys this client while it is signed in, like a program closed
            // without logging out.
            auto first = connected();
            ASSERT_TRUE(first->Login(QStringLiteral("ansel"), QStringLiteral("pw"), remember));
            ASSERT_TRUE(pumpUntil(*first, [&] { return first->isAuthenticated(); }));
        }
        auto second = connected();
        if (!remember) {
            EXPECT_EQ(flagsOf(*second), kAvailable);
            EXPECT_TRUE(second->responses().isEmpty());
            continue;
        }
        // There is no wait after connected(), which returns once the client is available. The
        // restored login must therefore be complete by then.
        EXPECT_EQ(flagsOf(*second), kLoggedIn);
        EXPECT_EQ(second->GetDisplayName(), QStringLiteral("ansel"));
        ASSERT_EQ(second->responses().size(), 1);
        EXPECT_EQ(second->responses().first().name, QStringLiteral("login"));
        // The value "reauth" marks a login taken from the store, not typed by the user.
        EXPECT_EQ(second->responses().first().value, QStringLiteral("reauth"));
        // Logging out forgets the remembered login.
        EXPECT_TRUE(second->Logout(false));
        // The client is gone before the next one opens the same store, so the third start sees
        // what the logout left there.
        second.reset();
        auto third = connected();
        EXPECT_EQ(flagsOf(*third), kAvailable);
    }
}

TEST_F(OnlineClientTest, TheServiceEndingTheSessionLogsTheUserOutForced)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("ansel"), QStringLiteral("pw"), QStringLiteral("a@b.example")));
    auto client = connected();
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral("pw"), true));
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->isAuthenticated(); }));
    // Asks the service over its control channel to end the session; the client is not told by the
    // test and has to learn of it while pumping.
    QJsonObject end;
    end.insert(QStringLiteral("request"), QStringLiteral("endSession"));
    end.insert(QStringLiteral("userName"), QStringLiteral("ansel"));
    ASSERT_FALSE(m_service.control(end).isEmpty());
    ASSERT_TRUE(pumpUntil(*client, [&] { return !client->isAuthenticated(); }));
    EXPECT_EQ(flagsOf(*client), kAvailable);
    EXPECT_EQ(client->responses().last().name, QStringLiteral("logout"));
    EXPECT_EQ(client->responses().last().value, QStringLiteral("forced"));
}

TEST_F(OnlineClientTest, LosingTheServiceReconnectsAndKeepsTheLoginFlag)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("ansel"), QStringLiteral("pw"), QStringLiteral("a@b.example")));
    auto client = connected();
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral("pw"), false));
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->isAuthenticated(); }));
    m_service.stop();
    // The client notices the loss only while it is being ticked, so the test pumps until it is no
    // longer available.
    ASSERT_TRUE(pumpUntil(*client, [&] { return !client->isAvailable(); }));
    EXPECT_EQ(flagsOf(*client), (Flags{true, false, true, true})) << "reconnecting, still signed in";
    // The limit was for the first connection only, long gaps between ticks included.
    m_now += 30000;
    // One gap of 30 s, then 60 ticks of 500 ms: 60 s in all, far beyond the 21 s that end a first
    // connection. The client must go on trying.
    client->Tick();
    for (int tick = 0; tick < 60; ++tick) {
        m_now += 500;
        client->Tick();
    }
    EXPECT_TRUE(client->isEnabled());
    EXPECT_TRUE(client->isConnecting());
}

TEST_F(OnlineClientTest, BadAnswersChangeNoState)
{
    ASSERT_TRUE(startService());
    auto client = connected();
    struct Case
    {
        // No account is added in this test; the user name alone picks the kind of answer.
        const char* user;
        uint32_t wait;  // injected milliseconds before the answer counts
    } cases[] = {{"garbled", 0}, {"bare", 0}, {"silent", 10500}, {"talker", 0}};
    for (const Case& c : cases) {
        const int before = client->responses().size();
        ASSERT_TRUE(client->Login(QString::fromLatin1(c.user), QStringLiteral("pw"), true)) << c.user;
        // pumpUntil() never moves the clock, so where the client has to run out of patience the
        // 10.5 s are added here, after the request was sent.
        if (c.wait) {
            m_now += c.wait;
            client->Tick();
        }
        ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == before + 1; })) << c.user;
        const OnlineResponse& r = client->responses().last();
        EXPECT_TRUE(r.failed) << c.user;
        EXPECT_FALSE(r.message.isEmpty()) << c.user;
        EXPECT_LE(r.message.size(), 255) << c.user;
        EXPECT_EQ(flagsOf(*client), kAvailable) << c.user;
        // The kit keeps its own login flag and list of open requests. Both must be clean too, or
        // the next case would start with leftovers from this one.
        EXPECT_FALSE(client->kit().isAuthenticated()) << c.user;
        EXPECT_EQ(client->kit().pendingRequests(), 0) << c.user;
    }
}

TEST_F(OnlineClientTest, EveryRegistrationAnswerGivesOneRecordWithItsMessage)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("taken"), QStringLiteral("pw"), QStringLiteral("used@b.example")));
    auto client = connected();
    const QString badName =
        QStringLiteral("The username is invalid!\nYou can only use the alphabet, numbers, the minus sign and the underscore.");
    struct Case
    {
        // Each row gives the name and mail to register, then the expected failure flag, message
        // and value. Some names make the service answer in a particular way; the others are judged
        // by the accounts and addresses already known.
        const char* user;
        const char* mail;
        bool failed;
        QString message;
        // Filled only when the answer supplies it: "fresh_one-2" gets its mail address back, while
        // "quiet" succeeds with an empty value, and so do all failures.
        const char* value;
    } cases[] = {
        {"fresh_one-2", "fresh@b.example", false, QString(), "fresh@b.example"},
        {"quiet", "quiet@b.example", false, QString(), ""},
        {"taken", "other@b.example", true, QStringLiteral("The Username is already in use!"), ""},
        {"bad name", "x@b.example", true, badName, ""},
        {"newcomer", "used@b.example", true, QStringLiteral("E-Mail already in use!"), ""},
        {"nomail", "nowhere", true, QStringLiteral("E-Mail is invalid!"), ""},
        {"numbered", "n@b.example", true, QStringLiteral("The response was invalid! Please try again."), ""},
        {"oddity", "o@b.example", true, QStringLiteral("The request was invalid. Please try again!"), ""},
        {"talker", "t@b.example", true, QStringLiteral("The request was invalid. Please try again!"), ""},
    };
    for (const Case& c : cases) {
        const int before = client->responses().size();
        ASSERT_TRUE(client->Register(QString::fromLatin1(c.user), QString::fromLatin1(c.mail), QStringLiteral("pw")));
        // One client serves all rows, so each row waits for exactly one record more than before
        // it.
        ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == before + 1; })) << c.user;
        const OnlineResponse& r = client->responses().last();
        EXPECT_EQ(r.name, QStringLiteral("register")) << c.user;
        EXPECT_EQ(r.failed, c.failed) << c.user;
        EXPECT_EQ(r.message, c.message) << c.user;
        EXPECT_EQ(r.value, QString::fromLatin1(c.value)) << c.user;
        EXPECT_EQ(flagsOf(*client), kAvailable) << "registering does not log in";
    }
}

TEST_F(OnlineClientTest, TheLogEventsReachTheServiceOnlyWhenLoggedIn)
{
    ASSERT_TRUE(startService());
    ASSERT_TRUE(m_service.addUser(QStringLiteral("ansel"), QStringLiteral("pw"), QStringLiteral("a@b.example")));
    auto client = connected();
    // Attributes are kept by kind, in separate maps for integers, flags and texts, and end up side
    // by side in one JSON object.
    EventAttributes season;
    season.integers[QStringLiteral("season_score")] = 71;
    season.integers[QStringLiteral("season_year")] = 2026;
    season.flags[QStringLiteral("team_made_playoffs")] = true;
    season.flags[QStringLiteral("team_won_playoffs")] = false;
    season.texts[QStringLiteral("team_name")] = QStringLiteral("Harrowgate Pike");
    // This is the largest unsigned 64-bit number. It travels as text because a JSON number read as
    // a double cannot hold it exactly.
    season.texts[QStringLiteral("world_id")] = QStringLiteral("18446744073709551615");
    // Both calls fail before login. The count of two events at the service further down shows that
    // they were dropped, not kept for later.
    EXPECT_FALSE(client->AddSeason(season));
    EXPECT_FALSE(client->AwardAchievementById(7));
    ASSERT_TRUE(client->Login(QStringLiteral("ansel"), QStringLiteral("pw"), false));
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->isAuthenticated(); }));
    const int before = client->responses().size();
    EXPECT_TRUE(client->AwardAchievementById(7));
    EXPECT_TRUE(client->AddSeason(season));
    // Each accepted event brings one response, and the responses are expected in the order of the
    // calls.
    ASSERT_TRUE(pumpUntil(*client, [&] { return client->responses().size() == before + 2; }));
    EXPECT_EQ(client->responses().at(before).name, QStringLiteral("rkv4_awardAchievement"));
    EXPECT_EQ(client->responses().at(before + 1).name, QStringLiteral("rkv4_addSeason"));
    EXPECT_FALSE(client->responses().at(before + 1).failed);

    QJsonObject ask;
    ask.insert(QStringLiteral("request"), QStringLiteral("events"));
    const QJsonArray events = m_service.control(ask).value(QStringLiteral("events")).toArray();
    ASSERT_EQ(events.size(), 2);
    // The number 7 is sent with the game's prefix, as "rkv4_7".
    EXPECT_EQ(events[0].toObject().value(QStringLiteral("achievement")).toString(), QStringLiteral("rkv4_7"));
    const QJsonObject sent = events[1].toObject();
    EXPECT_EQ(sent.value(QStringLiteral("eventKey")).toString(), QStringLiteral("rkv4_addSeason"));
    EXPECT_EQ(sent.value(QStringLiteral("season_score")).toInt(), 71);
    // Flags arrive as the integers 1 and 0, not as JSON booleans.
    EXPECT_EQ(sent.value(QStringLiteral("team_made_playoffs")).toInt(), 1);
    EXPECT_EQ(sent.value(QStringLiteral("team_won_playoffs")).toInt(), 0);
    EXPECT_EQ(sent.value(QStringLiteral("team_name")).toString(), QStringLiteral("Harrowgate Pike"));
    EXPECT_EQ(sent.value(QStringLiteral("world_id")).toString(), QStringLiteral("18446744073709551615"));
    // The season given above has no such entry; the event is tied to the user who is logged in.
    EXPECT_EQ(sent.value(QStringLiteral("account")).toString(), QStringLiteral("ansel"));
}

// The limit of 255 includes the three dots: of 1000 letters 252 remain, followed by "...". A text
// within the limit comes back unchanged.
TEST(OnlineClientTexts, ServiceTextsAreCutToTheMessageLength)
{
    EXPECT_EQ(cutServiceText(QStringLiteral("short")), QStringLiteral("short"));
    const QString cut = cutServiceText(QString(1000, QLatin1Char('y')));
    EXPECT_EQ(cut.size(), 255);
    EXPECT_TRUE(cut.endsWith(QLatin1String("...")));
}

}  // namespace
