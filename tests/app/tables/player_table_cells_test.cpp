// The player tables' rules without widgets: the width rule, paging, the info views' columns, the viewer's context,
// and the cells of player situations (money, contract length, injuries, scouting letters, name colours).
#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

// A negative entry is a fixed width in pixels and a positive one a weight. 20 pixels are taken off
// the table first, then the fixed widths, and the weights share the rest, rounded down. The last
// column gets whatever remains: with weights 1, 1, 1 and 120 pixels, 100 are shared as 33, 33 and
// 34.
TEST(PlayerTableWidths, FixedColumnsKeepTheirPixelsAndWeightsShareTheRest)
{
    struct Case
    {
        QList<int> widths;
        int tableWidth;
        QList<int> sizes;
    };
    const Case cases[] = {
        // 700 - 20 - 275 = 405 pixels for the weights 3, 3, 2: 151, 151, and the remainder 103 for the last.
        {{-50, -50, -175, 3, 3, 2}, 700, {50, 50, 175, 151, 151, 103}},
        // The last column takes the remainder even when its own entry is a fixed width.
        {{2, 2, -100}, 420, {150, 150, 100}},
        {{1, 1, 1}, 120, {33, 33, 34}},
        {{-60, 0}, 200, {60, 120}},  // a zero weight shares nothing, the last gets what is left
        {{5}, 300, {280}},
        {{}, 500, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerTableSectionSizes(c.widths, c.tableWidth), c.sizes) << c.tableWidth;
}

TEST(PlayerTablePaging, PagesOfAHundredAndTheFallbackToTheWholeList)
{
    struct Case
    {
        int size;
        int page;
        int first;
        int count;
        int pageAfter;
    };
    // Page -1 asks for the whole list and is handed back unchanged. Other pages that do not exist
    // also give the whole list, but come back as page 0. Page 30000000 would start at position
    // 3000000000, which is more than a 32-bit int can hold, so the range has to be tested without
    // that product.
    const Case cases[] = {
        {250, 0, 0, 100, 0},
        {250, 1, 100, 100, 1},
        {250, 2, 200, 50, 2},
        {250, 3, 0, 250, 0},   // beyond the list: page 0 and every player
        {250, -1, 0, 250, -1},
        {250, -7, 0, 250, 0},  // no such page either
        {200, 2, 0, 200, 0},   // the first position of page 2 is the end of the list
        {0, 0, 0, 0, 0},
        {0, -1, 0, 0, -1},
        {99, 0, 0, 99, 0},
        {250, 30000000, 0, 250, 0},  // far beyond without an overflow
    };
    for (const Case& c : cases) {
        // The page in the result may differ from the one asked for, so a caller that remembers the
        // page has to take it from here.
        const PlayerTablePage slice = playerTablePage(c.size, c.page);
        EXPECT_EQ(slice.first, c.first) << c.size << " page " << c.page;
        EXPECT_EQ(slice.count, c.count) << c.size << " page " << c.page;
        EXPECT_EQ(slice.page, c.pageAfter) << c.size << " page " << c.page;
    }
}

namespace {

// Pulls one member out of each column, so that a whole view can be compared with one expected
// list, order and count included.
QStringList labelsOf(const QList<PlayerTableColumn>& columns)
{
    QStringList labels;
    for (const PlayerTableColumn& column : columns)
        labels.append(column.label);
    return labels;
}

QList<int> widthsOf(const QList<PlayerTableColumn>& columns)
{
    QList<int> widths;
    for (const PlayerTableColumn& column : columns)
        widths.append(column.width);
    return widths;
}

}  // namespace

TEST(PlayerTableInfoColumns, LabelsWidthsAndAlignmentsOfBothKinds)
{
    // The cap's amount does not matter for the columns, just whether it is zero: 1 is enough to
    // rename the salary column.
    LeagueRules capped;
    capped.SalaryCap = 1;
    LeagueRules uncapped;
    uncapped.SalaryCap = 0;

    QList<PlayerTableColumn> info = infoViewColumns(PLAYER_TABLE_INFO, 1300, 0, &uncapped);
    EXPECT_EQ(labelsOf(info), QStringList({"DRE", "POS", "NAME", "ST.", "NAT", "HAP", "AGE", "FIT.", "NR", "SALARY",
                                           "LENGTH", "CON.", "WAIV", "GR", "OGR", "DGR", "ABILITY", "POTENTIAL", "Lvl"}));
    // Negative widths are fixed pixels and positive ones weights, the same convention
    // playerTableSectionSizes reads.
    EXPECT_EQ(widthsOf(info), QList<int>({-50, -50, -125, -55, -50, -50, 3, 3, 3, 5, 4, 3, 3, 3, 3, 3, 5, 5, 2}));
    EXPECT_EQ(info.at(3).cellAlignment, Qt::AlignHCenter);
    EXPECT_EQ(info.at(6).headerAlignment, Qt::AlignRight);
    EXPECT_EQ(info.at(9).cellAlignment, Qt::AlignRight);
    EXPECT_EQ(info.at(10).cellAlignment, Qt::AlignLeft);
    EXPECT_EQ(info.at(18).cellAlignment, Qt::AlignRight);

    // The window's width widens the name column; the first-column mode and the cap change two labels.
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1360, 0, &uncapped).at(2).width, -175);
    // The name column widens at exactly 1360 pixels; one less still gives the narrow width.
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1359, 0, &uncapped).at(2).width, -125);
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1300, 1, &uncapped).at(0).label, QStringLiteral("DRE"));
    // The first-column modes 0 and 1 share the label DRE, while 2 and, in the national view below,
    // 3 show CTR.
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1300, 2, &uncapped).at(0).label, QStringLiteral("CTR"));
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1300, 0, &capped).at(9).label, QStringLiteral("CAP HIT"));
    // Missing rules count as a league without a cap, so a view without a league still gets its
    // columns.
    EXPECT_EQ(infoViewColumns(PLAYER_TABLE_INFO, 1300, 0, nullptr).at(9).label, QStringLiteral("SALARY"));

    // The national view has 18 columns, one fewer than the club's, because salary, length,
    // organisation and waivers give way to height, weight and shooting side. Positions from 9 on
    // therefore mean different things in the two views.
    const QList<PlayerTableColumn> national = infoViewColumns(PLAYER_TABLE_NATIONAL_INFO, 1440, 3, &capped);
    EXPECT_EQ(labelsOf(national), QStringList({"CTR", "POS", "NAME", "ST.", "NAT", "HAP", "AGE", "FIT.", "NR", "HEIGHT",
                                               "WEIGHT", "SHOOTS", "GR", "OGR", "DGR", "ABILITY", "POTENTIAL", "Lvl"}));
    EXPECT_EQ(widthsOf(national), QList<int>({-50, -50, -175, -55, -50, -50, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 2}));
    EXPECT_EQ(national.at(9).cellAlignment, Qt::AlignLeft);
    EXPECT_EQ(national.at(10).headerAlignment, Qt::AlignLeft);
    EXPECT_EQ(national.at(10).cellAlignment, Qt::AlignHCenter);
    EXPECT_EQ(national.at(11).cellAlignment, Qt::AlignHCenter);

    // A kind that is not an info view gets no columns, and further down no id column either.
    EXPECT_TRUE(infoViewColumns(2, 1440, 0, nullptr).isEmpty());
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_INFO), 19);
    // The id column is 19 here too, although this view has just 18 labelled columns, so it cannot
    // be worked out from the number of labels.
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_NATIONAL_INFO), 19);
    EXPECT_EQ(playerTableIdColumn(17), -1);
}

