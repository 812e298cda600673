// A player's happiness modifiers: which events add, replace or cancel rows, the day counts, escalation, the
// new-team rows, and the tests that read happiness.
#include "database/concern_table.h"
#include "world/leagues/league_test_helpers.h"
#include "world/concern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Restarts the program-wide generator's sequence from a seed.
void reseed(uint32_t seed)
{
    // Both calls are made together each time, so that the same seed gives the same sequence again.
    // The tests build on this: they read the coming draws, reseed, and then let the code under
    // test use those same draws.
    g_Random.seed(seed);
    g_Random.reload();
}

// A club in a league in its regular season, one of its players, and the concern table.
class HappinessWorld : public ::testing::Test
{
protected:
    // The order matters: the club needs the league's id and the player needs the club. The season
    // is set to regular because, as a test below shows, being sent down adds nothing in the
    // off-season.
    void SetUp() override
    {
        CreateConcernTable();
        league = world.addLeague();
        league->m_nSeasonPhase = SEASON_REGULAR;
        club = world.addTeam(league->m_iId);
        player = addPlayer(club, 0);
    }
    void TearDown() override
    {
        // The concerns sit in a global list that outlives the test object. They are deleted and
        // the list emptied, so that the next SetUp does not build on old entries.
        qDeleteAll(g_ConcernList);
        g_ConcernList.clear();
    }
    // Without a team he gets -1 both as club and as organisation and joins no roster. With one,
    // his organisation is set before he is entered in the club's roster.
    CPlayer* addPlayer(CTeam* team, uint16_t nation)
    {
        CPlayer* added = world.addPlayer(team ? team->id : -1);
        added->FranchiseId = team ? team->id : -1;
        added->nation = nation;
        if (team)
            team->AddToFranchiseRoster(added);
        return added;
    }
    // Reads the first value of each row, its kind, up to the player's own row count. Entries that
    // lie beyond the count do not show up.
    std::vector<uint16_t> kinds() const
    {
        std::vector<uint16_t> result;
        for (int row = 0; row < player->HappinessModifierCount; ++row)
            result.push_back(player->GetHappinessModifierValue(row, 0));
        return result;
    }
    // The second value of a row is the number of days left, where 9999 marks a row that does not
    // run out.
    uint16_t daysOfRow(int row) const { return player->GetHappinessModifierValue(row, 1); }
    void setToday(const QDate& date) { world.state.current_date = date; }

    rkv_test::LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;
};

// Events and rows are listed apart because they need not agree. An event can change a row that is
// already there: event 9 on top of row 8 leaves a single row 10.
struct EventCase
{
    const char* name;
    std::vector<uint16_t> events;
    std::vector<uint16_t> rows;
    int32_t happiness;
};

TEST_F(HappinessWorld, EventsAddReplaceAndCancelRows)
{
    // Each total starts from 50. Kind 8 is worth 7, which gives 57. When event 9 follows, row 10
    // takes its place and is worth 25, for 75; adding up 7 and the 15 of kind 9 would give 72
    // instead.
    const EventCase cases[] = {
        {"captaincy raise", {8}, {8}, 57},
        {"the same raise twice adds nothing more", {8, 8}, {8}, 57},
        {"a raise then a reduction leave no captaincy row", {8, 5}, {}, 50},
        {"the biggest reduction then the biggest raise leave none", {7, 10}, {}, 50},
        {"a reduction steps a big raise down", {10, 5}, {9}, 65},
        {"a raise steps a small raise up", {8, 9}, {10}, 75},
        {"a raise steps a reduction back", {7, 8}, {6}, 35},
        {"a role complaint is replaced by a worse one", {13, 24}, {24}, 10},
        {"the role granted ends the complaint", {13, 14}, {}, 50},
        {"the supplementary role granted ends its complaint", {25, 27}, {}, 50},
        {"criticized twice", {29, 30}, {30}, 20},
        {"the same criticism twice counts once", {29, 29}, {29}, 30},
        {"championships are never refused", {28, 28}, {28, 28}, 110},
        {"ice-time rows stand side by side", {3, 4}, {3, 4}, 40},
        {"new-team rows replace each other", {32, 34}, {34}, 20},
        {"jersey-number rows replace each other", {37, 38}, {38}, 40},
        {"events without a row", {1, 2, 18, 19, 20, 21, 23, 31}, {}, 50},
        {"unknown events are ignored", {41, 9999}, {}, 50},
        {"happiness is not clamped", {3, 11, 15, 16, 20, 36}, {3, 11, 15, 16, 36}, -25},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all the cases, so his rows and his total have to go back to empty and
        // 50 before the next list of events.
        player->ResetHappiness();
        for (uint16_t event : c.events)
            player->AddHappinessModifier(event, 100);
        EXPECT_EQ(kinds(), c.rows);
        EXPECT_EQ(player->happiness, c.happiness);
    }
}

