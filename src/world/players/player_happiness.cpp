// A player's happiness modifiers: the events that add, replace and remove them, their daily ageing and
// escalation, and the tests that read happiness.
#include "world/players/player.h"

#include "foundation/emptied_list.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/concern.h"
#include "world/players/calendar_day.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Concern kinds by their place in the concern table.
enum : uint16_t {
    kWrongLevel = 0,
    kWrongLevelWorse = 1,
    kWrongLevelWorst = 2,
    kMajorRoleUnacceptable = 13,
    kMajorRole = 14,
    kMajorRoleTotallyUnacceptable = 24,
    kSupplementaryRoleUnacceptable = 25,
    kSupplementaryRoleTotallyUnacceptable = 26,
    kSupplementaryRole = 27,
    kChampionship = 28,
    kCriticized = 29,
    kCriticizedAgain = 30,
    kNewTeamSlight = 32,
    kNewTeamSome = 33,
    kNewTeamMuch = 34,
    kNewTactic = 35,
    kJerseyNumberShort = 37,
    kJerseyNumberLong = 38,
};

// Daily ageing skips a row with this day count, so the row stays until an event or an escalation
// changes it. The new-team kinds are aged by month and don't test for it.
constexpr uint16_t kPermanentDays = 9999;
// The event kinds whose modifier ends the rows its concern cancels.
constexpr uint16_t kLastCancellingKind = 28;
// The day count a repeated tactic complaint starts again from.
constexpr uint16_t kRenewedTacticDays = 30;

enum SecondRoleKind : uint16_t {
    kRoleNone = 0,
    kRoleFranchisePlayer = 1,
    kRoleStarPlayer = 2,
    kRoleLeader = 3,
    kRoleBlueChipProspect = 4,
    kRoleProspect = 5,
    kRoleDepth = 8,
};

// Ice-time concerns.
constexpr uint16_t kTooLittleIceTime = 3;
constexpr uint16_t kMoreIceTime = 4;
// These two are values of Role, not concern kinds, although 13 and 14 also occur among the concern
// kinds above.
constexpr uint16_t kStartingGoalie = 13;
constexpr uint16_t kBackupGoalie = 14;
// The least a review needs: ambition, a club's games played, days since a transaction or a long injury.
constexpr uint16_t kIceTimeAmbition = 8;
// Stopping below this number of games also keeps the goalie's share of starts from dividing by
// zero.
constexpr uint16_t kIceTimeClubGames = 10;
constexpr int kLongInjuryDays = 7;
// Counted from the day an injury should have ended, not from the day it happened.
constexpr int kInjuryRestDays = 30;

// Minutes a game a skater expects by his supplementary role.
double expectedMinutes(bool defenceman, uint16_t role)
{
    switch (role) {
    case kRoleFranchisePlayer: return defenceman ? 20 : 18;
    case kRoleStarPlayer: return defenceman ? 17 : 16;
    case kRoleLeader: return defenceman ? 12 : 16;
    case kRoleNone:
    case kRoleBlueChipProspect: return 12;
    // Prospects, depth players and unlisted roles land here. Depth players are not reviewed for
    // too little ice time, but this figure still sets the mark above which they have plenty: over
    // 8 minutes for a defenceman, over 6 for a forward.
    default: return defenceman ? 6 : 4;
    }
}

// Takes a signed int so that a "none" value of -1 gives null instead of a bad index.
const Concern* concernOf(int kind)
{
    return kind >= 0 && kind < g_ConcernList.size() ? g_ConcernList.at(kind) : nullptr;
}

// A kind outside the table counts as 0, so a damaged row can be removed without moving happiness.
int32_t valueOf(int kind)
{
    const Concern* concern = concernOf(kind);
    return concern ? concern->happinessChange : 0;
}

// 1 + floor(n x u) with u in the closed [0, 1].
int roll(int n)
{
    // When u is exactly 1 the result is n + 1, so roll(100) runs from 1 to 101.
    return 1 + int(std::floor(double(n) * g_Random.rand()));
}

// Keeps the count inside its 16-bit slot: -5 is stored as 0 and 70000 as 65535. A row stored with
// 0 days is dropped by the next daily pass.
uint16_t daysOf(int32_t days)
{
    return uint16_t(std::clamp<int32_t>(days, 0, std::numeric_limits<uint16_t>::max()));
}

const CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// One step of the captaincy ladder: when `held` is held it is removed and `added` (-1 none) takes its place.
struct CaptaincyStep
{
    // A negative value marks an unused filler step, which the walk skips.
    int held;
    int added;
};

}  // namespace

// Rows lie flat in one list as kind, days, kind, days. The smaller of the stored count and the
// number of full pairs wins, so a count of 3 over five values gives 2 rows and no read runs past
// the end.
int CPlayer::HappinessRowCount() const
{
    return std::min<int>(HappinessModifierCount, HappinessModifiers.size() / 2);
}

bool CPlayer::HasHappinessModifier(uint16_t kind) const
{
    const int rows = HappinessRowCount();
    for (int row = 0; row < rows; ++row)
        if (HappinessModifiers.at(row * 2) == kind)
            return true;
    return false;
}

// The caller must pass a row below HappinessRowCount(). Later rows move down by one, so a loop
// that goes on after a removal has to allow for that.
void CPlayer::RemoveHappinessRow(int row)
{
    const int rows = HappinessRowCount();
    // This has to come before the removal, because the kind whose value is taken back is read from
    // the row itself.
    happiness -= valueOf(HappinessModifiers.at(row * 2));
    // Cuts off values beyond the counted rows, so that the list and the new count agree
    // afterwards.
    HappinessModifiers.resize(rows * 2);
    HappinessModifiers.remove(row * 2, 2);
    HappinessModifierCount = uint16_t(rows - 1);
    letGoOfEmptiedList(HappinessModifiers);
}

// Removes the first matching row only. A kind that was added without the CanAddHappinessModifier
// test may be held more than once.
void CPlayer::RemoveHappinessModifier(uint16_t kind)
{
    const int rows = HappinessRowCount();
    for (int row = 0; row < rows; ++row)
        if (HappinessModifiers.at(row * 2) == kind) {
            RemoveHappinessRow(row);
            return;
        }
}

// A concern is refused when the same kind is already held or when a held concern lists it among
// its values. The test runs one way: what the new concern itself lists is dealt with by
// RemoveCancelledModifiers after it is added.
bool CPlayer::CanAddHappinessModifier(const Concern* concern) const
{
    if (!concern)
        return false;
    const int rows = HappinessRowCount();
    for (int row = 0; row < rows; ++row) {
        const uint16_t kind = HappinessModifiers.at(row * 2);
        if (int32_t(kind) == concern->id)
            return false;
        const Concern* held = concernOf(kind);
        // The sign test matters because -1 cast to 16 bits would become 65535 and be looked up as
        // a real kind.
        if (held && concern->id >= 0 && held->values.contains(uint16_t(concern->id)))
            return false;
    }
    return true;
}

void CPlayer::RemoveCancelledModifiers(const Concern* concern)
{
    if (!concern)
        return;
    // Runs from the last row to the first: a removal shifts only rows already examined, so none is
    // skipped.
    for (int row = HappinessRowCount() - 1; row >= 0; --row)
        if (concern->values.contains(HappinessModifiers.at(row * 2)))
            RemoveHappinessRow(row);
}

// Makes no test of its own for duplicates or conflicts; callers that need one use
// CanAddHappinessModifier first.
void CPlayer::AppendHappinessModifier(const Concern* concern, int32_t days)
{
    if (!concern)
        return;
    // Rows past the count (a damaged record) are dropped first so the new row is the one counted.
    const int rows = HappinessRowCount();
    HappinessModifiers.resize(rows * 2);
    // The stored id is later used as an index into the concern table, so a concern's id must equal
    // its place there.
    HappinessModifiers.append(uint16_t(concern->id));
    HappinessModifiers.append(daysOf(days));
    HappinessModifierCount = uint16_t(rows + 1);
    // Not clamped to 0..100, so that removing the row later takes back the same amount it gave.
    happiness += concern->happinessChange;
    // Kinds above this limit cancel nothing through their values. Where they displace other rows,
    // AddHappinessModifier removes those by name, as kind 30 does with 29.
    if (concern->id <= kLastCancellingKind)
        RemoveCancelledModifiers(concern);
}

void CPlayer::RemoveLevelHappinessModifier()
{
    // A player on a team other than his franchise's keeps the complaint. One with no team, or back
    // with the franchise, goes on to lose it.
    if (teamId >= 0 && teamId != FranchiseId)
        return;
    const int rows = HappinessRowCount();
    for (int row = 0; row < rows; ++row) {
        const uint16_t kind = HappinessModifiers.at(row * 2);
        if (kind == kWrongLevel || kind == kWrongLevelWorse || kind == kWrongLevelWorst) {
            RemoveHappinessRow(row);
            // The row count read before the loop is stale after a removal, so the search ends at
            // the first match.
            return;
        }
    }
}

