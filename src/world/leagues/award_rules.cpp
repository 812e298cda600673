// The season's award rules: finalists and winners of the league awards, the all-star teams and the tournament
// awards, each decided once per award and season.
#include "world/leagues/award_rules.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/award_news.h"
#include "news/text_category_news.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/season_players.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <cmath>

namespace {

// These three select which kind of stat line the Sum and FindSeasonRecord calls below read; mixing
// them up would judge an award on the games of another competition.
constexpr int32_t kRegularSeason = 1;
constexpr int32_t kPlayoffs = 5;
constexpr int32_t kTournamentLines = 10;
constexpr uint16_t kReactionAwardWon = 22;
constexpr uint16_t kReactionHonour = 14;

// The year every nominee and winner row is stamped with and the once-per-season checks compare
// against; 0 without a world.
int32_t seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(text, QString());
}

// 0 when the league has no rules, so callers that divide by it must check first.
int32_t gamesPerTeam(const CLeague& league)
{
    const LeagueRules* rules = LeagueRules::get(league.GetRulesIndex());
    return rules ? rules->GetGamesPerTeam() : 0;
}

CTeam* teamOf(const CPlayer& player)
{
    return player.GetTeamId() >= 0 ? CTeam::get(player.GetTeamId()) : nullptr;
}

// Only rows of kind 0 count, the kind AddWinner writes. The year is not looked at, so a win in any
// earlier season is enough.
bool isPastWinner(const Award& award, int32_t personId)
{
    for (int row = 0; row < award.m_iWinnerRows; ++row)
        if (award.GetWinnerValue(row, 3) == 0 && award.GetWinnerValue(row, 2) == personId)
            return true;
    return false;
}

// Working score, higher first; equal scores by last name, then by id, so ties never depend on list order.
bool byScore(const CPlayer* a, const CPlayer* b)
{
    if (a->workScore != b->workScore)
        return a->workScore > b->workScore;
    const QString la = a->GetLastName();
    const QString lb = b->GetLastName();
    if (la != lb)
        return la < lb;
    return a->GetId() < b->GetId();
}

// Sort value, higher first; the second sort value, then the id settle ties.
bool bySortValue(const CPlayer* a, const CPlayer* b)
{
    if (a->sortValue != b->sortValue)
        return a->sortValue > b->sortValue;
    if (a->secondSortValue != b->secondSortValue)
        return a->secondSortValue > b->secondSortValue;
    return a->GetId() < b->GetId();
}

// Three places filled from a floor: a better score pushes the lower places down, an equal one never displaces.
struct TopThree {
    // The floor stands in all three scores while the places are still null, so a candidate has to
    // beat it to be placed at all. With firstComes the first one offered takes the top place
    // whatever the value, even a negative one.
    explicit TopThree(double floor, bool firstComes = false) : firstComes(firstComes) { score[0] = score[1] = score[2] = floor; }
    void Offer(void* who, double value)
    {
        // The lower places are moved before the upper ones, or a value would be overwritten before
        // it was copied down. With floor 0, offers of 5, 5 and 8 end as 8, first 5, second 5: the
        // second 5 does not beat the first but still beats the floor below it.
        if ((firstComes && !place[0]) || value > score[0]) {
            place[2] = place[1], score[2] = score[1];
            place[1] = place[0], score[1] = score[0];
            place[0] = who, score[0] = value;
        } else if (value > score[1]) {
            place[2] = place[1], score[2] = score[1];
            place[1] = who, score[1] = value;
        } else if (value > score[2]) {
            place[2] = who, score[2] = value;
        }
    }
    bool firstComes;
    // Untyped so that players and staff can share the struct. Whoever reads a place must cast it
    // back to exactly the pointer type that was offered.
    void* place[3] = {nullptr, nullptr, nullptr};
    double score[3];
};

// Reads the totals left by the player's latest skater sum, so the caller must have summed the
// wanted competition just before. The same holds for the other value functions here.
double defenceValue(const CPlayer& p)
{
    const SkaterTotals& s = p.SkaterTotals();
    return s.Points + s.PlusMinus + p.Positioning + p.ShotBlocking + p.DefensiveRead + p.Checking;
}

double goalieValue(const CPlayer& p)
{
    // Ten wins weigh as much as one shutout or one point of ability, and a lower goals-against
    // average raises the value.
    const GoalieTotals& g = p.GoalieTotals();
    return g.Wins / 10.0 + g.Shutouts + p.Ability - g.GoalsAgainstAverage;
}

double skaterMvpValue(const CPlayer& p)
{
    const SkaterTotals& s = p.SkaterTotals();
    // A defenceman's points count a tenth more: 20 points and 3 game-winning goals give 25 for him
    // and 23 for a forward.
    return s.Points * (p.IsDefenceman() ? 1.1 : 1.0) + s.GameWinningGoals;
}

int32_t defensiveForwardValue(const CPlayer& p, int32_t g)
{
    const SkaterTotals& s = p.SkaterTotals();
    // Points and plus-minus count only up to half the games per team, so with 82 games anything
    // above 41 adds nothing and high scorers do not crowd out the defensive skills.
    const double half = 0.5 * g;
    const double points = s.Points > half ? half : s.Points;
    const double plusMinus = s.PlusMinus > half ? half : s.PlusMinus;
    const int32_t q = g == 0 ? s.GamesPlayed : s.GamesPlayed / g;
    const int32_t skill = p.DefensiveRead + p.Stickchecking + p.Positioning + p.Checking;
    int32_t v = int32_t(points / 5.0 + 2.0 * skill * q + 0.25 * plusMinus + 3 * s.ShorthandedGoals + 2 * s.ShorthandedAssists);
    // The value is cut to a whole number after each step, so the order of the steps affects the
    // result. Starting from 101, role 10 gives 121 after the factor 1.2, then 242 after the
    // doubling, and a plus-minus below 1 halves that to 121 again.
    v = int32_t(v + s.GameRatingSum / 10.0);
    if (p.Role >= 6 && p.Role <= 9)
        v = int32_t(v * 1.1);
    else if (p.Role >= 10 && p.Role <= 12)
        v = int32_t(v * 1.2);
    // Role 10 is also in the range above, so it gets both factors, 2.4 in all before rounding
    // down.
    if (p.Role == 10)
        v = int32_t(v * 2.0);
    if (s.PlusMinus < 1)
        v = int32_t(v * 0.5);
    else if (s.PlusMinus < 10)
        v = int32_t(v * 0.8);
    return v;
}

