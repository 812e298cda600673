// A draft end to end on the fixture world: the entry class (who is eligible, its size and order, the pick
// values), the clubs' picks from their draft lists, and what Draft::Finish leaves behind for entry, initial and
// expansion drafts.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using rkv_test::FixtureWorld;

// Sets up a world of four clubs, one two-round entry draft and twelve eligible 18-year-olds. The
// tests change the draft's flags, run PrepareDraftClass or fill the pool by hand, let clubs pick,
// and call Finish.
class DraftClass : public ::testing::Test
{
protected:
    DraftClass() : world(4, 99), db(QStringLiteral("DraftClass.lg"))
    {
        // The global must point to this fixture's database while a test runs. The old pointer is
        // kept because db dies with the fixture and g_DATABASE would otherwise dangle.
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        db.m_bStorylinesOn = false;
    }
    ~DraftClass() override
    {
        // The draft made in SetUp is owned through g_DraftList. This body runs before the members
        // are destroyed, so world and db still exist while the draft is deleted; clearing the list
        // keeps dead pointers from the next test.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        g_DATABASE = previousDatabase;
    }

    void SetUp() override
    {
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Entry Draft");
        // Two rounds with four clubs make 8 picks for 12 prospects, so a full draft would still
        // leave four players undrafted.
        draft->m_nRounds = 2;
        draft->m_Date = QDate(2020, 6, 25);
        draft->m_nCutoffMonth = 9;
        draft->m_nCutoffDay = 15;
        draft->m_iMinimumAgeOne = 18;
        draft->m_iMaximumAgeOne = 19;
        g_DraftList.append(draft);
        // The league finds its draft by position in g_DraftList, so index 0 and m_iId 0 fit only
        // while this draft is the first entry.
        world.league->m_iDraftIndex = 0;
        for (int i = 0; i < 12; ++i)
            prospects.append(addProspect(18));
    }

    // An unattached player born so that he is `age` on the draft's cut-off day.
    CPlayer* addProspect(int age)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, -1, 5, age);
        player->teamId = -1;
        player->FranchiseId = -1;
        // A birthday on 1 March falls before the 15 September cut-off, so the age is exact: age 18
        // gives 1 March 2002, and he is 18 on 15 September 2020.
        player->birthDate = QDate(2020 - age, 3, 1);
        return player;
    }

    // Members are destroyed in reverse order, so db goes before world.
    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> prospects;
};

TEST_F(DraftClass, TheEntryClassHoldsTheEligiblePlayersBestFirstWithTheirPickValues)
{
    // Each of these four breaks just one condition: released rights, 22 when the limit is 19, a
    // club of his own, or retirement. The pool must then be exactly the twelve prospects from
    // SetUp.
    CPlayer* released = addProspect(18);
    released->SetLeagueRightsTeam(world.league->m_iId, RIGHTS_RELEASED);
    CPlayer* tooOld = addProspect(22);
    CPlayer* signedHere = addProspect(18);
    signedHere->FranchiseId = world.teams.at(1)->id;
    CPlayer* retired = addProspect(18);
    retired->retired = true;

    draft->PrepareDraftClass(world.league, nullptr, nullptr);

    EXPECT_EQ(draft->m_nPicksPerRound, 4);
    EXPECT_EQ(draft->m_lPool.size(), 12);
    for (const CPlayer* excluded : {released, tooOld, signedHere, retired})
        EXPECT_FALSE(draft->m_lPool.contains(const_cast<CPlayer*>(excluded)));
    // The values sort the pool after the ratings: the pick values follow the value order.
    ASSERT_EQ(draft->m_lPickValues.size(), 8);
    // A pick is worth 98% of the player's potential, but never less than a curve that falls with
    // the pick number. For pick 4 the curve gives 8.25 - 2 = 6.25, so the pick is worth at least
    // 6.125 however weak the player is.
    for (int i = 0; i < 8; ++i) {
        const double v = draft->m_lPool.at(i)->PotentialRating;
        EXPECT_DOUBLE_EQ(draft->m_lPickValues.at(i), std::max(v, 8.25 - std::sqrt(double(i + 1))) * 0.98)
            << "pick " << i + 1;
        if (i > 0) {
            EXPECT_GE(draft->m_lPool.at(i - 1)->PotentialRating, v);
        }
    }
}

