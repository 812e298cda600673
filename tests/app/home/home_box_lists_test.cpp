// The home page's list boxes and next-game body without widgets, on a small world: rows, orders, texts and links.
#include "app/contracts/transfer_centre.h"
#include "app/home/home_box_lists.h"
#include "app/home/home_boxes.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

// A world of four clubs with rosters; the games added are removed again.
class HomeLists : public ::testing::Test
{
protected:
    // GoogleTest builds a fresh fixture object for each test, so rosters, points and contracts set
    // by one test do not reach the next through this world. The date comes from the fixture and
    // not from the clock, which keeps day offsets such as -1 or +12 repeatable.
    void SetUp() override
    {
        world.generateRosters();
        today = rkv_test::FixtureWorld::kToday;
    }
    // Signs the player to his club on a one-season contract.
    static void sign(CPlayer* player, int32_t salary)
    {
        Contract contract;
        contract.Status = CONTRACT_STATUS_CURRENT;
        // The contract takes the club the player is on at this moment, so he must already be on a
        // roster when sign is called.
        contract.TeamId = player->GetTeamId();
        contract.SetSalary(0, 0, salary);
        player->Contracts.append(contract);
    }
    void TearDown() override
    {
        // qDeleteAll frees the games but leaves their pointers in the list, so the clear has to
        // follow it. Without the clear, whatever touches the list afterwards would follow dangling
        // pointers.
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
    }
    // Leaving out the goals makes a game still to be played. The home goals alone decide that: -1
    // means unplayed, 0 or more means played, so a 0 - 0 result has to be passed explicitly.
    Game* addGame(int daysFromToday, const CTeam* home, const CTeam* away, int homeGoals = -1, int awayGoals = -1)
    {
        auto* game = new Game;
        game->m_Date = today.addDays(daysFromToday);
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_nAwayTeamId = uint16_t(away->id);
        // The id is the list's size before the append, which makes it the game's own index in the
        // list. Setting it after the append would shift each id by one.
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_bPlayed = homeGoals >= 0;
        // The goals are unsigned 16-bit fields, where the default -1 would turn into 65535. The
        // qMax stores 0 for an unplayed game instead.
        game->m_nHomeGoals = uint16_t(qMax(0, homeGoals));
        game->m_nAwayGoals = uint16_t(qMax(0, awayGoals));
        world.league->m_lGames.append(game);
        return game;
    }
    // Takes an index into the world's four clubs, 0 to 3, which is not the club's id. Expected
    // values therefore use team(i)->id.
    CTeam* team(int i) { return world.teams.at(i); }

    rkv_test::FixtureWorld world{4};
    QDate today;
};

}  // namespace

TEST(HomeBoxLinks, TeamAndScoreTargets)
{
    struct Case
    {
        const char* text;
        HomeBoxLink::Kind kind;
        int id;
        int tournament;
        int type;
    };
    // A Score target carries three numbers parted by underscores: game id, tournament and game
    // type, so "Score#3_7_4" gives 3, 7 and 4. A tournament of -1 is accepted, while a game id of
    // -1 voids the whole link. A refused link reports id -1, tournament -1 and type 0, whatever
    // part of it could be read.
    const Case cases[] = {
        {"Team#4", HomeBoxLink::Team, 4, -1, 0},
        {"Score#12_-1_0", HomeBoxLink::Score, 12, -1, 0},
        {"Score#3_7_4", HomeBoxLink::Score, 3, 7, 4},
        {"Team#", HomeBoxLink::None, -1, -1, 0},     // "#" last: nothing
        {"Team#-2", HomeBoxLink::None, -1, -1, 0},   // negative: nothing
        {"Team#abc", HomeBoxLink::None, -1, -1, 0},  // no number: nothing, not team 0
        {"Score#-1_-1_0", HomeBoxLink::None, -1, -1, 0},
        {"Score#5_x", HomeBoxLink::None, -1, -1, 0},
        {"player#5", HomeBoxLink::None, -1, -1, 0},
    };
    for (const Case& c : cases) {
        const HomeBoxLink link = parseHomeBoxLink(QLatin1String(c.text));
        EXPECT_EQ(link.kind, c.kind) << c.text;
        EXPECT_EQ(link.id, c.id) << c.text;
        EXPECT_EQ(link.tournament, c.tournament) << c.text;
        EXPECT_EQ(link.gameType, c.type) << c.text;
    }
    // The opposite direction: the text built from a game has the same form as the second case
    // above, so the parser can read back what scoreLinkTarget writes.
    Game game;
    game.m_iId = 9;
    game.m_iTournamentId = -1;
    game.m_nType = GAME_REGULAR_SEASON;
    EXPECT_EQ(scoreLinkTarget(game), QStringLiteral("Score#9_-1_0"));
    // The href value has no quotes, so the space after it is what ends the target. Tests further
    // down search for the target with that space included.
    EXPECT_EQ(homeLinkText(QStringLiteral("Team#2"), QStringLiteral("Riverton")),
              QStringLiteral("<a href=Team#2 style=\"color: #3EC6EF;text-decoration:none;\">Riverton</a>"));
}

