// CPersonal: defaults, philosophies, the delegation table, the league of his team, pictures and the lists.
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/staff_departures.h"

#include "foundation/globals.h"
#include "world/news_subscription.h"
#include "world/person_services.h"
#include "world/shortlist.h"

#include <QtGui/QImage>

// Builds a staff member with his starting values, frees what he owns, and answers questions about
// his league, delegated tasks, picture and news subscriptions. Club data comes through the hook
// table defined here, whose null hooks lead to empty answers. The delegation table is one flat
// list that RebuildDelegation lays out in rows, and the flag methods work on that layout. The
// subscription lists are filled through one helper that keeps an id from entering twice, which the
// lookup relies on.
StaffWorldServices g_StaffWorldServices;
int32_t g_CurrentManagerIndex = 0;

CPersonal::CPersonal()
    : storedWord1(5),
      hasAssignment(0),
      scoutingPosition(0),
      unsavedByte1(2),
      unsavedByte2(0),
      breakOnDayToDayInjury(true),
      breakOnInjury(true),
      breakOnPersonalMessage(true),
      breakOnTradeProposal(true),
      storedFlag1(true),
      breakOnInjuryListReturn(true),
      injuryFilter(0),
      dayToDayFilter(0),
      aiLineups(true),
      aiRosterMoves(true),
      aiTransactions(true),
      aiTrades(true),
      aiTactics(true),
      aiDraft(true),
      aiScouting(true),
      aiTraining(true),
      coachGames(true),
      useHumanLines(false),
      showPreGameScreen(true),
      showPostGameScreen(true),
      stopSimulation(0),
      reputation(0),
      confidence(0),
      contractYears(0),
      offerSalary(0),
      offerYears(0),
      talkRoundsLeft(0),
      dealAgreed(false),
      lastDemandSalary(0),
      lastDemandYears(0),
      jobHistoryCount(0),
      scoutingRegionId(-1),
      scoutingStateId(-1),
      staffRetired(false),
      salaryPaid(0),
      storedWord2(0),
      usePassword(false),
      storedWord3(0),
      storedWord4(0),
      storedWord5(3),
      formerPlayerId(-1),
      storedWord6(0),
      storedInt2(-1),
      storedFlag2(true),
      patience(10),
      financialPatience(5),
      negotiating(5),
      playerManagement(5),
      discipline(0),
      selfPreservation(0),
      storedRating(0),
      offensivePreference(0),
      physicalPreference(0),
      coachingDefense(0),
      coachingForwards(0),
      coachingGoalies(0),
      coachingProspects(0),
      offensiveSkills(0),
      defensiveSkills(0),
      physicalTraining(0),
      tactics(0),
      ingameTactics(0),
      motivation(0),
      trainerSkill(0),
      evaluateAbilities(0),
      evaluatePotential(0),
      storedWord7(1000),
      nationalTeamId(-1),
      storedFlag3(false),
      storedWords{0, 0, 0, 0, 0},
      doNotDisturb(false),
      shopUses(0),
      unreadMessages(0),
      storedInt3(-1),
      active(true),
      storedWord9(0),
      humanManager(false),
      commissionerMode(false),
      salary(0),
      storedInt4(0),
      unsavedFlag(false),
      mayBeDismissed(true)
{
    // The person part as a staff member starts it; the owner of the list sets the id. His club and national team
    // count their changes as a staff member's, apart from the players' moves.
    teamId.markStaff();
    // Both club fields are marked before teamId gets its -1 below, so that assignment already
    // falls on a marked field.
    nationalTeamId.markStaff();
    // No place in the staff list yet; the code that adds him there must set it.
    id = -1;
    birthCity = -1;
    personValue1 = -1;
    teamId = -1;
    job = -1;
    nation = 9999;
    contentment = 50;
    birthDate = QDate(1970, 1, 1);
    // A new member (of a new world, perhaps in the storage and at the length of the last) takes the kept places of
    // the staff again.
    staff_day_places::noteMemberMade();
}

// The lists hold raw pointers that end with him, which is why the class forbids copying: a copy
// would delete the same objects again. Empty entries among the season records do no harm, as
// deleting null does nothing.
CPersonal::~CPersonal()
{
    noteJobHistoriesChanged();
    qDeleteAll(shortlists);
    qDeleteAll(leagueSubscriptions);
    qDeleteAll(teamSubscriptions);
    qDeleteAll(tournamentSubscriptions);
    qDeleteAll(seasonRecords);
}

// Goes from his club id to a league id through the hook and from there to the league list. Both
// ids are checked against their lists, so -1 or an id past the end gives null; the league entry
// itself may also be null.
CLeague* CPersonal::GetLeague() const
{
    if (teamId < 0 || teamId >= g_TeamList.size() || !g_TeamList.at(teamId))
        return nullptr;
    if (!g_StaffWorldServices.teamLeagueId)
        return nullptr;
    const int32_t leagueId = g_StaffWorldServices.teamLeagueId(teamId);
    if (leagueId < 0 || leagueId >= g_LeagueList.size())
        return nullptr;
    return g_LeagueList.at(leagueId);
}