void CPlayer::ResetHappiness()
{
    // No row values are taken back here, since the whole list goes with them.
    happiness = 50;
    HappinessModifiers = {};  // a cleared vector keeps its block
    HappinessModifierCount = 0;
}

void CPlayer::AdjustHappiness(int32_t amount)
{
    // Work in 64 bits: a happiness the modifiers pushed far out of range must not wrap around.
    happiness = int32_t(std::clamp<int64_t>(int64_t(happiness) + amount, 0, 100));
}

// The event kind is not always the kind of row that results: an event may add another kind,
// replace a held one or only remove rows. The days argument counts for kinds 32 to 40 alone; other
// rows take the duration from the concern table.
void CPlayer::AddHappinessModifier(uint16_t eventKind, int32_t days)
{
    const Concern* concern = concernOf(eventKind);
    if (!concern)
        return;
    const auto add = [&](int kind) {
        if (const Concern* added = concernOf(kind))
            AppendHappinessModifier(added, added->durationDays);
    };
    // Needed where the kind to add may differ from the event's, because the result in allowed
    // covers only the event's own kind.
    const auto addTested = [&](int kind) {
        if (CanAddHappinessModifier(concernOf(kind)))
            add(kind);
    };
    const auto removeAll = [&](std::initializer_list<int> kinds) {
        for (int kind : kinds)
            RemoveHappinessModifier(uint16_t(kind));
    };
    // Decided before any case removes a row, so the removals below cannot change the answer.
    const bool allowed = CanAddHappinessModifier(concern);

    switch (eventKind) {
    case kWrongLevel: {
        // The season phase is read from the league of the franchise that owns him, not of the team
        // he plays for. Without a league, or in the off-season, the event does nothing.
        const CTeam* organisation = clubAt(FranchiseId);
        const CLeague* league = organisation && organisation->leagueId >= 0 && organisation->leagueId < g_LeagueList.size()
                                    ? g_LeagueList.at(organisation->leagueId)
                                    : nullptr;
        if (!league || league->m_nSeasonPhase == SEASON_OFFSEASON)
            break;
        switch (SecondRole) {
        case kRoleFranchisePlayer:
        case kRoleStarPlayer: add(kWrongLevelWorst); break;
        case kRoleNone:
            // The threshold rises with ambition: 74 at ambition 12 and 90 at 20. Below 12 no
            // number is drawn and no complaint is made.
            if (Ambition >= 12 && g_Random.randScaled(100) + 1 < 2 * Ambition + 50)
                addTested(kWrongLevel);
            break;
        case kRoleProspect:
            // Prospects are more patient. They need ambition of at least 13, where the threshold
            // is only 36.
            if (Ambition > 12 && g_Random.randScaled(100) + 1 < 2 * Ambition + 10)
                addTested(kWrongLevel);
            break;
        default:
            // For the remaining roles the draw chooses between two kinds instead of deciding
            // whether there is a complaint.
            addTested(g_Random.randScaled(100) + 1 < 2 * Ambition + 50 ? kWrongLevel : kWrongLevelWorse);
            break;
        }
        break;
    }
    case 3: case 4: case 11: case 12: case 15: case 16: case 17: case 22: case 29:
        if (allowed)
            add(eventKind);
        break;
    // The steps of the event's line are tried in order and the first held kind is replaced. Event
    // 5 with kind 10 held swaps it for 9; with 8 held it just removes 8; with 6 held it goes on to
    // 7.
    case 5: case 6: case 7: case 8: case 9: case 10: {
        // Reductions -7, -15, -25 (5, 6, 7) and raises +7, +15, +25 (8, 9, 10) step the held row along.
        static const CaptaincyStep kLadder[6][4] = {
            {{10, 9}, {9, 8}, {8, -1}, {6, 7}},
            {{10, 8}, {9, -1}, {8, 5}, {5, 7}},
            {{10, -1}, {9, 5}, {8, 7}, {-2, -2}},
            {{9, 10}, {5, -1}, {6, 5}, {7, 6}},
            {{8, 10}, {5, 8}, {6, -1}, {7, 5}},
            {{5, 9}, {6, 8}, {7, -1}, {-2, -2}},
        };
        if (!allowed)
            break;
        bool stepped = false;
        for (const CaptaincyStep& step : kLadder[eventKind - 5]) {
            if (step.held < 0 || !HasHappinessModifier(uint16_t(step.held)))
                continue;
            RemoveHappinessModifier(uint16_t(step.held));
            if (step.added >= 0)
                add(step.added);
            stepped = true;
            break;
        }
        // No listed step was held, so the event's own kind starts the ladder.
        if (!stepped)
            add(eventKind);
        break;
    }
    case kMajorRoleUnacceptable:
    case kMajorRoleTotallyUnacceptable:
        if (allowed) {
            // The three kinds exclude one another, so they are cleared before the new one goes in.
            removeAll({kMajorRole, kMajorRoleUnacceptable, kMajorRoleTotallyUnacceptable});
            add(eventKind);
        }
        break;
    case kMajorRole:
        // This event adds no row; it only ends complaints about the major role.
        if (allowed)
            removeAll({kMajorRole, kMajorRoleUnacceptable, kMajorRoleTotallyUnacceptable});
        break;
    case kSupplementaryRoleUnacceptable:
    case kSupplementaryRoleTotallyUnacceptable:
        if (allowed) {
            removeAll({kSupplementaryRole, kSupplementaryRoleUnacceptable, kSupplementaryRoleTotallyUnacceptable});
            add(eventKind);
        }
        break;
    case kSupplementaryRole:
        if (CanAddHappinessModifier(concernOf(kMajorRole)))
            removeAll({kSupplementaryRole, kSupplementaryRoleUnacceptable, kSupplementaryRoleTotallyUnacceptable});
        break;
    case kChampionship:
        // Skips the allowed test, so an earlier title still held does not block a new one.
        add(kChampionship);
        break;
    case kCriticizedAgain:
        if (allowed) {
            RemoveHappinessModifier(kCriticized);
            add(kCriticizedAgain);
        }
        break;
    case kNewTeamSlight:
    case kNewTeamSome:
    case kNewTeamMuch:
        if (allowed) {
            // The event's own kind cannot be held here, since allowed would be false; only the
            // other two have to go.
            for (uint16_t kind : {kNewTeamSlight, kNewTeamSome, kNewTeamMuch})
                if (kind != eventKind)
                    RemoveHappinessModifier(kind);
            AppendHappinessModifier(concern, days);
        }
        break;
    case kNewTactic:
        if (allowed) {
            AppendHappinessModifier(concern, days);
        } else {
            // The complaint was refused either because it is already held, and then only its days
            // restart, or because another held concern blocks it, and then the loop finds nothing.
            // Happiness stays as it is in both cases.
            const int rows = HappinessRowCount();
            for (int row = 0; row < rows; ++row)
                if (HappinessModifiers.at(row * 2) == kNewTactic) {
                    HappinessModifiers[row * 2 + 1] = kRenewedTacticDays;
                    break;
                }
        }
        break;
    case 36: case 39: case 40:
        if (allowed)
            AppendHappinessModifier(concern, days);
        break;
    case kJerseyNumberShort:
    case kJerseyNumberLong:
        if (allowed) {
            // A player holds at most one of the two jersey kinds through this event, so the other
            // makes way.
            RemoveHappinessModifier(eventKind == kJerseyNumberShort ? kJerseyNumberLong : kJerseyNumberShort);
            AppendHappinessModifier(concern, days);
        }
        break;
    // Kinds 1 and 2 also end here when sent as events; the kWrongLevel event is what chooses them.
    default:
        break;
    }
}

