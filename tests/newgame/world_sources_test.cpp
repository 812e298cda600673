// Tests of reading and checking the world's readable sources and the default database files.
#include "newgame/world_sources.h"
#include "support/test_environment.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using rkv_test::ProgramEnvironment;

// Puts each problem's text on its own line, so a failed expectation prints every broken rule at
// once. An empty list gives an empty string.
QString problemsText(const QList<SourceProblem>& problems)
{
    QStringList lines;
    for (const SourceProblem& problem : problems)
        lines << problem.text();
    return lines.join(QLatin1Char('\n'));
}

// The file name has to match exactly, but the rule only has to contain the given part, so a test
// pins the telling phrase and not the whole sentence. The line number of the problem is not
// compared.
bool hasProblem(const QList<SourceProblem>& problems, const QString& file, const QString& part)
{
    for (const SourceProblem& problem : problems)
        if (problem.file == file && problem.rule.contains(part))
            return true;
    return false;
}

// The sources the opening world is built from keep every rule, and the places the game's rules name are where
// the rules look for them.
TEST(WorldSources, TheCommittedSourcesKeepEveryRule)
{
    const QString data = ProgramEnvironment::checkoutDataFolder();
    WorldGeography world;
    SourceProblem problem;
    // Reading has to succeed before anything else is looked at, because the checks and lookups
    // below work on the lists it fills.
    ASSERT_TRUE(readWorldGeography(data + QStringLiteral("/world-src"), world, problem)) << qPrintable(problem.text());

    const QList<SourceProblem> geography = checkWorldGeography(world, data + QStringLiteral("/world-src/flags"));
    EXPECT_TRUE(geography.isEmpty()) << qPrintable(problemsText(geography));
    // The world that was just read is passed along here, while the fault cases further down check
    // the database files with a null world.
    const QList<SourceProblem> database = checkDefaultDatabase(data + QStringLiteral("/default_data/database"), &world);
    EXPECT_TRUE(database.isEmpty()) << qPrintable(problemsText(database));

    // Guards the lookups at 174 and 201: QList::at must not be called with a position past the
    // end.
    ASSERT_GT(world.nations.size(), 201);
    EXPECT_EQ(world.nations.at(174)->GetName(), QStringLiteral("Canada"));
    EXPECT_EQ(world.nations.at(201)->GetName(), QStringLiteral("The United States"));
    EXPECT_EQ(world.regions.at(21)->GetName(), QStringLiteral("North America"));
    // A city reaches its nation through its state, and the nation lists it.
    const City* montreal = nullptr;
    // The pointer stays null when no city has this name, and the ASSERT_NE below then ends the
    // test before it is followed.
    for (const City* city : world.cities)
        if (city->name == QStringLiteral("Montréal"))
            montreal = city;
    ASSERT_NE(montreal, nullptr);
    // stateIndex is a position in world.states, whereas 679 is the id stored in the record found
    // there. The two are different numbers and cannot stand in for each other.
    const State* quebec = world.states.at(montreal->stateIndex);
    EXPECT_EQ(quebec->id, 679);
    EXPECT_EQ(quebec->nationIndex, 174);
    // The list holds non-const City pointers, hence the cast. The comparison is by address, so the
    // nation has to list this very record and not an equal copy.
    EXPECT_TRUE(world.nations.at(174)->cities.contains(const_cast<City*>(montreal)));
}

