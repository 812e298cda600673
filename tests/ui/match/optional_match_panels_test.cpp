// The live game's optional panels on a fixture game stepped by the engine: both lines panels with their links and a
// pulled goalie, the play-by-play text with its fourteen cards, the puck location with the skin's zone pictures and
// the tactic settings for a user at home, away and not playing, the rink's markers in a national teams' game; and a
// picture of them on the X server.
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/game_rink_box.h"
#include "ui/screens/match/panels/highlights_box.h"
#include "ui/screens/match/panels/game_text_box.h"
#include "ui/screens/match/panels/lines_box.h"
#include "ui/screens/match/panels/location_box.h"
#include "ui/screens/match/panels/tactic_settings_box.h"

#include "app/match/live_game_panels.h"
#include "app/match/on_ice_panels.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "services/skin_style.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kRowNames[kOnIceLineRows] = {"LeftWing", "Center", "RightWing", "LeftDefender", "RightDefender",
                                               "Goalie"};

class OptionalMatchPanels : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    OptionalMatchPanels() : m_previousSettings(g_CSettings), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSettings = &programSettings;
        manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->job = JOB_GM_HEAD_COACH;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = manager->id;
        start(0, 1, 23, true);
        steps(30);
    }
    ~OptionalMatchPanels() override
    {
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = m_previousManager;
        g_CSettings = m_previousSettings;
    }

    void steps(int count)
    {
        for (int i = 0; i < count && sim.clockSeconds != -1; ++i) {
            sim.penaltySituation();
            sim.manageBenchAway(false);
            sim.manageBenchHome(false);
            sim.putUnitsOnIce();
            sim.gameStep();
            if (sim.clockSeconds != -1)
                sim.afterStep(false);
        }
    }

    static QString rowName(int side, int row)
    {
        return (side == SIDE_HOME ? QStringLiteral("LineupHome") : QStringLiteral("LineupAway")) +
               QLatin1String(kRowNames[row]);
    }
    // Every row of both sides shows the engine's text, or "-" for an empty place.
    void expectRows(QWidget* box, OnIceLineForm form)
    {
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            const auto texts = onIceLineTexts(sim, side, form);
            for (int row = 0; row < kOnIceLineRows; ++row) {
                auto* label = box->findChild<GameLineupLabel*>(rowName(side, row));
                ASSERT_NE(label, nullptr) << rowName(side, row).toStdString();
                EXPECT_EQ(label->text(), texts[size_t(row)].isEmpty() ? QStringLiteral("-") : texts[size_t(row)])
                    << rowName(side, row).toStdString();
            }
        }
    }
    static void clickLink(QLabel* label)
    {
        ASSERT_NE(label, nullptr);
        QCoreApplication::processEvents();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() / 2, label->height() / 2));
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedProgramFolders folders;
    CSettings programSettings;
    CPersonal* manager = nullptr;

private:
    CSettings* m_previousSettings;
    int32_t m_previousManager;
};

