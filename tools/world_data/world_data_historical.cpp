// The world-data tool's historical database: our hockey history's leagues, rules, clubs, drafts and players of
// every season 1917-2016, read from data/world-src/historical and generated in a pinned order.
#include "world_data.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "source_rows.h"
#include "world_pictures.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/hist_challenges.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace world_data {

namespace {

constexpr int kFirstSeason = 1917;
constexpr int kLastSeason = 2016;
constexpr uint16_t kNone = 9999;
// The top league's area, the region of every historical league.
constexpr int32_t kRegion = 21;

struct ClubSeason
{
    int season = 0;
    QString name;
    QString abbreviation;
    int league = 0;
    int conference = -1;  // the era's conference position, -1 none
    int division = -1;    // the era's division position, -1 none
    int32_t cityId = 0;
    QString arena;
    int32_t attendance = 0;
};

struct LeagueSeason
{
    QStringList conferences;
    QList<QPair<int, QString>> divisions;  // {position in the era's list, name}
    int games = 0;
    int playoffTeams = 0;
};

struct History
{
    QList<QMap<int, LeagueSeason>> leagueSeasons;  // by league, by season
    QStringList clubKeys;                          // clubs.csv order, the small variant's only
    QHash<QString, QList<ClubSeason>> clubSeasons;
    QHash<QString, QString> clubNation;
    QMap<QString, QPair<QString, int>> dispersalTo;  // from club -> {to club, season the players arrive}
};

const char* const kHistoryFolder = "historical";

QString historyFolder(const QString& sources)
{
    return QDir(sources).filePath(QLatin1String(kHistoryFolder));
}

int nationIndex(const QString& abbreviation)
{
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation && nation->abbreviation == abbreviation)
            return nation->index;
    return -1;
}

// The league's division slot of an era's division: with conferences, conference c holds the slots 4c to 4c + 3
// and the era's divisions fill them in their order, in even blocks.
int divisionSlot(const LeagueSeason& era, int position)
{
    const int conferences = era.conferences.size();
    const int divisions = era.divisions.size();
    if (conferences == 0 || divisions == 0)
        return position;
    const int perConference = std::max(1, divisions / conferences);
    return 4 * (position / perConference) + position % perConference;
}

bool readLeagueSeasons(const QString& folder, int leagueCount, History& history, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("league_seasons.csv"),
                   {"league", "season", "conferences", "divisions", "games", "playoff_teams"}))
        return false;
    history.leagueSeasons = QList<QMap<int, LeagueSeason>>();
    for (int i = 0; i < leagueCount; ++i)
        history.leagueSeasons.append(QMap<int, LeagueSeason>());
    for (int r = 0; r < rows.count(); ++r) {
        int league = 0;
        int season = 0;
        LeagueSeason ls;
        if (!rows.field(r, "league", 0, leagueCount - 1, league) ||
            !rows.field(r, "season", kFirstSeason, kLastSeason, season) || !rows.field(r, "games", 1, 120, ls.games) ||
            !rows.field(r, "playoff_teams", 2, 32, ls.playoffTeams))
            return false;
        // The sizes a playoff bracket of the history seeds from its first round.
        if (!QList<int>{2, 4, 6, 8, 16}.contains(ls.playoffTeams))
            return rows.fail(r, QStringLiteral("\"playoff_teams\" is 2, 4, 6, 8 or 16"));
        ls.conferences = rows.text(r, "conferences").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (ls.conferences.size() > 2)
            return rows.fail(r, QStringLiteral("more than two conferences"));
        for (const QString& item : rows.text(r, "divisions").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int colon = item.indexOf(QLatin1Char(':'));
            bool ok = false;
            const int position = colon > 0 ? item.left(colon).toInt(&ok) : -1;
            if (!ok || position != ls.divisions.size() || item.mid(colon + 1).trimmed().isEmpty())
                return rows.fail(r, QStringLiteral("\"%1\" is not position:name in order from 0").arg(item));
            ls.divisions.append({position, item.mid(colon + 1).trimmed()});
        }
        if (ls.divisions.size() > 8)
            return rows.fail(r, QStringLiteral("more than eight divisions"));
        if (history.leagueSeasons[league].contains(season))
            return rows.fail(r, QStringLiteral("league %1 plays %2 twice").arg(league).arg(season));
        history.leagueSeasons[league].insert(season, ls);
    }
    return true;
}

// A historical club dresses as many players for a game as a major league's rules page starts with.
constexpr uint16_t kDressedGoalies = 2;
constexpr uint16_t kDressedSkaters = 18;

