// CTournament: group tables with their tie-breaks, column headers, third place, final placings, seeds and small look-ups.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/leagues/standings_columns.h"
#include "world/leagues/standings_order.h"
#include "world/orders/tournament_orders.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <initializer_list>

namespace {

bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

int32_t idOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

struct HeadToHead
{
    int32_t points = 0;
    double goalDifference = 0.0;
    int32_t goals = 0;
};

// Orders a run of teams level on points by the games among them; every game of the list counts, so an
// unplayed game (0-0) counts as a tie.
void orderByHeadToHead(QList<CTeam*>& run, const QList<Game*>& games, const LeagueRules& rules)
{
    QHash<int32_t, HeadToHead> sums;
    for (const CTeam* team : run)
        sums.insert(team->GetId(), HeadToHead());
    for (const Game* game : games) {
        if (!game)
            continue;
        auto home = sums.find(int32_t(game->m_nHomeTeamId));
        auto away = sums.find(int32_t(game->m_nAwayTeamId));
        if (home == sums.end() || away == sums.end() || home == away)
            continue;
        const int32_t homeGoals = game->m_nHomeGoals;
        const int32_t awayGoals = game->m_nAwayGoals;
        if (homeGoals > awayGoals)
            home->points += rules.GetPointsForWin();
        else if (homeGoals < awayGoals)
            away->points += rules.GetPointsForWin();
        else {
            home->points += rules.GetPointsForTie();
            away->points += rules.GetPointsForTie();
        }
        home->goals += homeGoals;
        away->goals += awayGoals;
        home->goalDifference += homeGoals - awayGoals;
        away->goalDifference += awayGoals - homeGoals;
    }
    std::stable_sort(run.begin(), run.end(), [&sums](const CTeam* a, const CTeam* b) {
        const HeadToHead& ha = sums[a->GetId()];
        const HeadToHead& hb = sums[b->GetId()];
        if (ha.points != hb.points)
            return ha.points > hb.points;
        if (ha.goalDifference != hb.goalDifference)
            return ha.goalDifference > hb.goalDifference;
        return ha.goals > hb.goals;
    });
}

const QList<CTeam*>* groupList(const CTournament& t, uint16_t group)
{
    switch (group) {
    case 0: return &t.m_lParticipants;
    case 1: return &t.m_lGroup1;
    case 2: return &t.m_lGroup2;
    case 3: return &t.m_lGroup3;
    case 4: return &t.m_lGroup4;
    case 5: return &t.m_lGroup5;
    case 6: return &t.m_lGroup6;
    case 7: return &t.m_lGroup7;
    case 8: return &t.m_lGroup8;
    default: return nullptr;
    }
}

uint16_t seasonOrCurrent(uint16_t season)
{
    if (season != 0)
        return season;
    return uint16_t(g_WorldState ? g_WorldState->current_year : 0);
}

// Sums every team's counters for the competition and season, leaving out empty slots of the list.
void sumTeams(const CTournament& t, QList<CTeam*>& teams, uint16_t season)
{
    teams.removeAll(nullptr);
    for (CTeam* team : qAsConst(teams))
        team->SumCompetitionRecords(t.m_iKey, 0, season);
}

const LeagueRules* rulesAt(int32_t index)
{
    return index >= 0 && index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

// The winner of a series that has reached its format's wins; null while undecided. A series without a
// game is undecided even under a format of 0 wins.
const CTeam* decidedWinner(const TournamentSeries& series, uint8_t format)
{
    if (series.m_iWins1 >= format && series.m_iWins1 > 0)
        return series.m_pTeam1;
    if (series.m_iWins2 >= format && series.m_iWins2 > 0)
        return series.m_pTeam2;
    return nullptr;
}

CTeam* nationalTeamOfCity(int32_t cityIndex)
{
    const Nation* nation = NationOfCity(cityIndex);
    if (!nation)
        return nullptr;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->GetNation() == nation)
            return team;
    return nullptr;
}

}  // namespace

void CTournament::GetGroupTable(QList<CTeam*>& table, uint16_t group, uint16_t season) const
{
    table.clear();
    const QList<CTeam*>* source = groupList(*this, group);
    if (!source)
        return;
    table = *source;
    sumTeams(*this, table, seasonOrCurrent(season));
    // Types 63 and 64 break ties by the world ranking of the nation.
    if (m_iType == 63 || m_iType == 64)
        std::stable_sort(table.begin(), table.end(), LessByGroupTableThenRanking);
    else
        std::stable_sort(table.begin(), table.end(), LessByGroupTable);

    if (!typeIn(m_iType, {41, 45, 46, 47, 48, 49, 50, 65, 66, 67, 68, 69}))
        return;
    const LeagueRules* rules = rulesAt(m_iRulesId);
    if (!rules)
        return;
    QList<CTeam*> result;
    for (int i = 0; i < table.size();) {
        int end = i + 1;
        while (end < table.size() && table.at(end)->summaryStatLine.points == table.at(i)->summaryStatLine.points)
            ++end;
        QList<CTeam*> run = table.mid(i, end - i);
        if (run.size() > 1)
            orderByHeadToHead(run, m_lGames, *rules);
        result += run;
        i = end;
    }
    table = result;
}