// A club's points in the league in the season (its first such record), 0 without one.
int32_t clubSeasonPoints(const CTeam& team, int32_t leagueId, int32_t year)
{
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == year && record->leagueId == leagueId)
            return record->points;
    return 0;
}

// The row written here is what awardHasWinners finds later, so it closes the award for this
// season.
void recordWinner(Award& award, int32_t personId)
{
    award.AddWinner(seasonYear(), personId);
}

void storyline(int32_t eventId, CLeague* league, CPerson* person)
{
    if (g_DATABASE && league && person)
        g_DATABASE->TriggerStoryline(eventId, league, person, 2);
}

// The common ending for awards won by a player of a league: news, winner row and mood. The
// player's present club goes into the news and may be null when he has none.
void announceAndReact(Award& award, CPlayer& player, CLeague* league, uint16_t reaction)
{
    PostAwardWinnerNews(&award, &player, teamOf(player), league, nullptr);
    recordWinner(award, player.GetId());
    player.AddHappinessModifier(reaction, 9999);
}

// The players who played in each league's season, by league and year, while an AwardSeasonPlayersScope lives.
struct SeasonPlayersKept {
    // Counts the living scopes so that they can nest: the lists are kept until the last one ends.
    int scopes = 0;
    QHash<QPair<int32_t, int32_t>, QList<CPlayer*>> byLeague;
};

SeasonPlayersKept& seasonPlayersKept()
{
    // Created at first use and shared by all callers, with no locking, so awards have to be
    // computed on one thread.
    static SeasonPlayersKept kept;
    return kept;
}

QList<CPlayer*> playedInLeague(const CLeague& league)
{
    const int32_t year = seasonYear();
    SeasonPlayersKept& kept = seasonPlayersKept();
    const QPair<int32_t, int32_t> key(league.GetId(), year);
    // An empty list is kept and found like any other, so a league without players is not searched
    // again. While a scope lives, a player who joins the season after the first call is not seen.
    // Outside a scope each call searches anew.
    if (kept.scopes > 0) {
        const auto found = kept.byLeague.constFind(key);
        if (found != kept.byLeague.cend())
            return found.value();
    }
    QList<CPlayer*> out = playersOfLeagueSeason(league.GetId(), year);
    if (kept.scopes > 0)
        kept.byLeague.insert(key, out);
    return out;
}

// Ranks the managers or coaches now at a club of the league, by how its points compare with last
// season's. The rows are added in rank order, which winStaff relies on when it takes the first
// that fits.
void nominateStaff(Award& award, CLeague& league)
{
    const bool coach = award.m_nType == AWARDS_TYPE_BEST_COACH;
    const int32_t year = seasonYear();
    // A coach's value may be 0, which still beats the floor of -1, so coaches without a comparison
    // can fill the places. A manager must get above 0.
    TopThree top(coach ? -1.0 : 0.0);
    for (CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || person->GetTeamId() < 0)
            continue;
        // Someone who holds both jobs can be named for either award.
        const bool jobFits = coach ? (person->job == JOB_HEAD_COACH || person->job == JOB_GM_HEAD_COACH)
                                   : (person->job == JOB_GENERAL_MANAGER || person->job == JOB_GM_HEAD_COACH);
        CTeam* club = CTeam::get(person->GetTeamId());
        if (!jobFits || !club || club->GetLeagueId() != league.GetId())
            continue;
        // The record must belong to the club he is at now; without one for this season in this
        // league he is no candidate.
        const StaffSeasonRecord* record = person->FindSeasonRecord(league.GetId(), -1, club->GetId(), year, kRegularSeason);
        if (!record)
            continue;
        const int32_t last = clubSeasonPoints(*club, league.GetId(), year - 1);
        // A new world's first season has no season before it to improve on: its clubs' points this season judge
        // their managers and coaches, or every one scored nought and (nought never displacing) nobody was named.
        const bool firstSeason = last <= 0 && g_WorldState && year <= int32_t(g_WorldState->start_year);
        const double gain = last > 0 ? double(record->points) - last : firstSeason ? double(record->points) : 0.0;
        // With 90 points last season and 100 now, a coach scores 400 - 180 = 220, and a manager 10
        // plus his reputation. From 60 to 100 the coach gets 280, so the same finish counts for
        // more after a weak year.
        const double value = coach ? (last > 0 ? 4.0 * record->points - 2.0 * last
                                               : firstSeason ? 4.0 * record->points : 0.0)
                                   : gain + person->reputation;
        top.Offer(person, value);
    }
    for (void* who : top.place)
        if (who)
            award.AddNominee(year, static_cast<CPersonal*>(who)->GetId());
    // The rows above are stored even for one or two finalists, but the news needs all three.
    if (top.place[0] && top.place[1] && top.place[2])
        PostStaffAwardNominees(&league, &award, static_cast<CPersonal*>(top.place[0]),
                               static_cast<CPersonal*>(top.place[1]), static_cast<CPersonal*>(top.place[2]));
    else if (!coach)
        trace(awardTypeName(award.m_nType) + QStringLiteral(": NOMINEES MISSING"));
}

}  // namespace