TEST_F(OptionalMatchPanels, BothLinesPanelsShowThePlayersOnTheIceAndPassTheirLinksOn)
{
    QWidget host;
    host.resize(800, 420);
    LinesBox compact(&host);
    compact.setGeometry(0, 0, 640, 160);
    compact.createBox();
    NewLinesBox wide(&host);
    wide.setGeometry(0, 200, 780, 205);
    wide.createBox();
    host.show();
    for (QWidget* box : {static_cast<QWidget*>(&compact), static_cast<QWidget*>(&wide)}) {
        const QList<QLabel*> headers = box->findChildren<QLabel*>(QStringLiteral("GameHeader"));
        ASSERT_EQ(headers.size(), 2);
        EXPECT_EQ(headers.at(0)->text(), sim.awayTeam->GetFullName(-1).toUpper());
        EXPECT_EQ(headers.at(1)->text(), sim.homeTeam->GetFullName(-1).toUpper());
    }
    EXPECT_NE(wide.findChild<QLabel*>(QStringLiteral("Lineup_line")), nullptr);
    expectRows(&compact, OnIceLineForm::Compact);
    expectRows(&wide, OnIceLineForm::WithEnergies);

    // The lines move with the play.
    steps(25);
    compact.updateLines();
    wide.updateLines();
    expectRows(&compact, OnIceLineForm::Compact);
    expectRows(&wide, OnIceLineForm::WithEnergies);

    // A pulled away goalie: the extra attacker in his row, then a dash without one.
    CPlayer* goalie = sim.awayGoalie;
    CPlayer* extra = sim.playersOnIce[SIDE_AWAY][5];
    sim.awayGoalie = nullptr;
    sim.playersOnIce[SIDE_AWAY][5] = sim.playersOnIce[SIDE_AWAY][1];
    compact.updateLines();
    wide.updateLines();
    auto* compactGoalie = compact.findChild<GameLineupLabel*>(QStringLiteral("LineupAwayGoalie"));
    auto* wideGoalie = wide.findChild<GameLineupLabel*>(QStringLiteral("LineupAwayGoalie"));
    EXPECT_EQ(compactGoalie->text(), sim.playersOnIce[SIDE_AWAY][1]->GetGameLink(false));
    EXPECT_TRUE(wideGoalie->text().contains(QStringLiteral("(GF: "))) << wideGoalie->text().toStdString();
    sim.playersOnIce[SIDE_AWAY][5] = nullptr;
    compact.updateLines();
    wide.updateLines();
    EXPECT_EQ(compactGoalie->text(), "-");
    EXPECT_EQ(wideGoalie->text(), "-");
    sim.awayGoalie = goalie;
    sim.playersOnIce[SIDE_AWAY][5] = extra;
    compact.updateLines();
    wide.updateLines();

    // A click on a name asks for that player, from either panel.
    QSignalSpy compactLinks(&compact, SIGNAL(openLabelLink(QString)));
    QSignalSpy wideLinks(&wide, SIGNAL(openLabelLink(QString)));
    clickLink(compact.findChild<GameLineupLabel*>(QStringLiteral("LineupHomeCenter")));
    clickLink(wide.findChild<GameLineupLabel*>(QStringLiteral("LineupHomeGoalie")));
    ASSERT_EQ(compactLinks.count(), 1);
    EXPECT_EQ(compactLinks.at(0).at(0).toString(),
              QStringLiteral("player_game#%1").arg(sim.playersOnIce[SIDE_HOME][1]->GetId()));
    ASSERT_EQ(wideLinks.count(), 1);
    EXPECT_EQ(wideLinks.at(0).at(0).toString(), QStringLiteral("player_game#%1").arg(sim.homeGoalie->GetId()));
}

