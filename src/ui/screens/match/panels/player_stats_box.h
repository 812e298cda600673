// PlayerStatsBox: the live game's table of one team's players with their figures of this game.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <cstdint>

class QPushButton;
class QTreeWidgetItem;
class Table;

class PlayerStatsBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the screen sets the geometry, then calls createBox.
    explicit PlayerStatsBox(QWidget* parent);

    Table* table() const { return m_pTable; }
    bool homeShown() const { return m_bHomeShown; }
    uint16_t shownSet() const { return m_iSet; }
    // How many times the rows were built (not refreshed); the tests read it.
    int builds() const { return m_builds; }

signals:
    // A player row was clicked; he is the selected player now.
    void playerPicked(int player);

public slots:
    void createBox();
    void updateBox();
    void changeTeam();
    void changeSet(int val);
    void prepareTooltip(int col);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    void writeRow(QTreeWidgetItem* item, const class CPlayer& player, bool onIce) const;

    Table* m_pTable = nullptr;
    uint16_t m_iSet = 0;
    bool m_bHomeShown = false;
    QPushButton* m_pChangeTeamButton = nullptr;
    // Whether the rows of the shown team and set were built; an empty side is built once and stays empty.
    bool m_built = false;
    int m_builds = 0;
};
