// Rebuilding the name links of players, retired players and staff, repairing missing and empty names.
#include "database/person_name_links.h"

#include "database/name_draw.h"
#include "foundation/globals.h"
#include "world/name_table.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"

namespace {

// Turns the name ids stored with each person back into pointers into g_NameTable, after the table
// has been filled. LinkPersonNames walks players, retired players and staff, and linkPerson looks
// up three ids for each of them. An id outside the table gives null, which the default names then
// replace for first and last names, while a nickname may stay null.
NameEntry* entryAt(int32_t id)
{
    return (id >= 0 && id < g_NameTable.size()) ? g_NameTable.at(id) : nullptr;
}

NameEntry* defaultFirstName()
{
    NameEntry* entry = FindNameEntry(QStringLiteral("Jim"), false, -1);
    return entry ? entry : AddFirstName(QStringLiteral("Jim"));
}

NameEntry* defaultLastName()
{
    NameEntry* entry = FindNameEntry(QStringLiteral("Unknown"), false, -1);
    return entry ? entry : AddLastName(QStringLiteral("Unknown"));
}

// The stored ids stay as they are, so a fallback name never changes what the person saves.
void linkPerson(CPerson* person)
{
    if (!person)
        return;
    person->firstName = entryAt(person->firstNameId);
    person->lastName = entryAt(person->lastNameId);
    person->nickName = entryAt(person->nickNameId);

    // Here the id is cleared along with the pointer, so the dropped nickname does not return at
    // the next linking.
    if (person->nickName && nameOrEmpty(person->nickName->name) == QLatin1String("NULL")) {
        person->nickName = nullptr;
        person->nickNameId = 0;
    }
    if (!person->firstName)
        person->firstName = defaultFirstName();
    // The pointer is set by now, so its text can be read. The repair writes into the shared table
    // entry, so everyone linked to that entry shows the new text.
    if (person->firstName->name.isEmpty())
        person->firstName->name = QStringLiteral("Jim");
    if (!person->lastName)
        person->lastName = defaultLastName();
    if (person->lastName->name.isEmpty())
        person->lastName->name = QStringLiteral("Smith");
}

}  // namespace

DefaultNameIds LinkPersonNames()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (player && !player->IsSlotFree())
            linkPerson(player);
    }
    for (CPlayer* player : qAsConst(g_RetiredPlayerList))
        linkPerson(player);
    for (CPersonal* staff : qAsConst(g_PersonalList))
        linkPerson(staff);

    // The defaults are looked up even when nobody needed them, and added to the table when absent,
    // so both ids returned name real entries.
    DefaultNameIds ids;
    ids.lastNameId = defaultLastName()->id;
    ids.firstNameId = defaultFirstName()->id;
    return ids;
}