TEST_F(HomeLists, StandingsOfTheWholeLeagueOrOfTheManagersConference)
{
    // Points decide the standings: club 2 leads, club 0 second.
    team(2)->currentStatLine.points = 10;
    team(2)->currentStatLine.regulationWins = 5;
    team(0)->currentStatLine.points = 6;
    team(0)->currentStatLine.regulationWins = 3;
    HomeListTable table = homeStandings(world.league, team(0));
    // The size checks are ASSERTs because the lines after them index into the lists. An EXPECT
    // would carry on and read past the end of a table that is too short.
    ASSERT_EQ(table.columns.size(), 5);
    EXPECT_EQ(table.columns[2].title, world.league->GetAbbreviation().toUpper());
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[0].teamId, team(2)->id);
    EXPECT_EQ(table.rows[1].teamId, team(0)->id);
    for (int i = 0; i < table.rows.size(); ++i)
        EXPECT_EQ(table.rows[i].cells[0].number.toInt(), i + 1);
    EXPECT_EQ(table.rows[1].cells[2].colour, kHomeOwnTeamColour);  // the manager's team
    // A default QColor is invalid, which here stands for a cell with no colour of its own.
    EXPECT_FALSE(table.rows[0].cells[2].colour.isValid());
    EXPECT_EQ(table.rows[0].cells[4].number.toInt(), 10);

    // Two conferences: only the manager's conference is listed.
    world.league->m_vConferenceNames[0] = QStringLiteral("East");
    world.league->m_vConferenceNames[1] = QStringLiteral("West");
    // Clubs 0 and 2 go to East, clubs 1 and 3 to West. The manager's club 0 should then see 2 and
    // 0, with 10 and 6 points.
    for (int i = 0; i < 4; ++i)
        team(i)->conferenceIndex = i % 2;
    team(1)->currentStatLine.points = 12;  // the other conference's leader
    team(1)->currentStatLine.regulationWins = 6;
    table = homeStandings(world.league, team(0));
    EXPECT_EQ(table.columns[2].title, QStringLiteral("CONFERENCE"));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[0].teamId, team(2)->id);
    EXPECT_EQ(table.rows[1].teamId, team(0)->id);
    // Positions count within the conference, though the clubs belong to no division.
    EXPECT_EQ(table.rows[0].cells[0].number.toInt(), 1);
    EXPECT_EQ(table.rows[1].cells[0].number.toInt(), 2);
    // A missing league is answered with a table marked as not shown, not with a crash.
    EXPECT_FALSE(homeStandings(nullptr, nullptr).shown);
}

