// HomeScreen: the boxes' contents from the settings, their places, and their requests relayed to the framework.
#include "ui/screens/home/home_screen.h"

#include "app/app_globals.h"
#include "app/home_boxes.h"
#include "app/screen_history.h"
#include "app/screen_table.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/player_context_menu.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/settings.h"
#include "world/teams/team.h"

#include <QtCore/QVariant>

HomeScreen::HomeScreen(QWidget* parent) : ScreenBase(parent, kHomeScreenId)
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parent)
        setGeometry(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);

    m_playerMenu = new PlayerContextMenu(this);
    connect(m_playerMenu, SIGNAL(updateActiveSceen()), this, SLOT(updateScreen()));
    connect(m_playerMenu, SIGNAL(openRosterLimitDialog(int, int)), this, SIGNAL(openRosterLimitDialog(int, int)));
    connect(m_playerMenu, SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)), this,
            SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)));
    connect(m_playerMenu, SIGNAL(openOfferContractScreen(bool)), this, SIGNAL(openOfferContractScreen(bool)));
    connect(m_playerMenu, SIGNAL(openTradeOfferScreen(bool)), this, SIGNAL(openTradeOfferScreen(bool)));

    uint16_t contents[kHomeBoxCount] = {};
    if (g_CSettings) {
        // The defaults go into the settings object; the file is written when a box's content is chosen.
        applyHomeBoxDefaults(g_CSettings->home_content);
        std::copy(g_CSettings->home_content, g_CSettings->home_content + kHomeBoxCount, contents);
    } else {
        applyHomeBoxDefaults(contents);
    }
    const QVector<QRect> places = homeBoxGeometry(width(), height());
    for (int i = 0; i < kHomeBoxCount; ++i) {
        auto* box = new HomescreenLabel(this, contents[i], i + 1);
        box->setObjectName(QStringLiteral("HomescreenLabel%1").arg(i + 1));
        box->setGeometry(places.at(i));
        m_boxes[i] = box;
        connect(box, SIGNAL(openLabelLink(QString)), this, SIGNAL(openLabelLink(QString)));
        connect(box, SIGNAL(openRosterScreen(bool, int, int)), this, SIGNAL(openRosterScreen(bool, int, int)));
        connect(box, SIGNAL(openPlayerContextMenu()), this, SLOT(openPlayerContextMenu()));
        if (i == 0)
            continue;  // box 1 asks for nothing else
        connect(box, SIGNAL(openStandingsScreen()), this, SLOT(openStandingsSlot()));
        connect(box, SIGNAL(openScheduleScreen()), this, SLOT(openScheduleSlot()));
        connect(box, SIGNAL(openLeagueRosterScreen(bool, int)), this, SIGNAL(openLeagueRosterScreen(bool, int)));
        connect(box, SIGNAL(openManagerNewsScreen(bool, int, int, int)), this,
                SIGNAL(openManagerNewsScreen(bool, int, int, int)));
        connect(box, SIGNAL(openFinanceScreen(bool)), this, SIGNAL(openFinanceScreen(bool)));
        connect(box, SIGNAL(openTransferCenterScreen(bool, bool)), this, SIGNAL(openTransferCenterScreen(bool, bool)));
        connect(box, SIGNAL(openLeagueStatsScreen(bool, int)), this, SIGNAL(openLeagueStatsScreen(bool, int)));
    }
    if (!DATABASE::GetPersonal(g_CurrentManagerIndex)) {
        // No manager in control: the framework asks for one; the boxes wait hidden.
        for (HomescreenLabel* box : m_boxes)
            box->hide();
        return;
    }
    selectManagersTeam();
    updateScreen();
}

HomeScreen::~HomeScreen() = default;

void HomeScreen::saveHistoryState()
{
    pushScreenHistory(QList<QVariant>(), kHomeScreenId);
}

HomescreenLabel* HomeScreen::box(int number) const
{
    return number >= 1 && number <= kHomeBoxCount ? m_boxes[number - 1] : nullptr;
}

void HomeScreen::updateScreen()
{
    for (HomescreenLabel* box : m_boxes) {
        box->updateContent();
        box->show();
    }
}

void HomeScreen::selectManagersTeam()
{
    const CPersonal* manager = DATABASE::GetPersonal(g_CurrentManagerIndex);
    const CTeam* team = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    if (!team)
        return;
    g_CurrentTeam = team->id;
    g_CurrentLeagueId = uint16_t(team->GetLeagueId());
    if (const CLeague* league = DATABASE::GetLeague(team->GetLeagueId()))
        g_SelectedNationIndex = league->m_nNationIndex;
}

void HomeScreen::openStandingsSlot()
{
    selectManagersTeam();
    emit openStandingsScreen(false, 0);
}

void HomeScreen::openScheduleSlot()
{
    selectManagersTeam();
    emit openScheduleScreen(false, false);
}

void HomeScreen::openPlayerContextMenu()
{
    m_playerMenu->openContextMenu();
}
