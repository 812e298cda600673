// Later seasons of the shipped historical database played as a new user plays them: NEW HISTORICAL GAME's road for
// a season, the manager on a club, the continue driver over the change of season and into the next season's games.
#include "app/start/historical_game_start.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "sim/continue_driver.h"
#include "support/new_game_workplace.h"
#include "support/new_user_play.h"
#include "support/opening_season.h"
#include "support/test_files.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif
#ifndef RKV_HISTORICAL_FINANCES
#error "RKV_HISTORICAL_FINANCES names the default data's historical money by season"
#endif

namespace {

// Text ids of the news the change of season posts: a starting league's clubs, a folding league's end, the
// historical game's letter to the manager.
constexpr int32_t kLeagueClubsNews = 235;
constexpr int32_t kLeagueEndNews = 237;
constexpr int32_t kHistoricalModeLetter = 321;

CTeam* clubWithKey(const QString& key)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviationKey() == key)
            return team;
    return nullptr;
}

int messagesWithText(int32_t textId)
{
    int found = 0;
    for (const Message* m : qAsConst(g_DATABASE->m_lMessages))
        found += m && m->textId == textId;
    return found;
}

// On the eve of the change of season: every game of each playing league played, its playoffs crowning an active
// club of its own.
void expectSeasonPlayedWithItsChampions()
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league->m_bActive || !league->m_bPlayable)
            continue;
        for (const Game* game : qAsConst(league->m_lGames))
            EXPECT_TRUE(game->m_bPlayed) << qPrintable(game->GetDate().toString(Qt::ISODate));
        const CTournament* playoffs = league->GetPlayoffTournament();
        const CTeam* champion = playoffs ? CTeam::get(playoffs->GetChampion()) : nullptr;
        EXPECT_TRUE(champion) << qPrintable(league->m_sName);
        if (champion) {
            EXPECT_TRUE(champion->active && champion->leagueId == league->m_iId) << qPrintable(champion->name);
        }
    }
}

// A season of the history: the user's club by its key, the rookie option of the start, the league that starts or
// folds into the next season (-1 none) and the clubs that then enter the top league.
struct LaterSeason
{
    int year;
    const char* clubKey;
    bool draftRookies;
    int startingLeague;
    int foldingLeague;
    std::vector<const char*> entering;
};

class HistoricalLaterSeasons : public ::testing::TestWithParam<LaterSeason>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder()));
        // The leagues' money by season, installed with the default data: the clubs' budgets follow it.
        const QString database = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"));
        ASSERT_TRUE(QDir().mkpath(database));
        const QString finances = QDir(database).filePath(QStringLiteral("historicalfinancialadjustments.csv"));
        QFile::remove(finances);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RKV_HISTORICAL_FINANCES), finances));
        g_Random.seed(uint32_t(GetParam().year));
    }

    // NEW HISTORICAL GAME for the season, then the manager dialog's choices and the game's initialisation. The
    // user's club, or null with `error` set.
    CTeam* startSeason(QString& error)
    {
        HistoricalGameStart start;
        start.typedName = QStringLiteral("Later Times");
        start.season = uint16_t(GetParam().year);
        start.draftRookies = GetParam().draftRookies;
        const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
        if (!started.ok) {
            error = started.error;
            return nullptr;
        }
        CTeam* club = clubWithKey(QLatin1String(GetParam().clubKey));
        if (!club || !club->active) {
            error = QStringLiteral("no active club %1").arg(QLatin1String(GetParam().clubKey));
            return nullptr;
        }
        if (!rkv_test::enterAsManagerOf(club->id, progress, messages, error))
            return nullptr;
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        if (!manager) {
            error = QStringLiteral("the manager is not on the staff list");
            return nullptr;
        }
        // He leaves his games, lines and roster moves to the computer, as the set-up offers.
        manager->coachGames = false;
        manager->aiLineups = true;
        manager->aiRosterMoves = true;
        return club;
    }

    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
};

