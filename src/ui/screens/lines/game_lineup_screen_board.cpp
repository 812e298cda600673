// GameLineupScreen: the slot board of the thirteen line units, built once into the unit panels and wired here.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QLabel>

namespace {

// Builds the slot board and connects its signals to the screen's handlers. A slot click goes
// through this table, which is indexed by family, so each entry must sit at the number of the
// family its method hands to highlightSlot; a swapped pair would act on the wrong unit. Drops and
// right clicks need no table, because lambdas pass the family on. The widgets must exist before
// they can be connected, so buildSlotBoard runs first and the ice-time values are filled in last.
void (GameLineupScreen::*const kHighlightSlots[LINE_UNIT_FAMILY_COUNT])(USHORT) = {
    &GameLineupScreen::HighlightPlayerOffenseLineLabel,  &GameLineupScreen::HighlightPlayerDefenseLineLabel,
    &GameLineupScreen::HighlightPlayerPPOneLabel,        &GameLineupScreen::HighlightPlayerPPTwoLabel,
    &GameLineupScreen::HighlightPlayerFourOnThreeLabel,  &GameLineupScreen::HighlightPlayerPKOneLabel,
    &GameLineupScreen::HighlightPlayerPKTwoLabel,        &GameLineupScreen::HighlightPlayerThreeOnFourLabel,
    &GameLineupScreen::HighlightPlayerEvenStrengthLabel, &GameLineupScreen::HighlightPlayerThreeOnThreeLabel,
    &GameLineupScreen::HighlightPlayerGoalieLabel,       &GameLineupScreen::HighlightPlayerExtraAttackerLabel,
    &GameLineupScreen::HighlightPlayerShootoutLabel,
};

}  // namespace

void GameLineupScreen::SetLineupLabel()
{
    // The panels are copied into a plain QWidget* array because an array of BackgroundLabel* can't
    // be passed as one of QWidget*, even though each single pointer converts.
    QWidget* panels[SLOT_BOARD_PANEL_COUNT];
    for (int i = 0; i < SLOT_BOARD_PANEL_COUNT; ++i)
        panels[i] = m_unitPanels[i];
    buildSlotBoard(panels, m_board);
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        for (LineupLabel* slot : qAsConst(m_board.slotLabels[family])) {
            connect(slot, &LineupLabel::labelClicked, this, kHighlightSlots[family]);
            // The signal carries only the label within its family, so the lambda captures the
            // family by value. Passing this as the context object ends the connection when the
            // screen is destroyed.
            connect(slot, &LineupLabel::playerDroped, this, [this, family](USHORT label) { dropOnSlot(family, label); });
            connect(slot, &LineupLabel::clearLabel, this, [this, family](USHORT label) { clearSlot(family, label); });
            connect(slot, &LineupLabel::BackSlotClicked, this, &GameLineupScreen::BackSlotClicked);
            connect(slot, &LineupLabel::NextSlotClicked, this, &GameLineupScreen::NextSlotClicked);
        }
    // The role boxes: a click asks for the role picker, a right click takes the role off the game's copy.
    for (const QVector<RoleLabel*>& list : m_board.roleBoxes)
        for (RoleLabel* role : list) {
            connect(role, &RoleLabel::labelClicked, this, &GameLineupScreen::OpenRoleDialog);
            connect(role, &RoleLabel::labelRightClicked, this, &GameLineupScreen::RemoveRoleSlot);
        }

    // The point circles of the even-strength lines.
    QWidget* even = m_unitPanels[PANEL_EVEN_STRENGTH];
    const SlotPanelLayout evenLayout = slotPanelLayout(PANEL_EVEN_STRENGTH, even->width());
    for (int line = 0; line < 4; ++line) {
        const int points = 5 - line;
        auto* circle = new QLabel(QString::number(points), even);
        circle->setObjectName(QStringLiteral("lineupHeaderCircle"));
        circle->setAlignment(Qt::AlignCenter);
        circle->setGeometry(3, evenLayout.firstY + evenLayout.rowStep * line + 22, 18, 18);
        // One arg() call fills both %1 places, since QString replaces every occurrence of the
        // lowest numbered marker.
        circle->setToolTip(tr("Tactical roles for players on this line can contribute a maximum of %1 points to the "
                              "team's tactical effectiveness, and can reduce the opponent's tactical effectiveness "
                              "by a maximum of %1 points if they have a countering role. <br>")
                               .arg(points));
        m_pointCircles.append(circle);
    }

    // QOverload picks the int version of valueChanged. The connections may precede ShowIcetime
    // because that method blocks each box's signals while it writes, so filling the boxes doesn't
    // call SelectIcetime.
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes))
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &GameLineupScreen::SelectIcetime);
    ShowIcetime();
}
