// PlayerInfoScreen: the career page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/career_table_rows.h"
#include "database/database.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The outside player database the career box credits; its button opens the player's page there.
const char* const kOutsideDatabase = "hockeyvault";

}  // namespace

// Runs before any refresh: fillCareerPage uses the table and the view combo created here without
// testing them. The box is the Qt parent of what is made in it, so these widgets are deleted with
// it.
void PlayerInfoScreen::buildCareerPage()
{
    // The left quarter of the screen stays free. With m_width 1000, cw is 250, so the box starts
    // at x 260, is 735 wide and ends at 995, five pixels from the edge.
    const int cw = m_width / 4;
    m_careerBox = makePageBox(CareerPage, QString(), cw + 10, 5, m_width - cw - 15, m_height - 10);
    m_careerBox->setObjectName(QStringLiteral("career_stats_box"));
    const int w = m_careerBox->width();

    m_careerGameTypeCombo = new ComboBox(m_careerBox);
    m_careerGameTypeCombo->setObjectName(QStringLiteral("CareerGameType"));
    m_careerGameTypeCombo->setGeometry(w - 135, 33, 130, 23);
    m_careerGameTypeCombo->view()->setMinimumHeight(45);
    // Each entry carries its game type as item data. TableSplitSlot gets that value through
    // chosenComboValue, not the row index, so entries can be reordered without changing what a
    // choice means.
    m_careerGameTypeCombo->addItem(tr("Regular Season"), int(kCareerRegularSeason));
    m_careerGameTypeCombo->addItem(tr("Playoffs"), int(kCareerPlayoffs));
    m_careerGameTypeCombo->addItem(tr("Pre-Season"), int(kCareerPreSeason));
    m_careerGameTypeCombo->addItem(tr("All-Star Game"), int(kCareerAllStarGame));
    m_careerGameTypeCombo->addItem(tr("International"), int(kCareerInternational));
    m_careerGameTypeCombo->setCurrentIndex(0);
    // activated fires on a user's choice, not on setCurrentIndex, so setting the first entry above
    // starts no refresh.
    connect(m_careerGameTypeCombo, qOverload<int>(&ComboBox::activated), this, &PlayerInfoScreen::TableSplitSlot);

    m_careerViewCombo = new ComboBox(m_careerBox);
    m_careerViewCombo->setObjectName(QStringLiteral("CareerStatsView"));
    m_careerViewCombo->setGeometry(w - 266, 33, 130, 23);
    m_careerViewCombo->view()->setMinimumHeight(35);
    m_careerViewCombo->addItem(tr("Basic"), 0);
    m_careerViewCombo->addItem(tr("Expanded 1"), 1);
    m_careerViewCombo->addItem(tr("Expanded 2"), 2);
    m_careerViewCombo->setCurrentIndex(0);
    connect(m_careerViewCombo, qOverload<int>(&ComboBox::activated), this, &PlayerInfoScreen::TableSetSlotCareerStats);

    m_outsideDatabaseCaption = new QLabel(tr("provided by"), m_careerBox);
    m_outsideDatabaseCaption->setObjectName(QLatin1String(kOutsideDatabase) + QStringLiteral("_header"));
    m_outsideDatabaseCaption->setGeometry(10, 3, 126, 15);
    m_outsideDatabaseButton = new QPushButton(m_careerBox);
    m_outsideDatabaseButton->setObjectName(QLatin1String(kOutsideDatabase));
    m_outsideDatabaseButton->setGeometry(10, 20, 126, 35);
    connect(m_outsideDatabaseButton, &QPushButton::clicked, this, &PlayerInfoScreen::openWebpage);

    // The table starts at 65, below the combos, which end at 56, and the button, which ends at 55.
    // Taking 70 from the height leaves five pixels at the bottom.
    m_careerTable = makePageTable(m_careerBox, QStringLiteral("NoHover"), true);
    m_careerTable->setGeometry(0, 65, w, m_careerBox->height() - 70);
}

// Both combo slots end in updateScreen after storing their choice in m_careerGameType or
// m_careerView. This method reads those members, not the combos.
void PlayerInfoScreen::fillCareerPage()
{
    m_careerTable->clear();
    // On the in-game card a goalie has one column set: the view choice is not his, and his table stays filled
    // whatever it says.
    const bool goalie = m_cardPages && m_player && !m_player->IsSkater();
    // Set on each refresh, so the combo comes back for the next skater. m_careerView itself is not
    // changed: with view 2 chosen, a goalie on the card gets 0 and the skater after him gets 2
    // again.
    m_careerViewCombo->setEnabled(!goalie);
    const CareerTable career = careerTable(m_player, m_careerGameType, goalie ? 0 : m_careerView);
    QVector<Qt::Alignment> cellAlignments;
    // With no column set the table keeps its present columns, and fillTable gets an empty list of
    // cell alignments.
    if (career.set != CareerColumnSet::None) {
        m_careerTable->setColumnCount(career.widths.size());
        m_careerTable->setColumns(career.widths, career.headers);
        for (int c = 0; c < career.widths.size(); ++c)
            cellAlignments.append(careerCellAlignment(c));
    }
    fillTable(m_careerTable, profileTableCells(career.rows), cellAlignments, career.headerAlignments,
              m_player ? CTeam::get(m_player->GetTeamId()) : nullptr);
}