TEST_F(HomeLists, StandingsOfAConferenceWithDivisionsNumberEveryRow)
{
    // One conference of two divisions: the rows run 1, 2, 3, 4 with no place left out.
    world.league->m_vConferenceNames[0] = QStringLiteral("East");
    world.league->m_vDivisionNames[0] = QStringLiteral("North");
    world.league->m_vDivisionNames[1] = QStringLiteral("South");
    // Clubs 0 and 2 (9 and 5 points) form North, clubs 1 and 3 (7 and 3) form South. Numbering
    // inside each division would give 1, 1, 2, 2 down the table. The two division leaders are also
    // the two best clubs, so the expected order is the same whether or not leaders are placed
    // first.
    const int points[] = {9, 7, 5, 3};
    for (int i = 0; i < 4; ++i) {
        team(i)->conferenceIndex = 0;
        team(i)->divisionIndex = i % 2;
        team(i)->currentStatLine.points = uint16_t(points[i]);
    }
    const HomeListTable table = homeStandings(world.league, team(0));
    ASSERT_EQ(table.rows.size(), 4);
    for (int i = 0; i < table.rows.size(); ++i)
        EXPECT_EQ(table.rows[i].cells[0].number.toInt(), i + 1) << "row " << i;
    EXPECT_EQ(table.rows[0].teamId, team(0)->id);
    EXPECT_EQ(table.rows[1].teamId, team(1)->id);
}

TEST_F(HomeLists, YesterdaysScoresListYesterdaysGamesOnlyWithScoreLinks)
{
    addGame(0, team(0), team(1), 2, 3);   // played today: not one of yesterday's scores
    Game* yesterdays = addGame(-1, team(2), team(3), 4, 1);
    Game* yesterdaysSecond = addGame(-1, team(0), team(1), 2, 3);
    addGame(-2, team(0), team(2), 1, 0);  // two days ago
    addGame(-1, team(1), team(3));        // not played
    // The function is given the current day and looks at the day before it. Of the five games, two
    // were both dated yesterday and played.
    const HomeListTable table = homeYesterdaysScores(world.league, today);
    ASSERT_EQ(table.rows.size(), 2);
    // No column is named for sorting, and the rows follow the order in which the games were added.
    EXPECT_EQ(table.sortColumn, -1);
    const HomeListRow& first = table.rows[0];
    EXPECT_EQ(first.cells[0].logoTeamId, team(3)->id);  // the away side first
    EXPECT_TRUE(first.cells[1].link.startsWith(QStringLiteral("<a href=Team#%1 ").arg(team(3)->id)));
    // The game was stored as 4 home goals and 1 away goal. With the away side first the text turns
    // round to 1 - 4, in step with the logo and team cells.
    EXPECT_EQ(first.cells[4].text, QStringLiteral("1 - 4"));
    // addGame sets neither tournament nor game type, so the -1 and 0 expected here are the values
    // a new Game starts with.
    EXPECT_TRUE(first.cells[4].link.startsWith(QStringLiteral("<a href=Score#%1_-1_0 ").arg(yesterdays->GetId())));
    EXPECT_TRUE(table.rows[1].cells[4].link.contains(QStringLiteral("Score#%1_-1_0").arg(yesterdaysSecond->GetId())));
    EXPECT_EQ(table.rows[1].cells[4].text, QStringLiteral("3 - 2"));

    // Today's game is yesterday's score once the day has advanced.
    EXPECT_EQ(homeYesterdaysScores(world.league, today.addDays(1)).rows.size(), 1);
}