TEST_F(HappinessWorld, AWrongLevelRowCancelsAndBlocksTheKindsItNames)
{
    player->SecondRole = 1;  // Franchise Player: the worst "Wrong Level" row, no draw
    player->AddHappinessModifier(4, 0);   // "Icetime" +20
    player->AddHappinessModifier(9, 0);   // captaincy +15
    player->AddHappinessModifier(12, 0);  // "Favourite Team" +10
    ASSERT_EQ(kinds(), (std::vector<uint16_t>{4, 9, 12}));
    // Reads the first number that seed 1 gives and then starts the sequence over. If the generator
    // still gives that number after the event, the event used no draw.
    reseed(1);
    const uint32_t next = g_Random.randInt();
    reseed(1);
    player->AddHappinessModifier(0, 0);
    EXPECT_EQ(g_Random.randInt(), next);  // nothing was drawn
    // Rows 4 and 9 are gone together with their value, while row 12 is left alone and the new row
    // goes to the end. The total was 50 + 20 + 15 + 10 = 95; losing 35 and then 80 makes it -20.
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{12, 2}));
    EXPECT_EQ(player->happiness, 50 + 10 - 80);

    // While it is held the cancelled kinds cannot come back.
    const Concern* icetime = g_ConcernList.at(4);
    EXPECT_FALSE(player->CanAddHappinessModifier(icetime));
    EXPECT_FALSE(player->CanAddHappinessModifier(g_ConcernList.at(12)));  // held already
    EXPECT_TRUE(player->CanAddHappinessModifier(g_ConcernList.at(3)));
    EXPECT_FALSE(player->CanAddHappinessModifier(nullptr));
    player->AddHappinessModifier(4, 0);
    player->AddHappinessModifier(22, 0);
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{12, 2}));
}

// Describes one player and what a kind 0 event should do to him. The last three fields state
// whether a random number may be used at all, the limit it is compared with, and the result when
// it misses.
struct WrongLevelCase
{
    const char* name;
    uint16_t secondRole;
    uint16_t ambition;
    bool draws;
    int threshold;  // the event adds kind 0 when roll + 1 < threshold
    int otherwise;  // the kind added when it does not; -1 none
};

TEST_F(HappinessWorld, BeingSentDownDependsOnRoleAndAmbition)
{
    // The limit grows with ambition. With no role and ambition 14 it is 78, so a draw of 76.5 adds
    // the row and one of 77 does not. A prospect with ambition 16 has a limit of just 42. A depth
    // player who misses his limit gets kind 1 instead of nothing.
    const WrongLevelCase cases[] = {
        {"no role, ambitious", 0, 14, true, 2 * 14 + 50, -1},
        {"no role, not ambitious enough to draw", 0, 11, false, 0, -1},
        {"prospect, ambitious", 5, 16, true, 2 * 16 + 10, -1},
        {"prospect at ambition 12 does not draw", 5, 12, false, 0, -1},
        {"a depth player is hurt either way", 8, 3, true, 2 * 3 + 50, 1},
    };
    for (const WrongLevelCase& c : cases) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            player->ResetHappiness();
            player->SecondRole = c.secondRole;
            player->Ambition = c.ambition;
            reseed(seed);
            // Looks ahead at the draw the event should use and at the number after it. Afterwards
            // the generator must stand at the second number if one draw was made, and still at the
            // first if none was.
            const double draw = g_Random.randScaled(100);
            const uint32_t afterOne = g_Random.randInt();
            reseed(seed);
            const uint32_t first = g_Random.randInt();
            reseed(seed);
            player->AddHappinessModifier(0, 0);
            EXPECT_EQ(g_Random.randInt(), c.draws ? afterOne : first);
            // Stays empty for the cases without a draw, so a row that appears there fails the
            // comparison.
            std::vector<uint16_t> expected;
            if (c.draws && draw + 1 < c.threshold)
                expected.push_back(0);
            else if (c.draws && c.otherwise >= 0)
                expected.push_back(uint16_t(c.otherwise));
            EXPECT_EQ(kinds(), expected);
        }
    }
}

