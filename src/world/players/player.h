// CPlayer: one hockey player of the world (active, prospect or retired) and the small records he owns.
#pragma once

#include "world/players/contract.h"
#include "world/players/contract_list.h"
#include "world/person.h"
#include "world/players/player_totals.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVector>
#include <atomic>
#include <cstdint>

class CLeague;
class Concern;
class Draft;
class CTeam;
class Game;
class Nation;
class QDataStream;
class QImage;
class ScoutReport;
class SkaterSeasonLine;
class GoalieSeasonLine;
class SkaterGameLine;
class GoalieGameLine;

// Player positions, also the rows of the position-rating table.
enum PlayerPosition : int32_t {
    POSITION_GOALIE = 0,
    POSITION_LEFT_DEFENCE = 1,
    POSITION_RIGHT_DEFENCE = 2,
    POSITION_LEFT_WING = 3,
    POSITION_CENTRE = 4,
    POSITION_RIGHT_WING = 5,
    POSITION_COUNT = 6
};

// Team values of a league-rights entry besides a team id.
enum LeagueRightsHolder : int32_t {
    RIGHTS_NOBODY = -1,   // nobody holds his rights there
    RIGHTS_RELEASED = -2  // released: any club of that league may sign him
};

// Values of PlayerTransaction::Kind written by the player code.
enum PlayerTransactionKind : uint8_t {
    TRANSACTION_SIGNING = 0,
    TRANSACTION_TRANSFER = 1,
    TRANSACTION_DRAFTED = 3,
    TRANSACTION_RETIREMENT = 6,
    TRANSACTION_RELEASE = 7,
    TRANSACTION_CONTRACT_ENDED = 8,  // ended without a release
    TRANSACTION_EXTENSION = 9,
    TRANSACTION_SENT_DOWN = 11,
    TRANSACTION_RETIREMENT_ARCHIVED = 14
};

// Values of CPlayer::JuniorStatus.
enum JuniorStatusKind : uint16_t {
    JUNIOR_STATUS_NONE = 0,
    JUNIOR_STATUS_COLLEGE = 1,
    JUNIOR_STATUS_MAJOR_JUNIOR = 2,
    JUNIOR_STATUS_EUROPEAN_JUNIOR = 3
};

// Values of AbsenceEntry::Kind ("SUS", "VAC", "INT", "UNF").
enum AbsenceKind : int32_t {
    ABSENCE_SUSPENSION = 0,
    ABSENCE_VACATION = 1,
    ABSENCE_INTERNATIONAL = 2,
    ABSENCE_UNFIT = 3  // its count is a number of days
};

// Values of StatusEntry::Kind (what a scoring streak counts).
enum StreakKind : uint8_t {
    STREAK_POINTS = 0,
    STREAK_GOALS = 1,
    STREAK_ASSISTS = 2
};

// Values of CPlayer::Shoots.
enum ShootsSide : uint16_t {
    SHOOTS_NOT_SET = 0,
    SHOOTS_RIGHT = 1,
    SHOOTS_LEFT = 2
};

// Staff members that retired players have supplied and the day advance has not yet used.
extern int32_t StaffFromRetiredPlayers;

// One entry of a player's transaction history.
struct PlayerTransaction {
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    // Laid out by size (the stream order is Save's): every player keeps his whole history of these.
    QDate Date;
    QString Text;
    int32_t PersonId = -1;
    int32_t FromTeamId = -1;
    int32_t ToTeamId = -1;
    int32_t ExtraValue = -1;
    int32_t UnstoredValue = -1;  // not stored
    uint8_t Kind = TRANSACTION_SIGNING;
};
// Held in the list itself (QString and QDate move as bytes): a long career keeps hundreds of thousands.
Q_DECLARE_TYPEINFO(PlayerTransaction, Q_MOVABLE_TYPE);

// A scoring streak, running or the best ended one.
struct StatusEntry {
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t LeagueId = -1;
    uint8_t Kind = STREAK_POINTS;
    uint8_t Count = 0;
    bool Ended = false;
    QDate StartDate;
    QDate EndDate;
};
// Held in the list itself, as the other small records of a player.
Q_DECLARE_TYPEINFO(StatusEntry, Q_MOVABLE_TYPE);

// A suspension or other absence.
struct AbsenceEntry {
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t Kind = -1;
    uint16_t Count = 0;
};
// Held in the list itself rather than one allocation an entry: the day walks every player's absences.
Q_DECLARE_TYPEINFO(AbsenceEntry, Q_MOVABLE_TYPE);

// How many times a rights entry's team (LeagueRightsEntry::TeamId) was set to another team, or an entry made or
// copied: the lists of players by the teams holding their rights (world/club_members.h) are taken again then.
inline uint64_t g_rightsTeamChanges = 0;
void noteRightsTeamTouched(int32_t teamId);  // world/club_members.cpp
struct RightsTeamNames {
    static void named(int32_t teamId) { noteRightsTeamTouched(teamId); }
};
using RightsTeamIdField = CountedClubId<&g_rightsTeamChanges, RightsTeamNames>;

// The team holding a player's rights in one league (or RIGHTS_NOBODY / RIGHTS_RELEASED).
struct LeagueRightsEntry {
    int32_t LeagueId = -1;
    RightsTeamIdField TeamId{RIGHTS_NOBODY};
};
// Held in the list itself: a player's rights gather an entry for every league that ever held or released them,
// and the clubs' routines read them for nearly every player they look at, once per entry where each was an
// allocation of its own. Moving an entry moves its id without counting a change, as moving the pointer did.
Q_DECLARE_TYPEINFO(LeagueRightsEntry, Q_MOVABLE_TYPE);

// Chemistry with one line mate; the line mate is not owned and may be null.
struct ChemistryEntry {
    CPlayer* LineMate = nullptr;
    uint8_t Value = 0;
};
// Held in the list itself: every player, retired ones too, keeps his ten.
Q_DECLARE_TYPEINFO(ChemistryEntry, Q_MOVABLE_TYPE);

// Individual training choices and their values.
struct TrainingSettings {
    bool FirstFlags[5] = {};  // cleared at month end for players of computer-run teams
    uint16_t FirstValues[2] = {};
    bool SecondFlags[5] = {};
    uint16_t SecondValues[5] = {};
    bool LastFlags[2] = {};  // the last one is cleared at month end for everybody
};

// The ability from which a skater past his peak ages at the day's pace of the great skaters.
constexpr double kGreatSkaterAgeingFrom = 7.5;

// The lines of one day's development report to the human club: what grew this month, what age took away.
struct DevelopmentReport {
    const CTeam* humanClub = nullptr;
    // The pace of the great skaters' ageing today (1 the plain pace): the day advance sets it from the world's
    // count of great skaters, so that a world rich in them sees them fade sooner and one short of them keeps them.
    double greatSkaterAgeing = 1.0;
    QStringList growthLines;
    QStringList declineLines;
};

// Career ages kept by the aging routines; not stored.
struct CareerMilestones {
    uint16_t DeclineStartAges[5] = {};  // years: offensive, defensive, goalie, physical, mental; 0 not yet
    uint16_t MilestoneAges[5] = {};
    uint8_t MilestoneFlag = 0;
};

// A player's career counts in one league's regular seasons, as the milestone check reads them: games, goals and
// assists of a skater's lines, or games, wins and shutouts of a goalie's. 16-bit counts wrap as the lines' sums do.
struct CareerLeagueCounts {
    uint16_t games = 0;
    uint16_t second = 0;  // goals, or a goalie's wins
    uint16_t third = 0;   // assists, or a goalie's shutouts
};

// What the milestone check keeps of a player's career between games: the counts of the lines at the head of his
// list that all belong to seasons before the running one (which no game changes), taken again when the season,
// the league, the list (skater or goalie) or that head changed. A game then adds only the lines after the head,
// the running season's, rather than walking every season of his career. Not stored.
struct KeptCareerCounts {
    const void* lastClosedLine = nullptr;  // the head's last line, which any change of the head moves
    int32_t closedLines = -1;              // the head's length; -1 when nothing is kept
    int32_t leagueId = -1;
    uint16_t seasonYear = 0;
    bool goalie = false;
    CareerLeagueCounts counts;  // of the head's lines in the league
};

// What a club's dressing for a game reads of the club, the same for each of its candidate players: its head coach
// and the opposing one, its games of the last week and its last game. Taken once per club and game (each a scan
// of the staff or of the league's games), right before the candidates are scored, so nothing changes them between.
struct DressingClubFacts {
    const class CTeam* team = nullptr;
    const class Game* game = nullptr;
    const class CPersonal* coach = nullptr;
    const class CPersonal* opposingCoach = nullptr;
    QDate today;
    int gamesThisWeek = 0;  // the club's games after a week ago and before today
    const class Game* lastGame = nullptr;

    // The facts of `team` for `game` (null: no game) as the world stands.
    static DressingClubFacts of(const class CTeam* team, const class Game* game);
};

// How many times a place of the player list was set free (CPlayer::SetSlotFree): takePlayerSlot keeps how far the
// places were all taken until this moves.
inline uint64_t g_playerSlotsFreed = 0;

class CPlayer : public CPerson
{
public:
    // The active player with this id (his index in g_PlayerList); null for any other id.
    static CPlayer* get(int32_t id);
    // The retired player with this id (his index in g_RetiredPlayerList); null for any other id.
    static CPlayer* getRetired(int32_t id);
    // The first active player whose external id (kept from the master database) equals the key.
    static CPlayer* findByExternalId(int32_t key);

