// Tests of the action menu's plans and dispatch: the profile's entries by the player's situation, the roster and
// other screens' sections, the dressing and captaincy commands, and the inbox's answers by kind.
#include "app/navigation/action_menu_plan.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

namespace {

// Takes the top-level entries only, in the plan's order. The children of a submenu do not appear
// here, so a test of a submenu has to reach it through findEntry.
QStringList texts(const ActionMenuPlan& plan)
{
    QStringList out;
    for (const ActionMenuEntry& e : plan.entries)
        out << e.text;
    return out;
}

// His current contract, made for the fixture's players who have none.
Contract& contractOf(CPlayer* p)
{
    if (Contract* current = p->GetContract(false, false))
        return *current;
    Contract contract;
    contract.Status = CONTRACT_STATUS_CURRENT;
    contract.Type = CONTRACT_TYPE_STANDARD;
    contract.TeamId = p->GetFranchiseId();
    // The list keeps its own copy, so the reference handed back must be to that element: the local
    // dies on return. Writing through the reference changes the player himself, which is how the
    // tests set a clause or a junior club.
    p->Contracts.append(contract);
    return p->Contracts.last();
}

// The first entry with this text, or nullptr. The pointer leads into the plan's own list, so it
// lives no longer than the plan: on a temporary, as in findEntry(profile(p), ...), it can only be
// compared with nullptr within the same expression.
const ActionMenuEntry* findEntry(const ActionMenuPlan& plan, const QString& text)
{
    for (const ActionMenuEntry& e : plan.entries)
        if (e.text == text)
            return &e;
    return nullptr;
}

// A league of four clubs with rosters; the human manager runs club 0.
class ActionMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        human = world.teams.at(0);
        other = world.teams.at(1);
        manager = new CPersonal;
        manager->teamId = human->id;
        manager->job = JOB_GM_HEAD_COACH;
        manager->humanManager = true;
        manager->commissionerMode = false;
        g_PersonalList.append(manager);
        // The current manager is named by his index in g_PersonalList, so this has to follow the
        // append: in a list that was empty he gets 0. Staff added later go behind him and leave
        // the index right.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        human->humanTeam = true;
        // The trade entries are expected under this rule. ForeignerLimitRefusesATransfer switches
        // it off to get the transfer entry in its place.
        world.rules->Trading = true;
    }
    void TearDown() override
    {
        // The lists are global and outlive the fixture. Whatever a test put in leaves the list
        // before it is deleted, or the next test would walk over dangling pointers.
        for (CPersonal* staff : qAsConst(extraStaff)) {
            g_PersonalList.removeAll(staff);
            delete staff;
        }
        g_PersonalList.removeAll(manager);
        delete manager;
        // The offers were made by the code under test, which left them in this list. Deleting them
        // and clearing it lets the next test count its offers from zero.
        for (TradeOffer* offer : qAsConst(g_TradeOfferList))
            delete offer;
        g_TradeOfferList.clear();
        g_CurrentManagerIndex = 0;
        // -1 stands for nothing selected. 0 would not do, because it is a real id: the human's
        // club has it in this world.
        g_SelectedPlayerId = g_SelectedStaffId = g_CurrentTradeOfferId = g_CurrentTeam = -1;
    }

    // Gives the first match in the roster, so calls with the same arguments return the same man
    // while the roster stands, and what one step did to him is still there in the next. Returns
    // nullptr when nobody fits.
    CPlayer* playerOf(CTeam* team, bool goalie = false)
    {
        // One comparison serves both wishes: with goalie false it holds for any best position
        // other than 0, with goalie true for 0 alone.
        for (CPlayer* p : world.rosterOf(team))
            if ((p->GetBestPosition() == 0) == goalie)
                return p;
        return nullptr;
    }

    // The menu reads its player from the global selection, so this sets it and then plans. The
    // selection stays after the call, and a following runActionSlot or dispatchActionMenu acts on
    // the same player. A null player selects -1, nobody.
    ActionMenuPlan profile(const CPlayer* p)
    {
        g_SelectedPlayerId = p ? p->id : -1;
        // The second argument is the inbox message, -1 outside the inbox. The third marks a
        // retired player's profile.
        return planActionMenu(ScreenId::PlayerInfo, -1, false);
    }

    CPersonal* addScout(CTeam* team, const char* last)
    {
        auto* scout = new CPersonal;
        scout->job = JOB_SCOUT;
        scout->teamId = team->id;
        // Each scout uses two elements of names, one for the last name and one for the first, and
        // the setters get pointers to them.
        names.emplace_back();
        names.back().name = QString::fromLatin1(last);
        scout->SetLastName(&names.back());
        names.emplace_back();
        names.back().name = QStringLiteral("Ari");
        scout->SetFirstName(&names.back());
        g_PersonalList.append(scout);
        // The id is the scout's index in g_PersonalList, so it can only be set after the append.
        // The same number is the code of his row in the scout submenu.
        scout->id = g_PersonalList.size() - 1;
        // Registers him for TearDown, which takes him out of the global list and deletes him. The
        // caller must not delete the returned pointer.
        extraStaff.append(scout);
        return scout;
    }

    rkv_test::FixtureWorld world{4};
    CTeam* human = nullptr;
    CTeam* other = nullptr;
    CPersonal* manager = nullptr;
    // Staff made by addScout, owned by the fixture until TearDown.
    QList<CPersonal*> extraStaff;
    // A deque and not a vector: growing at the end leaves the earlier elements where they are, so
    // pointers given to one scout stay valid when the next one is added.
    std::deque<NameEntry> names;
};

