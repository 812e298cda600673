// The player context menu's actions: each item reaches its world change or its request, and the screen's relays.
#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/player_context_menu.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/roster_moves.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A screen the menu refreshes; what its items ask for goes to the window's navigator and dialog host.
class PlayerMenuActionsMenuScreen : public QWidget
{
    Q_OBJECT

public:
    int refreshes = 0;

public slots:
    void updateScreen() { ++refreshes; }
};

// A screen that declares none of the requests the menu makes.
class PlayerMenuActionsBareScreen : public QWidget
{
    Q_OBJECT
};

namespace {

// The action with this text, in the menu or one of its submenus; null when it is not offered.
QAction* findActionPlayerMenuActions(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (QMenu* sub = action->menu())
            if (QAction* found = findActionPlayerMenuActions(sub, text))
                return found;
    }
    return nullptr;
}

// The submenu of that title's item triggers the choice as the menu does.
bool choosePlayerMenuActions(QMenu* menu, const QString& submenu, const QString& text)
{
    QAction* item = findActionPlayerMenuActions(menu, submenu);
    QAction* choice = item && item->menu() ? findActionPlayerMenuActions(item->menu(), text) : nullptr;
    if (!choice)
        return false;
    emit item->menu()->triggered(choice);
    return true;
}

class PlayerMenuActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<rkv_test::FixtureWorld>(2);
        club = world->teams.at(0);
        other = world->teams.at(1);
        rules = world->rules;
        rules->DressedList = 20;
        rules->ActiveRoster = 23;
        rules->Trading = true;
        rules->MinorOption = false;
        manager = new CPersonal;
        manager->teamId = club->id;
        manager->job = 0;
        manager->shortlists.append(new Shortlist(QStringLiteral("Targets")));
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        own = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
        own->InjuryId = -1;
        own->AddContract();
        stranger = world->addFictionalPlayer(other, 0, POSITION_CENTRE, 5, 25);
        stranger->InjuryId = -1;
        screen = std::make_unique<PlayerMenuActionsMenuScreen>();
        menu = PlayerContextMenu::forScreen(screen.get());
    }
    void TearDown() override
    {
        screen.reset();
        g_PersonalList.removeAll(manager);
        qDeleteAll(manager->shortlists);
        manager->shortlists.clear();
        delete manager;
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        g_CurrentManagerIndex = -1;
        g_SelectedPlayerId = -1;
        g_CurrentTradeOfferId = -1;
        world.reset();
    }
    bool openFor(const CPlayer* player)
    {
        g_SelectedPlayerId = player->id;
        return menu->rebuild();
    }
    // On the league's waiver list, as the league's waiver move puts him.
    void waive(CPlayer* player)
    {
        world->league->m_vWaivers << player->id << 2;
        player->RosterStatus = 2;
    }
    bool trigger(const QString& text)
    {
        QAction* action = findActionPlayerMenuActions(menu, text);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    rkv_test::ConnectionGuard guard;
    std::unique_ptr<rkv_test::FixtureWorld> world;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    LeagueRules* rules = nullptr;
    CPersonal* manager = nullptr;
    CPlayer* own = nullptr;
    CPlayer* stranger = nullptr;
    std::unique_ptr<PlayerMenuActionsMenuScreen> screen;
    PlayerContextMenu* menu = nullptr;
};