    // Record version written to the player files; every version from 0 on is read.
    static constexpr int32_t kRecordVersion = 26;
    static constexpr int kLineChemistrySlots = 10;
    static constexpr int kDraftHistoryColumns = 7;
    static constexpr int kInjuryHistoryColumns = 5;

    // Construction and reuse of a record.
    CPlayer();
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;
    void Recycle();
    // The records are read by the thousand every day: they come from chunks of their own backed by large pages
    // where the system has them (see playerRecordPool in player_memory.h).
    static void* operator new(size_t bytes);
    static void operator delete(void* record, size_t bytes) noexcept;
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // Identity, slot state and ages. In the person part, playerFlag is the free-slot flag, contentment the
    // contract mood, and personValue1 to personValue3 the favourite, second favourite and disliked team ids.
    bool IsSlotFree() const { return playerFlag; }
    void SetSlotFree(bool free)
    {
        if (!free && playerFlag)
            for (const Contract& contract : Contracts)  // whatever offers the record holds come into view
                if (contract.Status == CONTRACT_STATUS_OFFER)
                    noteContractOfferOpened(contract.TeamId);
        playerFlag = free;
        if (free)
            countRecordChange(g_playerSlotsFreed);
    }
    int32_t GetFavouriteTeam() const { return personValue1; }
    int32_t GetFavouriteTeam2() const { return personValue2; }
    int32_t GetDislikedTeam() const { return personValue3; }
    uint16_t GetContractMood() const { return contentment; }
    int32_t GetAgeInYear(int32_t year) const;  // year -1: the current season year
    int32_t GetFranchiseId() const { return FranchiseId; }
    int32_t GetRosterStatus() const { return RosterStatus; }
    uint16_t GetJerseyNumber() const { return JerseyNumber; }
    bool IsDressed() const { return Dressed; }
    // Days he still has to stay on the injury list; 0 when he is not on it.
    uint16_t GetInjuryListDays() const { return InjuredReserveDaysLeft; }
    QString GetHistoricalId() const { return HistoricalId; }

    // Positions and roles.
    int32_t GetBestPosition() const;
    bool IsSkater() const { return Position != POSITION_GOALIE; }
    bool IsDefenceman() const { return Position == POSITION_LEFT_DEFENCE || Position == POSITION_RIGHT_DEFENCE; }
    bool IsForward() const { return Position > POSITION_RIGHT_DEFENCE; }
    bool HasRoleSixToNine() const { return Role >= 6 && Role <= 9; }
    bool HasRoleTenToTwelve() const { return Role >= 10 && Role <= 12; }
    uint16_t GetPositionRating(uint16_t position, uint16_t column) const;
    void SetPositionRating(uint16_t position, uint16_t column, uint16_t value);

    // Injuries and injury history.
    int32_t GetInjuryId() const { return InjuryId; }
    uint16_t GetInjuryDaysLeft() const { return InjuryDaysLeft; }
    void DecrementInjuryDays();
    bool IsGameAvailable() const;
    uint16_t GetInjuryHistoryCount() const { return InjuryHistoryCount; }
    uint16_t GetInjuryHistoryValue(int row, int column) const;

    // Draft history.
    uint16_t GetDraftHistoryCount() const { return DraftHistoryCount; }
    int32_t GetDraftHistoryValue(int row, int column) const;
    void SetDraftRecordValue(int row, int column, int32_t value);
    void AddDraftHistoryRow();
    void RemoveDraftHistoryRow(int row);
    bool HasDraftHistoryRow(int32_t draftId, int32_t value) const;
    void ClearDraftHistory();

    // Happiness modifier rows.
    uint16_t GetHappinessModifierValue(int row, int column) const;

    // League rights.
    int32_t GetLeagueRightsCount() const { return LeagueRights.size(); }
    int32_t GetRightsLeagueAt(int i) const;
    int32_t GetLeagueRightsTeamAt(int i) const;
    void SetRightsLeagueAt(int i, int32_t leagueId);
    void SetLeagueRightsTeamAt(int i, int32_t teamId);
    void ClearLeagueRights() { LeagueRights.clear(); }
    int32_t GetLeagueRightsTeam(int32_t leagueId) const;
    void SetLeagueRightsTeam(int32_t leagueId, int32_t teamId);

    // Contracts. Pointers stay valid until the contract list changes.
    void AddContract();
    void AddTryoutContract(int32_t teamId);
    Contract* GetContractAt(uint16_t index);
    const Contract* GetContractAt(uint16_t index) const;
    Contract* GetContract(bool next, bool tryoutFirst);
    const Contract* GetContract(bool next, bool tryoutFirst) const;
    Contract* GetTryoutContract();
    bool HasTryoutContract() const;
    uint16_t GetContractYearsLeft(bool current) const;
    void RemoveLastContract();
    void RemoveContract(const Contract* contract);
    void RemoveNextContract();
    // The index of his first contract that binds or may bind him (ContractList::firstLive), and the index past the
    // ended and withdrawn contracts that lead his list (ContractList::firstUnended): the routines that look for a
    // contract still in force start there.
    int FirstLiveContract() const { return Contracts.firstLive(); }
    int FirstUnendedContract() const { return Contracts.firstUnended(); }
    // His contracts from FirstLiveContract on, in list order: every contract that binds or may bind him is among
    // them, so a walk for a current, next or offered contract may take these instead of Contracts.
    template <typename T>
    struct ContractSpan
    {
        T* first;
        T* last;
        T* begin() const { return first; }
        T* end() const { return last; }
    };
    ContractSpan<const Contract> LiveContracts() const
    {
        const Contract* data = Contracts.constData();
        return {data + FirstLiveContract(), data + Contracts.size()};
    }
    ContractSpan<Contract> LiveContracts()
    {
        const int first = FirstLiveContract();
        Contract* data = Contracts.data();
        return {data + first, data + Contracts.size()};
    }
    // Gives one of his own contracts (a released tryout's) the tryout type again. Only his own kept answer of his
    // first tryout contract is forgotten: nobody else's contracts changed.
    void RenewTryoutContract(Contract& contract) { Contracts.renewTryout(contract); }

    // Transactions.
    void AddTransaction(uint8_t kind, int32_t personId, int32_t fromTeam, int32_t toTeam, const QString& text,
                        int32_t extra);

    // Potentials drawn from a negative quality code.
    void SetGoaliePotentialFromCode(int code);
    void SetOffensivePotentialFromCode(int code);
    void SetDefensivePotentialFromCode(int code);

    // Absences.
    bool HasAbsenceKind1() const;
    void ShortenAbsences(int days);
    void AdvanceAbsences();

    // Line chemistry.
    void ResetLineChemistry();
    uint8_t GetLineChemistry(const CPlayer* lineMate) const;

    // Record streams (players.dat / retired.dat); Load reads a record of the given version into a freshly
    // constructed player and returns false when the stream failed or the record is damaged.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int32_t version);
    // His block of scouting.dat (with the file's text table each text is written as its place in it) and of
    // line_chemistry.dat; loading appends.
    bool SaveScoutReports(QDataStream& out, const QHash<QString, int32_t>* textPlaces = nullptr) const;
    bool LoadScoutReports(QDataStream& in, int32_t version);
    bool SaveLineChemistry(QDataStream& out) const;
    bool LoadLineChemistry(QDataStream& in);

    // Stored with the player.
    uint16_t DefaultNumber;
    uint16_t StoredValueD;
    // His contracts, with the answers his walks over them keep (reshaped only through its members, which forget them).
    ContractList Contracts;
    // What the day's passes read of every player each day lies here, beside his contracts, on a few cache lines
    // of the record: the passes walk some thirteen thousand records spread over the heap, and each line they read
    // is a wait on memory of its own.
    QList<AbsenceEntry> Absences;
    QVector<uint16_t> HappinessModifiers;  // {concern kind, days left} per row
    QList<ScoutReport*> ScoutReports;  // owned; stored in scouting.dat
    OrganisationIdField FranchiseId;
    int32_t RosterStatus;
    int32_t InjuryId;
    int32_t Position;
    int32_t ScoutingError;
    uint16_t InjuredReserveDaysLeft;
    uint16_t Condition;  // percent
    uint16_t Fitness;    // percent
    uint16_t Stamina;
    uint16_t GoalieStamina;
    bool InUse;
    bool InjuryRecovering;
    bool InjuryOnHold;
    // The fee his club asks of a buyer (0 until first named) and the last day a bid for him was graded
    // (not stored: each new game session names the fee again).
    int32_t askingFee = 0;
    QDate askingFeeDate;
    // The index of his first contract of the tryout type, -1 when he holds none.
    int FirstTryoutContract() const { return Contracts.firstTryout(); }

private:
    // Appends a contract to his list, grown by a little when full (the move names nothing: ContractsMoving).
    void AppendContract(const Contract& contract);

