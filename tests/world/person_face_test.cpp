// Tests of face attributes, body mass, picture freshness and the person's picture files.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/open_world_hooks.h"
#include "support/test_environment.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/name_table.h"
#include "world/person.h"
#include "world/person_services.h"
#include "world/teams/team.h"
#include "support/file_size_limit.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// Hooks are plain function pointers and cannot capture anything, so these functions return
// constants or read globals that a test changes between calls.
bool yes() { return true; }
bool no() { return false; }
QDate g_today(2017, 8, 15);
QDate today() { return g_today; }
uint16_t g_noBeard = 95;
uint16_t noBeardPercent() { return g_noBeard; }
int g_teamFlag = 1;
int teamFlag(int32_t) { return g_teamFlag; }

// Installs hooks for one test and removes them afterwards.
class Services : public ::testing::Test
{
protected:
    // Both hook tables start from their defaults, so a test sees only the current date and what it
    // installs itself. The date is reset as well, because the ages worked out below depend on 15
    // August 2017.
    void SetUp() override
    {
        g_PersonWorldServices = PersonWorldServices();
        g_FaceSystemServices = FaceSystemServices();
        g_PersonWorldServices.currentDate = &today;
        g_today = QDate(2017, 8, 15);
    }
    void TearDown() override
    {
        g_PersonWorldServices = PersonWorldServices();
        g_FaceSystemServices = FaceSystemServices();
        // The tests allocate styles with new and leave them in the global list. qDeleteAll frees
        // the objects but keeps the pointers, so the list must be cleared before another test
        // draws from it.
        qDeleteAll(g_BeardStyleList);
        g_BeardStyleList.clear();
    }
    // Gives the draws a fixed start, so that the tests with statistical bounds get the same
    // sequence on each run.
    static void seed(uint32_t s)
    {
        g_Random.seed(s);
        g_Random.reload();
    }
};

// Jim Smith: the person whose photo file names the tests below know, his name entries kept beside him.
struct JimSmith
{
    JimSmith()
    {
        first.name = QStringLiteral("Jim");
        last.name = QStringLiteral("Smith");
        person.SetFirstName(&first);
        person.SetLastName(&last);
    }
    // The person is given pointers to these two entries. They are declared before it, and members
    // are destroyed in reverse order, so the entries outlive the person.
    NameEntry first;
    NameEntry last;
    CPerson person;
};

}  // namespace

// The value falls by 0.243 for each half point of the index from 15 on, and is flat outside the
// range. For 24.9, 19 whole half points lie above 15, which gives 4.757 - 19 * 0.243 = 0.14. At
// 33.5 the lowest value, -4.234, is reached, and 60 gives the same. The pairs such as 33.0 and
// 33.49 show that the value stays constant within a step.
TEST_F(Services, BmiMorphSteps)
{
    const std::pair<float, float> cases[] = {{14.9f, 5.0f},   {15.0f, 4.757f}, {15.49f, 4.757f},
                                             {24.9f, 0.14f},  {25.0f, -0.103f}, {33.0f, -3.991f},
                                             {33.49f, -3.991f}, {33.5f, -4.234f}, {60.0f, -4.234f}};
    for (const auto& c : cases)
        EXPECT_NEAR(bmiMorphValue(c.first), c.second, 1e-4) << c.first;
}

// Zero stands for a missing height or weight. GetBmi draws the missing values and stores them in
// the person, so a query changes its object, and later calls must work from the stored numbers.
TEST_F(Services, MissingHeightAndWeightAreDrawnOnce)
{
    for (uint32_t s = 1; s <= 50; ++s) {
        seed(s);
        CPerson p;
        p.height = 0;
        p.weight = 0;
        const float first = p.GetBmi();
        EXPECT_GE(p.height, 69);
        EXPECT_LE(p.height, 78);
        // Rounding to a multiple of 5 moves a weight by at most 2 lb, which is the slack in the
        // two bounds below.
        EXPECT_EQ(p.weight % 5, 0);
        // A plausible hockey weight: 0.9 lb per cm of height plus up to 50 lb.
        EXPECT_GE(p.weight, int(p.height * 2.54 * 0.9) - 2);
        // For a height of 70 in, 70 * 2.54 * 0.9 is 160 after truncation, so the weight must lie
        // between 158 and 212.
        EXPECT_LE(p.weight, int(p.height * 2.54 * 0.9) + 52);
        const float bmi = p.GetBmi();
        EXPECT_GT(bmi, 20.0f);
        EXPECT_LT(bmi, 33.0f);
        // The comparison is exact on purpose: a second draw would nearly always change the index.
        EXPECT_EQ(p.GetBmi(), first);
    }
    // A new person already has a height and weight, so nothing is drawn: 86.2 kg / (1.803 m)^2
    // gives about 26.5.
    CPerson p;  // 71 in, 190 lbs
    EXPECT_NEAR(p.GetBmi(), 26.5f, 0.05f);
}

