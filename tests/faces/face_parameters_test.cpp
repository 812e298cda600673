// Tests of the render parameters: the setters' limits, the random and the stored face, the skin set, the expression
// and the face description written back.
#include "face_test_controls.h"
#include "faces/face_kit.h"
#include "faces/face_parameters.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/open_world_hooks.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/person.h"
#include "world/person_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A fixed date behind the currentDate hook, so that ages worked out from birth dates do not change
// with the real clock.
QDate today() { return QDate(2017, 8, 15); }

// Puts the global generator into a state decided by s alone, so a test's draws do not depend on
// what ran before it. Two calls with the same s must lead to the same faces.
void seedDraws(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
}

// Supplies a person aged 27 with an empty face, three beard styles and a fixed date. The style
// list and the person services are globals, so SetUp and TearDown must stay in step: what one
// fills, the other empties. googletest builds a new fixture for each test, so person and controls
// start afresh.
class FaceParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from default services, so no hook left by another test stays active beside the
        // date.
        g_PersonWorldServices = PersonWorldServices();
        g_PersonWorldServices.currentDate = &today;
        for (int id = 1; id <= 3; ++id) {
            auto* b = new BeardStyle;
            b->id = id;
            // Equal weights, so no style is favoured in the draw.
            b->weight = 166;
            g_BeardStyleList.append(b);
        }
        person.birthDate = QDate(1990, 3, 1);  // 27 on the test's date
        person.weight = 200;
        person.height = 73;
        person.faceEthnicity = 4;
        person.happiness = 50;
        person.SetFace(new FaceData(0, -1));
    }
    void TearDown() override
    {
        // The list holds raw pointers, so the styles are deleted before the list is cleared.
        qDeleteAll(g_BeardStyleList);
        g_BeardStyleList.clear();
        g_PersonWorldServices = PersonWorldServices();
    }
    // The parameters a render sets from the person before the face is prepared.
    FaceRenderParameters startRender(CPerson& p)
    {
        FaceRenderParameters params;
        // Must come before the setters, because it puts back age 25 and facial type 4 and would
        // undo them.
        params.reset_face_parameters();
        // Only the address is kept, so the person has to outlive the returned parameters.
        params.person = &p;
        params.set_facial_type(p.faceEthnicity);
        params.set_age(int16_t(p.GetAge()));
        // No team: the index stays -1 and the team pointer is null.
        params.set_team(-1);
        return params;
    }

    FaceControls controls = smallFaceControls();
    CPerson person;
};

TEST(FaceRenderParameterSetters, NormaliseTheirValues)
{
    FaceRenderParameters p;
    // Ages are held between 8 and 80. Both limits are tried on the edge and beyond it, and a
    // negative age also ends at 8.
    const struct { int16_t in, out; } ages[] = {{5, 8}, {8, 8}, {33, 33}, {80, 80}, {95, 80}, {-4, 8}};
    for (const auto& a : ages) {
        p.set_age(a.in);
        EXPECT_EQ(p.age, a.out) << a.in;
    }
    // Types 1 to 4 are their own race group and anything else falls to group 4. The type itself is
    // stored unchanged: 5 keeps facialType 5 but uses the averages of group 4.
    const struct { int in, group; } types[] = {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {9, 4}, {-1, 4}};
    for (const auto& t : types) {
        p.set_facial_type(t.in);
        EXPECT_EQ(p.facialType, t.in);
        EXPECT_EQ(p.raceGroup, t.group) << t.in;
    }
    // The list's size is the first index past its end. For each of these the index is kept as
    // given, but the team pointer must be null, not taken from outside the list.
    for (int index : {-1, int(g_TeamList.size()), 5000}) {
        p.set_team(index);
        EXPECT_EQ(p.teamIndex, index);
        EXPECT_EQ(p.team, nullptr);
    }
}

