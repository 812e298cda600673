// The lines editors' slot board: the role boxes and their ratings, the builder of the whole board, the tactics pages.
#include "ui/screens/lines/slot_board_widgets.h"

#include "app/lines/team_lines_editing.h"
#include "app/tactics/game_tactic_settings.h"
#include "app/tactics/role_picker_rules.h"
#include "database/database.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <vector>

namespace {

// The captions over each panel's columns: the slot columns with the ice-time column after the forwards and after
// the defenders.
std::vector<const char*> captionsOf(int panel)
{
    // The order must match the rectangles buildSlotBoard collects: forward columns, their ice
    // time, defence columns, their ice time. The words are source texts, translated when the
    // labels are made. Panels not named here get an empty list and so no captions.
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
    // The two even-strength families take two lists each, 0 and 1 for offence, 2 and 3 for
    // defence, which is why 1 and 3 do not appear here. The special-team families take one list
    // each, 4 to 9.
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
    // Closes the gaps left by the second rows, so that lines count without holes: list 0 gives 0,
    // 2 gives 1, 4 gives 2 and 9 gives 7.
    const int list = roleListOf(family);
    return list < 0 ? -1 : list < 4 ? list / 2 : list - 2;
}

}  // namespace

// Opens the table in the unnamed namespace to callers outside this file.
int firstRoleListOf(int family)
{
    return roleListOf(family);
}

// The box is a frame around four child labels: name, rating and two narrow strips. The strips
// start hidden, and SetRole gives the children their places and content.
RoleLabel::RoleLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("roleLabel"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("padding"));
    m_rating = new QLabel(this);
    m_rating->setObjectName(QStringLiteral("normal"));
    m_rating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_major = new QLabel(this);
    m_major->setObjectName(QStringLiteral("major"));
    m_major->hide();
    m_minor = new QLabel(this);
    m_minor->setObjectName(QStringLiteral("minor"));
    m_minor->hide();
    // The children take the clicks' place only as pictures: the box itself answers them.
    for (QLabel* child : {m_name, m_rating, m_major, m_minor})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The short form rates the role against a maximum of 5. The unnamed bool has no effect in either
// form.
void RoleLabel::SetRole(CPlayer* p, USHORT role, CTeam* team, CTeam* opteam, USHORT tactic_type, bool, USHORT pos)
{
    SetRole(p, role, team, opteam, tactic_type, false, pos, 5);
}

// Fills the box from a RoleBoxView, which decides texts and strip. The children are placed on each
// call because the box gets its size only after construction; a box resized later needs another
// call.
void RoleLabel::SetRole(CPlayer* p, USHORT role, CTeam* team, CTeam* opteam, USHORT tactic_type, bool, USHORT pos,
                        USHORT max)
{
    const int w = width();
    setText(QString());
    m_rating->setGeometry(w - 23, 0, 20, height());
    m_major->setGeometry(0, 0, 4, height());
    m_minor->setGeometry(0, 0, 4, height());
    // The simulation is handed over only when there is an opponent; otherwise the view is made
    // without it.
    const RoleBoxView view = roleBoxView(p, role, team, opteam, opteam ? g_CSim : nullptr, tactic_type, pos, max,
                                         CPersonal::get(g_CurrentManagerIndex));
    // In a box 120 wide the rating covers 97 to 117 and the name gets 90 pixels with a role, 92
    // without. The placeholder for no role is not shortened.
    m_name->setGeometry(0, 0, view.hasRole ? w - 30 : w - 28, height());
    m_name->setText(view.hasRole ? elideText(view.name, m_name) : view.name);
    // The tooltip carries the full name, because the visible text may be cut short.
    m_name->setToolTip(view.hasRole ? view.name : QString());
    m_rating->setText(view.rating);
    const QString ratingName = view.noRating ? QStringLiteral("none") : QStringLiteral("normal");
    // Style sheet rules that select by object name are applied when a widget is polished, so a new
    // name needs unpolish and polish to show. The comparison spares boxes whose state did not
    // change that work.
    if (m_rating->objectName() != ratingName) {
        m_rating->setObjectName(ratingName);
        m_rating->style()->unpolish(m_rating);
        m_rating->style()->polish(m_rating);
        m_rating->update();
    }
    m_rating->show();
    // The view holds a single strip value, so at most one of the two strips shows.
    m_major->setVisible(view.strip == RoleBoxStrip::Major);
    m_minor->setVisible(view.strip == RoleBoxStrip::Minor);
}

