// The staff table's profile views: columns and alignments of each kind, rating and reputation cells with their
// colours, birthplace and region texts, and the pages of a long list.
#include "team_pages_fixture.h"

#include "app/tables/personnel_columns.h"
#include "app/navigation/app_globals.h"
#include "world/stat_lines.h"
#include "support/mini_world.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"

namespace {

TEST(PersonnelColumns, EachProfileKindHasItsColumnsAndAlignments)
{
    // Each row gives a kind, its number of columns and one column to probe. Header and cell
    // alignment are listed apart because they can differ, as they do in the assignments view.
    const struct
    {
        int kind;
        int count;
        int column;
        const char* label;
        PersonnelAlign header;
        PersonnelAlign cell;
    } cases[] = {
        {0, 10, 2, "BIRTHPLACE", PersonnelAlign::Left, PersonnelAlign::Left},
        {0, 10, 4, "AGE", PersonnelAlign::Right, PersonnelAlign::Right},
        {1, 8, 7, "REGION", PersonnelAlign::Left, PersonnelAlign::Left},
        {2, 12, 10, "OFF SKILLS", PersonnelAlign::Default, PersonnelAlign::Default},
        {8, 12, 4, "PHYSIO", PersonnelAlign::Right, PersonnelAlign::Right},
        {8, 12, 10, "TACTICS", PersonnelAlign::Default, PersonnelAlign::Default},
    };
    for (const auto& c : cases) {
        const QVector<PersonnelColumn> columns = personnelColumns(c.kind, QStringLiteral("RIVERTON STAFF"));
        // This has to be an assertion that stops the test: the lookups by index below would run
        // past the end of a shorter list.
        ASSERT_EQ(columns.size(), c.count) << c.kind;
        EXPECT_EQ(columns.first().label, QStringLiteral("RIVERTON STAFF"));
        EXPECT_LT(columns.first().width, 1);
        EXPECT_EQ(columns.at(c.column).label, QLatin1String(c.label)) << c.kind;
        EXPECT_EQ(columns.at(c.column).header, c.header) << c.kind;
        EXPECT_EQ(columns.at(c.column).cell, c.cell) << c.kind;
    }
    EXPECT_TRUE(personnelColumns(3, QString()).isEmpty());
    // Kind 5 does have columns, those of the assignments view, yet it does not count as a profile.
    EXPECT_FALSE(isPersonnelProfileKind(5));
}

TEST(PersonnelColumns, RatingsAndReputationTakeTheirWordsAndColours)
{
    CPersonal staff;
    // 16 and 17 lie on either side of a word border: 16 reads "Very Good" and 17 reads "Great",
    // each with its own colour.
    staff.playerManagement = 16;
    staff.reputation = 12;
    QVector<PersonnelCell> cells = personnelCells(0, staff);
    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells.at(9).text, QStringLiteral("Very Good"));
    EXPECT_EQ(cells.at(9).colour, QColor(QStringLiteral("#66B76C")));
    EXPECT_EQ(cells.at(7).text, QStringLiteral("Known Locally"));
    EXPECT_EQ(cells.at(7).colour, QColor(QStringLiteral("#FF3333")));
    EXPECT_TRUE(cells.at(3).flag);
    EXPECT_EQ(cells.at(2).text, QStringLiteral(" "));  // no birth city
    staff.playerManagement = 17;
    staff.reputation = 0;
    cells = personnelCells(0, staff);
    EXPECT_EQ(cells.at(9).text, QStringLiteral("Great"));
    EXPECT_EQ(cells.at(9).colour, QColor(QStringLiteral("#00870A")));
    EXPECT_EQ(cells.at(7).text, QStringLiteral("Totally Unknown"));
    EXPECT_EQ(cells.at(7).colour, QColor(QStringLiteral("#A20000")));
    // Ratings end at 20, so 21 must turn into a dash and not into the highest word.
    staff.trainerSkill = 21;
    cells = personnelCells(8, staff);
    EXPECT_EQ(cells.at(4).text, QStringLiteral("-"));  // above 20
    EXPECT_FALSE(cells.at(4).colour.isValid());          // the misc skills have no colours
}

