// BaseScreen: the player's hover card, shown at the shared popup anchor and hidden again.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/widgets/player_popup_card.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/player_popup_card.h"
#include "foundation/settings.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

void BaseScreen::OpenPlayerPopup(int playerId, bool retired)
{
    OpenPlayerPopup(playerId, retired, true);
}

// One card is built on first use, kept in m_playerPopup and refilled for later players.
void BaseScreen::OpenPlayerPopup(int playerId, bool retired, bool besidePointer)
{
    if (g_CSettings && g_CSettings->disable_player_popup)
        return;
    // The lookup comes before the card is touched: an unknown player builds nothing and leaves a
    // card already on view as it was.
    CPlayer* player = popupCardPlayer(playerId, retired);
    if (!player)
        return;
    auto* card = static_cast<PlayerPopupLabel*>(m_playerPopup);
    if (!card) {
        card = new PlayerPopupLabel(this);
        card->setObjectName(QStringLiteral("PlayerPopupLabel"));
        card->setGraphicsEffect(makeDropShadow());
        card->hide();
        m_playerPopup = card;
    }
    // Both id and retired flag must match: with active player 40 on view, a request for 40 as
    // retired still refills the card.
    if (card->isVisible() && card->playerId() == playerId && card->showsRetired() == retired)
        return;
    // A visible bar 235 high gives 235, a hidden or absent one 0.
    const int topBar = m_upperArea && m_upperArea->isVisible() ? m_upperArea->height() : 0;
    card->move(popupCardPosition(g_PopupAnchor, card->size(), QSize(g_WindowWidth, g_WindowHeight), topBar,
                                 besidePointer));
    card->SetPlayer(player);
    card->raise();
    card->show();
}

void BaseScreen::ClosePlayerPopup()
{
    hidePlayerPopup();
}
