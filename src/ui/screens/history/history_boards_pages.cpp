// HistoryBoardsPage and HistoryTopListPage: the record boards of a league, tournament or club and the hundred best
// careers or single seasons of one statistic.
#include "ui/screens/history/history_page_kinds.h"

#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/date_text.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"

#include <QtWidgets/QLabel>

namespace {

// The words a board row calls its statistic.
QString boardTitle(const LeagueHistoryBoardRow& row)
{
    return row.caption;
}

// The overload is picked by the row type, which lets the one showBoards template serve both kinds
// of row although their title fields differ in name.
QString boardTitle(const TeamHistoryBoardRow& row)
{
    return row.title;
}

}  // namespace

// ---- Record boards

HistoryBoardsPage::HistoryBoardsPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                     ScreenId screenId)
    : HistoryPage(parent, screenId, scope)
{
    // An older or damaged entry's kind shows the skaters.
    if (entry)
        m_kind = historyInt(*entry, restoreSubject(*entry), 0) == 1 ? 1 : 0;
    // Has to follow the restore above, because build() sets the selector from m_kind.
    build();
}

// The value pushed here is the one the constructor reads back at the index restoreSubject returns,
// so the two must change together.
void HistoryBoardsPage::saveHistoryState()
{
    pushPageHistory({m_kind});
}

// Makes the widgets but no rows; those come with updateScreen. The selector is wired to activated,
// which answers a user's choice and not setCurrentIndex, so setting the restored kind starts no
// refill.
void HistoryBoardsPage::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // the boards in their own order
    m_table->setIconSize(QSize(24, 14));
    m_kindBox = addSelector(0, {tr("Skaters"), tr("Goalies")});
    m_kindBox->setObjectName(clubScope() ? QStringLiteral("view_box") : QStringLiteral("kind_box"));
    m_kindBox->setCurrentIndex(m_kind);
    connect(m_kindBox, qOverload<int>(&ComboBox::activated), this, &HistoryBoardsPage::TableContentSlot);
}

