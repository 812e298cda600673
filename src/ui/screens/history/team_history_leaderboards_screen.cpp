// TeamHistoryLeaderboardsScreen and the two top-100 lists: the boards from the club's record books and the hundred
// best careers or single seasons of one statistic.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// Returns the player's name as link HTML, or an empty string for a null player, so the callers can
// pass a row's player without checking it first. The flags are combined with OR, and LINK_RETIRED
// joins them when the player has retired.
QString playerLink(const CPlayer* player)
{
    return player ? player->GetLinkHtml(LINK_FULL_NAME | LINK_CAREER | (player->retired ? LINK_RETIRED : 0))
                  : QString();
}

// Builds a small centred label for the nation cell. It is created without a parent; the callers
// hand it to the table through setItemWidget. A null player gives an empty label, not a null
// pointer.
QLabel* flagLabel(const CPlayer* player)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("hof_flag"));
    label->setAlignment(Qt::AlignCenter);
    // The size check comes before at(), so a nation index at or past the end of the list counts as
    // no nation.
    const Nation* nation = player ? (player->nation < g_NationList.size() ? g_NationList.at(player->nation) : nullptr) : nullptr;
    if (nation) {
        // The flag is fitted into 24 by 14 with its proportions kept: a 48 by 32 picture becomes
        // 21 by 14. A nation without a picture shows its abbreviation, and the tooltip gives the
        // name in both cases.
        if (!nation->GetFlag().isNull())
            label->setPixmap(nation->GetFlag().scaled(24, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            label->setText(nation->GetAbbreviation());
        label->setToolTip(nation->GetName());
    }
    return label;
}

}  // namespace

// ---- The hub

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryLeaderboardsScreenId)
{
    build();
}

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryLeaderboardsScreenId)
{
    // The slots are read in the order saveHistoryState() writes them: team, then view. Both must
    // be set before build(), which puts m_view into the selector.
    m_team = teamHistoryTeamOf(entry, 0);
    // Anything but 1 becomes 0, so m_view stays a valid index into the two-entry selector and a
    // valid argument for the board lookups.
    m_view = historyInt(entry, 1, 0) == 1 ? 1 : 0;
    build();
}

TeamHistoryLeaderboardsScreen::~TeamHistoryLeaderboardsScreen() = default;

void TeamHistoryLeaderboardsScreen::saveHistoryState()
{
    // A missing team is stored as -1. Changing the order here means changing the indexes in the
    // restoring constructor too.
    pushScreenHistory({m_team ? m_team->id : -1, m_view}, kTeamHistoryLeaderboardsScreenId);
}

void TeamHistoryLeaderboardsScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // a table in its own order
    m_table->setIconSize(QSize(24, 14));
    m_viewBox = addSelector(0, {tr("Skaters"), tr("Goalies")});
    m_viewBox->setObjectName(QStringLiteral("view_box"));
    m_viewBox->setCurrentIndex(m_view);
    connect(m_viewBox, qOverload<int>(&ComboBox::activated), this, &TeamHistoryLeaderboardsScreen::TableContentSlot);
}