TEST_F(HappinessWorld, BeingSentDownMattersOnlyToAnOrganisationInSeason)
{
    player->SecondRole = 1;
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    player->AddHappinessModifier(0, 0);
    EXPECT_TRUE(kinds().empty());
    // The preseason counts as part of the season. The first try fails for want of an organisation,
    // and the same call with the organisation restored adds kind 2.
    league->m_nSeasonPhase = SEASON_PRESEASON;
    player->FranchiseId = -1;
    player->AddHappinessModifier(0, 0);
    EXPECT_TRUE(kinds().empty());
    player->FranchiseId = club->id;
    player->AddHappinessModifier(0, 0);
    EXPECT_EQ(kinds(), std::vector<uint16_t>{2});
}

TEST_F(HappinessWorld, DayCountsComeFromTheConcernOrTheCaller)
{
    setToday(QDate(2020, 1, 15));
    // The 999 is ignored because this concern brings its own length. The two kinds that follow
    // take the caller's number instead.
    player->AddHappinessModifier(5, 999);   // the concern's 60 days
    player->AddHappinessModifier(36, 45);   // "Number Taken" with the caller's days
    player->AddHappinessModifier(35, 12);   // "New Tactic" with the caller's days
    ASSERT_EQ(kinds(), (std::vector<uint16_t>{5, 36, 35}));
    EXPECT_EQ(daysOfRow(0), 60);
    EXPECT_EQ(daysOfRow(1), 45);
    EXPECT_EQ(daysOfRow(2), 12);
    // A repeated tactic complaint starts its 30 days again instead of adding a second row.
    player->AddHappinessModifier(35, 5);
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{5, 36, 35}));
    // The 5 passed with the repeated complaint is not used either. The row goes back to the
    // concern's own 30 days.
    EXPECT_EQ(daysOfRow(2), 30);
    // A day count beyond the row's range is kept at its largest value instead of wrapping around.
    player->ResetHappiness();
    // The count is held in 16 bits. Without the limit, 70000 would wrap around to 70000 - 65536 =
    // 4464 days.
    player->AddHappinessModifier(40, 70000);
    EXPECT_EQ(daysOfRow(0), 65535);
}

TEST_F(HappinessWorld, RowsRunOutDayByDayAndTheirValueGoesWithThem)
{
    // A date that is neither the 1st nor the 5th keeps the monthly ageing and the escalation out
    // of this test, so that the plain daily countdown is what remains.
    setToday(QDate(2020, 1, 16));
    player->AddHappinessModifier(35, 2);  // -5 for two days
    player->AddHappinessModifier(3, 0);   // permanent "Insufficient Icetime" -30
    ASSERT_EQ(player->happiness, 15);
    player->UpdateHappinessModifiers();
    EXPECT_EQ(daysOfRow(0), 1);
    EXPECT_EQ(daysOfRow(1), 9999);
    player->UpdateHappinessModifiers();
    // The second update brings the tactic row to zero days. It is removed and its 5 points come
    // back, from 15 to 20. The permanent row moves up to index 0, which is why the last check
    // reads row 0.
    EXPECT_EQ(kinds(), std::vector<uint16_t>{3});
    EXPECT_EQ(player->happiness, 20);
    for (int day = 0; day < 100; ++day)
        player->UpdateHappinessModifiers();
    EXPECT_EQ(daysOfRow(0), 9999);
}

