// Dressing and scratching from the roster within the dressed maximum and the foreigner limit, who may be dressed
// at all, and the training marks with their one-skater and one-goalie rules.
#include "app/roster/roster_row_actions.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Puts a human manager in charge of the first club, with nobody dressed and a dressed maximum of
// 20. The toggles take only a player id, so the club they act for comes from the global manager
// index set here.
class RosterRowActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        club = world.teams.at(0);
        roster = world.rosterOf(club);
        manager = new CPersonal;
        manager->teamId = club->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = uint16_t(g_PersonalList.size() - 1);
        // A fixed maximum makes the 21st player the first one refused, whatever the fixture's
        // rules held before.
        world.rules->DressedList = 20;
        // Clearing the flags leaves each test in control of how many players count as dressed.
        for (CPlayer* p : roster)
            p->Dressed = false;
    }
    void TearDown() override
    {
        // The manager leaves the list before he is deleted, so the list never holds a dangling
        // pointer. Only this one entry is removed.
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
    }
    // Dresses the first `count` players who are no foreigners, straight on the flag.
    void dressNatives(int count)
    {
        for (CPlayer* p : roster)
            if (count > 0 && !world.league->IsPlayerForeigner(p, club)) {
                p->Dressed = true;
                --count;
            }
    }
    // Gives null when nobody fits, so a caller has to check the result before using it.
    CPlayer* firstUndressed(bool foreigner) const
    {
        for (CPlayer* p : roster)
            if (!p->Dressed && world.league->IsPlayerForeigner(p, club) == foreigner)
                return p;
        return nullptr;
    }

    rkv_test::FixtureWorld world{4};
    CTeam* club = nullptr;
    QList<CPlayer*> roster;
    CPersonal* manager = nullptr;
};

}  // namespace

TEST_F(RosterRowActions, ADressedPlayerIsScratchedAndAnUndressedOneDressed)
{
    CPlayer* p = roster.at(4);
    EXPECT_EQ(toggleRosterDress(p->GetId()), RosterDressOutcome::Dressed);
    EXPECT_TRUE(p->Dressed);
    EXPECT_TRUE(p->LineupChanged);
    // Reset by hand: otherwise the last check would pass on the mark left by dressing, without
    // scratching having set anything.
    p->LineupChanged = false;
    EXPECT_EQ(toggleRosterDress(p->GetId()), RosterDressOutcome::Scratched);
    EXPECT_FALSE(p->Dressed);
    EXPECT_TRUE(p->LineupChanged);
}

TEST_F(RosterRowActions, TheTwentyFirstDressedPlayerAsksForTheDressedLimit)
{
    // A high foreigner limit keeps that rule out of play, so the dressed maximum is the only
    // ground for refusal.
    world.rules->MaxForeignPlayers = 99;
    dressNatives(20);
    CPlayer* extra = firstUndressed(false);
    ASSERT_NE(extra, nullptr);
    const RosterDressOutcome outcome = toggleRosterDress(extra->GetId());
    EXPECT_EQ(outcome, RosterDressOutcome::DressedLimit);
    // Each limit has its own request number: 10 for the dressed maximum, 11 for the foreigners.
    EXPECT_EQ(rosterLimitRequest(outcome), 10);
    EXPECT_FALSE(extra->Dressed);
}

TEST_F(RosterRowActions, AForeignerOverTheLimitAsksForTheForeignerLimit)
{
    // With all three limits at zero, even the first foreigner is one too many.
    world.rules->MaxForeignPlayers = 0;
    world.rules->ForeignLimitLeagueNation = 0;
    world.rules->ForeignLimitOtherNation = 0;
    CPlayer* foreigner = firstUndressed(true);
    // The generated roster may hold no foreigner, so the test must be able to supply one.
    if (!foreigner) {
        // Make one: a player from a nation that is not the league's.
        foreigner = world.addFictionalPlayer(club, 4, 3, 5);
        foreigner->Dressed = false;
        roster.append(foreigner);
    }
    // Confirms that the league counts him as a foreigner; without that, a later failure would say
    // nothing about the limit.
    ASSERT_TRUE(world.league->IsPlayerForeigner(foreigner, club));
    // The other foreigners are dressed on the flag, past the check, so the count is already at or
    // over the limit when the last one is tried.
    for (CPlayer* p : roster)
        if (p != foreigner && world.league->IsPlayerForeigner(p, club))
            p->Dressed = true;
    const RosterDressOutcome outcome = toggleRosterDress(foreigner->GetId());
    EXPECT_EQ(outcome, RosterDressOutcome::ForeignerLimit);
    EXPECT_EQ(rosterLimitRequest(outcome), 11);
    EXPECT_FALSE(foreigner->Dressed);
}

TEST_F(RosterRowActions, ALeagueWithoutRulesRefusesToDress)
{
    const uint16_t rulesIndex = world.league->m_nRulesIndex;
    // The size of the list is one past its last index, so the league now points at no rules.
    // Without a maximum to compare against, the toggle refuses as if the roster were full.
    world.league->m_nRulesIndex = uint16_t(g_RulesList.size());
    EXPECT_EQ(toggleRosterDress(roster.at(0)->GetId()), RosterDressOutcome::DressedLimit);
    world.league->m_nRulesIndex = rulesIndex;
}

