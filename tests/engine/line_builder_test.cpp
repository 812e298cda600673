// Tests of the computer's line builder on small hand-made rosters, and of dressing a club and building its
// lineup under the league rules.
#include "engine/line_builder.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const int kForwardCategory = 1;
const int kDefenceCategory = 2;

// Two roles without requirements (a forward role and a defence role) and four tactics whose three units want
// three forwards of the forward category and two defencemen of the defence category. Under them a player whose
// attributes all equal q rates 0.5 q in either role, so the better players are the ones with the higher q.
class LineBuilderWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            auto* role = new PlayerRole;
            role->id = i;
            role->key_attribute = 99;  // no key attribute
            role->category_a = uint16_t(i == 0 ? kForwardCategory : kDefenceCategory);
            role->category_b = 99;
            std::fill(std::begin(role->forward_position_flags), std::end(role->forward_position_flags), i == 0);
            role->defence_flag = i == 1;
            g_PlayerRoleList.append(role);
        }
        for (int kind = 0; kind < 4; ++kind) {
            tactics[kind].tacticType = kind;
            tactics[kind].style1 = 2;
            // Penalty-kill units are two forwards and two defencemen.
            for (auto& list : tactics[kind].unitCategories)
                list = kind == TACTIC_PENALTY_KILL
                           ? QList<int32_t>{kForwardCategory, kForwardCategory, kDefenceCategory, kDefenceCategory}
                           : QList<int32_t>{kForwardCategory, kForwardCategory, kForwardCategory, kDefenceCategory,
                                            kDefenceCategory};
        }
        setup.offence = &tactics[0];
        setup.defence = &tactics[1];
        setup.powerPlay = &tactics[2];
        setup.penaltyKill = &tactics[3];
    }

    void TearDown() override
    {
        qDeleteAll(g_PlayerRoleList);
        g_PlayerRoleList.clear();
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
    }

    // A player of the position with every attribute q, a rating of 20 at his position, `sameGroup` at the
    // other positions of his group (forwards or defence) and `other` at the positions of the other group.
    CPlayer* make(int position, int q, double ability, int other = 0, int sameGroup = 0)
    {
        auto* p = new CPlayer;
        p->id = g_PlayerList.size();
        p->teamId = -1;
        p->Position = position;
        p->Ability = ability;
        p->PotentialRating = ability;
        p->ScoutingError = 0;
        for (uint16_t* a : {&p->Screening, &p->GettingOpen, &p->Passing, &p->Puckhandling, &p->ShootingAccuracy,
                            &p->ShootingRange, &p->OffensiveRead, &p->Checking, &p->Faceoffs, &p->Hitting,
                            &p->Positioning, &p->ShotBlocking, &p->Stickchecking, &p->DefensiveRead,
                            &p->Acceleration, &p->Agility, &p->Balance, &p->Speed, &p->Stamina, &p->Strength,
                            &p->Bravery, &p->Determination, &p->Teamplayer})
            *a = uint16_t(q);
        for (int pos = 1; pos <= 5; ++pos) {
            const int rating = pos == position ? 20 : (pos <= 2) == (position <= 2) ? sameGroup : other;
            p->SetPositionRating(uint16_t(pos), 0, uint16_t(rating));
        }
        g_PlayerList.append(p);
        return p;
    }

    // A build from a fixed draw, and the check that two drafts are the same in every list.
    LineupDraft build(LineBuilder& builder, const std::vector<CPlayer*>& skaters)
    {
        LineupDraft draft;
        draft.Clear();
        g_Random.seed(5);
        builder.Build(setup, skaters, draft);
        return draft;
    }
    static void expectSame(const LineupDraft& a, const LineupDraft& b)
    {
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
            for (int i = 0; i < LineupDraft::kMaxSlots; ++i)
                EXPECT_EQ(a.players[list][i], b.players[list][i]) << "list " << list << " slot " << i;
        for (int list = 0; list < TeamLineSet::ListCount; ++list)
            for (int i = 0; i < LineupDraft::kMaxSlots; ++i)
                EXPECT_EQ(a.roles[list][i], b.roles[list][i]) << "role list " << list << " slot " << i;
        EXPECT_EQ(a.shooterCount, b.shooterCount);
    }
    // A third role, for forwards and defencemen, that asks for passing above the others' nothing.
    PlayerRole* addPassingRole()
    {
        auto* role = new PlayerRole;
        role->id = 2;
        role->key_attribute = 99;
        role->category_a = uint16_t(kForwardCategory);
        role->category_b = uint16_t(kDefenceCategory);
        std::fill(std::begin(role->forward_position_flags), std::end(role->forward_position_flags), true);
        role->defence_flag = true;
        role->attribute_table_b[2] = 8;
        g_PlayerRoleList.append(role);
        return role;
    }

    CTactic tactics[4];
    LineBuilder::Setup setup;
};

