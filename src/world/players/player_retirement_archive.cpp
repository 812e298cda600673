// CPlayer: moving a retired player to the retired list with every reference to him, and the second career as
// a scout or assistant coach that a few retiring players start.
#include "world/players/player.h"

#include "ai/trade_history.h"
#include "foundation/trace_log.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/routine_clock.h"
#include "news/text_category_news.h"
#include "world/city.h"
#include "world/club_members.h"
#include "world/leagues/award.h"
#include "world/players/archived_player_moves.h"
#include "world/personal.h"
#include "world/players/contract_record.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_template.h"
#include "world/players/retirement_batch.h"
#include "world/players/preferred_number.h"
#include "world/region.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int kStaffCareerAge = 22;
constexpr double kNotableRetirementAbility = 6.0;

double r()
{
    return g_Random.rand();
}

uint16_t truncated(double value)
{
    return uint16_t(std::trunc(value));
}

template <class Line>
double highestLeagueLevel(const QList<Line*>& lines)
{
    double level = 0.0;
    bool found = false;
    for (const Line* line : lines) {
        const CLeague* league = line ? CLeague::get(line->leagueId) : nullptr;
        if (league && (!found || league->m_dLevel > level)) {
            level = league->m_dLevel;
            found = true;
        }
    }
    return level;
}

template <class Line>
bool hasPlayableLine(const QList<Line*>& lines)
{
    for (const Line* line : lines) {
        const CLeague* league = line ? CLeague::get(line->leagueId) : nullptr;
        if (league && league->m_bPlayable)
            return true;
    }
    return false;
}

// The club of his latest season line (ties: the later stint); null without one.
template <class Line>
CTeam* latestLineClub(const QList<Line*>& lines)
{
    const Line* latest = nullptr;
    for (const Line* line : lines)
        if (line && (!latest || line->year > latest->year ||
                     (line->year == latest->year && line->sequence > latest->sequence)))
            latest = line;
    return latest ? CTeam::get(latest->teamId) : nullptr;
}

// Each club of a playable league he wore a number for, once, with the number of its first such line.
template <class Line>
void considerNumbers(CPlayer& player, const QList<Line*>& lines)
{
    QList<int32_t> asked;
    for (const Line* line : lines) {
        if (!line || numberWorn(*line) == 0)
            continue;
        const CLeague* league = CLeague::get(line->leagueId);
        CTeam* team = CTeam::get(line->teamId);
        if (!league || !league->m_bPlayable || !team || asked.contains(team->id))
            continue;
        asked.append(team->id);
        team->RetireOrHonourNumber(&player, numberWorn(*line));
    }
}

// Draws one of three values by two successive bands: below a the first, then a fresh draw below b the second.
uint16_t band(double a, uint16_t first, double b, uint16_t second, uint16_t otherwise)
{
    if (r() < a)
        return first;
    return r() < b ? second : otherwise;
}

void drawPreferences(CPersonal& staff, const CPlayer& player)
{
    if (player.Position == POSITION_GOALIE) {
        staff.offensivePreference = band(0.5, 1, 0.9, 2, 3);
        staff.physicalPreference = band(0.2, 3, 0.8, 2, 1);
        return;
    }
    const PlayerTemplate* archetype = PlayerTemplate::get(player.TemplateIndex);
    if (!archetype)
        return;  // the generated preferences stay
    const QString name = archetype->GetName();
    if (name.contains(QLatin1String("Off")))
        staff.offensivePreference = band(0.25, 2, 0.95, 3, 4);
    else if (name.contains(QLatin1String("Two")))
        staff.offensivePreference = band(0.2, 1, 0.8, 2, 3);
    else if (name.contains(QLatin1String("Def")))
        staff.offensivePreference = band(0.25, 2, 0.95, 1, 0);
    else
        staff.offensivePreference = truncated(g_Random.randScaled(5.0));
    if (name.contains(QLatin1String("Tec")))
        staff.physicalPreference = band(0.1, 4, 0.8, 3, 2);
    else if (name.contains(QLatin1String("Bal")))
        staff.physicalPreference = band(0.2, 3, 0.8, 2, 1);
    else if (name.contains(QLatin1String("Phy")))
        staff.physicalPreference = band(0.1, 0, 0.8, 1, 2);
    else if (name.contains(QLatin1String("Enf")))
        staff.physicalPreference = r() < 0.3 ? 0 : 1;
    else
        staff.physicalPreference = truncated(g_Random.randScaled(5.0));
}

