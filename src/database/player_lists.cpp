// A team's player lists by kind and a league's player lists by code, filled into the program-wide result lists.
#include "database/player_lists.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

// Gathers players into lists for a team or a league, either as pointers in the program-wide result
// lists or, in listTeamPlayerIds, as ids handed back to the caller. The two collect functions
// clear their list before filling it, so a result has to be used before the next call replaces it.
// Candidates are mostly picked by a test on the player's own state and then put to the user's
// filter in CHelper. Services that are not set are never called: a signing check then lets the
// player through, and a tournament lookup leaves the list empty.
PlayerListServices g_PlayerListServices;

namespace {

// Without the helper object no filter has been set, so every player passes.
bool passesFilter(const CPlayer* player, bool skipSigningCheck = false, int32_t overageCount = -1)
{
    // An overage count of -1 leaves the counting to the filter; a caller that has already counted
    // passes its number.
    return !g_CHelper || g_CHelper->PlayerPassesFilter(player, skipSigningCheck, overageCount);
}

bool maySign(const CTeam* team, const CPlayer* player)
{
    return !g_PlayerFilterServices.maySignPlayer || g_PlayerFilterServices.maySignPlayer(team, player, true);
}

bool excluded(const CPlayer& player) { return player.retired || player.IsSlotFree(); }

// The league lists also want the availability flag: a record loaded as a free slot is not available.
bool listable(const CPlayer& player) { return !excluded(player) && player.InUse; }

QDate today() { return g_WorldState ? g_WorldState->current_date : QDate(); }

// Null passes through leagueOfTeam and rulesOf, so callers can chain them and test only the last
// result.
const CLeague* leagueOfTeam(const CTeam* team) { return team ? CLeague::get(team->GetLeagueId()) : nullptr; }

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

const CTeam* humanManagersTeam()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

// Exactly one year left on the contract and nothing signed for the next season.
bool entersLastYear(const CPlayer& player, const Contract* contract)
{
    // The caller chooses which contract counts as the current one, since the lists do not all
    // fetch it the same way.
    return contract && contract->GetYearsLeft() == 1 && !player.GetContract(true, false);
}

// Where a candidate goes: with the filter only when he passes it, without it always.
class ListTarget
{
public:
    // The choice between the two global lists is made once and held as a reference. The list is
    // emptied right here, so a kind that returns early leaves an empty list and not the result of
    // an earlier call.
    explicit ListTarget(bool filtered)
        : m_filtered(filtered), m_list(filtered ? g_PlayerResultList : g_UnfilteredPlayerList)
    {
        m_list.clear();
    }
    void offer(CPlayer* player)
    {
        if (!m_filtered || passesFilter(player))
            m_list.append(player);
    }
    // Skips the filter even for a filtered target, for kinds that ignore it or have already asked
    // it.
    void append(CPlayer* player) { m_list.append(player); }
    bool filtered() const { return m_filtered; }

private:
    bool m_filtered;
    QList<CPlayer*>& m_list;
};

// Kind -12: a player of an organisation in the human manager's league whose offer-sheet deadline is tomorrow.
bool hasOfferSheetDeadlineTomorrow(const CPlayer& player)
{
    if (player.retired || player.FranchiseId < 0)
        return false;
    if (!entersLastYear(player, player.GetContractAt(0)))
        return false;
    const CTeam* organisation = CTeam::get(player.FranchiseId);
    const CLeague* league = leagueOfTeam(organisation);
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return false;
    // The deadline is a day of the year: compared by month and day with tomorrow, across a month's end too.
    const QDate tomorrow = today().addDays(1);
    // The year of the rule's date plays no part: a date of 1 July matches on 30 June of any
    // season. Without a world state today is invalid, and so is tomorrow, so nobody matches.
    if (!tomorrow.isValid() || rules->OfferSheetDate.month() != tomorrow.month()
        || rules->OfferSheetDate.day() != tomorrow.day())
        return false;
    const CTeam* userTeam = humanManagersTeam();
    // The league cannot be null at this point, because rules are only found through one.
    return userTeam && userTeam->GetLeagueId() == league->GetId();
}

// Kind -19: the candidates of the team for the tournament that the menu's national team is playing.
void collectNationalCandidates(ListTarget& target, const CTeam* team)
{
    // Two teams take part: the candidates are those of the given team, while the menu's national
    // team decides the tournament and whose roster is left out.
    const CTeam* selected = g_PlayerListServices.menuSelectedTeam ? g_PlayerListServices.menuSelectedTeam() : nullptr;
    if (!team || !selected || selected->teamType != TEAM_TYPE_NATIONAL || !g_PlayerListServices.runningTournament)
        return;
    const CTournament* tournament = g_PlayerListServices.runningTournament(selected);
    if (!tournament || !tournament->IsTeamParticipating(team->GetId()))
        return;
    // The nations of all the participants are collected, not just the team's own, because
    // GetNationalTeamCandidates takes the whole field into account.
    QList<Nation*> nations;
    for (const CTeam* participant : tournament->m_lParticipants)
        if (participant && participant->nationId < CTeam::kNoNation && participant->nationId < g_NationList.size())
            nations.append(g_NationList.at(participant->nationId));
    QList<CPlayer*> candidates;
    team->GetNationalTeamCandidates(candidates, nations, tournament);
    for (CPlayer* player : qAsConst(candidates)) {
        // The unfiltered list keeps players already on the selected team's roster; the filtered
        // one offers only those who can still be added.
        if (!target.filtered())
            target.append(player);
        else if (passesFilter(player) && !selected->nationalRoster.contains(player))
            target.append(player);
    }
}

void collectShortlist(ListTarget& target, int32_t shortlistIndex, bool takeAll)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || shortlistIndex < 0 || shortlistIndex >= manager->shortlists.size())
        return;
    const Shortlist* shortlist = manager->shortlists.at(shortlistIndex);
    if (!shortlist)
        return;
    for (const int32_t id : shortlist->players) {
        // The shortlist stores ids, so an id that no longer leads to a player is passed over.
        CPlayer* player = CPlayer::get(id);
        if (!player)
            continue;
        // With takeAll the filter is not asked, but the players still go into the list chosen by
        // the filtered flag.
        if (takeAll)
            target.append(player);
        else
            target.offer(player);
    }
}

}  // namespace

