// The draft screen's picks without a window: the manager's pick through its checks, the computer up to his turn,
// the draft list (and its refusal when nobody listed is left), the long runs, the end of a draft run once, the
// position windows of an expansion draft, a per-club limit and the action states of each state of a draft.
#include "ai/trade_offer.h"
#include "app/draft/draft_board.h"
#include "app/draft/draft_pick_flow.h"
#include "app/dialogs/question_texts.h"
#include "news/achievements.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "database/league_event_calendar.h"
#include "sim/draft_runs.h"
#include "support/draft_world.h"
#include "world/leagues/league_event.h"
#include "world/world_state.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QFile>
#include "world/name_table.h"
#include "foundation/date_text.h"
#include <gtest/gtest.h>

namespace {

using rkv_test::DraftWorld;
using rkv_test::FixtureWorld;

DraftFlowState flowOf(const DraftWorld& dw)
{
    DraftFlowState state;
    state.leagueId = dw.league->m_iId;
    state.draftId = dw.draft->m_iId;
    return state;
}

TEST(DraftPickFlow, TheManagerPicksTheComputerPicksToHisTurnAndTheDraftEndsOnce)
{
    DraftWorld dw;
    dw.calendar.addEvent(0, 2, QStringLiteral("Fixture Entry Draft"));
    DraftFlowState state = flowOf(dw);
    DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    ASSERT_TRUE(context.runsToday);
    EXPECT_EQ(context.onTheClock, dw.own);
    DraftActionStates states = draftActionStates(context, false);
    EXPECT_TRUE(states.forfeitPick);
    EXPECT_FALSE(states.nextPick);
    EXPECT_FALSE(states.pickUntilHuman);
    EXPECT_FALSE(states.useDraftList);  // his list is empty
    EXPECT_TRUE(states.cpuFinishDraft);

    // His pick: the check asks question 9, the answer records it and the draft moves on.
    CPlayer* chosen = dw.prospects.at(4);
    EXPECT_TRUE(canOfferPick(context, chosen));
    EXPECT_EQ(checkHumanPick(state, chosen).question, int(QUESTION_PICK_PLAYER));
    const DraftActionResult picked = finalizeHumanPick(state, chosen);
    EXPECT_TRUE(picked.changed);
    EXPECT_EQ(dw.draftedBy(dw.own), QList<CPlayer*>{chosen});
    EXPECT_FALSE(dw.draft->m_lPool.contains(chosen));
    EXPECT_EQ(dw.draft->m_nPick, 1);
    // The same answer again (a second question left open) takes no second pick.
    EXPECT_FALSE(finalizeHumanPick(state, dw.prospects.at(5)).changed);
    EXPECT_EQ(dw.draftedCount(), 1);
    // Next Pick makes one computer pick; Pick Until Human the rest of the round.
    EXPECT_FALSE(draftActionStates(draftBoardContext(state.leagueId, state.draftId), false).forfeitPick);
    EXPECT_TRUE(nextPick(state).changed);
    EXPECT_EQ(dw.draftedCount(), 2);
    pickUntilHuman(state);
    EXPECT_EQ(dw.draft->m_nRound, 1);
    EXPECT_EQ(dw.draft->m_nPick, 0);
    EXPECT_EQ(draftBoardContext(state.leagueId, state.draftId).onTheClock, dw.own);
    EXPECT_EQ(dw.draftedCount(), 4);
    // At his turn Next Pick does nothing.
    EXPECT_FALSE(nextPick(state).changed);

    // "Use Draft List" with nobody listed left in the pool keeps the pick and says why.
    dw.own->draftList = {chosen};
    const DraftActionResult refused = useDraftList(state);
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(dw.draft->m_nPick, 0);
    // With a listed player in the pool the list picks him.
    CPlayer* listed = dw.draft->m_lPool.last();
    dw.own->draftList = {chosen, listed};
    EXPECT_TRUE(useDraftList(state).changed);
    EXPECT_TRUE(dw.draftedBy(dw.own).contains(listed));

    // CPU Finish Draft: every slot picked, the draft concluded once, its event a year on.
    const DraftActionResult finished = cpuFinishDraft(state);
    EXPECT_TRUE(finished.ended);
    EXPECT_TRUE(dw.draft->m_bFinished);
    EXPECT_EQ(dw.draftedCount(), 8);
    ASSERT_EQ(dw.calendar.events.size(), 1);
    EXPECT_EQ(dw.calendar.events.first()->date, FixtureWorld::kToday.addYears(1));
    // A finished draft ignores every action.
    for (auto action : {nextPick, forfeitPick, useDraftList, pickUntilHuman, cpuFinishDraft, stopPicking,
                        finishRoundWithDraftList})
        EXPECT_FALSE(action(state).changed);
    EXPECT_EQ(stopPickingQuestion(state).question, -1);
    EXPECT_FALSE(concludeDraft(*dw.draft, *dw.league));
    EXPECT_EQ(dw.calendar.events.first()->date, FixtureWorld::kToday.addYears(1));
    const DraftActionStates after = draftActionStates(draftBoardContext(state.leagueId, state.draftId), false);
    EXPECT_FALSE(after.finishDraft || after.cpuFinishDraft || after.nextPick || after.forfeitPick);
}

TEST(DraftPickFlow, AHumanPickOfTheLastSlotEndsTheDraft)
{
    DraftWorld dw(1);
    dw.calendar.addEvent(0, 2, QStringLiteral("Fixture Entry Draft"));
    // The manager's club holds the last slot.
    std::reverse(dw.draft->m_vOrder.begin(), dw.draft->m_vOrder.end());
    DraftFlowState state = flowOf(dw);
    pickUntilHuman(state);
    EXPECT_EQ(dw.draft->m_nPick, 3);
    const DraftActionResult result = finalizeHumanPick(state, dw.draft->m_lPool.first());
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(dw.draft->m_bFinished);
    EXPECT_EQ(dw.calendar.events.first()->date, FixtureWorld::kToday.addYears(1));
}

// Rules whose reserve list has no limit (0, as the historical seasons' rules have it) take the manager's pick as
// they take the computer's, whatever rights his club holds already.
TEST(DraftPickFlow, ReserveListWithoutALimitTakesTheManagersPick)
{
    DraftWorld dw;
    dw.calendar.addEvent(0, 2, QStringLiteral("Fixture Entry Draft"));
    dw.calendar.world.rules->PlayerProtectedList = 0;
    DraftFlowState state = flowOf(dw);
    CPlayer* chosen = dw.prospects.at(3);
    const DraftActionResult asked = checkHumanPick(state, chosen);
    EXPECT_EQ(asked.rosterLimitTeam, -1);
    EXPECT_EQ(asked.question, int(QUESTION_PICK_PLAYER));
    EXPECT_TRUE(finalizeHumanPick(state, chosen).changed);
    EXPECT_EQ(dw.draftedBy(dw.own), QList<CPlayer*>{chosen});
    // The computer's clubs pick under the same rules.
    pickUntilHuman(state);
    EXPECT_EQ(dw.draftedCount(), 4);
    // A limit the club has reached still asks for room first.
    dw.calendar.world.rules->PlayerProtectedList = 1;
    const DraftActionResult full = checkHumanPick(state, dw.draft->m_lPool.first());
    EXPECT_EQ(full.rosterLimitTeam, dw.own->id);
    EXPECT_EQ(full.question, -1);
}

TEST(DraftPickFlow, StopPickingPassesTheManagersPicksAndSlotsOfNoClubPass)
{
    DraftWorld dw;
    dw.draft->m_vOrder[2] = -1;   // no club
    dw.draft->m_vOrder[5] = 999;  // a club that does not exist
    DraftFlowState state = flowOf(dw);
    EXPECT_EQ(stopPickingQuestion(state).question, int(QUESTION_STOP_PICKING));
    const DraftActionResult result = stopPicking(state);
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(dw.draftedBy(dw.own).isEmpty());
    // Eight slots: two of the manager passed, two of no club passed, no slot given to the previous club.
    EXPECT_EQ(dw.draftedCount(), 4);
    for (CTeam* team : dw.calendar.world.teams)
        EXPECT_LE(dw.draftedBy(team).size(), 2);
}

TEST(DraftPickFlow, AnInitialDraftsPickSignsHimOnTheTermsOfHisAgeAndWorth)
{
    DraftWorld dw;
    dw.draft->m_bInitialDraft = true;
    DraftFlowState state = flowOf(dw);
    dw.calendar.world.rules->MinimumSalary = 500000;
    const int32_t minimum = dw.calendar.world.rules->MinimumSalary;
    // An 18-year-old: three seasons with 22/37 of the league minimum in the minors, the demand cleared.
    CPlayer* young = dw.prospects.at(0);
    young->StoredValueB = 5;
    EXPECT_EQ(checkHumanPick(state, young).question, int(QUESTION_PICK_PLAYER_FOR_YEARS));
    const ContractDraftTerms expected = contractDraftTerms(*young, dw.league, dw.own, nullptr);
    EXPECT_EQ(expected.seasons, 3);
    EXPECT_EQ(expected.minorSalary, int32_t(minimum * (22.0 / 37.0)));
    ASSERT_TRUE(finalizeHumanPick(state, young).changed);
    const Contract* contract = young->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
        EXPECT_EQ(contract->GetSalary(slot, 0), slot < 3 ? expected.salary : -1) << slot;
        EXPECT_EQ(contract->GetSalary(slot, 1), slot < 3 ? expected.minorSalary : -1) << slot;
    }
    EXPECT_EQ(young->StoredValueB, 0);
    EXPECT_EQ(young->FranchiseId, dw.own->id);

