// SoundEffect: one sound of a screen, loaded from a wav file with its loop count and volume; silent when the file is
// missing or the program runs without a screen.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class QSoundEffect;

class SoundEffect : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLoopForever = -2;  // QSoundEffect::Infinite

    explicit SoundEffect(QObject* parent = nullptr);
    ~SoundEffect() override;

    // Takes the file; a missing file, or a program without a real screen (offscreen tests), leaves the effect
    // silent. False when it stays silent.
    bool load(const QString& path, int loops, double volume);

    bool isLoaded() const { return m_effect != nullptr; }
    QString source() const { return m_path; }
    void play();
    void stop();
    bool isPlaying() const;

private:
    QSoundEffect* m_effect = nullptr;
    QString m_path;
};