TEST_F(LineBuilderWorld, DefenceTargetTable)
{
    const int expected[][2] = {{0, 10}, {4, 10}, {5, 2}, {6, 2}, {7, 3}, {9, 3}, {10, 4}, {13, 4}, {14, 5},
                               {15, 6}, {18, 6}, {19, 7}, {20, 8}, {23, 8}, {24, 9}, {25, 10}, {40, 10}};
    for (const auto& row : expected)
        EXPECT_EQ(LineBuilder::DefenceTarget(row[0]), row[1]) << row[0];
}

TEST(LineBuilderPositions, ReadFromTheSixRatingsAsThePlayerGivesThem)
{
    // The builder reads a candidate's positions from his six position ratings: over ties, ratings of 20 (which the
    // group modes pass over), empty ratings and players with fewer or more positions than six, each rule's best and
    // group positions must be the player's own.
    const struct Case {
        uint16_t ratings[8];
        uint16_t positions;
    } cases[] = {
        {{0, 5, 5, 12, 20, 12, 0, 0}, 6},   {{0, 20, 20, 20, 20, 20, 0, 0}, 6}, {{0, 0, 0, 0, 0, 0, 0, 0}, 6},
        {{0, 3, 19, 7, 7, 1, 0, 0}, 6},     {{0, 9, 4, 15, 15, 15, 0, 0}, 4},   {{0, 2, 8, 6, 3, 5, 19, 20}, 8},
        {{20, 1, 1, 1, 1, 1, 0, 0}, 6},     {{0, 17, 11, 20, 2, 18, 0, 0}, 6},  {{0, 4, 4, 4, 4, 4, 9, 0}, 7},
        {{0, 14, 20, 13, 20, 13, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        CPlayer player;
        player.PositionCount = c.positions;
        player.PositionRatings.fill(0, 16);
        for (int p = 0; p < 8; ++p)
            player.SetPositionRating(uint16_t(p), 0, c.ratings[p]);
        int ratings[6];
        for (int p = 0; p < 6; ++p)
            ratings[p] = player.GetPositionRating(uint16_t(p), 0);
        const int best = LineBuilder::BestPositionOf(&player, ratings);
        ASSERT_EQ(best, player.GetBestPosition()) << c.positions << ' ' << c.ratings[3];
        const LineBuilder::CandidatePositions none = LineBuilder::PositionsOf(LineBuilder::RULE_NONE, best, ratings);
        EXPECT_EQ(none.best, -1);
        for (LineBuilder::Rule rule : {LineBuilder::RULE_FORWARD, LineBuilder::RULE_DEFENCE}) {
            const bool forwards = rule == LineBuilder::RULE_FORWARD;
            const LineBuilder::CandidatePositions positions = LineBuilder::PositionsOf(rule, best, ratings);
            EXPECT_EQ(positions.best, player.GetBestPosition());
            EXPECT_EQ(positions.inGroup[0], player.GetBestPositionInGroup(2, forwards)) << c.ratings[3];
            EXPECT_EQ(positions.ratingInGroup[0], player.GetBestPositionRatingInGroup(2, forwards)) << c.ratings[3];
            EXPECT_EQ(positions.inGroup[1], forwards ? player.GetBestPositionInGroup(3, true) : -1) << c.ratings[3];
            EXPECT_EQ(positions.ratingInGroup[1], forwards ? player.GetBestPositionRatingInGroup(3, true) : 0)
                << c.ratings[3];
        }
    }
}

TEST_F(LineBuilderWorld, FullRosterFillsEveryUnitByStrength)
{
    // Four of each skater position, strengths falling from line to line; abilities make the one left
    // defenceman and the one left wing the two most valuable skaters.
    CPlayer* lw[4];
    CPlayer* c[4];
    CPlayer* rw[4];
    CPlayer* ld[4];
    CPlayer* rd[4];
    for (int k = 0; k < 4; ++k) {
        lw[k] = make(POSITION_LEFT_WING, 16 - 4 * k, k == 0 ? 8.5 : 4.0 - 0.1 * k);
        c[k] = make(POSITION_CENTRE, 15 - 4 * k, 3.0 - 0.1 * k);
        rw[k] = make(POSITION_RIGHT_WING, 14 - 4 * k, 2.0 - 0.1 * k);
        ld[k] = make(POSITION_LEFT_DEFENCE, 17 - 4 * k, k == 0 ? 9.0 : 5.0 - 0.1 * k);
        rd[k] = make(POSITION_RIGHT_DEFENCE, 15 - 4 * k, 6.0 - 0.1 * k);
    }
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder builder;
    LineupDraft draft;
    draft.Clear();
    g_Random.seed(7);
    builder.Build(setup, skaters, draft);

    const auto& F = draft.players[TeamLineSet::Forwards];
    const auto& D = draft.players[TeamLineSet::Defence];
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(F[3 * k], lw[k]) << k;
        EXPECT_EQ(F[3 * k + 1], c[k]) << k;
        EXPECT_EQ(F[3 * k + 2], rw[k]) << k;
        EXPECT_EQ(D[2 * k], ld[k]) << k;
        EXPECT_EQ(D[2 * k + 1], rd[k]) << k;
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(draft.roles[TeamLineSet::ForwardOffensiveRoles][i], 0);
        EXPECT_EQ(draft.roles[TeamLineSet::ForwardDefensiveRoles][i], 0);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(draft.roles[TeamLineSet::DefenceDefensiveRoles][i], 1);

    // Four-on-four: the best four of lines 1 and 2, the better faceoff man second in each unit.
    const auto& four = draft.players[TeamLineSet::FourOnFour];
    EXPECT_EQ(four[0], c[0]);
    EXPECT_EQ(four[1], lw[0]);
    EXPECT_EQ(four[4], lw[1]);
    EXPECT_EQ(four[5], rw[0]);
    EXPECT_EQ(four[2], ld[0]);
    EXPECT_EQ(four[3], rd[0]);
    EXPECT_EQ(four[6], ld[1]);
    EXPECT_EQ(four[7], rd[1]);
    const CPlayer* threeExpected[6] = {c[0], lw[0], ld[0], lw[1], rw[0], rd[0]};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(draft.players[TeamLineSet::ThreeOnThree][i], threeExpected[i]) << i;

    // Power play: the best defenceman takes the right point (slot 4) and the next best the left one.
    const auto& pp = draft.players[TeamLineSet::PowerPlay5on4];
    const CPlayer* ppExpected[10] = {lw[0], c[0], rw[0], rd[0], ld[0], lw[1], c[1], rw[1], rd[1], ld[1]};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pp[i], ppExpected[i]) << i;
        EXPECT_EQ(draft.players[TeamLineSet::PowerPlay5on3][i], pp[i]);
    }
    const int fourOnThree[8] = {0, 1, 3, 4, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(draft.players[TeamLineSet::PowerPlay4on3][i], pp[fourOnThree[i]]);

    // Penalty kill: two forwards per unit in order of strength, the better faceoff man second.
    const auto& pk = draft.players[TeamLineSet::PenaltyKill4on5];
    const CPlayer* pkExpected[12] = {c[0], lw[0], ld[0], rd[0], lw[1], rw[0], ld[1], rd[1], rw[1], c[1], ld[2], rd[2]};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pk[i], pkExpected[i]) << i;
    const int threeOnFive[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(draft.players[TeamLineSet::PenaltyKill3on5][i], pk[threeOnFive[i]]);
        EXPECT_EQ(draft.players[TeamLineSet::PenaltyKill3on4][i], pk[threeOnFive[i]]);
    }

    EXPECT_EQ(draft.players[TeamLineSet::ExtraAttackers][0], ld[0]);
    EXPECT_EQ(draft.players[TeamLineSet::ExtraAttackers][1], lw[0]);
    EXPECT_EQ(draft.shooterCount, 5);
    std::set<CPlayer*> shooters(draft.players[TeamLineSet::Shootout], draft.players[TeamLineSet::Shootout] + 5);
    EXPECT_EQ(shooters.size(), 5u);
    EXPECT_EQ(shooters.count(nullptr), 0u);
}

