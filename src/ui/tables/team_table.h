// TeamTable: the list widget of club statistics, which sorts its own clubs by a column and ends with a totals row.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QTreeWidget>

class CTeam;
class CTournament;

// How a screen uses it: install a Header, call initSorting, fill teams, tableKind and tournament, set the header's
// sort indicator from g_SortColumn and g_SortAscending and call customSortByColumn with its section.
class TeamTable : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TeamTable(QWidget* parent = nullptr);

    // The header shows the sort indicator, its sections are clickable and a click sorts by that column; the last
    // section does not stretch.
    void initSorting();
    // Rebuilds the header and the rows from `teams` in list order, numbered, then the totals row.
    void buildRows();

    QList<CTeam*> teams;              // not owned; in display order once sorted
    int tableKind = 0;                // the column set: 0 "Team Stats 1", 1 "Team Stats 2"
    CTournament* tournament = nullptr;  // a tournament's records in place of the running season; none by default
    int page = -1;                    // every row

public slots:
    // Sorts the clubs by the column in the order of the header's indicator, keeps column and order in
    // g_SortColumn and g_SortAscending, and rebuilds the rows.
    void customSortByColumn(int column);
    void prepareTooltip(int col);

signals:
    void BackSlotClicked();
    void NextSlotClicked();

protected:
    // Left: itemClicked(row, 0), other buttons itemClicked(row, 1); back and forward step the screen history.
    void mouseReleaseEvent(QMouseEvent* event) override;

};
