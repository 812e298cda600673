// The lists of people by club of club_members.h.
#include "world/club_members.h"

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The places of one list sorted by a club id, each club's in list order (a counting sort in two passes), and
// what they were taken from. Each entry's club id is read once into a list of ids, which the passes then walk:
// the entries themselves lie all over memory.
class PlacesByClub
{
public:
    template <typename List, typename ClubOf>
    void refresh(const List& list, uint64_t changes, ClubOf clubOf)
    {
        const void* storage = list.isEmpty() ? nullptr : static_cast<const void*>(&list.first());
        if (m_changes == changes && m_storage == storage && m_size == list.size())
            return;
        m_changes = changes;
        m_storage = storage;
        m_size = list.size();
        // Bucket 0 holds every id below 0; club c is bucket c + 1. An empty entry is in no bucket.
        m_ids.resize(list.size());
        int32_t highest = -1;
        for (int i = 0; i < list.size(); ++i) {
            const auto* entry = list.at(i);
            m_ids[i] = entry ? int32_t(clubOf(*entry)) : kNoEntry;
            highest = std::max(highest, m_ids[i]);
        }
        m_starts.fill(0, highest + 3);
        for (const int32_t club : qAsConst(m_ids))
            if (club != kNoEntry)
                ++m_starts[bucket(club) + 1];
        for (int i = 1; i < m_starts.size(); ++i)
            m_starts[i] += m_starts[i - 1];
        m_places.resize(m_starts.last());
        m_next = m_starts;
        for (int i = 0; i < m_ids.size(); ++i)
            if (m_ids[i] != kNoEntry)
                m_places[m_next[bucket(m_ids[i])]++] = i;
    }

    // The entries whose id is below 0.
    ClubPlaces ofNone() const
    {
        if (m_starts.size() < 2)
            return ClubPlaces();
        return ClubPlaces(m_places, m_starts.at(0), m_starts.at(1));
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
    static constexpr int32_t kNoEntry = std::numeric_limits<int32_t>::min();
    QVector<int32_t> m_ids;   // scratch of a refresh: each entry's club id, kNoEntry for an empty entry
    QVector<int32_t> m_next;  // scratch of a refresh: the next free place of each bucket
};

PlacesByClub& playersByClub()
{
    static PlacesByClub places;
    places.refresh(g_PlayerList, g_clubChanges, [](const CPlayer& player) { return int32_t(player.teamId); });
    return places;
}

PlacesByClub& playersByOrganisation()
{
    static PlacesByClub places;
    places.refresh(g_PlayerList, g_organisationChanges,
                   [](const CPlayer& player) { return int32_t(player.FranchiseId); });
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

ClubPlaces playerPlacesWithoutClub()
{
    return playersByClub().ofNone();
}

ClubPlaces staffPlacesOfClub(int32_t clubId)
{
    static PlacesByClub places;
    places.refresh(g_PersonalList, g_clubChanges, [](const CPersonal& person) { return int32_t(person.teamId); });
    return places.of(clubId);
}

ClubPlaces staffPlacesOfNationalTeam(int32_t nationalTeamId)
{
    static PlacesByClub places;
    places.refresh(g_PersonalList, g_clubChanges,
                   [](const CPersonal& person) { return int32_t(person.nationalTeamId); });
    return places.of(nationalTeamId);
}

bool holdsStaffPostOf(const CPersonal& person, const CTeam& team)
{
    return team.teamType == TEAM_TYPE_NATIONAL ? person.nationalTeamId == team.id : person.teamId == team.id;
}

ClubPlaces staffPlacesOfTeam(const CTeam& team)
{
    return team.teamType == TEAM_TYPE_NATIONAL ? staffPlacesOfNationalTeam(team.id) : staffPlacesOfClub(team.id);
}
