// CTournament: the fields of the three Olympic qualification rounds and of the Olympic Games with its knockout rounds.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/standings_order.h"
#include "world/orders/tournament_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_national_draw.h"
#include "world/world_state.h"

#include <algorithm>

using national_draw::isSeniorCandidate;
using national_draw::pickSeeds;
using national_draw::releaseNationalTeam;
using national_draw::sortedByWorldRanking;
using national_draw::trace;

namespace {

// Builds the fields of the three Olympic qualification rounds and of the Games, then the knockout
// rounds of the Games. The rounds form a chain: each later tournament finds its predecessor
// through its first sub-tournament and takes the leading team of each of that tournament's groups,
// so the predecessor must have ended first. World ranking fills the remaining places, and
// setGroups stores the result. Within the Games, the group tables give the byes in m_lRound2 and
// the play-offs in m_lRound3, which the quarter-final step joins by index. A missing feeder or too
// few teams is traced and ends the step.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The first Olympic Games of the tournament list that start after today.
const CTournament* nextOlympicGames()
{
    // Without a world state this is a null date, which sorts before every valid one, so the first
    // Games in the list is then returned whatever its start. Otherwise Games that start today no
    // longer count. Matches are taken in list order; their dates are not compared with each other.
    const QDate now = today();
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iType == TOURNAMENT_OLYMPIC_GAMES && tournament->m_dateStart > now)
            return tournament;
    return nullptr;
}

// The tournament of the chain that feeds this one: the first sub-tournament.
const CTournament* feedingTournament(const CTournament& tournament)
{
    if (tournament.m_lSubTournaments.isEmpty())
        return nullptr;
    // The stored id is used as an index into g_TournamentList, so it is range-checked first. The
    // entry found may itself be null, and callers test for that.
    const int32_t id = tournament.m_lSubTournaments.first();
    return id >= 0 && id < g_TournamentList.size() ? g_TournamentList.at(id) : nullptr;
}

// Any number other than 1 or 2 selects the third group. The result refers into the tournament, so
// it must not outlive it.
const QList<CTeam*>& groupOf(const CTournament& tournament, int group)
{
    return group == 1 ? tournament.m_lGroup1 : group == 2 ? tournament.m_lGroup2 : tournament.m_lGroup3;
}

// The winners of the feeding tournament's first groups (its end leaves each group ordered by standing); an
// empty group is traced and gives nobody.
QList<CTeam*> feedingGroupWinners(const CTournament& feeding, int groups, const QString& routine)
{
    // The winners are in group order, but the list is shorter than the group count when a group is
    // empty. Callers therefore check the size of the field they build from it.
    QList<CTeam*> winners;
    for (int group = 1; group <= groups; ++group) {
        const QList<CTeam*>& list = groupOf(feeding, group);
        if (list.isEmpty() || !list.first())
            trace(routine + QStringLiteral(" -> QULI TOURNAMENT TEAM MISSING GROUP %1").arg(group));
        else
            winners.append(list.first());
    }
    return winners;
}

// No ranking is tested here; the qualification rounds add their own ranking limit to this check.
bool isRankedNationalTeam(const CTeam* team)
{
    return team && team->teamType == TEAM_TYPE_NATIONAL && team->GetNation();
}

// Deriving the participants from the groups in one place keeps the two in step. An empty third
// group, as in the first qualification round, simply adds nobody.
void setGroups(CTournament& t, const QList<CTeam*>& group1, const QList<CTeam*>& group2, const QList<CTeam*>& group3)
{
    t.m_lGroup1 = group1;
    t.m_lGroup2 = group2;
    t.m_lGroup3 = group3;
    t.m_lParticipants = group1 + group2 + group3;
}

}  // namespace

void CTournament::CalculateParticipants_OlympicQuali_1()
{
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    const CTournament* olympics = nextOlympicGames();
    // The host is left out of qualifying because it has its own place in the Games. If no coming
    // Games is found, host is null and excludes nobody, since the candidates are never null.
    const CTeam* host = olympics ? olympics->m_pHostTeam : nullptr;
    QList<CTeam*> candidates;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (isRankedNationalTeam(team) && team->GetWorldRanking() >= 27 && team != host && isSeniorCandidate(team))
            candidates.append(team);
    candidates = sortedByWorldRanking(candidates, true);
    if (candidates.size() < 8) {
        trace(QStringLiteral("CalculateParticipants_OlympicQuali_1 -> TEAM MISSING"));
        return;
    }
    setGroups(*this, pickSeeds(candidates, {1, 4, 5, 7}), pickSeeds(candidates, {2, 3, 6, 8}), {});
}

