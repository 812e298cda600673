// Disbanding a team (alone and through the league's division and conference removal) and jersey numbers.
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include "world/leagues/league_test_helpers.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// Three clubs share `league`, so one can be disbanded while the others act as owner or bystander;
// `elsewhere` sits in a second league, for a loan that crosses leagues.
class DisbandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        other = world.addLeague();
        for (int i = 0; i < 3; ++i)
            teams.append(world.addTeam(league->m_iId));
        elsewhere = world.addTeam(other->m_iId);
    }
    void TearDown() override
    {
        // addStaff allocates with new and hands the object to the global list, so it is deleted
        // here. The list must be emptied too: the next test would otherwise find dangling pointers
        // and count its ids on from them.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // A player of the organisation `owner` who plays for `club` (ids; -1 none) with a current contract, on the
    // franchise roster the club code keeps him on.
    CPlayer* addPlayer(int32_t owner, int32_t club, uint16_t number = 0)
    {
        CPlayer* player = world.addPlayer(club);
        player->FranchiseId = owner;
        player->JerseyNumber = number;
        player->Position = POSITION_CENTRE;
        // With an owner of -1 he gets neither a contract nor a franchise roster, so just the
        // club's own forward list knows him.
        if (owner >= 0) {
            player->AddContract();
            player->Contracts.last().TeamId = owner;
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
            // A lent player stands on the franchise roster of the club he plays for, any other on
            // his owner's. The ids serve as indexes into g_TeamList, so a loan needs a real club,
            // not -1.
            CTeam* roster = g_TeamList.at(player->IsLoaned() ? club : owner);
            roster->AddToFranchiseRoster(player);
        }
        // This list is separate from the franchise roster, and a disbanded or left club has to
        // drop him from both. He is a centre, so the forwards are the right group.
        if (club >= 0)
            g_TeamList.at(club)->rosterForwards.append(player);
        return player;
    }
    CPersonal* addStaff(int32_t team)
    {
        auto* staff = new CPersonal;
        // The size is read before the append, so the id equals the index in the list: the first
        // member gets 0, the second 1.
        staff->id = g_PersonalList.size();
        staff->teamId = team;
        // Any salary other than 0 will do; it makes the reset to 0 visible when the club is
        // disbanded.
        staff->salary = 250000;
        g_PersonalList.append(staff);
        return staff;
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    CLeague* other = nullptr;
    QList<CTeam*> teams;
    CTeam* elsewhere = nullptr;
};

TEST_F(DisbandTest, OwnPlayersBecomeFreeAgentsWithReleasedRights)
{
    CTeam* club = teams[0];
    CPlayer* home = addPlayer(club->id, club->id, 9);
    // The club holds his league rights beforehand, so the later RIGHTS_RELEASED is a real change.
    // The lent player gets no such entry here and must still end as released.
    home->SetLeagueRightsTeam(league->m_iId, club->id);
    // Lent to a club of another league: that club lets him go from its roster, lines and captaincy.
    CPlayer* lent = addPlayer(club->id, elsewhere->id, 12);
    elsewhere->SetForwardSlot(lent->id, 0);
    elsewhere->captain = lent->id;

    club->DisbandTeam();

    for (CPlayer* player : {home, lent}) {
        SCOPED_TRACE(player->id);
        EXPECT_EQ(player->FranchiseId, -1);
        EXPECT_EQ(player->teamId, -1);
        // The contract is ended but stays in the list, so last() remains valid while GetContract
        // finds nothing that runs.
        EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_ENDED);
        EXPECT_EQ(player->GetContract(false, false), nullptr);
        EXPECT_EQ(player->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    }
    EXPECT_FALSE(club->franchiseRoster.contains(home));
    EXPECT_FALSE(elsewhere->franchiseRoster.contains(lent));
    EXPECT_FALSE(elsewhere->rosterForwards.contains(lent));
    EXPECT_EQ(elsewhere->GetForwardSlot(0), -1);
    EXPECT_EQ(elsewhere->captain, -1);
}

TEST_F(DisbandTest, LoanedPlayersGoBackToTheirOrganisation)
{
    CTeam* club = teams[0];
    CTeam* owner = teams[1];
    // He wears 19 at the owning club before the loaned player returns, which forces the number
    // clash.
    CPlayer* mate = addPlayer(owner->id, owner->id, 19);
    CPlayer* loaned = addPlayer(owner->id, club->id, 19);
    // His return goes through the number choice again: 19 is taken, so the digits are swapped, 9 *
    // 10 + 1 = 91.
    loaned->PreferredNumber = 19;
    CPlayer* unowned = addPlayer(-1, club->id, 33);  // on a tryout, say: no organisation

    club->DisbandTeam();

    EXPECT_EQ(loaned->teamId, owner->id);
    EXPECT_EQ(loaned->FranchiseId, owner->id);
    EXPECT_EQ(loaned->JerseyNumber, 91);  // 19 is worn by a team mate
    EXPECT_TRUE(owner->franchiseRoster.contains(loaned));
    // His contract is with the owner, so the end of the borrowing club does not touch it.
    EXPECT_EQ(loaned->Contracts.last().Status, CONTRACT_STATUS_CURRENT);
    EXPECT_EQ(mate->JerseyNumber, 19);
    EXPECT_EQ(unowned->teamId, -1);
    // He joins no new club, so no number is chosen for him and the old one stays.
    EXPECT_EQ(unowned->JerseyNumber, 33);
}

TEST_F(DisbandTest, StaffLeaveAndTheTeamDropsOutOfPlay)
{
    CTeam* club = teams[0];
    // Both indexes start at valid values, so that the -1 expected after the disbanding proves a
    // reset.
    club->conferenceIndex = 0;
    club->divisionIndex = 1;
    CPersonal* coach = addStaff(club->id);
    CPersonal* otherCoach = addStaff(teams[1]->id);
    CPlayer* bystander = addPlayer(teams[1]->id, teams[1]->id, 5);
    CPlayer* retired = addPlayer(club->id, club->id, 4);
    // The flag is set after he has been put on the rosters like the others. Disbanding passes over
    // a retired player: he keeps his team id and even his current contract.
    retired->retired = true;
    CPlayer* noContract = addPlayer(club->id, club->id, 8);
    // His sole contract is now one for later. He still loses his club, but a contract is ended
    // just when it is the current one.
    noContract->Contracts.last().Status = CONTRACT_STATUS_NEXT;

    club->DisbandTeam();

    EXPECT_EQ(coach->teamId, -1);
    EXPECT_EQ(coach->salary, 0);
    EXPECT_EQ(otherCoach->teamId, teams[1]->id);
    EXPECT_EQ(otherCoach->salary, 250000);
    EXPECT_FALSE(club->active);
    EXPECT_EQ(club->leagueId, -1);
    EXPECT_EQ(club->conferenceIndex, -1);
    EXPECT_EQ(club->divisionIndex, -1);
    // Team ids are indexes into g_TeamList, so taking the entry out would shift the ids of all
    // clubs behind it. A disbanded club is therefore marked inactive and left in the list.
    EXPECT_EQ(g_TeamList.at(club->id), club);  // it keeps its place and id
    EXPECT_EQ(bystander->teamId, teams[1]->id);
    EXPECT_EQ(retired->teamId, club->id);
    EXPECT_EQ(retired->Contracts.last().Status, CONTRACT_STATUS_CURRENT);
    // Without a current contract his contract list stays as it was.
    EXPECT_EQ(noContract->teamId, -1);
    EXPECT_EQ(noContract->Contracts.last().Status, CONTRACT_STATUS_NEXT);
}

TEST_F(DisbandTest, RemovingADivisionDisbandsItsClubsAndKeepsTheirRights)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetDivisionName(0, QStringLiteral("A"));
    league->SetDivisionName(1, QStringLiteral("B"));
    for (int i = 0; i < 3; ++i) {
        teams[i]->conferenceIndex = 0;
        // Clubs 0 and 1 go to division 0, club 2 to division 1, so removing division 1 must hit
        // club 2 alone.
        teams[i]->divisionIndex = i == 2 ? 1 : 0;
    }
    CPlayer* player = addPlayer(teams[2]->id, teams[2]->id, 7);
    player->SetLeagueRightsTeam(league->m_iId, teams[2]->id);
    CPersonal* coach = addStaff(teams[2]->id);

    league->RemoveDivision(0, 1);

    EXPECT_FALSE(teams[2]->active);
    EXPECT_EQ(teams[2]->leagueId, -1);
    EXPECT_EQ(player->teamId, -1);
    EXPECT_EQ(player->FranchiseId, -1);
    EXPECT_EQ(player->GetContract(false, false), nullptr);
    // This is the difference from a direct DisbandTeam call, which leaves the rights at
    // RIGHTS_RELEASED: here they still name the disbanded club.
    EXPECT_EQ(player->GetLeagueRightsTeam(league->m_iId), teams[2]->id);
    EXPECT_EQ(coach->teamId, -1);
    EXPECT_TRUE(teams[0]->active);
    EXPECT_TRUE(teams[1]->active);
}

