// The people of each club, read from the world's lists once and again only after a change of club.
#pragma once

#include <QtCore/QVector>
#include <cstdint>
#include <vector>

class CPersonal;
class CPlayer;
class CTeam;

// The highest club id (and the lowest key below every club's) the lists below keep places for: far beyond the clubs
// of any world and the keys of its clubs by league (clubs times leagues), and far below a sort whose buckets would
// not fit in memory. The load refuses an id that names no club; one that reaches the lists all the same is in no
// list, where a sort sized by it would ask for gigabytes or, near the top of int, overflow its buffer.
constexpr int32_t kMostListedClubKey = (1 << 21) - 1;

// Places in one of the world's lists, in list order: a shared copy of the lists by club, so a change of club
// made while a caller walks them takes new lists and leaves the walked places as they were.
class ClubPlaces
{
public:
    ClubPlaces() = default;
    ClubPlaces(const QVector<int32_t>& places, int begin, int end) : m_places(places), m_begin(begin), m_end(end) {}
    const int32_t* begin() const { return m_places.constData() + m_begin; }
    const int32_t* end() const { return m_places.constData() + m_end; }
    int size() const { return m_end - m_begin; }
    int32_t at(int i) const { return m_places.at(m_begin + i); }

private:
    QVector<int32_t> m_places;
    int m_begin = 0;
    int m_end = 0;
};

// The places in g_PlayerList of the players whose club (teamId) is `clubId`, retired ones and those of every roster
// status among them. The lists are taken in one pass over the players and kept until a player's club changes
// (g_clubChanges) or the player list changes size or storage; a caller reads each
// place's player afresh and checks what it needs of him.
ClubPlaces playerPlacesOfClub(int32_t clubId);

// The places of the players under contract with the club (FranchiseId) or playing for it, in list order.
QVector<int32_t> organisationPlayerPlaces(int32_t clubId);

// The places of either list, each once, in list order.
QVector<int32_t> unitedPlaces(const ClubPlaces& first, const ClubPlaces& second);

// The places of the players under contract with the club's organisation (FranchiseId), retired ones among them,
// in list order, kept as the lists by club.
ClubPlaces playerPlacesOfOrganisation(int32_t clubId);

// The places of the players under contract with no organisation (a FranchiseId below 0), kept as the others.
ClubPlaces playerPlacesWithoutOrganisation();

// The places of the players holding a contract with the club (Contract::TeamId) past the ended ones that lead
// their lists, in list order, and of some who held one when the list was taken: a caller reads each player's
// contracts afresh. Taken again when a place of the player list changes, or when a contract made or copied or
// given another club since it was last taken named this club (g_contractClubChanges counts those changes).
ClubPlaces playerPlacesWithContractOf(int32_t clubId);

// The places of the players holding a contract with the club past the ended ones that lead their lists, by a walk
// over every player now: what the kept list names at least.
QVector<int32_t> playerPlacesWithContractOfNow(int32_t clubId);

// A stamp of what may have given a club an open contract offer since it was taken: its contracts made, copied,
// given to or taken from it and its offers opened (noteContractOfferOpened), counted by club (clubs far apart share a
// count), and the player list as the lists by contract club see it (its size, its storage, its places given other
// players). A club that held no open offer when its stamp was taken holds none while the stamp stays.
struct ContractOffersStamp
{
    uint64_t placeChanges = ~uint64_t(0);
    const void* storage = nullptr;
    int size = -1;
    uint32_t clubNamed = 0;
    bool operator==(const ContractOffersStamp& other) const
    {
        return placeChanges == other.placeChanges && storage == other.storage && size == other.size &&
               clubNamed == other.clubNamed;
    }
    bool operator!=(const ContractOffersStamp& other) const { return !(*this == other); }
};
ContractOffersStamp contractOffersStamp(int32_t clubId);


