// CPlayer: the values that decide how much a player plays and whether his club keeps him where he is.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player_injury_support.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/teams/team_recent_games.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

// Index of "Fights/Game" among the league's engine targets: the league's fighting rate.
constexpr int kFightsPerGameTarget = 16;
// Days after joining a club in which a player is neither sent down nor traded.
constexpr int kSettlingDays = 120;
// A player with fewer game lines than this gets no form bonus at all, however well he was rated in
// them.
constexpr int kFormGames = 5;

// Null for a negative or too large id. The entry itself may be null too, so callers test the
// result before using it.
const CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

const PlayerTemplate* templateAt(int32_t index)
{
    return index >= 0 && index < g_PlayerTemplateList.size() ? g_PlayerTemplateList.at(index) : nullptr;
}

// The words of a player template's name the dressing weighs, found case-sensitively as the name's contains
// tests would find them, in one pass over the characters (no copy of the name, no search per word).
struct KindWords {
    bool physical = false;   // "Phy"
    bool enforcer = false;   // "Enf"
    bool technical = false;  // "Tec"
    bool defensive = false;  // "Def"
    bool twoWay = false;     // "Two"
    bool offensive = false;  // "Off"
};

// The flags are independent, so one name can set several: "Two-Way Def" sets twoWay at index 0 and
// defensive at index 8. A name shorter than three characters sets none.
KindWords kindWordsOf(const QString& name)
{
    KindWords words;
    const QChar* c = name.constData();
    // Reads the two characters after i without a bounds check of its own. The loop below stops two
    // short of the end to keep both reads inside the name.
    const auto at = [c](int i, char a, char b) { return c[i + 1] == QLatin1Char(a) && c[i + 2] == QLatin1Char(b); };
    for (int i = 0; i + 2 < name.size(); ++i) {
        switch (c[i].unicode()) {
        case 'P':
            words.physical = words.physical || at(i, 'h', 'y');
            break;
        case 'E':
            words.enforcer = words.enforcer || at(i, 'n', 'f');
            break;
        case 'T':
            words.technical = words.technical || at(i, 'e', 'c');
            words.twoWay = words.twoWay || at(i, 'w', 'o');
            break;
        case 'D':
            words.defensive = words.defensive || at(i, 'e', 'f');
            break;
        case 'O':
            words.offensive = words.offensive || at(i, 'f', 'f');
            break;
        default:
            break;
        }
    }
    return words;
}

// Null when there is no team, which lets the scoring leave out the steps that depend on a coach.
const CPersonal* headCoachOf(const CTeam* team)
{
    return team ? staffMemberAt(team->GetHeadCoach()) : nullptr;
}

// Development weight of a league kind: {not for dressing, for dressing}.
double developmentWeight(int32_t leagueType, bool forDressing)
{
    switch (leagueType) {
    case LEAGUE_MAJOR_JUNIOR:
        return forDressing ? 0.5 : 0.4;
    case LEAGUE_EUROPEAN_JUNIOR:
        return forDressing ? 0.7 : 0.5;
    case LEAGUE_COLLEGE:
        return forDressing ? 0.4 : 0.2;
    case LEAGUE_JUNIOR_A:
        return forDressing ? 0.6 : 0.5;
    case LEAGUE_SENIOR:
        return forDressing ? 0.3 : 0.2;
    default:
        // Any other league kind starts from zero, so there only the preseason, parent team and
        // contract additions in GetLineupValue can give weight to a player's potential.
        return 0.0;
    }
}

// Relegation games count as playoffs in both places that ask: the halved development weight and
// the BigGames part of the dressing score.
bool isPlayoffKind(int gameType)
{
    return gameType == GAME_PLAYOFFS || gameType == GAME_RELEGATION;
}

