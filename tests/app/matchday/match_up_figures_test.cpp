// The match-up panels without widgets: shared ranks, earlier meetings, the player sides, injuries and bad ids.
#include "app/matchday/match_up_figures.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Six fictional clubs in one league, with games added by the tests. The games are raw pointers
// held in the league's two lists, so the fixture must free them itself.
class MatchUpFigures : public ::testing::Test
{
protected:
    // This body runs before the member `world` is destroyed, so the league and its lists still
    // exist here. Both lists are cleared after the deletes so that nothing torn down later meets a
    // dangling pointer.
    ~MatchUpFigures() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        qDeleteAll(world.league->m_lAllStarGames);
        world.league->m_lAllStarGames.clear();
    }

    // Takes team ids, not club positions, so callers pass `team(i)->id`. Ids that belong to no
    // club are accepted as well, which the bad-id test relies on. Both ids are cut to 16 bits.
    Game* addGame(int home, int away, bool played, int homeGoals = 0, int awayGoals = 0,
                  uint16_t type = GAME_REGULAR_SEASON)
    {
        auto* game = new Game;
        // All-star games go to their own list. The id below is the size of the chosen list before
        // the append, so it equals the game's position there and both lists count from 0.
        QList<Game*>& list = type == GAME_ALL_STAR ? world.league->m_lAllStarGames : world.league->m_lGames;
        game->m_iId = list.size();
        game->m_iLeagueId = world.league->GetId();
        // Each game in a list falls one day after the one before it, so the order of adding is
        // also the order of dates.
        game->m_Date = QDate(2020, 10, 1).addDays(list.size());
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_nType = type;
        game->m_bPlayed = played;
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
        list.append(game);
        return game;
    }

    // `i` is the club's position in the fixture, 0 to 5, and not its id.
    CTeam* team(int i) const { return world.teams.at(i); }

    FixtureWorld world{6};
};

// One case: each club's value of the row's statistic and the cell shown for club `shown`.
struct RankCase {
    // Name of the ranking row to look up. It must be one of the names `applyCase` handles,
    // otherwise all the clubs stay at zero.
    const char* row;
    QList<int> values;  // per club; for PP% and PK% the goals, with the chances below
    QList<int> chances;
    int shown;
    const char* cell;
};

// Gives each club a fresh stat line holding only the statistic under test, so nothing from the
// previous case can affect a rank. `value(i)` yields 0 past the end of a list, which lets the
// cases without percentages leave `chances` empty.
void applyCase(const RankCase& c, const QList<CTeam*>& teams)
{
    const QString row = QString::fromLatin1(c.row);
    for (int i = 0; i < teams.size(); ++i) {
        TeamStatLine& s = teams.at(i)->currentStatLine;
        s = TeamStatLine();
        const uint16_t v = uint16_t(c.values.value(i));
        if (row == QLatin1String("points_rnk")) {
            s.points = v;
        } else if (row == QLatin1String("goals_against_rnk")) {
            s.statCounters[TeamCounter::GoalsAgainst] = v;
        } else if (row == QLatin1String("pp_perc_rnk")) {
            s.statCounters[TeamCounter::PowerPlayGoals] = v;
            s.statCounters[TeamCounter::PowerPlayChances] = uint16_t(c.chances.value(i));
        } else if (row == QLatin1String("sh_perc_rnk")) {
            s.statCounters[TeamCounter::PowerPlayGoalsAgainst] = v;
            s.statCounters[TeamCounter::TimesShorthanded] = uint16_t(c.chances.value(i));
        }
    }
}

