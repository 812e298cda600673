// The player tables' biography, health, rating, attribute, contract and training views without widgets: columns,
// the viewer's scouting, and the cells of skaters, goalies, injured players and players without a contract.
#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_profile_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/city.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/orders/player_table_keys.h"
#include "world/orders/player_table_orders.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Flattens a view's columns to their headings in order, so that one comparison covers the whole
// header row and a failure prints both lists side by side.
QStringList labelsOfPlayerTableProfileCells(const QList<PlayerTableColumn>& columns)
{
    QStringList labels;
    for (const PlayerTableColumn& column : columns)
        labels.append(column.label);
    return labels;
}

// Does the same for the widths, sign included. In the cases below the lead columns carry negative
// widths and the others small positive numbers, and a lost sign counts as a difference like any
// other.
QList<int> widthsOfPlayerTableProfileCells(const QList<PlayerTableColumn>& columns)
{
    QList<int> widths;
    for (const PlayerTableColumn& column : columns)
        widths.append(column.width);
    return widths;
}

}  // namespace

// Runs every profile view through one table of expectations: headings, widths at a given window
// width, and the index reported for the id column. The checks after the table cover the first
// column's heading and the kinds that are not profile views.
TEST(PlayerTableProfileColumns, LabelsWidthsAndIdColumnsOfEveryKind)
{
    struct Case
    {
        int kind;
        int windowWidth;
        QStringList labels;
        QList<int> widths;
        // The index of the first hidden value, not of something the user sees. Biography shows 14
        // columns, 0 to 13, and has its id at 19.
        int idColumn;
    };
    // An empty label or width list means "not checked in this case", not "expected to be empty".
    // The repeated kinds differ in window width: at 1440 the biography's name column is -175 and
    // at 1359 it is -145, the contract view at 1300 also narrows its first two columns to -45, and
    // the training view keeps -145 at both widths.
    const Case cases[] = {
        {PLAYER_TABLE_BIOGRAPHY, 1440,
         {"DRE", "POS", "NAME", "ST.", "NAT", "HAP", "AGE", "BIRTHPLACE", "HEIGHT", "WEIGHT", "SHOOTS", "MAJOR ROLE",
          "SUPPLEMENTARY ROLE", "SEASONS"},
         {-50, -50, -175, -50, -50, -50, 1, 5, 2, 2, 2, 4, 4, 2}, 19},
        {PLAYER_TABLE_BIOGRAPHY, 1359, {}, {-50, -50, -145, -50, -50, -50, 1, 5, 2, 2, 2, 4, 4, 2}, 19},
        {PLAYER_TABLE_HEALTH, 1440, {"DRE", "POS", "NAME", "STATUS", "INJURY", "BODY REGION/TENDENCY", "INJURED SINCE"},
         {-50, -50, -175, 1, 3, 3, 2}, 9},
        {PLAYER_TABLE_SKATER_RATINGS, 1440,
         {"DRE", "POS", "NAME", "SKA", "SHO", "PUC", "PLA", "DEF", "FAC", "PHY", "FIG", "CON", "CHA", "HOS"},
         {-50, -50, -175, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 14},
        {PLAYER_TABLE_GOALIE_RATINGS, 1300,
         {"DRE", "POS", "NAME", "GSKA", "GTEC", "GPOS", "GREF", "GREB", "GHIS", "GLOS", "GCON", "GCHA"},
         {-50, -50, -145, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 12},
        {PLAYER_TABLE_MENTAL, 1440,
         {"DRE", "POS", "NAME", "AGG", "BRA", "DET", "TPL", "LEA", "TEM", "PRO", "GMEN", "GSTA"}, {}, 12},
        {PLAYER_TABLE_PHYSICAL, 1440, {"DRE", "POS", "NAME", "ACC", "AGI", "BAL", "SPE", "STA", "STR", "FIG"}, {}, 10},
        {PLAYER_TABLE_OFFENSIVE, 1440, {"DRE", "POS", "NAME", "SCR", "GOP", "PAS", "PUC", "SAC", "SRA", "ORE"}, {}, 10},
        // Two sections read "POS": the position and the positioning attribute.
        {PLAYER_TABLE_DEFENSIVE, 1440, {"DRE", "POS", "NAME", "CHE", "FAC", "HIT", "POS", "SBL", "STC", "DRD"}, {}, 10},
        {PLAYER_TABLE_GOALIE_DETAIL, 1440,
         {"DRE", "POS", "NAME", "GPOS", "GPAS", "GPOK", "GBLO", "GGLO", "GREB", "GREC", "GPUC", "GLSH", "GSKA", "GREF"},
         {}, 16},
        {PLAYER_TABLE_CONTRACT, 1440,
         {"DRE", "POS", "NAME", "CONTR. TO", "TYPE", "MAJOR ROLE", "TERM. CL.", "QO", "NTC", "NMC", "MINOR OPT.", "VALUE",
          "LENGTH"},
         {-50, -50, -175, 4, 4, 4, 2, 1, 1, 1, 2, 2, 2}, 16},
        {PLAYER_TABLE_CONTRACT, 1300, {}, {-45, -45, -135, 4, 4, 4, 2, 1, 1, 1, 2, 2, 2}, 16},
        {PLAYER_TABLE_TRAINING, 1440,
         {"DRE", "POS", "NAME", "U", "C", "Mental Training", "Physical Training", "Offensive Training",
          "Defensive Training", "Goalie Training"},
         {-50, -50, -145, 1, 1, 4, 4, 4, 4, 4}, 17},
        {PLAYER_TABLE_TRAINING, 1300, {}, {-50, -50, -145, 1, 1, 4, 4, 4, 4, 4}, 17},
    };
    for (const Case& c : cases) {
        // The third argument is the first column's mode; 0 is the plain one used for the label and
        // width checks.
        const QList<PlayerTableColumn> columns = profileViewColumns(c.kind, c.windowWidth, 0);
        if (!c.labels.isEmpty()) {
            EXPECT_EQ(labelsOfPlayerTableProfileCells(columns), c.labels) << c.kind;
        }
        if (!c.widths.isEmpty()) {
            EXPECT_EQ(widthsOfPlayerTableProfileCells(columns), c.widths) << c.kind << " at " << c.windowWidth;
        }
        EXPECT_EQ(playerTableIdColumn(c.kind), c.idColumn) << c.kind;
        // Equality is allowed: the goalie ratings show 12 columns, 0 to 11, and their id sits at
        // 12. A column added to such a view without moving the id would put a visible cell and the
        // id at the same index.
        EXPECT_GE(c.idColumn, columns.size()) << "the hidden values follow the visible columns of kind " << c.kind;
        EXPECT_TRUE(isProfileViewKind(c.kind));
        // Only mode 2 renames the first heading to "CTR"; modes 0 and 1 both read "DRE". The last
        // test of the file checks the cell values that go with these modes.
        EXPECT_EQ(profileViewColumns(c.kind, c.windowWidth, 2).at(0).label, QStringLiteral("CTR")) << c.kind;
        EXPECT_EQ(profileViewColumns(c.kind, c.windowWidth, 1).at(0).label, QStringLiteral("DRE")) << c.kind;
    }
    // The numbers around and between the profile kinds must give an empty list, which is how the
    // column function answers a kind that is not its own.
    for (int kind : {0, 2, 11, 17, 18, 21, 49})
        EXPECT_TRUE(profileViewColumns(kind, 1440, 0).isEmpty()) << kind;
}

// Checks a sample of columns from each sort of view. Heading and cell are compared separately
// because they need not agree: the contract's length has its heading on the right and its cells on
// the left.
TEST(PlayerTableProfileColumns, AlignmentsOfTheViews)
{
    struct Case
    {
        int kind;
        int column;
        Qt::Alignment header;
        Qt::Alignment cell;
    };
    const Case cases[] = {
        {PLAYER_TABLE_BIOGRAPHY, 3, Qt::AlignHCenter, Qt::AlignHCenter},
        {PLAYER_TABLE_BIOGRAPHY, 6, Qt::AlignRight, Qt::AlignRight},
        {PLAYER_TABLE_BIOGRAPHY, 8, Qt::AlignHCenter, Qt::AlignHCenter},
        {PLAYER_TABLE_BIOGRAPHY, 13, Qt::AlignLeft, Qt::AlignLeft},
        {PLAYER_TABLE_HEALTH, 3, Qt::AlignLeft, Qt::AlignLeft},
        {PLAYER_TABLE_HEALTH, 6, Qt::AlignLeft, Qt::AlignLeft},
        {PLAYER_TABLE_SKATER_RATINGS, 2, Qt::AlignLeft, Qt::AlignLeft},
        {PLAYER_TABLE_SKATER_RATINGS, 3, Qt::AlignRight, Qt::AlignRight},
        {PLAYER_TABLE_GOALIE_DETAIL, 13, Qt::AlignRight, Qt::AlignRight},
        {PLAYER_TABLE_CONTRACT, 10, Qt::AlignLeft, Qt::AlignLeft},
        {PLAYER_TABLE_CONTRACT, 11, Qt::AlignLeft, Qt::Alignment()},  // the value keeps the view's own
        {PLAYER_TABLE_CONTRACT, 12, Qt::AlignRight, Qt::AlignLeft},
        {PLAYER_TABLE_TRAINING, 3, Qt::AlignHCenter, Qt::AlignHCenter},
        {PLAYER_TABLE_TRAINING, 5, Qt::AlignLeft, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        // Copied by value, because at() refers into a temporary list that is gone after this
        // statement. The case's column must lie inside the view, since at() does not accept an
        // index past the end.
        const PlayerTableColumn column = profileViewColumns(c.kind, 1440, 0).at(c.column);
        EXPECT_EQ(column.headerAlignment, c.header) << c.kind << " column " << c.column;
        EXPECT_EQ(column.cellAlignment, c.cell) << c.kind << " column " << c.column;
    }
}

// The columns that sort are the ones the orders know, at the same indexes as the cells.
TEST(PlayerTableProfileColumns, TheSortedColumnsAreThoseOfTheOrders)
{
    struct Case
    {
        int kind;
        // The visible columns for which the orders must refuse to give a key. The first column is
        // among them in every view; biography adds its status column and training the last three
        // box columns, while the mental and physical training columns do sort.
        QList<int> unsorted;
    };
    const Case cases[] = {
        {PLAYER_TABLE_BIOGRAPHY, {0, 3}},
        {PLAYER_TABLE_HEALTH, {0}},
        {PLAYER_TABLE_SKATER_RATINGS, {0}},
        {PLAYER_TABLE_GOALIE_RATINGS, {0}},
        {PLAYER_TABLE_MENTAL, {0}},
        {PLAYER_TABLE_PHYSICAL, {0}},
        {PLAYER_TABLE_OFFENSIVE, {0}},
        {PLAYER_TABLE_DEFENSIVE, {0}},
        {PLAYER_TABLE_GOALIE_DETAIL, {0}},
        {PLAYER_TABLE_CONTRACT, {0}},
        {PLAYER_TABLE_TRAINING, {0, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        const int count = profileViewColumns(c.kind, 1440, 0).size();
        // The loop runs one past the last column on purpose, so that the orders must also refuse
        // the first index the view does not show. Health has 7 columns: 0 is refused, 1 to 6 are
        // accepted and 7 is refused again.
        for (int column = 0; column <= count; ++column) {
            PlayerTableSortContext context;
            context.kind = c.kind;
            context.column = column;
            PlayerTableKey key;
            const bool sorted = column < count && !c.unsorted.contains(column);
            // Only the answer whether a key exists is compared; the key's contents are not looked
            // at here.
            EXPECT_EQ(PlayerTableKeyFor(context, key), sorted) << c.kind << " column " << column;
        }
    }
    // The rating columns sort by the values they show (kind 10's positioning by its composite).
    const QList<PlayerRatingColumn> skater = ratingViewColumns(PLAYER_TABLE_SKATER_RATINGS);
    // The rating lists leave out the three lead columns: 14 visible columns minus 3 gives 11 for
    // the skater ratings, 12 minus 3 gives 9 for the goalie ratings. A view without ratings, such
    // as the contract view, gives an empty list.
    ASSERT_EQ(skater.size(), 11);
    EXPECT_EQ(ratingViewColumns(PLAYER_TABLE_GOALIE_RATINGS).size(), 9);
    EXPECT_EQ(ratingViewColumns(PLAYER_TABLE_GOALIE_DETAIL).size(), 11);
    EXPECT_TRUE(ratingViewColumns(PLAYER_TABLE_CONTRACT).isEmpty());
}

namespace {

// Four clubs with rosters in one league; the human manager runs club 0, which the screens show.
class PlayerTableProfileCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Seeded before the rosters are generated, so the draws start from the same state in every
        // test, whichever tests ran before.
        g_Random.seed(808);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The manager is found by his index in the list, so the index can only be taken after he
        // has been appended.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club(0)->GetId();
        club(0)->humanTeam = true;
        injury = new InjuryType;
        // The double space and the small letters are deliberate: the health cell shows the name as
        // it is stored, while the biography's tool tip shows "Torn Ligament".
        injury->name = QStringLiteral("torn  ligament");
        injury->body_part = 2;
        // Players refer to an injury type by its index in this list, so the type must be in the
        // list before a test can assign it.
        g_InjuryTypeList.append(injury);
        // Every test starts without any scouting and adds the reports it needs. qDeleteAll frees
        // the reports but leaves their pointers in the list, hence the clear() after it.
        for (CPlayer* player : g_PlayerList) {
            qDeleteAll(player->ScoutReports);
            player->ScoutReports.clear();
        }
        // Takes the first goalie and the first forward of the human manager's club. The skater is
        // therefore never a defenceman.
        for (CPlayer* player : world.rosterOf(club(0))) {
            if (!goalie && !player->IsSkater())
                goalie = player;
            if (!skater && player->IsForward())
                skater = player;
        }
    }
    // Takes the injury and the manager out of the global lists before deleting them, so that no
    // list keeps a pointer to freed memory. The manager index and the current team go back to
    // neutral values for whatever test runs next.
    void TearDown() override
    {
        g_InjuryTypeList.removeAll(injury);
        delete injury;
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
    }
    CTeam* club(int i) { return world.teams.at(i); }
    CPlayer* playerOf(int clubIndex, int i) { return world.rosterOf(club(clubIndex)).at(i); }
    // Built anew on every call. Tests change the manager's club or his commissioner mode between
    // calls and rely on the next context to reflect it.
    PlayerTableContext context() { return playerTableContext(-1, -1, nullptr); }
    // The manager's club's report on the player, with the ability error in percent.
    ScoutReport* report(CPlayer* player, bool detailed, double error = 0.0)
    {
        auto* made = new ScoutReport;
        // The report belongs to club 0 and not to whatever club the manager has at the moment.
        // That lets a test leave him without a club while the report still exists.
        made->teamId = club(0)->GetId();
        // This flag is what separates a detailed report from a plain one: the attribute views need
        // it, the summary ratings do not.
        made->reliable = detailed;
        made->abilityError = error;
        player->ScoutReports.append(made);
        return made;
    }
    // Adds a contract without touching the player's club or organisation. Salary is set for
    // seasons 0 and 1, which is why the length cell later reads "2 year(s)". The club id may name
    // a club that does not exist.
    static void sign(CPlayer* player, int teamId, uint16_t status = CONTRACT_STATUS_CURRENT)
    {
        Contract contract;
        contract.Status = status;
        contract.TeamId = teamId;
        contract.Type = CONTRACT_TYPE_STANDARD;
        contract.SetSalary(0, 0, 1500000);
        contract.SetSalary(1, 0, 1500000);
        player->Contracts.append(contract);
    }
    // Builds one row the way a table would, with a fresh context each time, so changes to the
    // player or the manager show in the next call without further steps.
    ProfileRowCells rowOf(const CPlayer& player, int kind, int mode = 0)
    {
        PlayerRowOptions options;
        options.kind = kind;
        options.firstColumnMode = mode;
        return profileViewRow(player, options, context());
    }

    rkv_test::FixtureWorld world{4};
    // The manager and the injury are created in SetUp and deleted in TearDown. The skater and the
    // goalie are only borrowed from the roster and must not be deleted here; they start as null
    // because SetUp's search fills a pointer only while it is still null.
    CPersonal* manager = nullptr;
    InjuryType* injury = nullptr;
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
};

}  // namespace

// Crosses the viewer's situation with every rating view. For each pair it checks the visibility
// rule itself and then that the cells of the row follow it.
TEST_F(PlayerTableProfileCells, RatingsShowOnlyWhatTheManagersScoutingKnows)
{
    CPlayer* stranger = playerOf(2, 0);
    // Kept as the true value, to be compared with the skating cell once the ratings are shown.
    const uint16_t skating = stranger->GetPhysicalKey();
    struct Case
    {
        const char* situation;
        bool seesAll;
        bool managerHasClub;
        int report;  // 0 none, 1 plain, 2 detailed
        // The summary is the skater and goalie ratings; the attributes are the views from mental
        // to goalie detail. A plain report opens the first group only.
        bool summaryShown;
        bool attributesShown;
    };
    // Three rules meet here: a report opens the summary, a detailed one also the attributes, and
    // the commissioner needs neither a report nor a club. In the last case a detailed report
    // exists, but a manager without a club gets nothing from it.
    const Case cases[] = {
        {"no report", false, true, 0, false, false},
        {"plain report", false, true, 1, true, false},
        {"detailed report", false, true, 2, true, true},
        {"commissioner without report", true, true, 0, true, true},
        {"commissioner without club", true, false, 0, true, true},
        {"no club, no commissioner", false, false, 2, false, false},
    };
    for (const Case& c : cases) {
        // Leaves exactly the report of this case; one left over from the case before would open
        // views that should stay closed.
        qDeleteAll(stranger->ScoutReports);
        stranger->ScoutReports.clear();
        if (c.report > 0)
            report(stranger, c.report == 2);
        manager->commissionerMode = c.seesAll;
        manager->teamId = c.managerHasClub ? club(0)->GetId() : -1;
        for (int kind = PLAYER_TABLE_SKATER_RATINGS; kind <= PLAYER_TABLE_GOALIE_DETAIL; ++kind) {
            // Relies on the numeric order of the kinds: the two summary views come first, then the
            // attribute views up to goalie detail. A new rating kind placed inside this range
            // changes what the loop expects.
            const bool shown = kind <= PLAYER_TABLE_GOALIE_RATINGS ? c.summaryShown : c.attributesShown;
            EXPECT_EQ(ratingsVisible(*stranger, kind, context()), shown) << c.situation << ", kind " << kind;
            const ProfileRowCells row = rowOf(*stranger, kind);
            for (int column = 3; column < row.values.size(); ++column) {
                const QVariant& value = row.values.at(column);
                if (shown) {
                    // The type is checked as well as the content, because a rating turned into
                    // text would still look right in toString(). Hidden ratings are the text "-".
                    EXPECT_EQ(value.userType(), QMetaType::Int) << c.situation << ", kind " << kind << ":" << column;
                } else {
                    EXPECT_EQ(value.toString(), QStringLiteral("-")) << c.situation << ", kind " << kind << ":" << column;
                }
            }
            // The first three columns stand whatever the scouting.
            EXPECT_EQ(row.values.at(2).toString(), stranger->GetLineEditorName(false, true, -1)) << c.situation;
        }
        if (c.summaryShown) {
            // The cell may differ from the true value by at most one point either way.
            EXPECT_NEAR(rowOf(*stranger, PLAYER_TABLE_SKATER_RATINGS).values.at(3).toInt(), int(skating), 1)
                << c.situation;
        }
    }
}

// One report with an error of 10 per cent serves all cases, and the player's attributes are chosen
// so that the reported values fall on both sides of the cap of 21.
TEST_F(PlayerTableProfileCells, ScoutedValuesAreCappedWhereTheColumnIs)
{
    CPlayer* stranger = playerOf(2, 1);
    // Set explicitly because the shooting rating of a forward is worked out as in the sum below;
    // the generated position could be another one.
    stranger->Position = POSITION_CENTRE;
    report(stranger, true, 10.0);  // the club sees everything 10 per cent too high
    stranger->GSkating = 21;
    stranger->Reflexes = 10;
    stranger->ShootingAccuracy = 20;
    stranger->ShootingRange = 20;  // a forward's shooting: (20 + 2 x 20) / 2 = 30
    stranger->Aggression = 20;
    stranger->Stamina = 20;
    stranger->MentalToughness = 20;
    // These values lie above 21, so the goalie character averages above the cap. The sum is 110,
    // and 110 / 4 = 27.5 is cut to 27.
    stranger->BigGames = 30;
    stranger->Consistency = 30;
    stranger->Leadership = 30;
    const PlayerTableContext view = context();
    struct Case
    {
        int kind;
        int column;
        int shown;
    };
    // The expected numbers do not come from multiplying by 1.1: 10 is shown as 11, but 30 as 31
    // and not 33. Where the column is capped, anything above 21 is shown as 21.
    const Case cases[] = {
        {PLAYER_TABLE_GOALIE_RATINGS, 3, 21},   // 21 seen as 22, capped
        {PLAYER_TABLE_GOALIE_RATINGS, 6, 11},   // 10 seen as 11
        {PLAYER_TABLE_SKATER_RATINGS, 4, 31},   // no cap in the skater ratings
        {PLAYER_TABLE_GOALIE_DETAIL, 12, 21},   // every attribute view is capped
        {PLAYER_TABLE_MENTAL, 3, 21},           // 20 seen as 21
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowOf(*stranger, c.kind).values.at(c.column).toInt(), c.shown) << c.kind << ":" << c.column;
    // The goalie character is not capped: (30 + 30 + 20 + 30) / 4 = 27, seen one higher.
    EXPECT_EQ(rowOf(*stranger, PLAYER_TABLE_GOALIE_RATINGS).values.at(11).toInt(),
              int(stranger->GetListKeyG()) + 1);
    // Makes the comparison above meaningful: 27 + 1 = 28 is over the cap. With a key of 20 or less
    // that comparison would hold for a capped column too.
    EXPECT_GT(rowOf(*stranger, PLAYER_TABLE_GOALIE_RATINGS).values.at(11).toInt(), 21);
    EXPECT_EQ(scoutedRating(*stranger, 500, true, view), 21) << "a damaged rating is capped, not wrapped";

    // A retired player shows his exact values whatever the scouting.
    stranger->retired = true;
    // The same two cells showed 11 and 31 a moment ago. The report is still there, but its error
    // no longer counts.
    EXPECT_EQ(rowOf(*stranger, PLAYER_TABLE_GOALIE_RATINGS).values.at(6).toInt(), 10);
    EXPECT_EQ(rowOf(*stranger, PLAYER_TABLE_SKATER_RATINGS).values.at(4).toInt(), 30);
    stranger->retired = false;
}

TEST_F(PlayerTableProfileCells, ABiographyRow)
{
    // One city from each kind of country is needed: the Canadian birthplace is shown with its
    // state, the Swedish one by the city's name alone.
    City* canadian = nullptr;
    City* swedish = nullptr;
    for (City* city : g_CityList) {
        // The nation can be null, so both searches test it before asking for a name.
        const Nation* nation = Nation::get(city->GetNationIndex());
        if (nation && nation->GetName() == QLatin1String("Canada") && !canadian)
            canadian = city;
        if (nation && nation->GetName() == QLatin1String("Sweden") && !swedish)
            swedish = city;
    }
    // Must stop the test here, since the cases below call methods on both cities.
    ASSERT_TRUE(canadian && swedish);
    struct Case
    {
        // An index into the city list. Anything outside the list, below or above, gives a single
        // space and not an empty text.
        int city;
        QString birthplace;
    };
    const Case cases[] = {
        {int(g_CityList.indexOf(canadian)), canadian->GetNameWithState()},
        {int(g_CityList.indexOf(swedish)), swedish->GetName()},
        {-1, " "},
        {9999, " "},  // a city that does not exist
    };
    for (const Case& c : cases) {
        skater->birthCity = c.city;
        EXPECT_EQ(birthplaceText(*skater), c.birthplace) << c.city;
    }

    // Two different numbers, because the roles go through two different text functions: the major
    // role through playerTypeText, the supplementary one through teamRoleText.
    skater->Role = 3;
    skater->SecondRole = 2;
    ProfileRowCells row = rowOf(*skater, PLAYER_TABLE_BIOGRAPHY);
    ASSERT_EQ(row.values.size(), 14);
    EXPECT_EQ(row.values.at(6).toInt(), int(skater->GetAge()));
    EXPECT_EQ(row.values.at(8).toString(), skater->GetHeightText());
    EXPECT_EQ(row.values.at(9).toString(), skater->GetWeightText());
    EXPECT_EQ(row.values.at(10).toString(), skater->GetShootsText());
    EXPECT_EQ(row.values.at(11).toString(), playerTypeText(3));
    EXPECT_EQ(row.values.at(12).toString(), teamRoleText(2));
    // toInt() would also accept a number stored as text, so the type is checked on its own.
    EXPECT_EQ(row.values.at(13).userType(), QMetaType::Int);
    EXPECT_EQ(row.values.at(13).toInt(), skater->CountSeasonsInLeague(world.league->GetId()));
    EXPECT_TRUE(row.injuryToolTip.isEmpty()) << "healthy";
    EXPECT_EQ(row.nationIndex, int(skater->nation));

    // Injured: the mark's tool tip names the injury and how long he is out.
    skater->InjuryId = g_InjuryTypeList.indexOf(injury);
    skater->InjuryDaysLeft = 20;
    EXPECT_EQ(rowOf(*skater, PLAYER_TABLE_BIOGRAPHY).injuryToolTip,
              QStringLiteral("Torn Ligament (%1 left)").arg(durationText(20)));

    // A club without a league counts no seasons.
    club(0)->leagueId = -1;
    EXPECT_EQ(rowOf(*skater, PLAYER_TABLE_BIOGRAPHY).values.at(13).toInt(), 0);
    club(0)->leagueId = world.league->GetId();
}

TEST_F(PlayerTableProfileCells, HealthCellsByInjury)
{
    // The fixture's injury was appended last, so this is the last valid index; the case with 77
    // stands for an index that has no type behind it.
    const int type = g_InjuryTypeList.indexOf(injury);
    const QDate since(2020, 8, 3);
    skater->InjuryDate = since;
    // A leg proneness of 14 is what makes the region cell read "Leg (Vulnerable)" for region 2.
    skater->ProneLeg = 14;
    struct Case
    {
        const char* situation;
        int injuryId;
        uint16_t days;
        uint16_t region;
        QStringList cells;  // columns 3 to 6
    };
    const QString date = dateText(since, true);
    // The day counts sit on both sides of a limit: 7 is still "Day-to-Day" and 8 already "1-2
    // weeks", 120 is "3-4 months" and 121 "Indefinite". A healthy player has an empty status and
    // dashes after it, while an injury with no days left has a dash as status and keeps its other
    // cells. A region without a name leaves the bare "()".
    const Case cases[] = {
        {"healthy", -1, 0, 2, {"", "-", "-", "-"}},
        {"an injury type that is gone", 77, 30, 2, {"", "-", "-", "-"}},
        {"no days left", type, 0, 2, {"-", "torn  ligament", "Leg (Vulnerable)", date}},
        {"7 days", type, 7, 2, {"Day-to-Day", "torn  ligament", "Leg (Vulnerable)", date}},
        {"8 days", type, 8, 2, {"1-2 weeks", "torn  ligament", "Leg (Vulnerable)", date}},
        {"120 days", type, 120, 2, {"3-4 months", "torn  ligament", "Leg (Vulnerable)", date}},
        {"121 days", type, 121, 2, {"Indefinite", "torn  ligament", "Leg (Vulnerable)", date}},
        {"undisclosed", type, 30, 0, {"1-2 months", "torn  ligament", "Undisclosed", date}},
        {"unknown region", type, 30, 9, {"1-2 months", "torn  ligament", "()", date}},
    };
    for (const Case& c : cases) {
        skater->InjuryId = c.injuryId;
        skater->InjuryDaysLeft = c.days;
        // The region belongs to the injury type and not to the player, so each case changes the
        // shared type before the row is built.
        injury->body_part = c.region;
        const ProfileRowCells row = rowOf(*skater, PLAYER_TABLE_HEALTH);
        ASSERT_EQ(row.values.size(), 7);
        QStringList cells;
        for (int column = 3; column <= 6; ++column)
            cells.append(row.values.at(column).toString());
        EXPECT_EQ(cells, c.cells) << c.situation;
    }
    // An injury recorded without its first day shows the dash.
    skater->InjuryId = type;
    // A null date must not reach the cell as an empty text.
    skater->InjuryDate = QDate();
    EXPECT_EQ(rowOf(*skater, PLAYER_TABLE_HEALTH).values.at(6).toString(), QStringLiteral("-"));
}

TEST_F(PlayerTableProfileCells, ContractCellsBySituation)
{
    // A player of another club, for whom no scouting report exists: the contract cells are filled
    // all the same, unlike the ratings.
    CPlayer* player = playerOf(1, 2);
    const int clubId = club(1)->GetId();
    struct Case
    {
        const char* situation;
        // The organisation is kept apart from the club of the contract. In the last case it points
        // to no club and its cell is a dash, while the contract with club 1 still fills the other
        // cells.
        int organisation;      // -1 none
        int contract;          // 0 none, 1 current, 2 next only
        bool rulesNeedOption;  // the rules of the contract club's league
        bool option;
        bool noTrade;
        QString organisationCell;
        QString minorOption;
    };
    const QString name = club(1)->GetFullName(-1);
    // The minor option has three answers. If the league's rules have no such option, the cell is a
    // dash even for a contract that carries one; otherwise it is "Yes" or "No" by the contract.
    const Case cases[] = {
        {"free agent", -1, 0, true, false, false, "-", "-"},
        {"only a future contract", clubId, 2, true, true, false, name, "-"},
        {"rules without minor options", clubId, 1, false, true, true, name, "-"},
        {"with minor option", clubId, 1, true, true, false, name, "Yes"},
        {"without minor option", clubId, 1, true, false, true, name, "No"},
        {"an organisation that is gone", 9999, 1, true, false, false, "-", "No"},
    };
    for (const Case& c : cases) {
        player->FranchiseId = c.organisation;
        player->Contracts.clear();
        if (c.contract > 0)
            sign(player, clubId, c.contract == 1 ? CONTRACT_STATUS_CURRENT : CONTRACT_STATUS_NEXT);
        // first() needs a list that is not empty, and the free agent has no contract at all.
        if (!player->Contracts.isEmpty()) {
            player->Contracts.first().TwoWayOffered = c.option;
            player->Contracts.first().NoTradeClause = c.noTrade;
        }
        world.rules->MinorOption = c.rulesNeedOption;
        const ProfileRowCells row = rowOf(*player, PLAYER_TABLE_CONTRACT);
        ASSERT_EQ(row.values.size(), 13);
        EXPECT_EQ(row.values.at(3).toString(), c.organisationCell) << c.situation;
        // Without a current contract all cells after the organisation are dashes. A contract that
        // starts later does not count, but the organisation's name still shows.
        if (c.contract != 1) {
            for (int column = 4; column <= 12; ++column)
                EXPECT_EQ(row.values.at(column).toString(), QStringLiteral("-")) << c.situation << ":" << column;
            continue;
        }
        // Fetched inside the loop, because the player's contracts are replaced for each case.
        const Contract* contract = player->GetContract(false, false);
        EXPECT_EQ(row.values.at(4).toString(), contract->GetTypeText()) << c.situation;
        EXPECT_EQ(row.values.at(5).toString(), playerTypeText(int16_t(player->Role))) << c.situation;
        EXPECT_EQ(row.values.at(6).toString(), contract->GetLeagueName()) << c.situation;
        EXPECT_EQ(row.values.at(7).toString(), player->GetQualifyingOfferText()) << c.situation;
        EXPECT_EQ(row.values.at(8).toString(), c.noTrade ? QStringLiteral("Yes") : QStringLiteral("No")) << c.situation;
        EXPECT_EQ(row.values.at(9).toString(), QStringLiteral("No")) << c.situation;
        EXPECT_EQ(row.values.at(10).toString(), c.minorOption) << c.situation;
        EXPECT_EQ(row.values.at(11).toString(), moneyToString(player->GetCurrentSalary(false, false))) << c.situation;
        EXPECT_EQ(row.values.at(12).toString(), QStringLiteral("2 year(s)")) << c.situation;
    }

    // A contract with a club that no longer exists: its rules are missing, so no minor option.
    player->Contracts.clear();
    sign(player, 9999);
    // Switched on so that the dash can only come from the missing club and not from rules without
    // the option.
    world.rules->MinorOption = true;
    EXPECT_EQ(minorOptionText(*player), QStringLiteral("-"));
    EXPECT_EQ(rowOf(*player, PLAYER_TABLE_CONTRACT).values.at(10).toString(), QStringLiteral("-"));
}

TEST_F(PlayerTableProfileCells, TrainingMarksAndBoxes)
{
    // The level mark: 7.5 minus his level rating for his club's league, outside 1.5 either way. Without league
    // strength the rating is his ability itself.
    for (uint16_t& gap : world.league->m_nLevelGaps)
        gap = 0;
    struct LevelCase
    {
        double ability;
        QString mark;
    };
    // The limit itself is not marked: 7.5 - 6.0 = 1.5 stays empty, 7.5 - 5.9 = 1.6 gets the "X".
    // The other side behaves alike with 9.0 and 9.1.
    const LevelCase levels[] = {{5.9, "X"}, {6.0, ""}, {7.5, ""}, {9.0, ""}, {9.1, "X"}};
    for (const LevelCase& c : levels) {
        skater->Ability = c.ability;
        EXPECT_EQ(levelMark(*skater), c.mark) << c.ability;
    }
    struct HappyCase
    {
        int happiness;
        QString mark;
    };
    // The mark begins below 50: 49 has it, 50 does not.
    for (const HappyCase& c : {HappyCase{49, "X"}, HappyCase{50, ""}, HappyCase{0, "X"}}) {
        skater->happiness = c.happiness;
        EXPECT_EQ(unhappyMark(*skater), c.mark) << c.happiness;
    }

    // Boxes: mental for both, physical to defensive for skaters, goalie for goalies; ticked by his flags.
    skater->Training.FirstFlags[0] = true;
    // Flags and boxes share their index: 0 is mental, 2 offensive and 4 goalie training.
    skater->Training.FirstFlags[2] = true;
    goalie->Training.FirstFlags[0] = true;
    goalie->Training.FirstFlags[4] = true;
    const QList<uint16_t> skaterShares = club(0)->GetCoachingShares(skater);
    const QList<uint16_t> goalieShares = club(0)->GetCoachingShares(goalie);
    QList<TrainingBox> boxes = trainingBoxes(*skater, *club(0), context());
    ASSERT_EQ(boxes.size(), 5);
    const bool skaterChecked[] = {true, false, true, false, false};
    const bool skaterEnabled[] = {true, true, true, true, false};
    // Which entry of the coaching shares each box shows. The shares have six entries in use for
    // five boxes because mental training has two, entry 0 for skaters and 1 for goalies; the other
    // boxes take the entry one above their own index.
    const int skaterEntry[] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes.at(i).checked, skaterChecked[i]) << i;
        EXPECT_EQ(boxes.at(i).enabled, skaterEnabled[i]) << i;
        EXPECT_EQ(boxes.at(i).caption, QStringLiteral("Assign Player (%1)").arg(skaterShares.at(skaterEntry[i]))) << i;
    }
    // Guards the captions checked above, which would also match if the mental share were simply
    // zero.
    EXPECT_GT(skaterShares.at(0), 0) << "a share to show";
    boxes = trainingBoxes(*goalie, *club(0), context());
    const bool goalieEnabled[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boxes.at(i).enabled, goalieEnabled[i]) << i;
    EXPECT_TRUE(boxes.at(4).checked);
    // The goalie's mental box reads entry 1, where the skater's read entry 0.
    EXPECT_EQ(boxes.at(0).caption, QStringLiteral("Assign Player (%1)").arg(goalieShares.at(1)));

    // Without a club of his own the manager may change nothing; the boxes still show the flags.
    manager->teamId = -1;
    boxes = trainingBoxes(*skater, *club(0), context());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(boxes.at(i).enabled) << i;
    EXPECT_TRUE(boxes.at(0).checked);
    // Given back before the row checks that follow, so that they run with a manager who has a
    // club.
    manager->teamId = club(0)->GetId();

    // The row of a player with a club has all ten cell values and, next to them, the five boxes as
    // a separate list.
    ProfileRowCells row = rowOf(*skater, PLAYER_TABLE_TRAINING);
    ASSERT_EQ(row.values.size(), 10);
    EXPECT_TRUE(row.complete);
    EXPECT_EQ(row.boxes.size(), 5);
    EXPECT_EQ(row.markColour, QColor(153, 0, 0));

    // A player without a club: marks only, no boxes, no colours.
    CPlayer* freeAgent = playerOf(1, 0);
    // The rights go to the manager's club on purpose. They would colour the name of a player of
    // another club, so the missing colour at the end really comes from his having no club.
    freeAgent->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());
    freeAgent->teamId = -1;
    freeAgent->happiness = 10;
    row = rowOf(*freeAgent, PLAYER_TABLE_TRAINING);
    EXPECT_FALSE(row.complete);
    EXPECT_TRUE(row.boxes.isEmpty());
    EXPECT_EQ(row.values.at(3).toString(), QStringLiteral("X"));
    // The level mark depends on the league of the player's club, so without a club it stays empty.
    // QString() compares equal to any empty text.
    EXPECT_EQ(row.values.at(4).toString(), QString());
    EXPECT_FALSE(row.nameColour.isValid());
}

