// LeagueHistorySeasonScreen: one season's champion, leaders and every club's statistics with the totals row.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// Shows one season of a league or tournament as a champion box, seven leader boxes and a club
// table with a totals row beneath. The constructors lay out the widgets through build, and
// updateScreen fills them. A refresh settles m_year and the subject, then asks leagueHistorySeason
// for the result that supplies the year box, table, totals and champion; the leader boxes come
// last, from player lists read from the league or tournament itself. Two hidden columns carry a
// club's id and type to the click handler, which opens that club's page for m_year.
constexpr int kIdCol = 15;
constexpr int kTypeCol = 16;
// Object names of the thirteen totals labels in table column order, columns 2 to 14. The texts
// array in updateScreen has to keep the same order, because label and text are paired by position
// alone.
const char* const kTotalNames[] = {"_g",   "_g_g",  "_ga",  "_ga_g", "_pim",    "_ppg",    "_ppga",
                                   "_ppc", "_shg",  "_shga", "_shc", "_pp_perc", "_pk_perc"};

}  // namespace

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(QWidget* parent, int year)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeason, year)
{
    build();
}

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeason, entry)
{
    build();
}

void LeagueHistorySeasonScreen::saveHistoryState()
{
    pushPageHistory({m_year});
}

void LeagueHistorySeasonScreen::build()
{
    m_champion = new BackgroundLabel(this, QStringLiteral("CHAMPION"));
    m_champion->setObjectName(QStringLiteral("champion_box"));
    m_championIcon = new QLabel(m_champion);
    m_championIcon->setObjectName(QStringLiteral("ChampIconHistory"));
    m_championIcon->setGeometry(5, 30, 163, 75);
    m_championIcon->setAlignment(Qt::AlignCenter);
    m_championIcon->hide();
    m_championName = new QLabel(m_champion);
    m_championName->setObjectName(QStringLiteral("HistChamp"));
    m_championName->setAlignment(Qt::AlignCenter);
    m_championName->setWordWrap(true);
    QVector<QWidget*> boxes{m_champion};
    m_leaders = addLeaderBoxes(7, 3, QStringLiteral("leaders_box_%1"), false);
    boxes += QVector<QWidget*>(m_leaders.begin(), m_leaders.end());
    buildBoxGrid(boxes);
    // The table ends 27 pixels above the panel's bottom to leave room for the totals: in a panel
    // 500 high it ends at 473, and placeTotals puts the 23-pixel labels at 477, flush with the
    // bottom.
    m_table->setGeometry(0, 35, m_panel->width(), m_panel->height() - 62);
    // A row here stands for a club, so the player handler is taken off first; if both stayed
    // connected, one click would run both.
    disconnect(m_table, &Table::itemClicked, this, &LeagueHistorySeasonScreen::OpenPlayerSlot);
    connect(m_table, &Table::itemClicked, this, &LeagueHistorySeasonScreen::OpenTeamSlot);
    m_yearBox = addSelector(0, {}, 120);
    m_yearBox->setObjectName(QStringLiteral("year_box"));
    // Qt emits activated for a user's choice only, so updateScreen can clear and refill the box
    // without setting off SelectYearSlot.
    connect(m_yearBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistorySeasonScreen::SelectYearSlot);
    auto* caption = new QLabel(tr("TOTALS"), m_panel);
    caption->setObjectName(QStringLiteral("_total"));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption takes index 0, so the label at index i belongs to table column i + 1.
    m_totals.append(caption);
    for (const char* name : kTotalNames) {
        auto* label = new QLabel(m_panel);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totals.append(label);
    }
}

void LeagueHistorySeasonScreen::placeTotals()
{
    // Each total under its column; the caption under the club's name and abbreviation.
    QHeaderView* header = m_table->header();
    const int y = m_table->y() + m_table->height() + 4;
    const int left = m_table->x() + header->sectionViewportPosition(0);
    m_totals.at(0)->setGeometry(left + 5, y, m_table->columnWidth(0) + m_table->columnWidth(1) - 5, 23);
    for (int i = 1; i < m_totals.size(); ++i) {
        // Label 1, _g, lands on column 2 and label 13, _pk_perc, on column 14.
        const int column = i + 1;
        m_totals.at(i)->setGeometry(m_table->x() + header->sectionViewportPosition(column), y,
                                    std::max(1, m_table->columnWidth(column)), 23);
    }
}