TEST_F(PlayerMenuActions, ItemsReachTheirWorldChange)
{
    struct Case
    {
        const char* what;
        std::function<bool()> act;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"dress", [&] { return trigger(QStringLiteral("Dress Player")); },
         [&] { return own->Dressed && own->LineupChanged; }},
        {"scratch", [&] { return trigger(QStringLiteral("Scratch Player")); }, [&] { return !own->Dressed; }},
        {"captain", [&] { return trigger(QStringLiteral("Appoint Captain")); },
         [&] { return club->captain == own->id; }},
        {"first assistant", [&] { return trigger(QStringLiteral("Appoint Assistant 1")); },
         [&] { return club->firstAlternateCaptain == own->id && club->captain == -1; }},
        {"position", [&] { return choosePlayerMenuActions(menu, QStringLiteral("Change Position"), QStringLiteral("Right Wing")); },
         [&] { return own->Position == 5; }},
        {"major role", [&] { return choosePlayerMenuActions(menu, QStringLiteral("Change Major Role"), QStringLiteral("Grinder")); },
         [&] { return own->Role == 11; }},
        {"shortlist", [&] { return choosePlayerMenuActions(menu, QStringLiteral("Add To Shortlist"), QStringLiteral("Targets")); },
         [&] { return manager->IsOnShortlist(own, 0); }},
        {"off the shortlist",
         [&] { return choosePlayerMenuActions(menu, QStringLiteral("Remove From Shortlist"), QStringLiteral("Targets")); },
         [&] { return !manager->IsOnShortlist(own, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openFor(own));
        const int refreshes = screen->refreshes;
        ASSERT_TRUE(c.act());
        EXPECT_TRUE(c.done());
        EXPECT_EQ(screen->refreshes, refreshes + 1);
    }
}

TEST_F(PlayerMenuActions, DecisionsGoToTheRosterDialogWithTheirCode)
{
    RecordingDialogHost host;
    QList<QPair<int, int>>& asked = host.rosterLimits;
    struct Case
    {
        const char* text;
        int code;
        int team;
    };
    own->InjuryId = 0;  // injured: "To Injury List" is offered
    const Case cases[] = {
        {"Place On Trade Block", 8, club->id},
        {"To Injury List", 2, club->id},
        {"Buyout Rights", 14, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(openFor(own));
        ASSERT_TRUE(trigger(QString::fromLatin1(c.text)));
        EXPECT_EQ(asked, (QList<QPair<int, int>>{{c.code, c.team}}));
        asked.clear();
    }
    // The injured player cannot be dressed: the question 28 instead, and no change.
    ASSERT_TRUE(openFor(own));
    ASSERT_TRUE(trigger(QStringLiteral("Dress Player")));
    EXPECT_EQ(asked, (QList<QPair<int, int>>{{28, -1}}));
    EXPECT_FALSE(own->Dressed);
}

TEST_F(PlayerMenuActions, ClaimsAndOffersForAnotherClubsPlayer)
{
    RecordingDialogHost host;
    const QList<MessageRequest>& messages = host.messages;
    RecordingScreenNavigator navigator;
    // Claims through the menu's slots, of the stranger on the league's waivers: the full contract maximum refuses
    // the claim with the message.
    waive(stranger);
    rules->ContractMaximum = uint16_t(club->CountContracts(false));
    g_SelectedPlayerId = stranger->id;
    menu->rebuild();
    menu->OpenWaiverPickSlot();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).title, QStringLiteral("Waiver!"));
    EXPECT_EQ(messages.at(0).text, QStringLiteral("Contract Maximum limit reached."));
    EXPECT_FALSE(messages.at(0).longText);
    EXPECT_FALSE(club->CheckWaiverForPlayer(stranger->id));
    rules->ContractMaximum = 99;
    menu->OpenWaiverPickSlot();
    EXPECT_EQ(messages.at(1).text, QStringLiteral("%1 claimed!").arg(stranger->GetFullName()));
    EXPECT_TRUE(club->CheckWaiverForPlayer(stranger->id));
    menu->RemoveWaiverPickSlot();
    EXPECT_EQ(messages.at(2).text, QStringLiteral("Claim Removed"));
    EXPECT_FALSE(club->CheckWaiverForPlayer(stranger->id));

    // The trade offer: a second request reopens the first.
    menu->openTradeOfferSlot();
    ASSERT_EQ(navigator.requests.size(), 1);
    const int32_t first = navigator.last().item;
    ASSERT_GE(first, 0);
    menu->openTradeOfferSlot();
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::tradeOffer(first), ScreenRequest::tradeOffer(first)}));
    EXPECT_EQ(g_TradeOfferList.size(), 1);
}

TEST_F(PlayerMenuActions, MovesAskTheirQuestionForTheTarget)
{
    RecordingDialogHost host;
    QList<QPair<int, int>>& asked = host.rosterLimits;
    own->teamId = other->id;  // playing elsewhere: the move back to the organisation
    g_SelectedPlayerId = own->id;
    menu->rebuild();
    Contract* contract = own->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    contract->NoMovementClause = true;
    menu->MoveToMajor();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_NE(asked.at(0).first, 23);
    EXPECT_EQ(asked.at(0).second, club->id);
    EXPECT_EQ(menu->targetTeamId(), club->id);
    // No farm team: the minor move has no target and asks nothing.
    menu->MoveToMinor(1);
    EXPECT_EQ(asked.size(), 1);
    menu->MoveToMinor(9);
    EXPECT_EQ(asked.size(), 1);
}

