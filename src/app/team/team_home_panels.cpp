// The team home page's panels from the club's league, games, players and affiliations.
#include "app/team/team_home_panels.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Builds the values of a team home page: leaders, league rankings, injuries, players in and out of
// form, affiliations, standings and coming games. teamHomePage calls the panel functions one after
// the other and returns a single struct, which stays not shown without a club or a league. Several
// panels first run a calculation that leaves its results in the players or teams and then read
// them back, so each calculation and its reading must stay together. List lengths are limited
// here, some by the size of the table or window.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamHomeScreen", text);
}

// Club and interleague formats: their games count for every league they include.
bool takesManyLeagues(int32_t type)
{
    return type == 38 || type == 78 || type == 81 || type == 97;
}

// Adds to the list without clearing it, so one call after another collects the games of the league
// and its tournaments. Home and away games both count.
void addUnplayed(const QList<Game*>& games, int32_t teamId, QVector<const Game*>& out)
{
    for (const Game* game : games)
        if (game && !game->m_bPlayed && (int32_t(game->m_nHomeTeamId) == teamId || int32_t(game->m_nAwayTeamId) == teamId))
            out.append(game);
}

// A player link: the retired form for a player of the retired list, whose id indexes that list.
QString playerLink(const CPlayer& player)
{
    return player.GetLinkHtml(LINK_FULL_NAME | (player.InRetiredList ? LINK_RETIRED : 0u));
}

// Reads the figure a leader list is ordered by: a player with 12 goals and 20 assists gives 12 for
// code 518, 20 for 519 and 32 for any other code.
int leaderValue(const CPlayer& player, int code)
{
    const SkaterTotals& t = player.SkaterTotals();
    switch (code) {
    case 518: return t.Goals;
    case 519: return t.Assists;
    default: return t.Goals + t.Assists;
    }
}

struct RankingRow {
    uint16_t kind;  // CLeague::RankTeamsByStat
    int decimals;
};

// Goals, goals per game, goals against, per game, shots per game, shots against per game, penalty minutes per
// game, power play, penalty killing.
constexpr RankingRow kRankingRows[9] = {{0, 0}, {16, 2}, {3, 0}, {12, 2}, {11, 0}, {13, 0}, {14, 0}, {8, 1}, {9, 1}};

}  // namespace

int teamHomeNextGameRows(int tableHeight)
{
    // Dividing by 22.0 keeps the fraction, so a partly visible row counts: a height of 100 gives
    // 4.55 and thus 5 rows. A negative height gives 0.
    return std::max(0, int(std::ceil(tableHeight / 22.0)));
}

void teamHomeStandings(CTeam& team, CLeague& league, QString& header, QVector<TeamHomeStandingsRow>& rows)
{
    rows.clear();
    const bool conferences = league.GetNumberOfConferences() != 0;
    if (conferences) {
        header = tr("CONFERENCE");
        // The calculation must cover the same clubs the loop below keeps, one conference or the
        // whole league, and must run before the positions are read.
        league.CalculateStandings(team.conferenceIndex, -1, 1, false);
    } else {
        header = league.GetAbbreviation().toUpper();
        league.CalculateStandings(-1, -1, 1, false);
    }
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active || club->GetLeagueId() != league.m_iId)
            continue;
        if (conferences && club->conferenceIndex != team.conferenceIndex)
            continue;
        TeamHomeStandingsRow row;
        row.position = club->GetStandingsPosition();
        row.team = club;
        row.name = club->GetName(false);
        row.gamesPlayed = club->GetGamesPlayed();
        row.points = club->currentStatLine.points;
        row.shownClub = club->id == team.id;
        rows.append(row);
    }
    // Clubs with an equal position stay in the order of the team list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TeamHomeStandingsRow& a, const TeamHomeStandingsRow& b) { return a.position < b.position; });
}

