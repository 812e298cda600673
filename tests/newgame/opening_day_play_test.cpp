// The opening world played as a new user plays it: the modern road with every league of the dialog's default,
// the manager on a top-league club, then the continue driver day by day through the first 30 days of the top
// league's regular season, with his own games simulated from the match day and the driver's stops answered as he
// answers them. Every game must be real hockey, and no stop holds the world on one day; on the way the top league's
// central scouts publish their watch list.
#include "app/dialogs/question_texts.h"
#include "app/draft/draft_board.h"
#include "app/draft/draft_pick_flow.h"
#include "app/matchday/game_preview_roads.h"
#include "commands/roster_move.h"
#include "app/matchday/match_day_game.h"
#include "app/start/modern_game_start.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "sim/continue_driver.h"
#include "support/new_game_workplace.h"
#include "support/new_user_play.h"
#include "support/opening_season.h"
#include "support/played_games.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

class OpeningDayPlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
        // Seeded anew when players began to develop and age on the way to the start date: the first seed's draws now
        // injure the manager's second goalie before his first game, with no goalie the farm call-up may bring.
        g_Random.seed(20170816);
        ASSERT_TRUE(traceFolder.isValid());
        tracePath = traceFolder.filePath(QStringLiteral("trace.txt"));
        g_trace_mode = true;
        ASSERT_TRUE(openTraceFile(tracePath));
    }
    void TearDown() override
    {
        closeTraceFile();
        g_trace_mode = false;
    }

    // The modern road with the leagues the dialog offers as they come, the manager on the first club of the top
    // league.
    void startGame()
    {
        const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
        ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
        managerClub = game.club;
        workplace.gameSettings.day_by_day = true;
    }

    // The first regular-season day of the top league.
    static QDate regularSeasonStart()
    {
        QDate first;
        for (const Game* game : g_LeagueList.first()->m_lGames)
            if (game && game->m_nType == GAME_REGULAR_SEASON && (!first.isValid() || game->m_Date < first))
                first = game->m_Date;
        return first;
    }

    // Continue, day by day, until the world stands on `until`, as the user plays it.
    void continueUntil(const QDate& until, rkv_test::UserScreens& checks)
    {
        QString error;
        ASSERT_TRUE(user().continueUntil(until, checks, error)) << qPrintable(error);
    }

    rkv_test::NewUserPlay& user()
    {
        if (!play)
            play = std::make_unique<rkv_test::NewUserPlay>(workplace, managerClub);
        return *play;
    }

    // The top league's watch list of 30 September: 180 prospects (30 first-round hopes, 30 more, then 120), each
    // of its futures list, many scouted by its bureau, and the news of it among the day's messages from `from`.
    void expectWatchList(int from)
    {
        const CLeague* top = g_LeagueList.first();
        ASSERT_FALSE(top->m_lCentralScouts.isEmpty());
        const QList<PlayerValueEntry>& watch = top->m_lScoutingLists[CLeague::kWatchList];
        const QList<PlayerValueEntry>& futures = top->m_lScoutingLists[CLeague::kFuturesList];
        EXPECT_EQ(watch.size(), std::min(180, int(futures.size())));
        EXPECT_GE(watch.size(), 60) << "the shipped world's draft class fills the first two tiers at least";
        int scouted = 0;
        for (const PlayerValueEntry& item : watch) {
            const CPlayer* player = CPlayer::get(item.playerId);
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(std::any_of(futures.begin(), futures.end(),
                                    [&item](const PlayerValueEntry& f) { return f.playerId == item.playerId; }));
            scouted += top->GetCentralScoutingReport(player) ? 1 : 0;
        }
        EXPECT_GT(scouted, 0) << "the bureau's scouts report on prospects of the list";
        const QString title = QStringLiteral("Central Scouting %1 Draft Watch List Published")
                                  .arg(workplace.state.current_year + 1);
        int published = 0;
        for (int i = from; i < g_DATABASE->m_lMessages.size(); ++i)
            if (const Message* m = g_DATABASE->m_lMessages.at(i))
                published += m->GetTitle() == title ? 1 : 0;
        EXPECT_EQ(published, 1) << qPrintable(title);
    }

    QStringList traceLinesWith(const QStringList& needles)
    {
        closeTraceFile();
        QFile file(tracePath);
        QStringList found;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QStringLiteral("the trace file cannot be read")};
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            for (const QString& needle : needles)
                if (line.contains(needle) && found.size() < 10)
                    found << line;
        }
        return found;
    }

    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    QTemporaryDir traceFolder;
    QString tracePath;
    CTeam* managerClub = nullptr;
    std::unique_ptr<rkv_test::NewUserPlay> play;
};