// The leagues of "leagues.csv" in their order, each with one rules record of its own (the rules of a running
// world) and its historical conference and division names and season table.
bool readHistoricalLeagues(const QString& folder, History& history, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("leagues.csv"),
                   {"id", "name", "abbreviation", "first_season", "last_season", "nation"}))
        return false;
    if (rows.count() != 4)
        return rows.fail(0, QStringLiteral("holds %1 leagues, not 4").arg(rows.count()));
    for (int r = 0; r < rows.count(); ++r) {
        int id = 0;
        if (!rows.field(r, "id", r, r, id) || !rows.nonEmpty(r, "name") || !rows.nonEmpty(r, "abbreviation"))
            return false;
        const int nation = nationIndex(rows.text(r, "nation"));
        if (nation < 0)
            return rows.fail(r, QStringLiteral("no nation %1").arg(rows.text(r, "nation")));
        auto* rules = new LeagueRules;
        g_RulesList.append(rules);
        auto* league = new CLeague;
        g_LeagueList.append(league);
        league->m_iId = r;
        league->m_nRulesIndex = uint16_t(g_RulesList.size() - 1);
        rules->RulesId = g_RulesList.size() - 1;
        rules->SetDefaultsForType(LeagueRules::MajorLeague);
        // The players a club dresses for a game: the type's defaults leave these at none, and a club that may
        // dress nobody cannot play. Every season's record copies them; the active roster keeps no maximum.
        rules->EligibleGoalies = kDressedGoalies;
        rules->EligibleSkater = kDressedSkaters;
        rules->DressedList = kDressedGoalies + kDressedSkaters;
        if (!league->SetUpFictionalLeague(uint16_t(nation), kRegion, rows.text(r, "name"), rows.text(r, "abbreviation"),
                                          r == 3 ? 3 : 0)) {
            problem = {QStringLiteral("penalties.csv"), 0, QStringLiteral("cannot be read")};
            return false;
        }
        league->m_iLeagueType = LEAGUE_SENIOR;
        static const double levels[] = {1.0, 0.8, 0.7, 0.5};
        league->m_dLevel = levels[r];
        // League 3 stays in the world without a schedule; the others are played game by game.
        league->m_bPlayable = r != 3;
        league->m_bActive = true;
    }
    if (!readLeagueSeasons(folder, g_LeagueList.size(), history, problem))
        return false;
    for (int l = 0; l < g_LeagueList.size(); ++l) {
        CLeague* league = g_LeagueList.at(l);
        QStringList conferenceNames;
        QStringList divisionNames;
        league->m_vSeasonTable.clear();
        league->m_nSeasonTableRows = 0;
        for (auto it = history.leagueSeasons.at(l).cbegin(); it != history.leagueSeasons.at(l).cend(); ++it) {
            QVector<uint16_t> row(CLeague::kSeasonTableColumns, kNone);
            row[0] = uint16_t(it.key());
            for (int c = 0; c < it->conferences.size(); ++c) {
                if (!conferenceNames.contains(it->conferences.at(c)))
                    conferenceNames.append(it->conferences.at(c));
                row[1 + c] = uint16_t(conferenceNames.indexOf(it->conferences.at(c)));
            }
            for (const auto& division : it->divisions) {
                if (!divisionNames.contains(division.second))
                    divisionNames.append(division.second);
                row[9 + divisionSlot(*it, division.first)] = uint16_t(divisionNames.indexOf(division.second));
            }
            league->m_vSeasonTable += row;
            ++league->m_nSeasonTableRows;
        }
        league->m_vHistoricalConferenceNames.clear();
        for (const QString& name : qAsConst(conferenceNames))
            league->m_vHistoricalConferenceNames << name << QString();
        league->m_nHistoricalConferenceCount = uint16_t(conferenceNames.size());
        league->m_vHistoricalDivisionNames.clear();
        for (const QString& name : qAsConst(divisionNames))
            league->m_vHistoricalDivisionNames << name << name.left(3).toUpper();
        league->m_nHistoricalDivisionCount = uint16_t(divisionNames.size());
        // The running names are those of the league's first season (the world's creation sets the season's).
        const auto first = history.leagueSeasons.at(l).cbegin();
        if (first != history.leagueSeasons.at(l).cend()) {
            for (int c = 0; c < first->conferences.size(); ++c)
                league->SetConferenceName(uint16_t(c), first->conferences.at(c));
            for (const auto& division : first->divisions)
                league->SetDivisionName(uint16_t(divisionSlot(*first, division.first)), division.second);
        }
    }
    return true;
}

// A playoff template for each league and number of playoff clubs, and the final between leagues 0 and 2:
// {league, playoff clubs} -> tournament index, with the final under {-1, 0}.
QHash<QPair<int, int>, int> makeTournaments(const History& history)
{
    QHash<QPair<int, int>, int> made;
    for (int l = 0; l < history.leagueSeasons.size(); ++l) {
        for (const LeagueSeason& ls : history.leagueSeasons.at(l)) {
            if (made.contains({l, ls.playoffTeams}))
                continue;
            auto* t = new CTournament;
            t->m_iId = g_TournamentList.size();
            t->m_iKey = t->m_iId;
            g_TournamentList.append(t);
            const CLeague* league = g_LeagueList.at(l);
            t->m_sName = QStringLiteral("%1 Playoffs").arg(league->GetAbbreviation());
            // Two clubs play the final only; four the semi-finals; up to eight the quarter-finals; more the eighths.
            const int clubs = ls.playoffTeams;
            // The bracket that seeds that many clubs from its first round: the top two in a final series, the top
            // four crossed, the top six with byes for the best two, the top eight, sixteen by division. (A
            // sixteen-club bracket entered at a later round finds no winners of the rounds before and draws no
            // games.) The two-club final is the series of type 76, not 71: 71 decides its final on total goals,
            // whose first leg ends level without overtime and whose goals count as the series' wins.
            t->m_iType = int32_t(clubs <= 2 ? 76 : clubs <= 4 ? 13 : clubs <= 6 ? 10 : clubs <= 8 ? 26 : 2);
            t->m_iFirstRound = uint16_t(clubs <= 2 ? 0 : clubs <= 4 ? 1 : clubs <= 8 ? 2 : 3);
            t->m_iCurrentRound = t->m_iFirstRound;
            for (int k = 0; k < 4; ++k)
                t->m_iSeriesFormat[k] = uint8_t(clubs <= 4 ? 3 : 4);
            t->m_iRulesId = league->GetRulesIndex();
            t->m_iLeagueId = l;
            t->m_lLeagues.append(g_LeagueList.at(l));
            t->m_dateStart = QDate(kFirstSeason + 1, 3, 20);
            made.insert({l, clubs}, t->m_iId);
        }
    }
    if (g_LeagueList.size() > 2) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = t->m_iId;
        g_TournamentList.append(t);
        t->m_iType = 36;
        t->m_sName = QStringLiteral("Crown Cup Final");
        t->m_iFirstRound = 0;
        t->m_iCurrentRound = 0;
        for (int k = 0; k < 4; ++k)
            t->m_iSeriesFormat[k] = 3;
        t->m_iLeagueId = 0;
        t->m_lLeagues << g_LeagueList.at(0) << g_LeagueList.at(2);
        t->m_dateStart = QDate(kFirstSeason + 1, 4, 1);
        made.insert({-1, 0}, t->m_iId);
    }
    return made;
}

