// Tests of FaceData records and the faces files.
#include "foundation/trace_log.h"
#include "foundation/random_generator.h"
#include "world/face_data.h"
#include "world/person.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Builds a record for the given person with type 4 and a distinct value in nearly every field, so
// a swapped or dropped field shows up in expectSameFace. Negative values such as earsOut -3 and
// faceSystemValue2 -9 check that signs survive storage.
FaceData sampleFace(int32_t personId)
{
    FaceData f(personId, 4);
    // The explicit length 5 is needed because the data holds a zero byte; without it the array
    // would end after three bytes.
    f.faceCoordinates = QByteArray("\x01\x02\xff\x00\x7f", 5);
    f.modelAge = 31;
    f.modelTeamId = 17;
    f.bmiFactor = 0.85;
    f.earsOut = -3;
    f.modelWeight = 205;
    f.fromPhotofit = true;
    f.hairColour = 5;
    f.beardColour = -2;  // sign survives the byte
    f.grayAge = 44;
    f.eyeColour = 3;
    f.squint = 58;
    f.hairStyle = 9;
    f.beardStyle = 1201;
    f.faceSystemValue1 = 7;
    f.faceSystemValue2 = -9;
    f.pictureAge = 30;
    f.pictureTeamId = 16;
    f.pictureWeight = 200;
    f.pictureBeardStyle = 1200;
    f.pictureHappiness = 61;
    f.homePictureOutdated = false;
    f.awayPictureOutdated = true;
    return f;
}

// Compares each field that sampleFace sets, plus id and type. The EXPECT macros don't stop at the
// first mismatch, so one run lists all differing fields. A field added to the record needs a line
// here and in sampleFace, or the round trips won't cover it.
void expectSameFace(const FaceData& a, const FaceData& b)
{
    EXPECT_EQ(a.personType, b.personType);
    EXPECT_EQ(a.personId, b.personId);
    EXPECT_EQ(a.faceCoordinates, b.faceCoordinates);
    EXPECT_EQ(a.modelAge, b.modelAge);
    EXPECT_EQ(a.modelTeamId, b.modelTeamId);
    EXPECT_DOUBLE_EQ(a.bmiFactor, b.bmiFactor);
    EXPECT_EQ(a.earsOut, b.earsOut);
    EXPECT_EQ(a.modelWeight, b.modelWeight);
    EXPECT_EQ(a.fromPhotofit, b.fromPhotofit);
    EXPECT_EQ(a.hairColour, b.hairColour);
    EXPECT_EQ(a.beardColour, b.beardColour);
    EXPECT_EQ(a.grayAge, b.grayAge);
    EXPECT_EQ(a.eyeColour, b.eyeColour);
    EXPECT_EQ(a.squint, b.squint);
    EXPECT_EQ(a.hairStyle, b.hairStyle);
    EXPECT_EQ(a.beardStyle, b.beardStyle);
    EXPECT_EQ(a.faceSystemValue1, b.faceSystemValue1);
    EXPECT_EQ(a.faceSystemValue2, b.faceSystemValue2);
    EXPECT_EQ(a.pictureAge, b.pictureAge);
    EXPECT_EQ(a.pictureTeamId, b.pictureTeamId);
    EXPECT_EQ(a.pictureWeight, b.pictureWeight);
    EXPECT_EQ(a.pictureBeardStyle, b.pictureBeardStyle);
    EXPECT_EQ(a.pictureHappiness, b.pictureHappiness);
    EXPECT_EQ(a.homePictureOutdated, b.homePictureOutdated);
    EXPECT_EQ(a.awayPictureOutdated, b.awayPictureOutdated);
}

// A list of persons owned by the test.
struct Persons {
    // Owns the persons. Each sits in its own heap block, so the raw pointers in list stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<CPerson>> owned;
    QList<CPerson*> list;
    explicit Persons(int n)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<CPerson>());
            // The id equals the list index, which lets the tests address the person of record n as
            // list[n].
            owned.back()->id = i;
            list.append(owned.back().get());
        }
    }
};

}  // namespace

TEST(FaceData, Defaults)
{
    FaceData f(12, -1);
    EXPECT_EQ(f.personId, 12);
    EXPECT_EQ(f.personType, -1);
    EXPECT_EQ(f.modelAge, -1);
    EXPECT_DOUBLE_EQ(f.bmiFactor, 1.0);
    EXPECT_EQ(f.grayAge, -1);
    EXPECT_EQ(f.hairStyle, 1);
    EXPECT_EQ(f.pictureHappiness, -1);
    // A fresh record reports its picture as outdated for either argument.
    EXPECT_TRUE(f.PictureOutdated(false));
    EXPECT_TRUE(f.PictureOutdated(true));
}

TEST(FaceData, RecordRoundTripAndLayout)
{
    const FaceData original = sampleFace(3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        original.Save(out);
    }
    // Pins the stored layout: 50 bytes of fixed fields, a 4-byte count, the 5 coordinate bytes and
    // a 4-byte end marker make 63. Any change of field width alters this number and the offsets
    // used in DamagedRecordsFail.
    EXPECT_EQ(bytes.size(), 58 + 5);
    // Starts with id 0 and type 0, unlike the original's 3 and 4, so Load must take both from the
    // stream.
    FaceData read(0, 0);
    QDataStream in(bytes);
    ASSERT_TRUE(read.Load(in));
    expectSameFace(original, read);

    FaceData empty(9, 2);
    // Cleared so that no bytes of the first record can remain behind the second.
    bytes.clear();
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        empty.Save(out);
    }
    FaceData readEmpty(0, 0);
    QDataStream in2(bytes);
    ASSERT_TRUE(readEmpty.Load(in2));
    expectSameFace(empty, readEmpty);
}

