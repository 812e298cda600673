// The draft screen's rules: context, club on the clock, action states, protection check, order and pick rows, the
// players shown, pages, labels, the draft file and the column sets.
#include "app/draft/draft_board.h"

#include "foundation/file_utils.h"
#include "database/csv_export.h"

#include "database/database.h"
#include "database/historical_world.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/trace_log.h"
#include "sim/draft_runs.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QObject>
#include <algorithm>

namespace {

// Works out what the draft screen shows and allows from the draft, its league, the manager's club
// and the world's current date; no pick is made here. draftBoardContext gathers these once, and
// the action states, player list and info text are derived from that snapshot, so it has to be
// built again after a pick or a change of date. The order list comes from the draft's slots or,
// while draftOrderStillToCome holds, from a projection of the standings. Where a league may be
// null, the order functions fall back on the one the draft itself names.
constexpr int kRowsPerPage = 100;

QString tr(const char* text)
{
    return QObject::tr(text);
}

QDate today()
{
    // Without a world the date is invalid, which QDate orders before each valid date.
    return g_WorldState ? g_WorldState->current_date : QDate();
}

const CLeague* leagueOfDraft(const Draft& draft, const CLeague* league)
{
    return league ? league : CLeague::get(draft.GetLeagueIndex());
}

}  // namespace

QDate draftBoardToday()
{
    return today();
}

// The context holds plain pointers into the world's objects and owns none of them; each may be
// null, so users test them before use.
DraftBoardContext draftBoardContext(int32_t leagueId, int32_t draftId)
{
    DraftBoardContext context;
    context.league = CLeague::get(leagueId);
    context.draft = draftId >= 0 ? Draft::get(draftId) : nullptr;
    context.manager = CPersonal::get(g_CurrentManagerIndex);
    context.managerTeam = context.manager ? CTeam::get(context.manager->GetTeamId()) : nullptr;
    const Draft* draft = context.draft;
    // m_nRound counts from 0: in a draft of 7 rounds, 0 to 6 are still to be played and 7 means
    // none is left. Unless the draft runs today, onTheClock keeps its default.
    context.runsToday = draft && !draft->m_bFinished && draft->m_nRound < draft->m_nRounds && draft->GetDate() == today();
    if (context.runsToday)
        context.onTheClock = draftTeamOnTheClock(*draft, context.league);
    return context;
}

CTeam* draftTeamOnTheClock(const Draft& draft, const CLeague* league)
{
    const CLeague* owner = leagueOfDraft(draft, league);
    // The picking rule needs a league. Without one the club is read straight from the order at the
    // current slot, and a draft that does not pick by order has nobody on the clock.
    if (!owner)
        return draftPicksByOrder(draft) ? CTeam::get(draft.GetOrderTeam(draftCurrentSlot(draft))) : nullptr;
    // The club shown is the club that will pick: the same rule as the picks themselves.
    return draftPickingClub(draft, *owner, DraftOwnerRule::Active);
}

bool draftProtectionRound(const Draft& draft)
{
    const int round = draft.m_nRound;
    // The round counts from 0, so these are the second, third and seventh to twentieth rounds, and
    // each qualifies just before its first pick.
    return draft.m_bExpansionDraft && today().year() == 1967 && draft.m_nPick == 0 &&
           (round == 1 || round == 2 || (round >= 6 && round <= 19));
}

// Best position 0 counts as a goalie, 1 and 2 as defence and the rest as forwards. The skater
// quota comes on top of the separate ones: with minimums of 3 defencemen, 5 forwards and 9
// skaters, 3 + 5 = 8 is not enough, and one more of either kind meets it.
bool protectionQuotasMet(const Draft& draft, const CTeam& team)
{
    int goalies = 0;
    int defence = 0;
    int forwards = 0;
    for (const CPlayer* player : team.protectedList) {
        if (!player)
            continue;
        const int position = player->GetBestPosition();
        if (position == 0)
            ++goalies;
        else if (position <= 2)
            ++defence;
        else
            ++forwards;
    }
    return goalies >= draft.m_nProtectGoalies && defence >= draft.m_nProtectDefencemen &&
           forwards >= draft.m_nProtectForwards && defence + forwards >= draft.m_nProtectSkaters;
}

