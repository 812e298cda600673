// A league with a past for the league history tests: conferences, divisions, a farm club, two archived seasons,
// a playoff tournament, a relegation round and a national-team tournament of type 40 with two editions.
#pragma once

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDate>
#include <QtCore/QList>

namespace rkv_test {

// Added to a fixture world of six clubs (FixtureWorld(6), or the open game's world), 15 August 2020 (season 2020):
//   league 0 "the league", six clubs (teams 0-5): conference 0 "East" (divisions 0 "North": clubs 0, 1; 1 "South":
//            club 2), conference 1 "West" (divisions 2 "Pacific": clubs 3, 4; 3 "Central": club 5)
//   league 1 the farm league, two clubs (teams 6, 7); club 6 is the farm club of club 0
//   archived seasons 2018 and 2019 of league 0: a season record for each of the six clubs (club `i` of season y
//            won 10 + i games and lost 20 - i); champions: club 1 in 2018, club 0 in 2019; the league's season
//            table lists both years with historical conferences "Eastern", "Western" and divisions "Northern",
//            "Southern", "Coastal", "Inland" (the clubs' present conference and division slots)
//   tournaments  0 the running playoffs of league 0 (type 0, final club 0 against club 1, 4-1)
//                1 the relegation round of leagues 0 and 1 (type 25)
//                2, 3 the editions of a national-team tournament of type 40 (key 400, "Nations Cup"): started
//                May 2019 (season 2018, Canada over Sweden) and May 2020 (season 2019, Sweden over Canada,
//                bronze to Finland)
//   national teams  0 Canada, 1 Sweden, 2 Finland, 3 Japan; each with competition records of both editions
class LeagueHistoryWorld
{
public:
    static constexpr int kPlayoffs = 0;
    static constexpr int kRelegation = 1;
    static constexpr int kNationsCup2018 = 2;
    static constexpr int kNationsCup2019 = 3;
    static constexpr int kNationsCupKey = 400;

    explicit LeagueHistoryWorld(FixtureWorld& fixtureWorld) : world(fixtureWorld)
    {
        farmLeague = world.addLeague(2);
        CLeague* league = world.league;
        league->SetConferenceName(0, QStringLiteral("East"));
        league->SetConferenceName(1, QStringLiteral("West"));
        const char* divisions[] = {"North", "South", "Pacific", "Central"};
        for (int d = 0; d < 4; ++d)
            league->SetDivisionName(uint16_t(d), QLatin1String(divisions[d]));
        const int conference[] = {0, 0, 0, 1, 1, 1};
        const int division[] = {0, 0, 1, 2, 2, 3};
        for (int i = 0; i < 6; ++i) {
            world.teams.at(i)->conferenceIndex = conference[i];
            world.teams.at(i)->divisionIndex = division[i];
        }
        world.teams.at(6)->parentTeams[0] = world.teams.at(0)->id;
        // The names the conferences and divisions had in the archived seasons.
        league->m_vHistoricalConferenceNames = {QStringLiteral("Eastern"), QString(), QStringLiteral("Western"),
                                                QString()};
        league->m_nHistoricalConferenceCount = 2;
        league->m_vHistoricalDivisionNames = {QStringLiteral("Northern"), QStringLiteral("NOR"),
                                              QStringLiteral("Southern"), QStringLiteral("SOU"),
                                              QStringLiteral("Coastal"),  QStringLiteral("COA"),
                                              QStringLiteral("Inland"),   QStringLiteral("INL")};
        league->m_nHistoricalDivisionCount = 4;
        for (int year : {2018, 2019}) {
            addSeasonRow(year);
            for (int i = 0; i < 6; ++i)
                addSeasonRecord(world.teams.at(i), year, (year == 2018 && i == 1) || (year == 2019 && i == 0));
        }

        auto* playoffs = addTournament(0, QStringLiteral("Playoffs"), QDate(2021, 4, 1));
        playoffs->m_iLeagueId = league->m_iId;
        playoffs->m_lRound0.append(TournamentSeries{world.teams.at(0), world.teams.at(1), 4, 1});
        auto* relegation = addTournament(25, QStringLiteral("Relegation"), QDate(2021, 4, 1));
        relegation->m_iLeagueId = league->m_iId;
        relegation->m_iSecondLeagueId = farmLeague->m_iId;

        const char* nations[] = {"Canada", "Sweden", "Finland", "Japan"};
        for (int i = 0; i < 4; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->teamType = TEAM_TYPE_NATIONAL;
            team->name = QLatin1String(nations[i]);
            team->abbreviation = QString(QLatin1String(nations[i])).left(3).toUpper();
            g_NationalTeamList.append(team);
        }
        auto* cup2018 = addTournament(40, QStringLiteral("Nations Cup"), QDate(2019, 5, 1));
        auto* cup2019 = addTournament(40, QStringLiteral("Nations Cup"), QDate(2020, 5, 1));
        for (CTournament* cup : {cup2018, cup2019}) {
            cup->m_iKey = kNationsCupKey;
            cup->m_bArchived = cup == cup2018;
        }
        cup2018->m_lRound0.append(TournamentSeries{g_NationalTeamList.at(0), g_NationalTeamList.at(1), 1, 0});
        cup2019->m_lRound0.append(TournamentSeries{g_NationalTeamList.at(1), g_NationalTeamList.at(0), 1, 0});
        cup2019->m_lRound0.append(TournamentSeries{g_NationalTeamList.at(2), g_NationalTeamList.at(3), 1, 0});
        for (int year : {2018, 2019})
            for (int i = 0; i < 4; ++i)
                addCompetitionRecord(g_NationalTeamList.at(i), year, 3 - i + (year - 2018), i + 1);
    }

