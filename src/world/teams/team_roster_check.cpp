// The roster check of a computer-run club and the roster organisation that a change of rules runs.
#include "world/teams/team_roster_support.h"
#include "foundation/routine_clock.h"

#include "foundation/date_text.h"
#include "foundation/trace_log.h"
#include "world/club_members.h"
#include "world/leagues/league_day_calls.h"

namespace {

using namespace roster;

// Stands for "no limit": as cap room it passes the cap tests, and negated as floorGap it keeps the
// test for a club below the floor false.
constexpr int32_t kNoCapRoom = 99999999;
constexpr int kFullRoster = 23;

// The running figures of one check, shared by the helpers below. A positive need is a shortage and
// a negative one a surplus, by group: 0 goalies, 1 defence, 2 offence. Negative capRoom means over
// the cap, positive floorGap means below the floor. They are snapshots, so moves make them stale
// until they are adjusted or recomputed.
struct CheckState
{
    CTeam* club;
    CLeague* league;
    const LeagueRules* rules;
    int32_t need[3] = {0, 0, 0};
    int32_t needProspects = 0;
    int32_t capRoom = kNoCapRoom;
    int32_t floorGap = -kNoCapRoom;
    // Set once a step has tried or made a move. It decides whether money is checked again in step
    // 12 and whether the farm teams are checked at the end.
    bool changed = false;
};

int32_t currentCapPenalty(const CTeam& club)
{
    return club.capPenalties.isEmpty() ? 0 : club.capPenalties.first();
}

// Also stores the fresh payroll in the club. The penalty counts against the cap and towards the
// floor: a cap of 80 million, a payroll of 78 and a penalty of 3 give a capRoom of -1 million.
void recomputeMoney(CheckState& s)
{
    CTeam& club = *s.club;
    club.payroll = club.GetPayroll(true, true, false);
    const int32_t penalty = currentCapPenalty(club);
    s.capRoom = s.rules->SalaryCap > 0 ? club.GetSalaryCap(false, true) - club.payroll - penalty : kNoCapRoom;
    s.floorGap = s.rules->SalaryFloor > 0 ? s.rules->SalaryFloor - penalty - club.payroll : -kNoCapRoom;
}

// The list must hold no empty entries, since each one is read without a test.
int injuredIn(const QList<CPlayer*>& list)
{
    int count = 0;
    for (const CPlayer* player : list)
        if (!player->IsGameAvailable())
            ++count;
    return count;
}

// Injured players don't fill a place, and foreigners due to leave are counted as gone already.
// With a target of 12, 13 listed, 2 injured and 1 surplus foreigner, the need is 2.
void recomputeNeeds(CheckState& s, const int32_t foreignExtra[3])
{
    for (int group = 0; group < 3; ++group) {
        const QList<CPlayer*>& list = listOfGroup(*s.club, group);
        s.need[group] = int32_t(targetOfGroup(s.league, group)) - list.size() + injuredIn(list) + foreignExtra[group];
    }
    // Without a minimum the need is set to -99, so the increments made when a prospect leaves
    // don't turn it into a shortage.
    s.needProspects = s.rules->MinProspects == 0 ? -99 : int32_t(s.rules->MinProspects) - s.club->prospectCount;
}

bool anyNeed(const CheckState& s)
{
    return s.need[0] > 0 || s.need[1] > 0 || s.need[2] > 0 || s.needProspects > 0;
}

// Used when there is no farm team. The player stays with the club, so the transaction names it as
// both ends. Cap figures are left to the caller.
void reserveList(CheckState& s, CPlayer* player)
{
    CTeam& club = *s.club;
    player->RosterStatus = 3;
    player->Dressed = false;
    club.RemoveFromLines(player->id);
    club.RemoveFromRosterLists(player);
    if (club.IsProspect(player))
        ++s.needProspects;
    player->AddTransaction(11, player->id, club.id, club.id, QObject::tr("Sent To Reserve"), 0);
}

// Waivers or a send-down to the first farm team; false when the farm team may not take him. With mayRetire a
// veteran may retire instead (Retire takes him off this club's lists itself).
bool toFarm(CheckState& s, CTeam& farm, CPlayer* player, bool mayRetire = false)
{
    CTeam& club = *s.club;
    // His rights must lie with the club he plays for or with the farm team itself; a player held
    // by a third club is refused. Nothing has been changed yet when this returns false, so the
    // caller can try another way.
    if (!farm.IsEligiblePlayer(player, true, false) || !player->CanBeAssignedToAffiliate() ||
        !(player->FranchiseId == player->teamId || player->FranchiseId == farm.id))
        return false;
    // Read before Retire, which takes him off the lists.
    const bool prospect = club.IsProspect(player);
    if (mayRetire && player->DecidesToRetire()) {
        player->Retire();
        if (prospect)
            ++s.needProspects;
        return true;
    }
    // On waivers he does not join the farm team here: the league receives the farm's id with the
    // claim process, and only the removal from this roster below is shared with the direct
    // send-down.
    if (player->IsWaiverEligible(true, false)) {
        s.league->MoveOnWaiver(player, s.rules->WaiverCounter, farm.id);
    } else {
        const bool parentOfFarm = farm.IsParentTeam(player->FranchiseId);
        // Must come before the change of club. If his rights are held by the farm's parent,
        // franchise rosters stay as they are; otherwise he leaves the old one here and joins the
        // farm's below, provided its league is playable.
        if (!parentOfFarm)
            player->RemoveFromFranchiseRoster();
        setPlayerClub(*player, farm.id);
        farm.AssignJerseyNumber(player);
        player->RosterStatus = 0;
        player->AddTransaction(11, player->id, club.id, farm.id, QObject::tr("Sent Down"), 0);
        const CLeague* farmLeague = leagueOf(&farm);
        if (!parentOfFarm && farmLeague && farmLeague->m_bPlayable)
            farm.AddToFranchiseRoster(player);
        farm.rosterChanged = true;
    }
    takeOffRoster(club, player);
    if (club.IsProspect(player))
        ++s.needProspects;
    return true;
}

// The last resort for a player no farm team takes: unconditional waivers or a release, computer clubs only.
bool releaseOrWaive(CheckState& s, CPlayer* player)
{
    CTeam& club = *s.club;
    // During the season this is open only when the rules allow regular-season buyouts. A human who
    // handles his own transactions is never overruled here.
    if (!club.IsAiControlled(TASK_TRANSACTIONS) ||
        !(s.league->m_nSeasonPhase == SEASON_OFFSEASON || s.rules->BuyoutRegSeason))
        return false;
    if (s.rules->UnconditionalWaivers && s.rules->UsesWaivers && s.rules->WaiverCounter != 0) {
        // -2 goes where toFarm passes the farm team's id, since no farm team is to receive him.
        s.league->MoveOnWaiver(player, s.rules->WaiverCounter, -2);
        takeOffRoster(club, player);
    } else {
        takeOffRoster(club, player);
        club.ReleasePlayer(player, true);
    }
    return true;
}

// A foreigner over the limit; true when he left the roster.
bool placeSurplusPlayer(CheckState& s, CPlayer* player)
{
    CTeam* farm = clubAt(s.club->GetFarmTeam(1));
    if (!farm) {
        // Without a farm team the reserve list takes him, so this path cannot fail.
        reserveList(s, player);
        return true;
    }
    if (toFarm(s, *farm, player))
        return true;
    return releaseOrWaive(s, player);
}

// A goalie over the target; true when he was handled (placed, or kept by a human who keeps transactions).
bool placeSurplusGoalie(CheckState& s, CPlayer* player)
{
    CTeam& club = *s.club;
    CTeam* farm = clubAt(club.GetFarmTeam(1));
    // Worked out before the move, while his present assignment still stands. capRoom and floorGap
    // both fall as payroll rises, so the same change is added to both, which keeps them current
    // between two calls of recomputeMoney.
    const int32_t change = -capChangeOnAssignment(player, false);
    const bool ownOrganisation = player->FranchiseId == club.id;
    if (!ownOrganisation || !player->CanBeAssignedToAffiliate()) {
        if (farm) {
            // Returning true without a move makes the caller count this goalie as dealt with, so
            // it does not go on to a better one in his place.
            if (!club.IsAiControlled(TASK_TRANSACTIONS))
                return true;
            takeOffRoster(club, player);
            club.ReleasePlayer(player, true);
            s.capRoom += change;
            s.floorGap += change;
            return true;
        }
        reserveList(s, player);
        s.capRoom += change;
        s.floorGap += change;
        return true;
    }
    if (!farm) {
        reserveList(s, player);
        s.capRoom += change;
        s.floorGap += change;
        return true;
    }
    if (toFarm(s, *farm, player, true)) {
        s.capRoom += change;
        s.floorGap += change;
        return true;
    }
    if (releaseOrWaive(s, player))
        return true;
    // Reached when neither the farm team nor a release worked. For a computer club false lets the
    // caller try the next goalie; for a human the surplus is accepted.
    return !club.IsAiControlled(TASK_TRANSACTIONS);
}

void weakestFirst(QList<CPlayer*>& players, const CLeague* league)
{
    // sortValue is a scratch field that other sorts overwrite too, so it is valid only until the
    // next one.
    for (CPlayer* player : players)
        player->sortValue = player->GetPerceivedAbility(nullptr, league);
    sortAscending(players);
}

// The promotions, first asking for two-way players only when the recall rule and a full roster call for it.
void promote(CheckState& s, uint16_t extra, bool link, bool useMarket, bool cheapestFirst)
{
    CTeam& club = *s.club;
    // Set before the result is known, so money is recomputed in step 12 even if nobody was
    // promoted.
    s.changed = true;
    const bool rosterFull = s.rules->ActiveRoster != 0 && club.GetActiveRosterCount() >= s.rules->ActiveRoster;
    if (s.rules->OptionFlag1 && rosterFull) {
        // This first try leaves the market out. If it succeeds the round is over; if not, the call
        // below repeats the request without the two-way condition and no longer cheapest first.
        if (club.KiPromotePlayers(s.need[0], s.need[1], s.need[2], s.needProspects, s.capRoom, s.floorGap, extra,
                                  link, false, true, false))
            return;
        cheapestFirst = false;
    }
    club.KiPromotePlayers(s.need[0], s.need[1], s.need[2], s.needProspects, s.capRoom, s.floorGap, extra, link,
                          useMarket, false, cheapestFirst);
}

bool underFullRoster(const CheckState& s)
{
    // A limit of 0 means none. With a limit of 20 the answer is false at any count, because
    // filling to 23 would break the rule.
    const uint16_t limit = s.rules->ActiveRoster;
    return s.club->GetActiveRosterCount() < kFullRoster && (limit == 0 || limit >= kFullRoster);
}

}  // namespace

