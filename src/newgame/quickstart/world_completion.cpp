// The league side of completing an imported world: playoff links, All-Star teams, schedules, draft dates,
// rights without drafts and ticket prices.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/quickstart/master_import.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include <QtGui/QColor>
#include <algorithm>

namespace master {

namespace {

// The fixed look of one All-Star side. Blue and West share one set of colours, Red and East the
// other, so a league with conferences differs from the rest in names and not in dress.
struct AllStarSide
{
    const char* name;
    const char* abbreviation;
    const char* colours[8];  // primary, secondary, text, then the five default uniform colours
};

const AllStarSide kBlue = {"Team Blue", "BLUE",
                           {"#117fc3", "#ffffff", "#ffffff", "#117fc3", "#326a8f", "#117fc3", "#ffffff", "#326a8f"}};
const AllStarSide kRed = {"Team Red", "RED",
                          {"#ff0000", "#ffffff", "#ffffff", "#403aff", "#403aff", "#403aff", "#ff0000", "#eeee00"}};
const AllStarSide kWest = {"Team West", "WEST", {"#117fc3", "#ffffff", "#ffffff", "#117fc3", "#326a8f", "#117fc3",
                                                 "#ffffff", "#326a8f"}};
const AllStarSide kEast = {"Team East", "EAST", {"#ff0000", "#ffffff", "#ffffff", "#403aff", "#403aff", "#403aff",
                                                 "#ff0000", "#eeee00"}};

// Appends one All-Star team to the shared list, which keeps the pointer. The uniform colours are
// entries 3 to 7 of the side's table, after the three club colours.
void appendAllStarTeam(const AllStarSide& side, int32_t leagueId)
{
    auto* team = new CTeam;
    // Read before the append, so the id equals the position the team is about to take: 0 in an
    // empty list, then 1.
    team->id = g_AllStarTeamList.size();
    g_AllStarTeamList.append(team);
    team->SetName(QLatin1String(side.name));
    team->abbreviation = QLatin1String(side.abbreviation);
    team->abbreviationKey = QLatin1String(side.abbreviation);
    team->displayAbbreviation = QLatin1String(side.abbreviation);
    team->leagueId = leagueId;
    team->teamType = TEAM_TYPE_ALL_STAR;
    team->primaryColour = QColor(QLatin1String(side.colours[0]));
    team->secondaryColour = QColor(QLatin1String(side.colours[1]));
    team->textColour = QColor(QLatin1String(side.colours[2]));
    for (int i = 0; i < 5; ++i)
        team->defaultUniformColours[i] = QColor(QLatin1String(side.colours[3 + i]));
}

// A null entry counts as not playable, so the loops below can pass list entries straight in.
bool playable(const CLeague* league)
{
    return league && league->m_bPlayable;
}

}  // namespace

void linkPlayoffTournaments()
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        // The test is for leagues in use, not playable ones, so a league that is active without
        // being playable is linked too.
        if (!league || !league->m_bActive)
            continue;
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        if (!rules)
            continue;
        // A rules record that names no existing tournament leaves the league without a link, and
        // the loop goes on.
        if (CTournament* playoffs = CTournament::get(rules->PlayoffsTournament))
            tournaments_by_league::setLeague(*playoffs, league->m_iId);
    }
}

void createAllStarTeams()
{
    // May be empty when no league has this rule. The check in the loop then keeps a league with an
    // empty abbreviation from matching it.
    const QString eastWest = leagueOfRule(LeagueRule::EastWestAllStars);
    for (int n = 0; n < g_LeagueList.size(); ++n) {
        CLeague* league = g_LeagueList.at(n);
        if (!playable(league))
            continue;
        const bool conferences = !eastWest.isEmpty() && league->GetAbbreviation() == eastWest;
        // The teams get the league's position in g_LeagueList as their league id. Starting from an
        // empty team list with leagues 0 and 2 playable, teams 0 and 1 belong to league 0, teams 2
        // and 3 to league 2.
        appendAllStarTeam(conferences ? kWest : kBlue, n);
        appendAllStarTeam(conferences ? kEast : kRed, n);
        if (conferences)
            if (LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex))
                rules->AllStarTeamFormat = 1;
    }
}

void createLeagueSchedules(bool historical)
{
    if (historical)
        return;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (playable(league))
            league->CreateSeasonEvents(false);  // the schedule, then the season's dated events from it
}

void moveDraftDates(int32_t worldYear)
{
    for (Draft* draft : qAsConst(g_DraftList)) {
        if (!draft)
            continue;
        const QDate date = draft->GetDate();
        // With a world year of 2016, a draft dated 24 June 2015 moves to 24 June 2017. A draft
        // without a valid date has no month and day to keep and is left alone.
        if (date.isValid())
            draft->SetDateFromInts(worldYear + 1, date.month(), date.day());
    }
}

void dropRightsWithoutDrafts()
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!playable(league))
            continue;
        LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        // An index counts as a draft when it lies inside g_DraftList; a negative one or one past
        // the end means none. One valid index of the two is enough for the league to keep its
        // rights.
        const auto hasDraft = [](int32_t index) { return index >= 0 && index < g_DraftList.size(); };
        if (rules && rules->LeagueRights && !hasDraft(league->GetDraftIndex()) &&
            !hasDraft(league->GetSecondDraftIndex()))
            rules->LeagueRights = false;
    }
}

void setAverageTicketPrices()
{
    // A league must be both playable and active to have its price changed; the others keep theirs.
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!playable(league) || !league->m_bActive)
            continue;
        double sum = 0.0;
        int clubs = 0;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            // Inactive clubs count neither in the sum nor in the divisor. Active clubs at 40, 50
            // and 60 give the league 50.
            if (team && team->active && team->leagueId == league->m_iId) {
                sum += team->ticketPrice;
                ++clubs;
            }
        }
        // A league without active clubs has no price to average: it keeps its own.
        if (clubs > 0)
            league->m_dTicketPrice = sum / clubs;
    }
}

}  // namespace master