// Checks what all the profile views have in common, so a view that builds its lead cells or its
// name colour differently is caught here.
TEST_F(PlayerTableProfileCells, TheLeadColumnsAndTheRightsColourOfEveryKind)
{
    CPlayer* prospect = playerOf(1, 3);  // plays for club 1, club 0 holds his rights
    prospect->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());
    // He has the same rights holder as the prospect but plays for that club himself, which is the
    // one difference that decides the colour.
    CPlayer* own = playerOf(0, 3);
    own->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());
    own->Dressed = true;
    own->RosterStatus = 0;
    // Six days, to be found again in the first column when its mode is 2.
    own->InjuredReserveDaysLeft = 6;
    // The eleven profile kinds by number; a new profile view has to be added to this list to be
    // covered.
    for (int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20}) {
        EXPECT_EQ(rowOf(*prospect, kind).nameColour, QColor(0, 150, 0)) << kind;
        ProfileRowCells row = rowOf(*own, kind);
        EXPECT_FALSE(row.nameColour.isValid()) << "his own club's rights do not colour him, kind " << kind;
        EXPECT_TRUE(row.dressedIcon) << kind;
        EXPECT_EQ(row.values.at(1).toString(), own->GetPositionShort(false)) << kind;
        EXPECT_EQ(row.values.at(2).toString(), own->GetLineEditorName(false, true, -1)) << kind;
        // Modes 1 and 2 put a number in the first cell: 1 for this dressed player in mode 1, his 6
        // remaining days on injured reserve in mode 2. The dressed icon above was checked in mode
        // 0.
        EXPECT_EQ(rowOf(*own, kind, 1).values.at(0).toInt(), 1) << kind;
        EXPECT_EQ(rowOf(*own, kind, 2).values.at(0).toInt(), 6) << kind;
    }
    // Default options carry kind 0, and the answer is a row without any values, matching the empty
    // column list for that kind.
    EXPECT_TRUE(profileViewRow(*own, PlayerRowOptions{}, context()).values.isEmpty()) << "kind 0 is not a profile view";
}