// The menu's requests reach the window whatever the screen declares (the guard fails on a warning), on the roads
// the screen sets: the contract offer with or without the strip, the messages short or long.
TEST_F(PlayerMenuActions, RequestsReachTheWindowOnTheScreensRoads)
{
    PlayerMenuActionsBareScreen bare;
    PlayerContextMenu* plain = PlayerContextMenu::forScreen(&bare);
    RecordingScreenNavigator navigator;
    RecordingDialogHost host;
    g_SelectedPlayerId = own->id;
    ASSERT_TRUE(plain->rebuild());
    plain->RenewContractSlot();
    plain->PlaceOnTradeList();
    g_SelectedPlayerId = stranger->id;
    ASSERT_TRUE(plain->rebuild());
    ASSERT_TRUE(club->AddWaiverPick(stranger->id));
    plain->RemoveWaiverPickSlot();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::contractOffer(own->id)}));
    EXPECT_EQ(host.rosterLimits, (QList<QPair<int, int>>{{rostermoves::kPlaceOnTradeList, club->id}}));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_FALSE(host.messages.at(0).longText);

    navigator.clear();
    host.messages.clear();
    plain->setContractOfferWithStrip(true);
    plain->setLongMessages(true);
    g_SelectedPlayerId = own->id;
    ASSERT_TRUE(plain->rebuild());
    plain->RenewContractSlot();
    g_SelectedPlayerId = stranger->id;
    ASSERT_TRUE(plain->rebuild());
    ASSERT_TRUE(club->AddWaiverPick(stranger->id));
    plain->RemoveWaiverPickSlot();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::contractOffer(own->id).withStrip()}));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages.at(0).longText);
    EXPECT_EQ(host.messages.at(0).text, QStringLiteral("Claim Removed"));
}

TEST_F(PlayerMenuActions, ScoutAndJerseyNumberChoices)
{
    // A free scout of the user's club is offered and takes the player; no free scout leaves one disabled line.
    ASSERT_TRUE(openFor(stranger));
    QAction* none = findActionPlayerMenuActions(menu, QStringLiteral("No scouts without assignment!"));
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->isEnabled());
    auto* scout = new CPersonal;
    scout->teamId = club->id;
    scout->job = 4;
    scout->hasAssignment = 0;
    g_PersonalList.append(scout);
    ASSERT_TRUE(openFor(stranger));
    const int refreshes = screen->refreshes;
    EXPECT_TRUE(choosePlayerMenuActions(menu, QStringLiteral("Assign Scout"), QStringLiteral("Assign %1").arg(scout->GetFullName())));
    EXPECT_EQ(screen->refreshes, refreshes + 1) << "the scout's new job shows at once";
    EXPECT_EQ(scout->hasAssignment, 1);
    ASSERT_FALSE(scout->scoutCandidates.isEmpty());
    EXPECT_EQ(scout->scoutCandidates.first(), stranger->id);
    g_PersonalList.removeAll(scout);
    delete scout;

    // Jersey numbers need the commissioner mode; a free number is taken at once.
    ASSERT_TRUE(openFor(own));
    EXPECT_FALSE(findActionPlayerMenuActions(menu, QStringLiteral("Change Jersey Number"))->isEnabled());
    manager->commissionerMode = true;
    ASSERT_TRUE(openFor(own));
    QAction* numbers = findActionPlayerMenuActions(menu, QStringLiteral("Change Jersey Number"));
    ASSERT_TRUE(numbers->isEnabled());
    ASSERT_FALSE(numbers->menu()->actions().isEmpty());
    // The numbers come ten to a group's submenu, so that no list runs off the screen.
    for (QAction* group : numbers->menu()->actions()) {
        ASSERT_NE(group->menu(), nullptr) << qPrintable(group->text());
        EXPECT_LE(group->menu()->actions().size(), 10) << qPrintable(group->text());
        EXPECT_FALSE(group->menu()->actions().isEmpty()) << qPrintable(group->text());
    }
    QAction* lastGroup = numbers->menu()->actions().last();
    EXPECT_EQ(lastGroup->text(), QStringLiteral("#90 \u2013 #99"));
    QAction* last = lastGroup->menu()->actions().last();
    const int number = last->data().toInt();
    EXPECT_EQ(last->text(), number < 10 ? QStringLiteral("#0%1").arg(number) : QStringLiteral("#%1").arg(number));
    // Chosen in the group's submenu, as the user clicks it: the choice reaches the numbers' menu.
    last->trigger();
    EXPECT_EQ(int(own->JerseyNumber), number);
}