void CPlayer::UpdateHappinessModifiers()
{
    // Most players hold no entry: the list's own header says so, without the entry count's cache line, which the
    // daily pass reads nothing else of.
    if (HappinessModifiers.isEmpty())
        return;
    const CalendarDay today = calendarDayOf(g_WorldState ? g_WorldState->current_date : QDate());
    const bool monthStart = today.dayOfMonth == 1;
    const bool escalationDay = today.dayOfMonth == 5;
    int row = 0;
    // The count is read again on each turn because removals shorten the list. After a removal the
    // row number stays, since the next row has moved into that place.
    while (row < HappinessRowCount()) {
        uint16_t kind = HappinessModifiers.at(row * 2);
        uint16_t days = HappinessModifiers.at(row * 2 + 1);
        if (kind >= kNewTeamSlight && kind <= kNewTeamMuch) {
            if (monthStart) {
                // New-team rows age by the month. Under 30 days they end at once; otherwise they
                // lose 30 days only if he is settling in, so 250 becomes 220 or stays at 250.
                if (days < 30)
                    days = 0;
                else if (IsSettlingIn())
                    days = days < 60 ? 0 : uint16_t(days - 30);
                const auto becomes = [&](uint16_t to) {
                    // The old kind's value must be taken off before kind changes, so that
                    // happiness moves by the difference alone.
                    happiness += valueOf(to) - valueOf(kind);
                    kind = to;
                };
                if (kind == kNewTeamMuch && days < 240)
                    becomes(kNewTeamSome);
                // Tests the kind just updated above, so a row of kNewTeamMuch falling to 100 days
                // drops two grades in one pass.
                if (kind == kNewTeamSome && days < 120)
                    becomes(kNewTeamSlight);
            }
        } else if (days != kPermanentDays && days > 0) {
            --days;
        }
        // The row is written back before any removal, because RemoveHappinessRow takes back the
        // value of the stored kind. With the old kind still there, a downgrade on the same day
        // would be counted wrongly.
        HappinessModifiers[row * 2] = kind;
        HappinessModifiers[row * 2 + 1] = days;
        if (days == 0) {
            RemoveHappinessRow(row);
            continue;
        }
        if (escalationDay) {
            const Concern* concern = concernOf(kind);
            // The chance must exceed the roll, which starts at 1: a chance of 25 succeeds on 1 to
            // 24, and a chance of 1 cannot succeed.
            if (concern && concern->escalatesTo >= 0 && concernOf(concern->escalatesTo) &&
                concern->escalationChance > roll(100)) {
                // The row changes kind in place, and happiness moves only by the difference
                // between the two. The loop then advances, so a row escalates at most one step a
                // month.
                happiness += valueOf(concern->escalatesTo) - concern->happinessChange;
                HappinessModifiers[row * 2] = uint16_t(concern->escalatesTo);
                HappinessModifiers[row * 2 + 1] = daysOf(concern->durationDays);
            }
        }
        ++row;
    }
}