// The rows share one world and nothing is rolled back between them, so their order matters. The
// farm keeps its parent club, for example, and the other club's player keeps his waiver status,
// from the row that set them to the end of the table.
TEST_F(ActionMenu, ProfileEntriesByThePlayersSituation)
{
    CTeam* farm = world.teams.at(2);
    // A player at the farm is offered the way back up, so the text names the human's club as the
    // destination, with its league in brackets, and not the farm.
    const QString farmMove = QStringLiteral("To %1 (%2)").arg(human->GetAbbreviation(), world.league->m_sAbbreviation);
    const struct Case {
        const char* situation;
        // Runs when its row's turn comes and not when the table is built, so it finds the world as
        // the rows above left it.
        std::function<CPlayer*()> setup;
        // Neither list is complete: an entry named in neither present nor absent is not checked at
        // all.
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"own",
         [&] { return playerOf(human); },
         {"Change Major Role", "Set Position To", "Change Jersey Number", "Appoint Captain", "Move To Reserve",
          "Buyout Rights", "Place On Trade Block"},
         {"Assign Scout", "Make Trade Offer", "Claim Player", "To Active Roster", "Lapse Player Rights"}},
        {"own goalie on the reserve list",
         [&] {
             CPlayer* p = playerOf(human, true);
             p->RosterStatus = 3;
             return p;
         },
         {"To Active Roster", "Change Jersey Number"},
         {"Move To Reserve", "Appoint Captain", "Appoint Assistant 1"}},
        {"own, playing for the farm team",
         [&] {
             // Two things put him at the farm: the farm names the club as its parent, and his
             // teamId is the farm's. His franchise is not touched, and he is still expected to
             // count as the club's own, with "Buyout Rights" on offer.
             farm->parentTeams[0] = human->id;
             CPlayer* p = playerOf(human);
             p->teamId = farm->id;
             return p;
         },
         {farmMove, "Buyout Rights"},
         {"Change Major Role", "Move To Reserve", "To Active Roster", "Change Jersey Number"}},
        {"other club",
         [&] { return playerOf(other); },
         {"Assign Scout", "Make Trade Offer"},
         {"Change Major Role", "Buyout Rights", "Claim Player", "Lapse Player Rights"}},
        {"other club, on waivers",
         [&] {
             // The status alone brings up "Claim Player" here, for he is not on the league's
             // waiver list. That list is consulted only when the claim is made, as
             // ClaimOnceThenWithdraw shows.
             CPlayer* p = playerOf(other);
             p->RosterStatus = 2;
             return p;
         },
         {"Assign Scout", "Claim Player"},
         {"Withdraw Claim"}},
        {"other club, rights with us",
         [&] {
             // The rights are recorded for a league, so the call names the league as well as the
             // club holding them. He stays a player of the other club, which is why his rights can
             // lapse but not be bought out.
             CPlayer* p = playerOf(other);
             p->SetLeagueRightsTeam(world.league->GetId(), human->id);
             return p;
         },
         {"Lapse Player Rights"},
         {"Buyout Rights"}},
        {"other club, no-trade clause",
         [&] {
             CPlayer* p = playerOf(other);
             contractOf(p).NoTradeClause = true;
             return p;
         },
         {"Assign Scout"},
         {"Make Trade Offer"}},
        {"own, on a tryout",
         [&] {
             CPlayer* p = playerOf(human);
             // A copy and not a reference: the current contract stays as it is and the tryout is
             // appended as a further one. The menu has to notice the tryout although a standard
             // contract lies beside it.
             Contract tryout = contractOf(p);
             tryout.Type = CONTRACT_TYPE_TRYOUT;
             tryout.Status = CONTRACT_STATUS_TRYOUT_AGREEMENT;
             p->Contracts.append(tryout);
             return p;
         },
         {},
         {"Change Major Role", "Buyout Rights", "Move To Reserve", "Offer New Contract", "Assign Scout"}},
        // The last cases change the manager for the rest of the run.
        {"other club, in commissioner mode",
         [&] {
             // Nothing sets this back within the table, so the row below runs in commissioner mode
             // too.
             manager->commissionerMode = true;
             return playerOf(other);
         },
         {"Change Jersey Number", "Assign Scout"},
         {"Change Major Role"}},
        {"other club, the manager only head coach",
         [&] {
             manager->job = JOB_HEAD_COACH;
             CPlayer* p = playerOf(other);
             contractOf(p).NoTradeClause = false;  // the clause an earlier case gave him
             return p;
         },
         {"Make Trade Offer"},
         {"Change Major Role"}},
    };
    for (const Case& c : cases) {
        CPlayer* p = c.setup();
        // ASSERT leaves the whole test, so a row whose setup finds no player also ends the rows
        // after it. The EXPECT checks below let the table run on.
        ASSERT_NE(p, nullptr) << c.situation;
        const ActionMenuPlan plan = profile(p);
        EXPECT_EQ(plan.width, 175);
        const QStringList shown = texts(plan);
        for (const QString& text : c.present)
            EXPECT_TRUE(shown.contains(text)) << c.situation << ": " << text.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(shown.contains(text)) << c.situation << ": " << text.toStdString();
    }
    // No player, and a retired player's profile: nothing.
    EXPECT_TRUE(profile(nullptr).empty());
    // 0 is a selection, unlike the -1 that profile(nullptr) left, so what empties the plan below
    // is the third argument and not a missing player.
    g_SelectedPlayerId = 0;
    EXPECT_TRUE(planActionMenu(ScreenId::PlayerInfo, -1, true).empty());
}

