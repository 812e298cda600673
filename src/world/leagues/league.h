// CLeague: one league of the world (structure, calibration, lists and draft links) and its record in "leagues.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class QDataStream;
enum class StandingsColumn : uint8_t;
class QImage;
class QPixmap;
class Arena;
class Award;
class LeagueEvent;
class CPersonal;
class ScoutReport;
class CPlayer;
class CTeam;
class CTournament;
class Draft;
class Game;
class PenaltyType;

// Kind of league (m_iLeagueType); any other value is a junior league.
enum LeagueType : int32_t {
    LEAGUE_SENIOR = -1,
    LEAGUE_MAJOR_JUNIOR = 0,
    LEAGUE_EUROPEAN_JUNIOR = 1,
    LEAGUE_COLLEGE = 2,
    LEAGUE_JUNIOR_A = 3
};

// Part of the season a league is in (m_nSeasonPhase).
enum SeasonPhase : uint16_t {
    SEASON_REGULAR = 0,
    SEASON_PLAYOFFS = 1,
    SEASON_OFFSEASON = 2,
    SEASON_PRESEASON = 3
};

// Entry of m_lLeagueRelations at another league's id, read by the team's signing check.
enum LeagueRelation : int32_t {
    RELATION_FREE_SIGNING = -1,    // players under contract there may be signed
    RELATION_SIGNING_WINDOW = -2,  // only inside the signing window (so is any positive value)
    RELATION_REFUSE = -3           // players of the other league refuse to move
};

// One entry of a central-scouting list: a player and two values as the scouts see him (his ability and his
// potential). A new entry names nobody (-1) with both values 0.
struct PlayerValueEntry
{
    int32_t playerId = -1;
    double firstEstimate = 0.0;
    double secondEstimate = 0.0;
};

// Rating groups of m_nRatingLevels and m_nLevelGaps, and the columns of a group.
enum RatingGroup { RATING_MENTAL = 0, RATING_PHYSICAL = 1, RATING_OFFENSE = 2, RATING_DEFENSE = 3, RATING_GOALIE = 4 };
enum RatingColumn { RATING_MIN = 0, RATING_AVERAGE = 1, RATING_GOOD = 2, RATING_MAX = 3 };

class CLeague
{
public:
    // The league with this id (its index in g_LeagueList); null for any other id.
    static CLeague* get(int32_t id);

    // The record version written to "leagues.dat"; versions 0 to 7 are read as well (8 added the awards' playoff-end
    // flag).
    static constexpr int32_t kFileVersion = 8;
    static constexpr int kConferenceSlots = 8;
    static constexpr int kDivisionSlots = 32;
    static constexpr int kSeasonTableColumns = 42;
    static constexpr int kRatingLevelCount = 20;
    static constexpr int kEngineTargetCount = 25;
    static constexpr int kSalaryAnchorCount = 14;
    static constexpr int kReserved2Count = 18;
    static constexpr int kScoutingListCount = 10;
    // Positions in m_lScoutingLists: final rankings 0-3, midseason rankings 4-7 (North-American skaters and
    // goalies, European skaters and goalies), the futures list and the draft watch list.
    static constexpr int kFuturesList = 8;
    static constexpr int kWatchList = 9;
    // The fewest bytes a league record can take (every container empty, every text null).
    static constexpr int64_t kMinRecordBytes = 600;

    // --- Construction and the "leagues.dat" record
    CLeague();
    ~CLeague();
    CLeague(const CLeague&) = delete;
    CLeague& operator=(const CLeague&) = delete;

    // Reads one record as a file of leaguesFileVersion holds it; playerFileVersion is the version of the
    // "players.dat" read before (it decides the game-event layout). Items an older record lacks keep their
    // constructor values. False, with a trace line, when the stream ran short or held a damaged count.
    bool Load(QDataStream& in, int32_t leaguesFileVersion, int playerFileVersion);
    // Writes the newest record version. False only when the stream refused the data.
    bool Save(QDataStream& out) const;

