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

#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

#include <cstdint>
#include <vector>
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
    // one, never a change of speed. It moved when a shot at four or three a side began to meet the open ice and a
    // club with its goalie out for an extra attacker to press as a man more (0x6085c0d14642fb94 before); and when a
    // computer club's coach stopped starting a far weaker goalie while the better one is fresh (0x0c53f799ac4b0fd2
    // before).
    EXPECT_EQ(hash.value(), 0xdb9fcbe604d04179ull)
        << std::hex << hash.value() << std::dec << " over " << hash.lines() << " lines";
}

// What a game leaves behind that its lines could not show: the game record, the generator and the text engine's
// selection state. The state leaves out the categories of the lines a game without readers never asks for (the
// opening lines and the shoot-out's shooter), whatever the texts do.
struct GameOutcome {
    QByteArray game;
    std::vector<std::vector<int>> texts;
    double next = 0.0;
};

std::vector<std::vector<int>> selectionState(const TextEngine& texts)
{
    std::vector<std::vector<int>> state;
    for (const TEXT_CATEGORY* category : texts.Categories()) {
        const int32_t id = category->id;
        if (id == 1 || id == 447 || id == 448 || id == 449 || id == 450 || id == 508)
            continue;
        std::vector<int> values{id, category->current_index, category->last_used_object_id};
        for (const TEXT_OBJECT* object : category->objects)
            values.insert(values.end(), {object->id, object->use_count, object->active, object->used_x1,
                                         object->used_x2, object->only_once_per_x1, object->only_once_per_x2,
                                         object->condition_result});
        state.push_back(values);
    }
    return state;
}

// A game stepped as the game screen steps it, its lines kept or (as a simulated day plays it) dropped unbuilt.
GameOutcome playStepping(CSim& sim, TextEngine& texts, bool keepLines)
{
    FixtureWorld world(8, 2024);
    world.generateRosters(QList<int>{4, 5, 6, 7});
    world.readyForGames();
    g_Random.seed(4242u);
    g_Random.reload();
    EXPECT_TRUE(texts.Load());
    Game game;
    rkv_test::readyLeagueGame(game, world.league, world.teams.at(2), world.teams.at(5), 3);
    sim.game = &game;
    sim.league = world.league;
    sim.tournament = nullptr;
    sim.leagueRules = g_RulesList.at(world.league->m_nRulesIndex);
    sim.textOn = true;
    sim.prepareGame();
    sim.initGame();
    sim.keepLines = keepLines;
    int lines = 0;
    for (int steps = 0; steps < 20000 && sim.clockSeconds != -1; ++steps) {
        lines += sim.penaltySituation().size();
        lines += sim.manageBenchAway(false).size();
        lines += sim.manageBenchHome(false).size();
        sim.putUnitsOnIce();
        lines += sim.gameStep().size();
        if (sim.clockSeconds == -1)
            break;
        lines += sim.afterStep(false).size();
    }
    sim.keepLines = true;
    EXPECT_EQ(sim.clockSeconds, -1);
    if (keepLines) {
        EXPECT_GT(lines, 200);
    }
    sim.recordGameResult(false);

    GameOutcome outcome;
    {
        QDataStream out(&outcome.game, QIODevice::WriteOnly);
        game.Save(out);
    }
    outcome.texts = selectionState(texts);
    outcome.next = g_Random.rand();
    qDeleteAll(game.m_lEvents);
    game.m_lEvents.clear();
    return outcome;
}

// The texts of a game whose lines nobody reads are chosen but not written: the game, the generator and the texts'
// selection state come out as they do when every line is written and kept.
TEST_F(PlayByPlaySignatureTest, AGameWhoseLinesNobodyReadsPlaysAsTheGameThatKeepsThem)
{
    const GameOutcome kept = playStepping(m_sim, m_texts, true);
    const GameOutcome unread = playStepping(m_sim, m_texts, false);
    EXPECT_FALSE(kept.game.isEmpty());
    EXPECT_GT(kept.texts.size(), 100u);
    EXPECT_EQ(unread.game, kept.game);
    EXPECT_EQ(unread.texts, kept.texts);
    EXPECT_EQ(unread.next, kept.next);
}

}  // namespace