    // A 30-year-old whom the club he played for rates low: three seasons at a fifth of the minimum.
    CPlayer* veteran = dw.prospects.at(1);
    veteran->birthDate = FixtureWorld::kToday.addYears(-30);
    veteran->Ability = 1.0;
    veteran->PotentialRating = 1.0;
    const CTeam* former = dw.calendar.world.teams.at(2);
    ContractDraftTerms terms = contractDraftTerms(*veteran, dw.league, dw.own, former);
    EXPECT_EQ(terms.seasons, 3);
    EXPECT_EQ(terms.minorSalary, int32_t(minimum * 0.2));
    // Without a former club the rating row does not apply: his demanded length holds, the salary in the minors too.
    veteran->StoredValueB = 4;
    terms = contractDraftTerms(*veteran, dw.league, dw.own, nullptr);
    EXPECT_EQ(terms.seasons, 4);
    EXPECT_EQ(terms.minorSalary, terms.salary);
    // Without a demand the length is drawn: at least one season, at most the rules' longest.
    veteran->StoredValueB = 0;
    dw.calendar.world.rules->MaxContractYearsOwn = 2;
    for (int i = 0; i < 20; ++i) {
        terms = contractDraftTerms(*veteran, dw.league, dw.own, nullptr);
        EXPECT_GE(terms.seasons, 1);
        EXPECT_LE(terms.seasons, 2);
    }
}

