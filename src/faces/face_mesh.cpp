// FaceModel's mesh files and morphs: geometry with expression morphs, the shape and texture bases of a face.
#include "faces/face_model.h"

#include "faces/face_kit.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include "foundation/file_utils.h"

#include <algorithm>
#include <cmath>

namespace {

// Loads a face mesh with its morphs, writes the same set of files, and deforms a working copy of
// the mesh and texture. loadMesh gathers everything in a temporary model and replaces the members
// only when every file has passed. The shape and expression morphs add to the working vertices, so
// resetToBase has to run before another face is built on the same model. The texture morph starts
// again from its source picture on each call and does not add up.
constexpr qint32 kMaxVertices = 1 << 18;
constexpr qint32 kMaxMorphs = 4096;

// A file that cannot be opened gives empty bytes, which the tag check of the caller then refuses.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The stream works on the caller's byte array, so that array must outlive the reader. This is why
// loadMesh keeps each file in a named local.
struct Reader
{
    explicit Reader(QByteArray& bytes) : in(&bytes, QIODevice::ReadOnly)
    {
        in.setByteOrder(QDataStream::LittleEndian);
        in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }
    // Compares eight bytes without a terminator and moves the stream past them, so it must be the
    // first read.
    bool tag(const char* expected)
    {
        char t[8];
        return in.readRawData(t, 8) == 8 && std::equal(t, t + 8, expected);
    }
    // The limit is applied before the caller sizes anything by the count.
    bool count(qint32& n, qint32 most)
    {
        in >> n;
        return in.status() == QDataStream::Ok && n >= 0 && n <= most;
    }
    // Checks the bytes left before allocating, which relies on sizeof(T) matching the size in the
    // file: four for int32_t, and for float because of the single precision setting. A NaN or
    // infinite float fails the read.
    template <class T>
    bool values(std::vector<T>& v, qint64 n)
    {
        if (in.device()->bytesAvailable() < n * qint64(sizeof(T)))
            return false;
        v.assign(size_t(n), T());
        for (T& x : v) {
            in >> x;
            if constexpr (std::is_floating_point<T>::value)
                if (!std::isfinite(x))
                    return false;
        }
        return in.status() == QDataStream::Ok;
    }
    QDataStream in;
};

struct Writer
{
    Writer() : out(&bytes, QIODevice::WriteOnly)
    {
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }
    // No length is written, so the header must already hold the counts the reader needs.
    template <class T>
    void values(const std::vector<T>& v)
    {
        for (T x : v)
            out << x;
    }
    bool save(const QString& path) { return writeFileWhole(path, bytes); }
    // Declared before out because members are built in that order and out is constructed on its
    // address.
    QByteArray bytes;
    QDataStream out;
};

}  // namespace

