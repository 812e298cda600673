// The run's shared save of the shipped world, made by its entry before the tests that load it; and what a test
// that loads it gets: the world of the new game with its manager on his club.
#include "app/start/game_loading.h"
#include "database/database.h"
#include "platform/durable_files.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "sim/season_change.h"
#include "support/save_replay.h"
#include "support/shipped_save.h"
#include "support/stream_form_players.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world_data.h"

#include <QtCore/QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The entry "shipped_world_save" runs this alone (it is left out of the suites): it writes the save the other
// entries read.
TEST(ShippedWorldSave, MadeForTheRun)
{
    const char* out = std::getenv("RKV_SHIPPED_SAVE_OUT");
    if (!out || !*out)
        GTEST_SKIP() << "run by the test command's entry \"shipped_world_save\"";
    const QString error = rkv_test::makeShippedSave(QString::fromLocal8Bit(out));
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(QDir(QString::fromLocal8Bit(out)).exists());
}

TEST(ShippedWorldSaveOpened, GivesTheNewGameWithItsManagerOnTheFirstClubOfTheTopLeague)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    EXPECT_EQ(game.club->id, rkv_test::firstTopLeagueClub());
    EXPECT_EQ(game.club->leagueId, 0);
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetFirstName(), QStringLiteral("Ada"));
    EXPECT_EQ(manager->GetLastName(), QStringLiteral("Lindqvist"));
    // A whole world: the top league's clubs with their players, and the game on its first day.
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        clubs += team && team->active && team->leagueId == 0;
    EXPECT_GT(clubs, 20);
    EXPECT_GT(g_PlayerList.size(), 5000);
    EXPECT_TRUE(g_WorldState->current_date.isValid());
    // Every league in use weighs its players against rating levels, the leagues abroad too (the world's table
    // gives them none of their own).
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        SCOPED_TRACE(qPrintable(league->GetAbbreviation()));
        for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group) {
            EXPECT_GT(league->GetRatingLevel(group, RATING_MIN), 0) << "group " << group;
            EXPECT_GE(league->GetRatingLevel(group, RATING_MAX), league->GetRatingLevel(group, RATING_MIN));
        }
    }
    // The new game keeps record books for its playable leagues and clubs: the history pages' boards fill from them
    // as the seasons are played.
    const CLeague* top = CLeague::get(0);
    ASSERT_NE(top, nullptr);
    int seasonBoards = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[0])
        seasonBoards += entry && entry->league == top;
    EXPECT_GT(seasonBoards, 0);
    int clubBoards = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[2])
        clubBoards += entry && entry->team == game.club;
    EXPECT_GT(clubBoards, 0);
}

