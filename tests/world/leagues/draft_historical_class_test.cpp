// The entry draft of a historical game on the fixture world: who of the historical players file joins the
// world, where, with which names, and the pool built afterwards; a missing or damaged file adds nobody.
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

CPlayer* findByKey(const QString& key)
{
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && p->HistoricalId == key)
            return p;
    return nullptr;
}

int countByKey(const QString& key)
{
    int n = 0;
    for (const CPlayer* p : qAsConst(g_PlayerList))
        n += p && p->HistoricalId == key ? 1 : 0;
    return n;
}

class HistoricalDraftClass : public ::testing::Test
{
protected:
    HistoricalDraftClass() : world(4, 1985), db(QStringLiteral("HistoricalDraftClass.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        db.m_bStorylinesOn = false;
        previousSettings = g_GameSettings;
        g_GameSettings = &settings;
    }
    ~HistoricalDraftClass() override
    {
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        g_DATABASE = previousDatabase;
        g_GameSettings = previousSettings;
        QFile::remove(playersFile());
    }

    void SetUp() override
    {
        g_WorldState->game_mode = 2;
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Entry Draft");
        draft->m_nRounds = 2;
        draft->m_Date = QDate(2020, 6, 25);
        draft->m_nCutoffMonth = 9;
        draft->m_nCutoffDay = 15;
        draft->m_iMinimumAgeOne = 18;
        draft->m_iMaximumAgeOne = 19;
        g_DraftList.append(draft);
        world.league->m_iDraftIndex = 0;
        ASSERT_TRUE(QDir().mkpath(historicalQuickStartFolder()));
    }

    static QString playersFile() { return QDir(historicalQuickStartFolder()).filePath(QStringLiteral("players.dat")); }

    // A real player of the data: generated, then taken out of the world again for the file.
    CPlayer* historical(const QString& key, int bornYear, QList<int> seasons)
    {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, 4, 5, 18);
        g_PlayerList.removeLast();
        p->HistoricalId = key;
        p->teamId = -1;
        p->FranchiseId = -1;
        p->birthDate = QDate(bornYear, 3, 1);
        for (int year : seasons) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(year);
            line->teamId = 7;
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

    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    GameSettings settings;
    GameSettings* previousSettings = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> file;
};

// Who joins in 2020: due next season (a line for 2021, or with the career-years option the debut year 2021),
// born before 2020, not yet in the world under his key.
TEST_F(HistoricalDraftClass, DuePlayersJoinOnceAndEnterThePool)
{
    struct Case {
        const char* key;
        int born;
        QList<int> seasons;
        uint16_t debut;
        bool byCareerYears;
        bool joins;
    };
    const Case cases[] = {
        {"h-next", 2002, {2021, 2022}, 0, false, true},
        {"h-past", 2002, {2019, 2020}, 0, false, false},
        {"h-born-now", 2020, {2021}, 0, false, false},
        {"h-debut", 2002, {}, 2021, true, true},
        {"h-debut-lines", 2002, {2021}, 2024, true, false},
        {"h-active", 2002, {2021}, 0, false, false},   // the world has an active player with this key
        {"h-retired", 2002, {2021}, 0, false, false},  // ... and a retired one with this
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CPlayer* active = world.addFictionalPlayer(nullptr, 0, 4, 5, 25);
        active->HistoricalId = QStringLiteral("h-active");
        auto* retired = new CPlayer;
        retired->HistoricalId = QStringLiteral("h-retired");
        retired->retired = true;
        g_RetiredPlayerList.append(retired);

        CPlayer* h = historical(QString::fromLatin1(c.key), c.born, c.seasons);
        h->HistDebutYear = c.debut;
        settings.hist_draft_classes = c.byCareerYears;
        writeFile();
        const int before = countByKey(QString::fromLatin1(c.key));
        const QList<CPlayer*> inWorld = g_PlayerList;

        draft->createHistoricalDraftClass(world.league);

        CPlayer* joined = nullptr;
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p && p->HistoricalId == QLatin1String(c.key) && !inWorld.contains(p))
                joined = p;
        EXPECT_EQ(joined != nullptr, c.joins);
        EXPECT_EQ(countByKey(QString::fromLatin1(c.key)), before + (c.joins ? 1 : 0));
        if (joined) {
            EXPECT_EQ(g_PlayerList.at(joined->id), joined);
            EXPECT_TRUE(joined->SkaterSeasonLines.isEmpty());
            EXPECT_TRUE(joined->Contracts.isEmpty());
            EXPECT_TRUE(joined->DraftHistory.isEmpty());
            EXPECT_TRUE(draft->m_lPool.contains(joined));
            EXPECT_EQ(joined->GetLeagueRightsTeam(world.league->m_iId), RIGHTS_NOBODY);
            // Remove him again so that the next case starts from the same world.
            g_PlayerList[joined->id] = nullptr;
            delete joined;
        }
        g_PlayerList.removeAll(nullptr);
        g_PlayerList.removeAll(active);
        delete active;
        g_RetiredPlayerList.removeAll(retired);
        delete retired;
        EXPECT_EQ(draft->m_nPicksPerRound, 4);
        EXPECT_EQ(draft->m_lPickValues.size(), 8);
    }
}