TEST(PlayerTableInfoColumns, TheGameRatingsFollowTheLeaguesPhaseOrTheScreensScope)
{
    CLeague league;
    struct Case
    {
        int kind;
        int scope;
        int phase;  // -1: no context league
        int competition;
    };
    // With a league its phase decides and the scope is ignored: scope 5 gives 2 in the off-season.
    // Without a league the scope decides: 4 gives 1, 5 gives 3 and 10 gives 2. The national view
    // gives 0 in both situations.
    const Case cases[] = {
        {PLAYER_TABLE_INFO, 1, SEASON_PRESEASON, 1}, {PLAYER_TABLE_INFO, 1, SEASON_REGULAR, 2},
        {PLAYER_TABLE_INFO, 4, SEASON_PLAYOFFS, 3},  {PLAYER_TABLE_INFO, 5, SEASON_OFFSEASON, 2},
        {PLAYER_TABLE_INFO, 4, -1, 1},               {PLAYER_TABLE_INFO, 5, -1, 3},
        {PLAYER_TABLE_INFO, 10, -1, 2},              {PLAYER_TABLE_NATIONAL_INFO, 5, SEASON_PLAYOFFS, 0},
        {PLAYER_TABLE_NATIONAL_INFO, 4, -1, 0},
    };
    for (const Case& c : cases) {
        // One league object serves all rows, so its phase is set anew each time. For -1 the stored
        // phase is 0, which has no effect because a null league is passed instead.
        league.m_nSeasonPhase = uint16_t(c.phase < 0 ? 0 : c.phase);
        EXPECT_EQ(infoViewCompetition(c.kind, c.scope, c.phase < 0 ? nullptr : &league), c.competition)
            << c.kind << " scope " << c.scope << " phase " << c.phase;
    }
}

