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

// Major roles in the menu's order, with their player-type values.
struct Choice
{
    // Carried as the entry's data and handed to the command. The rows stand in display order, not
    // in order of value: "Checking Forward" is the seventh row but stands for 10, so a row's index
    // can't replace it.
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
// The index is the value passed on, so "Leader" is 3. Reordering the texts would change which role
// a choice assigns, and fillSubmenu counts to 9 by hand.
const char* const kSupplementaryRoles[] = {
    QT_TRANSLATE_NOOP("PlayerContextMenu", "None"),          QT_TRANSLATE_NOOP("PlayerContextMenu", "Franchise Player"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Star Player"),   QT_TRANSLATE_NOOP("PlayerContextMenu", "Leader"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Blue-Chip Prospect"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Prospect"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Fringe Prospect"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Policeman"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Depth"),
};
// The index is the position value a choice passes on, from 0 for "Goalie" to 5 for "Right Wing";
// fillSubmenu's loop bound of 6 must follow this table.
const char* const kPositions[] = {
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Goalie"),    QT_TRANSLATE_NOOP("PlayerContextMenu", "Left Defense"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Right Defense"), QT_TRANSLATE_NOOP("PlayerContextMenu", "Left Wing"),
    QT_TRANSLATE_NOOP("PlayerContextMenu", "Center"),    QT_TRANSLATE_NOOP("PlayerContextMenu", "Right Wing"),
};

// Reads the value that fillSubmenu stored in the chosen entry. A null action gives -1, but an
// action without data gives 0, which is a real choice in several submenus; an entry that can be
// chosen must therefore have its data set.
int actionValue(const QAction* action)
{
    return action ? action->data().toInt() : -1;
}

// Gives an empty text when no league is found, so that the label's second placeholder is still
// filled instead of showing as "%2".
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

// The screen becomes the menu's parent and deletes it, so the caller need not. It must not be
// null. The slot is looked up first because a string connect to a missing slot fails only at run
// time, with a warning.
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
// Taken from the franchise, not from the club he is with at the moment.
CLeague* PlayerContextMenu::league() const { return roster::leagueOf(franchise()); }
CPersonal* PlayerContextMenu::manager() const { return CPersonal::get(m_managerIndex); }

Contract* PlayerContextMenu::contract() const
{
    CPlayer* p = player();
    return p ? p->GetContract(false, false) : nullptr;
}

