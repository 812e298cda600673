// The top bar's PICTURE menu in the running program: on the player and staff profiles, each entryPictureMenu changes the
// person's face and the top bar shows the new picture at once; without usable faces the face entries are off and
// the bar shows the stored or default picture. Pictures of the open menu on the X server at both window sizes.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/program_switches.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "support/profile_world.h"
#include "support/stand_in_faces.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One processEvents call does not destroy objects handed to deleteLater, so every round also sends
// the DeferredDelete events itself. Five rounds with a 10 ms wait each, at least 50 ms in all, let
// work started by earlier rounds finish as well.
void settlePictureMenu()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

// Compares the whole visible text and looks only at the menu's own actions, not into sub-menus. A
// choice carrying the mark "* " is therefore not found under its bare name; use choice() for
// those. Gives nullptr when nothing matches.
QAction* entryPictureMenu(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The choice of a sub-menu whose value is given.
QAction* choice(QMenu* menu, const QString& submenu, int value)
{
    QAction* sub = entryPictureMenu(menu, submenu);
    if (!sub || !sub->menu())
        return nullptr;
    // Matches the stored value and not the text, because the text changes when the mark moves. An
    // action without data reads as 0, so look up values other than 0 here.
    for (QAction* action : sub->menu()->actions())
        if (action->data().toInt() == value)
            return action;
    return nullptr;
}

// One pixel is enough because the test pictures are filled with a single colour. With no picture
// on the label the result is an invalid QColor, which equals no valid colour, so a comparison
// fails instead of reading an empty image.
QColor barColour(UpperArea* bar)
{
    const QPixmap pixmap = bar->personPictureLabel()->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return QColor();
    return pixmap.toImage().pixelColor(5, 5);
}

// The answer the next import gets; empty stands for a cancelled dialog. It outlives a single test,
// so set it before triggering an import entry.
QString chosenFile;
// The folder the program proposed at the last import, kept so that a test can compare it with the
// setting.
QString chosenFolder;
// Takes the place of the file dialog: no window opens, and the triggered entry gets its answer at
// once.
QString chooseTestFile(QWidget*, const QString&, const QString& folder, const QString&)
{
    chosenFolder = folder;
    return chosenFile;
}

// The running program with the profile world open as a game and the stand-in faces in place.
class PictureMenuShell
{
public:
    // An invalid size, the default, starts the shell at its own size. The shell comes first
    // because everything else is placed into the running program, and the bar is refreshed only
    // once world, database, faces and beard styles exist.
    explicit PictureMenuShell(bool facesUsable = true, const QSize& size = QSize())
    {
        window = size.isValid() ? shell.startForWindow(size) : shell.start();
        base = shell.baseScreen();
        base->closeDialog();
        settlePictureMenu();
        world = std::make_unique<rkv_test::ProfileWorld>();
        database = std::make_unique<DATABASE>(QStringLiteral("Picture Menu.lg"));
        database->m_bGameLoaded = true;
        // The global only borrows the database; the unique_ptr owns it, so the destructor must
        // clear the global before the reset.
        g_DATABASE = database.get();
        faces = std::make_unique<rkv_test::StandInFaces>(facesUsable);
        // The tests choose and expect exactly these two styles, as "Goatee 4" and "Goatee 9". They
        // go into a global list, which the destructor empties again.
        for (int id : {4, 9}) {
            auto* beard = new BeardStyle;
            beard->id = id;
            beard->name = QStringLiteral("Goatee %1").arg(id);
            g_BeardStyleList.append(beard);
        }
        world->club0->humanTeam = true;
        world->manager->humanManager = true;
        base->showUpperArea(true);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        // The chooser is a static of UpperArea, so it holds for the whole process and not just for
        // this bar.
        UpperArea::pictureFileChooser = chooseTestFile;
    }
    // Dialog and screen go first, and settling carries out their deferred deletion while the world
    // they show still exists. Only then do the beard styles, faces, database and world go, and the
    // shell stops last.
    ~PictureMenuShell()
    {
        base->closeDialog();
        base->closeCurrentScreen();
        settlePictureMenu();
        // The list holds plain pointers made with new, so clearing it alone would leak the styles.
        qDeleteAll(g_BeardStyleList);
        g_BeardStyleList.clear();
        faces.reset();
        g_DATABASE = nullptr;
        database.reset();
        world.reset();
        shell.stop();
    }
    void openPlayer(CPlayer* player)
    {
        // The player reaches the screen through this global and not through the request, so it
        // must be set before openScreen.
        g_SelectedPlayerId = player->id;
        base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
        settlePictureMenu();
    }
    void openStaff(CPersonal* staff)
    {
        // Staff are selected by their place in g_PersonalList, not by an id; a person who is not
        // in the list would give -1.
        g_SelectedStaffId = g_PersonalList.indexOf(staff);
        base->openScreen(ScreenRequest::staffInfo());
        settlePictureMenu();
    }
    UpperArea* bar() const { return base->upperArea(); }
    // Tests ask for the menu and its entries anew after each choice instead of keeping QAction
    // pointers, so they do not depend on entries surviving a refresh.
    QMenu* menu() const { return bar()->pictureMenu(); }

    rkv_test::ShellFixture shell;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    std::unique_ptr<rkv_test::ProfileWorld> world;
    std::unique_ptr<DATABASE> database;
    std::unique_ptr<rkv_test::StandInFaces> faces;
};

// The starting colours 2, 2 and 0 differ from the values the colour cases choose (4, 5 and 3), so
// a choice without effect is noticed. The returned reference is good only while the person keeps
// this face; after an entry that may replace it, go through person->face again.
FaceData& giveFace(CPerson* person)
{
    person->SetFace(new FaceData(person->GetId(), -1));
    person->face->hairColour = 2;
    person->face->beardColour = 2;
    person->face->eyeColour = 0;
    person->pictureSource = PICTURE_SOURCE_GENERATED;
    return *person->face;
}

TEST(PictureMenuLive, TheProfileShowsThePictureButtonWithTheMenuOfThePlayer)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    giveFace(app.world->skater).beardStyle = 9;
    app.openPlayer(app.world->skater);
    ASSERT_TRUE(app.bar()->pictureButton()->isVisible());
    EXPECT_EQ(app.bar()->pictureButton()->text(), QStringLiteral("PICTURE"));
    QStringList texts;
    for (QAction* a : app.menu()->actions())
        texts << a->text();
    // The list comparison checks order and count too, so an added, missing or moved entry fails
    // here.
    EXPECT_EQ(texts, (QStringList{"Regenerate same picture", "New fictional picture", "Import photofit file",
                                  "Import photo file", "Auto-reload picture", "Set beard style", "Set hair color",
                                  "Set beard color", "Set facial type", "Set eye color", "Show Info"}));
    EXPECT_EQ(choice(app.menu(), "Set beard style", 9)->text(), QStringLiteral("* Goatee 9"));
    EXPECT_EQ(choice(app.menu(), "Set hair color", 2)->text(), QStringLiteral("* Brown"));
    // Two bounds: a floor of 220 pixels, and never narrower than the menu's own texts ask for.
    EXPECT_GE(app.menu()->width(), 220);
    EXPECT_GE(app.menu()->width(), app.menu()->sizeHint().width());
    // Another screen: the button hides with the bar's refresh.
    app.base->openScreen(ScreenRequest::roster(-1, -1));
    settlePictureMenu();
    EXPECT_FALSE(app.bar()->pictureButton()->isVisible());
}