    struct TotalsRecord {
        ::SkaterTotals skater;
        ::GoalieTotals goalie;
    };
    static const ::SkaterTotals kNoSkaterTotals;
    static const ::GoalieTotals kNoGoalieTotals;
    TotalsRecord& TakeTotals();
    // The sums fill the side record when he holds one, else a scratch of the thread, kept only when it added a
    // line: a pass over thousands of former players makes side records only for those it found lines of.
    ::SkaterTotals& SkaterSumTarget();
    ::GoalieTotals& GoalieSumTarget();
    void KeepSkaterSum(const ::SkaterTotals& sum);
    void KeepGoalieSum(const ::GoalieTotals& sum);
    TotalsRecord* m_totals = nullptr;  // owned; not stored

public:
    // From here on the fields lie by their size, the largest first, so that the record carries no gaps between
    // them (every retired player keeps his record for good); the match engine's block (the running game's state,
    // then the attributes it reads) stays together.
    // Not stored: HasPlayedInLeague's last answer, with its league and the season lists as they stood (each list's
    // length, its first line and the line at its end).
    struct LeagueLinesKept
    {
        int32_t league = -1;
        int skaters = -1;
        int goalies = -1;
        const void* firstSkater = nullptr;
        const void* lastSkater = nullptr;
        const void* firstGoalie = nullptr;
        const void* lastGoalie = nullptr;
        bool played = false;
    };
    mutable LeagueLinesKept m_leagueLinesKept;
    double BaseGrowthRates[5];  // mental, physical, offensive, defensive, goalie
    double GrowthRates[5];
    double DeclineBalances[5];
    // The five training factors (mental, physical, offence, defence, goalie) of the latest
    // CTeam::CalculateTrainingFactors that held him; not stored.
    double TrainingFactors[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    // The development points gathered towards the next raise of each group (mental, physical, offence, defence,
    // goalie), carried from one development call to the next (stored from record version 25).
    double DevelopmentPoints[5] = {};
    // The primary training focus (a trainingFocusText code, -1 none). It lives in the first training value,
    // which the player file keeps as 16 bits, so -1 is stored as 0xFFFF.
    int32_t GetTrainingFocus() const { return int16_t(Training.FirstValues[0]); }
    void SetTrainingFocus(int32_t focus) { Training.FirstValues[0] = uint16_t(int16_t(focus)); }
    KeptCareerCounts KeptMilestoneCounts;  // not stored

    // Per-game state, not stored, and the attributes.
    SkaterGameLine* GameSkaterLine;  // the lines being filled by the running game; not owned here
    SkaterSeasonLine* GameSkaterSeasonLine;
    GoalieGameLine* GameGoalieLine;
    GoalieSeasonLine* GameGoalieSeasonLine;
    CTeam* GameTeam;
    double GameRating;
    double GameOffensiveRating;
    double GameDefensiveRating;
    int32_t GameEnergy;
    int32_t GameStateValueA;
    int32_t GameStateValueB;
    uint16_t GameAttributes[50];
    uint16_t GameEnduranceLeft;
    uint16_t GameStateCounterA;
    uint16_t GameStateCounterB;

    // Offensive attributes.
    uint16_t Screening;
    uint16_t GettingOpen;
    uint16_t Passing;
    uint16_t Puckhandling;
    uint16_t ShootingAccuracy;
    uint16_t ShootingRange;
    uint16_t OffensiveRead;
    // Defensive attributes.
    uint16_t Checking;
    uint16_t Faceoffs;
    uint16_t Hitting;
    uint16_t Positioning;
    uint16_t ShotBlocking;
    uint16_t Stickchecking;
    uint16_t DefensiveRead;
    // Goalie attributes.
    uint16_t GPositioning;
    uint16_t GPassing;
    uint16_t GPokecheck;
    uint16_t Blocker;
    uint16_t Glove;
    uint16_t Rebound;
    uint16_t Recovery;
    uint16_t GPuckhandling;
    uint16_t LowShots;
    uint16_t GSkating;
    uint16_t Reflexes;
    // Physical attributes.
    uint16_t Acceleration;
    uint16_t Agility;
    uint16_t Balance;
    uint16_t Speed;
    uint16_t Strength;
    uint16_t Fighting;
    // Mental attributes.
    uint16_t Aggression;
    uint16_t Determination;
    uint16_t Teamplayer;
    uint16_t Leadership;
    uint16_t Professionalism;
    uint16_t Bravery;
    uint16_t Temperament;
    uint16_t MentalToughness;
    // Hidden attributes.
    uint16_t BigGames;
    uint16_t Consistency;
    uint16_t Greed;
    uint16_t Adaptability;
    uint16_t Loyalty;
    uint16_t Ambition;
    uint16_t Aging;
    uint16_t Sportmanship;
    uint16_t PassShootTendency;
    uint16_t Coachability;

    QVector<StatusEntry> StatusEntries;
    QList<SkaterSeasonLine*> SkaterSeasonLines;  // owned
    QList<GoalieSeasonLine*> GoalieSeasonLines;  // owned
    QList<SkaterGameLine*> SkaterStatLines;      // owned
    QList<GoalieGameLine*> GoalieStatLines;      // owned
    QDate InjuryDate;
    QDate RetirementDate;
    QList<uint16_t> MonthlyAttributeGains;  // not stored
    QList<int32_t> OfferTeams;
    QList<int32_t> AskingSalaries;
    QDate LapsingCountDate;
    double DevelopmentRates[3];  // offensive, defensive, goalie
    double Ability;          // 0-10
    double PotentialRating;  // 0-10
    QString Nickname2;
    QVector<ChemistryEntry> LineChemistry;  // stored in line_chemistry.dat
    QVector<PlayerTransaction> Transactions;
    QDate RoleDate;
    QString HistoricalId;
    QString HistoricalName;
    QString HistoricalTeam;
    QVector<uint16_t> PositionRatings;  // {rating, second value} per position
    QVector<int32_t> DraftHistory;  // {draft id, year, round, pick in round, team id, overall pick, team}
    QVector<int32_t> InjuryHistory;  // {injury type, days out, year, month, day}
    QList<LeagueRightsEntry> LeagueRights;
    QDate WaiverDate;
    QVector<double> SortValues;  // scratch

    int32_t DefensivePotential;  // 0-1000
    int32_t OffensivePotential;
    int32_t GoaliePotential;
    int32_t JuniorTeamLeague;
    int32_t NoTradeTeamCount;
    int32_t WantedTerminationLeague;
    int32_t CareerFirstSeason;  // not stored
    int32_t CareerLastSeason;   // not stored
    int32_t SignedTeam;
    int32_t JuniorValue;
    int32_t HistPhysical;
    int32_t HistMental;
    int32_t TemplateIndex;
    int32_t LapsingCount;
    int32_t PendingTeam;
    int32_t PendingTeam2;
    int32_t PendingLeague;
    int32_t PendingCount;
    int32_t LinkedId;
    int32_t NationalTeamIndex;
    // 0 or more: without an organisation he is placed on a junior club near home at the change of season;
    // -1 none (from version 23).
    int32_t PlacementMarker;
    int32_t WaiverClaimTeam;

    uint16_t HappinessModifierCount;
    uint16_t PeakAgeMonths;
    uint16_t PhysicalPeakAgeMonths;
    uint16_t MentalPeakAgeMonths;
    uint16_t PrimeAgeMonths;
    TrainingSettings Training;
    uint16_t TemplateCounters[6];
    uint16_t CreatedYear;
    CareerMilestones Milestones;  // not stored
    uint16_t StoredValueA;
    uint16_t InjuryStage;
    uint16_t InjuryProneness;
    uint16_t ProneLeg;
    uint16_t ProneTorso;
    uint16_t ProneArm;
    uint16_t ProneHead;
    uint16_t StoredValueB;
    uint16_t DemandMode;
    uint16_t JuniorStatus;
    uint16_t HistDebutYear;
    uint16_t HistBreakthroughYear;
    uint16_t HistPrimeYear;
    uint16_t HistDeclineYear;
    uint16_t HistLateYear;
    uint16_t HistOffence;
    uint16_t HistDefence;
    uint16_t HistGoalie;
    uint16_t MentalLevel;
    uint16_t PhysicalLevel;
    uint16_t OffenceLevel;
    uint16_t DefenceLevel;
    uint16_t GoalieLevel;
    uint16_t Reputation;
    uint16_t DevelopmentCounters[10];
    uint16_t StoredValueC;
    uint16_t IceTimeCounter;
    uint16_t MoveReluctance;
    uint16_t Role;        // player type 0-14
    uint16_t SecondRole;  // supplementary role 0-8
    uint16_t PotentialSurprise;
    uint16_t StreakCounter;
    uint16_t PreferredNumber;
    uint16_t WaiverSeason;
    uint16_t Shoots;
    uint16_t PositionCount;
    uint16_t JerseyNumber;
    uint16_t DraftHistoryCount;
    uint16_t InjuryDaysLeft;
    uint16_t InjuryHistoryCount;
    uint16_t ContractState;
    uint16_t Overall;
    uint16_t PotentialOverall;

    uint8_t GameIsHome;  // per-game state, not stored
    bool CurveFlag;
    bool UnrestrictedAtEnd;
    bool ReviewFlags[3];
    bool PrefersStrongerLeague;
    bool AcceptsTwoWay;
    uint8_t InRetiredList;  // not stored
    // Not stored: made by the world as a draft prospect or a generated youngster rather than read from a file;
    // the world builder's major-junior rights step looks at these players only.
    bool MadeAsProspect;
    bool WaiverFlags[2];
    bool AwaitingAnswer;
    bool PendingFlag;
    bool TradedThisSeason;
    bool LineupChanged;
    bool StoredFlag;
    bool MoveFlag;  // willing to leave his club (RollWillingToLeave); false: he refuses to leave it
    bool SeasonFlag;
    // Set once his "Aging" has grown far enough at a change of season: it grows no further (from version 23).
    bool AgingGrowthStopped;
    bool Dressed;
    uint8_t SortFlag;  // scratch

private:
    void DeleteOwnedRecords();
    void SetDefaults();

public:
    // Composite, ability, overall and position ratings, growth dampers, and the ratings as clubs perceive them.
    uint16_t GetOffensiveRating(bool projected) const;
    uint16_t GetDefensiveRating(bool projected) const;
    uint16_t GetPhysicalRating(bool projected) const;
    uint16_t GetMentalRating(bool projected) const;
    uint16_t GetGoalieRating(bool projected) const;
    void UpdateAbilityRating(bool potential);
    void CalculateOverallRating(bool withPotential);
    int GetGoalieSkillTotal() const;
    int GetHockeySense() const;
    int GetShootingRating() const;
    // The rating composites the player lists show and sort by (player_composites.cpp), integer means of his own
    // 1-20 attributes. GetConditioning (the skater's) lives with the injury code.
    uint16_t GetPhysicalKey() const;  // skating: acceleration, balance, speed
    uint16_t GetShooting() const;
    uint16_t GetListKeyA() const;  // playmaking: passing, teamplayer, pass/shoot tendency
    uint16_t GetListKeyB() const;  // defending: checking, positioning, shot blocking, stickchecking
    uint16_t GetListKeyC() const;  // physicality: screening, hitting, strength, aggression, bravery
    uint16_t GetListKeyD() const;  // character: determination, leadership, big games, consistency, adaptability
    // Goalie conditioning: goalie stamina with injury proneness, which lowers it as it does the skater's.
    uint16_t GetListKeyE() const;
    uint16_t GetListKeyF() const;  // goalie technique: passing, poke check, puckhandling
    uint16_t GetListKeyH() const;  // goalie positioning: positioning, recovery
    uint16_t GetListKeyI() const;  // goalie high shots: blocker, glove
    uint16_t GetListKeyG() const;  // goalie character: leadership, mental toughness, big games, consistency
    // Sums of the mental attributes 1-7, and a goalie's: 1-5 with his own two (goalie stamina, mental toughness).
    uint16_t GetMentalSum() const;
    uint16_t GetGoalieMentalSum() const;
    int GetBestPositionInGroup(int mode, bool forwards) const;
    int GetBestPositionRatingInGroup(int mode, bool forwards) const;
    bool IsNeededForRosterMinimum() const;
    void DampDefensiveGrowth(double& growth) const;
    void DampGoalieGrowth(double& growth) const;
    void DampPhysicalGrowth(double& growth) const;
    void DampMentalGrowth(double& growth) const;
    void ApplyPrimeAgeGrowthFactor(double& growth) const;
    double GetLevelMismatch() const;
    double GetPerceivedAbility(const CTeam* team, const class CLeague* league) const;
    double GetPerceivedPotential(const CTeam* team, const CLeague* league) const;
    // The same for a caller that has at hand what the club perceives of his ability (GetPerceivedAbility with the
    // same club and league) and his age: a walk over every free agent reads them once, not twice.
    double GetPerceivedPotential(const CTeam* team, const CLeague* league, double perceivedAbility, int age) const;
    double GetScoutingErrorFor(const CTeam* team) const;
    int GetScoutedValue(const CTeam* team, double value) const;
    double GetLeagueAdjustedAbility(const CLeague* league) const;
    double GetLeagueAdjustedPotential(const CLeague* league) const;
    int GetDraftRankingValue(int draftId, int column) const;

public:
    // In-game performance rating, energy, fatigue and contest values, called by the match engine per event.
    void UpdateGameRating(uint16_t kind);
    int32_t GetGameEnergyCap() const;
    void RestoreGameEnergy(int amount, bool reset);
    void ApplyGameFatigue();
    double GetSaveValue(uint16_t shotSide, bool reduced) const;
    double GetShotValue(bool alternative) const;
    bool RollInjuryProneness() const;

public:
    // Statistics (player_statistics.cpp) and texts and icons (player_texts.cpp).
    // Scratch sums: every sum below clears and refills one of them; read them right after the call. They live in
    // a side record of his own, made by the first sum that adds a line: a record that was never summed, or whose
    // sums added nothing, reads empty totals and carries no bytes for them. The retired players' side records are
    // let go of once the passes that summed them are done (ReleaseRetiredPlayersTotals), so the archive of
    // former players, which grows every season, holds none between them.
    const ::SkaterTotals& SkaterTotals() const { return m_totals ? m_totals->skater : kNoSkaterTotals; }
    const ::GoalieTotals& GoalieTotals() const { return m_totals ? m_totals->goalie : kNoGoalieTotals; }
    // The totals to write into, made on first use.
    ::SkaterTotals& EditSkaterTotals() { return TakeTotals().skater; }
    ::GoalieTotals& EditGoalieTotals() { return TakeTotals().goalie; }
    // Puts back totals read before (a table's own sum in between): empty totals make no side record.
    void RestoreSkaterTotals(const ::SkaterTotals& totals);
    void RestoreGoalieTotals(const ::GoalieTotals& totals);
    void ClearSkaterTotals();
    void ClearGoalieTotals();
    // Whether he holds a side record of totals now.
    bool HoldsTotals() const { return m_totals != nullptr; }
    void ReleaseTotals();
    // Lets go of the totals of every retired player holding some (a walk only when one was made since the last).
    static void ReleaseRetiredPlayersTotals();
    // Side records of totals made for retired players since the program started (not stored).
    static uint64_t RetiredTotalsMade();
    // Recording a game: the running game's season and game lines are found or created and remembered.
    // Deletes the season's skater and goalie game lines (the change of season); the running game's pointers
    // into them are cleared too.
    void ReleaseSeasonGameLines();
    void StartSkaterGameLines(const Game* game);
    void StartGoalieGameLines(const Game* game, bool started);
    void AddSkaterGameStats(const SkaterGameLine& delta, const Game* game);
    void AddGoalieGameStats(const GoalieGameLine& delta, const Game* game, bool flag);
    // The match engine's per-step time: the same as adding a line that holds only these seconds, without
    // adding the whole line. Bench seconds are kept in the game line only, as the season line has no place
    // for them.
    enum class SkaterSeconds { EvenStrength, PowerPlay, ShortHanded, Bench };
    void AddSkaterGameSeconds(SkaterSeconds kind, int32_t seconds, const Game* game);
    void AddGoalieGameSeconds(int32_t seconds, const Game* game);
    // One shift more in the running game line (the season line counts no shifts).
    void AddSkaterGameShift(const Game* game);
    void AddManualSkaterGameLine(int32_t gameIndex);
    void AddManualGoalieGameLine(int32_t gameIndex);
    // Finders, newest line first; null when nothing matches.
    SkaterSeasonLine* FindSkaterSeasonLine(int32_t league, int32_t tournament, int32_t team, int32_t kind) const;
    GoalieSeasonLine* FindGoalieSeasonLine(int32_t league, int32_t tournament, int32_t team, int32_t kind) const;
    SkaterGameLine* FindSkaterGameLineByIndex(int32_t gameIndex) const;
    GoalieGameLine* FindGoalieGameLineByIndex(int32_t gameIndex) const;
    SkaterGameLine* FindSkaterStatLine(int32_t league, int32_t tournament, int32_t gameIndex, int32_t kind) const;
    GoalieGameLine* FindGoalieStatLine(int32_t league, int32_t tournament, int32_t gameIndex, int32_t kind) const;
    // Sums into SkaterTotals / GoalieTotals: -1 any league, team or tournament, 0 any year, days -1 no limit.
    // Selection: 0 all games, 1 regular season, 2 all-star, 4 pre-season, 5 playoffs, 6 and 7 regular-season
    // home and away games, 8 relegation, 10 every game of the tournament named (the player lists' scope 10).
    void SumCareerSkaterStats(int32_t league, int32_t kind, int32_t team, int32_t tournament);
    void SumCareerGoalieStats(int32_t league, int32_t kind, int32_t team, int32_t tournament);
    void SumSkaterSeasonStats(int32_t year, int32_t league, int32_t team, int32_t kind, int32_t tournament);
    void SumGoalieSeasonStats(int32_t year, int32_t league, int32_t team, int32_t kind, int32_t tournament);
    void SumSkaterStats(int32_t league, int32_t tournament, int32_t team, int32_t selection, int32_t days);
    void SumGoalieStats(int32_t league, int32_t tournament, int32_t team, int32_t selection, int32_t days);
    void SumRecentSkaterStats(const QDate& date, int32_t league);
    void SumRecentGoalieStats(const QDate& date, int32_t league);
    void SumSkaterStatsBeforeDate(const QDate& date, int32_t league, int32_t tournament, int32_t selection);
    void GetSkaterSeasonLines(QList<SkaterSeasonLine*>& out, int32_t year, int32_t league, int32_t team,
                              int32_t kind, int32_t tournament) const;
    void GetGoalieSeasonLines(QList<GoalieSeasonLine*>& out, int32_t year, int32_t league, int32_t team,
                              int32_t kind, int32_t tournament) const;
    // Queries on the lines.
    int32_t GetNextLineOrder(int32_t league, int32_t year, int32_t kind) const;
    CTeam* GetLatestTeamInLeague(int32_t league) const;
    int32_t GetLastSeasonWithTeam(int32_t teamId) const;
    int32_t CountSeasonsInLeague(int32_t league) const;
    bool HasSeasonWithTeam(int32_t teamId) const;
    bool HasSeasonWithTeamInYear(int32_t teamId, int32_t year, bool nationalOnly) const;
    bool HasSeasonWithTeamObject(const CTeam* team) const;
    bool PlayedInTournament(int32_t tournamentId, int32_t year) const;
    // Whether he has a skater or goalie season line of the league (or, by key, of a tournament's national-team
    // games) in the year (0 any year); league_leaders.cpp.
    bool PlayedInLeagueSeason(int32_t leagueId, int32_t year) const;
    // PlayedInLeagueSeason(leagueId, 0), kept from one call to the next for the league last asked: read again only
    // from the lines added since (season lines are appended), or all of them when a list changed otherwise. Asked
    // season after season of the players whose rights a club holds, whose careers grow; for the day's own thread.
    bool HasPlayedInLeague(int32_t leagueId) const;
    bool PlayedInTournamentSeason(int32_t tournamentKey, int32_t year) const;
    CLeague* GetMostPlayedLeague();
    // The player lists' "GR", "OGR" and "DGR": the game rating (overall, offensive, defensive) per game of a
    // competition (0 every game but all-star games, 1 pre-season, 2 regular season, 3 the league's running playoff
    // tournament, 4 all-star games) in the league (his team's league when the index names none). Position filter
    // -1 either position, 0 skaters only, 1 goalies only; the others, a player without a league and any other
    // competition give 0; the offensive and defensive parts are 0 for goalies. The sum replaces his totals.
    double GetAverageGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter);
    double GetAverageOffensiveGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter);
    double GetAverageDefensiveGameRating(int32_t competition, int32_t leagueIndex, int32_t positionFilter);
    int32_t GetIceTimeShortfall();
    double GetAwardVoteScore(int32_t league);
    // Texts.
    QString GetPositionShort(bool defenceAsD) const;
    QString GetPositionName() const;
    QString GetPositionNameLower() const;
    QString GetPositionNoun() const;
    QString GetPlayablePositionsText() const;
    QString GetJerseyNumberText() const;
    QString GetShootsText() const;
    QString GetLineEditorName(bool leagueMode, bool markers, int32_t league) const;
    QString GetHoverCardTitle() const;
    QString GetHoverCardLine() const;
    QString GetTopBarInfo() const;
    QString GetTopBarLink() const;
    const QString& GetHeadlineLink() const;
    const QString& GetCareerLink() const;
    const QString& GetGameLink(bool fullName) const;
    QString GetMatchLabelText(bool fullName, bool goalie, bool ratings) const;
    QString GetInjuryStateText() const;
    QString GetInjuryStatusText() const;
    QString GetInjuryDurationText() const;
    QString GetInjuryRegionText() const;
    QString GetProneText(int32_t region) const;
    QString GetConditionText() const;
    QString GetFitnessText() const;
    QString GetHealthText() const;
    QString GetHappinessText() const;
    QString GetAbsenceText() const;
    QString GetRatingsSummaryText() const;
    QString GetLastFiveText() const;
    // Icons and pictures.
    QImage GetDressedIcon(bool force) const;
    QImage GetInjuryIcon() const;
    QImage GetHotStatusIcon() const;
    QImage GetColdStatusIcon() const;
    const QImage& GetPortrait();
    bool MakeJerseyPicture(QImage& picture);
    bool ImportPicture(const QString& file);
    void DeletePicture();
    QString GetFacePicturePath();

