// PlayerContextMenu: what its items do, on the player and teams of the opening that offered them.
#include "ui/widgets/player_context_menu.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "commands/player_commands.h"
#include "commands/roster_commands.h"
#include "commands/staff_commands.h"
#include "commands/trade_commands.h"
#include "database/database.h"
#include "world/personal.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team_roster_support.h"

#include <QtWidgets/QAction>

namespace {

int actionValue(const QAction* action)
{
    return action ? action->data().toInt() : -1;
}

}  // namespace

void PlayerContextMenu::setUserMove()
{
    if (CPlayer* p = player())
        (void)commands::noteUserMove(*p);  // never refused
}

void PlayerContextMenu::say(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                            const QString& help)
{
    if (m_longMessages)
        showLongMessageDialog(title, text, ok, cancel, help);
    else
        showMessageDialog(title, text, ok, cancel, help);
}

void PlayerContextMenu::RenewContractSlot()
{
    ScreenRequest offer = ScreenRequest::contractOffer(m_playerId);
    openScreen(offer.withStrip(m_contractOfferWithStrip));
}

DialogSubject PlayerContextMenu::rosterSubject() const
{
    // The menu's own player; the page's club and league of the moment of the click, for the top bar after the move.
    return DialogSubject::selection().withPlayer(m_playerId);
}

void PlayerContextMenu::askRoster(int code, const CTeam* t)
{
    askRosterLimit(code, t ? t->id : -1, rosterSubject());
}

void PlayerContextMenu::PlaceOnTradeList()
{
    if (!player())
        return;
    setUserMove();
    askRoster(rostermoves::kPlaceOnTradeList, franchise());
}

void PlayerContextMenu::RemoveFromTradeList()
{
    if (!player())
        return;
    setUserMove();
    askRoster(rostermoves::kRemoveFromTradeList, franchise());
}

void PlayerContextMenu::MoveToInjuryReserveList()
{
    if (!player())
        return;
    setUserMove();
    askRoster(rostermoves::kToInjuryList, franchise());
}

void PlayerContextMenu::MakeTradeEligible()
{
    if (!player())
        return;
    setUserMove();
    askRoster(rostermoves::kOfferToWaiverTeams, franchise());
}

void PlayerContextMenu::LapsePlayerRightsSlot()
{
    if (player())
        askRoster(rostermoves::kLapseRights, userTeam());
}

void PlayerContextMenu::ReleasePlayerSlot()
{
    if (player())
        askRoster(rostermoves::kRelease, nullptr);
}

void PlayerContextMenu::ComplianceBuyoutSlot()
{
    if (player())
        askRoster(rostermoves::kComplianceBuyout, nullptr);
}

void PlayerContextMenu::ShopPlayerSlot()
{
    if (player())
        askRoster(rostermoves::kShopPlayer, nullptr);
}

void PlayerContextMenu::MoveToActiveRoster()
{
    CPlayer* p = player();
    if (!p)
        return;
    setUserMove();
    m_iTargetTeamId = m_teamId;
    askRosterLimit(rostermoves::ActiveRosterCode(*p), team() ? m_teamId : -1, rosterSubject());
}

void PlayerContextMenu::MoveToReserveList()
{
    CPlayer* p = player();
    if (!p)
        return;
    setUserMove();
    const int code = rostermoves::ReserveListCode(*p);
    askRoster(code, code == rostermoves::kNoMinorOption ? franchise() : nullptr);
}

void PlayerContextMenu::MoveToMajor()
{
    m_iTargetTeamId = franchise() ? m_franchiseId : -1;
    MoveToTeam(false);
}

void PlayerContextMenu::MoveToMinor(int farm)
{
    const CTeam* org = franchise();
    m_iTargetTeamId = org && farm >= 1 && farm <= 8 ? org->GetFarmTeam(farm) : -1;
    MoveToTeam(true);
}

void PlayerContextMenu::LentPlayer()
{
    const Contract* c = contract();
    // The junior club his contract assigns him to; the contract's own club is his organisation.
    m_iTargetTeamId = c ? c->JuniorTeamId : -1;
    const CTeam* loan = CTeam::get(m_iTargetTeamId);
    if (loan && !loan->IsEligiblePlayer(player(), true, true)) {
        say(tr("Warning"),
            tr("Transaction not possible. The %1 have reached their foreigner limit.")
                .arg(loan->GetFullName()),
            QString(), tr("CANCEL"), QString());
        return;
    }
    MoveToTeam(true);
}

