// Tests of the owner's monthly "Board Confidence Update" letter: its header, the sentence for each standing and
// month, and the long-term paragraph by the owner's confidence.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/board_news.h"
#include "news/message.h"
#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/bracket_test_helpers.h"
#include "world/tournaments/tournament.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets up one club with an owner and a human manager, and a database of its own that collects the
// letters.
class BoardLetterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The code under test posts into the global database, so the global is pointed at the one
        // of the fixture and the earlier pointer is kept for TearDown.
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        world.addLeague();
        club = world.addTeam(0);
        club->nickname = QStringLiteral("Otters");
        // The club has to exist by now, because addStaff copies its id into the person.
        owner = addStaff(JOB_TEAM_OWNER);
        manager = addStaff(JOB_GENERAL_MANAGER);
        manager->humanManager = true;
    }
    void TearDown() override
    {
        g_DATABASE = previousDatabase;
        // The list holds bare pointers, so the people are deleted before it is cleared. The next
        // test then starts its ids at 0 again.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addStaff(int32_t job)
    {
        auto* person = new CPersonal;
        // Taken before the append, so the id equals the position in the list: the owner gets 0 and
        // the manager 1.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = club->id;
        g_PersonalList.append(person);
        return person;
    }
    // The body of the letter the call sent; empty when it sent none.
    QString send(uint16_t standing, uint16_t month, bool onCourse)
    {
        // The body is returned only if the list grew by exactly one, so an empty result also
        // covers a call that posted more than one letter.
        const int before = db.m_lMessages.size();
        PostMonthlyBoardUpdate(manager, club, standing, month, QStringLiteral("9-3-2"), onCourse);
        if (db.m_lMessages.size() != before + 1)
            return QString();
        return db.m_lMessages.last()->GetBody();
    }

    // Declared first, so it is built before the world and the database and destroyed after them.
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
    // Ends the test if no letter came, because last() must not be called on an empty list.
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
    // No team slot may be filled, although the sender is a team: the club appears only as the
    // sender.
    for (int i = 0; i < Message::kTeamSlots; ++i)
        EXPECT_EQ(m->teamIds[i], -1);
    ASSERT_EQ(db.m_lMessageLinks.size(), 1);
    EXPECT_EQ(db.m_lMessageLinks.first()->personId, manager->id);
    EXPECT_FALSE(db.m_lMessageLinks.first()->popUp);

    // A club without an owner still gets the letter, from the board and without the owner's long-term view.
    owner->teamId = -1;
    const QString boardOnly = send(3, 3, true);
    EXPECT_TRUE(boardOnly.startsWith(QStringLiteral("The board thinks that this season has proceeded quite promising")))
        << boardOnly.toStdString();
    // The letter stops right after the monthly record, which shows that no long-term paragraph
    // follows.
    EXPECT_TRUE(boardOnly.endsWith(QStringLiteral("9-3-2<br><br>"))) << boardOnly.toStdString();
    EXPECT_FALSE(boardOnly.contains(QStringLiteral("General Manager of the")));
    owner->teamId = club->id;
    // Without a manager or a club nothing is sent.
    PostMonthlyBoardUpdate(nullptr, club, 1, 1, QStringLiteral("1-0-0"), true);
    PostMonthlyBoardUpdate(manager, nullptr, 1, 1, QStringLiteral("1-0-0"), true);
    // Two letters in all: the first one and the one from the board. The two calls with a null
    // argument added none.
    EXPECT_EQ(db.m_lMessages.size(), 2);
}

// Each row: the standing and month grades, the goal and whether the club is on course, and the start of the
// body after the owner's link, the month paragraph and the long-term paragraph's opening (confidence 60).
struct LetterRow
{
    // Both grades run from 1, the best, to 5, the worst.
    uint16_t standing;
    uint16_t month;
    // Written to the club before the call, as the letter takes the goal from there.
    uint16_t goal;
    bool onCourse;
    // Follows directly on the link to the owner, hence the leading space in each of these texts.
    const char* first;
    const char* month_;
    // Ends where the name of the owner would come next, so it shows only which opening was chosen.
    const char* longTerm;
};

