// PlayerListToolBar: its button, page switch and choices, the league lists' column sets; the list screens' list.
#include "ui/widgets/player_list_tool_bar.h"

#include "app/league/league_roster_lists.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/table.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QPushButton>

PlayerTable* makePlayerList(QWidget* parent, int iconHeight, bool teamColors)
{
    auto* table = new PlayerTable(parent);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new HeaderPlayerTable(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->initSorting();
    table->setIconSize(QSize(70, iconHeight));
    // With teamColors true nothing is set here, so the table keeps its own default.
    if (!teamColors)
        table->useTeamColors = 0;
    QObject::connect(header, &HeaderPlayerTable::changeEnter, table, &PlayerTable::prepareTooltip);
    return table;
}

PlayerListToolBar::PlayerListToolBar(QWidget* parent, const Shape& shape) : QWidget(parent), m_shape(shape)
{
    setObjectName(QStringLiteral("PlayerListToolBar"));
    // Only the parts chosen in the shape are built; filterButton() and pager() return null for the
    // others.
    if (m_shape.filter) {
        m_filter = new QPushButton(tr("FILTER"), this);
        m_filter->setObjectName(QStringLiteral("action_button"));
        m_filter->setGeometry(5, 5, 70, 25);
    }
    if (m_shape.pager) {
        m_pager = new PagerLabel(this);
        m_pager->setGeometry(80, 7, 225, 20);
    }
}

ComboBox* PlayerListToolBar::addChoice(int width, int listHeight)
{
    auto* box = new ComboBox(this);
    box->view()->setMinimumHeight(listHeight);
    // A box and its width share one index in the two lists, which layoutChoices() reads together,
    // so both must grow in step.
    m_choices.append(box);
    m_widths.append(width);
    layoutChoices();
    return box;
}

ComboBox* PlayerListToolBar::addContentChoice(int width, int listHeight)
{
    m_content = addChoice(width, listHeight);
    return m_content;
}

ComboBox* PlayerListToolBar::addSplitChoice(int width, int listHeight)
{
    m_split = addChoice(width, listHeight);
    // The item data carry the season part, but showSplit() selects by position, so the order of
    // these two items matters.
    m_split->addItem(tr("Regular Season"), 1);
    m_split->addItem(tr("Playoffs"), 5);
    m_split->hide();
    return m_split;
}

void PlayerListToolBar::place(int x, int y, int width)
{
    // The size has to be set first, because layoutChoices() counts from width(). With the default
    // shape the bar is 4 + 27 = 31 high.
    setGeometry(x, y, width, m_shape.choiceY + m_shape.choiceHeight);
    layoutChoices();
}

void PlayerListToolBar::layoutChoices()
{
    // In a bar 600 wide with the default shape and widths 150 and 120, right starts at 595, the
    // first box gets x 445, right drops to 440 and the second gets x 320. A hidden box keeps its
    // place.
    int right = width() - m_shape.rightMargin;
    for (int i = 0; i < m_choices.size(); ++i) {
        m_choices.at(i)->setGeometry(right - m_widths.at(i), m_shape.choiceY, m_widths.at(i), m_shape.choiceHeight);
        right -= m_widths.at(i) + m_shape.gap;
    }
}

bool PlayerListToolBar::showColumnSets(const QList<LeagueRosterEntry>& entries, int columnSet, int index)
{
    bool statistics = false;
    // Without a content choice nothing is filled, the split choice keeps its visibility and the
    // answer is false even for a statistics set.
    if (!m_content)
        return statistics;
    m_content->clear();
    for (const LeagueRosterEntry& entry : entries) {
        // A separator takes up a row of the combo box, so index has to count it: in A, separator,
        // B the entry B is at 2.
        if (entry.columnSet < 0)
            m_content->insertSeparator(m_content->count());
        else
            m_content->addItem(tr(entry.label));
        statistics = statistics || (entry.columnSet == columnSet && entry.statistics);
    }
    m_content->setCurrentIndex(index);
    if (m_split)
        m_split->setVisible(statistics);
    return statistics;
}

bool PlayerListToolBar::showLeagueRosterSets(int columnSet, bool fogOfWar)
{
    return showColumnSets(leagueRosterEntries(fogOfWar), columnSet, leagueRosterIndexOf(columnSet, fogOfWar));
}

void PlayerListToolBar::showSplit(int split)
{
    if (m_split)
        m_split->setCurrentIndex(split == 5 ? 1 : 0);
}
