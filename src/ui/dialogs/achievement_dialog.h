// AchievementDialog: the queued achievements and completed historical challenges, one card a press of OK.
#pragma once

#include "ui/dialogs/base_dialog.h"

class AchievementInfoLabelBig;
class HistChallengeInfoLabel;

class AchievementDialog : public BaseDialog
{
    Q_OBJECT

public:
    AchievementDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

    bool challengeMode = false;
    // Creates both cards, hidden, and shows the head of the current queue.
    void buildCards();
    void showCurrent();

    AchievementInfoLabelBig* achievementCard() const { return m_achievementCard; }
    HistChallengeInfoLabel* challengeCard() const { return m_challengeCard; }

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    AchievementInfoLabelBig* m_achievementCard = nullptr;
    HistChallengeInfoLabel* m_challengeCard = nullptr;
    QLabel* m_header = nullptr;
};
