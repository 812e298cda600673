// CPersonal: a staff member or a human manager, with his ratings, job-market data, settings and records.
#pragma once

#include "world/counted_flag.h"
#include "world/person.h"
#include "world/stat_lines.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <future>
#include <memory>

class CLeague;
class CPlayer;
class CTeam;
class NewsSubscription;
class Region;
class Shortlist;
class QDataStream;
class QImage;

// How many times a staff member's human-manager flag changed in the program's run: the kept places of the human
// managers (world/staff_day_places.h) are taken again when it moved.
inline uint64_t g_humanManagerChanges = 0;

// One player-evaluation philosophy of a staff member. The six trait values are 2 for the primary trait,
// 1 for the secondary one and 0 for a trait not used.
struct StaffPhilosophy {
    uint16_t offensiveMental = 0;
    uint16_t offensiveSkill = 0;
    uint16_t defensiveMental = 0;
    uint16_t defensiveSkill = 0;
    uint16_t goalieMental = 0;
    uint16_t goalieSkill = 0;
    int32_t index = 0;  // position in the owner's vector
    int32_t philosophyInt1 = -1;
    QString name;
    uint16_t philosophyWords[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t philosophyInt2 = -1;
};

// Plain class without virtual operations, like CPerson. Player references (the scouting lists, the stored
// player list and the shortlists) are held as player ids, -1 for an empty entry; see shortlist.h.
class CPersonal : public CPerson
{
public:
    // The staff member with this id (his index in g_PersonalList); null for any other id.
    static CPersonal* get(int32_t id);
    // His index in g_PersonalList: his id when the list holds him there, else the first place that holds him
    // (a search of a list that grows with the years); -1 when it does not hold him.
    static int32_t placeOf(const CPersonal* person);

    static constexpr int kAssignmentColumns = 21;
    static constexpr int kDelegationRowLength = 10;  // team id and nine task flags

    CPersonal();
    ~CPersonal();
    CPersonal(const CPersonal&) = delete;
    CPersonal& operator=(const CPersonal&) = delete;

    // The staff record of "personal.dat". Load reads the layout of g_iPersonalFileVersion into a newly
    // constructed object; both are always true (a record cut short reads its missing items as zero, false
    // or empty; the file reader below notices the short stream).
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    // The profile password, held only as a salted verifier. An empty text clears it; with no password
    // set only the empty text is accepted.
    void SetPassword(const QString& password);
    bool CheckPassword(const QString& password) const;
    bool HasPasswordVerifier() const;  // passwordVerifier holds a verifier (not a clear text)

    bool SeesAllRatings() const { return commissionerMode; }
    // The league of his team, or null when the team, its league id or the league is missing.
    CLeague* GetLeague() const;

    void AddPhilosophy(const QString& philosophyName, uint16_t offSkill, uint16_t offMental, uint16_t defSkill,
                       uint16_t defMental, uint16_t goalieSkillValue, uint16_t goalieMentalValue);

    // The task delegation table of the further teams of his organisation.
    void RebuildDelegation();
    void SetDelegationFlag(int row, int column, int value);
    bool GetDelegationFlag(int32_t teamIdToFind, int column) const;

    // A picture in the open game's folder; nothing happens while no game is open.
    QString CreateGeneratedPicture();
    // One picture shared by every staff member: the person's picture, or the default staff picture.
    const QImage& GetPhotoPixmap();

