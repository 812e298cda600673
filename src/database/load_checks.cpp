// The checks a loaded world passes before it is used: dates, references between records and rule limits.
#include "database/load_checks.h"

#include "world/players/retired_players_file.h"

#include "foundation/globals.h"
#include "database/database.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <utility>

namespace {

struct Failure {
    QString& fileName;
    QString& problem;
    bool operator()(const QString& file, const QString& what)
    {
        fileName = file;
        problem = what;
        return false;
    }
};

bool inCalendar(const QDate& date)
{
    // Compared as day numbers: a long career's tens of thousands of games are checked, and a year is worked out
    // from the day number each time it is asked.
    static const qint64 first = QDate(kFirstCalendarYear, 1, 1).toJulianDay();
    static const qint64 last = QDate(kLastCalendarYear, 12, 31).toJulianDay();
    return date.isValid() && date.toJulianDay() >= first && date.toJulianDay() <= last;
}

// A list reference: an index of the list, or -1 for none.
bool isReference(int64_t value, int size)
{
    return value >= -1 && value < size;
}

struct RuleLimit {
    const char* field;
    uint16_t LeagueRules::*value;
    int minimum;
    int maximum;
};

// The ranges the rules editor offers; a game step or a schedule built from anything else runs away.
const RuleLimit kRuleLimits[] = {
    {"PeriodLength", &LeagueRules::PeriodLength, 5, 20},
    {"PeriodLengthPO", &LeagueRules::PeriodLengthPO, 5, 20},
    {"LengthOvertime", &LeagueRules::LengthOvertime, 0, 20},
    {"LengthOvertimePO", &LeagueRules::LengthOvertimePO, 0, 20},
    {"PenaltyShots", &LeagueRules::PenaltyShots, 0, 20},
    {"PenaltyShotsPO", &LeagueRules::PenaltyShotsPO, 0, 20},
    {"SkaterOvertime", &LeagueRules::SkaterOvertime, 0, 5},
    {"SkaterOvertimePO", &LeagueRules::SkaterOvertimePO, 0, 5},
    // Roster sizes drive the roster check's signings and try-outs, one search of the players each: no roster
    // holds more than 99 (99 itself meaning no limit), a protected list no more than 999.
    {"EligibleSkater", &LeagueRules::EligibleSkater, 0, 99},
    {"EligibleGoalies", &LeagueRules::EligibleGoalies, 0, 99},
    {"DressedList", &LeagueRules::DressedList, 0, 99},
    {"ActiveRoster", &LeagueRules::ActiveRoster, 0, 99},
    {"ContractMaximum", &LeagueRules::ContractMaximum, 0, 99},
    {"MinProspects", &LeagueRules::MinProspects, 0, 99},
    {"PlayerProtectedList", &LeagueRules::PlayerProtectedList, 0, 999},
    // The games of a season each team's schedule is built with.
    {"RegSeasonGames", &LeagueRules::RegSeasonGames, 0, 999},
};

// A league's roster of each position group, the targets the roster check fills.
struct LeagueRosterLimit {
    const char* field;
    uint16_t CLeague::*value;
};

const LeagueRosterLimit kLeagueRosterFields[] = {
    {"goalies", &CLeague::m_nRosterGoalies},
    {"defencemen", &CLeague::m_nRosterDefencemen},
    {"forwards", &CLeague::m_nRosterForwards},
};
constexpr int kMostInRosterGroup = 99;
constexpr int32_t kMostRulesAge = 999;

// The game makes a draft's rounds from the rosters (an initial draft at most two leagues' rosters and ten more, an
// expansion draft 35) and its picks per round from the clubs drafting (a league holds at most 60): far below these.
// The slots, rounds times picks, are counted in int and walked one by one.
constexpr int kMostDraftRounds = 999;
constexpr int kMostDraftPicksPerRound = 999;

// A tournament round starts this many days after the last one ends, or (zero and below) on a weekday, 1 to 7
// given as its negation. The game itself writes 1, 3 and 7; a day count is added to the date and a weekday negated.
constexpr int32_t kFewestRoundBreakDays = -7;
constexpr int32_t kMostRoundBreakDays = 365;

struct PointLimit {
    const char* field;
    int32_t LeagueRules::*value;
};

const PointLimit kPointFields[] = {
    {"PointsWin", &LeagueRules::PointsWin},
    {"PointsWinOvertime", &LeagueRules::PointsWinOvertime},
    {"PointsWinPenaltys", &LeagueRules::PointsWinPenaltys},
    {"PointsLossOvertime", &LeagueRules::PointsLossOvertime},
    {"PointsLossPenaltys", &LeagueRules::PointsLossPenaltys},
    {"PointsDraw", &LeagueRules::PointsDraw},
};

}  // namespace

