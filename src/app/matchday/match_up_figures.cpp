// The match-up panels' figures of one game: its league, the earlier meetings, the rankings, the two players'
// sides of the goalie and star-player boxes, and the injuries.
#include "app/matchday/match_up_figures.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/orders/team_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Turns one game and its league into ready texts for the panels, so that the caller only has to
// place them. Meetings are filtered from the league's game lists, with names looked up in the team
// list that fits the game's type. Rankings sort the league's teams once per row and read both
// cells from that sort before the next one begins. That sort leaves its value in the teams' shared
// sortValue, so building the rankings changes the teams although the league is passed as const.
QString tr(const char* text)
{
    return QCoreApplication::translate("MatchUpFigures", text);
}

// The list whose ids a game's team ids are: the all-star teams, the national teams or the clubs.
const QList<CTeam*>& teamListOfGame(uint16_t gameType)
{
    if (gameType == GAME_ALL_STAR)
        return g_AllStarTeamList;
    if (gameType == GAME_NATIONAL_TOURNAMENT)
        return g_NationalTeamList;
    return g_TeamList;
}

QString abbreviationIn(const QList<CTeam*>& list, int32_t id)
{
    // value() gives null for an index outside the list, negative ones included, so an id needs no
    // range check first.
    const CTeam* team = list.value(id, nullptr);
    return team ? team->GetAbbreviation() : QString();
}

struct RankingRowDef {
    const char* name;
    const char* caption;
    bool alternate;
    int code;  // CLeague::RankTeamsByStat code; -1 the points
};

// The table's order is the order of the rows handed to the panel. The codes are not row positions:
// they jump from 5 to 8.
const RankingRowDef kRankingRows[] = {
    {"points_rnk", "Points", true, -1},
    {"goals_rnk", "Goals", true, 0},
    {"goals_pp_rnk", "PP Goals", false, 1},
    {"goals_sh_rnk", "SH Goals", true, 2},
    {"goals_against_rnk", "Goals Against", false, 3},
    {"goals_against_pp_rnk", "PP Goals Against", true, 4},
    {"goals_against_sh_rnk", "SH Goals Against", false, 5},
    {"pp_perc_rnk", "PP%", true, 8},
    {"sh_perc_rnk", "PK%", false, 9},
};

// Valid only straight after the ranking of the same row, because sortValue holds the figure of the
// latest sort and the next row overwrites it.
QString cellOf(const QList<CTeam*>& ranked, const CTeam* team)
{
    if (!team)
        return QString();
    bool tie = false;
    const int32_t rank = GetTeamStatRank(ranked, team->id, tie);
    return matchUpRankCellText(team->sortValue, rank, tie);
}

}  // namespace

CLeague* matchUpLeague(const Game& game, const CTeam* homeTeam)
{
    if (CLeague* league = g_LeagueList.value(game.m_iLeagueId, nullptr))
        return league;
    return homeTeam ? g_LeagueList.value(homeTeam->GetLeagueId(), nullptr) : nullptr;
}

QList<MatchUpMeetingRow> matchUpMeetingRows(const Game& game, const CLeague* league)
{
    QList<MatchUpMeetingRow> rows;
    if (!league)
        return rows;
    const bool allStar = game.GetType() == GAME_ALL_STAR;
    const QList<CTeam*>& teams = teamListOfGame(game.GetType());
    const QList<Game*>& games = allStar ? league->m_lAllStarGames : league->m_lGames;
    const uint16_t home = game.GetHomeTeamId();
    const uint16_t away = game.GetAwayTeamId();
    for (const Game* earlier : games) {
        // Skipping unplayed games also keeps the game being previewed out of its own list until it
        // is played.
        if (!earlier || !earlier->m_bPlayed)
            continue;
        const uint16_t h = earlier->GetHomeTeamId();
        const uint16_t a = earlier->GetAwayTeamId();
        // With home 3 and away 7, both 3 against 7 and 7 against 3 pass, and 3 against 5 does not.
        // All-star games skip the test of the teams.
        if (!allStar && !((h == home && a == away) || (h == away && a == home)))
            continue;
        MatchUpMeetingRow row;
        row.date = shortDateText(earlier->GetDate());
        // The away team comes first here and in the score below, so the two texts read in the same
        // order.
        row.teams = tr("%1 @ %2").arg(abbreviationIn(teams, a), abbreviationIn(teams, h));
        row.score = tr("%1 - %2").arg(earlier->m_nAwayGoals).arg(earlier->m_nHomeGoals);
        row.gameId = earlier->GetId();
        rows.append(row);
    }
    return rows;
}