    // --- Small accessors
    int32_t GetId() const { return m_iId; }
    uint16_t GetRulesIndex() const { return m_nRulesIndex; }
    bool IsActive() const { return m_bActive; }
    uint16_t GetNationIndex() const { return m_nNationIndex; }
    int32_t GetRegionIndex() const { return m_iRegionId; }
    // The stored status: the season phase (0 to 3).
    uint16_t GetStatusCode() const { return m_nSeasonPhase; }
    int32_t GetDraftIndex() const { return m_iDraftIndex; }
    int32_t GetSecondDraftIndex() const { return m_iSecondDraftIndex; }
    int GetConferenceSlotCount() const { return m_vConferenceNames.size(); }
    int GetDivisionSlotCount() const { return m_vDivisionNames.size(); }
    // Element (row, column) of the waiver list of {player id, days left} rows.
    int32_t GetWaiverValue(uint16_t row, uint16_t column) const { return m_vWaivers.value(row * 2 + column); }
    QString GetName() const { return m_sName; }
    QString GetChampionshipName() const { return m_sChampionshipName; }
    // Slot texts; a slot outside the list reads as empty and is not written.
    QString GetConferenceName(int slot) const;
    void SetConferenceName(uint16_t slot, const QString& name);
    QString GetDivisionName(int slot) const;
    void SetDivisionName(uint16_t slot, const QString& name);
    // Entry row x 42 + column of the season table; 9999 (unset) outside the table.
    uint16_t GetSeasonTableValue(int row, int column) const;
    // First text of historical conference pair i; empty outside the list.
    QString GetHistoricalConferenceName(int index) const;
    // Text `column` (0 name, 1 abbreviation) of historical division pair i; empty outside the list.
    QString GetHistoricalDivisionName(int index, int column) const;
    // The relation towards another league; 0 when the list holds no entry for that id.
    int32_t GetLeagueRelation(int32_t otherLeagueId) const;
    int GetGameCount() const { return m_lGames.size(); }
    // The league name with "." made "_", then made file-safe; with the flag ".png" is appended.
    void GetLogoFileName(QString& fileName, bool withExtension) const;

    // --- Levels, rating levels and engine values
    QString GetLevelText() const;
    uint16_t GetRequiredReputation() const;
    // Min, Average, Good and Max overall of the players of the league's clubs (Offense levels without players).
    void CalculateAbilityLevels();
    uint16_t GetRatingLevel(int group, int column) const { return m_nRatingLevels[group * 4 + column]; }
    void SetRatingLevel(int group, int column, uint16_t value) { m_nRatingLevels[group * 4 + column] = value; }
    // Positions: 0 goalie (Goalie group), 1-2 defence (Defense group), 3 and above forwards (Offense group).
    uint16_t GetMaxRatingLevel(uint16_t position) const;
    uint16_t GetGoodRatingLevel(uint16_t position, bool withMentalPhysical) const;
    uint16_t GetAverageRatingLevel(uint16_t position, bool withMentalPhysical) const;
    uint16_t GetMinRatingLevel(uint16_t position) const;
    // One rating level on the 20-point scale of the settings screen.
    uint16_t GetMentalMin() const;
    uint16_t GetMentalAverage() const;
    uint16_t GetPhysicalAverage() const;
    uint16_t GetPhysicalGood() const;
    uint16_t GetOffenseAverage() const;
    uint16_t GetOffenseMax() const;
    uint16_t GetDefenseAverage() const;
    uint16_t GetGoalieAverage() const;
    uint16_t GetGoalieGood() const;
    uint16_t GetGoalieMax() const;
    void SetGoalsPerGame(double goalsPerGame);
    // The Goals/Game values SetGoalsPerGame can bring about, in hundredths as the editors take them: more than the
    // goals of the fixed share, and few enough that no shot kind's saved shots run out (the match engine weighs its
    // shots by them). False for a league whose three goal targets are all 0: then no value changes them.
    bool GoalsPerGameRange(double& lowest, double& highest) const;
    double GetGoalsPerGame() const;
    double GetShotsPerGame() const;
    void SetAssistsPerGoal(double value) { m_dAssistsPerGoal = value; }
    double GetAssistsPerGoal() const { return m_dAssistsPerGoal; }
    void SetFightsPerGame(double value) { m_dEngineTargets[16] = value; }
    void SetPenaltiesPerGame(double value) { m_dEngineTargets[21] = value; }
    double GetPenaltiesPerGame() const { return m_dEngineTargets[21]; }

