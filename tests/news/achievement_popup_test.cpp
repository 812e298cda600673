// The achievement popup's queues: challenges first, one item per OK, entries naming nothing skipped, and the
// online report only while signed in.
#include "foundation/globals.h"
#include "news/achievement_popup.h"
#include "news/achievements.h"
#include "services/online_backend.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// Notes what would be sent instead of sending it. It reports itself available, and a test switches
// signedIn to play a signed-out user.
class RecordingBackend : public OnlineBackend
{
public:
    bool isAvailable() const override { return true; }
    bool isAuthenticated() const override { return signedIn; }
    void awardAchievement(const QString& index) override { sent.append(index); }
    void sendRegistration(const QString& user, const QString&, const QByteArray& digest) override
    {
        registered.append(user);
        digests.append(digest);
    }

    bool signedIn = true;
    QStringList sent;
    QStringList registered;
    QList<QByteArray> digests;
};

class AchievementPopupTest : public ::testing::Test
{
protected:
    // Fills the global lists the popup looks its indexes up in: the achievements and three
    // challenges with the ids 0 to 2. Queued indexes outside these lists name nothing.
    AchievementPopupTest() : m_previousSettings(g_GameSettings)
    {
        defineAchievements();
        for (int i = 0; i < 3; ++i) {
            auto* challenge = new CHistChallenges;
            challenge->id = i;
            challenge->title = QStringLiteral("Challenge %1").arg(i);
            g_HistChallengeList.append(challenge);
        }
        g_GameSettings = &settings;
        // A challenge is set from the start, so a test can see whether the popup clears it.
        settings.hist_challenge = g_HistChallengeList.at(1);
        g_NewAchievementQueue.clear();
        g_CompletedChallengeQueue.clear();
    }
    // Deletes the records, empties the global lists and puts the earlier settings pointer back,
    // because the settings object of the fixture is about to go.
    ~AchievementPopupTest() override
    {
        g_NewAchievementQueue.clear();
        g_CompletedChallengeQueue.clear();
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList.clear();
        qDeleteAll(g_AchievementList);
        g_AchievementList.clear();
        g_GameSettings = m_previousSettings;
        // The backends are locals of the tests, so the pointer must not outlive them.
        ONLINE_BACKEND = nullptr;
    }

    // Walks the popup as the dialog does: the item shown, then OK, until it closes; the indexes shown in order.
    QStringList walk(bool challengeMode)
    {
        QStringList shown;
        bool open = true;
        while (open) {
            AchievementPopupItem item;
            if (currentAchievementPopupItem(challengeMode, item)) {
                shown.append((challengeMode ? QStringLiteral("c") : QStringLiteral("a")) + QString::number(item.index));
                if (!challengeMode)
                    reportAchievementOnline(item.index);
            } else if (challengeMode) {
                // No challenge can be shown, so the walk turns to the achievements without
                // pressing OK. With challenge 99 and achievement 6 queued, this leads straight to
                // "a6".
                challengeMode = false;
                continue;
            }
            open = advanceAchievementPopup(challengeMode);
            // Ends the walk once more than 20 items were shown, so a queue that does not shrink
            // fails the comparison instead of running forever.
            if (shown.size() > 20)
                break;
        }
        return shown;
    }

    GameSettings settings;

private:
    GameSettings* m_previousSettings;
};

TEST_F(AchievementPopupTest, QueueCases)
{
    const struct
    {
        const char* name;
        QList<int32_t> achievements;
        QList<int32_t> challenges;
        QStringList shown;
        QStringList reported;
        bool challengeCleared;
    } cases[] = {
        {"two achievements", {4, 9}, {}, {"a4", "a9"}, {"4", "9"}, false},
        {"one challenge", {}, {2}, {"c2"}, {}, true},
        {"a challenge, then an achievement", {7}, {0}, {"c0", "a7"}, {"7"}, true},
        {"an index outside its list is skipped", {5000, 3, -1}, {}, {"a3"}, {"3"}, false},
        {"a challenge naming nothing", {6}, {99}, {"a6"}, {"6"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBackend backend;
        ONLINE_BACKEND = &backend;
        // An earlier case may have cleared the challenge, so it is set again before each one.
        settings.hist_challenge = g_HistChallengeList.at(1);
        g_NewAchievementQueue = c.achievements;
        g_CompletedChallengeQueue = c.challenges;
        bool challengeMode = false;
        // The call also chooses the mode through its reference parameter, and the walk starts in
        // that mode.
        ASSERT_TRUE(achievementPopupWanted(challengeMode));
        EXPECT_EQ(walk(challengeMode), c.shown);
        EXPECT_EQ(backend.sent, c.reported) << "each achievement reported once, when shown";
        EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
        EXPECT_TRUE(g_CompletedChallengeQueue.isEmpty());
        // The setting becomes null only in the cases that show a challenge. Index 99 names none
        // and leaves it alone.
        EXPECT_EQ(settings.hist_challenge == nullptr, c.challengeCleared);
    }
    // The loop has left both queues empty, which is what this last check relies on.
    bool challengeMode = true;
    EXPECT_FALSE(achievementPopupWanted(challengeMode)) << "nothing queued, no popup";
}

TEST_F(AchievementPopupTest, NothingIsSentWithoutAClientOrSignedOut)
{
    // Relies on ONLINE_BACKEND being null at this point, which the destructor of the fixture sees
    // to after each of its tests.
    EXPECT_FALSE(reportAchievementOnline(3)) << "no client";
    RecordingBackend backend;
    backend.signedIn = false;
    ONLINE_BACKEND = &backend;
    g_NewAchievementQueue = {1, 2};
    EXPECT_EQ(walk(false), (QStringList{"a1", "a2"})) << "the queue advances the same way";
    EXPECT_TRUE(backend.sent.isEmpty());
    // A plain OnlineBackend without the overrides above: a client exists, but nothing can be
    // reported through it.
    OnlineBackend absent;
    ONLINE_BACKEND = &absent;
    EXPECT_FALSE(reportAchievementOnline(1));
}

// Goes through no client, a client without a service and a working one. The first two must refuse,
// and only the third receives the request.
TEST(OnlineRegistration, NothingIsSentWithoutAServiceAndNeverThePassword)
{
    ONLINE_BACKEND = nullptr;
    EXPECT_FALSE(requestOnlineRegistration(QStringLiteral("ansel"), QStringLiteral("a@b.example"),
                                           QStringLiteral("secret")));
    OnlineBackend unavailable;
    ONLINE_BACKEND = &unavailable;
    EXPECT_FALSE(requestOnlineRegistration(QStringLiteral("ansel"), QStringLiteral("a@b.example"),
                                           QStringLiteral("secret")));
    RecordingBackend backend;
    ONLINE_BACKEND = &backend;
    EXPECT_TRUE(requestOnlineRegistration(QStringLiteral("ansel"), QStringLiteral("a@b.example"),
                                          QStringLiteral("secret")));
    // Has to hold before first() is called on the digests, since both lists grow together.
    ASSERT_EQ(backend.registered, QStringList{QStringLiteral("ansel")});
    EXPECT_FALSE(backend.digests.first().contains("secret"));
    EXPECT_EQ(backend.digests.first().size(), 32);
    // The backend is a local of this test, and no fixture resets the pointer here.
    ONLINE_BACKEND = nullptr;
}

}  // namespace