// A retired player's second career: a fictional staff member made from him, his ratings following his
// playing career. Appended to the staff list; the caller sets his former-player id.
CPersonal* startStaffCareer(const CPlayer& player)
{
    CPersonal* staff = CPersonal::AppendFictionalStaff(-1, -1);
    ++StaffFromRetiredPlayers;

    staff->SetFirstName(player.firstName);
    staff->SetLastName(player.lastName);
    staff->SetNickName(player.nickName);
    staff->firstNameId = player.firstNameId;
    staff->lastNameId = player.lastNameId;
    staff->nickNameId = player.nickNameId;
    staff->birthDate = player.birthDate;
    staff->birthCity = player.birthCity;
    staff->nation = player.nation;
    staff->secondNation = player.secondNation;
    staff->thirdNation = player.thirdNation;
    staff->weight = player.weight;
    staff->height = player.height;
    staff->personValue1 = player.personValue1;
    staff->personValue2 = player.personValue2;
    staff->personValue3 = player.personValue3;
    staff->personValue4 = player.personValue4;

    const bool goalie = player.Position == POSITION_GOALIE;
    const double level = goalie ? highestLeagueLevel(player.GoalieSeasonLines)
                                : highestLeagueLevel(player.SkaterSeasonLines);
    const auto rating = [&player](int position) { return double(player.GetPositionRating(uint16_t(position), 0)); };
    const double forward = std::max({rating(POSITION_LEFT_WING), rating(POSITION_CENTRE), rating(POSITION_RIGHT_WING)});
    const double defence = std::max(rating(POSITION_LEFT_DEFENCE), rating(POSITION_RIGHT_DEFENCE));

    // The draws in the order of the ratings.
    staff->reputation = truncated(player.Leadership + 50.0 * level * r());
    double patience = r();
    for (int i = 0; i < 3; ++i)
        patience += r();
    staff->patience = truncated(4.0 + 5.0 * patience);
    staff->negotiating = truncated(1.0 + 15.0 * r());
    staff->playerManagement = std::min<uint16_t>(20, truncated(player.Leadership / 3 + 1 + 10.0 * r()));
    const double financial = 5.0 * r();
    staff->financialPatience = truncated(2.0 + financial + 5.0 * r());
    staff->coachingForwards = std::min<uint16_t>(20, truncated(11.0 + 0.5 * forward * r()));
    staff->coachingDefense = std::min<uint16_t>(20, truncated(11.0 + 0.5 * defence * r()));
    staff->coachingGoalies = truncated(6.0 + 0.5 * rating(POSITION_GOALIE) * r());
    staff->coachingProspects = truncated(1.0 + 15.0 * r());
    staff->offensiveSkills = truncated(6.0 + qRound(player.OffensivePotential / 160.0) * r());
    staff->defensiveSkills = truncated(6.0 + qRound(player.DefensivePotential / 160.0) * r());
    staff->physicalTraining = truncated(1.0 + 15.0 * r());
    staff->evaluateAbilities = truncated(1.0 + 15.0 * level * r());
    staff->evaluatePotential = truncated(1.0 + 15.0 * level * r());

    drawPreferences(*staff, player);

    // The part of the world he knows: mostly none, else the region around his birthplace, else its state.
    const City* birthCity = City::get(player.birthCity);
    const State* birthState = birthCity ? birthCity->GetState() : nullptr;
    if (r() < 0.8) {
        staff->scoutingRegionId = -1;
    } else if (birthCity) {
        const Region* region = birthState ? birthState->GetRegion() : nullptr;
        staff->scoutingRegionId = region ? region->id : -1;
    }
    staff->scoutingStateId = -1;
    if (birthState && staff->scoutingRegionId == -1)
        staff->scoutingStateId = birthState->id;

    uint16_t coaching[4] = {staff->coachingDefense, staff->coachingForwards, staff->coachingGoalies,
                            staff->coachingProspects};
    std::sort(std::begin(coaching), std::end(coaching));
    const int bestTwoCoaching = coaching[3] + coaching[2];
    if (staff->evaluateAbilities + staff->evaluatePotential < bestTwoCoaching) {
        staff->job = JOB_ASSISTANT_COACH;
    } else {
        staff->job = JOB_SCOUT;
        staff->evaluateAbilities = std::max<uint16_t>(staff->evaluateAbilities, 10);
        staff->evaluatePotential = std::max<uint16_t>(staff->evaluatePotential, 10);
    }
    return staff;
}