TEST_F(Services, BmiFactorByIndex)
{
    CPerson slim;
    slim.weight = 150;  // index about 20.9
    // A low index gives a fixed factor without chance, so no seed is needed before this call.
    EXPECT_FLOAT_EQ(slim.RandomBmiFactor(), 1.0f);
    CPerson heavy;  // index about 26.5
    seed(2);
    for (int i = 0; i < 50; ++i) {
        const float f = heavy.RandomBmiFactor();
        EXPECT_TRUE(f == 0.85f || f == 0.9f || f == 0.95f) << f;
    }
}

// Gray hair comes by chance, one draw per AgeFace call, and only once the person is old enough.
// With grayAge left at -1 the limit acts as 35: the person who turns 36 today can go gray, the one
// born a day later cannot.
TEST_F(Services, AgeingTurnsHairGrayPastTheGrayAge)
{
    struct Case {
        QDate birth;
        bool gray;
    } cases[] = {{QDate(1981, 8, 15), true}, {QDate(1981, 8, 16), false}};  // 36 and 35 years old
    for (const Case& c : cases) {
        CPerson p;
        p.birthDate = c.birth;
        p.SetFace(new FaceData(0, -1));
        p.face->grayAge = -1;
        p.face->hairColour = 2;
        p.face->beardColour = 2;
        int fired = 0;
        seed(11);
        // The loop stops at the first gray hair. For the younger person it runs through the full
        // 3000 calls, which is what makes the absence of gray meaningful.
        for (int day = 0; day < 3000 && fired == 0; ++day) {
            p.AgeFace();
            fired = p.face->hairColour == 5 ? 1 : 0;
        }
        EXPECT_EQ(p.face->hairColour == 5, c.gray) << c.birth.toString().toStdString();
        // Since the loop ended with the call that turned the hair, the beard must have turned no
        // later than that same call.
        EXPECT_EQ(p.face->beardColour == 5, c.gray);
    }
    CPerson photofit;
    photofit.birthDate = QDate(1950, 1, 1);
    photofit.SetFace(new FaceData(0, -1));
    // This person is 67, far past the limit, so only the photofit mark can explain why the colour
    // stays at its initial 0.
    photofit.face->fromPhotofit = true;
    for (int day = 0; day < 3000; ++day)
        photofit.AgeFace();
    EXPECT_EQ(photofit.face->hairColour, 0);
}

TEST_F(Services, BeardDrawHonoursTheNoBeardShare)
{
    EXPECT_EQ(randomBeardStyle(), 0);  // no styles
    for (int id : {11, 12}) {
        auto* b = new BeardStyle;
        b->id = id;
        b->weight = 50;
        g_BeardStyleList.append(b);
    }
    // Installed only now, so the first call above ran with an empty list and no hook at all.
    g_PersonWorldServices.noBeardPercent = &noBeardPercent;
    g_noBeard = 95;
    seed(21);
    int none = 0;
    for (int i = 0; i < 4000; ++i) {
        const int style = randomBeardStyle();
        EXPECT_TRUE(style == 0 || style == 11 || style == 12);
        none += style == 0 ? 1 : 0;
    }
    // About 3800 of the 4000 draws should give no beard. The standard deviation of the share is
    // near 0.0034, so 0.02 leaves ample room without hiding a wrong share.
    EXPECT_NEAR(none / 4000.0, 0.95, 0.02);
    g_noBeard = 100;  // would divide by zero
    EXPECT_EQ(randomBeardStyle(), 0);
    g_noBeard = 0;
    seed(22);
    int bare = 0;
    for (int i = 0; i < 1000; ++i)
        bare += randomBeardStyle() == 0 ? 1 : 0;
    // With 1 in 101, about 10 of the 1000 draws are expected to be bare.
    EXPECT_LT(bare, 30);  // only the top value of the draw (1 in 101) gives no beard
}

