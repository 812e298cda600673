// The lines editors' slot board: the role boxes' clicks and the builder of the whole board.
#include "ui/screens/lines/slot_board_widgets.h"

#include "app/lines/team_lines_editing.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <vector>

namespace {

// The captions over each panel's columns: the slot columns with the ice-time column after the forwards and after
// the defenders.
std::vector<const char*> captionsOf(int panel)
{
    switch (panel) {
    case PANEL_EVEN_STRENGTH:
        return {"LEFT WING", "CENTER", "RIGHT WING", "ICETIME", "LEFT DEFENDER", "RIGHT DEFENDER", "ICETIME"};
    case PANEL_POWER_PLAY_5_ON_4:
    case PANEL_POWER_PLAY_5_ON_3:
        return {"LEFT WING", "CENTER", "RIGHT WING", "ICETIME", "POINT", "DEFENDER", "ICETIME"};
    case PANEL_POWER_PLAY_4_ON_3:
    case PANEL_PENALTY_KILL_4_ON_5:
    case PANEL_4_ON_4:
        return {"FORWARD", "FORWARD", "ICETIME", "LEFT DEFENDER", "RIGHT DEFENDER", "ICETIME"};
    case PANEL_PENALTY_KILL_3_ON_5:
    case PANEL_PENALTY_KILL_3_ON_4:
        return {"FORWARD", "ICETIME", "LEFT DEFENDER", "RIGHT DEFENDER", "ICETIME"};
    case PANEL_3_ON_3:
        return {"FORWARD", "FORWARD", "ICETIME", "DEFENDER", "ICETIME"};
    default:
        return {};
    }
}

// The role-box list of a family's first role row and its `line`; -1 for the families without roles.
int roleListOf(int family)
{
    switch (family) {
    case FAMILY_OFFENSE_LINE: return 0;
    case FAMILY_DEFENSE_LINE: return 2;
    case FAMILY_POWERPLAY_ONE: return 4;
    case FAMILY_POWERPLAY_TWO: return 5;
    case FAMILY_FOUR_ON_THREE: return 6;
    case FAMILY_PENALTY_KILLING_ONE: return 7;
    case FAMILY_PENALTY_KILLING_TWO: return 8;
    case FAMILY_THREE_ON_FOUR: return 9;
    default: return -1;
    }
}

int roleLineOf(int family)
{
    const int list = roleListOf(family);
    return list < 0 ? -1 : list < 4 ? list / 2 : list - 2;
}

}  // namespace

int firstRoleListOf(int family)
{
    return roleListOf(family);
}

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

