// The shared picks of a running draft: the picking club of a slot, the computer's runs, the expansion limit and the
// one end of a draft that every road (day advance, draft screen) takes.
#include "sim/draft_runs.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/historical_world.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "news/draft_news.h"
#include "sim/day_advance.h"
#include "sim/draft_days.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Works out which club picks at a draft slot, lets the computer pick from the current slot on, and
// closes a draft once. The round and pick counters in Draft are the shared position:
// draftPickingClub reads them, makeComputerPick fills the slot without advancing, and
// runComputerPicks then moves on with NextPick. Expansion picks also raise the losing club's
// expansionLosses, and a club at the limit has its players removed from the pool, so
// countExpansionLosses has to run before a run of expansion picks starts. A run leaves the draft
// open, and its caller ends it with concludeDraft.
constexpr int32_t kFirstDraftEvent = 2;
constexpr int32_t kSecondDraftEvent = 23;
constexpr int kHistoricalMode = 2;

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Whether the club took a player in the draft today: the letter about signing the picks goes to such a club only.
bool draftedToday(const Draft& draft, const CTeam& club)
{
    // Rows are matched on draft, year and club; the day itself is not compared. Without a world
    // the date is null and its year is 0.
    const int year = today().year();
    for (const CPlayer* player : qAsConst(g_PlayerList))
        for (int row = player ? player->GetDraftHistoryCount() - 1 : -1; row >= 0; --row)
            if (player->GetDraftHistoryValue(row, 0) == draft.m_iId && player->GetDraftHistoryValue(row, 1) == year &&
                player->GetDraftHistoryValue(row, 4) == club.id)
                return true;
    return false;
}

// A historical game's drafts are one a year: once this one is held, the league's calendar and draft page name the
// next year's, held on the same day a year on (the change of season makes it the league's own draft).
void dateNextHistoricalDraft(const Draft& held, const QList<CLeague*>& leagues)
{
    Draft* next = historical_world::nextYearsDraft(held);
    if (!next || !held.GetDate().isValid())
        return;
    // Qt clamps a day the next year lacks, so 29 February becomes 28 February.
    next->m_Date = held.GetDate().addYears(1);
    QList<LeagueEvent*>* events = leagueEventCalendar();
    if (!events)
        return;
    // The event has already been moved on by concludeDraft, so it is renamed only when it now
    // stands on the next draft's date. A league that uses the held draft as its second keeps its
    // event text.
    for (const CLeague* user : leagues)
        if (user && !isSecondDraftOf(held, *user))
            if (LeagueEvent* event = findLeagueEvent(*events, kFirstDraftEvent, user->m_iId, -1))
                if (event->date == next->m_Date)
                    event->text = next->GetName();
}

}  // namespace

int draftOrderSlot(const Draft& draft, int round, int pick)
{
    const int perRound = draft.m_nPicksPerRound;
    // With 7 rounds of 30 picks, round 2, pick 5 reads entry 65 of a full order of 210, but entry
    // 5 when the order holds just 30.
    return draft.GetOrderCount() >= draft.m_nRounds * perRound ? round * perRound + pick : pick;
}

int draftCurrentSlot(const Draft& draft)
{
    return int(draft.m_nRound) * int(draft.m_nPicksPerRound) + int(draft.m_nPick);
}

bool isSecondDraftOf(const Draft& draft, const CLeague& league)
{
    return league.m_iDraftIndex != draft.m_iId && league.m_iSecondDraftIndex == draft.m_iId;
}

bool draftPicksByOrder(const Draft& draft)
{
    return draft.m_bExpansionDraft || draft.m_bInitialDraft;
}

CTeam* draftPickingClub(const Draft& draft, const CLeague& league, DraftOwnerRule rule)
{
    return draftSlotClub(draft, league, draft.m_nRound, draft.m_nPick, rule);
}

