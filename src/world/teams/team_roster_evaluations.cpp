// How strong each position of a club is, what a draft pick at a position is still worth, league minimums, the
// weakest rights holder, and the small lookups (trading block, waiver claims, staff, scouting, nation).
#include "foundation/trace_log.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/state.h"
#include "world/teams/scout_report.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QVector>
#include <algorithm>

using roster::leagueOf;

namespace {

// Rates a club's position groups and answers separate questions about its players, rights, staff
// and nation from the global lists. The order of Group is also the index order of
// positionStrengths, so the two must change together. UpdatePositionStrengths reads the three
// roster lists as they stand, so these must be current before it runs. Lookups that find nothing
// answer with null, false or -1, which callers have to expect.
enum Group { GOALIES = 0, LEFT_DEFENCE, RIGHT_DEFENCE, LEFT_WING, CENTRE, RIGHT_WING, GROUP_COUNT };

struct GroupSum
{
    int count = 0;
    double abilitySum = 0.0;
    // Dereferences the player unchecked; the loops that call it skip null entries first.
    void add(const CPlayer* player)
    {
        ++count;
        abilitySum += player->Overall;
    }
};

}  // namespace

// Every strength restarts at 1, so repeated calls do not build on each other. The head count can
// lower it to 0, then the comparison of means moves it by at most one, which gives a range of 0 to
// 2. Five centres with a high mean, for example, go 1, 0, 1.
void CTeam::UpdatePositionStrengths()
{
    std::fill(std::begin(positionStrengths), std::end(positionStrengths), uint16_t(1));
    GroupSum groups[GROUP_COUNT];
    for (const CPlayer* player : qAsConst(rosterGoalies))
        if (player)
            groups[GOALIES].add(player);
    for (const CPlayer* player : qAsConst(rosterDefencemen))
        if (player)
            groups[player->GetBestPosition() == 1 ? LEFT_DEFENCE : RIGHT_DEFENCE].add(player);
    for (const CPlayer* player : qAsConst(rosterForwards)) {
        if (!player)
            continue;
        const int32_t best = player->GetBestPosition();
        // Any best position other than 3 or 5 counts as centre, so no listed forward is dropped.
        groups[best == 3 ? LEFT_WING : (best == 5 ? RIGHT_WING : CENTRE)].add(player);
    }

    // Too few (or, except on the left side of the defence, too many) players make a position weak.
    if (groups[GOALIES].count < 2)
        positionStrengths[GOALIES] = 0;
    if (groups[LEFT_DEFENCE].count < 3)
        positionStrengths[LEFT_DEFENCE] = 0;
    for (int group = RIGHT_DEFENCE; group < GROUP_COUNT; ++group)
        if (groups[group].count < 3 || groups[group].count > 4)
            positionStrengths[group] = 0;

    // A group without players has no mean, so no comparison can be made at all.
    for (const GroupSum& group : groups)
        if (group.count == 0)
            return;
    // From here every count is above zero, so the divisions are defined. After the early return
    // the strengths keep their verdict by count, 0 or 1.
    double means[GROUP_COUNT];
    double total = 0.0;
    for (int group = 0; group < GROUP_COUNT; ++group) {
        means[group] = groups[group].abilitySum / groups[group].count;
        total += means[group];
    }
    // The mean of the six group means, not of all players, so two goalies weigh as much as four
    // centres. At 6.0 a goalie group must pass 6.6 or fall below 5.4 to move, a skater group 6.3
    // or 5.7.
    const double overallMean = total / GROUP_COUNT;
    for (int group = 0; group < GROUP_COUNT; ++group) {
        const double upper = group == GOALIES ? 1.1 : 1.05;
        const double lower = group == GOALIES ? 0.9 : 0.95;
        uint16_t& strength = positionStrengths[group];
        if (means[group] > upper * overallMean)
            ++strength;
        else if (means[group] < lower * overallMean && strength > 0)
            --strength;  // a position already weak by its count stays weak (0), it never wraps around
    }
}

// Each player in storedPlayerList3 with this best position takes 0.1 off, down to 0.5 from the
// fifth on: three give 0.7, seven still 0.5. For goalies a single one already drops the factor to
// 0.4.
double CTeam::GetDraftPositionFactor(int position) const
{
    int drafted = 0;
    for (const CPlayer* player : storedPlayerList3)
        if (player && player->GetBestPosition() == position)
            ++drafted;
    if (position == 0 && drafted >= 1)
        return 0.4;
    return 1.0 - 0.1 * std::min(drafted, 5);
}