TEST_F(HomeLists, WaiversListContractedPlayersWithSalaryOrCapHitAndTheClaim)
{
    CPlayer* contracted = world.rosterOf(team(1)).first();
    sign(contracted, 800000);
    // Checks the setup itself: the listing turns on whether a player has a contract, so one must
    // have it and the other must not, or the row count below would prove nothing.
    ASSERT_NE(contracted->GetContract(false, false), nullptr);
    CPlayer* loose = world.addFictionalPlayer(nullptr, 0, -1, 5);
    ASSERT_EQ(loose->GetContract(false, false), nullptr);
    // The waiver list is flat and read in pairs, a player id followed by a second number. These
    // six entries are an empty slot, the player without a contract and the contracted one, and
    // just the last pair yields a row.
    world.league->m_vWaivers = {-1, -1, loose->id, 3, contracted->id, 2};
    team(0)->waiverClaims.append(contracted->id);

    // The cap picks the column: with 0 the third heading is SALARY, with a positive cap it is CAP
    // HIT.
    world.rules->SalaryCap = 0;
    HomeListTable table = homeWaivers(world.league, team(0), world.rules);
    EXPECT_EQ(table.columns[2].title, QStringLiteral("SALARY"));
    ASSERT_EQ(table.rows.size(), 1);
    EXPECT_EQ(table.rows[0].playerId, contracted->id);
    EXPECT_EQ(table.rows[0].cells[3].text, QStringLiteral("YES"));
    EXPECT_EQ(table.sortColumn, 0);

    world.rules->SalaryCap = 50000000;
    // Club 2 has put in no claim, so the same player who read YES for club 0 now reads NO. The
    // claim is looked up on the club passed in.
    table = homeWaivers(world.league, team(2), world.rules);
    EXPECT_EQ(table.columns[2].title, QStringLiteral("CAP HIT"));
    EXPECT_EQ(table.rows[0].cells[3].text, QStringLiteral("NO"));
}

TEST_F(HomeLists, AShortlistIndexBeyondTheLastShowsTheLast)
{
    CPersonal manager;
    // The index goes in and comes back corrected. With no shortlists there is nothing to point at,
    // and 0 becomes -1.
    int index = 0;
    EXPECT_TRUE(homeShortlist(&manager, index).rows.isEmpty());
    EXPECT_EQ(index, -1);

    manager.shortlists.append(new Shortlist(QStringLiteral("Goalies")));
    manager.shortlists.append(new Shortlist(QStringLiteral("Scorers")));
    const QList<CPlayer*> roster = world.rosterOf(team(1));
    // The -1 is an empty place in the list and gets no row, so three entries give two rows.
    manager.shortlists[1]->players = {roster.at(0)->id, -1, roster.at(1)->id};
    // Two shortlists have indexes 0 and 1, so 5 is pulled back to 1 and the caller's variable is
    // changed to match the table shown.
    index = 5;
    const HomeListTable table = homeShortlist(&manager, index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table.title, QStringLiteral("SCORERS"));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[0].playerId, roster.at(0)->id);
    EXPECT_EQ(table.rows[0].cells[1].text,
              roster.at(0)->GetShortName() + QStringLiteral("  (%1)").arg(team(1)->GetAbbreviation()));
    EXPECT_EQ(table.rows[0].cells[2].text, world.league->GetAbbreviation());
    // The shortlists were created with new in this test. They are freed here and the list emptied,
    // so that manager holds no dangling pointers when it goes out of scope.
    qDeleteAll(manager.shortlists);
    manager.shortlists.clear();
}

TEST_F(HomeLists, NewsNewestFirstAndTheNewestSelected)
{
    CPersonal manager;
    int selected = 0;
    EXPECT_FALSE(homeNews(nullptr, {}, selected).shown);
    EXPECT_EQ(selected, -1);

    // The table rows keep pointers to these messages, so the messages must live at least as long
    // as the table.
    Message older, newer, sameDayHigherId, placeholder;
    older.id = 7;
    older.date = today.addDays(-2);
    older.SetTitle(QStringLiteral("Older"));
    newer.id = 3;
    newer.date = today;
    newer.SetTitle(QStringLiteral("Newer"));
    sameDayHigherId.id = 4;
    sameDayHigherId.date = today;
    sameDayHigherId.SetTitle(QStringLiteral("Same day"));
    placeholder.id = 9;
    placeholder.date = today.addDays(-5);
    placeholder.SetTitle(QString());
    // The messages are passed out of order on purpose of the check: date comes first, then the
    // higher id. Id 4 leads id 3 on the same day, and id 7 comes last because it is two days
    // older. The placeholder gets no row although its id is the highest.
    const HomeListTable table = homeNews(&manager, {&older, &newer, &placeholder, &sameDayHigherId}, selected);
    // The value handed back is the message's id, not its row: the selected message has id 4 and
    // stands in row 0.
    EXPECT_EQ(selected, 4);
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows[0].message, &sameDayHigherId);
    EXPECT_EQ(table.rows[0].cells[0].colour, kHomeOwnTeamColour);
    EXPECT_EQ(table.rows[1].message, &newer);
    EXPECT_EQ(table.rows[1].cells[0].colour, QColor(Qt::black));
    EXPECT_EQ(table.rows[2].cells[0].text, QStringLiteral("Older"));
}

