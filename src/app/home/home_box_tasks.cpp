// Home boxes: the tasks box, its reminders read from the world and the text with the links to act on them.
#include "app/home/home_boxes.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/screen_id.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// League event types the reminders look for.
enum : int32_t {
    // Each value is passed to the calendar queries as an event type and has to equal the type
    // stored with the league's events. A wrong number compiles and simply makes its reminder stay
    // away.
    kEventDraft = 2,
    kEventTradingDeadline = 5,
    kEventExpansionProtection = 7,
    kEventExpansionDraft = 8,
    kEventOpeningDay = 14,
    kEventPlayoffs = 17,
    kEventPrePlayoffs = 18,
    kEventRelegation = 19,
    kEventRelegationUp = 20,
    kEventPreRelegation = 21,
    kEventClubTournament = 22,
    kEventSecondDraft = 23,
    kEventFreeAgentFiling = 25,
};

// Texts are looked up in the "HomescreenLabel" context. When no translation is loaded, Qt hands
// back the English source, so the markers and link markup still work. A translation has to keep
// the same %1, %2 markers.
QString tr(const char* text)
{
    return QCoreApplication::translate("HomescreenLabel", text);
}

// Appends a sentence, a blank line before it when the text already holds one.
void addSentence(QString& text, const QString& sentence)
{
    // The separator goes in front of the new sentence and never behind it, so the text neither
    // starts nor ends with a blank line, whichever reminders happen to apply.
    if (!text.isEmpty())
        text += QStringLiteral("<br><br>");
    text += sentence;
}

// Returns null for a negative index, for one past the end of the list, and for an empty entry in
// it. Callers therefore need just one null test before using a draft.
const Draft* draftAt(int32_t index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

// The weeks before a draft in which its page is a task: the order is settling and the manager readies his list.
constexpr int32_t kDraftRunUpDays = 60;

// Whether the league's draft of that event type is held today or within its run-up; a draft months away, or one
// held already this season, is no task. Without a calendar nothing says otherwise.
bool draftComing(const DATABASE* db, int32_t eventType, int32_t leagueId)
{
    // The null test comes first and short-circuits, so the two calendar queries run only with a
    // calendar. The result is true without one, which lists every draft that exists.
    return !db || db->FindLeagueEventToday(eventType, leagueId) ||
           db->IsLeagueEventWithinDays(eventType, leagueId, kDraftRunUpDays);
}

}  // namespace

