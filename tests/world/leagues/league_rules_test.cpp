// Tests of LeagueRules: defaults, defaults per kind of league, derived answers and the "rules.dat" stream.
#include "world/leagues/league_rules.h"

#include "world/players/roles_rules_test_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <functional>

using rkv_test::streamBytes;
using rkv_test::TraceModeOn;

namespace {

// The season the reading calls in these tests are given. Load judges stored deadlines against it,
// so the dates in the tests are written as offsets from it or chosen around 2017.
constexpr int32_t kSeasonYear = 2017;

// Every stored field with a value of its own, so a field read into the wrong place shows.
LeagueRules filledRules(int seed)
{
    // Numbers run up from seed * 1000: seed 1 gives RegSeasonGames 1001, PointsDraw -1011 and
    // SalaryCap 1016000. Seeds must stay small, since the uint16_t casts wrap above 65535; a seed
    // of 66 would already start past that and the fields would no longer hold the numbers meant
    // for them.
    LeagueRules r;
    int n = seed * 1000;
    // Captures n by reference, so the order of the assignments below decides each number. A line
    // added in the middle shifts the later ones, which does no harm because the tests compare with
    // this object and not with fixed numbers.
    auto next = [&n]() { return ++n; };
    r.RulesId = seed;
    r.RegSeasonGames = uint16_t(next());
    r.SkaterOvertime = uint16_t(next());
    r.LengthOvertime = uint16_t(next());
    r.PenaltyShots = uint16_t(next());
    r.SuddenDeath = true;
    r.PeriodLength = uint16_t(next());
    r.PointsWin = next();
    r.PointsWinOvertime = next();
    r.PointsWinPenaltys = next();
    r.PointsLossOvertime = next();
    r.PointsLossPenaltys = next();
    // Negative, so a signed field written or read as unsigned or with the wrong width does not
    // compare equal by luck.
    r.PointsDraw = -next();
    r.SkaterOvertimePO = uint16_t(next());
    r.LengthOvertimePO = uint16_t(next());
    r.PenaltyShotsPO = uint16_t(next());
    r.SuddenDeathPO = true;
    r.PeriodLengthPO = uint16_t(next());
    r.SalaryCap = next() * 1000;
    r.SalaryFloor = next() * 1000;
    r.EntryLevelContracts = true;
    r.EntryLevelMax = next();
    // Rows go in through the Add methods so that the flat table and its row count grow together.
    // These two calls leave the table as 18, 3, 19, 2 with two rows, and the saved layout test
    // counts on exactly that.
    r.AddEntryLevelRow(18, 3);
    r.AddEntryLevelRow(19, 2);
    r.FreeAgents = true;
    r.RestrictedFas = true;
    r.EligibleSkater = uint16_t(next());
    r.EligibleGoalies = uint16_t(next());
    r.DressedList = uint16_t(next());
    r.ActiveRoster = uint16_t(next());
    r.ContractMaximum = uint16_t(next());
    r.RosterExtra1 = uint16_t(next());
    r.RosterExtra2 = uint16_t(next());
    r.PlayerProtectedList = uint16_t(next());
    r.MaxForeignPlayers = uint16_t(next());
    r.AllstarGame = true;
    r.Spare1 = uint16_t(next());
    r.Spare2 = uint16_t(next());
    r.InjuryCounter = next();
    r.LeagueRights = true;
    r.UsesWaivers = true;
    r.AddWaiverYearsRow(20, 3, 4);
    r.WaiverYearsInForce = true;
    r.AddWaiverGamesRow(21, 80, 60);
    r.AddWaiverGamesRow(22, 70, 60);
    r.WaiverGamesInForce = false;
    r.WaiverCounter = uint16_t(next());
    r.TradingDeadline = true;
    // Has to lie between kSeasonYear and kSeasonYear + 2. Load moves a deadline outside those
    // years, and then a record read back would no longer match its source byte for byte.
    r.TradingDeadlineDate = QDate(kSeasonYear + 1, 2, 26);
    r.MaximumAge = next();
    r.MinimumAge = next();
    r.OveragePlayers = uint16_t(next());
    r.AgeRuleValue = uint16_t(next());
    r.AgeRuleFlag = true;
    r.RelegationLeague = next();
    r.RelegationTeams = uint16_t(next());
    r.Playdowns = true;
    r.MinimumSalary = next();
    r.Trading = false;
    r.TransfersInLeague = true;
    r.TransfersOtherLeagues = true;
    r.OvertimeDrawPO = true;
    r.OvertimeDraw = false;
    r.MinorOption = true;
    r.MinorOptionMaxAge = uint16_t(next());
    r.MinProspects = uint16_t(next());
    r.ProspectsAge = uint16_t(next());
    r.BuyoutRegSeason = false;
    r.UnconditionalWaivers = true;
    r.MaxSalaryPercent = uint16_t(next());
    r.OptionFlag1 = true;
    r.OptionFlag2 = true;
    // Far from the season on purpose: this date is not a deadline, so 1999 must come back
    // unchanged. FreeAgencyDate in 2030 tests the same thing on the other side.
    r.SeasonCalendarDate = QDate(1999, 12, 31);
    r.ExplicitTwoWay = false;
    r.ContractValue1 = uint16_t(next());
    r.ContractValue2 = uint16_t(next());
    r.RestrictedAge = uint16_t(next());
    r.ContractSeasonMinGames = uint16_t(next());
    r.FreeAgencyValue3 = uint16_t(next());
    r.FreeAgencyValue4 = uint16_t(next());
    r.FreeAgencyValue5 = uint16_t(next());
    r.QualifyingOfferRule = uint16_t(next());
    r.FreeAgencyValue7 = uint16_t(next());
    r.EntryLevelVariant = uint16_t(next());
    r.ExtensionWindow = -next();
    r.OfferSheetDate = QDate(2016, 7, 1);
    r.FreeAgencyDate = QDate(2030, 6, 24);
    r.ForeignLimitLeagueNation = uint16_t(next());
    r.ForeignLimitOtherNation = uint16_t(next());
    r.ContractFlag = true;
    r.ContractAmount1 = next();
    r.ContractAmount2 = next();
    for (uint16_t& limit : r.ContractLimits)
        limit = uint16_t(next());
    r.MaxContractYearsOther = uint16_t(next());
    r.MaxContractYearsOwn = uint16_t(next());
    r.ContractLimit15 = uint16_t(next());
    r.SubCompetitionNumber = uint16_t(next());
    r.OwnerLeague = next();
    r.BuriedCapRelief = next();
    r.OptionFlag3 = true;
    r.OptionFlag4 = false;
    r.OptionFlag5 = true;
    r.OptionFlag6 = true;
    r.OptionFlag7 = false;
    // The fractions added to the averages are sums of powers of two and so exact in a double,
    // which lets tests compare with plain equality. They also show a value that was cut to a whole
    // number on the way.
    r.GoalsPerGame = next() + 0.25;
    r.PenaltiesPerGame = next() + 0.5;
    r.AssistsPerGoal = next() + 0.125;
    for (double& average : r.PlayAverages)
        average = next() + 0.75;
    r.FightsPerGame = next() + 0.0625;
    r.PlayoffsTournament = next();
    r.OptionFlag8 = true;
    r.TransferDeadline = true;
    r.TransferDeadlineDate = QDate(kSeasonYear, 1, 31);
    r.ContractAmount3 = next();
    r.AllStarDates = false;
    r.AllStarTeamFormat = uint16_t(next());
    r.StandingsByPercentage = true;
    r.AccruedSeasonGames = uint16_t(next());
    r.AccruedSeasonsNeeded = uint16_t(next());
    r.SeasonValue = uint16_t(next());
    r.OffensiveStyleOffset = -next();
    r.PhysicalStyleOffset = next();
    r.RelegationTournament = next();
    r.LateValue1 = uint16_t(next());
    r.LateValue2 = uint16_t(next());
    r.LateAmount = next() + 0.5;
    r.SplitSeason = true;
    // The name holds a letter outside ASCII, so a string stored in a narrower encoding would come
    // back changed.
    r.FirstGroupName = QStringLiteral("Meistergruppe \u00e4");
    r.SecondGroupName = QStringLiteral("Abstiegsrunde");
    r.FirstGroupTeams = uint16_t(next());
    r.SecondGroupTeams = uint16_t(next());
    r.GroupGamesFriday = true;
    r.GroupGamesSaturday = false;
    r.GroupGamesSunday = true;
    r.FirstGroupGames = uint16_t(next());
    r.SecondGroupGames = uint16_t(next());
    r.GroupStandingsCarried = false;
    r.InterConferenceGames = uint16_t(next());
    r.InterDivisionGames = uint16_t(next());
    r.HistLeagueId = next();
    r.HistSeasonYear = uint16_t(next());
    r.InterLeagueTournament = next();
    return r;
}

QByteArray recordBytes(const LeagueRules& r)
{
    // Save reports failure by its result, so it is checked here once for every test that builds
    // its bytes this way.
    return streamBytes([&](QDataStream& out) { EXPECT_TRUE(r.Save(out)); });
}

// The fields each record version adds after the common part, laid out as files of `version` hold them.
QByteArray tailBytes(const LeagueRules& r, int version)
{
    // The tails are cumulative: a test of version > n marks fields that arrived with version n +
    // 1. Version 2 has no branch of its own, so its tail equals that of version 1. Fields are
    // streamed with their own types, because the width of each value is part of the layout.
    return streamBytes([&](QDataStream& out) {
        if (version > 0)
            out << r.OffensiveStyleOffset << r.PhysicalStyleOffset;
        if (version > 2)
            out << r.RelegationTournament;
        if (version > 3)
            out << r.LateValue1 << r.LateValue2 << r.LateAmount;
        if (version > 4) {
            out << r.SplitSeason;
            if (version == 5)
                out << true;  // the bool only version 5 carried
            out << r.FirstGroupName << r.SecondGroupName << r.FirstGroupTeams << r.SecondGroupTeams
                << r.GroupGamesFriday << r.GroupGamesSaturday << r.GroupGamesSunday;
        }
        if (version > 5)
            out << r.FirstGroupGames << r.SecondGroupGames << r.GroupStandingsCarried;
        if (version > 6)
            out << r.InterConferenceGames << r.InterDivisionGames;
        if (version > 7)
            out << r.HistLeagueId << r.HistSeasonYear << r.InterLeagueTournament;
    });
}

// One record as a file of `version` holds it: the common part written by Save, then that version's tail.
QByteArray oldRecordBytes(const LeagueRules& r, int version)
{
    // Save only writes the newest layout, so the older ones are made by cutting the newest tail
    // off and putting another on. This works only while tailBytes agrees with Save for the current
    // version, which SavedLayoutFollowsTheStoredOrder checks. A new record version needs its
    // fields in tailBytes too, or the cut falls in the wrong place.
    const QByteArray full = recordBytes(r);
    const QByteArray common = full.left(full.size() - tailBytes(r, LeagueRules::kCurrentRecordVersion).size());
    return common + tailBytes(r, version);
}

QByteArray fileOf(int32_t version, int32_t count, const QByteArray& records = QByteArray())
{
    // The file header is two 32-bit integers, version then record count, with the records
    // following directly. The count is not checked against the records, so a test can make the two
    // disagree.
    return streamBytes([&](QDataStream& out) { out << version << count; }) + records;
}

// Reads one record of the given version; the record must take up the whole buffer.
LeagueRules loaded(const QByteArray& bytes, int32_t version, int32_t seasonYear = kSeasonYear)
{
    LeagueRules r;
    QDataStream in(bytes);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one. After a failure the caller still gets whatever Load filled in.
    EXPECT_TRUE(r.Load(in, version, seasonYear));
    EXPECT_TRUE(in.atEnd());
    return r;
}

// The oldest record holds none of the later fields: a league read from it plays with the values of an open
// league (no relegation round, no late values, one group, the standard inter-group games).
TEST(LeagueRules, TheOldestRecordReadsTheOpenLeaguesValuesForWhatItLacks)
{
    const LeagueRules source = filledRules(3);
    const QByteArray file = fileOf(0, 1, oldRecordBytes(source, 0));
    QDataStream in(file);
    QList<LeagueRules*> read;
    ASSERT_TRUE(readLeagueRulesFile(in, read, kSeasonYear));
    ASSERT_EQ(read.size(), 1);
    const LeagueRules& r = *read[0];
    // The source holds other values in all the fields checked here, for example SplitSeason true,
    // GroupStandingsCarried false and inter-group games above 3000. A match therefore shows that
    // the value came from the defaults and not from the record.
    EXPECT_EQ(r.RelegationTournament, -1);
    EXPECT_EQ(r.LateValue1, 99);
    EXPECT_FALSE(r.SplitSeason);
    EXPECT_TRUE(r.FirstGroupName.isEmpty());
    EXPECT_TRUE(r.GroupStandingsCarried);
    EXPECT_EQ(r.InterConferenceGames, 2);
    EXPECT_EQ(r.InterDivisionGames, 3);
    // What the record does hold is read, not defaulted.
    EXPECT_EQ(r.SeasonValue, source.SeasonValue);
    qDeleteAll(read);
}

TEST(LeagueRules, SavedLayoutFollowsTheStoredOrder)
{
    const LeagueRules r = filledRules(1);
    const QByteArray bytes = recordBytes(r);
    // Ties the helper to the real writer: oldRecordBytes measures the newest tail with tailBytes,
    // so every test on older versions rests on this line.
    EXPECT_TRUE(bytes.endsWith(tailBytes(r, 8)));

    // Reads the front of the record by hand, with no help from Load, so an error made alike in
    // Save and Load cannot hide. Some values are read only to move on to the next field; a wrong
    // width among them shows in the checks further on.
    QDataStream in(bytes);
    int32_t id = 0, points[6] = {}, cap = 0, floor = 0, entryMax = 0, count = 0;
    uint16_t games = 0, skaters = 0, length = 0, shots = 0, period = 0;
    bool sudden = false, entryLevel = false;
    in >> id >> games >> skaters >> length >> shots >> sudden >> period;
    // The six point values lie together as 32-bit integers, in the order win, overtime win,
    // penalty win, overtime loss, penalty loss and draw. Checking the first and the last is enough
    // to notice a shift.
    for (int32_t& p : points)
        in >> p;
    EXPECT_EQ(id, r.RulesId);
    EXPECT_EQ(games, r.RegSeasonGames);
    EXPECT_EQ(shots, r.PenaltyShots);
    EXPECT_EQ(period, r.PeriodLength);
    EXPECT_EQ(points[0], r.PointsWin);
    EXPECT_EQ(points[5], r.PointsDraw);
    uint16_t po[3] = {};
    bool suddenPO = false;
    uint16_t periodPO = 0;
    in >> po[0] >> po[1] >> po[2] >> suddenPO >> periodPO >> cap >> floor >> entryLevel >> entryMax >> count;
    EXPECT_EQ(periodPO, r.PeriodLengthPO);
    EXPECT_EQ(cap, r.SalaryCap);
    EXPECT_EQ(entryMax, r.EntryLevelMax);
    // A wrong count would make the loop below read past the table's four values or stop early, so
    // the test ends here if it differs.
    ASSERT_EQ(count, 4);  // two pairs as a flat count of values
    uint16_t value = 0, rows = 0;
    for (int i = 0; i < count; ++i) {
        in >> value;
        EXPECT_EQ(value, r.EntryLevelTable[i]);
    }
    in >> rows;
    // The number of rows is stored after the values as a separate 16-bit number, although it could
    // be worked out from the count: 4 values are 2 rows of 2.
    EXPECT_EQ(rows, 2);
}

TEST(LeagueRules, FileRoundTripKeepsEveryRecord)
{
    LeagueRules major;
    major.SetDefaultsForType(LeagueRules::MajorLeague);
    LeagueRules junior;
    junior.SetDefaultsForType(LeagueRules::JuniorLeague);
    // Mixes full records, an untouched one and two with kind defaults, so tables of different
    // lengths and empty ones follow each other in one stream. A table read with the wrong length
    // would shift all records behind it.
    QList<LeagueRules*> rules{new LeagueRules(filledRules(0)), new LeagueRules, new LeagueRules(major),
                              new LeagueRules(junior), new LeagueRules(filledRules(7))};
    // Gives each record its place as its id, so the check after reading also proves that the order
    // is kept. Without this the records left at their default id could not be told apart by it.
    for (int i = 0; i < rules.size(); ++i)
        rules[i]->RulesId = i;

    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(writeLeagueRulesFile(out, rules)); });
    QDataStream in(bytes);
    QList<LeagueRules*> read;
    int32_t version = -1;
    ASSERT_TRUE(readLeagueRulesFile(in, read, kSeasonYear, &version));
    // The version comes back through the optional last argument. It starts at -1, so the 8 must
    // have been set by the reader.
    EXPECT_EQ(version, 8);
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.size(), rules.size());
    for (int i = 0; i < rules.size(); ++i) {
        // Comparing the saved bytes covers every field that Save writes, without a list of fields
        // here. The few direct checks below catch a field that Save itself would leave out or
        // garble.
        EXPECT_EQ(recordBytes(*read[i]), recordBytes(*rules[i])) << "record " << i;
        EXPECT_EQ(read[i]->RulesId, i);
    }
    EXPECT_EQ(read[0]->FirstGroupName, rules[0]->FirstGroupName);
    // Next year's deadline lies inside the years that Load leaves alone, so it is kept. The
    // calendar date is kept for another reason: the deadline rule does not touch it.
    EXPECT_EQ(read[0]->TradingDeadlineDate, QDate(kSeasonYear + 1, 2, 26));
    EXPECT_EQ(read[0]->SeasonCalendarDate, QDate(1999, 12, 31));
    qDeleteAll(rules);
    qDeleteAll(read);
}