TEST_F(HappinessWorld, WrongLevelEscalatesOnlyOnTheFifthWithTheConcernsChance)
{
    setToday(QDate(2020, 1, 6));
    player->SecondRole = 1;
    player->AddHappinessModifier(0, 0);  // kind 2: the end of the ladder
    player->ResetHappiness();
    player->SecondRole = 0;
    // The limit becomes 2 * 30 + 50 = 110, more than a draw of up to 100 plus one can reach. Kind
    // 0 is therefore certain, whatever the seed.
    player->Ambition = 30;  // always kind 0
    player->AddHappinessModifier(0, 0);
    ASSERT_EQ(kinds(), std::vector<uint16_t>{0});
    reseed(3);
    const uint32_t first = g_Random.randInt();
    reseed(3);
    player->UpdateHappinessModifiers();
    EXPECT_EQ(g_Random.randInt(), first);  // no draw away from the 5th
    EXPECT_EQ(kinds(), std::vector<uint16_t>{0});

    setToday(QDate(2020, 2, 5));
    int escalations = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        player->ResetHappiness();
        player->AddHappinessModifier(0, 0);
        // Adding the row above uses a random number itself, so the generator is seeded after it.
        // It is seeded once more after the look-ahead, to give the update the same roll.
        reseed(seed);
        const int roll = 1 + int(100.0 * g_Random.rand());
        reseed(seed);
        player->UpdateHappinessModifiers();
        // The concern's chance is 5 and the roll must be below it, so the rolls 1 to 4 out of 100
        // escalate. Over 400 seeds that is about 16, well inside the bounds checked at the end.
        const bool escalated = 5 > roll;
        EXPECT_EQ(kinds(), std::vector<uint16_t>{uint16_t(escalated ? 1 : 0)}) << "seed " << seed;
        // Kind 0 costs 20 and kind 1 costs 50. An escalation replaces the row, so the total is 50
        // - 50 = 0 and not 50 - 20 - 50.
        EXPECT_EQ(player->happiness, escalated ? 0 : 30);
        EXPECT_EQ(daysOfRow(0), 9999);
        escalations += escalated;
    }
    EXPECT_GT(escalations, 0);
    EXPECT_LT(escalations, 40);
}

// Gives one starting row with its days, the date, and whether a teammate shares his nation. The
// days afterwards are compared only when a row is left.
struct NewTeamCase
{
    const char* name;
    QDate today;
    uint16_t kind;
    uint16_t days;
    bool compatriot;
    std::vector<uint16_t> rows;
    uint16_t daysAfter;
};

TEST_F(HappinessWorld, NewTeamRowsAgeMonthlyWhileHeSettlesIn)
{
    // The 30 days are taken off first and the result picks the row. 260 becomes 230, which is
    // below 240 and turns kind 34 into 33. 140 becomes 110, which is below 120 as well, so kind 34
    // goes down two steps to 32. 59 becomes 29, and the row ends.
    const NewTeamCase cases[] = {
        {"not on the 1st", QDate(2020, 3, 2), 34, 300, true, {34}, 300},
        {"settling in: a month off", QDate(2020, 3, 1), 34, 300, true, {34}, 270},
        {"below 240 days the worst row eases", QDate(2020, 3, 1), 34, 260, true, {33}, 230},
        {"eases twice below 120 days", QDate(2020, 3, 1), 34, 140, true, {32}, 110},
        {"30 to 59 days end when settling in", QDate(2020, 3, 1), 32, 59, true, {}, 0},
        {"below 30 days end anyway", QDate(2020, 3, 1), 33, 29, false, {}, 0},
        {"not settling in: nothing moves", QDate(2020, 3, 1), 34, 300, false, {34}, 300},
    };
    CPlayer* mate = addPlayer(club, 1);
    player->Adaptability = 0;  // settles in only beside a compatriot
    for (const NewTeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        setToday(c.today);
        // The player's nation is 0. Switching his teammate between 0 and 1 turns settling in on
        // and off, since an adaptability of 0 leaves him no other way.
        mate->nation = c.compatriot ? 0 : 1;
        player->ResetHappiness();
        player->AddHappinessModifier(c.kind, c.days);
        player->UpdateHappinessModifiers();
        EXPECT_EQ(kinds(), c.rows);
        if (!c.rows.empty()) {
            EXPECT_EQ(daysOfRow(0), c.daysAfter);
        }
        int32_t expected = 50;
        // The expected total is built from the concern table, where a kind is its own index. The
        // test checks that the total matches the row that is left, not what that row is worth.
        for (uint16_t kind : c.rows)
            expected += g_ConcernList.at(kind)->happinessChange;
        EXPECT_EQ(player->happiness, expected);
    }
}

