// Tests of our authored face data: the controls and the style pictures load back through the face code's readers.
#include "faces/face_authoring.h"
#include "faces/face_kit.h"
#include "faces/face_styles.h"
#include "foundation/globals.h"
#include "world/beard_style.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the whole authored folder into a temporary directory, then reads back the controls, the
// default face and the two style folders with the program's own readers. The ASSERT lines guard
// the results that later lines build on.
TEST(AuthoredFaceData, WritesWhatTheReadersLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir facegen(dir.filePath(QStringLiteral("facegen")));
    ASSERT_TRUE(writeAuthoredFaceData(facegen));

    FaceControls controls;
    ASSERT_TRUE(controls.load(facegen.filePath(QStringLiteral("si.ctl"))));
    // The constant is an index into shapes, so the count must be strictly greater for the
    // body-mass control to exist.
    EXPECT_GT(int(controls.shapes.size()), FaceControls::kBodyMassShapeControl);
    FgFaceCoordC face(&controls);
    face.setAgeControl(4, 0, 60.0f);
    // The age is worked out from the face's coordinates, so setting and reading it goes through
    // float arithmetic and needs a tolerance.
    EXPECT_NEAR(face.ageControl(4, 0), 60.0f, 1e-3f);
    face.setShapeControl(FaceControls::kBodyMassShapeControl, -2.0f);
    EXPECT_NEAR(face.shapeControl(FaceControls::kBodyMassShapeControl), -2.0f, 1e-4f);
    FgFaceCoordC defaultFace(&controls);
    // A bound face starts at averages[0]. Moving it away first means the comparison below can only
    // hold if fg0.fg really replaced the coordinates.
    defaultFace.setAgeControl(0, 0, 50.0f);
    ASSERT_TRUE(defaultFace.loadFgFile(facegen.filePath(QStringLiteral("fg0.fg"))));
    EXPECT_EQ(defaultFace.values(), controls.averages[0]);

    QList<FaceStyle*> hairs = loadFaceStyles(facegen.filePath(QStringLiteral("hair")), QStringLiteral("hair"));
    EXPECT_EQ(hairs.size(), 6);
    QList<FaceStyle*> beardPictures;
    QList<BeardStyle*> beards;
    loadBeardStyles(facegen.filePath(QStringLiteral("facial_hair")), beardPictures, beards);
    // first() needs a non-empty list, so a wrong count has to stop the test here.
    ASSERT_EQ(beards.size(), 5);
    EXPECT_EQ(beards.first()->name, QStringLiteral("Full"));  // by name
    EXPECT_EQ(beards.first()->weight, 100);

    // Every style paints in each colour, and the colours differ.
    for (const FaceStyle* hair : hairs) {
        // Empty for the first colour, so that comparison passes whatever is painted. From colour 2
        // on, each result is compared with the colour just before it, not with the earlier ones.
        std::vector<uint8_t> previous;
        for (int colour = 1; colour <= 5; ++colour) {
            // A fresh texture for each colour keeps the hair of the last pass from showing through
            // and faking a difference.
            RgbaImage texture;
            texture.resize(512, 512);
            std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t(180));
            EXPECT_TRUE(apply_hair(texture, hair->id, colour, hairs)) << hair->id;
            EXPECT_NE(texture.pixels, previous) << hair->id << " " << colour;
            previous = texture.pixels;
        }
    }
    for (const FaceStyle* beard : beardPictures) {
        RgbaImage texture;
        texture.resize(512, 512);
        std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t(180));
        // A copy taken before painting, since apply_beard changes the texture in place.
        const std::vector<uint8_t> bare = texture.pixels;
        EXPECT_TRUE(apply_beard(texture, beard->id, 2, beardPictures)) << beard->id;
        EXPECT_NE(texture.pixels, bare) << beard->id;
    }
    // The loaders fill the lists with raw pointers that this test has to delete. It comes after
    // the last apply call, as those still take the lists.
    qDeleteAll(hairs);
    qDeleteAll(beardPictures);
    qDeleteAll(beards);
}

TEST(AuthoredFaceData, UnwritableFolderFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file with the folder's name blocks the writer for every user. Taking away write
    // permission would not stop a privileged account.
    QFile blocker(dir.filePath(QStringLiteral("facegen")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(writeAuthoredFaceData(QDir(dir.filePath(QStringLiteral("facegen")))));
}

// The start-up's loaders read the custom-data folder's "facegen"; without it the lists stay empty.
TEST(AuthoredFaceData, StartUpLoadersReadTheCustomDataFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder list is global, so the old one is kept and put back at the end for the tests that
    // run after this one.
    const QStringList previous = g_FolderList;
    g_FolderList = QStringList();
    // Every slot gets the same path, so the test does not depend on which index holds the
    // custom-data folder.
    for (int i = 0; i < DUDA_FOLDER_COUNT; ++i)
        g_FolderList << dir.path();
    EXPECT_FALSE(load_beards());
    EXPECT_FALSE(load_hairs());
    EXPECT_TRUE(g_BeardStyleList.isEmpty());
    // An empty "facegen" is a separate case from a missing one: the loader must also notice that
    // the style folder inside is absent.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("facegen")));
    EXPECT_FALSE(load_hairs());  // no "hair" inside it
    ASSERT_TRUE(writeAuthoredFaceData(QDir(dir.filePath(QStringLiteral("facegen")))));
    EXPECT_TRUE(load_beards());
    EXPECT_TRUE(load_hairs());
    EXPECT_EQ(g_HairList.size(), 6);
    ASSERT_EQ(g_BeardStyleList.size(), 5);
    // The two beard lists run in parallel: the style and the picture at one index share an id.
    // Both sizes are asserted because the loop below indexes up to 4 in each.
    ASSERT_EQ(g_BeardPictureList.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g_BeardStyleList[i]->id, g_BeardPictureList[i]->id);
    EXPECT_TRUE(load_beards());  // a second load replaces, it does not add
    EXPECT_EQ(g_BeardStyleList.size(), 5);
    clear_beards();
    clear_hairs();
    EXPECT_TRUE(g_BeardStyleList.isEmpty());
    EXPECT_TRUE(g_BeardPictureList.isEmpty());
    EXPECT_TRUE(g_HairList.isEmpty());
    g_FolderList = previous;
}

}  // namespace