// One flag for each group of fields that a version added. A set flag means the test expects the
// source's value, a clear one the value of a default LeagueRules. The flags must agree with the
// thresholds in tailBytes: style offsets from 1, relegation tournament from 3, late values from 4,
// groups from 5, group games from 6, inter games from 7.
struct VersionCase {
    int32_t version;
    bool hasStyleOffsets;
    bool hasRelegationTournament;
    bool hasLateValues;
    bool hasGroups;
    bool hasGroupGames;
    bool hasInterGames;
};

class LeagueRulesOldVersion : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(LeagueRulesOldVersion, ReadsThatVersionsFieldsAndKeepsDefaultsForTheRest)
{
    const VersionCase c = GetParam();
    const LeagueRules source = filledRules(3);
    const LeagueRules defaults;
    // Two records, so a misread of the first shifts the second.
    const QByteArray file = fileOf(c.version, 2, oldRecordBytes(source, c.version) + oldRecordBytes(source, c.version));
    QDataStream in(file);
    QList<LeagueRules*> read;
    ASSERT_TRUE(readLeagueRulesFile(in, read, kSeasonYear));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.size(), 2);
    // Checks the second record, which is right only if the first was read to its exact end.
    // Version 5 needs this most, since its extra bool has no field here and must still be skipped.
    const LeagueRules& r = *read[1];

    EXPECT_EQ(r.SeasonValue, source.SeasonValue);
    EXPECT_EQ(r.AccruedSeasonsNeeded, source.AccruedSeasonsNeeded);
    // Picks the object to compare with, source or defaults, so one set of checks serves all
    // versions. The same pattern repeats for each group of fields below.
    const LeagueRules& styles = c.hasStyleOffsets ? source : defaults;
    EXPECT_EQ(r.OffensiveStyleOffset, styles.OffensiveStyleOffset);
    EXPECT_EQ(r.PhysicalStyleOffset, styles.PhysicalStyleOffset);
    EXPECT_EQ(r.RelegationTournament, (c.hasRelegationTournament ? source : defaults).RelegationTournament);
    const LeagueRules& late = c.hasLateValues ? source : defaults;
    EXPECT_EQ(r.LateValue1, late.LateValue1);
    EXPECT_EQ(r.LateValue2, late.LateValue2);
    EXPECT_EQ(r.LateAmount, late.LateAmount);
    const LeagueRules& groups = c.hasGroups ? source : defaults;
    EXPECT_EQ(r.SplitSeason, groups.SplitSeason);
    EXPECT_EQ(r.FirstGroupName, groups.FirstGroupName);
    EXPECT_EQ(r.SecondGroupName, groups.SecondGroupName);
    EXPECT_EQ(r.FirstGroupTeams, groups.FirstGroupTeams);
    EXPECT_EQ(r.SecondGroupTeams, groups.SecondGroupTeams);
    EXPECT_EQ(r.GroupGamesFriday, groups.GroupGamesFriday);
    EXPECT_EQ(r.GroupGamesSaturday, groups.GroupGamesSaturday);
    EXPECT_EQ(r.GroupGamesSunday, groups.GroupGamesSunday);
    const LeagueRules& groupGames = c.hasGroupGames ? source : defaults;
    EXPECT_EQ(r.FirstGroupGames, groupGames.FirstGroupGames);
    EXPECT_EQ(r.SecondGroupGames, groupGames.SecondGroupGames);
    EXPECT_EQ(r.GroupStandingsCarried, groupGames.GroupStandingsCarried);
    const LeagueRules& inter = c.hasInterGames ? source : defaults;
    EXPECT_EQ(r.InterConferenceGames, inter.InterConferenceGames);
    EXPECT_EQ(r.InterDivisionGames, inter.InterDivisionGames);
    // No record before version 8 belongs to a historical league season.
    EXPECT_EQ(r.HistLeagueId, -1);
    EXPECT_EQ(r.HistSeasonYear, 0);
    EXPECT_EQ(r.InterLeagueTournament, -1);

    // Written back, an old record takes the newest layout with the defaults it lacked.
    LeagueRules expected = source;
    // The copy starts from the source because the common part is read as stored; only fields the
    // version may lack are replaced. For version 3, the style offsets and the relegation
    // tournament stay the source's and everything later becomes a default.
    expected.OffensiveStyleOffset = styles.OffensiveStyleOffset;
    expected.PhysicalStyleOffset = styles.PhysicalStyleOffset;
    // Taken from the record just read and not from the source, which is sound because its value
    // was checked above.
    expected.RelegationTournament = r.RelegationTournament;
    expected.LateValue1 = late.LateValue1;
    expected.LateValue2 = late.LateValue2;
    expected.LateAmount = late.LateAmount;
    expected.SplitSeason = groups.SplitSeason;
    expected.FirstGroupName = groups.FirstGroupName;
    expected.SecondGroupName = groups.SecondGroupName;
    expected.FirstGroupTeams = groups.FirstGroupTeams;
    expected.SecondGroupTeams = groups.SecondGroupTeams;
    expected.GroupGamesFriday = groups.GroupGamesFriday;
    expected.GroupGamesSaturday = groups.GroupGamesSaturday;
    expected.GroupGamesSunday = groups.GroupGamesSunday;
    expected.FirstGroupGames = groupGames.FirstGroupGames;
    expected.SecondGroupGames = groupGames.SecondGroupGames;
    expected.GroupStandingsCarried = groupGames.GroupStandingsCarried;
    expected.InterConferenceGames = inter.InterConferenceGames;
    expected.InterDivisionGames = inter.InterDivisionGames;
    expected.HistLeagueId = -1;
    expected.HistSeasonYear = 0;
    expected.InterLeagueTournament = -1;
    // The byte comparison also covers the many common fields that have no check of their own in
    // this test.
    EXPECT_EQ(recordBytes(r), recordBytes(expected));
    qDeleteAll(read);
}

