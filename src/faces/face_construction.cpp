// A person's face before it is drawn: the stored face or a new random one, the skin set and the expression.
#include "faces/face_parameters.h"

#include "faces/face_kit.h"
#include "foundation/random_generator.h"
#include "world/face_data.h"
#include "world/person.h"

namespace {

// Fills in a person's face parameters and coordinates before drawing. prepare_person_face tries
// the stored face first and falls back to random draws when it is absent or does not fit; both
// paths then end in the same body mass step. The skin set and the expression weights are chosen by
// separate functions that touch no coordinates. params.person and params.age must be set
// beforehand, as age steers the age controls, graying and skin choice.
int U(uint32_t n)
{
    return int(g_Random.randIntUpTo(n));
}

// Bounds are in thousandths: R1000(100, 250) gives a weight between 0.1 and 0.25.
float R1000(int a, int b)
{
    return float(randomInRange(a, b)) / 1000.0f;
}

// The stored values of a face description; true when its coordinates decode and fit the controls.
bool takeStoredFace(FaceRenderParameters& params, FgFaceCoordC& face, FaceData& data, int16_t storedAge)
{
    if (data.faceCoordinates.isEmpty())
        return false;
    FgFace stored;
    const bool taken = stored.decode(data.faceCoordinates) && face.setFromFace(stored);
    // One year of drift is tolerated. With a stored age of 30, ages 29 to 31 keep the coordinates
    // as they are, and 32 sets both age parts again.
    if (taken && (params.age < storedAge - 1 || params.age > storedAge + 1)) {
        face.setAgeControl(0, 0, params.age);
        face.setAgeControl(0, 1, params.age);
    }
    if (!data.fromPhotofit)
        params.earsOut = uint8_t(data.earsOut);
    params.bmiFactor = float(data.bmiFactor);
    // A gray age that was never set counts as 35, as the daily ageing of a face takes it.
    const int grayFrom = data.grayAge < 1 ? 35 : data.grayAge;
    // With grayAge 0 and age 40, 35 <= 40 turns hair and beard to colour 5. The change is written
    // into the person's own data, and the 100 stops the switch from repeating at lower ages.
    if (grayFrom <= params.age) {
        data.hairColour = 5;
        data.beardColour = 5;
        data.grayAge = 100;
    }
    params.grayAge = uint8_t(data.grayAge);
    params.hairColour = data.hairColour;
    // Keeps the low eight bits, so a style held as -56 is read as 200.
    params.hairStyle = int16_t(uint8_t(data.hairStyle));
    params.beardColour = data.beardColour;
    params.beardStyle = data.beardStyle;
    params.eyeColour = data.eyeColour;
    params.squint = data.squint;
    return taken;
}

void generateFace(FaceRenderParameters& params, FgFaceCoordC& face, CPerson& person, int hairStyles)
{
    // One draw picks the upper limit for the ears: r = 45 falls in the middle band and limits them
    // to 30.
    const int r = U(100);
    params.earsOut = uint8_t(randomInRange(0, r < 30 ? 10 : r < 70 ? 30 : 80));
    params.bmiFactor = person.RandomBmiFactor();
    params.grayAge = uint8_t(randomGrayAge());
    params.hairColour = person.RandomHairColour(params.grayAge);
    // The draw reaches one past the last style now and then: that face has no hair.
    params.hairStyle = int16_t(hairStyles <= 0 ? 0 : hairStyles == 1 ? 1 : U(uint32_t(hairStyles)) + 1);
    params.beardColour = params.hairColour < 1 ? 1 : randomBeardColour(params.hairColour);
    params.beardStyle = int16_t(person.beardless == 1 ? 0 : randomBeardStyle());
    params.eyeColour = person.RandomEyeColour();
    params.squint = int16_t(randomSquint());
    // The loop below reads raceGroup and raceValues, so this call has to come before it.
    params.randomize_race_values(person.beardless);

    // The group difference is added to the coordinates, so the face must start from the average or
    // old values would remain in it.
    face.resetToAverage();
    face.applyRaceGroup(params.raceGroup);
    for (int part = 0; part < 2; ++part) {
        face.setAgeControl(params.raceGroup, part, params.age);
        for (int k = 0; k < 3; ++k)
            face.setRaceControl(params.raceGroup, k, part, params.raceValues[size_t(k)]);
    }
    if (params.facialType == 5)
        face.setGenericControl(R1000(-1500, 1500));
}

}  // namespace

