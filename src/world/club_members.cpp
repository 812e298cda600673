// The lists of people by club of club_members.h.
#include "world/club_members.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <algorithm>
#include <iterator>

namespace {

// The places of one list sorted by a club id, each club's in list order (a counting sort in two passes), and
// what they were taken from.
class PlacesByClub
{
public:
    template <typename List, typename ClubOf>
    void refresh(const List& list, ClubOf clubOf)
    {
        const void* storage = list.isEmpty() ? nullptr : static_cast<const void*>(&list.first());
        if (m_changes == g_clubChanges && m_storage == storage && m_size == list.size())
            return;
        m_changes = g_clubChanges;
        m_storage = storage;
        m_size = list.size();
        // Bucket 0 holds every id below 0; club c is bucket c + 1.
        int32_t highest = -1;
        for (const auto* entry : list)
            if (entry)
                highest = std::max(highest, int32_t(clubOf(*entry)));
        m_starts.fill(0, highest + 3);
        for (const auto* entry : list)
            if (entry)
                ++m_starts[bucket(clubOf(*entry)) + 1];
        for (int i = 1; i < m_starts.size(); ++i)
            m_starts[i] += m_starts[i - 1];
        m_places.resize(m_starts.last());
        QVector<int32_t> next = m_starts;
        for (int i = 0; i < list.size(); ++i)
            if (const auto* entry = list.at(i))
                m_places[next[bucket(clubOf(*entry))]++] = i;
    }

    ClubPlaces of(int32_t clubId) const
    {
        if (clubId < 0 || clubId + 2 >= m_starts.size())
            return ClubPlaces();
        return ClubPlaces(m_places, m_starts.at(clubId + 1), m_starts.at(clubId + 2));
    }

private:
    static int bucket(int32_t clubId) { return clubId < 0 ? 0 : clubId + 1; }

    uint64_t m_changes = ~uint64_t(0);
    const void* m_storage = nullptr;
    int m_size = -1;
    QVector<int32_t> m_starts;
    QVector<int32_t> m_places;
};

PlacesByClub& playersByClub()
{
    static PlacesByClub places;
    places.refresh(g_PlayerList, [](const CPlayer& player) { return int32_t(player.teamId); });
    return places;
}

PlacesByClub& playersByOrganisation()
{
    static PlacesByClub places;
    places.refresh(g_PlayerList, [](const CPlayer& player) { return int32_t(player.FranchiseId); });
    return places;
}

}  // namespace

ClubPlaces playerPlacesOfClub(int32_t clubId)
{
    return playersByClub().of(clubId);
}

QVector<int32_t> organisationPlayerPlaces(int32_t clubId)
{
    const ClubPlaces playing = playersByClub().of(clubId);
    const ClubPlaces contracted = playersByOrganisation().of(clubId);
    QVector<int32_t> places;
    places.reserve(playing.size() + contracted.size());
    std::set_union(playing.begin(), playing.end(), contracted.begin(), contracted.end(), std::back_inserter(places));
    return places;
}

ClubPlaces staffPlacesOfClub(int32_t clubId)
{
    static PlacesByClub places;
    places.refresh(g_PersonalList, [](const CPersonal& person) { return int32_t(person.teamId); });
    return places.of(clubId);
}
