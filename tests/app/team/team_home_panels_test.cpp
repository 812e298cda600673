// The team home page's rules: standings rows, next games merged by date, rankings with shared ranks, leader
// links, form lines over the window of the last five games, affiliations, and the empty page of a club without
// a league.
#include "team_pages_fixture.h"

#include "app/team/team_home_panels.h"
#include "foundation/date_text.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"

namespace {

using TeamHomePanels = rkv_test::TeamPagesWorld;

// Fills stat lines, games and player records into the fixture's small league and compares the
// panel functions' texts, ids and order with values worked out by hand. Standings, next games,
// rankings and leaders are asked for directly, while form lines, affiliations and the empty page
// go through teamHomePage, which also takes a window height and the date. Dates are offsets from
// today(), so the expected texts do not depend on the real calendar. The fixture is built anew for
// each test, so no test sees records added by another.
TEST_F(TeamHomePanels, StandingsRowsShowGamesPlayedAndPointsOfTheActiveClubsByPosition)
{
    // Club 1: 3 regulation wins, 1 regulation loss, 1 overtime loss, 1 shoot-out win: 6 games.
    TeamStatLine& line = clubs.at(1)->currentStatLine;
    line.regulationWins = 3;
    line.regulationLosses = 1;
    line.overtimeLosses = 1;
    line.shootoutWins = 1;
    // Points are stored beside the results and must be set to match them: four wins at two points
    // and one for the overtime loss give 9. Club 0 gets 2 for its single win, so club 1 has to
    // come first although it is second in the list of clubs.
    line.points = 9;
    clubs.at(0)->currentStatLine.regulationWins = 1;
    clubs.at(0)->currentStatLine.points = 2;
    clubs.at(3)->active = false;
    QString header;
    QVector<TeamHomeStandingsRow> rows;
    teamHomeStandings(*clubs.at(0), *league, header, rows);
    EXPECT_EQ(header, QStringLiteral("TL0"));
    ASSERT_EQ(rows.size(), 3);  // the inactive club is not listed
    EXPECT_EQ(rows.at(0).team, clubs.at(1));
    EXPECT_EQ(rows.at(0).position, 1);
    EXPECT_EQ(rows.at(0).gamesPlayed, 6);
    EXPECT_EQ(rows.at(0).points, 9);
    // The flag marks the club passed as the first argument, here clubs.at(0), which stands second;
    // it does not mark the leader.
    EXPECT_FALSE(rows.at(0).shownClub);
    EXPECT_EQ(rows.at(1).team, clubs.at(0));
    EXPECT_EQ(rows.at(1).gamesPlayed, 1);
    EXPECT_TRUE(rows.at(1).shownClub);
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows.at(i - 1).position, rows.at(i).position);
}

TEST_F(TeamHomePanels, NextGamesMergeTheLeagueAndTheCupByDate)
{
    CTeam* club = clubs.at(0);
    // The games go in out of date order, and the club is at home in some and away in others, so
    // the expected order can come only from sorting the merged list.
    addGame(league->m_lGames, today().addDays(20), club, clubs.at(1));
    addGame(league->m_lGames, today().addDays(-1), club, clubs.at(2), true);  // played: not listed
    addGame(league->m_lGames, today().addDays(10), clubs.at(3), club);
    addGame(league->m_lGames, today(), club, clubs.at(3));
    addGame(league->m_lGames, today().addDays(2), clubs.at(1), clubs.at(2));  // without the club
    // The cup counts because it carries the id of the club's own league. The tournament below is
    // tied to the farm league, so its game in three days is left out although the club plays in
    // it.
    CTournament* cup = addTournament(5, league->m_iId);
    addGame(cup->m_lGames, today().addDays(1), clubs.at(2), club);
    CTournament* otherLeague = addTournament(5, farmLeague->m_iId);
    addGame(otherLeague->m_lGames, today().addDays(3), club, farm);

    // A limit of 10 is above the four games that qualify, so nothing is cut here: today, tomorrow,
    // day 10 and day 20 remain.
    const QVector<TeamHomeNextGame> games = teamHomeNextGames(*club, 10, today());
    ASSERT_EQ(games.size(), 4);
    EXPECT_EQ(games.at(0).dateText, QStringLiteral("Today"));
    EXPECT_EQ(games.at(0).opponentText, QStringLiteral("vs CL3"));
    EXPECT_EQ(games.at(1).dateText, QStringLiteral("Tomorrow"));  // the cup game before league games weeks away
    EXPECT_EQ(games.at(1).opponentText, QStringLiteral("@ CL2"));
    EXPECT_EQ(games.at(1).opponentId, clubs.at(2)->id);
    EXPECT_EQ(games.at(2).dateText, shortDateText(today().addDays(10)));
    EXPECT_EQ(games.at(3).date, today().addDays(20));

    // As many as fit: a table 44 pixels high holds two rows, 45 pixels a third, partly shown.
    EXPECT_EQ(teamHomeNextGameRows(44), 2);
    EXPECT_EQ(teamHomeNextGameRows(45), 3);
    // The limit applies to the merged list: today's league game and tomorrow's cup game make two,
    // not two from each competition.
    EXPECT_EQ(teamHomeNextGames(*club, 2, today()).size(), 2);
}

