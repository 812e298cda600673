// CTeam: one club, All-Star team or national team, with its season records, line slots and the records nested in it.
#pragma once

#include "world/club_members.h"
#include "world/teams/draft_pick.h"
#include "world/stat_lines.h"

#include <QtGui/QColor>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>
#include <initializer_list>
#include <memory>

class TeamPlayerReferences;
class CLeague;
class Continent;
class Contract;
class Draft;
class Region;
class RightsWalkMemo;
class CPlayer;
class CTeam;
class CTactic;
class Draft;
class CTournament;
class Nation;
class QDataStream;
class QImage;
class ScoutReport;
class TradeOffer;

// Values of CTeam::teamType. Each type has its own list and id space (g_TeamList, g_AllStarTeamList,
// g_NationalTeamList); a team's id is its index in its own list.
enum TeamType : uint16_t { TEAM_TYPE_CLUB = 0, TEAM_TYPE_ALL_STAR = 1, TEAM_TYPE_NATIONAL = 2 };

// The management tasks a human manager may keep for himself or leave to the computer.
enum TeamControlTask : int {
    TASK_LINEUPS = 0,
    TASK_ROSTER_MOVES = 1,
    TASK_TRANSACTIONS = 2,
    TASK_TRADES = 3,
    TASK_TACTICS = 4,
    TASK_DRAFT = 5,
    TASK_SCOUTING = 6,
    TASK_TRAINING = 7,
    TASK_SHOW_GAMES = 8
};

// Positions of CTeam::coachingStaffSlots.
enum CoachingStaffSlot : int {
    COACH_SLOT_OFFENSIVE = 0,
    COACH_SLOT_DEFENSIVE = 1,
    COACH_SLOT_GOALIE = 2,
    COACH_SLOT_SKILL = 3,
    COACH_SLOT_TRAINER = 4,
    COACH_SLOT_COUNT = 5
};

// How well a team knows one tactic.
struct TacticFamiliarity
{
    int32_t tacticId = -1;  // index in g_TacticList
    uint16_t gap = 100;     // 0 fully learned, 100 not learned at all
    bool flag = false;
};

// One colour set of the team's uniforms.
struct UniformColours
{
    static constexpr int kColourCount = 8;
    uint16_t key = 0;
    QColor colours[kColourCount];
};

// One retired or honoured jersey number.
// personId names the player one way for every writer and reader: an active player by his id (0 or more),
// a player of the retired list by the complement of his index there (-1 - index). Use the helpers.
struct RetiredNumber
{
    enum Kind : uint16_t { Retired = 0, Honoured = 1 };
    uint16_t year = 0;
    uint16_t number = 0;
    uint16_t kind = Retired;
    int32_t personId = -1;

    static int32_t PersonOfActivePlayer(int32_t playerId);
    static int32_t PersonOfRetiredPlayer(int32_t retiredIndex);
    // The player the entry names; null when the value names nobody.
    CPlayer* Person() const;
    // Rewrites the entries of every team that name the active player to his new place in the retired list.
    static void MovedToRetiredList(QList<CTeam*>& teams, int32_t playerId, int32_t retiredIndex);
};

// The honour criteria a player's career with a team reaches (met) and nearly reaches (near, three quarters).
struct BarCountResult
{
    bool valid = false;
    int met = 0;
    int near = 0;
};

// One past season of a team. Owned by the team's season record list.
class TeamSeasonRecord
{
public:
    explicit TeamSeasonRecord(int32_t teamId = -1);

    // Reads the record as a team file of recordVersion holds it; false when the stream failed.
    bool Load(QDataStream& in, int32_t recordVersion);
    bool Save(QDataStream& out) const;

    int32_t seasonYear = -1;
    TeamStatLine statLine;  // only kind, tournament id and statistic counters 1-9 are stored
    QString name;
    QString nickname;
    QString abbreviation;
    int32_t teamId = -1;
    int32_t storedId1 = -1;
    int32_t leagueId = -1;
    int32_t conferenceIndex = -1;
    int32_t divisionIndex = -1;
    int32_t storedId2 = -1;
    int32_t storedInteger = 0;
    int32_t averageAttendance = 0;
    bool playoffParticipant = false;
    bool storedFlag = false;
    bool champion = false;
    uint16_t standingsPosition = 0;
    uint16_t regulationWins = 0;
    uint16_t regulationLosses = 0;
    uint16_t ties = 0;
    uint16_t overtimeWins = 0;
    uint16_t overtimeLosses = 0;
    uint16_t shootoutWins = 0;
    uint16_t shootoutLosses = 0;
    uint16_t points = 0;
    uint16_t furtherValues[5] = {};  // further values 1-5; 3-5 stored from record version 2
    bool furtherFlags[2] = {};
};

// The 27 fixed-length lists of a team's lines: player ids in the first 13, tactical roles of the matching
// slots in the other 14; -1 marks an empty slot. The lengths never change.
class TeamLineSet
{
public:
    // In declaration order.
    enum List : int {
        Forwards = 0,
        Defence,
        PowerPlay5on4,
        PowerPlay5on3,
        PenaltyKill4on5,
        PenaltyKill3on5,
        FourOnFour,
        ThreeOnThree,
        PowerPlay4on3,
        PenaltyKill3on4,
        ExtraAttackers,
        Shootout,
        Goalies,
        ForwardOffensiveRoles,
        ForwardDefensiveRoles,
        DefenceOffensiveRoles,
        DefenceDefensiveRoles,
        FourOnFourOffensiveRoles,
        FourOnFourDefensiveRoles,
        ThreeOnThreeOffensiveRoles,
        ThreeOnThreeDefensiveRoles,
        PowerPlay5on4Roles,
        PowerPlay5on3Roles,
        PenaltyKill4on5Roles,
        PenaltyKill3on5Roles,
        PowerPlay4on3Roles,
        PenaltyKill3on4Roles,
        ListCount
    };
    static constexpr int kPlayerListCount = 13;  // Forwards .. Goalies hold player ids

    TeamLineSet();

    static int Length(int list);
    // The lists in the order the team file stores them.
    static const int kStreamOrder[ListCount];

    void Clear();

    QVector<int32_t> lists[ListCount];
};

// Plain class without virtual operations, owned by its global list. Fields are public: the routines of many
// parts of the program read and write them directly.
class CTeam
{
public:
    // The club with this id (its index in g_TeamList); null for any other id.
    static CTeam* get(int32_t id);
    // The all-star team with this id (its index in g_AllStarTeamList); null for any other id.
    static CTeam* getAllStar(int32_t id);
    // The national team with this id (its index in g_NationalTeamList); null for any other id.
    static CTeam* getNational(int32_t id);

    // The record version this code writes; every version from 0 up to it is read.
    static constexpr int32_t kCurrentRecordVersion = 20;
    static constexpr int kTacticSettingCount = 61;
    static constexpr int kLaterTacticSettingCount = 12;  // the last twelve, stored from record version 5
    static constexpr int kCapPenaltySeasons = 28;
    static constexpr int kWaiverClaimSlots = 10;
    static constexpr int kTenEntryListLength = 10;
    static constexpr int kWeightedLeagueRows = 10;
    static constexpr int kParentSlots = 8;
    static constexpr uint16_t kNoNation = 9999;
    static constexpr uint16_t kEmptySlot = 9999;
    static constexpr int kPickTableSeasons = 4;  // seasons a filled draft-pick table holds
    // Names of the tactic settings under which the lineup screen edits them; empty for the unnamed ones.
    static const char* const kTacticSettingNames[kTacticSettingCount];

    // Construction and destruction
    CTeam();
    ~CTeam();
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    // Releases graphics-library textures of the uniform pictures; installed by the graphics layer (none in
    // the core, where handles stay 0).
    using TextureRelease = void (*)(uint32_t handle);
    static TextureRelease s_textureRelease;

    // Season records
    TeamSeasonRecord* GetSeasonRecord(int year) const;
    int32_t GetLeagueInSeason(int year) const;

    // Small accessors
    int32_t GetId() const { return id; }
    int32_t GetLeagueId() const { return leagueId; }
    QString GetAbbreviation() const { return abbreviation; }
    QString GetAbbreviationKey() const { return abbreviationKey; }
    QString GetNickname() const { return nickname; }
    void SetNickname(const QString& text) { nickname = text; }
    bool IsActive() const { return active; }
    uint16_t GetMarketSize() const { return market; }  // 0 very small to 5 huge
    uint16_t GetFanLoyalty() const { return fans; }    // 0 disloyal to 4 fanatic
    int32_t GetArenaId() const { return arenaId; }
    int32_t GetCityId() const { return cityId; }
    // Slots of the league's conference and division name tables; -1 none.
    int32_t GetConference() const { return conferenceIndex; }
    int32_t GetDivision() const { return divisionIndex; }
    // Element (row, column) of the first, second and third weighted league table ({league index, weight} rows);
    // -1 past a table's end.
    int32_t GetWeightedLeagueValue1(uint16_t row, uint16_t column) const { return weightedLeagueValue(0, row, column); }
    int32_t GetWeightedLeagueValue2(uint16_t row, uint16_t column) const { return weightedLeagueValue(1, row, column); }
    int32_t GetWeightedLeagueValue3(uint16_t row, uint16_t column) const { return weightedLeagueValue(2, row, column); }
    // Counter n (1 to 20) of the current season line's stored block (TeamStatLine::GetResultBlockCounter).
    uint16_t GetCurrentLineCounter(int n) const;
    // The slot counts of the player-id lists.
    int GetForwardCount() const { return lines.lists[TeamLineSet::Forwards].size(); }
    int GetDefenceCount() const { return lines.lists[TeamLineSet::Defence].size(); }
    int GetPowerPlay5on4Count() const { return lines.lists[TeamLineSet::PowerPlay5on4].size(); }
    int GetPowerPlay5on3Count() const { return lines.lists[TeamLineSet::PowerPlay5on3].size(); }
    int GetPenaltyKill4on5Count() const { return lines.lists[TeamLineSet::PenaltyKill4on5].size(); }
    int GetPenaltyKill3on5Count() const { return lines.lists[TeamLineSet::PenaltyKill3on5].size(); }
    int Get4on4Count() const { return lines.lists[TeamLineSet::FourOnFour].size(); }
    int Get3on3Count() const { return lines.lists[TeamLineSet::ThreeOnThree].size(); }
    int GetGoalieCount() const { return lines.lists[TeamLineSet::Goalies].size(); }
    void SetName(const QString& text) { name = text; }
    uint16_t GetGamesPlayed() const;
    QColor GetPrimaryColor() const { return primaryColour; }
    QColor GetSecondaryColor() const { return secondaryColour; }
    QColor GetTextColor() const { return textColour; }
    QColor GetDefaultUniformColor(int n) const;  // n = 1 to 5
    bool HasLogo() const;
    int32_t GetHeadCoachId() const { return headCoachId; }
    int32_t GetPlacementLeagueValue(uint16_t row, uint16_t column) const;
    int32_t GetFreeAgentNeed(uint16_t row, uint16_t column) const;
    int32_t GetStoredIntegerPair1(bool second) const { return second ? storedInteger6 : storedInteger5; }
    int32_t GetStoredIntegerPair2(bool second) const { return second ? storedInteger8 : storedInteger7; }
    void ResetFiveSlotTables();
    uint16_t UpdateGoalTier();

