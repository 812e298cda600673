// Loading damaged game folders: every world file deleted, emptied, cut short, with flipped bits or a huge count
// either fails the load cleanly, naming the file, or loads a world whose re-save loads again to the same world.
#include "database/database.h"
#include "database/load_checks.h"
#include "news/message.h"
#include "news/storyline.h"
#include "support/test_files.h"
#include "support/save_damage.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

class DamagedSaveTest : public ::testing::Test
{
protected:
    DamagedSaveTest()
    {
        EXPECT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        saved = rkv_test::folderFiles(g.gameDir());
    }

    rkv_test::SavedGameFolder g;
    rkv_test::FolderFiles saved;
};

TEST_F(DamagedSaveTest, EveryDamagedFileFailsCleanlyOrLoadsAWorldThatSavesAndLoadsAgain)
{
    const QList<rkv_test::DamageCase> cases = rkv_test::damageCases(saved, 20261217u, 3);
    ASSERT_GT(cases.size(), 300);
    for (const rkv_test::DamageCase& c : cases) {
        applyDamage(g.gameDir(), saved, c);
        const QString problem = checkDamagedLoad(g, c);
        EXPECT_TRUE(problem.isEmpty()) << c.describe() << ": " << problem.toStdString();
    }
}

TEST_F(DamagedSaveTest, OnlyTheSettingsNewsFacesStoriesAndRecentRetiredPlayersMayBeMissing)
{
    // A save of an older build has no running stories: without their file the game loads with none.
    // Nor recent or latest retired players: an older save has their files not at all, and this one holds none in
    // them.
    const QStringList optional = {"game_settings.dat",     "messages.dat",       "faces_players.dat",
                                  "faces_personnel.dat",   "storyline_stories.dat", "retired_recent.dat",
                                  "retired_latest.dat"};
    for (const QString& name : rkv_test::folderFiles(g.gameDir()).keys()) {
        if (name.contains(QLatin1Char('/')))
            continue;
        SCOPED_TRACE(name.toStdString());
        rkv_test::applyDamage(g.gameDir(), saved, {name, rkv_test::DamageCase::Delete, 0, 0});
        const bool loaded = g.reload();
        EXPECT_EQ(loaded, optional.contains(name));
        if (!loaded) {
            EXPECT_TRUE(rkv_test::worldListsEmpty());
            EXPECT_TRUE(g.db->LastError().contains(name) || name == QStringLiteral("continents.dat"))
                << g.db->LastError().toStdString();
        }
    }
}

TEST_F(DamagedSaveTest, ANameIdThatIsNotItsPositionFailsTheLoad)
{
    // The entries of names.dat follow its version and count; the first entry's id lies after its text.
    g.db->CloseGame(false);
    QByteArray bytes = saved.value("names.dat");
    QDataStream in(bytes);
    int32_t version = 0, count = 0;
    QString name;
    in >> version >> count >> name;
    ASSERT_GT(count, 0);
    const int idOffset = int(in.device()->pos());
    bytes[idOffset + 3] = char(bytes[idOffset + 3] ^ 0x01);
    rkv_test::FolderFiles damaged = saved;
    damaged.insert("names.dat", bytes);
    rkv_test::restoreFolderFiles(g.gameDir(), damaged);
    EXPECT_FALSE(g.reload());
    EXPECT_TRUE(g.db->LastError().contains("names.dat")) << g.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::worldListsEmpty());
}

