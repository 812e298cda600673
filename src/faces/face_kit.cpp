// The face controls and the face coordinates.
#include "faces/face_kit.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>

namespace {

// Reads and writes the linear face controls and moves a face's coordinates along them.
// FaceControls holds the averages and directions; FgFaceCoordC points to one such set and owns
// only its coordinate vector and picture. A control's value is never stored: it is measured from
// the coordinates, and setting it shifts them by the missing amount. A new face is therefore reset
// to the average first, then moved by group and controls, and copied out last.
constexpr int kMaxCoordinates = 1 << 16;
constexpr int kMaxShapeControls = 512;

// A short direction is padded with zeros, so every control takes 4 + 4 * n bytes. The reader
// depends on that fixed size, as no length is stored.
void writeControl(QDataStream& out, const FaceControl& c, int n)
{
    out << c.base;
    for (int i = 0; i < n; ++i)
        out << (i < int(c.direction.size()) ? c.direction[size_t(i)] : 0.0f);
}

// The byte check comes before the allocation: n = 80 needs 320 bytes left. It counts four bytes a
// value, so the stream must be set to single precision.
bool readFloats(QDataStream& in, std::vector<float>& v, int n)
{
    if (in.device() && in.device()->bytesAvailable() < qint64(n) * 4)
        return false;
    v.assign(size_t(n), 0.0f);
    for (float& f : v)
        in >> f;
    return in.status() == QDataStream::Ok;
}

bool readControl(QDataStream& in, FaceControl& c, int n)
{
    in >> c.base;
    return in.status() == QDataStream::Ok && readFloats(in, c.direction, n);
}

}  // namespace

bool FaceControls::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadFromBytes(file.readAll());
}

bool FaceControls::loadFromBytes(const QByteArray& bytes)
{
    if (bytes.size() < 8)
        return false;
    const QByteArray tag = bytes.left(8);
    const bool v1 = tag == "FRCTL001";
    if (!v1 && tag != "FRCTL002")
        return false;
    QByteArray body = bytes.mid(8);
    QDataStream in(&body, QIODevice::ReadOnly);
    // QDataStream defaults to big endian and double precision, so both settings are needed to
    // match toBytes.
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    qint32 s = 0, a = 0, t = 0, shapeCount = 0;
    in >> s >> a >> t >> shapeCount;
    // Summed in 64 bits so that three large counts cannot overflow before the limit is checked;
    // after it, n fits an int.
    const qint64 total = qint64(s) + qint64(a) + qint64(t);
    if (in.status() != QDataStream::Ok || s < 0 || a < 0 || t < 0 || total < 1 || total > kMaxCoordinates ||
        shapeCount < 0 || shapeCount > kMaxShapeControls)
        return false;
    FaceControls next;
    next.symmetricShapes = s;
    next.asymmetricShapes = a;
    next.textureValues = t;
    const int n = s + a + t;
    // The blocks carry no names, so their order must equal that in toBytes: five averages, then
    // for each group two age and six race controls, then the generic control and the shapes.
    for (auto& avg : next.averages)
        if (!readFloats(in, avg, n))
            return false;
    for (int g = 0; g < kGroups; ++g) {
        for (auto& c : next.age[size_t(g)])
            if (!readControl(in, c, n))
                return false;
        for (auto& pair : next.race[size_t(g)])
            for (auto& c : pair)
                if (!readControl(in, c, n))
                    return false;
    }
    // The first version had no generic control.
    if (!v1 && !readControl(in, next.generic, n))
        return false;
    next.shapes.resize(size_t(shapeCount));
    for (auto& c : next.shapes)
        if (!readControl(in, c, n))
            return false;
    *this = std::move(next);
    // Set after the move, because next still has loaded false and the assignment copies that too.
    loaded = true;
    return true;
}

// Writes the second version, generic control included, even for controls that came from a first
// version file.
QByteArray FaceControls::toBytes() const
{
    QByteArray bytes("FRCTL002");
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    const int n = coordinateCount();
    out << qint32(symmetricShapes) << qint32(asymmetricShapes) << qint32(textureValues) << qint32(shapes.size());
    for (const auto& avg : averages)
        for (int i = 0; i < n; ++i)
            out << (i < int(avg.size()) ? avg[size_t(i)] : 0.0f);
    for (int g = 0; g < kGroups; ++g) {
        for (const auto& c : age[size_t(g)])
            writeControl(out, c, n);
        for (const auto& pair : race[size_t(g)])
            for (const auto& c : pair)
                writeControl(out, c, n);
    }
    writeControl(out, generic, n);
    for (const auto& c : shapes)
        writeControl(out, c, n);
    return bytes + body;
}

// The controls are not owned and must outlive the face. If they are loaded only after this, the
// coordinates stay empty until resetToAverage or setFromFace runs.
FgFaceCoordC::FgFaceCoordC(const FaceControls* controls_) : controls(controls_)
{
    resetToAverage();
}