TEST_F(ActionMenu, OwnPlayerSubmenus)
{
    CPlayer* p = playerOf(human);
    // Set by hand so that the test knows which position must be missing from the submenu.
    p->Position = 4;
    // A team mate, whose jersey number is taken and must not be offered.
    CPlayer* mate = playerOf(human, true);
    const ActionMenuPlan plan = profile(p);
    const ActionMenuEntry* positions = findEntry(plan, QStringLiteral("Set Position To"));
    ASSERT_NE(positions, nullptr);
    // His own position is left out, so five rows mean that the menu knows six positions.
    ASSERT_EQ(positions->children.size(), 5);
    for (const ActionMenuEntry& e : positions->children)
        EXPECT_NE(e.code, 4);
    const ActionMenuEntry* numbers = findEntry(plan, QStringLiteral("Change Jersey Number"));
    ASSERT_NE(numbers, nullptr);
    // The numbers ten to a group, each group a submenu of its own.
    ASSERT_FALSE(numbers->children.isEmpty());
    int offered = 0;
    for (const ActionMenuEntry& group : numbers->children) {
        EXPECT_TRUE(group.submenu) << qPrintable(group.text);
        EXPECT_LE(group.children.size(), 10) << qPrintable(group.text);
        for (const ActionMenuEntry& e : group.children) {
            ++offered;
            EXPECT_NE(e.code, int(mate->JerseyNumber));
            // The code is the bare number and the text always shows at least two digits: 7 reads
            // "#07" and 12 reads "#12".
            EXPECT_EQ(e.text, e.code < 10 ? QStringLiteral("#0%1").arg(e.code) : QStringLiteral("#%1").arg(e.code));
        }
    }
    // With ten numbers at most in a group, more than ten on offer need at least two groups, so the
    // grouping itself is put to the test.
    EXPECT_GT(offered, 10);
    const ActionMenuEntry* roles = findEntry(plan, QStringLiteral("Change Major Role"));
    ASSERT_NE(roles, nullptr);
    ASSERT_EQ(roles->children.size(), 15);
    // Row 5 carries code 6 while row 14 carries 14: the code is the role's own number and not its
    // row, so a choice must be passed on by code.
    EXPECT_EQ(roles->children.at(5).code, 6);
    EXPECT_EQ(roles->children.at(14).code, 14);
    // The supplementary roles only in the off-season.
    world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    EXPECT_NE(findEntry(profile(p), QStringLiteral("Change Sup. Role")), nullptr);
    world.league->m_nSeasonPhase = 1;
    EXPECT_EQ(findEntry(profile(p), QStringLiteral("Change Sup. Role")), nullptr);

    // Choosing a role: the player gets it and carries the user's mark; a role the menu does not list does nothing.
    p->LineupChanged = false;
    // runActionSlot takes its player from the selection, which the profile(p) calls above left at
    // p. The second argument is the code of the chosen row.
    EXPECT_EQ(runActionSlot(ActionSlot::SetRole, 10).size(), 1);
    EXPECT_EQ(p->Role, 10);
    EXPECT_TRUE(p->LineupChanged);
    EXPECT_TRUE(runActionSlot(ActionSlot::SetRole, 40).isEmpty());
    EXPECT_TRUE(runActionSlot(ActionSlot::SetPosition, 4).isEmpty());  // his own position is not offered
    // A change of position answers with two requests, the first for the top bar's player, where a
    // change of role needs just one.
    const ActionRequests moved = runActionSlot(ActionSlot::SetPosition, 3);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.at(0).kind, ActionRequest::TopBarPlayer);
    EXPECT_EQ(p->Position, 3);
    // A player of another club cannot be edited from the menu.
    g_SelectedPlayerId = playerOf(other)->id;
    EXPECT_TRUE(runActionSlot(ActionSlot::SetRole, 1).isEmpty());
}

TEST_F(ActionMenu, ScoutSubmenuListsFreeScoutsByName)
{
    CPersonal* busy = addScout(human, "Busy");
    busy->hasAssignment = 1;
    addScout(human, "Zed");
    CPersonal* first = addScout(human, "Alm");
    addScout(other, "Elsewhere");
    CPlayer* target = playerOf(other);
    const ActionMenuPlan plan = profile(target);
    const ActionMenuEntry* scouts = findEntry(plan, QStringLiteral("Assign Scout"));
    ASSERT_NE(scouts, nullptr);
    // Of the four scouts, Busy drops out for his assignment and Elsewhere for his club. Alm comes
    // before Zed although he was added later, so the order is that of the last names.
    ASSERT_EQ(scouts->children.size(), 2);
    EXPECT_EQ(scouts->children.at(0).code, first->id);
    // Choosing a scout marks him as assigned and puts the selected player at the head of his
    // candidates, so a menu planned after this would no longer list him.
    EXPECT_EQ(runActionSlot(ActionSlot::SetScout, first->id).size(), 1);
    EXPECT_EQ(first->hasAssignment, 1);
    ASSERT_FALSE(first->scoutCandidates.isEmpty());
    EXPECT_EQ(first->scoutCandidates.first(), target->id);
    // The slot checks the code against what the menu offers, so the id of a scout who is not
    // listed is refused with an empty answer.
    EXPECT_TRUE(runActionSlot(ActionSlot::SetScout, busy->id).isEmpty());
}

