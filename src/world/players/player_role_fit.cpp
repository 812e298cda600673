// CPlayer::IniTeamRoles (a new player's type from his rating template) and CPlayer::GetRoleFit (his reaction to
// a major role).
#include "app/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"

namespace {

const PlayerTemplate* templateOf(const CPlayer& player)
{
    return player.TemplateIndex >= 0 ? g_PlayerTemplateList.value(player.TemplateIndex, nullptr) : nullptr;
}

enum PlayerType : uint16_t {
    TYPE_NONE = 0,
    TYPE_OFFENSIVE_FORWARD = 1,
    TYPE_PLAYMAKER = 2,
    TYPE_GOALSCORER = 3,
    TYPE_POWER_FORWARD = 4,
    TYPE_OFFENSIVE_DEFENCEMAN = 5,
    TYPE_TWO_WAY_FORWARD = 6,
    TYPE_AGITATOR = 7,
    TYPE_ENFORCER = 8,
    TYPE_TWO_WAY_DEFENCEMAN = 9,
    TYPE_CHECKING_FORWARD = 10,
    TYPE_GRINDER = 11,
    TYPE_DEFENSIVE_DEFENCEMAN = 12,
    TYPE_STARTING_GOALIE = 13,
    TYPE_BACKUP_GOALIE = 14
};

}  // namespace

void CPlayer::IniTeamRoles()
{
    const PlayerTemplate* tmpl = templateOf(*this);
    if (!tmpl) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("IniTeamRoles() - hist_template not set"));
        return;
    }
    const CTeam* organisation = FranchiseId >= 0 ? g_TeamList.value(FranchiseId, nullptr) : nullptr;
    const CLeague* league =
        organisation && organisation->leagueId >= 0 ? g_LeagueList.value(organisation->leagueId, nullptr) : nullptr;
    if (GetAge() > 18 && !g_LeagueList.isEmpty())
        league = g_LeagueList.first();
    if (!league) {
        Role = TYPE_NONE;
        return;
    }

    const QString name = tmpl->GetName();
    const auto has = [&name](const char* word) { return name.contains(QLatin1String(word)); };
    if (Position == POSITION_GOALIE) {
        if (!organisation)
            Role = TYPE_NONE;
        else
            Role = organisation->CountBetterPlayers(this, false) == 0 ? TYPE_STARTING_GOALIE : TYPE_BACKUP_GOALIE;
        return;
    }
    if (IsDefenceman()) {
        Role = has("Enf")   ? TYPE_ENFORCER
               : has("Off") ? TYPE_OFFENSIVE_DEFENCEMAN
               : has("Def") ? TYPE_DEFENSIVE_DEFENCEMAN
                            : TYPE_TWO_WAY_DEFENCEMAN;
        return;
    }
    if (!IsForward())
        return;
    const uint16_t type = tmpl->number;
    const int physical = league->GetPhysicalAverage();
    const int mental = league->GetMentalAverage();
    if (has("Enf"))
        Role = TYPE_ENFORCER;
    else if (has("Phy") && type == 0 && Strength > physical + 3)
        Role = TYPE_POWER_FORWARD;
    else if (has("Goa"))
        Role = TYPE_GOALSCORER;
    else if (has("Play"))
        Role = TYPE_PLAYMAKER;
    else if (has("Phy") && type == 0 && Aggression > mental + 4)
        Role = TYPE_AGITATOR;
    else if (type == 0)
        Role = TYPE_OFFENSIVE_FORWARD;
    else if (has("Phy") && type == 2 && Aggression > mental + 3)
        Role = TYPE_AGITATOR;
    else if ((has("Phy") || has("Def") || has("Two")) && Aggression > mental + 3)
        Role = TYPE_GRINDER;
    else if (has("Def"))
        Role = TYPE_CHECKING_FORWARD;
    else
        Role = TYPE_TWO_WAY_FORWARD;
}

// A player without a rating template has nothing to object with and accepts every role.
uint16_t CPlayer::GetRoleFit(uint16_t role) const
{
    const PlayerTemplate* tmpl = templateOf(*this);
    if (!tmpl || role == 0 || role > TYPE_BACKUP_GOALIE)
        return 0;
    const QString name = tmpl->GetName();
    const auto has = [&name](const char* word) { return name.contains(QLatin1String(word)); };
    const bool forwardTemplate = tmpl->IsForward();
    const uint16_t type = tmpl->number;
    const bool forwardPosition = Position == POSITION_LEFT_WING || Position == POSITION_CENTRE ||
                                 Position == POSITION_RIGHT_WING;
    switch (role) {
    case TYPE_OFFENSIVE_FORWARD:
        if (has("Def") || has("Enf"))
            return 2;
        return type == 0 && forwardPosition ? 0 : 1;
    case TYPE_PLAYMAKER:
        if (has("Def") || has("Enf"))
            return 2;
        return forwardTemplate && (has("Pla") || has("Phy")) ? 0 : 1;
    case TYPE_GOALSCORER:
        if (has("Def") || has("Enf"))
            return 2;
        return forwardTemplate && (has("Goa") || has("Phy")) ? 0 : 1;
    case TYPE_POWER_FORWARD:
        if (has("Tec"))
            return 2;
        return type == 0 && (has("Phy") || has("Bal")) ? 0 : 1;
    case TYPE_OFFENSIVE_DEFENCEMAN:
        if (IsDefenceman() && (has("Off") || has("Two Defenceman")))
            return 0;
        return has("Def") || has("Tec") ? 2 : 1;
    case TYPE_TWO_WAY_FORWARD:
        if (forwardTemplate && has("Goa"))
            return 2;
        if (!forwardTemplate)
            return 1;
        if (has("Two"))
            return 0;
        return has("Enf") || has("Play") || has("Def") ? 1 : 0;
    case TYPE_AGITATOR:
        if (has("Tec"))
            return 2;
        return has("Phy") && (type == 0 || type == 2) ? 0 : 1;
    case TYPE_ENFORCER:
        if (has("Tec") || has("Bal"))
            return 2;
        return has("Enf") || has("Phy") ? 0 : 1;
    case TYPE_TWO_WAY_DEFENCEMAN:
        if (has("Off"))
            return 2;
        if (has("Def") && !has("Two"))
            return 1;
        return IsDefenceman() && !has("Enf") ? 0 : 1;
    case TYPE_CHECKING_FORWARD:
        if (has("Off"))
            return 2;
        return forwardTemplate && (has("Def") || has("Two")) ? 0 : 1;
    case TYPE_GRINDER:
        if (has("Off") || has("Tec"))
            return 2;
        return forwardTemplate && has("Phy") && (has("Two") || has("Def")) ? 0 : 1;
    case TYPE_DEFENSIVE_DEFENCEMAN:
        if (has("Off"))
            return 2;
        return IsDefenceman() && (has("Def") || has("Two Defenceman")) ? 0 : 1;
    default:  // the goalie types
        return tmpl->IsGoalie() ? 0 : 1;
    }
}
