// Whether a club can ice a lineup, over small rosters: healthy players by the league's goalie minimum, dressed
// players with a parent club's lent players, incomplete lines, the swap of a player into the lines, the
// available and injured players, and a healed player left on the injury list.
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using rkv_test::LeagueWorld;

// A club (id 0) of a league and its parent club (id 1); players are added to either franchise roster.
class LineupWorld : public ::testing::Test
{
protected:
    // Builds a new club and parent for each test. The rules are taken as the last entry of the
    // global list, so this must follow addLeague directly, before another league could add its
    // own. The parent link is what lets the club count players who stand on the parent's franchise
    // roster.
    void SetUp() override
    {
        league = world.addLeague();
        rules = g_RulesList.last();
        rules->EligibleGoalies = 2;
        rules->ActiveRoster = 0;
        rules->ProspectsAge = 22;
        club = world.addTeam(league->m_iId);
        parent = world.addTeam(league->m_iId);
        club->parentTeams[0] = parent->id;
    }

    // A healthy player of `owner`'s organisation who plays for the club.
    CPlayer* add(int position, CTeam* owner = nullptr, int age = 27)
    {
        // Without an owner the player belongs to the club itself. Where he plays (teamId) is the
        // club in either case; only FranchiseId and the roster he is appended to follow the owner,
        // which is how a lent player is made.
        owner = owner ? owner : club;
        CPlayer* player = world.addPlayer(club->id, 500);
        player->Position = position;
        player->FranchiseId = owner->id;
        player->InjuryId = -1;
        player->birthDate = QDate(2020 - age, 3, 1);
        owner->franchiseRoster.append(player);
        return player;
    }
    // Goalies go in first, then defencemen, then forwards. Tests pick players by their index in
    // the global list and rely on this order: after addGroup(2, 6, 12) the goalies are 0 and 1,
    // the defencemen 2 to 7 and the forwards 8 to 19.
    void addGroup(int goalies, int defencemen, int forwards)
    {
        for (int i = 0; i < goalies; ++i)
            add(POSITION_GOALIE);
        for (int i = 0; i < defencemen; ++i)
            add(POSITION_LEFT_DEFENCE);
        for (int i = 0; i < forwards; ++i)
            add(POSITION_CENTRE);
    }
    // Injured: not playable (stage 3 or more), or playable while recovering at a stage below 3.
    static void injure(CPlayer* player, uint16_t stage, bool recovering)
    {
        // Zero is a real injury id; only -1 means healthy.
        player->InjuryId = 0;
        player->InjuryDaysLeft = 20;
        player->InjuryRecovering = recovering;
        player->InjuryStage = stage;
    }
    // Every player slot of the thirteen lists filled with a valid id, cycling through the club's players.
    void fillLines()
    {
        // Positions are ignored, so a goalie may land in a forward slot; the lines only need ids
        // that exist. The roster must not be empty, or the remainder below divides by zero.
        int next = 0;
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
            for (int32_t& slot : club->lines.lists[list])
                slot = club->franchiseRoster.at(next++ % club->franchiseRoster.size())->id;
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* parent = nullptr;
};

// The smallest full lineup is the league's goalie minimum, four defencemen and nine forwards. With
// one of two goalies out at stage 3, one is left: too few for a minimum of 2, enough for a minimum
// of 1. At stage 2 while recovering he still counts, so both are there.
TEST_F(LineupWorld, HealthyPlayersCountByTheLeaguesGoalieMinimumAndPlayableInjuries)
{
    struct Case
    {
        const char* name;
        int goalies, defencemen, forwards;
        int injuredGoalies;
        uint16_t goalieMinimum;
        uint16_t injuryStage;  // of the injured goalies, recovering
        bool expected;
    };
    const Case cases[] = {
        {"a full lineup", 2, 4, 9, 0, 2, 0, true},
        {"one of two goalies injured, minimum 2", 2, 4, 9, 1, 2, 3, false},
        {"one of two goalies injured, minimum 1", 2, 4, 9, 1, 1, 3, true},
        {"a goalie playing through a level 2 injury", 2, 4, 9, 1, 2, 2, true},
        {"three defencemen", 2, 3, 9, 0, 2, 0, false},
        {"eight forwards", 2, 4, 8, 0, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world. The roster still points to the deleted players
        // until it is cleared below, so nothing may read it in between.
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        club->franchiseRoster.clear();
        rules->EligibleGoalies = c.goalieMinimum;
        addGroup(c.goalies, c.defencemen, c.forwards);
        // The goalies are the first entries of the list, so index i is always a goalie here.
        for (int i = 0; i < c.injuredGoalies; ++i)
            injure(g_PlayerList.at(i), c.injuryStage, true);
        EXPECT_EQ(club->HasEnoughHealthyPlayers(), c.expected);
        EXPECT_EQ(club->rosterGoalies.size(), c.goalies);  // the recount rebuilt the position lists
    }
}

TEST_F(LineupWorld, DressedPlayersAreTheClubsDressedOnesAndTheParentsActiveOnes)
{
    // One forward short of nine, so in each case below the added ninth forward alone decides the
    // result.
    addGroup(2, 4, 8);
    for (CPlayer* player : g_PlayerList)
        player->Dressed = true;
    EXPECT_FALSE(club->HasEnoughDressedPlayers());  // eight forwards

    struct Case
    {
        const char* name;
        bool fromParent;
        bool dressed;
        int rosterStatus;
        bool injured;
        bool expected;
    };
    // The club's own players are judged by the dressed flag and their health, even from the injury
    // list (status 1). A lent player is judged by his roster status instead: on the active roster
    // (0) he counts undressed, on the reserve list (3) he does not count even when dressed.
    const Case cases[] = {
        {"own forward, dressed", false, true, 0, false, true},
        {"own forward, not dressed", false, false, 0, false, false},
        {"own forward, dressed on the injury list", false, true, 1, false, true},
        {"own forward, dressed but injured", false, true, 0, true, false},
        {"lent forward on the active roster, not dressed", true, false, 0, false, true},
        {"lent forward dressed but on the reserve list", true, true, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* ninth = add(POSITION_CENTRE, c.fromParent ? parent : club);
        ninth->Dressed = c.dressed;
        ninth->RosterStatus = c.rosterStatus;
        if (c.injured)
            injure(ninth, 3, false);
        EXPECT_EQ(club->HasEnoughDressedPlayers(), c.expected);
        // He stays on the franchise roster but no longer plays for the club. Otherwise the dressed
        // forward of the first case would still be counted and turn the later false cases true.
        ninth->teamId = -1;  // gone again for the next case
    }
}

TEST_F(LineupWorld, IncompleteLinesLookOnlyAtTheSlotsTheMatchUses)
{
    addGroup(2, 6, 12);
    struct Case
    {
        const char* name;
        int list;
        int slot;
        int32_t value;
        int noTimeTarget;  // an ice-time target set to 0 (-1 none)
        bool expected;
    };
    // An id past the end of the player list must count as an empty slot just like -1, so testing
    // only for negative ids is not enough.
    const int outside = 10000;  // not an index of the player list
    // Forward slots run three to a line and defence slots two to a pair: slot 7 is in the third
    // line (7 / 3 = 2), slot 10 in the fourth, defence slot 5 in the third pair. Power-play slots
    // 5 to 9 are the second unit. The ice-time targets 2 and 6 belong to the third line and the
    // third pair, which are needed only while they have time.
    const Case cases[] = {
        {"complete", TeamLineSet::Forwards, 0, 0, -1, false},
        {"first forward line slot empty", TeamLineSet::Forwards, 1, -1, -1, true},
        {"third forward line empty while it has time", TeamLineSet::Forwards, 7, -1, -1, true},
        {"third forward line empty without time", TeamLineSet::Forwards, 7, -1, 2, false},
        {"fourth forward line is never tested", TeamLineSet::Forwards, 10, -1, -1, false},
        {"third defence pair empty without time", TeamLineSet::Defence, 5, -1, 6, false},
        {"second defence pair slot outside the list", TeamLineSet::Defence, 2, outside, -1, true},
        {"second power-play unit slot empty", TeamLineSet::PowerPlay5on4, 9, -1, -1, true},
        {"penalty kill 3 on 5 slot empty", TeamLineSet::PenaltyKill3on5, 5, -1, -1, true},
        {"4 on 4 slot empty", TeamLineSet::FourOnFour, 7, -1, -1, true},
        {"second goalie missing", TeamLineSet::Goalies, 1, -1, -1, true},
        {"shootout empty", TeamLineSet::Shootout, 0, -1, -1, false},
        {"extra attacker empty", TeamLineSet::ExtraAttackers, 1, -1, -1, false},
        {"3 on 3 slot empty", TeamLineSet::ThreeOnThree, 0, -1, -1, false},
    };
    // Saved once and copied back for each case, so a target set to 0 in one case does not excuse
    // an empty line in the next.
    uint16_t defaults[CTeam::kTacticSettingCount];
    std::copy(std::begin(club->tacticSettings), std::end(club->tacticSettings), std::begin(defaults));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillLines();
        std::copy(std::begin(defaults), std::end(defaults), std::begin(club->tacticSettings));
        // A value of 0 means that the case leaves the lines as filled, so this table cannot place
        // the player with id 0.
        if (c.value != 0)
            club->lines.lists[c.list][c.slot] = c.value;
        if (c.noTimeTarget >= 0)
            club->tacticSettings[CTeam::kFirstIceTimeTarget + c.noTimeTarget] = 0;
        EXPECT_EQ(club->HasIncompleteLines(), c.expected);
    }
}

TEST_F(LineupWorld, ReplacingAPlayerSwapsHimInEveryListAndTheDressedFlags)
{
    addGroup(2, 6, 12);
    fillLines();
    // Empties all the lists, so that only the slots set below hold a player and each swap can be
    // followed.
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        club->lines.lists[list].fill(-1);
    CPlayer* old = g_PlayerList.at(10);
    CPlayer* incoming = g_PlayerList.at(11);
    CPlayer* other = g_PlayerList.at(12);
    old->Dressed = true;
    // The two flags must differ at the start, or their exchange could not be seen.
    incoming->Dressed = false;
    club->SetLineSlot(TeamLineSet::Forwards, old->id, 1);
    club->SetLineSlot(TeamLineSet::PowerPlay5on4, old->id, 0);  // first unit
    club->SetLineSlot(TeamLineSet::PowerPlay5on4, old->id, 5);  // second unit
    club->SetLineSlot(TeamLineSet::Shootout, other->id, 0);

    club->ReplaceInLines(old->id, incoming->id);

    EXPECT_EQ(club->GetForwardSlot(1), incoming->id);
    EXPECT_EQ(club->GetPowerPlay5on4Slot(0), incoming->id);
    EXPECT_EQ(club->GetPowerPlay5on4Slot(5), incoming->id);
    EXPECT_EQ(club->GetShootoutSlot(0), other->id);
    EXPECT_TRUE(incoming->Dressed);
    EXPECT_FALSE(old->Dressed);

    // A player who already stands in the lines takes the other's places, and the other his.
    club->SetLineSlot(TeamLineSet::Defence, old->id, 3);
    club->SetLineSlot(TeamLineSet::PenaltyKill4on5, old->id, 2);
    // The first argument is the player going out. The incoming player holds forward slot 1 and
    // power-play slots 0 and 5, the old one defence slot 3 and penalty-kill slot 2. Both sets
    // change hands in one pass, so a slot already swapped must not be swapped back.
    club->ReplaceInLines(incoming->id, old->id);
    EXPECT_EQ(club->GetForwardSlot(1), old->id);
    EXPECT_EQ(club->GetPowerPlay5on4Slot(5), old->id);
    EXPECT_EQ(club->GetDefenceSlot(3), incoming->id);
    EXPECT_EQ(club->GetPenaltyKill4on5Slot(2), incoming->id);
    EXPECT_TRUE(old->Dressed);
    EXPECT_FALSE(incoming->Dressed);

    // A dressed newcomer leaves both flags as they are; so does a team that is not a club.
    incoming->Dressed = true;
    club->ReplaceInLines(old->id, incoming->id);
    EXPECT_TRUE(old->Dressed);
    // For a national team the places in the lines still change, as the last check shows; only the
    // dressed flags are left alone.
    club->teamType = TEAM_TYPE_NATIONAL;
    other->Dressed = false;
    club->ReplaceInLines(incoming->id, other->id);
    EXPECT_TRUE(incoming->Dressed);
    EXPECT_FALSE(other->Dressed);
    EXPECT_EQ(club->GetForwardSlot(1), other->id);
}

TEST_F(LineupWorld, WithoutASelectedPlayerNoEmptySlotIsFilled)
{
    addGroup(2, 4, 9);
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        club->lines.lists[list].fill(-1);
    CPlayer* incoming = g_PlayerList.at(3);
    // An empty slot also holds -1, so a plain search for the selected id -1 would match every
    // empty slot and fill it with the newcomer. The id 9999 belongs to nobody in this world.
    for (int32_t selected : {-1, 9999}) {
        SCOPED_TRACE(selected);
        club->ReplaceInLines(selected, incoming->id);
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
            EXPECT_EQ(club->lines.lists[list].count(incoming->id), 0) << list;
        EXPECT_FALSE(incoming->Dressed);
    }
    // Replacing the selected player with nobody would put him in every empty slot.
    club->ReplaceInLines(incoming->id, -1);
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        EXPECT_EQ(club->lines.lists[list].count(incoming->id), 0) << list;
}

TEST_F(LineupWorld, AvailablePlayersInRosterOrderWithEveryProspectCounted)
{
    CPlayer* ownProspect = add(POSITION_CENTRE, club, 19);
    CPlayer* ownVeteran = add(POSITION_LEFT_DEFENCE, club, 30);
    CPlayer* injuredProspect = add(POSITION_CENTRE, club, 20);
    // He is left out of the collected list but still counted as a prospect, so the two results
    // cannot be derived from each other.
    injure(injuredProspect, 3, false);
    CPlayer* reserveProspect = add(POSITION_CENTRE, club, 19);
    reserveProspect->RosterStatus = 3;
    CPlayer* lentProspect = add(POSITION_RIGHT_WING, parent, 18);
    CPlayer* elsewhere = add(POSITION_CENTRE, club, 19);
    // Still on the club's franchise roster but playing for the parent, so neither the list nor the
    // prospect count may take him from there.
    elsewhere->teamId = parent->id;
    // A wrong starting value, to show that the count is made anew and not added to: 40 must become
    // 3, for the prospects aged 19, 20 and 18.
    club->prospectCount = 40;

    QList<CPlayer*> list{elsewhere};  // what the caller had stays first
    club->CollectAvailablePlayers(list);

    EXPECT_EQ(list, (QList<CPlayer*>{elsewhere, ownProspect, ownVeteran, lentProspect}));
    EXPECT_EQ(club->prospectCount, 3);  // the injured prospect counts, the reserve and the away one do not
}

TEST_F(LineupWorld, InjuredPlayersAndAHealedPlayerLeftOnTheInjuryList)
{
    addGroup(2, 4, 9);
    CPlayer* listed = add(POSITION_CENTRE);
    listed->RosterStatus = 1;
    injure(listed, 3, false);
    listed->InjuredReserveDaysLeft = 5;
    CPlayer* hurt = add(POSITION_LEFT_DEFENCE);
    injure(hurt, 3, false);
    CPlayer* retired = add(POSITION_CENTRE);
    injure(retired, 3, false);
    // Injured like the others, yet a retired player must not appear among the club's injured.
    retired->retired = true;
    CPlayer* lentOnList = add(POSITION_RIGHT_WING, parent);
    lentOnList->RosterStatus = 1;
    // He is healthy from the start, so only his two remaining days keep the check below false.
    lentOnList->InjuredReserveDaysLeft = 2;

    EXPECT_EQ(club->GetInjuredPlayers(), (QList<CPlayer*>{listed, hurt}));
    EXPECT_FALSE(club->HasHealthyPlayerOnInjuryList());

    struct Step
    {
        const char* name;
        CPlayer* player;
        int32_t injury;
        uint16_t daysLeft;
        bool expected;
    };
    // The steps build on each other, since a player keeps what an earlier step set. The third step
    // must injure the listed player again: left healed with no days, he would make the last step
    // true without the lent player being looked at.
    const Step steps[] = {
        {"healed, days left on the list", listed, -1, 3, false},
        {"healed with no days left", listed, -1, 0, true},
        {"injured again", listed, 0, 0, false},
        {"a parent's lent player healed with no days left", lentOnList, -1, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.player->InjuryId = s.injury;
        s.player->InjuredReserveDaysLeft = s.daysLeft;
        // True needs all three on one player: a place on the injury list, no injury and no days
        // left to serve there.
        EXPECT_EQ(club->HasHealthyPlayerOnInjuryList(), s.expected);
    }
}

}  // namespace
