// A computer club's roster balance with its farm teams: promotions into free places, one upgrade swap, the
// send-downs from the first to the second farm team, and the weekly exchange between farm teams.
#include "world/teams/team_roster_support.h"

#include "world/leagues/league_rules.h"
#include "news/player_news.h"
#include "world/club_members.h"
#include "world/game_settings.h"

#include <functional>

namespace {

using namespace roster;

// No league of this world is linked to another one yet; the exchange asks all the same, so that a league
// given a link keeps its own order of prospects.
int32_t leagueLinkOf(const CLeague&)
{
    return -1;
}

// Without loaded settings the age falls back to 24. Both callers count a player as young only
// below this age, so with 24 a player of 23 is considered and one of 24 is not.
uint16_t peakAge()
{
    return g_GameSettings ? g_GameSettings->player_peak_age : 24;
}

// Every sort of these routines leaves no tie open: the value, then last name, first name, and the id.
bool namesThenId(const CPlayer* a, const CPlayer* b)
{
    const QString lastA = a->GetLastName(), lastB = b->GetLastName();
    if (lastA != lastB)
        return lastA < lastB;
    const QString firstA = a->GetFirstName(), firstB = b->GetFirstName();
    if (firstA != firstB)
        return firstA < firstB;
    return a->id < b->id;
}

// Reads sortValue, a field on the player himself, so the caller must have filled it for every
// player in the list. The names and the id settle equal values, which gives the same order
// whatever order the list came in.
void sortByValue(QList<CPlayer*>& players, bool highestFirst)
{
    std::sort(players.begin(), players.end(), [highestFirst](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return highestFirst ? a->sortValue > b->sortValue : a->sortValue < b->sortValue;
        return namesThenId(a, b);
    });
}

// The ability the balance compares, seen by nobody in particular.
void rankByAbility(QList<CPlayer*>& players, const CLeague* league, bool bestFirst)
{
    // The values stay on the players, and the next ranking that includes them overwrites them.
    // Once another ranking has run, rely on the order of the list and not on sortValue.
    for (CPlayer* player : qAsConst(players))
        player->sortValue = player->GetPerceivedAbility(nullptr, league);
    sortByValue(players, bestFirst);
}

// A missing league or missing rules is no obstacle here, so callers that need both must test them
// first. A limit of 99 or more means unlimited. The player himself is not counted yet, hence the
// strict comparison: with a limit of 3, a club with 2 foreigners takes him and one with 3 does
// not.
bool foreignerFits(const CTeam& team, const CLeague* league, const LeagueRules* rules, const CPlayer* player)
{
    if (!league || !rules || !league->IsPlayerForeigner(player, &team))
        return true;
    const uint16_t limit = foreignerLimitOf(team, league, rules);
    return limit >= 99 || team.foreignerCount < limit;
}

// Whether he may join the farm team: its league and rules exist, he is active and of its age and it has a
// foreigner's place for him.
bool mayJoinFarm(const CTeam& farm, const CPlayer* player)
{
    const CLeague* league = leagueOf(&farm);
    const LeagueRules* rules = rulesOf(league);
    return league && rules && !player->retired && farm.KiCheckPlayerMinMaxAge(player, true, false) &&
           foreignerFits(farm, league, rules, player);
}

// The steps every move shares: he leaves the club he plays for (lines, roster lists, captaincy), is not
// dressed, joins `to` with a jersey number and a normal roster status.
void leaveAndJoin(CPlayer* player, CTeam& to)
{
    // The old club has to be looked up before setPlayerClub, or he would stay in its lines and
    // lists. A caller that needs his old club or status, for a transaction for instance, must read
    // it before this call.
    if (CTeam* from = clubAt(player->teamId)) {
        from->RemoveFromLines(player->id);
        from->RemoveFromRosterLists(player);
        from->RemoveCaptain(player->id);
    }
    player->Dressed = false;
    // Changes of the franchise roster are left to the callers, since they depend on whose
    // organisation he belongs to.
    setPlayerClub(*player, to.id);
    to.AssignJerseyNumber(player);
    player->RosterStatus = 0;
}

// Marks the lines for a later rebuild instead of rebuilding them here; clubs outside playable
// leagues are left unmarked.
void flagLines(CTeam& team)
{
    const CLeague* league = leagueOf(&team);
    if (league && league->m_bPlayable)
        team.linesNeedRebuild = true;
}

}  // namespace

