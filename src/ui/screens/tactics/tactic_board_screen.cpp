// TacticBoardScreen: the tactic editors' shared place, boxes and panel, and the team they show.
#include "ui/screens/tactics/tactic_board_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/tactics/game_plan_rules.h"
#include "app/tactics/tactic_values.h"
#include "app/lines/lineup_rules.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"

// Gives screens built on this base their team, their layout and their link to the tactic panel. A
// constructor settles the club and unit, buildBoard creates the boxes and the panel, and
// takeCurrentTeam looks up the team, its editable flag and its game length. A change on the panel
// comes back through updateScreen. buildBoard must have run before SelectLineSlot is called,
// because that slot goes straight to m_panel.
TacticBoardScreen::TacticBoardScreen(QWidget* parent, ScreenId screenId) : ScreenBase(parent, screenId)
{
    m_teamId = subjectClub();
}

TacticBoardScreen::TacticBoardScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId)
    : ScreenBase(parent, screenId)
{
    m_teamId = historyInt(entry, 0, -1);
    m_selectedLine = qBound(0, historyInt(entry, 1, 0), kTacticUnitCount - 1);
}

void TacticBoardScreen::buildBoard(const QString& boardTitle, const QString& teamTitle, TacticPanel::Kind kind)
{
    setObjectName(QStringLiteral("HomeScreen"));
    setMouseTracking(true);
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // The size is read only after setGeometry above, since both boxes are cut from it.
    const int W = width();
    const int H = height();
    // With a height of 1000 the board box is 740 high, the team box starts at 750 and is 245 high,
    // which leaves 5 pixels at the bottom.
    const int boardHeight = int(H / 1.35);
    m_boardBox = new BackgroundLabel(this, boardTitle);
    m_boardBox->setGeometry(5, 5, W - 10, boardHeight);
    fitPanelTitle(m_boardBox);
    m_teamBox = new BackgroundLabel(this, teamTitle);
    m_teamBox->setGeometry(5, boardHeight + 10, 580, H - boardHeight - 15);
    fitPanelTitle(m_teamBox);

    // The panel lays out its widgets from the boxes' sizes, so both boxes need their geometry
    // before this line.
    m_panel = new TacticPanel(this, m_boardBox, m_teamBox, kind);
    connect(m_panel, &TacticPanel::changed, this, &TacticBoardScreen::updateScreen);
    connect(m_panel, &TacticPanel::OpenPlayerPopup, this, &TacticBoardScreen::OpenPlayerPopup);
    connect(m_panel, &TacticPanel::ClosePlayerPopup, this, &TacticBoardScreen::ClosePlayerPopup);
}

void TacticBoardScreen::takeCurrentTeam()
{
    // A national team's page reads its index in the national-team list, not as a club id.
    m_team = subjectTeam();
    const CLeague* league = m_team ? CLeague::get(m_team->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // A team without a league (or without one on view) is shown read-only, never with the last team's inputs.
    m_editable = league && tacticsEditable(m_team, CPersonal::get(g_CurrentManagerIndex));
    // Exactly one of the two signals goes out on each call, even when the flag has not changed.
    emit m_editable ? enableTacticTemplateMenu() : disableTacticTemplateMenu();
    if (rules)
        m_regulationMinutes = lineupGameLength(rules);
}

void TacticBoardScreen::SelectLineSlot(int index)
{
    m_panel->SelectLineSlot(index);
}