void CPersonal::AddPhilosophy(const QString& philosophyName, uint16_t offSkill, uint16_t offMental,
                              uint16_t defSkill, uint16_t defMental, uint16_t goalieSkillValue,
                              uint16_t goalieMentalValue)
{
    StaffPhilosophy philosophy;
    philosophy.offensiveSkill = offSkill;
    philosophy.offensiveMental = offMental;
    philosophy.defensiveSkill = defSkill;
    philosophy.defensiveMental = defMental;
    philosophy.goalieSkill = goalieSkillValue;
    philosophy.goalieMental = goalieMentalValue;
    // The size before the append is the position he gets: the first philosophy has index 0, the
    // third index 2.
    philosophy.index = philosophies.size();
    philosophy.name = philosophyName;
    philosophies.append(philosophy);
}

// Throws away the old table with its flags and starts a row of ten values for each farm team: the
// team id, then nine zeros. Farm teams 12 and 40 give 20 values, with 12 at position 0 and 40 at
// position 10. Without a club or the hook the table stays empty.
void CPersonal::RebuildDelegation()
{
    delegation.clear();
    if (teamId < 0 || !g_StaffWorldServices.farmTeamIds)
        return;
    QList<int32_t> farmTeams;
    g_StaffWorldServices.farmTeamIds(teamId, farmTeams);
    for (int32_t farmTeam : farmTeams) {
        delegation.append(uint16_t(farmTeam));
        for (int i = 1; i < kDelegationRowLength; ++i)
            delegation.append(0);
    }
}

void CPersonal::SetDelegationFlag(int row, int column, int value)
{
    // The 1 steps over the team id that opens the row: row 1, column 2 is 1 * 10 + 2 + 1 = 13. The
    // 64-bit product keeps a large row from overflowing before the range check.
    const int64_t position = int64_t(row) * kDelegationRowLength + column + 1;
    if (position < 0 || position >= delegation.size())
        return;
    // Only the low byte is kept, so 255 stays 255 and 256 becomes 0.
    delegation[int(position)] = uint16_t(value & 0xff);
}

// Finds the row by its team id, where SetDelegationFlag takes the row number. The first row with
// that id decides, and a team without a row reads as false.
bool CPersonal::GetDelegationFlag(int32_t teamIdToFind, int column) const
{
    // Nine flags follow the team id, so columns 0 to 8 are valid; a 9 would reach the next row's
    // id.
    if (column < 0 || column >= kDelegationRowLength - 1)
        return false;
    for (int start = 0; start < delegation.size(); start += kDelegationRowLength) {
        if (int32_t(delegation.at(start)) != teamIdToFind)
            continue;
        const int position = start + column + 1;
        // The size check covers a last row that is shorter than ten values.
        return position < delegation.size() && delegation.at(position) != 0;
    }
    return false;
}

QString CPersonal::CreateGeneratedPicture()
{
    if (!isGameOpen())
        return QString();
    return RenderFictionalPicture(false);
}

const QImage& CPersonal::GetPhotoPixmap()
{
    // The next call for any staff member overwrites this image, so a caller that needs the picture
    // longer must copy it.
    static QImage shared;
    if (get_person_photo(shared, false))
        return shared;
    const QImage* fallback = g_StaffWorldServices.defaultStaffPicture ? g_StaffWorldServices.defaultStaffPicture()
                                                                      : nullptr;
    // Assigned even without a default picture, so that the portrait of the member asked before
    // does not remain.
    shared = fallback ? *fallback : QImage();
    return shared;
}

namespace {

// Walks the whole list before adding, skipping empty entries. The new object belongs to the list
// and is freed by the destructor of the staff member.
void addSubscriptionOnce(QList<NewsSubscription*>& list, int32_t subscribedId, const bool flags[8])
{
    for (const NewsSubscription* subscription : list)
        if (subscription && subscription->subscribedId == subscribedId)
            return;
    list.append(new NewsSubscription(subscribedId, flags));
}

}  // namespace

void CPersonal::AddLeagueSubscription(int32_t subscribedId, const bool flags[8])
{
    addSubscriptionOnce(leagueSubscriptions, subscribedId, flags);
}

void CPersonal::AddTeamSubscription(int32_t subscribedId, const bool flags[8])
{
    addSubscriptionOnce(teamSubscriptions, subscribedId, flags);
}

void CPersonal::AddTournamentSubscription(int32_t subscribedId, const bool flags[8])
{
    addSubscriptionOnce(tournamentSubscriptions, subscribedId, flags);
}

// The parameter teamId hides the member of the same name: the club asked about counts here, not
// his own.
bool CPersonal::IsSubscribed(int32_t leagueId, int32_t teamId, int32_t tournamentId, int32_t category) const
{
    // The category is used as an index into the flags below, so it must be checked first.
    if (category < 0 || category >= NewsSubscription::kCategoryCount)
        return false;
    // Pairs each id with its list by reference, so no list is copied.
    const struct {
        int32_t id;
        const QList<NewsSubscription*>& list;
    } asked[] = {{leagueId, leagueSubscriptions}, {teamId, teamSubscriptions}, {tournamentId, tournamentSubscriptions}};
    // One hit is enough. With league 3, team -1 and tournament 7, the league list is searched for
    // 3, the team list is passed over, and the tournament list is searched for 7 only if the
    // league gave no hit.
    for (const auto& a : asked) {
        if (a.id < 0)
            continue;
        // Each list holds one subscription per id, so its first one answers.
        for (const NewsSubscription* subscription : a.list)
            if (subscription && subscription->subscribedId == a.id && subscription->categoryFlags[category])
                return true;
    }
    return false;
}