TEST_F(DisbandTest, RemovingAConferenceDisbandsItsActiveClubs)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    league->SetDivisionName(0, QStringLiteral("A"));
    // Division indexes run on across the conferences: the second conference uses index 4 here, not
    // 0 again.
    league->SetDivisionName(4, QStringLiteral("B"));
    teams[0]->conferenceIndex = 0;
    teams[0]->divisionIndex = 0;
    teams[1]->conferenceIndex = 0;
    teams[1]->divisionIndex = 0;
    teams[2]->conferenceIndex = 1;
    teams[2]->divisionIndex = 4;
    CPlayer* east = addPlayer(teams[0]->id, teams[0]->id, 3);
    CPlayer* west = addPlayer(teams[2]->id, teams[2]->id, 3);

    league->RemoveConference(0);

    for (int i : {0, 1}) {
        EXPECT_FALSE(teams[i]->active) << i;
        EXPECT_EQ(teams[i]->leagueId, -1) << i;
    }
    EXPECT_EQ(east->teamId, -1);
    EXPECT_TRUE(teams[2]->active);
    // The remaining conference moves down into the freed place, and its clubs must follow or they
    // would point at an empty one: conference 1 becomes 0 and division 4 becomes 0.
    EXPECT_EQ(teams[2]->conferenceIndex, 0);
    EXPECT_EQ(teams[2]->divisionIndex, 0);
    EXPECT_EQ(west->teamId, teams[2]->id);
}

