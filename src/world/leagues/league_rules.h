// LeagueRules: the rule book of one league, kept in g_RulesList and stored in "rules.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class QDataStream;

// Plain data: users read and write the fields directly. Conventions of the fields: 99 in a limit means no
// limit; a salary cap or floor of 0 or less means none; -1 in a league or tournament reference means none.
class LeagueRules
{
public:
    // The rules with this id (their index in g_RulesList); null for any other id.
    static LeagueRules* get(int32_t id);

    // The record version this code writes; files of versions 0 to 6 are read as well.
    static constexpr int32_t kCurrentRecordVersion = 8;
    // The largest single salary when a league has no cap (or no rules record).
    static constexpr int32_t kUncappedMaxSalary = 20000000;

    enum LeagueKind : uint16_t { MajorLeague = 0, MinorLeague = 1, JuniorLeague = 2 };

    LeagueRules();
    ~LeagueRules();

    // Reads one record laid out as files of recordVersion hold it; fields that an older file lacks keep their
    // defaults. seasonYear is the world's current season year: the two deadlines are moved into the coming
    // season when they lie before it or more than two years after it. Items past the end of the stream come out
    // zero, false, empty or null. False when the stream ran short or was damaged, or when recordVersion is not
    // one this code knows (nothing is read then); the file reader below writes the trace line.
    bool Load(QDataStream& in, int32_t recordVersion, int32_t seasonYear);
    // Writes the newest layout. False only when the stream refused the data.
    bool Save(QDataStream& out) const;

    // Sets the defaults of a league kind (MajorLeague, MinorLeague, JuniorLeague); any other kind gets only the
    // values common to every kind. True when the kind's engine targets (GoalsPerGame, PenaltiesPerGame,
    // AssistsPerGoal, FightsPerGame) are to be copied into the league that uses these rules.
    bool SetDefaultsForType(uint16_t kind);

    void AddEntryLevelRow(int age, int years);
    void AddWaiverYearsRow(int age, int skaterSeasons, int goalieSeasons);
    void AddWaiverGamesRow(int age, int skaterGames, int goalieGames);

    // The foreign-player limit of a club that needs no nation comparison (no team, no league or no nation).
    uint16_t GetForeignPlayerLimit() const;
    // The limit for a club whose nation id is teamNationId (negative: the club has no nation) in a league whose
    // nation id is leagueNationId (9999 when the league has none). Callers treat 99 and more as no limit.
    uint16_t GetForeignPlayerLimitForNations(int32_t leagueNationId, int32_t teamNationId) const;
    uint16_t GetGamesPerTeam() const;
    bool HasPlayoffs() const { return PlayoffsTournament >= 0; }

    // A salary cap is in force only above 0.
    bool HasSalaryCap() const { return SalaryCap > 0; }
    // The largest single salary: MaxSalaryPercent percent of the cap, or kUncappedMaxSalary without a cap.
    int32_t GetMaxSingleSalary() const;
    // The same answer for a league whose rules record may be missing.
    static int32_t MaxSingleSalaryOf(const LeagueRules* rules);

