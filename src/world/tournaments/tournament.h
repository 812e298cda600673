// CTournament: one edition of a competition outside a league's regular season, its series entries and "tournaments.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class QDataStream;
enum class StandingsColumn : uint8_t;
class QImage;
class CTeam;
class CLeague;
class Game;
class Award;
class CPlayer;

// One pairing of a knockout round, held by value in the round lists. The wins double as goals in a round
// whose format is 1 and that is decided on goals.
struct TournamentSeries
{
    CTeam* m_pTeam1 = nullptr;  // not owned; null while the pairing is open
    CTeam* m_pTeam2 = nullptr;  // not owned
    uint8_t m_iWins1 = 0;
    uint8_t m_iWins2 = 0;

    // The side that advances: team 1 only when it has more wins, so an undecided series names team 2.
    CTeam* Winner() const { return m_iWins2 < m_iWins1 ? m_pTeam1 : m_pTeam2; }
    CTeam* Loser() const { return m_iWins2 < m_iWins1 ? m_pTeam2 : m_pTeam1; }
    bool HasTeam(const CTeam* team) const { return team && (m_pTeam1 == team || m_pTeam2 == team); }
};

// The type code m_iType (0-98) selects the competition's format. Only the national-team codes carry names;
// every code not named in a group below is a league playoff format.
enum TournamentType : int32_t {
    TOURNAMENT_FIRST_NATIONAL = 40,
    TOURNAMENT_WORLD_CUP = 40,
    TOURNAMENT_OLYMPIC_GAMES = 41,
    TOURNAMENT_OLYMPIC_QUALI_1 = 42,
    TOURNAMENT_OLYMPIC_QUALI_2 = 43,
    TOURNAMENT_OLYMPIC_QUALI_3 = 44,
    TOURNAMENT_WORLD_CHAMPIONSHIP = 45,
    TOURNAMENT_WC_DIV1A = 46,
    TOURNAMENT_WC_DIV1B = 47,
    TOURNAMENT_WC_DIV2A = 48,
    TOURNAMENT_WC_DIV2B = 49,
    TOURNAMENT_WC_DIV3 = 50,
    TOURNAMENT_WORLD_CHAMPIONSHIP_JUNIOR = 51,
    TOURNAMENT_WC_DIV1A_JUNIOR = 52,
    TOURNAMENT_WC_DIV1B_JUNIOR = 53,
    TOURNAMENT_WC_DIV2A_JUNIOR = 54,
    TOURNAMENT_WC_DIV2B_JUNIOR = 55,
    TOURNAMENT_WC_DIV3_JUNIOR = 56,
    TOURNAMENT_WORLD_CHAMPIONSHIP_U18 = 57,
    TOURNAMENT_WC_DIV1A_U18 = 58,
    TOURNAMENT_WC_DIV1B_U18 = 59,
    TOURNAMENT_WC_DIV2A_U18 = 60,
    TOURNAMENT_WC_DIV2B_U18 = 61,
    TOURNAMENT_WC_DIV3_U18 = 62,
    TOURNAMENT_U18_SUMMER_CUP = 63,
    TOURNAMENT_U17_CHALLENGE = 64,
    TOURNAMENT_FOUR_NATION_TOUR_1 = 65,  // 65-68: the four events of the four-nation tour
    TOURNAMENT_FOUR_NATION_TOUR_2 = 66,
    TOURNAMENT_FOUR_NATION_TOUR_3 = 67,
    TOURNAMENT_FOUR_NATION_TOUR_4 = 68,
    TOURNAMENT_HOME_NATION_CUP = 69,
    TOURNAMENT_ASIAN_NATIONS_CUP = 70,
    TOURNAMENT_LAST_NATIONAL = 70,
};

// Round codes of m_iCurrentRound and m_iFirstRound; 4-7 are earlier or play-in knockout rounds.
enum TournamentRound : uint16_t {
    ROUND_FINAL = 0,
    ROUND_SEMI_FINALS = 1,
    ROUND_QUARTER_FINALS = 2,
    ROUND_EIGHTH_FINALS = 3,
    ROUND_LAST_KNOCKOUT = 7,
    ROUND_NO_KNOCKOUT_START = 8,
    ROUND_GROUP_STAGE = 9,
};