TEST_F(ActionMenu, DressingWithinTheLeaguesLimits)
{
    QList<CPlayer*> roster = world.rosterOf(human);
    // The generated roster may have men dressed already. Starting from none makes the count below
    // exact.
    for (CPlayer* p : roster)
        p->Dressed = false;
    // With a limit of 2 and one man dressed, the next brings the count to 2 and is let in. The
    // third would make it 3 and is refused.
    world.rules->DressedList = 2;
    roster.at(0)->Dressed = true;
    CPlayer* next = roster.at(1);
    g_SelectedPlayerId = next->id;
    ASSERT_NE(findEntry(profile(next), QStringLiteral("Dress Player")), nullptr);
    EXPECT_EQ(runActionSlot(ActionSlot::DressPlayer, -1).size(), 1);
    EXPECT_TRUE(next->Dressed);
    // The maximum reached: the roster decision dialog says so, with the team.
    CPlayer* third = roster.at(2);
    g_SelectedPlayerId = third->id;
    // A refusal at the limit is not the empty list that other refusals give: it holds one request,
    // which has the dialog explain it.
    const ActionRequests refused = runActionSlot(ActionSlot::DressPlayer, -1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.at(0).kind, ActionRequest::RosterLimit);
    EXPECT_EQ(refused.at(0).a, 10);
    EXPECT_EQ(refused.at(0).b, human->id);
    EXPECT_FALSE(third->Dressed);
    // Scratching takes him out again; a player called up to his national team gets neither entry.
    g_SelectedPlayerId = next->id;
    EXPECT_FALSE(runActionSlot(ActionSlot::ScratchPlayer, -1).isEmpty());
    EXPECT_FALSE(next->Dressed);
    next->RosterStatus = 5;
    const QStringList shown = texts(profile(next));
    EXPECT_FALSE(shown.contains(QStringLiteral("Dress Player")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Scratch Player")));
}

TEST_F(ActionMenu, CaptaincySlotsMoveTheLetters)
{
    // Letters go to skaters only, so goalies are left out of the candidates. The test needs two:
    // one to move from captain to assistant and one to take the captaincy after him.
    QList<CPlayer*> skaters;
    for (CPlayer* p : world.rosterOf(human))
        if (p->GetBestPosition() != 0)
            skaters << p;
    ASSERT_GE(skaters.size(), 2);
    human->captain = skaters.at(0)->id;
    // -1 is a seat without a holder. The test starts with a captain and no first assistant, and
    // the move below must leave the captain's seat at -1 in the same way.
    human->firstAlternateCaptain = -1;
    g_SelectedPlayerId = skaters.at(0)->id;
    const QStringList captainMenu = texts(profile(skaters.at(0)));
    EXPECT_FALSE(captainMenu.contains(QStringLiteral("Appoint Captain")));
    EXPECT_TRUE(captainMenu.contains(QStringLiteral("Appoint Assistant 1")));
    EXPECT_TRUE(runActionSlot(ActionSlot::AppointCaptain, -1).isEmpty());  // he is captain already
    // The captain made first assistant: the team has no captain any more.
    EXPECT_FALSE(runActionSlot(ActionSlot::AppointAssistantOne, -1).isEmpty());
    EXPECT_EQ(human->firstAlternateCaptain, skaters.at(0)->id);
    EXPECT_EQ(human->captain, -1);
    g_SelectedPlayerId = skaters.at(1)->id;
    // The seat was emptied by the move above, so the second skater simply takes it.
    EXPECT_FALSE(runActionSlot(ActionSlot::AppointCaptain, -1).isEmpty());
    EXPECT_EQ(human->captain, skaters.at(1)->id);
    // A goalie gets no letters.
    for (const QString& text : texts(profile(playerOf(human, true))))
        EXPECT_FALSE(text.startsWith(QStringLiteral("Appoint")));
}

TEST_F(ActionMenu, ClaimOnceThenWithdraw)
{
    CPlayer* p = playerOf(other);
    // Marked as on waivers, but not on the league's waiver list, which alone settles the claims: the claim is
    // refused with the reason and none is recorded.
    p->RosterStatus = 2;
    // The comma operator runs profile(p) first for its selection, throws the plan away and keeps
    // the answer of the dispatch. Without that call the dispatch would have no player to act on.
    const ActionRequests refused = (profile(p), dispatchActionMenu(ScreenId::PlayerInfo, -12, -1));
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused.at(0).kind, ActionRequest::Message);
    // In a message texts[0] is the heading and texts[1] the line below it.
    EXPECT_EQ(refused.at(0).texts[1], QStringLiteral("%1 is not on waivers.").arg(p->GetFullName()));
    EXPECT_FALSE(human->CheckWaiverForPlayer(p->id));

    // The waiver list is flat: each player takes two places, his id and then a second number. Both
    // have to be appended together, or the pairs after him would be read out of step.
    world.league->m_vWaivers << p->id << 2;  // on the league's waivers, as its waiver move puts him
    const ActionRequests claimed = (profile(p), dispatchActionMenu(ScreenId::PlayerInfo, -12, -1));
    ASSERT_EQ(claimed.size(), 2);
    EXPECT_EQ(claimed.at(0).kind, ActionRequest::Message);
    EXPECT_EQ(claimed.at(0).texts[0], QStringLiteral("Waiver!"));
    EXPECT_EQ(claimed.at(0).texts[1], QStringLiteral("%1 Claimed!").arg(p->GetFullName()));
    EXPECT_TRUE(human->CheckWaiverForPlayer(p->id));
    // The second choice of a stale menu is refused; the fresh menu offers the withdrawal.
    EXPECT_TRUE(dispatchActionMenu(ScreenId::PlayerInfo, -12, -1).isEmpty());
    EXPECT_NE(findEntry(profile(p), QStringLiteral("Withdraw Claim")), nullptr);
    // -13 is the code of "Withdraw Claim" as -12 is that of "Claim Player". The withdrawal answers
    // with two requests, as the claim did.
    EXPECT_EQ(dispatchActionMenu(ScreenId::PlayerInfo, -13, -1).size(), 2);
    EXPECT_FALSE(human->CheckWaiverForPlayer(p->id));
}

TEST_F(ActionMenu, MakeTradeOfferOpensOneOfferPerPlayer)
{
    CPlayer* p = playerOf(other);
    g_SelectedPlayerId = p->id;
    // The arguments are the screen, the code of the chosen entry and the inbox message, -1 for
    // none. -2 is "Make Trade Offer" and, further down, -3 is "Make Transfer Offer".
    const ActionRequests first = dispatchActionMenu(ScreenId::PlayerInfo, -2, -1);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0).kind, ActionRequest::CloseStrip);
    EXPECT_EQ(first.at(1).kind, ActionRequest::OpenScreen);
    // The new offer's id is known only from the request to open its screen, so the test reads it
    // there and looks the offer up with it.
    const int32_t offerId = first.at(1).screen.item;
    EXPECT_EQ(first.at(1).screen, ScreenRequest::tradeOffer(offerId));  // the request names the offer
    const TradeOffer* offer = TradeOffer::get(offerId);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->proposerTeamId, human->id);
    EXPECT_EQ(offer->partnerTeamId, other->id);
    EXPECT_EQ(offer->mainPlayerId, p->id);
    // A second choice for the same player leads back to the offer already made: the same id, and
    // still one offer in the list.
    EXPECT_EQ(dispatchActionMenu(ScreenId::PlayerInfo, -2, -1).at(1).screen, ScreenRequest::tradeOffer(offerId));
    EXPECT_EQ(g_TradeOfferList.size(), 1);
    g_CurrentTradeOfferId = offerId;  // the trade page on view holds it

    // The trade screen's section: "Offer Trade" at once when the user's side lists something.
    ActionMenuPlan trade = planActionMenu(ScreenId::TradeOffer, -1, false);
    EXPECT_EQ(texts(trade), (QStringList{"Offer Trade", "Finalize Trade", "Force Trade"}));
    // So far the offer names the player wanted and nothing in return from the user's side. All
    // three entries are shown, but none can be chosen.
    EXPECT_FALSE(trade.offerTradeAtOnce);
    for (const ActionMenuEntry& e : trade.entries)
        EXPECT_FALSE(e.enabled);
    // The offer is fetched again by its id because the pointer above is const. One player on the
    // proposer's side is enough for the trade to be offered at once.
    TradeOffer::get(offerId)->proposerPlayers.append(playerOf(human)->id);
    EXPECT_TRUE(planActionMenu(ScreenId::TradeOffer, -1, false).offerTradeAtOnce);
    // An offer the other club agreed to, opened again: "Finalize Trade" at once, nothing more to offer.
    TradeOffer::get(offerId)->status = TRADE_STATUS_AGREED;
    trade = planActionMenu(ScreenId::TradeOffer, -1, false);
    EXPECT_FALSE(trade.offerTradeAtOnce);
    EXPECT_FALSE(trade.entries.at(0).enabled);
    EXPECT_TRUE(trade.entries.at(1).enabled);
    EXPECT_FALSE(trade.entries.at(2).enabled) << "only a commissioner forces a trade";
    // Back to new, the status in which "Offer Trade" is open, before its code 0 is dispatched. The
    // dispatch does not offer the trade itself; it answers with the command for the top bar.
    TradeOffer::get(offerId)->status = TRADE_STATUS_NEW;
    EXPECT_EQ(dispatchActionMenu(ScreenId::TradeOffer, 0, -1).at(0).command, TopBarCommand::OfferTrade);
}

