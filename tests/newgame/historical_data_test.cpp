// The historical database the world-data tool writes (its small variant): read back with the program's loader it
// holds what the readable sources say, and a damaged copy loads nothing.
#include "database/base_world_import.h"
#include "database/database.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#ifndef RKV_HISTORICAL_SMALL_DIR
#error "RKV_HISTORICAL_SMALL_DIR names the small historical database the world-data tool writes"
#endif

namespace {

using rkv_test::ProgramEnvironment;

// The folder is fixed at compile time, which is why the build stops above when the macro is
// missing.
QString builtFolder()
{
    return QStringLiteral(RKV_HISTORICAL_SMALL_DIR);
}

// Path of a readable source table in the checkout, the same tables the expectations are taken
// from. No check is made that the file exists.
QString historySource(const QString& name)
{
    return ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/historical/") + name;
}

// A plain comma table of the history (nothing quoted) as rows of named fields.
QList<QHash<QString, QString>> readTable(const QString& path)
{
    // A file that cannot be opened gives an empty list, the same result as a table with a header
    // and no rows.
    QList<QHash<QString, QString>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    // Set before the first line is read, because text already decoded would not be converted
    // again. Club and arena names can hold letters outside ASCII.
    in.setCodec("UTF-8");
    const QStringList header = in.readLine().split(QLatin1Char(','));
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        QHash<QString, QString> row;
        // The header decides which fields there are. A short line gets empty text for its missing
        // fields, since value(i) returns a default beyond the end, and surplus fields are dropped.
        for (int i = 0; i < header.size(); ++i)
            row.insert(header.at(i), fields.value(i));
        rows.append(row);
    }
    return rows;
}

// The program's folders with a copy of the built small database as the historical quick start, and the
// globals a load needs; the load itself is the test's.
struct HistoricalFolder
{
    // The previous globals are kept so that the destructor can put them back. Without that, later
    // tests would hold pointers into a destroyed object.
    HistoricalFolder() : previousState(g_WorldState), previousSettings(g_GameSettings), previousDatabase(g_DATABASE)
    {
        // The globals point to this object's own state before the database is created and loaded,
        // so a load fills these members and not another test's world.
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        // The result is only noted here, because a gtest ASSERT cannot be used in a constructor.
        // The tests check it before they rely on the load.
        copied = rkv_test::copyTestTree(builtFolder(), historicalQuickStartFolder());
        db = new DATABASE(QStringLiteral("History.lg"));
        g_DATABASE = db;
    }
    ~HistoricalFolder()
    {
        // The game is closed while the globals still point to this folder's state, and only then
        // is the database deleted and the old pointers restored. In another order, closing could
        // touch the wrong world.
        db->CloseGame(false);
        delete db;
        g_DATABASE = previousDatabase;
        g_WorldState = previousState;
        g_GameSettings = previousSettings;
    }
    // Path inside the private copy, so a test that damages a file never changes the built database
    // itself.
    QString file(const QString& name) const { return QDir(historicalQuickStartFolder()).filePath(name); }

    // Declared first, so the private folders are in place before the constructor body copies into
    // them, and they go last, after the game is closed.
    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    DATABASE* db = nullptr;
    bool copied = false;
    WorldState* previousState;
    GameSettings* previousSettings;
    DATABASE* previousDatabase;
};

class HistoricalData : public ::testing::Test
{
protected:
    // The load runs once for the whole suite, since the tests below only read the world. A test
    // that changed it would affect those after it.
    static void SetUpTestSuite()
    {
        s_folder = new HistoricalFolder;
        // A failed copy skips the load, so no world is read from a folder that is not complete.
        s_loaded = s_folder->copied && s_folder->db->LoadGame(true);
        s_error = s_folder->db->LastError();
    }
    static void TearDownTestSuite()
    {
        // Deleting the folder also closes the game and restores the globals, so this must happen
        // before another suite loads a world.
        delete s_folder;
        s_folder = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so after a failed load each test
    // reports the load error and none reads empty lists.
    void SetUp() override { ASSERT_TRUE(s_loaded) << qPrintable(s_error); }

    // Finds a club by its abbreviation key in a linear search and returns null when there is none,
    // so callers assert the result first.
    static const CTeam* club(const QString& key)
    {
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->GetAbbreviationKey() == key)
                return team;
        return nullptr;
    }
    // The clubs marked for the small variant, in the order of the table. That order matters: the
    // club test compares by position with g_TeamList.
    static QList<QHash<QString, QString>> smallClubs()
    {
        QList<QHash<QString, QString>> clubs;
        for (const auto& row : readTable(historySource(QStringLiteral("clubs.csv"))))
            if (row.value(QStringLiteral("small")) == QLatin1String("1"))
                clubs.append(row);
        return clubs;
    }

