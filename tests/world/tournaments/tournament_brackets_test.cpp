// The shared playoff bracket steps, the end of a team's tournament duty, the upset achievement and top-players rating.
#include "world/tournaments/bracket_test_helpers.h"

#include "world/leagues/standings_order.h"

#include <gtest/gtest.h>

using namespace rkv_test;

namespace {

TEST(BracketSteps, CollectsActiveTeamsOfTheLeagueAndSeedsThemByTheTable)
{
    BracketWorld world;
    QList<CTeam*> a = world.addRankedLeague(5);
    QList<CTeam*> b = world.addRankedLeague(2);
    a.at(3)->active = false;
    BracketWorld::rankAs({a.at(4), a.at(2), a.at(0), a.at(1)});

    EXPECT_EQ(CollectLeagueTeams(0), (QList<CTeam*>{a.at(0), a.at(1), a.at(2), a.at(4)}));
    EXPECT_EQ(CollectLeagueTeams(1), b);
    EXPECT_TRUE(CollectLeagueTeams(7).isEmpty());

    const QList<CTeam*> seeded = SeededLeagueTeams(BracketLeague(0), StandingsScope::WholeLeague);
    EXPECT_EQ(seeded, (QList<CTeam*>{a.at(4), a.at(2), a.at(0), a.at(1)}));
    EXPECT_EQ(a.at(4)->GetStandingsPosition(), 1);
    EXPECT_EQ(a.at(1)->GetStandingsPosition(), 4);
    EXPECT_EQ(BracketLeague(-1), nullptr);
    EXPECT_EQ(BracketLeague(2), nullptr);
    EXPECT_TRUE(SeededLeagueTeams(nullptr, StandingsScope::WholeLeague).isEmpty());
}

TEST(BracketSteps, PerDivisionSeedingRanksEachDivisionOnItsOwn)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(6, 2);  // division 0: t0 t2 t4, division 1: t1 t3 t5
    for (CTeam* team : t)
        team->conferenceIndex = 0;
    const QList<CTeam*> seeded = SeededLeagueTeams(BracketLeague(0), StandingsScope::PerDivision);
    ASSERT_EQ(seeded.size(), 6);
    // Each division has its own first, second and third.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(t.at(k)->GetStandingsPosition(), k / 2 + 1) << "club " << k;
    for (int k = 0; k + 1 < 6; ++k)
        EXPECT_LE(seeded.at(k)->GetStandingsPosition(), seeded.at(k + 1)->GetStandingsPosition());
}

TEST(BracketSteps, TakeTopAndGroupQuotasStopAtTheEndOfTheList)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(7, 2);
    const QList<CTeam*> seeded = SeededLeagueTeams(BracketLeague(0), StandingsScope::WholeLeague);

    CTournament* top = world.addPlayoff(26, ROUND_QUARTER_FINALS);
    TakeTop(*top, seeded, 8);
    EXPECT_EQ(top->m_lParticipants, seeded);

    // Quota 6 / 2 divisions = 3: division 0 (t0 t2 t4 t6) gives its best three, then division 1.
    CTournament* quota = world.addPlayoff(26, ROUND_QUARTER_FINALS);
    TakeGroupQuota(*quota, seeded, 6, BracketGroup::Division, *BracketLeague(0));
    EXPECT_EQ(quota->m_lParticipants, (QList<CTeam*>{t.at(0), t.at(2), t.at(4), t.at(1), t.at(3), t.at(5)}));

    // A league without conferences supplies nobody instead of dividing by zero.
    CTournament* none = world.addPlayoff(26, ROUND_QUARTER_FINALS);
    TakeGroupQuota(*none, seeded, 8, BracketGroup::Conference, *BracketLeague(0));
    EXPECT_TRUE(none->m_lParticipants.isEmpty());
}

TEST(BracketSteps, NewRoundHoldsTheSeriesCountOfItsCode)
{
    BracketWorld world;
    CTournament* t = world.addPlayoff(4, ROUND_EIGHTH_FINALS);
    const struct
    {
        uint16_t round;
        int series;
    } cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {5, 2}, {6, 4}, {4, 0}, {7, 0}};
    for (const auto& c : cases) {
        QList<TournamentSeries>* list = NewRound(*t, c.round);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->size(), c.series) << "round " << c.round;
        for (const TournamentSeries& s : *list)
            EXPECT_TRUE(!s.m_pTeam1 && !s.m_pTeam2 && s.m_iWins1 == 0 && s.m_iWins2 == 0);
    }
    EXPECT_EQ(NewRound(*t, ROUND_GROUP_STAGE), nullptr);
    // Setting a series that is not there changes nothing.
    SetSeries(&t->m_lRound0, 3, nullptr, nullptr);
    SetSeries(nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(t->m_lRound0.size(), 1);
}

