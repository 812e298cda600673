// DistinctPersonNames: the open scope's full names, read from the players' and staff lists as they grow.
#include "world/distinct_person_names.h"

#include "foundation/globals.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <vector>

namespace {

// A full name as two hashes of its parts, one a half: no text is built for the check.
struct OpenNames {
    int depth = 0;
    bool read = false;
    int playersRead = 0;
    int staffRead = 0;
    // The names the first read found, sorted (one block, however many people), and those noted since.
    std::vector<quint64> first;
    QSet<quint64> later;

    bool contains(quint64 key) const
    {
        return std::binary_search(first.cbegin(), first.cend(), key) || later.contains(key);
    }
};

OpenNames& openNames()
{
    static OpenNames open;
    return open;
}

// The people whose names count: those at work in the world, not a retired man or a free place of the player
// list, whom a save and load may not keep where they stood.
bool counts(const CPerson* person)
{
    return person && !person->retired;
}

bool counts(const CPlayer* player)
{
    return player && !player->retired && !player->IsSlotFree();
}

bool nameKey(const CPerson& person, quint64* key)
{
    const QString first = person.GetFirstName();
    const QString last = person.GetLastName();
    if (first.isEmpty() && last.isEmpty())
        return false;
    *key = (quint64(qHash(first, 0x5bd1e995u)) << 32) | quint64(qHash(last, 0x1b873593u));
    return true;
}

template <class Person>
void add(OpenNames& open, const Person* person)
{
    quint64 key = 0;
    if (counts(person) && nameKey(*person, &key) && !open.contains(key))
        open.later.insert(key);
}

// Reads the people who joined the lists since the last read; a list that shrank is read again whole.
void catchUp(OpenNames& open)
{
    if (!open.read || g_PlayerList.size() < open.playersRead || g_PersonalList.size() < open.staffRead) {
        open.first.clear();
        open.later.clear();
        open.first.reserve(size_t(g_PlayerList.size() + g_PersonalList.size()));
        quint64 key = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (counts(player) && nameKey(*player, &key))
                open.first.push_back(key);
        for (const CPersonal* staff : qAsConst(g_PersonalList))
            if (counts(staff) && nameKey(*staff, &key))
                open.first.push_back(key);
        std::sort(open.first.begin(), open.first.end());
        open.playersRead = g_PlayerList.size();
        open.staffRead = g_PersonalList.size();
        open.read = true;
        return;
    }
    for (; open.playersRead < g_PlayerList.size(); ++open.playersRead)
        add(open, g_PlayerList.at(open.playersRead));
    for (; open.staffRead < g_PersonalList.size(); ++open.staffRead)
        add(open, g_PersonalList.at(open.staffRead));
}

}  // namespace

DistinctPersonNames::DistinctPersonNames()
{
    ++openNames().depth;
}

DistinctPersonNames::~DistinctPersonNames()
{
    OpenNames& open = openNames();
    if (--open.depth > 0)
        return;
    open = OpenNames();
}

bool DistinctPersonNames::active()
{
    return openNames().depth > 0;
}

bool DistinctPersonNames::taken(const CPerson& person)
{
    OpenNames& open = openNames();
    if (open.depth <= 0 || !open.read)
        return false;
    quint64 key = 0;
    return nameKey(person, &key) && open.contains(key);
}

void DistinctPersonNames::readWorld()
{
    OpenNames& open = openNames();
    if (open.depth > 0)
        catchUp(open);
}

void DistinctPersonNames::note(const CPerson& person)
{
    OpenNames& open = openNames();
    if (open.depth > 0)
        add(open, &person);
}
