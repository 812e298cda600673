// Tests of the play-by-play lookups: the objects each category is handed (teams by side, goalie in net, order,
// prefix) and the shipped English templates, which must answer every category the match engine asks for.
#include "engine/play_by_play_texts.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "world/leagues/game.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include "support/test_environment.h"
#include "news/text_category_news.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <functional>
#include <memory>

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

// A running game between the home "Boston Lanterns" and the away "Toronto Foxes": two skaters, the two
// goalies in net and the home backup, the simulation object pointing at them, and a text engine that has read
// "english.xml" from the custom-data folder.
class PlayByPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_simWas = g_CSim;
        m_engineWas = g_TextEngine;
        g_Random.seed(20240611u);

        home.name = QStringLiteral("Boston");
        home.nickname = QStringLiteral("Lanterns");
        away.name = QStringLiteral("Toronto");
        away.nickname = QStringLiteral("Foxes");

        name(homeSkater, "Brad", "Marchetti", true);
        name(awaySkater, "Austin", "Matheson", false);
        name(homeGoalie, "Jeremy", "Swanson", true);
        name(awayGoalie, "Joseph", "Wahl", false);
        name(homeBackup, "Linus", "Ullberg", true);
        homeGoalie.Position = 0;
        awayGoalie.Position = 0;
        homeBackup.Position = 0;
        goalieLine.wins = 12;
        goalieLine.losses = 5;
        goalieLine.tiesOvertimeLosses = 3;
        goalieLine.goalsAgainst = 40;
        goalieLine.timePlayed = 20 * 3600;
        homeGoalie.GameGoalieSeasonLine = &goalieLine;
        awayGoalie.GameGoalieSeasonLine = &goalieLine;

        sim.game = &game;
        sim.homeTeam = &home;
        sim.awayTeam = &away;
        sim.homeGoalie = &homeGoalie;
        g_CSim = &sim;
        ASSERT_TRUE(QDir().mkpath(textFolder()));
    }

    void TearDown() override
    {
        delete g_TextEngine;
        g_TextEngine = m_engineWas;
        g_CSim = m_simWas;
    }

    void name(CPlayer& player, const char* first, const char* last, bool homeSide)
    {
        auto firstName = std::make_unique<NameEntry>();
        auto lastName = std::make_unique<NameEntry>();
        firstName->name = QLatin1String(first);
        lastName->name = QLatin1String(last);
        player.SetFirstName(firstName.get());
        player.SetLastName(lastName.get());
        m_names.push_back(std::move(firstName));
        m_names.push_back(std::move(lastName));
        player.GameIsHome = homeSide ? 1 : 0;
    }

    QString textFolder() const { return m_folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text"); }

    // Gives the program a new text engine that has read the file.
    void loadEngine()
    {
        delete g_TextEngine;
        g_TextEngine = new TextEngine;
        ASSERT_TRUE(g_TextEngine->Load());
    }

    rkv_test::ScopedProgramFolders m_folders;
    std::vector<std::unique_ptr<NameEntry>> m_names;
    CSim* m_simWas = nullptr;
    TextEngine* m_engineWas = nullptr;

public:  // the running game, read by the lookup tables below
    CTeam home;
    CTeam away;
    CPlayer homeSkater;
    CPlayer awaySkater;
    CPlayer homeGoalie;
    CPlayer awayGoalie;
    CPlayer homeBackup;
    GoalieSeasonLine goalieLine;
    Game game;
    CSim sim;
};

// ---- The objects of each category ----------------------------------------------------------------------

// Every category answers with the same probe, which shows the first two persons and the first two teams it was
// handed; a missing object shows as a blank, and a selector past the objects there are falls back to the first.
class PlayByPlayObjects : public PlayByPlayTest
{
protected:
    void SetUp() override
    {
        PlayByPlayTest::SetUp();
        QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
        const int categories[] = {1, 238, 241, 244, 245, 253, 323, 340, 365, 386, 426, 427, 438, 447, 449, 451, 453,
                                  504, 506, 508};
        for (int id : categories) {
            xml += "<CAT id=\"" + QByteArray::number(id) + "\"><OBJ id=\"" + QByteArray::number(id) +
                "\" text=\"[%personname l]/[%personname l#2]/[%teamnickname]/[%teamnickname#2]\"/></CAT>";
        }
        xml += "</TEXT_FILE>";
        QFile file(textFolder() + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xml), xml.size());
        file.close();
        loadEngine();
    }
};

