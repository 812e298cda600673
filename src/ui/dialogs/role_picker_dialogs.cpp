// The role pickers: the legend, the explanation, the category columns or the plain role list, and the click.
#include "ui/dialogs/role_picker_dialogs.h"

#include "app/roster/roster_view.h"
#include "app/tactics/role_picker_rules.h"
#include "app/tactics/tactic_picker_rules.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/role_info_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

// A null name leaves the object name unset, which the legend texts rely on; the widget belongs to
// its parent.
QLabel* plain(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

HeaderLabel* header(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new HeaderLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

}  // namespace

// Builds only the frame: the header, the scroll area and an empty content label. The slot's fields
// (kind, slot, offensive, home) still hold their defaults here, so the opener sets them afterwards
// and then calls createDialog, which reads them.
RolePickerDialog::RolePickerDialog(QWidget* parent, bool game)
    : BaseDialog(parent, 1100, 700, tr("Select Role"), QString(), tr("OK"), QString(), QString()), m_game(game)
{
    plain(m_panel, "dialog_header", QRect(20, 17, 120, 33), QString());
    m_area = new QScrollArea(m_panel);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(0, 120, 1100, 510);
    m_area->setFrameShape(QFrame::NoFrame);
    // The content keeps the size createDialog gives it, and what is taller than the area's 510
    // pixels is scrolled.
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* style = new QCommonStyle;
    // setStyle does not take ownership, so the area is made the style's parent and the two are
    // deleted together.
    style->setParent(m_area);
    m_area->setStyle(style);
    // Has no parent until createDialog passes it to setWidget, which makes the scroll area its
    // owner.
    m_content = new QLabel;
    m_content->setObjectName(QStringLiteral("transparent"));
    m_panel->setGraphicsEffect(makeDropShadow());
}

// Meant to run once per dialog, after the slot's fields are set: each call makes new labels and
// appends to m_boxes. It finds the tactics and the slot's state, lays out the role boxes, and
// leaves their contents to updateDialog.
void RolePickerDialog::createDialog()
{
    // The swatches carry the frames of the cards they explain.
    // The legend above the explanation, clear of it.
    plain(m_panel, "border_white", QRect(10, 55, 50, 20), QString())
        ->setStyleSheet(QStringLiteral("QLabel{border: 2px solid white;}"));
    plain(m_panel, nullptr, QRect(68, 50, 148, 30), tr("Selected Role"));
    plain(m_panel, "border_green", QRect(218, 55, 50, 20), QString())
        ->setStyleSheet(QStringLiteral("QLabel{border: 1px solid green;}"));
    plain(m_panel, nullptr, QRect(276, 50, 148, 30), tr("Primary Roles"));
    plain(m_panel, "border_red", QRect(426, 55, 50, 20), QString())
        ->setStyleSheet(QStringLiteral("QLabel{border: 1px solid red;}"));
    plain(m_panel, nullptr, QRect(484, 50, 148, 30), tr("Secondary Roles"));

    m_selectedRole = -1;
    const int tacticType = roleTacticType(kind, offensive);
    // Stays null in the game, where the state comes from g_CSim instead. With neither a simulation
    // nor a team, the tactics stay null and the slot state keeps its defaults.
    CTeam* team = m_game ? nullptr : rosterCurrentTeam();
    if (m_game) {
        if (g_CSim) {
            m_tactic = const_cast<CTactic*>(gameTacticOfType(*g_CSim, home, tacticType));
            // The opponent's tactic is the other side's one of the type that counters this one,
            // not of the same type.
            m_opponentTactic =
                const_cast<CTactic*>(gameTacticOfType(*g_CSim, !home, counteringTacticType(tacticType)));
        }
    } else if (team) {
        m_tactic = teamTacticOfType(*team, tacticType);
    }

    const RoleSlotRule rule = roleSlotRule(kind, slot);
    // An invalid slot rule falls back to unit 1, and further down to the full position rating and
    // to -1 as the position for eligibility.
    const int unit = rule.valid ? rule.unit : 1;
    m_maxPoints = roleMaxPoints(unit);
    // Two lines: the explanation is longer than the panel is wide.
    auto* explanation = header(m_panel, "start_buttons", QRect(5, 79, 1090, 41),
                               rolePickerExplanation(kind, unit, m_game));
    explanation->setWordWrap(true);
    if (m_game)
        header(m_panel, "start_buttons", QRect(5, 665, 800, 30),
               tr("Secondary roles receive a -1 penalty to their effectiveness; the value shown includes this "
                  "penalty."));

    const RoleCategories categories = slotRoleCategories(m_tactic, kind, slot);
    RoleSlotState state;
    if (m_game && g_CSim)
        state = gameRoleSlotState(*g_CSim, home, kind, slot, offensive);
    else if (team)
        state = teamRoleSlotState(*team, kind, slot, offensive);
    m_selectedRole = state.selectedRole;
    m_player = state.player;
    const LinemateCategories mates = linemateCategories(categories, state.firstMateRole, state.secondMateRole);
    // One entry per category column: 0 leaves it open for choosing, 1 means the first linemate
    // holds it, and another value means the second does.
    const std::array<int, 3> held = heldColumns(categories, mates);

    const int width = m_game ? 350 : 348;
    const int ratedAt = rule.valid ? rule.ratedAt : kFullPositionRating;
    // Makes one clickable box. The role's index in g_PlayerRoleList serves as its id, so index 12
    // is named "12" as a primary role and "12sec" as a secondary one, which keeps the names apart
    // when a role is listed both ways.
    const auto addBox = [&](int roleId, bool secondary, int x, int y) {
        auto* box = new RoleInfoLabel(m_content);
        box->setObjectName(secondary ? QStringLiteral("%1sec").arg(roleId) : QString::number(roleId));
        box->setGeometry(x, y, width, 195);
        box->roleId = roleId;
        box->taken = secondary;
        box->showCounter = m_game;
        box->position = ratedAt;
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &RoleInfoLabel::labelClicked, this, &RolePickerDialog::SelectRoleSlot);
        m_boxes.append(box);
    };
    // Guards against null entries in the role list as well as roles the slot's position may not
    // take.
    const auto allowed = [&](const PlayerRole* role) {
        return role && roleAllowedAt(*role, rule.valid ? rule.eligibleAt : -1);
    };

    // The lowest edge reached by any column; it becomes the height of the content, so every branch
    // below has to raise it.
    int lowest = 0;
    int column = 0;
    for (int i = 0; i < 3; ++i) {
        if (categories[i] >= kNoRoleCategory)
            continue;
        // Counts only the categories in use, so an unused one leaves no gap: if just the second
        // and third are set, they stand at x 15 and 373 for a team, or 5 and 365 in the game.
        const int x = m_game ? 5 + 360 * column : 15 + 358 * column;
        ++column;
        header(m_content, "start_buttons_bold", QRect(x, 5, width, 30), roleCategoryText(categories[i]));
        if (held[i] != 0) {
            // Both linemates holding one category show the first linemate's message in both columns.
            const bool first = held[i] == 1;
            auto* message = header(m_content, "start_buttons", QRect(x, 45, width, 66),
                                   heldColumnMessage(first ? state.firstMate : state.secondMate,
                                                     first ? state.firstMateRole : state.secondMateRole));
            message->setWordWrap(true);
            // The message starts at 45 and is 66 high, which ends at 111.
            lowest = std::max(lowest, 111);
            continue;
        }
        if (m_game && !m_player) {
            header(m_content, "start_buttons", QRect(x, 45, width, 20), tr("No Player Selected."));
            lowest = std::max(lowest, 65);
            continue;
        }
        int y = 45;
        // Primary roles come first, then secondary ones, in one running column. With two primary
        // roles and one secondary, the boxes stand at y 45, 245 and 445, and the column ends at
        // 645.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < g_PlayerRoleList.size(); ++r) {
                const PlayerRole* role = g_PlayerRoleList.at(r);
                if (!allowed(role) || (pass == 0 ? role->category_a : role->category_b) != categories[i])
                    continue;
                addBox(r, pass == 1, x, y);
                y += 200;
            }
        }
        lowest = std::max(lowest, y);
    }
    if (column == 0) {
        // No categories: every role allowed at the slot, in columns of seven (in the game) or eight.
        if (m_game && !m_player) {
            header(m_content, "start_buttons", QRect(5, 5, 350, 20), tr("No Player Selected."));
            lowest = 25;
        } else {
            const int perColumn = m_game ? 7 : 8;
            int listed = 0;
            for (int r = 0; r < g_PlayerRoleList.size(); ++r) {
                if (!allowed(g_PlayerRoleList.at(r)))
                    continue;
                // Fills downwards, then to the right: with eight to a column, the tenth role
                // (listed = 9) lands at x 365, y 205.
                const int x = 5 + 360 * (listed / perColumn);
                const int y = 5 + 200 * (listed % perColumn);
                addBox(r, false, x, y);
                ++listed;
                lowest = std::max(lowest, y + 200);
            }
            // Keeps the height above zero when no role is allowed at the slot.
            lowest = std::max(lowest, 5);
        }
    }
    // Sized after the layout, since the height is known only now.
    m_content->setGeometry(0, 0, m_area->width(), lowest);
    m_area->setWidget(m_content);
    updateDialog();
}