// Each sub-menu choice changes its value of the face, renders it, shows the new picture in the top bar and moves the
// mark to the choice.
TEST(PictureMenuLive, EachChoiceChangesTheFaceAndTheTopBarShowsItAtOnce)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    // The member pointer lets one loop check different fields: the first row chooses 4 under "Set
    // hair color" and then reads face->hairColour, which giveFace had left at 2.
    const struct
    {
        const char* submenu;
        int value;
        int32_t FaceData::*field;
    } cases[] = {
        {"Set hair color", 4, &FaceData::hairColour},
        {"Set beard color", 5, &FaceData::beardColour},
        {"Set eye color", 3, &FaceData::eyeColour},
    };
    for (const auto& c : cases) {
        CPlayer* skater = app.world->skater;
        // A fresh face each round keeps one case out of the next: the hair colour 4 of the first
        // round is back at 2 in the second.
        giveFace(skater);
        app.openPlayer(skater);
        QAction* chosen = choice(app.menu(), c.submenu, c.value);
        ASSERT_NE(chosen, nullptr) << c.submenu;
        chosen->trigger();
        settlePictureMenu();
        ASSERT_NE(skater->face, nullptr);
        EXPECT_EQ(skater->face->*c.field, c.value) << c.submenu;
        // The expected colour is worked out from the face after the change, so a bar still showing
        // the earlier picture does not match.
        EXPECT_EQ(barColour(app.bar()), rkv_test::StandInFaces::faceColour(*skater->face)) << c.submenu;
        EXPECT_TRUE(choice(app.menu(), c.submenu, c.value)->text().startsWith(QStringLiteral("* "))) << c.submenu;
    }
    // The beard style is recorded for the picture too.
    choice(app.menu(), "Set beard style", 4)->trigger();
    settlePictureMenu();
    EXPECT_EQ(app.world->skater->face->beardStyle, 4);
    EXPECT_EQ(app.world->skater->face->pictureBeardStyle, 4);
    EXPECT_EQ(barColour(app.bar()), rkv_test::StandInFaces::faceColour(*app.world->skater->face));
}

