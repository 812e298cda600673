// LineupScreen: the slot board on the club's stored lines: drops, clears, click placing, roles and ice time.
#include "ui/screens/lines/lineup_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "commands/lines_commands.h"
#include "commands/tactics_commands.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"
#include "world/teams/team_lineup_mending.h"

#include <QtWidgets/QCheckBox>

namespace {

// The rule is bound to the object name lineupDrop, so a slot label under another name would not
// take these colours.
QString slotStyle(const char* colour)
{
    return QStringLiteral("QLabel#lineupDrop{ background-color: rgba(255, 255, 255, 100); border-radius: 3px; "
                          "color: %1; font-family: Roboto; font-size: 13px; font-weight: bold; padding-left: 2px; "
                          "padding-right: 2px; }")
        .arg(QLatin1String(colour));
}

// Finds a slot by its own label number, not by its position in the list. Null means the family has
// no such slot, and the editing methods use that as their check before they touch the team.
LineupLabel* slotWithLabel(const QVector<LineupLabel*>& board, USHORT label)
{
    for (LineupLabel* slot : board)
        if (slot->m_usLabel == label)
            return slot;
    return nullptr;
}

}  // namespace

// Needs the panels from buildPages. They are copied one by one because an array of BackgroundLabel
// pointers cannot be passed as an array of QWidget pointers.
void LineupScreen::SetLineupLabel()
{
    QWidget* panels[SLOT_BOARD_PANEL_COUNT];
    for (int i = 0; i < SLOT_BOARD_PANEL_COUNT; ++i)
        panels[i] = m_unitPanels[i];
    buildSlotBoard(panels, m_board);
    connectBoard();
    ShowIcetime();
}

// Connections add up in Qt, so this may run only once for a built board; a second run on the same
// widgets would carry out each drop or click twice. The lambdas take family by value, which keeps
// the number of their own turn of the loop.
void LineupScreen::connectBoard()
{
    // Every slot, the goalies' included, places a ticked player or highlights on a click.
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        for (LineupLabel* slot : qAsConst(m_board.slotLabels[family])) {
            connect(slot, &LineupLabel::playerDroped, this, [this, family](USHORT label) { dropOnSlot(family, label); });
            connect(slot, &LineupLabel::clearLabel, this, [this, family](USHORT label) { clearSlot(family, label); });
            connect(slot, &LineupLabel::labelClicked, this,
                    [this, family](USHORT label) { highlightSlot(family, label); });
            connect(slot, &LineupLabel::BackSlotClicked, this, &ScreenBase::BackSlotClicked);
            connect(slot, &LineupLabel::NextSlotClicked, this, &ScreenBase::NextSlotClicked);
        }
    for (const QVector<RoleLabel*>& list : m_board.roleBoxes)
        for (RoleLabel* role : list) {
            // Neither role slot is told which box was used: both ask sender(), so they work only
            // when called through a signal.
            connect(role, &RoleLabel::labelRightClicked, this, &LineupScreen::RemoveRoleSlot);
            connect(role, &RoleLabel::labelClicked, this, &LineupScreen::OpenRoleDialog);
        }
    // valueChanged also fires when code sets the value, which is why ShowIcetime blocks the boxes'
    // signals while filling them.
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes))
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &LineupScreen::SelectIcetime);
}

void LineupScreen::ShowLineupFaults()
{
    if (!m_faults)
        return;
    // Only the lines the manager sets himself: the assistant's are his to mend.
    const QStringList faults = m_team && m_editable ? lineupFaults(*m_team) : QStringList();
    m_faults->setText(faults.isEmpty() ? QString()
                                       : tr("Not ready for a game:") + QStringLiteral("<br>") +
                                             faults.join(QStringLiteral("<br>")));
    m_faults->setVisible(!faults.isEmpty());
}

// Repaints every slot from the stored lines. The team is read by the slot's position n, whereas
// the edits name a slot by its m_usLabel, so the two numbers must not be mixed up.
void LineupScreen::ShowPlayer()
{
    static const QString kNormal = slotStyle("#000000");
    static const QString kInjured = slotStyle("#FF0000");
    static const QString kHighlighted = slotStyle("#3333FF");
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        for (int n = 0; n < m_board.slotLabels[family].size(); ++n) {
            LineupLabel* slot = m_board.slotLabels[family].at(n);
            const int32_t entry = m_team ? teamSlotEntry(*m_team, family, n) : -1;
            const CPlayer* player = m_team ? teamSlotPlayer(*m_team, family, n) : nullptr;
            if (player) {
                slot->setText(player->GetShortName());
                slot->setToolTip(player->GetLineChemistryTooltip());
            } else {
                // An entry naming nobody shows as an empty slot.
                const QString text = family == FAMILY_SHOOTOUT ? QStringLiteral("SO%1").arg(n + 1)
                                                               : tr(emptySlotText(family, n).toLatin1().constData());
                slot->setText(text);
                slot->setToolTip(QString());
            }
            // The id is kept only if the entry leads to a player; otherwise the slot holds -1,
            // which the test for 0 and above keeps from being marked. The highlight is tested
            // before availability, so an unavailable player who is highlighted shows blue, not
            // red.
            slot->m_iPlayerId = player ? int(entry) : -1;
            if (slot->m_iPlayerId >= 0 && slot->m_iPlayerId == m_highlightedPlayer)
                slot->setStyleSheet(kHighlighted);
            else if (player && !player->IsGameAvailable())
                slot->setStyleSheet(kInjured);
            else
                slot->setStyleSheet(kNormal);
            if (family == FAMILY_GOALIE)
                slot->ShowHeatLevel();
        }
    }
    ShowLineupFaults();
}

