// The profile page: its boxes, the scouting texts, the heat map, the happiness rows (laid out apart), the injury
// status, the chemistry partners, the position ratings and the recent seasons, for the traded skater, the goalie
// and the retired player, and empty boxes for ids that name nobody; then its pictures under X.
#include "app/player/player_profile_summary.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/concern.h"
#include "world/injury_type.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

namespace {

using rkv_test::ProfilePagesTest;

// Fixture for the profile page tests. The players in fx are prepared first and the page is opened
// afterwards, since it is filled from them at that moment; the tests then look up labels by name.
// boxHolding() finds a box through a label inside it, and concern() registers happiness causes in
// the global list. These are removed again in TearDown(), so each test leaves that list as it was.
class ProfilePage : public ProfilePagesTest
{
protected:
    // The concerns leave the global list before they are deleted, so that it never holds a pointer
    // to freed memory. The base class cleans up last.
    void TearDown() override
    {
        for (Concern* concern : qAsConst(concerns))
            g_ConcernList.removeOne(concern);
        qDeleteAll(concerns);
        ProfilePagesTest::TearDown();
    }
    // Null if there is no such label or if its parent is not a BackgroundLabel.
    BackgroundLabel* boxHolding(const QString& childName) const
    {
        const QLabel* child = label(childName);
        return child ? qobject_cast<BackgroundLabel*>(child->parentWidget()) : nullptr;
    }
    // The game log and history tables carry this object name too, so use it on a screen opened at
    // the profile page.
    Table* recentTable() const { return screen->findChild<Table*>(QStringLiteral("NoHover")); }
    // Returns the new entry's index in g_ConcernList, which is what HappinessModifiers stores. The
    // index holds only while no earlier entry is removed from the list.
    uint16_t concern(const QString& name, int happiness)
    {
        auto* c = new Concern;
        c->category = name;
        c->description = name + QStringLiteral(" (why)");
        c->happinessChange = happiness;
        g_ConcernList.append(c);
        concerns.append(c);
        return uint16_t(g_ConcernList.size() - 1);
    }