// Sets every checked field away from its default first, so a field that the reset skips shows up.
// earsOut and eyeLook are the two here that must survive it.
TEST(FaceRenderParameterSetters, ResetKeepsEarsOutAndTheEyeLook)
{
    FaceRenderParameters p;
    p.earsOut = 33;
    p.eyeLook = 0.05f;
    p.age = 60;
    p.hairStyle = 9;
    p.beardStyle = 4;
    p.expressionClass = 1;
    p.reset_face_parameters();
    EXPECT_EQ(p.earsOut, 33);
    EXPECT_FLOAT_EQ(p.eyeLook, 0.05f);
    EXPECT_EQ(p.age, 25);
    EXPECT_EQ(p.hairStyle, 1);
    EXPECT_EQ(p.beardStyle, 0);
    EXPECT_EQ(p.expressionClass, 4);
    EXPECT_EQ(p.facialType, 4);
    EXPECT_EQ(p.hairColour, 1);
    EXPECT_FLOAT_EQ(p.raceValues[0], -1.0f);
}

TEST_F(FaceParametersTest, StoreFaceDataWritesEveryValue)
{
    FaceRenderParameters p;
    p.age = 31;
    p.teamIndex = 7;
    p.weight = 205;
    p.beardStyle = 3;
    p.bmiFactor = 0.9f;
    p.earsOut = 44;
    p.hairColour = 3;
    // Does not fit into a byte, to show what happens to a large style id: 300 - 256 leaves 44.
    p.hairStyle = 300;
    p.beardColour = 2;
    p.grayAge = 57;
    p.eyeColour = 2;
    p.squint = 41;
    p.skinGroup = 1;
    p.skinIndex = 6;
    FgFaceCoordC face(&controls);
    face.setAgeControl(0, 0, 31.0f);
    FaceData data(0, -1);
    p.store_face_data(face, data);
    EXPECT_EQ(data.modelAge, 31);
    EXPECT_EQ(data.modelTeamId, 7);
    EXPECT_EQ(data.modelWeight, 205);
    EXPECT_EQ(data.beardStyle, 3);
    // The float is widened to double when stored. The expected value is double(0.9f), which is not
    // the same number as 0.9.
    EXPECT_DOUBLE_EQ(data.bmiFactor, double(0.9f));
    EXPECT_EQ(data.earsOut, 44);
    EXPECT_EQ(data.hairColour, 3);
    EXPECT_EQ(data.hairStyle, 44);  // the low eight bits of 300
    EXPECT_EQ(data.beardColour, 2);
    EXPECT_EQ(data.grayAge, 57);
    EXPECT_EQ(data.eyeColour, 2);
    EXPECT_EQ(data.squint, 41);
    EXPECT_EQ(data.faceSystemValue1, 1);
    EXPECT_EQ(data.faceSystemValue2, 6);
    FgFace decoded;
    // The coordinates are stored as an encoded description, so they are decoded before comparing.
    ASSERT_TRUE(decoded.decode(data.faceCoordinates));
    EXPECT_EQ(decoded.coordinates, face.values());
}

// The first render draws a face and stores it; the second must rebuild it from the stored data
// alone. prepare_person_face returns false when it made a new face and true when it used the
// stored one.
TEST_F(FaceParametersTest, TheSamePersonDrawsTheSameFaceAgain)
{
    person.weight = 330;  // far from the average face: the body-mass control moves
    seedDraws(1201);
    FaceRenderParameters first = startRender(person);
    FgFaceCoordC face(&controls);
    EXPECT_FALSE(prepare_person_face(first, face, person.face->modelAge, 12));
    // Preparing does not save the drawn face. Without this call the second render would find no
    // description and draw again.
    first.store_face_data(face, *person.face);
    const std::vector<float> drawn = face.values();
    EXPECT_NE(drawn, controls.averages[0]);
    // The person was born on 1 March 1990 and is 27 on the fixed date; the new face's age control
    // must match.
    EXPECT_FLOAT_EQ(face.ageControl(4, 0), 27.0f);
    EXPECT_FLOAT_EQ(face.shapeControl(FaceControls::kBodyMassShapeControl), person.GetBmiMorph(first.bmiFactor));

    seedDraws(77);  // other draws: the stored face must not depend on them
    FaceRenderParameters second = startRender(person);
    FgFaceCoordC again(&controls);
    EXPECT_TRUE(prepare_person_face(second, again, person.face->modelAge, 12));
    EXPECT_EQ(again.values(), drawn);
    EXPECT_EQ(second.hairColour, first.hairColour);
    EXPECT_EQ(second.hairStyle, first.hairStyle);
    EXPECT_EQ(second.beardColour, first.beardColour);
    EXPECT_EQ(second.beardStyle, first.beardStyle);
    EXPECT_EQ(second.eyeColour, first.eyeColour);
    EXPECT_EQ(second.squint, first.squint);
    EXPECT_EQ(second.earsOut, first.earsOut);
    EXPECT_FLOAT_EQ(second.bmiFactor, first.bmiFactor);
    // Storing the loaded face again must give the same bytes. Otherwise a person's face would
    // drift a little with each render.
    FaceData rewritten = *person.face;
    second.store_face_data(again, rewritten);
    EXPECT_EQ(rewritten.faceCoordinates, person.face->faceCoordinates);
}

