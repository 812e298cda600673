// TacticPanel: the widgets in the owner's boxes, the refresh from the block, the setters and the rink board.
#include "ui/screens/tactics/tactic_panel.h"

#include "app/lines/lineup_rules.h"
#include "app/tactics/tactic_board.h"
#include "app/tactics/tactic_values.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

namespace {

// The skin has no pictures for the rink: the board draws its ice and markers, each zone its frame, themselves.
QString boardStyleSheet()
{
    // Set on the board, this sheet also reaches the markers, which are its children. The rink rule
    // goes by object name, so it does not put a frame around other labels.
    return QStringLiteral(
        "QLabel#rink_tactics { background-color: #e9eef3; border: 2px solid #b8c4d0; border-radius: 18px; }"
        "PositionLabel { background-color: #1d3a7a; color: #ffffff; font-size: 10px; font-weight: bold;"
        " border: 1px solid #ffffff; border-radius: 3px; }");
}

QString zoneStyleSheet(int zone)
{
    // Both looks are in one sheet and arg puts the same number into both rules. The zone's object
    // name decides which rule applies, so a zone changes its look by being renamed.
    const int n = boardZoneStyle(zone);
    return QStringLiteral("ZoneLabel#normal_z%1 { background-color: transparent; border: 1px solid #9fb2c6; }"
                          "ZoneLabel#active_z%1 { background-color: rgba(64, 120, 220, 70); border: 2px solid #2f63c0; }")
        .arg(n);
}

QLabel* rowLabel(QWidget* box, bool alternate)
{
    // The casts give both branches the common type that the conditional operator needs.
    return alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : static_cast<QLabel*>(new BoxRowLabel(box));
}

}  // namespace

