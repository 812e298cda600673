// The INTERNATIONAL panel's lists: which nations, national teams and tournaments its selectors offer, in which
// order, and where the panel opens.
#include "app/navigation/national_teams_menu_lists.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

// Fills the global national team and tournament lists on top of a FixtureWorld and checks what the
// nationalMenu functions select from them, in which order, and what they fall back to. The fixture
// owns the teams and tournaments it adds, while the global lists merely point to them. Ids are
// taken from the list size at the moment of adding, so an id equals the position in the global
// list. The date tests pass today and the season year as arguments, so the results do not depend
// on the clock.
class NationalTeamsMenuLists : public ::testing::Test
{
protected:
    ~NationalTeamsMenuLists() override
    {
        // The pointers leave the global list before the objects are deleted, otherwise later code
        // would find freed teams there. This body runs before the member world is destroyed.
        for (CTeam* team : teams)
            g_NationalTeamList.removeAll(team);
        qDeleteAll(teams);
        for (CTournament* t : tournaments)
            g_TournamentList.removeAll(t);
        qDeleteAll(tournaments);
    }
    CTeam* addTeam(int nation, const char* name, bool active = true)
    {
        auto* team = new CTeam;
        team->teamType = TEAM_TYPE_NATIONAL;
        // A negative nation stands for a team without one and is mapped to kNoNation by name
        // instead of going through the uint16_t cast.
        team->nationId = nation < 0 ? CTeam::kNoNation : uint16_t(nation);
        team->name = QLatin1String(name);
        team->active = active;
        team->id = g_NationalTeamList.size();
        g_NationalTeamList.append(team);
        teams.append(team);
        return team;
    }
    // The key identifies the competition: two tournaments with the same key are two editions of
    // one. They are inactive by default, so a test has to ask for a tournament that can count as
    // coming.
    CTournament* addTournament(int type, const QDate& start, int key, bool active = false)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iKey = key;
        t->m_dateStart = start;
        t->m_bActive = active;
        g_TournamentList.append(t);
        tournaments.append(t);
        return t;
    }

    rkv_test::FixtureWorld world;
    QList<CTeam*> teams;
    QList<CTournament*> tournaments;
};

TEST_F(NationalTeamsMenuLists, OnlyNationsWithANationalTeamAreOfferedByNameWithoutALeadingThe)
{
    addTeam(2, "Sweden");
    addTeam(1, "USA");
    addTeam(1, "USA U20", false);  // an inactive team still makes its nation one with national teams
    addTeam(3, "Finland");
    const QList<Nation*> nations = nationalMenuNations();
    // Four teams come from three nations, so a nation with two teams must appear once. The
    // assertion also stops the test before at() could read past the end.
    ASSERT_EQ(nations.size(), 3);
    EXPECT_EQ(nations.at(0)->GetName(), QStringLiteral("Finland"));
    EXPECT_EQ(nations.at(1)->GetName(), QStringLiteral("Sweden"));
    EXPECT_EQ(nations.at(2)->GetName(), QStringLiteral("The United States"));  // sorted as "United States"
}

TEST_F(NationalTeamsMenuLists, TheTeamsOfANationAreItsActiveOnesAndWithoutANationThoseWithoutOne)
{
    CTeam* senior = addTeam(1, "USA");
    addTeam(1, "USA Old", false);
    CTeam* junior = addTeam(1, "Team USA Juniors");
    CTeam* regional = addTeam(-1, "North America");
    addTeam(2, "Sweden");
    const QList<CTeam*> usa = nationalMenuTeams(world.nations.at(1));
    ASSERT_EQ(usa.size(), 2);
    // "Team USA Juniors" comes before "USA" although it was added later, so the order is by name
    // and not by list position.
    EXPECT_EQ(usa.at(0), junior);  // full names A to Z
    EXPECT_EQ(usa.at(1), senior);
    // A null nation is a valid question here: it selects the teams without a nation, not the teams
    // of every nation.
    EXPECT_EQ(nationalMenuTeams(nullptr), QList<CTeam*>{regional});
    EXPECT_EQ(nationalMenuNation(4711), nullptr);
    EXPECT_EQ(nationalMenuNation(-1), nullptr);
}