TEST(DraftPickFlow, TheManagersEntryPickOfAJapanesePlayerIsAnAchievementOnce)
{
    DraftWorld dw;
    defineAchievements();
    dw.calendar.settings.achievements_enabled = true;
    ASSERT_EQ(dw.league->m_iId, 0);
    g_NewAchievementQueue.clear();
    DraftFlowState state = flowOf(dw);
    CPlayer* japanese = dw.prospects.at(0);
    japanese->nation = uint16_t(FixtureWorld::nationIndex(dw.calendar.world.japan));
    ASSERT_EQ(dw.calendar.world.japan->GetName(), QStringLiteral("Japan"));
    ASSERT_TRUE(finalizeHumanPick(state, japanese).changed);
    EXPECT_TRUE(AchievementAt(34)->achieved);
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{34});
    // A second such pick changes nothing.
    pickUntilHuman(state);
    CPlayer* another = dw.prospects.at(1);
    another->nation = japanese->nation;
    ASSERT_TRUE(finalizeHumanPick(state, another).changed);
    EXPECT_EQ(g_NewAchievementQueue, QList<int32_t>{34});
    g_NewAchievementQueue.clear();
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
}

TEST(DraftPickFlow, BetweenPicksTheComputerAnswersTheLeaguesOpenTradeOffers)
{
    DraftWorld dw;
    const QList<CTeam*>& teams = dw.calendar.world.teams;
    struct Case { int32_t proposer; int32_t partner; uint16_t status; bool answered; };
    const Case cases[] = {
        {dw.own->id, teams.at(1)->id, TRADE_STATUS_BY_HUMAN, true},       // the manager's proposal
        {teams.at(1)->id, teams.at(2)->id, TRADE_STATUS_PROPOSED, true},  // between two other clubs
        {teams.at(1)->id, dw.own->id, TRADE_STATUS_PROPOSED, false},      // to the manager: his to answer
        {teams.at(1)->id, teams.at(2)->id, TRADE_STATUS_AGREED, false},   // answered before
        {999, teams.at(2)->id, TRADE_STATUS_PROPOSED, false},             // a club that is gone
    };
    for (const Case& c : cases) {
        auto* offer = new TradeOffer;
        offer->id = g_TradeOfferList.size();
        offer->proposerTeamId = c.proposer;
        offer->partnerTeamId = c.partner;
        offer->status = c.status;
        offer->date = FixtureWorld::kToday;
        g_TradeOfferList.append(offer);
    }
    checkDraftTradeOffers(flowOf(dw));
    for (int i = 0; i < g_TradeOfferList.size(); ++i)
        EXPECT_EQ(g_TradeOfferList.at(i)->status != cases[i].status, cases[i].answered) << i;
    qDeleteAll(g_TradeOfferList);
    g_TradeOfferList.clear();
}

