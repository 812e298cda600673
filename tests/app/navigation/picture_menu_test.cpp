// The picture menu without widgets: its entries and marks for the person on view, and each entry's change to his
// face description and picture file.
#include "app/navigation/picture_menu.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "support/stand_in_faces.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Exercises the picture menu through plain functions: planPictureMenu builds the entries for a
// screen, pictureMenuSubject turns the global selection into a person, and the action functions
// change that person's face, data or picture file. The fixture supplies the world, the database
// and StandInFaces, whose counters and written pictures show what an action did. A plan is a
// snapshot, so a test has to plan again after changing the face. The entry pointers handed out by
// the helper here point into the plan and are valid while that plan lives unchanged.
const PictureMenuEntry* entryNamed(const PictureMenuPlan& plan, const QString& text)
{
    for (const PictureMenuEntry& e : plan.entries)
        if (e.text == text)
            return &e;
    return nullptr;
}

QStringList textsPictureMenu(const PictureMenuPlan& plan)
{
    QStringList out;
    for (const PictureMenuEntry& e : plan.entries)
        out << e.text;
    return out;
}

// The mark is part of the text, a leading "* ", so renaming or translating a choice must keep that
// prefix for this to work.
QStringList markedChoices(const PictureMenuEntry& e)
{
    QStringList out;
    for (const PictureMenuChoice& c : e.choices)
        if (c.text.startsWith(QStringLiteral("* ")))
            out << c.text;
    return out;
}

class PictureMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id : {3, 7}) {
            auto* beard = new BeardStyle;
            beard->id = id;
            beard->name = QStringLiteral("Style_%1").arg(id);  // the file's underscores show as spaces
            g_BeardStyleList.append(beard);
        }
        g_BeardStyleList.append(nullptr);  // an empty slot of the list
        // The global borrows the pointer while the unique_ptr keeps ownership. TearDown resets it
        // before the fixture's members are destroyed, so it does not outlive the database.
        g_DATABASE = database.get();
        g_SelectedPlayerId = world.skaterId;
        // The staff selection is a position in g_PersonalList, so it has to be looked up after the
        // world has filled that list.
        g_SelectedStaffId = g_PersonalList.indexOf(world.manager);
    }
    void TearDown() override
    {
        // The list holds a null slot, which is fine because deleting null does nothing. Clearing
        // must follow, since qDeleteAll leaves the old pointers in the list.
        qDeleteAll(g_BeardStyleList);
        g_BeardStyleList.clear();
        g_DATABASE = nullptr;
    }
    // The subject is looked up anew on each call, so a test can change g_SelectedPlayerId and see
    // the effect at once.
    PictureSubject skater() { return pictureMenuSubject(ScreenId::PlayerInfo); }
    // The returned reference belongs to the face the person holds now. After an entry that forgets
    // or replaces the face, read it again through person->face.
    FaceData& giveFace(CPerson* person)
    {
        person->SetFace(new FaceData(person->GetId(), -1));
        // The three colours differ from one another, so a setter or mark that used the wrong field
        // would show. Beard style 0 stands for no beard.
        person->face->hairColour = 2;
        person->face->beardColour = 3;
        person->face->eyeColour = 1;
        person->face->beardStyle = 0;
        return *person->face;
    }

    rkv_test::ProfileWorld world;
    std::unique_ptr<DATABASE> database = std::make_unique<DATABASE>(QStringLiteral("Pictures.lg"));
    // After the database, whose hooks it replaces.
    rkv_test::StandInFaces faces;
};

TEST_F(PictureMenuTest, TheProfilesOfferTheEntriesInOrderAndOtherScreensNone)
{
    const QStringList expected = {"Regenerate same picture", "New fictional picture", "Import photofit file",
                                  "Import photo file", "Auto-reload picture", "Set beard style", "Set hair color",
                                  "Set beard color", "Set facial type", "Set eye color", "Show Info"};
    EXPECT_EQ(textsPictureMenu(planPictureMenu(ScreenId::PlayerInfo, false)), expected);
    EXPECT_EQ(textsPictureMenu(planPictureMenu(ScreenId::StaffInfo, false)), expected);
    QStringList developer = expected;
    // Index 10 is where "Show Info" stands, so the two developer entries go in front of it and it
    // moves to index 12.
    developer.insert(10, QStringLiteral("Age += 5 years"));
    developer.insert(11, QStringLiteral("Weight += 10 lbs"));
    EXPECT_EQ(textsPictureMenu(planPictureMenu(ScreenId::PlayerInfo, true)), developer);
    // The developer flag is set here on purpose: it adds nothing on a screen without a picture
    // menu.
    EXPECT_TRUE(planPictureMenu(ScreenId::GameTactics, true).entries.isEmpty());
}

