// The human manager's shortlists as the shortlist dialogs see them.
#include "app/dialogs/shortlist_choices.h"

#include "database/database.h"
#include "foundation/number_text.h"
#include "world/personal.h"
#include "world/shortlist.h"

#include <QtCore/QCoreApplication>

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

bool isShortlistNameAcceptable(const QString& name)
{
    return !name.trimmed().isEmpty() && name.size() <= kShortlistNameMaxLength;
}

QString clearShortlistQuestion(int playerCount)
{
    if (playerCount < 2)
        return QCoreApplication::translate("ClearShortlistDialog", "Do you want to clear this shortlist?");
    return QCoreApplication::translate("ClearShortlistDialog", "Do you want to remove all %1 players from this shortlist?")
        .arg(groupedNumberText(playerCount));
}

bool createManagerShortlist(const QString& name)
{
    CPersonal* manager = shortlistManager();
    if (!manager || !isShortlistNameAcceptable(name))
        return false;
    manager->CreateShortlist(name);
    return true;
}

bool clearManagerShortlist(int index)
{
    if (!managerShortlist(index))
        return false;
    shortlistManager()->ClearShortlist(index);
    return true;
}

bool deleteManagerShortlist(int index)
{
    CPersonal* manager = shortlistManager();
    if (!manager || index < 0 || index >= manager->shortlists.size())
        return false;
    manager->DeleteShortlist(index);
    return true;
}
