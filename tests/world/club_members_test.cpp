// The lists of players by club, by organisation, by the clubs of their contracts and by the teams holding their
// rights, and the players of no club, as clubs, contracts and rights change; a club's kept answer of no open offer.
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/staff_day_places.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> placesOf(const ClubPlaces& places)
{
    return std::vector<int32_t>(places.begin(), places.end());
}

std::vector<int32_t> placesOf(const QVector<int32_t>& places)
{
    return std::vector<int32_t>(places.begin(), places.end());
}

CPlayer* placeAt(int place)
{
    return g_PlayerList[place];
}

int32_t clubOfPlayer(const CPlayer& player)
{
    return player.teamId;
}
int32_t organisationOfPlayer(const CPlayer& player)
{
    return player.FranchiseId;
}

// The place of another player with the same club (or organisation) as his; -1 when he has none.
int32_t mateOf(const CPlayer& player, int32_t (*idOf)(const CPlayer&))
{
    for (int i = 0; i < g_PlayerList.size(); ++i)
        if (g_PlayerList.at(i) && g_PlayerList.at(i) != &player && idOf(*g_PlayerList.at(i)) == idOf(player))
            return i;
    return -1;
}

// Runs the move with the player's id changed (the setters take it for where he stands in the list), then gives his
// own id back.
void withId(CPlayer& player, int32_t id, const std::function<void()>& move)
{
    const int32_t own = player.id;
    player.id = id;
    move();
    player.id = own;
}

// Six players in the world list, one empty entry among them; two staff members.
class ClubMembersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // place: club, organisation
        const int32_t clubs[][2] = {{3, 3}, {5, 3}, {-1, -1}, {3, 5}, {-1, 3}, {5, 5}};
        for (const auto& c : clubs) {
            auto* player = new CPlayer;
            player->id = g_PlayerList.size();
            player->teamId = c[0];
            player->FranchiseId = c[1];
            g_PlayerList.append(player);
            if (g_PlayerList.size() == 2)
                g_PlayerList.append(nullptr);  // an empty entry is in no list
        }
        for (int32_t club : {5, 3}) {
            auto* person = new CPersonal;
            person->teamId = club;
            g_PersonalList.append(person);
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPlayer* at(int place) { return g_PlayerList[place]; }
};

TEST_F(ClubMembersTest, EachListHoldsItsPlayersInListOrder)
{
    // Places 0..6: (3,3) (5,3) empty (-1,-1) (3,5) (-1,3) (5,5).
    const struct {
        int32_t club;
        std::vector<int32_t> playing;
        std::vector<int32_t> organisation;
    } cases[] = {
        {3, {0, 4}, {0, 1, 4, 5}},
        {5, {1, 6}, {1, 4, 6}},
        {4, {}, {}},
        {99, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placesOf(playerPlacesOfClub(c.club)), c.playing) << c.club;
        EXPECT_EQ(placesOf(organisationPlayerPlaces(c.club)), c.organisation) << c.club;
    }
    EXPECT_EQ(placesOf(playerPlacesWithoutClub()), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), (std::vector<int32_t>{1}));
    EXPECT_EQ(placesOf(playerPlacesOfOrganisation(3)), (std::vector<int32_t>{0, 1, 5}));
    EXPECT_EQ(placesOf(playerPlacesOfOrganisation(5)), (std::vector<int32_t>{4, 6}));
}

// Each way a contract or a rights entry comes to name a club, made after both lists were read: the lists name the
// player's place at once. Every case starts from one contract with club 3 at place 0 and rights of club 5 at place 4.
TEST_F(ClubMembersTest, TheListsByContractAndByRightsSeeEveryContractAndRightsEntryThatNamesAClub)
{
    const struct {
        const char* what;
        std::function<void()> change;
        int32_t club;
        std::vector<int32_t> contracts;
        std::vector<int32_t> rights;
    } cases[] = {
        {"an offer made", [] {
             placeAt(3)->AddContract();
             placeAt(3)->Contracts.last().TeamId = 7;
             placeAt(3)->Contracts.last().Status = CONTRACT_STATUS_OFFER;
         }, 7, {3}, {}},
        {"a copied contract", [] { placeAt(6)->Contracts.append(placeAt(0)->Contracts.first()); },
         3, {0, 6}, {}},
        {"a contract's club changed", [] { placeAt(0)->Contracts.first().TeamId = 5; }, 5, {0}, {4}},
        {"rights given", [] { placeAt(1)->SetLeagueRightsTeam(2, 5); }, 5, {}, {1, 4}},
        {"rights released", [] { placeAt(4)->SetLeagueRightsTeamAt(0, RIGHTS_RELEASED); },
         RIGHTS_RELEASED, {}, {4}},
        {"rights entry copied", [] { placeAt(0)->LeagueRights.append(placeAt(4)->LeagueRights.first()); },
         5, {}, {0, 4}},
        {"a place given another player", [] {
             auto* other = new CPlayer;
             other->SetLeagueRightsTeam(1, 5);
             other->AddContract();
             other->Contracts.last().TeamId = 5;
             placesOf(playerPlacesWithContractOf(5));  // both lists are read after the player was made
             placesOf(playerPlacesWithRightsOf(5));
             delete placeAt(1);
             g_PlayerList[1] = other;
             notePlayerPlaceReplaced();
         }, 5, {1}, {1, 4}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        at(0)->AddContract();
        at(0)->Contracts.last().TeamId = 3;
        at(4)->SetLeagueRightsTeam(1, 5);
        ASSERT_EQ(placesOf(playerPlacesWithContractOf(3)), (std::vector<int32_t>{0})) << c.what;
        ASSERT_EQ(placesOf(playerPlacesWithRightsOf(5)), (std::vector<int32_t>{4})) << c.what;
        c.change();
        EXPECT_EQ(placesOf(playerPlacesWithContractOf(c.club)), c.contracts) << c.what;
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(c.club)), c.rights) << c.what;
    }
}

