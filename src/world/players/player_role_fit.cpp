// CPlayer::IniTeamRoles (a new player's type from his rating template), his reactions to a major and a
// supplementary role, setting the roles, and the line chemistry tooltip.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/display_words.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Picks a new player's role type from the name and number of his rating template, grades how well
// a major or supplementary role suits him, and builds the rich text of his line chemistry. The
// grading methods answer 0 for acceptable, 1 for unacceptable and 2 for totally unacceptable. The
// setters use that grade as an index into an event table, add the event as a happiness modifier
// and then store the role. Templates, teams, leagues and rules are looked up by index in global
// lists, so a lookup may give null.
const PlayerTemplate* templateOf(const CPlayer& player)
{
    return player.TemplateIndex >= 0 ? g_PlayerTemplateList.value(player.TemplateIndex, nullptr) : nullptr;
}

// GetRoleFit relies on these numbers: it accepts anything above TYPE_BACKUP_GOALIE unseen, and its
// default branch takes 13 and 14 as the goalie types. A new type needs its own case there and a
// new upper bound.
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

// The values 1 and 2 have no name here; GetSecondRoleFit answers 0 for them, as for numbers above
// 8.
enum SecondRoleType : uint16_t {
    SECOND_NONE = 0,
    SECOND_LEADER = 3,
    SECOND_BLUE_CHIP_PROSPECT = 4,
    SECOND_PROSPECT = 5,
    SECOND_FRINGE_PROSPECT = 6,
    SECOND_POLICEMAN = 7,
    SECOND_DEPTH = 8
};

// Happiness events of a role reaction: acceptable, unacceptable, totally unacceptable.
constexpr uint16_t kMajorRoleEvents[3] = {14, 13, 24};
constexpr uint16_t kSecondRoleEvents[3] = {27, 25, 26};
constexpr int32_t kPermanentDays = 9999;

}  // namespace

void CPlayer::IniTeamRoles()
{
    const PlayerTemplate* tmpl = templateOf(*this);
    if (!tmpl) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("IniTeamRoles() - hist_template not set"));
        // Role keeps its earlier value here, while a missing league below resets it to TYPE_NONE.
        return;
    }
    const CTeam* organisation = FranchiseId >= 0 ? g_TeamList.value(FranchiseId, nullptr) : nullptr;
    const CLeague* league =
        organisation && organisation->leagueId >= 0 ? g_LeagueList.value(organisation->leagueId, nullptr) : nullptr;
    // Players over 18 are measured against the first league of the list instead of their club's
    // own. A 19-year-old without a club therefore still gets a league, while an 18-year-old
    // without one ends at TYPE_NONE.
    if (GetAge() > 18 && !g_LeagueList.isEmpty())
        league = g_LeagueList.first();
    // This stands before the position checks, so goalies and defencemen also need a league,
    // although only the forward branch reads its averages.
    if (!league) {
        Role = TYPE_NONE;
        return;
    }

    const QString name = tmpl->GetName();
    // The match is case-sensitive and finds the word anywhere in the name. A name can hold several
    // of these words, so the order of the tests below decides.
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
    // The first match wins. With a physical average of 10, a "Phy" template numbered 0 needs
    // Strength 14 for a power forward; at 13 it falls through to the later tests. With a mental
    // average of 10 it then needs Aggression 15 for an agitator. The plain type == 0 test catches
    // the remaining zeros, so the branches after it see other numbers only.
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
    // Role 0 is accepted as well, so taking a major role away through SetRole adds the acceptable
    // event.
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
        // Clashing words are tested before suiting ones: a name with both "Def" and "Phy" gets 2
        // here, although "Phy" alone would suit a forward template.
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
        // The suiting test must come first in this case: "Two Defenceman" contains "Def" and would
        // otherwise be graded 2 below.
        if (IsDefenceman() && (has("Off") || has("Two Defenceman")))
            return 0;
        return has("Def") || has("Tec") ? 2 : 1;
    case TYPE_TWO_WAY_FORWARD:
        if (forwardTemplate && has("Goa"))
            return 2;
        if (!forwardTemplate)
            return 1;
        // "Two" settles the matter before "Def" can count against the player. The line after it is
        // a list of objections, so a forward template with none of those words fits.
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
        // "Def" costs a grade only without "Two", so a "Two Defenceman" template goes on to the
        // position check.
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