    // --- Fields (declaration order of the record)
    QList<CPlayer*> m_lTradingBlock;  // not owned
    QList<int32_t> m_lLeagueRelations;  // LeagueRelation towards each league, by that league's id
    uint16_t m_nForwardShootingRange;
    uint16_t m_nDefenceShootingRange;
    uint16_t m_nReservedLevel;
    uint16_t m_nRatingLevels[kRatingLevelCount];  // Mental, Physical, Offense, Defense, Goalie x Min, Average, Good, Max
    int32_t m_iLeagueType;
    uint16_t m_nTradeFrequency;
    double m_dReserved9;  // not stored
    uint16_t m_nRosterGoalies;
    uint16_t m_nRosterDefencemen;
    uint16_t m_nRosterForwards;
    QList<QString> m_lTextsA;  // names of past seasons
    QList<QString> m_lTextsB;  // abbreviations of past seasons
    double m_dTicketPrice;
    double m_dAssistsPerGoal;
    double m_dEngineTargets[kEngineTargetCount];  // 22-24 are not stored
    QList<PenaltyType*> m_lPenaltyTypes;  // owned
    uint16_t m_nReserved1;
    int32_t m_iSalaryAnchors[kSalaryAnchorCount];  // minimum, average, high, top salary; a second set; stored only
    uint16_t m_nReserved2[kReserved2Count];
    QList<Award*> m_lAwards;  // owned
    uint16_t m_nDivisionGames;
    uint16_t m_nConferenceGames;
    double m_dMaxGamesPerWeek;
    QDate m_FirstGameDate;
    uint16_t m_nLines;
    bool m_bGeneric;
    bool m_bForeignByRegion;
    uint16_t m_nAbilityLevels[5];  // Min, Average, Good, Max, and a stored-only fifth value
    int32_t m_iSharedRevenue;
    uint16_t m_nRevenueChangeCountdown;
    uint16_t m_nReserved17;  // not stored
    uint16_t m_nEntryRating;
    uint16_t m_nReserved3;
    int32_t m_iReserved4;
    uint16_t m_nLevelGaps[5];  // by rating group
    double m_dLeagueScore;  // scratch, not stored
    int32_t m_iWorkValue;   // scratch, not stored
    double m_dRoundAccrual;
    uint16_t m_nRoundsPlayed;
    bool m_bRoundDue;  // not stored
    // Goals per played league game (both sides) of the season, taken on 30 June; 0 before any; not stored.
    double m_dSeasonGoalsPerGame = 0.0;
    int32_t m_iInitialDraftIndex;
    int32_t m_iReserved8;
    QString m_sTextC;
    QString m_sTextD;
    uint16_t m_nPreseasonRounds;
    QList<Game*> m_lAllStarGames;  // not deleted by the destructor
    int32_t m_iStayFigure;
    bool m_bReserved10;
    bool m_bPostseasonStarted;
    QDate m_Date2;
    QList<int32_t> m_lReservedA;  // always four values
    QList<int32_t> m_lReservedB;  // always four values
    QList<uint16_t> m_lLeagueOptions;
    QList<CPersonal*> m_lCentralScouts;  // kept in "central_scouting.dat"; not deleted by the destructor
    // Final rankings (North-American skaters, goalies, European skaters, goalies), the midseason rankings of
    // the same groups, the futures list and the draft watch list.
    QList<PlayerValueEntry> m_lScoutingLists[kScoutingListCount];
    QList<Game*> m_lGames;  // the schedule; a game's id is its index; not deleted by the destructor
    int32_t m_iReserved12;
    int32_t m_iId;  // index in g_LeagueList
    bool m_bPlayable;
    bool m_bActive;
    QString m_sName;
    QString m_sAbbreviation;
    QString m_sChampionshipName;
    QString m_sTextE;
    QVector<QString> m_vConferenceNames;  // an empty name marks an unused slot
    QVector<QString> m_vDivisionNames;
    QVector<uint16_t> m_vSeasonTable;  // rows of kSeasonTableColumns
    uint16_t m_nSeasonTableRows;
    QVector<QString> m_vHistoricalConferenceNames;  // pairs {name, second text}
    uint16_t m_nHistoricalConferenceCount;
    QVector<QString> m_vHistoricalDivisionNames;  // pairs {name, abbreviation}
    uint16_t m_nHistoricalDivisionCount;
    QImage* m_pLogo;  // owned, loaded on first use, not stored
    uint16_t m_nReserved13;
    uint16_t m_nRulesIndex;  // index in g_RulesList
    double m_dLevel;         // 1.0 top level
    int32_t m_iFinancialValueA;
    int32_t m_iFinancialValueB;
    int32_t m_iParentLeagueId;
    int32_t m_iReserved15;
    QVector<int32_t> m_vWaivers;
    uint16_t m_nWaiverCount;
    uint16_t m_nNationIndex;  // 9999 none
    int32_t m_iRegionId;      // -1 none
    uint16_t m_nSeasonPhase;  // SeasonPhase
    QDate m_FreeAgencyDate;
    int32_t m_iDraftIndex;
    int32_t m_iSecondDraftIndex;