namespace {

// Four clubs with rosters in one league; the human manager runs club 0, which the screens show.
class PlayerTableCells : public ::testing::Test
{
protected:
    // Runs after the world member has been built and before each test. The manager and the injury
    // type are put into the program's global lists, since the code under test looks them up there.
    void SetUp() override
    {
        // Seeding comes before the rosters are generated, so each test starts from the same random
        // sequence.
        g_Random.seed(4711);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The manager has just been appended, so the last index is his. Setting it before the
        // append would point to another entry or to none.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club(0)->GetId();
        injury = new InjuryType;
        injury->name = QStringLiteral("broken  wrist");
        g_InjuryTypeList.append(injury);
        // The cap and the minimum salary feed the money column. A test may change the cap, because
        // the world is built anew for each test.
        world.rules->SalaryCap = 80000000;
        world.rules->MinimumSalary = 750000;
    }
    // The pointers leave the global lists before they are deleted, otherwise the lists would keep
    // dangling entries for the next test. This runs even when an ASSERT has ended the test early,
    // and the world still exists at that point.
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
    // A player of club 3 moved to the given club and organisation (-1: none), without a contract.
    CPlayer* placed(int teamIndex, int organisationIndex, int nth = 0)
    {
        // The same nth gives the same player on each call, and he is changed in place. A later
        // call therefore moves a player an earlier caller may still hold and wipes his contracts.
        CPlayer* player = playerOf(3, nth);
        player->teamId = teamIndex < 0 ? -1 : club(teamIndex)->GetId();
        player->FranchiseId = organisationIndex < 0 ? -1 : club(organisationIndex)->GetId();
        player->Contracts.clear();
        return player;
    }
    // Fills two salary slots with the same amount, which makes the contract run for two years, as
    // the length test below relies on. The contract is current, so the tables read this one.
    static void sign(CPlayer* player, int teamId, int32_t salary, uint16_t type = CONTRACT_TYPE_STANDARD)
    {
        Contract contract;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = teamId;
        contract.Type = type;
        contract.SetSalary(0, 0, salary);
        contract.SetSalary(1, 0, salary);
        player->Contracts.append(contract);
    }
    void injure(CPlayer* player, uint16_t days, bool recovering)
    {
        // A player refers to his injury by its position in the global list, not by a pointer, so
        // the injury type has to be in the list before this is called.
        player->InjuryId = g_InjuryTypeList.indexOf(injury);
        player->InjuryDaysLeft = days;
        player->InjuryRecovering = recovering;
        player->InjuryStage = 1;
    }
    // The context without a team of the table's own, without a season and without a national team.
    // It is worked out from the globals at the time of the call, so a test that changes them has
    // to ask again.
    PlayerTableContext context() { return playerTableContext(-1, -1, nullptr); }

    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    InjuryType* injury = nullptr;
};

}  // namespace

