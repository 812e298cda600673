// The program's check box and push-button classes.
#include "ui/widgets/buttons.h"

// Thin subclasses of Qt's check box and push button; the start screen button also turns mouse
// enter and leave into signals, sent before the base class handles the event.
CheckBoxYellow::CheckBoxYellow(QWidget* parent) : QCheckBox(parent) {}

UpperAreaButton::UpperAreaButton(QWidget* parent) : QPushButton(parent) {}

StartScreenSmallButton::StartScreenSmallButton(QWidget* parent) : QPushButton(parent) {}

void StartScreenSmallButton::enterEvent(QEvent* event)
{
    emit hovered();
    QPushButton::enterEvent(event);
}

void StartScreenSmallButton::leaveEvent(QEvent* event)
{
    emit removed();
    QPushButton::leaveEvent(event);
}
