// The three stars of a finished game, from the goalies of record and the skaters' game lines.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/orders/person_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Candidates are built from players with a skater game line, and the helpers below read that line
// without a check. The two keys are meaningful just after sortByScore has filled them.
struct Candidate {
    CPlayer* player = nullptr;
    int32_t teamId = -1;
    int key1 = 0;
    int key2 = 0;
};

int goalsOf(const Candidate& c) { return c.player->GameSkaterLine->goals; }
int pointsOf(const Candidate& c) { return c.player->GameSkaterLine->goals + c.player->GameSkaterLine->assists; }
int iceTimeOf(const Candidate& c)
{
    const SkaterGameLine* s = c.player->GameSkaterLine;
    return s->timeOnIce + s->powerPlayTimeOnIce + s->shorthandedTimeOnIce;
}

// The sorts are stable, so players who tie keep the order left by the sort before. Changing the
// sequence of sorts can therefore change who gets a star.
void sortByGoals(QVector<Candidate>& s)
{
    std::stable_sort(s.begin(), s.end(),
                     [](const Candidate& a, const Candidate& b) { return LessByGameGoals(a.player, b.player); });
}

void sortByPoints(QVector<Candidate>& s)
{
    std::stable_sort(s.begin(), s.end(),
                     [](const Candidate& a, const Candidate& b) { return LessByGamePoints(a.player, b.player); });
}

// Score order: plus-minus + goals + assists, then the second key.
template <class SecondKey>
void sortByScore(QVector<Candidate>& s, SecondKey secondKey)
{
    for (Candidate& c : s) {
        const SkaterGameLine* line = c.player->GameSkaterLine;
        // A skater at plus 2 with one goal and two assists scores 5. Higher keys come first.
        c.key1 = line->plusMinus + line->goals + line->assists;
        c.key2 = secondKey(*line);
    }
    std::stable_sort(s.begin(), s.end(), [](const Candidate& a, const Candidate& b) {
        return a.key1 != b.key1 ? a.key1 > b.key1 : a.key2 > b.key2;
    });
}

// The list must already be sorted for the condition being asked. The chosen player is removed, so
// he cannot be drawn from the list for a later star. Without a match the list stays as it is.
template <class Condition>
CPlayer* takeFirst(QVector<Candidate>& s, int32_t teamId, Condition condition)
{
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).teamId == teamId && condition(s.at(i))) {
            CPlayer* player = s.at(i).player;
            s.remove(i);
            return player;
        }
    }
    return nullptr;
}

int goalsAgainst(const CPlayer* goalie) { return goalie->GameGoalieLine->goalsAgainst; }
// Goals count twice against the goalie: 45 shots with 3 goals are 42 saves, less 3, which makes
// 39. The caller must check hasGoalieLine first.
int savesMinusGoals(const CPlayer* goalie)
{
    const GoalieGameLine* g = goalie->GameGoalieLine;
    return (int(g->shotsAgainst) - int(g->goalsAgainst)) - int(g->goalsAgainst);
}
bool hasGoalieLine(const CPlayer* goalie) { return goalie && goalie->GameGoalieLine; }

}  // namespace