    // Team file record
    bool Save(QDataStream& out) const;
    // Reads one record of the given record version into a team that holds the constructor's defaults.
    // False, with the stream marked corrupt, when the stream ran short, a count is damaged or a fixed list's
    // count exceeds its length. With `pending`, the record's player references are kept there, to be resolved
    // once the active players are read, instead of being looked up as they are read.
    bool Load(QDataStream& in, int32_t recordVersion, TeamPlayerReferences* pending = nullptr);

    // Line slots and captains
    int32_t GetLineSlot(int list, uint16_t i) const { return lines.lists[list][i]; }
    int32_t SetLineSlot(int list, int32_t value, uint16_t i) { return lines.lists[list][i] = value; }
    int32_t GetForwardSlot(uint16_t i) const { return GetLineSlot(TeamLineSet::Forwards, i); }
    int32_t GetDefenceSlot(uint16_t i) const { return GetLineSlot(TeamLineSet::Defence, i); }
    int32_t GetPowerPlay5on4Slot(uint16_t i) const { return GetLineSlot(TeamLineSet::PowerPlay5on4, i); }
    int32_t GetPenaltyKill4on5Slot(uint16_t i) const { return GetLineSlot(TeamLineSet::PenaltyKill4on5, i); }
    int32_t Get3on3Slot(uint16_t i) const { return GetLineSlot(TeamLineSet::ThreeOnThree, i); }
    int32_t GetExtraAttackerSlot(uint16_t i) const { return GetLineSlot(TeamLineSet::ExtraAttackers, i); }
    int32_t GetShootoutSlot(uint16_t i) const { return GetLineSlot(TeamLineSet::Shootout, i); }
    int32_t GetGoalieSlot(uint16_t i) const { return GetLineSlot(TeamLineSet::Goalies, i); }
    int32_t GetForwardOffensiveRole(uint16_t i) const { return GetLineSlot(TeamLineSet::ForwardOffensiveRoles, i); }
    int32_t GetForwardDefensiveRole(uint16_t i) const { return GetLineSlot(TeamLineSet::ForwardDefensiveRoles, i); }
    int32_t Get3on3DefensiveRole(uint16_t i) const { return GetLineSlot(TeamLineSet::ThreeOnThreeDefensiveRoles, i); }
    int32_t GetPowerPlay5on4Role(uint16_t i) const { return GetLineSlot(TeamLineSet::PowerPlay5on4Roles, i); }
    int32_t GetPenaltyKill4on5Role(uint16_t i) const { return GetLineSlot(TeamLineSet::PenaltyKill4on5Roles, i); }
    int32_t GetPenaltyKill3on4Role(uint16_t i) const { return GetLineSlot(TeamLineSet::PenaltyKill3on4Roles, i); }
    // Slot setters keep the lines consistent: a player moving inside a list swaps with the occupant, one coming
    // from outside pushes the occupant out of that list; see MoveIntoSlot for the lists he also leaves.
    void SetForwardSlot(int32_t id, uint16_t i);
    void SetDefenceSlot(int32_t id, uint16_t i);
    void SetPowerPlay5on4Slot(int32_t id, uint16_t i);
    void SetPowerPlay5on3Slot(int32_t id, uint16_t i);
    void SetPenaltyKill4on5Slot(int32_t id, uint16_t i);
    void SetPenaltyKill3on5Slot(int32_t id, uint16_t i);
    void Set4on4Slot(int32_t id, uint16_t i);
    void Set3on3Slot(int32_t id, uint16_t i);
    void SetPowerPlay4on3Slot(int32_t id, uint16_t i);
    void SetPenaltyKill3on4Slot(int32_t id, uint16_t i);
    void SetExtraAttackerSlot(int32_t id, uint16_t i);
    void SetShootoutSlot(int32_t id, uint16_t i);
    void SetGoalieSlot(int32_t id, uint16_t i);
    int32_t SetForwardOffensiveRole(int32_t role, uint16_t i) { return SetLineSlot(TeamLineSet::ForwardOffensiveRoles, role, i); }
    int32_t SetForwardDefensiveRole(int32_t role, uint16_t i) { return SetLineSlot(TeamLineSet::ForwardDefensiveRoles, role, i); }
    int32_t Set3on3DefensiveRole(int32_t role, uint16_t i) { return SetLineSlot(TeamLineSet::ThreeOnThreeDefensiveRoles, role, i); }
    int32_t SetPowerPlay5on4Role(int32_t role, uint16_t i) { return SetLineSlot(TeamLineSet::PowerPlay5on4Roles, role, i); }
    int32_t SetPenaltyKill3on4Role(int32_t role, uint16_t i) { return SetLineSlot(TeamLineSet::PenaltyKill3on4Roles, role, i); }
    void ClearLines();
    void RemoveFromLines(int32_t playerId);
    void RemoveCaptain(int32_t playerId);

    // Organisation: franchise roster, roster position lists, parent and farm teams, nation
    void AddToFranchiseRoster(CPlayer* player);
    // The champion's players of the title (team_championship.cpp): a chance at more Big Games in a strong league,
    // the title's happiness and a title transaction naming the tournament.
    void ApplyChampionshipEffects(int32_t tournamentId);
    // The daily club routines of the cap and the signing windows (team_in_season.cpp): the in-season cap moves
    // by the day's share of the gap to the club's cap charges (not on the season's last two days); every open
    // transfer agreement loses a day. The release routines free the cached logo and uniform pictures and their
    // textures (through s_textureRelease), to be loaded again on their next use.
    void UpdateInSeasonCap();
    void CountDownSigningWindows();
    void ReleaseLogoImage();
    // The season set-up of the historical import (team_season_setup.cpp). Deactivate takes the club out of play
    // (its lists emptied, its cap penalties 0, its draft lists released); Activate puts it back with the first
    // tactic definition of each kind (none of a kind: that slot empty); ApplySeasonColours takes the newest
    // colour set not after the year (false, nothing changed, when there is none).
    void Deactivate();
    void Activate();
    bool ApplySeasonColours(int year);
    void ReleaseUniformImage1();
    void ReleaseUniformImage2();
    void ReleaseUniformImage3();
    void RemoveFromRosterLists(CPlayer* player);
    uint16_t CountOrganisationPlayers() const;
    // Whether at least n players of the organisation are under contract with it (not on a tryout).
    bool HoldsContractedPlayers(int n) const;
    void GetContractedPlayers(QList<CPlayer*>& list) const;
    QList<CTeam*> GetParentTeams() const;
    bool IsParentTeam(int32_t teamId) const;
    bool HasParentTeam() const;
    int32_t GetFarmTeam(int n) const;
    Nation* GetNation() const;

    // Names and links
    QString GetName(bool forceName = false) const;
    QString GetFullName(int season = -1) const;
    // The link texts come from rings of three buffers per operation: copy a text that is kept longer.
    const QString& GetLinkText(bool full, bool nicknameOnly, bool bold, bool national) const;
    const QString& GetAbbreviationLinkText(bool national, int season) const;
    void GetLogoFileName(QString& out, bool withExtension) const;

    // Staff slots and lookups (staff ids, -1 none)
    int32_t GetHeadCoach() const;
    int32_t GetGeneralManager() const;
    int32_t GetOwner() const;
    int32_t GetAssistantCoach() const;
    int32_t GetBestScout(bool byAbility) const;
    void RemoveStaffMember(int32_t staffId);
    int32_t GetStaffPayroll() const;
    int32_t AddStaffCompensation(int32_t staffId);
    int32_t GetStaffMoneyRemaining() const;
    bool IsHumanControlled() const;
    bool IsAiControlled(int task) const;
    void WithdrawOpenOffers();

    // Draft picks ("Two": the table of the league's second draft)
    int16_t GetDraftPicks(int pickNumber, int field) const;
    int16_t GetDraftTwoPicks(int pickNumber, int field) const;
    void SetDraftPicksDirect(int pickNumber, int16_t owner);
    void SetDraftTwoPicksDirect(int pickNumber, int16_t owner);
    int32_t GetPickOwner(int year, int round) const;
    int32_t GetPickTwoOwner(int year, int round) const;
    void SetPickOwner(int year, int round, int16_t owner);
    void SetPickTwoOwner(int year, int round, int16_t owner);
    // Filling, rolling and fitting a table once its draft is known (second: the second table).
    void FillPickTable(bool second, int baseYear, int rounds);
    void RollPickTable(bool second, int rounds, int appendYear);
    void FitPickTable(bool second, int rounds);

