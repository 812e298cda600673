// CLeague queries: texts, schedule accessors, trading block, the league's tournaments, draft values, money and counts.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Starting values for the earliest and latest date searches below: one lies after and the other
// before the dates a league plays on, so the first regular-season game replaces them. A league
// without such games gets them back unchanged, with a start in 2999 and an end in 1900.
const QDate kNoSeasonStart(2999, 1, 1);
const QDate kNoSeasonEnd(1900, 1, 1);

bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// Types that are no playoff of the league itself: relegation, pre-relegation and club competitions.
bool isNonPlayoffType(int32_t type)
{
    // The four club codes of isClubType are part of this list, so a running club competition is
    // not taken for the league's playoffs. A type code that is missing here counts as a playoff in
    // GetPlayoffTournament.
    return typeIn(type, {25, 27, 30, 31, 32, 34, 37, 38, 39, 78, 81, 85, 92, 94, 96, 97});
}

bool isClubType(int32_t type)
{
    return typeIn(type, {38, 78, 81, 97});
}

QDate currentDate()
{
    // Without a world state the date is invalid, which makes currentYear return 0 and no scheduled
    // game count as today's.
    return g_WorldState ? g_WorldState->current_date : QDate();
}

int currentYear()
{
    return currentDate().year();
}

const LeagueRules* rulesOf(const CLeague& league)
{
    // Null when the league's rules index has no entry. Callers need their own fallback: 0 games
    // per team, no standings line, or a foreigner limit of 99.
    return g_RulesList.value(league.GetRulesIndex(), nullptr);
}

bool isActiveLeagueTeam(const CTeam* team, int32_t leagueId)
{
    return team && team->active && team->leagueId == leagueId;
}

template <typename Test>
CTournament* firstTournament(Test test)
{
    // The list's order decides when several tournaments pass the test. This full walk serves
    // lookups that may match a tournament filed under another league.
    for (CTournament* tournament : g_TournamentList)
        if (tournament && test(*tournament))
            return tournament;
    return nullptr;
}

// The first of the league's own editions, in the list's order, that passes the test; the test still reads the
// league of each, so it finds what a walk of the whole list would.
template <typename Test>
CTournament* firstTournamentOfLeague(int32_t leagueId, Test test)
{
    for (CTournament* tournament : tournaments_by_league::of(leagueId))
        if (tournament && tournament->m_iLeagueId == leagueId && test(*tournament))
            return tournament;
    return nullptr;
}

// The tournament whose sub-tournament list names this one; null when none does.
const CTournament* owningTournament(const CTournament& tournament)
{
    for (const CTournament* other : g_TournamentList)
        if (other && other != &tournament && other->m_lSubTournaments.contains(tournament.m_iId))
            return other;
    return nullptr;
}

bool concernsLeague(const CTournament& tournament, int32_t leagueId)
{
    // The two league ids are compared first because the owner search walks the whole tournament
    // list. The owner is followed one level up: a sub-tournament concerns the league its direct
    // owner belongs to, but an owner of that owner is not looked at.
    if (tournament.m_iLeagueId == leagueId || tournament.m_iSecondLeagueId == leagueId)
        return true;
    const CTournament* owner = owningTournament(tournament);
    if (owner && owner->m_iLeagueId == leagueId)
        return true;
    return tournament.IncludesLeague(leagueId);
}

bool isDecided(const CTournament& tournament)
{
    // Tournaments with an early first round, and types 27 and 30, are finished once they have a
    // champion; -1 means there is none yet. The others are judged by their games further down.
    if (tournament.m_iFirstRound < ROUND_NO_KNOCKOUT_START || tournament.m_iType == 27 || tournament.m_iType == 30)
        return tournament.GetChampion() != -1;
    // With no games to look at, the start date decides: a tournament starting on April 5 is open
    // on April 4 and counts as decided from April 5 on.
    if (tournament.m_lGames.isEmpty())
        return !(currentDate() < tournament.m_dateStart);
    // This is the last game in list order, not the one with the latest date, so the list has to
    // end with the deciding game. A null last entry counts as decided.
    const Game* last = tournament.m_lGames.last();
    return !last || last->m_bPlayed;
}