TEST_F(PictureMenuTest, APersonWithoutAFaceHasOnlyTheFacialTypeToSetWithNotSetMarked)
{
    world.skater->SetFace(nullptr);
    world.skater->faceEthnicity = 4;
    // The developer flag is needed so that the age and weight entries exist. Without them
    // entryNamed returns null and the loop below would dereference it.
    const PictureMenuPlan plan = planPictureMenu(ScreenId::PlayerInfo, true);
    for (const char* text : {"Set beard style", "Set hair color", "Set beard color", "Set eye color", "Age += 5 years",
                             "Weight += 10 lbs"})
        EXPECT_FALSE(entryNamed(plan, text)->enabled) << text;
    const PictureMenuEntry* type = entryNamed(plan, "Set facial type");
    EXPECT_TRUE(type->enabled);
    EXPECT_EQ(markedChoices(*type), QStringList{"* Not set"});
    EXPECT_TRUE(markedChoices(*entryNamed(plan, "Set beard style")).isEmpty());
}

TEST_F(PictureMenuTest, TheMarksFollowTheFaceAndTheBeardListSkipsEmptySlots)
{
    FaceData& face = giveFace(world.skater);
    world.skater->faceEthnicity = 2;
    PictureMenuPlan plan = planPictureMenu(ScreenId::PlayerInfo, false);
    const PictureMenuEntry* beard = entryNamed(plan, "Set beard style");
    // The three choices are "(None)", style 3 and style 7, and the null slot adds no row. A choice
    // carries the style's id, not its position, so the last value is 7.
    ASSERT_EQ(beard->choices.size(), 3);
    EXPECT_EQ(beard->choices.at(0).text, QStringLiteral("* (None)"));
    EXPECT_EQ(beard->choices.at(2).value, 7);
    EXPECT_EQ(markedChoices(*entryNamed(plan, "Set hair color")), QStringList{"* Brown"});
    EXPECT_EQ(markedChoices(*entryNamed(plan, "Set beard color")), QStringList{"* Red"});
    EXPECT_EQ(markedChoices(*entryNamed(plan, "Set eye color")), QStringList{"* Grey"});
    EXPECT_EQ(markedChoices(*entryNamed(plan, "Set facial type")), QStringList{"* Asian"});
    face.beardStyle = 7;
    // The texts were made when the plan was built, so the new style shows only in a new plan. This
    // assignment also ends the use of the pointer beard, which pointed into the old entries.
    plan = planPictureMenu(ScreenId::PlayerInfo, false);
    EXPECT_EQ(markedChoices(*entryNamed(plan, "Set beard style")), QStringList{"* Style 7"});
}

TEST_F(PictureMenuTest, TheFaceEntriesNeedUsableFacesTheOthersNot)
{
    // This has to be set before planning, because the enabled state is read from the plan.
    faces.usable = false;
    const PictureMenuPlan plan = planPictureMenu(ScreenId::StaffInfo, false);
    for (const char* text : {"Regenerate same picture", "New fictional picture", "Import photofit file"})
        EXPECT_FALSE(entryNamed(plan, text)->enabled) << text;
    for (const char* text : {"Import photo file", "Auto-reload picture", "Set facial type", "Show Info"})
        EXPECT_TRUE(entryNamed(plan, text)->enabled) << text;
}

// Each setter changes its own value of the face, renders it anew, and leaves the rest of the face as it was.
TEST_F(PictureMenuTest, EachSetterChangesItsValueAndRendersThePicture)
{
    const struct
    {
        FaceValue value;
        int chosen;
        // A pointer to member lets one loop check a different field in each row, both on the live
        // face and on the expected copy.
        int FaceData::*field;
    } cases[] = {
        {FaceValue::HairColour, 4, &FaceData::hairColour},
        {FaceValue::BeardColour, 5, &FaceData::beardColour},
        {FaceValue::EyeColour, 3, &FaceData::eyeColour},
    };
    for (const auto& c : cases) {
        FaceData& face = giveFace(world.skater);
        // This is a copy, not a reference, because the setter changes the face in place. For the
        // hair row the expected colours are then 4, 3 and 1: the new hair colour and the old beard
        // and eye colours.
        const FaceData before = face;
        const int renders = faces.renders;
        ASSERT_TRUE(setPictureFaceValue(skater(), c.value, c.chosen));
        EXPECT_EQ(world.skater->face->*c.field, c.chosen);
        EXPECT_EQ(faces.renders, renders + 1);
        FaceData expected = before;
        expected.*c.field = c.chosen;
        EXPECT_EQ(face.hairColour, expected.hairColour);
        EXPECT_EQ(face.beardColour, expected.beardColour);
        EXPECT_EQ(face.eyeColour, expected.eyeColour);
        // The second argument is true for a player and false for a member of staff, as the photo
        // test shows.
        const QImage picture(faces.picturePath(*world.skater, true));
        ASSERT_FALSE(picture.isNull());
        // The colour is computed from the changed face, so the picture matches only if it was
        // drawn after the value was set.
        EXPECT_EQ(picture.pixelColor(5, 5), rkv_test::StandInFaces::faceColour(face));
    }
}

