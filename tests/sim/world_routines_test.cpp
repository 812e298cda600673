// Tests of the day advance's world-wide dated steps: trade offer countdowns, the season-long achievement, the
// national-team managers' review, the clubs' daily fields and the lineup audit.
#include "support/fixture_world.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "sim/day_advance.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace rkv_test;

namespace {

// Lets the day's world-wide steps run against a small world and the test's own settings. The tests
// reach those steps through global lists and pointers, so whatever a test appends there outlives
// it unless the destructor empties it; a new test that fills another global list must clear that
// one too.
class WorldRoutinesTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the world already stands when the settings
    // pointer is saved, and the settings object exists before the body makes it global.
    WorldRoutinesTest() : m_previousSettings(g_GameSettings)
    {
        g_GameSettings = &settings;
        world.league->m_bPlayable = true;
        defineAchievements();
    }
    ~WorldRoutinesTest() override
    {
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        // A club refers to its manager by index into g_PersonalList, so the indexes are reset
        // before that list is emptied and none is left pointing past its end.
        for (CTeam* team : qAsConst(g_TeamList))
            team->generalManagerId = -1;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_AchievementList);
        g_AchievementList.clear();
        g_NewAchievementQueue.clear();
        for (Nation* nation : qAsConst(world.nations))
            nation->results.clear();
        // The settings member is destroyed after this body, so the global pointer must stop
        // referring to it here.
        g_GameSettings = m_previousSettings;
    }

    // A human general manager for the club, who keeps every task for himself.
    CPersonal* addHumanManager(CTeam* team)
    {
        auto* manager = new CPersonal;
        manager->humanManager = true;
        manager->aiRosterMoves = false;
        manager->aiTrades = false;
        manager->teamId = team->GetId();
        g_PersonalList.append(manager);
        // The index is that of the entry just appended, so the append has to come first: the first
        // manager gets 0.
        team->generalManagerId = g_PersonalList.size() - 1;
        team->humanTeam = true;
        return manager;
    }

    TradeOffer* addOffer(int proposer, int partner, uint16_t status)
    {
        auto* offer = new TradeOffer;
        // Taken before the append, the id equals the offer's place in the list: 0 for the first
        // offer, 1 for the second. The list owns the offer from then on and the fixture's
        // destructor deletes it.
        offer->id = g_TradeOfferList.size();
        offer->proposerTeamId = proposer;
        offer->partnerTeamId = partner;
        offer->status = status;
        g_TradeOfferList.append(offer);
        return offer;
    }

    // The world-wide steps of one day.
    void runDay(const QDate& date)
    {
        // The date reaches the routines through this context alone; the world state's own current
        // date is not moved. The human side is looked up on each call, after the test has added
        // its managers.
        DayContext day;
        day.today = date;
        day.human = findHumanSide();
        dayWorldRoutines(day);
    }

    FixtureWorld world;
    GameSettings settings;

private:
    GameSettings* m_previousSettings;
};

TEST_F(WorldRoutinesTest, AHumanClubsOfferCountsDownWhileTheComputersWaitsForItsPartner)
{
    addHumanManager(world.teams.at(0));
    TradeOffer* human = addOffer(0, 1, TRADE_STATUS_BY_HUMAN);
    human->answerDelay = 2;
    TradeOffer* computer = addOffer(1, 2, TRADE_STATUS_PROPOSED);
    computer->answerDelay = 2;
    const QDate today = FixtureWorld::kToday;
    runDay(today);
    EXPECT_EQ(human->answerDelay, 1);
    // The delay of 2 went to 1 on the first day and goes to 0 on this one; the third day shows
    // that it does not drop below zero.
    runDay(today.addDays(1));
    runDay(today.addDays(2));
    EXPECT_EQ(human->answerDelay, 0);  // and stays there once answered
    EXPECT_EQ(computer->answerDelay, 2) << "a computer club's offer is answered at once, not counted down";
}