// Passes the board two lookups on the stored lines, one for the player in a slot and one for the
// id of his role, with -1 for no role.
void LineupScreen::ShowRoles()
{
    if (!m_team)
        return;
    const CTeam& team = *m_team;
    showRoleBoxes(
        m_board, m_team, nullptr,
        [&team](int family, int slot) { return teamSlotPlayer(team, family, slot); },
        [&team](int kind, int slot, bool offensive) {
            const PlayerRole* role = teamSlotRole(team, kind, slot, offensive);
            return role ? int(role->id) : -1;
        });
    ShowLineupFaults();
}

// The boxes are redrawn only if the command reports success.
void LineupScreen::RemoveRoleSlot()
{
    auto* box = qobject_cast<RoleLabel*>(sender());
    if (!m_editable || !m_team || !box)
        return;
    if (commands::clearSpotRole(*m_team, box->line, box->spot, box->offensive))
        ShowRoles();
}

// Returns the id of the first ticked row, read from the box's object name, or -1 if there is no
// table or no tick. It looks at the boxes each time, so it does not depend on m_highlightedPlayer.
int LineupScreen::tickedPlayer() const
{
    if (!m_table)
        return -1;
    for (int i = 0; i < m_table->topLevelItemCount(); ++i) {
        auto* box = qobject_cast<QCheckBox*>(m_table->itemWidget(m_table->topLevelItem(i), 0));
        if (box && box->isChecked())
            return box->objectName().toInt();
    }
    return -1;
}

// Shared by drops and by clicks with a ticked player. Returns true only if the command changed the
// lines; a skater put in goal is explained to the user, while other refusals are silent. The
// callers check m_editable, this method does not.
bool LineupScreen::placeOnSlot(int family, USHORT label, int32_t playerId)
{
    if (!m_team || !slotWithLabel(m_board.slotLabels[family], label))
        return false;
    const CommandResult placed = commands::placeInLineSlot(*m_team, family, label, playerId);
    if (placed.code == commands::kSkaterInGoal)
        sendAttention(tr("Not possible to assign a skater."));
    if (!placed)
        return false;
    ShowPlayer();
    // The role boxes are drawn from the players in the slots, so a new player there means drawing
    // them again; goalie and shootout places skip this.
    if (family != FAMILY_GOALIE && family != FAMILY_SHOOTOUT)
        ShowRoles();
    return true;
}

// The signal carries only the slot's label; the player to place is read from the slot's own
// m_iPlayerId.
void LineupScreen::dropOnSlot(int family, USHORT label)
{
    if (!m_editable)
        return;
    const LineupLabel* slot = slotWithLabel(m_board.slotLabels[family], label);
    if (slot)
        placeOnSlot(family, label, slot->m_iPlayerId);
}

void LineupScreen::clearSlot(int family, USHORT label)
{
    if (!m_editable || !m_team || !slotWithLabel(m_board.slotLabels[family], label))
        return;
    if (commands::clearLineSlot(*m_team, family, label))
        ShowPlayer();
}

// Without a tick the click highlights the slot's player wherever he stands on the board; an empty
// slot holds -1 and so clears the highlight.
void LineupScreen::highlightSlot(int family, USHORT label)
{
    const LineupLabel* slot = slotWithLabel(m_board.slotLabels[family], label);
    if (!slot)
        return;
    // A ticked player goes into every slot clicked; the tick and the highlight stay.
    const int ticked = tickedPlayer();
    if (ticked >= 0) {
        // On a team that cannot be edited the tick places nobody, and the slots are only
        // repainted.
        if (m_editable)
            placeOnSlot(family, label, ticked);
        else
            ShowPlayer();
        return;
    }
    m_highlightedPlayer = slot->m_iPlayerId;
    ShowPlayer();
}

void LineupScreen::sendAttention(const QString& text)
{
    showMessageDialog(tr("Attention!"), text, tr("OK"));
}

// The boxes are filled again from the team after the command, so they show what is stored and not
// merely what was typed.
void LineupScreen::SelectIcetime()
{
    auto* box = qobject_cast<IcetimeSpinBox*>(sender());
    if (!m_editable || !m_team || !box)
        return;
    // The board's boxes are numbered 0-41, none of which the command refuses.
    (void)commands::setClubIceTimeTarget(*m_team, box->index, box->value(), m_gameMinutes);
    ShowIcetime();
}

// Does nothing until the board has its full set of boxes, because the targets are indexed by each
// box's number.
void LineupScreen::ShowIcetime()
{
    if (m_board.iceTimeBoxes.size() != kIceTimeBoxCount)
        return;
    // The zeros stay if there is no team. QSpinBox shows its special text in place of the value
    // when that value is its minimum, which is how the dash can appear.
    uint16_t targets[kIceTimeBoxCount] = {};
    if (m_team)
        teamIceTimeByBox(*m_team, targets);
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes)) {
        // Both a lower maximum and a new value can fire valueChanged, which would lead back
        // through SelectIcetime into this method. The maximum goes first: with an old limit of 60
        // and a new one of 65, a target of 62 set too early would be cut to 60.
        const QSignalBlocker quiet(box);
        // A line can never play more than the game: the lines' and pairs' boxes stop at its length.
        box->setMaximum(iceTimeBoxMaximum(box->index, m_gameMinutes));
        box->setSpecialValueText(m_team ? QString() : QStringLiteral("-"));
        box->setValue(targets[box->index]);
    }
    ShowLineupFaults();
}

// Only asks for the picker and changes nothing itself. A box whose line is 8 or more, or a team
// that cannot be edited, sends no request.
void LineupScreen::OpenRoleDialog()
{
    auto* box = qobject_cast<RoleLabel*>(sender());
    if (!m_editable || !box || box->line >= 8)
        return;
    emit rolePickerAsked(box->line, box->spot, box->offensive);
}
