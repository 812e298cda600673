// Draft: one entry, initial or expansion draft with its settings, pick state and pool, and "draft.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class QDataStream;
class CPerson;
class CPlayer;
class CLeague;
class LeagueRules;

// How the pick order is made (Draft::m_nOrderType).
enum DraftOrderType : uint16_t { DRAFT_ORDER_REVERSE_STANDINGS = 0, DRAFT_ORDER_LOTTERY = 1, DRAFT_ORDER_RANDOM = 2 };

class Draft
{
public:
    // The draft with this id (its index in g_DraftList); null for any other id.
    static Draft* get(int32_t id);

    // The record version written to "draft.dat"; versions 0 to 2 are read as well.
    static constexpr int32_t kFileVersion = 3;
    // The fewest bytes of a draft record (null name, empty lists, version 1 layout).
    static constexpr int64_t kMinRecordBytes = 134;
    // The draft ages of a league whose rules set no age limits.
    static constexpr int32_t kOpenDraftFirstAge = 18;
    static constexpr int32_t kOpenDraftLastAge = 20;

    // --- Construction and the "draft.dat" record
    Draft();
    ~Draft() = default;

    // Reads one record as a file of recordVersion holds it: version 1 lacks the per-team limit, version 2 the
    // annual flag; both keep their defaults then. Pool ids that name no player are skipped. False, with a trace
    // line, when the stream ran short or a count was damaged.
    bool Load(QDataStream& in, int32_t recordVersion);
    bool Save(QDataStream& out) const;

    // --- Accessors and link
    QString GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    QDate GetDate() const { return m_Date; }
    void SetDate(uint16_t year, uint16_t month, uint16_t day) { m_Date = QDate(year, month, day); }
    void SetDateFromInts(int32_t year, int32_t month, int32_t day) { m_Date = QDate(year, month, day); }
    void AdvanceDateOneYear() { m_Date = m_Date.addYears(1); }
    // The pick order's entries (team ids); -1 for an entry past its end.
    int GetOrderCount() const { return m_vOrder.size(); }
    int32_t GetOrderTeam(int i) const { return m_vOrder.value(i, -1); }
    // "<a href=draft#" + id + style + name + "</a>".
    QString GetLink() const;
    // Index of the first active league whose draft or second draft this is; -1 when none.
    int32_t GetLeagueIndex() const;

    // --- Eligibility
    // Nation and region test of the first or the second area.
    bool IsPlayerEligible(const CPerson& person, bool firstArea) const;
    // Age on the cut-off day of the draft year (the year after with nextYear) against the first or second range.
    bool IsAgeEligible(const CPerson& person, bool secondRange, bool nextYear) const;
    // (Area 1 and age range 1) or, when the second area is in use, (area 2 and age range 2).
    bool FitsDraft(const CPerson& person, bool nextYear) const;

    // --- Pick state
    // Moves to the next slot, or to the first slot of the next round; nothing once every round is used.
    void NextPick(bool allTeams);
    // On the draft day of that year: true for the rounds already done and, in the current round, when the
    // team's first slot lies before the current pick.
    bool IsPickUsed(uint16_t round, int32_t teamId, uint16_t year) const;
    // Empties the pool and returns to the first pick of the first round.
    void Reset();
    // The season change of the owning league: an annual draft moves a year forward; then Reset.
    void RollOverSeason();

