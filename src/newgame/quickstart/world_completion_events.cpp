// The last steps of completing an imported world: each playable league's calendar, fresh jersey numbers, the
// scouts' home states, the players' rights leagues and the major-junior rights of young prospects.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "newgame/quickstart/master_import.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace master {

namespace {

// The text is looked up in the QuickStartBuild context; a text without a translation comes back
// unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("QuickStartBuild", text);
}

// Null while there is no database. The helpers below pass that on as a null entry, so without a
// database the calendar steps add and change nothing.
QList<LeagueEvent*>* calendar()
{
    return g_DATABASE ? &g_DATABASE->m_lLeagueEvents : nullptr;
}

// Does not look for an entry of the same type first; a caller that may meet an existing one goes
// through find or dated instead.
LeagueEvent* add(const QDate& date, int32_t type, int32_t league, const QString& text, int32_t parameter = -1)
{
    QList<LeagueEvent*>* events = calendar();
    return events ? addLeagueEvent(*events, date, type, league, text, parameter) : nullptr;
}

LeagueEvent* find(int32_t type, int32_t league)
{
    QList<LeagueEvent*>* events = calendar();
    return events ? findLeagueEvent(*events, type, league, -1) : nullptr;
}

// The schedule routine already dated some of the season's entries from the calendar it had then; the drafts
// and deadlines have moved since. Such an entry takes this step's date and text instead of being added twice.
void dated(const QDate& date, int32_t type, int32_t league, const QString& text)
{
    // Only the date and text change, so the entry keeps its type, league, parameter and place in
    // the list.
    if (LeagueEvent* event = find(type, league)) {
        event->date = date;
        event->text = text;
    } else {
        add(date, type, league, text);
    }
}

// The last tournament of the list that the test picks; null when none does.
template <class Test>
CTournament* lastTournament(Test test)
{
    CTournament* found = nullptr;
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && test(*tournament))
            found = tournament;
    return found;
}