    // ---- Fields, in declaration order ----
    QList<CPlayer*> workingPlayerLists[8];  // not stored
    CTactic* offenceTactic = nullptr;
    CTactic* defenceTactic = nullptr;
    CTactic* powerPlayTactic = nullptr;
    CTactic* penaltyKillTactic = nullptr;
    QList<TacticFamiliarity> tacticFamiliarity;  // stored from record version 7
    int32_t headCoachId = -1;
    int32_t generalManagerId = -1;
    uint32_t uniformTextures[4] = {};  // not stored; 0 none
    uint32_t workingIntegers1to2[2] = {};
    int32_t databaseId = 0;  // the team's id in the imported database
    bool tacticBlockFlag = false;
    QColor defaultUniformColours[5];
    QList<UniformColours> uniformColourSets;  // stored from record version 10
    QList<RetiredNumber> retiredNumbers;      // stored from record version 11
    QList<CPlayer*> draftList;
    QList<TeamSeasonRecord*> seasonRecords;  // owned
    // Not stored: which of seasonRecords GetPreviousSeasonRecord last found for a year (-1 none), with the list's
    // storage and length it searched; records only come and go with the length, and never change their year.
    struct SeasonRecordMemo {
        const void* storage = nullptr;
        int size = -1;
        int32_t year = 0;
        int index = -1;
    };
    mutable SeasonRecordMemo previousSeasonMemo;
    TeamStatLine currentStatLine;
    TeamStatLine summaryStatLine;             // not stored
    QList<TeamStatLine*> competitionRecords;  // owned
    int32_t workingIntegers3to6[4] = {};
    QString codeTexts[5];  // code text 1: region code of a regional national team ("EUR")
    bool workingFlag1 = true;
    QString displayAbbreviation;
    double ticketPrice = 0.0;
    int32_t playerExpensesToDate = 0;
    int32_t todaysPlayerSalaries = 0;  // not stored
    double playerSalariesThisMonth = 0.0;
    int32_t staffExpensesToDate = 0;
    double staffSalariesThisMonth = 0.0;
    int32_t offeredMoneySum = 0;  // first-season salaries of the open offers
    // What may give the club an open offer, as it stood when HasOpenContractOffer last found none (not stored).
    mutable ContractOffersStamp noOpenOfferStamp;
    // What the rights signings' walk over the players whose rights the club holds in `leagueId` kept of its last walk,
    // made fresh for this one (rights_walk_memo.h; not stored).
    RightsWalkMemo& RightsWalkKept(int32_t leagueId) const;
    mutable std::unique_ptr<RightsWalkMemo> m_rightsWalkKept;
    int32_t unsetMarker = -999999999;
    uint16_t abilityScoutingLevel = 0;
    uint16_t potentialScoutingLevel = 0;
    QString workingText;
    double workingReal = 0.0;
    int32_t workingIds[3] = {-1, -1, -1};
    bool workingFlag2 = false;  // lost a player in an expansion draft
    int32_t expansionLosses = 0;  // players lost in the running expansion draft (not stored)
    QList<int32_t> workingList;
    // What the continue driver stops on for a human club (each -1 or false when there is nothing to tell): the
    // latest injured player, a player ready to return from the injury list, a player of the organisation claimed
    // on waivers, the latest players called up, sent down and released, and that expiring contracts may now be
    // extended. protectionSent marks a club that has handed in its expansion protected list.
    int32_t injuredPlayerToReport = -1;
    int32_t returnedPlayerToReport = -1;
    QList<CPlayer*> storedPlayerList1;
    bool unreadMessageFlag = false;
    bool tradeOfferFlag = false;
    int32_t waiverClaimedPlayer = -1;
    int32_t storedId4 = -1;
    int32_t storedId5 = -1;
    bool protectionSent = false;
    int32_t calledUpPlayer = -1;
    int32_t sentDownPlayer = -1;
    int32_t releasedPlayer = -1;
    QList<CPlayer*> storedPlayerList2;  // drafted, not signed yet
    QList<CPlayer*> storedPlayerList3;  // drafted this season
    bool injuryFlag = false;
    QColor primaryColour;
    QColor secondaryColour;
    QColor textColour;
    bool workingFlag3 = true;
    QVector<int32_t> capPenalties;  // kCapPenaltySeasons entries, the current season first
    bool workingFlag4 = false;
    QList<int32_t> freeAgentNeeds;  // rows {position, count}
    uint16_t freeAgentNeedRows = 0;
    QList<CPlayer*> storedPlayerList4;  // cleared waivers, waiting for the manager's decision
    // The ids of storedPlayerList4's players the manager's letter has already named (not stored).
    QList<int32_t> clearedWaiversNamed;
    QList<int32_t> transferTargets;  // triples {player id, amount, days left}
    uint16_t transferTargetCount = 0;
    bool offerSheetReady = false;
    // Other clubs' restricted free agents the computer means to give offer sheets: triples {player id, amount,
    // attempts left}, counted by the next field; chosen by KiDecideOfferSheets, worked off by KiMakeFreeAgentOffers.
    QList<int32_t> offerSheetTargets;
    uint16_t offerSheetTargetCount = 0;
    QList<CPlayer*> rosterGoalies;
    QList<CPlayer*> rosterDefencemen;
    QList<CPlayer*> rosterForwards;
    QList<CPlayer*> franchiseRoster;
    int32_t payroll = 0;
    uint16_t prospectCount = 0;
    uint16_t foreignerCount = 0;
    uint16_t positionStrengths[6] = {1, 1, 1, 1, 1, 1};  // 0 weak, 1 normal, 2 strong
    int32_t wantedPlayerCounter = 0;
    uint16_t storedValue1 = 0;
    int32_t representedRegionId = -1;
    uint16_t nationId = kNoNation;
    QList<int32_t> transferAgreements;  // triples {player id, fee, days left}
    uint16_t transferAgreementCount = 0;
    bool shownByNickname = false;
    uint16_t ownersGoal = 2;  // 0 Championship .. 4 Stay In The League
    bool gmOfferFlag = false;
    // The owner has put the general manager (the head coach) on notice after losses; cleared by two straight
    // wins or a dismissal (team_manager_evaluation.cpp). Both stored from record version 15.
    bool gmOnNotice = false;
    bool coachOnNotice = false;
    bool storedFlag5 = false;
    bool storedFlag6 = false;
    QList<int32_t> expiringContracts;
    bool extensionsOpen = false;
    int32_t averageHomeAttendance = 1000;
    uint16_t localStaffPreference = 0;
    int32_t homeRegionId = -1;
    uint16_t injuryDays = 0;
    uint16_t tacticSettings[kTacticSettingCount];
    int32_t tacticStyleWeights[2] = {};  // stored from record version 6
    uint16_t fiveSlotTables[4][5];
    QList<CPlayer*> protectedList;
    uint16_t storedValue2 = kEmptySlot;
    uint16_t storedValue3 = kEmptySlot;
    uint16_t storedValue4 = kEmptySlot;
    bool returningPlayersFlag = false;  // not stored
    bool organisationContractFlag = false;
    int32_t localTvRevenue = 0;
    uint16_t localTvSeasonsLeft = 1;
    double nationalTvShare = 1.0;
    bool humanTeam = false;
    uint16_t weightedLeagueRowCounts[4] = {10, 10, 10, 10};
    int32_t regularSeasonSalaryCap = 0;
    int32_t parentTeams[kParentSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Marked by a relegation round's decision to move to the other league at the change of season (not stored:
    // the change of season decides again from the round's stored results before the exchange).
    bool changesLeague = false;
    QVector<int32_t> tenEntryList;
    QString furtherTexts[2];  // stored from record version 12
    // 1 while the club lets its players wear beards; 0 takes the beard off a player's face at his next picture.
    // Stored from record version 18; older records read 1.
    uint8_t beardsAllowed = 1;
    uint16_t teamType = TEAM_TYPE_CLUB;
    QList<CPlayer*> nationalRoster;
    bool storedFlag9 = false;
    uint16_t prestige = 0;
    int32_t storedInteger5 = 0;  // home helmet template
    int32_t storedInteger6 = 0;  // away helmet template
    int32_t storedInteger7 = 0;  // home jersey template
    int32_t storedInteger8 = 0;  // away jersey template
    uint16_t storedValue6 = 0;
    uint16_t ageLimit = 99;  // 99 or more: senior team
    bool ownTeamExclusion = false;
    int32_t nationalTeamCategory = -1;
    int32_t coachingStaffSlots[COACH_SLOT_COUNT] = {-1, -1, -1, -1, -1};  // stored from record version 1
    uint16_t storedValue8 = 50;  // 8-10 stored from record version 4
    uint16_t storedValue9 = 50;
    uint16_t storedValue10 = 50;
    uint16_t goalieRotationSettings[7] = {};  // stored from record version 9
    bool goalieRotationLock = false;
    uint16_t storedValue11 = 2;  // stored from record version 13
    int32_t id = -1;
    QString abbreviation;
    QString abbreviationKey;
    bool active = true;
    QString name;
    QString nickname;
    bool nicknameFirst = false;
    int32_t leagueId = -1;
    int32_t conferenceIndex = -1;
    int32_t divisionIndex = -1;
    int32_t cityId = 0;
    std::unique_ptr<QImage> logo;               // loaded on first use
    std::unique_ptr<QImage> uniformPixmaps[3];  // not stored
    uint16_t market = 0;
    uint16_t fans = 0;
    int32_t playerBudget = 0;
    int32_t transferFeesIn = 0;
    int32_t transferFeesOut = 0;
    int32_t staffBudget = 0;
    int32_t staffCompensation = 0;
    int32_t arenaId = -1;
    QVector<uint16_t> lastTenResults;  // 0 win, 1 loss, newest last
    QVector<uint16_t> storedValueVector;
    uint16_t storedValue12 = 0;
    QStringList storedTextList;  // pairs
    uint16_t storedValue13 = 0;
    QVector<QString> storedTextVector;
    TeamLineSet lines;
    int32_t captain = -1;
    int32_t firstAlternateCaptain = -1;
    int32_t secondAlternateCaptain = -1;
    QVector<uint16_t> workingValueVector;
    QVector<int32_t> waiverClaims;  // kWaiverClaimSlots player ids, -1 free
    QVector<int16_t> draftPicks;    // DraftPick entries of the league's first draft
    uint16_t pickCount = 0;
    QVector<int16_t> draftTwoPicks;  // DraftPick entries of the league's second draft
    uint16_t pickTwoCount = 0;
    QVector<int32_t> storedIntegerVector;
    bool storedFlag11 = true;
    uint16_t competitiveTier = 1;  // 0 low, 1 middle, 2 high
    uint16_t nextCompetitiveTier = 1;
    bool rosterChanged = false;  // stored from record version 14: the roster check is still due
    uint16_t seasonResultCode = 100;
    int32_t scratchCapPayroll = -1;         // not stored
    QVector<int32_t> weightedLeagueLists[4];  // rows {league index, weight}, -1 no league

private:
    int32_t weightedLeagueValue(int table, uint16_t row, uint16_t column) const;
    // Shared by the first and second pick tables.
    static int16_t PickValue(const QVector<int16_t>& table, int pickNumber, int field, const char* traceName);
    static bool SetPickValue(QVector<int16_t>& table, int pickNumber, int16_t owner, const char* traceName);
    static int32_t FindPickOwner(const QVector<int16_t>& table, uint16_t count, int year, int round);
    void SetTableOwner(QVector<int16_t>& table, uint16_t count, int year, int round, int16_t owner, bool second);

public:
    // Games of the team's league schedule and its league's tournaments.
    uint16_t CountGamesSince(const class QDate& date) const;
    class Game* GetLastGame() const;
    // Today's unplayed game of the team: a national team's in a running national-team tournament, a club's in its
    // league's schedule, its league's tournaments or the promotion round it plays in; null when none.
    class Game* GetTodaysGame() const;
    bool HasGameToday() const { return GetTodaysGame() != nullptr; }
    // The earliest unplayed game of the team (the first met on one date): a national team's in the national-team
    // tournaments, a club's in its league's schedule, replaced by a strictly earlier one of any other tournament;
    // null when none.
    class Game* GetNextGame() const;
    // The played regular-season games of its league with the team at home (else away) whose crowd filled the
    // game's arena.
    int32_t CountSellouts(bool home) const;
    // The league of the newest season record of that year; 9999 when the team has none.
    uint16_t FindSeasonLeague(int year) const;
    // Titles won in the team's current league (season records of that league marked champion); 0 without league.
    uint16_t CountChampionships() const;

    // Standings and statistic rankings: scratch values that each ranking sets before it sorts (not stored).
    uint16_t GetStandingsPosition() const { return currentStatLine.standingsPosition; }
    double sortValue = 0.0;         // the value of the statistic being ranked
    int32_t divisionRankWork = -1;  // rank within its division while standings positions are assigned; the
                                    // order number of the club orders
    // Scratch keys of the club orders (world/orders/team_orders.h), filled by the caller just before it sorts.
    int32_t sortKey = 0;
    int32_t pastSeasonPoints = 0;
    double pastSeasonRegulationWins = 0.0;
    int32_t pastSeasonGoalDifference = 0;
    QString sortLeagueName;

public:
    // Season calendar work: the schedule builder's home and away counts (not stored: each schedule counts them
    // afresh), the side of the last pre-season game (stored from record version 20: the next pre-season's sides
    // follow it) and the position the schedule export writes for the team (not stored).
    int32_t scheduledHomeGames = -1;
    int32_t scheduledAwayGames = -1;
    bool lastPreseasonGameAtHome = false;
    uint16_t scheduleIndex = 0;

public:
    // Lines and lineups: consistent slot moves, the injury report, ice-time targets, dressing and the
    // computer's lineup.
    static constexpr int kFirstIceTimeTarget = 5;  // TeamIceTimeTargets are tacticSettings[5..46]
    uint16_t GetIceTimeTarget(int position) const { return tacticSettings[kFirstIceTimeTarget + position]; }
    void MoveIntoSlot(int list, int32_t playerId, uint16_t i, std::initializer_list<int> alsoLeaves);
    QString GetInjuryListText(bool dayToDay) const;
    void iceTimeTargets();
    void aiBuildLineup();
    void KiPrepareLineup();
    void KiDressPlayers(const class Game* game);
    bool HasEnoughPlayers(bool dressedOnly) const;
    void ScratchInjuredPlayers();
    bool HasNoInjuredPlayerDressed() const;
    // Lineup readiness and line edits (team_lineup_readiness.cpp). Enough healthy players after a recount of
    // the active roster: the goalies the league's rules dress, 4 defencemen, 9 forwards. Enough dressed players:
    // 2 goalies, 4 defencemen and 9 forwards among the dressed own players and the parents' players on the
    // active roster who play here. Incomplete lines: an empty or invalid slot in the forward lines and defence
    // pairs that have ice time, the power-play, penalty-kill and 4-on-4 units or the goalies.
    bool HasEnoughHealthyPlayers();
    bool HasEnoughDressedPlayers() const;
    bool HasIncompleteLines() const;
    // A complete lineup: the first six forward and four defence slots hold players, forward lines 1 and 2 and
    // defence pairs 1 and 2 have ice time, the roles of those slots are set, and every goalie slot holds a player.
    // The continue driver stops the user's club on a game day when it fails.
    bool IsLineupComplete() const;
    // Books the month's accrued staff salaries into the expenses to date (whole dollars; the players' salaries
    // are booked day by day as they are paid) and starts the month's accruals afresh: at each month's end and
    // once at a new game's start.
    void BookMonthlySalaries();
    // The state index of the club's home city; -1 when the city or its state does not exist.
    int32_t GetStateIndex() const;
    // Staff of g_PersonalList working for the club as assistant coaches, or as scouts.
    uint16_t CountAssistantCoaches() const;
    uint16_t CountScouts() const;
    // Players of the franchise roster, other than `player`, who fight better than he does.
    uint16_t CountTougherTeammates(const CPlayer* player) const;
    // The familiarity gap for a tactic: that of its first entry in tacticFamiliarity, 100 when it has none.
    uint16_t GetTacticFamiliarity(int32_t tacticId) const;
    // Swaps the old player and the new player in all thirteen player lists; on a club the new player is dressed
    // in the old player's place.
    void ReplaceInLines(int32_t oldPlayerId, int32_t newPlayerId);
    // Appends the game-available players on the active roster who play here and recounts the prospects.
    void CollectAvailablePlayers(QList<CPlayer*>& list);
    bool HasHealthyPlayerOnInjuryList() const;
    // The players of g_PlayerList, in list order, who play here and have an injury.
    QList<CPlayer*> GetInjuredPlayers() const;
    // The injured players of GetInjuredPlayers as "%1 (%2)" (short name, injury name) joined by ", ": flag 0
    // those who are out, flag 1 those still available for games (day-to-day); "None" when nobody qualifies.
    QString GetInjuredListText(int flag) const;
    // --- Form lists of the game preview (team_form_lists.cpp)
    // Appends the uninjured players judged hot (cold false: a game-rating level above 60 over the span of the
    // team's last five played games) or cold (60 or less over more than three games), hot by form highest
    // first, cold lowest first, equal form by last name; nothing when the team has played five games or fewer.
    // Leaves each candidate's form in his sortValue.
    void GetHotColdPlayers(QList<CPlayer*>& players, bool cold) const;
    // The same list for the team pages: `out` emptied first, then filled; the players keep their window totals
    // (SkaterTotals or GoalieTotals over the span of the last five games) for the form lines.
    QList<CPlayer*>& GetHotOrColdPlayers(QList<CPlayer*>& out, bool cold) const
    {
        out.clear();
        GetHotColdPlayers(out, cold);
        return out;
    }
    // Appends the players of the team with roster status 0 who are not dressed, in global list order.
    void GetScratchedPlayers(QList<CPlayer*>& players) const;
    uint16_t ambitionLevel = 1;       // not stored here: set from the owner's season goal
    // The player usage of a farm club (the manager options' "Select Player Usage"): the weight of the prospects
    // its parent organisation placed with it in the computer's lineups. Stored from record version 17; an older
    // record keeps the best players.
    enum PlayerUsage : uint16_t { kUseBestProspects = 0, kUsageBalanced = 1, kUseBestPlayers = 2 };
    uint16_t prospectWeightMode = kUseBestPlayers;
    // Pick tables from the league's drafts (team_draft_picks.cpp); without the draft nothing changes.
    // nextYear: the first season is the year after the draft's date.
    void InitDraftPicks(bool nextYear);
    // The second table of a club that has none, from its league's second draft, starting at that draft's year
    // (a historical league's second draft is prepared; nothing without that draft or with a table).
    void InitDraftTwoPicks();
    // When an entry draft begins: the season being drafted goes, a season four years on comes.
    void RollDraftPicks();
    void RollDraftTwoPicks();
    // Adapts a table to its draft's current number of rounds.
    void FitDraftPicksToRounds();
    void FitDraftTwoPicksToRounds();
    // "3rd Round Draft Pick (Riverton), 2025 Entry Draft" for the news, of a first-table pick.
    QString GetDraftPickLongText(int pickNumber) const;
    // "Entry Draft  -  2025  -  Riverton  -  Round: 3" for lists, of a pick of either table.
    QString GetDraftPickText(int pickNumber, bool firstTable) const;

    // Names, money, organisation and scouting (team_queries.cpp)
    void CopyTicketPriceFromLeague();
    // "Riverton (RHL)": the display name and the league's abbreviation; the name alone without a league.
    QString GetNameWithLeague() const;
    QList<CTeam*> GetFarmTeams(bool onlyPlayable) const;
    // The club's own report on the player; null when it holds none.
    ScoutReport* GetScoutReport(const CPlayer* player) const;

    // Team scouting (team_scouting.cpp).
    bool HasScoutReport(const CPlayer* player) const;
    // The club's estimate of a player through the scouts who cover his home region; makes a report of level 0
    // when the club has none and a scout scores.
    void GenerateScoutReport(CPlayer* player);
    // Four passes of the club's best scout for a human-run club; the report, or null.
    ScoutReport* CompleteScoutReport(CPlayer* player);
    // The scouting levels: the general manager's rating plus the best of the club's scouts.
    void UpdateScoutAbilitiesLevel();
    void UpdateScoutPotentialLevel();
    int GetDraftListRank(const CPlayer* player) const;  // 1-based; 0 not listed
    // Drops the player's first entry from the club's draft list when the club takes part in the draft (a
    // drafted or retired player).
    void RemoveFromDraftList(const CPlayer* player, const Draft* draft);
    // Discards every report of this club on the active players.
    void RemoveTeamScoutReports();

    // The computer's scout assignments (team_scout_assignments.cpp): every idle scout of the club gets one.
    void KiAssignScoutJobs();
    // Every scout of the club loses his assignment.
    void ClearScoutJobs();
    Region* GetHomeRegion() const;
    Continent* GetHomeContinent() const;
    bool HasLeagueScout(int32_t leagueIdToFind) const;
    // Whether n of the club's scouts work on the region (with n = 1 only those of the other evaluation focus
    // than the one given, 0 potential or 1 ability, count).
    bool HasRegionScouts(int32_t regionIndex, int focus, int n) const;
    // Whether a scouting target lies in the home area of a national team; exactly one target part is looked at.
    bool IsInHomeArea(const Region* region, const CLeague* league, const CTeam* team) const;
    // The scouts' weekly work of a day at a human-run club (team_scouting.cpp): every scout whose assignment
    // started a whole number of weeks ago scouts (not in July and August); the manager gets one letter; finished
    // assignments are cleared and, with scouting left to the computer, given anew (one call per finished scout).
    void CollectScoutingReports();
    // Ends the assignment of every scout of the club; a new one is the caller's business.
    void ClearScoutAssignments();

public:
    // --- Fictional clubs of a new world: set-up, rosters, staff and payroll (team_fictional_*.cpp)
    // Names, places and equips a freshly appended club: cityIndex is an index in g_CityList, or -1 to let a
    // farm club (league tier 1) find a parent in league 0 and a free city near it; leagueTier 0 is the top
    // league, 1 its farm league, 2 a third league. Draws the nickname, money and colours.
    void SetupFictionalTeam(int32_t cityIndex, CLeague* league, int32_t conferenceIndex, int32_t divisionIndex,
                            uint16_t leagueTier);
    // A three-character abbreviation from the name and nickname that no club holds; the fields stay as they
    // are when every candidate is taken.
    void GenerateAbbreviation();
    // The club's city becomes the first city of g_CityList with that number (its id); -1 when none has it.
    void SetCityById(int32_t cityNumber);
    // Generates the club's players (prospectMode: the league's draft prospects, who join nobody); with
    // initialDraft a senior club's players stay free for the initial draft.
    void FillFictionalRoster(bool initialDraft, bool prospectMode);
    // Ten staff members: general manager, owner, three scouts, head coach and four assistant coaches.
    void CreateFictionalTeamStaff();
    // Cuts first-season salaries to the club's means, then raises them above the league's salary floor.
    void FitFictionalPayroll();
    // Puts the club's assistant coaches into the coaching-staff slots (the head coach where none is left).
    void AssignCoachingStaff();

private:
    // A farm club's parent (the first league-0 club without a farm club) and a free city near it.
    void PlaceNearParentClub();
    // Jersey numbers (team_jersey_numbers.cpp): the numbers the player may not take, and his first free one.
    QSet<uint16_t> TakenJerseyNumbers(const CPlayer* player, const QSet<const CPlayer*>& skipped) const;
    void PickJerseyNumber(CPlayer* player, const QSet<uint16_t>& taken) const;

public:
    // --- Coaching values per training area and each player's share of them (team_coaching_values.cpp)
    // The mean age of the active players who play for the team (own and parents' rosters); NaN without any.
    double GetAverageAge() const;
    uint16_t GetGoalieCoachingValue() const;
    uint16_t GetDefensiveCoachingValue() const;
    uint16_t GetOffensiveCoachingValue() const;
    uint16_t GetPhysicalCoachingValue() const;
    uint16_t GetPlayerManagementValue() const;
    // What the player receives in the six training columns: skater and goalie player management, physical,
    // offensive, defensive and goalie coaching; 0 where he is not assigned. Each at most 20.
    QList<uint16_t> GetCoachingShares(const CPlayer* player) const;
    // The computer's training focus (team_training_focus.cpp): which of the players who play for the club (own
    // and parent clubs' organisations, roster status 0) train which group, by setting (never clearing) their
    // five training flags. Draws in a fixed order.
    void KiAssignTrainingFocus();
    // The five training factors of each listed player from the flags, the club's coaching staff and his own
    // Coachability and Ambition.
    void CalculateTrainingFactors(QList<CPlayer*> players);

public:
    // Game set-up: tactic familiarity (tactic_familiarity.cpp) and the roster checks the preparation asks for
    // (the checks' own code lives in team_roster_rules.cpp).
    // True when tacticFamiliarity holds the tactic with its used-last-game flag clear.
    bool IsNewTactic(int32_t tacticId) const;
    // Players of the active roster (not retired, with the club, roster status 0) who count against the limit.
    uint16_t GetActiveRosterCount() const;
    // Foreigners of the active roster within the club's foreigner limit (always true without rules or limit).
    bool IsWithinForeignerLimit() const;
    // At least the rules' minimum of prospects on the active roster (always true without rules or minimum).
    bool HasEnoughProspects() const;
    // Game results (team_results.cpp). The standings counters are those of currentStatLine; its two statistic
    // totals hold the running streaks and statistic counters 21-23 the longest ones, which is why the stat
    // line's addition leaves them out.
    int32_t& regulationStreak() { return currentStatLine.statTotals[0]; }  // + regulation wins, - losses in a row
    int32_t& winStreak() { return currentStatLine.statTotals[1]; }         // + wins, - games without a win
    uint16_t& longestRegulationWinStreak() { return currentStatLine.statCounters[20]; }
    uint16_t& longestRegulationLossStreak() { return currentStatLine.statCounters[21]; }
    uint16_t& longestWinStreak() { return currentStatLine.statCounters[22]; }
    // Points of each result by the rules of the team's league (0 without a league or rules); the Add forms add
    // them to the team's points.
    uint16_t GetWinPoints() const;
    uint16_t GetOvertimeWinPoints() const;
    uint16_t GetShootoutWinPoints() const;
    uint16_t GetOvertimeLossPoints() const;
    uint16_t GetShootoutLossPoints() const;
    uint16_t GetTiePoints() const;
    void AddWinPoints();
    void AddOvertimeWinPoints();
    void AddShootoutWinPoints();
    void AddOvertimeLossPoints();
    void AddShootoutLossPoints();
    void AddTiePoints();
    // Index in g_PersonalList of the first active staff member who runs this team as general manager (job 0 or
    // 1); -1 when there is none or while the post is offered to a human manager (gmOfferFlag).
    int32_t FindGeneralManagerIndex() const;
    // The first competition record with this competition (-1 any), kind and season (-1 any); null when none.
    TeamStatLine* FindStatRecord(int32_t competitionId, int32_t kind, int32_t season) const;
    // The competition record of the current season for the game's competition and kind (created empty when
    // missing); kind 8 for relegation, 10 for national-team games, 5 otherwise; record is added into it.
    void AddCompetitionGameTotals(const TeamStatLine& record, const class Game& game);
    // The team's staff member with the highest coaching rating of a kind (0 goalies, 1 defence, 2 offence);
    // null when nobody has a rating above 0.
    class CPersonal* GetBestStaffByRating(int kind) const;
    // Additions of one game line into the competition record of the game type and competition; the record is
    // created empty when missing. The shot form counts the opponent's shots as shots against.
    void AddSkaterLineToStatRecord(const SkaterGameLine& line, int gameType, int32_t competitionId);
    void AddShotLineToStatRecord(const SkaterGameLine& line, int gameType, int32_t competitionId);
    void AddGoalieLineToStatRecord(const GoalieGameLine& line, int gameType, int32_t competitionId);
    // The team's power plays of one game and the times it was short-handed, into the same record.
    void AddPowerPlaysToStatRecord(int chances, int timesShorthanded, int gameType, int32_t competitionId);

private:
    TeamStatLine* StatRecordFor(int kind, int32_t competitionId);

public:
    // Appends one familiarity entry per tactic of g_TacticList, learned as far as the head coach's tactics and
    // player management take it (nothing learned without a head coach). Callers call it on an empty list.
    void InitTacticKnowledge();
    // Roster rules (team_roster_rules.cpp). A prospect is younger than the rules' prospect age on the date of
    // the first game of the league's schedule (today when it has none); false without a league or rules.
    bool IsProspect(const CPlayer* player) const;

public:
    // The team's coefficient in a club competition: over its competition records of editions with the same
    // key, the points plus a bonus for the round reached, last season in full, two seasons ago at 66 % and
    // three seasons ago at 33 %, truncated after each step. 0 for no tournament.
    uint16_t GetTournamentCoefficient(const CTournament* tournament) const;
    // Logo (team_logos.cpp): LoadLogo reads the logo file of the open game into the shared logo picture and,
    // while logo caching is on, into the team's slot; false without a game, folder or file. GetLogo counts
    // the reads, creates a random logo when the game has none, and returns the team's logo or the shared
    // picture (empty when nothing could be loaded; valid until the next logo is loaded).
    bool LoadLogo();
    const QImage& GetLogo();
    // Jersey numbers (team_jersey_numbers.cpp): gives the player the first free number of his candidates;
    // he keeps his number when none is free.
    void AssignJerseyNumber(CPlayer* player);
    // Fresh numbers for the team's players in the order given (each first set to none), as AssignJerseyNumber
    // one after the other would give them.
    void AssignJerseyNumbers(const QList<CPlayer*>& players);
    // 1-99, worn by none of the team's players and neither retired nor honoured by the team.
    bool IsJerseyNumberAvailable(uint16_t number) const;
    // Players wearing an unusual number (above 35, not their preferred one, not typical of their position)
    // with a nicer free number for each in their NumberProposal (0 when none is free); veterans with the most
    // games in the league choose first and no number is proposed twice.
    void BuildNumberChangeProposals(QList<CPlayer*>& players) const;
    // Appends the players without a number, proposes one for each (NumberProposal, 0 when none) and appends a
    // line per proposal to the HTML text, naming a teammate who wears it and the players it is honoured for.
    void BuildNumberAssignmentText(QList<CPlayer*>& players, QString& text) const;
    // Appends the team's players without a number, each with the number he wants in NumberProposal: the first
    // of his candidates that no earlier one of them wants and the team has not retired (0 when none is left).
    void CollectPlayersWithoutNumber(QList<CPlayer*>& players) const;
    // Appends the team's numbered players whose request for another number (NumberProposal) still stands: the
    // number is free and neither retired nor honoured by the team.
    void CollectNumberChangeRequests(QList<CPlayer*>& players) const;
    // Deletes the team's honours of the number (the entries that keep it unofficially retired).
    void RemoveUnofficialRetiredNumber(uint16_t number);
    // Whether the team has officially retired the number (an honour alone does not count).
    bool IsNumberRetired(uint16_t number) const;
    // Whether the team honours the number for a former player (it stays unofficially retired).
    bool IsNumberUnofficiallyRetired(uint16_t number) const;
    // Every player of the team gets a number in one pass: most games in his newest season line first, then the
    // best; each keeps his number when no earlier one took it and no former player or honour reserves it.
    void AssignTeamJerseyNumbers();
    // The regular season's eve (team_number_requests.cpp): players wearing an unusual number ask for the nicer
    // one proposed to them; a computer-decided club grants each by its general manager's player management,
    // a human club gets the requests as a letter.
    void KiHandleNumberRequests();
    // Retired and honoured numbers (team_number_honours.cpp). At a player's retirement, retires the number he
    // wore for this team (three career criteria met in its league) or honours it (two met, one nearly, a
    // recent season and an award won with the team), posts the news and renumbers the current wearer.
    void RetireOrHonourNumber(CPlayer* player, uint16_t number);
    BarCountResult CountNumberHonourBars(CPlayer* player) const;
    // Removes the honours (not the retirements) of the number.
    void LiftNumberHonour(uint16_t number);
    // Takes the team out of play (team_disband.cpp): loaned players go back to their organisations, its
    // own players become free agents, its staff leave, and it loses its league.
    void DisbandTeam();
    // Player types and team roles (team_roles.cpp). Comparisons use abilities as the club perceives them;
    // ChooseSecondaryRole may reorder the franchise roster (by Fighting) while it looks for a policeman.
    uint16_t ChoosePrimaryRole(const CPlayer* player) const;
    uint16_t ChooseSecondaryRole(const CPlayer* player);
    uint16_t AssignPrimaryRole(CPlayer* player) const;
    uint16_t AssignSecondaryRole(CPlayer* player);
    void UpdateSecondaryRoles();
    uint16_t CountBetterPlayers(const CPlayer* player, bool skaters) const;
    uint16_t CountBetterLeaders(const CPlayer* player) const;
    // The other franchise-roster players whose Fighting exceeds his.
    uint16_t CountBetterFighters(const CPlayer* player) const;
    CPlayer* GetBestGoalie() const;
    // Age rules and eligibility (team_eligibility.cpp). Ages are the current year less the birth year.
    uint16_t CountOveragePlayers(bool nextSeason) const;
    bool KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverage, bool checkCount) const;
    bool IsEligiblePlayer(const CPlayer* player, bool checkForeigner, bool allowOverage) const;
    // Signing rules (team_signing_rules.cpp): whether the club may offer the player a contract today (his
    // rights, a contract abroad and the summer window, age, willingness, junior status, birthplace), with
    // allowOfferSheet opening the restricted-free-agent path; and, after a no, the sentence that explains it
    // ("Signing not Possible" when no particular reason applies). The player side may draw his college stay.
    bool CanSignPlayer(CPlayer* player, bool allowOfferSheet) const;
    QString CheckPlayerSigning(CPlayer* player) const;
    // The same two checks with what they look up of this club taken once (SigningClubFacts::of(*this)), for a scan
    // that asks them about many players: the same answers.
    bool CanSignPlayer(CPlayer* player, bool allowOfferSheet, const struct SigningClubFacts& facts) const;
    bool IsEligiblePlayer(const CPlayer* player, bool checkForeigner, bool allowOverage,
                          const SigningClubFacts& facts) const;
    // Transfer agreements: an entry counts while its days left are above 0. The fee is 0 for a player without
    // an organisation; a positive value of his organisation's league's relation to itself is its fixed fee.
    bool HasTransferAgreement(int32_t playerId) const;
    int32_t GetTransferFee(int32_t playerId) const;

public:
    // Clears the club's unplayed league games from the day before to the day after `date` for a game elsewhere:
    // pre-season games are dropped, regular-season games move to the first day from two days after `date` on
    // which neither club has a later game of the schedule within two days (team_schedule_clash.cpp).
    void RescheduleAroundDate(const class QDate& date);
    // Hiring and dismissing the general manager and the head coach (team_management_hiring.cpp). Each hiring
    // returns the club that lost its general manager (head coach) through it, which the caller lets hire in
    // turn, or null. chained is false for the first hiring of a chain: only then may a human be chosen, who is
    // offered the post instead of taking it. A club without a league hires nobody.
    CTeam* KiHireGeneralManager(bool chained);
    CTeam* KiHireHeadCoach();
    // The dismissals refill the posts through the chains; the human manager whose option forbids his
    // dismissal stays.
    void FireGeneralManager();
    void FireHeadCoach();
    // The owner's verdict on the general manager and the head coach after a decided game (won: this club won):
    // on notice after losses, off it after two straight wins, dismissed when the losing goes on
    // (team_manager_evaluation.cpp).
    void EvaluateManagerAfterGame(bool won);
    // The owner's review a week after the league's season (team_management_review.cpp): the general manager
    // (a human only when he may be dismissed) and, at a club no human runs, the head coach may lose their jobs;
    // the chains refill the posts. The firing chance in percent, clamped (90 for the manager, 95 for the coach).
    void KiReviewManagement();
    int GetManagementFiringChance(bool headCoach) const;
    // The newest season record; null without one.
    TeamSeasonRecord* GetLastSeasonRecord() const { return seasonRecords.isEmpty() ? nullptr : seasonRecords.last(); }
    // Whether the staff member counts as local for the club's preference for local staff.
    bool IsStaffFromTeamRegion(const class CPersonal* person) const;
    // A national team lets its general manager go; nothing for other teams.
    void ReleaseNationalTeamManager();
    // The computer's tactic of a kind (0 offence, 1 defence, 2 power play, 3 penalty kill) for the club
    // (team_tactic_choice.cpp): the tactic of g_TacticList its available skaters fill best, weighed by its
    // distance from the head coach's style and the league's and club's style offsets. Its index in
    // g_TacticList; -1 when no tactic of the kind rates at all.
    int32_t KiChooseTactic(int category) const;
    // One pick for the club in the draft (team_computer_draft_pick.cpp): an entry draft takes the rights of the
    // best prospect it wants, an initial draft signs a player it can afford, an expansion draft takes a player
    // (returned: the club that lost him) or a player's rights. A draft id that names nothing makes no pick.
    CTeam* KiMakeDraftPick(int32_t draftId);
    // An initial-draft salary rounded up: to 50 below 10,000, to 500 below 100,000, to 5,000 below 1,000,000,
    // else to 10,000 (9,950 stays, 12,345 becomes 12,500, 1,234,567 becomes 1,240,000).
    static int32_t RoundDraftSalary(int32_t value);
    // Scouts and the coaching staff (team_staff_hiring.cpp). The post types are 1 goalie coach, 2 defence,
    // 3 offence, 4 skills (physical training), 5 trainer and 0 an assistant without a post.
    // The first vacant post in the order offence, defence, goalie coach, skills, trainer; 0 when all are filled.
    int GetVacantStaffJob() const;
    // Hires a staff member without a club for the job; one is created when nobody is free.
    void KiHireStaff(int32_t job);
    // Hires an assistant coach for the post (freeOnly: only staff without a club); returns the club whose
    // assistant coach he was, so that it hires in turn (this club, when he moved from another of its posts), else
    // null.
    CTeam* KiHireAssistantCoach(bool freeOnly, int postType);

