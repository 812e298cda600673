// A new game of the shipped opening world opens with money for free agents at every top-league club: each club's
// budget covers the season's salaries it starts with and the summer's signings, so whichever club the user takes he
// can sign a free agent from his first day.
#include "app/contracts/contract_offer_view.h"
#include "app/contracts/transfer_centre.h"
#include "app/start/modern_game_start.h"
#include "commands/contract_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/playable_leagues.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QDate>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The top-league clubs whose money for free agents is below zero, each with its budget, spent, still to pay and
// money for free agents.
QStringList shortClubs()
{
    QStringList shortOnes;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != 0)
            continue;
        const int32_t fas = team->GetAvailableMoneyFas(true);
        if (fas < 0)
            shortOnes << QStringLiteral("%1 (budget %2, spent %3, to pay %4, for free agents %5)")
                             .arg(team->GetAbbreviation())
                             .arg(team->playerBudget)
                             .arg(team->playerExpensesToDate)
                             .arg(team->GetRemainingExpenses(true))
                             .arg(fas);
    }
    return shortOnes;
}

int32_t topLeagueClub(const QString& abbreviation)
{
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0 && team->GetAbbreviation() == abbreviation)
            return team->id;
    return -1;
}

// The new game made from the opening world; the playable leagues prepared as the start offers them.
void startNewGame(RecordingProgressSink& progress, RecordingUserMessages& messages)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
    g_Random.seed(20170816);
    ModernGameStart start;
    start.typedName = QStringLiteral("Opening");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    const ModernGameStarted started = startModernGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), g_DATABASE, progress);
}

TEST(OpeningDayClubMoney, EveryTopLeagueClubOpensWithMoneyForFreeAgents)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    startNewGame(progress, messages);
    ASSERT_FALSE(HasFatalFailure());
    // The season's dates are set: every salary of the season is still to pay, and the budgets cover them.
    const QStringList made = shortClubs();
    EXPECT_TRUE(made.isEmpty()) << "short when the game is made: " << qPrintable(made.join(QStringLiteral(", ")));

    const int32_t clubId = rkv_test::firstTopLeagueClub();
    ASSERT_GE(clubId, 0);
    QString error;
    ASSERT_TRUE(rkv_test::enterAsManagerOf(clubId, progress, messages, error)) << qPrintable(error);
    // The summer's signings, by the computer's clubs on their cap room, came out of that money.
    const CLeague* league = CLeague::get(0);
    ASSERT_NE(league, nullptr);
    EXPECT_LT(g_WorldState->current_date, league->m_FreeAgencyDate);
    EXPECT_GT(g_WorldState->current_date, QDate(2017, 7, 1)) << "the new game opens after its summer";
    const QStringList opening = shortClubs();
    EXPECT_TRUE(opening.isEmpty()) << "short on the opening day: " << qPrintable(opening.join(QStringLiteral(", ")));
}

// The club with the smallest budget of the opening world, once short of its salaries: its new manager's offer to a
// free agent is within his money on the opening day.
TEST(OpeningDayClubMoney, TheManagerOfTheLeastMoneyedClubOffersAFreeAgentHisDemand)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    startNewGame(progress, messages);
    ASSERT_FALSE(HasFatalFailure());
    const int32_t clubId = topLeagueClub(QStringLiteral("LAS"));
    ASSERT_GE(clubId, 0);
    QString error;
    ASSERT_TRUE(rkv_test::enterAsManagerOf(clubId, progress, messages, error)) << qPrintable(error);
    CTeam* club = CTeam::get(clubId);
    ASSERT_NE(club, nullptr);
    EXPECT_GT(club->GetAvailableMoneyFas(true), 0);
    const CLeague* league = CLeague::get(club->GetLeagueId());
    ASSERT_NE(league, nullptr);

    bool offered = false;
    int asked = 0;
    for (CPlayer* player : transferCentreFreeAgents(*league, club->id, false)) {
        if (offered || asked >= 20)
            break;
        if (player->GetAge() < 20)
            continue;
        auto talks = ContractOfferTalks::open(player->id, true, &error);
        if (!talks || refreshContractOffer(*talks, false).blocked)
            continue;
        ++asked;
        const ContractOfferTalks::Demand demand = talks->meetDemand();
        if (demand.overBudget)
            continue;
        talks->setLength(demand.terms.length);
        if (!talks->askForResponse(demand.terms))
            continue;
        const OfferSubmitResult result = talks->submit(demand.terms);
        offered = result == OfferSubmitResult::Submitted || result == OfferSubmitResult::Signed;
    }
    EXPECT_TRUE(offered) << "a free agent's demand is within the club's money and he takes the offer; asked " << asked;
}

}  // namespace