    // --- Standings, structure queries and team rankings (league_standings.cpp)
    // Sorts the active teams of the conference or the division (both -1: the whole league) and stores their
    // standings positions; `mode` is the playoff seeding (0, 1 division leaders first, N top N per division).
    void CalculateStandings(int32_t conference, int32_t division, uint16_t mode, bool lastSeason);
    void GetStandings(QList<CTeam*>& list, int32_t conference, int32_t division);
    // The standings' header texts; `columns`, when given, gets what each column shows.
    void GetStandingsHeaders(QList<QString>& list, int32_t division, int32_t conference,
                             QVector<StandingsColumn>* columns = nullptr) const;
    uint16_t GetNumberOfTeams(int32_t conference, int32_t division) const;
    void GetTeams(QList<CTeam*>& list) const;
    uint16_t GetNumberOfConferences() const;
    uint16_t GetNumberOfDivisions() const;
    uint16_t GetNumberOfDivisionsInConference(int32_t conference) const;
    void GetConferenceNames(QList<QString>& list) const;
    void GetDivisionNames(QList<QString>& list) const;
    void RemoveDivision(int32_t conference, int32_t division);
    void RemoveConference(int32_t conference);
    // Fills the list with the active teams ordered by one statistic `kind`, stored in each team's sortValue.
    void RankTeamsByStat(QList<CTeam*>& list, uint16_t kind) const;

public:
    // --- Season calendar: schedule creation and files (league_schedule.cpp, league_schedule_files.cpp), season
    // dates and pre-season games (league_season_dates.cpp), the league's share of the day (league_daily.cpp)
    // Fills m_lGames for the coming season from the season's file, an earlier season's, a template or the
    // generator, in that order; true when a file was accepted or the generator succeeded.
    bool createSchedule(bool generateOnly, bool worldSetUp);
    // Appends a regular-season game at the home team's arena; nothing when either id is negative.
    void AddGame(const QDate& date, int32_t homeTeamId, int32_t awayTeamId);
    // By team id: the team that takes that team's place in a reused schedule (same division only).
    QVector<int32_t> ShuffleScheduleTeams() const;
    void SetSeasonStartDates();
    void UpdateFirstGameDate();
    QList<CTeam*> GetAllStarTeams() const;
    Arena* PickAllStarArena() const;
    // Reads a schedule XML file into the league's game lists. With `strict` a file whose structure or games
    // per team do not fit the league is refused. A damaged file is refused as a whole: the games it added are
    // removed again and a trace line names it.
    bool importScheduleXml(const QString& path, bool shuffleTeams, bool strict);
    // The structure string ("G82_C1_D1_T8...") of the league; `exportWalk` visits the conference slots up to
    // the number of named conferences only, as the export does.
    QString GetScheduleType(bool exportWalk = false);
    bool CheckScheduleType(const QString& type);
    // Reads "./data/schedule_<abbreviation>.csv" into the schedule and writes it as "./data/<abbreviation>_2014.xml".
    bool exportSchedule();
    // Writes m_lGames as a schedule XML file (written whole or not at all); false when nothing was written.
    bool writeScheduleXml(const QString& path);
    void CreateSeasonEvents(bool generateOnly);
    void SetPostseasonDates();
    LeagueEvent* SetPlayoffStartDate();
    void CreatePreseasonGames();
    void UpdateMaxGamesPerWeek();
    void StartPreseason();
    void StartPostseason();
    void StartOffseason();
    double GetDailyRoundShare() const;
    void Dissolve();

public:
    // --- Ice-time adjustments of the computer's lines: minutes added per forward line and per defence pair
    // (line 0-3), kept in the two four-value lists of the league record.
    int32_t GetForwardLineTimeAdjust(int line) const { return m_lReservedA.value(line, 0); }
    int32_t GetDefencePairTimeAdjust(int pair) const { return m_lReservedB.value(pair, 0); }
    // --- Rating levels from the league's players (league_levels.cpp)
    // Recomputes the Average column of every rating group and the two shooting-range averages.
    void CalculateRatingLevels();