TEST_F(OptionalMatchPanels, ThePlayByPlayTextGrowsAndItsCardsFollowTheIce)
{
    QWidget host;
    GameTextBox box(&host);
    box.setGeometry(0, 0, 780, 600);
    box.createBox();
    EXPECT_EQ(box.objectName(), "GameBoxTransparent");
    const QList<PlayerInfoLabel*> cards = box.findChildren<PlayerInfoLabel*>();
    ASSERT_EQ(cards.size(), 14);
    EXPECT_EQ(cards.at(0)->objectName(), "GoalieAway");
    EXPECT_EQ(cards.at(7)->objectName(), "GoalieHome");
    EXPECT_EQ(cards.at(13)->objectName(), "CenterHome");
    EXPECT_EQ(box.findChild<PlayerInfoLabel*>(QStringLiteral("CenterHome"))->geometry(), QRect(95, 443, 101, 151));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("LeftWingAwayPos"))->text(), "LW");

    box.updateText(QStringLiteral("First line."));
    box.updateText(QStringLiteral("Second line."));
    EXPECT_EQ(box.textArea()->toPlainText(), "First line.\nSecond line.");
    EXPECT_TRUE(box.textArea()->isReadOnly());

    for (int round = 0; round < 2; ++round) {
        box.updatePlayerLabel();
        for (int side : {SIDE_AWAY, SIDE_HOME})
            for (int position = 0; position < CARD_POSITION_COUNT; ++position) {
                const QString name =
                    onIceCardName(position) + (side == SIDE_HOME ? QStringLiteral("Home") : QStringLiteral("Away"));
                SCOPED_TRACE(name.toStdString());
                const CPlayer* player = onIceCardPlayer(sim, side, position);
                auto* last = box.findChild<PlayerInfoTextLabel*>(name + QStringLiteral("Name"));
                auto* number = box.findChild<PlayerInfoTextLabel*>(name + QStringLiteral("Num"));
                auto* picture = box.findChild<QLabel*>(name + QStringLiteral("Pic"));
                ASSERT_TRUE(last && number && picture);
                EXPECT_EQ(last->text(), player ? player->GetLastName() : QStringLiteral("-"));
                EXPECT_EQ(number->text(), player ? QString::number(player->GetJerseyNumber()) : QStringLiteral("-"));
                if (!player) {
                    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());
                }
            }
        // The second round after more play, with the home net emptied.
        steps(20);
        sim.homeGoalie = nullptr;
    }
}

TEST_F(OptionalMatchPanels, ThePuckLocationShowsTheSkinsZonePictureOrNothing)
{
    // A skin with the rink and one lit zone only.
    const QString game = baseFolder(DUDA_APP_DATA) + QStringLiteral("/skins/default/game");
    ASSERT_TRUE(QDir().mkpath(game));
    QImage picture(54, 27, QImage::Format_ARGB32);
    picture.fill(Qt::cyan);
    ASSERT_TRUE(picture.save(game + QStringLiteral("/zone_rink.png")));
    ASSERT_TRUE(picture.save(game + QStringLiteral("/zone_07_active.png")));

    QWidget host;
    LocationBox box(&host);
    box.setGeometry(0, 0, 620, 340);
    sim.currentZone = 7;
    sim.puckCarrier = sim.playersOnIce[SIDE_HOME][1];
    box.createBox();
    auto* rink = box.findChild<QLabel*>(QStringLiteral("rink"));
    auto* zone = box.findChild<QLabel*>(QStringLiteral("zone"));
    auto* carrier = box.findChild<QLabel*>(QStringLiteral("game_puck_player"));
    ASSERT_TRUE(rink && zone && carrier);
    auto shown = [](QLabel* label) { return !label->pixmap(Qt::ReturnByValue).isNull(); };
    EXPECT_TRUE(shown(rink));
    EXPECT_TRUE(shown(zone));
    EXPECT_EQ(carrier->text(), QStringLiteral("Puck Player: ") + sim.puckCarrier->GetShortName());

    // Zone 8 has no picture; a zone past the rink none either; neither breaks the panel.
    sim.currentZone = 8;
    sim.puckCarrier = nullptr;
    box.updateLocation();
    EXPECT_FALSE(shown(zone));
    EXPECT_EQ(carrier->text(), "Puck Player : ");
    box.show_active_zone(30, false, true, false);
    EXPECT_FALSE(shown(zone));
    // A breakaway of the away side is zone 20 seen from the away end, of the home side zone 5; a line at the end of
    // a step with the home side holding the puck mirrors zone 18 to 7.
    ASSERT_TRUE(picture.save(game + QStringLiteral("/zone_05_active.png")));
    sim.possessionSide = SIDE_HOME;
    sim.stepPossession = SIDE_HOME;
    box.show_active_zone(3, false, false, true);
    EXPECT_TRUE(shown(zone));
    sim.stepPossession = SIDE_AWAY;
    box.show_active_zone(3, false, false, true);
    EXPECT_FALSE(shown(zone));
    box.show_active_zone(18, true, true, false);
    EXPECT_TRUE(shown(zone));

    // Without the skin's pictures the panel is built all the same, with empty pictures.
    QDir(game).removeRecursively();
    LocationBox bare(&host);
    bare.createBox();
    EXPECT_FALSE(shown(bare.findChild<QLabel*>(QStringLiteral("rink"))));
    EXPECT_FALSE(shown(bare.findChild<QLabel*>(QStringLiteral("zone"))));

    GameRinkBox view(&host);
    EXPECT_STREQ(view.metaObject()->className(), "GameRinkBox");
}