TEST_F(MatchUpFigures, EqualValuesShareOneRankWhateverTheirOrder)
{
    // A rank is one more than the number of better clubs. With 60, 50, 50, 50, 48, 10 the three
    // 50s share rank 2 and 48 is fifth. For goals against the lower value is better, so 30 is
    // third behind two 20s. Percentages are rounded: 3 of 16 is 18.75, shown as 19. A club with no
    // chances counts as 0 in both percentages, so its penalty killing ranks sixth and not level
    // with the clubs at 100.
    const RankCase cases[] = {
        {"points_rnk", {60, 50, 50, 50, 48, 10}, {}, 1, "50 (t-2)"},
        {"points_rnk", {50, 60, 48, 50, 10, 50}, {}, 3, "50 (t-2)"},
        {"points_rnk", {50, 60, 48, 50, 10, 50}, {}, 5, "50 (t-2)"},
        {"points_rnk", {60, 50, 50, 50, 48, 10}, {}, 4, "48 (5)"},
        {"points_rnk", {60, 50, 50, 50, 48, 10}, {}, 0, "60 (1)"},
        {"points_rnk", {10, 10, 10, 10, 10, 10}, {}, 5, "10 (t-1)"},
        {"goals_against_rnk", {30, 20, 20, 40, 50, 60}, {}, 2, "20 (t-1)"},
        {"goals_against_rnk", {30, 20, 20, 40, 50, 60}, {}, 0, "30 (3)"},
        {"pp_perc_rnk", {3, 1, 0, 0, 0, 0}, {16, 10, 20, 20, 20, 0}, 0, "19 (1)"},
        {"pp_perc_rnk", {3, 1, 2, 2, 0, 0}, {16, 10, 20, 20, 20, 0}, 2, "10 (t-2)"},
        {"pp_perc_rnk", {3, 1, 2, 2, 0, 0}, {16, 10, 20, 20, 20, 0}, 5, "0 (t-5)"},
        {"sh_perc_rnk", {2, 1, 0, 0, 0, 0}, {10, 10, 10, 10, 10, 0}, 5, "0 (6)"},
        {"sh_perc_rnk", {2, 1, 0, 0, 0, 0}, {10, 10, 10, 10, 10, 0}, 3, "100 (t-1)"},
    };
    for (const RankCase& c : cases) {
        applyCase(c, world.teams);
        // The shown club is at home, so its cell is read from `row.home`. The opponent is club 0,
        // or club 1 when club 0 itself is shown, so a club never meets itself.
        Game* game = addGame(team(c.shown)->id, team(c.shown == 0 ? 1 : 0)->id, false);
        // The expected cell is the same with and without tie-breaking: breaking ties must not
        // split a shared rank.
        for (bool breakTies : {true, false}) {
            const MatchUpRankings rankings =
                matchUpRankings(*game, world.league, team(c.shown), team(c.shown == 0 ? 1 : 0), breakTies);
            ASSERT_TRUE(rankings.available);
            ASSERT_EQ(rankings.rows.size(), 9);
            // Without this flag a missing or renamed row would skip the cell check and the case
            // would pass unnoticed.
            bool found = false;
            for (const MatchUpRankingRow& row : rankings.rows) {
                if (row.name != QLatin1String(c.row))
                    continue;
                found = true;
                EXPECT_EQ(row.home, QLatin1String(c.cell)) << c.row << " club " << c.shown;
            }
            EXPECT_TRUE(found) << c.row;
        }
    }
}

TEST_F(MatchUpFigures, RankingRowsKeepTheirNamesCaptionsAndAbbreviations)
{
    Game* game = addGame(team(0)->id, team(1)->id, false);
    const MatchUpRankings rankings = matchUpRankings(*game, world.league, team(0), team(1), true);
    EXPECT_EQ(rankings.caption, QStringLiteral("Team"));
    EXPECT_EQ(rankings.awayAbbreviation, team(1)->GetAbbreviation());
    EXPECT_EQ(rankings.homeAbbreviation, team(0)->GetAbbreviation());
    const QStringList names{"points_rnk", "goals_rnk", "goals_pp_rnk", "goals_sh_rnk", "goals_against_rnk",
                            "goals_against_pp_rnk", "goals_against_sh_rnk", "pp_perc_rnk", "sh_perc_rnk"};
    // The flags do not simply alternate: the first two rows are both true, and the switching
    // starts only from the second row.
    const QList<bool> alternate{true, true, false, true, false, true, false, true, false};
    ASSERT_EQ(rankings.rows.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(rankings.rows.at(i).name, names.at(i));
        EXPECT_EQ(rankings.rows.at(i).alternate, alternate.at(i)) << i;
    }
    EXPECT_EQ(rankings.rows.at(7).caption, QStringLiteral("PP%"));
    EXPECT_EQ(rankings.rows.at(8).caption, QStringLiteral("PK%"));
}

TEST_F(MatchUpFigures, AllStarGameAndMissingLeagueHaveNoRankings)
{
    Game* allStar = addGame(0, 1, false, 0, 0, GAME_ALL_STAR);
    MatchUpRankings rankings = matchUpRankings(*allStar, world.league, team(0), team(1), true);
    EXPECT_FALSE(rankings.available);
    EXPECT_EQ(rankings.caption, QStringLiteral("No info available"));
    EXPECT_TRUE(rankings.rows.isEmpty());

    // An ordinary game between ranked clubs, so the missing league alone makes the rankings
    // unavailable.
    Game* game = addGame(team(0)->id, team(1)->id, false);
    rankings = matchUpRankings(*game, nullptr, team(0), team(1), true);
    EXPECT_FALSE(rankings.available);
    EXPECT_TRUE(rankings.rows.isEmpty());
}

