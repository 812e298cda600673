// A staff member's season evaluation: scoring his seasons, the scores built from his records, his reputation and
// the yearly growth of his ratings.
#include "world/personal.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <limits>

namespace {

// Turns a staff member's season records into scores, a reputation and rating growth. RateSeason
// adds up the points that ScoreSeasonEvent gives for the season's events, stores them in the
// season record and then lets UpdateReputationFromRecords raise the reputation. DevelopRatings
// reads the stored score of the current season for managers, so it depends on RateSeason having
// run first. A live rating adds to the score it finds, while a recalculation goes through the old
// records and replaces it.
constexpr uint32_t kUint16Max = std::numeric_limits<uint16_t>::max();

// Sums are taken wide and kept at the stored 16-bit maximum instead of wrapping to a small number.
uint16_t saturate16(int64_t value)
{
    // Negative totals become 0, since the stored scores have no sign.
    return uint16_t(std::clamp<int64_t>(value, 0, kUint16Max));
}

int32_t currentSeason()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

bool takesPart(const CTournament* tournament, const CTeam* team)
{
    // The cast is there only because the list holds non-const pointers; the team is not changed.
    return tournament && team && tournament->m_lParticipants.contains(const_cast<CTeam*>(team));
}

const TeamSeasonRecord* latestTeamRecord(const CTeam& team)
{
    // Searches from the end, so the list has to be kept with the oldest season first.
    for (int i = team.seasonRecords.size() - 1; i >= 0; --i)
        if (team.seasonRecords.at(i))
            return team.seasonRecords.at(i);
    return nullptr;
}

// Whether one of the team's season records of the year passes the test.
template <typename Test>
bool anyTeamRecordOfYear(const CTeam& team, int32_t year, Test test)
{
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == year && test(*record))
            return true;
    return false;
}

// The points percentage of a record times 1000; negative when it is not defined.
double pointsPercentage(const StaffSeasonRecord& record)
{
    // A tie or an overtime loss is worth half a win. With 40 wins, 30 losses and 12 ties, half is
    // 6, games are 82 and the result is 46 / 82 * 1000, about 561.
    const double half = (record.ties + record.overtimeLosses) * 0.5;
    const double games = record.wins + record.losses + 2.0 * half;
    // Before the first game there is nothing to divide by. The caller tests for the negative value
    // so that such a season is not taken for a very poor one.
    if (games <= 0.0)
        return -1.0;
    return (record.wins + half) / games * 1000.0;
}

// The team's 1-based place among the league's active teams in the league's standings order; 99 when absent.
int standingsPlace(const CLeague& league, const CTeam& team, int* teamCount)
{
    QList<CTeam*> teams;
    for (CTeam* candidate : qAsConst(g_TeamList))
        if (candidate && candidate->active && candidate->GetLeagueId() == league.m_iId)
            teams.append(candidate);
    // The league decides whether percentage or points rank its teams, so the same results can give
    // another place in another league.
    std::stable_sort(teams.begin(), teams.end(),
                     StandingsByPercentage(league) ? LessByStandingsPercentage : LessByStandingsPoints);
    *teamCount = teams.size();
    const int index = teams.indexOf(const_cast<CTeam*>(&team));
    return index < 0 ? 99 : index + 1;
}

// Points of the owner's season goal: champion, in the playoffs, or by the fifth of the standings.
int ownerGoalPoints(const CLeague& league, const CTeam& team, const StaffSeasonRecord* record)
{
    const bool champion = record && record->champion;
    const bool inPlayoffs = takesPart(league.GetPlayoffTournament(), &team);
    int n = 0;
    const int m = standingsPlace(league, team, &n);
    // The bounds are strict: among 30 teams places 1 to 5 make the first fifth, and place 6
    // already belongs to the second.
    int fifth = 5;
    if (m < 0.2 * n)
        fifth = 1;
    else if (m < 0.4 * n)
        fifth = 2;
    else if (m < 0.6 * n)
        fifth = 3;
    else if (m < 0.8 * n)
        fifth = 4;
    // The same result earns more under a higher goal number: a champion gets 4, 6, 7 and then 8
    // points. The fifth of the standings counts only for teams outside the playoffs.
    switch (team.ownersGoal) {
    case 0:
        return champion ? 4 : (inPlayoffs ? 2 : 0);
    case 1:
        return champion ? 6 : (inPlayoffs ? 4 : (fifth == 1 ? 2 : 0));
    case 2:
        return champion ? 7 : (inPlayoffs ? 5 : (fifth == 1 ? 3 : (fifth == 2 ? 1 : 0)));
    case 3:
    case 4: {
        static const int kByFifth[5] = {6, 5, 4, 2, 0};
        return champion ? 8 : (inPlayoffs ? 7 : kByFifth[fifth - 1]);
    }
    default:
        return 0;
    }
}