TEST_F(DraftClass, AClubPicksTheFirstListedPlayerStillAvailableAndGetsOnlyHisRights)
{
    draft->PrepareDraftClass(world.league, nullptr, nullptr);
    CTeam* club = world.teams.at(2);
    CPlayer* first = draft->m_lPool.at(0);
    CPlayer* second = draft->m_lPool.at(1);
    CPlayer* third = draft->m_lPool.at(2);
    // Ranks count from 1, and an insertion pushes the others down: third alone, then first, third,
    // and after the last call first, second, third.
    club->SetDraftListRank(third, 1);
    club->SetDraftListRank(first, 1);
    club->SetDraftListRank(second, 2);
    ASSERT_EQ(club->draftList, (QList<CPlayer*>{first, second, third}));
    // Ranking a listed player again moves him; he is not entered twice.
    club->SetDraftListRank(first, 99);
    EXPECT_EQ(club->draftList, (QList<CPlayer*>{second, third, first})) << "a rank past the end appends him";
    // Rank 0 does not drop him, as the IsInDraftList check after the pick shows.
    club->SetDraftListRank(first, 0);
    // Taken by other clubs: still on the list, no longer in the pool.
    draft->m_lPool.removeOne(first);
    draft->m_lPool.removeOne(second);

    // The club goes down its list, passes over first and second because the pool no longer holds
    // them, and takes third. Passing over them does not remove them from the list.
    ASSERT_TRUE(club->DraftFromList(draft));
    EXPECT_FALSE(draft->m_lPool.contains(third));
    EXPECT_TRUE(club->IsInDraftList(first));
    EXPECT_TRUE(club->IsInDraftList(second));
    EXPECT_EQ(third->GetLeagueRightsTeam(world.league->m_iId), club->id);
    EXPECT_EQ(third->FranchiseId, -1) << "an entry pick gives the rights only";
    EXPECT_EQ(third->GetContract(false, false), nullptr);
    EXPECT_TRUE(club->storedPlayerList2.contains(third));
    EXPECT_TRUE(club->storedPlayerList3.contains(third));
    // A pick adds one history row, whose column 4 is the id of the club that drafted him.
    ASSERT_EQ(third->GetDraftHistoryCount(), 1);
    EXPECT_EQ(third->GetDraftHistoryValue(0, 4), club->id);

    // Nine prospects are still in the pool, yet the club does not fall back on them: DraftFromList
    // takes listed players only and returns false when it made no pick.
    club->draftList = {first, second};
    EXPECT_FALSE(club->DraftFromList(draft)) << "nobody listed is left";
    EXPECT_FALSE(club->DraftFromList(nullptr));
}

// The end of an entry draft: the pick tables move on a year; undrafted players are released or not by the flag.
class EntryDraftFinish : public DraftClass, public ::testing::WithParamInterface<bool>
{
};