AwardSeasonPlayersScope::AwardSeasonPlayersScope()
{
    // Scopes belong around a run over several awards, so that the players of a league are searched
    // once for all of them.
    ++seasonPlayersKept().scopes;
}

AwardSeasonPlayersScope::~AwardSeasonPlayersScope()
{
    SeasonPlayersKept& kept = seasonPlayersKept();
    // Dropping the lists with the last scope keeps their player pointers from being used in a
    // later run, when the players may have changed.
    if (--kept.scopes == 0)
        kept.byLeague.clear();
}

QString awardTypeName(uint16_t type)
{
    // Indexed by type, so the names must follow AWARDS_TYPE without a gap. A code past the end is
    // written as its number, such as AWARDS_TYPE_40.
    static const char* const kNames[] = {
        "AWARDS_TYPE_MVP", "AWARDS_TYPE_PLAYOFF_MVP", "AWARDS_TYPE_BEST_GOALIE", "AWARDS_TYPE_BEST_DEF",
        "AWARDS_TYPE_BEST_ROOKIE", "AWARDS_TYPE_BEST_GM", "AWARDS_TYPE_BEST_DEF_FORWARD", "AWARDS_TYPE_GOALS",
        "AWARDS_TYPE_POINTS", "AWARDS_TYPE_PLUS_MINUS", "AWARDS_TYPE_SAVE_PERC", "AWARDS_TYPE_GOALS_AGAINST",
        "AWARDS_TYPE_SPORTSMANSHIP", "AWARDS_TYPE_DEDICATION", "AWARDS_TYPE_LEADERSHIP", "AWARDS_TYPE_PLAYERS_MVP",
        "AWARDS_TYPE_TOURNAMENT_MVP", "AWARDS_TYPE_TOURNAMENT_BEST_GOALIE", "AWARDS_TYPE_TOURNAMENT_BEST_DEF",
        "AWARDS_TYPE_TOURNAMENT_BEST_FORWARD", "AWARDS_TYPE_BEST_COACH", "AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1",
        "AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1", "AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_1",
        "AWARDS_TYPE_POSTSEASON_ALLSTAR_C_1", "AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_1",
        "AWARDS_TYPE_POSTSEASON_ALLSTAR_G_2", "AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2",
        "AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_2", "AWARDS_TYPE_POSTSEASON_ALLSTAR_C_2",
        "AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_2", "AWARDS_TYPE_POSTSEASON_ROOKIE_G", "AWARDS_TYPE_POSTSEASON_ROOKIE_DEF",
        "AWARDS_TYPE_POSTSEASON_ROOKIE_LW", "AWARDS_TYPE_POSTSEASON_ROOKIE_C", "AWARDS_TYPE_POSTSEASON_ROOKIE_RW"};
    return type < sizeof(kNames) / sizeof(kNames[0]) ? QString::fromLatin1(kNames[type])
                                                     : QStringLiteral("AWARDS_TYPE_%1").arg(type);
}

bool awardHasNominees(const Award& award, int32_t season)
{
    for (int row = 0; row < award.m_iNomineeRows; ++row)
        if (award.GetNomineeValue(row, 1) == season)
            return true;
    return false;
}

bool awardHasWinners(const Award& award, int32_t season)
{
    for (int row = 0; row < award.m_iWinnerRows; ++row)
        if (award.GetWinnerValue(row, 1) == season)
            return true;
    return false;
}

namespace award_rules {

QList<CPlayer*> PlayersOfLeagueSeason(const CLeague& league)
{
    return playedInLeague(league);
}

int32_t DedicationGamesNeeded(int32_t gamesPerTeam)
{
    // Rounded down: 82 games need 61, as 61.5 loses its half. Without rules the result is 0 and
    // everyone qualifies.
    return int32_t(gamesPerTeam * 0.75);
}

int32_t PastWinnerPenalty(const Award& award, int32_t personId)
{
    // The deduction is flat: three earlier wins cost no more than one.
    return isPastWinner(award, personId) ? 40 : 0;
}

int32_t DedicationInjuryBonus(const CPlayer& player, int32_t calendarYear)
{
    int32_t bonus = 0;
    for (int row = 0; row < player.GetInjuryHistoryCount(); ++row) {
        const int32_t days = player.GetInjuryHistoryValue(row, 1);
        const int32_t year = player.GetInjuryHistoryValue(row, 2);
        const int32_t month = player.GetInjuryHistoryValue(row, 3);
        // The window runs from July two years back to June of last year: for 2024 that is July
        // 2022 to June 2023. An injury of exactly 60 days does not count, and two long ones give
        // 40.
        if (days > 60 && ((year == calendarYear - 1 && month <= 6) || (year == calendarYear - 2 && month >= 7)))
            bonus += 20;
    }
    return bonus;
}

// Applies the stopping rule of mvpPick to a string of positions, where D is a defenceman and any
// other letter a forward. The two conditions must be kept alike.
int32_t CountMvpSkaterPicks(const QString& positions, bool tournament)
{
    int32_t forwards = 0;
    int32_t defence = 0;
    int32_t taken = 0;
    for (const QChar c : positions) {
        ++taken;
        (c == QLatin1Char('D') ? defence : forwards) += 1;
        // A league stops once both minimums are reached, a tournament only at exactly three and
        // two. For FFFFDDF the league takes six, while the tournament takes all seven, as the
        // fourth forward passed the exact count before the defencemen came.
        if (tournament ? (forwards == 3 && defence == 2) : (forwards >= 3 && defence >= 2))
            break;
    }
    return taken;
}

}  // namespace award_rules

