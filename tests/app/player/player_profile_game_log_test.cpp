// The player profile's game log without widgets: skater and goalie rows newest first, the links to the game and the
// clubs, all-star and tournament games, lines whose game or league is gone, and the figures without a divisor.
#include "app/player/player_profile_game_log.h"
#include "app/player/player_profile_links.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr uint16_t kPlayerProfileGameLogTournamentLeague = 9999;

Game* makeGame(int id, const QDate& date, int home, int away, uint16_t type, int tournamentKey = -1)
{
    auto* game = new Game;
    game->m_iId = id;
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(home);
    game->m_nAwayTeamId = uint16_t(away);
    game->m_nType = type;
    game->m_iTournamentId = tournamentKey;
    game->m_iLeagueId = tournamentKey >= 0 ? -1 : 0;
    game->m_bPlayed = true;
    return game;
}

template <class Line>
Line* line(int teamId, int leagueId, uint16_t kind, int index, int tournamentKey = -1)
{
    auto* l = new Line;
    l->year = 2020;
    l->teamId = uint16_t(teamId);
    l->leagueId = uint16_t(leagueId);
    l->gameKind = kind;
    l->sequence = uint16_t(index);
    l->competitionId = tournamentKey;
    l->gamesPlayed = 1;
    return l;
}

// The fixture league's clubs 0 to 3 (the player's is club 0). League games 0 (club 0 at home to club 1) and 1
// (club 0 away at club 2), all-star game 0 (all-star teams 0 and 1), and game 0 of the playoffs with key 7 of the
// 2020 season (club 3 at home to club 0).
class ProfileGameLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->teamType = TEAM_TYPE_ALL_STAR;
            team->name = QStringLiteral("All-Stars %1").arg(i + 1);
            team->abbreviation = QStringLiteral("AS%1").arg(i + 1);
            g_AllStarTeamList.append(team);
        }
        league().m_lGames = {makeGame(0, QDate(2020, 11, 10), 0, 1, GAME_REGULAR_SEASON),
                             makeGame(1, QDate(2020, 11, 20), 2, 0, GAME_REGULAR_SEASON)};
        league().m_lAllStarGames = {makeGame(0, QDate(2021, 1, 30), 0, 1, GAME_ALL_STAR)};
        playoffs = new CTournament;
        playoffs->m_iId = 0;
        playoffs->m_iKey = 7;
        playoffs->m_dateStart = QDate(2021, 4, 10);
        playoffs->m_lGames = {makeGame(0, QDate(2021, 4, 12), 3, 0, GAME_PLAYOFFS, 7)};
        g_TournamentList.append(playoffs);
    }
    void TearDown() override
    {
        qDeleteAll(league().m_lGames);
        league().m_lGames.clear();
        qDeleteAll(league().m_lAllStarGames);
        league().m_lAllStarGames.clear();
        qDeleteAll(playoffs->m_lGames);
        playoffs->m_lGames.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_AllStarTeamList);
        g_AllStarTeamList.clear();
    }

    CLeague& league() const { return *world.league; }
    CTeam* club(int i) const { return world.teams.at(i); }
    QString teamLink(const CTeam* team, bool fullName) const
    {
        return profileLinkText(QStringLiteral("team"), QString::number(team->id),
                               fullName ? team->GetFullName(-1) : team->GetAbbreviation());
    }
    static QString scoreLink(const Game& game, const QString& key)
    {
        return profileLinkText(QStringLiteral("Score"), key, numericDateText(game.GetDate()));
    }

    FixtureWorld world;
    CTournament* playoffs = nullptr;
};

}  // namespace

