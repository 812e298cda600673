// PlayerInfoScreen: its two constructors, the build order, the left column, the refresh prologue, the page
// dispatch and the history entry.
#include "ui/screens/player/player_info_screen.h"

#include "app/app_globals.h"
#include "app/screen_history.h"
#include "database/database.h"
#include "ui/widgets/player_detail_panels.h"
#include "world/players/player.h"

#include <QtWidgets/QLabel>

PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, bool retired, int page)
    : ScreenBase(parent, 13), m_retired(retired), m_playerId(g_SelectedPlayerId), m_page(page)
{
    buildScreen();
}

PlayerInfoScreen::PlayerInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, 13)
{
    m_playerId = historyInt(entry, 0, -1);
    m_retired = historyInt(entry, 1, 0) != 0;
    m_page = historyInt(entry, 2, 0);
    m_careerView = uint16_t(historyInt(entry, 3, 0));
    m_careerGameType = uint16_t(historyInt(entry, 4, 1));
    m_historyView = historyInt(entry, 5, 0);
    buildScreen();
}

PlayerInfoScreen::~PlayerInfoScreen()
{
    emit updateSubBackAndForth(false);
}

void PlayerInfoScreen::saveHistoryState()
{
    pushScreenHistory({QVariant(m_playerId), QVariant(m_retired), QVariant(m_page), QVariant(int(m_careerView)),
                       QVariant(int(m_careerGameType)), QVariant(m_historyView)},
                      13);
}

void PlayerInfoScreen::placeScreen()
{
    if (!parentWidget())
        return;
    const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    if (geometry() != wanted)
        setGeometry(wanted);
}

void PlayerInfoScreen::resizeEvent(QResizeEvent*)
{
    placeScreen();
}

void PlayerInfoScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    m_width = width();
    m_height = height();
    if (m_playerId >= 0)
        m_player = m_retired ? DATABASE::GetRetiredPlayer(m_playerId) : DATABASE::GetPlayer(m_playerId);

    buildLeftColumn();
    buildProfilePage();
    buildRatingsPage();
    buildScoutingPage();
    buildContractPage();
    buildSeasonPage();
    buildGameLogPage();
    buildCareerPage();
    buildHistoryPage();
    updateScreen();
}

void PlayerInfoScreen::buildLeftColumn()
{
    const int cw = m_width / 4;
    const int dh = int(m_height / 1.65);
    m_detailsPanel = new PlayerPersonalDetailsLabel(this);
    m_detailsPanel->setGeometry(5, 5, cw, dh);
    m_detailsPanel->SetPlayer(m_player);
    connect(m_detailsPanel, SIGNAL(openLabelLink(QString)), this, SIGNAL(openLabelLink(QString)));
    m_contractPanel = new PlayerContractLabel(this);
    m_contractPanel->setGeometry(5, dh + 10, cw, m_height - dh - 15);
    m_contractPanel->SetPlayer(m_player, m_retired);
    connect(m_contractPanel, SIGNAL(openLabelLink(QString)), this, SIGNAL(openLabelLink(QString)));
}

void PlayerInfoScreen::addPageWidget(int page, QWidget* widget)
{
    if (page >= 0 && page < PageCount && widget)
        m_pageWidgets[page].append(widget);
}

void PlayerInfoScreen::showPageBoxes()
{
    for (int page = 0; page < PageCount; ++page)
        if (page != m_page)
            for (QWidget* widget : m_pageWidgets[page])
                widget->hide();
    if (m_page >= 0 && m_page < PageCount)
        for (QWidget* widget : m_pageWidgets[m_page])
            widget->show();
    m_contractPanel->setVisible(m_page != RatingsPage);
}

void PlayerInfoScreen::resolveContext()
{
    m_player = nullptr;
    m_playerId = g_SelectedPlayerId;
    if (m_playerId >= 0)
        m_player = m_retired ? DATABASE::GetRetiredPlayer(m_playerId) : DATABASE::GetPlayer(m_playerId);
    m_valueStyle = QStringLiteral("QLabel{ color: black; }");
}

void PlayerInfoScreen::updateScreen()
{
    resolveContext();
    m_detailsPanel->SetPlayer(m_player);
    m_contractPanel->SetPlayer(m_player, m_retired);
    showPageBoxes();
    switch (m_page) {
    case ProfilePage: fillProfilePage(); break;
    case RatingsPage: fillRatingsPage(); break;
    case ScoutingPage: fillScoutingPage(); break;
    case ContractPage: fillContractPage(); break;
    case SeasonPage: fillSeasonPage(); break;
    case GameLogPage: fillGameLogPage(); break;
    case CareerPage: fillCareerPage(); break;
    case HistoryPage: fillHistoryPage(); break;
    default: break;
    }
}
