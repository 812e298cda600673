// Table: the program's list widget, whose click reports the mouse button in place of the column; its header and row item.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>
#include <cstdint>

class CLeague;
class CTeam;
class QDrag;

// The sort roles of TableItem: each names the column index compared in its way, -1 none. Screens set them for their
// plain tables (as a rule all back to -1 first); the player tables' row builders assign some per column set. They
// are tried in this order.
extern int g_SortRolePositionName;   // positions, then last names (starts at 0)
extern int g_SortRoleLastName;       // last names, case-sensitive (starts at 0)
extern int g_SortRoleOverall;        // overall ratings, then last names
extern int g_SortRolePotential;      // overall potential ratings, then last names
extern int g_SortRolePersonValue;    // the players' mood value, then last names
extern int g_SortRoleNationName;     // nation names
extern int g_SortRoleNationPopulation;
extern int g_SortRoleCapHit;         // current cap hits, then last names
extern int g_SortRoleNumber1;        // the cell text as a number; five so that five columns of a table can have one
extern int g_SortRoleNumber2;
extern int g_SortRoleNumber3;
extern int g_SortRoleNumber4;
extern int g_SortRoleNumber5;
extern int g_SortRoleHomeAttendanceTotal;    // teams' attendance, then full names
extern int g_SortRoleAwayAttendanceTotal;
extern int g_SortRoleHomeAttendanceAverage;
extern int g_SortRoleAwayAttendanceAverage;

// Every role back to -1, the two name roles included.
void clearTableSortRoles();

// How a screen wires a plain table: create it, install a Header with setHeader, connect the header's
// changeEnter(int) to prepareTooltip(int), call setColumns and setHeaderStyle, fill TableItem rows, and connect
// itemClicked(QTreeWidgetItem*, int), BackSlotClicked(), NextSlotClicked() and ClosePlayerPopup().
class Table : public QTreeWidget
{
    Q_OBJECT

public:
    explicit Table(QWidget* parent = nullptr);

    // Sets as many columns as widths; one section per width: a width below 1 stretches, the others are fixed
    // at that many pixels. An empty label list hides the header. Always true.
    bool setColumns(const QList<int>& widths, const QStringList& labels);

    int pressPos[2] = {0, 0};      // the last left press while dragging is on
    QString hoveredHeaderText;      // the header text of the column last hovered

public slots:
    // The skin's table header template, in the club's colours when there is one and the team colours setting is
    // on. The league changes nothing.
    void setHeaderStyle(CTeam* team = nullptr, CLeague* league = nullptr);
    // The header's tool tip becomes the explanation of the column's title.
    void prepareTooltip(int col);

signals:
    void BackSlotClicked();
    void NextSlotClicked();
    void ClosePlayerPopup();

protected:
    // With dragging on only a left press counts, and only to remember where it was.
    void mousePressEvent(QMouseEvent* event) override;
    // Emits itemClicked(item, 0) for the left button and itemClicked(item, 1) for any other (the item is null
    // over empty space); then the back and forward buttons step the screen history while it can.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Remembers the pointer for popups; with dragging on, the first small move after a left press drags the
    // row's id as "0/<id>".
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Runs a prepared drag (copy action); tests stand in for it.
    virtual void runDrag(QDrag* drag);
};

// The header of plain tables: reports the column under the mouse so that the table can show its tool tip.
class Header : public QHeaderView
{
    Q_OBJECT

public:
    explicit Header(QWidget* parent = nullptr);

    int hoveredSection = -1;  // the logical index last reported, -1 none

signals:
    void changeEnter(int col);
    void changeLeave();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The same header for player tables.
class HeaderPlayerTable : public QHeaderView
{
    Q_OBJECT

public:
    explicit HeaderPlayerTable(QWidget* parent = nullptr);

    int hoveredSection = -1;

signals:
    void changeEnter(int col);
    void changeLeave();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A row of any table. Its comparison lets Qt sort a plain table by world objects where a column's sort role asks
// for it, else by the cell values; it is a strict weak order whatever the rows hold.
class TableItem : public QTreeWidgetItem
{
public:
    explicit TableItem(QTreeWidget* parent);

    bool operator<(const QTreeWidgetItem& other) const override;

    uint8_t isRetired = 0;  // the row's id names a player of the retired list
};