TEST_F(PlayerTableCells, TheContextIsTheManagersAndTheShownClubs)
{
    PlayerTableContext c = context();
    EXPECT_EQ(c.manager, manager);
    EXPECT_EQ(c.managerTeam, club(0));
    EXPECT_EQ(c.contextTeam, club(0));
    EXPECT_EQ(c.contextLeague, world.league);
    EXPECT_EQ(c.contextRules, world.rules);
    EXPECT_FALSE(c.nationalTeam);

    // The table's own team wins over the shown club; a season record names the league of that season.
    CLeague* other = world.addLeague(2);
    // The record ties club 2 to another league for 2017. Asked for 2017 the context names that
    // league; for 2016, which has no record, and for -1, which names no season, it stays with the
    // club's present league.
    auto* record = new TeamSeasonRecord(club(2)->GetId());
    record->seasonYear = 2017;
    record->leagueId = other->GetId();
    club(2)->seasonRecords.append(record);
    c = playerTableContext(club(2)->GetId(), 2017, nullptr);
    EXPECT_EQ(c.contextTeam, club(2));
    EXPECT_EQ(c.contextLeague, other);
    EXPECT_EQ(playerTableContext(club(2)->GetId(), 2016, nullptr).contextLeague, world.league);
    EXPECT_EQ(playerTableContext(club(2)->GetId(), -1, nullptr).contextLeague, world.league);

    // A national team on view: its context, without a league.
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    // The context holds the address of this team, so the local object has to stay alive for as
    // long as the context is used.
    c = playerTableContext(-1, -1, &national);
    EXPECT_TRUE(c.nationalTeam);
    EXPECT_EQ(c.contextTeam, &national);
    EXPECT_EQ(c.contextLeague, nullptr);

    // No manager: no manager's club.
    g_CurrentManagerIndex = 9999;
    // An index beyond the list is taken as no manager instead of being read. TearDown sets the
    // index back.
    EXPECT_EQ(context().managerTeam, nullptr);
}

TEST_F(PlayerTableCells, TheMoneyColumnBySituation)
{
    // The expected texts go through the same money formatting as the cells, so this test depends
    // on the amounts and not on how money is written.
    const QString salary = moneyToString(2000000);
    const QString minimum = moneyToString(750000);
    struct Case
    {
        const char* situation;
        int contractClub;  // -1: no contract
        int team;
        int organisation;
        bool cap;
        bool tryout;
        QString money;
        bool retired = false;
    };
    // The three numbers are the club that holds the contract, the club he plays for and his
    // organisation; the screens show club 0. Both rows with the minimum salary have three
    // different clubs there: 0, 2, 1 and 1, 0, 2. Where the contract's club or the organisation is
    // the club he plays for, the row shows the full 2000000, unless club 0 has no part in it,
    // which gives 0.
    const Case cases[] = {
        {"no contract", -1, 0, 0, true, false, "-"},
        {"tryout", 0, 0, 0, true, true, "-"},
        {"contract elsewhere, neither club nor organisation shown", 1, 1, 1, true, false, moneyToString(0)},
        {"own player under the cap", 0, 0, 0, true, false, salary},
        {"our contract, playing for a third club of another organisation", 0, 2, 1, true, false, minimum},
        {"our contract, playing for his own organisation", 0, 1, 1, true, false, salary},
        {"own player without a cap", 0, 0, 0, false, false, salary},
        {"our prospect with another club's contract, the manager's organisation", 1, 1, 0, true, false, salary},
        {"playing for us with another organisation's contract", 1, 0, 2, true, false, minimum},
        // A retired player among a name search's hits is no free agent to be signed.
        {"retired, without club or contract", -1, -1, -1, false, false, "Retired", true},
    };
    for (const Case& c : cases) {
        // A cap of 0 means a league without one. It is set before the context is asked for.
        world.rules->SalaryCap = c.cap ? 80000000 : 0;
        // Each row works on the same player. placed() clears the contracts of the row before, and
        // the retired mark is taken back at the end of the loop.
        CPlayer* player = placed(c.team, c.organisation);
        player->retired = c.retired;
        if (c.contractClub >= 0)
            sign(player, club(c.contractClub)->GetId(), 2000000, c.tryout ? CONTRACT_TYPE_TRYOUT : CONTRACT_TYPE_STANDARD);
        const PlayerTableContext shown = context();
        EXPECT_EQ(infoViewMoneyText(*player, shown), c.money) << c.situation;
        const QString length = infoViewLengthText(*player);
        // The length follows the money: a row showing a dash or "Retired" has no length to show.
        // In the other rows sign() has added a contract, so GetContract has one to return.
        if (c.money == QLatin1String("-") || c.retired) {
            EXPECT_EQ(length, QStringLiteral("-")) << c.situation;
        } else {
            EXPECT_EQ(length, player->GetContract(false, false)->GetYearsLeftText(false, player)) << c.situation;
        }
        player->retired = false;
    }
}

