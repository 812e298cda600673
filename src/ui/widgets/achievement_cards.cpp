// Filling the achievement and historical-challenge cards from their definitions.
#include "ui/widgets/achievement_cards.h"

#include "foundation/globals.h"
#include "news/achievements.h"
#include "world/hist_challenges.h"

#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>

namespace {

// Lays out and fills the cards for achievements and historical challenges. Each constructor makes
// an icon, a title and a description as child labels at fixed places, owned by the card, and the
// Set methods later replace only their contents, so one card can be reused. The two achievement
// cards share a constructor and differ just in the rectangles they pass.
QLabel* childLabel(QWidget* parent, const char* name, const QRect& geometry, bool wrap)
{
    auto* label = new QLabel(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    return label;
}

}  // namespace

// The description starts below the title and ends inside the card, whatever card it is.
AchievementInfoLabel::AchievementInfoLabel(QWidget* parent)
    : AchievementInfoLabel(parent, QRect(80, 7, 206, 25), QRect(80, 32, 205, 94))
{
}

AchievementInfoLabel::AchievementInfoLabel(QWidget* parent, const QRect& header, const QRect& text) : QLabel(parent)
{
    m_icon = childLabel(this, nullptr, QRect(10, 10, 64, 64), false);
    m_header = childLabel(this, "AchievementsHeader", header, false);
    // The title is one line, so it is centred in its height in place of the top alignment
    // childLabel gives.
    m_header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text = childLabel(this, "AchievementsText", text, true);
}

void AchievementInfoLabel::SetAchievement(const CAchievements* a)
{
    if (!a)
        return;
    // The icon is drawn by a style sheet and not by a pixmap, unlike the challenge card's logo.
    m_icon->setStyleSheet(a->GetIconStyleSheet());
    m_header->setText(a->title);
    m_text->setText(a->description);
}

AchievementInfoLabelBig::AchievementInfoLabelBig(QWidget* parent)
    : AchievementInfoLabel(parent, QRect(80, 10, 256, 25), QRect(80, 35, 255, 95))
{
}

HistChallengeInfoLabel::HistChallengeInfoLabel(QWidget* parent) : QLabel(parent)
{
    m_icon = childLabel(this, "challenge_logo", QRect(7, 10, 64, 64), false);
    // Fits a logo of any size into the 64 x 64 label.
    m_icon->setScaledContents(true);
    m_header = childLabel(this, "AchievementsHeader", QRect(80, 10, 385, 55), true);
    m_text = childLabel(this, "AchievementsText", QRect(80, 65, 375, 105), true);
}

void HistChallengeInfoLabel::SetChallenge(const CHistChallenges* hc)
{
    if (!hc)
        return;
    // The challenge's club logo comes with the historical quick start; without it the icon stays empty.
    QPixmap logo;
    // Only ids 0 to 29 with an abbreviation have a logo looked up; the file is named after the
    // abbreviation, so "ABC" reads ABC.png.
    if (hc->id >= 0 && hc->id < 30 && !hc->team_abbreviation.isEmpty()) {
        const QString folder = baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games/Historical.quick/graphics/logo_teams");
        logo.load(QDir(folder).filePath(hc->team_abbreviation + QStringLiteral(".png")));
    }
    // Set even when nothing was loaded, so that the logo of the challenge shown before does not
    // stay. challengeId is left as it was and is for the card's user to set.
    m_icon->setPixmap(logo);
    m_header->setText(hc->title);
    m_text->setText(hc->description);
}

void HistChallengeInfoLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Other buttons send no signal, but the base class handles each release.
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
    QLabel::mouseReleaseEvent(event);
}