// The candidate codes of one group of ratings (those below 20), then the best and second best of the group
// once more, so that a strong rating is likelier to grow.
QList<int> ratingCandidates(const CPersonal& person, const int* codes, int count, uint16_t (*rating)(const CPersonal&, int))
{
    // With six ratings all below 20 the list has eight entries, and the best rating holds two of
    // them. A rating already at 20 is left out of this first pass.
    QList<int> candidates;
    for (int i = 0; i < count; ++i)
        if (rating(person, codes[i]) < 20)
            candidates.append(codes[i]);
    // Starts from the first two codes, so a group needs at least two.
    int best = codes[0];
    int second = codes[1];
    if (rating(person, codes[0]) < rating(person, codes[1]))
        std::swap(best, second);
    for (int i = 0; i < count; ++i) {
        const int code = codes[i];
        if (rating(person, code) > rating(person, best))
            best = code;
        else if (code != best && rating(person, code) > rating(person, second))
            second = code;
    }
    // These two go in even at 20, so the list is never empty and growRatings can always draw from
    // it.
    candidates.append(best);
    candidates.append(second);
    return candidates;
}

// Hands out the address of the field, so that one table of codes serves both reading and raising a
// rating. Code 15 is reached through the default, as is any unknown code.
uint16_t* ratingField(CPersonal& p, int code)
{
    switch (code) {
    case 0: return &p.negotiating;
    case 1: return &p.playerManagement;
    case 2: return &p.evaluateAbilities;
    case 3: return &p.evaluatePotential;
    case 4: return &p.coachingForwards;
    case 5: return &p.coachingDefense;
    case 6: return &p.coachingGoalies;
    case 7: return &p.coachingProspects;
    case 8: return &p.defensiveSkills;
    case 9: return &p.offensiveSkills;
    case 10: return &p.physicalTraining;
    case 11: return &p.discipline;
    case 12: return &p.selfPreservation;
    case 13: return &p.tactics;
    case 14: return &p.ingameTactics;
    default: return &p.motivation;
    }
}

uint16_t ratingOf(const CPersonal& p, int code)
{
    // The cast only lets a const person use the same table; the value is read and not written.
    return *ratingField(const_cast<CPersonal&>(p), code);
}

uint32_t uniformBelow(uint32_t k)
{
    // Scales the draw to a range from 0 up to but not including k: for k = 8, a draw at half the
    // range gives 4.
    return uint32_t(k * (double(g_Random.randInt()) / 4294967296.0));
}

// `draws` picks from the candidates; each pick of a rating below 20 while steps remain raises it by one.
void growRatings(CPersonal& person, const QList<int>& candidates, int draws, int& steps)
{
    for (int i = 0; i < draws; ++i) {
        const int code = candidates.at(int(uniformBelow(uint32_t(candidates.size()))));
        uint16_t* field = ratingField(person, code);
        // The candidate list is not renewed while ratings grow, so the limit of 20 is checked at
        // each pick. A pick that lands on a full rating is lost, but its step is kept.
        if (*field < 20 && steps >= 1) {
            ++*field;
            --steps;
        }
    }
}

}  // namespace

// Replaces the contents of out with the matching records, newest first. A -1 for league,
// competition or team and a 0 for kind match everything. The pointers are those of seasonRecords,
// so a change made through them changes the person's own records.
void CPersonal::CollectSeasonRecords(QList<StaffSeasonRecord*>& out, int32_t leagueId, int32_t teamIdToFind,
                                     int32_t kind, int32_t competitionId) const
{
    out.clear();
    for (int i = seasonRecords.size() - 1; i >= 0; --i) {
        StaffSeasonRecord* record = seasonRecords.at(i);
        if (!record)
            continue;
        if ((leagueId != -1 && record->leagueId != leagueId) ||
            (competitionId != -1 && record->competitionId != competitionId) ||
            (teamIdToFind != -1 && record->teamId != teamIdToFind) || (kind != 0 && record->gameKind != kind))
            continue;
        out.append(record);
    }
}