TEST(PictureMenuLive, NewFictionalAndTheFacialTypeDrawANewFaceAutoReloadForgetsIt)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    CPlayer* skater = app.world->skater;
    giveFace(skater).eyeColour = 3;
    app.openPlayer(skater);
    // Opening the profile may itself draw faces, so the count is taken afterwards and only the
    // difference is checked.
    const int created = app.faces->newFaces;
    entryPictureMenu(app.menu(), "New fictional picture")->trigger();
    settlePictureMenu();
    EXPECT_EQ(app.faces->newFaces, created + 1);
    // The eye colour serves as a marker: the old face was given 3, and a newly drawn one comes
    // with 0.
    EXPECT_EQ(skater->face->eyeColour, 0);

    // The first new face left the marker at 0, so it is set again; otherwise the next check would
    // pass without a redraw.
    skater->face->eyeColour = 3;
    choice(app.menu(), "Set facial type", 2)->trigger();
    settlePictureMenu();
    EXPECT_EQ(skater->GetFaceEthnicity(), 2);
    EXPECT_EQ(skater->face->eyeColour, 0);
    EXPECT_EQ(choice(app.menu(), "Set facial type", 2)->text(), QStringLiteral("* Asian"));

    // Regenerating keeps the face as it is.
    skater->face->eyeColour = 1;
    entryPictureMenu(app.menu(), "Regenerate same picture")->trigger();
    settlePictureMenu();
    // The marker 1 would have become 0 on a new face, so its survival shows that the same face was
    // rendered again.
    EXPECT_EQ(skater->face->eyeColour, 1);
    EXPECT_EQ(barColour(app.bar()), rkv_test::StandInFaces::faceColour(*skater->face));

    // Auto-reload forgets the face; the bar's next look draws a new one.
    const int before = app.faces->newFaces;
    entryPictureMenu(app.menu(), "Auto-reload picture")->trigger();
    settlePictureMenu();
    // Exactly one more: the settling gives the bar time for its next look, and later looks must
    // reuse the face drawn then.
    EXPECT_EQ(app.faces->newFaces, before + 1);
}

