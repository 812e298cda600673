// TacticBoardScreen: what the team's tactics and the template editor share: their place, the board and team boxes,
// the tactic panel on them, the team on view with its editable flag and game length, and the panel's requests.
#pragma once

#include "app/shell/screen_base.h"
#include "ui/screens/tactics/tactic_panel.h"

class BackgroundLabel;
class CTeam;
struct ScreenHistoryEntry;

class TacticBoardScreen : public ScreenBase
{
    Q_OBJECT

public:
    TacticPanel* panel() const { return m_panel; }

signals:
    // The hover card of a marker's player.
    void OpenPlayerPopup(int player_id, bool retired);
    void ClosePlayerPopup();
    void enableTacticTemplateMenu();
    void disableTacticTemplateMenu();

public slots:
    void SelectLineSlot(int index);

protected:
    // A fresh screen shows the club on view from its first unit; a restored one its stored club (slot 0) and unit
    // (slot 1, kept to the units there are).
    TacticBoardScreen(QWidget* parent, ScreenId screenId);
    TacticBoardScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId);

    // Puts the screen below the top bar, the board box over the page's width and its upper 1/1.35, the team box,
    // 580 pixels wide, under it (both titled in the screen's words), and the panel of the kind on the two; a change
    // on the panel refreshes the screen and its hover-card requests go out as the screen's own.
    void buildBoard(const QString& boardTitle, const QString& teamTitle, TacticPanel::Kind kind);
    // Takes the current team, whether the manager may edit its tactics (never without a league; the template menu
    // follows) and its regulation game length (kept without league rules).
    void takeCurrentTeam();

    BackgroundLabel* m_boardBox = nullptr;
    BackgroundLabel* m_teamBox = nullptr;
    TacticPanel* m_panel = nullptr;
    CTeam* m_team = nullptr;
    int m_teamId = -1;
    int m_selectedLine = 0;
    int m_regulationMinutes = 60;
    bool m_editable = false;
};
