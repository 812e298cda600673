// Draft settings, link, eligibility, pick state and the "draft.dat" record and file.
#include "world/leagues/draft.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/world_file_frame.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>

// Filled by SetUpFictional or by Load, a Draft tests persons through FitsDraft, which pairs an
// area check with an age check. NextPick moves the pick and round counters that IsPickUsed
// compares against, and RollOverSeason clears them through Reset for another season. Players,
// regions, cities, leagues and teams are looked up in the global world lists, so Load needs
// g_PlayerList in place to turn saved ids back into pointers. Save and Load walk the same fields
// in the same order, and a change to one must be matched in the other.
DraftServices g_DraftServices;

namespace {

// The first record versions that hold the named field; Load compares the file's version with them.
constexpr int32_t kMaxPlayersPerTeamVersion = 2;
constexpr int32_t kAnnualFlagVersion = 3;
// Marks both a draft area and a person without a nation; real nation indices lie below it.
constexpr uint16_t kNoNation = 9999;

const QString kDraftFile = QStringLiteral("draft.dat");

// Matches the region's own id, not its position in g_RegionList, and skips null entries. Returns
// null when no region has the id.
const Region* regionWithId(int32_t id)
{
    for (const Region* region : g_RegionList)
        if (region && region->id == id)
            return region;
    return nullptr;
}

}  // namespace

// A new draft is open to everyone: no nation, no region and ages 0 to 99 in both ranges, with the
// second area switched off. The values of m_nMaxPlayersPerTeam (0) and m_bAnnual (true) also
// matter when loading, because older records don't carry these fields and Load then leaves them as
// they are.
Draft::Draft()
    : m_iReserved0(-1),
      m_nReserved1(0),
      m_bReleaseUndrafted(true),
      m_bInitialDraft(false),
      m_bExpansionDraft(false),
      m_iExpansionLeagueId(-1),
      m_nMaxPlayersPerTeam(0),
      m_nProtectGoalies(2),
      m_nProtectSkaters(18),
      m_nProtectForwards(0),
      m_nProtectDefencemen(0),
      m_nRefillGoalies(2),
      m_nRefillSkaters(18),
      m_nRefillForwards(0),
      m_nRefillDefencemen(0),
      m_iReserved2(-1),
      m_nReserved3(0),
      m_nGoalieRounds(2),
      m_nSkaterRounds(20),
      m_nForwardRounds(0),
      m_nDefenceRounds(0),
      m_bSerpentine(false),
      m_bFinished(false),
      m_nJuniorStatus(0),
      m_nSeasonYear(0),
      m_iReserved4(-1),
      m_nReserved5(0),
      m_bAnnual(true),
      m_iId(-1),
      m_nRounds(1),
      m_nOrderType(DRAFT_ORDER_REVERSE_STANDINGS),
      m_nNationOne(kNoNation),
      m_iRegionOne(-1),
      m_nNationTwo(kNoNation),
      m_iRegionTwo(-1),
      m_iMinimumAgeOne(0),
      m_iMaximumAgeOne(99),
      m_iMinimumAgeTwo(0),
      m_iMaximumAgeTwo(99),
      m_bSecondNationRegion(false),
      m_nCutoffMonth(12),
      m_nCutoffDay(31),
      m_nPick(0),
      m_nRound(0),
      m_nPicksPerRound(0)
{
}

QString Draft::GetLink() const
{
    // The id is filled in before the name is appended, so a percent sign in the name is never
    // taken for a placeholder.
    return QStringLiteral("<a href=draft#%1 style=\"color: #3EC6EF;text-decoration:none;\">").arg(m_iId) + m_sName +
           QStringLiteral("</a>");
}

// Returns the position in g_LeagueList of the first active league that uses this draft as either
// its first or its second one, or -1 when there is none.
int32_t Draft::GetLeagueIndex() const
{
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        const CLeague* league = g_LeagueList.at(i);
        if (league && league->m_bActive && (league->m_iDraftIndex == m_iId || league->m_iSecondDraftIndex == m_iId))
            return i;
    }
    return -1;
}