uint16_t CPersonal::GetCareerScore() const
{
    // Summed in 64 bits and cut down only at the end, so many seasons cannot wrap around.
    int64_t sum = 0;
    for (const StaffSeasonRecord* record : seasonRecords)
        if (record)
            sum += record->score;
    return saturate16(sum);
}

int CPersonal::GmScoreForSum(double sum)
{
    // The first row that the sum reaches decides, so the rows must stay in falling order. A sum of
    // 300 misses 310 and reaches 290, which gives 70; below 11 the score is 0.
    static const struct {
        double atLeast;
        int value;
    } kTable[] = {{600, 100}, {550, 99}, {450, 95}, {400, 91}, {350, 86}, {325, 81}, {310, 75}, {290, 70},
                  {275, 66},  {250, 58}, {225, 51}, {220, 45}, {190, 39}, {175, 31}, {150, 25}, {135, 20},
                  {125, 16},  {115, 14}, {90, 11},  {75, 9},   {40, 6},   {20, 4},   {11, 1}};
    for (const auto& row : kTable)
        if (sum >= row.atLeast)
            return row.value;
    return 0;
}

int CPersonal::GetGmScore(int32_t leagueId) const
{
    int64_t sum = 0;
    for (const StaffSeasonRecord* record : seasonRecords)
        if (record && record->leagueId == leagueId)
            sum += record->score;
    return GmScoreForSum(double(sum));
}

double CPersonal::GetWorldScoreSum() const
{
    double sum = 0.0;
    for (const StaffSeasonRecord* record : seasonRecords) {
        if (!record)
            continue;
        const CLeague* league = CLeague::get(record->leagueId);
        // A season counts by the level of its league: a score of 40 at a level of 0.5 adds 20.
        // Records whose league cannot be found add nothing.
        if (league)
            sum += record->score * league->m_dLevel;
    }
    return sum;
}

uint16_t CPersonal::GetWorldScore() const
{
    return saturate16(int64_t(GetWorldScoreSum()));
}

// Reputation can only rise here. A weighted sum of 226 gives 51, which leaves a reputation of 60
// as it is.
void CPersonal::UpdateReputationFromRecords()
{
    bool hasRecords = false;
    for (const StaffSeasonRecord* record : seasonRecords)
        hasRecords = hasRecords || record;
    const int value = hasRecords ? GmScoreForSum(GetWorldScoreSum()) : 0;
    if (value > reputation)
        reputation = uint16_t(value);
}