TEST_F(TeamHomePanels, TiedClubsShareTheRankOfTheFirstOfThemWithATPrefix)
{
    // Goals (more is better) and goals against (fewer is better) of clubs 0 to 3.
    const struct
    {
        // Both arrays are indexed by club number, and the field club picks the one whose ranks are
        // checked.
        int goals[4];
        int against[4];
        int club;
        const char* goalsRank;
        const char* againstRank;
    } cases[] = {
        {{12, 12, 10, 8}, {5, 7, 7, 9}, 0, "t-1", "1"},
        {{12, 12, 10, 8}, {5, 7, 7, 9}, 1, "t-1", "t-2"},
        {{12, 12, 10, 8}, {5, 7, 7, 9}, 2, "3", "t-2"},
        {{9, 10, 10, 10}, {3, 3, 3, 3}, 0, "4", "t-1"},
        {{9, 10, 10, 10}, {3, 3, 3, 3}, 3, "t-1", "t-1"},
    };
    // Tied clubs use up the places they share. With goals 12, 12, 10, 8 clubs 0 and 1 are both t-1
    // and club 2 is 3, not 2; with 9, 10, 10, 10 club 0 falls to 4 behind three clubs at t-1.
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            // Both counters of all four clubs are rewritten for every case, so no value of the
            // case before can leak into the ranks.
            clubs.at(i)->currentStatLine.statCounters[TeamCounter::Goals] = uint16_t(c.goals[i]);
            clubs.at(i)->currentStatLine.statCounters[TeamCounter::GoalsAgainst] = uint16_t(c.against[i]);
        }
        // Index 0 holds the goals ranking and index 2 the goals against, where the order is
        // reversed: 5 beats 7.
        const auto rankings = teamHomeRankings(*league, *clubs.at(c.club));
        EXPECT_EQ(rankings[0].rank, QLatin1String(c.goalsRank)) << c.club;
        EXPECT_EQ(rankings[0].value, QString::number(c.goals[c.club])) << c.club;
        EXPECT_EQ(rankings[2].rank, QLatin1String(c.againstRank)) << c.club;
    }
}

TEST_F(TeamHomePanels, TheFormLinesNeedMoreThanFiveGamesAndShowTheWindowTotals)
{
    CTeam* club = clubs.at(0);
    CPlayer* star = player(club, "Berg");
    const auto line = [&](int index, double rating, int goals) {
        auto* l = new SkaterGameLine;
        l->leagueId = uint16_t(league->m_iId);
        l->teamId = uint16_t(club->id);
        l->competitionId = -1;
        l->gameKind = 1;
        // The sequence is the index of the game in the league's list, which is also the id addGame
        // gives it, so line(5, ...) belongs to the sixth game.
        l->sequence = uint16_t(index);
        l->gamesPlayed = 1;
        l->goals = uint16_t(goals);
        l->gameRating = rating;
        star->SkaterStatLines << l;
    };
    // Five played games at days -12, -10, -8, -6 and -4, with the club at home in the odd ones.
    for (int i = 0; i < 5; ++i)
        addGame(league->m_lGames, today().addDays(-12 + 2 * i), i % 2 ? club : clubs.at(1), i % 2 ? clubs.at(1) : club,
                true);
    // The star has no line for game 0, which drops out of the window once a sixth game is played.
    for (int i = 1; i < 5; ++i)
        line(i, 70.0, 1);
    TeamHomePage page = teamHomePage(club, 5, 1080, today());
    EXPECT_TRUE(page.hot.isEmpty());  // five games: nobody is judged yet
    EXPECT_TRUE(page.cold.isEmpty());

    // The sixth game lifts the club over the limit and moves the window on to games 1 to 5. One
    // goal at a rating of 70 in each gives GP 5, GR 70 and PTS 5.
    addGame(league->m_lGames, today().addDays(-2), club, clubs.at(2), true);
    line(5, 70.0, 1);
    page = teamHomePage(club, 5, 1080, today());
    ASSERT_EQ(page.hot.size(), 1);
    // The window runs from the fifth newest game: games 1 to 5, five goals.
    EXPECT_TRUE(page.hot.first().startsWith(QStringLiteral("C <a href=player#%1 ").arg(star->id))) << page.hot.first().toStdString();
    EXPECT_TRUE(page.hot.first().endsWith(QStringLiteral("(GP: 5,  GR: 70,  PTS: 5)"))) << page.hot.first().toStdString();
    EXPECT_TRUE(page.cold.isEmpty());
}

