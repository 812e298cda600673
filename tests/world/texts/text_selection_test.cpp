// Tests of text selection: rotation, conditions, per-game chances, exclusions, the result ring and the trace prefix.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Turns results into UTF-8 strings that googletest compares and prints directly.
std::string str(const QString& value)
{
    return value.toStdString();
}

// Provides a small world with a fixed date, a seeded generator and an engine fed from a template
// in temporary folders. Tests call load() with the categories alone and then ask for texts, so
// each starts from the same state whatever ran before it.
class TextSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        // The date and the season differ on purpose: January 2017 belongs to the season 2016.
        // Conditions on the season are measured against 2016, while ages and month names follow
        // the date.
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        // The prefix switch is static and so shared by all engines; it is turned off before and
        // after each test, because one test turns it on.
        TextEngine::SetTracePrefixEnabled(false);
        // Shuffles and usage chances draw from this global generator. Seeding it, with the reload
        // that follows, makes each test draw the same numbers on every run.
        g_Random.seed(4711);
        g_Random.reload();
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, which is about to be destroyed, so the
        // former world must be put back first.
        g_WorldState = m_previousWorld;
        TextEngine::SetTracePrefixEnabled(false);
    }

    // Loads the categories into the engine and prepares them for a game.
    void load(const char* categories)
    {
        const QString folder = m_folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray xml = QByteArray("<TEXT_FILE fileversion=\"1\">") + categories + "</TEXT_FILE>";
        ASSERT_EQ(file.write(xml), xml.size());
        // Closing writes the buffered bytes out; the engine opens the file by itself on the next
        // line.
        file.close();
        ASSERT_TRUE(m_engine.Load());
        // Starts a game on top of the load: it shuffles the variants, decides the usage chances
        // and forgets what was used.
        m_engine.ResetForGame();
    }

    // The texts of n requests for the category, without objects.
    std::vector<std::string> texts(int32_t category, int n)
    {
        // Each result is copied at once. The engine returns references into a ring of ten strings,
        // so references kept from a longer run would show later texts.
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(str(m_engine.getCategoryText(category)));
        return out;
    }

    rkv_test::ScopedProgramFolders m_folders;
    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    TextEngine m_engine;
};

// The placeholder takes the category number, which tells this error apart from the one for a
// category that does not exist.
const char* const kNoText = "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.";

TEST_F(TextSelection, UnknownAndEmptyCategoriesGiveTheirErrorTexts)
{
    // Category 2 exists but is empty, and 99 is not there at all; the two cases are answered with
    // different texts.
    load(R"(<CAT id="2"/><CAT id="3"><OBJ id="1" text="only"/></CAT>)");
    EXPECT_EQ(str(m_engine.getCategoryText(99)), "#Error: category not found");
    EXPECT_EQ(str(m_engine.getCategoryText(2)), str(QString::fromLatin1(kNoText).arg(2)));
}

TEST_F(TextSelection, MissingTemplateFileLeavesAnEngineThatAnswersWithTheErrorText)
{
    // No "text" folder at all: Load fails cleanly and every request gets the not-found text.
    EXPECT_FALSE(m_engine.Load());
    // Preparing a game must also work on an engine without categories.
    m_engine.ResetForGame();
    EXPECT_EQ(str(m_engine.getCategoryText(1)), "#Error: category not found");
}

TEST_F(TextSelection, DamagedTemplateKeepsWhatCameBeforeTheDamage)
{
    const QString folder = m_folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand instead of through load(), which closes the root element and insists on
    // success. The file breaks off inside the second category, so the first is complete.
    file.write(R"(<TEXT_FILE><CAT id="1"><OBJ id="1" text="kept"/></CAT><CAT id="2"><OBJ id="1" text=)");
    file.close();
    EXPECT_FALSE(m_engine.Load());
    m_engine.ResetForGame();
    EXPECT_EQ(str(m_engine.getCategoryText(1)), "kept");
}

// The rule against using the same variant twice in a row has to give way when there is no other.
TEST_F(TextSelection, OneVariantIsUsedEveryTime)
{
    load(R"(<CAT id="3"><OBJ id="1" text="only"/></CAT>)");
    EXPECT_EQ(texts(3, 4), std::vector<std::string>(4, "only"));
}

