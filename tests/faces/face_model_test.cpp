// Tests of the face models' normals, their texture copy and the model table.
#include "faces/face_model.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cmath>
#include <cstring>

namespace {

// Normals are stored flat, three floats to a vertex, so vertex v starts at 3 * v. The vertex
// number is printed on failure because callers run this in loops.
void expectNormal(const FaceModel& m, int v, float x, float y, float z)
{
    EXPECT_NEAR(m.normals[size_t(v) * 3], x, 1e-6f) << v;
    EXPECT_NEAR(m.normals[size_t(v) * 3 + 1], y, 1e-6f) << v;
    EXPECT_NEAR(m.normals[size_t(v) * 3 + 2], z, 1e-6f) << v;
}

// Checks how faces add up to vertex normals: counter-clockwise corners point towards the viewer,
// shared vertices average their faces, and vertices without a usable face get a zero normal
// instead of a division by zero length.
TEST(FaceModelNormals, FlatQuadAndTriangles)
{
    FaceModel m;
    // A unit square counter-clockwise seen from +z, one vertex no face uses, one degenerate triangle.
    m.vertices = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 5, 5, 5, 2, 0, 0};
    m.quads = {0, 1, 2, 3};
    // Two equal corners give a triangle with no area. Vertex 1 also belongs to the quad, so it
    // must keep (0, 0, 1), while vertex 5 has nothing else and stays zero.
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
    // The corner order sets the direction. For 0, 1, 2 the edges are x and y, whose cross product
    // is +z; for 0, 3, 1 they are z and x, which give +y.
    fold.triangles = {0, 1, 2, 0, 3, 1};
    fold.compute_normals();
    // The two normals add up to (0, 1, 1), of length sqrt(2). Dividing by it leaves sqrt(0.5),
    // about 0.7071, in y and z.
    const float h = std::sqrt(0.5f);
    expectNormal(fold, 2, 0, 0, 1);
    expectNormal(fold, 3, 0, 1, 0);
    expectNormal(fold, 0, 0, h, h);
    expectNormal(fold, 1, 0, h, h);
}

// A face with an index outside the vertices must be dropped without reading past the array, and
// the good faces must still count.
TEST(FaceModelNormals, DamagedIndicesAreSkipped)
{
    FaceModel m;
    m.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // With three vertices the valid indices are 0 to 2. The second triangle names 9 and the third
    // -1, so only the first one contributes.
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
    // The vertex had (0, 0, 1) from the first run. With no faces left it must fall back to zero.
    expectNormal(m, 0, 0, 0, 0);
}

TEST(FaceModelTexture, SetTextureCopiesAndIgnoresNull)
{
    FaceModel m;
    RgbaImage jersey;
    jersey.resize(4, 2);
    std::memset(jersey.pixels.data(), 200, jersey.pixels.size());
    m.set_texture(&jersey);
    // Changing the source after the call shows whether the model holds its own pixels. The first
    // byte must still be 200 in the model.
    jersey.pixels[0] = 1;
    EXPECT_EQ(m.texture.width, 4);
    EXPECT_EQ(m.texture.height, 2);
    EXPECT_EQ(m.texture.pixels[0], 200);
    // A null picture is ignored: the texture set before remains.
    m.set_texture(nullptr);
    EXPECT_EQ(m.texture.width, 4);
}

