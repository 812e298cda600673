// HistoryPlayerIndexPage and HistoryStaffIndexPage: every player with games in a league, tournament or club with
// his totals there, and every general manager or coach with his record (also the world's managers' rankings).
#include "ui/screens/history/history_page_kinds.h"

#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/tables/personnel_columns.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/orders/staff_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"

#include <QtWidgets/QAbstractItemView>

// ---- Player index

HistoryPlayerIndexPage::HistoryPlayerIndexPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                               ScreenId screenId)
    : HistoryPage(parent, screenId, scope)
{
    if (entry) {
        // The entry starts with the subject's values, two for a league page and one for a club's,
        // so restoreSubject tells where the page's own begin. They are read in the order
        // saveHistoryState pushes them: content, game kind, page, letter.
        const int own = restoreSubject(*entry);
        m_content = historyInt(*entry, own, 0) == 1 ? 1 : 0;
        // Whatever is not 5 becomes 1, so the kind agrees with the two entries of m_splitBox,
        // which build sets from it.
        m_gameKind = historyInt(*entry, own + 1, 1) == 5 ? 5 : 1;
        m_page = std::max(0, historyInt(*entry, own + 2, 0));
        // 0 stands for all letters and 1 to 26 for A to Z. A number outside that range is pulled
        // to its nearer end, so it is a valid index of the letter box.
        m_letter = qBound(0, historyInt(*entry, own + 3, 0), 26);
    }
    build();
}

void HistoryPlayerIndexPage::saveHistoryState()
{
    pushPageHistory({m_content, m_gameKind, m_page, m_letter});
}

void HistoryPlayerIndexPage::build()
{
    buildFrame();
    // The club's index is chosen by an initial too, the league's long one paged.
    if (clubScope()) {
        QStringList letters{tr("All")};
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QLatin1Char(c));
        m_letterBox = addSelector(0, letters, 85);
        m_letterBox->view()->setMinimumHeight(400);
        m_letterBox->setObjectName(QStringLiteral("letter_box"));
        m_letterBox->setCurrentIndex(m_letter);
    }
    // Slots count from the panel's right edge: the club's letter box holds slot 0 and moves the
    // other two selectors one place to the left.
    const int first = clubScope() ? 1 : 0;
    m_contentBox = addSelector(first, {tr("Skater"), tr("Goalies")});
    m_splitBox = addSelector(first + 1, {tr("Regular Season"), tr("Playoffs")});
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    m_splitBox->setObjectName(QStringLiteral("split_box"));
    m_contentBox->setCurrentIndex(m_content);
    m_splitBox->setCurrentIndex(m_gameKind == 5 ? 1 : 0);
    // The letter box is null on a league's page. The signal reports a choice by the user, so the
    // indexes set above start no refresh.
    for (ComboBox* box : {m_letterBox, m_contentBox, m_splitBox}) {
        if (box)
            connect(box, qOverload<int>(&ComboBox::activated), this, &HistoryPlayerIndexPage::TableFilterSlot);
    }
    if (clubScope()) {
        // The builder ends with a refresh: the opener of the club's page refreshes nothing of its own.
        updateScreen();
        return;
    }
    // showClubIndex has no pages, so the pager is made for the league's index alone. It must exist
    // before the first updateScreen, because showLeagueIndex writes to it.
    m_pager = new PagerLabel(m_panel);
    m_pager->setObjectName(QStringLiteral("index_pager"));
    m_pager->setGeometry(5, 7, 225, 20);
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &HistoryPlayerIndexPage::prevTab);
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &HistoryPlayerIndexPage::nextTab);
}

void HistoryPlayerIndexPage::updateScreen()
{
    takeSubject();
    m_splitBox->setVisible(!nationalView());
    // Sorting stays off while rows are filled, otherwise a row could move as its cells are
    // written. Both fill methods turn it on again at their end.
    m_table->setSortingEnabled(false);
    m_table->clear();
    if (clubScope())
        showClubIndex();
    else
        showLeagueIndex();
}

