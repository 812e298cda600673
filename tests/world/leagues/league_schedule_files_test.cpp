// Tests of schedule XML files: structure strings, writing and reading back, refusals, and the sources tried in turn.
#include "world/leagues/schedule_test_helpers.h"
#include "world/leagues/schedule_builder.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

using namespace rkv_test;

namespace {

// Flattens each game to date, home, away, arena and id, so two seasons compare by value even after
// the Game objects of the first were deleted. The order of the games counts in the comparison too.
QStringList gameLines(const QList<Game*>& games)
{
    QStringList lines;
    for (const Game* game : games)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(game->m_Date.toString(Qt::ISODate))
                     .arg(game->m_nHomeTeamId)
                     .arg(game->m_nAwayTeamId)
                     .arg(game->m_iArenaId)
                     .arg(game->m_iId);
    return lines;
}

// Writes Latin-1 to match the encoding the XML header declares, and replaces an existing file.
// ASSERT_TRUE in a helper leaves just the helper, so after a failed open the calling test still
// runs on.
void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(text.toLatin1());
}

// Builds a well-formed file whose season starts on the 5th of the given month. Day numbers count
// from 1, so day n falls on the 5th plus n - 1 days. The games text is filled in last, so a
// percent sign in it is not taken for a placeholder.
QString scheduleFile(const QString& type, int gamesPerTeam, int startMonth, int startYear, const QString& games)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"%1\" games_per_team=\"%2\" "
                          "start_month=\"%3\" start_day=\"5\" start_year=\"%4\">\n<GAMES>\n%5</GAMES>\n</SCHEDULE>")
        .arg(type)
        .arg(gamesPerTeam)
        .arg(startMonth)
        .arg(startYear)
        .arg(games);
}

// googletest builds a new fixture for each test, so files and leagues of one test are not handed
// on through these members to the next.
class ScheduleFiles : public ::testing::Test
{
protected:
    // QFile does not create missing folders, so the folder has to exist before a test calls
    // writeText.
    void SetUp() override { QDir().mkpath(schedulesFolder()); }
    QString schedulesFolder() const { return folders.folder(DUDA_CUST_DATA) + QStringLiteral("/schedules"); }
    QString path(const QString& name) const { return schedulesFolder() + QLatin1Char('/') + name; }

    // Declared before the world, so the folders are set up first and outlive it on destruction.
    ScopedProgramFolders folders;
    ScheduleWorld world;
};

TEST_F(ScheduleFiles, StructureStringsFollowConferencesAndDivisions)
{
    // The arguments are teams, games per team, conferences and divisions. With neither conferences
    // nor divisions the string holds just the game count and the team count.
    CLeague* plain = world.addShapedLeague(8, 82, 0, 0);
    EXPECT_EQ(plain->GetScheduleType(), QStringLiteral("G82_T8"));
    // Divisions are counted within each conference: 2 conferences with 2 divisions make 4 groups,
    // and 32 / 4 gives T8 in each. Division numbers start again at D1 in the second conference.
    CLeague* big = world.addShapedLeague(32, 82, 2, 2);
    EXPECT_EQ(big->GetScheduleType(), QStringLiteral("G82_C1_D1_T8_D2_T8_C2_D1_T8_D2_T8"));
    EXPECT_TRUE(big->CheckScheduleType(QStringLiteral("G82_C1_D1_T8_D2_T8_C2_D1_T8_D2_T8")));
    // Same 82 games and same 32 teams, yet no match, because the grouping is part of the
    // structure.
    EXPECT_FALSE(big->CheckScheduleType(QStringLiteral("G82_T32")));
    CLeague* flat = world.addShapedLeague(9, 30, 0, 3, true);
    EXPECT_EQ(flat->GetScheduleType(), QStringLiteral("G30_D1_T3_D2_T3_D3_T3"));
    CLeague* conferencesOnly = world.addShapedLeague(8, 20, 2, 0);
    EXPECT_EQ(conferencesOnly->GetScheduleType(), QStringLiteral("G20_C1_T4_C2_T4"));
}

TEST_F(ScheduleFiles, WrittenScheduleReadsBackAsTheSameSeason)
{
    // The writer stores the start year as -1, so the reader takes the year from this date. It must
    // stay unchanged between writing and reading for the dates to agree.
    world.state.current_date = QDate(2017, 7, 15);
    CLeague* league = world.addShapedLeague(12, 40, 2, 2);
    ASSERT_TRUE(generateSchedule(league));
    // Taken as text now, since the games themselves are deleted before the file is read back.
    const QStringList generated = gameLines(league->m_lGames);
    const QString file = path(QStringLiteral("roundtrip.xml"));
    ASSERT_TRUE(league->writeScheduleXml(file));

    // Importing appends to the list and numbers games by their place in it. Without emptying it
    // first, the season would stand there twice and the ids would not match.
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
    ASSERT_TRUE(league->importScheduleXml(file, false, true));
    EXPECT_EQ(gameLines(league->m_lGames), generated);
}

