// Portraits drawn with OpenGL on the X server: a skater, a goalie and a staff member of a fixture club each give a
// 170 x 154 picture that is not blank, differs from another person's and comes out the same twice; the uniform
// pictures stay in the game folder; a failed picture saves nothing; a sheet of many faces is framed as head and
// shoulders.
#include "database/database.h"
#include "faces/face_styles.h"
#include "faces/face_uniforms.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "ui/faces/face_system.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace {

using rkv_test::ProgramEnvironment;

// Stops at the first step that fails. The error count is checked besides copyFolder()'s own
// result, so a single file that could not be copied makes the whole copy count as failed.
bool copyInto(const QString& source, const QString& target)
{
    FolderCopyCounts counts;
    return QDir().mkpath(target) && copyFolder(source, target, counts, true, true) && counts.fileErrors == 0;
}

// Gives each test its own program folders, a world of two clubs, an opened game and a loaded face
// system with a drawing context. Several globals point into this fixture while a test runs, and
// TearDown() puts them back before the fixture's members go. Most tests go through render(), which
// judges the file written to disk and not a picture in memory.
class FacePortraitsOnX : public ::testing::Test
{
protected:
    // The order matters: folders first, then the data copied into them, then the world and the
    // globals, then the style tables, and the face system last. GoogleTest calls TearDown() even
    // after a skip or a failed assertion in here, so it has to cope with a setup that stopped
    // halfway.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // Mesa's shader compiler of llvmpipe registers its code with the unwinder, which the sanitizers' slow
        // unwinding of these tests then waits on for ever; the plain software rasteriser compiles no code.
        if (qEnvironmentVariableIsEmpty("GALLIUM_DRIVER"))
            qputenv("GALLIUM_DRIVER", "softpipe");
        // Made before the first baseFolder() call and released last in TearDown(), so that it is
        // in force for every path asked for in between.
        m_folders = std::make_unique<rkv_test::ScopedProgramFolders>();
        const QString built = ProgramEnvironment::builtProgramFolder();
        ASSERT_TRUE(copyInto(built + QStringLiteral("/default_data/facegen"),
                               baseFolder(DUDA_CUST_DATA) + QStringLiteral("/facegen")));
        ASSERT_TRUE(copyInto(built + QStringLiteral("/default_data/uniforms"),
                               baseFolder(DUDA_USER_DATA) + QStringLiteral("/uniforms")));
        ASSERT_TRUE(copyInto(ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/shader"),
                               baseFolder(DUDA_APP_DATA) + QStringLiteral("/shader")));
        m_world = std::make_unique<rkv_test::FixtureWorld>(2);
        m_world->generateRosters();
        // g_GameSettings is pointed at this member, so a test that changes m_settings changes what
        // the face system reads.
        m_settings.use_facegen = true;
        m_previousSettings = g_GameSettings;
        g_GameSettings = &m_settings;
        g_DATABASE = new DATABASE(QStringLiteral("Faces Test.lg"));
        g_DATABASE->m_bGameLoaded = true;
        const QString game = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/Faces Test.lg/");
        // Each entry holds the address of one of the database's QDir pointers, so the assignment
        // in the loop fills in the member itself. The database must therefore exist already.
        // mkpath() also makes the "graphics" level in between.
        for (const auto& [dir, name] : {std::pair<QDir**, const char*>{&g_DATABASE->m_pPlayerPicsDir, "player_pics"},
                                        {&g_DATABASE->m_pPersonnelPicsDir, "staff_pics"},
                                        {&g_DATABASE->m_pHelmetPicsDir, "graphics/helmet_pics"},
                                        {&g_DATABASE->m_pJerseyPicsDir, "graphics/jersey_pics"}}) {
            QDir().mkpath(game + QLatin1String(name));
            *dir = new QDir(game + QLatin1String(name));
        }
        // A copy of the whole set of services. Just the two replaced below differ during a test,
        // the rest stay as they were.
        m_previousWorld = g_PersonWorldServices;
        g_PersonWorldServices.simulationExists = [] { return true; };
        // Reads the global at the time of the call and tests it for null first, so it answers
        // false when there is no database.
        g_PersonWorldServices.gameOpen = [] { return g_DATABASE && g_DATABASE->m_bGameLoaded; };
        g_UniformsDir = QDir(baseFolder(DUDA_USER_DATA) + QStringLiteral("/uniforms"));
        load_helmets();
        load_beards();
        load_hairs();
        m_faces = std::make_unique<MYFACEGEN>();
        // The failure reason is printed with each step, since a missing data file would otherwise
        // show up only as a portrait that fails later.
        ASSERT_FALSE(m_faces->deleteFlag()) << m_faces->failureReason().toStdString();
        ASSERT_TRUE(m_faces->load_base_data()) << m_faces->failureReason().toStdString();
        ASSERT_TRUE(m_faces->load_model_list()) << m_faces->failureReason().toStdString();
        // A machine without OpenGL skips the test. By then the globals are already replaced, and
        // TearDown() undoes that.
        if (!m_faces->setup_rendering_device(nullptr))
            GTEST_SKIP() << "no OpenGL context can be made here";
        // Installed last, so that nobody reaches the face system through the services before its
        // data, models and device are ready.
        installFaceSystemServices(m_faces.get());
    }

    // Undoes SetUp() roughly in reverse: first the services that lead to the face system, then the
    // face system, the style tables, the globals, the people and the world, and last the folders.
    void TearDown() override
    {
        uninstallFaceSystemServices();
        if (m_faces)
            m_faces->cleanup();
        m_faces.reset();
        clear_hairs();
        clear_beards();
        clear_helmets();
        // Tells whether the globals were replaced at all. No assertion stands between making the
        // world and replacing them, so a world means that the previous values were stored. After a
        // skip at the platform check there is none, and restoring would overwrite the real
        // services with the empty member.
        if (m_world) {
            g_PersonWorldServices = m_previousWorld;
            delete g_DATABASE;
            g_DATABASE = nullptr;
            g_GameSettings = m_previousSettings;
        }
        qDeleteAll(m_staff);
        m_world.reset();
        m_folders.reset();
    }

    // Finds the club's skater or goalie after passing over the given number of matches. The count
    // goes down only for players who meet all the other conditions, because && stops at the first
    // that fails: with skip 1 the first match lowers it to 0 and the second is returned. Gives
    // null when the club has too few, so callers assert on the result.
    CPlayer* playerOf(int team, bool goalie, int skip = 0)
    {
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == m_world->teams.at(team)->GetId() && player->IsSkater() != goalie && skip-- == 0)
                return player;
        return nullptr;
    }

    // Makes a coach who belongs to the fixture: he is not entered in g_PersonalList, and m_staff
    // alone frees him. The list's size before the append keeps the people apart, the first getting
    // id 9000 and birth year 1960, the second 9001 and 1969.
    CPersonal* staffOf(int team)
    {
        auto* coach = new CPersonal;
        coach->id = 9000 + m_staff.size();
        coach->teamId = m_world->teams.at(team)->GetId();
        coach->job = JOB_HEAD_COACH;
        coach->birthDate = QDate(1960 + m_staff.size() * 9, 4, 12);
        coach->weight = 190;
        coach->height = 72;
        m_staff.append(coach);
        return coach;
    }

    // The saved portrait, loaded, after one render; the artefact folder keeps a copy to look at.
    QImage render(CPerson* person, int kind, const QString& artefact = QString())
    {
        const QString name = m_faces->render_person_picture(person, kind, 0);
        // Not an ASSERT, which cannot be used in a function that returns a value. After a failure
        // the load below yields a null picture, and the callers' size checks catch that.
        EXPECT_FALSE(name.isEmpty());
        // Skaters and goalies share the player folder, staff pictures have their own.
        QDir* folder = kind == PORTRAIT_STAFF ? g_DATABASE->m_pPersonnelPicsDir : g_DATABASE->m_pPlayerPicsDir;
        const QImage picture(folder->absoluteFilePath(name));
        if (!artefact.isEmpty()) {
            QDir().mkpath(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits"));
            picture.save(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits/") + artefact + QStringLiteral(".png"));
        }
        return picture;
    }

    // The share of pixels that are not fully transparent. A null picture gives 0, as the divisor
    // is kept at 1 or more. For 170 x 154 = 26180 pixels, the tests' limit of 0.2 asks for more
    // than 5236 covered ones.
    static double coveredShare(const QImage& picture)
    {
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                covered += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        return double(covered) / double(std::max(1, picture.width() * picture.height()));
    }

    std::unique_ptr<rkv_test::ScopedProgramFolders> m_folders;
    std::unique_ptr<rkv_test::FixtureWorld> m_world;
    GameSettings m_settings;
    GameSettings* m_previousSettings = nullptr;
    PersonWorldServices m_previousWorld;
    std::unique_ptr<MYFACEGEN> m_faces;
    // Owns the coaches made by staffOf(). They are deleted after the face system, which was handed
    // pointers to them.
    QList<CPersonal*> m_staff;
};

// Draws each person twice and a second person once. The repeat must match pixel for pixel and
// leave the face description alone, while the other person must look different.
TEST_F(FacePortraitsOnX, SkaterGoalieAndStaffEachGiveAStablePortraitOfTheirOwn)
{
    struct Case { const char* what; CPerson* person; CPerson* other; int kind; };
    // The two skaters are of the same club, so their pictures cannot differ merely through the
    // club's colours. The goalies and the coaches come from different clubs.
    const Case cases[] = {{"skater", playerOf(0, false), playerOf(0, false, 1), PORTRAIT_SKATER},
                          {"goalie", playerOf(1, true), playerOf(0, true), PORTRAIT_GOALIE},
                          {"staff", staffOf(0), staffOf(1), PORTRAIT_STAFF}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.person && c.other) << c.what;
        const QImage first = render(c.person, c.kind, QString::fromLatin1(c.what));
        ASSERT_EQ(first.size(), QSize(170, 154)) << c.what;
        EXPECT_GT(coveredShare(first), 0.2) << c.what;
        ASSERT_TRUE(c.person->face) << c.what;
        EXPECT_FALSE(c.person->face->faceCoordinates.isEmpty()) << c.what;
        EXPECT_EQ(c.person->pictureStatus, PICTURE_STATUS_HAS_PICTURE) << c.what;
        EXPECT_EQ(c.person->pictureSource, PICTURE_SOURCE_GENERATED) << c.what;
        // A copy of the values, not of the pointer, since the second render works on the same face
        // object and would otherwise be compared with itself.
        const FaceData stored = *c.person->face;
        const QImage again = render(c.person, c.kind);
        // The first render gave the person his face. The second has to reuse it and not make up a
        // new one.
        EXPECT_EQ(c.person->face->faceCoordinates, stored.faceCoordinates) << c.what;
        EXPECT_EQ(c.person->face->hairColour, stored.hairColour) << c.what;
        EXPECT_EQ(c.person->face->faceSystemValue2, stored.faceSystemValue2) << c.what;
        EXPECT_EQ(c.person->face->earsOut, stored.earsOut) << c.what;
        // Differences are counted instead of comparing whole images, so that a failure says how
        // many pixels changed and, as rows are the outer loop, which is the topmost row affected.
        int differing = 0, firstRow = -1;
        for (int y = 0; y < again.height() && y < first.height(); ++y)
            for (int x = 0; x < again.width() && x < first.width(); ++x)
                if (again.pixel(x, y) != first.pixel(x, y)) {
                    ++differing;
                    if (firstRow < 0)
                        firstRow = y;
                }
        EXPECT_EQ(differing, 0) << c.what << " from row " << firstRow;
        if (differing)
            again.save(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits/") + QLatin1String(c.what) + QStringLiteral("_again.png"));
        const QImage other = render(c.other, c.kind, QString::fromLatin1(c.what) + QStringLiteral("_other"));
        // QImage treats pictures of different formats as unequal, so both are brought to one
        // format. Otherwise a mere difference in format would satisfy this check.
        EXPECT_NE(other.convertToFormat(QImage::Format_ARGB32), first.convertToFormat(QImage::Format_ARGB32)) << c.what;
    }
}

// Looks ahead at the game's next random number, rewinds the generator, draws a portrait and then
// draws the number for real. If the portrait took even one number from g_Random without putting
// the state back, the game would get a later one and a saved course of events would change with
// the pictures shown.
TEST_F(FacePortraitsOnX, ThePortraitsDrawsLeaveTheGamesDrawsAsTheyWere)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    g_Random.seed(77);
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    // The state is both the words and the count that remains. Restoring only one of them would not
    // bring back the same sequence.
    g_Random.getState(words, remaining);
    const uint32_t expected = g_Random.randInt();
    g_Random.setState(words, remaining);
    render(skater, PORTRAIT_SKATER);
    EXPECT_EQ(g_Random.randInt(), expected);
}