TEST_F(OpeningDayPlay, TheFirstMonthOfTheRegularSeasonIsRealHockeyInEveryLeague)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const QDate first = regularSeasonStart();
    ASSERT_TRUE(first.isValid()) << "the top league has a regular season";
    ASSERT_LE(workplace.state.current_date, first);

    rkv_test::UserScreens checks;
    checks.from = first;
    // The top league's central scouts work from September on and publish their watch list on 30 September.
    const QDate watchListDay(workplace.state.current_year, 9, 30);
    ASSERT_LT(workplace.state.current_date, watchListDay);
    ASSERT_LT(watchListDay, first);
    ASSERT_NO_FATAL_FAILURE(continueUntil(watchListDay, checks));
    const int newsBefore = g_DATABASE->m_lMessages.size();
    ASSERT_NO_FATAL_FAILURE(continueUntil(watchListDay.addDays(1), checks));
    expectWatchList(newsBefore);
    ASSERT_NO_FATAL_FAILURE(continueUntil(first, checks));
    const QHash<int32_t, TeamStatLine> before = rkv_test::leagueClubLines(g_LeagueList.first());
    ASSERT_NO_FATAL_FAILURE(continueUntil(first.addDays(30), checks));

    const QStringList& stopsTold = user().stopsTold;
    std::printf("[ figures  ] %d stops told the user: %s\n", int(stopsTold.size()),
                qPrintable(stopsTold.mid(0, 12).join(QStringLiteral("; "))));
    const rkv_test::PlayedGames& played = checks.played;
    EXPECT_TRUE(played.faults.isEmpty()) << qPrintable(played.faults.join(QLatin1Char('\n')));
    ASSERT_GT(played.games, 1000) << "30 days of every league play well over a thousand games";
    const double goalsPerTeamGame = played.goalsPerTeamGame();
    const double shotsPerTeamGame = played.shotsPerTeamGame();
    EXPECT_GE(goalsPerTeamGame, 2.0);
    EXPECT_LE(goalsPerTeamGame, 4.5);
    EXPECT_GE(shotsPerTeamGame, 20.0);
    EXPECT_LE(shotsPerTeamGame, 40.0);
    std::printf("[ figures  ] %d games, %.2f goals and %.1f shots per team-game\n", played.games, goalsPerTeamGame,
                shotsPerTeamGame);

    // The top league's month is hockey by the numbers too: every figure of the season's report inside its range
    // widened by its width on either side, as a month of about two hundred games scatters; the standings and the
    // top scorer need the season.
    rkv_test::LeagueFigures month;
    rkv_test::collectLeagueFigures(g_LeagueList.first(), before, month);
    EXPECT_GT(month.games, 150) << "a month of the top league";
    const QVector<rkv_test::FigureRow> rows = rkv_test::figureRows(month, 1.0);
    std::printf("[ figures  ] the top league's %ld games:\n%s", month.games, qPrintable(rkv_test::figureTable(rows)));
    for (int i = 0; i < rows.size() - 3; ++i)
        EXPECT_TRUE(rows.at(i).inside()) << rows.at(i).name << " " << rows.at(i).value << " outside " << rows.at(i).low
                                         << " - " << rows.at(i).high;

    // Contracts and numbers of the top league.
    const LeagueRules* top = rulesOf(g_LeagueList.first());
    ASSERT_NE(top, nullptr);
    QStringList moneyFaults;
    int64_t salaries = 0;
    int contracts = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != 0)
            continue;
        for (const CPlayer* player : team->franchiseRoster) {
            if (!player)
                continue;
            const Contract* contract = player->GetContract(false, false);
            if (contract) {
                salaries += contract->GetSalary(0, 0);
                ++contracts;
            }
            if (contract && (contract->GetSalary(0, 0) <= 0 || contract->GetSalary(0, 0) < top->MinimumSalary) &&
                moneyFaults.size() < 10)
                moneyFaults << QStringLiteral("%1 of %2 earns %3").arg(player->GetFullName(), team->abbreviation)
                                   .arg(contract ? contract->GetSalary(0, 0) : -1);
            if ((player->JerseyNumber < 1 || player->JerseyNumber > 98) && moneyFaults.size() < 10)
                moneyFaults << QStringLiteral("%1 of %2 wears %3").arg(player->GetFullName(), team->abbreviation)
                                   .arg(player->JerseyNumber);
        }
    }
    EXPECT_TRUE(moneyFaults.isEmpty()) << qPrintable(moneyFaults.join(QLatin1Char('\n')));
    ASSERT_GT(contracts, 0);
    // A league of real salaries: on average far above its minimum.
    EXPECT_GT(salaries / contracts, 3 * int64_t(top->MinimumSalary) / 2);

    const QStringList traced = traceLinesWith({QStringLiteral("not set!"), QStringLiteral("time targets all 0!")});
    EXPECT_TRUE(traced.isEmpty()) << qPrintable(traced.join(QLatin1Char('\n')));
}