// One compatriot on the team settles it; without one he draws against Adaptability, so repeated
// calls may give different answers.
bool CPlayer::IsSettlingIn() const
{
    const CTeam* team = clubAt(teamId);
    const auto compatriot = [&](const CPlayer* other) {
        // Without the 9999 test, two players who both carry that value in a nation field would
        // count as compatriots.
        return other && other != this && other->nation != 9999 &&
               (other->nation == nation || other->nation == secondNation || other->nation == thirdNation);
    };
    if (team) {
        for (const CPlayer* other : team->franchiseRoster)
            if (compatriot(other))
                return true;
        for (const CTeam* parent : team->GetParentTeams())
            for (const CPlayer* other : parent->franchiseRoster)
                if (other && other->teamId == team->id && compatriot(other))
                    return true;
    }
    // The draw runs from 1 to 21. Adaptability 11 passes when u is at most 0.5, and 0 cannot pass.
    return 1.0 + 20.0 * g_Random.rand() <= double(Adaptability);
}

void CPlayer::RollMoveReluctance()
{
    const int drawn = clubAt(FranchiseId) ? roll(90) : 0;
    // A roll of 40, loyalty 15, adaptability 10 and happiness 50 give 40 + 50 + 10 = 100. The
    // clamp below is needed because modifiers can push happiness far below 0.
    const long value = drawn + 2 * (int(Loyalty) - int(Adaptability) + 20) + std::lround(happiness / 5.0);
    MoveReluctance = uint16_t(std::clamp<long>(value, 0, std::numeric_limits<uint16_t>::max()));
}

void CPlayer::RollWillingToLeave()
{
    // The roll belongs to leagues that switch it on: a league's stored 16-bit value m_nReserved1 set to 1 turns
    // it on, and its stored 16-bit m_nReserved3 is added to his loyalty as the league's bonus. Both are 0 in a
    // new league, so a player anywhere else stays willing.
    const CTeam* club = teamId == FranchiseId ? clubAt(teamId) : nullptr;
    const CLeague* league = club && club->leagueId >= 0 && club->leagueId < g_LeagueList.size()
                                ? g_LeagueList.at(club->leagueId)
                                : nullptr;
    if (!league || league->m_nReserved1 != 1) {
        MoveFlag = true;
        return;
    }
    // College and major-junior players go more readily.
    const int base = JuniorStatus == JUNIOR_STATUS_COLLEGE || JuniorStatus == JUNIOR_STATUS_MAJOR_JUNIOR ? 10 : 0;
    const int drawn = int(std::floor(1.0 + 20.0 * g_Random.rand()));
    // With loyalty 12 and no bonus, a college player leaves on a draw of 3 or more, while others
    // need at least 13.
    MoveFlag = int(Loyalty) + int(league->m_nReserved3) < base + drawn;
}

