// LineupScreen: the refresh from the current team: who may edit, the page and its titles, the inputs' states.
#include "ui/screens/lines/lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "commands/lines_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>

// Brings the whole screen in line with the current team. updateScreen takes the team afresh,
// derives league, rules and the right to edit from it, and then runs the show functions, which
// read those members. That order matters: a box refreshed before m_editable is set would follow
// the previous team. Slots that change more than one box, such as SetupOrgSlot, come back through
// updateScreen. showPage makes one of the five page widgets visible and titles only the panels on
// it.
void LineupScreen::updateScreen()
{
    m_team = subjectTeam();
    m_league = nullptr;
    m_rules = nullptr;
    if (m_team) {
        // Opening the lines answers the continue driver's injury warning.
        (void)commands::answerInjuryWarning(*m_team);  // never refused
        // Both ends are tested: a team with a negative league number, or one past the end of the
        // list, keeps the null league and rules set above.
        if (m_team->leagueId >= 0 && m_team->leagueId < g_LeagueList.size())
            m_league = g_LeagueList.at(m_team->leagueId);
        if (m_league)
            m_rules = LeagueRules::get(m_league->GetRulesIndex());
    }

    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    emit updateActionMenu(ScreenId::Lineup, -1);

    // Kept as a member because the editing slots test it again before they send a command.
    m_editable = lineupEditable(m_team, CPersonal::get(g_CurrentManagerIndex));
    // Without rules the last length stands.
    if (m_editable && m_rules)
        m_gameMinutes = lineupGameLength(m_rules);
    enableInputs();
    showPage();
    showGlobalTactics();
    ShowTacticInfo();

    // The dressed list (its header in the club's colours) is refilled whichever box shows.
    ShowLineupTable();
    ShowPlayer();
    ShowIcetime();
    ShowRoles();
}

void LineupScreen::enableInputs()
{
    // The combos are found by object name, and a name without a widget is skipped.
    for (const GlobalTacticRow& row : globalTacticRows())
        if (auto* combo = findChild<QComboBox*>(row.combo))
            combo->setEnabled(m_editable);
    // Every ice-time box, "41" as the others.
    for (IcetimeSpinBox* box : qAsConst(m_board.iceTimeBoxes))
        box->setEnabled(m_editable);
    for (const QString& name : goalieStartBoxNames())
        if (auto* box = findChild<QSpinBox*>(name))
            box->setEnabled(m_editable);
    if (auto* lock = findChild<QCheckBox*>(QStringLiteral("LockSettings")))
        lock->setEnabled(m_editable);

    for (const QVector<LineupLabel*>& family : m_board.slotLabels)
        for (LineupLabel* slot : family) {
            // One flag drives dropping, dragging and clearing together, so a slot is never half
            // editable.
            slot->setAcceptDrops(m_editable);
            slot->m_bDrag = m_editable;
            slot->m_bClear = m_editable;
            slot->setCursor(Qt::DragMoveCursor);
        }
    if (m_table)
        m_table->setDragEnabled(m_editable);
}

void LineupScreen::showPage()
{
    const int page = lineupPage(m_page);
    // Exactly the page whose index equals `page` stays visible; the other four are hidden.
    for (int i = 0; i < 5; ++i)
        m_pages[i]->setVisible(i == page);
    const UnitTitleTactics tactics = teamTitleTactics(m_team);
    struct Title {
        int page;
        int panel;
        int box;
    };
    // Each row gives page, panel and title box. Page 1, for example, matches three rows and titles
    // three power play panels; page 4 has no row and titles none.
    static constexpr Title kTitles[] = {
        {0, PANEL_EVEN_STRENGTH, UNIT_BOX_EVEN_STRENGTH},   {1, PANEL_POWER_PLAY_5_ON_4, UNIT_BOX_PP_5_ON_4},
        {1, PANEL_POWER_PLAY_5_ON_3, UNIT_BOX_PP_5_ON_3},   {1, PANEL_POWER_PLAY_4_ON_3, UNIT_BOX_PP_4_ON_3},
        {2, PANEL_PENALTY_KILL_4_ON_5, UNIT_BOX_PK_4_ON_5}, {2, PANEL_PENALTY_KILL_3_ON_5, UNIT_BOX_PK_3_ON_5},
        {2, PANEL_PENALTY_KILL_3_ON_4, UNIT_BOX_PK_3_ON_4}, {3, PANEL_4_ON_4, UNIT_BOX_4_ON_4},
        {3, PANEL_3_ON_3, UNIT_BOX_3_ON_3},
    };
    for (const Title& title : kTitles)
        if (title.page == page) {
            BackgroundLabel* panel = m_unitPanels[title.panel];
            panel->SetTitle(lineupUnitTitle(title.box, tactics));
            // slotBoardPanel hides the caption of a panel made with an empty title, so it has to
            // be shown once a title is set.
            if (auto* caption = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
                caption->show();
        }
    if (page == kGoalieStartsPage)
        showGoalieStarts();
}