// The settings screen lets every weight reach 10000: a total of 70000 must still give each style its share.
TEST_F(Services, BeardDrawKeepsLargeWeightTotals)
{
    // Seven weights of 10000 exceed 65535. A total cut to 16 bits would be 70000 - 65536 = 4464,
    // below the first style's own weight, so the later styles would no longer be drawn.
    for (int id = 1; id <= 7; ++id) {
        auto* b = new BeardStyle;
        b->id = id;
        b->weight = 10000;
        g_BeardStyleList.append(b);
    }
    g_PersonWorldServices.noBeardPercent = &noBeardPercent;
    g_noBeard = 0;
    seed(23);
    // Index 0 counts the draws without a beard, and 1 to 7 are the style ids. The two ASSERT
    // checks below stop the test before a wrong id could write outside the array.
    int counts[8] = {};
    for (int i = 0; i < 1400; ++i) {
        const int style = randomBeardStyle();
        ASSERT_GE(style, 0);
        ASSERT_LE(style, 7);
        ++counts[style];
    }
    // Each style should come up about 200 times in 1400 draws, with a standard deviation near 13,
    // so 120 fails only when the shares are really uneven.
    for (int id = 1; id <= 7; ++id)
        EXPECT_GT(counts[id], 120) << id;
}

TEST_F(Services, RandomAttributeRanges)
{
    seed(33);
    CPerson groupOne;
    groupOne.faceEthnicity = 1;
    groupOne.birthDate = QDate(1940, 1, 1);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(groupOne.RandomHairColour(-1), 1);  // no simulation object: never gray
        const int gray = randomGrayAge();
        EXPECT_GE(gray, 35);
        EXPECT_LE(gray, 85);
        const int squint = randomSquint();
        EXPECT_GE(squint, 0);
        EXPECT_LE(squint, 60);
        const int eyes = groupOne.RandomEyeColour();
        EXPECT_GE(eyes, 0);
        EXPECT_LE(eyes, 3);
    }
    g_PersonWorldServices.simulationExists = &yes;
    // Born in 1940, the person is 77 and past the given gray age of 50. The same person got colour
    // 1 above, because the simulation hook was not set yet.
    EXPECT_EQ(groupOne.RandomHairColour(50), 5);
    EXPECT_EQ(randomBeardColour(1), 1);
    // The hair colour decides the beard: 7 is outside the known colours and falls back to 1, and
    // gray hair (5) always gets a gray beard.
    EXPECT_EQ(randomBeardColour(7), 1);
    EXPECT_EQ(randomBeardColour(5), 5);
    // Hair colours 3 and 4 leave a choice between the same colour and 1, so the draw is repeated.
    for (int i = 0; i < 50; ++i) {
        const int c = randomBeardColour(3);
        EXPECT_TRUE(c == 1 || c == 3);
        const int d = randomBeardColour(4);
        EXPECT_TRUE(d == 1 || d == 4);
    }
}

