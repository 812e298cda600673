// CTournament: the clubs of the cross-league club tournament, the champions' final and the host's cup.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/orders/tournament_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"
#include "world/tournaments/tournament_participants_support.h"
#include "world/world_state.h"

#include <QtCore/QHash>
#include <algorithm>

namespace {

using tournament_participants::advancingTeam;
using tournament_participants::beatenTeam;
using tournament_participants::clubById;

// Without a world state the year is 0, which the club tournament treats like any year other than
// 2017.
int32_t seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The index a draw gives in a list of n: trunc(n * r) with 0 <= r <= 1, so n itself is possible.
int drawIndex(int n)
{
    // Callers have to deal with a result of n. With n = 8, r = 0.5 gives 4 and r = 1 gives 8, one
    // past the last index.
    return int(g_Random.randScaled(double(n)));
}

// One draw, always made; the team at the drawn place leaves the list. The largest draw names no place and
// is read as the last one, so that a fixed slot of the draw is never left open while teams remain.
CTeam* takeRandom(QList<CTeam*>& list)
{
    // The draw comes before the emptiness check, so the random generator advances by one draw even
    // when there is nobody to take.
    const int index = drawIndex(list.size());
    if (list.isEmpty())
        return nullptr;
    // For four teams the draw can be 0 to 4, and 4 is read as 3.
    return list.takeAt(qMin(index, list.size() - 1));
}

// A null team, or one whose league is not found, counts as playable, so callers may pass null.
bool onNonPlayableLeague(const CTeam* team)
{
    const CLeague* league = team ? BracketLeague(team->leagueId) : nullptr;
    return league && !league->m_bPlayable;
}

// An eliminated club of a league that is not simulated game by game gives its tournament players back.
void emptyFranchiseRosterIfNonPlayable(CTeam* team)
{
    if (onNonPlayableLeague(team))
        team->franchiseRoster.clear();
}

// A sub-tournament by its index in the tournament list; null when the index names none.
const CTournament* subTournament(int32_t index)
{
    return index >= 0 && index < g_TournamentList.size() ? g_TournamentList.at(index) : nullptr;
}

// ---- Club tournament qualification

struct PreviousPlayoffs
{
    // Any of these four may be null: all of them are when the league has no playoff tournament or
    // no edition from the year before.
    CTeam* champion = nullptr;
    CTeam* finalist = nullptr;
    CTeam* semiFinalistA = nullptr;
    CTeam* semiFinalistB = nullptr;
};

// Last season's playoff champion, losing finalist and losing semi-finalists of the league.
PreviousPlayoffs previousPlayoffs(const CLeague& league)
{
    PreviousPlayoffs result;
    const CTournament* playoffs = league.GetPlayoffTournament();
    if (!playoffs)
        return result;
    const int previousYear = playoffs->m_dateStart.year() - 1;
    const CTournament* previous = nullptr;
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iKey == playoffs->m_iKey && tournament->m_dateStart.year() == previousYear) {
            previous = tournament;
            break;
        }
    if (!previous)
        return result;
    // GetChampion returns the winner with false and the losing finalist with true.
    result.champion = clubById(previous->GetChampion(false, seasonYear() - 1));
    result.finalist = clubById(previous->GetChampion(true, seasonYear() - 1));
    for (const TournamentSeries& series : previous->m_lRound1)
        for (CTeam* team : {series.m_pTeam1, series.m_pTeam2}) {
            // m_lRound1 holds the semi-finals. Leaving out the two finalists leaves the two losing
            // semi-finalists.
            if (!team || team == result.champion || team == result.finalist)
                continue;
            if (!result.semiFinalistA)
                result.semiFinalistA = team;
            else
                result.semiFinalistB = team;
        }
    // Puts the better-placed semi-finalist in A. The positions compared must already be computed,
    // which is why qualifierOrder calculates the standings before it calls this function.
    if (result.semiFinalistA && result.semiFinalistB &&
        !(result.semiFinalistA->GetStandingsPosition() < result.semiFinalistB->GetStandingsPosition()))
        std::swap(result.semiFinalistA, result.semiFinalistB);
    return result;
}

