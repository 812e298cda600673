// The tournament group tables without widgets: groups by format and page, rows in order, lines, marks, bad data.
#include "app/standings/group_tables.h"

#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtCore/QtAlgorithms>
#include <gtest/gtest.h>

namespace {

// Tournament keys start here and ids at 0, so a team's record looked up by id instead of by key
// would not be found.
constexpr int32_t kKey = 4711;

// The fixture league's eight clubs, six national teams, a rules record of the tournaments' own and a manager who
// runs club 1 and national team 1 (the same id in two lists).
class GroupTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->teamType = TEAM_TYPE_NATIONAL;
            team->name = QStringLiteral("Nation %1").arg(i);
            team->nickname = QStringLiteral("Seniors");
            g_NationalTeamList.append(team);
        }
        tournamentRules = new LeagueRules;
        tournamentRules->PointsWin = 3;
        tournamentRules->PointsLossOvertime = 1;
        tournamentRules->PointsLossPenaltys = 1;
        // Level group games go to a shoot-out, as the tables' shoot-out records have them.
        tournamentRules->OvertimeDraw = false;
        tournamentRules->PenaltyShots = 3;
        // The national tables take their line from this record, which add() refers to by its index
        // in g_RulesList. The relegation page takes its line from world.rules, which the tests set
        // themselves.
        tournamentRules->RelegationTeams = 2;
        g_RulesList.append(tournamentRules);
        world.rules->PointsLossOvertime = 1;
        world.rules->PointsLossPenaltys = 1;
        manager.teamId = 1;
        manager.nationalTeamId = 1;
    }
    void TearDown() override
    {
        // Tournaments go first because their groups point to the national teams deleted next. The
        // rules record is taken out of the shared list before its deletion, so that no dangling
        // pointer stays there.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        g_RulesList.removeAll(tournamentRules);
        delete tournamentRules;
    }

    CTournament* add(int32_t type, uint16_t firstRound = 2)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = kKey + t->m_iId;
        t->m_iType = type;
        t->m_iFirstRound = firstRound;
        t->m_iLeagueId = world.league->m_iId;
        t->m_iRulesId = g_RulesList.indexOf(tournamentRules);
        t->m_sName = QStringLiteral("Fixture Cup");
        g_TournamentList.append(t);
        return t;
    }

    // A team's results in the tournament this season.
    static void played(CTeam* team, const CTournament& t, uint16_t wins, uint16_t losses, uint16_t points,
                       uint16_t overtimeLosses = 0, uint16_t shootoutWins = 0)
    {
        auto* record = new TeamStatLine;
        record->tournamentId = t.m_iKey;
        record->season = 2020;
        record->regulationWins = wins;
        // Home wins are half the wins rounded down, so three wins give one at home and two away.
        // Goals follow from the results: three wins and no loss make 10 for and 0 against. Points
        // are passed in and not computed, and no streak is set.
        record->homeRegulationWins = uint16_t(wins / 2);
        record->regulationLosses = losses;
        record->overtimeLosses = overtimeLosses;
        record->shootoutWins = shootoutWins;
        record->points = points;
        record->statCounters[TeamCounter::Goals] = uint16_t(3 * wins + 1);
        record->statCounters[TeamCounter::GoalsAgainst] = uint16_t(2 * losses);
        team->competitionRecords.append(record);
    }

    static CTeam* national(int i) { return g_NationalTeamList.at(i); }
    CTeam* club(int i) const { return world.teams.at(i); }

    static QStringList rowNames(const StandingsBlock& block)
    {
        QStringList names;
        for (const StandingsRow& row : block.rows)
            names << row.cells.at(2).text;
        return names;
    }
    static QVector<int> marked(const StandingsBlock& block)
    {
        QVector<int> positions;
        for (const StandingsRow& row : block.rows)
            if (row.separator)
                positions.append(row.position);
        return positions;
    }
    static QString cell(const StandingsBlock& block, int row, const char* header)
    {
        const int c = block.headers.indexOf(QString::fromLatin1(header));
        return c < 0 ? QStringLiteral("<none>") : block.rows.at(row).cells.at(c).text;
    }

    rkv_test::FixtureWorld world{8};
    LeagueRules* tournamentRules = nullptr;
    CPersonal manager;
};

}  // namespace

