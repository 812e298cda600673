// The sound seam: a missing file, or a program without a real screen, gives a silent effect that answers every call.
#include "ui/sound_effect.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SoundEffectTest, MissingFilesAndTheOffscreenProgramAreSilent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString present = dir.filePath(QStringLiteral("horn.wav"));
    {
        QFile file(present);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    struct Case {
        QString path;
        int loops;
    };
    for (const Case& c : {Case{QString(), 1}, Case{dir.filePath(QStringLiteral("missing.wav")), 1},
                          Case{present, SoundEffect::kLoopForever}}) {
        SCOPED_TRACE(c.path.toStdString());
        SoundEffect effect;
        // The tests run offscreen: even a file that exists stays silent there.
        EXPECT_FALSE(effect.load(c.path, c.loops, 1.0));
        EXPECT_FALSE(effect.isLoaded());
        EXPECT_EQ(effect.source(), c.path);
        effect.play();
        EXPECT_FALSE(effect.isPlaying());
        effect.stop();
    }
}

}  // namespace
