// The club-bound generators (a junior club's filler, a tryout, the yearly intake), the player type a new
// player gets, his reaction to a major role, and the placement of juniors and unattached players.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using rkv_test::FixtureWorld;

// Leagues and clubs added to the fixture world (which deletes them with the rest of the lists).
CLeague* addLeague(int type, double level, uint16_t nationIndex, int minimumAge, int maximumAge, int prospectsAge,
                   int overage = 0)
{
    // The ages and the overage count go in exactly as the caller gives them. The expected ages in
    // the tests are worked out from these numbers by hand, so a change here shifts every age
    // expectation.
    auto* rules = new LeagueRules;
    rules->MinimumAge = minimumAge;
    rules->MaximumAge = maximumAge;
    rules->ProspectsAge = uint16_t(prospectsAge);
    rules->OveragePlayers = uint16_t(overage);
    // The rules are appended before the league is filled in, so that size() - 1, stored below in
    // m_nRulesIndex, is the index of this very object.
    g_RulesList.append(rules);
    auto* league = new CLeague;
    // The id is the list's size before the append and therefore the league's own index. The
    // placement helper below looks leagues up with g_LeagueList.at(leagueId), so id and index have
    // to stay equal.
    league->m_iId = g_LeagueList.size();
    league->m_bActive = true;
    league->m_bPlayable = false;
    league->m_nRulesIndex = uint16_t(g_RulesList.size() - 1);
    league->m_dLevel = level;
    league->m_iLeagueType = type;
    league->m_nNationIndex = nationIndex;
    league->m_iRegionId = -1;
    league->m_sName = QStringLiteral("League %1").arg(league->m_iId);
    g_LeagueList.append(league);
    return league;
}

// Follows the same rule as addLeague: the id is taken before the append and equals the club's
// index in g_TeamList. Besides the name, just the league and the city are set; tests that need a
// parent club or a roster fill those in themselves.
CTeam* addClub(const CLeague* league, int cityIndex)
{
    auto* club = new CTeam;
    club->id = g_TeamList.size();
    club->leagueId = league->m_iId;
    club->cityId = cityIndex;
    club->name = QStringLiteral("Club %1").arg(club->id);
    g_TeamList.append(club);
    return club;
}

// Hands out a bare player whose id is his index in g_PlayerList. The list holds him from here on,
// so a test must not delete him.
CPlayer* newPlayer()
{
    auto* player = new CPlayer;
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    return player;
}

// Goes from the city to its state and reads the nation there. Neither step is checked: the index
// must lie in the list and the city must have a state.
int stateNationOfCity(int cityIndex)
{
    return g_CityList.at(cityIndex)->GetState()->nationIndex;
}

TEST(ClubPlayerGeneration, GenericJuniorClubPlayersBelongToTheClubAndItsRegion)
{
    FixtureWorld world(1);
    CLeague* junior = addLeague(LEAGUE_MAJOR_JUNIOR, 0.4, 0, 16, 20, 18);
    CTeam* club = addClub(junior, 1);  // Ottawa, Ontario
    // The generators draw at random, so one player would prove little. The expectations inside the
    // loop have to hold for all thirty draws.
    for (int i = 0; i < 30; ++i) {
        CPlayer* p = newPlayer();
        p->GenerateGenericTeamPlayer(club, false);
        EXPECT_EQ(p->teamId, club->id);
        EXPECT_EQ(p->FranchiseId, club->id);
        EXPECT_TRUE(p->InUse);
        EXPECT_EQ(p->nation, 0);
        EXPECT_EQ(stateNationOfCity(p->birthCity), 0) << "born in the club's state";
        // A league with an age limit takes its prospect age less one: 17 on the calendar year, 16 or 17 today.
        EXPECT_EQ(FixtureWorld::kToday.year() - p->birthDate.year(), 17);
        // The position he is given must be the one he is best at, and his rating there must come
        // out as 20. The two checks belong together: a position changed after the ratings were
        // made would fail here.
        EXPECT_EQ(p->Position, p->GetBestPosition());
        EXPECT_EQ(p->GetPositionRating(uint16_t(p->Position), 0), 20);
        const Contract* contract = p->GetContract(false, false);
        // An assertion rather than an expectation, because the next lines dereference the contract
        // and a null one has to end the test.
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->Type, CONTRACT_TYPE_JUNIOR);
        EXPECT_EQ(contract->TeamId, club->id);
        EXPECT_EQ(contract->GetSalary(0, 0), 3000) << "major junior pay";
        EXPECT_EQ(p->JuniorStatus, JUNIOR_STATUS_MAJOR_JUNIOR) << "the club's league decides";
        EXPECT_NE(p->CreatedYear, FixtureWorld::kToday.year()) << "this generator sets no created year";
        EXPECT_EQ(p->Role, 0) << "nor team roles";
        EXPECT_GT(p->Overall, 0);
        EXPECT_GT(p->lastNameId, 0);
    }
}