TEST(DraftPickFlow, NoDraftBeforeItsDayAndABadDraftIdShowsTheInfoText)
{
    DraftWorld dw;
    dw.draft->m_Date = FixtureWorld::kToday.addDays(3);
    DraftFlowState state = flowOf(dw);
    const DraftBoardContext before = draftBoardContext(state.leagueId, state.draftId);
    EXPECT_FALSE(before.runsToday);
    EXPECT_TRUE(draftInfoText(before).startsWith(QStringLiteral("The Fixture Entry Draft starts on ")));
    EXPECT_FALSE(draftInfoText(before).contains(QStringLiteral("Its class"))) << "the class is there";
    {
        // A coming draft whose class is not drawn up yet says when it will be: at the change of season.
        const QList<CPlayer*> pool = dw.draft->m_lPool;
        dw.draft->m_lPool.clear();
        CLeague* top = g_LeagueList.first();
        const QDate freeAgencyBefore = top->m_FreeAgencyDate;
        top->m_FreeAgencyDate = FixtureWorld::kToday.addDays(1);
        EXPECT_TRUE(draftInfoText(before).endsWith(
            QStringLiteral(" Its class is drawn up at the change of season on %1: until then no prospects are listed.")
                .arg(dateText(top->m_FreeAgencyDate, true))))
            << qPrintable(draftInfoText(before));
        top->m_FreeAgencyDate = FixtureWorld::kToday.addDays(-1);  // a date gone by names no day
        EXPECT_TRUE(draftInfoText(before).endsWith(
            QStringLiteral(" Its class is drawn up at the change of season: until then no prospects are listed.")));
        top->m_FreeAgencyDate = freeAgencyBefore;
        dw.draft->m_lPool = pool;
    }
    // The order the draft holds before its eve is last season's: the page says the coming one is not drawn yet
    // and lists the standings' order; from the eve, when the order is drawn, it lists the order held.
    ASSERT_GT(dw.draft->GetOrderCount(), 0);
    const QString notDrawn = QStringLiteral("Its order is not drawn yet");
    EXPECT_TRUE(draftInfoText(before).contains(notDrawn)) << draftInfoText(before).toStdString();
    EXPECT_TRUE(draftOrderStillToCome(*dw.draft, dw.league));
    dw.draft->m_Date = FixtureWorld::kToday.addDays(1);
    EXPECT_FALSE(draftOrderStillToCome(*dw.draft, dw.league));
    EXPECT_FALSE(draftInfoText(draftBoardContext(state.leagueId, state.draftId)).contains(notDrawn));
    // A historical game's order is set with its season: it is the coming draft's whenever it is held.
    dw.draft->m_Date = FixtureWorld::kToday.addDays(3);
    const uint16_t mode = g_WorldState->game_mode;
    g_WorldState->game_mode = 2;
    EXPECT_FALSE(draftOrderStillToCome(*dw.draft, dw.league));
    g_WorldState->game_mode = mode;
    const DraftActionStates states = draftActionStates(before, false);
    EXPECT_FALSE(states.finishDraft || states.cpuFinishDraft || states.nextPick || states.protectPlayer);
    EXPECT_FALSE(stopPicking(state).changed);
    EXPECT_FALSE(cpuFinishDraft(state).changed);
    EXPECT_EQ(dw.draftedCount(), 0);

    const DraftBoardContext none = draftBoardContext(state.leagueId, 42);
    EXPECT_EQ(none.draft, nullptr);
    EXPECT_EQ(draftInfoText(none), QStringLiteral("The %1 has no draft.").arg(dw.league->GetAbbreviation()));
    EXPECT_TRUE(draftShownPlayers(none, 0, {}).isEmpty());
    const DraftActionStates nothing = draftActionStates(none, false);
    EXPECT_FALSE(nothing.finishDraft || nothing.cpuFinishDraft);
    state.draftId = 42;
    EXPECT_FALSE(nextPick(state).changed);
    EXPECT_FALSE(finalizeHumanPick(state, dw.prospects.first()).changed);

    // The payroll header names the club on the clock whose figures it gives.
    const CTeam* club = dw.own;
    EXPECT_TRUE(draftPayrollText(club).startsWith(club->GetName() + QStringLiteral(": Payroll Budget ")))
        << draftPayrollText(club).toStdString();
    EXPECT_EQ(draftPayrollText(nullptr), QStringLiteral("-"));
}

