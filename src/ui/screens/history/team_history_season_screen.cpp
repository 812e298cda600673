// TeamHistorySeasonScreen: one season's summary and leader boxes above its statistics table and totals row.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

// Shows one season of a team: a summary and seven leader boxes on top, and below them a sortable
// statistics table with a totals strip. The constructors set the season and view, and build() then
// creates the widgets once. From there updateScreen() refills them from the page's state, and the
// content and split selectors change one field and call it again. A club's season is found through
// its league and year, a national team's through the tournament index kept by the page. The top
// boxes must be laid out before the frame, because their height decides where the panel starts.
TeamHistorySeasonScreen::TeamHistorySeasonScreen(QWidget* parent, int year, int tournament)
    : TeamHistoryPage(parent, ScreenId::TeamHistorySeason), m_tournamentIndex(tournament)
{
    m_year = historyPageYear(year);
    build();
}

TeamHistorySeasonScreen::TeamHistorySeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, ScreenId::TeamHistorySeason)
{
    // Slot 0 is skipped: saveHistoryState() writes a plain -1 there, and the page's own values
    // start at slot 1.
    m_team = teamHistoryTeamOf(entry, 1);
    m_year = historyInt(entry, 2, historyPageYear(-1));
    // Content is held to 0 or 1 and split to 1 or 5, so a stored value outside these falls back to
    // skaters and the regular season.
    m_content = historyInt(entry, 3, 0) == 1 ? 1 : 0;
    m_split = historyInt(entry, 4, 1) == 5 ? 5 : 1;
    // A slot without the tournament (kept before the page kept one) shows the one selected.
    m_tournamentIndex = historyInt(entry, 5, g_CurrentTournamentIndex);
    build();
}

TeamHistorySeasonScreen::~TeamHistorySeasonScreen() = default;

void TeamHistorySeasonScreen::saveHistoryState()
{
    pushScreenHistory({-1, m_team ? m_team->id : -1, m_year, m_content, m_split, m_tournamentIndex},
                      ScreenId::TeamHistorySeason);
}

void TeamHistorySeasonScreen::build()
{
    m_summary = new BackgroundLabel(this, QString());
    m_summary->setObjectName(QStringLiteral("summary_box"));
    m_summary->SetTitle(tr("ACCOMPLISHMENT"));
    // Makes one line of the summary and returns its value label. The caption takes the row kind as
    // its object name, by which layoutTop() finds it again; the value needs a name of its own and
    // keeps the kind as a property.
    auto row = [this](const char* name, const QString& caption, int y, bool alternate) {
        const QString kind = alternate ? QStringLiteral("BoxAlternateRowLabel") : QStringLiteral("BoxRowLabel");
        auto* label = new QLabel(caption, m_summary);
        label->setObjectName(kind);
        label->setGeometry(10, y, 200, 20);
        auto* value = new QLabel(m_summary);
        value->setObjectName(QLatin1String(name));
        value->setProperty("rowKind", kind);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setGeometry(210, y, 65, 20);
        return value;
    };
    m_recordValue = row("_RecordVal", tr("Record"), 35, true);
    m_playoffsValue = row("_PlayoffsVal", tr("Made Playoffs"), 55, false);
    m_championValue = row("_ChampVal", tr("Won Championship"), 75, true);
    // Seven boxes and the summary fill the eight places of the two rows of four that layoutTop()
    // lays out.
    m_leaders = addLeaderBoxes(7, 3, QStringLiteral("season_leaders_%1"), false);
    // This sets m_panelTop, which buildFrame() takes on the next line, so the two calls cannot be
    // swapped.
    layoutTop();
    buildFrame(m_panelTop);
    // Of the 59 taken off the height, 35 are the selectors' strip above the table and 24 the
    // totals row below it.
    m_table->setGeometry(0, 35, m_panel->width(), m_panel->height() - 59);
    m_splitBox = addSelector(2, {tr("Regular Season"), tr("Playoffs")}, 150);
    m_yearBox = addSelector(1, {}, 120);
    m_contentBox = addSelector(0, {tr("Skater Stats"), tr("Goalie Stats")}, 150);
    // Right to left: content, season, split.
    m_contentBox->move(m_table->width() - 155, 5);
    // With a table 1000 wide the content box spans 845 to 995, the season 720 to 840 and the split
    // 565 to 715, which leaves gaps of 5. The offsets depend on the widths given to addSelector()
    // above.
    m_yearBox->move(m_table->width() - 280, 5);
    m_splitBox->move(m_table->width() - 435, 5);
    m_splitBox->setObjectName(QStringLiteral("split_box"));
    m_yearBox->setObjectName(QStringLiteral("season_box"));
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    connect(m_yearBox, qOverload<int>(&ComboBox::activated), this, &TeamHistorySeasonScreen::SelectYearSlot);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &TeamHistorySeasonScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &TeamHistorySeasonScreen::TableSplitSlot);
    auto* strip = new QLabel(m_panel);
    strip->setObjectName(QStringLiteral("NumberLabel"));
    // The totals row right under the table, inside the panel.
    strip->setGeometry(0, m_panel->height() - 24, m_panel->width(), 23);
    // Label 0 is the caption and the other 19 take figures. They stay hidden until updateScreen()
    // has a total to show in them.
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(m_panel);
        label->setObjectName(i == 0 ? QStringLiteral("_total") : QStringLiteral("_total_%1").arg(i));
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        label->hide();
        m_totals.append(label);
    }
}

