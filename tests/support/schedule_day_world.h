// A few days of schedule on the fixture league for the schedule screen's tests: league games, a playoff round of
// the league, a club cup it takes part in, another league's round, a national-team tournament and an All-Star game,
// with the human manager in charge of the first club and the first national team.
#pragma once

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <memory>

namespace rkv_test {

// On the world's date D (FixtureWorld::kToday), Y the day before, T the day after; clubs c0..c5, national teams
// n0..n3, All-Star teams a0, a1; "x at y" is away team x, home team y.
//
//   league games   0 Y c2 at c3 (3-2)   1 D c0 at c1   2 D c2 at c3   3 T c4 at c5   4 D c4 at c5
//                  5 Y c0 at c4 (1-4)   6 Y c1 at c5 (2-3 after overtime)
//   tournament 0   the league's playoffs (type 17): 0 T c1 at c2, 1 D c3 at c1
//   tournament 1   another league's playoffs (type 17, league 7): 0 D c4 at c5
//   tournament 2   a continental club cup (type 81) run by league 7 with c5 among its clubs: 0 D c5 at c2
//   tournament 3   a national-team championship (type 40): 0 D n1 at n0, 1 D n2 at n3, 2 Y n0 at n2 (1-2)
//   All-Star       0 D a0 at a1
//
// On D the league shows league games 1, 2 and 4, playoff game 1, the cup game and the All-Star game, in that order.
class ScheduleDayWorld
{
public:
    static constexpr int kClubs = 6;
    static constexpr int kForeignLeague = 7;

    explicit ScheduleDayWorld(FixtureWorld& world) : m_world(world)
    {
        league = world.league;
        leagueIndex = g_LeagueList.indexOf(league);
        const QColor colours[] = {QColor(0, 45, 98),  QColor(200, 16, 46), QColor(0, 104, 71),
                                  QColor(120, 0, 30), QColor(240, 180, 0), QColor(20, 20, 20)};
        for (int i = 0; i < world.teams.size(); ++i)
            world.teams.at(i)->logo = std::make_unique<QImage>(logo(colours[i % 6]));
        const char* nations[] = {"Canada", "Sweden", "Finland", "Japan"};
        for (int i = 0; i < 4; ++i)
            nationals.append(extraTeam(g_NationalTeamList, TEAM_TYPE_NATIONAL, nations[i], colours[i + 2]));
        allStars.append(extraTeam(g_AllStarTeamList, TEAM_TYPE_ALL_STAR, "Eastern Stars", colours[0]));
        allStars.append(extraTeam(g_AllStarTeamList, TEAM_TYPE_ALL_STAR, "Western Stars", colours[1]));

        const QDate d = day;
        const QDate y = d.addDays(-1);
        const QDate t = d.addDays(1);
        QList<Game*>& own = league->m_lGames;
        played(add(own, y, club(2), club(3), GAME_REGULAR_SEASON), {{1, 2}, {1, 3}, {2, 2}, {3, 3}, {3, 2}}, 2, 3);
        add(own, d, club(0), club(1), GAME_REGULAR_SEASON);
        add(own, d, club(2), club(3), GAME_REGULAR_SEASON);
        add(own, t, club(4), club(5), GAME_REGULAR_SEASON);
        add(own, d, club(4), club(5), GAME_REGULAR_SEASON);
        played(add(own, y, club(0), club(4), GAME_REGULAR_SEASON), {{1, 4}, {2, 0}, {2, 4}, {3, 4}, {3, 4}}, 4, 1);
        played(add(own, y, club(1), club(5), GAME_REGULAR_SEASON),
               {{1, 1}, {1, 5}, {2, 5}, {3, 1}, {4, 5}}, 3, 2);

        playoffs = tournament(17, league->m_iId, "League Final Series");
        add(playoffs->m_lGames, t, club(1), club(2), GAME_PLAYOFFS);
        add(playoffs->m_lGames, d, club(3), club(1), GAME_PLAYOFFS);
        foreign = tournament(17, kForeignLeague, "Foreign Final Series");
        add(foreign->m_lGames, d, club(4), club(5), GAME_PLAYOFFS);
        cup = tournament(81, kForeignLeague, "Continental Cup");
        cup->m_lParticipants.append(world.teams.at(5));
        add(cup->m_lGames, d, club(5), club(2), GAME_PLAYOFFS);
        national = tournament(40, -1, "Northern Championship");
        add(national->m_lGames, d, 1, 0, GAME_NATIONAL_TOURNAMENT);
        add(national->m_lGames, d, 2, 3, GAME_NATIONAL_TOURNAMENT);
        played(add(national->m_lGames, y, 0, 2, GAME_NATIONAL_TOURNAMENT), {{1, 2}, {2, 2}, {2, 0}}, 2, 1);

        add(league->m_lAllStarGames, d, 0, 1, GAME_ALL_STAR);

        manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = world.teams.at(0)->id;
        manager->nationalTeamId = 0;
        manager->humanManager = true;
        manager->coachGames = false;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
        g_CurrentLeagueId = uint16_t(leagueIndex);
        g_CurrentTournamentIndex = -1;
    }