// Refreshes every role box on the board. The callers supply players and roles through the two
// functions, so this code does not depend on where a lineup is stored. Note the different keys:
// playerAt takes the family, roleAt takes the box's own line number.
void showRoleBoxes(const SlotBoard& board, CTeam* team, CTeam* opponent,
                   const std::function<CPlayer*(int family, int slot)>& playerAt,
                   const std::function<int(int kind, int slot, bool offensive)>& roleAt)
{
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        const int first = roleListOf(family);
        if (first < 0)
            continue;
        // Even-strength families have a row for the offensive role and one for the defensive role.
        // The defence family, for example, starts at list 2 and covers 2 and 3.
        const int rows = family == FAMILY_OFFENSE_LINE || family == FAMILY_DEFENSE_LINE ? 2 : 1;
        for (int list = first; list < first + rows; ++list)
            for (RoleLabel* box : board.roleBoxes[list]) {
                const RoleSlotRule rule = roleSlotRule(box->line, box->spot);
                CPlayer* player = playerAt(family, box->spot);
                const int role = roleAt(box->line, box->spot, box->offensive);
                const int type = roleTacticType(box->line, box->offensive);
                // 0xFFFF stands for no role. The range is checked before the cast because a value
                // such as 70000 would otherwise wrap to 4464 and look like a real role. A negative
                // tactic type is passed as 0.
                box->SetRole(player, role < 0 || role > 0xFFFF ? USHORT(0xFFFF) : USHORT(role), team, opponent,
                             USHORT(std::max(0, type)), false, USHORT(rule.ratedAt),
                             USHORT(roleBoxMax(box->line, box->spot)));
            }
    }
}

// Reacts to the release of the button, not the press; buttons other than left and right are
// ignored.
void RoleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
    else if (event->button() == Qt::RightButton)
        emit labelRightClicked();
}