void TeamHistorySeasonScreen::layoutTop()
{
    // On a page of 1200 by 800, w is 295 and h is 180. The boxes then start at 5, 305, 605 and 905
    // across and at 5 and 190 down, and the panel starts at 375.
    const int w = width() / 4 - 5;
    const int h = height() / 4 - 20;
    if (m_summary) {
        m_summary->setGeometry(5, 5, w, h);
        if (auto* title = m_summary->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
            title->setGeometry(0, 5, w, 20);
    }
    for (int i = 0; i < m_leaders.size(); ++i) {
        const int slot = i + 1;  // the summary takes the first place
        // Box 3 has slot 4 and so opens the second row; box 6 has slot 7 and ends it. The last
        // column takes the width that is left, which absorbs what the division by 4 dropped.
        const int row = slot / 4, col = slot % 4;
        const int x = 5 + col * (w + 5);
        m_leaders[i]->setGeometry(x, 5 + row * (h + 5), col == 3 ? width() - x - 5 : w, h);
    }
    if (m_recordValue) {
        const int b = m_summary->width();
        for (QLabel* value : {m_recordValue, m_playoffsValue, m_championValue})
            value->setGeometry(b - 75, value->y(), 65, 20);
        // The values were placed just above, so the captions are picked out by their row names and
        // end where the values begin. Both keep the y that build() gave them.
        for (QLabel* caption : m_summary->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (caption->objectName() == QLatin1String("BoxRowLabel") ||
                caption->objectName() == QLatin1String("BoxAlternateRowLabel"))
                caption->setGeometry(10, caption->y(), b - 85, 20);
    }
    m_panelTop = 2 * h + 15;
}

void TeamHistorySeasonScreen::updateScreen()
{
    takeSubject();
    const bool national = nationalView();
    // The page's own tournament: a game opened from it since (a league game selects none) changes the selection.
    const CTournament* tournament = national ? CTournament::get(m_tournamentIndex) : nullptr;
    // At most one of tournament and league is set. When neither is found, the table stays empty
    // and the totals hidden, while the leader boxes are still asked for below.
    const CLeague* league = national ? nullptr : teamHistorySeasonLeague(m_team, m_year);

    // Each season once.
    m_yearBox->clear();
    for (int year : teamHistorySeasonChoices(m_team))
        m_yearBox->addItem(QStringLiteral("%1/%2").arg(year).arg(year + 1), year);
    const int current = m_yearBox->findData(m_year);
    m_yearBox->setCurrentIndex(current >= 0 ? current : 0);
    // A national team's season is fixed by its tournament, so the season and split selectors are
    // hidden for it.
    m_yearBox->setVisible(!national);
    m_splitBox->setVisible(!national);
    m_contentBox->setCurrentIndex(m_content);
    m_splitBox->setCurrentIndex(m_split == 5 ? 1 : 0);

    // The next table may have fewer totals, or none, and labels of the last one would otherwise
    // stay on screen.
    for (QLabel* label : m_totals)
        label->hide();
    m_table->setSortingEnabled(false);
    m_table->clear();
    if (league || tournament) {
        const TeamHistoryStatTable stats =
            teamHistorySeasonStats(m_team, m_year, m_content == 1, m_split, national, tournament);
        QList<int> widths{50, g_WindowWidth >= 1360 ? 175 : 145};
        // The figure columns share what position and name leave, with at least 30 each. For 22
        // headers in a table 1000 wide with columns of 50 and 145, that is 785 / 20 = 39.
        const int rest = stats.headers.size() - 2;
        const int share = rest > 0 ? std::max(30, (m_table->width() - 20 - widths[0] - widths[1]) / rest) : 40;
        for (int i = 0; i < rest; ++i)
            widths << share;
        // Column kRetiredColumn has to exist even when the statistics have fewer headers. The
        // filler columns get empty labels and are hidden after setColumns().
        while (widths.size() < kRetiredColumn + 1)
            widths << 1;
        QStringList labels;
        for (const QString& h : stats.headers)
            labels << tr(h.toUtf8().constData());
        while (labels.size() < widths.size())
            labels << QString();
        m_table->setColumns(widths, labels);
        for (int c = stats.headers.size(); c < widths.size(); ++c)
            m_table->setColumnHidden(c, true);
        for (int c = 2; c < stats.headers.size(); ++c)
            m_table->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (const TeamHistoryStatRow& row : stats.rows) {
            auto* item = new TableItem(m_table);
            item->setText(0, row.position);
            item->setText(1, row.name);
            if (row.retired)
                item->setForeground(1, QColor(120, 120, 120));
            for (int i = 0; i < row.cells.size(); ++i) {
                // Texts and keys run in parallel, so keys must be at least as long as cells.
                setFigureCell(item, 2 + i, row.cells.at(i), row.keys.at(i));
            }
            markPlayerRow(item, row.playerId, row.retired);
        }
        m_table->setSortingEnabled(true);
        // Columns 0 and 1 are position and name, so goalies start sorted by their third figure and
        // skaters by their fourth, highest first.
        m_table->sortItems(m_content == 1 ? 4 : 5, Qt::DescendingOrder);
        const int y = m_panel->height() - 24;
        m_totals[0]->setText(tr("TOTALS"));
        m_totals[0]->setGeometry(0, y, 100, 23);
        m_totals[0]->show();
        int x = m_table->columnWidth(0) + m_table->columnWidth(1);
        // Total i stands under table column 2 + i and goes into label i + 1, so at most 19 totals
        // fit.
        for (int i = 0; i < stats.totals.size() && i + 1 < m_totals.size(); ++i) {
            QLabel* label = m_totals[i + 1];
            const int width = m_table->columnWidth(2 + i);
            label->setGeometry(x, y, width, 23);
            label->setText(stats.totals.at(i));
            label->setVisible(!stats.totals.at(i).isEmpty());
            // x moves on for an empty total as well, which keeps the following ones under their
            // own columns.
            x += width;
        }
    }

    const TeamHistorySeasonSummary summary = national ? TeamHistorySeasonSummary() : teamHistorySeasonSummary(m_team, m_year);
    // The summary of a national team is left empty, so its lines are not overwritten with a "No"
    // that was never looked up.
    if (!national) {
        m_recordValue->setText(summary.recordText);
        m_playoffsValue->setText(summary.madePlayoffs ? tr("Yes") : tr("No"));
        m_championValue->setText(summary.champion ? tr("Yes") : tr("No"));
    }
    const QVector<TeamHistoryLeaderBox> boxes = teamHistorySeasonLeaderBoxes(m_team, m_year, national, tournament);
    for (int i = 0; i < boxes.size() && i < m_leaders.size(); ++i)
        m_leaders.at(i)->showLeaders(boxes.at(i));
}

void TeamHistorySeasonScreen::TableContentSlot(int index)
{
    m_content = index == 1 ? 1 : 0;
    updateScreen();
}

void TeamHistorySeasonScreen::TableSplitSlot(int index)
{
    // Translates the selector's index into the split value: 0 becomes 1 and 1 becomes 5.
    // updateScreen() maps it back when it sets the selector, so both places must agree.
    if (index == 0)
        m_split = 1;
    else if (index == 1)
        m_split = 5;
    updateScreen();
}
