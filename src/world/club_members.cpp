// The lists of people by club of club_members.h.
#include "world/club_members.h"
#include "world/staff_day_places.h"

#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

namespace {

constexpr int32_t kMostKeptKey = kMostListedClubKey;
// The lowest key kept: the rights released in the highest kept league (keys below every team's hold those).
constexpr int32_t kLowestKeptKey = RIGHTS_RELEASED - 1 - kMostKeptKey;

// The places of one list sorted by a club id, each club's in list order (a counting sort in two passes), and
// what they were taken from. Each entry's club id is read once into a list of ids, which the passes then walk:
// the entries themselves lie all over memory.
class PlacesByClub
{
public:
    // Whether the lists were taken from this list, as it stands, at this count of changes.
    template <typename List>
    bool isFresh(const List& list, uint64_t changes) const
    {
        const void* storage = list.isEmpty() ? nullptr : static_cast<const void*>(&list.first());
        return m_changes == changes && m_storage == storage && m_size == list.size();
    }

    template <typename List, typename ClubOf>
    void refresh(const List& list, uint64_t changes, ClubOf clubOf)
    {
        if (isFresh(list, changes))
            return;
        const void* storage = list.isEmpty() ? nullptr : static_cast<const void*>(&list.first());
        m_changes = changes;
        m_storage = storage;
        m_size = list.size();
        // Bucket 0 holds every id below 0; club c is bucket c + 1. An empty entry is in no bucket.
        m_ids.resize(list.size());
        int32_t highest = -1;
        for (int i = 0; i < list.size(); ++i) {
            const auto* entry = list.at(i);
            const int32_t club = entry ? int32_t(clubOf(*entry)) : kNoEntry;
            m_ids[i] = club <= kMostKeptKey ? club : kNoEntry;
            highest = std::max(highest, m_ids[i]);
        }
        sortPlaces(highest);
    }

    // As refresh, but only the entries at `places` (in list order) are read: the others are in no bucket. For a
    // list whose other entries hold no club, the clubs' places are those refresh would give.
    template <typename List, typename ClubOf>
    void refreshAt(const List& list, const QVector<int>& places, uint64_t changes, ClubOf clubOf)
    {
        if (isFresh(list, changes))
            return;
        m_changes = changes;
        m_storage = list.isEmpty() ? nullptr : static_cast<const void*>(&list.first());
        m_size = list.size();
        m_ids.fill(kNoEntry, list.size());
        int32_t highest = -1;
        for (const int i : places) {
            const auto* entry = list.value(i, nullptr);
            if (!entry)
                continue;
            const int32_t club = int32_t(clubOf(*entry));
            m_ids[i] = club <= kMostKeptKey ? club : kNoEntry;
            highest = std::max(highest, m_ids[i]);
        }
        sortPlaces(highest);
    }

private:
    // The counting sort of the ids read into m_ids, clubs up to `highest` (at most kMostKeptKey).
    void sortPlaces(int32_t highest)
    {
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

public:
    // Fresh lists stay fresh through the one counted change of `entry`'s id from `from` to `to`: his place moves
    // from one club's places to the other's, in list order, as taking the lists again would put it. False, the
    // lists left to be taken again, when his place is not among from's or a club has no places kept. `hint` is
    // where he is likely to stand in the list (his id): a club's places are in list order, so a hint that holds
    // him is found by a binary search, where the places of no club (every free agent and retired player) would
    // take a long walk; any other hint falls back to the walk.
    template <typename List, typename Entry>
    bool move(const List& list, const Entry* entry, int32_t from, int32_t to, uint64_t changes, int32_t hint)
    {
        if (bucket(from) + 1 >= m_starts.size() || bucket(to) + 1 >= m_starts.size())
            return false;
        const int fromBucket = int(bucket(from));
        const int toBucket = int(bucket(to));
        int at = -1;
        if (hint >= 0 && hint < list.size() && list.at(hint) == entry) {
            const int32_t* first = m_places.constData() + m_starts.at(fromBucket);
            const int32_t* last = m_places.constData() + m_starts.at(fromBucket + 1);
            const int32_t* found = std::lower_bound(first, last, hint);
            if (found != last && *found == hint)
                at = int(found - m_places.constData());
        }
        for (int i = m_starts.at(fromBucket); i < m_starts.at(fromBucket + 1) && at < 0; ++i)
            if (list.at(m_places.at(i)) == entry)
                at = i;
        if (at < 0)
            return false;
        const int32_t place = m_places.at(at);
        m_places.remove(at);  // a caller's shared copy keeps the places it walks
        for (int b = fromBucket + 1; b < m_starts.size(); ++b)
            --m_starts[b];
        const int32_t* first = m_places.constData() + m_starts.at(toBucket);
        const int32_t* last = m_places.constData() + m_starts.at(toBucket + 1);
        m_places.insert(int(std::lower_bound(first, last, place) - m_places.constData()), place);
        for (int b = toBucket + 1; b < m_starts.size(); ++b)
            ++m_starts[b];
        m_changes = changes;
        return true;
    }

    // Fresh lists at `before` stay fresh at `after`: for a counted change that moved no entry between them.
    template <typename List>
    void keepThrough(const List& list, uint64_t before, uint64_t after)
    {
        if (isFresh(list, before))
            m_changes = after;
    }

    // The entries whose id is 0 or more, club by club and each club's in list order.
    ClubPlaces ofAny() const
    {
        if (m_starts.size() < 2)
            return ClubPlaces();
        return ClubPlaces(m_places, m_starts.at(1), m_starts.last());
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
        if (clubId < 0 || int64_t(clubId) + 2 >= m_starts.size())
            return ClubPlaces();
        return ClubPlaces(m_places, m_starts.at(clubId + 1), m_starts.at(clubId + 2));
    }

private:
    static int64_t bucket(int32_t clubId) { return clubId < 0 ? 0 : int64_t(clubId) + 1; }

    uint64_t m_changes = ~uint64_t(0);
    const void* m_storage = nullptr;
    int m_size = -1;
    QVector<int32_t> m_starts;
    QVector<int32_t> m_places;
    static constexpr int32_t kNoEntry = std::numeric_limits<int32_t>::min();
    QVector<int32_t> m_ids;   // scratch of a refresh: each entry's club id, kNoEntry for an empty entry
    QVector<int32_t> m_next;  // scratch of a refresh: the next free place of each bucket
};

// Where the player list's places lie, read without writing to the list: a write access (QList::first) takes the
// list's own copy of its places while another list shares them, as a routine holding a copy of the player list
// over its releases does, and the lists below, finding the places elsewhere, would be taken again from every
// player after each change it makes.
const void* playerListStorage()
{
    return g_PlayerList.isEmpty() ? nullptr : static_cast<const void*>(&g_PlayerList.constFirst());
}

// The keys a counted change named since a list by named club was last taken: one flag per key from the lowest
// kept up, and one for any key beyond them. A change names the club it gives and the one it takes away; one that
// names no club's key has neither given a player a contract or rights with that club nor taken them, so the club's
// list as last taken is still the list taking it again would give. Contracts are copied on the games' threads too:
// the flags are atomic.
class TouchedKeys
{
public:
    explicit TouchedKeys(int32_t lowest) : m_lowest(lowest) { clear(); }