TEST_F(Services, PictureFreshness)
{
    CPerson p;
    EXPECT_FALSE(p.NeedsNewPicture());  // no face
    p.birthDate = QDate(1990, 1, 1);
    p.teamId = 4;
    p.SetFace(new FaceData(0, -1));
    FaceData& f = *p.face;
    EXPECT_TRUE(p.NeedsNewPicture());  // new faces start outdated
    // From here the face records exactly what the person is now, age 27 included (born 1 January
    // 1990). Each later step changes one thing and puts it back, so a true result has a single
    // cause.
    f.homePictureOutdated = false;
    f.pictureHappiness = 60;
    f.pictureAge = 27;
    f.pictureTeamId = 4;
    f.pictureWeight = 190;
    // A difference of 20 from the pictured happiness of 60 is still tolerated; 81 makes it 21 and
    // the picture outdated.
    p.happiness = 80;
    EXPECT_FALSE(p.NeedsNewPicture());
    p.happiness = 81;
    EXPECT_TRUE(p.NeedsNewPicture());
    p.happiness = 80;
    p.weight = 173;  // 190 > 173 * 1.1 = 190.3 truncated to 190? no: equal stays
    EXPECT_FALSE(p.NeedsNewPicture());
    // 172 * 1.1 is 189.2, truncated to 189. The pictured 190 is above that, so the person has lost
    // too much weight for the picture.
    p.weight = 172;
    EXPECT_TRUE(p.NeedsNewPicture());
    p.weight = 190;
    // A retired person keeps the picture even though the team no longer matches the pictured one.
    p.retired = true;
    p.teamId = 9;
    EXPECT_FALSE(p.NeedsNewPicture());
    p.retired = false;
    p.teamId = 4;
    // The face itself still has style 0, so the picture shows a beard that the person does not
    // wear.
    f.pictureBeardStyle = 3;
    EXPECT_TRUE(p.NeedsNewPicture());
    f.beardStyle = 3;
    EXPECT_FALSE(p.NeedsNewPicture());  // no open game
    g_PersonWorldServices.gameOpen = &yes;
    g_PersonWorldServices.teamBeardFlag = &teamFlag;
    // The query has a side effect: with a team flag of 0 it first takes the beard off the face.
    // The picture still records style 3, so that removal is what makes it outdated.
    g_teamFlag = 0;
    EXPECT_TRUE(p.NeedsNewPicture());
    EXPECT_EQ(f.beardStyle, 0);
}

TEST_F(Services, FaceGroupChangeMarksPictures)
{
    CPerson p;
    // The setter has to store the value even when there is no face whose pictures it could mark.
    p.SetFaceEthnicity(2);  // no face
    EXPECT_EQ(p.faceEthnicity, 2);
    p.SetFace(new FaceData(0, -1));
    p.face->homePictureOutdated = p.face->awayPictureOutdated = false;
    // Setting the same group again changes nothing and must not cost a new picture.
    p.SetFaceEthnicity(2);
    EXPECT_FALSE(p.face->homePictureOutdated);
    p.SetFaceEthnicity(3);
    EXPECT_TRUE(p.face->homePictureOutdated);
    EXPECT_TRUE(p.face->awayPictureOutdated);
    // Written directly to get around the setter's marking. A change away from 0 then leaves the
    // home picture as it is; the away mark is still set from the step before, so it is not
    // checked.
    p.faceEthnicity = 0;
    p.face->homePictureOutdated = false;
    p.SetFaceEthnicity(1);
    EXPECT_FALSE(p.face->homePictureOutdated);
}