    static HistoricalFolder* s_folder;
    static bool s_loaded;
    static QString s_error;
};

HistoricalFolder* HistoricalData::s_folder = nullptr;
bool HistoricalData::s_loaded = false;
QString HistoricalData::s_error;

TEST_F(HistoricalData, HoldsTheFourLeaguesWithTheirSeasonsAndARulesRecordForEach)
{
    ASSERT_EQ(g_LeagueList.size(), 4);
    struct Span {
        // Both years are included in the span.
        int league, first, last;  // first 0: never played
    };
    const auto leagues = readTable(historySource(QStringLiteral("leagues.csv")));
    int seasons = 0;
    for (const Span& s : {Span{0, 1917, 2016}, Span{1, 1972, 1978}, Span{2, 1917, 1925}, Span{3, 0, 0}}) {
        const CLeague& league = *g_LeagueList.at(s.league);
        EXPECT_EQ(league.GetAbbreviation(), leagues.at(s.league).value(QStringLiteral("abbreviation")));
        EXPECT_EQ(league.m_bPlayable, s.league != 3);
        // Both ends count: 1917 to 2016 makes 100 seasons, 1972 to 1978 makes 7, 1917 to 1925
        // makes 9, and the league never played has 0.
        const int count = s.first ? s.last - s.first + 1 : 0;
        seasons += count;
        ASSERT_EQ(int(league.m_nSeasonTableRows), count) << "league " << s.league;
        // Column 0 holds the season's year. Comparing it with first + row demands ascending years
        // without a gap.
        for (int row = 0; row < count; ++row)
            EXPECT_EQ(league.GetSeasonTableValue(row, 0), s.first + row) << "league " << s.league;
        // A rules record for every season played, naming its league and season.
        QList<int> ruled;
        // Collected in list order and not sorted, so the records of a league must also stand in
        // the order of their seasons.
        for (const LeagueRules* rules : qAsConst(g_RulesList))
            if (rules->HistLeagueId == s.league)
                ruled.append(rules->HistSeasonYear);
        ASSERT_EQ(ruled.size(), count) << "league " << s.league;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ruled.at(i), s.first + i);
    }
    // Besides the 100 + 7 + 9 = 116 season records there are four more, which gives 120 in all.
    EXPECT_EQ(g_RulesList.size(), 4 + seasons);
}

TEST_F(HistoricalData, SeasonTablesNameTheErasConferencesAndDivisions)
{
    const CLeague& top = *g_LeagueList.at(0);
    // Finds the table row of a season by its year. The result is -1 if the year is absent, which
    // the callers rule out with an ASSERT or by an earlier case.
    const auto seasonRow = [&](int year) {
        for (int r = 0; r < top.m_nSeasonTableRows; ++r)
            if (top.GetSeasonTableValue(r, 0) == year)
                return r;
        return -1;
    };
    struct Case {
        int year;
        const char* conference0;  // "" none
        const char* division0;
    };
    // One year for each shape of the league: neither conferences nor divisions, divisions only,
    // and both, under two sets of names.
    for (const Case& c : {Case{1920, "", ""}, Case{1930, "", "Canadian"}, Case{1980, "Founders", "Lakes"},
                          Case{2000, "Eastern", "Seaboard"}}) {
        const int r = seasonRow(c.year);
        ASSERT_GE(r, 0) << c.year;
        // Column 1 holds the first conference and column 9 the first division, as indexes into the
        // league's historical names. 9999 means there is none and must not be used as an index.
        const int conference = top.GetSeasonTableValue(r, 1);
        const int division = top.GetSeasonTableValue(r, 9);
        // Qt treats a null QString and an empty one as equal, so the "" of the case matches when
        // there is no conference.
        EXPECT_EQ(conference == 9999 ? QString() : top.GetHistoricalConferenceName(conference),
                  QString::fromUtf8(c.conference0)) << c.year;
        EXPECT_EQ(division == 9999 ? QString() : top.GetHistoricalDivisionName(division, 0),
                  QString::fromUtf8(c.division0)) << c.year;
    }
    // The second conference's divisions begin at slot 4.
    const int r = seasonRow(1980);
    // Column 9 + 4 = 13 is the first division of the second conference. The four slots before it
    // belong to the first conference, used or not.
    EXPECT_EQ(top.GetHistoricalDivisionName(top.GetSeasonTableValue(r, 9 + 4), 0), QStringLiteral("Plains"));
}

