// The cards of one achievement or one historical challenge: an icon, a title and a description.
#pragma once

#include <QtWidgets/QLabel>

class CAchievements;
class CHistChallenges;

// The start screen's and the achievements screen's card.
class AchievementInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AchievementInfoLabel(QWidget* parent);

public slots:
    // Null changes nothing.
    void SetAchievement(const CAchievements* a);

protected:
    AchievementInfoLabel(QWidget* parent, const QRect& header, const QRect& text);

    QLabel* m_icon = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_text = nullptr;
};

// The achievement popup's larger card.
class AchievementInfoLabelBig : public AchievementInfoLabel
{
    Q_OBJECT

public:
    explicit AchievementInfoLabelBig(QWidget* parent);
};

// A historical challenge with its club's logo; a left click on it is reported.
class HistChallengeInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HistChallengeInfoLabel(QWidget* parent);

    int challengeId = -1;

public slots:
    // Null changes nothing.
    void SetChallenge(const CHistChallenges* hc);

signals:
    void labelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_icon = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_text = nullptr;
};