// A builder used again rates the players as they are now: a forward who has grown since the last build takes
// the first line.
TEST_F(LineBuilderWorld, ABuilderUsedAgainRatesThePlayersAnew)
{
    CPlayer* lw[4];
    for (int k = 0; k < 4; ++k) {
        lw[k] = make(POSITION_LEFT_WING, 16 - 4 * k, 4.0);
        make(POSITION_CENTRE, 15 - 4 * k, 3.0);
        make(POSITION_RIGHT_WING, 14 - 4 * k, 2.0);
        make(POSITION_LEFT_DEFENCE, 17 - 4 * k, 5.0);
        make(POSITION_RIGHT_DEFENCE, 15 - 4 * k, 6.0);
    }
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder builder;
    LineupDraft draft;
    draft.Clear();
    g_Random.seed(7);
    builder.Build(setup, skaters, draft);
    ASSERT_EQ(draft.players[TeamLineSet::Forwards][0], lw[0]);

    for (uint16_t* a : {&lw[3]->Screening, &lw[3]->GettingOpen, &lw[3]->Passing, &lw[3]->Puckhandling,
                        &lw[3]->ShootingAccuracy, &lw[3]->ShootingRange, &lw[3]->OffensiveRead, &lw[3]->Checking,
                        &lw[3]->Faceoffs, &lw[3]->Hitting, &lw[3]->Positioning, &lw[3]->ShotBlocking,
                        &lw[3]->Stickchecking, &lw[3]->DefensiveRead, &lw[3]->Acceleration, &lw[3]->Agility,
                        &lw[3]->Balance, &lw[3]->Speed, &lw[3]->Stamina, &lw[3]->Strength, &lw[3]->Bravery,
                        &lw[3]->Determination, &lw[3]->Teamplayer})
        *a = 20;
    draft.Clear();
    builder.Build(setup, skaters, draft);
    EXPECT_EQ(draft.players[TeamLineSet::Forwards][0], lw[3]);
}

