// Tests of the uniform pictures' rules: marker colours, recolouring, the logo stamp, picture names, default helmet
// designs and the portrait crop.
#include "faces/face_uniforms.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// The four bytes replace the ones resize() made for the single pixel, in the order red, green,
// blue, alpha.
RgbaImage onePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    RgbaImage image;
    image.resize(1, 1);
    image.pixels = {r, g, b, a};
    return image;
}

// Alpha is fixed at 255 because painted template pixels become opaque, whatever alpha they had.
std::vector<uint8_t> rgba(const QColor& c)
{
    return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()), 255};
}

TEST(UniformMarkers, TemplatePixelsTakeTheirMarkerColour)
{
    const UniformMarkers colours{QColor(200, 10, 10), QColor(10, 200, 10), QColor(10, 10, 200)};
    struct Case { uint8_t r, g, b; std::vector<uint8_t> expected; };
    const Case cases[] = {
        {1, 0, 0, rgba(colours.red)},        // any value of 1 or more counts
        {255, 255, 255, rgba(colours.blue)}, // later markers win
        {255, 255, 0, rgba(colours.green)},
        {0, 0, 0, {0, 0, 0, 7}},             // no marker: untouched, even its alpha
    };
    for (const Case& c : cases) {
        // Starting with alpha 7 shows whether the pixel was painted at all: a painted one ends at
        // 255, an untouched one keeps 7.
        RgbaImage image = onePixel(c.r, c.g, c.b, 7);
        colourTemplate(image, colours);
        EXPECT_EQ(image.pixels, c.expected) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST(UniformMarkers, ColoursOfEachPieceFromTheClubOrPlain)
{
    CTeam team;
    // The red parts 10, 20, 30, 40 and 50 tell which entry was used: a 30 in a result comes from
    // index 2.
    for (int i = 0; i < 5; ++i)
        team.defaultUniformColours[i] = QColor(10 * (i + 1), 0, 0);
    // A jersey takes the entries 2, 3 and 4 for its red, green and blue markers.
    const UniformMarkers jersey = uniformMarkerColours(UNIFORM_JERSEY, &team);
    EXPECT_EQ(jersey.red, QColor(30, 0, 0));
    EXPECT_EQ(jersey.green, QColor(40, 0, 0));
    EXPECT_EQ(jersey.blue, QColor(50, 0, 0));
    // These pieces use just one club colour, entry 0, for the red marker; green is fixed to black
    // and blue to white.
    for (int kind : {UNIFORM_HELMET, UNIFORM_GOALIE_HELMET, UNIFORM_CAP, UNIFORM_JACKET}) {
        const UniformMarkers m = uniformMarkerColours(kind, &team);
        EXPECT_EQ(m.red, QColor(10, 0, 0)) << kind;
        EXPECT_EQ(m.green, QColor(0, 0, 0)) << kind;
        EXPECT_EQ(m.blue, QColor(255, 255, 255)) << kind;
    }
    // Without a club the plain colours differ by piece: the cap's green marker is white here,
    // while with a club it is black.
    EXPECT_EQ(uniformMarkerColours(UNIFORM_JERSEY, nullptr).blue, QColor(0, 0, 0));
    EXPECT_EQ(uniformMarkerColours(UNIFORM_CAP, nullptr).green, QColor(255, 255, 255));
    // A club whose uniform colour was cleared wears its main colour instead.
    team.defaultUniformColours[2] = QColor();
    team.primaryColour = QColor(0, 90, 0);
    // Entry 2 feeds the jersey's red marker, so the replacement shows there. A default QColor is
    // invalid, which is how a cleared colour is recognised.
    EXPECT_EQ(uniformMarkerColours(UNIFORM_JERSEY, &team).red, QColor(0, 90, 0));
}

TEST(HelmetRecolouring, WhiteTakesTheMainColourAndAlphaIsKept)
{
    const QColor c1(1, 2, 3), c2(4, 5, 6), c3(7, 8, 9);
    struct Case { std::vector<uint8_t> in, out; };
    // A channel counts from 251 on; 250 leaves the pixel alone. Red is looked at first, so white,
    // which has all three channels high, takes c1. That is the reverse of colourTemplate(), where
    // the last marker wins.
    const Case cases[] = {
        {{255, 255, 255, 255}, {1, 2, 3, 255}},
        {{250, 250, 250, 255}, {250, 250, 250, 255}},
        {{251, 0, 0, 40}, {1, 2, 3, 40}},
        {{0, 251, 0, 255}, {4, 5, 6, 255}},
        {{0, 0, 251, 255}, {7, 8, 9, 255}},
    };
    for (const Case& c : cases) {
        RgbaImage image = onePixel(c.in[0], c.in[1], c.in[2], c.in[3]);
        recolour_image(image, c1, c2, c3);
        EXPECT_EQ(image.pixels, c.out);
    }
}

TEST(LogoStamp, OnlyPixelsAboveAlphaTenAreWrittenOpaque)
{
    RgbaImage jersey;
    jersey.resize(600, 700);
    QImage logo(100, 100, QImage::Format_RGBA8888);
    logo.fill(QColor(0, 0, 200, 10));
    // One pixel at alpha 11 among others at alpha 10 puts the limit exactly between the two
    // values.
    logo.setPixelColor(5, 5, QColor(0, 0, 200, 11));
    stampLogo(jersey, logo, UNIFORM_JERSEY);
    // Logo pixel (5, 5) arrives at (465, 595), so the logo's corner on a jersey is (460, 590). The
    // colour is copied, not blended, and alpha becomes 255 instead of 11.
    EXPECT_EQ(std::vector<uint8_t>(jersey.at(465, 595), jersey.at(465, 595) + 4), (std::vector<uint8_t>{0, 0, 200, 255}));
    // This is logo pixel (10, 10) with alpha 10: the jersey keeps its empty pixel.
    EXPECT_EQ(jersey.at(470, 600)[3], 0);
    // A cap too small for the whole logo keeps what lies outside it.
    RgbaImage cap;
    cap.resize(100, 280);
    QImage solid(50, 50, QImage::Format_RGBA8888);
    solid.fill(QColor(9, 9, 9));
    stampLogo(cap, solid, UNIFORM_CAP);
    EXPECT_EQ(cap.at(83, 260)[0], 9);
    // (99, 279) is the cap's last pixel, so the logo is painted right up to the border and cut off
    // there.
    EXPECT_EQ(cap.at(99, 279)[0], 9);
    RgbaImage helmet;
    helmet.resize(600, 700);
    stampLogo(helmet, solid, UNIFORM_HELMET);
    // A helmet gets no logo: the spot that a jersey's logo covers stays empty, although this logo
    // is fully opaque.
    EXPECT_EQ(helmet.at(465, 595)[3], 0);
}

TEST(UniformNames, ClubPicturesAndTheNamesWithoutAClub)
{
    CTeam team;
    team.name = QStringLiteral("St. Ives");
    team.nickname = QStringLiteral("Otters");
    // Letters become small, and the full stop and the blank each turn into an underscore, hence
    // the two in a row. The nickname follows after one more.
    EXPECT_EQ(uniformPictureName(UNIFORM_HELMET, &team), QStringLiteral("helmet_st__ives_otters.png"));
    EXPECT_EQ(jerseyDisplacementName(&team), QStringLiteral("jersey_st__ives_otters_d.png"));
    team.nickname.clear();
    // With no nickname its joining underscore goes too.
    EXPECT_EQ(uniformPictureName(UNIFORM_JERSEY, &team), QStringLiteral("jersey_st__ives.png"));
    EXPECT_EQ(uniformPictureName(UNIFORM_JACKET, nullptr), QStringLiteral("default_jacket.png"));
    // The ending differs with and without a club: "_d" for a club's own picture, "_disp" for the
    // default one.
    EXPECT_EQ(jerseyDisplacementName(nullptr), QStringLiteral("default_jersey_disp.png"));
    EXPECT_EQ(uniformTemplateName(UNIFORM_JACKET), QStringLiteral("jacket.png"));
    EXPECT_TRUE(uniformInJerseyFolder(UNIFORM_JACKET));
    EXPECT_FALSE(uniformInJerseyFolder(UNIFORM_CAP));
}

TEST(DefaultHelmets, DesignsOfTheUniformsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // Just the ids 3 and 7 give designs. Id 0, an id that is no number and a name without
    // "default" are passed over.
    for (const char* name : {"helmet_default_3_classic.png", "helmet_default_0_none.png", "helmet_default_x_bad.png",
                             "helmet_red.png", "helmet_default_7_two_tone.png"})
        ASSERT_TRUE(picture.save(QDir(dir.path()).filePath(QLatin1String(name)), "PNG"));
    QFile damaged(QDir(dir.path()).filePath(QStringLiteral("helmet_default_9_broken.png")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    QList<DefaultHelmet*> list;
    // One damaged picture doesn't make the load fail; its design is merely left out.
    EXPECT_TRUE(load_helmets_from(QDir(dir.path()), list));
    ASSERT_EQ(list.size(), 2);
    // Sorting by id keeps the checks below independent of the order in which the folder was
    // listed.
    std::sort(list.begin(), list.end(), [](const DefaultHelmet* a, const DefaultHelmet* b) { return a->id < b->id; });
    EXPECT_EQ(list[0]->id, 3);
    EXPECT_EQ(list[0]->name, QStringLiteral("classic"));
    // Unlike the names of beard styles, the design's name keeps its small letters.
    EXPECT_EQ(list[1]->name, QStringLiteral("two_tone"));
    EXPECT_EQ(list[1]->image.width, 4);
    // The global list now holds the same pointers. clear_helmets() empties it, so the local list
    // isn't used after that call.
    g_HelmetList = list;
    EXPECT_TRUE(helmet_exists(7));
    EXPECT_FALSE(helmet_exists(9));
    clear_helmets();
    EXPECT_TRUE(g_HelmetList.isEmpty());
}

TEST(PortraitCrop, TheRenderingLosesItsTopRowsAndBecomes170By154)
{
    QImage rendering(512, 512, QImage::Format_ARGB32);
    rendering.fill(Qt::blue);
    // The red band marks the rows that have to go. If any of them survived the crop, scaling would
    // mix red into the portrait's first row, which is compared with pure blue below.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 512; ++x)
            rendering.setPixel(x, y, qRgb(255, 0, 0));
    const QImage portrait = cropPortrait(rendering, 170, 154);
    EXPECT_EQ(portrait.size(), QSize(170, 154));
    EXPECT_EQ(portrait.pixelColor(85, 0), QColor(Qt::blue));
    // A null rendering gives a null portrait, not an empty picture of the asked size.
    EXPECT_TRUE(cropPortrait(QImage(), 170, 154).isNull());

    RgbaImage rows;
    rows.resize(1, 2);
    rows.pixels = {1, 1, 1, 1, 2, 2, 2, 2};
    RgbaImage flipped;
    // The target starts empty and gets its size from the source; the two rows change places.
    flipRgbaImage(rows, flipped);
    EXPECT_EQ(flipped.pixels, (std::vector<uint8_t>{2, 2, 2, 2, 1, 1, 1, 1}));
}

}  // namespace
