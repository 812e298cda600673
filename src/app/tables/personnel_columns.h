// The staff table's views: the profile views (0 "Info", 1 "Scouting", 2 "Training", 8 "Misc Skills"), the scouts'
// assignments (5) and the career views (4 league, 7 world, 9 club): their columns, the cells of one staff member,
// which members get a row and the rows a page of the list shows.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

class CPersonal;

// How a header or a cell is aligned: the header's default (centred) or no explicit cell alignment, left, right.
enum class PersonnelAlign { Default, Left, Right, Centre };

struct PersonnelColumn {
    QString label;
    int width = 0;  // below 1: the column stretches
    PersonnelAlign header = PersonnelAlign::Default;
    PersonnelAlign cell = PersonnelAlign::Default;
};

struct PersonnelCell {
    QString text;
    QColor colour;      // invalid: the table's text colour
    bool flag = false;  // the nation's flag in place of a text
    bool number = false;  // an integer in the display role (the age, the career counters)
    bool icon = false;    // the nation's flag as the item's icon (the assignments view)
};

// The column that holds the staff member's id, beyond every profile view's visible columns.
constexpr int kPersonnelIdColumn = 13;

// True for the kinds this table's profile views cover.
bool isPersonnelProfileKind(int kind);
// True for every kind with a column set (0, 1, 2, 4, 5, 7, 8, 9).
bool isPersonnelKindWithColumns(int kind);
// The id column of a kind: 13 in the profile views, 9 in the assignments view, 26 in the career views.
int personnelIdColumn(int kind);

// The columns of a view; the first of a profile view is headed by `title`. Empty for a kind without columns.
QVector<PersonnelColumn> personnelColumns(int kind, const QString& title);

// Whether the member gets a row: in the assignments view only scouts; in the career views only members with
// games in the view's record set (none in kinds 4 and 9 without a current league or club); everyone elsewhere.
bool personnelRowShown(int kind, const CPersonal& staff);

// The cells of one staff member in a view, one per column.
QVector<PersonnelCell> personnelCells(int kind, const CPersonal& staff);

// "Montréal, QC" for a city of Canada or the United States, the city's name elsewhere, " " without a city.
QString personnelBirthplaceText(int32_t birthCity);

// The scouting region's name, else the scouting state's, else "-" (also for an id that names nothing).
QString personnelRegionText(const CPersonal& staff);

// The list positions a page shows: every one for a page below 0, else 100 a page; past the end none.
QVector<int> personnelPageRows(int count, int page);