    void touch(int32_t key)
    {
        const int64_t at = int64_t(key) - m_lowest;
        std::atomic<bool>& flag = at >= 0 && at < kKeys ? m_flags[at] : m_beyond;
        if (!flag.load(std::memory_order_relaxed))
            flag.store(true, std::memory_order_relaxed);
    }

    bool touched(int32_t key) const
    {
        const int64_t at = int64_t(key) - m_lowest;
        const std::atomic<bool>& flag = at >= 0 && at < kKeys ? m_flags[at] : m_beyond;
        return flag.load(std::memory_order_relaxed) || m_beyond.load(std::memory_order_relaxed);
    }

    void clear()
    {
        for (std::atomic<bool>& flag : m_flags)
            flag.store(false, std::memory_order_relaxed);
        m_beyond.store(false, std::memory_order_relaxed);
    }

private:
    static constexpr int kKeys = 4096;
    int32_t m_lowest;
    std::atomic<bool> m_flags[kKeys];
    std::atomic<bool> m_beyond{false};
};

TouchedKeys& contractClubsTouched()
{
    static TouchedKeys keys(RIGHTS_RELEASED);
    return keys;
}

TouchedKeys& rightsTeamsTouched()
{
    static TouchedKeys keys(RIGHTS_RELEASED);
    return keys;
}

// The places of the players by each key a list of the player names (his contracts' clubs, the teams holding his
// rights), each key's in list order and a player once per key. Keys from the list's lowest up are kept (none outside
// kLowestKeptKey to kMostKeptKey); the buckets start at the lowest key named.
class PlacesByNamedClub
{
public:
    explicit PlacesByNamedClub(int32_t lowestKey) : m_floor(lowestKey) {}

    // Taken again unless the player list is as it was and no counted change since named `touchedKey`, the key
    // of the club asked for (`touched` holds the keys named since the lists were last taken).
    bool isFresh(uint64_t changes, const TouchedKeys& touched, int32_t touchedKey) const
    {
        const void* storage = playerListStorage();
        return m_placeChanges == s_placeChanges && m_storage == storage && m_size == g_PlayerList.size() &&
               (m_changes == changes || !touched.touched(touchedKey));
    }