// An id of an award row or a trade history list that names no active player is left alone.
void traceUnknownPlayer(const char* where, int32_t personId)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("ArchiveRetiredPlayer - %1 names no player ").arg(QLatin1String(where)),
                       QString::number(personId));
}

// The trade history's entries by the active player ids they name, taken once for the day's run of retirements:
// each archived player looks up his own trades instead of walking every trade of the world's past. The index is
// taken again when the day, the history's length or its first or last entry changed (a new trade, another world);
// an archived player's id leaves it with his move to the retired ids, the only change an archive makes.
QVector<TradeHistoryEntry*> tradesNaming(int32_t activeId)
{
    struct Index {
        QDate day;
        int size = -1;
        const TradeHistoryEntry* first = nullptr;
        const TradeHistoryEntry* last = nullptr;
        QHash<int32_t, QVector<TradeHistoryEntry*>> byPlayer;
    };
    static Index index;
    const QDate today = contracts::today();
    const int size = g_TradeHistoryList.size();
    const TradeHistoryEntry* first = size ? g_TradeHistoryList.first() : nullptr;
    const TradeHistoryEntry* last = size ? g_TradeHistoryList.last() : nullptr;
    if (index.day != today || index.size != size || index.first != first || index.last != last) {
        RKV_TIME_ROUTINE("archive: trade index taken");
        index = Index{today, size, first, last, {}};
        for (TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList)) {
            if (!entry)
                continue;
            for (const QList<int32_t>* ids : {&entry->playersToB, &entry->playersToA, &entry->rightsToB, &entry->rightsToA})
                for (int32_t id : *ids) {
                    QVector<TradeHistoryEntry*>& entries = index.byPlayer[id];
                    if (entries.isEmpty() || entries.last() != entry)
                        entries.append(entry);
                }
        }
    }
    return index.byPlayer.take(activeId);
}

void traceUnknownIds(const QList<int32_t>& ids, const char* where)
{
    if (!g_trace_mode)
        return;
    for (int32_t personId : ids)
        if (personId >= 0 && !CPlayer::get(personId))
            traceUnknownPlayer(where, personId);
}

// Award rows {team, season, person, list marker}: his active-list rows (marker 0) move to his retired id.
void moveAwardRows(QList<int32_t>& rows, int32_t rowCount, int32_t oldId, int32_t newId)
{
    const int usable = std::min<int>(rowCount, rows.size() / Award::kRowValues);
    for (int row = 0; row < usable; ++row) {
        const int at = row * Award::kRowValues;
        if (rows.at(at + 3) != 0)
            continue;
        const int32_t personId = rows.at(at + 2);
        if (personId == oldId) {
            rows[at + 2] = newId;
            rows[at + 3] = 1;
        } else if (g_trace_mode && personId >= 0 && !CPlayer::get(personId)) {
            // Asked only for the trace: the rows gather season by season and every archive walks them.
            traceUnknownPlayer("award row", personId);
        }
    }
}

bool movesRows(const Award* award)
{
    return award && award->m_nType != AWARDS_TYPE_BEST_GM && award->m_nType != AWARDS_TYPE_BEST_COACH;
}

void moveAwards(const QList<Award*>& awards, int32_t oldId, int32_t newId)
{
    for (Award* award : awards) {
        if (!movesRows(award))
            continue;
        moveAwardRows(award->m_lWinners, award->m_iWinnerRows, oldId, newId);
        moveAwardRows(award->m_lNominees, award->m_iNomineeRows, oldId, newId);
    }
}

// A row of an award table: the table and the row's first value.
struct AwardRow {
    QList<int32_t>* rows;
    int at;
};

// The award rows of an archive run by the active id they name, with the holds over it (the main thread's).
struct HeldAwardRows {
    int depth = 0;
    bool taken = false;
    QHash<int32_t, QVector<AwardRow>> byPerson;
};