TEST_F(ActionMenu, ForeignerLimitRefusesATransfer)
{
    // No trades in the league, transfers within it: another club's player is bought by transfer.
    world.rules->Trading = false;
    world.rules->TransfersInLeague = true;
    world.rules->LeagueRights = false;
    world.league->m_dLevel = 0.8;  // a top league moves its players by trade only
    // No places at all for foreigners.
    world.rules->MaxForeignPlayers = 0;
    world.rules->ForeignLimitLeagueNation = 0;
    world.rules->ForeignLimitOtherNation = 0;
    CPlayer* p = playerOf(other);
    // Tries nations 0 to 4 until the league counts him as a foreigner for this club. The check
    // comes before each assignment, so a player who is foreign already keeps his nation. The
    // result of the last try, nation 4, is seen only by the ASSERT below.
    for (uint16_t nation = 0; nation < 5 && !world.league->IsPlayerForeigner(p, human); ++nation)
        p->nation = nation;
    ASSERT_TRUE(world.league->IsPlayerForeigner(p, human));
    ASSERT_TRUE(texts(profile(p)).contains(QStringLiteral("Make Transfer Offer")));
    // The refusal names the limit and no offer is made.
    ASSERT_FALSE(human->CheckForeignerLimit());
    const ActionRequests refused = dispatchActionMenu(ScreenId::PlayerInfo, -3, -1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.at(0).kind, ActionRequest::Message);
    EXPECT_EQ(refused.at(0).texts[1], QStringLiteral("Too many Foreigners on the Active Roster."));
    EXPECT_TRUE(g_TradeOfferList.isEmpty());
    // Without a limit the transfer offer opens.
    world.rules->MaxForeignPlayers = 99;
    world.rules->ForeignLimitLeagueNation = 99;
    world.rules->ForeignLimitOtherNation = 99;
    // The same choice as before, with nothing changed but the limits, so the limits alone decide
    // between refusal and offer.
    const ActionRequests opened = dispatchActionMenu(ScreenId::PlayerInfo, -3, -1);
    ASSERT_EQ(opened.size(), 2);
    const TradeOffer* offer = TradeOffer::get(opened.at(1).screen.item);
    ASSERT_NE(offer, nullptr);
    // Trades and transfers share the offer type and the list. This flag is what tells them apart.
    EXPECT_FALSE(offer->isTrade);
}

TEST_F(ActionMenu, RosterMovesAreAskedOfTheRosterDecisionDialog)
{
    CPlayer* p = playerOf(human);
    g_SelectedPlayerId = p->id;
    const ActionRequests down = dispatchActionMenu(ScreenId::PlayerInfo, -8, -1);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down.at(0).kind, ActionRequest::RosterLimit);
    // The test sets nothing on the generated player that would settle which decision the dialog is
    // asked for, so each of the three numbers passes, and the one found is printed on failure.
    EXPECT_TRUE(down.at(0).a == 13 || down.at(0).a == 5 || down.at(0).a == 19) << down.at(0).a;
    EXPECT_EQ(down.at(0).b, -1);
    EXPECT_TRUE(dispatchActionMenu(ScreenId::PlayerInfo, -10, -1).isEmpty());  // not on the reserve list
    p->RosterStatus = 3;
    // The days left on injured reserve choose the decision for the same entry: with 4 left the
    // request carries 3, with 0 left it carries 0.
    p->InjuredReserveDaysLeft = 4;
    const ActionRequests stay = dispatchActionMenu(ScreenId::PlayerInfo, -10, -1);
    ASSERT_EQ(stay.size(), 1);
    EXPECT_EQ(stay.at(0).a, 3);
    EXPECT_EQ(stay.at(0).b, human->id);
    p->InjuredReserveDaysLeft = 0;
    EXPECT_EQ(dispatchActionMenu(ScreenId::PlayerInfo, -10, -1).at(0).a, 0);

    // The rights to another club's player.
    CPlayer* theirs = playerOf(other);
    theirs->SetLeagueRightsTeam(world.league->GetId(), human->id);
    g_SelectedPlayerId = theirs->id;
    const ActionRequests lapse = dispatchActionMenu(ScreenId::PlayerInfo, -14, -1);
    ASSERT_EQ(lapse.size(), 1);
    EXPECT_EQ(lapse.at(0).a, 16);
    EXPECT_EQ(lapse.at(0).b, human->id);
    // A stale id names nobody: nothing.
    g_SelectedPlayerId = 99999;
    // The dispatch looks the player up anew each time, so an id that no longer names anyone gives
    // an empty answer, by code or by slot.
    EXPECT_TRUE(dispatchActionMenu(ScreenId::PlayerInfo, -14, -1).isEmpty());
    EXPECT_TRUE(runActionSlot(ActionSlot::DressPlayer, -1).isEmpty());
}