// Released rights are kept by league as well as for any club: each league's list names only the players released
// in it, and follows a release and a new holder as the lists by rights do.
TEST_F(ClubMembersTest, TheReleasedPlayersOfALeagueAreThoseReleasedInItOnly)
{
    at(0)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);
    at(1)->SetLeagueRightsTeam(2, RIGHTS_RELEASED);
    at(4)->SetLeagueRightsTeam(1, 5);
    at(4)->SetLeagueRightsTeam(2, RIGHTS_RELEASED);
    at(6)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<int32_t> anyLeague;
        std::vector<int32_t> league1;
        std::vector<int32_t> league2;
        std::vector<int32_t> club5;
    } cases[] = {
        {"as set", [] {}, {0, 1, 4, 6}, {0, 6}, {1, 4}, {4}},
        {"released in a third league", [this] { at(3)->SetLeagueRightsTeam(7, RIGHTS_RELEASED); },
         {0, 1, 3, 4, 6}, {0, 6}, {1, 4}, {4}},
        {"a holder's rights released", [this] { at(4)->SetLeagueRightsTeam(1, RIGHTS_RELEASED); },
         {0, 1, 4, 6}, {0, 4, 6}, {1, 4}, {}},
        {"released rights taken by a club", [this] { at(6)->SetLeagueRightsTeam(1, 5); },
         {0, 1, 4}, {0}, {1, 4}, {4, 6}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(placesOf(playerPlacesReleasedIn(1)), (std::vector<int32_t>{0, 6})) << c.what;
        c.change();
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(RIGHTS_RELEASED)), c.anyLeague) << c.what;
        EXPECT_EQ(placesOf(playerPlacesReleasedIn(1)), c.league1) << c.what;
        EXPECT_EQ(placesOf(playerPlacesReleasedIn(2)), c.league2) << c.what;
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5)), c.club5) << c.what;
        EXPECT_EQ(placesOf(playerPlacesReleasedIn(3)), (std::vector<int32_t>{})) << c.what;
        EXPECT_EQ(placesOf(playerPlacesReleasedIn(-1)), (std::vector<int32_t>{})) << c.what;
        TearDown();
        SetUp();
        at(0)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);
        at(1)->SetLeagueRightsTeam(2, RIGHTS_RELEASED);
        at(4)->SetLeagueRightsTeam(1, 5);
        at(4)->SetLeagueRightsTeam(2, RIGHTS_RELEASED);
        at(6)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);
    }
}

// A club's rights in one league: only the players whose rights in that league it holds, in list order, as rights
// are given, move to another club, are released, end or are held in another league only.
TEST_F(ClubMembersTest, TheRightsOfAClubInALeagueFollowTheirChanges)
{
    for (int32_t id = 0; id < 3; ++id) {
        auto* league = new CLeague;
        league->m_iId = id;
        g_LeagueList.append(league);
    }
    at(0)->SetLeagueRightsTeam(1, 5);
    at(1)->SetLeagueRightsTeam(2, 5);  // club 5's rights in another league only
    at(4)->SetLeagueRightsTeam(2, 3);
    at(4)->SetLeagueRightsTeam(1, 5);
    at(6)->SetLeagueRightsTeam(1, 5);
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<int32_t> club5League1;
        std::vector<int32_t> club5League2;
        std::vector<int32_t> club3League1;
    } cases[] = {
        {"as set", [] {}, {0, 4, 6}, {1}, {}},
        {"rights given", [this] { at(3)->SetLeagueRightsTeam(1, 5); }, {0, 3, 4, 6}, {1}, {}},
        {"rights moved to another club", [this] { at(4)->SetLeagueRightsTeam(1, 3); }, {0, 6}, {1}, {4}},
        {"rights released", [this] { at(0)->SetLeagueRightsTeam(1, RIGHTS_RELEASED); }, {4, 6}, {1}, {}},
        {"rights ended", [this] { at(6)->SetLeagueRightsTeam(1, RIGHTS_NOBODY); }, {0, 4}, {1}, {}},
        {"rights in the other league ended", [this] { at(1)->SetLeagueRightsTeam(2, RIGHTS_NOBODY); },
         {0, 4, 6}, {}, {}},
        {"an entry's league changed", [this] { at(1)->SetRightsLeagueAt(0, 1); }, {0, 1, 4, 6}, {}, {}},
        {"a second entry of the league after the first", [this] {
             LeagueRightsEntry entry;
             entry.LeagueId = 1;
             entry.TeamId = 3;
             at(0)->LeagueRights.append(entry);  // his rights in the league stay with the first entry's club
         }, {0, 4, 6}, {1}, {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(placesOf(playerPlacesWithRightsOf(5, 1)), (std::vector<int32_t>{0, 4, 6})) << c.what;
        c.change();
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5, 1)), c.club5League1) << c.what;
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5, 2)), c.club5League2) << c.what;
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(3, 1)), c.club3League1) << c.what;
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5, 0)), (std::vector<int32_t>{})) << c.what;
        // Every place listed is a player whose rights in the league the club holds.
        for (const int32_t place : placesOf(playerPlacesWithRightsOf(5, 1)))
            EXPECT_EQ(g_PlayerList.at(place)->GetLeagueRightsTeam(1), 5) << c.what << " place " << place;
        TearDown();
        SetUp();
        at(0)->SetLeagueRightsTeam(1, 5);
        at(1)->SetLeagueRightsTeam(2, 5);
        at(4)->SetLeagueRightsTeam(2, 3);
        at(4)->SetLeagueRightsTeam(1, 5);
        at(6)->SetLeagueRightsTeam(1, 5);
    }
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
}