TEST_F(PlayerTableCells, TheLengthIsTheCurrentContractsAsEveryViewReadsItAndTheOrganisationItsAbbreviation)
{
    CPlayer* player = placed(0, 0);
    sign(player, club(0)->GetId(), 1000000);
    // The follow-up contract has three salary slots against two in the current one, so reading the
    // wrong contract would show up as a different number of years.
    Contract next;
    next.Status = CONTRACT_STATUS_NEXT;
    next.TeamId = club(0)->GetId();
    for (int slot = 0; slot < 3; ++slot)
        next.SetSalary(slot, 0, 1200000);
    player->Contracts.append(next);
    // Two years left and a three-year extension: the row reads the two years whose money it shows, as the contract
    // view and the profile's contract length do, and as the column sorts.
    const Contract* current = player->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetYearsLeft(), 2);
    EXPECT_EQ(infoViewLengthText(*player), QStringLiteral("2 year(s)"));
    EXPECT_EQ(infoViewLengthText(*player), current->GetYearsLeftText(false, nullptr));
    EXPECT_EQ(infoViewOrganisationText(*player), club(0)->GetAbbreviation());
    // This moves the very player used above, as both calls take the first of club 3. It has to
    // come last, because it clears his contracts.
    EXPECT_EQ(infoViewOrganisationText(*placed(-1, -1)), QStringLiteral("-"));
}

TEST_F(PlayerTableCells, InjuryToolTipsByDaysLeftAndForm)
{
    CPlayer* player = playerOf(0, 3);
    // Without an injury there is no text at all, which keeps the tool tip from appearing for
    // healthy players.
    EXPECT_TRUE(injuryToolTipText(*player, false).isEmpty()) << "healthy";
    struct Case
    {
        uint16_t days;
        bool recovering;
        QString club;
    };
    // The row's club form gives a rough span: 7 days are still day-to-day and 8 already one to two
    // weeks. Only the recovering player is marked as available. The stored name "broken  wrist"
    // appears with capitals and a single blank.
    const Case cases[] = {
        {5, true, "Broken Wrist, Day-to-Day (Game Available)"},
        {7, false, "Broken Wrist, Day-to-Day (Game Unavailable)"},
        {8, false, "Broken Wrist, 1-2 weeks left (Game Unavailable)"},
        {30, false, "Broken Wrist, 1-2 months left (Game Unavailable)"},
        {120, false, "Broken Wrist, 3-4 months left (Game Unavailable)"},
        {200, false, "Broken Wrist, Indefinite (Game Unavailable)"},
    };
    for (const Case& c : cases) {
        injure(player, c.days, c.recovering);
        EXPECT_EQ(injuryToolTipText(*player, false), c.club) << c.days;
        // The other form, asked for with true, states the exact duration instead of a span and
        // says nothing about availability.
        EXPECT_EQ(injuryToolTipText(*player, true), QStringLiteral("Broken Wrist (%1 left)").arg(durationText(c.days)))
            << c.days;
    }
    // An injury type that does not exist gives no tool tip.
    player->InjuryId = 77;
    // The days left are still 200 from the last row, so the empty text comes from the unknown
    // injury type alone.
    EXPECT_TRUE(injuryToolTipText(*player, false).isEmpty());
}

TEST_F(PlayerTableCells, ScoutingLettersByTheManagersReport)
{
    CPlayer* player = playerOf(2, 0);
    // qDeleteAll frees the generated reports but leaves their pointers in the list, so the list
    // must be cleared as well before it is read again.
    qDeleteAll(player->ScoutReports);
    player->ScoutReports.clear();
    // No report from the asking club gives an E, while no club at all gives an empty text.
    EXPECT_EQ(scoutingLevelLetter(*player, club(0)), QStringLiteral("E"));
    EXPECT_EQ(scoutingLevelLetter(*player, nullptr), QString());
    auto* other = new ScoutReport;
    other->teamId = club(1)->GetId();
    other->level = 4;
    player->ScoutReports.append(other);
    EXPECT_EQ(scoutingLevelLetter(*player, club(0)), QStringLiteral("E")) << "another club's report";
    auto* report = new ScoutReport;
    report->teamId = club(0)->GetId();
    player->ScoutReports.append(report);
    // The letters belong to the levels 0 to 5. A report of level 0 already gives a D, which sets
    // it apart from having no report, and level 5 lies outside the scale and gives nothing.
    const char* letters[] = {"D", "D", "C", "B", "A", ""};
    for (uint16_t level = 0; level <= 5; ++level) {
        // The report is already in the player's list, so changing it through this pointer is
        // enough; it does not have to be added again.
        report->level = level;
        EXPECT_EQ(scoutingLevelLetter(*player, club(0)), QLatin1String(letters[level])) << level;
    }
}