// Mean of a budget over the chosen teams, integer part; 0 without a team.
template <typename Pick, typename Value>
int32_t averageOver(int32_t leagueId, Pick pick, Value value)
{
    // The sum is 64 bits wide because the 32-bit budgets of a whole league can exceed the 32-bit
    // range when added up. The division drops the fraction: budgets of 10 and 5 give 7.
    int64_t sum = 0;
    int64_t count = 0;
    for (const CTeam* team : g_TeamList)
        if (isActiveLeagueTeam(team, leagueId) && pick(*team)) {
            sum += value(*team);
            ++count;
        }
    return count == 0 ? 0 : int32_t(sum / count);
}

// The regular-season games of the reference team (home team of the first regular-season game) against teams
// that pass the test.
template <typename Test>
uint16_t countReferenceGames(const CLeague& league, Test sameGroup)
{
    // The first regular-season game in list order picks the reference team, whose schedule then
    // stands for that of the whole league. Teams with a different number of group games do not
    // show in the result.
    const Game* first = nullptr;
    for (const Game* game : league.m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON) {
            first = game;
            break;
        }
    if (!first)
        return 0;
    // No count is possible if the home team id leads to no team, so the result is 0, as for a
    // league without regular-season games.
    const CTeam* reference = teamAt(g_TeamList, first->m_nHomeTeamId);
    if (!reference)
        return 0;
    uint16_t count = 0;
    for (const Game* game : league.m_lGames) {
        if (!game || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        // Stays -1 for a game the reference team does not play in; the count relies on teamAt
        // finding no team for that id.
        int32_t opponentId = -1;
        if (game->m_nHomeTeamId == reference->id)
            opponentId = game->m_nAwayTeamId;
        else if (game->m_nAwayTeamId == reference->id)
            opponentId = game->m_nHomeTeamId;
        const CTeam* opponent = teamAt(g_TeamList, opponentId);
        if (opponent && sameGroup(*reference, *opponent))
            ++count;
    }
    return count;
}

bool hasNonEmpty(const QVector<QString>& names)
{
    // A list of empty names counts as no names at all, which is how a league without divisions or
    // conferences is recognised.
    return std::any_of(names.begin(), names.end(), [](const QString& name) { return !name.isEmpty(); });
}

}  // namespace

// ---- Names and texts

QString CLeague::GetAbbreviation(uint16_t season, const CTeam* team) const
{
    // Gives the abbreviation of the division the team played in that season if the season table
    // lists that division, otherwise the league's own. Season 0 or a missing team leaves nothing
    // to look up.
    if (season == 0 || !team)
        return m_sAbbreviation;
    int32_t division = team->divisionIndex;
    // For a past season the team's current division may no longer be the right one, so it comes
    // from the season record. The current year and later ones use the team's present division.
    if (int(season) < currentYear()) {
        const TeamSeasonRecord* record = team->GetSeasonRecord(season);
        if (!record)
            return m_sAbbreviation;
        division = record->divisionIndex;
    }
    if (division <= -1)
        return m_sAbbreviation;
    // Column 0 holds the season, and columns 9 to 40 are searched for division indices. With
    // season 2019 and division 2, the row starting with 2019 must contain a 2 in one of those 32
    // columns. The search ends with the first row of that season, whether or not the division is
    // found.
    for (int row = 0; row < m_nSeasonTableRows; ++row) {
        if (GetSeasonTableValue(row, 0) != season)
            continue;
        for (int column = 9; column <= 40; ++column)
            if (GetSeasonTableValue(row, column) == division)
                return GetHistoricalDivisionName(division, 1);
        break;
    }
    return m_sAbbreviation;
}

// The season table and m_lTextsB are parallel: the row number found in one is the index into the
// other. The loop runs to the end, so the last row of a repeated season wins. A missing, empty or
// "-" text falls back to the current abbreviation.
QString CLeague::GetSeasonAbbreviation(int32_t season) const
{
    if (season <= 0)
        return m_sAbbreviation;
    int found = -1;
    for (int row = 0; row < m_nSeasonTableRows; ++row)
        if (GetSeasonTableValue(row, 0) == season)
            found = row;
    const QString entry = found >= 0 ? m_lTextsB.value(found) : QString();
    return entry.isEmpty() || entry == QLatin1String("-") ? m_sAbbreviation : entry;
}