// A walk may hold a copy of the player list while it releases rights (the change of season's release of the players
// past a league's age, club by club): the releases keep the lists by rights, which read as a walk over every player
// finds them and are not taken again from every player.
TEST_F(ClubMembersTest, RightsReleasedWhileAWalkHoldsACopyOfThePlayerListKeepTheListsByRights)
{
    for (int32_t id = 0; id < 3; ++id) {
        auto* league = new CLeague;
        league->m_iId = id;
        g_LeagueList.append(league);
    }
    at(0)->SetLeagueRightsTeam(1, 5);
    at(1)->SetLeagueRightsTeam(2, 5);
    at(4)->SetLeagueRightsTeam(1, 5);
    at(5)->SetLeagueRightsTeam(1, 3);
    at(6)->SetLeagueRightsTeam(1, 5);
    at(3)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);  // the league has released players when the lists are taken
    ASSERT_EQ(placesOf(playerPlacesWithRightsOf(5, 1)), (std::vector<int32_t>{0, 4, 6}));
    ASSERT_EQ(placesOf(playerPlacesWithRightsOf(5)), (std::vector<int32_t>{0, 1, 4, 6}));
    ASSERT_EQ(placesOf(playerPlacesReleasedIn(1)), (std::vector<int32_t>{3}));
    const QList<CPlayer*> held = g_PlayerList;  // the walk's copy, alive over every release
    for (const int place : {4, 0}) {
        SCOPED_TRACE(place);
        held.at(place)->SetLeagueRightsTeam(1, RIGHTS_RELEASED);
        std::vector<int32_t> byHolder, inLeague, released;
        for (int i = 0; i < held.size(); ++i) {
            const CPlayer* player = held.at(i);
            if (!player)
                continue;
            if (std::any_of(player->LeagueRights.cbegin(), player->LeagueRights.cend(),
                            [](const LeagueRightsEntry& entry) { return entry.TeamId == 5; }))
                byHolder.push_back(i);
            if (player->GetLeagueRightsTeam(1) == 5)
                inLeague.push_back(i);
            if (player->GetLeagueRightsTeam(1) == RIGHTS_RELEASED)
                released.push_back(i);
        }
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5)), byHolder);
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(5, 1)), inLeague);
        EXPECT_EQ(placesOf(playerPlacesReleasedIn(1)), released);
        EXPECT_EQ(placesOf(playerPlacesWithRightsOf(3, 1)), (std::vector<int32_t>{5}));
    }
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
}

TEST_F(ClubMembersTest, AMoveOfClubOrOfOrganisationAloneIsSeenAtOnce)
{
    // Read every list first, so that each of them is kept from the state before the moves.
    ASSERT_EQ(placesOf(playerPlacesOfClub(3)), (std::vector<int32_t>{0, 4}));
    ASSERT_EQ(placesOf(organisationPlayerPlaces(5)), (std::vector<int32_t>{1, 4, 6}));
    ASSERT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0}));

    at(5)->teamId = 3;  // a player of no club joins club 3, whose organisation he already is in
    EXPECT_EQ(placesOf(playerPlacesOfClub(3)), (std::vector<int32_t>{0, 4, 5}));
    EXPECT_EQ(placesOf(organisationPlayerPlaces(3)), (std::vector<int32_t>{0, 1, 4, 5}));
    EXPECT_EQ(placesOf(playerPlacesWithoutClub()), (std::vector<int32_t>{3}));

    at(1)->FranchiseId = 5;  // a change of organisation alone
    EXPECT_EQ(placesOf(organisationPlayerPlaces(3)), (std::vector<int32_t>{0, 4, 5}));
    EXPECT_EQ(placesOf(organisationPlayerPlaces(5)), (std::vector<int32_t>{1, 4, 6}));
    EXPECT_EQ(placesOf(playerPlacesOfClub(5)), (std::vector<int32_t>{1, 6}));

    g_PersonalList[1]->teamId = 5;  // a staff member's move
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), (std::vector<int32_t>{}));
    EXPECT_EQ(placesOf(playerPlacesOfClub(3)), (std::vector<int32_t>{0, 4, 5}));
}

// The staff of each club by a walk of the whole staff list, in list order.
std::vector<int32_t> staffWalkOf(int32_t clubId, int32_t (*idOf)(const CPersonal&))
{
    std::vector<int32_t> places;
    for (int i = 0; i < g_PersonalList.size(); ++i)
        if (g_PersonalList.at(i) && idOf(*g_PersonalList.at(i)) == clubId)
            places.push_back(i);
    return places;
}
int32_t clubOfStaff(const CPersonal& person)
{
    return person.teamId;
}
int32_t nationalTeamOfStaff(const CPersonal& person)
{
    return person.nationalTeamId;
}

