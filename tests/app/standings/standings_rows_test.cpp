// The standings pages without widgets: pages, columnStandingsRows widths, columns by the rules, lines, marks and missing data.
#include "app/standings/standings_rows.h"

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
#include <memory>

namespace {

// One club's season in the order of a table row.
struct Record
{
    uint16_t rw = 0, rl = 0, otw = 0, otl = 0, sow = 0, sol = 0, ties = 0, points = 0, gf = 0, ga = 0;
    uint16_t hrw = 0, hrl = 0, hotw = 0, hotl = 0, hsow = 0, hsol = 0, hties = 0;
};

void setRecord(CTeam* team, const Record& r)
{
    TeamStatLine& s = team->currentStatLine;
    s.regulationWins = r.rw;
    s.regulationLosses = r.rl;
    s.overtimeWins = r.otw;
    s.overtimeLosses = r.otl;
    s.shootoutWins = r.sow;
    s.shootoutLosses = r.sol;
    s.ties = r.ties;
    s.points = r.points;
    s.statCounters[TeamCounter::Goals] = r.gf;
    s.statCounters[TeamCounter::GoalsAgainst] = r.ga;
    s.homeRegulationWins = r.hrw;
    s.homeRegulationLosses = r.hrl;
    s.homeOvertimeWins = r.hotw;
    s.homeOvertimeLosses = r.hotl;
    s.homeShootoutWins = r.hsow;
    s.homeShootoutLosses = r.hsol;
    s.homeTies = r.hties;
}

// Eight clubs in two conferences ("East" with Atlantic and Metro, "West" with Central and Pacific), two clubs a
// division; club i has 40 - 3i points, so the clubs stand in list order. The manager runs club 5 (Central).
class StandingsLeague : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLeague* league = world.league;
        league->SetConferenceName(0, QStringLiteral("East"));
        league->SetConferenceName(1, QStringLiteral("West"));
        league->SetDivisionName(0, QStringLiteral("Atlantic"));
        league->SetDivisionName(1, QStringLiteral("Metro"));
        league->SetDivisionName(4, QStringLiteral("Central"));
        league->SetDivisionName(5, QStringLiteral("Pacific"));
        for (int i = 0; i < world.teams.size(); ++i) {
            CTeam* team = world.teams.at(i);
            team->active = true;
            team->conferenceIndex = i / 4;
            team->divisionIndex = (i / 4) * 4 + (i % 4) / 2;
            Record r;
            r.rw = uint16_t(20 - i);
            r.rl = uint16_t(5 + i);
            r.points = uint16_t(40 - 3 * i);
            setRecord(team, r);
        }
        world.rules->PointsWin = 2;
        world.rules->PointsWinOvertime = 2;
        world.rules->PointsWinPenaltys = 2;
        world.rules->PointsLossOvertime = 1;
        world.rules->PointsLossPenaltys = 1;
        manager.teamId = world.teams.at(5)->GetId();
        manager.nationalTeamId = -1;
    }
    void TearDown() override
    {
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }

    CTournament* addPlayoffs(int32_t type, uint16_t firstRound)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iLeagueId = world.league->m_iId;
        t->m_iFirstRound = firstRound;
        g_TournamentList.append(t);
        return t;
    }

    rkv_test::FixtureWorld world{8};
    CPersonal manager;
};

int columnStandingsRows(const StandingsBlock& block, const char* header)
{
    return block.headers.indexOf(QString::fromLatin1(header));
}

QString cell(const StandingsBlock& block, int row, const char* header)
{
    const int c = columnStandingsRows(block, header);
    return c < 0 ? QStringLiteral("<none>") : block.rows.at(row).cells.at(c).text;
}

QVector<int> marked(const StandingsBlock& block)
{
    QVector<int> positions;
    for (const StandingsRow& row : block.rows)
        if (row.separator)
            positions.append(row.position);
    return positions;
}

}  // namespace