private:
    QString MarkersText(const CTeam* team) const;
    // The running game's game and season lines, found or started as the first statistic of the game finds them.
    void enterRunningSkaterLines(const Game& game);
    void enterRunningGoalieLines(const Game& game);

public:
    // Career curve, growth rates, attribute development and aging, body growth and position learning.
    void InitCareerCurve(bool newWorld);
    void AdjustPeakForPotential();
    void SetDevelopmentRates();
    void RedrawGrowthRates();
    void ImproveAttribute(int index);  // index: see the development attribute table in player_development.cpp
    QString DecreaseAttribute(int index);
    // `pace` scales the month's loss toward the next lowered point (1 the plain pace).
    QString DeclineSkills(bool report, double pace = 1.0);
    QString DeclinePhysical(bool report, double pace = 1.0);
    QString DeclineMental(bool report);
    void GainWeight(bool skater, bool strengthGain);
    void GrowTaller();
    void TrainPositions();
    void LearnPosition(int position);

    // Injuries, condition, goalie freshness, inflicted injuries and lineup evaluations.
    void UpdateInjury();
    void InjureByTypeName(const QString& typeName, uint16_t days);
    void RecoverCondition();
    void RecoverGoalieFreshness();
    void PrepareForGame(CTeam* team, bool home);
    void SetGameEnergy();
    void ApplyGoalieFatigue();
    void LoseConditionAfterGame();
    uint16_t TireGoalie(int minutes);
    bool Injure(uint16_t situation, const class Game* game, bool startsRecovering);
    void AddInjuryHistoryEntry(const QDate& date, int32_t injuryType, int32_t days);
    uint16_t GetConditioning() const;
    double GetLineupValue(bool forDressing, int gameType) const;
    double GetDressingScore(const class Game* game) const;
    // The same with what the club's dressing for the game reads of the club taken once for all its candidates
    // (DressingClubFacts below); facts of another club are taken afresh.
    double GetDressingScore(const class Game* game, const struct DressingClubFacts& facts) const;
    bool IsProtectedFromSendDown(const Contract* contract, const CTeam* team) const;
    bool IsTradeProtected(const Contract* contract) const;
    bool IsWillingToJoinTeam(const CTeam* team) const;

