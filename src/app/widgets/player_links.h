// Player links in rich texts: what hovering a link target asks of the hover card, and which player a right click names.
#pragma once

#include <QtCore/QString>

// What the pointer over a link target asks for.
struct PlayerLinkHover
{
    enum Action
    {
        Nothing,  // a player link whose "#" ends the target: leave the card as it is
        Open,     // show the card of `playerId` (of the retired list with `retired`)
        Close     // any other target, no target, or a player link that names nobody
    };
    Action action = Close;
    int playerId = -1;
    bool retired = false;
};

// Player links are the targets that contain "player" or "PLAYER"; those that contain "player_retired" or
// "player_career_retired" name a retired player. The id is the decimal number after the first "#"; a negative
// or unreadable number, or one that names no player of its list, closes the card.
PlayerLinkHover playerLinkHover(const QString& anchor);

// The active player a right click on the target names for the player menu: targets with "player#" or "PLAYER#"
// and an id of an existing player; -1 for anything else.
int playerLinkMenuId(const QString& anchor);
