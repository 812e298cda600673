// CPlayer: a veteran's decision to retire, and ending a player's career everywhere he could still be picked.
#include "world/players/player.h"

#include "ai/trade_offer.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/routine_clock.h"
#include "news/storyline.h"
#include "news/trade_news.h"
#include "world/leagues/draft.h"
#include "world/personal.h"
#include "world/staff_player_lists.h"
#include "world/players/player_contract_support.h"
#include "world/players/retirement_batch.h"
#include "world/players/walk_prefetch.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int kRetirementAge = 34;
constexpr int32_t kSkaterGamesToRetire = 900;
constexpr int32_t kGoalieGamesToRetire = 500;
constexpr int32_t kRetirementStorylineEvent = 45;

// Players whose retirement is running: a storyline started by a retirement may retire its player again.
QList<const CPlayer*>& retiringPlayers()
{
    static QList<const CPlayer*> players;
    return players;
}

// Games in the season lines that count for the decision, the first line of the list left out: league play
// (no tournament) in an existing league of the top level (a goalie's may also be stronger).
template <class Line>
int32_t topLevelGames(const QList<Line*>& lines, bool goalie)
{
    int32_t games = 0;
    for (int i = lines.size() - 1; i >= 1; --i) {
        const Line* line = lines.at(i);
        if (!line || line->competitionId != -1)
            continue;
        const CLeague* league = CLeague::get(line->leagueId);
        if (!league)
            continue;
        if (goalie ? league->m_dLevel >= 1.0 : league->m_dLevel == 1.0)
            games += line->gamesPlayed;
    }
    return games;
}

// The club of his newest season line: the highest season year, a tie going to the later stint. Null when he
// has no line or that club does not exist.
template <class Line>
CTeam* newestLineClub(const QList<Line*>& lines)
{
    const Line* newest = nullptr;
    for (const Line* line : lines)
        if (line && (!newest || line->year > newest->year ||
                     (line->year == newest->year && line->sequence > newest->sequence)))
            newest = line;
    return newest ? CTeam::get(newest->teamId) : nullptr;
}

template <class List>
void removeFirstId(List& ids, int32_t id, uint16_t* progress)
{
    const int at = ids.indexOf(id);
    if (at < 0)
        return;
    ids.removeAt(at);
    if (progress && at < *progress)
        --*progress;
}

// Trace lines for club lists that still name him after his retirement (they should not).
void traceLeftovers(const CPlayer& player)
{
    const QString when = dateText(contracts::today(), true);
    const auto report = [&](const QList<CPlayer*>& list, const char* text) {
        for (const CPlayer* entry : list)
            if (entry == &player)
                writeTraceLine(QString::fromLatin1(text).arg(player.GetFullName(), when));
    };
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        report(team->franchiseRoster, "Retired Player on Franchise Roster %1 (%2)");
        for (const QList<CPlayer*>* roster : {&team->rosterGoalies, &team->rosterDefencemen, &team->rosterForwards})
            report(*roster, "Retired Player on Roster Def %1 (%2)");
        report(team->protectedList, "Retired Player on Protected %1 (%2)");
    }
}

}  // namespace

bool CPlayer::DecidesToRetire() const
{
    const int age = GetAge();
    if (age < kRetirementAge)
        return false;
    const bool goalie = Position == POSITION_GOALIE;
    const int32_t games = goalie ? topLevelGames(GoalieSeasonLines, true) : topLevelGames(SkaterSeasonLines, false);
    if (games < (goalie ? kGoalieGamesToRetire : kSkaterGamesToRetire))
        return false;
    const int roll = 1 + int(20.0 * (double(g_Random.randInt()) / 4294967296.0));
    return roll <= age + int(Ambition) - 30;
}

