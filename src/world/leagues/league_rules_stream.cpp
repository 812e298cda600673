// LeagueRules: the "rules.dat" record and file streams, with the reading of every older record version.
#include "world/leagues/league_rules.h"

#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <algorithm>

namespace {

// The size of a version-0 record with empty tables: 348 bytes of fixed-size fields, three table counts and
// four QDataStream dates of 8 bytes each. Newer versions only add to it.
constexpr int64_t kMinRecordBytes = 392;

// Supplies the file name, so the callers below pass only the reason.
void traceRulesFailure(const QString& what)
{
    worldFileFailure(QStringLiteral("rules.dat"), what);
}

// Counterpart of writeTable: an element count, then the 16-bit values. The 2 handed to readCount
// is the size of one element in the stream.
void readTable(QDataStream& in, QVector<uint16_t>& table)
{
    // Cleared first so that the table holds only what the stream gives, even when the record was
    // filled before.
    table.clear();
    const int32_t count = readCount(in, 2);
    table.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        in >> value;
        table.append(value);
    }
}

// The count is of elements, not rows: eight waiver rows are written as 24. The number of rows is
// streamed by Save as a separate field after the table.
void writeTable(QDataStream& out, const QVector<uint16_t>& table)
{
    out << int32_t(table.size());
    for (uint16_t value : table)
        out << value;
}

// Streamed as year, month and day; an impossible date (0, 0, 0 among them) is null.
void readYearMonthDay(QDataStream& in, QDate& date)
{
    // All three are read even when the date turns out impossible, which keeps the stream at the
    // start of the next field.
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    date = dateFromFile(year, month, day);
}

void writeYearMonthDay(QDataStream& out, const QDate& date)
{
    // Both branches write three 32-bit integers, so the date takes the same room whether set or
    // not. Zeros come back as a null date.
    if (date.isValid())
        out << int32_t(date.year()) << int32_t(date.month()) << int32_t(date.day());
    else
        out << int32_t(0) << int32_t(0) << int32_t(0);
}

// A deadline of a season long past or too far ahead is moved to the same day of the coming season. A 29 February
// becomes the 28th when the coming season year has none, so the deadline is kept rather than lost.
void normaliseDeadline(QDate& date, int32_t seasonYear)
{
    // A null date means that no deadline is set, and it must stay null rather than gain a year.
    if (!date.isValid())
        return;
    // Both ends belong to the range: for season year 2010, dates in 2010, 2011 and 2012 stay as
    // they are.
    if (date.year() >= seasonYear && date.year() <= seasonYear + 2)
        return;
    const int year = seasonYear + 1;
    // The day is limited to the length of the target month, since QDate would be invalid
    // otherwise. With season year 2010, 29 February 2008 goes to 2011, where February has 28 days,
    // and becomes 28 February 2011.
    const int day = std::min(date.day(), QDate(year, date.month(), 1).daysInMonth());
    date = QDate(year, date.month(), day);
}

}  // namespace