// The game a stat line was written for: the league's schedule, or the tournament's games.
const Game* gameOfLine(uint16_t leagueId, int32_t competitionId, uint16_t gameIndex)
{
    const QList<Game*>* games = nullptr;
    // A competition id of zero or more takes precedence over the league. A negative one means that
    // the game index refers to the league's own schedule. An id or index outside its list gives
    // null.
    if (competitionId >= 0) {
        if (competitionId < g_TournamentList.size() && g_TournamentList.at(competitionId))
            games = &g_TournamentList.at(competitionId)->m_lGames;
    } else if (const CLeague* league = leagueAt(leagueId)) {
        games = &league->m_lGames;
    }
    return games && gameIndex < games->size() ? games->at(gameIndex) : nullptr;
}

// The limit is inclusive: day 120 still counts. A date after today gives a negative number of days
// and passes too, and so does an invalid date, for which daysTo returns 0.
bool settledLately(const QDate& roleDate)
{
    return roleDate.daysTo(worldCurrentDate()) <= kSettlingDays;
}

}  // namespace

// Perceived ability plus a weighted share of the gap to perceived potential, so that promising
// players get ice time where development matters. For example, ability 6 and potential 8 with a
// weight of 0.45 give a bonus of 0.9 before the cap.
double CPlayer::GetLineupValue(bool forDressing, int gameType) const
{
    const CTeam* team = playerClub(*this);
    const CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
    const LeagueRules* rules =
        league && league->GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league->GetRulesIndex()) : nullptr;

    double weight = 0.0;
    if (league) {
        weight = developmentWeight(league->m_iLeagueType, forDressing);
        // The order matters: the halving applies to the league's weight alone, and the additions
        // below come on top in full. Dressing for a major junior playoff game starts at 0.5, is
        // halved to 0.25 and reaches 0.45 with a parent team.
        if (isPlayoffKind(gameType))
            weight /= 2;
        else if (gameType == GAME_PRESEASON)
            weight += 0.3;
        if (team->HasParentTeam())
            weight += 0.2;
        if (team->organisationContractFlag)
            weight += 0.2;
        // The additions can pass 1, as in 0.7 + 0.3 + 0.2 + 0.2 = 1.4. The bound keeps the bonus
        // from lifting a player above his perceived potential.
        weight = std::min(weight, 1.0);
    }

    const double ability = GetPerceivedAbility(team, league);
    // A potential perceived below the ability gives no bonus rather than a deduction.
    double bonus = std::max(0.0, (GetPerceivedPotential(team, league) - ability) * weight);

    // The age cap compares a peak age in months with an age in years, so only a league's maximum age limits
    // the bonus in practice.
    double cap = 0.0;
    if (PhysicalPeakAgeMonths != 0) {
        int limit = PhysicalPeakAgeMonths + 2;
        if (rules && rules->GetMaximumAge() >= 1 && rules->GetMaximumAge() < limit)
            limit = rules->GetMaximumAge();
        // Half a point for each year left up to the limit, that year included: with a limit of 20,
        // an 18-year-old gets (20 - 18 + 1) * 0.5 = 1.5 and a 21-year-old 0. Beyond that the cap
        // is negative, and the minimum below then takes it off the ability.
        cap = (limit - int(GetAge()) + 1) * 0.5;
    }
    bonus = std::min(bonus, cap);

    double value = ability + bonus;
    if (IsSkater())
        value += IceTimeCounter / 100.0;
    return value;
}

// Gathers what is the same for every player of a club before one game, so that a caller scoring a
// whole roster can build it once and pass it to each GetDressingScore call.
DressingClubFacts DressingClubFacts::of(const CTeam* team, const Game* game)
{
    DressingClubFacts facts;
    facts.team = team;
    facts.game = game;
    facts.coach = headCoachOf(team);
    if (game) {
        const int32_t ownId = team ? team->GetId() : -1;
        const uint16_t otherId = game->GetHomeTeamId() == ownId ? game->GetAwayTeamId() : game->GetHomeTeamId();
        facts.opposingCoach = headCoachOf(teamOfGame(*game, otherId));
    }
    facts.today = worldCurrentDate();
    if (team) {
        uint16_t gamesThisWeek = 0;
        Game* lastGame = nullptr;
        // The same seven-day window as the one readLine uses in GetDressingScore. The two counts
        // are subtracted from each other there, so the windows have to change together.
        teamGamesSinceAndLastGame(*team, facts.today.addDays(-7), gamesThisWeek, lastGame);
        facts.gamesThisWeek = int(gamesThisWeek);
        facts.lastGame = lastGame;
    }
    return facts;
}