TEST_F(HappinessWorld, SettlingInLooksForACompatriotOnTheTeamOrTheParentsFarmPlayers)
{
    CTeam* parent = world.addTeam(league->m_iId);
    // The compatriot search goes from the club to its parent's roster through this link.
    club->parentTeams[0] = parent->id;
    player->nation = 2;
    player->secondNation = 3;
    player->Adaptability = 0;
    EXPECT_FALSE(player->IsSettlingIn());  // alone: he counts for nobody, and the draw fails
    CPlayer* loaned = addPlayer(parent, 3);
    loaned->teamId = parent->id;
    EXPECT_FALSE(player->IsSettlingIn());  // plays for the parent itself
    // His organisation is still the parent, but he now plays for the same club as the player. Both
    // are needed: a moment ago he was in the same organisation and did not count.
    loaned->teamId = club->id;
    EXPECT_TRUE(player->IsSettlingIn());   // a farm player of the parent with his second nation
    player->Adaptability = 21;
    // The compatriot is sent back to the parent so that he cannot be the reason. What remains is
    // adaptability 21 against a draw that stays below 21.
    loaned->teamId = parent->id;
    EXPECT_TRUE(player->IsSettlingIn());   // 1 + 20u never exceeds 21
}

TEST_F(HappinessWorld, LevelRowsGoWhenHeIsBackWithHisOrganisation)
{
    player->SecondRole = 1;
    player->AddHappinessModifier(0, 0);
    CTeam* farm = world.addTeam(league->m_iId);
    // His organisation is still the club while he plays for the farm team. The two differ, so he
    // has not come back and the row has to stay.
    player->teamId = farm->id;
    player->RemoveLevelHappinessModifier();
    EXPECT_EQ(kinds(), std::vector<uint16_t>{2});
    // Club and organisation agree again. The row goes and its 80 points are returned, which brings
    // the total back to 50.
    player->teamId = club->id;
    player->RemoveLevelHappinessModifier();
    EXPECT_TRUE(kinds().empty());
    EXPECT_EQ(player->happiness, 50);
}

TEST_F(HappinessWorld, ADamagedRowCountStaysConsistent)
{
    // A record whose count says one row while the list holds two.
    player->HappinessModifiers = {3, 9999, 4, 9999};
    // The list holds pairs of kind and days, and the count says how many pairs are valid. With a
    // count of 1, kind 4 lies beyond the end and must not be found.
    player->HappinessModifierCount = 1;
    EXPECT_TRUE(player->HasHappinessModifier(3));
    EXPECT_FALSE(player->HasHappinessModifier(4));
    // The new row has to follow the last counted row, not the last entry in the list. The leftover
    // pair of kind 4 disappears, and two rows make four entries.
    player->AddHappinessModifier(11, 0);
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{3, 11}));
    EXPECT_EQ(player->HappinessModifiers.size(), 4);
    player->RemoveHappinessModifier(3);
    EXPECT_EQ(kinds(), std::vector<uint16_t>{11});
    EXPECT_EQ(player->HappinessModifiers.size(), 2);
}

TEST_F(HappinessWorld, OpennessToTalksFollowsHappiness)
{
    struct Case
    {
        int32_t happiness;
        bool draws;
    };
    // The four values lie around the limits. From 50 up he is open without a draw. At 15 the
    // product with a draw below 1 stays under 15 and cannot pass 14, so he refuses; 16 is the
    // lowest whole number that leaves him a chance.
    for (const Case& c : {Case{50, false}, Case{15, false}, Case{16, true}, Case{40, true}}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "happiness " << c.happiness << ", seed " << seed);
            player->happiness = c.happiness;
            reseed(seed);
            const double u = g_Random.rand();
            reseed(seed);
            const bool open = player->IsOpenToTalks();
            if (!c.draws)
                EXPECT_EQ(open, c.happiness >= 50);
            else
                EXPECT_EQ(open, std::floor(c.happiness * u) > 14);
        }
    }
}