// protectionDone is handed in and returned in the states, as nothing is remembered here: the
// caller has to pass the returned value on to the next call.
DraftActionStates draftActionStates(const DraftBoardContext& context, bool protectionDone)
{
    DraftActionStates states;
    states.protectionDone = protectionDone;
    const Draft* draft = context.draft;
    if (!context.runsToday) {
        // Only a draft whose day has passed unfinished can be stopped: before its day it has no order to pick by.
        states.finishDraft = draft && !draft->m_bFinished && draft->GetDate().isValid() && draft->GetDate() < today();
        return states;
    }
    if (!protectionDone && context.managerTeam) {
        const bool lost = context.managerTeam->workingFlag2;
        // The quotas are tested before the round, so a club with enough protected players closes
        // the step instead of being asked again.
        if (lost && protectionQuotasMet(*draft, *context.managerTeam)) {
            states.protectionDone = true;
        } else if (lost && draftProtectionRound(*draft)) {
            states.protectPlayer = true;
            states.askForProtection = true;
        }
    }
    states.finishDraft = true;
    states.cpuFinishDraft = true;
    states.finishRoundWithDraftList = true;
    // The manager's club is tested first because two null pointers compare equal: without it, a
    // manager with no club would get the turn when nobody is on the clock.
    const bool managersTurn = context.managerTeam && context.onTheClock == context.managerTeam;
    if (managersTurn) {
        states.forfeitPick = true;
        // Using and clearing the draft list are offered together, and just when the list holds
        // someone.
        states.useDraftList = !context.managerTeam->draftList.isEmpty();
        states.clearDraftList = states.useDraftList;
    } else {
        states.nextPick = true;
        states.pickUntilHuman = true;
    }
    return states;
}

bool draftOrderStillToCome(const Draft& draft, const CLeague* league)
{
    // Outside a historical game an entry draft's order is drawn on its eve: an order held before then is the one
    // of last season's draft, which the coming draft does not pick by.
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    const QDate date = draft.GetDate();
    // With the draft on 25 June, an order already held counts as last season's up to 23 June; from
    // 24 June on it is taken as the coming draft's.
    const bool lastSeasonsOrder = !historical && date.isValid() && today().isValid() && today() < date.addDays(-1);
    // The league test is part of the answer: draftOrderRows dereferences the league without a
    // further check once this returns true.
    return !draft.m_bFinished && !draft.m_bExpansionDraft && !draft.m_bInitialDraft &&
           (draft.GetOrderCount() == 0 || lastSeasonsOrder) && draft.m_nRounds > 0 &&
           leagueOfDraft(draft, league) != nullptr;
}

namespace {

QList<DraftOrderRow> projectedDraftOrderRows(const Draft& draft, const CLeague& league)
{
    QList<DraftOrderRow> rows;
    QList<CTeam*> clubs;
    // qAsConst keeps the loop from detaching, and so copying, the shared global list.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == league.GetId())
            clubs.append(team);
    // The standings as they stand, the last club first, as the order is drawn at the season's end (without its
    // lottery, which is drawn then).
    std::sort(clubs.begin(), clubs.end(), GetStandingsOrder(league, false));
    std::reverse(clubs.begin(), clubs.end());
    for (int round = 0; round < int(draft.m_nRounds); ++round)
        for (int pick = 0; pick < clubs.size(); ++pick) {
            const CTeam* slotClub = clubs.at(pick);
            // A pick traded away is made by the club that holds it while it plays in the league.
            const CTeam* holder = CTeam::get(slotClub->GetDraftPicks(round, DraftPick::Owner));
            if (!holder || !holder->active || holder->GetLeagueId() != slotClub->GetLeagueId())
                holder = slotClub;
            DraftOrderRow row;
            // Picks are numbered through all rounds from 1: with 30 clubs, round 1 and pick 4,
            // both counted from 0, give 1 * 30 + 4 + 1 = 35.
            row.pick = round * int(clubs.size()) + pick + 1;
            row.current = rows.isEmpty();
            row.team = holder->GetFullName();
            rows.append(row);
        }
    return rows;
}

}  // namespace

