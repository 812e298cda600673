// CTournament: the games of a round: round robins, knockout series and the fixed club-tournament calendar.
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Turns the current round of a competition into dated games. The three builders choose days and
// pairings and hand them to AddGame, which picks the arena, stamps the game with m_iCurrentRound
// and appends it to m_lGames. The round and the team or series lists must therefore be in place
// before a builder runs. Round robins and knockout series count their days from the world's
// current date, while the club cup uses fixed calendar days. Running a builder twice adds its
// games twice.
QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The -1 for a missing team is what AddGame turns away, so a hole in the draw makes no game.
int32_t idOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

// Maps a round to its slot in m_iSeriesRestDays: rounds 0 to 3 take slots 3 to 0, and rounds 4 to
// 7 take slots 7 to 4. Round 2 gives 1 and round 5 gives 6. No bounds are tested here; the caller
// turns away rounds above ROUND_LAST_KNOCKOUT first.
int restDaysIndex(uint16_t round)
{
    return round <= 3 ? 3 - round : 11 - round;
}

// Round-robin rotation with the first team fixed: the last team moves to position 1.
void rotateCircle(QList<CTeam*>& list)
{
    // A B C D becomes A D B C. The size test also keeps takeLast off an empty list.
    if (list.size() > 2)
        list.insert(1, list.takeLast());
}

}  // namespace

// An arenaId of -1 asks for a choice. Club games go to the home club's arena. National games go to
// the largest club arena in the host city, or to the home team's own arena when none is found
// there. If that fails too, the game keeps -1.
void CTournament::AddGame(const QDate& date, int32_t homeTeamId, int32_t awayTeamId, int32_t arenaId)
{
    if (homeTeamId < 0 || awayTeamId < 0)
        return;
    const bool national = IsNationalTeamTournament();
    if (arenaId == -1) {
        if (national) {
            int32_t best = -1;
            if (m_iHostCityId >= 0) {
                for (const CTeam* team : g_TeamList) {
                    if (!team || team->cityId != m_iHostCityId || team->arenaId < 0 || team->arenaId >= g_ArenaList.size())
                        continue;
                    const Arena* arena = g_ArenaList.at(team->arenaId);
                    if (arena && (best < 0 || arena->capacity > g_ArenaList.at(best)->capacity))
                        best = team->arenaId;
                }
            }
            if (best < 0) {
                const CTeam* home = teamAt(g_NationalTeamList, homeTeamId);
                best = home ? home->arenaId : -1;
            }
            arenaId = best;
        } else {
            const CTeam* home = teamAt(g_TeamList, homeTeamId);
            arenaId = home ? home->arenaId : -1;
        }
    }
    auto* game = new Game;
    // Taken before the append, so the id equals the game's index in m_lGames. Removing a single
    // game from the list would break that match.
    game->m_iId = m_lGames.size();
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(homeTeamId);
    game->m_nAwayTeamId = uint16_t(awayTeamId);
    game->m_iRound = m_iCurrentRound;
    game->m_nType = national ? GAME_NATIONAL_TOURNAMENT : IsRelegationTournament() ? GAME_RELEGATION : GAME_PLAYOFFS;
    game->m_iTournamentId = m_iKey;
    game->m_iArenaId = arenaId;
    m_lGames.append(game);
    tournaments_by_league::noteGamesChanged();
}