HeldAwardRows& heldAwardRows()
{
    static HeldAwardRows held;
    return held;
}

void indexAwardRows(QHash<int32_t, QVector<AwardRow>>& byPerson, QList<int32_t>& rows, int32_t rowCount)
{
    const int usable = std::min<int>(rowCount, rows.size() / Award::kRowValues);
    for (int row = 0; row < usable; ++row) {
        const int at = row * Award::kRowValues;
        if (rows.at(at + 3) == 0)
            byPerson[rows.at(at + 2)].append({&rows, at});
    }
}

void indexAwards(QHash<int32_t, QVector<AwardRow>>& byPerson, const QList<Award*>& awards)
{
    for (Award* award : awards) {
        if (!movesRows(award))
            continue;
        indexAwardRows(byPerson, award->m_lWinners, award->m_iWinnerRows);
        indexAwardRows(byPerson, award->m_lNominees, award->m_iNomineeRows);
    }
}

// His rows of every league's and tournament's awards move to his retired id: through the run's index while one is
// held (the trace, which names every unknown id it meets, walks them all), else by walking every table.
void moveAwardsOfEveryCompetition(int32_t oldId, int32_t newId)
{
    HeldAwardRows& held = heldAwardRows();
    if (held.depth == 0 || g_trace_mode) {
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                moveAwards(each->m_lAwards, oldId, newId);
        for (CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament)
                moveAwards(tournament->m_lAwards, oldId, newId);
        return;
    }
    if (!held.taken) {
        // Taken in the order of the walk; each row is written on its own, so the order of a person's rows is free.
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                indexAwards(held.byPerson, each->m_lAwards);
        for (CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament)
                indexAwards(held.byPerson, tournament->m_lAwards);
        held.taken = true;
    }
    // Once moved a row names a retired id and is no longer his; his active id leaves the index with it.
    for (const AwardRow& row : held.byPerson.take(oldId)) {
        QList<int32_t>& rows = *row.rows;
        if (rows.at(row.at + 3) != 0 || rows.at(row.at + 2) != oldId)
            continue;
        rows[row.at + 2] = newId;
        rows[row.at + 3] = 1;
    }
}

// A list held at its length: a copy made with room for its items alone takes its place (an emptied list lets its
// block go). The items are the same values in the same order.
template <typename T>
void squeezeList(QList<T>& list)
{
    if (list.isEmpty()) {
        list = QList<T>();
        return;
    }
    QList<T> tight;
    tight.reserve(list.size());
    for (const T& item : qAsConst(list))
        tight.append(item);
    list.swap(tight);
}

// A retired player develops no more: the rates and balances his development kept are never read again, and his
// record keeps zeros in their place (a byte each in his file, nine for most of the values they replace).
void forgetDevelopment(CPlayer& player)
{
    for (double* values :
         {player.GrowthRates, player.BaseGrowthRates, player.DeclineBalances, player.DevelopmentPoints})
        std::fill(values, values + 5, 0.0);
    std::fill(std::begin(player.DevelopmentRates), std::end(player.DevelopmentRates), 0.0);
}

}  // namespace

ArchiveRun::ArchiveRun()
{
    ++heldAwardRows().depth;
}

ArchiveRun::~ArchiveRun()
{
    HeldAwardRows& held = heldAwardRows();
    if (--held.depth > 0)
        return;
    held.taken = false;
    held.byPerson = QHash<int32_t, QVector<AwardRow>>();
}

void CPlayer::SqueezeLists()
{
    {
        const ContractsMoving moving;
        Contracts.squeeze();
    }
    for (Contract& contract : Contracts)
        contract.Salaries = sharedSalaryTable(contract.Salaries);
    Transactions.squeeze();
    StatusEntries.squeeze();
    HappinessModifiers.squeeze();
    PositionRatings.squeeze();
    DraftHistory.squeeze();
    InjuryHistory.squeeze();
    LineChemistry.squeeze();
    SortValues.squeeze();
    squeezeList(SkaterSeasonLines);
    squeezeList(GoalieSeasonLines);
    squeezeList(SkaterStatLines);
    squeezeList(GoalieStatLines);
    squeezeList(MonthlyAttributeGains);
    squeezeList(OfferTeams);
    squeezeList(AskingSalaries);
    squeezeList(Absences);
}