TEST_F(DamagedSaveTest, ValuesOutsideTheirLimitsFailNamingFileAndField)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* file;
        const char* field;
    };
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {"a 46,200-minute period", [] { g_RulesList.first()->PeriodLength = 46200; }, "rules.dat", "PeriodLength"},
        {"a playoff period of none", [] { g_RulesList.first()->PeriodLengthPO = 0; }, "rules.dat", "PeriodLengthPO"},
        {"nine points a win", [] { g_RulesList.first()->PointsWin = 9; }, "rules.dat", "PointsWin"},
        // Counts the roster check would fill one search of every player at a time.
        {"35,644 prospects", [] { g_RulesList.first()->MinProspects = 35644; }, "rules.dat", "MinProspects"},
        {"65,280 prospects", [] { g_RulesList.first()->MinProspects = 65280; }, "rules.dat", "MinProspects"},
        {"a 100-player roster", [] { g_RulesList.first()->ActiveRoster = 100; }, "rules.dat", "ActiveRoster"},
        {"60,000 contracts", [] { g_RulesList.first()->ContractMaximum = 60000; }, "rules.dat", "ContractMaximum"},
        {"40,000 dressed", [] { g_RulesList.first()->DressedList = 40000; }, "rules.dat", "DressedList"},
        {"a maximum age below the calendar", [] { g_RulesList.first()->MaximumAge = -2147481658; }, "rules.dat", "MaximumAge"},
        {"a season of 65,000 games", [] { g_RulesList.first()->RegSeasonGames = 65000; }, "rules.dat", "RegSeasonGames"},
        {"a roster of 60,000 forwards", [] { g_LeagueList.first()->m_nRosterForwards = 60000; }, "leagues.dat", "forwards"},
        {"an invalid world date", [] { g_WorldState->current_date = QDate(); }, "world.dat", "current date"},
        {"a date past the calendar", [] { g_WorldState->current_date = QDate(9999, 1, 1); }, "world.dat", "current date"},
        {"a club in no league", [] { g_TeamList.first()->leagueId = 7; }, "teams.dat", "league id"},
        {"a player of no club", [] { g_PlayerList.first()->teamId = 4000; }, "players.dat", "team id"},
        {"a staff member of no club", [] { g_PersonalList.first()->teamId = -5; }, "personal.dat", "team id"},
        {"a game of no club", [] { g_LeagueList.first()->m_lGames.first()->m_nHomeTeamId = 60000; }, "leagues.dat", "team id"},
        // Club ids the lists by club sort by: one far past the clubs would size the sort in gigabytes, the top of
        // int overflow it.
        {"a contract with club 1e9", [] { g_PlayerList.first()->Contracts[0].TeamId = 1000000000; },
         "players.dat", "contract club id"},
        {"a contract with the top club id", [] { g_PlayerList.last()->Contracts[0].TeamId = kTop; },
         "players.dat", "contract club id"},
        {"a contract with released club", [] { g_PlayerList.first()->Contracts[0].TeamId = RIGHTS_RELEASED; },
         "players.dat", "contract club id"},
        {"rights held by club 1e9", [] { g_PlayerList.first()->SetLeagueRightsTeam(0, 1000000000); },
         "players.dat", "rights team id"},
        {"rights held below the sentinels", [] { g_PlayerList.first()->SetLeagueRightsTeam(0, -3); },
         "players.dat", "rights team id"},
        {"rights in no league", [] { g_PlayerList.first()->SetLeagueRightsTeam(40000, 0); },
         "players.dat", "rights league id"},
        {"staff of national team INT_MAX", [] { g_PersonalList.first()->nationalTeamId = kTop; },
         "personal.dat", "national team id"},
        {"staff of a national team the world lacks", [] { g_PersonalList.last()->nationalTeamId = 0; },
         "personal.dat", "national team id"},
        // The history pages walk every year up to the season's.
        {"a season year of 2e9", [] { g_WorldState->current_year = 2000000000; }, "world.dat", "current year"},
        {"a season year two before the date's", [] { g_WorldState->current_year = g_WorldState->current_date.year() - 2; },
         "world.dat", "current year"},
        {"more season rows than the table", [] { g_LeagueList.first()->m_nSeasonTableRows = 65535; },
         "leagues.dat", "season table rows"},
        // Rounds times picks are counted in int and walked slot by slot.
        {"a draft of 65,535 rounds", [] { g_DraftList.first()->m_nRounds = 65535; }, "draft.dat", "rounds"},
        {"a draft of 1,000 picks a round", [] { g_DraftList.first()->m_nPicksPerRound = 1000; },
         "draft.dat", "picks per round"},
        // A day count is added to the date, a weekday negated.
        {"a round break of INT_MIN days", [] { g_TournamentList.first()->m_iRoundBreakDays[2] = kBottom; },
         "tournaments.dat", "break days"},
        {"a round break of 2e9 days", [] { g_TournamentList.first()->m_iRoundBreakDays[0] = 2000000000; },
         "tournaments.dat", "break days"},
        {"a tournament game past the calendar",
         [] { g_TournamentList.first()->m_lGames.first()->m_Date = QDate(9999, 1, 1); },
         "tournaments.dat", "date"},
        {"a league game the day before the calendar",
         [] { g_LeagueList.first()->m_lGames.last()->m_Date = QDate(kFirstCalendarYear - 1, 12, 31); },
         "leagues.dat", "date"},
        {"a tournament game the day after the calendar",
         [] { g_TournamentList.first()->m_lGames.last()->m_Date = QDate(kLastCalendarYear + 1, 1, 1); },
         "tournaments.dat", "date"},
    };
    // The file of each damage written by its own writer, past the check the save makes.
    const QMap<QString, std::function<bool(QDataStream&)>> writers = {
        {"rules.dat", [](QDataStream& o) { return writeLeagueRulesFile(o, g_RulesList); }},
        {"world.dat", [this](QDataStream& o) { return g.db->WriteWorld(o); }},
        {"teams.dat", [](QDataStream& o) { return writeTeamFile(o, g_TeamList); }},
        {"players.dat", [](QDataStream& o) { return writePlayersFile(o, g_PlayerList); }},
        {"personal.dat", [](QDataStream& o) { return writePersonalFile(o); }},
        {"leagues.dat", [](QDataStream& o) { return writeLeaguesFile(o, g_LeagueList); }},
        {"draft.dat", [](QDataStream& o) { return writeDraftFile(o, g_DraftList); }},
        {"tournaments.dat", [](QDataStream& o) { return writeTournamentsFile(o, g_TournamentList); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::restoreFolderFiles(g.gameDir(), saved);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        c.damage();
        // The save refuses the world and keeps the good files.
        EXPECT_FALSE(g.db->SaveGame());
        EXPECT_TRUE(g.db->LastError().contains(c.file)) << g.db->LastError().toStdString();
        EXPECT_TRUE(g.db->LastError().contains(c.field)) << g.db->LastError().toStdString();
        EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), saved);
        // The same damage on disk is refused by the load.
        QFile file(g.gameDir().filePath(QLatin1String(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&file);
        ASSERT_TRUE(writers.value(QLatin1String(c.file))(out));
        file.close();
        EXPECT_FALSE(g.reload());
        EXPECT_TRUE(g.db->LastError().contains(c.file)) << g.db->LastError().toStdString();
        EXPECT_TRUE(g.db->LastError().contains(c.field)) << g.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::worldListsEmpty());
    }
}