TEST_P(EntryDraftFinish, RollsThePickTablesAndReleasesTheUndraftedByTheFlag)
{
    const bool release = GetParam();
    draft->m_bReleaseUndrafted = release;
    for (CTeam* team : world.teams)
        team->InitDraftPicks(false);
    CTeam* club = world.teams.at(0);
    // Without this precondition the check after Finish that 2020 is gone would also pass on a
    // table that never held 2020.
    ASSERT_EQ(club->GetPickOwner(2020, 1), club->id);
    draft->PrepareDraftClass(world.league, nullptr, nullptr);
    CPlayer* drafted = draft->m_lPool.at(0);
    club->SetDraftListRank(drafted, 1);
    ASSERT_TRUE(club->DraftFromList(draft));
    // The pick removed the best player, so index 0 is now the next one. He goes on another club's
    // list, without being picked, to give Finish a list to empty.
    CPlayer* undrafted = draft->m_lPool.at(0);
    world.teams.at(1)->SetDraftListRank(undrafted, 1);

    draft->Finish();

    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(club->GetPickOwner(2024, 1), club->id) << "a season four years on comes";
    EXPECT_NE(club->GetPickOwner(2020, 1), club->id) << "the drafted season goes";
    EXPECT_EQ(drafted->GetLeagueRightsTeam(world.league->m_iId), club->id);
    // Released rights keep a player out of a later entry class, as the first test shows; with the
    // flag off he belongs to nobody.
    EXPECT_EQ(undrafted->GetLeagueRightsTeam(world.league->m_iId), release ? RIGHTS_RELEASED : RIGHTS_NOBODY);
    EXPECT_TRUE(world.teams.at(1)->draftList.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ReleaseFlag, EntryDraftFinish, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The generator replaces the default 0 and 1 in the test names; gtest
                             // accepts only letters, digits and underscores there, and each name
                             // must be unique.
                             return std::string(info.param ? "Released" : "KeptEligible");
                         });

TEST_F(DraftClass, TheInitialDraftMakesThePickAMemberAndPaysTheFirstSeasonsSalaries)
{
    g_WorldState->current_date = QDate(2015, 9, 1);
    g_WorldState->current_year = 2015;
    draft->m_bInitialDraft = true;
    world.league->m_iInitialDraftIndex = 0;
    world.league->m_FreeAgencyDate = QDate(2015, 7, 1);
    // The prospects, born in March 2002, are only 13 on this world date. Limits of 0 to 99 keep
    // the league's age rule from affecting the test.
    world.rules->MinimumAge = 0;
    world.rules->MaximumAge = 99;
    world.rules->MinimumSalary = 500000;
    const int32_t anchors[4] = {550000, 2200000, 5500000, 8700000};
    std::copy(anchors, anchors + 4, world.league->m_iSalaryAnchors);
    draft->PrepareDraftClass(world.league, nullptr, nullptr);
    ASSERT_FALSE(draft->m_lPool.isEmpty());
    EXPECT_EQ(draft->m_nPicksPerRound, 4);
    // PrepareDraftClass posts the preview itself. The empty list is turned into a null pointer so
    // that the assertion stops the test before the title is read.
    const Message* preview = db.m_lMessages.isEmpty() ? nullptr : db.m_lMessages.last();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->GetTitle().endsWith(QStringLiteral("Entry Draft Preview")));

    CTeam* club = world.teams.at(3);
    CPlayer* pick = draft->m_lPool.at(0);
    club->SetDraftListRank(pick, 1);
    ASSERT_TRUE(club->DraftFromList(draft));
    // Unlike an entry pick, who only gives the club his rights, an initial pick joins the club and
    // its roster at once and gets a contract.
    EXPECT_EQ(pick->FranchiseId, club->id);
    EXPECT_EQ(pick->GetTeamId(), club->id);
    EXPECT_TRUE(club->franchiseRoster.contains(pick));
    const Contract* contract = pick->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->TeamId, club->id);
    const int32_t salary = contract->GetSalary(0, 0);
    EXPECT_GT(salary, 0);
    // With a step of 500, a worth of 812,300 would become a salary of 812,500.
    EXPECT_EQ(salary % 500, 0) << "his worth rounded up to the money step";
    EXPECT_EQ(contract->GetSalary(0, 1), salary);

    // A club player at 365,000 a year earns 1,000 a day: 1 July 2014 to 31 August 2015 are 427 days.
    CTeam* payer = world.teams.at(1);
    // The payer's other players lose their contracts so that the earner alone makes up the payroll
    // and the total can be checked to the unit.
    for (CPlayer* player : g_PlayerList)
        if (player->FranchiseId == payer->id)
            player->Contracts.clear();
    CPlayer* earner = world.addFictionalPlayer(payer, 0, 4, 5, 25);
    earner->AddContract();
    Contract& yearly = earner->Contracts.last();
    yearly.TeamId = payer->id;
    yearly.Status = CONTRACT_STATUS_CURRENT;
    yearly.SetSalary(0, 0, 365000);
    yearly.SetSalary(0, 1, 365000);
    payer->playerExpensesToDate = 0;
    payer->playerSalariesThisMonth = 0.0;

    draft->Finish();

    // The count starts one year before the free agency date and ends the day before the world
    // date: 365 days to 30 June 2015, then 31 for July and 31 for August, 427 in all at 1,000 a
    // day.
    EXPECT_EQ(payer->playerExpensesToDate, 427000);
    EXPECT_DOUBLE_EQ(payer->playerSalariesThisMonth, 0.0) << "the monthly closes started a new month";
    // Paying for past months must not leave the world clock on another day.
    EXPECT_EQ(g_WorldState->current_date, QDate(2015, 9, 1));
    // Finish sets the ice-time targets for this club too, although it made no pick.
    EXPECT_EQ(payer->tacticSettings[CTeam::kFirstIceTimeTarget], 22);
    EXPECT_EQ(payer->tacticSettings[CTeam::kFirstIceTimeTarget + 4], 25);
    for (const CPlayer* player : draft->m_lPool)
        EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), RIGHTS_RELEASED);
}