TEST_F(BoardLetterTest, SentencesFollowTheStandingTheMonthAndTheGoal)
{
    // The month sentence depends on how the month compares with the standing. Standing 1 with
    // month 2 has "dropped", standing 4 with month 3 has "improved", and standing 2 with month 4
    // has "only". The opening of the long-term paragraph does not follow the standing alone
    // either: 4 with month 3 gives the neutral one, 4 with month 5 the one that begins with
    // "Despite".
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
    // 60 lies in the "satisfied" range of 56 to 80, where a poor verdict changes the opening but a
    // good one does not.
    owner->confidence = 60;
    const QString link = owner->GetLinkHtml(LINK_FULL_NAME);
    for (const LetterRow& row : rows) {
        club->ownersGoal = row.goal;
        const QString body = send(row.standing, row.month, row.onCourse);
        // Builds the body up to the long-term opening and compares it character for character,
        // including the blank at the start of the first row's month text.
        const QString expected = link + QString::fromLatin1(row.first) + QStringLiteral("<br><br>") +
                                 QString::fromLatin1(row.month_) + QStringLiteral("<br><br>") +
                                 QString::fromLatin1(row.longTerm);
        EXPECT_TRUE(body.startsWith(expected)) << row.standing << "/" << row.month << "/" << row.goal << "\n"
                                               << body.toStdString();
    }
}

