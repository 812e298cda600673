// GameFinalScreen: the final score of the game just played, with its goalies, stars and post-game notes.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"
#include "ui/screens/matchday/match_up_panels.h"

class GameFinalScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GameFinalScreen(QWidget* parent);

    // The final score never enters the back/next history.
    void saveHistoryState() override {}

    // BOXSCORE leads to the game's report, which lives over the live game: shown only while that game is kept.
    void showReportButton(bool shown);
    QPushButton* reportButton() const { return m_panels.secondButton; }

signals:
    void closeMatch();

public slots:
    void updateScreen() override;
    void FinishGame();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    MatchUpPanels m_panels;
    bool m_finished = false;  // CONTINUE ends the match once
};
