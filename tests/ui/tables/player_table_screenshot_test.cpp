// The player table's info view on the X server, in the skin, at the two window sizes: its picture and the
// structural layout check.
#include "foundation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/widgets/built_skin.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

class PlayerTableOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(PlayerTableOnX, TheInfoViewOfARosterInTheClubsColours)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    ASSERT_TRUE(rkv_test::installBuiltSkin());
    settings.settings.team_colors = true;

    // The pictures come from the built program's data folder; the fixture's nations get flags of two colours.
    const QStringList folders = g_FolderList;
    while (g_FolderList.size() <= DUDA_APP_DATA)
        g_FolderList.append(QString());
    g_FolderList[DUDA_APP_DATA] = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data");
    rkv_test::FixtureWorld world(4);
    const QColor flagColours[] = {Qt::red, Qt::blue, Qt::yellow, Qt::white, Qt::darkGreen};
    for (int i = 0; i < world.nations.size(); ++i) {
        QPixmap flag(30, 20);
        flag.fill(flagColours[i % 5]);
        QPainter painter(&flag);
        painter.fillRect(0, 7, 30, 6, QColor(Qt::black));
        world.nations.at(i)->flag = flag;
    }
    g_Random.seed(31337);
    world.generateRosters();
    CTeam* club = world.teams.at(0);
    club->primaryColour = QColor(0x0b, 0x3d, 0x91);
    club->secondaryColour = QColor(0xc8, 0x10, 0x2e);
    club->textColour = QColor(0xff, 0xff, 0xff);
    auto* manager = new CPersonal;
    manager->teamId = club->GetId();
    manager->humanManager = true;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    g_CurrentTeam = club->GetId();
    auto* injury = new InjuryType;
    injury->name = QStringLiteral("bruised shoulder");
    g_InjuryTypeList.append(injury);
    QList<CPlayer*> roster = world.rosterOf(club);
    roster.at(2)->InjuryId = g_InjuryTypeList.size() - 1;
    roster.at(2)->InjuryDaysLeft = 12;
    world.rules->SalaryCap = 80000000;
    for (int i = 0; i < roster.size(); ++i) {
        CPlayer* player = roster.at(i);
        player->Dressed = i % 4 != 3;
        player->JerseyNumber = uint16_t(2 + 3 * i % 97);
        player->Contracts.clear();
        Contract contract;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = club->GetId();
        for (int slot = 0; slot <= i % 4; ++slot)
            contract.SetSalary(slot, 0, 750000 + 125000 * (i % 9));
        player->Contracts.append(contract);
    }
    CPlayer* prospect = world.rosterOf(world.teams.at(1)).at(4);
    prospect->SetLeagueRightsTeam(world.league->GetId(), club->GetId());
    roster.append(prospect);

    for (const QSize& size : {QSize(1440, 900), QSize(1280, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        g_WindowWidth = uint16_t(size.width());
        QWidget host;
        host.setObjectName(QStringLiteral("Background"));
        host.resize(size);
        auto* table = new PlayerTable(&host);
        table->setObjectName(QStringLiteral("alternate_row_color"));
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(10, 10, size.width() - 20, size.height() - 20);
        table->initSorting();
        table->tableKind = PLAYER_TABLE_INFO;
        table->players = roster;
        table->page = -1;
        table->firstColumnMode = 0;
        g_IdColumn = uint16_t(playerTableIdColumn(PLAYER_TABLE_INFO));
        g_DragIdColumn = g_IdColumn;
        g_SortColumn = 2;
        g_SortAscending = 1;
        sortPlayerTableAsStored(*table);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        ASSERT_EQ(table->topLevelItemCount(), roster.size());
        const QPixmap picture = host.grab();
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/player_table_info_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(&host);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }

    qApp->setStyleSheet(QString());
    g_FolderList = folders;
    roster.at(2)->InjuryId = -1;
    g_InjuryTypeList.removeAll(injury);
    delete injury;
    g_PersonalList.removeAll(manager);
    delete manager;
    g_CurrentManagerIndex = 0;
    g_CurrentTeam = -1;
    g_WindowWidth = 1024;
}