TEST_F(FaceParametersTest, StoredAgeMovesTheAgeControlsOnlyBeyondAYear)
{
    seedDraws(5);
    FaceRenderParameters p = startRender(person);
    p.set_age(30);
    FgFaceCoordC face(&controls);
    prepare_person_face(p, face, -1, 4);
    // Both the symmetric and the asymmetric age control are set to exactly 30, so the cases below
    // have a known starting point.
    face.setAgeControl(0, 0, 30.0f);
    face.setAgeControl(0, 1, 30.0f);
    p.store_face_data(face, *person.face);
    // Above every age in the cases, so going gray plays no part here.
    person.face->grayAge = 90;

    // The face is stored at 30. Ages 29 and 31 are one year off and leave the controls at 30; 28
    // and 32 are two years off and move them to the new age.
    const struct { int16_t age; float control; } cases[] = {{31, 30.0f}, {29, 30.0f}, {32, 32.0f}, {28, 28.0f}};
    for (const auto& c : cases) {
        FaceRenderParameters q = startRender(person);
        q.set_age(c.age);
        FgFaceCoordC stored(&controls);
        // The third argument is the age the stored face was made for, which the current age is
        // compared with.
        ASSERT_TRUE(prepare_person_face(q, stored, 30, 4));
        EXPECT_FLOAT_EQ(stored.ageControl(0, 0), c.control) << c.age;
        EXPECT_FLOAT_EQ(stored.ageControl(0, 1), c.control) << c.age;
    }
}

TEST_F(FaceParametersTest, StoredFaceTurnsGrayAtItsGrayAge)
{
    seedDraws(8);
    FaceRenderParameters p = startRender(person);
    FgFaceCoordC face(&controls);
    prepare_person_face(p, face, -1, 4);
    // Replaces the drawn colours and gray age with known ones before storing, so the cases do not
    // depend on the seed.
    p.hairColour = 2;
    p.beardColour = 3;
    p.grayAge = 40;
    p.store_face_data(face, *person.face);

    // At 39 the gray age of 40 is not reached and colour 2 stays. At 40 the hair becomes colour 5
    // and the gray age moves to 100, which set_age's limit of 80 cannot reach, so the change
    // happens once.
    const struct { int16_t age; int colour; int grayAge; } cases[] = {{39, 2, 40}, {40, 5, 100}};
    for (const auto& c : cases) {
        // Preparing a stored face can write the new colour and gray age into the person. The copy
        // puts them back, so each case starts from the same face.
        FaceData saved = *person.face;
        FaceRenderParameters q = startRender(person);
        q.set_age(c.age);
        FgFaceCoordC stored(&controls);
        // The stored age equals the current one, so the age controls stay still and only the
        // colours are tested.
        ASSERT_TRUE(prepare_person_face(q, stored, int16_t(c.age), 4));
        EXPECT_EQ(q.hairColour, c.colour) << c.age;
        EXPECT_EQ(person.face->hairColour, c.colour) << c.age;
        EXPECT_EQ(person.face->grayAge, c.grayAge) << c.age;
        *person.face = saved;
    }
    // A gray age never set counts as 35: a young face keeps its colours.
    person.face->grayAge = -1;
    FaceRenderParameters young = startRender(person);
    young.set_age(22);
    FgFaceCoordC stored(&controls);
    ASSERT_TRUE(prepare_person_face(young, stored, 22, 4));
    EXPECT_EQ(young.hairColour, 2);
}

