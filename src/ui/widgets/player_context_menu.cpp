// PlayerContextMenu: the items of the decision table as menu entries with their texts and disabled states.
#include "ui/widgets/player_context_menu.h"

#include "app/navigation/app_globals.h"
#include "app/widgets/player_menu_plan.h"
#include "database/database.h"
#include "ui/skin_images.h"
#include "app/navigation/screen_request.h"
#include "ui/widgets/request_entries.h"
#include "world/personal.h"
#include "world/shortlist.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team_roster_support.h"
#include "world/tournaments/tournament.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QMetaObject>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <algorithm>

namespace {

// The captain's and the assistants' stars.
QPixmap goldStar()
{
    return starIcon(true);
}

QPixmap silverStar()
{
    return starIcon(false);
}

struct ItemText
{
    PlayerMenuItem item;
    const char* text;
    bool submenu;
    QPixmap (*icon)();  // the skin's icon; none for null
};

const ItemText kTexts[] = {
    {PlayerMenuItem::Header, QT_TRANSLATE_NOOP("PlayerContextMenu", "PLAYER MENU"), false, nullptr},
    {PlayerMenuItem::AssignScout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign Scout"), true, assignScoutIcon},
    {PlayerMenuItem::ChangePosition, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Position"), true, changePositionIcon},
    {PlayerMenuItem::ChangeJerseyNumber, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Jersey Number"), true, changeJerseyNumberIcon},
    {PlayerMenuItem::ChangeMajorRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Major Role"), true, changeTeamRoleIcon},
    {PlayerMenuItem::ChangeSupplementaryRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Supplementary Role"),
     true, changeTeamRoleIcon},
    {PlayerMenuItem::AddToShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add To Shortlist"), true, addToShortlistIcon},
    {PlayerMenuItem::RemoveFromShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Shortlist"), true, removeFromShortlistIcon},
    {PlayerMenuItem::ReplaceWith, QT_TRANSLATE_NOOP("PlayerContextMenu", "Replace With..."), true, dressedIcon},
    {PlayerMenuItem::RemoveFromLines, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Lines"), false, scratchPlayerIcon},
    {PlayerMenuItem::MakeTradeEligible, QT_TRANSLATE_NOOP("PlayerContextMenu", "Make player trade eligible"), false, nullptr},
    {PlayerMenuItem::AppointCaptain, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Captain"), false, goldStar},
    {PlayerMenuItem::AppointAssistantOne, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 1"), false, silverStar},
    {PlayerMenuItem::AppointAssistantTwo, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 2"), false, silverStar},
    {PlayerMenuItem::ScratchPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Scratch Player"), false, scratchPlayerIcon},
    {PlayerMenuItem::DressPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Dress Player"), false, dressedIcon},
    {PlayerMenuItem::RemoveFromTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Trade Block"), false, removeFromTradeBlockIcon},
    {PlayerMenuItem::PlaceOnTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Place On Trade Block"), false, placeOnTradeBlockIcon},
    {PlayerMenuItem::BuyoutRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Buyout Rights"), false, buyoutRightsIcon},
    {PlayerMenuItem::ComplianceBuyout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Compliance Buyout"), false, lapsePlayerRightsIcon},
    {PlayerMenuItem::LapsePlayerRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Lapse Player Rights"), false, lapsePlayerRightsIcon},
    {PlayerMenuItem::ShopPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Shop Player (%1/3)"), false, buyoutRightsIcon},
    {PlayerMenuItem::RenewContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Renew Contract"), false, renewContractIcon},
    {PlayerMenuItem::OfferContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Offer Contract"), false, renewContractIcon},
    {PlayerMenuItem::TradeOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Trade Offer"), false, tradeOfferIcon},
    {PlayerMenuItem::TransferOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Transfer Offer"), false, tradeOfferIcon},
    {PlayerMenuItem::RemoveOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Offer"), false, removeOfferIcon},
    {PlayerMenuItem::ToActiveRoster, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Active Roster"), false, toActiveRosterIcon},
    {PlayerMenuItem::ToInjuryList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Injury List"), false, toInjuryListIcon},
    {PlayerMenuItem::ToMajorTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), false, moveToMajorIcon},
    {PlayerMenuItem::ToFarmTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), false, toFarmTeamIcon},
    {PlayerMenuItem::AssignToLoanTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign to %1 (%2)"), false, toFarmTeamIcon},
    {PlayerMenuItem::ToReserveList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Reserve List"), false, toReserveListIcon},
    {PlayerMenuItem::ClaimPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Claim Player"), false, claimPlayerIcon},
    {PlayerMenuItem::WithdrawClaim, QT_TRANSLATE_NOOP("PlayerContextMenu", "Withdraw Claim"), false, withdrawClaimIcon},
    {PlayerMenuItem::AddToNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add Player"), false, nullptr},
    {PlayerMenuItem::RemoveFromNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Player"), false, nullptr},
};

const ItemText* textOf(PlayerMenuItem item)
{
    for (const ItemText& row : kTexts)
        if (row.item == item)
            return &row;
    return nullptr;
}

// Major roles in the menu's order, with their player-type values.
struct Choice
{
    int value;
    const char* text;
};
const Choice kMajorRoles[] = {
    {0, QT_TRANSLATE_NOOP("PlayerContextMenu", "None")},
    {1, QT_TRANSLATE_NOOP("PlayerContextMenu", "Offensive Forward")},
    {2, QT_TRANSLATE_NOOP("PlayerContextMenu", "Playmaker")},
    {3, QT_TRANSLATE_NOOP("PlayerContextMenu", "Goalscorer")},
    {4, QT_TRANSLATE_NOOP("PlayerContextMenu", "Power Forward")},
    {6, QT_TRANSLATE_NOOP("PlayerContextMenu", "Two-Way Forward")},
    {10, QT_TRANSLATE_NOOP("PlayerContextMenu", "Checking Forward")},
    {7, QT_TRANSLATE_NOOP("PlayerContextMenu", "Agitator")},
    {8, QT_TRANSLATE_NOOP("PlayerContextMenu", "Enforcer")},
    {11, QT_TRANSLATE_NOOP("PlayerContextMenu", "Grinder")},
    {5, QT_TRANSLATE_NOOP("PlayerContextMenu", "Offensive Defenceman")},
    {9, QT_TRANSLATE_NOOP("PlayerContextMenu", "Two-Way Defenceman")},
    {12, QT_TRANSLATE_NOOP("PlayerContextMenu", "Defensive Defenceman")},
    {13, QT_TRANSLATE_NOOP("PlayerContextMenu", "Starting Goalie")},
    {14, QT_TRANSLATE_NOOP("PlayerContextMenu", "Backup Goalie")},
};
const char* const kSupplementaryRoles[] = {
    QT_TRANSLATE_NOOP("PlayerContextMenu", "None"),          QT_TRANSLATE_NOOP("PlayerContextMenu", "Franchise Player"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Star Player"),   QT_TRANSLATE_NOOP("PlayerContextMenu", "Leader"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Blue-Chip Prospect"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Prospect"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Fringe Prospect"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Policeman"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Depth"),
};
const char* const kPositions[] = {
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Goalie"),    QT_TRANSLATE_NOOP("PlayerContextMenu", "Left Defense"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Right Defense"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Left Wing"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Center"),    QT_TRANSLATE_NOOP("PlayerContextMenu", "Right Wing"),
};

QString leagueAbbreviation(const CTeam* team)
{
    const CLeague* league = roster::leagueOf(team);
    return league ? league->GetAbbreviation() : QString();
}


}  // namespace

PlayerContextMenu::PlayerContextMenu(QWidget* parent) : QMenu(parent)
{
    // An entry whose screen is not built yet tells so in its tool tip.
    setToolTipsVisible(true);
}

PlayerContextMenu* PlayerContextMenu::forScreen(QWidget* screen)
{
    auto* menu = new PlayerContextMenu(screen);
    // string connect: the screen may be of any class; its updateScreen slot is found by name.
    if (screen->metaObject()->indexOfSlot("updateScreen()") >= 0)
        connect(menu, SIGNAL(updateActiveSceen()), screen, SLOT(updateScreen()));
    return menu;
}

CPlayer* PlayerContextMenu::player() const { return CPlayer::get(m_playerId); }
CTeam* PlayerContextMenu::team() const { return CTeam::get(m_teamId); }
CTeam* PlayerContextMenu::franchise() const { return CTeam::get(m_franchiseId); }
CTeam* PlayerContextMenu::userTeam() const { return CTeam::get(m_userTeamId); }
CLeague* PlayerContextMenu::league() const { return roster::leagueOf(franchise()); }
CPersonal* PlayerContextMenu::manager() const { return CPersonal::get(m_managerIndex); }

Contract* PlayerContextMenu::contract() const
{
    CPlayer* p = player();
    return p ? p->GetContract(false, false) : nullptr;
}

bool PlayerContextMenu::rebuild(CTournament* tournament)
{
    clear();
    m_playerId = g_SelectedPlayerId;
    m_managerIndex = g_CurrentManagerIndex;
    CPlayer* p = player();
    PlayerMenuFacts facts;
    CTeam* national = tournament ? CTeam::getNational(g_CurrentTeam) : nullptr;
    if (p && national && national->IsHumanControlled()) {
        // Only the player and the manager are taken afresh; the club-mode teams keep their last values.
        m_nationalTeamIndex = g_CurrentTeam;
        facts.playerExists = true;
        facts.nationalMode = true;
        facts.onNationalRoster = national->IsOnNationalRoster(p);
        facts.rosterStatus = p->RosterStatus;
        const QDate today = roster::today();
        const QDate start = tournament->GetStartDate();
        facts.nationalRemovalAllowed =
            today == start || (today > start && p->GetInjuryId() != -1 && !p->IsGameAvailable());
    } else {
        facts = gatherPlayerMenuFacts(m_playerId, m_managerIndex);
        if (p) {
            m_teamId = p->GetTeamId();
            m_franchiseId = p->GetFranchiseId();
            const CPersonal* boss = manager();
            m_userTeamId = boss ? boss->GetTeamId() : -1;
        }
    }
    const QVector<PlayerMenuEntry> entries = planPlayerMenu(facts);
    for (const PlayerMenuEntry& entry : entries) {
        if (entry.item == PlayerMenuItem::Separator) {
            addSeparator();
            continue;
        }
        const ItemText* row = textOf(entry.item);
        if (!row)
            continue;
        QString text = tr(row->text);
        // The menus of the national team carry no icons.
        const QIcon icon = row->icon && !facts.nationalMode ? QIcon(row->icon()) : QIcon();
        QAction* action = nullptr;
        if (row->submenu) {
            auto* sub = new QMenu(text, this);
            fillSubmenu(sub, int(entry.item));
            action = addMenu(sub);
            action->setIcon(icon);
        } else {
            const CTeam* org = franchise();
            switch (entry.item) {
            case PlayerMenuItem::ShopPlayer:
                text = manager() ? text.arg(manager()->shopUses) : QString();
                break;
            case PlayerMenuItem::ToMajorTeam:
                text = text.arg(org ? org->GetAbbreviation() : QString(), leagueAbbreviation(org));
                break;
            case PlayerMenuItem::ToFarmTeam: {
                const CTeam* farm = org ? CTeam::get(org->GetFarmTeam(entry.farm)) : nullptr;
                text = text.arg(farm ? farm->GetAbbreviation() : QString(), leagueAbbreviation(farm));
                break;
            }
            case PlayerMenuItem::AssignToLoanTeam: {
                const Contract* c = contract();
                const CTeam* loan = c ? CTeam::get(c->JuniorTeamId) : nullptr;
                text = text.arg(loan ? loan->GetAbbreviation() : QString(), leagueAbbreviation(loan));
                break;
            }
            default:
                break;
            }
            action = addAction(icon, text);
            const int farm = entry.farm;
            switch (entry.item) {
            case PlayerMenuItem::RemoveFromLines: connect(action, &QAction::triggered, this, &PlayerContextMenu::RemoveFromLinesSlot); break;
            case PlayerMenuItem::MakeTradeEligible: connect(action, &QAction::triggered, this, &PlayerContextMenu::MakeTradeEligible); break;
            case PlayerMenuItem::AppointCaptain: connect(action, &QAction::triggered, this, &PlayerContextMenu::AppointCaptainSlot); break;
            case PlayerMenuItem::AppointAssistantOne: connect(action, &QAction::triggered, this, &PlayerContextMenu::AppointAssistantOneSlot); break;
            case PlayerMenuItem::AppointAssistantTwo: connect(action, &QAction::triggered, this, &PlayerContextMenu::AppointAssistantTwoSlot); break;
            case PlayerMenuItem::ScratchPlayer: connect(action, &QAction::triggered, this, &PlayerContextMenu::ScratchPlayerSlot); break;
            case PlayerMenuItem::DressPlayer: connect(action, &QAction::triggered, this, &PlayerContextMenu::DressPlayerSlot); break;
            case PlayerMenuItem::RemoveFromTradeBlock: connect(action, &QAction::triggered, this, &PlayerContextMenu::RemoveFromTradeList); break;
            case PlayerMenuItem::PlaceOnTradeBlock: connect(action, &QAction::triggered, this, &PlayerContextMenu::PlaceOnTradeList); break;
            case PlayerMenuItem::BuyoutRights: connect(action, &QAction::triggered, this, &PlayerContextMenu::ReleasePlayerSlot); break;
            case PlayerMenuItem::ComplianceBuyout: connect(action, &QAction::triggered, this, &PlayerContextMenu::ComplianceBuyoutSlot); break;
            case PlayerMenuItem::LapsePlayerRights: connect(action, &QAction::triggered, this, &PlayerContextMenu::LapsePlayerRightsSlot); break;
            case PlayerMenuItem::ShopPlayer: connect(action, &QAction::triggered, this, &PlayerContextMenu::ShopPlayerSlot); break;
            case PlayerMenuItem::RenewContract: connect(action, &QAction::triggered, this, &PlayerContextMenu::RenewContractSlot); break;
            case PlayerMenuItem::OfferContract: connect(action, &QAction::triggered, this, &PlayerContextMenu::offerContractSlot); break;
            case PlayerMenuItem::TradeOffer: connect(action, &QAction::triggered, this, &PlayerContextMenu::openTradeOfferSlot); break;
            case PlayerMenuItem::TransferOffer: connect(action, &QAction::triggered, this, &PlayerContextMenu::openTransferSlot); break;
            case PlayerMenuItem::RemoveOffer: connect(action, &QAction::triggered, this, &PlayerContextMenu::RemoveOfferSlot); break;
            case PlayerMenuItem::ToActiveRoster: connect(action, &QAction::triggered, this, &PlayerContextMenu::MoveToActiveRoster); break;
            case PlayerMenuItem::ToInjuryList: connect(action, &QAction::triggered, this, &PlayerContextMenu::MoveToInjuryReserveList); break;
            case PlayerMenuItem::ToMajorTeam: connect(action, &QAction::triggered, this, &PlayerContextMenu::MoveToMajor); break;
            case PlayerMenuItem::ToFarmTeam: connect(action, &QAction::triggered, this, [this, farm] { MoveToMinor(farm); }); break;
            case PlayerMenuItem::AssignToLoanTeam: connect(action, &QAction::triggered, this, &PlayerContextMenu::LentPlayer); break;
            case PlayerMenuItem::ToReserveList: connect(action, &QAction::triggered, this, &PlayerContextMenu::MoveToReserveList); break;
            case PlayerMenuItem::ClaimPlayer: connect(action, &QAction::triggered, this, &PlayerContextMenu::OpenWaiverPickSlot); break;
            case PlayerMenuItem::WithdrawClaim: connect(action, &QAction::triggered, this, &PlayerContextMenu::RemoveWaiverPickSlot); break;
            case PlayerMenuItem::AddToNationalTeam: connect(action, &QAction::triggered, this, &PlayerContextMenu::AddToNationalTeamSlot); break;
            case PlayerMenuItem::RemoveFromNationalTeam: connect(action, &QAction::triggered, this, &PlayerContextMenu::RemoveFromNationalTeamSlot); break;
            default: break;
            }
        }
        action->setEnabled(entry.enabled && entry.item != PlayerMenuItem::Header);
        // The deal screens come later: until they answer, their entries stay disabled with the reason.
        switch (entry.item) {
        case PlayerMenuItem::RenewContract:
        case PlayerMenuItem::OfferContract:
            bindScreenRequest(action, ScreenRequest::contractOffer());
            break;
        case PlayerMenuItem::TradeOffer:
        case PlayerMenuItem::TransferOffer:
            bindScreenRequest(action, ScreenRequest::tradeOffer());
            break;
        default:
            break;
        }
        if (!row->submenu)
            action->setData(entry.farm);
    }
    return !entries.isEmpty();
}

void PlayerContextMenu::fillSubmenu(QMenu* menu, int itemValue)
{
    const auto item = PlayerMenuItem(itemValue);
    const auto add = [menu](const QString& text, int value) {
        QAction* action = menu->addAction(text);
        action->setData(value);
        return action;
    };
    CPlayer* p = player();
    CPersonal* boss = manager();
    switch (item) {
    case PlayerMenuItem::AssignScout: {
        const CTeam* user = userTeam();
        for (int i = 0; user && i < g_PersonalList.size(); ++i) {
            const CPersonal* scout = g_PersonalList.at(i);
            if (scout && scout->GetTeamId() == user->id && scout->job == 4 && scout->hasAssignment == 0)
                add(tr("Assign %1").arg(scout->GetFullName()), i);
        }
        if (menu->actions().isEmpty())
            add(tr("No scouts without assignment!"), -1)->setEnabled(false);
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::AssignScout);
        break;
    }
    case PlayerMenuItem::ChangePosition:
        for (int i = 0; i < 6; ++i)
            add(tr(kPositions[i]), i);
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::ChangePos);
        break;
    case PlayerMenuItem::ChangeJerseyNumber:
        if (const CTeam* t = team()) {
            QVector<int> free;
            for (int n = 1; n <= 99; ++n)
                if (t->IsJerseyNumberAvailable(uint16_t(n)))
                    free.append(n);
            // Ten numbers to a submenu: the whole list would run off the screen. A choice in a group's submenu
            // reaches this menu's triggered signal too.
            for (const JerseyNumberGroup& group : jerseyNumberGroups(free)) {
                auto* groupMenu = menu->addMenu(group.label);
                for (int n : group.numbers)
                    groupMenu->addAction(jerseyNumberText(n))->setData(n);
            }
        }
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::ChangeNumber);
        break;
    case PlayerMenuItem::ChangeMajorRole:
        for (const Choice& role : kMajorRoles)
            add(tr(role.text), role.value);
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::AssignRole);
        break;
    case PlayerMenuItem::ChangeSupplementaryRole:
        for (int i = 0; i < 9; ++i)
            add(tr(kSupplementaryRoles[i]), i);
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::AssignSupRole);
        break;
    case PlayerMenuItem::AddToShortlist:
    case PlayerMenuItem::RemoveFromShortlist: {
        const bool adding = item == PlayerMenuItem::AddToShortlist;
        for (int i = 0; boss && p && i < boss->shortlists.size(); ++i)
            if (boss->shortlists.at(i) && boss->IsOnShortlist(p, i) != adding)
                add(boss->shortlists.at(i)->name, i);
        connect(menu, &QMenu::triggered, this,
                adding ? &PlayerContextMenu::AddToShortlist : &PlayerContextMenu::RemoveFromShortlist);
        break;
    }
    case PlayerMenuItem::ReplaceWith: {
        const CTeam* t = team();
        if (!p || !t)
            break;
        // Only a player who can play takes his place: one whose injury keeps him out would be dressed hurt.
        QList<CPlayer*> candidates;
        for (CPlayer* other : qAsConst(g_PlayerList))
            if (other && other != p && !other->InRetiredList && !other->retired && other->GetTeamId() == t->id &&
                other->RosterStatus == 0 && other->IsSkater() == p->IsSkater() && other->IsGameAvailable())
                candidates.append(other);
        std::stable_sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
            if (a->Position != b->Position)
                return a->Position < b->Position;
            return a->GetLastName() < b->GetLastName();
        });
        for (const CPlayer* c : qAsConst(candidates))
            add(QStringLiteral("%1 %2 %3").arg(c->GetJerseyNumberText(), c->GetPositionShort(false), c->GetLastName()),
                c->id);
        connect(menu, &QMenu::triggered, this, &PlayerContextMenu::ReplaceWithSlot);
        break;
    }
    default:
        break;
    }
}

void PlayerContextMenu::openContextMenu(CTournament* to)
{
    if (rebuild(to))
        execMenuInWindow(this, QCursor::pos());
}

void PlayerContextMenu::openContextMenu()
{
    openContextMenu(nullptr);
}