void PlayerContextMenu::MoveToTeam(bool minors_check)
{
    CPlayer* p = player();
    // The menu offers a move only towards an existing club; a slot reached without one does nothing.
    if (!p || !CTeam::get(m_iTargetTeamId))
        return;
    setUserMove();
    askRosterLimit(rostermoves::MoveToTeamCode(*p, m_iTargetTeamId, minors_check), m_iTargetTeamId,
                   rosterSubject());
}

void PlayerContextMenu::DressPlayerSlot()
{
    CPlayer* p = player();
    if (!p)
        return;
    const CommandResult dressed = commands::dressPlayer(*p);
    if (!dressed)
        askRoster(dressed.code, dressed.code == rostermoves::kInjured ? nullptr : team());
    emit updateActiveSceen();
}

void PlayerContextMenu::ScratchPlayerSlot()
{
    CPlayer* p = player();
    if (!p)
        return;
    (void)commands::scratchPlayer(*p);  // never refused
    emit updateActiveSceen();
}

void PlayerContextMenu::RemoveFromLinesSlot()
{
    CPlayer* p = player();
    CTeam* t = team();
    if (!p || !t)
        return;
    (void)commands::removeFromLines(*t, *p);  // never refused
    emit updateActiveSceen();
}

void PlayerContextMenu::ReplaceWithSlot(QAction* action)
{
    CTeam* t = team();
    const CPlayer* candidate = CPlayer::get(actionValue(action));
    if (!player() || !t || !candidate)
        return;
    g_SelectedPlayerId = m_playerId;
    // The menu lists other players only as candidates: he never replaces himself.
    (void)commands::replaceInLines(*t, *player(), *candidate);
    emit updateActiveSceen();
}

void PlayerContextMenu::ChangePos(QAction* action)
{
    CPlayer* p = player();
    if (!p || !commands::setPlayerPosition(*p, actionValue(action)))
        return;
    setUserMove();
    emit updateActiveSceen();
}

void PlayerContextMenu::ChangeNumber(QAction* action)
{
    CPlayer* p = player();
    if (!p || !commands::setJerseyNumber(*p, actionValue(action)))
        return;
    setUserMove();
    emit updateActiveSceen();
}

void PlayerContextMenu::AssignRole(QAction* action)
{
    CPlayer* p = player();
    if (!p || !commands::setPlayerRole(*p, actionValue(action)))
        return;
    setUserMove();
    emit updateActiveSceen();
}

void PlayerContextMenu::AssignSupRole(QAction* action)
{
    CPlayer* p = player();
    if (!p || !commands::setPlayerSecondRole(*p, actionValue(action)))
        return;
    setUserMove();
    emit updateActiveSceen();
}

void PlayerContextMenu::appoint(int slot)
{
    CPlayer* p = player();
    CTeam* t = team();
    if (!p || !t)
        return;
    const CommandResult appointed = commands::appointCaptain(*t, *p, slot);
    if (!appointed) {
        say(tr("Attention!"), appointed.reason, QString(), tr("CANCEL"), QString());
        return;
    }
    emit updateActiveSceen();
}

void PlayerContextMenu::AppointCaptainSlot() { appoint(0); }
void PlayerContextMenu::AppointAssistantOneSlot() { appoint(1); }
void PlayerContextMenu::AppointAssistantTwoSlot() { appoint(2); }

void PlayerContextMenu::AddToShortlist(QAction* action)
{
    CPersonal* boss = manager();
    const CPlayer* p = player();
    if (!boss || !p)
        return;
    const CommandResult added = commands::addToShortlist(*boss, actionValue(action), *p);
    if (!added) {
        say(tr("Attention!"), added.reason, QString(), tr("CANCEL"), QString());
        return;
    }
    emit updateActiveSceen();
}

void PlayerContextMenu::RemoveFromShortlist(QAction* action)
{
    CPersonal* boss = manager();
    const CPlayer* p = player();
    if (!boss || !p)
        return;
    const CommandResult removed = commands::removeFromShortlist(*boss, actionValue(action), *p);
    if (!removed) {
        say(tr("Attention!"), removed.reason, QString(), tr("CANCEL"), QString());
        return;
    }
    emit updateActiveSceen();
}

