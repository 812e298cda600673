// CTournament: the qualification rules of the playoff formats and the placement checks of the club group draw.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <QtCore/QSet>
#include <algorithm>

namespace {

// The first `count` of the seeded order.
bool amongFirst(const QList<CTeam*>& order, int count, const CTeam* team)
{
    // The temporary tournament is only a container: TakeTop fills its participant list and the
    // answer is whether the team is on it. The const_cast is there because the list holds
    // non-const pointers; contains() merely compares them.
    CTournament qualifiers;
    TakeTop(qualifiers, order, count);
    return qualifiers.m_lParticipants.contains(const_cast<CTeam*>(team));
}

// The first quota teams of every conference slot of the order (a fixed quota, or the total spread over the
// league's conferences); a league without conferences has no qualifiers.
bool withinConferenceQuota(const CLeague& league, const QList<CTeam*>& order, int total, int fixedQuota,
                           const CTeam* team)
{
    if (league.GetNumberOfConferences() == 0)
        return false;
    CTournament qualifiers;
    // A fixed quota above zero wins and the total is then ignored. IsQualifiedType2 passes a total
    // of 0 with a quota of 8, conferenceQuotaOfTotal passes its total with a quota of 0.
    if (fixedQuota > 0)
        TakeFixedGroupQuota(qualifiers, order, fixedQuota, BracketGroup::Conference);
    else
        TakeGroupQuota(qualifiers, order, total, BracketGroup::Conference, league);
    return qualifiers.m_lParticipants.contains(const_cast<CTeam*>(team));
}

// The first `count` of the whole-league standings.
bool topOfLeague(int32_t leagueId, int count, const CTeam* team)
{
    CLeague* league = BracketLeague(leagueId);
    // An unknown league or a null team qualifies nobody. The other helpers and rules that fetch
    // the league themselves repeat this guard before they dereference it.
    if (!league || !team)
        return false;
    return amongFirst(SeededLeagueTeams(league, StandingsScope::WholeLeague), count, team);
}

// Seeds the league per conference and hands over a fixed quota of 0, which makes
// withinConferenceQuota spread the total.
bool conferenceQuotaOfTotal(int32_t leagueId, int total, const CTeam* team)
{
    CLeague* league = BracketLeague(leagueId);
    if (!league || !team)
        return false;
    const QList<CTeam*> order = SeededLeagueTeams(league, StandingsScope::PerConference);
    return withinConferenceQuota(*league, order, total, 0, team);
}

// The total spread over the league's divisions; a league without divisions has no qualifiers.
bool divisionQuotaOfTotal(int32_t leagueId, int total, const CTeam* team)
{
    CLeague* league = BracketLeague(leagueId);
    if (!league || !team)
        return false;
    const QList<CTeam*> order = SeededLeagueTeams(league, StandingsScope::PerDivision);
    CTournament qualifiers;
    TakeGroupQuota(qualifiers, order, total, BracketGroup::Division, *league);
    return qualifiers.m_lParticipants.contains(const_cast<CTeam*>(team));
}

// Both pointers must be non-null; CanJoinGroup tests them before it calls.
bool sameNation(const CTeam* a, const CTeam* b)
{
    return a->GetNation() == b->GetNation();  // two teams without a nation count as compatriots
}

}  // namespace

// The tournament type is first mapped to a rule number, and the cases below are those rules, not
// types. A rule without a case admits no team, so a new rule needs both its method and its case
// here. The league rules work out the seeding anew on each call, so asking for every team of a
// league repeats that work.
bool CTournament::tournamentEligibility(CTeam* team) const
{
    switch (QualificationRuleOfType(m_iType)) {
    case 0: return IsQualifiedType0(team);
    case 1: return IsQualifiedType1(team);
    case 2: return IsQualifiedType2(team);
    case 4: return IsQualifiedType4(team);
    case 5: return IsQualifiedType5(team);
    case 6: return IsQualifiedType6(team);
    case 8: return IsQualifiedType8(team);
    case 10: return IsQualifiedType10(team);
    case 12: return IsQualifiedType12(team);
    case 13: return IsQualifiedType13(team);
    case 15: return IsQualifiedType15(team);
    case 21: return IsQualifiedType21(team);
    case 24: return IsQualifiedType24(team);
    case 38: return IsQualifiedType38(team);
    case 71: return IsQualifiedType71(team);
    case 72: return IsQualifiedType72(team);
    case 78: return IsQualifiedType78(team);
    case 86: return IsQualifiedType86(team);
    case 89: return IsQualifiedType89(team);
    case 91: return IsQualifiedType91(team);
    case 93: return IsQualifiedType93(team);
    default: return false;
    }
}