TEST_F(ClubMembersTest, APlayersMoveLeavesTheStaffListsAsTheyWereAndAStaffMoveTakesThemAgain)
{
    ASSERT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0}));
    ASSERT_EQ(placesOf(staffPlacesOfNationalTeam(2)), (std::vector<int32_t>{}));

    // Players' moves, by a plain assignment and through the setter: the staff lists are kept.
    at(5)->teamId = 3;
    setPlayerClub(*at(0), 5);
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), (std::vector<int32_t>{1}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), staffWalkOf(3, clubOfStaff));
    EXPECT_EQ(placesOf(playerPlacesOfClub(5)), (std::vector<int32_t>{0, 1, 6}));
    EXPECT_EQ(placesOf(playerPlacesOfClub(3)), (std::vector<int32_t>{4, 5}));

    // A staff member's move of club is seen at once, the lists being taken again as a walk finds them.
    g_PersonalList[1]->teamId = 5;
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), staffWalkOf(5, clubOfStaff));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), staffWalkOf(3, clubOfStaff));
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0, 1}));

    // And so is a move of national team.
    g_PersonalList[0]->nationalTeamId = 2;
    EXPECT_EQ(placesOf(staffPlacesOfNationalTeam(2)), staffWalkOf(2, nationalTeamOfStaff));
    EXPECT_EQ(placesOf(staffPlacesOfNationalTeam(2)), (std::vector<int32_t>{0}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0, 1}));

    // A staff member made and added is in the lists of his club.
    auto* hired = new CPersonal;
    hired->teamId = 3;
    g_PersonalList.append(hired);
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), staffWalkOf(3, clubOfStaff));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), (std::vector<int32_t>{2}));
}

// The setter moves a staff member's place between the kept lists by club, and keeps the lists by national team; a
// man the lists never read (one retired for good) or a club beyond the kept ones leaves them to be taken again.
// Either way they are the lists of a walk.
TEST_F(ClubMembersTest, AStaffMoveThroughTheSetterKeepsTheListsOrTakesThemAgain)
{
    auto* retired = new CPersonal;
    retired->staffRetired = true;
    g_PersonalList.append(retired);  // place 2: retired for good
    for (int i = 0; i < g_PersonalList.size(); ++i)
        g_PersonalList[i]->id = i;
    g_PersonalList[0]->nationalTeamId = 2;
    ASSERT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0}));
    ASSERT_EQ(placesOf(staffPlacesOfNationalTeam(2)), (std::vector<int32_t>{0}));

    const struct {
        int place;
        int32_t club;
    } moves[] = {{1, 5}, {0, -1}, {0, 3}, {2, 3}, {1, 40}, {1, 3}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << "place " << m.place << " to club " << m.club);
        setStaffClub(*g_PersonalList[m.place], m.club);
        staff_day_places::noteClubGiven(*g_PersonalList[m.place]);  // as every hire does
        EXPECT_EQ(g_PersonalList[m.place]->teamId, m.club);
        for (int32_t club : {3, 5, 40})
            EXPECT_EQ(placesOf(staffPlacesOfClub(club)), staffWalkOf(club, clubOfStaff)) << club;
        EXPECT_EQ(placesOf(staffPlacesOfNationalTeam(2)), staffWalkOf(2, nationalTeamOfStaff));
    }
}

// The staff lists by club read only the members who may work, and a staff list that only grew has only its new
// members read; a member replaced in his place, or the season's retirements, take the places again in full.
TEST_F(ClubMembersTest, TheStaffListsReadTheMembersWhoMayWorkAndAGrownListItsNewMembersAlone)
{
    const auto member = [](int32_t club, bool retired) {
        auto* person = new CPersonal;
        person->teamId = club;
        person->staffRetired = retired;
        g_PersonalList.append(person);
        return person;
    };
    const auto walked = [] {
        const QVector<int> now = staff_day_places::mayWorkPlacesNow();
        return std::vector<int>(now.cbegin(), now.cend());
    };
    const auto kept = [] {
        const QVector<int> places = staff_day_places::mayWorkPlaces();
        return std::vector<int>(places.cbegin(), places.cend());
    };
    // Places 0..3: club 5, club 3, a man retired for good, club 3.
    CPersonal* retiredMan = member(-1, true);
    member(3, false);
    EXPECT_EQ(kept(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), (std::vector<int32_t>{1, 3}));

    // A retired man given a club by a hire is read again.
    retiredMan->teamId = 5;
    staff_day_places::noteClubGiven(*retiredMan);
    EXPECT_EQ(kept(), walked());
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), staffWalkOf(5, clubOfStaff));
    EXPECT_EQ(placesOf(staffPlacesOfClub(5)), (std::vector<int32_t>{0, 2}));

    // A man who retires for good while the list grows may still be named until the season's retirements are
    // noted; the new members are read, and the clubs' lists are those of a walk throughout.
    g_PersonalList[3]->teamId = -1;
    g_PersonalList[3]->staffRetired = true;
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        member(n % 2 ? 3 : -1, n % 3 == 0);
        const std::vector<int> now = walked();
        const std::vector<int> places = kept();
        EXPECT_TRUE(std::includes(places.cbegin(), places.cend(), now.cbegin(), now.cend()));
        EXPECT_EQ(placesOf(staffPlacesOfClub(3)), staffWalkOf(3, clubOfStaff));
    }
    staff_day_places::noteRetirements();
    EXPECT_EQ(kept(), walked());

    // A member replaced in his place by a man retired for good leaves the places at once.
    delete g_PersonalList[1];
    g_PersonalList[1] = new CPersonal;
    g_PersonalList[1]->staffRetired = true;
    EXPECT_EQ(kept(), walked());
    EXPECT_EQ(placesOf(staffPlacesOfClub(3)), staffWalkOf(3, clubOfStaff));
}