// The league's qualifiers in order: playoff champion, regular-season first and second, losing finalist,
// losing semi-finalists, then the regular season from third to `lastPlace`. Places are those of the
// previous season, computed after every active team got `unsetPlace`.
QList<CTeam*> qualifierOrder(CLeague& league, uint16_t unsetPlace, int lastPlace)
{
    QList<CTeam*> teams = CollectLeagueTeams(league.m_iId);
    // The high preset keeps a team that gets no place in the standings behind those that do.
    for (CTeam* team : qAsConst(teams))
        team->currentStatLine.standingsPosition = unsetPlace;
    league.CalculateStandings(-1, -1, 0, true);
    std::stable_sort(teams.begin(), teams.end(), LessByStandingsPosition);
    const PreviousPlayoffs playoffs = previousPlayoffs(league);

    // Duplicates are allowed here. A playoff champion that also finished first appears twice, and
    // fillFromOrder skips the second entry.
    QList<CTeam*> order;
    auto add = [&order](CTeam* team) {
        if (team)
            order.append(team);
    };
    add(playoffs.champion);
    // value() gives null past the end of a short list, and add drops nulls.
    add(teams.value(0, nullptr));
    add(teams.value(1, nullptr));
    add(playoffs.finalist);
    add(playoffs.semiFinalistA);
    add(playoffs.semiFinalistB);
    // Places count from 1 and list indexes from 0, so lastPlace 8 reads indexes 2 to 7.
    for (int place = 3; place <= lastPlace; ++place)
        add(teams.value(place - 1, nullptr));
    return order;
}

// Takes up to `places` teams from the front of the order that are not excluded and not yet in `pot`.
void fillFromOrder(const QList<CTeam*>& order, int places, QList<CTeam*>& pot, const CTeam* defending,
                   const QList<CTeam*>& excluded)
{
    int taken = 0;
    for (CTeam* team : order) {
        if (taken >= places)
            break;
        // A skipped team uses up no place. With three places and the order A, A, B, C, the pot
        // receives A, B and C. The defending champion is passed over because it is already in pot
        // 1.
        if (team == defending || pot.contains(team) || excluded.contains(team))
            continue;
        pot.append(team);
        ++taken;
    }
}

// Stores each league's sum in m_iWorkValue and sorts by it, so a later call for the same league
// overwrites the value. Null leagues are dropped.
QList<CLeague*> leaguesByCoefficient(const QList<CLeague*>& leagues, const CTournament& tournament, bool descending)
{
    QList<CLeague*> ordered;
    for (CLeague* league : leagues)
        if (league) {
            league->m_iWorkValue = league->SumTeamTournamentValues(&tournament);
            ordered.append(league);
        }
    // Both comparisons are strict, as a sort requires, and leagues with equal sums keep their
    // original order.
    std::stable_sort(ordered.begin(), ordered.end(), [descending](const CLeague* a, const CLeague* b) {
        return descending ? a->m_iWorkValue > b->m_iWorkValue : a->m_iWorkValue < b->m_iWorkValue;
    });
    return ordered;
}

// One club's fixed place in a group. The club is matched by abbreviation key, or by teamId when
// key is null.
struct FixedGroupMember
{
    int group;
    const char* key;
    int32_t teamId;  // -1: matched by its key
};