void CPlayer::ArchiveRetiredPlayer(CTeam* team, bool recordTransaction)
{
    // Every reference to him is rewritten by his id, so the id must name this very record.
    RKV_TIME_ROUTINE("CPlayer::ArchiveRetiredPlayer");
    const int32_t oldId = id;
    if (InRetiredList || CPlayer::get(oldId) != this) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ArchiveRetiredPlayer - Player not in the active list "),
                           QString::number(oldId));
        return;
    }
    const bool goalie = Position == POSITION_GOALIE;

    RKV_TIME_ROUTINE("archive: staff career");
    CPersonal* staff = nullptr;
    if (GetAge() >= kStaffCareerAge && 150.0 * r() < 2.0)
        staff = startStaffCareer(*this);

    const uint16_t mode = contracts::gameMode();
    const bool playedPlayable = goalie ? hasPlayableLine(GoalieSeasonLines) : hasPlayableLine(SkaterSeasonLines);
    if (mode != 1 && mode != 2 && !playedPlayable) {
        Recycle();
        return;
    }

    RKV_TIME_ROUTINE("archive: trade history");
    g_RetiredPlayerList.append(this);
    const int32_t newId = g_RetiredPlayerList.size() - 1;
    if (!team)
        team = goalie ? latestLineClub(GoalieSeasonLines) : latestLineClub(SkaterSeasonLines);

    auto* placeholder = new CPlayer;
    placeholder->firstNameId = placeholder->lastNameId = placeholder->nickNameId = -1;
    placeholder->SetSlotFree(true);
    placeholder->retired = true;
    placeholder->nation = nation;
    placeholder->PositionRatings = PositionRatings;
    placeholder->PositionCount = PositionCount;
    const int32_t best = GetBestPosition();
    placeholder->Position = best >= 0 ? best : Position;
    placeholder->id = oldId;
    placeholder->CreatedYear = 0;

    for (TradeHistoryEntry* entry : tradesNaming(oldId)) {
        entry->MarkRetired(oldId, newId);
        for (const QList<int32_t>* ids : {&entry->playersToA, &entry->playersToB, &entry->rightsToA, &entry->rightsToB})
            traceUnknownIds(*ids, "trade history entry");
    }

    CareerFirstSeason = oldId;
    id = newId;
    retired = true;
    // The letters that name him by his active place are pointed at this record at the change of season, before
    // that place goes to a new player.
    archivedPlayerMoves().append({oldId, newId, contracts::today()});
    if (staff)
        staff->formerPlayerId = newId;

    RKV_TIME_ROUTINE("archive: news and transactions");
    CLeague* league = contracts::leagueOfTeam(team);
    if (team && league) {
        if (staff)
            PostRetiredToStaffNews(this, team, league);
        else if (GetPerceivedAbility(team, league) >= kNotableRetirementAbility)
            PostPlayerRetiredNews(this, team, league);
    }

    for (PlayerTransaction& transaction : Transactions) {
        if (transaction.PersonId == oldId)
            transaction.PersonId = newId;
        else if (g_trace_mode && transaction.PersonId >= 0 && !CPlayer::get(transaction.PersonId))
            traceUnknownPlayer("transaction", transaction.PersonId);
    }
    RKV_TIME_ROUTINE("archive: awards");
    moveAwardsOfEveryCompetition(oldId, newId);
    RKV_TIME_ROUTINE("archive: retired numbers");
    RetiredNumber::MovedToRetiredList(g_TeamList, oldId, newId);
    RKV_TIME_ROUTINE("archive: squeeze");

    FranchiseId = -1;
    teamId = -1;
    InRetiredList = 1;
    if (team && recordTransaction)
        AddTransaction(TRANSACTION_RETIREMENT_ARCHIVED, newId, -1, team->id, QString(), -1);

    g_PlayerList[oldId] = placeholder;
    notePlayerPlaceEmptied();  // the placeholder holds no contract and no rights
    forgetDevelopment(*this);
    SqueezeLists();
    // His sums of the active years go: a retired player holds totals only while a pass is summing him.
    ReleaseTotals();

    RKV_TIME_ROUTINE("archive: numbers honoured");
    if (goalie)
        considerNumbers(*this, GoalieSeasonLines);
    else
        considerNumbers(*this, SkaterSeasonLines);
}