QList<DraftOrderRow> draftOrderRows(const Draft& draft, const CLeague* league)
{
    if (draftOrderStillToCome(draft, league))
        return projectedDraftOrderRows(draft, *leagueOfDraft(draft, league));
    QList<DraftOrderRow> rows;
    const CLeague* owner = leagueOfDraft(draft, league);
    // At least 1, because the slot is divided by it below. With no picks per round set, the stored
    // order's length is the slot count and each slot counts as a round of its own.
    const int perRound = std::max(1, int(draft.m_nPicksPerRound));
    // Every slot of the draft's rounds; an order of one round serves every round.
    const int slotCount = draft.m_nPicksPerRound > 0 ? int(draft.m_nRounds) * perRound : draft.GetOrderCount();
    // A finished draft starts at the end, so its list is empty; a running one starts at the slot
    // on the clock, which becomes the current row.
    const int start = draft.m_bFinished ? slotCount : draftCurrentSlot(draft);
    for (int slot = start; slot < slotCount; ++slot) {
        DraftOrderRow row;
        row.pick = slot + 1;
        row.current = slot == start;
        const int round = slot / perRound;
        const int pick = slot % perRound;
        const CTeam* club = owner ? draftSlotClub(draft, *owner, round, pick, DraftOwnerRule::Active)
                                  : CTeam::get(draft.GetOrderTeam(draftOrderSlot(draft, round, pick)));
        if (club)
            row.team = club->GetFullName();
        // A slot whose club is not found still gets its row, with an empty name, so that the pick
        // numbers run on without a gap.
        rows.append(row);
    }
    return rows;
}

// The picks are gathered from the players' draft histories, not from the draft, so a player who
// has retired or whose slot is free drops out of the list.
QList<DraftPickRow> draftPickRows(const Draft& draft, int year)
{
    QList<DraftPickRow> rows;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        for (int r = 0; r < player->GetDraftHistoryCount(); ++r) {
            if (player->GetDraftHistoryValue(r, 0) != draft.m_iId || player->GetDraftHistoryValue(r, 1) != year)
                continue;
            DraftPickRow row;
            const int round = player->GetDraftHistoryValue(r, 2);
            // Round and pick are stored counting from 0: with 30 picks a round, round 2 and pick 4
            // give 2 * 30 + 4 + 1 = 65.
            row.pick = round * draft.m_nPicksPerRound + player->GetDraftHistoryValue(r, 3) + 1;
            row.round = round + 1;
            row.position = player->GetPositionShort(false);
            row.player = player->GetFullName();
            row.age = player->GetAge();
            const CTeam* former = CTeam::get(player->GetDraftHistoryValue(r, 6));
            const CTeam* picker = CTeam::get(player->GetDraftHistoryValue(r, 4));
            row.oldTeam = former ? former->GetFullName() : QStringLiteral("-");
            row.newTeam = picker ? picker->GetFullName() : QStringLiteral("-");
            row.playerId = player->id;
            rows.append(row);
            // The first matching history row ends the search, so a player appears at most once.
            break;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const DraftPickRow& a, const DraftPickRow& b) {
        // The latest pick comes first; the player id settles equal pick numbers so that their
        // order does not change between calls.
        return a.pick != b.pick ? a.pick > b.pick : a.playerId < b.playerId;
    });
    return rows;
}

QList<CPlayer*> draftShownPlayers(const DraftBoardContext& context, int content, const DraftPlayerFilter& filter)
{
    QList<CPlayer*> shown;
    const Draft* draft = context.draft;
    if (!draft)
        return shown;
    // An empty filter lets each player through; null entries and free slots are dropped before the
    // filter is called, so it can rely on a real player.
    auto passes = [&filter](const CPlayer* player) { return player && !player->IsSlotFree() && (!filter || filter(*player)); };
    if (content == 0) {
        for (CPlayer* player : draft->m_lPool)
            if (passes(player))
                shown.append(player);
        return shown;
    }
    const CTeam* owner = context.managerTeam;
    // Without a club of the manager's own, the list of the club on the clock is shown while the
    // draft runs; on other days there is nothing to show.
    if (!owner && context.runsToday)
        owner = context.onTheClock;
    if (!owner)
        return shown;
    // The draft list's own order is kept, and a player no longer in the draft's pool is left out
    // though the list still holds him.
    for (CPlayer* player : owner->draftList)
        if (passes(player) && draft->m_lPool.contains(player))
            shown.append(player);
    return shown;
}

int draftPageCount(int rows)
{
    // Rounded up, with one page for an empty list: 100 rows give 1 page and 101 give 2.
    return rows <= 0 ? 1 : (rows + kRowsPerPage - 1) / kRowsPerPage;
}

int draftClampedPage(int page, int rows)
{
    // The page count is at least 1, so the upper bound cannot fall below 0, as std::clamp
    // requires.
    return std::clamp(page, 0, draftPageCount(rows) - 1);
}