    LeagueHistoryWorld(const LeagueHistoryWorld&) = delete;
    LeagueHistoryWorld& operator=(const LeagueHistoryWorld&) = delete;
    ~LeagueHistoryWorld()
    {
        for (CTournament* t : tournaments)
            g_TournamentList.removeAll(t);
        qDeleteAll(tournaments);
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        g_NationalTeamsView = false;
        g_CurrentTournamentIndex = -1;
    }

    CLeague* league() const { return world.league; }
    CTeam* club(int i) const { return world.teams.at(i); }
    CTournament* tournament(int i) const { return tournaments.at(i); }

    // A season record of the club in league 0: 10 + club index wins, 20 - index losses, goals and chances.
    TeamSeasonRecord* addSeasonRecord(CTeam* team, int year, bool champion)
    {
        const int i = world.teams.indexOf(team);
        auto* r = new TeamSeasonRecord(team->id);
        r->seasonYear = year;
        r->leagueId = world.league->m_iId;
        r->name = team->name;
        r->nickname = team->nickname;
        r->abbreviation = team->abbreviation;
        r->conferenceIndex = team->conferenceIndex;
        r->divisionIndex = team->divisionIndex;
        r->regulationWins = uint16_t(10 + i);
        r->regulationLosses = uint16_t(20 - i);
        r->points = uint16_t(2 * (10 + i));
        r->averageAttendance = 10000 + 100 * i;
        r->champion = champion;
        r->playoffParticipant = i < 4;
        r->standingsPosition = uint16_t(6 - i);
        uint16_t* c = r->statLine.statCounters;
        c[TeamCounter::Goals] = uint16_t(80 + i);
        c[TeamCounter::GoalsAgainst] = uint16_t(90 - i);
        c[TeamCounter::PenaltyMinutes] = uint16_t(300 + 10 * i);
        c[TeamCounter::PowerPlayGoals] = uint16_t(20 + i);
        c[TeamCounter::PowerPlayGoalsAgainst] = uint16_t(15);
        c[TeamCounter::ShorthandedGoals] = uint16_t(2);
        c[TeamCounter::ShorthandedGoalsAgainst] = uint16_t(3);
        c[TeamCounter::PowerPlayChances] = uint16_t(100);
        c[TeamCounter::TimesShorthanded] = uint16_t(100);
        team->seasonRecords.append(r);
        return r;
    }

    // A row of the league's season table for the year: historical conferences 0 and 1, divisions 0 to 3.
    void addSeasonRow(int year)
    {
        CLeague* league = world.league;
        const int first = league->m_nSeasonTableRows * CLeague::kSeasonTableColumns;
        league->m_vSeasonTable.resize(first + CLeague::kSeasonTableColumns);
        for (int c = 0; c < CLeague::kSeasonTableColumns; ++c)
            league->m_vSeasonTable[first + c] = 9999;
        league->m_vSeasonTable[first] = uint16_t(year);
        league->m_vSeasonTable[first + 1] = 0;
        league->m_vSeasonTable[first + 2] = 1;
        for (int d = 0; d < 4; ++d)
            league->m_vSeasonTable[first + 9 + d] = uint16_t(d);
        ++league->m_nSeasonTableRows;
    }

    CTournament* addTournament(int type, const QString& name, const QDate& start)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = 100 + t->m_iId;
        t->m_iType = type;
        t->m_sName = name;
        t->m_dateStart = start;
        t->m_bNotHeld = false;
        t->m_bArchived = false;
        g_TournamentList.append(t);
        tournaments.append(t);
        return t;
    }

    static void addCompetitionRecord(CTeam* team, int year, int wins, int losses)
    {
        auto* record = new TeamStatLine;
        record->season = uint16_t(year);
        record->tournamentId = kNationsCupKey;
        record->regulationWins = uint16_t(wins);
        record->regulationLosses = uint16_t(losses);
        record->statCounters[TeamCounter::Goals] = uint16_t(3 * wins + 2);
        record->statCounters[TeamCounter::GoalsAgainst] = uint16_t(2 * losses);
        record->statCounters[TeamCounter::PenaltyMinutes] = uint16_t(10 * (wins + losses));
        record->statCounters[TeamCounter::PowerPlayGoals] = uint16_t(wins);
        record->statCounters[TeamCounter::PowerPlayChances] = uint16_t(team->id == 3 ? 0 : 10);
        record->statCounters[TeamCounter::TimesShorthanded] = uint16_t(team->id == 3 ? 0 : 8);
        record->statCounters[TeamCounter::PowerPlayGoalsAgainst] = uint16_t(losses);
        team->competitionRecords.append(record);
    }

    FixtureWorld& world;
    CLeague* farmLeague = nullptr;
    QList<CTournament*> tournaments;
};

}  // namespace rkv_test