// The items' commands check the value an item carries: one outside the command's range changes nothing, marks
// no move of the manager's and refreshes nothing.
TEST_F(PlayerMenuActions, AValueTheCommandRefusesChangesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(QAction*)> slot;
        int value;
    };
    const Case cases[] = {
        {"number 0", [&](QAction* a) { menu->ChangeNumber(a); }, 0},
        {"number 100", [&](QAction* a) { menu->ChangeNumber(a); }, 100},
        {"position 6", [&](QAction* a) { menu->ChangePos(a); }, 6},
        {"major role 15", [&](QAction* a) { menu->AssignRole(a); }, 15},
        {"supplementary role 9", [&](QAction* a) { menu->AssignSupRole(a); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openFor(own));
        own->JerseyNumber = 12;
        own->LineupChanged = false;
        const int position = own->Position;
        const int role = own->Role;
        const int secondRole = own->SecondRole;
        const int refreshes = screen->refreshes;
        QAction choice(nullptr);
        choice.setData(c.value);
        c.slot(&choice);
        EXPECT_EQ(int(own->JerseyNumber), 12);
        EXPECT_EQ(own->Position, position);
        EXPECT_EQ(own->Role, role);
        EXPECT_EQ(own->SecondRole, secondRole);
        EXPECT_FALSE(own->LineupChanged);
        EXPECT_EQ(screen->refreshes, refreshes);
    }
}

// A menu the world has overtaken since it opened (he left the club, he is off the waivers, another road put him on
// the list, the rules closed the trades): the item's command refuses, the refusal is told and nothing changes.
TEST_F(PlayerMenuActions, AnItemTheWorldHasOvertakenTellsTheRefusal)
{
    RecordingDialogHost host;
    RecordingScreenNavigator navigator;
    waive(stranger);
    // A free scout of the club, offered by the menu; the last of the staff list.
    auto* scout = new CPersonal;
    scout->teamId = club->id;
    scout->job = 4;
    scout->hasAssignment = 0;
    g_PersonalList.append(scout);
    const QString assignScout = QStringLiteral("Assign %1").arg(scout->GetFullName());
    const auto scoutIdle = [&] { return scout->hasAssignment == 0 && scout->scoutCandidates.isEmpty(); };
    struct Case
    {
        const char* what;
        const CPlayer* player;
        std::function<void()> overtake;
        std::function<void()> act;
        QString title;
        QString text;
        std::function<bool()> unchanged;
        bool refreshed;  // the screen refreshes all the same
    };
    const Case cases[] = {
        {"captain of a club he left", own, [&] { own->teamId = other->id; },
         [&] { menu->AppointCaptainSlot(); }, QStringLiteral("Attention!"),
         QStringLiteral("%1 does not play for the club.").arg(own->GetFullName()),
         [&] { return club->captain == -1 && other->captain == -1; }, false},
        {"onto a list he is on", own, [&] { manager->AddToShortlist(0, own); },
         [&] { choosePlayerMenuActions(menu, QStringLiteral("Add To Shortlist"), QStringLiteral("Targets")); },
         QStringLiteral("Attention!"),
         QStringLiteral("%1 is on the shortlist Targets already.").arg(own->GetFullName()),
         [&] { return manager->shortlists.at(0)->players == QList<int32_t>{own->id}; }, false},
        {"a claim of a player off the waivers", stranger, [&] { world->league->RemoveFromWaivers(stranger->id); },
         [&] { menu->OpenWaiverPickSlot(); }, QStringLiteral("Waiver!"),
         QStringLiteral("%1 is not on waivers.").arg(stranger->GetFullName()),
         [&] { return !club->CheckWaiverForPlayer(stranger->id); }, true},
        {"a trade the rules no longer allow", stranger, [&] { rules->Trading = false; },
         [&] { menu->openTradeOfferSlot(); }, QStringLiteral("Attention!"),
         QStringLiteral("The rules allow no trade for %1 today.").arg(stranger->GetFullName()),
         [&] { return g_TradeOfferList.isEmpty() && navigator.requests.isEmpty(); }, false},
        {"a scout for a player his club has scouted to the full", stranger,
         [&] {
             auto* report = new ScoutReport;
             report->teamId = club->id;
             report->level = 4;
             stranger->ScoutReports.append(report);
         },
         [&] { choosePlayerMenuActions(menu, QStringLiteral("Assign Scout"), assignScout); },
         QStringLiteral("Attention!"), QStringLiteral("This player has already been heavily scouted."), scoutIdle,
         false},
        // Last: the scout leaves the staff list for good.
        {"a scout no longer on the staff list", own, [&] { g_PersonalList.removeAll(scout); },
         [&] { choosePlayerMenuActions(menu, QStringLiteral("Assign Scout"), assignScout); },
         QStringLiteral("Attention!"), QStringLiteral("There is no such scout."), scoutIdle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openFor(c.player));
        c.overtake();
        host.messages.clear();
        const int refreshes = screen->refreshes;
        c.act();
        EXPECT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages.value(0).title, c.title);
        EXPECT_EQ(host.messages.value(0).text, c.text);
        EXPECT_TRUE(c.unchanged());
        EXPECT_EQ(screen->refreshes, refreshes + (c.refreshed ? 1 : 0));
        own->teamId = club->id;
    }
    g_PersonalList.removeAll(scout);
    delete scout;
}