// The translations are looked up in the "QObject" context, so renaming that context or a source
// text loses the translation. An unknown phase gives an empty string.
QString CLeague::GetSeasonPhaseText() const
{
    switch (m_nSeasonPhase) {
    case SEASON_REGULAR: return QCoreApplication::translate("QObject", "Regular Season");
    case SEASON_PLAYOFFS: return QCoreApplication::translate("QObject", "Playoffs");
    case SEASON_OFFSEASON: return QCoreApplication::translate("QObject", "Offseason");
    case SEASON_PRESEASON: return QCoreApplication::translate("QObject", "Preseason");
    default: return QString();
    }
}

// Turns the league's index into the nation list into the nation's id. 9999 means no nation, both
// as input and as result, and is also returned for an index without an entry.
uint16_t CLeague::GetNationId() const
{
    if (m_nNationIndex == 9999)
        return 9999;
    const Nation* nation = g_NationList.value(m_nNationIndex, nullptr);
    return nation ? uint16_t(nation->id) : uint16_t(9999);
}

// n counts from 1 over the active child leagues in list order: 2 gives the second one, while 0 or
// a number beyond the last gives -1. The increment stands last in the condition so that leagues
// failing the earlier tests are not counted.
int32_t CLeague::GetChildLeague(uint16_t n) const
{
    uint16_t seen = 0;
    for (const CLeague* league : g_LeagueList)
        if (league && league->m_bActive && league->m_iParentLeagueId == m_iId && ++seen == n)
            return league->m_iId;
    return -1;
}

// ---- Schedule

void CLeague::RemoveGame(int index)
{
    // A negative index is ignored silently, while one past the end also leaves a trace line when
    // tracing is on.
    if (index < 0)
        return;
    if (index >= m_lGames.size()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Remove Game -> index out of range"));
        return;
    }
    m_lGames.removeAt(index);  // not deleted: the caller may still hold it
    // A game's m_iId is its position in the list, so the games behind the gap must be renumbered.
    // After removing index 3, the game that had id 4 gets id 3; earlier games keep theirs.
    for (int i = index; i < m_lGames.size(); ++i)
        if (m_lGames.at(i))
            m_lGames.at(i)->m_iId = i;
}

// The list owns the new game, which ClearSchedule deletes. Its position is not written to m_iId
// here.
void CLeague::AddEmptyGame()
{
    m_lGames.append(new Game());
}

// These five accessors check nothing: the index must lie between 0 and the last game, and the
// entry there must not be null. Loops elsewhere in the class skip null games, so callers have to
// rule them out first.
bool CLeague::IsGameOnDate(int index, const QDate& date) const { return m_lGames.at(index)->m_Date == date; }
bool CLeague::IsGameToday(int index) const { return m_lGames.at(index)->m_Date == currentDate(); }
uint16_t CLeague::GetGameHomeTeam(int index) const { return m_lGames.at(index)->m_nHomeTeamId; }
uint16_t CLeague::GetGameAwayTeam(int index) const { return m_lGames.at(index)->m_nAwayTeamId; }
void CLeague::SetGameArena(int index, int32_t arenaId) { m_lGames.at(index)->m_iArenaId = arenaId; }

// Finds the first unplayed game of the day, home or away. Once it is marked played the result is
// null, so this does not tell whether the team had a game today.
Game* CLeague::GetTodaysGame(int32_t teamId) const
{
    const QDate today = currentDate();
    for (Game* game : m_lGames)
        if (game && !game->m_bPlayed && game->m_Date == today &&
            (game->m_nHomeTeamId == teamId || game->m_nAwayTeamId == teamId))
            return game;
    return nullptr;
}

bool CLeague::HasPreseasonGames() const
{
    return std::any_of(m_lGames.begin(), m_lGames.end(),
                       [](const Game* game) { return game && game->m_nType == GAME_PRESEASON; });
}

// Compares the dates of all regular-season games instead of taking the first one, so it does not
// depend on the schedule being sorted. GetRegularSeasonEnd works the same way.
QDate CLeague::GetRegularSeasonStart() const
{
    QDate start = kNoSeasonStart;
    for (const Game* game : m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON && game->m_Date < start)
            start = game->m_Date;
    return start;
}

