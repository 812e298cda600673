// The opening world's playoff trophies: the started game's folder holds the pictures its brackets look up.
#include "database/trophy_pictures.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/leagues/league.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

TEST(OpeningDayTrophyPictures, EveryLeagueAndTheNationalTournamentsFindADrawnTrophy)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20170815);

    // The national tournaments' brackets take the generic picture.
    const QString generic = playoffTrophyPicturePath(nullptr);
    ASSERT_FALSE(generic.isEmpty());
    EXPECT_EQ(QFileInfo(generic).fileName(), QStringLiteral("po_trophy.png"));
    const QImage genericImage(generic);
    ASSERT_FALSE(genericImage.isNull()) << qPrintable(generic);
    EXPECT_EQ(genericImage.size(), QSize(300, 324));

    // Each league with a logo finds its own trophy, a real picture.
    int own = 0;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        QString logo;
        league->GetLogoFileName(logo, false);
        const QString path = playoffTrophyPicturePath(league);
        ASSERT_FALSE(path.isEmpty()) << qPrintable(logo);
        if (logo.isEmpty())
            continue;
        EXPECT_EQ(QFileInfo(path).fileName(), logo + QStringLiteral("_po_trophy.png"));
        EXPECT_FALSE(QImage(path).isNull()) << qPrintable(path);
        ++own;
    }
    EXPECT_GT(own, 0);
}

}  // namespace