// Only tri is required; an empty path for another file skips it and leaves that basis empty. A
// path that is given but cannot be read fails the whole load, with this model unchanged.
bool FaceModel::loadMesh(const RgbaImage& base, const QString& fim, const QString& egt, const QString& egm,
                         const QString& tri)
{
    if (tri.isEmpty())
        return false;
    QByteArray triBytes = readFile(tri);
    Reader t(triBytes);
    qint32 n = 0, tris = 0, quadCount = 0, diffs = 0, stats = 0, hasUv = 0;
    if (!t.tag("RKTRI001") || !t.count(n, kMaxVertices) || !t.count(tris, kMaxVertices * 2) ||
        !t.count(quadCount, kMaxVertices * 2) || !t.count(diffs, kMaxMorphs) || !t.count(stats, kMaxMorphs) ||
        !t.count(hasUv, 1))
        return false;
    FaceModel next;
    // Counts are items, not numbers: 100 vertices mean 300 coordinates and, if present, 200
    // texture coordinates.
    if (!t.values(next.baseVertices, qint64(n) * 3) || (hasUv && !t.values(next.texCoords, qint64(n) * 2)) ||
        !t.values(next.triangles, qint64(tris) * 3) || !t.values(next.quads, qint64(quadCount) * 4))
        return false;
    // Each index must name an existing vertex, so with n = 100 only 0 to 99 pass.
    for (int32_t i : next.triangles)
        if (i < 0 || i >= n)
            return false;
    for (int32_t i : next.quads)
        if (i < 0 || i >= n)
            return false;
    next.diffMorphs.resize(size_t(diffs));
    for (auto& m : next.diffMorphs)
        if (!t.values(m, qint64(n) * 3))
            return false;
    next.statMorphs.resize(size_t(stats));
    for (auto& m : next.statMorphs)
        if (!t.values(m, qint64(n) * 3))
            return false;
    if (!egm.isEmpty()) {
        QByteArray bytes = readFile(egm);
        Reader r(bytes);
        qint32 vertices = 0, count = 0;
        // The shape basis has to be made for the same number of vertices, as its offsets are added
        // to them one by one.
        if (!r.tag("RKEGM001") || !r.count(vertices, kMaxVertices) || vertices != n || !r.count(count, kMaxMorphs))
            return false;
        next.shapeBasis.resize(size_t(count));
        for (auto& m : next.shapeBasis)
            if (!r.values(m, qint64(n) * 3))
                return false;
    }
    if (!egt.isEmpty()) {
        QByteArray bytes = readFile(egt);
        Reader r(bytes);
        qint32 count = 0;
        std::vector<float> tints;
        if (!r.tag("RKEGT001") || !r.count(count, kMaxMorphs) || !r.values(tints, qint64(count) * 3))
            return false;
        next.textureBasis.resize(size_t(count));
        for (size_t i = 0; i < next.textureBasis.size(); ++i)
            next.textureBasis[i] = {tints[i * 3], tints[i * 3 + 1], tints[i * 3 + 2]};
    }
    // Only the tag of this file is checked; the pixels come from the base argument.
    if (!fim.isEmpty()) {
        QByteArray bytes = readFile(fim);
        Reader r(bytes);
        if (!r.tag("RKFIM001"))
            return false;
    }
    baseVertices = std::move(next.baseVertices);
    texCoords = std::move(next.texCoords);
    triangles = std::move(next.triangles);
    quads = std::move(next.quads);
    diffMorphs = std::move(next.diffMorphs);
    statMorphs = std::move(next.statMorphs);
    shapeBasis = std::move(next.shapeBasis);
    textureBasis = std::move(next.textureBasis);
    baseTexture = base;
    // The working vertices and texture still belong to the former mesh until this copies the new
    // base over them.
    resetToBase();
    return true;
}

// Writes the blocks in the order loadMesh reads them. It stops at the first file that fails, and
// files saved before that stay on disk. Without textured, only the .tri and .egm files are
// written.
bool writeMeshFiles(const FaceModel& m, const QString& basePath, bool textured)
{
    Writer t;
    t.out.writeRawData("RKTRI001", 8);
    const qint32 n = qint32(m.baseVertices.size() / 3);
    t.out << n << qint32(m.triangles.size() / 3) << qint32(m.quads.size() / 4) << qint32(m.diffMorphs.size())
          << qint32(m.statMorphs.size()) << qint32(m.texCoords.empty() ? 0 : 1);
    t.values(m.baseVertices);
    t.values(m.texCoords);
    t.values(m.triangles);
    t.values(m.quads);
    for (const auto& d : m.diffMorphs)
        t.values(d);
    for (const auto& d : m.statMorphs)
        t.values(d);
    if (!t.save(basePath + QStringLiteral(".tri")))
        return false;
    Writer g;
    g.out.writeRawData("RKEGM001", 8);
    g.out << n << qint32(m.shapeBasis.size());
    for (const auto& d : m.shapeBasis)
        g.values(d);
    if (!g.save(basePath + QStringLiteral(".egm")))
        return false;
    if (!textured)
        return true;
    Writer e;
    e.out.writeRawData("RKEGT001", 8);
    e.out << qint32(m.textureBasis.size());
    for (const auto& tint : m.textureBasis)
        e.out << tint[0] << tint[1] << tint[2];
    if (!e.save(basePath + QStringLiteral(".egt")))
        return false;
    Writer f;
    f.out.writeRawData("RKFIM001", 8);
    f.out << qint32(m.baseTexture.width) << qint32(m.baseTexture.height);
    return f.save(basePath + QStringLiteral(".fim"));
}