// Everybody is collected before anybody moves, so no move disturbs the walk over franchiseRoster.
// Candidates then take free places in order of ability. The first one who cannot take a free place
// gets a single try at replacing a weaker player of his group, and the loop ends whether or not it
// succeeds. The closing step checks the whole roster if a promotion was made in a playable league,
// and otherwise assigns training.
void CTeam::KiBalanceFarmRosters()
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    CTeam* farm1 = clubAt(GetFarmTeam(1));
    const uint16_t peak = peakAge();

    // 1. The club's own players, and the young ones of the first farm team and of the reserve list.
    QList<CPlayer*> club;
    QList<CPlayer*> farmPlayers;
    QList<CPlayer*> reserve;
    int goalies = 0;
    for (CPlayer* player : qAsConst(franchiseRoster)) {
        if (!player || player->retired || player->HasTryoutContract())
            continue;
        if (player->teamId == id && player->RosterStatus == 0) {
            club.append(player);
            if (player->Position == 0)
                ++goalies;
        }
        // The club's own players are collected above this test, so a player of any age can be
        // replaced, while a candidate has to be below the peak age.
        if (player->GetAge() >= peak)
            continue;
        // A reserve player has this club's id as his teamId just like an active one; only status 3
        // tells them apart.
        if (farm1 && player->teamId == farm1->id && player->RosterStatus == 0)
            farmPlayers.append(player);
        else if (player->teamId == id && player->RosterStatus == 3)
            reserve.append(player);
    }

    // 2. The candidates.
    QList<CPlayer*> candidates;
    for (CPlayer* player : qAsConst(farmPlayers))
        if (MeetsLeagueMinimum(player) && IsEligiblePlayer(player, true, false))
            candidates.append(player);
    for (CPlayer* player : qAsConst(reserve))
        if (league && rules && MeetsLeagueMinimum(player) && KiCheckPlayerMinMaxAge(player, true, false) &&
            foreignerFits(*this, league, rules, player))
            candidates.append(player);

    // 3.
    if (candidates.isEmpty()) {
        // Without candidates there is no swap either, so the roster stays as it is.
        KiAssignTraining(true);
        return;
    }

    // 4. Candidates best first, the club's players weakest first.
    rankByAbility(candidates, league, true);
    // The swap relies on this order: the first player it finds who is clearly worse than the
    // candidate is also the weakest of his group.
    rankByAbility(club, league, false);

    // 5. Free places.
    int freePlaces = 0;
    // A real limit gives the exact number of places, and a negative result counts as none: 23
    // allowed with 25 present is -2. Without a limit there is at most one place per run, and only
    // below the dressed number plus five. With 2 goalies, 6 defencemen and 12 forwards, 24 players
    // leave one place and 25 leave none.
    if (rules && rules->ActiveRoster < 99) {
        freePlaces = int(rules->ActiveRoster) - club.size();
    } else {
        const int dressed = league ? league->m_nRosterGoalies + league->m_nRosterDefencemen + league->m_nRosterForwards
                                   : 0;
        freePlaces = club.size() < dressed + 5 ? 1 : 0;
    }

    bool leagueTouched = false;
    bool promotedFromFarm = false;
    const auto promote = [&](CPlayer* player) {
        // His origin is worked out and the transaction written before leaveAndJoin, because that
        // call resets his status to 0 and changes his club.
        const bool fromReserve = player->RosterStatus == 3 && player->teamId == id;
        const bool fromFarm = farm1 && player->teamId == farm1->id;
        player->AddTransaction(10, player->id, player->teamId, id,
                               fromReserve ? QObject::tr("From Reserve") : QObject::tr("Player Promoted"), 0);
        leaveAndJoin(player, *this);
        player->RemoveLevelHappinessModifier();
        // He counts on the club's position list and foreigners at once, as any recall does.
        listOfGroup(*this, groupOf(player->GetBestPosition())).append(player);
        if (league && league->IsPlayerForeigner(player, this))
            ++foreignerCount;
        if (fromFarm) {
            const CLeague* farmLeague = leagueOf(farm1);
            // Kept apart from leagueTouched because the farm team may play in another league; it
            // decides whether the farm team's own roster is checked at the end.
            promotedFromFarm = promotedFromFarm || (farmLeague && farmLeague->m_bPlayable);
            farmPlayers.removeOne(player);
            if (farm1->humanTeam) {
                farm1->calledUpPlayer = player->id;
                PostCallUpNews(player, farm1);
            }
        }
        if (league && league->m_bPlayable)
            leagueTouched = true;
    };

    // 6. Free places first, in the candidates' order; then one upgrade swap ends the routine.
    for (CPlayer* candidate : qAsConst(candidates)) {
        // The -1 means that nobody leaves in return. A goalie takes a free place only while the
        // club has fewer than two; otherwise he goes on to the swap below, which compares him with
        // his own group.
        if (freePlaces > 0 && CanAffordPlayerSwap(candidate->id, -1, false, false) &&
            (candidate->Position != 0 || goalies < 2)) {
            promote(candidate);
            if (candidate->Position == 0)
                ++goalies;
            // The newcomer belongs to the club's players from now on, and ranking again keeps the
            // list weakest first for the swap.
            club.append(candidate);
            rankByAbility(club, league, false);
            candidate->ResetAbsences();
            --freePlaces;
            continue;
        }
        const double ability = candidate->GetPerceivedAbility(nullptr, league);
        CPlayer* replaced = nullptr;
        // The margin of 0.25 stops exchanges between nearly equal players: a candidate of 3.5
        // replaces a player of 3.2, since 3.45 is below 3.5, but not one of 3.3.
        for (CPlayer* player : qAsConst(club))
            if (groupOf(player->Position) == groupOf(candidate->Position) &&
                player->GetPerceivedAbility(nullptr, league) + 0.25 < ability) {
                replaced = player;
                break;
            }
        if (!replaced)
            break;
        // This test and the next one come before any change for the swap, so leaving the loop here
        // keeps both players where they are.
        if (farm1 && !mayJoinFarm(*farm1, replaced))
            break;
        if (!CanAffordPlayerSwap(candidate->id, replaced->id, false, false))
            break;
        promote(candidate);
        candidate->ResetAbsences();
        club.removeOne(replaced);
        // Done for every destination, because some of the branches below keep him on the club and
        // do not take him out of the lines themselves.
        RemoveFromLines(replaced->id);
        replaced->Dressed = false;

        if (!replaced->CanBeAssignedToAffiliate()) {
            // Bound to his junior club: back there, or to the club holding his rights in its league.
            const Contract* contract = replaced->GetContract(false, false);
            CTeam* junior = contract ? clubAt(contract->JuniorTeamId) : nullptr;
            if (junior) {
                if (CTeam* holder = clubAt(replaced->GetLeagueRightsTeam(junior->leagueId)))
                    junior = holder;
                // The remaining steps of leaveAndJoin, written out. On this way he leaves the
                // franchise roster in every case, whereas on the way to the farm team that depends
                // on the farm team's parent.
                RemoveFromRosterLists(replaced);
                RemoveCaptain(replaced->id);
                replaced->RemoveFromFranchiseRoster();
                setPlayerClub(*replaced, junior->id);
                junior->AssignJerseyNumber(replaced);
                replaced->RosterStatus = 0;
                const CLeague* juniorLeague = leagueOf(junior);
                if (juniorLeague && juniorLeague->m_bPlayable) {
                    junior->AddToFranchiseRoster(replaced);
                    junior->linesNeedRebuild = true;
                }
                replaced->SetLeagueRightsTeam(junior->leagueId, junior->id);
                PostSendDownNews(replaced, junior);
                // The club's own id is given as the source, because he already plays for the
                // junior club at this point.
                replaced->AddTransaction(11, replaced->id, id, junior->id, QObject::tr("Sent Down"), 0);
                replaced->AddHappinessModifier(0, 9999);
                replaced->ResetAbsences();
            } else if (!farm1 && GetFarmTeam(2) < 0) {
                // With no junior club to take him and no farm team, he goes on the reserve list.
                // He does not change clubs, so the transaction names the same one twice.
                replaced->RosterStatus = 3;
                replaced->AddTransaction(11, replaced->id, id, id, QObject::tr("Sent To Reserve"), 0);
            }
        } else if (farm1) {
            // Asked again although it held before the swap, since the candidate may have left this
            // farm team meanwhile; the farm team's money must allow the addition as well. If
            // either fails, he goes on waivers or is released, provided the season phase or the
            // rules permit it.
            if (mayJoinFarm(*farm1, replaced) && farm1->CanAffordPlayerSwap(replaced->id, -1, false, false)) {
                if (!replaced->IsWaiverEligible(true, false)) {
                    // Read before the franchise roster changes, because it depends on FranchiseId.
                    // If the farm team counts his organisation as its parent, he stays on that
                    // franchise roster; if not, he moves to the farm team's own, provided its
                    // league is playable.
                    const bool parentOfFarm = farm1->IsParentTeam(replaced->FranchiseId);
                    if (!parentOfFarm)
                        replaced->RemoveFromFranchiseRoster();
                    replaced->AddTransaction(11, replaced->id, id, farm1->id, QObject::tr("Sent Down"), 0);
                    leaveAndJoin(replaced, *farm1);
                    const CLeague* farmLeague = leagueOf(farm1);
                    if (!parentOfFarm && farmLeague && farmLeague->m_bPlayable)
                        farm1->AddToFranchiseRoster(replaced);
                    if (farm1->humanTeam) {
                        farm1->sentDownPlayer = replaced->id;
                        PostSendDownNews(replaced, farm1);
                    }
                    replaced->ResetAbsences();
                } else if (league && rules) {
                    // He stays on the club until he clears; then he joins the first farm team.
                    league->MoveOnWaiver(replaced, rules->WaiverCounter, farm1->id);
                }
            } else if (league && rules &&
                       (league->m_nSeasonPhase == SEASON_OFFSEASON || rules->BuyoutRegSeason)) {
                // The -2 stands where the other waiver call gives the farm team's id, so no farm
                // team is named to receive him.
                if (rules->UnconditionalWaivers && rules->UsesWaivers && rules->WaiverCounter != 0)
                    league->MoveOnWaiver(replaced, rules->WaiverCounter, -2);
                else
                    ReleasePlayer(replaced, true);
            }
        } else {
            // Without a first farm team he waits on the reserve list, where a later run can pick
            // him as a candidate again if he is below the peak age.
            RemoveCaptain(replaced->id);
            replaced->RosterStatus = 3;
            replaced->AddTransaction(11, replaced->id, id, id, QObject::tr("Sent To Reserve"), 0);
        }
        break;
    }

    // 7.
    if (leagueTouched)
        KiCheckRoster(true);
    else
        KiAssignTraining(true);
    // A farm team that gave up a player refills its roster only when the computer handles its
    // roster moves.
    if (farm1 && promotedFromFarm && farm1->IsAiControlled(TASK_ROSTER_MOVES))
        farm1->KiCheckRoster(true);
}