QDate CLeague::GetRegularSeasonEnd() const
{
    QDate end = kNoSeasonEnd;
    for (const Game* game : m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON && game->m_Date > end)
            end = game->m_Date;
    return end;
}

// Counts the days strictly between today and the last game day: on April 1 with the end on April
// 10 it gives 9 - 1 = 8. On the last day itself it is -1, and it falls further afterwards.
int32_t CLeague::GetDaysLeftInRegularSeason() const
{
    return int32_t(currentDate().daysTo(GetRegularSeasonEnd())) - 1;
}

// A difference of dates, not a number of calendar days: a season from October 1 to October 11 has
// length 10.
int32_t CLeague::GetRegularSeasonLength() const
{
    return int32_t(GetRegularSeasonStart().daysTo(GetRegularSeasonEnd()));
}

// The answer moves with the season: it is the last regular-season day until a running playoff
// tournament is found, and from then on that tournament's start plus its duration.
QDate CLeague::GetSeasonEndDate() const
{
    if (const CTournament* playoffs = GetPlayoffTournament())
        return playoffs->m_dateStart.addDays(playoffs->GetDurationDays());
    return GetRegularSeasonEnd();
}

// A percentage from 0 to 100, counted in games rather than days: 41 of 82 games played gives 50. A
// league without regular-season games gives 0 instead of dividing by zero.
double CLeague::GetRegularSeasonProgress() const
{
    int played = 0;
    int total = 0;
    for (const Game* game : m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON) {
            ++total;
            if (game->m_bPlayed)
                ++played;
        }
    return total == 0 ? 0.0 : double(played) / double(total) * 100.0;
}

// Looks at the last entry alone, so new all-star games must be appended at the end. A game from an
// earlier year counts as over and gives null; one dated next year still qualifies.
Game* CLeague::GetCurrentAllStarGame() const
{
    if (m_lAllStarGames.isEmpty())
        return nullptr;
    Game* game = m_lAllStarGames.last();
    return game && game->m_Date.year() >= currentYear() ? game : nullptr;
}

// The games are destroyed here, so pointers obtained earlier, for instance from GetTodaysGame,
// must not be used afterwards. The list is cleared so that it keeps no dangling entries.
void CLeague::ClearSchedule()
{
    qDeleteAll(m_lGames);
    m_lGames.clear();
}

// The count is reset before the name check, so a league that has given up its divisions ends with
// 0 and not with an old number.
void CLeague::CountDivisionGames()
{
    m_nDivisionGames = 0;
    if (!hasNonEmpty(m_vDivisionNames))
        return;
    m_nDivisionGames = countReferenceGames(*this, [](const CTeam& reference, const CTeam& opponent) {
        return opponent.divisionIndex == reference.divisionIndex;
    });
}

// Games against opponents from the reference team's own division are left out because
// CountDivisionGames counts those. An opponent with a negative division index has no division, so
// its games count here even when both indices are equal.
void CLeague::CountConferenceGames()
{
    m_nConferenceGames = 0;
    if (!hasNonEmpty(m_vConferenceNames))
        return;
    m_nConferenceGames = countReferenceGames(*this, [](const CTeam& reference, const CTeam& opponent) {
        return opponent.conferenceIndex == reference.conferenceIndex &&
               (opponent.divisionIndex != reference.divisionIndex || opponent.divisionIndex < 0);
    });
}

// ---- Trading block

void CLeague::AddFromTradingBlock(CPlayer* player)
{
    // Puts the player on the block, whatever the name suggests. Players are compared by id, so
    // adding one twice leaves a single entry.
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("AddFromTradingBlock - Player -> NULL "));
        return;
    }
    for (const CPlayer* entry : m_lTradingBlock)
        if (entry && entry->id == player->id)
            return;
    m_lTradingBlock.append(player);
}

void CLeague::RemoveFromTradingBlock(CPlayer* player)
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("RemoveFromTradingBlock - Player -> NULL "));
        return;
    }
    // Stopping at the first match is enough as long as entries come in through
    // AddFromTradingBlock, which refuses duplicates.
    for (int i = 0; i < m_lTradingBlock.size(); ++i)
        if (m_lTradingBlock.at(i) && m_lTradingBlock.at(i)->id == player->id) {
            m_lTradingBlock.removeAt(i);
            return;
        }
}

