// The computer's roster check of a club: promotions from the organisation, send-downs over the roster limit,
// tryout players for what is still missing, and the injury list with the players coming back from it.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/players/contract.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using rkv_test::FixtureWorld;

// The fixture's first club with a full roster (2 goalies, 7 defencemen, 13 forwards), all on contracts with
// it, and a farm club in a second league that names it as its parent.
class RosterCheckWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.league->m_nNationIndex = 0;
        world.rules->MaxForeignPlayers = 99;
        club = world.teams.at(0);
        CLeague* farmLeague = world.addLeague(1);
        farmLeague->m_bPlayable = false;
        farmLeague->m_dLevel = 0.5;
        farm = world.teams.last();
        farm->parentTeams[0] = club->id;
        farm->active = true;
        for (int i = 0; i < 2; ++i)
            addPlayer(club, POSITION_GOALIE, 5.0);
        for (int i = 0; i < 7; ++i)
            addPlayer(club, i % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, 5.0);
        for (int i = 0; i < 13; ++i)
            addPlayer(club, POSITION_CENTRE, 5.0);
    }

    // A player of the club's organisation on a contract with it, playing for `team` (null: no team).
    CPlayer* addPlayer(CTeam* team, int position, double ability)
    {
        CPlayer* player = world.addFictionalPlayer(club, 0, position, 5, 27);
        player->teamId = team ? team->id : -1;
        if (team != club)
            club->RemoveFromRosterLists(player);
        player->Ability = ability;
        player->InjuryId = -1;
        player->WaiverSeason = 2099;  // exempt from waivers: moves go straight to the farm
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        return player;
    }
    CPlayer* addFreeAgent(int position)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, position, 5, 27);
        player->teamId = -1;
        player->FranchiseId = -1;
        player->InjuryId = -1;
        return player;
    }
    QList<CPlayer*> onClub(int group) const
    {
        QList<CPlayer*> players;
        for (CPlayer* player : g_PlayerList) {
            const int position = player->GetBestPosition();
            const int g = position == 0 ? 0 : (position <= 2 ? 1 : 2);
            if (!player->retired && player->teamId == club->id && player->RosterStatus == 0 && g == group)
                players.append(player);
        }
        return players;
    }
    static const PlayerTransaction* lastTransaction(const CPlayer* player)
    {
        return player->Transactions.isEmpty() ? nullptr : &player->Transactions.last();
    }

    FixtureWorld world{1};
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

TEST_F(RosterCheckWorld, MissingForwardsAreRecalledBestFirstFromTheFarmAndTheReserveList)
{
    // Two forwards leave; the organisation holds three below the club. (A limit below 23 keeps the check from
    // filling the roster up to 23.)
    world.rules->ActiveRoster = 22;
    QList<CPlayer*> forwards = onClub(2);
    forwards.at(0)->teamId = -1, forwards.at(0)->FranchiseId = -1, forwards.at(0)->Contracts.clear();
    forwards.at(1)->teamId = -1, forwards.at(1)->FranchiseId = -1, forwards.at(1)->Contracts.clear();
    CPlayer* farmBest = addPlayer(farm, POSITION_CENTRE, 7.0);
    CPlayer* reserve = addPlayer(club, POSITION_CENTRE, 6.0);
    reserve->RosterStatus = 3;
    CPlayer* farmWeak = addPlayer(farm, POSITION_CENTRE, 3.0);
    CPlayer* farmGoalie = addPlayer(farm, POSITION_GOALIE, 9.0);
    const int playersBefore = g_PlayerList.size();

    club->KiCheckRoster(true);

    EXPECT_EQ(farmBest->teamId, club->id);
    ASSERT_NE(lastTransaction(farmBest), nullptr);
    EXPECT_EQ(lastTransaction(farmBest)->Text, QStringLiteral("Player Promoted"));
    EXPECT_EQ(lastTransaction(farmBest)->Kind, 10);
    EXPECT_EQ(lastTransaction(farmBest)->FromTeamId, farm->id);
    EXPECT_EQ(reserve->RosterStatus, 0);
    ASSERT_NE(lastTransaction(reserve), nullptr);
    EXPECT_EQ(lastTransaction(reserve)->Text, QStringLiteral("From Reserve"));
    EXPECT_EQ(farmWeak->teamId, farm->id);  // no third forward was missing
    EXPECT_EQ(farmGoalie->teamId, farm->id);  // the goalies were complete
    EXPECT_EQ(g_PlayerList.size(), playersBefore);  // nobody was generated
    EXPECT_EQ(onClub(2).size(), 13);
    EXPECT_TRUE(club->rosterGoalies.size() == 2 && club->rosterForwards.size() == 13);
    EXPECT_FALSE(club->rosterChanged);
}