    // --- Fields
    int32_t m_iReserved0;
    uint16_t m_nReserved1;
    QList<int32_t> m_lReservedIds;
    bool m_bReleaseUndrafted;
    bool m_bInitialDraft;
    bool m_bExpansionDraft;
    int32_t m_iExpansionLeagueId;
    uint16_t m_nMaxPlayersPerTeam;  // expansion draft; 0 no limit
    uint16_t m_nProtectGoalies;
    uint16_t m_nProtectSkaters;
    uint16_t m_nProtectForwards;
    uint16_t m_nProtectDefencemen;
    uint16_t m_nRefillGoalies;
    uint16_t m_nRefillSkaters;
    uint16_t m_nRefillForwards;
    uint16_t m_nRefillDefencemen;
    int32_t m_iReserved2;
    uint16_t m_nReserved3;
    uint16_t m_nGoalieRounds;
    uint16_t m_nSkaterRounds;
    uint16_t m_nForwardRounds;
    uint16_t m_nDefenceRounds;
    bool m_bSerpentine;
    bool m_bFinished;
    uint16_t m_nJuniorStatus;  // 0 no filter
    uint16_t m_nSeasonYear;    // expansion draft
    int32_t m_iReserved4;
    QList<CPlayer*> m_lPool;  // not owned
    QList<double> m_lPickValues;  // by overall pick
    uint16_t m_nReserved5;
    bool m_bAnnual;
    int32_t m_iId;  // index in g_DraftList
    QString m_sName;
    uint16_t m_nRounds;
    uint16_t m_nOrderType;  // DraftOrderType
    uint16_t m_nNationOne;  // 9999 none
    int32_t m_iRegionOne;   // -1 none
    uint16_t m_nNationTwo;
    int32_t m_iRegionTwo;
    int32_t m_iMinimumAgeOne;  // negative: no bound
    int32_t m_iMaximumAgeOne;
    int32_t m_iMinimumAgeTwo;
    int32_t m_iMaximumAgeTwo;
    bool m_bSecondNationRegion;
    QDate m_Date;
    uint16_t m_nCutoffMonth;
    uint16_t m_nCutoffDay;
    uint16_t m_nPick;   // 0-based slot in the round
    uint16_t m_nRound;  // 0-based; m_nRounds when every round is used
    uint16_t m_nPicksPerRound;
    QVector<int32_t> m_vOrder;  // team ids, m_nPicksPerRound per round; -1 may mark an empty slot

public:
    // The entry draft of a new fictional world: seven rounds on June 25, 2014, ages from the rules'
    // minimum (18 when the rules set none; two younger with youngerPlayers) to one below their maximum, or to 20
    // in a league without a maximum age, one pick per active club of the league in each round.
    void SetUpFictional(const QString& name, const LeagueRules& rules, bool youngerPlayers, const CLeague& league);

    // --- The draft's order, class and end (draft_order.cpp, draft_class.cpp, draft_finish.cpp). The second and
    // third league are null when absent; the first must be given.
    // Rebuilds m_vOrder: a random order for the initial draft, the expansion clubs for an expansion draft, and
    // for an entry draft reverse standings, the lottery or a random order by m_nOrderType (news for each league).
    void buildDraftOrder(CLeague* first, CLeague* second, CLeague* third);
    // Fills the pool for the kind of draft, the human clubs' scouting reports and (entry draft) the pick values.
    void PrepareDraftClass(CLeague* first, CLeague* second, CLeague* third);
    void BuildPickValues();
    // The entry draft of a historical game: the real players of the historical data who enter next season and
    // are not yet in the world join it (reusing dead slots), then the pool is collected and the picks valued.
    // A missing or unreadable players file adds nobody (draft_historical_class.cpp).
    void createHistoricalDraftClass(CLeague* league);
    // The same from players of the file read already, their clubs linked: the players who join leave the list,
    // the others stay the caller's (a change of season reads the file once for all its leagues).
    void createHistoricalDraftClass(CLeague* league, QList<CPlayer*>& filePlayers);
    // Closes the draft after its last pick: pick tables, rights and what each kind of draft leaves behind.
    void Finish();
    // The lottery winners of the last buildDraftOrder (team ids, -1 none).
    int32_t m_iLotteryWinners[3] = {-1, -1, -1};  // not stored
};

class CTeam;

// The computer's second protection of a club that lost a player (CTeam::KiBuildProtectedList with reprotect).
void reprotectClub(CTeam& team, Draft& draft);

// What the pick state needs of the team code. A test may put its own in; the defaults are the team routines.
struct DraftServices
{
    // The computer protects one more player for the draft after losing one (the 1967 expansion draft).
    void (*reprotect)(CTeam& team, Draft& draft) = reprotectClub;
};
extern DraftServices g_DraftServices;

// "draft.dat": the record version, the count and the records. The reader appends to `list` (normally
// g_DraftList) only when the whole file was read; otherwise the list is unchanged, a trace line is written and
// the result is false. Read it after "players.dat": the pools refer to players.
bool writeDraftFile(QDataStream& out, const QList<Draft*>& list);
bool readDraftFile(QDataStream& in, QList<Draft*>& list);