    // The computer's roster management: the recount of the active roster and the injury list
    // (team_injury_list.cpp), the roster check (team_roster_check.cpp), promotions (team_promotions.cpp),
    // send-downs (team_send_downs.cpp), tryouts (team_tryouts.cpp) and the releases and captaincies they need.
    // Recounts the position lists, prospects, foreigners, cap-hit payroll, free contract slots and average
    // rating; with moveInjured injured players leave the active roster for the injury list where the rules allow.
    void UpdateActiveRoster(bool moveInjured);
    void MoveToInjuryList(CPlayer* player);
    int32_t FindUnreplacedInjuredPlayer() const;
    void KiPlaceReturningPlayers(bool placeUnassigned);
    // One collected player of KiPlaceReturningPlayers: a healed one back on the roster, or an organisation
    // player without a team joining the club or a farm team.
    void placeCollectedPlayer(CPlayer* player, bool placeUnassigned, bool offseason);
    void KiCheckRoster(bool capReductionAllowed);
    // The roster organisation a change of rules asks for before July: players called up where positions lack,
    // the surplus sent down, the roster lists counted afresh (injured players moved with moveInjured).
    void KiOrganizeRoster(bool moveInjured);
    // Needs are positive for missing players and lowered as they are filled; true when none is left.
    bool KiPromotePlayers(int32_t& needGoalies, int32_t& needDefence, int32_t& needForwards, int32_t& needProspects,
                          int32_t& capRoom, int32_t& floorGap, uint16_t extra, bool linkInjuryReplacements,
                          bool useMarket, bool twoWayOnly, bool cheapestFirst);
    void KiSendDownPlayers(uint16_t count, int32_t capRoom, bool positionAware, bool protectRecent);
    // Farm balance (team_farm_balance.cpp), with MeetsLeagueMinimum (team_roster_evaluations.cpp) as the test that a
    // player is good enough for the club's league. KiBalanceFarmRosters fills the club's free
    // places with the organisation's young farm and reserve players, best first, then makes at most one swap
    // of a farm player more than 0.25 better than the weakest club player of his position group.
    // KiSendDownPlayers() moves the first farm team's young, healthy, undressed players who are no better than
    // the second farm team's league down to it. KiExchangeFarmPlayers swaps, for each two farm teams of
    // adjacent league levels, the weaker team's best prospect with the stronger team's weakest.
    void KiBalanceFarmRosters();
    void KiSendDownPlayers();
    void KiExchangeFarmPlayers();
    // A club its injuries leave short of the fit players a game needs (HasEnoughPlayers): players of its
    // organisation called up in an emergency (its reserve list, then its farm teams, the best of the group first,
    // each linked as the replacement of an injured player of his group), and a tryout player for a place nobody of
    // the organisation can take. True when the club can then dress for a game.
    bool KiCoverShortLineup();
    void GetTryoutPlayer(int32_t position, bool prospect);
    void CreateTryoutPlayer(int32_t position, bool prospect);
    void RemoveTryoutPlayer(CPlayer* player);
    bool KiReleaseSurplusTryouts(int32_t& needGoalies, int32_t& needDefence, int32_t& needForwards,
                                 int32_t& needProspects);
    // Releases him (CPlayer::Release as a release); withBuyout books the buyout of a contract that is not a
    // junior contract in the cap penalties.
    void ReleasePlayer(CPlayer* player, bool withBuyout);
    // The roster-move dialog's release: the release (with the buyout the dialog asked the user to pay, or none), then
    // the club's release news. Nothing without a player.
    void ReleaseFromRosterLimit(CPlayer* player, bool withBuyout = false);
    // Captains: alternates move up into empty posts, then the computer fills what is still empty.
    void PromoteCaptains();
    void KiAssignCaptains(bool keepBonus, bool fillOnly);
    // Training focus (team_training.cpp): the computer draws the primary training focus of the players who
    // play for the club, unless a human manager keeps the training task. onlyUnset leaves a player who has a
    // focus as he is; an injured player's focus is cleared and not drawn. The single-player form is for a
    // newcomer (signing, trade, roster move, return from the injury list).
    void KiAssignTraining(bool onlyUnset);
    void KiAssignPlayerTraining(CPlayer* player);
    // Roles before the season (team_roster_roles.cpp): the best goalie who plays for the club starts, the
    // others back him up; the organisation's players get their roster roles (franchise player, stars,
    // leaders, a policeman, prospects by potential, depth beyond the dressed skaters and the second goalie).
    void KiAssignGoalieRoles();
    void KiAssignRosterRoles();
    // Compliance buyout and trading block (team_trading_block.cpp). The buyout scores the franchise roster by
    // value for money and releases the worst contract without buyout costs when it scores 3,000,000 or more,
    // the player is rated below 7.5 and at most 40,000,000 remain. The trading block is rebuilt from the
    // organisation's players: at most six, none during the playoffs, by cap trouble, the days to the trading
    // deadline, the standings and each player's age, contract and use.
    void KiBuyOutContract();
    void KiUpdateTradingBlock();
    // The fifth of its conference's standings the club stands in (1 top fifth .. 5 bottom fifth); with seasonEnd,
    // the standings of the season just archived (the change of season runs after the archive has zeroed the
    // running lines).
    uint16_t GetStandingsQuintile(bool seasonEnd = false) const;
    // Whether the club's strength at the position (0-5) is marked strong.
    bool IsPositionStrong(int position) const;
    // Written by UpdateActiveRoster (not stored): injured players per position group (goalies, defence,
    // forwards) still on the lists, free contract slots (999 no limit) and the roster's average rating.
    uint16_t injuredOnRoster[3] = {};
    int32_t freeContractSlots = 999;
    uint16_t averageRosterRating = 0;
    // Uniform pictures (team_uniform_images.cpp): the file names under which the face renderer saves a team's
    // jacket and jersey (jersey picture folder) and its cap and helmets (helmet picture folder), and the
    // loading of the jersey, skater helmet and goalie helmet of the open game. A load reads the file into
    // the shared picture of its kind and, while logo caching is on, into the team's uniform pixmap; false
    // without a game, folder or file. A get loads only while the team's pixmap is empty and hands out that
    // pixmap, else the shared picture (empty at first); its result is true when a picture was there or
    // just loaded.
    QString GetJacketFileName() const;
    QString GetJerseyFileName(bool withExtension) const;
    QString GetCapFileName() const;
    QString GetHelmetFileName(bool withExtension, bool nicknameOnly, bool away, bool goalie) const;
    bool LoadJerseyImage();
    bool LoadHelmetImage();
    bool LoadGoalieHelmetImage();
    bool GetJerseyImage(QImage& out);
    bool GetHelmetImage(QImage& out);
    bool GetGoalieHelmetImage(QImage& out);
    // The helmet template the home (away false) or away helmet picture was painted from; -1 for a
    // ready-made picture.
    void SetHelmetTemplate(int32_t templateId, bool away);
    // Payroll, salary cap and money (team_payroll.cpp). Figures are computed on request; without a cap the
    // cap-space answers are kNoCapSpace.
    static constexpr int32_t kNoCapSpace = 99000000;
    int32_t GetPayroll(bool organisation, bool capHits, bool wholeCapPayroll) const;
    int32_t GetRemainingExpenses(bool prorated) const;
    // The whole current season's salaries of the organisation's players, as GetRemainingExpenses(true) counts them
    // for each day left: the figure a season starting today leaves still to pay.
    int64_t GetSeasonSalaries() const;
    int32_t GetSalaryCap(bool allowOverage, bool withOverage) const;
    int32_t GetSalaryCapSpare(bool allowOverage) const;
    int32_t GetSalaryCapSpareNext(bool minorRate) const;
    int32_t GetAvailableMoneyFas(bool prorated) const;
    int32_t GetAvailableMoneyExtensions() const;
    QString GetBudgetRankText() const;
    QString GetPayrollRankText() const;
    int32_t GetNationalTvRevenue() const;
    // Players are ids in g_PlayerList, -1 none.
    bool CanAffordPlayerSwap(int32_t incomingPlayer, int32_t outgoingPlayer, bool checkMoney, bool checkFloor) const;
    void UpdateOfferSheetReadiness();
    int32_t CurrentCapPenalty() const { return capPenalties.value(0, 0); }
    int32_t NextCapPenalty() const { return capPenalties.value(1, 0); }

