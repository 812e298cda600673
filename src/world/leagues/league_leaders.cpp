// The leaderboards of leagues and tournaments (candidates, minimum games and the statistic orders), and the
// league's ticket price from its played games.
#include "world/leagues/league_leaders.h"

#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/season_players.h"
#include "world/players/career_lines_index.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "foundation/globals.h"

#include <algorithm>

namespace {

// Handed to the season sums of a league board as the line kind, so other kinds of games stay out
// of it. The tournament boards use kind 10 in the same way.
constexpr int32_t kRegularSeason = 1;
constexpr int32_t kTournamentLines = 10;

int32_t currentSeason()
{
    // With no world loaded the year is 0, which PlayedInTournamentSeason reads as any year.
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The statistic of a code as a real, so one comparator serves every code; higher is better except 613.
double codeValue(const CPlayer& p, int32_t code)
{
    // Both references read whatever totals the player holds at that moment. The season or career
    // wanted must therefore be summed into him first, as the leaderboard methods do before they
    // sort.
    const SkaterTotals& s = p.SkaterTotals();
    const GoalieTotals& g = p.GoalieTotals();
    switch (code) {
    case 501: return s.Shots;
    case 502: return s.FaceoffsWon;
    case 509: return s.GameWinningGoals;
    case 510: return s.PlusMinus;
    case 511: return s.PenaltyMinutes;
    case 512: return s.Hits;
    case 516: return s.ShotsBlocked;
    case 518: return s.Goals;
    case 519: return s.Assists;
    case 520: return s.GamesPlayed;
    case 521: return s.Points;
    case 522: return s.PowerPlayGoals + s.PowerPlayAssists;
    case 523: return s.ShorthandedGoals + s.ShorthandedAssists;
    case 524: return s.Takeaways;
    case 526: return s.ShootingPercentage;
    case 528: return s.PowerPlayGoals;
    case 529: return s.ShorthandedGoals;
    case 530: return s.Fights;
    case 601: return g.Wins;
    case 602: return g.Losses;
    case 603: return g.TiesOrOvertimeLosses;
    case 604: return g.TimePlayed;
    case 605: return g.Saves;
    case 606: return g.ShotsAgainst;
    case 607: return g.Shutouts;
    case 608: return g.Goals;
    case 609: return g.Assists;
    case 610: return g.GoalsAgainst;
    case 611: return g.GamesPlayed;
    case 612: return g.PenaltyMinutes;
    case 613: return g.GoalsAgainstAverage;
    case 614: return g.SavePercentage;
    // A code without a case gives everyone 0, a tie that the names would settle. SortByCode keeps
    // such codes out by asking HasOrder first.
    default: return 0.0;
    }
}

bool isSkaterCode(int32_t code)
{
    // The gap from 534 to 600 belongs to neither kind; the season boards return on it before they
    // ask here, so what reaches this test is at most 533 or at least 601.
    return code < 534;
}

QList<CPlayer*> candidatesOf(bool currentSeasonOnly)
{
    // The current season's boards read every player of the active list; another season's or a career's also the
    // retired list's.
    QList<CPlayer*> out;
    if (currentSeasonOnly) {
        // Reading through qAsConst keeps Qt from detaching, and so copying, the shared list while
        // it is walked.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                out.append(player);
        return out;
    }
    forEachCareer([&out](CPlayer* player, bool) { out.append(player); });
    return out;
}

}  // namespace

namespace leaders {

int32_t MinimumGames(int32_t playedGames, int32_t teams)
{
    // Each game is counted once although two clubs play it, so this is about half of a club's own
    // games: 1312 games among 32 teams give 41, while each club played 82. With no teams the games
    // are taken undivided, which avoids a division by zero.
    const int32_t perTeam = teams > 0 ? playedGames / teams : playedGames;
    if (perTeam <= 0)
        return 0;
    // The division drops the remainder: 20 games per team ask for 6, 30 ask for 10, and from 31 on
    // the figure jumps to 25.
    return perTeam <= 30 ? perTeam / 3 : 25;
}

int32_t MinimumGamesOfLeague(const CLeague& league)
{
    // Empty slots and games still to come don't count, so the minimum rises as the season goes on.
    // The league boards compare with "more than", so a minimum of 6 lets a player in from his 7th
    // game.
    int32_t played = 0;
    for (const Game* game : league.m_lGames)
        if (game && game->m_bPlayed)
            ++played;
    return MinimumGames(played, league.GetNumberOfTeams(-1, -1));
}

bool HasOrder(int32_t code)
{
    // These codes must match the cases of codeValue. One listed here without a case there would
    // sort the whole board by name, and one with a case but not listed would stay unsorted.
    switch (code) {
    case 501: case 502: case 509: case 510: case 511: case 512: case 516: case 518: case 519: case 520:
    case 521: case 522: case 523: case 524: case 526: case 528: case 529: case 530:
        return true;
    default:
        return code >= 601 && code <= 614;
    }
}

void SortByCode(QList<CPlayer*>& players, int32_t code)
{
    // Without this return a code that has no value would still reorder the list, by last name.
    if (!HasOrder(code))
        return;
    SortByValue(players, code, codeValue);
}

void SortByValue(QList<CPlayer*>& players, int32_t code, double (*valueOf)(const CPlayer&, int32_t))
{
    // The comparator dereferences both pointers, so the list must hold no null. The two sort keys
    // are read afresh at each comparison, so the totals must not change while the sort runs.
    std::sort(players.begin(), players.end(), [code, valueOf](const CPlayer* a, const CPlayer* b) {
        const double va = valueOf(*a, code);
        const double vb = valueOf(*b, code);
        // Exact comparison keeps the order consistent for std::sort; a tolerance could make a
        // equal b and b equal c while a and c differ.
        if (va != vb)
            return code == 613 ? va < vb : va > vb;
        // For points, 60 with 30 goals stands above 60 with 25. If the goals match too, 60 points
        // in 70 games stand above 60 in 80.
        if (code == 521) {
            if (a->SkaterTotals().Goals != b->SkaterTotals().Goals)
                return a->SkaterTotals().Goals > b->SkaterTotals().Goals;
            if (a->SkaterTotals().GamesPlayed != b->SkaterTotals().GamesPlayed)
                return a->SkaterTotals().GamesPlayed < b->SkaterTotals().GamesPlayed;
        }
        const QString la = a->GetLastName();
        const QString lb = b->GetLastName();
        if (la != lb)
            return la < lb;
        // The id separates namesakes with equal values; std::sort doesn't keep the order of equal
        // elements, so they could otherwise change places between two calls.
        return a->GetId() < b->GetId();
    });
}

}  // namespace leaders

bool CPlayer::PlayedInLeagueSeason(int32_t leagueId, int32_t year) const
{
    // Skater lines and goalie lines are searched alike, and one line in either list is enough. A
    // year of 0 accepts a line of any season.
    for (const SkaterSeasonLine* line : SkaterSeasonLines)
        if (line && line->leagueId == leagueId && (year == 0 || line->year == year))
            return true;
    for (const GoalieSeasonLine* line : GoalieSeasonLines)
        if (line && line->leagueId == leagueId && (year == 0 || line->year == year))
            return true;
    return false;
}

namespace {

// Whether the lines kept of a list (their count, first line and the line at the count's end) still lead it: the
// list is as it was but for lines appended since.
template <typename Line>
bool keptLinesLead(const QList<Line*>& lines, int count, const void* first, const void* last)
{
    // A negative count matches no list. The size test must come before the look at count - 1,
    // which would otherwise read past the end of a shortened list.
    if (count < 0 || lines.size() < count)
        return false;
    // The kept pointers are compared as addresses and not read through, so they may belong to
    // lines that are gone. A count of 0 leads any list, since every line in it is then new.
    return count == 0 || (lines.first() == first && lines.at(count - 1) == last);
}

template <typename Line>
bool anyLineOfLeague(const QList<Line*>& lines, int from, int32_t leagueId)
{
    // Starting at `from` leaves out the lines an earlier call has already looked at; 0 reads the
    // whole list.
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i) && lines.at(i)->leagueId == leagueId)
            return true;
    return false;
}

}  // namespace