// Creates the widgets as children of the two boxes; the panel itself is a plain object owned by
// the screen. Both boxes must already have their final size, because the columns are worked out
// from it here and not again later. The inputs get their values only through setBlock,
// setSelection and refresh.
TacticPanel::TacticPanel(QWidget* owner, BackgroundLabel* linesBox, BackgroundLabel* teamBox, Kind kind)
    : QObject(owner), m_kind(kind), m_owner(owner)
{
    QWidget* lines = linesBox;
    QWidget* team = teamBox;
    // Each of these labels covers the place of one input and starts hidden. refresh shows either
    // the inputs or these labels, so a team that cannot be edited leaves no gaps.
    const auto noInfo = [this](QWidget* box, bool alternate, int index, const QRect& geometry) {
        QLabel* label = rowLabel(box, alternate);
        label->setObjectName(QStringLiteral("no_info_%1").arg(index));
        label->setText(tr("No Info Available"));
        label->setGeometry(geometry);
        label->hide();
        m_noInfo.append(label);
    };

    auto* zoneHeader = new QLabel(tr("ZONE ASSIGNMENT"), lines);
    zoneHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    zoneHeader->setGeometry(5, 35, 165, 22);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const QString tipEnd =
        tr(" The left side of this diagram is always the defensive zone of the team controlling the puck.  Click and "
           "drag a player's number to change his zone.");
    m_offensiveButton = new QRadioButton(tr("Offensive Settings"), lines);
    m_offensiveButton->setObjectName(QStringLiteral("offensive_settings"));
    m_offensiveButton->setGeometry(175, 35, 175, 22);
    // Checked before the signals are connected, so building the panel does not report a change.
    m_offensiveButton->setChecked(true);
    m_offensiveButton->setToolTip(
        tr("Your players' assigned locations while your team is in possession of the puck in that zone.") + tipEnd);
    m_defensiveButton = new QRadioButton(tr("Defensive Settings"), lines);
    m_defensiveButton->setObjectName(QStringLiteral("defensive_settings"));
    m_defensiveButton->setGeometry(355, 35, 175, 22);
    m_defensiveButton->setToolTip(
        tr("Your players' assigned locations while the opposing team is in possession of the puck in that zone.") +
        tipEnd);
    group->addButton(m_offensiveButton);
    group->addButton(m_defensiveButton);
    connect(m_offensiveButton, &QRadioButton::toggled, this, &TacticPanel::SetOffensiveSettings);
    connect(m_defensiveButton, &QRadioButton::toggled, this, &TacticPanel::SetDefensiveSettings);

    m_lineSelector = new ComboBox(lines);
    m_lineSelector->setObjectName(QStringLiteral("line_selector"));
    m_lineSelector->setGeometry(lines->width() - 155, 32, 150, 28);
    m_lineSelector->view()->setMinimumHeight(280);
    m_lineSelector->setToolTip(
        tr("Choosing a line will show you the current settings for that line.  Note that you can reload a template "
           "while looking at any line, but every other line will change their tactics to the ones specified in the "
           "template, not just the line you're looking at.<br>"));
    for (int line = 0; line < kTacticUnitCount; ++line) {
        // The separators take up list positions, so a position is not a unit number: unit 4 is at
        // position 5, unit 6 at 8 and unit 13 at 18. That is why each entry carries its unit as
        // data.
        if (line == 4 || line == 6 || line == 8 || line == 11 || line == 13)
            m_lineSelector->insertSeparator(m_lineSelector->count());
        m_lineSelector->addItem(tacticUnitText(line), line);
    }
    connect(m_lineSelector, qOverload<int>(&ComboBox::activated), this, &TacticPanel::SelectLineSlot);

    m_board = new QLabel(lines);
    m_board->setObjectName(QStringLiteral("rink_tactics"));
    // The last column and row end one pixel past the board's nominal size, as the zones overlap by one pixel.
    const QRect lastZone = boardZoneRect(kBoardZoneCount - 1);
    m_board->setGeometry(15, 70, lastZone.right() + 1, lastZone.bottom() + 1);
    m_board->setStyleSheet(boardStyleSheet());
    for (int id = 0; id < kBoardZoneCount; ++id) {
        auto* zone = new ZoneLabel(m_board);
        zone->setAcceptDrops(true);
        zone->setObjectName(boardZoneName(id, false));
        zone->setStyleSheet(zoneStyleSheet(id));
        // The zones share their edges and the markers stand on them: one drawing, not boxes side by side.
        zone->setProperty("overlay", true);
        // The zone's number on the board; SelectActiveZone compares it with m_zone to find the
        // selected zone.
        zone->m_usLabel = USHORT(id);
        zone->setGeometry(boardZoneRect(id));
        connect(zone, &ZoneLabel::posDroped, this, &TacticPanel::MovePositionLabel);
        connect(zone, &ZoneLabel::labelClicked, this, &TacticPanel::SelectActiveZone);
        m_zones.append(zone);
    }
    for (int number : kMarkerOrder) {
        auto* marker = new PositionLabel(m_board);
        marker->setObjectName(QStringLiteral("position_%1").arg(number));
        marker->setAlignment(Qt::AlignCenter);
        marker->m_usLabel = USHORT(number);
        // No player yet: placeMarkers fills this in for markers 0 to 4, and the others keep -1.
        marker->m_iPlayerId = -1;
        marker->resize(20, 14);
        marker->setProperty("overlay", true);
        // Markers stand only where a zone table places them.
        marker->hide();
        connect(marker, &PositionLabel::OpenPlayerPopup, this, &TacticPanel::OpenPlayerPopup);
        connect(marker, &PositionLabel::ClosePlayerPopup, this, &TacticPanel::ClosePlayerPopup);
        m_markers[number] = marker;
    }

    const int x0 = kBoardWidth + 65;
    // W is what remains to the right of the board, and S, the inputs' width, is 40 percent of it.
    // With W = 500, S is 200: the label is 295 wide, the input starts at x0 + 295 and 5 pixels
    // stay free at the edge.
    const int W = lines->width() - x0;
    const int S = int(W / 2.5);
    auto* rule = new PlayoffLabel(lines);
    rule->setObjectName(QStringLiteral("line_v"));
    rule->setGeometry(kBoardWidth + 45, 70, 1, lines->height() - 80);
    rule->setStyleSheet(QStringLiteral("background-color: #5b6b8c;"));
    auto* choiceHeader = new QLabel(tr("TACTICAL CHOICES"), lines);
    choiceHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    choiceHeader->setGeometry(x0, 45, qMin(540, W - 5), 22);
    // The order must match the rows of lineChoiceText and lineChoiceItems as well as the row
    // numbers that these slots pass to storeChoice. A swapped entry would store a choice under
    // another row.
    void (TacticPanel::*const choiceSlots[kLineChoiceCount])(int) = {
        &TacticPanel::SetShotPass,       &TacticPanel::SetPhysicalInstructions, &TacticPanel::SetOffenseZoneEntry,
        &TacticPanel::SetCheckingEffort, &TacticPanel::SetOffenseRiskTaking,    &TacticPanel::SetTempo};
    for (int row = 0; row < kLineChoiceCount; ++row) {
        // Rows as high as the team settings' rows: the skin's combo boxes need 28 pixels for their text.
        const int y = 72 + 29 * row;
        QLabel* label = rowLabel(lines, row % 2 == 0);
        label->setText(lineChoiceText(row));
        label->setToolTip(lineChoiceToolTip(row));
        label->setGeometry(x0, y, W - S - 5, 27);
        m_choiceRows[row] = label;
        // The numbers run on over the whole panel: 1 to 6 for these rows, 7 and 8 for the ice
        // time, 9 to 11 for the team box.
        noInfo(lines, row % 2 == 0, 1 + row, QRect(x0 + W - S - 5, y, S, 27));
        auto* combo = new LineComboBox(lines);
        combo->setObjectName(QStringLiteral("line_choice_%1").arg(row));
        combo->setGeometry(x0 + W - S - 5, y, S, 27);
        combo->addItems(lineChoiceItems(row));
        // activated is sent for the user's choice only, so refresh can set the current entry
        // without storing it again.
        connect(combo, qOverload<int>(&LineComboBox::activated), this, choiceSlots[row]);
        m_choices[row] = combo;
    }
    auto* ruleH = new PlayoffLabel(lines);
    ruleH->setObjectName(QStringLiteral("line_h"));
    ruleH->setGeometry(x0 + 5, 253, W - 20, 1);
    ruleH->setStyleSheet(QStringLiteral("background-color: #5b6b8c;"));
    auto* iceHeader = new QLabel(tr("ICETIME TARGET"), lines);
    iceHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    iceHeader->setGeometry(x0, 258, W - 5, 22);
    m_forwardsRow = new BoxAlternateRowLabel(lines);
    m_forwardsRow->setObjectName(QStringLiteral("IcetimeForwards"));
    m_forwardsRow->setText(tr("Forwards (Minutes)"));
    m_forwardsRow->setGeometry(x0, 285, W - S - 5, 22);
    noInfo(lines, true, 7, QRect(x0 + W - S - 5, 285, S, 22));
    m_forwards = new SpinBox(lines);
    m_forwards->setObjectName(QStringLiteral("forwards_minutes"));
    m_forwards->setGeometry(x0 + W - S - 5, 285, S, 22);
    // Only a starting range: refresh sets the maximum for the selected unit.
    m_forwards->setRange(0, 60);
    // Unlike activated on the combo boxes, valueChanged also fires when code sets the value, so
    // refresh has to block it.
    connect(m_forwards, qOverload<int>(&SpinBox::valueChanged), this, &TacticPanel::SelectIcetimeForwards);
    m_defenceRow = new BoxRowLabel(lines);
    m_defenceRow->setObjectName(QStringLiteral("IcetimeDefender"));
    m_defenceRow->setText(tr("Defender (Minutes)"));
    m_defenceRow->setGeometry(x0, 308, W - S - 5, 22);
    noInfo(lines, false, 8, QRect(x0 + W - S - 5, 308, S, 22));
    m_defence = new SpinBox(lines);
    m_defence->setObjectName(QStringLiteral("defence_minutes"));
    m_defence->setGeometry(x0 + W - S - 5, 308, S, 22);
    m_defence->setRange(0, 60);
    connect(m_defence, qOverload<int>(&SpinBox::valueChanged), this, &TacticPanel::SelectIcetimeDefender);

    // Each entry holds the address of the member that will point to its combo box, and the loop
    // below fills it. Text, object name and slot of a row thus stay together.
    const struct {
        const char* text;
        LineComboBox** combo;
        const char* name;
        void (TacticPanel::*slot)(int);
    } rows[] = {
        {"Pull Goalie (Down by 1 Goal)", &m_pullOne, "pull_goalie_one", &TacticPanel::SetPullGoalie},
        {"Pull Goalie (Down by 2 Goals)", &m_pullTwo, "pull_goalie_two", &TacticPanel::SetPullGoalieTwo},
        {"Shot Targeting", &m_shotTargeting, "shot_targeting", &TacticPanel::SetShotTargeting},
    };
    const int V = team->width() - 10;
    // For a box 580 wide, V is 570 and D is 228: the label runs from 5 to 337, and the combo box
    // takes over there and ends at 565.
    const int D = int(V / 2.5);
    for (int i = 0; i < 3; ++i) {
        const int y = 30 + 29 * i;
        QLabel* label = rowLabel(team, i % 2 == 0);
        label->setText(tr(rows[i].text));
        label->setGeometry(5, y, V - D - 10, 27);
        noInfo(team, i % 2 == 0, 9 + i, QRect(V - D - 5, y, D, 27));
        auto* combo = new LineComboBox(team);
        combo->setObjectName(QLatin1String(rows[i].name));
        combo->setGeometry(V - D - 5, y, D, 27);
        // The two goalie rows share one list of texts; the third row has its own.
        combo->addItems(i < 2 ? pullGoalieTexts() : shotTargetingTexts());
        connect(combo, qOverload<int>(&LineComboBox::activated), this, rows[i].slot);
        *rows[i].combo = combo;
    }
}