int32_t leagueDraftToShow(const CLeague& league)
{
    const Draft* first = Draft::get(league.m_iDraftIndex);
    const Draft* second = Draft::get(league.m_iSecondDraftIndex);
    if (second && !first)
        return league.m_iSecondDraftIndex;
    // The second draft takes the page on its own day, unless the first is held that day too.
    if (second && second->GetDate() == today() && !(first && first->GetDate() == today()))
        return league.m_iSecondDraftIndex;
    // A historical game holds a draft of its own each year: once this season's is over, the page shows the next
    // one, which the change of season makes the league's own.
    if (first && first->m_bFinished && first->GetDate() < today() && g_WorldState && g_WorldState->game_mode == 2)
        if (const Draft* next = historical_world::nextYearsDraft(*first))
            if (next->GetDate() > today())
                return next->m_iId;
    return first ? league.m_iDraftIndex : -1;
}

// An expansion draft counts without a look at the leagues; another draft has to be named by one of
// a league's three draft indexes.
bool draftHeldNow(const Draft& draft)
{
    if (draft.m_bExpansionDraft)
        return true;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && (league->m_iDraftIndex == draft.m_iId || league->m_iSecondDraftIndex == draft.m_iId ||
                       league->m_iInitialDraftIndex == draft.m_iId))
            return true;
    return false;
}

QString draftInfoText(const DraftBoardContext& context)
{
    const QString abbreviation = context.league ? context.league->GetAbbreviation() : QString();
    // This case has to come before the general one below, which would otherwise answer for it
    // without giving the reason.
    if (!context.draft && g_WorldState && g_WorldState->game_mode == 2 && g_GameSettings &&
        !g_GameSettings->hist_draft_rookies)
        return tr("The %1 holds no entry draft in this game: it was started without \"Draft Rookies\", so each "
                  "season's new players join their clubs as history had them.")
            .arg(abbreviation);
    if (!context.draft)
        return tr("The %1 has no draft.").arg(abbreviation);
    // On the draft's own day there is no text, and the sentences below can speak of a day that is
    // not today.
    if (context.draft->GetDate() == today())
        return QString();
    QString text =
        tr("The %1 starts on %2.").arg(context.draft->GetName(), dateText(context.draft->GetDate(), true));
    if (draftOrderStillToCome(*context.draft, context.league))
        text += QLatin1Char(' ') + tr("Its order is not drawn yet: the list shows it as the standings stand today.");
    const QString classToCome = draftClassToComeText(*context.draft);
    if (!classToCome.isEmpty())
        text += QLatin1Char(' ') + classToCome;
    return text;
}

QString draftClassToComeText(const Draft& draft)
{
    if (!draft.m_lPool.isEmpty() || draft.m_bFinished || draft.m_bExpansionDraft || draft.GetDate() <= today())
        return QString();
    // The classes of the coming drafts are drawn up at the change of season, on the top league's day of free
    // agency; a historical game's are the year's real prospects.
    const CLeague* top = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    const QDate change = top ? top->m_FreeAgencyDate : QDate();
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    // The day is named just when the change still lies ahead and comes no later than the draft.
    // With today 1 May, the draft on 25 June and the change on 1 July, the sentence without a date
    // is used.
    if (change.isValid() && change > today() && change <= draft.GetDate())
        return historical ? tr("Its class, the year's real prospects, joins the game at the change of season on %1: "
                               "until then no prospects are listed.")
                                .arg(dateText(change, true))
                          : tr("Its class is drawn up at the change of season on %1: until then no prospects are listed.")
                                .arg(dateText(change, true));
    return historical ? tr("Its class, the year's real prospects, joins the game at the change of season: until then "
                           "no prospects are listed.")
                      : tr("Its class is drawn up at the change of season: until then no prospects are listed.");
}

QString draftPayrollText(const CTeam* onTheClock)
{
    if (!onTheClock)
        return QStringLiteral("-");
    // The club on the clock is named: the figures are its own, not the manager's club's.
    return tr("%1: Payroll Budget %2 / Spare: %3")
        .arg(onTheClock->GetName(),
             moneyToString(onTheClock->playerBudget), moneyToString(onTheClock->GetAvailableMoneyFas(true)));
}