void computeAwardNominees(Award* award, CLeague* league)
{
    if (!award || !league)
        return;
    const uint16_t type = award->m_nType;
    const int32_t year = seasonYear();
    // Only these kinds have finalists. The others leave here without a row, and their winners are
    // worked out directly in computeAwardWinners.
    switch (type) {
    case AWARDS_TYPE_MVP: case AWARDS_TYPE_BEST_GOALIE: case AWARDS_TYPE_BEST_DEF: case AWARDS_TYPE_BEST_ROOKIE:
    case AWARDS_TYPE_BEST_GM: case AWARDS_TYPE_BEST_DEF_FORWARD: case AWARDS_TYPE_SPORTSMANSHIP:
    case AWARDS_TYPE_LEADERSHIP: case AWARDS_TYPE_PLAYERS_MVP: case AWARDS_TYPE_BEST_COACH:
        break;
    default:
        return;
    }
    // A season's finalists are named once, however often the day is run.
    if (awardHasNominees(*award, year))
        return;
    if (type == AWARDS_TYPE_BEST_GM || type == AWARDS_TYPE_BEST_COACH) {
        nominateStaff(*award, *league);
        return;
    }

    const int32_t g = gamesPerTeam(*league);
    const int32_t leagueId = league->GetId();
    QList<CPlayer*> picked;
    // Holds those who played in the league this season, whatever club they are at now.
    const QList<CPlayer*> eligible = playedInLeague(*league);
    if (type == AWARDS_TYPE_BEST_DEF || type == AWARDS_TYPE_BEST_DEF_FORWARD) {
        QList<CPlayer*> list;
        for (CPlayer* p : eligible) {
            // The comparison relies on left wing being the lowest position code that counts as a
            // forward.
            if (type == AWARDS_TYPE_BEST_DEF ? !p->IsDefenceman() : p->Position < POSITION_LEFT_WING)
                continue;
            // The sum has to come first, since both value functions and the tie-break read the
            // totals it fills.
            p->SumSkaterStats(leagueId, -1, -1, kRegularSeason, -1);
            p->sortValue = type == AWARDS_TYPE_BEST_DEF ? defenceValue(*p) : defensiveForwardValue(*p, g);
            p->secondSortValue = p->SkaterTotals().Points;
            list.append(p);
        }
        std::sort(list.begin(), list.end(), bySortValue);
        // Unlike TopThree there is no floor here, so negative values can be named too; mid copes
        // with fewer than three.
        picked = list.mid(0, 3);
    } else {
        // These two scores can fall below zero through their deductions, so the first eligible
        // player is taken whatever his score. Everywhere else in this branch a finalist must score
        // above 0.
        const bool firstComes = type == AWARDS_TYPE_SPORTSMANSHIP || type == AWARDS_TYPE_LEADERSHIP;
        TopThree top(0.0, firstComes);
        for (CPlayer* p : eligible) {
            double value = 0.0;
            // Inside these cases continue drops the player altogether, while break only leaves the
            // switch and goes on to offer his value.
            switch (type) {
            case AWARDS_TYPE_MVP:
                value = p->GetAllStarScore(league);
                break;
            case AWARDS_TYPE_PLAYERS_MVP:
                value = p->GetAllStarScore(league) + p->Loyalty + p->Sportmanship;
                break;
            case AWARDS_TYPE_BEST_GOALIE:
                if (p->Position != POSITION_GOALIE)
                    continue;
                p->SumGoalieStats(leagueId, -1, -1, kRegularSeason, -1);
                value = goalieValue(*p);
                break;
            case AWARDS_TYPE_BEST_ROOKIE: {
                if (!p->IsRookie(leagueId))
                    continue;
                // Without rules the games share is 0, not a division by zero.
                if (p->Position == POSITION_GOALIE) {
                    p->SumGoalieStats(leagueId, -1, -1, kRegularSeason, -1);
                    const GoalieTotals& t = p->GoalieTotals();
                    const double share = g > 0 ? double(t.GamesPlayed) / g : 0.0;
                    // The share scales ability by games played: 41 of 82 games with ability 60
                    // give 150, and 20 wins and 3 shutouts raise it to 193.
                    value = 5.0 * share * p->Ability + 2.0 * t.Wins + t.Shutouts;
                } else {
                    p->SumSkaterStats(leagueId, -1, -1, kRegularSeason, -1);
                    const SkaterTotals& t = p->SkaterTotals();
                    const double share = g > 0 ? double(t.GamesPlayed) / g : 0.0;
                    // The relative Corsi figure is capped at 0.3 per league game, 24.6 for 82
                    // games, but has no lower limit, so a bad one takes points away.
                    value = std::min(0.3 * g, t.CorsiRelative) + 5.0 * share * p->Ability + t.Points;
                }
                break;
            }
            case AWARDS_TYPE_SPORTSMANSHIP: {
                p->SumSkaterStats(leagueId, -1, -1, kRegularSeason, -1);
                // Rounded down, so an 82-game season asks for 69 games. The check comes before the
                // random draw, so players who fall short use up no random number.
                if (p->SkaterTotals().GamesPlayed < int32_t(g * 0.85))
                    continue;
                // The draw makes the ranking differ from run to run. That is one more reason for
                // the check at the top: a second run could name other finalists.
                int32_t v = int32_t(g_Random.randScaled(10) + 1 + p->Sportmanship + p->Temperament - p->Aggression -
                                    p->Fighting);
                if (const PlayerTemplate* t = p->TemplateIndex >= 0 ? PlayerTemplate::get(p->TemplateIndex) : nullptr) {
                    // Only the first matching fragment counts, tested in this order. A negative
                    // template index means there is no template and no adjustment.
                    const QString name = t->GetName();
                    if (name.contains(QLatin1String("Tec")))
                        v += 20;
                    else if (name.contains(QLatin1String("Phy")))
                        v -= 30;
                    else if (name.contains(QLatin1String("Enf")))
                        v -= 100;
                }
                v += p->SkaterTotals().Points / 4;
                if (isPastWinner(*award, p->GetId()))
                    v -= 40;
                value = v;
                break;
            }
            case AWARDS_TYPE_LEADERSHIP: {
                p->SumSkaterStats(leagueId, -1, -1, kRegularSeason, -1);
                if (p->SkaterTotals().GamesPlayed < int32_t(g * 0.7))
                    continue;
                int32_t v = int32_t(g_Random.randScaled(20) + 1 + 3 * p->Leadership + p->Professionalism + p->Determination);
                // The bonus is given once and only for an office at his present club; a player
                // without a club gets none.
                if (const CTeam* club = teamOf(*p))
                    if (club->captain == p->GetId() || club->firstAlternateCaptain == p->GetId() ||
                        club->secondAlternateCaptain == p->GetId())
                        v += 10;
                if (isPastWinner(*award, p->GetId()))
                    v -= 40;
                value = v;
                break;
            }
            default:
                continue;
            }
            p->workScore = value;
            top.Offer(p, value);
        }
        for (void* who : top.place)
            if (who)
                picked.append(static_cast<CPlayer*>(who));
    }

    // The rows go in from best to third, and winFromNominees later takes the first row of the
    // season, so this order decides the winner.
    for (CPlayer* p : qAsConst(picked))
        award->AddNominee(year, p->GetId());
    if (picked.size() == 3)
        PostAwardNominees(league, award, picked.at(0), picked.at(1), picked.at(2));
    else
        trace(awardTypeName(type) + QStringLiteral(": NOMINEES MISSING"));
}