// Works on the facts alone and reads nothing from the world, so the same facts give the same text.
// The order of the blocks below is the order the manager reads them in.
QString homeTasksText(const HomeTaskFacts& facts)
{
    // Without a team the other facts hold nothing to report, so the link to the job offers is the
    // whole text.
    if (!facts.hasTeam)
        return tr("You don't have a job, please visit the <a href=page#%1 style=\"color: "
                  "#3EC6EF;text-decoration:none;\">available jobs</a> screen.")
            .arg(screenNumber(ScreenId::JobOffers));
    QString text;
    for (int i = 0; i < facts.drafts.size(); ++i) {
        // Draft lines are set apart by a single break, unlike the blank line addSentence puts
        // between reminders. Two drafts thus read as one block at the top.
        if (i > 0 && !text.isEmpty())
            text += QStringLiteral("<br>");
        // Chained arg calls fill the lowest remaining marker each time, so the id goes into the
        // link and the name into the visible words. Swapping the calls would break the link.
        text += tr("The <a href=draft#%1 style=\"color: #3EC6EF;text-decoration:none;\">%2 page</a> is available for "
                   "inspection.")
                    .arg(facts.drafts.at(i).id)
                    .arg(facts.drafts.at(i).name);
    }
    // A second pass over the drafts keeps the page lines together above, with the warnings
    // following as sentences of their own.
    for (const HomeTaskFacts::DraftNote& draft : facts.drafts)
        if (draft.nearingWithoutRoom)
            addSentence(text, tr("The %1 is nearing. You have less than %2 open spots on your protected list. Please "
                                 "check your <a href=page#%3;-11 style=\"color: #3EC6EF;text-decoration:none;\">"
                                 "protected list</a>.")
                                  .arg(draft.name)
                                  .arg(draft.spotsNeeded)
                                  .arg(screenNumber(ScreenId::Roster)));
    if (facts.protectionListDay)
        addSentence(text, tr("The Expansion Draft is nearing, please submit your <a href=page#%1 style=\"color: "
                             "#3EC6EF;text-decoration:none;\">Protection List</a>.")
                              .arg(screenNumber(ScreenId::ProtectPlayers)));
    if (!facts.expansionDraftLeague.isEmpty())
        addSentence(text, tr("It's Expansion Draft in the %1. Please visit the <a href=page#%2 style=\"color: "
                             "#3EC6EF;text-decoration:none;\">draft page</a> and good luck.")
                              .arg(facts.expansionDraftLeague)
                              .arg(screenNumber(ScreenId::Draft)));
    // The league name doubles as the switch for this reminder. draftDayId is meaningful only while
    // the name is filled, and gatherHomeTaskFacts sets both together.
    if (!facts.draftDayLeague.isEmpty())
        // The link names the draft held today: the draft screen shows the draft it is opened for.
        addSentence(text, tr("It's draft day in the %1. Please visit the <a href=draft#%2 style=\"color: "
                             "#3EC6EF;text-decoration:none;\">draft page</a> and good luck.")
                              .arg(facts.draftDayLeague)
                              .arg(facts.draftDayId));
    if (!facts.openingDayLeague.isEmpty())
        addSentence(text, tr("It's the Regular Season Start in the %1. The perfect time to set up your <a "
                             "href=page#%2;-1 style=\"color: #3EC6EF;text-decoration:none;\">roster</a>. Make sure "
                             "your <a href=page#%3 style=\"color: #3EC6EF;text-decoration:none;\">lines</a> are all "
                             "ready to go. Good luck this season.")
                              .arg(facts.openingDayLeague)
                              .arg(screenNumber(ScreenId::Roster))
                              .arg(screenNumber(ScreenId::Lineup)));
    if (facts.injuredOnReserveHealed)
        addSentence(text, tr("Please check your <a href=page#%1;-3 style=\"color: #3EC6EF;text-decoration:none;\">"
                             "injury reserve list</a>.")
                              .arg(screenNumber(ScreenId::Roster)));
    if (facts.injuredOnActiveRoster)
        addSentence(text, QStringLiteral("Your active roster contains injured players!") +
                              tr("<br>Please check your <a href=page#%1;-1 style=\"color: "
                                 "#3EC6EF;text-decoration:none;\">team roster</a>.")
                                  .arg(screenNumber(ScreenId::Roster)));
    for (const QString& tournament : facts.tournamentsStarting)
        addSentence(text, tr("Today the %1 start. Please review your <a href=page#%2;-1 style=\"color: "
                             "#3EC6EF;text-decoration:none;\">team roster</a>.")
                              .arg(tournament)
                              .arg(screenNumber(ScreenId::Roster)));
    // Both the deadline and the waiting offers depend on trading being allowed, so a league
    // without trades shows neither, whatever the other two facts say.
    if (facts.tradesAllowed) {
        // A negative value means no deadline is near. Zero reads as "today" and any positive value
        // as "nearing"; the number itself is never shown.
        if (facts.tradingDeadlineInDays >= 0)
            addSentence(text, tr("The trading deadline is %1. You can initiate trades in the league.")
                                  .arg(facts.tradingDeadlineInDays == 0 ? tr("today") : tr("nearing")));
        if (facts.tradeOffersWaiting)
            addSentence(text, tr("You have trade offers waiting for a response in your <a href=page#%1 "
                                 "style=\"color: #3EC6EF;text-decoration:none;\">mailbox</a>.")
                                  .arg(screenNumber(ScreenId::ManagerNews)));
    }
    if (facts.answeredContractOffers)
        addSentence(text, QStringLiteral("Players who have reacted to your contract offer may still be waiting for a "
                                         "new offer."));
    if (facts.freeAgentFilingNearing)
        addSentence(text, tr("The free agency filing date is approaching. Please check your <a href=page#%1 "
                             "style=\"color: #3EC6EF;text-decoration:none;\">possible free agents</a> screen.")
                              .arg(screenNumber(ScreenId::PossibleFreeAgents)));
    if (facts.openLineupSpots)
        addSentence(text, tr("Your lineup has open spots. Please review your <a href=page#%1 style=\"color: "
                             "#3EC6EF;text-decoration:none;\">lineup</a>.")
                              .arg(screenNumber(ScreenId::Lineup)));
    // This has to stay the last step. It relies on every reminder above having had its chance to
    // add text, and it keeps the box from being blank on a quiet day.
    if (text.isEmpty())
        text = tr("There are currently no urgent tasks waiting. To get a current overview of your team, please visit "
                  "the <a href=page#%1;-1 style=\"color: #3EC6EF;text-decoration:none;\">team roster</a>.")
                   .arg(screenNumber(ScreenId::Roster));
    return text;
}