TEST_F(BoardLetterTest, LongTermParagraphByConfidenceAndVerdict)
{
    // The rows sit on the edges of the confidence ranges: from 91 very happy, from 81 happy, from
    // 56 satisfied, from 36 concerned, from 26 unhappy, below that very unhappy. The opening
    // stresses a contradiction. From 56 up, verdicts 4 and 5 begin with "Despite the bad
    // performance", and up to 55, verdicts 1 and 2 begin with "Despite the good current
    // performance".
    struct Row {
        int confidence;
        uint16_t verdict;
        // The %1 is part of the expected text: the function returns it unfilled, as a place for
        // the name.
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


TEST(BoardStandingsBand, ARankOnABoundaryFallsIntoTheWorseBand)
{
    // The cases follow fifths of the league. Rank 2 of 10 is exactly 0.2 and already counts as
    // band 2, and rank 1 of 5 does too. Rank 99 of 123 is about 0.805, just past 0.8, and lands in
    // band 5. The last rank stays in band 5 as well, though its share of 1.0 is itself a boundary.
    struct Case {
        int rank, clubs;
        uint16_t band;
    };
    for (const Case c : {Case{1, 5, 2}, Case{1, 10, 1}, Case{2, 10, 2}, Case{3, 10, 2}, Case{4, 10, 3},
                         Case{6, 10, 4}, Case{8, 10, 5}, Case{10, 10, 5}, Case{99, 123, 5}}) {
        SCOPED_TRACE(testing::Message() << c.rank << " of " << c.clubs);
        EXPECT_EQ(boardStandingsBand(c.rank, c.clubs), c.band);
    }
}

// A league of five clubs ranked in creation order, the reviewed club with a human manager and an owner.
struct ReviewWorld
{
    // Takes the rank of the reviewed club, counted from 1 to 5. In a league of this size rank 1 is
    // band 2, rank 2 is band 3 and rank 5 is band 5, which the cases below build on.
    explicit ReviewWorld(int reviewedRank)
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        clubs = world.addRankedLeague(5);
        for (int i = 0; i < clubs.size(); ++i) {
            // The letters name an opponent by name and nickname, so the second club reads "Club1
            // Nick1" in the expected texts.
            clubs[i]->name = QStringLiteral("Club%1").arg(i);
            clubs[i]->nickname = QStringLiteral("Nick%1").arg(i);
        }
        // Ranks start at 1 and positions at 0, so rank 1 is clubs[0].
        club = clubs.at(reviewedRank - 1);
        manager = world.makeHumanManaged(club);
        owner = new CPersonal;
        // The size is read before the append, so the id matches the position the owner gets,
        // whoever is already in the list.
        owner->id = g_PersonalList.size();
        owner->job = JOB_TEAM_OWNER;
        owner->teamId = club->id;
        owner->confidence = 40;
        g_PersonalList.append(owner);
    }
    ~ReviewWorld() { g_DATABASE = previousDatabase; }
    // A running playoff of the league that starts with the semifinals: 1 beats 4 and 2 beats 3, then the
    // final as given.
    CTournament* playoffs(bool firstWinsFinal, const QString& finalName = QString())
    {
        CTournament* t = world.addPlayoff(26, ROUND_SEMI_FINALS, clubs.first()->GetLeagueId());
        t->m_sName = QStringLiteral("Cup Playoffs");
        // Entry 3 holds the name of the final. When no name is given, the letter uses the name of
        // the tournament instead.
        t->m_sRoundName[3] = finalName;
        TournamentSeries a;
        a.m_pTeam1 = clubs[0];
        a.m_pTeam2 = clubs[3];
        TournamentSeries b;
        b.m_pTeam1 = clubs[1];
        b.m_pTeam2 = clubs[2];
        t->m_lRound1 << a << b;
        // Decided after the series were appended, because the results have to go into the entries
        // of the list.
        rkv_test::decideRound(t->m_lRound1, {true, true});
        TournamentSeries final;
        // The finalists are set by hand and have to be the two semifinal winners decided above.
        final.m_pTeam1 = clubs[0];
        final.m_pTeam2 = clubs[1];
        t->m_lRound0 << final;
        rkv_test::decideRound(t->m_lRound0, {firstWinsFinal});
        return t;
    }
    // The goal given here is that of the season just ended. The goal for the new season is read
    // from the club. An empty string means that not exactly one letter was posted.
    QString review(uint16_t goal)
    {
        const int before = db.m_lMessages.size();
        PostSeasonBoardReview(manager, club, goal);
        return db.m_lMessages.size() == before + 1 ? db.m_lMessages.last()->GetBody() : QString();
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::BracketWorld world;
    DATABASE db{QStringLiteral("Review.lg")};
    DATABASE* previousDatabase = nullptr;
    QList<CTeam*> clubs;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    CPersonal* owner = nullptr;
};

// With the owner's confidence at 40 the long-term paragraph tells the verdicts apart: 1 and 2 open with
// "Despite the good current performance", 3 to 5 with "From a long-term perspective".
const QString kGoodVerdict = QStringLiteral("<br><br>Despite the good current performance of the team");
// The breaks in front tie the match to the start of a paragraph, so the same words in the middle
// of a sentence would not count.
const QString kOtherVerdict = QStringLiteral("<br><br>From a long-term perspective");

// One season: where the club finished, what it was asked to do, how the playoffs went, and the
// start of the letter that should result.
struct ReviewCase {
    const char* name;
    int rank;
    // The wording of a goal can depend on the playoffs. Goal 1 reads as the upper third of the
    // standings when there are none and as reaching the playoffs when there are.
    uint16_t goal;
    int playoff;  // 0 none, 1 the club's side wins the final, 2 the other side wins it
    const char* finalName;
    // Only the start of the body is compared. The verdict and the closing lines are checked apart.
    const char* opening;
    bool goodVerdict;
};

TEST(SeasonBoardReview, TheSeasonIsJudgedByGoalStandingsAndPlayoffRun)
{
    // The verdict is not simply the band. Rank 2 is band 3 in both rebuilding cases, yet goal 3
    // gives verdict 3 and goal 4 gives verdict 2. In the bracket, rank 3 is clubs[2], which loses
    // its semifinal to clubs[1]. The losing finalist is the leader, who still earns a good verdict
    // although the title was missed.
    const ReviewCase cases[] = {
        {"the leader of a league without playoffs is its champion, verdict of its band 2", 1, 0, 0, "",
         "Your objective was to win the Championship and you have won the Championship. Your team has been "
         "outstanding and the season was a complete success.",
         true},
        {"staying up as the leader: verdict 1", 1, 4, 0, "",
         "Your objective was to rebuild the team. You have not only achieved this objective but also won the "
         "Championship.",
         true},
        {"rebuilding in band 3: verdict 3", 2, 3, 0, "",
         "Your objective was to rebuild the team and your are on a good path with rebuilding the team. This was a "
         "promising season.",
         false},
        {"staying up in band 3: verdict 2", 2, 4, 0, "", "Your objective was to rebuild the team and your are on a good path",
         true},
        {"the upper third missed from the bottom", 5, 1, 0, "",
         "Your objective was to finish in the upper third of the standings but you did not reach this objective, "
         "the performance of the team was alarming",
         false},
        {"a semifinal loser of a bracket that opens with the semifinals", 3, 0, 1, "",
         "Your objective was to win the Championship but you have lost in the semifinals. The season was "
         "disappointing.<br><br>",
         false},
        {"the champion of a named final", 1, 0, 1, "Grand Final",
         "Your objective was to win the Championship. You have achieved this objective by winning the Grand Final "
         "against Club1 Nick1. The season was a complete success.",
         true},
        {"a champion staying up names the tournament when the final has no name", 1, 4, 1, "",
         "Your objective was to rebuild the team. You have not only achieved this objective but also won the Cup "
         "Playoffs against Club1 Nick1. The season was a huge success.",
         true},
        {"the losing finalist", 1, 0, 2, "",
         "Your objective was to win the Championship. Although you have not won the championship, you have almost "
         "succeeded, won the semifinals and reached the finals.",
         true},
        {"outside the bracket with the playoffs as the goal", 5, 1, 1, "",
         "Your objective was to reach the playoffs but you have not reached the Cup Playoffs. The season was a "
         "disappointment.",
         false},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so a bracket built for one season is not there in the next.
        ReviewWorld w(c.rank);
        // With 0 no tournament is created at all, which is how the league without playoffs comes
        // about.
        if (c.playoff)
            w.playoffs(c.playoff == 1, QString::fromLatin1(c.finalName));
        const QString body = w.review(c.goal);
        EXPECT_TRUE(body.startsWith(QString::fromLatin1(c.opening))) << body.toStdString();
        // This is how the verdict is seen from outside: 1 and 2 give the first paragraph, 3 to 5
        // the second.
        EXPECT_TRUE(body.contains(c.goodVerdict ? kGoodVerdict : kOtherVerdict)) << body.toStdString();
        // The test league has no cap and no floor, so each letter ends the same way whatever the
        // season was like.
        EXPECT_TRUE(body.endsWith(QStringLiteral("The TL0 has no Salary Cap and no Salary Floor.<br><br>Good Luck")))
            << body.toStdString();
    }
}

TEST(SeasonBoardReview, TheLetterAndItsNewSeasonFrame)
{
    ReviewWorld w(2);
    // Differs from the goal 0 passed to the review, so "Upper Half" in the letter can only come
    // from the club's own goal.
    w.club->ownersGoal = 2;  // the new season's goal, already set
    const QString body = w.review(0);
    // Points at the letter just posted. The reviews below add more, so last() would then be a
    // different one.
    const Message* m = w.db.m_lMessages.last();
    EXPECT_EQ(m->GetTitle(), QStringLiteral("Board Confidence Update"));
    EXPECT_EQ(m->recipientId, w.manager->id);
    EXPECT_EQ(m->senderKind, SenderTeam);
    EXPECT_EQ(m->senderId, w.club->id);
    EXPECT_EQ(m->newsLevel, 99);
    EXPECT_TRUE(body.contains(w.owner->GetLinkHtml(LINK_FULL_NAME) +
                              QStringLiteral(" has specified the following objective for the new season: Upper Half<br><br>")))
        << body.toStdString();

    // A historical game leaves out the judgement: the letter starts with the new season.
    w.world.state.game_mode = 2;
    EXPECT_TRUE(w.review(0).startsWith(w.owner->GetLinkHtml(LINK_FULL_NAME) +
                                       QStringLiteral(" has specified the following objective for the new season: ")));
    w.world.state.game_mode = 0;

    // Without an owner the board speaks, and the owner's long-term view is left out; the letter still goes.
    w.owner->teamId = -1;
    const QString boardOnly = w.review(0);
    EXPECT_TRUE(boardOnly.contains(QStringLiteral("The board has specified the following objective")))
        << boardOnly.toStdString();
    EXPECT_FALSE(boardOnly.contains(QStringLiteral("General Manager of the")));
    // Without a manager or a club nothing is sent.
    const int sent = w.db.m_lMessages.size();
    PostSeasonBoardReview(nullptr, w.club, 0);
    PostSeasonBoardReview(w.manager, nullptr, 0);
    EXPECT_EQ(w.db.m_lMessages.size(), sent);
}

// Without a salary cap the letter names the club's payroll as Finances and the roster do: this season's salaries,
// not the cap hits a cap would count (here the average of a rising contract's two seasons).
TEST(SeasonBoardReview, WithoutACapTheLetterNamesThisSeasonsSalariesAsThePayroll)
{
    ReviewWorld w(2);
    CPlayer* player = w.world.addPlayer(w.club->id);
    // The player and the contract below both carry the id of the club.
    player->FranchiseId = w.club->id;
    player->AddContract();
    // A reference into the contract list, so no further contract may be added to this player while
    // it is in use.
    Contract& contract = player->Contracts.last();
    contract.TeamId = w.club->id;
    contract.Status = CONTRACT_STATUS_CURRENT;
    // Fills each slot of the contract: 1000000 for this season, 3000000 for the next and -1 for
    // the rest. The average of the two seasons is 2000000, well apart from the salary of this
    // season.
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        contract.SetSalary(slot, 0, slot == 0 ? 1000000 : slot == 1 ? 3000000 : -1);
    // Makes sure the two ways of counting really differ here. If the cap hits also came to
    // 1000000, the expectation below could not tell which one the letter used.
    ASSERT_NE(w.club->GetPayroll(true, true, false), 1000000) << "the cap hits count apart";
    const QString body = w.review(0);
    // The amount goes through moneyToString, so the test checks which sum is named and does not
    // depend on how money is written.
    EXPECT_TRUE(body.contains(QStringLiteral("the current payroll of your team is %1<br>").arg(moneyToString(1000000))))
        << body.toStdString();
}

}  // namespace