namespace {

// Writes only to the trace. As no winner row is added, the award stays open and a later call in
// the same season tries again.
void noWinner(uint16_t type, const QString& suffix = QString())
{
    trace(awardTypeName(type) + QStringLiteral(": NO WINNER") + suffix);
}

// Needs computeAwardNominees to have run in the same season; the ranking was settled there and is
// not repeated.
void winFromNominees(Award& award, CLeague* league)
{
    const uint16_t type = award.m_nType;
    const int32_t year = seasonYear();
    for (int row = 0; row < award.m_iNomineeRows; ++row) {
        if (award.GetNomineeValue(row, 1) != year)
            continue;
        // If the top finalist no longer exists the award stays without a winner; the second is not
        // moved up.
        CPlayer* player = CPlayer::get(award.GetNomineeValue(row, 2));
        if (!player) {
            noWinner(type);
            return;
        }
        const bool honour = type == AWARDS_TYPE_SPORTSMANSHIP || type == AWARDS_TYPE_LEADERSHIP;
        announceAndReact(award, *player, league, honour ? kReactionHonour : kReactionAwardWon);
        if (league && type == AWARDS_TYPE_MVP)
            storyline(5, league, player);
        else if (league && type == AWARDS_TYPE_BEST_GOALIE)
            storyline(14, league, player);
        else if (league && type == AWARDS_TYPE_BEST_ROOKIE)
            storyline(26, league, player);
        return;
    }
    noWinner(type);
}

void winStaff(Award& award, CLeague* league)
{
    const bool coach = award.m_nType == AWARDS_TYPE_BEST_COACH;
    const int32_t year = seasonYear();
    for (int row = 0; row < award.m_iNomineeRows; ++row) {
        if (award.GetNomineeValue(row, 1) != year)
            continue;
        CPersonal* person = CPersonal::get(award.GetNomineeValue(row, 2));
        // The two kinds differ here: a missing coach ends the search without a winner, while a
        // manager who is missing or without a club passes the award on to the next finalist.
        if (coach && !person)
            break;
        if (!person || (!coach && person->GetTeamId() < 0))
            continue;
        const int32_t leagueId = league ? league->GetId() : -1;
        CTeam* team = person->GetTeamId() >= 0 ? CTeam::get(person->GetTeamId()) : nullptr;
        // A coach who has left his club is still honoured; the club then comes from his season
        // record in the league, looked up with -1 in place of a team. If none is found the news is
        // skipped, but the win is recorded.
        if (!team)
            if (const StaffSeasonRecord* record = person->FindSeasonRecord(leagueId, -1, -1, year, kRegularSeason))
                team = CTeam::get(record->teamId);
        if (team)
            PostAwardWinnerNews(&award, nullptr, team, league, person);
        recordWinner(award, person->GetId());
        // The record is looked up again with the club's id, so that the mark lands on the season
        // with that club.
        if (team)
            if (StaffSeasonRecord* record = person->FindSeasonRecord(leagueId, -1, team->GetId(), year, kRegularSeason))
                record->managerOfYear = true;
        if (league && !coach)
            storyline(11, league, person);
        return;
    }
    noWinner(award.m_nType);
}

// The leading player of a statistic wins, with no finalists and no minimum tested here; the code
// tells GetSeasonLeaders which ranking to fill.
void winLeader(Award& award, CLeague& league)
{
    const uint16_t type = award.m_nType;
    QList<CPlayer*> list;
    const int32_t code = type == AWARDS_TYPE_GOALS ? 518 : type == AWARDS_TYPE_POINTS ? 521
                         : type == AWARDS_TYPE_PLUS_MINUS ? 510 : 605;
    league.GetSeasonLeaders(list, code, 0, false);
    // Save percentage gets its own order, with last name and id for ties, so that equal goalies
    // always rank the same. The other kinds keep the order they came in.
    if (type == AWARDS_TYPE_SAVE_PERC)
        std::sort(list.begin(), list.end(), [](const CPlayer* a, const CPlayer* b) {
            if (a->GoalieTotals().SavePercentage != b->GoalieTotals().SavePercentage)
                return a->GoalieTotals().SavePercentage > b->GoalieTotals().SavePercentage;
            if (a->GetLastName() != b->GetLastName())
                return a->GetLastName() < b->GetLastName();
            return a->GetId() < b->GetId();
        });
    if (list.isEmpty()) {
        noWinner(type);
        return;
    }
    announceAndReact(award, *list.first(), &league, kReactionAwardWon);
}

// The award goes to a goalie through his club: first the active club with the fewest goals against
// is found, then its goalie with the most games.
void winGoalsAgainst(Award& award, CLeague& league)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == league.GetId())
            teams.append(team);
    // Fewest goals against; equal teams by id.
    const auto against = [](const CTeam* team) { return team->currentStatLine.statCounters[TeamCounter::GoalsAgainst]; };
    std::sort(teams.begin(), teams.end(), [&against](const CTeam* a, const CTeam* b) {
        return against(a) != against(b) ? against(a) < against(b) : a->GetId() < b->GetId();
    });
    if (teams.isEmpty()) {
        noWinner(award.m_nType);
        return;
    }
    QList<CPlayer*> goalies;
    // Membership is judged by the present club, but the sum covers the league season without a
    // team filter, so games for an earlier club of the same league count too.
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && p->GetTeamId() == teams.first()->GetId() && p->Position == POSITION_GOALIE) {
            p->SumGoalieStats(league.GetId(), -1, -1, kRegularSeason, -1);
            p->sortValue = p->GoalieTotals().GamesPlayed;
            p->secondSortValue = p->GoalieTotals().Wins;
            goalies.append(p);
        }
    std::sort(goalies.begin(), goalies.end(), bySortValue);
    // If the best club has no goalie the award is not given; the second club is not tried.
    if (goalies.isEmpty()) {
        noWinner(award.m_nType);
        return;
    }
    announceAndReact(award, *goalies.first(), &league, kReactionAwardWon);
}

