// A started storyline article changing the world: rating modifiers by position, weight, team values, injury,
// release and trading block by who runs the club, the no-trade clause, and a head coach's retirement.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/storyline.h"
#include "world/players/contract.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QMap>

namespace {

// The table pins the scale: modifiers from -3 to 3 are added as they stand, so 10 with 3 gives 13,
// while 5 jumps to the maximum and -5 to 1 whatever the start. With a maximum of 20, 4 takes 10 to
// 18 and -4 takes it to 3. A modifier beyond 5, such as 9, changes nothing, and a value above the
// maximum is pulled down to it even by a modifier of 0.
TEST(StorylineModifierTest, MovesARatingWithinOneToTheMaximum)
{
    struct Case {
        int value, modifier, maximum, expected;
    };
    const Case cases[] = {
        {10, 5, 20, 20},  {10, -5, 20, 1},  {10, 4, 20, 18}, {10, -4, 20, 3}, {10, 1, 20, 11}, {10, 2, 20, 12},
        {10, 3, 20, 13},  {10, -3, 20, 7},  {20, 3, 20, 20}, {1, -2, 20, 1},  {10, 0, 20, 10}, {3, 1, 7, 4},
        {4, 4, 7, 7},     {25, 0, 20, 20},  {10, 9, 20, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyStorylineModifier(c.value, c.modifier, c.maximum), c.expected)
            << c.value << " " << c.modifier << " " << c.maximum;
}

// League 0 with team 0 (computer general manager, staff 0) and team 1 (human manager 1 who keeps transactions in
// his own hands); head coach 2 and scout 3 work for team 0; player 0 (a skater) and player 1 (a goalie) belong
// to team 0, player 2 to team 1. Every rating starts at 10.
class StorylineEffectsTest : public ::testing::Test
{
protected:
    // Points the three globals at the fixture's own objects, then fills the global lists. Ids
    // equal list positions throughout, so tests can use 0, 1 or 2 both as an index and as an id;
    // adding an entry out of order would break that.
    void SetUp() override
    {
        m_savedWorld = g_WorldState;
        m_savedDatabase = g_DATABASE;
        m_savedSettings = g_GameSettings;
        g_WorldState = &m_world;
        g_DATABASE = &m_db;
        g_GameSettings = &m_settings;
        m_world.current_date = QDate(2019, 12, 3);
        auto* league = new CLeague;
        league->m_iId = 0;
        g_LeagueList << league;
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            team->generalManagerId = i;
            // Fans and market start in the middle of their scales, which the tests show topping
            // out at 7 and 20, so a modifier can be seen moving either value up or down.
            team->fans = 4;
            team->market = 10;
            team->staffCompensation = 100;
            g_TeamList << team;
        }
        const int32_t jobs[4] = {JOB_GENERAL_MANAGER, JOB_GENERAL_MANAGER, JOB_HEAD_COACH, JOB_SCOUT};
        for (int i = 0; i < 4; ++i) {
            auto* staff = new CPersonal;
            staff->id = i;
            staff->teamId = i == 1 ? 1 : 0;
            staff->job = jobs[i];
            // Only staff member 1 is human. With aiTransactions false for him, team 1 is the club
            // whose transactions the storyline must leave alone, while team 0 is run by the
            // computer.
            staff->humanManager = i == 1;
            staff->aiTransactions = false;
            staff->salary = 40000;
            staff->weight = 200;
            g_PersonalList << staff;
        }
        // The head coach sits in the last slot and the scout in slot 0, so a test can tell whether
        // clearing one leaves the other in place.
        g_TeamList[0]->coachingStaffSlots[COACH_SLOT_COUNT - 1] = 2;
        g_TeamList[0]->coachingStaffSlots[0] = 3;
        for (int i = 0; i < 3; ++i) {
            auto* player = new CPlayer;
            player->id = i;
            // Both the team and the organisation are set, since release and retirement are
            // expected to reset each of them to -1.
            player->teamId = player->FranchiseId = i == 2 ? 1 : 0;
            player->Position = i == 1 ? POSITION_GOALIE : POSITION_CENTRE;
            player->weight = 200;
            for (uint16_t CPlayer::*rating : allRatings())
                player->*rating = 10;
            // Each player holds one current contract with the no-trade clause on, so waiving it
            // shows as a change from true to false.
            Contract contract;
            contract.TeamId = player->teamId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.NoTradeClause = true;
            player->Contracts.append(contract);
            g_PlayerList << player;
        }
        auto* injury = new InjuryType;
        injury->name = QStringLiteral("Broken wrist");
        g_InjuryTypeList << injury;
    }
    // The globals must go back first-hand here, because the objects they point to are fixture
    // members and die with the fixture. qDeleteAll frees the objects but leaves the pointers in
    // the list, so each list also needs clear() or the next test would start with dangling
    // entries.
    void TearDown() override
    {
        g_DATABASE = m_savedDatabase;
        g_WorldState = m_savedWorld;
        g_GameSettings = m_savedSettings;
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
    }
    // The order is part of the contract with the tests: changedRatings() reports positions in this
    // list, and the expected maps name ratings by those positions. Skater defence ratings take 0
    // to 6 and goalie ratings 7 to 17. Append new ratings at the end, or renumber every expected
    // map.
    static QList<uint16_t CPlayer::*> allRatings()
    {
        return {&CPlayer::Checking,     &CPlayer::DefensiveRead, &CPlayer::Faceoffs,     &CPlayer::Hitting,
                &CPlayer::Stickchecking, &CPlayer::Positioning,  &CPlayer::ShotBlocking, &CPlayer::Blocker,
                &CPlayer::Glove,        &CPlayer::LowShots,      &CPlayer::GPassing,     &CPlayer::GPokecheck,
                &CPlayer::GPositioning, &CPlayer::GPuckhandling, &CPlayer::Rebound,      &CPlayer::Recovery,
                &CPlayer::Reflexes,     &CPlayer::GSkating,      &CPlayer::Speed,        &CPlayer::Stamina,
                &CPlayer::GoalieStamina, &CPlayer::Leadership,   &CPlayer::Greed,        &CPlayer::Loyalty,
                &CPlayer::Balance,      &CPlayer::Agility,       &CPlayer::Acceleration, &CPlayer::Strength,
                &CPlayer::Aggression,   &CPlayer::OffensiveRead, &CPlayer::Screening};
    }
    // Binds the person (a player or a staff member) and the team, and applies the effects.
    void apply(void* person, int32_t kind, CTeam* team = nullptr)
    {
        STORYLINE_ENGINE& e = *m_db.m_pStorylineEngine;
        // The engine gets the address of m_effects, not a copy, so a test sets the fields first
        // and may change them between calls. Fields left set apply again on the next call.
        e.current_effects = &m_effects;
        e.current_person = person;
        e.current_person_kind = kind;
        e.current_team = team;
        m_db.ApplyArticleEffects();
    }
    CPlayer* player(int i) { return g_PlayerList[i]; }
    // The ratings that differ from their starting 10, with their new values.
    QMap<int, uint16_t> changedRatings(const CPlayer* p) const
    {
        QMap<int, uint16_t> changed;
        const QList<uint16_t CPlayer::*> ratings = allRatings();
        for (int i = 0; i < ratings.size(); ++i)
            if (p->*ratings[i] != 10)
                changed.insert(i, p->*ratings[i]);
        return changed;
    }

    DATABASE m_db{QStringLiteral("Effects.lg")};
    WorldState m_world;
    GameSettings m_settings;
    ArticleEffects m_effects;

private:
    // Kept private so that test bodies, which are derived classes, cannot overwrite the pointers
    // TearDown() has to restore.
    WorldState* m_savedWorld = nullptr;
    DATABASE* m_savedDatabase = nullptr;
    GameSettings* m_savedSettings = nullptr;
};

TEST_F(StorylineEffectsTest, RatingModifiersPickTheSkaterOrGoalieRatings)
{
    // Indexes into allRatings().
    struct Case {
        const char* name;
        // The row indexes player_modifiers, and playerIndex picks the skater (0) or the goalie
        // (1), since the same row can move different ratings for each. Row 6, for example, moves
        // Speed for a skater but Reflexes for a goalie.
        int row, modifier, playerIndex;
        QMap<int, uint16_t> expected;
    };
    const Case cases[] = {
        {"defense on a skater", 7, 5, 0, {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 20}}},
        {"defense on a goalie",
         7,
         5,
         1,
         {{7, 20}, {8, 20}, {9, 20}, {10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}, {16, 20}, {17, 20}}},
        {"speed on a skater", 6, -5, 0, {{18, 1}}},
        {"speed on a goalie", 6, -5, 1, {{16, 1}}},
        {"stamina", 8, 2, 0, {{19, 12}}},
        {"goalie stamina", 8, 2, 1, {{20, 12}}},
        {"leader", 1, -4, 1, {{21, 3}}},
        {"greed", 3, 1, 0, {{22, 11}}},
        {"loyalty", 4, -1, 0, {{23, 9}}},
        {"control", 9, 3, 0, {{24, 13}}},
        {"movement", 10, 3, 1, {{15, 13}}},
        {"velocity", 11, 4, 0, {{26, 18}}},
        {"contact", 12, -2, 0, {{0, 8}}},
        {"power on a goalie", 13, 2, 1, {{28, 12}}},
        {"eye", 14, 2, 0, {{29, 12}}},
        {"intelligence changes no rating here", 0, 5, 0, {}},
        {"desire to win changes no rating here", 5, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ratings and effects are both reset for each case, because changes made by the previous
        // case would otherwise show up in this one's map.
        for (CPlayer* p : qAsConst(g_PlayerList))
            for (uint16_t CPlayer::*rating : allRatings())
                p->*rating = 10;
        m_effects = ArticleEffects();
        m_effects.player_modifiers[c.row] = int16_t(c.modifier);
        apply(player(c.playerIndex), SRK_PLAYER);
        // Comparing the whole map also catches a modifier that spills over into a rating it should
        // not touch.
        EXPECT_EQ(changedRatings(player(c.playerIndex)), c.expected);
    }
}

TEST_F(StorylineEffectsTest, RatingsStayWithinTheirRangeAndDefenseAndContactBothMoveChecking)
{
    // Checking starts at the top and Speed at the bottom, so further pushes in the same direction
    // must stop at 20 and 1. Hitting is moved by defence alone and goes from 10 to 13.
    player(0)->Checking = 20;
    player(0)->Speed = 1;
    m_effects.player_modifiers[7] = 3;   // defense, Checking first
    m_effects.player_modifiers[12] = 1;  // contact, Checking again
    m_effects.player_modifiers[6] = -2;  // speed
    apply(player(0), SRK_PLAYER);
    EXPECT_EQ(player(0)->Checking, 20);
    EXPECT_EQ(player(0)->Speed, 1);
    EXPECT_EQ(player(0)->Hitting, 13);
}

TEST_F(StorylineEffectsTest, WeightChangesByFivePercentPerPointForPlayersAndStaff)
{
    struct Case {
        uint16_t weight;
        int modifier;
        uint16_t expected;
    };
    // The change is rounded to whole pounds, halves away from zero, before it is added: 170 with 1
    // gives 8.5, so 9, and ends at 179; 190 with -1 gives -9.5, so -10, and ends at 180. The last
    // case would reach 81250 and stops at 65535, the largest uint16_t.
    const Case cases[] = {{200, 2, 220}, {180, -5, 135}, {190, 1, 200}, {190, -1, 180}, {170, 1, 179}, {0, 3, 0},
                          {65000, 5, 65535}};
    for (const Case& c : cases) {
        // Both weights are set afresh per case, as apply() changes them in place.
        player(0)->weight = c.weight;
        g_PersonalList[3]->weight = c.weight;
        m_effects.weight = int16_t(c.modifier);
        apply(player(0), SRK_PLAYER);
        apply(g_PersonalList[3], SRK_STAFF);
        EXPECT_EQ(player(0)->weight, c.expected) << c.weight << " " << c.modifier;
        EXPECT_EQ(g_PersonalList[3]->weight, c.expected) << c.weight << " " << c.modifier;
    }
}

TEST_F(StorylineEffectsTest, TeamLoyaltyAndMarketMoveButFanInterestDoesNot)
{
    // Loyalty moves fans from 4 to its top of 7, and market size takes market from 10 to 8. Fan
    // interest is set to 5 as well, yet neither value shows any further change from it.
    m_effects.fan_loyalty = 5;
    m_effects.market_size = -2;
    m_effects.fan_interest = 5;
    apply(nullptr, 0, g_TeamList[0]);
    EXPECT_EQ(g_TeamList[0]->fans, 7);
    EXPECT_EQ(g_TeamList[0]->market, 8);
    // Clearing the effects drops the loyalty modifier, so only market size is left to act on team
    // 1.
    m_effects = ArticleEffects();
    m_effects.market_size = 5;
    apply(nullptr, 0, g_TeamList[1]);
    EXPECT_EQ(g_TeamList[1]->fans, 4);  // a modifier of 0 leaves the value alone
    EXPECT_EQ(g_TeamList[1]->market, 20);
}

TEST_F(StorylineEffectsTest, ReleaseAndTradingBlockOnlyForClubsTheComputerRuns)
{
    CLeague* league = g_LeagueList[0];
    m_effects.trading_block = true;
    m_effects.released = true;
    apply(player(2), SRK_PLAYER);  // team 1: the human keeps transactions
    EXPECT_TRUE(league->m_lTradingBlock.isEmpty());
    EXPECT_EQ(player(2)->teamId, 1);
    EXPECT_FALSE(g_TeamList[1]->rosterChanged);

    // The two effects are now tried one at a time on a computer-run club: the trading block lists
    // the player but leaves him on his team, and only the release afterwards cuts his ties to team
    // and organisation.
    m_effects.released = false;
    apply(player(0), SRK_PLAYER);
    ASSERT_EQ(league->m_lTradingBlock.size(), 1);
    EXPECT_EQ(league->m_lTradingBlock.first(), player(0));
    EXPECT_EQ(player(0)->teamId, 0);

    m_effects.trading_block = false;
    m_effects.released = true;
    apply(player(0), SRK_PLAYER);
    EXPECT_EQ(player(0)->teamId, -1);
    EXPECT_EQ(player(0)->GetFranchiseId(), -1);
    EXPECT_EQ(player(0)->GetContract(false, false), nullptr);
    EXPECT_TRUE(g_TeamList[0]->rosterChanged);
}

TEST_F(StorylineEffectsTest, WaivingClearsTheNoTradeClauseOfTheCurrentContract)
{
    m_effects.waives_ntc = true;
    apply(player(0), SRK_PLAYER);
    EXPECT_FALSE(player(0)->Contracts[0].NoTradeClause);
    player(1)->Contracts.clear();
    apply(player(1), SRK_PLAYER);  // no contract: nothing to waive
    EXPECT_TRUE(player(1)->Contracts.isEmpty());
}

TEST_F(StorylineEffectsTest, ANamedInjuryNeedsInjuriesSwitchedOn)
{
    m_effects.injury = true;
    // The text must equal the name of an InjuryType in the global list; the player then stores
    // that entry's position, 0 here, with -1 meaning no injury.
    m_effects.injury_description = QStringLiteral("Broken wrist");
    m_effects.injury_length = 21;
    m_settings.enable_injuries = false;
    apply(player(0), SRK_PLAYER);
    EXPECT_EQ(player(0)->GetInjuryId(), -1);
    m_settings.enable_injuries = true;
    apply(player(0), SRK_PLAYER);
    EXPECT_EQ(player(0)->GetInjuryId(), 0);
    EXPECT_EQ(player(0)->InjuryDaysLeft, 21);
}

TEST_F(StorylineEffectsTest, RetirementRemovesAHeadCoachOnly)
{
    m_effects.retirement = true;
    apply(g_PersonalList[3], SRK_STAFF);  // a scout stays
    EXPECT_EQ(g_PersonalList[3]->teamId, 0);
    EXPECT_EQ(g_TeamList[0]->coachingStaffSlots[0], 3);
    EXPECT_EQ(g_TeamList[0]->staffCompensation, 100);

    apply(g_PersonalList[2], SRK_STAFF);
    const CPersonal* coach = g_PersonalList[2];
    EXPECT_EQ(coach->teamId, -1);
    EXPECT_EQ(coach->salary, 0);
    EXPECT_EQ(g_TeamList[0]->coachingStaffSlots[COACH_SLOT_COUNT - 1], -1);
    EXPECT_EQ(g_TeamList[0]->coachingStaffSlots[0], 3);
    // The club is charged 10000 on top of its 100, a quarter of the coach's 40000 salary.
    EXPECT_EQ(g_TeamList[0]->staffCompensation, 100 + 10000);

    apply(player(0), SRK_PLAYER);  // a retiring player flags the roster he leaves
    EXPECT_TRUE(g_TeamList[0]->rosterChanged);
}

TEST_F(StorylineEffectsTest, ARetirementEffectRetiresItsPlayer)
{
    m_effects.retirement = true;
    CTeam* club = g_TeamList[0];
    // Player 1 is placed beside player 0 in both rosters so the test can see that only the
    // retiring player is taken out.
    club->rosterForwards << player(0) << player(1);
    club->franchiseRoster << player(0) << player(1);
    club->captain = player(0)->id;

    apply(player(0), SRK_PLAYER);

    EXPECT_TRUE(player(0)->retired);
    EXPECT_EQ(player(0)->RetirementDate, QDate(2019, 12, 3));
    EXPECT_EQ(player(0)->teamId, -1);
    EXPECT_EQ(player(0)->FranchiseId, -1);
    EXPECT_EQ(player(0)->Contracts.first().Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(club->rosterForwards, QList<CPlayer*>{player(1)});
    EXPECT_EQ(club->franchiseRoster, QList<CPlayer*>{player(1)});
    EXPECT_EQ(club->captain, -1);
    // Not 30 June: he stays in the active list with a retirement transaction to his organisation.
    EXPECT_EQ(g_PlayerList.at(0), player(0));
    ASSERT_EQ(player(0)->Transactions.size(), 1);
    EXPECT_EQ(player(0)->Transactions.first().Kind, TRANSACTION_RETIREMENT);
    // The transaction still names organisation 0 although the player's own FranchiseId is already
    // -1, so the old organisation has to be captured before it is reset.
    EXPECT_EQ(player(0)->Transactions.first().ToTeamId, 0);
    EXPECT_FALSE(player(1)->retired);
}

TEST_F(StorylineEffectsTest, NothingHappensWithoutEffects)
{
    STORYLINE_ENGINE& e = *m_db.m_pStorylineEngine;
    // Person and team stay bound, so the null effects pointer is the only thing that can keep them
    // unchanged.
    e.current_effects = nullptr;
    e.current_person = player(0);
    e.current_person_kind = SRK_PLAYER;
    e.current_team = g_TeamList[0];
    m_db.ApplyArticleEffects();
    EXPECT_TRUE(changedRatings(player(0)).isEmpty());
    EXPECT_EQ(g_TeamList[0]->fans, 4);
}

TEST_F(StorylineEffectsTest, AStartedStoryTakesEffectThroughTheArticleHook)
{
    // ASSERT rather than EXPECT, because the test goes on to call through this pointer and a null
    // one would crash the run.
    ASSERT_NE(g_StorylineArticleHooks.applyEffects, nullptr);
    STORYLINE_ENGINE& e = *m_db.m_pStorylineEngine;
    m_effects.fan_loyalty = -5;
    e.current_effects = &m_effects;
    e.current_team = g_TeamList[1];
    g_StorylineArticleHooks.applyEffects(m_db);
    EXPECT_EQ(g_TeamList[1]->fans, 1);
}

}  // namespace