TEST_F(RosterCheckWorld, WithoutARosterLimitTheRosterIsFilledToTwentyThreeWithASkater)
{
    CPlayer* farmGoalie = addPlayer(farm, POSITION_GOALIE, 9.0);
    CPlayer* farmForward = addPlayer(farm, POSITION_LEFT_WING, 3.0);
    CPlayer* farmDefenceman = addPlayer(farm, POSITION_LEFT_DEFENCE, 2.0);

    club->KiCheckRoster(true);

    EXPECT_EQ(club->GetActiveRosterCount(), 23);
    EXPECT_EQ(farmGoalie->teamId, farm->id);  // extra places go to skaters only
    EXPECT_EQ(farmForward->teamId, club->id);  // the better skater
    EXPECT_EQ(farmDefenceman->teamId, farm->id);
}

TEST_F(RosterCheckWorld, OverTheLimitTheWeakestMovableForwardsGoDownToTheFarm)
{
    world.rules->ActiveRoster = 22;
    CPlayer* weakest = addPlayer(club, POSITION_CENTRE, 2.0);
    CPlayer* protectedOne = addPlayer(club, POSITION_CENTRE, 1.0);
    protectedOne->Contracts.last().NoMovementClause = true;
    CPlayer* second = addPlayer(club, POSITION_CENTRE, 3.0);
    CPlayer* strong = addPlayer(club, POSITION_CENTRE, 8.0);
    ASSERT_EQ(club->GetActiveRosterCount(), 26);

    club->KiCheckRoster(true);

    // Four forwards over the target of 13 and four over the limit: the no-movement clause keeps the weakest,
    // so the next four weakest go (two of the average ones among them).
    EXPECT_EQ(club->GetActiveRosterCount(), 22);
    EXPECT_EQ(protectedOne->teamId, club->id);
    EXPECT_EQ(strong->teamId, club->id);
    for (CPlayer* player : {weakest, second}) {
        EXPECT_EQ(player->teamId, farm->id);
        ASSERT_NE(lastTransaction(player), nullptr);
        EXPECT_EQ(lastTransaction(player)->Text, QStringLiteral("Sent Down"));
        EXPECT_EQ(lastTransaction(player)->Kind, 11);
        EXPECT_EQ(lastTransaction(player)->ToTeamId, farm->id);
        EXPECT_FALSE(club->rosterForwards.contains(player));
    }
    EXPECT_EQ(onClub(0).size(), 2);  // goalies and defence were at their targets and stay
    EXPECT_EQ(onClub(1).size(), 7);
}

TEST_F(RosterCheckWorld, WithoutAFarmTeamTheCutsGoToTheReserveList)
{
    farm->parentTeams[0] = -1;
    world.rules->ActiveRoster = 22;
    CPlayer* weakest = addPlayer(club, POSITION_CENTRE, 1.0);

    club->KiCheckRoster(true);

    EXPECT_EQ(weakest->teamId, club->id);
    EXPECT_EQ(weakest->RosterStatus, 3);
    ASSERT_NE(lastTransaction(weakest), nullptr);
    EXPECT_EQ(lastTransaction(weakest)->Text, QStringLiteral("Sent To Reserve"));
    EXPECT_EQ(club->GetActiveRosterCount(), 22);
}