    // Takes the lists again from every player (the walk isFresh spares).
    template <typename ClubsOf>
    void retake(uint64_t changes, TouchedKeys& touched, ClubsOf clubsOf)
    {
        const void* storage = playerListStorage();
        touched.clear();
        m_changes = changes;
        m_placeChanges = s_placeChanges;
        m_storage = storage;
        m_size = g_PlayerList.size();
        // The scratch keeps its storage from one refresh to the next (clear keeps the capacity), and the passes
        // write through plain pointers: a refresh walks every player of the world.
        m_pairs.clear();
        int32_t lowest = std::numeric_limits<int32_t>::max();
        int32_t highest = std::numeric_limits<int32_t>::min();
        const int playerCount = g_PlayerList.size();
        for (int i = 0; i < playerCount; ++i) {
            const CPlayer* player = g_PlayerList.at(i);
            if (!player)
                continue;
            const size_t first = m_pairs.size();
            clubsOf(*player, [&](int32_t club) {
                if (club < m_floor || club < kLowestKeptKey || club > kMostKeptKey)
                    return;
                for (size_t k = first; k < m_pairs.size(); ++k)
                    if (m_pairs[k].club == club)
                        return;
                m_pairs.push_back({club, i});
                lowest = std::min(lowest, club);
                highest = std::max(highest, club);
            });
        }
        if (m_pairs.empty())
            lowest = highest = m_floor;
        m_lowest = lowest;
        m_starts.fill(0, int(int64_t(highest) - lowest + 2));  // kept keys only: far below the top of int
        int32_t* starts = m_starts.data();
        for (const Pair& pair : m_pairs)
            ++starts[pair.club - lowest + 1];
        for (int i = 1; i < m_starts.size(); ++i)
            starts[i] += starts[i - 1];
        m_places.resize(int(m_pairs.size()));
        m_next = m_starts;
        int32_t* next = m_next.data();
        int32_t* places = m_places.data();
        for (const Pair& pair : m_pairs)
            places[next[pair.club - lowest]++] = pair.place;
    }

    // Fresh lists but for the one player at `place` given a contract with `clubId`: his place joins the club's
    // places in list order, where taking the lists again would put it. False, the lists left as they are, when a
    // place of the player list changed since they were taken or the club has no places kept.
    bool keep(int32_t place, int32_t clubId)
    {
        const void* storage = playerListStorage();
        if (m_placeChanges != s_placeChanges || m_storage != storage || m_size != g_PlayerList.size())
            return false;
        if (clubId < m_floor || clubId < m_lowest || int64_t(clubId) - m_lowest + 1 >= m_starts.size())
            return false;
        const int bucket = clubId - m_lowest;
        const int32_t* first = m_places.constData() + m_starts.at(bucket);
        const int32_t* last = m_places.constData() + m_starts.at(bucket + 1);
        const int32_t* found = std::lower_bound(first, last, place);
        if (found != last && *found == place)
            return true;
        m_places.insert(int(found - m_places.constData()), place);  // a caller's shared copy keeps its places
        for (int b = bucket + 1; b < m_starts.size(); ++b)
            ++m_starts[b];
        return true;
    }

    // Fresh lists but for the one player at `place` whose contract or rights with `clubId` ended: his place leaves
    // the club's places, as taking the lists again would leave it out. False, the lists left as they are, when a
    // place of the player list changed since they were taken.
    bool drop(int32_t place, int32_t clubId)
    {
        const void* storage = playerListStorage();
        if (m_placeChanges != s_placeChanges || m_storage != storage || m_size != g_PlayerList.size())
            return false;
        if (clubId < m_lowest || int64_t(clubId) - m_lowest + 1 >= m_starts.size())
            return true;  // the club has no places: he is not among them
        const int bucket = clubId - m_lowest;
        const int32_t* first = m_places.constData() + m_starts.at(bucket);
        const int32_t* last = m_places.constData() + m_starts.at(bucket + 1);
        const int32_t* found = std::lower_bound(first, last, place);
        if (found == last || *found != place)
            return true;
        m_places.remove(int(found - m_places.constData()));  // a caller's shared copy keeps its places
        for (int b = bucket + 1; b < m_starts.size(); ++b)
            --m_starts[b];
        return true;
    }

    // The lowest key the lists hold places for.
    int32_t lowestKey() const { return m_lowest; }

    // His place among the club's places as taking the lists again would give it: kept when `holds`, else dropped.
    bool settle(int32_t place, int32_t clubId, bool holds) { return holds ? keep(place, clubId) : drop(place, clubId); }

    ClubPlaces of(int32_t clubId) const
    {
        if (clubId < m_lowest || int64_t(clubId) - m_lowest + 1 >= m_starts.size())
            return ClubPlaces();
        const int bucket = clubId - m_lowest;
        return ClubPlaces(m_places, m_starts.at(bucket), m_starts.at(bucket + 1));
    }

    static uint64_t s_placeChanges;

private:
    struct Pair
    {
        int32_t club;
        int32_t place;
    };

