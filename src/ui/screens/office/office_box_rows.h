// The office pages' boxes of caption and value rows: the row labels, the nation row and the filling of a named label.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>

class Nation;
class QLabel;
class QWidget;

// A row of a box: its top, its caption (translated in the screen's context) and the object name of its value label.
struct OfficeBoxRow {
    int y;
    const char* caption;
    const char* value;  // null: the screen lays the row's value field itself
};

// A label of a row, shaded (the alternate row style) or plain, with its object name, place and text.
QLabel* officeRowLabel(QWidget* box, bool shaded, const QString& name, const QRect& geometry,
                       const QString& text = QString());
// An unstyled label on a row's field: a number, a bar or its background.
QLabel* officePlainLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = QString());

// The value field of a row without a value name: the row, whether it is shaded, and the field's left and width.
using OfficeValueField = std::function<void(const OfficeBoxRow& row, bool shaded, int left, int width)>;

// The rows on the box, every other one shaded by its top: the caption over the box's first 40 %, the value label
// over the next 60 %, or for a row without value name whatever valueField lays there.
void addOfficeBoxRows(QWidget* box, const char* context, const QList<OfficeBoxRow>& rows,
                      const OfficeValueField& valueField = {});
// A nation row's value field: the flag "_Nation" and, right of it, the nation's text "_NationInfo".
void addOfficeNationField(QWidget* box, bool shaded, int y, int left, int width);
// The nation's flag on the screen's "_Nation", or the text none without a nation.
void showOfficeNationFlag(QWidget* screen, const Nation* nation, const QString& none);

// Sets the text of the screen's label of that object name and returns it; null when the screen has none.
QLabel* setOfficeLabelText(QWidget* screen, const char* name, const QString& text);