TEST_F(RosterCheckWorld, AFreeAgentIsSignedWhereTheOrganisationCannotFillAndTryoutPlayersAreGeneratedWithoutOne)
{
    CPlayer* goalie = onClub(0).first();
    goalie->teamId = -1, goalie->FranchiseId = -1, goalie->Contracts.clear(), goalie->retired = true;
    CPlayer* freeGoalie = addFreeAgent(POSITION_GOALIE);

    club->KiCheckRoster(true);

    // The cheap free-agent signing takes effect: a contract with the club, not a tryout.
    EXPECT_EQ(freeGoalie->teamId, club->id);
    EXPECT_EQ(freeGoalie->FranchiseId, club->id);
    EXPECT_EQ(freeGoalie->GetTryoutContract(), nullptr);
    const Contract* contract = freeGoalie->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->TeamId, club->id);
    ASSERT_NE(lastTransaction(freeGoalie), nullptr);
    EXPECT_EQ(lastTransaction(freeGoalie)->Text, QStringLiteral("Free Agent Signing"));
    EXPECT_EQ(lastTransaction(freeGoalie)->Kind, 0);
    EXPECT_TRUE(club->franchiseRoster.contains(freeGoalie));

    // The next missing goalie has nobody to sign: a generated one comes on a tryout.
    club->RemoveFromRosterLists(freeGoalie);
    club->franchiseRoster.removeAll(freeGoalie);
    freeGoalie->teamId = -1, freeGoalie->FranchiseId = -1, freeGoalie->Contracts.clear();
    freeGoalie->retired = true;
    const int before = g_PlayerList.size();
    club->KiCheckRoster(true);
    ASSERT_EQ(g_PlayerList.size(), before + 1);
    CPlayer* generated = g_PlayerList.last();
    EXPECT_EQ(generated->teamId, club->id);
    EXPECT_EQ(generated->GetBestPosition(), POSITION_GOALIE);
    ASSERT_NE(generated->GetTryoutContract(), nullptr);
    ASSERT_NE(lastTransaction(generated), nullptr);
    EXPECT_EQ(lastTransaction(generated)->Kind, 0);
    EXPECT_EQ(lastTransaction(generated)->Text, QStringLiteral("Tryout Signing"));
    // He plays for the club from today, in a number of his own.
    EXPECT_NE(generated->JerseyNumber, 0);
    for (const CPlayer* mate : qAsConst(g_PlayerList))
        if (mate != generated && !mate->retired && mate->teamId == club->id) {
            EXPECT_NE(mate->JerseyNumber, generated->JerseyNumber) << mate->id;
        }
}

TEST_F(RosterCheckWorld, TryoutPositionsFollowTheGeneratorsDrawsInOrder)
{
    // Three defencemen and four forwards leave; free agents stand ready at every skater position.
    for (int group : {1, 2}) {
        QList<CPlayer*> players = onClub(group);
        for (int i = 0; i < (group == 1 ? 3 : 4); ++i)
            players.at(i)->teamId = -1, players.at(i)->FranchiseId = -1, players.at(i)->Contracts.clear(),
                players.at(i)->retired = true;
    }
    // Free agents too good for a cheap deal: the market passes them by and they come on tryouts.
    for (int position = POSITION_LEFT_DEFENCE; position <= POSITION_RIGHT_WING; ++position)
        for (int i = 0; i < 5; ++i)
            addFreeAgent(position)->Ability = 9.5;
    g_Random.seed(97);
    g_Random.reload();
    RandomGenerator replay = g_Random;
    QList<int> expected;
    for (int i = 0; i < 3; ++i)
        expected.append(replay.rand() < 0.5 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE);
    for (int i = 0; i < 4; ++i) {
        if (replay.rand() < 0.33)
            expected.append(POSITION_LEFT_WING);
        else if (replay.rand() < 0.66)
            expected.append(POSITION_RIGHT_WING);
        else
            expected.append(POSITION_CENTRE);
    }

    club->KiCheckRoster(true);

    QList<int> signedPositions;
    for (const CPlayer* player : club->franchiseRoster)
        if (player->HasTryoutContract())
            signedPositions.append(player->GetBestPosition());
    EXPECT_EQ(signedPositions, expected);
    EXPECT_EQ(g_Random.rand(), replay.rand());  // no other draw came between
    // Each free agent who came on a tryout wears a number, none worn twice at the club.
    QSet<uint16_t> worn;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (!player->retired && player->teamId == club->id && player->JerseyNumber != 0) {
            EXPECT_FALSE(worn.contains(player->JerseyNumber)) << player->JerseyNumber;
            worn.insert(player->JerseyNumber);
        }
    for (const CPlayer* player : club->franchiseRoster)
        if (player->HasTryoutContract()) {
            EXPECT_NE(player->JerseyNumber, 0) << player->id;
        }
}

// Rules or rosters asking for tens of thousands of players (as a damaged file may): one check signs no more
// try-outs than a roster holds, each a search of every player, and the day goes on.
TEST_F(RosterCheckWorld, OneCheckSignsNoMoreTryoutsThanARosterHoldsWhateverTheRulesAsk)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"35,644 prospects", [this] { world.rules->MinProspects = 35644, world.rules->ProspectsAge = 40; }},
        {"65,280 prospects", [this] { world.rules->MinProspects = 65280, world.rules->ProspectsAge = 40; }},
        {"a roster of 60,000 forwards", [this] { world.league->m_nRosterForwards = 60000; }},
        {"a roster of 65,535 goalies", [this] { world.league->m_nRosterGoalies = 65535; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t prospects = world.rules->MinProspects;
        const uint16_t prospectsAge = world.rules->ProspectsAge;
        const uint16_t goalies = world.league->m_nRosterGoalies;
        const uint16_t forwards = world.league->m_nRosterForwards;
        c.damage();
        const int before = g_PlayerList.size();
        club->KiCheckRoster(true);
        const int tryouts = g_PlayerList.size() - before;
        EXPECT_GT(tryouts, 0);
        EXPECT_LE(tryouts, 99);
        world.rules->MinProspects = prospects;
        world.rules->ProspectsAge = prospectsAge;
        world.league->m_nRosterGoalies = goalies;
        world.league->m_nRosterForwards = forwards;
    }
}

