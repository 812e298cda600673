// A club's conference and division of a historical season record, by the names of its league's historical lists.
#include "database/historical_world.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

TEST(HistoricalSeasonStructure, AClubTakesTheSlotsNamedByItsRecordAndAnUnknownIndexNamesNone)
{
    auto* league = new CLeague;
    league->m_iId = 0;
    league->m_vHistoricalConferenceNames = {QStringLiteral("East"), QString(), QStringLiteral("West"), QString()};
    league->m_nHistoricalConferenceCount = 2;
    league->m_vHistoricalDivisionNames = {QStringLiteral("Lakes"), QStringLiteral("LAK"), QStringLiteral("Coast"),
                                          QStringLiteral("CST")};
    league->m_nHistoricalDivisionCount = 2;
    league->m_vConferenceNames = {QStringLiteral("West"), QStringLiteral("East"), QString(), QString()};
    league->m_vDivisionNames = {QStringLiteral("Coast"), QString(), QStringLiteral("Lakes"), QString()};
    g_LeagueList.append(league);

    const struct
    {
        int32_t conference;
        int32_t division;
        int32_t wantConference;
        int32_t wantDivision;
    } cases[] = {
        {0, 0, 1, 2},    // East, Lakes
        {1, 1, 0, 0},    // West, Coast
        {-1, -1, 7, 7},  // no entry: the club keeps its own
        {9, 40, -1, -1}, // past the historical names: no slot, not an unused one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conference << "/" << c.division);
        CTeam team;
        team.conferenceIndex = 7;
        team.divisionIndex = 7;
        TeamSeasonRecord record;
        record.leagueId = 0;
        record.conferenceIndex = c.conference;
        record.divisionIndex = c.division;
        historical_world::placeInSeasonStructure(team, record);
        EXPECT_EQ(team.conferenceIndex, c.wantConference);
        EXPECT_EQ(team.divisionIndex, c.wantDivision);
    }
    g_LeagueList.removeAll(league);
    delete league;
}

}  // namespace