bool Draft::IsPlayerEligible(const CPerson& person, bool firstArea) const
{
    const uint16_t nation = firstArea ? m_nNationOne : m_nNationTwo;
    const int32_t regionId = firstArea ? m_iRegionOne : m_iRegionTwo;
    // An area with neither nation nor region admits everyone, even a person without a nation.
    if (nation == kNoNation && regionId == -1)
        return true;
    // A set nation decides alone; the region of the same area is then not looked at.
    if (nation < kNoNation)
        return person.nation == nation;
    // A person without a nation fails a region area here, before the birth city could count.
    if (regionId < 0 || person.nation == kNoNation)
        return false;
    const Region* region = regionWithId(regionId);
    if (!region)
        return false;
    if (region->ContainsNationIndex(person.nation))
        return true;
    // Someone of a foreign nation still qualifies when born in a city of the region. Unlike a
    // region id, birthCity is a position in its list, and one outside the list gives null.
    const City* birthCity = person.birthCity >= 0 ? g_CityList.value(person.birthCity, nullptr) : nullptr;
    return birthCity && region->ContainsCity(*birthCity);
}

// Counted in signed arithmetic: a person born after the draft year has a negative age and is never eligible
// (the stored 16-bit form wrapped it to a very large age, which passed a range without a maximum).
bool Draft::IsAgeEligible(const CPerson& person, bool secondRange, bool nextYear) const
{
    const QDate birth = person.birthDate;
    // The age is the one reached by the cutoff day of the draft year. With a 2014 draft and a
    // cutoff of 25 June, a birth on 10 September 1996 gives 18, less one as the birthday comes
    // later, so 17; nextYear makes it 18. A birthday on the cutoff day itself counts as reached.
    int32_t age = m_Date.year() + (nextYear ? 1 : 0) - birth.year();
    if (m_nCutoffMonth < birth.month() || (m_nCutoffMonth == birth.month() && m_nCutoffDay < birth.day()))
        --age;
    if (age < 0)
        return false;
    const int32_t minimum = secondRange ? m_iMinimumAgeTwo : m_iMinimumAgeOne;
    const int32_t maximum = secondRange ? m_iMaximumAgeTwo : m_iMaximumAgeOne;
    // Both limits are inclusive, and a negative limit switches its side of the range off.
    if (maximum >= 0 && int32_t(age) > maximum)
        return false;
    if (minimum >= 0 && int32_t(age) < minimum)
        return false;
    return true;
}

bool Draft::FitsDraft(const CPerson& person, bool nextYear) const
{
    if (IsPlayerEligible(person, true) && IsAgeEligible(person, false, nextYear))
        return true;
    // Area and age range belong together: meeting the first area and only the second age range is
    // not enough. The flag has to be tested first, since a second area left at its defaults would
    // admit anyone aged 0 to 99.
    return m_bSecondNationRegion && IsPlayerEligible(person, false) && IsAgeEligible(person, true, nextYear);
}

void Draft::NextPick(bool allTeams)
{
    // Picks count from 0 within a round. With 30 picks per round, pick 29 is the last, and the
    // next call goes to pick 0 of the following round.
    if (int(m_nPick) < int(m_nPicksPerRound) - 1) {
        ++m_nPick;
        return;
    }
    // The round may climb to m_nRounds itself, one past the last index when counting from 0. From
    // there the counters stay on the final pick however often this is called.
    if (m_nRound >= m_nRounds)
        return;
    m_nPick = 0;
    ++m_nRound;

    // The 1967 expansion draft let a club that had lost a player protect one more in certain rounds.
    if (!m_bExpansionDraft || !g_WorldState || g_WorldState->current_date.year() != 1967)
        return;
    if (!(m_nRound == 1 || m_nRound == 2 || (m_nRound >= 6 && m_nRound <= 19)))
        return;
    for (CTeam* team : g_TeamList)
        if (team && team->workingFlag2 && (allTeams || !team->humanTeam) && g_DraftServices.reprotect)
            g_DraftServices.reprotect(*team, *this);
    // Flags are cleared only after the callbacks have run, and also when no callback is set. Human
    // teams keep theirs unless allTeams is set.
    for (CTeam* team : g_TeamList)
        if (team && (allTeams || !team->humanTeam))
            team->workingFlag2 = false;
}