void HistoryPlayerIndexPage::showLeagueIndex()
{
    const bool goalies = m_content == 1;
    const LeagueHistoryIndex index = leagueHistoryPlayerIndex(m_league, m_tournament, goalies, m_gameKind);
    // This counts the whole index, not the page shown, and nextTab works out the last page from
    // it. A change of filter leaves m_page as it was, so the page goes through
    // leagueHistoryIndexPage with the new count before the pager and the row loop use it.
    m_rows = index.players.size();
    m_page = leagueHistoryIndexPage(m_page, m_rows);
    m_pager->SetPageOfRows(m_page, m_rows);

    const int nameWidth = g_WindowWidth >= 1360 ? (goalies ? 175 : 150) : (goalies ? 155 : 120);
    QList<int> widths{55, 50, nameWidth, 90};
    QStringList labels{QString(), tr("POS"), tr("PLAYER"), tr("FROM-TO")};
    const QStringList figures =
        goalies ? QStringList{tr("GP"), tr("MIN"), tr("W"), tr("L"), tr("T/OL"), tr("ENG"), tr("SO"), tr("GA"),
                              tr("SA"), tr("GAA"), tr("SV%"), tr("PIM")}
                : QStringList{tr("GP"), tr("G"), tr("A"), tr("PTS"), tr("PIM"), tr("+/-"), tr("PP G"), tr("PP A"),
                              tr("SH G"), tr("SH A"), tr("GWG"), tr("SOG"), tr("FO %"), tr("HIT"), tr("GvA"),
                              tr("TkA"), tr("SB")};
    // The figures share what the four fixed columns and 20 spare pixels leave. A table 1300 wide
    // with a name column of 150 leaves 935 for the 17 skater figures, 55 each. At 900 with a name
    // column of 120 it would be 33, so the floor of 40 applies.
    const int share = std::max(40, (m_table->width() - 20 - 55 - 50 - nameWidth - 90) / int(figures.size()));
    for (const QString& f : figures) {
        widths << share;
        labels << f;
    }
    const int visible = widths.size();
    // The columns from the last figure up to kRetiredColumn are hidden: markPlayerRow keeps the
    // player's id and retired flag there for the row click.
    setHistoryColumns(m_table, widths, labels, visible, kRetiredColumn + 1);
    for (int c = 3; c < visible; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    // A page holds 100 players: page 2 shows indexes 200 to 299, ranked 201 to 300, and the last
    // page may be shorter.
    const int first = m_page * 100;
    for (int i = first; i < index.players.size() && i < first + 100; ++i) {
        const CPlayer* p = index.players.at(i);
        auto* item = new TableItem(m_table);
        // The rank is stored as a number, not as text, because the closing sort goes by this
        // column and text would put 10 before 2.
        item->setData(0, Qt::DisplayRole, i + 1);
        item->setText(1, p->GetPositionShort(false));
        item->setText(2, p->GetShortName());
        if (p->retired)
            item->setForeground(1, QColor(120, 120, 120));
        item->setText(3, QStringLiteral("%1-%2").arg(p->listRank).arg(p->listRank2));
        // The cells must keep the order of the figure titles above, since cell c lands in column 4
        // + c whatever its title says.
        QVector<QPair<QString, double>> cells;
        // A counted figure: its text and the value it sorts by.
        const auto count = [](auto figure) { return QPair<QString, double>(QString::number(figure), double(figure)); };
        if (goalies) {
            const GoalieTotals& g = p->GoalieTotals();
            cells = {count(g.GamesPlayed),
                     {clockText(g.TimePlayed, true), double(g.TimePlayed)},
                     count(g.Wins),
                     count(g.Losses),
                     count(g.TiesOrOvertimeLosses),
                     count(g.EmptyNetGoalsAgainst),
                     count(g.Shutouts),
                     count(g.GoalsAgainst),
                     count(g.ShotsAgainst),
                     {numberText(2, g.GoalsAgainstAverage), g.GoalsAgainstAverage},
                     {fractionText(g.SavePercentage), g.SavePercentage},
                     count(g.PenaltyMinutes)};
        } else {
            const SkaterTotals& s = p->SkaterTotals();
            // Without faceoffs there is nothing to divide by: the cell shows a dash and its value
            // is 0. With 45 won of 80 the share is 56.25.
            const double faceoffs = s.Faceoffs > 0 ? 100.0 * s.FaceoffsWon / s.Faceoffs : 0.0;
            cells = {count(s.GamesPlayed),
                     count(s.Goals),
                     count(s.Assists),
                     count(s.Points),
                     count(s.PenaltyMinutes),
                     count(s.PlusMinus),
                     count(s.PowerPlayGoals),
                     count(s.PowerPlayAssists),
                     count(s.ShorthandedGoals),
                     count(s.ShorthandedAssists),
                     count(s.GameWinningGoals),
                     count(s.Shots),
                     {s.Faceoffs > 0 ? numberText(1, faceoffs) : QStringLiteral("-"), faceoffs},
                     count(s.Hits),
                     count(s.Giveaways),
                     count(s.Takeaways),
                     count(s.ShotsBlocked)};
        }
        for (int c = 0; c < cells.size(); ++c)
            setFigureCell(item, 4 + c, cells.at(c).first, cells.at(c).second);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // The flag handed on is InRetiredList, not the retired field that greys the position
        // above. OpenPlayerSlot sends it along when the row is clicked.
        markPlayerRow(item, p->id, p->InRetiredList != 0);
    }
    // Turning sorting on sorts at once by whatever column the header last had, so the order by
    // rank is asked for after it, which restores the order of the index.
    m_table->setSortingEnabled(true);
    m_table->sortItems(0, Qt::AscendingOrder);
}

void HistoryPlayerIndexPage::showClubIndex()
{
    // The box index becomes a letter, 1 giving A and 3 giving C. Index 0 leaves a null character,
    // which asks for no initial.
    const QChar letter = m_letter > 0 ? QChar(QLatin1Char(char('A' + m_letter - 1))) : QChar();
    const TeamHistoryIndex index = teamHistoryPlayerIndex(m_team, m_content == 1, m_gameKind, nationalView(), letter);
    QList<int> widths{55, 50, g_WindowWidth >= 1360 ? 150 : 120, 90};
    // Every statistic shares the rest of the width (the last one had a pixel, past the view's edge).
    const int statistics = index.headers.size() - 3;
    // The first three headers are not statistics, and the rank column in front has no header at
    // all. With 20 headers there are 17 statistics and 21 columns. The inner maximum keeps the
    // division valid when there are no statistics.
    const int share = std::max(40, (m_table->width() - 20 - 55 - 50 - widths[2] - 90) / std::max(1, statistics));
    for (int i = 0; i < statistics; ++i)
        widths << share;
    QStringList labels{QString()};
    for (const QString& h : index.headers)
        labels << tr(h.toUtf8().constData());
    setHistoryColumns(m_table, widths, labels, index.headers.size() + 1);
    // The titles stand over their figures, which are right-aligned from the seasons on, all on one line.
    for (int c = 0; c < labels.size(); ++c)
        m_table->headerItem()->setTextAlignment(c, (c < 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    for (const TeamHistoryIndexRow& row : index.rows) {
        auto* item = new TableItem(m_table);
        item->setText(1, row.position);
        item->setText(2, row.name);
        if (row.retired)
            item->setForeground(1, QColor(120, 120, 120));
        // Cells and keys are read side by side, so a row needs as many keys as cells. The first
        // cell goes to column 3, the seasons, which is why that column is aligned again below.
        for (int i = 0; i < row.cells.size(); ++i)
            setFigureCell(item, 3 + i, row.cells.at(i), row.keys.at(i));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        markPlayerRow(item, row.player->id, row.retired);
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(m_content == 1 ? 5 : 6, Qt::DescendingOrder);
    // The places are written only now, because they follow from the sort just made and not from
    // the order of index.rows.
    for (int r = 0; r < m_table->topLevelItemCount(); ++r)
        m_table->topLevelItem(r)->setText(0, QString::number(r + 1));
}

void HistoryPlayerIndexPage::TableFilterSlot(int)
{
    // A league's page has no letter box and keeps its m_letter. The page number is not reset here
    // either; showLeagueIndex deals with it once the new count is known.
    if (m_letterBox)
        m_letter = m_letterBox->currentIndex();
    m_content = m_contentBox->currentIndex() == 1 ? 1 : 0;
    m_gameKind = m_splitBox->currentIndex() == 1 ? 5 : 1;
    updateScreen();
}

void HistoryPlayerIndexPage::nextTab()
{
    // The row count is rounded up to whole pages: 250 rows make 3 pages, so page 2 is the last,
    // and 200 rows make 2. An empty index has none and the step is refused.
    if (m_page + 1 >= (m_rows + 99) / 100)
        return;
    ++m_page;
    updateScreen();
}

void HistoryPlayerIndexPage::prevTab()
{
    if (m_page <= 0)
        return;
    --m_page;
    updateScreen();
}

void HistoryPlayerIndexPage::changeTab(int value)
{
    // Just the lower end is held here, because the list's length is known only after
    // showLeagueIndex has fetched it again.
    m_page = std::max(0, value);
    updateScreen();
}

// ---- Staff index and the managers' rankings

HistoryStaffIndexPage::HistoryStaffIndexPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                             ScreenId screenId)
    : HistoryPage(parent, screenId, scope)
{
    if (entry) {
        m_staffKind = historyInt(*entry, restoreSubject(*entry), 0) == 1 ? 1 : 0;
    } else if (!clubScope()) {
        // A fresh page of the league sorts by its score.
        g_SortColumn = world() ? 13 : 12;
        if (world())
            g_SortAscending = 1;
    }
    // The shared sort globals have to be set by now: buildStaffList ends with a refresh, and
    // showStaff reads them to place the header's sort indicator. A page restored from the history
    // takes them as they stand.
    buildStaffList();
}

void HistoryStaffIndexPage::saveHistoryState()
{
    pushPageHistory({m_staffKind});
}

void HistoryStaffIndexPage::updateScreen()
{
    // This must come before showStaff: it resets g_IdColumn to the players' column, and showStaff
    // then sets the one that fits the staff table.
    takeSubject();
    if (clubScope()) {
        showStaff(teamHistoryStaffList(m_team, m_staffKind), PersonnelTeamHistory);
        return;
    }
    m_staffTable->title = tr("RANKINGS");
    if (world())
        showStaff(gmLeaderboardCandidates(m_staffKind, CPersonal::get(g_CurrentManagerIndex)), PersonnelGmRankings);
    else
        showStaff(leagueHistoryStaffList(m_league, m_staffKind), PersonnelLeagueHistory);
}
