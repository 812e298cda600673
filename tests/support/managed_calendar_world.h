// The fixture world with a human manager of its first club, a league-event calendar of its own, game settings and
// games added for the test; everything is put back when it goes away.
#pragma once

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace rkv_test {

class ManagedCalendarWorld
{
public:
    explicit ManagedCalendarWorld(int teamCount = 4)
        : world(teamCount), m_previousCalendar(leagueEventCalendar()), m_previousSettings(g_GameSettings)
    {
        setLeagueEventCalendar(&events);
        g_GameSettings = &settings;
        settings.challenge_mode = false;
        manager = new CPersonal;
        manager->teamId = world.teams.first()->GetId();
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
    }
    ~ManagedCalendarWorld()
    {
        setLeagueEventCalendar(m_previousCalendar);
        qDeleteAll(events);
        g_GameSettings = m_previousSettings;
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
        for (Game* game : qAsConst(games))
            world.league->m_lGames.removeAll(game);
        qDeleteAll(games);
    }
    ManagedCalendarWorld(const ManagedCalendarWorld&) = delete;
    ManagedCalendarWorld& operator=(const ManagedCalendarWorld&) = delete;

    static QDate today() { return FixtureWorld::kToday; }

    // An event of the first league (or of `league`, -1 every league) so many days from today.
    LeagueEvent* addEvent(int daysFromToday, int type, const QString& text = QStringLiteral("Event"), int league = 0)
    {
        auto* event = new LeagueEvent;
        event->date = today().addDays(daysFromToday);
        event->type = type;
        event->league = league;
        event->text = text;
        event->index = events.size();
        events.append(event);
        return event;
    }
    // An unplayed game of the first league between two club ids so many days from today.
    Game* addGame(int daysFromToday, int home, int away)
    {
        auto* game = new Game;
        game->m_Date = today().addDays(daysFromToday);
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_bPlayed = false;
        world.league->m_lGames.append(game);
        games.append(game);
        return game;
    }

    FixtureWorld world;
    QList<LeagueEvent*> events;
    QList<Game*> games;
    GameSettings settings;
    CPersonal* manager = nullptr;

private:
    QList<LeagueEvent*>* m_previousCalendar;
    GameSettings* m_previousSettings;
};

}  // namespace rkv_test
