// The face kit: face controls ("si.ctl"), face coordinates bound to them, and the encoded face description.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <vector>

// One linear control: its value at the average face and the direction one unit of value moves the coordinates.
struct FaceControl
{
    float base = 0.0f;
    std::vector<float> direction;  // empty: the control moves nothing
};

// The controls file. Its coordinates are one vector: the symmetric shape, the asymmetric shape and the texture
// values, in that order.
class FaceControls
{
public:
    static constexpr int kGroups = 5;  // 0 every face, 1-4 the race groups
    static constexpr int kBodyMassShapeControl = 21;

    bool load(const QString& path);
    bool loadFromBytes(const QByteArray& bytes);  // false, the controls kept, for a damaged file
    // The file the asset generator writes ("FRCTL002").
    QByteArray toBytes() const;

    bool isLoaded() const { return loaded; }
    int coordinateCount() const { return symmetricShapes + asymmetricShapes + textureValues; }

    int symmetricShapes = 0;
    int asymmetricShapes = 0;
    int textureValues = 0;
    std::array<std::vector<float>, kGroups> averages;           // the average face of every group
    std::array<std::array<FaceControl, 2>, kGroups> age;        // [group][0 symmetric, 1 asymmetric]
    std::array<std::array<std::array<FaceControl, 2>, 3>, kGroups> race;  // [group][control][part]
    FaceControl generic;
    std::vector<FaceControl> shapes;

private:
    bool loaded = false;
};

// An encoded face: the coordinates and an optional JPEG detail picture.
class FgFace
{
public:
    static constexpr const char* kTag = "FRFG0001";

    // False, the face untouched, for bytes that are not a whole face description.
    bool decode(const QByteArray& bytes);
    QByteArray encode() const;

    int symmetricShapes = 0;
    int asymmetricShapes = 0;
    int textureValues = 0;
    std::vector<float> coordinates;
    QByteArray jpeg;  // empty: no detail picture
};

// The face being built, bound to loaded controls.
class FgFaceCoordC
{
public:
    explicit FgFaceCoordC(const FaceControls* controls);

    bool isBound() const { return controls && controls->isLoaded(); }
    bool loadFgFile(const QString& path);  // false when the file's sizes differ from the controls'
    bool setFromFace(const FgFace& face);  // likewise
    void resetToAverage();
    bool applyRaceGroup(int group);  // 1-4: moves the face by its group's difference from the average
    void setAgeControl(int group, int part, float value);
    void setRaceControl(int group, int control, int part, float value);
    void setGenericControl(float value);
    float ageControl(int group, int part) const;
    float shapeControl(int index) const;
    void setShapeControl(int index, float value);
    void copyInto(FgFace& face) const;  // keeps the face's detail picture

    const std::vector<float>& values() const { return coordinates; }

private:
    float controlValue(const FaceControl& control) const;
    void setControl(const FaceControl& control, float value);

    const FaceControls* controls;
    std::vector<float> coordinates;
    QByteArray jpeg;
};