// An index below 0 or past the end gives null, which the caller takes as a league without that
// draft.
const Draft* draftAt(int32_t index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

// Entries are made in three ways, and the choice matters when one is already there. Those passed
// to dated are moved to the new date, the season and preseason starts (14 and 12) are left as
// found, and the rest go straight to add without a search.
void addLeagueCalendar(CLeague& league)
{
    const int32_t id = league.m_iId;
    LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    // The emptiness test has to come first, because first() must not be called on an empty list. A
    // null first game also counts as having no games.
    const bool hasGames = !league.m_lGames.isEmpty() && league.m_lGames.first();
    if (rules && rules->AllStarDates && !league.m_lAllStarGames.isEmpty() && league.m_lAllStarGames.last()) {
        const QDate day = league.m_lAllStarGames.last()->m_Date;
        dated(day, 28, id, tr("All-Star Game"));
        dated(day.addDays(-1), 16, id, tr("All-Star Announcement"));
    }
    // Every date in this block counts from the game at the head of the list; no search is made for
    // the earliest. With that game on 10 October, SeasonCalendarDate becomes 28 September and the
    // preseason starts on 26 September.
    if (hasGames) {
        const QDate first = league.m_lGames.first()->m_Date;
        if (!find(14, id))
            add(first, 14, id, tr("Regular Season Start"));
        // Set even when the season start entry already existed, so the rules follow the first game
        // in either case.
        if (rules)
            rules->SeasonCalendarDate = first.addDays(-12);
        if (!find(12, id))
            add(first.addDays(-14), 12, id, tr("Preseason Start"));
    }
    if (rules && rules->TradingDeadline)
        dated(rules->TradingDeadlineDate, 5, id, tr("Trading Deadline"));
    if (rules && rules->TransferDeadline)
        add(rules->TransferDeadlineDate, 6, id, tr("Transfer Deadline"));
    if (hasGames) {
        // PlayoffsTournament only decides whether the league has playoffs to enter; the tournament
        // itself is found by league and type, not by this value.
        if (rules && rules->PlayoffsTournament >= 0)
            if (const CTournament* playoffs = lastTournament(
                    [id](const CTournament& t) { return t.m_iLeagueId == id && t.IsPlayoffType(); }))
                dated(playoffs->m_dateStart, 17, id, playoffs->GetNameWithoutYear());
        if (const CTournament* relegation = lastTournament([id](const CTournament& t) {
                return t.m_iLeagueId == id && CTournament::IsRelegationType(t.m_iType);
            })) {
            add(relegation->m_dateStart, 19, id, relegation->GetNameWithoutYear());
            // The second league gets its own entry, of type 20, on the same day. It is not checked
            // for being playable, so a league that addLeagueCalendars skips can still receive this
            // one.
            if (relegation->m_iSecondLeagueId >= 0)
                add(relegation->m_dateStart, 20, relegation->m_iSecondLeagueId, relegation->GetNameWithoutYear());
        }
        const CTournament* preRelegation =
            lastTournament([id](const CTournament& t) { return t.m_iLeagueId == id && t.m_iType == 31; });
        // A type 31 tournament that is itself the league's playoff tournament gets no entry of
        // type 21.
        if (preRelegation && preRelegation != league.GetPlayoffTournament())
            add(preRelegation->m_dateStart, 21, id, preRelegation->GetNameWithoutYear());
        // Here the first cup that includes the league wins and ends the search, unlike
        // lastTournament, which keeps the last match.
        for (const CTournament* cup : qAsConst(g_TournamentList))
            if (cup && cup->m_iType == 38 && cup->IncludesLeague(id)) {
                add(cup->m_dateStart, 22, id, cup->GetNameWithoutYear());
                break;
            }
    }
    // From here on neither games nor a schedule are needed: a league without games still gets its
    // free agency and draft entries.
    dated(league.m_FreeAgencyDate, 25, id, tr("Free Agents File"));
    if (const Draft* draft = draftAt(league.m_iDraftIndex))
        dated(draft->GetDate(), 2, id, draft->GetName());
    if (const Draft* second = draftAt(league.m_iSecondDraftIndex))
        add(second->GetDate(), 23, id, second->GetName());
    if (rules && rules->RestrictedFas)
        add(rules->OfferSheetDate, 10, id, tr("Offer Sheets"));
}

// The league of a rule and its region, when both are in the world.
struct JuniorRightsLeague
{
    const CLeague* league = nullptr;
    // Can stay null while the league is set, so the two are tested separately: the league before
    // any rights are read, the region before a city is matched.
    const Region* region = nullptr;
};

JuniorRightsLeague juniorRightsLeague(LeagueRule rule)
{
    JuniorRightsLeague found;
    const QString abbreviation = leagueOfRule(rule);
    if (abbreviation.isEmpty())
        return found;
    // The loop runs to the end, so if two leagues share the abbreviation the later one is taken.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->GetAbbreviation() == abbreviation)
            found.league = league;
    if (found.league)
        found.region = Region::get(found.league->GetRegionIndex());
    return found;
}

}  // namespace

void addLeagueCalendars(bool historical)
{
    if (historical)
        return;
    // One entry for the whole world, hence league -1, with the tournament's id as parameter. Only
    // the first type 40 tournament in the list gets it.
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iType == 40) {
            add(tournament->m_dateStart, 40, -1, tournament->GetNameWithoutYear(), tournament->m_iId);
            break;
        }
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bPlayable)
            addLeagueCalendar(*league);
}

