// The release of players' rules: the release line for each mix of excess players and foreigners, the counts with
// open offers, the status line, who may release, and the assistant's release down to the contract maximum.
#include "app/contracts/release_players.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// A club with a full roster, no limits in force and a human manager who is the current one. Tests
// switch on the one limit they need, and the destructor puts the global manager list and index
// back.
struct ReleaseWorld
{
    FixtureWorld world;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    // Saved by the member initialiser, which runs after the fixture world is built and before the
    // constructor body points the index at the new manager.
    int previousManager = g_CurrentManagerIndex;

    ReleaseWorld()
    {
        world.generateRosters();
        club = world.teams.at(0);
        // The foreigner limit is merely set too high to be reached, while a contract maximum, cap
        // or floor of 0 means that there is none.
        world.rules->MaxForeignPlayers = 99;
        world.rules->ContractMaximum = 0;
        world.rules->SalaryCap = 0;
        world.rules->SalaryFloor = 0;
        manager = new CPersonal;
        // The id is the size of the list before the append, which is also the place he gets in it,
        // so the same number can serve as the current manager's index.
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
    }
    ~ReleaseWorld()
    {
        g_PersonalList.removeOne(manager);
        delete manager;
        g_CurrentManagerIndex = previousManager;
    }
    int organisation() const { return int(club->CountOrganisationPlayers()); }
};

TEST(ReleasePlayers, TheReleaseLineNamesWhatMustGo)
{
    struct Case {
        int foreigners, players;
        const char* line;
    };
    // Negative numbers mean room to spare and count as nothing to release. Releasing a foreigner
    // also lowers the number of players, so the larger number leads: 2 foreigners and 1 player
    // make 2 players, 1 foreigner and 4 players make 4.
    const Case cases[] = {
        {0, 0, "Your roster is correct."},
        {-3, -1, "Your roster is correct."},
        {0, 3, "RELEASE: 3 players"},
        {2, 0, "RELEASE: 2 foreigners"},
        {2, 1, "RELEASE: 2 players (2 foreigners)"},
        {1, 4, "RELEASE: 4 players (1 foreigners)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(releaseLine({c.foreigners, c.players}), QLatin1String(c.line));
    }
}

TEST(ReleasePlayers, WithoutLimitsTheRosterIsCorrectWhateverTheClubHolds)
{
    ReleaseWorld w;
    const ReleaseCounts counts = releaseCounts(*w.club, *w.world.rules);
    EXPECT_EQ(counts.foreigners, 0);
    EXPECT_EQ(counts.players, 0);
    EXPECT_EQ(releaseLine(counts), QStringLiteral("Your roster is correct."));
}

TEST(ReleasePlayers, OpenOffersCountAgainstTheContractMaximum)
{
    ReleaseWorld w;
    const int held = w.organisation();
    // Keeps held - 2 above zero, as a maximum of 0 would mean no limit and a negative one would
    // wrap around in uint16_t.
    ASSERT_GT(held, 5);
    w.world.rules->ContractMaximum = uint16_t(held - 2);
    // The offer goes to another club's player, so it adds to the contract count without making him
    // one of the players this club can release.
    CPlayer* target = w.world.rosterOf(w.world.teams.at(1)).first();
    target->AddContract();
    Contract& offer = target->Contracts.last();
    offer.TeamId = w.club->id;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.WillSign = true;
    // The club's held players plus 1 offer, less a maximum of held - 2, leaves 3 to release.
    EXPECT_EQ(releaseCounts(*w.club, *w.world.rules).players, 3);
    EXPECT_EQ(releaseLine(releaseCounts(*w.club, *w.world.rules)), QStringLiteral("RELEASE: 3 players"));
    EXPECT_EQ(releasablePlayers(*w.club).size(), held);
    // Only the start is compared, because money amounts follow. With two-digit numbers the label
    // takes 19 characters and "NN / NN -" takes 9, which makes 28.
    EXPECT_EQ(releaseStatusLine(held, *w.club, *w.world.rules).left(28),
              QStringLiteral("Number of players: %1 / %2 -").arg(held).arg(held - 2).left(28));
    EXPECT_TRUE(releaseStatusLine(held, *w.club, *w.world.rules).endsWith(QStringLiteral("( Salary Cap: None / Floor: None )")));
    // Without a maximum the line drops the "/ maximum" part, and its closing bracket follows
    // "None" without a space, unlike the form above.
    w.world.rules->ContractMaximum = 0;
    EXPECT_TRUE(releaseStatusLine(held, *w.club, *w.world.rules)
                    .startsWith(QStringLiteral("Number of players: %1 -   Salary: ").arg(held)));
    EXPECT_TRUE(releaseStatusLine(held, *w.club, *w.world.rules).endsWith(QStringLiteral("( Salary Cap: None / Floor: None)")));
}

TEST(ReleasePlayers, OnlyTheClubsManagerReleasesAndOnlyItsPlayers)
{
    ReleaseWorld w;
    CPlayer* own = w.world.rosterOf(w.club).first();
    CPlayer* other = w.world.rosterOf(w.world.teams.at(1)).first();
    // The right to release hangs on the current manager's club, which the fixture set to the first
    // team; a null club gives false.
    EXPECT_TRUE(mayReleaseFor(w.club));
    EXPECT_FALSE(mayReleaseFor(w.world.teams.at(1)));
    EXPECT_FALSE(mayReleaseFor(nullptr));
    EXPECT_FALSE(releaseClubPlayer(*w.club, other));
    EXPECT_FALSE(releaseClubPlayer(*w.club, nullptr));
    // A refused release must leave the other club's player where he was.
    EXPECT_EQ(other->FranchiseId, w.world.teams.at(1)->id);
    const int before = w.organisation();
    EXPECT_TRUE(releaseClubPlayer(*w.club, own));
    EXPECT_EQ(w.organisation(), before - 1);
    EXPECT_NE(own->FranchiseId, w.club->id);
}

TEST(ReleasePlayers, TheAssistantReleasesDownToTheContractMaximum)
{
    ReleaseWorld w;
    const int held = w.organisation();
    w.world.rules->ContractMaximum = uint16_t(held - 2);
    // The return value is the number of players released. There are no open offers here, so the
    // excess is exactly held - (held - 2) = 2.
    EXPECT_EQ(releaseByAssistant(*w.club), 2);
    EXPECT_EQ(w.organisation(), held - 2);
    EXPECT_EQ(releaseLine(releaseCounts(*w.club, *w.world.rules)), QStringLiteral("Your roster is correct."));
    EXPECT_EQ(releaseByAssistant(*w.club), 0);  // nothing over the maximum: nobody goes
}

}  // namespace
