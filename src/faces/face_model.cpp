// The face model table and the models' normals and textures.
#include "faces/face_model.h"

#include <cmath>

// Builds smooth per-vertex normals for a face mesh from its triangles and quads, and holds the
// fixed table of model properties. The normal pass adds one unit-length face normal to each corner
// vertex and then normalises the sums, so a shared vertex averages the faces around it by
// direction, not by area. It reads the current vertices, not the base ones, so it has to run again
// after the vertices move.
const std::array<FaceModelRow, kFaceModelCount> kFaceModelTable{{
    {"facehi", true, true, 0, 4},       {"teethupper", false, true, 0, 4}, {"teethlower", false, true, 0, 4},
    {"jaw", false, true, 0, 4},         {"tongue", false, true, 0, 4},     {"sock", false, true, 0, 4},
    {"eyelhi_brown", true, true, 0, 0}, {"eyelhi_blue", true, true, 0, 2}, {"eyelhi_green", true, true, 0, 3},
    {"eyelhi_grey", true, true, 0, 1},  {"eyerhi_brown", true, true, 0, 0}, {"eyerhi_blue", true, true, 0, 2},
    {"eyerhi_green", true, true, 0, 3}, {"eyerhi_grey", true, true, 0, 1}, {"visor", false, false, 0, 4},
    {"helmet", false, true, 0, 4},      {"helmet_g", false, true, 0, 4},   {"upper", false, false, 1, 4},
    {"cap", false, false, 0, 4},        {"jacket", false, false, 2, 4},
}};

namespace {

struct Vec
{
    float x, y, z;
};

Vec unit(Vec n)
{
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A face without area, or a vertex that no face uses, has length 0; the zero vector returned
    // here keeps NaN out of the normals.
    if (l == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    return {n.x / l, n.y / l, n.z / l};
}

}  // namespace

void FaceModel::compute_normals()
{
    const int n = vertexCount();
    // The sums below use +=, so stale values from an earlier run must be cleared first.
    normals.assign(size_t(n) * 3, 0.0f);
    auto vertex = [&](int32_t i) { return Vec{vertices[size_t(i) * 3], vertices[size_t(i) * 3 + 1], vertices[size_t(i) * 3 + 2]}; };
    auto valid = [&](int32_t i) { return i >= 0 && i < n; };
    auto add = [&](int32_t i, Vec v) {
        normals[size_t(i) * 3] += v.x;
        normals[size_t(i) * 3 + 1] += v.y;
        normals[size_t(i) * 3 + 2] += v.z;
    };
    // The bound t + 2 drops an incomplete group at the end of the list: with 7 indices only two
    // triangles are read.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (!valid(a) || !valid(b) || !valid(c))
            continue;  // a damaged mesh: the corner names no vertex
        const Vec pa = vertex(a), pb = vertex(b), pc = vertex(c);
        const Vec u{pb.x - pa.x, pb.y - pa.y, pb.z - pa.z}, v{pc.x - pa.x, pc.y - pa.y, pc.z - pa.z};
        // Cross product of the two edges from corner a. For (0,0,0), (1,0,0), (0,1,0) it gives
        // (0,0,1), so counter-clockwise corners face the viewer.
        const Vec nn = unit({u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x});
        add(a, nn);
        add(b, nn);
        add(c, nn);
    }
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
        const int32_t idx[4] = {quads[q], quads[q + 1], quads[q + 2], quads[q + 3]};
        if (!valid(idx[0]) || !valid(idx[1]) || !valid(idx[2]) || !valid(idx[3]))
            continue;
        Vec nn{0.0f, 0.0f, 0.0f};
        // Sums over the four edges, with % 4 closing the loop from the last corner to the first,
        // so even a quad that is not flat gets one usable normal. The unit square in the x-y
        // plane, counter-clockwise, sums to (0,0,2), the same direction the triangle formula
        // gives.
        for (int e = 0; e < 4; ++e) {
            const Vec pi = vertex(idx[e]), pj = vertex(idx[(e + 1) % 4]);
            nn.x += (pi.y - pj.y) * (pi.z + pj.z);
            nn.y += (pi.z - pj.z) * (pi.x + pj.x);
            nn.z += (pi.x - pj.x) * (pi.y + pj.y);
        }
        nn = unit(nn);
        for (int32_t i : idx)
            add(i, nn);
    }
    for (int i = 0; i < n; ++i) {
        const Vec u = unit({normals[size_t(i) * 3], normals[size_t(i) * 3 + 1], normals[size_t(i) * 3 + 2]});
        normals[size_t(i) * 3] = u.x;
        normals[size_t(i) * 3 + 1] = u.y;
        normals[size_t(i) * 3 + 2] = u.z;
    }
}

void FaceModel::set_texture(const RgbaImage* image)
{
    if (image)
        texture = *image;
}
