// LeagueHistorySeasonPlayoffsScreen: a season's post-season competition, its series round by round.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "foundation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/screen_history.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

namespace {

QString roundTitle(int round)
{
    switch (round) {
    case 0: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "FINAL");
    case 1: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "SEMI-FINALS");
    case 2: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "QUARTER-FINALS");
    default: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "ROUND OF 16");
    }
}

}  // namespace

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(QWidget* parent, int year, int kind)
    : LeagueHistoryPage(parent, kLeagueHistorySeasonPlayoffsScreenId), m_year(year), m_kind(kind)
{
    if (m_year < 0 && g_WorldState)
        m_year = g_WorldState->current_year;
    build();
}

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(const ScreenHistoryEntry& entry,
                                                                     QWidget* parent)
    : LeagueHistoryPage(parent, kLeagueHistorySeasonPlayoffsScreenId)
{
    restoreSubject(entry);
    m_year = historyInt(entry, 2, g_WorldState ? g_WorldState->current_year : 0);
    m_kind = historyInt(entry, 3, 0);
    build();
}

LeagueHistorySeasonPlayoffsScreen::~LeagueHistorySeasonPlayoffsScreen() = default;

void LeagueHistorySeasonPlayoffsScreen::saveHistoryState()
{
    QList<QVariant> values = subjectHistory();
    values << m_year << m_kind;
    pushScreenHistory(values, kLeagueHistorySeasonPlayoffsScreenId);
}

void LeagueHistorySeasonPlayoffsScreen::build()
{
    buildFrame(5);
    m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 15);
    disconnect(m_table, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this, SLOT(OpenPlayerSlot(QTreeWidgetItem*, int)));
    m_header->hide();
    m_message = new BackgroundLabel(this, QString());
    m_message->setObjectName(QStringLiteral("playoffs_message"));
    if (auto* title = m_message->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_messageText = new QLabel(m_message);
    m_messageText->setObjectName(QStringLiteral("playoffs_message_text"));
    m_messageText->setAlignment(Qt::AlignCenter);
    m_message->hide();
    layoutTop();
    updateScreen();
}

void LeagueHistorySeasonPlayoffsScreen::layoutTop()
{
    if (!m_message)
        return;
    m_message->setGeometry(5, 5, width() - 10, height() - 10);
    m_messageText->setGeometry(0, 0, m_message->width(), m_message->height());
}

void LeagueHistorySeasonPlayoffsScreen::updateScreen()
{
    takeSubject(m_year);
    LeagueHistorySubject subject;
    subject.tournamentView = leagueHistoryTournamentView();
    subject.league = m_league;
    subject.tournament = m_tournament;
    const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(subject, m_year, m_kind);
    m_competition = playoffs.tournament;
    m_table->clear();
    m_message->setVisible(playoffs.notStarted);
    m_panel->setVisible(!playoffs.notStarted);
    m_messageText->setText(playoffs.message);
    if (playoffs.notStarted)
        return;
    m_table->setColumns({-200, -250, 60, 60, -250, 1}, {});
    m_table->setColumnHidden(5, true);
    m_table->header()->hide();
    int round = -1;
    const QString target = subject.tournamentView ? QStringLiteral("nationalteam") : QStringLiteral("Team");
    for (const LeagueHistorySeries& s : playoffs.series) {
        if (s.round != round) {
            round = s.round;
            auto* head = new TableItem(m_table);
            auto* label = new QLabel(roundTitle(round));
            label->setObjectName(QStringLiteral("standings_table_header"));
            m_table->setItemWidget(head, 0, label);
        }
        auto* item = new TableItem(m_table);
        for (int side = 0; side < 2; ++side) {
            const int column = side == 0 ? 1 : 4;
            if (s.teams[side])
                setLinkCell(item, column, leagueHistoryLink(target, s.teams[side]->id, s.teams[side]->GetFullName(-1)),
                            "table_click");
            else
                item->setText(column, tr("-"));
            item->setData(side == 0 ? 2 : 3, Qt::DisplayRole, s.wins[side]);
            item->setTextAlignment(side == 0 ? 2 : 3, Qt::AlignCenter);
        }
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void LeagueHistorySeasonPlayoffsScreen::openTeam(CTeam*)
{
    emit openTeamHistorySeasonScreen(false, m_year);
}