// Renders once so that the uniform files are made, swaps the jersey file for a blue one and
// renders again. Blue on the chest then shows that the file was read back and not painted anew.
TEST_F(FacePortraitsOnX, UniformPicturesStayInTheGameFolderAndAreUsedAgain)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    CTeam* team = m_world->teams.at(0);
    const QImage painted = render(skater, PORTRAIT_SKATER);
    const QString jersey = g_DATABASE->m_pJerseyPicsDir->absoluteFilePath(team->GetJerseyFileName(true));
    ASSERT_TRUE(QFile::exists(jersey));
    EXPECT_TRUE(QFile::exists(g_DATABASE->m_pHelmetPicsDir->absoluteFilePath(team->GetHelmetFileName(true, false, false, false))));
    EXPECT_NE(team->uniformTextures[1], 0u);  // the cloth relief
    // A picture put in its place (as a restart finds it) is worn instead of painting a new one; its blue is in
    // none of the club's colours.
    QImage blue(1024, 1024, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 220));
    ASSERT_TRUE(blue.save(jersey, "PNG"));
    // Makes the club let go of the jersey picture it already holds, as the second render could
    // otherwise go on with that one and never look at the file.
    team->ReleaseUniformImage1();
    const QImage worn = render(skater, PORTRAIT_SKATER);
    // Blue must lead red and green by more than 40, which still accepts shaded cloth: (10, 10, 60)
    // counts, while the greyish (30, 30, 60) does not.
    auto bluish = [](const QColor& c) { return c.alpha() > 0 && c.blue() > c.red() + 40 && c.blue() > c.green() + 40; };
    int bluer = 0;
    // The bottom 44 rows, where the jersey is, hold 7480 pixels. Those that were bluish in the
    // first picture are left out, so a club with blue of its own gains nothing from it.
    for (int y = 110; y < 154; ++y)
        for (int x = 0; x < 170; ++x)
            bluer += bluish(worn.pixelColor(x, y)) && !bluish(painted.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(bluer, 500);
}

