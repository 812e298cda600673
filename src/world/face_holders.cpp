// The index of the persons who hold a face description.
#include "world/face_holders.h"

#include "foundation/globals.h"
#include "world/face_data.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

namespace face_holders {
namespace {

// Faces are made on the window's thread while the day may run on another.
std::mutex& guard()
{
    static auto* m = new std::mutex;  // outlives the records let go at the program's end
    return *m;
}

std::unordered_set<CPerson*>& holders()
{
    static auto* s = new std::unordered_set<CPerson*>;
    return *s;
}

template <class T>
bool holdsAt(const QList<T*>& list, int32_t place, const CPerson* person)
{
    return place >= 0 && place < list.size() && static_cast<const CPerson*>(list.at(place)) == person;
}

void walkWholeLists(const std::function<void(CPerson&)>& visit)
{
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->face)
            visit(*person);
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->face)
            visit(*player);
}

}  // namespace

void held(CPerson* person)
{
    const std::lock_guard<std::mutex> lock(guard());
    holders().insert(person);
}

void letGo(CPerson* person)
{
    const std::lock_guard<std::mutex> lock(guard());
    holders().erase(person);
}

int count()
{
    const std::lock_guard<std::mutex> lock(guard());
    return int(holders().size());
}

void forEachInListOrder(const std::function<void(CPerson&)>& visit)
{
    // Staff places first (0), then the players' (1), each in list order.
    std::vector<std::pair<std::pair<int, int32_t>, CPerson*>> placed;
    bool whole = false;
    {
        const std::lock_guard<std::mutex> lock(guard());
        // A face the index does not know of may be on either list.
        whole = int(holders().size()) != FaceData::live();
        placed.reserve(whole ? 0 : holders().size());
        for (CPerson* person : holders()) {
            if (whole)
                break;
            if (!person->face)
                continue;
            // A record's id is its place in its list while the list holds it there.
            if (holdsAt(g_PersonalList, person->id, person)) {
                placed.push_back({{0, person->id}, person});
            } else if (holdsAt(g_PlayerList, person->id, person)) {
                placed.push_back({{1, person->id}, person});
            } else if (!holdsAt(g_RetiredPlayerList, person->id, person)) {
                // Not where its id says (a record in no list is walked by neither): the lists are read whole.
                whole = true;
            }
        }
    }
    if (whole) {
        walkWholeLists(visit);
        return;
    }
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : placed)
        visit(*entry.second);
}

}  // namespace face_holders