void CPlayer::Retire()
{
    // A player retires once: a retired, archived or free record is left alone.
    if (retired || InRetiredList || IsSlotFree() || retiringPlayers().contains(this)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Retire - already retired -> %1 ").arg(GetFullName()));
        return;
    }
    retiringPlayers().append(this);
    RKV_TIME_ROUTINE("CPlayer::Retire");

    const QDate today = contracts::today();
    RetirementDate = today;
    CTeam* club = contracts::clubOf(*this);
    CTeam* organisation = contracts::organisationOf(*this);
    CLeague* clubLeague = contracts::leagueOfTeam(club);
    if (club && clubLeague && g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(kRetirementStorylineEvent,
                                          {{clubLeague, SOT_LEAGUE}, {club, SOT_TEAM}, {this, SOT_PLAYER}});

    {
        RKV_TIME_ROUTINE("retire: trading blocks and offers");
        // Off the waiver lists too, with every club's claim on him: a retired man is nobody's to win when the
        // days run out, and a claim left on him would hold a club's claim slot until the end of the game.
        for (CLeague* league : qAsConst(g_LeagueList))
            if (league) {
                league->RemoveFromTradingBlock(this);
                league->RemoveFromWaivers(id);
            }
        CTeam::DropWaiverClaimsOn(id);
        for (TradeOffer* offer : qAsConst(g_TradeOfferList))
            if (offer && offer->status != TRADE_STATUS_CLOSED && offer->ContainsPlayer(*this)) {
                PostTradeOfferGoneMessage(
                    offer, QCoreApplication::translate("TradeOffer", "%1 has retired.").arg(GetFullName()));
                offer->status = TRADE_STATUS_CLOSED;
            }
    }
    RKV_TIME_ROUTINE("retire: draft pools");
    // The pools and the staff are walked with their records asked for a few entries ahead: the staff list keeps
    // every retired man too and grows season by season, and each entry is one read of a record far from the last.
    for (Draft* draft : qAsConst(g_DraftList)) {
        if (!draft)
            continue;
        const QList<CPlayer*>& pool = draft->m_lPool;
        for (int i = 0; i < pool.size(); ++i) {
            walk_prefetch::members(pool, i, &CPlayer::id);
            if (pool.at(i) && pool.at(i)->id == id) {
                draft->m_lPool.removeAt(i);
                break;
            }
        }
    }
    // A retirement takes him out of the lists of every staff member who may hold any (only scouts keep scouting
    // lists, few keep shortlists: the kept places of those, not every record); the empty test still comes before
    // any search. The staff's lists are taken out in one walk: nothing below until the contracts reads or writes
    // them.
    RKV_TIME_ROUTINE("retire: staff lists");
    const QVector<int> holders = staff_player_lists::placesMayHold();
    for (const int place : holders) {
        CPersonal* staff = g_PersonalList.value(place, nullptr);
        if (!staff)
            continue;
        if (!staff->scoutCandidates.isEmpty())
            removeFirstId(staff->scoutCandidates, id, &staff->scoutingPosition);
        if (!staff->scoutedPlayers.isEmpty())
            removeFirstId(staff->scoutedPlayers, id, nullptr);
        if (!staff->shortlists.isEmpty())
            staff->RemoveFromAllShortlists(this);
    }
    // Nobody can draft him any more, nor hold him in a club's lists; in a batch of retirements, once at its end.
    RKV_TIME_ROUTINE("retire: club lists");
    if (RetirementBatch::held())
        RetirementBatch::note(this);
    else
        removeFromClubsPlayerLists({this});
    RKV_TIME_ROUTINE("retire: national rosters and rest");
    for (const QList<CTeam*>* teams : {&g_AllStarTeamList, &g_NationalTeamList})
        for (CTeam* team : *teams)
            if (team && !team->nationalRoster.isEmpty())
                team->nationalRoster.removeAll(this);
    LeagueRights.clear();
    qDeleteAll(ScoutReports);
    ScoutReports.clear();

    if (club) {
        club->RemoveFromLines(id);
        club->RemoveCaptain(id);
    }
    // A contract that carries its cap charge beyond a retirement keeps charging the club that signed it, for
    // every season it still runs.
    if (const Contract* current = GetContract(false, false)) {
        const int yearsLeft = current->GetYearsLeft();
        CTeam* charged = CTeam::get(current->TeamId);
        if (!charged)
            charged = club;
        // A charge, never a credit: a cap hit lowered below nothing by salary kept elsewhere charges nothing.
        if (current->RetirementCapCharge && yearsLeft > 0 && charged && current->FixedCapHit > 0) {
            const int seasons = std::min(yearsLeft, int(charged->capPenalties.size()));
            for (int i = 0; i < seasons; ++i)
                charged->capPenalties[i] += current->FixedCapHit;
        }
    }
    if (club) {
        club->rosterGoalies.removeAll(this);
        club->rosterDefencemen.removeAll(this);
        club->rosterForwards.removeAll(this);
        club->expiringContracts.removeAll(id);
    }
    // His organisation renews him no more either, also when he played on its farm club or on loan elsewhere.
    if (organisation && organisation != club)
        organisation->expiringContracts.removeAll(id);

    // Open offers are withdrawn and give their clubs' reserved money back; an offer of a club that is gone
    // is withdrawn all the same.
    WithdrawContractOffers();
    for (Contract& contract : Contracts) {
        if (contract.Status == CONTRACT_STATUS_OFFER) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Retire - Team -> NULL "), QString::number(contract.TeamId));
            contract.Status = CONTRACT_STATUS_WITHDRAWN;
        } else if (contract.Status == CONTRACT_STATUS_CURRENT || contract.Status == CONTRACT_STATUS_NEXT) {
            contract.Status = CONTRACT_STATUS_ENDED;
        }
    }

    if (organisation || club)
        RemoveFromFranchiseRoster();
    AwaitingAnswer = false;
    // Plain writes, not the list-keeping setters: retirements come in long runs at the change of season, and
    // taking the lists again once after the run costs less than moving a place in them for each.
    FranchiseId = -1;
    teamId = -1;
    SetSlotFree(false);
    retired = true;
    CreatedYear = 0;
    ResetAbsences();
    if (g_trace_mode)
        traceLeftovers(*this);

    RKV_TIME_ROUTINE("retire: archive");
    if (today.month() == 6 && today.day() == 30) {
        ArchiveRetiredPlayer(organisation, true);
    } else {
        const bool goalie = Position == POSITION_GOALIE;
        const CTeam* to = organisation ? organisation
                                       : (goalie ? newestLineClub(GoalieSeasonLines) : newestLineClub(SkaterSeasonLines));
        if (to)
            AddTransaction(TRANSACTION_RETIREMENT, id, -1, to->id, QString(), -1);
    }
    retiringPlayers().removeOne(this);
}

