// A bracket box without widgets: series scores and formats, byes, seeds, the North American order, the qualifier and
// relegation boxes, season links, and bad input that must give an empty or undecided box.
#include "app/standings/bracket_box_texts.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The rounds' formats are kept in the order round 3, 2, 1, 0, 7, 6, 5, 4.
void setFormat(CTournament& tournament, int round, uint8_t code)
{
    // Rounds 0 to 3 fill the first half of the array backwards and rounds 4 to 7 the second half:
    // round 1 goes to index 2, round 5 to index 6. The round must lie in 0 to 7, as nothing is
    // checked here; 8 would land on index 3, which belongs to round 0.
    tournament.m_iSeriesFormat[round <= 3 ? 3 - round : 11 - round] = code;
}

QString link(const CTeam* team, const QString& abbreviation, bool national = false)
{
    // Spelled out character by character, because the tests compare the whole link. National teams
    // differ in the target's prefix alone.
    return QStringLiteral("<a href=%1#%2 style=\"color: #3EC6EF;text-decoration:none;\">%3</a>")
        .arg(national ? QStringLiteral("nationalteam") : QStringLiteral("team"))
        .arg(team->id)
        .arg(abbreviation);
}

// Four clubs T01 to T04 of the fixture league in a playoff whose semi-finals pair 0 with 3 and 1 with 2, so that
// the seeds are #1, #2, #3 and #4 for clubs 0, 1, 2 and 3.
class BracketBox : public ::testing::Test
{
protected:
    // Sets up a playoff that has pairings but no wins and no formats. Tests that need a decided
    // series or a format text add them on their own.
    void SetUp() override
    {
        // Links for the current season show displayAbbreviation, so it has to match the
        // abbreviation that the expected texts are built from.
        for (CTeam* team : world.teams)
            team->displayAbbreviation = team->abbreviation;
        tournament.m_iType = 0;
        tournament.m_iLeagueId = world.league->m_iId;
        tournament.m_iFirstRound = ROUND_SEMI_FINALS;
        // The seeds are read from these pairings: club 0 meets club 3 as #1 against #4, club 1
        // meets club 2 as #2 against #3.
        tournament.m_lRound1 = {series(0, 3, 0, 0), series(1, 2, 0, 0)};
    }
    // The North American test gives the league a nation. Resetting it here also works when an
    // ASSERT ends that test early, since TearDown still runs.
    void TearDown() override { world.league->m_nNationIndex = 9999; }

    // Takes positions in world.teams, where a negative one leaves that side without a team. The
    // wins are narrowed to 8 bits and must stay within 0 to 255.
    TournamentSeries series(int first, int second, int wins1, int wins2) const
    {
        TournamentSeries s;
        s.m_pTeam1 = first >= 0 ? world.teams.at(first) : nullptr;
        s.m_pTeam2 = second >= 0 ? world.teams.at(second) : nullptr;
        s.m_iWins1 = uint8_t(wins1);
        s.m_iWins2 = uint8_t(wins2);
        return s;
    }
    CTeam* team(int i) const { return world.teams.at(i); }
    // The number i + 1 is right only for the pairings made in SetUp.
    QString seeded(int i) const
    {
        return QStringLiteral("#%1 ").arg(i + 1) + link(team(i), team(i)->abbreviation);
    }

    // Declared before the tournament and therefore destroyed after it, so the team pointers in the
    // tournament's series stay valid for as long as it lives. The clubs' ids equal their positions
    // 0 to 3, which lets the tests use one number for both.
    rkv_test::FixtureWorld world{4};
    CTournament tournament;
};

}  // namespace

