// The rows of the editors' boxes (a header label at x 0 and its input to its right, both children of the box), the
// date lists, the nation list, the club menu and the finding of inputs by name, shared by the person and team editors.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class ComboBox;
class LineEdit;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class SpinBox;
class QSpinBox;

namespace editor_rows {

// A header label (alternate: the shaded row class) with its object name and text.
QLabel* header(QWidget* box, const QString& name, const QString& text, const QRect& geometry, bool alternate);
SpinBox* spin(QWidget* box, const QString& key, int minimum, int maximum, const QRect& geometry);
LineEdit* line(QWidget* box, const QString& key, const QRect& geometry);
ComboBox* combo(QWidget* box, const QString& key, const QRect& geometry);
QCheckBox* check(QWidget* box, const QString& key, const QString& text, const QRect& geometry);

// The nations of the world split into the main group (a playable league, or a big enough hockey nation) and the
// rest, each sorted by name without a leading "The "; a separator between them. Item data: the nation index.
void fillNations(ComboBox* box, bool withNone);
// A completer over every city's full name, case-insensitive.
void completeCities(LineEdit* edit);
// Day, month and year lists: years from `firstYear` down for 70 years, months by short name, the days of the
// date's month; the date's entries current.
void fillDateLists(ComboBox* day, ComboBox* month, ComboBox* year, const QDate& date, int firstYear);
// The club menu: "Free Agent" (item data -1), then by nation the leagues in use (playable first) with their active
// clubs (item data the club id), then "Generic Leagues". playableOnly keeps the playable leagues only.
void fillClubMenu(QMenu* menu, bool playableOnly);
// The text a club button shows: the club's full name, or "Free Agent".
QString clubText(int teamId);
// The current entry's item data as int; `fallback` when no entry is current.
int currentData(const ComboBox* box, int fallback);
// Makes the entry whose item data equals `value` current (none when no entry carries it).
void selectData(ComboBox* box, int value);

// A spin box shows a stored value outside its range clamped; left so, the stored value is kept.
int spinValue(const QSpinBox* input, int stored);

template <class T>
T* editorInput(const QWidget* root, const char* key)
{
    return root->findChild<T*>(QLatin1String(key));
}

}  // namespace editor_rows