void assignFreshJerseyNumbers()
{
    if (g_WorldState) {
        // The pools are filled once: a world that had them keeps no second copy behind the first.
        g_WorldState->jersey_pool_goalies.clear();
        g_WorldState->jersey_pool_defence.clear();
        g_WorldState->jersey_pool_forwards.clear();
    }
    InitJerseyNumberPools();
    // The players of every club in one pass, instead of one pass over all players per club.
    QVector<QList<CPlayer*>> rosters(g_TeamList.size());
    // Rosters are indexed by teamId and read back below by position in g_TeamList, so the two must
    // agree. A player whose teamId is negative or past the end joins no roster and is given no
    // number here.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && int32_t(player->teamId) >= 0 && int32_t(player->teamId) < rosters.size())
            rosters[player->teamId].append(player);
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        QList<CPlayer*>& roster = rosters[t];
        if (!team || roster.isEmpty())
            continue;
        // The older player chooses first; of two of an age, the one whose last name comes first.
        std::stable_sort(roster.begin(), roster.end(), [](const CPlayer* a, const CPlayer* b) {
            // Ages 29, 34 (Berg) and 34 (Adams) sort to Adams, Berg, then the 29-year-old. Players
            // equal in both age and last name stay in g_PlayerList order, because the sort is
            // stable.
            const uint16_t ageA = a->GetAge();
            const uint16_t ageB = b->GetAge();
            if (ageA != ageB)
                return ageA > ageB;
            return a->GetLastName() < b->GetLastName();
        });
        team->AssignJerseyNumbers(roster);
    }
}

void giveScoutsTheirHomeState()
{
    for (CPersonal* member : qAsConst(g_PersonalList)) {
        // Only a scout with neither a region nor a state is given one, so an assignment he already
        // has is kept.
        if (!member || member->job != JOB_SCOUT || member->scoutingRegionId != -1 || member->scoutingStateId != -1)
            continue;
        // Depends on the birth city being settled beforehand; when no city or state is found,
        // scoutingStateId stays at -1.
        const City* city = City::get(member->birthCity);
        // The scouting state is kept by id, as the staff pages look it up.
        if (const State* state = city ? State::get(city->stateIndex) : nullptr)
            member->scoutingStateId = state->id;
    }
}

void settleRightsLeagues(bool historical)
{
    // A historical world only has its players' next contracts removed; the junior team league is
    // not updated there.
    if (historical) {
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                player->RemoveNextContract();
        return;
    }
    // The league at the head of the list is handed over for every player; if the list is empty or
    // starts with null, nobody is updated.
    const CLeague* first = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    if (!first)
        return;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->UpdateJuniorTeamLeague(first);
}

void releaseMajorJuniorRights(bool historical)
{
    if (historical)
        return;
    // The order counts for a birth city that lies in more than one region: west is tried first,
    // then central, then east.
    const JuniorRightsLeague leagues[] = {juniorRightsLeague(LeagueRule::MajorJuniorWest),
                                          juniorRightsLeague(LeagueRule::MajorJuniorCentral),
                                          juniorRightsLeague(LeagueRule::MajorJuniorEast)};
    // Without all three leagues there is no rights table to release into; the junior preferences still follow.
    const bool release = std::all_of(std::begin(leagues), std::end(leagues),
                                     [](const JuniorRightsLeague& l) { return l.league != nullptr; });
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || !player->MadeAsProspect)
            continue;
        const int age = player->GetAge();
        // Both ends are included, so 16 and 20 qualify while 15 and 21 do not. Testing release
        // first also guarantees that l.league is not null in the loops below.
        if (release && age >= 16 && age <= 20 && player->JuniorStatus == JUNIOR_STATUS_MAJOR_JUNIOR) {
            bool held = false;
            // A single league where his rights belong to an existing team is enough to leave his
            // rights in all three untouched.
            for (const JuniorRightsLeague& l : leagues)
                held = held || CTeam::get(player->GetLeagueRightsTeam(l.league->m_iId)) != nullptr;
            const City* city = City::get(player->birthCity);
            if (!held && city) {
                for (const JuniorRightsLeague& l : leagues)
                    if (l.region && l.region->ContainsCity(*city)) {
                        // At most one league is marked as released, the first whose region
                        // contains his birth city; his rights in the other two stay as they were.
                        player->SetLeagueRightsTeam(l.league->m_iId, RIGHTS_RELEASED);
                        break;
                    }
            }
        }
        // Reached by every prospect, whatever his age and whether or not rights were released. It
        // comes last so that the test above reads the JuniorStatus he had before this call.
        player->AssignJuniorStatus();
    }
}

}  // namespace master