// Needs both farm teams and the league of the second; without one of them nothing happens. Players
// are found in the global list by organisation and club, all moves are made first, and the second
// farm team then checks its roster once instead of after each arrival.
void CTeam::KiSendDownPlayers()
{
    CTeam* farm1 = clubAt(GetFarmTeam(1));
    CTeam* farm2 = clubAt(GetFarmTeam(2));
    CLeague* league2 = leagueOf(farm2);
    if (!farm1 || !farm2 || !league2)
        return;
    const uint16_t peak = peakAge();

    // 1. The organisation's young, healthy players of the first farm team who are not dressed.
    QList<CPlayer*> healthy;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->FranchiseId == id && player->teamId == farm1->id && !player->retired &&
            !player->HasTryoutContract() && player->GetAge() < peak && player->InjuryId == -1 && !player->Dressed)
            healthy.append(player);
    if (healthy.isEmpty())
        return;

    // 2. Weakest first, each one no better than the second farm team's league goes there.
    rankByAbility(healthy, nullptr, false);
    bool checkFarm2 = false;
    for (CPlayer* player : qAsConst(healthy)) {
        // The ceiling depends on his best position, so a player who is too good does not end the
        // loop. With a ceiling of 60, a player of 60 goes and one of 61 stays.
        if (!farm2->IsEligiblePlayer(player, true, false) ||
            league2->GetMaxRatingLevel(uint16_t(player->GetBestPosition())) < player->Overall)
            continue;
        const bool parentOfFarm = farm2->IsParentTeam(player->FranchiseId);
        if (!parentOfFarm)
            player->RemoveFromFranchiseRoster();
        player->AddTransaction(11, player->id, farm1->id, farm2->id, QObject::tr("Sent Down"), 0);
        leaveAndJoin(player, *farm2);
        if (!parentOfFarm && league2->m_bActive)
            farm2->AddToFranchiseRoster(player);
        if (league2->m_bPlayable)
            checkFarm2 = true;
        if (farm2->humanTeam) {
            farm2->sentDownPlayer = player->id;
            PostSendDownNews(player, farm2);
        }
    }
    // 3.
    if (checkFarm2)
        farm2->KiCheckRoster(true);
}