TEST_F(HistoricalData, ClubsCarryEverySeasonRecordAndColourSetOfTheSources)
{
    const auto clubs = smallClubs();
    ASSERT_EQ(g_TeamList.size(), clubs.size());
    for (int i = 0; i < clubs.size(); ++i) {
        // Position, key and databaseId have to agree, because other records refer to a club by its
        // number.
        EXPECT_EQ(g_TeamList.at(i)->GetAbbreviationKey(), clubs.at(i).value(QStringLiteral("key")));
        EXPECT_EQ(g_TeamList.at(i)->databaseId, i);
    }
    // One club with a rename and a move: its records season by season as the expanded table says.
    const CTeam* oak = club(QStringLiteral("OAK"));
    ASSERT_NE(oak, nullptr);
    // The rows keep the order of the table and are compared one by one, so the club's records must
    // follow the same order of seasons.
    QList<QHash<QString, QString>> expected;
    for (const auto& row : readTable(historySource(QStringLiteral("club_seasons.csv"))))
        if (row.value(QStringLiteral("club")) == QLatin1String("OAK"))
            expected.append(row);
    ASSERT_EQ(oak->seasonRecords.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TeamSeasonRecord& record = *oak->seasonRecords.at(i);
        const auto& row = expected.at(i);
        EXPECT_EQ(record.seasonYear, row.value(QStringLiteral("season")).toInt());
        // The source has the full name in one field, while the record splits it into name and
        // nickname, so the two are joined with a space.
        EXPECT_EQ(record.name + QLatin1Char(' ') + record.nickname, row.value(QStringLiteral("name")));
        EXPECT_EQ(record.abbreviation, row.value(QStringLiteral("abbreviation")));
        EXPECT_EQ(record.leagueId, row.value(QStringLiteral("league")).toInt());
        EXPECT_EQ(record.storedId1, row.value(QStringLiteral("city_id")).toInt());
        // storedId2 is an index into g_ArenaList. Both limits are asserted first, because at()
        // with a bad index would end the whole test program.
        ASSERT_GE(record.storedId2, 0);
        ASSERT_LT(record.storedId2, g_ArenaList.size());
        EXPECT_EQ(g_ArenaList.at(record.storedId2)->name, row.value(QStringLiteral("arena")));
        EXPECT_EQ(record.averageAttendance, row.value(QStringLiteral("attendance")).toInt());
    }
    // Its colours by season: the set of each listed season on.
    QList<QHash<QString, QString>> colours;
    for (const auto& row : readTable(historySource(QStringLiteral("club_colours.csv"))))
        if (row.value(QStringLiteral("club")) == QLatin1String("OAK"))
            colours.append(row);
    ASSERT_EQ(oak->uniformColourSets.size(), colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        // The key is the first season a set is worn, and the set holds until the next key.
        EXPECT_EQ(oak->uniformColourSets.at(i).key, colours.at(i).value(QStringLiteral("season")).toInt());
        // QColor::name() gives lower-case "#rrggbb", so the table has to be written in that form.
        // Index 5 is compared with the primary colour and index 7 with the text colour.
        EXPECT_EQ(oak->uniformColourSets.at(i).colours[5].name(), colours.at(i).value(QStringLiteral("primary")));
        EXPECT_EQ(oak->uniformColourSets.at(i).colours[7].name(), colours.at(i).value(QStringLiteral("text")));
    }
}

// The games of a league season in the expanded table.
int gamesOf(int league, int year)
{
    // A season missing from the table gives -1, which no sum of wins, losses and ties can equal,
    // so the gap shows as a failure.
    for (const auto& row : readTable(historySource(QStringLiteral("league_seasons.csv"))))
        if (row.value(QStringLiteral("league")).toInt() == league && row.value(QStringLiteral("season")).toInt() == year)
            return row.value(QStringLiteral("games")).toInt();
    return -1;
}