TEST_F(ActionMenu, RosterSectionAndOtherScreens)
{
    g_CurrentTeam = human->id;
    ActionMenuPlan roster = planActionMenu(ScreenId::Roster, -1, false);
    EXPECT_EQ(roster.width, 280);
    EXPECT_EQ(texts(roster),
              (QStringList{"AI Setup Organization", "Assistant: Dress Players (will clear Lines)"}));
    EXPECT_FALSE(roster.tooltip.isEmpty());
    // Codes are not row numbers: the section has two rows, yet 3 is carried out here and 2 is
    // refused below.
    EXPECT_EQ(dispatchActionMenu(ScreenId::Roster, 3, -1).size(), 1);
    EXPECT_EQ(dispatchActionMenu(ScreenId::Roster, 0, -1).at(0).kind, ActionRequest::Refresh);
    EXPECT_TRUE(dispatchActionMenu(ScreenId::Roster, 2, -1).isEmpty());  // not offered for a club
    // Another club's roster offers nothing, and no team nothing either.
    g_CurrentTeam = other->id;
    EXPECT_TRUE(planActionMenu(ScreenId::Roster, -1, false).empty());
    g_CurrentTeam = -1;
    EXPECT_TRUE(planActionMenu(ScreenId::Roster, -1, false).empty());
    // The dispatch depends on the team on view at the moment of the choice: code 0, accepted above
    // for the human's club, now gives nothing.
    EXPECT_TRUE(dispatchActionMenu(ScreenId::Roster, 0, -1).isEmpty());

    // The sections of the screens still to come, as plans.
    EXPECT_EQ(planActionMenu(ScreenId::TacticTemplates, -1, false).entries.size(), 7);
    EXPECT_EQ(dispatchActionMenu(ScreenId::TacticTemplates, 4, -1).at(0).kind, ActionRequest::ImportTemplate);
    EXPECT_EQ(dispatchActionMenu(ScreenId::TacticTemplates, 6, -1).at(0).command, TopBarCommand::RemoveTacticsChosen);
    g_CurrentTeam = human->id;
    EXPECT_EQ(texts(planActionMenu(ScreenId::Lineup, -1, false)),
              (QStringList{"Clear Lines", "Assistant: Create Lines", "Assistant: Setup Organization"}));
    EXPECT_EQ(texts(planActionMenu(ScreenId::Scouting, -1, false)), (QStringList{"AI Assign Scouts", "Clear Assignments"}));
    const ActionMenuPlan draft = planActionMenu(ScreenId::Draft, -1, false);
    ASSERT_EQ(draft.entries.size(), 9);
    // Row 5 carries code 8, so in the draft section too the code cannot be worked out from the
    // row.
    EXPECT_EQ(draft.entries.at(5).code, 8);
    EXPECT_EQ(dispatchActionMenu(ScreenId::Draft, 7, -1).at(0).screen, ScreenRequest::protectPlayers());
    const ActionMenuPlan contract = planActionMenu(ScreenId::ContractOffer, -1, false);
    ASSERT_EQ(contract.entries.size(), 5);
    EXPECT_TRUE(contract.entries.at(1).enabled);
    EXPECT_FALSE(contract.entries.at(2).enabled);
    EXPECT_TRUE(planActionMenu(ScreenId::ProtectPlayers, -1, false).menuEnabled);
    g_CurrentTeam = other->id;
    EXPECT_FALSE(planActionMenu(ScreenId::ProtectPlayers, -1, false).menuEnabled);
    // The dispatch refuses for another club as well, so the guard does not rest on the disabled
    // menu alone.
    EXPECT_TRUE(dispatchActionMenu(ScreenId::ProtectPlayers, 0, -1).isEmpty());
    EXPECT_TRUE(planActionMenu(ScreenId::Tactics, -1, false).empty());
    // A screen can offer nothing in three ways, and callers must tell them apart: Tactics has an
    // empty plan, another club's ProtectPlayers a disabled menu, and TacticDepthCharts a hidden
    // one.
    EXPECT_TRUE(planActionMenu(ScreenId::TacticDepthCharts, -1, false).menuHidden);
    EXPECT_EQ(dispatchActionMenu(ScreenId::ApplyForJob, 0, -1).at(0).command, TopBarCommand::AcceptJobOffer);
}

// In the national view g_CurrentTeam indexes the national teams: the entries are those of the national team of that
// index, never those of the club with that id.
TEST_F(ActionMenu, TheNationalViewOffersTheEntriesOfTheNationalTeamOnView)
{
    // Two national teams give the indexes 0 and 1, the same numbers as the ids of the two clubs.
    // Only with that overlap can the test catch an index read as a club id.
    for (int i = 0; i < 2; ++i) {
        auto* national = new CTeam;
        national->teamType = TEAM_TYPE_NATIONAL;
        // Taken before the append, so the id equals the index the team is about to get.
        national->id = g_NationalTeamList.size();
        g_NationalTeamList.append(national);
    }
    // His national team is 1, the number that among the clubs belongs to the other club.
    manager->nationalTeamId = 1;
    // These two checks guard the overlap of numbers on which the rows below depend.
    ASSERT_EQ(human->id, 0);
    ASSERT_EQ(other->id, 1);
    const QStringList ownLines{"Clear Lines", "Assistant: Create Lines", "Assistant: Setup Organization"};
    // Were the numbers read as club ids, the first row would find the other club and come out
    // empty, and the second and third would find the human's club and show its entries. The last
    // row is the counter-check: the same 0, read as a club, gives the full list.
    const struct
    {
        const char* name;
        bool national;
        int team;
        ScreenId screen;
        QStringList entries;
    } rows[] = {
        {"his national team's lines", true, 1, ScreenId::Lineup, {"Clear Lines", "Assistant: Create Lines"}},
        {"another national team's lines", true, 0, ScreenId::Lineup, {}},
        {"another national team's roster", true, 0, ScreenId::Roster, {}},
        {"his club's lines", false, 0, ScreenId::Lineup, ownLines},
    };
    for (const auto& row : rows) {
        g_NationalTeamsView = row.national;
        g_CurrentTeam = row.team;
        const QStringList shown = texts(planActionMenu(row.screen, -1, false));
        EXPECT_EQ(shown, row.entries) << row.name << ": " << qPrintable(shown.join(QStringLiteral(", ")));
    }
    // TearDown resets neither this flag nor the list of national teams. Left on, the flag would
    // have later tests look up their club ids among the national teams.
    g_NationalTeamsView = false;
    qDeleteAll(g_NationalTeamList);
    g_NationalTeamList.clear();
}

