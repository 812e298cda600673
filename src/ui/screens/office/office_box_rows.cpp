// The office pages' caption and value rows, their nation field and the filling of their labels by name.
#include "ui/screens/office/office_box_rows.h"

#include "ui/widgets/styled_labels.h"
#include "world/nation.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

// The box owns the label as its Qt parent. Captions pass an empty name; only labels that are
// searched for later need one.
QLabel* officeRowLabel(QWidget* box, bool shaded, const QString& name, const QRect& geometry, const QString& text)
{
    // The casts give both branches one type, which the conditional operator needs for two
    // different label classes.
    QLabel* label = shaded ? static_cast<QLabel*>(new BoxAlternateRowLabel(box))
                           : static_cast<QLabel*>(new BoxRowLabel(box));
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

QLabel* officePlainLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

// A row without a value name and without a valueField gets its caption only.
void addOfficeBoxRows(QWidget* box, const char* context, const QList<OfficeBoxRow>& rows,
                      const OfficeValueField& valueField)
{
    const int left = int(box->width() * 0.4);
    const int width = int(box->width() * 0.6);
    for (const OfficeBoxRow& row : rows) {
        // Tops 20 apart alternate: 35 / 20 is 1, shaded; 55 / 20 is 2, plain; 75 / 20 is 3, shaded
        // again.
        const bool shaded = (row.y / 20) % 2 == 1;
        officeRowLabel(box, shaded, QString(), QRect(0, row.y, left, 20),
                       QCoreApplication::translate(context, row.caption));
        if (row.value)
            officeRowLabel(box, shaded, QLatin1String(row.value), QRect(left, row.y, width, 20));
        else if (valueField)
            valueField(row, shaded, left, width);
    }
}

// The flag takes 25 pixels of the field and the text the rest. Scaled contents fit any flag
// picture into 25 x 20.
void addOfficeNationField(QWidget* box, bool shaded, int y, int left, int width)
{
    officeRowLabel(box, shaded, QStringLiteral("_Nation"), QRect(left, y, 25, 20))->setScaledContents(true);
    officeRowLabel(box, shaded, QStringLiteral("_NationInfo"), QRect(left + 25, y, width - 25, 20));
}

// A QLabel shows either a picture or a text, so setting one replaces the other.
void showOfficeNationFlag(QWidget* screen, const Nation* nation, const QString& none)
{
    if (auto* flag = screen->findChild<QLabel*>(QStringLiteral("_Nation"))) {
        if (nation)
            flag->setPixmap(nation->GetFlag());
        else
            flag->setText(none);
    }
}

// The search covers nested children too, so a label inside a box is found from the screen.
QLabel* setOfficeLabelText(QWidget* screen, const char* name, const QString& text)
{
    auto* label = screen->findChild<QLabel*>(QLatin1String(name));
    if (label)
        label->setText(text);
    return label;
}
