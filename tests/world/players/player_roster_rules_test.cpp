// Who counts as a rookie in a league: age on 15 September against the rookie age limit, and the regular-season
// games of earlier seasons in the league or in leagues of its level.
#include "world/leagues/league_test_helpers.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a small world for each table row, gives one player a birth date and stat lines, and
// compares IsRookie for the first league with the row's answer. The judged league is added first
// and two more follow at levels 0.95 and 0.85, so the league numbers in the rows are the ids in
// the order of adding. Rows go into the goalie or the skater lines by the player's position. The
// first table varies age limit, level, schedule and games; the second varies the world's first
// season and its mode. A fresh world for each row keeps players and rules from leaking into the
// next.
struct EarlierLine
{
    uint16_t year;
    int league;  // 0 the league judged, 1 a league of about its level, 2 a weaker league
    uint16_t games;
    // Rows that leave this out get a kind that counts; the playoff row sets 5, and its 80 games
    // leave him a rookie.
    uint16_t kind = 1;
};

struct RookieCase
{
    const char* name;
    // Matters for goalies: at 0.9 a goalie of 22 with 40 games is refused for his games, at 0.89
    // the same goalie passes on his age alone.
    double level;  // of the league judged
    // Sets how far a skater may be over the limit. Senior with limit 18 allows 18 + 7 = 25 and
    // refuses 26; major junior with limit 16 allows 16 + 2 = 18 and refuses 19.
    int32_t leagueType;
    bool goalie;
    int ageOnSeptember15;
    // 0 switches the age test off, so a goalie of 27 without games still passes.
    uint16_t rookieAgeLimit;
    // Scales the games allowed in a single earlier season: 25 of 82 pass and 26 do not, 15 of 50
    // pass and 16 do not.
    uint16_t gamesPerTeam;
    // Lines are grouped by year before they are judged. Two lines of 10 games in 2018 make one
    // season of 20, which passes, while 4 and 3 games in two seasons already fail. Over two
    // seasons 6 games in all still pass.
    std::vector<EarlierLine> lines;
    bool rookie;
};