// The record version written into "tournaments.dat"; files of versions 0 to 5 are read as well.
constexpr int32_t kTournamentFileVersion = 6;

// A plain record: the tournament code reads and writes the fields directly. Team ids stored for it are indexes
// of g_NationalTeamList for a national-team type (40-70) and of g_TeamList otherwise.
class CTournament
{
public:
    // The tournament with this id (its index in g_TournamentList); null for any other id.
    static CTournament* get(int32_t id);
    // A number no tournament object was given before (for m_nInstance).
    static uint64_t nextInstance();
    // The edition of the competition with this key held in the season starting in July of that year; null when none.
    static CTournament* findOfSeason(int32_t key, uint16_t year);

    static constexpr int kRoundCount = 8;
    static constexpr int kGroupCount = 8;
    static constexpr int kArenaCount = 4;
    static constexpr int kEngineSettingCount = 13;
    static constexpr int kEngineTargetCount = 25;

    CTournament();
    int32_t GetLeagueId() const { return m_iLeagueId; }
    // Frees the cached logo only: games are freed by ClearGames, and teams, leagues and award definitions
    // belong to others (the award objects pass on to the next edition).
    ~CTournament();
    CTournament(const CTournament&) = delete;
    CTournament& operator=(const CTournament&) = delete;

    // Record stream ("tournaments.dat"): Load reads one record as files of fileVersion hold it (fields an
    // older version lacks keep their defaults). The embedded awards follow the layout of leaguesFileVersion
    // (the version of the "leagues.dat" read in the same load) and the games that of playerFileVersion (the
    // "players.dat" version). False when the stream ran short or was damaged or the version is unknown; the
    // games and awards read so far stay in the record. Save writes the newest layout.
    bool Load(QDataStream& in, int32_t fileVersion, int32_t leaguesFileVersion, int playerFileVersion);
    bool Save(QDataStream& out) const;

    // Next edition: fills this freshly constructed record (id already set) from the previous edition and
    // repoints sub-tournaments, rules links and linked tournaments to the new editions.
    void CopyFromPreviousEdition(const CTournament& previous);
    // Drops the cached logo so that the next use loads it again.
    void DropLogo();

    // Type groups.
    static bool IsNationalTeamType(int32_t type) { return type >= TOURNAMENT_FIRST_NATIONAL && type <= TOURNAMENT_LAST_NATIONAL; }
    bool IsNationalTeamTournament() const { return IsNationalTeamType(m_iType); }
    bool IsSeniorNationalTournament() const;
    bool IsClubTournament() const;
    bool IsRelegationTournament() const;
    bool IsPlayoffType() const;
    bool HasPlayInRounds() const;
    bool HasGroupStage() const;
    // 0 one bracket, 1 a bracket per conference, 2 a bracket per division of the league m_iLeagueId.
    uint16_t GetBracketGrouping() const;
    // The formats that show a group table above their bracket (types 27, 31, 38, 81 and 96).
    bool HasGroupAndBracket() const;
    // A bracket split between the two conferences of its league: types 0, 18 and 19 of a league with exactly
    // two conferences.
    bool IsTwoConferenceBracket() const;
    // The number of teams of the first knockout round by type and first round; 0 where the format has none.
    uint16_t GetFirstRoundTeamCount() const;

    // Rounds and formats: the series list of a round 0-7 (null for any other value), and the format, rest
    // days and break days of a round 0-7 (0, 0 and 7 for any other value).
    QList<TournamentSeries>* GetRoundSeries(uint16_t round);
    const QList<TournamentSeries>* GetRoundSeries(uint16_t round) const;
    uint8_t GetRoundFormat(uint16_t round) const;
    uint8_t GetRoundRestDays(uint16_t round) const;
    int32_t GetRoundBreakDays(uint16_t round) const;
    // Teams per group by type and first round; 0 where the format has no groups.
    uint16_t GetGroupSize() const;

