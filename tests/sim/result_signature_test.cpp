// The seeded result signature of a few whole games: work on the engine's speed must leave every draw and every
// recorded number as it was, so the hash of what the games record stays at the value it had.
#include "support/result_signature.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultSignatureTest, SeededGamesRecordWhatTheyAlwaysRecorded)
{
    // Twelve games between clubs of four strengths, eight with the texts off and four with them on. A new value
    // here means the games now play differently: a change of behaviour, to be made and described as one. The
    // value moved four times since it was first taken: when the post-game pass began to keep the players'
    // scoring streaks (part of the player record) and to write the news of big nights; when every shoot-out
    // attempt began to count in the shooter's game and season lines as a shoot-out attempt (and a shoot-out goal
    // when it scores), which they had never recorded (0xaa463b6b612d4785 before); when a power play began to
    // count one chance, at its call, and a fight its five-minute major where the type leaves the minutes to the
    // kind (0x8e9dda74f9e2619a before); when, the games unchanged, the player record grew the "Aging" growth
    // stop and the junior placement marker (0x460d0d9af6fccbbd before); when every game began to start with
    // the puck on the home side instead of where the game before it had left it, so that a game played after a
    // load plays as the same game played on, and the player record grew the injury replacement and the
    // post-season counter (0xfd41e0d9704524bf before); and when the owners began to react to every recorded game,
    // whose draws come before the next game's (0x2d1a51ce198ecc31 before); and when every skater lined up off his
    // best position began to learn that position after each game, whose draws come before the next game's, and
    // the player record grew the development points carried between month ends (0xa1c729d415d78648 before); and
    // when, the games unchanged, the player record began to keep the jersey number a player asks for
    // (0x80ce9f9ff8478540 before); and when a goalie's games played became the games he stood in net, a game
    // began to cost its skaters condition and its goalies freshness (with the draws that takes), and an injury
    // that leaves a player unfit for a game took him out of the rest of it (0x7b7524ee12b2c24a before); and
    // when, the games unchanged, an empty-net goal began to count among the side's goals against in the records
    // of every game outside the regular season, and one scored on a power play or short-handed among the side's
    // power-play or short-handed goals against (0xb421ef38bdd543ac before); and when a trailing club began to keep
    // its extra attacker for a faceoff in its opponent's half, then when a shot at four or three a side began to
    // meet the open ice and a club with its goalie out for an extra attacker to press as a man more
    // (0x6c179279227c2c96 with the first alone, 0x2a39e38dc283482d before); and when, the games unchanged, the
    // game-winning goal began to go to the winner's goal that put it ahead for good rather than to the last goal
    // that broke a tie, which the scorers' lines hold (0x56ec88c11056ecb8 before); and when, the games unchanged,
    // a club's power-play chances and times short-handed began to be counted from the game's penalty events once
    // it is recorded, by the box score's rule: coincident penalties give none, a penalty taken on the power play
    // one to the other side (0xbbba27beff259666 before); and when a computer club's coach stopped starting a far
    // weaker goalie while the better one is fresh (0x2df086f7bd72c6b4 before).
    EXPECT_EQ(rkv_test::resultSignature(12), 0x0fe44121f0d88674ull);
}

}  // namespace
