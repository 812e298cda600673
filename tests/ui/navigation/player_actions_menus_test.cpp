// The player actions both menus offer, in the running program: for each action of the table that the right-click
// menu and the top bar's action menu share, a world where both offer it shows it under the table's label in each,
// and choosing it in either menu runs the same command or tells the same refusal.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/app_globals.h"
#include "app/widgets/player_actions.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/profile_world.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/player_context_menu.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

void settleBothMenus()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

// The entry of that text in the menu itself (not its submenus).
QAction* bothMenusEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The submenu's choice of that value, in the submenu or one of its groups.
QAction* bothMenusChoice(QMenu* submenu, int value)
{
    for (QAction* action : submenu->actions()) {
        if (QMenu* group = action->menu()) {
            if (QAction* found = bothMenusChoice(group, value))
                return found;
        } else if (action->data().toInt() == value && action->isEnabled()) {
            return action;
        }
    }
    return nullptr;
}

// What a choice did: the world's mark of the case, the roster questions and the messages.
struct BothMenusOutcome
{
    QString world;
    QList<QPair<int, int>> asked;
    QStringList messages;

    bool operator==(const BothMenusOutcome& o) const
    {
        return world == o.world && asked == o.asked && messages == o.messages;
    }
};

std::ostream& operator<<(std::ostream& os, const BothMenusOutcome& o)
{
    os << "world \"" << o.world.toStdString() << "\", asked";
    for (const auto& a : o.asked)
        os << " (" << a.first << ", " << a.second << ")";
    os << ", messages \"" << o.messages.join(QStringLiteral(" / ")).toStdString() << "\"";
    return os;
}

// The running program on the profile world, the human club 0 in its league's off-season, the manager in
// commissioner mode and with one idle scout.
class BothMenusShell
{
public:
    BothMenusShell()
    {
        window = shell.start();
        base = shell.baseScreen();
        base->closeDialog();
        settleBothMenus();
        world = std::make_unique<rkv_test::ProfileWorld>();
        database = std::make_unique<DATABASE>(QStringLiteral("Both Menus.lg"));
        database->m_bGameLoaded = true;
        g_DATABASE = database.get();
        world->club0->humanTeam = true;
        world->manager->humanManager = true;
        world->manager->commissionerMode = true;
        world->world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        world->world.rules->Trading = true;
        world->world.rules->DressedList = 40;
        world->world.rules->MinorOption = false;
        world->world.rules->ContractMaximum = 99;  // room for a waiver claim
        base->showUpperArea(true);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        g_CurrentTeam = world->club0->id;
        scout = new CPersonal;
        scout->job = JOB_SCOUT;
        scout->teamId = world->club0->id;
        first.name = QStringLiteral("Ilmari");
        last.name = QStringLiteral("Vaara");
        scout->SetFirstName(&first);
        scout->SetLastName(&last);
        g_PersonalList.append(scout);
        scout->id = g_PersonalList.size() - 1;
    }
    ~BothMenusShell()
    {
        g_PersonalList.removeAll(scout);
        delete scout;
        base->closeDialog();
        base->closeCurrentScreen();
        settleBothMenus();
        g_DATABASE = nullptr;
        database.reset();
        world.reset();
        shell.stop();
    }

    // The roster screen's right-click menu, opened for the player.
    PlayerContextMenu* rightClickMenu(const CPlayer* player)
    {
        base->openScreen(ScreenRequest::roster(-1, -1));
        settleBothMenus();
        PlayerContextMenu* menu = base->findChild<PlayerContextMenu*>();
        g_SelectedPlayerId = player->id;
        return menu && menu->rebuild() ? menu : nullptr;
    }
    // The top bar's action menu on the player's profile.
    QMenu* actionMenu(const CPlayer* player)
    {
        g_SelectedPlayerId = player->id;
        base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
        settleBothMenus();
        return base->findChild<UpperArea*>()->actionMenu();
    }

    rkv_test::ShellFixture shell;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    std::unique_ptr<rkv_test::ProfileWorld> world;
    std::unique_ptr<DATABASE> database;
    CPersonal* scout = nullptr;
    NameEntry first, last;  // the scout's names
};

