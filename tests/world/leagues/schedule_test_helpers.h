// Helpers of the season-calendar tests: leagues of a given shape, an event calendar and a captured trace log.
#pragma once

#include "foundation/trace_log.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "world/leagues/league_test_helpers.h"
#include "support/test_environment.h"
#include "world/leagues/game.h"
#include "world/leagues/league_event.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtCore/QUuid>

namespace rkv_test {

// A LeagueWorld that also owns the leagues' games, the tournaments, the all-star teams and an installed
// calendar of league events.
class ScheduleWorld : public LeagueWorld
{
public:
    ScheduleWorld() : m_previousCalendar(leagueEventCalendar()) { setLeagueEventCalendar(&events); }
    ~ScheduleWorld()
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_AllStarTeamList);
        g_AllStarTeamList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        qDeleteAll(events);
    }

    // A league whose teams are spread over `conferences` conferences of `divisionsPerConference` named
    // divisions each (conference c owns the division slots 4c..4c+3), `teams` teams in turn, each with an arena.
    CLeague* addShapedLeague(int teams, uint16_t gamesPerTeam, int conferences, int divisionsPerConference,
                             bool divisionsWithoutConferences = false)
    {
        CLeague* league = addLeague(gamesPerTeam);
        league->m_bPlayable = true;
        for (int c = 0; c < conferences; ++c)
            league->SetConferenceName(uint16_t(c), QStringLiteral("Conference %1").arg(c + 1));
        const int groups = divisionsWithoutConferences ? divisionsPerConference : conferences * divisionsPerConference;
        for (int g = 0; g < groups; ++g)
            league->SetDivisionName(uint16_t(slotOf(g, divisionsPerConference, divisionsWithoutConferences)),
                                    QStringLiteral("Division %1").arg(g + 1));
        for (int i = 0; i < teams; ++i) {
            CTeam* team = addTeam(league->m_iId);
            team->name = QStringLiteral("Team%1").arg(team->id);
            team->arenaId = addArena(10000 + i)->id;
            if (groups > 0) {
                const int g = i % groups;
                team->divisionIndex = slotOf(g, divisionsPerConference, divisionsWithoutConferences);
                team->conferenceIndex = divisionsWithoutConferences ? -1 : g / divisionsPerConference;
            } else if (conferences > 0) {
                team->conferenceIndex = i % conferences;
            }
        }
        return league;
    }

    LeagueEvent* addEvent(const QDate& date, int32_t type, int32_t league, int32_t parameter = -1)
    {
        return addLeagueEvent(events, date, type, league, QStringLiteral("event"), parameter);
    }

    QList<LeagueEvent*> events;

private:
    static int slotOf(int group, int perConference, bool flat)
    {
        return flat ? group : (group / perConference) * 4 + group % perConference;
    }

    QList<LeagueEvent*>* m_previousCalendar;
};

// Turns the trace log on and writes it into a file of its own, whose text the test can read.
class TraceCapture
{
public:
    TraceCapture()
        : m_previous(g_trace_mode),
          m_path(ProgramEnvironment::homeFolder() + QStringLiteral("/trace-") +
                 QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt"))
    {
        g_trace_mode = true;
        openTraceFile(m_path);
    }
    ~TraceCapture()
    {
        closeTraceFile();
        g_trace_mode = m_previous;
        QFile::remove(m_path);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    QString text() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

private:
    bool m_previous;
    QString m_path;
};

}  // namespace rkv_test