TEST(StandingsPages, ALeagueWithoutGroupsShowsThePageItHas)
{
    struct Case { int mode, conferences, divisions, expected; };
    const Case cases[] = {
        {0, 0, 0, 2}, {1, 0, 0, 2}, {2, 0, 0, 2},  // no groups: the league table
        {0, 2, 0, 1}, {1, 2, 0, 1}, {2, 2, 0, 2},  // conferences only: the conference page for divisions
        {0, 0, 4, 0}, {1, 0, 4, 0}, {2, 0, 4, 2},  // divisions only: the division page for conferences
        {0, 2, 4, 0}, {1, 2, 4, 1},
        {3, 0, 0, 3}, {4, 0, 0, 4}, {8, 0, 0, 8}, {9, 0, 0, 9}, {9, 2, 4, 9},  // tournament pages stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(correctedStandingsMode(c.mode, c.conferences, c.divisions), c.expected)
            << c.mode << " " << c.conferences << " " << c.divisions;
}

TEST(StandingsPages, AScreenJustBuiltTakesTheMenuPagesTheScreenOnViewEveryPage)
{
    for (int requested = -2; requested <= 10; ++requested) {
        const bool menuPage = requested == 0 || requested == 1 || requested == 2 || requested == 3 || requested == 9;
        EXPECT_EQ(standingsModeToSet(requested, false), menuPage ? requested : -1) << requested;
        EXPECT_EQ(standingsModeToSet(requested, true), requested >= 0 && requested <= 9 ? requested : -1) << requested;
    }
}

TEST(StandingsColumns, EveryHeaderCountGetsAWidthPerColumnAndOneStretchingName)
{
    for (int count = 3; count <= 20; ++count) {
        const QList<int> widths = standingsColumnWidths(count);
        ASSERT_EQ(widths.size(), count) << count;
        EXPECT_EQ(widths.at(0), 35);
        EXPECT_EQ(widths.at(1), 35);
        EXPECT_LT(widths.at(2), 1) << count;  // the name stretches
        for (int i = 3; i < count; ++i)
            EXPECT_GE(widths.at(i), 50) << count << " columnStandingsRows " << i;
    }
    EXPECT_EQ(standingsColumnWidths(16), (QList<int>{35, 35, -170, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50}));
    EXPECT_EQ(standingsColumnWidths(14), (QList<int>{35, 35, -170, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60, 60}));
    EXPECT_TRUE(standingsColumnWidths(0).isEmpty());
    EXPECT_EQ(standingsColumnWidths(2).size(), 2);
}

TEST_F(StandingsLeague, EveryColumnFollowsTheRulesOfItsHeader)
{
    // One club's season: 10 regulation wins (6 at home), 2 overtime and 3 shootout wins (1 and 1 at home),
    // 5 regulation losses (2 at home), 4 overtime and 2 shootout losses (1 and 1 at home), 1 tie; 50 goals for,
    // 41 against.
    Record r;
    r.rw = 10, r.otw = 2, r.sow = 3, r.rl = 5, r.otl = 4, r.sol = 2, r.ties = 1, r.points = 39, r.gf = 50, r.ga = 41;
    r.hrw = 6, r.hotw = 1, r.hsow = 1, r.hrl = 2, r.hotl = 1, r.hsol = 1, r.hties = 1;
    setRecord(world.teams.at(0), r);

    struct Case
    {
        const char* name;
        int win, overtimeWin, overtimeLoss, shootoutLoss, tie;
        bool overtimeDraw;
        int headerCount;
        const char *w, *wos, *l, *ot, *lossPs, *t;
        const char* shootouts = "3-2";  // the "S/O" record
    };
    const Case cases[] = {
        // Overtime losses give a point, shootout losses the same: both in "OT".
        {"2-2-1-1", 2, 2, 1, 1, 0, false, 14, "15", "<none>", "5", "6", "<none>", "<none>"},
        // No points for losing after regulation: both counted as losses, ties shown instead.
        {"2-2-0-0", 2, 2, 0, 0, 1, false, 14, "15", "<none>", "11", "<none>", "<none>", "1"},
        // Three for a regulation win: the overtime and shootout wins apart.
        {"3-2-1-1", 3, 2, 1, 1, 0, false, 15, "10", "5", "5", "6", "<none>", "<none>"},
        // A shootout loss worth more than an overtime loss: a columnStandingsRows of its own.
        {"3-2-1-2", 3, 2, 1, 2, 0, false, 16, "10", "5", "5", "4", "2", "<none>"},
        // Ties give a point after a drawn overtime: every optional column but the shoot-out record, as a drawn
        // game goes to no shoot-out.
        {"3-2-1-2-1", 3, 2, 1, 2, 1, true, 16, "10", "5", "5", "4", "2", "1", "<none>"},
        // An overtime loss worth a point and no shootout points: the shootout losses are losses.
        {"2-2-1-0", 2, 2, 1, 0, 0, false, 14, "15", "<none>", "7", "4", "<none>", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueRules& rules = *world.rules;
        rules.PointsWin = c.win;
        rules.PointsWinOvertime = c.overtimeWin;
        rules.PointsLossOvertime = c.overtimeLoss;
        rules.PointsLossPenaltys = c.shootoutLoss;
        rules.PointsDraw = c.tie;
        rules.OvertimeDraw = c.overtimeDraw;
        rules.PenaltyShots = 3;
        const QVector<StandingsBlock> blocks = leagueStandingsBlocks(world.league, kStandingsLeague, &manager);
        ASSERT_EQ(blocks.size(), 1);
        const StandingsBlock& b = blocks.first();
        ASSERT_EQ(b.headers.size(), c.headerCount) << b.headers.join(',').toStdString();
        EXPECT_EQ(b.headers.at(2), QStringLiteral("FIXTURE HOCKEY LEAGUE"));
        ASSERT_EQ(b.rows.first().teamId, world.teams.at(0)->GetId());
        for (const StandingsRow& row : b.rows)
            ASSERT_EQ(row.cells.size(), b.headers.size());
        EXPECT_EQ(cell(b, 0, "POS"), QStringLiteral("1"));
        EXPECT_EQ(b.rows.first().cells.at(2).text, world.teams.at(0)->GetFullName(-1));
        EXPECT_EQ(cell(b, 0, "GP"), QStringLiteral("27"));
        EXPECT_EQ(cell(b, 0, "W"), QString::fromLatin1(c.w));
        EXPECT_EQ(cell(b, 0, "W O/S"), QString::fromLatin1(c.wos));
        EXPECT_EQ(cell(b, 0, "L"), QString::fromLatin1(c.l));
        EXPECT_EQ(cell(b, 0, "OT"), QString::fromLatin1(c.ot));
        EXPECT_EQ(cell(b, 0, "LOSS PS"), QString::fromLatin1(c.lossPs));
        EXPECT_EQ(cell(b, 0, "T"), QString::fromLatin1(c.t));
        EXPECT_EQ(cell(b, 0, "PTS"), QStringLiteral("39"));
        EXPECT_EQ(cell(b, 0, "GF"), QStringLiteral("53"));  // the shootout wins count as goals
        EXPECT_EQ(cell(b, 0, "GA"), QStringLiteral("43"));  // and the shootout losses as goals against
        EXPECT_EQ(cell(b, 0, "DIFF"), QStringLiteral("10"));
        EXPECT_EQ(cell(b, 0, "S/O"), QString::fromLatin1(c.shootouts));
        EXPECT_EQ(b.rows.first().cells.at(columnStandingsRows(b, "GF")).value, QVariant(53));
    }
}

TEST_F(StandingsLeague, HomeAndAwayRecordsFoldTheLossesAfterRegulationByTheRules)
{
    Record r;
    r.rw = 10, r.otw = 2, r.sow = 3, r.rl = 5, r.otl = 4, r.sol = 2, r.ties = 1, r.points = 39;
    r.hrw = 6, r.hotw = 1, r.hsow = 1, r.hrl = 2, r.hotl = 1, r.hsol = 1, r.hties = 1;
    setRecord(world.teams.at(0), r);
    // Points for overtime losses: wins-losses-(overtime and shootout losses).
    StandingsBlock b = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    EXPECT_EQ(cell(b, 0, "HOME"), QStringLiteral("8-3-2"));
    EXPECT_EQ(cell(b, 0, "AWAY"), QStringLiteral("7-3-4"));
    // None: the away overtime and shootout losses join the away losses, ties stay apart.
    world.rules->PointsLossOvertime = 0;
    world.rules->PointsLossPenaltys = 0;
    b = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    EXPECT_EQ(cell(b, 0, "L"), QStringLiteral("11"));
    EXPECT_EQ(cell(b, 0, "HOME"), QStringLiteral("8-4-1"));
    EXPECT_EQ(cell(b, 0, "AWAY"), QStringLiteral("7-7-0"));
}

TEST_F(StandingsLeague, APercentageLeagueShowsThousandthsInPlaceOfPoints)
{
    world.rules->StandingsByPercentage = true;
    Record r;
    r.rw = 5, r.rl = 3, r.points = 10;  // 10 points of a possible 16
    setRecord(world.teams.at(0), r);
    const StandingsBlock b = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    EXPECT_EQ(columnStandingsRows(b, "PTS"), -1);
    const int row = [&] {
        for (int i = 0; i < b.rows.size(); ++i)
            if (b.rows.at(i).teamId == world.teams.at(0)->GetId())
                return i;
        return -1;
    }();
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(b, row, "PCT"), QStringLiteral(".625"));
    EXPECT_TRUE(b.rows.at(row).cells.at(columnStandingsRows(b, "PCT")).bold);
    EXPECT_DOUBLE_EQ(world.teams.at(0)->GetPointsPercentage(), 0.625);
}

TEST_F(StandingsLeague, BlocksPerDivisionConferenceAndLeagueWithTheirTitles)
{
    const QVector<StandingsBlock> divisions = leagueStandingsBlocks(world.league, kStandingsDivision, &manager);
    ASSERT_EQ(divisions.size(), 4);
    const char* titles[] = {"ATLANTIC", "METRO", "CENTRAL", "PACIFIC"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(divisions.at(i).headers.at(2), QString::fromLatin1(titles[i]));
        ASSERT_EQ(divisions.at(i).rows.size(), 2);
        EXPECT_EQ(divisions.at(i).rows.at(0).teamId, world.teams.at(2 * i)->GetId());
        EXPECT_EQ(divisions.at(i).rows.at(1).position, 2);
        EXPECT_TRUE(marked(divisions.at(i)).isEmpty());  // division tables draw no line
    }
    const QVector<StandingsBlock> conferences = leagueStandingsBlocks(world.league, kStandingsConference, &manager);
    ASSERT_EQ(conferences.size(), 2);
    EXPECT_EQ(conferences.at(1).headers.at(2), QStringLiteral("WEST"));
    EXPECT_EQ(conferences.at(1).rows.size(), 4);
    EXPECT_EQ(leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first().rows.size(), 8);
    EXPECT_TRUE(leagueStandingsBlocks(world.league, kStandingsPlayoffs, &manager).isEmpty());
}

TEST_F(StandingsLeague, TheUsersClubIsMarkedInEveryTable)
{
    for (int mode : {kStandingsDivision, kStandingsConference, kStandingsLeague}) {
        int marks = 0;
        for (const StandingsBlock& block : leagueStandingsBlocks(world.league, mode, &manager))
            for (const StandingsRow& row : block.rows) {
                marks += row.userTeam ? 1 : 0;
                EXPECT_EQ(row.userTeam, row.teamId == world.teams.at(5)->GetId()) << mode;
            }
        EXPECT_EQ(marks, 1) << mode;
    }
    // No manager, or a manager without a club: nothing is marked.
    CPersonal unemployed;
    unemployed.teamId = -1;
    for (const CPersonal* nobody : {static_cast<const CPersonal*>(nullptr), static_cast<const CPersonal*>(&unemployed)})
        for (const StandingsBlock& block : leagueStandingsBlocks(world.league, kStandingsLeague, nobody))
            for (const StandingsRow& row : block.rows)
                EXPECT_FALSE(row.userTeam);
}

TEST_F(StandingsLeague, TheLeagueTableDrawsThePlayoffAndRelegationLines)
{
    EXPECT_TRUE(marked(leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first()).isEmpty());
    world.rules->RelegationTeams = 2;  // the last two go down: a line under the sixth
    addPlayoffs(24, 2);                // the top four reach the playoffs, twelve the pre-playoffs (past the table)
    EXPECT_EQ(marked(leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first()), (QVector<int>{4, 6}));
    // A relegation round of type 27 takes the last four instead.
    CTournament* relegation = addPlayoffs(27, 9);
    Q_UNUSED(relegation);
    EXPECT_EQ(marked(leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first()), (QVector<int>{4}));
}

TEST_F(StandingsLeague, ConferenceTablesDrawTheLineAtHalfTheFirstRound)
{
    // Playoffs by conference of eight teams: four from each conference, a line under the fourth.
    CTournament* playoffs = addPlayoffs(1, 2);
    for (const StandingsBlock& block : leagueStandingsBlocks(world.league, kStandingsConference, &manager))
        EXPECT_EQ(marked(block), QVector<int>{4});
    // Sixteen teams would make the line fall past the four clubs: no row is marked.
    playoffs->m_iFirstRound = 3;
    for (const StandingsBlock& block : leagueStandingsBlocks(world.league, kStandingsConference, &manager))
        EXPECT_TRUE(marked(block).isEmpty());
    // A plain table playoff (type 0) of a league with conferences draws none.
    playoffs->m_iType = 0;
    playoffs->m_iFirstRound = 2;
    for (const StandingsBlock& block : leagueStandingsBlocks(world.league, kStandingsConference, &manager))
        EXPECT_TRUE(marked(block).isEmpty());
}

TEST_F(StandingsLeague, ThirtyTwoNamedDivisionsGiveThirtyTwoBlocksAndEmptyNamesNone)
{
    for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot)
        world.league->SetDivisionName(uint16_t(slot), QStringLiteral("Division %1").arg(slot));
    EXPECT_EQ(leagueStandingsBlocks(world.league, kStandingsDivision, &manager).size(), 32);
    world.league->SetDivisionName(7, QString());
    EXPECT_EQ(leagueStandingsBlocks(world.league, kStandingsDivision, &manager).size(), 31);
}