TEST_F(HistoricalData, EveryLeagueSeasonHasItsStandingsAndOneChampion)
{
    // Only leagues 0 to 2 are walked; league 3 has no seasons.
    for (int l = 0; l < 3; ++l) {
        const CLeague& league = *g_LeagueList.at(l);
        for (int r = 0; r < league.m_nSeasonTableRows; ++r) {
            const int year = league.GetSeasonTableValue(r, 0);
            int clubs = 0, champions = 0;
            QSet<int> places;
            for (const CTeam* team : qAsConst(g_TeamList)) {
                // A club is counted only if it has a record for this year and that record is in
                // this league, since clubs can change leagues between seasons.
                const TeamSeasonRecord* record = team->GetSeasonRecord(year);
                if (!record || record->leagueId != l)
                    continue;
                ++clubs;
                places.insert(record->standingsPosition);
                // The flag adds 0 or 1, so the sum is the number of champions. The next check
                // demands that a champion also took part in the playoffs.
                champions += record->champion;
                EXPECT_TRUE(!record->champion || record->playoffParticipant);
                // Two points for a win and one for a tie: 30 wins and 10 ties make 70. Losses give
                // nothing here.
                EXPECT_EQ(record->points, 2 * record->regulationWins + record->ties);
                if (year >= 2005) {
                    EXPECT_EQ(record->ties, 0) << year;  // the shoot-out ends every game
                }
                EXPECT_EQ(record->regulationWins + record->regulationLosses + record->ties,
                          league.GetSeasonTableValue(r, 0) > 0 ? gamesOf(l, year) : 0);
            }
            // A league season without any club in this database has no standings to check and no
            // champion to expect.
            if (clubs == 0)
                continue;
            EXPECT_EQ(champions, 1) << l << " " << year;
            // The places are kept in a set, so two clubs sharing one would make it smaller than
            // the number of clubs.
            EXPECT_EQ(places.size(), clubs);
        }
    }
}

TEST_F(HistoricalData, PlayersCareersRunThroughTheSeasonsTheirClubsPlayed)
{
    // Each club season needs its 21 players; careers span several seasons.
    int clubSeasons = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        clubSeasons += team->seasonRecords.size();
    // With 21 players in each club season, the two limits say that an average career lasts between
    // 2 and 16 seasons. For 160 club seasons, which is 3360 player seasons, that means more than
    // 210 and fewer than 1680 players.
    ASSERT_GT(g_PlayerList.size(), clubSeasons * 21 / 16);
    ASSERT_LT(g_PlayerList.size(), clubSeasons * 21 / 2);
    QSet<QString> ids;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->GetHistoricalId().isEmpty());
        // Checked before the insert, since a set would silently swallow a duplicate id.
        EXPECT_FALSE(ids.contains(p->GetHistoricalId())) << qPrintable(p->GetHistoricalId());
        ids.insert(p->GetHistoricalId());
        // Compares calendar years: a player with a debut in 1950 must be born in 1933 or earlier,
        // so he turns at least 17 in that year.
        EXPECT_LT(p->birthDate.year(), int(p->HistDebutYear) - 16);
        // The career years may coincide but never run backwards, so a short career can have
        // several of them in one season.
        EXPECT_TRUE(p->HistDebutYear <= p->HistBreakthroughYear && p->HistBreakthroughYear <= p->HistPrimeYear &&
                    p->HistPrimeYear <= p->HistDeclineYear && p->HistDeclineYear <= p->HistLateYear);
        // Each season line is a regular-season line of a club (by its historical id) in its league that season.
        QList<int> years;
        // Shared by skater and goalie lines, which are different types with the same fields. An
        // ASSERT inside leaves only this lambda, and the loop goes on with the next line.
        const auto check = [&](int year, int teamId, int leagueId, int kind, int sequence, int games) {
            years.append(year);
            EXPECT_EQ(kind, 1);
            EXPECT_EQ(sequence, 1);
            EXPECT_GT(games, 0);
            ASSERT_LT(teamId, g_TeamList.size());
            const TeamSeasonRecord* record = g_TeamList.at(teamId)->GetSeasonRecord(year);
            ASSERT_NE(record, nullptr) << qPrintable(p->GetHistoricalId()) << " " << year;
            EXPECT_EQ(record->leagueId, leagueId);
        };
        // Both kinds of line feed the same list of years, so a season found in both would break
        // the check for consecutive years at the end.
        for (const SkaterSeasonLine* line : p->SkaterSeasonLines)
            check(line->year, line->teamId, line->leagueId, line->gameKind, line->sequence, line->gamesPlayed);
        for (const GoalieSeasonLine* line : p->GoalieSeasonLines)
            check(line->year, line->teamId, line->leagueId, line->gameKind, line->sequence, line->gamesPlayed);
        // Needed before first() and last(), which must not be called on an empty list.
        ASSERT_FALSE(years.isEmpty());
        // The first and the last career year are the first and the last season he played.
        EXPECT_EQ(years.first(), int(p->HistDebutYear));
        EXPECT_EQ(years.last(), int(p->HistLateYear));
        // Exactly one year from line to line: no season left out and none played for two clubs.
        for (int i = 1; i < years.size(); ++i)
            EXPECT_EQ(years.at(i), years.at(i - 1) + 1) << qPrintable(p->GetHistoricalId());
    }
}