TEST(ClubPlayerGeneration, GenericPlayersOfAnOpenLeagueAreDrawnInItsRange)
{
    FixtureWorld world(1);
    CLeague* college = addLeague(LEAGUE_COLLEGE, 0.5, 1, 0, 99, 0, 1);  // top 35 - 1 overage = 34, low 20
    CTeam* club = addClub(college, 3);                                    // Duluth, Minnesota
    std::set<int> ages;
    for (int i = 0; i < 60; ++i) {
        CPlayer* p = newPlayer();
        p->GenerateGenericTeamPlayer(club, true);
        const int age = FixtureWorld::kToday.year() - p->birthDate.year();
        EXPECT_GE(age, 20);
        // The upper end is exclusive. With 34 as the top and 20 as the low end, the ages that may
        // be drawn are 20 to 33, fourteen values.
        EXPECT_LT(age, 34);
        ages.insert(age);
        EXPECT_EQ(p->JuniorStatus, JUNIOR_STATUS_COLLEGE);
        EXPECT_EQ(p->GetContract(false, false)->GetSalary(0, 0), 1000);
    }
    // More than five different ages out of fourteen possible ones show that the age is really
    // drawn, where the junior club above gives one fixed age.
    EXPECT_GT(ages.size(), 5u);
}

TEST(ClubPlayerGeneration, TryoutPlayersPlayTheAskedPositionAtTheClubsAge)
{
    FixtureWorld world(1);
    CLeague* junior = addLeague(LEAGUE_EUROPEAN_JUNIOR, 0.3, 2, 16, 20, 19);
    CTeam* club = addClub(junior, 4);  // Stockholm
    for (int position = 0; position < POSITION_COUNT; ++position) {
        // Both values of the flag are tried at every position. With it set the age is exact, the
        // prospects age of 19 less one; without it the age just has to stay within the 16 to 20 of
        // the league's rules.
        for (bool fixed : {true, false}) {
            CPlayer* p = newPlayer();
            // Club 0 is a valid favourite, so the -1 expected below can only come from the
            // generator clearing the field, not from a value that happened to be there.
            p->personValue1 = 0;  // the reset clears favourites
            p->GenerateTryoutPlayer(position, club->id, fixed);
            EXPECT_EQ(p->Position, position);
            EXPECT_EQ(p->teamId, club->id);
            EXPECT_EQ(p->FranchiseId, club->id);
            EXPECT_EQ(p->GetFavouriteTeam(), -1);
            EXPECT_EQ(p->Fitness, 100);
            EXPECT_EQ(p->InjuryId, -1);
            const int age = FixtureWorld::kToday.year() - p->birthDate.year();
            if (fixed) {
                EXPECT_EQ(age, 18);
            }
            EXPECT_GE(age, 16);
            EXPECT_LE(age, 20);
            EXPECT_GE(p->height, 65);
            EXPECT_LE(p->height, 78);
            // The allowed weight grows with the height. At 65 the lower end is int(136.5) - 1 =
            // 135 and the upper end is 195; the extra 1 leaves room for rounding down.
            EXPECT_GE(p->weight, int(p->height * 2.1) - 1);
            EXPECT_LE(p->weight, int(p->height * 3.0));
            EXPECT_TRUE(p->Contracts.isEmpty()) << "the club's signing gives the contract";
            EXPECT_EQ(p->CreatedYear, FixtureWorld::kToday.year());
            EXPECT_NE(p->JuniorStatus, JUNIOR_STATUS_NONE);
            EXPECT_GT(p->DefaultNumber, 0);
            EXPECT_EQ(p->Role, 0);
        }
    }
}