struct ObjectCase {
    const char* name;
    std::function<QString(PlayByPlayTest&)> lookup;
    const char* expected;
};

class PlayByPlayObjectCases : public PlayByPlayObjects, public ::testing::WithParamInterface<ObjectCase>
{
};

TEST_P(PlayByPlayObjectCases, HandsTheTableObjects)
{
    const ObjectCase& c = GetParam();
    EXPECT_EQ(text(c.lookup(*this)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayByPlayObjectCases,
    ::testing::Values(
        // side and opp follow the first player's side flag.
        ObjectCase{"goal by the home side",
                   [](PlayByPlayTest& t) { return pbpText241(&t.game, &t.homeSkater, &t.awayGoalie); },
                   "Marchetti/Wahl/Lanterns/Foxes"},
        ObjectCase{"goal by the away side",
                   [](PlayByPlayTest& t) { return pbpText241(&t.game, &t.awaySkater, &t.homeGoalie); },
                   "Matheson/Swanson/Foxes/Lanterns"},
        // gk is the home team only for the home goalie in net.
        ObjectCase{"shot on the home goalie",
                   [](PlayByPlayTest& t) { return pbpText238(&t.game, &t.awaySkater, &t.homeGoalie); },
                   "Matheson/Swanson/Foxes/Lanterns"},
        ObjectCase{"shot on the away goalie",
                   [](PlayByPlayTest& t) { return pbpText238(&t.game, &t.homeSkater, &t.awayGoalie); },
                   "Marchetti/Wahl/Lanterns/Foxes"},
        ObjectCase{"a home skater as the second player is no home goalie",
                   [](PlayByPlayTest& t) { return pbpText238(&t.game, &t.awaySkater, &t.homeSkater); },
                   "Matheson/Marchetti/Foxes/Foxes"},
        ObjectCase{"the home goalie pulled",
                   [](PlayByPlayTest& t) {
                       t.sim.homeGoalie = nullptr;
                       return pbpText238(&t.game, &t.awaySkater, &t.homeGoalie);
                   },
                   "Matheson/Swanson/Foxes/Foxes"},
        // side(b) for the second team.
        ObjectCase{"missed shot, players of both sides",
                   [](PlayByPlayTest& t) { return pbpText386(&t.game, &t.homeSkater, &t.awaySkater); },
                   "Marchetti/Matheson/Lanterns/Foxes"},
        ObjectCase{"missed shot, two away players",
                   [](PlayByPlayTest& t) { return pbpText386(&t.game, &t.awaySkater, &t.awayGoalie); },
                   "Matheson/Wahl/Foxes/Foxes"},
        // 426 names the goalie first; 427 keeps the caller's order.
        ObjectCase{"rebound cleared by the defence",
                   [](PlayByPlayTest& t) { return pbpText426(&t.game, &t.homeSkater, &t.homeGoalie); },
                   "Swanson/Marchetti/Lanterns/Lanterns"},
        ObjectCase{"rebound kept by the attack",
                   [](PlayByPlayTest& t) { return pbpText427(&t.game, &t.awaySkater, &t.homeGoalie); },
                   "Matheson/Swanson/Foxes/Lanterns"},
        // Faceoffs carry the prefix; other lines with the same objects do not.
        ObjectCase{"faceoff won by the away centre",
                   [](PlayByPlayTest& t) { return pbpText244(&t.game, &t.awaySkater, &t.homeSkater); },
                   "Faceoff: Matheson/Marchetti/Foxes/Lanterns"},
        ObjectCase{"faceoff violation",
                   [](PlayByPlayTest& t) { return pbpText245(&t.game, &t.homeSkater, &t.awaySkater); },
                   "Faceoff: Marchetti/Matheson/Lanterns/Foxes"},
        ObjectCase{"loose puck recovered, no prefix",
                   [](PlayByPlayTest& t) { return pbpText253(&t.game, &t.homeSkater, &t.awaySkater); },
                   "Marchetti/Matheson/Lanterns/Foxes"},
        // A missing first player gives no teams for his rules; the second player's rule still gives one.
        ObjectCase{"no first player",
                   [](PlayByPlayTest& t) { return pbpText386(&t.game, nullptr, &t.awayGoalie); },
                   " /Wahl/ /Foxes"},
        ObjectCase{"no second player",
                   [](PlayByPlayTest& t) { return pbpText238(&t.game, &t.homeSkater, nullptr); },
                   "Marchetti/Marchetti/Lanterns/Lanterns"},
        // Lookups that hand on neither player nor team.
        ObjectCase{"contest opening that names nobody",
                   [](PlayByPlayTest& t) { return pbpText365(&t.game, &t.homeSkater, &t.awaySkater); },
                   " / / / "},
        ObjectCase{"penalty whistle", [](PlayByPlayTest& t) { return pbpText504(&t.game, &t.homeSkater); },
                   " / / / "},
        ObjectCase{"opening line", [](PlayByPlayTest& t) { return pbpText1(&t.game); }, " / / / "},
        // One player.
        ObjectCase{"move", [](PlayByPlayTest& t) { return pbpText323(&t.game, &t.awaySkater); },
                   "Matheson/Matheson/Foxes/Lanterns"},
        ObjectCase{"empty-net goal", [](PlayByPlayTest& t) { return pbpText506(&t.game, &t.awaySkater); },
                   "Matheson/Matheson/Foxes/Foxes"},
        ObjectCase{"hook considered for the away goalie",
                   [](PlayByPlayTest& t) { return pbpText451(&t.game, &t.awayGoalie); },
                   "Wahl/Wahl/Foxes/Foxes"},
        ObjectCase{"goalie replaced", [](PlayByPlayTest& t) { return pbpText453(&t.game, &t.homeGoalie, &t.homeBackup); },
                   "Swanson/Ullberg/Lanterns/Lanterns"},
        ObjectCase{"pass names no team",
                   [](PlayByPlayTest& t) { return pbpText340(&t.game, &t.homeSkater, &t.awaySkater); },
                   "Marchetti/Matheson/ / "},
        // Teams given by the caller.
        ObjectCase{"the two teams", [](PlayByPlayTest& t) { return pbpText447(&t.game, &t.home, &t.away); },
                   " / /Lanterns/Foxes"},
        ObjectCase{"clear", [](PlayByPlayTest& t) { return pbpText438(&t.game, &t.awaySkater, &t.away, &t.home); },
                   "Matheson/Matheson/Foxes/Lanterns"},
        ObjectCase{"goalie in net as a person",
                   [](PlayByPlayTest& t) { return pbpText449(&t.game, &t.awayGoalie, &t.away); },
                   "Wahl/Wahl/Foxes/Foxes"},
        ObjectCase{"shoot-out shooter", [](PlayByPlayTest& t) { return pbpText508(&t.game, &t.homeSkater, &t.home); },
                   "Marchetti/Marchetti/Lanterns/Lanterns"},
        // Without a simulation object there are no teams to name.
        ObjectCase{"no simulation object",
                   [](PlayByPlayTest& t) {
                       g_CSim = nullptr;
                       return pbpText241(&t.game, &t.homeSkater, &t.awayGoalie);
                   },
                   "Marchetti/Wahl/ / "}),
    [](const ::testing::TestParamInfo<ObjectCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The texts' match conditions and the faceoff token read the running game: the lane the puck moved into, the
// frozen puck's roll and the side that won the last faceoff.
class PlayByPlayMatchState : public PlayByPlayTest
{
protected:
    void SetUp() override
    {
        PlayByPlayTest::SetUp();
        const QByteArray xml = "<TEXT_FILE fileversion=\"1\">"
                               "<CAT id=\"238\"><OBJ id=\"1\" text=\"centre lane\"><COND id=\"51\" value=\"1\"/></OBJ>"
                               "<OBJ id=\"2\" text=\"right lane\"><COND id=\"49\" value=\"1\"/></OBJ></CAT>"
                               "<CAT id=\"426\"><OBJ id=\"3\" text=\"held\"><COND id=\"52\" value=\"1\"/></OBJ></CAT>"
                               "<CAT id=\"241\"><OBJ id=\"4\" text=\"[%game faceoff won]\"/></CAT>"
                               "</TEXT_FILE>";
        QFile file(textFolder() + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xml), xml.size());
        file.close();
        loadEngine();
        m_teamsWere = g_TeamList;
        home.id = 0;
        away.id = 1;
        g_TeamList = {&home, &away};
        game.m_nHomeTeamId = 0;
        game.m_nAwayTeamId = 1;
    }
    void TearDown() override
    {
        g_TeamList = m_teamsWere;
        PlayByPlayTest::TearDown();
    }
    QList<CTeam*> m_teamsWere;
};

TEST_F(PlayByPlayMatchState, TheConditionsAndTheFaceoffTokenReadTheRunningGame)
{
    sim.previousZone = 1;  // the left lane
    sim.currentZone = 2;   // into the centre
    EXPECT_EQ(text(pbpText238(&game, &awaySkater, &homeGoalie)), "centre lane");
    sim.currentZone = 6;   // into the right lane
    EXPECT_EQ(text(pbpText238(&game, &awaySkater, &homeGoalie)), "right lane");

    sim.saveRollAboveHalf = true;
    EXPECT_EQ(text(pbpText426(&game, &homeSkater, &homeGoalie)), "held");
    sim.saveRollAboveHalf = false;
    EXPECT_NE(text(pbpText426(&game, &homeSkater, &homeGoalie)), "held");

    sim.faceoffWinnerSide = SIDE_AWAY;
    EXPECT_EQ(text(pbpText241(&game, &homeSkater, &awayGoalie)), "Toronto");
    sim.faceoffWinnerSide = SIDE_HOME;
    EXPECT_EQ(text(pbpText241(&game, &homeSkater, &awayGoalie)), "Boston");
    sim.game = nullptr;  // no game played: the faceoff token names the away club, as the conditions fail
    EXPECT_EQ(text(pbpText241(&game, &homeSkater, &awayGoalie)), "Toronto");
}

TEST_F(PlayByPlayObjects, MissingCategoryOrEngineGivesTheErrorText)
{
    // The probe file has no category 243.
    EXPECT_EQ(text(pbpText243(&game, &homeSkater, &awayGoalie)), "#Error: category not found");

    delete g_TextEngine;
    g_TextEngine = nullptr;
    EXPECT_EQ(text(pbpText241(&game, &homeSkater, &awayGoalie)), "#Error: category not found");
    EXPECT_EQ(text(pbpText244(&game, &homeSkater, &awaySkater)), "Faceoff: #Error: category not found");
}

TEST_F(PlayByPlayObjects, TextOutlivesTheEnginesResultRing)
{
    const QString first = pbpText241(&game, &homeSkater, &awayGoalie);
    for (int i = 0; i < 12; ++i)
        pbpText340(&game, &awaySkater, &homeSkater);
    EXPECT_EQ(text(first), "Marchetti/Wahl/Lanterns/Foxes");
}

// A line asked for carries its first and second person, worked out where it is made: the persons the text engine's
// context finds for the same six pairs, for every shape of lookup and with players missing.
TEST_F(PlayByPlayObjects, ALinesPersonsAreThoseTheContextFinds)
{
    const CPlayer* const players[] = {&homeSkater, &awayGoalie, nullptr};
    std::vector<std::function<PbpLine(const CPlayer*, const CPlayer*)>> lookups;
#define RKV_LINE_GAME(id) lookups.push_back([this](const CPlayer*, const CPlayer*) { return pbpLine##id(&game); });
#define RKV_LINE_PAIR(id) \
    lookups.push_back([this](const CPlayer* a, const CPlayer* b) { return pbpLine##id(&game, a, b); });
#define RKV_LINE_ONE(id) lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine##id(&game, a); });
#define RKV_LINE_CLEAR(id) \
    lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine##id(&game, a, &away, &home); });
    RKV_PBP_GAME_ONLY(RKV_LINE_GAME)
    RKV_PBP_PAIR_SIDE_OPP(RKV_LINE_PAIR)
    RKV_PBP_PAIR_SIDE_GOALIE(RKV_LINE_PAIR)
    RKV_PBP_PAIR_SIDE_SIDE(RKV_LINE_PAIR)
    RKV_PBP_PAIR(RKV_LINE_PAIR)
    RKV_PBP_PAIR_NOT_PASSED(RKV_LINE_PAIR)
    RKV_PBP_ONE_SIDE_OPP(RKV_LINE_ONE)
    RKV_PBP_ONE_GOALIE_TEAM(RKV_LINE_ONE)
    RKV_PBP_ONE(RKV_LINE_ONE)
    RKV_PBP_CLEAR(RKV_LINE_CLEAR)
#undef RKV_LINE_GAME
#undef RKV_LINE_PAIR
#undef RKV_LINE_ONE
#undef RKV_LINE_CLEAR
    lookups.push_back([this](const CPlayer* a, const CPlayer* b) { return pbpLine426(&game, a, b); });
    lookups.push_back([this](const CPlayer*, const CPlayer*) { return pbpLine447(&game, &home, &away); });
    lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine449(&game, a, &home); });
    lookups.push_back([this](const CPlayer* a, const CPlayer* b) { return pbpLine453(&game, a, b); });
    lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine504(&game, a); });
    lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine506(&game, a); });
    lookups.push_back([this](const CPlayer* a, const CPlayer*) { return pbpLine508(&game, a, &home); });
    for (const auto& lookup : lookups) {
        for (const CPlayer* a : players) {
            for (const CPlayer* b : players) {
                const PbpLine line = lookup(a, b);
                TextReplacementContext context;
                context.Clear();
                for (int i = 0; i < 6; ++i)
                    context.Set(i, line.objects[i], line.kinds[i]);
                EXPECT_EQ(line.persons[0], context.GetPerson(1)) << "category " << line.category;
                EXPECT_EQ(line.persons[1], context.GetPerson(2)) << "category " << line.category;
            }
        }
    }
    // The goalie handed on as a person is found as the first person before any player.
    EXPECT_EQ(pbpLine449(&game, &awayGoalie, &away).persons[0], static_cast<const CPerson*>(&awayGoalie));
}

