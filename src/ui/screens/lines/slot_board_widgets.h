// The lines editors' slot board: its role boxes, its ice-time boxes and the one builder both editors use.
#pragma once

#include "app/lines/game_lineup_rules.h"
#include "ui/widgets/spin_boxes.h"

#include <QtCore/QVector>
#include <QtWidgets/QLabel>

class BackgroundLabel;
class ComboBox;
class LineupLabel;
class QRect;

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

// The widgets of a board, which the builder creates empty and unconnected; the screen fills and wires them.
struct SlotBoard {
    // By family (LineUnitFamily), in slot order.
    QVector<LineupLabel*> slotLabels[LINE_UNIT_FAMILY_COUNT];
    // Forwards offensive and defensive row, defence offensive and defensive row, then one list per special unit
    // kind in the order of the role boxes' `line` 2 to 7.
    QVector<RoleLabel*> roleBoxes[10];
    QVector<QLabel*> lineNumbers;
    QVector<IcetimeSpinBox*> iceTimeBoxes;  // by index 0 to 41
};

// Builds every family's slots ("lineupDrop", drops, drags and clears off), the role boxes under them, the line
// numbers, the column captions and the 42 ice-time boxes into the unit panels (by SlotBoardPanel), laid out by
// each panel's width.
void buildSlotBoard(QWidget* const panels[SLOT_BOARD_PANEL_COUNT], SlotBoard& board);
// The role-box list of a family's first role row; -1 for the families without roles.
int firstRoleListOf(int family);

// A titled unit panel of the lines editors. The title child is as wide as the panel (hidden when the title is
// empty), so that it neither shows an empty caption nor reaches past a narrow panel.
BackgroundLabel* slotBoardPanel(QWidget* parent, const QString& title, const QRect& place, const char* name);

// The global tactics rows both editors show (headings, captions with their tooltips, one combo a setting named after
// it) on `content`, the combos `width` - 235 wide; texts translated in `context`. The combos in row order.
QList<ComboBox*> buildGlobalTacticRows(QWidget* content, int width, const char* context);