    // Contract offers and offer sheets (team_offers.cpp). Offers are the contracts of a player whose team is this
    // club. Player ids that name no player give the "not found" answer with a trace line.
    // Index of this club's open offer among the player's contracts; -1 when none.
    int GetContractOffer(int32_t playerId) const;
    // Whether one of the player's contracts from this club was declined or closed.
    bool GetIsContractOfferClosed(int32_t playerId) const;
    // The first contract from this club that was declined or is still open without negotiation rounds left.
    Contract* GetRejectedOffer(CPlayer* player) const;
    // Open, standing offers of this club to active players outside its own organisation.
    uint16_t CountOpenContractOffers() const;
    // What the club's standing open offers would count against its cap (offer sheets of other clubs' players
    // left out), rounded to whole money; 0 while its league plays its regular season, when the cap is the
    // payroll's alone.
    int32_t GetOfferedCapHit() const;
    // Whether the player may accept this club's offer: the club holds his rights in its league, his rights are
    // released there, or the league holds no draft.
    bool CheckPlayerRights(const CPlayer* player) const;
    // The club that holds the player's rights in this club's league (another club or this one); null when none.
    CTeam* GetRightsHolder(const CPlayer* player) const;
    // Whether this club still owns every own pick an offer sheet of that yearly salary costs.
    bool CanPayOfferSheetCompensation(const CPlayer* player, int32_t salary) const;
    // The rights holder's decision: it matches when the player is worth the offer and it has room for it.
    bool WillMatchOfferSheet(const CPlayer* player, const Contract* offer) const;
    // The rights holder takes over the offer sheet, with its share of the offered money, and signs him.
    void match_offer_sheet(CPlayer* player, Contract* offer);
    // The take-over alone: the offer's first-season salary moves from the offering club's offered money to this
    // club's (an offer of a club that no longer exists counts as this club's), and the offer becomes this
    // club's open offer.
    void TakeOverOfferSheet(Contract& offer);
    // The signing club hands the former rights holder the picks the accepted sheet costs.
    void PayOfferSheetCompensation(int32_t playerId);
    // Buyout compensation (team_compensation.cpp): the yearly amount of the player's buyout is added to the
    // cap penalties of twice the seasons he had left; this season's compensation is the first entry.
    void PayPlayerCompensation(const CPlayer* player);
    int32_t GetPlayerCompensation() const;