TEST_F(ScheduleFiles, WriterNamesTeamsByPositionAndMarksUnknownTeams)
{
    CLeague* league = world.addShapedLeague(4, 2, 0, 0);
    // AddGame takes the home team before the away team, so this is team 0 visiting team 1.
    league->AddGame(QDate(2019, 10, 6), 1, 0);
    league->AddGame(QDate(2019, 10, 8), 3, 2);
    // Changed after AddGame, so the game is first made with a real team and then points to an id
    // outside the league's four teams.
    league->m_lGames.last()->m_nHomeTeamId = 40;  // no such team
    const QString file = path(QStringLiteral("written.xml"));
    ASSERT_TRUE(league->writeScheduleXml(file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(in.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\"G0_T4\"")));
    // The start is taken from the first game: 6 October 2019 is a Sunday, day 7 in Qt's numbering.
    EXPECT_TRUE(text.contains(QStringLiteral("start_day_of_week=\"7\" start_month=\"10\" start_day=\"6\" start_year=\"-1\" allstar_game_day=\"\">")));
    // Arena -1 stands for the home team's own arena.
    EXPECT_TRUE(text.contains(QStringLiteral("<GAME day=\"1\" time=\"2005\" away=\"0\" home=\"1\" arena=\"-1\" />")));
    EXPECT_TRUE(text.contains(QStringLiteral("<GAME day=\"3\" time=\"2005\" away=\"2\" home=\"40\" arena=\"??\" />")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</GAMES>\n</SCHEDULE>")));
    // The same QFile is opened again below, and opening one that is still open fails.
    in.close();

    // A disk that refuses the file's last bytes: the write is told as failed and the file written before stays.
    const QByteArray before = text.toLatin1();
    // The added game makes the new text differ from the old, so equal contents afterwards prove
    // that the old file was kept.
    league->AddGame(QDate(2019, 10, 9), 0, 1);
    EXPECT_FALSE(rkv_test::writeUnderSizeLimit(64, [&] { return league->writeScheduleXml(file); }));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(in.readAll(), before);
}

TEST_F(ScheduleFiles, StartYearOfMinusOneIsTheSeasonsOwnYear)
{
    world.state.current_date = QDate(2017, 7, 2);
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    // Three entries but two games: the one with note 7 adds no game, although its day and teams
    // equal those of the entry after it.
    const QString games = QStringLiteral("<GAME day=\"1\" away=\"0\" home=\"1\" arena=\"-1\" />\n"
                                         "<GAME day=\"200\" away=\"1\" home=\"0\" arena=\"-1\" note=\"7\" />\n"
                                         "<GAME day=\"200\" away=\"1\" home=\"0\" arena=\"-1\" />\n");
    writeText(path(QStringLiteral("october.xml")), scheduleFile(QStringLiteral("G2_T2"), 2, 10, -1, games));
    writeText(path(QStringLiteral("january.xml")), scheduleFile(QStringLiteral("G2_T2"), 2, 1, -1, games));

    ASSERT_TRUE(league->importScheduleXml(path(QStringLiteral("october.xml")), false, true));
    ASSERT_EQ(league->m_lGames.size(), 2);
    EXPECT_EQ(league->m_lGames.at(0)->m_Date, QDate(2017, 10, 5));
    // Day 200 is 199 days after 5 October 2017, which is 22 April 2018.
    EXPECT_EQ(league->m_lGames.at(1)->m_Date, QDate(2017, 10, 5).addDays(199));
    EXPECT_EQ(league->m_lGames.at(0)->m_nHomeTeamId, 1);
    // The -1 in the file is resolved on reading to the arena of home team 1.
    EXPECT_EQ(league->m_lGames.at(0)->m_iArenaId, g_TeamList.at(1)->arenaId);

    ASSERT_TRUE(league->importScheduleXml(path(QStringLiteral("january.xml")), false, true));
    // The list was not emptied, so the two October games keep places 0 and 1 and the first January
    // game comes third. A January start belongs to the year after the July date, hence 2018.
    EXPECT_EQ(league->m_lGames.at(2)->m_Date, QDate(2018, 1, 5));
    EXPECT_EQ(league->m_lGames.at(2)->m_iId, 2);
}

TEST_F(ScheduleFiles, StrictReadingRefusesAnotherStructureOrGameCount)
{
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    const QString game = QStringLiteral("<GAME day=\"1\" away=\"0\" home=\"1\" arena=\"-1\" />\n");
    // Each file differs from the league in one attribute, T3 for T2 here and 4 games for 2 in the
    // next, so each refusal tests one check.
    writeText(path(QStringLiteral("type.xml")), scheduleFile(QStringLiteral("G2_T3"), 2, 10, 2019, game));
    writeText(path(QStringLiteral("count.xml")), scheduleFile(QStringLiteral("G2_T2"), 4, 10, 2019, game));
    EXPECT_FALSE(league->importScheduleXml(path(QStringLiteral("type.xml")), false, true));
    EXPECT_FALSE(league->importScheduleXml(path(QStringLiteral("count.xml")), false, true));
    EXPECT_TRUE(league->m_lGames.isEmpty());
    // Lax reading drops the structure checks, but a file that does not exist still fails.
    EXPECT_FALSE(league->importScheduleXml(path(QStringLiteral("missing.xml")), false, false));
    EXPECT_TRUE(league->importScheduleXml(path(QStringLiteral("type.xml")), false, false));
    EXPECT_EQ(league->m_lGames.size(), 1);
}

TEST_F(ScheduleFiles, DamagedFileIsRefusedWholeWithATraceLine)
{
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    QString damaged = scheduleFile(QStringLiteral("G2_T2"), 2, 10, 2019,
                                   QStringLiteral("<GAME day=\"1\" away=\"0\" home=\"1\" arena=\"-1\" />\n"));
    // The two closing tags and the line break between them take 20 characters. The other 5 reach
    // back into the game, which then ends inside its arena value.
    damaged.chop(25);  // cut short inside the game list
    writeText(path(QStringLiteral("damaged.xml")), damaged);
    // This one is well-formed XML, but month 13 gives no valid start date.
    writeText(path(QStringLiteral("nodate.xml")), scheduleFile(QStringLiteral("G2_T2"), 2, 13, 2019, QString()));

    TraceCapture trace;
    EXPECT_FALSE(league->importScheduleXml(path(QStringLiteral("damaged.xml")), false, true));
    EXPECT_TRUE(league->m_lGames.isEmpty());
    EXPECT_FALSE(league->importScheduleXml(path(QStringLiteral("nodate.xml")), false, true));
    const QString text = trace.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Schedule file %1 refused").arg(path(QStringLiteral("damaged.xml")))));
    EXPECT_TRUE(text.contains(QStringLiteral("Schedule file %1 refused").arg(path(QStringLiteral("nodate.xml")))));
}

TEST_F(ScheduleFiles, DamagedSeasonFileFallsBackToTheGenerator)
{
    world.state.current_date = QDate(2019, 7, 1);
    world.state.start_year = 2019;
    CLeague* league = world.addShapedLeague(6, 10, 0, 0);
    // The first game is intact and the second is broken, so the reader meets a usable game before
    // the error. That game must not end up in the season.
    QString damaged = scheduleFile(QStringLiteral("G10_T6"), 10, 10, -1,
                                   QStringLiteral("<GAME day=\"1\" away=\"0\" home=\"1\" arena=\"-1\" />\n"
                                                  "<GAME day=\"2\" away=\"2\" home=\"3\" arena=\"-1\"  <broken>\n"));
    writeText(path(QStringLiteral("%1_2019.xml").arg(league->m_sAbbreviation)), damaged);

    TraceCapture trace;
    EXPECT_TRUE(league->createSchedule(false, true));
    // 6 teams with 10 games each, two teams to a game: 6 * 10 / 2 = 30.
    EXPECT_EQ(league->m_lGames.size(), 30) << "the generated season, nothing of the damaged file";
    const QString text = trace.text();
    const QString abbreviation = league->m_sAbbreviation;
    for (const char* step : {"Create Schedule %1", "Original Schedule %1", "Last Year Schedule %1",
                             "Template Schedule %1", "Generate New Schedule %1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(step).arg(abbreviation))) << step;
    EXPECT_TRUE(text.contains(QStringLiteral("refused")));
    // The start events follow the generated season's first game.
    const LeagueEvent* opening = findLeagueEvent(world.events, 14, league->m_iId, -1);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->date, league->m_lGames.first()->m_Date);
    EXPECT_EQ(findLeagueEvent(world.events, 12, league->m_iId, -1)->date, opening->date.addDays(-14));
}

TEST_F(ScheduleFiles, SeasonFileIsPreferredAndEarlierSeasonsAndTemplatesFollow)
{
    world.state.current_date = QDate(2019, 7, 1);
    // Two years before the current date, so a file of 2017 counts as an earlier season of this
    // world.
    world.state.start_year = 2017;
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    const QString game = QStringLiteral("<GAME day=\"3\" away=\"0\" home=\"1\" arena=\"-1\" />\n");
    // At world set-up the season's own file counts whatever its structure.
    writeText(path(QStringLiteral("TL0_2019.xml")), scheduleFile(QStringLiteral("G99_T7"), 99, 10, -1, game));
    EXPECT_TRUE(league->createSchedule(false, true));
    ASSERT_EQ(league->m_lGames.size(), 1);
    // Day 3 is 5 October plus 2 days, and the -1 in the file resolves to 2019.
    EXPECT_EQ(league->m_lGames.first()->m_Date, QDate(2019, 10, 7));

    // In a running world the same file is refused; the file of 2017 is taken with shuffled teams.
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
    writeText(path(QStringLiteral("TL0_2017.xml")), scheduleFile(QStringLiteral("G2_T2"), 2, 10, 2019, game));
    EXPECT_TRUE(league->createSchedule(false, false));
    ASSERT_EQ(league->m_lGames.size(), 1);
    // The file has team 1 at home, so finding 0 shows that the team numbers were exchanged.
    EXPECT_EQ(league->m_lGames.first()->m_nHomeTeamId, 0) << "the two teams swap places";
}

TEST_F(ScheduleFiles, AllStarNoteAddsTheGameAndItsEvents)
{
    world.state.current_date = QDate(2019, 7, 1);
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    league->m_iLeagueType = LEAGUE_SENIOR;
    // The entry in the file names no teams. They come from this list, where 100 becomes the home
    // side and 101 the visitor.
    for (int i = 0; i < 2; ++i) {
        auto* allStars = new CTeam;
        allStars->id = 100 + i;
        allStars->teamType = TEAM_TYPE_ALL_STAR;
        allStars->leagueId = league->m_iId;
        g_AllStarTeamList.append(allStars);
    }
    writeText(path(QStringLiteral("allstar.xml")),
              scheduleFile(QStringLiteral("G2_T2"), 2, 10, 2019, QStringLiteral("<GAME day=\"100\" note=\"1\" />\n")));
    ASSERT_TRUE(league->importScheduleXml(path(QStringLiteral("allstar.xml")), false, true));
    // The game goes to a list of its own and does not count among the league's regular games.
    EXPECT_TRUE(league->m_lGames.isEmpty());
    ASSERT_EQ(league->m_lAllStarGames.size(), 1);
    const Game* game = league->m_lAllStarGames.first();
    EXPECT_EQ(game->m_nType, GAME_ALL_STAR);
    EXPECT_EQ(game->m_nHomeTeamId, 100);
    EXPECT_EQ(game->m_nAwayTeamId, 101);
    // Day 100 is 99 days after 5 October 2019, which is 12 January 2020. Event 28 shares that date
    // and event 16 falls on 11 January.
    EXPECT_EQ(game->m_Date, QDate(2019, 10, 5).addDays(99));
    ASSERT_NE(findLeagueEvent(world.events, 28, league->m_iId, -1), nullptr);
    EXPECT_EQ(findLeagueEvent(world.events, 28, league->m_iId, -1)->date, game->m_Date);
    EXPECT_EQ(findLeagueEvent(world.events, 16, league->m_iId, -1)->date, game->m_Date.addDays(-1));

    // Before an Olympic tournament a senior league has no All-Star game.
    auto* olympics = new CTournament;
    g_TournamentList.append(olympics);
    world.addEvent(QDate(2020, 2, 10), 50, -1, 0);
    // Emptied so that a game left from the first import cannot be mistaken for a new one.
    qDeleteAll(league->m_lAllStarGames);
    league->m_lAllStarGames.clear();
    // The import still succeeds: the All-Star entry is passed over and the file is not refused.
    ASSERT_TRUE(league->importScheduleXml(path(QStringLiteral("allstar.xml")), false, true));
    EXPECT_TRUE(league->m_lAllStarGames.isEmpty());
}

TEST_F(ScheduleFiles, ExportTurnsTheGameListIntoAScheduleFile)
{
    // The export works with paths relative to the current folder, which belongs to the whole
    // process. It is moved to the temporary root and put back at the end for the tests that
    // follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folders.root()));
    QDir().mkpath(QStringLiteral("data"));
    CLeague* league = world.addShapedLeague(2, 2, 0, 0);
    // The fields are day, month, year, away team and home team.
    writeText(QStringLiteral("./data/schedule_TL0.csv"), QStringLiteral("5;10;2019;0;1\nbroken line\n7;10;2019;1;0\n"));
    EXPECT_TRUE(league->exportSchedule());
    ASSERT_EQ(league->m_lGames.size(), 2);
    EXPECT_EQ(league->m_lGames.at(1)->m_nHomeTeamId, 0);
    // The broken line is skipped and uses up no id, so the third line becomes game 1.
    EXPECT_EQ(league->m_lGames.at(1)->m_iId, 1);
    EXPECT_TRUE(QFile::exists(QStringLiteral("./data/TL0_2014.xml")));
    QDir::setCurrent(previous);
}

}  // namespace
