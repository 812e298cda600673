// Tests of the face kit: the controls file, the face coordinates and the encoded face description.
#include "face_test_controls.h"
#include "faces/face_kit.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstring>
#include <limits>
#include <gtest/gtest.h>

namespace {

// One good file is serialised and read back, and then damaged in several ways. A load either
// succeeds completely or reports false and leaves the object as it was.
TEST(FaceControlsTest, FileRoundTripAndDamagedFiles)
{
    const FaceControls source = smallFaceControls();
    const QByteArray bytes = source.toBytes();
    FaceControls loaded;
    ASSERT_TRUE(loaded.loadFromBytes(bytes));
    EXPECT_TRUE(loaded.isLoaded());
    EXPECT_EQ(loaded.coordinateCount(), source.coordinateCount());
    EXPECT_EQ(loaded.averages[3], source.averages[3]);
    EXPECT_EQ(loaded.shapes.size(), source.shapes.size());
    EXPECT_EQ(loaded.generic.direction, source.generic.direction);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // QByteArray copies on write, so changing this copy leaves bytes intact for the other cases.
    QByteArray wrongTag = bytes;
    // Index 5 lies inside the eight-byte tag, so only the tag is wrong and everything after it is
    // still valid.
    wrongTag[5] = 'X';
    QByteArray hugeCount = bytes;
    // Bytes 8 to 11 follow the tag. Read low byte first they give 0x7fffffff, the largest positive
    // 32-bit integer, which the reader must refuse because the file holds far less data.
    hugeCount[8] = char(0xff);
    hugeCount[9] = char(0xff);
    hugeCount[10] = char(0xff);
    hugeCount[11] = char(0x7f);
    const Case cases[] = {
        {"empty", QByteArray()},
        {"tag only", QByteArray("FRCTL002")},
        {"wrong tag", wrongTag},
        {"cut short", bytes.left(bytes.size() / 2)},
        {"huge count", hugeCount},
    };
    for (const Case& c : cases) {
        // A new object for each case, so isLoaded() cannot be true from an earlier load.
        FaceControls damaged;
        EXPECT_FALSE(damaged.loadFromBytes(c.bytes)) << c.what;
        EXPECT_FALSE(damaged.isLoaded()) << c.what;
    }
    // A failed load keeps controls that were loaded before.
    EXPECT_FALSE(loaded.loadFromBytes(wrongTag));
    EXPECT_TRUE(loaded.isLoaded());

    FaceControls missing;
    EXPECT_FALSE(missing.load(QStringLiteral("/nonexistent/si.ctl")));
}

// Covers each way of moving a face: age controls, shape controls, race group and reset. Reading a
// control back must return what was set, and a refused request must leave the face alone.
TEST(FaceCoordinatesTest, ControlsMoveTheFace)
{
    const FaceControls controls = smallFaceControls();
    FgFaceCoordC face(&controls);
    ASSERT_TRUE(face.isBound());
    EXPECT_EQ(face.values(), controls.averages[0]);
    EXPECT_FLOAT_EQ(face.ageControl(2, 0), 25.0f);
    face.setAgeControl(2, 0, 40.0f);
    EXPECT_FLOAT_EQ(face.ageControl(2, 0), 40.0f);
    EXPECT_FLOAT_EQ(face.ageControl(2, 1), 25.0f);  // the asymmetric part stays
    face.setShapeControl(21, -3.5f);
    EXPECT_FLOAT_EQ(face.shapeControl(21), -3.5f);
    EXPECT_FLOAT_EQ(face.shapeControl(99), 0.0f);  // no such control
    face.setShapeControl(99, 7.0f);                 // changes nothing
    ASSERT_TRUE(face.applyRaceGroup(3));
    EXPECT_FLOAT_EQ(face.values()[1], controls.averages[3][1]);
    // Groups run from 1 to 4. Index 0 exists in averages but is the average of every face, not a
    // group, so it is refused just like 5.
    EXPECT_FALSE(face.applyRaceGroup(0));
    EXPECT_FALSE(face.applyRaceGroup(5));
    face.resetToAverage();
    EXPECT_EQ(face.values(), controls.averages[0]);

    FaceControls unloaded;
    // Controls that were not loaded leave the face unbound: it has no coordinates, and setting a
    // control does nothing instead of indexing an empty list.
    FgFaceCoordC unbound(&unloaded);
    EXPECT_FALSE(unbound.isBound());
    unbound.setAgeControl(0, 0, 30.0f);
    EXPECT_TRUE(unbound.values().empty());
}

// Follows a face through the whole chain: coordinates to description, description to bytes, and
// back to a second face. Values are compared exactly, since the encoding must not round them.
TEST(FaceDescriptionTest, EncodeDecodeRoundTrip)
{
    const FaceControls controls = smallFaceControls();
    FgFaceCoordC face(&controls);
    face.applyRaceGroup(2);
    face.setAgeControl(2, 0, 61.0f);
    face.setGenericControl(-1.25f);
    FgFace encoded;
    face.copyInto(encoded);
    // The length is given because the picture is binary: 2 marker bytes, 8 of text with its
    // spaces, and 2 marker bytes make 12. The space after \xd8 also ends the hex escape, which
    // would otherwise swallow the "de" of the text.
    encoded.jpeg = QByteArray("\xff\xd8 detail \xff\xd9", 12);
    const QByteArray bytes = encoded.encode();
    ASSERT_TRUE(bytes.startsWith("FRFG0001"));

    FgFace decoded;
    ASSERT_TRUE(decoded.decode(bytes));
    EXPECT_EQ(decoded.coordinates, encoded.coordinates);
    EXPECT_EQ(decoded.jpeg, encoded.jpeg);
    FgFaceCoordC again(&controls);
    ASSERT_TRUE(again.setFromFace(decoded));
    EXPECT_EQ(again.values(), face.values());
    FgFace copy;
    again.copyInto(copy);
    EXPECT_EQ(copy.jpeg, encoded.jpeg);  // copying keeps the detail picture
    // Equal bytes, not just equal values: encoding the same face twice has to give the same
    // description.
    EXPECT_EQ(copy.encode(), bytes);
}

// Every damaged form starts from one valid description, so each case fails for its own reason. The
// encoded form is an 8-byte tag, three 4-byte counts, the coordinates as floats, and the picture's
// length with its bytes.
TEST(FaceDescriptionTest, DamagedDescriptionsDoNotDecode)
{
    const FaceControls controls = smallFaceControls();
    FgFaceCoordC face(&controls);
    FgFace good;
    face.copyInto(good);
    const QByteArray bytes = good.encode();

    QByteArray nan = bytes;
    const float bad = std::numeric_limits<float>::quiet_NaN();
    // 8 bytes of tag and 12 of counts put the first coordinate at offset 20. memcpy writes the
    // float without needing an aligned address.
    std::memcpy(nan.data() + 8 + 12, &bad, 4);
    QByteArray longJpeg = bytes;
    // This face has no picture, so the last four bytes are the picture's length, zero. Setting the
    // low byte to 0x40 promises 64 bytes where none follow.
    longJpeg[longJpeg.size() - 4] = char(0x40);
    QByteArray hugeCounts = bytes;
    // Bytes 8 to 19 are the three counts. The test i % 4 == 3 picks bytes 11, 15 and 19, the high
    // byte of each, so every count reads 0x7fffffff. Adding or multiplying such counts in 32 bits
    // would overflow.
    for (int i = 8; i < 20; ++i)
        hugeCounts[i] = char(i % 4 == 3 ? 0x7f : 0xff);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"wrong tag", QByteArray("FRFG0002") + bytes.mid(8)},
        {"cut short", bytes.left(bytes.size() - 3)},
        {"trailing bytes", bytes + "xyz"},
        {"not a number", nan},
        {"picture longer than the rest", longJpeg},
        {"huge counts", hugeCounts},
        {"text", QByteArray("hello, this is not a face at all")},
    };
    for (const Case& c : cases) {
        // The target starts with a valid face, so the check below shows that decode writes its
        // result only after the whole input has passed.
        FgFace target = good;
        EXPECT_FALSE(target.decode(c.bytes)) << c.what;
        EXPECT_EQ(target.coordinates, good.coordinates) << c.what;  // untouched
    }

    // A description of other sizes decodes but does not fit these controls.
    FgFace other = good;
    // The count and the list grow together, so the description agrees with itself and decodes.
    // Only setFromFace, which knows the controls, can see that the size is wrong.
    other.textureValues += 1;
    other.coordinates.push_back(0.5f);
    FgFace decoded;
    ASSERT_TRUE(decoded.decode(other.encode()));
    FgFaceCoordC target(&controls);
    EXPECT_FALSE(target.setFromFace(decoded));
    EXPECT_EQ(target.values(), controls.averages[0]);
}