TEST_F(HistoricalData, AFoldedClubsPlayersGoOnWithTheClubThatTakesThem)
{
    // Vancouver's players of its last season who play on do so for Detroit.
    const CTeam* from = club(QStringLiteral("VCS"));
    const CTeam* to = club(QStringLiteral("DET"));
    ASSERT_TRUE(from && to);
    // Counts the players the check really applied to. Without it the test would pass even if
    // nobody had moved on.
    int movedOn = 0;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        // Both facts are gathered over all lines first. Whether he was there in 1925 and where he
        // played in 1926 can only be combined after the loop.
        bool lastSeasonThere = false;
        int nextClub = -1;
        for (const SkaterSeasonLine* line : p->SkaterSeasonLines) {
            lastSeasonThere = lastSeasonThere || (line->year == 1925 && line->teamId == from->id);
            if (line->year == 1926)
                nextClub = line->teamId;
        }
        // nextClub stays -1 for a player whose career ended, and he is left out: only those who
        // play on have to appear at the new club.
        if (lastSeasonThere && nextClub >= 0) {
            EXPECT_EQ(nextClub, to->id);
            ++movedOn;
        }
    }
    EXPECT_GT(movedOn, 0);
}

TEST_F(HistoricalData, HallOfFameNamesLongCareersInductedAfterTheirLastSeason)
{
    // A flat list of pairs: the player's index, then the year he was inducted. Hence the even
    // size, the count of half the entries and the step of 2 below.
    const QList<int32_t>& inductees = g_HallOfFame.m_lInductees;
    ASSERT_FALSE(inductees.isEmpty());
    ASSERT_EQ(inductees.size() % 2, 0);
    EXPECT_EQ(int(g_HallOfFame.m_nInducteeCount), inductees.size() / 2);
    for (int i = 0; i + 1 < inductees.size(); i += 2) {
        ASSERT_GE(inductees.at(i), 0);
        ASSERT_LT(inductees.at(i), g_PlayerList.size());
        const CPlayer* p = g_PlayerList.at(inductees.at(i));
        // Induction comes three years after the last season, so a career that ended in 1980 is
        // honoured in 1983.
        EXPECT_EQ(inductees.at(i + 1), p->HistLateYear + 3);
        // A difference of 10 between the first and the last year means at least 11 seasons, since
        // careers have no gaps.
        EXPECT_GE(p->HistLateYear - p->HistDebutYear, 10);
    }
}

