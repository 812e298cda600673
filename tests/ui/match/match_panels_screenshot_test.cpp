// The four match panels of the live game on the X server, in the skin, at their places on the live game screen: a
// picture for people to look at and the structural layout check.
#include "ui/match/match_panels_world.h"

#include "services/skin_style.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/game_text_box_small.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MatchPanelsOnX : public ::testing::Test, protected rkv_test::MatchPanelsWorld
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(MatchPanelsOnX, TheScoreboardTickerHighlightsAndLineSelectionAtTheirPlaces)
{
    rkv_test::ConnectionGuard guard;
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    ASSERT_TRUE(readSubButtonFile(skin));
    qApp->setStyleSheet(loadStyleSheet(skin));

    startGame(1234);
    sim.homeTeam->primaryColour = QColor("#0b3d91");
    sim.homeTeam->textColour = QColor("#ffffff");
    sim.awayTeam->primaryColour = QColor("#c8102e");
    sim.awayTeam->textColour = QColor("#ffd700");
    // Crests of their own: a shield in the club's colours with its initial.
    for (CTeam* team : {sim.homeTeam, sim.awayTeam}) {
        QImage crest(120, 120, QImage::Format_ARGB32_Premultiplied);
        crest.fill(Qt::transparent);
        QPainter painter(&crest);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shield;
        shield.moveTo(10, 10);
        shield.lineTo(110, 10);
        shield.lineTo(110, 60);
        shield.quadTo(110, 100, 60, 115);
        shield.quadTo(10, 100, 10, 60);
        shield.closeSubpath();
        painter.fillPath(shield, team->primaryColour);
        painter.setPen(QPen(team->textColour, 5));
        painter.drawPath(shield);
        QFont font = painter.font();
        font.setPixelSize(56);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(10, 10, 100, 95), Qt::AlignCenter, team->GetFullName(-1).left(1));
        painter.end();
        team->logo = std::make_unique<QImage>(crest);
    }
    // Into the game until a penalty runs, with a few events and a goal behind it where the game gives one.
    stepUntil([&] { return sim.game->m_lEvents.size() >= 12 && penalised() != nullptr; });
    ASSERT_NE(sim.clockSeconds, -1);
    // The text templates of the play-by-play lines are not part of the fixture; the ticker shows a line of ours.
    const QString line = QStringLiteral("%1 carries the puck over the blue line").arg(sim.homeTeam->GetFullName(-1));

    for (const QSize& size : {QSize(1280, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const int w = size.width();
        const int h = size.height();
        const int margin = (w - 1280) / 2;
        QWidget host;
        host.setObjectName(QStringLiteral("Background"));
        host.resize(size);
        // The live game screen's own background lies behind the panels.
        host.setStyleSheet(QStringLiteral("QWidget#Background { background-color: #12161c; }"));
        auto* board = new BoxScoreBox(&host);
        board->setGeometry(margin + 5, 40, 780, 150);
        auto* ticker = new GameTextBoxSmall(&host);
        ticker->setGeometry(5, h - 50, w - 10, 45);
        ticker->createBox();
        auto* column = new PlayByPlayBox(&host);
        column->setGeometry(5, 195, w / 2, h - 45 - 205);
        column->createBox();
        auto* lines = new SelectLinesBox(&host);
        lines->setGeometry(w / 2 + 10, 195, w - w / 2 - 15, h - 155 - 45 - 210);
        lines->createBox();

        board->UpdateBoxScore();
        board->UpdateBoxScoreTime(sim.clockSeconds);
        ticker->updateText(line, false, true, sim.currentActionKind, sim.possessionSide == SIDE_HOME,
                           sim.stepPossession == SIDE_HOME);
        column->addHighlights();
        column->addStoppage(sim.currentActionKind == 6 ? 6 : 14);
        lines->disableCheckboxes(false);
        lines->findChild<QCheckBox*>(QStringLiteral("off_line_2"))->setChecked(true);
        lines->findChild<QCheckBox*>(QStringLiteral("def_line_4"))->setChecked(true);

        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        EXPECT_EQ(column->eventsShown(), sim.game->m_lEvents.size());
        const QPixmap picture = host.grab();
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/match_panels_%1x%2.png").arg(w).arg(h);
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(&host);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        sim.game->m_lShownHighlights.clear();
    }
    qApp->setStyleSheet(QString());
}