TEST_F(PlayerMenuActions, SlotsWithoutTheirObjectsDoNothing)
{
    RecordingDialogHost host;
    QList<QPair<int, int>>& asked = host.rosterLimits;
    RecordingScreenNavigator navigator;
    g_SelectedPlayerId = 99999;
    EXPECT_FALSE(menu->rebuild());
    menu->PlaceOnTradeList();
    menu->DressPlayerSlot();
    menu->AppointCaptainSlot();
    menu->OpenWaiverPickSlot();
    menu->openTradeOfferSlot();
    menu->AddToNationalTeamSlot();
    EXPECT_EQ(asked.size(), 0);
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(club->captain, -1);
    EXPECT_TRUE(g_TradeOfferList.isEmpty());
}


// The facts the menu reads from the world: the compliance-buyout day, the shop count and the trading deadline, the
// last contract year, the trade restriction of a waiver claim and the junior club a contract assigns him to.
TEST_F(PlayerMenuActions, ItsItemsFollowTheDatesCountsAndContractsOfTheWorld)
{
    RecordingDialogHost host;
    QList<QPair<int, int>>& asked = host.rosterLimits;
    const QDate today = g_WorldState->current_date;
    CLeague* league = world->league;
    auto enabled = [&](const QString& text) {
        QAction* action = findActionPlayerMenuActions(menu, text);
        return action && action->isEnabled();
    };

    // The compliance buyout: a capped top league, on its day only.
    league->m_dLevel = 1.0;
    rules->SalaryCap = 80000000;
    league->m_Date2 = today;
    ASSERT_TRUE(openFor(own));
    ASSERT_TRUE(trigger(QStringLiteral("Compliance Buyout")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).first, 27);
    asked.clear();
    league->m_Date2 = today.addDays(-1);  // used today
    ASSERT_TRUE(openFor(own));
    EXPECT_EQ(findActionPlayerMenuActions(menu, QStringLiteral("Compliance Buyout")), nullptr);
    league->m_Date2 = today;
    rules->SalaryCap = 0;
    ASSERT_TRUE(openFor(own));
    EXPECT_EQ(findActionPlayerMenuActions(menu, QStringLiteral("Compliance Buyout")), nullptr);
    ASSERT_TRUE(openFor(stranger));  // another club's player
    EXPECT_EQ(findActionPlayerMenuActions(menu, QStringLiteral("Compliance Buyout")), nullptr);

    // The shop shows the manager's uses; the third is the last, and the trading deadline closes it.
    rules->TradingDeadline = true;
    rules->SetTradingDeadlineDate(today);
    manager->shopUses = 2;
    ASSERT_TRUE(openFor(own));
    EXPECT_TRUE(enabled(QStringLiteral("Shop Player (2/3)")));
    ASSERT_TRUE(trigger(QStringLiteral("Shop Player (2/3)")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).first, 29);
    manager->shopUses = 3;
    ASSERT_TRUE(openFor(own));
    ASSERT_NE(findActionPlayerMenuActions(menu, QStringLiteral("Shop Player (3/3)")), nullptr);
    EXPECT_FALSE(enabled(QStringLiteral("Shop Player (3/3)")));
    manager->shopUses = 2;
    rules->SetTradingDeadlineDate(today.addDays(-1));
    ASSERT_TRUE(openFor(own));
    EXPECT_FALSE(enabled(QStringLiteral("Shop Player (2/3)")));

    // A contract in its last year is renewable from the club's extension date on.
    Contract& contract = own->Contracts.last();
    contract.Status = CONTRACT_STATUS_CURRENT;
    contract.TeamId = club->id;
    contract.Type = CONTRACT_TYPE_STANDARD;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        contract.SetSalary(slot, 0, -1);
    contract.SetSalary(int(contract.CurrentSeason), 0, 1000000);
    ASSERT_EQ(own->GetContractYearsLeft(true), 1);
    QDate opens;
    club->GetContractExtensionDate(opens);
    ASSERT_TRUE(opens.isValid());
    g_WorldState->current_date = opens.addDays(-1);
    ASSERT_TRUE(openFor(own));
    EXPECT_EQ(findActionPlayerMenuActions(menu, QStringLiteral("Renew Contract")), nullptr);
    g_WorldState->current_date = opens;
    ASSERT_TRUE(openFor(own));
    EXPECT_TRUE(enabled(QStringLiteral("Renew Contract")));
    g_WorldState->current_date = today;

    // Claimed off waivers with other claiming clubs waiting: he may be made trade eligible, unless the rules let
    // the claiming club trade him anyway.
    own->WaiverFlags[0] = true;
    own->WaiverFlags[1] = false;
    own->OfferTeams = {other->id};
    rules->OptionFlag2 = false;
    ASSERT_TRUE(openFor(own));
    EXPECT_NE(findActionPlayerMenuActions(menu, QStringLiteral("Make player trade eligible")), nullptr);
    rules->OptionFlag2 = true;
    ASSERT_TRUE(openFor(own));
    EXPECT_EQ(findActionPlayerMenuActions(menu, QStringLiteral("Make player trade eligible")), nullptr);
    own->WaiverFlags[0] = false;
    own->OfferTeams.clear();

    // Too old for a minor option: his move goes to the junior club his contract names, not to his own club.
    asked.clear();
    rules->MinorOption = true;
    rules->MinorOptionMaxAge = 20;
    contract.JuniorTeamId = other->id;
    ASSERT_FALSE(own->CanBeAssignedToAffiliate());
    const QString assign = QStringLiteral("Assign to %1 (%2)").arg(other->GetAbbreviation(), league->GetAbbreviation());
    ASSERT_TRUE(openFor(own));
    ASSERT_TRUE(trigger(assign));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).second, other->id);
    contract.JuniorTeamId = -1;
    ASSERT_TRUE(openFor(own));
    EXPECT_EQ(findActionPlayerMenuActions(menu, assign), nullptr);
    rules->MinorOption = false;
}

}  // namespace