void CTournament::GetGroupTableHeader(QList<QString>& headers, int32_t rulesIndex, uint16_t group,
                                      QVector<StandingsColumn>* columns) const
{
    headers.clear();
    if (columns)
        columns->clear();
    const auto add = [&](const QString& label, StandingsColumn column) {
        headers << label;
        if (columns)
            columns->append(column);
    };
    add(tr("Pos"), StandingsColumn::Position);
    add(QStringLiteral(" "), StandingsColumn::Logo);
    add(group != 0 ? tr("%1 Group %2").arg(m_sName).arg(group) : m_sName, StandingsColumn::Title);
    add(tr("GP"), StandingsColumn::GamesPlayed);
    add(tr("W"), StandingsColumn::Wins);
    add(tr("L"), StandingsColumn::Losses);
    const LeagueRules* rules = rulesAt(rulesIndex);
    if (rules) {
        if (rules->GetPointsForOvertimeLoss() >= 0)
            add(tr("OT"), StandingsColumn::OvertimeLosses);
        if (rules->GetPointsForShootoutLoss() >= 0)
            add(tr("Loss PS"), StandingsColumn::ShootoutLosses);
    }
    add(tr("PTS"), StandingsColumn::Points);
    add(tr("GF"), StandingsColumn::GoalsFor);
    add(tr("GA"), StandingsColumn::GoalsAgainst);
    add(tr("DIFF"), StandingsColumn::Difference);
    add(tr("HOME"), StandingsColumn::Home);
    add(tr("AWAY"), StandingsColumn::Away);
    // The group games' rules decide whether a level game ends in a shoot-out, and so whether it has a record.
    if (standingsHaveShootouts(rules))
        add(tr("S/O"), StandingsColumn::Shootouts);
}

int32_t CTournament::GetThirdPlaceTeamId(uint16_t season) const
{
    if (m_iType == 63) {
        if (m_lRound2.size() < 2)
            return -1;
        return idOf(decidedWinner(m_lRound2.at(1), GetRoundFormat(ROUND_QUARTER_FINALS)));
    }
    if (m_lRound0.size() >= 2) {
        const TournamentSeries& bronze = m_lRound0.at(1);
        if (IsNationalTeamTournament() || typeIn(m_iType, {33, 71, 72, 75, 80, 97})) {
            if (bronze.m_iWins1 == bronze.m_iWins2)
                return -1;
            return idOf(bronze.m_iWins1 > bronze.m_iWins2 ? bronze.m_pTeam1 : bronze.m_pTeam2);
        }
        return idOf(decidedWinner(bronze, GetRoundFormat(ROUND_FINAL)));
    }
    if (m_iFirstRound < ROUND_NO_KNOCKOUT_START || m_iType == 27 || m_iType == 30 || !m_lGroup2.isEmpty() ||
        !m_lGroup3.isEmpty())
        return -1;
    QList<CTeam*> table = m_lParticipants;
    sumTeams(*this, table, seasonOrCurrent(season));
    std::stable_sort(table.begin(), table.end(), LessByGroupTable);
    return table.size() >= 3 ? idOf(table.at(2)) : -1;
}

uint16_t CTournament::GetFinalPlacing(const CTeam* team) const
{
    if (!team)
        return 9999;
    if (!m_lRound0.isEmpty()) {
        const TournamentSeries& final = m_lRound0.at(0);
        if (final.Winner() == team)
            return 1;
        if (final.Loser() == team)
            return 2;
        if (m_lRound0.size() > 1) {
            const TournamentSeries& bronze = m_lRound0.at(1);
            if (bronze.Winner() == team)
                return 3;
            if (bronze.Loser() == team)
                return 4;
        }
    }
    QList<CTeam*> losers;
    QList<const CTeam*> quarterFinalists;
    for (int i = 0; i < qMin(4, m_lRound2.size()); ++i) {
        const TournamentSeries& series = m_lRound2.at(i);
        if (series.Loser())
            losers.append(series.Loser());
        quarterFinalists << series.m_pTeam1 << series.m_pTeam2;
    }
    std::stable_sort(losers.begin(), losers.end(), LessByGroupTable);
    const int loserIndex = losers.indexOf(const_cast<CTeam*>(team));
    if (loserIndex >= 0)
        return uint16_t(5 + loserIndex);
    QList<CTeam*> others;
    for (CTeam* participant : m_lParticipants)
        if (participant && !quarterFinalists.contains(participant))
            others.append(participant);
    std::stable_sort(others.begin(), others.end(), LessByGroupTable);
    const int otherIndex = others.indexOf(const_cast<CTeam*>(team));
    return otherIndex >= 0 ? uint16_t(9 + otherIndex) : uint16_t(9999);
}