// ---- The shipped templates ------------------------------------------------------------------------------

// Every category the lookups ask for, with the lookup called on the running game.
struct ShippedCategory {
    int id;
    std::function<QString(PlayByPlayTest&)> ask;
};

std::vector<ShippedCategory> shippedCategories()
{
    std::vector<ShippedCategory> list;
#define RKV_ASK_GAME(id) list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game); }});
#define RKV_ASK_SHOT(id)                                                                                       \
    list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game, &t.homeSkater, &t.awayGoalie); }});
#define RKV_ASK_PAIR(id)                                                                                       \
    list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game, &t.homeSkater, &t.awaySkater); }});
#define RKV_ASK_ONE(id) list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game, &t.awaySkater); }});
#define RKV_ASK_GOALIE(id) list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game, &t.awayGoalie); }});
#define RKV_ASK_CLEAR(id)                                                                                      \
    list.push_back({id, [](PlayByPlayTest& t) { return pbpText##id(&t.game, &t.awaySkater, &t.away, &t.home); }});
    RKV_PBP_GAME_ONLY(RKV_ASK_GAME)
    RKV_PBP_PAIR_SIDE_OPP(RKV_ASK_PAIR)
    RKV_PBP_PAIR_SIDE_GOALIE(RKV_ASK_SHOT)
    RKV_PBP_PAIR_SIDE_SIDE(RKV_ASK_PAIR)
    RKV_PBP_PAIR(RKV_ASK_PAIR)
    RKV_PBP_PAIR_NOT_PASSED(RKV_ASK_PAIR)
    RKV_PBP_ONE_SIDE_OPP(RKV_ASK_ONE)
    RKV_PBP_ONE_GOALIE_TEAM(RKV_ASK_GOALIE)
    RKV_PBP_ONE(RKV_ASK_ONE)
    RKV_PBP_CLEAR(RKV_ASK_CLEAR)
#undef RKV_ASK_GAME
#undef RKV_ASK_SHOT
#undef RKV_ASK_PAIR
#undef RKV_ASK_ONE
#undef RKV_ASK_GOALIE
#undef RKV_ASK_CLEAR
    list.push_back({426, [](PlayByPlayTest& t) { return pbpText426(&t.game, &t.homeSkater, &t.homeGoalie); }});
    list.push_back({447, [](PlayByPlayTest& t) { return pbpText447(&t.game, &t.home, &t.away); }});
    list.push_back({449, [](PlayByPlayTest& t) { return pbpText449(&t.game, &t.homeGoalie, &t.home); }});
    list.push_back({453, [](PlayByPlayTest& t) { return pbpText453(&t.game, &t.homeGoalie, &t.homeBackup); }});
    list.push_back({504, [](PlayByPlayTest& t) { return pbpText504(&t.game, &t.homeSkater); }});
    list.push_back({506, [](PlayByPlayTest& t) { return pbpText506(&t.game, &t.awaySkater); }});
    list.push_back({508, [](PlayByPlayTest& t) { return pbpText508(&t.game, &t.awaySkater, &t.away); }});
    return list;
}

// The lines the engine asks for without a first player (the goalie's freezes and the loose pucks after a save
// or a contest): their texts must read well with only the second player.
std::vector<ShippedCategory> withoutFirstPlayer()
{
    std::vector<ShippedCategory> list;
    list.push_back({355, [](PlayByPlayTest& t) { return pbpText355(&t.game, nullptr, &t.homeSkater); }});
    list.push_back({359, [](PlayByPlayTest& t) { return pbpText359(&t.game, nullptr, &t.homeSkater); }});
    list.push_back({389, [](PlayByPlayTest& t) { return pbpText389(&t.game, nullptr, &t.homeSkater); }});
    list.push_back({395, [](PlayByPlayTest& t) { return pbpText395(&t.game, nullptr, &t.homeSkater); }});
    list.push_back({422, [](PlayByPlayTest& t) { return pbpText422(&t.game, nullptr, &t.homeGoalie); }});
    list.push_back({423, [](PlayByPlayTest& t) { return pbpText423(&t.game, nullptr, &t.homeGoalie); }});
    list.push_back({424, [](PlayByPlayTest& t) { return pbpText424(&t.game, nullptr, &t.homeGoalie); }});
    list.push_back({428, [](PlayByPlayTest& t) { return pbpText428(&t.game, nullptr, &t.homeGoalie); }});
    return list;
}

class ShippedTemplates : public PlayByPlayTest
{
protected:
    void SetUp() override
    {
        PlayByPlayTest::SetUp();
        const QString shipped = rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/text/english.xml");
        ASSERT_TRUE(QFile::exists(shipped)) << text(shipped);
        ASSERT_TRUE(QFile::copy(shipped, textFolder() + QStringLiteral("/english.xml")));
        loadEngine();
    }

    // Asks the category often enough to go through all its variants (each variant is used once before any is
    // used again within a game) and reports every fault of the texts it got.
    void checkAllVariants(const ShippedCategory& category, const char* situation)
    {
        const TEXT_CATEGORY* found = nullptr;
        for (const TEXT_CATEGORY* c : g_TextEngine->Categories())
            if (c->id == category.id && !found)
                found = c;
        ASSERT_NE(found, nullptr) << "category " << category.id << " is missing";
        QSet<QString> seen;
        for (int i = 0; i < found->objects.size(); ++i) {
            QString line = category.ask(*this);
            seen.insert(line);
            const QString where = QStringLiteral("category %1 (%2): \"%3\"")
                                      .arg(category.id)
                                      .arg(QLatin1String(situation))
                                      .arg(line);
            EXPECT_FALSE(line.contains(QLatin1Char('#'))) << text(where);
            EXPECT_FALSE(line.contains(QLatin1String("[%"))) << text(where);
            EXPECT_FALSE(line.trimmed().isEmpty()) << text(where);
            // A blank left by a missing object shows as two spaces or a space before punctuation.
            EXPECT_FALSE(line.contains(QLatin1String("  "))) << text(where);
            EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral(" [.,!?;:]")))) << text(where);
            // The goalie-change line follows the faceoff line on the same line and so opens with a space.
            if (category.id == 451)
                line = line.mid(1);
            EXPECT_EQ(line, line.trimmed()) << text(where);
            EXPECT_TRUE(line.at(0).isUpper() || category.id == 244 || category.id == 245) << text(where);
        }
        EXPECT_EQ(seen.size(), found->objects.size())
            << "category " << category.id << " did not give each of its variants once";
    }
};