// A member made from scratch, appended and noted (a retired man's replacement, a hire of a new man) joins the kept
// places of the staff with no walk of the list: the change of season appends one for each man who retires, each
// before the next post is filled from the places. Whatever else changes between (a member appended without a note,
// one made and never appended, a human manager's flag) has them taken again, and they are a walk's throughout.
TEST_F(ClubMembersTest, AMemberAppendedAndNotedJoinsTheKeptStaffPlacesWithoutAWalk)
{
    const auto append = [](int32_t club, bool retired, bool noted) {
        auto* person = new CPersonal;
        person->teamId = club;
        person->staffRetired = retired;
        g_PersonalList.append(person);
        if (noted)
            staff_day_places::noteAppended();
        return person;
    };
    const auto check = [] {
        EXPECT_EQ(staff_day_places::mayWorkPlaces(), staff_day_places::mayWorkPlacesNow());
        EXPECT_EQ(staff_day_places::humanManagerPlaces(), staff_day_places::humanManagerPlacesNow());
    };
    append(-1, true, false);  // a man retired for good
    check();
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        append(n % 2 ? 3 : -1, n == 2, true);
        check();
    }
    EXPECT_EQ(staff_day_places::mayWorkPlaces().size(), g_PersonalList.size() - 2) << "the retired men left out";

    const struct {
        const char* between;
        std::function<void()> change;
    } cases[] = {
        {"a member appended without a note", [&] { append(5, false, false); }},
        {"a record made and never appended", [] { const CPersonal scratch; }},
        {"a man made a human manager", [] { g_PersonalList.last()->humanManager = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        check();
        c.change();
        append(3, false, true);
        check();
    }
}

// A player's contract list grown to new room again and again (a long career's) moves its contracts without a
// word: the lists by contract club stay fresh for the clubs it names, with no walk over every player, and his
// tryout contract is known without a walk over his contracts.
TEST_F(ClubMembersTest, AContractListMovedToNewRoomNamesNoClubAndCountsNoTryout)
{
    CPlayer& player = *at(0);
    player.AddTryoutContract(5);
    for (int n = 0; n < 6; ++n) {
        player.AddContract();
        player.Contracts.last().TeamId = 3;
    }
    ASSERT_EQ(placesOf(playerPlacesWithContractOf(3)), (std::vector<int32_t>{0}));
    ASSERT_EQ(placesOf(playerPlacesWithContractOf(5)), (std::vector<int32_t>{0}));
    ASSERT_EQ(player.FirstTryoutContract(), 0);
    const uint64_t tryouts = g_tryoutTypeChanges.load();
    int moves = 0;
    for (int n = 0; n < 60; ++n) {
        const Contract* before = player.Contracts.constData();
        player.AddContract();
        moves += player.Contracts.constData() != before;
        EXPECT_EQ(placesOf(playerPlacesWithContractOf(3)), (std::vector<int32_t>{0})) << n;
        EXPECT_EQ(placesOf(playerPlacesWithContractOf(5)), (std::vector<int32_t>{0})) << n;
        EXPECT_EQ(playerPlacesWithContractOfNow(3), (QVector<int32_t>{0})) << n;
    }
    EXPECT_GE(moves, 10) << "the list moved to new room";
    EXPECT_EQ(g_tryoutTypeChanges.load(), tryouts);
    EXPECT_EQ(player.FirstTryoutContract(), 0);
    EXPECT_EQ(player.Contracts.size(), 67);
    EXPECT_EQ(player.Contracts.at(0).TeamId, 5);
    EXPECT_EQ(player.Contracts.at(6).TeamId, 3);

    // A contract copied by its own (not by the list's move) still names its club.
    const uint64_t clubChanges = g_contractClubChanges;
    player.Contracts.append(player.Contracts.at(6));
    EXPECT_GT(g_contractClubChanges, clubChanges);
    EXPECT_EQ(placesOf(playerPlacesWithContractOf(3)), (std::vector<int32_t>{0}));
}

TEST_F(ClubMembersTest, AListWalkedDuringAMoveKeepsThePlacesItWasTakenWith)
{
    const ClubPlaces walked = playerPlacesOfClub(3);
    at(0)->teamId = 5;
    EXPECT_EQ(placesOf(walked), (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(placesOf(playerPlacesOfClub(3)), (std::vector<int32_t>{4}));
    EXPECT_EQ(placesOf(playerPlacesOfClub(5)), (std::vector<int32_t>{0, 1, 6}));
}

// The setters keep fresh lists by moving the player's place; whatever came before, each list reads as taking it
// again from the players would (brute force over the list below), and a list walked meanwhile keeps its places.
TEST_F(ClubMembersTest, MovesThroughTheSettersLeaveTheListsAsTakingThemAgainWould)
{
    CPlayer outsider;  // in no list
    const std::function<void()> moves[] = {
        [] { setPlayerClub(*placeAt(0), 5); },          // between two clubs, to a later place of the other
        [] { setPlayerClub(*placeAt(6), 3); },          // to the first club
        [] { setPlayerClub(*placeAt(4), -1); },         // to no club
        [] { setPlayerClub(*placeAt(3), 3); },          // the club he is in
        [] { setPlayerClub(*placeAt(5), 40); },         // a club with no places kept yet
        [] { setPlayerClub(*placeAt(5), 3); },          // back from it
        [] { placeAt(1)->teamId = 3; },                 // a plain assignment between two setter moves
        [] { setPlayerClub(*placeAt(1), 5); },
        [&outsider] { setPlayerClub(outsider, 3); },    // a player of no list
        [] { setPlayerOrganisation(*placeAt(0), 5); },  // organisations
        [] { setPlayerOrganisation(*placeAt(3), -1); },
        [] { setPlayerOrganisation(*placeAt(4), 41); },
        [] { g_PersonalList[0]->teamId = 3; },          // a staff member's move
        [] { setPlayerClub(*placeAt(0), 3); },
        [] { withId(*placeAt(6), 1, [] { setPlayerClub(*placeAt(6), -1); }); },   // an id naming another's place
        [] { withId(*placeAt(6), 99, [] { setPlayerClub(*placeAt(6), 5); }); },   // an id beyond the list
        [] { withId(*placeAt(1), -1, [] { setPlayerOrganisation(*placeAt(1), 5); }); },
        // An id naming the place of another player of his club, or of his organisation.
        [] { withId(*placeAt(6), mateOf(*placeAt(6), clubOfPlayer), [] { setPlayerClub(*placeAt(6), 3); }); },
        [] {
            withId(*placeAt(4), mateOf(*placeAt(4), organisationOfPlayer),
                   [] { setPlayerOrganisation(*placeAt(4), 3); });
        },
    };
    const auto expected = [](auto idOf, int32_t club) {
        std::vector<int32_t> places;
        for (int i = 0; i < g_PlayerList.size(); ++i)
            if (g_PlayerList.at(i) && (club == -1 ? idOf(*g_PlayerList.at(i)) < 0 : idOf(*g_PlayerList.at(i)) == club))
                places.push_back(i);
        return places;
    };
    const auto clubOf = [](const CPlayer& p) { return int32_t(p.teamId); };
    const auto organisationOf = [](const CPlayer& p) { return int32_t(p.FranchiseId); };
    int step = 0;
    for (const auto& move : moves) {
        SCOPED_TRACE(step++);
        // The lists are read before each move, so each setter finds them fresh unless a plain write came first.
        (void)playerPlacesOfClub(3);
        (void)playerPlacesOfOrganisation(3);
        (void)staffPlacesOfClub(3);
        const ClubPlaces walked = playerPlacesOfClub(5);
        const std::vector<int32_t> walkedBefore = placesOf(walked);
        move();
        EXPECT_EQ(placesOf(walked), walkedBefore);
        for (int32_t club : {3, 5, 40, 41}) {
            EXPECT_EQ(placesOf(playerPlacesOfClub(club)), expected(clubOf, club)) << "club " << club;
            EXPECT_EQ(placesOf(playerPlacesOfOrganisation(club)), expected(organisationOf, club)) << "club " << club;
        }
        EXPECT_EQ(placesOf(playerPlacesWithoutClub()), expected(clubOf, -1));
        for (int32_t club : {3, 5}) {
            std::vector<int32_t> staff;
            for (int i = 0; i < g_PersonalList.size(); ++i)
                if (g_PersonalList.at(i)->teamId == club)
                    staff.push_back(i);
            EXPECT_EQ(placesOf(staffPlacesOfClub(club)), staff) << "staff of club " << club;
        }
    }
}

// The day's releases and retirements end a player's club and organisation through the setters: the lists read
// before them stay right without being taken again, and each reads as taking it afresh from the players would.
TEST_F(ClubMembersTest, AReleaseOrARetirementLeavesTheListsAsTakingThemAgainWould)
{
    const std::function<void()> endings[] = {
        [] { placeAt(0)->Release(true, false); },  // a club's own player
        [] { placeAt(4)->Release(false, true); },  // playing for one club, under contract with the other
        [] { placeAt(5)->Retire(); },              // under contract, playing for no club
        [] { placeAt(6)->Retire(); },
    };
    int step = 0;
    for (const auto& ending : endings) {
        SCOPED_TRACE(step++);
        (void)organisationPlayerPlaces(3);
        (void)organisationPlayerPlaces(5);
        ending();
        for (int32_t club : {3, 5}) {
            std::vector<int32_t> playing;
            std::vector<int32_t> organisation;
            std::vector<int32_t> either;
            for (int i = 0; i < g_PlayerList.size(); ++i) {
                const CPlayer* player = g_PlayerList.at(i);
                if (!player)
                    continue;
                if (player->teamId == club)
                    playing.push_back(i);
                if (player->FranchiseId == club)
                    organisation.push_back(i);
                if (player->teamId == club || player->FranchiseId == club)
                    either.push_back(i);
            }
            EXPECT_EQ(placesOf(playerPlacesOfClub(club)), playing) << "club " << club;
            EXPECT_EQ(placesOf(playerPlacesOfOrganisation(club)), organisation) << "club " << club;
            EXPECT_EQ(placesOf(organisationPlayerPlaces(club)), either) << "club " << club;
        }
        std::vector<int32_t> none;
        for (int i = 0; i < g_PlayerList.size(); ++i)
            if (g_PlayerList.at(i) && g_PlayerList.at(i)->teamId < 0)
                none.push_back(i);
        EXPECT_EQ(placesOf(playerPlacesWithoutClub()), none);
    }
}

// The players whose contracts (past the ended ones that lead their lists) or rights name the club, found by a walk
// over every player: what the lists by contract and by rights must hold.
std::vector<int32_t> contractHoldersByWalk(int32_t club)
{
    std::vector<int32_t> places;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        if (!player)
            continue;
        bool named = false;
        for (int k = player->FirstUnendedContract(); k < player->Contracts.size(); ++k)
            named = named || player->Contracts.at(k).TeamId == club;
        if (named)
            places.push_back(i);
    }
    return places;
}

std::vector<int32_t> rightsHoldersByWalk(int32_t team)
{
    std::vector<int32_t> places;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        bool named = false;
        for (int k = 0; player && k < player->LeagueRights.size(); ++k)
            named = named || player->LeagueRights.at(k).TeamId == team;
        if (named)
            places.push_back(i);
    }
    return places;
}

// Of the places, those whose player has an open offer from the club, or whose rights the team holds, read afresh.
std::vector<int32_t> openOffersAmong(const std::vector<int32_t>& places, int32_t club)
{
    std::vector<int32_t> offered;
    for (const int32_t place : places) {
        const CPlayer* player = g_PlayerList.at(place);
        for (int k = player->FirstLiveContract(); k < player->Contracts.size(); ++k)
            if (player->Contracts.at(k).TeamId == club && player->Contracts.at(k).Status == CONTRACT_STATUS_OFFER) {
                offered.push_back(place);
                break;
            }
    }
    return offered;
}

std::vector<int32_t> rightsHoldersAmong(const std::vector<int32_t>& places, int32_t team)
{
    std::vector<int32_t> held;
    for (const int32_t place : places)
        for (const LeagueRightsEntry& entry : g_PlayerList.at(place)->LeagueRights)
            if (entry.TeamId == team) {
                held.push_back(place);
                break;
            }
    return held;
}

// Changes that name one club, made one after another with every club's list read between them: the lists of the
// clubs a change names are taken again, the others kept, and each reads as the walk over every player does. A
// declined offer stays on its club's list, so that reopening it (a change of its status alone) needs no new list.
TEST_F(ClubMembersTest, AChangeNamingSomeClubsLeavesEveryClubsListsAsAWalkFindsThem)
{
    const std::function<void()> changes[] = {
        [] {
            placeAt(0)->AddContract();
            placeAt(0)->Contracts.last().TeamId = 3;
        },
        [] {
            placeAt(3)->AddContract();
            placeAt(3)->Contracts.last().TeamId = 7;
            placeAt(3)->Contracts.last().Status = CONTRACT_STATUS_DECLINED;
        },
        [] { placeAt(3)->Contracts.last().Status = CONTRACT_STATUS_OFFER; },  // reopened: no club named
        [] { placeAt(4)->SetLeagueRightsTeam(1, 5); },
        [] { placeAt(5)->SetLeagueRightsTeam(1, 5); },
        [] { placeAt(4)->SetLeagueRightsTeam(1, 7); },  // rights taken from 5 and given to 7
        [] {
            placeAt(6)->AddContract();
            placeAt(6)->Contracts.last().TeamId = 5;
        },
        [] { placeAt(6)->Contracts.last().TeamId = 3; },  // the contract's club changed from 5 to 3
        [] { placeAt(0)->Contracts.first().Status = CONTRACT_STATUS_ENDED; },  // his only contract ended
        [] {
            placeAt(0)->AddContract();  // a new contract after the ended one: it leads his list no more
            placeAt(0)->Contracts.last().TeamId = 5;
        },
        [] { placeAt(1)->Contracts.append(placeAt(6)->Contracts.last()); },  // a copied contract names 3
    };
    int step = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(step++);
        for (int32_t club : {3, 5, 7, 9})
            (void)playerPlacesWithContractOf(club), (void)playerPlacesWithRightsOf(club);
        change();
        for (int32_t club : {3, 5, 7, 9}) {
            for (int32_t other : {3, 5, 7, 9}) {
                // Each club's list read first, and after the others. A list may keep a place whose contract
                // ended or whose rights were taken since it was taken (as it always could): a caller reads each
                // player afresh, so what he finds through the list is what the walk finds.
                const auto contracts = placesOf(playerPlacesWithContractOf(club));
                const auto rights = placesOf(playerPlacesWithRightsOf(club));
                const auto byWalk = contractHoldersByWalk(club);
                const auto rightsByWalk = rightsHoldersByWalk(club);
                EXPECT_TRUE(std::includes(contracts.begin(), contracts.end(), byWalk.begin(), byWalk.end()))
                    << "club " << club << " after " << other;
                EXPECT_TRUE(std::includes(rights.begin(), rights.end(), rightsByWalk.begin(), rightsByWalk.end()))
                    << "club " << club << " after " << other;
                EXPECT_EQ(openOffersAmong(contracts, club), openOffersAmong(byWalk, club)) << "club " << club;
                EXPECT_EQ(rightsHoldersAmong(rights, club), rightsByWalk) << "club " << club;
                (void)playerPlacesWithContractOf(other), (void)playerPlacesWithRightsOf(other);
            }
        }
    }
}

}  // namespace