TEST_F(BracketBox, FormatTextFollowsTheRoundsCodeOrTotalGoals)
{
    // The code is the number of wins needed and the text shows the longest possible series, 2 *
    // code - 1 games: code 4 gives "(7)", code 2 gives "(3)".
    setFormat(tournament, 0, 4);
    setFormat(tournament, 1, 3);
    setFormat(tournament, 2, 2);
    setFormat(tournament, 3, 1);
    setFormat(tournament, 7, 9);  // no such code
    CTournament totalGoals;
    totalGoals.m_iType = 33;  // its quarter-finals are decided on the goals of two games
    // This code alone would give "(1)"; the tournament type must take precedence and give "(TG)".
    setFormat(totalGoals, 2, 1);
    struct Case
    {
        const CTournament* tournament;
        int round;
        const char* expected;
    };
    // An empty text covers the rounds without a code, the unknown code 9, rounds outside 0 to 7
    // and a missing tournament.
    const Case cases[] = {
        {&tournament, 0, "(7)"}, {&tournament, 1, "(5)"}, {&tournament, 2, "(3)"}, {&tournament, 3, "(1)"},
        {&tournament, 4, ""},    {&tournament, 7, ""},    {&tournament, 8, ""},    {&tournament, -1, ""},
        {&totalGoals, 2, "(TG)"}, {&totalGoals, 1, ""},   {nullptr, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bracketFormatText(c.tournament, c.round), QLatin1String(c.expected)) << "round " << c.round;
}

TEST_F(BracketBox, SeriesWinnerNeedsTheRoundsWinsAndARoundWithAFormat)
{
    struct Case
    {
        // The format is the number of wins needed. The result is 1 or 2 for the winning side and 0
        // while the series is undecided.
        int first, second, format, expected;
    };
    // A side wins when its wins equal the format exactly. That is why 5 wins of 4 give no result,
    // and why format 0 needs a rule of its own: 0 wins would otherwise match it.
    const Case cases[] = {
        {4, 1, 4, 1}, {1, 4, 4, 2}, {3, 3, 4, 0}, {2, 0, 2, 1}, {0, 1, 1, 2},
        {0, 0, 0, 0},  // a round without a format decides nothing
        {5, 2, 4, 0},  // more wins than the round needs is no result
    };
    for (const Case& c : cases)
        EXPECT_EQ(bracketSeriesWinner(c.first, c.second, c.format), c.expected)
            << c.first << "-" << c.second << " of " << c.format;
}

TEST_F(BracketBox, TwoTeamsShowTheLeaderFirstWithTheFormat)
{
    setFormat(tournament, 1, 4);
    struct Case
    {
        const char* name;
        // Each series takes four numbers: first id, first wins, second id, second wins. The offset
        // is the position of the first of them, so the second series starts at 4.
        QList<int> list;
        int offset;
        QString score;
        int left, right;
    };
    // The score begins with the leader and his wins, so club 2 with three wins to one reads "T03 3
    // - 1 (7)". When the wins are level the first team is named.
    const Case cases[] = {
        // Series 1 of the list: club 1 (one win) against club 2 (three wins): the right side leads.
        {"right leads", {0, 2, 3, 2, 1, 1, 2, 3}, 4, QStringLiteral("T03 3 - 1 (7)"), 1, 2},
        {"level", {0, 2, 3, 2}, 0, QStringLiteral("T01 2 - 2 (7)"), 0, 3},
        {"left leads", {0, 4, 3, 1}, 0, QStringLiteral("T01 4 - 1 (7)"), 0, 3},
    };
    for (const Case& c : cases) {
        const BracketBoxView view = bracketBoxView(c.list, c.offset, &tournament, 1, 0, false, false);
        EXPECT_EQ(view.form, BracketBoxForm::Series) << c.name;
        EXPECT_EQ(view.middle, QStringLiteral("VS")) << c.name;
        EXPECT_EQ(view.score, c.score) << c.name;
        // Only the score text puts the leader first. The two places keep the order of the list,
        // even when the right side leads.
        EXPECT_EQ(view.places[kBracketHome].team, team(c.left)) << c.name;
        EXPECT_EQ(view.places[kBracketHome].name, seeded(c.left)) << c.name;
        EXPECT_EQ(view.places[kBracketAway].team, team(c.right)) << c.name;
        EXPECT_EQ(view.places[kBracketAway].name, seeded(c.right)) << c.name;
        EXPECT_FALSE(view.outerPlacesShown) << c.name;
    }
}

TEST_F(BracketBox, InNorthAmericaTheFirstTeamStandsOnTheRightAfterAt)
{
    // The order of the places depends on the nation of the tournament's league, so the nation is
    // set there and not on the tournament.
    world.league->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.canada));
    // Without this the box would use the ordinary order and the checks below would fail for a
    // reason that is hard to see.
    ASSERT_TRUE(tournament.IsNorthAmerican());
    setFormat(tournament, 1, 4);
    const BracketBoxView view = bracketBoxView({0, 3, 3, 1}, 0, &tournament, 1, 0, false, false);
    EXPECT_EQ(view.middle, QStringLiteral("AT"));
    EXPECT_EQ(view.places[kBracketHome].team, team(3));
    EXPECT_EQ(view.places[kBracketAway].team, team(0));
    // The wins go with their teams: the first team, now on the right, leads.
    EXPECT_EQ(view.score, QStringLiteral("T01 3 - 1 (7)"));

    // The same tournament changes its answer as soon as the league's nation changes, so the rule
    // is worked out anew at each call.
    world.league->m_nNationIndex = uint16_t(rkv_test::FixtureWorld::nationIndex(world.sweden));
    EXPECT_FALSE(tournament.IsNorthAmerican());
    EXPECT_EQ(bracketBoxView({0, 3, 3, 1}, 0, &tournament, 1, 0, false, false).middle, QStringLiteral("VS"));
}