struct BothMenusCase
{
    PlayerMenuItem kind;
    const char* what;
    // Readies the world so that both menus offer the action, and gives the player.
    std::function<CPlayer*(BothMenusShell&)> ready;
    int value;  // a submenu's choice; -1 for a plain entry
    // The world's mark the command leaves (or its absence), read after the choice.
    std::function<QString(BothMenusShell&, CPlayer*)> mark;
    // What the choice must do: the world's mark, the roster questions and the messages.
    std::function<BothMenusOutcome(BothMenusShell&, CPlayer*, PlayerMenu)> expected;
};

CPlayer* bothOwnSkater(BothMenusShell& app)
{
    CPlayer* p = app.world->skater;
    p->RosterStatus = 0;
    p->Dressed = true;
    p->Role = 0;
    p->SecondRole = 0;
    p->Position = POSITION_CENTRE;
    if (p->JerseyNumber == 98)
        p->JerseyNumber = 0;  // the number the case chooses is free again (0: none)
    p->LineupChanged = false;
    app.world->club0->captain = -1;
    app.world->club0->firstAlternateCaptain = -1;
    app.world->club0->secondAlternateCaptain = -1;
    app.world->world.league->m_lTradingBlock.removeAll(p);
    return p;
}

// A player of club 1: no waivers, no report of club 0 on him, the scout idle.
CPlayer* bothTheirs(BothMenusShell& app)
{
    CPlayer* p = app.world->world.rosterOf(app.world->club1).value(3);
    p->RosterStatus = 0;
    qDeleteAll(p->ScoutReports);  // owned by him
    p->ScoutReports.clear();
    app.scout->hasAssignment = 0;
    app.scout->scoutCandidates.clear();
    app.world->club0->RemoveWaiverPick(p->id);
    app.world->world.league->m_vWaivers.clear();
    return p;
}

// The same player on the league's waiver list, as the league's waiver move puts him.
CPlayer* bothWaived(BothMenusShell& app, bool claimed)
{
    CPlayer* p = bothTheirs(app);
    app.world->world.league->m_vWaivers << p->id << 2;
    p->RosterStatus = 2;
    if (claimed)
        app.world->club0->AddWaiverPick(p->id);
    return p;
}

BothMenusOutcome bothDone(const QString& world, QList<QPair<int, int>> asked = {}, QStringList messages = {})
{
    return BothMenusOutcome{world, asked, messages};
}

QString bothNone(BothMenusShell&, CPlayer*)
{
    return QString();
}