// ---- jersey numbers ----

class JerseyNumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        team = world.addTeam(league->m_iId);
        // The cases that fall through to the typical numbers read these pools from g_WorldState,
        // so they must be set up before a number is assigned.
        InitJerseyNumberPools();
    }

    CPlayer* wearer(uint16_t number, int position = POSITION_CENTRE)
    {
        CPlayer* player = world.addPlayer(team->id);
        player->Position = position;
        player->JerseyNumber = number;
        return player;
    }
    // He already belongs to the team when AssignJerseyNumber is called. For `preferred` and
    // `current` a 0 means that he has no such number.
    CPlayer* newcomer(int position, uint16_t preferred, uint16_t current = 0)
    {
        CPlayer* player = world.addPlayer(team->id);
        player->Position = position;
        player->PreferredNumber = preferred;
        player->JerseyNumber = current;
        return player;
    }
    static void addSeason(CPlayer* player, uint16_t year, uint16_t number)
    {
        // Skaters and goalies keep the number of a season in different line types and fields, so
        // the position has to be set before a season is added.
        if (player->IsSkater()) {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->tailValues[0] = number;
            player->SkaterSeasonLines.append(line);
        } else {
            auto* line = new GoalieSeasonLine;
            line->year = year;
            line->extraValue = number;
            player->GoalieSeasonLines.append(line);
        }
    }

    void TearDown() override
    {
        // The human-run test adds a manager to the global list. Freeing him here also works when a
        // failed ASSERT leaves that test early.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
};