class InjuryListWorld : public RosterCheckWorld
{
protected:
    void SetUp() override
    {
        RosterCheckWorld::SetUp();
        g_InjuryTypeList.append(new InjuryType);
        world.rules->InjuryCounter = 7;
    }
    void TearDown() override
    {
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
    }
    static void injure(CPlayer* player, int daysAgo, uint16_t daysLeft)
    {
        player->InjuryId = 0;
        player->InjuryDaysLeft = daysLeft;
        player->AddInjuryHistoryEntry(FixtureWorld::kToday.addDays(-daysAgo), 0, daysLeft + daysAgo);
    }
};

TEST_F(InjuryListWorld, InjuryListDaysCountFromTheStartOfTheInjury)
{
    struct Case
    {
        const char* name;
        bool injured;
        int daysAgo;
        uint16_t expected;
    };
    const Case cases[] = {
        {"injured ten days ago", true, 10, 0},
        {"injured three days ago", true, 3, 4},
        {"injured today", true, 0, 7},
        {"no current injury", false, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* player = addPlayer(club, POSITION_CENTRE, 5.0);
        if (c.injured)
            injure(player, c.daysAgo, 20);
        club->MoveToInjuryList(player);
        EXPECT_EQ(player->RosterStatus, 1);
        EXPECT_EQ(player->InjuredReserveDaysLeft, c.expected);
        ASSERT_NE(lastTransaction(player), nullptr);
        EXPECT_EQ(lastTransaction(player)->Text, QStringLiteral("To Injury List"));
        EXPECT_EQ(lastTransaction(player)->Kind, 12);
    }
}

TEST_F(InjuryListWorld, LongInjuriesGoToTheInjuryListAndHealedPlayersComeBackSendingTheirReplacementDown)
{
    world.rules->ActiveRoster = 23;
    addPlayer(club, POSITION_CENTRE, 5.0);
    addPlayer(club, POSITION_CENTRE, 5.0);
    CPlayer* hurt = onClub(2).first();
    injure(hurt, 1, 30);
    CPlayer* bruised = onClub(2).last();
    injure(bruised, 0, 2);  // short injury while enough forwards are healthy: he stays on the roster

    club->UpdateActiveRoster(true);

    EXPECT_EQ(hurt->RosterStatus, 1);
    EXPECT_FALSE(club->rosterForwards.contains(hurt));
    EXPECT_EQ(bruised->RosterStatus, 0);
    EXPECT_TRUE(club->rosterForwards.contains(bruised));
    EXPECT_EQ(club->FindUnreplacedInjuredPlayer(), hurt->id);

    // The roster check recalls a forward for him; the recall is linked to him here by hand.
    CPlayer* callUp = addPlayer(farm, POSITION_CENTRE, 6.0);
    hurt->InjuryReplacement = callUp->id;
    callUp->teamId = club->id;
    EXPECT_EQ(club->FindUnreplacedInjuredPlayer(), -1);

    // Still injured: not collected. (Without a roster limit the check that follows cuts nobody.)
    world.rules->ActiveRoster = 0;
    club->KiPlaceReturningPlayers(false);
    EXPECT_EQ(hurt->RosterStatus, 1);

    // Healed with no days left: back, and his replacement goes down to the farm's reserve list.
    hurt->InjuryId = -1;
    hurt->InjuryDaysLeft = 0;
    hurt->InjuredReserveDaysLeft = 0;
    bruised->InjuryId = -1;
    club->KiPlaceReturningPlayers(false);

    EXPECT_EQ(hurt->RosterStatus, 0);
    EXPECT_EQ(hurt->teamId, club->id);
    bool fromInjuryList = false;
    for (const PlayerTransaction& t : hurt->Transactions)
        fromInjuryList = fromInjuryList || (t.Text == QStringLiteral("From Injury List") && t.Kind == 13);
    EXPECT_TRUE(fromInjuryList);
    EXPECT_EQ(callUp->teamId, farm->id);
    EXPECT_EQ(callUp->RosterStatus, 3);
    ASSERT_GE(callUp->Transactions.size(), 2);
    EXPECT_EQ(callUp->Transactions.at(callUp->Transactions.size() - 2).Text, QStringLiteral("Sent Down"));
    EXPECT_EQ(callUp->Transactions.last().Text, QStringLiteral("To Reserve List"));
}

// A stand-in called up for a player hurt on the active roster stays his when the player goes to the injury list
// later, so that the stand-in goes back when he returns and no second one is linked to him; a link to a player who
// no longer plays for the club is dropped, and a replacement called up from then on may be linked to him.
TEST_F(InjuryListWorld, AStandInOnTheActiveRosterStaysLinkedWhenTheHurtPlayerGoesToTheInjuryList)
{
    struct Case
    {
        const char* name;
        bool standInPlaysForTheClub;
    };
    for (const Case& c : {Case{"the stand-in plays for the club", true}, Case{"the stand-in went down", false}}) {
        SCOPED_TRACE(c.name);
        CPlayer* hurt = onClub(2).first();
        injure(hurt, 0, 30);
        CPlayer* standIn = addPlayer(c.standInPlaysForTheClub ? club : farm, POSITION_CENTRE, 5.0);
        hurt->InjuryReplacement = standIn->id;
        club->MoveToInjuryList(hurt);
        EXPECT_EQ(hurt->RosterStatus, 1);
        EXPECT_EQ(hurt->InjuryReplacement, c.standInPlaysForTheClub ? standIn->id : -2);
        EXPECT_EQ(club->FindUnreplacedInjuredPlayer(), c.standInPlaysForTheClub ? -1 : hurt->id);
        hurt->RosterStatus = 0;
        hurt->InjuryId = -1;
        hurt->InjuryReplacement = -1;
    }
}

TEST_F(RosterCheckWorld, AFranchiseGoalieWithoutAContractIsNotMovedForASurplus)
{
    // Four goalies for a target of two: the weakest has no current contract and stays; the next two weakest
    // would have gone in his place had he been movable.
    CPlayer* uncontracted = addPlayer(club, POSITION_GOALIE, 1.0);
    uncontracted->Contracts.clear();
    CPlayer* weak = addPlayer(club, POSITION_GOALIE, 2.0);
    const QList<CPlayer*> starters = onClub(0).mid(0, 2);

    club->KiCheckRoster(true);

    EXPECT_EQ(uncontracted->teamId, club->id);
    EXPECT_EQ(uncontracted->RosterStatus, 0);
    EXPECT_TRUE(uncontracted->Transactions.isEmpty());
    EXPECT_EQ(weak->teamId, farm->id);
    int starterSentDown = 0;
    for (const CPlayer* goalie : starters)
        starterSentDown += goalie->teamId == farm->id ? 1 : 0;
    EXPECT_EQ(starterSentDown, 1);
}

// The recall of a missing forward within the room left under the cap: the farm player's whole cap hit counts (not
// the nothing he counts down there), so the better but dearer one stays and the cheaper one comes up, and the
// payroll grows by what he brings.
TEST_F(RosterCheckWorld, ARecallThatWouldBreakTheCapIsSkippedAndACheaperOneFollows)
{
    CPlayer* dear = addPlayer(farm, POSITION_CENTRE, 7.0);
    CPlayer* cheap = addPlayer(farm, POSITION_CENTRE, 6.0);
    dear->Contracts.last().SetSalary(0, 0, 2000000);
    dear->Contracts.last().FixedCapHit = 2000000;
    cheap->Contracts.last().SetSalary(0, 0, 1000000);
    cheap->Contracts.last().FixedCapHit = 1000000;
    world.rules->MinimumSalary = 500000;
    ASSERT_EQ(roster::capHitOf(dear), 0) << "down on the farm he counts nothing against the club's cap";
    ASSERT_EQ(-dear->GetCapHitChangeOnAssignment(false), 2000000);
    const int32_t payroll = club->payroll;

    int32_t goalies = 0, defence = 0, forwards = 1, prospects = -99;
    int32_t capRoom = 1500000, floorGap = -50000000;
    club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, false, false, false);

    EXPECT_EQ(forwards, 0);
    EXPECT_EQ(dear->teamId, farm->id) << "his cap hit would break the cap";
    EXPECT_EQ(cheap->teamId, club->id);
    EXPECT_EQ(capRoom, 500000);
    EXPECT_EQ(club->payroll, payroll + 1000000);
}