    // The scouting assignment row. Booleans are stored inverted: 0.0 for on, 1.0 for off.
    double GetScoutingAssignmentValue(uint16_t row, uint16_t column) const;
    void SetScoutingAssignment(int32_t regionId, int32_t leagueId, int32_t teamIdValue, int32_t draftIndex,
                               int32_t earliestBirthYear, int32_t latestBirthYear, int32_t position,
                               bool rightsAvailable, bool forAbility, double minAbility, double maxAbility,
                               double minPotential, double maxPotential, int32_t daysLeft, bool forQuality,
                               bool excludeForeigners, bool shortlist, int32_t frequency, bool freeAgents,
                               bool addToShortlist, bool onlyImpendingFreeAgents);
    void ClearScoutingAssignment();
    // Replaces value i of the assignment row; an index past the row changes nothing.
    void SetScoutingAssignmentValue(int i, double value)
    {
        if (i >= 0 && i < scoutingAssignment.size())
            scoutingAssignment[i] = value;
    }
    // The assignment and the length left as the staff tables show them (personal_scouting.cpp).
    QString GetScoutingAssignmentText() const;
    QString GetScoutingLengthText() const;
    // A single-player assignment: the player first, then his teammates in the assignment's order.
    void ScoutPlayer(const CPlayer* player);
    // The weekly step (personal_scouting_week.cpp): 0 nothing to report, 1 a report is due, 2 the assignment
    // has ended. playerId receives a single-player assignment's player on 1 and 2.
    uint16_t RunScoutingWeek(int32_t& playerId);
    // The weekly step of a league's central scout over the league's central scouting list; his reports belong
    // to no club.
    uint16_t RunCentralScoutingWeek(int32_t& playerId, const CLeague* league);
    bool IsPlayerInAssignment(const CPlayer* player) const;
    uint16_t GetPlayersPerWeek(const Region* region, const CLeague* league, const CTeam* team) const;
    bool IsInScoutingArea(const Region* region, const CLeague* league, const CTeam* team) const;

    // The news subscriptions: an id already in the list is skipped, keeping the flags it has.
    void AddLeagueSubscription(int32_t subscribedId, const bool flags[8]);
    void AddTeamSubscription(int32_t subscribedId, const bool flags[8]);
    void AddTournamentSubscription(int32_t subscribedId, const bool flags[8]);
    // Whether a subscription of the league, team or tournament id (-1: not asked) holds the message category;
    // the lists are asked in that order. A category outside the eight is never subscribed.
    bool IsSubscribed(int32_t leagueId, int32_t teamId, int32_t tournamentId, int32_t category) const;

    // The shortlists (personal_shortlists.cpp). An index outside the list changes nothing and answers false;
    // a null player likewise. A player may stand on one list more than once.
    void CreateShortlist(const QString& shortlistName);
    void DeleteShortlist(int index);
    void ClearShortlist(int index);
    void AddToShortlist(int index, const class CPlayer* player);
    // The first entry of the player on that list, or on every list.
    void RemoveFromShortlist(int index, const class CPlayer* player);
    void RemoveFromAllShortlists(const class CPlayer* player);
    // On that list; with a negative index, on any list.
    bool IsOnShortlist(const class CPlayer* player, int index) const;