    int32_t m_floor;
    int32_t m_lowest = 0;
    uint64_t m_changes = ~uint64_t(0);
    uint64_t m_placeChanges = ~uint64_t(0);
    const void* m_storage = nullptr;
    int m_size = -1;
    QVector<int32_t> m_starts;
    QVector<int32_t> m_places;
    std::vector<Pair> m_pairs;  // scratch of a refresh: (club, place) in list order
    QVector<int32_t> m_next;  // scratch of a refresh: the next free place of each club
};

uint64_t PlacesByNamedClub::s_placeChanges = 0;

// The kept lists are taken lazily by whoever reads them first, and the day's games read them on several threads
// at once: every reader and writer below holds this lock (recursive: some readers call others).
std::recursive_mutex& clubListsLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// The kept lists, as they stand (the readers below refresh them first).
PlacesByClub& keptPlayersByClub()
{
    static PlacesByClub places;
    return places;
}
PlacesByClub& keptPlayersByOrganisation()
{
    static PlacesByClub places;
    return places;
}
PlacesByClub& keptStaffByClub()
{
    static PlacesByClub places;
    return places;
}
PlacesByClub& keptStaffByNationalTeam()
{
    static PlacesByClub places;
    return places;
}

PlacesByClub& playersByClub()
{
    PlacesByClub& places = keptPlayersByClub();
    places.refresh(g_PlayerList, g_clubChanges, [](const CPlayer& player) { return int32_t(player.teamId); });
    return places;
}

PlacesByClub& playersByOrganisation()
{
    PlacesByClub& places = keptPlayersByOrganisation();
    places.refresh(g_PlayerList, g_organisationChanges,
                   [](const CPlayer& player) { return int32_t(player.FranchiseId); });
    return places;
}

}  // namespace

ClubPlaces playerPlacesOfClub(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return playersByClub().of(clubId);
}

QVector<int32_t> unitedPlaces(const ClubPlaces& first, const ClubPlaces& second)
{
    // Written through a plain pointer into room for both lists, then cut to the union's length: an append per
    // place costs several times the merge itself.
    QVector<int32_t> places(first.size() + second.size());
    const int32_t* end =
        std::set_union(first.begin(), first.end(), second.begin(), second.end(), places.data());
    places.resize(int(end - places.constData()));
    return places;
}

QVector<int32_t> organisationPlayerPlaces(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return unitedPlaces(playersByClub().of(clubId), playersByOrganisation().of(clubId));
}

ClubPlaces playerPlacesOfOrganisation(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return playersByOrganisation().of(clubId);
}

ClubPlaces playerPlacesWithoutOrganisation()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return playersByOrganisation().ofNone();
}

namespace {

PlacesByNamedClub& keptPlayersByContractClub()
{
    static PlacesByNamedClub places(RIGHTS_RELEASED);
    return places;
}

thread_local ContractClubsKept* t_contractClubsKept = nullptr;

}  // namespace

ContractClubsKept::ContractClubsKept(const CPlayer& player)
    : m_player(player),
      m_outer(t_contractClubsKept),
      m_active(!HeldRecordChanges::current())
{
    if (m_active)
        t_contractClubsKept = this;
}

ContractClubsKept::~ContractClubsKept()
{
    if (!m_active)
        return;
    {
        const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
        settle();
    }
    t_contractClubsKept = m_outer;
}

ContractClubsKept* ContractClubsKept::current()
{
    return t_contractClubsKept;
}

void ContractClubsKept::named(int32_t clubId)
{
    for (int i = 0; i < m_namedCount; ++i)
        if (m_named[i] == clubId)
            return;
    if (m_namedCount == int(std::size(m_named))) {
        contractClubsTouched().touch(clubId);  // more clubs than kept here: named as without keeping
        return;
    }
    m_named[m_namedCount++] = clubId;
}

void ContractClubsKept::settle()
{
    if (m_namedCount == 0)
        return;
    const int32_t place = m_player.id;
    const bool known = place >= 0 && place < g_PlayerList.size() && g_PlayerList.at(place) == &m_player;
    PlacesByNamedClub& places = keptPlayersByContractClub();
    const int first = m_player.FirstUnendedContract();
    for (int n = 0; n < m_namedCount; ++n) {
        const int32_t club = m_named[n];
        bool holds = false;
        for (int i = first; i < m_player.Contracts.size() && !holds; ++i)
            holds = m_player.Contracts.at(i).TeamId == club;
        if (!holds)
            continue;  // a contract he does not hold, or one taken from him: the lists may keep him
        if (!known || !places.keep(place, club))
            contractClubsTouched().touch(club);
    }
    m_namedCount = 0;
}