TEST(ClubPlayerGeneration, JuniorIntakeIsFourteenSmallAndOnAJuniorContract)
{
    FixtureWorld world(1);
    // Minimum, maximum and prospects age are all 14. A prospects age less one would give 13, so
    // the 14 expected in the loop tests the lower limit as well.
    CLeague* major = addLeague(LEAGUE_MAJOR_JUNIOR, 0.4, 0, 14, 14, 14);
    CTeam* club = addClub(major, 0);
    int goalies = 0;
    for (int i = 0; i < 60; ++i) {
        CPlayer* p = newPlayer();
        // The two changing arguments run through all their combinations: i % 2 and i % 3 repeat
        // together every six rounds, so sixty rounds try each of the six combinations ten times.
        p->GenerateJuniorPlayer(club->id, i % 2 ? 10 : 14, i % 3 == 0);
        // The test enters him in the club's roster itself. A goalie generated later then finds the
        // earlier ones in the organisation, which is why both goalie roles, 13 and 14, are
        // accepted below.
        club->franchiseRoster.append(p);
        EXPECT_EQ(FixtureWorld::kToday.year() - p->birthDate.year(), 14) << "never younger than 14";
        EXPECT_GE(p->height, 60);
        EXPECT_LE(p->height, 77);
        EXPECT_GE(p->Strength, 1);
        EXPECT_LE(p->Strength, 14);
        const Contract* contract = p->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->Type, CONTRACT_TYPE_JUNIOR);
        EXPECT_EQ(contract->GetSalary(0, 0), 3000);
        EXPECT_EQ(p->NationalTeamIndex, -1) << "the intake caller sets it";
        if (p->Position == POSITION_GOALIE) {
            ++goalies;
            EXPECT_TRUE(p->Role == 13 || p->Role == 14);
        } else {
            EXPECT_GE(p->Role, 1);
            EXPECT_LE(p->Role, 12);
        }
    }
    // Makes sure that the goalie branch ran at all. Without a single goalie among the sixty, its
    // role check would pass unseen.
    EXPECT_GT(goalies, 0);

    // Without a club: the small salary and no roles.
    CPlayer* orphan = newPlayer();
    orphan->GenerateJuniorPlayer(-1, 14, false);
    EXPECT_EQ(orphan->GetContract(false, false)->GetSalary(0, 0), 1000);
    EXPECT_EQ(orphan->Role, 0);
    EXPECT_EQ(orphan->SecondRole, 0);
}

TEST(ClubPlayerGeneration, SameSeedGivesTheSamePlayersInEveryVariant)
{
    // Builds a new world for each call, so that the lists and the generator both start afresh from
    // the seed. The players are turned into text before the world goes out of scope, and the
    // comparison afterwards touches no deleted object.
    const auto generate = [](uint32_t seed) {
        FixtureWorld world(1, seed);
        CLeague* junior = addLeague(LEAGUE_MAJOR_JUNIOR, 0.4, 0, 16, 20, 18);
        CTeam* club = addClub(junior, 1);
        QStringList lines;
        // The three generators take turns on one random sequence, four rounds of three players. If
        // one of them draws a number more or less, the players after it change too, which makes
        // the comparison sensitive to draw order.
        for (int i = 0; i < 4; ++i) {
            CPlayer* a = newPlayer();
            a->GenerateGenericTeamPlayer(club, false);
            CPlayer* b = newPlayer();
            b->GenerateTryoutPlayer(i + 1, club->id, false);
            CPlayer* c = newPlayer();
            c->GenerateJuniorPlayer(club->id, 14, false);
            for (const CPlayer* p : {a, b, c})
                lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                             .arg(p->GetFullName())
                             .arg(p->birthDate.toString(Qt::ISODate))
                             .arg(p->Position)
                             .arg(p->height)
                             .arg(p->Overall)
                             .arg(p->PotentialOverall)
                             .arg(p->ScoutingError)
                             .arg(p->Role);
        }
        // One more number is taken after the last player. It matches between two runs only if both
        // used up equally many draws, so a stray draw that changed none of the printed fields
        // still shows.
        const uint32_t next = g_Random.randInt();
        lines << QString::number(next);
        return lines;
    };
    EXPECT_EQ(generate(77), generate(77));
    // Without this check a generator that ignored its seed would satisfy the line above.
    EXPECT_NE(generate(77), generate(78));
}

// ---- The player type of a new player and his reaction to a major role. ----

int templateIndex(const QString& name)
{
    // Searches by name first and adds a template only when none is found, so a repeated name gives
    // the same index and the same shared object. Callers must set the template's number again
    // before they rely on it.
    for (int i = 0; i < g_PlayerTemplateList.size(); ++i)
        if (g_PlayerTemplateList.at(i)->name == name)
            return i;
    // A new template carries just its name here. The returned index is right because it is read
    // after the append.
    auto* t = new PlayerTemplate;
    t->name = name;
    g_PlayerTemplateList.append(t);
    return g_PlayerTemplateList.size() - 1;
}