    // Draft list and draft selection (team_draft_list.cpp). The club's ranked list of the prospects it wants;
    // DraftFromList takes the first listed player still in the draft's pool (false when there is none). The
    // expansion-club mark (an expansion draft's new club) and the new-club mark (it picks first in its first
    // entry draft) live in two stored flags of the record.
    bool IsInDraftList(const CPlayer* player) const;
    void SetDraftListRank(CPlayer* player, int32_t rank);
    bool DraftFromList(Draft* draft);
    // Takes this player of the draft's pool for the club, the way DraftFromList takes a listed one (false, changing
    // nothing, when he is not in the pool). In an expansion draft a player of a club of the league moves to this
    // club; one of a club elsewhere, or of none, gives only his rights (false when no club of the league holds
    // them). The draft does not advance.
    bool DraftPlayer(Draft* draft, CPlayer* player);
    bool IsExpansionTeam() const { return storedFlag5; }
    void SetExpansionTeam(bool mark) { storedFlag5 = mark; }
    bool IsNewTeam() const { return storedFlag6; }
    void SetNewTeam(bool mark) { storedFlag6 = mark; }

    // Waiver claims (team_waiver_claims.cpp): the player ids this club claimed, in ten slots. A claim is refused
    // (false) when the player is already claimed or all ten slots are taken; a withdrawal answers whether the
    // player was claimed.
    bool AddWaiverPick(int32_t playerId);
    bool RemoveWaiverPick(int32_t playerId);
    bool CheckWaiverForPlayer(int32_t playerIndex) const;
    // Every club's claims on the player freed: his waiver period is over (or he retired), so no claim on him can be
    // settled any more, and a claim left standing would hold one of the ten slots for the rest of the game.
    static void DropWaiverClaimsOn(int32_t playerId);