TEST(PictureMenuLive, OnTheStaffProfileThePhotoImportReplacesThePicture)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    CPersonal* staff = app.world->manager;
    giveFace(staff);
    // Emptied on purpose, so that the import has to fill in a start folder by itself.
    g_CSettings->photo_folder.clear();
    app.openStaff(staff);
    ASSERT_TRUE(app.bar()->pictureButton()->isVisible());
    ASSERT_NE(entryPictureMenu(app.menu(), "Import photo file"), nullptr);

    // A cancelled dialog changes nothing; the empty folder has become the custom-data folder.
    chosenFile.clear();
    entryPictureMenu(app.menu(), "Import photo file")->trigger();
    settlePictureMenu();
    EXPECT_NE(staff->face, nullptr);
    EXPECT_FALSE(g_CSettings->photo_folder.isEmpty());
    EXPECT_EQ(chosenFolder, g_CSettings->photo_folder);

    const QString photo = QDir(app.faces->folder.path()).absoluteFilePath(QStringLiteral("coach.png"));
    QImage image(170, 154, QImage::Format_RGB32);
    // A single colour makes the sampled pixel certain, and PNG stores it without loss, so the bar
    // can be compared for exact equality.
    image.fill(QColor(200, 30, 30));
    ASSERT_TRUE(image.save(photo));
    chosenFile = photo;
    entryPictureMenu(app.menu(), "Import photo file")->trigger();
    settlePictureMenu();
    // The photo takes the place of the generated face, so staff->face must not be followed from
    // here on.
    EXPECT_EQ(staff->face, nullptr);
    EXPECT_EQ(g_CSettings->photo_folder, app.faces->folder.path());
    EXPECT_EQ(barColour(app.bar()), QColor(200, 30, 30));
    // Without a face the face's sub-menus are off, the facial type stays on.
    EXPECT_FALSE(entryPictureMenu(app.menu(), "Set hair color")->isEnabled());
    EXPECT_TRUE(entryPictureMenu(app.menu(), "Set facial type")->isEnabled());
}

// A file that is not a picture is refused: the person keeps his face and the user reads why.
TEST(PictureMenuLive, AFileThatIsNoPictureIsRefusedAndTheUserToldWhy)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    CPersonal* staff = app.world->manager;
    giveFace(staff).eyeColour = 3;
    app.openStaff(staff);
    const QString junk = QDir(app.faces->folder.path()).absoluteFilePath(QStringLiteral("notes.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // file and not from its extension.
    file.write("not a picture");
    // Closing writes the buffered bytes to disk before the import reads them.
    file.close();
    chosenFile = junk;
    entryPictureMenu(app.menu(), "Import photo file")->trigger();
    settlePictureMenu();
    ASSERT_NE(staff->face, nullptr);
    EXPECT_EQ(staff->face->eyeColour, 3);
    ASSERT_NE(app.base->currentDialog(), nullptr);
    // The label is found by its object name, so renaming it in the dialog makes this lookup give
    // nullptr.
    const auto* text = app.base->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QStringLiteral("notes.png is not a picture"))) << text->text().toStdString();
}

TEST(PictureMenuLive, ShowInfoOpensTheInfoTextAndTheDeveloperEntriesNeedTheirSwitch)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app;
    CPlayer* skater = app.world->skater;
    giveFace(skater);
    app.openPlayer(skater);
    EXPECT_EQ(entryPictureMenu(app.menu(), "Age += 5 years"), nullptr);
    entryPictureMenu(app.menu(), "Show Info")->trigger();
    settlePictureMenu();
    ASSERT_NE(app.base->currentDialog(), nullptr);
    EXPECT_TRUE(app.base->currentDialog()->findChildren<QLabel*>().size() > 0);
    app.base->closeDialog();
    settlePictureMenu();

    g_bDeveloperTools = true;
    // Refreshes the menu after the switch has changed, so that the developer entries are there to
    // be found.
    app.bar()->updatePictureMenu(ScreenId::PlayerInfo);
    // Created after the refresh, so it counts only what the two developer entries emit, one signal
    // each. The signature is matched as text at run time and must agree with the declaration.
    QSignalSpy refreshed(app.bar(), SIGNAL(updateMainScreen(bool, bool)));
    const QDate born = skater->birthDate;
    entryPictureMenu(app.menu(), "Age += 5 years")->trigger();
    settlePictureMenu();
    // Age follows from the birth date, so growing older moves the date back: born 10 March 2000
    // becomes 10 March 1995.
    EXPECT_EQ(skater->birthDate, born.addYears(-5));
    const uint16_t weight = skater->weight;
    entryPictureMenu(app.menu(), "Weight += 10 lbs")->trigger();
    settlePictureMenu();
    EXPECT_EQ(skater->weight, weight + 10);
    EXPECT_EQ(refreshed.count(), 2);
    // The switch is global and has to be off again for later tests. Only EXPECT checks stand
    // between on and off, because a failing ASSERT would leave the test early with the switch
    // still on.
    g_bDeveloperTools = false;
}

