// PlayerStatsBox: the rows are built once per team and set, then their cells are rewritten in place at every refresh.
#include "ui/screens/match/panels/player_stats_box.h"

#include "app/match/live_game_panels.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/column_tooltips.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/widgets/table.h"

#include <QtGui/QFont>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

constexpr int kFontColumns = 21;

QFont rowFont(bool onIce)
{
    QFont font(QStringLiteral("Roboto"), onIce ? 10 : 9);
    if (onIce) {
        font.setWeight(75);
        font.setCapitalization(QFont::AllUppercase);
    }
    return font;
}

}  // namespace

PlayerStatsBox::PlayerStatsBox(QWidget* parent)
    : Module(parent)
{
    m_bHomeShown = g_CSim && g_CSim->homeTeam && g_CSim->homeTeam->humanTeam;
}

void PlayerStatsBox::createBox()
{
    const int W = width();
    const int H = height();
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("PLAYER STATS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    // The heading stops short of the button beside it.
    header->setGeometry(0, 0, W - 120, 19);

    m_pChangeTeamButton = new QPushButton(tr("Change Team"), this);
    m_pChangeTeamButton->setObjectName(QStringLiteral("GameControlButton"));
    m_pChangeTeamButton->setGeometry(W - 115, 9, 100, 22);
    m_pChangeTeamButton->setFocusPolicy(Qt::NoFocus);
    connect(m_pChangeTeamButton, &QPushButton::clicked, this, &PlayerStatsBox::changeTeam);

    auto* headerView = new Header(this);
    headerView->setObjectName(QStringLiteral("Header"));
    m_pTable = new Table(this);
    m_pTable->setObjectName(QStringLiteral("GamePlayerStats"));
    m_pTable->setGeometry(0, 38, W, H - 43);
    // The header's sheet goes on before the plain style: set after it, on a table not yet shown under the program's
    // own sheet, it never reaches the header, whose sections then show white with light text.
    m_pTable->setHeaderStyle();
    m_pTable->setHeader(headerView);
    m_pTable->setSortingEnabled(true);
    auto* style = new QCommonStyle;
    style->setParent(m_pTable);
    m_pTable->setStyle(style);
    connect(m_pTable, &Table::itemClicked, this, &PlayerStatsBox::OpenPlayerSlot);
    connect(headerView, &Header::changeEnter, m_pTable, &Table::prepareTooltip);
    m_pTable->setColumnCount(14);
    m_pTable->setColumns(playerStatsWidths(), playerStatsHeaders(nullptr));
    updateBox();
}

void PlayerStatsBox::writeRow(QTreeWidgetItem* item, const CPlayer& player, bool onIce) const
{
    // The time on ice the running game holds is read through, not settled: nothing is written at a refresh.
    const QVector<QVariant> cells = playerStatsCells(player, m_iSet, g_CSim ? g_CSim->game : nullptr,
                                                     g_CSim ? g_CSim->heldIceSecondsOf(&player) : 0);
    for (int c = 0; c < cells.size(); ++c) {
        const QVariant& cell = cells.at(c);
        if (!cell.isValid())
            continue;
        if (cell.type() == QVariant::String) {
            if (item->text(c) != cell.toString())
                item->setText(c, cell.toString());
        } else if (item->data(c, Qt::DisplayRole) != cell) {
            item->setData(c, Qt::DisplayRole, cell);
        }
    }
    item->setData(kPlayerStatsIdColumn, Qt::DisplayRole, player.GetId());
    const bool bold = item->font(0).bold();
    if (bold != onIce || item->font(0).pointSize() != (onIce ? 10 : 9)) {
        const QFont font = rowFont(onIce);
        for (int c = 0; c < kFontColumns; ++c)
            item->setFont(c, font);
    }
}

void PlayerStatsBox::updateBox()
{
    if (!m_pTable || !g_CSim)
        return;
    const CSim& sim = *g_CSim;
    CTeam* team = m_bHomeShown ? sim.homeTeam : sim.awayTeam;
    if (m_iSet == STATS_SET_SKATERS && !m_built)
        m_pTable->setColumns(playerStatsWidths(), playerStatsHeaders(team));

    // Refresh pass: rewrite the cells of the rows there are; sorting waits until the pass is done.
    const bool sorting = m_pTable->isSortingEnabled();
    m_pTable->setSortingEnabled(false);
    int counted = 0;
    for (int i = 0; i < m_pTable->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pTable->topLevelItem(i);
        const CPlayer* player = CPlayer::get(item->data(kPlayerStatsIdColumn, Qt::DisplayRole).toInt());
        if (!player || bool(player->GameIsHome) != m_bHomeShown)
            continue;
        ++counted;
        writeRow(item, *player, playerOnIce(sim, player, m_bHomeShown));
    }
    // Build once per team and set: a side without players stays an empty table instead of being built again at
    // every refresh.
    if (counted == 0 && !m_built) {
        for (CPlayer* player : playerStatsPlayers(sim.game, m_bHomeShown, m_iSet)) {
            auto* item = new TableItem(m_pTable);
            const bool onIce = playerOnIce(sim, player, m_bHomeShown);
            writeRow(item, *player, onIce);
            for (int c = 0; c < kFontColumns; ++c)
                item->setTextAlignment(c, (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        ++m_builds;
    }
    m_built = true;
    m_pTable->setSortingEnabled(sorting);
}

void PlayerStatsBox::changeTeam()
{
    // Between two refreshes the watched game's ticks may hold the time on ice the other side's rows show.
    if (g_CSim)
        g_CSim->settleLiveStep();
    if (m_pTable)
        m_pTable->clear();
    m_bHomeShown = !m_bHomeShown;
    m_built = false;
    updateBox();
}

void PlayerStatsBox::changeSet(int val)
{
    const bool crosses = (m_iSet < STATS_SET_GOALIES && val == STATS_SET_GOALIES) ||
                         (m_iSet == STATS_SET_GOALIES && val < STATS_SET_GOALIES);
    if (crosses && m_pTable) {
        m_pTable->clear();
        m_built = false;
    }
    if (g_CSim)
        g_CSim->settleLiveStep();
    m_iSet = uint16_t(val);
    updateBox();
}

void PlayerStatsBox::prepareTooltip(int col)
{
    if (!m_pTable || !m_pTable->headerItem())
        return;
    m_pTable->header()->setToolTip(columnHeaderToolTip(m_pTable->headerItem()->text(col)));
}

void PlayerStatsBox::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // The table reports the button as the second argument: 0 the left one.
    if (column != 0 || !item)
        return;
    const int32_t player = item->data(kPlayerStatsIdColumn, Qt::DisplayRole).toInt();
    selectPlayer(player);
    emit playerPicked(player);
}