    int32_t GetMaximumAge() const { return MaximumAge; }
    int32_t GetPointsForWin() const { return PointsWin; }
    int32_t GetPointsForOvertimeWin() const { return PointsWinOvertime; }
    int32_t GetPointsForOvertimeLoss() const { return PointsLossOvertime; }
    int32_t GetPointsForShootoutLoss() const { return PointsLossPenaltys; }
    int32_t GetPointsForTie() const { return PointsDraw; }
    int32_t GetSalaryCap() const { return SalaryCap; }
    int32_t GetSalaryFloor() const { return SalaryFloor; }
    bool UsesPlayerRights() const { return LeagueRights; }
    void SetTradingDeadlineDate(const QDate& date) { TradingDeadlineDate = date; }
    QDate GetTradingDeadlineDate() const { return TradingDeadlineDate; }
    // An impossible date clears the deadline.
    void SetTradingDeadline(int year, int month, int day) { TradingDeadlineDate = QDate(year, month, day); }
    uint16_t GetStandingsLinePosition() const { return RelegationTeams; }
    uint16_t GetSkaterOvertime() const { return SkaterOvertime; }
    bool UsesEntryLevelContracts() const { return EntryLevelContracts; }
    int32_t GetEntryLevelMax() const { return EntryLevelMax; }
    // The highest minor-league salary of an entry-level contract, 0 or less for none (70,000 in a major league by
    // default). The same figure is the minor salary that keeps a two-way offer acceptable to a player.
    int32_t GetEntryLevelMinorMax() const { return ContractAmount3; }
    // The minor-league salary an entry-level contract may pay of `minor`: at most the entry-level minor maximum,
    // when the rules set one. Every entry-level offer, the manager's and the computer clubs', keeps to it.
    int32_t EntryLevelMinorSalary(int32_t minor) const;
    // Element (row, column) of EntryLevelTable, two values per row (age, contract years); 0 outside the table.
    uint16_t GetEntryLevelValue(uint16_t row, uint16_t column) const;
    bool HasRestrictedFreeAgents() const { return RestrictedFas; }
    int32_t GetInjuryCounter() const { return InjuryCounter; }