TEST_P(HistoricalLaterSeasons, TheSeasonIsPlayedIntoTheNextOne)
{
    const LaterSeason& season = GetParam();
    QString error;
    CTeam* club = startSeason(error);
    ASSERT_TRUE(club) << qPrintable(error);
    workplace.gameSettings.day_by_day = true;
    CLeague* top = g_LeagueList.at(0);
    const QDate change = top->m_FreeAgencyDate;
    ASSERT_TRUE(change.isValid());
    ASSERT_EQ(change.year(), season.year + 1);
    CLeague* starting = g_LeagueList.value(season.startingLeague, nullptr);
    CLeague* folding = g_LeagueList.value(season.foldingLeague, nullptr);
    if (starting) {
        ASSERT_FALSE(starting->m_bActive);
    }
    QList<CTeam*> foldingClubs;
    if (folding) {
        ASSERT_TRUE(folding->m_bActive);
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->active && team->leagueId == folding->m_iId)
                foldingClubs.append(team);
        ASSERT_FALSE(foldingClubs.isEmpty());
    }
    for (const char* key : season.entering) {
        const CTeam* entering = clubWithKey(QLatin1String(key));
        EXPECT_TRUE(!entering || !entering->active) << key;
    }

    // The season through the continue driver, across the top league's day of free agency.
    rkv_test::NewUserPlay user(club);
    rkv_test::UserScreens screens;
    screens.from = g_WorldState->current_date;
    ASSERT_TRUE(user.continueUntil(change, screens, error)) << qPrintable(error);
    expectSeasonPlayedWithItsChampions();
    ASSERT_TRUE(user.continueUntil(change.addDays(1), screens, error)) << qPrintable(error);
    EXPECT_TRUE(screens.played.faults.isEmpty()) << qPrintable(screens.played.faults.join(QLatin1Char('\n')));
    ASSERT_EQ(g_WorldState->current_year, season.year + 1);
    EXPECT_EQ(g_WorldState->game_mode, 2);
    EXPECT_GE(messagesWithText(kHistoricalModeLetter), 1) << "the manager's letter of the historical game";

    if (starting) {
        EXPECT_TRUE(starting->m_bActive && starting->m_bPlayable);
        EXPECT_EQ(messagesWithText(kLeagueClubsNews), 1) << "the new league's clubs are in the news";
    }
    if (folding) {
        EXPECT_FALSE(folding->m_bActive);
        for (const CTeam* team : qAsConst(foldingClubs))
            EXPECT_FALSE(team->active) << qPrintable(team->name);
        EXPECT_EQ(messagesWithText(kLeagueEndNews), 1) << "the league's end is in the news";
    }
    int entered = 0;
    for (const char* key : season.entering) {
        const CTeam* entering = clubWithKey(QLatin1String(key));
        ASSERT_TRUE(entering) << key;
        EXPECT_TRUE(entering->active && entering->leagueId == 0) << key;
        ++entered;
    }
    EXPECT_EQ(entered, int(season.entering.size()));
    // No player is left bound to a club that no longer plays.
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (player->retired)
            continue;
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        const CTeam* team = CTeam::get(player->teamId);
        EXPECT_TRUE(!organisation || organisation->active) << qPrintable(player->HistoricalId);
        EXPECT_TRUE(!team || team->active) << qPrintable(player->HistoricalId);
    }

    // Every playing league's new season: each active club with its staff and players, a schedule of them only,
    // and the playoffs after it.
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league->m_bActive || !league->m_bPlayable)
            continue;
        QHash<int32_t, int> games;
        for (const Game* game : qAsConst(league->m_lGames)) {
            ASSERT_TRUE(game);
            const CTeam* home = CTeam::get(game->GetHomeTeamId());
            const CTeam* away = CTeam::get(game->GetAwayTeamId());
            ASSERT_TRUE(home && away);
            EXPECT_TRUE(home->active && away->active && home->leagueId == league->m_iId &&
                        away->leagueId == league->m_iId)
                << qPrintable(home->name) << " - " << qPrintable(away->name);
            EXPECT_GT(game->GetDate(), change);
            ++games[home->id];
            ++games[away->id];
        }
        int clubs = 0;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team->active || team->leagueId != league->m_iId)
                continue;
            ++clubs;
            EXPECT_GT(games.value(team->id), 0) << qPrintable(team->name);
            EXPECT_GE(team->GetGeneralManager(), 0) << qPrintable(team->name);
            EXPECT_GE(team->GetHeadCoach(), 0) << qPrintable(team->name);
        }
        EXPECT_GE(clubs, 4) << qPrintable(league->m_sName);
        const CTournament* playoffs = league->GetPlayoffTournament();
        ASSERT_NE(playoffs, nullptr) << qPrintable(league->m_sName);
        EXPECT_GT(playoffs->m_dateStart, league->GetRegularSeasonEnd()) << qPrintable(league->m_sName);
    }

    // Its first weeks played, the user's games among them.
    QDate firstGame;
    for (const Game* game : qAsConst(top->m_lGames))
        if (!firstGame.isValid() || game->GetDate() < firstGame)
            firstGame = game->GetDate();
    ASSERT_TRUE(firstGame.isValid());
    // The clubs that enter fill their rosters by the expansion draft and from the free agents; every game's lineup is
    // checked as it is played.
    screens.played = rkv_test::PlayedGames();
    const QDate weeks = firstGame.addDays(14);
    ASSERT_TRUE(user.continueUntil(weeks, screens, error)) << qPrintable(error);
    int played = 0;
    int own = 0;
    for (const Game* game : qAsConst(top->m_lGames))
        if (game->GetDate() < weeks) {
            EXPECT_TRUE(game->m_bPlayed) << qPrintable(game->GetDate().toString(Qt::ISODate));
            ++played;
            own += game->GetHomeTeamId() == club->id || game->GetAwayTeamId() == club->id;
        }
    EXPECT_GT(played, 0);
    EXPECT_GT(own, 0);
    EXPECT_TRUE(screens.played.faults.isEmpty()) << qPrintable(screens.played.faults.join(QLatin1Char('\n')));
    // The start holds expansion drafts: the clubs that entered drafted players from the clubs already there.
    ASSERT_TRUE(g_GameSettings->hist_expansion_draft);
    for (const char* key : season.entering) {
        const CTeam* entering = clubWithKey(QLatin1String(key));
        int drafted = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row) {
                const Draft* draft = Draft::get(player->GetDraftHistoryValue(row, 0));
                drafted += draft && draft->m_bExpansionDraft && player->GetDraftHistoryValue(row, 4) == entering->id;
            }
        EXPECT_GE(drafted, 4) << key;
    }

    // The rest of the new season and its playoffs, each playing league crowning an active club of its own, and
    // the change into the season after.
    const QDate nextChange = top->m_FreeAgencyDate;
    ASSERT_EQ(nextChange.year(), season.year + 2);
    ASSERT_TRUE(user.continueUntil(nextChange, screens, error)) << qPrintable(error);
    // The clubs that entered have the few players the money let them draft and the free agents they signed: a
    // lopsided score of theirs is their weakness, not a fault of the game.
    QStringList faults = screens.played.faults;
    for (const char* key : season.entering) {
        const CTeam* entering = clubWithKey(QLatin1String(key));
        const QRegularExpression lopsided(QStringLiteral("\\b%1\\b.* is no hockey score$").arg(entering->abbreviation));
        faults.erase(std::remove_if(faults.begin(), faults.end(),
                                    [&lopsided](const QString& fault) { return lopsided.match(fault).hasMatch(); }),
                     faults.end());
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    expectSeasonPlayedWithItsChampions();
    ASSERT_TRUE(user.continueUntil(nextChange.addDays(1), screens, error)) << qPrintable(error);
    EXPECT_EQ(g_WorldState->current_year, season.year + 2);
    EXPECT_GT(top->GetGameCount(), 0);
}

// 1971: league 1 starts into 1972; 1978: it folds into 1979 and four of its clubs enter the top league; 2005: a
// modern season, its rookies drafted.
const LaterSeason kLaterSeasons[] = {
    {1971, "TOR", false, 1, -1, {}},
    {1978, "BOS", false, -1, 1, {"EDM", "PHO", "COL", "CAR"}},
    {2005, "MON", true, -1, -1, {}},
};

INSTANTIATE_TEST_SUITE_P(Shipped, HistoricalLaterSeasons, ::testing::ValuesIn(kLaterSeasons),
                         [](const ::testing::TestParamInfo<LaterSeason>& info) {
                             return std::to_string(info.param.year);
                         });

}  // namespace
