// The world-data tool's leagues with their rules, the arenas and the clubs.
#include "world_data.h"

#include "foundation/globals.h"
#include "newgame/rules_limits.h"
#include "source_rows.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_junior_structure.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>

namespace world_data {

namespace {

bool hasRegion(int32_t id)
{
    for (const Region* region : qAsConst(g_RegionList))
        if (region && region->id == id)
            return true;
    return false;
}

// The tier the club set-up gives money by: the top league, its farm league, a junior league, any other.
uint16_t clubTier(const CLeague& league, uint16_t kind)
{
    Q_UNUSED(league);
    return kind <= 2 ? kind : 3;
}

// Places the club in its city and league with the program's club set-up (nickname, money, abbreviation and
// colours drawn there); a nickname of the table replaces the drawn one, and the abbreviation follows it.
void setUpClub(CTeam& team, int cityIndex, CLeague& league, int32_t conference, int32_t division, uint16_t tier,
               const QString& nickname)
{
    team.SetupFictionalTeam(cityIndex, &league, conference, division, tier);
    if (nickname.isEmpty() || nickname == team.nickname)
        return;
    team.nickname = nickname;
    // The club's own drawn abbreviation would block the candidates that match it.
    team.abbreviation.clear();
    team.abbreviationKey.clear();
    team.displayAbbreviation.clear();
    team.GenerateAbbreviation();
}

// Up to `count` space-separated whole numbers of a field, each within [low, high]; exactly `count` unless the
// field may be empty and is.
bool numberList(SourceRows& rows, int r, const char* column, int count, bool mayBeEmpty, int64_t low, int64_t high,
                QList<int32_t>& out)
{
    if (!rows.numbers(r, column, low, high, count, out))
        return false;
    if (out.size() == count || (mayBeEmpty && out.isEmpty()))
        return true;
    return rows.fail(r, QStringLiteral("\"%1\" needs %2 numbers").arg(QLatin1String(column)).arg(count));
}

// The seconds left at which each league's clubs pull their goalie when down one goal and when down two, by
// league id, as the rules table gives them; leagues without them keep the program's own.
QHash<int32_t, QList<int32_t>>& goaliePulls()
{
    static QHash<int32_t, QList<int32_t>> pulls;
    return pulls;
}

}  // namespace

bool readLeagueRules(const QString& folder, const QList<uint16_t>& kinds, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("league_rules.csv"),
                   {"id", "dressed", "active_roster", "contract_maximum", "minimum_salary", "salaries", "salary_cap",
                    "salary_floor", "points", "overtime", "playoff_overtime"}))
        return false;
    if (rows.count() != g_LeagueList.size())
        return rows.fail(0, QStringLiteral("holds %1 rows for %2 leagues").arg(rows.count()).arg(g_LeagueList.size()));
    for (int r = 0; r < rows.count(); ++r) {
        CLeague* league = g_LeagueList.at(r);
        LeagueRules* rules = g_RulesList.at(r);
        int32_t id = 0;
        RulesLimits limits = RulesLimits::initial(rules, kinds.value(r), league->m_iSalaryAnchors[0]);
        int32_t cap = 0;
        int32_t floor = 0;
        QList<int32_t> salaries;
        QList<int32_t> points;
        QList<int32_t> overtime;
        QList<int32_t> playoffOvertime;
        if (!rows.field(r, "id", r, r, id) ||
            !rows.field(r, "dressed", 17, RulesLimits::kMaxPlayersDressed, limits.playersDressed.value) ||
            !rows.field(r, "active_roster", RulesLimits::kMinActiveRoster, 99, limits.activeRoster.value) ||
            !rows.field(r, "contract_maximum", 50, 99, limits.contractMaximum.value) ||
            !rows.field(r, "minimum_salary", 0, 5000000, rules->MinimumSalary) ||
            !numberList(rows, r, "salaries", 4, true, 0, 20000000, salaries) ||
            !rows.field(r, "salary_cap", -1, 200000000, cap) || !rows.field(r, "salary_floor", -1, 200000000, floor) ||
            !numberList(rows, r, "points", 6, false, 0, 3, points) ||
            !numberList(rows, r, "overtime", 3, false, 0, 20, overtime) ||
            !numberList(rows, r, "playoff_overtime", 2, false, 0, 20, playoffOvertime))
            return false;
        // How firmly the league keeps fighting down (the engine's fight value); a table without the column, or an
        // empty field, leaves fighting to the players as they are.
        uint16_t fightValue = 0;
        if (!rows.text(r, "fight_value").isEmpty() && !rows.field(r, "fight_value", 0, 2000, fightValue))
            return false;
        league->m_nReservedLevel = fightValue;
        // The engine's penalty rate of the league's games; empty keeps the program's own.
        const QString penalties = rows.text(r, "penalties_per_game");
        if (!penalties.isEmpty()) {
            bool ok = false;
            const double perGame = penalties.toDouble(&ok);
            if (!ok || perGame <= 0.0 || perGame > 20.0)
                return rows.fail(r, QStringLiteral("\"penalties_per_game\" is not a number from 0 to 20"));
            rules->PenaltiesPerGame = perGame;
            league->SetPenaltiesPerGame(perGame);
        }
        // The engine's goals a game: goals move between the saved and the scoring shots, the shots stay.
        const QString goals = rows.text(r, "goals_per_game");
        if (!goals.isEmpty()) {
            bool ok = false;
            const double perGame = goals.toDouble(&ok);
            if (!ok || perGame <= 1.0 || perGame > 12.0)
                return rows.fail(r, QStringLiteral("\"goals_per_game\" is not a number from 1 to 12"));
            rules->GoalsPerGame = perGame;
            league->SetGoalsPerGame(perGame);
        }
        QList<int32_t> pulls;
        if (!numberList(rows, r, "goalie_pulls", 2, true, 0, 600, pulls))
            return false;
        if (pulls.isEmpty())
            goaliePulls().remove(r);
        else
            goaliePulls().insert(r, pulls);
        // Minutes the league's clubs add to the computer's ice-time targets of forward lines 1-4 and of defence
        // pairs 1-4 (the targets count each twice); empty keeps every line as its strength alone places it.
        QList<int32_t> lineMinutes;
        QList<int32_t> pairMinutes;
        if (!numberList(rows, r, "line_minutes", 4, true, -10, 10, lineMinutes) ||
            !numberList(rows, r, "pair_minutes", 4, true, -10, 10, pairMinutes))
            return false;
        if (!lineMinutes.isEmpty())
            league->m_lReservedA = lineMinutes;
        if (!pairMinutes.isEmpty())
            league->m_lReservedB = pairMinutes;
        if (limits.playersDressed.value > limits.activeRoster.value)
            return rows.fail(r, QStringLiteral("dresses more players than its active roster holds"));
        if (cap > 0 && floor > cap)
            return rows.fail(r, QStringLiteral("\"salary_floor\" is above \"salary_cap\""));
        if (!salaries.isEmpty()) {
            if (!std::is_sorted(salaries.begin(), salaries.end()))
                return rows.fail(r, QStringLiteral("\"salaries\" must run from the lowest to the top salary"));
            for (int i = 0; i < 4; ++i)
                league->m_iSalaryAnchors[i] = league->m_iSalaryAnchors[4 + i] = salaries.at(i);
        }
        if (overtime.at(0) < 3 || overtime.at(0) > 5 || playoffOvertime.at(0) < 3 || playoffOvertime.at(0) > 5)
            return rows.fail(r, QStringLiteral("overtime is played by 3 to 5 skaters a side"));
        if (playoffOvertime.at(1) == 0)
            return rows.fail(r, QStringLiteral("a playoff game needs an overtime to find its winner"));

        // The season's deadlines lie in the year after the opening day's.
        writeLimits(limits, openingDate().year() + 1, kinds.value(r) == 1, *rules);
        writeLineup(*league, dressedPlayerCount(limits));
        rules->SalaryCap = cap;
        rules->SalaryFloor = floor;

        GameRuleValues game = GameRuleValues::initial(rules);
        game.pointsWin.value = points.at(0);
        game.pointsWinOvertime.value = points.at(1);
        game.pointsWinPenaltys.value = points.at(2);
        game.pointsLossOvertime.value = points.at(3);
        game.pointsLossPenaltys.value = points.at(4);
        game.pointsDraw.value = points.at(5);
        game.skaterOvertime.value = overtime.at(0);
        game.lengthOvertime.value = overtime.at(1);
        game.penaltyShots.value = overtime.at(2);
        // Without a shoot-out a game still level after its overtime ends a tie.
        game.overtimeDraw.checked = overtime.at(2) == 0;
        game.skaterOvertimePO.value = playoffOvertime.at(0);
        game.lengthOvertimePO.value = playoffOvertime.at(1);
        writeGameRules(game, *rules);
    }
    return true;
}