    // Contract limits, protected list and age trims (team_contracts.cpp)
    bool KiCheckPlayerMaxAge(const CPlayer* player) const;
    bool CheckForeignerLimit() const;
    uint16_t CountContracts(bool all) const;
    int GetFreeContractSlots(bool all) const;
    bool HasContractRoom(int n, bool all) const;
    bool HasProtectedListRoom(int n) const;
    uint16_t CountProtectedList() const;
    bool CountsAgainstProtectedList(const CPlayer* player) const;
    void KiReleaseExcessContracts();
    void RemoveRightsMaxAge(bool byExactAge, bool nextYear);
    void KiClearPlayerProtectedList();
    void FitPayrollUnderCap();

    // Cap-hit reduction of a computer-run club over its cap (team_cap_relief.cpp). capRoom is negative on
    // entry and holds the new room afterwards; over is the amount above the cap.
    void KiReduceCapHit(int32_t& capRoom, CPlayer* referencePlayer);
    bool KiRemoveForCapRoom(CPlayer* player, int32_t& over);
    bool KiDumpSalaryForPick(CPlayer* player, CTeam* partner, int pickNumber);

    // Computer signings and contract length (team_signings.cpp)
    uint16_t GetMaxContractLength(const CPlayer* player, bool checkOverageCount, bool nextSeason) const;
    uint16_t GetPromisedTeamRole(int32_t playerId) const;
    void KiSignPlayer(CPlayer* player);
    int32_t KiSignCheapFreeAgent(CPlayer* player, int32_t maxSalary, int32_t minSalary, bool countAsProspect,
                                 bool atMinimumSalary);

    // Computer contract offers (team_contract_offers.cpp). MakeContractOffer raises the club's open offer to the
    // player after he asked for more, or builds a new one: salaryLimit -1 lets the club value him itself, 0 or
    // more is both the valuation and the room. True when an offer stands (a new one may still come out
    // rejected when its cap hit falls below his ask); false when none was made or the raise failed.
    bool MakeContractOffer(int32_t playerId, int32_t salaryLimit);
    // One free agent for one free-agent need: within the caller's running money, cap space and foreigner slots
    // the club offers him a contract (true; the running figures fall by the offer), or puts him on its transfer
    // targets, or lets him be. askedSalary reports what he asks; playersWanted is how many players the caller
    // still wants to add.
    bool KiOfferFreeAgentForNeed(CPlayer* player, int needIndex, int32_t& foreignerSlots, int32_t& money,
                                 int32_t& capSpace, int32_t& askedSalary, int32_t playersWanted);
    // The club's own figure for a player who names no asked salary in its league.
    int32_t GetOfferValue(int32_t playerId) const;
    // Lowers the limit to 65 percent of the cap when the club's top cap hits already take a large share of it
    // and the player is not among them (capped leagues only).
    void LimitOfferByTopSalaries(double& limit, const CPlayer* player) const;
    // The first need that a player of the position fills with at least minCount places (pending needs, marked
    // by +98, skipped); -1 when none.
    int FindFreeAgentNeed(int16_t position, int16_t minCount) const;
    // Whether some need has at least minCount places open (not pending) for a player of any position: without one,
    // FindFreeAgentNeed finds none for anybody.
    bool HasOpenFreeAgentNeed(int16_t minCount) const;
    void SetFreeAgentNeed(uint16_t row, uint16_t column, int32_t value);
    // Transfer targets: {player id, amount, days left} triples; a new target gets 4 days.
    void AddTransferTarget(int32_t playerId, int32_t amount);
    void RemoveTransferTarget(int32_t playerId);
    // Whether the club holds an open offer to a player its league counts as a foreigner.
    bool HasOpenForeignerOffer() const;

    // Contract extensions (team_extensions.cpp). KiExtendContract signs the player's next contract at once,
    // tenders a restricted player a qualifying offer, or gives up on him (his happiness falls by 15).
    void KiExtendContract(CPlayer* player);
    // Franchise-roster players who already hold a next contract.
    uint16_t CountExtensions() const;
    // The cap hits of the club's open offers to players of other organisations, outside the regular season.
    int32_t GetOpenOfferCapHits() const;

    // The expiring-contracts list, best players first (src/sim/expiring_contracts.cpp).
    void UpdateExpiringContracts();
    // A player who joins the organisation with his contract between two rebuilds of the list takes his place on it,
    // by the same test and order, when he is due for an extension.
    void TakeOnExpiringContract(CPlayer* player);

    // The contract year (team_contract_year.cpp). The first day the club may extend its expiring contracts: the
    // league's free-agent filing date moved back by the rules' extension window (days, or months when negative);
    // fills and returns date (invalid without a league).
    QDate GetContractExtensionDate(QDate& date) const;
    // Whether any player holds an open offer of the club.
    bool HasOpenContractOffer() const;
    // The same, read from the players of its list by contract club without the kept answer.
    bool hasOpenContractOfferInList() const;
    // Handles the first due player of the expiring list who is not in an open trade, and takes him off it.
    void KiExtendContracts();
    // A human-run club's rejected or lapsed offers to its expiring players (to free agents) open again.
    void ReopenExpiringOffers();
    void ReopenRejectedOffers();

    // Free agency of a computer-run club (team_free_agency.cpp): waiver claims in season, the needs table and
    // shortlist, the review of the answers and the new offers for the open needs.
    void KiClaimWaivers();
    void KiPlanRosterNeeds(bool skipRosterUpdate);
    void KiSignFreeAgents();
    void KiMakeFreeAgentOffers();
    QList<CPlayer*> freeAgentShortlist;  // drawn by KiPlanRosterNeeds; stored by player id
    // Sets or clears the flag that the club may make offer sheets (UpdateOfferSheetReadiness) and, while it is
    // set, lists the few restricted free agents of other clubs in its league worth a sheet that its money and
    // cap room and its draft picks can bear.
    void KiDecideOfferSheets();
    // Takes the player's row off the offer-sheet list; an id without a row changes nothing.
    void RemoveOfferSheetTarget(int32_t playerId);

    // Loans, tryouts and the roster's size (team_loans_and_surplus.cpp).
    void ReturnLoanedPlayers();
    void EndTryouts();
    void KiPromotePlayers();
    void KiSendDownSurplus();

    // Rights players, junior recruits and draftees (team_rights_signings.cpp).
    void KiSignRightsPlayers();
    void KiRecruitJuniors();
    void KiSignDraftees();

    // Set on the rules' offer-sheet date for a club whose transactions the human makes (not stored).
    bool offerSheetsOpen = false;
    // Signing priority of the month's signing queue (not stored).
    double signingPriority = 0.0;

public:
    // Daily world steps of a club: the computer's answer to the trade offer at that index of g_TradeOfferList
    // (ai/trade_execution.cpp; refused unanswered after the proposer's league's deadline, else graded: 6 or
    // more accepts), and the human club's reminder of players without a jersey number
    // (team_number_requests.cpp), sorted by name.
    void KiAnswerTradeOffer(int32_t offerIndex);
    void CheckMissingNumbers();

    // --- Tournament duty, the upset achievement and the top-players rating (team_tournament_status.cpp)
    // The end of the team's tournament run: with checkRunning nothing happens while the team still plays in a
    // running tournament or qualifies for one still to start; then the national roster's players
    // (nationalRoster) or all of the club's players are free of tournament duty again.
    void ResetTournamentStatus(bool checkRunning, bool nationalRoster);
    // Whether the team plays in the stage under way of a running tournament of its kind (club or national),
    // or has qualified for one that starts today or later: the test behind checkRunning.
    bool HasTournamentDuty() const;
    // After this team, managed by a human, won a series against `loser`: the upset achievement when the loser
    // stands better in this team's league table (computed anew).
    void CheckUpsetAchievement(const CTeam* loser);
    // The mean stored ability of the team's fifteen best players as nobody's scouts see them; 0 without players.
    double GetTopPlayersRating() const;
    double topPlayersRating = 0.0;  // not stored: set where teams are ranked by LessByTopPlayersRating

