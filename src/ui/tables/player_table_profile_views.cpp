// PlayerTable: the rows of the biography, health, rating, attribute, contract and training views.
#include "ui/tables/player_table.h"
#include "ui/tables/player_table_row_widgets.h"

#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_profile_cells.h"
#include "database/database.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/person.h"
#include "world/players/player.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QBrush>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

void PlayerTable::buildProfileView(const PlayerTableContext& context)
{
    const QList<PlayerTableColumn> columns = profileViewColumns(tableKind, g_WindowWidth, firstColumnMode);
    if (columns.isEmpty())
        return;
    const int idColumn = applyColumns(columns);

    const bool training = tableKind == PLAYER_TABLE_TRAINING;
    if (tableKind == PLAYER_TABLE_BIOGRAPHY || training) {
        // For the plain tables Qt sorts later; this table sorts its own list.
        g_SortRolePersonValue = 5;
        g_SortRoleNationName = 4;
        g_SortRoleOverall = 14;
        g_SortRolePotential = 15;
        g_SortRoleCapHit = 12;
    }
    if (training) {
        // Mappers of earlier builds stay children of the table until it goes.
        for (QSignalMapper*& mapper : trainingMappers)
            mapper = new QSignalMapper(this);
    }

    const PlayerTablePage slice = playerTablePage(players.size(), page);
    page = slice.page;
    PlayerRowOptions options = playerRowOptionsOf(*this);
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        options.rowNumber = i + 1;
        const ProfileRowCells cells = profileViewRow(*player, options, context);
        TableItem* item = playerTableValueRow(this, cells.values, cells.dressedIcon);
        // Every row carries its player's id, so that a click on a short row names him and not player 0.
        setHiddenValues(item, *player, idColumn);
        // A training row of a player without a club ends with its marks.
        if (!cells.complete)
            continue;
        if (cells.nameColour.isValid())
            item->setForeground(2, QBrush(cells.nameColour, Qt::SolidPattern));

        // The biography's injury mark stands in every row; a healthy player's is empty.
        if (tableKind == PLAYER_TABLE_BIOGRAPHY)
            placePersonMarks(item, *player, true, cells.injuryToolTip, cells.nationIndex);
        if (training) {
            const QString id = QString::number(player->GetId());
            for (int programme = 0; programme < cells.boxes.size() && programme < TRAINING_PROGRAMME_COUNT;
                 ++programme) {
                const TrainingBox& box = cells.boxes.at(programme);
                auto* check = new QCheckBox(box.caption, this);
                check->setObjectName(QStringLiteral("small_black"));
                check->setChecked(box.checked);
                setItemWidget(item, 5 + programme, check);
                QSignalMapper* mapper = trainingMappers[programme];
                connect(check, &QCheckBox::stateChanged, mapper, qOverload<>(&QSignalMapper::map));
                mapper->setMapping(check, id);
                check->setEnabled(box.enabled);
            }
            item->setForeground(3, QBrush(cells.markColour, Qt::SolidPattern));
            item->setForeground(4, QBrush(cells.markColour, Qt::SolidPattern));
        }

        for (int c = 0; c < columns.size(); ++c) {
            // A column without an alignment of its own (the contract's value) keeps the view's.
            if (columns.at(c).cellAlignment != Qt::Alignment())
                item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
        }
    }

    if (training) {
        using Signal = void (PlayerTable::*)(const QString&);
        const Signal emitters[TRAINING_PROGRAMME_COUNT] = {
            &PlayerTable::changeMentalTraining, &PlayerTable::changePhysicalTraining,
            &PlayerTable::changeOffensiveTraining, &PlayerTable::changeDefensiveTraining,
            &PlayerTable::changeGoalieTraining};
        for (int programme = 0; programme < TRAINING_PROGRAMME_COUNT; ++programme)
            connect(trainingMappers[programme], &QSignalMapper::mappedString, this,
                    emitters[programme]);
    }
}
