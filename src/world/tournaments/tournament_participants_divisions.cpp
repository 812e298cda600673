// CTournament: league playoffs whose brackets are filled division by division or conference by conference.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;

void trace(const char* routine, const char* problem)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 -> %2").arg(QLatin1String(routine), QLatin1String(problem)));
}

// Creates the round and pairs the teams at the given list positions, series by series; a position past the
// list's end (a league short of teams) leaves that place open.
void pairRound(CTournament& tournament, uint16_t round, const QList<CTeam*>& teams, Pairs pairs)
{
    QList<TournamentSeries>* series = NewRound(tournament, round);
    int index = 0;
    for (const auto& pair : pairs)
        SetSeries(series, index++, BracketTeam(teams, pair.first), BracketTeam(teams, pair.second));
}

// The first round's participants: each group's best teams, group slot by group slot. quota > 0 is a fixed
// number per group slot, otherwise the bracket is shared out over the groups in use. False when there is no
// league or no group to share out, in which case nothing is built: there is no bracket to fill.
bool takeGroupParticipants(CTournament& tournament, const char* routine, BracketGroup group, int bracketSize,
                           int quota = 0)
{
    CLeague* league = BracketLeague(tournament.m_iLeagueId);
    if (!league) {
        trace(routine, "LEAGUE MISSING");
        return false;
    }
    const bool byDivision = group == BracketGroup::Division;
    const uint16_t groups = byDivision ? league->GetNumberOfDivisions() : league->GetNumberOfConferences();
    if (groups == 0) {
        trace(routine, "GROUPS MISSING");
        return false;
    }
    QList<CTeam*> teams = SeededLeagueTeams(
        league, byDivision ? StandingsScope::PerDivision : StandingsScope::PerConference, 1);
    if (quota > 0)
        TakeFixedGroupQuota(tournament, teams, quota, group);
    else
        TakeGroupQuota(tournament, teams, bracketSize, group, *league);
    if (tournament.m_lParticipants.size() < bracketSize)
        trace(routine, "TEAMS MISSING");
    return true;
}

// A round after the first pairs the winners as the bracket says, and the better record of each pair has home ice:
// the team placed higher in the whole league's table goes first in its series.
void pairRoundBetterPlacedFirst(CTournament& tournament, uint16_t round, const QList<CTeam*>& teams, Pairs pairs)
{
    CalculateScopeStandings(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, 0);
    QList<TournamentSeries>* series = NewRound(tournament, round);
    int index = 0;
    for (const auto& pair : pairs)
        SetSeriesBetterPlacedFirst(series, index++, BracketTeam(teams, pair.first), BracketTeam(teams, pair.second));
}

// The final: the better record of the two finalists has home ice.
void buildFinalBetterPlacedFirst(CTournament& tournament, bool upsetCheck = true)
{
    BuildFinal(tournament, upsetCheck);
    FinalistsBetterPlacedFirst(tournament, 0);
}

// The semi-finals and the final of the eight- and sixteen-team formats: winners paired in series order.
bool buildLaterRound(CTournament& tournament, uint16_t round)
{
    switch (round) {
    case ROUND_SEMI_FINALS:
        pairRoundBetterPlacedFirst(tournament, ROUND_SEMI_FINALS, AdvanceSeriesWinners(tournament.m_lRound2),
                                   {{0, 1}, {2, 3}});
        return true;
    case ROUND_FINAL:
        buildFinalBetterPlacedFirst(tournament);
        return true;
    default:
        return false;
    }
}

