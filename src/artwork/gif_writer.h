// A small GIF89a writer for looping animations of indexed frames (Qt reads GIFs but does not write them).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QImage>

// Writes the frames (all of one size) as an endlessly looping animation with the delay in hundredths of a second.
// Every frame is mapped to the nearest colour of the palette (at most 128 colours); the palette's first colour is
// transparent, so the animation lies on whatever is behind it. False when the file cannot be
// written or the frames are empty or of different sizes.
bool writeGifAnimation(const QString& path, const QVector<QImage>& frames, const QVector<QColor>& palette,
                       int delayHundredths);
