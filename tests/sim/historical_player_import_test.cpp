// A historical game's players at the change of season on the fixture world: who of the players file joins which
// club, who keeps only his rights, whose ratings are renewed and who retires, the body-part pronenesses, the
// scouts and letters, and a file that cannot be read.
#include "database/base_world_import.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "sim/historical_player_import.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kEndingSeason = 2010;  // the season that ends; the file's new season is 2011

CPlayer* findByKey(const QString& key)
{
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree() && p->HistoricalId == key)
            return p;
    return nullptr;
}

int countByKey(const QString& key)
{
    int n = 0;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* p : *list)
            n += p && p->HistoricalId == key ? 1 : 0;
    return n;
}

class HistoricalPlayerImportTest : public ::testing::Test
{
protected:
    HistoricalPlayerImportTest() : world(4, 1985), db(QStringLiteral("HistoricalPlayerImport.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        db.m_bStorylinesOn = false;
        previousSettings = g_GameSettings;
        g_GameSettings = &settings;
        previousCalendar = leagueEventCalendar();
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        previousTrace = g_trace_mode;
    }
    ~HistoricalPlayerImportTest() override
    {
        g_trace_mode = previousTrace;
        // The change of season made the next season's games and competitions.
        for (CLeague* league : qAsConst(g_LeagueList)) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : qAsConst(g_TournamentList))
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        setLeagueEventCalendar(previousCalendar);
        g_DATABASE = previousDatabase;
        g_GameSettings = previousSettings;
        QFile::remove(playersFile());
    }

    void SetUp() override
    {
        g_WorldState->game_mode = 2;
        g_WorldState->current_year = kEndingSeason;
        g_WorldState->current_date = QDate(kEndingSeason + 1, 7, 1);
        day.today = g_WorldState->current_date;
        settings.hist_draft_rookies = false;
        settings.hist_development = 0;
        for (int i = 0; i < world.teams.size(); ++i)
            world.teams.at(i)->databaseId = 100 + i;  // the clubs' historical ids
        ASSERT_TRUE(QDir().mkpath(historicalQuickStartFolder()));
    }

    static QString playersFile() { return QDir(historicalQuickStartFolder()).filePath(QStringLiteral("players.dat")); }

    // A real player of the data, born in that year, with one regular-season line per {season, games} at the club
    // of historical id 100 + club (league 0).
    CPlayer* historical(const QString& key, int bornYear, QList<QPair<int, int>> seasons, int club = 0)
    {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, 4, 5, 20);
        g_PlayerList.removeLast();
        p->HistoricalId = key;
        p->teamId = -1;
        p->FranchiseId = -1;
        p->birthDate = QDate(bornYear, 3, 1);
        for (const auto& season : seasons) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(season.first);
            line->teamId = uint16_t(100 + club);
            line->leagueId = 0;
            line->gameKind = 1;
            line->sequence = 1;
            line->gamesPlayed = uint16_t(season.second);
            p->SkaterSeasonLines.append(line);
        }
        file.append(p);
        return p;
    }

    void writeFile()
    {
        QFile f(playersFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&f);
        ASSERT_TRUE(writePlayersFile(out, file));
        qDeleteAll(file);
        file.clear();
    }

    CPersonal* addHumanManager()
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = JOB_GENERAL_MANAGER;
        person->teamId = 0;
        person->humanManager = true;
        person->active = true;
        person->birthDate = QDate(1970, 1, 1);
        g_PersonalList.append(person);
        return person;
    }

    int lettersTitled(const QString& title) const
    {
        int n = 0;
        for (const Message* m : qAsConst(db.m_lMessages))
            n += m && m->GetTitle() == title ? 1 : 0;
        return n;
    }

    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    GameSettings settings;
    GameSettings* previousSettings = nullptr;
    QList<LeagueEvent*>* previousCalendar = nullptr;
    bool previousTrace = false;
    DayContext day;
    QList<CPlayer*> file;
};

