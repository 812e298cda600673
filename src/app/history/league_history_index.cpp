// A league's or tournament's player index with its pages, the league's staff index and the managers' rankings.
#include "app/history/league_history_records.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

constexpr int kPageSize = 100;

// Whether a season line belongs to the view, and its first and last year.
// The statistics keys of the league's own playoff competitions (its playoffs, pre-playoffs and relegation rounds):
// playoff lines name their competition, not the league.
QVector<int32_t> playoffKeysOf(const CLeague* league)
{
    QVector<int32_t> keys;
    // Several editions can share one key, and the key is taken once. The player index adds up one
    // sum per key, so a duplicate would count the same playoff games twice.
    for (const CTournament* t : qAsConst(g_TournamentList))
        if (t && t->GetLeagueId() == league->m_iId && !keys.contains(t->m_iKey))
            keys.append(t->m_iKey);
    return keys;
}

// Serves skater and goalie lines alike. For a league's playoffs the competition key decides and
// the line's league is ignored; for other league views the league and the game kind must both
// match. A tournament key of -1 accepts lines of kind 10 from any competition.
template <class Line>
bool inView(const Line& line, const CLeague* league, const CTournament* tournament, int gameKind,
            const QVector<int32_t>& playoffKeys)
{
    if (league && gameKind == 5)
        return line.gameKind == 5 && playoffKeys.contains(line.competitionId);
    if (league)
        return line.leagueId == league->m_iId && line.gameKind == gameKind;
    if (tournament)
        return line.gameKind == 10 && (tournament->m_iKey == -1 || line.competitionId == tournament->m_iKey);
    return false;
}

// Adds up the games of the lines in view and reports their first and last year through the two
// pointers, which must not be null. Both years stay 0 when nothing matches.
template <class Line>
int gamesInView(const QList<Line*>& lines, const CLeague* league, const CTournament* tournament, int gameKind,
                const QVector<int32_t>& playoffKeys, int* first, int* last)
{
    int games = 0;
    *first = 0;
    *last = 0;
    for (const Line* line : lines) {
        if (!line || !inView(*line, league, tournament, gameKind, playoffKeys))
            continue;
        // Zero means that no year has been seen yet. Lines from 2003, 2001 and 2005 set the first
        // year to 2003, lower it to 2001 and leave it there, so the lines need not be in order.
        if (*first == 0 || line->year < *first)
            *first = line->year;
        *last = std::max<int>(*last, line->year);
        games += line->gamesPlayed;
    }
    return games;
}

// Kind 1 asks for head coaches and any other kind for general managers. A person holding the
// combined job fits both, and the remaining jobs fit neither.
bool fitsKind(const CPersonal& staff, int kind)
{
    switch (staff.job) {
    case JOB_GM_HEAD_COACH: return true;
    case JOB_GENERAL_MANAGER: return kind != 1;
    case JOB_HEAD_COACH: return kind == 1;
    default: return false;
    }
}

}  // namespace

// Brings a zero-based page number into range. For 250 players there are (250 + 99) / 100 = 3
// pages, so page 7 becomes 2 and a negative page becomes 0. No players still count as one page.
int leagueHistoryIndexPage(int page, int players)
{
    const int pages = std::max(1, (players + kPageSize - 1) / kPageSize);
    return std::max(0, std::min(page, pages - 1));
}