void CTournament::CalculateParticipants_OlympicQuali_2() { OlympicQualification(2); }

void CTournament::CalculateParticipants_OlympicQuali_3() { OlympicQualification(3); }

// Shared body of qualification rounds 2 and 3, which differ only in how many feeding groups they
// read and in the ranking limit for the other teams.
void CTournament::OlympicQualification(int round)
{
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    const QString routine = QStringLiteral("CalculateParticipants_OlympicQuali_%1").arg(round);
    const CTournament* feeding = feedingTournament(*this);
    if (!feeding) {
        trace(routine + QStringLiteral(" -> QULI TOURNAMENT MISSING"));
        return;
    }
    // Round 2 reads two groups because round 1 fills only two; round 3 reads the three that round
    // 2 fills.
    const QList<CTeam*> qualified = feedingGroupWinners(*feeding, round == 2 ? 2 : 3, routine);
    // The first team of every group used counts as qualified, even where a group is empty.
    const CTournament* olympics = nextOlympicGames();
    const CTeam* host = olympics ? olympics->GetHostNationalTeam() : nullptr;
    // A larger ranking number is a weaker team, so the field opens to stronger nations as the
    // rounds go on: from 27 in round 1, 17 in round 2 and 8 in round 3. Teams that came through
    // the previous round skip this limit.
    const int threshold = round == 2 ? 17 : 8;
    QList<CTeam*> candidates = qualified;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (isRankedNationalTeam(team) && team->GetWorldRanking() >= threshold && team != host &&
            !qualified.contains(team) && isSeniorCandidate(team))
            candidates.append(team);
    candidates = sortedByWorldRanking(candidates, false);
    if (candidates.size() < 12) {
        trace(routine + QStringLiteral(" -> TEAM MISSING"));
        return;
    }
    // The seeds of each group add up to 26, for example 1 + 6 + 7 + 12, so the three groups are
    // balanced.
    setGroups(*this, pickSeeds(candidates, {1, 6, 7, 12}), pickSeeds(candidates, {2, 5, 8, 11}),
              pickSeeds(candidates, {3, 4, 9, 10}));
}