TEST_F(HomeLists, OpenOffersWithASalaryAndInactiveOnesInGrey)
{
    const QList<CPlayer*> others = world.rosterOf(team(1));
    // An offer is stored with the player, while TeamId names the club that made it. The players
    // here belong to club 1 and the offers to club 0, so homeOpenOffers has to find them by that
    // id and not through club 0's roster.
    auto offer = [&](CPlayer* player, int32_t salary, bool active) {
        Contract contract;
        contract.Status = CONTRACT_STATUS_OFFER;
        contract.TeamId = team(0)->id;
        contract.SetSalary(0, 0, salary);
        contract.WillSign = active;
        // Set opposite to WillSign, so that reading the wrong flag would swap YES and NO in both
        // rows.
        contract.ResponseFlag = !active;  // the club's own flag of its offer does not decide
        player->Contracts.append(contract);
    };
    offer(others.at(0), 900000, true);
    offer(others.at(1), 700000, false);
    offer(others.at(2), 0, true);  // no salary: not listed
    // The first contract flagged as the top offer names the club shown.
    sign(others.at(0), 500000);
    // sign has just appended club 1's contract, so last() is that contract and not club 0's offer.
    // This is why the club cell below shows club 1. The call to sign must stay directly before
    // this line.
    others.at(0)->Contracts.last().ChosenOffer = true;

    EXPECT_FALSE(homeOpenOffers(nullptr).shown);
    const HomeListTable table = homeOpenOffers(team(0));
    ASSERT_EQ(table.rows.size(), 2);
    // The row order is not part of this test, so each row is picked by its player.
    const HomeListRow& active = table.rows[0].playerId == others.at(0)->id ? table.rows[0] : table.rows[1];
    const HomeListRow& inactive = table.rows[0].playerId == others.at(0)->id ? table.rows[1] : table.rows[0];
    EXPECT_EQ(active.cells[3].text, team(1)->GetAbbreviation());
    EXPECT_EQ(active.cells[4].text, QStringLiteral("YES"));
    EXPECT_FALSE(active.cells[0].colour.isValid());
    // None of this player's contracts is marked as the chosen offer, and the club cell falls back
    // to a dash.
    EXPECT_EQ(inactive.cells[3].text, QStringLiteral("-"));
    EXPECT_EQ(inactive.cells[4].text, QStringLiteral("NO"));
    EXPECT_EQ(inactive.cells[0].colour, kHomeInactiveOfferColour);
}

