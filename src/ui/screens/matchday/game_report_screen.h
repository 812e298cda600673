// GameReportScreen: the box score of the game being played or just played, one sheet in a scroll area, over the
// paused live game; ScrollBoxGameLabel is that sheet.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"
#include "ui/screens/matchday/scroll_box_label.h"

class QPushButton;
class QScrollArea;
class QStyle;

// The box score sheet of the running game; a row's player opens the in-game player card.
class ScrollBoxGameLabel : public ScrollBoxLabel
{
    Q_OBJECT

public:
    explicit ScrollBoxGameLabel(QWidget* parent);

signals:
    // A player row was picked (he is the selected player): his card of this game.
    void playerStatsAsked(int player);

public slots:
    // Builds the sheet once from the match engine's game and `leagueIndex`.
    void SetBoxscore() override;

protected:
    // Only the first column opens the card.
    void openPlayer(int32_t id, int column) override;
};

class GameReportScreen : public ScreenBase
{
    Q_OBJECT

public:

    explicit GameReportScreen(QWidget* parent);
    ~GameReportScreen() override;

    // The team the report was opened for (its only history value).
    void saveHistoryState() override;

    int teamId() const { return m_teamId; }
    int leagueIndex() const { return m_leagueIndex; }
    ScrollBoxGameLabel* sheet() const { return m_sheet; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    // "RETURN TO GAME" while the game runs, "CONTINUE" once it has been played.
    QPushButton* button() const { return m_button; }

// Its button asks the navigator for the game, or for the final score of a game played.
signals:
    void playerStatsAsked(int player);
    void openLabelLink(QString link);

public slots:
    // Replaces the sheet and its scroll area with fresh ones, scrolled to the top.
    void updateScreen() override;

private:
    void buildScreen();

    int m_teamId = -1;
    int m_leagueIndex = -1;
    int m_areaHeight = 0;
    ScrollBoxGameLabel* m_sheet = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QPushButton* m_button = nullptr;
    QStyle* m_plainStyle = nullptr;  // owned by the screen
};
