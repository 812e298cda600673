// The player table's biography, health, rating, attribute, contract and training views offscreen: the rows of each
// kind with their columns, ids and sorting, the row widgets, and the training boxes' signals.
#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_profile_cells.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/orders/player_table_keys.h"
#include "world/orders/player_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtCore/QSignalMapper>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Four clubs with rosters; the manager runs club 0, which is shown.
class PlayerTableProfileViews : public ::testing::Test
{
protected:
    // The generator is seeded before the rosters are drawn, so the draws from g_Random repeat from
    // run to run. The manager is appended last, which makes his index size() - 1, and the globals
    // that name him, his club and the window width are set before the table is built.
    void SetUp() override
    {
        g_Random.seed(3131);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club(0)->GetId();
        g_WindowWidth = 1440;
        settings.settings.team_colors = false;
        // No header templates: a style sheet on the table would be matched against every row widget.
        settings.settings.style_playertable_header_normal.clear();
        settings.settings.style_playertable_header_team_color.clear();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1200, 700);
        table = new PlayerTable(host.get());
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(0, 0, 1000, 600);
        table->initSorting();
        host->show();
        roster = world.rosterOf(club(0));
        // Goes through all players of the world, not just the shown roster, so that each test
        // starts with nobody scouted and adds the reports it needs.
        for (CPlayer* player : g_PlayerList) {
            qDeleteAll(player->ScoutReports);
            player->ScoutReports.clear();
        }
    }
    void TearDown() override
    {
        // Destroying the host also destroys the table, its child, while the manager and the
        // current team still stand. The manager leaves g_PersonalList before he is deleted, so the
        // list is not left with a dangling pointer.
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
    }
    CTeam* club(int i) { return world.teams.at(i); }
    // Puts the state of a view into the table and the globals, then lets customSortByColumn() sort
    // the list and rebuild the rows. The assignments have to come first, because the rebuild works
    // from them; the id column depends on the kind and has to change with it. Page -1 shows all
    // the players at once.
    void show(int kind, const QList<CPlayer*>& list, int column = 0, int mode = 0)
    {
        table->tableKind = kind;
        table->players = list;
        table->page = -1;
        table->firstColumnMode = uint16_t(mode);
        g_IdColumn = uint16_t(playerTableIdColumn(kind));
        g_DragIdColumn = g_IdColumn;
        table->customSortByColumn(column);
    }
    QTreeWidgetItem* row(int i) const { return table->topLevelItem(i); }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    PlayerTable* table = nullptr;
    QList<CPlayer*> roster;
};

// Kind 2 is missing because it builds no rows; kinds 11 to 16 and 18 are the statistics views,
// which have a fixture of their own.
const int kProfileKinds[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20};

}  // namespace

TEST_F(PlayerTableProfileViews, EveryKindBuildsItsColumnsRowsAndIds)
{
    for (int kind : kProfileKinds) {
        show(kind, roster);
        const QList<PlayerTableColumn> columns = profileViewColumns(kind, g_WindowWidth, 0);
        const int idColumn = playerTableIdColumn(kind);
        ASSERT_EQ(table->topLevelItemCount(), roster.size()) << kind;
        // Three hidden values end each row: the id, the retired flag and the list rank. The
        // training view has its id in column 17 and so 20 columns.
        EXPECT_EQ(table->columnCount(), idColumn + 3) << kind;
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_EQ(table->isColumnHidden(c), c >= columns.size()) << kind << " column " << c;
        for (int c = 0; c < columns.size(); ++c)
            EXPECT_EQ(table->headerItem()->text(c), columns.at(c).label) << kind << " column " << c;
        EXPECT_EQ(table->header()->sectionSize(2), kind == PLAYER_TABLE_TRAINING ? 145 : 175) << kind;
        for (int i = 0; i < roster.size(); ++i) {
            // The sort may reorder table->players, so row i is compared with the table's own list
            // and not with roster.
            const CPlayer* player = table->players.at(i);
            EXPECT_EQ(row(i)->text(idColumn).toInt(), player->GetId()) << kind;
            EXPECT_EQ(row(i)->text(idColumn + 1), QStringLiteral("0")) << kind;
            EXPECT_EQ(row(i)->text(2), player->GetLineEditorName(false, true, -1)) << kind;
        }
        EXPECT_EQ(table->headerItem()->textAlignment(columns.size() - 1),
                  int(columns.last().headerAlignment | Qt::AlignVCenter))
            << kind;
    }
    // The health view hides the columns from 7 on; the info view after it shows them again.
    show(PLAYER_TABLE_HEALTH, roster);
    show(PLAYER_TABLE_INFO, roster);
    for (int c = 0; c < 19; ++c)
        EXPECT_FALSE(table->isColumnHidden(c)) << "info column " << c;
}