// Takes neighbouring farm teams two at a time from the weakest league upwards and makes at most
// one exchange per pair. The lists are built anew for each pair, so a player who rises from the
// first team to the second can rise again to the third in the same run.
void CTeam::KiExchangeFarmPlayers()
{
    // 1. Leagues linked to another one keep their own order of prospects.
    const CLeague* league = leagueOf(this);
    if (!league || leagueLinkOf(*league) != -1)
        return;

    // 2. The farm teams of unlinked leagues, weakest league first.
    QList<CTeam*> farms;
    for (CTeam* farm : GetFarmTeams(false)) {
        const CLeague* farmLeague = leagueOf(farm);
        if (farmLeague && leagueLinkOf(*farmLeague) == -1)
            farms.append(farm);
    }
    // Stable, so teams in leagues of equal level keep the order of GetFarmTeams. The comparison
    // uses both leagues without a test, which is possible because teams without a league were left
    // out above.
    std::stable_sort(farms.begin(), farms.end(),
                     [](const CTeam* a, const CTeam* b) { return leagueOf(a)->m_dLevel < leagueOf(b)->m_dLevel; });

    const auto sameGroup = [](const CPlayer* a, const CPlayer* b) {
        // Goalies match goalies only, defencemen match defencemen, and all other skaters match one
        // another.
        if ((a->Position == 0) != (b->Position == 0))
            return false;
        return a->Position == 0 || a->IsDefenceman() == b->IsDefenceman();
    };

    // 3. Each adjacent pair: the weaker team's best prospect up, the stronger team's weakest down.
    for (int i = 0; i + 1 < farms.size(); ++i) {
        CTeam& weak = *farms.at(i);
        CTeam& strong = *farms.at(i + 1);
        const CLeague* weakLeague = leagueOf(&weak);
        const CLeague* strongLeague = leagueOf(&strong);
        const LeagueRules* weakRules = LeagueRules::get(weakLeague->m_nRulesIndex);
        const LeagueRules* strongRules = LeagueRules::get(strongLeague->m_nRulesIndex);
        // Missing rules of the stronger league are caught later, in passes, which then rejects
        // every couple.
        if (!weakRules)
            continue;

        QList<CPlayer*> up;
        QList<CPlayer*> down;
        for (CPlayer* player : qAsConst(franchiseRoster)) {
            if (!player)
                continue;
            player->sortValue = 0.0;
            if (player->teamId != weak.id && player->teamId != strong.id)
                continue;
            const double ability = player->GetPerceivedAbility(this, league);
            const double potential = player->GetPerceivedPotential(this, league);
            // Four fifths of the gap to his potential count: ability 3 and potential 4 give 3.8,
            // which ranks ahead of a finished player of 3.5. Both figures are as this club sees
            // them, unlike those of rankByAbility.
            player->sortValue = ability + 0.8 * (potential - ability);
            (player->teamId == weak.id ? up : down).append(player);
        }
        sortByValue(up, true);
        sortByValue(down, false);

        const uint16_t weakLimit = foreignerLimitOf(weak, weakLeague, weakRules);
        const uint16_t strongLimit = strongRules ? foreignerLimitOf(strong, strongLeague, strongRules) : 99;
        const auto older = [](const CPlayer* p, uint16_t age) { return p->GetAge() > age; };
        // The limits are not counted out here. As one player leaves for each who arrives, a couple
        // fails only if the arriving player falls under a restriction and the leaving one does
        // not; a foreigner for a foreigner passes even at the limit. Players of equal value are
        // not exchanged.
        const auto passes = [&](const CPlayer* w, const CPlayer* s) {
            if (!sameGroup(w, s) || !strongRules || !(s->sortValue < w->sortValue))
                return false;
            if (weakLimit < 99 && weakLeague->IsPlayerForeigner(s, &weak) && !weakLeague->IsPlayerForeigner(w, &weak))
                return false;
            if (strongLimit < 99 && strongLeague->IsPlayerForeigner(w, &strong) &&
                !strongLeague->IsPlayerForeigner(s, &strong))
                return false;
            if (weakRules->AgeRuleFlag && older(s, weakRules->AgeRuleValue) && !older(w, weakRules->AgeRuleValue))
                return false;
            if (strongRules->AgeRuleFlag && older(w, strongRules->AgeRuleValue) &&
                !older(s, strongRules->AgeRuleValue))
                return false;
            if (weakRules->OveragePlayers > 0 && s->IsOverAgePlayer(&weak) && !w->IsOverAgePlayer(&weak))
                return false;
            if (strongRules->OveragePlayers > 0 && w->IsOverAgePlayer(&strong) && !s->IsOverAgePlayer(&strong))
                return false;
            return true;
        };

        CPlayer* rising = nullptr;
        CPlayer* falling = nullptr;
        // The best riser has first claim: every player of the stronger team is tried for him,
        // weakest first, before the next riser is looked at. With risers of 3.8 and 3.6 against
        // 3.0 and 3.7 in one group, 3.8 goes up for 3.0.
        for (CPlayer* w : qAsConst(up)) {
            for (CPlayer* s : qAsConst(down))
                if (passes(w, s)) {
                    rising = w;
                    falling = s;
                    break;
                }
            if (rising)
                break;
        }
        if (!rising)
            continue;

        // 4. One exchange for this pair.
        rising->AddTransaction(10, rising->id, weak.id, strong.id, QObject::tr("Player Promoted"), 0);
        leaveAndJoin(rising, strong);
        rising->RemoveLevelHappinessModifier();
        // Done before he decides, so that he is out of the stronger team's lines and lists even if
        // he retires and never reaches leaveAndJoin. The weaker team then gets nobody in return.
        strong.RemoveFromLines(falling->id);
        strong.RemoveFromRosterLists(falling);
        strong.RemoveCaptain(falling->id);
        if (falling->DecidesToRetire()) {
            falling->Retire();
        } else {
            falling->AddTransaction(11, falling->id, strong.id, weak.id, QObject::tr("Sent Down"), 0);
            leaveAndJoin(falling, weak);
        }
        if (weak.humanTeam) {
            weak.calledUpPlayer = rising->id;
            PostCallUpNews(rising, &weak);
        }
        flagLines(weak);
        flagLines(strong);
        rising->ResetAbsences();
    }
}
