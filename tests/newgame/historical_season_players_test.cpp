// A historical game on the small historical database crossing into its next season by the day advance: the real
// players of the coming season arrive, onto their clubs or into the draft class, by the rookie option.
#include "app/start/historical_game_start.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#ifndef RKV_HISTORICAL_SMALL_DIR
#error "RKV_HISTORICAL_SMALL_DIR names the small historical database the world-data tool writes"
#endif

namespace {

class HistoricalSeasonPlayers : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        previousState = g_WorldState;
        previousSettings = g_GameSettings;
        previousSim = g_CSim;
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_CSim = &sim;
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_SMALL_DIR), historicalQuickStartFolder()));
        QDir(baseFolder(DUDA_SAVEDGAMES)).mkpath(QStringLiteral("."));
    }
    void TearDown() override
    {
        if (g_DATABASE) {
            g_DATABASE->CloseGame(false);
            delete g_DATABASE;
            g_DATABASE = nullptr;
        }
        g_RecordLists.clear();
        g_WorldState = previousState;
        g_GameSettings = previousSettings;
        g_CSim = previousSim;
    }

    static QSet<QString> historicalIds()
    {
        QSet<QString> ids;
        for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
            for (const CPlayer* p : *list)
                if (p && !p->IsSlotFree() && !p->HistoricalId.isEmpty())
                    ids.insert(p->HistoricalId);
        return ids;
    }

    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    CSim sim;
    NullProgressSink progress;
    RecordingUserMessages messages;
    WorldState* previousState = nullptr;
    GameSettings* previousSettings = nullptr;
    CSim* previousSim = nullptr;
};

TEST_P(HistoricalSeasonPlayers, TheNextSeasonsPlayersArriveAtTheChangeOfSeason)
{
    const bool draftRookies = GetParam();
    HistoricalGameStart start;
    start.typedName = QStringLiteral("Next Season");
    start.season = 1975;
    start.draftRookies = draftRookies;
    start.developmentMode = 0;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);

    const QSet<QString> before = historicalIds();
    // Those whose history ends with this season, and a player the world made up (no historical id).
    QList<const CPlayer*> ending;
    const CPlayer* madeUp = nullptr;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree() && !p->retired && p->HistLateYear != 0 && p->HistLateYear <= 1975)
            ending.append(p);
    for (CPlayer* p : qAsConst(g_PlayerList))
        // A young skater, whom no age ends a career of (goalies on the clubs are older).
        if (p && !p->IsSlotFree() && !p->retired && p->GetFranchiseId() >= 0 && !ending.contains(p) &&
            p->Position != POSITION_GOALIE && p->GetAge() <= 26) {
            p->HistoricalId.clear();
            madeUp = p;
            break;
        }
    ASSERT_FALSE(ending.isEmpty());
    ASSERT_NE(madeUp, nullptr);
    CLeague* top = g_LeagueList.first();
    ASSERT_TRUE(top->m_FreeAgencyDate.isValid());
    // The season is over: the world stands on the first league's free-agency date.
    state.current_date = top->m_FreeAgencyDate;
    AdvanceWorldDate();

    EXPECT_EQ(state.current_year, 1976);
    EXPECT_EQ(state.game_mode, 2);
    // Ratings recalculated before the season: the careers that ended retire; the made-up player stays.
    for (const CPlayer* p : qAsConst(ending))
        EXPECT_TRUE(p->retired || p->InRetiredList || g_RetiredPlayerList.contains(const_cast<CPlayer*>(p)))
            << qPrintable(p->HistoricalId);
    EXPECT_FALSE(madeUp->retired);
    QList<const CPlayer*> arrived;
    for (const CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree() && !p->HistoricalId.isEmpty() && !before.contains(p->HistoricalId))
            arrived.append(p);
    ASSERT_FALSE(arrived.isEmpty());
    const Draft* draft = Draft::get(top->m_iDraftIndex);
    for (const CPlayer* p : qAsConst(arrived)) {
        SCOPED_TRACE(qPrintable(p->HistoricalId));
        EXPECT_EQ(g_PlayerList.at(p->id), p);
        EXPECT_TRUE(p->SkaterSeasonLines.isEmpty() && p->GoalieSeasonLines.isEmpty());
        EXPECT_LE(p->ProneLeg, 20);
        EXPECT_LE(p->ProneHead, 20);
        if (draftRookies) {
            // Into the class of the coming draft, with nobody's rights.
            ASSERT_NE(draft, nullptr);
            EXPECT_EQ(p->GetFranchiseId(), -1);
        } else {
            // Onto the club of his first line, or with its rights only.
            const int32_t club = p->GetFranchiseId();
            if (club >= 0) {
                ASSERT_LT(club, g_TeamList.size());
                EXPECT_TRUE(g_TeamList.at(club)->franchiseRoster.contains(const_cast<CPlayer*>(p)));
                EXPECT_FALSE(p->Contracts.isEmpty());
            } else {
                bool rights = false;
                for (int i = 0; i < p->GetLeagueRightsCount(); ++i)
                    rights = rights || p->GetLeagueRightsTeamAt(i) >= 0;
                EXPECT_TRUE(rights);
            }
        }
    }
    if (draftRookies) {
        int inPool = 0;
        for (const CPlayer* p : qAsConst(arrived))
            inPool += draft->m_lPool.contains(const_cast<CPlayer*>(p)) ? 1 : 0;
        EXPECT_GT(inPool, 0);
    }
    // Nobody of the history is twice in the world.
    QSet<QString> seen;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* p : *list)
            if (p && !p->IsSlotFree() && !p->HistoricalId.isEmpty()) {
                EXPECT_FALSE(seen.contains(p->HistoricalId)) << qPrintable(p->HistoricalId);
                seen.insert(p->HistoricalId);
            }
}

INSTANTIATE_TEST_SUITE_P(RookieOption, HistoricalSeasonPlayers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DraftRookies" : "RookiesOntoTheirClubs");
                         });

}  // namespace