// The box and the free-agent centre answer "will he sign?" alike: by the player's word, whatever the club's flag
// of its offer holds. The box once read that flag, so a user's offer he stood by showed as set aside.
TEST_F(HomeLists, OpenOffersAgreeWithTheFreeAgentCentre)
{
    struct OfferCase
    {
        bool willSign;
        bool clubFlag;
    };
    // The second and third cases matter most, because there the two flags differ. Code that read
    // the club's flag would still pass the first and the last.
    const OfferCase cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    const QList<CPlayer*> others = world.rosterOf(team(1));
    for (int i = 0; i < 4; ++i) {
        Contract contract;
        contract.Status = CONTRACT_STATUS_OFFER;
        contract.TeamId = team(0)->id;
        contract.SetSalary(0, 0, 800000);
        contract.WillSign = cases[i].willSign;
        contract.ResponseFlag = cases[i].clubFlag;
        others.at(i)->Contracts.append(contract);
    }
    const HomeListTable table = homeOpenOffers(team(0));
    const QList<TransferCentreOffer> centre = transferCentreOffers(*team(0));
    ASSERT_EQ(table.rows.size(), 4);
    ASSERT_EQ(centre.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Adds both flags to any failure message inside the loop, since the line number alone
        // would not tell which of the four cases failed.
        SCOPED_TRACE(testing::Message() << "will sign " << cases[i].willSign << ", club flag " << cases[i].clubFlag);
        // The box and the centre may list the players in different orders, so each entry is looked
        // up by player instead of by position.
        const auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                      [&](const HomeListRow& r) { return r.playerId == others.at(i)->id; });
        const auto entry = std::find_if(centre.begin(), centre.end(),
                                        [&](const TransferCentreOffer& o) { return o.player == others.at(i); });
        // These must be ASSERTs: the lines below dereference both iterators, and an end iterator
        // must not be dereferenced.
        ASSERT_NE(row, table.rows.end());
        ASSERT_NE(entry, centre.end());
        EXPECT_EQ(entry->active, cases[i].willSign);
        EXPECT_EQ(row->cells[4].text, cases[i].willSign ? QStringLiteral("YES") : QStringLiteral("NO"));
        // Compares two yes-or-no answers, so it checks both directions: grey when he will not
        // sign, and not grey when he will.
        EXPECT_EQ(row->cells[0].colour == kHomeInactiveOfferColour, !cases[i].willSign);
    }
}

TEST_F(HomeLists, InjuriesShowTheTimeOutOrCareerEnding)
{
    InjuryType knee, career;
    knee.flag = false;
    career.flag = true;
    // InjuryId is an index into this global list: 0 is the knee, 1 the career-ending type, and 5
    // lies beyond its end. The list holds pointers to two local variables.
    g_InjuryTypeList = {&knee, &career};
    const QList<CPlayer*> roster = world.rosterOf(team(0));
    roster.at(0)->InjuryId = 0;
    roster.at(0)->InjuryDaysLeft = 12;
    roster.at(1)->InjuryId = 1;
    roster.at(2)->InjuryId = 5;  // a type the world does not know
    world.rosterOf(team(1)).first()->InjuryId = 0;  // another club's
    const HomeListTable table = homeInjuries(team(0));
    // The list is emptied before the first ASSERT, because a failed ASSERT leaves the test at
    // once. Otherwise the global would keep pointers to knee and career after they are gone, and
    // later tests could follow them.
    g_InjuryTypeList.clear();
    ASSERT_EQ(table.rows.size(), 3);
    for (const HomeListRow& row : table.rows) {
        if (row.playerId == roster.at(0)->id)
            EXPECT_NE(row.cells[2].text, QStringLiteral("-"));
        else if (row.playerId == roster.at(1)->id)
            EXPECT_EQ(row.cells[2].text, QStringLiteral("Career Ending"));
        else
            EXPECT_EQ(row.cells[2].text, QStringLiteral("-"));
    }
    EXPECT_TRUE(homeInjuries(nullptr).rows.isEmpty());
}

namespace {
void giveSeason(CPlayer* player, const CLeague* league, int games, int goals, int assists)
{
    auto* line = new SkaterSeasonLine;
    // Has to be the year the tests later pass to homeLeaders, which is why both take it from
    // g_WorldState.
    line->year = uint16_t(g_WorldState->current_year);
    line->leagueId = uint16_t(league->m_iId);
    line->teamId = uint16_t(player->GetTeamId());
    line->gameKind = GAME_REGULAR_SEASON;
    line->competitionId = -1;
    line->gamesPlayed = uint16_t(games);
    line->goals = uint16_t(goals);
    line->assists = uint16_t(assists);
    player->SkaterSeasonLines.append(line);
}
}  // namespace