bool CPlayer::HasPlayedInLeague(int32_t leagueId) const
{
    // One answer is kept per player, for the league asked last, and this const method rewrites it
    // on each call. Asking about two leagues in turn therefore reads the lines from the start each
    // time.
    LeagueLinesKept& kept = m_leagueLinesKept;
    const bool extended = kept.league == leagueId &&
                          keptLinesLead(SkaterSeasonLines, kept.skaters, kept.firstSkater, kept.lastSkater) &&
                          keptLinesLead(GoalieSeasonLines, kept.goalies, kept.firstGoalie, kept.lastGoalie);
    // A kept yes needs no reading, since appended lines can't undo it. A kept no needs just the
    // new lines: with 12 skater lines kept and 14 now in the list, only those at 12 and 13 are
    // read.
    if (!extended || !kept.played) {
        const int skatersFrom = extended ? kept.skaters : 0;
        const int goaliesFrom = extended ? kept.goalies : 0;
        kept.played = anyLineOfLeague(SkaterSeasonLines, skatersFrom, leagueId) ||
                      anyLineOfLeague(GoalieSeasonLines, goaliesFrom, leagueId);
    }
    // The marks are renewed even when the answer stood, so that the next call begins after the
    // lines present now. They must be taken after the search, which still needs the old counts.
    kept.league = leagueId;
    kept.skaters = SkaterSeasonLines.size();
    kept.goalies = GoalieSeasonLines.size();
    kept.firstSkater = SkaterSeasonLines.isEmpty() ? nullptr : SkaterSeasonLines.first();
    kept.lastSkater = SkaterSeasonLines.isEmpty() ? nullptr : SkaterSeasonLines.last();
    kept.firstGoalie = GoalieSeasonLines.isEmpty() ? nullptr : GoalieSeasonLines.first();
    kept.lastGoalie = GoalieSeasonLines.isEmpty() ? nullptr : GoalieSeasonLines.last();
    return kept.played;
}

