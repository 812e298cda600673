// The lines editors' role boxes: a left click opens the role choice, a right click takes the role away.
#include "ui/screens/lines/slot_board_widgets.h"

#include <QtGui/QMouseEvent>

RoleLabel::RoleLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("roleLabel"));
}

void RoleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
    else if (event->button() == Qt::RightButton)
        emit labelRightClicked();
}
