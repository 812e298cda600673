// Tests of the face models' normals, their texture copy and the model table.
#include "faces/face_model.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cmath>
#include <cstring>

namespace {

void expectNormal(const FaceModel& m, int v, float x, float y, float z)
{
    EXPECT_NEAR(m.normals[size_t(v) * 3], x, 1e-6f) << v;
    EXPECT_NEAR(m.normals[size_t(v) * 3 + 1], y, 1e-6f) << v;
    EXPECT_NEAR(m.normals[size_t(v) * 3 + 2], z, 1e-6f) << v;
}

TEST(FaceModelNormals, FlatQuadAndTriangles)
{
    FaceModel m;
    // A unit square counter-clockwise seen from +z, one vertex no face uses, one degenerate triangle.
    m.vertices = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 5, 5, 5, 2, 0, 0};
    m.quads = {0, 1, 2, 3};
    m.triangles = {1, 5, 5};
    m.compute_normals();
    ASSERT_EQ(m.normals.size(), 18u);
    for (int v = 0; v < 4; ++v)
        expectNormal(m, v, 0, 0, 1);
    expectNormal(m, 4, 0, 0, 0);  // used by no face
    expectNormal(m, 5, 0, 0, 0);  // only in a degenerate triangle

    // Two triangles at a right angle share an edge: its vertices get the normalised mean.
    FaceModel fold;
    fold.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    fold.triangles = {0, 1, 2, 0, 3, 1};
    fold.compute_normals();
    const float h = std::sqrt(0.5f);
    expectNormal(fold, 2, 0, 0, 1);
    expectNormal(fold, 3, 0, 1, 0);
    expectNormal(fold, 0, 0, h, h);
    expectNormal(fold, 1, 0, h, h);
}

TEST(FaceModelNormals, DamagedIndicesAreSkipped)
{
    FaceModel m;
    m.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    m.triangles = {0, 1, 2, 0, 1, 9, -1, 1, 2};
    m.quads = {0, 1, 2, 70};
    m.compute_normals();
    ASSERT_EQ(m.normals.size(), 9u);
    for (int v = 0; v < 3; ++v)
        expectNormal(m, v, 0, 0, 1);
    // Recomputing starts from nothing, not from the last normals.
    m.triangles.clear();
    m.quads.clear();
    m.compute_normals();
    expectNormal(m, 0, 0, 0, 0);
}

TEST(FaceModelTexture, SetTextureCopiesAndIgnoresNull)
{
    FaceModel m;
    RgbaImage jersey;
    jersey.resize(4, 2);
    std::memset(jersey.pixels.data(), 200, jersey.pixels.size());
    m.set_texture(&jersey);
    jersey.pixels[0] = 1;
    EXPECT_EQ(m.texture.width, 4);
    EXPECT_EQ(m.texture.height, 2);
    EXPECT_EQ(m.texture.pixels[0], 200);
    m.set_texture(nullptr);
    EXPECT_EQ(m.texture.width, 4);
}

TEST(FaceModelTable, TwentyModelsWithTheirEyesAndOutfits)
{
    ASSERT_EQ(kFaceModelTable.size(), 20u);
    EXPECT_STREQ(kFaceModelTable[0].name, "facehi");
    EXPECT_STREQ(kFaceModelTable[15].name, "helmet");
    EXPECT_STREQ(kFaceModelTable[17].name, "upper");
    EXPECT_EQ(kFaceModelTable[17].outfit, 1);
    EXPECT_EQ(kFaceModelTable[19].outfit, 2);
    int eyes[4] = {};
    for (const auto& row : kFaceModelTable)
        if (row.eyeColour < 4)
            ++eyes[row.eyeColour];
    for (int c : eyes)
        EXPECT_EQ(c, 2);
    EXPECT_EQ(kFaceModelTable[7].eyeColour, 2);
    EXPECT_STREQ(kFaceModelTable[11].name, "eyerhi_blue");
}

TEST(RgbaImageTest, QImageRoundTrip)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 40));
    picture.setPixelColor(2, 1, QColor(250, 5, 6, 255));
    const RgbaImage rgba = toRgbaImage(picture);
    ASSERT_EQ(rgba.width, 3);
    ASSERT_EQ(rgba.height, 2);
    const uint8_t* p = rgba.at(2, 1);
    EXPECT_EQ(p[0], 250);
    EXPECT_EQ(p[1], 5);
    EXPECT_EQ(p[2], 6);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(toQImage(rgba).pixelColor(2, 1), QColor(250, 5, 6, 255));
    EXPECT_TRUE(toRgbaImage(QImage()).isEmpty());
    EXPECT_TRUE(toQImage(RgbaImage()).isNull());
}

}  // namespace
