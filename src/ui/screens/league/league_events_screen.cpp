// LeagueEventsScreen: the box, the table and its rows from the core's calendar walk.
#include "ui/screens/league/league_events_screen.h"

#include "app/league/league_events.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <QtCore/QVariant>

// Shows the events of a league as a table of dates and texts. Both constructors end in buildUi,
// which creates the box and the table and then calls updateScreen for the first fill. Each fill
// asks subjectLeague() for the league again and rebuilds all rows, so updateScreen can be called
// repeatedly but needs the table to exist.
LeagueEventsScreen::LeagueEventsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::LeagueEvents)
{
    m_leagueId = subjectLeague();
    buildUi();
}

LeagueEventsScreen::LeagueEventsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueEvents)
{
    m_leagueId = uint16_t(historyInt(entry, 0, subjectLeague()));
    buildUi();
}

LeagueEventsScreen::~LeagueEventsScreen() = default;

void LeagueEventsScreen::saveHistoryState()
{
    // The id is the entry's first value, the position that the history constructor reads.
    pushScreenHistory({int(m_leagueId)}, ScreenId::LeagueEvents);
}

void LeagueEventsScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    m_eventsBox = new BackgroundLabel(this, QString());
    m_eventsBox->setGeometry(5, 5, W - 10, H - 10);
    m_eventsTable = new Table(m_eventsBox);
    m_eventsTable->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_eventsTable);
    header->setObjectName(QStringLiteral("Header"));
    m_eventsTable->setHeader(header);
    connect(header, &Header::changeEnter, m_eventsTable, &Table::prepareTooltip);
    // Measured inside the box: with H = 700 the box is 690 high and the table runs from 5 to 680,
    // leaving 10 below.
    m_eventsTable->setGeometry(0, 5, W - 10, H - 25);
    m_eventsTable->setUniformRowHeights(true);
    m_eventsTable->setIconSize(QSize(70, 15));
    // Keeps the rows in the order in which updateScreen adds them.
    m_eventsTable->setSortingEnabled(false);
    connect(m_eventsTable, &Table::BackSlotClicked, this, &LeagueEventsScreen::BackSlotClicked);
    connect(m_eventsTable, &Table::NextSlotClicked, this, &LeagueEventsScreen::NextSlotClicked);
    updateScreen();
}

void LeagueEventsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry can cause another resize event; the comparison ends that cycle once the size
        // fits.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // buildUi sets the screen's geometry before it creates the box, hence the test.
    if (m_eventsBox)
        m_eventsBox->setGeometry(5, 5, width() - 10, height() - 10);
}

void LeagueEventsScreen::updateScreen()
{
    m_leagueId = subjectLeague();
    const CLeague* league = CLeague::get(m_leagueId);
    // Hidden while it is emptied and refilled, so the half-built table isn't painted.
    m_eventsTable->hide();
    m_eventsTable->clear();
    // The sort roles are globals shared beyond this screen, so old ones are cleared before its own
    // are set.
    clearTableSortRoles();
    g_SortRolePositionName = 0;
    g_SortRoleLastName = 2;
    m_eventsTable->setColumns({200, -100}, {tr("DATE"), tr("EVENT")});
    if (league) {
        const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
        const QList<LeagueEvent*>* events = leagueEventCalendar();
        // Stands in for a calendar that isn't there, so the row builder still gets a valid list.
        // It is static, so the reference outlives the loop.
        static const QList<LeagueEvent*> none;
        for (const LeagueEventRow& row : leagueEventsPageRows(*league, events ? *events : none, today)) {
            auto* item = new TableItem(m_eventsTable);
            item->setText(0, row.dateText);
            item->setText(1, row.text);
        }
    }
    m_eventsTable->show();
}
