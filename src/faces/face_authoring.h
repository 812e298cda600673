// Our own face data, drawn by program: the face controls and the hair and beard style pictures in five colours.
#pragma once

#include "faces/face_kit.h"
#include "faces/face_model.h"

#include <array>

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

struct AuthoredStyle
{
    int id;
    const char* name;  // the file name's part, lower case with underscores
};

extern const AuthoredStyle kAuthoredHairStyles[6];
extern const AuthoredStyle kAuthoredBeardStyles[5];

// The tone of a hair or beard colour 1-5 (black, brown, red, blond, gray); any other value gives gray.
QColor authoredHairTone(int colour);
FaceControls authoredFaceControls();
// A 512 × 512 hair picture and a 460 × 220 beard picture: the style's shape in the colour's tone, clear elsewhere.
QImage drawHairStyle(int styleIndex, int colour);
QImage drawBeardStyle(int styleIndex, int colour);
// Writes "si.ctl", the default face "fg0.fg", "hair" and "facial_hair" into the facegen folder; false when a file cannot be written.
bool writeAuthoredFaceData(const QDir& facegen);
// The twenty face models (meshes, morphs and textures) for the controls.
std::array<FaceModel, kFaceModelCount> authoredFaceModels(const FaceControls& controls);
// Writes the models into "3d" of the facegen folder with "facehi.bmp", the skin textures into "skin", the uniform
// templates and the cloth relief into "3d", and the default helmet designs into the uniforms folder.
bool writeAuthoredFaceModels(const QDir& facegen, const QDir& uniforms, const FaceControls& controls);