bool Draft::IsPickUsed(uint16_t round, int32_t teamId, uint16_t year) const
{
    // The counters only say something on the day of the draft, so on any other date, or for
    // another year, no pick counts as used.
    if (!g_WorldState || m_Date != g_WorldState->current_date || m_Date.year() != year)
        return false;
    if (round < m_nRound)
        return true;
    if (round > m_nRound)
        return false;
    // In the running round the team's first place in m_vOrder is compared with the current pick:
    // at m_nPick 5, places 0 to 4 have picked and place 5 has not.
    int slot = -1;
    for (int s = 0; s < m_nPicksPerRound && s < m_vOrder.size(); ++s) {
        if (m_vOrder.at(s) == teamId) {
            slot = s;
            break;
        }
    }
    return slot < int(m_nPick);
}

void Draft::Reset()
{
    m_lPool.clear();
    m_nPick = 0;
    m_nRound = 0;
}

// A draft that isn't annual keeps its date, but its pool and counters are cleared all the same.
void Draft::RollOverSeason()
{
    if (m_bAnnual)
        AdvanceDateOneYear();
    Reset();
}

bool Draft::Save(QDataStream& out) const
{
    out << m_iId << m_sName << m_nRounds << m_nOrderType << m_nNationOne << m_iRegionOne << m_nNationTwo
        << m_iRegionTwo << m_iMinimumAgeOne << m_iMaximumAgeOne << m_iMinimumAgeTwo << m_iMaximumAgeTwo
        << m_bSecondNationRegion;
    out << int32_t(m_Date.year()) << int32_t(m_Date.month()) << int32_t(m_Date.day());
    out << m_nPick << m_nRound << m_nPicksPerRound;
    out << int32_t(m_lPool.size());
    for (const CPlayer* player : m_lPool) {
        // The id is written only if the list still holds this very player under it. Otherwise -1
        // takes its place, which keeps the number of entries equal to the count written before;
        // Load drops such entries.
        const int32_t id = player && player->id >= 0 && player->id < g_PlayerList.size() &&
                                   g_PlayerList.at(player->id) == player
                               ? player->id
                               : -1;
        out << id;
    }
    out << int32_t(m_vOrder.size());
    for (int32_t team : m_vOrder)
        out << team;
    out << m_nCutoffMonth << m_nCutoffDay << m_iReserved0 << m_nReserved1 << m_bReleaseUndrafted;
    out << int32_t(m_lReservedIds.size());
    for (int32_t id : m_lReservedIds)
        out << id;
    out << m_bExpansionDraft << m_iExpansionLeagueId << m_bSerpentine << m_nSeasonYear << m_iReserved4 << m_bFinished;
    out << m_nProtectGoalies << m_nProtectSkaters << m_nProtectForwards << m_nProtectDefencemen;
    out << m_nGoalieRounds << m_nSkaterRounds << m_nForwardRounds << m_nDefenceRounds;
    out << m_nRefillGoalies << m_nRefillSkaters << m_nRefillForwards << m_nRefillDefencemen;
    out << m_iReserved2 << m_nReserved3 << m_bInitialDraft << m_nJuniorStatus;
    out << int32_t(m_lPickValues.size());
    for (double value : m_lPickValues)
        out << value;
    out << m_nReserved5;
    out << m_nMaxPlayersPerTeam;
    out << m_bAnnual;
    return streamOk(out);
}