void CTournament::CreateRoundRobinSchedule()
{
    m_iCurrentRound = ROUND_GROUP_STAGE;
    // Round 0 is played tomorrow and the others follow every second day, so round 3 falls seven
    // days from today.
    const QDate firstDay = worldToday().addDays(1);
    auto dayOf = [&](int round) { return firstDay.addDays(2 * round); };
    auto play = [&](int round, const CTeam* home, const CTeam* away) {
        if (home && away)
            AddGame(dayOf(round), idOf(home), idOf(away), -1);
    };

    // Every team meets every other once per cycle; an odd list gets a bye so that nobody misses a pairing.
    auto circle = [&](const QList<CTeam*>& teams, bool twice) {
        QList<CTeam*> list = teams;
        if (list.size() % 2 == 1)
            list.append(nullptr);
        // From here n is even, and n - 1 rounds of n / 2 pairs cover the field. A B C D plays A-D
        // and B-C, then A-C and D-B, then A-B and C-D. The n - 1 turns bring the list back to its
        // starting order, so the second cycle repeats the pairings with home and away swapped,
        // from round n - 1 on.
        const int n = list.size();
        const int cycles = twice ? 2 : 1;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            for (int r = 0; r <= n - 2; ++r) {
                for (int k = 0; k < n / 2; ++k) {
                    if (cycle == 0)
                        play(r, list.at(k), list.at(n - 1 - k));
                    else
                        play(n - 1 + r, list.at(n - 1 - k), list.at(k));
                }
                rotateCircle(list);
            }
        }
    };

    switch (m_iType) {
    case 31: {
        QList<CTeam*> list = m_lParticipants;
        if (list.size() % 2 == 1)
            list.append(nullptr);
        const int n = list.size();
        for (int r = 0; r <= n - 2; ++r) {
            for (int k = 0; k < n / 2; ++k) {
                // The first team stays at index 0, so without this swap it would play all its
                // games on the same side. Here it is away in even rounds and at home in odd ones.
                if (r % 2 == 0)
                    play(r, list.at(n - 1 - k), list.at(k));
                else
                    play(r, list.at(k), list.at(n - 1 - k));
            }
            rotateCircle(list);
        }
        break;
    }
    case 51:
    case 57:
        for (const QList<CTeam*>* group : {&m_lGroup1, &m_lGroup2}) {
            QList<CTeam*> list = *group;
            const int n = list.size();
            // The whole list turns here, with no fixed team and no bye entry. In a group of five
            // the middle one rests: round 0 has 0-4 and 1-3 with 2 free, round 1 has 1-0 and 2-4
            // with 3 free, and five rounds give the ten pairings.
            for (int r = 0; r < n; ++r) {
                for (int k = 0; k < n / 2; ++k)
                    play(r, list.at(k), list.at(n - 1 - k));
                if (n > 1)
                    list.append(list.takeFirst());
            }
        }
        break;
    case 40:
    case 42:
    case 45:
    case 63:
    case 64:
        circle(m_lGroup1, false);
        circle(m_lGroup2, false);
        break;
    case 41:
    case 43:
    case 44:
        circle(m_lGroup1, false);
        circle(m_lGroup2, false);
        circle(m_lGroup3, false);
        break;
    default:
        circle(m_lParticipants, m_bHomeAndAway);
        break;
    }
}

void CTournament::CreateSeriesSchedule()
{
    const uint16_t round = m_iCurrentRound;
    if (round > ROUND_LAST_KNOCKOUT)
        return;
    // This is a reference, so a setting of zero is changed to 1 in the competition itself. One
    // rest day means a game every second day.
    uint8_t& restDays = m_iSeriesRestDays[restDaysIndex(round)];
    if (restDays == 0)
        restDays = 1;
    const int spacing = restDays + 1;

    const QDate today = worldToday();
    const int32_t offset = m_iRoundBreakDays[round];
    QDate firstDay;
    // A positive offset is a number of days; otherwise it is a weekday with its sign turned,
    // Monday being 1. With -6 on a Wednesday the round starts three days later, on Saturday. On a
    // Saturday it starts a week later, not the same day.
    if (offset >= 1) {
        firstDay = today.addDays(offset);
    } else {
        const int weekday = -offset;
        const int now = today.dayOfWeek();
        firstDay = today.addDays(now < weekday ? weekday - now : weekday - now + 7);
    }

    const QList<TournamentSeries>* list = GetRoundSeries(round);
    const uint8_t format = GetRoundFormat(round);
    // The format is the number of games per series and also selects the row of kPattern, so values
    // outside 1 to 4 must stop here.
    if (!list || format < 1 || format > 4)
        return;
    int count = list->size();
    // Limits how many series of the list are played. In round 0 a two-game format plays the first
    // series alone, while a one-game format also allows the second.
    switch (round) {
    case 0:
        if (format == 2)
            count = std::min(count, 1);
        else if (format == 1)
            count = std::min(count, 2);
        break;
    case 1:
    case 5: count = std::min(count, 2); break;
    case 2:
    case 6: count = std::min(count, 4); break;
    case 7: count = std::min(count, 8); break;
    default: break;
    }
    // Rounds 3 to 0 have their arena in slots 0 to 3. Higher round numbers pass -1 and leave the
    // choice to AddGame.
    const int32_t arena = round <= 3 ? m_iArenaId[3 - round] : -1;

    // Home sides of the games made now: true for the first team's home.
    static const bool kPattern[4][4] = {{true}, {true, false}, {true, true, false}, {true, true, false, false}};
    const QList<TournamentSeries> series = list->mid(0, count);
    // The full number of games is made in advance, with one day per step for the whole round. With
    // one rest day and format 4 they fall 0, 2, 4 and 6 days after firstDay.
    for (int step = 0; step < format; ++step) {
        const QDate day = firstDay.addDays(qint64(step) * spacing);
        for (const TournamentSeries& entry : series) {
            if (!entry.m_pTeam1 || !entry.m_pTeam2)
                continue;
            if (kPattern[format - 1][step])
                AddGame(day, idOf(entry.m_pTeam1), idOf(entry.m_pTeam2), arena);
            else
                AddGame(day, idOf(entry.m_pTeam2), idOf(entry.m_pTeam1), arena);
        }
    }

    if ((m_iType == 51 || m_iType == 57) && round == ROUND_QUARTER_FINALS && !m_lPlacementSeries.isEmpty()) {
        const TournamentSeries& relegation = m_lPlacementSeries.first();
        if (relegation.m_pTeam1 && relegation.m_pTeam2) {
            // The single extra game falls on the last quarter-final day for formats 1 to 3, and
            // one step later for format 4. createSeasonTournaments reads its result and moves the
            // loser down a division.
            const int steps = format == 4 ? 4 : format - 1;
            AddGame(firstDay.addDays(qint64(steps) * spacing), idOf(relegation.m_pTeam1), idOf(relegation.m_pTeam2),
                    m_iArenaId[3 - ROUND_QUARTER_FINALS]);
        }
    }
}