    QList<Concern*> concerns;
};

TEST_F(ProfilePage, TheTradedSkatersSummary)
{
    CPlayer* skater = fx.skater;
    skater->ProneHead = 3;
    skater->ProneTorso = 9;
    skater->ProneLeg = 17;
    skater->ProneArm = 5;
    skater->SetPositionRating(POSITION_CENTRE, 0, 20);
    const uint16_t happy = concern("Playing Time", 4), sad = concern("Wrong Level", -3);
    // A flat list of pairs, each a concern's index followed by a number. The count is that of the
    // pairs: four values, count 2.
    skater->HappinessModifiers = {happy, 30, sad, 30};
    skater->HappinessModifierCount = 2;
    CPlayer* mate = fx.world.rosterOf(fx.club0).at(5);
    // The same mate twice with different values: 70 gets a row and reads Very Good, while 20 is
    // too low to be listed, so the second row stays hidden.
    skater->LineChemistry = {{mate, 70}, {mate, 20}};
    scout(skater, 0.0, 3);

    // Everything above has to be set before this call, which builds and fills the page.
    open(fx.skaterId, false, PlayerInfoScreen::ProfilePage);
    // Its boxes shown, the ratings page's hidden.
    for (const char* name : {"StatusVal", "heat_map_head", "CsInfo", "ReportInfo", "ContentmentPos1", "Chemistry_1",
                             "Rating_Goalie_Profile"})
        EXPECT_TRUE(shown(boxHolding(QLatin1String(name)))) << name;
    // The ratings page has position labels of its own, named without the ending _Profile. Its
    // boxes must stay hidden here.
    EXPECT_FALSE(shown(boxHolding(QStringLiteral("Rating_Goalie"))));
    EXPECT_FALSE(shown(boxHolding(QStringLiteral("Rating_Screening"))));

    EXPECT_EQ(label("CsInfo")->text(), "Not Scouted");
    // This is the level 3 given to scout() above.
    EXPECT_EQ(label("ReportInfo")->text(), "Scouting Level B");
    for (const char* star : {"AbilityImageCO", "PotentialImageCO", "AbilityImageCS", "PotentialImageCS",
                             "AbilityImage", "PotentialImage"})
        EXPECT_TRUE(shown(screen->findChild<StarLabelBig*>(QLatin1String(star)))) << star;

    EXPECT_EQ(label("StatusVal")->text(), "Ok");
    EXPECT_EQ(label("StatusVal")->styleSheet(), "QLabel { color : green; }");
    EXPECT_EQ(label("_DiagnosisVal")->text(), "-");
    // Without an injury this caption reads Status in place of a recovery time.
    EXPECT_EQ(label("_RecoveryTime")->text(), "Status");

    EXPECT_EQ(label("ContentmentPos1")->text(), "Playing Time");
    EXPECT_EQ(label("ContentmentPos1")->toolTip(), "Playing Time (why)");
    EXPECT_EQ(label("ContentmentNeg1")->text(), "Wrong Level");
    // There is only one good concern, so the second row is hidden instead of showing an empty
    // text.
    EXPECT_FALSE(shown(label("ContentmentPos2")));

    EXPECT_TRUE(label("Chemistry_1")->text().contains(mate->GetFullName()));
    EXPECT_EQ(label("ChemistryVal_1")->text(), "Very Good");
    EXPECT_FALSE(shown(label("Chemistry_2")));

    EXPECT_EQ(label("Rating_Center_Profile")->text(), "Center *");
    EXPECT_EQ(label("RatingVal_Center_Profile")->text(), "20");
    EXPECT_TRUE(shown(label("RatingBar_Center_Profile")));
    EXPECT_TRUE(label("RatingVal_Center")->text().isEmpty());  // the ratings page's copy is not filled

    // Regular seasons 2018, 2019 and 2020 twice (one row per club), oldest first, with their links.
    Table* table = recentTable();
    ASSERT_NE(table, nullptr);
    // Three seasons make four rows, because the season of the trade has one for each club.
    ASSERT_EQ(table->topLevelItemCount(), 4);
    EXPECT_EQ(table->headerItem()->text(11), "ATOI");
    EXPECT_EQ(table->topLevelItem(0)->text(0), "2018/19");
    EXPECT_EQ(table->topLevelItem(0)->data(4, Qt::DisplayRole).toInt(), 78);
    auto* team = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(3), 2));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->objectName(), "table_click");
    // Row 3 is the later half of the 2020 season, so the link names the club he was traded to, and
    // the season after the underscore.
    EXPECT_TRUE(team->text().startsWith(QStringLiteral("<a href=Team#%1_2020 ").arg(fx.club0->id)));
    // The name is drawn by the label alone. A text in the item as well would be painted beneath
    // it.
    EXPECT_TRUE(table->topLevelItem(3)->text(2).isEmpty());
}

