// The kept places of the human managers and of the staff members who still may work.
#include "world/staff_day_places.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/walk_prefetch.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace staff_day_places {

namespace {

// The notes that a member may work (noteMayWork, a retired member given a club) and the staff records made: the
// kept places are checked against them.
struct StaffChanges
{
    uint64_t mayWorkNotes = 0;
    uint64_t membersMade = 0;
};
StaffChanges g_staffChanges;

// What a set of kept places was taken from: the staff list's storage and length and the counts that may change
// who belongs in it. Equal keys, equal places.
struct TakenFrom {
    const void* storage = nullptr;
    int size = -1;
    uint64_t humanChanges = ~uint64_t(0);
    uint64_t notes = ~uint64_t(0);
    uint64_t made = ~uint64_t(0);

    static TakenFrom now()
    {
        TakenFrom key;
        key.storage = g_PersonalList.isEmpty() ? nullptr : static_cast<const void*>(&g_PersonalList.constFirst());
        key.size = g_PersonalList.size();
        key.humanChanges = g_humanManagerChanges;
        key.notes = g_staffChanges.mayWorkNotes;
        key.made = g_staffChanges.membersMade;
        return key;
    }
    bool operator==(const TakenFrom& other) const
    {
        return storage == other.storage && size == other.size && humanChanges == other.humanChanges &&
               notes == other.notes && made == other.made;
    }
};

}  // namespace

void noteMayWork()
{
    countRecordChange(g_staffChanges.mayWorkNotes);  // held apart while a staff file is read on a thread of its own
}

void noteMemberMade()
{
    countRecordChange(g_staffChanges.membersMade);
}

void noteClubGiven(const CPersonal& staff)
{
    if (staff.staffRetired)
        noteMayWork();
}

void noteRetirements()
{
    countRecordChange(g_staffChanges.mayWorkNotes);
}

bool retiredForGood(const CPersonal& staff)
{
    return staff.staffRetired && staff.teamId < 0 && !staff.humanManager;
}

namespace {

bool isHumanManager(const CPersonal& staff)
{
    return staff.humanManager;
}

bool mayWork(const CPersonal& staff)
{
    return !retiredForGood(staff);
}

// The places from `from` on of the members that belong, appended to `places`.
template <bool (*Belongs)(const CPersonal&)>
void appendPlaces(QVector<int>& places, int from)
{
    for (int place = from; place < g_PersonalList.size(); ++place) {
        walk_prefetch::members(g_PersonalList, place, &CPersonal::staffRetired, &CPersonal::humanManager);
        const CPersonal* staff = g_PersonalList.at(place);
        if (staff && Belongs(*staff))
            places.append(place);
    }
}

// A set of kept places, with the members they were taken from.
struct KeptPlaces {
    QVector<int> places;
    TakenFrom takenFrom;
    std::vector<const CPersonal*> members;  // the list as it was, place by place
};

// The places of the members that belong, taken again only when what they were taken from has changed. A list
// that has only grown since (a hire made from scratch, a retired man's replacement) has its new places walked
// alone: the retired staff pile up season by season, and a change of season appends a replacement for each man who
// retires, each before the next one's post is filled from the places.
// The staff's lists by club read them on the games' threads too.
std::mutex& keptPlacesLock()
{
    static std::mutex lock;
    return lock;
}

template <bool (*Belongs)(const CPersonal&)>
QVector<int> keptPlaces(KeptPlaces& kept)
{
    const std::lock_guard<std::mutex> held(keptPlacesLock());
    const TakenFrom key = TakenFrom::now();
    if (key == kept.takenFrom)
        return kept.places;
    const int was = int(kept.members.size());
    const bool grown = key.humanChanges == kept.takenFrom.humanChanges && key.notes == kept.takenFrom.notes &&
                       key.made == kept.takenFrom.made && kept.takenFrom.size == was && key.size > was &&
                       std::equal(kept.members.cbegin(), kept.members.cend(), g_PersonalList.cbegin());
    if (!grown)
        kept.places.clear();
    appendPlaces<Belongs>(kept.places, grown ? was : 0);
    kept.members.assign(g_PersonalList.cbegin(), g_PersonalList.cend());
    kept.takenFrom = key;
    return kept.places;
}

// The member just appended joins the kept places that were fresh before he was made (he is the one member made
// since, the list is one longer, its last kept member still before him), as taking them again would place him;
// places kept from before anything else changed are left to be taken again.
template <bool (*Belongs)(const CPersonal&)>
void keepAppended(KeptPlaces& kept)
{
    const int was = int(kept.members.size());
    if (kept.takenFrom.size != was || g_PersonalList.size() != was + 1 ||
        kept.takenFrom.humanChanges != g_humanManagerChanges || kept.takenFrom.notes != g_staffChanges.mayWorkNotes ||
        g_staffChanges.membersMade != kept.takenFrom.made + 1 || (was > 0 && g_PersonalList.at(was - 1) != kept.members.back()))
        return;
    const CPersonal* staff = g_PersonalList.at(was);
    if (staff && Belongs(*staff))
        kept.places.append(was);
    kept.members.push_back(staff);
    kept.takenFrom = TakenFrom::now();
}

KeptPlaces& keptHumanManagers()
{
    static KeptPlaces kept;
    return kept;
}

KeptPlaces& keptMayWork()
{
    static KeptPlaces kept;
    return kept;
}

}  // namespace

void noteAppended()
{
    const std::lock_guard<std::mutex> held(keptPlacesLock());
    keepAppended<isHumanManager>(keptHumanManagers());
    keepAppended<mayWork>(keptMayWork());
}

QVector<int> humanManagerPlacesNow()
{
    QVector<int> places;
    appendPlaces<isHumanManager>(places, 0);
    return places;
}

QVector<int> mayWorkPlacesNow()
{
    QVector<int> places;
    appendPlaces<mayWork>(places, 0);
    return places;
}

QVector<int> humanManagerPlaces()
{
    return keptPlaces<isHumanManager>(keptHumanManagers());
}

QVector<int> mayWorkPlaces()
{
    return keptPlaces<mayWork>(keptMayWork());
}

}  // namespace staff_day_places