// Division leaders and wildcards: the first three of the first two division slots of conferences 0 and 1,
// then the best two others of each of those conferences.
bool CTournament::IsQualifiedType0(CTeam* team) const
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league || !team)
        return false;
    QList<CTeam*> leagueTeams = CollectLeagueTeams(league->m_iId);
    QSet<const CTeam*> leaders;
    for (int32_t conference = 0; conference < 2; ++conference) {
        // Division numbers step by four per conference: conference 0 looks at divisions 0 and 1,
        // conference 1 at 4 and 5.
        for (int32_t division : {4 * conference, 4 * conference + 1}) {
            // The division's standings have to be calculated before its teams are sorted, since
            // the sort goes by standings position.
            league->CalculateStandings(conference, division, 0, false);
            QList<CTeam*> divisionTeams;
            for (CTeam* candidate : qAsConst(leagueTeams))
                if (candidate->divisionIndex == division)
                    divisionTeams.append(candidate);
            std::stable_sort(divisionTeams.begin(), divisionTeams.end(), LessByStandingsPosition);
            // The smaller of the two bounds keeps a short division within its list: one with two
            // teams gives two leaders.
            for (int i = 0; i < qMin(3, divisionTeams.size()); ++i)
                leaders.insert(divisionTeams.at(i));
        }
    }
    if (leaders.contains(team))
        return true;
    // Without conferences there are no wildcards, and the division leaders found above stay the
    // only qualifiers.
    const int conferences = league->GetNumberOfConferences();
    if (conferences == 0)
        return false;
    // The same list is now reordered by conference standings. The set of leaders must be complete
    // by this point, because skipping them is what keeps a leader from using up a wildcard place.
    // With full divisions each conference sends 3 + 3 leaders and 2 others, 16 teams in all.
    SeedByStandings(league, leagueTeams, StandingsScope::PerConference, 0);
    for (int32_t conference = 0; conference < 2; ++conference) {
        int taken = 0;
        for (const CTeam* candidate : qAsConst(leagueTeams)) {
            if (taken >= 2)
                break;
            if (candidate->conferenceIndex != conference || leaders.contains(candidate))
                continue;
            // The comparison comes before the count, so the candidates met while taken is 0 or 1
            // qualify and a third is not looked at.
            if (candidate == team)
                return true;
            ++taken;
        }
    }
    return false;
}

bool CTournament::IsQualifiedType1(CTeam* team) const { return conferenceQuotaOfTotal(m_iLeagueId, 16, team); }

bool CTournament::IsQualifiedType2(CTeam* team) const
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league || !team)
        return false;
    const QList<CTeam*> order = SeededLeagueTeams(league, StandingsScope::PerConference);
    // Eight teams per conference, however many conferences the league has; the total of 0 is not
    // read.
    return withinConferenceQuota(*league, order, 0, 8, team);
}

bool CTournament::IsQualifiedType4(CTeam* team) const { return topOfLeague(m_iLeagueId, 16, team); }

bool CTournament::IsQualifiedType5(CTeam* team) const
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league || !team)
        return false;
    // The cut of twelve runs across the whole per-division order, with no quota for a single
    // division, unlike IsQualifiedType6.
    return amongFirst(SeededLeagueTeams(league, StandingsScope::PerDivision), 12, team);
}

bool CTournament::IsQualifiedType6(CTeam* team) const { return divisionQuotaOfTotal(m_iLeagueId, 8, team); }

bool CTournament::IsQualifiedType8(CTeam* team) const
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league || !team)
        return false;
    // Takes the first four of the per-conference order as a whole, while IsQualifiedType72 spreads
    // its four over the conferences.
    return amongFirst(SeededLeagueTeams(league, StandingsScope::PerConference), 4, team);
}

bool CTournament::IsQualifiedType10(CTeam* team) const { return topOfLeague(m_iLeagueId, 6, team); }
bool CTournament::IsQualifiedType12(CTeam* team) const { return divisionQuotaOfTotal(m_iLeagueId, 6, team); }
bool CTournament::IsQualifiedType13(CTeam* team) const { return topOfLeague(m_iLeagueId, 4, team); }
bool CTournament::IsQualifiedType15(CTeam* team) const { return topOfLeague(m_iLeagueId, 8, team); }
bool CTournament::IsQualifiedType21(CTeam* team) const { return topOfLeague(m_iLeagueId, 10, team); }
bool CTournament::IsQualifiedType24(CTeam* team) const { return topOfLeague(m_iLeagueId, 12, team); }

// The host is in without having won anything; all others must be champions under
// IsQualifiedType78. The null test keeps a null team from matching an unset host.
bool CTournament::IsQualifiedType38(CTeam* team) const
{
    return (team && team == m_pHostTeam) || IsQualifiedType78(team);
}