    // --- A league of a new fictional world (league_fictional.cpp)
    // Names the league ("<abbreviation> Cup" its championship), gives it its nation and region, makes it
    // playable and active, sets the money, level and rating values of its kind (0 top league, 1 minor league
    // attached to league 0, 2 junior league rated below league 0; another kind sets none), the twelve standard
    // awards and the penalty types of "penalties.csv". False when that file cannot be read: the league then
    // has no penalty types, and a trace line names the file.
    bool SetUpFictionalLeague(uint16_t nationIndex, int32_t regionId, const QString& name, const QString& abbreviation,
                              uint16_t kind);

    // --- Queries for screens, files, the day advance and the tournaments (league_queries.cpp)
    // Names and texts. With a season before the current one and a team, the abbreviation of the historical
    // division the team played in that season; otherwise the plain abbreviation.
    QString GetAbbreviation(uint16_t season = 0, const CTeam* team = nullptr) const;
    // The abbreviation the league had in a season of its season table (its last row of that year names the
    // entry of the past seasons' abbreviations by its own index); the current one for a season not above 0, a
    // season not in the table, or an entry that is missing, empty or "-".
    QString GetSeasonAbbreviation(int32_t season) const;
    // The name the league had in a season of its season table, by the same rule (the current one otherwise).
    QString GetSeasonName(int32_t season) const;
    // Links to the league's screen ("league#<id>"): the name, or the abbreviation (with the season phase when
    // highlighted); highlighted links are bold in the light text colour.
    QString GetLink(bool abbreviated, bool highlighted) const;
    // The screen header's link: the season's name and, for a season of 0 or more, its span ("2009/10").
    QString GetSeasonHeaderLink(int32_t season) const;
    // The calendar's link to the human manager's game at that index of the schedule (of the tournament's games
    // when one is given): a played game opens its result ("W at ABC, 5-2", the winner's goals first), an unplayed
    // one the schedule ("At ABC": the opponent's abbreviation, which the calendar's short row holds whole);
    // empty for an index outside the list.
    QString GetGameResultLink(int32_t index, const class CTournament* tournament) const;
    // The season series of two clubs in the league's played regular-season games: "wins-regulation
    // wins-overtime wins vs. <abbreviation>" from each side.
    void GetHeadToHeadTexts(int32_t teamA, int32_t teamB, QString& textA, QString& textB) const;
    QString GetSeasonPhaseText() const;
    uint16_t GetNationId() const;  // 9999 without a nation
    int32_t GetChildLeague(uint16_t n) const;  // n from 1; -1 when there is none
    // The list index of the n-th active league (n from 1) affiliated to this one, in list order; -1 when there is
    // none. A league's id is its index in g_LeagueList, so this is the child league's id.
    int32_t GetAffiliatedLeagueIndex(uint16_t n) const { return GetChildLeague(n); }