void LeagueHistorySeasonScreen::updateScreen()
{
    // Read before takeSubject runs and before m_tournament is assigned below, so that
    // leagueHistorySeason still learns which edition the page held until now.
    CTournament* previousEdition = m_tournament;
    // The league's page names a season it has: a season it has no record of opens on the running one, so the
    // title and the year box agree.
    if (!nationalView() && leagueSubject().league) {
        const int recorded = leagueHistoryRecordedSeason(leagueSubject().league, m_year);
        if (recorded != m_year) {
            m_year = recorded;
            emit updateYear(m_year);
        }
    }
    takeSubject(m_year);
    LeagueHistorySubject subject;
    subject.tournamentView = nationalView();
    subject.league = m_league;
    subject.tournament = m_tournament;
    const LeagueHistorySeason season = leagueHistorySeason(subject, m_year, previousEdition);
    if (subject.tournamentView)
        m_tournament = season.edition;
    m_yearBox->clear();
    for (const LeagueHistoryYearChoice& choice : season.years)
        m_yearBox->addItem(choice.text, choice.year);
    if (!season.years.isEmpty())
        m_yearBox->setCurrentIndex(season.selectedIndex);
    // When the season is not shown, the table, the totals and the leader boxes keep their
    // contents, while the year box and the champion are still refreshed.
    if (season.shown) {
        // With sorting on, the tree could move a row while its cells are still being set, so it
        // stays off until the last row is in.
        m_table->setSortingEnabled(false);
        m_table->clear();
        QList<int> widths{-77, 55};
        for (int c = 2; c < 15; ++c)
            widths << 77;
        widths << 1 << 1;
        m_table->setColumns(widths, {tr("TEAM"), tr("ABB"), tr("G"), tr("G/G"), tr("GA"), tr("GA/G"), tr("PIM"),
                                     tr("PPG"), tr("PPGA"), tr("PPC"), tr("SHG"), tr("SHGA"), tr("SHC"), tr("PP%"),
                                     tr("PK%"), QString(), QString()});
        m_table->setColumnHidden(kIdCol, true);
        m_table->setColumnHidden(kTypeCol, true);
        for (int c = 2; c < 15; ++c)
            m_table->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (const LeagueHistorySeasonRow& row : season.rows) {
            auto* item = new TableItem(m_table);
            item->setText(0, row.name);
            item->setText(1, row.abbreviation);
            // The position is the counter, the value its column. Counter 7, the power-play
            // chances, goes to column 9 ahead of counter 5, which goes to column 10; columns 3 and
            // 5 are left out because they take the per-game figures.
            const int counterColumns[] = {2, 4, 6, 7, 8, 10, 11, 9, 12};
            // Counters in the order goals, against, PIM, PPG, PPGA, SHG, SHGA, PP chances, times short-handed.
            for (int i = 0; i < 9; ++i)
                item->setData(counterColumns[i], Qt::DisplayRole, row.counters[i]);
            // An empty goals-per-game text decides for both rates: the two cells then get a
            // numeric 0 and againstPerGame is not read.
            if (row.goalsPerGame.isEmpty()) {
                item->setData(3, Qt::DisplayRole, 0);
                item->setData(5, Qt::DisplayRole, 0);
            } else {
                item->setText(3, row.goalsPerGame);
                item->setText(5, row.againstPerGame);
            }
            item->setText(13, row.powerPlayPercent);
            item->setText(14, row.penaltyKillPercent);
            // A season kept without its counters shows them as unknown rather than as zeros.
            if (!season.countersRecorded)
                for (int c = 2; c < 15; ++c)
                    item->setText(c, tr("-"));
            // OpenTeamSlot reads both values back from the clicked row, so they stay right however
            // the table is sorted.
            item->setData(kIdCol, Qt::DisplayRole, row.teamId);
            item->setData(kTypeCol, Qt::DisplayRole, row.teamType);
            item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
            for (int c = 2; c < 15; ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        m_table->setSortingEnabled(true);
        m_table->sortItems(0, Qt::AscendingOrder);
        const LeagueHistorySeasonTotals& t = season.totals;
        // Listed in column order, not counter order: label 8, _ppc, reads texts[7], which is
        // counter 7, while counter 5 follows it as texts[8].
        const QString texts[] = {groupedNumberText(int32_t(t.counters[0])), t.goalsPerGame,
                                 groupedNumberText(int32_t(t.counters[1])), t.againstPerGame,
                                 groupedNumberText(int32_t(t.counters[2])), groupedNumberText(int32_t(t.counters[3])),
                                 groupedNumberText(int32_t(t.counters[4])), groupedNumberText(int32_t(t.counters[7])),
                                 groupedNumberText(int32_t(t.counters[5])), groupedNumberText(int32_t(t.counters[6])),
                                 groupedNumberText(int32_t(t.counters[8])), t.powerPlayPercent, t.penaltyKillPercent};
        for (int i = 1; i < m_totals.size(); ++i)
            m_totals.at(i)->setText(!season.countersRecorded || texts[i - 1] == QLatin1String("-") ? tr("-")
                                                                                                   : texts[i - 1]);
        for (QLabel* label : m_totals)
            label->show();
        // Placed at once and again from the event loop, by when column widths may have changed.
        // With this as the timer's context, Qt drops the second call if the screen is gone.
        placeTotals();
        QTimer::singleShot(0, this, [this] { placeTotals(); });
    }
    m_championName->setGeometry(170, 35, std::max(20, m_champion->width() - 170), 75);
    // The champion's logo beside the name, when it has one.
    const bool logo = season.champion && !season.champion->GetLogo().isNull();
    // Without a logo the label is hidden, so a former champion's pixmap cannot show. Scaling keeps
    // proportions: 150 by 100 becomes 75 by 50.
    if (logo)
        m_championIcon->setPixmap(QPixmap::fromImage(season.champion->GetLogo())
                                      .scaled(75, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_championIcon->setVisible(logo);
    m_championName->setText(season.champion ? QStringLiteral("%1 \n%2").arg(season.champion->GetName(true),
                                                                              season.champion->GetNickname())
                                            : tr("-"));
    if (!season.shown)
        return;
    QList<CPlayer*> list;
    const bool nt = subject.tournamentView;
    const int goalieMinimum = nt ? 3 : leagueHistoryGoalieMinimum(m_league);
    if (nt)
        m_tournament->GetSeasonLeaders(list, 520, m_year);
    else
        m_league->GetSeasonLeaders(list, 520, m_year, false);
    // Boxes are matched to m_leaders by position, so the order of the calls decides which box
    // shows what. The list fetched with 520 serves 521, 518 and 519, the one fetched with 611
    // serves 613, 601, 606 and 607: seven in all, as many as build asked for.
    QVector<TeamHistoryLeaderBox> boxes;
    for (int code : {521, 518, 519})
        boxes.append(teamHistorySeasonLeaders(list, code, 0));
    list.clear();
    if (nt)
        m_tournament->GetSeasonLeaders(list, 611, m_year);
    else
        m_league->GetSeasonLeaders(list, 611, m_year, false);
    boxes.append(teamHistorySeasonLeaders(list, 613, goalieMinimum));
    boxes.append(teamHistorySeasonLeaders(list, 601, 0));
    boxes.append(teamHistorySeasonLeaders(list, 606, goalieMinimum));
    boxes.append(teamHistorySeasonLeaders(list, 607, 0));
    // Nobody with the figure on record: one dash row rather than three rows of dashes.
    for (TeamHistoryLeaderBox& box : boxes)
        if (!box.leader)
            for (int r = 0; r < box.rows.size(); ++r) {
                box.rows[r].name = r == 0 ? tr("-") : QString();
                box.rows[r].value.clear();
            }
    for (int i = 0; i < boxes.size() && i < m_leaders.size(); ++i)
        m_leaders.at(i)->showLeaders(boxes.at(i));
}

void LeagueHistorySeasonScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    const int id = item->data(kIdCol, Qt::DisplayRole).toInt();
    if (id < 0)
        return;
    const bool national = item->data(kTypeCol, Qt::DisplayRole).toInt() == 2;
    // The id is checked against the list of its own kind. An id past the end, say 40 in a list of
    // 32, selects -1, and the page still opens.
    const QList<CTeam*>& list = national ? g_NationalTeamList : g_TeamList;
    g_NationalTeamsView = national;
    selectClub(id < list.size() ? id : -1);
    openScreen(teamSeasonRequest(m_year));
}

void LeagueHistorySeasonScreen::openTeam(CTeam*)
{
    openScreen(teamSeasonRequest(m_year));
}