// Other code reaches models by their position in this table, as the tests below do with 0, 6, 17
// and 18. Moving a row therefore changes which model an index means, and the names here pin the
// order.
TEST(FaceModelTable, TwentyModelsWithTheirEyesAndOutfits)
{
    ASSERT_EQ(kFaceModelTable.size(), 20u);
    EXPECT_STREQ(kFaceModelTable[0].name, "facehi");
    EXPECT_STREQ(kFaceModelTable[15].name, "helmet");
    EXPECT_STREQ(kFaceModelTable[17].name, "upper");
    EXPECT_EQ(kFaceModelTable[17].outfit, 1);
    EXPECT_EQ(kFaceModelTable[19].outfit, 2);
    // Counts the rows for each eye colour 0 to 3. Rows with a value of 4 or more are left out,
    // which also keeps the index inside this array. Each colour must have two models.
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
    // This format keeps colours separate from alpha. A premultiplied one would round the colours
    // of a pixel with alpha 40.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 40));
    picture.setPixelColor(2, 1, QColor(250, 5, 6, 255));
    const RgbaImage rgba = toRgbaImage(picture);
    ASSERT_EQ(rgba.width, 3);
    ASSERT_EQ(rgba.height, 2);
    // The last pixel of the last row is found only if the row length is right. Reading red at p[0]
    // also shows that the bytes were put in red, green, blue, alpha order, which differs from
    // QImage's own layout in this format.
    const uint8_t* p = rgba.at(2, 1);
    EXPECT_EQ(p[0], 250);
    EXPECT_EQ(p[1], 5);
    EXPECT_EQ(p[2], 6);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(toQImage(rgba).pixelColor(2, 1), QColor(250, 5, 6, 255));
    // Emptiness carries over both ways: a null QImage gives an empty RgbaImage, and an empty
    // RgbaImage gives a null QImage.
    EXPECT_TRUE(toRgbaImage(QImage()).isEmpty());
    EXPECT_TRUE(toQImage(RgbaImage()).isNull());
}

}  // namespace

// The mesh files and the morphs of the kit.
#include "faces/face_authoring.h"
#include "faces/face_kit.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// A unit square with four vertices, so each morph needs 12 floats, three to a vertex. The
// positions go into baseVertices, the resting shape; vertices holds the morphed result and is left
// empty here.
FaceModel smallMesh()
{
    FaceModel m;
    m.baseVertices = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    m.texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
    m.quads = {0, 1, 2, 3};
    m.diffMorphs = {std::vector<float>(12, 0.0f)};
    m.diffMorphs[0][2] = 1.0f;  // the first vertex comes forward
    m.statMorphs = {std::vector<float>(12, 0.5f)};
    return m;
}

// Takes one mesh through writing, loading and each kind of morph. Every basis has a single simple
// entry, so the expected positions can be worked out by hand.
TEST(FaceMeshFiles, WrittenMeshLoadsBackAndMorphs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).filePath(QStringLiteral("model"));
    FaceModel written = smallMesh();
    // Moves every coordinate of every vertex by 2 for each unit of the one shape coordinate.
    written.shapeBasis = {std::vector<float>(12, 2.0f)};
    // One texture value that changes red by 10 and leaves green and blue alone.
    written.textureBasis = {{{10.0f, 0.0f, 0.0f}}};
    ASSERT_TRUE(writeMeshFiles(written, base, true));
    RgbaImage texture;
    texture.resize(2, 2);
    std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t(100));
    FaceModel m;
    ASSERT_TRUE(m.loadMesh(texture, base + ".fim", base + ".egt", base + ".egm", base + ".tri"));
    EXPECT_EQ(m.baseVertexCount(), 4);
    EXPECT_TRUE(m.hasTextureCoordinates());
    // Loading also fills the working vertices from the base, so the model can be used before any
    // morph is applied.
    EXPECT_EQ(m.vertices, written.baseVertices);
    // The first weight scales a morph that moves vertex 0 by 1 in z, so z becomes 0 + 2 * 1 = 2.
    // There is no second morph for the 7.
    m.morph({2.0f, 7.0f}, {});  // a weight past the list's end is ignored
    EXPECT_FLOAT_EQ(m.vertices[2], 2.0f);
    m.resetToBase();
    EXPECT_EQ(m.vertices, written.baseVertices);

    // One shape coordinate and one texture value, a unit away from the average face.
    FaceControls controls;
    controls.symmetricShapes = 1;
    controls.textureValues = 1;
    for (auto& avg : controls.averages)
        avg = {0.0f, 0.0f};
    QByteArray bytes = controls.toBytes();
    // Passing the hand-filled controls through their own file form makes them count as loaded
    // before the morphs use them.
    ASSERT_TRUE(controls.loadFromBytes(bytes));
    FgFace face;
    face.symmetricShapes = 1;
    face.textureValues = 1;
    face.coordinates = {1.0f, 1.0f};
    ASSERT_TRUE(m.applyShapeMorph(face, controls));
    // The face is 1 and the average 0, so vertex 0 moves by (1 - 0) * 2 from its base x of 0.
    EXPECT_FLOAT_EQ(m.vertices[0], 2.0f);
    ASSERT_TRUE(m.applyTextureMorph(face, controls, 1.0f));
    // Only the direction is checked: red rises above the 100 the texture was filled with, and
    // green on the next line must not move.
    EXPECT_GT(m.texture.pixels[0], 100);
    EXPECT_EQ(m.texture.pixels[1], 100);
    face.coordinates = {1.0f};  // the wrong size for the controls
    EXPECT_FALSE(m.applyShapeMorph(face, controls));
}

