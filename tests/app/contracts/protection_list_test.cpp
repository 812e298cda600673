// The expansion-draft protection list's rules: the draft it is drawn up for, the three quota modes with their
// summary lines and refusals, one position rule for counting and testing, the second quotas once the draft is
// under way, and the assistant.
#include "app/contracts/protection_list.h"

#include "commands/draft_commands.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Position ratings that make `best` his best-rated position whatever his listed one.
void rateBestAt(CPlayer* player, int best)
{
    // Passing -1 for best matches no row, so every row gets 2 and no position stands out; the test
    // of a player without ratings starts from that state.
    for (int row = 0; row < player->PositionCount; ++row)
        player->SetPositionRating(uint16_t(row), 0, row == best ? 18 : 2);
}

// Puts one expansion draft for the fixture's league into the global draft list for the length of a
// test. The struct owns the draft and the list holds only a pointer to it, so a copy of this
// struct would delete the same draft twice.
struct ProtectionWorld
{
    FixtureWorld world;
    CTeam* club = nullptr;
    Draft* draft = nullptr;

    // The four numbers are the first quotas, and which of them are zero decides the mode: 1/0/1/1
    // gives Positions, 1/2/0/0 gives GoaliesAndSkaters and 0/3/0/0 gives Players.
    ProtectionWorld(uint16_t goalies, uint16_t skaters, uint16_t forwards, uint16_t defencemen)
    {
        g_WorldState->game_mode = 1;  // every organisation player may be protected
        club = world.teams.at(0);
        draft = new Draft;
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = world.league->GetId();
        // Tomorrow counts as still to come, so protectionDraftFor finds this draft when it is
        // asked with kToday.
        draft->m_Date = FixtureWorld::kToday.addDays(1);
        draft->m_iMinimumAgeOne = -1;
        draft->m_nProtectGoalies = goalies;
        draft->m_nProtectSkaters = skaters;
        draft->m_nProtectForwards = forwards;
        draft->m_nProtectDefencemen = defencemen;
        // Each second quota is one above its first quota, so a summary shows which set was used:
        // with one goalie allowed, the text reads "/ 1" before the draft and "/ 2" once it is
        // under way.
        draft->m_nRefillGoalies = uint16_t(goalies + 1);
        draft->m_nRefillSkaters = uint16_t(skaters + 1);
        draft->m_nRefillForwards = uint16_t(forwards + 1);
        draft->m_nRefillDefencemen = uint16_t(defencemen + 1);
        g_DraftList.append(draft);
    }
    ~ProtectionWorld()
    {
        // The pointer must leave the global list before the draft is deleted, or the next reader
        // of the list would follow a dangling pointer.
        g_DraftList.removeAll(draft);
        delete draft;
    }
    // The listed position and the best-rated one are set apart from each other, so a test can make
    // them disagree and see which of them the rules follow.
    CPlayer* player(int listed, int best)
    {
        CPlayer* p = world.addFictionalPlayer(club, 0, listed, 5, 27);
        rateBestAt(p, best);
        return p;
    }
};

TEST(ProtectionList, TheDraftIsTheLeaguesFirstExpansionDraftFromToday)
{
    ProtectionWorld w(2, 18, 0, 0);
    auto past = std::make_unique<Draft>();
    past->m_bExpansionDraft = true;
    past->m_iExpansionLeagueId = w.world.league->GetId();
    past->m_Date = FixtureWorld::kToday.addDays(-1);
    // Yesterday's draft goes to the front of the list, so a search that took the first expansion
    // draft of the league without looking at its date would return this one.
    g_DraftList.prepend(past.get());
    EXPECT_EQ(protectionDraftFor(w.world.league->GetId(), FixtureWorld::kToday), w.draft);
    EXPECT_EQ(protectionDraftFor(w.world.league->GetId() + 1, FixtureWorld::kToday), nullptr);
    // With the flag cleared, the only expansion draft left for the league is yesterday's, and that
    // one is too old to be returned.
    w.draft->m_bExpansionDraft = false;
    EXPECT_EQ(protectionDraftFor(w.world.league->GetId(), FixtureWorld::kToday), nullptr);
    // The unique_ptr frees the record when the test ends, so the list has to let go of it first.
    // The checks above are EXPECTs, which do not leave the test early, so this line is reached
    // even when one fails.
    g_DraftList.removeAll(past.get());
}

TEST(ProtectionList, ANewDraftRecordGivesTheGoaliesAndSkatersLine)
{
    // A default-constructed draft brings its own quotas, 2 goalies and 18 skaters. No club is
    // involved, so the counts in the state stay at zero; the space at the end of the expected text
    // is part of the line.
    Draft draft;
    ProtectionState state;
    state.mode = protectionModeOf(draft);
    state.first = protectionQuotas(draft, false);
    EXPECT_EQ(state.mode, ProtectionMode::GoaliesAndSkaters);
    EXPECT_EQ(protectionSummary(state), QStringLiteral("PROTECTED GOALIES: 0 / 2  -  PROTECTED SKATER: 0 / 18 "));
}