TEST(FaceData, DamagedRecordsFail)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        sampleFace(1).Save(out);
    }
    // Each case damages one valid 63-byte record. The coordinate byte count occupies offsets 50 to
    // 53, hence left(50) and mid(54) around the replacement; 77359400 is hex for 2000000000, and
    // ffffffff is -1 when read as signed. The cut at 40 ends inside the fixed fields.
    struct Case {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"truncated", bytes.left(40)},
        {"no marker", bytes.left(bytes.size() - 4)},
        {"wrong marker", bytes.left(bytes.size() - 1) + QByteArray(1, '\x01')},
        {"byte count two billion", bytes.left(50) + QByteArray::fromHex("77359400") + bytes.mid(54)},
        {"negative byte count", bytes.left(50) + QByteArray::fromHex("ffffffff") + bytes.mid(54)},
    };
    for (const Case& c : cases) {
        FaceData f(0, 0);
        QDataStream in(c.data);
        EXPECT_FALSE(f.Load(in)) << c.what;
        // A false byte count must not enlarge the array either: the record never held more than 5
        // coordinate bytes.
        EXPECT_LE(f.faceCoordinates.size(), 5) << c.what;
    }
}

TEST(FacesFile, RoundTripSkipsFacelessAndFlaggedPersons)
{
    Persons source(4);
    source.list[0]->SetFace(new FaceData(sampleFace(0)));
    source.list[2]->SetFace(new FaceData(sampleFace(2)));
    source.list[3]->SetFace(new FaceData(sampleFace(3)));
    // Person 3 has a face but is flagged, so the writer must leave it out.
    source.list[3]->playerFlag = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(saveFaces(out, source.list));
    }
    // A separate stream reads the header, so the one given to loadFaces still starts at byte 0.
    QDataStream header(bytes);
    int32_t version = -1, count = -1;
    header >> version >> count;
    EXPECT_EQ(version, 0);
    // The count covers the records written, not the persons passed: of four, only 0 and 2 qualify.
    EXPECT_EQ(count, 2);

    Persons target(4);
    QDataStream in(bytes);
    ASSERT_TRUE(loadFaces(in, target.list, QStringLiteral("faces_personnel.dat")));
    // ASSERT rather than EXPECT, because the next line dereferences the face.
    ASSERT_NE(target.list[0]->face, nullptr);
    expectSameFace(*source.list[0]->face, *target.list[0]->face);
    EXPECT_EQ(target.list[1]->face, nullptr);
    ASSERT_NE(target.list[2]->face, nullptr);
    EXPECT_EQ(target.list[3]->face, nullptr);
}

TEST(FacesFile, ReadingStopsAtTheFirstDamagedRecordAndFillsGrayAge)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Version 0 and four records, which follow in the order person 0, 7, 1 and 2.
        out << int32_t(0) << int32_t(4);
        FaceData a = sampleFace(0);
        a.grayAge = 0;  // not set: the reader draws one
        a.Save(out);
        // The target list holds ids 0 to 2 only.
        FaceData b = sampleFace(7);  // no such person: dropped
        b.Save(out);
        // Built in its own array so that its last byte can be altered before it joins the file.
        QByteArray third;
        {
            QDataStream t(&third, QIODevice::WriteOnly);
            sampleFace(1).Save(t);
        }
        third[third.size() - 1] = 0;  // end marker broken
        // Raw writing adds no length prefix; the stream operator for QByteArray would put four
        // extra bytes before the record.
        out.writeRawData(third.constData(), third.size());
        // This record is intact, yet person 2 must stay without a face, because reading ends at
        // the damaged one before it.
        sampleFace(2).Save(out);
    }
    Persons target(3);
    g_trace_mode = true;
    const int linesBefore = pendingTraceLineCount();
    // A fixed seed makes the drawn gray age repeatable from run to run.
    g_Random.seed(99);
    g_Random.reload();
    QDataStream in(bytes);
    EXPECT_FALSE(loadFaces(in, target.list, QStringLiteral("faces_players.dat")));
    // Switched off before the ASSERT below, which can leave the test early.
    g_trace_mode = false;
    EXPECT_GT(pendingTraceLineCount(), linesBefore);
    ASSERT_NE(target.list[0]->face, nullptr);
    // The drawn age lies from 35 to 85. sampleFace's own 44 would also fit, which is why the
    // record was written with 0. The face loaded before the damage is kept although loadFaces
    // returns false.
    EXPECT_GE(target.list[0]->face->grayAge, 35);
    EXPECT_LE(target.list[0]->face->grayAge, 85);
    EXPECT_EQ(target.list[1]->face, nullptr);
    EXPECT_EQ(target.list[2]->face, nullptr);
}

TEST(FacesFile, DamagedHeadersFailWithoutFaces)
{
    // Builds a file that consists of the 8 header bytes alone.
    auto header = [](int32_t version, int32_t count) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << version << count;
        return bytes;
    };
    // The future version carries count 0, so only its version can make it fail: the same count
    // with version 0 loads at the end of this test. The last case has a valid header but promises
    // a record that the stream doesn't contain.
    struct Case {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"future version", header(1, 0)},
        {"count two billion", header(0, 2000000000)},
        {"negative count", header(0, -5)},
        {"count without records", header(0, 1)},
    };
    for (const Case& c : cases) {
        Persons target(2);
        QDataStream in(c.data);
        EXPECT_FALSE(loadFaces(in, target.list, QStringLiteral("faces_players.dat"))) << c.what;
        EXPECT_EQ(target.list[0]->face, nullptr) << c.what;
    }
    // A file with no records is valid and loads successfully.
    Persons target(1);
    QByteArray empty = header(0, 0);
    QDataStream in(empty);
    EXPECT_TRUE(loadFaces(in, target.list, QStringLiteral("faces_players.dat")));
}
