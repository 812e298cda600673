// LeagueRules: constructor defaults, the defaults per kind of league, the table rows and the derived answers.
#include "world/leagues/league_rules.h"

#include "foundation/trace_log.h"

#include <algorithm>
#include <limits>

// These values stand until SetDefaultsForType, Load or a direct write replaces them, and Load
// relies on them: a record of version 4, for instance, has no InterConferenceGames or
// InterDivisionGames, so they stay at 2 and 3. Dates, tables and strings are not listed because
// their own constructors leave them null or empty. A new number or bool must be added here, since
// it would otherwise start with an indeterminate value.
LeagueRules::LeagueRules()
    : RulesId(-1),
      RegSeasonGames(0),
      SkaterOvertime(0),
      LengthOvertime(0),
      PenaltyShots(0),
      SuddenDeath(false),
      PeriodLength(20),
      PointsWin(0),
      PointsWinOvertime(0),
      PointsWinPenaltys(0),
      PointsLossOvertime(0),
      PointsLossPenaltys(0),
      PointsDraw(0),
      SkaterOvertimePO(0),
      LengthOvertimePO(0),
      PenaltyShotsPO(0),
      SuddenDeathPO(false),
      PeriodLengthPO(5),
      SalaryCap(-1),
      SalaryFloor(-1),
      EntryLevelContracts(false),
      EntryLevelMax(-1),
      EntryLevelRows(0),
      FreeAgents(false),
      RestrictedFas(false),
      EligibleSkater(0),
      EligibleGoalies(0),
      DressedList(0),
      ActiveRoster(0),
      ContractMaximum(0),
      RosterExtra1(0),
      RosterExtra2(0),
      PlayerProtectedList(0),
      MaxForeignPlayers(99),
      AllstarGame(false),
      Spare1(0),
      Spare2(0),
      InjuryCounter(0),
      LeagueRights(false),
      UsesWaivers(false),
      WaiverYearsRows(0),
      WaiverYearsInForce(false),
      WaiverGamesRows(0),
      WaiverGamesInForce(false),
      WaiverCounter(0),
      TradingDeadline(false),
      MaximumAge(99),
      MinimumAge(0),
      OveragePlayers(0),
      AgeRuleValue(99),
      AgeRuleFlag(false),
      RelegationLeague(-1),
      RelegationTeams(0),
      Playdowns(false),
      MinimumSalary(0),
      Trading(true),
      TransfersInLeague(false),
      TransfersOtherLeagues(false),
      OvertimeDrawPO(false),
      OvertimeDraw(true),
      MinorOption(false),
      MinorOptionMaxAge(0),
      MinProspects(0),
      ProspectsAge(0),
      BuyoutRegSeason(true),
      UnconditionalWaivers(false),
      MaxSalaryPercent(20),
      OptionFlag1(false),
      OptionFlag2(false),
      ExplicitTwoWay(true),
      ContractValue1(0),
      ContractValue2(99),
      RestrictedAge(0),
      ContractSeasonMinGames(0),
      FreeAgencyValue3(0),
      FreeAgencyValue4(99),
      FreeAgencyValue5(99),
      QualifyingOfferRule(0),
      FreeAgencyValue7(1),
      EntryLevelVariant(0),
      ExtensionWindow(-12),
      ForeignLimitLeagueNation(99),
      ForeignLimitOtherNation(99),
      ContractFlag(false),
      ContractAmount1(212500),
      ContractAmount2(850000),
      ContractLimits{6, 3, 20, 35, 60, 4, 3, 10, 25, 40, 1800, 20},
      MaxContractYearsOther(7),
      MaxContractYearsOwn(8),
      ContractLimit15(0),
      SubCompetitionNumber(0),
      OwnerLeague(-1),
      BuriedCapRelief(-1),
      OptionFlag3(false),
      OptionFlag4(true),
      OptionFlag5(false),
      OptionFlag6(false),
      OptionFlag7(true),
      GoalsPerGame(5.32),
      PenaltiesPerGame(7.09),
      AssistsPerGoal(1.72),
      PlayAverages{59.5, 23.14, 28.29, 45.5, 13.74, 15.5, 21.7},
      FightsPerGame(0.24),
      PlayoffsTournament(-1),
      OptionFlag8(false),
      TransferDeadline(false),
      ContractAmount3(0),
      AllStarDates(true),
      AllStarTeamFormat(2),
      StandingsByPercentage(false),
      AccruedSeasonGames(10),
      AccruedSeasonsNeeded(6),
      SeasonValue(0),
      OffensiveStyleOffset(0),
      PhysicalStyleOffset(0),
      RelegationTournament(-1),
      LateValue1(99),
      LateValue2(0),
      LateAmount(0.0),
      SplitSeason(false),
      FirstGroupTeams(0),
      SecondGroupTeams(0),
      GroupGamesFriday(false),
      GroupGamesSaturday(false),
      GroupGamesSunday(false),
      FirstGroupGames(0),
      SecondGroupGames(0),
      GroupStandingsCarried(true),
      InterConferenceGames(2),
      InterDivisionGames(3),
      HistLeagueId(-1),
      HistSeasonYear(0),
      InterLeagueTournament(-1)
{
}

