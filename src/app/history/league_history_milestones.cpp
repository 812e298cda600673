// The milestone watch: active skaters and goalies close to the next mark of a career total in a league.
#include "app/history/league_history_records.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

enum Total { kPoints, kGoals, kAssists, kSkaterGames, kGoalieGames, kWins, kShutouts, kSaves };

// One watched total with its marks. Marks are multiples of step, and window is the greatest
// distance at which a player is shown, the limit itself included.
struct Category {
    const char* title;
    Total total;
    int minimum;  // the total must exceed it
    int step;
    int window;
    const char* format;
};
const Category kSkaterCategories[] = {
    {"MILESTONE POINTS", kPoints, 400, 300, 75, "%1 P"},
    {"MILESTONE GOALS", kGoals, 200, 100, 30, "%1 G"},
    {"MILESTONE ASSISTS", kAssists, 250, 250, 50, "%1 A"},
    {"MILESTONE GAMES PLAYED", kSkaterGames, 500, 250, 30, "%1 GP"},
};
// A minimum of 0 for wins puts the first mark at 200, and a goalie appears there from 150 wins on,
// exactly 50 short.
const Category kGoalieCategories[] = {
    {"MILESTONE GAMES PLAYED", kGoalieGames, 300, 200, 50, "%1 GP"},
    {"MILESTONE WINS", kWins, 0, 200, 50, "%1 W"},
    {"MILESTONE SHUTOUTS", kShutouts, 25, 25, 10, "%1 SO"},
    {"MILESTONE SAVES", kSaves, 5000, 5000, 500, "%1 SV"},
};

// Reads the totals the player currently holds and sums nothing itself, so the matching career sum
// must have run before.
int totalOf(const CPlayer& p, Total total)
{
    switch (total) {
    case kPoints: return p.SkaterTotals().Points;
    case kGoals: return p.SkaterTotals().Goals;
    case kAssists: return p.SkaterTotals().Assists;
    case kSkaterGames: return p.SkaterTotals().GamesPlayed;
    case kGoalieGames: return p.GoalieTotals().GamesPlayed;
    case kWins: return p.GoalieTotals().Wins;
    case kShutouts: return p.GoalieTotals().Shutouts;
    case kSaves: return p.GoalieTotals().Saves;
    }
    return 0;
}

CTeam* clubOf(const CPlayer& p)
{
    const int id = p.GetTeamId();
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

}  // namespace

// Tells whether the next mark lies within the window. With the points settings a total of 830
// gives (830 / 300 + 1) * 300 = 900, which is 70 away and within 75. A total of exactly 900
// already looks to 1200 and is too far off.
bool leagueMilestoneNear(int value, int minimum, int step, int window, int* mark, int* needs)
{
    // A step of zero would divide by zero below. The minimum itself does not qualify; the total
    // has to be above it.
    if (step <= 0 || value <= minimum)
        return false;
    const int next = (value / step + 1) * step;
    const int distance = next - value;
    if (distance > window)
        return false;
    // Either pointer may be null, and neither target is written when the answer is false.
    if (mark)
        *mark = next;
    if (needs)
        *needs = distance;
    return true;
}

// Sums each candidate once, then reorders that one list for each category and picks out those near
// a mark. The four titled sections are returned even without a league. The loops count to four, so
// both category tables must keep four entries.
QVector<LeagueMilestoneSection> leagueMilestones(const CLeague* league, bool goalies)
{
    const Category* categories = goalies ? kGoalieCategories : kSkaterCategories;
    QVector<LeagueMilestoneSection> sections;
    for (int c = 0; c < 4; ++c) {
        LeagueMilestoneSection section;
        section.title = QCoreApplication::translate("MilestoneWatchScreen", categories[c].title);
        sections.append(section);
    }
    if (!league)
        return sections;
    // Their regular-season careers in the league, summed once.
    QList<CPlayer*> candidates;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree() || p->retired)
            continue;
        // Skaters must belong to a club now in the league, while goalies are summed whatever their
        // club. Players without figures in goal drop out later, as a total of 0 does not exceed
        // even the smallest minimum.
        if (goalies) {
            p->SumCareerGoalieStats(league->m_iId, 1, -1, -1);
        } else {
            const CTeam* club = clubOf(*p);
            if (!club || club->GetLeagueId() != league->m_iId)
                continue;
            p->SumCareerSkaterStats(league->m_iId, 1, -1, -1);
        }
        candidates.append(p);
    }
    for (int c = 0; c < 4; ++c) {
        const Category& cat = categories[c];
        std::stable_sort(candidates.begin(), candidates.end(), [&cat](const CPlayer* a, const CPlayer* b) {
            const int va = totalOf(*a, cat.total), vb = totalOf(*b, cat.total);
            if (va != vb)
                return va > vb;
            // Equal points are settled by more goals, then by fewer games. The other categories go
            // straight to the last name.
            if (cat.total == kPoints) {
                if (a->SkaterTotals().Goals != b->SkaterTotals().Goals)
                    return a->SkaterTotals().Goals > b->SkaterTotals().Goals;
                if (a->SkaterTotals().GamesPlayed != b->SkaterTotals().GamesPlayed)
                    return a->SkaterTotals().GamesPlayed < b->SkaterTotals().GamesPlayed;
            }
            return a->GetLastName() < b->GetLastName();
        });
        // Rows follow the size of the total, not the distance to the mark: a skater with 1130
        // points, 70 short, comes before one with 890 who needs only 10.
        for (CPlayer* p : qAsConst(candidates)) {
            const int value = totalOf(*p, cat.total);
            int mark = 0, needs = 0;
            if (!leagueMilestoneNear(value, cat.minimum, cat.step, cat.window, &mark, &needs))
                continue;
            LeagueMilestoneRow row;
            row.player = p;
            // May be null for a goalie, since no club was required of him above.
            row.team = clubOf(*p);
            row.milestone = QString::fromLatin1(cat.format).arg(mark);
            row.current = QString::fromLatin1(cat.format).arg(value);
            row.needs = QString::fromLatin1(cat.format).arg(needs);
            sections[c].rows.append(row);
        }
    }
    return sections;
}