TEST_F(TextSelection, VariantsOfEqualStandingTakeTurns)
{
    load(R"(<CAT id="1"><OBJ id="1" text="a"/><OBJ id="2" text="b"/><OBJ id="3" text="c"/></CAT>)");
    // The order within a round depends on the shuffle, so the test checks the rules of the
    // rotation and not a fixed sequence.
    const std::vector<std::string> got = texts(1, 9);
    // Each round of three uses every variant once, and no variant follows itself.
    for (int round = 0; round < 3; ++round) {
        // Cuts the nine results into 0 to 2, 3 to 5 and 6 to 8. A multiset keeps duplicates, so a
        // round of "a", "a", "b" would not pass for a full one.
        std::multiset<std::string> used(got.begin() + round * 3, got.begin() + round * 3 + 3);
        EXPECT_EQ(used, (std::multiset<std::string>{"a", "b", "c"})) << "round " << round;
    }
    // Runs across the borders of the rounds as well, where the last text of one round meets the
    // first of the next.
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_NE(got[i], got[i - 1]);
}

TEST_F(TextSelection, TheLastVariantRepeatsOnlyWhenTheOtherCannotBeUsed)
{
    // Variant 2 fails its condition (the season is 2016), so variant 1 repeats once the rules are relaxed.
    load(R"(<CAT id="1"><OBJ id="1" text="a"/><OBJ id="2" text="b"><COND id="48" value="2000"/></OBJ></CAT>)");
    EXPECT_EQ(texts(1, 3), std::vector<std::string>(3, "a"));
}

TEST_F(TextSelection, EveryVariantFailingGivesTheErrorText)
{
    // The first variant asks for another season than 2016. The second asks for a person's age, and
    // the request names no person, which counts as failing and not as passing.
    load(R"(<CAT id="8"><OBJ id="1" text="a"><COND id="48" value="1999"/></OBJ>)"
         R"(<OBJ id="2" text="b"><COND id="5" value="20"/></OBJ></CAT>)");
    EXPECT_EQ(str(m_engine.getCategoryText(8)), str(QString::fromLatin1(kNoText).arg(8)));
}

TEST_F(TextSelection, SpecificVariantsArePreferredAndFallBackToPlainOnes)
{
    // Condition 30 has no test: its variant is still specific and wins the first sweep.
    load(R"(<CAT id="1"><OBJ id="1" text="plain"/><OBJ id="2" text="specific"><COND id="30" value="0"/></OBJ></CAT>)"
         R"(<CAT id="2"><OBJ id="1" text="plain"/><OBJ id="2" text="never"><COND id="48" value="2000"/></OBJ></CAT>)");
    // Every game shuffles anew, so five games show that the preference does not come from the
    // position of the variant. In category 1 the specific text comes first and the plain one
    // follows; in category 2 the specific one fails its condition and the plain one is used at
    // once.
    for (int game = 0; game < 5; ++game) {
        m_engine.ResetForGame();
        EXPECT_EQ(str(m_engine.getCategoryText(1)), "specific") << "game " << game;
        EXPECT_EQ(str(m_engine.getCategoryText(1)), "plain");
        EXPECT_EQ(str(m_engine.getCategoryText(2)), "plain");
    }
}

TEST_F(TextSelection, ConditionsReadTheObjectsOfTheRequest)
{
    load(R"(<CAT id="1"><OBJ id="1" text="young"><COND id="5" value="25"/></OBJ>)"
         R"(<OBJ id="2" text="old"><COND id="6" value="30"/></OBJ></CAT>)"
         R"(<CAT id="2"><OBJ id="1" text="leads"><COND id="53" value="1"/></OBJ>)"
         R"(<OBJ id="2" text="trails"><COND id="53" value="0"/></OBJ></CAT>)");
    // On 15 January 2017 the first person is 21 and the second 36. That puts them on either side
    // of both limits, 25 for condition 5 and 30 for condition 6, so exactly one variant fits each.
    CPlayer young;
    young.birthDate = QDate(1995, 6, 1);
    CPlayer old;
    old.birthDate = QDate(1980, 6, 1);
    for (int i = 0; i < 3; ++i) {
        // Objects are passed as plain pointers, each followed by its kind, which tells the engine
        // how to read it. Repeating the pair three times shows that the person decides the text
        // and not the turn.
        EXPECT_EQ(str(m_engine.getCategoryText(1, &young, TEXT_KIND_PERSON)), "young");
        EXPECT_EQ(str(m_engine.getCategoryText(1, &old, TEXT_KIND_PERSON)), "old");
    }

    // The home side, team 4, leads 3 to 1. The same game therefore gives a different answer for
    // each player, depending on which team he belongs to.
    Game game;
    game.m_nHomeTeamId = 4;
    game.m_nAwayTeamId = 7;
    game.m_nHomeGoals = 3;
    game.m_nAwayGoals = 1;
    CPlayer home;
    home.teamId = 4;
    CPlayer away;
    away.teamId = 7;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(str(m_engine.getCategoryText(2, &home, TEXT_KIND_PLAYER, &game, TEXT_KIND_GAME)), "leads");
        EXPECT_EQ(str(m_engine.getCategoryText(2, &away, TEXT_KIND_PLAYER, &game, TEXT_KIND_GAME)), "trails");
    }
    // Without the game the condition fails for both.
    EXPECT_EQ(str(m_engine.getCategoryText(2, &home, TEXT_KIND_PLAYER)), str(QString::fromLatin1(kNoText).arg(2)));
}