// Three causes of failure are tried one after the other. Each is undone before the next, so that
// an empty result can be put down to the cause under test.
TEST_F(FacePortraitsOnX, NothingIsSavedWhenThePictureCannotBeMade)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    // No portrait of this skater has been drawn yet in this test, so the file can exist only if
    // one of the failed attempts wrote it.
    const QString file = g_DATABASE->m_pPlayerPicsDir->absoluteFilePath(skater->GetPhotoFileName(true));
    // Nothing drawn (3D switched off): no empty picture takes the person's file name.
    m_faces->setOpenGlLevel(0);
    EXPECT_TRUE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    m_faces->setOpenGlLevel(2);
    // Faces switched off in the game's settings.
    m_settings.use_facegen = false;
    EXPECT_TRUE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    m_settings.use_facegen = true;
    // A picture folder that cannot be written.
    QFile::setPermissions(g_DATABASE->m_pPlayerPicsDir->absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not hold back a user such as root. Where the folder stays writable the
    // render would rightly succeed, so this part is left out.
    if (!QFileInfo(g_DATABASE->m_pPlayerPicsDir->absolutePath()).isWritable()) {
        EXPECT_TRUE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
        EXPECT_FALSE(QFile::exists(file));
    }
    // Write access must be back before the last render, which shows that the failed attempts do
    // not keep a later one from saving.
    QFile::setPermissions(g_DATABASE->m_pPlayerPicsDir->absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
}

// Uses a second face system beside the fixture's. A render that fails must neither give the person
// a face nor change the one he has.
TEST_F(FacePortraitsOnX, WithoutADrawingContextNothingIsSavedAndThePersonIsLeftAsHeWas)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    const QString file = g_DATABASE->m_pPlayerPicsDir->absoluteFilePath(skater->GetPhotoFileName(true));
    // Noted before the attempt, because the skater may or may not have a face at this point and
    // both cases are checked.
    const bool hadFace = skater->face != nullptr;
    const QByteArray description = hadFace ? skater->face->faceCoordinates : QByteArray();
    // A face system whose context could not be made (or is gone) has no rendering device.
    MYFACEGEN unplugged;
    // Base data and models are loaded, so the rendering device is the one thing this system lacks
    // and a missing model cannot be the cause of the empty result.
    ASSERT_TRUE(unplugged.load_base_data());
    ASSERT_TRUE(unplugged.load_model_list());
    ASSERT_FALSE(unplugged.hasRenderingDevice());
    EXPECT_TRUE(unplugged.render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(skater->face != nullptr, hadFace);
    if (hadFace) {
        EXPECT_EQ(skater->face->faceCoordinates, description);
    }
    unplugged.cleanup();
    // The working system still draws him.
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
}

// A lack of uniform material must not cost the person his portrait: the picture is still saved,
// but no jersey file is written and the old texture name is cleared.
TEST_F(FacePortraitsOnX, AMissingTemplateOrReliefLeavesNoPictureAndNoStaleTexture)
{
    QDir d3(baseFolder(DUDA_CUST_DATA) + QStringLiteral("/facegen/3d"));
    // The files removed are the copies made in SetUp(), so other tests are not affected. The
    // assertion also fails if a file was not there to begin with, in which case the test would
    // prove nothing.
    ASSERT_TRUE(d3.remove(QStringLiteral("upper.bmp")));
    ASSERT_TRUE(d3.remove(QStringLiteral("cloth_displacement.png")));
    CTeam* team = m_world->teams.at(1);
    team->uniformTextures[1] = 12345;  // a name left from before, which must not survive
    // OpenGL never hands out 0 as a texture name, so this stands for no jersey texture and the
    // render has to try to make one.
    team->uniformTextures[0] = 0;
    CPlayer* skater = playerOf(1, false);
    ASSERT_TRUE(skater);
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(g_DATABASE->m_pJerseyPicsDir->absoluteFilePath(team->GetJerseyFileName(true))));
    EXPECT_EQ(team->uniformTextures[1], 0u);
}