void buildSlotBoard(QWidget* const panels[SLOT_BOARD_PANEL_COUNT], SlotBoard& board)
{
    // Slots and their role boxes, family by family in number order.
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        const int panelKind = slotBoardPanelOf(family);
        QWidget* panel = panels[panelKind];
        const SlotPanelLayout layout = slotPanelLayout(panelKind, panel->width());
        const LineUnitShape shape = lineUnitShape(family);
        const int roleList = roleListOf(family);
        for (int n = 0; n < shape.slotCount(); ++n) {
            auto* slot = new LineupLabel(panel);
            slot->setObjectName(QStringLiteral("lineupDrop"));
            slot->m_usLabel = USHORT(n);
            // The picture and text parts of the slot are not used on this board.
            for (QLabel* part : slot->m_parts)
                part->hide();
            const int x = layout.slotX.value(slotBoardColumnOf(family, n));
            const int y = layout.firstY + layout.rowStep * slotBoardRowOf(family, n);
            slot->setGeometry(x, y, layout.columnWidth - 5, 21);
            // Drops, drags and right clicks are switched on by the refresh for a team the user may edit.
            slot->setAcceptDrops(false);
            slot->m_bDrag = false;
            slot->m_bClear = false;
            slot->setCursor(Qt::DragMoveCursor);
            board.slotLabels[family].append(slot);
            if (roleList < 0)
                continue;
            for (int row = 0; row < layout.roleRows; ++row) {
                auto* role = new RoleLabel(panel);
                role->line = USHORT(roleLineOf(family));
                role->spot = USHORT(n);
                // Only the forward lines and defence pairs have a second row, the role under the defensive tactic.
                role->offensive = row == 0;
                role->setGeometry(x, y + 22 * (row + 1), layout.columnWidth - 5, 21);
                board.roleBoxes[roleList + row].append(role);
            }
        }
    }

    // Line numbers.
    const struct {
        int panel;
        int units;
    } numbered[] = {
        {PANEL_EVEN_STRENGTH, 4},     {PANEL_PENALTY_KILL_4_ON_5, 3}, {PANEL_PENALTY_KILL_3_ON_5, 2},
        {PANEL_POWER_PLAY_5_ON_4, 2}, {PANEL_POWER_PLAY_5_ON_3, 2},   {PANEL_4_ON_4, 2},
        {PANEL_GOALIES, 2},           {PANEL_EXTRA_ATTACKERS, 2},     {PANEL_SHOOTOUT, 5},
        {PANEL_3_ON_3, 2},            {PANEL_POWER_PLAY_4_ON_3, 2},   {PANEL_PENALTY_KILL_3_ON_4, 2},
    };
    for (const auto& entry : numbered) {
        QWidget* panel = panels[entry.panel];
        const SlotPanelLayout layout = slotPanelLayout(entry.panel, panel->width());
        for (int u = 0; u < entry.units; ++u) {
            auto* number = new QLabel(QString::number(u + 1), panel);
            number->setObjectName(QStringLiteral("lineupHeader"));
            number->setAlignment(Qt::AlignCenter);
            number->setGeometry(0, layout.firstY + layout.rowStep * u, 20, 20);
            board.lineNumbers.append(number);
        }
    }

    // Captions over the columns.
    for (int kind = PANEL_EVEN_STRENGTH; kind <= PANEL_3_ON_3; ++kind) {
        QWidget* panel = panels[kind];
        const SlotPanelLayout layout = slotPanelLayout(kind, panel->width());
        const std::vector<const char*> captions = captionsOf(kind);
        QVector<QRect> places;
        for (int c = 0; c < layout.slotX.size(); ++c) {
            if (c == layout.forwardColumns)
                places.append(QRect(layout.forwardIceX, 30, 50, 22));
            places.append(QRect(layout.slotX.at(c), 30, layout.columnWidth, 22));
        }
        places.append(QRect(layout.defenceIceX, 30, 50, 22));
        for (int c = 0; c < int(captions.size()) && c < places.size(); ++c) {
            auto* caption = new QLabel(QCoreApplication::translate("SlotBoard", captions.at(size_t(c))), panel);
            caption->setObjectName(QStringLiteral("lineupCaption"));
            caption->setGeometry(places.at(c));
        }
    }

    // The ice-time boxes, by target number.
    for (int index = 0; index < kIceTimeBoxCount; ++index) {
        const IceTimeBoxPlace place = iceTimeBoxPlace(index);
        const int panelKind = slotBoardPanelOf(place.family);
        QWidget* panel = panels[panelKind];
        const SlotPanelLayout layout = slotPanelLayout(panelKind, panel->width());
        auto* box = new IcetimeSpinBox(panel);
        box->index = index;
        box->setObjectName(QStringLiteral("%1").arg(index));
        box->setRange(0, place.maximum);
        box->setValue(0);
        // Until the targets are shown here, a dash rather than a zero that the game does not use.
        box->setSpecialValueText(QStringLiteral("-"));
        box->setGeometry(place.defence ? layout.defenceIceX : layout.forwardIceX,
                         layout.firstY + layout.rowStep * place.unit, 50, 22);
        board.iceTimeBoxes.append(box);
    }
}

BackgroundLabel* slotBoardPanel(QWidget* parent, const QString& title, const QRect& place, const char* name)
{
    auto* box = new BackgroundLabel(parent, title);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    if (auto* caption = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)) {
        caption->setGeometry(0, 5, place.width(), 20);
        caption->setVisible(!title.isEmpty());
    }
    return box;
}

QList<ComboBox*> buildGlobalTacticRows(QWidget* content, int width, const char* context)
{
    auto text = [context](const QString& source) {
        return QCoreApplication::translate(context, source.toLatin1().constData());
    };
    auto caption = [content](const QString& words, int y, const QString& tooltip) {
        auto* label = new BoxRowLabel(content);
        label->setText(words);
        label->setGeometry(QRect(5, y, 210, 25));
        label->setToolTip(tooltip);
        return label;
    };
    QList<ComboBox*> combos;
    int y = 30;
    for (const GlobalTacticRow& row : globalTacticRows()) {
        if (!row.heading.isEmpty()) {
            y += 5;
            caption(text(row.heading), y, QString())->setObjectName(QStringLiteral("sub_header"));
            y += 25;
        }
        caption(text(row.caption), y, text(row.tooltip));
        auto* combo = new ComboBox(content);
        combo->setObjectName(row.combo);
        // The steps of the pull times, the skills and the risks read as words; the line orders as they stand.
        const bool translated = !row.combo.startsWith(QLatin1String("off_zone")) &&
                                !row.combo.startsWith(QLatin1String("def_zone")) &&
                                !row.combo.startsWith(QLatin1String("line_matching"));
        for (const QString& entry : row.entries)
            combo->addItem(translated ? text(entry) : entry);
        combo->setGeometry(215, y, width - 235, 23);
        combo->setCurrentIndex(0);
        combos.append(combo);
        y += 25;
    }
    return combos;
}
