// A storyline article reaching the inbox: questions to the club's human manager, news by subscription, and
// articles that post nothing.
#include "news/storyline_message.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "news/storyline.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

// League 0 with teams 0 (run by human manager 0) and 1 (a computer general manager, staff 1); human manager 2
// follows the General News of league 0; player 0 plays for team 1.
class StorylineMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedWorld = g_WorldState;
        m_savedDatabase = g_DATABASE;
        g_WorldState = &m_world;
        g_DATABASE = &m_db;
        m_world.current_date = QDate(2019, 12, 3);
        auto* league = new CLeague;
        league->m_iId = 0;
        g_LeagueList << league;
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = 0;
            team->generalManagerId = i;
            g_TeamList << team;
        }
        for (int i = 0; i < 3; ++i) {
            auto* staff = new CPersonal;
            staff->id = i;
            staff->teamId = i < 2 ? i : -1;
            staff->humanManager = i != 1;
            g_PersonalList << staff;
        }
        const bool generalNews[8] = {true, false, false, false, false, false, false, false};
        g_PersonalList[2]->AddLeagueSubscription(0, generalNews);
        auto* player = new CPlayer;
        player->id = 0;
        player->teamId = 1;
        g_PlayerList << player;

        STORYLINE_ENGINE& e = *m_db.m_pStorylineEngine;
        e.current_subject = QStringLiteral("Holdout");
        e.current_text = QStringLiteral("He wants more money.");
        e.current_story_id = 12;
        e.current_in_game_message = 1;
    }
    void TearDown() override
    {
        g_DATABASE = m_savedDatabase;
        g_WorldState = m_savedWorld;
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
    }
    STORYLINE_ENGINE& engine() { return *m_db.m_pStorylineEngine; }
    QList<int32_t> recipients() const
    {
        QList<int32_t> ids;
        for (const MessageLink* link : m_db.m_lMessageLinks)
            ids << link->personId;
        return ids;
    }

    DATABASE m_db{QStringLiteral("Stories.lg")};
    WorldState m_world;

private:
    WorldState* m_savedWorld = nullptr;
    DATABASE* m_savedDatabase = nullptr;
};

TEST_F(StorylineMessageTest, AQuestionGoesToTheClubsHumanManagerAlone)
{
    engine().current_question = true;
    engine().current_team = g_TeamList[0];
    engine().current_person = g_PlayerList[0];
    engine().current_person_kind = SRK_PLAYER;
    PostStorylineMessage(m_db);
    ASSERT_EQ(m_db.m_lMessages.size(), 1);
    const Message* m = m_db.m_lMessages.first();
    EXPECT_EQ(m->delivery, DeliverToRecipient);
    EXPECT_EQ(m->recipientId, 0);
    EXPECT_EQ(m->senderKind, SenderTeam);
    EXPECT_EQ(m->senderId, 0);
    EXPECT_EQ(m->category, CategoryGeneralNews);
    EXPECT_EQ(m->date, QDate(2019, 12, 3));
    EXPECT_EQ(m->storyId, 12);
    EXPECT_EQ(m->GetTitle(), QStringLiteral("Holdout"));
    EXPECT_EQ(m->GetBody(), QStringLiteral("He wants more money."));
    EXPECT_EQ(m->playerIds[0], 0);
    // The player's team and league first, then the article's team; its league is not repeated past two slots.
    EXPECT_EQ(m->teamIds[0], 1);
    EXPECT_EQ(m->teamIds[1], 0);
    EXPECT_EQ(m->leagueIds[0], 0);
    EXPECT_EQ(m->leagueIds[1], 0);
    EXPECT_EQ(recipients(), QList<int32_t>({0}));

    // A question about a club whose general manager is run by the computer reaches nobody.
    engine().current_team = g_TeamList[1];
    PostStorylineMessage(m_db);
    ASSERT_EQ(m_db.m_lMessages.size(), 2);
    EXPECT_EQ(m_db.m_lMessages.at(1)->recipientId, -1);
    EXPECT_EQ(recipients(), QList<int32_t>({0}));
}

TEST_F(StorylineMessageTest, NewsGoesToTheSubscribersAndSomeArticlesPostNothing)
{
    engine().current_league = g_LeagueList[0];
    PostStorylineMessage(m_db);
    ASSERT_EQ(m_db.m_lMessages.size(), 1);
    EXPECT_EQ(m_db.m_lMessages.first()->delivery, DeliverToSubscribers);
    EXPECT_EQ(m_db.m_lMessages.first()->senderKind, SenderLeague);
    EXPECT_EQ(recipients(), QList<int32_t>({2}));

    // A personal article without a team goes out from the league to nobody.
    engine().current_in_game_message = 2;
    PostStorylineMessage(m_db);
    ASSERT_EQ(m_db.m_lMessages.size(), 2);
    EXPECT_EQ(m_db.m_lMessages.at(1)->senderKind, SenderLeague);
    EXPECT_EQ(recipients(), QList<int32_t>({2}));

    struct {
        const char* label;
        int kind;
        const char* subject;
        const char* text;
    } const silent[] = {{"no message", 0, "S", "T"}, {"no subject", 1, "", "T"}, {"no text", 1, "S", ""}};
    for (const auto& c : silent) {
        SCOPED_TRACE(c.label);
        engine().current_in_game_message = c.kind;
        engine().current_subject = QString::fromLatin1(c.subject);
        engine().current_text = QString::fromLatin1(c.text);
        PostStorylineMessage(m_db);
        EXPECT_EQ(m_db.m_lMessages.size(), 2);
    }
}

// Raising an event through the database, not calling the poster by hand: the first article of the story it
// starts reaches the league's subscribers.
TEST_F(StorylineMessageTest, AStoryStartedByAnEventReachesTheInbox)
{
    auto* story = new STORYLINE;
    story->id = QStringLiteral("rumour");
    story->random_frequency = 10000;  // a candidate on every raise
    auto* first = new ARTICLE;
    first->id = 1;
    first->subject = QStringLiteral("Trade rumour");
    first->text = QStringLiteral("Talks are under way.");
    story->articles << first;
    engine().storylines << story;
    g_Random.seed(99);

    ASSERT_TRUE(m_db.TriggerStorylineEvent(0, {{g_LeagueList[0], SOT_LEAGUE}}));
    ASSERT_EQ(m_db.m_lMessages.size(), 1);
    const Message* m = m_db.m_lMessages.first();
    EXPECT_EQ(m->GetTitle(), QStringLiteral("Trade rumour"));
    EXPECT_EQ(m->GetBody(), QStringLiteral("Talks are under way."));
    EXPECT_EQ(m->delivery, DeliverToSubscribers);
    EXPECT_EQ(m->date, QDate(2019, 12, 3));
    EXPECT_EQ(recipients(), QList<int32_t>({2}));
}

}  // namespace