bool readLeagues(const QString& folder, QList<uint16_t>& kinds, SourceProblem& problem)
{
    kinds.clear();
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("leagues.csv"),
                   {"id", "name", "abbreviation", "nation", "region", "kind", "rules_kind", "league_type", "playable",
                    "level", "games", "conference_games", "division_games", "conferences", "divisions", "min_age",
                    "max_age"}))
        return false;
    QSet<QString> abbreviations;
    for (int r = 0; r < rows.count(); ++r) {
        // Rules record i belongs to league i.
        auto* rules = new LeagueRules;
        g_RulesList.append(rules);
        auto* league = new CLeague;
        g_LeagueList.append(league);
        league->m_iId = r;
        league->m_nRulesIndex = uint16_t(r);
        rules->RulesId = r;

        uint16_t nation = 0;
        int32_t region = 0;
        uint16_t kind = 0;
        uint16_t rulesKind = 0;
        int32_t leagueType = 0;
        bool playable = false;
        if (!rows.field(r, "id", r, r, league->m_iId) || !rows.nonEmpty(r, "name") ||
            !rows.nonEmpty(r, "abbreviation") ||
            !rows.field(r, "nation", 0, int64_t(g_NationList.size()) - 1, nation) ||
            !rows.field(r, "region", 0, 9998, region) || !rows.field(r, "kind", 0, 3, kind) ||
            !rows.field(r, "rules_kind", 0, 3, rulesKind) ||
            !rows.field(r, "league_type", LEAGUE_SENIOR, LEAGUE_JUNIOR_A, leagueType) ||
            !rows.field(r, "playable", 0, 1, playable) || !rows.field(r, "games", 1, 200, rules->RegSeasonGames) ||
            !rows.field(r, "conference_games", 0, 20, league->m_nConferenceGames) ||
            !rows.field(r, "division_games", 0, 20, league->m_nDivisionGames) ||
            !rows.field(r, "min_age", 14, 99, rules->MinimumAge) ||
            !rows.field(r, "max_age", 14, 99, rules->MaximumAge))
            return false;
        if (rules->MinimumAge > rules->MaximumAge)
            return rows.fail(r, QStringLiteral("\"min_age\" is above \"max_age\""));
        if (!hasRegion(region))
            return rows.fail(r, QStringLiteral("no region %1").arg(region));
        const QString abbreviation = rows.text(r, "abbreviation");
        if (abbreviations.contains(abbreviation))
            return rows.fail(r, QStringLiteral("the abbreviation \"%1\" is taken").arg(abbreviation));
        abbreviations.insert(abbreviation);

        // The program's own set-up first; the table then says what differs from the kind's defaults.
        rules->SetDefaultsForType(rulesKind);
        if (!league->SetUpFictionalLeague(nation, region, rows.text(r, "name"), abbreviation, kind)) {
            problem = {QStringLiteral("penalties.csv"), 0,
                       QStringLiteral("cannot be read, so league %1 would call no penalties").arg(r)};
            return false;
        }
        // The championship's own name where the table gives one (the top league's cup, which its playoffs and
        // the news name); otherwise the set-up's "<abbreviation> Cup".
        if (const QString cup = rows.text(r, "cup"); !cup.isEmpty())
            league->m_sChampionshipName = cup;
        kinds.append(kind);
        league->m_iLeagueType = leagueType;
        // Major-junior leagues whose players may be older than 16 belong to the junior structure.
        SetJuniorStructure(*league, leagueType == LEAGUE_MAJOR_JUNIOR && rules->MaximumAge >= 17 &&
                                        rules->MaximumAge <= 20);
        league->m_bPlayable = playable;
        double level = 0.0;
        bool ok = false;
        level = rows.text(r, "level").toDouble(&ok);
        if (!ok || level <= 0.0 || level > 1.0)
            return rows.fail(r, QStringLiteral("\"level\" must be a number above 0 and at most 1"));
        league->m_dLevel = level;

        const QStringList conferences = rows.text(r, "conferences").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (conferences.size() > 2)
            return rows.fail(r, QStringLiteral("more than two conferences"));
        for (int c = 0; c < conferences.size(); ++c)
            league->SetConferenceName(uint16_t(c), conferences.at(c).trimmed());
        const QStringList divisions = rows.text(r, "divisions").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (divisions.isEmpty())
            return rows.fail(r, QStringLiteral("a league needs at least one division"));
        for (const QString& item : divisions) {
            const int colon = item.indexOf(QLatin1Char(':'));
            bool slotOk = false;
            const int slot = colon > 0 ? item.left(colon).toInt(&slotOk) : -1;
            const QString name = item.mid(colon + 1).trimmed();
            // A conference c owns the division slots 4c to 4c + 3.
            const int lastSlot = conferences.isEmpty() ? 3 : 4 * conferences.size() - 1;
            if (!slotOk || slot < 0 || slot > lastSlot || name.isEmpty())
                return rows.fail(r, QStringLiteral("\"%1\" is not slot:name with a slot from 0 to %2").arg(item).arg(lastSlot));
            if (!league->GetDivisionName(slot).isEmpty())
                return rows.fail(r, QStringLiteral("division slot %1 is named twice").arg(slot));
            league->SetDivisionName(uint16_t(slot), name);
        }
    }
    // A top league's clubs sign the players they drafted out of the junior and college leagues in the summer
    // signing window, as the fictional worlds let them. Without a relation a drafted junior under contract could
    // never be signed by the club holding his rights: he would reach free agency unsigned, for the first club
    // with room to take cheaply.
    for (CLeague* top : qAsConst(g_LeagueList)) {
        if (top->m_iLeagueType != LEAGUE_SENIOR || top->m_dLevel < 1.0)
            continue;
        while (top->m_lLeagueRelations.size() < g_LeagueList.size())
            top->m_lLeagueRelations.append(0);
        for (const CLeague* other : qAsConst(g_LeagueList))
            if (other->m_iLeagueType != LEAGUE_SENIOR)
                top->m_lLeagueRelations[other->m_iId] = RELATION_SIGNING_WINDOW;
    }
    return true;
}

