// FaceModel: one face model's mesh, texture, normals and flags, and the fixed table of the twenty models.
#pragma once

#include "faces/rgba_image.h"

#include <array>
#include <cstdint>
#include <vector>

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

    int vertexCount() const { return int(vertices.size() / 3); }
};
