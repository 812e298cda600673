// GameLabel: one game of the schedule or the simulation screen with its teams, score columns and action button.
#pragma once

#include <QtWidgets/QWidget>

class BoxRowLabel;
class QLabel;
class QPushButton;

class GameLabel : public QWidget
{
    Q_OBJECT

public:
    explicit GameLabel(QWidget* parent);

    // Builds the header, the two team rows, the footer and the three hidden buttons.
    void CreateBox();
    // Fills the box for the game the members name. `summary` is the simulation screen's form: no buttons, the
    // series state under a played playoff game.
    void UpdateBox(bool summary);

    int m_iGameType = -1;  // 4 an All-Star game
    bool m_bNationalTeams = false;
    QLabel* m_boxScore;
    int m_iGameIndex = -1;
    int m_iTournament = -1;

public slots:
    void SetBackgroundPic(const QPixmap& picture);
    // The buttons: each selects its game and asks the navigator for the box score, the preview or the lines.
    void openReportScreenSlot();
    void openGameSlot();
    void playGameSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores the game for the game screens and asks the roster check; true when the game may open.
    bool selectGameForScreens();

    static constexpr int kColumns = 6;
    struct TeamRow
    {
        QLabel* logo = nullptr;
        BoxRowLabel* name = nullptr;
        BoxRowLabel* values[kColumns] = {};
    };

    QLabel* m_title = nullptr;
    QLabel* m_headers[kColumns] = {};
    QLabel* m_footer = nullptr;
    TeamRow m_rows[2];  // 0 the away team, 1 the home team
    QPushButton* m_play = nullptr;
    QPushButton* m_view = nullptr;
    QPushButton* m_report = nullptr;
};