void CTournament::CreateSchedule_ClubChampionsCup()
{
    const int year = g_WorldState ? g_WorldState->current_year : worldToday().year();
    auto on = [year](int month, int day) { return QDate(year, month, day); };
    const QList<CTeam*>* groups[kGroupCount] = {&m_lGroup1, &m_lGroup2, &m_lGroup3, &m_lGroup4,
                                                &m_lGroup5, &m_lGroup6, &m_lGroup7, &m_lGroup8};
    auto play = [&](const QDate& date, const CTeam* home, const CTeam* away) {
        if (home && away)
            AddGame(date, idOf(home), idOf(away), -1);
    };

    if (m_iCurrentRound == ROUND_GROUP_STAGE) {
        struct MatchDayPair
        {
            QDate dayA, dayB;
            int a[2][2];  // two games of day A: home and away positions; day B swaps each
            int b[2][2];
        };
        // Over the three pairs, positions 0 to 3 of a group meet once on a day A and once with
        // sides swapped on a day B, which makes twelve games for a full group. An empty place in a
        // group drops that team's games and leaves the rest.
        const MatchDayPair pairs[3] = {
            {on(8, 25), on(9, 3), {{0, 1}, {2, 3}}, {{1, 0}, {3, 2}}},
            {on(8, 27), on(10, 3), {{0, 2}, {3, 1}}, {{2, 0}, {1, 3}}},
            {on(9, 1), on(10, 10), {{3, 0}, {1, 2}}, {{0, 3}, {2, 1}}},
        };
        for (const MatchDayPair& pair : pairs) {
            // The clubs' league games around both match days make way first.
            for (int position = 0; position < 4; ++position)
                for (const QList<CTeam*>* group : groups)
                    if (CTeam* team = position < group->size() ? group->at(position) : nullptr) {
                        team->RescheduleAroundDate(pair.dayA);
                        team->RescheduleAroundDate(pair.dayB);
                    }
            for (const QList<CTeam*>* group : groups) {
                auto team = [group](int i) { return i < group->size() ? group->at(i) : nullptr; };
                for (const auto& g : pair.a)
                    play(pair.dayA, team(g[0]), team(g[1]));
                for (const auto& g : pair.b)
                    play(pair.dayB, team(g[0]), team(g[1]));
            }
        }
        return;
    }

    // The second date stays invalid for the final, and that is what makes it a single game.
    QDate first;
    QDate second;
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS: first = on(10, 17); second = on(10, 24); break;
    case ROUND_QUARTER_FINALS: first = on(10, 31); second = on(11, 7); break;
    case ROUND_SEMI_FINALS: first = on(11, 14); second = on(11, 21); break;
    case ROUND_FINAL: first = on(11, 28); break;
    default: return;
    }
    const QList<TournamentSeries>* list = GetRoundSeries(m_iCurrentRound);
    if (!list)
        return;
    const QList<TournamentSeries> series = m_iCurrentRound == ROUND_FINAL ? list->mid(0, 1) : *list;
    // After each game both clubs clear their league games around its date.
    auto playAndClear = [&](const QDate& date, CTeam* home, CTeam* away, CTeam* firstTeam, CTeam* secondTeam) {
        // The home and away clubs are the same two as firstTeam and secondTeam, so this test also
        // covers the calls made on those.
        if (!home || !away)
            return;
        play(date, home, away);
        firstTeam->RescheduleAroundDate(date);
        secondTeam->RescheduleAroundDate(date);
    };
    for (const TournamentSeries& entry : series)
        playAndClear(first, entry.m_pTeam1, entry.m_pTeam2, entry.m_pTeam1, entry.m_pTeam2);
    if (second.isValid())
        for (const TournamentSeries& entry : series)
            playAndClear(second, entry.m_pTeam2, entry.m_pTeam1, entry.m_pTeam1, entry.m_pTeam2);
}