LeagueRules::~LeagueRules() = default;

// Works in three stages: values common to every kind, then the switch, then a reset of cap and
// waivers that only the minor and junior kinds reach. Fields assigned in none of the stages a kind
// passes through keep what they held before the call.
bool LeagueRules::SetDefaultsForType(uint16_t kind)
{
    RestrictedAge = 0;
    ContractSeasonMinGames = 0;
    FreeAgencyValue3 = 27;
    FreeAgencyValue4 = 7;
    FreeAgencyValue5 = 4;
    TransfersInLeague = false;
    Playdowns = false;
    RelegationTeams = 0;
    RelegationLeague = -1;
    MinorOption = false;
    MinorOptionMaxAge = 99;
    OptionFlag3 = false;
    OptionFlag4 = false;
    SkaterOvertimePO = 5;
    SkaterOvertime = 4;
    OveragePlayers = 0;
    AgeRuleValue = 99;
    MaxForeignPlayers = 99;
    ForeignLimitLeagueNation = 99;
    InjuryCounter = 14;

    switch (kind) {
    case MajorLeague: {
        GoalsPerGame = 5.44;
        PenaltiesPerGame = 6.64;
        AssistsPerGoal = 1.72;
        WaiverCounter = 1;
        UsesWaivers = true;
        SalaryCap = 64300000;
        SalaryFloor = 44000000;
        EntryLevelMax = 925000;
        ContractAmount3 = 70000;
        // The tables start again with the counts, so each count keeps matching its table.
        WaiverYearsTable.clear();
        WaiverYearsRows = 0;
        WaiverGamesTable.clear();
        WaiverGamesRows = 0;
        struct WaiverRow {
            int age, skaterSeasons, goalieSeasons, skaterGames, goalieGames;
        };
        // One row feeds both waiver tables: {18, 5, 6, 160, 80} becomes the triple (18, 5, 6) in
        // the years table and (18, 160, 80) in the games table, so both tables list the same ages
        // in the same order.
        static const WaiverRow kWaiverRows[] = {
            {18, 5, 6, 160, 80}, {19, 4, 5, 160, 80}, {20, 3, 4, 160, 80}, {21, 3, 4, 80, 60},
            {22, 3, 4, 70, 60},  {23, 3, 3, 60, 60},  {24, 2, 2, 60, 60},  {25, 1, 1, 60, 60},
        };
        for (const WaiverRow& row : kWaiverRows) {
            AddWaiverYearsRow(row.age, row.skaterSeasons, row.goalieSeasons);
            AddWaiverGamesRow(row.age, row.skaterGames, row.goalieGames);
        }
        WaiverYearsInForce = true;
        WaiverGamesInForce = true;
        for (int age = 18; age <= 23; ++age)
            AddEntryLevelRow(age, 3);
        // Returning here skips the reset after the switch, which would wipe the cap and the waiver
        // tables just filled.
        return true;
    }
    case MinorLeague:
        GoalsPerGame = 5.56;
        PenaltiesPerGame = 8.68;
        AssistsPerGoal = 1.72;
        RestrictedFas = false;
        TransfersInLeague = false;
        EntryLevelContracts = false;
        break;
    case JuniorLeague:
        GoalsPerGame = 6.43;
        PenaltiesPerGame = 8.33;
        AssistsPerGoal = 1.72;
        // Replaces the 99 of the constructor, which stands for no limit.
        MaximumAge = 19;
        break;
    default:
        // An unknown kind leaves before the reset, so its salary cap and waiver settings stay as
        // they were.
        return false;
    }

    // With -1, HasSalaryCap is false and GetMaxSingleSalary answers kUncappedMaxSalary.
    SalaryCap = -1;
    WaiverCounter = 0;
    WaiverYearsTable.clear();
    WaiverYearsRows = 0;
    WaiverGamesTable.clear();
    WaiverGamesRows = 0;
    WaiverYearsInForce = false;
    WaiverGamesInForce = false;
    UsesWaivers = false;
    return true;
}