TEST_F(Services, PhotoFileNameAndImport)
{
    JimSmith named;
    CPerson& p = named.person;
    p.birthDate = QDate(1990, 3, 5);
    // Day and month come before the year and are not padded with zeros.
    EXPECT_EQ(p.GetPhotoFileName(true), QStringLiteral("Jim_Smith_5_3_1990.png"));
    EXPECT_EQ(p.GetPhotoFileName(false), QStringLiteral("Jim_Smith_5_3_1990"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // Photos are shrunk to fit 170 by 154 with their proportions kept, and are never enlarged. A
    // 400x600 photo is limited by its height: 400 * 154 / 600 = 102.7, rounded to 103. A 5000x20
    // one is limited by its width, and its height of 0.68 becomes 1 rather than 0. The 100x100
    // photo stays as it is.
    struct Case {
        QSize in;
        QSize out;
    } cases[] = {{QSize(400, 600), QSize(103, 154)}, {QSize(100, 100), QSize(100, 100)},
                 {QSize(120, 400), QSize(46, 154)},   {QSize(400, 400), QSize(154, 154)},
                 {QSize(300, 2000), QSize(23, 154)},  {QSize(5000, 20), QSize(170, 1)},
                 {QSize(340, 100), QSize(170, 50)}};
    for (const Case& c : cases) {
        QImage source(c.in, QImage::Format_RGB32);
        source.fill(Qt::red);
        const QString file = folder.absoluteFilePath(QStringLiteral("in.png"));
        ASSERT_TRUE(source.save(file));
        // An import drops the face and resets status and lock, so they are set again for each
        // case; otherwise the later checks would pass without the import doing anything.
        p.SetFace(new FaceData(0, -1));
        p.pictureStatus = 2;
        p.pictureLocked = true;
        ASSERT_TRUE(p.ImportPhoto(file, folder));
        EXPECT_EQ(p.face, nullptr);
        EXPECT_EQ(p.pictureStatus, 0);
        EXPECT_FALSE(p.pictureLocked);
        EXPECT_EQ(QImage(folder.absoluteFilePath(p.GetPhotoFileName(true))).size(), c.out) << c.in.width() << "x"
                                                                                            << c.in.height();
    }
    // The failed import leaves the picture of the last case in the folder, which gives DeleteFace
    // a file to remove.
    EXPECT_FALSE(p.ImportPhoto(folder.absoluteFilePath(QStringLiteral("missing.png")), folder));
    // The person has no face object at this point, yet the picture file must still go.
    p.DeleteFace(&folder);
    EXPECT_FALSE(folder.exists(p.GetPhotoFileName(true)));
}

// A name with a folder separator, a drive colon or a control character (typed in an editor, or read from a damaged
// file) names a file in the picture folder all the same: the import writes there, and the delete removes only it.
TEST_F(Services, APhotosFileNameStaysInItsFolderWhateverTheNames)
{
    // Each separator, colon or control character becomes one underscore, so "C:\Jim" turns into
    // "C__Jim". Dots, hyphens and apostrophes stay: without a separator, ".." is only part of a
    // longer file name.
    struct Case {
        const char* first;
        const char* last;
        const char* file;
    } cases[] = {
        {"/tmp/x", "Smith", "_tmp_x_Smith_5_3_1990.png"},
        {"..", "../../outside", ".._.._.._outside_5_3_1990.png"},
        {"C:\\Jim", "Sm\x01ith", "C__Jim_Sm_ith_5_3_1990.png"},
        {"Jean-Luc", "O'Neil", "Jean-Luc_O'Neil_5_3_1990.png"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The picture folder lies two levels below the temporary one, so a file written one or two
    // levels too high still lands where the test can clean it up.
    const QDir folder(QDir(dir.path()).filePath(QStringLiteral("pics/players")));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    QImage source(40, 40, QImage::Format_RGB32);
    source.fill(Qt::red);
    const QString in = QDir(dir.path()).filePath(QStringLiteral("in.png"));
    ASSERT_TRUE(source.save(in));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Declared before the person, who holds pointers to them, so that they are destroyed after
        // it.
        NameEntry first, last;
        first.name = QString::fromLatin1(c.first);
        last.name = QString::fromLatin1(c.last);
        CPerson p;
        p.SetFirstName(&first);
        p.SetLastName(&last);
        p.birthDate = QDate(1990, 3, 5);
        EXPECT_EQ(p.GetPhotoFileName(true), QString::fromLatin1(c.file));
        ASSERT_TRUE(p.ImportPhoto(in, folder));
        EXPECT_TRUE(folder.exists(QString::fromLatin1(c.file)));
        // The listing is sorted by name, and it must hold just the source photo and the parent of
        // the picture folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("in.png"), QStringLiteral("pics")}))
            << "nothing written beside the folder";
        p.DeleteFace(&folder);
        EXPECT_FALSE(folder.exists(QString::fromLatin1(c.file)));
        EXPECT_TRUE(QFileInfo::exists(in));
    }
}

// A photo that cannot be saved, with a folder in the way of its file or past a full disk's last byte, leaves the
// person his face and his former picture file; so does a photofit file the face system cannot read.
TEST_F(Services, AnImportThatFailsKeepsTheFaceAndTheFormerPicture)
{
    JimSmith named;
    CPerson& p = named.person;
    p.birthDate = QDate(1990, 3, 5);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QString stored = folder.absoluteFilePath(p.GetPhotoFileName(true));
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));  // no small PNG
    const QString file = folder.absoluteFilePath(QStringLiteral("in.png"));
    ASSERT_TRUE(photo.save(file));
    // Eye colour 3 is the marker: a new FaceData has 0, so finding 3 later proves that the former
    // face survived and was not replaced by a fresh one.
    const auto giveFace = [&p] {
        p.SetFace(new FaceData(0, -1));
        p.face->eyeColour = 3;
        p.pictureStatus = PICTURE_STATUS_HAS_PICTURE;
        p.pictureSource = PICTURE_SOURCE_GENERATED;
        p.pictureLocked = true;
    };
    // The status, source and lock are checked along with the face, because an import that resets
    // them before its save succeeds would lose them on failure.
    const auto keptAll = [&p] {
        return p.face && p.face->eyeColour == 3 && p.pictureStatus == PICTURE_STATUS_HAS_PICTURE &&
               p.pictureSource == PICTURE_SOURCE_GENERATED && p.pictureLocked;
    };

    // A folder where the picture file belongs.
    ASSERT_TRUE(folder.mkdir(p.GetPhotoFileName(true)));
    giveFace();
    EXPECT_FALSE(p.ImportPhoto(file, folder));
    EXPECT_TRUE(keptAll());
    // rmdir removes only an empty folder, so this also shows that the failed import put nothing
    // inside. The path must be free before the former picture is saved there.
    ASSERT_TRUE(folder.rmdir(p.GetPhotoFileName(true)));

    // A full disk: a file-size limit makes every write past 64 bytes fail, whoever runs the test.
    QImage former(4, 4, QImage::Format_RGB32);
    former.fill(Qt::blue);
    ASSERT_TRUE(former.save(stored, "PNG"));
    QFile formerFile(stored);
    ASSERT_TRUE(formerFile.open(QIODevice::ReadOnly));
    // The contents are kept for comparison, since a file that was truncated or half overwritten
    // would still exist.
    const QByteArray formerBytes = formerFile.readAll();
    formerFile.close();
    giveFace();
    // The limit covers only the import. The source photo and the former picture are written before
    // it, at full size.
    const bool imported = rkv_test::writeUnderSizeLimit(64, [&] { return p.ImportPhoto(file, folder); });
    EXPECT_FALSE(imported);
    EXPECT_TRUE(keptAll());
    ASSERT_TRUE(formerFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(formerFile.readAll(), formerBytes);
    formerFile.close();
    // The two files are the source photo and the former picture; a leftover temporary file would
    // make it three.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2) << "nothing left aside";

    // A photofit file the face system cannot read; one it reads makes a new face and the former picture goes.
    g_FaceSystemServices.loadPhotofitFile = [](CPerson* person, const QDir& at, const QString& name) {
        // This hook treats an empty file as unreadable and returns before touching the person, so
        // a kept face afterwards is owed to ImportPhotofit.
        if (QFileInfo(at.filePath(name)).size() == 0)
            return false;
        person->SetFace(new FaceData(0, -1));
        person->pictureSource = PICTURE_SOURCE_PHOTOFIT;
        return true;
    };
    QFile damaged(folder.absoluteFilePath(QStringLiteral("damaged.fg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Opened for writing and closed without a write, the file exists with a size of 0, which is
    // what the hook rejects.
    damaged.close();
    EXPECT_FALSE(p.ImportPhotofit(folder, QStringLiteral("damaged.fg"), &folder));
    EXPECT_TRUE(keptAll());
    EXPECT_TRUE(QFileInfo::exists(stored));
    QFile good(folder.absoluteFilePath(QStringLiteral("good.fg")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("FG");
    good.close();
    EXPECT_TRUE(p.ImportPhotofit(folder, QStringLiteral("good.fg"), &folder));
    ASSERT_NE(p.face, nullptr);
    // Back at the initial 0 instead of the marker 3: the face is the one made by the hook.
    EXPECT_EQ(p.face->eyeColour, 0);
    EXPECT_EQ(p.pictureSource, PICTURE_SOURCE_PHOTOFIT);
    // The hook does not touch the lock, so ImportPhotofit itself must have cleared it after the
    // load succeeded.
    EXPECT_FALSE(p.pictureLocked);
    EXPECT_FALSE(QFileInfo::exists(stored));
}

namespace {
// The folders are globals because the hook functions cannot capture the temporary folders of the
// test that uses them.
QString g_picFolder;
QString g_photoFolder;
QString picFolder(bool) { return g_picFolder; }
QString photoFolder() { return g_photoFolder; }
int g_renders = 0;
// Saves the picture under the person's own file name in the picture folder and returns that name,
// so the caller can load it from there. The odd size of 10x20 identifies it, and the counter shows
// how often it was asked for.
QString render(CPerson* person, bool)
{
    ++g_renders;
    QImage image(10, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString name = person->GetPhotoFileName(true);
    image.save(QDir(g_picFolder).absoluteFilePath(name));
    return name;
}
}  // namespace

TEST_F(Services, PhotoSearch)
{
    JimSmith named;
    CPerson& p = named.person;
    QImage picture(1, 1, QImage::Format_RGB32);
    EXPECT_FALSE(p.get_person_photo(picture, true));  // no open game
    // A failed search leaves the caller's image as it was, here still 1x1.
    EXPECT_EQ(picture.size(), QSize(1, 1));

    QTemporaryDir pics, photos;
    g_picFolder = pics.path();
    g_photoFolder = photos.path();
    g_PersonWorldServices.gameOpen = &yes;
    g_PersonWorldServices.pictureFolder = &picFolder;
    g_PersonWorldServices.photoFolder = &photoFolder;
    // The hooks are complete now, but both folders are empty and global photos are switched off,
    // so the search still finds nothing.
    g_PersonWorldServices.loadGlobalPhotos = &no;
    EXPECT_FALSE(p.get_person_photo(picture, true));

    // A global photo is scaled into the person's folder.
    g_PersonWorldServices.loadGlobalPhotos = &yes;
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::green);
    ASSERT_TRUE(big.save(QDir(g_photoFolder).absoluteFilePath(p.GetPhotoFileName(false) + ".jpg")));
    ASSERT_TRUE(p.get_person_photo(picture, true));
    // The width is the limit here: 300 * 170 / 400 = 127.5, rounded to 128, which is within the
    // 154 allowed.
    EXPECT_EQ(picture.size(), QSize(170, 128));
    EXPECT_TRUE(QDir(g_picFolder).exists(p.GetPhotoFileName(true)));

    // Now the folder holds it: found in the first step, which marks the status.
    ASSERT_TRUE(p.get_person_photo(picture, true));
    EXPECT_EQ(p.pictureStatus, PICTURE_STATUS_HAS_PICTURE);
    EXPECT_EQ(p.pictureSource, PICTURE_SOURCE_PHOTO);

    // With the face system available a person without any picture gets a rendered one.
    QFile::remove(QDir(g_picFolder).absoluteFilePath(p.GetPhotoFileName(true)));
    // Both copies must go, the scaled one and the global original. If either stayed, the search
    // would end there and not reach the renderer.
    QFile::remove(QDir(g_photoFolder).absoluteFilePath(p.GetPhotoFileName(false) + ".jpg"));
    g_FaceSystemServices.isAvailable = &yes;
    g_FaceSystemServices.renderPersonPicture = &render;
    g_renders = 0;
    ASSERT_TRUE(p.get_person_photo(picture, false));
    EXPECT_EQ(g_renders, 1);
    // The size is that of the rendered image, so the result was read from what the hook saved.
    EXPECT_EQ(picture.size(), QSize(10, 20));
}

TEST_F(Services, PictureStatusText)
{
    JimSmith named;
    CPerson& p = named.person;
    p.birthDate = QDate(1990, 3, 5);
    EXPECT_EQ(p.GetPictureStatusText(),
              QStringLiteral("Picture status not set. RKV did not search for this picture yet."));
    // Status 2 reads as "has picture" and source 3 as "photo" in the text below.
    p.pictureStatus = 2;
    p.pictureSource = 3;
    EXPECT_EQ(p.GetPictureStatusText(),
              QStringLiteral("File name: Jim_Smith_5_3_1990.png, No face data object\nphoto status: has picture, "
                             "source: photo, NOT locked"));
    p.SetFace(new FaceData(7, -1));
    p.face->hairColour = 4;
    p.face->beardColour = 2;
    p.face->beardStyle = 12;
    p.face->eyeColour = 2;
    // 9 is not a known status, so the text must say "unknown" instead of failing or leaving a gap.
    p.pictureStatus = 9;
    p.pictureLocked = true;
    const QString text = p.GetPictureStatusText();
    // The long text is checked by its start, its end and one piece between them. The start stops
    // after 26.4, which leaves the further digits of the index, about 26.5, open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("File name: Jim_Smith_5_3_1990.png, face data person ID: 7, person type: -1, "
                                               "face data object exists, hair color: Blond, gray age: -1, hair style: 1, "
                                               "beard: Brown #12, eye color: Blue, squint: 0, home picture needs update, "
                                               "away picture needs update, BMI: 26.4")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("photo status: unknown, source: photo, locked"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", BMI factor: 1.0000, ")));
}

namespace {

TEST(FaceListTexts, FacialTypesAndColours)
{
    // The values -1 and 6 lie just outside the lists and must give an empty text. Eye colours end
    // at 3, so 4 and 5 are empty in that column only.
    const struct { int value; const char* facial; const char* hair; const char* eyes; } rows[] = {
        {-1, "", "", ""},
        {0, "Not set", "Not set", "Brown"},
        {1, "African", "Black", "Grey"},
        {2, "Asian", "Brown", "Blue"},
        {3, "East Indian", "Red", "Green"},
        {4, "Caucasian", "Blond", ""},
        {5, "Hispanic", "Gray", ""},
        {6, "", "", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(getFacialTypeText(r.value), QString::fromLatin1(r.facial)) << r.value;
        EXPECT_EQ(getHairColorText(r.value), QString::fromLatin1(r.hair)) << r.value;
        EXPECT_EQ(getEyeColorText(r.value), QString::fromLatin1(r.eyes)) << r.value;
    }
}

}  // namespace

// A face that shows a beard loses it at its next picture when the club it plays for keeps its players clean-shaven,
// or when the game's settings allow no beards while the game runs; the open game answers both from the club's and
// the settings' own records.
TEST_F(Services, TheClubsBeardRuleAndTheSettingTakeTheBeardOffAtTheNextPicture)
{
    rkv_test::FixtureWorld world(2);
    // The global pointer is aimed at a local object, so the former value is kept and put back at
    // the end of the test, before that object is destroyed.
    GameSettings* previousSettings = g_GameSettings;
    GameSettings settings;
    g_GameSettings = &settings;
    // Comes before the assignments below, so that those have the last word over hooks this object
    // may install.
    rkv_test::ScopedOpenWorldHooks hooks;
    g_PersonWorldServices.currentDate = &today;
    g_PersonWorldServices.gameOpen = &yes;
    CTeam* club = world.teams.at(1);
    // Makes a person whose picture matches in age, team, weight, happiness and beard. Any need for
    // a new picture can then come only from the beard rules.
    const auto bearded = [&](CPerson& p) {
        p.birthDate = QDate(1990, 1, 1);
        p.teamId = club->id;
        p.weight = 190;
        p.happiness = 60;
        p.SetFace(new FaceData(0, -1));
        FaceData& f = *p.face;
        f.homePictureOutdated = false;
        f.pictureHappiness = 60;
        f.pictureAge = 27;
        f.pictureTeamId = club->id;
        f.pictureWeight = 190;
        f.pictureBeardStyle = 3;
        f.beardStyle = 3;
    };
    // The club's ban alone removes the beard. The setting does so only while the simulation runs:
    // the third and fourth cases differ in nothing else, and the fourth keeps it.
    const struct {
        uint8_t clubAllows;
        bool settingAllows;
        bool simulationRuns;
        bool beardKept;
    } cases[] = {{1, true, true, true}, {0, true, true, false}, {1, false, true, false}, {1, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "club " << int(c.clubAllows) << ", setting " << c.settingAllows
                                        << ", simulation " << c.simulationRuns);
        club->beardsAllowed = c.clubAllows;
        settings.allow_beards = c.settingAllows;
        g_PersonWorldServices.simulationExists = c.simulationRuns ? &yes : &no;
        // A new person for each case, because NeedsNewPicture may remove the beard and the next
        // case would start without one.
        CPerson p;
        bearded(p);
        // When a rule applies, the face drops to style 0 while the picture still records 3, so the
        // picture counts as outdated.
        EXPECT_EQ(p.NeedsNewPicture(), !c.beardKept);
        EXPECT_EQ(p.face->beardStyle, c.beardKept ? 3 : 0);
    }
    g_GameSettings = previousSettings;
}