void CLeague::RemoveFromWaivers(int32_t playerId)
{
    // Pairs {player id, days left}; an odd tail of a damaged list is no entry.
    if (playerId < 0)
        return;
    // The pair is overwritten with -1 instead of being removed, so the other pairs keep their
    // positions. This is why negative ids are turned away above: an id of -1 would match a slot
    // that has already been freed.
    for (int i = 0; i + 1 < m_vWaivers.size(); i += 2)
        if (m_vWaivers.at(i) == playerId) {
            m_vWaivers[i] = -1;
            m_vWaivers[i + 1] = -1;
            // The clubs' claims on him end with his waiver period; the claimants left waiting when another club
            // won him stay in his own claim list, which is what a declined claim is handed on from.
            CTeam::DropWaiverClaimsOn(playerId);
            return;
        }
}

bool CLeague::HasHumanOnTradingBlock() const
{
    for (const CPlayer* player : m_lTradingBlock) {
        if (!player)
            continue;
        // A player whose team cannot be found is skipped, and the search goes on with the next
        // one.
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (!team) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Check Trading Block - Player: Team -> NULL "));
            continue;
        }
        if (team->humanTeam)
            return true;
    }
    return false;
}

// ---- Tournaments

CTournament* CLeague::GetPlayoffTournament() const
{
    return firstTournamentOfLeague(m_iId, [](const CTournament& t) {
        return t.IsRunning() && !isNonPlayoffType(t.m_iType);
    });
}

// A club competition can include several leagues, so the whole list is searched and membership is
// asked of the tournament, not read from its league id.
CTournament* CLeague::GetClubTournament() const
{
    return firstTournament(
        [this](const CTournament& t) { return t.IsRunning() && isClubType(t.m_iType) && t.IncludesLeague(m_iId); });
}

// The year is that of the start date, and the tournament need not be running. The type list is
// narrower than isClubType: code 81 is not accepted.
CTournament* CLeague::GetClubTournamentOfYear(uint16_t year) const
{
    return firstTournament([this, year](const CTournament& t) {
        return !t.m_bNotHeld && typeIn(t.m_iType, {38, 78, 97}) && t.m_dateStart.year() == year &&
               t.IncludesLeague(m_iId);
    });
}

CTournament* CLeague::GetPreRelegationTournament() const
{
    return firstTournamentOfLeague(m_iId, [](const CTournament& t) { return t.IsRunning() && t.m_iType == 31; });
}

CTournament* CLeague::GetRelegationTournament() const
{
    return firstTournamentOfLeague(m_iId, [](const CTournament& t) {
        return t.IsRunning() && t.IsRelegationTournament();
    });
}

// The counterpart of GetRelegationTournament: the same kind of tournament, seen from the league
// stored as its second one. That link is not the league id the per-league lookup checks, so the
// whole list is walked.
CTournament* CLeague::GetPromotionTournament() const
{
    return firstTournament([this](const CTournament& t) {
        return t.IsRunning() && t.IsRelegationTournament() && t.m_iSecondLeagueId == m_iId;
    });
}

CTournament* CLeague::GetRelegationTournamentOfYear(uint16_t year) const
{
    return firstTournamentOfLeague(m_iId, [year](const CTournament& t) {
        return !t.m_bNotHeld && t.IsRelegationTournament() && t.m_dateStart.year() == year;
    });
}

// Uses the tournament's own playoff test rather than the exclusion list of GetPlayoffTournament.
// It checks neither IsRunning nor m_bNotHeld, so past editions are found too.
CTournament* CLeague::GetPlayoffTournamentOfYear(uint16_t year) const
{
    return firstTournamentOfLeague(m_iId, [year](const CTournament& t) {
        return t.m_dateStart.year() == year && t.IsPlayoffType();
    });
}

// Includes tournaments that reach this league through a second league id, an owner or their list
// of leagues. True if no running tournament concerns the league.
bool CLeague::AreTournamentsDecided() const
{
    for (const CTournament* tournament : g_TournamentList)
        if (tournament && tournament->IsRunning() && concernsLeague(*tournament, m_iId) && !isDecided(*tournament))
            return false;
    return true;
}