TEST_F(ActionMenu, StaffSection)
{
    CPersonal* scout = addScout(human, "Own");
    scout->contractYears = 1;
    g_SelectedStaffId = scout->id;
    EXPECT_EQ(texts(planActionMenu(ScreenId::StaffInfo, -1, false)), (QStringList{"Release Scout", "Assign Job", "Renew Contract"}));
    const ActionRequests job = runActionSlot(ActionSlot::AssignJob, -1);
    ASSERT_EQ(job.size(), 1);
    EXPECT_EQ(job.at(0).kind, ActionRequest::ScoutJob);
    EXPECT_EQ(job.at(0).a, scout->id);
    // A free head coach: hired only while the club has no head coach but its manager.
    CPersonal* coach = addScout(human, "Coach");
    coach->job = JOB_HEAD_COACH;
    coach->teamId = -1;
    g_SelectedStaffId = coach->id;
    human->headCoachId = -1;
    ActionMenuPlan free = planActionMenu(ScreenId::StaffInfo, -1, false);
    ASSERT_EQ(texts(free), QStringList{"Hire Head Coach"});
    EXPECT_TRUE(free.entries.at(0).enabled);
    // Any id but -1 fills the seat, so the scout's serves. The entry is still shown then, but
    // disabled, and the slot refuses the hiring too.
    human->headCoachId = scout->id;
    EXPECT_FALSE(planActionMenu(ScreenId::StaffInfo, -1, false).entries.at(0).enabled);
    EXPECT_TRUE(runActionSlot(ActionSlot::HireCoach, -1).isEmpty());
}

// The inbox's answers over a small message store behind the inbox services.
class InboxActionMenu : public ActionMenu
{
protected:
    void SetUp() override
    {
        ActionMenu::SetUp();
        // The date is fixed because some answers depend on how old the message is. message() dates
        // its messages 14 January unless told otherwise, one day before this.
        g_WorldState->current_date = QDate(2017, 1, 15);
        g_WorldState->current_year = 2016;
        // Kept before the functions below replace the services, so that TearDown can put them
        // back.
        m_previous = g_InboxServices;
        // The lambdas hold this fixture and read its maps at each call, so a test can add messages
        // after SetUp. For an unknown id they return false and leave out as it was.
        g_InboxServices.findMessage = [this](int32_t id, InboxMessageInfo& out) {
            auto it = messages.find(id);
            if (it == messages.end())
                return false;
            out = it->second;
            return true;
        };
        // The link's number is ignored: in this store a message has one link at most.
        g_InboxServices.findMessageLink = [this](int32_t id, int32_t, InboxLinkInfo& out) {
            auto it = links.find(id);
            if (it == links.end())
                return false;
            out = it->second;
            return true;
        };
        g_InboxServices.findTradeOffer = [this](int32_t index, TradeOfferInfo& out) {
            auto it = offers.find(index);
            if (it == offers.end())
                return false;
            out = it->second;
            return true;
        };
    }
    void TearDown() override
    {
        // The services go back first, since the lambdas point into this fixture and must not be
        // called once it is gone.
        g_InboxServices = m_previous;
        ActionMenu::TearDown();
    }
    // Stores a message together with its link. An id used before has both replaced. A negative
    // kind is a kind of answer as such, while a positive one is the index of the trade offer it
    // speaks of.
    void message(int32_t id, int32_t kind, QDate date = QDate(2017, 1, 14))
    {
        InboxMessageInfo info;
        info.id = id;
        info.answerKind = kind;
        info.date = date;
        messages[id] = info;
        links[id] = InboxLinkInfo{true, false};
    }
    // The codes in menu order, so comparing the result checks order and number as well as content.
    std::vector<int> codes(int32_t id)
    {
        std::vector<int> out;
        for (const ActionMenuEntry& e : planActionMenu(ScreenId::ManagerNews, id, false).entries)
            out.push_back(e.code);
        return out;
    }

    InboxServices m_previous;
    std::map<int32_t, InboxMessageInfo> messages;
    std::map<int32_t, InboxLinkInfo> links;
    std::map<int32_t, TradeOfferInfo> offers;
};

TEST_F(InboxActionMenu, AnswersByKind)
{
    const std::vector<int> commands{0, 1, 2};
    // Every message with an id in the store starts with the commands 0, 1 and 2, and its answers
    // follow: with({7, 8}) is {0, 1, 2, 7, 8}.
    auto with = [&](std::vector<int> answers) {
        std::vector<int> all = commands;
        all.insert(all.end(), answers.begin(), answers.end());
        return all;
    };
    // The date decides for some kinds: -5 has its answers when dated 14 January, a day old, and
    // none when dated the 10th. For -9, May 2017 gives answers and May 2016 none. Kinds -7 and -8
    // have theirs even with a null date.
    const struct {
        int32_t kind;
        QDate date;
        std::vector<int> answers;
    } cases[] = {
        {-4, QDate(2016, 3, 1), {7, 8}},  {-5, QDate(2017, 1, 14), {9, 10}}, {-5, QDate(2017, 1, 10), {}},
        {-6, QDate(), {}},                {-7, QDate(), {12}},              {-8, QDate(), {13, 14}},
        {-9, QDate(2017, 5, 1), {15, 16}}, {-9, QDate(2016, 5, 1), {}},      {-10, QDate(2017, 2, 1), {9, 10}},
    };
    int id = 1;
    for (const auto& c : cases) {
        message(id, c.kind, c.date);
        EXPECT_EQ(codes(id), with(c.answers)) << "kind " << c.kind;
        ++id;
    }
    // The ids count the rows from 1: message 5 is kind -7, whose one answer is 12, and message 2
    // is the fresh kind -5, which ends in answer 10. A row put in above them would shift these
    // ids.
    EXPECT_EQ(planActionMenu(ScreenId::ManagerNews, 5, false).entries.last().text, QStringLiteral("New Assignment"));
    EXPECT_EQ(planActionMenu(ScreenId::ManagerNews, 2, false).entries.last().text, QStringLiteral("Reject Offer"));
    // A player who wants to negotiate: "Negotiate Offer" once the message is answered.
    message(40, -6);
    // The same kind had no answers in the table, where its link was left as message() makes it, so
    // the mark alone brings up 11.
    links[40].answered = true;
    EXPECT_EQ(codes(40), with({11}));
    // No message: an empty menu; a message without a link: the commands only.
    EXPECT_TRUE(planActionMenu(ScreenId::ManagerNews, -1, false).empty());
    // Only the message is stored, not a link, so the link lookup returns false for 41.
    messages[41] = InboxMessageInfo{};
    EXPECT_EQ(codes(41), commands);

    // The menu's answer goes the road of the message's own link.
    message(50, -8);
    // The menu's code is translated on the way: 13, the first answer of kind -8, becomes a request
    // with the message's id in a and the inbox's own answer number 9 in b.
    const ActionRequests pay = dispatchActionMenu(ScreenId::ManagerNews, 13, 50);
    ASSERT_EQ(pay.size(), 1);
    EXPECT_EQ(pay.at(0).kind, ActionRequest::InboxAnswer);
    EXPECT_EQ(pay.at(0).a, 50);
    EXPECT_EQ(pay.at(0).b, 9);
    // Code 1 is one of the three commands. It is not carried out at once but comes back as a
    // question to the user.
    EXPECT_EQ(dispatchActionMenu(ScreenId::ManagerNews, 1, 50).at(0).kind, ActionRequest::Question);
    EXPECT_TRUE(dispatchActionMenu(ScreenId::ManagerNews, 15, 50).isEmpty());  // not an answer of this message
}