TEST_F(BracketBox, AByeShowsTheOneTeamAndPass)
{
    // A bye is one known team opposite the id -1. The wins play no part, as "PASS" takes the place
    // of the score.
    const BracketBoxView left = bracketBoxView({0, 0, -1, 0}, 0, &tournament, 1, 0, false, false);
    EXPECT_EQ(left.form, BracketBoxForm::ByeLeft);
    EXPECT_EQ(left.score, QStringLiteral("PASS"));
    EXPECT_EQ(left.places[kBracketHome].team, team(0));
    EXPECT_EQ(left.places[kBracketHome].name, seeded(0));
    EXPECT_EQ(left.places[kBracketAway].team, nullptr);
    // The free side of a bye has an empty name, unlike the " - " shown for a team that is still
    // unknown.
    EXPECT_TRUE(left.places[kBracketAway].name.isEmpty());
    EXPECT_TRUE(left.middle.isEmpty());

    // With the ids swapped the team stays on its own side, and the form tells which side that is.
    const BracketBoxView right = bracketBoxView({-1, 0, 2, 0}, 0, &tournament, 1, 0, false, false);
    EXPECT_EQ(right.form, BracketBoxForm::ByeRight);
    EXPECT_EQ(right.score, QStringLiteral("PASS"));
    EXPECT_EQ(right.places[kBracketAway].team, team(2));
    EXPECT_EQ(right.places[kBracketHome].team, nullptr);
}

TEST_F(BracketBox, TableFormatsShowNoSeeds)
{
    // The pairings from SetUp are still in place and would give club 0 the seed #1, so the missing
    // number is due to the type alone.
    for (int type : {27, 31, 38, 81, 96}) {
        tournament.m_iType = type;
        const BracketBoxView view = bracketBoxView({0, 1, 3, 0}, 0, &tournament, 1, 0, false, false);
        EXPECT_EQ(view.places[kBracketHome].name, link(team(0), QStringLiteral("T01"))) << type;
    }
    tournament.m_iType = 16;  // a playoff type seeded by its quarter-finals, which this tournament lacks
    // The semi-final pairings remain, but this type does not fall back on them: without
    // quarter-finals the name has no number.
    tournament.m_iFirstRound = ROUND_QUARTER_FINALS;
    EXPECT_EQ(bracketBoxView({0, 1, 3, 0}, 0, &tournament, 1, 0, false, false).places[kBracketHome].name,
              link(team(0), QStringLiteral("T01")));
}

TEST_F(BracketBox, LinksOfAnEarlierSeasonCarryThatSeasonsAbbreviation)
{
    auto* record = new TeamSeasonRecord(team(0)->id);
    // Only the year 2016 has a record. The year 2017 finds none and falls back on the current
    // abbreviation, as does year 0.
    record->seasonYear = 2016;
    record->abbreviation = QStringLiteral("OLD");
    team(0)->seasonRecords.append(record);
    EXPECT_EQ(bracketTeamName(&tournament, team(0), 2016, false), link(team(0), QStringLiteral("OLD")));
    EXPECT_EQ(bracketTeamName(&tournament, team(0), 2017, false), link(team(0), QStringLiteral("T01")));
    EXPECT_EQ(bracketTeamName(&tournament, team(0), 0, false), link(team(0), QStringLiteral("T01")));

    // National teams always show their current abbreviation, as national-team links.
    CTeam national;
    // The id equals that of club 0 on purpose or not, but the type decides the link: it must lead
    // to a national team and not to a club.
    national.id = 0;
    national.teamType = TEAM_TYPE_NATIONAL;
    national.displayAbbreviation = QStringLiteral("CAN");
    // A record for the very year asked for, whose "XXX" would appear if national teams followed
    // the rule for clubs.
    auto* old = new TeamSeasonRecord(0);
    old->seasonYear = 2016;
    old->abbreviation = QStringLiteral("XXX");
    national.seasonRecords.append(old);
    EXPECT_EQ(bracketTeamName(nullptr, &national, 2016, false), link(&national, QStringLiteral("CAN"), true));
    // Without a team there is nothing to link, so a plain dash is returned, even when the
    // tournament is missing as well.
    EXPECT_EQ(bracketTeamName(nullptr, nullptr, 0, true), QStringLiteral(" - "));
}