double CPlayer::GetDressingScore(const Game* game) const
{
    return GetDressingScore(game, DressingClubFacts::of(playerClub(*this), game));
}

// Starts from perceived ability and adds or subtracts small independent steps. With a game and a
// coach who may be dismissed it also draws from g_Random, so two calls for the same player can
// differ and each one advances the shared generator.
double CPlayer::GetDressingScore(const Game* game, const DressingClubFacts& clubFacts) const
{
    const CTeam* team = playerClub(*this);
    // Facts built for another club or game are replaced by fresh ones. Only the two pointers are
    // compared, so the date, coaches and last game in matching facts are used as they were when
    // gathered.
    const DressingClubFacts facts =
        clubFacts.team == team && clubFacts.game == game ? clubFacts : DressingClubFacts::of(team, game);
    const CLeague* league = team ? leagueAt(team->GetLeagueId()) : nullptr;
    const PlayerTemplate* kind = templateAt(TemplateIndex);
    const KindWords words = kind ? kindWordsOf(kind->name) : KindWords();
    const bool physical = words.physical || words.enforcer;
    const bool technical = words.technical;
    const double fightingRate = league ? league->m_dEngineTargets[kFightsPerGameTarget] : 0.0;
    const CPersonal* coach = facts.coach;

    double score = GetPerceivedAbility(team, nullptr);

    // 1: the coach's taste.
    if (kind && coach) {
        // Both preferences are read as scales from 0 to 4. Low offensive values favour defensive
        // and two-way kinds, high ones offensive kinds. Low physical values favour physical kinds,
        // high ones technical kinds.
        const uint16_t offensive = coach->offensivePreference;
        const uint16_t physicalPreference = coach->physicalPreference;
        if (words.defensive)
            score += offensive == 0 ? 0.5 : offensive == 1 ? 0.25 : 0.0;
        if (words.twoWay)
            score += offensive == 0 ? 0.15 : offensive == 1 ? 0.05 : 0.0;
        if (words.offensive)
            score += offensive == 4 ? 0.5 : offensive == 3 ? 0.25 : 0.0;
        if (physical)
            score += physicalPreference == 0 ? 1.0 : physicalPreference == 1 ? 0.75 : physicalPreference == 2 ? 0.2 : 0.0;
        if (technical)
            score += physicalPreference == 4 ? 0.25 : physicalPreference == 3 ? 0.15 : 0.0;
    }

    // 2: the opposing coach.
    if (game && kind) {
        if (const CPersonal* other = facts.opposingCoach) {
            if (physical && other->physicalPreference < 2)
                score += 0.2;
            if (technical && other->physicalPreference > 2)
                score += 0.1;
        }
    }

    // 3-4: his supplementary role and the league's taste for fighting.
    switch (SecondRole) {
    case 1:
    case 3:
        score += 0.5;
        break;
    case 2:
        score += 0.25;
        break;
    case 4:
        score += 0.8;
        break;
    case 5:
        score += 0.4;
        break;
    case 6:
        score += 0.2;
        break;
    // Worth something only where the league fights: a rate of 0.4 gives 0.75, and a physical kind
    // gains another 0.25 below. Without a league the rate is 0 and this role adds nothing.
    case 7:
        score += fightingRate > 0.5 ? 1.0 : fightingRate > 0.35 ? 0.75 : fightingRate > 0.15 ? 0.5 : 0.0;
        break;
    default:
        break;
    }
    if (fightingRate > 0.3 && physical)
        score += 0.25;

    // 5
    if (InjuryId >= 0)
        score -= 0.5;

    // 6: the salary step waits for the contract's cap hit.

    // 7
    if (happiness < 15)
        score += 0.3;
    else if (happiness < 35)
        score += 0.1;
    else if (happiness >= 85)
        score -= 0.1;

    // 8: a coach who may lose his job plays some hunches.
    if (game && coach && coach->mayBeDismissed)
        score += (1 + 10 * (g_Random.randInt() / 4294967296.0)) / 20;

    // 9: form over his last five games, and how many of them were this week.
    const QDate today = facts.today;
    int linesRead = 0;
    int recentGames = 0;
    double ratingSum = 0.0;
    auto readLine = [&](double rating, uint16_t leagueId, int32_t competitionId, uint16_t gameIndex) {
        ++linesRead;
        ratingSum += rating;
        // A line whose game cannot be found still counts towards his form, but not towards his
        // games this week.
        const Game* played = gameOfLine(leagueId, competitionId, gameIndex);
        if (played && played->GetDate().daysTo(today) <= 7)
            ++recentGames;
    };
    if (IsSkater()) {
        // Walks back from the end of the list, and null entries are skipped without using up one
        // of the five places.
        for (int i = SkaterStatLines.size() - 1; i >= 0 && linesRead < kFormGames; --i) {
            const SkaterGameLine* line = SkaterStatLines.at(i);
            if (line)
                readLine(line->gameRating, line->leagueId, line->competitionId, line->sequence);
        }
    } else {
        for (int i = GoalieStatLines.size() - 1; i >= 0 && linesRead < kFormGames; --i) {
            const GoalieGameLine* line = GoalieStatLines.at(i);
            if (line)
                readLine(line->gameRating, line->leagueId, line->competitionId, line->sequence);
        }
    }
    if (linesRead == kFormGames) {
        const double average = ratingSum / kFormGames;
        if (average > 85)
            score += 0.5;
        else if (average > 75)
            score += 0.25;
    }

    // 10
    if (game && isPlayoffKind(game->GetType()))
        score += BigGames / 20.0;

    if (team) {
        // 11: rest.
        const int missed = facts.gamesThisWeek - recentGames;
        // Games the club played this week beyond those he has lines for: four against two adds
        // 0.5, which favours a rested player.
        if (missed > 0)
            score += 0.25 * missed;

        // 12: the club's last game.
        if (const Game* last = facts.lastGame; last && last->HasPlayer(this)) {
            const bool home = last->GetHomeTeamId() == team->GetId();
            const int own = home ? last->m_nHomeGoals : last->m_nAwayGoals;
            const int other = home ? last->m_nAwayGoals : last->m_nHomeGoals;
            // A defeat costs more than a win earns, and a level score changes nothing. Players who
            // were not in that game are left untouched.
            if (own < other)
                score -= 0.25;
            else if (own > other)
                score += 0.15;
        }
    }
    return score;
}

