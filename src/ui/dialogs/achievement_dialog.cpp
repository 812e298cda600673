// AchievementDialog: showing the queues' heads on the cards and reporting shown achievements online.
#include "ui/dialogs/achievement_dialog.h"

#include "news/achievement_popup.h"
#include "services/online_backend.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/achievement_cards.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

AchievementDialog::AchievementDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button)
    : BaseDialog(parent, 550, 300, title, displayText, ok_button, cancel_button, QString())
{
    // The base's header, when there is a title, comes first under this name; this one stands in without one.
    m_header = m_panel->findChild<QLabel*>(QStringLiteral("dialog_header"));
    auto* second = new QLabel(m_panel);
    second->setObjectName(QStringLiteral("dialog_header"));
    second->setGeometry(20, 17, 170, 33);
    if (!m_header)
        m_header = second;
    m_panel->setGraphicsEffect(makeDropShadow());
}

void AchievementDialog::buildCards()
{
    m_achievementCard = new AchievementInfoLabelBig(m_panel);
    m_achievementCard->setGeometry(90, 70, 380, 135);
    m_achievementCard->hide();
    m_challengeCard = new HistChallengeInfoLabel(m_panel);
    m_challengeCard->setGeometry(50, 70, 460, 175);
    m_challengeCard->hide();
    showCurrent();
}

void AchievementDialog::showCurrent()
{
    AchievementPopupItem item;
    if (challengeMode) {
        if (currentAchievementPopupItem(true, item)) {
            m_header->setText(tr("Historical Challenge Successful"));
            m_achievementCard->hide();
            m_challengeCard->SetChallenge(item.challenge);
            m_challengeCard->show();
            return;
        }
        // Nothing but entries naming no challenge: the achievements follow at once.
        challengeMode = false;
    }
    m_header->setText(tr("New Achievement"));
    m_challengeCard->hide();
    if (!currentAchievementPopupItem(false, item))
        return;
    m_achievementCard->SetAchievement(item.achievement);
    m_achievementCard->show();
    // Reported when shown, not when earned: an achievement earned while signed out counts once he is signed in.
    reportAchievementOnline(item.index);
}

void AchievementDialog::okReactionSlot()
{
    if (advanceAchievementPopup(challengeMode))
        showCurrent();
    else
        emit closeDialog();
}

void AchievementDialog::cancelReactionSlot()
{
    emit closeDialog();
}