// Keeps the pointers and copies nothing, so the setters write straight into the caller's block,
// which must stay alive while the panel uses it. Values, charts and team may each be null. Nothing
// is redrawn until refresh.
void TacticPanel::setBlock(uint16_t* values, ZoneChart* charts, const CTeam* team)
{
    m_values = values;
    m_charts = charts;
    m_team = team;
}

void TacticPanel::setSelection(int line, int zone)
{
    // Both numbers are forced into range because they are later used to find positions in the
    // block and zones on the board.
    m_line = qBound(0, line, kTacticUnitCount - 1);
    m_zone = qBound(0, zone, kBoardZoneCount - 1);
    // findData turns the unit into its list position past the separators. This sends no changed
    // signal, so the caller has to refresh.
    m_lineSelector->setCurrentIndex(m_lineSelector->findData(m_line));
}

// Brings the widgets into line with the block. The order matters: first the inputs are opened or
// closed, then the units and limits are set, then the values, and the board comes last. It does
// not emit changed, so a screen can call it from its own update without starting a loop.
void TacticPanel::refresh(bool editable, int regulationMinutes)
{
    // Without a block there is nothing to write to, so the inputs close whatever the caller asked
    // for. The setters test this flag.
    m_editable = editable && m_values;
    m_regulationMinutes = regulationMinutes;
    QList<QWidget*> inputs{m_lineSelector, m_pullOne, m_pullTwo, m_shotTargeting, m_forwards, m_defence};
    for (LineComboBox* combo : m_choices)
        inputs.append(combo);
    for (QWidget* input : qAsConst(inputs)) {
        input->setEnabled(m_editable);
        input->setVisible(m_editable);
    }
    // Must follow the loop above, which would open the box again. Units from 13 on keep the
    // defence value visible but closed.
    if (m_line > 12)
        m_defence->setEnabled(false);
    for (QLabel* label : qAsConst(m_noInfo))
        label->setVisible(!m_editable);
    // Only a template's own table is moved on the board: the club's comes with its tactics.
    for (PositionLabel* marker : m_markers)
        marker->m_bDrag = m_editable && m_charts && templates();

    // Both the new maximum and the new value can make a spin box send valueChanged. Going from a
    // unit at 80 percent to a line with a maximum of 60 would cut the box to 60, and the slot
    // would store that 60 in the newly selected line before its own value was read.
    const QSignalBlocker blockForwards(m_forwards);
    const QSignalBlocker blockDefence(m_defence);
    // Units 0 to 3 count minutes of the game; the later ones count a percentage, with other texts
    // and a maximum of 100.
    const bool lines = m_line <= 3;
    m_forwardsRow->setText(lines ? tr("Forwards (Minutes)") : tr("Forwards (%)"));
    m_defenceRow->setText(lines ? tr("Defencemen (Minutes)") : tr("Defencemen (%)"));
    m_forwardsRow->setToolTip(
        lines ? tr("The number of minutes your assistant will attempt to use the forwards listed below.  This may vary "
                   "according in response to changing game situations like penalties, ejections, and injuries.")
              : tr("The percentage of time your assistant will attempt to use the forwards listed below on the power "
                   "play.  This may vary according in response to changing game situations like penalties, "
                   "ejections, and injuries."));
    m_defenceRow->setToolTip(
        lines ? tr("The number of minutes your assistant will attempt to use the defencemen listed below.  This may "
                   "vary according in response to changing game situations like penalties, ejections, and injuries.")
              : tr("The percentage of time your assistant will attempt to use the defencemen listed below in this "
                   "situation.  This may vary in response to changing game situations like penalties, ejections, "
                   "and injuries."));
    // The even-strength values never pass the league's regulation minutes, so the chain cannot go below zero.
    m_forwards->setMaximum(lines ? m_regulationMinutes : 100);
    m_defence->setMaximum(lines ? m_regulationMinutes : 100);
    // With no block there are no values to show, but the board is still updated, which hides the
    // markers if there are no charts either.
    if (!m_values) {
        SelectActiveZone(USHORT(m_zone));
        return;
    }
    const int forwards = templates() ? templateForwardsValue(m_line) : tacticUnitForwardsValue(m_line);
    const int defence = templateDefenceValue(m_line);
    // A negative position means that the unit has no such value. The maximum had to be set first,
    // because a spin box cuts what it is given: 75 percent would show as 60 under a maximum of 60.
    if (forwards >= 0)
        m_forwards->setValue(m_values[forwards]);
    if (defence >= 0)
        m_defence->setValue(m_values[defence]);
    // The block holds a time and the combo box a list position, so the value is converted here and
    // converted back by pullGoalieSeconds on storing. A negative result leaves the current entry
    // alone.
    const int pullOne = pullGoaliePosition(m_values[TacticTemplate::PULL_GOALIE_ONE_GOAL], false);
    const int pullTwo = pullGoaliePosition(m_values[TacticTemplate::PULL_GOALIE_TWO_GOALS], true);
    if (pullOne >= 0)
        m_pullOne->setCurrentIndex(pullOne);
    if (pullTwo >= 0)
        m_pullTwo->setCurrentIndex(pullTwo);
    const int shot = m_values[TacticTemplate::SHOT_TARGETING];
    // Only 0 to 3 are entries of the list; a larger value shows an empty box instead of a wrong
    // choice.
    m_shotTargeting->setCurrentIndex(shot <= 3 ? shot : -1);
    for (int row = 0; row < kLineChoiceCount; ++row) {
        // The team's block shows what the club plays: the choices its tactics give, closed (another tactic changes
        // them, as the row's tooltip says), and its own risk-taking and tempo, open to the manager.
        if (!templates()) {
            const ClubLineChoice choice = m_team ? clubLineChoice(*m_team, row, m_line) : ClubLineChoice();
            m_choices[row]->setCurrentIndex(choice.value);
            // Comes after the general opening above and narrows it: a row without a setting name
            // shows its value but cannot be changed.
            m_choices[row]->setEnabled(m_editable && !choice.settingName.isEmpty());
            const QString tip = m_team ? clubLineChoiceToolTip(*m_team, row, m_line) : lineChoiceToolTip(row);
            m_choiceRows[row]->setToolTip(tip);
            m_choices[row]->setToolTip(tip);
            continue;
        }
        // Each row has one value per unit, counted from the row's base, so unit 3 reads base + 3.
        // In a list of four entries a stored 4 is already past the end and leaves the box empty.
        const int value = m_values[lineChoiceBase(row) + m_line];
        m_choices[row]->setCurrentIndex(value < m_choices[row]->count() ? value : -1);
    }
    SelectActiveZone(USHORT(m_zone));
}

