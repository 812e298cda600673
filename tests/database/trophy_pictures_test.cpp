// The playoff trophy picture of a league: its own, the generic one, or none, found in the open game's folder.
#include "database/trophy_pictures.h"

#include "database/database.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "world/leagues/league.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>
#include <memory>

// Walks one league through playoffTrophyPicturePath by adding picture files one at a time: with no
// file the path is empty, po_trophy.png alone serves both the league and a null league, and a file
// carrying the league's name then wins for that league only. Each step builds on the files of the
// step before, so the order matters.
TEST(TrophyPictures, TheLeaguesOwnTrophyThenTheGenericOneThenNone)
{
    rkv_test::ScopedProgramFolders folders;
    EXPECT_TRUE(playoffTrophyPicturePath(nullptr).isEmpty());  // no game open

    auto db = std::make_unique<DATABASE>(QStringLiteral("Trophy Game.lg"));
    g_DATABASE = db.get();
    db->CreateGameFolders();
    ASSERT_NE(db->m_pGameDir, nullptr);
    const QDir trophies(db->m_pGameDir->filePath(QStringLiteral("graphics/trophy_pics")));
    ASSERT_TRUE(QDir().mkpath(trophies.path()));
    CLeague league;
    league.m_sName = QStringLiteral("Northern Circuit");
    EXPECT_TRUE(playoffTrophyPicturePath(&league).isEmpty());

    const QString generic = trophies.filePath(QStringLiteral("po_trophy.png"));
    ASSERT_TRUE(rkv_test::writePng(&trophies, QStringLiteral("po_trophy.png"), QColor(Qt::yellow)));
    EXPECT_EQ(playoffTrophyPicturePath(nullptr), generic);
    EXPECT_EQ(playoffTrophyPicturePath(&league), generic);

    // "Northern Circuit" becomes northern_circuit in the file name: lower case, with an underscore
    // for the space.
    const QString own = trophies.filePath(QStringLiteral("northern_circuit_po_trophy.png"));
    ASSERT_TRUE(rkv_test::writePng(&trophies, QStringLiteral("northern_circuit_po_trophy.png"), QColor(Qt::gray)));
    EXPECT_EQ(playoffTrophyPicturePath(&league), own);
    EXPECT_EQ(playoffTrophyPicturePath(nullptr), generic);  // the generic picture for the national tournaments

    // With both files gone the path is empty again, so an earlier answer is not remembered.
    QFile::remove(generic);
    QFile::remove(own);
    EXPECT_TRUE(playoffTrophyPicturePath(&league).isEmpty());
    g_DATABASE = nullptr;
}