TEST_F(RosterRowActions, WhoCannotBeDressedFromTheRoster)
{
    CPlayer* waived = roster.at(1);
    // The waiver list is flat: a player's id is followed by a second value, so the two are
    // appended together.
    world.league->m_vWaivers << waived->GetId() << 3;
    CPlayer* status5 = roster.at(2);
    status5->RosterStatus = 5;
    CPlayer* other = world.rosterOf(world.teams.at(1)).at(0);
    // SetUp cleared the flags of the manager's club only. This player is from another club, and a
    // flag left set would spoil the check below.
    other->Dressed = false;
    for (CPlayer* p : {waived, status5, other})
        EXPECT_EQ(toggleRosterDress(p->GetId()), RosterDressOutcome::Nothing) << p->GetId();
    EXPECT_FALSE(waived->Dressed || status5->Dressed || other->Dressed);
    // Ids are looked up in g_PlayerList, so one below zero and one beyond its end both name
    // nobody.
    EXPECT_EQ(toggleRosterDress(-1), RosterDressOutcome::Nothing);
    EXPECT_EQ(toggleRosterDress(g_PlayerList.size() + 10), RosterDressOutcome::Nothing);
    // This comes last because it leaves no current manager for any later toggle. The player tried
    // next has none of the obstacles above, so the missing manager is what stops him.
    g_CurrentManagerIndex = uint16_t(g_PersonalList.size() + 2);
    EXPECT_EQ(toggleRosterDress(roster.at(3)->GetId()), RosterDressOutcome::Nothing) << "no manager";
}

TEST_F(RosterRowActions, AFarmTeamsDressedPlayerIsScratched)
{
    // The world starts with four teams, at 0 to 3, so the new league's first team is at index 4.
    // The parent link set next makes it a farm team of the manager's club.
    world.addLeague(2);
    CTeam* farm = world.teams.at(4);
    farm->parentTeams[0] = club->GetId();
    CPlayer* p = world.addFictionalPlayer(farm, 0, 3, 5);
    p->Dressed = true;
    EXPECT_EQ(toggleRosterDress(p->GetId()), RosterDressOutcome::Scratched);
    EXPECT_FALSE(p->Dressed);
}

TEST_F(RosterRowActions, TrainingMarksKeepOneMentalSkaterAndOneGoalie)
{
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    // The conditional yields a reference to one of the two lists, so append changes the list
    // itself and not a copy.
    for (CPlayer* p : roster)
        (p->IsSkater() ? skaters : goalies).append(p);
    ASSERT_GE(skaters.size(), 2);
    ASSERT_GE(goalies.size(), 2);
    // Marks left over from generation would blur who took a mark from whom.
    for (CPlayer* p : roster)
        for (bool& flag : p->Training.FirstFlags)
            flag = false;
    // Slot 0 holds the mental mark and slot 4 the goalie mark. The three marks in the last loop
    // are found by their enum value in the same array.
    const auto mental = [](const CPlayer* p) { return p->Training.FirstFlags[0]; };
    const auto goalieMark = [](const CPlayer* p) { return p->Training.FirstFlags[4]; };

    // The mental mark is kept once among skaters and once among goalies: the second skater takes
    // it from the first, but the goalie marked in between keeps his.
    EXPECT_TRUE(toggleTrainingMark(QString::number(skaters.at(0)->GetId()), TrainingMark::Mental, roster));
    EXPECT_TRUE(toggleTrainingMark(QString::number(goalies.at(0)->GetId()), TrainingMark::Mental, roster));
    EXPECT_TRUE(toggleTrainingMark(QString::number(skaters.at(1)->GetId()), TrainingMark::Mental, roster));
    EXPECT_FALSE(mental(skaters.at(0))) << "a second skater takes the mark";
    EXPECT_TRUE(mental(skaters.at(1)));
    EXPECT_TRUE(mental(goalies.at(0))) << "a goalie's mental mark stays beside the skater's";

    // The goalie mark is kept once for the whole roster, so even a skater takes it from the
    // goalie.
    toggleTrainingMark(goalies.at(0)->GetId(), TrainingMark::Goalie, roster);
    toggleTrainingMark(skaters.at(2)->GetId(), TrainingMark::Goalie, roster);
    EXPECT_FALSE(goalieMark(goalies.at(0)));
    EXPECT_TRUE(goalieMark(skaters.at(2)));
    toggleTrainingMark(skaters.at(2)->GetId(), TrainingMark::Goalie, roster);
    for (const CPlayer* p : roster)
        EXPECT_FALSE(goalieMark(p)) << "toggling the only mark removes it";

    // These three have no rule of one holder: both skaters are marked in turn and both must still
    // be marked at the end.
    for (const TrainingMark free : {TrainingMark::Physical, TrainingMark::Offensive, TrainingMark::Defensive}) {
        toggleTrainingMark(skaters.at(0)->GetId(), free, roster);
        toggleTrainingMark(skaters.at(1)->GetId(), free, roster);
        EXPECT_TRUE(skaters.at(0)->Training.FirstFlags[int(free)] && skaters.at(1)->Training.FirstFlags[int(free)]);
    }
}

TEST_F(RosterRowActions, ATrainingMarkForNoPlayerChangesNothing)
{
    for (CPlayer* p : roster)
        p->Training.FirstFlags[4] = false;
    // One mark is set beforehand to catch a toggle that clears the other holders before it knows
    // that the id names a player.
    roster.at(0)->Training.FirstFlags[4] = true;
    // The three ids fail differently: below the range, not a number, and one past the last player.
    // QString::toInt gives 0 for "abc", which could pass for a real id unless the failed
    // conversion itself is noticed.
    for (const QString& id : {QStringLiteral("-1"), QStringLiteral("abc"), QString::number(g_PlayerList.size())})
        EXPECT_FALSE(toggleTrainingMark(id, TrainingMark::Goalie, roster)) << id.toStdString();
    EXPECT_TRUE(roster.at(0)->Training.FirstFlags[4]);
}
