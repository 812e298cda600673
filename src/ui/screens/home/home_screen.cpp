// HomeScreen: the boxes' contents from the settings, their places, and their links and player cards relayed to the
// framework.
#include "ui/screens/home/home_screen.h"

#include "app/navigation/app_globals.h"
#include "app/home/home_boxes.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/player_context_menu.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtCore/QVariant>

HomeScreen::HomeScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Home)
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parent)
        setGeometry(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);

    m_playerMenu = PlayerContextMenu::forScreen(this);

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
        // The boxes ask the navigator for the screens themselves.
        connect(box, &HomescreenLabel::openLabelLink, this, &HomeScreen::openLabelLink);
        connect(box, &HomescreenLabel::openPlayerContextMenu, this, &HomeScreen::openPlayerContextMenu);
        if (i == 0)
            continue;  // box 1 asks for nothing else
        static void (HomeScreen::*const popupSlots[])(int, bool) = {
            &HomeScreen::OpenPlayerPopupSlotTwo,  &HomeScreen::OpenPlayerPopupSlotThree,
            &HomeScreen::OpenPlayerPopupSlotFour, &HomeScreen::OpenPlayerPopupSlotFive,
            &HomeScreen::OpenPlayerPopupSlotSix,  &HomeScreen::OpenPlayerPopupSlotSeven,
        };
        connect(box, qOverload<int, bool>(&HomescreenLabel::OpenPlayerPopup), this, popupSlots[i - 1]);
        connect(box, &HomescreenLabel::ClosePlayerPopup, this, &HomeScreen::ClosePlayerPopup);
    }
    if (!CPersonal::get(g_CurrentManagerIndex)) {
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
    pushScreenHistory(QList<QVariant>(), ScreenId::Home);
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
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (!team)
        return;
    // The club's id would be read as a national team's index with the national teams on view.
    g_NationalTeamsView = false;
    selectClub(team->id);
    selectLeague(uint16_t(team->GetLeagueId()));
    if (const CLeague* league = CLeague::get(team->GetLeagueId()))
        g_SelectedNationIndex = league->m_nNationIndex;
}

void HomeScreen::openPlayerContextMenu()
{
    m_playerMenu->openContextMenu();
}

void HomeScreen::relayPlayerPopup(int box, int player, bool retired)
{
    // The table put the card's point in its box's terms; the shifts follow the boxes' sizes.
    auto width = [this](int n) { return m_boxes[n - 1]->width(); };
    const int lower = m_boxes[3]->height() + 60;
    QPoint shift;
    switch (box) {
    case 2: shift = QPoint(0, lower); break;
    case 3: shift = QPoint(width(2), lower); break;
    case 4: shift = QPoint(width(1), 0); break;
    case 5: shift = QPoint(width(2) + width(3), lower); break;
    case 6: shift = QPoint(width(1) + width(4), 0); break;
    case 7: shift = QPoint(width(2) + width(3) + width(5), lower); break;
    default: break;
    }
    g_PopupAnchor += shift;
    emit OpenPlayerPopup(player, retired);
}

void HomeScreen::OpenPlayerPopupSlotTwo(int player, bool retired) { relayPlayerPopup(2, player, retired); }
void HomeScreen::OpenPlayerPopupSlotThree(int player, bool retired) { relayPlayerPopup(3, player, retired); }
void HomeScreen::OpenPlayerPopupSlotFour(int player, bool retired) { relayPlayerPopup(4, player, retired); }
void HomeScreen::OpenPlayerPopupSlotFive(int player, bool retired) { relayPlayerPopup(5, player, retired); }
void HomeScreen::OpenPlayerPopupSlotSix(int player, bool retired) { relayPlayerPopup(6, player, retired); }
void HomeScreen::OpenPlayerPopupSlotSeven(int player, bool retired) { relayPlayerPopup(7, player, retired); }
