// Table: the program's list widget, whose click reports the mouse button in place of the column; its header and row item.
#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>
#include <cstdint>

class Table : public QTreeWidget
{
    Q_OBJECT

public:
    explicit Table(QWidget* parent = nullptr);

    // One section per width: a width below 1 stretches, the others are fixed. An empty label list hides the header.
    void setColumns(const QList<int>& widths, const QStringList& labels);

protected:
    // Emits itemClicked(item, 0) for the left button and itemClicked(item, 1) for any other; the item is null over
    // empty space.
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The header of plain tables: reports the column under the mouse so that the table can show its tool tip.
class Header : public QHeaderView
{
    Q_OBJECT

public:
    explicit Header(QWidget* parent = nullptr);

signals:
    void changeEnter(int col);
    void changeLeave();
};

// A row of any table. Its comparison lets Qt sort a plain table by world objects where a column asks for it.
class TableItem : public QTreeWidgetItem
{
public:
    explicit TableItem(QTreeWidget* parent);

    bool operator<(const QTreeWidgetItem& other) const override;

    uint8_t isRetired = 0;  // the row's id names a player of the retired list
};