TEST_F(HistoricalData, DraftsOfEachYearAndPlayoffTemplatesNamedByTheRules)
{
    // The years of the yearly drafts, by league. A set is enough, as only their presence is
    // checked.
    QHash<int, QSet<int>> years;
    // Kept in the order of g_DraftList, because the comparison below covers the order as well as
    // the entries.
    QList<QPair<int, int>> expansions;
    for (const Draft* draft : qAsConst(g_DraftList)) {
        EXPECT_EQ(draft->m_Date.year(), draft->m_nSeasonYear);
        if (draft->m_bExpansionDraft) {
            expansions.append({draft->m_iExpansionLeagueId, int(draft->m_nSeasonYear)});
            // Each names its quotas and a limit the clubs already there can meet.
            const int quotas = draft->m_nGoalieRounds + draft->m_nDefenceRounds + draft->m_nForwardRounds +
                               draft->m_nSkaterRounds;
            // The rounds must be exactly the sum of the quotas for goalies, defence, forwards and
            // skaters, or there would be rounds with no kind of player to pick, or quotas without
            // a round.
            EXPECT_EQ(int(draft->m_nRounds), quotas) << draft->m_nSeasonYear;
            EXPECT_GT(int(draft->m_nMaxPlayersPerTeam), 0) << draft->m_nSeasonYear;
            EXPECT_EQ(draft->m_Date, QDate(draft->m_nSeasonYear, 7, 2));
            // An expansion draft must not count as the yearly draft of its season, or it could
            // hide that one being absent.
            continue;
        }
        years[draft->m_iExpansionLeagueId].insert(draft->m_nSeasonYear);
    }
    // The seasons clubs entered league 0 by an expansion draft, and league 1's one of 1974.
    const QList<QPair<int, int>> entered{{0, 1967}, {0, 1970}, {0, 1972}, {1, 1974}, {0, 1979}, {0, 1991},
                                         {0, 1992}, {0, 1993}, {0, 1998}, {0, 1999}, {0, 2000}};
    EXPECT_EQ(expansions, entered);
    // League 0 has a draft in each year from 1963 to 2016 with no gap. For league 1 only the
    // number of different years is checked.
    for (int year = 1963; year <= 2016; ++year)
        EXPECT_TRUE(years.value(0).contains(year)) << year;
    EXPECT_EQ(years.value(1).size(), 7);
    for (const LeagueRules* rules : qAsConst(g_RulesList)) {
        // Records that belong to no historical league have no season and name no playoffs here, so
        // they are skipped.
        if (rules->HistLeagueId < 0)
            continue;
        // The playoffs are an index into g_TournamentList. It has to be valid before the
        // tournament's league can be compared.
        ASSERT_GE(rules->PlayoffsTournament, 0);
        ASSERT_LT(rules->PlayoffsTournament, g_TournamentList.size());
        EXPECT_EQ(g_TournamentList.at(rules->PlayoffsTournament)->m_iLeagueId, rules->HistLeagueId);
        // The final between the two leagues while league 2 played.
        const bool final = rules->HistLeagueId == 0 && rules->HistSeasonYear <= 1925;
        EXPECT_EQ(rules->InterLeagueTournament >= 0, final) << rules->HistSeasonYear;
    }
}

// A playoff game of any season is played to a winner: sudden-death overtime of full periods, no shoot-out.
TEST_F(HistoricalData, EverySeasonsPlayoffGamesGoToSuddenDeathOvertimeUntilAGoal)
{
    int seasons = 0;
    for (const LeagueRules* rules : qAsConst(g_RulesList)) {
        if (rules->HistLeagueId < 0)
            continue;
        // Counts the season records checked, so that a database without any cannot pass the test
        // by an empty loop.
        ++seasons;
        EXPECT_FALSE(rules->OvertimeDrawPO) << rules->HistSeasonYear;
        EXPECT_EQ(rules->LengthOvertimePO, 20) << rules->HistSeasonYear;
        EXPECT_EQ(rules->SkaterOvertimePO, 5) << rules->HistSeasonYear;
        EXPECT_TRUE(rules->SuddenDeathPO) << rules->HistSeasonYear;
        EXPECT_EQ(rules->PenaltyShotsPO, 0) << rules->HistSeasonYear;
    }
    EXPECT_GT(seasons, 0);
}