TEST(DraftPickFlow, PositionWindowsOfTheRounds)
{
    Draft draft;
    draft.m_bExpansionDraft = true;
    draft.m_nGoalieRounds = 1;
    draft.m_nDefenceRounds = 2;
    draft.m_nSkaterRounds = 0;
    struct Case
    {
        int round;
        int position;
        const char* refusal;
    };
    const Case cases[] = {{0, 3, "Please select a Goalie!"}, {0, 0, ""}, {1, 0, "Please select a Defender!"},
                          {2, 1, ""}, {3, 0, ""}, {3, 4, ""}};
    for (const Case& c : cases) {
        draft.m_nRound = uint16_t(c.round);
        EXPECT_EQ(draftPositionRefusal(draft, c.position), QString::fromLatin1(c.refusal)) << c.round << c.position;
    }
    Draft skaters;
    skaters.m_bExpansionDraft = true;
    skaters.m_nGoalieRounds = 0;
    skaters.m_nSkaterRounds = 2;
    for (int round : {0, 1}) {
        skaters.m_nRound = uint16_t(round);
        EXPECT_EQ(draftPositionRefusal(skaters, 0), QStringLiteral("Please select a Skater!"));
    }
    skaters.m_nRound = 2;
    EXPECT_TRUE(draftPositionRefusal(skaters, 0).isEmpty());
    // An entry draft keeps no position rounds, whatever its record says.
    Draft entry;
    EXPECT_GT(entry.m_nGoalieRounds, 0);
    EXPECT_TRUE(draftPositionRefusal(entry, 3).isEmpty());
}

TEST(DraftPickFlow, AnExpansionLimitClosesAClubAfterItsLoss)
{
    DraftWorld dw;
    Draft& draft = *dw.draft;
    draft.m_bExpansionDraft = true;
    draft.m_nMaxPlayersPerTeam = 1;
    draft.m_nGoalieRounds = 0;
    draft.m_nSkaterRounds = 0;
    CTeam* donor = dw.calendar.world.teams.at(2);
    draft.m_lPool.clear();
    for (CPlayer* player : dw.calendar.world.rosterOf(donor))
        draft.m_lPool << player;
    ASSERT_GE(draft.m_lPool.size(), 3);
    EXPECT_EQ(draftRoundLabel(draft), QStringLiteral("Only 1 player from each team  |  Current Round: 1 (Player Draft)"));
    draft.m_nMaxPlayersPerTeam = 2;
    draft.m_nGoalieRounds = 1;
    EXPECT_EQ(draftRoundLabel(draft),
              QStringLiteral("Only 2 players from each team  |  Current Round: 1 (Goalie Draft)"));
    draft.m_nMaxPlayersPerTeam = 1;
    draft.m_nGoalieRounds = 0;
    countExpansionLosses(draft, FixtureWorld::kToday.year());
    DraftFlowState state = flowOf(dw);
    CPlayer* taken = draft.m_lPool.first();
    ASSERT_EQ(checkHumanPick(state, taken).question, int(QUESTION_PICK_PLAYER));
    EXPECT_TRUE(finalizeHumanPick(state, taken).changed);
    EXPECT_EQ(taken->FranchiseId, dw.own->id);
    EXPECT_TRUE(donor->workingFlag2);
    // The donor reached its limit: none of its players is left to take.
    EXPECT_TRUE(draft.m_lPool.isEmpty());
}