// A small world that keeps the reader's rules; the cases below break one thing at a time.
class SourceFolder
{
public:
    // Writes all five sources, so a case only has to replace the one it breaks. The ids tie the
    // files together: city 3 names state 1001, that state names nation 1, and region 1 names
    // nation 1 as well.
    SourceFolder()
    {
        write("continents.csv", "id,name\n0,Europe\n1,North America\n");
        // Nation ids have to equal their row position, here 0 and 1. The ten talent shares must
        // not rise from left to right, and the ethnic mix is a list of ethnicity:weight pairs
        // split by spaces.
        write("nations.csv",
              "id,name,abbreviation,continent,population,talent_shares,ethnic_mix\n"
              "0,Canada,CAN,1,36000000,1 0.5 0.25 0.12 0.06 0.03 0.015 0.007 0.003 0.001,0:700 1:300\n"
              "1,Sweden,SWE,0,10000000,1 0.4 0.2 0.1 0.05 0.02 0.01 0.005 0.002 0.001,3:1000\n");
        // State ids need not match their positions: 679 is the first row and 1001 the second. The
        // mix may be empty, as in the second row.
        write("states.csv",
              "id,nation,name,abbreviation,population,ethnic_mix\n"
              "679,0,Québec,QC,8000000,1:900 0:100\n"
              "1001,1,Sweden,SWE,10000000,\n");
        // The state column holds a state id. Within each nation the cities stand largest first,
        // 1600000 before 530000, which one of the geography rules demands.
        write("cities.csv",
              "id,state,name,population,latitude,longitude\n"
              "1,679,Montréal,1600000,45.5,-73.6\n"
              "2,679,\"Québec, City\",530000,46.8,-71.2\n"
              "3,1001,Stockholm,1500000,59.3,18.1\n");
        // With by_states at 1 a region gathers its cities through the states column, with 0
        // through the nations column.
        write("regions.csv",
              "id,name,by_states,nations,states\n"
              "0,Quebec,1,,679\n"
              "1,Scandinavia,0,1,\n");
    }

    // Replaces the whole file. ASSERT_TRUE needs a function that returns void, so it can stand
    // here but not in the constructor, and on failure it leaves only this function. The file is
    // flushed and closed when the QFile goes out of scope, before any test reads it.
    void write(const char* name, const QByteArray& text)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QString path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }

    // Removes the folder and its files when the object is destroyed, so no case sees what another
    // one wrote.
    QTemporaryDir dir;
};

TEST(WorldSources, TheSmallWorldReadsWithItsLinks)
{
    SourceFolder folder;
    WorldGeography world;
    SourceProblem problem;
    ASSERT_TRUE(readWorldGeography(folder.dir.path(), world, problem)) << qPrintable(problem.text());
    ASSERT_EQ(world.cities.size(), 3);
    EXPECT_EQ(world.cities.at(1)->name, QStringLiteral("Québec, City"));  // a quoted field keeps its comma
    // City 3 names state 1001, which is the second row of states.csv and so has position 1.
    EXPECT_EQ(world.cities.at(2)->stateIndex, 1);                       // the state's position, not its id
    EXPECT_EQ(world.nations.at(0)->cities.size(), 2);
    EXPECT_EQ(world.nations.at(0)->ethnicPairCount, 2);
    EXPECT_DOUBLE_EQ(world.nations.at(1)->talentShares[1], 0.4);
    EXPECT_EQ(world.regions.at(0)->cities.size(), 2);  // the cities of its state
    EXPECT_EQ(world.regions.at(1)->cities.size(), 1);  // the cities of its nation
}