TEST_F(RosterCheckWorld, EqualRecallCandidatesComeUpByLastNameThenByListOrder)
{
    // Three farm centres on equal contracts; list order, names and abilities all disagree.
    NameEntry zeller;
    zeller.name = QStringLiteral("Zeller");
    NameEntry abel;
    abel.name = QStringLiteral("Abel");
    CPlayer* best = addPlayer(farm, POSITION_CENTRE, 7.0);
    CPlayer* firstAbel = addPlayer(farm, POSITION_CENTRE, 5.0);
    CPlayer* secondAbel = addPlayer(farm, POSITION_CENTRE, 6.0);
    NameEntry* const names[3] = {best->lastName, firstAbel->lastName, secondAbel->lastName};
    best->lastName = &zeller;
    firstAbel->lastName = &abel;
    secondAbel->lastName = &abel;
    for (CPlayer* player : {best, firstAbel, secondAbel})
        player->Contracts.last().SetSalary(0, 0, 1000000);

    struct Step
    {
        const char* name;
        bool cheapestFirst;
        CPlayer* recalled;
    };
    const Step steps[] = {
        {"room to spare: the best", false, best},
        {"tight cap: equal cap increases, the first Abel", true, firstAbel},
        {"tight cap again: the second Abel", true, secondAbel},
    };
    world.rules->MinimumSalary = 500000;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        int32_t goalies = 0, defence = 0, forwards = 1, prospects = -99;
        int32_t capRoom = 50000000, floorGap = -50000000;
        club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, false, false,
                               step.cheapestFirst);
        EXPECT_EQ(forwards, 0);
        EXPECT_EQ(step.recalled->teamId, club->id);
        int recalled = 0;
        for (const CPlayer* player : {best, firstAbel, secondAbel})
            recalled += player->teamId == club->id ? 1 : 0;
        EXPECT_EQ(recalled, 1);
        // Out of the organisation, so that the next step chooses among the others.
        club->RemoveFromRosterLists(step.recalled);
        step.recalled->teamId = -1;
        step.recalled->FranchiseId = -1;
    }
    best->lastName = names[0];
    firstAbel->lastName = names[1];
    secondAbel->lastName = names[2];
}