// Eight groups of four clubs, 32 in all; three of them are matched by id.
const FixedGroupMember kGroups2017[] = {
    {1, "TAP", -1}, {1, "WOL", -1}, {1, "ECE", -1}, {1, "HCB", -1}, {2, "HCK", -1}, {2, "IFM", -1},
    {2, "KLP", -1}, {2, "STV", -1}, {3, "JYP", -1}, {3, "EVZ", -1}, {3, "NEA", -1}, {3, "VIE", -1},
    {4, "MNN", -1}, {4, "HCT", -1}, {4, "HV7", -1}, {4, "EFB", -1}, {5, nullptr, 883}, {5, "BIL", -1},
    {5, "HC8", -1}, {5, "CRD", -1}, {6, "NTT", -1}, {6, "SCB", -1}, {6, "TPS", -1}, {6, "HCC", -1},
    {7, nullptr, 631}, {7, "BRY", -1}, {7, "HIF", -1}, {7, "CRC", -1}, {8, nullptr, 879}, {8, "ZSC", -1},
    {8, "KLG", -1}, {8, "GAP", -1},
};

// Groups are numbered from 1, which leaves 0 free to mean that the club is not in the field.
int fixedGroupOf(const CTeam& team)
{
    for (const FixedGroupMember& member : kGroups2017) {
        const bool match = member.key ? team.GetAbbreviationKey() == QLatin1String(member.key) : team.id == member.teamId;
        if (match)
            return member.group;
    }
    return 0;
}

}  // namespace

