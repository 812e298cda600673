// The player table's draft class and draft rights views offscreen: their columns and ids, the origin of a prospect
// in and outside an expansion draft, the green name of a player whose rights the club holds, and the pick of the
// current club.
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_draft_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows chosen players in the draft class and draft rights views of a player table and checks the
// texts and colours of their rows. The fixture generates a world of four teams with a human
// manager at the first one, and puts the table in a host widget. A test arranges a player's team,
// rights or draft history, calls show to rebuild the rows, and finds each row again through the id
// column that show stored in a global. The cells are read after the rebuild, so a changed player
// needs another show.
class PlayerTableDraftViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed comes before the rosters are generated, so that each run starts from the same
        // random sequence.
        g_Random.seed(2727);
        world.generateRosters();
        manager = new CPersonal;
        manager->teamId = world.teams.at(0)->GetId();
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The manager was just appended, so his index is the last one in the list.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = world.teams.at(0)->GetId();
        g_WindowWidth = 1440;
        settings.settings.team_colors = false;
        settings.settings.style_playertable_header_normal.clear();
        settings.settings.style_playertable_header_team_color.clear();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1200, 700);
        // The host is the table's parent and deletes it, which is why the fixture keeps only a
        // plain pointer.
        table = new PlayerTable(host.get());
        table->setHeader(new HeaderPlayerTable(table));
        table->setGeometry(0, 0, 1000, 600);
        table->initSorting();
        host->show();
    }
    void TearDown() override
    {
        // The widgets go first, while the players and the manager still exist. The manager then
        // leaves the global list before he is deleted, so the list never holds a dangling pointer.
        host.reset();
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = -1;
        g_WindowWidth = 1024;
    }
    void show(int kind, const QList<CPlayer*>& list)
    {
        table->tableKind = kind;
        table->players = list;
        table->page = -1;
        table->firstColumnMode = 0;
        // The id column differs by view, 18 for the draft class and 9 for the draft rights. It is
        // stored before the rows are built, and rowOf reads the same global afterwards.
        g_IdColumn = uint16_t(playerTableIdColumn(kind));
        g_DragIdColumn = g_IdColumn;
        table->buildRows(0, 1);
    }
    // Compares the id text of each row and returns null for a player who is not listed. It works
    // only for the view that show built last, since the column comes from g_IdColumn.
    QTreeWidgetItem* rowOf(const CPlayer* player) const
    {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->text(g_IdColumn).toInt() == player->id)
                return table->topLevelItem(i);
        return nullptr;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    PlayerTable* table = nullptr;
};