// The manager's expansion pick moves the player's contract whole: the club that loses him keeps its entry, ended,
// and the copy that carries on is his club's from the day of the pick, on the same terms. He leaves the league's
// trading block and the other clubs' draft lists.
TEST(DraftPickFlow, TheManagersExpansionPickCarriesTheContractOverToHisClubFromToday)
{
    DraftWorld dw;
    Draft& draft = *dw.draft;
    draft.m_bExpansionDraft = true;
    draft.m_nGoalieRounds = 0;
    draft.m_nSkaterRounds = 0;
    CTeam* donor = dw.calendar.world.teams.at(2);
    draft.m_lPool.clear();
    for (CPlayer* player : dw.calendar.world.rosterOf(donor))
        draft.m_lPool << player;
    ASSERT_FALSE(draft.m_lPool.isEmpty());
    CPlayer* taken = draft.m_lPool.first();
    taken->Contracts.clear();
    taken->AddContract();
    Contract* before = &taken->Contracts.last();
    before->TeamId = donor->id;
    before->Status = CONTRACT_STATUS_CURRENT;
    before->CurrentSeason = 0;
    before->CreatedDate = FixtureWorld::kToday.addYears(-2);
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        before->SetSalary(slot, 0, slot < 3 ? 1200000 : -1);
    ASSERT_EQ(taken->GetContract(false, false), before);
    const QVector<int32_t> salaries = before->Salaries;
    const int entries = taken->Contracts.size();
    const int index = int(before - taken->Contracts.constData());
    taken->RosterStatus = 3;
    // His former club offered him on the trading block; another club listed him for the draft.
    dw.league->m_lTradingBlock << taken;
    CTeam* lister = dw.calendar.world.teams.at(1);
    lister->draftList << taken;
    DraftFlowState state = flowOf(dw);
    ASSERT_EQ(checkHumanPick(state, taken).question, int(QUESTION_PICK_PLAYER));
    ASSERT_TRUE(finalizeHumanPick(state, taken).changed);
    EXPECT_FALSE(dw.league->m_lTradingBlock.contains(taken)) << "not offered for trade by his new club";
    EXPECT_FALSE(lister->IsInDraftList(taken));

    EXPECT_EQ(taken->FranchiseId, dw.own->id);
    ASSERT_EQ(taken->Contracts.size(), entries + 1);
    const Contract* current = taken->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, &taken->Contracts.last());
    EXPECT_EQ(current->TeamId, dw.own->id);
    EXPECT_EQ(current->CreatedDate, FixtureWorld::kToday);
    EXPECT_EQ(current->Salaries, salaries);
    const Contract& former = taken->Contracts.at(index);
    EXPECT_EQ(former.Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(former.TeamId, donor->id) << "the former club keeps its entry";
    EXPECT_EQ(former.CreatedDate, FixtureWorld::kToday.addYears(-2));
    EXPECT_EQ(taken->RosterStatus, 0);
}

