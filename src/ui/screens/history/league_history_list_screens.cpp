// MilestoneWatchScreen: the league's skaters or goalies close to a career mark.
#include "ui/screens/history/league_history_record_screens.h"

#include "app/history/league_history_records.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/tables/personnel_columns.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/staff_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// Lists the league's skaters or goalies near a career mark, in sections that each start with a
// title row. m_goalies, held at 0 or 1, chooses the group: the two setter slots change it and
// refill, and the history entry carries it. updateScreen calls takeSubject first, then asks for
// the sections of that league and writes one row per player. The club cells get their links from
// clubLink, and openTeam answers an opened club with a roster request.
QString clubLink(const CTeam* team, const char* colour = "#3EC6EF")
{
    // The name is escaped because the cell shows rich text. It is also filled in last: each arg()
    // call replaces the lowest marker left, so a percent sign with a digit in a name stays as it
    // is.
    return QStringLiteral("<a href=Team#%1 style=\"color: %2;text-decoration:none\">%3</a>")
        .arg(team->id)
        .arg(QLatin1String(colour))
        .arg(team->GetFullName(-1).toHtmlEscaped());
}

}  // namespace

// ---- Milestone watch

MilestoneWatchScreen::MilestoneWatchScreen(QWidget* parent, int goalies)
    : LeagueRecordPage(parent, ScreenId::MilestoneWatch), m_goalies(goalies == 1 ? 1 : 0)
{
    // By now a value other than 1 has become 0, so 2 or -1 shows skaters.
    build();
}

MilestoneWatchScreen::MilestoneWatchScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, ScreenId::MilestoneWatch)
{
    restoreSubject(entry);
    // The league id and the tournament index take places 0 and 1 of the entry, so the page's own
    // value is at 2.
    m_goalies = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    build();
}

MilestoneWatchScreen::~MilestoneWatchScreen() = default;

void MilestoneWatchScreen::saveHistoryState()
{
    pushPageHistory({m_goalies});
}

void MilestoneWatchScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);
    m_table->setIconSize(QSize(24, 14));
}

void MilestoneWatchScreen::setGoalies()
{
    // Set before the refill, which reads it to choose the sections.
    m_goalies = 1;
    updateScreen();
}

void MilestoneWatchScreen::setSkater()
{
    m_goalies = 0;
    updateScreen();
}

void MilestoneWatchScreen::openTeam(CTeam*)
{
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
}

void MilestoneWatchScreen::updateScreen()
{
    takeSubject();
    m_table->clear();
    setHistoryColumns(m_table, {-100, 55, 55, 185, 110, 110, 110},
                    {tr("PLAYER"), tr("NAT"), tr("AGE"), tr("TEAM"), tr("MILESTONE"), tr("CURRENT"), tr("NEEDS")}, 7,
                    kRetiredColumn + 1);
    for (int c = 0; c < 7; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // With four sections the loop reports steps 1 to 4 and the update after it reports 5, the
    // total given here. A different number of sections needs a different total.
    emit OpenProgressBar(5);
    const QVector<LeagueMilestoneSection> sections = leagueMilestones(m_league, m_goalies == 1);
    int step = 1;
    for (const LeagueMilestoneSection& section : sections) {
        emit UpdateProgressBar(step++, tr("Processing"));
        auto* title = new TableItem(m_table);
        auto* label = new HeaderLabel(this);
        label->setText(section.title);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The title row spans the table.
        title->setFirstColumnSpanned(true);
        // The table takes over the label here, so it goes away with its row when the table is next
        // cleared.
        m_table->setItemWidget(title, 0, label);
        for (const LeagueMilestoneRow& row : section.rows) {
            auto* item = new TableItem(m_table);
            setPlayerCell(item, 0, row.player);
            setFlagCell(item, 1, row.player->GetNationIndex());
            item->setData(2, Qt::DisplayRole, int(row.player->GetAge()));
            item->setTextAlignment(2, Qt::AlignCenter);
            // clubLink reads the team's id and name, so a player without a club gets a dash
            // instead.
            if (row.team)
                setLinkCell(item, 3, clubLink(row.team), "table_click");
            else
                item->setText(3, QStringLiteral("-"));
            item->setText(4, row.milestone);
            item->setText(5, row.current);
            item->setText(6, row.needs);
            markPlayerRow(item, row.player->id, row.player->InRetiredList != 0);
        }
    }
    // Runs for an empty list too, so the progress bar opened above is closed in that case as well.
    emit UpdateProgressBar(step, tr("Processing"));
    emit CloseProgressBar();
}
