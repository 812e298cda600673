// TacticsScreen: the boxes, the refresh by the selected unit, the value setters and the template actions.
#include "ui/screens/tactics/tactics_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/tactics/game_plan_rules.h"
#include "app/tactics/tactic_board.h"
#include "app/tactics/tactic_templates.h"
#include "app/tactics/tactic_values.h"
#include "app/lines/lineup_rules.h"
#include "commands/tactics_commands.h"
#include "database/database.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/tactics/tactic_panel.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

namespace {

// The team line list and slots behind the five positions (LW, C, RW, LD, RD) of each unit; -1 not used.
struct UnitSlots {
    // Index into the team's lines.lists.
    int list;
    // Positions inside that list, in the order LW, C, RW, LD, RD.
    int spots[5];
    // Text shown in place of a name when the slot holds no player.
    const char* placeholders[5];
};

// Maps the panel's line number to a unit: 0-3 are the forward lines, 4-5 the 5-on-4 units, 6-7 the
// 5-on-3 units, 8-10 the 4-on-5 units, 11-12 the 3-on-5 units, and 13 upwards the 4-on-4 units.
// Units of one kind lie one after another in their list, so the first slot is the unit's number
// within its kind times its size.
UnitSlots unitSlots(int line)
{
    const char* const skaters[5] = {"LW", "C", "RW", "LD", "RD"};
    UnitSlots u{};
    if (line <= 3) {
        u.list = TeamLineSet::Forwards;
        for (int i = 0; i < 5; ++i)
            u.placeholders[i] = skaters[i];
        u.spots[0] = 3 * line;
        u.spots[1] = 3 * line + 1;
        u.spots[2] = 3 * line + 2;
        u.spots[3] = u.spots[4] = -1;  // the pair: from the defence list below
        return u;
    }
    const auto fill = [&u](int list, int first, const int offsets[5], const char* const names[5]) {
        u.list = list;
        for (int i = 0; i < 5; ++i) {
            u.spots[i] = offsets[i] < 0 ? -1 : first + offsets[i];
            u.placeholders[i] = names[i];
        }
    };
    static const int kFive[5] = {0, 1, 2, 3, 4};
    static const int kFour[5] = {0, -1, 1, 2, 3};
    static const int kThree[5] = {-1, 0, -1, 1, 2};
    static const char* const kForwardNames[5] = {"F", "F", "F", "LD", "RD"};
    if (line <= 5)
        fill(TeamLineSet::PowerPlay5on4, 5 * (line - 4), kFive, skaters);
    else if (line <= 7)
        fill(TeamLineSet::PowerPlay5on3, 5 * (line - 6), kFive, skaters);
    else if (line <= 10)
        fill(TeamLineSet::PenaltyKill4on5, 4 * (line - 8), kFour, kForwardNames);
    else if (line <= 12)
        fill(TeamLineSet::PenaltyKill3on5, 3 * (line - 11), kThree, kForwardNames);
    else
        fill(TeamLineSet::FourOnFour, 4 * (line - 13), kFour, kForwardNames);
    return u;
}

}  // namespace

TacticsScreen::TacticsScreen(QWidget* parent) : TacticBoardScreen(parent, ScreenId::Tactics)
{
    build();
    updateScreen();
}

TacticsScreen::TacticsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TacticBoardScreen(entry, parent, ScreenId::Tactics)
{
    // Index 2 is where saveHistoryState puts the zone. The value is held to 0-23 and set before
    // build, which passes it on to the panel.
    m_selectedZone = qBound(0, historyInt(entry, 2, 0), 23);
    build();
    updateScreen();
}

TacticsScreen::~TacticsScreen() = default;

void TacticsScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->GetId() : m_teamId, m_selectedLine, m_selectedZone, 0}, ScreenId::Tactics);
}