TEST_F(RosterCheckWorld, CaptainsMoveUpIntoEmptyPostsAndTheComputerFillsTheRest)
{
    QList<CPlayer*> skaters = onClub(2);
    club->captain = -1;
    club->firstAlternateCaptain = skaters.at(0)->id;
    club->secondAlternateCaptain = skaters.at(1)->id;
    for (CPlayer* player : g_PlayerList)
        player->Leadership = 10;
    skaters.at(5)->Leadership = 90;

    club->PromoteCaptains();

    EXPECT_EQ(club->captain, skaters.at(0)->id);
    EXPECT_EQ(club->firstAlternateCaptain, skaters.at(1)->id);
    EXPECT_EQ(club->secondAlternateCaptain, skaters.at(5)->id);
}

// A club of a league not played in full keeps its franchise roster from the players: those under contract with it
// wherever they play, and those playing for it on another organisation's contract unless it is that
// organisation's farm club; each once, in list order, retired players and everyone else's left out.
TEST_F(RosterCheckWorld, AClubOfAnUnplayedLeagueAddsItsOwnPlayersToItsFranchiseRosterInListOrder)
{
    world.addLeague(1);
    CTeam* other = world.teams.last();
    other->active = true;
    struct Case {
        const char* who;
        CTeam* playsFor;
        CTeam* contractedTo;
        bool retired;
        bool added;
    };
    const Case cases[] = {
        {"his own, lent to the parent", club, farm, false, true},
        {"another club's, playing for him", farm, other, false, true},
        {"the parent's, sent down", farm, club, false, false},
        {"his own, playing for him", farm, farm, false, true},
        {"his own, retired", farm, farm, true, false},
        {"another club's, playing there", other, other, false, false},
        {"his own, of no club", nullptr, farm, false, true},
    };
    QList<CPlayer*> expected;
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* player = world.addFictionalPlayer(c.playsFor, 0, POSITION_CENTRE, 5, 27);
        player->teamId = c.playsFor ? c.playsFor->id : -1;
        player->FranchiseId = c.contractedTo->id;
        player->retired = c.retired;
        for (CTeam* team : {club, farm, other})
            team->RemoveFromRosterLists(player);
        players.append(player);
        if (c.added)
            expected.append(player);
    }
    CPlayer* listed = expected.first();
    farm->franchiseRoster.clear();
    farm->AddToFranchiseRoster(listed);  // already there: not added twice

    farm->KiCheckRoster(true);

    QList<CPlayer*> added;
    for (CPlayer* player : qAsConst(farm->franchiseRoster))
        if (players.contains(player))
            added.append(player);
    EXPECT_EQ(added, expected);
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(farm->franchiseRoster.count(players.at(i)), cases[i].added ? 1 : 0) << cases[i].who;
}