TEST_F(HomeLists, LeadersRankedAndCutAtFifty)
{
    QList<CPlayer*> skaters;
    for (CTeam* club : world.teams)
        for (CPlayer* player : world.rosterOf(club))
            if (player->IsSkater())
                skaters.append(player);
    // There must be clearly more candidates than the fifty rows, or the cut would go untested.
    ASSERT_GE(skaters.size(), 70);
    // Goals run from 0 to 6 and assists from 0 to 4. Both peak together at i = 34 and i = 69, so
    // two skaters share the top total of 10, yet the position column must still read 1 and 2.
    for (int i = 0; i < 70; ++i)
        giveSeason(skaters.at(i), world.league, 10, i % 7, i % 5);
    // A null team asks for the leaders of the whole league; the later call with a club narrows the
    // list to its players.
    const HomeListTable table = homeLeaders(14, world.league, nullptr, g_WorldState->current_year);
    ASSERT_EQ(table.rows.size(), kHomeLeaderRows);
    EXPECT_EQ(table.columns[4].title, QStringLiteral("PTS"));
    EXPECT_EQ(table.sortColumn, 4);
    EXPECT_EQ(table.sortOrder, Qt::DescendingOrder);
    for (int i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].cells[0].number.toInt(), i + 1);
        if (i > 0) {
            // Greater or equal, because many skaters are level on points.
            EXPECT_GE(table.rows[i - 1].cells[4].number.toInt(), table.rows[i].cells[4].number.toInt());
        }
    }
    EXPECT_EQ(table.rows[0].cells[4].number.toInt(), 10);  // 6 goals and 4 assists
    // Team leaders list only the team's players.
    const HomeListTable teamTable = homeLeaders(12, world.league, team(1), g_WorldState->current_year);
    for (const HomeListRow& row : teamTable.rows)
        EXPECT_EQ(CPlayer::get(row.playerId)->GetTeamId(), team(1)->id);
    EXPECT_TRUE(homeLeaders(11, world.league, nullptr, g_WorldState->current_year).rows.isEmpty());
}

TEST(HomeLeaderOrders, PointsThenGoalsThenFewerGamesThenName)
{
    struct Case
    {
        HomeLeader a, b;
        bool aFirst;
    };
    // Points are derived from goals and assists here, so a case cannot hold a total that
    // contradicts its parts.
    auto leader = [](const char* name, int games, int goals, int assists) {
        HomeLeader l;
        l.lastName = QLatin1String(name);
        l.gamesPlayed = games;
        l.goals = goals;
        l.assists = assists;
        l.points = goals + assists;
        return l;
    };
    // In the first two cases the leader who belongs in front is named B, so a comparison by name
    // alone would get them wrong.
    const Case cases[] = {
        {leader("B", 10, 5, 5), leader("A", 10, 4, 5), true},   // more points
        {leader("B", 10, 6, 4), leader("A", 10, 5, 5), true},   // same points, more goals
        {leader("B", 12, 5, 5), leader("A", 10, 5, 5), false},  // more games played: behind
        {leader("A", 10, 5, 5), leader("B", 10, 5, 5), true},   // all equal: by name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointsLeaderLess(c.a, c.b), c.aFirst);
        // Swapping the arguments must flip the answer, as a sort needs a strict order. Two leaders
        // alike in everything, name included, would give false both ways and so cannot be a case
        // in this table.
        EXPECT_EQ(pointsLeaderLess(c.b, c.a), !c.aFirst);
    }
    HomeLeader high = leader("Z", 1, 0, 0), low = leader("A", 1, 0, 0);
    high.savePercentage = 0.921;
    low.savePercentage = 0.905;
    EXPECT_TRUE(savePctLeaderLess(high, low));
    EXPECT_FALSE(savePctLeaderLess(low, high));
}

