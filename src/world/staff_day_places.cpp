// The kept places of the human managers and of the staff members who still may work.
#include "world/staff_day_places.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/walk_prefetch.h"

namespace staff_day_places {

namespace {

uint64_t g_mayWorkNotes = 0;

// What a set of kept places was taken from: the staff list's storage and length and the counts that may change
// who belongs in it. Equal keys, equal places.
struct TakenFrom {
    const void* storage = nullptr;
    int size = -1;
    uint64_t humanChanges = ~uint64_t(0);
    uint64_t notes = ~uint64_t(0);

    static TakenFrom now()
    {
        TakenFrom key;
        key.storage = g_PersonalList.isEmpty() ? nullptr : static_cast<const void*>(&g_PersonalList.first());
        key.size = g_PersonalList.size();
        key.humanChanges = g_humanManagerChanges;
        key.notes = g_mayWorkNotes;
        return key;
    }
    bool operator==(const TakenFrom& other) const
    {
        return storage == other.storage && size == other.size && humanChanges == other.humanChanges &&
               notes == other.notes;
    }
};

}  // namespace

void noteMayWork()
{
    countRecordChange(g_mayWorkNotes);  // held apart while a staff file is read on a thread of its own
}

void noteClubGiven(const CPersonal& staff)
{
    if (staff.staffRetired)
        noteMayWork();
}

bool retiredForGood(const CPersonal& staff)
{
    return staff.staffRetired && staff.teamId < 0 && !staff.humanManager;
}

QVector<int> humanManagerPlacesNow()
{
    QVector<int> places;
    for (int place = 0; place < g_PersonalList.size(); ++place) {
        walk_prefetch::members(g_PersonalList, place, &CPersonal::humanManager);
        const CPersonal* staff = g_PersonalList.at(place);
        if (staff && staff->humanManager)
            places.append(place);
    }
    return places;
}

QVector<int> mayWorkPlacesNow()
{
    QVector<int> places;
    for (int place = 0; place < g_PersonalList.size(); ++place) {
        walk_prefetch::members(g_PersonalList, place, &CPersonal::staffRetired, &CPersonal::humanManager);
        const CPersonal* staff = g_PersonalList.at(place);
        if (staff && !retiredForGood(*staff))
            places.append(place);
    }
    return places;
}

namespace {

// The places a walk gives, taken again only when what they were taken from has changed.
template <class Walk>
QVector<int> keptPlaces(QVector<int>& kept, TakenFrom& takenFrom, Walk walk)
{
    const TakenFrom key = TakenFrom::now();
    if (!(key == takenFrom)) {
        kept = walk();
        takenFrom = key;
    }
    return kept;
}

}  // namespace

QVector<int> humanManagerPlaces()
{
    static QVector<int> kept;
    static TakenFrom takenFrom;
    return keptPlaces(kept, takenFrom, humanManagerPlacesNow);
}

QVector<int> mayWorkPlaces()
{
    static QVector<int> kept;
    static TakenFrom takenFrom;
    return keptPlaces(kept, takenFrom, mayWorkPlacesNow);
}

}  // namespace staff_day_places