void collectPlayerList(int32_t kind, const CTeam* team, bool filtered, const Draft* draftMode, bool includeStatus5,
                       int32_t shortlistIndex, bool takeAll)
{
    // This comes before any test of the kind, as it is what empties the list.
    ListTarget target(filtered);
    // Without a team the id is -1, the same value a player without an organisation carries, so
    // PLAYER_LIST_ORGANISATION then gives the same players as PLAYER_LIST_FREE_AGENTS.
    const int32_t teamId = team ? team->GetId() : -1;
    const CLeague* league = leagueOfTeam(team);
    const int32_t leagueId = league ? league->GetId() : -1;

    // The kinds in this first switch have a source of their own or need a check up front, and they
    // return when done. The others share the walk over all active players below.
    switch (kind) {
    case PLAYER_LIST_SCOUTED: {
        if (!league)
            return;
        // The scouting list belongs to the whole league, so it is narrowed to the players of this
        // team's organisation.
        for (const PlayerValueEntry& item : league->m_lScoutingLists[0]) {
            CPlayer* player = CPlayer::get(item.playerId);
            if (player && player->FranchiseId == teamId)
                target.offer(player);
        }
        return;
    }
    // Protected players are listed whatever the filter says, in the order in which the team holds
    // them.
    case PLAYER_LIST_PROTECTED:
        if (team)
            for (CPlayer* player : team->protectedList)
                if (player)
                    target.append(player);
        return;
    case PLAYER_LIST_SHORTLIST:
        collectShortlist(target, shortlistIndex, takeAll || !filtered);
        return;
    case PLAYER_LIST_OFFER_SHEET_DEADLINE: {
        // These are the rules of the given team's league and only decide whether there is a list
        // at all. The deadline itself is read from the rules of each player's own league.
        const LeagueRules* rules = rulesOf(league);
        if (!rules || !rules->RestrictedFas)
            return;
        for (CPlayer* player : g_PlayerList)
            if (player && (!filtered || passesFilter(player)) && hasOfferSheetDeadlineTomorrow(*player))
                target.append(player);
        return;
    }
    case PLAYER_LIST_NATIONAL_CANDIDATES:
        collectNationalCandidates(target, team);
        return;
    default:
        break;
    }

    for (CPlayer* player : g_PlayerList) {
        if (!player || excluded(*player))
            continue;
        // A case normally just sets the flag, and the filter is asked once after the switch, for
        // candidates only. A case that adds players itself uses continue, which moves on to the
        // next player and so skips that step.
        bool candidate = false;
        switch (kind) {
        case PLAYER_LIST_ROSTER:
            candidate = player->teamId == teamId
                        && (player->RosterStatus == 0 || (includeStatus5 && player->RosterStatus == 5));
            break;
        case PLAYER_LIST_ORGANISATION:
            candidate = player->FranchiseId == teamId;
            break;
        case PLAYER_LIST_INJURED:
            candidate = player->teamId == teamId && player->RosterStatus == 1;
            break;
        // The team plays no part here; it is the missing organisation that counts.
        case PLAYER_LIST_FREE_AGENTS:
            candidate = player->FranchiseId == -1;
            break;
        // He belongs to the organisation but is placed with no team at the moment.
        case PLAYER_LIST_WITHOUT_TEAM:
            candidate = player->FranchiseId == teamId && player->teamId == -1;
            break;
        // Rights are held per league: a player of organisation 7 whose rights in this league lie
        // with team 4 is listed for team 4. The team's own players are left to
        // PLAYER_LIST_ORGANISATION.
        case PLAYER_LIST_RIGHTS_OUTSIDE:
            candidate = league && player->GetLeagueRightsTeam(leagueId) == teamId && player->FranchiseId != teamId;
            break;
        case PLAYER_LIST_RESERVE:
            candidate = player->teamId == teamId && player->RosterStatus == 3;
            break;
        case PLAYER_LIST_DRESSED:
            candidate = player->teamId == teamId && player->RosterStatus == 0 && player->Dressed;
            break;
        // Either link is enough, the league rights or the organisation. Without a league only the
        // organisation counts.
        case PLAYER_LIST_RIGHTS_AND_ORGANISATION:
            if (!(league && player->GetLeagueRightsTeam(leagueId) == teamId) && player->FranchiseId != teamId)
                continue;
            // The one list that notes whom the filter kept out.
            if (filtered && !passesFilter(player)) {
                if (g_trace_mode)
                    writeTraceLine(QString(), player->GetFullName());
                continue;
            }
            target.append(player);
            continue;
        case PLAYER_LIST_UPCOMING_FREE_AGENTS:
            candidate = player->FranchiseId == teamId && entersLastYear(*player, player->GetContract(false, false));
            break;
        case PLAYER_LIST_FOREIGNERS:
            candidate = league && player->FranchiseId == teamId && !player->IsLoaned()
                        && league->IsPlayerForeigner(player, team);
            break;
        case PLAYER_LIST_PROTECTION_CANDIDATES:
            candidate = team && CTeam::get(teamId) && !team->protectedList.contains(player)
                        && player->IsProtectionEligible(team, draftMode);
            break;
        case PLAYER_LIST_SIGNABLE:
            // The filter is never asked here: every player the team may sign goes into the chosen list.
            if (team && maySign(team, player))
                target.append(player);
            continue;
        // An unknown kind ends the walk at the first player reached, with the list already empty.
        default:
            return;
        }
        if (candidate)
            target.offer(player);
    }
}