    ~ScheduleDayWorld()
    {
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        qDeleteAll(league->m_lAllStarGames);
        league->m_lAllStarGames.clear();
        for (CTournament* t : qAsConst(g_TournamentList))
            qDeleteAll(t->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        qDeleteAll(g_AllStarTeamList);
        g_AllStarTeamList.clear();
        g_PersonalList.removeOne(manager);
        delete manager;
        g_CurrentManagerIndex = -1;
        g_CurrentLeagueId = 0xFFFF;
        g_CurrentTournamentIndex = -1;
        g_CurrentGameIndex = -1;
        g_ScheduleDate = QDate();
    }
    ScheduleDayWorld(const ScheduleDayWorld&) = delete;
    ScheduleDayWorld& operator=(const ScheduleDayWorld&) = delete;

    int club(int i) const { return m_world.teams.at(i)->id; }

    const QDate day = FixtureWorld::kToday;
    CLeague* league = nullptr;
    int leagueIndex = -1;
    CTournament* playoffs = nullptr;  // index 0
    CTournament* foreign = nullptr;   // index 1
    CTournament* cup = nullptr;       // index 2
    CTournament* national = nullptr;  // index 3
    QList<CTeam*> nationals;
    QList<CTeam*> allStars;
    CPersonal* manager = nullptr;

private:
    struct Goal
    {
        int period;
        int team;
    };

    static Game* add(QList<Game*>& list, const QDate& date, int away, int home, GameType type)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_iId = list.size();
        game->m_nAwayTeamId = uint16_t(away);
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nType = type;
        list.append(game);
        return game;
    }
    static void played(Game* game, const QList<Goal>& goals, int homeGoals, int awayGoals)
    {
        for (const Goal& goal : goals) {
            GameEvent event;
            event.m_nKind = 2;
            event.m_nPeriod = uint16_t(goal.period);
            event.m_nTeamId = uint16_t(goal.team);
            game->AppendEvent(event);
        }
        game->m_bPlayed = true;
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
    }
    static CTournament* tournament(int32_t type, int32_t leagueId, const char* name)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iLeagueId = leagueId;
        t->m_iSecondLeagueId = -1;
        t->m_sName = QLatin1String(name);
        g_TournamentList.append(t);
        return t;
    }
    static CTeam* extraTeam(QList<CTeam*>& list, uint16_t type, const char* name, const QColor& colour)
    {
        auto* team = new CTeam;
        team->id = list.size();
        team->teamType = type;
        team->name = QLatin1String(name);
        team->logo = std::make_unique<QImage>(logo(colour));
        list.append(team);
        return team;
    }
    static QImage logo(const QColor& colour)
    {
        QImage image(90, 90, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(QPen(QColor(240, 240, 240), 6));
        painter.drawEllipse(4, 4, 82, 82);
        return image;
    }

    FixtureWorld& m_world;
};

}  // namespace rkv_test