    // The schedule (an index is a position in m_lGames; callers keep it in range).
    Game* GetGame(int index) const { return m_lGames.at(index); }
    void RemoveGame(int index);
    void AddEmptyGame();
    bool IsGameOnDate(int index, const QDate& date) const;
    bool IsGameToday(int index) const;
    uint16_t GetGameHomeTeam(int index) const;
    uint16_t GetGameAwayTeam(int index) const;
    void SetGameArena(int index, int32_t arenaId);
    Game* GetTodaysGame(int32_t teamId) const;
    bool HasPreseasonGames() const;
    QDate GetRegularSeasonStart() const;  // 2999-01-01 without regular-season games
    QDate GetRegularSeasonEnd() const;    // 1900-01-01 without regular-season games
    int32_t GetDaysLeftInRegularSeason() const;
    int32_t GetRegularSeasonLength() const;
    QDate GetSeasonEndDate() const;
    double GetRegularSeasonProgress() const;  // percent of the regular-season games played
    Game* GetCurrentAllStarGame() const;
    void ClearSchedule();
    void CountDivisionGames();
    void CountConferenceGames();

    // Trading block: one entry per player id.
    void AddFromTradingBlock(CPlayer* player);
    void RemoveFromTradingBlock(CPlayer* player);
    bool HasHumanOnTradingBlock() const;
    // Waiver list: the first entry of the player becomes {-1, -1} (later duplicates stay), and no club claims him
    // any more.
    void RemoveFromWaivers(int32_t playerId);

    // The league's tournaments; "running" means neither closed (not held) nor set aside (archived).
    CTournament* GetPlayoffTournament() const;
    CTournament* GetClubTournament() const;
    CTournament* GetClubTournamentOfYear(uint16_t year) const;
    CTournament* GetPreRelegationTournament() const;
    CTournament* GetRelegationTournament() const;   // the league as the upper league
    CTournament* GetPromotionTournament() const;    // the league as the lower league
    CTournament* GetRelegationTournamentOfYear(uint16_t year) const;
    CTournament* GetPlayoffTournamentOfYear(uint16_t year) const;
    bool AreTournamentsDecided() const;
    CTeam* GetChampionTeam() const;
    // Leaderboards (league_leaders.cpp): the players ordered by a stat code over their careers in the league
    // (line kind 2 asks no minimum) or over one season (0 the current one), every player past the minimum games.
    void GetCareerLeaders(QList<CPlayer*>& out, int32_t code, int32_t lineKind) const;
    void GetSeasonLeaders(QList<CPlayer*>& out, int32_t code, int32_t season, bool noMinimum) const;
    // The league's ticket price becomes the mean price of the tickets of its played games (each game keeps its home
    // club's price); with no game played it stays as it is. The day advance runs it for the leagues played.
    void UpdateTicketPrice();
    // Rows after which the standings table draws its lines; -1 for no line.
    int GetRelegationLinePosition() const;
    int GetPrePlayoffLinePosition() const;
    int GetPlayoffLinePosition() const;

    // Drafts.
    Draft* GetCurrentExpansionDraft() const;
    double GetDraftPickValue(uint16_t round, CTeam* team, Draft* draft);
    void BuildPickValueTable(Draft* draft) const;

    // Money and counts.
    int32_t GetAverageTeamBudget() const;
    int32_t GetAverageBudgetAllTeams() const;
    int32_t GetAverageStaffBudget() const;
    uint16_t CountTeamsInConference(int32_t conference) const;
    uint16_t CountTeamsInDivision(int32_t division) const;
    uint16_t CountSeasonRecords(uint16_t season, int32_t conference, int32_t division) const;
    QVector<int32_t> GetInjuredPlayerIds() const;  // 20 entries, -1 filled
    bool HasAffiliatedTeams() const;
    int GetRatingPoints() const;
    double GetSalaryLevelScore(int32_t salary) const;
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;