TEST(BracketSteps, WinnersGoOnInSeriesOrderWithTeamTwoThroughOnEqualWins)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(8);
    const QList<TournamentSeries> round = {
        makeSeries(t.at(0), t.at(7), 4, 2),  // team 1
        makeSeries(t.at(1), t.at(6), 3, 3),  // equal: team 2
        makeSeries(t.at(2), t.at(5), 0, 0),  // undecided counts as equal
        makeSeries(t.at(3), nullptr, 0, 4),  // a bye sends its team on whatever the counts
        makeSeries(nullptr, nullptr, 0, 0),  // an empty series keeps its place
    };
    EXPECT_EQ(AdvanceSeriesWinners(round), (QList<CTeam*>{t.at(0), t.at(6), t.at(5), t.at(3), nullptr}));
}

TEST(BracketSteps, ReseedSortsByTheTableNowWithOpenPlacesLast)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(6);
    QList<CTeam*> winners = {nullptr, t.at(5), t.at(1), t.at(3)};
    BracketWorld::rankAs({t.at(3), t.at(0), t.at(1), t.at(2), t.at(4), t.at(5)});
    Reseed(BracketLeague(0), winners, StandingsScope::WholeLeague);
    EXPECT_EQ(winners, (QList<CTeam*>{t.at(3), t.at(1), t.at(5), nullptr}));
}

TEST(BracketSteps, BetterPlacedTeamGoesFirst)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(4);
    CalculateScopeStandings(BracketLeague(0), StandingsScope::WholeLeague);
    QList<TournamentSeries> list = {TournamentSeries(), TournamentSeries(), TournamentSeries()};
    SetSeriesBetterPlacedFirst(&list, 0, t.at(3), t.at(1));
    SetSeriesBetterPlacedFirst(&list, 1, t.at(0), t.at(2));
    SetSeriesBetterPlacedFirst(&list, 2, nullptr, t.at(2));
    EXPECT_EQ(list.at(0).m_pTeam1, t.at(1));
    EXPECT_EQ(list.at(0).m_pTeam2, t.at(3));
    EXPECT_EQ(list.at(1).m_pTeam1, t.at(0));
    EXPECT_EQ(list.at(2).m_pTeam1, t.at(2));
    EXPECT_EQ(list.at(2).m_pTeam2, nullptr);
}

TEST(BracketSteps, FinalPairsTheSemiFinalWinnersAndCopesWithMissingSemiFinals)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(4);
    CTournament* p = world.addPlayoff(13, ROUND_SEMI_FINALS);
    p->m_lRound1 = {makeSeries(t.at(0), t.at(3), 1, 4), makeSeries(t.at(1), t.at(2), 4, 0)};
    BuildFinal(*p);
    ASSERT_EQ(p->m_lRound0.size(), 1);
    EXPECT_EQ(p->m_lRound0.at(0).m_pTeam1, t.at(3));
    EXPECT_EQ(p->m_lRound0.at(0).m_pTeam2, t.at(1));

    CTournament* empty = world.addPlayoff(13, ROUND_SEMI_FINALS);
    empty->m_lRound1 = {makeSeries(t.at(0), t.at(3), 4, 0)};
    BuildFinal(*empty);
    ASSERT_EQ(empty->m_lRound0.size(), 1);
    EXPECT_EQ(empty->m_lRound0.at(0).m_pTeam1, t.at(0));
    EXPECT_EQ(empty->m_lRound0.at(0).m_pTeam2, nullptr);
}