    QList<Shortlist*> shortlists;  // owned
    QList<NewsSubscription*> leagueSubscriptions;  // owned
    QList<NewsSubscription*> teamSubscriptions;  // owned
    QList<NewsSubscription*> tournamentSubscriptions;  // owned
    uint16_t storedWord1;
    QList<double> scoutingAssignment;  // one row of kAssignmentColumns values while hasAssignment is set
    uint16_t hasAssignment;
    uint16_t scoutingPosition;
    QDate assignmentStart;
    QList<int32_t> scoutCandidates;
    QList<int32_t> scoutedPlayers;
    StaffSeasonRecord seasonTotals;
    QList<StaffSeasonRecord*> seasonRecords;  // owned; may hold empty entries
    QList<int32_t> storedPlayerList;
    uint8_t unsavedByte1;
    uint8_t unsavedByte2;
    bool breakOnDayToDayInjury;
    bool breakOnInjury;
    bool breakOnPersonalMessage;
    bool breakOnTradeProposal;
    bool storedFlag1;
    bool breakOnInjuryListReturn;
    int32_t injuryFilter;
    int32_t dayToDayFilter;
    bool aiLineups;
    bool aiRosterMoves;
    bool aiTransactions;
    bool aiTrades;
    bool aiTactics;
    bool aiDraft;
    bool aiScouting;
    bool aiTraining;
    bool coachGames;
    bool useHumanLines;
    bool showPreGameScreen;
    bool showPostGameScreen;
    QDate lastJobChange;
    uint16_t stopSimulation;
    uint16_t reputation;
    uint16_t confidence;
    QList<int32_t> unsavedList;
    uint16_t contractYears;
    int32_t offerSalary;
    uint16_t offerYears;
    uint16_t talkRoundsLeft;
    bool dealAgreed;
    int32_t lastDemandSalary;
    uint16_t lastDemandYears;
    uint16_t jobHistoryCount;
    QList<int32_t> jobHistory;  // rows of eight values
    int32_t scoutingRegionId;
    int32_t scoutingStateId;
    bool staffRetired;
    int32_t salaryPaid;
    uint16_t storedWord2;
    bool usePassword;
    QString passwordVerifier;  // never the password itself (SetPassword)
    uint16_t storedWord3;
    uint16_t storedWord4;
    QList<int32_t> storedIntList1;
    uint16_t storedWord5;
    int32_t formerPlayerId;  // a former player: his index in the retired player list; -1 none
    QList<int32_t> storedIntList2;  // pairs
    uint16_t storedWord6;           // number of pairs in storedIntList2
    int32_t storedInt2;
    bool storedFlag2;
    uint16_t patience;
    uint16_t financialPatience;
    uint16_t negotiating;
    uint16_t playerManagement;
    uint16_t discipline;
    uint16_t selfPreservation;
    uint16_t storedRating;
    uint16_t offensivePreference;  // 0 very defensive .. 4 very offensive
    uint16_t physicalPreference;   // 0 very physical .. 4 very non-physical
    uint16_t coachingDefense;
    uint16_t coachingForwards;
    uint16_t coachingGoalies;
    uint16_t coachingProspects;
    uint16_t offensiveSkills;
    uint16_t defensiveSkills;
    uint16_t physicalTraining;
    uint16_t tactics;
    uint16_t ingameTactics;
    uint16_t motivation;
    uint16_t trainerSkill;
    uint16_t evaluateAbilities;
    uint16_t evaluatePotential;
    uint16_t storedWord7;
    ClubIdField nationalTeamId;  // the national team he works for, -1 none; counted so the staff lists by team follow it
    bool storedFlag3;
    uint16_t storedWords[5];
    bool doNotDisturb;
    uint16_t shopUses;  // how often the manager has shopped a player of his club (the player menu allows three)
    uint16_t unreadMessages;  // inbox links not yet read; the delivery raises it, the inbox lowers it
    QString storedText;
    int32_t storedInt3;
    bool active;
    uint16_t storedWord9;
    CountedFlag<&g_humanManagerChanges> humanManager;
    bool commissionerMode;
    int32_t salary;
    int32_t storedInt4;
    QVector<StaffPhilosophy> philosophies;
    bool unsavedFlag;
    bool mayBeDismissed;
    QList<uint16_t> delegation;  // rows of kDelegationRowLength values
    // Scratch key of the staff orders (LessByStaffSortKey): each routine writes it just before it sorts; not stored.
    int32_t sortKey = 0;
    // The continue driver's memory of stops the manager cannot clear himself: the year his career was last drawn on
    // 1 July and the season whose end-of-season summary he was last shown (-1 none; both kept in "world.dat", not
    // in this record, so that a save and load on the day neither repeats nor skips them), and the day and kinds
    // (ContinueEventStop bits) of the calendar stops already shown that day (not stored), so that each holds the
    // world for one run only.
    int32_t careerDrawYear = -1;
    int32_t seasonSummaryYear = -1;
    QDate eventStopDay;
    uint8_t eventStopsShown = 0;

public:
    // Season records of games (personal_season_records.cpp). Kinds: 1 regular season, 4 pre-season,
    // 5 playoffs, 8 relegation.
    // His first season record of the season for the league or competition (leagueId 9999: by competition),
    // team and kind; null when none.
    StaffSeasonRecord* FindSeasonRecord(int32_t leagueId, int32_t competitionId, int32_t teamId, int32_t season,
                                        int32_t kind) const;
    // One more than the highest order number among his records of that league (-1 any), season and kind; 0
    // without one.
    uint16_t GetNextSeasonRecordOrder(int32_t leagueId, int32_t season, int32_t kind) const;
    // Adds a game's staff result to his record of the current season (created when missing). Only regular-season,
    // pre-season, playoff and relegation games are kept.
    void AddGameToSeasonRecord(const StaffSeasonRecord& result, const class Game& game);

public:
    // Season evaluation (personal_season_evaluation.cpp). Scores sum wider than their stored 16 bits and stay
    // at 65535 instead of wrapping.
    // Fills `out` (emptied first), newest first, with his records of the league, team and competition (-1: any)
    // and kind (0: any); the list refers to his records.
    void CollectSeasonRecords(QList<StaffSeasonRecord*>& out, int32_t leagueId, int32_t teamId, int32_t kind,
                              int32_t competitionId) const;
    uint16_t GetCareerScore() const;
    // The points (event 0-11) one season scores: GM of the year 1, made the playoffs 2, winning record 3,
    // points percentage .600 4, first place 5, reached the final 6, champion 11, losing record -1, missed the
    // playoffs -2, points percentage .400 -3, last place -4, the owner's goal 0 to 8. With recalculate the
    // record's own team and year are asked, else his team now; 0 whenever the answer cannot be known.
    int ScoreSeasonEvent(int event, const StaffSeasonRecord* record, bool recalculate) const;
    // Scores this season (or, with recalculate, every season afresh), then updates his reputation.
    void RateSeason(bool recalculate);
    // Raises (never lowers) his reputation to the value of his world score.
    void UpdateReputationFromRecords();
    // 0-100 from the table of score sums (at least 11 gives 1, 600 or more 100).
    static int GmScoreForSum(double sum);
    int GetGmScore(int32_t leagueId) const;
    // The sum of his scores weighted by the level of each record's league; records of no league are skipped.
    double GetWorldScoreSum() const;
    uint16_t GetWorldScore() const;
    // Seasons among his league records (no competition) of the league or the team.
    uint16_t CountSeasonsInLeague(int32_t leagueId) const;
    uint16_t CountSeasonsWithTeam(int32_t teamId) const;
    // The yearly growth of his ratings from his season's score (managers) or by chance; never above 20.
    void DevelopRatings();

public:
    // Pay and contract talks (personal_contracts.cpp).
    // The yearly salary he asks of a club of the league, rounded up; 0 without a league and for owners and
    // commissioners. Draws from the program-wide generator.
    int32_t GetSalaryDemand(const CLeague* league) const;
    // One day of his salary: his club's staff salary costs grow by it, salaryPaid by its whole part.
    void PayDailySalary();
    // One round of the human manager's (g_CurrentManagerIndex) talks with this owner: the owner's answer.
    // `opening` for the first call, `repeat` when the screen asks again without a new demand.
    QString NegotiateJob(int32_t demandedSalary, uint16_t demandedYears, bool opening, bool repeat);
    // Marks done the job offers in his inbox that wait for an answer.
    void AcknowledgeHiredMessages();
    // The contract years kept for a new contract of `seasons` seasons that the club signs today. The running season
    // counts as the first, except once the club's league has played it out and the change of season, which counts
    // every contract down, is still to come (a job taken in June): then the seasons start with the next one.
    static uint16_t ContractYearsSignedToday(const class CTeam* club, int32_t seasons);