TEST_F(TextSelection, InjuriesBeyondTheLastGameCountDaysWithoutWrapping)
{
    // Condition 11: out beyond the league's last game, never once that game is past. Condition 10: out
    // beyond four weeks after it, counted with signs.
    load(R"(<CAT id="1"><OBJ id="1" text="out"><COND id="11" value="0"/></OBJ></CAT>)"
         R"(<CAT id="2"><OBJ id="1" text="out long"><COND id="10" value="0"/></OBJ></CAT>)");
    auto* league = new CLeague;
    // The ids are taken from the list sizes before the append, so that each equals the position
    // its object gets in the global list.
    league->m_iId = g_LeagueList.size();
    league->m_nSeasonPhase = 0;
    auto* team = new CTeam;
    team->id = g_TeamList.size();
    team->leagueId = league->m_iId;
    g_LeagueList.append(league);
    g_TeamList.append(team);
    // The conditions have to find the last game by way of the player's team and that team's
    // league, which is why all three are linked up here.
    CPlayer player;
    player.teamId = team->id;
    // For condition 11 the limit is the last game itself: with the game in 10 days, 11 days of
    // injury pass and 10 do not. For condition 10 it lies 28 days later: 10 + 28 = 38, so 39
    // passes and 38 does not, and -20 + 28 = 8, so 9 passes. With -40 the limit is -12, which any
    // length of injury exceeds as long as the sum keeps its sign. A null text means that the error
    // text is expected.
    const struct {
        int lastGameInDays;
        int category;
        int injuryDays;
        const char* text;
    } rows[] = {
        {10, 1, 11, "out"},      {10, 1, 10, nullptr},   {0, 1, 1, "out"},       {0, 1, 0, nullptr},
        {-1, 1, 65535, nullptr}, {-5, 1, 100, nullptr},  {10, 2, 39, "out long"}, {10, 2, 38, nullptr},
        {-20, 2, 9, "out long"}, {-20, 2, 8, nullptr},   {-40, 2, 5, "out long"},
    };
    for (const auto& row : rows) {
        // The league holds its games by pointer, so the game of the previous row is deleted before
        // the list is emptied. The row's own game is then the only one, and so the last.
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
        league->AddGame(m_world.current_date.addDays(row.lastGameInDays), team->id, team->id);
        player.InjuryDaysLeft = uint16_t(row.injuryDays);
        const std::string text = str(m_engine.getCategoryText(row.category, &player, TEXT_KIND_PLAYER));
        EXPECT_EQ(text, row.text ? std::string(row.text) : str(QString::fromLatin1(kNoText).arg(row.category)))
            << "last game in " << row.lastGameInDays << " days, injured for " << row.injuryDays;
    }
    // League and team leave the global lists before they are deleted, otherwise later tests would
    // find dangling pointers there. The games are deleted first, and their list is cleared so that
    // the league ends without pointers to them.
    g_LeagueList.removeOne(league);
    g_TeamList.removeOne(team);
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
    delete league;
    delete team;
}