// The shipped world's players' file is encoded in blocks on threads and written into its staged file as they are
// done. A disk that fills inside its second piece fails the save with the disk's message; no staged file stays, the
// previous save is as it was and loads whole, and with the room back the next save goes through.
TEST(ShippedWorldSaveOpened, AFullDiskInsideThePlayersFilesSecondPieceKeepsThePreviousSaveWhole)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    const QDir folder(*g_DATABASE->m_pGameDir);
    const rkv_test::FolderFiles before = rkv_test::savedGameFiles(folder);
    const qint64 playersBytes = before.value(QStringLiteral("players.dat")).size();
    ASSERT_GT(playersBytes, qint64(3) << 20);
    const int players = g_PlayerList.size();

    platform::setRoomOnDiskForFile(QStringLiteral("tmp_players.dat"), (qint64(1) << 20) + 1000);
    const bool written = g_DATABASE->SaveGame();
    platform::setRoomOnDiskForFile(QString(), -1);
    EXPECT_FALSE(written);
    const QString error = g_DATABASE->LastError();
    EXPECT_TRUE(error.startsWith(QStringLiteral("There is not enough disk space to save the game ("))) << qPrintable(error);
    EXPECT_TRUE(error.endsWith(QStringLiteral("needed). The previous save is kept."))) << qPrintable(error);
    EXPECT_EQ(folder.entryList({QStringLiteral("tmp_*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(rkv_test::folderDifferences(before, rkv_test::savedGameFiles(folder)).toStdString(), "");

    ASSERT_EQ(loadSavedGame(game.folderName, progress, messages), GameLoadOutcome::Loaded)
        << qPrintable(messages.lastText());
    EXPECT_EQ(g_PlayerList.size(), players);
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    EXPECT_EQ(folder.entryList({QStringLiteral("tmp_*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(rkv_test::savedGameFiles(folder).value(QStringLiteral("players.dat")).size(), playersBytes);
}

// The shipped world's players, of every age, club and career, hold every value through the compact form of their
// file as through the stream form the earlier builds wrote: each file read back gives every record's stored values
// as the loaded world holds them.
TEST(ShippedWorldSaveOpened, EveryPlayerReadsBackFromTheCompactAndTheStreamFormWithEveryValue)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    const auto stored = [](const CPlayer* player) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        if (player)
            player->Save(out);
        return bytes;
    };
    QList<QByteArray> world;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        world.append(stored(player));
    const CPlayer blank;
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact" : "stream form");
        QByteArray file;
        {
            QDataStream out(&file, QIODevice::WriteOnly);
            ASSERT_TRUE(compact ? writePlayersFile(out, g_PlayerList)
                                : rkv_test::writeStreamFormPlayersFile(out, g_PlayerList));
        }
        QList<CPlayer*> read;
        QDataStream in(file);
        ASSERT_TRUE(readPlayersFile(in, read, false));
        EXPECT_TRUE(in.atEnd());
        ASSERT_EQ(read.size(), world.size());
        int differing = 0;
        for (int i = 0; i < read.size(); ++i)
            differing += stored(read.at(i)) != (g_PlayerList.at(i) ? world.at(i) : stored(&blank));
        EXPECT_EQ(differing, 0);
        if (compact) {
            EXPECT_LT(file.size(), 0.7 * rkv_test::streamBytesOfPlayers(g_PlayerList));
        }
        qDeleteAll(read);
    }
}

// The top league's data gives its first two forward lines more of the even-strength time and its last two less,
// as top leagues deploy their stars; its clubs' targets, which the computer's lineups set, carry it, and the other
// leagues keep every line as its strength alone places it.
TEST(ShippedWorldSaveOpened, TheTopLeaguesClubsGiveTheirFirstLinesTheMostEvenStrengthTime)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    CLeague* top = CLeague::get(0);
    ASSERT_NE(top, nullptr);
    const int lineMinutes[4] = {3, 1, -2, -2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(top->GetForwardLineTimeAdjust(k), lineMinutes[k]) << "line " << k + 1;
        EXPECT_EQ(top->GetDefencePairTimeAdjust(k), 0) << "pair " << k + 1;
    }
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league != top) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(league->GetForwardLineTimeAdjust(k), 0) << qPrintable(league->GetAbbreviation());
        }

    // A computer club of the top league: its lines as the computer built them, their minutes with the league's
    // data and without it.
    CTeam* club = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0 && team != game.club) {
            club = team;
            break;
        }
    ASSERT_NE(club, nullptr);
    club->iceTimeTargets();
    int with[4] = {};
    int withSum = 0;
    for (int k = 0; k < 4; ++k) {
        with[k] = club->GetIceTimeTarget(k);
        withSum += with[k];
    }
    const QList<int32_t> kept = top->m_lReservedA;
    top->m_lReservedA = QList<int32_t>{0, 0, 0, 0};
    club->iceTimeTargets();
    int without[4] = {};
    for (int k = 0; k < 4; ++k)
        without[k] = club->GetIceTimeTarget(k);
    top->m_lReservedA = kept;
    club->iceTimeTargets();

    EXPECT_EQ(withSum, 60);
    EXPECT_GE(with[0], without[0] + 4);
    EXPECT_GE(with[1], without[1]);
    EXPECT_LE(with[2], without[2] - 3);
    EXPECT_LE(with[3], without[3] - 2);
    EXPECT_GT(with[0], with[1]);
    EXPECT_GT(with[1], with[2]);
    EXPECT_GT(with[2], with[3]);
    EXPECT_GT(with[3], 0) << "the fourth line still plays";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(club->GetIceTimeTarget(k), with[k]) << "the league's minutes back, the club's targets as before";
}