TEST_F(DraftClass, AFreeAgencyDateStillAheadPaysNoCatchUpInsteadOfWrappingAround)
{
    g_WorldState->current_date = QDate(2015, 9, 1);
    draft->m_bInitialDraft = true;
    world.league->m_iInitialDraftIndex = 0;
    // Counted as in the test before, pay would start on 1 July 2016, ten months after the world
    // date. The day count is then negative and has to mean no pay; as an unsigned number it would
    // become a huge sum.
    world.league->m_FreeAgencyDate = QDate(2017, 7, 1);
    CTeam* payer = world.teams.at(1);
    CPlayer* earner = world.addFictionalPlayer(payer, 0, 4, 5, 25);
    earner->AddContract();
    earner->Contracts.last().TeamId = payer->id;
    earner->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
    earner->Contracts.last().SetSalary(0, 0, 365000);
    payer->playerExpensesToDate = 0;

    draft->Finish();

    EXPECT_EQ(payer->playerExpensesToDate, 0);
}

TEST_F(DraftClass, AnExpansionDraftTakesThePlayerFromHisClubAndClearsTheProtectedLists)
{
    draft->m_bExpansionDraft = true;
    draft->m_iExpansionLeagueId = world.league->m_iId;
    CTeam* newClub = world.teams.at(3);
    newClub->SetExpansionTeam(true);
    CTeam* owner = world.teams.at(0);
    CPlayer* captain = world.addFictionalPlayer(owner, 0, 4, 5, 27);
    // He is made captain so that the pick also has to clear a reference his old club holds to him;
    // -1 stands for no captain.
    owner->captain = captain->id;
    captain->AddContract();
    captain->Contracts.last().TeamId = owner->id;
    captain->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
    CPlayer* kept = world.addFictionalPlayer(owner, 0, 4, 5, 27);
    owner->protectedList.append(kept);
    // The pool is filled by hand, so the test covers the pick and Finish without the choice of
    // eligible players.
    draft->m_lPool = {captain};
    newClub->SetDraftListRank(captain, 1);

    ASSERT_TRUE(newClub->DraftFromList(draft));
    EXPECT_EQ(captain->FranchiseId, newClub->id);
    // His current contract has to name the new club as well, or the old one would still appear as
    // his employer.
    EXPECT_EQ(captain->GetContract(false, false)->TeamId, newClub->id);
    EXPECT_EQ(owner->captain, -1);
    EXPECT_TRUE(owner->workingFlag2);
    EXPECT_FALSE(owner->franchiseRoster.contains(captain));

    draft->Finish();
    EXPECT_TRUE(owner->protectedList.isEmpty());
    EXPECT_FALSE(newClub->IsExpansionTeam());
    EXPECT_TRUE(newClub->draftList.isEmpty());
}