// A no-movement clause is enough by itself. Without one, he must both have joined lately and be
// perceived at 6.5 or better, so a weaker newcomer can still be sent down.
bool CPlayer::IsProtectedFromSendDown(const Contract* contract, const CTeam* team) const
{
    if (contract && contract->NoMovementClause)
        return true;
    return settledLately(RoleDate) && GetPerceivedAbility(team, nullptr) >= 6.5;
}

// Unlike the send-down test, a recent arrival is protected here whatever his ability, and either
// clause suffices.
bool CPlayer::IsTradeProtected(const Contract* contract) const
{
    if (contract && (contract->NoTradeClause || contract->NoMovementClause))
        return true;
    return settledLately(RoleDate);
}

bool CPlayer::IsWillingToJoinTeam(const CTeam* team) const
{
    const CTeam* organisation = teamAt(g_TeamList, FranchiseId);
    const CTeam* best = nullptr;
    if (organisation) {
        for (const CTeam* parent : organisation->GetParentTeams()) {
            // The strict comparison keeps the first parent team when two have the same prestige.
            if (parent && (!best || parent->prestige > best->prestige))
                best = parent;
        }
    }
    // Tested before the team, so a player whose organisation has no parent team is willing even
    // when no team is given.
    if (!best)
        return true;
    if (!team)
        return false;
    // Weighs the prestige lost against his own potential: potential 7, prestige 10 here and 12 at
    // the best parent give (7 + 10 - 12) * 2 = 10, so he agrees only with a reluctance below 10.
    return (GetPerceivedPotential(nullptr, nullptr) + team->prestige - best->prestige) * 2 > MoveReluctance;
}