TEST(PersonnelColumns, BirthplaceAndRegionTexts)
{
    rkv_test::MiniWorld world;
    // Cities in Canada and the United States carry their province or state code; the Swedish one
    // stands alone.
    EXPECT_EQ(personnelBirthplaceText(0), QStringLiteral("Montréal, QC"));   // Canada
    EXPECT_EQ(personnelBirthplaceText(3), QStringLiteral("Buffalo, NY"));    // the United States
    EXPECT_EQ(personnelBirthplaceText(5), QStringLiteral("Stockholm"));      // Sweden
    // An id that names no city, negative or too high, gives a single space and not an empty
    // string.
    EXPECT_EQ(personnelBirthplaceText(-1), QStringLiteral(" "));
    EXPECT_EQ(personnelBirthplaceText(40), QStringLiteral(" "));
    CPersonal scout;
    scout.scoutingRegionId = -1;
    scout.scoutingStateId = -1;
    EXPECT_EQ(personnelRegionText(scout), QStringLiteral("-"));
    scout.scoutingStateId = 101;
    EXPECT_EQ(personnelRegionText(scout), world.ontario->GetName());
    // The state 101 is still set here, so this also shows that a region takes precedence over a
    // state.
    scout.scoutingRegionId = 2;
    EXPECT_EQ(personnelRegionText(scout), world.quebecRegion->GetName());
    // A region id that names nothing gives the dash. The text does not fall back to the state,
    // although 101 is still set.
    scout.scoutingRegionId = 77;
    EXPECT_EQ(personnelRegionText(scout), QStringLiteral("-"));
}

TEST(PersonnelColumns, PagesOfTwoHundredFiftyStaffMembers)
{
    // Page -1 stands for no paging and returns every row. Numbered pages hold 100 rows: 0 to 99,
    // 100 to 199, then the remaining 200 to 249. A page past the end is empty.
    EXPECT_EQ(personnelPageRows(250, -1).size(), 250);
    const QVector<int> first = personnelPageRows(250, 0);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.first(), 0);
    const QVector<int> second = personnelPageRows(250, 1);
    ASSERT_EQ(second.size(), 100);
    EXPECT_EQ(second.first(), 100);
    EXPECT_EQ(second.last(), 199);
    const QVector<int> third = personnelPageRows(250, 2);
    ASSERT_EQ(third.size(), 50);
    EXPECT_EQ(third.last(), 249);
    EXPECT_TRUE(personnelPageRows(250, 3).isEmpty());
}

TEST(PersonnelColumns, TheAssignmentsViewShowsOnlyScoutsWithTheirJobAndTheIdInColumnNine)
{
    const QVector<PersonnelColumn> columns = personnelColumns(5, QString());
    ASSERT_EQ(columns.size(), 8);
    EXPECT_EQ(columns.at(4).label, QStringLiteral("CURRENT JOB"));
    EXPECT_EQ(columns.at(1).header, PersonnelAlign::Centre);
    EXPECT_EQ(columns.at(7).header, PersonnelAlign::Centre);
    EXPECT_EQ(columns.at(7).cell, PersonnelAlign::Left);
    // The id's column lies beyond the visible ones: this view shows columns 0 to 7 and keeps the
    // id in 9. Kind 0 likewise shows ten columns and keeps it in 13.
    EXPECT_EQ(personnelIdColumn(5), 9);
    EXPECT_EQ(personnelIdColumn(0), 13);
    EXPECT_EQ(personnelIdColumn(9), 26);
    CPersonal scout;
    // The view picks its rows by job: 4 is shown, while the 5 given to the assistant below is not.
    scout.job = 4;
    scout.hasAssignment = 0;
    scout.scoutingRegionId = scout.scoutingStateId = -1;
    scout.evaluateAbilities = 16;
    EXPECT_TRUE(personnelRowShown(5, scout));
    const QVector<PersonnelCell> cells = personnelCells(5, scout);
    ASSERT_EQ(cells.size(), 8);
    EXPECT_TRUE(cells.at(2).icon);
    EXPECT_EQ(cells.at(4).text, QStringLiteral("No Assignment"));
    EXPECT_EQ(cells.at(5).text, QStringLiteral("-"));
    EXPECT_EQ(cells.at(6).text, QStringLiteral("Very Good"));
    // The same rating of 16 has a colour in the profile view, but here only its word is used.
    EXPECT_FALSE(cells.at(6).colour.isValid());
    CPersonal assistant;
    assistant.job = 5;
    EXPECT_FALSE(personnelRowShown(5, assistant));
}