TEST_F(TextSelection, UsingAVariantShutsOutItsExclusionsForTheGame)
{
    // 2 names 1; whichever of the two comes first, the other is out for the rest of the game. 3 is unlinked.
    load(R"(<CAT id="1"><OBJ id="1" text="a"/><OBJ id="2" text="b"><MUTEX1 dont_use_id="1"/></OBJ>)"
         R"(<OBJ id="3" text="c"/></CAT>)");
    // The shuffle decides whether 1 or 2 is used first. Several games give both orders a chance to
    // occur, and the result must hold for either.
    for (int game = 0; game < 6; ++game) {
        m_engine.ResetForGame();
        std::map<std::string, int> counts;
        for (const std::string& t : texts(1, 8))
            ++counts[t];
        // count() on a map gives 0 or 1, so a sum of 1 means that exactly one of the two texts
        // ever appeared. It then takes turns with "c" over the eight requests, which makes four of
        // each.
        EXPECT_EQ(counts.count("a") + counts.count("b"), 1u) << "game " << game;
        EXPECT_EQ(counts["c"], 4) << "game " << game;
    }
}

TEST_F(TextSelection, AnEveryGameVariantIsUsedOncePerGame)
{
    // With two plain variants to take turns there is always another candidate.
    load(R"(<CAT id="1"><OBJ id="1" text="plain"/><OBJ id="2" text="once" usage_chance_for_game="100"/>)"
         R"(<OBJ id="3" text="plain too"/></CAT>)");
    for (int game = 0; game < 4; ++game) {
        m_engine.ResetForGame();
        const std::vector<std::string> got = texts(1, 8);
        // The variant with a chance is chosen ahead of the plain ones at the first request and is
        // then spent until the next reset.
        EXPECT_EQ(got.front(), "once");
        EXPECT_EQ(std::count(got.begin(), got.end(), "once"), 1);
    }
}

TEST_F(TextSelection, UsageChanceDecidesInWhichGamesAVariantExists)
{
    load(R"(<CAT id="1"><OBJ id="1" text="rare" usage_chance_for_game="30"/></CAT>)");
    int available = 0;
    for (int game = 0; game < 2000; ++game) {
        m_engine.ResetForGame();
        // The draw is made once, when the game is reset, and kept in this flag; reading it
        // directly avoids asking for 2000 texts.
        if (m_engine.Categories().first()->objects.first()->active)
            ++available;
    }
    // 30 percent of 2000 games is 600. The standard deviation is about 20, so the margin of 80 is
    // nearly four times that, and the fixed seed makes the count the same on each run.
    EXPECT_NEAR(available, 600, 80);
}

TEST_F(TextSelection, ShuffleIsAPermutationDecidedByTheSeed)
{
    load(R"(<CAT id="1"><OBJ id="1"/><OBJ id="2"/><OBJ id="3"/><OBJ id="4"/><OBJ id="5"/><OBJ id="6"/>)"
         R"(<OBJ id="7"/><OBJ id="8"/><OBJ id="9"/></CAT>)");
    // Builds a new engine for each seed from the file written by load() and returns the variant
    // ids in their shuffled order.
    auto shuffled = [](uint32_t seed) {
        // Loading shuffles too; both shuffles follow the seed.
        g_Random.seed(seed);
        g_Random.reload();
        TextEngine engine;
        EXPECT_TRUE(engine.Load());
        engine.ResetForGame();
        std::vector<int> ids;
        for (const TEXT_OBJECT* object : engine.Categories().first()->objects)
            ids.push_back(object->id);
        EXPECT_EQ(engine.Categories().first()->current_index, 0);
        return ids;
    };
    const std::vector<int> first = shuffled(99);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the ids must be 1 to 9 again, which shows that the shuffle neither lost nor doubled
    // a variant.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(first, sorted);
    // The same seed repeats the order and another seed changes it, so the order hangs on the
    // generator alone.
    EXPECT_EQ(shuffled(99), first);
    EXPECT_NE(shuffled(100), first);
}

TEST_F(TextSelection, TheEleventhResultReusesTheFirstString)
{
    load(R"(<CAT id="1"><OBJ id="1" text="first"/></CAT><CAT id="2"><OBJ id="1" text="other"/></CAT>)");
    // Kept as a reference on purpose, to watch the string behind it. Together with the nine
    // requests that follow, ten results are out and this one is still whole; the eleventh writes
    // over it. A caller that needs a text for longer has to copy it.
    const QString& held = m_engine.getCategoryText(1);
    for (int i = 0; i < 9; ++i)
        m_engine.getCategoryText(2);
    EXPECT_EQ(str(held), "first");
    m_engine.getCategoryText(2);
    EXPECT_EQ(str(held), "other");
}