TEST_F(GroupTables, ANationalTournamentShowsItsGroupsWithTeamsInTableOrder)
{
    CTournament* t = add(45, 9);
    // The group is entered in the order 0, 1, 2, 3; points of 3, 9, 6 and 0 must bring it to 1, 2,
    // 0, 3.
    t->m_lGroup1 = {national(0), national(1), national(2), national(3)};
    played(national(0), *t, 1, 2, 3);
    played(national(1), *t, 3, 0, 9, 0, 1);
    played(national(2), *t, 2, 1, 6);
    played(national(3), *t, 0, 3, 0, 1);
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsSelectedTournament, world.league, &manager);
    ASSERT_EQ(blocks.size(), 1);  // the empty second group shows no block
    const StandingsBlock& b = blocks.first();
    EXPECT_TRUE(b.centred);
    EXPECT_EQ(b.headers, (QStringList{"Pos", " ", "Fixture Cup Group 1", "GP", "W", "L", "OT", "Loss PS", "PTS",
                                      "GF", "GA", "DIFF", "HOME", "AWAY", "S/O", "STRK"}));
    EXPECT_EQ(rowNames(b), (QStringList{"Nation 1 Seniors", "Nation 2 Seniors", "Nation 0 Seniors",
                                        "Nation 3 Seniors"}));
    // Three regulation wins and one in a shoot-out make four games and four wins.
    EXPECT_EQ(cell(b, 0, "GP"), QStringLiteral("4"));
    EXPECT_EQ(cell(b, 0, "W"), QStringLiteral("4"));
    EXPECT_EQ(cell(b, 0, "PTS"), QStringLiteral("9"));
    EXPECT_EQ(cell(b, 0, "GF"), QStringLiteral("11"));  // ten goals and the shootout win
    EXPECT_EQ(cell(b, 0, "DIFF"), QStringLiteral("11"));
    // played() counts 3 / 2 = 1 win at home and gives no home figure for the shoot-out win, so
    // away gets the rest: 4 - 1 = 3.
    EXPECT_EQ(cell(b, 0, "HOME"), QStringLiteral("1-0-0"));
    EXPECT_EQ(cell(b, 0, "AWAY"), QStringLiteral("3-0-0"));
    EXPECT_EQ(cell(b, 0, "S/O"), QStringLiteral("1-0"));
    // Nation 3 has three losses in regulation and one in overtime; they stand in separate columns
    // but all count as games.
    EXPECT_EQ(cell(b, 3, "OT"), QStringLiteral("1"));
    EXPECT_EQ(cell(b, 3, "GP"), QStringLiteral("4"));
    for (const StandingsRow& row : b.rows)
        EXPECT_EQ(row.teamKind, TEAM_TYPE_NATIONAL);
    // The manager's national team, not the club that shares its id; the tournament's line under the second.
    EXPECT_TRUE(b.rows.at(0).userTeam);
    EXPECT_FALSE(b.rows.at(1).userTeam || b.rows.at(2).userTeam || b.rows.at(3).userTeam);
    EXPECT_EQ(marked(b), QVector<int>{2});

    t->m_lGroup2 = {national(4), national(5)};
    EXPECT_EQ(tournamentGroupBlocks(t, kStandingsSelectedTournament, world.league, &manager).size(), 2);
}

TEST_F(GroupTables, GroupsOfEachNationalFormat)
{
    struct Case { int32_t type; int blocks; };
    // Each case is a type and the number of tables expected. All three groups and the participants
    // are filled for every type, so only the type can limit the number; 81 has eight tables on its
    // own page and none here.
    const Case cases[] = {{40, 2}, {41, 3}, {43, 3}, {57, 2}, {63, 2}, {46, 1}, {70, 1}, {81, 0}, {0, 0}};
    for (const Case& c : cases) {
        CTournament* t = add(c.type, 9);
        t->m_lGroup1 = {national(0), national(1)};
        t->m_lGroup2 = {national(2), national(3)};
        t->m_lGroup3 = {national(4), national(5)};
        t->m_lParticipants = {national(0), national(1), national(2), national(3), national(4), national(5)};
        const QVector<StandingsBlock> blocks =
            tournamentGroupBlocks(t, kStandingsSelectedTournament, world.league, &manager);
        ASSERT_EQ(blocks.size(), c.blocks) << c.type;
        // One table of every participant under the first group's title.
        if (c.type == 46) {
            // Six rows, while the first group holds two teams: the table is made from
            // m_lParticipants and takes just its title from the group.
            EXPECT_EQ(blocks.first().rows.size(), 6);
            EXPECT_EQ(blocks.first().headers.at(2), QStringLiteral("Fixture Cup Group 1"));
        }
    }
    // Without a first group the one-table formats show nothing.
    CTournament* empty = add(47, 9);
    empty->m_lParticipants = {national(0)};
    EXPECT_TRUE(tournamentGroupBlocks(empty, kStandingsSelectedTournament, world.league, &manager).isEmpty());
}