// A club of a played league takes its active roster from the players' club fields, but dresses and lines up from
// its franchise roster: an organisation player who plays for it and was left off the franchise roster by a move
// is put on it when the active roster is taken, once, so that the club dresses whom it counts.
TEST_F(RosterCheckWorld, APlayerOfTheClubLeftOffItsFranchiseRosterIsPutBackWhenTheActiveRosterIsTaken)
{
    CPlayer* goalie = addPlayer(club, POSITION_GOALIE, 6.0);
    club->franchiseRoster.removeAll(goalie);
    CPlayer* lent = addPlayer(club, POSITION_CENTRE, 5.0);
    lent->FranchiseId = farm->id;  // another organisation's, playing here: not the club's to keep
    club->franchiseRoster.removeAll(lent);

    club->UpdateActiveRoster(false);
    club->UpdateActiveRoster(false);

    EXPECT_EQ(club->franchiseRoster.count(goalie), 1);
    EXPECT_TRUE(club->rosterGoalies.contains(goalie));
    EXPECT_EQ(club->franchiseRoster.count(lent), 0);
}

}  // namespace

// With the market open but nothing to fill, no free agent is signed, and the signing check still draws the stay
// of a college free agent who has none yet, exactly as when a need is open: the same draws in the same order.
TEST_F(RosterCheckWorld, WithNothingToFillTheMarketSignsNobodyButDrawsTheCollegeStaysAsWithANeed)
{
    struct Case
    {
        int32_t forwards;
        bool signs;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.forwards);
        CPlayer* student = addFreeAgent(POSITION_CENTRE);
        student->birthDate = FixtureWorld::kToday.addYears(-19);
        student->JuniorStatus = JUNIOR_STATUS_COLLEGE;
        student->JuniorValue = -1;
        student->Ability = 9.5;  // passed over by the cheap signing: only his check draws
        CPlayer* free = addFreeAgent(POSITION_CENTRE);
        free->Ability = 4.0;
        g_Random.seed(77);
        int32_t goalies = 0, defence = 0, forwards = c.forwards, prospects = -99;
        int32_t capRoom = 50000000, floorGap = -50000000;
        club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, true, false, false);
        EXPECT_NE(student->JuniorValue, -1) << "his stay was drawn by the signing check";
        EXPECT_EQ(free->teamId == club->id, c.signs);
        student->retired = free->retired = true;
        if (free->teamId == club->id)
            club->ReleasePlayer(free, false);
    }
}

TEST_F(RosterCheckWorld, EqualFreeAgentsAreSignedByLastNameThenByListOrder)
{
    // Four free centres: the best one last in the list, then three equals whose names and list order disagree.
    NameEntry zeller;
    zeller.name = QStringLiteral("Zeller");
    NameEntry abel;
    abel.name = QStringLiteral("Abel");
    CPlayer* firstZeller = addFreeAgent(POSITION_CENTRE);
    CPlayer* firstAbel = addFreeAgent(POSITION_CENTRE);
    CPlayer* secondAbel = addFreeAgent(POSITION_CENTRE);
    CPlayer* best = addFreeAgent(POSITION_CENTRE);
    CPlayer* const signable[] = {firstZeller, firstAbel, secondAbel, best};
    NameEntry* names[4];
    for (int i = 0; i < 4; ++i) {
        names[i] = signable[i]->lastName;
        signable[i]->Ability = i == 3 ? 5.0 : 4.0;
        signable[i]->ScoutingError = 0;
    }
    firstZeller->lastName = &zeller;
    firstAbel->lastName = &abel;
    secondAbel->lastName = &abel;

    const struct
    {
        const char* name;
        CPlayer* signs;
    } steps[] = {
        {"the best first, though last in the list", best},
        {"equals by last name", firstAbel},
        {"equal names in list order", secondAbel},
        {"the last one left", firstZeller},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        int32_t goalies = 0, defence = 0, forwards = 1, prospects = -99;
        int32_t capRoom = 50000000, floorGap = -50000000;
        club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, true, false, false);
        EXPECT_EQ(forwards, 0);
        EXPECT_EQ(step.signs->teamId, club->id);
        int signedUp = 0;
        for (const CPlayer* player : signable)
            signedUp += player->teamId == club->id ? 1 : 0;
        EXPECT_EQ(signedUp, 1);
        // Out of the market, so that the next step chooses among the others.
        if (step.signs->teamId == club->id)
            club->ReleasePlayer(step.signs, false);
        step.signs->retired = true;
    }
    for (int i = 0; i < 4; ++i)
        signable[i]->lastName = names[i];
}

