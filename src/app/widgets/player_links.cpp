// Player links: the hover and right-click readings of a link target.
#include "app/widgets/player_links.h"

#include "app/widgets/player_popup_card.h"

namespace {

// The number after the first "#": empty when "#" is missing or last, else -1 unless a whole non-negative number.
bool numberAfterHash(const QString& anchor, int& id)
{
    const int hash = anchor.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash == anchor.size() - 1)
        return false;
    bool ok = false;
    id = anchor.mid(hash + 1).toInt(&ok, 10);
    if (!ok || id < 0)
        id = -1;
    return true;
}

}  // namespace

PlayerLinkHover playerLinkHover(const QString& anchor)
{
    PlayerLinkHover hover;
    hover.retired = anchor.contains(QLatin1String("player_retired")) ||
                    anchor.contains(QLatin1String("player_career_retired"));
    if (!hover.retired && !anchor.contains(QLatin1String("player")) && !anchor.contains(QLatin1String("PLAYER")))
        return hover;
    int id = -1;
    if (!numberAfterHash(anchor, id)) {
        hover.action = PlayerLinkHover::Nothing;
        return hover;
    }
    if (id < 0 || !popupCardPlayer(id, hover.retired))
        return hover;
    hover.action = PlayerLinkHover::Open;
    hover.playerId = id;
    return hover;
}

int playerLinkMenuId(const QString& anchor)
{
    if (!anchor.contains(QLatin1String("player#")) && !anchor.contains(QLatin1String("PLAYER#")))
        return -1;
    int id = -1;
    if (!numberAfterHash(anchor, id) || id < 0 || !popupCardPlayer(id, false))
        return -1;
    return id;
}