TEST_F(PictureMenuTest, TheBeardStyleIsRecordedForThePictureToo)
{
    FaceData& face = giveFace(world.skater);
    // Starting from 0 makes sure that the 7 checked below was written by the setter.
    face.pictureBeardStyle = 0;
    ASSERT_TRUE(setPictureFaceValue(skater(), FaceValue::BeardStyle, 7));
    EXPECT_EQ(face.beardStyle, 7);
    EXPECT_EQ(face.pictureBeardStyle, 7);
}

TEST_F(PictureMenuTest, WithoutAFaceTheSettersChangeNothing)
{
    world.skater->SetFace(nullptr);
    // FacialType is left out because it can be set without a face.
    for (FaceValue v : {FaceValue::HairColour, FaceValue::BeardColour, FaceValue::EyeColour, FaceValue::BeardStyle})
        EXPECT_FALSE(setPictureFaceValue(skater(), v, 1));
    EXPECT_EQ(world.skater->face, nullptr);
    EXPECT_EQ(faces.renders, 0);
    EXPECT_FALSE(regenerateSamePicture(skater()));
    EXPECT_FALSE(increasePictureAge(skater()));
    EXPECT_FALSE(increasePictureWeight(skater()));
}

// Choosing a facial type forgets the face in the open game, even the type already set, and draws a new one.
TEST_F(PictureMenuTest, TheFacialTypeForgetsTheFaceAndDrawsANewOne)
{
    // Both turns choose the type the person already has, since faceEthnicity is set to 2 each
    // time. A shortcut for an unchanged value would leave newFaces as it was and fail.
    for (int type : {2, 2}) {
        FaceData& face = giveFace(world.skater);
        face.eyeColour = 3;
        world.skater->faceEthnicity = 2;
        const int created = faces.newFaces;
        ASSERT_TRUE(setPictureFaceValue(skater(), FaceValue::FacialType, type));
        EXPECT_EQ(world.skater->GetFaceEthnicity(), type);
        EXPECT_EQ(faces.newFaces, created + 1);
        ASSERT_NE(world.skater->face, nullptr);
        EXPECT_EQ(world.skater->face->eyeColour, 0);
    }
}

TEST_F(PictureMenuTest, NewFictionalForgetsTheFaceRegenerateKeepsIt)
{
    giveFace(world.skater).eyeColour = 3;
    // Regenerating comes first, while the marked face is still there to be kept. The next call
    // throws it away.
    ASSERT_TRUE(regenerateSamePicture(skater()));
    EXPECT_EQ(world.skater->face->eyeColour, 3);
    EXPECT_EQ(faces.newFaces, 0);
    ASSERT_TRUE(newFictionalPicture(skater()));
    EXPECT_EQ(faces.newFaces, 1);
    EXPECT_EQ(world.skater->face->eyeColour, 0);
}

TEST_F(PictureMenuTest, AutoReloadForgetsTheFaceAndItsPictureFile)
{
    giveFace(world.skater);
    ASSERT_TRUE(regenerateSamePicture(skater()));
    // The file has to exist at this point, otherwise its absence after the reload would prove
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(faces.picturePath(*world.skater, true)));
    ASSERT_TRUE(autoReloadPicture(skater()));
    // The face stays null after the call: this entry clears the old state and does not draw a new
    // face itself.
    EXPECT_EQ(world.skater->face, nullptr);
    EXPECT_FALSE(QFileInfo::exists(faces.picturePath(*world.skater, true)));
}

TEST_F(PictureMenuTest, TheDeveloperEntriesAgeAndFattenThePerson)
{
    giveFace(world.skater);
    const QDate born = world.skater->birthDate;
    const uint16_t weight = world.skater->weight;
    ASSERT_TRUE(increasePictureAge(skater()));
    // The person gets older by moving the birth date back: a birth year of 1990 would become 1985.
    EXPECT_EQ(world.skater->birthDate, born.addYears(-5));
    ASSERT_TRUE(increasePictureWeight(skater()));
    EXPECT_EQ(world.skater->weight, weight + 10);
    // One render belongs to each of the two changes, so both redraw the picture at once.
    EXPECT_EQ(faces.renders, 2);
}