// The manager's expansion pick of a player who plays for a club of another league, his rights held by a club of the
// draft's league, takes only his rights: he stays with his club, the club that held the rights is the one that lost
// him (the picks table's old team, the per-club limit). A player of no club of the league is refused and told.
TEST(DraftPickFlow, TheManagersExpansionPickOfAPlayerPlayingElsewhereTakesOnlyHisRights)
{
    DraftWorld dw;
    Draft& draft = *dw.draft;
    draft.m_bExpansionDraft = true;
    draft.m_nMaxPlayersPerTeam = 1;
    draft.m_nGoalieRounds = 0;
    draft.m_nSkaterRounds = 0;
    FixtureWorld& world = dw.calendar.world;
    CTeam* donor = world.teams.at(2);
    CLeague* juniors = world.addLeague(1);
    CTeam* juniorClub = world.teams.last();
    juniorClub->active = true;
    CPlayer* junior = world.addFictionalPlayer(juniorClub, 0, 3, 5, 19, juniors);
    junior->FranchiseId = junior->teamId = juniorClub->id;
    junior->SetLeagueRightsTeam(dw.league->m_iId, donor->id);
    CPlayer* nobodys = world.addFictionalPlayer(juniorClub, 0, 3, 5, 19, juniors);
    nobodys->FranchiseId = nobodys->teamId = juniorClub->id;
    draft.m_lPool.clear();
    draft.m_lPool << junior << nobodys;
    for (CPlayer* player : world.rosterOf(donor))
        draft.m_lPool << player;
    countExpansionLosses(draft, FixtureWorld::kToday.year());
    DraftFlowState state = flowOf(dw);

    // Nobody of the league holds him: refused with a message, the pick still his.
    ASSERT_EQ(checkHumanPick(state, nobodys).question, int(QUESTION_PICK_PLAYER));
    const DraftActionResult refused = finalizeHumanPick(state, nobodys);
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(nobodys->GetDraftHistoryCount(), 0);
    EXPECT_EQ(nobodys->FranchiseId, juniorClub->id);
    EXPECT_TRUE(draft.m_lPool.contains(nobodys));
    EXPECT_EQ(draftCurrentSlot(draft), 0);

    ASSERT_EQ(checkHumanPick(state, junior).question, int(QUESTION_PICK_PLAYER));
    ASSERT_TRUE(finalizeHumanPick(state, junior).changed);
    EXPECT_EQ(junior->FranchiseId, juniorClub->id) << "he stays with his club";
    EXPECT_EQ(junior->teamId, juniorClub->id);
    EXPECT_EQ(junior->GetLeagueRightsTeam(dw.league->m_iId), dw.own->id);
    EXPECT_FALSE(juniorClub->workingFlag2);
    EXPECT_FALSE(draft.m_lPool.contains(junior));
    EXPECT_EQ(draftCurrentSlot(draft), 1);
    const QList<DraftPickRow> rows = draftPickRows(draft, FixtureWorld::kToday.year());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().playerId, junior->id);
    EXPECT_EQ(rows.first().oldTeam, donor->GetFullName());
    EXPECT_EQ(rows.first().newTeam, dw.own->GetFullName());
    // The rights holder lost a player and is at the limit of one: its own players are out of the pool.
    EXPECT_EQ(donor->expansionLosses, 1);
    EXPECT_EQ(juniorClub->expansionLosses, 0);
    EXPECT_EQ(draft.m_lPool, QList<CPlayer*>{nobodys});
}

// The manager's expansion pick passes over a player of a club of the league whose career an injury has ended, as
// the computer's does: he is refused with a message at the question and again at its answer, nothing changes, and
// the pick stays his. A player only hurt is taken.
TEST(DraftPickFlow, TheManagersExpansionPickRefusesAPlayerWhoseCareerEndedThroughInjury)
{
    DraftWorld dw;
    Draft& draft = *dw.draft;
    draft.m_bExpansionDraft = true;
    draft.m_nGoalieRounds = 0;
    draft.m_nSkaterRounds = 0;
    CTeam* donor = dw.calendar.world.teams.at(2);
    draft.m_lPool.clear();
    for (CPlayer* player : dw.calendar.world.rosterOf(donor))
        draft.m_lPool << player;
    ASSERT_GE(draft.m_lPool.size(), 2);
    auto* careerEnding = new InjuryType;
    careerEnding->flag = true;
    auto* light = new InjuryType;
    light->flag = false;
    const int firstType = g_InjuryTypeList.size();
    g_InjuryTypeList << careerEnding << light;
    CPlayer* finished = draft.m_lPool.at(0);
    CPlayer* hurt = draft.m_lPool.at(1);
    finished->InjuryId = firstType;
    hurt->InjuryId = firstType + 1;
    DraftFlowState state = flowOf(dw);

    const DraftActionResult asked = checkHumanPick(state, finished);
    EXPECT_EQ(asked.question, -1);
    EXPECT_TRUE(asked.message.contains(finished->GetFullName())) << asked.message.toStdString();
    EXPECT_TRUE(asked.message.contains(QStringLiteral("injury"))) << asked.message.toStdString();
    // The question stood open from before: the answer refuses him as well.
    const DraftActionResult answered = finalizeHumanPick(state, finished);
    EXPECT_FALSE(answered.changed);
    EXPECT_EQ(answered.message, asked.message);
    EXPECT_EQ(finished->FranchiseId, donor->id);
    EXPECT_EQ(finished->GetDraftHistoryCount(), 0);
    EXPECT_TRUE(draft.m_lPool.contains(finished));
    EXPECT_EQ(draftCurrentSlot(draft), 0);

    ASSERT_EQ(checkHumanPick(state, hurt).question, int(QUESTION_PICK_PLAYER));
    EXPECT_TRUE(finalizeHumanPick(state, hurt).changed);
    EXPECT_EQ(hurt->FranchiseId, dw.own->id);

    g_InjuryTypeList.removeAll(careerEnding);
    g_InjuryTypeList.removeAll(light);
    delete careerEnding;
    delete light;
    finished->InjuryId = hurt->InjuryId = -1;
}