TEST(FaceDescriptionTest, FgFilesLoadOnlyWhenTheyFit)
{
    const FaceControls controls = smallFaceControls();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FgFaceCoordC face(&controls);
    // A recognisable age, far from the average's, that shows the loaded values came from the file.
    face.setAgeControl(0, 0, 70.0f);
    FgFace encoded;
    face.copyInto(encoded);
    const QString good = dir.filePath(QStringLiteral("good.fg"));
    const QString broken = dir.filePath(QStringLiteral("broken.fg"));
    QFile g(good), b(broken);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(encoded.encode());
    // Closing flushes the data to disk before loadFgFile opens the same path.
    g.close();
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // 30 bytes hold the 20 of tag and counts and then two and a half coordinates, so the cut falls
    // in the middle of a float.
    b.write(encoded.encode().left(30));
    b.close();

    FgFaceCoordC loaded(&controls);
    // The failing loads come first, while the face is still at the average. Any partial write
    // would show in the comparison after them.
    EXPECT_FALSE(loaded.loadFgFile(broken));
    EXPECT_FALSE(loaded.loadFgFile(dir.filePath(QStringLiteral("missing.fg"))));
    EXPECT_EQ(loaded.values(), controls.averages[0]);
    ASSERT_TRUE(loaded.loadFgFile(good));
    EXPECT_FLOAT_EQ(loaded.ageControl(0, 0), 70.0f);
}

}  // namespace