public:
    // Generation of fictional players (player_archetype.cpp, player_generation.cpp): position, side and
    // archetype; attributes fitted to the group levels; potentials and levels; birthplace, second nation and
    // default number; attribute shuffle and personality; completion of missing data; the generators.
    int32_t SetPrimaryPosition(int32_t position);
    void FillSecondaryPositions(bool bonus);
    void RollShoots();
    int32_t PickArchetype(int32_t quality);
    void FitAttributesToLevels();
    // A player of the historical data: fills his unset attributes from his template and moves each group,
    // point by point, to the level his career years give for the season (the next one unless currentSeason).
    // Callers refresh the ratings afterwards.
    void ApplyHistoricalTemplate(bool currentSeason);
    void ScaleMentalByPotential();
    void GenerateBaseProfile(int32_t quality, int32_t position);
    void PotentialsFromQuality(const CLeague* league, uint16_t quality, bool wide);
    void LevelsFromAge(bool top);
    void LevelsFromPotential(bool lower);
    void JuniorPotentials(bool capped);
    void JuniorLevelsFromPotential();
    void AssignBirthplace();
    void SecondNationality();
    void RollDefaultNumber();
    void AttributeShuffle();
    void PersonalityVariation();
    void JuniorPersonalityVariation();
    void CompletePlayerData(const CLeague* league, bool fixedBase, bool bonus, bool makePotentials);
    void GenerateFictionalPlayer(const CLeague* league, const Nation* nation, int32_t position, uint16_t quality,
                                 const QString& firstName, const QString& lastName, int32_t age);
    void GenerateDraftProspect(const Nation* nation);
    // Injury proneness and the four body regions of a new player (RollInjuryProneness is the in-game roll).
    void DrawInjuryProneness();
    void InitReputation();
    void RollScoutingError();
    void AssignJuniorStatus();

public:
    // Numbers the game summary gives his goals and assists within one game (not stored).
    int32_t RunningGoalNumber = 1;
    int32_t RunningAssistNumber = 1;
    // Scratch sort values (the orders LessBySortValueDesc, LessBySortValueAsc, LessBySecondSortValue); each routine
    // writes them before it sorts and leaves them set.
    double sortValue = 0.0;
    double secondSortValue = 0.0;
    // The award rules' working score of a candidate (award_rules.cpp); the all-league news reads it to name the
    // leading player. Not stored.
    double workScore = 0.0;
    // Scratch of the player lists: the screens (and a few of the tables' column orders) write them before a
    // table shows its players, and each row carries listRank as a hidden value; not stored.
    int32_t listRank = 0;
    int32_t listRank2 = -1;
    double listValue = 0.0;
    double listValue2 = 0.0;
    // The jersey number he wants: the one the club's number routines propose to a player without a number, or
    // the one a numbered player asked to change to, until the request is answered (0 none); stored from record
    // version 26 so that a letter answered after a reload still finds his request.
    int32_t NumberProposal = 0;
    // How well he fits a tactical role (player_role_rating.cpp): 0 an exact match, higher better; with grade a
    // grade 1-5. side 1 favours offence, any other value defence.
    double GetRoleRating(const CLeague* league, uint16_t role, double offset, int positionFit, const class CTactic* tactic,
                         int side, bool faceoffDuty, bool grade, double youthWeight) const;

