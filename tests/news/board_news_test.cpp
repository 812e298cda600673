// Tests of the owner's monthly "Board Confidence Update" letter: its header, the sentence for each standing and
// month, and the long-term paragraph by the owner's confidence.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/board_news.h"
#include "news/message.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BoardLetterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        world.addLeague();
        club = world.addTeam(0);
        club->nickname = QStringLiteral("Otters");
        owner = addStaff(JOB_TEAM_OWNER);
        manager = addStaff(JOB_GENERAL_MANAGER);
        manager->humanManager = true;
    }
    void TearDown() override
    {
        g_DATABASE = previousDatabase;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addStaff(int32_t job)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = club->id;
        g_PersonalList.append(person);
        return person;
    }
    // The body of the letter the call sent; empty when it sent none.
    QString send(uint16_t standing, uint16_t month, bool onCourse)
    {
        const int before = db.m_lMessages.size();
        PostMonthlyBoardUpdate(manager, club, standing, month, QStringLiteral("9-3-2"), onCourse);
        if (db.m_lMessages.size() != before + 1)
            return QString();
        return db.m_lMessages.last()->GetBody();
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    DATABASE db{QStringLiteral("Board.lg")};
    DATABASE* previousDatabase = nullptr;
    CTeam* club = nullptr;
    CPersonal* owner = nullptr;
    CPersonal* manager = nullptr;
};

TEST_F(BoardLetterTest, TheLetterGoesToTheManagerFromTheClub)
{
    owner->confidence = 60;
    ASSERT_FALSE(send(3, 3, true).isEmpty());
    const Message* m = db.m_lMessages.last();
    EXPECT_EQ(m->GetTitle(), QStringLiteral("Board Confidence Update"));
    EXPECT_EQ(m->category, CategoryGeneralNews);
    EXPECT_EQ(m->delivery, DeliverToRecipient);
    EXPECT_EQ(m->recipientId, manager->id);
    EXPECT_EQ(m->newsLevel, 99);
    EXPECT_EQ(m->senderKind, SenderTeam);
    EXPECT_EQ(m->senderId, club->id);
    EXPECT_EQ(m->textId, -1);
    for (int i = 0; i < Message::kTeamSlots; ++i)
        EXPECT_EQ(m->teamIds[i], -1);
    ASSERT_EQ(db.m_lMessageLinks.size(), 1);
    EXPECT_EQ(db.m_lMessageLinks.first()->personId, manager->id);
    EXPECT_FALSE(db.m_lMessageLinks.first()->popUp);

    // Without an owner to speak, or without a manager, nothing is sent.
    owner->teamId = -1;
    EXPECT_TRUE(send(3, 3, true).isEmpty());
    owner->teamId = club->id;
    PostMonthlyBoardUpdate(nullptr, club, 1, 1, QStringLiteral("1-0-0"), true);
    PostMonthlyBoardUpdate(manager, nullptr, 1, 1, QStringLiteral("1-0-0"), true);
    EXPECT_EQ(db.m_lMessages.size(), 1);
}

// Each row: the standing and month grades, the goal and whether the club is on course, and the start of the
// body after the owner's link, the month paragraph and the long-term paragraph's opening (confidence 60).
struct LetterRow
{
    uint16_t standing;
    uint16_t month;
    uint16_t goal;
    bool onCourse;
    const char* first;
    const char* month_;
    const char* longTerm;
};

