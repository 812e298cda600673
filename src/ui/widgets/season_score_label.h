// The end-of-season dialog's season score page, revealing the season's scored categories one a second, and its
// awards page, a card for each award winner of the manager's league in the season.
#pragma once

#include <QtCore/QVector>
#include <QtWidgets/QLabel>

class QScrollArea;
class QTimer;
struct ManagerSeasonScore;

class SeasonScoreLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SeasonScoreLabel(QWidget* parent);

    // Every category is on view and the totals are shown.
    bool isFinished() const { return m_bFinished; }
    int shownCategories() const { return m_counter; }
    // Stops the timer and shows every category left at once; the dialog's CONTINUE while revealing.
    void hurry();

public slots:
    // Builds the page for the score made at the season's end (g_CurrentManagerIndex) and starts revealing it.
    // Without a score (no manager, club or league) nothing is revealed and the continue button is enabled at once.
    void createLabel();
    void ShowNextCategory();
    void finishCategories();

signals:
    void enable_continue_button();

private:
    void showTotals();

    bool m_bFinished = false;
    QTimer* m_timer = nullptr;
    const ManagerSeasonScore* m_score = nullptr;
    QVector<QLabel*> m_icons;  // seven positive and four negative rows
    QLabel* m_seasonTotal = nullptr;
    QLabel* m_careerTotal = nullptr;
    QPixmap m_check;
    QPixmap m_miss;
    QPixmap m_checkBad;  // a bad category that applied
    int m_counter = 0;
    int m_runningTotal = 0;
};

class LeagueAwardsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LeagueAwardsLabel(QWidget* parent);

    int cardCount() const { return m_cards; }

public slots:
    // Fills the cards of the manager's league for the world's current season; without a league the page is empty.
    void ShowDialog();

private:
    QScrollArea* m_area = nullptr;
    int m_cards = 0;
};
