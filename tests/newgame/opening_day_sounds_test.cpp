// The opening world's sounds as the build synthesises them: three mono wave files of the lengths the live game
// expects, a loop of crowd murmur, a boo and the default goal horn.
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

struct Wave {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
};

// The header of a PCM wave file: its format chunk and the length of its data chunk.
Wave readWave(const QString& path)
{
    Wave w;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return w;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 size = 0;
    if (in.readRawData(tag, 4) != 4 || qstrncmp(tag, "RIFF", 4) != 0)
        return w;
    in >> size;
    if (in.readRawData(tag, 4) != 4 || qstrncmp(tag, "WAVE", 4) != 0)
        return w;
    quint32 bytesPerSecond = 0;
    while (in.readRawData(tag, 4) == 4) {
        in >> size;
        if (qstrncmp(tag, "fmt ", 4) == 0) {
            quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
            quint32 rate = 0;
            in >> format >> channels >> rate >> bytesPerSecond >> blockAlign >> bits;
            w.channels = channels;
            w.rate = int(rate);
            w.bits = bits;
            in.skipRawData(int(size) - 16);
        } else if (qstrncmp(tag, "data", 4) == 0) {
            w.ok = bytesPerSecond > 0;
            w.seconds = w.ok ? double(size) / bytesPerSecond : 0;
            return w;
        } else {
            in.skipRawData(int(size));
        }
    }
    return w;
}

TEST(OpeningDaySounds, TheCrowdTheBooAndTheHornAreShortMonoWaves)
{
    const QDir sounds(QStringLiteral(RKV_OPENING_DAY_DIR "/sounds"));
    if (!sounds.exists())
        GTEST_SKIP() << "built without sox: the live game is silent";
    struct Case {
        const char* file;
        double shortest, longest;
    };
    const Case cases[] = {{"background_sounds/crowd_main1.wav", 3.0, 10.0},
                          {"background_sounds/boo_heavy3.wav", 1.5, 4.0},
                          {"goal_horns/default.wav", 1.5, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Wave w = readWave(sounds.filePath(QLatin1String(c.file)));
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 22050);
        EXPECT_EQ(w.bits, 16);
        EXPECT_GE(w.seconds, c.shortest);
        EXPECT_LE(w.seconds, c.longest);
    }
}

}  // namespace