// A builder keeps its ratings in tables laid out by the build's candidates and roles: used again on a larger
// roster, on a smaller one and after the role list grew, it builds what a new builder builds.
TEST_F(LineBuilderWorld, ABuilderUsedAgainBuildsWhatANewOneBuilds)
{
    for (int i = 0; i < 30; ++i)
        make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
    LineBuilder reused;
    const std::vector<CPlayer*> all(g_PlayerList.begin(), g_PlayerList.end());
    const std::vector<CPlayer*> few(all.begin() + 5, all.begin() + 19);
    for (const std::vector<CPlayer*>* skaters : {&few, &all, &few}) {
        SCOPED_TRACE(skaters->size());
        LineBuilder fresh;
        expectSame(build(reused, *skaters), build(fresh, *skaters));
    }
    addPassingRole();
    LineBuilder fresh;
    const LineupDraft grown = build(reused, all);
    expectSame(grown, build(fresh, all));
    bool thirdRoleUsed = false;
    for (const auto& list : grown.roles)
        thirdRoleUsed = thirdRoleUsed || std::find(std::begin(list), std::end(list), 2) != std::end(list);
    EXPECT_TRUE(thirdRoleUsed);
}

// A builder keeps what it read of the roles from build to build; a role edited between two builds (its
// requirements, its key attribute or the key's threshold) is rated as it stands at the next.
TEST_F(LineBuilderWorld, ARoleEditedBetweenBuildsIsRatedAsItStandsAtTheNext)
{
    for (int i = 0; i < 30; ++i) {
        CPlayer* player =
            make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
        player->Passing = uint16_t(1 + (i * 11) % 20);
        player->Hitting = uint16_t(1 + (i * 7) % 20);
        player->Faceoffs = uint16_t(1 + (i * 13) % 20);
    }
    PlayerRole* role = addPassingRole();
    const std::vector<CPlayer*> all(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder reused;
    LineupDraft before = build(reused, all);
    const std::vector<std::function<void()>> edits = {
        [&] { role->attribute_table_b[2] = 18; },
        [&] { role->attribute_table_b[2] = 0, role->attribute_table_b[9] = 16; },
        [&] { role->key_attribute = 11, role->key_threshold = 19; },  // Passing
        [&] { role->key_threshold = 4; },
        [&] { role->key_attribute = 17; },  // Faceoffs, whose threshold takes no offset
    };
    int changed = 0;
    for (size_t e = 0; e < edits.size(); ++e) {
        SCOPED_TRACE(e);
        edits[e]();
        LineBuilder fresh;
        const LineupDraft after = build(reused, all);
        expectSame(after, build(fresh, all));
        changed += std::equal(&after.roles[0][0], &after.roles[0][0] + sizeof(after.roles) / sizeof(int32_t),
                              &before.roles[0][0])
                       ? 0
                       : 1;
        before = after;
    }
    EXPECT_GE(changed, 3);  // the edits move the lineup: a builder that missed them would differ
}

// A builder that keeps its candidates' slot bests from build to build builds, after any change of what a rating
// or a slot reads between two builds (a player's attribute, potential, position rating or age, the youth weight,
// the league's gaps, a tactic's style or units, a role's requirements, key, categories or positions), what a new
// builder builds.
TEST_F(LineBuilderWorld, ABuilderKeepingItsBestsFollowsEveryChangeBetweenBuilds)
{
    for (int i = 0; i < 30; ++i) {
        CPlayer* player =
            make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
        player->Passing = uint16_t(1 + (i * 11) % 20);
        player->Strength = uint16_t(1 + (i * 7) % 20);
        player->Faceoffs = uint16_t(1 + (i * 13) % 20);
        player->OffensivePotential = 400 + (i * 37) % 500;
        player->SetBirthDate(uint16_t(1990 + i % 9), 3, 1);
    }
    PlayerRole* role = addPassingRole();
    role->attribute_table_b[19] = 9;  // Strength: the age comes in
    auto* league = new CLeague;
    g_LeagueList.append(league);
    auto* team = new CTeam;
    team->teamType = TEAM_TYPE_CLUB;
    team->ambitionLevel = 1;
    g_TeamList.append(team);
    setup.league = league;
    setup.team = team;
    const std::vector<CPlayer*> all(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder kept(true, true);
    LineupDraft before = build(kept, all);
    expectSame(before, build(kept, all));  // a build from kept bests alone
    const std::vector<std::function<void()>> edits = {
        [&] { all[3]->Passing = 20, all[8]->Passing = 20; },
        [&] { all[8]->OffensivePotential = 1000, all[13]->OffensivePotential = 0; },
        [&] { all[5]->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 3); },
        [&] { all[6]->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 19); },
        [&] { all[9]->SetBirthDate(2001, 3, 1), all[14]->SetBirthDate(1985, 3, 1); },
        [&] { team->ambitionLevel = 0; },
        [&] { league->m_nLevelGaps[RATING_OFFENSE] = 400; },
        [&] { tactics[0].style1 = 9, tactics[1].style1 = 0; },
        [&] { tactics[1].unitCategories[0] = {kDefenceCategory, kForwardCategory, kForwardCategory}; },
        [&] { role->attribute_table_b[2] = 18; },
        [&] { role->key_attribute = 11, role->key_threshold = 19; },  // Passing
        [&] { role->category_b = 99; },
        [&] { role->forward_position_flags[1] = false; },
        [&] { role->defence_flag = false; },
    };
    int changed = 0;
    for (size_t e = 0; e < edits.size(); ++e) {
        SCOPED_TRACE(e);
        edits[e]();
        LineBuilder fresh;
        const LineupDraft after = build(kept, all);
        expectSame(after, build(fresh, all));
        changed += std::equal(&after.roles[0][0], &after.roles[0][0] + sizeof(after.roles) / sizeof(int32_t),
                              &before.roles[0][0]) &&
                           std::equal(&after.players[0][0],
                                      &after.players[0][0] + sizeof(after.players) / sizeof(CPlayer*),
                                      &before.players[0][0])
                       ? 0
                       : 1;
        before = after;
    }
    EXPECT_GE(changed, 10);  // the edits move the lineup: a builder that missed them would differ
}

