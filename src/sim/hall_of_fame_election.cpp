// The Hall of Fame's election: career scores of retired players, the computer voters' ballots, counts, induction.
#include "sim/hall_of_fame_election.h"
#include "foundation/routine_clock.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/hall_of_fame_letters.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kVoters = 17;
constexpr int kEuropeanCandidates = 3;
constexpr int kTopLeagueCandidates = 14;
constexpr int kSuggestions = 10;
constexpr int kVotesToBeElected = 14;

CPlayer* retiredAt(int32_t id)
{
    return id >= 0 && id < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(id) : nullptr;
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

CPersonal* humanManager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

struct CareerTotals {
    // Skaters: games, goals, assists, points, plus-minus. Goalies: games, wins, shutouts, shots against, saves.
    int64_t games = 0, goals = 0, assists = 0, points = 0, plusMinus = 0;
    int64_t wins = 0, shutouts = 0, shotsAgainst = 0, saves = 0;
};

bool europeanLeague(int32_t id)
{
    return id == 2 || id == 3 || id == 4 || id == 5 || id == 84 || id == 87;
}

const CLeague* leagueAt(int id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

const CTournament* tournamentAt(int32_t id)
{
    return id >= 0 && id < g_TournamentList.size() ? g_TournamentList.at(id) : nullptr;
}

template <class Line>
QList<const Line*> regularSeasonLines(const QList<Line*>& lines)
{
    QList<const Line*> out;
    for (const Line* line : lines)
        if (line && line->gameKind == 1)
            out.append(line);
    std::stable_sort(out.begin(), out.end(), [](const Line* a, const Line* b) {
        return a->year != b->year ? a->year < b->year : a->sequence < b->sequence;
    });
    return out;
}

// Where a regular-season line's figures count: in the top league's totals (a league of level exactly 1.0), and for
// a European also in the European totals, through a European league (skaters at 0.8, truncated) or else a top
// international tournament.
enum class EuropeanCount { None, League, Tournament };
struct LineCounts {
    bool top = false;
    EuropeanCount europe = EuropeanCount::None;
    bool any() const { return top || europe != EuropeanCount::None; }
};

template <class Line>
LineCounts countsOf(const Line& line, bool european)
{
    LineCounts counts;
    const CLeague* league = leagueAt(line.leagueId);
    counts.top = league && league->m_dLevel == 1.0;
    if (!european)
        return counts;
    if (league && europeanLeague(league->m_iId))
        counts.europe = EuropeanCount::League;
    else if (const CTournament* tournament = tournamentAt(line.competitionId);
             tournament && tournament->IsSeniorNationalTournament())
        counts.europe = EuropeanCount::Tournament;
    return counts;
}

void sumCareer(const CPlayer& player, bool european, CareerTotals& top, CareerTotals& europe)
{
    if (player.Position != 0) {
        for (const SkaterSeasonLine* line : regularSeasonLines(player.SkaterSeasonLines)) {
            SkaterTotals t;
            t.AddSeasonLine(*line);
            const int64_t figures[5] = {t.GamesPlayed, t.Goals, t.Assists, t.Points, t.PlusMinus};
            int64_t* topSums[5] = {&top.games, &top.goals, &top.assists, &top.points, &top.plusMinus};
            int64_t* eurSums[5] = {&europe.games, &europe.goals, &europe.assists, &europe.points, &europe.plusMinus};
            const LineCounts counts = countsOf(*line, european);
            if (counts.top)
                for (int i = 0; i < 5; ++i)
                    *topSums[i] += figures[i];
            if (counts.europe == EuropeanCount::League) {
                for (int i = 0; i < 5; ++i)
                    *eurSums[i] = int64_t(std::trunc(double(*eurSums[i]) + 0.8 * double(figures[i])));
            } else if (counts.europe == EuropeanCount::Tournament) {
                for (int i = 0; i < 5; ++i)
                    *eurSums[i] += figures[i];
            }
        }
        return;
    }
    for (const GoalieSeasonLine* line : regularSeasonLines(player.GoalieSeasonLines)) {
        GoalieTotals t;
        t.AddSeasonLine(*line);
        const int64_t figures[5] = {t.GamesPlayed, t.Wins, t.Shutouts, t.ShotsAgainst, t.Saves};
        int64_t* topSums[5] = {&top.games, &top.wins, &top.shutouts, &top.shotsAgainst, &top.saves};
        int64_t* eurSums[5] = {&europe.games, &europe.wins, &europe.shutouts, &europe.shotsAgainst, &europe.saves};
        const LineCounts counts = countsOf(*line, european);
        if (counts.top)
            for (int i = 0; i < 5; ++i)
                *topSums[i] += figures[i];
        if (counts.europe != EuropeanCount::None)
            for (int i = 0; i < 5; ++i)
                *eurSums[i] += figures[i];
    }
}

// T over M: the excess of the total over the scaled minimum, added and truncated towards zero.
void excess(int32_t& score, int64_t total, double minimum, double f)
{
    const double scaled = minimum * f;
    if (double(total) > scaled)
        score = int32_t(std::trunc(double(score) + (double(total) - scaled)));
}

// Closes the manager's letters of the action: a counted ballot or a closed nomination waits for nobody.
void closeLetters(int32_t action)
{
    const CPersonal* manager = humanManager();
    if (!g_DATABASE || !manager)
        return;
    for (const Message* message : qAsConst(g_DATABASE->m_lMessages))
        if (message && message->action == action)
            if (MessageLink* link = g_DATABASE->FindMessageLink(message->id, manager->GetId()))
                link->done = true;
}

void appendCandidate(HallOfFame& h, const CPlayer& player, double score)
{
    h.m_lCandidates << player.id << int32_t(score) << 0;
    ++h.m_nCandidateCount;
}

}  // namespace

double hallOfFameScaleFactor()
{
    if (g_WorldState && g_WorldState->game_mode == 1)
        return 1.0;
    const CLeague* first = g_LeagueList.value(0);
    const LeagueRules* rules = first ? LeagueRules::get(first->m_nRulesIndex) : nullptr;
    if (!rules)
        return 1.0;
    return std::max(0.5, double(rules->RegSeasonGames) / 84.0);
}

namespace {

// The scores of a career's totals against the minimums (f the scale factor) for a player of the position: `a` the
// top league's, `b` the European.
void scoreTotals(int position, const CareerTotals& top, const CareerTotals& europe, double f, int32_t& a,
                 int32_t& b)
{
    const HallOfFame& h = g_HallOfFame;
    a = 0;
    b = 0;
    if (position == 1 || position == 2) {
        for (auto* pair : {&top, &europe}) {
            int32_t& s = pair == &top ? a : b;
            excess(s, pair->goals, h.m_nMinGoalsDef, f);
            excess(s, pair->plusMinus, h.m_nMinPlusMinusDef, f);
            excess(s, pair->points, h.m_nMinPointsDef, f);
            excess(s, pair->games, h.m_nMinGamesDef, f);
        }
    } else if (position != 0) {
        for (auto* pair : {&top, &europe}) {
            int32_t& s = pair == &top ? a : b;
            excess(s, pair->goals, h.m_nMinGoalsOff, f);
            excess(s, pair->plusMinus, h.m_nMinPlusMinusOff, f);
            excess(s, pair->points, h.m_nMinPointsOff, f);
            excess(s, pair->assists, h.m_nMinAssistsOff, f);
        }
    } else {
        const double gamesNeeded = 0.5 * h.m_nMinGamesGoalies * f;
        auto savePct = [gamesNeeded](const CareerTotals& t) {
            return t.shotsAgainst > 0 && double(t.games) > gamesNeeded ? double(t.saves) / double(t.shotsAgainst) : 0.0;
        };
        const double topPct = savePct(top);
        if (topPct > h.m_dMinSvPctGoalies)
            a = int32_t(std::trunc(double(a) + (topPct - h.m_dMinSvPctGoalies) * 1000.0));
        excess(a, top.shutouts, h.m_nMinShutoutsGoalies, f);
        excess(a, top.wins, h.m_nMinWinsGoalies, f);
        excess(a, top.games, h.m_nMinGamesGoalies, f);
        const double eurPct = savePct(europe);
        if (top.games > h.m_nMinGamesGoalies / 2 && eurPct > h.m_dMinSvPctGoalies)
            b = int32_t(std::trunc(double(b) + (eurPct - h.m_dMinSvPctGoalies) * 1000.0));
        excess(b, europe.shutouts, h.m_nMinShutoutsGoalies, f);
        excess(b, europe.wins, h.m_nMinWinsGoalies, f);
        excess(b, europe.games, h.m_nMinGamesGoalies, f);
    }
}

// Whether any of his regular-season lines adds to his totals (countsOf).
template <class Line>
bool anyCountedLine(const QList<Line*>& lines, bool european)
{
    return std::any_of(lines.cbegin(), lines.cend(), [european](const Line* line) {
        return line && line->gameKind == 1 && countsOf(*line, european).any();
    });
}

bool anyCountedLine(const CPlayer& player, bool european)
{
    return player.Position != 0 ? anyCountedLine(player.SkaterSeasonLines, european)
                                : anyCountedLine(player.GoalieSeasonLines, european);
}

// The score of a career whose lines add nothing, by position (goalie, defenceman, forward): all its totals are
// nought, so it is the minimums' own (nothing unless one is below nought), the same for every such player.
class ZeroCareerScores
{
public:
    explicit ZeroCareerScores(double f)
    {
        for (int kind = 0; kind < 3; ++kind)
            scoreTotals(kind == 0 ? 0 : kind == 1 ? 1 : 3, CareerTotals(), CareerTotals(), f, m_top[kind],
                        m_europe[kind]);
    }
    void of(const CPlayer& player, int32_t& a, int32_t& b) const
    {
        const int kind = player.Position == 0 ? 0 : (player.Position == 1 || player.Position == 2) ? 1 : 2;
        a = m_top[kind];
        b = m_europe[kind];
    }

private:
    int32_t m_top[3] = {0, 0, 0};
    int32_t m_europe[3] = {0, 0, 0};
};

// Whether the players of each nation count as Europeans, whose lines in the European leagues and the top
// international tournaments score too: only in a world of the game's own (not a historical one), and every nation
// but Canada and the United States. Read once for the election, which asks it of every retired player.
std::vector<bool> europeanNations()
{
    std::vector<bool> european(size_t(g_NationList.size()), false);
    if (!g_WorldState || g_WorldState->game_mode != 0)
        return european;
    for (int i = 0; i < g_NationList.size(); ++i)
        if (const Nation* nation = g_NationList.at(i))
            european[size_t(i)] = nation->GetName() != QStringLiteral("Canada") &&
                                  nation->GetName() != QStringLiteral("The United States");
    return european;
}

}  // namespace

void scoreHallOfFameCandidate(CPlayer& player, double f, bool european)
{
    CareerTotals top, europe;
    sumCareer(player, european, top, europe);
    int32_t a = 0, b = 0;
    scoreTotals(player.Position, top, europe, f, a, b);
    player.sortValue = a;
    player.secondSortValue = b;
}

void electHallOfFame()
{
    RKV_TIME_ROUTINE("electHallOfFame");
    HallOfFame& h = g_HallOfFame;
    const double f = hallOfFameScaleFactor();
    // The minimums stay as the user set them: the election reads them, it does not put them back.
    h.m_lElected.clear();
    h.m_lSuggestions.clear();
    h.m_nSuggestionCount = 0;
    h.m_lCandidates.clear();
    h.m_nCandidateCount = 0;
    h.m_nBallotRound = 0;
    h.m_nManagerVoteRound = 0;
    h.m_bManagerNominated = false;
    const QDate date = today();
    QList<CPlayer*> topList, europeList;
    // Most retired players never played a line that counts (the minor leagues, the juniors, the national pools):
    // their totals are nought and their score the minimums' own, given without summing and sorting their lines.
    const ZeroCareerScores zeroCareer(f);
    const std::vector<bool> europeanByNation = europeanNations();
    for (CPlayer* player : qAsConst(g_RetiredPlayerList)) {
        if (!player)
            continue;
        player->sortValue = 0;
        player->secondSortValue = 0;
        if (!player->RetirementDate.isValid() || !date.isValid() ||
            player->RetirementDate.daysTo(date) <= int64_t(h.m_nYearsRetired) * 365 || h.IsInducted(player))
            continue;
        const bool european = player->nation < europeanByNation.size() && europeanByNation[player->nation];
        if (anyCountedLine(*player, european)) {
            scoreHallOfFameCandidate(*player, f, european);
        } else {
            int32_t a = 0, b = 0;
            zeroCareer.of(*player, a, b);
            player->sortValue = a;
            player->secondSortValue = b;
        }
        if (player->sortValue > 0)
            topList.append(player);
        if (player->secondSortValue > 0)
            europeList.append(player);
    }
    // Every order ends in the id, so equal scores and names never leave the choice to the sort.
    std::stable_sort(europeList.begin(), europeList.end(), [](const CPlayer* x, const CPlayer* y) {
        if (x->secondSortValue != y->secondSortValue)
            return x->secondSortValue > y->secondSortValue;
        const QString nx = x->GetFullName(), ny = y->GetFullName();
        return nx != ny ? nx > ny : x->id < y->id;
    });
    for (int i = 0; i < kEuropeanCandidates && !europeList.isEmpty(); ++i) {
        CPlayer* player = europeList.takeFirst();
        appendCandidate(h, *player, player->secondSortValue);
        topList.removeAll(player);
    }
    std::stable_sort(topList.begin(), topList.end(), [](const CPlayer* x, const CPlayer* y) {
        if (x->sortValue != y->sortValue)
            return x->sortValue > y->sortValue;
        if (x->secondSortValue != y->secondSortValue)
            return x->secondSortValue > y->secondSortValue;
        return x->id < y->id;
    });
    for (int i = 0; i < kTopLeagueCandidates && !topList.isEmpty(); ++i) {
        CPlayer* player = topList.takeFirst();
        appendCandidate(h, *player, player->sortValue);
        europeList.removeAll(player);
    }
    if (topList.isEmpty())
        return;
    for (int i = 0; i < kSuggestions && i < topList.size(); ++i) {
        h.m_lSuggestions << topList.at(i)->id << int32_t(topList.at(i)->sortValue);
        ++h.m_nSuggestionCount;
    }
    postHofNominationMessage(humanManager());
}

void runHallOfFameBallot(bool firstRound)
{
    RKV_TIME_ROUTINE("runHallOfFameBallot");
    HallOfFame& h = g_HallOfFame;
    h.m_lSuggestions.clear();
    h.m_nSuggestionCount = 0;
    if (firstRound)
        closeLetters(letterAction(InboxAnswerKind::HofNomination));  // nominations end with the first ballot
    h.m_nBallotRound = firstRound ? 1 : uint16_t(std::max<int>(1, h.m_nBallotRound) + 1);
    QList<CPlayer*> voting;
    for (int i = 0; i + 2 < h.m_lCandidates.size(); i += 3)
        if (CPlayer* player = retiredAt(h.m_lCandidates.at(i))) {
            player->sortValue = 0;  // his votes of this ballot
            player->workScore = h.m_lCandidates.at(i + 1);
            voting.append(player);
        }
    std::stable_sort(voting.begin(), voting.end(), [](const CPlayer* x, const CPlayer* y) {
        if (x->workScore != y->workScore)
            return x->workScore > y->workScore;
        const QString lx = x->GetLastName(), ly = y->GetLastName();
        return lx != ly ? lx < ly : x->id < y->id;
    });
    const int places = h.OpenPlaces();
    for (int voter = 0; voter < kVoters && !voting.isEmpty(); ++voter) {
        // The draws go in candidate order, one per candidate and voter.
        for (int i = 0; i + 2 < h.m_lCandidates.size(); i += 3)
            if (CPlayer* player = retiredAt(h.m_lCandidates.at(i)))
                player->secondSortValue = std::floor(player->workScore + 1 + g_Random.randScaled(50));
        std::stable_sort(voting.begin(), voting.end(), [](const CPlayer* x, const CPlayer* y) {
            if (x->secondSortValue != y->secondSortValue)
                return x->secondSortValue > y->secondSortValue;
            const QString nx = x->GetFullName(), ny = y->GetFullName();
            return nx != ny ? nx > ny : x->id < y->id;
        });
        for (int k = 0; k < places && k < voting.size(); ++k)
            voting[k]->sortValue += 1;
    }
    for (int i = 0; i + 2 < h.m_lCandidates.size(); i += 3)
        if (const CPlayer* player = retiredAt(h.m_lCandidates.at(i)))
            h.m_lCandidates[i + 2] = int32_t(player->sortValue);
    if (h.m_nCandidateCount == 0)
        return;
    if (firstRound)
        postHofBallotMessage(humanManager());
    else
        postHofRunoffMessage(humanManager());
}

void countHallOfFameVotes()
{
    RKV_TIME_ROUTINE("countHallOfFameVotes");
    HallOfFame& h = g_HallOfFame;
    // A counted ballot takes no more votes, and its letters wait for nobody.
    h.m_nManagerVoteRound = h.m_nBallotRound;
    closeLetters(letterAction(InboxAnswerKind::HofVote));
    struct Standing {
        CPlayer* player;
        int32_t votes;
        int32_t score;
    };
    QList<Standing> standings;
    for (int i = 0; i + 2 < h.m_lCandidates.size(); i += 3)
        if (CPlayer* player = retiredAt(h.m_lCandidates.at(i)))
            standings.append({player, h.m_lCandidates.at(i + 2), h.m_lCandidates.at(i + 1)});
    // Equal votes go by the candidate's score, then by id.
    std::stable_sort(standings.begin(), standings.end(), [](const Standing& x, const Standing& y) {
        if (x.votes != y.votes)
            return x.votes > y.votes;
        if (x.score != y.score)
            return x.score > y.score;
        return x.player->id < y.player->id;
    });
    int elected = 0;
    CPlayer* lastWithVotes = nullptr;
    for (const Standing& s : qAsConst(standings)) {
        if (s.votes >= kVotesToBeElected && elected < 4 && h.OpenPlaces() > 0) {
            ++elected;
            h.m_lElected.append(s.player);
            h.RemoveCandidate(s.player);
        }
        if (s.votes != 0)
            lastWithVotes = s.player;
        else
            h.RemoveCandidate(s.player);
    }
    if (lastWithVotes)
        h.RemoveCandidate(lastWithVotes);
}

void inductHallOfFame()
{
    HallOfFame& h = g_HallOfFame;
    const QList<CPlayer*> elected = h.m_lElected;
    h.m_lElected.clear();
    for (CPlayer* player : elected) {
        if (!player)
            continue;
        h.AddInductee(player->id);
        PostHallOfFameInductionNews(player);
    }
}

void runHallOfFameDay(const QDate& date)
{
    RKV_TIME_ROUTINE("runHallOfFameDay");
    HallOfFame& h = g_HallOfFame;
    if (!date.isValid() || h.m_nInductionType == 0)
        return;
    const int month = date.month(), day = date.day();
    const bool runoffDay = month == 6 && day > 8 && h.m_lElected.size() < 4 && h.m_nCandidateCount > 0;
    if (month == 5 && day == 1)
        electHallOfFame();
    else if (month == 6 && day == 1)
        runHallOfFameBallot(true);
    else if (month == 6 && day == 8)
        countHallOfFameVotes();
    else if (runoffDay && day % 2 == 0)
        runHallOfFameBallot(false);
    else if (runoffDay)
        countHallOfFameVotes();
    else if (month == 7 && day == 31 && !h.m_lElected.isEmpty())
        inductHallOfFame();
}
