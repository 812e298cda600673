// StartScreen: the page switch and the frames of the settings, achievements and rankings pages with their way back.
#include "ui/screens/start/start_screen.h"

#include "app/start/start_records.h"
#include "app/start/start_screen_rules.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/table.h"
#include "world/user_career.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QScrollArea>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Switches between the start screen's five pages and builds the achievements and rankings pages.
// showPage leaves one page visible, and currentPage reads that back from the widgets, so no
// separate field can disagree with the view. Both record lists are filled when their page is
// built, from g_AchievementList and g_UserCareerList; showing a page later does not fill it again.
StartScreen::Page StartScreen::currentPage() const
{
    // isHidden() reports a page's own flag, so the answer is right even while the whole screen is
    // not on view, when isVisible() would be false for all five.
    for (int i = 0; i < 5; ++i) {
        if (!m_pages[i]->isHidden())
            return Page(i);
    }
    return Page::Menu;
}

QWidget* StartScreen::page(Page which) const
{
    return m_pages[int(which)];
}

void StartScreen::showPage(Page which)
{
    // The pages share one rectangle: the one shown replaces the others.
    for (int i = 0; i < 5; ++i)
        m_pages[i]->setVisible(i == int(which));
}

void StartScreen::ShowStartMenu()
{
    showPage(Page::Menu);
}

void StartScreen::ShowSettings()
{
    showPage(Page::Settings);
    // The settings open on their first tab each time. The number has to be set before
    // updateSettingsLabel, which reads it.
    m_currentSettingsTab = 0;
    updateSettingsLabel();
}

void StartScreen::ShowCustomization()
{
    showPage(Page::Customization);
}

void StartScreen::ShowAchievements()
{
    showPage(Page::Achievements);
}

void StartScreen::ShowRankings()
{
    showPage(Page::Rankings);
}

void StartScreen::OpenAboutDialogSlot()
{
    emit OpenAboutDialog();
}

void StartScreen::buildRecordPage(QLabel* page, const QString& title)
{
    // The round back button and the page's title; the page's list joins them.
    auto* back = new QPushButton(page);
    back->setObjectName(QStringLiteral("startscreen_back_button"));
    back->setGeometry(20, 15, 36, 36);
    back->setFlat(true);
    back->setToolTip(tr("Back to the menu"));
    connect(back, &QPushButton::clicked, this, &StartScreen::ShowStartMenu);
    auto* header = new QLabel(title, page);
    header->setObjectName(QStringLiteral("start_dialog_header"));
    // The title starts at 36 + 35 = 71, to the right of the button, which ends at 20 + 36 = 56.
    header->setGeometry(back->width() + 35, 20, 220, 25);
}

void StartScreen::buildAchievementsPage()
{
    QLabel* page = m_pages[int(Page::Achievements)];
    auto* area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("scheduleArea"));
    area->setGeometry(0, 70, page->width(), page->height() - 80);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setStyle() does not take ownership, so the area is made the style's parent and deletes it
    // along with itself.
    auto* style = new QCommonStyle;
    style->setParent(area);
    area->setStyle(style);
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));
    // The grid is asked for as many cards as the loop places; at(i) below relies on a rectangle
    // for each achievement.
    const CardGrid grid = startPageCardGrid(g_AchievementList.size());
    for (int i = 0; i < g_AchievementList.size(); ++i) {
        auto* card = new AchievementInfoLabel(content);
        card->setObjectName(QStringLiteral("achievement_card_%1").arg(i));
        card->setGeometry(grid.cards.at(i));
        card->SetAchievement(g_AchievementList.at(i));
    }
    // The area does not resize its content, so the label needs its full height here or the lower
    // cards could not be scrolled to. setWidget() then takes ownership of the label, which was
    // created without a parent.
    content->setGeometry(0, 0, page->width(), grid.contentHeight);
    area->setWidget(content);
}

void StartScreen::buildRankingsPage()
{
    QLabel* page = m_pages[int(Page::Rankings)];
    auto* table = new Table(page);
    table->setObjectName(QStringLiteral("NoHover"));
    table->setGeometry(0, 65, page->width() - 3, page->height() - 95);
    auto* style = new QCommonStyle;
    style->setParent(table);
    table->setStyle(style);
    // REPUTATION holds its heading and "Known Regionally" whole; the six counts need less than their old 75.
    table->setColumns({-100, 165, 110, 80, 70, 70, 65, 65, 65, 65},
                      {tr("NAME"), tr("REPUTATION"), tr("FROM - TO"), tr("YEARS"), tr("SCORE"), tr("CHAMP"), tr("GP"),
                       tr("W"), tr("L"), tr("OTL")});
    table->setHeaderStyle();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (QTreeWidgetItem* header = table->headerItem()) {
        // Names and reputation stand left, the years from and to are centred, and columns 3 to 9
        // stand right; the rows below repeat the same rule.
        for (int c = 0; c < 10; ++c)
            header->setTextAlignment(c, c < 2 ? left : (c == 2 ? Qt::AlignCenter : right));
    }
    // The rows come ordered by the seasons they count; the numbers are kept as numbers.
    for (const RankingRow& row : rankingRows(g_UserCareerList)) {
        auto* item = new TableItem(table);
        item->setText(0, row.name);
        item->setText(1, row.reputation);
        item->setText(2, row.fromTo);
        // The order here is the column order: years go to column 3, overtime losses to column 9.
        // Stored as integers, 9 and 10 can be compared by value, whereas as text 10 would come
        // before 9.
        const int numbers[7] = {row.years, row.score, row.championships, row.games, row.wins, row.losses,
                                row.overtimeLosses};
        for (int i = 0; i < 7; ++i)
            item->setData(3 + i, Qt::DisplayRole, numbers[i]);
        for (int c = 0; c < 10; ++c)
            item->setTextAlignment(c, c < 2 ? left : (c == 2 ? Qt::AlignCenter : right));
    }
}