// One rules record per league season, after the league's own: the era's points, overtime, engine figures and
// trading deadline, salary cap and floor (0 none: most eras had neither), the season's games and its playoff
// template.
bool readRulesEras(const QString& folder, const History& history, const QHash<QPair<int, int>, int>& tournaments,
                   SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("rules_eras.csv"),
                   {"league", "from", "to", "points_win", "points_tie", "points_overtime_loss", "overtime_minutes",
                    "shootout_rounds", "goals_per_game", "penalties_per_game", "trading_deadline", "salary_cap",
                    "salary_floor"}))
        return false;
    for (int l = 0; l < history.leagueSeasons.size(); ++l) {
        for (auto it = history.leagueSeasons.at(l).cbegin(); it != history.leagueSeasons.at(l).cend(); ++it) {
            int era = -1;
            for (int r = 0; r < rows.count() && era < 0; ++r)
                if (rows.text(r, "league").toInt() == l && rows.text(r, "from").toInt() <= it.key() &&
                    it.key() <= rows.text(r, "to").toInt())
                    era = r;
            if (era < 0) {
                problem = {QStringLiteral("rules_eras.csv"), 0,
                           QStringLiteral("league %1 has no rules for %2").arg(l).arg(it.key())};
                return false;
            }
            auto* rules = new LeagueRules(*g_RulesList.at(g_LeagueList.at(l)->GetRulesIndex()));
            rules->RulesId = g_RulesList.size();
            rules->HistLeagueId = l;
            rules->HistSeasonYear = uint16_t(it.key());
            rules->RegSeasonGames = uint16_t(it->games);
            uint16_t win = 0, tie = 0, otLoss = 0, minutes = 0, rounds = 0;
            if (!rows.field(era, "points_win", 1, 3, win) || !rows.field(era, "points_tie", 0, 2, tie) ||
                !rows.field(era, "points_overtime_loss", 0, 2, otLoss) ||
                !rows.field(era, "overtime_minutes", 0, 20, minutes) ||
                !rows.field(era, "shootout_rounds", 0, 10, rounds))
                return false;
            bool ok = false;
            const double goals = rows.text(era, "goals_per_game").toDouble(&ok);
            bool ok2 = false;
            const double penalties = rows.text(era, "penalties_per_game").toDouble(&ok2);
            if (!ok || !ok2 || goals <= 1.0 || goals > 12.0 || penalties <= 0.0 || penalties > 20.0)
                return rows.fail(era, QStringLiteral("the goals and penalties a game are numbers of 1-12 and 0-20"));
            rules->PointsWin = win;
            rules->PointsWinOvertime = win;
            rules->PointsWinPenaltys = win;
            rules->PointsLossOvertime = otLoss;
            rules->PointsLossPenaltys = otLoss;
            rules->PointsDraw = tie;
            rules->LengthOvertime = minutes;
            rules->SkaterOvertime = uint16_t(otLoss > 0 && it.key() >= 1999 ? 4 : 5);
            rules->PenaltyShots = rounds;
            // Without a shoot-out a game still level after its overtime ends a tie.
            rules->OvertimeDraw = rounds == 0;
            // A playoff game is never left level: full periods of sudden-death overtime, five a side, until a
            // goal (the league's own record has no playoff overtime, so the games of a series ended tied).
            rules->SkaterOvertimePO = 5;
            rules->LengthOvertimePO = 20;
            rules->PenaltyShotsPO = 0;
            rules->SuddenDeathPO = true;
            rules->OvertimeDrawPO = false;
            rules->GoalsPerGame = goals;
            rules->PenaltiesPerGame = penalties;
            const QString deadline = rows.text(era, "trading_deadline");
            rules->TradingDeadline = !deadline.isEmpty();
            if (rules->TradingDeadline) {
                const QDate date = QDate::fromString(QStringLiteral("%1-%2").arg(it.key() + 1).arg(deadline), Qt::ISODate);
                if (!date.isValid())
                    return rows.fail(era, QStringLiteral("\"trading_deadline\" is not mm-dd"));
                rules->SetTradingDeadlineDate(date);
            }
            // The league's own record carries today's money; an era's cap and floor fit that era's salaries.
            bool capOk = false, floorOk = false;
            const qlonglong cap = rows.text(era, "salary_cap").toLongLong(&capOk);
            const qlonglong floor = rows.text(era, "salary_floor").toLongLong(&floorOk);
            if (!capOk || !floorOk || cap < 0 || floor < 0 || cap > 2000000000 || floor > 2000000000 ||
                (cap > 0 && floor > cap))
                return rows.fail(era, QStringLiteral("\"salary_cap\" and \"salary_floor\" are amounts of 0 (none) or "
                                                     "more, the floor not above the cap"));
            rules->SalaryCap = int32_t(cap);
            rules->SalaryFloor = int32_t(floor);
            rules->PlayoffsTournament = tournaments.value({l, it->playoffTeams}, -1);
            // League 0's champion met league 2's while both played.
            rules->InterLeagueTournament = l == 0 && history.leagueSeasons.value(2).contains(it.key())
                                               ? tournaments.value({-1, 0}, -1)
                                               : -1;
            g_RulesList.append(rules);
        }
    }
    return true;
}

