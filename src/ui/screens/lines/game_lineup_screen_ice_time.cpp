// GameLineupScreen: the ice-time boxes, which edit the running game's targets of the shown side only.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "commands/lines_commands.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "ui/screens/lines/slot_board_widgets.h"

namespace {

constexpr int kFullGame = 60;

}  // namespace

void GameLineupScreen::enableIceTimeBoxes()
{
    const int length = m_gameLength > 0 ? m_gameLength : kFullGame;
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes)) {
        box->setEnabled(m_ownTeam && g_CSim);
        // A line can never play more than the game: in shorter games the boxes stop at its length, so no other
        // line of the group has to fall below zero.
        const QSignalBlocker quiet(box);
        box->setMaximum(iceTimeBoxMaximum(box->index, length));
    }
}

void GameLineupScreen::SelectIcetime()
{
    if (!m_ownTeam)
        return;
    CSim* sim = g_CSim;
    auto* box = qobject_cast<IcetimeSpinBox*>(sender());
    if (sim && box && box->index >= 0 && box->index < kIceTimeBoxCount) {
        // The box lies on the board (checked above), and the command refuses none of the board's boxes.
        (void)commands::setGameIceTimeTarget(*sim, m_home, box->index, box->value(),
                                             m_gameLength > 0 ? m_gameLength : kFullGame);
    }
    ShowIcetime();
}

void GameLineupScreen::ShowIcetime()
{
    CSim* sim = g_CSim;
    if (!sim || m_board.iceTimeBoxes.size() != kIceTimeBoxCount)
        return;
    uint16_t targets[kIceTimeBoxCount];
    gameIceTimeByBox(*sim, m_home, targets);
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes)) {
        const QSignalBlocker quiet(box);
        box->setSpecialValueText(QString());  // from now on 0 is a target like any other
        box->setValue(targets[box->index]);
    }
}