TEST_F(BoardLetterTest, SentencesFollowTheStandingTheMonthAndTheGoal)
{
    const std::vector<LetterRow> rows = {
        {1, 1, 0, true, " thinks that this season is successful so far and the team plays very well.",
         " The performance in the last few weeks confirms this impression, your record in the last month is 9-3-2",
         "From a long-term perspective, "},
        {1, 2, 3, true, " thinks that this season is a great success so far and the team is in outstanding shape.",
         "In the last few weeks, the team plays good but you need to ensure that the team remains successful. In "
         "the last month your record dropped to 9-3-2.",
         "From a long-term perspective, "},
        {3, 1, 1, true,
         " thinks that this season has progressed decently so far, but the team needs to maintain this performance "
         "in order to achieve our goal.",
         "In the last few weeks, the team plays very well and it would be great to maintain this excellent "
         "performance. Your record in the last month is 9-3-2.",
         "From a long-term perspective, "},
        {4, 3, 3, false,
         " thinks that this season has progressed decently so far, but the team needs to improve in order to "
         "achieve our goal.",
         "In the last few weeks the team plays decently and is on the right track. Your record in the last month "
         "has improved to 9-3-2.",
         "From a long-term perspective, "},
        {4, 5, 1, false,
         " thinks that this season has been disappointing so far. The performance of the team needs to improve "
         "significanty.",
         "The team shows a very bad performance in the last few weeks, you must change this urgently. Your record "
         "in the last month is only 9-3-2.",
         "Despite the bad performance in this season, in general, "},
        {5, 4, 2, false,
         " thinks that this season is very disappointing so far, you really need to improve the team in order to "
         "achieve our goal.",
         "In the last few weeks, the team has been slightly better, but the performance needs to improve "
         "significantly. The record in the last month is 9-3-2.",
         "Despite the bad performance in this season, in general, "},
        {2, 4, 4, true,
         " thinks that this season has proceeded very promisingly so far, the team plays much better than "
         "expected.",
         "However, the team has not been very successful in the last few weeks, the performance of the team needs "
         "to improve again. Your record in the last month is only 9-3-2.",
         "From a long-term perspective, "},
    };
    owner->confidence = 60;
    const QString link = owner->GetLinkHtml(LINK_FULL_NAME);
    for (const LetterRow& row : rows) {
        club->ownersGoal = row.goal;
        const QString body = send(row.standing, row.month, row.onCourse);
        const QString expected = link + QString::fromLatin1(row.first) + QStringLiteral("<br><br>") +
                                 QString::fromLatin1(row.month_) + QStringLiteral("<br><br>") +
                                 QString::fromLatin1(row.longTerm);
        EXPECT_TRUE(body.startsWith(expected)) << row.standing << "/" << row.month << "/" << row.goal << "\n"
                                               << body.toStdString();
    }
}

TEST_F(BoardLetterTest, LongTermParagraphByConfidenceAndVerdict)
{
    struct Row {
        int confidence;
        uint16_t verdict;
        const char* start;
    };
    const std::vector<Row> rows = {
        {91, 1, "From a long-term perspective, %1 is very happy with"},
        {91, 3, "From a long-term perspective, %1 is very happy with"},
        {100, 5, "Despite the bad performance in this season, in general, %1 is very happy with"},
        {90, 2, "From a long-term perspective, %1 is happy with"},
        {81, 4, "Despite the bad performance in this season, in general, %1 is happy with"},
        {80, 1, "From a long-term perspective, %1 is satisfied with"},
        {56, 5, "Despite the bad performance in this season, in general, %1 is satisfied with"},
        {55, 2, "Despite the good current performance of the team, in general %1 is concerned about"},
        {36, 3, "From a long-term perspective, %1 is concerned about"},
        {36, 5, "From a long-term perspective, %1 is concerned about"},
        {35, 1, "Despite the good current performance of the team, in general %1 is unhappy about"},
        {26, 4, "From a long-term perspective, %1 is unhappy about"},
        {25, 2, "Despite the good current performance of the team, in general %1 is very unhappy about"},
        {0, 3, "From a long-term perspective, %1 is very unhappy about"},
    };
    for (const Row& row : rows)
        EXPECT_TRUE(boardLongTermText(row.verdict, row.confidence).startsWith(QLatin1String(row.start)))
            << row.confidence << "/" << row.verdict;
    EXPECT_TRUE(boardLongTermText(3, 10).endsWith(QStringLiteral("You better start winning or you have to find a "
                                                                 "new job.")));
}

}  // namespace
