// A club's season set-up: back into play with one tactic of each kind, out of play with its lists emptied, and
// the colours of the newest set not after the season.
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// The tests share the global g_TacticList. The destructor frees and clears it, so each test starts
// from an empty list and ids begin at 0 again.
class TeamSeasonSetupTest : public ::testing::Test
{
protected:
    ~TeamSeasonSetupTest() override
    {
        qDeleteAll(g_TacticList);
        g_TacticList.clear();
    }

    static CTactic* addTactic(int32_t kind)
    {
        auto* tactic = new CTactic;
        // The size is read before the append, so the id equals the tactic's place in the list: 0
        // for the first, 1 for the second.
        tactic->id = g_TacticList.size();
        tactic->tacticType = kind;
        g_TacticList.append(tactic);
        return tactic;
    }

    static UniformColours colourSet(uint16_t year, Qt::GlobalColor colour)
    {
        UniformColours set;
        set.key = year;
        for (QColor& c : set.colours)
            c = colour;
        return set;
    }

    CTeam club;
};

TEST_F(TeamSeasonSetupTest, ActivationGivesEachSlotTheFirstTacticOfItsKind)
{
    // Two offence tactics first: the list's first four are not one of each kind.
    CTactic* offence = addTactic(TACTIC_OFFENCE);
    addTactic(TACTIC_OFFENCE);
    CTactic* defence = addTactic(TACTIC_DEFENCE);
    CTactic* powerPlay = addTactic(TACTIC_POWER_PLAY);
    CTactic* penaltyKill = addTactic(TACTIC_PENALTY_KILL);
    club.Activate();
    EXPECT_TRUE(club.active);
    EXPECT_EQ(club.offenceTactic, offence);
    EXPECT_EQ(club.defenceTactic, defence);
    EXPECT_EQ(club.powerPlayTactic, powerPlay);
    EXPECT_EQ(club.penaltyKillTactic, penaltyKill);
}

TEST_F(TeamSeasonSetupTest, AKindTheListLacksLeavesItsSlotEmpty)
{
    CTactic* offence = addTactic(TACTIC_OFFENCE);
    addTactic(TACTIC_DEFENCE);
    addTactic(TACTIC_POWER_PLAY);
    // The slot starts filled, so the null expected below shows that Activate() clears a slot it
    // finds no tactic for, rather than leaving the old pointer in place.
    club.penaltyKillTactic = offence;
    club.Activate();
    EXPECT_EQ(club.offenceTactic, offence);
    EXPECT_EQ(club.penaltyKillTactic, nullptr);
}

TEST_F(TeamSeasonSetupTest, DeactivationEmptiesTheListsAndCapPenalties)
{
    club.active = true;
    CPlayer someone;
    CPlayer* player = &someone;
    club.franchiseRoster.append(player);
    club.protectedList.append(player);
    club.rosterForwards.append(player);
    club.draftList.append(player);
    // Both amounts are non-zero because the expected result is a list that keeps its two entries
    // and has them set to 0, not an empty list.
    club.capPenalties = {100, 200};
    club.Deactivate();
    EXPECT_FALSE(club.active);
    EXPECT_TRUE(club.franchiseRoster.isEmpty());
    EXPECT_TRUE(club.protectedList.isEmpty());
    EXPECT_TRUE(club.rosterForwards.isEmpty());
    EXPECT_TRUE(club.draftList.isEmpty());
    EXPECT_EQ(club.capPenalties, (QVector<int32_t>{0, 0}));
}

TEST_F(TeamSeasonSetupTest, TheNewestColourSetNotAfterTheSeasonIsWorn)
{
    // The sets are out of order: for 1990 the right one (1985) is last, for 2001 it is first, so
    // taking the first or last set that fits would fail one of the cases.
    club.uniformColourSets = {colourSet(2001, Qt::blue), colourSet(1970, Qt::red), colourSet(1985, Qt::green)};
    struct Case {
        int year;
        bool applied;
        Qt::GlobalColor colour;
    };
    // A set from the season's own year counts (2001). 1969 lies before the oldest set (1970), so
    // nothing is applied and the black stays.
    const Case cases[] = {{1990, true, Qt::green}, {2001, true, Qt::blue}, {1969, false, Qt::black}};
    for (const Case& c : cases) {
        // Black is put back each round; otherwise the 1969 case would still see the blue applied
        // for 2001.
        club.primaryColour = Qt::black;
        EXPECT_EQ(club.ApplySeasonColours(c.year), c.applied) << c.year;
        EXPECT_EQ(club.GetPrimaryColor(), QColor(c.colour)) << c.year;
        if (c.applied) {
            EXPECT_EQ(club.GetDefaultUniformColor(1), QColor(c.colour)) << c.year;
        }
    }
}

}  // namespace