// Creates all the widgets of a board inside the given panels and records them in `board`. Each
// panel must exist and have its final width, because the columns are computed from it once, here.
// The lists are appended to, so a board must be empty when it comes in. The panels own the widgets
// as parents; the board only points to them.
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
            // Slots are appended in number order, so a slot's index in its family's list equals
            // its m_usLabel.
            auto* slot = new LineupLabel(panel);
            slot->setObjectName(QStringLiteral("lineupDrop"));
            slot->m_usLabel = USHORT(n);
            // The picture and text parts of the slot are not used on this board.
            for (QLabel* part : slot->m_parts)
                part->hide();
            // value() gives 0 for a column outside the layout, where at() would not allow the
            // access.
            const int x = layout.slotX.value(slotBoardColumnOf(family, n));
            // The row is the one on the panel, which need not equal the unit's number in its
            // family.
            const int y = layout.firstY + layout.rowStep * slotBoardRowOf(family, n);
            slot->setGeometry(x, y, layout.columnWidth - 5, 21);
            // Drops, drags and right clicks are switched on by the refresh for a team the user may edit.
            slot->setAcceptDrops(false);
            slot->m_bDrag = false;
            slot->m_bClear = false;
            slot->setCursor(Qt::DragMoveCursor);
            board.slotLabels[family].append(slot);
            // Families without roles stop here, with a slot but no role box.
            if (roleList < 0)
                continue;
            for (int row = 0; row < layout.roleRows; ++row) {
                auto* role = new RoleLabel(panel);
                // Line, spot and offensive are the box's address: showRoleBoxes uses them to look
                // up the role, its tactic type and its maximum.
                role->line = USHORT(roleLineOf(family));
                role->spot = USHORT(n);
                // Only the forward lines and defence pairs have a second row, the role under the defensive tactic.
                role->offensive = row == 0;
                // Role boxes hang below their slot at steps of 22: the first at y + 22, the second
                // at y + 44. At 21 high they leave a gap of one pixel.
                role->setGeometry(x, y + 22 * (row + 1), layout.columnWidth - 5, 21);
                // Row 1 goes into the next list, which only the even-strength families keep free.
                // A panel with two role rows for another family would mix its boxes into that of
                // its neighbour.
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
        // Numbers are shown from 1 while rows count from 0: u = 0 writes "1" beside the first row.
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
        // The loop walks the panel numbers, so the kinds from PANEL_EVEN_STRENGTH to PANEL_3_ON_3
        // must stay consecutive.
        QWidget* panel = panels[kind];
        const SlotPanelLayout layout = slotPanelLayout(kind, panel->width());
        const std::vector<const char*> captions = captionsOf(kind);
        QVector<QRect> places;
        // The forwards' ice-time column is slipped in before the first defence column. With three
        // forward and two defence columns it lands at place 3 and the defenders' at place 6, seven
        // places for the seven even-strength captions.
        for (int c = 0; c < layout.slotX.size(); ++c) {
            if (c == layout.forwardColumns)
                places.append(QRect(layout.forwardIceX, 30, 50, 22));
            places.append(QRect(layout.slotX.at(c), 30, layout.columnWidth, 22));
        }
        places.append(QRect(layout.defenceIceX, 30, 50, 22));
        // The shorter list ends the loop, so a panel without captions gets no labels.
        for (int c = 0; c < int(captions.size()) && c < places.size(); ++c) {
            auto* caption = new QLabel(QCoreApplication::translate("SlotBoard", captions.at(size_t(c))), panel);
            caption->setObjectName(QStringLiteral("lineupCaption"));
            caption->setGeometry(places.at(c));
        }
    }

    // The ice-time boxes, by target number.
    for (int index = 0; index < kIceTimeBoxCount; ++index) {
        // The target number is kept in three ways: as the place in board.iceTimeBoxes, as
        // box->index and as the object name. Appending in ascending order keeps them equal.
        const IceTimeBoxPlace place = iceTimeBoxPlace(index);
        const int panelKind = slotBoardPanelOf(place.family);
        QWidget* panel = panels[panelKind];
        const SlotPanelLayout layout = slotPanelLayout(panelKind, panel->width());
        auto* box = new IcetimeSpinBox(panel);
        box->index = index;
        box->setObjectName(QStringLiteral("%1").arg(index));
        // Qt shows the special text whenever the value is at the minimum, so the lower bound must
        // stay 0 for the dash to mean 0.
        box->setRange(0, place.maximum);
        box->setValue(0);
        // Until the targets are shown here, a dash rather than a zero that the game does not use.
        box->setSpecialValueText(QStringLiteral("-"));
        // Uses the same row formula as the slots and line numbers, so a box stands level with its
        // unit.
        box->setGeometry(place.defence ? layout.defenceIceX : layout.forwardIceX,
                         layout.firstY + layout.rowStep * place.unit, 50, 22);
        board.iceTimeBoxes.append(box);
    }
}

// Makes a titled panel. A panel without a title keeps its caption label but hides it, so that a
// title can still be given later.
BackgroundLabel* slotBoardPanel(QWidget* parent, const QString& title, const QRect& place, const char* name)
{
    auto* box = new BackgroundLabel(parent, title);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    // Only direct children are searched, so a label of the same name deeper inside the panel is
    // not taken for the caption.
    if (auto* caption = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)) {
        caption->setGeometry(0, 5, place.width(), 20);
        caption->setVisible(!title.isEmpty());
    }
    return box;
}