// A builder that keeps its candidates' slot bests serves every club's lineup before a game and the running game's
// rebuilds: after any change between two builds of what its picks read besides the ratings (the candidates and
// their order, a player gone as an injured one leaves the game, the balance's game values, a player's position, the
// tactics by address and their units, the team, a draft handed over with lists already written) it builds what a
// new builder builds, and the same again when nothing changed.
TEST_F(LineBuilderWorld, ABuilderKeepingItsBestsFollowsEveryChangeOfWhatThePicksRead)
{
    for (int i = 0; i < 30; ++i) {
        CPlayer* player =
            make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
        player->Passing = uint16_t(1 + (i * 11) % 20);
        player->Faceoffs = uint16_t(1 + (i * 13) % 20);
        player->IceTimeCounter = uint16_t((i * 17) % 40);
    }
    addPassingRole();
    auto* team = new CTeam;
    team->teamType = TEAM_TYPE_CLUB;
    team->ambitionLevel = 1;
    g_TeamList.append(team);
    auto* otherTeam = new CTeam;
    otherTeam->teamType = TEAM_TYPE_CLUB;
    otherTeam->ambitionLevel = 1;
    g_TeamList.append(otherTeam);
    setup.team = team;
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    CTactic otherPenaltyKill = tactics[3];
    CPlayer* preset = nullptr;  // written into the draft's first forward slot before a build
    const auto buildWith = [&](LineBuilder& builder) {
        LineupDraft draft;
        draft.Clear();
        draft.players[TeamLineSet::Forwards][0] = preset;
        g_Random.seed(5);
        builder.Build(setup, skaters, draft);
        return draft;
    };
    LineBuilder kept(true, true);
    LineupDraft before = buildWith(kept);
    expectSame(before, buildWith(kept));  // a build from the kept lineup
    const std::vector<std::function<void()>> edits = {
        [&] { std::reverse(skaters.begin(), skaters.end()); },
        [&] { skaters.erase(skaters.begin() + 4); },
        [&] { skaters.push_back(g_PlayerList.at(25)); },
        [&] { skaters.assign(g_PlayerList.begin(), g_PlayerList.end()); },
        [&] {  // the balance sends other defencemen forward
            for (CPlayer* player : skaters)
                if (player->IsDefenceman())
                    player->IceTimeCounter = uint16_t(60 - player->IceTimeCounter);
        },
        [&] { skaters[7]->Position = POSITION_LEFT_DEFENCE; },
        [&] { skaters[10]->Faceoffs = 20, skaters[12]->Faceoffs = 1; },
        [&] { otherPenaltyKill.unitCategories[0] = {kDefenceCategory, kDefenceCategory, kForwardCategory,
                                                     kForwardCategory};
              setup.penaltyKill = &otherPenaltyKill; },
        [&] { setup.penaltyKill = &tactics[3]; },
        [&] { tactics[2].unitCategories[1] = {kForwardCategory, kDefenceCategory, kForwardCategory,
                                              kDefenceCategory, kForwardCategory}; },
        [&] { setup.team = otherTeam; },
        [&] { setup.team = team; },
        [&] { preset = skaters[3]; },
        [&] { preset = nullptr; },
    };
    int changed = 0;
    for (size_t e = 0; e < edits.size(); ++e) {
        SCOPED_TRACE(e);
        edits[e]();
        LineBuilder fresh;
        const LineupDraft after = buildWith(kept);
        expectSame(after, buildWith(fresh));
        expectSame(after, buildWith(kept));
        changed += std::equal(&after.players[0][0], &after.players[0][0] + sizeof(after.players) / sizeof(CPlayer*),
                              &before.players[0][0]) &&
                           std::equal(&after.roles[0][0],
                                      &after.roles[0][0] + sizeof(after.roles) / sizeof(int32_t), &before.roles[0][0])
                       ? 0
                       : 1;
        before = after;
    }
    EXPECT_GE(changed, 4);  // the edits move the lineup: a builder that missed them would differ
}

