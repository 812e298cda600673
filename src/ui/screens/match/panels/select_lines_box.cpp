// SelectLinesBox: the line choice's boxes and their refresh from the running game.
#include "ui/screens/match/panels/select_lines_box.h"

#include "app/match/line_selection_slots.h"
#include "app/match/line_selection_units.h"
#include "app/match/match_panel_rules.h"
#include "database/database.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <algorithm>

namespace {

const char* const kGreen = "QLabel { background-color: #658713; }";
// The notice's row below the defence pairs: its label and the gap above it.
constexpr int kNoticeRow = 26;
const char* const kBlue = "QLabel { background-color: #3EC6EF; }";

// An empty name leaves the label unnamed, so neither findChild by name nor a style rule for a name
// will reach it.
QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text = QString())
{
    auto* label = new QLabel(parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setGeometry(rect);
    label->setText(text);
    return label;
}

}  // namespace

SelectLinesBox::SelectLinesBox(QWidget* parent)
    : Module(parent)
{
}

// Builds one slot as five sibling labels. The names "Lineup" + slot, and the same with "GF" and
// "SF", are the only link to updateLines, which finds the labels by them; no pointers are kept.
// The bars start at their full widths of 80 and 60 pixels.
void SelectLinesBox::addSlot(const QString& slot, int x, int y, int width)
{
    const QString name = QStringLiteral("Lineup") + slot;
    auto* label = new GameLineupLabel(this);
    label->setObjectName(name);
    label->setGeometry(x, y, width, 22);
    label->setTextFormat(Qt::RichText);
    connect(label, &GameLineupLabel::linkActivated, this, &SelectLinesBox::openLabelLink);
    plainLabel(this, name + QStringLiteral("GF"), QRect(x, y + 20, 80, 12))->setStyleSheet(QLatin1String(kGreen));
    // Created after the bar, the frame is stacked above it and keeps its full width when
    // updateLines shortens the bar. Frames are never looked up, so they can share one name.
    plainLabel(this, QStringLiteral("FatigueBG"), QRect(x, y + 20, 80, 12));
    plainLabel(this, name + QStringLiteral("SF"), QRect(x + 85, y + 20, 60, 12))->setStyleSheet(QLatin1String(kBlue));
    plainLabel(this, QStringLiteral("FatigueBG"), QRect(x + 85, y + 20, 60, 12));
}

// Reads width() and height() once to lay out the rows, so a later resize does not move them. At a
// height of 426 the pitch is (426 - 48 - 26) / 8 = 44; at 346 it is 34, and lower panels stay at
// 34.
void SelectLinesBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    // Two separate groups let one forward line and one defence pair be ticked together, while each
    // group holds at most one tick.
    m_forwardGroup = new QButtonGroup(this);
    m_defenceGroup = new QButtonGroup(this);
    m_forwardGroup->setExclusive(true);
    m_defenceGroup->setExclusive(true);

    // Rows 44 pixels apart and names 203 (forwards) or 340 (defencemen) wide where the panel has the room; a smaller
    // panel packs the eight rows closer (never below the 34 pixels a name with its bars takes) and narrows the names.
    // The notice's row below the pairs is kept free at every size.
    const int pitch = std::clamp((height() - 48 - kNoticeRow) / 8, 34, 44);
    // The 52 pixels taken off are the 50 left of the names, where the check boxes stand, and 2
    // spare. A width of 661 gives 609 / 3 = 203; anything wider stays at 203.
    const int forwardWidth = std::min(203, (width() - 52) / 3);
    const int defenceWidth = std::min(340, (width() - 52) / 2);

    plainLabel(this, QStringLiteral("GameHeader"), QRect(1, 1, 120, 21), QStringLiteral("Forward Lines"));
    plainLabel(this, QString(), QRect(130, 9, 10, 10))->setStyleSheet(QLatin1String(kGreen));
    plainLabel(this, QString(), QRect(145, 4, 100, 21), tr("Game Fatigue"));
    plainLabel(this, QString(), QRect(255, 9, 10, 10))->setStyleSheet(QLatin1String(kBlue));
    plainLabel(this, QString(), QRect(270, 4, 100, 21), tr("Shift Fatigue"));

    const auto addBox = [this](const LineSelectionBox& box, int y, QButtonGroup* group) {
        auto* check = new QCheckBox(this);
        check->setObjectName(box.objectName);
        check->setGeometry(3, y, 44, 22);
        check->setChecked(false);
        // The unit id becomes the button's id in the group, which is what checkedId returns in
        // disableCheckboxes.
        group->addButton(check, box.unitId);
    };
    for (int row = 1; row <= kLineSelectionUnits; ++row) {
        const int y = 25 + pitch * (row - 1);
        addBox(forwardLineBox(row), y, m_forwardGroup);
        const QString n = QString::number(row);
        addSlot(QStringLiteral("LeftWing") + n, 50, y, forwardWidth);
        addSlot(QStringLiteral("Center") + n, 50 + forwardWidth, y, forwardWidth);
        addSlot(QStringLiteral("RightWing") + n, 50 + 2 * forwardWidth, y, forwardWidth);
    }
    // Follows the four forward rows: with a pitch of 44 the header is at 25 + 176 - 3 = 198 and
    // the first pair at 219.
    const int defenceHeader = 25 + 4 * pitch - 3;
    plainLabel(this, QStringLiteral("GameHeader"), QRect(1, defenceHeader, 201, 20), QStringLiteral("Defense Pairings"));
    for (int pair = 1; pair <= kLineSelectionUnits; ++pair) {
        const int y = defenceHeader + 21 + pitch * (pair - 1);
        // Every pair's box sends its own pair, the fourth included.
        addBox(defencePairBox(pair), y, m_defenceGroup);
        const QString n = QString::number(pair);
        addSlot(QStringLiteral("LeftDefender") + n, 50, y, defenceWidth);
        addSlot(QStringLiteral("RightDefender") + n, 50 + defenceWidth, y, defenceWidth);
    }
    // A name with its bars takes 34 pixels.
    const int lastPairBottom = defenceHeader + 21 + pitch * (kLineSelectionUnits - 1) + 34;
    m_notice = plainLabel(this, QStringLiteral("LineChoiceNotice"),
                          QRect(5, lastPairBottom + 4, width() - 10, kNoticeRow - 4));
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_notice->hide();

    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The side is settled once, when the box is built; updateLines uses the stored flag and does
    // not look at the manager again.
    m_showsHomeSide = lineSelectionShowsHomeSide(manager, g_CSim ? g_CSim->homeTeam : nullptr,
                                                 g_CSim ? g_CSim->awayTeam : nullptr);
    updateLines();
}