// Who of the file joins a club for 2011: a line of 2011 at a club of the world in the history's leagues, born
// before 2010, with a historical id the world does not know yet (active or retired).
TEST_F(HistoricalPlayerImportTest, NewPlayersJoinOnceWithTheirSeasonLine)
{
    struct Case {
        const char* key;
        int born;
        QList<QPair<int, int>> seasons;
        int league;  // of the 2011 line
        bool joins;
    };
    const Case cases[] = {
        {"h-new", 1988, {{2011, 40}}, 0, true},
        {"h-later-line", 1988, {{2009, 3}, {2011, 40}}, 0, true},
        {"h-no-2011", 1988, {{2010, 40}, {2012, 40}}, 0, false},
        {"h-reserve-league", 1988, {{2011, 40}}, 3, false},  // league 3 never plays
        {"h-born-2010", 2010, {{2011, 40}}, 0, false},
        {"h-active", 1988, {{2011, 40}}, 0, false},   // an active player of the world has this id
        {"h-retired", 1988, {{2011, 40}}, 0, false},  // ... a retired one this
        {"", 1988, {{2011, 40}}, 0, false},           // no id: he could never be matched again
        {"h-club-not-in-world", 1988, {{2011, 40}}, 0, false},  // his club's historical id 2 is no club here
    };
    CPlayer* active = world.addFictionalPlayer(nullptr, 0, 4, 5, 25);
    active->HistoricalId = QStringLiteral("h-active");
    auto* retired = new CPlayer;
    retired->HistoricalId = QStringLiteral("h-retired");
    retired->retired = true;
    g_RetiredPlayerList.append(retired);
    for (const Case& c : cases) {
        CPlayer* h = historical(QString::fromLatin1(c.key), c.born, c.seasons);
        for (SkaterSeasonLine* line : h->SkaterSeasonLines)
            if (line->year == 2011) {
                line->leagueId = uint16_t(c.league);
                if (h->HistoricalId == QLatin1String("h-club-not-in-world"))
                    line->teamId = 2;  // an index of the world's clubs, but not a historical id of one
            }
    }
    writeFile();
    const int before = g_PlayerList.size();

    HistoricalPlayerImport import;
    import.bringInNewPlayers(day);

    int joined = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        if (key.isEmpty())
            continue;
        if (c.joins) {
            ++joined;
            CPlayer* p = findByKey(key);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(g_PlayerList.at(p->id), p);
            EXPECT_EQ(p->GetTeamId(), world.teams.at(0)->id);
            EXPECT_EQ(p->GetFranchiseId(), world.teams.at(0)->id);
            EXPECT_EQ(p->GetRosterStatus(), 3);
            EXPECT_TRUE(world.teams.at(0)->franchiseRoster.contains(p));
            EXPECT_FALSE(p->Contracts.isEmpty());
            EXPECT_TRUE(p->SkaterSeasonLines.isEmpty());
            EXPECT_TRUE(p->DraftHistory.isEmpty());
            EXPECT_EQ(p->CreatedYear, kEndingSeason + 1);
        }
        EXPECT_EQ(countByKey(key), c.key == QLatin1String("h-active") || c.key == QLatin1String("h-retired") || c.joins
                                       ? 1
                                       : 0);
    }
    EXPECT_EQ(import.importedCount(), joined);
    EXPECT_EQ(g_PlayerList.size(), before + joined);

    // The same file again at the next league or the next change: nobody comes twice.
    HistoricalPlayerImport again;
    again.bringInNewPlayers(day);
    EXPECT_EQ(again.importedCount(), 0);
    EXPECT_EQ(g_PlayerList.size(), before + joined);
}

// A player under 20 in his first season gets only his club's rights while he has no game in the league yet;
// with games, or from 20, he is signed and joins the franchise roster, and the other leagues' rights are open.
TEST_F(HistoricalPlayerImportTest, ATeenagerWithoutGamesGetsOnlyHisClubsRights)
{
    CLeague* other = world.addLeague(2);
    struct Case {
        const char* key;
        int born;
        int games2011;
        int games2010;  // an earlier line in the same league; -1 none
        bool signed_;
    };
    const Case cases[] = {
        {"h-19-no-games", 1992, 0, -1, false},
        {"h-19-games", 1992, 12, -1, true},
        {"h-20-no-games", 1991, 0, -1, true},
        {"h-18-no-games", 1993, 0, -1, false},
        {"h-19-games-before", 1992, 0, 4, true},
        {"h-19-no-games-before", 1992, 0, 0, false},
    };
    for (const Case& c : cases) {
        QList<QPair<int, int>> seasons{{2011, c.games2011}};
        if (c.games2010 >= 0)
            seasons.prepend({2010, c.games2010});
        historical(QString::fromLatin1(c.key), c.born, seasons, 1);
    }
    writeFile();

    HistoricalPlayerImport import;
    import.bringInNewPlayers(day);

    CTeam* club = world.teams.at(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CPlayer* p = findByKey(QString::fromLatin1(c.key));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(club->franchiseRoster.contains(p), c.signed_);
        if (c.signed_) {
            EXPECT_EQ(p->GetTeamId(), club->id);
            EXPECT_EQ(p->GetFranchiseId(), club->id);
            EXPECT_FALSE(p->Contracts.isEmpty());
            EXPECT_EQ(p->GetLeagueRightsTeam(other->m_iId), RIGHTS_RELEASED);
        } else {
            EXPECT_EQ(p->GetTeamId(), -1);
            EXPECT_EQ(p->GetFranchiseId(), -1);
            EXPECT_TRUE(p->Contracts.isEmpty());
            EXPECT_EQ(p->GetLeagueRightsTeam(world.league->m_iId), club->id);
        }
    }
}