TEST_F(BracketBox, QualifierBoxShowsTheWinnersOfRoundFive)
{
    // Two wins decide a series of this round: club 0 is through with 2 - 1, while 1 - 1 leaves the
    // other place open.
    setFormat(tournament, 5, 2);
    tournament.m_lRound5 = {series(0, 1, 2, 1), series(2, 3, 1, 1)};
    // The list is empty because a qualifier box takes its teams from the tournament's own round.
    const BracketBoxView view = bracketBoxView({}, 0, &tournament, 5, 0, true, false);
    EXPECT_EQ(view.form, BracketBoxForm::Qualifier2);
    EXPECT_EQ(view.score, QStringLiteral("ADVANCE TO PLAYOFFS"));
    EXPECT_TRUE(view.middle.isEmpty());
    // Series 0 on the left ("Away"), without a seed; series 1 still undecided.
    EXPECT_EQ(view.places[kBracketAway].team, team(0));
    EXPECT_EQ(view.places[kBracketAway].name, link(team(0), QStringLiteral("T01")));
    EXPECT_EQ(view.places[kBracketHome].team, nullptr);
    EXPECT_EQ(view.places[kBracketHome].name, QStringLiteral(" - "));
    EXPECT_FALSE(view.outerPlacesShown);

    // The second win for club 3 fills the open place; the box is built from the series as they
    // stand at the call.
    tournament.m_lRound5[1] = series(2, 3, 1, 2);
    EXPECT_EQ(bracketBoxView({}, 0, &tournament, 5, 0, true, false).places[kBracketHome].team, team(3));
}

TEST_F(BracketBox, QualifierBoxOfRoundSixHasFourPlaces)
{
    // One win is enough in this round, so 0 - 0 is the only undecided score used here.
    setFormat(tournament, 6, 1);
    // Series 1 is undecided; from left to right the places show series 1, 0, 2, 3.
    tournament.m_lRound6 = {series(0, 1, 1, 0), series(2, 3, 0, 0), series(1, 2, 0, 1), series(3, 0, 1, 0)};
    const BracketBoxView view = bracketBoxView({}, 0, &tournament, 6, 0, true, false);
    EXPECT_EQ(view.form, BracketBoxForm::Qualifier4);
    EXPECT_TRUE(view.outerPlacesShown);
    EXPECT_EQ(view.places[kBracketAway2].team, nullptr);
    EXPECT_EQ(view.places[kBracketAway2].name, QStringLiteral(" - "));
    // The series fill the places from the middle outwards: series 0 goes to Away, 1 to Away2, 2 to
    // Home and 3 to Home2. The winners are therefore clubs 0, 2 and 3, with Away2 open.
    EXPECT_EQ(view.places[kBracketAway].team, team(0));
    EXPECT_EQ(view.places[kBracketHome].team, team(2));
    EXPECT_EQ(view.places[kBracketHome2].team, team(3));

    // A list with fewer series leaves the missing places empty.
    tournament.m_lRound6 = {series(0, 1, 1, 0)};
    // With one series in the list, the places for series 1 to 3 must not be read from it; they
    // show the dash of an undecided series.
    const BracketBoxView short6 = bracketBoxView({}, 0, &tournament, 6, 0, true, false);
    EXPECT_EQ(short6.places[kBracketAway].team, team(0));
    EXPECT_EQ(short6.places[kBracketHome2].name, QStringLiteral(" - "));
}

TEST_F(BracketBox, RelegationBoxShowsTheLosersOfTheSemiFinals)
{
    // Three wins decide a semi-final, so 3 - 1 sends club 3 to relegation and 0 - 3 sends club 1.
    // As in the qualifier box, series 0 fills the left place.
    setFormat(tournament, 1, 3);
    tournament.m_lRound1 = {series(0, 3, 3, 1), series(1, 2, 0, 3)};
    const BracketBoxView view = bracketBoxView({}, 0, &tournament, 1, 0, false, true);
    EXPECT_EQ(view.form, BracketBoxForm::Relegation);
    EXPECT_EQ(view.score, QStringLiteral("ADVANCE TO RELEGATION"));
    EXPECT_EQ(view.places[kBracketAway].team, team(3));
    EXPECT_EQ(view.places[kBracketHome].team, team(1));

    // This type changes the heading only: club 3, the loser of series 0, still stands on the left.
    tournament.m_iType = 30;
    // At 2 - 2 of 3 there is no loser yet, so the place stays empty instead of showing a team too
    // early.
    tournament.m_lRound1[1] = series(1, 2, 2, 2);  // undecided
    const BracketBoxView winner = bracketBoxView({}, 0, &tournament, 1, 0, false, true);
    EXPECT_EQ(winner.score, QStringLiteral("WINNER"));
    EXPECT_EQ(winner.places[kBracketAway].team, team(3));
    EXPECT_EQ(winner.places[kBracketHome].team, nullptr);
    EXPECT_EQ(winner.places[kBracketHome].name, QStringLiteral(" - "));
}