// Writes the players of the current strength into the labels made by addSlot. It may be called at
// any time: before createBox, or without a running game, it does nothing.
void SelectLinesBox::updateLines()
{
    if (!m_forwardGroup || !g_CSim)
        return;
    const int situation = g_CSim->strengthSituation;
    // A situation outside this range leaves the whole panel, notice included, as the last refresh
    // left it.
    if (situation < STRENGTH_5_ON_5 || situation > STRENGTH_3_ON_4)
        return;
    // The choice is kept as it is ticked; away from five on five the coach is told that it waits for it.
    if (m_notice) {
        const QString notice = lineSelectionNotice(situation, m_showsHomeSide);
        m_notice->setText(notice);
        m_notice->setVisible(!notice.isEmpty());
    }
    const int side = m_showsHomeSide ? SIDE_HOME : SIDE_AWAY;
    // Tells for this strength which slots are in use and, for each, the list and entry of
    // unitPlayers that hold its player.
    const QVector<LineSelectionSlot> used = lineSelectionSlots(situation, m_showsHomeSide);
    for (const QString& slot : lineSelectionSlotNames()) {
        const QString name = QStringLiteral("Lineup") + slot;
        auto* label = findChild<GameLineupLabel*>(name);
        auto* gameBar = findChild<QLabel*>(name + QStringLiteral("GF"));
        auto* shiftBar = findChild<QLabel*>(name + QStringLiteral("SF"));
        if (!label || !gameBar || !shiftBar)
            continue;
        const auto found = std::find_if(used.begin(), used.end(),
                                        [&](const LineSelectionSlot& s) { return s.slot == slot; });
        // A slot without a place at this strength is hidden with its bars; a later situation that
        // uses it shows it again below.
        if (found == used.end()) {
            label->hide();
            gameBar->hide();
            shiftBar->hide();
            continue;
        }
        // An entry beyond the end of the list gives null, just like an empty one: the name becomes
        // "-" and both bars are hidden.
        const CPlayer* player = g_CSim->unitPlayers[side][found->list].value(found->entry, nullptr);
        label->setText(player ? player->GetMatchLabelText(false, false, true) : tr("-"));
        label->show();
        const auto setBar = [player](QLabel* bar, uint16_t width) {
            if (!player) {
                bar->hide();
                return;
            }
            // Only the width carries the figure; position and height stay as addSlot set them. The
            // show is needed because an earlier refresh may have hidden the bar.
            bar->setGeometry(bar->x(), bar->y(), width, bar->height());
            bar->show();
        };
        setBar(gameBar, gameFatigueBarWidth(player));
        setBar(shiftBar, shiftFatigueBarWidth(player));
    }
}

// Stores the ticked units as the choice and then locks or unlocks the boxes. A call with false
// reads the groups again too, so if a disabling call has unticked everything and nothing was
// ticked since, the stored choice becomes that of an empty group.
void SelectLinesBox::disableCheckboxes(bool disabled)
{
    if (!m_forwardGroup)
        return;
    // Has to be read before the loop, which clears the ticks when disabling; afterwards checkedId
    // would return -1.
    m_forwardChoice = lineSelectionChoice(m_forwardGroup->checkedId());
    m_defenceChoice = lineSelectionChoice(m_defenceGroup->checkedId());
    // An exclusive group does not let its checked button be unticked, so setChecked(false) would
    // have no effect on it. Exclusivity is therefore lifted for the loop.
    m_forwardGroup->setExclusive(false);
    m_defenceGroup->setExclusive(false);
    for (int row = 1; row <= kLineSelectionUnits; ++row) {
        for (const LineSelectionBox& box : {forwardLineBox(row), defencePairBox(row)}) {
            auto* check = findChild<QCheckBox*>(box.objectName);
            if (!check)
                continue;
            if (disabled)
                check->setChecked(false);
            check->setDisabled(disabled);
        }
    }
    // Without this the user could tick several lines or pairs at once.
    m_forwardGroup->setExclusive(true);
    m_defenceGroup->setExclusive(true);
}