CTeam* draftSlotClub(const Draft& draft, const CLeague& league, int round, int pick, DraftOwnerRule rule)
{
    const int slot = draftOrderSlot(draft, round, pick);
    if (slot < 0 || slot >= draft.GetOrderCount())
        return nullptr;
    // The order names the club the slot belongs to. In an entry draft that club's pick table for
    // the round then tells who holds the pick now, which a trade may have changed.
    CTeam* slotClub = CTeam::get(draft.GetOrderTeam(slot));
    if (!slotClub || draftPicksByOrder(draft))
        return slotClub;
    const int16_t holderId = isSecondDraftOf(draft, league) ? slotClub->GetDraftTwoPicks(round, DraftPick::Owner)
                                                             : slotClub->GetDraftPicks(round, DraftPick::Owner);
    CTeam* holder = CTeam::get(holderId);
    // Raw returns the lookup as it is, without falling back on the slot club, so it can be null
    // even where the slot has a club.
    if (rule == DraftOwnerRule::Raw)
        return holder;
    if (!holder || !holder->active || holder->GetLeagueId() != slotClub->GetLeagueId())
        return slotClub;
    return holder;
}

bool draftIsOver(const Draft& draft)
{
    // Both tests are needed: an order of a single round is read again each round, so its slot
    // never runs past the end and only the round counter can finish such a draft.
    return draft.m_nRound >= draft.m_nRounds || draftOrderSlot(draft, draft.m_nRound, draft.m_nPick) >= draft.GetOrderCount();
}

void closeClubAtLimit(Draft& draft, const CTeam& club)
{
    // A maximum of 0 means no limit. With a maximum of 2, the club's remaining players leave the
    // pool as soon as its second loss is counted.
    if (draft.m_nMaxPlayersPerTeam == 0 || club.expansionLosses < int(draft.m_nMaxPlayersPerTeam))
        return;
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (int i = draft.m_lPool.size() - 1; i >= 0; --i) {
        const CPlayer* player = draft.m_lPool.at(i);
        if (player && player->teamId == club.id)
            draft.m_lPool.removeAt(i);
    }
}

void countExpansionLosses(Draft& draft, int year)
{
    // The counters are rebuilt from zero, so calling this again in the same draft does not count a
    // loss twice.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->expansionLosses = 0;
    if (draft.m_nMaxPlayersPerTeam == 0)
        return;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
            if (player->GetDraftHistoryValue(row, 0) == draft.m_iId && player->GetDraftHistoryValue(row, 1) == year) {
                if (CTeam* from = CTeam::get(player->GetDraftHistoryValue(row, 6)))
                    ++from->expansionLosses;
                // A player counts as one loss at most, however many rows match.
                break;
            }
    }
    // Clubs are closed only after the whole count, when their totals are final.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            closeClubAtLimit(draft, *team);
}

void noteExpansionLoss(Draft& draft, CTeam* loser)
{
    if (!loser)
        return;
    // The count goes up before the limit is tested, so the pick that reaches the limit closes the
    // club at once, before the next club chooses.
    ++loser->expansionLosses;
    closeClubAtLimit(draft, *loser);
}

CTeam* expansionLoserOf(const CPlayer& player, const Draft& draft)
{
    // Only the newest row is read, so this must be asked right after the pick, before another row
    // is added. A player without history gives row -1 and no loser.
    const int row = player.GetDraftHistoryCount() - 1;
    if (row < 0 || player.GetDraftHistoryValue(row, 0) != draft.m_iId)
        return nullptr;
    return CTeam::get(player.GetDraftHistoryValue(row, CPlayer::kDraftHistoryColumns - 1));
}

CPlayer* firstListedInPool(const CTeam& club, const Draft& draft)
{
    for (CPlayer* listed : club.draftList)
        if (listed && draft.m_lPool.contains(listed))
            return listed;
    return nullptr;
}

bool takeFirstListed(Draft& draft, CTeam& club)
{
    // The player is remembered before the club drafts him, because his history is needed
    // afterwards to find the club that lost him.
    CPlayer* listed = firstListedInPool(club, draft);
    if (!listed)
        return false;
    if (!club.DraftFromList(&draft))
        return false;
    if (draft.m_bExpansionDraft)
        noteExpansionLoss(draft, expansionLoserOf(*listed, draft));
    return true;
}