// The top league's clubs open close in strength, so that none runs away with the first season (as invented their
// lineup strengths spread over 4.9; evened within 1.0, the summer's signings and roster moves leave about 3.1), and
// its clubs' best skaters open in their prime: few of them are past 29, and most of them no older than 26.
TEST(ShippedWorldSaveOpened, TheTopLeaguesClubsOpenCloseInStrengthWithTheirStarsInTheirPrime)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    double high = 0.0, low = 1e9;
    int clubs = 0, stars = 0, starsPast = 0, starsYoung = 0;
    for (const CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active || club->leagueId != 0)
            continue;
        ++clubs;
        const double strength = world_data::lineupStrength(club->franchiseRoster);
        high = std::max(high, strength);
        low = std::min(low, strength);
        QList<const CPlayer*> skaters;
        for (const CPlayer* player : club->franchiseRoster)
            if (player && player->IsSkater())
                skaters.append(player);
        std::sort(skaters.begin(), skaters.end(),
                  [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
        for (int k = 0; k < std::min(int(world_data::kPrimedStars), int(skaters.size())); ++k) {
            ++stars;
            starsPast += skaters.at(k)->GetAge() > 29;
            starsYoung += skaters.at(k)->GetAge() <= world_data::kPrimeAgeTo;
        }
    }
    std::printf("%d clubs: lineup strengths %.2f to %.2f; of their %d best skaters %d past 29, %d no older than %d\n",
                clubs, low, high, stars, starsPast, starsYoung, world_data::kPrimeAgeTo);
    ASSERT_GT(clubs, 20);
    EXPECT_LE(high - low, 4.0);
    EXPECT_LE(starsPast, stars / 20);
    EXPECT_GE(starsYoung, stars * 3 / 4);
}

// The junior clubs hold the coming generations' future stars as the yearly intake does: a few of their skaters have
// the exceptional prospects' skill potentials, which the quality ladder the rosters are invented on never reaches
// for a junior club (its best comes to about 1450 after the junior share).
TEST(ShippedWorldSaveOpened, TheJuniorClubsHoldTheirGenerationsExceptionalProspects)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    int juniors = 0, exceptional = 0, beyond = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* club = player && !player->retired && player->IsSkater() ? CTeam::get(player->teamId) : nullptr;
        const CLeague* league = club ? CLeague::get(club->leagueId) : nullptr;
        if (!league || league->m_iLeagueType < 0 || player->GetAge() > 19)
            continue;
        ++juniors;
        const int total = player->OffensivePotential + player->DefensivePotential;
        exceptional += total >= int(kExceptionalProspectLowest) - 2;
        beyond += total > int(kExceptionalProspectHighest);
    }
    std::printf("%d junior skaters, %d of them exceptional\n", juniors, exceptional);
    ASSERT_GT(juniors, 1000);
    EXPECT_GE(exceptional, 8);
    EXPECT_LE(exceptional, juniors / 50);
    EXPECT_EQ(beyond, 0);
}

// The opening world holds the stock of stars the yearly intake's exceptional prospects answer to, and the count of
// great skaters their ageing answers to: at that stock the intake makes them at its own rate, and at that count
// they age at the plain pace.
TEST(ShippedWorldSaveOpened, HoldsTheStockOfStarsTheYearlyIntakeAnswersTo)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    EXPECT_EQ(countStarStock(), kOpeningStarStock);
    EXPECT_DOUBLE_EQ(exceptionalProspectScale(countStarStock()), 1.0);
    EXPECT_EQ(countGreatSkaters(), kOpeningGreatSkaters);
    EXPECT_DOUBLE_EQ(greatSkaterAgeingPace(countGreatSkaters()), 1.0);
}

// The world's clubs open under their league's cap, and above its floor once their roster check has sent players
// down (a buried salary leaves the payroll): the manager's club above all, whom the floor would otherwise stop on
// his first day. The new game's own roster moves may still take a club a little under (they took eight of the top
// league's 31 clubs under before the world was fitted again after its roster check).
TEST(ShippedWorldSaveOpened, TheClubsPayrollsOpenUnderTheCapAndAboveTheFloor)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    int floored = 0, under = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = team && team->active ? CLeague::get(team->leagueId) : nullptr;
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (!rules || rules->SalaryFloor < 1)
            continue;
        ++floored;
        const int64_t payroll = int64_t(team->GetPayroll(true, true, false)) + team->CurrentCapPenalty();
        if (payroll < int64_t(rules->SalaryFloor)) {
            ++under;
            std::printf("%s opens at %lld, under the floor of %d\n", qPrintable(team->name), (long long)payroll,
                        rules->SalaryFloor);
        }
        if (team == game.club) {
            EXPECT_LE(int64_t(rules->SalaryFloor), payroll) << "the manager's club";
        }
        if (rules->HasSalaryCap()) {
            EXPECT_LE(payroll, int64_t(rules->SalaryCap)) << qPrintable(team->name);
        }
    }
    EXPECT_GT(floored, 20);
    EXPECT_LE(under, 2);
}

}  // namespace
