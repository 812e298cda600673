// The staff table's profile views (0 "Info", 1 "Scouting", 2 "Training", 8 "Misc Skills"): their columns and the
// cells of one staff member, and the rows a page of the list shows.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

class CPersonal;

// How a header or a cell is aligned: the header's default (centred) or no explicit cell alignment, left, right.
enum class PersonnelAlign { Default, Left, Right };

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
    bool number = false;  // the age: an integer in the display role
};

// The column that holds the staff member's id, beyond every profile view's visible columns.
constexpr int kPersonnelIdColumn = 13;

// True for the kinds this table's profile views cover.
bool isPersonnelProfileKind(int kind);

// The columns of a profile view; the first is headed by `title`. Empty for another kind.
QVector<PersonnelColumn> personnelColumns(int kind, const QString& title);

// The cells of one staff member in a profile view, one per column.
QVector<PersonnelCell> personnelCells(int kind, const CPersonal& staff);

// "Montréal, QC" for a city of Canada or the United States, the city's name elsewhere, " " without a city.
QString personnelBirthplaceText(int32_t birthCity);

// The scouting region's name, else the scouting state's, else "-" (also for an id that names nothing).
QString personnelRegionText(const CPersonal& staff);

// The list positions a page shows: every one for a page below 0, else 100 a page; past the end none.
QVector<int> personnelPageRows(int count, int page);
