// Club operations that reach the league: pick tables from its drafts, pick texts, names, farm teams, scouting reports.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/draft.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

namespace {

// Runs a club's league-dependent operations in a small world of one league, one club and two
// drafts. The league reaches its drafts by their positions in the global draft list, so a test
// steers the club by changing a draft's rounds or setting a link to -1, then calls the club and
// reads back its tables, texts, price or farm list. Both pick tables are flat vectors of 16-bit
// values, a fixed number per pick, ordered by season and then by round. Each test gets a new
// fixture, and the destructor empties the global list so that no draft reaches the next test.
class TeamLeagueLinksTest : public ::testing::Test
{
protected:
    TeamLeagueLinksTest()
    {
        league->m_sAbbreviation = QStringLiteral("RHL");
        league->m_iDraftIndex = 0;
        league->m_iSecondDraftIndex = 1;
        first->m_sName = QStringLiteral("Entry Draft");
        first->m_nRounds = 7;
        first->m_Date = QDate(2020, 6, 20);
        second->m_sName = QStringLiteral("Junior Draft");
        second->m_nRounds = 2;
        second->m_Date = QDate(2020, 7, 5);
        // The order counts: the league's indexes 0 and 1 set above are positions in this list, so
        // the entry draft must go in first.
        g_DraftList << first << second;
        team->name = QStringLiteral("Riverton");
        team->nickname = QStringLiteral("Wolves");
    }
    ~TeamLeagueLinksTest() override
    {
        // The list holds raw pointers to the drafts created by the member initialisers. Deleting
        // them leaves the pointers in the list, hence the clear that follows.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }
    int picks(const QVector<int16_t>& table) const { return table.size() / DraftPick::kValuesPerPick; }

    // Must stay declared before league and team, whose initialisers call it; members are built in
    // declaration order.
    rkv_test::LeagueWorld world;
    CLeague* league = world.addLeague();
    CTeam* team = world.addTeam(0);
    Draft* first = new Draft;
    Draft* second = new Draft;
};

// Four seasons of seven rounds make 28 picks, and index = season * 7 + round - 1. Index 9 is
// therefore season 1 (9 / 7), round 3 (9 % 7 + 1). The second case fills a table that is already
// full, so a count of 28 also shows that the old picks are replaced.
TEST_F(TeamLeagueLinksTest, InitDraftPicksFillsFourSeasonsOfTheFirstDraft)
{
    struct Case {
        bool nextYear;
        int firstYear;
    };
    for (const Case c : {Case{false, 2020}, Case{true, 2021}}) {
        SCOPED_TRACE(c.nextYear);
        team->InitDraftPicks(c.nextYear);
        EXPECT_EQ(team->pickCount, 28);
        ASSERT_EQ(picks(team->draftPicks), 28);
        EXPECT_EQ(team->GetDraftPicks(0, DraftPick::Year), c.firstYear);
        EXPECT_EQ(team->GetDraftPicks(9, DraftPick::Year), c.firstYear + 1);  // second season, round 3
        EXPECT_EQ(team->GetDraftPicks(9, DraftPick::Round), 3);
        EXPECT_EQ(team->GetDraftPicks(27, DraftPick::Owner), team->id);
    }
    EXPECT_TRUE(team->draftTwoPicks.isEmpty());

    league->m_iDraftIndex = -1;  // without a draft the table is emptied
    team->InitDraftPicks(true);
    EXPECT_EQ(team->pickCount, 0);
    EXPECT_TRUE(team->draftPicks.isEmpty());
}

TEST_F(TeamLeagueLinksTest, RollingMovesBothTablesFourSeasonsAhead)
{
    team->InitDraftPicks(false);  // 2020 to 2023
    team->SetPickOwner(2020, 1, 5);
    team->RollDraftPicks();
    EXPECT_EQ(team->pickCount, 28);
    // The size stays at 28 because the seven picks of 2020 leave and seven for 2024 join at the
    // end.
    ASSERT_EQ(picks(team->draftPicks), 28);
    EXPECT_EQ(team->GetDraftPicks(0, DraftPick::Year), 2021);
    EXPECT_EQ(team->GetDraftPicks(27, DraftPick::Year), 2024);
    EXPECT_EQ(team->GetPickOwner(2020, 1), -1);  // the traded pick of the drafted season is gone

    team->FillPickTable(true, second->m_Date.year(), second->m_nRounds);  // 2020 to 2023, two rounds
    team->RollDraftTwoPicks();
    ASSERT_EQ(picks(team->draftTwoPicks), 8);
    EXPECT_EQ(team->GetDraftTwoPicks(0, DraftPick::Year), 2021);
    EXPECT_EQ(team->GetDraftTwoPicks(7, DraftPick::Year), 2024);
    EXPECT_EQ(team->GetDraftTwoPicks(7, DraftPick::Round), 2);

    // The table already starts in 2021, so a roll that ignored the missing draft would show 2022
    // here.
    league->m_iSecondDraftIndex = -1;  // no second draft: nothing changes
    team->RollDraftTwoPicks();
    EXPECT_EQ(team->GetDraftTwoPicks(0, DraftPick::Year), 2021);
}

TEST_F(TeamLeagueLinksTest, FittingFollowsTheDraftsRounds)
{
    struct Case {
        uint16_t rounds;
        int picks;
    };
    for (const Case c : {Case{5, 20}, Case{9, 36}, Case{7, 28}}) {
        SCOPED_TRACE(c.rounds);
        team->InitDraftPicks(false);  // seven rounds
        first->m_nRounds = c.rounds;
        team->FitDraftPicksToRounds();
        EXPECT_EQ(team->pickCount, c.picks);
        EXPECT_EQ(picks(team->draftPicks), c.picks);
        // Puts back seven rounds, since the next case's InitDraftPicks sizes the table from this
        // value.
        first->m_nRounds = 7;
    }
    team->FillPickTable(true, 2020, 2);
    // In the two-round table index 2 was 2021, round 1. After fitting to three rounds it is 2020,
    // round 3, so a new round goes inside each season and not at the end of the table.
    second->m_nRounds = 3;
    team->FitDraftTwoPicksToRounds();
    EXPECT_EQ(team->pickTwoCount, 12);
    EXPECT_EQ(team->GetDraftTwoPicks(2, DraftPick::Round), 3);
    EXPECT_EQ(team->GetDraftTwoPicks(2, DraftPick::Year), 2020);
}

TEST_F(TeamLeagueLinksTest, PickTexts)
{
    // With 22 rounds, pick 21 is the last of 2020 and pick 22 the first of 2021.
    first->m_nRounds = 22;
    team->InitDraftPicks(false);
    struct Case {
        int pick;
        const char* text;
    };
    const Case cases[] = {
        {0, "1st Round Draft Pick (Riverton), 2020 Entry Draft"},
        {1, "2nd Round Draft Pick (Riverton), 2020 Entry Draft"},
        {2, "3rd Round Draft Pick (Riverton), 2020 Entry Draft"},
        {3, "4th Round Draft Pick (Riverton), 2020 Entry Draft"},
        {21, "22th Round Draft Pick (Riverton), 2020 Entry Draft"},
        {22, "1st Round Draft Pick (Riverton), 2021 Entry Draft"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(team->GetDraftPickLongText(c.pick), QString::fromLatin1(c.text));

    // The flag true fills the second draft's table here, but in GetDraftPickText true reads the
    // first draft's. Pick 3 of two rounds is season 3 / 2 = 1, so 2021, and round 3 % 2 + 1 = 2.
    team->FillPickTable(true, 2020, 2);
    EXPECT_EQ(team->GetDraftPickText(3, false), QStringLiteral("Junior Draft  -  2021  -  Riverton  -  Round: 2"));
    EXPECT_EQ(team->GetDraftPickText(0, true), QStringLiteral("Entry Draft  -  2020  -  Riverton  -  Round: 1"));
    team->shownByNickname = true;
    EXPECT_EQ(team->GetDraftPickText(0, true), QStringLiteral("Entry Draft  -  2020  -  Wolves  -  Round: 1"));
}

TEST_F(TeamLeagueLinksTest, NameWithLeagueAndTicketPrice)
{
    EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Riverton (RHL)"));
    team->shownByNickname = true;
    EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Wolves (RHL)"));
    league->m_dTicketPrice = 42.5;
    team->CopyTicketPriceFromLeague();
    EXPECT_EQ(team->ticketPrice, 42.5);
    team->leagueId = -1;
    EXPECT_EQ(team->GetNameWithLeague(), QStringLiteral("Wolves"));
    // A price unlike the league's 42.5, so that a copy made without a league link would show.
    team->ticketPrice = 3.0;
    team->CopyTicketPriceFromLeague();
    EXPECT_EQ(team->ticketPrice, 3.0);
}

TEST_F(TeamLeagueLinksTest, FarmTeamsSkipThoseWithoutALeagueAndOptionallyUnplayableOnes)
{
    CLeague* minor = world.addLeague();
    minor->m_bPlayable = false;
    league->m_bPlayable = true;
    CTeam* playableFarm = world.addTeam(league->m_iId);
    CTeam* noLeague = world.addTeam(-1);
    CTeam* minorFarm = world.addTeam(minor->m_iId);
    // The link sits in parent slot 3, so a search that looked only at the first slot would find no
    // farm team.
    for (CTeam* farm : {playableFarm, noLeague, minorFarm})
        farm->parentTeams[3] = team->id;
    EXPECT_EQ(team->GetFarmTeams(false), (QList<CTeam*>{playableFarm, minorFarm}));
    EXPECT_EQ(team->GetFarmTeams(true), (QList<CTeam*>{playableFarm}));
}

TEST_F(TeamLeagueLinksTest, ScoutReportAndStarRatingLetter)
{
    CTeam* other = world.addTeam(0);
    CPlayer* player = world.addPlayer(-1);
    auto* elsewhere = new ScoutReport;
    elsewhere->teamId = other->id;
    elsewhere->level = 4;
    auto* own = new ScoutReport;
    own->teamId = team->id;
    own->level = 2;
    // The other club's report goes first, so a lookup that took the first report without comparing
    // club ids would fail for the own club.
    player->ScoutReports << elsewhere << own;
    EXPECT_EQ(team->GetScoutReport(player), own);
    EXPECT_EQ(other->GetScoutReport(player), elsewhere);
    EXPECT_EQ(team->GetScoutReport(nullptr), nullptr);

    CTeam* stranger = world.addTeam(0);
    // The stars come from the 7.3 alone and the letter from the club's report: level 4 gives a,
    // level 2 gives c, no report gives e, and without a club there is no letter.
    EXPECT_EQ(starRatingText(player, team, 7.3), QStringLiteral("2.5c"));
    EXPECT_EQ(starRatingText(player, other, 7.3), QStringLiteral("2.5a"));
    EXPECT_EQ(starRatingText(player, stranger, 7.3), QStringLiteral("2.5e"));
    EXPECT_EQ(starRatingText(player, nullptr, 7.3), QStringLiteral("2.5"));
}

}  // namespace