TEST_F(HappinessWorld, MoveReluctanceAddsADrawOnlyForOrganisationPlayers)
{
    player->Loyalty = 15;
    player->Adaptability = 5;
    player->happiness = 52;  // 52 / 5 = 10.4 gives 10
    reseed(9);
    // Foretells the roll that the call will make, a whole number from 1 to 90.
    const int roll = 1 + int(90.0 * g_Random.rand());
    reseed(9);
    player->RollMoveReluctance();
    EXPECT_EQ(player->MoveReluctance, roll + 2 * 30 + 10);
    player->FranchiseId = -1;
    // Without an organisation the roll drops out and the fixed part remains: 2 * 30 + 10 = 70.
    player->RollMoveReluctance();
    EXPECT_EQ(player->MoveReluctance, 70);
    // A fifth of -500 is -100, which would take 60 down to -40. The result is held at 0.
    player->happiness = -500;  // never below 0
    player->RollMoveReluctance();
    EXPECT_EQ(player->MoveReluctance, 0);
}

TEST_F(HappinessWorld, TheIceTimeReviewWaitsForItsConditionsAndThenTogglesTheComplaint)
{
    // A skater who has not played a minute of his club's games.
    player->Position = POSITION_CENTRE;
    player->SecondRole = 0;
    player->Ambition = 12;
    player->ResetHappiness();
    club->currentStatLine.regulationWins = 10;
    // Each entry spoils a single condition while the others stay met, so a complaint that fails to
    // appear can be put down to that entry.
    const struct {
        const char* what;
        std::function<void()> change;
    } waits[] = {
        {"not ambitious", [&] { player->Ambition = 7; }},
        {"his club has played nine games", [&] { club->currentStatLine.regulationWins = 9; }},
        {"he is hurt", [&] { player->InjuryId = 0; }},
        {"a transaction of last week", [&] {
             PlayerTransaction t;
             t.Date = world.state.current_date.addDays(-7);
             player->Transactions.append(t);
         }},
        {"back from a long injury 20 days ago", [&] {
             // The injury began 30 days ago and lasted 10, so he has been back for 20 days. The
             // history entry keeps the length next to the date as separate year, month and day.
             const QDate hurt = world.state.current_date.addDays(-30);
             player->InjuryHistory = {0, 10, hurt.year(), hurt.month(), hurt.day()};
         }},
        {"no club", [&] { player->teamId = -1; }},
    };
    for (const auto& w : waits) {
        // The last entry takes his club away, so the club is noted before the change and put back
        // afterwards.
        const int32_t team = player->teamId;
        w.change();
        player->CheckIceTime();
        EXPECT_TRUE(kinds().empty()) << w.what;
        // Puts every spoiled condition right again, whichever entry it was. A leftover injury or
        // transaction would block the next review and hide what that entry does.
        player->Ambition = 12;
        club->currentStatLine.regulationWins = 10;
        player->InjuryId = -1;
        player->Transactions.clear();
        player->InjuryHistory.clear();
        player->teamId = team;
    }
    // A short injury or an old transaction does not hold him back.
    player->InjuryHistory = {0, 6, 2020, 1, 10};
    PlayerTransaction old;
    old.Date = world.state.current_date.addMonths(-2);
    player->Transactions.append(old);
    player->CheckIceTime();
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{3}));
    // The review toggles the complaint: the next one takes it back although he is still short of minutes.
    player->CheckIceTime();
    EXPECT_TRUE(kinds().empty());
    EXPECT_EQ(player->happiness, 50);
    // Depth players expect nothing.
    player->SecondRole = 8;
    player->CheckIceTime();
    EXPECT_TRUE(kinds().empty());

    // A starting goalie who started none of the games complains; a third goalie expects nothing and has no more.
    player->Position = POSITION_GOALIE;
    player->Role = 13;
    player->CheckIceTime();
    EXPECT_EQ(kinds(), (std::vector<uint16_t>{3}));
    // The review toggles, so a complaint still held would be taken back by the next call. The rows
    // would then be empty even if the third goalie did complain.
    player->ResetHappiness();
    player->Role = 5;
    player->CheckIceTime();
    EXPECT_TRUE(kinds().empty());
}

}  // namespace

