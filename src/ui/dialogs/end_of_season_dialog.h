// EndOfSeasonDialog: the manager's season score revealed, his league's award winners, then the rating points the
// score earned, spent on his fourteen ratings.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CPersonal;
class LeagueAwardsLabel;
class SeasonScoreLabel;
struct ManagerSeasonScore;

class EndOfSeasonDialog : public BaseDialog
{
    Q_OBJECT

public:
    // Stages: the score page, the awards page, the points page; CONTINUE moves on, and closes after the last.
    enum Stage { ScoreStage = 0, AwardsStage = 1, PointsStage = 2 };

    EndOfSeasonDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);
    ~EndOfSeasonDialog() override;

    int stage() const { return m_stage; }
    SeasonScoreLabel* scorePage() const { return m_scoreDisplay; }
    LeagueAwardsLabel* awardsPage() const { return m_awardsPage; }
    QLabel* pointsPage() const { return m_pointsPage; }

public slots:
    void enable_continue();
    void updateDialog();
    void okReactionSlot() override;

private:
    void buildPointsPage();
    void lower(int rating);
    void raise(int rating);
    // The closing step, once: the points left are dropped and the dialog asks to be closed.
    void finish();

    int m_stage = ScoreStage;
    CPersonal* m_manager = nullptr;
    ManagerSeasonScore* m_score = nullptr;
    SeasonScoreLabel* m_scoreDisplay = nullptr;
    LeagueAwardsLabel* m_awardsPage = nullptr;
    QLabel* m_pointsPage = nullptr;
    QLabel* m_availablePoints = nullptr;
    bool m_finished = false;
};
