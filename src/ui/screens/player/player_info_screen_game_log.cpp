// PlayerInfoScreen: the game log page, its box and table, and its refresh from the core's rows.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_game_log.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

void PlayerInfoScreen::buildGameLogPage()
{
    const int cw = m_width / 4;
    m_gameLogBox = makePageBox(GameLogPage, QString(), cw + 10, 5, m_width - cw - 15, m_height - 10);
    m_gameLogBox->setObjectName(QStringLiteral("profile_game_log_box"));
    m_gameLogTable = makePageTable(m_gameLogBox, QStringLiteral("NoHover"), true);
    // Inside the box's frame, as the tables of the other pages.
    m_gameLogTable->setGeometry(0, 5, m_gameLogBox->width(), m_gameLogBox->height() - 10);
}

void PlayerInfoScreen::fillGameLogPage()
{
    Table* table = m_gameLogTable;
    table->clear();
    const GameLog log = gameLogRows(m_player);
    table->setColumns(log.widths, log.headers);
    QVector<Qt::Alignment> alignments;
    for (int c = 0; c < log.widths.size(); ++c)
        alignments.append(c < kGameLogTextColumns ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignRight | Qt::AlignVCenter);
    fillTable(table, profileTableCells(log.rows), alignments, alignments, log.headerTeam);
}