TEST_F(MatchUpFigures, TeamOutsideTheRankedListShowsNoRank)
{
    // An inactive club drops out of the ranked list. Its cells become "-" while the opponent's
    // cells are still filled.
    team(2)->active = false;
    Game* game = addGame(team(2)->id, team(1)->id, false);
    const MatchUpRankings rankings = matchUpRankings(*game, world.league, team(2), team(1), true);
    ASSERT_TRUE(rankings.available);
    for (const MatchUpRankingRow& row : rankings.rows) {
        EXPECT_EQ(row.home, QStringLiteral("-")) << row.name.toStdString();
        EXPECT_FALSE(row.away.isEmpty());
    }
    team(2)->active = true;
}

TEST_F(MatchUpFigures, MeetingsAreThePlayedGamesOfTheTwoTeamsEitherWayRound)
{
    addGame(team(0)->id, team(1)->id, true, 3, 2);
    addGame(team(1)->id, team(0)->id, true, 4, 1);
    addGame(team(0)->id, team(2)->id, true, 5, 0);  // another opponent
    addGame(team(0)->id, team(1)->id, false);       // not yet played
    Game* shown = addGame(team(0)->id, team(1)->id, false);

    const QList<MatchUpMeetingRow> rows = matchUpMeetingRows(*shown, world.league);
    ASSERT_EQ(rows.size(), 2);
    const QString a = team(0)->GetAbbreviation();
    const QString b = team(1)->GetAbbreviation();
    EXPECT_EQ(rows.at(0).teams, QStringLiteral("%1 @ %2").arg(b, a));
    // Scores follow the "away @ home" order of the teams text, so the away goals come first: a 3-2
    // home win reads "2 - 3".
    EXPECT_EQ(rows.at(0).score, QStringLiteral("2 - 3"));
    EXPECT_EQ(rows.at(1).teams, QStringLiteral("%1 @ %2").arg(a, b));
    EXPECT_EQ(rows.at(1).score, QStringLiteral("1 - 4"));
    EXPECT_EQ(rows.at(0).gameId, 0);
    EXPECT_FALSE(rows.at(0).date.isEmpty());

    EXPECT_TRUE(matchUpMeetingRows(*addGame(team(3)->id, team(4)->id, false), world.league).isEmpty());
    EXPECT_TRUE(matchUpMeetingRows(*shown, nullptr).isEmpty());
}

TEST_F(MatchUpFigures, AllStarMeetingsListEveryPlayedAllStarGame)
{
    addGame(0, 1, true, 7, 6, GAME_ALL_STAR);
    addGame(2, 3, true, 5, 4, GAME_ALL_STAR);
    addGame(0, 1, false, 0, 0, GAME_ALL_STAR);
    // The shown game has sides 4 and 5, which appear in neither played game. Both are listed all
    // the same, so all-star meetings are not matched by team; only the unplayed game is left out.
    Game* shown = addGame(4, 5, false, 0, 0, GAME_ALL_STAR);
    const QList<MatchUpMeetingRow> rows = matchUpMeetingRows(*shown, world.league);
    ASSERT_EQ(rows.size(), 2);
    // No all-star teams exist: the ids name nothing and the abbreviations stay empty.
    EXPECT_EQ(rows.at(1).teams, QStringLiteral(" @ "));
    EXPECT_EQ(rows.at(1).score, QStringLiteral("4 - 5"));
}

TEST_F(MatchUpFigures, TeamIdsOutsideTheirListsLeaveEmptyAbbreviations)
{
    // The meeting is still found, because the two ids match the shown game the other way round.
    // Only the abbreviations, which need real teams, come out empty.
    addGame(9000, 9001, true, 2, 1);
    Game* shown = addGame(9001, 9000, false);
    const QList<MatchUpMeetingRow> rows = matchUpMeetingRows(*shown, world.league);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).teams, QStringLiteral(" @ "));
}

TEST_F(MatchUpFigures, LeagueFallsBackToTheHomeTeamsLeague)
{
    Game* game = addGame(team(0)->id, team(1)->id, false);
    EXPECT_EQ(matchUpLeague(*game, team(0)), world.league);
    // The game's own league id no longer leads to the fixture league, so the answer has to come
    // from the home team. With no home team, or with its league id at -1, the result is null.
    game->m_iLeagueId = 77;
    EXPECT_EQ(matchUpLeague(*game, team(0)), world.league);
    EXPECT_EQ(matchUpLeague(*game, nullptr), nullptr);
    team(0)->leagueId = -1;
    EXPECT_EQ(matchUpLeague(*game, team(0)), nullptr);
    team(0)->leagueId = world.league->GetId();
}

