// Contract: construction, the salary table and the computations made from it, and the years-left text.
#include "world/players/contract.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Every new contract starts from the one table of unset slots; it takes a table of its own at its first salary.
const QVector<int32_t>& unsetSalaryTable()
{
    // Two values per slot make 28 entries of -1. QVector shares its data implicitly, so a new
    // contract only takes a reference to this table, and the copy is made at the first write
    // through SetSalary.
    static const QVector<int32_t> table(2 * Contract::kSlotCount, -1);
    return table;
}

}  // namespace

// A long career keeps tens of thousands of contracts: the fields are laid out by size so that none leaves a hole.
static_assert(sizeof(Contract) <= 136, "a contract grew past its hole-free size; place a new field by its size");

// EndDate and NoTradeTeams are left to their own defaults, a null date and an empty list. The
// initialisers follow the order of the fields in the class, because that is the order in which
// members are constructed.
Contract::Contract()
    : CreatedDate(HeldRecordChanges::current() ? HeldRecordChanges::current()->today() : worldCurrentDate()),
      Salaries(unsetSalaryTable()),
      DemandedRole(-1),
      FixedCapHit(0),
      LastAnsweredAverage(0),
      JuniorTeamId(-1),
      Index(-1),
      TeamId(-1),
      TerminationLeague(-1),
      DaysUntilAnswer(-1),
      EntryLevelValue(0),
      Demand(0),
      Score(-1),
      PreviousScore(-1),
      LengthMood(0),
      SalaryMood(0),
      DemandedSupplementaryRole(0),
      JuniorReturnAge(0),
      MajorRole(0),
      SupplementaryRole(0),
      Status(CONTRACT_STATUS_CURRENT),
      Type(CONTRACT_TYPE_STANDARD),
      SlotCount(kSlotCount),
      CurrentSeason(0),
      TeamStanding(2),
      RoundsLeft(0),
      DemandedYears(0),
      TwoWay(false),
      TwoWayOffered(false),
      WantsNoTradeClause(false),
      WantsNoMovementClause(false),
      NoTradeClause(false),
      NoMovementClause(false),
      RetirementCapCharge(false),
      LastResponse(false),
      ResponseFlag(false),
      BridgeContract(false),
      RoleComplaint(0),
      SupplementaryRoleComplaint(0),
      ScreenFlag(false),
      OwnOrganisation(false),
      ChosenOffer(false),
      NewProposal(false),
      WillSign(true),
      TwoWayAcceptable(true),
      OfferSheet(false)
{
}

int32_t Contract::GetSalary(int slot, int kind) const
{
    // The minor salary of slot 3 sits at index 7. An index outside the table gives -1, so callers
    // may walk past a short table.
    return Salaries.value(slot * 2 + kind, -1);
}

void Contract::SetSalary(int slot, int kind, int32_t value)
{
    const int index = slot * 2 + kind;
    // The table never grows here. Without the check on kind, a kind of 2 would land on the next
    // slot's major salary.
    if (slot >= 0 && kind >= 0 && kind <= 1 && index < Salaries.size())
        Salaries[index] = value;
}

void Contract::SetScore(int32_t score)
{
    // The old score must be saved before it is overwritten; after the first call on a new contract
    // the previous one is still -1.
    PreviousScore = Score;
    Score = score;
}

uint16_t Contract::ReduceRoundsLeft(uint16_t score)
{
    // A score below 3 costs one round, any other two. The count is unsigned, so it stops at 0
    // instead of wrapping: 1 round left and a score of 5 gives 0.
    if (score < 3)
        RoundsLeft = RoundsLeft > 1 ? uint16_t(RoundsLeft - 1) : 0;
    else
        RoundsLeft = RoundsLeft > 2 ? uint16_t(RoundsLeft - 2) : 0;
    return RoundsLeft;
}

int32_t Contract::GetTotalValue() const
{
    int32_t total = 0;
    // Seasons already played count too. With major salaries of 1, 2 and 3 million and
    // CurrentSeason at 1, this gives 6 million where GetRemainingValue gives 5.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int32_t salary = GetSalary(slot, 0);
        if (salary > 0)
            total += salary;
    }
    return total;
}

int32_t Contract::GetRemainingValue() const
{
    int32_t total = 0;
    for (int slot = CurrentSeason; slot <= 12; ++slot) {
        const int32_t salary = GetSalary(slot, 0);
        if (salary >= 0)
            total += salary;
    }
    return total;
}