TEST_F(HomeLists, NextGameBodyWithRecordsArenaAndPastMeetings)
{
    CPersonal manager;
    manager.teamId = team(0)->id;
    // Holds plain pointers to the manager, club, league and rules, so these must outlive it.
    HomeBoxWorld home;
    home.manager = &manager;
    home.team = team(0);
    home.league = world.league;
    home.rules = world.rules;
    home.today = today;

    // A world with nothing set still gives a usable body, with a plain title and a dash for the
    // arena.
    EXPECT_EQ(homeNextGame(HomeBoxWorld()).title, QStringLiteral("NEXT GAME"));
    EXPECT_EQ(homeNextGame(HomeBoxWorld()).arena, QStringLiteral("-"));

    addGame(-20, team(0), team(1), 3, 1);  // a home win
    addGame(-10, team(1), team(0), 2, 2);  // an away draw (no extra time in the record)
    addGame(-5, team(0), team(1), 1, 4);   // the latest home game: a loss
    // Twelve unplayed games, one a day. On odd days club 0 visits club 1, on even days it hosts
    // club 2. Tomorrow is i = 1, which gives the away game expected below and the A, H start of
    // the schedule.
    for (int i = 1; i <= 12; ++i)
        addGame(i, i % 2 ? team(1) : team(0), i % 2 ? team(0) : team(2));
    // Exactly one point, to check the singular "1 Point".
    team(0)->currentStatLine.points = 1;

    const HomeNextGame next = homeNextGame(home);
    ASSERT_NE(next.game, nullptr);
    EXPECT_TRUE(next.title.endsWith(QStringLiteral("(TOMORROW)")));
    EXPECT_EQ(next.home.teamId, team(1)->id);
    EXPECT_EQ(next.away.teamId, team(0)->id);
    EXPECT_TRUE(next.away.line.endsWith(QStringLiteral(", 1 Point")));
    EXPECT_TRUE(next.away.link.contains(QStringLiteral("href=team#%1").arg(team(0)->id)));
    // Of the two home games against club 1, the one five days ago is reported and not the win of
    // twenty days ago. It was stored as 1 - 4, and the text puts the 4 first.
    EXPECT_EQ(next.lastHomeGame, QStringLiteral("Lost vs %1 (4 - 1)").arg(team(1)->GetName()));
    EXPECT_EQ(next.lastAwayGame, QStringLiteral("Draw at %1 (2 - 2)").arg(team(1)->GetName()));
    // Three meetings were played but the numbers add up to two: one win and one loss, with the
    // draw counted in none of them.
    EXPECT_EQ(next.seasonRecord, QStringLiteral("1-1-0 vs. %1").arg(team(1)->GetAbbreviation()));
    ASSERT_EQ(next.schedule.rows.size(), kHomeScheduleRows);
    EXPECT_EQ(next.schedule.rows[0].cells[1].text, QStringLiteral("A"));
    EXPECT_EQ(next.schedule.rows[1].cells[1].text, QStringLiteral("H"));
    // The space after the number ends the target, so a club id of 2 would not be matched by a link
    // to club 20.
    EXPECT_TRUE(next.schedule.rows[1].cells[3].link.contains(QStringLiteral("Team#%1 ").arg(team(2)->id)));
}

TEST_F(HomeLists, LastGameAgainstWithoutAMeetingIsNone)
{
    // The flag picks the side: true looks at the first club's home games ("vs"), false at its away
    // games ("at"). With no game on the list the answer is None.
    EXPECT_EQ(lastGameAgainst(*team(0), *team(3), true, GAME_REGULAR_SEASON), QStringLiteral("None"));
    addGame(-3, team(3), team(0), 1, 5);
    EXPECT_EQ(lastGameAgainst(*team(0), *team(3), false, GAME_REGULAR_SEASON),
              QStringLiteral("Won at %1 (5 - 1)").arg(team(3)->GetName()));
    // The same meeting is not found under another game type, since it was added as a
    // regular-season game.
    EXPECT_EQ(lastGameAgainst(*team(0), *team(3), false, GAME_PLAYOFFS), QStringLiteral("None"));
    QString home, away;
    // The two strings are outputs, each written from its own club's view. Club 3 lost the one
    // meeting 1 - 5, so its record reads 0-1-0 and club 0's reads 1-0-0.
    seasonSeries(*world.league, *team(3), *team(0), home, away);
    EXPECT_EQ(home, QStringLiteral("0-1-0 vs. %1").arg(team(0)->GetAbbreviation()));
    EXPECT_EQ(away, QStringLiteral("1-0-0 vs. %1").arg(team(3)->GetAbbreviation()));
}
