// ButtonLabel: construction, painting, the season year and the tab lookup shared by its other files.
#include "ui/navigation/button_label.h"

#include "app/navigation/app_globals.h"

#include <QtCore/QMetaType>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

ButtonLabel::ButtonLabel(QWidget* parent, int type, bool retired) : QWidget(parent), retiredPlayer(retired)
{
    // The 16-bit page numbers travel under their own type name, also through queued connections and test spies.
    static const int ushortType = qRegisterMetaType<USHORT>("USHORT");
    Q_UNUSED(ushortType);
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("ButtonLabel"));
    // A window narrower than the strip's left edge leaves it empty rather than of negative width.
    setGeometry(340, 145, qMax(0, int(g_WindowWidth) - 345), 30);
    createDialog(type);
}

ButtonLabel::~ButtonLabel() = default;

void ButtonLabel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ButtonLabel::updateYear(int y)
{
    year = y;
}

QPushButton* ButtonLabel::tab(const char* objectName) const
{
    return findChild<QPushButton*>(QLatin1String(objectName));
}