bool readArenas(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("arenas.csv"), {"id", "name", "capacity", "quality"}))
        return false;
    // Each arena's name is its own: two clubs of a league would otherwise play in buildings of one name.
    QHash<QString, int> named;
    for (int r = 0; r < rows.count(); ++r) {
        auto* arena = new Arena;
        g_ArenaList.append(arena);
        if (!rows.field(r, "id", r, r, arena->id) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "capacity", 500, 40000, arena->capacity) || !rows.field(r, "quality", 0, 5, arena->quality))
            return false;
        arena->name = rows.text(r, "name");
        if (named.contains(arena->name))
            return rows.fail(r, QStringLiteral("\"%1\" is the name of arena %2").arg(arena->name).arg(named.value(arena->name)));
        named.insert(arena->name, r);
    }
    return true;
}

bool readClubs(const QString& folder, const QList<uint16_t>& kinds, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("teams.csv"),
                   {"id", "league", "conference", "division", "city", "nickname", "arena", "parent"}))
        return false;
    QHash<int32_t, int> cityByNumber;
    for (int i = 0; i < g_CityList.size(); ++i)
        cityByNumber.insert(g_CityList.at(i)->id, i);
    QSet<int32_t> arenasTaken;
    for (int r = 0; r < rows.count(); ++r) {
        int32_t id = 0;
        int32_t leagueId = 0;
        int32_t conference = 0;
        int32_t division = 0;
        int32_t cityNumber = 0;
        int32_t arena = 0;
        if (!rows.field(r, "id", r, r, id) ||
            !rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, leagueId) ||
            !rows.field(r, "conference", -1, CLeague::kConferenceSlots - 1, conference) ||
            !rows.field(r, "division", 0, CLeague::kDivisionSlots - 1, division) ||
            !rows.field(r, "city", 1, INT32_MAX, cityNumber) ||
            !rows.field(r, "arena", 0, int64_t(g_ArenaList.size()) - 1, arena))
            return false;
        CLeague* league = g_LeagueList.at(leagueId);
        if (league->GetDivisionName(division).isEmpty())
            return rows.fail(r, QStringLiteral("league %1 has no division in slot %2").arg(leagueId).arg(division));
        if ((conference < 0) != league->GetConferenceName(0).isEmpty() ||
            (conference >= 0 && (league->GetConferenceName(conference).isEmpty() || division / 4 != conference)))
            return rows.fail(r, QStringLiteral("conference %1 does not hold division slot %2 of league %3")
                                    .arg(conference).arg(division).arg(leagueId));
        if (!cityByNumber.contains(cityNumber))
            return rows.fail(r, QStringLiteral("no city %1").arg(cityNumber));
        if (arenasTaken.contains(arena))
            return rows.fail(r, QStringLiteral("arena %1 is the home of another club").arg(arena));
        arenasTaken.insert(arena);
        int32_t parent = -1;
        if (!rows.text(r, "parent").isEmpty()) {
            if (!rows.field(r, "parent", 0, int64_t(r) - 1, parent))
                return false;
            if (g_TeamList.at(parent)->leagueId != 0)
                return rows.fail(r, QStringLiteral("the parent %1 plays in no top-league club").arg(parent));
        } else if (leagueId == 1) {
            return rows.fail(r, QStringLiteral("a farm club needs a parent club of league 0"));
        }

        auto* team = new CTeam;
        team->id = id;
        g_TeamList.append(team);
        setUpClub(*team, cityByNumber.value(cityNumber), *league, conference, division,
                  clubTier(*league, kinds.value(leagueId, 3)), rows.text(r, "nickname"));
        team->arenaId = arena;
        team->parentTeams[0] = parent;
        // The league's goalie pulls, a little earlier or later for each club (by its number, so no draw is made).
        if (goaliePulls().contains(leagueId)) {
            const QList<int32_t>& pulls = goaliePulls().value(leagueId);
            const int spread = (id * 7) % 31 - 15;
            team->tacticSettings[3] = uint16_t(std::max(0, pulls.at(0) + spread));
            team->tacticSettings[4] = uint16_t(std::max(0, pulls.at(1) + spread));
        }
    }
    return true;
}

}  // namespace world_data