    // Central scouting (league_central_scouting.cpp).
    // Rebuilds the ten lists: the futures list of the best draft-eligible players, the others empty.
    void UpdateCentralScouting();
    // One day of the central scouts' work (nothing in July and August).
    void RunCentralScouts();
    // The bureau's three lists of the season, each built from the futures list ranked by the score of the
    // bureau's best report (its second value; the perceived potential without a report), highest first.
    // 30 September: the ranks 1-30, 31-60 and 61-180 as three tiers, each alphabetical, form the watch list.
    void RankCentralScoutingWatchList();
    // 20 January: the candidates with a club fill the four midseason lists up to 420, 60, 300 and 30 entries.
    void RankMidseasonCentralScouting();
    // 20 May: each midseason list, ranked again, is appended to the final list of its kind.
    void RankFinalCentralScouting();
    // The central report with the highest level on a player of the futures list; null when none.
    ScoutReport* GetCentralScoutingReport(const CPlayer* player) const;
    // A player's estimate (the second with `second`) in the midseason rankings, the watch list and the
    // futures list; 0 when not listed or the id names no player.
    double GetCentralScoutingValue(int32_t playerId, bool second) const;
    double GetWatchListValue(int32_t playerId, bool second) const;
    double GetFuturesListValue(int32_t playerId, bool second) const;
    // Drops the cached logo; the next use loads it again.
    void ClearLogoCache();

public:
    // Lookups for the screens, the contract code and the club competitions.
    // MaxSalaryPercent x (SalaryCap / 100) with a capped rules record; 20000000 otherwise.
    int32_t GetTeamSpendingLimit() const;
    // The playoff tournament of the first rules record that describes this league's sub-competition number
    // `key`; null when there is none or its tournament index names no tournament.
    CTournament* FindRulesTournament(int16_t key) const;
    // The tournament coefficients of the league's active clubs added up, wrapping at 16 bits.
    uint16_t SumTeamTournamentValues(const CTournament* tournament) const;
    // The mean local TV revenue of the league's active clubs (integer part); 0 without clubs.
    int32_t GetAverageTeamValue() const;
    // The game of m_lGames at gameIndex (the game the game screens act on): its play-by-play lines and its goal
    // rows of one side. An index outside the schedule gives no lines and 0 rows (and a trace line while the trace
    // is on).
    void GetSelectedGamePlayByPlay(int32_t gameIndex, QStringList& out) const;
    int CountSelectedGameGoalRows(int32_t gameIndex, bool awaySide) const;
    // Logo (league_logos.cpp). LoadLogo reads the logo file of the open game into the cache (while logo
    // caching is on) and the shared logo picture; false without a game or file. GetLogo loads it on first use,
    // creating a random logo when the game has none; the result is an empty picture when nothing can be
    // loaded, and stays valid until the next logo is loaded.
    bool LoadLogo();
    const QImage& GetLogo();
    // The overall rating of the league's weakest players (0-1000).
    uint16_t GetMinOverallLevel() const { return m_nAbilityLevels[0]; }
    // --- The league's own day routines (league_daily.cpp); the club and storyline routines they call are declared
    // in world/leagues/league_day_calls.h.
    // At most one off-ice injury among the league's players (draws from the program-wide generator).
    void RollNonGameInjury();
    // Sets m_dSeasonGoalsPerGame from the played league games of the schedule (tournament games take no part).
    void UpdateSeasonGameAverage();
    // The best skater and goalie of the last 30 days; announced only when both exist.
    void NamePlayersOfTheMonth();
    // The two winners NamePlayersOfTheMonth would announce for the period from `since` (null when none).
    void FindPlayersOfTheMonth(const QDate& since, CPlayer*& skater, CPlayer*& goalie);
    // Retires the surplus contracted players of generic-league organisations larger than 600 (all leagues).
    static void CapGenericOrganisations();
    // The players CapGenericOrganisations retires, lowest perceived potential first.
    static QList<CPlayer*> GenericOrganisationSurplus();
    void CountDownWaivers();
    void MoveOnWaiver(CPlayer* player, uint16_t days, int32_t destinationTeam);
    void SelectAllStarRosters();
    void CreateSplitSeasonSchedule();
    void SimulateNonPlayableRound(uint16_t round);
    void EnforceRosterLimits();
    void KiSeasonEndMoves();
    void KiCompleteRosters();

public:
    // --- Waivers (league_waivers.cpp): the list holds {player id, days left} pairs. MoveOnWaiver refuses a
    // player who already stands on the list. ResolveWaiver ends a player's waiver period: the valid claimant
    // lowest in the standings takes him, else he clears to his destination (WaiverClaimTeam: a club, -1 the
    // reserve list, -2 or below a release). Leaving the list ends every club's claim on him. ReassignWaiverClaim
    // hands a claimed player the human manager declined to the best-placed computer claimant still waiting in
    // his claim list; its id, or -1.
    bool HasWaiverEntry(int32_t playerId) const;
    void ResolveWaiver(int32_t playerId);
    int32_t ReassignWaiverClaim(CPlayer* player);