// Kept over the making of one known player's contracts (an offer, a signing, a contract copied or carried to another
// club): the clubs the contracts made, copied or given another club on this thread name meanwhile do not take the
// lists by contract club again; before the lists are next read and when it ends, his place joins, in list order,
// the places of each such club he then holds a contract with past his ended ones, as taking the lists again would
// put it (the others were named by contracts he does not hold, or took one from him: a list may keep him). Where
// his place is not known (he is not at his id's place of the player list) or the lists are not fresh, the clubs are
// named as without it. Only his contracts may be made meanwhile: one handed to another player inside would be
// missed.
class ContractClubsKept
{
public:
    explicit ContractClubsKept(const CPlayer& player);
    ~ContractClubsKept();
    ContractClubsKept(const ContractClubsKept&) = delete;
    ContractClubsKept& operator=(const ContractClubsKept&) = delete;

    // Called for each club a change names while this is the thread's innermost keeping.
    void named(int32_t clubId);
    // Places him with the clubs named so far (the lists' lock held).
    void settle();
    static ContractClubsKept* current();
    ContractClubsKept* outer() const { return m_outer; }

private:
    const CPlayer& m_player;
    ContractClubsKept* m_outer;
    bool m_active;
    int32_t m_named[8];
    int m_namedCount = 0;
    bool m_overflow = false;
};

// Kept over a change of one known player's rights (CPlayer::SetLeagueRightsTeam): the teams the entries made,
// copied or given another team on this thread name meanwhile do not take the lists by rights again; when it ends,
// his place joins or leaves, in list order, the places of each such team (by holder, by holder and league, and for
// rights released the places released in each league), as taking the lists again would leave it. Where his place is
// not known or the lists are not fresh, the teams are named as without it; turned off with ContractClubsKept.
class RightsHoldersKept
{
public:
    explicit RightsHoldersKept(const CPlayer& player);
    ~RightsHoldersKept();
    RightsHoldersKept(const RightsHoldersKept&) = delete;
    RightsHoldersKept& operator=(const RightsHoldersKept&) = delete;

    // Called for each team a change names while this is the thread's innermost keeping.
    void named(int32_t teamId);
    static RightsHoldersKept* current();

private:
    const CPlayer& m_player;
    RightsHoldersKept* m_outer;
    bool m_active;
    int32_t m_named[8];
    int m_namedCount = 0;
};

// The places of the players whose rights in some league the team holds (LeagueRightsEntry::TeamId; RIGHTS_RELEASED
// names the players released to any club), in list order, and of some who were so when the list was taken: a
// caller reads each player's rights afresh. Taken again as the lists by contract (g_rightsTeamChanges), when a
// change named the team.
ClubPlaces playerPlacesWithRightsOf(int32_t teamId);

// The places of the players whose rights in the league the team holds (CPlayer::GetLeagueRightsTeam), in list
// order, and of some who were so when the list was taken: those of playerPlacesWithRightsOf(teamId) without the
// players whose rights the team holds only in other leagues, which pile up season by season. Kept as that list.
ClubPlaces playerPlacesWithRightsOf(int32_t teamId, int32_t leagueId);
// The places of the players whose rights in the league the team holds, by a walk over every player now: what the
// kept list above names at least.
QVector<int32_t> playerPlacesWithRightsOfNow(int32_t teamId, int32_t leagueId);

// The places of the players whose rights in the league are released to any of its clubs, in list order, and of
// some who were so when the list was taken; kept as the lists by rights.
ClubPlaces playerPlacesReleasedIn(int32_t leagueId);

// Called where a place of the player list gets another player: the lists by contract and by rights are taken
// again (the new player's contracts and rights may have been made before they were last taken).
void notePlayerPlaceReplaced();

// Called where a place of the player list gets an empty record (no contract, no rights: a retired player's
// placeholder as he moves to the retired list). The lists by contract and by rights stay: the new record names no
// club, and a list keeping the place holds one of those who were so, whom a caller reads afresh. What is known of
// the players' lines at their places goes, as for a place given another player.
void notePlayerPlaceEmptied();