TEST_F(FaceParametersTest, DescriptionThatDoesNotDecodeGetsANewFace)
{
    // The tag is right but the rest is not, so the failure comes from decoding the contents and
    // not from a missing description.
    person.face->faceCoordinates = QByteArray("FRFG0001 damaged beyond repair");
    person.face->hairColour = 4;
    seedDraws(99);
    FaceRenderParameters p = startRender(person);
    FgFaceCoordC face(&controls);
    EXPECT_FALSE(prepare_person_face(p, face, 27, 4));
    // A fresh face was drawn; falling back to the plain average would not be enough.
    EXPECT_NE(face.values(), controls.averages[0]);
    EXPECT_GE(p.hairColour, 1);
    EXPECT_LE(p.hairColour, 5);
    // Storing replaces the damaged description with a valid one, so the next render can use it.
    p.store_face_data(face, *person.face);
    FgFace decoded;
    EXPECT_TRUE(decoded.decode(person.face->faceCoordinates));

    // Without a person or without a face description nothing is prepared.
    FaceRenderParameters none;
    FgFaceCoordC untouched(&controls);
    EXPECT_FALSE(prepare_person_face(none, untouched, 0, 4));
    EXPECT_EQ(untouched.values(), controls.averages[0]);
}

// Draws 400 faces from one seed and checks the limits of every drawn value. The seed makes a
// failure repeatable.
TEST_F(FaceParametersTest, GeneratedFacesStayInTheirRanges)
{
    seedDraws(4242);
    bool bothSigns[2] = {false, false};
    for (int i = 0; i < 400; ++i) {
        person.beardless = i % 2;
        // Both values come from i and 6 is even, so beardless faces get the odd types 1, 3 and 5,
        // and the others get 0, 2 and 4.
        person.faceEthnicity = i % 6;
        // An empty face each time. A stored one would be reused, and nothing would be drawn.
        person.SetFace(new FaceData(0, -1));
        FaceRenderParameters p = startRender(person);
        FgFaceCoordC face(&controls);
        ASSERT_FALSE(prepare_person_face(p, face, -1, 6));
        EXPECT_LE(p.earsOut, 80);
        EXPECT_GE(p.hairStyle, 1);
        EXPECT_LE(p.hairStyle, 7);
        EXPECT_GE(p.hairColour, 1);
        EXPECT_LE(p.hairColour, 5);
        EXPECT_GE(p.beardColour, 1);
        EXPECT_LE(p.beardColour, 5);
        EXPECT_GE(p.grayAge, 35);
        EXPECT_LE(p.grayAge, 85);
        EXPECT_GE(p.eyeColour, 0);
        EXPECT_LE(p.eyeColour, 3);
        EXPECT_GE(p.squint, 0);
        EXPECT_LE(p.squint, 60);
        EXPECT_GE(p.beardStyle, 0);
        EXPECT_LE(p.beardStyle, 3);
        // The first race value carries its sign from the beardless flag: not below zero for
        // beardless persons, not above zero for the others. Its size stays within 1.1 either way,
        // as checked below.
        if (person.beardless == 1) {
            EXPECT_EQ(p.beardStyle, 0);
            EXPECT_GT(p.raceValues[0], -0.0001f);
        } else {
            EXPECT_LE(p.raceValues[0], 0.0f);
        }
        EXPECT_GE(std::abs(p.raceValues[0]), 0.0f);
        EXPECT_LE(std::abs(p.raceValues[0]), 1.1f);
        EXPECT_GE(p.raceValues[1], 0.1f);
        EXPECT_LE(p.raceValues[1], 1.9f);
        EXPECT_GE(p.raceValues[2], 0.5f);
        EXPECT_LE(p.raceValues[2], 1.5f);
        bothSigns[person.beardless] = true;
        // The generic control moves the Hispanic faces only.
        // (Its value counts from the average of every face; the other faces keep their group's average there.)
        if (person.faceEthnicity != 5)
            EXPECT_FLOAT_EQ(face.values()[20], controls.averages[size_t(p.raceGroup)][20]);
        else
            EXPECT_LE(std::abs(face.values()[20] - controls.averages[0][20]), 1.5f);
    }
    EXPECT_TRUE(bothSigns[0] && bothSigns[1]);

    // No hair styles: no hair; one: always that one.
    for (int styles : {0, 1}) {
        person.SetFace(new FaceData(0, -1));
        FaceRenderParameters p = startRender(person);
        FgFaceCoordC face(&controls);
        prepare_person_face(p, face, -1, styles);
        // With no choice to make, the style equals the count that was passed in: 0 stands for no
        // hair and 1 is the only style.
        EXPECT_EQ(p.hairStyle, styles);
    }
}