TEST_F(HappinessWorld, TheYearlyLeaveRollWeighsLoyaltyAndTheLeaguesBonusAgainstADraw)
{
    // A seed whose draw leaves room for the loyalty values below.
    uint32_t seed = 21;
    double first = 0.0;
    // Tries seeds until the first draw lies between 0.15 and 0.5, which puts the drawn number
    // between 4 and 10. The loyalty of drawn - 3 then stays at 1 or more, and drawn + 10 does not
    // go beyond 20.
    for (;; ++seed) {
        reseed(seed);
        first = g_Random.rand();
        if (first > 0.15 && first < 0.5)
            break;
    }
    // The number after the first one. Finding the generator here afterwards proves that the roll
    // drew exactly once.
    const double second = g_Random.rand();
    const int drawn = int(std::floor(1.0 + 20.0 * first));
    CTeam* farm = world.addTeam(league->m_iId);
    struct Case
    {
        const char* name;
        uint16_t setting;
        uint16_t bonus;
        bool atOwnClub;
        uint16_t junior;
        int loyalty;
        bool willing;
        bool draws;
    };
    // With a drawn number of 7, loyalty 6 lets him go and 7 holds him. A bonus of 3 lifts loyalty
    // 4 to 7, which holds him too. College and major junior players count ten less: 16 acts like 6
    // and lets him go, while 17 acts like 7.
    const Case cases[] = {
        {"loyalty below the draw", 1, 0, true, JUNIOR_STATUS_NONE, drawn - 1, true, true},
        {"loyalty equal to the draw", 1, 0, true, JUNIOR_STATUS_NONE, drawn, false, true},
        {"the league's bonus adds to his loyalty", 1, 3, true, JUNIOR_STATUS_NONE, drawn - 3, false, true},
        {"a college player goes more readily", 1, 0, true, JUNIOR_STATUS_COLLEGE, drawn + 9, true, true},
        {"so does a major junior", 1, 0, true, JUNIOR_STATUS_MAJOR_JUNIOR, drawn + 9, true, true},
        {"but ten above the draw holds him", 1, 0, true, JUNIOR_STATUS_COLLEGE, drawn + 10, false, true},
        {"a European junior has no such leeway", 1, 0, true, JUNIOR_STATUS_EUROPEAN_JUNIOR, drawn + 9, false, true},
        {"a league without the roll", 0, 0, true, JUNIOR_STATUS_NONE, 0, true, false},
        {"a league with another setting", 2, 0, true, JUNIOR_STATUS_NONE, 0, true, false},
        {"playing away from his organisation", 1, 0, false, JUNIOR_STATUS_NONE, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        league->m_nReserved1 = c.setting;
        league->m_nReserved3 = c.bonus;
        player->teamId = c.atOwnClub ? club->id : farm->id;
        player->JuniorStatus = c.junior;
        player->Loyalty = uint16_t(c.loyalty);
        // Starts from the opposite of the expected answer, so a call that left the flag alone
        // would fail. That matters most for the cases without a draw, where the flag still has to
        // be set.
        player->MoveFlag = !c.willing;
        reseed(seed);
        player->RollWillingToLeave();
        EXPECT_EQ(player->MoveFlag, c.willing);
        // Only the roll itself draws, once.
        EXPECT_EQ(g_Random.rand(), c.draws ? second : first);
    }
}

TEST_F(HappinessWorld, APlayerWithoutAClubStaysWillingToLeave)
{
    league->m_nReserved1 = 1;
    player->teamId = -1;
    player->FranchiseId = -1;
    // The roll is switched on for the league, but he belongs to no club. The flag starts false, so
    // the call itself has to set it.
    player->MoveFlag = false;
    player->RollWillingToLeave();
    EXPECT_TRUE(player->MoveFlag);
}

namespace {

// A club's direct change of happiness stays within 0 to 100, where the modifiers' own changes have no bounds.
TEST_F(HappinessWorld, DirectAdjustmentsStayWithinZeroAndAHundred)
{
    struct Case
    {
        int32_t before;
        int32_t amount;
        int32_t after;
    };
    // The result is limited after the change, even when the starting value lies outside the range.
    // From 130, taking off 15 gives 115, which comes out as 100; from -40 the result is 0.
    const Case cases[] = {{50, -15, 35}, {10, -15, 0}, {0, -15, 0}, {95, 15, 100}, {-40, -15, 0}, {130, -15, 100}};
    for (const Case& c : cases) {
        player->happiness = c.before;
        player->AdjustHappiness(c.amount);
        EXPECT_EQ(player->happiness, c.after) << c.before << " " << c.amount;
    }
    // The modifiers are not clamped: an unhappy player's modifier may take him below 0.
    player->happiness = 0;
    player->AddHappinessModifier(29, 9999);  // criticised by the general manager
    EXPECT_LT(player->happiness, 0);
}

}  // namespace
