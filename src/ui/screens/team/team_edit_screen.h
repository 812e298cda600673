// TeamEditScreen: the editor of one club: names, city, colours, economy, arena and the owners of its draft picks.
#pragma once

#include "app/shell/screen_base.h"
#include "commands/team_edit.h"
#include "foundation/screen_id.h"

#include <QtGui/QColor>

class BackgroundLabel;
class CTeam;
class QLabel;
class QPushButton;
class Table;
struct ScreenHistoryEntry;

class TeamEditScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamEditScreen(QWidget* parent);
    TeamEditScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamEditScreen() override;

    void saveHistoryState() override;
    int teamId() const { return m_teamId; }
    bool editable() const { return m_editable; }
    TeamEditRecord inputs() const;
    Table* pickTable(int table) const { return m_pickTables[table]; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    // Asks for the colour dialog, preset to the club's stored colour of the target; the choice comes back
    // through colorSelected.
    void openColorPicker(QColor color);

public slots:
    void updateScreen() override;
    void updateArena();
    void saveSlot();
    void setArena(int row);
    void colorSelected(QColor color);
    void pickColor();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void placeBoxes();
    void fillPickTable(int table);
    void paintSwatch(int target);

    int m_teamId = -1;
    bool m_editable = false;
    int m_arenaIndex = -1;
    int m_colourTarget = 0;
    QColor m_colours[kTeamEditColours];
    TeamEditRecord m_loaded;
    QPushButton* m_save = nullptr;
    BackgroundLabel* m_details = nullptr;
    BackgroundLabel* m_arenaBox = nullptr;
    BackgroundLabel* m_pickBoxes[2] = {};
    Table* m_pickTables[2] = {};
    QLabel* m_swatches[kTeamEditColours] = {};
};