    // Joining and leaving clubs (personal_hiring.cpp). Nothing happens without a club.
    // He becomes the club's general manager (and head coach unless one is kept) at his demanded salary.
    void HireByTeam(class CTeam* team, bool postRulesNews, bool keepHeadCoach);
    // He leaves his club, which the computer runs again.
    void LeaveTeam();
    // A human manager takes the club over at once, its general manager and head coach dismissed. A club without
    // an owner or a general manager is left alone (false).
    bool TakeOverTeam(class CTeam* team);
    // Whether he would work for the club: for a league above level 0.9 anybody; below that only a reputation
    // under 75, 50, 40, 35 or 20 for levels above 0.75, 0.6, 0.5, 0.4 and at most 0.4. No club or league: false.
    bool IsWillingToJoin(const class CTeam* team) const;
    // The league-level band of the clubs that offer him a job, by his reputation.
    double GetJobOfferLevelFloor() const;
    double GetJobOfferLevelCeiling() const;
    // An unemployed human manager is offered the post of the qualifying club whose owner trusts its general
    // manager least; that manager is dismissed. The club, or null when none qualifies.
    class CTeam* SeekJobOffer();

public:
    // Job history (personal_job_history.cpp): one row of kJobHistoryRowLength values per job, oldest first:
    // team id, salary at the start, start year, month and day, end year, month and day (-1 while it lasts).
    static constexpr int kJobHistoryRowLength = 8;
    void AddJobHistoryEntry(int32_t teamId, int32_t salary, int32_t year, int32_t month, int32_t day);
    // Ends his latest job at today's date; nothing without rows.
    void CloseJobHistoryEntry();
    // A value of the history; 0 outside it.
    int32_t GetJobHistoryValue(int row, int column) const;
    // Replaces an element of the job history; one past the table changes nothing.
    void SetJobHistoryValue(int row, int column, int32_t value)
    {
        const int at = row * kJobHistoryRowLength + column;
        if (row >= 0 && column >= 0 && column < kJobHistoryRowLength && at < jobHistory.size())
            jobHistory[at] = value;
    }
    // Writes the salary of his latest row; nothing without rows.
    void SetLastJobSalary(int32_t newSalary);
    // The latest start date among the rows whose start year, month and day are all 0 or more; a null date
    // when there is none.
    QDate GetLatestJobStart() const;
    // The ten-pair list: ten pairs (-1, 0), or empty.
    void ResetPairList();
    void ClearPairList();

public:
    // The end of a working life (personal_career.cpp).
    // The yearly retirement draw of an old staff member: past the age limit of his job (64 for general
    // managers and scouts, 59 for the others) the chance grows by 10 in 100 a year (5 for scouts). A retiring
    // member leaves his club's seats, ends his latest job, starts the retirement story of a general manager
    // or head coach and is marked retired; true then.
    bool CheckRetirement();
    // The human manager's career ends now: never before his twentieth season, always from his thirtieth, by
    // a draw in between (5 in 100 in the twentieth, 10 more each season after).
    bool IsCareerOver() const;
    // Whether his reputation falls short of the level of the team's league (a missing team or league reads
    // as level 0).
    bool IsReputationBelowLeague(const class CTeam* team) const;

public:
    // The owner's review of his club's general manager (personal_owner_review.cpp), called on the owner's
    // record: monthly during the regular season (seasonEnd false), and once more when the season ends.
    void ReviewGeneralManager(bool seasonEnd);

public:
    // Making a staff member that no database supplies (personal_generation.cpp). CreateFictionalStaff fills
    // this freshly constructed record for the job (-1: assistant coach or scout, by his ratings) and the team
    // index (-1: none) in the league (null: the team's, else the top league); the same seed gives the same
    // staff member.
    void CreateFictionalStaff(int32_t newJob, int32_t teamIndex, CLeague* league);
    // A new member at the end of the staff list (his id his index), filled by CreateFictionalStaff; the staff's kept
    // places take him in (staff_day_places::noteAppended).
    static CPersonal* AppendFictionalStaff(int32_t newJob, int32_t teamIndex, CLeague* league = nullptr);
    // Every rating still 0 gets a random value by his nation's strength and his job; with the flag his
    // reputation is set too (when still 0 and he works for an existing team, unless a general manager).
    void GenerateMissingRatings(bool withReputation);
    // Sets and returns the reputation from his job, ratings and age.
    uint16_t CalculateReputation();
    // When all nineteen generated ratings are exactly 10 (an imported default), each gets a value 6 to 16.
    void RandomizeDefaultRatings();
    // The fixed ratings of a newly created human manager.
    void SetStartingManagerRatings();
    // Appends the fourteen player-evaluation philosophies every coach starts with, named after two rating
    // categories: the first named weighs 2, the second 1.
    void AddStandardPhilosophies();
    // The standard philosophies he does not hold yet (by name), appended in their order: a coach made with
    // them keeps one of each.
    void AddMissingStandardPhilosophies();

public:
    // Display texts (personal_texts.cpp). Preference words are empty outside 0 to 4.
    QString GetPhysicalPreferenceText() const;
    QString GetOffensivePreferenceText() const;
    // The word for the financial patience when asked, else for the patience.
    QString GetPatienceText(bool financial) const;
    // The word for an owner's confidence (0 to 100) in his general manager.
    QString GetConfidenceText() const;
    // First name, nickname in double quotes and last name; first and last name without a nickname.
    QString GetNameWithNickname() const;
    // The top bar's links naming the manager and describing his job, team, age and salary. Each comes from a
    // ring of three results per operation: a result stays valid until the operation has run three more times.
    const QString& GetTopBarNameLink() const;
    const QString& GetTopBarInfoLink() const;
};

// What the staff code reads of the clubs and the screens; the club and helper objects install these.
// A hook left null reads as a world without that club data.
struct StaffWorldServices {
    int32_t (*teamLeagueId)(int32_t teamId) = nullptr;                // -1 when none
    void (*farmTeamIds)(int32_t teamId, QList<int32_t>& out) = nullptr;  // the teams whose parent it is
    const QImage* (*defaultStaffPicture)() = nullptr;                  // null when none is loaded
};
extern StaffWorldServices g_StaffWorldServices;

// Index of the human manager of the shown game in g_PersonalList; 0 when no game is open.
extern int32_t g_CurrentManagerIndex;

// The record version written into "personal.dat".
constexpr int32_t kPersonalFileVersion = 13;

// Reads "personal.dat" (record version, count, staff records): keeps the version in
// g_iPersonalFileVersion, appends the staff members to g_PersonalList, rebuilds g_HumanManagerList and
// gives the first active human manager a shortlist when he has none (giveManagerDefaultShortlist). A damaged,
// short or later-version file gives false and a trace line and leaves the lists as they were.
bool readPersonalFile(QDataStream& in);

// "personal.dat" read on a thread of its own from a file, beside the load's other files: its records, and what building
// them would have changed program-wide, are held until taken. A staff record keeps only the ids of players the list
// holds; they are sifted where the records are taken.
class StaffFileAhead
{
public:
    explicit StaffFileAhead(const QString& path);
    // Waits for the thread; records not taken are let go, and nothing of them reached the world.
    ~StaffFileAhead();
    StaffFileAhead(const StaffFileAhead&) = delete;
    StaffFileAhead& operator=(const StaffFileAhead&) = delete;

    // On the main thread, where the load reads the file: what readPersonalFile on the whole file would have left
    // there, and true, when the file was read whole (every record, nothing after them). False leaves everything as
    // it was, for a reading in place (which gives a damaged file's failure as it always did).
    bool take();

private:
    struct Read;
    std::future<std::unique_ptr<Read>> m_read;
};
// Writes the newest version, the length of g_PersonalList and every staff member in list order (an empty
// entry as a default record, so the ids stay the positions).
bool writePersonalFile(QDataStream& out);

// Fills g_HumanManagerList with the staff members of g_PersonalList that a user plays, in list order.
void rebuildHumanManagerList();
// The first human manager of g_PersonalList who has not retired gets a shortlist named "Shortlist" when he
// has none.
void giveManagerDefaultShortlist();