namespace world_data {

bool readTournaments(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("tournaments.csv"),
                   {"id", "key", "type", "name", "league", "first_round", "series_wins", "host", "sub_tournaments",
                    "leagues", "start"}))
        return false;
    QSet<int32_t> keys;
    for (int r = 0; r < rows.count(); ++r) {
        auto* tournament = new CTournament;
        g_TournamentList.append(tournament);
        QList<int32_t> wins;
        QList<int32_t> subs;
        QList<int32_t> leagues;
        if (!rows.field(r, "id", r, r, tournament->m_iId) || !rows.field(r, "key", 0, 9999, tournament->m_iKey) ||
            !rows.field(r, "type", 0, 98, tournament->m_iType) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "league", -1, int64_t(g_LeagueList.size()) - 1, tournament->m_iLeagueId) ||
            !rows.field(r, "first_round", 0, ROUND_GROUP_STAGE, tournament->m_iFirstRound) ||
            !rows.numbers(r, "series_wins", 1, 4, 4, wins) ||
            !rows.numbers(r, "sub_tournaments", 0, int64_t(r) - 1, 8, subs) ||
            !rows.numbers(r, "leagues", 0, int64_t(g_LeagueList.size()) - 1, 8, leagues))
            return false;
        if (CTournament::IsNationalTeamType(tournament->m_iType))
            return rows.fail(r, QStringLiteral("type %1 is a national-team type").arg(tournament->m_iType));
        if (keys.contains(tournament->m_iKey))
            return rows.fail(r, QStringLiteral("the key %1 is taken").arg(tournament->m_iKey));
        keys.insert(tournament->m_iKey);
        if (wins.size() != 4)
            return rows.fail(r, QStringLiteral("\"series_wins\" needs four values, rounds 3 to 0"));
        tournament->m_sName = rows.text(r, "name");
        tournament->m_iCurrentRound = tournament->m_iFirstRound;
        for (int k = 0; k < 4; ++k)
            tournament->m_iSeriesFormat[k] = uint8_t(wins.at(k));
        tournament->m_lSubTournaments = subs;
        if (tournament->m_iLeagueId >= 0) {
            CLeague* league = g_LeagueList.at(tournament->m_iLeagueId);
            LeagueRules* rules = g_RulesList.at(league->GetRulesIndex());
            if (!league->m_bPlayable)
                return rows.fail(r, QStringLiteral("league %1 is not played game by game").arg(tournament->m_iLeagueId));
            if (rules->PlayoffsTournament >= 0)
                return rows.fail(r, QStringLiteral("league %1 has playoffs already").arg(tournament->m_iLeagueId));
            rules->PlayoffsTournament = tournament->m_iId;
            tournament->m_iRulesId = league->GetRulesIndex();
            tournament->m_lLeagues.append(league);
        }
        for (int32_t id : qAsConst(leagues))
            tournament->m_lLeagues.append(g_LeagueList.at(id));
        if (!rows.text(r, "host").isEmpty()) {
            int32_t host = -1;
            if (!rows.field(r, "host", 0, int64_t(g_TeamList.size()) - 1, host))
                return false;
            CTeam* team = g_TeamList.at(host);
            if (!tournament->IncludesLeague(team->leagueId))
                return rows.fail(r, QStringLiteral("the host %1 plays in none of the cup's leagues").arg(host));
            tournament->m_pHostTeam = team;
        } else if (tournament->m_iType == 38) {
            return rows.fail(r, QStringLiteral("a host cup needs a host club"));
        }
        if (!rows.text(r, "start").isEmpty()) {
            tournament->m_dateStart = QDate::fromString(rows.text(r, "start"), Qt::ISODate);
            if (!tournament->m_dateStart.isValid() || tournament->m_dateStart <= openingDate())
                return rows.fail(r, QStringLiteral("\"start\" must be a date (yyyy-mm-dd) after the world's date"));
        }
    }
    return true;
}

}  // namespace world_data