TEST_F(TeamHomePanels, ARetiredLeaderGetsTheRetiredLink)
{
    CTeam* club = clubs.at(0);
    CPlayer* active = player(club, "Aho");
    auto* retired = new CPlayer;
    // The id is his index in g_RetiredPlayerList, still empty here. It is a separate numbering
    // from that of the active players, so the link's target has to say which list is meant.
    retired->id = 0;
    retired->retired = true;
    retired->InRetiredList = 1;  // as the load and the archiving mark the retired list's records
    retired->teamId = -1;
    auto* name = new NameEntry;
    name->name = QStringLiteral("Zorn");
    // The fixture's vector owns the name, while the player keeps a plain pointer to it.
    names.emplace_back(name);
    retired->lastName = name;
    g_RetiredPlayerList.append(retired);
    for (CPlayer* p : {active, retired}) {
        auto* line = new SkaterSeasonLine;
        line->leagueId = uint16_t(league->m_iId);
        line->teamId = uint16_t(club->id);
        line->year = uint16_t(world.state.current_year);
        line->competitionId = -1;
        line->gameKind = 1;
        line->gamesPlayed = 10;
        // Nine goals against four put the retired player ahead of the active one.
        line->goals = p == retired ? 9 : 4;
        p->SkaterSeasonLines << line;
    }
    const TeamHomeLeaderGroup goals = teamHomeLeaders(*club, 518);
    EXPECT_EQ(goals.leader, retired);
    EXPECT_TRUE(goals.rows[0].name.startsWith(QStringLiteral("<a href=player_retired#0 "))) << goals.rows[0].name.toStdString();
    EXPECT_EQ(goals.rows[0].number, QStringLiteral("9"));
    EXPECT_TRUE(goals.rows[1].name.startsWith(QStringLiteral("<a href=player#%1 ").arg(active->id)));
    // Two players scored, so the third row is filled with dashes instead of being left blank.
    EXPECT_EQ(goals.rows[2].name, QStringLiteral("-"));
    EXPECT_EQ(goals.rows[2].number, QStringLiteral("-"));
}

TEST_F(TeamHomePanels, FarmAndParentClubsAndTheWindowHeightsForTheFourthEntries)
{
    farm->currentStatLine.regulationWins = 1;
    farm->currentStatLine.points = 1;
    const TeamHomePage parentPage = teamHomePage(clubs.at(0), 5, 768, today());
    ASSERT_TRUE(parentPage.shown);
    // The fixture records the tie in the farm's parentTeams[0]; the parent's page must find its
    // farm from there, and the farm's page its parent.
    EXPECT_EQ(parentPage.farms[0].team, farm);
    EXPECT_TRUE(parentPage.farms[0].name.contains(QStringLiteral("Farmhands")));
    EXPECT_EQ(parentPage.farms[0].league, farmLeague->GetName());
    EXPECT_EQ(parentPage.farms[1].team, nullptr);
    EXPECT_TRUE(parentPage.farms[1].name.isEmpty());
    // The flag tells whether a fourth entry has room, not whether there is one: the second farm
    // slot is already empty. By these checks the fourth farm appears at 768 but not at 760, and
    // the fourth parent at 900 but not at 768.
    EXPECT_TRUE(parentPage.fourthFarmShown);
    EXPECT_FALSE(parentPage.fourthParentShown);

    const TeamHomePage farmPage = teamHomePage(farm, 5, 900, today());
    EXPECT_EQ(farmPage.parents[0].team, clubs.at(0));
    EXPECT_EQ(farmPage.parents[1].team, nullptr);
    EXPECT_TRUE(farmPage.fourthParentShown);
    EXPECT_FALSE(teamHomePage(farm, 5, 760, today()).fourthFarmShown);
}

TEST_F(TeamHomePanels, AClubWithoutLeagueOrNoClubGivesTheEmptyPage)
{
    // The id 77 belongs to neither of the fixture's leagues, so the club's league cannot be found.
    clubs.at(2)->leagueId = 77;
    // The cast is needed because the braced list must hold a single type; a bare nullptr beside a
    // CTeam* would not compile.
    for (CTeam* team : {clubs.at(2), static_cast<CTeam*>(nullptr)}) {
        const TeamHomePage page = teamHomePage(team, 5, 1080, today());
        EXPECT_FALSE(page.shown);
        EXPECT_TRUE(page.standings.isEmpty());
        EXPECT_TRUE(page.nextGames.isEmpty());
        EXPECT_EQ(page.leaders[0].leader, nullptr);
        // Even the empty page has its leader and injury rows filled with dashes, while the list
        // panels stay empty.
        EXPECT_EQ(page.leaders[0].rows[0].name, QStringLiteral("-"));
        EXPECT_EQ(page.injuries[0].name, QStringLiteral("-"));
        EXPECT_EQ(page.farms[0].team, nullptr);
    }
}

}  // namespace