// The six-team formats: two groups of three, the group winners (P0 and P3) skip the quarter-finals.
// byeSeries: the bye winners hold team 2 of an otherwise open series (else the series stay empty).
void buildSixTeamRound(CTournament& tournament, const char* routine, bool byeSeries)
{
    const QList<CTeam*>& p = tournament.m_lParticipants;
    if (tournament.m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (!takeGroupParticipants(tournament, routine, BracketGroup::Division, 6))
            return;
        if (byeSeries)
            pairRound(tournament, ROUND_QUARTER_FINALS, p, {{-1, 0}, {1, 2}, {-1, 3}, {4, 5}});
        else
            pairRound(tournament, ROUND_QUARTER_FINALS, p, {{-1, -1}, {1, 4}, {-1, -1}, {2, 5}});
        return;
    }
    if (tournament.m_iCurrentRound != ROUND_SEMI_FINALS) {
        buildLaterRound(tournament, tournament.m_iCurrentRound);
        return;
    }
    const QList<TournamentSeries>& quarters = tournament.m_lRound2;
    const QList<CTeam*> winners = AdvanceSeriesWinners(quarters);
    QList<CTeam*> x;
    if (byeSeries) {
        // A bye team moves on whatever the win counts of its series say.
        for (int k = 0; k < quarters.size(); ++k)
            x.append(quarters.at(k).m_pTeam1 ? BracketTeam(winners, k) : quarters.at(k).m_pTeam2);
    } else {
        x << BracketTeam(p, 0) << BracketTeam(p, 3);
        for (int k = 0; k < quarters.size(); ++k)
            if (quarters.at(k).m_pTeam1)
                x.append(BracketTeam(winners, k));
    }
    pairRoundBetterPlacedFirst(tournament, ROUND_SEMI_FINALS, x, {{0, 1}, {2, 3}});
}

// The eight-team formats: two groups of four, the quarter-final pairings given, then winners in series order.
void buildEightTeamRound(CTournament& tournament, const char* routine, BracketGroup group, Pairs quarterFinals)
{
    if (tournament.m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (takeGroupParticipants(tournament, routine, group, 8))
            pairRound(tournament, ROUND_QUARTER_FINALS, tournament.m_lParticipants, quarterFinals);
        return;
    }
    buildLaterRound(tournament, tournament.m_iCurrentRound);
}

// Sorts the teams by the standings of one conference slot (seeding mode 1), computed just before.
void sortByConferenceTable(CLeague* league, int32_t conference, QList<CTeam*>& teams)
{
    if (league)
        league->CalculateStandings(conference, -1, 1, false);
    std::stable_sort(teams.begin(), teams.end(), [](const CTeam* a, const CTeam* b) {
        if (!a || !b)
            return a && !b;  // open places last
        return LessByStandingsPosition(a, b);
    });
}

constexpr Pairs kConferenceSixteenFirstRound = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {8, 15}, {9, 14}, {10, 13}, {11, 12}};

}  // namespace

void CTournament::CalculateParticipants_ConferenceFour()
{
    if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        if (takeGroupParticipants(*this, "CalculateParticipants_ConferenceFour", BracketGroup::Conference, 4))
            pairRound(*this, ROUND_SEMI_FINALS, m_lParticipants, {{0, 1}, {2, 3}});
    } else if (m_iCurrentRound == ROUND_FINAL) {
        buildFinalBetterPlacedFirst(*this, false);
    }
}

void CTournament::CalculateParticipants_DivisionSixByes()
{
    buildSixTeamRound(*this, "CalculateParticipants_DivisionSixByes", false);
}

void CTournament::CalculateParticipants_DivisionSix()
{
    buildSixTeamRound(*this, "CalculateParticipants_DivisionSix", true);
}

// Each division's four seeded by record: its 1st meets its 4th and its 2nd its 3rd.
constexpr Pairs kDivisionEightFirstRound = {{0, 3}, {1, 2}, {4, 7}, {5, 6}};

void CTournament::CalculateParticipants_DivisionEightInner()
{
    buildEightTeamRound(*this, "CalculateParticipants_DivisionEightInner", BracketGroup::Division,
                        kDivisionEightFirstRound);
}

void CTournament::CalculateParticipants_DivisionEightReseeded()
{
    if (m_iCurrentRound != ROUND_SEMI_FINALS) {
        buildEightTeamRound(*this, "CalculateParticipants_DivisionEightReseeded", BracketGroup::Division,
                            kDivisionEightFirstRound);
        return;
    }
    QList<CTeam*> x = AdvanceSeriesWinners(m_lRound2);
    Reseed(BracketLeague(m_iLeagueId), x, StandingsScope::PerDivision, 1);
    pairRoundBetterPlacedFirst(*this, ROUND_SEMI_FINALS, x, {{0, 3}, {2, 1}});
}