TEST(PlayerRoleFit, MajorRoleReactionsFollowTheTemplate)
{
    FixtureWorld world(1);
    // The type is written into the template's number, the role is the one offered to him, and the
    // fit is the exact answer expected from GetRoleFit, where 0 stands for no complaint.
    struct Case {
        const char* templateName;
        uint16_t type;
        int position;
        uint16_t role;
        uint16_t fit;
    };
    // Several rows differ in one field to show which inputs count. "BalOffBal Centre" offered role
    // 1 answers 1 with type 1, 0 with type 0, and 1 again with type 0 once he plays left defence.
    // Roles 0 and 15 mark the ends of the range: "PhyTwo Centre" answers 0 to both, but 1 to role
    // 13.
    const Case cases[] = {
        {"TecTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 1, 2},
        {"TecTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 2, 2},
        {"TecTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 3, 2},
        {"TecTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 12, 0},
        {"TecTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 5, 0},
        {"TecTwo Defenceman", 0, POSITION_CENTRE, 12, 1},  // not playing defence
        {"TecChe Centre", 0, POSITION_CENTRE, 10, 1},
        {"BalOffBal Centre", 1, POSITION_CENTRE, 1, 1},
        {"BalOffBal Centre", 0, POSITION_CENTRE, 1, 0},
        {"BalOffBal Centre", 0, POSITION_LEFT_DEFENCE, 1, 1},
        {"PhyOffGoa Winger", 0, POSITION_LEFT_WING, 6, 2},
        {"PhyOffGoa Winger", 0, POSITION_LEFT_WING, 3, 0},
        {"ButNon Goaltender", 0, POSITION_GOALIE, 1, 1},
        {"ButNon Goaltender", 0, POSITION_GOALIE, 12, 1},
        {"ButNon Goaltender", 0, POSITION_GOALIE, 13, 0},
        {"ButNon Goaltender", 0, POSITION_GOALIE, 14, 0},
        {"PhyTwo Centre", 0, POSITION_CENTRE, 13, 1},
        {"PhyTwo Centre", 0, POSITION_CENTRE, 0, 0},
        {"PhyTwo Centre", 0, POSITION_CENTRE, 15, 0},
        {"BalTwo Defenceman", 0, POSITION_RIGHT_DEFENCE, 9, 0},
        {"BalDef Defenceman", 0, POSITION_RIGHT_DEFENCE, 9, 1},
        {"Enf Defenceman", 0, POSITION_RIGHT_DEFENCE, 9, 1},
        {"BalOff Defenceman", 0, POSITION_RIGHT_DEFENCE, 9, 2},
        {"TecOffPla Centre", 0, POSITION_CENTRE, 4, 2},
        {"PhyChe Winger", 1, POSITION_RIGHT_WING, 4, 1},
        {"PhyChe Winger", 2, POSITION_RIGHT_WING, 7, 0},
        {"BalTwo Winger", 0, POSITION_RIGHT_WING, 8, 2},
        {"Enf Winger", 0, POSITION_RIGHT_WING, 8, 0},
        {"PhyTwo Winger", 0, POSITION_RIGHT_WING, 11, 0},
        {"BalTwo Winger", 0, POSITION_RIGHT_WING, 11, 1},
        {"TecOffPla Centre", 0, POSITION_CENTRE, 11, 2},
        {"BalTwo Winger", 0, POSITION_RIGHT_WING, 6, 0},
        {"BalOffPla Winger", 0, POSITION_RIGHT_WING, 6, 0},  // "Pla" is not "Play"
        {"Playmaker Winger", 0, POSITION_RIGHT_WING, 6, 1},
    };
    // One player outside the global list serves all the cases. That works because each case writes
    // both the template index and the position again before it asks.
    CPlayer player;
    for (const Case& c : cases) {
        player.TemplateIndex = templateIndex(QString::fromLatin1(c.templateName));
        // The number has to be written for every case, since cases share templates. "PhyChe
        // Winger" comes with type 1 and then with type 2, and the earlier value would otherwise
        // still stand.
        g_PlayerTemplateList.at(player.TemplateIndex)->number = c.type;
        player.Position = c.position;
        EXPECT_EQ(player.GetRoleFit(c.role), c.fit) << c.templateName << " type " << c.type << " at " << c.position
                                                    << " offered " << c.role;
    }
    // An index of -1 names no entry in the template list, so the question has to be answered
    // without a lookup.
    player.TemplateIndex = -1;
    EXPECT_EQ(player.GetRoleFit(3), 0) << "no template, no complaint";
}

TEST(PlayerRoleFit, NewPlayersGetTheirTypeFromTheirTemplate)
{
    FixtureWorld world(1);
    world.league->SetRatingLevel(RATING_PHYSICAL, RATING_AVERAGE, 700);  // 14 on the 20-point scale
    // With both averages fixed at the same value, the strength and aggression numbers in the cases
    // can be compared with one known reference of 14.
    world.league->SetRatingLevel(RATING_MENTAL, RATING_AVERAGE, 700);
    CTeam* club = world.teams.at(0);
    struct Case {
        const char* templateName;
        uint16_t type;
        int position;
        uint16_t strength;
        uint16_t aggression;
        uint16_t role;
    };
    // Some rows sit on either side of a limit four points above the reference of 14. "PhyOffBal
    // Winger" gets role 4 with strength 18 but role 1 with 17, and "PhyTwo Centre" gets role 11
    // with aggression 18 but role 6 with 17.
    const Case cases[] = {
        {"Enf Defenceman", 0, POSITION_LEFT_DEFENCE, 10, 10, 8},
        {"BalOff Defenceman", 0, POSITION_LEFT_DEFENCE, 10, 10, 5},
        {"BalTwo Defenceman", 0, POSITION_LEFT_DEFENCE, 10, 10, 12},
        {"Enf Winger", 0, POSITION_LEFT_WING, 10, 10, 8},
        {"PhyOffBal Winger", 0, POSITION_LEFT_WING, 18, 10, 4},
        {"PhyOffBal Winger", 0, POSITION_LEFT_WING, 17, 10, 1},
        {"PhyOffGoa Winger", 0, POSITION_LEFT_WING, 10, 10, 3},
        {"BalOffPla Centre", 1, POSITION_CENTRE, 10, 10, 6},  // "Pla" is not "Play"
        {"Playmaker Centre", 1, POSITION_CENTRE, 10, 10, 2},
        {"PhyOffBal Winger", 0, POSITION_LEFT_WING, 10, 19, 7},
        {"PhyTwo Winger", 2, POSITION_LEFT_WING, 10, 18, 7},
        {"PhyTwo Centre", 1, POSITION_CENTRE, 10, 18, 11},
        {"PhyTwo Centre", 1, POSITION_CENTRE, 10, 17, 6},
        {"BalDef Centre", 1, POSITION_CENTRE, 10, 10, 10},
    };
    CPlayer* player = newPlayer();
    player->birthDate = QDate(1995, 1, 1);  // over 18: the first league is the reference
    for (const Case& c : cases) {
        player->TemplateIndex = templateIndex(QString::fromLatin1(c.templateName));
        g_PlayerTemplateList.at(player->TemplateIndex)->number = c.type;
        player->Position = c.position;
        player->Strength = c.strength;
        player->Aggression = c.aggression;
        // No case expects 99. A call that left the role alone would therefore fail instead of
        // passing on the value of the case before.
        player->Role = 99;
        player->IniTeamRoles();
        EXPECT_EQ(player->Role, c.role) << c.templateName << " strength " << c.strength << " aggression "
                                        << c.aggression;
    }

    // Goalies: none without an organisation; the best of the organisation starts, the others back up.
    player->TemplateIndex = templateIndex(QStringLiteral("StaPuc Goaltender"));
    player->Position = POSITION_GOALIE;
    // The role still holds 10 from the last case, so the 0 expected next shows that the call
    // cleared it.
    player->IniTeamRoles();
    EXPECT_EQ(player->Role, 0);
    CPlayer* other = newPlayer();
    other->Position = POSITION_GOALIE;
    other->Ability = 6.0;
    // The assignment replaces the club's whole roster, which leaves these two as the only goalies
    // to compare. With 5.0 against 6.0 he gets the backup role 14; raised to 7.0 he gets the
    // starter's role 13.
    club->franchiseRoster = {player, other};
    player->FranchiseId = club->id;
    player->Ability = 5.0;
    player->IniTeamRoles();
    EXPECT_EQ(player->Role, 14);
    player->Ability = 7.0;
    player->IniTeamRoles();
    EXPECT_EQ(player->Role, 13);

    // A young player without an organisation has no reference league; without a template nothing changes.
    player->birthDate = QDate(2003, 1, 1);
    player->FranchiseId = -1;
    player->Position = POSITION_CENTRE;
    // He comes in with role 13 from the goalie step, and the missing reference league sets it to
    // 0. That differs from the missing template further down, where the call leaves the role 6 as
    // it was.
    player->IniTeamRoles();
    EXPECT_EQ(player->Role, 0);
    player->TemplateIndex = -1;
    player->Role = 6;
    player->IniTeamRoles();
    EXPECT_EQ(player->Role, 6);
}

TEST(PlayerRoleFit, GeneratedSeniorPlayersCarryAType)
{
    FixtureWorld world(2);
    world.generateRosters();
    for (const CPlayer* p : g_PlayerList) {
        if (p->Position == POSITION_GOALIE) {
            EXPECT_EQ(p->Role, 0) << "generated before joining an organisation";
        } else if (p->GetAge() > 18) {
            // Skaters of 18 or younger are left out on purpose: without an organisation they have
            // no reference league and end up with role 0, as the test above shows.
            EXPECT_TRUE(p->Role >= 1 && p->Role <= 12) << p->Role;
        }
    }
}

TEST(TeamRoles, GoaliesStartUnlessClearlyBehindAndThirdGoaliesAreDepth)
{
    FixtureWorld world(1);
    CTeam* club = world.teams.at(0);
    CPlayer* first = newPlayer();
    CPlayer* second = newPlayer();
    CPlayer* third = newPlayer();
    // Both sides of the link are set, the player's organisation and the club's roster, so that the
    // club can compare the three with one another.
    for (CPlayer* g : {first, second, third}) {
        g->Position = POSITION_GOALIE;
        g->FranchiseId = club->id;
        club->franchiseRoster.append(g);
    }
    // The gaps to the best goalie decide. A gap of 0.15 still gives role 13 and one of 2.0 gives
    // 14; with the 0.25 tried further down, the limit must lie between 0.15 and 0.25.
    first->Ability = 7.0;
    second->Ability = 6.85;
    third->Ability = 5.0;
    EXPECT_EQ(club->ChoosePrimaryRole(first), 13);
    EXPECT_EQ(club->ChoosePrimaryRole(second), 13) << "0.15 behind still starts";
    EXPECT_EQ(club->ChoosePrimaryRole(third), 14);
    EXPECT_EQ(club->ChooseSecondaryRole(third), 8);
    EXPECT_EQ(club->ChooseSecondaryRole(first), 0);
    // Only the ability changes between the two questions. The role has to be worked out from the
    // current values at each call, and a remembered answer would fail here.
    second->Ability = 6.75;
    EXPECT_EQ(club->ChoosePrimaryRole(second), 14) << "0.25 behind backs up";
    EXPECT_EQ(club->GetBestGoalie(), first);
}

// ---- Placement. ----

TEST(JuniorPlacement, WithoutAnUnderFifteenLeagueTheYoungsterStays)
{
    FixtureWorld world(1);
    CLeague* major = addLeague(LEAGUE_MAJOR_JUNIOR, 0.4, 0, 14, 16, 15);  // maximum 16: not under-15
    CTeam* generatedFor = addClub(major, 0);
    CLeague* under15 = addLeague(LEAGUE_MAJOR_JUNIOR, 0.2, 2, 14, 14, 14);  // Swedish
    addClub(under15, 4);
    for (int i = 0; i < 20; ++i) {
        CPlayer* p = newPlayer();
        p->GenerateJuniorPlayer(generatedFor->id, 14, false);
        // The nation is drawn, so he may turn out to belong to nation 2. The Swedish under-fifteen
        // club could then take him, and the expectation that he stays would not apply.
        if (p->nation == 2)
            continue;
        p->AssignToJuniorTeam();
        EXPECT_EQ(p->teamId, generatedFor->id);
        EXPECT_EQ(p->FranchiseId, generatedFor->id);
    }
}

TEST(JuniorPlacement, YoungstersJoinTheirNationsUnderFifteenClubs)
{
    FixtureWorld world(1);
    CLeague* senior = addLeague(LEAGUE_SENIOR, 1.0, 0, 0, 99, 0);
    CTeam* parentStrong = addClub(senior, 0);
    CLeague* under15 = addLeague(LEAGUE_MAJOR_JUNIOR, 0.2, 0, 14, 14, 14);
    CTeam* toronto = addClub(under15, 0);   // Ontario, with a parent that rates everybody highly
    CTeam* ottawa = addClub(under15, 1);    // Ontario, without a parent
    // The players are made for a club whose league goes up to 16 and so is no under-fifteen
    // target. A player still at this club has plainly not been moved, which is how the loop tells
    // the two outcomes apart.
    CTeam* placeholder = addClub(addLeague(LEAGUE_MAJOR_JUNIOR, 0.2, 0, 14, 16, 15), 0);
    toronto->parentTeams[0] = parentStrong->id;
    int moved = 0, stayed = 0, toToronto = 0;
    for (int i = 0; i < 200; ++i) {
        CPlayer* p = newPlayer();
        p->GenerateJuniorPlayer(placeholder->id, 14, false);
        // Nation, birthplace and potential are overwritten after the generator has drawn them. All
        // 200 players then look alike in these three points, and the spread of results comes from
        // the placement.
        p->nation = 0;
        p->birthCity = 0;  // Toronto
        p->PotentialRating = 10.0;
        p->AssignToJuniorTeam();
        if (p->teamId == placeholder->id) {
            ++stayed;
            continue;
        }
        ++moved;
        // He must land in one of the two under-fifteen clubs, and the assertion ends the test at
        // the first one who does not.
        ASSERT_TRUE(p->teamId == toronto->id || p->teamId == ottawa->id);
        EXPECT_EQ(p->FranchiseId, p->teamId);
        const Contract* contract = p->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->TeamId, p->teamId);
        EXPECT_EQ(contract->Type, CONTRACT_TYPE_JUNIOR);
        // Juniors generated for a major junior club were paid 3000 in the intake test. The 1000
        // here shows that the move wrote a new contract and did not just change the club on the
        // old one.
        EXPECT_EQ(contract->GetSalary(0, 0), 1000);
        toToronto += p->teamId == toronto->id;
    }
    // The home club with a parent that sees his potential takes most of them; some stay where they were made.
    EXPECT_GT(toToronto, moved / 2);
    // The bounds are wide because the outcome is drawn: at least 101 of the 200 must move and at
    // least one must stay. With 101 moved, the line above asks for 51 or more in Toronto.
    EXPECT_GT(moved, 100);
    EXPECT_GT(stayed, 0);
}

// Holds a world of its own, so each block that declares one starts without the leagues of the
// block before. The candidate list merely points at leagues that live in g_LeagueList; the leagues
// stand there as well as here.
struct PlacementWorld {
    FixtureWorld world{1};
    QList<CLeague*> candidates;

    // Adds a league open to ages 0 to 99 with exactly one club, so the league a player ends up in
    // also tells the club. Leagues made through addLeague alone would not be offered to him.
    CLeague* candidate(int type, double level, uint16_t nationIndex, int cityIndex, uint16_t minOverall = 0)
    {
        CLeague* league = addLeague(type, level, nationIndex, 0, 99, 0);
        // The overall rating has to be strictly above this value. The default of 0 lets the usual
        // 500 of these tests pass.
        league->m_nAbilityLevels[0] = minOverall;
        addClub(league, cityIndex);
        league->m_iWorkValue = 1;
        candidates.append(league);
        return league;
    }

    // Builds a player whose nation, age, ability and overall rating are fixed, so that a test can
    // vary one of them at a time. The second nation 9999 matches none of the leagues used here.
    CPlayer* unattached(uint16_t nationIndex, int age, double ability, uint16_t overall)
    {
        CPlayer* p = newPlayer();
        p->nation = nationIndex;
        p->secondNation = 9999;
        // The ten extra days put his last birthday safely in the past. He is then exactly the
        // given age today and does not sit on the edge of a birthday.
        p->birthDate = FixtureWorld::kToday.addYears(-age).addDays(-10);
        p->Ability = ability;
        p->Overall = overall;
        p->teamId = -1;
        p->FranchiseId = -1;
        return p;
    }

    // Tries the placement many times; the league he went to, or null.
    const CLeague* place(CPlayer* p)
    {
        // A single try may leave him without a club, because the placement draws. The loop stops
        // as soon as he has one, so he is not placed twice; a null result means that thirty tries
        // in a row failed.
        for (int i = 0; i < 30 && p->teamId < 0; ++i)
            p->PlaceUnattachedPlayer(candidates);
        return p->teamId >= 0 ? g_LeagueList.at(g_TeamList.at(p->teamId)->leagueId) : nullptr;
    }
};

TEST(UnattachedPlacement, AbilityAgeNationAndLevelDecideWhereHeMayGo)
{
    {
        PlacementWorld w;
        // The level a player needs is a tenth of his ability. At 0.74 the league is just too weak
        // for 7.5, while 6.9 asks for no more than 0.69 and gets in.
        w.candidate(LEAGUE_SENIOR, 0.74, 2, 4);
        EXPECT_EQ(w.place(w.unattached(2, 25, 7.5, 500)), nullptr) << "7.5 needs a level of 0.75";
        EXPECT_NE(w.place(w.unattached(2, 25, 6.9, 500)), nullptr);
    }
    {
        PlacementWorld w;
        const CLeague* swedish = w.candidate(LEAGUE_SENIOR, 0.75, 2, 4);
        CPlayer* p = w.unattached(2, 25, 7.5, 500);
        // The same ability against a level of exactly 0.75 is accepted, so the limit itself counts
        // as enough.
        EXPECT_EQ(w.place(p), swedish);
        EXPECT_EQ(p->FranchiseId, p->teamId);
        // A placement has to do more than set the club number. It also records a transaction and
        // gives him a contract with the new club.
        ASSERT_FALSE(p->Transactions.isEmpty());
        EXPECT_EQ(p->GetContract(false, false)->TeamId, p->teamId);
    }
    {
        PlacementWorld w;
        const CLeague* finnish = w.candidate(LEAGUE_SENIOR, 0.9, 3, 6);
        EXPECT_EQ(w.place(w.unattached(2, 17, 3.0, 500)), nullptr) << "a 17-year-old stays in his own nation";
        EXPECT_EQ(w.place(w.unattached(2, 20, 3.0, 500)), finnish);
    }
    {
        PlacementWorld w;
        w.candidate(LEAGUE_SENIOR, 0.9, 2, 4, 500);
        EXPECT_EQ(w.place(w.unattached(2, 25, 3.0, 500)), nullptr) << "strictly above the weakest level";
        // One point above the league's weakest level of 500 is enough, which fixes the limit from
        // the other side.
        EXPECT_NE(w.place(w.unattached(2, 25, 3.0, 501)), nullptr);
    }
    {
        PlacementWorld w;
        w.candidate(LEAGUE_MAJOR_JUNIOR, 0.5, 2, 4);
        const CLeague* european = w.candidate(LEAGUE_EUROPEAN_JUNIOR, 0.3, 2, 5);
        CPlayer* p = w.unattached(2, 18, 3.0, 500);
        // Set after the helper has built him, since the helper leaves this field alone. The major
        // junior league has the higher level and stands first in the list, so his status is what
        // keeps him out of it.
        p->JuniorStatus = JUNIOR_STATUS_EUROPEAN_JUNIOR;
        EXPECT_EQ(w.place(p), european) << "a European junior skips major junior leagues";
    }
}

TEST(UnattachedPlacement, HomeLeaguesComeFirstAndAFavouriteClubWins)
{
    PlacementWorld w;
    const CLeague* finnish = w.candidate(LEAGUE_SENIOR, 0.8, 3, 6);
    const CLeague* swedish = w.candidate(LEAGUE_SENIOR, 0.7, 2, 4);  // 0.7 + 0.2 beats 0.8
    int home = 0;
    for (int i = 0; i < 20; ++i)
        home += w.place(w.unattached(2, 25, 3.0, 500)) == swedish;
    // Home leagues are preferred but not certain. The bonus lifts the Swedish league to 0.9
    // against 0.8, and at least eleven of the twenty have to go there.
    EXPECT_GT(home, 10);

    CPlayer* fan = w.unattached(2, 25, 3.0, 500);
    int32_t finnishClub = -1;
    // The fixture has clubs of its own, so the Finnish club is found by its league's id. It is the
    // one club the helper gave that league.
    for (const CTeam* club : g_TeamList)
        if (club->leagueId == finnish->m_iId)
            finnishClub = club->id;
    fan->personValue1 = finnishClub;
    // Called once and directly, not through the helper. Repeated tries would hide a draw that
    // failed now and then, and the point is that a favourite club needs no luck.
    fan->PlaceUnattachedPlayer(w.candidates);
    EXPECT_EQ(fan->teamId, finnishClub) << "no draw decides a favourite club";
}

}  // namespace