TEST_F(PlayerTableCells, NameColoursRedForANationalTeamGreyForStatusFiveGreenForRights)
{
    const QColor red(Qt::red);
    const QColor grey(191, 191, 191);
    const QColor green(0, 150, 0);
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    // Both contexts are taken once and shared by all rows through pointers, so they and the
    // national team have to outlive the table.
    const PlayerTableContext clubView = context();
    const PlayerTableContext nationalView = playerTableContext(-1, -1, &national);

    CPlayer* own = playerOf(0, 1);
    CPlayer* prospect = playerOf(1, 1);  // plays for club 1, club 0 holds his rights in the league
    // The rights are stored per league, so they are given for the league the manager's club plays
    // in; that is what turns the name green.
    prospect->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());
    CPlayer* stranger = playerOf(2, 1);
    CPlayer* ownRights = playerOf(0, 2);  // his own club's rights do not colour him
    ownRights->SetLeagueRightsTeam(world.league->GetId(), club(0)->GetId());
    CPlayer* statusFive = playerOf(2, 2);
    statusFive->RosterStatus = 5;

    struct Case
    {
        const char* who;
        CPlayer* player;
        int kind;
        const PlayerTableContext* view;
        QColor colour;
    };
    // Several rules can meet in one row. In the national view rights come first, as green wins
    // over red, and red wins over the grey of status 5. The info view shows grey for status 5, but
    // not when a national team is on view. An invalid QColor means that the name keeps its normal
    // colour.
    const Case cases[] = {
        {"own, info", own, PLAYER_TABLE_INFO, &clubView, QColor()},
        {"rights, info", prospect, PLAYER_TABLE_INFO, &clubView, green},
        {"stranger, info", stranger, PLAYER_TABLE_INFO, &clubView, QColor()},
        {"own rights, info", ownRights, PLAYER_TABLE_INFO, &clubView, QColor()},
        {"status 5, info", statusFive, PLAYER_TABLE_INFO, &clubView, grey},
        {"status 5, national team", statusFive, PLAYER_TABLE_INFO, &nationalView, QColor()},
        {"own, kind 49", own, PLAYER_TABLE_NATIONAL_INFO, &nationalView, red},
        {"stranger, kind 49", stranger, PLAYER_TABLE_NATIONAL_INFO, &nationalView, red},
        {"status 5, kind 49", statusFive, PLAYER_TABLE_NATIONAL_INFO, &nationalView, red},
        {"rights, kind 49", prospect, PLAYER_TABLE_NATIONAL_INFO, &nationalView, green},
    };
    for (const Case& c : cases)
        EXPECT_EQ(infoViewNameColour(*c.player, c.kind, *c.view), c.colour) << c.who;

    g_CurrentManagerIndex = 9999;  // without a manager's club nobody is green
    // The prospect's rights are still set. Losing the manager's club is enough to take the colour
    // away, and the context is asked for anew to pick that up.
    EXPECT_EQ(infoViewNameColour(*prospect, PLAYER_TABLE_INFO, context()), QColor());
}