// The career views read the current team and league from globals, so the fixture saves both and
// puts them back for the tests that follow.
class PersonnelCareerColumns : public rkv_test::TeamPagesWorld
{
protected:
    void SetUp() override
    {
        // The base builds its world first, so the values saved next are those it leaves behind,
        // and they are restored before it tears down.
        TeamPagesWorld::SetUp();
        savedTeam = g_CurrentTeam;
        savedLeague = g_CurrentLeagueId;
    }
    void TearDown() override
    {
        g_CurrentTeam = savedTeam;
        g_CurrentLeagueId = savedLeague;
        TeamPagesWorld::TearDown();
    }
    // Appends one season to the staff member and returns it, so that a test can set further fields
    // such as points or the title in the same statement.
    static StaffSeasonRecord* addRecord(CPersonal& s, uint16_t year, int32_t teamId, int32_t leagueId, uint16_t games)
    {
        auto* r = new StaffSeasonRecord;
        r->year = year;
        r->teamId = uint16_t(teamId);
        r->leagueId = uint16_t(leagueId);
        r->gameKind = 1;
        r->gamesPlayed = games;
        s.seasonRecords.append(r);
        return r;
    }
    int32_t savedTeam = -1;
    uint16_t savedLeague = 0;
};

TEST_F(PersonnelCareerColumns, CareerRowsSumTheViewsSeasonsWideAndShowTheYears)
{
    g_CurrentLeagueId = uint16_t(league->m_iId);
    g_CurrentTeam = clubs.at(1)->id;
    CPersonal gm;
    gm.humanManager = true;
    // Two seasons of 40000 games each fit 16 bits, but their sum does not. With the 82 games of
    // 2011 the total is 80082, which a 16-bit sum would turn into 14546.
    addRecord(gm, 2012, clubs.at(1)->id, league->m_iId, 40000)->points = 40000;
    addRecord(gm, 2010, clubs.at(1)->id, league->m_iId, 40000)->points = 40000;
    addRecord(gm, 2011, clubs.at(2)->id, league->m_iId, 82)->champion = true;
    addRecord(gm, 2009, farm->id, farmLeague->m_iId, 70);
    // Kind 4 counts the current league with any club, so the farm season of 2009 is left out and
    // the years begin at 2010.
    QVector<PersonnelCell> cells = personnelCells(4, gm);
    ASSERT_EQ(cells.size(), 13);
    EXPECT_EQ(cells.at(0).colour, QColor(0, 150, 0));
    EXPECT_EQ(cells.at(1).text, QStringLiteral("2010-2012"));
    EXPECT_EQ(cells.at(3).text, QStringLiteral("80082"));  // no 16-bit wrap
    EXPECT_TRUE(cells.at(3).number);
    EXPECT_EQ(cells.at(8).text, QStringLiteral("80000"));
    EXPECT_EQ(cells.at(9).text, QStringLiteral("1"));
    // Kind 9 counts only the current club. Its seasons are 2010 and 2012, and the text gives first
    // and last year without showing the gap at 2011.
    cells = personnelCells(9, gm);
    EXPECT_EQ(cells.at(1).text, QStringLiteral("2010-2012"));
    EXPECT_EQ(cells.at(9).text, QStringLiteral("0"));  // the title was won with another club
    // Kind 7 counts every league and club, so the farm season moves the first year back to 2009.
    cells = personnelCells(7, gm);
    ASSERT_EQ(cells.size(), 14);
    EXPECT_EQ(cells.at(1).text, QStringLiteral("2009-2012"));
    EXPECT_EQ(personnelColumns(7, QString()).at(12).label, QStringLiteral("WORLD SCORE"));
    EXPECT_TRUE(personnelRowShown(4, gm));

    CPersonal idle;
    // A season without a single game does not earn a row, neither in the league view nor in the
    // overall one.
    addRecord(idle, 2014, clubs.at(1)->id, league->m_iId, 0);
    EXPECT_FALSE(personnelRowShown(4, idle));
    EXPECT_FALSE(personnelRowShown(7, idle));
    CPersonal plain;
    // The first cell is coloured for a human manager only; an ordinary staff member keeps the
    // default.
    EXPECT_FALSE(personnelCells(7, plain).at(0).colour.isValid());
    g_CurrentLeagueId = 0xFFFF;  // no current league: no rows in the league view
    EXPECT_FALSE(personnelRowShown(4, gm));
}

}  // namespace