// Each call builds the round in m_iCurrentRound from the one before: the groups feed m_lRound3,
// whose winners go to m_lRound2, then m_lRound1, then the final in m_lRound0. The rounds must
// therefore be built in that order, each after the previous one has been played.
void CTournament::CalculateParticipants_ClubChampionsCup()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE) {
        // The groups are emptied first because both branches below append to them.
        for (int number = 1; number <= kGroupCount; ++number)
            GroupByNumber(number)->clear();

        if (seasonYear() == 2017) {
            for (CTeam* team : qAsConst(g_TeamList)) {
                if (!team || !team->active || team->leagueId < 0)
                    continue;
                const int group = fixedGroupOf(*team);
                if (group == 0)
                    continue;
                GroupByNumber(group)->append(team);
                m_lParticipants.append(team);
            }
        } else {
            // Defending champion: last season's winner, if its league still takes part.
            CTeam* defending = nullptr;
            // The loop does not stop at a match, so if several editions fit, the last one in the
            // list decides.
            for (const CTournament* tournament : qAsConst(g_TournamentList)) {
                if (!tournament || tournament->m_iKey != m_iKey ||
                    tournament->m_dateStart.year() != m_dateStart.year() - 1)
                    continue;
                CTeam* champion = clubById(tournament->GetChampion(false, seasonYear() - 1));
                defending = champion && InvolvesLeague(champion->leagueId) ? champion : nullptr;
            }

            QList<CTeam*> pot1;
            QList<CTeam*> candidates;
            // The defending champion takes a pot 1 place directly; the fill calls below then pass
            // over it.
            if (defending)
                pot1.append(defending);
            // Leagues are ordered by highest sum first, so p is the league's rank and decides how
            // many places it gets.
            const QList<CLeague*> firstTier = leaguesByCoefficient(m_lLeagues, *this, true);
            for (int p = 0; p < firstTier.size(); ++p) {
                const QList<CTeam*> order = qualifierOrder(*firstTier.at(p), 9999, 8);
                // A defending champion costs the top league one place. With six leagues pot 1 has
                // eight teams either way: 3 + 5 without a defending champion, 1 + 2 + 5 with one.
                const int pot1Places = p == 0 ? (defending ? 2 : 3) : 1;
                fillFromOrder(order, pot1Places, pot1, defending, {});
                const int candidatePlaces = p == 0 ? 3 : p == 1 ? 4 : p <= 3 ? 3 : 2;
                // Must follow the pot 1 call: passing pot1 as excluded keeps a club from being
                // both in pot 1 and a candidate.
                fillFromOrder(order, candidatePlaces, candidates, defending, pot1);
            }
            // Coefficients are looked up once per team before sorting, so the comparison needs
            // only the stored numbers.
            QHash<const CTeam*, int32_t> coefficient;
            for (const CTeam* team : qAsConst(candidates))
                coefficient.insert(team, team->GetTournamentCoefficient(this));
            std::stable_sort(candidates.begin(), candidates.end(), [&coefficient](const CTeam* a, const CTeam* b) {
                return coefficient.value(a) > coefficient.value(b);
            });
            // The best eight candidates form pot 2 and the next eight pot 3; any beyond 16 are
            // left out. mid() simply returns fewer when candidates run short.
            QList<CTeam*> pot2 = candidates.mid(0, 8);
            QList<CTeam*> pot3 = candidates.mid(8, 8);

            QList<CTeam*> pot4;
            // Sorted in ascending order here, so the league with the lowest sum comes first and
            // gets two places, the others one. Seven leagues would give 2 + 6 = 8 teams.
            const QList<CLeague*> challengers = leaguesByCoefficient(m_lSecondLeagues, *this, false);
            for (int p = 0; p < challengers.size(); ++p)
                fillFromOrder(qualifierOrder(*challengers.at(p), 999, 6), p == 0 ? 2 : 1, pot4, defending, {});

            // The draw: pots 4 and 3 one team per group, then pots 2 and 1 with the nation check.
            for (QList<CTeam*>* pot : {&pot4, &pot3})
                for (int number = 1; number <= kGroupCount; ++number)
                    if (CTeam* team = takeRandom(*pot)) {
                        GroupByNumber(number)->append(team);
                        m_lParticipants.append(team);
                    }
            // limit is the group size allowed once the pot is in: 3 for pot 2, then 4 for pot 1.
            // Pots 4 and 3 have already put up to two teams in each group, so the pots must keep
            // this order.
            struct PotRound {
                QList<CTeam*>* pot;
                uint16_t limit;
                const char* failure;
            };
            const PotRound rounds[] = {
                {&pot2, 3, "CalculateParticipants_ClubChampionsCup -> Can't assing group pot 2"},
                {&pot1, 4, "CalculateParticipants_ClubChampionsCup -> Can't assing group pot 1"},
            };
            for (const PotRound& round : rounds) {
                QList<CTeam*>& pot = *round.pot;
                while (!pot.isEmpty()) {
                    const int index = drawIndex(pot.size());
                    if (index >= pot.size())
                        continue;  // the largest draw names nobody; the next draw follows
                    CTeam* team = pot.takeAt(index);
                    bool placed = false;
                    // The team joins the lowest-numbered group that has room and that CanJoinGroup
                    // accepts. With limit 3, a group of two still has room.
                    for (int number = 1; number <= kGroupCount && !placed; ++number) {
                        QList<CTeam*>& group = *GroupByNumber(number);
                        if (group.size() < int(round.limit) && CanJoinGroup(team, group)) {
                            group.append(team);
                            placed = true;
                        }
                    }
                    // Exchanges are tried only when no group took the team directly, and stop at
                    // the first one that succeeds.
                    for (int number = 1; number <= kGroupCount && !placed; ++number)
                        placed = ExchangeIntoGroup(team, round.limit, *GroupByNumber(number));
                    if (!placed) {
                        if (g_trace_mode)
                            writeTraceLine(QString(), QString::fromLatin1(round.failure));
                        // Ends this pot only; the loop over the rounds goes on with the next pot.
                        break;
                    }
                    m_lParticipants.append(team);
                }
            }
        }

        // Runs for the fixed groups and the drawn ones alike. The rosters of these clubs are
        // cleared again when they go out of the tournament.
        for (int number = 1; number <= kGroupCount; ++number)
            for (CTeam* team : qAsConst(*GroupByNumber(number)))
                if (onNonPlayableLeague(team))
                    team->KiCheckRoster(true);
        return;
    }

    if (m_iCurrentRound == ROUND_EIGHTH_FINALS) {
        for (int i = 0; i < 8; ++i)
            m_lRound3.append(TournamentSeries());
        QList<CTeam*> winners;
        QList<CTeam*> runnersUp;
        for (int number = 1; number <= kGroupCount; ++number) {
            QList<CTeam*>& group = *GroupByNumber(number);
            QList<CTeam*> table;
            GetGroupTable(table, uint16_t(number), 0);
            // The group is rewritten in table order, so from here on index 0 is the winner and
            // index 1 the runner-up.
            group = table;
            if (!group.isEmpty() && group.at(0))
                winners.append(group.at(0));
            if (group.size() > 1 && group.at(1))
                runnersUp.append(group.at(1));
            // Third place and below are out of the tournament.
            for (int place = 2; place < group.size(); ++place)
                emptyFranchiseRosterIfNonPlayable(group.at(place));
        }
        // Counting back from the end addresses the eight series just appended, even if the list
        // held others. Each series pairs a group winner as team 1 with a runner-up; when either
        // list runs out, takeRandom returns null and that place stays open.
        for (int i = m_lRound3.size() - 8; i < m_lRound3.size(); ++i) {
            m_lRound3[i].m_pTeam1 = takeRandom(winners);
            m_lRound3[i].m_pTeam2 = takeRandom(runnersUp);
        }
        return;
    }

    if (m_iCurrentRound == ROUND_QUARTER_FINALS || m_iCurrentRound == ROUND_SEMI_FINALS) {
        const bool quarterFinals = m_iCurrentRound == ROUND_QUARTER_FINALS;
        const int count = quarterFinals ? 4 : 2;
        // Both rounds share this code: the quarter-finals read m_lRound3 and write m_lRound2, the
        // semi-finals read m_lRound2 and write m_lRound1.
        QList<TournamentSeries>& round = quarterFinals ? m_lRound2 : m_lRound1;
        const QList<TournamentSeries>& previous = quarterFinals ? m_lRound3 : m_lRound2;
        for (int i = 0; i < count; ++i)
            round.append(TournamentSeries());
        QList<CTeam*> seeding;
        for (const TournamentSeries& series : previous) {
            if (CTeam* winner = advancingTeam(series))
                seeding.append(winner);
            if (CTeam* loser = beatenTeam(series))
                emptyFranchiseRosterIfNonPlayable(loser);
        }
        // The group-stage record summed by the group tables of the round of sixteen.
        std::stable_sort(seeding.begin(), seeding.end(), LessByGroupTable);
        // The better half by group record is seeded and can only be drawn against the other half.
        // Eight winners split into four and four, four into two and two.
        QList<CTeam*> seeded = seeding.mid(0, count);
        QList<CTeam*> unseeded = seeding.mid(count);
        for (int i = round.size() - count; i < round.size(); ++i) {
            round[i].m_pTeam1 = takeRandom(seeded);
            round[i].m_pTeam2 = takeRandom(unseeded);
        }
        return;
    }

    if (m_iCurrentRound == ROUND_FINAL) {
        TournamentSeries final;
        // A missing semi-final leaves its place in the final null, and the final is appended all
        // the same.
        final.m_pTeam1 = m_lRound1.size() > 0 ? advancingTeam(m_lRound1.at(0)) : nullptr;
        final.m_pTeam2 = m_lRound1.size() > 1 ? advancingTeam(m_lRound1.at(1)) : nullptr;
        m_lRound0.append(final);
        for (int i = 0; i < qMin(2, m_lRound1.size()); ++i)
            if (CTeam* loser = beatenTeam(m_lRound1.at(i)))
                emptyFranchiseRosterIfNonPlayable(loser);
    }
}