void CSim::selectThreeStars()
{
    if (!game)
        return;
    const QList<CTeam*>& list = game->m_nType == GAME_ALL_STAR ? g_AllStarTeamList : g_TeamList;
    // A level score is treated as a home win, so there is a winning side in either case.
    const bool homeWins = game->m_nHomeGoals >= game->m_nAwayGoals;
    CTeam* home = teamAt(list, game->m_nHomeTeamId);
    CTeam* away = teamAt(list, game->m_nAwayTeamId);
    const int32_t homeId = home ? home->id : game->m_nHomeTeamId;
    const int32_t awayId = away ? away->id : game->m_nAwayTeamId;
    const int32_t w = homeWins ? homeId : awayId;
    const int32_t l = homeWins ? awayId : homeId;
    const int margin = qAbs(int(game->m_nHomeGoals) - int(game->m_nAwayGoals));

    QVector<Candidate> s;
    // The side comes from the game itself and not from the player's club, so it also fits all-star
    // teams.
    for (CPlayer* player : game->m_lPlayers)
        if (player && player->GameSkaterLine)
            s.append(Candidate{player, player->GameIsHome ? homeId : awayId, 0, 0});
    auto teamOfPlayer = [&](const CPlayer* player) { return player->GameIsHome ? homeId : awayId; };

    // First star.
    CPlayer* first = nullptr;
    if (hasGoalieLine(winningGoalie)) {
        const GoalieGameLine* g = winningGoalie->GameGoalieLine;
        // Without a goal against, saves equal shots: 26 shots are enough for the star and 25 are
        // not.
        if (g->goalsAgainst == 0 && g->timePlayed >= 3001 && int(g->shotsAgainst) - int(g->goalsAgainst) >= 26)
            first = winningGoalie;
    }
    // From here each step runs only if the ones before found nobody, so their order is the ranking
    // of feats. The losing side has to clear higher marks than the winners: four goals instead of
    // three, five points instead of four.
    if (!first) {
        sortByGoals(s);
        first = takeFirst(s, w, [](const Candidate& c) { return goalsOf(c) >= 3; });
    }
    if (!first) {
        sortByPoints(s);
        first = takeFirst(s, w, [](const Candidate& c) { return pointsOf(c) >= 4; });
    }
    // Two goals on 45 shots give 41 and qualify, while two on 44 give 40 and do not.
    if (!first && hasGoalieLine(losingGoalie) && goalsAgainst(losingGoalie) < 3 && savesMinusGoals(losingGoalie) > 40)
        first = losingGoalie;
    if (!first) {
        sortByGoals(s);
        first = takeFirst(s, l, [](const Candidate& c) { return goalsOf(c) >= 4; });
    }
    if (!first) {
        sortByPoints(s);
        first = takeFirst(s, l, [](const Candidate& c) { return pointsOf(c) >= 5; });
    }
    // The last resort takes the winners' best score whatever it is, so the first star stays empty
    // only if the winners have no candidate.
    if (!first) {
        sortByScore(s, [](const SkaterGameLine& line) { return 2 * line.goals; });
        first = takeFirst(s, w, [](const Candidate&) { return true; });
    }
    if (first)
        game->FirstStar() = first->id;

    // Second and third star: from the winners after a loser's first (second) star or a clear win.
    auto nextStar = [&](const CPlayer* previous, bool third) -> CPlayer* {
        // The whole "or" expression is the condition. After a 3-2 game with a winner as first
        // star, the second comes from the losers and the third from the winners again. After a 5-2
        // game the margin of 3 points both picks at the winners.
        const int32_t team = (previous && teamOfPlayer(previous) == l) || margin > 2 ? w : l;
        // Choosing a goalie takes nothing out of the list, so goalies already starred are ruled
        // out by pointer.
        auto notTaken = [&](const CPlayer* goalie) {
            return goalie != first && goalie != previous;
        };
        // One goal on 30 shots gives 28, enough for the third star but not for the second.
        if (team == w && hasGoalieLine(winningGoalie) && goalsAgainst(winningGoalie) < 2 &&
            savesMinusGoals(winningGoalie) > (third ? 25 : 30) && notTaken(winningGoalie))
            return winningGoalie;
        if (team == l && hasGoalieLine(losingGoalie) && goalsAgainst(losingGoalie) <= (third ? 3 : 2) &&
            savesMinusGoals(losingGoalie) > (third ? 40 : 35) && notTaken(losingGoalie))
            return losingGoalie;
        sortByGoals(s);
        if (CPlayer* p = takeFirst(s, team, [](const Candidate& c) { return goalsOf(c) >= 3; }))
            return p;
        sortByPoints(s);
        if (CPlayer* p = takeFirst(s, team, [](const Candidate& c) { return pointsOf(c) >= 4; }))
            return p;
        // The two stars differ in the tie-break and the minimum: the third asks for a goal, the
        // second for a point. Ice time above 1139 replaces either.
        if (third) {
            sortByScore(s, [](const SkaterGameLine& line) { return 2 * line.goals; });
            if (CPlayer* p = takeFirst(s, team, [](const Candidate& c) { return goalsOf(c) >= 1 || iceTimeOf(c) > 1139; }))
                return p;
        } else {
            sortByScore(s, [](const SkaterGameLine& line) { return line.goals + line.assists; });
            if (CPlayer* p = takeFirst(s, team, [](const Candidate& c) { return pointsOf(c) >= 1 || iceTimeOf(c) > 1139; }))
                return p;
        }
        // When nobody on the wanted side qualifies, the best remaining score is taken from either
        // team.
        if (s.isEmpty())
            return nullptr;
        CPlayer* p = s.first().player;
        s.removeFirst();
        return p;
    };
    CPlayer* second = nextStar(first, false);
    if (second)
        game->SecondStar() = second->id;
    // The second star is passed as the previous one, so his side decides where the third comes
    // from.
    CPlayer* third = nextStar(second, true);
    if (third)
        game->ThirdStar() = third->id;
}