ClubPlaces playerPlacesWithContractOf(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    for (ContractClubsKept* kept = ContractClubsKept::current(); kept; kept = kept->outer())
        kept->settle();
    PlacesByNamedClub& places = keptPlayersByContractClub();
    if (!places.isFresh(g_contractClubChanges, contractClubsTouched(), clubId)) {
        // Timed apart: a walk over every player, taken again as often as the changes name the clubs asked for.
        RKV_TIME_ROUTINE("players by contract club: taken again");
        places.retake(g_contractClubChanges, contractClubsTouched(), [](const CPlayer& player, const auto& add) {
            // Every contract past the ended and withdrawn ones that lead his list, whatever its status: a declined
            // offer may be reopened and a tryout agreement become his contract without its club changing, and
            // the list is taken again only when a change names the club. His ended history is skipped unread;
            // walking it would make every refresh grow season by season.
            for (int i = player.FirstUnendedContract(); i < player.Contracts.size(); ++i)
                add(int32_t(player.Contracts.at(i).TeamId));
        });
    }
    return places.of(clubId);
}

QVector<int32_t> playerPlacesWithContractOfNow(int32_t clubId)
{
    QVector<int32_t> places;
    for (int32_t place = 0; place < g_PlayerList.size(); ++place) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player)
            continue;
        const ContractList& contracts = player->Contracts;
        for (int i = contracts.firstUnendedPlainly(); i < contracts.size(); ++i)
            if (contracts.at(i).TeamId == clubId) {
                places.append(place);
                break;
            }
    }
    return places;
}

namespace {

// The rights by holder, and the released rights also by league under keys below every team's: a club's signing
// turn reads the players released in its own league, not those released anywhere in the world, whose number grows
// season by season.
int32_t releasedInLeagueKey(int32_t leagueId)
{
    // A league past the kept keys gets one below every kept key: it is in no list.
    return leagueId <= kMostKeptKey ? RIGHTS_RELEASED - 1 - leagueId : std::numeric_limits<int32_t>::min();
}

// The rights by holder, taken again as the list by contract when a change named the holder asked for; the released
// rights by league only when a change named RIGHTS_RELEASED (a rights entry's league is set with its holder).
PlacesByNamedClub& keptPlayersByRights()
{
    static PlacesByNamedClub places(std::numeric_limits<int32_t>::min());
    return places;
}

PlacesByNamedClub& playersByRights(int32_t askedHolder)
{
    PlacesByNamedClub& places = keptPlayersByRights();
    if (!places.isFresh(g_rightsTeamChanges, rightsTeamsTouched(), std::max<int32_t>(askedHolder, RIGHTS_RELEASED))) {
        RKV_TIME_ROUTINE("players by rights holder: taken again");
        places.retake(g_rightsTeamChanges, rightsTeamsTouched(), [](const CPlayer& player, const auto& add) {
            for (const LeagueRightsEntry& entry : player.LeagueRights) {
                const int32_t holder = entry.TeamId;
                if (holder >= RIGHTS_RELEASED)
                    add(holder);
                if (holder == RIGHTS_RELEASED && entry.LeagueId >= 0)
                    add(releasedInLeagueKey(entry.LeagueId));
            }
        });
    }
    return places;
}

}  // namespace

ClubPlaces playerPlacesWithRightsOf(int32_t teamId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return teamId >= RIGHTS_RELEASED ? playersByRights(teamId).of(teamId) : ClubPlaces();
}

namespace {

TouchedKeys& leagueRightsTeamsTouched()
{
    static TouchedKeys keys(RIGHTS_RELEASED);
    return keys;
}

// The lists by holder and league, and the stride of their keys (holder * stride + league) they were taken with.
PlacesByNamedClub& keptPlayersByRightsAndLeague()
{
    static PlacesByNamedClub places(0);
    return places;
}
int32_t& rightsLeagueStride()
{
    static int32_t stride = 0;
    return stride;
}

// The leagues' ids run from 0 below this: each holder's rights are kept in one bucket per league.
int32_t leagueKeyStride()
{
    int32_t stride = 1;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league)
            stride = std::max(stride, league->GetId() + 1);
    return stride;
}

}  // namespace