int32_t CTournament::GetSeed(int32_t teamId) const
{
    const CTeam* team = FindTeam(teamId);
    if (!team)
        return 99;
    struct Pair
    {
        int32_t first, second;
    };
    auto seedIn = [team](const QList<TournamentSeries>& round, const Pair* pairs, int count) -> int32_t {
        for (int k = 0; k < qMin(count, round.size()); ++k) {
            if (pairs[k].first == 0)
                continue;
            if (round.at(k).m_pTeam1 == team)
                return pairs[k].first;
            if (round.at(k).m_pTeam2 == team)
                return pairs[k].second;
        }
        return 99;
    };

    if (typeIn(m_iType, {5, 21, 22, 24, 87}) || m_iFirstRound == ROUND_QUARTER_FINALS) {
        static const Pair kCross[4] = {{1, 4}, {2, 3}, {1, 4}, {2, 3}};
        static const Pair kEight[4] = {{1, 8}, {2, 7}, {3, 6}, {4, 5}};
        static const Pair kPlayIn[4] = {{1, 8}, {3, 6}, {4, 5}, {2, 7}};
        if (typeIn(m_iType, {6, 91}))
            return seedIn(m_lRound2, kCross, 4);
        if (typeIn(m_iType, {16, 26, 28, 33, 35, 36, 82, 84, 86, 88, 89, 95, 98}))
            return seedIn(m_lRound2, kEight, 4);
        if (typeIn(m_iType, {21, 24, 87}))
            return seedIn(m_lRound2, kPlayIn, 4);
        return 99;
    }
    if (m_iFirstRound == ROUND_EIGHTH_FINALS) {
        Pair pairs[8] = {};
        for (int k = 0; k < 8; ++k) {
            if (m_iType == 0)
                pairs[k] = k % 2 == 0 ? Pair{1, 4} : Pair{2, 3};
            else if (m_iType == 4 || m_iType == 20)
                pairs[k] = Pair{k + 1, 16 - k};
            else if (m_iType == 18 || m_iType == 19)
                pairs[k] = Pair{k % 4 + 1, 8 - k % 4};
        }
        return seedIn(m_lRound3, pairs, 8);
    }
    if (m_iFirstRound == ROUND_SEMI_FINALS) {
        static const Pair kSemi[2] = {{1, 4}, {2, 3}};
        return seedIn(m_lRound1, kSemi, 2);
    }
    if (m_iFirstRound == ROUND_FINAL) {
        static const Pair kFinal[1] = {{1, 2}};
        return seedIn(m_lRound0, kFinal, 1);
    }
    return 99;
}

QString CTournament::GetSeedLabel(int32_t teamId) const
{
    const int32_t seed = GetSeed(teamId);
    return seed == 99 ? QString() : QStringLiteral("#%1").arg(seed);
}

bool CTournament::IsNorthAmerican() const
{
    const CLeague* league = m_iLeagueId >= 0 && m_iLeagueId < g_LeagueList.size() ? g_LeagueList.at(m_iLeagueId) : nullptr;
    if (!league || league->m_nNationIndex >= g_NationList.size())
        return false;
    const Nation* nation = g_NationList.at(league->m_nNationIndex);
    if (!nation || nation->continentIndex >= g_ContinentList.size())
        return false;
    const Continent* continent = g_ContinentList.at(nation->continentIndex);
    return continent && continent->GetName() == QLatin1String("North America");
}

CTournament* CTournament::FindCurrentEdition(int32_t key)
{
    if (!g_WorldState)
        return nullptr;
    const int year = g_WorldState->current_date.year();
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iKey == key && tournament->m_dateStart.year() == year)
            return tournament;
    return nullptr;
}

CTeam* CTournament::GetHostNationalTeam() const { return nationalTeamOfCity(m_iHostCityId); }

CTeam* CTournament::GetSecondHostNationalTeam() const { return nationalTeamOfCity(m_iSecondHostCityId); }

Game* CTournament::GetTodaysGame(int32_t teamId) const
{
    if (!g_WorldState || teamId < 0)
        return nullptr;
    const QDate today = g_WorldState->current_date;
    for (Game* game : m_lGames)
        if (game && !game->m_bPlayed && game->m_Date == today &&
            (game->m_nHomeTeamId == teamId || game->m_nAwayTeamId == teamId))
            return game;
    return nullptr;
}