TEST_F(JerseyNumberTest, CandidatesInOrder)
{
    struct Case {
        const char* label;
        int position;
        uint16_t preferred;
        uint16_t current;
        QList<uint16_t> worn;
        // 0 stands for no fixed result: the number must then come from the pool of his position.
        uint16_t expected;
    };
    // In the last case there is no preferred number, and the current 42 leads to 24, not to 42
    // itself.
    const Case cases[] = {
        {"preferred number free", POSITION_CENTRE, 27, 0, {}, 27},
        {"preferred worn: reversed digits", POSITION_CENTRE, 19, 0, {19}, 91},
        {"a skater never gets 1", POSITION_LEFT_WING, 1, 0, {}, 0},
        {"a goalie may get 1", POSITION_GOALIE, 1, 0, {}, 1},
        {"10 reversed is 1: the skater goes on", POSITION_CENTRE, 10, 0, {10}, 0},
        {"current number reversed", POSITION_CENTRE, 0, 42, {}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (uint16_t number : c.worn)
            wearer(number);
        CPlayer* player = newcomer(c.position, c.preferred, c.current);
        team->AssignJerseyNumber(player);
        if (c.expected != 0) {
            EXPECT_EQ(player->JerseyNumber, c.expected);
        } else {
            // Falls through to the typical numbers of his position.
            const QList<uint16_t>& pool = c.position == POSITION_GOALIE ? g_WorldState->jersey_pool_goalies
                                                                         : g_WorldState->jersey_pool_forwards;
            EXPECT_NE(player->JerseyNumber, 1);
            EXPECT_TRUE(pool.contains(player->JerseyNumber)) << player->JerseyNumber;
        }
        // The players stay in g_PlayerList, so without this a number worn in one case would still
        // be taken in the next. qAsConst keeps the loop from detaching the shared list.
        for (CPlayer* p : qAsConst(g_PlayerList))
            p->teamId = -1;  // clear the team for the next case
    }
}

TEST_F(JerseyNumberTest, HistoryNumberIsTheOldestShown)
{
    CPlayer* player = newcomer(POSITION_CENTRE, 5);
    addSeason(player, 2015, 27);
    addSeason(player, 2016, 0);
    addSeason(player, 2018, 12);
    // With 5 worn his preferred number is out and the season lines decide: 27 from 2015 comes
    // before 12 from 2018, and the 0 of 2016 counts as no number.
    wearer(5);
    team->AssignJerseyNumber(player);
    EXPECT_EQ(player->JerseyNumber, 27);
}

TEST_F(JerseyNumberTest, RetiredAndReservedNumbersAreSkipped)
{
    team->retiredNumbers.append(RetiredNumber{1999, 27, RetiredNumber::Retired, -1});
    // A former player whose rights the club holds and who played for it keeps his number reserved.
    CPlayer* former = world.addPlayer(-1);
    // 72 is 27 with its digits swapped, so the preferred number and its reversal are both blocked
    // and the choice has to go on.
    former->JerseyNumber = 72;
    former->Position = POSITION_CENTRE;
    former->SetLeagueRightsTeam(league->m_iId, team->id);
    auto* line = new SkaterSeasonLine;
    line->teamId = uint16_t(team->id);
    line->gameKind = 1;
    // Games played for this club are part of what reserves the number, together with the rights
    // set above.
    line->gamesPlayed = 3;
    former->SkaterSeasonLines.append(line);

    CPlayer* player = newcomer(POSITION_CENTRE, 27);  // 27 retired, 72 reserved
    team->AssignJerseyNumber(player);
    EXPECT_NE(player->JerseyNumber, 27);
    EXPECT_NE(player->JerseyNumber, 72);
    EXPECT_NE(player->JerseyNumber, 0);

    EXPECT_FALSE(team->IsJerseyNumberAvailable(27));
    EXPECT_TRUE(team->IsJerseyNumberAvailable(72));  // reserved numbers do not count here
    // The number just assigned counts as worn, even though its wearer is the player himself.
    EXPECT_FALSE(team->IsJerseyNumberAvailable(player->JerseyNumber));
    EXPECT_FALSE(team->IsJerseyNumberAvailable(0));
    EXPECT_FALSE(team->IsJerseyNumberAvailable(100));
}

TEST_F(JerseyNumberTest, WhenTypicalNumbersAreTakenTheSearchRunsUpwardsButNeverTo99)
{
    // The pool and the range 2 to 40 overlap; a set gives one wearer for each number.
    QSet<uint16_t> worn;
    for (uint16_t n : g_WorldState->jersey_pool_forwards)
        worn.insert(n);
    for (uint16_t n = 2; n <= 40; ++n)
        worn.insert(n);
    for (uint16_t n : worn)
        wearer(n);
    CPlayer* player = newcomer(POSITION_CENTRE, 0);
    team->AssignJerseyNumber(player);
    // The pool may hold numbers above 40, so the expected one is counted out: were 41 in it, the
    // search would end at 42. It starts at 2 because a skater never gets 1.
    uint16_t expected = 2;
    while (worn.contains(expected))
        ++expected;
    EXPECT_EQ(player->JerseyNumber, expected);

    // Everything from 2 to 98 taken: he keeps what he had, even though 99 is free.
    for (uint16_t n = 2; n <= 98; ++n)
        if (!worn.contains(n) && n != player->JerseyNumber)
            wearer(n);
    CPlayer* last = newcomer(POSITION_CENTRE, 0, 0);
    team->AssignJerseyNumber(last);
    EXPECT_EQ(last->JerseyNumber, 0);
}

TEST_F(JerseyNumberTest, HumanRunRosterKeepsOnlyTheHistoryNumber)
{
    auto* manager = new CPersonal;
    manager->id = g_PersonalList.size();
    manager->teamId = team->id;
    manager->humanManager = true;
    manager->aiRosterMoves = false;
    g_PersonalList.append(manager);
    team->generalManagerId = manager->id;
    team->humanTeam = true;
    // Without this condition the computer's number choice would run, and the expectations below
    // would test the wrong path.
    ASSERT_FALSE(team->IsAiControlled(TASK_ROSTER_MOVES));
    CPlayer* returning = newcomer(POSITION_CENTRE, 44);
    addSeason(returning, 2018, 16);
    team->AssignJerseyNumber(returning);
    // The number from his history wins although his preferred 44 is free.
    EXPECT_EQ(returning->JerseyNumber, 16);

    CPlayer* blocked = newcomer(POSITION_CENTRE, 44);
    addSeason(blocked, 2018, 16);
    team->AssignJerseyNumber(blocked);
    EXPECT_EQ(blocked->JerseyNumber, 0);  // 16 is worn now; the preferred number does not count

    CPlayer* fresh = newcomer(POSITION_CENTRE, 44, 8);
    team->AssignJerseyNumber(fresh);
    // Without a history number his current 8 is cleared. That differs from the computer's search,
    // which leaves a player his number when it finds none.
    EXPECT_EQ(fresh->JerseyNumber, 0);
}

}  // namespace