// Checks the order without reading the cells: it asks for the sort key of each column and tests
// whether neighbours in the sorted list agree with it. Column 0 is not tried.
TEST_F(PlayerTableProfileViews, SortableColumnsOrderThePlayersAsTheirKeys)
{
    CPlayer* scouted = roster.at(1);
    auto* report = new ScoutReport;
    report->teamId = club(0)->GetId();
    report->reliable = true;
    scouted->ScoutReports.append(report);
    // A few players keep the many rebuilds short.
    const QList<CPlayer*> list = roster.mid(0, 8);
    for (int kind : kProfileKinds) {
        const int count = profileViewColumns(kind, g_WindowWidth, 0).size();
        for (int column = 1; column < count; ++column) {
            PlayerTableSortContext context;
            context.kind = kind;
            context.column = column;
            // show() in this fixture does not touch the sort indicator, so the direction is read
            // from the header and passed on to the comparison.
            context.ascending = table->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            PlayerTableKey key;
            if (!PlayerTableKeyFor(context, key))
                continue;
            show(kind, list, column);
            EXPECT_EQ(g_SortColumn, column);
            // Equal keys may come in any order; the keys themselves must line up.
            ASSERT_EQ(table->players.size(), list.size());
            for (int i = 0; i + 1 < list.size(); ++i) {
                // The later player is asked whether he belongs before the earlier one. For keys A,
                // A, B in the wanted order both answers are no; for A, B, A the second pair
                // answers yes and fails.
                LessByPlayerTableKey less(key, context.ascending,
                                          PlayerTableViewerFor(g_CurrentTeam, g_SelectedDraftId, g_CurrentLeagueId));
                EXPECT_FALSE(less(table->players.at(i + 1), table->players.at(i))) << kind << " column " << column;
            }
        }
    }
}

TEST_F(PlayerTableProfileViews, RatingCellsHideWhatTheClubHasNotScouted)
{
    // Three degrees of knowledge: a report whose reliable flag is not set here, one with the flag
    // set, and no report. Sorting by column 0 keeps the list's order, so these are rows 0, 1 and
    // 2.
    CPlayer* plain = roster.at(0);
    CPlayer* detailed = roster.at(1);
    CPlayer* unknown = roster.at(2);
    auto* first = new ScoutReport;
    first->teamId = club(0)->GetId();
    plain->ScoutReports.append(first);
    auto* second = new ScoutReport;
    second->teamId = club(0)->GetId();
    second->reliable = true;
    detailed->ScoutReports.append(second);
    const QList<CPlayer*> list = {plain, detailed, unknown};
    // Counting through the kinds relies on the rating enumerators being consecutive, with the
    // summary views up to PLAYER_TABLE_GOALIE_RATINGS and the detail views after it.
    for (int kind = PLAYER_TABLE_SKATER_RATINGS; kind <= PLAYER_TABLE_GOALIE_DETAIL; ++kind) {
        show(kind, list);
        const bool summary = kind <= PLAYER_TABLE_GOALIE_RATINGS;
        // Both sides are booleans: in a summary view the plain report is enough for a value, so
        // the dash must be absent; in a detail view the dash must be present.
        EXPECT_EQ(row(0)->text(3) == QLatin1String("-"), !summary) << kind;
        EXPECT_NE(row(1)->text(3), QStringLiteral("-")) << kind;
        EXPECT_EQ(row(1)->data(3, Qt::DisplayRole).userType(), QMetaType::Int) << kind;
        EXPECT_EQ(row(2)->text(3), QStringLiteral("-")) << kind;
        EXPECT_EQ(row(2)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter)) << kind;
    }
    // The commissioner sees everybody.
    manager->commissionerMode = true;
    show(PLAYER_TABLE_MENTAL, list);
    EXPECT_NE(row(2)->text(3), QStringLiteral("-"));
    manager->commissionerMode = false;
}