bool makeComputerPick(Draft& draft, const CLeague& league, DraftOwnerRule rule, bool listFirst)
{
    CTeam* club = draftPickingClub(draft, league, rule);
    if (!club)
        return false;
    if (listFirst && takeFirstListed(draft, *club))
        return true;
    // KiMakeDraftPick returns the club that lost the player, and null counts nothing. The list
    // path above has already counted its own loss, hence its early return.
    noteExpansionLoss(draft, club->KiMakeDraftPick(draft.m_iId));
    return true;
}

int runComputerPicks(Draft& draft, const CLeague& league, const DraftRunOptions& options)
{
    int made = 0;
    if (draft.m_bFinished)
        return made;
    const int startRound = draft.m_nRound;
    // Bounded by the slots left, whatever the order holds.
    const int slotsLeft = std::max(0, int(draft.m_nRounds) * int(draft.m_nPicksPerRound) - draftCurrentSlot(draft));
    // The bound is fixed at the start: at round 2, pick 10 of 7 rounds of 30, it is 210 - 70 = 140
    // steps. With no picks per round it is 0 and nothing is picked, so that field must be set
    // beforehand.
    for (int step = 0; step < slotsLeft && draft.m_nRound < draft.m_nRounds; ++step) {
        if (options.toEndOfRound && draft.m_nRound != startRound)
            break;
        // Asked before the slot is touched, so a stopped run can be resumed later from the same
        // slot.
        if (options.stopBefore && options.stopBefore())
            return made;
        // Round and pick are kept because NextPick changes both, and the progress call reports the
        // slot just done.
        const int round = draft.m_nRound;
        const int pick = draft.m_nPick;
        CTeam* club = draftPickingClub(draft, league, options.rule);
        if (club && club->id != options.passTeamId) {
            makeComputerPick(draft, league, options.rule, options.listFirst);
            ++made;
        }
        // Advances for passed and empty slots too, otherwise the run would stay on them.
        draft.NextPick(options.nextPickAllTeams);
        if (options.progress) {
            if (options.toEndOfRound)
                options.progress(pick);
            else if (draft.m_nRound != round)
                options.progress(round);
        }
    }
    return made;
}

bool concludeDraft(Draft& draft, CLeague& league)
{
    // The finished flag makes a second call harmless: no second letter, and no event moved another
    // year.
    if (draft.m_bFinished)
        return false;
    QList<CLeague*> leagues{&league};
    const bool entryDraft = !draft.m_bExpansionDraft && !draft.m_bInitialDraft;
    if (entryDraft)
        leagues << otherLeaguesOfDraft(league, draft.m_iId);
    const HumanSide human = findHumanSide();
    // The picks of an entry draft are unsigned draftees, whom the letter asks him to sign; an initial or expansion
    // draft's picks come with their contracts.
    if (human.team && entryDraft && draftedToday(draft, *human.team))
        for (const CLeague* user : qAsConst(leagues))
            if (user && human.team->GetLeagueId() == user->m_iId) {
                PostDraftConcludedNews(human.team, draft.m_iId);
                break;
            }
    if (entryDraft)
        if (QList<LeagueEvent*>* events = leagueEventCalendar())
            for (const CLeague* user : qAsConst(leagues))
                moveLeagueEventToNextYear(*events, today(), isSecondDraftOf(draft, *user) ? kSecondDraftEvent
                                                                                         : kFirstDraftEvent,
                                          user->m_iId);
    // The offers name picks by their places in the pick tables, which the finish moves on by a season.
    if (entryDraft)
        for (const CLeague* user : qAsConst(leagues))
            if (user)
                CancelTradeOffersWithRolledPicks(user->m_iId, isSecondDraftOf(draft, *user));
    draft.Finish();
    if (entryDraft && g_WorldState && g_WorldState->game_mode == kHistoricalMode)
        dateNextHistoricalDraft(draft, leagues);
    if (draft.m_bExpansionDraft)
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->GetLeagueId() != league.m_iId)
                continue;
            // Only clubs whose roster moves are left to the computer get the roster check, while
            // the planning below covers the manager's club too, provided the league is playable.
            if (team->IsAiControlled(TASK_ROSTER_MOVES))
                team->KiCheckRoster(true);
            if (league.m_bPlayable)
                team->KiPlanRosterNeeds(false);
        }
    return true;
}