ClubPlaces playerPlacesWithRightsOf(int32_t teamId, int32_t leagueId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    if (teamId < 0)
        return ClubPlaces();
    // A key per holder and league, the holder's leagues side by side: a league added since the lists were taken
    // widens the keys, and the lists are taken again with it.
    int32_t& stride = rightsLeagueStride();
    const int32_t wanted = leagueKeyStride();
    if (wanted != stride) {
        stride = wanted;
        leagueRightsTeamsTouched().touch(std::numeric_limits<int32_t>::max());  // beyond every key: all touched
    }
    if (leagueId < 0 || leagueId >= stride)
        return playerPlacesWithRightsOf(teamId);
    PlacesByNamedClub& places = keptPlayersByRightsAndLeague();
    if (!places.isFresh(g_rightsTeamChanges, leagueRightsTeamsTouched(), teamId)) {
        RKV_TIME_ROUTINE("players by rights holder and league: taken again");
        places.retake(g_rightsTeamChanges, leagueRightsTeamsTouched(), [stride](const CPlayer& player, const auto& add) {
            // His rights in a league are the first entry naming it (CPlayer::GetLeagueRightsTeam).
            for (int i = 0; i < player.LeagueRights.size(); ++i) {
                const LeagueRightsEntry& entry = player.LeagueRights.at(i);
                const int32_t holder = entry.TeamId;
                if (holder < 0 || entry.LeagueId < 0 || entry.LeagueId >= stride)
                    continue;
                bool first = true;
                for (int j = 0; j < i && first; ++j)
                    first = player.LeagueRights.at(j).LeagueId != entry.LeagueId;
                if (first && int64_t(holder) * stride + entry.LeagueId <= std::numeric_limits<int32_t>::max())
                    add(holder * stride + entry.LeagueId);
            }
        });
    }
    if (int64_t(teamId) * stride + leagueId > std::numeric_limits<int32_t>::max())
        return playerPlacesWithRightsOf(teamId);
    return places.of(teamId * stride + leagueId);
}

QVector<int32_t> playerPlacesWithRightsOfNow(int32_t teamId, int32_t leagueId)
{
    QVector<int32_t> places;
    for (int32_t place = 0; place < g_PlayerList.size(); ++place)
        if (const CPlayer* player = g_PlayerList.at(place); player && player->GetLeagueRightsTeam(leagueId) == teamId)
            places.append(place);
    return places;
}

ClubPlaces playerPlacesReleasedIn(int32_t leagueId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return leagueId >= 0 ? playersByRights(RIGHTS_RELEASED).of(releasedInLeagueKey(leagueId)) : ClubPlaces();
}

void HeldRecordChanges::handOver()
{
    for (const Count& held : m_counts)
        *held.counter += held.added;
    if (m_tryouts > 0)
        g_tryoutTypeChanges.fetch_add(m_tryouts, std::memory_order_relaxed);
    // A named club touches its flag; which came first does not matter, nor how often.
    const auto nameEach = [](std::vector<int32_t>& names, void (*note)(int32_t)) {
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (int32_t id : names)
            note(id);
    };
    nameEach(m_contractClubs, noteContractClubTouched);
    nameEach(m_rightsTeams, noteRightsTeamTouched);
    *this = HeldRecordChanges(m_today);
}

