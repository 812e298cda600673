// The team schedule's games, their order, texts and links, and the targets of its links.
#include "app/schedule/team_schedule_rows.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>

namespace {

const QString kNoTeam = QStringLiteral(" - ");
const QString kLinkStyle = QStringLiteral(" style=\"color: %1;text-decoration:none\">");
const char* const kWinnerColour = "#4E6EFC";
const char* const kColour = "#3EC6EF";

struct Found
{
    const Game* game;
    int tournament;
    int index;  // the game's place in its list
};

bool involves(const Game& game, const CTeam& team)
{
    return int(game.m_nHomeTeamId) == team.id || int(game.m_nAwayTeamId) == team.id;
}

void collect(QVector<Found>& out, const QList<Game*>& games, const CTeam& team, int tournament,
             const QDate& from = QDate())
{
    for (int i = 0; i < games.size(); ++i) {
        const Game* game = games.at(i);
        if (game && involves(*game, team) && (!from.isValid() || game->m_Date >= from))
            out.append({game, tournament, i});
    }
}

// The first day of the season on view (July 1 of the current season's year); null without a world state.
QDate seasonOnViewStart()
{
    return g_WorldState ? QDate(g_WorldState->current_year, 7, 1) : QDate();
}

// The games of a tournament the schedule lists: every game of a running edition; of an archived one (a past
// season's, kept whole with its box scores), those of the season on view only, so that a long career's schedule
// is not followed by every playoff game its club ever played.
void collectTournament(QVector<Found>& out, const CTournament& tournament, const CTeam& team, int index)
{
    collect(out, tournament.m_lGames, team, index, tournament.m_bArchived ? seasonOnViewStart() : QDate());
}

// A club's tournaments: those of its league (also as the lower league of a relegation round), else the club
// tournaments its league takes part in. National-team tournaments count their own teams, never clubs.
bool clubPlaysIn(const CTournament& tournament, int leagueId)
{
    if (tournament.IsNationalTeamTournament())
        return false;
    if (tournament.m_iLeagueId == leagueId || tournament.m_iSecondLeagueId == leagueId)
        return true;
    return tournament.IsClubTournament() && tournament.IncludesLeague(leagueId);
}

QString teamLink(const CTeam* team, bool national, bool scoredMore)
{
    if (!team)
        return kNoTeam;
    return (national ? QStringLiteral("<a href=nationalteam#") : QStringLiteral("<a href=Team#")) +
           QString::number(team->id) + kLinkStyle.arg(QLatin1String(scoredMore ? kWinnerColour : kColour)) +
           team->GetFullName() + QStringLiteral("</a>");
}

// "Tournament" for every tournament game except those of the team's own league playoffs, whose type is named.
QString typeText(const Game& game, const CTournament* tournament, const CTeam& team)
{
    const bool ownPlayoffs = tournament && tournament->IsPlayoffType() && tournament->m_iLeagueId == team.leagueId;
    if (tournament && CLeague::get(team.leagueId) && !ownPlayoffs)
        return QCoreApplication::translate("TeamScheduleScreen", "Tournament");
    return game.GetTypeName();
}

}  // namespace

QString teamScheduleResult(const Game& game, const CTeam* team)
{
    if (!team || !involves(game, *team))
        return QString();
    if (!game.m_bPlayed)
        return QStringLiteral("-");
    const bool home = int(game.m_nHomeTeamId) == team->id;
    const int own = home ? game.m_nHomeGoals : game.m_nAwayGoals;
    const int other = home ? game.m_nAwayGoals : game.m_nHomeGoals;
    if (own == other)
        return QStringLiteral("T");
    const QString letter = own > other ? QStringLiteral("W") : QStringLiteral("L");
    if (game.HasShootout())
        return QStringLiteral("SO") + letter;
    if (game.HasOvertime())
        return QStringLiteral("OT") + letter;
    return letter;
}