// Runs versions 0 to 7. The current version needs no case, as the round trip test covers it.
// Versions 1 and 2 have the same flags because they have the same layout.
INSTANTIATE_TEST_SUITE_P(Versions, LeagueRulesOldVersion,
                         ::testing::Values(VersionCase{0, false, false, false, false, false, false},
                                           VersionCase{1, true, false, false, false, false, false},
                                           VersionCase{2, true, false, false, false, false, false},
                                           VersionCase{3, true, true, false, false, false, false},
                                           VersionCase{4, true, true, true, false, false, false},
                                           VersionCase{5, true, true, true, true, false, false},
                                           VersionCase{6, true, true, true, true, true, false},
                                           VersionCase{7, true, true, true, true, true, true}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return "Version" + std::to_string(info.param.version);
                         });

TEST(LeagueRules, VersionSixFileWrittenBackCarriesTheInterGameDefaults)
{
    const QByteArray old = fileOf(6, 1, oldRecordBytes(filledRules(2), 6));
    QDataStream in(old);
    QList<LeagueRules*> read;
    ASSERT_TRUE(readLeagueRulesFile(in, read, kSeasonYear));
    // The writer takes no version: records read from a version 6 file go out as version 8, header
    // included.
    const QByteArray written = streamBytes([&](QDataStream& out) { writeLeagueRulesFile(out, read); });
    QDataStream again(written);
    int32_t version = 0, count = 0;
    again >> version >> count;
    EXPECT_EQ(version, 8);
    EXPECT_EQ(count, 1);
    // The inter-game defaults, then a record of no historical league and season.
    EXPECT_TRUE(written.endsWith(streamBytes([](QDataStream& out) {
        // The casts fix the widths to 2, 2, 4, 2 and 4 bytes, 14 in all. Plain int literals would
        // be written as 4 bytes each and never match the end of the file.
        out << uint16_t(2) << uint16_t(3) << int32_t(-1) << uint16_t(0) << int32_t(-1);
    })));
    qDeleteAll(read);
}

