// The weekly "Scouting Reports" letter: who gets it, which reported players it lists in which order, and how
// it moves the scouts' queues on.
#include "database/database.h"
#include "news/message.h"
#include "news/scouting_news.h"
#include "world/leagues/league_test_helpers.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

namespace {

struct ScoutingNewsLetterWorld {
    ScoutingNewsLetterWorld() : db(QStringLiteral("Scouting.lg"))
    {
        previous = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        club->humanTeam = true;
        manager = addStaff(JOB_GENERAL_MANAGER);
        manager->humanManager = true;
        club->generalManagerId = manager->id;
        for (int i = 0; i < 5; ++i) {
            CPlayer* player = world.addPlayer(club->id);
            player->Position = uint16_t(i % 2 == 0 ? 4 : 1);
            player->Ability = 5.0;
            player->PotentialRating = 6.0;
            // His best position is the one he is listed at.
            player->PositionCount = 6;
            player->PositionRatings = QVector<uint16_t>(12, 0);
            player->PositionRatings[player->Position * 2] = 15;
            players.append(player);
        }
    }
    ~ScoutingNewsLetterWorld()
    {
        g_DATABASE = previous;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addStaff(int32_t job)
    {
        auto* staff = new CPersonal;
        staff->id = g_PersonalList.size();
        staff->teamId = club->id;
        staff->job = job;
        g_PersonalList.append(staff);
        return staff;
    }
    // A scout with the five players queued, in quantity or quality mode, reporting every two weeks.
    CPersonal* addScout(bool quantity, uint16_t progress)
    {
        CPersonal* scout = addStaff(JOB_SCOUT);
        scout->SetScoutingAssignment(-1, league->m_iId, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 112, !quantity,
                                     false, false, 1, false, false, false);
        for (const CPlayer* player : players)
            scout->scoutCandidates.append(player->id);
        scout->scoutingPosition = progress;
        return scout;
    }
    ScoutReport* report(CPlayer* player, int daysAgo, uint16_t volatility = 0)
    {
        auto* r = new ScoutReport;
        r->teamId = club->id;
        r->level = 2;
        r->volatility = volatility;
        r->updateDate = worldCurrentDate().addDays(-daysAgo);  // the date the letter reads
        player->ScoutReports.append(r);
        return r;
    }
    QList<const Message*> letters() const
    {
        QList<const Message*> out;
        for (const Message* m : db.m_lMessages)
            out << m;
        return out;
    }

    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previous = nullptr;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    QList<CPlayer*> players;
};

TEST(ScoutingReportsLetter, QuantityScoutHandsOverTheFirstPlayersOfHisQueue)
{
    ScoutingNewsLetterWorld w;
    for (CPlayer* player : w.players)
        w.report(player, 0);
    CPersonal* scout = w.addScout(true, 3);
    PostScoutingReports({scout}, {nullptr});
    const QList<const Message*> letters = w.letters();
    ASSERT_EQ(letters.size(), 1);
    const Message* letter = letters.first();
    EXPECT_EQ(letter->GetTitle(), QStringLiteral("Scouting Reports"));
    EXPECT_EQ(letter->action, letterAction(InboxAnswerKind::ScoutingDone));
    EXPECT_EQ(letter->recipientId, w.manager->GetId());
    EXPECT_EQ(scout->scoutCandidates, (QList<int32_t>{w.players[3]->id, w.players[4]->id}));
    EXPECT_EQ(scout->scoutingPosition, 0);
    // Grouped by position: the defenceman (player 1) comes under "LD" before the two centres under "C".
    const QString body = letter->GetBody();
    EXPECT_EQ(body.count(QStringLiteral("<br>LD<br>")), 1);
    EXPECT_EQ(body.count(QStringLiteral("<br>C<br>")), 1);
    EXPECT_LT(body.indexOf(QStringLiteral("LD")), body.indexOf(QStringLiteral("<br>C<br>")));
}

TEST(ScoutingReportsLetter, QualityScoutListsOnlyReportsFreshEnoughForHisInterval)
{
    ScoutingNewsLetterWorld w;
    w.report(w.players[0], 13, 1);
    w.report(w.players[1], 14);
    w.report(w.players[2], 0);
    // players 3 and 4 have no report of the club.
    CPersonal* first = w.addScout(false, 5);
    CPersonal* second = w.addScout(false, 5);
    PostScoutingReports({first, second}, {nullptr, nullptr});
    const QList<const Message*> letters = w.letters();
    ASSERT_EQ(letters.size(), 1);
    const QString body = letters.first()->GetBody();
    // Player 0 (13 days) and player 2 (today) once each; player 1 (14 days) and the unreported ones not at all;
    // the upside remark of player 0's report as a footnote.
    EXPECT_EQ(body.count(QStringLiteral("<br>C<br>")), 1);
    EXPECT_EQ(body.count(QStringLiteral("<br>LD<br>")), 0);
    EXPECT_EQ(body.count(QStringLiteral("significant upside potential")), 1);
    EXPECT_EQ(first->scoutCandidates.size(), 5);  // quality scouting keeps the queue
    EXPECT_EQ(first->scoutingPosition, 0);
}

TEST(ScoutingReportsLetter, OneQueuedPlayerAndNothingSingledOutGivesAnEmptyLetter)
{
    ScoutingNewsLetterWorld w;
    w.report(w.players[0], 0);
    CPersonal* scout = w.addScout(true, 1);
    scout->scoutCandidates = {w.players[0]->id};
    PostScoutingReports({scout}, {nullptr});
    const QList<const Message*> letters = w.letters();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_TRUE(letters.first()->GetBody().isEmpty());
}

}  // namespace
