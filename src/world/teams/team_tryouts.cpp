// Tryout players of a computer-run club: finding or generating one, ending a tryout and releasing surplus ones.
#include "world/teams/team_roster_support.h"

#include "foundation/trace_log.h"
#include "foundation/date_text.h"
#include "world/club_members.h"
#include "world/players/player_slots.h"

namespace {

using namespace roster;

// Rights in a league that keeps them: held by this club or released.
bool rightsAllowTryout(const CPlayer* player, const CLeague* league, const LeagueRules* rules, int32_t clubId)
{
    // Without rules, or in a league that keeps no rights, nothing stands in the way.
    if (!rules || !rules->LeagueRights)
        return true;
    const int32_t holder = player->GetLeagueRightsTeam(league->m_iId);
    // The test is strictly below RIGHTS_NOBODY, so a holder equal to that value does not pass by
    // it.
    return holder == clubId || holder < RIGHTS_NOBODY;
}

}  // namespace

// Searches the whole player list for an unattached player of the position, signs the one it
// settles on, and falls back to CreateTryoutPlayer when the search finds nobody. Without a league
// or its rules it does nothing.
void CTeam::GetTryoutPlayer(int32_t position, bool prospect)
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    const Nation* nation = GetNation();
    CPlayer* best = nullptr;
    CPlayer* bestOfNation = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // Both the club and the organisation must be -1: a player without a club may still belong
        // to an organisation.
        if (!player || player->retired || player->teamId != -1 || player->FranchiseId != -1)
            continue;
        if (player->GetBestPosition() != position || player->InjuryId != -1 || player->RosterStatus == 1)
            continue;
        if (league->IsPlayerForeigner(player, this) || !IsEligiblePlayer(player, true, false))
            continue;
        if (prospect && !IsProspect(player))
            continue;
        if (!rightsAllowTryout(player, league, rules, id))
            continue;
        // Only a strictly higher Overall replaces the current choice, so among equals the first in
        // list order wins.
        if (!best || player->Overall > best->Overall)
            best = player;
        // Either of the player's two nations may match that of the club.
        if (nation && (player->nation == nation->id || player->secondNation == nation->id) &&
            (!bestOfNation || player->Overall > bestOfNation->Overall))
            bestOfNation = player;
    }
    // A compatriot comes first even when he is weaker: a 60 from the club's nation is taken before
    // a 70 from elsewhere.
    CPlayer* chosen = bestOfNation ? bestOfNation : best;
    if (!chosen) {
        CreateTryoutPlayer(position, prospect);
        return;
    }
    // Read before the club and organisation are set, because the transaction below names where he
    // came from.
    const int32_t formerOrganisation = chosen->FranchiseId;
    setPlayerClub(*chosen, id);
    setPlayerOrganisation(*chosen, id);
    chosen->RosterStatus = 0;
    AddToFranchiseRoster(chosen);
    Contract* ended = nullptr;
    for (Contract& contract : chosen->Contracts)
        if (contract.Type == CONTRACT_TYPE_RELEASED_TRYOUT) {
            // This points into the player's own contract list, so the writes below change the
            // stored contract and not a copy.
            ended = &contract;
            break;
        }
    // A tryout contract that RemoveTryoutPlayer marked as released is used again, so repeated
    // tryouts do not pile up contracts.
    if (ended) {
        ended->TeamId = id;
        chosen->RenewTryoutContract(*ended);
        ended->CreatedDate = today();
    } else {
        chosen->AddTryoutContract(id);
    }
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 Get Tryout Player: %2 (%3) / %4 Pos:%5 (%6)")
                           .arg(shortDateText(today()), GetFullName(), league->m_sAbbreviation, chosen->GetFullName())
                           .arg(position)
                           .arg(shortDateText(today())));
    chosen->AddTransaction(15, chosen->id, formerOrganisation, id, QObject::tr("Tryout Signing"), 0);
    chosen->ResetAbsences();
    // He plays for the club from today: he wears one of its free numbers (or its manager is asked for one).
    AssignJerseyNumber(chosen);
}