TEST(LeagueRules, FileOfSmallestVersionZeroRecordsIsNotTakenForADamagedCount)
{
    LeagueRules smallest;  // empty tables, null dates, nothing of the newer versions
    // About the shortest record a file can hold. A check that weighs the record count against the
    // bytes left must allow for records this small, or it would turn away a good old file.
    const QByteArray record = oldRecordBytes(smallest, 0);
    const QByteArray file = fileOf(0, 3, record + record + record);
    QDataStream in(file);
    QList<LeagueRules*> read;
    EXPECT_TRUE(readLeagueRulesFile(in, read, kSeasonYear));
    EXPECT_EQ(read.size(), 3);
    qDeleteAll(read);
}

struct DeadlineCase {
    QDate stored;
    QDate expected;
};

class LeagueRulesDeadline : public ::testing::TestWithParam<DeadlineCase>
{
};

TEST_P(LeagueRulesDeadline, LoadMovesStaleDeadlinesIntoTheComingSeason)
{
    // The same date goes into both deadlines and into one date that is no deadline, so one record
    // shows both that the rule applies and where it stops.
    LeagueRules source;
    source.TradingDeadlineDate = GetParam().stored;
    source.TransferDeadlineDate = GetParam().stored;
    source.OfferSheetDate = GetParam().stored;  // not a deadline: never moved
    const LeagueRules r = loaded(recordBytes(source), LeagueRules::kCurrentRecordVersion);
    EXPECT_EQ(r.TradingDeadlineDate, GetParam().expected);
    EXPECT_EQ(r.TransferDeadlineDate, GetParam().expected);
    EXPECT_EQ(r.OfferSheetDate, GetParam().stored);
}

