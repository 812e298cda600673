// The human manager's shortlists as the shortlist dialogs see them.
#include "app/dialogs/shortlist_choices.h"

#include "commands/staff_commands.h"
#include "database/database.h"
#include "foundation/number_text.h"
#include "world/personal.h"
#include "world/shortlist.h"

#include <QtCore/QCoreApplication>

// Reads and changes the shortlists of the manager whom g_CurrentManagerIndex names, looking him up
// anew on each call, so a changed index takes effect at once. Creating, clearing and deleting are
// passed to the commands, whose result is returned as it is; without a manager the refusal from
// noManager takes its place.
CPersonal* shortlistManager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

Shortlist* managerShortlist(int index)
{
    const CPersonal* manager = shortlistManager();
    if (!manager || index < 0 || index >= manager->shortlists.size())
        return nullptr;
    return manager->shortlists.at(index);
}

QString clearShortlistQuestion(int playerCount)
{
    // A count of 0 or 1 gets the question without a number; from 2 on the count is put in as
    // grouped number text.
    if (playerCount < 2)
        return QCoreApplication::translate("ClearShortlistDialog", "Do you want to clear this shortlist?");
    return QCoreApplication::translate("ClearShortlistDialog", "Do you want to remove all %1 players from this shortlist?")
        .arg(groupedNumberText(playerCount));
}

namespace {

CommandResult noManager()
{
    return CommandResult::refused(
        QCoreApplication::translate("ShortlistDialog", "There is no manager to keep the list."));
}

}  // namespace

CommandResult createManagerShortlist(const QString& name)
{
    CPersonal* manager = shortlistManager();
    return manager ? commands::createShortlist(*manager, name) : noManager();
}

CommandResult clearManagerShortlist(int index)
{
    CPersonal* manager = shortlistManager();
    return manager ? commands::clearShortlist(*manager, index) : noManager();
}

CommandResult deleteManagerShortlist(int index)
{
    CPersonal* manager = shortlistManager();
    return manager ? commands::deleteShortlist(*manager, index) : noManager();
}