TEST_F(GroupTables, TheClubTournamentOfEightGroupsShowsEveryGroupBeforeAGameIsPlayed)
{
    CTournament* t = add(81, 9);
    // Seven groups are empty and still get a block, unlike the empty second group of type 45, so
    // blocks.at(2) is the third group by position.
    t->m_lGroup3 = {club(0), club(1)};
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsTournament, world.league, &manager);
    ASSERT_EQ(blocks.size(), 8);
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(blocks.at(g).headers.at(2), QStringLiteral("Fixture Cup Group %1").arg(g + 1));
        EXPECT_TRUE(marked(blocks.at(g)).isEmpty());
    }
    ASSERT_EQ(blocks.at(2).rows.size(), 2);
    // A club that has not played: zeros and no streak.
    const StandingsBlock& third = blocks.at(2);
    // No record was added for either club, so the row has to be built without any statistics for
    // this tournament.
    for (const char* header : {"GP", "W", "L", "PTS", "GF", "GA", "DIFF"})
        EXPECT_EQ(cell(third, 0, header), QStringLiteral("0")) << header;
    EXPECT_EQ(cell(third, 0, "STRK"), QStringLiteral("-"));
    EXPECT_EQ(third.rows.at(1).teamKind, TEAM_TYPE_CLUB);
    EXPECT_TRUE(third.rows.at(1).userTeam);  // club 1 is the manager's
}

TEST_F(GroupTables, AGroupStageDrawsItsLineFromTheTopOrAboveAPreRelegationRound)
{
    world.rules->RelegationTeams = 2;
    CTournament* t = add(25, 9);  // a relegation group
    for (int i = 0; i < 8; ++i)
        t->m_lParticipants.append(club(i));
    // Each club gets seven games, and club i has 3 * (7 - i) points: 21, 18 and so on down to 0.
    // No two are level, so the order of the rows is certain.
    for (int i = 0; i < 8; ++i)
        played(club(i), *t, uint16_t(7 - i), uint16_t(i), uint16_t(3 * (7 - i)));
    QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsRelegation, world.league, &manager);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.first().headers.at(2), QStringLiteral("Fixture Cup"));
    EXPECT_EQ(blocks.first().rows.size(), 8);
    EXPECT_EQ(marked(blocks.first()), QVector<int>{2});
    // The league also plays a pre-relegation round: the line lies two rows above the end.
    add(31, 9);
    blocks = tournamentGroupBlocks(t, kStandingsRelegation, world.league, &manager);
    EXPECT_EQ(marked(blocks.first()), QVector<int>{6});
    // Without a line position no row is marked.
    world.rules->RelegationTeams = 0;
    blocks = tournamentGroupBlocks(t, kStandingsRelegation, world.league, &manager);
    EXPECT_TRUE(marked(blocks.first()).isEmpty());
}

TEST_F(GroupTables, FormatsWithATableAboveTheirBracketShowAllParticipants)
{
    world.rules->RelegationTeams = 3;
    // Tournaments pile up in the global list over the loop, so type 31 is present when 38 and 96
    // are tried. Their line stays under row 3 and is not counted from the end, which would put it
    // at 4 - 3 = 1.
    for (int32_t type : {27, 31, 38, 96}) {
        CTournament* t = add(type, 1);
        t->m_lParticipants = {club(0), club(1), club(2), club(3)};
        const QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsRelegation, world.league, &manager);
        ASSERT_EQ(blocks.size(), 1) << type;
        EXPECT_EQ(blocks.first().rows.size(), 4) << type;
        EXPECT_EQ(marked(blocks.first()), QVector<int>{3}) << type;
    }
    // A knockout playoff has no table.
    EXPECT_TRUE(tournamentGroupBlocks(add(26, 2), kStandingsPlayoffs, world.league, &manager).isEmpty());
}