// Each damaged file is loaded into a model that already has a vertex, so a reader that fills the
// model before it has checked the file would be caught.
TEST(FaceMeshFiles, DamagedOrMissingFilesAreRefusedAndChangeNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).filePath(QStringLiteral("model"));
    ASSERT_TRUE(writeMeshFiles(smallMesh(), base, false));
    QFile tri(base + ".tri");
    ASSERT_TRUE(tri.open(QIODevice::ReadOnly));
    const QByteArray whole = tri.readAll();
    tri.close();
    FaceModel m;
    m.baseVertices = {9, 9, 9};
    const RgbaImage none;
    struct Case { const char* what; QByteArray bytes; };
    QByteArray badIndex = whole;
    // The quads start after 8 bytes of tag, 24 of header, 48 for four positions of three floats
    // and 32 for four texture places of two floats, at offset 112. Corner 0 becomes 99 where only
    // 0 to 3 exist. A change to the file layout must change this sum too.
    badIndex[8 + 24 + 48 + 32] = char(99);  // the quad's first corner names no vertex
    const Case cases[] = {{"cut", whole.left(whole.size() - 5)}, {"tag", QByteArray("XXTRI001") + whole.mid(8)},
                          {"corner", badIndex}, {"empty", QByteArray()}};
    for (const Case& c : cases) {
        // The same path is reused, so the old contents must be truncated. Otherwise a shorter case
        // would keep the tail of a longer one.
        ASSERT_TRUE(tri.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tri.write(c.bytes);
        tri.close();
        EXPECT_FALSE(m.loadMesh(none, QString(), QString(), QString(), base + ".tri")) << c.what;
        EXPECT_EQ(m.baseVertices, (std::vector<float>{9, 9, 9})) << c.what;
    }
    EXPECT_FALSE(m.loadMesh(none, QString(), QString(), QString(), base + ".missing"));
}

// Builds the authored models in memory, without files, and checks that each has what a render
// needs. The numbers of shape and texture entries must match the controls, because the morphs pair
// them one to one.
TEST(AuthoredFaceModels, EveryModelHasAMeshTexturePlacesAndMorphs)
{
    const FaceControls controls = authoredFaceControls();
    const std::array<FaceModel, kFaceModelCount> models = authoredFaceModels(controls);
    const int shapes = controls.symmetricShapes + controls.asymmetricShapes;
    for (int i = 0; i < kFaceModelCount; ++i) {
        const FaceModel& m = models[size_t(i)];
        EXPECT_GT(m.baseVertexCount(), 0) << i;
        EXPECT_TRUE(m.hasTextureCoordinates()) << i;
        EXPECT_FALSE(m.baseTexture.isEmpty()) << i;
        // Only rows marked shapeMorphed need a basis. It has one entry for each symmetric and each
        // asymmetric shape coordinate.
        if (kFaceModelTable[size_t(i)].shapeMorphed) {
            EXPECT_EQ(int(m.shapeBasis.size()), shapes) << i;
        }
    }
    // The face: six expressions and the ears; the eyes turn both ways.
    EXPECT_GE(models[0].diffMorphCount(), 14);
    EXPECT_EQ(int(models[0].textureBasis.size()), controls.textureValues);
    // Static morphs are counted apart from the difference morphs checked above for model 0.
    EXPECT_GE(models[6].statMorphCount(), 3);
    // The jersey template leaves the logo's place on the chest.
    EXPECT_GE(models[17].baseTexture.width, 560);
    EXPECT_GE(models[17].baseTexture.height, 690);
    EXPECT_GE(models[18].baseTexture.width, 133);
    EXPECT_GE(models[18].baseTexture.height, 310);
}

}  // namespace
