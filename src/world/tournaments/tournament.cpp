// CTournament: construction, round look-ups and the carrying of a competition into its next edition.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/league_rules.h"
#include "world/tournaments/tournaments_by_league.h"
#include "world/world_state.h"

#include <QtGui/QImage>
#include <atomic>

namespace {

// The league's default engine targets 0-21; 22-24 start at 0.
constexpr double kDefaultEngineTargets[CTournament::kEngineTargetCount] = {
    14.17, 16.6, 22.5, 2.7,  1.47, 0.8,   5.25, 7.58, 10.17, 9.43, 9.43, 9.43, 0.9,
    0.36,  0.15, 109.52, 0.4, 15.5, 13.74, 45.5, 21.7, 7.09,  0.0,  0.0,  0.0};

// Slots 0-4 hold placeholders until CalculateRatingLevels overwrites them with the participants'
// means.
constexpr uint16_t kDefaultEngineSettings[CTournament::kEngineSettingCount] = {13, 13, 13, 13, 13, 0, 0,
                                                                                0,  0,  0,  0,  0,  3};
// Stored in format order, not by round number: the four 2s belong to rounds 3, 2, 1 and 0, the
// zeros to rounds 7 to 4.
constexpr uint8_t kDefaultRestDays[CTournament::kRoundCount] = {2, 2, 2, 2, 0, 0, 0, 0};

// The next edition starts from the default of engine setting 12, not the previous edition's value.
constexpr int kCarriedEngineSettings = 12;

// Index of a round 0-7 in the arrays kept in the order round 3, 2, 1, 0, 7, 6, 5, 4; -1 for other values.
int formatIndexOfRound(uint16_t round)
{
    // Round 3 lands at index 0 and the final, round 0, at index 3.
    if (round <= 3)
        return 3 - round;
    // The second half continues at index 4: round 7 gives 11 - 7 = 4 and round 4 gives 7.
    if (round <= 7)
        return 11 - round;
    // Round codes 8 and 9 end here, so a caller has to test the sign before indexing.
    return -1;
}

}  // namespace

CTournament::CTournament()
    : m_iId(-1),
      m_iKey(-1),
      m_iType(-1),
      m_iLinkedTournamentId(-1),
      m_iLeagueId(-1),
      m_iSecondLeagueId(-1),
      m_iHostCityId(-1),
      m_iSecondHostCityId(-1),
      m_bHomeAndAway(false),
      m_pHostTeam(nullptr),
      m_iCurrentRound(0),
      m_iFirstRound(0),
      m_bActive(true),
      m_bNotHeld(false),
      m_bArchived(false),
      m_iCarriedSetting1(0),
      m_iCarriedSetting2(1),
      m_iRulesId(-1),
      m_sCode(QChar(0x00FF)),
      m_pLogo(nullptr)
{
    // The plain arrays have no initializers in the class, so without these loops their elements
    // would hold indeterminate values.
    for (int32_t& arena : m_iArenaId)
        arena = -1;
    for (int i = 0; i < kRoundCount; ++i) {
        m_iSeriesFormat[i] = 0;
        m_iSeriesRestDays[i] = kDefaultRestDays[i];
        m_iRoundBreakDays[i] = 1;
    }
    for (int i = 0; i < kEngineSettingCount; ++i)
        m_iEngineSetting[i] = kDefaultEngineSettings[i];
    for (int i = 0; i < kEngineTargetCount; ++i)
        m_dEngineTarget[i] = kDefaultEngineTargets[i];
}

CTournament::~CTournament()
{
    delete m_pLogo;
}

void CTournament::DropLogo()
{
    delete m_pLogo;
    // Without the reset the destructor, or a second call, would delete the same image again.
    m_pLogo = nullptr;
}

QList<TournamentSeries>* CTournament::GetRoundSeries(uint16_t round)
{
    // Casting const away is legal because this overload runs on a non-const object; both overloads
    // thus share one switch.
    return const_cast<QList<TournamentSeries>*>(static_cast<const CTournament*>(this)->GetRoundSeries(round));
}

// The pointer leads into this object, so it must not be deleted or outlive the tournament. A
// group-stage round such as 9 gives null.
const QList<TournamentSeries>* CTournament::GetRoundSeries(uint16_t round) const
{
    switch (round) {
    case 0: return &m_lRound0;
    case 1: return &m_lRound1;
    case 2: return &m_lRound2;
    case 3: return &m_lRound3;
    case 4: return &m_lRound4;
    case 5: return &m_lRound5;
    case 6: return &m_lRound6;
    case 7: return &m_lRound7;
    default: return nullptr;
    }
}

uint8_t CTournament::GetRoundFormat(uint16_t round) const
{
    const int index = formatIndexOfRound(round);
    return index < 0 ? 0 : m_iSeriesFormat[index];
}

uint8_t CTournament::GetRoundRestDays(uint16_t round) const
{
    const int index = formatIndexOfRound(round);
    return index < 0 ? 0 : m_iSeriesRestDays[index];
}