TEST_F(FaceParametersTest, SeededDrawGivesTheSameFace)
{
    // Seeds the generator and empties the face on each call. Without the empty face, the second
    // call would read back the first call's result and the seeds would make no difference.
    auto draw = [&](uint32_t seed) {
        seedDraws(seed);
        person.SetFace(new FaceData(0, -1));
        FaceRenderParameters p = startRender(person);
        FgFaceCoordC face(&controls);
        prepare_person_face(p, face, -1, 6);
        p.store_face_data(face, *person.face);
        return person.face->faceCoordinates;
    };
    EXPECT_EQ(draw(31), draw(31));
    // Shows that the seed really reaches the face; equal results for every seed would satisfy the
    // line above as well.
    EXPECT_NE(draw(31), draw(32));
}

// The age picks the skin group, and a stored index is kept only if its group still fits and the
// index exists in it. Otherwise a new index is drawn.
TEST_F(FaceParametersTest, SkinSetFitsTheAge)
{
    // The cases give group 0 at 20 and 32, group 1 at 33 and 45, and group 2 from 51. New draws
    // stay in 0 to 19, 0 to 9 and 0 to 1. Equal limits mean the stored index must be kept, as with
    // 7 at age 45; index 20 at age 20 is one past the group's last and is drawn again.
    const struct { int16_t age; int16_t storedGroup, storedIndex; int group; int lowest, highest; } cases[] = {
        {51, 0, 4, 2, 0, 1},   {45, 1, 7, 1, 7, 7},  {45, 2, 0, 1, 0, 9},  {20, 0, 19, 0, 19, 19},
        {20, 0, 20, 0, 0, 19}, {32, 1, 3, 0, 0, 19}, {33, 0, 3, 1, 0, 9},  {70, 2, 1, 2, 1, 1},
        {60, -1, -1, 2, 0, 1},
    };
    seedDraws(3);
    for (const auto& c : cases) {
        FaceData data(0, -1);
        data.faceSystemValue1 = c.storedGroup;
        data.faceSystemValue2 = c.storedIndex;
        FaceRenderParameters p;
        p.set_age(c.age);
        choose_skin_set(p, data, 0);
        EXPECT_EQ(p.skinGroup, c.group) << c.age << " " << c.storedGroup << " " << c.storedIndex;
        EXPECT_GE(p.skinIndex, c.lowest) << c.age;
        EXPECT_LE(p.skinIndex, c.highest) << c.age;
    }
    FaceData data(0, -1);
    FaceRenderParameters variant;
    variant.set_age(70);
    // A last argument of 1 gives set 0 of group 0 whatever the age is: at 70, the call with 0
    // would choose group 2.
    choose_skin_set(variant, data, 1);
    EXPECT_EQ(variant.skinGroup, 0);
    EXPECT_EQ(variant.skinIndex, 0);
}

