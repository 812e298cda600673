// TacticsScreen: the team's own tactic values, unit by unit, with the players of the selected unit, the board and
// the choices its current tactics play by and its own risk-taking and tempo; its values can be kept as a template
// and a template loaded into the team.
#pragma once

#include "engine/tactic.h"
#include "foundation/screen_id.h"
#include "ui/screens/tactics/tactic_board_screen.h"

#include <QtCore/QList>

class BackgroundLabel;
class CTeam;
class ComboBox;
class LineComboBox;
class QLabel;
class SpinBox;
class TacticPanel;
struct ScreenHistoryEntry;

class TacticsScreen : public TacticBoardScreen
{
    Q_OBJECT

public:
    explicit TacticsScreen(QWidget* parent);
    TacticsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TacticsScreen() override;

    void saveHistoryState() override;
    CTeam* team() const { return m_team; }
    bool editable() const { return m_editable; }
    int selectedLine() const;

signals:
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void SelectTemplateSlot(int id);
    void SaveSettingsSlot();

private:
    void build();
    // The club's own risk-taking or tempo, chosen on a choice row.
    void storeClubChoice(const QString& setting, int index);

    // Where the club's current tactics place each unit, as the board shows it; filled at each refresh.
    ZoneChart m_clubCharts[32];
    BackgroundLabel* m_lineBox = nullptr;
    QLabel* m_players[10] = {};
    int m_selectedZone = 0;
};