TEST_F(ProfilePage, TheHeatMapFollowsTheTendencies)
{
    // The four values lie on both sides of two limits: 4 and 5 around the first picture, 16 and 17
    // around the step from level 3 to 4.
    fx.skater->ProneHead = 4;
    fx.skater->ProneTorso = 5;
    fx.skater->ProneLeg = 16;
    fx.skater->ProneArm = 17;
    // The skin of the built data folder.
    const QStringList folders = g_FolderList;
    // The list is filled with empty entries first, because writing through an index needs the
    // entry to exist. Only the data folder is then set, and this must happen before the page is
    // opened and loads its pictures.
    g_FolderList = QStringList{QString(), QString(), QString(), QString(), QString(), QString()};
    g_FolderList[DUDA_APP_DATA] = rkv_test::ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data");
    open(fx.skaterId, false, PlayerInfoScreen::ProfilePage);
    // Below 5 no picture; level 1 for 5, 3 for 16, 4 for 17, each the skin's picture of its part and level.
    EXPECT_TRUE(label("heat_map_head")->pixmap(Qt::ReturnByValue).isNull());
    const std::pair<const char*, const char*> parts[] = {
        {"heat_map_torso", "in_torso_1.png"}, {"heat_map_legs", "in_legs_3.png"}, {"heat_map_arms", "in_arms_4.png"}};
    for (const auto& part : parts) {
        // Returned by value, a label without a picture gives a null pixmap and not a null pointer.
        const QImage shown = label(QLatin1String(part.first))->pixmap(Qt::ReturnByValue).toImage();
        const QImage skin(skinPath() + QStringLiteral("images/") + QLatin1String(part.second));
        ASSERT_FALSE(skin.isNull()) << part.second;
        // Images of different formats never compare equal in Qt, so both sides are brought to one
        // format and only the pixels decide.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), skin.convertToFormat(QImage::Format_ARGB32))
            << part.first;
    }
    EXPECT_FALSE(label("RatingBg_Center_Profile")->pixmap(Qt::ReturnByValue).isNull());
    // The pictures are loaded by now, so the saved folders can go back in place for the tests that
    // follow.
    g_FolderList = folders;
    // The five layers lie on one another, the background first; the legend beside them.
    const QRect figure = label("heat_map_bg")->geometry();
    for (const char* part : {"heat_map_head", "heat_map_torso", "heat_map_legs", "heat_map_arms"})
        EXPECT_EQ(label(QLatin1String(part))->geometry(), figure) << part;
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(label(QStringLiteral("heat_map_level%1").arg(i)), nullptr) << i;
}

TEST_F(ProfilePage, TheHappinessRowsLieApart)
{
    // Good and bad concerns are entered in turn, five of each, which is one more than a side has
    // rows for.
    QList<uint16_t> kinds;
    for (int i = 0; i < 5; ++i)
        kinds << concern(QStringLiteral("Good %1").arg(i), 2) << concern(QStringLiteral("Bad %1").arg(i), -2);
    fx.skater->HappinessModifiers.clear();
    for (uint16_t kind : kinds)
        fx.skater->HappinessModifiers << kind << 10;
    // Ten pairs, although the list itself has twenty values.
    fx.skater->HappinessModifierCount = uint16_t(kinds.size());
    open(fx.skaterId, false, PlayerInfoScreen::ProfilePage);
    for (const char* side : {"ContentmentPos", "ContentmentNeg"}) {
        QList<QRect> rows;
        // The labels are numbered from 1, the concerns from 0. An assert is used because the row's
        // geometry is read straight after it.
        for (int k = 1; k <= 4; ++k) {
            const QLabel* row = label(QLatin1String(side) + QString::number(k));
            ASSERT_TRUE(shown(row)) << side << k;
            rows.append(row->geometry());
        }
        EXPECT_EQ(rows.at(3).top(), 115) << side;
        // Compares each pair of rows once, which is six comparisons for four rows.
        for (int a = 0; a < rows.size(); ++a)
            for (int b = a + 1; b < rows.size(); ++b)
                EXPECT_FALSE(rows.at(a).intersects(rows.at(b))) << side << a + 1 << " and " << b + 1;
    }
    // Four of each: the fifth good and bad concerns are not shown.
    EXPECT_EQ(label("ContentmentPos4")->text(), "Good 3");
    // The fourth row shows number 3 because the names start at 0.
    EXPECT_EQ(label("ContentmentNeg4")->text(), "Bad 3");
    const QStringList problems = rkv_test::layoutProblems(boxHolding(QStringLiteral("ContentmentPos1")));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(ProfilePage, AnInjuredGoaliesStatusAndHisSeasons)
{
    CPlayer* goalie = fx.goalie;
    auto* type = new InjuryType;
    type->name = QStringLiteral("groin strain");
    g_InjuryTypeList.append(type);
    // The injury is the type's index in the global list, so the type has to be appended first.
    goalie->InjuryId = g_InjuryTypeList.size() - 1;
    goalie->InjuryDate = QDate(2021, 1, 12);
    // Ten days fall between one and two weeks, which is the text expected below.
    goalie->InjuryDaysLeft = 10;
    goalie->InjuryRecovering = false;
    // An empty list makes the first row read None, whereas a row left over after a real partner is
    // hidden.
    goalie->LineChemistry.clear();
    open(fx.goalieId, false, PlayerInfoScreen::ProfilePage);
    EXPECT_EQ(label("StatusVal")->text(), "Major Injury (Game Unavailable)");
    EXPECT_EQ(label("StatusVal")->styleSheet(), "QLabel { color : red; }");
    EXPECT_EQ(label("_DateOfInjuryVal")->text(), "January 12th, 2021");
    // The type's name is stored in small letters and shown with capitals.
    EXPECT_EQ(label("_DiagnosisVal")->text(), "Groin Strain");
    EXPECT_EQ(label("_RecoveryTimeVal")->text(), "1-2 weeks");
    EXPECT_EQ(label("Rating_Goalie_Profile")->text(), "Goalie *");
    // scout() is not called for him, unlike the skater in the first test.
    EXPECT_EQ(label("ReportInfo")->text(), "Not Scouted");
    // Without a line mate of note the box says so.
    EXPECT_EQ(label("Chemistry_1")->text(), "None");
    Table* table = recentTable();
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->columnCount(), 13);
    EXPECT_EQ(table->headerItem()->text(12), "SV%");
    // The save percentage is written without the zero before the point.
    EXPECT_EQ(table->topLevelItem(0)->text(12), ".911");
    // The player lets go of the index first, then the type leaves the list, and only then is it
    // deleted, so nothing refers to an entry that is gone.
    goalie->InjuryId = -1;
    g_InjuryTypeList.removeOne(type);
    delete type;
}