int32_t CTournament::GetRoundBreakDays(uint16_t round) const
{
    // Break days are indexed by the round number itself, so formatIndexOfRound must not be applied
    // here. A stored 0 is returned as 0; only negative values turn into 7.
    if (round >= kRoundCount)
        return 7;
    return m_iRoundBreakDays[round] < 0 ? 7 : m_iRoundBreakDays[round];
}

uint16_t CTournament::GetGroupSize() const
{
    // Tested ahead of the switch because this type has groups of 8 whatever its first round is.
    if (m_iType == 31)
        return 8;
    // For first rounds 0-3 the result is the size of a full bracket starting there, doubling from
    // 2 to 16. From 4 on the type decides as well: type 39 gives 8 with first round 9 but 0 with
    // first round 5.
    switch (m_iFirstRound) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 8;
    case 3: return 16;
    case 9:
        switch (m_iType) {
        case 25: case 85: case 92: case 94: return 4;
        case 32: return 6;
        case 39: return 8;
        default: return 0;
        }
    case 4: case 5: case 6: case 7:
        switch (m_iType) {
        case 5: case 24: return 4;
        case 21: case 28: case 87: return 6;
        default: return 0;
        }
    default: return 0;
    }
}

// Needs m_iId set beforehand, since the loops at the end write it into other records. Start date,
// participants, groups, series and games are not taken over, so the new edition begins without
// them.
void CTournament::CopyFromPreviousEdition(const CTournament& previous)
{
    m_iKey = previous.m_iKey;
    m_sName = previous.m_sName;
    m_iType = previous.m_iType;
    m_iLinkedTournamentId = previous.m_iLinkedTournamentId;
    tournaments_by_league::setLeague(*this, previous.m_iLeagueId);
    m_iSecondLeagueId = previous.m_iSecondLeagueId;
    m_bHomeAndAway = previous.m_bHomeAndAway;
    m_iCarriedSetting1 = previous.m_iCarriedSetting1;
    m_iRulesId = previous.m_iRulesId;
    m_sExtraName = previous.m_sExtraName;
    for (int i = 0; i < kCarriedEngineSettings; ++i)
        m_iEngineSetting[i] = previous.m_iEngineSetting[i];
    m_iCarriedSetting2 = previous.m_iCarriedSetting2;
    m_sCode = previous.m_sCode;
    m_iHostCityId = previous.m_iHostCityId;
    m_iSecondHostCityId = previous.m_iSecondHostCityId;
    for (int i = 0; i < kArenaCount; ++i)
        m_iArenaId[i] = previous.m_iArenaId[i];
    m_iFirstRound = previous.m_iFirstRound;
    for (int i = 0; i < kRoundCount; ++i) {
        m_iSeriesFormat[i] = previous.m_iSeriesFormat[i];
        m_iRoundBreakDays[i] = previous.m_iRoundBreakDays[i];
        m_iSeriesRestDays[i] = previous.m_iSeriesRestDays[i];
    }
    for (int i = 0; i < kEngineTargetCount; ++i)
        m_dEngineTarget[i] = previous.m_dEngineTarget[i];
    // Taken from the first round, because the current round of the previous edition has moved on
    // as it was played.
    m_iCurrentRound = previous.m_iFirstRound;

    // These three lists are appended to, so a second call on the same record would double their
    // entries.
    m_lSubTournaments.append(previous.m_lSubTournaments);
    m_lLeagues.append(previous.m_lLeagues);
    m_lSecondLeagues.append(previous.m_lSecondLeagues);
    // Only the pointers are copied; both editions then refer to the same award objects.
    m_lAwards = previous.m_lAwards;

    // A sub-tournament moves on to the first edition of its competition that is still ahead.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // Entries are rewritten in place through the reference. One without a later edition keeps its
    // old id.
    for (int32_t& subId : m_lSubTournaments) {
        if (subId < 0 || subId >= g_TournamentList.size() || !g_TournamentList.at(subId))
            continue;
        // The id differs between editions while the key stays the same, so the key is what finds
        // the successor.
        const int32_t key = g_TournamentList.at(subId)->m_iKey;
        for (const CTournament* candidate : g_TournamentList) {
            if (candidate && candidate->m_iKey == key && candidate->m_dateStart > today) {
                subId = candidate->m_iId;
                // The first match in list order wins, whichever start dates follow it.
                break;
            }
        }
    }

    for (LeagueRules* rules : g_RulesList)
        if (rules && rules->PlayoffsTournament == previous.m_iId)
            rules->PlayoffsTournament = m_iId;

    // Editions that are archived or not held keep their link to the previous edition; only the
    // remaining ones follow to the new id.
    for (CTournament* other : g_TournamentList)
        if (other && !other->m_bNotHeld && !other->m_bArchived && other->m_iLinkedTournamentId == previous.m_iId)
            other->m_iLinkedTournamentId = m_iId;
}

uint64_t CTournament::nextInstance()
{
    // Relaxed ordering is enough, as only the uniqueness of the number matters and no other data
    // is published through it. fetch_add returns the old value, so the first object gets 0 + 1 =
    // 1.
    static std::atomic<uint64_t> made{0};
    return made.fetch_add(1, std::memory_order_relaxed) + 1;
}