// A value of 102 at rank 3 gives "102 (3)", or "102 (t-3)" when the rank is shared; rank 0 gives
// "-" whatever the value.
QString matchUpRankCellText(double value, int32_t rank, bool tie)
{
    if (rank <= 0)
        return tr("-");
    return tr("%1 (%2)").arg(numberText(0, value), tie ? tr("t-%1").arg(rank) : QString::number(rank));
}

MatchUpRankings matchUpRankings(const Game& game, const CLeague* league, const CTeam* homeTeam,
                                const CTeam* awayTeam, bool breakPointTies)
{
    MatchUpRankings rankings;
    if (!league || game.GetType() == GAME_ALL_STAR) {
        rankings.available = false;
        rankings.caption = tr("No info available");
        return rankings;
    }
    rankings.caption = tr("Team");
    rankings.awayAbbreviation = awayTeam ? awayTeam->GetAbbreviation() : QString();
    rankings.homeAbbreviation = homeTeam ? homeTeam->GetAbbreviation() : QString();
    QList<CTeam*> ranked;
    for (const RankingRowDef& def : kRankingRows) {
        // Points have no ranking code, so this branch does the work itself: it fills the list,
        // sets each team's sortValue and sorts. The values must be set before the sort and before
        // cellOf reads them.
        if (def.code < 0) {
            league->GetTeams(ranked);
            for (CTeam* team : qAsConst(ranked))
                team->sortValue = team->currentStatLine.points;
            // The sort is stable, so teams the chosen comparison holds equal keep the order in
            // which GetTeams listed them.
            std::stable_sort(ranked.begin(), ranked.end(),
                             breakPointTies ? LessByStandingsPoints : LessByIntSortValueDesc);
        } else {
            league->RankTeamsByStat(ranked, uint16_t(def.code));
        }
        MatchUpRankingRow row;
        row.name = QString::fromLatin1(def.name);
        row.caption = tr(def.caption);
        row.alternate = def.alternate;
        row.away = cellOf(ranked, awayTeam);
        row.home = cellOf(ranked, homeTeam);
        rankings.rows.append(row);
    }
    return rankings;
}

MatchUpPlayerSide matchUpPlayerSide(const CTeam* team, CPlayer* player, bool withFormIcons)
{
    MatchUpPlayerSide side;
    side.header = team ? team->GetFullName(-1) : QString();
    side.player = player;
    // Returning here leaves hotIcons at 0 and coldIcon false, so a side without a player shows no
    // form icon at all, not the cold one.
    if (!player)
        return side;
    side.name = tr("%1 #%2").arg(player->GetFullName()).arg(player->JerseyNumber);
    if (withFormIcons) {
        const uint16_t level = player->StreakCounter;
        // Level 3 gives three hot icons; level 0 or 6 falls outside the range and gives the single
        // cold icon.
        if (level >= 1 && level <= 5)
            side.hotIcons = level;
        else
            side.coldIcon = true;
    }
    return side;
}

MatchUpInjuries matchUpInjuries(const CTeam* homeTeam, const CTeam* awayTeam)
{
    MatchUpInjuries injuries;
    // The four outputs have the same type, so swapped arguments would still compile: the order is
    // out caption, out list, day-to-day caption, day-to-day list.
    const auto fill = [](const CTeam* team, QString& outCaption, QString& out, QString& dtdCaption, QString& dtd) {
        const QString name = team ? team->GetFullName(-1) : QString();
        outCaption = tr("Out for %1:").arg(name);
        dtdCaption = tr("Day-To-Day for %1:").arg(name);
        out = team ? team->GetInjuredListText(0) : tr("None");
        dtd = team ? team->GetInjuredListText(1) : tr("None");
    };
    fill(awayTeam, injuries.outAwayCaption, injuries.outAway, injuries.dayToDayAwayCaption, injuries.dayToDayAway);
    fill(homeTeam, injuries.outHomeCaption, injuries.outHome, injuries.dayToDayHomeCaption, injuries.dayToDayHome);
    return injuries;
}
