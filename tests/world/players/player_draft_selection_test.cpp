// Draft selection: what a pick writes into the player's draft history and gives the drafting club in an entry
// draft, in the initial draft of a new world and in an expansion draft.
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::LeagueWorld;

enum class Kind { Entry, Initial, InitialAndExpansion, Expansion };

struct DraftCase
{
    const char* name;
    Kind kind;
    bool organisation;  // a junior club holds him when he is drafted
};

// A league with the drafting club, a club that drafts next and a club of another draft, a junior club, and
// a draft of 30 picks a round at round 2, pick 5.
struct DraftWorld
{
    LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* next = nullptr;
    CTeam* outsider = nullptr;
    CTeam* junior = nullptr;
    CPlayer* other = nullptr;
    CPlayer* player = nullptr;
    Draft draft;

    DraftWorld()
    {
        world.state.current_date = QDate(2020, 10, 1);
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        next = world.addTeam(league->m_iId);
        outsider = world.addTeam(league->m_iId);
        junior = world.addTeam(world.addLeague()->m_iId);
        other = world.addPlayer(-1);
        player = world.addPlayer(-1);
        draft.m_iId = 3;
        draft.m_nRound = 2;
        draft.m_nPick = 5;
        draft.m_nPicksPerRound = 30;
        draft.m_vOrder = {club->id, next->id};
        draft.m_lPool = {other, player, player};
        for (CTeam* team : {club, next, outsider})
            team->draftList = {other, player};
    }
};

TEST(PlayerDraftSelection, WhatEachKindOfDraftGivesTheClub)
{
    const DraftCase cases[] = {
        {"entry draft of a junior club's player", Kind::Entry, true},
        {"entry draft of a player without organisation", Kind::Entry, false},
        {"initial draft", Kind::Initial, false},
        {"initial draft flagged as an expansion too", Kind::InitialAndExpansion, false},
        {"expansion draft", Kind::Expansion, true},
    };
    for (const DraftCase& k : cases) {
        SCOPED_TRACE(k.name);
        DraftWorld w;
        w.draft.m_bInitialDraft = k.kind == Kind::Initial || k.kind == Kind::InitialAndExpansion;
        w.draft.m_bExpansionDraft = k.kind == Kind::Expansion || k.kind == Kind::InitialAndExpansion;
        if (k.organisation) {
            w.player->FranchiseId = w.junior->id;
            w.player->teamId = w.junior->id;
        }

        w.player->ApplyDraftSelection(&w.draft, w.club);

        if (k.kind == Kind::Expansion) {
            EXPECT_EQ(w.player->GetDraftHistoryCount(), 0);
            EXPECT_TRUE(w.player->LeagueRights.isEmpty());
            EXPECT_EQ(w.draft.m_lPool.size(), 3);
            EXPECT_EQ(w.club->draftList.size(), 2);
            EXPECT_EQ(w.player->teamId, w.junior->id);
            EXPECT_TRUE(w.player->Transactions.isEmpty());
            continue;
        }
        const bool entry = k.kind == Kind::Entry;
        ASSERT_EQ(w.player->GetDraftHistoryCount(), 1);
        const std::vector<int32_t> expectedRow = {3, 2020, 2, 5, w.club->id, 65,
                                                  entry && k.organisation ? w.junior->id : -1};
        for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
            EXPECT_EQ(w.player->GetDraftHistoryValue(0, column), expectedRow[size_t(column)]) << "column " << column;
        EXPECT_EQ(w.player->GetLeagueRightsTeam(w.league->m_iId), w.club->id);

        if (entry) {
            // He leaves the pool once and the draft lists of the clubs that take part in the draft; he stays
            // with the organisation he had.
            EXPECT_EQ(w.draft.m_lPool, (QList<CPlayer*>{w.other, w.player}));
            EXPECT_EQ(w.club->draftList, QList<CPlayer*>{w.other});
            EXPECT_EQ(w.next->draftList, QList<CPlayer*>{w.other});
            EXPECT_EQ(w.outsider->draftList, (QList<CPlayer*>{w.other, w.player}));
            EXPECT_EQ(w.club->storedPlayerList2, QList<CPlayer*>{w.player});
            EXPECT_EQ(w.club->storedPlayerList3, QList<CPlayer*>{w.player});
            EXPECT_EQ(w.player->teamId, k.organisation ? w.junior->id : -1);
            EXPECT_EQ(w.player->FranchiseId, k.organisation ? w.junior->id : -1);
            EXPECT_TRUE(w.player->Transactions.isEmpty());
        } else {
            // He joins the club at once; pools and lists are the caller's.
            EXPECT_EQ(w.player->teamId, w.club->id);
            EXPECT_EQ(w.player->FranchiseId, w.club->id);
            EXPECT_EQ(w.player->RoleDate, QDate(2020, 6, 2));
            EXPECT_FALSE(w.player->Dressed);
            EXPECT_EQ(w.draft.m_lPool.size(), 3);
            EXPECT_EQ(w.club->draftList.size(), 2);
            EXPECT_TRUE(w.club->storedPlayerList2.isEmpty());
            ASSERT_EQ(w.player->Transactions.size(), 1);
            const PlayerTransaction& t = w.player->Transactions.first();
            EXPECT_EQ(t.Kind, TRANSACTION_DRAFTED);
            EXPECT_EQ(t.PersonId, w.player->id);
            // The pick goes to the drafting club, as in the other kinds of draft.
            EXPECT_EQ(t.FromTeamId, -1);
            EXPECT_EQ(t.ToTeamId, w.club->id);
        }
    }
}

TEST(PlayerDraftSelection, ASecondDraftAddsASecondRowAndBadArgumentsChangeNothing)
{
    DraftWorld w;
    w.player->ApplyDraftSelection(&w.draft, w.club);
    Draft second;
    second.m_iId = 8;
    second.m_nRound = 0;
    second.m_nPick = 0;
    second.m_nPicksPerRound = 20;
    w.player->ApplyDraftSelection(&second, w.junior);
    ASSERT_EQ(w.player->GetDraftHistoryCount(), 2);
    EXPECT_EQ(w.player->GetDraftHistoryValue(0, 0), 3);
    EXPECT_EQ(w.player->GetDraftHistoryValue(1, 0), 8);
    EXPECT_EQ(w.player->GetDraftHistoryValue(1, 4), w.junior->id);
    EXPECT_EQ(w.player->GetDraftHistoryValue(1, 5), 0);

    CTeam* noLeague = w.world.addTeam(-1);
    w.player->ApplyDraftSelection(&w.draft, noLeague);
    w.player->ApplyDraftSelection(nullptr, w.club);
    w.player->ApplyDraftSelection(&w.draft, nullptr);
    EXPECT_EQ(w.player->GetDraftHistoryCount(), 2);
}

}  // namespace
