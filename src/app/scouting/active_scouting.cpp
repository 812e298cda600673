// Active scouting: the club's scouts and their scouted players, the content entries, and the player quick actions.
#include "app/scouting/active_scouting.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "commands/staff_commands.h"
#include "commands/trade_commands.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QObject>
#include <algorithm>

namespace {

// Free functions inherit no tr() of their own, so this one forwards to QObject's, and the texts
// below are looked up in the translation context "QObject".
QString tr(const char* text)
{
    return QObject::tr(text);
}

// Looked up afresh on each call, so a change of g_CurrentManagerIndex counts at once. Callers must
// be ready for null.
CPersonal* manager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// Null both when there is no manager and when his team id names no team; callers test the result
// before they use it.
CTeam* managerTeam()
{
    const CPersonal* m = manager();
    return m ? CTeam::get(m->GetTeamId()) : nullptr;
}

bool onManagersTeam(const CPlayer& player, const CTeam& team)
{
    return player.FranchiseId == team.id;
}

// True only when the club has a league, that league counts the player as a foreigner for this
// club, and the club's own limit check fails. A club without a league has no limit here.
bool foreignerLimitReached(const CPlayer& player, const CTeam& team)
{
    const CLeague* league = CLeague::get(team.GetLeagueId());
    return league && league->IsPlayerForeigner(&player, &team) && !team.CheckForeignerLimit();
}

}  // namespace

QList<CPersonal*> clubScouts(const CTeam& club)
{
    QList<CPersonal*> scouts;
    // Empty places in the global list are stepped over before anything is read from them.
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->GetTeamId() == club.id && person->job == JOB_SCOUT)
            scouts.append(person);
    // std::sort does not keep equal elements in their order, so the id decides between scouts of
    // the same name and the list comes out the same each time.
    std::sort(scouts.begin(), scouts.end(), [](const CPersonal* a, const CPersonal* b) {
        const QString left = a->GetFullName();
        const QString right = b->GetFullName();
        return left != right ? left < right : a->id < b->id;
    });
    return scouts;
}

QList<CPlayer*> activeScoutingPlayers(const CTeam* shown, const CTeam* ownTeam, int32_t scoutId,
                                      const ScoutedPlayerFilter& filter)
{
    QList<CPlayer*> players;
    // A negative id means that no scout is chosen and is not looked up at all.
    const CPersonal* scout = scoutId >= 0 ? CPersonal::get(scoutId) : nullptr;
    // The clubs are compared by address, so both arguments must point to the same team object, not
    // merely to teams with equal ids.
    if (!shown || !ownTeam || shown != ownTeam || !scout)
        return players;
    for (int32_t id : scout->scoutedPlayers) {
        CPlayer* player = CPlayer::get(id);
        // An empty filter lets everyone through; it is tested first because calling an empty
        // std::function throws. The filter runs last, so it only sees players that exist.
        if (player && !player->IsSlotFree() && (!filter || filter(*player)))
            players.append(player);
    }
    return players;
}

QString scoutedCountText(int count)
{
    return tr("Number of players: %1").arg(count);
}

QList<ScoutingContentEntry> activeScoutingContents(bool fogOfWar)
{
    // The second value, not the position or the label, identifies an entry: Contract has kind 19
    // but stands second, and without Fog of War "Goalie Ratings" appears twice, as kinds 5 and 10.
    // Kind -1 with an empty label is a separator.
    QList<ScoutingContentEntry> entries{{"Info", 0, 19, false, false, true},
                                        {"Contract", 19, 16, false, false, false},
                                        {"Health Status", 3, 9, false, false, false},
                                        {"", -1, 0, false, false, false},
                                        {"Skater Ratings", 4, 14, false, false, false},
                                        {"Goalie Ratings", 5, 12, false, false, false},
                                        {"", -1, 0, false, false, false}};
    // The list has 14 entries with Fog of War and 21 without it: these six and the separator
    // further down make the difference. Row numbers therefore shift with the flag.
    if (!fogOfWar)
        entries << ScoutingContentEntry{"Mental Ratings", 6, 12, false, false, false}
                << ScoutingContentEntry{"Physical Ratings", 7, 10, false, false, false}
                << ScoutingContentEntry{"Offensive Ratings", 8, 10, false, false, false}
                << ScoutingContentEntry{"Defensive Ratings", 9, 10, false, false, false}
                << ScoutingContentEntry{"Goalie Ratings", 10, 16, false, false, false}
                << ScoutingContentEntry{"", -1, 0, false, false, false};
    entries << ScoutingContentEntry{"Stats: Summary", 11, 19, true, true, true}
            << ScoutingContentEntry{"Stats: Offense", 12, 19, true, true, false}
            << ScoutingContentEntry{"Stats: Defense", 13, 19, true, true, false}
            << ScoutingContentEntry{"Stats: Penalties", 14, 19, true, true, false};
    if (!fogOfWar)
        entries << ScoutingContentEntry{"", -1, 0, false, false, false};
    entries << ScoutingContentEntry{"Stats: Time On Ice", 15, 19, true, false, false}
            << ScoutingContentEntry{"Goalie Stats", 18, 18, true, false, false}
            << ScoutingContentEntry{"Draft Info", 21, 9, false, false, false};
    return entries;
}