public:
    // Scratch of the match engine's pickers: each picker writes its key before it sorts (higher first, equal
    // keys by the higher pickTieKey; weighted pickers by pickWeight). The shoot-out picker ranks by
    // shootoutRankKey and skips players who have shot. pickKey and pickTieKey are the player's two sort keys,
    // which any routine may fill for the sort-key orders (LessBySortKeysDesc and its kin).
    int32_t pickKey = 0;
    int32_t pickTieKey = 0;
    double pickWeight = 0.0;
    uint16_t shootoutRankKey = 0;
    bool tookShootoutAttempt = false;

public:
    // Match-engine state of the running game read by the line changes. The penalty clocks are GameStateValueA
    // (penalty) and GameStateValueB (misconduct), -1 when none.
    int32_t penaltySecondsLeft() const { return GameStateValueA; }
    int32_t misconductSecondsLeft() const { return GameStateValueB; }
    bool ServesPenalty() const { return GameStateValueA >= 0 || GameStateValueB >= 0; }
    bool outOfGame = false;  // ejected or badly hurt: out for the rest of the running game
    bool penaltyEndsOnGoal = false;  // the penalty he serves may end early on a goal against

public:
    // Happiness modifiers (player_happiness.cpp): rows {concern kind, days left} of the concern table, each
    // adding its concern's value to happiness while it is held; 9999 days never run out.
    // Applies a happiness event (0-40); days is used by the events 32-40 only.
    void AddHappinessModifier(uint16_t eventKind, int32_t days);
    bool HasHappinessModifier(uint16_t kind) const;
    // Removes the first row of the kind and takes its value out of happiness.
    void RemoveHappinessModifier(uint16_t kind);
    // False when a row of the concern's kind is held or a held row's concern cancels it.
    bool CanAddHappinessModifier(const Concern* concern) const;
    // Removes every row whose kind the concern cancels.
    void RemoveCancelledModifiers(const Concern* concern);
    // Back with his organisation's club (or without a team): the first "Wrong Level" row goes.
    void RemoveLevelHappinessModifier();
    void ResetHappiness();
    // A direct change of happiness outside the modifiers (a club's disappointing decision), kept within 0 to
    // 100; the modifiers themselves move happiness without bounds.
    void AdjustHappiness(int32_t amount);
    // The day's ageing of the rows: new-team rows on the 1st of a month, the others daily, escalation on the 5th.
    void UpdateHappinessModifiers();
    // Whether he settles in at his team this month: a compatriot there, else his adaptability against a draw.
    bool IsSettlingIn() const;
    void RollMoveReluctance();
    // Once a year, for a player of his organisation's own club in a league that holds the roll: whether he would
    // leave his club (MoveFlag), his loyalty plus the league's bonus against a draw; everyone else is willing.
    void RollWillingToLeave();
    bool IsOpenToTalks() const;
    // The monthly ice-time review of an ambitious player: a complaint when he plays less than his role lets him
    // expect, a wish for more when he plays well above it; otherwise one such row goes. Nothing while he is
    // new to his club, hurt or back from a long injury, or before his club has played ten games.
    void CheckIceTime();

    // Scoring streaks (player_streaks.cpp), one running and one best ended streak per league and kind. Extends
    // (extend) or ends his running streak of the kind in the league: the new count while it grows, 0 when one
    // starts or none runs, the final count when it ends (the better of it and the old best is kept).
    int UpdateStreak(uint8_t kind, int32_t leagueId, bool extend);
    // His longest goal streak in the league that runs or ended in the year or later; 0 without one.
    int GetBestGoalStreak(int32_t leagueId, int32_t year) const;
    // After a regular-season game of the league (player_milestones.cpp): the news of each career total in the
    // league that reached a milestone figure in this very game. A total that jumped over a figure raises
    // nothing, so each milestone is told once. The game is the one whose lines he still holds.
    void CheckCareerMilestones(int32_t leagueId, const class Game* game);
    // His career counts in the league's regular seasons (lines of the regular season or of no kind), the sums of
    // SumCareerSkaterStats / SumCareerGoalieStats(leagueId, regular season, any team, any tournament) for the
    // three counts, read through KeptMilestoneCounts; goalie picks the goalie lines.
    CareerLeagueCounts GetCareerLeagueCounts(int32_t leagueId, bool goalie);
    // Drops the kept counts: his season lines were replaced wholesale (a read, a reset).
    void ForgetKeptCareerCounts() { KeptMilestoneCounts = KeptCareerCounts(); }

public:
    // Status tests of roster rules (player_roster_rules.cpp).
    // Whether he counts as a rookie in the league (the record books keep rookies apart).
    bool IsRookie(int32_t leagueId) const;
    // Whether his organisation's club may place him with one of its affiliates: the minor-option rule, or the
    // age up to which his contract returns him to his junior club.
    bool CanBeAssignedToAffiliate() const;
    // A player of the club's organisation at the rules' maximum age where over-age players are allowed.
    bool IsOverAgePlayer(const CTeam* team) const;
    // Whether his junior status (college, major junior, European junior) fits the league's kind.
    bool IsJuniorStatusCompatible(const class CLeague* league) const;
    // Whether he counts for the club's protection list in an expansion or dispersal draft.
    bool IsProtectionEligible(const CTeam* team, const class Draft* draft) const;
    // A season line of his in the league and year (year 0: any year).
    bool HasSeasonLineInLeague(int32_t leagueId, int32_t year) const;
    bool IsInOpenTradeOffer() const;
    bool IsOnTradingBlock() const;

    // Waivers (player_waivers.cpp). The season his waiver exemption ends (9999 none), from his first
    // professional season and his games in the first two leagues; season -1 is the current one.
    void UpdateWaiverSeason(int season);
    // Whether he must pass waivers to be sent down: playoffFreeze exempts everybody once his league's
    // playoffs have started (outside the first league); ownTeam asks as if he played for his organisation.
    bool IsWaiverEligible(bool playoffFreeze, bool ownTeam);
    bool IsOnWaivers() const;

public:
    // Clears a free-slot record (stat lines, scouting reports, lists, ratings) so it can become a new player;
    // keeps its id.
    void ResetForReuse();
    // Whether he counts against the active-roster limit of the team's league (his own team's league without
    // a team): under the two-way recall rule a two-way contract, or playing for a parent club of his
    // organisation's team, exempts him.
    bool CountsAgainstRosterLimit(const CTeam* team) const;

private:
    int HappinessRowCount() const;
    void AppendHappinessModifier(const Concern* concern, int32_t days);
    void RemoveHappinessRow(int row);

public:
    // Organisation and current team (player_franchise.cpp). On loan: he plays for a club other than his
    // organisation, and his organisation is none of that club's parent teams.
    bool IsLoaned() const;
    // Takes him off the franchise roster he stands on: his current club's while on loan, else his
    // organisation's (the first entry only).
    void RemoveFromFranchiseRoster();

public:
    // Club-bound generators (player_generation.cpp): a junior-league club's filler, a club's tryout and the
    // yearly intake of fourteen-year-olds. The caller appends the record to g_PlayerList first.
    void GenerateGenericTeamPlayer(const CTeam* team, bool bonus);
    void GenerateTryoutPlayer(int32_t position, int32_t team, bool fixedAge);
    void GenerateJuniorPlayer(int32_t team, int32_t age, bool capped);
    // Placement without a human decision (player_placement.cpp): a new fourteen-year-old joins a club of his
    // nation's under-15 league; an unattached player is offered to the candidate leagues (the active ones that
    // are neither playable nor college leagues, each with its active-club count in m_iWorkValue).
    void AssignToJuniorTeam();
    void PlaceUnattachedPlayer(QList<CLeague*> candidates);
    // Player type from his rating template (player_role_fit.cpp), and his reaction to being given a major
    // role: 0 acceptable, 1 unacceptable, 2 totally unacceptable.
    void IniTeamRoles();
    uint16_t GetRoleFit(uint16_t role) const;
    // His reaction to a supplementary role: 0 acceptable, 1 unacceptable.
    uint16_t GetSecondRoleFit(uint16_t role) const;
    // Report his reaction to the role to his happiness, then give it to him.
    void SetRole(int role);
    void SetSecondRole(int role);
    // The rich-text tooltip of his line mates with a chemistry of 50 or more.
    QString GetLineChemistryTooltip() const;

