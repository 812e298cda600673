// StartScreen: the page switch and the frames of the settings, achievements and rankings pages with their way back.
#include "ui/screens/start/start_screen.h"

#include "app/start/start_screen_rules.h"
#include "ui/widgets/buttons.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

StartScreen::Page StartScreen::currentPage() const
{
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
    m_currentSettingsTab = 0;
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

void StartScreen::buildSettingsPage()
{
    // The tab column's last entry; the settings tabs and panels join it.
    QWidget* page = m_pages[int(Page::Settings)];
    StartScreenSmallButton* back = addMenuEntry(page, "startscreen_exit_button", QRect(0, 325, 225, 70));
    auto* label = new QLabel(tr("BACK"), back);
    label->setObjectName(QStringLiteral("start_buttons_small"));
    label->setGeometry(20, 20, 195, 30);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSmallCaptionStyle(back, false);
    connect(back, SIGNAL(clicked()), this, SLOT(ShowStartMenu()));
    connect(back, SIGNAL(hovered()), this, SLOT(changeTextStyleSmall()));
    connect(back, SIGNAL(removed()), this, SLOT(clearTextStyleSmall()));
}

void StartScreen::buildRecordPage(QLabel* page, const QString& title)
{
    // The round back button and the page's title; the page's list joins them.
    auto* back = new QPushButton(page);
    back->setObjectName(QStringLiteral("startscreen_back_button"));
    back->setGeometry(20, 15, 36, 36);
    back->setFlat(true);
    back->setToolTip(tr("Back to the menu"));
    connect(back, SIGNAL(clicked()), this, SLOT(ShowStartMenu()));
    auto* header = new QLabel(title, page);
    header->setObjectName(QStringLiteral("start_dialog_header"));
    header->setGeometry(back->width() + 35, 20, 220, 25);
}