// A champion of the running playoffs comes first. Until there is one, the title holder from last
// year's season records is returned: in 2025 that is the team whose 2024 record in this league is
// marked champion.
CTeam* CLeague::GetChampionTeam() const
{
    if (const CTournament* playoffs = GetPlayoffTournament()) {
        const int32_t champion = playoffs->GetChampion();
        if (champion >= 0)
            return teamAt(g_TeamList, champion);
    }
    const int lastYear = currentYear() - 1;
    for (CTeam* team : g_TeamList) {
        if (!team)
            continue;
        const TeamSeasonRecord* record = team->GetSeasonRecord(lastYear);
        if (record && record->leagueId == m_iId && record->champion)
            return team;
    }
    return nullptr;
}

// Counts up from the bottom of the table, with -1 for no line. In a league of 14 teams, type 25
// gives 12, type 27 gives 10 and type 34 gives 13. Without a running relegation tournament the
// rules decide: a value of 3 gives 11, and 0 means no line.
int CLeague::GetRelegationLinePosition() const
{
    const int teams = GetNumberOfTeams(-1, -1);
    if (const CTournament* relegation = GetRelegationTournament()) {
        const int32_t type = relegation->m_iType;
        if (typeIn(type, {25, 30, 32, 37, 39}))
            return teams - 2;
        if (type == 27)
            return teams - 4;
        if (type == 34)
            return teams - 1;
        return -1;
    }
    const LeagueRules* rules = rulesOf(*this);
    const int line = rules ? rules->GetStandingsLinePosition() : 0;
    return line == 0 ? -1 : teams - line;
}

// Belongs with GetPlayoffLinePosition. For types 21, 28 and 29 that one gives 6 and this one 10,
// so places 7 to 10 lie between the two lines; for type 24 the lines are 4 and 12. Other types
// have no second line.
int CLeague::GetPrePlayoffLinePosition() const
{
    const CTournament* playoffs = GetPlayoffTournament();
    if (!playoffs)
        return -1;
    if (typeIn(playoffs->m_iType, {21, 28, 29}))
        return 10;
    return playoffs->m_iType == 24 ? 12 : -1;
}

int CLeague::GetPlayoffLinePosition() const
{
    const CTournament* playoffs = GetPlayoffTournament();
    if (!playoffs)
        return -1;
    const int32_t type = playoffs->m_iType;
    if (typeIn(type, {8, 23, 24}))
        return 4;
    if (type == 20)
        return 16;
    if (typeIn(type, {21, 28, 29}))
        return 6;
    if (typeIn(type, {26, 33, 35, 36}))
        return 8;
    return -1;
}

// ---- Drafts

Draft* CLeague::GetCurrentExpansionDraft() const
{
    for (Draft* draft : g_DraftList)
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == m_iId &&
            int(draft->m_nSeasonYear) == currentYear())
            return draft;
    return nullptr;
}

// Estimates what a team's pick in a round is worth: the standings give the pick's overall number,
// and the draft's value table gives the potential expected there. Not const, because the standings
// are recalculated on the way.
double CLeague::GetDraftPickValue(uint16_t round, CTeam* team, Draft* draft)
{
    if (!team || !draft)
        return 0.0;
    const int teams = GetNumberOfTeams(-1, -1);
    const LeagueRules* rules = rulesOf(*this);
    const int gamesPerTeam = rules ? rules->GetGamesPerTeam() : 0;
    // Early in a season last season's table says more about the order than a handful of games.
    const bool lastSeason = team->GetGamesPlayed() < gamesPerTeam / 4.0;
    // Must run before the position is read below, so that the position comes from the chosen
    // season. With 82 games per team the limit is 20.5: a team with 20 games uses last season, one
    // with 21 the current one.
    CalculateStandings(-1, -1, 1, lastSeason);
    // The order within a round is the reverse of the standings. With 30 teams, the last team picks
    // 1 * 30 - 30 + 1 = 1st in round 1, and the leader picks 60th in round 2.
    const int pick = int(round) * teams - int(team->GetStandingsPosition()) + 1;
    if (pick < 1)
        return 0.0;
    // The table is built on first need and then kept with the draft, so later changes to players
    // do not alter it while it is long enough.
    if (draft->m_lPickValues.size() < pick)
        BuildPickValueTable(draft);
    // Still too short after building means the round lies beyond the draft's rounds: 7 rounds of
    // 30 teams give 210 values, so pick 211 is worth 0.
    if (draft->m_lPickValues.size() < pick)
        return 0.0;
    return draft->m_lPickValues.at(pick - 1);
}

