// GamePreviewScreen: the preview of the user's game of the day, from which it is watched or simulated.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"
#include "ui/screens/matchday/match_up_panels.h"

class CLeague;
class CTeam;

class GamePreviewScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GamePreviewScreen(QWidget* parent);
    ~GamePreviewScreen() override;

    void saveHistoryState() override;

signals:
    // SIM GAME: the game was simulated at once (PLAY asks the navigator for the live game).
    void closeMatch();

public slots:
    void updateScreen() override;
    void openGameSlot();
    void simGameSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    int m_historyValue = -1;
    MatchUpPanels m_panels;
    CTeam* m_homeTeam = nullptr;
    CTeam* m_awayTeam = nullptr;
    CLeague* m_league = nullptr;
    // Set once either button has led into the game: a second click does nothing.
    bool m_gameEntered = false;
};