uint16_t Contract::GetLength() const
{
    uint16_t length = 0;
    for (int slot = 0; slot < 10; ++slot)
        if (GetSalary(slot, 0) >= 0)
            ++length;
    return length;
}

uint16_t Contract::GetYearsLeft() const
{
    // The major salaries from the current slot on, read in place (a slot past the stored values has none): cap
    // hits ask this for every contract of a club, many times a day.
    const int32_t* salaries = Salaries.constData();
    const int stored = Salaries.size();
    uint16_t years = 0;
    // Stepping by 2 visits the major salaries alone: from CurrentSeason 2 it reads indexes 4, 6, 8
    // and so on.
    for (int index = 2 * int(CurrentSeason); index < 2 * kSlotCount && index < stored; index += 2)
        if (salaries[index] >= 0)
            ++years;
    return years;
}

int32_t Contract::GetAverageSalary(bool minor) const
{
    int32_t sum = 0;
    for (int slot = CurrentSeason; slot < kSlotCount; ++slot) {
        const int32_t salary = GetSalary(slot, minor ? 1 : 0);
        if (salary >= 0)
            sum += salary;
    }
    const uint16_t years = GetYearsLeft();
    // The divisor is the number of seasons with a major salary, for the minor average as well. The
    // division drops the fraction, and with no such season the plain sum is returned, avoiding a
    // division by zero.
    return years == 0 ? sum : sum / years;
}

bool Contract::IsFrontLoaded() const
{
    const int years = GetYearsLeft();
    if (years <= 1)
        return false;
    const int half = years / 2;
    double front = 0.0;
    double back = 0.0;
    for (int i = 1; i < half; ++i) {
        front += GetSalary(i, 0);
        back += GetSalary(years - 1 - i, 0);
    }
    // The front must exceed the back by more than 5 percent: against a back of 100, 105 is not
    // enough. Two equal sums, zeros included, give false.
    return back * 1.05 < front;
}

int32_t Contract::GetSalaryForTeam(int32_t teamId) const
{
    const int32_t major = GetSalary(CurrentSeason, 0);
    if (major < 0)
        return 0;
    const int32_t minor = GetSalary(CurrentSeason, 1);
    // Another team pays the minor salary only when it is above zero; at 0 or -1 the major one
    // applies.
    if (teamId != TeamId && minor > 0)
        return minor;
    return major;
}

bool Contract::IsTwoWayUnder(const LeagueRules* rules) const
{
    if (rules && rules->ExplicitTwoWay)
        return TwoWay;
    return HasTwoWaySalaries();
}

bool Contract::IsTwoWay() const
{
    const CTeam* team = CTeam::get(TeamId);
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    return IsTwoWayUnder(league ? LeagueRules::get(league->GetRulesIndex()) : nullptr);
}

bool Contract::HasTwoWaySalaries() const
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int32_t minor = GetSalary(slot, 1);
        // Equal salaries do not make a contract two-way, so the 1000/1000 slots of
        // SetupJuniorContract fail this test.
        if (minor > 0 && minor != GetSalary(slot, 0))
            return true;
    }
    return false;
}

void Contract::SetupJuniorContract(int32_t teamId, int years)
{
    Status = CONTRACT_STATUS_CURRENT;
    Type = CONTRACT_TYPE_JUNIOR;
    TeamId = teamId;
    CreatedDate = worldCurrentDate();
    CurrentSeason = 0;
    TeamStanding = 2;
    // Years beyond the 14 slots are cut off, and zero or fewer write nothing. Later slots keep
    // their values, so the length comes out as years only if they were still unset.
    for (int slot = 0; slot < std::min(years, int(kSlotCount)); ++slot) {
        SetSalary(slot, 0, 1000);
        SetSalary(slot, 1, 1000);
    }
}

QString Contract::GetYearsLeftText(bool withNext, const CPlayer* player) const
{
    int years = GetYearsLeft();
    if (withNext && player) {
        if (const Contract* next = player->GetContract(true, false))
            years += next->GetYearsLeft();
    }
    return QCoreApplication::translate("QObject", "%n year(s)", nullptr, years);
}

double currentCapHit(const CPlayer& player, bool realFigures)
{
    const Contract* contract = player.GetContract(false, false);
    return contract ? contract->GetCapHit(&player, realFigures, false, false, false, true) : 0.0;
}