TEST_F(ProfilePage, TheRetiredPlayerAndIdsThatNameNobody)
{
    open(fx.retiredId, true, PlayerInfoScreen::ProfilePage);
    // An assert, as the texts below mean nothing if the id was looked up among the wrong players.
    ASSERT_EQ(screen->player(), fx.retired);
    EXPECT_EQ(label("Rating_RightWing_Profile")->text(), "Right Wing *");
    EXPECT_EQ(label("StatusVal")->text(), "Ok");
    // His seasons lie beyond the last five years.
    EXPECT_EQ(recentTable()->topLevelItemCount(), 0);

    // One id below zero and one far above those of the fixture. Each open() replaces the screen,
    // so the labels are looked up again for each id.
    for (int id : {-1, 99999}) {
        SCOPED_TRACE(id);
        open(id, false, PlayerInfoScreen::ProfilePage);
        EXPECT_EQ(screen->player(), nullptr);
        EXPECT_TRUE(shown(boxHolding(QStringLiteral("StatusVal"))));
        // A dash and not Ok: without a player there is no health to report. The box stays on view
        // while the labels inside it that need a player are hidden.
        EXPECT_EQ(label("StatusVal")->text(), "-");
        EXPECT_FALSE(shown(label("CsInfo")));
        EXPECT_FALSE(shown(screen->findChild<StarLabelBig*>(QStringLiteral("AbilityImageCO"))));
        EXPECT_FALSE(shown(label("ContentmentPos1")));
        EXPECT_FALSE(shown(label("Chemistry_1")));
        EXPECT_FALSE(shown(label("RatingVal_Goalie_Profile")));
        EXPECT_EQ(recentTable()->topLevelItemCount(), 0);
    }
}

// Screenshots ------------------------------------------------------------------------------------------------