// The edges of the same limits, and the "none" ids, as the game writes them: each saves and loads again unchanged.
TEST_F(DamagedSaveTest, ValuesAtTheirLimitsAndTheNoneIdsSaveAndLoadAgain)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> kept;
    };
    const Case cases[] = {
        // The season's year is the date's from the change of season to the new year, the year before after it.
        {"the season year of the date", [] { g_WorldState->current_year = g_WorldState->current_date.year(); },
         [] { return g_WorldState->current_year == g_WorldState->current_date.year(); }},
        {"the season year before the date's", [] { g_WorldState->current_year = g_WorldState->current_date.year() - 1; },
         [] { return g_WorldState->current_year == g_WorldState->current_date.year() - 1; }},
        {"a contract with no club", [] { g_PlayerList.first()->Contracts[0].TeamId = -1; },
         [] { return g_PlayerList.first()->Contracts.at(0).TeamId == -1; }},
        {"a contract with the last club", [] { g_PlayerList.first()->Contracts[0].TeamId = g_TeamList.size() - 1; },
         [] { return g_PlayerList.first()->Contracts.at(0).TeamId == g_TeamList.size() - 1; }},
        {"released rights", [] { g_PlayerList.first()->SetLeagueRightsTeam(0, RIGHTS_RELEASED); },
         [] { return g_PlayerList.first()->GetLeagueRightsTeam(0) == RIGHTS_RELEASED; }},
        {"rights of the last club", [] { g_PlayerList.first()->SetLeagueRightsTeam(0, g_TeamList.size() - 1); },
         [] { return g_PlayerList.first()->GetLeagueRightsTeam(0) == g_TeamList.size() - 1; }},
        {"staff of no national team", [] { g_PersonalList.first()->nationalTeamId = -1; },
         [] { return g_PersonalList.first()->nationalTeamId == -1; }},
        {"a draft of 999 rounds of 999 picks", [] {
             g_DraftList.first()->m_nRounds = 999;
             g_DraftList.first()->m_nPicksPerRound = 999;
         }, [] { return g_DraftList.first()->m_nRounds == 999 && g_DraftList.first()->m_nPicksPerRound == 999; }},
        {"round breaks from a Sunday to a year", [] {
             g_TournamentList.first()->m_iRoundBreakDays[0] = -7;
             g_TournamentList.first()->m_iRoundBreakDays[7] = 365;
         }, [] {
             const CTournament* t = g_TournamentList.first();
             return t->m_iRoundBreakDays[0] == -7 && t->m_iRoundBreakDays[7] == 365;
         }},
        {"games on the calendar's first and last days", [] {
             g_LeagueList.first()->m_lGames.first()->m_Date = QDate(kFirstCalendarYear, 1, 1);
             g_TournamentList.first()->m_lGames.first()->m_Date = QDate(kLastCalendarYear, 12, 31);
         }, [] {
             return g_LeagueList.first()->m_lGames.first()->m_Date == QDate(kFirstCalendarYear, 1, 1) &&
                    g_TournamentList.first()->m_lGames.first()->m_Date == QDate(kLastCalendarYear, 12, 31);
         }},
        {"a season row filling its table", [] {
             g_LeagueList.first()->m_vSeasonTable = QVector<uint16_t>(CLeague::kSeasonTableColumns, 2019);
             g_LeagueList.first()->m_nSeasonTableRows = 1;
         }, [] { return g_LeagueList.first()->m_nSeasonTableRows == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::restoreFolderFiles(g.gameDir(), saved);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        c.change();
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_TRUE(c.kept());
        EXPECT_TRUE(rkv_test::clubListsProblem().isEmpty()) << rkv_test::clubListsProblem().toStdString();
    }
}

}  // namespace