TEST_F(PlayerTableProfileViews, BiographyWidgetsAndSortRoles)
{
    auto* injury = new InjuryType;
    injury->name = QStringLiteral("bruised ribs");
    g_InjuryTypeList.append(injury);
    CPlayer* hurt = roster.at(0);
    // InjuryId is an index into g_InjuryTypeList, so the type is appended first and the last index
    // taken.
    hurt->InjuryId = g_InjuryTypeList.size() - 1;
    hurt->InjuryDaysLeft = 10;
    CPlayer* healthy = roster.at(1);
    healthy->InjuryId = -1;
    // Roles left by an earlier table would hide a view that sets none.
    clearTableSortRoles();
    show(PLAYER_TABLE_BIOGRAPHY, {hurt, healthy});
    EXPECT_EQ(g_SortRolePersonValue, 5);
    EXPECT_EQ(g_SortRoleCapHit, 12);
    auto* mark = qobject_cast<QLabel*>(table->itemWidget(row(0), 3));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->toolTip(), biographyInjuryToolTip(*hurt));
    auto* empty = qobject_cast<QLabel*>(table->itemWidget(row(1), 3));
    // The info view differs here: there a healthy player has no widget in column 3.
    ASSERT_NE(empty, nullptr) << "the mark stands in every row";
    EXPECT_TRUE(empty->toolTip().isEmpty());
    EXPECT_NE(qobject_cast<QLabel*>(table->itemWidget(row(1), 4)), nullptr);
    EXPECT_NE(qobject_cast<QLabel*>(table->itemWidget(row(1), 5)), nullptr);
    EXPECT_EQ(row(1)->data(6, Qt::DisplayRole).toInt(), healthy->GetAge());
    // The roles are globals that TearDown() does not touch, so they are put back here.
    clearTableSortRoles();
    g_SortRolePositionName = 0;
    g_SortRoleLastName = 0;
    // Once the type is removed, this index would point past the end of the list.
    hurt->InjuryId = -1;
    g_InjuryTypeList.removeAll(injury);
    delete injury;
}

