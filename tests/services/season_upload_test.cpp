// The season upload at the change of season: the manager's season collected from his records and his club, sent
// through the online client only in challenge mode while signed in, and nothing for a manager without a season.
#include "services/season_upload.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

// Runs the season report against an online client that records instead of sending. The fixture
// puts a human manager with one season record into the fixture world, then hooks the client and
// the reporter into the globals that reportHumanSeasonScore reaches. The tests call that function
// and read what arrived in the client's list. The globals point at members of the fixture, so the
// destructor has to unhook them.
class RecordingClient : public OnlineBackend
{
public:
    bool isAvailable() const override { return true; }
    bool isAuthenticated() const override { return signedIn; }
    bool addSeason(const EventAttributes& attributes) override
    {
        // The attributes are stored even when signed out, so an empty list proves that addSeason
        // was not called at all, not merely that it was refused.
        sent.append(attributes);
        return signedIn;
    }
    bool signedIn = true;
    QList<EventAttributes> sent;
};

class SeasonUploadTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, so world exists before g_GameSettings
    // is saved here. The pointer put back in the destructor is therefore the one in force once the
    // fixture world stood.
    SeasonUploadTest() : m_previousSettings(g_GameSettings)
    {
        g_GameSettings = &settings;
        settings.challenge_mode = true;
        g_WorldState->created_time = 1600000000123LL;
        team = world.teams.at(1);
        manager = new CPersonal;
        // Taken before the append, so the id equals the manager's index in the list.
        manager->id = g_PersonalList.size();
        manager->teamId = team->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The season's main record: 44 wins and 8 overtime losses make 44 * 2 + 8 = 96 points.
        addRecord(1, team->GetLeagueId(), 44, 30, 8, 96, false);
        ONLINE_BACKEND = &client;
        setSeasonScoreReporter(&reporter);
    }
    ~SeasonUploadTest() override
    {
        // The reporter and the client are destroyed with the fixture, so both global pointers are
        // cleared first.
        setSeasonScoreReporter(nullptr);
        ONLINE_BACKEND = nullptr;
        // The list holds a plain pointer; the manager leaves it before the delete so that no
        // dangling entry remains for the world's own teardown.
        g_PersonalList.removeOne(manager);
        delete manager;
        g_GameSettings = m_previousSettings;
    }

    StaffSeasonRecord* addRecord(int kind, int league, int wins, int losses, int otl, int points, bool champion)
    {
        auto* r = new StaffSeasonRecord;
        // Ties the record to the running season; a test that moves current_year therefore leaves
        // the manager without a record for it.
        r->year = uint16_t(g_WorldState->current_year);
        r->teamId = uint16_t(team->GetId());
        r->leagueId = uint16_t(league);
        r->gameKind = uint16_t(kind);
        r->wins = uint16_t(wins);
        r->losses = uint16_t(losses);
        r->overtimeLosses = uint16_t(otl);
        r->points = uint16_t(points);
        r->score = 63;
        r->champion = champion;
        manager->seasonRecords.append(r);
        return r;
    }

    rkv_test::FixtureWorld world;
    GameSettings settings;
    GameSettings* m_previousSettings;
    CTeam* team = nullptr;
    CPersonal* manager = nullptr;
    RecordingClient client;
    OnlineSeasonReporter reporter;
};

TEST_F(SeasonUploadTest, TheSeasonWithItsClubGoesToTheAccountAtTheChangeOfSeason)
{
    // A second record of kind 5, with another league number and the champion mark. It must set
    // both playoff flags without touching the totals: the wins sent stay 44, not 12 or 56.
    addRecord(5, 9999, 12, 4, 0, 0, true);
    reportHumanSeasonScore();
    ASSERT_EQ(client.sent.size(), 1);
    EXPECT_EQ(reporter.sent, 1);
    const EventAttributes& a = client.sent.first();
    EXPECT_EQ(a.integers.value(QStringLiteral("season_score")), 63);
    EXPECT_EQ(a.integers.value(QStringLiteral("season_year")), g_WorldState->current_year);
    EXPECT_EQ(a.integers.value(QStringLiteral("team_wins")), 44);
    EXPECT_EQ(a.integers.value(QStringLiteral("team_losses")), 30);
    EXPECT_EQ(a.integers.value(QStringLiteral("team_otlosses")), 8);
    EXPECT_EQ(a.integers.value(QStringLiteral("team_points")), 96);
    EXPECT_TRUE(a.flags.value(QStringLiteral("team_made_playoffs")));
    EXPECT_TRUE(a.flags.value(QStringLiteral("team_won_playoffs")));
    EXPECT_EQ(a.texts.value(QStringLiteral("team_name")), team->GetName());
    // The world is identified by its creation time, written as decimal text.
    EXPECT_EQ(a.texts.value(QStringLiteral("world_id")), QStringLiteral("1600000000123"));
    EXPECT_TRUE(a.reals.isEmpty());
}

TEST_F(SeasonUploadTest, NothingIsSentOutsideChallengeModeSignedOutOrWithoutASeason)
{
    // One condition is broken at a time and restored before the next, so each empty list can be
    // put down to a single cause.
    settings.challenge_mode = false;
    reportHumanSeasonScore();
    EXPECT_TRUE(client.sent.isEmpty()) << "not a challenge";
    settings.challenge_mode = true;
    client.signedIn = false;
    reportHumanSeasonScore();
    EXPECT_TRUE(client.sent.isEmpty()) << "signed out";
    client.signedIn = true;
    manager->staffRetired = true;
    reportHumanSeasonScore();
    EXPECT_TRUE(client.sent.isEmpty()) << "retired";
    manager->staffRetired = false;
    manager->teamId = -1;
    EventAttributes a;
    EXPECT_FALSE(collectSeasonUpload(*manager, a)) << "no club";
    reportHumanSeasonScore();
    EXPECT_TRUE(client.sent.isEmpty());
    manager->teamId = team->GetId();
    // The only record carries the old year, so one year later there is nothing to collect.
    ++g_WorldState->current_year;
    EXPECT_FALSE(collectSeasonUpload(*manager, a)) << "no record of this season";
    --g_WorldState->current_year;
    // With everything restored the same call sends one season, which shows that the earlier
    // silence came from the broken conditions. No kind 5 record exists here, so both playoff flags
    // are false.
    reportHumanSeasonScore();
    ASSERT_EQ(client.sent.size(), 1);
    EXPECT_FALSE(client.sent.first().flags.value(QStringLiteral("team_made_playoffs")));
    EXPECT_FALSE(client.sent.first().flags.value(QStringLiteral("team_won_playoffs")));
}

}  // namespace
