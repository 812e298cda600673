// The historical world's calendar: the start date, the leagues' season ends and events, the optional initial draft
// of the top league, and default awards for a league without any.
#include "database/historical_world.h"

#include "database/database.h"
#include "foundation/date_in_year.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "world/tournaments/tournaments_by_league.h"

#include <algorithm>

namespace historical_world {

namespace {

QDate currentDate()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Does nothing without a world state, in which case currentDate() keeps returning an invalid date;
// callers that derive a year from it have to test for that.
void setCurrentDate(const QDate& date)
{
    if (g_WorldState)
        g_WorldState->current_date = date;
}

void addEvent(DATABASE& db, const QDate& date, int32_t type, int32_t league, const QString& text)
{
    // The bytes need a named variable: constData() points into it, and a pointer taken from a
    // temporary in an earlier statement would dangle by the time of the call.
    const QByteArray local = text.toLocal8Bit();
    db.AddLeagueEvent(date, type, league, local.constData(), -1);
}

// The league's start dates: the schedule made for the season may have set them already, and the calendar holds
// each of them once.
void setStartEvent(DATABASE& db, const QDate& date, int32_t type, int32_t league, const QString& text)
{
    // Only an event still to come is moved, and only the first match. One already done stays as it
    // is, and a new event is added beside it.
    for (LeagueEvent* event : qAsConst(db.m_lLeagueEvents))
        if (event && event->league == league && event->type == type && !event->done) {
            event->date = date;
            return;
        }
    addEvent(db, date, type, league, text);
}

}  // namespace

// Has to run before createLeagueEvents, which reads the m_FreeAgencyDate set here and moves the
// provisional 1 July start. For 1975 the season runs from 1 July 1975 to 30 June 1976.
void setSeasonCalendar(const Work& work)
{
    const int year = work.year;
    setCurrentDate(QDate(year, 7, 1));
    const QDate end(year + 1, 6, 30);
    // Each league's season ends on the first of its free agency; the two short-lived leagues only in the
    // seasons they play.
    for (int position = 0; position < g_LeagueList.size() && position <= kWesternLeague; ++position)
        if (leaguePlaysSeason(position, year))
            g_LeagueList.at(position)->m_FreeAgencyDate = end;
}

void createLeagueEvents(DATABASE& db, const Work& work)
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive || !league->m_bPlayable)
            continue;
        LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        // A league without games gets no start events and leaves the current date alone, but its
        // remaining events are still added.
        if (league->GetGameCount() > 0) {
            const QDate first = league->GetRegularSeasonStart();
            setStartEvent(db, first, 14, league->m_iId, tr("Regular Season Start"));
            // Counted back from the first game: a season starting on 10 October has its preseason
            // on 26 September and the world starting on 23 September.
            const QDate preseason = first.addDays(-14);
            setStartEvent(db, preseason, 12, league->m_iId, tr("Preseason Start"));
            const QDate start = preseason.addDays(-3);
            // The top league comes first in the list and replaces the provisional 1 July, which
            // would otherwise be earlier than its start. A later league can only pull the date
            // further back, so no league's preseason is missed.
            if (league->m_iId == kTopLeague || start < currentDate())
                setCurrentDate(start);
        }
        if (rules && rules->TradingDeadline) {
            // The deadline falls in the season's second calendar year. It is stored back in the
            // rules so that they and the event agree.
            rules->TradingDeadlineDate = dateInYear(rules->TradingDeadlineDate, work.year + 1);
            addEvent(db, rules->TradingDeadlineDate, 5, league->m_iId, tr("Trading Deadline"));
        }
        if (rules && rules->PlayoffsTournament >= 0)
            if (CTournament* playoffs = league->GetPlayoffTournament()) {
                playoffs->m_dateStart = league->GetRegularSeasonEnd().addDays(3);
                playoffs->m_bActive = true;
                tournaments_by_league::setLeague(*playoffs, league->m_iId);
                addEvent(db, playoffs->m_dateStart, 17, league->m_iId, playoffs->GetNameWithoutYear());
            }
        if (CTournament* cup = rules ? CTournament::get(rules->InterLeagueTournament) : nullptr) {
            cup->m_bActive = true;
            addEvent(db, cup->m_dateStart, 22, league->m_iId, cup->GetNameWithoutYear());
        }
        addEvent(db, league->m_FreeAgencyDate, 25, league->m_iId, tr("Free Agents File"));
        // Taken after the start date may have moved: 23 September 1975 gives 1976. Without a valid
        // current date the season's year serves instead.
        const int nextYear = (currentDate().isValid() ? currentDate().year() : work.year) + 1;
        if (rules) {
            rules->OfferSheetDate = dateInYear(rules->OfferSheetDate, nextYear);
            // This is the rules' own date; the event above uses the league's m_FreeAgencyDate.
            rules->FreeAgencyDate = dateInYear(rules->FreeAgencyDate, nextYear);
        }
        // linkCurrentDrafts leaves an index at -1 where the league has no such draft, and then no
        // event is added.
        for (int32_t index : {league->m_iDraftIndex, league->m_iSecondDraftIndex})
            if (const Draft* draft = Draft::get(index))
                addEvent(db, draft->m_Date, 2, league->m_iId, draft->GetName());
        if (rules && rules->RestrictedFas)
            addEvent(db, rules->OfferSheetDate, 10, league->m_iId, tr("Offer Sheets"));
    }
}

