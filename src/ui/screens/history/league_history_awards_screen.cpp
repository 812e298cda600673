// LeagueHistoryAwardsScreen: the box, the group combo and the table over the core's award history, the description
// row kept on top under any sort.
#include "ui/screens/history/league_history_awards_screen.h"

#include "app/history/award_history.h"
#include "app/history/league_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/screens/history/history_page.h"
#include "ui/screens/history/history_style.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QVariant>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The description row: first whichever way a column is sorted.
class DescriptionRow : public TableItem
{
public:
    explicit DescriptionRow(QTreeWidget* parent) : TableItem(parent) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const bool ascending = !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        return &other != this && ascending;
    }
};

class SeasonRow : public TableItem
{
public:
    explicit SeasonRow(QTreeWidget* parent) : TableItem(parent) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        if (dynamic_cast<const DescriptionRow*>(&other)) {
            const bool ascending = !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            return !ascending;
        }
        return TableItem::operator<(other);
    }
};

}  // namespace

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::LeagueHistoryAwards) {}

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueHistoryAwards)
{
    const int league = historyInt(entry, 0, -1);
    const int tournament = historyInt(entry, 1, -1);
    m_league = league >= 0 ? g_LeagueList.value(league) : nullptr;
    m_tournament = tournament >= 0 ? g_TournamentList.value(tournament) : nullptr;
    m_awardGroup = historyInt(entry, 2, 0);
}

LeagueHistoryAwardsScreen::~LeagueHistoryAwardsScreen() = default;

void LeagueHistoryAwardsScreen::saveHistoryState()
{
    pushScreenHistory({m_league ? m_league->GetId() : -1, m_tournament ? m_tournament->m_iId : -1, m_awardGroup},
                      ScreenId::LeagueHistoryAwards);
}

void LeagueHistoryAwardsScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setStyleSheet(QLatin1String(historyScreenStyle()));
    placeInContentArea(this);
    m_box = new BackgroundLabel(this, QString());
    m_box->setObjectName(QStringLiteral("history_box"));
    // The box has no title: its title line stays out of the way.
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    m_header = new Header(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("NoHover"));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setHeader(m_header);
    m_table->setGeometry(0, 35, m_box->width(), m_box->height() - 45);
    m_table->setIconSize(QSize(70, 15));
    m_table->setUniformRowHeights(false);  // the description row is one line, a winner's cell two
    m_header->setSortIndicator(0, Qt::AscendingOrder);  // the seasons as the screen adds them
    m_header->setSortIndicatorShown(true);
    m_header->setSectionsClickable(true);
    m_table->setSortingEnabled(true);
    connect(m_header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::BackSlotClicked, this, &LeagueHistoryAwardsScreen::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &LeagueHistoryAwardsScreen::NextSlotClicked);
    m_groupBox = new ComboBox(m_box);
    m_groupBox->setGeometry(m_table->width() - 185, 5, 180, 25);
    m_groupBox->view()->setMinimumHeight(34);
    connect(m_groupBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistoryAwardsScreen::TableContentSlot);
    updateScreen();
}

void LeagueHistoryAwardsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeInContentArea(this);
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

void LeagueHistoryAwardsScreen::TableContentSlot(int index)
{
    const QVariant group = m_groupBox->itemData(index);
    if (!group.isValid())
        return;
    m_awardGroup = group.toInt();
    updateScreen();
}

void LeagueHistoryAwardsScreen::updateScreen()
{
    if (!m_table)
        return;
    // The league or tournament the other league history pages show: the national teams' tournament while their view
    // is on (a club league selected under it is not the subject), else the league, or the tournament chosen for the
    // league screens when no league is; the page's own, not whatever is selected when its group box refreshes it.
    const LeagueHistorySubject subject = leagueHistorySubjectOf(this->subject());
    if (subject.tournamentView) {
        m_league = nullptr;
        m_tournament = subject.tournament;
        emit updateUpperAreaInfo(-1, -1, nullptr, -1, -1, -1, false, false, -1, m_tournament ? m_tournament->m_iId : -1);
        m_groupBox->hide();
    } else {
        m_league = g_LeagueList.value(subjectLeague());
        m_tournament = nullptr;
        emit updateUpperAreaInfo(-1, int(subjectLeague()), nullptr, -1, -1, -1, false, false, -1, -1);
        m_groupBox->show();
        // Only the groups the league's awards fill are offered: a page asked for that it has not shows the first.
        m_awardGroup = offeredAwardGroup(m_league, m_awardGroup);
        m_groupBox->clear();
        for (int group : awardGroupsOffered(m_league))
            m_groupBox->addItem(tr(awardGroupName(group)), group);
        m_groupBox->setCurrentIndex(std::max(0, m_groupBox->findData(m_awardGroup)));
    }
    // The table starts under the group box, or at the box's top when there is no group to choose: no empty band
    // above its header.
    QRect place = m_table->geometry();
    place.setTop(m_groupBox->isHidden() ? 5 : 35);
    m_table->setGeometry(place);
    const AwardHistoryTable table = awardHistoryTable(m_league, m_tournament, m_awardGroup);
    if (!table.shown)
        return;
    clearTableSortRoles();  // the cells' own values decide a header sort
    m_table->setSortingEnabled(false);
    m_table->clear();
    const int n = table.titles.size();
    QList<int> widths{100};
    QStringList labels{m_league ? tr("SEASON") : tr("YEAR")};
    for (int k = 0; k < n; ++k) {
        widths << -1;
        labels << table.titles.at(k).toUpper();
    }
    m_table->setColumns(widths, labels);
    for (int c = 0; c <= n; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    auto* description = new DescriptionRow(m_table);
    for (int k = 0; k < n; ++k)
        description->setText(k + 1, table.descriptions.at(k));
    for (const AwardHistoryRow& row : table.rows) {
        auto* item = new SeasonRow(m_table);
        item->setSizeHint(0, QSize(0, 38));  // the winner's name and his figure line
        if (m_league)
            item->setText(0, row.seasonLabel);
        else
            item->setData(0, Qt::DisplayRole, row.season);
        for (int k = 0; k < n; ++k) {
            if (row.cells.at(k).isEmpty())
                continue;
            auto* label = new QLabel(row.cells.at(k));
            label->setObjectName(QStringLiteral("TableClick"));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setWordWrap(true);
            connect(label, &QLabel::linkActivated, this, &LeagueHistoryAwardsScreen::openLabelLink);
            m_table->setItemWidget(item, k + 1, label);
        }
    }
    m_table->setSortingEnabled(true);
}

void LeagueHistoryAwardsScreen::OpenStaffSlot(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !item)
        return;
    // Only a cell that holds a staff member's number opens a profile: a season's label is no one's.
    bool ok = false;
    const int id = item->text(m_staffColumn).toInt(&ok);
    if (!ok || !CPersonal::get(id))
        return;
    openScreen(ScreenRequest::staffInfo(id));
}