// Stores the ids of this opening, gathers the facts about the player, lets planPlayerMenu turn
// them into an ordered list of entries and builds an action for each one that has a row in the
// action table. The actions hold no pointers to game records: when one is triggered, act() looks
// the records up from the ids stored here.
bool PlayerContextMenu::rebuild(CTournament* tournament)
{
    clear();
    m_playerId = g_SelectedPlayerId;
    m_managerIndex = g_CurrentManagerIndex;
    CPlayer* p = player();
    PlayerMenuFacts facts;
    // With a tournament on view, g_CurrentTeam is read as the index of a national team.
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
        // On the starting day anyone may be removed; later only a player who has an injury and
        // isn't available. With a start on day 10, a healthy player can go on day 10 but not on
        // day 11, and before day 10 nobody can.
        facts.nationalRemovalAllowed =
            today == start || (today > start && p->GetInjuryId() != -1 && !p->IsGameAvailable());
    } else {
        // Also the way for a tournament whose national team is not run by a human. Without a
        // player the team ids stay as they were.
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
        const PlayerAction* row = playerAction(entry.item);
        if (!row)
            continue;
        QString text = playerActionLabel(entry.item, PlayerMenu::RightClick);
        // The menus of the national team carry no icons.
        const QString iconFile = playerActionIcon(entry.item, PlayerMenu::RightClick);
        const QIcon icon = !iconFile.isEmpty() && !facts.nationalMode ? QIcon(skinIcon(iconFile)) : QIcon();
        QAction* action = nullptr;
        // Copied out of the entry because the lambdas below run after this method has returned,
        // when the local list of entries is gone.
        const PlayerMenuItem kind = entry.item;
        const int farm = entry.farm;
        if (row->submenu) {
            auto* sub = new QMenu(text, this);
            fillSubmenu(sub, int(entry.item));
            // A choice in a submenu of the submenu (the numbers' groups) reaches this signal too.
            connect(sub, &QMenu::triggered, this, [this, kind](QAction* chosen) { act(kind, actionValue(chosen)); });
            action = addMenu(sub);
            action->setIcon(icon);
        } else {
            const CTeam* org = franchise();
            // Only these labels take arguments; the others are used as the table gives them. A
            // missing club yields an empty abbreviation rather than stopping the build.
            switch (entry.item) {
            case PlayerMenuItem::ShopPlayer:
                text = manager() ? text.arg(manager()->shopUses) : QString();
                break;
            case PlayerMenuItem::ToMajorTeam: {
                // Up to the manager's club (a farm club's own player offered it hears why not).
                const CTeam* major = userTeam() ? userTeam() : org;
                text = text.arg(major ? major->GetAbbreviation() : QString(), leagueAbbreviation(major));
                break;
            }
            case PlayerMenuItem::ToFarmTeam: {
                // The entry's own farm number picks the club, so several farm entries can stand in
                // one menu with different names.
                const CTeam* farmTeam = org ? CTeam::get(org->GetFarmTeam(entry.farm)) : nullptr;
                text = text.arg(farmTeam ? farmTeam->GetAbbreviation() : QString(), leagueAbbreviation(farmTeam));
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
            // An item without a command is shown but does nothing when clicked. The others pass -1
            // as the value, since there is no choice to report.
            if (row->run)
                connect(action, &QAction::triggered, this, [this, kind, farm] { act(kind, -1, farm); });
        }
        // A header stays disabled whatever the plan says. This comes before bindScreenRequest, so
        // that a state set there is not overwritten.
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
    // Judged by the plan, not by the actions made from it.
    return !entries.isEmpty();
}

// Fills one submenu with its choices and stores in each the value its command expects. What the
// value means depends on the item: an index, a jersey number, a role value or a player id.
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
        // The value is the scout's index in g_PersonalList, not an id. Without a user team the
        // loop ends at once and the disabled line below is shown.
        for (int i = 0; user && i < g_PersonalList.size(); ++i) {
            const CPersonal* scout = g_PersonalList.at(i);
            if (scout && scout->GetTeamId() == user->id && scout->job == 4 && scout->hasAssignment == 0)
                add(tr("Assign %1").arg(scout->GetFullName()), i);
        }
        if (menu->actions().isEmpty())
            add(tr("No scouts without assignment!"), -1)->setEnabled(false);
        break;
    }
    case PlayerMenuItem::ChangePosition:
        for (int i = 0; i < 6; ++i)
            add(tr(kPositions[i]), i);
        break;
    case PlayerMenuItem::ChangeJerseyNumber:
        if (const CTeam* t = team()) {
            QVector<int> free;
            // Both ends count: 1 and 99 are offered when free, 0 is not.
            for (int n = 1; n <= 99; ++n)
                if (t->IsJerseyNumberAvailable(uint16_t(n)))
                    free.append(n);
            // Ten numbers to a submenu: the whole list would run off the screen. A choice in a group's submenu
            // reaches this menu's triggered signal too.
            for (const JerseyNumberGroup& group : jerseyNumberGroups(free)) {
                auto* groupMenu = menu->addMenu(group.label);
                // Added to the group's menu directly, because the add helper would put the number
                // into the outer menu.
                for (int n : group.numbers)
                    groupMenu->addAction(jerseyNumberText(n))->setData(n);
            }
        }
        break;
    case PlayerMenuItem::ChangeMajorRole:
        for (const Choice& role : kMajorRoles)
            add(tr(role.text), role.value);
        break;
    case PlayerMenuItem::ChangeSupplementaryRole:
        for (int i = 0; i < 9; ++i)
            add(tr(kSupplementaryRoles[i]), i);
        break;
    case PlayerMenuItem::AddToShortlist:
    case PlayerMenuItem::RemoveFromShortlist: {
        // One test serves both items. If he is on lists 0 and 2 out of three, adding offers list 1
        // and removing offers lists 0 and 2. The value is the list's index, so skipped lists still
        // count.
        const bool adding = item == PlayerMenuItem::AddToShortlist;
        for (int i = 0; boss && p && i < boss->shortlists.size(); ++i)
            if (boss->shortlists.at(i) && boss->IsOnShortlist(p, i) != adding)
                add(boss->shortlists.at(i)->name, i);
        break;
    }
    case PlayerMenuItem::ReplaceWith: {
        const CTeam* t = team();
        if (!p || !t)
            break;
        // Only a player who can play takes his place: one whose injury keeps him out would be dressed hurt.
        QList<CPlayer*> candidates;
        // The candidates are of his present team, with roster status 0, and of his own kind: a
        // goalie is replaced by a goalie, a skater by a skater.
        for (CPlayer* other : qAsConst(g_PlayerList))
            if (other && other != p && !other->InRetiredList && !other->retired && other->GetTeamId() == t->id &&
                other->RosterStatus == 0 && other->IsSkater() == p->IsSkater() && other->IsGameAvailable())
                candidates.append(other);
        // By position first, then by last name; players equal in both keep their order from
        // g_PlayerList.
        std::stable_sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
            if (a->Position != b->Position)
                return a->Position < b->Position;
            return a->GetLastName() < b->GetLastName();
        });
        // Here the value is the player's id, since the sorted candidates have no index that would
        // mean anything to the command.
        for (const CPlayer* c : qAsConst(candidates))
            add(QStringLiteral("%1 %2 %3").arg(c->GetJerseyNumberText(), c->GetPositionShort(false), c->GetLastName()),
                c->id);
        break;
    }
    default:
        break;
    }
}

// The rebuild comes first at every opening, so the entries and stored ids belong to the player
// selected now. When it returns false nothing pops up.
void PlayerContextMenu::openContextMenu(CTournament* to)
{
    if (rebuild(to))
        execMenuInWindow(this, QCursor::pos());
}

// Passing no tournament makes rebuild take the club branch, even if a national team is on view.
void PlayerContextMenu::openContextMenu()
{
    openContextMenu(nullptr);
}