void CTournament::CalculateParticipants_DivisionEightCross()
{
    buildEightTeamRound(*this, "CalculateParticipants_DivisionEightCross", BracketGroup::Division,
                        {{0, 3}, {5, 6}, {4, 7}, {1, 2}});
}

void CTournament::CalculateParticipants_ConferenceEightCross()
{
    buildEightTeamRound(*this, "CalculateParticipants_ConferenceEightCross", BracketGroup::Conference,
                        {{0, 3}, {5, 6}, {4, 7}, {1, 2}});
}

void CTournament::CalculateParticipants_ConferenceSixteen()
{
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS:
        // Eight per conference slot, whatever the number of conferences.
        if (takeGroupParticipants(*this, "CalculateParticipants_ConferenceSixteen", BracketGroup::Conference, 16, 8))
            pairRound(*this, ROUND_EIGHTH_FINALS, m_lParticipants, kConferenceSixteenFirstRound);
        break;
    case ROUND_QUARTER_FINALS:
        pairRoundBetterPlacedFirst(*this, ROUND_QUARTER_FINALS, AdvanceSeriesWinners(m_lRound3),
                                   {{0, 3}, {1, 2}, {4, 7}, {5, 6}});
        break;
    default:
        buildLaterRound(*this, m_iCurrentRound);
        break;
    }
}

void CTournament::CalculateParticipants_ConferenceSixteenReseeded()
{
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS:
        if (!takeGroupParticipants(*this, "CalculateParticipants_ConferenceSixteenReseeded",
                                   BracketGroup::Conference, 16))
            return;
        pairRound(*this, ROUND_EIGHTH_FINALS, m_lParticipants, kConferenceSixteenFirstRound);
        break;
    case ROUND_QUARTER_FINALS: {
        // Each conference half's best remaining team meets its worst; the halves are conference slots 0 and 1.
        const QList<CTeam*> x = AdvanceSeriesWinners(m_lRound3);
        QList<CTeam*> first = x.mid(0, 4);
        QList<CTeam*> second = x.mid(4, 4);
        CLeague* league = BracketLeague(m_iLeagueId);
        sortByConferenceTable(league, 0, first);
        sortByConferenceTable(league, 1, second);
        QList<TournamentSeries>* series = NewRound(*this, ROUND_QUARTER_FINALS);
        SetSeries(series, 0, BracketTeam(first, 0), BracketTeam(first, 3));
        SetSeries(series, 1, BracketTeam(first, 1), BracketTeam(first, 2));
        SetSeries(series, 2, BracketTeam(second, 0), BracketTeam(second, 3));
        SetSeries(series, 3, BracketTeam(second, 1), BracketTeam(second, 2));
        break;
    }
    default:
        if (!buildLaterRound(*this, m_iCurrentRound))
            return;
        break;
    }
    CheckPlayoffChallengeMilestones();
}

void CTournament::CalculateParticipants_DivisionSixteen()
{
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS:
        if (!takeGroupParticipants(*this, "CalculateParticipants_DivisionSixteen", BracketGroup::Division, 16))
            return;
        pairRound(*this, ROUND_EIGHTH_FINALS, m_lParticipants,
                  {{0, 3}, {1, 2}, {4, 7}, {5, 6}, {8, 11}, {9, 10}, {12, 15}, {13, 14}});
        break;
    case ROUND_QUARTER_FINALS:
        pairRoundBetterPlacedFirst(*this, ROUND_QUARTER_FINALS, AdvanceSeriesWinners(m_lRound3),
                                   {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
        break;
    default:
        if (!buildLaterRound(*this, m_iCurrentRound))
            return;
        break;
    }
    CheckPlayoffChallengeMilestones();
}
