// The player table's picture tests on the X server: a club's roster in the skin and the club's colours, with
// flags, contracts, an injury and a prospect whose rights it holds, and one picture of a view at a window size.
#pragma once

#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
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
#include <memory>

namespace rkv_test {

// Draws a club's roster in the built skin and saves a picture of a chosen view for inspection.
// SetUp runs only on the X server; it installs the skin, prepares flags, team colours, contracts
// and one injury, and adds a prospect from another team. A test then calls picture with a kind, a
// window size and a file name, which builds a fresh window, waits until it is drawn, grabs it and
// checks its layout. TearDown undoes the changes to global lists and settings that SetUp made.
class PlayerTablePictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once, but TearDown still runs. The helpers below are therefore
        // held by pointers that stay null until this check has passed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        guard = std::make_unique<ConnectionGuard>();
        settings = std::make_unique<ScopedSettings>();
        ASSERT_TRUE(installBuiltSkin());
        settings->settings.team_colors = true;

        // The pictures come from the built program's data folder; the fixture's nations get flags of two colours.
        folders = g_FolderList;
        // The list may be too short for the index, so it is padded with empty entries first; the
        // copy taken above restores its old length as well as its contents.
        while (g_FolderList.size() <= DUDA_APP_DATA)
            g_FolderList.append(QString());
        g_FolderList[DUDA_APP_DATA] = ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data");
        world = std::make_unique<FixtureWorld>(4);
        const QColor flagColours[] = {Qt::red, Qt::blue, Qt::yellow, Qt::white, Qt::darkGreen};
        // The five colours repeat from the sixth nation on. The black band covers rows 7 to 12 of
        // 20, leaving 7 rows of colour above and below.
        for (int i = 0; i < world->nations.size(); ++i) {
            QPixmap flag(30, 20);
            flag.fill(flagColours[i % 5]);
            QPainter painter(&flag);
            painter.fillRect(0, 7, 30, 6, QColor(Qt::black));
            world->nations.at(i)->flag = flag;
        }
        g_Random.seed(31337);
        world->generateRosters();
        club = world->teams.at(0);
        club->primaryColour = QColor(0x0b, 0x3d, 0x91);
        club->secondaryColour = QColor(0xc8, 0x10, 0x2e);
        club->textColour = QColor(0xff, 0xff, 0xff);
        manager = new CPersonal;
        manager->teamId = club->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = club->GetId();
        injury = new InjuryType;
        injury->name = QStringLiteral("bruised shoulder");
        g_InjuryTypeList.append(injury);
        roster = world->rosterOf(club);
        // The injury id is an index into the global list, and the type just appended is the last
        // entry.
        roster.at(2)->InjuryId = g_InjuryTypeList.size() - 1;
        roster.at(2)->InjuryDaysLeft = 12;
        world->rules->SalaryCap = 80000000;
        for (int i = 0; i < roster.size(); ++i) {
            CPlayer* player = roster.at(i);
            // Every fourth player, at index 3, 7 and so on, is scratched, so the picture shows
            // both states.
            player->Dressed = i % 4 != 3;
            // The remainder is taken before 2 is added, so numbers run from 2 to 98: index 32
            // gives 96 + 2 = 98 and index 33 gives 99 % 97 + 2 = 4. They do not repeat within the
            // first 97 players.
            player->JerseyNumber = uint16_t(2 + 3 * i % 97);
            player->Contracts.clear();
            Contract contract;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.TeamId = club->GetId();
            // Fills one to four salary slots with the same amount. Index 5 gets two slots of
            // 750000 + 125000 * 5 = 1375000.
            for (int slot = 0; slot <= i % 4; ++slot)
                contract.SetSalary(slot, 0, 750000 + 125000 * (i % 9));
            player->Contracts.append(contract);
        }
        prospect = world->rosterOf(world->teams.at(1)).at(4);
        prospect->SetLeagueRightsTeam(world->league->GetId(), club->GetId());
    }

    void TearDown() override
    {
        // A null world means that SetUp stopped before changing the global lists, so there is
        // nothing to put back.
        if (!world)
            return;
        qApp->setStyleSheet(QString());
        g_FolderList = folders;
        // The player lets go of the injury before its type leaves the list, or his index would
        // point past the end.
        roster.at(2)->InjuryId = -1;
        g_InjuryTypeList.removeAll(injury);
        delete injury;
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
    }

    // The view of the roster and the prospect in a window of the size, sorted by its third column; the picture is
    // saved in the artefact folder as name, and the window passes the structural layout check.
    void picture(int kind, const QSize& size, const QString& name)
    {
        g_WindowWidth = uint16_t(size.width());
        QWidget host;
        // Style sheet rules can select a widget by its object name, so the names of the window and
        // the table affect how the skin draws them.
        host.setObjectName(QStringLiteral("Background"));
        host.resize(size);
        auto* table = new PlayerTable(&host);
        table->setObjectName(QStringLiteral("alternate_row_color"));
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(10, 10, size.width() - 20, size.height() - 20);
        table->initSorting();
        table->tableKind = kind;
        table->players = roster;
        // Appended to the table's own list only; the fixture's roster keeps just the club's
        // players.
        table->players.append(prospect);
        table->page = -1;
        table->firstColumnMode = 0;
        g_IdColumn = uint16_t(playerTableIdColumn(kind));
        g_DragIdColumn = g_IdColumn;
        // The sort reads its column and direction from these globals, so they are set before the
        // call. Columns count from zero, which makes 2 the third.
        g_SortColumn = 2;
        g_SortAscending = 1;
        sortPlayerTableAsStored(*table);
        host.show();
        // A failed assertion here returns from this method only; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Five rounds of 20 ms give late layout and paint events about a tenth of a second to
        // finish before the window is grabbed.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        // The extra row is the prospect, who is not in the roster.
        ASSERT_EQ(table->topLevelItemCount(), roster.size() + 1);
        const QPixmap shot = host.grab();
        const QString path = ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        // A failed save is recorded without stopping, so the layout check still runs.
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = layoutProblems(&host);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }

    std::unique_ptr<ConnectionGuard> guard;
    std::unique_ptr<ScopedSettings> settings;
    QStringList folders;
    std::unique_ptr<FixtureWorld> world;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
    InjuryType* injury = nullptr;
    QList<CPlayer*> roster;  // the club's own players
    CPlayer* prospect = nullptr;
};

}  // namespace rkv_test