// Called where a player's season lines are dropped (his record cleared for reuse or his career lines deleted):
// what was known of the leagues he played in, by him (CPlayer::HasPlayedInLeague) and at his place, no longer holds.
void notePlayerLinesDropped(const CPlayer& player);

// Called where the user's edit of a player's record has been applied: what memos keep of the player at his place
// (by playerLinesPlaceStamp) no longer holds. The day's own changes are counted where they are made.
void notePlayerRecordEdited(const CPlayer& player);

// A stamp of what is known of the player at a place of the player list having played in a league, and of the rest
// of his record the day does not change unseen: a memo taken with the stamps of the world and of the place holds
// while both stay. The world's moves when the list changes size or storage, a place gets another player, or lines
// are dropped where the place is not known; a place's when his lines are dropped or his record is edited.
struct PlayerLinesWorld
{
    uint64_t placeChanges = ~uint64_t(0);
    uint64_t droppedUnplaced = 0;
    const void* storage = nullptr;
    int size = -1;
    bool operator==(const PlayerLinesWorld& other) const
    {
        return placeChanges == other.placeChanges && droppedUnplaced == other.droppedUnplaced &&
               storage == other.storage && size == other.size;
    }
    bool operator!=(const PlayerLinesWorld& other) const { return !(*this == other); }
};
PlayerLinesWorld playerLinesWorldStamp();
uint32_t playerLinesPlaceStamp(int32_t place);

// The stamps of the places, in their order, taken under one hold of the lists' lock: for a walk over many places.
void playerLinesPlaceStamps(const ClubPlaces& places, std::vector<uint32_t>& stamps);

// Set the player's club (teamId) or organisation (FranchiseId) as an assignment does, and keep the lists by club
// or by organisation that were fresh before it instead of leaving them to be taken again: his place moves to his
// new club's places. For the moves the day makes often (trades, players placed with a club). A player whose
// organisation changes leaves the former organisation's list of expiring contracts, which holds its own players only.
void setPlayerClub(CPlayer& player, int32_t clubId);
void setPlayerOrganisation(CPlayer& player, int32_t clubId);

// The places of the players of no club (a teamId below 0: free agents, retired players), kept as the others.
ClubPlaces playerPlacesWithoutClub();

// The places in g_PersonalList of the staff whose club is `clubId`, kept as the players' are but until a staff
// member's club or national team changes (g_staffClubChanges) or the staff list changes size or storage: a
// player's move leaves them as they are.
ClubPlaces staffPlacesOfClub(int32_t clubId);

// The places of the staff who hold a club (a teamId of 0 or more), club by club and each club's in list order, kept
// as staffPlacesOfClub's.
ClubPlaces staffPlacesOfAnyClub();

// The places of the staff whose club is `clubId`, by a walk over every staff member now.
QVector<int32_t> staffPlacesOfClubNow(int32_t clubId);

// Set the staff member's club (teamId) as an assignment does, and keep the staff lists by club and by national team
// that were fresh before it instead of leaving them to be taken again: his place moves to his new club's places.
// For the hires and dismissals of the day, which would otherwise take the lists again over the whole staff list,
// retired men among it, for each man who moves.
void setStaffClub(CPersonal& person, int32_t clubId);

// The places in g_PersonalList of the staff of the national team `nationalTeamId` (CPersonal::nationalTeamId), kept
// as the others. National teams are numbered apart from the clubs, so a national team may share its id with a club.
ClubPlaces staffPlacesOfNationalTeam(int32_t nationalTeamId);

// Whether the staff member holds his post with this team: a national team's through his national-team id, any
// other team's through his club id.
bool holdsStaffPostOf(const CPersonal& person, const CTeam& team);

// The places of the staff who may hold a post with the team: its national staff for a national team, else its
// club's staff. A caller still checks what it needs of each person (holdsStaffPostOf among it).
ClubPlaces staffPlacesOfTeam(const CTeam& team);
