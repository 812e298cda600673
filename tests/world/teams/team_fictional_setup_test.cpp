// Tests of setting up the clubs of a new fictional world: abbreviations, money by league tier, cities, parents, colours.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/teams/team_fictional.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Empties the club list again at the end of an abbreviation test.
struct ClubList {
    // The list owns its clubs only through raw pointers, so they are deleted first and the list is
    // then cleared. Clubs left behind would still hold their abbreviations in the next pass or
    // test.
    ~ClubList()
    {
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
    }
    CTeam* add(const QString& name = QString(), const QString& nickname = QString())
    {
        auto* team = new CTeam;
        // The id is taken before the append, so it equals the club's index in the list.
        team->id = g_TeamList.size();
        team->name = name;
        team->nickname = nickname;
        g_TeamList.append(team);
        return team;
    }
};

// The 36 candidates of a club named Bergen with the nickname Bears, in the order they are tried.
QStringList bergenBearsCandidates()
{
    // BER is the first three letters of Bergen, BEG and BRG bring in its fourth, and BEA opens the
    // nickname. BEB stands here twice, at indexes 4 and 7, and BE1 to BE5 come again at indexes 31
    // to 35, so one holder can block two places.
    QStringList list = {"BER", "BEG", "BRG", "BEA", "BEB", "BRB", "BGB", "BEB"};
    for (int i = 1; i <= 7; ++i)
        list << QStringLiteral("BB%1").arg(i);
    for (int i = 1; i <= 9; ++i)
        list << QStringLiteral("BE%1").arg(i);
    for (int i = 0; i <= 6; ++i)
        list << QStringLiteral("BG%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        list << QStringLiteral("BE%1").arg(i);
    return list;
}

TEST(FictionalAbbreviation, TakesTheFirstCandidateNoClubHolds)
{
    const QStringList candidates = bergenBearsCandidates();
    // The size check guards the hand-built list: 8 + 7 + 9 + 7 + 5 = 36.
    ASSERT_EQ(candidates.size(), 36);
    // Other clubs hold the first `held` candidates (alternately as abbreviation and as key).
    for (int held = 0; held <= candidates.size(); ++held) {
        SCOPED_TRACE(held);
        ClubList clubs;
        QSet<QString> taken;
        for (int i = 0; i < held; ++i) {
            // Even holders carry the candidate as abbreviation and odd ones as key, so either
            // field must block it. With i = 1 the key is BEG and the abbreviation becomes X1,
            // which matches no candidate because those all begin with B.
            CTeam* holder = clubs.add();
            (i % 2 ? holder->abbreviationKey : holder->abbreviation) = candidates.at(i);
            holder->abbreviation = holder->abbreviation.isEmpty() ? QStringLiteral("X%1").arg(i) : holder->abbreviation;
            taken.insert(candidates.at(i));
        }
        CTeam* club = clubs.add(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        QString expected;
        // The search can start at `held` because everything before it is taken, but repeats still
        // have to be skipped. With 7 held, index 7 is BEB again, already taken at index 4, so BB1
        // is expected.
        for (int i = held; i < candidates.size() && expected.isEmpty(); ++i)
            if (!taken.contains(candidates.at(i)))
                expected = candidates.at(i);

        club->GenerateAbbreviation();

        EXPECT_EQ(club->abbreviation, expected);
        EXPECT_EQ(club->abbreviationKey, expected);
        EXPECT_EQ(club->displayAbbreviation, expected);
    }
}

TEST(FictionalAbbreviation, CasesOfShortNamesBlanksAndLowerCase)
{
    // `held` lists the abbreviations other clubs already have before the club under test is added.
    struct Row {
        const char* name;
        const char* nickname;
        std::vector<const char*> held;
        const char* expected;
    };
    // St Louis gives STL from its first, second and fourth characters. With that held, the
    // nickname supplies STA, and without a nickname the numbering starts at ST1. Lower-case input
    // must come out in capitals.
    const Row rows[] = {
        {"bergen", "bears", {}, "BER"},
        // A blank among the first characters spoils every candidate that takes it.
        {"St Louis", "Stars", {"STL"}, "STA"},
        {"St Louis", "", {"STL"}, "ST1"},
        // Nothing is built before the numbered attempts; the empty candidate is held by the club itself.
        {"Ur", "", {}, "UR1"},
        {"Ur", "", {"UR1", "UR2"}, "UR3"},
        {"A-B", "Cats", {}, "CAT"},
        {"Oslo", "", {"OSL", "OSO", "OLO"}, "OS1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClubList clubs;
        for (const char* held : row.held)
            clubs.add()->abbreviation = QLatin1String(held);
        CTeam* club = clubs.add(QString::fromUtf8(row.name), QString::fromUtf8(row.nickname));
        club->GenerateAbbreviation();
        EXPECT_EQ(club->abbreviation, QLatin1String(row.expected));
    }
}

TEST(FictionalAbbreviation, EveryCandidateTakenLeavesTheFieldsAsTheyWere)
{
    ClubList clubs;
    // For a two-letter name without a nickname the nine numbered forms UR1 to UR9 are all there is
    // to try, so nine holders exhaust it.
    for (int i = 1; i <= 9; ++i)
        clubs.add()->abbreviation = QStringLiteral("UR%1").arg(i);
    CTeam* club = clubs.add(QStringLiteral("Ur"));
    // The two old values differ in case, so a field that was cleared, or overwritten from the
    // other, would show. The key is left empty for the same reason.
    club->abbreviation = QStringLiteral("OLD");
    club->displayAbbreviation = QStringLiteral("Old");
    club->GenerateAbbreviation();
    EXPECT_EQ(club->abbreviation, QStringLiteral("OLD"));
    EXPECT_EQ(club->abbreviationKey, QString());
    EXPECT_EQ(club->displayAbbreviation, QStringLiteral("Old"));
}

// Money of a club by league tier from given draws.
TEST(FictionalClubMoney, FiguresByTierAndDraws)
{
    // `u` is returned for every draw of a row, and `draws` is how many the tier must consume.
    struct Row {
        uint16_t tier;
        double u;  // every draw
        int draws;
        uint16_t market;
        uint16_t fans;
        double ticket;
        int32_t budget;
        int32_t tv;
        int32_t attendance;
        uint16_t tvSeasons;
    };
    // A fresh club: market 0, fans 0, ticket 0, attendance 1000, TV 0, one season of TV deal.
    const Row rows[] = {
        {0, 0.0, 4, 2, 1, 46.0, 63000000, 15000000, 15500, 3},
        {0, 0.5, 4, 4, 3, 54.0, 69500000, 15000000, 17875, 3},
        {0, 0.999, 4, 5, 4, 58.0, 73995000, 15000000, 19249, 3},
        // A draw of exactly 1 stays on the scales: market 5, fans 4.
        {0, 1.0, 4, 5, 4, 58.0, 74000000, 15000000, 19250, 3},
        {1, 0.0, 4, 2, 1, 21.0, 21000000, 5000000, 4000, 3},
        {1, 0.5, 4, 3, 2, 25.0, 25500000, 5000000, 5500, 3},
        {1, 1.0, 4, 4, 4, 31.0, 31000000, 5000000, 7500, 3},
        {2, 0.5, 1, 0, 0, 0.0, 140000, 0, 1000, 1},
        {2, 1.0, 1, 0, 0, 0.0, 150000, 0, 1000, 1},
        {3, 0.5, 0, 0, 0, 0.0, 0, 0, 1000, 1},
    };
    // The top two tiers can be checked by hand with s = market + fans. Tier 0 fits a ticket of 40
    // + 2s and a budget of 60 million + 1 million × s + 5 million × u: at u = 0.5, s is 7, giving
    // 54 and 69.5 million. Tier 1 has the same slopes from bases of 15 and 18 million.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tier " << row.tier << ", u " << row.u);
        CTeam team;
        int draws = 0;
        // The counting source makes the number of draws part of the contract: one draw more or
        // fewer would shift every later figure taken from the same generator.
        setFictionalClubMoney(team, row.tier, [&] {
            ++draws;
            return row.u;
        });
        EXPECT_EQ(draws, row.draws);
        EXPECT_EQ(team.market, row.market);
        EXPECT_EQ(team.fans, row.fans);
        EXPECT_DOUBLE_EQ(team.ticketPrice, row.ticket);
        EXPECT_EQ(team.playerBudget, row.budget);
        EXPECT_EQ(team.localTvRevenue, row.tv);
        EXPECT_EQ(team.averageHomeAttendance, row.attendance);
        EXPECT_EQ(team.localTvSeasonsLeft, row.tvSeasons);
        // The share is the same for each tier, so it has no column in the table.
        EXPECT_DOUBLE_EQ(team.nationalTvShare, 1.0);
    }
}

// The fixture world (clubs 0-4 of league 0 in the first city of each nation's one state: Toronto,
// Minneapolis, Stockholm, Helsinki, Sapporo; the second cities free) with a nickname file and a colour file.
class FictionalClubs : public ::testing::Test
{
protected:
    // Both data files hold a single line, so whatever the draws give, the nickname and colours are
    // known. Tests that need other contents rewrite or remove the files before setting up a club.
    void SetUp() override
    {
        database = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database");
        ASSERT_TRUE(QDir().mkpath(database));
        write(QStringLiteral("nick_names.txt"), "Otters, the river kind\n");
        // The fields are, in order, primary, secondary and text colour, then uniform colours 3, 4,
        // 5, 1 and 2. The fifth field is deliberately no colour and must yield an invalid one.
        write(QStringLiteral("teamcolours.csv"), "#102030;#405060;white;#aabbcc;notacolour;#000001;red;#00ff00\n");
        farmLeague = world.addLeague(0);
    }

    // Opening with WriteOnly truncates, so a second call replaces the file. The ASSERT needs a
    // void function and ends only this helper, not the calling test.
    void write(const QString& file, const QByteArray& text)
    {
        QFile out(database + QLatin1Char('/') + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    CTeam* append()
    {
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        g_TeamList.append(team);
        return team;
    }

    // Members are built in this order and destroyed in reverse, so the folders exist before the
    // world and outlive it.
    rkv_test::ScopedProgramFolders folders;
    rkv_test::FixtureWorld world{5};
    QString database;
    CLeague* farmLeague = nullptr;
};

TEST_F(FictionalClubs, ATopClubTakesItsCityNicknameMoneyAbbreviationAndColours)
{
    CTeam* club = append();
    // The cities lie in pairs per nation, the occupied one at 2 * i and the free one at 2 * i + 1,
    // so index 5 is the free city of the third nation.
    const int32_t sodertalje = world.cities.at(5)->index;  // Södertälje, free
    // Draws: the nickname, the four money figures, the colour line; nothing else.
    RandomGenerator replay = g_Random;
    // The replay works on a copy taken before the setup, so g_Random itself has not moved. The
    // draws must be repeated in the order the setup makes them.
    replay.rand();
    CTeam probe;
    // A fresh club run through the same money function uses up the four draws and gives the
    // figures to compare with.
    setFictionalClubMoney(probe, 0, [&replay] { return replay.rand(); });
    replay.rand();
    const double next = replay.rand();

    // The arguments after the league are conference 1, division 2 and tier 0.
    club->SetupFictionalTeam(sodertalje, world.league, 1, 2, 0);

    EXPECT_EQ(club->name, QStringLiteral("Södertälje"));
    EXPECT_EQ(club->nickname, QStringLiteral("Otters"));
    EXPECT_EQ(club->leagueId, world.league->m_iId);
    EXPECT_EQ(club->conferenceIndex, 1);
    EXPECT_EQ(club->divisionIndex, 2);
    EXPECT_EQ(club->cityId, sodertalje);
    EXPECT_EQ(club->competitiveTier, 1);
    EXPECT_TRUE(club->active);
    EXPECT_FALSE(club->humanTeam);
    EXPECT_EQ(club->staffBudget, 0);
    EXPECT_EQ(club->parentTeams[0], -1);
    // Capitals must also work beyond ASCII: the ö of the name becomes Ö.
    EXPECT_EQ(club->abbreviation, QStringLiteral("SÖD"));

    EXPECT_EQ(club->market, probe.market);
    EXPECT_EQ(club->fans, probe.fans);
    EXPECT_EQ(club->playerBudget, probe.playerBudget);
    EXPECT_EQ(club->averageHomeAttendance, probe.averageHomeAttendance);
    // Equal next values show that the setup consumed exactly the replayed number of draws.
    EXPECT_EQ(g_Random.rand(), next);

    EXPECT_EQ(club->primaryColour, QColor(QStringLiteral("#102030")));
    EXPECT_EQ(club->secondaryColour, QColor(QStringLiteral("#405060")));
    EXPECT_EQ(club->textColour, QColor(Qt::white));
    EXPECT_EQ(club->GetDefaultUniformColor(3), QColor(QStringLiteral("#aabbcc")));
    EXPECT_FALSE(club->GetDefaultUniformColor(4).isValid());
    EXPECT_EQ(club->GetDefaultUniformColor(5), QColor(QStringLiteral("#000001")));
    EXPECT_EQ(club->GetDefaultUniformColor(1), QColor(Qt::red));
    EXPECT_EQ(club->GetDefaultUniformColor(2), QColor(QStringLiteral("#00ff00")));
}

TEST_F(FictionalClubs, TheColourLineIsDrawnAndShortLinesLeaveColoursInvalid)
{
    // Each line's colour ends in its own line number, so the colour found tells which line was
    // drawn.
    write(QStringLiteral("teamcolours.csv"), "#000001;#000001\n#000002;#000002\n#000003;#000003\n");
    // Every run moves g_Random on, so the copy is taken anew each time and different lines can
    // come up.
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        CTeam* club = append();
        RandomGenerator replay = g_Random;
        replay.rand();  // nickname
        // Tier 2 takes one money draw where the top tiers take four.
        replay.rand();  // player budget
        // The line number counts from 1: a draw of 0.5 gives int(2.5) = 2, and a draw just below 1
        // gives 3.
        const int line = int(3.0 * replay.rand() + 1.0);
        const double next = replay.rand();
        club->SetupFictionalTeam(world.cities.at(1)->index, world.league, 0, 0, 2);
        EXPECT_EQ(club->primaryColour, QColor(QStringLiteral("#00000%1").arg(line)));
        EXPECT_EQ(club->secondaryColour, QColor(QStringLiteral("#00000%1").arg(line)));
        EXPECT_FALSE(club->textColour.isValid());
        EXPECT_FALSE(club->GetDefaultUniformColor(1).isValid());
        EXPECT_EQ(g_Random.rand(), next);
    }
}

TEST_F(FictionalClubs, MissingFilesLeaveTheNicknameEmptyAndTheColoursAsTheyWere)
{
    QFile::remove(database + QStringLiteral("/teamcolours.csv"));
    QFile::remove(database + QStringLiteral("/nick_names.txt"));
    CTeam* club = append();
    // An untouched club supplies the default colours. A missing file must keep these, whereas a
    // line that is too short makes the absent colours invalid.
    const CTeam fresh;
    club->SetupFictionalTeam(world.cities.at(1)->index, world.league, 0, 0, 0);
    EXPECT_EQ(club->nickname, QString());
    EXPECT_EQ(club->name, QStringLiteral("Ottawa"));
    EXPECT_EQ(club->abbreviation, QStringLiteral("OTT"));
    EXPECT_EQ(club->primaryColour, fresh.primaryColour);
    EXPECT_EQ(club->GetDefaultUniformColor(2), fresh.GetDefaultUniformColor(2));
}

TEST_F(FictionalClubs, FarmClubsFindAParentAndAFreeCityInItsState)
{
    // One farm club per top club, in list order; the last of them gets the last city of the list.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CTeam* farm = append();
        // A city of -1 asks the setup to find both a parent and a city.
        farm->SetupFictionalTeam(-1, farmLeague, 0, 0, 1);
        const CTeam* parent = world.teams.at(i);
        EXPECT_EQ(farm->parentTeams[0], parent->id);
        // The link must be readable from both ends, parent to farm club and back.
        EXPECT_EQ(parent->GetFarmTeam(1), farm->id);
        // Farm club 0 gets city 1 and farm club 4 gets city 9, the last of ten.
        const City* expected = world.cities.at(2 * i + 1);
        EXPECT_EQ(farm->cityId, expected->index);
        EXPECT_EQ(farm->name, expected->name);
        EXPECT_EQ(farm->leagueId, farmLeague->m_iId);
    }
    EXPECT_EQ(g_TeamList.last()->cityId, g_CityList.size() - 1);

    // With every top club served, a further farm club gets neither parent nor city.
    CTeam* spare = append();
    // The name is set beforehand so that the test can tell an untouched name from an emptied one.
    spare->name = QStringLiteral("Kept");
    spare->SetupFictionalTeam(-1, farmLeague, 0, 0, 1);
    EXPECT_EQ(spare->parentTeams[0], -1);
    EXPECT_EQ(spare->cityId, -1);
    EXPECT_EQ(spare->name, QStringLiteral("Kept"));
}

TEST_F(FictionalClubs, AFarmClubWithACityKeepsItAndGetsNoParent)
{
    CTeam* farm = append();
    farm->SetupFictionalTeam(world.cities.at(3)->index, farmLeague, 0, 0, 1);
    EXPECT_EQ(farm->cityId, world.cities.at(3)->index);
    EXPECT_EQ(farm->name, world.cities.at(3)->name);
    EXPECT_EQ(farm->parentTeams[0], -1);
    // The first top club would be the first choice as parent, so it is the one checked for having
    // no farm club.
    EXPECT_EQ(world.teams.first()->GetFarmTeam(1), -1);
}

TEST_F(FictionalClubs, WhenEveryNearbyCityIsHeldTheFarmClubSharesOne)
{
    // A club already sits in Ottawa, the other city of the first parent's state and nation.
    CTeam* ottawa = append();
    ottawa->cityId = world.cities.at(1)->index;
    ottawa->leagueId = 5;
    CTeam* farm = append();
    farm->SetupFictionalTeam(-1, farmLeague, 0, 0, 1);
    EXPECT_EQ(farm->parentTeams[0], world.teams.first()->id);
    // The index is checked first because the next lines use it to read the city list.
    ASSERT_GE(farm->cityId, 0);
    // Only the nation is pinned down here; which of its cities is shared stays open.
    EXPECT_EQ(g_CityList.at(farm->cityId)->GetNationIndex(), world.canada->index);
    EXPECT_EQ(farm->name, g_CityList.at(farm->cityId)->name);
}

TEST_F(FictionalClubs, AnUnknownCityIndexLeavesNameAndCityEmpty)
{
    // Without a name the abbreviation comes from the nickname alone: OTT, then nothing for the second club.
    const char* expected[] = {"OTT", ""};
    // The list size is the first index past the end, and 5000 lies far beyond it.
    const int32_t indexes[] = {g_CityList.size(), 5000};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(indexes[i]);
        CTeam* club = append();
        club->SetupFictionalTeam(indexes[i], world.league, 0, 0, 0);
        EXPECT_EQ(club->cityId, -1);
        EXPECT_EQ(club->name, QString());
        EXPECT_EQ(club->abbreviation, QLatin1String(expected[i]));
    }
}

TEST_F(FictionalClubs, SetCityByIdFindsTheCityByItsNumber)
{
    CTeam* club = append();
    const City* helsinki = world.cities.at(6);
    // The argument is the city's id, while the club stores the city's index in the list.
    club->SetCityById(helsinki->id);
    EXPECT_EQ(club->cityId, helsinki->index);
    // A valid city was set just before, so -1 proves that a failed search resets the field instead
    // of keeping the old city.
    club->SetCityById(-5);
    EXPECT_EQ(club->cityId, -1);
    club->SetCityById(world.cities.last()->id + 1);
    EXPECT_EQ(club->cityId, -1);
}

}  // namespace
