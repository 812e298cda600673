// The seeded result signature of a few whole games: work on the engine's speed must leave every draw and every
// recorded number as it was, so the hash of what the games record stays at the value it had.
#include "support/result_signature.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultSignatureTest, SeededGamesRecordWhatTheyAlwaysRecorded)
{
    // Twelve games between clubs of four strengths, eight with the texts off and four with them on. A new value
    // here means the games now play differently: a change of behaviour, to be made and described as one.
    EXPECT_EQ(rkv_test::resultSignature(12), 0xadb984e4e47853bbull);
}

}  // namespace