// Passes the current choice to every box again, so the old mark goes as the new one appears. A
// role that has both a primary and a secondary box is marked in both.
void RolePickerDialog::updateDialog()
{
    for (RoleInfoLabel* box : qAsConst(m_boxes))
        box->SetRole(m_player, USHORT(box->roleId), box->roleId == m_selectedRole, m_tactic,
                     m_game ? m_opponentTactic : nullptr, USHORT(m_maxPoints));
}

// Serves all the boxes and tells them apart by sender(). A call that does not come from a box
// stores nothing and only refreshes.
void RolePickerDialog::SelectRoleSlot()
{
    auto* box = qobject_cast<RoleInfoLabel*>(sender());
    if (box) {
        // The checks before each store call keep a null simulation or team from being
        // dereferenced; they count as not stored.
        const bool stored = m_game ? g_CSim && storeGameRole(*g_CSim, home, kind, slot, offensive, box->roleId)
                                   : rosterCurrentTeam() &&
                                         storeTeamRole(*rosterCurrentTeam(), kind, slot, offensive, box->roleId);
        // The mark moves only when the role was really stored, so a refused click leaves the
        // earlier choice showing.
        if (stored)
            m_selectedRole = box->roleId;
    }
    updateDialog();
}

// Has nothing left to store, as each click did that already; it asks for the main screen's refresh
// before closing.
void RolePickerDialog::okReactionSlot()
{
    emit UpdateMainScreen();
    emit closeDialog();
}

// Closes without the refresh signal. Roles already clicked stay stored, as nothing here puts the
// earlier one back.
void RolePickerDialog::cancelReactionSlot()
{
    emit closeDialog();
}
