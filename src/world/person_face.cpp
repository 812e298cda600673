// CPerson face attributes: daily ageing of a face, the random attribute draws and the body-mass values.
#include "world/person.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/face_holders.h"
#include "world/person_services.h"

#include <cmath>

namespace {

// True with about p per cent: rand × 100 + 1 below p.
bool chance(int p)
{
    // A draw passes when rand() is below (p - 1) / 100, so chance(10) holds for values under 0.09.
    return g_Random.rand() * 100.0 + 1.0 < p;
}

int32_t uniformUpTo(uint32_t n)
{
    return int32_t(g_Random.randIntUpTo(n));
}

int effectiveGrayAge(int grayAge)
{
    return grayAge < 1 ? 35 : grayAge;
}

}  // namespace

// Takes ownership of newFace and frees the former face. Passing the face already held must change
// nothing, since deleting it would leave the member pointing at freed memory.
void CPerson::SetFace(FaceData* newFace)
{
    if (newFace == face)
        return;
    delete face;
    face = newFace;
    if (face)
        face_holders::held(this);
    else
        face_holders::letGo(this);
}

void CPerson::AgeFace()
{
    if (!face || face->fromPhotofit)
        return;
    // With one call a day, a face gets past this draw about once a year.
    if (randomInRange(1, 365) != 1)
        return;
    // The age must exceed the limit: a grayAge of 0 counts as 35, so the hair turns at 36. Colour
    // 5 is the one RandomHairColour also returns past that age.
    if (GetAge() > effectiveGrayAge(face->grayAge) && face->hairColour != 5) {
        face->hairColour = 5;
        face->beardColour = 5;
    }
    if (chance(10))
        face->beardStyle = int16_t(beardless == 1 ? 0 : randomBeardStyle());
}

int32_t CPerson::RandomHairColour(int grayAge) const
{
    if (simulationExists() && GetAge() > effectiveGrayAge(grayAge))
        return 5;
    if (faceEthnicity == 1 || faceEthnicity == 2 || faceEthnicity == 3 || faceEthnicity == 5)
        return 1;
    // The limits are cumulative over 1 to 100: 39 values give colour 1, 15 give 4, 5 give 3 and
    // the last 41 give 2.
    const int r = int(g_Random.rand() * 100.0 + 1.0);
    if (r < 40)
        return 1;
    if (r < 55)
        return 4;
    if (r < 60)
        return 3;
    return 2;
}

int32_t randomBeardColour(int32_t hairColour)
{
    if (hairColour >= 6 || hairColour == 1)
        return 1;
    if (hairColour == 5)
        return 5;
    if (hairColour == 3)
        return chance(30) ? 1 : 3;
    return chance(60) ? 1 : hairColour;
}

int32_t randomGrayAge()
{
    const int r = uniformUpTo(99) + 1;
    if (r < 70)
        return 55 + uniformUpTo(30);
    if (r < 95)
        return 45 + uniformUpTo(20);
    return 35 + uniformUpTo(15);
}

int32_t CPerson::RandomEyeColour() const
{
    const int r = uniformUpTo(100) + 1;
    // Upper limits on one shared draw, so they must rise in this order. A draw of 90 gives 3 by
    // default, 0 for groups 1 and 2 (below 92), and 1 for groups 3 and 5 (not below 90).
    int brown = 86, grey = 88, green = 94;
    if (faceEthnicity == 1 || faceEthnicity == 2) {
        brown = 92;
        grey = 96;
        green = 98;
    } else if (faceEthnicity == 3 || faceEthnicity == 5) {
        brown = 90;
        grey = 96;
        green = 98;
    }
    if (r < brown)
        return 0;
    if (r < grey)
        return 1;
    if (r < green)
        return 3;
    return 2;
}

int32_t randomSquint()
{
    if (uniformUpTo(100) <= 50)
        return uniformUpTo(60);
    return 20 + uniformUpTo(40);
}