bool readClubTables(const QString& folder, bool small, History& history, SourceProblem& problem)
{
    SourceRows clubs(problem);
    if (!clubs.open(folder, QStringLiteral("clubs.csv"), {"key", "name", "abbreviation", "league", "nation", "small"}))
        return false;
    for (int r = 0; r < clubs.count(); ++r) {
        bool inSmall = false;
        if (!clubs.nonEmpty(r, "key") || !clubs.field(r, "small", 0, 1, inSmall))
            return false;
        if (history.clubKeys.contains(clubs.text(r, "key")))
            return clubs.fail(r, QStringLiteral("the key %1 is taken").arg(clubs.text(r, "key")));
        if (small && !inSmall)
            continue;
        history.clubKeys.append(clubs.text(r, "key"));
        history.clubNation.insert(clubs.text(r, "key"), clubs.text(r, "nation"));
    }
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("club_seasons.csv"),
                   {"club", "season", "name", "abbreviation", "league", "conference", "division", "city_id", "city",
                    "arena", "attendance"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        const QString key = rows.text(r, "club");
        if (!history.clubKeys.contains(key))
            continue;
        ClubSeason s;
        if (!rows.field(r, "season", kFirstSeason, kLastSeason, s.season) ||
            !rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, s.league) ||
            !rows.field(r, "conference", -1, 1, s.conference) || !rows.field(r, "division", -1, 7, s.division) ||
            !rows.field(r, "city_id", 1, INT32_MAX, s.cityId) || !rows.nonEmpty(r, "name") ||
            !rows.nonEmpty(r, "abbreviation") || !rows.nonEmpty(r, "arena") ||
            !rows.field(r, "attendance", 0, 40000, s.attendance))
            return false;
        if (!history.leagueSeasons.value(s.league).contains(s.season))
            return rows.fail(r, QStringLiteral("league %1 plays no season %2").arg(s.league).arg(s.season));
        s.name = rows.text(r, "name");
        s.abbreviation = rows.text(r, "abbreviation");
        s.arena = rows.text(r, "arena");
        history.clubSeasons[key].append(s);
    }
    for (const QString& key : qAsConst(history.clubKeys)) {
        auto& seasons = history.clubSeasons[key];
        if (seasons.isEmpty()) {
            problem = {QStringLiteral("club_seasons.csv"), 0, QStringLiteral("club %1 plays no season").arg(key)};
            return false;
        }
        std::stable_sort(seasons.begin(), seasons.end(),
                         [](const ClubSeason& a, const ClubSeason& b) { return a.season < b.season; });
    }
    SourceRows dispersals(problem);
    if (!dispersals.open(folder, QStringLiteral("dispersals.csv"), {"league", "season", "from_club", "to_club", "code"}))
        return false;
    for (int r = 0; r < dispersals.count(); ++r) {
        int season = 0;
        if (!dispersals.field(r, "season", kFirstSeason, kLastSeason, season))
            return false;
        const QString from = dispersals.text(r, "from_club");
        const QString to = dispersals.text(r, "to_club");
        if (history.clubKeys.contains(from) && history.clubKeys.contains(to))
            history.dispersalTo.insert(from, {to, season});
    }
    return true;
}

// The name and nickname of a club name: the nickname is what follows the city's name, else the last word.
QPair<QString, QString> splitClubName(const QString& full, const QString& city)
{
    if (full.startsWith(city + QLatin1Char(' ')))
        return {city, full.mid(city.size() + 1)};
    const int space = full.lastIndexOf(QLatin1Char(' '));
    if (space <= 0)
        return {full, QString()};
    return {full.left(space), full.mid(space + 1)};
}

// Arenas by name in order of first use; each holds the most the club drew there, and a little more.
QHash<QString, int> makeArenas(const History& history)
{
    QHash<QString, int> arenas;
    QList<QPair<int, QString>> uses;  // {season, arena} in club order
    for (const QString& key : history.clubKeys)
        for (const ClubSeason& s : history.clubSeasons.value(key))
            uses.append({s.season, s.arena});
    std::stable_sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& use : qAsConst(uses)) {
        if (arenas.contains(use.second))
            continue;
        auto* arena = new Arena;
        arena->id = g_ArenaList.size();
        arena->name = use.second;
        arena->capacity = 4000;
        arena->quality = 3;
        g_ArenaList.append(arena);
        arenas.insert(use.second, arena->id);
    }
    for (const QString& key : history.clubKeys)
        for (const ClubSeason& s : history.clubSeasons.value(key)) {
            Arena* arena = g_ArenaList.at(arenas.value(s.arena));
            arena->capacity = std::max<int32_t>(arena->capacity, std::min<int32_t>(22000, s.attendance * 11 / 10));
        }
    return arenas;
}

// The results of every league season: each club's wins, losses and ties by a strength drawn for the season,
// points, its place in the standings, the playoff clubs (the best, as many as the season had) and the champion
// (one of them, the better the likelier).
void makeSeasonResults(const History& history)
{
    for (int l = 0; l < history.leagueSeasons.size(); ++l) {
        for (auto it = history.leagueSeasons.at(l).cbegin(); it != history.leagueSeasons.at(l).cend(); ++it) {
            QList<TeamSeasonRecord*> records;
            for (const CTeam* team : qAsConst(g_TeamList))
                for (TeamSeasonRecord* record : team->seasonRecords)
                    if (record->seasonYear == it.key() && record->leagueId == l)
                        records.append(record);
            if (records.isEmpty())
                continue;
            // Ties ended with the shoot-out.
            const bool ties = it.key() < 2005;
            for (TeamSeasonRecord* record : qAsConst(records)) {
                const double strength = g_Random.rand();
                const int games = it->games;
                const int tied = ties ? int(std::trunc(games * (0.08 + 0.08 * g_Random.rand()))) : 0;
                const int wins = std::min(games - tied, int(std::trunc((games - tied) * (0.25 + 0.5 * strength))));
                record->regulationWins = uint16_t(wins);
                record->ties = uint16_t(tied);
                record->regulationLosses = uint16_t(games - tied - wins);
                record->points = uint16_t(2 * wins + tied);
            }
            std::stable_sort(records.begin(), records.end(), [](const TeamSeasonRecord* a, const TeamSeasonRecord* b) {
                return a->points > b->points;
            });
            const int playoffClubs = std::min(int(records.size()), it->playoffTeams);
            double weights = 0.0;
            for (int i = 0; i < records.size(); ++i) {
                records.at(i)->standingsPosition = uint16_t(i + 1);
                records.at(i)->playoffParticipant = i < playoffClubs;
                if (i < playoffClubs)
                    weights += records.at(i)->points + 1.0;
            }
            double draw = g_Random.rand() * weights;
            for (int i = 0; i < playoffClubs; ++i) {
                draw -= records.at(i)->points + 1.0;
                if (draw <= 0.0 || i == playoffClubs - 1) {
                    records.at(i)->champion = true;
                    break;
                }
            }
        }
    }
}