void TacticsScreen::build()
{
    buildBoard(tr("LINES SETTINGS"), tr("TEAM SETTINGS"), TacticPanel::Kind::TeamBlock);
    const int W = width();
    const int H = height();
    const int Lh = int(H / 1.35);
    m_lineBox = new BackgroundLabel(this, tr("SELECTED LINE"));
    // The box fills the strip below Lh and ends 5 pixels from the right and bottom edges. With a
    // height of 1000, Lh is 740, so it starts at 750 and is 245 high.
    m_lineBox->setGeometry(590, Lh + 10, W - 595, H - Lh - 15);
    fitPanelTitle(m_lineBox);

    // The players of the selected unit.
    const int B = m_lineBox->width();
    const int c3 = B / 3;
    // The three forwards share the upper row in thirds, the two defenders the lower row in halves.
    // Each rating sits 22 pixels under its name, which still clears the next row at 86.
    const int c2 = B / 2;
    const QRect places[5] = {QRect(0, 35, c3, 22), QRect(c3, 35, c3, 22), QRect(2 * c3, 35, c3, 22),
                             QRect(0, 86, c2, 22), QRect(c2, 86, c2, 22)};
    for (int i = 0; i < 5; ++i) {
        auto* name = new QLabel(m_lineBox);
        name->setObjectName(QStringLiteral("player_name_%1").arg(i));
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(places[i]);
        connect(name, &QLabel::linkActivated, this, &TacticsScreen::openLabelLink);
        auto* rating = new QLabel(m_lineBox);
        rating->setObjectName(QStringLiteral("player_rating_%1").arg(i));
        rating->setAlignment(Qt::AlignCenter);
        rating->setGeometry(places[i].translated(0, 22));
        // Names take the even entries and ratings the odd ones; updateScreen relies on this
        // pairing.
        m_players[2 * i] = name;
        m_players[2 * i + 1] = rating;
    }
    m_panel->setSelection(m_selectedLine, m_selectedZone);
    connect(m_panel, &TacticPanel::clubChoiceChosen, this, &TacticsScreen::storeClubChoice);
}

void TacticsScreen::storeClubChoice(const QString& setting, int index)
{
    if (!m_team || !m_editable)
        return;
    // The row offers only the setting's own items: nothing the command would refuse.
    (void)commands::setGlobalTactic(*m_team, setting, index);
    updateScreen();
}

int TacticsScreen::selectedLine() const
{
    return m_panel->selectedLine();
}

void TacticsScreen::updateScreen()
{
    takeCurrentTeam();

    // The board shows where the club's tactics place its units, for the manager's own club only (another club's
    // tactics are no information of his).
    if (m_team && m_editable)
        clubZoneTable(*m_team, m_clubCharts);
    // m_clubCharts is not refilled for a club that cannot be edited and may still hold an earlier
    // club's table, so the panel gets null then.
    m_panel->setBlock(m_team ? m_team->tacticSettings : nullptr, m_team && m_editable ? m_clubCharts : nullptr,
                      m_team);
    m_panel->refresh(m_editable, m_regulationMinutes);
    // The panel owns the selection. It is copied back for saveHistoryState and for the unit lookup
    // below.
    m_selectedLine = m_panel->selectedLine();
    m_selectedZone = m_panel->selectedZone();
    // Everything is hidden first, so positions the unit does not use, or all of them without a
    // team, stay hidden.
    for (QLabel* label : m_players)
        label->hide();
    if (!m_team)
        return;

    const UnitSlots unit = unitSlots(m_selectedLine);
    for (int i = 0; i < 5; ++i) {
        int list = unit.list;
        int slot = unit.spots[i];
        if (m_selectedLine <= 3 && i >= 3) {
            list = TeamLineSet::Defence;
            slot = 2 * m_selectedLine + (i - 3);
        } else if (slot < 0) {
            continue;
        }
        const QVector<int32_t>& ids = m_team->lines.lists[list];
        // A list too short for the slot, a negative id and a lookup returning null all end in the
        // placeholder text.
        const CPlayer* player = slot < ids.size() && ids.at(slot) >= 0 ? CPlayer::get(ids.at(slot)) : nullptr;
        QLabel* name = m_players[2 * i];
        QLabel* rating = m_players[2 * i + 1];
        if (player) {
            // The label renders this as rich text, so the name is escaped to keep characters such
            // as & or < from being read as markup. The href is what linkActivated hands to
            // openLabelLink.
            name->setText(QStringLiteral("<a href=player#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                         "font-weight:bold\">%2 #%3</a>")
                              .arg(player->id)
                              .arg(player->GetFullName().toHtmlEscaped())
                              .arg(player->GetJerseyNumber()));
            rating->setText(player->GetRatingsSummaryText());
        } else {
            name->setText(QLatin1String(unit.placeholders[i]));
            rating->clear();
        }
        name->show();
        // An empty slot has no ratings line to show.
        rating->setVisible(player != nullptr);
    }
}

void TacticsScreen::SaveSettingsSlot()
{
    if (!m_team)
        return;
    // The team's values become a further template. Nothing shown on this screen changes, so no
    // refresh follows.
    const TacticTemplate* saved = appendTeamValuesAsTemplate(*m_team);
    showMessageDialog(tr("Attention!"), tr("%1 Saved").arg(saved->name), tr("OK"));
}

void TacticsScreen::SelectTemplateSlot(int id)
{
    // Templates are found by their id, whatever their place in the list.
    if (!m_team || !m_editable || !loadTemplateIntoTeam(id, *m_team))
        return;
    // Reached only after the load succeeded; otherwise the selection stays as it was. The line is
    // kept and the zone goes back to 0 before the refresh reads both from the panel.
    m_panel->setSelection(m_panel->selectedLine(), 0);
    updateScreen();
}