// A folder that lost its letters' file loads with an empty inbox, says so, and keeps every letter's text: the file
// put back (from a backup) finds its letters whole again.
TEST_F(DamagedSaveTest, AFolderWithoutItsLettersFileKeepsTheLettersTextsAndSaysSo)
{
    for (const char* title : {"Trade offer", "Contract talks"}) {
        auto* letter = new Message;
        letter->StampPersonal(g_PersonalList.first());
        letter->SetTitle(QLatin1String(title));
        letter->SetBody(QStringLiteral("The body of %1.").arg(QLatin1String(title)));
        DeliverMessage(letter, false);
    }
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const rkv_test::FolderFiles withLetters = rkv_test::folderFiles(g.gameDir());
    const QDir texts(g.gameDir().absoluteFilePath(QStringLiteral("messages")));
    const QStringList textFiles = texts.entryList({QStringLiteral("message*.txt")}, QDir::Files);
    ASSERT_EQ(textFiles.size(), 2);

    rkv_test::applyDamage(g.gameDir(), withLetters, {QStringLiteral("messages.dat"), rkv_test::DamageCase::Delete, 0, 0});
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_TRUE(g.db->m_lMessages.isEmpty());
    EXPECT_EQ(texts.entryList({QStringLiteral("message*.txt")}, QDir::Files), textFiles);
    const auto namingTheLetters = [this] {
        return g.db->DataProblems().filter(QStringLiteral("messages.dat")).size();
    };
    EXPECT_EQ(namingTheLetters(), 1) << g.db->DataProblems().join(QLatin1Char('|')).toStdString();

    rkv_test::restoreFolderFiles(g.gameDir(), withLetters);
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    ASSERT_EQ(g.db->m_lMessages.size(), 2);
    EXPECT_EQ(g.db->m_lMessages.at(1)->GetBody(), QStringLiteral("The body of Contract talks."));
    EXPECT_EQ(namingTheLetters(), 0);
}

