// The seeded play-by-play of a few whole games with the shipped text templates: work on the text engine's speed
// must leave every line it writes as it was, so the hash of the lines stays at the value it had.
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/result_signature.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"

#include <QtCore/QtAlgorithms>

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// FNV-1a over the UTF-16 of every line, each closed by a zero so that "ab" + "c" differs from "a" + "bc".
class LineHash
{
public:
    void add(const QString& line)
    {
        for (const QChar c : line)
            mix(c.unicode());
        mix(0);
        ++m_lines;
        if (line.contains(QLatin1String("#error"), Qt::CaseInsensitive))
            ++m_errors;
    }
    void add(const QStringList& lines)
    {
        for (const QString& line : lines)
            add(line);
    }
    uint64_t value() const { return m_hash; }
    int lines() const { return m_lines; }
    int errors() const { return m_errors; }

private:
    void mix(uint16_t unit)
    {
        m_hash ^= unit & 0xff;
        m_hash *= 1099511628211ull;
        m_hash ^= unit >> 8;
        m_hash *= 1099511628211ull;
    }
    uint64_t m_hash = 14695981039346656037ull;
    int m_lines = 0;
    int m_errors = 0;
};

// The steps of a whole game as the game screen plays them, every line the routines hand back kept and hashed.
void playKeepingLines(CSim& sim, LineHash& hash)
{
    sim.keepLines = true;
    for (int steps = 0; steps < 20000; ++steps) {
        hash.add(sim.penaltySituation());
        hash.add(sim.manageBenchAway(false));
        hash.add(sim.manageBenchHome(false));
        sim.putUnitsOnIce();
        hash.add(sim.gameStep());
        if (sim.clockSeconds == -1)
            return;
        hash.add(sim.afterStep(false));
    }
    ADD_FAILURE() << "the game did not end";
}

class PlayByPlaySignatureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settingsWas = g_GameSettings;
        m_simWas = g_CSim;
        m_textsWas = g_TextEngine;
        m_foldersWas = g_FolderList;
        m_settings.autosave_frequency = 4;  // never
        g_GameSettings = &m_settings;
        g_CSim = &m_sim;
        while (g_FolderList.size() <= DUDA_CUST_DATA)
            g_FolderList.append(QString());
        g_FolderList[DUDA_CUST_DATA] =
            rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data");
        TextEngine::SetTracePrefixEnabled(false);
        g_TextEngine = &m_texts;
    }
    void TearDown() override
    {
        g_GameSettings = m_settingsWas;
        g_CSim = m_simWas;
        g_TextEngine = m_textsWas;
        g_FolderList = m_foldersWas;
    }

    GameSettings m_settings;
    CSim m_sim;
    TextEngine m_texts;

private:
    GameSettings* m_settingsWas = nullptr;
    CSim* m_simWas = nullptr;
    TextEngine* m_textsWas = nullptr;
    QStringList m_foldersWas;
};

TEST_F(PlayByPlaySignatureTest, SeededGamesWriteTheLinesTheyAlwaysWrote)
{
    FixtureWorld world(8, 2024);
    world.generateRosters(QList<int>{4, 5, 6, 7});
    world.readyForGames();
    // Seeded before the load: reading the templates shuffles their variants.
    g_Random.seed(31337u);
    g_Random.reload();
    ASSERT_TRUE(m_texts.Load()) << "the shipped text templates cannot be read";

    // Six games from one seed: the second and the fifth silent, as a simulated day plays them, so that the text
    // engine's state across a silent game is part of what the lines show.
    LineHash hash;
    const int clubs = world.teams.size();
    for (int i = 0; i < 6; ++i) {
        Game game;
        rkv_test::readyLeagueGame(game, world.league, world.teams.at(i % clubs), world.teams.at((i + 3) % clubs), i);
        const bool textOn = i != 1 && i != 4;
        if (!textOn) {
            rkv_test::playWholeGame(m_sim, world.league, &game, false);
        } else {
            m_sim.game = &game;
            m_sim.league = world.league;
            m_sim.tournament = nullptr;
            m_sim.leagueRules = g_RulesList.at(world.league->m_nRulesIndex);
            m_sim.textOn = true;
            m_sim.prepareGame();
            m_sim.initGame();
            playKeepingLines(m_sim, hash);
            m_sim.recordGameResult(false);
        }
        hash.add(QStringLiteral("%1-%2").arg(game.m_nHomeGoals).arg(game.m_nAwayGoals));
        qDeleteAll(game.m_lEvents);
        game.m_lEvents.clear();
    }

    EXPECT_GT(hash.lines(), 1000) << "the games write too few lines to say anything about the texts";
    // A category the templates lack or a variant that cannot be chosen writes an error text.
    EXPECT_EQ(hash.errors(), 0);
    // A new value here means the games now write other lines: a change of behaviour, to be made and described as
    // one, never a change of speed.
    EXPECT_EQ(hash.value(), 0x75639ad0e70b6dd5ull)
        << std::hex << hash.value() << std::dec << " over " << hash.lines() << " lines";
}

}  // namespace