namespace {

// The contracts naming each club made, copied or given another club, and its offers opened, counted as they are
// made (held changes among them): clubs whose ids lie a multiple of the table's length apart share a count.
constexpr int32_t kOfferStampClubs = 4096;
std::atomic<uint32_t> g_contractsNamingClub[kOfferStampClubs];

void countContractNamingClub(int32_t clubId)
{
    if (clubId >= 0)
        g_contractsNamingClub[clubId % kOfferStampClubs].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void noteContractOfferOpened(int32_t clubId)
{
    countContractNamingClub(clubId);
}

ContractOffersStamp contractOffersStamp(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    ContractOffersStamp stamp;
    stamp.placeChanges = PlacesByNamedClub::s_placeChanges;
    stamp.storage = playerListStorage();
    stamp.size = g_PlayerList.size();
    stamp.clubNamed =
        clubId >= 0 ? g_contractsNamingClub[clubId % kOfferStampClubs].load(std::memory_order_relaxed) : 0;
    return stamp;
}

void noteContractClubTouched(int32_t clubId)
{
    countContractNamingClub(clubId);
    if (HeldRecordChanges* held = HeldRecordChanges::current()) {
        held->nameContractClub(clubId);
        return;
    }
    if (ContractClubsKept* kept = ContractClubsKept::current())
        kept->named(clubId);
    else
        contractClubsTouched().touch(clubId);
}

void noteRightsTeamTouched(int32_t teamId)
{
    if (HeldRecordChanges* held = HeldRecordChanges::current()) {
        held->nameRightsTeam(teamId);
        return;
    }
    if (RightsHoldersKept* kept = RightsHoldersKept::current()) {
        kept->named(teamId);
        return;
    }
    rightsTeamsTouched().touch(teamId);
    leagueRightsTeamsTouched().touch(teamId);
}

namespace {

thread_local RightsHoldersKept* t_rightsHoldersKept = nullptr;

}  // namespace

RightsHoldersKept::RightsHoldersKept(const CPlayer& player)
    : m_player(player),
      m_outer(t_rightsHoldersKept),
      m_active(!HeldRecordChanges::current())
{
    if (m_active)
        t_rightsHoldersKept = this;
}

RightsHoldersKept::~RightsHoldersKept()
{
    if (!m_active)
        return;
    t_rightsHoldersKept = m_outer;
    if (m_namedCount == 0)
        return;
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    const int32_t place = m_player.id;
    const bool known = place >= 0 && place < g_PlayerList.size() && g_PlayerList.at(place) == &m_player;
    const int32_t stride = rightsLeagueStride();
    const auto& rights = m_player.LeagueRights;
    // The team his first entry of the league names, as the lists by holder and league read him.
    const auto holderIn = [&](int32_t leagueId) {
        for (const LeagueRightsEntry& entry : rights)
            if (entry.LeagueId == leagueId)
                return int32_t(entry.TeamId);
        return int32_t(RIGHTS_NOBODY);
    };
    for (int n = 0; n < m_namedCount; ++n) {
        const int32_t team = m_named[n];
        bool keptByHolder = known;
        bool keptByLeague = known;
        if (known && team >= RIGHTS_RELEASED) {
            // His place with the team, and for released rights with each league they are released in, as taking
            // the lists again would leave it: the change may have given him to the team or taken him from it.
            const bool holds = std::any_of(rights.cbegin(), rights.cend(),
                                           [&](const LeagueRightsEntry& entry) { return entry.TeamId == team; });
            PlacesByNamedClub& places = keptPlayersByRights();
            keptByHolder = places.settle(place, team, holds);
            if (team == RIGHTS_RELEASED) {
                // Released in a league the lists hold no key for yet: taken again.
                for (const LeagueRightsEntry& entry : rights)
                    if (entry.TeamId == RIGHTS_RELEASED && entry.LeagueId >= 0 &&
                        releasedInLeagueKey(entry.LeagueId) < places.lowestKey())
                        keptByHolder = false;
                for (int32_t key = places.lowestKey(); keptByHolder && key < RIGHTS_RELEASED; ++key) {
                    const int32_t league = RIGHTS_RELEASED - 1 - key;
                    const bool released = std::any_of(rights.cbegin(), rights.cend(), [&](const LeagueRightsEntry& e) {
                        return e.LeagueId == league && e.TeamId == RIGHTS_RELEASED;
                    });
                    keptByHolder = places.settle(place, key, released);
                }
            }
        }
        if (known && team >= 0) {
            for (int32_t league = 0; keptByLeague && league < stride; ++league) {
                if (int64_t(team) * stride + league > std::numeric_limits<int32_t>::max()) {
                    keptByLeague = false;
                    break;
                }
                keptByLeague = keptPlayersByRightsAndLeague().settle(place, team * stride + league,
                                                                     holderIn(league) == team);
            }
        }
        if (!keptByHolder)
            rightsTeamsTouched().touch(team);
        if (!keptByLeague)
            leagueRightsTeamsTouched().touch(team);
    }
}

RightsHoldersKept* RightsHoldersKept::current()
{
    return t_rightsHoldersKept;
}

void RightsHoldersKept::named(int32_t teamId)
{
    for (int i = 0; i < m_namedCount; ++i)
        if (m_named[i] == teamId)
            return;
    if (m_namedCount == int(std::size(m_named))) {
        rightsTeamsTouched().touch(teamId);  // more teams than kept here: named as without keeping
        leagueRightsTeamsTouched().touch(teamId);
        return;
    }
    m_named[m_namedCount++] = teamId;
}

void notePlayerPlaceReplaced()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    ++PlacesByNamedClub::s_placeChanges;
}

namespace {

// What is known of the players' lines at their places (PlayerLinesWorld, playerLinesPlaceStamp) is checked against
// these: the places given an empty record since the world began (they move the world's stamp, not the lists by
// contract and by rights), the stamps of the places whose player dropped his lines or had his record edited, and
// the drops at no known place.
struct LinesPlaceStamps
{
    uint64_t placesEmptied = 0;
    std::vector<uint32_t> byPlace;
    std::atomic<uint64_t> droppedUnplaced{0};
};
LinesPlaceStamps g_linesPlaceStamps;

}  // namespace

void notePlayerPlaceEmptied()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    ++g_linesPlaceStamps.placesEmptied;
}