TEST_F(PlayerTableDraftViews, TheDraftClassShowsOriginsAndMarksTheNameOfAPlayerWhoseRightsTheClubHolds)
{
    CTeam* own = world.teams.at(0);
    CTeam* other = world.teams.at(1);
    CTeam* third = world.teams.at(2);
    const int32_t league = world.league->GetId();
    CPlayer* prospect = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 3, 18, world.league);
    // With no franchise and no team he is a free agent, which the view shows as "FA" for his
    // origin.
    prospect->FranchiseId = -1;
    prospect->teamId = -1;
    CPlayer* held = world.rosterOf(other).first();
    // Both this player and the next one play for the second team, but their league rights differ:
    // the current club holds these, and a third club holds the others. The pair shows that the
    // green name depends on who holds the rights, not on rights being held at all.
    held->SetLeagueRightsTeam(league, own->GetId());
    CPlayer* elsewhere = world.rosterOf(other).last();
    elsewhere->SetLeagueRightsTeam(league, third->GetId());

    show(PLAYER_TABLE_DRAFT_CLASS, {prospect, held, elsewhere});
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_DRAFT_CLASS), 18);
    EXPECT_EQ(table->columnCount(), 21);
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("LIST"));
    EXPECT_EQ(table->headerItem()->text(3), QStringLiteral("POS"));
    EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("NAME"));
    EXPECT_EQ(table->headerItem()->text(14), QStringLiteral("Lvl"));
    // The count of 21 includes hidden columns: 0 to 14 are visible, and 15 to 20, with the id in
    // 18, are not.
    for (int c = 15; c < 21; ++c)
        EXPECT_TRUE(table->isColumnHidden(c)) << c;

    QTreeWidgetItem* free = rowOf(prospect);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->text(10), QStringLiteral("FA"));
    EXPECT_EQ(free->text(11), QStringLiteral("-"));
    EXPECT_EQ(free->text(1), QStringLiteral("-"));
    EXPECT_EQ(free->text(2), QStringLiteral(" "));
    EXPECT_EQ(free->text(14), QStringLiteral("E"));

    QTreeWidgetItem* mine = rowOf(held);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->text(10), other->GetName(true));
    const QColor green(0, 150, 0);
    EXPECT_EQ(mine->foreground(4).color(), green);
    // The mark belongs to the name cell alone; the position in the same row keeps another colour.
    EXPECT_NE(mine->foreground(3).color(), green);
    EXPECT_NE(rowOf(elsewhere)->foreground(4).color(), green);

    // In an expansion draft the club holding his rights in the draft's league is his origin.
    Draft expansion;
    expansion.m_bExpansionDraft = true;
    expansion.m_iExpansionLeagueId = league;
    // The table keeps a pointer to a local draft, so it is set back to null before the body ends.
    table->draftContext = &expansion;
    show(PLAYER_TABLE_DRAFT_CLASS, {elsewhere});
    EXPECT_EQ(rowOf(elsewhere)->text(10), third->GetName(true));
    // The draft stays attached with only its expansion flag off, and the origin falls back from
    // the holder of the rights to the player's own team.
    expansion.m_bExpansionDraft = false;
    show(PLAYER_TABLE_DRAFT_CLASS, {elsewhere});
    EXPECT_EQ(rowOf(elsewhere)->text(10), other->GetName(true));
    table->draftContext = nullptr;
}

TEST_F(PlayerTableDraftViews, TheDraftRightsShowTheClubsPickAndTheFreeAgents)
{
    CTeam* own = world.teams.at(0);
    CPlayer* draftee = world.addFictionalPlayer(nullptr, 0, POSITION_LEFT_WING, 3, 19, world.league);
    draftee->teamId = -1;
    draftee->FranchiseId = -1;
    // Drafted first by another club, then first overall by the current one.
    const auto record = [draftee](int team, int year, int round, int pick, int overall) {
        draftee->AddDraftHistoryRow();
        const int row = draftee->GetDraftHistoryCount() - 1;
        draftee->SetDraftRecordValue(row, 0, 0);
        draftee->SetDraftRecordValue(row, 1, year);
        draftee->SetDraftRecordValue(row, 2, round);
        draftee->SetDraftRecordValue(row, 3, pick);
        draftee->SetDraftRecordValue(row, 4, team);
        draftee->SetDraftRecordValue(row, 5, overall);
    };
    record(world.teams.at(1)->GetId(), 2018, 3, 4, 70);
    record(own->GetId(), 2019, 0, 0, 0);
    // A second record by the same club, later than the one expected in the view, shows that the
    // first match is the one used.
    record(own->GetId(), 2020, 1, 2, 33);
    CPlayer* rostered = world.rosterOf(world.teams.at(2)).first();

    show(PLAYER_TABLE_DRAFT_RIGHTS, {draftee, rostered});
    EXPECT_EQ(playerTableIdColumn(PLAYER_TABLE_DRAFT_RIGHTS), 9);
    EXPECT_EQ(table->columnCount(), 12);
    EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("POS"));
    EXPECT_EQ(table->headerItem()->text(7), QStringLiteral("PICK"));
    QTreeWidgetItem* row = rowOf(draftee);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(4), QStringLiteral("Free Agent"));
    // Round, pick and overall are stored from zero and shown from one, so 0, 0, 0 reads 1, 1, 1.
    // The 2018 record is passed over because another club made it; the 2020 one would have read
    // round 2, pick 3, overall 34.
    EXPECT_EQ(row->text(7), QStringLiteral("Round 1, Pick 1, Overall: 1, Year: 2019"));
    EXPECT_EQ(row->text(6), QStringLiteral("Before the 2021 season"));
    EXPECT_EQ(rowOf(rostered)->text(4), world.teams.at(2)->GetNameWithLeague());
    EXPECT_TRUE(rowOf(rostered)->text(7).isEmpty());  // never drafted by the current club
}

}  // namespace