// A club's memo gives the lines a build makes: kept while what the picks read stands (a game value that moves only
// the extra attackers among them), built anew after any change of it, with the same draws either way.
TEST_F(LineBuilderWorld, AClubsMemoKeepsItsLinesOnlyWhileAllTheyAreMadeFromStands)
{
    for (int i = 0; i < 30; ++i) {
        CPlayer* player =
            make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
        player->Passing = uint16_t(1 + (i * 11) % 20);
        player->Faceoffs = uint16_t(1 + (i * 13) % 20);
        player->IceTimeCounter = uint16_t((i * 17) % 40);
    }
    PlayerRole* role = addPassingRole();
    auto* league = new CLeague;
    g_LeagueList.append(league);
    auto* team = new CTeam;
    team->teamType = TEAM_TYPE_CLUB;
    team->ambitionLevel = 1;
    g_TeamList.append(team);
    setup.team = team;
    setup.league = league;
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder kept(true);
    LineupMemo memo;
    const auto buildWith = [&](LineBuilder& builder, LineupMemo* with) {
        LineupDraft draft;
        draft.Clear();
        g_Random.seed(5);
        builder.Build(setup, skaters, draft, with);
        return std::make_pair(draft, g_Random.randInt());  // the lines, and where the draws left the generator
    };
    const auto expectAsFresh = [&](bool memoKeeps) {
        const LineBuilder::MemoCounts before = LineBuilder::Counts();
        const auto withMemo = buildWith(kept, &memo);
        const LineBuilder::MemoCounts after = LineBuilder::Counts();
        EXPECT_EQ(after.builds, before.builds + 1);
        EXPECT_EQ(after.kept, before.kept + (memoKeeps ? 1 : 0));
        LineBuilder fresh;
        const auto built = buildWith(fresh, nullptr);
        expectSame(withMemo.first, built.first);
        EXPECT_EQ(withMemo.second, built.second);
    };
    expectAsFresh(false);  // the first build fills the memo
    expectAsFresh(true);
    // The extra attackers go by the game values, which the picks read only through the balance.
    for (CPlayer* player : skaters)
        if (!player->IsDefenceman())
            player->IceTimeCounter = uint16_t(80 - player->IceTimeCounter);
    expectAsFresh(true);
    const std::vector<std::function<void()>> edits = {
        [&] { std::reverse(skaters.begin(), skaters.end()); },
        [&] { skaters.erase(skaters.begin() + 4); },
        [&] { skaters[7]->Position = POSITION_LEFT_DEFENCE; },
        [&] { skaters[10]->Faceoffs = 20, skaters[12]->Faceoffs = 1; },
        [&] { skaters[3]->Passing = 20; },
        [&] { skaters[5]->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 3); },
        [&] { skaters[9]->SetBirthDate(2001, 3, 1); },
        [&] { team->ambitionLevel = 0; },
        [&] { league->m_nLevelGaps[RATING_OFFENSE] = 400; },
        [&] { tactics[0].style1 = 9; },
        [&] { tactics[2].unitCategories[1] = {kForwardCategory, kDefenceCategory, kForwardCategory,
                                              kDefenceCategory, kForwardCategory}; },
        [&] { role->attribute_table_b[2] = 18; },
        [&] { role->defence_flag = false; },
    };
    for (size_t e = 0; e < edits.size(); ++e) {
        SCOPED_TRACE(e);
        edits[e]();
        expectAsFresh(false);
        expectAsFresh(true);
    }
}

// A builder keeping its bests keeps the slots' role plans too: through builds under tactics asking for ever other
// unit categories (more than it keeps plans for) it builds what a new builder builds.
TEST_F(LineBuilderWorld, ABuilderKeepingItsBestsBuildsUnderEverOtherUnitCategories)
{
    for (int i = 0; i < 26; ++i)
        make(POSITION_LEFT_DEFENCE + i % 5, 6 + (i * 7) % 13, 1.0 + 0.3 * i, (i * 5) % 21, (i * 3) % 21);
    addPassingRole();
    const std::vector<CPlayer*> all(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder kept(true, true);
    int filled = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // One unit of each tactic keeps the roles' own categories, the others ask for categories no role fills
        // (new ones each round, so the plans of earlier rounds are never asked for again).
        for (int kind = 0; kind < 4; ++kind)
            for (int unit = 0; unit < 3; ++unit) {
                QList<int32_t>& list = tactics[kind].unitCategories[unit];
                for (int slot = 0; slot < list.size(); ++slot)
                    list[slot] = unit == round % 3 ? (slot < list.size() - 2 ? kForwardCategory : kDefenceCategory)
                                                   : 10 + 4 * round + unit + slot % 2;
            }
        LineBuilder fresh;
        const LineupDraft draft = build(kept, all);
        expectSame(draft, build(fresh, all));
        filled += int(std::count_if(std::begin(draft.players[TeamLineSet::Forwards]),
                                    std::end(draft.players[TeamLineSet::Forwards]),
                                    [](const CPlayer* player) { return player != nullptr; }));
    }
    EXPECT_GT(filled, 0);  // the units with the roles' categories were filled
}