bool isOptionalWorldFile(const QString& fileName, bool quickStart)
{
    // A folder saved before the retired players were kept in three files has no latest one, and one saved before
    // they were kept in two no recent one either.
    static const QStringList optional = {QStringLiteral("game_settings.dat"), QStringLiteral("messages.dat"),
                                         QStringLiteral("faces_players.dat"), QStringLiteral("faces_personnel.dat"),
                                         kRecentRetiredFileName, kLatestRetiredFileName};
    // Quick starts of some kinds go without national teams (the historical and the 2014 one) or league events
    // (the historical one): their worlds then have none.
    static const QStringList quickStartOptional = {QStringLiteral("records.dat"), QStringLiteral("nationalteams.dat"),
                                                   QStringLiteral("league_event.dat")};
    return optional.contains(fileName) || (quickStart && quickStartOptional.contains(fileName));
}

namespace
{
int s_quickStartCopyLoads = 0;
QString s_quickStartName;
}

QuickStartCopyLoad::QuickStartCopyLoad(const QString& quickStartName) : m_previousName(s_quickStartName)
{
    ++s_quickStartCopyLoads;
    s_quickStartName = quickStartName;
}

QuickStartCopyLoad::~QuickStartCopyLoad()
{
    --s_quickStartCopyLoads;
    s_quickStartName = m_previousName;
}

bool QuickStartCopyLoad::active()
{
    return s_quickStartCopyLoads > 0;
}

QString QuickStartCopyLoad::toldAsQuickStart(const QString& message)
{
    static const QString savedGame = QStringLiteral("The saved game ");
    if (!active() || s_quickStartName.isEmpty() || !message.startsWith(savedGame))
        return message;
    return QStringLiteral("The quick start %1 ").arg(s_quickStartName) + message.mid(savedGame.size());
}

