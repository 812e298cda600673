// StandingsScreen: construction, its widgets and their places, the history entry, the page slots and the row click.
#include "ui/screens/standings/standings_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// A panel whose title stays empty: its title child is hidden, so it neither shows nor reaches past the panel.
template <class Panel>
Panel* untitled(QWidget* parent, const char* name)
{
    auto* panel = new Panel(parent, QString());
    panel->setObjectName(QLatin1String(name));
    if (auto* title = panel->template findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    return panel;
}

}  // namespace

StandingsScreen::StandingsScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::Standings), m_leagueIndex(subjectLeague())
{
    buildWidgets();
}

StandingsScreen::StandingsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::Standings)
{
    m_leagueIndex = uint16_t(historyInt(entry, 0, subjectLeague()));
    const int mode = historyInt(entry, 1, kStandingsDivision);
    m_mode = uint16_t(isStandingsPage(mode) ? mode : kStandingsDivision);
    buildWidgets();
}

StandingsScreen::~StandingsScreen() = default;

void StandingsScreen::saveHistoryState()
{
    pushScreenHistory({int(m_leagueIndex), int(m_mode)}, ScreenId::Standings);
}

void StandingsScreen::placeScreen()
{
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
}

void StandingsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    const int W = width();
    const int H = height();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scheduleArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* plainStyle = new QCommonStyle;
    plainStyle->setParent(m_scrollArea);
    m_scrollArea->setStyle(plainStyle);
    m_scrollArea->setGeometry(5, 5, W - 5, H - 10);

    m_content = new QLabel(this);
    m_content->setObjectName(QStringLiteral("transparent"));
    m_content->setGeometry(0, 0, W - 10, H - 10);
    m_scrollArea->setWidget(m_content);

    m_tableBackground = untitled<BackgroundLabel>(m_content, "standings_table_box");
    m_tableBackground->setGeometry(5, 5, W - 5, H - 10);
    m_message = untitled<BackgroundLabel>(this, "standings_message");
    m_message->setGeometry(5, 5, W - 5, H - 10);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_message->setWordWrap(true);
    m_message->hide();

    m_table = new Table(m_tableBackground);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    m_table->header()->setObjectName(QStringLiteral("Header"));
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(35, 23));
    m_table->setGeometry(0, 5, W - 10, H - 25);
    m_table->setSortingEnabled(false);
    m_table->setRootIsDecorated(false);
    m_table->setIndentation(0);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setMouseTracking(true);
    m_table->setAlternatingRowColors(true);
    // Rows are marked selected only where a line belongs under them; the user selects nothing.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setColumns({}, {});
    connect(m_table, &Table::itemClicked, this, &StandingsScreen::OpenTeamSlot);
    // The mouse's back and forward buttons over the table walk the history.
    connect(m_table, &Table::BackSlotClicked, this, &StandingsScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &StandingsScreen::NextSlotClicked);

    buildBrackets();
}

void StandingsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeScreen();
}

void StandingsScreen::updateScreen()
{
    m_leagueIndex = subjectLeague();
    m_league = CLeague::get(m_leagueIndex);
    const int conferences = m_league ? m_league->GetNumberOfConferences() : 0;
    const int divisions = m_league ? m_league->GetNumberOfDivisions() : 0;
    m_mode = uint16_t(correctedStandingsMode(m_mode, conferences, divisions));
    showStandings();
    emit updateSubButtons(m_mode);
}

void StandingsScreen::showStandings()
{
    startPage();
    if (m_mode <= kStandingsLeague)
        showLeagueTables();
    else if (isStandingsPage(m_mode))
        showTournamentPage();
}

void StandingsScreen::setDivision()
{
    m_mode = kStandingsDivision;
    updateScreen();
}

void StandingsScreen::setConference()
{
    m_mode = kStandingsConference;
    updateScreen();
}

void StandingsScreen::setLeague()
{
    m_mode = kStandingsLeague;
    updateScreen();
}

void StandingsScreen::setPlayoffs()
{
    m_mode = kStandingsPlayoffs;
    updateScreen();
}

void StandingsScreen::setPrePlayoffs()
{
    m_mode = kStandingsPrePlayoffs;
    updateScreen();
}

void StandingsScreen::setRelegation()
{
    m_mode = kStandingsRelegation;
    updateScreen();
}

void StandingsScreen::setPreRelegation()
{
    m_mode = kStandingsPreRelegation;
    updateScreen();
}

void StandingsScreen::setRelegationUp()
{
    m_mode = kStandingsRelegationUp;
    updateScreen();
}

void StandingsScreen::setTournament()
{
    m_mode = kStandingsTournament;
    updateScreen();
}

void StandingsScreen::openLeagueDraftSlot()
{
    // Closing stores the screen's state in the history when the screen goes.
    close();
    openScreen(ScreenRequest::draft().withStrip());
}

void StandingsScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    // The table reports the mouse button in place of the column: the back and forward buttons walk the history
    // and must not open a roster on their way.
    if (!item || column != 0)
        return;
    bool ok = false;
    const int teamId = item->text(kStandingsTeamIdColumn).toInt(&ok);
    if (!ok || teamId < 0)
        return;  // a header row
    const bool national = item->text(kStandingsTeamKindColumn).toInt() == TEAM_TYPE_NATIONAL;
    CTeam* team = clubOrNationalTeam(teamId, national);
    if (!team)
        return;  // an id that names no team asks for no roster
    // The row's kind names the list: the window's view may be the other one.
    openScreen(ScreenRequest::roster(-1, -1).withStrip().ofClub(team->GetId()).inNationalView(national));
}