namespace {

// Moves the stamp of the player's place, or the world's where his place is not known.
void movePlaceStamp(const CPlayer& player)
{
    // A record built on a reading thread of a load is not yet in the list: the world's stamp moves.
    if (!HeldRecordChanges::current()) {
        const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
        const int32_t place = player.id;
        if (place >= 0 && place < g_PlayerList.size() && g_PlayerList.at(place) == &player) {
            std::vector<uint32_t>& stamps = g_linesPlaceStamps.byPlace;
            if (size_t(place) >= stamps.size())
                stamps.resize(size_t(place) + 1, 0);
            ++stamps[size_t(place)];
            return;
        }
    }
    g_linesPlaceStamps.droppedUnplaced.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void notePlayerLinesDropped(const CPlayer& player)
{
    // His kept answer to whether he played in a league goes too: lines made later may come to lie where the dropped
    // ones lay, and the answer is checked against the lines it was taken with by their addresses.
    player.m_leagueLinesKept = CPlayer::LeagueLinesKept();
    movePlaceStamp(player);
}

void notePlayerRecordEdited(const CPlayer& player)
{
    movePlaceStamp(player);
}

PlayerLinesWorld playerLinesWorldStamp()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    PlayerLinesWorld world;
    world.placeChanges = PlacesByNamedClub::s_placeChanges + g_linesPlaceStamps.placesEmptied;
    world.droppedUnplaced = g_linesPlaceStamps.droppedUnplaced.load(std::memory_order_relaxed);
    world.storage = playerListStorage();
    world.size = g_PlayerList.size();
    return world;
}

uint32_t playerLinesPlaceStamp(int32_t place)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    const std::vector<uint32_t>& stamps = g_linesPlaceStamps.byPlace;
    return place >= 0 && size_t(place) < stamps.size() ? stamps[size_t(place)] : 0;
}

void playerLinesPlaceStamps(const ClubPlaces& places, std::vector<uint32_t>& stamps)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    const std::vector<uint32_t>& kept = g_linesPlaceStamps.byPlace;
    stamps.resize(size_t(places.size()));
    for (int i = 0; i < places.size(); ++i) {
        const int32_t place = places.at(i);
        stamps[size_t(i)] = place >= 0 && size_t(place) < kept.size() ? kept[size_t(place)] : 0;
    }
}

ClubPlaces playerPlacesWithoutClub()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    return playersByClub().ofNone();
}

ClubPlaces staffPlacesOfClub(int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    PlacesByClub& places = keptStaffByClub();
    // Only the members who may work are read: a man retired for good holds no club, and the retired pile up
    // season by season.
    places.refreshAt(g_PersonalList, staff_day_places::mayWorkPlaces(), g_staffClubChanges,
                     [](const CPersonal& person) { return int32_t(person.teamId); });
    return places.of(clubId);
}

QVector<int32_t> staffPlacesOfClubNow(int32_t clubId)
{
    QVector<int32_t> places;
    for (int32_t place = 0; place < g_PersonalList.size(); ++place)
        if (const CPersonal* person = g_PersonalList.at(place); person && person->teamId == clubId)
            places.append(place);
    return places;
}

ClubPlaces staffPlacesOfAnyClub()
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    staffPlacesOfClub(0);  // the lists fresh
    return keptStaffByClub().ofAny();
}

ClubPlaces staffPlacesOfNationalTeam(int32_t nationalTeamId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    PlacesByClub& places = keptStaffByNationalTeam();
    places.refresh(g_PersonalList, g_staffClubChanges,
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

void setPlayerClub(CPlayer& player, int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    // Lists fresh before this one change are kept with his place moved (the staff's lists count apart from his).
    const uint64_t before = g_clubChanges;
    PlacesByClub& players = keptPlayersByClub();
    const bool playersFresh = players.isFresh(g_PlayerList, before);
    const int32_t from = player.teamId;
    player.teamId = clubId;
    if (playersFresh && g_clubChanges == before + 1)
        players.move(g_PlayerList, &player, from, clubId, g_clubChanges, player.id);
}

void setStaffClub(CPersonal& person, int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    // Both staff lists count the same changes: the one by national team holds no club and stays as it is.
    const uint64_t before = g_staffClubChanges;
    PlacesByClub& clubs = keptStaffByClub();
    const bool clubsFresh = clubs.isFresh(g_PersonalList, before);
    const int32_t from = person.teamId;
    person.teamId = clubId;
    if (g_staffClubChanges != before + 1)
        return;
    keptStaffByNationalTeam().keepThrough(g_PersonalList, before, g_staffClubChanges);
    // A man not among the places read (one retired for good) is not found in his former club's: the lists are
    // then left to be taken again.
    if (clubsFresh)
        clubs.move(g_PersonalList, &person, from, clubId, g_staffClubChanges, person.id);
}

void setPlayerOrganisation(CPlayer& player, int32_t clubId)
{
    const std::lock_guard<std::recursive_mutex> lock(clubListsLock());
    const uint64_t before = g_organisationChanges;
    PlacesByClub& organisations = keptPlayersByOrganisation();
    const bool fresh = organisations.isFresh(g_PlayerList, before);
    const int32_t from = player.FranchiseId;
    player.FranchiseId = clubId;
    if (fresh && g_organisationChanges == before + 1)
        organisations.move(g_PlayerList, &player, from, clubId, g_organisationChanges, player.id);
    // The club he leaves no longer renews him: left on its list of expiring contracts, he would take one of its
    // days of extension work when his turn came, and be passed over.
    if (from != clubId)
        if (CTeam* former = CTeam::get(from))
            former->expiringContracts.removeAll(player.id);
}
