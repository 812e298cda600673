// The pool table's shared refresh steps: the choice boxes of the draft screen and active scouting filled from their
// entry lists (separators, the first entry of the current value selected, the first entry when none matches), and
// the table emptied, shown with the id column of its kind and scrolled back to a row it still has.
#include "app/draft/draft_board.h"
#include "app/scouting/active_scouting.h"
#include "app/tables/player_table_cells.h"
#include "app/navigation/app_globals.h"
#include "ui/screens/draft/draft_screen.h"
#include "ui/screens/scouting/active_scouting_screen.h"
#include "ui/screens/scouting/pool_table.h"
#include "ui/tables/player_table.h"

#include <QtWidgets/QComboBox>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct ChoiceList
{
    const char* name;
    std::function<void(QComboBox&, int)> fill;
    QList<QPair<int, QString>> rows;  // value (-1 a separator) and label
};

template <typename Entry, typename ValueOf>
ChoiceList choiceList(const char* name, const QList<Entry>& entries, const QMetaObject& screen, ValueOf valueOf)
{
    ChoiceList list{name, [entries, &screen, valueOf](QComboBox& box, int current) {
                        fillPoolChoiceBox(box, entries, current, screen, valueOf);
                    },
                    {}};
    for (const Entry& entry : entries)
        list.rows.append({valueOf(entry), QString::fromLatin1(entry.label)});
    return list;
}

TEST(PoolTable, ChoiceBoxesHoldTheirEntriesAndSelectTheCurrentOne)
{
    const auto columnSet = [](const DraftColumnSetEntry& entry) { return entry.columnSet; };
    const auto kind = [](const ScoutingContentEntry& entry) { return entry.kind; };
    const ChoiceList lists[] = {
        choiceList("draft sets", draftColumnSetEntries(false), DraftScreen::staticMetaObject, columnSet),
        choiceList("draft sets, blind", draftColumnSetEntries(true), DraftScreen::staticMetaObject, columnSet),
        choiceList("scouting", activeScoutingContents(false), ActiveScoutingScreen::staticMetaObject, kind),
        choiceList("scouting, fog", activeScoutingContents(true), ActiveScoutingScreen::staticMetaObject, kind),
    };
    for (const ChoiceList& list : lists) {
        SCOPED_TRACE(list.name);
        ASSERT_FALSE(list.rows.isEmpty());
        QComboBox box;
        box.addItem(QStringLiteral("left from before"));
        for (const auto& row : list.rows) {
            if (row.first < 0)
                continue;
            list.fill(box, row.first);
            ASSERT_EQ(box.count(), list.rows.size());
            EXPECT_EQ(box.currentData().toInt(), row.first);
            for (int i = 0; i < list.rows.size(); ++i) {
                const bool separator = list.rows.at(i).first < 0;
                EXPECT_EQ(box.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"),
                          separator)
                    << i;
                if (!separator) {
                    EXPECT_EQ(box.itemText(i), list.rows.at(i).second) << i;
                    EXPECT_EQ(box.itemData(i).toInt(), list.rows.at(i).first) << i;
                }
            }
        }
        // A value the list does not hold selects the first row.
        list.fill(box, 9999);
        EXPECT_EQ(box.currentIndex(), 0);
    }
}

TEST(PoolTable, TheTableIsEmptiedThenShownWithItsIdColumn)
{
    PlayerTable table;
    table.show();
    new QTreeWidgetItem(&table);
    clearPoolTable(table);
    EXPECT_TRUE(table.isHidden());
    EXPECT_EQ(table.topLevelItemCount(), 0);

    for (const int kind : {0, 11, 27}) {
        table.tableKind = kind;
        g_IdColumn = 777;
        const int idColumn = showPoolTable(table);
        EXPECT_EQ(idColumn, playerTableIdColumn(kind)) << kind;
        EXPECT_EQ(int(g_IdColumn), std::max(0, idColumn)) << kind;
        EXPECT_FALSE(table.isHidden()) << kind;
    }
    // Rows the table does not have are left alone.
    scrollPoolTableToRow(table, -1);
    scrollPoolTableToRow(table, 5);
    EXPECT_EQ(table.topLevelItemCount(), 0);
}

}  // namespace
