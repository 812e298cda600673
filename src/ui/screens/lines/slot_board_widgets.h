// The role boxes and ice-time boxes of the lines editors' slot board.
#pragma once

#include "ui/widgets/spin_boxes.h"

#include <QtWidgets/QLabel>

typedef unsigned short USHORT;

// The tactical role under one slot: the kind of line, the slot it stands under and, for forward lines and defence
// pairs, whether it is the role under the offensive tactic.
class RoleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RoleLabel(QWidget* parent = nullptr);

    USHORT line = 0;
    USHORT spot = 0;
    bool offensive = true;

signals:
    void labelClicked();
    void labelRightClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The number box of one ice-time target; `index` is the target it edits (0 to 41), also its object name.
class IcetimeSpinBox : public SpinBox
{
    Q_OBJECT

public:
    explicit IcetimeSpinBox(QWidget* parent = nullptr) : SpinBox(parent) {}

    int index = -1;
};