TEST_F(WorldRoutinesTest, AnAgreedOfferLapsesOnceItsConfirmationDaysAreUsed)
{
    // The partner is run by a human, so the proposed offer waits for him instead of being answered.
    addHumanManager(world.teams.at(1));
    TradeOffer* agreed = addOffer(0, 1, TRADE_STATUS_AGREED);
    // One day left means two runs: the first takes the count from 1 to 0 and leaves the offer
    // agreed, the second finds 0 and refuses it.
    agreed->daysToConfirm = 1;
    // It has the same clubs and the same count as the agreed offer, so only the status can explain
    // why its days are not used up.
    TradeOffer* proposed = addOffer(0, 1, TRADE_STATUS_PROPOSED);
    proposed->daysToConfirm = 1;
    runDay(FixtureWorld::kToday);
    EXPECT_EQ(agreed->daysToConfirm, 0);
    EXPECT_EQ(agreed->status, TRADE_STATUS_AGREED);
    runDay(FixtureWorld::kToday.addDays(1));
    EXPECT_EQ(agreed->status, TRADE_STATUS_REFUSED);
    EXPECT_EQ(proposed->daysToConfirm, 1);
    EXPECT_EQ(proposed->status, TRADE_STATUS_PROPOSED);
}

// The human club's season records: `count` seasons from 1900 on, a title in each season listed.
void setSeasonRecords(CTeam* team, int count, QList<int> titles)
{
    // The records belong to the team's list, so the previous case's are deleted before new ones
    // are built. Titles are positions in the list, not years: 5 marks the season 1905. A count of
    // 0 just empties the list.
    qDeleteAll(team->seasonRecords);
    team->seasonRecords.clear();
    for (int i = 0; i < count; ++i) {
        auto* record = new TeamSeasonRecord(team->GetId());
        record->seasonYear = 1900 + i;
        record->champion = titles.contains(i);
        team->seasonRecords.append(record);
    }
}

TEST_F(WorldRoutinesTest, ACenturyWithoutATitleEarnsItsAchievementOnlyOnTheTwentyNinthOfJune)
{
    struct Case {
        const char* what;
        int seasons;
        QList<int> titles;
        bool challengeMode;
        QDate date;
        bool earned;
    };
    const QDate june29(2021, 6, 29);
    // The run must be exactly 99 seasons, as 98 and 100 both fail. It starts with the latest
    // title's own season: of 120 records numbered 0 to 119, a title at 21 leaves 21 to 119, which
    // is 99, while one at 22 leaves 98. The earlier title at 5 must not matter.
    const Case cases[] = {
        {"99 seasons, never a title", 99, {}, true, june29, true},
        {"98 seasons, never a title", 98, {}, true, june29, false},
        {"100 seasons, never a title", 100, {}, true, june29, false},
        {"99 seasons counted from the last title", 120, {5, 21}, true, june29, true},
        {"98 seasons counted from the last title", 120, {22}, true, june29, false},
        {"outside challenge mode", 99, {}, false, june29, false},
        {"another day", 99, {}, true, QDate(2021, 6, 28), false},
    };
    CTeam* club = world.teams.at(0);
    addHumanManager(club);
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An achievement earned in one case would still be set in the next, so both the flag and
        // the queue start clean each time.
        AchievementAt(29)->achieved = false;
        g_NewAchievementQueue.clear();
        settings.challenge_mode = c.challengeMode;
        setSeasonRecords(club, c.seasons, c.titles);
        runDay(c.date);
        EXPECT_EQ(AchievementAt(29)->achieved, c.earned);
        EXPECT_EQ(g_NewAchievementQueue, c.earned ? QList<int32_t>{29} : QList<int32_t>{});
    }
    // The fixture's destructor resets neither the records nor the current manager index, so the
    // test does it itself.
    setSeasonRecords(club, 0, {});
    g_CurrentManagerIndex = -1;
}