void TeamHistoryLeaderboardsScreen::updateScreen()
{
    takeSelectedTeam();
    m_table->clear();
    m_table->setColumns({-1, 40, 90, 100, 90, 220, 90, 90, 40, -1},
                        {tr("SEASON RECORD"), QString(), tr("VALUE"), tr("SEASON"), QString(), tr("STATISTIC"),
                         QString(), tr("VALUE"), QString(), tr("CAREER LEADER")});
    m_table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_table->headerItem()->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    const QVector<TeamHistoryBoardRow> boards = teamHistoryBoards(m_team, m_view);
    for (int r = 0; r < boards.size(); ++r) {
        const TeamHistoryBoardRow& board = boards.at(r);
        auto* item = new TableItem(m_table);
        // A board without a holder leaves the name and flag cells empty, but its title and both
        // links are still placed, so the lists behind it can be opened.
        if (board.seasonHolder) {
            setLinkCell(item, 0, playerLink(board.seasonHolder));
            m_table->setItemWidget(item, 1, flagLabel(board.seasonHolder));
        }
        item->setText(2, board.seasonValue);
        item->setText(3, board.seasonText);
        // The link carries the row number: row 3 becomes "Season#3". openBoardLinkSlot() turns
        // that number back into a statistic, so the rows must stay in the order
        // teamHistoryBoards() returned them.
        auto* season = setLinkCell(item, 4, QStringLiteral("<a href=Season#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                                           "font-weight:bold\">%2</a>").arg(r).arg(tr("Season")));
        season->setAlignment(Qt::AlignCenter);
        // "Season#3" refers to a row of this table and not to a player or page, so the click has
        // to reach openBoardLinkSlot() and not openLinkSlot().
        disconnect(season, &QLabel::linkActivated, this, &TeamHistoryLeaderboardsScreen::openLinkSlot);
        connect(season, &QLabel::linkActivated, this, &TeamHistoryLeaderboardsScreen::openBoardLinkSlot);
        auto* title = new QLabel(board.title);
        title->setObjectName(QStringLiteral("PanelProfileLabel"));
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        m_table->setItemWidget(item, 5, title);
        auto* career = setLinkCell(item, 6, QStringLiteral("<a href=Career#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                                           "font-weight:bold\">%2</a>").arg(r).arg(tr("Career")));
        career->setAlignment(Qt::AlignCenter);
        disconnect(career, &QLabel::linkActivated, this, &TeamHistoryLeaderboardsScreen::openLinkSlot);
        connect(career, &QLabel::linkActivated, this, &TeamHistoryLeaderboardsScreen::openBoardLinkSlot);
        item->setText(7, board.careerValue);
        if (board.careerHolder) {
            m_table->setItemWidget(item, 8, flagLabel(board.careerHolder));
            QLabel* name = setLinkCell(item, 9, playerLink(board.careerHolder));
            name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // These alignments apply to the text of the item. The cells filled with a label are
        // aligned on the label itself.
        for (int c = 1; c <= 8; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
        item->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TeamHistoryLeaderboardsScreen::TableContentSlot(int index)
{
    m_view = index == 1 ? 1 : 0;
    updateScreen();
}

// Decodes the links made in updateScreen(). For "Career#4" the hash is at position 6, the text
// after it gives row 4, and the word before it picks the career list over the season list.
void TeamHistoryLeaderboardsScreen::openBoardLinkSlot(const QString& text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash + 1 >= text.size())
        return;
    // A row number means a different statistic for skaters and goalies. Using m_view works because
    // TableContentSlot() rebuilds the table as soon as it changes the view.
    const int code = teamHistoryBoardCode(m_view, text.mid(hash + 1).toInt());
    if (code < 0)
        return;
    if (text.contains(QLatin1String("Career")))
        openScreen(ScreenRequest::teamHistoryLeaderboardsCareer(code).withStrip());
    else if (text.contains(QLatin1String("Season")))
        openScreen(ScreenRequest::teamHistoryLeaderboardsSeason(code).withStrip());
}

// ---- The top-100 lists

TeamHistoryLeaderListScreen::TeamHistoryLeaderListScreen(QWidget* parent, int stat, int screenId)
    : TeamHistoryPage(parent, screenId), m_stat(stat)
{
    build();
}

TeamHistoryLeaderListScreen::TeamHistoryLeaderListScreen(const ScreenHistoryEntry& entry, QWidget* parent,
                                                         int screenId)
    : TeamHistoryPage(parent, screenId)
{
    // The statistic is restored with the team, and an entry that lacks it gives -1. Both are in
    // place before build() runs.
    m_team = teamHistoryTeamOf(entry, 0);
    m_stat = historyInt(entry, 1, -1);
    build();
}

TeamHistoryLeaderListScreen::~TeamHistoryLeaderListScreen() = default;

void TeamHistoryLeaderListScreen::saveHistoryState()
{
    // One class serves the career list and the season list, so the entry is stored under the
    // page's own id and not a fixed one.
    pushScreenHistory({m_team ? m_team->id : -1, m_stat}, screenId());
}

void TeamHistoryLeaderListScreen::build()
{
    buildFrame();
    m_table->setIconSize(QSize(24, 14));
}

void TeamHistoryLeaderListScreen::updateScreen()
{
    takeSelectedTeam();
    // A statistic without a title keeps the m_title already set, which also heads the value column
    // below.
    const QString title = teamHistoryStatTitle(m_stat);
    if (!title.isEmpty())
        m_title = title;
    // With sorting on, a row could move while its cells are still being filled. Sorting returns
    // after the last row is complete.
    m_table->setSortingEnabled(false);
    m_table->clear();
    setTopListHeader(tr("NAT"), seasons() ? tr("SEASON") : tr("GP"), m_title);
    const bool national = teamHistoryNationalMode();
    const QVector<TeamHistoryTopRow> rows =
        seasons() ? teamHistorySeasonTop(m_team, m_stat, national) : teamHistoryCareerTop(m_team, m_stat, national);
    for (const TeamHistoryTopRow& row : rows) {
        auto* item = new TableItem(m_table);
        // The rank is stored as a number, so 2 sorts before 10; as text, "10" would come first.
        item->setData(0, Qt::DisplayRole, row.rank);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        setLinkCell(item, 2, playerLink(row.player));
        m_table->setItemWidget(item, 4, flagLabel(row.player));
        if (seasons())
            item->setText(6, seasonText(uint16_t(row.year)));
        else
            item->setData(6, Qt::DisplayRole, row.gamesPlayed);
        setFigureCell(item, 8, row.valueText, row.value);
        item->setTextAlignment(8, Qt::AlignLeft | Qt::AlignVCenter);
        // A row whose player is null is marked with the id -1.
        markPlayerRow(item, row.player ? row.player->id : -1, row.retired);
    }
    m_table->setSortingEnabled(true);
    // Ascending rank restores the order of the list, whichever column was sorted before the
    // refresh.
    m_table->sortItems(0, Qt::AscendingOrder);
}