TEST_F(PlayerTableCells, ARowOfTheInfoViewAndOfTheNationalView)
{
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    // Takes the first goalie and the first skater of the roster, as the two are treated
    // differently in the fitness column. The check after the loop stops the test if either is
    // missing, before the pointers are used.
    for (CPlayer* player : world.rosterOf(club(0))) {
        if (!goalie && !player->IsSkater())
            goalie = player;
        if (!skater && player->IsSkater())
            skater = player;
    }
    ASSERT_TRUE(skater && goalie);
    // Condition and fitness get clearly different values, so the percentage in the row reveals
    // which of the two was read.
    skater->Condition = 87;
    skater->Fitness = 12;
    skater->Dressed = true;
    skater->JerseyNumber = 44;
    skater->InjuredReserveDaysLeft = 9;
    // Absences the roster generator may have given him are removed, leaving the suspension as the
    // one entry the status column can show.
    skater->Absences.clear();
    AbsenceEntry suspension;
    suspension.Kind = ABSENCE_SUSPENSION;
    skater->Absences.append(suspension);
    goalie->Fitness = 64;
    goalie->Dressed = false;

    PlayerRowOptions options;
    const PlayerTableContext view = context();
    PlayerRowCells row = infoViewRow(*skater, options, view);
    ASSERT_EQ(row.values.size(), 19);
    EXPECT_TRUE(row.dressedIcon);
    // In mode 0 the first column shows an icon and no text, so its cell holds an invalid value.
    EXPECT_FALSE(row.values.at(0).isValid());
    EXPECT_EQ(row.values.at(1).toString(), skater->GetPositionShort(false));
    EXPECT_EQ(row.values.at(2).toString(), skater->GetLineEditorName(false, true, -1));
    EXPECT_EQ(row.values.at(3).toString(), QStringLiteral("SUS"));
    EXPECT_FALSE(row.injured);
    EXPECT_EQ(row.nationIndex, int(skater->nation));
    // The type is checked besides the number, because toInt() would also accept a text such as
    // "27".
    EXPECT_EQ(row.values.at(6).userType(), QMetaType::Int);
    EXPECT_EQ(row.values.at(6).toInt(), skater->GetAge());
    // A skater's percentage is his condition, 87, not his fitness of 12. For the goalie further
    // down it is the fitness, 64.
    EXPECT_EQ(row.values.at(7).toString(), QStringLiteral("87%"));
    EXPECT_EQ(row.values.at(8).toInt(), 44);
    EXPECT_EQ(row.values.at(12).toString(), skater->IsWaiverEligible(true, false) ? QStringLiteral("Yes") : QStringLiteral("No"));
    EXPECT_EQ(row.values.at(13).toString(), QStringLiteral("0")) << "no games: 0";
    EXPECT_EQ(row.values.at(18).toString(), QStringLiteral("E"));

    // The row number restarts with each page; the injured-list days in the counter mode.
    options.firstColumnMode = 1;
    options.rowNumber = 3;
    row = infoViewRow(*skater, options, view);
    // The skater is still dressed, but the icon belongs to mode 0. The other modes put a number
    // into the first cell: the row number in mode 1 and the 9 remaining injured-reserve days in
    // mode 2.
    EXPECT_FALSE(row.dressedIcon);
    EXPECT_EQ(row.values.at(0).toInt(), 3);
    options.firstColumnMode = 2;
    EXPECT_EQ(infoViewRow(*skater, options, view).values.at(0).toInt(), 9);

    // A goalie's fitness, a player who is not dressed, an injured player without absence code.
    options.firstColumnMode = 0;
    row = infoViewRow(*goalie, options, view);
    EXPECT_FALSE(row.dressedIcon);
    EXPECT_EQ(row.values.at(7).toString(), QStringLiteral("64%"));
    injure(skater, 30, false);
    row = infoViewRow(*skater, options, view);
    EXPECT_TRUE(row.injured);
    // The suspension is still in his list, yet the injury takes over the status column: the cell
    // is empty and the injured flag with its tool tip replaces the letters.
    EXPECT_FALSE(row.values.at(3).isValid());
    EXPECT_EQ(row.injuryToolTip, injuryToolTipText(*skater, false));
    // An injured player shows 0%, although his stored condition is still 87.
    EXPECT_EQ(row.values.at(7).toString(), QStringLiteral("0%"));

    // The national view: height, weight and side instead of the contract, every player dressed, no markers.
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    options.kind = PLAYER_TABLE_NATIONAL_INFO;
    row = infoViewRow(*goalie, options, playerTableContext(-1, -1, &national));
    ASSERT_EQ(row.values.size(), 18);
    // The goalie was set to not dressed above, so the icon shows that this view does not look at
    // that mark.
    EXPECT_TRUE(row.dressedIcon);
    // The second argument is false here and true in the club's row, so the two views ask for the
    // name in different forms.
    EXPECT_EQ(row.values.at(2).toString(), goalie->GetLineEditorName(false, false, -1));
    EXPECT_EQ(row.values.at(9).toString(), goalie->GetHeightText());
    EXPECT_EQ(row.values.at(10).toString(), goalie->GetWeightText());
    EXPECT_EQ(row.values.at(11).toString(), goalie->GetShootsText());
    EXPECT_EQ(row.values.at(17).toString(), QStringLiteral("E"));
    EXPECT_EQ(row.nameColour, QColor(Qt::red));
    injure(skater, 30, false);
    // The national view uses the tool tip form with the exact duration, where the club's row used
    // the rough span.
    EXPECT_EQ(infoViewRow(*skater, options, playerTableContext(-1, -1, &national)).injuryToolTip,
              injuryToolTipText(*skater, true));

    // A nation outside the nation list shows no flag.
    goalie->nation = 9999;
    EXPECT_EQ(infoViewRow(*goalie, options, view).nationIndex, -1);
}