void CLeague::BuildPickValueTable(Draft* draft) const
{
    if (!draft)
        return;
    QList<CPlayer*> players;
    for (CPlayer* player : g_PlayerList) {
        if (!player)
            continue;
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (team && team->leagueId == m_iId)
            players.append(player);
    }
    // Two sorts with a cut between them: the age order chooses who stays in, then potential ranks
    // those players. With 30 teams and 7 rounds, 211 players are kept and the best 210 fill the
    // table.
    std::stable_sort(players.begin(), players.end(), LessByAge);
    const int picks = int(GetNumberOfTeams(-1, -1)) * int(draft->m_nRounds);
    if (players.size() > picks + 1)
        players.erase(players.begin() + picks + 1, players.end());
    std::stable_sort(players.begin(), players.end(), LessByPerceivedPotentialDesc);
    draft->m_lPickValues.clear();
    // A league with too few players is padded with zeros. The table thus reaches its full length,
    // and GetDraftPickValue does not rebuild it on each call.
    for (int i = 0; i < picks; ++i)
        draft->m_lPickValues.append(i < players.size() ? players.at(i)->GetPerceivedPotential(nullptr, nullptr) : 0.0);
}

// ---- Money, counts and lists

int32_t CLeague::GetAverageTeamBudget() const
{
    return averageOver(m_iId, [](const CTeam& t) { return t.playerBudget > 0; },
                       [](const CTeam& t) { return int64_t(t.playerBudget); });
}

// Teams without a player budget count as zero here but are left out by GetAverageTeamBudget:
// budgets of 10, 20 and 0 average 10 here and 15 there.
int32_t CLeague::GetAverageBudgetAllTeams() const
{
    return averageOver(m_iId, [](const CTeam&) { return true; }, [](const CTeam& t) { return int64_t(t.playerBudget); });
}

// The filter reads the player budget, not the staff budget, so this average covers the same teams
// as GetAverageTeamBudget.
int32_t CLeague::GetAverageStaffBudget() const
{
    return averageOver(m_iId, [](const CTeam& t) { return t.playerBudget > 0; },
                       [](const CTeam& t) { return int64_t(t.staffBudget); });
}

uint16_t CLeague::CountTeamsInConference(int32_t conference) const
{
    uint16_t count = 0;
    for (const CTeam* team : g_TeamList)
        if (isActiveLeagueTeam(team, m_iId) && team->conferenceIndex == conference)
            ++count;
    return count;
}

uint16_t CLeague::CountTeamsInDivision(int32_t division) const
{
    uint16_t count = 0;
    for (const CTeam* team : g_TeamList)
        if (isActiveLeagueTeam(team, m_iId) && team->divisionIndex == division)
            ++count;
    return count;
}

// A record carries the year before the season number passed in: season 2024 matches records with
// seasonYear 2023. Teams that have since left the league or become inactive still count, because
// the record's league decides. -1 leaves conference or division open.
uint16_t CLeague::CountSeasonRecords(uint16_t season, int32_t conference, int32_t division) const
{
    uint16_t count = 0;
    for (const CTeam* team : g_TeamList) {
        if (!team)
            continue;
        for (const TeamSeasonRecord* record : team->seasonRecords)
            if (record && record->leagueId == m_iId && record->seasonYear + 1 == int32_t(season) &&
                (conference == -1 || record->conferenceIndex == conference) &&
                (division == -1 || record->divisionIndex == division))
                ++count;
    }
    return count;
}

QVector<int32_t> CLeague::GetInjuredPlayerIds() const
{
    // The result has 20 entries whatever the number of injured players. Unused places hold -1, and
    // further players are dropped once 20 are found, in player list order.
    constexpr int kSlots = 20;
    QVector<int32_t> ids(kSlots, -1);
    int filled = 0;
    for (const CPlayer* player : g_PlayerList) {
        if (filled == kSlots)
            break;
        if (!player || player->retired || player->InjuryId < 0)
            continue;
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (team && team->leagueId == m_iId)
            ids[filled++] = player->id;
    }
    return ids;
}