namespace world_data {

bool readDrafts(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("drafts.csv"),
                   {"id", "league", "name", "younger_players", "rounds", "region", "date"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        auto* draft = new Draft;
        g_DraftList.append(draft);
        int32_t leagueId = 0;
        bool younger = false;
        uint16_t rounds = 0;
        int32_t region = -1;
        if (!rows.field(r, "id", r, r, draft->m_iId) ||
            !rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, leagueId) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "younger_players", 0, 1, younger) || !rows.field(r, "rounds", 1, 20, rounds) ||
            !rows.field(r, "region", -1, 9998, region))
            return false;
        CLeague* league = g_LeagueList.at(leagueId);
        if (league->m_iDraftIndex >= 0)
            return rows.fail(r, QStringLiteral("league %1 has an entry draft already").arg(leagueId));
        if (region >= 0 && !hasRegion(region))
            return rows.fail(r, QStringLiteral("no region %1").arg(region));
        const QDate date = QDate::fromString(rows.text(r, "date"), Qt::ISODate);
        if (!date.isValid() || date <= openingDate())
            return rows.fail(r, QStringLiteral("\"date\" must be a date (yyyy-mm-dd) after the world's date"));
        draft->SetUpFictional(rows.text(r, "name"), *g_RulesList.at(league->GetRulesIndex()), younger, *league);
        // The set-up's own date belongs to no particular world: the draft follows this world's season.
        draft->m_Date = date;
        draft->m_nCutoffMonth = uint16_t(date.month());
        draft->m_nCutoffDay = uint16_t(date.day());
        draft->m_nRounds = rounds;
        draft->m_iRegionOne = region;
        league->m_iDraftIndex = draft->m_iId;
    }
    return true;
}

bool readCentralScouts(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("central_scouts.csv"), {"league", "region"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        int32_t leagueId = 0;
        int32_t region = -1;
        if (!rows.field(r, "league", 0, int64_t(g_LeagueList.size()) - 1, leagueId) ||
            !rows.field(r, "region", 0, 9998, region))
            return false;
        CLeague* league = g_LeagueList.at(leagueId);
        // The bureau ranks the prospects of its league's entry draft; without one it has nobody to rank.
        if (league->m_iDraftIndex < 0)
            return rows.fail(r, QStringLiteral("league %1 has no entry draft").arg(leagueId));
        if (!hasRegion(region))
            return rows.fail(r, QStringLiteral("no region %1").arg(region));
        // A scout of no club, made as the league's staff are, who covers his region when he has no other work.
        auto* scout = new CPersonal;
        league->m_lCentralScouts.append(scout);
        scout->CreateFictionalStaff(JOB_SCOUT, -1, league);
        scout->scoutingRegionId = region;
        scout->scoutingStateId = -1;
    }
    return true;
}

}  // namespace world_data
