// LeagueHistoryLeaderboardsScreen and the two top-100 lists of a league or tournament, and the link and cell
// helpers of the league's record and list pages.
#include "ui/screens/history/league_history_record_screens.h"

#include "app/history/league_history_records.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

// ---- The pages' common part

LeagueRecordPage::LeagueRecordPage(QWidget* parent, int screenId) : LeagueHistoryPage(parent, screenId) {}

// The prefixes are matched with their case: "player" and "personal" links leave the page through
// the openLabelLink signal, and any other text falls through to LeagueHistoryPage. A new kind of
// person link needs its prefix added here, or the base class gets it.
void LeagueRecordPage::openLinkSlot(const QString& text)
{
    // A person's page is the program's to open; years and clubs are the family's.
    if (text.startsWith(QLatin1String("player")) || text.startsWith(QLatin1String("personal"))) {
        emit openLabelLink(text);
        return;
    }
    LeagueHistoryPage::openLinkSlot(text);
}

// A null player leaves the cell as it is, so callers may pass a board's missing holder. The label
// is aligned left after setLinkCell has made it; a caller that wants another alignment must set it
// afterwards, as the career side of the leaderboards does.
void LeagueRecordPage::setPlayerCell(TableItem* item, int column, const CPlayer* player)
{
    if (!player)
        return;
    QLabel* label = setLinkCell(item, column, leagueHistoryPlayerLink(*player));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Puts a label in the cell in every case. A nation index past the end of g_NationList, or an empty
// slot in the list, gives a blank label without a tooltip instead of an out-of-range read.
void LeagueRecordPage::setFlagCell(TableItem* item, int column, uint16_t nation)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("hof_flag"));
    label->setAlignment(Qt::AlignCenter);
    const Nation* n = nation < g_NationList.size() ? g_NationList.at(nation) : nullptr;
    if (n) {
        // The flag is fitted inside 24 by 14 with its proportions kept, so a 48 by 32 image
        // becomes 21 by 14. A nation without an image shows its abbreviation.
        if (!n->GetFlag().isNull())
            label->setPixmap(n->GetFlag().scaled(24, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            label->setText(n->GetAbbreviation());
        label->setToolTip(n->GetName());
    }
    m_table->setItemWidget(item, column, label);
}

// Callback for the long history computations. A negative step announces the start, with steps as
// the total for the bar; later calls move the bar to step. m_progressOpen records that a bar was
// opened, so that closeProgress knows whether there is one to close.
void LeagueRecordPage::progress(int step, int steps)
{
    if (step < 0) {
        m_progressOpen = true;
        emit OpenProgressBar(steps);
        return;
    }
    emit UpdateProgressBar(step, tr("Processing"));
}

// May be called after any computation, even one that never reported a start: the close signal goes
// out only if progress opened a bar, and only once for it.
void LeagueRecordPage::closeProgress()
{
    if (!m_progressOpen)
        return;
    m_progressOpen = false;
    emit CloseProgressBar();
}

// ---- Record boards

LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(QWidget* parent)
    : LeagueRecordPage(parent, kLeagueHistoryLeaderboardsScreenId)
{
    build();
}

// The subject and the kind are restored before build, because build sets the combo from m_kind.
// The kind is read at index 2, which must stay the place where saveHistoryState appends it after
// the subject's values.
LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, kLeagueHistoryLeaderboardsScreenId)
{
    restoreSubject(entry);
    // An older or damaged entry's kind shows the skaters.
    m_kind = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    build();
}

LeagueHistoryLeaderboardsScreen::~LeagueHistoryLeaderboardsScreen() = default;

void LeagueHistoryLeaderboardsScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_kind;
    pushScreenHistory(state, kLeagueHistoryLeaderboardsScreenId);
}

void LeagueHistoryLeaderboardsScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // the boards in their own order
    m_table->setIconSize(QSize(24, 14));
    // The order of the entries is the meaning of m_kind: index 0 is skaters and 1 is goalies.
    // TableContentSlot and the history entry rely on the same numbers.
    m_kindBox = addSelector(0, {tr("Skaters"), tr("Goalies")});
    m_kindBox->setObjectName(QStringLiteral("kind_box"));
    m_kindBox->setCurrentIndex(m_kind);
    connect(m_kindBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistoryLeaderboardsScreen::TableContentSlot);
}

// Fills one row per board, laid out as a mirror: the season record in columns 0 to 3, the career
// record in 7 to 9, the stat's caption in 5, and the links to the two full lists in 4 and 6. A
// side without a holder keeps its value but gets no name or flag.
void LeagueHistoryLeaderboardsScreen::updateScreen()
{
    takeSubject();
    m_table->clear();
    m_table->setColumns({-1, 40, 90, 110, 90, 220, 90, 90, 40, -1},
                        {tr("PLAYER"), QString(), tr("VALUE"), tr("YEAR"), tr("BOARD"), tr("STAT"), tr("BOARD"),
                         tr("VALUE"), QString(), tr("PLAYER")});
    m_table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_table->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(
        m_league, m_tournament, m_kind, [this](int step, int steps) { progress(step, steps); });
    // Closed before the check for an empty subject, so the early return cannot leave a progress
    // bar open.
    closeProgress();
    if (!m_league && !m_tournament)
        return;  // nothing on view: the columns alone
    for (int b = 0; b < boards.size(); ++b) {
        const LeagueHistoryBoardRow& board = boards.at(b);
        auto* item = new TableItem(m_table);
        if (board.seasonHolder) {
            setPlayerCell(item, 0, board.seasonHolder);
            setFlagCell(item, 1, board.seasonHolder->GetNationIndex());
        }
        item->setText(2, board.seasonValue);
        item->setText(3, board.seasonText);
        // The link target keeps the untranslated word and the row number, while tr changes just
        // the visible text. Row 3 thus carries "Season#3" in column 4 and "Career#3" in column 6,
        // and openBoardLinkSlot can tell them apart in any language.
        for (int side = 0; side < 2; ++side) {
            const QString word = side == 0 ? QStringLiteral("Season") : QStringLiteral("Career");
            QLabel* link = setLinkCell(item, side == 0 ? 4 : 6,
                                       QStringLiteral("<a href=%1#%2 style=\"color: #3EC6EF;text-decoration:none\">"
                                                      "%3</a>").arg(word).arg(b).arg(tr(word.toLatin1().constData())));
            link->setAlignment(Qt::AlignCenter);
            // A board link must reach openBoardLinkSlot alone; with openLinkSlot still connected,
            // one click would also be handled as an ordinary history link.
            disconnect(link, &QLabel::linkActivated, this, &LeagueHistoryLeaderboardsScreen::openLinkSlot);
            connect(link, &QLabel::linkActivated, this, &LeagueHistoryLeaderboardsScreen::openBoardLinkSlot);
        }
        auto* caption = new QLabel(board.caption);
        caption->setObjectName(QStringLiteral("PanelProfileLabel"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        m_table->setItemWidget(item, 5, caption);
        item->setText(7, board.careerValue);
        if (board.careerHolder) {
            setFlagCell(item, 8, board.careerHolder->GetNationIndex());
            setPlayerCell(item, 9, board.careerHolder);
            // setPlayerCell has just aligned the name left; the career holder is turned to the
            // right edge to match the header of column 9.
            if (auto* name = qobject_cast<QLabel*>(m_table->itemWidget(item, 9)))
                name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setData(10, Qt::DisplayRole, b);
        for (int c = 1; c <= 8; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
}

// Bound to activated, which Qt sends for a user's choice and not for setCurrentIndex, so setting
// the combo in build does not refill the table.
void LeagueHistoryLeaderboardsScreen::TableContentSlot(int index)
{
    m_kind = index == 1 ? 1 : 0;
    updateScreen();
}

// The row number in the link means a board only together with m_kind. The two stay in step because
// TableContentSlot refills the table whenever it changes the kind. A negative code means there is
// no such board, and nothing opens.
void LeagueHistoryLeaderboardsScreen::openBoardLinkSlot(const QString& text)
{
    const int code = leagueHistoryBoardCode(m_kind, historyLinkNumber(text));
    if (code < 0)
        return;
    m_stat = code;
    if (text.contains(QLatin1String("Career")))
        openScreen(ScreenRequest::leagueHistoryLeaderboardsCareer(code).withStrip());
    else if (text.contains(QLatin1String("Season")))
        openScreen(ScreenRequest::leagueHistoryLeaderboardsSeason(code).withStrip());
}

// ---- The top-100 lists

LeagueHistoryLeaderListScreen::LeagueHistoryLeaderListScreen(QWidget* parent, int stat, int screenId)
    : LeagueRecordPage(parent, screenId), m_stat(stat)
{
    build();
}

// An entry without a stat gives -1. As in the other constructor, m_stat is set before build runs.
LeagueHistoryLeaderListScreen::LeagueHistoryLeaderListScreen(const ScreenHistoryEntry& entry, QWidget* parent,
                                                             int screenId)
    : LeagueRecordPage(parent, screenId)
{
    restoreSubject(entry);
    m_stat = historyInt(entry, 2, -1);
    build();
}

LeagueHistoryLeaderListScreen::~LeagueHistoryLeaderListScreen() = default;

// Saved under screenId() and not a fixed constant, because this class serves both the season and
// the career list.
void LeagueHistoryLeaderListScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_stat;
    pushScreenHistory(state, screenId());
}

void LeagueHistoryLeaderListScreen::build()
{
    buildFrame();
    m_table->setIconSize(QSize(24, 14));
}

void LeagueHistoryLeaderListScreen::updateScreen()
{
    takeSubject();
    const QString caption = leagueHistoryStatCaption(m_stat);
    // A stat without a caption keeps the heading the page already had.
    if (!caption.isEmpty())
        m_caption = caption;
    // Sorting is off while rows are added; otherwise Qt could move a row each time one of its
    // cells is set.
    m_table->setSortingEnabled(false);
    m_table->clear();
    setTopListHeader(QString(), seasons() ? tr("Season") : tr("GP"), m_caption);
    // Only the season list is given the progress callback. For the career list the closeProgress
    // below finds no open bar and does nothing.
    const QVector<LeagueHistoryTopRow> rows =
        seasons() ? leagueHistorySeasonTop(m_league, m_tournament, m_stat,
                                           [this](int step, int steps) { progress(step, steps); })
                  : leagueHistoryCareerTop(m_league, m_tournament, m_stat);
    closeProgress();
    for (const LeagueHistoryTopRow& row : rows) {
        auto* item = new TableItem(m_table);
        // Stored as a number, so that rank 2 compares lower than rank 10; as text, "10" would come
        // first.
        item->setData(0, Qt::DisplayRole, row.rank);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        setPlayerCell(item, 2, row.player);
        // Each row must carry a player: setPlayerCell accepts null, but the nation here and the id
        // further down are read straight from the pointer.
        setFlagCell(item, 4, row.player->GetNationIndex());
        if (seasons())
            item->setText(6, seasonText(uint16_t(row.year)));
        else
            item->setData(6, Qt::DisplayRole, row.gamesPlayed);
        item->setTextAlignment(6, Qt::AlignLeft | Qt::AlignVCenter);
        setFigureCell(item, 8, row.valueText, row.value);
        item->setTextAlignment(8, Qt::AlignLeft | Qt::AlignVCenter);
        markPlayerRow(item, row.player->id, row.retired);
    }
    m_table->setSortingEnabled(true);
    // Turning sorting on again orders the rows by whatever column the header last showed, so the
    // rank order is set after it.
    m_table->sortItems(0, Qt::AscendingOrder);
}