// The file's proneness moves with age and stays within 1 and 20; each body part's draw stays within 0 and 20,
// whatever the file held.
TEST_F(HistoricalPlayerImportTest, PronenessesStayOnTheirScales)
{
    struct Case {
        uint16_t file;
        int age;
        uint16_t expected;
    };
    const Case cases[] = {{10, 19, 8}, {10, 20, 9}, {10, 25, 9}, {10, 26, 10}, {10, 30, 10}, {10, 31, 11},
                          {10, 36, 12}, {10, 40, 12}, {10, 41, 13}, {1, 18, 1},  {20, 45, 20}, {0, 28, 1},
                          {65535, 28, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(historicalInjuryProneness(c.file, c.age), c.expected) << c.file << " at " << c.age;
    g_Random.seed(5);
    for (uint16_t base : {uint16_t(0), uint16_t(1), uint16_t(19), uint16_t(20)})
        for (int draw = 0; draw < 400; ++draw) {
            const uint16_t part = drawBodyPartProneness(base);
            ASSERT_LE(part, 20) << base;
            ASSERT_LE(std::abs(int(part) - int(base)), 3) << base;
        }

    // Through the import, from a file value far off the scale.
    CPlayer* h = historical(QStringLiteral("h-prone"), 1980, {{2011, 40}});
    h->InjuryProneness = 400;
    h->ProneLeg = h->ProneTorso = h->ProneArm = h->ProneHead = 900;
    writeFile();
    HistoricalPlayerImport import;
    import.bringInNewPlayers(day);
    CPlayer* p = findByKey(QStringLiteral("h-prone"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->InjuryProneness, 20);
    for (uint16_t part : {p->ProneLeg, p->ProneTorso, p->ProneArm, p->ProneHead}) {
        EXPECT_LE(part, 20);
        EXPECT_GE(part, 17);
    }
}

// The ratings of 2011: a player of the file takes its attributes unless his history ended in 2010 or before; one
// missing from the file retires with the trace line; a player the world made up is left alone.
TEST_F(HistoricalPlayerImportTest, RatingsOfTheNewSeasonAndWhoRetires)
{
    struct Case {
        const char* key;
        uint16_t finalSeason;
        bool inFile;
        bool retires;
    };
    const Case cases[] = {
        {"h-open", 0, true, false},      // no final season: never retired here
        {"h-ends-2010", 2010, true, true},
        {"h-ends-2009", 2009, true, true},
        {"h-ends-2011", 2011, true, false},
        {"h-missing", 0, false, true},
        {"", 0, false, false},  // made up by the world
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* p = world.addFictionalPlayer(world.teams.at(2), 0, 4, 5, 27);
        p->HistoricalId = QString::fromLatin1(c.key);
        p->HistLateYear = c.finalSeason;
        p->Passing = 3;
        p->Coachability = 3;
        players.append(p);
        if (c.inFile) {
            CPlayer* h = historical(QString::fromLatin1(c.key), 1984, {{2010, 40}, {2011, 40}});
            h->Passing = 17;
            h->Coachability = 16;
        }
    }
    // A second record of the same id later in the file does not count.
    historical(QStringLiteral("h-open"), 1984, {{2011, 40}})->Passing = 5;
    writeFile();

    QTemporaryDir traceDir;
    ASSERT_TRUE(traceDir.isValid());
    const QString tracePath = traceDir.filePath(QStringLiteral("trace.txt"));
    g_trace_mode = true;
    ASSERT_TRUE(openTraceFile(tracePath));

    HistoricalPlayerImport import;
    import.renewRatings(day);

    closeTraceFile();
    g_trace_mode = previousTrace;
    QFile traceFile(tracePath);
    ASSERT_TRUE(traceFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString trace = QString::fromUtf8(traceFile.readAll());

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        CPlayer* p = players.at(i);
        const bool retired = p->retired || p->InRetiredList || g_RetiredPlayerList.contains(p);
        EXPECT_EQ(retired, c.retires);
        if (!c.retires && c.inFile) {
            EXPECT_EQ(p->Coachability, 16);  // a hidden attribute, which no template fit moves
            EXPECT_GT(p->Passing, 3);
        }
        if (!c.inFile && !c.retires) {
            EXPECT_EQ(p->Passing, 3);
            EXPECT_EQ(p->Coachability, 3);
        }
    }
    const CPlayer* missing = players.at(4);
    EXPECT_TRUE(trace.contains(QStringLiteral("Hist - no matching player found in DB! -> Player Retired: %1 %2")
                                   .arg(missing->GetPositionShort(false), missing->GetFullName())))
        << qPrintable(trace);
    EXPECT_EQ(trace.count(QStringLiteral("Hist - no matching player found in DB!")), 1);
}

// With the game's own development the ratings are not recalculated from the file, and outside a historical
// game nothing of it runs at all.
TEST_F(HistoricalPlayerImportTest, OnlyAHistoricalGameWithRecalculationRenewsRatings)
{
    struct Case {
        uint16_t mode;
        uint16_t development;
        bool renewed;
    };
    for (const Case& c : {Case{2, 0, true}, Case{2, 1, false}, Case{0, 0, false}, Case{1, 0, false}}) {
        g_WorldState->game_mode = c.mode;
        settings.hist_development = c.development;
        CPlayer* p = world.addFictionalPlayer(world.teams.at(0), 0, 4, 5, 27);
        p->HistoricalId = QStringLiteral("h-mode");
        p->Coachability = 2;
        historical(QStringLiteral("h-mode"), 1984, {{2011, 40}})->Coachability = 18;
        writeFile();
        HistoricalPlayerImport import;
        import.renewRatings(day);
        EXPECT_EQ(p->Coachability, c.renewed ? 18 : 2) << c.mode << " " << c.development;
        EXPECT_FALSE(p->retired);
        p->HistoricalId.clear();
    }
}

// A file that cannot be read skips the import: no player joins or retires, one trace line, one letter per human
// manager for the whole change, and a count beyond the file's bytes is refused before anything is made.
TEST_F(HistoricalPlayerImportTest, AnUnreadableFileSkipsTheImportWithALetter)
{
    CPersonal* manager = addHumanManager();
    CPlayer* listed = world.addFictionalPlayer(world.teams.at(0), 0, 4, 5, 27);
    listed->HistoricalId = QStringLiteral("h-listed");
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        db.ClearMessages();
        QFile::remove(playersFile());
        QFile f(playersFile());
        if (variant > 0) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (variant == 1)
            f.write("not a players file at all");
        QDataStream out(&f);
        if (variant == 2)
            out << CPlayer::kRecordVersion << int32_t(50000000);  // far more players than bytes
        if (variant == 3)
            out << int32_t(CPlayer::kRecordVersion + 5) << int32_t(0);  // a newer version
        f.close();
        const int players = g_PlayerList.size();

        HistoricalPlayerImport import;
        import.bringInNewPlayers(day);
        import.renewRatings(day);

        EXPECT_FALSE(import.fileRead());
        EXPECT_EQ(g_PlayerList.size(), players);
        EXPECT_FALSE(listed->retired);
        EXPECT_EQ(lettersTitled(QStringLiteral("Historical Data Not Read")), 1);
        bool toManager = false;
        for (const Message* m : qAsConst(db.m_lMessages)) {
            if (!m || m->GetTitle() != QLatin1String("Historical Data Not Read"))
                continue;
            toManager = toManager || m->GetBody().contains(QLatin1String("players file"));
            // A notice: it asks for no answer, so no run of days stops for it (the mail check reads this flag).
            const MessageLink* link = db.FindMessageLink(m->id, manager->GetId());
            ASSERT_NE(link, nullptr);
            EXPECT_FALSE(link->popUp);
        }
        EXPECT_TRUE(toManager);
    }
}

// The scouts on a draft assignment turn to the first league's draft; every human manager gets the mode's letter.
// The manager was welcomed to the historical game at its start: the season's import sends no second welcome.
TEST_F(HistoricalPlayerImportTest, ScoutsWatchTheFirstLeaguesDraftAndManagersGetNoSecondWelcome)
{
    world.league->m_iDraftIndex = 7;
    CPersonal* manager = addHumanManager();
    struct Case {
        bool assigned;
        double draftValue;
        double expected;
    };
    const Case cases[] = {{true, 2.0, 7.0}, {true, 0.0, 7.0}, {true, -1.0, -1.0}, {false, 2.0, 2.0}};
    QList<CPersonal*> scouts;
    for (const Case& c : cases) {
        auto* scout = new CPersonal;
        scout->id = g_PersonalList.size();
        scout->job = JOB_SCOUT;
        scout->teamId = 1;
        scout->SetScoutingAssignment(-1, -1, -1, 0, 0, 0, -1, false, false, 0, 0, 0, 0, 30, false, false, false, 0,
                                     false, false, false);
        scout->SetScoutingAssignmentValue(3, c.draftValue);
        scout->hasAssignment = c.assigned ? 1 : 0;
        g_PersonalList.append(scout);
        scouts.append(scout);
    }
    const int before = db.m_lMessages.size();

    HistoricalPlayerImport import;
    import.pointScoutsAndPostNews(day);

    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_DOUBLE_EQ(scouts.at(i)->GetScoutingAssignmentValue(0, 3), cases[i].expected) << i;
    int toManager = 0;
    for (int i = before; i < db.m_lMessages.size(); ++i)
        toManager += db.m_lMessages.at(i) ? 1 : 0;
    EXPECT_EQ(toManager, 0);
    (void)manager;
}

// With the rookie-draft option: the seventies league holds a second draft in 1972 only, its clubs get that
// draft's pick table, and both classes are filled and ordered; the first from the one read of the file, which
// the ratings use again.
TEST_F(HistoricalPlayerImportTest, DraftsAreFilledFromTheOneReadOfTheFile)
{
    settings.hist_draft_rookies = true;
    CLeague* seventies = world.addLeague(2);
    ASSERT_EQ(seventies->m_iId, 1);
    auto makeDraft = [](const char* name, int season) {
        auto* draft = new Draft;
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QString::fromLatin1(name);
        draft->m_nRounds = 2;
        draft->m_Date = QDate(season, 6, 25);
        draft->m_nCutoffMonth = 9;
        draft->m_nCutoffDay = 15;
        draft->m_iMinimumAgeOne = 18;
        draft->m_iMaximumAgeOne = 19;
        draft->m_iExpansionLeagueId = 1;
        draft->m_nSeasonYear = uint16_t(season);
        g_DraftList.append(draft);
        return draft;
    };
    struct Case {
        int calendarYear;
        bool secondDraft;
    };
    for (const Case& c : {Case{1972, true}, Case{1973, false}}) {
        SCOPED_TRACE(c.calendarYear);
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        Draft* first = makeDraft("Seventies Entry Draft", c.calendarYear);
        makeDraft("Old Draft", 1969);
        Draft* second = makeDraft("Seventies Second Draft", 1972);
        seventies->m_iDraftIndex = first->m_iId;
        seventies->m_iSecondDraftIndex = second->m_iId;
        world.league->m_iDraftIndex = -1;
        for (CTeam* club : qAsConst(world.teams))
            club->draftTwoPicks.clear();
        g_WorldState->current_year = c.calendarYear - 1;
        g_WorldState->current_date = QDate(c.calendarYear, 7, 1);
        day.today = g_WorldState->current_date;
        CPlayer* prospect = historical(QStringLiteral("h-prospect-%1").arg(c.calendarYear), c.calendarYear - 18,
                                       {{c.calendarYear + 1, 30}});
        prospect->HistDebutYear = uint16_t(c.calendarYear + 1);
        prospect->Coachability = 19;
        writeFile();

        HistoricalPlayerImport import;
        import.bringInNewPlayers(day);

        EXPECT_EQ(seventies->m_iSecondDraftIndex, c.secondDraft ? second->m_iId : -1);
        const LeagueEvent* event = findLeagueEvent(db.m_lLeagueEvents, 23, -1, second->m_iId);
        EXPECT_EQ(event != nullptr, c.secondDraft);
        for (CTeam* club : qAsConst(world.teams))
            if (club->leagueId == seventies->m_iId) {
                EXPECT_EQ(club->draftTwoPicks.isEmpty(), !c.secondDraft) << club->id;
            }
        if (c.secondDraft) {
            EXPECT_EQ(second->m_Date, QDate(1972, 7, 1));
            EXPECT_EQ(event->date, QDate(1972, 7, 1));
        }
        CPlayer* joined = findByKey(QStringLiteral("h-prospect-%1").arg(c.calendarYear));
        ASSERT_NE(joined, nullptr);
        EXPECT_TRUE(first->m_lPool.contains(joined));
        EXPECT_EQ(joined->GetFranchiseId(), -1);
        EXPECT_GT(first->GetOrderCount(), 0);

        // The file is gone, the read is not: the ratings come from it.
        ASSERT_TRUE(QFile::remove(playersFile()));
        joined->HistoricalId = QStringLiteral("h-prospect-%1").arg(c.calendarYear);
        joined->Coachability = 1;
        import.renewRatings(day);
        EXPECT_TRUE(import.fileRead());
        EXPECT_EQ(joined->Coachability, 19);
        EXPECT_FALSE(joined->retired);
    }
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}

}  // namespace