// Every record version is read here: version 1 ends after m_nReserved5, version 2 adds the per-team limit,
// version 3 the annual flag.
bool Draft::Load(QDataStream& in, int32_t recordVersion)
{
    in >> m_iId >> m_sName >> m_nRounds >> m_nOrderType >> m_nNationOne >> m_iRegionOne >> m_nNationTwo >>
        m_iRegionTwo >> m_iMinimumAgeOne >> m_iMaximumAgeOne >> m_iMinimumAgeTwo >> m_iMaximumAgeTwo >>
        m_bSecondNationRegion;
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    m_Date = dateFromFile(year, month, day);
    in >> m_nPick >> m_nRound >> m_nPicksPerRound;

    // Containers grow entry by entry so a damaged count stops at the end of the stream.
    const int32_t poolCount = readCount(in, 4);
    m_lPool.clear();
    for (int32_t i = 0; i < poolCount && streamOk(in); ++i) {
        int32_t id = -1;
        in >> id;
        CPlayer* player = id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
        // Ids out of range and free player slots are left out, so the pool can come back shorter
        // than it was saved.
        if (player && !player->IsSlotFree())
            m_lPool.append(player);
    }
    const int32_t orderCount = readCount(in, 4);
    m_vOrder.clear();
    for (int32_t i = 0; i < orderCount && streamOk(in); ++i) {
        int32_t team = -1;
        in >> team;
        // Unlike the pool, the order keeps each entry as read, because the position of a team is
        // its turn in the round.
        m_vOrder.append(team);
    }
    in >> m_nCutoffMonth >> m_nCutoffDay >> m_iReserved0 >> m_nReserved1 >> m_bReleaseUndrafted;
    const int32_t reservedCount = readCount(in, 4);
    m_lReservedIds.clear();
    for (int32_t i = 0; i < reservedCount && streamOk(in); ++i) {
        int32_t id = 0;
        in >> id;
        m_lReservedIds.append(id);
    }
    in >> m_bExpansionDraft >> m_iExpansionLeagueId >> m_bSerpentine >> m_nSeasonYear >> m_iReserved4 >> m_bFinished;
    in >> m_nProtectGoalies >> m_nProtectSkaters >> m_nProtectForwards >> m_nProtectDefencemen;
    in >> m_nGoalieRounds >> m_nSkaterRounds >> m_nForwardRounds >> m_nDefenceRounds;
    in >> m_nRefillGoalies >> m_nRefillSkaters >> m_nRefillForwards >> m_nRefillDefencemen;
    in >> m_iReserved2 >> m_nReserved3 >> m_bInitialDraft >> m_nJuniorStatus;
    const int32_t valueCount = readCount(in, 8);
    m_lPickValues.clear();
    for (int32_t i = 0; i < valueCount && streamOk(in); ++i) {
        double value = 0.0;
        in >> value;
        m_lPickValues.append(value);
    }
    in >> m_nReserved5;
    if (recordVersion >= kMaxPlayersPerTeamVersion)
        in >> m_nMaxPlayersPerTeam;
    if (recordVersion >= kAnnualFlagVersion)
        in >> m_bAnnual;
    // One check at the end covers the whole record, as QDataStream keeps its first error status
    // until it is reset.
    if (!streamOk(in))
        return worldFileFailure(kDraftFile, QStringLiteral("draft %1 is damaged or cut short").arg(m_iId));
    return true;
}

bool writeDraftFile(QDataStream& out, const QList<Draft*>& list)
{
    // A draft's position is its id, so a missing entry is written as a default draft.
    writeWorldFileFrame(out, Draft::kFileVersion, int32_t(list.size()));
    return writeWorldRecords(out, list);
}

bool readDraftFile(QDataStream& in, QList<Draft*>& list)
{
    WorldFileFrame frame;
    // A frame that can't be read ends the load before the list is touched.
    if (!readWorldFileFrame(in, kDraftFile, 0, Draft::kFileVersion, Draft::kMinRecordBytes, frame))
        return false;
    const int32_t version = frame.version;
    return readWorldRecords(in, kDraftFile, frame.count, list, [&in, version](Draft& draft) { draft.Load(in, version); });
}

// Sets the rules of a made-up league's draft and leaves the id, pool, order and pick counters
// alone. Only the first age range is set, as the second area is switched off.
void Draft::SetUpFictional(const QString& name, const LeagueRules& rules, bool youngerPlayers, const CLeague& league)
{
    m_sName = name;
    m_nRounds = 7;
    // A league without age limits (minimum 0 or 99 and more, maximum 99) still drafts young players only: its
    // prospects are 18 to 20, as a league's draft ages say, and not every unsigned veteran of the world.
    const int32_t minimumAge = rules.MinimumAge <= 0 || rules.MinimumAge >= 99 ? kOpenDraftFirstAge : rules.MinimumAge;
    // With a minimum of 18, youngerPlayers opens the draft from 16.
    m_iMinimumAgeOne = youngerPlayers ? minimumAge - 2 : minimumAge;
    // IsAgeEligible admits the maximum itself, so a league limit of 21 gives a last draft age of
    // 20.
    m_iMaximumAgeOne = rules.MaximumAge >= 99 ? kOpenDraftLastAge : rules.MaximumAge - 1;
    m_bSecondNationRegion = false;
    m_Date = QDate(2014, 6, 25);
    // The cutoff equals the draft day, so ages are counted as they stand on that day.
    m_nCutoffMonth = 6;
    m_nCutoffDay = 25;
    m_nGoalieRounds = 0;
    m_nSkaterRounds = 0;
    m_nForwardRounds = 0;
    m_nDefenceRounds = 0;
    m_nPicksPerRound = league.GetNumberOfTeams(-1, -1);
}