// A club that is the current champion of two sub-tournaments is taken once, and then the final has no
// second team, so that no club meets itself.
void CTournament::CalculateParticipants_ChampionsFinal()
{
    if (m_iCurrentRound != ROUND_FINAL)
        return;
    // The series is added before the champions are known, so the round has an entry even when its
    // places stay open.
    m_lRound0.append(TournamentSeries());
    m_lParticipants.clear();
    for (int32_t index : qAsConst(m_lSubTournaments)) {
        const CTournament* sub = subTournament(index);
        // The stored index only identifies the competition; its key then leads to the edition
        // being played now.
        const CTournament* edition = sub ? CTournament::FindCurrentEdition(sub->m_iKey) : nullptr;
        CTeam* champion = edition ? clubById(edition->GetChampion(false, -1)) : nullptr;
        if (champion && !m_lParticipants.contains(champion))
            m_lParticipants.append(champion);
    }
    // Exactly two different champions are needed. With one, or with three or more, both places
    // stay open.
    if (m_lParticipants.size() == 2) {
        m_lRound0.last().m_pTeam1 = m_lParticipants.at(0);
        m_lRound0.last().m_pTeam2 = m_lParticipants.at(1);
    }
}

// The group stage collects the host and the champions, the semi-final round ranks them by their
// records, and the final takes the leader and the semi-final winner.
void CTournament::CalculateParticipants_HostCup()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE) {
        m_lParticipants.clear();
        if (m_pHostTeam)
            m_lParticipants.append(m_pHostTeam);
        for (int32_t index : qAsConst(m_lSubTournaments)) {
            const CTournament* sub = subTournament(index);
            const CTournament* edition = sub ? CTournament::FindCurrentEdition(sub->m_iKey) : nullptr;
            const int32_t championId = edition ? edition->GetChampion(false, -1) : -1;
            // A negative id means there is no champion to invite, so this sub-tournament adds
            // nobody.
            if (championId < 0)
                continue;
            // The host plays as host; the final it won sends its losing finalist instead.
            const bool hostWon = m_pHostTeam && m_pHostTeam->id == championId;
            CTeam* guest = clubById(hostWon ? edition->GetChampion(true, -1) : championId);
            // A club that qualifies through two sub-tournaments is invited once.
            if (guest && !m_lParticipants.contains(guest))
                m_lParticipants.append(guest);
        }
        return;
    }

    if (m_iCurrentRound == ROUND_SEMI_FINALS) {
        m_lRound1.append(TournamentSeries());
        m_lRound1.append(TournamentSeries());
        QList<CTeam*> table;
        for (CTeam* team : qAsConst(m_lParticipants))
            if (team) {
                // The records have to be summed before the sort below, which compares them.
                team->SumCompetitionRecords(m_iKey, 0, seasonYear());
                table.append(team);
            }
        std::stable_sort(table.begin(), table.end(), LessByGroupTable);
        // The round-robin winner waits in the final; second and third play for the other place.
        const int first = m_lRound1.size() - 2;
        // This series gets no second team: it only holds the leader's place until the final is
        // built.
        m_lRound1[first].m_pTeam1 = table.value(0, nullptr);
        m_lRound1[first + 1].m_pTeam1 = table.value(1, nullptr);
        m_lRound1[first + 1].m_pTeam2 = table.value(2, nullptr);
        // With three teams or fewer there is no fourth, value() gives null and nothing is reset.
        if (CTeam* fourth = table.value(3, nullptr))
            fourth->ResetTournamentStatus(true, false);
        return;
    }

    if (m_iCurrentRound == ROUND_FINAL) {
        TournamentSeries final;
        if (m_lRound1.size() >= 2) {
            // The last two entries of m_lRound1 are the pair added in the semi-final round. The
            // leader is copied directly because it had no opponent; only the last series has a
            // winner to work out.
            const TournamentSeries& waiting = m_lRound1.at(m_lRound1.size() - 2);
            const TournamentSeries& semiFinal = m_lRound1.last();
            final.m_pTeam1 = waiting.m_pTeam1;
            final.m_pTeam2 = AdvanceSeriesWinner(semiFinal, false);
        }
        // With fewer than two series in m_lRound1 the final is still added, with both places open.
        m_lRound0.append(final);
    }
}
