// PlayerContextMenu: the items of the decision table as menu entries with their texts and disabled states.
#include "ui/widgets/player_context_menu.h"

#include "app/app_globals.h"
#include "app/player_menu_plan.h"
#include "database/database.h"

#include <QtGui/QCursor>

namespace {

struct ItemText
{
    PlayerMenuItem item;
    const char* text;
    bool submenu;
};

const ItemText kTexts[] = {
    {PlayerMenuItem::Header, QT_TRANSLATE_NOOP("PlayerContextMenu", "PLAYER MENU"), false},
    {PlayerMenuItem::AssignScout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign Scout"), true},
    {PlayerMenuItem::ChangePosition, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Position"), true},
    {PlayerMenuItem::ChangeJerseyNumber, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Jersey Number"), true},
    {PlayerMenuItem::ChangeMajorRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Major Role"), true},
    {PlayerMenuItem::ChangeSupplementaryRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Supplementary Role"),
     true},
    {PlayerMenuItem::AddToShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add To Shortlist"), true},
    {PlayerMenuItem::RemoveFromShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Shortlist"), true},
    {PlayerMenuItem::ReplaceWith, QT_TRANSLATE_NOOP("PlayerContextMenu", "Replace With..."), true},
    {PlayerMenuItem::RemoveFromLines, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Lines"), false},
    {PlayerMenuItem::MakeTradeEligible, QT_TRANSLATE_NOOP("PlayerContextMenu", "Make player trade eligible"), false},
    {PlayerMenuItem::AppointCaptain, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Captain"), false},
    {PlayerMenuItem::AppointAssistantOne, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 1"), false},
    {PlayerMenuItem::AppointAssistantTwo, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 2"), false},
    {PlayerMenuItem::ScratchPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Scratch Player"), false},
    {PlayerMenuItem::DressPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Dress Player"), false},
    {PlayerMenuItem::RemoveFromTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Trade Block"), false},
    {PlayerMenuItem::PlaceOnTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Place On Trade Block"), false},
    {PlayerMenuItem::BuyoutRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Buyout Rights"), false},
    {PlayerMenuItem::ComplianceBuyout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Compliance Buyout"), false},
    {PlayerMenuItem::LapsePlayerRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Lapse Player Rights"), false},
    {PlayerMenuItem::ShopPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Shop Player (%1/3)"), false},
    {PlayerMenuItem::RenewContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Renew Contract"), false},
    {PlayerMenuItem::OfferContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Offer Contract"), false},
    {PlayerMenuItem::TradeOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Trade Offer"), false},
    {PlayerMenuItem::TransferOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Transfer Offer"), false},
    {PlayerMenuItem::RemoveOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Offer"), false},
    {PlayerMenuItem::ToActiveRoster, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Active Roster"), false},
    {PlayerMenuItem::ToInjuryList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Injury List"), false},
    {PlayerMenuItem::ToMajorTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), false},
    {PlayerMenuItem::ToFarmTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), false},
    {PlayerMenuItem::AssignToLoanTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign to %1 (%2)"), false},
    {PlayerMenuItem::ToReserveList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Reserve List"), false},
    {PlayerMenuItem::ClaimPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Claim Player"), false},
    {PlayerMenuItem::WithdrawClaim, QT_TRANSLATE_NOOP("PlayerContextMenu", "Withdraw Claim"), false},
    {PlayerMenuItem::AddToNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add Player"), false},
    {PlayerMenuItem::RemoveFromNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Player"), false},
};

const ItemText* textOf(PlayerMenuItem item)
{
    for (const ItemText& row : kTexts)
        if (row.item == item)
            return &row;
    return nullptr;
}

}  // namespace

PlayerContextMenu::PlayerContextMenu(QWidget* parent) : QMenu(parent) {}

PlayerContextMenu* PlayerContextMenu::forScreen(QWidget* screen)
{
    auto* menu = new PlayerContextMenu(screen);
    connect(menu, SIGNAL(updateActiveSceen()), screen, SLOT(updateScreen()));
    connect(menu, SIGNAL(openRosterLimitDialog(int, int)), screen, SIGNAL(openRosterLimitDialog(int, int)));
    connect(menu, SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)), screen,
            SIGNAL(openMessageDialog(QString, QString, QString, QString, QString)));
    connect(menu, SIGNAL(openOfferContractScreen(bool)), screen, SIGNAL(openOfferContractScreen(bool)));
    connect(menu, SIGNAL(openTradeOfferScreen(bool)), screen, SIGNAL(openTradeOfferScreen(bool)));
    return menu;
}

bool PlayerContextMenu::rebuild()
{
    clear();
    const QVector<PlayerMenuEntry> entries =
        planPlayerMenu(gatherPlayerMenuFacts(g_SelectedPlayerId, g_CurrentManagerIndex));
    for (const PlayerMenuEntry& entry : entries) {
        if (entry.item == PlayerMenuItem::Separator) {
            addSeparator();
            continue;
        }
        const ItemText* row = textOf(entry.item);
        if (!row)
            continue;
        // The entries' own choices (scouts, numbers, roles, shortlists, team names) come with their actions.
        QAction* action = row->submenu ? addMenu(new QMenu(tr(row->text), this)) : addAction(tr(row->text));
        action->setEnabled(entry.enabled && entry.item != PlayerMenuItem::Header);
        action->setData(entry.farm);
    }
    return !entries.isEmpty();
}

void PlayerContextMenu::openContextMenu()
{
    if (rebuild())
        exec(QCursor::pos());
}
