// A player who retires in the middle of a season: his career stays on the club's and the league's history pages and
// his season on the club's home page, as an active-list player until the season's rollover archives him and as a
// retired one after, and his links open him.
#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "app/team/team_home_panels.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/season_lines.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class RetiredInSeason : public ::testing::Test
{
protected:
    RetiredInSeason()
    {
        club = world.teams.at(0);
        veteran = world.addFictionalPlayer(club, 0, 3, 7, 36, world.league);
        other = world.addFictionalPlayer(club, 0, 4, 5, 25, world.league);
        // The veteran's long career with the club, up to the running season, and the other's short one.
        for (int year = 2010; year < 2020; ++year)
            line(veteran, year, 80, 30, 40);
        line(veteran, FixtureWorld::kToday.year(), 20, 10, 10);
        line(other, FixtureWorld::kToday.year(), 40, 5, 5);
    }

    ~RetiredInSeason() override
    {
        // The retired list and what an archiving may add to the world beside the fixture's own lists.
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    void line(CPlayer* p, int year, int games, int goals, int assists)
    {
        rkv_test::addSkaterSeasonLine(*p, year, club->id, world.league->m_iId, games, goals, assists);
    }

    // How often each history list names the veteran, and with what career points.
    struct Seen {
        int times = 0;
        int points = -1;
    };
    Seen clubBoard()
    {
        QList<CPlayer*> list;
        club->BuildCareerLeaderboard(list, 521, -1);
        return seen(list, [](const CPlayer* p) { return int(p->SkaterTotals().Points); });
    }
    Seen leagueLeaders()
    {
        QList<CPlayer*> list;
        world.league->GetCareerLeaders(list, 521, 1);
        return seen(list, [](const CPlayer* p) { return int(p->SkaterTotals().Points); });
    }
    Seen leagueIndex()
    {
        const LeagueHistoryIndex index = leagueHistoryPlayerIndex(world.league, nullptr, false, 1);
        return seen(index.players, [](const CPlayer* p) { return int(p->SkaterTotals().Points); });
    }
    Seen clubIndex(bool& markedRetired)
    {
        Seen s;
        for (const TeamHistoryIndexRow& row : teamHistoryPlayerIndex(club, false, 0, false, QChar()).rows) {
            if (row.player != veteran)
                continue;
            ++s.times;
            s.points = row.cells.value(4).toInt();  // FROM-TO, GP, G, A, PTS
            markedRetired = row.retired;
        }
        return s;
    }
    template <class Points>
    Seen seen(const QList<CPlayer*>& list, Points points)
    {
        Seen s;
        for (const CPlayer* p : list) {
            if (p != veteran)
                continue;
            ++s.times;
            s.points = points(p);
        }
        return s;
    }

    void expectEveryListHoldsHimOnce(bool archived)
    {
        for (const auto& [what, s] : {std::make_pair("club board", clubBoard()),
                                      std::make_pair("league leaders", leagueLeaders()),
                                      std::make_pair("league index", leagueIndex())}) {
            EXPECT_EQ(s.times, 1) << what;
            EXPECT_EQ(s.points, 720) << what;
        }
        bool markedRetired = !archived;
        const Seen index = clubIndex(markedRetired);
        EXPECT_EQ(index.times, 1);
        EXPECT_EQ(index.points, 720);
        EXPECT_EQ(markedRetired, archived) << "the row opens him in the list he is in";
        // His links open the record of the list he is in: the league's history pages' and, as the running season's
        // leader with the club ahead of the other, the club's home page's.
        const QString link = leagueHistoryPlayerLink(*veteran);
        const QString target = archived ? QStringLiteral("player_career_retired#%1") : QStringLiteral("player_career#%1");
        EXPECT_TRUE(link.contains(target.arg(veteran->id) + QLatin1Char(' '))) << link.toStdString();
        const TeamHomeLeaderGroup leaders = teamHomeLeaders(*club, 521);
        EXPECT_EQ(leaders.leader, veteran);
        const QString homeLink = leaders.rows[0].name;
        const QString homeTarget = archived ? QStringLiteral("player_retired#%1") : QStringLiteral("player#%1");
        EXPECT_TRUE(homeLink.contains(homeTarget.arg(veteran->id) + QLatin1Char(' '))) << homeLink.toStdString();
        EXPECT_EQ(leaders.rows[0].number, QStringLiteral("20"));
        const CPlayer* opened = archived ? CPlayer::getRetired(veteran->id) : CPlayer::get(veteran->id);
        EXPECT_EQ(opened, veteran);
    }

    FixtureWorld world;
    CTeam* club = nullptr;
    CPlayer* veteran = nullptr;
    CPlayer* other = nullptr;
};

TEST_F(RetiredInSeason, HisCareerStaysOnEveryHistoryListBeforeAndAfterTheRolloverArchivesHim)
{
    expectEveryListHoldsHimOnce(false);

    // He retires in February: he stays in the active list, marked retired, until the rollover.
    veteran->Retire();
    ASSERT_TRUE(veteran->retired);
    ASSERT_FALSE(veteran->InRetiredList);
    ASSERT_EQ(CPlayer::get(veteran->id), veteran);
    expectEveryListHoldsHimOnce(false);

    // The rollover archives him: the retired list holds him now, under a new id.
    veteran->ArchiveRetiredPlayer(club, false);
    ASSERT_TRUE(veteran->InRetiredList);
    expectEveryListHoldsHimOnce(true);
}

}  // namespace