// Gives the points of one event: positive, negative, or 0 if it does not apply. Events 0 and 6 and
// the win and loss events need only the record, so they are answered before a team is looked up.
int CPersonal::ScoreSeasonEvent(int event, const StaffSeasonRecord* record, bool recalculate) const
{
    if (event == 0)
        return record && record->managerOfYear ? 1 : 0;
    if (event == 6)
        return record && record->champion ? 11 : 0;
    if (event == 2 || event == 3 || event == 7 || event == 9) {
        if (!record)
            return 0;
        const double pct = pointsPercentage(*record);
        // These add up. With 50 wins, 20 losses and 12 ties the percentage is about 683, which
        // brings 3 points for the winning record and 4 more for reaching 600.
        switch (event) {
        case 2: return record->wins > record->losses ? 3 : 0;
        case 7: return record->wins < record->losses ? -1 : 0;
        case 3: return pct >= 600.0 ? 4 : 0;
        // The lower bound keeps out the -1 of a record without games.
        default: return pct >= 0.0 && pct <= 400.0 ? -3 : 0;
        }
    }

    // A recalculation asks about the team of the record, since the person may have changed clubs;
    // a live rating asks about his present one.
    const int32_t teamToAsk = recalculate ? (record ? int32_t(record->teamId) : -1) : teamId;
    const CTeam* team = CTeam::get(teamToAsk);
    if (!team)
        return 0;
    const int32_t year = recalculate ? int32_t(record ? record->year : -1) : currentSeason();
    const CLeague* league = CLeague::get(team->GetLeagueId());
    const TeamSeasonRecord* latest = latestTeamRecord(*team);

    switch (event) {
    case 1: {
        // For an old season the team's own record of that year answers, because the league's
        // tournament shows only the teams taking part now.
        if (recalculate)
            return anyTeamRecordOfYear(*team, year, [](const TeamSeasonRecord& r) { return r.playoffParticipant; })
                       ? 2
                       : 0;
        if (!league)
            return 0;
        // A league without playoffs is judged by its promotion tournament instead.
        const CTournament* playoffs = league->GetPlayoffTournament();
        if (!playoffs)
            playoffs = league->GetPromotionTournament();
        return takesPart(playoffs, team) ? 2 : 0;
    }
    case 4:
        if (recalculate)
            return anyTeamRecordOfYear(*team, year, [](const TeamSeasonRecord& r) { return r.standingsPosition == 1; })
                       ? 5
                       : 0;
        return latest && latest->standingsPosition == 1 ? 5 : 0;
    case 5: {
        const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
        if (!playoffs)
            return 0;
        return playoffs->GetChampion(false) == team->id || playoffs->GetChampion(true) == team->id ? 6 : 0;
    }
    case 8: {
        if (recalculate)
            return anyTeamRecordOfYear(*team, year, [](const TeamSeasonRecord& r) { return !r.playoffParticipant; })
                       ? -2
                       : 0;
        if (!league)
            return 0;
        // For a computer manager the playoffs of the current season decide, and without such a
        // tournament nothing is taken away. For a human manager a promotion tournament comes
        // first, then the team's latest record.
        if (!humanManager) {
            const CTournament* playoffs = league->GetPlayoffTournamentOfYear(uint16_t(currentSeason()));
            return playoffs && !takesPart(playoffs, team) ? -2 : 0;
        }
        if (const CTournament* promotion = league->GetPromotionTournament())
            return takesPart(promotion, team) ? 0 : -2;
        return latest && !latest->playoffParticipant ? -2 : 0;
    }
    case 10: {
        if (!league || !latest)
            return 0;
        // The position is compared with the size of the smallest group the league has: division,
        // then conference, then the whole league. In a division of 8, position 8 costs 4 points.
        int count = 0;
        if (league->GetNumberOfDivisions() > 0)
            count = league->CountTeamsInDivision(team->divisionIndex);
        else if (league->GetNumberOfConferences() > 0)
            count = league->CountTeamsInConference(team->conferenceIndex);
        else
            count = league->GetNumberOfTeams(-1, -1);
        return latest->standingsPosition == count ? -4 : 0;
    }
    case 11:
        // The owner's goal and the standings are those of today, so this event is left out for
        // past seasons.
        if (recalculate || !league)
            return 0;
        return ownerGoalPoints(*league, *team, record);
    default:
        return 0;
    }
}

void CPersonal::RateSeason(bool recalculate)
{
    if (!recalculate) {
        const CTeam* team = CTeam::get(teamId);
        const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
        // Without a record for this league, team and season no points are given, but the
        // reputation is still updated.
        StaffSeasonRecord* record =
            league ? FindSeasonRecord(league->m_iId, -1, teamId, currentSeason(), 1) : nullptr;
        if (record) {
            // Each season starts from 10 points, so the penalties first eat into these.
            int points = 10;
            for (int event = 0; event <= 11; ++event)
                points += ScoreSeasonEvent(event, record, false);
            switch (job) {
            case JOB_GM_HEAD_COACH:
            case JOB_GENERAL_MANAGER:
            // Adds to the score already stored, so a second live run in the same season counts the
            // points twice.
            case JOB_HEAD_COACH: record->score = saturate16(int64_t(record->score) + points); break;
            // The share is added before the fraction is dropped: a score of 10 with 23 points
            // gives 15.75, stored as 15.
            case JOB_SCOUT: record->score = saturate16(int64_t(record->score + points * 0.25)); break;
            case JOB_ASSISTANT_COACH: record->score = saturate16(int64_t(record->score + points * 0.5)); break;
            default: break;
            }
        }
    } else {
        for (StaffSeasonRecord* record : qAsConst(seasonRecords)) {
            if (!record)
                continue;
            // Clearing first makes a recalculation repeatable, and leaves 0 for jobs that the
            // switch does not name.
            record->score = 0;
            int points = 10;
            for (int event = 0; event <= 10; ++event)
                points += ScoreSeasonEvent(event, record, true);
            // The two bonuses build on each other, as the second test sees the raised value: 20
            // points become 24 and then 26, 10 become 12, and 9 stay 9.
            if (points >= 20)
                points += 4;
            if (points >= 10)
                points += 2;
            // Old seasons are weighted by the job held now, not by the one held then.
            switch (job) {
            case JOB_GM_HEAD_COACH:
            case JOB_GENERAL_MANAGER:
            case JOB_HEAD_COACH: record->score = saturate16(points); break;
            case JOB_SCOUT: record->score = saturate16(int64_t(points * 0.25)); break;
            case JOB_ASSISTANT_COACH: record->score = saturate16(int64_t(points * 0.5)); break;
            default: break;
            }
        }
    }
    UpdateReputationFromRecords();
}