// Selects the players with games in the view and leaves their totals and years in the player
// objects, where the sort reads them. Any later sum on the same players replaces those figures, so
// the index has to be built again before they are used for this view.
LeagueHistoryIndex leagueHistoryPlayerIndex(const CLeague* league, const CTournament* tournament, bool goalies,
                                            int gameKind)
{
    LeagueHistoryIndex index;
    if (!league && !tournament)
        return index;
    // For a league any game kind other than 5 is treated as 1, and a tournament view uses kind 10
    // whatever was passed.
    const int kind = league ? (gameKind == 5 ? 5 : 1) : 10;
    const int key = tournament ? tournament->m_iKey : -1;
    const QVector<int32_t> playoffKeys = league && kind == 5 ? playoffKeysOf(league) : QVector<int32_t>();
    auto look = [&](CPlayer* p) {
        int first = 0, last = 0;
        const int games =
            goalies ? gamesInView(p->GoalieSeasonLines, league, tournament, kind, playoffKeys, &first, &last)
                    : gamesInView(p->SkaterSeasonLines, league, tournament, kind, playoffKeys, &first, &last);
        if (games == 0)
            return;
        // The totals count the lines of no kind as well; the playoffs sum each of the league's competitions.
        if (league && kind == 5) {
            // Each competition is summed into the player and then added to these local totals,
            // because the next sum reuses the player's storage. Games of 12 and 4 in two
            // competitions thus come to 16.
            SkaterTotals skaters;
            GoalieTotals keepers;
            for (int32_t k : playoffKeys) {
                if (goalies) {
                    p->SumCareerGoalieStats(-1, kind, -1, k);
                    keepers.Add(p->GoalieTotals());
                } else {
                    p->SumCareerSkaterStats(-1, kind, -1, k);
                    skaters.Add(p->SkaterTotals());
                }
            }
            // The combined totals are put back into the player, so the sort below finds them in
            // the same place as after a single sum.
            if (goalies)
                p->RestoreGoalieTotals(keepers);
            else
                p->RestoreSkaterTotals(skaters);
        } else if (goalies) {
            p->SumCareerGoalieStats(league ? league->m_iId : -1, kind, -1, key);
        } else {
            p->SumCareerSkaterStats(league ? league->m_iId : -1, kind, -1, key);
        }
        // These two fields carry the first and last year of the view here, not a rank.
        p->listRank = first;
        p->listRank2 = last;
        index.players.append(p);
    };
    forEachCareer([&look](CPlayer* p, bool) { look(p); });
    // The index opens on the most points (goalies: the most games), equal figures by the last name.
    std::stable_sort(index.players.begin(), index.players.end(), [goalies](const CPlayer* a, const CPlayer* b) {
        const int va = goalies ? a->GoalieTotals().GamesPlayed : a->SkaterTotals().Points;
        const int vb = goalies ? b->GoalieTotals().GamesPlayed : b->SkaterTotals().Points;
        return va != vb ? va > vb : a->GetLastName() < b->GetLastName();
    });
    // The same rounding up as in leagueHistoryIndexPage; if the two differed, the page count and
    // the page limit would disagree.
    index.pages = std::max(1, (int(index.players.size()) + kPageSize - 1) / kPageSize);
    return index;
}

// Lists the staff whose job fits the kind and who have a season record with a club of this league.
// The club's league is asked without a year, so the season of the record plays no part.
QList<CPersonal*> leagueHistoryStaffList(const CLeague* league, int kind)
{
    QList<CPersonal*> list;
    if (!league)
        return list;
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff || !fitsKind(*staff, kind))
            continue;
        for (const StaffSeasonRecord* record : staff->seasonRecords) {
            if (!record || record->teamId >= g_TeamList.size())
                continue;  // 9999: no club
            const CTeam* club = g_TeamList.at(record->teamId);
            if (club && club->GetLeagueId() == league->m_iId) {
                list.append(staff);
                // One matching record is enough, and stopping here keeps a person with several
                // seasons from being listed repeatedly.
                break;
            }
        }
    }
    return list;
}

// Gathers the staff of the kind who have at least two season records, whatever the league. The
// human manager is added even when his job or his number of records would have kept him out.
QList<CPersonal*> gmLeaderboardCandidates(int kind, const CPersonal* humanManager)
{
    QList<CPersonal*> list;
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff || !fitsKind(*staff, kind))
            continue;
        int records = 0;
        for (const StaffSeasonRecord* record : staff->seasonRecords)
            if (record)
                ++records;
        if (records > 1)
            list.append(staff);
    }
    if (humanManager) {
        bool listed = false;
        // The comparison is by id rather than by pointer, so a separate object for the same person
        // is not added a second time.
        for (const CPersonal* staff : qAsConst(list))
            listed = listed || staff->GetId() == humanManager->GetId();
        if (!listed)
            list.append(const_cast<CPersonal*>(humanManager));
    }
    return list;
}
