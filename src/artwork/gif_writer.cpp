// A small GIF89a writer.
#include "gif_writer.h"

#include <QtCore/QFile>

namespace {

// Codes are kept at eight bits: with a 7-bit palette the table is cleared before it would need a ninth bit, so the
// data is plain indices between clear codes (no compression, always valid).
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray& out) : m_out(out) {}
    void put(int code)
    {
        // New bits go above those still waiting and bytes leave from the low end, the bit order
        // GIF image data uses.
        m_bits |= uint32_t(code) << m_count;
        m_count += 8;
        while (m_count >= 8) {
            m_block.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
            // A sub-block's length is stored in one byte, so 255 is the most it can hold.
            if (m_block.size() == 255)
                flushBlock();
        }
    }
    void finish()
    {
        if (m_count > 0)
            m_block.append(char(m_bits & 0xFF));
        flushBlock();
        // A sub-block of length zero ends the image data; without it a reader would take the next
        // frame's bytes for more pixels.
        m_out.append('\0');
    }

private:
    void flushBlock()
    {
        // Writing an empty block would put out a zero length, which readers take as the end of the
        // data.
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray& m_out;
    QByteArray m_block;
    uint32_t m_bits = 0;
    int m_count = 0;
};

// GIF stores 16-bit numbers low byte first: 300 goes out as 0x2C, 0x01.
void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Picks the smallest squared RGB distance and, on a tie, the lower index. Alpha plays no part, so
// a pixel becomes transparent by lying closest to palette colour 0.
int nearest(const QVector<QColor>& palette, QRgb pixel)
{
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].red() - qRed(pixel);
        const int dg = palette[i].green() - qGreen(pixel);
        const int db = palette[i].blue() - qBlue(pixel);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

bool writeGifAnimation(const QString& path, const QVector<QImage>& frames, const QVector<QColor>& palette,
                       int delayHundredths)
{
    if (frames.isEmpty() || palette.isEmpty() || palette.size() > 128)
        return false;
    const QSize size = frames.first().size();
    for (const QImage& f : frames) {
        // The first frame's size is written as the size of the whole picture and of each frame, so
        // the frames must agree.
        if (f.size() != size)
            return false;
    }
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xF6));  // global colour table of 128 entries, 7 bits of colour resolution
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 128; ++i) {
        // The header announces 128 entries, so a shorter palette is filled up with black.
        // nearest() searches the real palette only and does not pick these fillers.
        const QColor c = i < palette.size() ? palette[i] : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    // The length is given because the block contains zero bytes, at which a plain string append
    // would stop.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever

    // With 7-bit indices, 0 to 127 are colours, and the format fixes the next two codes as clear
    // and end.
    const int clear = 128;
    const int end = 129;
    for (const QImage& source : frames) {
        // The pixel loop reads scan lines as QRgb, which needs this 32-bit format whatever the
        // source image used.
        const QImage frame = source.convertToFormat(QImage::Format_RGB32);
        out.append("\x21\xF9\x04", 3);
        out.append('\x09');  // colour 0 is transparent; each frame is cleared before the next
        put16(out, delayHundredths);
        out.append('\0');
        out.append('\0');
        out.append(',');
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append('\0');
        out.append('\x07');  // minimum code size
        CodeWriter codes(out);
        int sinceClear = 0;
        codes.put(clear);
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // A reader's table starts at 130 after a clear and grows by one for each index but
                // the first, so 100 indices reach entry 228. That stays below 256, where codes
                // would widen to nine bits and this writer's eight would be misread.
                if (sinceClear == 100) {
                    codes.put(clear);
                    sinceClear = 0;
                }
                codes.put(nearest(palette, line[x]));
                ++sinceClear;
            }
        }
        codes.put(end);
        codes.finish();
    }
    out.append(';');

    QFile file(path);
    // The whole file is built in memory first, so rejected arguments leave an existing file
    // untouched. A short write counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}