#include "player_menu_actions_test.moc"

// "Replace With..." offers the players of his club who can play: one whose injury keeps him out is not offered,
// one whose injury lets him play is.
TEST_F(PlayerMenuActions, ReplaceWithOffersOnlyPlayersWhoCanPlay)
{
    own->Dressed = true;
    CPlayer* hurt = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
    hurt->InjuryId = 0;
    hurt->InjuryRecovering = false;
    CPlayer* playing = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
    playing->InjuryId = 0;
    playing->InjuryRecovering = true;
    playing->InjuryStage = 1;
    CPlayer* fit = world->addFictionalPlayer(club, 0, POSITION_CENTRE, 5, 25);
    fit->InjuryId = -1;
    for (CPlayer* p : {hurt, playing, fit})
        p->RosterStatus = 0;
    ASSERT_FALSE(hurt->IsGameAvailable());
    ASSERT_TRUE(playing->IsGameAvailable());
    ASSERT_TRUE(openFor(own));
    QAction* replace = findActionPlayerMenuActions(menu, QStringLiteral("Replace With..."));
    ASSERT_NE(replace, nullptr);
    ASSERT_NE(replace->menu(), nullptr);
    QList<int> offered;
    for (QAction* a : replace->menu()->actions())
        offered << a->data().toInt();
    EXPECT_FALSE(offered.contains(hurt->id)) << "an injured player who cannot play";
    EXPECT_TRUE(offered.contains(playing->id));
    EXPECT_TRUE(offered.contains(fit->id));
}
