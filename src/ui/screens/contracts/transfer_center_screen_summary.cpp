// TransferSummaryScreen: the column of club blocks with their players added and lost, the ranking beside it and the
// links, filled from the core's transfer summary.
#include "ui/screens/contracts/transfer_center_screen.h"

#include "app/navigation/screen_request.h"
#include "app/contracts/transfer_summary.h"
#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// Shows a league's transfer balance as a scrolling column of club blocks beside a ranked list of
// the clubs. Both constructors run buildScreen, which creates the fixed widgets once and ends in
// updateScreen; that reloads the club list, refills the ranking and only marks the blocks as
// unbuilt. Scrolling, resizing and refreshing then call buildVisibleBlocks, which hands missing
// blocks to buildBlock. The club list, the built flags and the vertical position share one index:
// block i belongs to club i and starts at i times this height.
constexpr int kBlockHeight = 180;

// Makes one of a block's two tables, still without rows or position. The table belongs to the
// given parent, so it is deleted along with the block. The four widths match the position, player,
// via and value cells buildBlock fills.
Table* blockTable(QWidget* parent, CTeam* headerStyle)
{
    auto* table = new Table(parent);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    table->setUniformRowHeights(false);
    table->setIconSize(QSize(26, 14));
    table->setSortingEnabled(false);
    table->setColumns({35, 0, 95, 50}, {});
    table->setHeaderStyle(headerStyle);
    return table;
}

}  // namespace

TransferSummaryScreen::TransferSummaryScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TransferSummary)
{
    m_teamId = subjectClub();
    buildScreen();
}

// Restores a screen from its history entry. The row and scroll position have to be set before
// buildScreen, because the refresh at its end applies them. Negative values are raised to 0, and
// an entry without a club falls back to the subject club.
TransferSummaryScreen::TransferSummaryScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TransferSummary)
{
    m_teamId = historyInt(entry, 0, subjectClub());
    m_rankingRow = std::max(0, historyInt(entry, 1, 0));
    m_scrollValue = std::max(0, historyInt(entry, 2, 0));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    buildScreen();
}

TransferSummaryScreen::~TransferSummaryScreen() = default;

void TransferSummaryScreen::saveHistoryState()
{
    if (m_scroll)
        m_scrollValue = m_scroll->verticalScrollBar()->value();
    // With no current row the index is -1, which is stored as row 0.
    if (m_ranking)
        m_rankingRow = std::max(0, m_ranking->indexOfTopLevelItem(m_ranking->currentItem()));
    // The order of these values is the entry format: the history constructor reads them back by
    // position as 0, 1 and 2.
    pushScreenHistory({m_teamId, m_rankingRow, m_scrollValue}, ScreenId::TransferSummary);
}

// Creates the widgets that live as long as the screen, then fills them. Widgets that depend on the
// league's data belong in updateScreen or buildBlock, since this runs once per screen.
void TransferSummaryScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    m_blockBox = new BackgroundLabel(this, QString());
    m_blockBox->setObjectName(QStringLiteral("no_bg"));
    if (auto* title = m_blockBox->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    // Three quarters of the width go to the blocks, with 5 pixel margins and gap. At W = 1000 the
    // block box spans 5 to 755 and the ranking box starts at 760, 235 wide, ending at 995.
    const int BW = int(W * 0.75);
    m_blockBox->setGeometry(5, 5, BW, H - 10);
    m_rankingBox = new BackgroundLabel(this, tr("TEAMS / VALUE GAINED"));
    m_rankingBox->setGeometry(BW + 10, 5, W - BW - 15, H - 10);
    if (auto* title = m_rankingBox->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->setGeometry(0, 5, m_rankingBox->width(), 20);

    m_scroll = new QScrollArea(m_blockBox);
    m_scroll->setObjectName(QStringLiteral("scheduleArea"));
    m_scroll->setGeometry(0, 0, m_blockBox->width(), m_blockBox->height());
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* style = new QCommonStyle();
    // setStyle does not take ownership of a style, so the scroll area is made its parent to have
    // it deleted with it.
    style->setParent(m_scroll);
    m_scroll->setStyle(style);

    // The screen is only the first parent: setWidget in updateScreen moves this label into the
    // scroll area.
    m_content = new QLabel(this);
    m_content->setObjectName(QStringLiteral("transparent"));

    m_ranking = new Table(m_rankingBox);
    m_ranking->setObjectName(QStringLiteral("NoHover"));
    auto* header = new Header(m_ranking);
    header->setObjectName(QStringLiteral("Header"));
    m_ranking->setHeader(header);
    connect(header, &Header::changeEnter, m_ranking, &Table::prepareTooltip);
    m_ranking->setUniformRowHeights(false);
    m_ranking->setIconSize(QSize(26, 14));
    m_ranking->setSortingEnabled(false);
    m_ranking->setGeometry(0, 35, m_rankingBox->width(), m_rankingBox->height() - 40);
    connect(m_ranking, &Table::BackSlotClicked, this, &TransferSummaryScreen::BackSlotClicked);
    connect(m_ranking, &Table::NextSlotClicked, this, &TransferSummaryScreen::NextSlotClicked);
    // Connected before the first refresh; until that has sized the built flags, buildVisibleBlocks
    // returns at once.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TransferSummaryScreen::buildVisibleBlocks);
    updateScreen();
}

void TransferSummaryScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Setting the geometry can trigger another resize event; the comparison ends that loop
        // once the size and position fit.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // A taller scroll area can bring further blocks into view without any scrolling.
    buildVisibleBlocks();
}

