// Game: one scheduled or played game with its result, attendance, income and events, and the Game stream.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>
#include <utility>
#include <vector>

class QDataStream;
class CPlayer;
class GameEvent;

// Kind of game (Game::m_nType).
enum GameType : uint16_t {
    GAME_REGULAR_SEASON = 0,
    GAME_PRESEASON = 1,
    GAME_NATIONAL_TOURNAMENT = 2,  // team ids index the national-team list
    GAME_PLAYOFFS = 3,
    GAME_ALL_STAR = 4,  // held in the league's m_lAllStarGames
    GAME_RELEGATION = 5
};

class Game
{
public:
    // A game by its place: of the league's schedule (tournamentId -1) or the tournament's (gameType -1), or of
    // the league's all-star games (gameType 4); null for any other place.
    static Game* get(int32_t leagueId, int32_t tournamentId, int32_t gameIndex, int32_t gameType);

    // Values per row of the four result tables.
    static constexpr int kTableColumns = 10;
    // The fewest bytes a game takes in the Game stream (every container empty).
    static constexpr int64_t kMinRecordBytes = 4 + 12 + 8 + 1 + 6 + 20 + 6 + 12 + 4 * 6 + 4 + 4 + 4 + 4 + 4 + 4 + 8;

    // --- Construction and the Game stream
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // playerFileVersion is the version of the "players.dat" read in the same load: it decides whether an
    // event carries its third detail value. Players are resolved by id against g_PlayerList; unknown ids
    // are skipped. False, with a trace line, when the stream ran short or held a damaged count.
    bool Load(QDataStream& in, int playerFileVersion);
    bool Save(QDataStream& out) const;

    // --- Accessors
    int32_t GetId() const { return m_iId; }
    QDate GetDate() const { return m_Date; }
    // A copy of the event list; the game keeps owning the events.
    QList<GameEvent*> GetEventList() const { return m_lEvents; }
    uint16_t GetHomeTeamId() const { return m_nHomeTeamId; }
    uint16_t GetAwayTeamId() const { return m_nAwayTeamId; }
    uint16_t GetType() const { return m_nType; }
    QStringList GetPlayByPlay() const { return m_lPlayByPlay; }
    bool IsOnDate(const QDate& date) const { return m_Date == date; }
    // True when the game falls on the world's current date (false without a world).
    bool IsToday() const;
    // Translated "RS", "PS", "PO", "AG", "RE"; empty for other codes.
    QString GetTypeCode() const;
    // Translated "Regular Season", "Pre-Season", "Playoffs", "All Star Game", "Relegation"; empty otherwise.
    QString GetTypeName() const;

    // --- Events and result tables
    bool HasOvertime() const;
    bool HasShootout() const;
    int CountGoals(bool home, uint16_t period) const;
    int CountShots(bool home, bool allPeriods, uint16_t period) const;
    // Rows of the goal table scored by the away side (true) or the home side (false).
    int CountGoalRows(bool awaySide) const;
    bool HasPlayer(const CPlayer* player) const;
    void AppendEvent(const GameEvent& event);
    // Deletes the game's events and empties m_lEvents.
    void ClearEvents();
    // Copies the events into one block the game owns, in their order, and names the copies in m_lEvents; the
    // records named before are handed back to the caller, who owns them from then on. A season's games keep
    // some two million events: in one block a game they take a quarter less memory than one by one.
    QVector<GameEvent*> HoldEventsInOneBlock();

    // --- Attendance and income
    // Sets the attendance, the ticket price and the four incomes; draws from g_Random (see the steps).
    void CalculateAttendance();

    // --- Fields
    int32_t m_iAttendance;
    int32_t m_iLeagueId;
    int32_t m_iTournamentId;  // the tournament's key across seasons; -1 for a league game
    int32_t m_iValueA;
    int32_t m_iValueB;
    int32_t m_iValueC;
    int32_t m_iValueD;
    QList<CPlayer*> m_lPlayers;  // not owned
    QList<GameEvent*> m_lEvents;  // owned, in the order the match engine appended them
    // The events of m_lEvents that the live game's highlights column has shown, in its order; not owned, not stored.
    QList<GameEvent*> m_lShownHighlights;
    QList<int32_t> m_lTransient;  // scratch of the match engine, not stored
    int32_t m_iArenaId;  // index in g_ArenaList; -1 plays at the home team's arena
    double m_dTicketPrice;
    int32_t m_iId;  // index in the list that holds the game
    QDate m_Date;
    bool m_bPlayed;
    uint16_t m_nReserved;
    uint16_t m_nHomeGoals;
    uint16_t m_nAwayGoals;
    int32_t m_iGateRevenue;
    int32_t m_iConcessionsRevenue;
    int32_t m_iLuxuryBoxRevenue;
    int32_t m_iMerchandisingRevenue;
    uint16_t m_nHomeTeamId;  // g_TeamList index; g_NationalTeamList index for type 2
    uint16_t m_nAwayTeamId;
    uint16_t m_nType;  // GameType
    QVector<int32_t> m_vTable1;
    uint16_t m_nTable1Rows;
    QVector<int32_t> m_vTable2;
    uint16_t m_nTable2Rows;
    QVector<int32_t> m_vGoalTable;  // per goal a row; first value 1 for a home goal, 0 for an away goal
    uint16_t m_nGoalTableRows;
    QVector<int32_t> m_vTable4;
    uint16_t m_nTable4Rows;
    QStringList m_lPlayByPlay;  // a line holding ";" carries a time marker in seconds
    int32_t m_iRound;  // tournament round; -1 for league games

public:
    // The three stars of a played game, player ids (-1 unset), kept in the three values stored together.
    int32_t& FirstStar() { return m_iValueB; }
    int32_t& SecondStar() { return m_iValueC; }
    int32_t& ThirdStar() { return m_iValueD; }

private:
    // Load's reading from a stream or straight from the bytes of the file in memory (record_codec::Reader).
    template <class In>
    bool loadFrom(In& in, int playerFileVersion);

    GameEvent* m_eventBlock = nullptr;  // owned: the events HoldEventsInOneBlock copied
    int32_t m_eventBlockSize = 0;
};

// The id a player is written with in the world files: his id when he still sits at that place of g_PlayerList,
// else -1 (a player who has left the active list would otherwise come back as whoever holds his old id).
int32_t activePlayerIdForStream(const CPlayer* player);

// The players of games read before the lists they name are whole (a load reads the tournaments on a thread of its
// own before the retired players are taken): while a Scope of them lives on a thread, each game that thread reads
// keeps its players' ids here, and resolve() looks them up as reading the games then would.
class GamePlayerReferences
{
public:
    class Scope
    {
    public:
        explicit Scope(GamePlayerReferences& references);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GamePlayerReferences* m_outer;
    };

    // Fills in the players of every game noted, from the world's player lists, and forgets them.
    void resolve();

private:
    friend class Game;
    std::vector<std::pair<Game*, QVector<int32_t>>> m_games;
};

// A list of games in the Game stream: the count of the games present, then each game.
bool writeGameList(QDataStream& out, const QList<Game*>& list);
// Appends the games read to `list` (the caller owns them) only when every game was read whole; otherwise the
// list is unchanged and the result false.
bool readGameList(QDataStream& in, QList<Game*>& list, int playerFileVersion);
