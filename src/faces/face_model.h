// FaceModel: one face model's mesh, texture, normals and flags, and the fixed table of the twenty models.
#pragma once

#include "faces/rgba_image.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <vector>

class FgFace;
class FaceControls;

struct FaceModelRow
{
    const char* name;
    bool textured;
    bool shapeMorphed;
    int outfit;      // 0 any, 1 player outfit only, 2 staff outfit only
    int eyeColour;   // 0-3, 4 not an eye model
};

constexpr int kFaceModelCount = 20;
extern const std::array<FaceModelRow, kFaceModelCount> kFaceModelTable;

class FaceModel
{
public:
    // Recomputes one normal per vertex from the triangles and quads.
    void compute_normals();
    // A copy of the picture becomes the texture; null changes nothing.
    void set_texture(const RgbaImage* image);

    // The mesh files: geometry and expression morphs (.tri), the face's shape basis (.egm), its texture basis
    // (.egt) and the texture mapping (.fim); an empty path skips that file. False, the model untouched, for a
    // missing or damaged file.
    bool loadMesh(const RgbaImage& baseTexture, const QString& fim, const QString& egt, const QString& egm,
                  const QString& tri);
    // Back to the base shape and the base texture.
    void resetToBase();
    // Moves the vertices by the face's shape coordinates (their distance from the controls' average face).
    bool applyShapeMorph(const FgFace& face, const FaceControls& controls);
    void setDetailTexture(const RgbaImage& detail) { detailTexture = detail; }
    // The detail texture (the base texture when none is set), tinted by the face's texture coordinates.
    bool applyTextureMorph(const FgFace& face, const FaceControls& controls, float modulation);
    // Adds each expression (diff) and fixed (stat) morph with its weight; weights past a list's end are ignored.
    void morph(const std::vector<float>& diffWeights, const std::vector<float>& statWeights);
    bool hasTextureCoordinates() const { return !texCoords.empty() && texCoords.size() == size_t(baseVertexCount()) * 2; }
    int baseVertexCount() const { return int(baseVertices.size() / 3); }
    int diffMorphCount() const { return int(diffMorphs.size()); }
    int statMorphCount() const { return int(statMorphs.size()); }

    int id = -1;
    bool textured = false;
    bool shapeMorphed = false;
    bool savedTextured = false;
    bool savedShapeMorphed = false;
    uint16_t savedDebugIndex = 0;
    int eyeColour = 0;
    int outfit = 0;
    bool visible = false;
    uint32_t textureName = 0;        // the renderer's texture names; 0 none
    uint32_t secondTextureName = 0;

    std::vector<float> vertices;     // x, y, z per vertex
    std::vector<int32_t> triangles;  // three vertex indices each
    std::vector<int32_t> quads;      // four vertex indices each
    std::vector<float> normals;      // x, y, z per vertex
    RgbaImage texture;

    std::vector<float> baseVertices;
    std::vector<float> texCoords;                  // u, v per vertex; v from the top of the texture
    std::vector<std::vector<float>> diffMorphs;    // x, y, z per vertex each
    std::vector<std::vector<float>> statMorphs;
    std::vector<std::vector<float>> shapeBasis;    // one per shape coordinate (symmetric, then asymmetric)
    std::vector<std::array<float, 3>> textureBasis;  // one tint per texture coordinate
    RgbaImage baseTexture;
    RgbaImage detailTexture;

    int vertexCount() const { return int(vertices.size() / 3); }
};

// Writes a model's mesh files ("<basePath>.tri", ".egm", and when textured ".egt" and ".fim").
bool writeMeshFiles(const FaceModel& model, const QString& basePath, bool textured);