bool checkLoadedWorld(bool savedGame, QString& fileName, QString& problem)
{
    Failure fail{fileName, problem};
    const QString world = QStringLiteral("world.dat");
    if (savedGame && g_WorldState && !inCalendar(g_WorldState->current_date))
        return fail(world, QStringLiteral("the current date is not a date of the game's calendar"));
    // The season's year is the date's year from the change of season (the first league's free agency date) to the
    // new year and the year before from then to the change; the history pages walk every year up to it.
    if (savedGame && g_WorldState) {
        const int dateYear = g_WorldState->current_date.year();
        const int32_t year = g_WorldState->current_year;
        if (year < dateYear - 1 || year > dateYear + 1)
            return fail(world, QStringLiteral("the current year %1 is not within a year of the current date's year %2")
                                   .arg(year).arg(dateYear));
    }
    if (savedGame) {
        const QString damage = g_HallOfFame.DamageReason();
        if (!damage.isEmpty())
            return fail(world, damage);
    }

    const QString rules = QStringLiteral("rules.dat");
    for (int i = 0; i < g_RulesList.size(); ++i) {
        const LeagueRules* r = g_RulesList.at(i);
        if (!r)
            continue;
        for (const RuleLimit& limit : kRuleLimits) {
            const int value = r->*limit.value;
            if (value < limit.minimum || value > limit.maximum)
                return fail(rules, QStringLiteral("rules %1: %2 is %3, outside %4 to %5")
                                       .arg(i).arg(QLatin1String(limit.field)).arg(value).arg(limit.minimum).arg(limit.maximum));
        }
        // The ages take part in year arithmetic (a birth year is the season's year less an age).
        for (const auto& age : {std::make_pair("MaximumAge", r->MaximumAge), std::make_pair("MinimumAge", r->MinimumAge)})
            if (age.second < 0 || age.second > kMostRulesAge)
                return fail(rules, QStringLiteral("rules %1: %2 is %3, outside 0 to %4")
                                       .arg(i).arg(QLatin1String(age.first)).arg(age.second).arg(kMostRulesAge));
        for (const PointLimit& points : kPointFields) {
            const int32_t value = r->*points.value;
            if (value < 0 || value > 3)
                return fail(rules, QStringLiteral("rules %1: %2 is %3, outside 0 to 3")
                                       .arg(i).arg(QLatin1String(points.field)).arg(value));
        }
    }

    const QString leagues = QStringLiteral("leagues.dat");
    for (int l = 0; l < g_LeagueList.size(); ++l) {
        const CLeague* league = g_LeagueList.at(l);
        if (!league)
            continue;
        // Everything that names a league names it by its place in the list.
        if (league->m_iId != l)
            return fail(leagues, QStringLiteral("league %1: id %2 is not its place in the list").arg(l).arg(league->m_iId));
        if (league->m_nRulesIndex >= g_RulesList.size())
            return fail(leagues, QStringLiteral("league %1: rules id %2 names no rules").arg(l).arg(league->m_nRulesIndex));
        for (const LeagueRosterLimit& limit : kLeagueRosterFields) {
            const int value = league->*limit.value;
            if (value > kMostInRosterGroup)
                return fail(leagues, QStringLiteral("league %1: a roster of %2 %3, more than %4")
                                         .arg(l).arg(value).arg(QLatin1String(limit.field)).arg(kMostInRosterGroup));
        }
        // The season lookups walk the rows the count names through the table.
        if (int64_t(league->m_nSeasonTableRows) * CLeague::kSeasonTableColumns > league->m_vSeasonTable.size())
            return fail(leagues,
                        QStringLiteral("league %1: %2 season table rows, more than its table of %3 values holds")
                            .arg(l).arg(league->m_nSeasonTableRows).arg(league->m_vSeasonTable.size()));
        for (int g = 0; g < league->m_lGames.size(); ++g) {
            const Game* game = league->m_lGames.at(g);
            if (!game)
                continue;
            if (game->m_nHomeTeamId >= g_TeamList.size() || game->m_nAwayTeamId >= g_TeamList.size())
                return fail(leagues, QStringLiteral("league %1, game %2: a team id names no club").arg(l).arg(g));
            if (!game->m_Date.isNull() && !inCalendar(game->m_Date))
                return fail(leagues, QStringLiteral("league %1, game %2: the date is not a date of the game's calendar")
                                         .arg(l).arg(g));
        }
    }

    const QString tournaments = QStringLiteral("tournaments.dat");
    for (int t = 0; t < g_TournamentList.size(); ++t) {
        const CTournament* tournament = g_TournamentList.at(t);
        if (!tournament)
            continue;
        for (int round = 0; round < CTournament::kRoundCount; ++round) {
            const int32_t days = tournament->m_iRoundBreakDays[round];
            if (days < kFewestRoundBreakDays || days > kMostRoundBreakDays)
                return fail(tournaments,
                            QStringLiteral("tournament %1: the break days before round %2 are %3, outside %4 to %5")
                                .arg(t).arg(round).arg(days).arg(kFewestRoundBreakDays).arg(kMostRoundBreakDays));
        }
        for (int g = 0; g < tournament->m_lGames.size(); ++g) {
            const Game* game = tournament->m_lGames.at(g);
            if (game && !game->m_Date.isNull() && !inCalendar(game->m_Date))
                return fail(tournaments,
                            QStringLiteral("tournament %1, game %2: the date is not a date of the game's calendar")
                                .arg(t).arg(g));
        }
    }

    const QString drafts = QStringLiteral("draft.dat");
    for (int d = 0; d < g_DraftList.size(); ++d) {
        const Draft* draft = g_DraftList.at(d);
        if (!draft)
            continue;
        if (draft->m_nRounds > kMostDraftRounds)
            return fail(drafts, QStringLiteral("draft %1: %2 rounds, more than %3")
                                    .arg(d).arg(draft->m_nRounds).arg(kMostDraftRounds));
        if (draft->m_nPicksPerRound > kMostDraftPicksPerRound)
            return fail(drafts, QStringLiteral("draft %1: %2 picks per round, more than %3")
                                    .arg(d).arg(draft->m_nPicksPerRound).arg(kMostDraftPicksPerRound));
    }

    const QString teams = QStringLiteral("teams.dat");
    for (int t = 0; t < g_TeamList.size(); ++t) {
        const CTeam* team = g_TeamList.at(t);
        if (!team)
            continue;
        // The players, staff and games the computer makes for a club carry the club's own id: one that is not
        // its place would be written into them and refuse every later load.
        if (team->id != t)
            return fail(teams, QStringLiteral("club %1: id %2 is not its place in the list").arg(t).arg(team->id));
        if (!isReference(team->leagueId, g_LeagueList.size()))
            return fail(teams, QStringLiteral("club %1: league id %2 names no league").arg(t).arg(team->leagueId));
        if (!isReference(team->arenaId, g_ArenaList.size()))
            return fail(teams, QStringLiteral("club %1: arena id %2 names no arena").arg(t).arg(team->arenaId));
        for (const int32_t parent : team->parentTeams)
            if (!isReference(parent, g_TeamList.size()))
                return fail(teams, QStringLiteral("club %1: affiliate id %2 names no club").arg(t).arg(parent));
    }

    const QString players = QStringLiteral("players.dat");
    for (int p = 0; p < g_PlayerList.size(); ++p) {
        const CPlayer* player = g_PlayerList.at(p);
        if (!player)
            continue;
        if (!isReference(player->teamId, g_TeamList.size()))
            return fail(players, QStringLiteral("player %1: team id %2 names no club").arg(p).arg(player->teamId));
        if (!isReference(player->FranchiseId, g_TeamList.size()))
            return fail(players, QStringLiteral("player %1: organisation id %2 names no club").arg(p).arg(player->FranchiseId));
        // The lists of players by the clubs of their contracts and by the holders of their rights are sorted by
        // these ids, each id a place of the sort.
        for (int c = 0; c < player->Contracts.size(); ++c) {
            const int32_t club = player->Contracts.at(c).TeamId;
            if (!isReference(club, g_TeamList.size()))
                return fail(players, QStringLiteral("player %1, contract %2: contract club id %3 names no club")
                                         .arg(p).arg(c).arg(club));
        }
        for (const LeagueRightsEntry& rights : player->LeagueRights) {
            if (!isReference(rights.LeagueId, g_LeagueList.size()))
                return fail(players, QStringLiteral("player %1: rights league id %2 names no league")
                                         .arg(p).arg(rights.LeagueId));
            const int32_t holder = rights.TeamId;
            if (holder != RIGHTS_RELEASED && !isReference(holder, g_TeamList.size()))
                return fail(players, QStringLiteral("player %1: rights team id %2 in league %3 names no club")
                                         .arg(p).arg(holder).arg(rights.LeagueId));
        }
    }

    const QString personal = QStringLiteral("personal.dat");
    for (int s = 0; s < g_PersonalList.size(); ++s) {
        const CPersonal* staff = g_PersonalList.at(s);
        if (!staff)
            continue;
        if (!isReference(staff->teamId, g_TeamList.size()))
            return fail(personal, QStringLiteral("staff member %1: team id %2 names no club").arg(s).arg(staff->teamId));
        if (!isReference(staff->nationalTeamId, g_NationalTeamList.size()))
            return fail(personal, QStringLiteral("staff member %1: national team id %2 names no national team")
                                      .arg(s).arg(staff->nationalTeamId));
    }
    return true;
}
