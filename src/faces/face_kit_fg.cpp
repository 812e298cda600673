// The encoded face description: its writer and its checked reader.
#include "faces/face_kit.h"

#include <QtCore/QDataStream>

#include <cmath>
#include <cstring>

namespace {

// Turns an encoded face into an FgFace and back: tag, three sizes, the coordinates, then the
// picture length and bytes. decode reads into locals and assigns the members only after the last
// check. Both directions must keep the same field order, byte order and float size.
constexpr int kMaxCoordinates = 1 << 16;
constexpr qint32 kMaxJpegBytes = 16 << 20;

}  // namespace

bool FgFace::decode(const QByteArray& bytes)
{
    // The least possible size is 24 bytes: the tag, three sizes and the picture length.
    if (bytes.size() < 8 + 16 || std::memcmp(bytes.constData(), kTag, 8) != 0)
        return false;
    QByteArray body = bytes.mid(8);
    QDataStream in(&body, QIODevice::ReadOnly);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    qint32 s = 0, a = 0, t = 0;
    in >> s >> a >> t;
    if (in.status() != QDataStream::Ok || s < 0 || a < 0 || t < 0 || qint64(s) + a + t > kMaxCoordinates)
        return false;
    const int n = s + a + t;
    // Skips the 12 bytes of sizes; 130 coordinates then need 520 bytes plus 4 for the picture
    // length.
    if (body.size() - 12 < qint64(n) * 4 + 4)
        return false;
    std::vector<float> values(size_t(n), 0.0f);
    for (float& v : values) {
        in >> v;
        if (!std::isfinite(v))
            return false;
    }
    qint32 jpegLength = -1;
    in >> jpegLength;
    // The picture must fill the rest exactly, so trailing bytes are refused too.
    if (in.status() != QDataStream::Ok || jpegLength < 0 || jpegLength > kMaxJpegBytes ||
        in.device()->bytesAvailable() != jpegLength)
        return false;
    QByteArray picture(jpegLength, Qt::Uninitialized);
    if (jpegLength > 0 && in.readRawData(picture.data(), jpegLength) != jpegLength)
        return false;
    symmetricShapes = s;
    asymmetricShapes = a;
    textureValues = t;
    coordinates = std::move(values);
    jpeg = picture;
    return true;
}

// The three sizes must add up to coordinates.size(), or decode would look for the picture length
// in the wrong place.
QByteArray FgFace::encode() const
{
    QByteArray bytes(kTag, 8);
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << qint32(symmetricShapes) << qint32(asymmetricShapes) << qint32(textureValues);
    for (float v : coordinates)
        out << v;
    out << qint32(jpeg.size());
    out.writeRawData(jpeg.constData(), jpeg.size());
    return bytes + body;
}