TEST_F(WorldRoutinesTest, AHumanNationalManagerMayLoseThePostOnlyAfterHisNationFell)
{
    auto addNationalTeam = [](const Nation* nation) {
        auto* team = new CTeam;
        team->id = g_NationalTeamList.size();
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->GetIndex());
        g_NationalTeamList.append(team);
        return team;
    };
    Nation* canada = world.nations.at(0);
    Nation* usa = world.nations.at(1);
    CTeam* canadaTeam = addNationalTeam(canada);
    addNationalTeam(usa);
    auto* manager = new CPersonal;
    manager->humanManager = true;
    manager->job = JOB_GM_HEAD_COACH;  // a national team's manager is found by his post
    g_PersonalList.append(manager);

    const int year = g_WorldState->current_year;
    const QDate june30(year, 6, 30);
    // Last year Canada led the ranking; this year the United States pass them.
    canada->results = {{1000, uint16_t(year - 1), false, -1}};
    usa->results = {{500, uint16_t(year - 1), false, -1}, {900, uint16_t(year), false, -1}};
    // A larger ranking number is a worse place. Checking the fall first keeps a mistake in the
    // results above from passing as a manager who was merely lucky.
    ASSERT_GT(canada->GetWorldRanking(uint16_t(year)), canada->GetWorldRanking(uint16_t(year - 1)));

    // About half of the draws dismiss him.
    int dismissed = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // A dismissal sets this to -1, so he is given the post back before every draw.
        manager->nationalTeamId = canadaTeam->GetId();
        g_Random.seed(seed);
        g_Random.reload();  // the first words of a small seed are small themselves
        runDay(june30);
        dismissed += manager->nationalTeamId == -1;
    }
    // Both outcomes have to occur among the twelve seeds: 0 would mean he is never dismissed, 12
    // that the fall alone decides it.
    EXPECT_GT(dismissed, 0);
    EXPECT_LT(dismissed, 12);

    // Ranked the same as last year: never.
    usa->results.clear();
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        manager->nationalTeamId = canadaTeam->GetId();
        g_Random.seed(seed);
        g_Random.reload();  // the first words of a small seed are small themselves
        runDay(june30);
        EXPECT_EQ(manager->nationalTeamId, canadaTeam->GetId()) << "seed " << seed;
    }
}

TEST_F(WorldRoutinesTest, ClubsDailyFieldsStartAfreshAndAChangedComputerRosterIsChecked)
{
    CTeam* human = world.teams.at(0);
    CTeam* computer = world.teams.at(1);
    addHumanManager(human);
    // Values other than the expected ones are planted in both clubs, so that a step which did
    // nothing would show.
    for (CTeam* team : {human, computer}) {
        team->todaysPlayerSalaries = 1234;
        team->unsetMarker = 7;
        team->rosterChanged = true;
    }
    runDay(FixtureWorld::kToday);
    for (CTeam* team : {human, computer}) {
        EXPECT_EQ(team->todaysPlayerSalaries, 0);
        EXPECT_EQ(team->unsetMarker, -999999999);
    }
    EXPECT_FALSE(computer->rosterChanged) << "the computer's roster check ran and cleared the flag";
    EXPECT_TRUE(human->rosterChanged) << "a club whose roster moves a human makes keeps the flag";
}

TEST_F(WorldRoutinesTest, TheDebugAuditNamesAPlayerInAnotherClubsLineupWithoutChangingIt)
{
    world.generateRosters();
    CTeam* club = world.teams.at(0);
    CTeam* other = world.teams.at(1);
    CPlayer* stranger = nullptr;
    // Goalies are passed over because the player goes into a defence slot, where the audit should
    // object to his club and not to his position.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player->teamId == other->GetId() && player->Position != POSITION_GOALIE) {
            stranger = player;
            break;
        }
    ASSERT_NE(stranger, nullptr);
    club->lines.lists[TeamLineSet::Defence][0] = stranger->GetId();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("trace.txt"));
    ASSERT_TRUE(openTraceFile(path));
    const bool previousTrace = g_trace_mode;
    // Switched on only after the trace file has opened, so a failed assertion above cannot leave
    // the mode changed for later tests.
    g_trace_mode = true;
    runDay(QDate(2020, 9, 1));
    runDay(QDate(2020, 9, 2));  // only on the 1st of a month
    // The file is closed before it is read back, so that everything written is in it.
    closeTraceFile();
    g_trace_mode = previousTrace;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // The text stops after the club's name and dash, so what the audit writes beyond that is not
    // compared. Passing both names in one call fills the two markers in a single pass, even if a
    // name held a percent sign.
    const QString expected = QStringLiteral(" - %1 wrong lineup (def) (%2 - ")
                                 .arg(stranger->GetFullName(), club->GetFullName());
    int found = 0;
    for (const QString& line : qAsConst(lines))
        found += line.contains(expected);
    // One match covers both days: 0 would mean the audit missed the player on the 1st, 2 that it
    // ran on the 2nd as well.
    EXPECT_EQ(found, 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(club->lines.lists[TeamLineSet::Defence][0], stranger->GetId());
}

}  // namespace