// Faces not usable (no face system, or faces off for the game): the three face entries are off, the bar shows the
// stored picture, and a person without one the default.
TEST(PictureMenuLive, WithoutUsableFacesTheFaceEntriesAreOffAndTheBarShowsTheFallback)
{
    rkv_test::ConnectionGuard guard;
    PictureMenuShell app(false);
    CPlayer* skater = app.world->skater;
    giveFace(skater);
    QImage stored(170, 154, QImage::Format_RGB32);
    stored.fill(QColor(10, 120, 10));
    // Saved before the profile opens, so the file is already there when the bar looks for a
    // picture.
    ASSERT_TRUE(stored.save(app.faces->picturePath(*skater, true)));
    app.openPlayer(skater);
    for (const char* text : {"Regenerate same picture", "New fictional picture", "Import photofit file"})
        EXPECT_FALSE(entryPictureMenu(app.menu(), text)->isEnabled()) << text;
    EXPECT_EQ(barColour(app.bar()), QColor(10, 120, 10));
    choice(app.menu(), "Set hair color", 4)->trigger();
    settlePictureMenu();
    // The choice is still recorded in the face although nothing can be rendered: hair goes from 2
    // to 4, the render count stays 0 and the bar keeps the stored green.
    EXPECT_EQ(skater->face->hairColour, 4);
    EXPECT_EQ(app.faces->renders, 0);
    EXPECT_EQ(barColour(app.bar()), QColor(10, 120, 10));
}

// The window with the open menu and its beard sub-menu drawn where they pop up.
QImage withMenuPictureMenu(Main* window, UpperArea* bar)
{
    QPushButton* button = bar->pictureButton();
    QMenu* menu = bar->pictureMenu();
    // popup() returns at once, where exec() would block until the menu closes. The point lies 27
    // pixels below the button's top left corner.
    menu->popup(button->mapToGlobal(QPoint(0, 27)));
    settlePictureMenu();
    QAction* beards = entryPictureMenu(menu, "Set beard style");
    QMenu* sub = beards ? beards->menu() : nullptr;
    if (sub) {
        sub->popup(menu->mapToGlobal(menu->actionGeometry(beards).topRight()));
        settlePictureMenu();
    }
    // Open menus are windows of their own and are missing from a grab of the main window, so each
    // is grabbed separately and painted in.
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    // A menu's position is in screen coordinates: with the window at (100, 40), a menu at (500,
    // 60) is drawn at (400, 20).
    painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    if (sub)
        painter.drawPixmap(window->mapFromGlobal(sub->pos()), sub->grab());
    // The painter has to let go of the image before it is returned.
    painter.end();
    if (sub)
        sub->hide();
    menu->hide();
    return shot;
}

class PictureMenuOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so on other platforms no shell
        // starts and no picture is written.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(PictureMenuOnX, TheOpenMenuOnThePlayerAndTheStaffProfile)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        PictureMenuShell app(true, size);
        // Stops before anything is saved if the window did not get its size, since the file names
        // state it, as in picture_menu_profile_1920x1080.png.
        ASSERT_EQ(app.window->size(), size);
        giveFace(app.world->skater).beardStyle = 4;
        app.openPlayer(app.world->skater);
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        const QString folder = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/');
        EXPECT_TRUE(withMenuPictureMenu(app.window, app.bar()).save(folder + QStringLiteral("picture_menu_profile") + suffix));
        giveFace(app.world->manager);
        app.openStaff(app.world->manager);
        EXPECT_TRUE(app.window->grab().toImage().save(folder + QStringLiteral("picture_staff_profile") + suffix));
    }
}

}  // namespace
