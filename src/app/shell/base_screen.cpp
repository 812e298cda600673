// BaseScreen: construction, painting, the content area, backgrounds and the small slots.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "sim/season_change.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOption>

BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("BaseScreen"));
    // BaseScreen holds the keyboard so that its global keys work; the program's inputs lift the grab while they
    // have the focus and give it back when they lose it.
    grabKeyboard();
    // Every screen request of the window comes here; a shell made while another lives hands the requests back
    // to it when it goes.
    m_previousShell = dynamic_cast<BaseScreen*>(installScreenNavigator(this));
    installDialogHost(this);
}

BaseScreen::~BaseScreen()
{
    if (screenNavigator() == this)
        installScreenNavigator(m_previousShell.data());
    if (dialogHost() == static_cast<DialogHost*>(this))
        installDialogHost(m_previousShell.data());
    // The online link clears the program's online client as it goes.
    setSeasonScoreReporter(nullptr);
}

void BaseScreen::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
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

void BaseScreen::updateBackground(CTeam* t, CLeague* l)
{
    // Without an open game there is no backgrounds folder: the skin's own background shows.
    const QDir* folder = g_DATABASE ? g_DATABASE->m_pScreenBackgroundDir : nullptr;
    if (!folder || !m_backgroundLabel || !m_cornerLabel) {
        g_BackgroundTeamId = -1;
        g_BackgroundLeagueId = -1;
        if (m_backgroundLabel)
            m_backgroundLabel->hide();
        if (m_cornerLabel)
            m_cornerLabel->hide();
        return;
    }
    const QString base = folder->absolutePath();
    const QString pattern = QStringLiteral("QLabel{ border-image: url(%1) stretch;}");
    QString name = QStringLiteral("default");
    bool own = false;
    if (t || l) {
        QString logo;
        if (t)
            t->GetLogoFileName(logo, false);
        else
            l->GetLogoFileName(logo, false);
        own = QFileInfo(QStringLiteral("%1/%2.png").arg(base, logo)).isFile();
        if (own)
            name = logo;
    }
    g_BackgroundTeamId = t ? (own ? t->GetId() : -2) : -1;
    g_BackgroundLeagueId = !t && l ? (own ? l->GetId() : -2) : -1;
    const struct
    {
        QLabel* label;
        QString file;
    } layers[] = {{m_backgroundLabel, QStringLiteral("%1/%2.png").arg(base, name)},
                  {m_cornerLabel, QStringLiteral("%1/%2_l.png").arg(base, name)}};
    for (const auto& layer : layers) {
        layer.label->setScaledContents(true);
        layer.label->setStyleSheet(pattern.arg(layer.file));
        layer.label->show();
    }
}

// The simulation names the subject by ids; the top bar takes the team as an object (an id naming none gives none).
void BaseScreen::UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal)
{
    if (m_upperArea)
        m_upperArea->UpdateUpperAreaInfo(nation, league, CTeam::get(team), player, personal);
}