namespace {

// The players the batches held retired, and how many batches are held (the main thread's).
struct HeldBatch {
    int depth = 0;
    std::vector<CPlayer*> retired;
};

HeldBatch& heldBatch()
{
    static HeldBatch batch;
    return batch;
}

}  // namespace

RetirementBatch::RetirementBatch()
{
    ++heldBatch().depth;
}

RetirementBatch::~RetirementBatch()
{
    HeldBatch& batch = heldBatch();
    if (--batch.depth > 0 || batch.retired.empty())
        return;
    std::vector<CPlayer*> retired;
    retired.swap(batch.retired);
    removeFromClubsPlayerLists(retired);
}

bool RetirementBatch::held()
{
    return heldBatch().depth > 0;
}

void RetirementBatch::note(CPlayer* player)
{
    heldBatch().retired.push_back(player);
}

void removeFromClubsPlayerLists(const std::vector<CPlayer*>& players)
{
    if (players.empty())
        return;
    // One walk of each list against the set of them; a list that holds none of them is not copied.
    const std::unordered_set<const CPlayer*> set(players.cbegin(), players.cend());
    const auto held = [&set](const CPlayer* player) { return set.count(player) != 0; };
    const auto removeFrom = [&held](QList<CPlayer*>& list) {
        if (std::any_of(list.cbegin(), list.cend(), held))
            list.erase(std::remove_if(list.begin(), list.end(), held), list.end());
    };
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        for (QList<CPlayer*>* list : {&team->storedPlayerList1, &team->storedPlayerList2, &team->storedPlayerList3,
                                      &team->storedPlayerList4, &team->draftList})
            removeFrom(*list);
    }
}