// Where a portrait's figure lies: the first covered row, and the covered share of a row.
struct Framing
{
    // Stays -1 when no row is covered enough, so an empty picture fails the check for the smallest
    // allowed top.
    int top = -1;
    // The row must lie inside the picture. With 51 of 170 pixels covered the result is 0.3.
    double rowShare(const QImage& picture, int y) const
    {
        int covered = 0;
        for (int x = 0; x < picture.width(); ++x)
            covered += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        return double(covered) / double(std::max(1, picture.width()));
    }
};

// Goes down from the top and stops at the first row covered by more than 2 percent. At a width of
// 170 that takes 4 pixels, so up to three stray ones above the head are passed over.
Framing framingOf(const QImage& picture)
{
    Framing f;
    for (int y = 0; y < picture.height() && f.top < 0; ++y)
        if (f.rowShare(picture, y) > 0.02)
            f.top = y;
    return f;
}

// Puts pictures for several seasons into the uniforms folder and follows which one reaches the
// game folder. The rule shown is that the latest season not after the current one wins, and that
// the copy is renewed only when that choice changes.
TEST_F(FacePortraitsOnX, AClubsSeasonHelmetPictureIsWornInItsSeasonsAndCopiedOnce)
{
    CTeam* team = m_world->teams.at(0);
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    const int year = GetCurrentYear();
    // The name without season or ending. In 2026 the three files below end in _2022.png, _2026.png
    // and _2028.png.
    const QString base = team->GetHelmetFileName(false, false, false, false);
    // The assertion inside leaves just the lambda. A picture that was not written shows up in the
    // colour checks that follow.
    auto write = [&](const QString& name, QColor colour) {
        QImage picture(256, 256, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(g_UniformsDir.absoluteFilePath(name), "PNG"));
    };
    write(base + QStringLiteral("_%1.png").arg(year - 4), QColor(0, 0, 230));    // an earlier season's
    write(base + QStringLiteral("_%1.png").arg(year), QColor(0, 210, 0));        // this season's
    write(base + QStringLiteral("_%1.png").arg(year + 2), QColor(230, 0, 230));  // a later one, not yet
    const QImage worn = render(skater, PORTRAIT_SKATER, QStringLiteral("season_helmet"));
    const QString copy = g_DATABASE->m_pHelmetPicsDir->absoluteFilePath(team->GetHelmetFileName(true, false, false, false));
    ASSERT_TRUE(QFile::exists(copy));
    // PNG keeps colours exactly, so one pixel of the evenly filled picture is enough to tell which
    // file was copied.
    EXPECT_EQ(QImage(copy).pixelColor(128, 128), QColor(0, 210, 0));
    EXPECT_EQ(team->storedInteger5, -1) << "a ready-made picture, no design";
    // The club remembers the full path of the picture it took, which tells two seasons apart even
    // when their pictures look the same.
    EXPECT_EQ(team->furtherTexts[0], g_UniformsDir.absoluteFilePath(base + QStringLiteral("_%1.png").arg(year)));
    // The helmet on the head wears it: green over the top of the picture.
    int green = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 170; ++x) {
            const QColor p = worn.pixelColor(x, y);
            // The lead of 60 over red and blue leaves out greys and skin. The 60 rows hold 10200
            // pixels, of which more than 400 must be green.
            green += p.alpha() > 0 && p.green() > p.red() + 60 && p.green() > p.blue() + 60 ? 1 : 0;
        }
    EXPECT_GT(green, 400);
    // Copied once: while the same season picture is the one, the game's copy is left as it is.
    QImage edited(256, 256, QImage::Format_RGB32);
    edited.fill(QColor(200, 0, 0));
    // Red marks the game's own copy: if it were copied again, the centre would turn green.
    ASSERT_TRUE(edited.save(copy, "PNG"));
    // Taking away a season that was not chosen leaves the choice as it is, so this must not cause
    // a new copy either.
    QFile::remove(g_UniformsDir.absoluteFilePath(base + QStringLiteral("_%1.png").arg(year - 4)));
    render(skater, PORTRAIT_SKATER);
    EXPECT_EQ(QImage(copy).pixelColor(128, 128), QColor(200, 0, 0));
    // Without this season's picture the latest earlier one is taken instead.
    write(base + QStringLiteral("_%1.png").arg(year - 2), QColor(0, 0, 230));
    // The picture for two years ahead is still there and must not be taken, although it is now the
    // one with the highest year.
    QFile::remove(g_UniformsDir.absoluteFilePath(base + QStringLiteral("_%1.png").arg(year)));
    render(skater, PORTRAIT_SKATER);
    EXPECT_EQ(QImage(copy).pixelColor(128, 128), QColor(0, 0, 230));
    EXPECT_EQ(team->furtherTexts[0], g_UniformsDir.absoluteFilePath(base + QStringLiteral("_%1.png").arg(year - 2)));
}