// Fields are read in exactly the order Save writes them; nothing in the record names a field, so
// one read too many or too few shifts all that follow. Call it on a newly constructed record,
// because fields newer than recordVersion are left untouched. After a failure the record may be
// partly filled.
bool LeagueRules::Load(QDataStream& in, int32_t recordVersion, int32_t seasonYear)
{
    if (recordVersion < 0 || recordVersion > kCurrentRecordVersion) {
        // Marks the stream as well, so a caller that looks only at its status also sees the
        // failure.
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    in >> RulesId >> RegSeasonGames >> SkaterOvertime >> LengthOvertime >> PenaltyShots >> SuddenDeath
        >> PeriodLength;
    in >> PointsWin >> PointsWinOvertime >> PointsWinPenaltys >> PointsLossOvertime >> PointsLossPenaltys
        >> PointsDraw;
    in >> SkaterOvertimePO >> LengthOvertimePO >> PenaltyShotsPO >> SuddenDeathPO >> PeriodLengthPO;
    in >> SalaryCap >> SalaryFloor >> EntryLevelContracts >> EntryLevelMax;
    readTable(in, EntryLevelTable);
    in >> EntryLevelRows;
    in >> FreeAgents >> RestrictedFas >> EligibleSkater >> EligibleGoalies >> DressedList >> ActiveRoster
        >> ContractMaximum >> RosterExtra1 >> RosterExtra2 >> PlayerProtectedList >> MaxForeignPlayers
        >> AllstarGame >> Spare1 >> Spare2 >> InjuryCounter >> LeagueRights >> UsesWaivers;
    readTable(in, WaiverYearsTable);
    in >> WaiverYearsRows >> WaiverYearsInForce;
    readTable(in, WaiverGamesTable);
    in >> WaiverGamesRows >> WaiverGamesInForce;
    in >> WaiverCounter >> TradingDeadline;
    // This deadline is stored as three integers, while the other four dates of the record use the
    // QDate format of QDataStream. The two forms are not interchangeable.
    readYearMonthDay(in, TradingDeadlineDate);
    in >> MaximumAge >> MinimumAge >> OveragePlayers >> AgeRuleValue >> AgeRuleFlag >> RelegationLeague
        >> RelegationTeams >> Playdowns >> MinimumSalary >> Trading >> TransfersInLeague >> TransfersOtherLeagues
        >> OvertimeDrawPO >> OvertimeDraw >> MinorOption >> MinorOptionMaxAge >> MinProspects >> ProspectsAge
        >> BuyoutRegSeason >> UnconditionalWaivers >> MaxSalaryPercent >> OptionFlag1 >> OptionFlag2;
    SeasonCalendarDate = readDate(in);
    in >> ExplicitTwoWay >> ContractValue1 >> ContractValue2 >> RestrictedAge >> ContractSeasonMinGames
        >> FreeAgencyValue3 >> FreeAgencyValue4 >> FreeAgencyValue5 >> QualifyingOfferRule >> FreeAgencyValue7
        >> EntryLevelVariant >> ExtensionWindow;
    OfferSheetDate = readDate(in);
    FreeAgencyDate = readDate(in);
    in >> ForeignLimitLeagueNation >> ForeignLimitOtherNation >> ContractFlag >> ContractAmount1
        >> ContractAmount2;
    // No count precedes the twelve limits, so the array length is part of the file layout. The
    // same holds for the seven PlayAverages.
    for (uint16_t& limit : ContractLimits)
        in >> limit;
    in >> MaxContractYearsOther >> MaxContractYearsOwn >> ContractLimit15 >> SubCompetitionNumber >> OwnerLeague
        >> BuriedCapRelief >> OptionFlag3 >> OptionFlag4 >> OptionFlag5 >> OptionFlag6 >> OptionFlag7;
    in >> GoalsPerGame >> PenaltiesPerGame >> AssistsPerGoal;
    for (double& average : PlayAverages)
        in >> average;
    in >> FightsPerGame >> PlayoffsTournament >> OptionFlag8 >> TransferDeadline;
    TransferDeadlineDate = readDate(in);
    in >> ContractAmount3 >> AllStarDates >> AllStarTeamFormat;

    // Changes only the dates in memory and consumes nothing from the stream. A later Save writes
    // the moved dates.
    normaliseDeadline(TradingDeadlineDate, seasonYear);
    normaliseDeadline(TransferDeadlineDate, seasonYear);

    in >> StandingsByPercentage >> AccruedSeasonGames >> AccruedSeasonsNeeded >> SeasonValue;

    // The fields each record version added; an older file leaves the newer fields at their defaults.
    if (recordVersion > 0)
        in >> OffensiveStyleOffset >> PhysicalStyleOffset;
    // Version 2 has no test of its own: records of versions 1 and 2 are read with the same layout.
    if (recordVersion > 2)
        in >> RelegationTournament;
    if (recordVersion > 3)
        in >> LateValue1 >> LateValue2 >> LateAmount;
    if (recordVersion > 4) {
        in >> SplitSeason;
        // The extra flag sits between SplitSeason and the group names. It has to be consumed, or
        // its byte would be taken as the start of FirstGroupName.
        if (recordVersion == 5) {
            bool dropped = false;  // only version 5 carried it
            in >> dropped;
        }
        in >> FirstGroupName >> SecondGroupName >> FirstGroupTeams >> SecondGroupTeams >> GroupGamesFriday
            >> GroupGamesSaturday >> GroupGamesSunday;
    }
    // For a version 5 record both game counts stay 0, so GetGamesPerTeam adds nothing to
    // RegSeasonGames even when SplitSeason is set.
    if (recordVersion > 5)
        in >> FirstGroupGames >> SecondGroupGames >> GroupStandingsCarried;
    if (recordVersion > 6)
        in >> InterConferenceGames >> InterDivisionGames;
    // Older records keep league -1 and season 0, the values that mark the rules of a running
    // world.
    if (recordVersion > 7)
        in >> HistLeagueId >> HistSeasonYear >> InterLeagueTournament;

    // One check at the end is enough because QDataStream keeps its first error: later reads do not
    // reset the status, so a failure anywhere above still shows here.
    return streamOk(in);
}

// Writes every field without version tests, so the layout must match what Load expects for
// kCurrentRecordVersion. The record itself carries no version. A new field therefore needs a
// higher version number and a matching test in Load, or existing files would be read out of step.
bool LeagueRules::Save(QDataStream& out) const
{
    out << RulesId << RegSeasonGames << SkaterOvertime << LengthOvertime << PenaltyShots << SuddenDeath
        << PeriodLength;
    out << PointsWin << PointsWinOvertime << PointsWinPenaltys << PointsLossOvertime << PointsLossPenaltys
        << PointsDraw;
    out << SkaterOvertimePO << LengthOvertimePO << PenaltyShotsPO << SuddenDeathPO << PeriodLengthPO;
    out << SalaryCap << SalaryFloor << EntryLevelContracts << EntryLevelMax;
    writeTable(out, EntryLevelTable);
    out << EntryLevelRows;
    out << FreeAgents << RestrictedFas << EligibleSkater << EligibleGoalies << DressedList << ActiveRoster
        << ContractMaximum << RosterExtra1 << RosterExtra2 << PlayerProtectedList << MaxForeignPlayers
        << AllstarGame << Spare1 << Spare2 << InjuryCounter << LeagueRights << UsesWaivers;
    writeTable(out, WaiverYearsTable);
    out << WaiverYearsRows << WaiverYearsInForce;
    writeTable(out, WaiverGamesTable);
    out << WaiverGamesRows << WaiverGamesInForce;
    out << WaiverCounter << TradingDeadline;
    // Must stay in the year, month, day form, as Load reads it with readYearMonthDay.
    writeYearMonthDay(out, TradingDeadlineDate);
    out << MaximumAge << MinimumAge << OveragePlayers << AgeRuleValue << AgeRuleFlag << RelegationLeague
        << RelegationTeams << Playdowns << MinimumSalary << Trading << TransfersInLeague << TransfersOtherLeagues
        << OvertimeDrawPO << OvertimeDraw << MinorOption << MinorOptionMaxAge << MinProspects << ProspectsAge
        << BuyoutRegSeason << UnconditionalWaivers << MaxSalaryPercent << OptionFlag1 << OptionFlag2;
    out << SeasonCalendarDate;
    out << ExplicitTwoWay << ContractValue1 << ContractValue2 << RestrictedAge << ContractSeasonMinGames
        << FreeAgencyValue3 << FreeAgencyValue4 << FreeAgencyValue5 << QualifyingOfferRule << FreeAgencyValue7
        << EntryLevelVariant << ExtensionWindow;
    out << OfferSheetDate << FreeAgencyDate;
    out << ForeignLimitLeagueNation << ForeignLimitOtherNation << ContractFlag << ContractAmount1
        << ContractAmount2;
    for (uint16_t limit : ContractLimits)
        out << limit;
    out << MaxContractYearsOther << MaxContractYearsOwn << ContractLimit15 << SubCompetitionNumber << OwnerLeague
        << BuriedCapRelief << OptionFlag3 << OptionFlag4 << OptionFlag5 << OptionFlag6 << OptionFlag7;
    out << GoalsPerGame << PenaltiesPerGame << AssistsPerGoal;
    for (double average : PlayAverages)
        out << average;
    out << FightsPerGame << PlayoffsTournament << OptionFlag8 << TransferDeadline;
    out << TransferDeadlineDate;
    out << ContractAmount3 << AllStarDates << AllStarTeamFormat;
    out << StandingsByPercentage << AccruedSeasonGames << AccruedSeasonsNeeded << SeasonValue;
    // From here on the fields follow the order of the versions that added them, which lets Load
    // stop early for older records.
    out << OffensiveStyleOffset << PhysicalStyleOffset;
    out << RelegationTournament;
    out << LateValue1 << LateValue2 << LateAmount;
    // The flag that only version 5 has between SplitSeason and the names is not written, since
    // Load does not expect it in later versions.
    out << SplitSeason << FirstGroupName << SecondGroupName << FirstGroupTeams << SecondGroupTeams
        << GroupGamesFriday << GroupGamesSaturday << GroupGamesSunday;
    out << FirstGroupGames << SecondGroupGames << GroupStandingsCarried;
    out << InterConferenceGames << InterDivisionGames;
    out << HistLeagueId << HistSeasonYear << InterLeagueTournament;
    return streamOk(out);
}

// Records are gathered in a local list and handed over only when all have loaded, so a failure
// leaves the caller's list as it was.
bool readLeagueRulesFile(QDataStream& in, QList<LeagueRules*>& rules, int32_t seasonYear, int32_t* recordVersion)
{
    // Cleared before the first read, so each failing return below reports 0 without further work.
    if (recordVersion)
        *recordVersion = 0;
    int32_t version = 0;
    in >> version;
    // Tested before the version is used: a failed read leaves 0, which would otherwise pass as a
    // valid version 0.
    if (!streamOk(in)) {
        traceRulesFailure(QStringLiteral("the file holds no record version"));
        return false;
    }
    // Load refuses such a version too, but with a count of 0 it would never be called, and the
    // file would be accepted.
    if (version < 0 || version > LeagueRules::kCurrentRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        traceRulesFailure(QStringLiteral("unknown record version %1").arg(version));
        return false;
    }
    const int32_t count = readCount(in, kMinRecordBytes);
    if (!streamOk(in)) {
        traceRulesFailure(QStringLiteral("damaged record count"));
        return false;
    }

    QList<LeagueRules*> read;
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new LeagueRules;
        // Listed before it is loaded, so the clean-up below also frees the record that fails.
        read.append(record);
        if (!record->Load(in, version, seasonYear)) {
            qDeleteAll(read);
            traceRulesFailure(QStringLiteral("the file ends inside its %1 records").arg(count));
            return false;
        }
    }
    // From here the caller's list holds the pointers; the local list goes away without deleting
    // them. Entries already in the list stay in front.
    rules.append(read);
    if (recordVersion)
        *recordVersion = version;
    return true;
}

bool writeLeagueRulesFile(QDataStream& out, const QList<LeagueRules*>& rules)
{
    // Passes the version that Save's layout belongs to; the two must change together.
    return writeFramedRecords(out, rules, LeagueRules::kCurrentRecordVersion);
}
