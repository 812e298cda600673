// CLeague: creating the season's schedule from files or the generator, and the operations schedule builders share.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/schedule_builder.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace league_calendar;

namespace {

// Fills a league's game list for a season and keeps the dates that depend on it in step.
// createSchedule tries stored XML files through importScheduleXml, from the most specific to one
// that merely fits, and falls back on generateSchedule. SetSeasonStartDates and makeOlympicBreak
// may then move games to earlier days, after which they refresh m_FirstGameDate and the start
// events. The remaining methods add single games, pair teams for a reused schedule and choose the
// all-star sides and arena from the global lists.
QString scheduleFolder()
{
    return baseFolder(DUDA_CUST_DATA) + QStringLiteral("/schedules/");
}

// The three start dates that follow the first game: regular season, pre-season (two weeks before) and the
// rules' pre-season reference date (two days into the pre-season).
void setStartEvents(CLeague& league)
{
    if (league.m_lGames.isEmpty())
        return;
    // The list's first entry counts as the opening game, with no search for the earliest date, so
    // the order of the list matters. An opening on 7 October puts the pre-season start on 23
    // September and the reference date on 25 September.
    const QDate first = league.m_lGames.first()->m_Date;
    setEventDate(14, league.m_iId, first, "Regular Season Start");
    setEventDate(12, league.m_iId, first.addDays(-14), "Preseason Start");
    if (LeagueRules* rules = rulesOf(league))
        rules->SeasonCalendarDate = first.addDays(-12);
}

// A senior league of the upper levels leaves two weeks free for an Olympic tournament of the next year.
void makeOlympicBreak(CLeague& league, int year)
{
    const uint16_t mode = gameMode();
    if (mode == 1 || mode == 2)
        return;
    if (olympicTournamentInYear(year + 1) < 0)
        return;
    if (league.m_dLevel < 0.65 || league.m_iLeagueType != LEAGUE_SENIOR)
        return;
    // A league without the third option entry has not asked to keep playing through the break.
    if (league.m_lLeagueOptions.size() > 2 && league.m_lLeagueOptions.at(2) == 2)
        return;
    const QDate breakEnd = findEvent(50, -1)->date.addDays(13);
    // Games after the break stay where they are. With event 50 on 10 February the break ends on 23
    // February: a game of the 23rd moves to the 9th, one of the 24th stays, and the fourteen days
    // between are free.
    for (Game* game : league.m_lGames)
        if (game && game->m_Date <= breakEnd)
            game->m_Date = game->m_Date.addDays(-14);
    league.UpdateFirstGameDate();
    setStartEvents(league);
}

}  // namespace

// Returns true when a file supplied the schedule, otherwise what the generator reports. Games are
// appended to m_lGames, so a caller replacing a season clears the list first, as PrepareNewSeason
// does.
bool CLeague::createSchedule(bool generateOnly, bool worldSetUp)
{
    const int year = currentYear();
    const QString abbreviation = m_sAbbreviation;
    const bool trace = worldSetUp && g_trace_mode;
    auto step = [&](const char* message) {
        if (trace)
            writeTraceLine(QString::fromLatin1(message).arg(abbreviation), QString());
    };
    step("Create Schedule %1");

    bool result = false;
    bool fromFile = false;
    if (!generateOnly) {
        const QString folder = scheduleFolder();
        auto fileOf = [&](int season) { return folder + QStringLiteral("%1_%2.xml").arg(abbreviation).arg(season); };

        step("Original Schedule %1");
        // The season's own file keeps its teams as written, and during world set-up it is accepted
        // without the structure check. The later attempts shuffle the teams and insist on the
        // check.
        fromFile = importScheduleXml(fileOf(year), false, !worldSetUp);
        if (!fromFile) {
            step("Last Year Schedule %1");
            const int startYear = g_WorldState ? g_WorldState->start_year : year;
            // Newest first: in 2018 with a start year of 2015 the seasons tried are 2017, 2016 and
            // 2015. Without a world state the start year equals the current one and the loop does
            // not run.
            for (int season = year - 1; season >= startYear && !fromFile; --season)
                fromFile = importScheduleXml(fileOf(season), true, true);
        }
        if (!fromFile) {
            step("Template Schedule %1");
            const QFileInfoList entries =
                QDir(folder).entryInfoList(QStringList{QStringLiteral("*.xml")}, QDir::Files, QDir::NoSort);
            // The first file whose structure fits wins, whichever league it is named after; the
            // listing is unsorted, so nothing fixes which of several fitting files that is.
            for (const QFileInfo& entry : entries) {
                if (importScheduleXml(entry.filePath(), true, true)) {
                    fromFile = true;
                    SetSeasonStartDates();
                    break;
                }
            }
        }
        result = fromFile;
    }
    if (!fromFile) {
        step("Generate New Schedule %1");
        result = generateSchedule(this);
        SetSeasonStartDates();
    }
    // Runs whatever the source of the games, and last, because it tests the dates that the steps
    // above have settled.
    makeOlympicBreak(*this, year);
    return result;
}