TEST_F(LineBuilderWorld, BalanceMovesTheWeakestQualifiedForward)
{
    // 13 skaters, 3 defencemen: one forward joins the defence. Of the forwards who could play defence at 15
    // or better the one with the lowest game value goes; the one rated 14 does not, although he is weaker.
    for (int position : {POSITION_LEFT_DEFENCE, POSITION_RIGHT_DEFENCE, POSITION_RIGHT_DEFENCE})
        make(position, 10, 5.0);
    CPlayer* weakest = make(POSITION_LEFT_WING, 8, 1.0, 14);
    CPlayer* chosen = make(POSITION_CENTRE, 8, 2.0, 15);
    CPlayer* stronger = make(POSITION_RIGHT_WING, 8, 3.0, 16);
    for (int i = 0; i < 7; ++i)
        make(POSITION_LEFT_WING + i % 3, 9, 4.0 + i);
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder builder;
    LineupDraft draft;
    draft.Clear();
    builder.Build(setup, skaters, draft);
    const auto& D = draft.players[TeamLineSet::Defence];
    const auto& F = draft.players[TeamLineSet::Forwards];
    EXPECT_NE(std::find(D, D + 8, chosen), D + 8);
    EXPECT_EQ(std::find(F, F + 12, chosen), F + 12);
    EXPECT_EQ(std::find(D, D + 8, weakest), D + 8);
    EXPECT_EQ(std::find(D, D + 8, stronger), D + 8);
    // Four defencemen make two pairs. Nine forwards make three lines and no fourth; the third line's missing
    // centre is the fourth left wing, placed at his lowest-rated forward position.
    EXPECT_EQ(std::count(D, D + 8, nullptr), 4);
    EXPECT_EQ(std::count(F, F + 9, nullptr), 0);
    EXPECT_EQ(std::count(F + 9, F + 12, nullptr), 3);
}

TEST_F(LineBuilderWorld, ShortUnitListAndThinPoolLeaveSlotsEmpty)
{
    tactics[0].unitCategories[1] = {kForwardCategory, kForwardCategory};  // line 2 takes two forwards
    for (int i = 0; i < 9; ++i)
        make(POSITION_LEFT_WING + i % 3, 10 + i, 1.0 + i);
    for (int i = 0; i < 4; ++i)
        make(POSITION_LEFT_DEFENCE + i % 2, 10 + i, 1.0 + i);
    std::vector<CPlayer*> skaters(g_PlayerList.begin(), g_PlayerList.end());
    LineBuilder builder;
    LineupDraft draft;
    draft.Clear();
    builder.Build(setup, skaters, draft);
    const auto& F = draft.players[TeamLineSet::Forwards];
    EXPECT_EQ(std::count(F + 3, F + 6, nullptr), 1);
    EXPECT_EQ(std::count(F + 9, F + 12, nullptr), 3);  // 9 forwards: no fourth line
    EXPECT_EQ(std::count(F, F + 12, nullptr), 4);
}

// A league whose rules dress 18 skaters and 2 goalies, and a club with 3 goalies, 14 forwards and 10
// defencemen of its own; each group can barely play the other's positions.
class ComputerLineup : public LineBuilderWorld
{
protected:
    void SetUp() override
    {
        LineBuilderWorld::SetUp();
        auto* rules = new LeagueRules;
        rules->EligibleSkater = 18;
        rules->EligibleGoalies = 2;
        g_RulesList.append(rules);
        auto* league = new CLeague;
        league->m_iId = 0;
        league->m_nRulesIndex = 0;
        std::fill(std::begin(league->m_nLevelGaps), std::end(league->m_nLevelGaps), uint16_t(0));
        g_LeagueList.append(league);
        club = new CTeam;
        club->id = 0;
        club->leagueId = 0;
        club->offenceTactic = &tactics[0];
        club->defenceTactic = &tactics[1];
        club->powerPlayTactic = &tactics[2];
        club->penaltyKillTactic = &tactics[3];
        g_TeamList.append(club);
        const double goalieAbilities[3] = {5.0, 7.0, 6.0};
        for (double a : goalieAbilities)
            goalies.push_back(add(make(POSITION_GOALIE, 10, a)));
        for (int i = 0; i < 14; ++i)
            add(make(POSITION_LEFT_WING + i % 3, 8 + i % 7, 3.0 + 0.2 * i, 2, 10));
        for (int i = 0; i < 10; ++i)
            add(make(POSITION_LEFT_DEFENCE + i % 2, 8 + i % 5, 3.1 + 0.2 * i, 2, 10));
    }

    CPlayer* add(CPlayer* player)
    {
        player->teamId = 0;
        player->FranchiseId = 0;
        player->RosterStatus = 0;
        player->Dressed = true;
        club->franchiseRoster.append(player);
        return player;
    }

    CTeam* club = nullptr;
    std::vector<CPlayer*> goalies;
};