bool makeClubs(const QString& folder, const History& history, SourceProblem& problem)
{
    QHash<int32_t, int> cityByNumber;
    for (int i = 0; i < g_CityList.size(); ++i)
        cityByNumber.insert(g_CityList.at(i)->id, i);
    const QHash<QString, int> arenas = makeArenas(history);
    for (int c = 0; c < history.clubKeys.size(); ++c) {
        const QString& key = history.clubKeys.at(c);
        const QList<ClubSeason>& seasons = history.clubSeasons.value(key);
        const ClubSeason& first = seasons.first();
        const ClubSeason& last = seasons.last();
        for (const ClubSeason& s : seasons)
            if (!cityByNumber.contains(s.cityId)) {
                problem = {QStringLiteral("club_seasons.csv"), 0, QStringLiteral("%1: no city %2").arg(key).arg(s.cityId)};
                return false;
            }
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        g_TeamList.append(team);
        CLeague* league = g_LeagueList.at(first.league);
        const LeagueSeason era = history.leagueSeasons.at(first.league).value(first.season);
        // The program's set-up draws the club's money; the names, places and colours are the history's.
        team->SetupFictionalTeam(cityByNumber.value(first.cityId), league, first.conference,
                                 std::max(0, divisionSlot(era, std::max(0, first.division))), 0);
        team->databaseId = c;
        team->abbreviationKey = key;
        const QString cityName = g_CityList.at(cityByNumber.value(last.cityId))->name;
        const auto names = splitClubName(last.name, cityName);
        team->name = names.first;
        team->nickname = names.second;
        team->abbreviation = last.abbreviation;
        team->displayAbbreviation = last.abbreviation;
        team->leagueId = last.league;
        team->cityId = cityByNumber.value(last.cityId);
        team->arenaId = arenas.value(last.arena);
        team->active = last.season == kLastSeason;
        for (const ClubSeason& s : seasons) {
            auto* record = new TeamSeasonRecord(team->id);
            record->seasonYear = s.season;
            const QString city = g_CityList.at(cityByNumber.value(s.cityId))->name;
            const auto seasonNames = splitClubName(s.name, city);
            record->name = seasonNames.first;
            record->nickname = seasonNames.second;
            record->abbreviation = s.abbreviation;
            record->leagueId = s.league;
            const CLeague* seasonLeague = g_LeagueList.at(s.league);
            const LeagueSeason ls = history.leagueSeasons.at(s.league).value(s.season);
            record->conferenceIndex =
                s.conference < 0 ? -1 : seasonLeague->m_vHistoricalConferenceNames.indexOf(ls.conferences.value(s.conference)) / 2;
            record->divisionIndex = -1;
            if (s.division >= 0)
                for (const auto& d : ls.divisions)
                    if (d.first == s.division)
                        record->divisionIndex = seasonLeague->m_vHistoricalDivisionNames.indexOf(d.second) / 2;
            record->storedId1 = s.cityId;                // the season's city (its GeoNames id)
            record->storedId2 = arenas.value(s.arena);   // the season's arena
            record->averageAttendance = s.attendance;
            team->seasonRecords.append(record);
        }
    }
    // Colours by season: a set from each listed season on.
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("club_colours.csv"), {"club", "season", "primary", "secondary", "text"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        const int c = history.clubKeys.indexOf(rows.text(r, "club"));
        if (c < 0)
            continue;
        uint16_t season = 0;
        if (!rows.field(r, "season", kFirstSeason, kLastSeason, season))
            return false;
        const QColor primary(rows.text(r, "primary"));
        const QColor secondary(rows.text(r, "secondary"));
        const QColor text(rows.text(r, "text"));
        if (!primary.isValid() || !secondary.isValid() || !text.isValid())
            return rows.fail(r, QStringLiteral("a colour is not #rrggbb"));
        UniformColours set;
        set.key = season;
        const QColor uniform[5] = {primary, secondary, primary, QColor(Qt::white), secondary};
        for (int i = 0; i < 5; ++i)
            set.colours[i] = uniform[i];
        set.colours[5] = primary;
        set.colours[6] = secondary;
        set.colours[7] = text;
        g_TeamList.at(c)->uniformColourSets.append(set);
    }
    for (CTeam* team : qAsConst(g_TeamList))
        team->ApplySeasonColours(kLastSeason);
    makeSeasonResults(history);
    return true;
}

// Entry drafts of each year: league, first and last season, name, rounds and date (month, day).
bool readHistoricalDrafts(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("drafts.csv"),
                   {"league", "first_season", "last_season", "name", "rounds", "month", "day"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        int league = 0, first = 0, last = 0, month = 0, day = 0;
        uint16_t rounds = 0;
        if (!rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, league) ||
            !rows.field(r, "first_season", kFirstSeason, kLastSeason, first) ||
            !rows.field(r, "last_season", first, kLastSeason, last) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "rounds", 1, 25, rounds) || !rows.field(r, "month", 1, 12, month) ||
            !rows.field(r, "day", 1, 31, day))
            return false;
        CLeague* owner = g_LeagueList.at(league);
        for (int year = first; year <= last; ++year) {
            auto* draft = new Draft;
            draft->m_iId = g_DraftList.size();
            g_DraftList.append(draft);
            draft->SetUpFictional(QStringLiteral("%1 %2").arg(year).arg(rows.text(r, "name")),
                                  *g_RulesList.at(owner->GetRulesIndex()), false, *owner);
            draft->m_nRounds = rounds;
            draft->m_Date = QDate(year, month, day);
            if (!draft->m_Date.isValid())
                return rows.fail(r, QStringLiteral("no date %1-%2 in %3").arg(month).arg(day).arg(year));
            draft->m_nCutoffMonth = uint16_t(month);
            draft->m_nCutoffDay = uint16_t(day);
            // A historical draft names its league and season (the fields an expansion draft also uses).
            draft->m_iExpansionLeagueId = league;
            draft->m_nSeasonYear = uint16_t(year);
            if (owner->m_iDraftIndex < 0)
                owner->m_iDraftIndex = draft->m_iId;
        }
    }
    return true;
}

