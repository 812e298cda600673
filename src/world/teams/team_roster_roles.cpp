// The computer's goalie roles and roster roles for a club's players before the regular season.
#include "world/teams/team_roster_support.h"

#include "world/personal.h"
#include "world/players/player_template.h"

namespace {

using namespace roster;

// Player types of the goalies and the roster roles (teamRoleText codes) handed out here.
constexpr uint16_t kStartingGoalie = 13;
constexpr uint16_t kBackupGoalie = 14;
enum RosterRole : uint16_t {
    ROLE_NONE = 0,
    ROLE_FRANCHISE_PLAYER = 1,
    ROLE_STAR_PLAYER = 2,
    ROLE_LEADER = 3,
    ROLE_BLUE_CHIP_PROSPECT = 4,
    ROLE_PROSPECT = 5,
    ROLE_FRINGE_PROSPECT = 6,
    ROLE_POLICEMAN = 7,
    ROLE_DEPTH = 8
};

// By perceived ability as no club sees it, best first, names ascending on ties.
void bestFirst(QList<CPlayer*>& players)
{
    for (CPlayer* player : players)
        player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
    sortDescending(players);
}

// The human manager's club, through whose scouts the fighting of the candidates is judged; null when none.
const CTeam* humanManagersClub(const CPersonal** manager)
{
    const CPersonal* staff = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                                 ? g_PersonalList.at(g_CurrentManagerIndex)
                                 : nullptr;
    *manager = staff;
    return staff ? clubAt(staff->teamId) : nullptr;
}

bool isEnforcer(const CPlayer* player)
{
    const PlayerTemplate* tmpl =
        player->TemplateIndex >= 0 ? g_PlayerTemplateList.value(player->TemplateIndex, nullptr) : nullptr;
    return tmpl && tmpl->name.contains(QLatin1String("Enf"));
}

}  // namespace

void CTeam::KiAssignGoalieRoles()
{
    QList<CPlayer*> goalies;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == id && player->Position == POSITION_GOALIE)
            goalies.append(player);
    bestFirst(goalies);
    for (int i = 0; i < goalies.size(); ++i)
        goalies.at(i)->Role = i == 0 ? kStartingGoalie : kBackupGoalie;
}

void CTeam::KiAssignRosterRoles()
{
    const LeagueRules* rules = rulesOf(leagueOf(this));
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->FranchiseId != id)
            continue;
        player->secondSortValue = double(player->Leadership) + player->Professionalism;
        (player->Position == POSITION_GOALIE ? goalies : skaters).append(player);
    }

    // Depth below the skaters a game dresses; without rules nobody is depth.
    bestFirst(skaters);
    for (int i = 0; i < skaters.size(); ++i)
        skaters.at(i)->SecondRole = rules && i > int(rules->EligibleSkater) ? ROLE_DEPTH : ROLE_NONE;

    // The best skater carries the franchise, the next four are its stars.
    QList<CPlayer*> rest = skaters;
    if (!rest.isEmpty())
        rest.takeFirst()->SecondRole = ROLE_FRANCHISE_PLAYER;
    for (int i = 0; i < 4 && !rest.isEmpty(); ++i)
        rest.takeFirst()->SecondRole = ROLE_STAR_PLAYER;

    // Leaders by leadership and professionalism; equal scores keep the ability order.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->secondSortValue > b->secondSortValue; });
    for (int i = 0; i < 3 && !rest.isEmpty(); ++i)
        rest.takeFirst()->SecondRole = ROLE_LEADER;

    // The policeman: the enforcer who fights best as the human manager's scouts see him (a player they have no
    // report on counts 0 unless the manager sees every rating).
    const CPersonal* manager = nullptr;
    const CTeam* viewer = humanManagersClub(&manager);
    const bool seesAll = manager && manager->SeesAllRatings();
    for (CPlayer* player : rest) {
        const bool scouted = seesAll || (viewer && viewer->GetScoutReport(player));
        player->sortValue = scouted ? player->GetScoutedValue(viewer, player->Fighting) : 0.0;
    }
    sortDescending(rest);
    for (int i = 0; i < rest.size(); ++i)
        if (isEnforcer(rest.at(i))) {
            rest.takeAt(i)->SecondRole = ROLE_POLICEMAN;
            break;
        }

    // Young skaters by the potential this club sees in them.
    if (rules) {
        for (CPlayer* player : qAsConst(rest)) {
            if (int(player->GetAge()) > rules->MinimumAge + 2)
                continue;
            const double potential = player->GetPerceivedPotential(this, nullptr);
            player->SecondRole = potential >= 8.0 ? ROLE_BLUE_CHIP_PROSPECT
                                                  : (potential <= 6.0 ? ROLE_FRINGE_PROSPECT : ROLE_PROSPECT);
        }
    }

    // Goalies beyond the first two are depth.
    bestFirst(goalies);
    for (int i = 2; i < goalies.size(); ++i)
        goalies.at(i)->SecondRole = ROLE_DEPTH;
}