public:
    // Roster moves of the computer's clubs (stored from record version 24): the player recalled in his place while
    // he is on the injury list (-2 while a recall may still be linked to him, -1 none).
    int32_t InjuryReplacement = -1;
    // Counts up through a post-season; the start of his league's playoffs sets it back to 0 (stored from record
    // version 24).
    int32_t PostseasonCounter = 0;
    // Roster moves (player_roster_moves.cpp). SendDown moves him from the club to the major-junior club that
    // holds his rights (false, nothing changed, when none does).
    bool SendDown(CTeam* team);
    // His current club gives him a jersey number.
    void AssignJerseyNumber();
    // His regular-season games in the league over his career (skater or goalie lines by his position).
    int32_t GetLeagueGames(int32_t leagueId) const;
    // Dressing by hand (player_dressing.cpp). Dress: 2 when his team's league has no rules or its dressed maximum
    // is reached, 1 when he is a foreigner and the dressed foreigners have reached the team's foreigner limit;
    // otherwise he is dressed, his lines are marked for rebuilding, and -1 comes back. Scratch undresses him,
    // marks his lines and takes him off his team's line slots.
    int Dress();
    void Scratch();
    // Absences: at most one of each kind, vacation and international duty never together; an unfit mark draws
    // its 14 to 34 days.
    void AddAbsence(int kind);
    void RemoveAbsence(int kind);
    // After a move: vacation and international marks go, the roster status is cleared, and a club whose season
    // is over (or whose playoffs leave it no tournament) sends him on vacation.
    void ResetAbsences();
    void RemoveCaptaincy();
    // Closes every open offer that names him in a side's player list, and, with `asMainPlayer`, as its player (a
    // transfer's); the human manager whose own waiting offer it was hears it in a letter giving `reason` (one
    // sentence).
    void CancelTradeOffers(const QString& reason, bool asMainPlayer = true);
    // Forward line 0-3 or defence pair 0-3 at his club; 99 when he is in neither.
    int GetLineNumber() const;
    // Season change: withdrawn, declined and dead offers go, the offering club's reserved money comes back.
    void PurgeContractOffers();
    // Draft rights held by another club lapse two seasons after the draft (four for a European junior).
    void ExpireDraftRights(bool strict);
    // The club of the league that holds his draft rights there: it drafted him in one of the league's drafts, the
    // rights have not lapsed or been released, and he has neither played in the league nor joined that club's
    // organisation. -1 when none. Until they lapse, no other club of the league may sign him, whether or not its
    // rules keep the rights of players whose contracts end.
    int32_t DraftRightsHolder(const class CLeague& league) const;
    void RollCollegeStay();
    bool IsReadyToLeaveCollege(const class CLeague* league);
    void UpdateJuniorTeamLeague(const class CLeague* league);
    bool IsRestrictedByOtherTeam(const CTeam* team) const;
    QString GetJuniorStatusShortText() const;

    // Contract queries (player_contract_queries.cpp). The current contract is the first with status current.
    // Cap hit of the current contract: mode 0 the minimum-salary form, mode 2 real figures only while he plays
    // for his organisation, any other mode real figures; 0 without a contract.
    int32_t GetCurrentCapHit(uint16_t mode) const;
    // Cap room a send-down frees (the negated change when he comes up): the cap hit less what stays buried
    // above the minimum salary and the buried relief of his organisation's league; 0 without contract or rules.
    int32_t GetCapHitChangeOnAssignment(bool sendDown) const;
    // Salary of the current contract this season (or next): the major salary with his organisation or with
    // majorOnly, else the minor salary of a two-way contract when it is above 0; 0 without a contract.
    int32_t GetCurrentSalary(bool nextSeason, bool majorOnly) const;
    int32_t GetRemainingContractValue() const;
    // The ended contract with the latest end date after 1900 (the first on equal dates); null when none.
    const Contract* GetLastEndedContract() const;
    // "(money, n years)" of the contract made on that date; empty when none was.
    QString GetContractSummaryText(const QDate& date) const;
    // Whether he would sign with the club at all: his reluctance to move, lowered for a junior player from
    // outside North America, against the club's league's attraction; always within his club's continent.
    bool IsWillingToSignWith(const CTeam* team) const;
    // The same with what it looks up of the club taken once (SigningClubFacts, for a scan of many players).
    bool IsWillingToSignWith(const struct SigningClubFacts& club) const;

    // Contract types and eligibility (player_contract_types.cpp). The type of his next contract in the league
    // (ContractType): standard, entry level or junior.
    uint16_t GetContractNextTyp(int32_t leagueId) const;
    bool IsEntryLevelAgeEligible(const class CLeague* league) const;
    bool IsEntryLevelEligible(const CTeam* team) const;
    // Old enough for a one-way, young enough for a two-way contract in the league; false without a league.
    bool IsOneWayEligible(const class CLeague* league) const;
    bool IsTwoWayEligible(const class CLeague* league) const;
    void UpdateUnrestrictedStatus(const Contract& contract);
    QString GetJuniorStatusText() const;
    QString GetSigningAvailabilityText(const CTeam* team) const;

    // Qualifying offers, offer-sheet compensation and transfer fees (player_contract_types.cpp).
    int32_t GetQualifyingOffer(const class CLeague* league) const;
    QString GetQualifyingOfferText() const;
    QString GetOfferSheetCompensationText(const CTeam* team) const;
    int32_t GetTransferValue(const CTeam* buyer, double bonus) const;

    // Salary value and asking salary (player_salary_value.cpp). The yearly salary he is worth in the league,
    // as the team (may be null) sees him with asSeenByTeam; 0 without league or rules.
    int32_t CalculateSalaryValue(const class CLeague* league, const CTeam* team, bool asSeenByTeam, bool ownScaleOnly,
                                 bool entryTerms) const;
    // What he asks for his next contract in the league; may draw for a player with an organisation.
    int32_t GetAskingSalary(const class CLeague* league, const CTeam* team, bool ownScaleOnly = false,
                            bool entryTerms = false) const;
    // Appends his asking salary in the league to AskingSalaries (0 for a league that is not played).
    void AddAskingSalaryForLeague(int32_t leagueId);
    // The change of season: his asking salaries are worked out afresh, one per league in list order, when he has
    // no organisation (an organisation's player keeps none); a player still at work gets his own season update
    // first (UpdateForNewSeason).
    void RenewLeagueValues();
    // His own update for the new season: a player of 21 or more who plays for a senior league's club is no longer
    // a junior and loses his junior status.
    void UpdateForNewSeason();
    // His worth on the 0-10 scale for trades: held by team a, judged by team b; 0 without a's league or rules.
    double GetTradeRating(const CTeam* a, const CTeam* b) const;
    // His All-Star score in the league: regular-season ratings, games and points of the season.
    double GetAllStarScore(const class CLeague* league) const;

    // Daily routines (player_daily.cpp).
    void PayDailySalary();
    void ResetMonthlyCounters(bool withFlags);
    void ShrinkScoutingError();
    // The weekly step of other clubs' fully scouted reports on him (the clubs of his organisation apart): the
    // longer since the report's last pass, the likelier it goes stale. A stale report's error drifts out toward
    // his own scouting error, its ability estimate is taken anew with that error and the owner's league, and it
    // drops one level below fully scouted.
    void ProgressScoutReports();
    ScoutReport* GetUnownedScoutReport() const;
    // The day advance's per-player work of one day, in its fixed order (the month-end and season-change work
    // apart); playable tells whether he plays in a league simulated game by game. `report` gathers the lines
    // of the human club's development report on development days (null: the ageing runs without lines).
    void RunDailyRoutines(const QDate& today, bool playable, DevelopmentReport* report = nullptr);

    // Development days (player_development_day.cpp). Whether he concerns the human club (`humanClub`, null
    // none): his organisation is human-run, or that club holds his rights in its league.
    bool ConcernsHumanClub(const CTeam* humanClub) const;
    // "C Name (24), Club (LG)", or "C Name (24), Free Agent" without a club: the head of his report lines.
    QString GetDevelopmentReportHeader() const;
    // The month's raises as report text ("Acceleration + 2, Faceoffs + 1"); empty without any.
    QString GetMonthlyGrowthText() const;
    // On a development day of his league: his growth line and the ageing decline with its line.
    void RunDevelopmentDay(const QDate& today, DevelopmentReport* report);
    // The yearly retirement draws: unattached players on 1 January, everybody past his age limit on 30 June.
    void DrawRetirement(const QDate& today);

    // Contract demand (player_contract_demand.cpp). SetContractDemand fills the demand fields of the contract at
    // the index (salary, length, roles, clause wishes) and his two-way and league attitudes; an index outside
    // the list, or a contract whose club or league is missing, changes nothing. ownScaleOnly and entryTerms go
    // to GetAskingSalary. ReduceContractDemand lowers the demand after an offer of the given score (30: uneven
    // salary structure) and may set WillSign. The bridge rule: a young restricted player with a big demand may
    // ask for a short deal below it.
    void SetContractDemand(int contractIndex, bool ownScaleOnly, bool entryTerms);
    void ReduceContractDemand(int32_t score, int contractIndex);
    bool IsBridgeContractCandidate(const Contract& contract) const;
    bool RollBridgeContract(const Contract& contract) const;
    void ApplyBridgeContract(Contract& contract);

    // Contract talks (player_contract_talks.cpp); offers are addressed by their index in Contracts.
    // GetOfferValue is what the offer is worth to him (average salary weighed by roles, length, league and
    // clauses); it rewrites the offer's moods, role complaints and two-way acceptance. 0 for an index outside
    // the list or an offer whose club or league is missing.
    double GetOfferValue(int contractIndex);
    // How far the offer stands from acceptance: 0 acceptable, 1-28 by how far the demand exceeds the value,
    // 29 two-way refused or far too little, 30 uneven salaries; 99 for an index outside the list.
    uint16_t ScoreOffer(int contractIndex);
    // Whether offer a beats offer b (the best so far); both first take the larger demand and length of the two.
    bool IsBetterOffer(int candidateIndex, int bestIndex);
    // Every open offer is refused; the club's reserved money comes back for a user-run club or a signable offer.
    void CloseOpenOffers();
    // False once talks with the club were broken off (one of its offers refused).
    bool CanNegotiateWith(int32_t teamId) const;
    bool HasContractOffer() const;
    // Negotiation replies (player_negotiation_replies.cpp): whether a restricted player's qualifying offer in
    // the league may be two-way; false for an established player who has not been on waivers lately.
    bool MayGetTwoWayQualifyingOffer(const class CLeague* league) const;

    // Contract creation and upkeep (player_contract_creation.cpp). New contracts go to the end of the list.
    // CreateNewContract ends his current contract and gives him one with his organisation (nothing without
    // one): professional in a senior league makes an entry-level or standard contract at his demand, else a
    // junior contract; years 0 lets the rules and his demand choose. SetNewContractOfferIni appends the club's
    // open offer with his demand (nothing, with a trace line, for a missing club). GenerateFictionalContract
    // gives a new player a plausible running contract with the club; its minor salary never exceeds the major.
    void CreateNewContract(bool professional, uint16_t years, bool noEntryLevel, bool atLeastOneYear,
                           bool entryTerms = false);
    void SetNewContractOfferIni(int32_t teamId);
    void GenerateFictionalContract(CTeam* team);
    // Carries the current contract over into a new last element; the old one ends.
    void CopyContract();
    // An expansion pick's move of his contract: CopyContract, so the club he leaves keeps its entry (ended), and
    // the copy that carries on names the picking club and the day of the pick. Nothing without a current contract.
    void CarryContractTo(int32_t teamId, const QDate& date);
    // Open offers of existing clubs become withdrawn, and the club's offered money falls by their salary.
    void WithdrawContractOffers();
    void ClearChosenOffers();
    // Empties the contract list (a world being made).
    void ClearContracts();
    // A player of a historical league that folds (1925, 1978): released, or appended as {his id, tag} to the
    // dispersal list whose tag names the club the caller moves him to.
    void ReleaseForFoldedLeague1925(QList<QPair<int32_t, int32_t>>& dispersal);
    void ReleaseForFoldedLeague1978(QList<QPair<int32_t, int32_t>>& dispersal);

    // Whether the club (teamId 0 or more; its own league counts), or with teamId -1 any club of the league, may
    // sign him today (player_signability.cpp). False for a retired player, for a club without a league and
    // when neither a club nor a league is given.
    bool IsSignableBy(int32_t teamId, int32_t leagueId) const;
    // IsSignableBy(the club's id, -1) with what it looks up of the club taken once (for a scan of many players).
    bool IsSignableBy(const SigningClubFacts& club) const;
    // Ends his bond with the club he plays for and his organisation (player_release.cpp): roster places,
    // captaincy, lines, waivers, trading block, trade offers and his signed contracts; his rights in his
    // organisation's league are released when that league has free agency or he is released (released), unless
    // keepRights. The transaction (a release, or a contract ended) is written only when the organisation has a
    // league.
    void Release(bool released, bool keepRights);

    // Retirement (player_retirement.cpp). Whether a veteran the computer would waive or send down retires
    // instead: from 34, with 900 games (a goalie 500) in top-level leagues, one draw against his age and
    // ambition. Retire ends his career: he leaves every roster, line, list, offer, draft pool and trading block,
    // his contracts end and his open offers are withdrawn; on 30 June he is archived at once, on other days
    // a retirement transaction is written and the season rollover archives him.
    bool DecidesToRetire() const;
    void Retire();
    // Moves a retired player to the retired list (player_retirement_archive.cpp): about one in 75 of 22 or
    // more first becomes a scout or assistant coach; his old slot gets a free placeholder and every trade
    // history entry, transaction, award row and retired number naming his old id is rewritten; each club he
    // wore a number for considers retiring it. In the standard game mode a player who never played in a
    // playable league is recycled instead. team may be null (his latest season line's club stands in).
    void ArchiveRetiredPlayer(CTeam* team, bool recordTransaction);
    // Holds every list of the record at its length, values unchanged, and shares its contracts' salary tables: an
    // archived record keeps them for good and takes nothing new, while the lists grew in his career to room for
    // more; an active record is squeezed once a season, so that what a long career keeps is held as a load holds
    // it. Pointers into the lists do not survive it.
    void SqueezeLists();

    // Draft selection (player_draft_selection.cpp): the pick is written into his draft history; in an entry
    // draft the club gets his rights and he leaves the pool and the clubs' draft lists, in the initial draft
    // of a new world he joins the club at once; an expansion pick is left to its caller.
    void ApplyDraftSelection(Draft* draft, CTeam* club);
    // Drafted (his rights held now), he leaves the pool and the draft lists of every other entry draft of a league
    // that holds his rights.
    void LeaveDraftPoolsOfHeldRights(const Draft* drafted);

    // Signing (player_signing.cpp): the offer, one of his own contracts, becomes his current contract with its
    // club. placed: he joins the club's team at once even where the computer places its players; news: a
    // league news item may follow for a player of note. A contract that is not his, or whose club is
    // missing, changes nothing.
    void SignWithTeam(Contract* contract, bool placed, bool news);

    // The day's look at his offers (player_contract_offers.cpp): a free agent chooses among his standing
    // offers, waits the days of his answer and signs, or lowers his asking salaries when nobody offers; a
    // player with an organisation answers its extension offers and weighs the offers of other clubs.
    void ProcessContractOffers();
    // The day's fall of an unwanted free agent's asking salaries: the leagues in which it falls (active, of
    // rules, in their off-season) with their minimum salary, and the day's factor. Taken once for a day's pass:
    // answering offers changes no league's season or rules.
    struct AskingFall
    {
        double factor = 1.0;
        QVarLengthArray<QPair<int32_t, int32_t>, 64> leagues;  // league id and minimum salary, in id order
    };
    static AskingFall AskingFallToday();
    // Whether ProcessContractOffers may change anything of him today: a free agent with no contract from the first
    // live one on weighs no offer, and then only an asking salary the day's fall moves is changed. Pure reads.
    bool MayAnswerOffers(const AskingFall& fall) const;