TEST_F(TextSelection, TraceModePrefixesCategoryAndVariant)
{
    load(R"(<CAT id="12"><OBJ id="5" text="text"/></CAT><CAT id="4"><OBJ id="9" text="four"/></CAT>)");
    EXPECT_EQ(str(m_engine.getCategoryText(12)), "text");
    TextEngine::SetTracePrefixEnabled(true);
    // The prefix is the category and the variant id. The switch works at once on an engine that
    // was loaded before it was turned on.
    EXPECT_EQ(str(m_engine.getCategoryText(12)), "[12-5] text");
    EXPECT_EQ(str(m_engine.getCategoryText(4)), "[-1-9] four");
}

TEST_F(TextSelection, ChosenTextsGetTheirTokensFilled)
{
    load(R"(<CAT id="1"><OBJ id="1" text="It is [%string] in [%month previous]."/></CAT>)");
    const QString word = QStringLiteral("cold");
    // The string token is filled from the object passed with the request, the month token from the
    // world's date: the month before January 2017 is December.
    EXPECT_EQ(str(m_engine.getCategoryText(1, &word, TEXT_KIND_STRING)), "It is cold in December.");
}

// The selection state written after some requests and read into a second engine loaded from the same file: the
// second engine goes on with the texts the first gives next. A category whose variants differ keeps its fresh
// state; a damaged or newer stream restores nothing.
TEST_F(TextSelection, ASavedSelectionStateGoesOnWithTheSameTexts)
{
    const char* const kCategories =
        R"(<CAT id="5"><OBJ id="1" text="a"/><OBJ id="2" text="b"/><OBJ id="3" text="c"/>)"
        R"(<OBJ id="4" text="d"/><OBJ id="5" text="e"/></CAT>)"
        R"(<CAT id="6"><OBJ id="1" text="x"/><OBJ id="2" text="y"/><OBJ id="3" text="z"/></CAT>)";
    load(kCategories);
    // Stops both rotations partway, after three of five variants and one of three, so that the
    // saved state differs from that of a newly loaded engine.
    texts(5, 3);
    texts(6, 1);
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        ASSERT_TRUE(m_engine.WriteSelectionState(out));
    }
    // The generator is saved next to the selection state, because the choices to come may draw
    // from it. Both runs have to begin with the same numbers for their texts to agree.
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    const std::vector<std::string> next5 = texts(5, 6);
    const std::vector<std::string> next6 = texts(6, 4);

    TextEngine loaded;
    ASSERT_TRUE(loaded.Load());
    {
        QDataStream in(state);
        ASSERT_TRUE(loaded.ReadSelectionState(in));
    }
    // Loading the second engine has drawn numbers for its shuffle, so the generator is set back
    // only now, right before the replay. The replay asks for category 5 and then 6, in the same
    // order as above.
    g_Random.setState(words, remaining);
    std::vector<std::string> again5, again6;
    for (int i = 0; i < 6; ++i)
        again5.push_back(str(loaded.getCategoryText(5)));
    for (int i = 0; i < 4; ++i)
        again6.push_back(str(loaded.getCategoryText(6)));
    EXPECT_EQ(again5, next5);
    EXPECT_EQ(again6, next6);

    // Damaged (cut short) and newer streams leave the engine as it was.
    for (const QByteArray& bad : {state.left(state.size() - 3), QByteArray::fromHex("00000002") + state.mid(4)}) {
        TextEngine fresh;
        ASSERT_TRUE(fresh.Load());
        const int32_t before = fresh.Categories().first()->current_index;
        QDataStream in(bad);
        EXPECT_FALSE(fresh.ReadSelectionState(in));
        EXPECT_EQ(fresh.Categories().first()->current_index, before);
    }
}

