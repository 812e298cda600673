// A club's active-roster recount, its injury list and the placing of players who come back to the club.
#include "world/teams/team_roster_support.h"
#include "foundation/routine_clock.h"
#include "world/club_members.h"

#include "world/injury_type.h"

namespace {

using namespace roster;

bool hasRosterLimit(const LeagueRules* rules)
{
    return rules && rules->ActiveRoster >= 1 && rules->ActiveRoster <= 98;
}

// The day his current injury began, from his injury history; invalid when it is not recorded.
QDate injuryStart(const CPlayer* player)
{
    for (int row = player->InjuryHistoryCount - 1; row >= 0; --row) {
        const int base = row * CPlayer::kInjuryHistoryColumns;
        if (base + 4 >= player->InjuryHistory.size())
            continue;
        if (player->InjuryHistory.at(base) == player->InjuryId)
            return QDate(player->InjuryHistory.at(base + 2), player->InjuryHistory.at(base + 3),
                         player->InjuryHistory.at(base + 4));
    }
    return QDate();
}

// Sends him down to the farm team f as a returning player's replacement or in his place.
void sendDownTo(CTeam& club, CTeam& farm, CPlayer* player, bool markFarmChanged)
{
    const bool parentOfFarm = farm.IsParentTeam(player->FranchiseId);
    if (!parentOfFarm)
        player->RemoveFromFranchiseRoster();
    setPlayerClub(*player, farm.id);
    farm.AssignJerseyNumber(player);
    player->Dressed = false;
    if (markFarmChanged)
        farm.rosterChanged = true;
    club.RemoveFromLines(player->id);
    club.RemoveCaptain(player->id);
    const CLeague* farmLeague = leagueOf(&farm);
    if (!parentOfFarm && farmLeague && farmLeague->m_bPlayable)
        farm.AddToFranchiseRoster(player);
    player->AddTransaction(11, player->id, club.id, farm.id, QObject::tr("Sent Down"), 0);
}

}  // namespace

void CTeam::UpdateActiveRoster(bool moveInjured)
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (league) {
        const uint16_t pairs = league->m_nLines > 0 ? league->m_nLines : 3;
        if (league->m_nRosterDefencemen < 2 * pairs)
            league->m_nRosterDefencemen = uint16_t(2 * pairs);
    }
    rosterGoalies.clear();
    rosterDefencemen.clear();
    rosterForwards.clear();
    prospectCount = 0;
    foreignerCount = 0;
    payroll = 0;
    for (uint16_t& n : injuredOnRoster)
        n = 0;
    const bool limit = hasRosterLimit(rules);
    const int injuryListDays = rules ? rules->InjuryCounter : 0;
    int organisationSize = 0;
    int examined = 0;
    int ratingSum = 0;
    QList<CPlayer*> injured;
    for (const int32_t place : organisationPlayerPlaces(id)) {
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired)
            continue;
        if (player->FranchiseId == id)
            ++organisationSize;
        if (player->teamId != id || player->RosterStatus != 0)
            continue;
        // The active roster is taken from the players' own club fields, the dressing and the lines from the
        // franchise roster: a player of the organisation who plays here is put on it when a move left him off,
        // or the club would count him on its roster and never dress him.
        if (player->FranchiseId == id && league && league->m_bPlayable && !franchiseRoster.contains(player))
            AddToFranchiseRoster(player);
        const bool unavailable = !player->IsGameAvailable();
        if (unavailable) {
            injured.append(player);
            if (limit && 2 * int(player->InjuryDaysLeft) >= injuryListDays)
                continue;
        }
        const int group = groupOf(player->Position);
        listOfGroup(*this, group).append(player);
        if (IsProspect(player))
            ++prospectCount;
        if (league && league->IsPlayerForeigner(player, this))
            ++foreignerCount;
        ratingSum += player->Overall;
        payroll += capHitOf(player);
        ++examined;
        if (unavailable)
            ++injuredOnRoster[group];
    }
    if (moveInjured) {
        for (CPlayer* player : qAsConst(injured)) {
            RemoveFromLines(player->id);
            player->Dressed = false;
            if (!limit)
                continue;
            const int group = groupOf(player->Position);
            if (2 * int(player->InjuryDaysLeft) >= injuryListDays) {
                MoveToInjuryList(player);
                continue;
            }
            QList<CPlayer*>& list = listOfGroup(*this, group);
            if (int(targetOfGroup(league, group)) - list.size() + injuredOnRoster[group] < 1)
                continue;
            MoveToInjuryList(player);
            list.removeOne(player);
            if (injuredOnRoster[group] > 0)
                --injuredOnRoster[group];
            ratingSum -= player->Overall;
            --examined;
            if (league && league->IsPlayerForeigner(player, this) && foreignerCount > 0)
                --foreignerCount;
            if (IsProspect(player) && prospectCount > 0)
                --prospectCount;
            payroll -= capHitOf(player);
        }
    }
    const uint16_t contractLimit = rules ? rules->ContractMaximum : 99;
    freeContractSlots = contractLimit >= 99 ? 999 : int(contractLimit) - organisationSize;
    if (examined > 0)
        averageRosterRating = uint16_t(ratingSum / examined);
}