const QVector<BothMenusCase>& bothMenusCases()
{
    using K = PlayerMenuItem;
    static const QVector<BothMenusCase> cases = {
        {K::ChangeMajorRole, "the player type", bothOwnSkater, 6,
         [](BothMenusShell&, CPlayer* p) { return QStringLiteral("type %1 %2").arg(p->Role).arg(p->LineupChanged); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("type 6 1")); }},
        {K::ChangeSupplementaryRole, "the team role", bothOwnSkater, 3,
         [](BothMenusShell&, CPlayer* p) { return QStringLiteral("role %1").arg(p->SecondRole); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("role 3")); }},
        {K::ChangePosition, "the position", bothOwnSkater, POSITION_LEFT_WING,
         [](BothMenusShell&, CPlayer* p) { return QStringLiteral("position %1").arg(p->Position); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("position %1").arg(POSITION_LEFT_WING)); }},
        {K::ChangeJerseyNumber, "a free number", bothOwnSkater, 98,
         [](BothMenusShell&, CPlayer* p) { return QStringLiteral("number %1").arg(p->JerseyNumber); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("number 98")); }},
        {K::AssignScout, "the idle scout watches him", bothTheirs, -2,
         [](BothMenusShell& app, CPlayer* p) {
             return QStringLiteral("scout %1 %2").arg(app.scout->hasAssignment).arg(app.scout->scoutCandidates.value(0) == p->id);
         },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("scout 1 1")); }},
        {K::AssignScout, "a player known in full is refused",
         [](BothMenusShell& app) {
             CPlayer* p = bothTheirs(app);
             auto* complete = new ScoutReport;
             complete->teamId = app.world->club0->id;
             complete->level = 4;
             p->ScoutReports.append(complete);
             return p;
         },
         -2, [](BothMenusShell& app, CPlayer*) { return QStringLiteral("scout %1").arg(app.scout->hasAssignment); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) {
             return bothDone(QStringLiteral("scout 0"), {},
                         {QStringLiteral("Attention!: This player has already been heavily scouted.")});
         }},
        {K::AppointCaptain, "the captain's letter", bothOwnSkater, -1,
         [](BothMenusShell& app, CPlayer* p) { return QStringLiteral("captain %1").arg(app.world->club0->captain == p->id); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("captain 1")); }},
        {K::AppointAssistantOne, "the first assistant's letter", bothOwnSkater, -1,
         [](BothMenusShell& app, CPlayer* p) {
             return QStringLiteral("first %1").arg(app.world->club0->firstAlternateCaptain == p->id);
         },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("first 1")); }},
        {K::AppointAssistantTwo, "the second assistant's letter", bothOwnSkater, -1,
         [](BothMenusShell& app, CPlayer* p) {
             return QStringLiteral("second %1").arg(app.world->club0->secondAlternateCaptain == p->id);
         },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("second 1")); }},
        {K::ScratchPlayer, "off the game's roster", bothOwnSkater, -1,
         [](BothMenusShell&, CPlayer* p) { return QStringLiteral("dressed %1").arg(p->Dressed); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("dressed 0")); }},
        {K::DressPlayer, "on the game's roster",
         [](BothMenusShell& app) {
             CPlayer* p = bothOwnSkater(app);
             p->Dressed = false;
             p->InjuryId = -1;
             return p;
         },
         -1, [](BothMenusShell&, CPlayer* p) { return QStringLiteral("dressed %1").arg(p->Dressed); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QStringLiteral("dressed 1")); }},
        {K::DressPlayer, "a full dressed list is refused with its question",
         [](BothMenusShell& app) {
             CPlayer* p = bothOwnSkater(app);
             p->Dressed = false;
             p->InjuryId = -1;
             app.world->world.rules->DressedList = 0;  // nobody more may dress
             return p;
         },
         -1,
         [](BothMenusShell& app, CPlayer* p) {
             app.world->world.rules->DressedList = 40;
             return QStringLiteral("dressed %1").arg(p->Dressed);
         },
         [](BothMenusShell& app, CPlayer*, PlayerMenu) {
             return bothDone(QStringLiteral("dressed 0"), {{rostermoves::kDressedLimit, app.world->club0->id}});
         }},
        {K::PlaceOnTradeBlock, "the trade list's question", bothOwnSkater, -1, bothNone,
         [](BothMenusShell& app, CPlayer*, PlayerMenu) {
             return bothDone(QString(), {{rostermoves::kPlaceOnTradeList, app.world->club0->id}});
         }},
        {K::RemoveFromTradeBlock, "the trade list's question",
         [](BothMenusShell& app) {
             CPlayer* p = bothOwnSkater(app);
             app.world->world.league->m_lTradingBlock.append(p);
             return p;
         },
         -1, bothNone,
         [](BothMenusShell& app, CPlayer*, PlayerMenu) {
             return bothDone(QString(), {{rostermoves::kRemoveFromTradeList, app.world->club0->id}});
         }},
        {K::BuyoutRights, "the release's question", bothOwnSkater, -1, bothNone,
         [](BothMenusShell&, CPlayer*, PlayerMenu) { return bothDone(QString(), {{rostermoves::kRelease, -1}}); }},
        {K::ToReserveList, "the reserve list's question", bothOwnSkater, -1, bothNone,
         [](BothMenusShell&, CPlayer* p, PlayerMenu) {
             return bothDone(QString(), {{rostermoves::ReserveListCode(*p), -1}});
         }},
        {K::ClaimPlayer, "the claim, told",
         [](BothMenusShell& app) { return bothWaived(app, false); }, -1,
         [](BothMenusShell& app, CPlayer* p) { return QStringLiteral("claimed %1").arg(app.world->club0->CheckWaiverForPlayer(p->id)); },
         // Each menu keeps its own confirmation's wording.
         [](BothMenusShell&, CPlayer* p, PlayerMenu menu) {
             const QString text = menu == PlayerMenu::ActionMenu ? QStringLiteral("Waiver!: %1 Claimed!")
                                                                 : QStringLiteral("Waiver!: %1 claimed!");
             return bothDone(QStringLiteral("claimed 1"), {}, {text.arg(p->GetFullName())});
         }},
        {K::WithdrawClaim, "the claim taken back, told",
         [](BothMenusShell& app) { return bothWaived(app, true); }, -1,
         [](BothMenusShell& app, CPlayer* p) { return QStringLiteral("claimed %1").arg(app.world->club0->CheckWaiverForPlayer(p->id)); },
         [](BothMenusShell&, CPlayer*, PlayerMenu) {
             return bothDone(QStringLiteral("claimed 0"), {}, {QStringLiteral("Waiver!: Claim Removed")});
         }},
    };
    return cases;
}

}  // namespace

