// TacticsScreen: the team's own tactic values, unit by unit, with the players of the selected unit; its values can
// be kept as a template and a template loaded into the team.
#pragma once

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

    BackgroundLabel* m_lineBox = nullptr;
    QLabel* m_players[10] = {};
    int m_selectedZone = 0;
};
