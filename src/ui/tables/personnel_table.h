// PersonnelTable: the staff table of the staff, scouting, job and history screens: the rows of its staff list in
// the column set of its kind.
#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeWidget>
#include <cstdint>
#include <memory>

class CPersonal;
class QPainter;

class PersonnelTable : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PersonnelTable(QWidget* parent = nullptr);
    ~PersonnelTable() override;

    // Keeps the last section from stretching, shows the sort indicator and sorts on a header click.
    void initSorting();
    // One section per width: below 1 stretches, else that many pixels; no labels hide the header.
    void setColumns(const QList<int>& widths, const QStringList& labels);
    // Clears the table and fills it for the kind, the list and the page: one row per staff member the kind shows,
    // the id in the kind's id column (13, 9 or 26). A kind without a column set keeps the columns and adds no rows.
    void buildRows();

    uint16_t firstColumnMode = 0;
    QString title;
    int page = -1;
    QList<CPersonal*> staff;
    uint8_t useTeamColors = 1;
    int pressPos[2] = {0, 0};
    QPixmap dragPixmap;
    std::unique_ptr<QPainter> dragPainter;
    QString hoveredHeaderText;
    int tableKind = 0;

signals:
    void BackSlotClicked();
    void NextSlotClicked();
    void dragStarted(int player);

public slots:
    void prepareTooltip(int col);
    // Sorts the list by the column's order under the header's indicator (a column without one keeps the order),
    // stores the column and indicator in g_SortColumn and g_SortAscending, then rebuilds the rows.
    void customSortByColumn(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