// The expansion drafts that fill the clubs entering a league: league, season, name, rounds, the picks by position
// (goalies, defence, forwards, any skater), the most players one club may lose and what each club protects.
bool readHistoricalExpansionDrafts(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("expansion_drafts.csv"),
                   {"league", "season", "name", "rounds", "goalies", "defence", "forwards", "skaters", "max_lost",
                    "protect_goalies", "protect_defence", "protect_forwards", "protect_skaters"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        int league = 0, season = 0;
        uint16_t rounds = 0, goalies = 0, defence = 0, forwards = 0, skaters = 0, maxLost = 0;
        uint16_t protectGoalies = 0, protectDefence = 0, protectForwards = 0, protectSkaters = 0;
        if (!rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, league) ||
            !rows.field(r, "season", kFirstSeason, kLastSeason, season) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "rounds", 1, 60, rounds) || !rows.field(r, "goalies", 0, 10, goalies) ||
            !rows.field(r, "defence", 0, 30, defence) || !rows.field(r, "forwards", 0, 30, forwards) ||
            !rows.field(r, "skaters", 0, 30, skaters) || !rows.field(r, "max_lost", 0, 60, maxLost) ||
            !rows.field(r, "protect_goalies", 0, 5, protectGoalies) ||
            !rows.field(r, "protect_defence", 0, 20, protectDefence) ||
            !rows.field(r, "protect_forwards", 0, 20, protectForwards) ||
            !rows.field(r, "protect_skaters", 0, 30, protectSkaters))
            return false;
        auto* draft = new Draft;
        draft->m_iId = g_DraftList.size();
        g_DraftList.append(draft);
        draft->m_sName = QStringLiteral("%1 %2").arg(season).arg(rows.text(r, "name"));
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = league;
        draft->m_nSeasonYear = uint16_t(season);
        // The change of season dates it and builds its order among the clubs that entered.
        draft->m_Date = QDate(season, 7, 2);
        draft->m_nRounds = rounds;
        draft->m_nGoalieRounds = goalies;
        draft->m_nDefenceRounds = defence;
        draft->m_nForwardRounds = forwards;
        draft->m_nSkaterRounds = skaters;
        draft->m_nMaxPlayersPerTeam = maxLost;
        draft->m_nProtectGoalies = protectGoalies;
        draft->m_nProtectDefencemen = protectDefence;
        draft->m_nProtectForwards = protectForwards;
        draft->m_nProtectSkaters = protectSkaters;
        draft->m_bSerpentine = true;
    }
    return true;
}

// ---- The players ----

struct Career
{
    CPlayer* player = nullptr;
    int plannedLast = 0;
    int position = 0;  // 0 goalie, 1-2 defence, 3-5 forward
    int first = 0;     // his first season
    double level = 0.5;  // 0-1, how good he is at his best
};


// A season line of the player for his club (its historical id) and league: games by his share of the ice.
void addSeasonLine(Career& c, int season, int clubId, int league, int games)
{
    CPlayer& p = *c.player;
    const bool goalie = c.position == 0;
    const double years = season - c.first;
    const double span = std::max(1, c.plannedLast - c.first);
    // Best in the middle of his career.
    const double form = c.level * (0.6 + 0.4 * std::sin(M_PI * std::min(1.0, years / span)));
    const int played = std::max(1, int(std::trunc(games * (0.45 + 0.55 * g_Random.rand()))));
    if (goalie) {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(season);
        line->teamId = uint16_t(clubId);
        line->leagueId = uint16_t(league);
        line->gameKind = 1;
        line->sequence = 1;
        line->gamesPlayed = uint16_t(played / 2 + 1);
        line->gamesStarted = line->gamesPlayed;
        line->timePlayed = int32_t(line->gamesPlayed) * 3600;
        line->wins = uint16_t(std::trunc(line->gamesPlayed * (0.3 + 0.3 * form)));
        line->losses = uint16_t(line->gamesPlayed - line->wins);
        p.GoalieSeasonLines.append(line);
    } else {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(season);
        line->teamId = uint16_t(clubId);
        line->leagueId = uint16_t(league);
        line->gameKind = 1;
        line->sequence = 1;
        line->gamesPlayed = uint16_t(played);
        const bool forward = c.position >= 3;
        const double rate = (forward ? 0.45 : 0.15) * form * (0.7 + 0.6 * g_Random.rand());
        line->goals = uint16_t(std::trunc(played * rate));
        line->assists = uint16_t(std::trunc(played * rate * (forward ? 1.2 : 2.5)));
        line->penaltyMinutes = uint16_t(std::trunc(played * 1.2 * g_Random.rand()));
        p.SkaterSeasonLines.append(line);
    }
}

