// SoundEffect: the screen's sounds behind one small seam over Qt Multimedia.
#include "ui/sound_effect.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtMultimedia/QSoundEffect>

namespace {

// Without a real screen there is no one to hear, and no audio device need be there.
bool audible()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

static_assert(SoundEffect::kLoopForever == QSoundEffect::Infinite, "the loop count passes through");

SoundEffect::SoundEffect(QObject* parent) : QObject(parent) {}

SoundEffect::~SoundEffect() = default;

bool SoundEffect::load(const QString& path, int loops, double volume)
{
    delete m_effect;
    m_effect = nullptr;
    m_path = path;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !audible())
        return false;
    m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_effect->setLoopCount(loops);
    m_effect->setVolume(volume);
    return true;
}

void SoundEffect::play()
{
    if (m_effect)
        m_effect->play();
}

void SoundEffect::stop()
{
    if (m_effect)
        m_effect->stop();
}

bool SoundEffect::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}