    // Teams and leagues: the team of an id in this tournament's team list (null for no team).
    CTeam* FindTeam(int32_t teamId) const;
    bool IncludesLeague(int32_t leagueId) const;
    bool InvolvesLeague(int32_t leagueId) const;
    bool IsTeamParticipating(int32_t teamId) const;
    bool IsTeamInCurrentStage(int32_t teamId) const;

    // Results: how far a club team got and a round's bracket.
    int32_t GetFinishingRound(int32_t teamId) const;
    QVector<int32_t> GetBracketRound(uint16_t round) const;

    // Calendar and names.
    int32_t GetDurationDays() const;
    QString GetNameWithoutYear() const;
    // The link of a screen header: "league#<id>", the header style and the name without year words, followed by
    // the number when it is above 0.
    QString GetLinkText(int32_t number) const;

    // Tells this tournament object from any made before it, also one at the same address (kept by the routines
    // that remember something of a tournament by its address); stored nowhere.
    uint64_t m_nInstance = nextInstance();
    int32_t m_iId;
    int32_t m_iKey;  // the same in every edition of one competition
    int32_t m_iType;
    QString m_sExtraName;
    int32_t m_iLinkedTournamentId;
    QDate m_dateStart;
    int32_t m_iLeagueId;        // relegation types: the upper league
    int32_t m_iSecondLeagueId;  // relegation types: the lower league
    QList<CLeague*> m_lLeagues;
    QList<CLeague*> m_lSecondLeagues;
    int32_t m_iHostCityId;
    int32_t m_iSecondHostCityId;
    bool m_bHomeAndAway;
    QList<Award*> m_lAwards;  // not owned
    int32_t m_iArenaId[kArenaCount];
    // Captions in the order round 3, 2, 1, 0, 7, 6, 5, 4 (parallel to m_iSeriesFormat).
    QString m_sRoundName[kRoundCount];
    QList<TournamentSeries> m_lRound0;  // the final; national-team tournaments: entry 1 the bronze-medal game
    QList<TournamentSeries> m_lRound1;
    QList<TournamentSeries> m_lRound2;
    QList<TournamentSeries> m_lRound3;
    QList<TournamentSeries> m_lPlacementSeries;  // belongs to no round number
    QList<TournamentSeries> m_lRound4;           // treated as a single series
    QList<TournamentSeries> m_lRound5;
    QList<TournamentSeries> m_lRound6;
    QList<TournamentSeries> m_lRound7;
    CTeam* m_pHostTeam;
    QList<CTeam*> m_lParticipants;
    QList<CTeam*> m_lGroup1;
    QList<CTeam*> m_lGroup2;
    QList<CTeam*> m_lGroup3;
    QList<CTeam*> m_lGroup4;
    QList<CTeam*> m_lGroup5;
    QList<CTeam*> m_lGroup6;
    QList<CTeam*> m_lGroup7;
    QList<CTeam*> m_lGroup8;
    uint16_t m_iCurrentRound;
    uint16_t m_iFirstRound;
    bool m_bActive;
    bool m_bNotHeld;
    bool m_bArchived;
    QList<int32_t> m_lSubTournaments;
    uint8_t m_iSeriesFormat[kRoundCount];    // order round 3, 2, 1, 0, 7, 6, 5, 4; the code is the wins needed
    uint8_t m_iSeriesRestDays[kRoundCount];  // same order
    int32_t m_iRoundBreakDays[kRoundCount];  // order round 0, 1, ..., 7; negative means 7
    uint16_t m_iCarriedSetting1;
    QList<Game*> m_lGames;  // owned; freed by ClearGames
    uint16_t m_iCarriedSetting2;
    int32_t m_iRulesId;
    // 0-4 rating levels (offense, mental, physical, defense, goalie; 0-1000); 6, 10, 11, 12 stand in for the
    // league's engine settings; 5, 7, 8, 9 are only stored.
    uint16_t m_iEngineSetting[kEngineSettingCount];
    double m_dEngineTarget[kEngineTargetCount];  // in the league's order
    QString m_sCode;
    QImage* m_pLogo;  // owned; never saved
    QString m_sName;

public:
    // --- Schedules of rounds (tournament_schedule.cpp)
    // Appends a game of the current round; arena -1 lets the tournament choose (the host city's largest club
    // arena in a national-team tournament, else the home team's). Nothing when a team id is negative.
    void AddGame(const QDate& date, int32_t homeTeamId, int32_t awayTeamId, int32_t arenaId);
    // The whole round robin of the groups or participants, every second day from tomorrow (round 9).
    void CreateRoundRobinSchedule();
    // The fixed calendar of the club tournament of type 81 for the current round (9, 3, 2, 1 or 0).
    void CreateSchedule_ClubChampionsCup();
    // The first games of every series of the current knockout round (0-7).
    void CreateSeriesSchedule();
    // --- Champion, eligibility and the league's view of the edition (tournament_champion.cpp)
    // Running for the league queries: neither closed (not held this season) nor set aside (archived).
    bool IsRunning() const { return !m_bNotHeld && !m_bArchived; }
    // The standings mode of the league playoff seeding (CLeague::CalculateStandings), kept in the second
    // carried setting, whose default 1 is the mode used without a playoff tournament.
    uint16_t GetSeedingMode() const { return m_iCarriedSetting2; }
    // The winner, or with runnerUp the losing finalist; -1 while undecided. A group-stage edition without a
    // final ranks group 1 for the season (-1: the current year).
    int32_t GetChampion(bool runnerUp = false, int32_t season = -1) const;
    // Leaderboards of the competition (league_leaders.cpp): players of two games or more, by a stat code.
    void GetCareerLeaders(QList<CPlayer*>& out, int32_t code) const;
    void GetSeasonLeaders(QList<CPlayer*>& out, int32_t code, int32_t season) const;
    // The qualification rule of the type (by the lowest type it serves); -1 for a type without one.
    static int32_t QualificationRuleOfType(int32_t type);
    // Whether the team has a place in this edition by its type's qualification rule; false without a rule.
    bool tournamentEligibility(CTeam* team) const;

public:
    // --- Series games and results (tournament_series.cpp)
    // Adds the next game of the open series of A and B in the current knockout round, two days from today,
    // at the home side the series format gives for the games played so far; nothing outside rounds 0-7.
    void ScheduleNextSeriesGame(int32_t teamAId, int32_t teamBId);
    // Counts the game for the winner's series of the current round (goals in a one-game round).
    void AddWin(int32_t winnerTeamId, const Game& game);
    // The club team's counter in its series of the current round (rounds 0-3); 0 otherwise.
    uint8_t GetSeriesWins(int32_t teamId) const;
    // The played game of the same round with home and away exchanged; null when there is none.
    Game* FindFirstLeg(const Game* game) const;
    // Rating levels for the match engine on its 0-20 scale (engine settings 0-4 over 50, halves up).
    uint16_t GetOffenseLevel() const;
    uint16_t GetMentalLevel() const;
    uint16_t GetPhysicalLevel() const;
    uint16_t GetDefenseLevel() const;
    uint16_t GetGoalieLevel() const;
    void ClearGames();
    // Rounds of some formats are decided on the goals of two games rather than on wins.
    bool IsTotalGoalsRound(uint16_t round) const;
    // --- Participants (tournament_participants.cpp)
    // Runs the participants routine of the tournament's type for m_iCurrentRound: the field and first pairings
    // at the first round, the pairings of each later round from the round before. Nothing for a type without
    // a routine.
    void CalculateParticipants();
    // --- Start (tournament_start.cpp)
    // Makes a planned edition run: first round, participants and pairings, first games, goalie rest.
    void startTournament();
    // Draws the host team of a club tournament from the active teams of its sub-tournaments' leagues.
    void CalculateHostTeam();
    // --- Round change and end (tournament_rounds.cpp)
    // Whether the stage under way is over; asked once the last game of m_lGames has been played.
    bool CheckRoundEnd();