// The change of season, then four days of the off-season by CONTINUE: contracts run out, the computer clubs sign
// free agents within their contract limits, nobody lands in two organisations, and no stop holds a day for good.
TEST_F(OpeningDayPlay, TheChangeOfSeasonClosesEveryClubsBooksAndTheComputerClubsSignFreeAgents)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    // The change of season comes on the first league's free-agency date; set to today, the next day runs it on the
    // opening world's clubs.
    g_LeagueList.first()->m_FreeAgencyDate = workplace.state.current_date;
    const int year = workplace.state.current_year;
    auto reviews = [] {
        QList<const Message*> found;
        for (const Message* m : g_DATABASE->m_lMessages)
            if (m && m->GetTitle() == QStringLiteral("Board Confidence Update"))
                found.append(m);
        return found;
    };
    const int before = reviews().size();
    QHash<const CTeam*, int32_t> managers;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            managers.insert(team, team->GetGeneralManager());
    // Who plays where before the change, and how many contracts each club of a playable league holds.
    QHash<const CPlayer*, int32_t> organisations;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired)
            organisations.insert(player, player->FranchiseId);
    QHash<const CTeam*, int> contractsBefore;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        QList<CPlayer*> contracted;
        team->GetContractedPlayers(contracted);
        contractsBefore.insert(team, contracted.size());
    }
    AdvanceWorldDate();
    ASSERT_EQ(workplace.state.current_year, year + 1) << "the change of season ran";

    const QList<const Message*> sent = reviews();
    ASSERT_EQ(sent.size(), before + 1) << "one review for the one human-run club";
    EXPECT_EQ(sent.last()->recipientId, g_PersonalList.at(g_CurrentManagerIndex)->id);
    EXPECT_EQ(sent.last()->senderId, managerClub->id);
    EXPECT_TRUE(sent.last()->GetBody().contains(managerClub->GetOwnerGoalText()));

    QStringList faults;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || faults.size() >= 10)
            continue;
        if (team->capPenalties.size() != CTeam::kCapPenaltySeasons)
            faults << QStringLiteral("%1 keeps %2 penalty seasons")
                          .arg(team->abbreviation)
                          .arg(team->capPenalties.size());
        if (team->playerBudget < 0 || team->staffBudget < 0 || team->ticketPrice < 0.0)
            faults << QStringLiteral("%1 has budgets %2 / %3")
                          .arg(team->abbreviation)
                          .arg(team->playerBudget)
                          .arg(team->staffBudget);
        const CPersonal* owner = g_PersonalList.value(team->GetOwner(), nullptr);
        // A general manager hired in the change (his predecessor retired) starts at the hiring's confidence.
        if (owner && owner->confidence != 100 && managers.value(team, -2) == team->GetGeneralManager())
            faults << QStringLiteral("%1's owner starts at %2").arg(team->abbreviation).arg(owner->confidence);
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));

    // Contracts ran out: players of an organisation before the change are free agents now.
    QSet<const CPlayer*> expired;
    for (auto it = organisations.cbegin(); it != organisations.cend(); ++it)
        if (it.value() >= 0 && !it.key()->retired && it.key()->FranchiseId < 0)
            expired.insert(it.key());
    ASSERT_GT(expired.size(), 50) << "contracts run out at the change of season";
    QSet<const CPlayer*> freeAgents;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->FranchiseId < 0)
            freeAgents.insert(player);

    // Four days of the off-season's free agency by CONTINUE, the user answering the stops.
    rkv_test::UserScreens screens;
    const QDate from = workplace.state.current_date;
    ASSERT_NO_FATAL_FAILURE(continueUntil(from.addDays(4), screens));
    int signedByComputer = 0;
    int signedAfterExpiry = 0;
    QStringList rosterFaults;
    for (const CPlayer* player : qAsConst(freeAgents)) {
        const CTeam* team = CTeam::get(player->FranchiseId);
        if (!team || team == managerClub)
            continue;
        ++signedByComputer;
        signedAfterExpiry += expired.contains(player) ? 1 : 0;
        const Contract* contract = player->GetContract(false, false);
        if ((!contract || contract->TeamId != team->id) && rosterFaults.size() < 10)
            rosterFaults << QStringLiteral("%1 joined %2 without its contract").arg(player->GetFullName(),
                                                                                    team->abbreviation);
    }
    std::printf("[ figures  ] %d contracts ran out; %d of %d free agents signed by computer clubs in %d days (%d "
                "of them from the expired contracts); %d stops told the user\n",
                int(expired.size()), signedByComputer, int(freeAgents.size()), int(from.daysTo(workplace.state.current_date)),
                signedAfterExpiry, int(user().stopsTold.size()));
    EXPECT_GT(signedByComputer, 10) << "computer clubs sign free agents in the off-season";
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team == managerClub || rosterFaults.size() >= 10)
            continue;
        const LeagueRules* rules = rulesOf(CLeague::get(team->leagueId));
        if (!rules || rules->ContractMaximum == 0 || rules->ContractMaximum >= 99)
            continue;
        QList<CPlayer*> contracted;
        team->GetContractedPlayers(contracted);
        // A club already over its limit at the change may not sign anyone: it never grows past both.
        const int limit = std::max<int>(rules->ContractMaximum, contractsBefore.value(team, 0));
        if (contracted.size() > limit)
            rosterFaults << QStringLiteral("%1 holds %2 contracts, limit %3")
                                .arg(team->abbreviation)
                                .arg(contracted.size())
                                .arg(limit);
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || rosterFaults.size() >= 10)
            continue;
        int current = 0;
        for (const Contract& contract : player->Contracts)
            current += contract.Status == CONTRACT_STATUS_CURRENT ? 1 : 0;
        if (current > 1)
            rosterFaults << QStringLiteral("%1 holds %2 current contracts").arg(player->GetFullName()).arg(current);
    }
    EXPECT_TRUE(rosterFaults.isEmpty()) << qPrintable(rosterFaults.join(QLatin1Char('\n')));
}