public:
    // Career questions (player_career_questions.cpp). Season lines are the goalie lines of a goalie and the
    // skater lines of anybody else.
    // The league of the club he plays for; null without a club or league.
    CLeague* GetTeamLeague() const;
    // Whether he has an all-star game line of his club's league in the current season.
    bool IsAllStarThisSeason() const;
    // Whether a season line of his lies in an existing college league.
    bool HasCollegeSeasonLine() const;
    // His season lines (every kind and year) in existing college leagues, in existing senior leagues, and in
    // the league of that id.
    uint16_t CountCollegeSeasonLines() const;
    uint16_t CountSeniorSeasonLines() const;
    uint16_t CountSeasonLinesInLeague(int32_t leagueId) const;
    // Whether the Hall of Fame counts him among its inductees (held by retired-list index).
    bool IsInHallOfFame() const;
    // This season's salary of his current contract with his organisation; 0 without a contract.
    int32_t GetOrganisationSalary() const;

public:
    // --- Trade AI's values of a player (player_trade_value.cpp)
    // His worth on the 0-10 scale: `team` decides the league's salary scale (and a discount when it is not
    // his organisation), `viewer` whose view of his ability and potential counts.
    double GetTradeValue(const CTeam* team, const CTeam* viewer) const;
    // Younger than 26 with a true potential above 9.25, or above 8.75 as the franchise player.
    bool IsUntouchableProspect() const;
};

// The player files. Readers accept record versions 0 to CPlayer::kRecordVersion and change nothing unless the
// whole file was read; a damaged, short or newer file gives false and a trace line. Writers write the newest
// version.
// "players.dat" (active list, retiredList false) and "retired.dat" (retired list, retiredList true): the
// players are appended in file order with InRetiredList set by the list. Either file may hold its records in the
// compact form, which the writers write, or in the stream form of the earlier builds.
bool readPlayersFile(QDataStream& in, QList<CPlayer*>& players, bool retiredList, int32_t* versionOut = nullptr);
bool writePlayersFile(QDataStream& out, const QList<CPlayer*>& players);
// "scouting.dat": one block of scouting reports per active player, appended to his reports.
bool readScoutingFile(QDataStream& in, const QList<CPlayer*>& players);
// The reports of "scouting.dat" read apart from the world (a load reads them on a thread of its own, before the
// players and the staff they name are read): the blocks one after the other, their scouts not yet looked up.
// What is still held when it goes is freed.
struct ScoutingFileRead {
    ScoutingFileRead() = default;
    ~ScoutingFileRead();
    ScoutingFileRead(const ScoutingFileRead&) = delete;
    ScoutingFileRead& operator=(const ScoutingFileRead&) = delete;

    int32_t version = 0;
    QList<ScoutReport*> reports;
    QVector<int> blockEnds;  // where each block's reports end in `reports`
};
// Reads the whole file's blocks; false, with a trace line, when they could not be read.
bool readScoutingRecords(QDataStream& in, ScoutingFileRead& read);
// Appends each block to the reports of the player at its place and looks up their scouts; false, with a trace line
// and nothing taken, when the file holds blocks for another number of players. `read` holds nothing afterwards.
bool takeScoutingRecords(ScoutingFileRead& read, const QList<CPlayer*>& players);
bool writeScoutingFile(QDataStream& out, const QList<CPlayer*>& players);
// "line_chemistry.dat": one block per active player, then one per retired player; each player's line
// chemistry is replaced by his block. Read it after both player lists.
bool readLineChemistryFile(QDataStream& in, const QList<CPlayer*>& active, const QList<CPlayer*>& retired);
bool writeLineChemistryFile(QDataStream& out, const QList<CPlayer*>& active, const QList<CPlayer*>& retired);