// The categories of the shipped file that are not play-by-play: the news and the scouting reports.
QList<int32_t> otherTextCategories()
{
    return newsTextCategories() + scoutReportTextCategories();
}

TEST_F(ShippedTemplates, EveryPlayByPlayCategoryReadsWell)
{
    const std::vector<ShippedCategory> categories = shippedCategories();
    // The engine's lookups ask for every category the shipped templates hold, each once, and for no other.
    QSet<int> asked;
    for (const ShippedCategory& category : categories) {
        EXPECT_FALSE(asked.contains(category.id)) << "category " << category.id << " is asked for twice";
        asked.insert(category.id);
    }
    // The file also holds the news and scouting-report texts; the play-by-play categories are the others.
    const QList<int32_t> news = otherTextCategories();
    QSet<int> shipped;
    for (const TEXT_CATEGORY* category : g_TextEngine->Categories())
        if (!news.contains(category->id))
            shipped.insert(category->id);
    EXPECT_EQ(asked, shipped);
    for (const ShippedCategory& category : categories)
        checkAllVariants(category, "all objects");
    for (const ShippedCategory& category : withoutFirstPlayer())
        checkAllVariants(category, "no first player");
}

TEST_F(ShippedTemplates, VariantsAreVariedAndUseKnownTokens)
{
    // The tokens the play-by-play texts may use: names, teams and game facts that every game can fill.
    const QSet<QString> known = {QStringLiteral("personname l"),       QStringLiteral("personname l#2"),
                                 QStringLiteral("personname f l"),     QStringLiteral("personname f l#2"),
                                 QStringLiteral("teamnickname"),       QStringLiteral("teamnickname#2"),
                                 QStringLiteral("teamname nick"),      QStringLiteral("teamname nick#2"),
                                 QStringLiteral("game competition"),   QStringLiteral("game attendance"),
                                 QStringLiteral("game goalie wins"),   QStringLiteral("game goalie losses"),
                                 QStringLiteral("game goalie ties"),   QStringLiteral("game goalie gaa"),
                                 QStringLiteral("personage")};
    const QRegularExpression token(QStringLiteral("\\[%([^\\]]*)\\]"));
    QSet<int> ids;
    const QList<int32_t> news = otherTextCategories();
    for (const TEXT_CATEGORY* category : g_TextEngine->Categories()) {
        if (news.contains(category->id))
            continue;  // news texts, with tokens of their own
        EXPECT_FALSE(ids.contains(category->id)) << "category " << category->id << " appears twice";
        ids.insert(category->id);
        EXPECT_GE(category->objects.size(), 3) << "category " << category->id;
        QSet<QString> texts;
        QSet<int32_t> objectIds;
        for (const TEXT_OBJECT* object : category->objects) {
            texts.insert(object->text);
            objectIds.insert(object->id);
            for (const QChar ch : object->text)
                EXPECT_LT(ch.unicode(), 128) << text(object->text);
            auto it = token.globalMatch(object->text);
            while (it.hasNext()) {
                const QString name = it.next().captured(1);
                EXPECT_TRUE(known.contains(name)) << "unknown token [%" << text(name) << "] in category "
                                                  << category->id;
            }
        }
        EXPECT_EQ(texts.size(), category->objects.size()) << "repeated text in category " << category->id;
        // Distinct ids let the engine avoid giving the same variant twice in a row.
        EXPECT_EQ(objectIds.size(), category->objects.size()) << "repeated variant id in category " << category->id;
    }
    EXPECT_EQ(ids.size(), 179);
}

}  // namespace