// Takes a list position, not a unit number. A separator or a position outside the list has no data
// and is ignored: position 4 is a separator, position 5 gives unit 4. The values on view change
// only when the owner answers changed with a refresh.
void TacticPanel::SelectLineSlot(int index)
{
    const QVariant line = m_lineSelector->itemData(index);
    if (!line.isValid())
        return;
    m_line = line.toInt();
    emit changed();
}

// Selects a zone and redraws the board. A number out of range keeps the selected zone but still
// redraws, which the other methods use by passing m_zone again. It does not emit changed.
void TacticPanel::SelectActiveZone(USHORT id)
{
    if (id < kBoardZoneCount)
        m_zone = id;
    for (ZoneLabel* zone : qAsConst(m_zones)) {
        const QString name = boardZoneName(zone->m_usLabel, zone->m_usLabel == m_zone);
        // Only zones that gained or lost the selection go on to the restyling below.
        if (zone->objectName() == name)
            continue;
        zone->setObjectName(name);
        // Qt does not apply style sheet rules again when an object name changes; without these two
        // calls the zone would keep its old look.
        zone->style()->unpolish(zone);
        zone->style()->polish(zone);
    }
    placeMarkers();
}

void TacticPanel::placeMarkers()
{
    if (!m_charts) {
        // No zone table (another club's tactics, or no team): no marker has a place on the board.
        for (PositionLabel* marker : m_markers)
            marker->hide();
        return;
    }
    // Whether markers 0 to 4 are visible depends on the unit alone; their places follow from the
    // charts below.
    for (int m = 0; m < 5; ++m)
        m_markers[m]->setVisible(unitShowsMarker(m_line, m));
    BoardMarker placed[kBoardMarkerCount];
    // The places depend on the unit, on which side has the puck and on the selected zone, so a
    // change to one of them needs a new call.
    placeBoardMarkers(m_charts, m_line, m_offensive, m_zone, m_team, placed);
    for (int m = 0; m < kBoardMarkerCount; ++m) {
        if (!placed[m].placed)
            continue;
        PositionLabel* marker = m_markers[m];
        marker->setGeometry(placed[m].x, placed[m].y, 20, 14);
        marker->setText(placed[m].text);
        // Only the first five markers stand for players, so only they get an id for the hover
        // card.
        if (m < 5)
            marker->m_iPlayerId = placed[m].playerId;
        if (m == 5)
            marker->show();
        // Keeps the marker above the zones; where markers overlap, the one with the higher index
        // ends on top.
        marker->raise();
    }
}

