// StatsBox: the comparison's rows, made once and rewritten at every refresh.
#include "ui/screens/match/panels/stats_box.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// The panel's captions beside the comparison's rows; the comparison's "FACEOFFS LOST" row (8) has none here.
const char* const kCaptions[13] = {QT_TRANSLATE_NOOP("StatsBox", "Goals"),        QT_TRANSLATE_NOOP("StatsBox", "Powerplays"),
                                   QT_TRANSLATE_NOOP("StatsBox", "PP Goals"),     QT_TRANSLATE_NOOP("StatsBox", "SH Goals"),
                                   QT_TRANSLATE_NOOP("StatsBox", "Shots"),        QT_TRANSLATE_NOOP("StatsBox", "Shots Blocked"),
                                   QT_TRANSLATE_NOOP("StatsBox", "Shots Missed"), QT_TRANSLATE_NOOP("StatsBox", "Faceoffs Won"),
                                   nullptr,                                       QT_TRANSLATE_NOOP("StatsBox", "Giveaways"),
                                   QT_TRANSLATE_NOOP("StatsBox", "Takeaways"),    QT_TRANSLATE_NOOP("StatsBox", "Hits"),
                                   QT_TRANSLATE_NOOP("StatsBox", "Penalty Minutes")};

}  // namespace

// Builds nothing: m_pTable stays null until createBox, and updateBox returns early until then.
StatsBox::StatsBox(QWidget* parent)
    : Module(parent)
{
}

// Makes one table row for each caption, in the order of kCaptions, and leaves the figures to
// updateBox. The rows are never rebuilt, so updateBox can address them by position.
void StatsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("GAME STATS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 232, 23);
    auto* view = new Header(this);
    view->setObjectName(QStringLiteral("Header"));
    m_pTable = new Table(this);
    m_pTable->setObjectName(QStringLiteral("GameStats"));
    m_pTable->setGeometry(5, 35, 222, 302);
    m_pTable->setHeader(view);
    m_pTable->setIconSize(QSize(65, 65));
    // updateBox finds rows by their index, so sorting would put figures beside the wrong captions.
    m_pTable->setSortingEnabled(false);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const CTeam* home = g_CSim ? g_CSim->homeTeam : nullptr;
    const CTeam* away = g_CSim ? g_CSim->awayTeam : nullptr;
    m_pTable->setColumnCount(3);
    // Column 0 is the away team and column 2 the home team, as updateBox fills them. Without a
    // game or a team the column's title is empty.
    m_pTable->setColumns({50, -50, 50}, {away ? away->displayAbbreviation.toUpper() : QString(), tr("STAT"),
                                         home ? home->displayAbbreviation.toUpper() : QString()});
    // The null caption makes no row, so thirteen entries give twelve rows.
    for (const char* caption : kCaptions) {
        if (!caption)
            continue;
        auto* item = new TableItem(m_pTable);
        item->setText(1, tr(caption));
        for (int c = 0; c < 3; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
    updateBox();
}

void StatsBox::updateBox()
{
    // Without a game the figures stay as they are, which is blank if none was ever written.
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    if (!m_pTable || !game)
        return;
    const QVector<TeamStatRow> rows = teamStatRows(*game);
    int item = 0;
    // Two counters run here: r over the statistics and item over the table's rows. The skipped r =
    // 8 does not advance item, so "Giveaways" at r = 9 lands in table row 8. The limit of 13 keeps
    // r inside kCaptions should teamStatRows return more.
    for (int r = 0; r < rows.size() && r < 13; ++r) {
        if (!kCaptions[r])
            continue;
        QTreeWidgetItem* row = m_pTable->topLevelItem(item++);
        if (!row)
            break;
        row->setData(0, Qt::DisplayRole, rows.at(r).away);
        row->setData(2, Qt::DisplayRole, rows.at(r).home);
    }
}