// The result always goes to g_PlayerResultList, never to the unfiltered list. It is cleared before
// the code is looked at, so an unknown code or a league that is needed but not found gives an
// empty list.
void collectLeaguePlayerList(int32_t code, int32_t leagueIndex, int32_t teamId)
{
    g_PlayerResultList.clear();
    const CLeague* league = CLeague::get(leagueIndex);

    switch (code) {
    // Covers the whole world: the league given is not used.
    case LEAGUE_LIST_FREE_AGENTS:
        for (CPlayer* player : g_PlayerList)
            if (player && listable(*player) && player->FranchiseId == -1 && passesFilter(player))
                g_PlayerResultList.append(player);
        return;
    case LEAGUE_LIST_TRADING_BLOCK:
        if (league)
            for (CPlayer* player : league->m_lTradingBlock)
                if (player && passesFilter(player))
                    g_PlayerResultList.append(player);
        return;
    case LEAGUE_LIST_INJURED:
        if (!league)
            return;
        for (CPlayer* player : g_PlayerList) {
            if (!player || !listable(*player) || player->RosterStatus != 1)
                continue;
            // An injured player counts for the league of the team he plays in, while the possible
            // free agents below count for the league of their organisation.
            const CTeam* team = CTeam::get(player->teamId);
            if (team && team->GetLeagueId() == league->GetId() && passesFilter(player))
                g_PlayerResultList.append(player);
        }
        return;
    case LEAGUE_LIST_POSSIBLE_FREE_AGENTS:
        if (!league)
            return;
        for (CPlayer* player : g_PlayerList) {
            if (!player || !listable(*player))
                continue;
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            if (organisation && organisation->GetLeagueId() == league->GetId() && passesFilter(player)
                && entersLastYear(*player, player->GetContract(false, false)))
                g_PlayerResultList.append(player);
        }
        return;
    case LEAGUE_LIST_RESTRICTED_FREE_AGENTS: {
        const LeagueRules* rules = rulesOf(league);
        if (!rules || !rules->RestrictedFas)
            return;
        const QDate now = today();
        for (CPlayer* player : g_PlayerList) {
            if (!player || !listable(*player) || player->FranchiseId < 0 || !player->AwaitingAnswer)
                continue;
            // The league's own roster screen: only the players its clubs hold.
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const CLeague* organisationLeague = leagueOfTeam(organisation);
            if (organisationLeague != league)
                continue;
            const LeagueRules* own = rulesOf(organisationLeague);
            // The window includes its first day and excludes its last: with offer sheets from 15
            // June and free agency on 1 July, players are listed from 15 June to 30 June.
            if (!own || !(own->OfferSheetDate <= now) || !(own->FreeAgencyDate > now))
                continue;
            if (passesFilter(player) && entersLastYear(*player, player->GetContractAt(0)))
                g_PlayerResultList.append(player);
        }
        return;
    }
    case LEAGUE_LIST_TEAM_SIGNABLE: {
        const CTeam* team = CTeam::get(teamId);
        if (!team)
            return;
        const bool signable = g_CHelper && g_CHelper->filter.signable;
        // Counted once before the walk, as the number is the same for every player. When the
        // filter is not set to signable it never reads the count, so -1 will do.
        const int32_t overage = signable ? int32_t(team->CountOveragePlayers(false)) : -1;
        // The filter is told to skip its own signing check because maySign follows for the given
        // team. As the last test, it runs only for players who passed the others.
        for (CPlayer* player : g_PlayerList)
            if (player && listable(*player) && player->FranchiseId == -1 && passesFilter(player, true, overage)
                && maySign(team, player))
                g_PlayerResultList.append(player);
        return;
    }
    case LEAGUE_LIST_LEAGUE_SIGNABLE: {
        const int32_t leagueId = league ? league->GetId() : -1;
        for (CPlayer* player : g_PlayerList) {
            // Tested before each player, so the list never grows past the limit. Who gets in when
            // there are more is decided by the order of g_PlayerList.
            if (g_PlayerResultList.size() >= kLeagueSignableListLimit)
                return;
            if (!player || !listable(*player) || player->FranchiseId != -1)
                continue;
            // The check is made for a league and not for a club, hence the null team; without a
            // league the id passed on is -1.
            const bool leagueMaySign =
                !g_PlayerListServices.isSignableBy || g_PlayerListServices.isSignableBy(player, nullptr, leagueId);
            if (leagueMaySign && passesFilter(player))
                g_PlayerResultList.append(player);
        }
        return;
    }
    default:
        return;
    }
}

// Uses neither the user's filter nor the global lists, so it can be called while a collected list
// is still in use.
QVector<int32_t> listTeamPlayerIds(int32_t code, int32_t teamId)
{
    QVector<int32_t> ids;
    const CTeam* team = CTeam::get(teamId);
    // Only these two kinds are answered; any other code gives an empty result, like an unknown
    // team.
    if (!team || (code != PLAYER_LIST_ORGANISATION && code != PLAYER_LIST_RIGHTS_OUTSIDE))
        return ids;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->InRetiredList)
            continue;
        // The two kinds never overlap: a player of the team's organisation is left out of the
        // rights list even when the team also holds his league rights.
        if (code == PLAYER_LIST_ORGANISATION ? player->FranchiseId == teamId
                                             : player->FranchiseId != teamId &&
                                                   player->GetLeagueRightsTeam(team->GetLeagueId()) == teamId)
            ids.append(player->GetId());
    }
    return ids;
}