// A damaged file of running stories (one of another version, or with bytes after its last story) loads without them,
// says so and keeps the damaged bytes beside the save, which writes the file anew.
TEST_F(DamagedSaveTest, ADamagedRunningStoriesFileIsToldAndKeptAside)
{
    const QString name = QStringLiteral("storyline_stories.dat");
    ASSERT_TRUE(saved.contains(name));
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"a file version no build wrote", [](QByteArray& bytes) { bytes[3] = char(0x7f); }},
        {"a byte after the last story", [](QByteArray& bytes) { bytes.append('\0'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::FolderFiles damaged = saved;
        c.damage(damaged[name]);
        rkv_test::restoreFolderFiles(g.gameDir(), damaged);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_EQ(g.db->DataProblems().filter(name).size(), 1) << g.db->DataProblems().join(QLatin1Char('|')).toStdString();
        QFile kept(g.gameDir().absoluteFilePath(name + QStringLiteral(".damaged")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged.value(name));
        kept.close();
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_TRUE(g.db->DataProblems().filter(name).isEmpty());
    }
}

// A damaged storyline file does not leave the game without storylines from then on: the load keeps the damaged bytes
// beside the save, reads the storylines afresh from the storyline files and says so; the next save and load have
// them without a word.
TEST_F(DamagedSaveTest, ADamagedStorylineFileIsToldKeptAsideAndTheStorylinesReadAfresh)
{
    const QString name = QStringLiteral("storylines.dat");
    ASSERT_TRUE(rkv_test::writeTestFile(
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("storylines/stories.xml")),
        R"(<S><STORYLINE id="ok" random_frequency="10"><ARTICLE id="1" subject="A" text="B"/></STORYLINE></S>)"));
    const auto storylineIds = [this] {
        QStringList ids;
        for (const STORYLINE* storyline : g.db->m_pStorylineEngine->storylines)
            ids.append(storyline->id);
        return ids;
    };
    const auto toldOfTheFile = [this, &name] { return g.db->DataProblems().filter(name); };
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    ASSERT_EQ(storylineIds(), QStringList{QStringLiteral("ok")});
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const rkv_test::FolderFiles withStorylines = rkv_test::folderFiles(g.gameDir());
    ASSERT_TRUE(withStorylines.contains(name));

    const QByteArray cases[] = {withStorylines.value(name).left(withStorylines.value(name).size() / 2), QByteArray(),
                                QByteArray::fromHex("0000007f")};  // cut short, empty, a version no build wrote
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().left(16).toStdString());
        rkv_test::FolderFiles damaged = withStorylines;
        damaged[name] = bytes;
        rkv_test::restoreFolderFiles(g.gameDir(), damaged);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_EQ(storylineIds(), QStringList{QStringLiteral("ok")});
        ASSERT_EQ(toldOfTheFile().size(), 1) << g.db->DataProblems().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(toldOfTheFile().first().contains(name + QStringLiteral(".damaged")))
            << toldOfTheFile().first().toStdString();
        EXPECT_EQ(rkv_test::readTestFile(g.gameDir().absoluteFilePath(name + QStringLiteral(".damaged"))), bytes);
        EXPECT_TRUE(QFileInfo(g.gameDir().absoluteFilePath(name)).size() > 0);

        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_EQ(storylineIds(), QStringList{QStringLiteral("ok")});
        EXPECT_TRUE(toldOfTheFile().isEmpty()) << g.db->DataProblems().join(QLatin1Char('|')).toStdString();
    }
}