// An id past the highest the lists keep (one a damaged file could bring, up to the top of int) is in no list and
// leaves every other list whole; the highest kept id has its list. Taking a list sized by such an id asked for
// gigabytes, and at the top of int wrote past the sort's buffer.
TEST_F(ClubMembersTest, AnIdPastTheKeptOnesIsInNoListAndLeavesTheOthersWhole)
{
    // Before each case: a contract with club 3 and rights of club 5 at place 4, rights released in league 0 at place
    // 1, the second staff member with national team 2.
    const struct {
        const char* what;
        std::function<void(int32_t)> give;  // gives place 0 (the first staff member) the id
        std::function<ClubPlaces(int32_t)> list;
        int32_t other;
        std::vector<int32_t> otherPlaces;
    } kinds[] = {
        {"club", [](int32_t id) { placeAt(0)->teamId = id; }, playerPlacesOfClub, 3, {4}},
        {"organisation", [](int32_t id) { placeAt(0)->FranchiseId = id; }, playerPlacesOfOrganisation, 3, {1, 5}},
        {"contract club", [](int32_t id) {
             placeAt(0)->AddContract();
             placeAt(0)->Contracts.last().TeamId = id;
         }, playerPlacesWithContractOf, 3, {4}},
        {"rights holder", [](int32_t id) { placeAt(0)->SetLeagueRightsTeam(2, id); },
         [](int32_t id) { return playerPlacesWithRightsOf(id); }, 5, {4}},
        {"league of released rights", [](int32_t id) { placeAt(0)->SetLeagueRightsTeam(id, RIGHTS_RELEASED); },
         playerPlacesReleasedIn, 0, {1}},
        {"staff club", [](int32_t id) { g_PersonalList[0]->teamId = id; }, staffPlacesOfClub, 3, {1}},
        {"national team", [](int32_t id) { g_PersonalList[0]->nationalTeamId = id; }, staffPlacesOfNationalTeam, 2, {1}},
    };
    const struct {
        int32_t id;
        std::vector<int32_t> places;
    } ids[] = {
        {kMostListedClubKey, {0}},
        {kMostListedClubKey + 1, {}},
        {1000000000, {}},
        {std::numeric_limits<int32_t>::max() - 2, {}},
        {std::numeric_limits<int32_t>::max(), {}},
    };
    for (const auto& kind : kinds) {
        for (const auto& id : ids) {
            SCOPED_TRACE(std::string(kind.what) + " " + std::to_string(id.id));
            TearDown();
            SetUp();
            at(4)->AddContract();
            at(4)->Contracts.last().TeamId = 3;
            at(4)->SetLeagueRightsTeam(1, 5);
            at(1)->SetLeagueRightsTeam(0, RIGHTS_RELEASED);
            g_PersonalList[1]->nationalTeamId = 2;
            (void)kind.list(kind.other);  // taken before the id comes, then again with it
            kind.give(id.id);
            EXPECT_EQ(placesOf(kind.list(id.id)), id.places);
            EXPECT_EQ(placesOf(kind.list(kind.other)), kind.otherPlaces);
            EXPECT_EQ(placesOf(kind.list(id.id)), id.places);  // read again after the other list
        }
    }
}

