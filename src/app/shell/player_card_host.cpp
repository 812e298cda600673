// PlayerCardHost: making, placing, filling and hiding the player's hover card.
#include "app/shell/player_card_host.h"

#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/widgets/player_popup_card.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "ui/drop_shadow.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/player_popup_card.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

// Keeps one hover card for the shell and reuses it for whichever player is asked for. A request
// passes the setting and the player lookup before a card is made, so a refused one creates nothing
// and leaves a card already on view untouched. Hiding keeps the widget for the next request.
PlayerCardHost::PlayerCardHost(BaseScreen* shell) : m_shell(shell) {}

void PlayerCardHost::show(int playerId, bool retired)
{
    showAt(playerId, retired, true);
}

void PlayerCardHost::showAt(int playerId, bool retired, bool besidePointer)
{
    if (g_CSettings && g_CSettings->disable_player_popup)
        return;
    CPlayer* player = popupCardPlayer(playerId, retired);
    if (!player)
        return;
    auto* card = static_cast<PlayerPopupLabel*>(m_card);
    if (!card) {
        // The shell is the Qt parent, so it deletes the card; m_card only points to it.
        card = new PlayerPopupLabel(m_shell);
        card->setObjectName(QStringLiteral("PlayerPopupLabel"));
        card->setGraphicsEffect(makeDropShadow());
        card->hide();
        m_card = card;
    }
    // The retired flag counts too: id 7 active and id 7 retired are different requests.
    if (card->isVisible() && card->playerId() == playerId && card->showsRetired() == retired)
        return;
    const UpperArea* bar = m_shell->upperArea();
    // A missing or hidden bar reserves no height.
    const int topBar = bar && bar->isVisible() ? bar->height() : 0;
    card->move(popupCardPosition(g_PopupAnchor, card->size(), QSize(g_WindowWidth, g_WindowHeight), topBar,
                                 besidePointer));
    card->SetPlayer(player, retired);
    card->raise();
    card->show();
}

void PlayerCardHost::hide()
{
    if (m_card && m_card->isVisible())
        m_card->hide();
}