TEST_F(HistoricalDraftClass, ADeadSlotIsReusedAndAKeyListedTwiceEntersOnce)
{
    CPlayer* dead = world.addFictionalPlayer(nullptr, 0, 4, 5, 30);
    dead->playerFlag = true;
    dead->retired = true;
    const int slot = dead->id;
    historical(QStringLiteral("h-twice"), 2002, {2021});
    historical(QStringLiteral("h-twice"), 2002, {2021});
    writeFile();
    const int size = g_PlayerList.size();

    draft->createHistoricalDraftClass(world.league);

    EXPECT_EQ(countByKey(QStringLiteral("h-twice")), 1);
    ASSERT_NE(findByKey(QStringLiteral("h-twice")), nullptr);
    EXPECT_EQ(findByKey(QStringLiteral("h-twice"))->id, slot);
    EXPECT_EQ(g_PlayerList.size(), size);
}

TEST_F(HistoricalDraftClass, MissingNamesGetTheDefaultsAndANullNickNameIsNone)
{
    auto* nullNick = new NameEntry;
    nullNick->name = QStringLiteral("NULL");
    nullNick->isNickName = true;
    g_NameTable.append(nullNick);
    nullNick->id = g_NameTable.size() - 1;

    CPlayer* h = historical(QStringLiteral("h-names"), 2002, {2021});
    h->firstNameId = 1 << 20;  // beyond the table
    h->lastNameId = -5;
    h->nickNameId = nullNick->id;
    writeFile();

    draft->createHistoricalDraftClass(world.league);

    CPlayer* joined = findByKey(QStringLiteral("h-names"));
    ASSERT_NE(joined, nullptr);
    ASSERT_NE(joined->firstName, nullptr);
    ASSERT_NE(joined->lastName, nullptr);
    EXPECT_EQ(joined->firstName->name, QStringLiteral("Jim"));
    EXPECT_EQ(joined->lastName->name, QStringLiteral("Unknown"));
    EXPECT_EQ(joined->nickName, nullptr);
    EXPECT_EQ(joined->nickNameId, 0);
    EXPECT_EQ(g_NameTable.value(joined->firstNameId), joined->firstName);
}

// Without a readable file nobody joins; the pool is the world's own eligible players.
TEST_F(HistoricalDraftClass, AMissingOrDamagedFileAddsNobody)
{
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        QFile::remove(playersFile());
        if (variant == 1) {
            QFile f(playersFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a players file at all");
        } else if (variant == 2) {
            // A count far beyond the records that follow.
            QFile f(playersFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            QDataStream out(&f);
            out << CPlayer::kRecordVersion << int32_t(50000000);
        }
        CPlayer* prospect = world.addFictionalPlayer(nullptr, 0, 4, 5, 18);
        prospect->teamId = -1;
        prospect->FranchiseId = -1;
        prospect->birthDate = QDate(2002, 3, 1);
        const int size = g_PlayerList.size();

        draft->createHistoricalDraftClass(world.league);

        EXPECT_EQ(g_PlayerList.size(), size);
        EXPECT_TRUE(draft->m_lPool.contains(prospect));
    }
}

// The file's club fields name clubs of the history; in this world they may name any club. An arrival of the class
// comes without a club: he is in the pool, and nobody's organisation counts him before a club drafts him.
TEST_F(HistoricalDraftClass, AnArrivalComesWithoutTheFilesClub)
{
    CTeam* named = world.teams.at(1);
    CPlayer* h = historical(QStringLiteral("h-club"), 2002, {2021});
    h->FranchiseId = named->id;
    h->teamId = named->id;
    h->SignedTeam = named->id;
    writeFile();

    draft->createHistoricalDraftClass(world.league);

    CPlayer* joined = findByKey(QStringLiteral("h-club"));
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->FranchiseId, -1);
    EXPECT_EQ(joined->teamId, -1);
    EXPECT_EQ(joined->SignedTeam, -1);
    EXPECT_FALSE(named->franchiseRoster.contains(joined));
    EXPECT_TRUE(draft->m_lPool.contains(joined));
}

// The historical world's players carry no draft rows, so a young player of a club has no rights in its league:
// belonging to a club of the league keeps him out of its draft all the same; a club of another league does not.
TEST_F(HistoricalDraftClass, APlayerOfAClubOfTheLeagueStaysOutOfItsPool)
{
    CLeague* juniors = world.addLeague(1);
    CTeam* own = world.teams.at(0);
    CTeam* junior = world.teams.last();
    ASSERT_EQ(junior->leagueId, juniors->m_iId);
    struct Case {
        const char* name;
        CTeam* organisation;
        CTeam* playsFor;
        bool inPool;
    };
    const Case cases[] = {
        {"on a club of the league", own, own, false},
        {"of a club of the league, playing elsewhere", own, junior, false},
        {"playing for a club of the league without an organisation", nullptr, own, false},
        {"of a junior club", junior, junior, true},
        {"without a club", nullptr, nullptr, true},
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, 4, 5, 18);
        p->FranchiseId = c.organisation ? c.organisation->id : -1;
        p->teamId = c.playsFor ? c.playsFor->id : -1;
        p->birthDate = QDate(2002, 3, 1);
        p->DraftHistory.clear();
        players.append(p);
    }
    QFile::remove(playersFile());

    draft->createHistoricalDraftClass(world.league);

    for (int i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(players.at(i)->GetLeagueRightsTeam(world.league->m_iId), RIGHTS_NOBODY);
        EXPECT_EQ(draft->m_lPool.contains(players.at(i)), cases[i].inPool);
    }
}

}  // namespace
