// Tests of the hair and beard styles: the folder loader, the default weights and the painting onto a face texture.
#include "faces/face_styles.h"
#include "world/beard_style.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// A picture of one colour; alpha 0 in the left half when half is set.
void writePicture(const QString& path, int w, int h, QColor colour, bool half = false)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    if (half)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                image.setPixelColor(x, y, QColor(0, 0, 0, 0));
    // A failed save is recorded as a fatal failure, but ASSERT_TRUE returns only from this helper,
    // so the calling test goes on without the picture.
    ASSERT_TRUE(image.save(path, "PNG"));
}

// The value goes into all four bytes of each pixel, alpha included: faceTexture(200) is a gray
// with alpha 200, so a painter that makes a pixel opaque can be told from one that leaves it
// alone.
RgbaImage faceTexture(uint8_t value)
{
    RgbaImage t;
    t.resize(512, 512);
    std::fill(t.pixels.begin(), t.pixels.end(), value);
    return t;
}

// Every colour of the style gets the same picture. The caller owns the result and frees it with
// qDeleteAll().
FaceStyle* style(int id, int w, int h, QColor colour)
{
    auto* s = new FaceStyle;
    s->id = id;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    for (auto& picture : s->images)
        picture = toRgbaImage(image);
    return s;
}

TEST(FaceStylesLoader, FileNamesColoursAndSkippedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // The first number is the style's id and the second its colour, counted from 1: colour 2 ends
    // up in images[1] and colour 4 of the next file in images[3].
    writePicture(file("hair_3_2_long_curly.png"), 8, 8, QColor(120, 60, 20));
    writePicture(file("hair_3_4_long_curly.png"), 8, 8, QColor(230, 200, 90));
    // Colours run from 1 to 5, so a 9 leaves style 5 without a usable file.
    writePicture(file("hair_5_9_x.png"), 8, 8, QColor(1, 2, 3));
    // Id 0 stands for no hair when painting, so no style may carry it.
    writePicture(file("hair_0_1_zero.png"), 8, 8, QColor(1, 2, 3));
    writePicture(file("hair_x_1_nonumber.png"), 8, 8, QColor(1, 2, 3));
    writePicture(file("beard_7_1_full.png"), 8, 8, QColor(1, 2, 3));
    // The name follows the rules but the content can't be decoded, so id 8 must not appear as a
    // style without pictures.
    QFile broken(file("hair_8_1_broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    QList<FaceStyle*> hairs = loadFaceStyles(dir.path(), QStringLiteral("hair"));
    // Of the seven files just the two of id 3 count, and together they make one style.
    ASSERT_EQ(hairs.size(), 1);
    const FaceStyle* h = hairs.first();
    EXPECT_EQ(h->id, 3);
    // The name is what follows the colour number, with a capital at the start of each word and the
    // underscores kept.
    EXPECT_EQ(h->name, QStringLiteral("Long_Curly"));
    EXPECT_EQ(toQImage(h->images[1]).pixelColor(0, 0), QColor(120, 60, 20));
    EXPECT_EQ(toQImage(h->images[3]).pixelColor(0, 0), QColor(230, 200, 90));
    // Whichever of the two files was listed first, each colour without a file of its own copies it.
    const QColor first = toQImage(h->images[0]).pixelColor(0, 0);
    EXPECT_TRUE(first == QColor(120, 60, 20) || first == QColor(230, 200, 90));
    for (int c : {0, 2, 4})
        EXPECT_EQ(toQImage(h->images[size_t(c)]).pixelColor(0, 0), first) << c;
    qDeleteAll(hairs);

    // A folder that doesn't exist gives an empty list.
    EXPECT_TRUE(loadFaceStyles(dir.filePath(QStringLiteral("missing")), QStringLiteral("hair")).isEmpty());

    // A second file of an id under another name makes no second style.
    writePicture(file("hair_3_4_other.png"), 8, 8, QColor(1, 2, 3));
    hairs = loadFaceStyles(dir.path(), QStringLiteral("hair"));
    ASSERT_EQ(hairs.size(), 1);
    EXPECT_EQ(hairs.first()->id, 3);
    qDeleteAll(hairs);
}

TEST(FaceStylesLoader, BeardsSortByNameWithDefaultWeights)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Four files are usable; the two of id 7 have the colours 0 and 6, just outside 1 to 5.
    for (const char* name : {"beard_2_1_goatee.png", "beard_1_1_mutton_chops.png", "beard_4_1_vandyke.png",
                             "beard_5_1_van_dyke.png", "beard_7_0_x.png", "beard_7_6_x.png"})
        writePicture(dir.filePath(QString::fromLatin1(name)), 4, 4, QColor(10, 10, 10));
    QList<FaceStyle*> pictures;
    QList<BeardStyle*> beards;
    loadBeardStyles(dir.path(), pictures, beards);
    ASSERT_EQ(beards.size(), 4);
    ASSERT_EQ(pictures.size(), 4);
    // Van_Dyke comes before Vandyke because the underscore (95) sorts before a small d (100).
    const int ids[] = {2, 1, 5, 4};  // Goatee, Mutton_Chops, Van_Dyke, Vandyke
    // The two lists run in parallel: the same index must give the same beard in both, so sorting
    // one without the other would break the pairing.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(beards[i]->id, ids[i]) << i;
        EXPECT_EQ(pictures[i]->id, ids[i]) << i;
        // A total of 500 is shared out evenly: 500 / 4 = 125.
        EXPECT_EQ(beards[i]->weight, 125);
    }
    EXPECT_EQ(beards[2]->name, QStringLiteral("Van_Dyke"));
    qDeleteAll(pictures);
    qDeleteAll(beards);
}

