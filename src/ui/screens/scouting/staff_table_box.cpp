// The staff pages' table and content selector, the table's refresh and the page's place.
#include "ui/screens/scouting/staff_table_box.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/staff/team_staff_page.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <algorithm>

// Sets up and refreshes what the staff pages have in common. freshStaffPage or restoredStaffPage
// settles the club, content and row, and StaffPageScreen's constructor takes them over. A page
// then places itself, builds the table and the selector in a box that already has its size, and
// calls showStaffTable on a refresh. The sort column and order are program-wide globals, so pages
// using them share one sorting.
void placeStaffPage(QWidget* page)
{
    if (!page->parentWidget())
        return;
    const QRect wanted(g_ContentX, g_ContentY, page->parentWidget()->width(),
                       page->parentWidget()->height() - g_UpperAreaHeight);
    // Called from a resize handler, setGeometry brings another resize event; comparing first ends
    // that chain once the page stands right.
    if (page->geometry() != wanted)
        page->setGeometry(wanted);
}

PersonnelTable* makeStaffTable(BackgroundLabel* box, ScreenBase* page)
{
    auto* table = new PersonnelTable(box);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    // The top 35 pixels stay free for the selector, which spans 4 to 31; the bottom margin is 6,
    // so a box 400 high gets a table of 359.
    table->setGeometry(0, 35, box->width(), box->height() - 41);
    table->setIconSize(QSize(70, 16));
    table->initSorting();
    QObject::connect(header, &Header::changeEnter, table, &PersonnelTable::prepareTooltip);
    QObject::connect(table, &PersonnelTable::BackSlotClicked, page, &ScreenBase::BackSlotClicked);
    QObject::connect(table, &PersonnelTable::NextSlotClicked, page, &ScreenBase::NextSlotClicked);
    return table;
}

ComboBox* makeStaffContentBox(BackgroundLabel* box)
{
    auto* combo = new ComboBox(box);
    combo->setObjectName(QStringLiteral("staff_content"));
    combo->addItem(QCoreApplication::translate("StaffTable", "Info"));
    combo->addItem(QCoreApplication::translate("StaffTable", "Scouting"));
    combo->addItem(QCoreApplication::translate("StaffTable", "Training"));
    combo->addItem(QCoreApplication::translate("StaffTable", "Misc Skills"));
    combo->view()->setMinimumHeight(65);
    combo->setGeometry(box->width() - 155, 4, 150, 27);
    return combo;
}

int staffContentOfChoice(int item)
{
    // Content numbers are not item numbers: item 3 becomes 8, while -1 is held at 0 and 4 at 2.
    return item == 3 ? 8 : std::max(0, std::min(item, 2));
}

int staffContentFromHistory(int stored)
{
    return stored == 1 || stored == 2 || stored == 8 ? stored : 0;
}

int staffContentItem(int content)
{
    return content == 8 ? 3 : content;
}

StaffPageScreen::StaffPageScreen(QWidget* parent, ScreenId screenId, const StaffPageStart& start)
    : ScreenBase(parent, screenId), m_teamId(start.teamId), m_content(start.content), m_currentRow(start.row)
{
    if (start.restored)
        showStaffPageFor(this, start.teamId);
}

StaffPageStart freshStaffPage()
{
    StaffPageStart start;
    const CTeam* team = StaffPagesCurrentTeam();
    start.teamId = team ? team->id : -1;
    g_SortColumn = 1;
    return start;
}

StaffPageStart restoredStaffPage(const ScreenHistoryEntry& entry, int rowSlot)
{
    StaffPageStart start;
    start.teamId = historyInt(entry, 0, -1);
    start.restored = StaffPagesRestoreTeam(start.teamId);
    start.content = staffContentFromHistory(historyInt(entry, 1, 0));
    start.row = std::max(0, historyInt(entry, rowSlot, 0));
    g_SortColumn = uint16_t(historyInt(entry, 4, 1));
    return start;
}

void showStaffPageFor(ScreenBase* page, int teamId)
{
    ScreenSubject subject = page->subject();
    // Only the club changes in the copy, so the rest of the page's subject survives the retarget.
    subject.club = teamId;
    page->retarget(subject);
}

void showStaffTable(PersonnelTable* table, int row)
{
    QHeaderView* header = table->header();
    // The indicator goes first because the sort below reads its column back from the header.
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    table->customSortByColumn(header->sortIndicatorSection());
    table->show();
    // Looked up after sorting, since row is a position in the sorted list; topLevelItem gives null
    // past the end.
    if (QTreeWidgetItem* item = table->topLevelItem(row))
        table->scrollToItem(item);
}