bool prepare_person_face(FaceRenderParameters& params, FgFaceCoordC& face, int16_t storedAge, int hairStyles)
{
    CPerson* person = params.person;
    if (!person || !person->face)
        return false;
    const bool taken = takeStoredFace(params, face, *person->face, storedAge);
    if (!taken)
        generateFace(params, face, *person, hairStyles);
    // The body mass moves the face only when the weight has moved its target by more than a fifth.
    const float c = face.shapeControl(FaceControls::kBodyMassShapeControl);
    const float t = person->GetBmiMorph(params.bmiFactor);
    // The shift by ten lets values near zero be compared by ratio. With c = 0, t = 2 gives 9.6 and
    // 14.4 around 10 and changes nothing, while t = 3 gives 10.4 and sets the control.
    if ((t + 10.0f) * 0.8f > c + 10.0f || (t + 10.0f) * 1.2f < c + 10.0f)
        face.setShapeControl(FaceControls::kBodyMassShapeControl, t);
    return taken;
}

void choose_skin_set(FaceRenderParameters& params, const FaceData& data, int faceVariant)
{
    params.skinGroup = data.faceSystemValue1;
    params.skinIndex = data.faceSystemValue2;
    if (faceVariant == 1) {
        params.skinGroup = 0;
        params.skinIndex = 0;
        return;
    }
    int16_t group = 0;
    int highest = kSkinTexturesYoung - 1;
    if (params.age > 50) {
        group = 2;
        highest = kSkinTexturesOlder - 1;
    } else if (params.age >= 33) {
        group = 1;
        highest = kSkinTexturesMiddle - 1;
    }
    // A stored skin that still suits the age is kept. At age 40 a stored group 0 no longer
    // matches, so group 1 and a new index are drawn, into params only.
    if (params.skinGroup != group || params.skinIndex < 0 || params.skinIndex > highest) {
        params.skinGroup = group;
        params.skinIndex = int16_t(randomInRange(0, highest));
    }
}

int expressionClassForHappiness(int happiness)
{
    if (happiness >= 85)
        return 1;
    if (happiness >= 65)
        return 2;
    if (happiness >= 45)
        return 3;
    if (happiness >= 25)
        return 4;
    return 5;
}

std::array<float, 6> expressionMorphWeights(int expressionClass)
{
    std::array<float, 6> w{};
    if (expressionClass < 1 || expressionClass > 5)
        return w;
    // One draw governs both weights in a class, so they vary together. In class 5, r2 = 45 gives
    // w[4] 0.2 to 0.8 with w[5] zero, and r2 = 80 gives 0.4 to 0.6 with w[5] at least 0.8.
    const int r2 = randomInRange(0, 100);
    switch (expressionClass) {
    case 1:
        w[0] = R1000(100, 250);
        w[1] = R1000(150, 250);
        w[3] = R1000(700, 1000);
        break;
    case 2:
        w[0] = 0.05f;
        w[1] = R1000(120, 220);
        w[3] = R1000(700, 1000);
        break;
    case 3:
        w[4] = r2 < 50 ? 0.0f : R1000(0, 500);
        break;
    case 4:
        w[4] = r2 < 30 ? R1000(0, 100) : R1000(200, 600);
        w[5] = r2 >= 60 ? R1000(200, 600) : 0.0f;
        break;
    default:
        w[4] = r2 < 30 ? R1000(0, 100) : r2 < 60 ? R1000(200, 800) : R1000(400, 600);
        w[5] = r2 >= 60 ? R1000(800, 1000) : 0.0f;
        break;
    }
    return w;
}