TEST_F(OptionalMatchPanels, TheTacticSettingsShowTheUsersUnitOnTheIce)
{
    QWidget host;
    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 1;
    sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 3;
    // The manager's club plays at home: his unit, the other values emptied.
    TacticSettingsBox box(&host);
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("GameHeader"))->text(), "TACTICS");
    EXPECT_EQ(box.findChildren<QLabel*>(QStringLiteral("GameNormal")).size(), 20);
    EXPECT_EQ(box.value(TacticSettingsBox::ROW_LINE)->text(), "2nd. Line");
    box.value(TacticSettingsBox::ROW_TEMPO)->setText(QStringLiteral("x"));
    box.updateBox();
    EXPECT_TRUE(box.value(TacticSettingsBox::ROW_TEMPO)->text().isEmpty());
    sim.strengthSituation = STRENGTH_5_ON_4;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
    box.updateBox(sim.playersOnIce[SIDE_HOME][0]);
    EXPECT_EQ(box.value(TacticSettingsBox::ROW_LINE)->text(), "1st PP 5 on 4");

    // A user away from home, or not in the game, sees the away side's unit.
    sim.strengthSituation = STRENGTH_5_ON_5;
    for (int team : {1, 3}) {
        manager->teamId = world.teams.at(team)->id;
        box.updateBox();
        EXPECT_EQ(box.value(TacticSettingsBox::ROW_LINE)->text(), "4th. Line") << team;
    }
    sim.awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = -1;
    box.updateBox();
    EXPECT_EQ(box.value(TacticSettingsBox::ROW_LINE)->text(), "None");
    // No manager at all.
    g_CurrentManagerIndex = -1;
    box.updateBox();
    EXPECT_EQ(box.value(TacticSettingsBox::ROW_LINE)->text(), "None");
}

TEST_F(OptionalMatchPanels, TheSkinsRinkMarkersTakeTheClubsColours)
{
    // The shipped skin's marker templates carry the markers the rink fills, so a marker shows its club's colours
    // (a template with other markers left the marker unstyled: white numbers on the white ice).
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    ASSERT_TRUE(readSubButtonFile(skin)) << skin.toStdString();
    const CTeam* team = sim.homeTeam;
    for (const QString* templ : {&programSettings.style_shot_marker, &programSettings.style_goal_marker,
                                 &programSettings.style_goal_marker_text}) {
        ASSERT_FALSE(templ->isEmpty());
        const QString style = markerStyle(*templ, team, templ != &programSettings.style_shot_marker);
        EXPECT_FALSE(style.contains(QLatin1Char('['))) << style.toStdString();
    }
    EXPECT_TRUE(markerStyle(programSettings.style_shot_marker, team, false).contains(team->GetPrimaryColor().name()));
    EXPECT_TRUE(markerStyle(programSettings.style_goal_marker_text, team, true).contains(team->GetTextColor().name()));
}

