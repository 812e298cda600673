// The user's commands on the live game's columns: which of the game's events its highlights show.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QList>

class Game;
class GameEvent;

namespace commands {

// Every event of the game becomes a shown highlight.
CommandResult showAllHighlights(Game& game);
// The game's latest event joins the shown highlights; refused when the game has no event yet.
CommandResult showLatestHighlight(Game& game);
// One event joins the shown highlights.
CommandResult showHighlight(Game& game, GameEvent* event);
// The shown highlights become these (the ones still in the game, in its order).
CommandResult keepShownHighlights(Game& game, const QList<GameEvent*>& kept);

}  // namespace commands