// Reloads everything from the current league and date. The league comes from the subject club,
// while the header colours come from the manager's club, which may be a different one. Without a
// league it returns early and leaves the present contents standing.
void TransferSummaryScreen::updateScreen()
{
    // The blocks leave room for the scroll bar beside them.
    const int U = m_scroll->width() - 15;
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* managerClub = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    const CTeam* current = CTeam::get(subjectClub());
    const CLeague* league = current ? CLeague::get(current->GetLeagueId()) : nullptr;
    if (!league)
        return;

    // The blocks of the last refresh go with their content widget, which the scroll area owns once it is set.
    if (m_scroll->widget() == m_content)
        m_scroll->takeWidget();
    const QList<QWidget*> oldBlocks = m_content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The label itself is reused; only its direct children, the block backgrounds, are deleted,
    // and each takes its title, logo and tables with it.
    qDeleteAll(oldBlocks);
    m_ranking->clear();
    m_ranking->setColumns({35, 23, 0, 50}, {tr("POS"), QString(), tr("TEAM"), tr("VAL")});
    m_ranking->setHeaderStyle(managerClub);

    m_clubs = transferSummaryClubs(*league, worldCurrentDate());
    const QList<TransferSummaryClub>& clubs = m_clubs;
    // Clubs, flags, header club and content width must all be renewed before setWidget: it resets
    // the scroll bar to 0, and that change can already call buildVisibleBlocks.
    m_blockBuilt.assign(size_t(clubs.size()), 0);
    m_headerClub = managerClub;
    // The full height is reserved before any block exists, so the scroll range is right from the
    // start: 30 clubs give 5400 pixels. An empty list still gets a height of 1.
    m_content->setGeometry(0, 0, U, std::max(1, int(clubs.size()) * kBlockHeight));
    m_scroll->setWidget(m_content);

    int rank = 0;
    // The ranking has its own order, so a row number here is not a block index. Clubs with equal
    // values still get successive positions.
    for (const TransferSummaryClub& block : transferSummaryRanking(clubs)) {
        auto* item = new TableItem(m_ranking);
        item->setData(0, Qt::DisplayRole, ++rank);
        item->setTextAlignment(0, Qt::AlignCenter);
        const QImage& image = block.club->GetLogo();
        if (!image.isNull())
            item->setIcon(1, QIcon(QPixmap::fromImage(image)));
        auto* link = new QLabel(QStringLiteral("<a href=Team#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                               "font-weight:bold\">")
                                        .arg(block.club->id) +
                                    block.club->GetFullName(-1) + QStringLiteral("</a>"),
                                this);
        link->setObjectName(QStringLiteral("table_click"));
        connect(link, &QLabel::linkActivated, this, &TransferSummaryScreen::openLabelLinkSlot);
        // The table takes ownership of the label here, so clearing the ranking at the next refresh
        // deletes it too.
        m_ranking->setItemWidget(item, 2, link);
        item->setText(3, transferSummaryValueText(block.gained()));
        item->setTextAlignment(3, Qt::AlignCenter);
    }
    // The stored row may lie beyond a list that has become shorter. The row is scrolled into view,
    // not selected.
    if (m_rankingRow >= 0 && m_rankingRow < m_ranking->topLevelItemCount())
        m_ranking->scrollToItem(m_ranking->topLevelItem(m_rankingRow));
    // Puts back the position last stored by the history or a clicked link, after setWidget has
    // reset the bar.
    m_scroll->verticalScrollBar()->setValue(m_scrollValue);
    buildVisibleBlocks();  // the value may not have changed
}

// Builds the blocks from the first one in view to one past the last, skipping those already built.
// Scrolled to 400 with an area 700 high, first is 400 / 180 = 2 and last is 1100 / 180 + 1 = 7.
// Blocks jumped over stay unbuilt until they come into view.
void TransferSummaryScreen::buildVisibleBlocks()
{
    if (!m_scroll || m_blockBuilt.empty())
        return;
    const int top = m_scroll->verticalScrollBar()->value();
    const int first = std::max(0, top / kBlockHeight);
    // The area has no frame and no horizontal bar: its viewport is as tall as itself, laid out or not.
    const int last = std::min(int(m_blockBuilt.size()) - 1, (top + m_scroll->height()) / kBlockHeight + 1);
    for (int i = first; i <= last; ++i)
        if (!m_blockBuilt[size_t(i)])
            buildBlock(i);
}

