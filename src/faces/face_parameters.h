// The render parameters of one portrait, a person's stored or random face, the skin set and the expression.
#pragma once

#include <array>
#include <cstdint>

class CPerson;
class CTeam;
class FaceData;
class FgFaceCoordC;

struct FaceRenderParameters
{
    CPerson* person = nullptr;
    int16_t age = 25;
    int teamIndex = -1;
    CTeam* team = nullptr;
    int facialType = 4;  // 0 not set, 1 African, 2 Asian, 3 East Indian, 4 Caucasian, 5 Hispanic
    int raceGroup = 4;
    int expressionClass = 4;
    std::array<float, 3> raceValues{-1.0f, 0.0f, 0.0f};
    float eyeLook = 0.0f;  // not reset
    float bmiFactor = 1.0f;
    int16_t weight = 0;
    int hairColour = 1;
    int beardColour = 1;
    int16_t hairStyle = 1;
    int16_t beardStyle = 0;
    uint8_t grayAge = 0;
    int eyeColour = 0;
    int16_t squint = 0;
    uint8_t earsOut = 0;  // kept by a reset
    int16_t skinGroup = 0;
    int16_t skinIndex = 0;

    void reset_face_parameters();
    void set_team(int index);         // a team of g_TeamList, none outside it
    void set_age(int16_t value);      // kept within 8 to 80
    void set_facial_type(int value);  // race group 1-3 as given, 4 otherwise
    // Writes the parameters and the face's encoded coordinates into the face description.
    void store_face_data(const FgFaceCoordC& face, FaceData& data) const;
    // Three race values for a new face; a face variant of 1 keeps the first positive.
    void randomize_race_values(int faceVariant);
};

constexpr int kSkinTexturesYoung = 20;
constexpr int kSkinTexturesMiddle = 10;
constexpr int kSkinTexturesOlder = 2;

// The expression class (1 broad smile, 2 smile, 3 calm, 4 serious, 5 grim) of a person's happiness (0 to 100).
int expressionClassForHappiness(int happiness);
// The weights of the face model's first six shape morphs for an expression class; any class outside 1-5 gives 0.
std::array<float, 6> expressionMorphWeights(int expressionClass);

// The face of the current person (params.person, whose face description must exist), on the coordinates: the
// stored one when its description decodes, otherwise a new random face that fits his ethnicity, age, weight and
// height. The parameters hold the person's age, ethnicity and team before the call and his face's values after
// it. hairStyles is the number of hair styles there are. True when the stored face was taken.
bool prepare_person_face(FaceRenderParameters& params, FgFaceCoordC& face, int16_t storedAge, int hairStyles);
// The skin texture for an age: a stored set that does not fit the age is replaced.
void choose_skin_set(FaceRenderParameters& params, const FaceData& data, int faceVariant);