TEST_F(StandingsLeague, MissingDataGivesEmptyPagesAndPlainColumns)
{
    EXPECT_TRUE(leagueStandingsBlocks(nullptr, kStandingsLeague, &manager).isEmpty());
    // Rules the league names but the world lacks: no points for anything, every result still counted once.
    world.league->m_nRulesIndex = 40;
    Record r;
    r.rw = 3, r.otw = 1, r.sow = 1, r.rl = 2, r.otl = 1, r.sol = 1;
    setRecord(world.teams.at(7), r);
    const StandingsBlock b = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    EXPECT_EQ(b.headers.size(), 14);
    const int last = b.rows.size() - 1;
    ASSERT_EQ(b.rows.at(last).teamId, world.teams.at(7)->GetId());
    EXPECT_EQ(cell(b, last, "W"), QStringLiteral("5"));
    EXPECT_EQ(cell(b, last, "L"), QStringLiteral("4"));
    EXPECT_EQ(world.teams.at(7)->GetPointsPercentage(), 0.0);
    // A record whose home part outgrew the whole shows no negative away counts.
    r = Record();
    r.hrw = 4;
    setRecord(world.teams.at(7), r);
    const StandingsBlock again = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    EXPECT_EQ(cell(again, again.rows.size() - 1, "AWAY"), QStringLiteral("0-0-0"));
}

