// TextLabel: the hover and right-click handling of player links in a rich text.
#include "ui/widgets/text_label.h"

#include "app/navigation/app_globals.h"
#include "app/widgets/player_links.h"

#include <QtGui/QMouseEvent>

TextLabel::TextLabel(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    // A right click belongs to the player menu, not to the browser's copy menu.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TextLabel::mouseMoveEvent(QMouseEvent* event)
{
    g_PopupAnchor = event->pos();
    const PlayerLinkHover hover = playerLinkHover(anchorAt(event->pos()));
    switch (hover.action) {
    case PlayerLinkHover::Open:
        if (parentWidget())
            g_PopupAnchor = viewport()->mapTo(parentWidget(), event->pos());
        emit OpenPlayerPopup(hover.playerId, hover.retired);
        break;
    case PlayerLinkHover::Close:
        emit ClosePlayerPopup();
        break;
    case PlayerLinkHover::Nothing:
        break;
    }
    QTextBrowser::mouseMoveEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QTextBrowser::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    const int id = playerLinkMenuId(anchorAt(event->pos()));
    if (id < 0)
        return;
    g_SelectedPlayerId = id;
    emit openContextMenu();
}