TEST_F(ProfileGameLog, ASkaterGetsARowPerGameNewestFirstWithItsLinks)
{
    CPlayer* skater = world.addFictionalPlayer(club(0), 0, POSITION_CENTRE, 5);
    const int league0 = league().m_iId;
    skater->SkaterStatLines = {line<SkaterGameLine>(0, league0, 1, 0),
                               line<SkaterGameLine>(0, league0, 1, 1),
                               line<SkaterGameLine>(0, league0, 1, 50),  // names no game
                               line<SkaterGameLine>(0, 77, 1, 0),        // a league that is gone
                               line<SkaterGameLine>(0, league0, 2, 0),
                               line<SkaterGameLine>(0, kPlayerProfileGameLogTournamentLeague, 5, 0, 7),
                               line<SkaterGameLine>(0, kPlayerProfileGameLogTournamentLeague, 5, 3, 7)};  // past the playoffs' games

    const GameLog log = gameLogRows(skater);

    EXPECT_FALSE(log.goalie);
    EXPECT_EQ(log.headerTeam, club(0));
    EXPECT_EQ(log.widths.size(), 24);
    EXPECT_EQ(log.headers.size(), 24);
    EXPECT_EQ(log.headers.first(), QStringLiteral("DATE"));
    EXPECT_EQ(log.headers.last(), QStringLiteral("FO%"));
    ASSERT_EQ(log.rows.size(), 4);
    const Game& final = *playoffs->m_lGames.first();
    const Game& allStar = *league().m_lAllStarGames.first();
    const Game& away = *league().m_lGames.at(1);
    const Game& home = *league().m_lGames.at(0);
    struct Expected {
        const Game* game;
        QString key;
        ProfileTableCell team;
        ProfileTableCell opponent;
    };
    const auto linkCell = [](const QString& text) {
        ProfileTableCell cell;
        cell.link = text;
        return cell;
    };
    const auto plainCell = [](const QString& text) {
        ProfileTableCell cell;
        cell.text = text;
        return cell;
    };
    const Expected expected[] = {
        {&final, "0_7_-1_3", linkCell(teamLink(club(0), false)), linkCell(teamLink(club(3), false))},
        {&allStar, "0_-1_0_4", plainCell("AS1"), plainCell("AS2")},
        {&away, "1_-1_0_0", linkCell(teamLink(club(0), false)), linkCell(teamLink(club(2), false))},
        {&home, "0_-1_0_0", linkCell(teamLink(club(0), false)), linkCell(teamLink(club(1), false))},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const GameLogRow& row = log.rows.at(i);
        EXPECT_EQ(row.game, expected[i].game);
        ASSERT_EQ(row.cells.size(), 24);
        EXPECT_EQ(row.cells.at(0).link, scoreLink(*expected[i].game, expected[i].key));
        EXPECT_EQ(row.cells.at(1).link, expected[i].team.link);
        EXPECT_EQ(row.cells.at(1).text, expected[i].team.text);
        EXPECT_EQ(row.cells.at(2).link, expected[i].opponent.link);
        EXPECT_EQ(row.cells.at(2).text, expected[i].opponent.text);
    }
}

TEST_F(ProfileGameLog, SkaterFiguresAndTheirFormsWithoutFaceoffs)
{
    CPlayer* skater = world.addFictionalPlayer(club(0), 0, POSITION_CENTRE, 5);
    struct Case {
        const char* what;
        uint16_t faceoffs;
        uint16_t won;
        QString percentage;
        int lost;
    };
    const Case cases[] = {
        {"no faceoffs", 0, 0, "-", 0},
        {"three of seven", 7, 3, "42.9", 4},
        {"all of them", 4, 4, "100.0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qDeleteAll(skater->SkaterStatLines);
        auto* l = line<SkaterGameLine>(0, league().m_iId, 1, 0);
        l->goals = 2;
        l->assists = 1;
        l->plusMinus = -2;
        l->shotsOnGoal = 5;
        l->extraCountersD[0] = 3;  // missed shots
        l->shotsBlocked = 1;
        l->penaltyMinutes = 4;
        l->hits = 6;
        l->takeaways = 2;
        l->giveaways = 1;
        l->extraCountersD[1] = 22;  // shifts
        l->timeOnIce = 900;
        l->powerPlayTimeOnIce = 125;
        l->shorthandedTimeOnIce = 61;
        l->faceoffs = c.faceoffs;
        l->faceoffsWon = c.won;
        l->gameRating = 7.6;
        l->ratingDoubles[0] = 4.4;
        l->ratingDoubles[1] = 3.2;
        skater->SkaterStatLines = {l};

        const GameLog log = gameLogRows(skater);

        ASSERT_EQ(log.rows.size(), 1);
        const QVector<ProfileTableCell>& cells = log.rows.first().cells;
        QStringList texts;
        for (int col : {3, 4, 5, 17, 18, 19, 20, 23}) {
            EXPECT_FALSE(cells.at(col).value.isValid()) << col;
            texts << cells.at(col).text;
        }
        EXPECT_EQ(texts, QStringList({"8", "4", "3", clockText(1086, false), "02:05", "01:01", "15:00",
                                      c.percentage}));
        QList<int> numbers;
        for (int col : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22}) {
            EXPECT_TRUE(cells.at(col).value.isValid()) << col;
            numbers << cells.at(col).value.toInt();
        }
        EXPECT_EQ(numbers, QList<int>({2, 1, -2, 5, 3, 1, 4, 6, 2, 1, 22, c.won, c.lost}));
    }
}