bool CPlayer::IsOpenToTalks() const
{
    if (happiness >= 50)
        return true;
    if (happiness <= 15)
        return false;
    // Between 16 and 49 the product must reach 15: happiness 30 needs u of at least 0.5. Each call
    // draws afresh, so a caller that needs one steady answer should keep it.
    return std::floor(double(happiness) * g_Random.rand()) > 14;
}

void CPlayer::CheckIceTime()
{
    const CTeam* team = clubAt(teamId);
    if (Ambition < kIceTimeAmbition || !team || InjuryId >= 0)
        return;
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // His transactions and injuries are his whole career's and grow season by season: the month's limit is
    // reckoned once, and an injury's date only for the long ones.
    const QDate monthAgo = today.addMonths(-1);
    // A transaction dated exactly one month ago no longer stops the review.
    for (const PlayerTransaction& t : qAsConst(Transactions))
        if (t.Date.isValid() && t.Date > monthAgo)
            return;
    // The bound leaves out an incomplete last record. Within a record, column 1 holds the days out
    // and columns 2 to 4 the year, month and day.
    for (int row = 0; row + kInjuryHistoryColumns <= InjuryHistory.size(); row += kInjuryHistoryColumns) {
        const int daysOut = InjuryHistory.at(row + 1);
        if (daysOut < kLongInjuryDays)
            continue;
        const QDate hurt(InjuryHistory.at(row + 2), InjuryHistory.at(row + 3), InjuryHistory.at(row + 4));
        // Hurt on 1 March for 20 days, he is due back on 21 March and is reviewed again from 20
        // April. An injury whose end is still ahead gives a negative number and stops the review
        // too.
        if (hurt.isValid() && hurt.addDays(daysOut).daysTo(today) < kInjuryRestDays)
            return;
    }
    const int clubGames = team->currentStatLine.GetGamesPlayed();
    if (clubGames < kIceTimeClubGames)
        return;

    bool tooLittle = false;
    bool plenty = false;
    if (Position != POSITION_GOALIE) {
        // The sums must be made before SkaterTotals() is read below.
        SumSkaterStats(team->leagueId, -1, -1, 1, -1);
        const int games = SkaterTotals().GamesPlayed;
        const double seconds = double(SkaterTotals().EvenStrengthTime) + SkaterTotals().PowerPlayTime +
                               SkaterTotals().ShorthandedTime;
        const double minutes = games > 0 ? seconds / 60.0 / games : 0.0;
        const double expected = expectedMinutes(IsDefenceman(), SecondRole);
        tooLittle = minutes < expected && SecondRole != kRoleDepth;
        // The margin of 2 leaves a band with no verdict: a forward who is a leader has too little
        // below 16 minutes and plenty above 18.
        plenty = minutes > expected + 2 && SecondRole != kRoleFranchisePlayer && SecondRole != kRoleStarPlayer;
    } else {
        SumGoalieStats(team->leagueId, -1, -1, 1, -1);
        const double share = double(GoalieTotals().GamesStarted) / clubGames;
        // Over 20 club games a backup has too little below 4 starts and plenty above 8, and a
        // starter has too little below 12. Other roles expect 0 and so cannot have too little.
        const double expected = Role == kRoleNone || Role == kBackupGoalie ? 0.2 : Role == kStartingGoalie ? 0.6 : 0.0;
        tooLittle = share < expected;
        plenty = share > expected + 0.2 && Role != kStartingGoalie;
    }
    const bool complains = HasHappinessModifier(kTooLittleIceTime);
    if (tooLittle && !complains) {
        // The 0 is not used as a duration: kinds 3 and 4 take theirs from the concern table.
        AddHappinessModifier(kTooLittleIceTime, 0);
        return;
    }
    // A player with plenty who still holds the complaint only loses it this time; kind 4 can
    // follow at a later review.
    if (plenty && !complains && !HasHappinessModifier(kMoreIceTime)) {
        AddHappinessModifier(kMoreIceTime, 0);
        return;
    }
    RemoveHappinessModifier(complains ? kTooLittleIceTime : kMoreIceTime);
}