void CLeague::AddGame(const QDate& date, int32_t homeTeamId, int32_t awayTeamId)
{
    // Must come before the casts below, which would turn -1 into team 65535.
    if (homeTeamId < 0 || awayTeamId < 0)
        return;
    auto* game = new Game;
    game->m_iId = m_lGames.size();
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(homeTeamId);
    game->m_nAwayTeamId = uint16_t(awayTeamId);
    game->m_nType = GAME_REGULAR_SEASON;
    const CTeam* home = teamAt(g_TeamList, homeTeamId);
    game->m_iArenaId = home ? home->arenaId : -1;
    game->m_iLeagueId = m_iId;
    m_lGames.append(game);
}

// The result is indexed by team id and gives the team that takes its place. Partners are swapped
// both ways within a division, so a reused schedule keeps its shape; ids not drawn here keep 0.
QVector<int32_t> CLeague::ShuffleScheduleTeams() const
{
    QVector<int32_t> table(g_TeamList.size(), 0);
    const int passes = GetNumberOfDivisions() >= 2 ? 16 : 1;
    for (int d = 0; d < passes; ++d) {
        QList<int32_t> pool;
        for (const CTeam* team : g_TeamList)
            if (team && team->leagueId == m_iId && team->active && (team->divisionIndex == d || team->divisionIndex == -1))
                pool.append(team->id);
        while (pool.size() >= 3) {
            // With five teams in the pool, k runs from 1 to 4, so the first team is never its own
            // partner.
            const int k = int(double(pool.size() - 1) * g_Random.rand() + 1.0);
            // A draw of exactly 1.0 names no partner: draw again, as for a partner equal to the first team.
            if (k >= pool.size() || pool.at(0) == pool.at(k))
                continue;
            const int32_t a = pool.at(0);
            const int32_t b = pool.at(k);
            table[a] = b;
            table[b] = a;
            // The higher position goes first; removing position 0 before it would shift k by one.
            pool.removeAt(k);
            pool.removeAt(0);
        }
        // Four teams need one draw and the last two are paired here; of five teams, two draws
        // leave one, which keeps its own place.
        if (pool.size() == 2) {
            table[pool.at(0)] = pool.at(1);
            table[pool.at(1)] = pool.at(0);
        } else if (pool.size() == 1) {
            table[pool.at(0)] = pool.at(0);
        }
    }
    return table;
}

void CLeague::SetSeasonStartDates()
{
    const CTournament* playoffs = playoffTournament(*this);
    // Playoffs that begin with the eighth finals need room, so a late regular season is moved to
    // end by mid-April. An end on 20 April shifts by 5 days to the 15th, 10 May by 30 to 10 April,
    // and 20 June by 65 to 16 April.
    if (playoffs && playoffs->m_iFirstRound == ROUND_EIGHTH_FINALS) {
        const QDate end = regularSeasonEnd(*this);
        int shift = 0;
        if (end.month() == 4 && end.day() >= 16)
            shift = end.day() - 15;
        else if (end.month() == 5)
            shift = end.day() < 15 ? 30 : end.day() + 15;
        else if (end.month() == 6)
            shift = end.day() < 15 ? 60 : end.day() + 45;
        if (shift > 0) {
            for (Game* game : m_lGames)
                if (game)
                    game->m_Date = game->m_Date.addDays(-shift);
            const LeagueRules* rules = rulesOf(*this);
            if (rules && rules->OptionFlag8 && !m_lAllStarGames.isEmpty()) {
                Game* allStar = m_lAllStarGames.last();
                // An all-star game already played, or due today, keeps its date; otherwise the
                // game and its two events move together.
                if (allStar && allStar->m_Date > today()) {
                    allStar->m_Date = allStar->m_Date.addDays(-shift);
                    if (LeagueEvent* game = findEvent(28, m_iId))
                        game->date = allStar->m_Date;
                    if (LeagueEvent* announcement = findEvent(16, m_iId))
                        announcement->date = allStar->m_Date.addDays(-1);
                }
            }
        }
    }
    // Needed even when nothing was shifted, since the games themselves are new.
    UpdateFirstGameDate();
    setStartEvents(*this);
}

void CLeague::UpdateFirstGameDate()
{
    // Serves as the upper bound and remains the stored date when the league has no regular season
    // game.
    QDate first(2099, 1, 1);
    for (const Game* game : m_lGames)
        if (game && game->m_nType == GAME_REGULAR_SEASON && game->m_Date < first)
            first = game->m_Date;
    m_FirstGameDate = first;
}

QList<CTeam*> CLeague::GetAllStarTeams() const
{
    QList<CTeam*> teams;
    for (CTeam* team : g_AllStarTeamList) {
        if (team && team->teamType == TEAM_TYPE_ALL_STAR && team->leagueId == m_iId) {
            teams.append(team);
            if (teams.size() == 2)
                break;
        }
    }
    return teams;
}

Arena* CLeague::PickAllStarArena() const
{
    QList<const CTeam*> teams;
    for (const CTeam* team : g_TeamList)
        if (team && team->leagueId == m_iId)
            teams.append(team);
    if (teams.isEmpty())
        return nullptr;
    int i = int(double(teams.size()) * g_Random.rand());
    // A draw of exactly 1.0 would point one past the end: with 30 teams, 30 becomes 29.
    if (i >= teams.size())
        i = teams.size() - 1;
    const int32_t arena = teams.at(i)->arenaId;
    return arena >= 0 && arena < g_ArenaList.size() ? g_ArenaList.at(arena) : nullptr;
}