TEST_F(ComputerLineup, DressesByTheRulesAndBuildsALegalLineup)
{
    g_Random.seed(11);
    club->KiPrepareLineup();

    int dressedGoalies = 0, dressedForwards = 0, dressedDefence = 0;
    for (const CPlayer* p : club->franchiseRoster) {
        if (!p->Dressed)
            continue;
        if (p->Position == POSITION_GOALIE)
            ++dressedGoalies;
        else if (p->IsDefenceman())
            ++dressedDefence;
        else
            ++dressedForwards;
    }
    EXPECT_EQ(dressedGoalies, 2);
    EXPECT_EQ(dressedForwards, 12);
    EXPECT_EQ(dressedDefence, 6);
    EXPECT_FALSE(goalies[0]->Dressed);  // the weakest goalie sits out
    EXPECT_EQ(club->GetGoalieSlot(0), goalies[1]->id);
    EXPECT_EQ(club->GetGoalieSlot(1), goalies[2]->id);
    EXPECT_TRUE(club->HasEnoughPlayers(true));

    std::set<int32_t> seen;
    for (int i = 0; i < 12; ++i) {
        const int32_t id = club->GetForwardSlot(uint16_t(i));
        ASSERT_GE(id, 0) << i;
        EXPECT_TRUE(g_PlayerList[id]->Dressed);
        EXPECT_TRUE(seen.insert(id).second) << "twice in the lines: " << id;
    }
    for (int i = 0; i < 8; ++i) {
        const int32_t id = club->GetDefenceSlot(uint16_t(i));
        if (i >= 6) {
            EXPECT_EQ(id, -1);  // six defencemen: three pairs
            continue;
        }
        ASSERT_GE(id, 0) << i;
        EXPECT_TRUE(g_PlayerList[id]->Dressed);
        EXPECT_TRUE(seen.insert(id).second) << "forward and defence: " << id;
    }
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list) {
        if (list == TeamLineSet::Goalies)
            continue;
        for (int32_t id : club->lines.lists[list]) {
            if (id < 0)
                continue;
            EXPECT_NE(g_PlayerList[id]->Position, POSITION_GOALIE) << list;
            EXPECT_TRUE(g_PlayerList[id]->Dressed) << list;
        }
    }
    int forwardMinutes = 0, pairMinutes = 0;
    for (int k = 0; k < 4; ++k) {
        forwardMinutes += club->GetIceTimeTarget(k);
        pairMinutes += club->GetIceTimeTarget(4 + k);
    }
    EXPECT_EQ(forwardMinutes, 60);
    EXPECT_EQ(pairMinutes, 60);
    EXPECT_EQ(club->GetIceTimeTarget(7), 0);
}

TEST_F(ComputerLineup, FewSkatersRewriteOnlyTheirShootoutEntries)
{
    for (CPlayer* p : club->franchiseRoster)
        p->Dressed = p->Position == POSITION_GOALIE || p == club->franchiseRoster.at(3) ||
                     p == club->franchiseRoster.at(4) || p == club->franchiseRoster.at(20);
    club->lines.lists[TeamLineSet::Shootout] = {90, 91, 92, 93, 94};
    club->aiBuildLineup();
    std::set<int32_t> shooters;
    for (int i = 0; i < 3; ++i)
        shooters.insert(club->GetShootoutSlot(uint16_t(i)));
    EXPECT_EQ(shooters, (std::set<int32_t>{club->franchiseRoster.at(3)->id, club->franchiseRoster.at(4)->id,
                                           club->franchiseRoster.at(20)->id}));
    EXPECT_EQ(club->GetShootoutSlot(3), 93);
    EXPECT_EQ(club->GetShootoutSlot(4), 94);
    EXPECT_FALSE(club->HasEnoughPlayers(true));
}

TEST_F(ComputerLineup, EnoughPlayersNeedsNineDressedOrTenAvailableForwards)
{
    for (CPlayer* p : club->franchiseRoster)
        p->Dressed = false;
    int forwards = 0, defence = 0, goaliesDressed = 0;
    for (CPlayer* p : club->franchiseRoster) {
        if (p->Position == POSITION_GOALIE && goaliesDressed < 2) {
            p->Dressed = true;
            ++goaliesDressed;
        } else if (p->IsDefenceman() && defence < 4) {
            p->Dressed = true;
            ++defence;
        } else if (p->IsForward() && forwards < 9) {
            p->Dressed = true;
            ++forwards;
        }
    }
    EXPECT_TRUE(club->HasEnoughPlayers(true));
    // Only nine forwards available at all.
    for (CPlayer* p : club->franchiseRoster)
        if (p->IsForward() && !p->Dressed)
            p->RosterStatus = 3;
    EXPECT_FALSE(club->HasEnoughPlayers(false));
    // A dressed player who is out keeps the team from playing and is taken out by the scratch.
    CPlayer* injured = club->franchiseRoster.at(5);
    injured->Dressed = true;
    injured->InjuryId = 0;
    injured->InjuryRecovering = false;
    club->SetForwardSlot(injured->id, 0);
    EXPECT_FALSE(club->HasNoInjuredPlayerDressed());
    club->ScratchInjuredPlayers();
    EXPECT_FALSE(injured->Dressed);
    EXPECT_EQ(club->GetForwardSlot(0), -1);
    EXPECT_TRUE(club->HasNoInjuredPlayerDressed());
}

}  // namespace
