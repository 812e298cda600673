// Releasing a player: he leaves the club he plays for and his organisation, with his signed contracts and,
// by his organisation's league rules, his rights.
#include "world/players/player.h"
#include "world/club_members.h"

#include "world/players/player_contract_support.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

void CPlayer::Release(bool released, bool keepRights)
{
    CTeam* club = contracts::clubOf(*this);
    CTeam* organisation = contracts::organisationOf(*this);
    CLeague* organisationLeague = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(organisationLeague);
    Contract* current = GetContract(false, false);

    // The franchise roster is found through the ids, so he leaves it before they are cleared.
    RemoveFromFranchiseRoster();
    setPlayerClub(*this, -1);
    setPlayerOrganisation(*this, -1);
    Dressed = false;
    ResetHappiness();
    PendingTeam = -1;
    JerseyNumber = 0;
    RosterStatus = 0;
    SecondRole = 0;

    if (club) {
        club->RemoveCaptain(id);
        club->RemoveFromLines(id);
    }
    if (organisationLeague) {
        organisationLeague->RemoveFromWaivers(id);
        organisationLeague->RemoveFromTradingBlock(this);
    }
    CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has been released.").arg(GetFullName()));
    if (club) {
        // Every entry: a roster list may hold him twice after a damaged save.
        club->rosterGoalies.removeAll(this);
        club->rosterDefencemen.removeAll(this);
        club->rosterForwards.removeAll(this);
    }
    AwaitingAnswer = false;

    if (rules && (rules->FreeAgents || released) && !keepRights) {
        SetLeagueRightsTeam(organisationLeague->GetId(), RIGHTS_RELEASED);
        UnrestrictedAtEnd = true;
    }

    const QDate today = contracts::today();
    if (current) {
        current->Status = CONTRACT_STATUS_ENDED;
        current->EndDate = today;
    } else if (Contract* tryout = GetTryoutContract()) {
        tryout->Status = CONTRACT_STATUS_ENDED;
        tryout->Type = CONTRACT_TYPE_RELEASED_TRYOUT;
    }
    if (Contract* next = GetContract(true, false)) {
        next->Status = CONTRACT_STATUS_ENDED;
        next->EndDate = today;
    }
    ClearChosenOffers();

    if (organisationLeague) {
        if (released)
            AddTransaction(TRANSACTION_RELEASE, id, -1, organisation->GetId(), QObject::tr("Released"), -1);
        else
            AddTransaction(TRANSACTION_CONTRACT_ENDED, id, -1, organisation->GetId(), QString(), -1);
    }
}