void CTeam::MoveToInjuryList(CPlayer* player)
{
    if (!player)
        return;
    const LeagueRules* rules = rulesOf(leagueOf(this));
    const int duration = rules ? std::max(0, rules->InjuryCounter) : 0;
    player->RosterStatus = 1;
    int days = duration;
    const bool knownType = player->InjuryId >= 0 && player->InjuryId < g_InjuryTypeList.size() &&
                           g_InjuryTypeList.at(player->InjuryId);
    const QDate start = injuryStart(player);
    if (knownType && start.isValid() && today().isValid())
        days = std::max<qint64>(0, duration - start.daysTo(today()));
    player->InjuredReserveDaysLeft = uint16_t(std::min(days, 65535));
    // A replacement called up from now on may be linked to him; one already called up for him while he was hurt
    // on the active roster stays his, so that he goes back when this player returns.
    const CPlayer* standIn = CPlayer::get(player->InjuryReplacement);
    if (!standIn || standIn->teamId != id || standIn->RosterStatus != 0)
        player->InjuryReplacement = -2;
    player->AddTransaction(12, player->id, id, id, QObject::tr("To Injury List"), 0);
}

int32_t CTeam::FindUnreplacedInjuredPlayer() const
{
    for (const int32_t place : playerPlacesOfClub(id))
        if (const CPlayer* player = g_PlayerList.at(place); player && !player->retired && player->teamId == id && player->RosterStatus == 1 &&
            player->InjuryReplacement == -2)
            return player->id;
    return -1;
}

void CTeam::KiPlaceReturningPlayers(bool placeUnassigned)
{
    RKV_TIME_ROUTINE("CTeam::KiPlaceReturningPlayers");
    const CLeague* league = leagueOf(this);
    const bool offseason = league && league->m_nSeasonPhase == SEASON_OFFSEASON;
    // The players collected play for the club or are under contract with it: its list by club or by
    // organisation holds all of them, in list order.
    QList<CPlayer*> collected;
    // When the computer runs the roster moves, a player who healed on the active roster while a stand-in called up
    // for him played is placed too, so that the stand-in goes back as he would for one back from the injury list.
    const bool standInsReturn = !placeUnassigned && IsAiControlled(TASK_ROSTER_MOVES);
    for (const int32_t place : placeUnassigned ? playerPlacesOfOrganisation(id) : playerPlacesOfClub(id)) {
        CPlayer* player = g_PlayerList.at(place);
        if (!player)
            continue;
        if (!placeUnassigned) {
            if (player->teamId == id && player->RosterStatus == 1 && player->InjuryId == -1 &&
                player->InjuredReserveDaysLeft == 0) {
                player->AddTransaction(13, player->id, id, id, QObject::tr("From Injury List"), 0);
                collected.append(player);
            } else if (standInsReturn && !player->retired && player->teamId == id && player->RosterStatus == 0 &&
                       player->InjuryId == -1 && player->InjuryReplacement >= 0) {
                collected.append(player);
            }
        } else if (!player->retired && player->FranchiseId == id && player->teamId == -1) {
            collected.append(player);
        }
    }
    // After each placement: a player who now plays for a club and has no training focus gets one from it.
    const auto trainingStep = [](CPlayer* player) {
        CTeam* club = clubAt(player->teamId);
        if (club && player->GetTrainingFocus() == -1)
            club->KiAssignPlayerTraining(player);
    };
    for (CPlayer* player : qAsConst(collected)) {
        placeCollectedPlayer(player, placeUnassigned, offseason);
        trainingStep(player);
    }
    KiCheckRoster(true);
}

void CTeam::placeCollectedPlayer(CPlayer* player, bool placeUnassigned, bool offseason)
{
    const LeagueRules* rules = rulesOf(leagueOf(this));
    if (!placeUnassigned) {
        setPlayerClub(*player, id);
        player->RosterStatus = 0;
        CPlayer* replacement = player->InjuryReplacement >= 0 && player->InjuryReplacement < g_PlayerList.size()
                                   ? g_PlayerList.at(player->InjuryReplacement)
                                   : nullptr;
        player->InjuryReplacement = -1;
        if (!replacement || replacement->teamId != id)
            return;
        CTeam* farm = nullptr;
        for (int n = 1; n <= kParentSlots && !farm; ++n)
            farm = clubAt(GetFarmTeam(n));
        if (!farm)
            return;
        sendDownTo(*this, *farm, replacement, !offseason);
        replacement->RosterStatus = 3;
        RemoveFromLines(replacement->id);
        RemoveFromRosterLists(replacement);
        replacement->AddTransaction(11, replacement->id, id, id, QObject::tr("To Reserve List"), 0);
        return;
    }
    // An organisation player without a team: he joins the club unless the roster is full and the first
    // farm team may take him.
    CTeam* farm1 = clubAt(GetFarmTeam(1));
    const auto join = [&](bool undress) {
        setPlayerClub(*player, id);
        AssignJerseyNumber(player);
        player->RosterStatus = 0;
        if (undress)
            player->Dressed = false;
        if (!offseason)
            rosterChanged = true;
    };
    if (!rules || rules->ActiveRoster == 0 || !player->CanBeAssignedToAffiliate() || !farm1) {
        join(false);
        return;
    }
    UpdateActiveRoster(true);
    const bool goalie = player->GetBestPosition() == 0;
    const int rosterSize = rosterGoalies.size() + rosterDefencemen.size() + rosterForwards.size();
    if ((goalie && rosterGoalies.size() < rules->EligibleGoalies) || (!goalie && rosterSize < rules->ActiveRoster)) {
        join(false);
        return;
    }
    if (farm1->IsEligiblePlayer(player, true, false)) {
        const CLeague* farmLeague = leagueOf(farm1);
        if (farmLeague && player->Overall >= farmLeague->GetMinRatingLevel(uint16_t(player->GetBestPosition()))) {
            sendDownTo(*this, *farm1, player, false);
            player->RosterStatus = 0;
            return;
        }
    }
    join(true);
}