bool CPlayer::PlayedInTournamentSeason(int32_t tournamentKey, int32_t year) const
{
    // The line kind and the competition id must both match; a line of another kind with the same
    // id doesn't count.
    for (const SkaterSeasonLine* line : SkaterSeasonLines)
        if (line && line->gameKind == kTournamentLines && line->competitionId == tournamentKey &&
            (year == 0 || line->year == year))
            return true;
    for (const GoalieSeasonLine* line : GoalieSeasonLines)
        if (line && line->gameKind == kTournamentLines && line->competitionId == tournamentKey &&
            (year == 0 || line->year == year))
            return true;
    return false;
}

void CLeague::GetCareerLeaders(QList<CPlayer*>& out, int32_t code, int32_t lineKind) const
{
    out.clear();
    // Line kind 2 drops the minimum to 0, yet the tests below ask for more than the minimum, so a
    // player still needs one game.
    const int32_t minimum = lineKind == 2 ? 0 : leaders::MinimumGamesOfLeague(*this);
    // A career without a line of the league sums to no games: only those with one are read (codes 800 to 809 clear
    // every career's sort value; an id outside the lines' range is summed as the lines compare it).
    const bool statistic = (code >= 501 && code <= 533) || (code >= 601 && code <= 614);
    const bool indexed = statistic && m_iId >= 0 && m_iId <= 0xFFFF;
    for (CPlayer* player : indexed ? careerLines::ofLeague(m_iId) : candidatesOf(false)) {
        // These codes reset the sort values and add nobody, so `out` comes back empty. They aren't
        // statistic codes, so the loop runs over every career and not over the league's index.
        if (code >= 800 && code <= 809) {
            player->sortValue = 0.0;
            continue;
        }
        if (code >= 501 && code <= 533) {
            // The sum is left in the player's own totals, read by the test below and again by the
            // final sort. Summing him for something else in between would change the board.
            player->SumCareerSkaterStats(m_iId, lineKind, -1, -1);
            if (player->SkaterTotals().GamesPlayed > minimum)
                out.append(player);
        } else if (code >= 601 && code <= 614) {
            player->SumCareerGoalieStats(m_iId, lineKind, -1, -1);
            // A goalie line isn't enough here: the player's best position must be goalie too. The
            // season board has no such test.
            if (player->GoalieTotals().GamesPlayed > minimum && player->GetBestPosition() == POSITION_GOALIE)
                out.append(player);
        }
    }
    // A code such as 503 passes the range test but has no order, so its players stay in candidate
    // order.
    leaders::SortByCode(out, code);
}