// In a national teams' game the game's team ids number the national teams: a shot's and a goal's marker on the rink
// takes the colours of the national team it was recorded for, not those of the club that has the same number.
TEST_F(OptionalMatchPanels, InANationalTeamsGameTheRinksMarkersTakeTheNationalTeamsColours)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    ASSERT_TRUE(readSubButtonFile(skin)) << skin.toStdString();
    ASSERT_TRUE(g_NationalTeamList.isEmpty());
    Game* game = sim.game;
    ASSERT_EQ(game->GetHomeTeamId(), 0);
    ASSERT_EQ(game->GetAwayTeamId(), 1);
    // The two sides as national teams numbered as the clubs are, in colours no club wears.
    std::unique_ptr<CTeam> nationals[2];
    const QColor colours[2][2] = {{QColor(0x12, 0x34, 0x56), QColor(0xfe, 0xdc, 0xba)},
                                  {QColor(0x65, 0x43, 0x21), QColor(0xab, 0xcd, 0xef)}};
    for (int i = 0; i < 2; ++i) {
        nationals[i] = std::make_unique<CTeam>();
        nationals[i]->id = i;
        nationals[i]->teamType = TEAM_TYPE_NATIONAL;
        nationals[i]->primaryColour = colours[i][0];
        nationals[i]->textColour = colours[i][1];
        g_NationalTeamList.append(nationals[i].get());
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(world.teams.at(i)->GetPrimaryColor(), colours[i][0]);
    game->m_nType = GAME_NATIONAL_TOURNAMENT;
    // A shot of each side and a goal of each side.
    GameEvent events[4];
    for (int i = 0; i < 4; ++i) {
        events[i].m_nKind = i < 2 ? 1 : 2;
        events[i].m_nPeriod = 1;
        events[i].m_nTeamId = uint16_t(i % 2);
        events[i].m_nDetail1 = uint16_t(100 + 60 * i);
        events[i].m_nDetail2 = 150;
    }
    const QList<GameEvent*> shown = game->m_lShownHighlights;
    game->m_lShownHighlights = {&events[0], &events[1], &events[2], &events[3]};

    QWidget host;
    GameFieldBox field(&host);
    field.setGeometry(0, 0, 640, 320);
    field.show_shots();
    const QList<GameFlagLabel*> markers = field.findChildren<GameFlagLabel*>(QStringLiteral("GameFlag"));
    EXPECT_EQ(markers.size(), 4);
    // (No assertion returns before the lists are put back below.)
    for (GameFlagLabel* marker : markers) {
        const int index = marker->property("playIndex").toInt();
        SCOPED_TRACE(index);
        const int side = index % 2;
        EXPECT_TRUE(marker->styleSheet().contains(colours[side][0].name())) << marker->styleSheet().toStdString();
        EXPECT_FALSE(marker->styleSheet().contains(world.teams.at(side)->GetPrimaryColor().name()))
            << "the club's colours";
        if (index >= 2) {
            // A goal's number is written in the side's text colour.
            auto* number = marker->findChild<QLabel*>();
            EXPECT_TRUE(number && number->styleSheet().contains(colours[side][1].name()));
        }
    }
    game->m_lShownHighlights = shown;
    game->m_nType = GAME_REGULAR_SEASON;
    g_NationalTeamList.clear();
}

TEST(LiveGameSkinPictures, TheShippedSkinHasEveryPictureTheLivePanelsRead)
{
    const QString skin =
        rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default/");
    QStringList files;
    for (bool goal : {false, true})
        for (bool home : {false, true})
            files << highlightFlagFile(skin, goal, home);
    files << skin + QStringLiteral("icons/player_status_hot.png") << skin + QStringLiteral("icons/player_status_cold.png")
          << skin + QStringLiteral("game/rink.png") << skin + QStringLiteral("game/zone_rink.png")
          << skin + QStringLiteral("game/active_zone.png");
    for (int zone = 1; zone <= 24; ++zone)
        files << skin + QStringLiteral("game/") + puckLocationPicture(zone);
    for (const QString& file : files) {
        const QImage picture(file);
        EXPECT_FALSE(picture.isNull()) << file.toStdString();
    }
    // The lit zones cover the whole small rink, so each lies exactly on it.
    EXPECT_EQ(QImage(skin + QStringLiteral("game/zone_07_active.png")).size(),
              QImage(skin + QStringLiteral("game/zone_rink.png")).size());
    EXPECT_EQ(QImage(skin + QStringLiteral("game/rink.png")).size(), QSize(640, 320));
}