// One row for each quota mode. The texts are compared character by character, including the space
// that ends the goalies-and-skaters line and is missing from the other two.
struct ModeCase {
    const char* name;
    uint16_t goalies, skaters, forwards, defencemen;
    ProtectionMode mode;
    const char* fullLine;     // the summary once the class of the next request is full
    const char* refusal;      // the refusal of one more skater (listed a centre, best at defence)
};

// The same goalie, defender and forward fill all three modes: one place in each class under
// Positions, 1 goalie and 2 skaters under GoaliesAndSkaters, and 3 of 3 under Players. The fourth
// player must then be refused.
TEST(ProtectionList, TheThreeModesCountAndRefuseByOneRule)
{
    const ModeCase cases[] = {
        {"positions", 1, 0, 1, 1, ProtectionMode::Positions,
         "PROTECTED GOALIES: 1 / 1  -  PROTECTED DEFENDER: 1 / 1  -  PROTECTED FORWARDS: 1 / 1",
         "Already 1 Defender protected!"},
        {"goalies and skaters", 1, 2, 0, 0, ProtectionMode::GoaliesAndSkaters,
         "PROTECTED GOALIES: 1 / 1  -  PROTECTED SKATER: 2 / 2 ", "Already 2 Skater protected!"},
        {"players", 0, 3, 0, 0, ProtectionMode::Players, "PROTECTED PLAYER: 3 / 3", "Already 3 Player(s) protected!"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProtectionWorld w(c.goalies, c.skaters, c.forwards, c.defencemen);
        EXPECT_EQ(protectionModeOf(*w.draft), c.mode);
        CPlayer* goalie = w.player(POSITION_GOALIE, POSITION_GOALIE);
        CPlayer* defender = w.player(POSITION_LEFT_DEFENCE, POSITION_LEFT_DEFENCE);
        CPlayer* forward = w.player(POSITION_CENTRE, POSITION_CENTRE);
        // Listed a centre but rated best at defence: he is counted and tested as a defenceman.
        CPlayer* oddOne = w.player(POSITION_CENTRE, POSITION_LEFT_DEFENCE);
        // The answer only judges the request; the command is what puts the player on the list.
        // Each request therefore has to be followed by its command, or the next answer would still
        // count the old list.
        for (CPlayer* p : {goalie, defender, forward}) {
            const ProtectionAnswer answer = answerProtectionRequest(*w.club, w.draft, false, p);
            ASSERT_EQ(answer.kind, ProtectionAnswer::Protect) << answer.message.toStdString();
            (void)commands::protectPlayer(*w.club, *p, false);
        }
        EXPECT_EQ(protectionSummary(protectionStateOf(*w.club, *w.draft, false)), QLatin1String(c.fullLine));
        // Under Positions both the defender and the forward place are taken, so the wording of the
        // refusal shows the class used: it names the defender because his best rating counts and
        // not his listing as a centre.
        const ProtectionAnswer refused = answerProtectionRequest(*w.club, w.draft, false, oddOne);
        EXPECT_EQ(refused.kind, ProtectionAnswer::Refuse);
        EXPECT_EQ(refused.message, QLatin1String(c.refusal));
        EXPECT_EQ(w.club->protectedList.size(), 3);
    }
}

// The single goalie place goes to keeper. The other two players have listing and best rating
// crossed, so each of them would get the opposite answer if the listed position decided.
TEST(ProtectionList, AGoalieListedAsASkaterIsProtectedOrRefusedAsAGoalie)
{
    ProtectionWorld w(1, 18, 0, 0);
    CPlayer* keeper = w.player(POSITION_GOALIE, POSITION_GOALIE);
    CPlayer* listedSkater = w.player(POSITION_CENTRE, POSITION_GOALIE);
    CPlayer* listedGoalie = w.player(POSITION_GOALIE, POSITION_CENTRE);
    (void)commands::protectPlayer(*w.club, *keeper, false);
    const ProtectionAnswer goalie = answerProtectionRequest(*w.club, w.draft, false, listedSkater);
    EXPECT_EQ(goalie.kind, ProtectionAnswer::Refuse);
    EXPECT_EQ(goalie.message, QStringLiteral("Already 1 Goalie(s) protected!"));
    // Listed a goalie but rated best at centre: a skater, not a request that does nothing.
    EXPECT_EQ(answerProtectionRequest(*w.club, w.draft, false, listedGoalie).kind, ProtectionAnswer::Protect);
    // The count is still 1 because the last two players were only asked about and never passed to
    // the command.
    EXPECT_EQ(countProtected(w.club->protectedList).goalies, 1);
}

TEST(ProtectionList, APlayerWithoutPositionRatingsIsADefenceman)
{
    ProtectionWorld w(2, 18, 0, 0);
    CPlayer* unrated = w.player(POSITION_CENTRE, -1);
    // The helper leaves every row at 2, so the rows are set to 0 here to make a player with no
    // rating at all. He is listed a centre, which shows that the defenceman class is the fallback
    // and not his listing.
    for (int row = 0; row < unrated->PositionCount; ++row)
        unrated->SetPositionRating(uint16_t(row), 0, 0);
    EXPECT_EQ(protectionClassOf(*unrated), ProtectionClass::Defenceman);
}

TEST(ProtectionList, OnceTheDraftIsUnderWayOnlyALossAllowsOneMoreAfterTheQuestion)
{
    ProtectionWorld w(1, 18, 0, 0);
    CPlayer* first = w.player(POSITION_GOALIE, POSITION_GOALIE);
    CPlayer* second = w.player(POSITION_GOALIE, POSITION_GOALIE);
    CPlayer* third = w.player(POSITION_GOALIE, POSITION_GOALIE);
    (void)commands::protectPlayer(*w.club, *first, false);
    // Four picks in a round with the pick at 1 are enough for protectionDraftUnderWay to hold. The
    // first goalie was protected before this, under the first quota.
    w.draft->m_nPicksPerRound = 4;
    w.draft->m_nPick = 1;
    ASSERT_TRUE(protectionDraftUnderWay(*w.draft));

    // The second quota has room, 1 of 2, and the request is refused all the same: room alone is
    // not enough during the draft, the club must also have lost a player.
    const ProtectionAnswer noLoss = answerProtectionRequest(*w.club, w.draft, true, second);
    EXPECT_EQ(noLoss.kind, ProtectionAnswer::Refuse);
    EXPECT_FALSE(noLoss.message.isEmpty());

    w.club->workingFlag2 = true;  // the club has just lost a player
    EXPECT_EQ(protectionSummary(protectionStateOf(*w.club, *w.draft, true)),
              QStringLiteral("PROTECTED GOALIES: 1 / 2  -  PROTECTED SKATER: 0 / 19   -  Please protect one "
                             "additional player!"));
    // During the draft the answer is Confirm and not Protect, so the caller has to put the
    // question before it runs the command.
    EXPECT_EQ(answerProtectionRequest(*w.club, w.draft, true, second).kind, ProtectionAnswer::Confirm);
    (void)commands::protectPlayer(*w.club, *second, true);
    // Protecting a player during the draft uses up the loss, so one lost player gives the right to
    // one addition.
    EXPECT_FALSE(w.club->workingFlag2);
    // The flag is set again to leave the quota as the only reason to refuse: 2 goalies of 2 are
    // protected, and a new loss does not lift that limit.
    w.club->workingFlag2 = true;
    const ProtectionAnswer full = answerProtectionRequest(*w.club, w.draft, true, third);
    EXPECT_EQ(full.kind, ProtectionAnswer::Refuse);
    EXPECT_EQ(full.message, QStringLiteral("Already 2 Goalie(s) protected!"));
}

TEST(ProtectionList, EveryOtherRequestIsRefusedWithItsReason)
{
    ProtectionWorld w(2, 18, 0, 0);
    CPlayer* p = w.player(POSITION_CENTRE, POSITION_CENTRE);
    // A missing player and a missing draft are answered with a refusal, so callers may pass a null
    // pointer for either.
    EXPECT_EQ(answerProtectionRequest(*w.club, w.draft, false, nullptr).kind, ProtectionAnswer::Refuse);
    EXPECT_EQ(answerProtectionRequest(*w.club, nullptr, false, p).kind, ProtectionAnswer::Refuse);
    (void)commands::protectPlayer(*w.club, *p, false);
    const ProtectionAnswer twice = answerProtectionRequest(*w.club, w.draft, false, p);
    EXPECT_EQ(twice.kind, ProtectionAnswer::Refuse);
    EXPECT_FALSE(twice.message.isEmpty());
    (void)commands::protectPlayer(*w.club, *p, false);
    // The command ran twice without regard to the refusal, so it keeps duplicates out by itself
    // and does not rely on the answer having been asked for.
    EXPECT_EQ(w.club->protectedList.size(), 1);  // never listed twice
}

TEST(ProtectionList, TheAssistantFillsTheListByTheFirstQuotas)
{
    ProtectionWorld w(1, 2, 0, 0);
    w.world.generateRosters();
    // Without a draft there are no quotas to fill, and the assistant reports false.
    EXPECT_FALSE(protectByAssistant(*w.club, nullptr));
    ASSERT_TRUE(protectByAssistant(*w.club, w.draft));
    const ProtectionCounts counts = countProtected(w.club->protectedList);
    // The quotas are 1 and 2 and the second ones would be 2 and 3, so these exact counts show that
    // the assistant filled the first quotas and stopped there.
    EXPECT_EQ(counts.goalies, 1);
    EXPECT_EQ(counts.skaters(), 2);
}

}  // namespace