// A new player of the club in his first season: born for a debut at 18 to 22, a career of 3 to 18 seasons.
Career newPlayer(int season, const CLeague& league, const QString& nationKey, int position)
{
    Career c;
    auto* p = new CPlayer;
    g_PlayerList.append(p);
    p->id = g_PlayerList.size() - 1;
    const int age = 18 + int(std::trunc(5.0 * g_Random.rand()));
    const double quality = g_Random.rand();
    const int nation = nationIndex(g_Random.rand() < 0.8 ? nationKey : QStringLiteral("CAN"));
    p->GenerateFictionalPlayer(&league, nation >= 0 ? g_NationList.at(nation) : nullptr, position,
                               uint16_t(3 + std::trunc(7.0 * quality)), QString(), QString(), age);
    p->birthDate = QDate(season - age, p->birthDate.month(), std::min(p->birthDate.day(), 28));
    p->teamId = -1;
    p->FranchiseId = -1;
    p->HistoricalId = QStringLiteral("H%1").arg(p->id, 5, 10, QLatin1Char('0'));
    c.first = season;
    c.player = p;
    c.position = position;
    c.level = 0.3 + 0.7 * quality;
    c.plannedLast = season + 2 + int(std::trunc((4.0 + 12.0 * c.level) * g_Random.rand()));
    return c;
}

// Career years and group levels from the seasons he played: debut (his first season), breakthrough, prime,
// decline and late (his last season), so that the first and the last career year are his career's span.
void finishCareer(Career& c)
{
    CPlayer& p = *c.player;
    int last = c.first;
    for (const SkaterSeasonLine* line : qAsConst(p.SkaterSeasonLines))
        last = std::max<int>(last, line->year);
    for (const GoalieSeasonLine* line : qAsConst(p.GoalieSeasonLines))
        last = std::max<int>(last, line->year);
    const int first = c.first;
    const int span = last - first;
    p.HistDebutYear = uint16_t(first);
    p.HistBreakthroughYear = uint16_t(first + span / 5);
    p.HistPrimeYear = uint16_t(first + (span * 2) / 5);
    p.HistDeclineYear = uint16_t(first + (span * 3) / 4);
    p.HistLateYear = uint16_t(last);
    const auto level = [&](int potential) { return uint16_t(std::clamp(potential, 300, 1000)); };
    if (c.position == 0) {
        p.HistGoalie = level(p.GoaliePotential);
        p.HistOffence = 0;
        p.HistDefence = 0;
    } else {
        p.HistOffence = level(p.OffensivePotential);
        p.HistDefence = level(p.DefensivePotential);
        p.HistGoalie = 0;
    }
    p.HistPhysical = std::clamp<int32_t>(p.PhysicalLevel, 300, 1000);
    p.HistMental = std::clamp<int32_t>(p.MentalLevel, 300, 1000);
}

// Every club's rosters season by season: two goalies, seven defencemen and twelve forwards, the players of a
// folded club arriving at the club that takes them, the rest joining new. Then the Hall of Fame: the best of the
// long careers, three seasons after their last.
void makePlayers(const History& history, WorldState& state)
{
    static const int kSlots[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    QMap<QString, QList<int>> rosters;  // club key -> careers
    QList<Career> careers;
    for (int season = kFirstSeason; season <= kLastSeason; ++season) {
        state.current_date = QDate(season, 10, 1);
        state.current_year = season;
        for (int c = 0; c < history.clubKeys.size(); ++c) {
            const QString& key = history.clubKeys.at(c);
            const ClubSeason* here = nullptr;
            for (const ClubSeason& s : history.clubSeasons.value(key))
                if (s.season == season)
                    here = &s;
            if (!here)
                continue;
            QList<int>& roster = rosters[key];
            // The players of a club that folded come to the club that takes them.
            for (auto it = history.dispersalTo.cbegin(); it != history.dispersalTo.cend(); ++it)
                if (it->first == key && it->second == season)
                    roster += rosters.take(it.key());
            roster.erase(std::remove_if(roster.begin(), roster.end(),
                                        [&](int i) { return careers.at(i).plannedLast < season; }),
                         roster.end());
            int filled[6] = {};
            for (int i : qAsConst(roster))
                ++filled[careers.at(i).position];
            int wanted[6] = {};
            for (int position : kSlots)
                ++wanted[position];
            const CLeague& league = *g_LeagueList.at(here->league);
            for (int position = 0; position < 6; ++position)
                for (int n = filled[position]; n < wanted[position]; ++n) {
                    careers.append(newPlayer(season, league, history.clubNation.value(key), position));
                    roster.append(careers.size() - 1);
                }
            const int games = history.leagueSeasons.at(here->league).value(season).games;
            for (int i : qAsConst(roster))
                addSeasonLine(careers[i], season, c, here->league, games);
        }
        // A club that plays no more lets its players go: they end their careers.
        for (auto it = rosters.begin(); it != rosters.end();) {
            bool plays = false;
            for (const ClubSeason& s : history.clubSeasons.value(it.key()))
                plays = plays || s.season == season + 1;
            const bool dispersed = history.dispersalTo.contains(it.key());
            if (!plays && !dispersed)
                it = rosters.erase(it);
            else
                ++it;
        }
    }
    for (Career& c : careers)
        finishCareer(c);

    QList<int> candidates;
    for (int i = 0; i < careers.size(); ++i) {
        const CPlayer& p = *careers.at(i).player;
        if (p.HistLateYear - p.HistDebutYear >= 10 && careers.at(i).level > 0.85 && p.HistLateYear + 3 <= kLastSeason)
            candidates.append(i);
    }
    for (int i : qAsConst(candidates))
        g_HallOfFame.m_lInductees << careers.at(i).player->id << int32_t(careers.at(i).player->HistLateYear + 3);
    g_HallOfFame.m_nInducteeCount = uint16_t(candidates.size());
}

}  // namespace