TEST_F(InboxActionMenu, TradeOffersByStatus)
{
    const std::vector<int> commands{0, 1, 2};
    const int32_t us = human->id;
    const int32_t them = other->id;
    // A row's offer gives the proposing club, the club it goes to, the status, whether it is a
    // trade, and a date.
    const struct {
        const char* what;
        TradeOfferInfo offer;
        // The same received offer awaiting us has answers 3, 4 and 5 as a trade but only 3 and 4
        // as a transfer. For our own offer the status counts: 4 leaves just 5, while 5 opens all
        // three.
        std::vector<int> answers;
    } cases[] = {
        {"received trade awaiting us", {them, us, 1, true, QDate()}, {3, 4, 5}},
        {"received transfer awaiting us", {them, us, 1, false, QDate()}, {3, 4}},
        {"received, still new", {them, us, 0, true, QDate()}, {4, 5}},
        {"ours, not yet accepted", {us, them, 4, true, QDate()}, {5}},
        {"ours, accepted", {us, them, 5, true, QDate()}, {3, 4, 5}},
        {"closed", {them, us, 2, true, QDate()}, {}},
        {"refused", {them, us, 3, true, QDate()}, {}},
        {"another offer in the slot since", {them, us, 1, true, QDate(2017, 1, 15)}, {}},
    };
    int id = 1;
    for (const auto& c : cases) {
        offers[id] = c.offer;
        // The second id is the kind: being positive, it points to the offer just stored under that
        // number. The message is dated 14 January, so the last row's offer of the 15th is newer
        // than the message and gets no answers.
        message(id, id);
        std::vector<int> expected = commands;
        expected.insert(expected.end(), c.answers.begin(), c.answers.end());
        EXPECT_EQ(codes(id), expected) << c.what;
        ++id;
    }
    // "Complete Trade" is carried out through the trade's own answer, "Finalize Offer" through the transfer's.
    EXPECT_EQ(dispatchActionMenu(ScreenId::ManagerNews, 3, 1).at(0).b, 3);
    // Messages 1 and 2 differ only in trade and transfer, so the same menu code 3 leads to answer
    // 3 for the one and 4 for the other.
    EXPECT_EQ(dispatchActionMenu(ScreenId::ManagerNews, 3, 2).at(0).b, 4);
    EXPECT_EQ(dispatchActionMenu(ScreenId::ManagerNews, 5, 1).at(0).b, 6);
}

}  // namespace

// The moves between the organisation's clubs, each under the club it goes to: down to the first farm team where the
// minor option lets him go, back up to the club from it, and to the junior club of his contract where he may not go
// down.
TEST_F(ActionMenu, ProfileMovesBetweenTheOrganisationsClubs)
{
    // This is the club the fixture calls other; here it becomes the human club's farm team.
    CTeam* farm = world.teams.at(1);
    farm->parentTeams[0] = human->id;  // the club's first farm team
    world.rules->MinorOption = true;
    // An age limit that no player of the roster should reach, so the outcome does not hang on the
    // generated ages.
    world.rules->MinorOptionMaxAge = 99;
    world.rules->OptionFlag4 = true;  // imports go down too
    // Fills the club and its league into the entry's text. The league is looked up from the club,
    // because the junior club below plays in another one.
    const auto to = [](const char* text, const CTeam* team) {
        const CLeague* league = CLeague::get(team->GetLeagueId());
        return QString::fromLatin1(text).arg(team->GetAbbreviation(), league->m_sAbbreviation);
    };
    // Keeps the entries with codes -6 to -11, the moves, and puts the code before the text.
    // Comparing with a list of one then proves the code, the wording and that no second move is
    // offered.
    const auto moves = [](const ActionMenuPlan& plan) {
        QStringList out;
        for (const ActionMenuEntry& e : plan.entries)
            if (e.code == -6 || e.code == -7 || e.code == -8 || e.code == -9 || e.code == -10 || e.code == -11)
                out << QStringLiteral("%1 %2").arg(e.code).arg(e.text);
        return out;
    };

    CPlayer* own = playerOf(human);
    // Called for its effect: it gives him a current contract if he has none.
    contractOf(own);
    EXPECT_EQ(moves(profile(own)), QStringList{QStringLiteral("-6 ") + to("To %1 (%2)", farm)});

    CPlayer* down = playerOf(farm);
    contractOf(down);
    // His franchise is the parent club while his team stays the farm, which makes his one move the
    // way back up.
    down->FranchiseId = human->id;
    EXPECT_EQ(moves(profile(down)), QStringList{QStringLiteral("-9 ") + to("To %1 (%2)", human)});

    // Without the minor option a junior club in another league keeps him until his return age.
    world.addLeague(1);
    const CTeam* junior = world.teams.last();
    world.rules->MinorOption = false;
    // A reference into the player's own contract, used again further down to take the junior club
    // away.
    Contract& contract = contractOf(own);
    contract.JuniorTeamId = junior->id;
    // High enough that no player of the roster should have reached it, so the junior club still
    // keeps him.
    contract.JuniorReturnAge = 99;
    EXPECT_EQ(moves(profile(own)), QStringList{QStringLiteral("-11 ") + to("Assign to %1 (%2)", junior)});

    // A club without farm teams sends him to the reserve list.
    farm->parentTeams[0] = -1;
    // The junior club has to go as well: while it was set, its move was the only one offered. With
    // no farm team and no junior club, the reserve list is what remains.
    contract.JuniorTeamId = -1;
    EXPECT_EQ(moves(profile(own)), QStringList{QStringLiteral("-8 Move To Reserve")});
}
