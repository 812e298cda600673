// AchievementsScreen: the BACK button and the scrolled grid of achievement cards.
#include "ui/screens/start/achievements_screen.h"

#include "app/start/start_records.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "news/achievements.h"
#include "ui/widgets/achievement_cards.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

// Builds the whole screen at construction: a back button that passes its click on as backAsked,
// and a scroll area with one card for each achievement in the global list. The entries are
// gathered first, because their number decides the grid that places the cards and sets the height
// of the scrolled content. Nothing here refreshes the cards afterwards.
AchievementsScreen::AchievementsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Achievements)
{
    setObjectName(QStringLiteral("HomeScreen"));
    setGeometry(g_ContentX, g_ContentY, g_ContentWidth, g_ContentHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const int w = width();
    const int h = height();

    auto* back = new QPushButton(tr("BACK"), this);
    back->setObjectName(QStringLiteral("action_button"));
    back->setGeometry(5, 5, 120, 22);
    if (g_CSettings)
        back->setStyleSheet(g_CSettings->style_normal);
    connect(back, &QPushButton::clicked, this, &AchievementsScreen::backAsked);

    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scheduleArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Inside the screen on the right as on the left.
    area->setGeometry(15, 40, w - 30, h - 45);
    auto* style = new QCommonStyle;
    // A widget does not own the style set on it, so the area becomes its parent and deletes it.
    style->setParent(area);
    area->setStyle(style);
    auto* container = new QLabel;
    container->setObjectName(QStringLiteral("transparent"));

    // Empty entries get no card and take no place in the rows.
    QList<const CAchievements*> shown;
    // The const view keeps the loop from detaching the shared list.
    for (const CAchievements* achievement : qAsConst(g_AchievementList))
        if (achievement)
            shown.append(achievement);
    const CardGrid grid = achievementsScreenCardGrid(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        auto* card = new AchievementInfoLabel(container);
        card->setObjectName(QStringLiteral("achievement_card_%1").arg(i));
        // The grid was made for shown.size() cards, so one index serves both lists: with 5
        // achievements i runs from 0 to 4.
        card->setGeometry(grid.cards.at(i));
        card->SetAchievement(shown.at(i));
    }
    // The area does not resize its content, so the container gets its full height here; whatever
    // exceeds the area is reached by scrolling.
    container->setGeometry(0, 0, w - 30, grid.contentHeight);
    area->setWidget(container);
}