// Starts from the defaults in HomeTaskFacts and only switches facts on. The date passed in serves
// only to work out yesterday; the other calendar queries are asked without a date, so it should be
// the current day of the game world or the tournament reminders will not match the rest.
HomeTaskFacts gatherHomeTaskFacts(const CTeam* team, const QDate& today)
{
    HomeTaskFacts facts;
    facts.hasTeam = team != nullptr;
    if (!team)
        return facts;
    const CLeague* league = CLeague::get(team->GetLeagueId());
    // Rules depend on the league, so a missing league also leaves them null. They are tested again
    // where the trading rule is read.
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // Taken from the team and not from the league object, because the free agent check further
    // down needs it even when no league was found.
    const int32_t leagueId = team->GetLeagueId();
    const DATABASE* db = g_DATABASE;

    // Without a league the drafts, event days and trades are skipped, but the walk over the
    // players below still runs.
    if (league) {
        // The league's own draft comes first and the second draft after it, which is also their
        // order in the text.
        for (int32_t index : {league->m_iDraftIndex, league->m_iSecondDraftIndex}) {
            const Draft* draft = draftAt(index);
            // The loop carries only the index, so the event type is found by comparing it with the
            // first draft's. With indexes 4 and 9, the pass for 9 differs from 4 and asks for
            // kEventSecondDraft.
            const int32_t eventType = index == league->m_iDraftIndex ? kEventDraft : kEventSecondDraft;
            // A league without a second draft is dropped here when its index is out of range,
            // before GetName is called on the draft.
            if (!draft || !draftComing(db, eventType, leagueId))
                continue;
            HomeTaskFacts::DraftNote note;
            // The id is the position in g_DraftList, the same kind of number draftDayId holds, so
            // both kinds of draft link mean the same thing by it.
            note.id = index;
            note.name = draft->GetName();
            facts.drafts.append(note);
        }
        // Reminders tied to a date need the calendar. Without it the drafts above are still
        // listed, because draftComing then says yes.
        if (db) {
            const QString name = league->GetName();
            // A club added by the expansion has no protection list to hand in, so the event day
            // alone is not enough.
            if (db->FindLeagueEventToday(kEventExpansionProtection, leagueId) && !team->IsExpansionTeam())
                facts.protectionListDay = true;
            if (db->FindLeagueEventToday(kEventExpansionDraft, leagueId))
                facts.expansionDraftLeague = name;
            // There is room for one draft-day link, so the league's first draft wins if both fall
            // on the same day. The test for an existing draft keeps the link from naming an entry
            // that is not there, and lets the second draft be tried instead.
            if (db->FindLeagueEventToday(kEventDraft, leagueId) && draftAt(league->m_iDraftIndex)) {
                facts.draftDayLeague = name;
                facts.draftDayId = league->m_iDraftIndex;
            } else if (db->FindLeagueEventToday(kEventSecondDraft, leagueId) &&
                       draftAt(league->m_iSecondDraftIndex)) {
                facts.draftDayLeague = name;
                facts.draftDayId = league->m_iSecondDraftIndex;
            }
            if (db->IsLeagueEventDay(kEventOpeningDay, leagueId, false))
                facts.openingDayLeague = name;

            // Tournaments are announced the day after their event: an event dated 14 April puts
            // the name in the list on 15 April.
            const QDate yesterday = today.addDays(-1);
            // Pairs each starting event with the tournament it opens. The playoff tournament
            // stands here twice because the playoffs and the pre-playoffs have separate events. A
            // new tournament needs a row here and its event type above.
            const struct
            {
                int32_t event;
                const CTournament* tournament;
            } starts[] = {
                {kEventPlayoffs, league->GetPlayoffTournament()},
                {kEventPrePlayoffs, league->GetPlayoffTournament()},
                {kEventRelegation, league->GetRelegationTournament()},
                {kEventRelegationUp, league->GetPromotionTournament()},
                {kEventPreRelegation, league->GetPreRelegationTournament()},
                {kEventClubTournament, league->GetClubTournament()},
            };
            // The null test comes first because a league need not have every tournament. The team
            // must also take part, so a club that missed the playoffs hears nothing of them.
            for (const auto& start : starts)
                if (start.tournament && db->IsLeagueEventOnDate(start.event, leagueId, yesterday) &&
                    start.tournament->IsTeamParticipating(team->id))
                    facts.tournamentsStarting.append(start.tournament->GetNameWithoutYear());

            // Missing rules count as no trading, which also silences the deadline and the offers
            // in the text.
            facts.tradesAllowed = rules && rules->Trading;
            // The day itself is tested first so that it gives 0. The 7 is a marker for "within a
            // week" and not a count: a deadline three days away is stored as 7 too, and -1 stays
            // when neither test holds.
            if (db->IsLeagueEventDay(kEventTradingDeadline, leagueId, false))
                facts.tradingDeadlineInDays = 0;
            else if (db->IsLeagueEventWithinDays(kEventTradingDeadline, leagueId, 7))
                facts.tradingDeadlineInDays = 7;
            // qAsConst keeps the loop from detaching, and so copying, the shared Qt list. Only
            // offers addressed to this team count, and only while new or proposed. One is enough,
            // so the search stops there.
            for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
                if (offer && offer->partnerTeamId == team->id &&
                    (offer->status == TRADE_STATUS_NEW || offer->status == TRADE_STATUS_PROPOSED)) {
                    facts.tradeOffersWaiting = true;
                    break;
                }
        }
    }

    // Asked once before the loop, since the answer is the same for every player. It stands outside
    // the league block and so has its own null test for the calendar.
    const bool filingNear = db && db->IsLeagueEventWithinDays(kEventFreeAgentFiling, leagueId, 14);
    // A manager who handed his roster moves to the assistant is not asked to look at the injuries: the assistant
    // moves a long injury to the injury list, calls up a stand-in and brings a healed player back before the game.
    const CPersonal* manager = CPersonal::get(team->GetGeneralManager());
    // Both flags are needed: a manager who is not human, or a human who kept his roster moves,
    // still gets the injury facts.
    const bool injuriesAreTheAssistants = manager && manager->humanManager && manager->aiRosterMoves;
    // A single walk over all players settles three facts: contracts running out, healed players on
    // the injury list and injured players off it.
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        // Players of the organisation in the last year of their contract, with nothing signed beyond it.
        if (filingNear && player->GetFranchiseId() == team->id && player->GetContractYearsLeft(true) == 1 &&
            player->GetContractYearsLeft(false) == 0)
            facts.freeAgentFilingNearing = true;
        // This must come after the contract check. That check goes by the franchise, so a player
        // of the organisation on another team counts for it, while the injury facts concern only
        // players on this team.
        if (player->GetTeamId() != team->id || injuriesAreTheAssistants)
            continue;
        const bool injured = player->GetInjuryId() != -1;
        // Roster status 1 is the injury list. A healed player there needs both no injury and no
        // days left; an injured player there is where he belongs and sets neither fact.
        if (player->RosterStatus == 1 && !injured && player->GetInjuryDaysLeft() == 0)
            facts.injuredOnReserveHealed = true;
        else if (player->RosterStatus != 1 && injured)
            facts.injuredOnActiveRoster = true;
        // Stops once nothing further can change. With filing not near, the contract fact cannot be
        // set and is not waited for. When the assistant handles injuries, both injury facts stay
        // false and the whole list is walked.
        if (facts.injuredOnReserveHealed && facts.injuredOnActiveRoster && (!filingNear || facts.freeAgentFilingNearing))
            break;
    }
    return facts;
}
