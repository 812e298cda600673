// The kept places of the staff members who may hold players in their scouting lists or shortlists.
#include "world/staff_player_lists.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/walk_prefetch.h"

namespace staff_player_lists {

namespace {

uint64_t g_growth = 0;

bool holdsAny(const CPersonal& staff)
{
    return !staff.scoutCandidates.isEmpty() || !staff.scoutedPlayers.isEmpty() || !staff.shortlists.isEmpty();
}

}  // namespace

void noteMayGrow()
{
    countRecordChange(g_growth);  // held apart while a staff file is read on a thread of its own
}

uint64_t growthCount()
{
    return g_growth;
}

QVector<int> placesHoldingNow()
{
    QVector<int> places;
    for (int place = 0; place < g_PersonalList.size(); ++place) {
        walk_prefetch::members(g_PersonalList, place, &CPersonal::shortlists, &CPersonal::scoutCandidates,
                               &CPersonal::scoutedPlayers);
        const CPersonal* staff = g_PersonalList.at(place);
        if (staff && holdsAny(*staff))
            places.append(place);
    }
    return places;
}

QVector<int> placesMayHold()
{
    // Kept with what they were taken for: the growth count, and the staff list's storage and length (a member
    // added, removed or the list replaced takes them again).
    static QVector<int> kept;
    static uint64_t growthThen = ~uint64_t(0);
    static const void* storageThen = nullptr;
    static int sizeThen = -1;
    const void* storage = g_PersonalList.isEmpty() ? nullptr : static_cast<const void*>(&g_PersonalList.constFirst());
    if (growthThen != g_growth || storageThen != storage || sizeThen != g_PersonalList.size()) {
        kept = placesHoldingNow();
        growthThen = g_growth;
        storageThen = storage;
        sizeThen = g_PersonalList.size();
    }
    return kept;
}

}  // namespace staff_player_lists