class OptionalMatchPanelsOnX : public OptionalMatchPanels
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(OptionalMatchPanelsOnX, TheOptionalPanelsWithTheSkinsPictures)
{
    const QString skin = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    ASSERT_TRUE(readSubButtonFile(skin));
    // The panels read the skin's pictures from the data folder: the built one.
    const QString data = baseFolder(DUDA_APP_DATA);
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/skins/default/game")));
    for (const QString& name : QDir(skin + QStringLiteral("/game")).entryList(QDir::Files))
        QFile::copy(skin + QStringLiteral("/game/") + name, data + QStringLiteral("/skins/default/game/") + name);
    for (const QSize size : {QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        QWidget host;
        host.setObjectName(QStringLiteral("HomeScreen"));
        host.resize(size);
        host.setStyleSheet(QStringLiteral("QWidget#HomeScreen { background-color: #0b0e12; }"));
        LinesBox lines(&host);
        lines.setGeometry(10, 10, 640, 160);
        lines.createBox();
        NewLinesBox wide(&host);
        wide.setGeometry(10, 180, 780, 205);
        wide.createBox();
        TacticSettingsBox tactics(&host);
        tactics.setGeometry(800, 10, 232, 270);
        LocationBox location(&host);
        location.setGeometry(10, 395, 620, 340);
        sim.puckCarrier = sim.playersOnIce[SIDE_HOME][1];
        location.createBox();
        // The play-by-play text and its cards on a window of their own.
        QWidget textHost;
        textHost.setObjectName(QStringLiteral("HomeScreen"));
        textHost.resize(size);
        textHost.setStyleSheet(host.styleSheet());
        GameTextBox text(&textHost);
        text.setGeometry(10, 10, 780, 600);
        text.createBox();
        for (int i = 0; i < 6; ++i)
            text.updateText(QStringLiteral("%1:%2 The puck goes deep into the zone.").arg(19 - i).arg(i * 7 % 60, 2, 10,
                                                                                                         QLatin1Char('0')));
        text.updatePlayerLabel();
        // The rink with the game's shots and the zone ring at centre ice, beside the highlights with their flags.
        steps(60);
        GameFieldBox field(&textHost);
        field.setGeometry(800, 10, 640, 320);
        HighlightsBox highlights(&textHost);
        highlights.setGeometry(800, 340, 300, 540);
        highlights.addHighlights();
        highlights.updateHighlights();
        field.show_shots();
        field.show_active_zone(11, false, true, false, 10, 0, true, true);
        qApp->setStyleSheet(sheet);
        host.show();
        textHost.show();
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString base = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/optional_match_panels_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(host.grab().save(base + ".png"));
        EXPECT_TRUE(textHost.grab().save(base + "_text.png"));
        for (QWidget* panel : {static_cast<QWidget*>(&lines), static_cast<QWidget*>(&wide),
                               static_cast<QWidget*>(&tactics), static_cast<QWidget*>(&location),
                               static_cast<QWidget*>(&text)}) {
            QStringList problems = rkv_test::layoutProblems(panel);
            // The tactic values other than the line have nothing to show yet.
            if (panel == &tactics)
                problems = problems.filter(QRegularExpression(QStringLiteral("^(?!.*empty text label)")));
            // An empty place's card has no portrait.
            if (panel == &text)
                problems = problems.filter(QRegularExpression(QStringLiteral("^(?!.*Pic\" .*empty text label)")));
            EXPECT_TRUE(problems.isEmpty()) << panel->metaObject()->className() << problems.join('\n').toStdString();
        }
    }
    qApp->setStyleSheet(QString());
}

}  // namespace