QVector<TeamHomeNextGame> teamHomeNextGames(const CTeam& team, int maxRows, const QDate& today)
{
    QVector<TeamHomeNextGame> rows;
    const CLeague* league = CLeague::get(team.GetLeagueId());
    if (!league || maxRows <= 0)
        return rows;
    QVector<const Game*> games;
    addUnplayed(league->m_lGames, team.id, games);
    // A tournament of the club's own league always counts; one of another league counts only if
    // its type may span leagues and it includes this one.
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && (tournament->m_iLeagueId == league->m_iId ||
                           (takesManyLeagues(tournament->m_iType) && tournament->IncludesLeague(league->m_iId))))
            addUnplayed(tournament->m_lGames, team.id, games);
    // The club's calendar as it comes: a cup game tomorrow before league games weeks away.
    std::stable_sort(games.begin(), games.end(),
                     [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
    for (const Game* game : qAsConst(games)) {
        // The limit is applied after sorting, so the earliest games are the ones kept.
        if (rows.size() >= maxRows)
            break;
        TeamHomeNextGame row;
        row.date = game->GetDate();
        if (row.date == today)
            row.dateText = tr("Today");
        else if (row.date.addDays(-1) == today)
            row.dateText = tr("Tomorrow");
        else
            row.dateText = shortDateText(row.date);
        // The club is either home or away in every collected game, so if it is not home, the
        // opponent is the home team.
        const bool home = int32_t(game->m_nHomeTeamId) == team.id;
        const int32_t opponentId = home ? game->m_nAwayTeamId : game->m_nHomeTeamId;
        const CTeam* opponent = CTeam::get(opponentId);
        // An opponent that cannot be found is shown as a dash, but its id is still passed on in
        // the row.
        const QString abbreviation = opponent ? opponent->GetAbbreviation() : QStringLiteral("-");
        row.opponentText = (home ? tr("vs %1") : tr("@ %1")).arg(abbreviation);
        row.opponentId = opponentId;
        rows.append(row);
    }
    return rows;
}

TeamHomeLeaderGroup teamHomeLeaders(const CTeam& team, int code)
{
    TeamHomeLeaderGroup group;
    QList<CPlayer*> list;
    // This fills the list and, with it, the totals that leaderValue reads below; another
    // leaderboard built in between would change the numbers.
    team.BuildSeasonLeaderboard(list, code, 0, 1, nullptr);
    if (!list.isEmpty())
        group.leader = list.first();
    // With fewer than three players the remaining rows keep their defaults.
    for (int r = 0; r < 3 && r < list.size(); ++r) {
        group.rows[size_t(r)].name = playerLink(*list.at(r));
        group.rows[size_t(r)].number = QString::number(leaderValue(*list.at(r), code));
    }
    return group;
}

std::array<TeamHomeRanking, 9> teamHomeRankings(const CLeague& league, const CTeam& team)
{
    std::array<TeamHomeRanking, 9> out;
    for (size_t i = 0; i < out.size(); ++i) {
        QList<CTeam*> ranked;
        league.RankTeamsByStat(ranked, kRankingRows[i].kind);
        bool tie = false;
        const int32_t rank = GetTeamStatRank(ranked, team.id, tie);
        // The team has a single sort value for all nine rankings, so it must be read before the
        // next pass ranks by another kind. A team missing from the ranking shows 0. The cast only
        // lets the const team be searched for in the list.
        const double value = ranked.contains(const_cast<CTeam*>(&team)) ? team.sortValue : 0.0;
        out[i].value = numberText(kRankingRows[i].decimals, value);
        // A shared fourth place reads "t-4", an unshared one "4".
        out[i].rank = (tie ? QStringLiteral("t-") : QString()) + QString::number(rank);
    }
    return out;
}

QString teamHomeFormText(const CPlayer& player)
{
    const QString position = player.GetPositionShort(false);
    const QString link = player.GetLinkHtml(LINK_FULL_NAME);
    if (player.IsSkater()) {
        const SkaterTotals& t = player.SkaterTotals();
        // A player without games gets a rating of 0 instead of a division by zero; a rating sum of
        // 210 over 3 games gives 70.
        const double rating = t.GamesPlayed ? t.GameRatingSum / double(t.GamesPlayed) : 0.0;
        return tr("%1 %2 (GP: %3,  GR: %4,  PTS: %5)")
            .arg(position, link)
            .arg(t.GamesPlayed)
            .arg(numberText(0, rating))
            .arg(int(t.Goals) + int(t.Assists));
    }
    const GoalieTotals& t = player.GoalieTotals();
    const double rating = t.GamesPlayed ? t.GameRatingSum / double(t.GamesPlayed) : 0.0;
    return tr("%1 %2 (GP: %3,  GR: %4,  GAA: %5)")
        .arg(position, link)
        .arg(t.GamesPlayed)
        .arg(numberText(0, rating))
        .arg(numberText(2, t.GoalsAgainstAverage));
}

TeamHomeAffiliation teamHomeAffiliation(const CTeam* club)
{
    TeamHomeAffiliation entry;
    // An affiliation slot without a club gives an entry with no team and empty texts.
    if (!club)
        return entry;
    entry.team = const_cast<CTeam*>(club);
    entry.name = club->GetLinkText(true, false, false, false);
    entry.record = club->GetRecordText();
    const CLeague* league = CLeague::get(club->GetLeagueId());
    entry.league = league ? league->GetName() : QString();
    return entry;
}

TeamHomePage teamHomePage(CTeam* team, int nextGameRows, int windowHeight, const QDate& today)
{
    TeamHomePage page;
    // One test covers both a missing club and a club without a league, as every panel below needs
    // the league or its players.
    CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    if (!league)
        return page;
    page.shown = true;
    // The leader and form lists each recompute the players' scratch totals: each is read right after its own
    // computation.
    for (size_t g = 0; g < 3; ++g)
        page.leaders[g] = teamHomeLeaders(*team, kTeamHomeLeaderCodes[g]);
    page.rankings = teamHomeRankings(*league, *team);
    const QList<CPlayer*> injured = team->GetInjuredPlayers();
    for (int k = 0; k < 6 && k < injured.size(); ++k) {
        page.injuries[size_t(k)].name = injured.at(k)->GetLinkHtml(LINK_FULL_NAME);
        page.injuries[size_t(k)].status = injured.at(k)->GetInjuryStatusText();
    }
    // The same list serves both calls, so the hot texts are made before it is filled again for the
    // cold players.
    QList<CPlayer*> form;
    team->GetHotOrColdPlayers(form, false);
    for (int i = 0; i < 3 && i < form.size(); ++i)
        page.hot.append(teamHomeFormText(*form.at(i)));
    team->GetHotOrColdPlayers(form, true);
    for (int i = 0; i < 3 && i < form.size(); ++i)
        page.cold.append(teamHomeFormText(*form.at(i)));
    // Farm clubs are numbered from 1, the parent array and the page's arrays from 0, hence the k -
    // 1. A negative parent id means no club in that slot.
    for (int k = 1; k <= 4; ++k) {
        page.farms[size_t(k - 1)] = teamHomeAffiliation(CTeam::get(team->GetFarmTeam(k)));
        const int32_t parentId = team->parentTeams[k - 1];
        page.parents[size_t(k - 1)] = teamHomeAffiliation(parentId >= 0 ? CTeam::get(parentId) : nullptr);
    }
    // The two limits differ: at a height of 760 both fourth entries are hidden, from 761 the farm
    // club shows, and from 900 the parent club as well.
    page.fourthFarmShown = windowHeight > 760;
    page.fourthParentShown = windowHeight >= 900;
    teamHomeStandings(*team, *league, page.standingsHeader, page.standings);
    page.nextGames = teamHomeNextGames(*team, nextGameRows, today);
    return page;
}
