// A team's coaching strength per training area, built from its coaches' ratings, and each player's share of it.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Rating = uint16_t CPersonal::*;

// The training areas as the players' assignment flags (TrainingSettings::FirstFlags) hold them.
enum CoachingArea : int {
    // The values index both FirstFlags and the flagged counters in GetCoachingShares, so they must
    // run on from 0 with AREA_COUNT last.
    AREA_PLAYER_MANAGEMENT = 0,
    AREA_PHYSICAL = 1,
    AREA_OFFENSIVE = 2,
    AREA_DEFENSIVE = 3,
    AREA_GOALIE = 4,
    AREA_COUNT = 5
};

constexpr uint16_t kLeastValue = 50;
constexpr double kYoungTeamAge = 23.0;
// The most one player can draw from an area, however few players share it.
constexpr uint16_t kMaxShare = 20;

// An id outside the list, such as that of an empty post, gives null, which Youth::term then counts
// as 0.
const CPersonal* staffAt(int32_t staffId)
{
    return staffId >= 0 && staffId < g_PersonalList.size() ? g_PersonalList.at(staffId) : nullptr;
}

bool isAssistantOf(const CPersonal* person, int32_t teamId)
{
    return person && person->teamId == teamId && person->job == JOB_ASSISTANT_COACH;
}

// The coaches' view of the team's age: a young team (average 23 or less) trades a coach's plain rating for a
// blend of its age and his eye for prospects.
struct Youth {
    double averageAge;
    bool young;

    // An average age of 19.5 gives 0.75 and a coachingProspects of 15 gives 1.0, so the blend is
    // 1.75. With k = 2 and a rating of 80, term returns 0.875 * 2 * 80 = 140 where an older team
    // would get 160.
    double blend(const CPersonal& person) const { return averageAge / 26.0 + double(person.coachingProspects) / 15.0; }
    uint16_t term(const CPersonal* person, int k, Rating rating) const
    {
        if (!person)
            return 0;
        const uint16_t r = person->*rating;
        if (young)
            return uint16_t(std::trunc(blend(*person) * 0.5 * k * r));
        return uint16_t(k * r);
    }
};

Youth youthOf(const CTeam& team)
{
    const double age = team.GetAverageAge();
    return {age, age <= kYoungTeamAge};  // false without players (the average is NaN)
}

// A club without coaches still gets 50, which keeps a share above 0 for up to 50 players.
uint16_t atLeastLeast(uint16_t value)
{
    return std::max(value, kLeastValue);
}

// An area value on one rating: the skill coach three times, the best assistant without a post and the head coach.
uint16_t areaValue(const CTeam& team, Rating rating)
{
    const Youth youth = youthOf(team);

    uint16_t sum = 0;
    if (const CPersonal* skill = staffAt(team.coachingStaffSlots[COACH_SLOT_SKILL])) {
        if (youth.young) {
            // The double and the single part are truncated separately, so the total can fall below
            // three times v: v = 10.4 gives 20 + 10 = 30, not 31.
            const double v = youth.blend(*skill) * 0.5 * (skill->*rating);
            sum = uint16_t(sum + uint16_t(std::trunc(2.0 * v)) + uint16_t(std::trunc(v)));
        } else {
            sum = uint16_t(sum + 3 * (skill->*rating));
        }
    }

    // Holders of a post are barred from the assistant's place below; otherwise a skill coach with
    // an assistant's job could count a fourth time.
    const int32_t posts[] = {team.coachingStaffSlots[COACH_SLOT_OFFENSIVE], team.coachingStaffSlots[COACH_SLOT_DEFENSIVE],
                             team.coachingStaffSlots[COACH_SLOT_GOALIE], team.coachingStaffSlots[COACH_SLOT_SKILL]};
    const CPersonal* bestAssistant = nullptr;
    // The club's staff in list order: the assistants met in the order a walk of every staff member meets them.
    for (const int32_t place : staffPlacesOfClub(team.id)) {
        const CPersonal* person = g_PersonalList.at(place);
        if (!isAssistantOf(person, team.id) || std::find(std::begin(posts), std::end(posts), person->id) != std::end(posts))
            continue;
        // Equal ratings go to the last name that sorts first, and on equal names the one met first
        // stays.
        if (!bestAssistant || person->*rating > bestAssistant->*rating ||
            (person->*rating == bestAssistant->*rating && person->GetLastName() < bestAssistant->GetLastName()))
            bestAssistant = person;
    }
    sum = uint16_t(sum + youth.term(bestAssistant, 1, rating));
    sum = uint16_t(sum + youth.term(staffAt(team.headCoachId), 1, rating));
    return atLeastLeast(sum);
}