void FaceModel::resetToBase()
{
    vertices = baseVertices;
    texture = baseTexture;
}

bool FaceModel::applyShapeMorph(const FgFace& face, const FaceControls& controls)
{
    const int shapes = controls.symmetricShapes + controls.asymmetricShapes;
    if (!controls.isLoaded() || int(face.coordinates.size()) != controls.coordinateCount() ||
        face.symmetricShapes != controls.symmetricShapes || face.asymmetricShapes != controls.asymmetricShapes)
        return false;
    const auto& average = controls.averages[0];
    const size_t n = vertices.size();
    for (int i = 0; i < shapes && i < int(shapeBasis.size()); ++i) {
        const float w = face.coordinates[size_t(i)] - average[size_t(i)];
        // A basis of another length is passed over, since the loop below would read outside it.
        if (w == 0.0f || shapeBasis[size_t(i)].size() != n)
            continue;
        const float* d = shapeBasis[size_t(i)].data();
        for (size_t k = 0; k < n; ++k)
            vertices[k] += w * d[k];
    }
    return true;
}

bool FaceModel::applyTextureMorph(const FgFace& face, const FaceControls& controls, float modulation)
{
    if (!controls.isLoaded() || int(face.coordinates.size()) != controls.coordinateCount())
        return false;
    // A detail picture, when there is one, takes the place of the base texture as the starting
    // point.
    const RgbaImage& source = detailTexture.isEmpty() ? baseTexture : detailTexture;
    if (source.isEmpty())
        return false;
    // Texture values follow both shape parts in the coordinate vector: with 50 and 30 shapes they
    // start at index 80.
    const int first = controls.symmetricShapes + controls.asymmetricShapes;
    const auto& average = controls.averages[0];
    float tint[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < controls.textureValues && i < int(textureBasis.size()); ++i) {
        const float w = face.coordinates[size_t(first + i)] - average[size_t(first + i)];
        for (int c = 0; c < 3; ++c)
            tint[c] += w * textureBasis[size_t(i)][size_t(c)];
    }
    texture = source;
    // Darker tones keep their shading: the tint scales with the pixel's own brightness.
    for (size_t p = 0; p + 3 < texture.pixels.size(); p += 4)
        for (int c = 0; c < 3; ++c) {
            const float v = float(texture.pixels[p + size_t(c)]);
            // With modulation 1 and a tint of 20, a value of 100 becomes 107.8 and is stored as
            // 107, while 255 would reach 275 and is held at 255. Black stays black, and the fourth
            // byte of each pixel is not changed.
            const float moved = v + modulation * tint[c] * (v / 255.0f);
            texture.pixels[p + size_t(c)] = uint8_t(std::clamp(moved, 0.0f, 255.0f));
        }
    return true;
}

// Weights pair with morphs by index, and whatever is left over in the longer list is ignored. The
// offsets are added to the current vertices, so calling it twice with the same weights doubles the
// expression.
void FaceModel::morph(const std::vector<float>& diffWeights, const std::vector<float>& statWeights)
{
    auto add = [this](const std::vector<std::vector<float>>& list, const std::vector<float>& weights) {
        for (size_t i = 0; i < weights.size() && i < list.size(); ++i) {
            if (weights[i] == 0.0f || list[i].size() != vertices.size())
                continue;
            for (size_t k = 0; k < vertices.size(); ++k)
                vertices[k] += weights[i] * list[i][k];
        }
    };
    add(diffMorphs, diffWeights);
    add(statMorphs, statWeights);
}