// A game closed leaves none of its world behind, the Olympic hosts' cities among it: a custom or historical game
// made next reads none of them.
TEST_F(DamagedSaveTest, AClosedGameLeavesNoneOfItsWorld)
{
    g_OlympicHostCityList = {1, 2};
    g.db->CloseGame(false);
    EXPECT_TRUE(rkv_test::worldListsEmpty());
    EXPECT_TRUE(g_OlympicHostCityList.isEmpty());
}

// A colour of a club's file whose model byte reads -1 (as a damaged save had it among ten thousand) is refused by the
// load, naming the file, before any colour holds a model QColor does not know; the same in a uniform colour set.
TEST_F(DamagedSaveTest, AClubColourOfAnUnknownModelFailsTheLoadNamingTheFile)
{
    // A colour whose stream form is found in the file: the model byte (1, RGB), then alpha, red, green, blue, pad.
    const QColor marked = QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xdef0);
    const QByteArray form = QByteArray::fromHex("01def0123456789abc0000");
    const std::function<void(CTeam&)> marks[] = {
        [&](CTeam& team) { team.primaryColour = marked; },
        [&](CTeam& team) {
            UniformColours set;
            set.key = 2031;
            for (QColor& colour : set.colours)
                colour = QColor(Qt::white);
            set.colours[5] = marked;
            team.uniformColourSets.append(set);
        },
    };
    for (const auto& mark : marks) {
        rkv_test::restoreFolderFiles(g.gameDir(), saved);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        mark(*g_TeamList.first());
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        // The sound colour comes back as it was written.
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        const CTeam& back = *g_TeamList.first();
        EXPECT_TRUE(back.primaryColour == marked ||
                    (!back.uniformColourSets.isEmpty() && back.uniformColourSets.last().colours[5] == marked));

        const QString path = g.gameDir().filePath(QStringLiteral("teams.dat"));
        QByteArray bytes = rkv_test::readTestFile(path);
        const int at = bytes.indexOf(form);
        ASSERT_GE(at, 0);
        bytes[at] = char(0xff);
        g.db->CloseGame(false);
        ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
        EXPECT_FALSE(g.reload());
        EXPECT_TRUE(g.db->LastError().contains(QStringLiteral("teams.dat"))) << g.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::worldListsEmpty());
    }
}

// A letter's text file overwritten with random bytes is not shown as the letter: the letter says its file is damaged,
// naming it, the others read as they were, and a save keeps the damaged file as it is.
TEST_F(DamagedSaveTest, ALettersTextOfRandomBytesIsShownAsDamagedNamingItsFile)
{
    for (const char* title : {"Trade offer", "Contract talks"}) {
        auto* letter = new Message;
        letter->StampPersonal(g_PersonalList.first());
        letter->SetTitle(QLatin1String(title));
        letter->SetBody(QStringLiteral("The body of %1.").arg(QLatin1String(title)));
        DeliverMessage(letter, false);
    }
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const QString second = g.gameDir().absoluteFilePath(QStringLiteral("messages/message2.txt"));
    ASSERT_TRUE(QFileInfo(second).isFile());
    const QByteArray noise("\x9c\xff\x00\x13\x37\xc3\x28\xfe\x01\x80garbage\xe2\x82", 20);
    ASSERT_TRUE(rkv_test::writeTestFile(second, noise));

    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    ASSERT_EQ(g.db->m_lMessages.size(), 2);
    EXPECT_EQ(g.db->m_lMessages.at(0)->GetBody(), QStringLiteral("The body of Trade offer."));
    const Message& damaged = *g.db->m_lMessages.at(1);
    EXPECT_EQ(damaged.GetTitle(), QStringLiteral("Damaged letter"));
    EXPECT_TRUE(damaged.GetBody().contains(QStringLiteral("messages/message2.txt"))) << damaged.GetBody().toStdString();
    EXPECT_FALSE(damaged.GetBody().contains(QStringLiteral("garbage")));
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    EXPECT_EQ(rkv_test::readTestFile(second), noise);
}
