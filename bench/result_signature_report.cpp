// Result signature: plays N seeded full-roster games and prints one hash of everything they recorded (events,
// box scores, the players' game and season lines and records, the clubs' totals). A change that should alter
// speed only must leave the printed value as it was.
//
//   result_signature_report [--games N]
#include "support/fixture_world.h"
#include "support/result_signature.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    int games = 100;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::max(1, std::atoi(argv[i + 1]));
    }
    rkv_test::FixtureApplication app(argc, argv);
    const uint64_t signature = rkv_test::resultSignature(games);
    std::printf("%d games: result signature %016" PRIx64 "\n", games, signature);
    return 0;
}