class ProfilePagesOnX : public ::testing::Test
{
protected:
    // Skipping in SetUp() keeps the test body from running at all. xcb is Qt's platform plugin for
    // X11, so an offscreen run reports these tests as skipped.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

// For each window size it starts a whole shell, fills a world with two scouted players, opens ten
// pages one after another, saves a picture of each and checks how the page's boxes lie. Everything
// put into the globals is taken out again before the next size begins.
TEST_F(ProfilePagesOnX, EveryPageOfASkaterAndTheRatingPagesOfAGoalie)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture shell;
        Main* window = shell.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = shell.baseScreen();
        base->closeDialog();
        {
            // The world and the database live in this inner block, so they are destroyed before
            // the shell is stopped below.
            rkv_test::ProfileWorld fx;
            DATABASE database(QStringLiteral("Profile Pictures.lg"));
            database.m_bGameLoaded = true;
            // Points to a local object, so it has to be null again before the block ends.
            g_DATABASE = &database;
            fx.club0->humanTeam = true;
            // A club in its colours, as the team-colour headers show them.
            fx.club0->primaryColour = QColor(0, 45, 98);
            fx.club0->secondaryColour = QColor(200, 16, 46);
            fx.club0->textColour = Qt::white;
            base->showUpperArea(true);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            // The program's own texts, so that the scouting passes below write real reports.
            TextEngine* previousEngine = g_TextEngine;
            const QString textFolder = baseFolder(DUDA_CUST_DATA) + QStringLiteral("/text");
            QDir().mkpath(textFolder);
            // QFile::copy() does not overwrite an existing file, so a copy left by the first
            // window size would make it fail.
            QFile::remove(textFolder + QStringLiteral("/english.xml"));
            QFile::copy(rkv_test::ProgramEnvironment::checkoutDataFolder() +
                            QStringLiteral("/default_data/text/english.xml"),
                        textFolder + QStringLiteral("/english.xml"));
            // The engine before it is kept in previousEngine and put back at the end. It is loaded
            // before any report is written, because GenerateText() below needs its texts.
            g_TextEngine = new TextEngine;
            TextEngine::SetTracePrefixEnabled(false);
            EXPECT_TRUE(g_TextEngine->Load());
            QList<Concern*> concerns;
            // Two good concerns and a bad one, so both sides of the happiness box have rows.
            for (const auto& c : {std::make_pair("Playing Time", 4), std::make_pair("Winning Team", 2),
                                  std::make_pair("Wrong Level", -3)}) {
                auto* concern = new Concern;
                concern->category = QLatin1String(c.first);
                concern->description = QLatin1String(c.first);
                concern->happinessChange = c.second;
                g_ConcernList.append(concern);
                concerns.append(concern);
            }
            CPlayer* mate = fx.world.rosterOf(fx.club0).at(6);
            for (CPlayer* player : {fx.skater, fx.goalie}) {
                // The test owns the reports and deletes them itself once the screen is closed.
                auto* report = new ScoutReport;
                // The texts of a real scouting pass, by the club's manager as its scout.
                report->GenerateText(player, fx.club0, fx.manager, true, true);
                report->teamId = fx.club0->id;
                report->level = 3;
                // Half a point below the true value, so the scout's view differs from the real
                // ability.
                report->perceivedAbility = player->Ability - 0.5;
                report->perceivedPotential = player->PotentialRating;
                player->ScoutReports.append(report);
                player->ProneHead = 3;
                player->ProneTorso = 10;
                player->ProneLeg = 15;
                player->ProneArm = 6;
                player->HappinessModifiers.clear();
                // Stores pairs of a concern's index in the global list and a number, and the count
                // set after the loop is that of the pairs, 3.
                for (int i = 0; i < concerns.size(); ++i)
                    player->HappinessModifiers << uint16_t(g_ConcernList.indexOf(concerns.at(i))) << 30;
                player->HappinessModifierCount = uint16_t(concerns.size());
                // Both values get a row in the picture, unlike the 20 in the summary test.
                player->LineChemistry = {{mate, 88}, {mate, 62}};
            }
            // One entry for each picture: whose page, which page, the name in the file and the
            // least number of boxes expected. A new page is added by one more entry.
            const struct
            {
                int id;
                int page;
                const char* name;
                int boxes;  // the page's own boxes at the least
            } pictures[] = {{fx.skaterId, PlayerInfoScreen::ProfilePage, "skater_profile", 3},
                            {fx.skaterId, PlayerInfoScreen::RatingsPage, "skater_ratings", 3},
                            {fx.goalieId, PlayerInfoScreen::ProfilePage, "goalie_profile", 3},
                            {fx.goalieId, PlayerInfoScreen::RatingsPage, "goalie_ratings", 3},
                            {fx.skaterId, PlayerInfoScreen::ScoutingPage, "skater_scouting", 7},
                            {fx.skaterId, PlayerInfoScreen::ContractPage, "skater_contract", 6},
                            {fx.skaterId, PlayerInfoScreen::SeasonPage, "skater_season", 4},
                            {fx.skaterId, PlayerInfoScreen::CareerPage, "skater_career", 1},
                            {fx.skaterId, PlayerInfoScreen::HistoryPage, "skater_history", 1},
                            {fx.skaterId, PlayerInfoScreen::GameLogPage, "skater_game_log", 1}};
            // The profile opens from a screen on view, as it does in the game.
            g_CurrentTeam = fx.club0->id;
            base->openScreen(ScreenRequest::roster(-1, -1));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (const auto& picture : pictures) {
                SCOPED_TRACE(picture.name);
                // Through the opener, so that the top bar shows the player with his award strip as in the game.
                g_SelectedPlayerId = picture.id;
                // The request is not given the id from the table; the selection set just before it
                // decides which player is shown, so the two lines must keep their order.
                base->openScreen(ScreenRequest::playerInfo(-1, false, picture.page));
                // Deletes the screen that was just replaced, so that no widget of it is left when
                // the picture is taken.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                auto* screen = qobject_cast<PlayerInfoScreen*>(base->currentScreen());
                ASSERT_NE(screen, nullptr);
                // Five rounds of at least 20 ms each, about a tenth of a second a page, give
                // layouts, timers and repaints time to finish before the window is grabbed.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                // Grabs the whole window and not just the screen, so the picture includes the top
                // bar.
                const QPixmap shot = window->grab();
                ASSERT_FALSE(shot.isNull());
                // Player, page and size are part of the name, as in
                // player_skater_profile_1440x900.png, so no picture overwrites another within a
                // run.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/player_%1_%2x%3.png")
                                         .arg(QLatin1String(picture.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(shot.save(path)) << path.toStdString();
                // The pages' own boxes, inside the screen and apart; the two side panels are checked where they
                // are built.
                QList<BackgroundLabel*> boxes;
                // Only direct children are taken, because a box nested in another would always
                // count as overlapping it. Hidden ones belong to the other pages and are left out.
                for (BackgroundLabel* box : screen->findChildren<BackgroundLabel*>(QString(), Qt::FindDirectChildrenOnly))
                    if (box->isVisible())
                        boxes.append(box);
                EXPECT_GE(boxes.size(), picture.boxes);
                for (int a = 0; a < boxes.size(); ++a) {
                    const QStringList problems = rkv_test::layoutProblems(boxes.at(a));
                    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                    EXPECT_TRUE(screen->rect().contains(boxes.at(a)->geometry()));
                    // Starting at a + 1 compares each pair once and never a box with itself.
                    for (int b = a + 1; b < boxes.size(); ++b)
                        EXPECT_FALSE(boxes.at(a)->geometry().intersects(boxes.at(b)->geometry()))
                            << a << " and " << b;
                }
            }
            // The screen goes first, and its deferred deletion is carried out at once, because it
            // may still read the reports, concerns and texts that are freed below.
            base->closeCurrentScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The reports are deleted and their lists emptied while the players still exist, so no
            // player is left with pointers to freed reports.
            for (CPlayer* player : {fx.skater, fx.goalie}) {
                qDeleteAll(player->ScoutReports);
                player->ScoutReports.clear();
            }
            // Taken out of the global list before they are deleted, as the next window size adds
            // new ones to the same list.
            for (Concern* concern : concerns)
                g_ConcernList.removeOne(concern);
            qDeleteAll(concerns);
            // The global points to freed memory only until the next line puts the earlier engine
            // back.
            delete g_TextEngine;
            g_TextEngine = previousEngine;
            g_DATABASE = nullptr;
        }
        // Comes after the world is gone; the next size then starts with a shell of its own.
        shell.stop();
    }
}

}  // namespace