// The steps depend on their order: needs are counted first, surplus players leave, shortages are
// filled, and only then are roster limit, cap and floor enforced. Cuts can open new holes, so a
// second round follows them. Without a league or its rules nothing is done.
void CTeam::KiCheckRoster(bool capReductionAllowed)
{
    RKV_TIME_ROUTINE("CTeam::KiCheckRoster");
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    CheckState s{this, league, rules};
    const bool offseason = league->m_nSeasonPhase == SEASON_OFFSEASON;
    // The market is closed only for playable leagues in the offseason.
    const bool marketAllowed = !(league->m_bPlayable && offseason);
    const uint16_t limit = foreignerLimitOf(*this, league, rules);

    // 1-4. Recount, the foreigners and the needs.
    UpdateActiveRoster(true);
    QList<CPlayer*> foreigners;
    int availableForeigners = 0;
    for (int group = 0; group < 3; ++group)
        for (CPlayer* player : qAsConst(listOfGroup(*this, group)))
            if (league->IsPlayerForeigner(player, this)) {
                foreigners.append(player);
                if (player->IsGameAvailable())
                    ++availableForeigners;
            }
    weakestFirst(foreigners, league);
    // Foreigners who will have to go are added to the need of their group, so replacements are
    // planned for. The weakest are taken first.
    int32_t foreignExtra[3] = {0, 0, 0};
    if (limit < 99) {
        int excess = foreigners.size() - int(limit);
        for (const CPlayer* player : qAsConst(foreigners)) {
            if (excess <= 0)
                break;
            const int group = groupOf(player->Position);
            // A goalie is passed over without lowering the excess, matching step 5. With 6
            // foreigners, a limit of 4 and a goalie as the weakest, the next two skaters are
            // counted.
            if (group == 0)
                continue;
            ++foreignExtra[group];
            --excess;
        }
    }
    recomputeNeeds(s, foreignExtra);

    // 5. Foreigners over the limit leave; goalies never go for it.
    if (rules->MaxForeignPlayers < 99) {
        // Only available foreigners count here: 6 with 1 injured against a limit of 4 leave an
        // excess of 1.
        int excess = availableForeigners - int(limit);
        for (CPlayer* player : qAsConst(foreigners)) {
            if (excess <= 0)
                break;
            // Tryouts, players without a contract and those with a no-movement clause stay.
            // Skipping one does not lower the excess, so the search moves on to the next weakest.
            if (player->HasTryoutContract() || !player->GetContract(false, false) || hasNoMovementClause(player) ||
                player->Position == 0)
                continue;
            if (placeSurplusPlayer(s, player)) {
                --excess;
                s.changed = true;
            }
        }
    }

    // 6-7. Money, and the goalies over the target.
    recomputeMoney(s);
    if (s.need[0] < 0) {
        // A copy, because the moves below take players off rosterGoalies while these loops run.
        QList<CPlayer*> goalies = rosterGoalies;
        weakestFirst(goalies, league);
        // The goalie need with its sign turned: 4 goalies, a target of 2 and 1 injured leave a
        // surplus of 1.
        int surplus = goalies.size() - int(targetOfGroup(league, 0)) - injuredIn(goalies);
        // Fixed before the loop because surplus shrinks inside it. With a surplus of 2 both of the
        // weakest two are looked at, even after the first tryout has gone.
        const int window = surplus;
        for (int i = 0; i < window && i < goalies.size(); ++i)
            if (goalies.at(i)->HasTryoutContract()) {
                RemoveTryoutPlayer(goalies.at(i));
                --surplus;
                s.changed = true;
            }
        const bool hasFarm = GetFarmTeam(1) >= 0;
        for (CPlayer* player : qAsConst(goalies)) {
            if (surplus <= 0)
                break;
            // A prospect may leave only while the club has more than it must keep: with a minimum
            // of 3 and 3 on hand needProspects is 0 and he stays, with 4 it is -1 and he may go.
            if (player->teamId != id || player->HasTryoutContract() || !player->GetContract(false, false) ||
                hasNoMovementClause(player) || (IsProspect(player) && s.needProspects >= 0) ||
                (player->FranchiseId != id && hasFarm))
                continue;
            if (placeSurplusGoalie(s, player)) {
                --surplus;
                s.changed = true;
            }
        }
    }

    // 8. Over the cap: the club's cap relief first.
    const int32_t noForeignExtra[3] = {0, 0, 0};
    if (s.capRoom < 0 && capReductionAllowed) {
        KiReduceCapHit(s.capRoom, nullptr);
        // The relief may have moved players, so the needs are counted anew. Step 5 is over by now,
        // and the lists are taken as they stand.
        recomputeNeeds(s, noForeignExtra);
    }

    // 9. Missing players.
    if (anyNeed(s))
        promote(s, 0, marketAllowed, marketAllowed, s.capRoom < rules->MinimumSalary);

    // 10. Over the roster limit: surplus tryouts first, then send-downs.
    bool overLimit = false;
    const uint16_t rosterLimit = rules->ActiveRoster;
    if (rosterLimit != 0 && GetActiveRosterCount() > rosterLimit) {
        overLimit = true;
        bool cleared = false;
        // Releasing tryouts is tried only with cap room left. A club over the cap goes straight to
        // the send-downs, which receive the cap figure as well.
        if (s.capRoom >= 0)
            cleared = KiReleaseSurplusTryouts(s.need[0], s.need[1], s.need[2], s.needProspects);
        if ((!cleared || s.capRoom < 0) && GetActiveRosterCount() > rosterLimit) {
            KiSendDownPlayers(uint16_t(GetActiveRosterCount() - rosterLimit), s.capRoom, true, true);
            s.changed = true;
        }
    }

    // 11. A short roster is filled to 23 while the cap allows.
    if (underFullRoster(s) && !rules->OptionFlag1) {
        const int missing = kFullRoster - GetActiveRosterCount();
        // Strictly more than the minimum salary for every open place is required: 3 missing at
        // 750000 need over 2250000. The 64-bit product cannot overflow where a 32-bit one might.
        if (int64_t(s.capRoom) > int64_t(missing) * rules->MinimumSalary) {
            // Zero needs, so that the number of missing players drives the promotion and not a
            // position. Separate variables keep s.need out of the call.
            int32_t none[4] = {0, 0, 0, 0};
            s.changed = true;
            KiPromotePlayers(none[0], none[1], none[2], none[3], s.capRoom, s.floorGap, uint16_t(missing), false,
                             marketAllowed, false, false);
        }
    }

    // 12. Cap and floor after the moves.
    bool capExceeded = false;
    bool noSurplusForCap = false;
    if (s.changed) {
        recomputeMoney(s);
        // capRoom has just been recomputed, so it includes the promotions above.
        if (s.capRoom < 0) {
            capExceeded = true;
            const bool surplus = s.need[0] < 0 || s.need[1] < 0 || s.need[2] < 0;
            // The count is 0 because here the cap asks for the send-downs, not the roster size.
            KiSendDownPlayers(0, s.capRoom, surplus, true);
            // Remembered for the second round: cutting without a surplus opens holes, and these
            // are then filled cheapest first.
            if (!surplus)
                noSurplusForCap = true;
        }
        if (s.floorGap > 0) {
            int32_t none[4] = {0, 0, 0, 0};
            KiPromotePlayers(none[0], none[1], none[2], none[3], s.capRoom, s.floorGap, 1, true, marketAllowed,
                             false, false);
        }
    }

    // 13. A second round after a cut.
    if (overLimit || capExceeded) {
        // The recount has to come first, since needs and money are worked out from the lists it
        // refreshes.
        UpdateActiveRoster(true);
        recomputeNeeds(s, noForeignExtra);
        recomputeMoney(s);
        if (anyNeed(s)) {
            const bool link = !(offseason || league->m_nSeasonPhase == SEASON_PRESEASON);
            promote(s, 0, link, marketAllowed, noSurplusForCap);
            UpdateActiveRoster(true);
        }
        // After a cap cut the roster is not filled up to 23, as that would add salary again.
        if (!capExceeded && underFullRoster(s)) {
            int32_t none[4] = {0, 0, 0, 0};
            KiPromotePlayers(none[0], none[1], none[2], none[3], s.capRoom, s.floorGap,
                             uint16_t(kFullRoster - GetActiveRosterCount()), false, false, false, false);
        } else if (rosterLimit != 0 && GetActiveRosterCount() > rosterLimit) {
            KiSendDownPlayers(uint16_t(GetActiveRosterCount() - rosterLimit), s.capRoom, true, true);
        }
    }

    // 14. Players without a training focus get one.
    KiAssignTraining(true);

    // 15. What is still missing, for the trace.
    if (g_trace_mode && !offseason) {
        // The trace should show the final state, so the needs are counted once more after all
        // moves.
        UpdateActiveRoster(false);
        recomputeNeeds(s, noForeignExtra);
        const QString date = shortDateText(today());
        QString text;
        // One shortage at most is reported, offence before defence before goalies.
        if (s.need[2] > 0)
            text = QStringLiteral("%1: %2 check roster - needed off ");
        else if (s.need[1] > 0)
            text = QStringLiteral("%1: %2 check roster - needed def ");
        else if (s.need[0] > 0)
            text = QStringLiteral("%1: %2 check roster - needed g ");
        if (!text.isEmpty())
            writeTraceLine(text.arg(date, GetFullName()));
        if (rosterLimit != 0 && GetActiveRosterCount() > rosterLimit)
            writeTraceLine(QStringLiteral("%1: %2 rosterlimit exceeded ").arg(date, GetFullName()));
    }

    // 16. Clubs of leagues that are not simulated in full keep their franchise roster from the players.
    const QDate date = today();
    // On 1 July this step is skipped.
    if (!league->m_bPlayable && !(date.month() == 7 && date.day() == 1)) {
        // Only the club's own count: those under contract with it or playing for it, in list order.
        for (const int32_t place : organisationPlayerPlaces(id)) {
            CPlayer* player = g_PlayerList.at(place);
            if (!player || player->retired || (player->FranchiseId != id && player->teamId != id))
                continue;
            // Players whose rights the club holds always belong. One who only plays here belongs
            // if another existing club holds his rights and this club is not among its farm teams;
            // a farm team must not claim its parent's players.
            bool add = player->FranchiseId == id;
            if (!add && player->teamId == id && player->FranchiseId >= 0) {
                const CTeam* organisation = clubAt(player->FranchiseId);
                add = organisation != nullptr;
                for (int n = 1; organisation && n <= kParentSlots; ++n)
                    if (organisation->GetFarmTeam(n) == id)
                        add = false;
            }
            // The test for presence lets this step run at every check without adding anyone twice.
            if (add && !franchiseRoster.contains(player))
                AddToFranchiseRoster(player);
        }
    }

    // 17. Captains, then the farm teams.
    if (IsAiControlled(TASK_ROSTER_MOVES))
        PromoteCaptains();
    if (s.changed) {
        // A damaged organisation may loop back to a club whose check is running; it is not checked twice.
        static QList<int32_t> running;
        // The list is static, so nested calls for farm teams see the clubs above them. The entry
        // must be removed after the loop, or this club would be skipped as a farm team from then
        // on.
        running.append(id);
        for (int n = 1; n <= 2; ++n) {
            CTeam* farm = clubAt(GetFarmTeam(n));
            const CLeague* farmLeague = leagueOf(farm);
            if (farm && !running.contains(farm->id) && farmLeague && farmLeague->m_bPlayable)
                farm->KiCheckRoster(capReductionAllowed);
        }
        running.removeOne(id);
    }
    // Cleared last, because the moves of a check can set the flag themselves, as toFarm does for
    // the farm team.
    rosterChanged = false;
}

// Promotes first, so that the surplus is judged with the promoted players included. The recount
// comes last and leaves the active roster matching both moves.
void CTeam::KiOrganizeRoster(bool moveInjured)
{
    KiPromotePlayers();
    KiSendDownSurplus();
    UpdateActiveRoster(moveInjured);
}