// Builds captions and combos from globalTacticRows() and returns the combos unconnected and at
// their first entry. The caller connects them and later sets the team's values.
QList<ComboBox*> buildGlobalTacticRows(QWidget* content, int width, const char* context)
{
    auto text = [context](const QString& source) {
        // The Latin-1 bytes are a temporary that lives until translate returns, which is long
        // enough for the call. The lookup matches by source text, so the rows' words must be the
        // very strings in the translation.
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
    // A heading moves the rows on. Starting at 30, a first row with a heading puts the heading at
    // 35 and its combo at 60; the next row without one follows at 85.
    for (const GlobalTacticRow& row : globalTacticRows()) {
        if (!row.heading.isEmpty()) {
            y += 5;
            caption(text(row.heading), y, QString())->setObjectName(QStringLiteral("sub_header"));
            y += 25;
        }
        caption(text(row.caption), y, text(row.tooltip));
        auto* combo = new ComboBox(content);
        // The object name is the setting's key: the refresh finds the combo by it and
        // SetGlobalTactic passes it to the command. Renaming it cuts the combo off from its
        // setting.
        combo->setObjectName(row.combo);
        // The steps of the pull times, the skills and the risks read as words; the line orders as they stand.
        const bool translated = !row.combo.startsWith(QLatin1String("off_zone")) &&
                                !row.combo.startsWith(QLatin1String("def_zone")) &&
                                !row.combo.startsWith(QLatin1String("line_matching"));
        for (const QString& entry : row.entries)
            combo->addItem(translated ? text(entry) : entry);
        // The combo begins where the caption ends, at 215, and stops 20 pixels short of the right
        // edge.
        combo->setGeometry(215, y, width - 235, 23);
        combo->setCurrentIndex(0);
        combos.append(combo);
        y += 25;
    }
    return combos;
}

// Builds three scroll pages in the same place, for even strength, power play and shorthanded;
// showTacticInfoPages then shows one of them. The rows come from tables, so a new row needs an
// entry here and, if its text changes, one in showTacticInfoPages. `game` alters only the names of
// the tactic buttons.
TacticInfoPages buildTacticInfoPages(QWidget* pane, const QRect& place, bool game, const char* context)
{
    const int p = place.width();
    struct Row {
        int y;
        const char* caption;  // nullptr: a value or description row without a caption
        bool section;
        const char* value;  // the value label's object name (tactic names without "Ingame"); nullptr none
        int kind;           // 0 name, 1 description, 2 value
    };
    // The defence half repeats the offence half 275 lower: 0 becomes 275, 50 becomes 325, 225
    // becomes 500. A description is 125 high, so one that starts at 50 ends at 175, before the row
    // at 200.
    static const Row kEven[] = {{0, "Offense Tactic", true, "TacticName", 0},
                                {25, "Description", true, nullptr, 0},
                                {50, nullptr, false, "TacticDescription", 1},
                                {200, "Offensive Zone Entry", false, "OffZoneEntry", 2},
                                {225, "Shoot / Pass Preference", false, "ShotPassPreference", 2},
                                {275, "Defense Tactic", true, "TacticNameDef", 0},
                                {300, "Description", true, nullptr, 0},
                                {325, nullptr, false, "TacticDescriptionDef", 1},
                                {475, "Physical Instructions", false, "Physical", 2},
                                {500, "Forechecking", false, "Forechecking", 2}};
    static const Row kPowerPlay[] = {{0, "Power Play Tactic", true, "TacticNamePP", 0},
                                     {25, "Description", true, nullptr, 0},
                                     {50, nullptr, false, "TacticDescriptionPP", 1},
                                     {200, "Offensive Zone Entry", false, "OffZoneEntryPP", 2},
                                     {225, "Shoot / Pass Preference", false, "ShotPassPreferencePP", 2}};
    static const Row kShorthanded[] = {{0, "Shorthanded Tactic", true, "TacticNamePK", 0},
                                       {25, "Description", true, nullptr, 0},
                                       {50, nullptr, false, "TacticDescriptionPK", 1},
                                       {200, "Physical Instructions", false, "PhysicalPK", 2},
                                       {225, "Forechecking", false, "ForecheckingPK", 2}};
    // The counts are written by hand and must match the table lengths, 10, 5 and 5: a larger one
    // reads past the array, a smaller one drops rows.
    const struct {
        const Row* rows;
        int count;
        int height;
    } kPages[3] = {{kEven, 10, 550}, {kPowerPlay, 5, 275}, {kShorthanded, 5, 275}};
    TacticInfoPages built;
    // Indexed by tactic type, not by page: the first page supplies types 0 and 1, the other two
    // supply 2 and 3. The list returned at the end keeps this order, on which showTacticInfoPages
    // relies.
    BasicButtonLabel* names[4] = {};
    for (int i = 0; i < 3; ++i) {
        auto* area = new QScrollArea(pane);
        area->setObjectName(QStringLiteral("scheduleArea"));
        area->setGeometry(place);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(false);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setStyleSheet(QStringLiteral("QScrollArea#scheduleArea, QWidget#qt_scrollarea_viewport, "
                                           "QLabel#transparent { background: transparent; }"));
        auto* content = new QLabel;
        content->setObjectName(QStringLiteral("transparent"));
        content->resize(p, kPages[i].height);
        for (int r = 0; r < kPages[i].count; ++r) {
            const Row& row = kPages[i].rows[r];
            if (row.caption) {
                auto* label = new BoxRowLabel(content);
                label->setText(QCoreApplication::translate(context, row.caption));
                label->setGeometry(5, row.y, 210, 25);
                if (row.section)
                    label->setObjectName(QStringLiteral("sub_header"));
            }
            // A pure heading, such as "Description", ends here without a value label.
            if (!row.value)
                continue;
            QString name = QLatin1String(row.value);
            QLabel* value = nullptr;
            if (row.kind == 0) {
                // "TacticNamePP" becomes "TacticNameIngamePP". The insertion goes before the
                // suffix, so the test on the ending below works for both forms.
                if (game)
                    name.insert(int(qstrlen("TacticName")), QLatin1String("Ingame"));
                auto* button = new BasicButtonLabel(content);
                // The ending gives the type; a name without one of the three endings is the
                // offence tactic, type 0.
                const int type = name.endsWith(QLatin1String("Def"))  ? 1
                                 : name.endsWith(QLatin1String("PP")) ? 2
                                 : name.endsWith(QLatin1String("PK")) ? 3
                                                                      : 0;
                names[type] = button;
                value = button;
            } else {
                value = new BoxRowLabel(content);
            }
            value->setObjectName(name);
            // A side without a tactic of the kind shows a dash, not an empty row.
            value->setText(QStringLiteral("-"));
            if (row.kind == 1) {
                // Descriptions run across the page and wrap; the other values stand in the
                // right-hand column beside their captions.
                value->setGeometry(5, row.y, p - 25, 125);
                value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                value->setWordWrap(true);
            } else {
                value->setGeometry(215, row.y, p - 235, row.kind == 0 ? 25 : 23);
            }
        }
        area->setWidget(content);
        built.pages[i] = area;
    }
    for (BasicButtonLabel* name : names)
        built.names.append(name);
    return built;
}

void showTacticInfoPages(const TacticInfoPages& pages, int view, const CTactic* const tactics[4])
{
    // Views other than 1 and 2 fall back to the first page, so view 3, for example, shows the
    // offence and defence tactics.
    const int page = view == 1 ? 1 : view == 2 ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        if (pages.pages[i])
            pages.pages[i]->setVisible(i == page);
    const struct {
        const char* description;
        const char* first;
        int firstKind;
        const char* second;
        int secondKind;
    } blocks[4] = {{"TacticDescription", "OffZoneEntry", 0, "ShotPassPreference", 1},
                   {"TacticDescriptionDef", "Physical", 2, "Forechecking", 3},
                   {"TacticDescriptionPP", "OffZoneEntryPP", 0, "ShotPassPreferencePP", 1},
                   {"TacticDescriptionPK", "PhysicalPK", 2, "ForecheckingPK", 3}};
    // Power play and penalty kill stand on pages of their own; offense and defense share the first.
    static constexpr int kPageOfType[4] = {0, 0, 1, 2};
    // All types with a tactic are filled, including those on hidden pages.
    for (int type = 0; type < 4 && type < pages.names.size(); ++type) {
        const CTactic* tactic = tactics[type];
        QWidget* host = pages.pages[kPageOfType[type]];
        if (!tactic || !host)
            continue;
        // Looks only inside the page of this type and returns null for an unknown name, so each
        // use tests the result.
        const auto label = [host](const char* name) { return host->findChild<QLabel*>(QLatin1String(name)); };
        // The kind numbers 0 to 3 choose the tactic's field here and the wording in
        // tacticStyleText, so both must number the styles alike.
        const auto styleValue = [tactic](int kind) {
            switch (kind) {
            case 0: return int(tactic->zoneEntry);
            case 1: return int(tactic->shotOrPass);
            case 2: return int(tactic->physical);
            default: return int(tactic->forechecking);
            }
        };
        // The button is reached through the list and not by name, because its object name differs
        // between the two forms of the pages.
        if (BasicButtonLabel* name = pages.names.at(type))
            name->setText(tactic->name.isEmpty() ? QStringLiteral("-") : tactic->name);
        if (QLabel* description = label(blocks[type].description))
            description->setText(tactic->description.isEmpty() ? QStringLiteral("-") : tactic->description);
        const QString first = tacticStyleText(blocks[type].firstKind, styleValue(blocks[type].firstKind));
        const QString second = tacticStyleText(blocks[type].secondKind, styleValue(blocks[type].secondKind));
        // An empty text means there is no wording for the value; the label then keeps what it
        // shows.
        if (QLabel* value = label(blocks[type].first); value && !first.isEmpty())
            value->setText(first);
        if (QLabel* value = label(blocks[type].second); value && !second.isEmpty())
            value->setText(second);
    }
}