bool writeHistoricalGraphics(const QString& graphicsFolder, QString* error)
{
    // Each club's names of its seasons, with the colours of the first season it bore them: the pictures are
    // found by the club's name, so every name it plays under gets its logo and uniforms.
    struct Identity {
        QString name, nickname, abbreviation;
        int season;
        int seasons;  // how many seasons the club plays under the name
    };
    QList<QList<Identity>> identities;
    int rounds = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        QList<Identity> list;
        for (const TeamSeasonRecord* record : team->seasonRecords) {
            const auto known = std::find_if(list.begin(), list.end(), [&](const Identity& i) {
                return i.name == record->name && i.nickname == record->nickname;
            });
            if (known == list.end())
                list.append({record->name, record->nickname, record->abbreviation, record->seasonYear, 1});
            else
                ++known->seasons;
        }
        rounds = std::max(rounds, int(list.size()));
        identities.append(list);
    }
    // A name two clubs bear in different eras (a league's club and a later one of the same city) has one set of
    // pictures: the club that plays the most seasons under it draws them, the other clubs show them too. Drawn by
    // each club in turn, the last round's club kept the file and a club of seven seasons stood in the longer one's
    // place.
    QHash<QString, QPair<int, int>> owner;  // name and nickname -> club, seasons
    for (int t = 0; t < identities.size(); ++t)
        for (const Identity& i : identities.at(t)) {
            const QString key = i.name + QLatin1Char('\n') + i.nickname;
            const auto held = owner.constFind(key);
            if (held == owner.cend() || held->second < i.seasons)
                owner.insert(key, qMakePair(t, i.seasons));
        }
    const auto wear = [&](int round) {
        for (int t = 0; t < g_TeamList.size(); ++t) {
            const QList<Identity>& list = identities.at(t);
            if (list.isEmpty())
                continue;
            const Identity& i = list.at(std::min(round, int(list.size()) - 1));
            CTeam* team = g_TeamList.at(t);
            team->name = i.name;
            team->nickname = i.nickname;
            team->abbreviation = i.abbreviation;
            team->ApplySeasonColours(i.season);
        }
    };
    bool written = true;
    for (int round = 0; round < rounds && written; ++round) {
        wear(round);
        // Each round draws the names first worn in it, each by the club that owns it.
        QList<CTeam*> drawing;
        for (int t = 0; t < g_TeamList.size(); ++t) {
            const QList<Identity>& list = identities.at(t);
            if (round >= list.size())
                continue;
            const Identity& i = list.at(round);
            if (owner.value(i.name + QLatin1Char('\n') + i.nickname).first == t)
                drawing.append(g_TeamList.at(t));
        }
        written = world_pictures::writeWorldGraphics(graphicsFolder, error, drawing);
    }
    // The start screen's challenge cards show a challenge's club before any world is open: they find its logo by
    // the club's abbreviation key, the code the challenges name it by.
    const QDir logos(QDir(graphicsFolder).filePath(QStringLiteral("logo_teams")));
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!written || !team || team->GetAbbreviationKey().isEmpty())
            continue;
        QString logoName;
        team->GetLogoFileName(logoName, true);
        const QString key = team->GetAbbreviationKey() + QStringLiteral(".png");
        if (logoName.isEmpty() || logos.exists(key) || !logos.exists(logoName))
            continue;
        if (!QFile::copy(logos.filePath(logoName), logos.filePath(key))) {
            if (error)
                *error = QStringLiteral("Cannot write the club logo %1").arg(logos.filePath(key));
            written = false;
        }
    }
    return written;
}

bool writeHistoricalChallenges(const QString& sourceFolder, const QString& target, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(historyFolder(sourceFolder), QStringLiteral("challenges.csv"),
                   {"title", "club", "first_season", "last_season", "description"}))
        return false;
    QList<CHistChallenges*> challenges;
    const auto fail = [&](int r, const QString& rule) {
        qDeleteAll(challenges);
        return rows.fail(r, rule);
    };
    for (int r = 0; r < rows.count(); ++r) {
        auto* challenge = new CHistChallenges;
        challenges.append(challenge);
        challenge->id = r;
        challenge->title = rows.text(r, "title");
        challenge->description = rows.text(r, "description");
        challenge->team_abbreviation = rows.text(r, "club");
        if (!rows.field(r, "first_season", kFirstSeason, kLastSeason, challenge->first_season) ||
            !rows.field(r, "last_season", challenge->first_season, kLastSeason, challenge->last_season))
            return fail(r, QStringLiteral("the seasons lie in %1-%2, the first not after the last").arg(kFirstSeason).arg(kLastSeason));
        if (challenge->title.isEmpty() || challenge->description.isEmpty())
            return fail(r, QStringLiteral("a challenge needs its title and its story"));
        // The club must play every season of the challenge.
        const CTeam* club = nullptr;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->abbreviationKey == challenge->team_abbreviation)
                club = team;
        bool plays = club != nullptr;
        for (int season = challenge->first_season; plays && season <= challenge->last_season; ++season)
            plays = club->GetSeasonRecord(season) != nullptr;
        if (!plays)
            return fail(r, QStringLiteral("%1 does not play every season %2-%3")
                               .arg(challenge->team_abbreviation).arg(challenge->first_season).arg(challenge->last_season));
    }
    const bool written = writeHistChallengeFile(target, challenges);
    qDeleteAll(challenges);
    if (!written)
        problem = {target, 0, QStringLiteral("cannot be written")};
    return written;
}

bool readHistoricalWorld(const Options& options, WorldState& state, SourceProblem& problem)
{
    const QString folder = historyFolder(options.sourceFolder);
    History history;
    if (!readHistoricalLeagues(folder, history, problem))
        return false;
    const QHash<QPair<int, int>, int> tournaments = makeTournaments(history);
    if (!readRulesEras(folder, history, tournaments, problem) ||
        !readClubTables(folder, options.smallVariant, history, problem) ||
        !makeClubs(folder, history, problem) || !readHistoricalDrafts(folder, problem) ||
        !readHistoricalExpansionDrafts(folder, problem))
        return false;
    makePlayers(history, state);
    // The database stands at the last season; a new game picks its own.
    state.current_date = QDate(kLastSeason, 7, 1);
    state.current_year = kLastSeason;
    state.game_mode = 2;
    return true;
}

}  // namespace world_data