TEST(DraftBoard, OrderRowsPagesPositionsAndTheDraftFile)
{
    DraftWorld dw;
    const DraftBoardContext context = draftBoardContext(dw.league->m_iId, 0);
    QList<DraftOrderRow> rows = draftOrderRows(*dw.draft, dw.league);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_TRUE(rows.first().current);
    EXPECT_EQ(rows.first().team, dw.own->GetFullName());
    // In the second round the rows start at the current slot and follow the traded pick.
    CTeam* second = dw.calendar.world.teams.at(1);
    dw.own->SetDraftPicksDirect(1, int16_t(second->id));
    dw.draft->m_nRound = 1;
    rows = draftOrderRows(*dw.draft, dw.league);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.first().pick, 5);
    EXPECT_EQ(rows.first().team, second->GetFullName());
    dw.draft->m_nRound = 0;

    struct PageCase
    {
        int page, rows, expected;
    };
    for (const PageCase& c : {PageCase{0, 0, 0}, PageCase{5, 250, 2}, PageCase{2, 200, 1}, PageCase{3, 100, 0},
                              PageCase{-1, 10, 0}})
        EXPECT_EQ(draftClampedPage(c.page, c.rows), c.expected) << c.page << " " << c.rows;
    EXPECT_EQ(draftPageCount(200), 2);

    const QList<QPair<int, QString>> positions = draftListPositionEntries(12, 3);
    QStringList texts;
    for (const auto& entry : positions)
        texts << entry.second;
    EXPECT_EQ(texts, QStringList({"01", "02", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draft.csv"));
    ASSERT_TRUE(writeDraftCsv(*dw.draft, dw.league, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), dw.draft->m_lPool.size());
    EXPECT_EQ(lines.first().count(';'), 3);
    EXPECT_TRUE(lines.first().startsWith(dw.prospects.first()->GetShortName() + ';'));
    EXPECT_FALSE(writeDraftCsv(*dw.draft, dw.league, dir.filePath(QStringLiteral("missing/draft.csv"))));
    // A name holding the separator keeps the line's four columns, and one a spreadsheet would run stays text.
    {
        NameEntry first, last;
        first.name = QStringLiteral("=Cmd");
        last.name = QStringLiteral("Saint; Pierre");
        CPlayer* prospect = dw.prospects.first();
        NameEntry* firstWas = prospect->firstName;
        NameEntry* lastWas = prospect->lastName;
        prospect->SetFirstName(&first);
        prospect->SetLastName(&last);
        const QStringList csv = draftCsvLines(*dw.draft, dw.league);
        prospect->SetFirstName(firstWas);
        prospect->SetLastName(lastWas);
        ASSERT_FALSE(csv.isEmpty());
        EXPECT_TRUE(csv.first().startsWith(QStringLiteral("\"'=. Saint; Pierre\";"))) << csv.first().toStdString();
    }

    // The draft list shown holds only listed players still in the pool, through the filter.
    dw.own->draftList = {dw.prospects.at(3), dw.calendar.world.rosterOf(second).first(), dw.prospects.at(7)};
    EXPECT_EQ(draftShownPlayers(context, 1, {}), (QList<CPlayer*>{dw.prospects.at(3), dw.prospects.at(7)}));
    CPlayer* kept = dw.prospects.at(7);
    EXPECT_EQ(draftShownPlayers(context, 1, [kept](const CPlayer& p) { return &p == kept; }), QList<CPlayer*>{kept});
    EXPECT_EQ(draftShownPlayers(context, 0, {}).size(), dw.prospects.size());
}

}  // namespace