// Lays a board out as one mirrored row: the season record in columns 0 to 4, the statistic's name
// in 5, the career record in 6 to 9. A side without a holder keeps its name and flag cells empty
// but still gets its value and link. The links carry the board's position in `boards`, so the list
// must keep the order that the board code lookups in openBoardLinkSlot count by.
template <class Row>
void HistoryBoardsPage::showBoards(const QVector<Row>& boards)
{
    // The league's links in its blue, the club's in the light bold of its pages.
    const QString linkStyle = clubScope() ? QStringLiteral("color: #D9E0FF;text-decoration:none;font-weight:bold")
                                          : QStringLiteral("color: #3EC6EF;text-decoration:none");
    for (int b = 0; b < boards.size(); ++b) {
        const Row& board = boards.at(b);
        auto* item = new TableItem(m_table);
        if (board.seasonHolder) {
            setPlayerCell(item, 0, board.seasonHolder);
            setFlagCell(item, 1, board.seasonHolder->GetNationIndex());
        }
        item->setText(2, board.seasonValue);
        item->setText(3, board.seasonText);
        // Board 3 gets the targets Season#3 in column 4 and Career#3 in column 6. The target keeps
        // the English word, which openBoardLinkSlot searches for, and just the visible word is
        // translated.
        for (int side = 0; side < 2; ++side) {
            const QString word = side == 0 ? QStringLiteral("Season") : QStringLiteral("Career");
            QLabel* link = setLinkCell(item, side == 0 ? 4 : 6,
                                       QStringLiteral("<a href=%1#%2 style=\"%3\">%4</a>")
                                           .arg(word)
                                           .arg(b)
                                           .arg(linkStyle, tr(word.toLatin1().constData())));
            link->setAlignment(Qt::AlignCenter);
            // The page's general link slot is cut off first, so that a click on a board link is
            // handled by openBoardLinkSlot and not by both.
            disconnect(link, &QLabel::linkActivated, this, &HistoryBoardsPage::openLinkSlot);
            connect(link, &QLabel::linkActivated, this, &HistoryBoardsPage::openBoardLinkSlot);
        }
        auto* caption = new QLabel(boardTitle(board));
        caption->setObjectName(QStringLiteral("PanelProfileLabel"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        // The table takes ownership of the label. A widget is used here for its word wrap, as long
        // names must fit a 220 px column.
        m_table->setItemWidget(item, 5, caption);
        item->setText(7, board.careerValue);
        if (board.careerHolder) {
            setFlagCell(item, 8, board.careerHolder->GetNationIndex());
            setPlayerCell(item, 9, board.careerHolder);
            // An item's text alignment does not reach a widget set on its cell, so the name's
            // label is aligned itself; the cast skips a cell that holds no label.
            if (auto* name = qobject_cast<QLabel*>(m_table->itemWidget(item, 9)))
                name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Columns 0 to 9 are the ones laid out in updateScreen, so the board's number in 10 is
        // data kept outside them.
        item->setData(10, Qt::DisplayRole, b);
        for (int c = 1; c <= 8; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
        item->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The subject is taken first because the scope's team, league and tournament decide what is
// fetched, and the columns are set before the rows that fill them.
void HistoryBoardsPage::updateScreen()
{
    takeSubject();
    m_table->clear();
    if (clubScope())
        m_table->setColumns({-1, 40, 90, 100, 90, 220, 90, 90, 40, -1},
                            {tr("SEASON RECORD"), QString(), tr("VALUE"), tr("SEASON"), QString(), tr("STATISTIC"),
                             QString(), tr("VALUE"), QString(), tr("CAREER LEADER")});
    else
        m_table->setColumns({-1, 40, 90, 110, 90, 220, 90, 90, 40, -1},
                            {tr("PLAYER"), QString(), tr("VALUE"), tr("YEAR"), tr("BOARD"), tr("STAT"), tr("BOARD"),
                             tr("VALUE"), QString(), tr("PLAYER")});
    m_table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_table->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    if (clubScope()) {
        showBoards(teamHistoryBoards(m_team, m_kind));
        return;
    }
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(
        m_league, m_tournament, m_kind, [this](int step, int steps) { progress(step, steps); });
    // Closed whether or not a league or tournament is on view, since the gathering above runs in
    // both cases.
    closeProgress();
    if (m_league || m_tournament)
        showBoards(boards);  // nothing on view: the columns alone
}

// The kind changes together with a refill, so the boards on view match the m_kind that
// openBoardLinkSlot uses to decode their links.
void HistoryBoardsPage::TableContentSlot(int index)
{
    m_kind = index == 1 ? 1 : 0;
    updateScreen();
}

// Turns a target such as Career#3 into the statistic's code for the kind on view, then opens the
// career or season list of that code. A number without a code, or a target with neither word,
// opens nothing.
void HistoryBoardsPage::openBoardLinkSlot(const QString& text)
{
    const int board = historyLinkNumber(text);
    const int code = clubScope() ? teamHistoryBoardCode(m_kind, board) : leagueHistoryBoardCode(m_kind, board);
    if (code < 0)
        return;
    const bool career = text.contains(QLatin1String("Career"));
    if (!career && !text.contains(QLatin1String("Season")))
        return;
    if (clubScope())
        openScreen((career ? ScreenRequest::teamHistoryLeaderboardsCareer(code)
                           : ScreenRequest::teamHistoryLeaderboardsSeason(code))
                       .withStrip());
    else
        openScreen((career ? ScreenRequest::leagueHistoryLeaderboardsCareer(code)
                           : ScreenRequest::leagueHistoryLeaderboardsSeason(code))
                       .withStrip());
}

// ---- The top-100 lists

HistoryTopListPage::HistoryTopListPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                       ScreenId screenId, int stat)
    : HistoryPage(parent, screenId, scope), m_stat(stat)
{
    // A history entry's statistic replaces the `stat` argument, with -1 as the fallback.
    if (entry)
        m_stat = historyInt(*entry, restoreSubject(*entry), -1);
    build();
}

// Read from the screen's id and not stored, so a page restored from the history needs no extra
// value to know which list it is.
bool HistoryTopListPage::seasons() const
{
    return screenId() ==
           (clubScope() ? ScreenId::TeamHistoryLeaderboardsSeason : ScreenId::LeagueHistoryLeaderboardsSeason);
}

void HistoryTopListPage::saveHistoryState()
{
    pushPageHistory({m_stat});
}

void HistoryTopListPage::build()
{
    buildFrame();
    m_table->setIconSize(QSize(24, 14));
}

// Serves the club's and the league's rows alike, as both name their fields the same. Columns 0, 2,
// 4, 6 and 8 are filled here and the odd ones between them are left alone.
template <class Row>
void HistoryTopListPage::showRows(const QVector<Row>& rows)
{
    for (const Row& row : rows) {
        auto* item = new TableItem(m_table);
        // Stored as a number, so that sorting puts rank 9 before rank 10, which text would
        // reverse.
        item->setData(0, Qt::DisplayRole, row.rank);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        setPlayerCell(item, 2, row.player);
        // A row may have no player: it then passes 0xFFFF for the nation here and -1 for the
        // player's id below.
        setFlagCell(item, 4, row.player ? row.player->GetNationIndex() : uint16_t(0xFFFF));
        if (seasons())
            item->setText(6, seasonText(uint16_t(row.year)));
        else
            item->setData(6, Qt::DisplayRole, row.gamesPlayed);
        item->setTextAlignment(6, Qt::AlignLeft | Qt::AlignVCenter);
        setFigureCell(item, 8, row.valueText, row.value);
        item->setTextAlignment(8, Qt::AlignLeft | Qt::AlignVCenter);
        markPlayerRow(item, row.player ? row.player->id : -1, row.retired);
    }
}

void HistoryTopListPage::updateScreen()
{
    takeSubject();
    const QString caption = clubScope() ? teamHistoryStatTitle(m_stat) : leagueHistoryStatCaption(m_stat);
    // An empty caption leaves the previous one in the header.
    if (!caption.isEmpty())
        m_caption = caption;
    // Sorting stays off until the rows are complete; otherwise the table could move a row while
    // its cells are still being set.
    m_table->setSortingEnabled(false);
    m_table->clear();
    // The club's list names the nation's column; the league's shows the flags alone.
    if (clubScope())
        setTopListHeader(tr("NAT"), seasons() ? tr("SEASON") : tr("GP"), m_caption);
    else
        setTopListHeader(QString(), seasons() ? tr("Season") : tr("GP"), m_caption);
    if (clubScope()) {
        const bool national = nationalView();
        showRows(seasons() ? teamHistorySeasonTop(m_team, m_stat, national)
                           : teamHistoryCareerTop(m_team, m_stat, national));
    } else {
        const QVector<LeagueHistoryTopRow> rows =
            seasons() ? leagueHistorySeasonTop(m_league, m_tournament, m_stat,
                                               [this](int step, int steps) { progress(step, steps); })
                      : leagueHistoryCareerTop(m_league, m_tournament, m_stat);
        // The career list reports no progress, but the call is shared by both branches.
        closeProgress();
        showRows(rows);
    }
    m_table->setSortingEnabled(true);
    // Every refill returns to rank order, whatever column the table was sorted by before.
    m_table->sortItems(0, Qt::AscendingOrder);
}