TEST_F(MatchUpFigures, PlayerSideShowsFormIconsAndNothingWithoutAPlayer)
{
    CPlayer* goalie = world.addFictionalPlayer(team(0), 0, POSITION_GOALIE, 5, 27, world.league);
    // Pairs of streak counter and expected hot icons, where -1 stands for the cold icon and no hot
    // ones. Counters 3 and 5 give as many icons as their value, while 0 and 9 both give the cold
    // icon.
    for (const auto& c : {std::make_pair(0, -1), std::make_pair(3, 3), std::make_pair(5, 5), std::make_pair(9, -1)}) {
        goalie->StreakCounter = uint16_t(c.first);
        const MatchUpPlayerSide side = matchUpPlayerSide(team(0), goalie, true);
        EXPECT_EQ(side.hotIcons, c.second < 0 ? 0 : c.second) << c.first;
        EXPECT_EQ(side.coldIcon, c.second < 0) << c.first;
        EXPECT_EQ(side.name, QStringLiteral("%1 #%2").arg(goalie->GetFullName()).arg(goalie->JerseyNumber));
        EXPECT_EQ(side.header, team(0)->GetFullName(-1));
    }
    // Without a player the team header stays but the rest is blank. The cold icon is off too,
    // although a real player with a counter of 0 would show it.
    const MatchUpPlayerSide empty = matchUpPlayerSide(team(1), nullptr, true);
    EXPECT_EQ(empty.header, team(1)->GetFullName(-1));
    EXPECT_EQ(empty.player, nullptr);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_EQ(empty.hotIcons, 0);
    EXPECT_FALSE(empty.coldIcon);
    EXPECT_TRUE(matchUpPlayerSide(nullptr, nullptr, false).header.isEmpty());
}

TEST_F(MatchUpFigures, InjuriesSplitOutAndDayToDayPerSide)
{
    auto* sprain = new InjuryType;
    sprain->name = QStringLiteral("Sprained Wrist");
    g_InjuryTypeList.append(sprain);
    // An injury id is a position in the global list, so it is taken right after the append.
    const int injury = g_InjuryTypeList.size() - 1;
    CPlayer* out = world.addFictionalPlayer(team(0), 0, POSITION_CENTRE, 5, 25, world.league);
    CPlayer* knock = world.addFictionalPlayer(team(0), 0, POSITION_LEFT_WING, 5, 25, world.league);
    CPlayer* other = world.addFictionalPlayer(team(0), 0, POSITION_RIGHT_WING, 5, 25, world.league);
    out->InjuryId = injury;
    // `InjuryRecovering` decides the list: false puts an injured player under "Out", true under
    // "Day-To-Day".
    out->InjuryRecovering = false;
    knock->InjuryId = injury;
    knock->InjuryRecovering = true;
    knock->InjuryStage = 1;
    other->InjuryId = injury;
    other->InjuryRecovering = false;

    const MatchUpInjuries injuries = matchUpInjuries(team(0), team(1));
    EXPECT_EQ(injuries.outHomeCaption, QStringLiteral("Out for %1:").arg(team(0)->GetFullName(-1)));
    EXPECT_EQ(injuries.dayToDayHomeCaption, QStringLiteral("Day-To-Day for %1:").arg(team(0)->GetFullName(-1)));
    // Names are joined by ", " in the order the players were added. A side with nobody to list
    // reads "None".
    EXPECT_EQ(injuries.outHome, QStringLiteral("%1 (Sprained Wrist), %2 (Sprained Wrist)")
                                    .arg(out->GetShortName(), other->GetShortName()));
    EXPECT_EQ(injuries.dayToDayHome, QStringLiteral("%1 (Sprained Wrist)").arg(knock->GetShortName()));
    EXPECT_EQ(injuries.outAway, QStringLiteral("None"));
    EXPECT_EQ(injuries.dayToDayAway, QStringLiteral("None"));

    // An injury id that names no injury type keeps the entry without a name.
    other->InjuryId = 5000;
    // `other` is the last of the two players who are out, so his entry ends the text and shows the
    // empty brackets.
    EXPECT_TRUE(team(0)->GetInjuredListText(0).endsWith(QStringLiteral(" ()")));
    const MatchUpInjuries noTeams = matchUpInjuries(nullptr, nullptr);
    EXPECT_EQ(noTeams.outAway, QStringLiteral("None"));
    // The injuries are cleared before the type goes, so no player keeps an id pointing past the
    // end of the global list. `removeLast` relies on the sprain still being the last entry, and
    // the list does not free it, hence the delete.
    for (CPlayer* p : {out, knock, other})
        p->InjuryId = -1;
    g_InjuryTypeList.removeLast();
    delete sprain;
}

}  // namespace