// Compares the two ways of drawing. Level 1 must give a full and repeatable picture that differs
// from the shaders' one, and going there and back must leave nothing behind that changes level 2.
TEST_F(FacePortraitsOnX, TheFixedFunctionLevelDrawsThePortraitWithLightsAndMaterials)
{
    if (m_faces->highestOpenGlLevel() < 1)
        GTEST_SKIP() << "this context has no fixed-function calls";
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    const QImage shaded = render(skater, PORTRAIT_SKATER, QStringLiteral("skater_level2"));
    m_faces->setOpenGlLevel(1);
    // Makes sure that the change of level took effect. If it had not, the pictures below would
    // come from the shaders again.
    ASSERT_EQ(m_faces->openGlLevel(), 1);
    const QImage lit = render(skater, PORTRAIT_SKATER, QStringLiteral("skater_level1"));
    ASSERT_EQ(lit.size(), QSize(170, 154));
    EXPECT_GT(coveredShare(lit), 0.2);
    EXPECT_EQ(render(skater, PORTRAIT_SKATER).convertToFormat(QImage::Format_ARGB32), lit.convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(lit.convertToFormat(QImage::Format_ARGB32), shaded.convertToFormat(QImage::Format_ARGB32));
    // Back on level 2 the shader programs draw the same picture as before.
    m_faces->setOpenGlLevel(2);
    EXPECT_EQ(render(skater, PORTRAIT_SKATER).convertToFormat(QImage::Format_ARGB32), shaded.convertToFormat(QImage::Format_ARGB32));
}

// Draws twenty people and measures where the figure lies in each picture. Each portrait goes onto
// the sheet before its own framing is checked, and these checks do not stop the loop, so the sheet
// shows badly framed ones too.
TEST_F(FacePortraitsOnX, ASheetOfFacesOfEveryKindIsFramedAsHeadAndShoulders)
{
    // Skaters and goalies of every race group at several ages, staff from young to old; the sheet is kept to look at.
    struct Person { CPerson* person; int kind; const char* label; };
    std::vector<Person> people;
    const int groups[5] = {4, 1, 2, 3, 5};
    for (int i = 0; i < 10; ++i) {
        // Club and skip together are different for each i, from club 0 with skip 2 to club 1 with
        // skip 6. This gives ten different skaters and needs at least seven in each club.
        CPlayer* skater = playerOf(i % 2, false, i / 2 + 2);
        ASSERT_TRUE(skater);
        skater->faceEthnicity = groups[i % 5];
        // Birth years run from 2007 down to 1989 in steps of two. The caption takes the age from
        // GetAge(), as it depends on the game's date.
        skater->birthDate = QDate(2026 - (19 + i * 2), 3, 1);
        people.push_back({skater, PORTRAIT_SKATER, "skater"});
    }
    for (int i = 0; i < 4; ++i) {
        CPlayer* goalie = playerOf(i % 2, true, i / 2);
        ASSERT_TRUE(goalie);
        // Shifted by one against the skaters, so the four goalies get groups 1, 2, 3 and 5.
        goalie->faceEthnicity = groups[(i + 1) % 5];
        goalie->birthDate = QDate(2026 - (20 + i * 5), 6, 1);
        people.push_back({goalie, PORTRAIT_GOALIE, "goalie"});
    }
    for (int i = 0; i < 6; ++i) {
        CPersonal* coach = staffOf(i % 2);
        coach->faceEthnicity = groups[i % 5];
        // Replaces the date set by staffOf(): birth years run from 1992 to 1957, and the weight
        // rises from 170 to 230 with them.
        coach->birthDate = QDate(2026 - (34 + i * 7), 9, 1);
        coach->weight = 170 + i * 12;
        people.push_back({coach, PORTRAIT_STAFF, "staff"});
    }
    const int columns = 5;
    // The division rounds up: 20 people need (20 + 4) / 5 = 4 rows, 21 would need 5. A cell of 176
    // x 174 holds the 170 x 154 picture, a caption of 16 below it and a small margin.
    QImage sheet(columns * 176, int((people.size() + columns - 1) / columns) * 174, QImage::Format_ARGB32);
    sheet.fill(QColor(38, 44, 52));
    QPainter painter(&sheet);
    painter.setPen(QColor(220, 224, 230));
    for (size_t i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        const QImage picture = render(p.person, p.kind);
        ASSERT_EQ(picture.size(), QSize(170, 154)) << p.label << " " << i;
        // Cells are filled row by row: number 7 is in column 2 of row 1, so its picture starts at
        // x = 355 and y = 176.
        const QPoint at(int(i % columns) * 176 + 3, int(i / columns) * 174 + 2);
        painter.drawImage(at, picture);
        painter.drawText(QRect(at + QPoint(0, 154), QSize(170, 16)), Qt::AlignCenter,
                         QStringLiteral("%1, %2, group %3").arg(QLatin1String(p.label)).arg(p.person->GetAge())
                             .arg(p.person->faceEthnicity));
        // The limits below are for a picture of 170 x 154. Row 153 is the last one and needs at
        // least 128 covered pixels, row 118 needs 77.
        const Framing f = framingOf(picture);
        // The head is whole: its top below the picture's edge, yet high enough that the face fills the picture.
        EXPECT_GE(f.top, 3) << p.label << " " << i << ": the head is cut at the top";
        EXPECT_LE(f.top, 34) << p.label << " " << i << ": too much empty space above the head";
        // The shoulders fill the bottom: the picture ends in the chest, not in a long neck.
        EXPECT_GT(f.rowShare(picture, 153), 0.75) << p.label << " " << i << ": no shoulders at the bottom";
        // At two thirds down the picture the figure is already wider than a neck.
        EXPECT_GT(f.rowShare(picture, 118), 0.45) << p.label << " " << i << ": a long neck";
    }
    // Ends the painting before the sheet is saved, while the image still belongs to an active
    // painter.
    painter.end();
    QDir().mkpath(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits"));
    EXPECT_TRUE(sheet.save(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits/sheet.png")));
}

}  // namespace
