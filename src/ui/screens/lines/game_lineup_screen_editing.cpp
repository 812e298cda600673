// GameLineupScreen: the board's editing of the running game's lines: drops, right clicks and click placing.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "commands/lines_commands.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"

#include <QtWidgets/QCheckBox>

namespace {

// Turns drops, right clicks and placements of a ticked player into commands on the running game's
// lines. Each edit first looks its slot up by label and does nothing if the board has no such
// slot. The command then decides, and ShowPlayer redraws the board from the game after a success,
// so the labels follow the game's data. Some refusals bring up a message, while the others pass
// silently.
LineupLabel* slotWithLabel(const QVector<LineupLabel*>& board, USHORT label)
{
    for (LineupLabel* slot : board)
        if (slot->m_usLabel == label)
            return slot;
    return nullptr;
}

}  // namespace

void GameLineupScreen::enableSlotEditing()
{
    // Depends on m_ownTeam, so updateScreen settles that flag before calling this.
    const bool editable = m_ownTeam && g_CSim;
    for (const QVector<LineupLabel*>& family : m_board.slotLabels)
        for (LineupLabel* slot : family) {
            slot->setAcceptDrops(editable);
            slot->m_bDrag = editable;
            slot->m_bClear = editable;
        }
    if (m_rosterTable)
        m_rosterTable->setDragEnabled(editable);
}

int GameLineupScreen::tickedPlayer() const
{
    if (!m_rosterTable)
        return -1;
    // The checkbox in column 0 carries the player's id as its object name: a ticked box named
    // "417" returns 417. The first ticked row from the top wins.
    for (int i = 0; i < m_rosterTable->topLevelItemCount(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(m_rosterTable->itemWidget(m_rosterTable->topLevelItem(i), 0));
        if (box && box->isChecked())
            return box->objectName().toInt();
    }
    return -1;
}

// Ownership isn't checked here; dropOnSlot and highlightSlot test m_ownTeam before they call.
bool GameLineupScreen::placeOnSlot(int family, USHORT label, int32_t playerId)
{
    CSim* sim = g_CSim;
    if (!sim || !slotWithLabel(m_board.slotLabels[family], label))
        return false;
    const CommandResult placed = commands::placeInGameSlot(*sim, family, m_home, label, playerId, m_pregame);
    if (placed.code == commands::kSkaterInGoal)
        sendAttention(tr("Not possible to assign a skater."));
    else if (placed.code == commands::kGameOver || placed.code == commands::kGoaliePulled)
        sendAttention(placed.reason);
    if (!placed)
        return false;
    ShowPlayer();
    return true;
}

void GameLineupScreen::dropOnSlot(int family, USHORT label)
{
    if (!m_ownTeam)
        return;
    const LineupLabel* slot = slotWithLabel(m_board.slotLabels[family], label);
    if (!slot)
        return;
    // The id comes from the slot label itself, which is why the slot is looked up here as well as
    // in placeOnSlot.
    placeOnSlot(family, label, slot->m_iPlayerId);
}

void GameLineupScreen::clearSlot(int family, USHORT label)
{
    CSim* sim = g_CSim;
    if (!m_ownTeam || !sim || !slotWithLabel(m_board.slotLabels[family], label))
        return;
    const CommandResult cleared = commands::clearGameSlot(*sim, family, m_home, label, m_pregame);
    // ShowPlayer gives the emptied slot its placeholder text and id -1, and refreshes the roles
    // and header figures too.
    if (cleared)
        ShowPlayer();
    else if (cleared.code == commands::kNetLeftEmpty || cleared.code == commands::kGameOver)
        sendAttention(cleared.reason);
}