// Each season's playoffs seed its number of clubs from the table in their first round: a bracket entered at a
// later round than its own first finds no winners before it and plays no games.
TEST_F(HistoricalData, EverySeasonsPlayoffBracketSeedsItsClubsInItsFirstRound)
{
    // The bracket expected for each number of playoff clubs: the tournament type and the round it
    // starts in. Each number appears once, so the lookup by clubs is unambiguous.
    struct Bracket
    {
        int clubs;
        int32_t type;
        uint16_t firstRound;
    };
    // The two-club final of the early seasons is a series of the top two, with playoff overtime in every game.
    const Bracket brackets[] = {{2, 76, ROUND_FINAL},
                                {4, 13, ROUND_SEMI_FINALS},
                                {6, 10, ROUND_QUARTER_FINALS},
                                {8, 26, ROUND_QUARTER_FINALS},
                                {16, 2, ROUND_EIGHTH_FINALS}};
    // Keyed by league and season together, because several leagues played in the same year with
    // different numbers of clubs.
    QHash<QPair<int, int>, int> clubs;
    for (const auto& row : readTable(historySource(QStringLiteral("league_seasons.csv"))))
        clubs.insert({row.value(QStringLiteral("league")).toInt(), row.value(QStringLiteral("season")).toInt()},
                     row.value(QStringLiteral("playoff_teams")).toInt());
    int checked = 0;
    for (const LeagueRules* rules : qAsConst(g_RulesList)) {
        if (rules->HistLeagueId < 0)
            continue;
        const CTournament* playoffs = CTournament::get(rules->PlayoffsTournament);
        ASSERT_NE(playoffs, nullptr) << rules->HistSeasonYear;
        // A season missing from the table gives 0 here. No bracket has 0 clubs, so the ASSERT
        // after the search reports it with the year.
        const int seeded = clubs.value({rules->HistLeagueId, int(rules->HistSeasonYear)});
        // Returns the end of the array when no bracket fits, which has to be ruled out before the
        // pointer is followed.
        const Bracket* bracket = std::find_if(std::begin(brackets), std::end(brackets),
                                              [seeded](const Bracket& b) { return b.clubs == seeded; });
        ASSERT_NE(bracket, std::end(brackets)) << rules->HistSeasonYear << ": " << seeded << " clubs";
        EXPECT_EQ(playoffs->m_iType, bracket->type) << rules->HistLeagueId << " " << rules->HistSeasonYear;
        EXPECT_EQ(playoffs->m_iFirstRound, bracket->firstRound) << rules->HistLeagueId << " " << rules->HistSeasonYear;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A damaged historical database: the load's message, and nothing of it left in the lists.
TEST(HistoricalDataDamage, LoadsNothingFromADamagedDatabase)
{
    // One kind of damage: its name for the trace, and the change made to the copied folder before
    // the load.
    struct Case {
        const char* name;
        std::function<void(const HistoricalFolder&)> damage;
    };
    // Reads a whole file, passes the bytes through the given change and writes the result back.
    // The file is closed in between and reopened with Truncate, so a shorter result leaves no old
    // bytes at the end.
    const auto rewrite = [](const QString& path, const std::function<QByteArray(const QByteArray&)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = change(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const Case cases[] = {
        {"absent", [](const HistoricalFolder& f) { QDir(historicalQuickStartFolder()).removeRecursively(); Q_UNUSED(f); }},
        {"another data version",
         [&](const HistoricalFolder& f) {
             // The file is emptied and gets nothing but another version text, written through
             // QDataStream as a stored string would be.
             QFile file(f.file(QStringLiteral("continents.dat")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             QDataStream out(&file);
             out << QStringLiteral("RKV-0.1.0");
         }},
        {"players cut short",
         [&](const HistoricalFolder& f) {
             // Cuts in the middle of the data: the beginning still reads well and the end runs out
             // during the load, so players already read have to be cleared again.
             rewrite(f.file(QStringLiteral("players.dat")), [](const QByteArray& b) { return b.left(b.size() / 2); });
         }},
        {"clubs over-counted",
         [&](const HistoricalFolder& f) {
             rewrite(f.file(QStringLiteral("teams.dat")), [](const QByteArray& b) {
                 QByteArray changed = b;
                 // ReadWrite starts at the first byte without emptying the array, so the write
                 // below replaces only the beginning and the rest of the file stays as it was.
                 QDataStream out(&changed, QIODevice::ReadWrite);
                 int32_t version = 0;
                 // The version is read from the untouched bytes and written back unchanged, so the
                 // load gets past it and fails on the count.
                 QDataStream in(b);
                 in >> version;
                 // Two 32-bit values, 8 bytes in all. The count becomes 2147483647, which a loader
                 // must not take as a size to reserve or a number of clubs to read.
                 out << version << int32_t(0x7fffffff);  // far more clubs than the file holds
                 return changed;
             });
         }},
        {"a missing club file", [](const HistoricalFolder& f) { QFile::remove(f.file(QStringLiteral("teams.dat"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a new copy with its own globals, so one kind of damage cannot carry
        // over to the next.
        HistoricalFolder folder;
        ASSERT_TRUE(folder.copied);
        c.damage(folder);
        // A failed load has to do three things: return false, leave an error text, and empty the
        // lists, also of whatever was read before the damage was met.
        EXPECT_FALSE(folder.db->LoadGame(true));
        EXPECT_FALSE(folder.db->LastError().isEmpty());
        EXPECT_TRUE(g_TeamList.isEmpty());
        EXPECT_TRUE(g_PlayerList.isEmpty());
        EXPECT_TRUE(g_LeagueList.isEmpty());
    }
}

}  // namespace
