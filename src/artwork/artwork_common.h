// The skin generator's shared palette and its one PNG writer, used by every drawing file.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtCore/QString>
#include <cstdio>

namespace artwork {

// The dark skin's colours: night and deep backgrounds, slate panels, edges, the ice-blue accent and goal red.
const QColor kNight(0x12, 0x16, 0x1c);
const QColor kDeep(0x0b, 0x0e, 0x12);
const QColor kSlate(0x1c, 0x23, 0x2c);
const QColor kPanel(0x22, 0x2a, 0x34);
const QColor kEdge(0x3a, 0x48, 0x57);
const QColor kIce(0x3e, 0xc6, 0xef);
const QColor kIcePale(0xd8, 0xf1, 0xfa);
const QColor kGoalRed(0xc8, 0x3a, 0x3a);
const QColor kNavy(0x10, 0x2a, 0x3d);

// Writes a picture as PNG; a failure is reported on stderr so the build step names the file it could not write.
inline bool savePicture(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace artwork