bool CLeague::HasAffiliatedTeams() const
{
    for (const CTeam* team : g_TeamList)
        if (team && team->leagueId == m_iId && team->HasParentTeam())
            return true;
    return false;
}

// One level point is worth 50 rating points and each 10,000 of the salary anchor one more: level
// 3.0 with an anchor of 1,500,000 gives 150 + 150 = 300.
int CLeague::GetRatingPoints() const
{
    return int(std::round(m_dLevel * 0.5 * 100.0 + m_iSalaryAnchors[1] / 10000.0));
}

// Places a salary in a band and scales it by that band's threshold, so a salary exactly at a
// threshold scores the band's factor. With anchors of 1, 2 and 8 million, the sum of the upper two
// is 10 million: 5 million scores 8.0, and 500,000 scores 2.5.
double CLeague::GetSalaryLevelScore(int32_t salary) const
{
    const double a = salary;
    const double average = m_iSalaryAnchors[1];
    const double high = m_iSalaryAnchors[2];
    const double top = m_iSalaryAnchors[3];
    const double e = high + top;
    // A league without salary anchors would divide by zero: it has no scale, so every salary scores 0.
    if (average <= 0.0 || high <= 0.0 || top <= 0.0)
        return 0.0;
    // The bands are tested from the top down because a high salary also meets the lower
    // thresholds. The score has no upper limit: twice the top anchor gives 18.
    if (a >= top)
        return a / top * 9.0;
    if (a >= e * 0.5)
        return a / (e * 0.5) * 8.0;
    if (a >= e * 0.25)
        return a / (e * 0.25) * 7.5;
    if (a >= high)
        return a / high * 7.0;
    if (a >= average)
        return a / average * 6.0;
    return a / average * 5.0;
}

// Answers whether the player takes a foreigner's place, not just whether he comes from abroad.
// Belonging is tested against a region or against the team's nation, and either of his two nations
// is enough.
bool CLeague::IsPlayerForeigner(const CPlayer* player, const CTeam* team) const
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("IsPlayerForeigner - Player -> NULL "));
        return false;
    }
    const LeagueRules* rules = rulesOf(*this);
    const Nation* teamNation = team ? team->GetNation() : nullptr;
    const uint16_t limit = rules ? rules->GetForeignPlayerLimitForNations(GetNationId(), teamNation ? teamNation->id : -1)
                                 : uint16_t(99);
    // 99 or more means no limit, and missing rules are treated the same way. Nobody then counts as
    // a foreigner, whatever his nation.
    if (limit >= 99)
        return false;
    if (m_bForeignByRegion) {
        // The team's home region takes precedence over the league's. If neither leads to a known
        // region, the player is not counted as a foreigner.
        const int32_t regionId = team && team->homeRegionId >= 0 ? team->homeRegionId : m_iRegionId;
        const Region* region = nullptr;
        for (const Region* candidate : g_RegionList)
            if (regionId >= 0 && candidate && candidate->id == regionId) {
                region = candidate;
                break;
            }
        if (!region)
            return false;
        if (player->nation != 9999 && region->ContainsNationIndex(player->nation))
            return false;
        return !(player->secondNation != 9999 && region->ContainsNationIndex(player->secondNation));
    }
    // This has to come before the comparison: a player's missing nation also becomes null and
    // would otherwise match a team without one.
    if (!teamNation)
        return false;
    auto nationAt = [](uint16_t index) -> const Nation* {
        return index == 9999 ? nullptr : g_NationList.value(index, nullptr);
    };
    // Nations are compared by address, so GetNation has to return the objects held in
    // g_NationList. A player with neither nation set is a foreigner here.
    return nationAt(player->nation) != teamNation && nationAt(player->secondNation) != teamNation;
}

// The pointer is reset so that a second call deletes nothing and no one reads the freed image.
void CLeague::ClearLogoCache()
{
    delete m_pLogo;
    m_pLogo = nullptr;
}