TeamSchedule teamScheduleRows(const CTeam* team)
{
    TeamSchedule schedule;
    if (!team)
        return schedule;
    const bool national = team->teamType == TEAM_TYPE_NATIONAL;
    QVector<Found> found;
    if (team->teamType == TEAM_TYPE_CLUB) {
        const CLeague* league = CLeague::get(team->leagueId);
        if (!league)
            return schedule;
        collect(found, league->m_lGames, *team, -1);
        for (int t = 0; t < g_TournamentList.size(); ++t) {
            const CTournament* tournament = g_TournamentList.at(t);
            if (tournament && clubPlaysIn(*tournament, team->leagueId))
                collectTournament(found, *tournament, *team, t);
        }
    } else if (national) {
        for (int t = 0; t < g_TournamentList.size(); ++t) {
            const CTournament* tournament = g_TournamentList.at(t);
            if (tournament && tournament->IsNationalTeamTournament())
                collectTournament(found, *tournament, *team, t);
        }
    }
    schedule.shown = true;
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.game->m_Date < b.game->m_Date; });

    const QList<CTeam*>& teams = national ? g_NationalTeamList : g_TeamList;
    auto teamOf = [&teams](int id) { return id >= 0 && id < teams.size() ? teams.at(id) : nullptr; };
    schedule.rows.reserve(found.size());
    for (const Found& f : found) {
        const Game& game = *f.game;
        TeamScheduleRow row;
        row.game = f.game;
        row.tournament = f.tournament;
        row.away = teamOf(game.m_nAwayTeamId);
        row.home = teamOf(game.m_nHomeTeamId);
        row.date = shortDateText(game.m_Date);
        row.type = typeText(game, f.tournament >= 0 ? g_TournamentList.at(f.tournament) : nullptr, *team);
        row.awayLink = teamLink(row.away, national, game.m_nAwayGoals > game.m_nHomeGoals);
        row.homeLink = teamLink(row.home, national, game.m_nHomeGoals > game.m_nAwayGoals);
        row.result = teamScheduleResult(game, team);
        const QString score =
            game.m_bPlayed ? QStringLiteral("%1 - %2").arg(game.m_nAwayGoals).arg(game.m_nHomeGoals) : QStringLiteral("-");
        // The link names the game by its place in its list and the tournament by its place in the tournament list:
        // the editions of one competition share a key, and each keeps its own games.
        row.scoreLink = QStringLiteral("<a href=Score#%1_%2_%3").arg(f.index).arg(f.tournament).arg(game.m_nType) +
                        kLinkStyle.arg(QLatin1String(kColour)) + score + QStringLiteral("</a>");
        schedule.rows.append(row);
    }
    return schedule;
}

int teamScheduleScrollRow(const TeamSchedule& schedule, int rememberedRow)
{
    if (rememberedRow > 0 && rememberedRow < schedule.rows.size())
        return rememberedRow;
    for (int i = schedule.rows.size() - 1; i >= 0; --i)
        if (schedule.rows.at(i).game->m_bPlayed)
            return i;
    return -1;
}

TeamScheduleLinkAction teamScheduleLinkAction(const QString& link, int leagueId)
{
    TeamScheduleLinkAction action;
    const int hash = link.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash + 1 >= link.size())
        return action;
    const QString rest = link.mid(hash + 1);
    bool ok = false;
    if (link.contains(QLatin1String("Team")) || link.contains(QLatin1String("nationalteam"))) {
        const bool national = !link.contains(QLatin1String("Team"));
        const int id = rest.toInt(&ok);
        if (!ok || id < 0)
            return action;
        const CTeam* team = national ? CTeam::getNational(id) : CTeam::get(id);
        if (!team)
            return action;
        action.kind = TeamScheduleLinkAction::OpenRoster;
        action.number = id;
        action.national = national;
        return action;
    }
    if (!link.contains(QLatin1String("Score")))
        return action;
    const QStringList parts = rest.split(QLatin1Char('_'));
    if (parts.size() != 3)
        return action;
    const int gameIndex = parts.at(0).toInt(&ok);
    if (!ok || gameIndex < 0)
        return action;
    const int tournament = parts.at(1).toInt(&ok);
    if (!ok || tournament < -1)
        return action;
    // Only an All-Star game is looked up by its type; every other game by its list.
    const int type = parts.at(2).toInt() == GAME_ALL_STAR ? int(GAME_ALL_STAR) : -1;
    // A tournament index that names no tournament finds no game rather than a league game.
    if (tournament >= 0 && !CTournament::get(tournament))
        return action;
    const Game* game = Game::get(leagueId, tournament, gameIndex, type);
    if (!game || !game->m_bPlayed)
        return action;
    action.kind = TeamScheduleLinkAction::OpenBoxScore;
    action.number = gameIndex;
    action.tournament = tournament;
    action.allStar = type == GAME_ALL_STAR;
    return action;
}
