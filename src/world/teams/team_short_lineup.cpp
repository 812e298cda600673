// CTeam::KiCoverShortLineup: the answer of a club that its injuries leave without the fit players a game needs.
#include "world/teams/team_roster_support.h"

#include "news/player_news.h"
#include "world/club_members.h"

#include <algorithm>
#include <vector>

namespace {

using namespace roster;

// The fit players a club needs on its active roster to dress for a game, by group (goalies, defence, forwards):
// those that CTeam::HasEnoughPlayers asks for.
constexpr int kFitNeeded[3] = {2, 4, 10};

// The group as the dressing and HasEnoughPlayers count it: by the position he is listed at.
int listedGroup(const CPlayer* player)
{
    return player->Position == POSITION_GOALIE ? 0 : player->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
}

// A tryout's position for the n-th place of a group, without a draw: the right and left side and the centre in turn.
int32_t tryoutPosition(int group, int n)
{
    if (group == 0)
        return POSITION_GOALIE;
    if (group == 1)
        return n % 2 == 0 ? POSITION_LEFT_DEFENCE : POSITION_RIGHT_DEFENCE;
    static const int32_t kForwards[3] = {POSITION_CENTRE, POSITION_LEFT_WING, POSITION_RIGHT_WING};
    return kForwards[n % 3];
}

struct Candidate
{
    CPlayer* player;
    double ability;
};

}  // namespace

bool CTeam::KiCoverShortLineup()
{
    if (teamType != TEAM_TYPE_CLUB || HasEnoughPlayers(false))
        return true;
    CLeague* league = leagueOf(this);
    CTeam* farms[2] = {clubAt(GetFarmTeam(1)), clubAt(GetFarmTeam(2))};
    const auto onFarm = [&](const CPlayer* player) {
        for (const CTeam* farm : farms)
            if (farm && farm != this && player->teamId == farm->id)
                return true;
        return false;
    };

    // The fit players of the active roster and the injured (on it or on the injury list), by group, from the
    // rosters that play for the club.
    int fit[3] = {};
    std::vector<CPlayer*> injured[3];
    const auto countActive = [&](CPlayer* player) {
        if (!player || player->retired || player->teamId != id)
            return;
        if (player->RosterStatus == 0 && player->IsGameAvailable())
            ++fit[listedGroup(player)];
        else if (player->RosterStatus == 1 || (player->RosterStatus == 0 && !player->IsGameAvailable()))
            injured[listedGroup(player)].push_back(player);
    };
    for (CPlayer* player : franchiseRoster)
        countActive(player);
    for (const CTeam* parent : GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            if (player && player->FranchiseId != id)
                countActive(player);

    // Who may come: the organisation's own fit players, on its reserve list or with its farm teams (on a farm
    // team's active roster or its reserve list), none on loan, waivers or an injury list; the best of the club's
    // eyes first. A farm team's own players are not the club's to call: they stay on the farm team's roster, where
    // the club neither counts nor dresses them, so one called up would only fill a place of its active roster.
    std::vector<Candidate> candidates[3];
    const auto consider = [&](CPlayer* player) {
        if (!player || player->retired || player->FranchiseId != id || !player->IsGameAvailable() ||
            player->IsLoaned())
            return;
        const bool reserve = player->teamId == id && player->RosterStatus == 3;
        if (!reserve && !((player->RosterStatus == 0 || player->RosterStatus == 3) && onFarm(player)))
            return;
        candidates[listedGroup(player)].push_back({player, player->GetPerceivedAbility(this, league)});
    };
    for (CPlayer* player : franchiseRoster)
        consider(player);

    // A call-up stands in for an injured player: a group short for want of players signed (a club without a
    // roster) is the roster's business, not the injuries'.
    int wanted[3] = {};
    for (int group = 0; group < 3; ++group)
        wanted[group] = std::min(kFitNeeded[group], fit[group] + int(injured[group].size()));

    for (int group = 0; group < 3; ++group) {
        std::vector<Candidate>& list = candidates[group];
        std::stable_sort(list.begin(), list.end(),
                         [](const Candidate& a, const Candidate& b) { return a.ability > b.ability; });
        size_t next = 0;
        size_t linked = 0;
        while (fit[group] < wanted[group] && next < list.size()) {
            CPlayer* player = list[next++].player;
            const bool fromReserve = player->teamId == id;
            if (CTeam* former = clubAt(player->teamId); former && !fromReserve) {
                former->RemoveFromLines(player->id);
                former->RemoveCaptain(player->id);
                former->RemoveFromRosterLists(player);
                former->rosterChanged = true;
                // The farm club's human manager hears of it, as he does of every call-up.
                if (former->IsHumanControlled()) {
                    former->calledUpPlayer = player->id;
                    PostCallUpNews(player, former);
                }
            }
            player->AddTransaction(10, player->id, player->teamId, id,
                                   fromReserve ? QObject::tr("From Reserve")
                                               : QObject::tr("Player Promoted (Emer. Call up)"),
                                   0);
            player->Dressed = false;
            setPlayerClub(*player, id);
            player->RemoveLevelHappinessModifier();
            AssignJerseyNumber(player);
            player->RosterStatus = 0;
            if (league && league->IsPlayerForeigner(player, this))
                ++foreignerCount;
            listOfGroup(*this, groupOf(player->GetBestPosition())).append(player);
            player->ResetAbsences();
            // He stands in for an injured player of his group, and goes back when that one is fit again.
            while (linked < injured[group].size() && injured[group][linked]->InjuryReplacement >= 0)
                ++linked;
            if (linked < injured[group].size())
                injured[group][linked++]->InjuryReplacement = player->id;
            ++fit[group];
            rosterChanged = true;
        }
        // Nobody of the organisation left for the group: a tryout for each place still open.
        for (int n = 0; fit[group] < wanted[group]; ++n) {
            const int rosterBefore = franchiseRoster.size();
            GetTryoutPlayer(tryoutPosition(group, n), false);
            if (franchiseRoster.size() == rosterBefore)
                break;  // the club's league has no rules to sign him under
            if (CPlayer* tryout = franchiseRoster.last()) {
                listOfGroup(*this, groupOf(tryout->GetBestPosition())).append(tryout);
                AssignJerseyNumber(tryout);
            }
            ++fit[group];
            rosterChanged = true;
        }
    }
    return HasEnoughPlayers(false);
}
