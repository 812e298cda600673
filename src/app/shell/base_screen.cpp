// BaseScreen: construction, painting, the content area, backgrounds and the small slots.
#include "app/shell/base_screen.h"

#include "app/app_globals.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOption>

BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("BaseScreen"));
}

BaseScreen::~BaseScreen() = default;

void BaseScreen::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void BaseScreen::resizeEvent(QResizeEvent*)
{
    // Sizes are set explicitly by the start-up; nothing is laid out again.
}

void BaseScreen::computeContentArea()
{
    g_ContentY = (m_upperArea && !m_upperArea->isHidden()) ? m_upperArea->height() : 0;
    g_ContentX = 0;
    g_ContentWidth = g_WindowWidth;
    g_ContentHeight = g_WindowHeight - g_UpperAreaHeight;
}

void BaseScreen::showUpperArea(bool show)
{
    if (m_upperArea) {
        if (show && m_upperArea->isHidden())
            m_upperArea->show();
        else if (!show && !m_upperArea->isHidden())
            m_upperArea->hide();
    }
    g_ContentY = (m_upperArea && !m_upperArea->isHidden()) ? m_upperArea->height() : 0;
    g_ContentHeight = g_WindowHeight - g_ContentY;
    g_ContentWidth = g_WindowWidth;
}

void BaseScreen::updateBackground(CTeam*, CLeague*)
{
    // Club and league backgrounds come from the open game's folder, which later screens provide; until then the
    // skin's own background (the style sheet's) shows.
    g_BackgroundTeamId = -1;
    g_BackgroundLeagueId = -1;
}

void BaseScreen::updateStartScreen() {}

void BaseScreen::callBackend() {}

void BaseScreen::callSteam() {}

void BaseScreen::openSimScreen() {}

void BaseScreen::updateSimScreen(int, bool, bool, bool) {}

void BaseScreen::UpdateUpperAreaInfo(int, int, int, int, int) {}