    // --- Moves of leagues not simulated game by game (league_nonplayable_moves.cpp). MovePlayer puts the
    // player on the club (a loan keeps his organisation) with the contract, rights and transaction the club's
    // league asks for; false for a missing player or club. MoveToWeightedLeague draws a league from a club's
    // weighted list (rows {league, weight}) and moves the player to a club of it; with lastResort an empty draw
    // releases or retires him; true when he was moved, released or retired.
    bool MovePlayer(CPlayer* player, CTeam* club, bool loan);
    bool MoveToWeightedLeague(const QVector<int32_t>& weightedList, CPlayer* player, bool lastResort);
    void MoveJuniorToCollege(CPlayer* player);
    CTeam* FindFarmTeamForPlayer(CPlayer* player, CTeam* organisation, const class LeagueRules* rules);

    // --- Draft classes (draft_class.cpp). GenerateProspects creates new draft-age players for the junior
    // leagues of a fictional world; GenerateScoutReports lets the league's human-run clubs scout a player;
    // UpdateUndraftedRights releases the rights of players the league can no longer draft (with all, also the
    // rights of organisation players in every other league).
    void GenerateProspects();
    void GenerateScoutReports(CPlayer* player);
    void UpdateUndraftedRights(bool all);

public:
    // --- Change of season (league_season_change.cpp), run on the first league's free-agency date.
    // Writes the finished season into the history (season table row, one record per club, the title) and
    // zeroes the clubs' running-season counters.
    void ArchiveSeason();
    // The whole change for this league: trading block, staff contracts, owners' goals, the new season's
    // schedule and calendar, and the shared revenue's drift.
    void ChangeSeason();
    void PrepareNewSeason();
    void SetOwnerGoals();
    // Next season's editions of the league's own tournaments; the old editions stay as history.
    void RenewTournaments();
    // Takes the players of computer-traded clubs off the trading block.
    void ClearComputerTradingBlock();
    // The historical money figures of the current (true) or next season, and the clubs' shared income.
    void ApplyHistoricalFinancialAdjustments(bool currentSeason);

public:
    // --- Trade AI (ai/): whether a human-run club's player stands on the trading block, and the transfer
    // search's mark (not stored: 0.0 still to search in the running routine, -1.0 searched).
    bool HasHumanPlayerOnTradingBlock() const;
    double transferTriedMark = 0.0;

public:
    // Season previews and the player poll (news/league_previews.cpp): league news of the calendar, each once a
    // year; the day advance calls them on their dates.
    void PostSeasonPreviewNews();
    void PostFreeAgencyPreviewNews();
    void PostPlayerPollNews();
    // Those of the three that are due today, in that order, for an active league: the season preview two days
    // before the first regular-season game, the free-agency preview on 23 June with free agency, the poll on
    // 30 December.
    void PostCalendarPreviews(const QDate& today);
};

// The links of the season's notable prospects, each followed by "<br>": in a historical game, every active
// player whose perceived potential is above 7.5 and who is 17 (when the game drafts historical classes) or
// was created this season (when it does not). Empty in any other game.
QString getNotablePlayersText();

// The 1-based rank of a team in a list from CLeague::RankTeamsByStat (equal values share the rank), with
// `tie` set when another team has the same value; 0 when the team is not in the list.
int32_t GetTeamStatRank(const QList<CTeam*>& list, int32_t teamId, bool& tie);

// "leagues.dat": the record version, the number of leagues and the records in list order.
bool writeLeaguesFile(QDataStream& out, const QList<CLeague*>& list);
// Appends the leagues read to `list` (normally g_LeagueList, so a record's position is its league id) only
// when every record was read whole; a damaged or cut-short file leaves the list as it was, writes a trace
// line and returns false. The version read is handed back for the award reader of "tournaments.dat".
bool readLeaguesFile(QDataStream& in, QList<CLeague*>& list, int playerFileVersion, int32_t* fileVersion = nullptr);
