// Portraits drawn with OpenGL on the X server: a skater, a goalie and a staff member of a fixture club each give a
// 170 x 154 picture that is not blank, differs from another person's and comes out the same twice; the uniform
// pictures stay in the game folder; a failed picture saves nothing.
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
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

using rkv_test::ProgramEnvironment;

bool copyInto(const QString& source, const QString& target)
{
    FolderCopyCounts counts;
    return QDir().mkpath(target) && copyFolder(source, target, counts, true, true) && counts.fileErrors == 0;
}

class FacePortraitsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // Mesa's shader compiler of llvmpipe registers its code with the unwinder, which the sanitizers' slow
        // unwinding of these tests then waits on for ever; the plain software rasteriser compiles no code.
        if (qEnvironmentVariableIsEmpty("GALLIUM_DRIVER"))
            qputenv("GALLIUM_DRIVER", "softpipe");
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
        m_settings.use_facegen = true;
        m_previousSettings = g_GameSettings;
        g_GameSettings = &m_settings;
        g_DATABASE = new DATABASE(QStringLiteral("Faces Test.lg"));
        g_DATABASE->m_bGameLoaded = true;
        const QString game = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/Faces Test.lg/");
        for (const auto& [dir, name] : {std::pair<QDir**, const char*>{&g_DATABASE->m_pPlayerPicsDir, "player_pics"},
                                        {&g_DATABASE->m_pPersonnelPicsDir, "staff_pics"},
                                        {&g_DATABASE->m_pHelmetPicsDir, "graphics/helmet_pics"},
                                        {&g_DATABASE->m_pJerseyPicsDir, "graphics/jersey_pics"}}) {
            QDir().mkpath(game + QLatin1String(name));
            *dir = new QDir(game + QLatin1String(name));
        }
        m_previousWorld = g_PersonWorldServices;
        g_PersonWorldServices.simulationExists = [] { return true; };
        g_PersonWorldServices.gameOpen = [] { return g_DATABASE && g_DATABASE->m_bGameLoaded; };
        g_UniformsDir = QDir(baseFolder(DUDA_USER_DATA) + QStringLiteral("/uniforms"));
        load_helmets();
        load_beards();
        load_hairs();
        m_faces = std::make_unique<MYFACEGEN>();
        ASSERT_FALSE(m_faces->deleteFlag()) << m_faces->failureReason().toStdString();
        ASSERT_TRUE(m_faces->load_base_data()) << m_faces->failureReason().toStdString();
        ASSERT_TRUE(m_faces->load_model_list()) << m_faces->failureReason().toStdString();
        if (!m_faces->setup_rendering_device(nullptr))
            GTEST_SKIP() << "no OpenGL context can be made here";
        installFaceSystemServices(m_faces.get());
    }

    void TearDown() override
    {
        uninstallFaceSystemServices();
        if (m_faces)
            m_faces->cleanup();
        m_faces.reset();
        clear_hairs();
        clear_beards();
        clear_helmets();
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

    CPlayer* playerOf(int team, bool goalie, int skip = 0)
    {
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == m_world->teams.at(team)->GetId() && player->IsSkater() != goalie && skip-- == 0)
                return player;
        return nullptr;
    }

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
        EXPECT_FALSE(name.isEmpty());
        QDir* folder = kind == PORTRAIT_STAFF ? g_DATABASE->m_pPersonnelPicsDir : g_DATABASE->m_pPlayerPicsDir;
        const QImage picture(folder->absoluteFilePath(name));
        if (!artefact.isEmpty()) {
            QDir().mkpath(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits"));
            picture.save(ProgramEnvironment::artefactFolder() + QStringLiteral("/portraits/") + artefact + QStringLiteral(".png"));
        }
        return picture;
    }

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
    QList<CPersonal*> m_staff;
};

