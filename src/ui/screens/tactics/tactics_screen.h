// TacticsScreen: the team's own tactic values, unit by unit, with the players of the selected unit; its values can
// be kept as a template and a template loaded into the team.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QList>

class BackgroundLabel;
class CTeam;
class ComboBox;
class LineComboBox;
class QLabel;
class SpinBox;
class TacticPanel;
struct ScreenHistoryEntry;

constexpr int kTacticsScreenId = 2;

class TacticsScreen : public ScreenBase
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
    TacticPanel* panel() const { return m_panel; }

signals:
    void openLabelLink(QString link);
    // The hover card of a marker's player.
    void OpenPlayerPopup(int player_id, bool retired);
    void ClosePlayerPopup();
    void enableTacticTemplateMenu();
    void disableTacticTemplateMenu();

public slots:
    void updateScreen() override;
    void SelectLineSlot(int index);
    void SelectTemplateSlot(int id);
    void SaveSettingsSlot();

private:
    void build();

    BackgroundLabel* m_linesBox = nullptr;
    BackgroundLabel* m_teamBox = nullptr;
    BackgroundLabel* m_lineBox = nullptr;
    TacticPanel* m_panel = nullptr;
    QLabel* m_players[10] = {};
    CTeam* m_team = nullptr;
    int m_teamId = -1;
    int m_selectedLine = 0;
    int m_selectedZone = 0;
    int m_regulationMinutes = 60;
    bool m_editable = false;
};