bool CTournament::IsQualifiedType71(CTeam* team) const { return topOfLeague(m_iLeagueId, 2, team); }
bool CTournament::IsQualifiedType72(CTeam* team) const { return conferenceQuotaOfTotal(m_iLeagueId, 4, team); }

// Admits the champions of the sub-tournaments. Their ids are positions in the tournament list, and
// an id outside it or an empty entry is skipped, so one bad id does not shut out the champions of
// the others.
bool CTournament::IsQualifiedType78(CTeam* team) const
{
    if (!team)
        return false;
    for (int32_t subId : m_lSubTournaments) {
        const CTournament* sub = subId >= 0 && subId < g_TournamentList.size() ? g_TournamentList.at(subId) : nullptr;
        if (!sub)
            continue;
        const int32_t champion = sub->GetChampion(false, -1);
        // The champion is an index into the club list. A negative or too large value counts as no
        // champion and the search goes on with the next sub-tournament.
        if (champion >= 0 && champion < g_TeamList.size() && g_TeamList.at(champion) == team)
            return true;
    }
    return false;
}

// Six of conference 0 and two of conference 1; the first eight of the league when it has no conferences.
bool CTournament::IsQualifiedType86(CTeam* team) const
{
    CLeague* league = BracketLeague(m_iLeagueId);
    if (!league || !team)
        return false;
    if (league->GetNumberOfConferences() == 0)
        return amongFirst(SeededLeagueTeams(league, StandingsScope::WholeLeague), 8, team);
    const QList<CTeam*> order = SeededLeagueTeams(league, StandingsScope::PerConference);
    int first = 0;
    int second = 0;
    for (const CTeam* candidate : order) {
        // Both quotas must be full before the walk ends. After six teams of conference 0 a seventh
        // is passed over, and the loop goes on for the two of conference 1.
        if (first >= 6 && second >= 2)
            break;
        bool taken = false;
        if (candidate->conferenceIndex == 0 && first < 6) {
            ++first;
            taken = true;
        } else if (candidate->conferenceIndex == 1 && second < 2) {
            ++second;
            taken = true;
        }
        // Only a team that used up a place is compared, so the seventh of conference 0 runs
        // through to the final false.
        if (taken && candidate == team)
            return true;
    }
    return false;
}

bool CTournament::IsQualifiedType89(CTeam* team) const { return topOfLeague(m_iLeagueId, 8, team); }
bool CTournament::IsQualifiedType91(CTeam* team) const { return conferenceQuotaOfTotal(m_iLeagueId, 8, team); }
bool CTournament::IsQualifiedType93(CTeam* team) const { return topOfLeague(m_iLeagueId, 6, team); }

// Group numbers start at 1. The pointer leads to the tournament's own list, so changes through it
// are lasting. ExchangeIntoGroup dereferences the result unchecked, which requires a case here for
// each number up to kGroupCount.
QList<CTeam*>* CTournament::GroupByNumber(int group)
{
    switch (group) {
    case 1: return &m_lGroup1;
    case 2: return &m_lGroup2;
    case 3: return &m_lGroup3;
    case 4: return &m_lGroup4;
    case 5: return &m_lGroup5;
    case 6: return &m_lGroup6;
    case 7: return &m_lGroup7;
    case 8: return &m_lGroup8;
    default: return nullptr;
    }
}

// Only the second and third team are compared: the first comes from the challenger pot and may share the
// nation of anyone, and a fourth never meets a newcomer.
bool CTournament::CanJoinGroup(const CTeam* team, QList<CTeam*> group) const
{
    if (!team)
        return false;
    for (int index : {1, 2}) {
        // value() gives null beyond the end of the list, so a group with fewer than two teams
        // takes anyone.
        const CTeam* member = group.value(index, nullptr);
        if (member && sameNation(member, team))
            return false;
    }
    return true;
}

// Makes room by a swap: the last team of a full group moves to the target and the newcomer takes
// its place. With a limit of 4 and a target of 2 teams, the target ends with 3 and the other group
// keeps 4. The lowest-numbered group that allows it is used; false means nothing was changed.
bool CTournament::ExchangeIntoGroup(CTeam* team, uint16_t limit, QList<CTeam*>& target)
{
    if (!team || target.size() >= int(limit))
        return false;
    for (int number = 1; number <= kGroupCount; ++number) {
        QList<CTeam*>& group = *GroupByNumber(number);
        if (group.size() != int(limit) || &group == &target)
            continue;
        CTeam* displaced = group.last();
        // Both moves are checked before either list is touched, so a refused swap leaves no
        // half-done exchange behind. In a group of four the leaving team is at index 3, and the
        // newcomer is compared with those at 1 and 2, who stay.
        if (!CanJoinGroup(team, group) || !CanJoinGroup(displaced, target))
            continue;
        target.append(displaced);
        group.last() = team;
        return true;
    }
    return false;
}