TEST_F(FacePortraitsOnX, SkaterGoalieAndStaffEachGiveAStablePortraitOfTheirOwn)
{
    struct Case { const char* what; CPerson* person; CPerson* other; int kind; };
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
        const FaceData stored = *c.person->face;
        const QImage again = render(c.person, c.kind);
        EXPECT_EQ(c.person->face->faceCoordinates, stored.faceCoordinates) << c.what;
        EXPECT_EQ(c.person->face->hairColour, stored.hairColour) << c.what;
        EXPECT_EQ(c.person->face->faceSystemValue2, stored.faceSystemValue2) << c.what;
        EXPECT_EQ(c.person->face->earsOut, stored.earsOut) << c.what;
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
        EXPECT_NE(other.convertToFormat(QImage::Format_ARGB32), first.convertToFormat(QImage::Format_ARGB32)) << c.what;
    }
}

TEST_F(FacePortraitsOnX, ThePortraitsDrawsLeaveTheGamesDrawsAsTheyWere)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    g_Random.seed(77);
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);
    const uint32_t expected = g_Random.randInt();
    g_Random.setState(words, remaining);
    render(skater, PORTRAIT_SKATER);
    EXPECT_EQ(g_Random.randInt(), expected);
}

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
    // A picture put in its place (as a restart finds it) is worn instead of painting a new one.
    QImage green(1024, 1024, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(jersey, "PNG"));
    team->ReleaseUniformImage1();
    const QImage worn = render(skater, PORTRAIT_SKATER);
    int greener = 0;
    for (int y = 110; y < 154; ++y)
        for (int x = 0; x < 170; ++x) {
            const QColor p = worn.pixelColor(x, y), q = painted.pixelColor(x, y);
            greener += p.green() > p.red() + 40 && !(q.green() > q.red() + 40) ? 1 : 0;
        }
    EXPECT_GT(greener, 500);
}

TEST_F(FacePortraitsOnX, NothingIsSavedWhenThePictureCannotBeMade)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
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
    if (!QFileInfo(g_DATABASE->m_pPlayerPicsDir->absolutePath()).isWritable()) {
        EXPECT_TRUE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
        EXPECT_FALSE(QFile::exists(file));
    }
    QFile::setPermissions(g_DATABASE->m_pPlayerPicsDir->absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
}

TEST_F(FacePortraitsOnX, WithoutADrawingContextNothingIsSavedAndThePersonIsLeftAsHeWas)
{
    CPlayer* skater = playerOf(0, false);
    ASSERT_TRUE(skater);
    const QString file = g_DATABASE->m_pPlayerPicsDir->absoluteFilePath(skater->GetPhotoFileName(true));
    const bool hadFace = skater->face != nullptr;
    const QByteArray description = hadFace ? skater->face->faceCoordinates : QByteArray();
    // A face system whose context could not be made (or is gone) has no rendering device.
    MYFACEGEN unplugged;
    ASSERT_TRUE(unplugged.load_base_data());
    ASSERT_TRUE(unplugged.load_model_list());
    ASSERT_FALSE(unplugged.hasRenderingDevice());
    EXPECT_TRUE(unplugged.render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(skater->face != nullptr, hadFace);
    if (hadFace)
        EXPECT_EQ(skater->face->faceCoordinates, description);
    unplugged.cleanup();
    // The working system still draws him.
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
}

TEST_F(FacePortraitsOnX, AMissingTemplateOrReliefLeavesNoPictureAndNoStaleTexture)
{
    QDir d3(baseFolder(DUDA_CUST_DATA) + QStringLiteral("/facegen/3d"));
    ASSERT_TRUE(d3.remove(QStringLiteral("upper.bmp")));
    ASSERT_TRUE(d3.remove(QStringLiteral("cloth_displacement.png")));
    CTeam* team = m_world->teams.at(1);
    team->uniformTextures[1] = 12345;  // a name left from before, which must not survive
    team->uniformTextures[0] = 0;
    CPlayer* skater = playerOf(1, false);
    ASSERT_TRUE(skater);
    EXPECT_FALSE(m_faces->render_person_picture(skater, PORTRAIT_SKATER, 0).isEmpty());
    EXPECT_FALSE(QFile::exists(g_DATABASE->m_pJerseyPicsDir->absoluteFilePath(team->GetJerseyFileName(true))));
    EXPECT_EQ(team->uniformTextures[1], 0u);
}

}  // namespace
