// The user's commands on the live game's columns.
#include "commands/match_commands.h"

#include "world/leagues/game.h"

#include <QtCore/QCoreApplication>

namespace commands {

// Edits the list of highlights shown for a game, either replacing it whole or appending one event.
// The entries are pointers to the events, not copies, so an event must outlive its place in the
// list.
CommandResult showAllHighlights(Game& game)
{
    game.m_lShownHighlights = game.m_lEvents;
    return CommandResult::done();
}

CommandResult showLatestHighlight(Game& game)
{
    // QList's last() needs a non-empty list, so this check has to come first.
    if (game.m_lEvents.isEmpty())
        return CommandResult::refused(QCoreApplication::translate("MatchCommands", "The game has no event yet."));
    return showHighlight(game, game.m_lEvents.last());
}

CommandResult showHighlight(Game& game, GameEvent* event)
{
    if (!event)
        return CommandResult::refused(QCoreApplication::translate("MatchCommands", "There is no such event."));
    game.m_lShownHighlights.append(event);
    return CommandResult::done();
}

CommandResult keepShownHighlights(Game& game, const QList<GameEvent*>& kept)
{
    game.m_lShownHighlights = kept;
    return CommandResult::done();
}

}  // namespace commands