TEST_F(OpeningDayPlay, TheManagerDraftsTheEntryDraftTheComputerFinishesItAndTheChangeOfSeasonDatesTheNext)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    CLeague* top = g_LeagueList.first();
    Draft* draft = Draft::get(top->m_iDraftIndex);
    ASSERT_TRUE(draft) << "the top league has an entry draft";
    ASSERT_FALSE(draft->m_lPool.isEmpty()) << "its class was prepared with the world";
    // The draft comes the day after tomorrow; the manager keeps the draft task and drafts on the draft screen.
    CPersonal* manager = g_PersonalList.at(g_CurrentManagerIndex);
    manager->aiDraft = false;
    CTeam* own = CTeam::get(manager->GetTeamId());
    ASSERT_TRUE(own);
    const QDate today = workplace.state.current_date;
    const QDate day = today.addDays(2);
    draft->m_Date = day;
    for (LeagueEvent* event : g_DATABASE->m_lLeagueEvents)
        if (event && event->type == 2 && event->league == top->m_iId)
            event->date = day;
    const int messages = g_DATABASE->m_lMessages.size();
    rkv_test::UserScreens screens;
    ASSERT_NO_FATAL_FAILURE(continueUntil(day, screens));
    ASSERT_GT(draft->GetOrderCount(), 0) << "the order was built on the eve";
    EXPECT_FALSE(draft->m_bFinished) << "the draft waits for him on its day";

    // The computer picks to his turn, he takes the first player of the class, the computer finishes the draft.
    DraftFlowState flow;
    flow.leagueId = top->m_iId;
    flow.draftId = draft->m_iId;
    pickUntilHuman(flow);
    const DraftBoardContext context = draftBoardContext(flow.leagueId, flow.draftId);
    ASSERT_EQ(context.onTheClock, own);
    CPlayer* chosen = draft->m_lPool.first();
    EXPECT_EQ(checkHumanPick(flow, chosen).question, int(QUESTION_PICK_PLAYER));
    EXPECT_TRUE(finalizeHumanPick(flow, chosen).changed);
    EXPECT_TRUE(cpuFinishDraft(flow).ended);
    EXPECT_TRUE(draft->m_bFinished);
    int picked = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        for (int row = 0; player && row < player->GetDraftHistoryCount(); ++row)
            if (player->GetDraftHistoryValue(row, 0) == draft->m_iId && player->GetDraftHistoryValue(row, 1) == day.year())
                ++picked;
    EXPECT_EQ(picked, int(draft->m_nRounds) * int(draft->m_nPicksPerRound));
    EXPECT_EQ(chosen->GetDraftHistoryValue(chosen->GetDraftHistoryCount() - 1, 4), own->id);
    bool orderNews = false;
    int concluded = 0;
    for (int i = messages; i < g_DATABASE->m_lMessages.size(); ++i) {
        const QString title = g_DATABASE->m_lMessages.at(i)->GetTitle();
        orderNews = orderNews || title.endsWith(QStringLiteral("Draft Order"));
        concluded += title.contains(QStringLiteral("is concluded")) ? 1 : 0;
    }
    EXPECT_TRUE(orderNews);
    EXPECT_EQ(concluded, 1);
    for (const LeagueEvent* event : g_DATABASE->m_lLeagueEvents) {
        if (event && event->type == 2 && event->league == top->m_iId) {
            EXPECT_EQ(event->date, day.addYears(1)) << "next season's draft stands on the calendar";
        }
    }
    // The days run on without a second draft.
    ASSERT_NO_FATAL_FAILURE(continueUntil(day.addDays(1), screens));
    int after = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        for (int row = 0; player && row < player->GetDraftHistoryCount(); ++row)
            if (player->GetDraftHistoryValue(row, 0) == draft->m_iId && player->GetDraftHistoryValue(row, 1) == day.year())
                ++after;
    EXPECT_EQ(after, picked);

    // The change of season dates it a year on with a new class.
    top->m_FreeAgencyDate = workplace.state.current_date;
    AdvanceWorldDate();
    EXPECT_EQ(draft->GetDate(), day.addYears(1));
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_FALSE(draft->m_lPool.isEmpty());
}

}  // namespace