TEST_F(GroupTables, ColumnsFollowTheHeadersTheRulesGive)
{
    // Rules without points for losses after regulation: the tournament's headers leave out those columns, and
    // the cells with them.
    tournamentRules->PointsLossOvertime = -1;
    tournamentRules->PointsLossPenaltys = -1;
    CTournament* t = add(45, 9);
    t->m_lGroup1 = {national(0), national(1)};
    played(national(0), *t, 2, 0, 6);
    const StandingsBlock b = tournamentGroupBlocks(t, kStandingsSelectedTournament, world.league, &manager).first();
    EXPECT_EQ(b.headers.indexOf(QStringLiteral("OT")), -1);
    EXPECT_EQ(b.headers.indexOf(QStringLiteral("Loss PS")), -1);
    // Cells and headers are matched by position; one cell too many would shift the later values
    // under the wrong headers.
    for (const StandingsRow& row : b.rows)
        EXPECT_EQ(row.cells.size(), b.headers.size());
    EXPECT_EQ(cell(b, 0, "PTS"), QStringLiteral("6"));
    // played() sets no streak, so even two wins read as a dash.
    EXPECT_EQ(cell(b, 0, "STRK"), QStringLiteral("-"));
}

TEST_F(GroupTables, MissingDataGivesNoBlocks)
{
    EXPECT_TRUE(tournamentGroupBlocks(nullptr, kStandingsSelectedTournament, world.league, &manager).isEmpty());
    CTournament* t = add(45, 9);
    // The empty slot lies between two teams, so a loop that stopped at it would give one row, not
    // two.
    t->m_lGroup1 = {national(0), nullptr, national(1)};
    // The league pages do not show a national tournament's groups, nor do the league tables' pages.
    EXPECT_TRUE(tournamentGroupBlocks(t, kStandingsLeague, world.league, &manager).isEmpty());
    // No league and no manager: the tournament's own rules serve, an empty slot of a group is left out.
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsSelectedTournament, nullptr, nullptr);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.first().rows.size(), 2);
    for (const StandingsRow& row : blocks.first().rows)
        EXPECT_FALSE(row.userTeam);
    // A tournament whose rules are gone and no league: plain columns.
    t->m_iRulesId = 99;
    EXPECT_EQ(tournamentGroupBlocks(t, kStandingsSelectedTournament, nullptr, nullptr).first().headers.size(), 14);
}

namespace {

// A translation in which a group table's losses and overtime losses read the same.
class SameGroupLossLabelTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator()
    // returns false for such a one.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString text = QString::fromLatin1(source);
        // A null string tells Qt that there is no translation, so labels other than these two keep
        // their source text.
        return text == QLatin1String("L") || text == QLatin1String("OT") ? QStringLiteral("N") : QString();
    }
};

}  // namespace

TEST_F(GroupTables, ColumnsGoByWhatTheyShowWhateverTheirHeadersRead)
{
    CTournament* t = add(45, 9);
    t->m_lGroup1 = {national(0), national(1)};
    // Three overtime losses against one regulation loss: the two columns will share a header, and
    // the different numbers show whether they were swapped. Games are 2 + 1 + 3 = 6.
    played(national(0), *t, 2, 1, 7, 3);
    played(national(1), *t, 1, 2, 3);
    SameGroupLossLabelTranslator translator;
    // The labels are taken when the blocks are built, so the translator is needed around that call
    // only. It is removed before the first ASSERT, which can leave the test early.
    QCoreApplication::installTranslator(&translator);
    const QVector<StandingsBlock> blocks = tournamentGroupBlocks(t, kStandingsSelectedTournament, world.league, &manager);
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(blocks.size(), 1);
    const StandingsBlock& b = blocks.first();
    ASSERT_EQ(b.columns.size(), b.headers.size());
    const int losses = b.columns.indexOf(StandingsColumn::Losses);
    const int overtime = b.columns.indexOf(StandingsColumn::OvertimeLosses);
    ASSERT_GE(losses, 0);
    ASSERT_GE(overtime, 0);
    EXPECT_EQ(b.headers.at(losses), QStringLiteral("N"));
    EXPECT_EQ(b.headers.at(overtime), QStringLiteral("N"));
    EXPECT_EQ(b.columns.last(), StandingsColumn::Streak);
    ASSERT_EQ(rowNames(b).first(), QStringLiteral("Nation 0 Seniors"));
    EXPECT_EQ(b.rows.first().cells.at(losses).text, QStringLiteral("1"));
    EXPECT_EQ(b.rows.first().cells.at(overtime).text, QStringLiteral("3"));
    EXPECT_EQ(b.rows.first().cells.at(b.columns.indexOf(StandingsColumn::GamesPlayed)).text, QStringLiteral("6"));
}