TEST(PlayerRookie, FollowsTheAgeLimitAndTheEarlierGames)
{
    // The season is 2019 (15 January 2020 is today), so 15 September 2019 is the day the age is taken.
    const RookieCase cases[] = {
        {"major-league goalie of 27 without games, no age limit", 1.0, LEAGUE_SENIOR, true, 27, 0, 82, {}, true},
        {"major-league goalie of 27, limit 20", 1.0, LEAGUE_SENIOR, true, 27, 20, 82, {}, true},
        {"major-league goalie of 27, limit 19 (27 is over 19 + 7)", 1.0, LEAGUE_SENIOR, true, 27, 19, 82, {}, false},
        {"goalie of a major league a tenth under the top is judged by his games", 0.9, LEAGUE_SENIOR, true, 22, 20,
         82, {{2018, 0, 40}}, false},
        {"goalie of a league just under the major level is judged by his age", 0.89, LEAGUE_SENIOR, true, 22, 20, 82,
         {{2018, 0, 40}}, true},
        {"other goalie at the limit + 2, whatever his games", 0.72, LEAGUE_SENIOR, true, 22, 20, 82,
         {{2017, 0, 60}, {2018, 0, 60}}, true},
        {"other goalie over the limit + 2", 0.72, LEAGUE_SENIOR, true, 23, 20, 82, {}, false},
        {"skater over the limit + 7 in a senior league", 1.0, LEAGUE_SENIOR, false, 26, 18, 82, {}, false},
        {"skater at the limit + 7 in a senior league", 1.0, LEAGUE_SENIOR, false, 25, 18, 82, {}, true},
        {"skater over the limit + 2 in a junior league", 1.0, LEAGUE_MAJOR_JUNIOR, false, 19, 16, 68, {}, false},
        {"one earlier season of 25 games", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2018, 0, 25}}, true},
        {"one earlier season of 26 games", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2018, 0, 26}}, false},
        {"short season: 15 games allowed", 1.0, LEAGUE_SENIOR, false, 22, 0, 50, {{2018, 0, 15}}, true},
        {"short season: 16 games too many", 1.0, LEAGUE_SENIOR, false, 22, 0, 50, {{2018, 0, 16}}, false},
        {"two seasons of 3 and 2 games", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2017, 0, 3}, {2018, 0, 2}}, true},
        {"two seasons of 4 and 3 games", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2017, 0, 4}, {2018, 0, 3}}, false},
        {"three seasons of one game", 1.0, LEAGUE_SENIOR, false, 22, 0, 82,
         {{2016, 0, 1}, {2017, 0, 1}, {2018, 0, 1}}, false},
        {"two lines of one season are one season", 1.0, LEAGUE_SENIOR, false, 22, 0, 82,
         {{2018, 0, 10}, {2018, 1, 10}}, true},
        {"two seasons in three lines are two seasons", 1.0, LEAGUE_SENIOR, false, 22, 0, 82,
         {{2017, 0, 2}, {2018, 0, 2}, {2017, 1, 2}}, true},
        {"five seasons of no games count as none", 1.0, LEAGUE_SENIOR, false, 22, 0, 82,
         {{2014, 0, 0}, {2015, 0, 0}, {2016, 0, 0}, {2017, 0, 0}, {2018, 0, 0}}, true},
        {"five seasons of one game", 1.0, LEAGUE_SENIOR, false, 22, 0, 82,
         {{2014, 0, 1}, {2015, 0, 1}, {2016, 0, 1}, {2017, 0, 1}, {2018, 0, 1}}, false},
        {"this season's games do not count", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2019, 0, 80}}, true},
        {"playoff games do not count", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2018, 0, 80, 5}}, true},
        {"games of a league of its level count", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2018, 1, 30}}, false},
        {"games of a weaker league do not", 1.0, LEAGUE_SENIOR, false, 22, 0, 82, {{2018, 2, 80}}, true},
    };
    for (const RookieCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
        CLeague* judged = world.addLeague(c.gamesPerTeam);
        judged->m_iLeagueType = c.leagueType;
        judged->m_dLevel = c.level;
        // Set while the judged league is the newest, so that last() is its entry; it has to come
        // before the two addLeague calls below.
        g_RulesList.last()->AgeRuleValue = c.rookieAgeLimit;
        // Close enough to a judged league of 1.0 for its games to count, while 0.85 below is too
        // weak. The rows that use leagues 1 and 2 all judge a league of level 1.0.
        world.addLeague()->m_dLevel = 0.95;
        world.addLeague()->m_dLevel = 0.85;
        CPlayer* player = world.addPlayer();
        player->Position = c.goalie ? POSITION_GOALIE : POSITION_CENTRE;
        // A birthday on the very day of the count: he has just reached the full age, so a
        // comparison that is a day off would show up.
        player->birthDate = QDate(2019 - c.ageOnSeptember15, 9, 15);
        ASSERT_EQ(player->GetAgeAtSeptember15(2019), c.ageOnSeptember15);
        for (const EarlierLine& earlier : c.lines) {
            // Goalies and skaters keep separate lists with separate line types, so the line must
            // go to the list that fits the position set above.
            if (c.goalie) {
                auto* line = new GoalieSeasonLine;
                line->year = earlier.year;
                line->leagueId = uint16_t(earlier.league);
                line->gameKind = earlier.kind;
                line->gamesPlayed = earlier.games;
                player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = earlier.year;
                line->leagueId = uint16_t(earlier.league);
                line->gameKind = earlier.kind;
                line->gamesPlayed = earlier.games;
                player->SkaterSeasonLines.append(line);
            }
        }
        EXPECT_EQ(player->IsRookie(judged->m_iId), c.rookie);
    }
}