TEST_F(PlayerTableProfileViews, ContractValueKeepsTheViewsAlignment)
{
    show(PLAYER_TABLE_CONTRACT, roster);
    // An item with nothing set tells what textAlignment() returns by default, so the expected
    // value is not written down as a number.
    const int defaultAlignment = QTreeWidgetItem().textAlignment(11);
    EXPECT_EQ(row(0)->textAlignment(11), defaultAlignment);
    EXPECT_EQ(row(0)->textAlignment(12), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(table->headerItem()->textAlignment(12), int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(PlayerTableProfileViews, TrainingBoxesEmitTheirProgrammesSignalWithThePlayersId)
{
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    for (CPlayer* player : roster) {
        if (!goalie && !player->IsSkater())
            goalie = player;
        if (!skater && player->IsSkater())
            skater = player;
    }
    ASSERT_TRUE(skater && goalie);
    CPlayer* freeAgent = world.rosterOf(club(1)).at(0);
    freeAgent->teamId = -1;
    skater->Training.FirstFlags[1] = true;
    show(PLAYER_TABLE_TRAINING, {skater, goalie, freeAgent});
    ASSERT_EQ(table->topLevelItemCount(), 3);
    // Five programmes for each of the skater and the goalie make 10.
    EXPECT_EQ(table->findChildren<QCheckBox*>(QStringLiteral("small_black")).size(), 10) << "none for the free agent";
    EXPECT_EQ(row(2)->text(17), QString::number(freeAgent->GetId())) << "a short row still names its player";
    EXPECT_EQ(row(0)->foreground(3).color(), QColor(153, 0, 0));

    QSignalSpy mental(table, &PlayerTable::changeMentalTraining);
    QSignalSpy physical(table, &PlayerTable::changePhysicalTraining);
    QSignalSpy offensive(table, &PlayerTable::changeOffensiveTraining);
    QSignalSpy defensive(table, &PlayerTable::changeDefensiveTraining);
    QSignalSpy goalieTraining(table, &PlayerTable::changeGoalieTraining);
    // The spies are indexed by programme number, so their order has to follow the programme
    // constants, just as the box of programme p stands in column 5 + p.
    QSignalSpy* spies[] = {&mental, &physical, &offensive, &defensive, &goalieTraining};
    for (int programme = 0; programme < TRAINING_PROGRAMME_COUNT; ++programme) {
        auto* box = qobject_cast<QCheckBox*>(table->itemWidget(row(0), 5 + programme));
        ASSERT_NE(box, nullptr) << programme;
        EXPECT_EQ(box->isChecked(), programme == 1) << programme;
        EXPECT_EQ(box->isEnabled(), programme != TRAINING_GOALIE) << programme;
        auto* goalieBox = qobject_cast<QCheckBox*>(table->itemWidget(row(1), 5 + programme));
        ASSERT_NE(goalieBox, nullptr) << programme;
        EXPECT_EQ(goalieBox->isEnabled(), programme == TRAINING_MENTAL || programme == TRAINING_GOALIE) << programme;
        // toggle() changes a disabled box as well, so the skater's goalie programme, whose box is
        // disabled, is expected to emit too.
        box->toggle();
        // The counts add up over the loop: after programme 2 the spies 0, 1 and 2 hold one signal
        // and 3 and 4 hold none. A signal sent twice or to the wrong programme breaks the pattern.
        for (int other = 0; other < TRAINING_PROGRAMME_COUNT; ++other)
            ASSERT_EQ(spies[other]->count(), other <= programme ? 1 : 0) << programme << " " << other;
        EXPECT_EQ(spies[programme]->first().at(0).toString(), QString::number(skater->GetId()));
    }

    // A rebuild makes new mappers and boxes; one change still emits one signal.
    QSignalMapper* before = table->trainingMappers[0];
    show(PLAYER_TABLE_TRAINING, {skater, goalie, freeAgent});
    EXPECT_NE(table->trainingMappers[0], before);
    auto* box = qobject_cast<QCheckBox*>(table->itemWidget(row(1), 5));
    ASSERT_NE(box, nullptr);
    box->toggle();
    // One signal came from the skater's box in the loop and one from the goalie's now; a mapper
    // left over from the first build would add a third.
    EXPECT_EQ(mental.count(), 2);
    EXPECT_EQ(mental.last().at(0).toString(), QString::number(goalie->GetId()));

    // Without a club of his own the manager changes nothing.
    manager->teamId = -1;
    show(PLAYER_TABLE_TRAINING, {skater, goalie});
    for (int r = 0; r < 2; ++r) {
        for (int programme = 0; programme < TRAINING_PROGRAMME_COUNT; ++programme) {
            auto* each = qobject_cast<QCheckBox*>(table->itemWidget(row(r), 5 + programme));
            ASSERT_NE(each, nullptr);
            EXPECT_FALSE(each->isEnabled()) << r << " " << programme;
        }
    }
    manager->teamId = club(0)->GetId();
}