bool CTeam::MeetsLeagueMinimum(const CPlayer* player) const
{
    const CLeague* league = leagueOf(this);
    if (!league || !player) {
        writeTraceLine(QStringLiteral("CTeam::MeetsLeagueMinimum -> NULL "));
        return false;
    }
    const int32_t best = player->GetBestPosition();
    const int group = best == 0 ? RATING_GOALIE : (best <= 2 ? RATING_DEFENSE : RATING_OFFENSE);
    // Whole-number division cuts the mean of the three minimums: 5, 4 and 5 sum to 14 and give a
    // limit of 4, which an Overall of 4 meets.
    const int limit = (int(league->GetRatingLevel(group, RATING_MIN)) +
                       int(league->GetRatingLevel(RATING_PHYSICAL, RATING_MIN)) +
                       int(league->GetRatingLevel(RATING_MENTAL, RATING_MIN))) /
                      3;
    return int(player->Overall) >= limit;
}

CPlayer* CTeam::GetWeakestRightsPlayer() const
{
    QList<CPlayer*> held;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->GetLeagueRightsTeam(leagueId) != id)
            continue;
        // Stored once per player so that sorting need not evaluate him again. This overwrites the
        // shared sortValue, so an order another routine based on it must be finished before this
        // call.
        player->sortValue = player->GetPerceivedPotential(this, nullptr);
        held.append(player);
    }
    if (held.isEmpty())
        return nullptr;
    // Names settle equal potentials; players equal in both names too keep their g_PlayerList
    // order, so the result is repeatable.
    std::stable_sort(held.begin(), held.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue < b->sortValue;
        const QString lastA = a->GetLastName();
        const QString lastB = b->GetLastName();
        if (lastA != lastB)
            return lastA < lastB;
        return a->GetFirstName() < b->GetFirstName();
    });
    return held.first();
}

// The id is used as the place in g_PlayerList, and one out of range ends the call without changes.
// A player already on the block is not added twice, but the other clubs are flagged all the same.
void CTeam::PutSelectedPlayerOnTradingBlock(int32_t playerId)
{
    CLeague* league = leagueOf(this);
    if (!league) {
        writeTraceLine(QStringLiteral("CTeam::PutSelectedPlayerOnTradingBlock -> NULL "));
        return;
    }
    CPlayer* player = g_PlayerList.value(playerId, nullptr);
    if (!player) {
        writeTraceLine(QStringLiteral("CTeam::PutSelectedPlayerOnTradingBlock - Player -> NULL "));
        return;
    }
    if (!league->m_lTradingBlock.contains(player))
        league->m_lTradingBlock.append(player);
    // The other clubs of the league look at the block again.
    for (CTeam* club : qAsConst(g_TeamList))
        if (club && club != this && club->active && club->leagueId == leagueId)
            club->storedFlag11 = true;
}

uint16_t CTeam::CountWaiverClaims() const
{
    // Negative entries are not counted; 0 is a claim like any other.
    return uint16_t(std::count_if(waiverClaims.begin(), waiverClaims.end(), [](int32_t claim) { return claim >= 0; }));
}

// Returns the place in g_PersonalList, not an id; the first match wins.
int32_t CTeam::FindGmHeadCoach() const
{
    for (int i = 0; i < g_PersonalList.size(); ++i) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && person->teamId == id && person->job == JOB_GM_HEAD_COACH)
            return i;
    }
    return -1;
}

bool CTeam::HasReliableScoutReport(const CPlayer* player) const
{
    if (!player)
        return false;
    for (const ScoutReport* report : player->ScoutReports)
        if (report && report->teamId == id && report->reliable)
            return true;
    return false;
}

int32_t CTeam::GetNationIndex() const
{
    const City* city = g_CityList.value(cityId, nullptr);
    const int32_t nationIndex = city ? city->GetNationIndex() : -1;
    // A missing city and an index outside g_NationList both become -1, so any other result can
    // index that list directly.
    return nationIndex >= 0 && nationIndex < g_NationList.size() ? nationIndex : -1;
}

void CTeam::RemoveFromProtectedList(const CPlayer* player)
{
    // The cast only matches the list's element type for the search; the player himself is not
    // modified. One who is not listed leaves the list as it is.
    const int index = protectedList.indexOf(const_cast<CPlayer*>(player));
    if (index >= 0)
        protectedList.removeAt(index);
}