// The table is flat, two elements per row, so the age must go in before the years:
// GetEntryLevelValue finds them by position. The casts keep only the low 16 bits, which means
// negative arguments would turn into large numbers.
void LeagueRules::AddEntryLevelRow(int age, int years)
{
    EntryLevelTable.append(uint16_t(age));
    EntryLevelTable.append(uint16_t(years));
    ++EntryLevelRows;
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Entry Level Entry Added"), QString(""));
}

// Three elements make one row, so row r starts at index 3 * r. Both waiver tables are built this
// way.
void LeagueRules::AddWaiverYearsRow(int age, int skaterSeasons, int goalieSeasons)
{
    WaiverYearsTable.append(uint16_t(age));
    WaiverYearsTable.append(uint16_t(skaterSeasons));
    WaiverYearsTable.append(uint16_t(goalieSeasons));
    // Counts rows, not elements: the eight rows of a major league give a count of 8 beside 24
    // table elements.
    ++WaiverYearsRows;
}

void LeagueRules::AddWaiverGamesRow(int age, int skaterGames, int goalieGames)
{
    WaiverGamesTable.append(uint16_t(age));
    WaiverGamesTable.append(uint16_t(skaterGames));
    WaiverGamesTable.append(uint16_t(goalieGames));
    ++WaiverGamesRows;
}

uint16_t LeagueRules::GetForeignPlayerLimit() const
{
    // The tighter of the two limits wins. With ForeignLimitLeagueNation at 99 and
    // MaxForeignPlayers at 5 the answer is 5; with both at 99 it is 99, no limit.
    return std::min(ForeignLimitLeagueNation, MaxForeignPlayers);
}

uint16_t LeagueRules::GetForeignPlayerLimitForNations(int32_t leagueNationId, int32_t teamNationId) const
{
    uint16_t limit = ForeignLimitLeagueNation;
    // A club without a nation keeps the league-nation limit. A league without one passes 9999,
    // which differs from any other id, so a club that has a nation then gets the other-nation
    // limit.
    if (teamNationId >= 0 && leagueNationId != teamNationId)
        limit = ForeignLimitOtherNation;
    return std::min(limit, MaxForeignPlayers);
}

// In a split season a team plays RegSeasonGames and then a set number of games against each other
// team of its group.
uint16_t LeagueRules::GetGamesPerTeam() const
{
    if (!SplitSeason)
        return RegSeasonGames;
    // A team does not meet itself, hence the minus one: 10 teams with 2 games each give 18. The
    // test for zero matters because 0 - 1 would become a huge unsigned number.
    const uint16_t first = FirstGroupTeams != 0 ? uint16_t(uint32_t(FirstGroupTeams - 1) * FirstGroupGames) : 0;
    const uint16_t second = SecondGroupTeams != 0 ? uint16_t(uint32_t(SecondGroupTeams - 1) * SecondGroupGames) : 0;
    // Groups may differ in length, and the shorter one counts: with 40 regular games and groups
    // giving 18 and 22, the result is 58. If either group gives 0, only RegSeasonGames remains.
    return uint16_t(RegSeasonGames + std::min(first, second));
}

int32_t LeagueRules::GetMaxSingleSalary() const
{
    if (!HasSalaryCap())
        return kUncappedMaxSalary;
    // 64-bit so a large cap times the percentage cannot overflow before the division.
    const int64_t salary = int64_t(SalaryCap) * MaxSalaryPercent / 100;
    // The percentage is not bounded to 100, so the result can exceed 32 bits: 200 percent of
    // 2,000,000,000 is cut to 2,147,483,647. The usual case is far below that: 20 percent of
    // 64,300,000 is 12,860,000.
    return int32_t(std::min<int64_t>(salary, std::numeric_limits<int32_t>::max()));
}

int32_t LeagueRules::MaxSingleSalaryOf(const LeagueRules* rules)
{
    // A missing record is treated like a league without a cap, so callers need no null test of
    // their own.
    return rules ? rules->GetMaxSingleSalary() : kUncappedMaxSalary;
}

int32_t LeagueRules::EntryLevelMinorSalary(int32_t minor) const
{
    const int32_t most = GetEntryLevelMinorMax();
    // With a maximum of 70,000 an offer of 90,000 becomes 70,000 and one of 50,000 stays. A
    // maximum of 0 or less must not reach the min, or it would pull every salary down to it.
    return most > 0 ? std::min(minor, most) : minor;
}

uint16_t LeagueRules::GetEntryLevelValue(uint16_t row, uint16_t column) const
{
    // Row 2, column 1 is element 5. The column must be 0 or 1, because only the final index is
    // checked: column 2 would give the age of the next row, not 0.
    return EntryLevelTable.value(int(row) * 2 + column, 0);
}