TEST(PlayerActionsBothMenus, EachSharedActionIsOfferedUnderItsLabelAndActsTheSameInBoth)
{
    BothMenusShell app;
    RecordingDialogHost dialogs;
    for (const BothMenusCase& c : bothMenusCases()) {
        SCOPED_TRACE(playerActionLabel(c.kind, PlayerMenu::RightClick).toStdString() + ": " + c.what);
        const PlayerAction* row = playerAction(c.kind);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->slot != ActionSlot::None || row->code != 0) << "the action menu offers it too";
        BothMenusOutcome outcomes[2];  // the right-click menu's, the action menu's
        for (int m = 0; m < 2; ++m) {
            const PlayerMenu which = m == 0 ? PlayerMenu::RightClick : PlayerMenu::ActionMenu;
            SCOPED_TRACE(m == 0 ? "right-click menu" : "action menu");
            CPlayer* player = c.ready(app);
            QMenu* menu = m == 0 ? static_cast<QMenu*>(app.rightClickMenu(player)) : app.actionMenu(player);
            ASSERT_NE(menu, nullptr);
            const QString label = playerActionLabel(c.kind, which);
            QAction* entry = bothMenusEntry(menu, label);
            ASSERT_NE(entry, nullptr) << "offered as \"" << label.toStdString() << "\"";
            EXPECT_TRUE(entry->isEnabled());
            if (c.value != -1) {
                ASSERT_NE(entry->menu(), nullptr);
                // The scout's choice is his place in the staff list, which is his id.
                QAction* choice = bothMenusChoice(entry->menu(), c.value == -2 ? app.scout->id : c.value);
                ASSERT_NE(choice, nullptr);
                choice->trigger();
            } else {
                entry->trigger();
            }
            settleBothMenus();
            outcomes[m].world = c.mark(app, player);
            outcomes[m].asked = dialogs.rosterLimits;
            for (const MessageRequest& message : dialogs.messages)
                outcomes[m].messages << message.title + QStringLiteral(": ") + message.text;
            EXPECT_EQ(outcomes[m], c.expected(app, player, which));
            dialogs.rosterLimits.clear();
            dialogs.messages.clear();
        }
    }
}

// Every row of the table says when each menu offers it, and every action both menus offer has its case above (or
// is one no single world offers in both).
TEST(PlayerActionsBothMenus, EverySharedActionOfTheTableHasItsCase)
{
    QSet<int> covered;
    for (const BothMenusCase& c : bothMenusCases())
        covered.insert(int(c.kind));
    using K = PlayerMenuItem;
    // The renewal is the action menu's contract entry for a player of its own club; the remaining moves and deals
    // open screens or need farm clubs, which their own menu tests cover.
    const QSet<int> elsewhere = {int(K::RenewContract), int(K::OfferContract), int(K::TradeOffer),
                                 int(K::TransferOffer), int(K::ToActiveRoster), int(K::ToMajorTeam),
                                 int(K::ToFarmTeam), int(K::AssignToLoanTeam), int(K::MakeTradeEligible),
                                 int(K::LapsePlayerRights)};
    for (const PlayerAction& row : playerActions()) {
        EXPECT_TRUE(row.offered != nullptr) << qPrintable(playerActionLabel(row.kind, PlayerMenu::RightClick))
                                            << " says when each menu offers it";
        // The action menu's entry: its slot or code, or the code of a row that places itself in both menus.
        const bool shared = row.slot != ActionSlot::None || row.code != 0 || placesItself(row);
        if (shared && !elsewhere.contains(int(row.kind)))
            EXPECT_TRUE(covered.contains(int(row.kind))) << qPrintable(playerActionLabel(row.kind, PlayerMenu::RightClick));
    }
}
