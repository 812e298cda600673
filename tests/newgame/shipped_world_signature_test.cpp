// The seeded signature of the shipped world's first 30 days: work on the day's speed must leave every draw and
// every recorded number of the whole world as it was, so the hash of its games and records stays at its value.
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_signature.h"
#include "support/test_environment.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

constexpr int kShippedWorldSignatureDays = 30;

TEST(ShippedWorldSignatureTest, TheFirstMonthRecordsWhatItAlwaysRecorded)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    ASSERT_TRUE(QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder()));
    // The shipped storylines and texts in the user-data folder, as the first start installs them, so that the
    // manager's own games from the match day write their play-by-play from the shipped templates.
    const QString notInstalled = rkv_test::NewGameWorkplace::installShippedStorylinesAndTexts(
        rkv_test::ProgramEnvironment::checkoutDataFolder());
    ASSERT_TRUE(notInstalled.isEmpty()) << qPrintable(notInstalled);
    g_Random.seed(20170815);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never

    QString error;
    ASSERT_TRUE(rkv_test::continueOpeningGame(workplace, game.club, workplace.state.current_date.addDays(kShippedWorldSignatureDays),
                                              error))
        << qPrintable(error);
    const int played = rkv_test::playedGameCount();
    const uint64_t signature = rkv_test::worldSignature();
    std::printf("%d games played: world signature %016" PRIx64 "\n", played, signature);

    EXPECT_GT(played, 100) << "the month plays too few games to say anything about them";
    // A new value here means the shipped world's days now play differently: a change of behaviour, to be made and
    // described as one, never a change of speed. It moved twice since it was first taken: when the player record
    // began to keep the jersey number a player asks for, the club record the computer's offer-sheet list, and the
    // clubs' recalls from the farm began to count a farm player's whole cap hit instead of his buried hit only
    // (0xb7bf8f373207fcbe before); and once more when the number requests of a club whose roster moves are the
    // computer's stopped sending a letter, the leagues' ticket prices began to follow their played games, the
    // clubs' position strengths their rosters, the farm balance the league minimum of the roster evaluations, and
    // the contract routines to post the automatic-contract letter and the key-contract news (0x09dab3351fc6caee
    // before); and once, for all of these together: a goalie's games played became the games he stood in net, a
    // game began to cost its skaters condition and its goalies freshness, an injury that leaves a player unfit for
    // a game took him out of the rest of it, the computer began to dress its lineups again before every game,
    // calling players up in an emergency where injuries leave a club short, the leagues abroad got the top
    // league's rating levels (the world's table left them at nothing), and each game of the day's loop began to
    // draw from a generator of its own, seeded from the world's in the schedule's order, with its clubs' roster
    // moves made before the day's games are played at once, the archetypes began to give a player's ageing,
    // ambition and coachability a middle value instead of none, a tryout player began to take a removed player's
    // place, a club completing its roster began to keep the two goalies it dresses and the active roster to put a
    // club's own player back on its franchise roster, and a game's injury news began to wait until the day's games
    // are played (0x8c48486ea20f70e7 before); and once when the world-data tool began to bring the junior clubs'
    // players to the talent of the yearly intake (0x2ef99672ba9103c7 before). The value is the same for any number
    // of game threads. It moved once more when a saved game began to keep the clubs' free-agent shortlists of the
    // summer: the opening day's world is a quick start the world-data tool saves after playing the summer, and
    // loaded it used to come without them (0x8ac9befdfef3b65d before); and once when the club record began to store
    // whether the club lets its players wear beards, one byte more in every saved club that the hash reads (every
    // game of the month plays as before: 0x3e9fbdea2d539c4d before); and once when four modern clubs took new
    // nicknames of our own, whose names the hash of the saved clubs reads (0x759d1f34123f059f before); and once
    // when a shoot-out attempt began to record the goalie who faced it, which the saved games hold (every game of
    // the month plays as before: 0x42cf49a450e28f70 before); and once when the club record began to store the side
    // of the club's last pre-season game, one byte more in every saved club (every game of the month plays as
    // before: 0xc8471574359858cc before); and once when the top league's data began to give its first two forward
    // lines more of the even-strength time and its last two less, which every game's line changes follow
    // (0x37eeedcb95be8083 before); and once when the world-data tool began to even the top league's clubs by
    // trading their leading skaters and to open each club's best skaters in their prime, which every game of the
    // league and the summer's moves follow (0x2e1267e0f9242bc2 before); and once when the world-data tool began to
    // fit each club's payroll again after its roster check, so that no club opens below the salary floor for the
    // salaries its roster check buried, which the clubs' signings weigh (0x7bc02f9b0bfba4fe before); and once when
    // the summer's junior intake began to keep less of the draft prospects' skill potentials and to let its
    // exceptional prospects reach past the opening world's great players, whose juniors the month's games and
    // roster moves read (0xdced58de658a03b5 before); and once when the world-data tool began to raise each
    // top-league club's budget to a tenth above its season's salaries, where the drawn budget fell short and the
    // club opened the new game with no money for free agents, which the clubs' signings and offers weigh
    // (0x3356dbec57b94b9e before); and once when the world-data tool began to open the top league's stars of 27
    // or more at the ages of their clubs' lesser skaters of 21 to 26 and to give the junior clubs the yearly
    // intake's exceptional prospects, whose ages, potentials and growth the month's games and moves read
    // (0x8a5c15f71ce47b8c before); and once when the skaters of 7.5 or more past their peak began to age at the
    // pace the world's count of great skaters gives, which the month's end's decline follows (0x4e4c79ad0837a9c7
    // before); and once when the season line a game enters began to show the number its player wears, which the
    // saved lines hold (0x1948f29451c31ad6 before); and once when, the games unchanged, an empty-net goal began to
    // count among the side's goals against in the records of every game outside the regular season (the
    // pre-season's), and one scored on a power play or short-handed among the side's power-play or short-handed
    // goals against, which the clubs' totals hold (0x9d4cb691b2b8ab83 before); and once when a player traded,
    // claimed off waivers or gone from his club by another road began to leave its list of expiring contracts at
    // once, which the clubs' days of extension work follow (0x5123393b68a67537 before); and once when a player a
    // computer club signs and places on its farm club the same day, and one who clears waivers to the farm club,
    // began to take a number no farm teammate wears, which the saved players hold and the number requests follow
    // (0x0f085aed616fe74c before); and once when a club's claim on a waived player began to end with his waiver
    // period, so that claims no longer fill a club's ten claim slots for good, the computer's clubs began to weigh
    // a recall, a call-up from the farm and a waiver claim by the whole cap hit the player brings to the club and
    // to check their rosters against the season's cap on the day its regular season starts, a trailing club began
    // to keep its extra attacker for a faceoff in its opponent's half, a shot at four or three a side to meet the
    // open ice and a club with its goalie out for an extra attacker to press as a man more, which the month's roster
    // moves, overtimes and last minutes follow (0xfc4faf856dd63977 before); and once when the game-winning goal
    // began to go to the winner's goal that put it ahead for good, the new world's established players stopped
    // counting as rookies in its first season (whose single-game records the rookies' books keep apart), and the
    // opening world's arenas each took a name of their own, which the month's lines, record books and saved arenas
    // hold (0x8c712a26ad0d21bd before); once when a person the day makes began to draw his name again where
    // another player or staff member already held the full name drawn, which the month's new players and staff
    // and every draw after them follow (0xa48ce01ab9e025a5 before, 0x1a676b81c10c2115 after alone); and once when,
    // the games unchanged, a club's power-play chances and times short-handed began to be counted from each
    // recorded game's penalty events by the box score's rule, which the clubs' totals hold (0x7b8df0d83f51e771 after
    // that alone; both together gave 0xedf854705b1dc4e9); and once when every scout the game makes began to take
    // his birth city's state as his scouting area, which the month's new scouts save and the clubs' scouting
    // assignments judge them by.
    EXPECT_EQ(signature, 0xc78186c04a381c6dull);
}

}  // namespace