// A club asked whether it has an open offer keeps its answer of none until something may have given it one: each
// way an offer of the club comes to be, made after that answer, is seen at the next question, as the walk over its
// players by contract club sees it. Every case starts with club 3's contract at place 0 and no offer of club 3.
TEST_F(ClubMembersTest, AClubsKeptAnswerOfNoOpenOfferSeesEveryOfferMadeSince)
{
    const auto addContract = [](CPlayer& player, int32_t club, uint16_t status) {
        player.AddContract();
        player.Contracts.last().TeamId = club;
        player.Contracts.last().Status = status;
    };
    CPlayer* newcomer = nullptr;  // made before the first question, in the list only after it
    QByteArray storedOffer;
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> change;
    } cases[] = {
        {"an offer made", [] {}, [&] { addContract(*at(3), 3, CONTRACT_STATUS_OFFER); }},
        {"a declined offer reopened", [&] { addContract(*at(1), 3, CONTRACT_STATUS_DECLINED); },
         [&] { at(1)->Contracts.last().Status = CONTRACT_STATUS_OFFER; }},
        {"another club's offer given to the club", [&] { addContract(*at(1), 5, CONTRACT_STATUS_OFFER); },
         [&] { at(1)->Contracts.last().TeamId = 3; }},
        {"a retired player's offer copied to a player", [&] {
             at(5)->retired = true;
             addContract(*at(5), 3, CONTRACT_STATUS_OFFER);
         }, [&] { at(4)->Contracts.append(at(5)->Contracts.last()); }},
        {"an offer read over a declined one", [&] {
             addContract(*at(1), 3, CONTRACT_STATUS_DECLINED);
             Contract offer = at(1)->Contracts.last();
             offer.Status = CONTRACT_STATUS_OFFER;
             QDataStream out(&storedOffer, QIODevice::WriteOnly);
             ASSERT_TRUE(offer.Save(out));
         }, [&] {
             QDataStream in(storedOffer);
             ASSERT_TRUE(at(1)->Contracts.last().Load(in));
         }},
        {"a free place with an offer taken", [&] {
             addContract(*at(4), 3, CONTRACT_STATUS_OFFER);
             at(4)->SetSlotFree(true);
         }, [&] { at(4)->SetSlotFree(false); }},
        {"a place given a player with an offer", [&] {
             newcomer = new CPlayer;
             addContract(*newcomer, 3, CONTRACT_STATUS_OFFER);
         }, [&] {
             newcomer->id = 1;
             delete at(1);
             g_PlayerList[1] = newcomer;
             notePlayerPlaceReplaced();
         }},
        {"a player with an offer added to the list", [&] {
             newcomer = new CPlayer;
             addContract(*newcomer, 3, CONTRACT_STATUS_OFFER);
         }, [&] {
             newcomer->id = g_PlayerList.size();
             g_PlayerList.append(newcomer);
         }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        CTeam club;
        club.id = 3;
        addContract(*at(0), 3, CONTRACT_STATUS_CURRENT);
        c.before();
        ASSERT_FALSE(club.HasOpenContractOffer()) << c.what;
        ASSERT_FALSE(club.HasOpenContractOffer()) << c.what << ": the kept answer";
        ASSERT_FALSE(club.hasOpenContractOfferInList()) << c.what;
        c.change();
        EXPECT_TRUE(club.hasOpenContractOfferInList()) << c.what;
        EXPECT_TRUE(club.HasOpenContractOffer()) << c.what;
        // The offer ends: the answer follows it, and the next one is kept again.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                for (Contract& contract : player->Contracts)
                    if (contract.Status == CONTRACT_STATUS_OFFER)
                        contract.Status = CONTRACT_STATUS_WITHDRAWN;
        EXPECT_FALSE(club.HasOpenContractOffer()) << c.what;
        EXPECT_FALSE(club.HasOpenContractOffer()) << c.what;
        newcomer = nullptr;
    }
}
