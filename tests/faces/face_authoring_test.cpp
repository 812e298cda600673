// Tests of our authored face data: the controls and the style pictures load back through the face code's readers.
#include "faces/face_authoring.h"
#include "faces/face_kit.h"
#include "faces/face_styles.h"
#include "world/beard_style.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AuthoredFaceData, WritesWhatTheReadersLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir facegen(dir.filePath(QStringLiteral("facegen")));
    ASSERT_TRUE(writeAuthoredFaceData(facegen));

    FaceControls controls;
    ASSERT_TRUE(controls.load(facegen.filePath(QStringLiteral("si.ctl"))));
    EXPECT_GT(int(controls.shapes.size()), FaceControls::kBodyMassShapeControl);
    FgFaceCoordC face(&controls);
    face.setAgeControl(4, 0, 60.0f);
    EXPECT_NEAR(face.ageControl(4, 0), 60.0f, 1e-3f);
    face.setShapeControl(FaceControls::kBodyMassShapeControl, -2.0f);
    EXPECT_NEAR(face.shapeControl(FaceControls::kBodyMassShapeControl), -2.0f, 1e-4f);

    QList<FaceStyle*> hairs = loadFaceStyles(facegen.filePath(QStringLiteral("hair")), QStringLiteral("hair"));
    EXPECT_EQ(hairs.size(), 6);
    QList<FaceStyle*> beardPictures;
    QList<BeardStyle*> beards;
    loadBeardStyles(facegen.filePath(QStringLiteral("facial_hair")), beardPictures, beards);
    ASSERT_EQ(beards.size(), 5);
    EXPECT_EQ(beards.first()->name, QStringLiteral("Full"));  // by name
    EXPECT_EQ(beards.first()->weight, 100);

    // Every style paints in each colour, and the colours differ.
    for (const FaceStyle* hair : hairs) {
        std::vector<uint8_t> previous;
        for (int colour = 1; colour <= 5; ++colour) {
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
        const std::vector<uint8_t> bare = texture.pixels;
        EXPECT_TRUE(apply_beard(texture, beard->id, 2, beardPictures)) << beard->id;
        EXPECT_NE(texture.pixels, bare) << beard->id;
    }
    qDeleteAll(hairs);
    qDeleteAll(beardPictures);
    qDeleteAll(beards);
}

TEST(AuthoredFaceData, UnwritableFolderFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(QStringLiteral("facegen")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(writeAuthoredFaceData(QDir(dir.filePath(QStringLiteral("facegen")))));
}

}  // namespace