void TacticPanel::SetOffensiveSettings()
{
    // One click toggles both buttons, so this slot and SetDefensiveSettings both run. Each reads
    // its own button and they reach the same result, whichever comes first.
    m_offensive = m_offensiveButton->isChecked();
    emit changed();
}

void TacticPanel::SetDefensiveSettings()
{
    m_offensive = !m_defensiveButton->isChecked();
    emit changed();
}

void TacticPanel::SelectIcetimeForwards()
{
    // A template's ice time goes through setTemplateIceTime, which also gets the unit; the team's
    // block is written at the unit's own position.
    if (m_editable) {
        if (templates())
            setTemplateIceTime(m_values, m_line, true, m_forwards->value(), m_regulationMinutes);
        else
            setTacticValue(m_values, tacticUnitForwardsValue(m_line), m_forwards->value(), m_regulationMinutes);
    }
    // Sent even when nothing was stored: the refresh that follows reads the block again, so the
    // box shows what is really there. The blocked signals in refresh keep this from going round in
    // circles.
    emit changed();
}

void TacticPanel::SelectIcetimeDefender()
{
    // Templates and the team's block take the same path here, unlike the forwards' time.
    if (m_editable)
        setTacticValue(m_values, tacticUnitDefenceValue(m_line), m_defence->value(), m_regulationMinutes);
    emit changed();
}