// A choice made without its text (for a game whose lines nobody reads) leaves the categories and the generator as
// the written text leaves them: conditions, once-per-game chances, exclusions and drawing tokens alike.
TEST_F(TextSelection, AChoiceWithoutItsTextLeavesWhatTheTextLeaves)
{
    // Category 1 mixes a condition, a chance and an exclusion with tokens about a person, category
    // 2 has a variant due in every game, and category 3 has a condition that neither person meets,
    // so that requests without a result are compared too.
    const char* const kCategories =
        R"(<CAT id="1"><OBJ id="1" text="[%personname] a"/>)"
        R"(<OBJ id="2" text="b [%personname descriptor]"><COND id="5" value="25"/></OBJ>)"
        R"(<OBJ id="3" text="c" usage_chance_for_game="50"/>)"
        R"(<OBJ id="4" text="d [%personname l]"><MUTEX1 dont_use_id="1"/></OBJ></CAT>)"
        R"(<CAT id="2"><OBJ id="1" text="x [%personname#2]"/><OBJ id="2" text="y"/>)"
        R"(<OBJ id="3" text="z [%personname f l]" usage_chance_for_game="100"/></CAT>)"
        R"(<CAT id="3"><OBJ id="1" text="never"><COND id="6" value="99"/></OBJ></CAT>)";
    CPlayer young;
    young.birthDate = QDate(1995, 6, 1);
    CPlayer old;
    old.birthDate = QDate(1980, 6, 1);
    // The number drawn after a game is kept along with the state: if one run had drawn more or
    // fewer numbers than the other, their next ones would differ.
    struct Outcome {
        QByteArray state;
        double next = 0.0;
    };
    // Plays four games of 14 requests on the given engine, either fetching the texts or only
    // choosing them. Everything else about the two runs has to be the same.
    const auto play = [&](TextEngine& engine, bool written) {
        std::vector<Outcome> outcomes;
        for (int game = 0; game < 4; ++game) {
            engine.ResetForGame();
            for (int i = 0; i < 14; ++i) {
                const CPlayer* first = i % 3 == 0 ? &old : &young;
                const CPlayer* second = i % 2 == 0 ? &young : &old;
                // Requests 4 and 9 go to category 3; of the others the even ones go to category 1
                // and the odd ones to category 2.
                const int32_t category = i % 5 == 4 ? 3 : 1 + i % 2;
                // chooseCategoryText takes the objects and their kinds as two arrays of six, with
                // the unused places filled by null and the kind for none. The first two entries
                // match the arguments of the call that writes the text.
                const void* const objects[6] = {first, second, nullptr, nullptr, nullptr, nullptr};
                const int32_t kinds[6] = {TEXT_KIND_PERSON, TEXT_KIND_PLAYER, TEXT_KIND_NONE, TEXT_KIND_NONE,
                                          TEXT_KIND_NONE, TEXT_KIND_NONE};
                if (written)
                    engine.getCategoryText(category, first, TEXT_KIND_PERSON, second, TEXT_KIND_PLAYER);
                else
                    engine.chooseCategoryText(category, objects, kinds);
            }
            Outcome outcome;
            QDataStream out(&outcome.state, QIODevice::WriteOnly);
            EXPECT_TRUE(engine.WriteSelectionState(out));
            outcome.next = g_Random.rand();
            outcomes.push_back(outcome);
        }
        return outcomes;
    };
    // Seeded before load(), since loading and resetting draw numbers as well. The second run
    // repeats the same steps from the same seed: load, reset, play.
    g_Random.seed(99);
    g_Random.reload();
    load(kCategories);
    const std::vector<Outcome> written = play(m_engine, true);

    g_Random.seed(99);
    g_Random.reload();
    TextEngine unwritten;
    ASSERT_TRUE(unwritten.Load());
    unwritten.ResetForGame();
    const std::vector<Outcome> chosen = play(unwritten, false);
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(chosen.size(), written.size());
    for (size_t game = 0; game < written.size(); ++game) {
        EXPECT_EQ(chosen[game].state, written[game].state) << "game " << game;
        EXPECT_EQ(chosen[game].next, written[game].next) << "game " << game;
    }
}

TEST_F(TextSelection, ASelectionStateOfOtherVariantsLeavesTheCategoryFresh)
{
    load(R"(<CAT id="5"><OBJ id="1" text="a"/><OBJ id="2" text="b"/></CAT>)");
    texts(5, 1);
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        ASSERT_TRUE(m_engine.WriteSelectionState(out));
    }
    // Loads the same category with a third variant, so the saved state no longer fits it.
    load(R"(<CAT id="5"><OBJ id="1" text="a"/><OBJ id="2" text="b"/><OBJ id="3" text="c"/></CAT>)");
    const int32_t fresh = m_engine.Categories().first()->current_index;
    QDataStream in(state);
    // The stream itself is sound, so reading reports success; the state is merely not applied to a
    // category whose variants have changed. The index and the use counts below must be those of
    // the new load.
    EXPECT_TRUE(m_engine.ReadSelectionState(in));
    EXPECT_EQ(m_engine.Categories().first()->current_index, fresh);
    for (const TEXT_OBJECT* object : m_engine.Categories().first()->objects)
        EXPECT_EQ(object->use_count, 0);
}

}  // namespace