    // Fields in the order in which the record is streamed.
    int32_t RulesId;
    uint16_t RegSeasonGames;
    uint16_t SkaterOvertime;
    uint16_t LengthOvertime;
    uint16_t PenaltyShots;
    bool SuddenDeath;
    uint16_t PeriodLength;
    int32_t PointsWin;
    int32_t PointsWinOvertime;
    int32_t PointsWinPenaltys;
    int32_t PointsLossOvertime;
    int32_t PointsLossPenaltys;
    int32_t PointsDraw;
    uint16_t SkaterOvertimePO;
    uint16_t LengthOvertimePO;
    uint16_t PenaltyShotsPO;
    bool SuddenDeathPO;
    uint16_t PeriodLengthPO;
    int32_t SalaryCap;
    int32_t SalaryFloor;
    bool EntryLevelContracts;
    int32_t EntryLevelMax;
    QVector<uint16_t> EntryLevelTable;  // (age, contract years) pairs
    uint16_t EntryLevelRows;
    bool FreeAgents;
    bool RestrictedFas;
    uint16_t EligibleSkater;
    uint16_t EligibleGoalies;
    uint16_t DressedList;
    uint16_t ActiveRoster;
    uint16_t ContractMaximum;
    uint16_t RosterExtra1;
    uint16_t RosterExtra2;
    uint16_t PlayerProtectedList;
    uint16_t MaxForeignPlayers;
    bool AllstarGame;
    uint16_t Spare1;  // kept in the file; nothing reads it
    uint16_t Spare2;  // kept in the file; nothing reads it
    int32_t InjuryCounter;
    bool LeagueRights;
    bool UsesWaivers;
    QVector<uint16_t> WaiverYearsTable;  // (age at signing, skater seasons, goalie seasons) triples
    uint16_t WaiverYearsRows;
    bool WaiverYearsInForce;
    QVector<uint16_t> WaiverGamesTable;  // (age at signing, skater games, goalie games) triples
    uint16_t WaiverGamesRows;
    bool WaiverGamesInForce;
    uint16_t WaiverCounter;
    bool TradingDeadline;
    QDate TradingDeadlineDate;  // streamed as year, month and day
    int32_t MaximumAge;
    int32_t MinimumAge;
    uint16_t OveragePlayers;
    uint16_t AgeRuleValue;
    bool AgeRuleFlag;
    int32_t RelegationLeague;
    uint16_t RelegationTeams;
    bool Playdowns;
    int32_t MinimumSalary;
    bool Trading;
    bool TransfersInLeague;
    bool TransfersOtherLeagues;
    bool OvertimeDrawPO;
    bool OvertimeDraw;
    bool MinorOption;
    uint16_t MinorOptionMaxAge;
    uint16_t MinProspects;
    uint16_t ProspectsAge;
    bool BuyoutRegSeason;
    bool UnconditionalWaivers;
    uint16_t MaxSalaryPercent;
    bool OptionFlag1;
    bool OptionFlag2;  // while false the player menu offers to make a player trade eligible
    QDate SeasonCalendarDate;
    bool ExplicitTwoWay;
    uint16_t ContractValue1;
    uint16_t ContractValue2;
    uint16_t RestrictedAge;
    uint16_t ContractSeasonMinGames;  // games a teenager must play for a contract season to count; 0 no rule
    uint16_t FreeAgencyValue3;
    uint16_t FreeAgencyValue4;
    uint16_t FreeAgencyValue5;
    uint16_t QualifyingOfferRule;  // 0 by salary band, 1 150% up to RestrictedAge, other values none
    uint16_t FreeAgencyValue7;
    uint16_t EntryLevelVariant;
    int32_t ExtensionWindow;  // days when positive, months when negative
    QDate OfferSheetDate;
    QDate FreeAgencyDate;
    uint16_t ForeignLimitLeagueNation;
    uint16_t ForeignLimitOtherNation;
    bool ContractFlag;
    int32_t ContractAmount1;
    int32_t ContractAmount2;
    uint16_t ContractLimits[12];  // contract limits 1 to 12
    uint16_t MaxContractYearsOther;
    uint16_t MaxContractYearsOwn;
    uint16_t ContractLimit15;
    uint16_t SubCompetitionNumber;
    int32_t OwnerLeague;
    int32_t BuriedCapRelief;
    bool OptionFlag3;
    bool OptionFlag4;  // second minor-option switch
    bool OptionFlag5;
    bool OptionFlag6;
    bool OptionFlag7;
    double GoalsPerGame;
    double PenaltiesPerGame;
    double AssistsPerGoal;
    double PlayAverages[7];
    double FightsPerGame;
    int32_t PlayoffsTournament;
    bool OptionFlag8;
    bool TransferDeadline;
    QDate TransferDeadlineDate;
    int32_t ContractAmount3;  // the entry-level minor maximum (GetEntryLevelMinorMax)
    bool AllStarDates;
    uint16_t AllStarTeamFormat;  // 0 nation or region against the rest, 1 first conference against the rest, 2 captains
    bool StandingsByPercentage;
    uint16_t AccruedSeasonGames;
    uint16_t AccruedSeasonsNeeded;
    uint16_t SeasonValue;
    // From record version 1.
    int32_t OffensiveStyleOffset;
    int32_t PhysicalStyleOffset;
    // From record version 3.
    int32_t RelegationTournament;
    // From record version 4.
    uint16_t LateValue1;
    uint16_t LateValue2;
    double LateAmount;
    // From record version 5.
    bool SplitSeason;
    QString FirstGroupName;
    QString SecondGroupName;
    uint16_t FirstGroupTeams;
    uint16_t SecondGroupTeams;
    bool GroupGamesFriday;
    bool GroupGamesSaturday;
    bool GroupGamesSunday;
    // From record version 6.
    uint16_t FirstGroupGames;
    uint16_t SecondGroupGames;
    bool GroupStandingsCarried;
    // From record version 7.
    uint16_t InterConferenceGames;
    uint16_t InterDivisionGames;
    // From record version 8: a rules record of one season of a historical league (league -1 and season 0 for
    // the rules of a running world) and the tournament its champion plays in against another league's.
    int32_t HistLeagueId;
    uint16_t HistSeasonYear;
    int32_t InterLeagueTournament;
};

// Reads a whole "rules.dat" stream (record version, count, records) and appends the records to `rules` in file
// order. On a short, damaged or future-version stream nothing is appended, a trace line is written and the result
// is false. The record version read is handed back through recordVersion when given (0 on failure).
bool readLeagueRulesFile(QDataStream& in, QList<LeagueRules*>& rules, int32_t seasonYear,
                         int32_t* recordVersion = nullptr);
// Writes the records as "rules.dat" in the newest layout.
bool writeLeagueRulesFile(QDataStream& out, const QList<LeagueRules*>& rules);