TEST_F(ProfileGameLog, AGoalieShowsClubNamesAndASavePercentageOfZeroWithoutShots)
{
    CPlayer* goalie = world.addFictionalPlayer(club(0), 0, POSITION_GOALIE, 5);
    ASSERT_FALSE(goalie->IsSkater());
    struct Case {
        const char* what;
        uint16_t shots;
        uint16_t goals;
        QVariant percentageValue;
        QString percentageText;
        int saves;
    };
    const Case cases[] = {
        {"no shots", 0, 0, QVariant(0), QString(), 0},
        {"every shot a goal", 3, 3, QVariant(), ".000", 0},
        {"nine in ten", 30, 3, QVariant(), ".900", 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qDeleteAll(goalie->GoalieStatLines);
        auto* l = line<GoalieGameLine>(0, league().m_iId, 1, 1);
        l->shotsAgainst = c.shots;
        l->goalsAgainst = c.goals;
        l->timePlayed = 3600;
        l->gameRating = 6.5;
        goalie->GoalieStatLines = {l};

        const GameLog log = gameLogRows(goalie);

        EXPECT_TRUE(log.goalie);
        EXPECT_EQ(log.headers, QStringList({"DATE", "TEAM", "OPP.", "GR", "SA", "GA", "SV", "SV%", "TOI"}));
        EXPECT_EQ(log.widths, QList<int>({-75, 190, 190, 65, 65, 65, 65, 65, 65}));
        ASSERT_EQ(log.rows.size(), 1);
        const QVector<ProfileTableCell>& cells = log.rows.first().cells;
        ASSERT_EQ(cells.size(), 9);
        EXPECT_EQ(cells.at(1).link, teamLink(club(0), true));
        EXPECT_EQ(cells.at(2).link, teamLink(club(2), true));
        EXPECT_EQ(cells.at(3).text, numberText(0, 6.5));
        EXPECT_EQ(cells.at(4).value.toInt(), c.shots);
        EXPECT_EQ(cells.at(5).value.toInt(), c.goals);
        EXPECT_EQ(cells.at(6).value.toInt(), c.saves);
        EXPECT_EQ(cells.at(7).value, c.percentageValue);
        EXPECT_EQ(cells.at(7).text, c.percentageText);
        EXPECT_EQ(cells.at(8).value, QVariant(QStringLiteral("60:00")));
    }
}

TEST_F(ProfileGameLog, MissingTeamsShowADashAndNoPlayerNoRows)
{
    CPlayer* skater = world.addFictionalPlayer(club(0), 0, POSITION_CENTRE, 5);
    league().m_lGames.at(0)->m_nAwayTeamId = 40;  // a club that is gone
    skater->SkaterStatLines = {line<SkaterGameLine>(0, league().m_iId, 1, 0)};

    const GameLog log = gameLogRows(skater);

    ASSERT_EQ(log.rows.size(), 1);
    EXPECT_TRUE(log.rows.first().cells.at(2).link.isEmpty());
    EXPECT_EQ(log.rows.first().cells.at(2).text, QStringLiteral("-"));

    const GameLog none = gameLogRows(nullptr);
    EXPECT_FALSE(none.goalie);
    EXPECT_EQ(none.headers.size(), 24);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.headerTeam, nullptr);
}