    // Promotion and relegation (tournament_relegation.cpp). The decisions mark the clubs that change league
    // (CTeam::changesLeague) at the round's end: by the relegation table (the top places belong to the upper
    // league next season; as many upper-league clubs go down from the bottom as lower-league clubs reached them),
    // by semi-finals or by series (false while a series is open; its next game is scheduled). The exchange, at the
    // change of season, swaps each marked upper-league club with a marked lower-league club: leagues, farm links,
    // budgets, owners' goals, staff and the scheduled games.
    static bool IsRelegationType(int32_t type);
    void DecideRelegationByTable();
    bool DecideRelegationSemiFinals();
    bool DecideRelegationSeries();
    // The marks again from the round's stored results (the table, the decided series), as a saved game keeps
    // the results but not the marks; no game is scheduled and no achievement granted again.
    void RemarkRelegatedTeams();
    void ExchangeRelegatedTeams();
    // Moves on to the next round or ends the edition.
    void advanceTournament();
    // --- The change of season (tournament_season_rollover.cpp)
    // Rolls every edition of the ending season over once (neither archived nor not held, started before today
    // between July of the season year and June of the next); editions made meanwhile are not visited. Returns
    // how many were rolled over.
    static int RollOverSeasonTournaments();
    // The club, interleague and national-team types get their next edition (one or four years on, or an edition
    // already made for a later year) with its host and start event, and are archived; the championships move
    // their national teams between divisions; the relegation types exchange their clubs. League playoffs are
    // left to their league's season preparation.
    void createSeasonTournaments();
    // The types this rollover handles (and whose old games it frees).
    static bool IsRolledOverAtSeasonChange(int32_t type);
    // --- Round completion and championship (tournament_championship.cpp)
    // Asks for the next game of every open series; true when every series of the round is decided. A
    // decided final crowns the champion of a club or league competition.
    bool CheckRoundComplete();

public:
    // Logo (tournament_logos.cpp). The file name is the name without year words, so that every edition of
    // a competition shows the same logo. LoadLogo reads it from the open game's tournament logo folder into
    // the shared tournament logo picture and, while logo caching is on, into m_pLogo; false without a game,
    // folder or file. GetLogo creates a random logo when the game has none and returns m_pLogo or the
    // shared picture (empty when nothing could be loaded; valid until the next tournament logo is loaded).
    void GetLogoFileName(QString& out, bool withExtension) const;
    bool LoadLogo();
    const QImage& GetLogo();
    // Rating levels 0-4 of m_iEngineSetting (offense, mental, physical, defense, goalie) as the rounded
    // means over the participants' players: the national rosters, or for type 81 the clubs' players. Only
    // the best two goalies per participant count.
    void CalculateRatingLevels();

public:
    // --- League playoff and relegation participants: the relegation groups (tournament_participants_relegation.cpp),
    // playoffs seeded by the whole league table (tournament_participants_overall.cpp) and playoffs with play-in
    // rounds (tournament_participants_playin.cpp). Each fills the participants and the series of the round
    // m_iCurrentRound from the round before and does nothing for a round outside its format. A league short of
    // teams gives a smaller field: the places past the end of its table stay open (byes).
    void CalculateParticipants_RelegationRoundSix();
    void CalculateParticipants_RelegationRoundFour();
    void CalculateParticipants_RelegationBottomFour();
    void CalculateParticipants_TopTwoFinal();
    void CalculateParticipants_TopThreeBye();
    void CalculateParticipants_TopFourCross();
    void CalculateParticipants_TopFourAlternate();
    void CalculateParticipants_TopFourAdjacent();
    void CalculateParticipants_TopSixByes();
    void CalculateParticipants_TopEight();
    void CalculateParticipants_TopSixteenReseeded();
    void CalculateParticipants_PlayInSix();
    void CalculateParticipants_PlayInTen();
    void CalculateParticipants_PlayInTenSeeded();
    void CalculateParticipants_PlayInTwelve();
    void CalculateParticipants_DivisionTwelveByes();

private:
    // The relegation group: `fromUpper` of league A's lowest teams, then league B's lowest up to `fieldSize`.
    void CalculateRelegationField(int fromUpper, int fieldSize, bool withLowerLeague);
    // The men's championship: one team per group down (never next year's host), then the next edition.
    void rollOverWorldChampionship();
    // The four-team semi-finals (pairs of participant indexes) and the final.
    void CalculateTopFour(int s0a, int s0b, int s1a, int s1b);
    // The two ten-team play-in formats; seeded pairs the semi-finalists and finalists better-placed first.
    void CalculatePlayInTen(bool seeded);

public:
    // --- Tournament tables, placings and look-ups (tournament_tables.cpp)
    // The teams of group 1-8 (0: every participant) in table order, best first, for a season (0: the current
    // one). Each team's summary counters are summed first for this competition's key and the season. Types 63
    // and 64 break the last ties by their nations' world ranking; types 41, 45-50 and 65-69 with a rules record
    // re-order teams level on points by the games among them. Any other group number gives an empty list.
    void GetGroupTable(QList<CTeam*>& table, uint16_t group, uint16_t season) const;
    // Column headers of a group table; the overtime and shootout columns only when the rules award points for
    // those losses. `columns`, when given, gets what each column shows.
    void GetGroupTableHeader(QList<QString>& headers, int32_t rulesIndex, uint16_t group,
                             QVector<StandingsColumn>* columns = nullptr) const;
    // The third-placed team's id for a season: the winner of the bronze-medal series, or the third of the
    // table of a round robin without a final; -1 while undecided or when the format has none.
    int32_t GetThirdPlaceTeamId(uint16_t season) const;
    // 1-4 from the final and the bronze-medal series, 5-8 the quarter-final losers and 9 on the others, both
    // by the summary counters as they stand; 9999 for a team that is none of these.
    uint16_t GetFinalPlacing(const CTeam* team) const;
    // The team's seed in the first round by the seeding table of the type; 99 when the id names no team or
    // the team has no seed.
    int32_t GetSeed(int32_t teamId) const;
    // The same seed as the text the brackets show ("#1" to "#16"); empty where the team has none.
    QString GetSeedLabel(int32_t teamId) const;
    // Whether the nation of the tournament's league lies on the continent named "North America": its brackets
    // then name the visiting team first. False without league, nation or continent.
    bool IsNorthAmerican() const;
    // The edition of a competition that starts in the calendar year of today; null when there is none.
    static CTournament* FindCurrentEdition(int32_t key);
    // The national team of the nation of the first (second) host city; null when a link is missing.
    CTeam* GetHostNationalTeam() const;
    CTeam* GetSecondHostNationalTeam() const;
    // The first unplayed game of today with the team at home or away; null when there is none.
    Game* GetTodaysGame(int32_t teamId) const;
    uint16_t GetGameCount() const { return uint16_t(m_lGames.size()); }
    // The caller keeps the index in range.
    Game* GetGame(int index) const { return m_lGames.at(index); }
    QDate GetStartDate() const { return m_dateStart; }

public:
    // --- Playoffs seeded within divisions or conferences, the wild-card playoff and their challenge milestones
    // (tournament_participants_divisions.cpp, tournament_participants_wildcard.cpp,
    // tournament_playoff_challenges.cpp). Each routine fills the series list of m_iCurrentRound (choosing the
    // participants in the format's first round) and does nothing for a round outside its format. A league
    // short of teams or groups gets a bracket with open places (none) instead of a read past a list's end.
    void CalculateParticipants_ConferenceFour();
    void CalculateParticipants_DivisionSixByes();
    void CalculateParticipants_DivisionSix();
    void CalculateParticipants_DivisionEightInner();
    void CalculateParticipants_DivisionEightReseeded();
    void CalculateParticipants_DivisionEightCross();
    void CalculateParticipants_ConferenceEightCross();
    void CalculateParticipants_ConferenceSixteen();
    void CalculateParticipants_ConferenceSixteenReseeded();
    void CalculateParticipants_DivisionSixteen();
    void CalculateParticipants_WildCardSixteen();
    // The historical challenges whose goal is to reach the round just built (types 1, 18, 2 and 3): completes
    // the active challenge when its team stands in that round and earns the matching achievement once.
    void CheckPlayoffChallengeMilestones();
    // --- Qualification rules, club group draw and the participants of the club, bracket and placement formats
    // (tournament_qualification.cpp, tournament_participants_club.cpp, tournament_participants_brackets.cpp,
    // tournament_participants_placement.cpp)
    // Qualification rules, named by the lowest type each serves: whether the team holds a place under the
    // league's standings of the moment (they rewrite the league's standings positions).
    bool IsQualifiedType0(CTeam* team) const;
    bool IsQualifiedType1(CTeam* team) const;
    bool IsQualifiedType2(CTeam* team) const;
    bool IsQualifiedType4(CTeam* team) const;
    bool IsQualifiedType5(CTeam* team) const;
    bool IsQualifiedType6(CTeam* team) const;
    bool IsQualifiedType8(CTeam* team) const;
    bool IsQualifiedType10(CTeam* team) const;
    bool IsQualifiedType12(CTeam* team) const;
    bool IsQualifiedType13(CTeam* team) const;
    bool IsQualifiedType15(CTeam* team) const;
    bool IsQualifiedType21(CTeam* team) const;
    bool IsQualifiedType24(CTeam* team) const;
    bool IsQualifiedType38(CTeam* team) const;
    bool IsQualifiedType71(CTeam* team) const;
    bool IsQualifiedType72(CTeam* team) const;
    bool IsQualifiedType78(CTeam* team) const;
    bool IsQualifiedType86(CTeam* team) const;
    bool IsQualifiedType89(CTeam* team) const;
    bool IsQualifiedType91(CTeam* team) const;
    bool IsQualifiedType93(CTeam* team) const;
    // Group lists 1-8 by number; null for any other number.
    QList<CTeam*>* GroupByNumber(int group);
    // The club group draw: whether the team may join the group (no compatriot as its second or third team),
    // and the exchange that frees a place for it in the target group (true when the team was placed).
    bool CanJoinGroup(const CTeam* team, QList<CTeam*> group) const;
    bool ExchangeIntoGroup(CTeam* team, uint16_t limit, QList<CTeam*>& target);
    // Club tournament of type 81: qualification and group draw (round 9), then the knockout rounds 3 to 0.
    void CalculateParticipants_ClubChampionsCup();
    // Final between the champions of the two sub-tournaments (types 78 and 97).
    void CalculateParticipants_ChampionsFinal();
    void CalculateParticipants_Type78() { CalculateParticipants_ChampionsFinal(); }
    // The host's invitation cup (type 38): round robin (9), semi-final (1) and final (0).
    void CalculateParticipants_HostCup();
    void CalculateParticipants_Type38() { CalculateParticipants_HostCup(); }
    // League playoff brackets by type.
    void CalculateParticipants_Type36();
    void CalculateParticipants_Type15() { CalculateParticipants_Type36(); }
    void CalculateParticipants_Type84();
    void CalculateParticipants_Type33();
    void CalculateParticipants_Type35();
    void CalculateParticipants_Type88();
    void CalculateParticipants_Type95();
    void CalculateParticipants_Type86();
    void CalculateParticipants_Type89();
    void CalculateParticipants_Type82();
    void CalculateParticipants_Type28();
    void CalculateParticipants_Type29();
    // Relegation and placement rounds.
    void CalculateParticipants_Type37();
    void CalculateParticipants_Type34();
    void CalculateParticipants_Type32();
    void CalculateParticipants_Type31();
    void CalculateParticipants_Type30();
    void CalculateParticipants_Type27();
    void CalculateParticipants_Type96();
    // --- National-team tournament participants: each fills the participants, groups and series of the
    // current round (9 at the start, later the knockout rounds its type plays). A field too small for the
    // format leaves the lists as they were and writes a trace line.
    // Olympic qualification and Olympic Games (tournament_participants_olympic.cpp).
    void CalculateParticipants_OlympicQuali_1();
    void CalculateParticipants_OlympicQuali_2();
    void CalculateParticipants_OlympicQuali_3();
    void CalculateParticipants_OlympicGames();
    // World championships and their lower divisions (tournament_participants_championships.cpp).
    void CalculateParticipants_WorldChampionship();
    void CalculateParticipants_WorldChampionshipJunior();
    void CalculateParticipants_WorldChampionshipU18();
    void CalculateParticipants_WC_Div1A();
    void CalculateParticipants_WC_Div1B();
    void CalculateParticipants_WC_Div2A();
    void CalculateParticipants_WC_Div2B();
    void CalculateParticipants_WC_Div3();
    void CalculateParticipants_WC_Div1A_Junior();
    void CalculateParticipants_WC_Div1B_Junior();
    void CalculateParticipants_WC_Div2A_Junior();
    void CalculateParticipants_WC_Div2B_Junior();
    void CalculateParticipants_WC_Div3_Junior();
    void CalculateParticipants_WC_Div1A_U18();
    void CalculateParticipants_WC_Div1B_U18();
    void CalculateParticipants_WC_Div2A_U18();
    void CalculateParticipants_WC_Div2B_U18();
    void CalculateParticipants_WC_Div3_U18();
    // Invitational tournaments (tournament_participants_invitational.cpp).
    void CalculateParticipants_WorldCup();
    void CalculateParticipants_U18SummerCup();
    void CalculateParticipants_U17Challenge();
    void CalculateParticipants_FourNationTour();
    void CalculateParticipants_HomeNationCup();
    void CalculateParticipants_AsianNationsCup();

private:
    void OlympicQualification(int round);
    void WorldChampionshipStart(int32_t division, const char* routineName);
    void WorldChampionshipKnockout(bool junior);
    void DivisionStart(int32_t division, bool byRanking, const char* routineName);
    void FourNationCup(const char* const* nationNames, const char* routineName);
    void YouthCupStart(uint16_t ageLimit, const char* lastNation, const char* routineName);

public:
    // --- Tournament life: start, end and their news (tournament_start.cpp, tournament_rounds.cpp,
    // news/tournament_news.cpp)
    // The news of the start with the host city and the teams by group.
    void PostTournamentStartNews();
    // The news of a three-group qualification's end naming the group winners (groups in their final order).
    void PostTournamentOverNews();
    // The news that the group stage is over, with the pairings of the knockout round that follows it (the
    // current round); the participants routine posts it once it has filled that round.
    void PostGroupStageNews();
    // The news of a national-team tournament's winner; nothing while the winner is undecided.
    void PostWinnerNews();
    // The national-team part of the start: each computer-run participant gets its tactics, its national
    // roster from its candidates and its lines; a human-run one of the World Cup gets the roster letter.
    void PrepareNationalTeams();
};

// The type's own participants routine (CTournament::CalculateParticipants): what the hook below runs.
void calculateOwnParticipants(CTournament& tournament);

// The routine that fills a tournament's field and rounds when it starts and after each round: the type's own
// unless a caller plays a bracket of its own (null also runs the type's own).
struct TournamentTableServices
{
    void (*participants)(CTournament& tournament) = calculateOwnParticipants;
};
extern TournamentTableServices g_TournamentTableServices;

// "tournaments.dat": record version, count, records. The reader accepts versions 0 to kTournamentFileVersion
// and appends the records to the list only when every one was read whole; otherwise the list is left as it
// was, a trace line names the problem and the result is false.
// leaguesFileVersion and playerFileVersion are passed on to CTournament::Load.
bool readTournamentsFile(QDataStream& in, QList<CTournament*>& list, int32_t leaguesFileVersion, int playerFileVersion,
                         int32_t* versionOut = nullptr);
bool writeTournamentsFile(QDataStream& out, const QList<CTournament*>& list);
// Deletes records read but never taken into the world, with the games and award definitions they own, and empties
// the list.
void discardTournamentRecords(QList<CTournament*>& records);