void winDedication(Award& award, CLeague& league)
{
    const int32_t threshold = award_rules::DedicationGamesNeeded(gamesPerTeam(league));
    const int32_t calendarYear = g_WorldState ? g_WorldState->current_date.year() : 0;
    CPlayer* best = nullptr;
    int32_t bestScore = 0;
    // Each qualifying player draws a random share, so the result is fixed only by the winner row
    // recorded at the end.
    for (CPlayer* p : playedInLeague(league)) {
        p->SumSkaterStats(league.GetId(), -1, -1, kRegularSeason, -1);
        if (p->SkaterTotals().GamesPlayed < threshold)
            continue;
        // At age 35, with leadership 15, professionalism 14 and determination 16, the base is 35 +
        // 15 + 60 = 110. An earlier win costs 40, which two long injuries make up for.
        const int32_t base = p->GetAge() + p->Leadership + 2 * (p->Professionalism + p->Determination);
        int32_t score = int32_t(g_Random.randScaled(20) + 1 + base);
        score += award_rules::DedicationInjuryBonus(*p, calendarYear) - award_rules::PastWinnerPenalty(award, p->GetId());
        // Testing for no best yet lets the first candidate in even with a score below zero. On
        // equal scores the earlier one stays.
        if (!best || score > bestScore)
            best = p, bestScore = score;
    }
    if (!best) {
        noWinner(award.m_nType);
        return;
    }
    announceAndReact(award, *best, &league, kReactionHonour);
}

// The MVP picks of a playoff or a tournament: the sorted skaters walked to three forwards and two defencemen,
// then two goalies, each with a random share; the best pick wins.
CPlayer* mvpPick(QList<CPlayer*>& skaters, QList<CPlayer*>& goalies, bool tournament)
{
    // Callers must have filled workScore, and the goalies' totals must still be those of this
    // competition, because the shutouts are read from them below.
    std::sort(skaters.begin(), skaters.end(), byScore);
    std::sort(goalies.begin(), goalies.end(), byScore);
    QList<CPlayer*> picks;
    int32_t forwards = 0;
    int32_t defence = 0;
    for (CPlayer* p : qAsConst(skaters)) {
        // Added before the count is tested, so the skater who completes the set is among the
        // picks. Changing his score during the walk does not alter the order, as the list is
        // already sorted.
        picks.append(p);
        if (p->IsForward()) {
            ++forwards;
            p->workScore = p->workScore + 1 + g_Random.randScaled(6);
        } else {
            ++defence;
            // A skater who is no forward counts as a defenceman and has his score raised by three
            // tenths, so 10 becomes 13 before the random share.
            p->workScore = 1.3 * p->workScore + 1 + g_Random.randScaled(6);
        }
        if (tournament ? (forwards == 3 && defence == 2) : (forwards >= 3 && defence >= 2))
            break;
    }
    int32_t taken = 0;
    for (CPlayer* p : qAsConst(goalies)) {
        // Stops at the third goalie, so two at most are added.
        if (taken++ == 2)
            break;
        picks.append(p);
        p->workScore = p->workScore + p->GoalieTotals().Shutouts + 1 + g_Random.randScaled(6);
    }
    // The second sort is needed because the picks were rescored; a fifth-ranked skater can still
    // come out first.
    std::sort(picks.begin(), picks.end(), byScore);
    return picks.isEmpty() ? nullptr : picks.first();
}