// Who earns the upset achievement: only a human-managed winner, only against a better-placed loser, only with
// the check on, and only once.
TEST(BracketSteps, UpsetAchievementForAHumanManagedWinnerOverABetterPlacedTeamOnce)
{
    const struct
    {
        const char* name;
        int winner, loser;
        bool human, check, earned;
    } cases[] = {
        {"human beats better-placed", 5, 1, true, true, true},
        {"human beats worse-placed", 1, 5, true, true, false},
        {"check off", 5, 1, true, false, false},
        {"computer winner", 5, 1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BracketWorld world;
        const QList<CTeam*> t = world.addRankedLeague(6);
        if (c.human)
            world.makeHumanManaged(t.at(c.winner));
        const TournamentSeries series = makeSeries(t.at(c.loser), t.at(c.winner), 1, 4);
        EXPECT_EQ(AdvanceSeriesWinner(series, c.check), t.at(c.winner));
        EXPECT_EQ(BracketWorld::upsetEarned(), c.earned);
        EXPECT_EQ(g_NewAchievementQueue, c.earned ? QList<int32_t>{37} : QList<int32_t>{});
        // A second upset adds nothing more.
        AdvanceSeriesWinner(series, c.check);
        EXPECT_EQ(g_NewAchievementQueue.size(), c.earned ? 1 : 0);
    }
}

TEST(BracketSteps, UpsetCheckNeedsTheAchievementSlotALoserAndALeague)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(4);
    t.at(3)->CheckUpsetAchievement(nullptr);
    CTeam* stray = world.addTeam(9);  // no such league
    stray->CheckUpsetAchievement(t.at(0));
    EXPECT_FALSE(BracketWorld::upsetEarned());
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    t.at(3)->CheckUpsetAchievement(t.at(0));  // an empty achievement list: nothing to earn
    EXPECT_TRUE(g_NewAchievementQueue.isEmpty());
}

TEST(BracketSteps, TournamentDutyLastsWhileTheTeamPlaysOrHasQualified)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(4);
    CTournament* p = world.addPlayoff(13, ROUND_FINAL);
    // Under way since yesterday: its qualification places no longer hold anybody.
    p->m_dateStart = p->m_dateStart.addDays(-1);
    p->m_lRound1 = {makeSeries(t.at(0), t.at(3), 4, 0), makeSeries(t.at(1), t.at(2), 4, 0)};
    p->m_lRound0 = {makeSeries(t.at(0), t.at(1))};
    p->m_lParticipants = t;
    EXPECT_TRUE(t.at(0)->HasTournamentDuty());
    EXPECT_TRUE(t.at(1)->HasTournamentDuty());
    // Knocked out in the semi-finals: still a participant, but no longer in the stage under way.
    EXPECT_FALSE(t.at(2)->HasTournamentDuty());
    // An edition that is over, not held or archived holds nobody.
    p->m_bActive = false;
    EXPECT_FALSE(t.at(0)->HasTournamentDuty());
    p->m_bActive = true;
    p->m_bArchived = true;
    EXPECT_FALSE(t.at(0)->HasTournamentDuty());
    p->m_bArchived = false;
    // A national-team tournament never holds a club of the same index.
    CTournament* worlds = world.addPlayoff(TOURNAMENT_WORLD_CHAMPIONSHIP, ROUND_GROUP_STAGE);
    worlds->m_lParticipants = {t.at(2)};
    EXPECT_FALSE(t.at(2)->HasTournamentDuty());
    // A group stage holds all its participants.
    CTournament* relegation = world.addPlayoff(39, ROUND_GROUP_STAGE);
    relegation->m_lParticipants = {t.at(2)};
    EXPECT_TRUE(t.at(2)->HasTournamentDuty());
    // Releasing a team that still plays changes nothing and must not fail.
    t.at(0)->ResetTournamentStatus(true, false);
    t.at(3)->ResetTournamentStatus(true, false);
    t.at(3)->ResetTournamentStatus(false, true);
}

TEST(BracketSteps, TopPlayersRatingAveragesTheFifteenBestAsAnybodySeesThem)
{
    BracketWorld world;
    const QList<CTeam*> t = world.addRankedLeague(2);
    EXPECT_EQ(t.at(0)->GetTopPlayersRating(), 0.0);
    for (int i = 0; i < 20; ++i)
        world.addPlayer(0)->Ability = i < 5 ? 1.0 : 5.0;  // the five weakest are left out
    world.addPlayer(1)->Ability = 9.0;
    EXPECT_DOUBLE_EQ(t.at(0)->GetTopPlayersRating(), 5.0);
    EXPECT_DOUBLE_EQ(t.at(1)->GetTopPlayersRating(), 9.0);

    QList<CTeam*> ranked = t;
    for (CTeam* team : ranked)
        team->topPlayersRating = team->GetTopPlayersRating();
    std::sort(ranked.begin(), ranked.end(), LessByTopPlayersRating);
    EXPECT_EQ(ranked.first(), t.at(1));
}

}  // namespace