TEST_F(PictureMenuTest, APhotoBecomesThePictureAndAFileThatIsNoPictureChangesNothing)
{
    const PictureSubject staff = pictureMenuSubject(ScreenId::StaffInfo);
    ASSERT_NE(staff.staff, nullptr);
    giveFace(staff.person);
    const QString photo = QDir(faces.folder.path()).absoluteFilePath(QStringLiteral("photo.png"));
    // At 340 by 308 the photo is exactly twice the stored size of 170 by 154, so scaling it down
    // keeps its proportions.
    QImage image(340, 308, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(photo));
    const QString junk = QDir(faces.folder.path()).absoluteFilePath(QStringLiteral("junk.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes out the buffered bytes, so the import reads the full content.
    file.close();

    // The bad file is tried first, while there is still a face to lose. After the real photo the
    // face is gone and this check would mean nothing.
    EXPECT_FALSE(importPictureFile(staff, junk));
    EXPECT_NE(staff.person->face, nullptr);
    ASSERT_TRUE(importPictureFile(staff, photo));
    EXPECT_EQ(staff.person->face, nullptr);
    const QImage stored(faces.picturePath(*staff.person, false));
    EXPECT_EQ(stored.size(), QSize(170, 154));
}

TEST_F(PictureMenuTest, APhotofitFileMakesANewFaceAndNeedsTheFaceSystem)
{
    giveFace(world.skater).eyeColour = 3;
    const QString fg = QDir(faces.folder.path()).absoluteFilePath(QStringLiteral("face.fg"));
    QFile file(fg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FG");
    file.close();
    ASSERT_TRUE(importPhotofitPictureFile(skater(), fg));
    ASSERT_NE(world.skater->face, nullptr);
    EXPECT_TRUE(world.skater->face->fromPhotofit);
    EXPECT_EQ(world.skater->face->eyeColour, 0);
    EXPECT_EQ(faces.renders, 1);
    EXPECT_FALSE(importPhotofitPictureFile(skater(), fg + QStringLiteral(".missing")));
    // The count stays at 1 after the missing file, so that call is refused before the face system
    // is asked to load it.
    EXPECT_EQ(faces.photofitLoads, 1);
}

// A refused import says why and leaves the person his face and his picture file.
TEST_F(PictureMenuTest, ARefusedImportSaysWhyAndKeepsTheFaceAndThePicture)
{
    giveFace(world.skater).eyeColour = 3;
    // The source is set to a known value so that the loop can tell whether a refused import
    // changed it.
    world.skater->pictureSource = PICTURE_SOURCE_GENERATED;
    const QString stored = faces.picturePath(*world.skater, true);
    QImage picture(170, 154, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(stored));
    const QDir folder(faces.folder.path());
    // The local QFile closes when the lambda returns, which writes out the bytes before an import
    // opens the file.
    const auto writeFile = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.absoluteFilePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString junk = writeFile("junk.png", "not a picture");
    const QString damaged = writeFile("damaged.fg", QByteArray());  // the stand-in cannot read an empty file
    const struct
    {
        const char* what;
        // Both import functions share this signature, so one loop can run photo and photofit
        // refusals alike.
        CommandResult (*import)(const PictureSubject&, const QString&);
        QString file;
        const char* told;
    } cases[] = {
        {"photo", importPictureFile, junk, "junk.png is not a picture that can be read"},
        {"photofit", importPhotofitPictureFile, damaged, "damaged.fg is not a photofit file that can be read"},
        {"missing photo", importPictureFile, junk + QStringLiteral(".missing"), "cannot be found"},
    };
    // Face and picture are not reset between the rows, so damage done by one refusal would also
    // show in the rows after it.
    for (const auto& c : cases) {
        const CommandResult refused = c.import(skater(), c.file);
        EXPECT_FALSE(refused.ok) << c.what;
        EXPECT_TRUE(refused.reason.contains(QLatin1String(c.told))) << c.what << ": " << refused.reason.toStdString();
        ASSERT_NE(world.skater->face, nullptr) << c.what;
        EXPECT_EQ(world.skater->face->eyeColour, 3) << c.what;
        EXPECT_EQ(world.skater->pictureSource, PICTURE_SOURCE_GENERATED) << c.what;
        // The picture is loaded from disk again each time, so an import that overwrote the stored
        // file before refusing would be caught.
        EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::darkGreen)) << c.what;
    }
    EXPECT_EQ(faces.renders, 0);
}

TEST_F(PictureMenuTest, NobodyOnViewMeansNothingToDo)
{
    // With -1 selected the subject has a null person, and the functions called below have to
    // accept that and report failure.
    g_SelectedPlayerId = -1;
    const PictureSubject none = skater();
    EXPECT_EQ(none.person, nullptr);
    EXPECT_FALSE(newFictionalPicture(none));
    EXPECT_FALSE(autoReloadPicture(none));
    // Facial type works without a face, but it still needs a person to store the type on.
    EXPECT_FALSE(setPictureFaceValue(none, FaceValue::FacialType, 1));
    EXPECT_TRUE(pictureInfoText(none).isEmpty());
}

}  // namespace