// A source that cannot be read stops the reading at its first bad row, names the file, the line and the
// rule, and leaves no records behind.
TEST(WorldSources, AnUnreadableSourceNamesItsFileLineAndRule)
{
    struct Case
    {
        const char* what;
        std::function<void(SourceFolder&)> damage;
        const char* file;
        int line;
        const char* rule;
    };
    const Case cases[] = {
        {"missing file", [](SourceFolder& f) { QFile::remove(f.path("cities.csv")); }, "cities.csv", 0, "cannot be read"},
        {"city of a missing state",
         [](SourceFolder& f) { f.write("cities.csv", "id,state,name,population,latitude,longitude\n1,679,A,5,1,1\n7,999,B,5,1,1\n"); },
         "cities.csv", 3, "no state 999"},
        {"population not a number",
         [](SourceFolder& f) {
             f.write("nations.csv", "id,name,abbreviation,continent,population,talent_shares,ethnic_mix\n0,A,AAA,0,lots,1,0:1\n");
         },
         "nations.csv", 2, "\"population\" is not a whole number"},
        {"population beyond 32 bits",
         [](SourceFolder& f) {
             // 3000000000 would fit an unsigned 32-bit number but is above 2147483647, so this
             // case pins the signed limit.
             f.write("nations.csv", "id,name,abbreviation,continent,population,talent_shares,ethnic_mix\n0,A,AAA,0,3000000000,1,0:1\n");
         },
         "nations.csv", 2, "outside 32 bits"},
        {"nation id not its position",
         [](SourceFolder& f) {
             f.write("nations.csv", "id,name,abbreviation,continent,population,talent_shares,ethnic_mix\n0,A,AAA,0,5,1,0:1\n5,B,BBB,0,5,1,0:1\n");
         },
         "nations.csv", 3, "id 5 where the position is 1"},
        {"nation of a missing continent",
         [](SourceFolder& f) {
             f.write("nations.csv", "id,name,abbreviation,continent,population,talent_shares,ethnic_mix\n0,A,AAA,9,5,1,0:1\n");
         },
         "nations.csv", 2, "no continent 9"},
        {"bad mix pair",
         [](SourceFolder& f) { f.write("states.csv", "id,nation,name,abbreviation,population,ethnic_mix\n679,0,Q,QC,5,1-900\n"); },
         "states.csv", 2, "not an ethnicity:weight pair"},
        {"state of a missing nation",
         [](SourceFolder& f) { f.write("states.csv", "id,nation,name,abbreviation,population,ethnic_mix\n679,9,Q,QC,5,\n"); },
         "states.csv", 2, "no nation 9"},
        {"region of a missing nation",
         [](SourceFolder& f) { f.write("regions.csv", "id,name,by_states,nations,states\n0,X,0,7,\n"); }, "regions.csv", 2,
         "no nation 7"},
        {"unclosed quote",
         [](SourceFolder& f) { f.write("cities.csv", "id,state,name,population,latitude,longitude\n1,679,\"Open,5,1,1\n"); },
         "cities.csv", 2, "quoted field is not closed"},
        {"missing column",
         [](SourceFolder& f) { f.write("continents.csv", "id,title\n0,Europe\n"); }, "continents.csv", 1, "no column \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, because the damage is done to the files themselves.
        SourceFolder folder;
        c.damage(folder);
        WorldGeography world;
        SourceProblem problem;
        EXPECT_FALSE(readWorldGeography(folder.dir.path(), world, problem));
        EXPECT_EQ(problem.file, QLatin1String(c.file));
        EXPECT_EQ(problem.line, c.line);
        EXPECT_TRUE(problem.rule.contains(QLatin1String(c.rule))) << qPrintable(problem.text());
        // Some of these files hold good rows ahead of the bad one, so a reader that kept partial
        // results would fail here.
        EXPECT_TRUE(world.nations.isEmpty() && world.cities.isEmpty() && world.regions.isEmpty());
    }
}

// The geography rules each catch their fault in a world that reads.
TEST(WorldSources, TheGeographyRulesCatchTheirFaults)
{
    // There is no line number in these cases: the damage is done to the records in memory after a
    // good read, so only the file and the rule are compared.
    struct Case
    {
        const char* what;
        std::function<void(WorldGeography&)> damage;
        const char* file;
        const char* rule;
    };
    // Each change steps just over one rule. Share 2 becomes 0.9 while share 1 is 0.4, and the
    // second city grows to 2000000 while the first has 1600000. In ethnicMix the ethnicity and its
    // weight alternate, so entry 0 takes the id 69 and entry 1 the weight 70000.
    const Case cases[] = {
        {"talent share rising", [](WorldGeography& w) { w.nations[1]->talentShares[2] = 0.9; }, "nations.csv", "never rise"},
        {"Québec renumbered", [](WorldGeography& w) { w.states[0]->id = 680; }, "states.csv", "Québec"},
        {"cities not largest first", [](WorldGeography& w) { w.cities[1]->population = 2000000; }, "nations.csv",
         "largest first"},
        {"mix beyond 16 bits", [](WorldGeography& w) { w.states[0]->ethnicMix[1] = 70000; }, "states.csv", "65,535"},
        {"ethnicity beyond the lists", [](WorldGeography& w) { w.nations[0]->ethnicMix[0] = 69; }, "nations.csv", "outside 0-68"},
        {"city without a position",
         [](WorldGeography& w) {
             w.cities[2]->latitude = 0.0;
             w.cities[2]->longitude = 0.0;
         },
         "cities.csv", "no valid position"},
        {"region without cities", [](WorldGeography& w) { w.regions[1]->cities.clear(); }, "regions.csv", "no city"},
        {"repeated abbreviation", [](WorldGeography& w) { w.nations[1]->abbreviation = QStringLiteral("CAN"); }, "nations.csv",
         "repeated abbreviation"},
    };
    // One folder serves all the cases, since they change only the world that was read and never
    // the files.
    SourceFolder folder;
    {
        WorldGeography world;
        SourceProblem problem;
        ASSERT_TRUE(readWorldGeography(folder.dir.path(), world, problem));
        // The undamaged world need not be free of problems here. It only must not show the ones
        // the cases look for, otherwise a case could pass without its damage having any effect.
        const QList<SourceProblem> before = checkWorldGeography(world, QString());
        for (const Case& c : cases)
            EXPECT_FALSE(hasProblem(before, QLatin1String(c.file), QString::fromUtf8(c.rule)))
                << c.what << " is reported before the fault";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for each case, so the damage of the case before is gone.
        WorldGeography world;
        SourceProblem problem;
        ASSERT_TRUE(readWorldGeography(folder.dir.path(), world, problem));
        c.damage(world);
        const QList<SourceProblem> problems = checkWorldGeography(world, QString());
        EXPECT_TRUE(hasProblem(problems, QLatin1String(c.file), QString::fromUtf8(c.rule))) << qPrintable(problemsText(problems));
    }
}

// A copy of the committed database files with one file replaced shows that file's fault.
TEST(WorldSources, TheDatabaseRulesCatchTheirFaults)
{
    const QString committed = ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database");
    struct Case
    {
        const char* file;
        QByteArray text;
        const char* rule;
    };
    // The bytes EF BB BF are the UTF-8 byte-order mark, and the Adam row fails for lack of it. The
    // literal is split after the mark because a hex escape takes in every hex digit that follows,
    // such as the 12 or the A of the next text. In the last row the five shares of 100 give 500
    // instead of 1000.
    const Case cases[] = {
        {"penalties.csv", "Name,Kind,Minutes,Pim,A,B,C,X,Y,Z\n", "not a name, number"},
        {"penalties.csv", "Tripping,0,3,9999,1,0,0,1,1,1\n", "2, 4 or 5"},
        {"penalties.csv", "Tripping,0,2,9999,1,0,0,1,0,1\n", "three weights above 0"},
        {"penalties.csv", "Tripping,0,2,9999,1,0,0,1,1,1\n", "no penalty of kind 4"},
        {"teamcolours.csv", "#ff0000;#00ff00;blue;#ffffff;#ffffff;#000000;#000000;notacolour\n", "eight valid colours"},
        {"nick_names.txt", "Wolves\nBears,Cubs\n", "without commas"},
        {"first_names.txt", "Adam,10,0\n", "byte-order mark"},
        {"names.txt", "\xEF\xBB\xBF" "12,10,0\n", "no number"},
        {"names.txt", "\xEF\xBB\xBF" "Smith,40000,0\n", "outside 0-32767"},
        {"names.txt", "\xEF\xBB\xBF" "Le roux,10,0\n", "later parts begin with a capital"},
        {"names.txt", "\xEF\xBB\xBF" "Ajose-adeogun,10,0\n", "later parts begin with a capital"},
        {"names.txt", "\xEF\xBB\xBF" "Hilll,10,0\n", "no letter three times running"},
        {"first_names.txt", "\xEF\xBB\xBF" "Anna,10,0\nJohnnny,10,0\n", "no letter three times running"},
        {"ethnicities.txt", "id,name,a,b,c,d,e\n0,X,100,100,100,100,100\n", "sum to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SCOPED_TRACE(c.rule);
        QTemporaryDir dir;
        for (const QString& name : QDir(committed).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(committed).filePath(name), QDir(dir.path()).filePath(name)));
        // The untouched copy has to pass first, so that a problem found later comes from the
        // replaced file.
        EXPECT_TRUE(checkDefaultDatabase(dir.path(), nullptr).isEmpty());
        const QString path = QDir(dir.path()).filePath(QLatin1String(c.file));
        // QFile::copy carries over the permissions of the source, so the copy is removed and
        // created anew instead of being opened for writing.
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        // Writes the buffered text to disk. Without it the check below could read the file while
        // it is still empty.
        file.close();
        const QList<SourceProblem> problems = checkDefaultDatabase(dir.path(), nullptr);
        EXPECT_TRUE(hasProblem(problems, QLatin1String(c.file), QString::fromUtf8(c.rule))) << qPrintable(problemsText(problems));
    }
}

}  // namespace