bool hasFlag(const CPlayer& player, CoachingArea area)
{
    return player.Training.FirstFlags[area];
}

uint16_t share(uint16_t value, int count)
{
    // The division drops the remainder: 130 among 9 gives 14, while 130 among 5 gives 26 and is
    // cut to 20. The count must be above 0, which the callers ensure by a test or by passing 5.
    return uint16_t(std::min<int>(value / count, kMaxShare));
}

}  // namespace

// Averages the ages of those who play for this club with RosterStatus 0. The parents' rosters are
// searched as well, because a player can belong to a parent and play here; the teamId test drops
// the parents' other players.
double CTeam::GetAverageAge() const
{
    int sum = 0;
    int count = 0;
    const auto add = [&](const QList<CPlayer*>& roster) {
        for (const CPlayer* player : roster)
            if (player && player->teamId == id && player->RosterStatus == 0) {
                sum += player->GetAge();
                ++count;
            }
    };
    add(franchiseRoster);
    for (const CTeam* parent : GetParentTeams())
        if (parent)
            add(parent->franchiseRoster);
    return count > 0 ? double(sum) / double(count) : std::numeric_limits<double>::quiet_NaN();
}

uint16_t CTeam::GetGoalieCoachingValue() const
{
    return areaValue(*this, &CPersonal::coachingGoalies);
}

uint16_t CTeam::GetDefensiveCoachingValue() const
{
    return areaValue(*this, &CPersonal::defensiveSkills);
}

uint16_t CTeam::GetOffensiveCoachingValue() const
{
    return areaValue(*this, &CPersonal::offensiveSkills);
}

uint16_t CTeam::GetPhysicalCoachingValue() const
{
    return areaValue(*this, &CPersonal::physicalTraining);
}

// Adds up the three best assistants and an anchor, who is the head coach or, without one, the best
// assistant, who then counts in both roles. With neither there is nothing to weigh and the least
// value is returned.
uint16_t CTeam::GetPlayerManagementValue() const
{
    const Rating rating = &CPersonal::playerManagement;
    // The three best assistants in one pass: a later one goes ahead of an equal first or second, an earlier
    // one keeps third place.
    const CPersonal* first = nullptr;
    const CPersonal* second = nullptr;
    const CPersonal* third = nullptr;
    for (const int32_t place : staffPlacesOfClub(id)) {  // in list order, as areaValue's walk
        const CPersonal* person = g_PersonalList.at(place);
        if (!isAssistantOf(person, id))
            continue;
        const uint16_t r = person->*rating;
        if (!first || r >= first->*rating) {
            third = second;
            second = first;
            first = person;
        } else if (!second || r >= second->*rating) {
            third = second;
            second = person;
        } else if (!third || r > third->*rating) {
            third = person;
        }
    }

    const CPersonal* headCoach = staffAt(headCoachId);
    const CPersonal* anchor = headCoach ? headCoach : first;
    if (!anchor)
        return kLeastValue;

    const Youth youth = youthOf(*this);
    const uint16_t anchorOnce = youth.term(anchor, 1, rating);
    uint16_t sum = 0;
    // The assistants weigh 4, 2 and 2 and the anchor 2 under a human manager, otherwise 2, 2, 2
    // and 4. On an older team with assistants rated 10 and a head coach rated 12 that is 80 + 24 =
    // 104 against 60 + 48 = 108.
    if (anchor->humanManager) {
        if (first) {
            sum = uint16_t(sum + youth.term(first, 4, rating));
        } else {
            // Without an assistant the manager stands in with his own single term plus 2, not with
            // the fourfold weight.
            const double plus = youth.young ? std::trunc(youth.blend(*anchor) * 0.5 * (anchor->*rating) + 2.0)
                                            : double(anchor->*rating + 2);
            sum = uint16_t(sum + uint16_t(plus));
        }
        // A missing second assistant is replaced by one anchor term on a young team and by nothing
        // on an older one; a missing third is replaced on both.
        sum = uint16_t(sum + (second ? youth.term(second, 2, rating) : (youth.young ? anchorOnce : 0)));
        sum = uint16_t(sum + (third ? youth.term(third, 2, rating) : anchorOnce));
        sum = uint16_t(sum + youth.term(anchor, 2, rating));
    } else {
        sum = uint16_t(sum + (first ? youth.term(first, 2, rating) : anchorOnce));
        sum = uint16_t(sum + (second ? youth.term(second, 2, rating) : (youth.young ? anchorOnce : 0)));
        sum = uint16_t(sum + (third ? youth.term(third, 2, rating) : anchorOnce));
        sum = uint16_t(sum + youth.term(anchor, 4, rating));
    }
    return atLeastLeast(sum);
}