void CTournament::CalculateParticipants_OlympicGames()
{
    switch (m_iCurrentRound) {
    case ROUND_GROUP_STAGE: {
        if (today().year() == 2018) {
            // The field of that year's Games as it was played, by places in the national-team list.
            const QList<CTeam*>& list = g_NationalTeamList;
            m_pHostTeam = list.size() > 22 ? list.at(22) : nullptr;
            // 22 is the highest place read below, so this one check covers every index. That same
            // team is both the host and the last member of the first group.
            if (list.size() > 22) {
                auto at = [&list](std::initializer_list<int> places) {
                    QList<CTeam*> teams;
                    for (int place : places)
                        teams.append(list.at(place));
                    return teams;
                };
                setGroups(*this, at({0, 5, 17, 22}), at({2, 1, 16, 15}), at({3, 4, 14, 8}));
            }
            return;
        }
        // A host that is already set is kept, so calling this step again doesn't change it.
        if (!m_pHostTeam)
            m_pHostTeam = GetHostNationalTeam();
        if (!m_pHostTeam) {
            trace(QStringLiteral("CalculateParticipants_OlympicGames -> NO HOST TEAM"));
            return;
        }
        const CTournament* feeding = feedingTournament(*this);
        if (!feeding) {
            trace(QStringLiteral("CalculateParticipants_OlympicGames -> QULI TOURNAMENT MISSING"));
            return;
        }
        // The order of appending matters, because the groups are later picked by position in this
        // list: host first, then the qualified teams, then the others.
        QList<CTeam*> field{m_pHostTeam};
        const QList<CTeam*> qualified =
            feedingGroupWinners(*feeding, 3, QStringLiteral("CalculateParticipants_OlympicGames"));
        field += qualified;
        QList<CTeam*> others;
        for (CTeam* team : qAsConst(g_NationalTeamList))
            if (team && team != m_pHostTeam && isSeniorCandidate(team) && !qualified.contains(team))
                others.append(team);
        // One host, three qualified teams and eight others make exactly 12. If a feeding group
        // gave no team, the count is 1 + 2 + 8 = 11 and the check below stops the draw, so places
        // never shift.
        field += sortedByWorldRanking(others, true).mid(0, 8);
        if (field.size() < 12) {
            trace(QStringLiteral("CalculateParticipants_OlympicGames -> TEAM MISSING"));
            return;
        }
        // Field places 0 host, 1-3 the qualified teams, 4-11 the best-ranked others.
        auto at = [&field](std::initializer_list<int> places) {
            QList<CTeam*> teams;
            for (int place : places)
                teams.append(field.at(place));
            return teams;
        };
        // The places in each group add up to 22, which spreads the strength evenly. The host opens
        // the first group.
        setGroups(*this, at({0, 5, 6, 11}), at({1, 4, 7, 10}), at({2, 3, 8, 9}));
        return;
    }
    case ROUND_EIGHTH_FINALS: {
        QList<CTeam*> tables[3];
        for (int group = 0; group < 3; ++group) {
            GetGroupTable(tables[group], uint16_t(group + 1), 0);
            if (tables[group].size() < 2) {
                trace(QStringLiteral("CalculateParticipants_OlympicGames -> TEAM MISSING"));
                return;
            }
        }
        // Storing the tables back leaves each group list in table order, which a reader of the
        // groups can then rely on.
        m_lGroup1 = tables[0];
        m_lGroup2 = tables[1];
        m_lGroup3 = tables[2];
        QList<CTeam*> winners{tables[0].at(0), tables[1].at(0), tables[2].at(0)};
        QList<CTeam*> runnersUp{tables[0].at(1), tables[1].at(1), tables[2].at(1)};
        // Compares teams from different groups by their group results. The stable sort keeps group
        // order between teams that the comparison treats as equal.
        std::stable_sort(winners.begin(), winners.end(), LessByGroupTable);
        std::stable_sort(runnersUp.begin(), runnersUp.end(), LessByGroupTable);
        QList<CTeam*> rest;
        // Starting at 1 skips the group winners, and the best runner-up is skipped because it
        // takes the fourth bye. Three groups of four leave 3 * 3 - 1 = 8 teams, just enough for
        // four play-offs.
        for (const QList<CTeam*>& table : tables)
            for (int i = 1; i < table.size(); ++i)
                if (table.at(i) != runnersUp.first())
                    rest.append(table.at(i));
        std::stable_sort(rest.begin(), rest.end(), LessByGroupTable);
        if (rest.size() < 8) {
            trace(QStringLiteral("CalculateParticipants_OlympicGames -> TEAM MISSING"));
            return;
        }
        // Seeds 1-4 wait in the quarter-finals; seeds 5-12 (rest 0-7) play the qualification play-offs.
        const CTeam* top[4] = {winners.at(0), runnersUp.first(), winners.at(2), winners.at(1)};
        // Only the first team of each quarter-final is known now; the second is filled in once the
        // play-offs are over.
        for (const CTeam* team : top) {
            TournamentSeries quarterFinal;
            quarterFinal.m_pTeam1 = const_cast<CTeam*>(team);
            m_lRound2.append(quarterFinal);
        }
        // The pairs hold seed numbers, and subtracting 5 turns them into indexes of rest: 8 v 9
        // becomes rest 3 and 4, 5 v 12 becomes rest 0 and 7. Their order is significant, since the
        // winner of play-off k goes into quarter-final k.
        const int playOffs[4][2] = {{8, 9}, {5, 12}, {7, 10}, {6, 11}};
        for (const auto& pair : playOffs) {
            TournamentSeries series;
            series.m_pTeam1 = rest.at(pair[0] - 5);
            series.m_pTeam2 = rest.at(pair[1] - 5);
            m_lRound3.append(series);
        }
        // Teams beyond the twelfth seed are out. With three groups of four there are none; larger
        // groups would leave some.
        for (int i = 8; i < rest.size(); ++i)
            releaseNationalTeam(rest.at(i));
        PostGroupStageNews();
        return;
    }
    case ROUND_QUARTER_FINALS:
        // Both lists are indexed from 0 to 3 below, so the step does nothing unless the previous
        // round has built all four series in each.
        if (m_lRound3.size() < 4 || m_lRound2.size() < 4)
            return;
        for (int k = 0; k < 4; ++k) {
            // Joins the two lists by index: the group winner in quarter-final 0 meets whoever won
            // 8 v 9. The play-offs must be decided by now, and their losers are released at once.
            m_lRound2[k].m_pTeam2 = m_lRound3.at(k).Winner();
            releaseNationalTeam(m_lRound3.at(k).Loser());
        }
        return;
    case ROUND_SEMI_FINALS:
        national_draw::drawSemiFinals(*this);
        return;
    case ROUND_FINAL:
        national_draw::drawMedalGames(*this, true);
        return;
    default:
        return;
    }
}