// Builds the block at the given index, which must be valid in both m_clubs and m_blockBuilt. The
// caller checks the flag; calling this twice for an index would stack a second block on the first.
void TransferSummaryScreen::buildBlock(int index)
{
    m_blockBuilt[size_t(index)] = 1;
    const int U = m_content->width();
    // With U = 700 each table is 280 wide: the first starts at 105, the second at 395 and ends at
    // 675, inside a background 685 wide.
    const int T = (U - 100) / 2 - 20;  // each of the two tables beside the logo
    const TransferSummaryClub& block = m_clubs.at(index);
    CTeam* club = block.club;
    const int y = kBlockHeight * index;
    // The block's widgets stand on its background.
    auto* background = new QLabel(m_content);
    background->setObjectName(QStringLiteral("BackgroundLabel"));
    // Three pixels less than the block height, which leaves a gap between neighbouring blocks.
    background->setGeometry(0, y, U - 15, 177);
    auto* title = new QLabel(club->GetFullName(-1).toUpper(), background);
    title->setObjectName(QStringLiteral("BoxHeaderLabel"));
    title->setGeometry(5, 5, U - 25, 20);
    auto* logo = new QLabel(background);
    logo->setGeometry(5, 25, 100, 100);
    logo->setAlignment(Qt::AlignCenter);
    const QImage& image = club->GetLogo();
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(image).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* record = new QLabel(club->GetRecordPointsText(), background);
    record->setAlignment(Qt::AlignCenter);
    record->setGeometry(5, 130, 100, 23);

    const struct
    {
        const TransferSummaryTable* rows;
        const char* heading;
        int x;
    } tables[] = {{&block.added, QT_TR_NOOP(" Player Added"), 105},
                  {&block.lost, QT_TR_NOOP(" Player Lost"), 105 + T + 10}};
    for (const auto& part : tables) {
        Table* table = blockTable(background, m_headerClub);
        table->setGeometry(part.x, 30, T, 140);
        // The headings are an ordinary first row of label cells. A club without moves therefore
        // still shows this row and a total of 0 players.
        auto* headingRow = new TableItem(table);
        const QStringList headings = {tr(" POS"), tr(part.heading), tr("Via"), tr("Val.")};
        for (int c = 0; c < 4; ++c) {
            auto* cell = new HeaderLabel(this);
            cell->setObjectName(QStringLiteral("header_teamcolor"));
            cell->setText(headings.at(c));
            // The skin's heading style for table rows; the club's banner style is for page titles.
            cell->setAlignment((c == 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            table->setItemWidget(headingRow, c, cell);
        }
        for (const TransferSummaryRow& row : part.rows->rows) {
            auto* item = new TableItem(table);
            item->setText(0, row.player->GetPositionShort(false));
            auto* link = new QLabel(QString(row.player->GetLinkHtml(LINK_FULL_NAME)), this);
            link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            connect(link, &QLabel::linkActivated, this, &TransferSummaryScreen::open_label_link);
            table->setItemWidget(item, 1, link);
            item->setText(2, row.via);
            item->setText(3, transferSummaryValueText(row.value));
            item->setTextAlignment(3, Qt::AlignCenter);
        }
        auto* totalRow = new TableItem(table);
        table->setItemWidget(totalRow, 1, new QLabel(tr("Total: %1 Players").arg(part.rows->rows.size()), this));
        auto* blank = new QLabel(QString(), this);
        blank->setObjectName(QStringLiteral("bold_no_bg"));
        table->setItemWidget(totalRow, 2, blank);
        auto* total = new QLabel(transferSummaryValueText(part.rows->total), this);
        total->setObjectName(QStringLiteral("bold_no_bg"));
        total->setAlignment(Qt::AlignCenter);
        table->setItemWidget(totalRow, 3, total);
    }
    // Children added to a parent that is already visible stay hidden until shown, as happens when
    // scrolling builds a block. This shows the background with everything on it.
    background->show();
}

// Handles the ranking's club links: "Team#17" opens the roster of club 17. Links without "Team",
// with nothing after the hash or with an id that finds no club are ignored.
void TransferSummaryScreen::openLabelLinkSlot(QString text)
{
    m_scrollValue = m_scroll->verticalScrollBar()->value();
    if (!text.contains(QStringLiteral("Team")))
        return;
    const int hash = text.indexOf(QLatin1Char('#'));
    const QString tail = hash < 0 ? text : text.mid(hash + 1);
    if (hash >= 0 && tail.isEmpty())
        return;
    const int id = tail.toInt();
    if (id < 0 || !CTeam::get(id))
        return;
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}

// Handles the player links in the blocks, which are passed on through the signal instead of being
// opened here. The scroll position is stored first, so a later refresh returns to it.
void TransferSummaryScreen::open_label_link(QString link)
{
    m_scrollValue = m_scroll->verticalScrollBar()->value();
    emit openLabelLink(link);
}