// Returns before touching a player when the top league or its rules are missing. Call it after
// createLeagueEvents, since the draft is held on the current date that function settles.
void createInitialDraft(DATABASE& db)
{
    CLeague* top = CLeague::get(kTopLeague);
    const LeagueRules* rules = top ? LeagueRules::get(top->m_nRulesIndex) : nullptr;
    if (!top || !rules)
        return;
    // Players count by the club they play for, so one on a farm club in another league keeps his
    // contract even if his FranchiseId is a top-league club.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        CTeam* team = CTeam::get(player->teamId);
        if (!team || team->leagueId != kTopLeague)
            continue;
        team->ReleasePlayer(player, false);
        player->ClearContracts();
        player->ClearLeagueRights();
    }
    // An active roster of 23 gives 28 rounds, unless the contract maximum is lower: with 25 it
    // gives 25.
    const int rounds = std::min(int(rules->ActiveRoster) + 5, int(rules->ContractMaximum));

    auto* draft = new Draft;
    // The id is the draft's place in the list, so it is read before the append;
    // m_iInitialDraftIndex relies on it below.
    draft->m_iId = g_DraftList.size();
    g_DraftList.append(draft);
    draft->SetName(tr("Initial Draft"));
    draft->m_bInitialDraft = true;
    draft->m_bAnnual = true;
    draft->m_nRounds = uint16_t(rounds);
    draft->m_nPick = 0;
    draft->m_nRound = 0;
    draft->m_Date = currentDate();
    addEvent(db, draft->m_Date, 9, top->m_iId, draft->GetName());
    top->m_iInitialDraftIndex = draft->m_iId;
    // The order and the class are prepared only now, after the loop above has emptied the top
    // league's clubs.
    draft->buildDraftOrder(top, nullptr, nullptr);
    draft->PrepareDraftClass(top, nullptr, nullptr);

    // Active clubs of every league get the raise, not just those drafting: 8,000,000 becomes
    // 10,000,000, while 20,000,000 grows by 15 percent.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->active)
            team->playerBudget = team->playerBudget < 10000000 ? int32_t(team->playerBudget * 1.25)
                                                               : int32_t(team->playerBudget * 1.15);
}

void addDefaultAwards()
{
    struct DefaultAward
    {
        uint16_t type;
        const char* name;
        const char* shortName;
    };
    static const DefaultAward kAwards[12] = {
        {AWARDS_TYPE_MVP, "MVP", "MVP"},
        {AWARDS_TYPE_PLAYOFF_MVP, "Playoff MVP", "Playoff MVP"},
        {AWARDS_TYPE_BEST_GOALIE, "Goalie of the Year", "Best Goalie"},
        {AWARDS_TYPE_BEST_DEF, "Defenceman of the Year", "Best Defenceman"},
        {AWARDS_TYPE_BEST_ROOKIE, "Rookie of the Year", "Best Rookie"},
        {AWARDS_TYPE_BEST_GM, "GM of the Year", "Best GM"},
        {AWARDS_TYPE_BEST_DEF_FORWARD, "Best Defensive Forward Award", "Best Def. Forward"},
        {AWARDS_TYPE_GOALS, "Goal Scorer Award", "Most Goals"},
        {AWARDS_TYPE_POINTS, "Points Award", "Most Points"},
        {AWARDS_TYPE_PLUS_MINUS, "Plus-Minus Award", "Highest Plus-Minus"},
        {AWARDS_TYPE_SAVE_PERC, "Save Percentage Award", "Highest Save Pct."},
        {AWARDS_TYPE_GOALS_AGAINST, "Goals Against Award", "Least Goals Against"},
    };
    for (CLeague* league : qAsConst(g_LeagueList)) {
        // One existing award is enough to skip the league, so a second run adds nothing.
        if (!league || !league->m_lAwards.isEmpty())
            continue;
        for (const DefaultAward& entry : kAwards) {
            // Each league gets its own objects, so changing an award in one league leaves the
            // others alone.
            auto* award = new Award;
            award->m_sName = QLatin1String(entry.name);
            award->m_sShortName = QLatin1String(entry.shortName);
            award->m_nType = entry.type;
            award->m_bSecondaryFlag = entry.type != AWARDS_TYPE_PLAYOFF_MVP && entry.type != AWARDS_TYPE_BEST_GM;
            league->m_lAwards.append(award);
        }
    }
}

}  // namespace historical_world