TEST(PlayerRookie, NoLeagueNoRookie)
{
    rkv_test::LeagueWorld world;
    CPlayer* player = world.addPlayer();
    player->birthDate = QDate(2000, 1, 1);
    EXPECT_FALSE(player->IsRookie(-1));
    // 0 is the id the first league gets in the other tests, but none was added here. He is 19 and
    // has no games, so the refusal comes from the missing league.
    EXPECT_FALSE(player->IsRookie(0));
}

}  // namespace

// A new world's players come without the seasons they played before it: one who played the world's first season in
// the league (or a league of its level) at 22 or older was already an established professional there and is no
// rookie, that season or later; a younger one, one who played it in a weaker league, and one who came to the league
// later are judged by their lines; a historical world's players are judged by their records alone.
TEST(PlayerRookie, ANewWorldsEstablishedPlayersAreNoRookies)
{
    struct OpeningCase
    {
        const char* name;
        // 2019 makes the judged season the world's first, 2018 makes it the second.
        uint16_t firstSeason;
        // The established-player rule is expected in modes 0 and 1; 2 is the historical world,
        // where the same 24-year-old with 60 games stays a rookie.
        uint16_t gameMode;
        // The rule looks at his age in the first season, so with a first season of 2018 a 24 here
        // means 23 then, and a 22 means 21.
        int ageOnSeptember15;  // of the season judged, 2019
        bool goalie;
        // Lines of 2019 do not count as earlier games, so a refusal there can only come from the
        // established-player rule. The same holds for the 23-year-old with 10 games in 2018, as 10
        // is under the 25 allowed.
        std::vector<EarlierLine> lines;
        bool rookie;
    };
    const OpeningCase cases[] = {
        {"24 in the first season, playing it", 2019, 0, 24, false, {{2019, 0, 60}}, false},
        {"a goalie of 24 in the first season", 2019, 0, 24, true, {{2019, 0, 40}}, false},
        {"21 in the first season", 2019, 0, 21, false, {{2019, 0, 60}}, true},
        {"22 in the first season, in a league of its level", 2019, 1, 22, false, {{2019, 1, 60}}, false},
        {"24 in the first season, in a weaker league", 2019, 0, 24, false, {{2019, 2, 60}}, true},
        {"a season later: 23 then, in a weaker league", 2018, 0, 24, false, {{2018, 2, 60}}, true},
        {"a season later: 23 then, in the league, few games", 2018, 0, 24, false, {{2018, 0, 10}}, false},
        {"a season later: 21 then, a full season", 2018, 0, 22, false, {{2018, 0, 80}}, false},
        {"a season later: 21 then, few games", 2018, 0, 22, false, {{2018, 0, 10}}, true},
        {"not yet in the league in the first season", 2018, 0, 25, false, {}, true},
        {"a historical world's records alone", 2019, 2, 24, false, {{2019, 0, 60}}, true},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
        world.state.start_year = c.firstSeason;
        world.state.game_mode = c.gameMode;
        CLeague* judged = world.addLeague(82);
        judged->m_iLeagueType = LEAGUE_SENIOR;
        judged->m_dLevel = 1.0;
        // Above every age in the table (21 to 25), so the age limit decides no row.
        g_RulesList.last()->AgeRuleValue = 26;
        world.addLeague()->m_dLevel = 0.95;
        world.addLeague()->m_dLevel = 0.85;
        CPlayer* player = world.addPlayer();
        player->Position = c.goalie ? POSITION_GOALIE : POSITION_CENTRE;
        player->birthDate = QDate(2019 - c.ageOnSeptember15, 9, 15);
        for (const EarlierLine& earlier : c.lines) {
            if (c.goalie) {
                auto* line = new GoalieSeasonLine;
                line->year = earlier.year;
                line->leagueId = uint16_t(earlier.league);
                line->gameKind = earlier.kind;
                line->gamesPlayed = earlier.games;
                player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = earlier.year;
                line->leagueId = uint16_t(earlier.league);
                line->gameKind = earlier.kind;
                line->gamesPlayed = earlier.games;
                player->SkaterSeasonLines.append(line);
            }
        }
        EXPECT_EQ(player->IsRookie(judged->m_iId), c.rookie);
    }
}