QuickActionPlan quickActionPlan(CPlayer* player)
{
    QuickActionPlan plan;
    const CPersonal* m = manager();
    CTeam* team = managerTeam();
    if (!player || !m)
        return plan;
    // quickToggleShortlist asks the same question with the same -1, so the entry's text and what
    // the click does agree.
    plan.onShortlist = m->IsOnShortlist(player, -1);
    plan.shortlistText = plan.onShortlist ? tr("Remove From Shortlist") : tr("Add To Shortlist");
    // The shortlist part is already filled in, so a manager without a team, a player on a tryout
    // contract or a job other than 0 and 1 still gets that entry, only without an offer.
    if (!team || player->GetTryoutContract() || (m->job != 0 && m->job != 1))
        return plan;
    const bool own = onManagersTeam(*player, *team);
    // The order decides: a player of another club who cannot be signed but could be both traded
    // and transferred gets TradeOffer. The manager's own player gets a contract entry only if he
    // can be signed, otherwise no offer.
    if (team->CanSignPlayer(player, true))
        plan.offer = QuickOffer::OfferContract;
    else if (!own && team->IsTradePossible(player))
        plan.offer = QuickOffer::TradeOffer;
    else if (!own && team->IsTransferPossible(player))
        plan.offer = QuickOffer::TransferOffer;
    else if (!own)
        plan.offer = QuickOffer::OfferContract;  // its check tells why no contract can be offered
    switch (plan.offer) {
    case QuickOffer::OfferContract: plan.offerText = tr("Offer Contract"); break;
    case QuickOffer::TradeOffer: plan.offerText = tr("Trade Offer"); break;
    case QuickOffer::TransferOffer: plan.offerText = tr("Transfer Offer"); break;
    case QuickOffer::None: break;
    }
    return plan;
}

// Checks everything itself instead of relying on the plan, which also shows the contract entry for
// players who cannot be signed. Without a player, manager or team the result stays empty, with no
// message; other refusals carry one.
QuickActionResult quickOfferContract(CPlayer* player)
{
    QuickActionResult result;
    const CPersonal* m = manager();
    if (!player || !m)
        return result;
    if (m->aiTransactions) {
        result.message = tr("Manage Transactions is set to AI!");
        return result;
    }
    CTeam* team = managerTeam();
    if (!team)
        return result;
    // Only a player from elsewhere is turned away here, with the team's own reason as the message.
    // One already on the manager's team goes on to the foreigner check.
    if (!team->CanSignPlayer(player, true) && !onManagersTeam(*player, *team)) {
        result.message = team->CheckPlayerSigning(player);
        return result;
    }
    if (foreignerLimitReached(*player, *team)) {
        result.message = tr("Too many Foreigners on the Active Roster.");
        return result;
    }
    // Set only after every check has passed, so a refusal leaves the selected player as it was.
    g_SelectedPlayerId = player->id;
    result.openContract = true;
    return result;
}

namespace {

// The trade (transfer) offer of the command, or its refusal as the message.
QuickActionResult quickOffer(CPlayer* player, bool transfer)
{
    QuickActionResult result;
    CTeam* team = managerTeam();
    if (!player || !team)
        return result;
    // The command writes the offer's id straight into the result.
    const CommandResult opened = commands::openTradeOffer(*player, team, transfer, &result.offerId);
    if (!opened) {
        result.message = opened.reason;
        // A refusal must not carry an id, whatever the command may have written there.
        result.offerId = -1;
        return result;
    }
    result.openTrade = true;
    return result;
}

}  // namespace

QuickActionResult quickTradeOffer(CPlayer* player)
{
    return quickOffer(player, false);
}

QuickActionResult quickTransferOffer(CPlayer* player)
{
    return quickOffer(player, true);
}

CommandResult quickToggleShortlist(CPlayer* player)
{
    CPersonal* m = manager();
    if (!player)
        return CommandResult::refused(tr("This player is no longer in the game."));
    if (!m)
        return CommandResult::refused(tr("You need a manager of your own to keep a shortlist."));
    // Tested before any list is made, so a click either removes or adds, never both.
    if (m->IsOnShortlist(player, -1))
        return commands::removeFromShortlists(*m, *player);
    // The add below goes to list 0, so one must exist first; if it cannot be made, that refusal is
    // the answer.
    if (m->shortlists.isEmpty()) {
        const CommandResult made = commands::createShortlist(*m, tr("Shortlist"));
        if (!made)
            return made;
    }
    return commands::addToShortlist(*m, 0, *player);
}