TEST(FaceStylesLoader, DefaultBeardWeights)
{
    // Whole-number division drops the rest, 500 / 3 = 166, and the weight never falls below 1: 500
    // / 600 would give 0 but becomes 1.
    const struct { int count, weight; } cases[] = {{1, 500}, {3, 166}, {499, 1}, {600, 1}};
    for (const auto& c : cases) {
        QList<BeardStyle*> beards;
        for (int i = 0; i < c.count; ++i)
            beards.append(new BeardStyle);
        set_default_beard_weights(beards);
        EXPECT_EQ(beards.first()->weight, c.weight) << c.count;
        EXPECT_EQ(beards.last()->weight, c.weight) << c.count;
        qDeleteAll(beards);
    }
}

TEST(FaceStylesPainting, HairBlendsWhereItsPictureIsOpaque)
{
    // Style 4 is one column narrower than the 512 × 512 texture, which is enough for its pictures
    // to be refused.
    QList<FaceStyle*> styles{style(3, 512, 512, QColor(0, 0, 0, 128)), style(4, 511, 512, QColor(0, 0, 0, 255))};
    styles[0]->images[4] = styles[1]->images[0];  // gray of style 3 has the wrong size
    RgbaImage t = faceTexture(200);
    EXPECT_TRUE(apply_hair(t, 3, 1, styles));
    // Black at alpha 128 over 200 leaves 200 × 127 / 255 = 99.6, cut to 99.
    EXPECT_EQ(t.at(10, 10)[0], (200 * 127) / 255);
    // The texture's alpha was 200 before; blending makes the pixel opaque.
    EXPECT_EQ(t.at(10, 10)[3], 255);

    // An id of 0 or less means no hair and succeeds whatever the colour, even 9. A colour outside
    // 1 to 5, an unknown id or a picture of the wrong size fails. Colour 5 of style 3 fails
    // although its other colours would fit, so hair has no fallback.
    const struct { int id, colour; bool result; } cases[] = {
        {0, 9, true}, {-2, 1, true}, {3, 0, false}, {3, 6, false}, {9, 1, false}, {4, 1, false}, {3, 5, false}};
    for (const auto& c : cases) {
        RgbaImage u = faceTexture(200);
        EXPECT_EQ(apply_hair(u, c.id, c.colour, styles), c.result) << c.id << " " << c.colour;
        // Success without hair and failure alike must leave every byte of the texture as it was.
        EXPECT_EQ(u.pixels, faceTexture(200).pixels) << c.id << " " << c.colour;
    }
    qDeleteAll(styles);
}

TEST(FaceStylesPainting, BeardLiesInItsPlaceAndFallsBackToAnotherColour)
{
    // A beard picture must be exactly 460 × 220; style 5 has one row too many in every colour.
    QList<FaceStyle*> styles{style(2, 460, 220, QColor(0, 0, 0, 128)), style(5, 460, 221, QColor(0, 0, 0, 255))};
    RgbaImage wrong;
    wrong.resize(10, 10);
    styles[0]->images[0] = wrong;  // black has the wrong size: the next colour's picture is used
    RgbaImage t = faceTexture(200);
    EXPECT_TRUE(apply_beard(t, 2, 1, styles));
    // The picture's corner lies at (26, 272), so it covers x from 26 to 485 (26 + 460 - 1) and y
    // from 272 to 491 (272 + 220 - 1). The checks take both end corners and then pixels just
    // outside the left, top and right edges.
    EXPECT_EQ(t.at(26, 272)[0], 99);  // (0 × 128 + 200 × 127) / 255
    EXPECT_EQ(t.at(485, 491)[1], 99);
    EXPECT_EQ(t.at(25, 272)[0], 200);
    EXPECT_EQ(t.at(26, 271)[0], 200);
    EXPECT_EQ(t.at(486, 300)[0], 200);

    // The fallback to another colour helps only if one of them fits: style 5 has none, so it
    // fails. A colour outside 1 to 5 is refused before any fallback, though style 2 has usable
    // pictures.
    const struct { int id, colour; bool result; } cases[] = {{0, 1, true}, {2, 0, false}, {2, 6, false},
                                                             {7, 1, false}, {5, 3, false}};
    for (const auto& c : cases) {
        RgbaImage u = faceTexture(200);
        EXPECT_EQ(apply_beard(u, c.id, c.colour, styles), c.result) << c.id << " " << c.colour;
        EXPECT_EQ(u.pixels, faceTexture(200).pixels) << c.id;
    }
    RgbaImage small;
    small.resize(100, 100);
    // Style 2 has a good picture for colour 2, so the texture alone is the reason for the refusal:
    // it ends at 99 and the beard would start at row 272.
    EXPECT_FALSE(apply_beard(small, 2, 2, styles));
    qDeleteAll(styles);
}

}  // namespace