void TacticPanel::SetPullGoalie(int index)
{
    // The list position is turned into seconds before storing. No changed signal is needed, as the
    // combo box already shows the choice.
    if (m_editable)
        setTacticValue(m_values, TacticTemplate::PULL_GOALIE_ONE_GOAL, pullGoalieSeconds(index, false),
                       m_regulationMinutes);
}

void TacticPanel::SetPullGoalieTwo(int index)
{
    // The flag must be the same as the one refresh passes to pullGoaliePosition for this value, so
    // that storing and showing use matching conversions.
    if (m_editable)
        setTacticValue(m_values, TacticTemplate::PULL_GOALIE_TWO_GOALS, pullGoalieSeconds(index, true),
                       m_regulationMinutes);
}

void TacticPanel::SetShotTargeting(int index)
{
    // Stored as the plain list position, which refresh reads back without conversion.
    if (m_editable)
        setTacticValue(m_values, TacticTemplate::SHOT_TARGETING, index, m_regulationMinutes);
}

// Common end of the six choice slots. A template is changed in the block at once; a club's choice
// leaves as a signal and the block stays as it is.
void TacticPanel::storeChoice(int row, int index)
{
    if (!m_editable)
        return;
    if (templates()) {
        setLineChoice(m_values, row, m_line, index);
        return;
    }
    // The team's block: only the club's own settings are chosen here; the screen stores them.
    const ClubLineChoice choice = m_team ? clubLineChoice(*m_team, row, m_line) : ClubLineChoice();
    // A row without a setting name is not the club's to choose, so nothing is sent; this also
    // covers a missing team if the default choice is used.
    if (!choice.settingName.isEmpty())
        emit clubChoiceChosen(choice.settingName, index);
}

// The number in each of these slots is the row in the choice table, and it must agree with the
// slot's place in choiceSlots.
void TacticPanel::SetShotPass(int index) { storeChoice(0, index); }
void TacticPanel::SetPhysicalInstructions(int index) { storeChoice(1, index); }
void TacticPanel::SetOffenseZoneEntry(int index) { storeChoice(2, index); }
void TacticPanel::SetCheckingEffort(int index) { storeChoice(3, index); }
void TacticPanel::SetOffenseRiskTaking(int index) { storeChoice(4, index); }
void TacticPanel::SetTempo(int index) { storeChoice(5, index); }

void TacticPanel::MovePositionLabel(USHORT pos, USHORT idTo)
{
    // m_zone is the zone whose table is edited, while idTo is the zone the marker was dropped on;
    // the drop does not change the selection.
    if (m_editable && m_charts && templates())
        moveBoardMarker(m_charts, m_line, m_offensive, m_zone, pos, idTo);
    // Runs even when the move was not allowed, so the markers are placed from the charts again and
    // not left where the drag ended.
    SelectActiveZone(USHORT(m_zone));
}