// The market walk hands out the free agents best first, and asks whether the club may take one only when it comes
// to him: the better free agents it may not take are passed over for the best one it may.
TEST_F(RosterCheckWorld, TheMarketPassesOverTheBetterFreeAgentsTheClubMayNotTake)
{
    world.rules->MinimumAge = 18;
    world.rules->MaximumAge = 35;
    world.rules->OveragePlayers = 0;
    const struct
    {
        const char* why;
        std::function<void(CPlayer&)> bar;
    } cases[] = {
        {"older than the league's ages", [](CPlayer& p) { p.birthDate = FixtureWorld::kToday.addYears(-38); }},
        {"younger than the league's ages", [](CPlayer& p) { p.birthDate = FixtureWorld::kToday.addYears(-16); }},
        {"signed by another club already", [this](CPlayer& p) { p.SignedTeam = farm->id; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CPlayer* barred = addFreeAgent(POSITION_CENTRE);
        barred->Ability = 6.0;
        barred->ScoutingError = 0;
        c.bar(*barred);
        CPlayer* taken = addFreeAgent(POSITION_CENTRE);
        taken->Ability = 5.0;
        taken->ScoutingError = 0;
        CPlayer* weaker = addFreeAgent(POSITION_CENTRE);
        weaker->Ability = 4.0;
        weaker->ScoutingError = 0;
        int32_t goalies = 0, defence = 0, forwards = 1, prospects = -99;
        int32_t capRoom = 50000000, floorGap = -50000000;
        club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, true, false, false);
        EXPECT_EQ(forwards, 0);
        EXPECT_NE(barred->teamId, club->id);
        EXPECT_EQ(taken->teamId, club->id);
        EXPECT_NE(weaker->teamId, club->id);
        if (taken->teamId == club->id)
            club->ReleasePlayer(taken, false);
        barred->retired = taken->retired = weaker->retired = true;
    }
}

// A college free agent whose stay is not yet drawn has it drawn by his signing check even when the club may not
// take him (an overage place he is not granted), and the draw is the first of the scan, as a direct roll would
// give; one whose stay is already drawn and who is turned away keeps it, and neither is signed.
TEST_F(RosterCheckWorld, AnIneligibleCollegeFreeAgentStillDrawsHisStayFirstAndIsNotSigned)
{
    world.rules->MaximumAge = 19;
    world.rules->OveragePlayers = 1;  // a 19-year-old needs an overage place, which the market scan never grants
    for (const int32_t need : {0, 1}) {
        SCOPED_TRACE(need);
        CPlayer* student = addFreeAgent(POSITION_CENTRE);
        student->birthDate = FixtureWorld::kToday.addYears(-19);
        student->JuniorStatus = JUNIOR_STATUS_COLLEGE;
        student->JuniorValue = -1;
        student->Ability = 4.0;
        CPlayer* drawn = addFreeAgent(POSITION_CENTRE);
        drawn->birthDate = FixtureWorld::kToday.addYears(-19);
        drawn->JuniorStatus = JUNIOR_STATUS_COLLEGE;
        drawn->JuniorValue = 3;
        drawn->Ability = 4.0;
        g_Random.seed(77);
        int32_t goalies = 0, defence = 0, forwards = need, prospects = -99;
        int32_t capRoom = 50000000, floorGap = -50000000;
        club->KiPromotePlayers(goalies, defence, forwards, prospects, capRoom, floorGap, 0, false, true, false, false);
        const int32_t stay = student->JuniorValue;
        EXPECT_NE(stay, -1) << "his stay was drawn by the signing check";
        EXPECT_EQ(drawn->JuniorValue, 3);
        EXPECT_NE(student->teamId, club->id);
        EXPECT_NE(drawn->teamId, club->id);
        student->JuniorValue = -1;
        g_Random.seed(77);
        student->RollCollegeStay();
        EXPECT_EQ(student->JuniorValue, stay) << "the first draw after the seed";
        student->retired = drawn->retired = true;
    }
}