// A human-run new club gets the league's own rules letter (text category 249) and, below the floor only, the
// league's salary-floor warning; the draft writes no letters of its own.
TEST_F(DraftClass, AnExpansionDraftSendsTheNewHumanClubTheLeaguesRulesLetterAndFloorWarning)
{
    draft->m_bExpansionDraft = true;
    draft->m_iExpansionLeagueId = world.league->m_iId;
    auto* manager = new CPersonal;
    // The id is read before the append, so it equals his position in g_PersonalList.
    manager->id = g_PersonalList.size();
    manager->job = JOB_GENERAL_MANAGER;
    manager->humanManager = true;
    manager->aiRosterMoves = false;
    manager->aiTransactions = false;
    g_PersonalList.append(manager);
    struct Case
    {
        int32_t floor;
        bool warned;
    };
    for (const Case& c : {Case{0, false}, Case{90000000, true}}) {
        SCOPED_TRACE(c.floor);
        CTeam* newClub = world.teams.at(3);
        // The mark is set again in each round because Finish clears it, as the previous test
        // shows.
        newClub->SetExpansionTeam(true);
        newClub->humanTeam = true;
        newClub->generalManagerId = manager->id;
        manager->teamId = newClub->id;
        world.rules->SalaryFloor = c.floor;
        // Letters from the first round are deleted, so the count below covers this round alone.
        qDeleteAll(db.m_lMessages);
        db.m_lMessages.clear();

        draft->Finish();

        QList<const Message*> letters;
        for (const Message* m : db.m_lMessages)
            if (m->recipientId == manager->id)
                letters.append(m);
        // The counts are asserted, not just expected, because the at() calls below need those
        // entries. The rules letter comes first and the warning second.
        ASSERT_EQ(letters.size(), c.warned ? 2 : 1);
        EXPECT_EQ(letters.at(0)->textId, 249);
        EXPECT_TRUE(letters.at(0)->GetBody().contains(QStringLiteral("the salary floor is")) ||
                    letters.at(0)->GetBody().contains(QStringLiteral("has no salary floor")))
            << letters.at(0)->GetBody().toStdString();
        if (c.warned) {
            EXPECT_EQ(letters.at(1)->GetTitle(), QStringLiteral("Salary Floor Warning"));
            EXPECT_TRUE(letters.at(1)->GetBody().startsWith(QStringLiteral("Your current payroll is ")));
        }
    }
    // He leaves the global list before he is deleted; the other way round the list would hold a
    // dead pointer.
    g_PersonalList.removeAll(manager);
    delete manager;
}

TEST_F(DraftClass, ADraftWithAnEmptyPoolOrNoClubsEndsWithoutPicks)
{
    for (CPlayer* player : prospects)
        player->retired = true;
    // Only active clubs count towards a round, so with none active there are 0 picks per round and
    // 2 x 0 = 0 pick values.
    for (CTeam* team : world.teams)
        team->active = false;
    draft->PrepareDraftClass(world.league, nullptr, nullptr);
    EXPECT_TRUE(draft->m_lPool.isEmpty());
    EXPECT_EQ(draft->m_nPicksPerRound, 0);
    EXPECT_TRUE(draft->m_lPickValues.isEmpty());
    EXPECT_FALSE(world.teams.at(0)->DraftFromList(draft));
    // Finish must cope with nothing to do and still mark the draft as finished.
    draft->Finish();
    EXPECT_TRUE(draft->m_bFinished);
}

}  // namespace