void winPlayoffMvp(Award& award, CLeague& league)
{
    CTournament* playoffs = league.GetPlayoffTournament();
    if (!playoffs)
        return;
    // Round 0 is the final, and its first series gives the two finalists.
    const TournamentSeries* final = playoffs->m_lRound0.isEmpty() ? nullptr : &playoffs->m_lRound0.first();
    // When round 0 has format 0 there is no final to go by, and the players of every club are
    // considered.
    const bool noFinalFormat = playoffs->GetRoundFormat(0) == 0;
    const int32_t championId = playoffs->GetChampion();
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    // The playoff lines carry the competition's key.
    for (CPlayer* p : playedInLeague(league)) {
        const int32_t teamId = p->GetTeamId();
        const bool finalist = final && ((final->m_pTeam1 && final->m_pTeam1->GetId() == teamId) ||
                                        (final->m_pTeam2 && final->m_pTeam2->GetId() == teamId));
        if (!finalist && !noFinalFormat)
            continue;
        // Cleared for each player, since the field is shared by all awards and may still hold the
        // score of an earlier one.
        p->workScore = 0.0;
        if (p->Position == POSITION_GOALIE) {
            p->SumGoalieSeasonStats(seasonYear(), -1, -1, kPlayoffs, playoffs->m_iKey);
            // A goalie needs a win and a skater a point to become a candidate; the champion's
            // bonus alone does not make one.
            if (p->GoalieTotals().Wins > 0) {
                p->workScore = p->GoalieTotals().Wins * 1.3;
                goalies.append(p);
            }
        } else {
            p->SumSkaterSeasonStats(seasonYear(), -1, -1, kPlayoffs, playoffs->m_iKey);
            if (p->SkaterTotals().Points > 0) {
                p->workScore = skaterMvpValue(*p);
                skaters.append(p);
            }
        }
        // Added after the lists were filled, which still works because they hold pointers and are
        // sorted only later in mvpPick. The test for a negative id keeps players without a club
        // from matching a missing champion.
        if (teamId == championId && teamId >= 0)
            p->workScore += 5;
    }
    CPlayer* winner = mvpPick(skaters, goalies, false);
    if (!winner) {
        noWinner(award.m_nType);
        return;
    }
    announceAndReact(award, *winner, &league, kReactionAwardWon);
}

bool tournamentFinalist(const CTournament& tournament, const CPlayer& p)
{
    // Without a final round nobody can be ruled out, so every participant counts.
    if (tournament.m_lRound0.isEmpty())
        return true;
    const TournamentSeries& final = tournament.m_lRound0.first();
    for (const CTeam* team : {final.m_pTeam1, final.m_pTeam2})
        if (team && (p.NationalTeamIndex == team->GetId() || p.NationalTeamIndex == team->parentTeams[0]))
            return true;
    return false;
}

int32_t championNationId(const CTournament& tournament)
{
    const CTeam* champion = CTeam::getNational(tournament.GetChampion());
    const Nation* nation = champion ? champion->GetNation() : nullptr;
    // -1 stands for no champion or no known nation, and winTournament gives no bonus then.
    return nation ? nation->id : -1;
}

void winTournament(Award& award, CTournament& tournament)
{
    const uint16_t type = award.m_nType;
    const int32_t year = seasonYear();
    const int32_t key = tournament.m_iKey;
    const int32_t nationId = championNationId(tournament);
    CPlayer* winner = nullptr;
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    double bestGoalie = 0.0;
    // Goes through all players of the world, because national teams draw from every league; the
    // season check below narrows them to this tournament.
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p)
            continue;
        p->workScore = 0.0;
        if (!p->PlayedInTournamentSeason(key, year))
            continue;
        switch (type) {
        case AWARDS_TYPE_TOURNAMENT_MVP:
        case AWARDS_TYPE_TOURNAMENT_BEST_FORWARD: {
            if (!tournamentFinalist(tournament, *p))
                continue;
            // With this filter no goalie reaches the branch below for the forward award, so his
            // wins are weighed only for the MVP.
            if (type == AWARDS_TYPE_TOURNAMENT_BEST_FORWARD && !p->IsForward())
                continue;
            if (p->Position == POSITION_GOALIE) {
                p->SumGoalieSeasonStats(year, -1, -1, kTournamentLines, key);
                if (p->GoalieTotals().Wins > 0)
                    p->workScore = p->GoalieTotals().Wins * 1.3, goalies.append(p);
            } else {
                p->SumSkaterSeasonStats(year, -1, -1, kTournamentLines, key);
                if (p->SkaterTotals().Points > 0)
                    p->workScore = skaterMvpValue(*p), skaters.append(p);
            }
            // The bonus follows the nation rather than the club and comes after the append, as in
            // winPlayoffMvp.
            if (nationId >= 0 && p->nation == nationId)
                p->workScore += 5;
            break;
        }
        case AWARDS_TYPE_TOURNAMENT_BEST_GOALIE: {
            if (p->Position != POSITION_GOALIE)
                continue;
            p->SumGoalieSeasonStats(year, -1, -1, kTournamentLines, key);
            // One game is not enough to be judged.
            if (p->GoalieTotals().GamesPlayed < 2)
                continue;
            const double value = goalieValue(*p);
            // The value must be above 0, and on a tie the player earlier in the world list stays.
            if (value > bestGoalie)
                bestGoalie = value, winner = p;
            break;
        }
        case AWARDS_TYPE_TOURNAMENT_BEST_DEF:
            if (!p->IsDefenceman())
                continue;
            p->SumSkaterSeasonStats(year, -1, -1, kTournamentLines, key);
            p->sortValue = defenceValue(*p);
            p->secondSortValue = p->SkaterTotals().Points;
            skaters.append(p);
            break;
        default:
            return;
        }
    }
    // Only the MVP has a random share. Forward and defenceman are the plain top of their sorted
    // lists, and the goalie was already found in the loop.
    if (type == AWARDS_TYPE_TOURNAMENT_MVP) {
        winner = mvpPick(skaters, goalies, true);
    } else if (type == AWARDS_TYPE_TOURNAMENT_BEST_FORWARD) {
        std::sort(skaters.begin(), skaters.end(), byScore);
        winner = skaters.isEmpty() ? nullptr : skaters.first();
    } else if (type == AWARDS_TYPE_TOURNAMENT_BEST_DEF) {
        std::sort(skaters.begin(), skaters.end(), bySortValue);
        winner = skaters.isEmpty() ? nullptr : skaters.first();
    }
    if (!winner) {
        noWinner(type);
        return;
    }
    recordWinner(award, winner->GetId());
    PostTournamentAwardNews(&award, &tournament, winner);
    winner->AddHappinessModifier(kReactionAwardWon, 9999);
}