TEST(FaceExpression, ClassFollowsHappiness)
{
    // Tests both sides of each limit: 85, 65, 45 and 25 are the lowest values of classes 1 to 4.
    // Anything lower is class 5, including a negative happiness.
    const struct { int happiness, cls; } cases[] = {{100, 1}, {85, 1}, {84, 2}, {65, 2}, {64, 3}, {50, 3},
                                                    {45, 3},  {44, 4}, {25, 4}, {24, 5}, {0, 5},  {-20, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(expressionClassForHappiness(c.happiness), c.cls) << c.happiness;
}

TEST(FaceExpression, MorphWeightsByClass)
{
    seedDraws(17);
    // Classes outside 1 to 5 give a neutral face with every weight zero, and must not index past a
    // table.
    for (int cls : {0, 6, -1}) {
        const auto w = expressionMorphWeights(cls);
        for (float v : w)
            EXPECT_FLOAT_EQ(v, 0.0f) << cls;
    }
    struct Range
    {
        float lo, hi;
    };
    // One range for each of the six morphs. {0, 0} means the class leaves that morph alone, and
    // equal limits such as 0.05 in class 2 mean a fixed weight. The weights are drawn, so each
    // class is tried 50 times.
    const struct { int cls; Range r[6]; } cases[] = {
        {1, {{0.1f, 0.25f}, {0.15f, 0.25f}, {0, 0}, {0.7f, 1.0f}, {0, 0}, {0, 0}}},
        {2, {{0.05f, 0.05f}, {0.12f, 0.22f}, {0, 0}, {0.7f, 1.0f}, {0, 0}, {0, 0}}},
        {3, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0.5f}, {0, 0}}},
        {4, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0.6f}, {0, 0.6f}}},
        {5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0.8f}, {0, 1.0f}}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 50; ++i) {
            const auto w = expressionMorphWeights(c.cls);
            for (int m = 0; m < 6; ++m) {
                // The small slack covers float rounding at the ends of a range, which matters most
                // where both ends are equal.
                EXPECT_GE(w[size_t(m)], c.r[m].lo - 1e-6f) << c.cls << " morph " << m;
                EXPECT_LE(w[size_t(m)], c.r[m].hi + 1e-6f) << c.cls << " morph " << m;
            }
        }
}

}  // namespace

// The game settings' "No beard %" is the share of faces made without a beard from then on: none at 0, every one at
// 100, some of them between.
TEST_F(FaceParametersTest, TheGamesNoBeardPercentDecidesTheBeardsOfTheFacesMadeAfterIt)
{
    GameSettings* previousSettings = g_GameSettings;
    GameSettings settings;  // it empties the style list, which the face system fills after it
    g_GameSettings = &settings;
    // Fills the list again after the settings have emptied it, with the same three styles SetUp
    // used. TearDown deletes them.
    for (int id = 1; id <= 3; ++id) {
        auto* b = new BeardStyle;
        b->id = id;
        b->weight = 166;
        g_BeardStyleList.append(b);
    }
    rkv_test::ScopedOpenWorldHooks hooks;
    // Set after the hooks, so the fixed date is the one in force whatever they installed.
    g_PersonWorldServices.currentDate = &today;
    // Counts the bearded among 200 new faces at the given percentage. The faces are not stored, so
    // the person's face stays empty and each round draws again.
    const auto beardedFaces = [&](int percent) {
        settings.no_beard_percent = uint16_t(percent);
        // The same seed for each percentage, so the counts differ because of the setting and are
        // the same on every run.
        seedDraws(31);
        int bearded = 0;
        for (int i = 0; i < 200; ++i) {
            FaceRenderParameters p = startRender(person);
            FgFaceCoordC face(&controls);
            EXPECT_FALSE(prepare_person_face(p, face, -1, 4));
            bearded += p.beardStyle > 0 ? 1 : 0;
        }
        return bearded;
    };
    EXPECT_EQ(beardedFaces(0), 200);
    EXPECT_EQ(beardedFaces(100), 0);
    const int half = beardedFaces(50);
    // About 100 of the 200 are expected, with a standard deviation of about 7, so 60 and 140 lie
    // more than five deviations away. Changing the order of the draws should not break this.
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 140);
    // At 95 percent about 10 of the 200 faces keep a beard, so 30 leaves ample room.
    EXPECT_LT(beardedFaces(95), 30) << "the default share";
    // settings is a local object, so the global pointer must stop pointing to it before the test
    // ends.
    g_GameSettings = previousSettings;
}
