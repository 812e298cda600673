// CTournament: the champion and runner-up of an edition and the qualification rule of each type.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <initializer_list>

// Works out who won or lost a tournament's deciding round, and which qualification rule a
// tournament type falls under. GetChampion chooses the deciding round by type and by which lists
// are filled, measures its series against the wins the round needs, and gives a team id, or -1
// while there is no result. Types 30 and 95 compare two semi-final winners by seed, and a
// competition without a final can fall back on its group table.
TournamentTableServices g_TournamentTableServices;

void calculateOwnParticipants(CTournament& tournament)
{
    tournament.CalculateParticipants();
}

namespace {

// The side that has reached the wins the round needs while the other has not: 1 or 2, 0 while undecided.
int decidedSide(const TournamentSeries& series, uint8_t format)
{
    // Reaching the needed wins is not enough, the other side must also have fewer: with format 4,
    // 4-2 gives side 1 while 4-4 stays undecided.
    if (series.m_iWins1 >= format && series.m_iWins2 < series.m_iWins1)
        return 1;
    if (series.m_iWins2 >= format && series.m_iWins1 < series.m_iWins2)
        return 2;
    return 0;
}

int32_t idOf(const CTeam* team)
{
    return team ? team->id : -1;
}

// Champion or runner-up of one series of a round by that round's format.
int32_t seriesResult(const QList<TournamentSeries>& round, uint8_t format, bool runnerUp)
{
    if (round.isEmpty())
        return -1;
    const TournamentSeries& series = round.first();
    const int side = decidedSide(series, format);
    if (side == 0)
        return -1;
    const bool firstWon = side == 1;
    // The inequality swaps the pick for the runner-up: if side 1 won and runnerUp is set, true !=
    // true is false and team 2 is returned.
    return idOf(firstWon != runnerUp ? series.m_pTeam1 : series.m_pTeam2);
}

int32_t seedOf(const CTournament& tournament, const CTeam* team)
{
    return tournament.GetSeed(idOf(team));
}

}  // namespace

int32_t CTournament::GetChampion(bool runnerUp, int32_t season) const
{
    if (m_iType == 30 || m_iType == 95) {
        // Two semi-final winners; the better seed is the champion.
        if (m_lRound1.size() < 2)
            return -1;
        const uint8_t format = GetRoundFormat(ROUND_SEMI_FINALS);
        const int side0 = decidedSide(m_lRound1.at(0), format);
        const int side1 = decidedSide(m_lRound1.at(1), format);
        if (side0 == 0 || side1 == 0)
            return -1;
        const CTeam* winner0 = side0 == 1 ? m_lRound1.at(0).m_pTeam1 : m_lRound1.at(0).m_pTeam2;
        const CTeam* winner1 = side1 == 1 ? m_lRound1.at(1).m_pTeam1 : m_lRound1.at(1).m_pTeam2;
        // The smaller seed number is the better one, and equal seeds favour the winner of the
        // first semi-final.
        const bool firstIsChampion = seedOf(*this, winner0) <= seedOf(*this, winner1);
        const CTeam* champion = firstIsChampion ? winner0 : winner1;
        const CTeam* other = firstIsChampion ? winner1 : winner0;
        return idOf(runnerUp ? other : champion);
    }
    if (m_iType == 63)
        return seriesResult(m_lRound2, GetRoundFormat(ROUND_QUARTER_FINALS), runnerUp);
    if (!m_lRound0.isEmpty())
        return seriesResult(m_lRound0, GetRoundFormat(ROUND_FINAL), runnerUp);
    // Reached only without a final. Entries in group list 2 or 3 rule the table out as the
    // deciding stage.
    if (HasGroupStage() && m_lGroup2.isEmpty() && m_lGroup3.isEmpty()) {
        // A negative season selects the current calendar year.
        if (season < 0)
            season = g_WorldState ? g_WorldState->current_date.year() : 0;
        QList<CTeam*> table;
        GetGroupTable(table, 1, uint16_t(season));
        const int place = runnerUp ? 1 : 0;
        return place < table.size() ? idOf(table.at(place)) : -1;
    }
    return -1;
}

int32_t CTournament::QualificationRuleOfType(int32_t type)
{
    // The first number of a row is the rule returned for all its members: type 90 gives 6, type 17
    // gives 15, and type 25, in no row, gives -1. Keep a type in one row, since the first match
    // wins.
    static const std::initializer_list<std::initializer_list<int32_t>> kRules = {
        {0},       {1, 18},   {2, 3, 19}, {4, 20},      {5},
        {6, 7, 90}, {8, 9, 11}, {10},      {12, 79, 80}, {13, 14, 23},
        {15, 16, 17, 26, 33, 35, 36, 84, 95, 98},
        {21, 22, 28, 29, 82, 87},
        {24},      {38},      {71, 76},   {72, 73, 74}, {78, 97},
        {86, 88},  {89},      {91},       {93}};
    for (const auto& types : kRules)
        for (int32_t member : types)
            if (member == type)
                return *types.begin();
    return -1;
}