uint16_t CPlayer::GetSecondRoleFit(uint16_t role) const
{
    const CTeam* organisation = FranchiseId >= 0 ? g_TeamList.value(FranchiseId, nullptr) : nullptr;
    const CLeague* league =
        organisation && organisation->leagueId >= 0 ? g_LeagueList.value(organisation->leagueId, nullptr) : nullptr;
    const LeagueRules* rules = league ? g_RulesList.value(league->m_nRulesIndex, nullptr) : nullptr;
    const int age = GetAge();
    // Prospect roles belong to young players: too old above m + 5, always fitting up to m + 2.
    const auto prospect = [&](double potentialLimit) -> uint16_t {
        // Without a club, league or rules there is no minimum age to measure against, and the role
        // is accepted.
        if (!rules)
            return 0;
        if (age > rules->MinimumAge + 5)
            return 1;
        if (age <= rules->MinimumAge + 2)
            return 0;
        // Only ages m + 3 to m + 5 get here. With a minimum age of 18, players up to 20 fit, those
        // from 24 are too old, and 21 to 23 are judged by potential: a limit of 8.0 refuses 8.0
        // and accepts 7.9. A limit of 0.0 switches this test off. The organisation cannot be null
        // here, as the rules were reached through it.
        return potentialLimit > 0.0 && GetPerceivedPotential(organisation, nullptr) >= potentialLimit ? 1 : 0;
    };
    switch (role) {
    case SECOND_LEADER:
        // Leadership of 9 or more fits outright; below that, one better leader in the organisation
        // is enough to refuse.
        if (Leadership > 8 || !organisation)
            return 0;
        return organisation->CountBetterLeaders(this) > 0 ? 1 : 0;
    case SECOND_POLICEMAN:
        if (Fighting > 9 || !organisation)
            return 0;
        return organisation->CountBetterFighters(this) > 0 ? 1 : 0;
    case SECOND_BLUE_CHIP_PROSPECT: return prospect(0.0);
    case SECOND_PROSPECT: return prospect(8.0);
    case SECOND_FRINGE_PROSPECT: return prospect(7.0);
    case SECOND_DEPTH: return GetPerceivedAbility(organisation, nullptr) > 7.0 ? 1 : 0;
    // Having no supplementary role is refused only above 8.0, depth already above 7.0: a player
    // seen at 7.5 accepts none but objects to depth.
    case SECOND_NONE: return GetPerceivedAbility(organisation, nullptr) > 8.0 ? 1 : 0;
    default: return 0;
    }
}

// Each call adds a modifier, even when the role is unchanged. IniTeamRoles writes Role directly
// and so causes no reaction.
void CPlayer::SetRole(int role)
{
    // The reaction judges the role being given, so it is taken before the role is stored.
    const uint16_t fit = GetRoleFit(uint16_t(role));
    // The clamp keeps the index inside the three-entry table; a fit of 2 gives event 24.
    AddHappinessModifier(kMajorRoleEvents[std::min<uint16_t>(fit, 2)], kPermanentDays);
    Role = uint16_t(role);
}

void CPlayer::SetSecondRole(int role)
{
    const uint16_t fit = GetSecondRoleFit(uint16_t(role));
    AddHappinessModifier(kSecondRoleEvents[std::min<uint16_t>(fit, 2)], kPermanentDays);
    SecondRole = uint16_t(role);
}

QString CPlayer::GetLineChemistryTooltip() const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CPlayer", text); };
    QString text = QStringLiteral("<b><u>") + tr("Line Chemistry") + QStringLiteral("</u></b><font color = #FEFEF4>") +
                   QStringLiteral("%1").arg(GetLastName()) + QStringLiteral("</font><br>");
    bool any = false;
    for (const ChemistryEntry& entry : LineChemistry) {
        // A value of exactly 50 is still listed.
        if (!entry.LineMate || entry.Value < 50)
            continue;
        // The break goes before each listed mate but the first, so skipped entries leave no blank
        // lines.
        if (any)
            text += QStringLiteral("<br>");
        // Both texts are filled in by one arg call, so a percent sign in a name is not taken for a
        // place marker.
        text += QStringLiteral("<b><font color = #426db2>%1:</font></b> %2")
                    .arg(entry.LineMate->GetShortName(), chemistryWord(entry.Value));
        any = true;
    }
    if (!any)
        text += tr("None");
    return text;
}