TEST_F(BracketBox, BadInputGivesAnEmptyOrUndecidedBox)
{
    setFormat(tournament, 1, 4);
    // Club 0 with one win against club 3 with two. The four numbers make one complete series, so
    // only offset 0 can be read in full.
    const QList<int> one = {0, 1, 3, 2};
    struct Case
    {
        const char* name;
        QList<int> list;
        int offset;
        const CTournament* tournament;
        int round;
        bool qualifier, relegation;
        BracketBoxForm form;
    };
    CTournament noRounds;  // no series in any round and no formats
    noRounds.m_lRound5 = {series(0, 1, 0, 0)};
    // A list with entries gives a Series box even when its offset or ids are useless. With an
    // empty list the flags decide, and the box is Empty when there is no flag, no tournament or no
    // series for the round.
    const Case cases[] = {
        {"offset past the end", one, 4, &tournament, 1, false, false, BracketBoxForm::Series},
        {"offset cut short", one, 2, &tournament, 1, false, false, BracketBoxForm::Series},
        {"negative offset", one, -4, &tournament, 1, false, false, BracketBoxForm::Series},
        {"ids naming no team", {99, 1, -7, 2}, 0, &tournament, 1, false, false, BracketBoxForm::Series},
        {"round beyond 7", one, 0, &tournament, 12, false, false, BracketBoxForm::Series},
        {"no tournament, qualifier", {}, 0, nullptr, 5, true, false, BracketBoxForm::Empty},
        {"no tournament, relegation", {}, 0, nullptr, 1, false, true, BracketBoxForm::Empty},
        {"neither flag", {}, 0, &tournament, 1, false, false, BracketBoxForm::Empty},
        {"qualifier without round 5 or 6", {}, 0, &tournament, 5, true, false, BracketBoxForm::Empty},
        {"relegation without semi-finals", {}, 0, &noRounds, 1, false, true, BracketBoxForm::Empty},
    };
    for (const Case& c : cases) {
        const BracketBoxView view =
            bracketBoxView(c.list, c.offset, c.tournament, c.round, 0, c.qualifier, c.relegation);
        EXPECT_EQ(view.form, c.form) << c.name;
        // Picks out the three cases with a bad offset. The other two cases that use a list are
        // checked on their own after the loop.
        if (c.form == BracketBoxForm::Series && c.list.size() == 4 && c.offset != 0) {
            EXPECT_EQ(view.places[kBracketHome].name, QStringLiteral(" - ")) << c.name;
            EXPECT_EQ(view.places[kBracketAway].name, QStringLiteral(" - ")) << c.name;
            EXPECT_TRUE(view.score.isEmpty()) << c.name;
        }
    }
    // Ids that name no team: an undecided series of two unknown teams, no score.
    const BracketBoxView unknown = bracketBoxView({99, 1, -7, 2}, 0, &tournament, 1, 0, false, false);
    EXPECT_EQ(unknown.places[kBracketHome].team, nullptr);
    EXPECT_EQ(unknown.places[kBracketAway].team, nullptr);
    // The list does hold wins, 1 and 2, but without a known team there is no leader to name, so
    // the score is left out.
    EXPECT_TRUE(unknown.score.isEmpty());
    // A round beyond 7 still shows the series, without a format.
    EXPECT_EQ(bracketBoxView(one, 0, &tournament, 12, 0, false, false).score, QStringLiteral("T04 2 - 1 "));
    // A tournament without formats decides no qualifier series: 0 wins do not reach a format of 0.
    const BracketBoxView undecided = bracketBoxView({}, 0, &noRounds, 5, 0, true, false);
    // The series exists, so the box is not Empty; it merely has no winner to show.
    EXPECT_EQ(undecided.form, BracketBoxForm::Qualifier2);
    EXPECT_EQ(undecided.places[kBracketAway].team, nullptr);
    // A series list without a tournament: club ids, no seeds, no format.
    const BracketBoxView bare = bracketBoxView(one, 0, nullptr, 1, 0, false, false);
    // The club is found by its id alone, while the seed needs the tournament and is therefore
    // missing.
    EXPECT_EQ(bare.places[kBracketHome].name, link(team(0), QStringLiteral("T01")));
    // The space at the end belongs to the text: it stands before the format, which is empty here.
    EXPECT_EQ(bare.score, QStringLiteral("T04 2 - 1 "));
}