TEST_F(NationalTeamsMenuLists, TheSeasonWindowRunsFromJulyOfTheSeasonYearTypeFiftyOneOnlyUntilDecember)
{
    // For season 2017 the rows put 30 June 2017 outside the window, 1 December 2018 inside and 1
    // January 2019 outside. Type 51 is cut off earlier: 5 December 2017 is held, 5 January 2018 is
    // not. A tournament without a valid start date is not held.
    const struct
    {
        QDate start;
        int type;
        QDate today;
        int season;
        bool held;
    } cases[] = {
        {QDate(2017, 12, 1), 50, QDate(2017, 10, 1), 2017, true},
        {QDate(2018, 4, 1), 50, QDate(2017, 10, 1), 2017, true},
        {QDate(2018, 1, 5), 51, QDate(2017, 10, 1), 2017, false},
        {QDate(2017, 12, 5), 51, QDate(2017, 10, 1), 2017, true},
        {QDate(2017, 6, 30), 50, QDate(2017, 10, 1), 2017, false},
        {QDate(2019, 1, 1), 50, QDate(2017, 10, 1), 2017, false},
        // February with the season year still the old one: the same window.
        {QDate(2017, 12, 1), 50, QDate(2018, 2, 1), 2017, true},
        {QDate(2018, 4, 1), 50, QDate(2018, 2, 1), 2017, true},
        {QDate(2018, 1, 5), 51, QDate(2018, 2, 1), 2017, false},
        {QDate(2018, 12, 1), 50, QDate(2018, 2, 1), 2017, true},
        {QDate(), 50, QDate(2017, 10, 1), 2017, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nationalMenuSeasonHolds(c.start, c.type, c.today, c.season), c.held)
            << c.start.toString(Qt::ISODate).toStdString() << " type " << c.type << " today "
            << c.today.toString(Qt::ISODate).toStdString();
}

TEST_F(NationalTeamsMenuLists, AComingTournamentJoinsOnlyWhenItsCompetitionIsNotListedAndItStartsAfterToday)
{
    const QDate today(2017, 10, 1);
    // It is inactive, yet it is listed because its start lies in the season window. Being active
    // matters for tournaments that join from outside the window.
    CTournament* worlds = addTournament(55, QDate(2018, 5, 1), 7);
    CTournament* nextWorlds = addTournament(55, QDate(2019, 5, 1), 7, true);  // same competition: left out
    CTournament* cup = addTournament(42, QDate(2019, 2, 1), 8, true);          // coming, not yet listed
    // The cup of 2019 was added first and has taken key 8, so this later edition is skipped
    // although it is active and still to come.
    CTournament* cupAgain = addTournament(42, QDate(2020, 2, 1), 8, true);     // its key is taken now
    addTournament(44, QDate(2019, 2, 1), 10, false);                           // not active
    addTournament(20, QDate(2017, 12, 1), 11, true);                           // a club tournament
    const QList<CTournament*> list = nationalMenuTournaments(today, 2017);
    ASSERT_EQ(list.size(), 2);
    // Type 42 comes before type 55, although the worlds were added first.
    EXPECT_EQ(list.at(0), cup);  // by type
    EXPECT_EQ(list.at(1), worlds);
    EXPECT_FALSE(list.contains(nextWorlds));
    EXPECT_FALSE(list.contains(cupAgain));

    // A type-51 tournament of January starting today: outside the season window, and not coming either.
    const QDate january(2018, 1, 10);
    CTournament* startsToday = addTournament(51, january, 9, true);
    // Keys 9 and 12 are not used by the tournaments above, so the start date alone separates these
    // two: 10 January is not after today, 11 January is.
    CTournament* startsTomorrow = addTournament(51, january.addDays(1), 12, true);
    const QList<CTournament*> inJanuary = nationalMenuTournaments(january, 2017);
    EXPECT_FALSE(inJanuary.contains(startsToday));
    EXPECT_TRUE(inJanuary.contains(startsTomorrow));
}

TEST_F(NationalTeamsMenuLists, ThePanelOpensOnANationalTeamOfTheNationAndANationalTeamTournament)
{
    CTeam* sweden = addTeam(2, "Sweden");
    CTeam* usa = addTeam(1, "USA", false);  // the opening team need not be active
    CTeam* usaJunior = addTeam(1, "USA U20");
    // The selected team is Swedish and does not fit nation 1, so the first team of that nation in
    // the list is taken, here the inactive one.
    EXPECT_EQ(nationalMenuOpeningTeam(sweden, world.nations.at(1)), usa);
    // A selected team that already belongs to the nation is kept, even though another team of that
    // nation stands before it in the list.
    EXPECT_EQ(nationalMenuOpeningTeam(usaJunior, world.nations.at(1)), usaJunior);
    EXPECT_EQ(nationalMenuOpeningTeam(nullptr, world.nations.at(2)), sweden);
    EXPECT_EQ(nationalMenuOpeningTeam(world.teams.at(0), world.nations.at(4)), nullptr);  // a club, no Japan team

    CTournament* club = addTournament(20, QDate(2017, 12, 1), 1);
    CTournament* nations = addTournament(55, QDate(2018, 5, 1), 2);
    // The club tournament's id exists but its type does not belong in the panel, so it is replaced
    // just like the ids below that name nothing.
    EXPECT_EQ(nationalMenuOpeningTournament(club->m_iId), nations->m_iId);
    EXPECT_EQ(nationalMenuOpeningTournament(-1), nations->m_iId);
    EXPECT_EQ(nationalMenuOpeningTournament(4711), nations->m_iId);
    EXPECT_EQ(nationalMenuOpeningTournament(nations->m_iId), nations->m_iId);
}

}  // namespace