// Generates a new player and signs him at once. Unlike GetTryoutPlayer it carries on without a
// league or rules, and then leaves out the rights and the trace line.
void CTeam::CreateTryoutPlayer(int32_t position, bool prospect)
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    // A removed player's place is taken before the list grows.
    CPlayer* player = takePlayerSlot();
    player->GenerateTryoutPlayer(position, id, prospect);
    player->AddTryoutContract(id);
    AddToFranchiseRoster(player);
    player->RosterStatus = 0;
    // Where the league keeps rights, he starts as released there and not as held by this club.
    if (rules && rules->LeagueRights)
        player->SetLeagueRightsTeam(league->m_iId, RIGHTS_RELEASED);
    if (g_trace_mode && league)
        writeTraceLine(QStringLiteral("Create Tryout Player: %1 (%2) Pos:%3 (%4)  /  ")
                           .arg(GetFullName(), league->m_sAbbreviation)
                           .arg(position)
                           .arg(shortDateText(today())));
    // The former organisation is -1, since a generated player comes from nowhere.
    player->AddTransaction(0, player->id, -1, id, QObject::tr("Tryout Signing"), 0);
    player->ResetAbsences();
    AssignJerseyNumber(player);
}

// Takes the player out of the lines, the captaincy and the rosters first, and only then moves him
// to his next club.
void CTeam::RemoveTryoutPlayer(CPlayer* player)
{
    if (!player)
        return;
    RemoveFromLines(player->id);
    RemoveCaptain(player->id);
    player->RemoveFromFranchiseRoster();
    player->Dressed = false;
    player->Training.FirstValues[0] = 0;
    player->Training.FirstValues[1] = 0;
    if (player->Position == 0) {
        rosterGoalies.removeOne(player);
    } else {
        // A skater is taken out of both lists, whichever he stands in; removeOne does nothing when
        // he is absent.
        rosterDefencemen.removeOne(player);
        rosterForwards.removeOne(player);
    }
    // The contract is kept under another type, which is what GetTryoutPlayer looks for when it
    // signs him again.
    if (Contract* tryout = player->GetTryoutContract())
        tryout->Type = CONTRACT_TYPE_RELEASED_TRYOUT;
    // If he also has a regular contract he goes back to that club. Otherwise both club and
    // organisation become -1, which lets GetTryoutPlayer find him again.
    const Contract* regular = player->GetContract(false, false);
    const int32_t club = regular ? regular->TeamId : -1;
    setPlayerClub(*player, club);
    setPlayerOrganisation(*player, club);
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1 Remove Tryout Player: %2 (%3)")
                           .arg(shortDateText(today()), player->GetFullName(), GetFullName()));
}

// A negative need is a surplus: -2 goalies means two may go. The counts are the caller's own and
// rise towards 0 with each release.
bool CTeam::KiReleaseSurplusTryouts(int32_t& needGoalies, int32_t& needDefence, int32_t& needForwards,
                                    int32_t& needProspects)
{
    // groupOf gives the index into this array, so the order here must match its numbering.
    int32_t* needs[3] = {&needGoalies, &needDefence, &needForwards};
    const auto allSettled = [&] { return needGoalies >= 0 && needDefence >= 0 && needForwards >= 0; };
    // The walk changes the franchise roster, so it runs over a copy.
    const QList<CPlayer*> roster = franchiseRoster;
    for (CPlayer* player : roster) {
        if (allSettled())
            break;
        if (!player || player->retired || player->teamId != id || !player->HasTryoutContract())
            continue;
        int32_t& need = *needs[groupOf(player->Position)];
        const bool prospect = IsProspect(player);
        // A prospect goes only when both his group and the prospects have a surplus. A goalie
        // surplus made up of prospects alone therefore stays while needProspects is 0 or more.
        if (need >= 0 || (prospect && needProspects >= 0))
            continue;
        RemoveTryoutPlayer(player);
        ++need;
        if (prospect)
            ++needProspects;
    }
    // False means that some group still has a surplus which tryout players could not cover. The
    // prospect count has no part in the answer.
    return allSettled();
}