// One slot of the all-star and all-rookie teams: its candidates ranked and the places it records.
void winAllStarSlot(Award& award, CLeague& league)
{
    const uint16_t type = award.m_nType;
    // Relies on the rookie kinds being the last and highest codes of AWARDS_TYPE.
    const bool rookies = type >= AWARDS_TYPE_POSTSEASON_ROOKIE_G;
    const bool defence = type == AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1 || type == AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2 ||
                         type == AWARDS_TYPE_POSTSEASON_ROOKIE_DEF;
    // Goalie is the preset, which is why the goalie slots set no position in the switch. Defence
    // slots ignore it and test IsDefenceman instead.
    int32_t position = POSITION_GOALIE;
    int32_t first = 0;  // the first place the slot records
    switch (type) {
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_G_2: first = 1; break;
    // The first team takes two defencemen, places 0 and 1, so the second team starts at 2 and
    // records 2 and 3. The other positions have one place each and start at 1.
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2: first = 2; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_2: first = 1; position = POSITION_LEFT_WING; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_C_2: first = 1; position = POSITION_CENTRE; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_2: first = 1; position = POSITION_RIGHT_WING; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_LW_1: case AWARDS_TYPE_POSTSEASON_ROOKIE_LW: position = POSITION_LEFT_WING; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_C_1: case AWARDS_TYPE_POSTSEASON_ROOKIE_C: position = POSITION_CENTRE; break;
    case AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_1: case AWARDS_TYPE_POSTSEASON_ROOKIE_RW: position = POSITION_RIGHT_WING; break;
    default: break;
    }
    QList<CPlayer*> list;
    for (CPlayer* p : playedInLeague(league)) {
        if (rookies && !p->IsRookie(league.GetId()))
            continue;
        if (defence ? !p->IsDefenceman() : p->Position != position)
            continue;
        if (defence) {
            p->SumSkaterStats(league.GetId(), -1, -1, kRegularSeason, -1);
            p->sortValue = defenceValue(*p);
            p->secondSortValue = p->SkaterTotals().Points;
            p->workScore = p->GetAllStarScore(&league);
        } else {
            p->workScore = p->GetAllStarScore(&league);
        }
        list.append(p);
    }
    // First and second team rank the same candidates separately, so the order must have no open
    // ties, or one player could appear in both teams.
    std::sort(list.begin(), list.end(), defence ? bySortValue : byScore);
    const int32_t places = defence ? 2 : 1;
    for (int32_t k = 0; k < places; ++k) {
        const int32_t index = first + k;
        // A short list loses only the missing places: with three defencemen the second team
        // records one and traces the other as number 2.
        if (index >= list.size()) {
            noWinner(type, defence ? QStringLiteral(" %1").arg(k + 1) : QString());
            continue;
        }
        recordWinner(award, list.at(index)->GetId());
        list.at(index)->AddHappinessModifier(kReactionAwardWon, 9999);
    }
    // The news for the whole team hangs on the right-wing slot, the last code of its group, so
    // callers should decide the slots in ascending order. If this slot has no winner, no team news
    // is posted.
    if (type == AWARDS_TYPE_POSTSEASON_ALLSTAR_RW_2 && awardHasWinners(award, seasonYear()))
        PostAllLeagueTeamsNews(&league);
    if (type == AWARDS_TYPE_POSTSEASON_ROOKIE_RW && awardHasWinners(award, seasonYear()))
        PostRookieTeamNews(&league);
}

}  // namespace

void computeAwardWinners(Award* award, CLeague* league, CTournament* tournament)
{
    if (!award || (!league && !tournament))
        return;
    const uint16_t type = award->m_nType;
    // A season's winners are recorded once, however often the season's end is run.
    if (awardHasWinners(*award, seasonYear()))
        return;
    // Tournament kinds are split off first, so they can never fall through to the league rules;
    // without a tournament nothing happens.
    const bool tournamentKind = type >= AWARDS_TYPE_TOURNAMENT_MVP && type <= AWARDS_TYPE_TOURNAMENT_BEST_FORWARD;
    if (tournamentKind) {
        if (tournament)
            winTournament(*award, *tournament);
        return;
    }
    switch (type) {
    case AWARDS_TYPE_MVP: case AWARDS_TYPE_BEST_GOALIE: case AWARDS_TYPE_BEST_DEF: case AWARDS_TYPE_BEST_ROOKIE:
    case AWARDS_TYPE_BEST_DEF_FORWARD: case AWARDS_TYPE_SPORTSMANSHIP: case AWARDS_TYPE_LEADERSHIP:
    case AWARDS_TYPE_PLAYERS_MVP:
        // Reached even without a league, so the functions called here must cope with a null one.
        winFromNominees(*award, league);
        return;
    case AWARDS_TYPE_BEST_GM: case AWARDS_TYPE_BEST_COACH:
        winStaff(*award, league);
        return;
    default:
        break;
    }
    // The rules below take the league by reference, so it has to be present from here on.
    if (!league) {
        if (type != AWARDS_TYPE_PLAYOFF_MVP)
            noWinner(type);
        return;
    }
    switch (type) {
    case AWARDS_TYPE_GOALS: case AWARDS_TYPE_POINTS: case AWARDS_TYPE_PLUS_MINUS: case AWARDS_TYPE_SAVE_PERC:
        winLeader(*award, *league);
        return;
    case AWARDS_TYPE_GOALS_AGAINST:
        winGoalsAgainst(*award, *league);
        return;
    case AWARDS_TYPE_DEDICATION:
        winDedication(*award, *league);
        return;
    case AWARDS_TYPE_PLAYOFF_MVP:
        winPlayoffMvp(*award, *league);
        return;
    default:
        // The range test covers the fifteen team slots. An unknown code does nothing and leaves no
        // trace line.
        if (type >= AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1 && type <= AWARDS_TYPE_POSTSEASON_ROOKIE_RW)
            winAllStarSlot(*award, *league);
        return;
    }
}
