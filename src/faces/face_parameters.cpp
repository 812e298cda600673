// The render parameters' setters, the written-back face description and the list texts.
#include "faces/face_parameters.h"

#include "faces/face_kit.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/face_data.h"

#include <algorithm>


// Keeps one portrait's render parameters consistent through its setters, writes them into a
// person's face description and draws random race values. The setters store derived values beside
// the given ones, the team pointer beside its index and the race group beside the facial type, so
// both halves change together. A reset also clears the person and the team, so these have to be
// set after it, not before.
void FaceRenderParameters::reset_face_parameters()
{
    const uint8_t keptEarsOut = earsOut;
    const float keptEyeLook = eyeLook;
    *this = FaceRenderParameters();
    earsOut = keptEarsOut;
    eyeLook = keptEyeLook;
}

void FaceRenderParameters::set_team(int index)
{
    // The index is kept even when it lies outside g_TeamList; only the pointer becomes null. Code
    // that uses team must therefore test the pointer, not the index.
    teamIndex = index;
    team = index >= 0 && index < g_TeamList.size() ? g_TeamList.at(index) : nullptr;
}

void FaceRenderParameters::set_age(int16_t value)
{
    // Out-of-range ages move to the nearer limit: 5 becomes 8 and 95 becomes 80.
    age = value < 8 ? int16_t(8) : value > 80 ? int16_t(80) : value;
}

void FaceRenderParameters::set_facial_type(int value)
{
    facialType = value;
    // facialType keeps the exact value while raceGroup folds the rest together: 5 stays 5 as the
    // type but gives group 4, and so does 0.
    raceGroup = value == 1 || value == 2 || value == 3 ? value : 4;
}

void FaceRenderParameters::store_face_data(const FgFaceCoordC& face, FaceData& data) const
{
    data.modelAge = age;
    data.modelTeamId = teamIndex;
    data.modelWeight = weight;
    data.beardStyle = beardStyle;
    data.bmiFactor = double(bmiFactor);
    data.earsOut = int8_t(earsOut);
    data.hairColour = hairColour;
    // Only the low byte of the hair style is stored, so a style id of 300 would come back as 44.
    data.hairStyle = int8_t(uint8_t(hairStyle & 0xff));
    data.beardColour = beardColour;
    data.grayAge = int8_t(grayAge);
    data.eyeColour = eyeColour;
    data.squint = squint;
    data.faceSystemValue1 = skinGroup;
    data.faceSystemValue2 = skinIndex;
    // Encoding is done by FgFace, so the coordinates first go into a temporary of that type; face
    // itself stays unchanged.
    FgFace encoded;
    face.copyInto(encoded);
    data.faceCoordinates = encoded.encode();
}

void FaceRenderParameters::randomize_race_values(int faceVariant)
{
    auto U = [](uint32_t n) { return int(g_Random.randIntUpTo(n)); };
    // r picks a band and v is a value in thousandths inside it. The tests run in order, so r < 80
    // means 10 to 79 here. With r = 50 and a second draw of 300, v is 500 and the result is 0.5
    // for variant 1, otherwise -0.5.
    int r = U(100);
    int v;
    if (r < 5)
        v = U(100);
    else if (r < 10)
        v = std::min(U(100) + 100, 200);
    else if (r < 80)
        v = std::min(U(500) + 200, 700);
    else if (r < 85)
        v = randomInRange(700, 800);
    else if (r < 90)
        v = randomInRange(800, 900);
    else if (r < 95)
        v = randomInRange(900, 1000);
    else
        v = randomInRange(1000, 1100);
    raceValues[0] = (faceVariant == 1 ? 1.0f : -1.0f) * float(v) / 1000.0f;

    // Here the values lie around 1 and carry no sign. The rare bands come first and reach
    // furthest: r = 3 with a second draw of 400 gives 1600, so 1.6.
    r = U(100);
    if (r < 5)
        v = std::min(U(700) + 1200, 1900);
    else if (r < 10)
        v = std::min(U(700) + 100, 800);
    else if (r < 20)
        v = std::min(U(100) + 1150, 1250);
    else if (r < 30)
        v = randomInRange(750, 850);
    else if (r < 55)
        v = randomInRange(1050, 1150);
    else if (r < 80)
        v = randomInRange(850, 950);
    else
        v = randomInRange(900, 1100);
    raceValues[1] = float(v) / 1000.0f;

    // Same scheme as the second value, but the outer bands are rarer and narrower: r = 4 with a
    // draw of 100 gives 600, so 0.6.
    r = U(100);
    if (r < 3)
        v = std::min(U(300) + 1200, 1500);
    else if (r < 6)
        v = std::min(U(300) + 500, 800);
    else if (r < 12)
        v = std::min(U(100) + 1150, 1250);
    else if (r < 18)
        v = randomInRange(750, 850);
    else if (r < 48)
        v = randomInRange(1050, 1150);
    else if (r < 78)
        v = randomInRange(850, 950);
    else
        v = randomInRange(900, 1100);
    raceValues[2] = float(v) / 1000.0f;
}