    // Form over recent seasons and games (team_form_statistics.cpp).
    // Points taken in its last `games` played games of its league's schedule, per mille of `games` regulation
    // wins; 0 without a league, rules or points for a regulation win.
    uint16_t GetRecentPointsRate(uint16_t games) const;
    // Points over games played times the rules' points for a regulation win, as a fraction (10 points of a
    // possible 16 give 0.625); 0 without a league, rules, games or points for a regulation win.
    double GetPointsPercentage() const;
    // Seasons since it last won its league's title (championship) or reached its playoffs: 0 while it is the
    // champion of the running playoffs; the number of its season records when it never did.
    uint16_t GetSeasonsSinceSuccess(bool championship) const;
    // Its place (1 the best) among the clubs with a record of last season in its current league, by goals scored
    // (most first) or goals allowed (fewest first); without such a record of its own, the last place.
    uint16_t GetLastSeasonGoalsRank(bool goalsAllowed) const;
    // Points of the club on its league's playoff line minus its own points, negative above the line; 0 without a
    // running playoff tournament. The line is the last seeded place of the bracket in the club's conference,
    // division or whole league (whose standings positions are refreshed on the way); a group with fewer clubs has
    // its last club on the line.
    int32_t GetPointsBehindPlayoffLine();

public:
    // Tournament tables (team_competition_records.cpp).
    // Refills summaryStatLine with the sum of the competition records of a competition key (-1 any), kind (0
    // any) and season (-1 any); a relegation round of type 92 adds the running season's results as well.
    void SumCompetitionRecords(int32_t tournamentId, int kind, int season);
    // The first competition record of the season whose competition key names an existing tournament with this
    // key; null when none.
    TeamStatLine* FindCompetitionRecord(int32_t tournamentKey, int season) const;
    // Leaderboards of the players who played for the team (team_leaderboards.cpp), filled into `list` from the
    // active players, then the retired ones, and sorted by the statistic code (501-533 skaters, 601-614 goalies).
    // They overwrite the players' scratch totals. The career board sums the career lines of a competition key
    // (negative: the team's own games, national-team games for a national team); the season board the season's
    // lines of a kind and a tournament (null: none), season 0 being the current one.
    void BuildCareerLeaderboard(QList<CPlayer*>& list, int code, int32_t competition) const;
    void BuildSeasonLeaderboard(QList<CPlayer*>& list, int code, int season, int kind,
                                const class CTournament* tournament) const;
    // The world-ranking position of the national team's nation in the current season year (1 the best); 0
    // for a team without a nation.
    uint16_t GetWorldRanking() const;

public:
    // --- What a tournament's start asks of a team (team_tournament_duty.cpp)
    // Appends, in g_PlayerList order, every player eligible for this national team in the tournament: age limit,
    // national pool (the World Cup's own rules), and his club's release rule for the tournament's category.
    // nationsWithOwnTeam: the nations of the tournament's participants. Nothing without a tournament.
    void GetNationalTeamCandidates(QList<CPlayer*>& candidates, QList<Nation*> nationsWithOwnTeam,
                                   const CTournament* tournament) const;
    // Draws the four tactics for a tournament among the five best of each kind by the team's style weights.
    void ChooseTournamentTactics();
    // The n-th best goalie (from 1) of the organisation by perceived ability; null when there is none.
    CPlayer* GetRankedGoalie(uint16_t n) const;
    // Draws the seven goalie-rotation weights, unless a human team has locked them.
    void KiChooseGoalieRotation();
    // Picks the national team's tournament roster from the candidates around its offence and defence tactics
    // (four forward lines, three pairs, a spare forward and defenceman, three goalies), calls the players up
    // and names the captains (engine/national_roster.cpp).
    void KiSelectNationalTeamRoster(QList<CPlayer*> candidates);

public:
    // --- Trade AI's view of a team: best players, strength and roster evaluations (team_strength.cpp,
    // team_roster_evaluations.cpp)
    // The players available to the team: its franchise roster, then the players its parent clubs place here.
    QList<CPlayer*> GetStrengthCandidates() const;
    // The candidate of best position `position` (-1 any), not on a tryout, with the highest ability as this
    // team sees it; the first of equals wins; null when none rates above 0.
    CPlayer* GetBestPlayer(int position) const;
    // The candidate under 23 (not the best player, not on a tryout) whose potential exceeds his ability by
    // more than 0.5 and is the highest; null when none qualifies.
    CPlayer* GetBestProspect() const;
    // The sum of this team's view of the abilities of its 15 best candidates by the neutral view.
    double GetTeamStrength() const;
    // Rewrites positionStrengths (0 weak, 1 normal, 2 strong) from the roster position lists.
    void UpdatePositionStrengths();
    // What one more pick at the position is worth after this season's drafted players (1.0 down to 0.4).
    double GetDraftPositionFactor(int position) const;
    // Whether his overall reaches the mean of the league's Min levels of his position, Physical and Mental.
    bool MeetsLeagueMinimum(const CPlayer* player) const;
    // The player whose rights in its league the club holds with the lowest perceived potential; null when none.
    CPlayer* GetWeakestRightsPlayer() const;
    void PutSelectedPlayerOnTradingBlock(int32_t playerId);
    uint16_t CountWaiverClaims() const;
    int32_t FindGmHeadCoach() const;
    // The club's report on the player carries the reliable (detail) flag; the player tables show his attributes then.
    bool HasReliableScoutReport(const CPlayer* player) const;
    // The nation index of the club's city's state; -1 when any link is missing.
    int32_t GetNationIndex() const;
    void RemoveFromProtectedList(const CPlayer* player);

    // --- Expansion-draft protected list (team_protected_list.cpp)
    // Whether the player stands in the club's protected list.
    bool IsProtected(const CPlayer* player) const;
    // The computer names the players an expansion draft may not take. A full build (reprotect false) replaces
    // the list: the best goalies, then the best skaters, or the best defencemen and then the best forwards of
    // the franchise roster when the draft gives them quotas of their own. With reprotect set (the 1967 draft,
    // after certain rounds) one more player of the franchise roster is protected and leaves the draft's pool.
    // Ranked by the club's view of his ability, with most of his growth for 25 and younger; ties by last name,
    // then id. A missing draft does nothing.
    void KiBuildProtectedList(Draft* draft, bool reprotect);

    // --- Trade AI: trade and transfer queries (team_trade_queries.cpp)
    // A trade needs the player's organisation to be another club of this league, trading on, and the
    // trading deadline (if any) not passed.
    bool IsTradePossible(const CPlayer* player) const;
    // A transfer needs both leagues' transfer windows open and allowing the move, released or own rights
    // where the rules keep rights, and a seller below the top level.
    bool IsTransferPossible(const CPlayer* player) const;
    // The agreed fee lets the club sign him within 14 days.
    void AddTransferAgreement(int32_t playerId, int32_t fee);
    // Foreigners on the active roster playing here; 0 when the league sets no limit.
    uint16_t CountActiveForeigners() const;
    // Ranks by the neutral view, ties by last name; n from 1; null beyond the list.
    CPlayer* GetNthBestDefenceman(uint16_t n) const;
    CPlayer* GetThirdBestForward() const;
    // Goalies without a tryout, by this club's view; the first of equals ranks higher.
    CPlayer* GetBestAvailableGoalie() const;
    CPlayer* GetSecondAvailableGoalie() const;
    // The same by this club's view of the franchise roster's goalies (n from 1): the goalie needs of trades.
    CPlayer* GetNthBestGoalie(uint16_t n) const;
    CPlayer* GetSecondBestGoalie() const { return GetNthBestGoalie(2); }
    // Alternates move up into an empty captaincy; still-empty posts are filled by the computer.
    void KiFillCaptaincy();
    // The partner club's answer to an offer in g_TradeOfferList (the same routine as KiAnswerTradeOffer).
    void AnswerTradeOffer(int32_t offerId) { KiAnswerTradeOffer(offerId); }
    // The scout's remarks on the other club of an offer (its weakness and payroll) or, for a transfer, the
    // seller's fee; may fix the player's asking fee and the offer's ceiling the first time.
    QString GetTradeOfferInfoText(const CTeam* club, int32_t scoutIndex, TradeOffer* offer) const;
    // Day marks of the trade search (not stored): may still propose; 1 no longer tried as a partner.
    uint8_t proposerOpen = 0;
    int32_t partnerClosed = -1;
    bool linesNeedRebuild = false;  // not stored: a traded player joined without a line

    // --- Team information texts (team_information_texts.cpp)
    const QString& GetTitleLink(int season) const;
    QString GetSeasonAbbreviation(int season) const;
    QString GetRecordPointsText() const;
    QString GetRecordPointsShortText() const;
    const QString& GetRecordLinkText(bool largeFont, bool abbreviation) const;
    QString GetRecordText() const;
    QString GetStreakText() const;
    QString GetCityText() const;
    // "city, state, nation" of the club's home town as the team pages show it; "-" when a part is missing.
    QString GetLocationText() const { return GetCityText(); }
    // side 1: this team at home, 2: away; the latest played game of the type against the opponent, in the club's
    // league or a tournament of the league on view (its id; 0xFFFF none).
    void GetLastMeetingText(const CTeam* opponent, QString& out, int side, int gameType, uint16_t leagueOnView) const;
    QString GetOwnerGoalText() const;
    QString GetWeakPositionText() const;
    QString GetNationalCategoryText() const;

    // --- Club budgets and attendance (team_budgets.cpp)
    void CalculateBudget();
    void CalculateStaffBudget();
    void UpdateAverageAttendance();
    // Attendance of the club's played regular-season home (or away) games of its league's schedule: the sum with
    // total, else the average truncated toward zero; 0 without such games or league.
    int32_t GetAttendance(bool total, bool home) const;

    // --- The change to the offseason (team_season_finances.cpp)
    // Closes the club's financial season and opens the next: ticket price, competitive tier and budgets (in a
    // league the user plays), cap penalties, the local TV deal, the season counters, the computer's roster check
    // under the new cap, the expiring contracts and scouting levels, and the over-age release. The owner's
    // review and his confidence going back to 100 wait for PostSeasonReview, which the league calls once every
    // owner has his new goal.
    void BeginOffseason();
    // The owner's review of the season just ended (human-run clubs: one letter to the club's human manager, with
    // the goal BeginOffseason kept), then the owner's confidence back to 100.
    void PostSeasonReview();
    // Next season's player and staff budgets from the season's money, results and the owner's patience.
    void CalculateBudgets();
    // Sets the next competitive tier from the finished season's standings fifth and may move the owner's goal;
    // returns the owner's goal.
    uint16_t UpdateCompetitiveTier();
    // Played regular-season home attendance as a percentage of the arena's capacity (rounded; 0 without arena
    // or games).
    int32_t GetAttendancePercentage() const;
    // Releases the strongest of the players who reach the league's maximum age next year, beyond its over-age
    // limit.
    void ReleaseOverageSurplus();
    uint16_t endedSeasonGoal = kEmptySlot;  // not stored: the goal of the season just ended, for the review

    // --- Prestige and a new game's club clean-ups (team_prestige.cpp)
    // The club's prestige (1-100) from its budget, its two best players, its recent seasons and titles and its
    // league's level and budget; 0 without a league.
    void CalculatePrestige();
    // Takes the organisation's players off its league's trading block.
    void ClearTradingBlock();
    // A new manager's club keeps only its over-age limit of over-age players: the weakest are released.
    void TrimOveragePlayers();
    // Each organisation player's scratch score (sortValue) from the rights the club holds and his seasons.
    void ScorePlayers();

    // --- National-team roster and tournament goalies (team_national_goalies.cpp)
    bool IsOnNationalRoster(const CPlayer* player) const;
    // The national-team tournament running now with this team in it; null when none.
    CTournament* GetRunningTournament() const;
    // Replaces an injured goalie of the tournament roster with the best candidate goalie not on it.
    void ReplaceInjuredNationalGoalie(CPlayer* injured);
};

// The stars of a rating with the letter of the viewing team's scouting report on the player (none without a
// team, "e" when the team holds no report).
QString starRatingText(const CPlayer* player, const CTeam* team, double rating);

// The compensation owed when a staff member is dismissed: a quarter of his yearly salary.
int32_t GetStaffCompensation(int32_t staffId);


// The team with an id in a list; null when the id names no team.
CTeam* teamAt(const QList<CTeam*>& list, int32_t id);