namespace {

// The distinct season years of his league-season records that pass the test (consecutive records of one year
// count once).
template <typename Test>
uint16_t countSeasonYears(const QList<StaffSeasonRecord*>& records, Test test)
{
    int count = 0;
    bool first = true;
    uint16_t previousYear = 0;
    for (const StaffSeasonRecord* record : records) {
        // Records that fail the test are skipped before the year is remembered, so one for another
        // league in between does not break a run: league A, league B and league A again in 2001
        // count once for A. A competition of -1 marks a league season.
        if (!record || record->competitionId != -1 || !test(*record))
            continue;
        if (first ? record->year != 0 : record->year != previousYear)
            ++count;
        first = false;
        previousYear = record->year;
    }
    return saturate16(count);
}

}  // namespace

uint16_t CPersonal::CountSeasonsInLeague(int32_t leagueId) const
{
    return countSeasonYears(seasonRecords,
                            [leagueId](const StaffSeasonRecord& record) { return record.leagueId == leagueId; });
}

// Someone who changed clubs during a season has that year counted for both teams.
uint16_t CPersonal::CountSeasonsWithTeam(int32_t teamIdToCount) const
{
    return countSeasonYears(seasonRecords, [teamIdToCount](const StaffSeasonRecord& record) {
        return record.teamId == teamIdToCount;
    });
}

void CPersonal::DevelopRatings()
{
    const bool manager = job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER || job == JOB_HEAD_COACH;
    int steps = 0;
    if (manager) {
        const int32_t season = currentSeason();
        for (const StaffSeasonRecord* record : qAsConst(seasonRecords)) {
            if (record && record->year == season && record->gameKind == 1) {
                // Whole steps of five points: scores from 6 to 9 give 1 step and 27 gives 5, but a
                // score of exactly 5 gives none. The first matching record of the season decides.
                steps = record->score >= 6 ? record->score / 5 : 0;
                break;
            }
        }
    } else {
        // Staff other than managers grow by 1 or 2 steps whatever their record.
        steps = 1 + int(uniformBelow(2));
    }

    if ((job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER || job == JOB_SCOUT) && steps >= 1) {
        static const int kManagerCodes[] = {0, 1, 2, 3, 11, 12};
        const QList<int> candidates = ratingCandidates(*this, kManagerCodes, 6, ratingOf);
        // Someone who is both general manager and head coach spends at most one draw here, and
        // only with two or more steps, so that the rest goes to the coaching ratings below.
        const int draws = job == JOB_GM_HEAD_COACH ? (steps >= 2 ? 1 : 0) : steps;
        growRatings(*this, candidates, draws, steps);
    }
    if (job == JOB_GM_HEAD_COACH || job == JOB_HEAD_COACH || job == JOB_ASSISTANT_COACH) {
        static const int kCoachingCodes[] = {1, 4, 5, 6, 7, 9, 8, 10, 13, 14, 15};
        const QList<int> candidates = ratingCandidates(*this, kCoachingCodes, 11, ratingOf);
        // The number of draws is passed by value and so stays fixed while steps itself is counted
        // down. Code 1 is in both groups, so a general manager who also coaches can raise that
        // rating in either one.
        growRatings(*this, candidates, steps, steps);
    }
}
