// The staff who left each club in the current year or season: the lists and their upkeep.
#include "world/staff_departures.h"

#include "foundation/globals.h"
#include "world/personal.h"

#include <QtCore/QHash>
#include <algorithm>

namespace {

// The notes made while records were read on a thread of their own, handed over with the records as a count.
uint64_t g_heldJobHistoryNotes = 0;

struct DepartureLists {
    bool taken = false;
    uint64_t heldNotes = 0;  // g_heldJobHistoryNotes when taken
    int year = 0;
    int season = 0;
    int staffCount = -1;
    QHash<int32_t, QVector<int32_t>> placesByTeam;  // each list ascending, each place once
};

DepartureLists& lists()
{
    static DepartureLists kept;
    return kept;
}

bool endsInside(const CPersonal& person, int row, int year, int season)
{
    const int32_t endYear = person.GetJobHistoryValue(row, 5);
    if (endYear < 0 || person.GetJobHistoryValue(row, 6) < 0 || person.GetJobHistoryValue(row, 7) < 0)
        return false;
    return endYear == year || endYear == season;
}

void addPlace(QVector<int32_t>& places, int32_t place)
{
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at == places.end() || *at != place)
        places.insert(at, place);
}

void take(DepartureLists& kept, int year, int season)
{
    kept.placesByTeam.clear();
    kept.year = year;
    kept.season = season;
    kept.staffCount = g_PersonalList.size();
    kept.taken = true;
    kept.heldNotes = g_heldJobHistoryNotes;
    for (int32_t place = 0; place < g_PersonalList.size(); ++place) {
        const CPersonal* person = g_PersonalList.at(place);
        if (!person)
            continue;
        const int rows = person->jobHistory.size() / CPersonal::kJobHistoryRowLength;
        for (int row = 0; row < rows; ++row) {
            if (!endsInside(*person, row, year, season))
                continue;
            QVector<int32_t>& places = kept.placesByTeam[person->GetJobHistoryValue(row, 0)];
            if (places.isEmpty() || places.last() != place)  // walked in list order: a repeat is the last
                places.append(place);
        }
    }
}

}  // namespace

QVector<int32_t> staffPlacesLeftClub(int32_t teamId, int year, int season)
{
    DepartureLists& kept = lists();
    if (!kept.taken || kept.heldNotes != g_heldJobHistoryNotes || kept.year != year || kept.season != season || kept.staffCount != g_PersonalList.size())
        take(kept, year, season);
    return kept.placesByTeam.value(teamId);
}

void noteJobHistoriesChanged()
{
    if (HeldRecordChanges* held = HeldRecordChanges::current()) {
        held->count(g_heldJobHistoryNotes);
        return;
    }
    lists().taken = false;
}

void noteJobEnded(const CPersonal& person)
{
    DepartureLists& kept = lists();
    if (!kept.taken || kept.heldNotes != g_heldJobHistoryNotes)
        return;
    const int rows = person.jobHistory.size() / CPersonal::kJobHistoryRowLength;
    if (rows <= 0 || !endsInside(person, rows - 1, kept.year, kept.season))
        return;
    // His place: his id when the list holds him there, else a search; a person outside the list has the lists
    // taken again when next asked.
    int32_t place = person.id;
    if (place < 0 || place >= g_PersonalList.size() || g_PersonalList.at(place) != &person)
        place = int32_t(g_PersonalList.indexOf(const_cast<CPersonal*>(&person)));
    if (place < 0) {
        kept.taken = false;
        return;
    }
    addPlace(kept.placesByTeam[person.GetJobHistoryValue(rows - 1, 0)], place);
}
