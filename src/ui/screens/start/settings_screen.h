// SettingsScreen (59): the open game's settings on two pages (game settings, faces and pictures), stored by SAVE.
#pragma once

#include "app/shell/screen_base.h"
#include "app/start/game_settings_form.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class QLabel;
class QPushButton;
class QScrollArea;
struct ScreenHistoryEntry;

class SettingsScreen : public ScreenBase
{
    Q_OBJECT

public:
    // `page` 0 shows the game settings, 1 the faces and pictures.
    SettingsScreen(QWidget* parent, int page);
    SettingsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~SettingsScreen() override;
    void saveHistoryState() override;

    int page() const { return m_page; }
    void setPage(int page);
    // The values the controls show now (the face options as loaded while no face system runs).
    GameSettingsValues shownValues() const;

public slots:
    void updateScreen() override;
    void showActiveWidget();
    // Checks the shown values and stores them in the open game; a wrong value is named and nothing is stored.
    void saveSettings();
    void changeFacegen();

private:
    void buildUi();
    void buildGamePage();
    void buildFacePage();
    void showValues(const GameSettingsValues& values);
    void showFaceOptions(bool gameFaces, bool loadFgDir);

    int m_page = 0;
    GameSettingsValues m_loaded;
    BackgroundLabel* m_hofBox = nullptr;
    BackgroundLabel* m_injuryBox = nullptr;
    BackgroundLabel* m_developmentBox = nullptr;
    BackgroundLabel* m_autosaveBox = nullptr;
    BackgroundLabel* m_optionsBox = nullptr;
    BackgroundLabel* m_beardsBox = nullptr;
    BackgroundLabel* m_faceOptionsBox = nullptr;
    QScrollArea* m_beardScroll = nullptr;
    QWidget* m_beardList = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_message = nullptr;
};