namespace {

// A translation in which the losses and the overtime losses read the same, as they may in another language.
class SameLossLabelTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString text = QString::fromLatin1(source);
        return text == QLatin1String("L") || text == QLatin1String("OT") ? QStringLiteral("N") : QString();
    }
};

int columnOf(const StandingsBlock& block, StandingsColumn column)
{
    return block.columns.indexOf(column);
}

}  // namespace

TEST_F(StandingsLeague, ColumnsGoByWhatTheyShowWhateverTheirHeadersRead)
{
    Record r;
    r.rw = 9, r.rl = 4, r.otl = 2, r.points = 45;
    setRecord(world.teams.at(0), r);
    SameLossLabelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const StandingsBlock b = leagueStandingsBlocks(world.league, kStandingsLeague, &manager).first();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(b.columns.size(), b.headers.size());
    const int losses = columnOf(b, StandingsColumn::Losses);
    const int overtime = columnOf(b, StandingsColumn::OvertimeLosses);
    ASSERT_GE(losses, 0);
    ASSERT_GE(overtime, 0);
    // The translated text is the label only: both read "N", each shows its own count.
    EXPECT_EQ(b.headers.at(losses), QStringLiteral("N"));
    EXPECT_EQ(b.headers.at(overtime), QStringLiteral("N"));
    ASSERT_EQ(b.rows.first().teamId, world.teams.at(0)->GetId());
    EXPECT_EQ(b.rows.first().cells.at(losses).text, QStringLiteral("4"));
    EXPECT_EQ(b.rows.first().cells.at(overtime).text, QStringLiteral("2"));
    EXPECT_EQ(b.rows.first().cells.at(columnOf(b, StandingsColumn::GamesPlayed)).text, QStringLiteral("15"));
}