QString draftRoundLabel(const Draft& draft)
{
    if (!draft.m_bExpansionDraft || draft.m_bInitialDraft)
        return QString();
    QString prefix;
    // The limit 1 has its own wording for the singular; a limit of 0 adds no prefix.
    if (draft.m_nMaxPlayersPerTeam == 1)
        prefix = tr("Only 1 player from each team  |  ");
    else if (draft.m_nMaxPlayersPerTeam > 1)
        prefix = tr("Only %1 players from each team  |  ").arg(draft.m_nMaxPlayersPerTeam);
    const int r = draft.m_nRound + 1;
    const int g = draft.m_nGoalieRounds;
    const int d = draft.m_nDefenceRounds;
    const int f = draft.m_nForwardRounds;
    const int s = draft.m_nSkaterRounds;
    QString text;
    // The round, counted from 1 here, is compared with running sums of the group lengths. With 3
    // goalie and 5 defence rounds, rounds 1 to 3 are the goalies' and 4 to 8 the defencemen's; a
    // group of length 0 is passed over.
    if (g > 0 && r <= g)
        text = tr("Current Round: %1 (Goalie Draft)");
    else if (d > 0 && r <= g + d)
        text = tr("Current Round: %1 (Defencemen Draft)");
    else if (f > 0 && r <= g + d + f)
        text = tr("Current Round: %1 (Forwards Draft)");
    else if (s > 0 && g > 0)
        text = tr("Current Round: %1 (Skater Draft)");
    else
        text = tr("Current Round: %1 (Player Draft)");
    return prefix + text.arg(r);
}

QStringList draftCsvLines(const Draft& draft, const CLeague* league)
{
    QStringList lines;
    for (const CPlayer* player : draft.m_lPool) {
        if (!player || player->IsSlotFree())
            continue;
        const Nation* nation = Nation::get(player->GetNationIndex());
        // With a league the ratings are adjusted to it, without one they are the player's own, so
        // the same pool can give different figures. Both are written with up to six significant
        // digits and a decimal point whatever the locale.
        const double ability = league ? player->GetLeagueAdjustedAbility(league) : player->Ability;
        const double potential = league ? player->GetLeagueAdjustedPotential(league) : player->PotentialRating;
        // The texts as the world's CSV export writes them: a name holding the separator keeps the columns, and one
        // a spreadsheet would run as a formula shows as it is.
        lines << QStringLiteral("%1;%2;%3;%4")
                     .arg(csvField(player->GetShortName()), csvField(nation ? nation->GetAbbreviation() : QString()),
                          QString::number(ability, 'g', 6), QString::number(potential, 'g', 6));
    }
    return lines;
}

bool writeDraftCsv(const Draft& draft, const CLeague* league, const QString& path)
{
    // Written aside and put in place whole: a failed write leaves the file that was there.
    QString text;
    for (const QString& line : draftCsvLines(draft, league))
        text += line + QLatin1Char('\n');
    if (writeFileWhole(path, text.toUtf8()))
        return true;
    // The trace line is written in trace mode alone, so the caller has to act on the false result
    // to tell the user.
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("writeDraftCsv - %1 cannot be written ").arg(path));
    return false;
}

// Each entry pairs the position with its text, padded to two digits, and leaves out the player's
// own rank: a list of 3 with own rank 2 gives 1 as "01" and 3 as "03".
QList<QPair<int, QString>> draftListPositionEntries(int listSize, int ownRank)
{
    QList<QPair<int, QString>> entries;
    for (int position = 1; position <= listSize; ++position)
        if (position != ownRank)
            entries.append({position, position < 10 ? QStringLiteral("0%1").arg(position) : QString::number(position)});
    return entries;
}

QList<DraftColumnSetEntry> draftColumnSetEntries(bool blindMode)
{
    QList<DraftColumnSetEntry> entries{{"Info", 0, 19}, {"Contract", 19, 16}, {"Health Status", 3, 9}, {"", -1, 0},
                                       {"Skater Ratings", 4, 14}, {"Goalie Ratings", 5, 12}, {"", -1, 0}};
    // Blind mode leaves out these five rating sets together with the empty entry that closes them.
    // Otherwise "Goalie Ratings" stands in the list twice, with 5 and with 10, so the text alone
    // does not identify a set.
    if (!blindMode)
        entries << DraftColumnSetEntry{"Mental Ratings", 6, 12} << DraftColumnSetEntry{"Physical Ratings", 7, 10}
                << DraftColumnSetEntry{"Offensive Ratings", 8, 10} << DraftColumnSetEntry{"Defensive Ratings", 9, 10}
                << DraftColumnSetEntry{"Goalie Ratings", 10, 16} << DraftColumnSetEntry{"", -1, 0};
    entries << DraftColumnSetEntry{"Stats: Summary", 11, 19} << DraftColumnSetEntry{"Stats: Offense", 12, 19}
            << DraftColumnSetEntry{"Stats: Defense", 13, 19} << DraftColumnSetEntry{"Stats: Penalties", 14, 19}
            << DraftColumnSetEntry{"", -1, 0} << DraftColumnSetEntry{"Stats: Time On Ice", 15, 19}
            << DraftColumnSetEntry{"Goalie Stats", 18, 18} << DraftColumnSetEntry{"Draft Info", 27, 18};
    return entries;
}