// With season year 2017, the years 2017 to 2019 are kept. Anything earlier or later moves to 2018
// with its month and day: 1 March 2020 becomes 1 March 2018, and 24 December 2016 becomes 24
// December 2018. 29 February 2016 becomes 28 February, as 2018 has no leap day, and a null date
// stays null.
INSTANTIATE_TEST_SUITE_P(
    Dates, LeagueRulesDeadline,
    ::testing::Values(DeadlineCase{QDate(kSeasonYear + 3, 3, 1), QDate(kSeasonYear + 1, 3, 1)},
                      DeadlineCase{QDate(kSeasonYear, 3, 1), QDate(kSeasonYear, 3, 1)},
                      DeadlineCase{QDate(kSeasonYear + 2, 3, 1), QDate(kSeasonYear + 2, 3, 1)},
                      DeadlineCase{QDate(kSeasonYear - 1, 12, 24), QDate(kSeasonYear + 1, 12, 24)},
                      DeadlineCase{QDate(2016, 2, 29), QDate(kSeasonYear + 1, 2, 28)},
                      DeadlineCase{QDate(), QDate()}),
    [](const ::testing::TestParamInfo<DeadlineCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LeagueRules, ImpossibleStoredTradingDeadlineReadsAsNull)
{
    // Find the deadline's year, month and day by writing a record whose deadline is recognisable.
    LeagueRules marked;
    marked.TradingDeadlineDate = QDate(2017, 11, 30);
    const QByteArray markedBytes = recordBytes(marked);
    // A trading deadline is stored as three 32-bit integers, 12 bytes, and not in Qt's own date
    // format. Searching for them saves working out the offset, which would change with every field
    // added before it.
    const QByteArray triple = streamBytes([](QDataStream& out) { out << int32_t(2017) << int32_t(11) << int32_t(30); });
    const int at = markedBytes.indexOf(triple);
    // indexOf gives -1 when nothing is found, and replacing at that place would make the rest of
    // the test meaningless.
    ASSERT_GT(at, 0);
    const QByteArray impossible =
        streamBytes([](QDataStream& out) { out << int32_t(2017) << int32_t(2) << int32_t(30); });
    QByteArray damaged = markedBytes;
    // The new triple is as long as the old one, so the fields behind it stay in place. loaded also
    // expects Load to succeed: 30 February gives a null date but does not make the record
    // unreadable.
    damaged.replace(at, impossible.size(), impossible);
    const LeagueRules r = loaded(damaged, LeagueRules::kCurrentRecordVersion);
    EXPECT_TRUE(r.TradingDeadlineDate.isNull());
}

TEST(LeagueRules, EveryCutShortFileFailsAndAddsNothing)
{
    QList<LeagueRules*> rules{new LeagueRules(filledRules(1)), new LeagueRules};
    const QByteArray bytes = streamBytes([&](QDataStream& out) { writeLeagueRulesFile(out, rules); });
    qDeleteAll(rules);
    // Tries every cut, from no bytes at all to one byte short. Many of these lengths hold the
    // whole first record and cut only the second, and even then the list must stay empty.
    for (int length = 0; length < bytes.size(); ++length) {
        QDataStream in(bytes.left(length));
        // Made anew for each length, so the one line expected below belongs to this attempt alone.
        TraceModeOn trace;
        QList<LeagueRules*> read;
        // Starts at -1 so that the 0 checked below shows the reader set it on failure, also where
        // the header itself was complete and said 8.
        int32_t version = -1;
        EXPECT_FALSE(readLeagueRulesFile(in, read, kSeasonYear, &version)) << "length " << length;
        EXPECT_TRUE(read.isEmpty());
        EXPECT_EQ(trace.newLines(), 1);
        EXPECT_EQ(version, 0);
    }
}

TEST(LeagueRules, RecordCutShortGivesZeroFalseEmptyAndNullItems)
{
    const LeagueRules source = filledRules(4);
    const QByteArray full = recordBytes(source);
    // Cut inside the first table: everything after it is read past the end.
    const QByteArray cut = full.left(4 + 2 * 4 + 1 + 2 + 6 * 4 + 3 * 2 + 1 + 2 + 4 + 4 + 1 + 4 + 4 + 2);
    // The sum above follows the stored order field by field and comes to 67 bytes: 61 up to and
    // including EntryLevelMax, 4 for the table's value count and 2 for the first of its four
    // values. A field added near the front must be added to the sum as well.
    LeagueRules r;
    QDataStream in(cut);
    // Load returns false yet still fills the record: QDataStream gives zeros once it has run past
    // the end. Passing 7 for a record of the newest layout makes no difference here, as the two
    // differ only behind the cut.
    EXPECT_FALSE(r.Load(in, 7, kSeasonYear));
    // The last whole field before the table, which shows that what came before the cut was kept.
    EXPECT_EQ(r.EntryLevelMax, source.EntryLevelMax);
    EXPECT_EQ(r.MaxForeignPlayers, 0);
    EXPECT_FALSE(r.Trading);
    EXPECT_FALSE(r.OvertimeDraw);
    EXPECT_EQ(r.MaximumAge, 0);
    EXPECT_DOUBLE_EQ(r.GoalsPerGame, 0.0);
    EXPECT_TRUE(r.TradingDeadlineDate.isNull());
    EXPECT_TRUE(r.SeasonCalendarDate.isNull());
    EXPECT_TRUE(r.OfferSheetDate.isNull());
    EXPECT_TRUE(r.TransferDeadlineDate.isNull());
    EXPECT_TRUE(r.FirstGroupName.isEmpty());
    // Version 7 does hold this field, so it is read past the end and becomes 0. The default of 2
    // applies only to versions that lack it.
    EXPECT_EQ(r.InterConferenceGames, 0);
    EXPECT_TRUE(r.WaiverGamesTable.isEmpty());
}

// The text goes into the failure message, because the generated test names carry only an index.
struct DamagedCase {
    const char* what;
    QByteArray bytes;
};

class LeagueRulesDamagedFile : public ::testing::TestWithParam<DamagedCase>
{
};

TEST_P(LeagueRulesDamagedFile, FailsWithATraceLine)
{
    QDataStream in(GetParam().bytes);
    QList<LeagueRules*> read;
    TraceModeOn trace;
    EXPECT_FALSE(readLeagueRulesFile(in, read, kSeasonYear)) << GetParam().what;
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(trace.newLines(), 1);
}

// A record whose entry-level table claims two billion values.
QByteArray recordWithHugeTable()
{
    // A default record has an empty table, so only its count needs changing. The offset is 61
    // bytes, the same front part as in the cut-short test without the count and first value.
    const QByteArray full = recordBytes(LeagueRules());
    const int tableCountAt = 4 + 4 * 2 + 1 + 2 + 6 * 4 + 3 * 2 + 1 + 2 + 4 + 4 + 1 + 4;
    QByteArray damaged = full;
    // Overwrites 4 bytes with 4, so the rest of the record stays as it was and the count is the
    // only thing wrong.
    damaged.replace(tableCountAt, 4, streamBytes([](QDataStream& out) { out << int32_t(2000000000); }));
    return damaged;
}

// Each case has one thing wrong where possible: the future version has a sound record behind it,
// and the negative version has a count of 0, so no record can be to blame. The two huge counts
// must fail without memory being set aside for what they claim; two billion 16-bit values alone
// would take four billion bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, LeagueRulesDamagedFile,
    ::testing::Values(DamagedCase{"two billion records", fileOf(7, 2000000000)},
                      DamagedCase{"negative count", fileOf(7, -3)},
                      DamagedCase{"future version", fileOf(9, 1, recordBytes(LeagueRules()))},
                      DamagedCase{"negative version", fileOf(-2, 0)},
                      DamagedCase{"table of two billion values", fileOf(7, 1, recordWithHugeTable())},
                      DamagedCase{"version only", streamBytes([](QDataStream& out) { out << int32_t(7); })},
                      DamagedCase{"empty stream", QByteArray()}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LeagueRules, UnknownRecordVersionReadsNothing)
{
    // The bytes form a good record with RegSeasonGames 1001, so the 0 expected below shows that
    // the version was turned down before any field was read. The stream position confirms it.
    const QByteArray bytes = recordBytes(filledRules(1));
    LeagueRules r;
    QDataStream in(bytes);
    EXPECT_FALSE(r.Load(in, 9, kSeasonYear));
    EXPECT_EQ(in.device()->pos(), 0);
    EXPECT_EQ(r.RegSeasonGames, 0);
}

// Defaults per kind of league, starting from a record whose affected fields all hold other values.
struct KindCase {
    uint16_t kind;
    // The result SetDefaultsForType should return for this kind.
    bool copiesEngineTargets;
    double goals, penalties;
    int32_t salaryCap, salaryFloor;
    bool usesWaivers;
    // waiverRows holds for both waiver tables, by years and by games, since each kind leaves them
    // with the same number of rows.
    uint16_t waiverCounter, waiverRows, entryLevelRows;
    bool restrictedFas, entryLevelContracts;
    int32_t maximumAge;
};

class LeagueRulesKindDefaults : public ::testing::TestWithParam<KindCase>
{
};

LeagueRules recordBeforeDefaults()
{
    // The values differ from what the kinds set, so a field left alone can be told from one that
    // was set. One row in each waiver table shows whether a kind clears them; the entry-level
    // table starts empty.
    LeagueRules r;
    r.SalaryCap = 1;
    r.SalaryFloor = 2;
    r.UsesWaivers = true;
    r.WaiverCounter = 5;
    r.AddWaiverYearsRow(30, 1, 1);
    r.AddWaiverGamesRow(30, 1, 1);
    r.WaiverYearsInForce = true;
    r.WaiverGamesInForce = true;
    r.RestrictedFas = true;
    r.EntryLevelContracts = true;
    r.MaximumAge = 40;
    r.GoalsPerGame = 1.0;
    r.PenaltiesPerGame = 1.0;
    r.AssistsPerGoal = 1.0;
    // The values every kind sets.
    r.FreeAgencyValue3 = 1;
    r.FreeAgencyValue4 = 1;
    r.FreeAgencyValue5 = 1;
    r.TransfersInLeague = true;
    r.Playdowns = true;
    r.RelegationTeams = 2;
    r.RelegationLeague = 4;
    r.MinorOption = true;
    r.MinorOptionMaxAge = 1;
    r.OptionFlag3 = true;
    r.OptionFlag4 = true;
    r.SkaterOvertimePO = 1;
    r.SkaterOvertime = 1;
    r.OveragePlayers = 3;
    r.AgeRuleValue = 1;
    r.MaxForeignPlayers = 1;
    r.ForeignLimitLeagueNation = 1;
    r.InjuryCounter = 1;
    r.RestrictedAge = 21;
    return r;
}

TEST_P(LeagueRulesKindDefaults, SetsTheKindsValues)
{
    const KindCase c = GetParam();
    LeagueRules r = recordBeforeDefaults();
    EXPECT_EQ(r.SetDefaultsForType(c.kind), c.copiesEngineTargets);

    // From here to InjuryCounter the checks name no kind: these values are the same for all four
    // cases, including a kind the method has no special values for.
    EXPECT_EQ(r.RestrictedAge, 0);
    EXPECT_EQ(r.ContractSeasonMinGames, 0);
    EXPECT_EQ(r.FreeAgencyValue3, 27);
    EXPECT_EQ(r.FreeAgencyValue4, 7);
    EXPECT_EQ(r.FreeAgencyValue5, 4);
    EXPECT_FALSE(r.TransfersInLeague);
    EXPECT_FALSE(r.Playdowns);
    EXPECT_EQ(r.RelegationTeams, 0);
    EXPECT_EQ(r.RelegationLeague, -1);
    EXPECT_FALSE(r.MinorOption);
    EXPECT_EQ(r.MinorOptionMaxAge, 99);
    EXPECT_FALSE(r.OptionFlag3);
    EXPECT_FALSE(r.OptionFlag4);
    EXPECT_EQ(r.SkaterOvertimePO, 5);
    EXPECT_EQ(r.SkaterOvertime, 4);
    EXPECT_EQ(r.OveragePlayers, 0);
    EXPECT_EQ(r.AgeRuleValue, 99);
    EXPECT_EQ(r.MaxForeignPlayers, 99);
    EXPECT_EQ(r.ForeignLimitLeagueNation, 99);
    EXPECT_EQ(r.InjuryCounter, 14);

    EXPECT_DOUBLE_EQ(r.GoalsPerGame, c.goals);
    EXPECT_DOUBLE_EQ(r.PenaltiesPerGame, c.penalties);
    // Kinds 0 to 2 set 1.72; any other kind leaves the 1.0 from before.
    EXPECT_DOUBLE_EQ(r.AssistsPerGoal, c.kind <= 2 ? 1.72 : 1.0);
    EXPECT_EQ(r.SalaryCap, c.salaryCap);
    EXPECT_EQ(r.SalaryFloor, c.salaryFloor);
    EXPECT_EQ(r.UsesWaivers, c.usesWaivers);
    EXPECT_EQ(r.WaiverCounter, c.waiverCounter);
    EXPECT_EQ(r.WaiverYearsRows, c.waiverRows);
    EXPECT_EQ(r.WaiverGamesRows, c.waiverRows);
    // Each row count keeps matching its table.
    EXPECT_EQ(r.WaiverYearsTable.size(), 3 * r.WaiverYearsRows);
    EXPECT_EQ(r.WaiverGamesTable.size(), 3 * r.WaiverGamesRows);
    // Was true beforehand, so only kinds 1 and 2 switch it off.
    EXPECT_EQ(r.WaiverYearsInForce, c.kind == 0 || c.kind > 2);
    EXPECT_EQ(r.EntryLevelRows, c.entryLevelRows);
    EXPECT_EQ(r.EntryLevelTable.size(), 2 * c.entryLevelRows);
    EXPECT_EQ(r.RestrictedFas, c.restrictedFas);
    EXPECT_EQ(r.EntryLevelContracts, c.entryLevelContracts);
    EXPECT_EQ(r.MaximumAge, c.maximumAge);
}

// Values equal to those in recordBeforeDefaults mean the kind did not touch the field. Kinds 1 and
// 2 set the cap to -1 but leave the floor at 2; kind 1 also clears the restricted free agents and
// entry-level contracts, and only kind 2 changes the maximum age, from 40 to 19.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LeagueRulesKindDefaults,
    ::testing::Values(
        KindCase{0, true, 5.44, 6.64, 64300000, 44000000, true, 1, 8, 6, true, true, 40},
        KindCase{1, true, 5.56, 8.68, -1, 2, false, 0, 0, 0, false, false, 40},
        KindCase{2, true, 6.43, 8.33, -1, 2, false, 0, 0, 0, true, true, 19},
        // Any other kind: only the common values; the waiver rows and the rest stay as they were.
        KindCase{3, false, 1.0, 1.0, 1, 2, true, 5, 1, 0, true, true, 40}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST(LeagueRules, MajorLeagueTablesAndTracedEntryLevelRows)
{
    LeagueRules r;
    TraceModeOn trace;
    r.SetDefaultsForType(LeagueRules::MajorLeague);
    // One line for each of the six entry-level rows. The sixteen waiver rows added by the same
    // call leave no line.
    EXPECT_EQ(trace.newLines(), 6);
    EXPECT_EQ(r.EntryLevelMax, 925000);
    EXPECT_EQ(r.ContractAmount3, 70000);
    EXPECT_TRUE(r.WaiverGamesInForce);
    // Flat rows of three, each starting with the age: 18, 5, 6 is the first row and 25, 1, 1 the
    // eighth.
    const QVector<uint16_t> years{18, 5, 6, 19, 4, 5, 20, 3, 4, 21, 3, 4, 22, 3, 4, 23, 3, 3, 24, 2, 2, 25, 1, 1};
    const QVector<uint16_t> games{18, 160, 80, 19, 160, 80, 20, 160, 80, 21, 80, 60,
                                  22, 70,  60, 23, 60,  60, 24, 60,  60, 25, 60, 60};
    EXPECT_EQ(r.WaiverYearsTable, years);
    EXPECT_EQ(r.WaiverGamesTable, games);
    for (uint16_t row = 0; row < 6; ++row) {
        EXPECT_EQ(r.GetEntryLevelValue(row, 0), 18 + row);
        EXPECT_EQ(r.GetEntryLevelValue(row, 1), 3);
    }
    // Valid rows are 0 to 5. A row past the end gives 0 and does not fail.
    EXPECT_EQ(r.GetEntryLevelValue(6, 0), 0);  // past the table

    // Applied again, the waiver tables start over instead of doubling.
    r.SetDefaultsForType(LeagueRules::MajorLeague);
    EXPECT_EQ(r.WaiverYearsTable, years);
    EXPECT_EQ(r.WaiverYearsRows, 8);
}

TEST(LeagueRules, RowsAreTracedOnlyWhileTheTraceLogIsOn)
{
    // The count is shared by the whole program and may hold lines from earlier tests, so only the
    // difference counts.
    const int before = pendingTraceLineCount();
    LeagueRules r;
    r.AddEntryLevelRow(18, 3);
    EXPECT_EQ(pendingTraceLineCount(), before);
    EXPECT_EQ(r.EntryLevelRows, 1);
}

struct ForeignCase {
    uint16_t leagueNationLimit, otherNationLimit, maxForeign;
    int32_t leagueNation, teamNation;
    uint16_t expected;
};

class LeagueRulesForeignLimit : public ::testing::TestWithParam<ForeignCase>
{
};

// The nation limit is picked first, then capped by MaxForeignPlayers. With limits 4 and 10 and an
// overall limit of 6, a club from another nation gets min(10, 6) = 6.
TEST_P(LeagueRulesForeignLimit, SmallerOfTheNationLimitAndTheOverallLimit)
{
    const ForeignCase c = GetParam();
    LeagueRules r;
    r.ForeignLimitLeagueNation = c.leagueNationLimit;
    r.ForeignLimitOtherNation = c.otherNationLimit;
    r.MaxForeignPlayers = c.maxForeign;
    EXPECT_EQ(r.GetForeignPlayerLimitForNations(c.leagueNation, c.teamNation), c.expected);
}

// The two missing nations are not treated alike. A league without one counts as different from the
// club's, so the other limit of 2 applies, while a club without one gets the league nation's limit
// of 4. The value 99 stands for no limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, LeagueRulesForeignLimit,
    ::testing::Values(ForeignCase{99, 99, 99, 5, 5, 99},    // defaults: no limit
                      ForeignCase{4, 2, 99, 5, 5, 4},       // club of the league's nation
                      ForeignCase{4, 2, 99, 5, 6, 2},       // club of another nation
                      ForeignCase{4, 2, 99, 9999, 6, 2},    // league without a nation
                      ForeignCase{4, 2, 99, 5, -1, 4},      // club without a nation
                      ForeignCase{4, 10, 6, 5, 6, 6},       // the overall limit is smaller
                      ForeignCase{99, 99, 3, 5, 5, 3}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LeagueRules, ForeignLimitWithoutATeam)
{
    LeagueRules r;
    EXPECT_EQ(r.GetForeignPlayerLimit(), 99);
    // With no club to compare, the league nation's limit is used: the result is 5 although the
    // other limit is only 1. The overall limit still caps it, giving 3 below.
    r.ForeignLimitLeagueNation = 5;
    r.ForeignLimitOtherNation = 1;
    EXPECT_EQ(r.GetForeignPlayerLimit(), 5);
    r.MaxForeignPlayers = 3;
    EXPECT_EQ(r.GetForeignPlayerLimit(), 3);
}

struct GamesCase {
    bool split;
    uint16_t base, firstTeams, firstGames, secondTeams, secondGames;
    uint16_t expected;
};

class LeagueRulesGamesPerTeam : public ::testing::TestWithParam<GamesCase>
{
};

// A group adds (teams - 1) * games per opponent, and the smaller of the two groups counts. Base 82
// with groups of 6 and 8 and 2 games each gives 10 and 14, so 92.
TEST_P(LeagueRulesGamesPerTeam, AddsTheSmallerGroupScheduleWhenSplit)
{
    const GamesCase c = GetParam();
    LeagueRules r;
    r.SplitSeason = c.split;
    r.RegSeasonGames = c.base;
    r.FirstGroupTeams = c.firstTeams;
    r.FirstGroupGames = c.firstGames;
    r.SecondGroupTeams = c.secondTeams;
    r.SecondGroupGames = c.secondGames;
    EXPECT_EQ(r.GetGamesPerTeam(), c.expected);
}

// Without a split the group fields are ignored. A group of 0 or 1 teams adds nothing, and as the
// smaller one it keeps the total at the base; 0 teams must not wrap round to a huge number. The
// last case fixes the 16-bit arithmetic: 10 + 2 = 12.
INSTANTIATE_TEST_SUITE_P(
    Schedules, LeagueRulesGamesPerTeam,
    ::testing::Values(GamesCase{false, 82, 6, 2, 8, 2, 82}, GamesCase{true, 82, 6, 4, 0, 4, 82},
                      GamesCase{true, 82, 6, 2, 8, 2, 92}, GamesCase{true, 50, 8, 4, 6, 4, 70},
                      GamesCase{true, 50, 1, 4, 6, 4, 50},
                      // (65535 - 1) x 65535 taken modulo 65536 is 2.
                      GamesCase{true, 10, 65535, 65535, 65535, 65535, 12}),
    [](const ::testing::TestParamInfo<GamesCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LeagueRules, LargestSingleSalary)
{
    LeagueRules r;
    EXPECT_FALSE(r.HasSalaryCap());
    // Without a cap the limit is a fixed 20000000. The static form gives the same for a null
    // pointer, so callers need not have rules at hand, and a cap of 0 counts as none.
    EXPECT_EQ(r.GetMaxSingleSalary(), 20000000);
    EXPECT_EQ(LeagueRules::MaxSingleSalaryOf(nullptr), 20000000);
    r.SalaryCap = 0;
    EXPECT_EQ(r.GetMaxSingleSalary(), 20000000);
    r.SalaryCap = 64300000;
    // A fifth of the cap, from the default percentage: 64300000 * 20 / 100 = 12860000.
    EXPECT_EQ(r.GetMaxSingleSalary(), 12860000);
    EXPECT_EQ(LeagueRules::MaxSingleSalaryOf(&r), 12860000);
    r.SalaryCap = 2000000000;
    r.MaxSalaryPercent = 100;
    // The product of cap and percentage is 200000000000, far beyond 32 bits, so it has to be
    // worked out in a wider type to come back as the cap itself.
    EXPECT_EQ(r.GetMaxSingleSalary(), 2000000000);
    r.MaxSalaryPercent = 500;
    // Five times the cap would be 10000000000, so the result stops at the largest int32_t and does
    // not wrap.
    EXPECT_EQ(r.GetMaxSingleSalary(), 2147483647);
}

TEST(LeagueRules, PlayoffsAndAnImpossibleTradingDeadline)
{
    LeagueRules r = filledRules(2);
    EXPECT_TRUE(r.HasPlayoffs());
    // Tournament 0 is a real one; only -1 stands for none, so a test for non-zero would be wrong
    // here.
    r.PlayoffsTournament = 0;
    EXPECT_TRUE(r.HasPlayoffs());
    r.PlayoffsTournament = -1;
    EXPECT_FALSE(r.HasPlayoffs());
    r.SetTradingDeadline(2018, 2, 26);
    EXPECT_EQ(r.GetTradingDeadlineDate(), QDate(2018, 2, 26));
    // 30 February does not exist. The valid date set just before is replaced by a null one and not
    // kept.
    r.SetTradingDeadline(2018, 2, 30);
    EXPECT_TRUE(r.GetTradingDeadlineDate().isNull());
}

}  // namespace