int32_t randomBeardStyle()
{
    // Summed wide: the settings screen allows weights up to 10000 each, which overflow a 16-bit total.
    int64_t sum = 0;
    for (const BeardStyle* style : g_BeardStyleList)
        sum += style ? style->weight : 0;
    if (sum < 1)
        return 0;
    const int64_t p = gameNoBeardPercent();
    // Everyone beardless: the no-beard weight would be infinite.
    if (p >= 100)
        return 0;
    // Sized so that no beard takes p per cent of the enlarged total: weights summing to 300 with p
    // = 40 give 40 * 300 / 60 = 200, which is 40 per cent of 500.
    const int64_t noBeard = p * sum / (100 - p);
    const int64_t r = int64_t(g_Random.randIntUpTo(uint32_t(sum + noBeard)));
    if (r < noBeard)
        return 0;
    // The styles' shares start after the no-beard share. With noBeard 200 and weights 100 and 200,
    // a draw of 250 picks the first style and 300 the second; a style of weight 0 is never picked.
    int64_t running = noBeard;
    for (const BeardStyle* style : g_BeardStyleList) {
        if (!style)
            continue;
        running += style->weight;
        if (r < running)
            return style->id;
    }
    return 0;
}

float CPerson::RandomBmiFactor()
{
    // GetBmi may first draw and store a missing height or weight, so this call can change the
    // person.
    if (GetBmi() > 25.0f) {
        const int r = int(g_Random.rand() * 100.0 + 1.0);
        if (r < 60)
            return 0.85f;
        if (r > 94)
            return 0.95f;
        return 0.9f;
    }
    return 1.0f;
}

float CPerson::GetBmi()
{
    // Zero means not yet known. The drawn height is stored in inches, so later calls agree with
    // this one.
    if (height == 0) {
        const int a = int(g_Random.rand() * 1000.0);
        int feet = 6, inches = 0;
        if (a < 80) {
            feet = 5;
            inches = 10;
        } else if (a < 130) {
            feet = 5;
            inches = 11;
        } else if (a < 200) {
            inches = 0;
        } else if (a < 450) {
            inches = 1;
        } else if (a < 650) {
            inches = 2;
        } else if (a < 750) {
            inches = 3;
        } else if (a < 900) {
            inches = 4;
        } else if (a < 980) {
            inches = 5;
        } else {
            inches = 6;
        }
        // Half the draws lose an inch, which also yields heights such as 5 feet 9; an even 6 feet
        // stays.
        if (g_Random.rand() <= 0.5 && inches > 0)
            --inches;
        height = uint16_t(feet * 12 + inches);
    }
    if (weight == 0) {
        // 0.9 pounds per centimetre of height: taken per inch it gave six-footers 65 to 115 pounds.
        int w = int(int(g_Random.rand() * 50.0) + height * 2.54 * 0.9);
        // Rounds to the nearest 5 pounds: 172 becomes 170 and 173 becomes 175.
        const int rest = w % 5;
        w = rest < 3 ? w - rest : w + 5 - rest;
        weight = uint16_t(w);
    }
    const float m = float(height) * 2.54f / 100.0f;
    if (m == 0.0f)
        return 0.0f;
    // Pounds become kilograms here: 74 inches and 200 pounds give about 25.7.
    return (float(weight) * 0.45359236f) / (m * m);
}

// The face's body-mass morph for an index x: 5.0 below 15, then 38 steps of 0.243 per half unit.
float bmiMorphValue(float x)
{
    if (x < 15.0f)
        return 5.0f;
    if (x < 33.5f) {
        // The first step is already taken at 15, hence n + 1. For x = 25, n is 20 and the result
        // is 5.0 - 0.243 * 21 = -0.103.
        const int n = int(std::floor((x - 15.0f) / 0.5f));
        return 5.0f - 0.243f * float(n + 1);
    }
    return -4.234f;
}

float CPerson::GetBmiMorph(float factor)
{
    return bmiMorphValue(GetBmi() * factor);
}
