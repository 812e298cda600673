// Table: the program's list widget, whose click reports the mouse button in place of the column.
#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QTreeWidget>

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