void CLeague::GetSeasonLeaders(QList<CPlayer*>& out, int32_t code, int32_t season, bool noMinimum) const
{
    out.clear();
    // Season 0 stands for the current one; the year itself is needed for the candidates and for
    // the sums.
    const int32_t year = season == 0 ? currentSeason() : season;
    const int32_t minimum = noMinimum ? 0 : leaders::MinimumGamesOfLeague(*this);
    if (code >= 534 && code <= 600)
        return;
    // The current season's candidates are every active player: those who played in it are read past their careers'
    // earlier seasons.
    // Another season's are the careers with a line of the league and year, found without reading every career.
    const QList<CPlayer*> candidates =
        season == 0 ? playersOfLeagueSeason(m_iId, year) : careerLines::ofLeagueSeason(m_iId, year);
    for (CPlayer* player : candidates) {
        if (isSkaterCode(code)) {
            player->SumSkaterSeasonStats(year, m_iId, -1, kRegularSeason, -1);
            if (player->SkaterTotals().GamesPlayed > minimum)
                out.append(player);
        } else {
            // Codes above 614 also arrive here and are summed as goalies; without an order, their
            // list stays as gathered.
            player->SumGoalieSeasonStats(year, m_iId, -1, kRegularSeason, -1);
            if (player->GoalieTotals().GamesPlayed > minimum)
                out.append(player);
        }
    }
    leaders::SortByCode(out, code);
}

void CLeague::UpdateTicketPrice()
{
    // The mean runs over the priced games alone: prices of 40, 0 and 50 give 45, not 30. While no
    // game has a price, the league keeps the one it had.
    double sum = 0.0;
    int played = 0;
    // A game played where no arena sold tickets keeps no price, and is not a price of 0.
    for (const Game* game : qAsConst(m_lGames))
        if (game && game->m_bPlayed && game->m_dTicketPrice > 0.0) {
            sum += game->m_dTicketPrice;
            ++played;
        }
    if (played > 0)
        m_dTicketPrice = sum / played;
}

void CTournament::GetCareerLeaders(QList<CPlayer*>& out, int32_t code) const
{
    out.clear();
    // A league of -1 and this tournament's key make the sums run over the tournament's lines
    // whatever the league. The minimum is a fixed 2 games, counted with "at least", unlike the
    // league boards.
    for (CPlayer* player : candidatesOf(false)) {
        if (code >= 800 && code <= 809) {
            player->sortValue = 0.0;
            continue;
        }
        if (code >= 501 && code <= 533) {
            player->SumCareerSkaterStats(-1, kTournamentLines, -1, m_iKey);
            if (player->SkaterTotals().GamesPlayed >= 2)
                out.append(player);
        } else if (code >= 601 && code <= 614) {
            player->SumCareerGoalieStats(-1, kTournamentLines, -1, m_iKey);
            if (player->GoalieTotals().GamesPlayed >= 2 && player->Position == POSITION_GOALIE)
                out.append(player);
        }
    }
    // The career board keeps the two average codes in candidate order.
    if (code != 613 && code != 614)
        leaders::SortByCode(out, code);
}

void CTournament::GetSeasonLeaders(QList<CPlayer*>& out, int32_t code, int32_t season) const
{
    out.clear();
    const int32_t year = season == 0 ? currentSeason() : season;
    if (code >= 534 && code <= 600)
        return;
    // Only the current season (0) is limited to the active list. The same year passed as a number
    // reads the retired players as well.
    for (CPlayer* player : candidatesOf(season == 0)) {
        // Most candidates may lack a line of this tournament and year, and skipping them here
        // saves summing their seasons for nothing.
        if (!player->PlayedInTournamentSeason(m_iKey, year))
            continue;
        if (isSkaterCode(code)) {
            player->SumSkaterSeasonStats(year, -1, -1, kTournamentLines, m_iKey);
            if (player->SkaterTotals().GamesPlayed >= 2)
                out.append(player);
        } else {
            player->SumGoalieSeasonStats(year, -1, -1, kTournamentLines, m_iKey);
            if (player->GoalieTotals().GamesPlayed >= 2)
                out.append(player);
        }
    }
    // The season board keeps games played (520) in candidate order.
    if (code != 520)
        leaders::SortByCode(out, code);
}