// The six entries are management for skaters, management for goalies, physical, offensive,
// defensive and goalie coaching. An entry stays 0 when the player lacks the flag or nobody counted
// has it, and a null player gets six zeros.
QList<uint16_t> CTeam::GetCoachingShares(const CPlayer* player) const
{
    QList<uint16_t> shares = {0, 0, 0, 0, 0, 0};
    if (!player)
        return shares;

    int skaterManagement = 0;
    int goalieManagement = 0;
    // The management entry stays 0, since that flag is counted apart for goalies and skaters.
    int flagged[AREA_COUNT] = {};
    for (const CPlayer* each : g_PlayerList) {
        if (!each || each->IsSlotFree() || each->retired || each->teamId != id || each->RosterStatus != 0)
            continue;
        if (hasFlag(*each, AREA_PLAYER_MANAGEMENT))
            ++(each->Position == 0 ? goalieManagement : skaterManagement);
        for (int area = AREA_PHYSICAL; area < AREA_COUNT; ++area)
            if (hasFlag(*each, CoachingArea(area)))
                ++flagged[area];
    }

    // The player's own position is not looked at here: he gets both management entries when
    // managed skaters and managed goalies exist.
    const bool managed = hasFlag(*player, AREA_PLAYER_MANAGEMENT);
    if (managed && skaterManagement > 0)
        shares[0] = share(GetPlayerManagementValue(), skaterManagement);
    // Goalie shares are divided by a fixed 5 instead of the number of goalies, so a value of 90
    // gives 18 whether one or three of them are flagged.
    if (managed && goalieManagement > 0)
        shares[1] = share(GetPlayerManagementValue(), 5);
    if (hasFlag(*player, AREA_PHYSICAL) && flagged[AREA_PHYSICAL] > 0)
        shares[2] = share(GetPhysicalCoachingValue(), flagged[AREA_PHYSICAL]);
    if (hasFlag(*player, AREA_OFFENSIVE) && flagged[AREA_OFFENSIVE] > 0)
        shares[3] = share(GetOffensiveCoachingValue(), flagged[AREA_OFFENSIVE]);
    if (hasFlag(*player, AREA_DEFENSIVE) && flagged[AREA_DEFENSIVE] > 0)
        shares[4] = share(GetDefensiveCoachingValue(), flagged[AREA_DEFENSIVE]);
    if (hasFlag(*player, AREA_GOALIE) && flagged[AREA_GOALIE] > 0)
        shares[5] = share(GetGoalieCoachingValue(), 5);
    return shares;
}
