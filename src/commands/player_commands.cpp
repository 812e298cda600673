// The user's commands on one player: his position, jersey number and roles.
#include "commands/player_commands.h"

#include "commands/jersey_numbers.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerCommands", text);
}

}  // namespace

CommandResult setPlayerPosition(CPlayer& player, int position)
{
    if (position < 0 || position > 5)
        return CommandResult::refused(tr("There is no such position."));
    player.Position = position;
    return CommandResult::done();
}

CommandResult setJerseyNumber(CPlayer& player, int number)
{
    if (number < 1 || number > 99)
        return CommandResult::refused(tr("A jersey number is from 1 to 99."));
    player.JerseyNumber = uint16_t(number);
    return CommandResult::done();
}

CommandResult clearJerseyNumber(CPlayer& player)
{
    player.JerseyNumber = 0;
    return CommandResult::done();
}

CommandResult assignLetterNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                                 int number)
{
    if (!view.player)
        return CommandResult::refused(tr("No player waits for a number."));
    if (number < 1 || number > 99 || !mayAssignNumber(club, view, pending, uint16_t(number)))
        return CommandResult::refused(tr("The club cannot give him that number."));
    return setJerseyNumber(*view.player, number);
}

CommandResult setPlayerRole(CPlayer& player, int role)
{
    if (role < 0 || role > 14)
        return CommandResult::refused(tr("There is no such role."));
    player.SetRole(role);
    return CommandResult::done();
}

CommandResult setPlayerSecondRole(CPlayer& player, int role)
{
    if (role < 0 || role > 8)
        return CommandResult::refused(tr("There is no such supplementary role."));
    player.SetSecondRole(role);
    return CommandResult::done();
}

}  // namespace commands
