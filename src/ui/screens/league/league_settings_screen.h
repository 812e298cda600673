// LeagueSettingsScreen: the current league's rating levels and the game engine targets of its rules, which SAVE
// writes into the rules and the league.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/league/league_sheet_screen.h"

class BackgroundLabel;
class QPushButton;
struct ScreenHistoryEntry;

class LeagueSettingsScreen : public LeagueSheetScreen
{
    Q_OBJECT

public:
    explicit LeagueSettingsScreen(QWidget* parent);
    LeagueSettingsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueSettingsScreen() override;

signals:

public slots:
    void updateScreen() override;
    void ChangeLeagueSlot(int iNumber);
    void saveSlot();

private:
    void buildUi();
    void placeBoxes() override;

    BackgroundLabel* m_boxAbilities = nullptr;
    BackgroundLabel* m_boxEngine = nullptr;
    QPushButton* m_saveButton = nullptr;
};