void PlayerContextMenu::AssignScout(QAction* action)
{
    const CPlayer* p = player();
    if (!p)
        return;
    const CommandResult sent = commands::sendScoutToPlayer(CPersonal::get(actionValue(action)), *p, userTeam());
    if (!sent) {
        say(tr("Attention!"), sent.reason, QString(), tr("CANCEL"), QString());
        return;
    }
    // The scout's new job shows on the screen's lists at once.
    emit updateActiveSceen();
}

void PlayerContextMenu::OpenWaiverPickSlot()
{
    const CPlayer* p = player();
    CTeam* user = userTeam();
    if (!p || !user)
        return;
    const CommandResult claimed = commands::claimOffWaivers(*user, *p);
    say(tr("Waiver!"), claimed ? tr("%1 claimed!").arg(p->GetFullName()) : claimed.reason, tr("OK"), QString(),
        QString());
    emit updateActiveSceen();
}

void PlayerContextMenu::RemoveWaiverPickSlot()
{
    const CPlayer* p = player();
    CTeam* user = userTeam();
    if (!p || !user)
        return;
    const CommandResult withdrawn = commands::withdrawWaiverClaim(*user, *p);
    say(tr("Waiver!"), withdrawn ? tr("Claim Removed") : withdrawn.reason, tr("OK"), QString(), QString());
    emit updateActiveSceen();
}

void PlayerContextMenu::RemoveOfferSlot()
{
    CPlayer* p = player();
    CTeam* user = userTeam();
    if (p && user && rostermoves::WithdrawContractOffer(*user, *p))
        emit updateActiveSceen();
}

bool PlayerContextMenu::foreignerRefusal()
{
    CPlayer* p = player();
    CTeam* user = userTeam();
    const CLeague* userLeague = roster::leagueOf(user);
    if (!p || !user || !userLeague || !userLeague->IsPlayerForeigner(p, user) || user->CheckForeignerLimit())
        return false;
    say(tr("Attention!"), tr("Too many Foreigners on the Active Roster."), QString(),
        tr("CANCEL"), QString());
    return true;
}

void PlayerContextMenu::offerContractSlot()
{
    CPlayer* p = player();
    CTeam* user = userTeam();
    if (!p || !user)
        return;
    if (!user->CanSignPlayer(p, true)) {
        say(tr("Attention!"), user->CheckPlayerSigning(p), QString(), tr("CANCEL"), QString());
        return;
    }
    if (!foreignerRefusal())
        RenewContractSlot();
}

void PlayerContextMenu::openOffer(bool transfer)
{
    const CPlayer* p = player();
    CTeam* user = userTeam();
    if (!p || !user)
        return;
    int32_t offerId = -1;
    const CommandResult opened = commands::openTradeOffer(*p, user, transfer, &offerId);
    if (!opened) {
        say(tr("Attention!"), opened.reason, QString(), tr("CANCEL"), QString());
        return;
    }
    openScreen(ScreenRequest::tradeOffer(offerId));
}

void PlayerContextMenu::openTradeOfferSlot() { openOffer(false); }
void PlayerContextMenu::openTransferSlot() { openOffer(true); }

void PlayerContextMenu::AddToNationalTeamSlot()
{
    CPlayer* p = player();
    CTeam* national = CTeam::getNational(m_nationalTeamIndex);
    if (!p || !national)
        return;
    switch (rostermoves::AddToNationalRoster(*national, *p)) {
    case rostermoves::kNationalSkaters:
        say(tr("Attention"), tr("Already 20 Skaters assigned."), tr("OK"), QString(), QString());
        return;
    case rostermoves::kNationalGoalies:
        say(tr("Attention"), tr("Already 3 Goalies assigned."), tr("OK"), QString(), QString());
        return;
    case rostermoves::kNationalAdded:
        break;
    }
    emit updateActiveSceen();
}

void PlayerContextMenu::RemoveFromNationalTeamSlot()
{
    CPlayer* p = player();
    CTeam* national = CTeam::getNational(m_nationalTeamIndex);
    if (p && national)
        rostermoves::RemoveFromNationalRoster(*national, *p);
    emit updateActiveSceen();
}