bool FgFaceCoordC::loadFgFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FgFace face;
    return face.decode(file.readAll()) && setFromFace(face);
}

// All three sizes are compared, since equal totals can be split differently: 50 + 30 + 50 and 80 +
// 0 + 50 both make 130. The picture is replaced too, even by an empty one.
bool FgFaceCoordC::setFromFace(const FgFace& face)
{
    if (!isBound() || face.symmetricShapes != controls->symmetricShapes ||
        face.asymmetricShapes != controls->asymmetricShapes || face.textureValues != controls->textureValues ||
        int(face.coordinates.size()) != controls->coordinateCount())
        return false;
    coordinates = face.coordinates;
    jpeg = face.jpeg;
    return true;
}

void FgFaceCoordC::resetToAverage()
{
    if (!isBound()) {
        coordinates.clear();
        return;
    }
    coordinates = controls->averages[0];
    coordinates.resize(size_t(controls->coordinateCount()), 0.0f);
    jpeg.clear();
}

// Adds a difference, so a second call moves the face again. With an overall average of 1.0 and a
// group average of 1.4, a coordinate of 2.0 becomes 2.4.
bool FgFaceCoordC::applyRaceGroup(int group)
{
    if (!isBound() || group < 1 || group >= FaceControls::kGroups)
        return false;
    const auto& avg = controls->averages[size_t(group)];
    const auto& all = controls->averages[0];
    for (size_t i = 0; i < coordinates.size() && i < avg.size() && i < all.size(); ++i)
        coordinates[i] += avg[i] - all[i];
    return true;
}

// Projects the offset from the average onto the direction. For direction (3, 4) and offset (6, 8),
// dot is 50 and norm 25, so the value is base + 2. An empty direction gives base. Callers check
// isBound first, as controls is used here unchecked.
float FgFaceCoordC::controlValue(const FaceControl& control) const
{
    const auto& all = controls->averages[0];
    double dot = 0.0, norm = 0.0;
    for (size_t i = 0; i < control.direction.size() && i < coordinates.size() && i < all.size(); ++i) {
        dot += double(coordinates[i] - all[i]) * control.direction[i];
        norm += double(control.direction[i]) * control.direction[i];
    }
    return norm > 0.0 ? control.base + float(dot / norm) : control.base;
}

// Going from 2 to 5 along (3, 4) adds (9, 12), after which the control reads 5. Other controls
// whose directions overlap this one change as well, so the last one set is the one that holds.
void FgFaceCoordC::setControl(const FaceControl& control, float value)
{
    const float step = value - controlValue(control);
    for (size_t i = 0; i < control.direction.size() && i < coordinates.size(); ++i)
        coordinates[i] += step * control.direction[i];
}

void FgFaceCoordC::setAgeControl(int group, int part, float value)
{
    if (isBound() && group >= 0 && group < FaceControls::kGroups && (part == 0 || part == 1))
        setControl(controls->age[size_t(group)][size_t(part)], value);
}

float FgFaceCoordC::ageControl(int group, int part) const
{
    if (!isBound() || group < 0 || group >= FaceControls::kGroups || (part != 0 && part != 1))
        return 0.0f;
    return controlValue(controls->age[size_t(group)][size_t(part)]);
}

void FgFaceCoordC::setRaceControl(int group, int control, int part, float value)
{
    if (isBound() && group >= 0 && group < FaceControls::kGroups && control >= 0 && control < 3 &&
        (part == 0 || part == 1))
        setControl(controls->race[size_t(group)][size_t(control)][size_t(part)], value);
}

void FgFaceCoordC::setGenericControl(float value)
{
    if (isBound())
        setControl(controls->generic, value);
}

// A missing control reads as 0, the same as a real value of 0, and setShapeControl ignores that
// index.
float FgFaceCoordC::shapeControl(int index) const
{
    if (!isBound() || index < 0 || index >= int(controls->shapes.size()))
        return 0.0f;
    return controlValue(controls->shapes[size_t(index)]);
}

void FgFaceCoordC::setShapeControl(int index, float value)
{
    if (isBound() && index >= 0 && index < int(controls->shapes.size()))
        setControl(controls->shapes[size_t(index)], value);
}

// The sizes come from the controls, so setFromFace accepts the result for the same controls. An
// unbound face leaves the target untouched.
void FgFaceCoordC::copyInto(FgFace& face) const
{
    if (!isBound())
        return;
    face.symmetricShapes = controls->symmetricShapes;
    face.asymmetricShapes = controls->asymmetricShapes;
    face.textureValues = controls->textureValues;
    face.coordinates = coordinates;
    if (!jpeg.isEmpty())
        face.jpeg = jpeg;
}
