// Where the skin's files lie, and the frames of the simulation animation.
#include "foundation/skin_paths.h"

#include "foundation/trace_log.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/settings.h"

#include <QtCore/QDir>

namespace {
// Falls back to "default" both before the settings object exists and while its skin text is empty;
// an empty name would make skinPath() end in "/skins//".
QString currentSkinName()
{
    if (g_CSettings && !g_CSettings->skin.isEmpty())
        return g_CSettings->skin;
    return QStringLiteral("default");
}
}  // namespace

QString skinPath()
{
    return baseFolder(DUDA_APP_DATA) + QStringLiteral("/skins/") + currentSkinName() + QLatin1Char('/');
}

QString defaultSkinPath()
{
    return baseFolder(DUDA_APP_DATA) + QStringLiteral("/skins/default/");
}

QString findDataFolderUpwards(const QString& startFolder)
{
    QDir dir(startFolder);
    // An empty path has to be refused here, because QDir takes it as the working folder and the
    // search would start there.
    if (startFolder.isEmpty() || !dir.exists())
        return QString();
    for (;;) {
        if (QFileInfo(dir.filePath(QStringLiteral("data"))).isDir())
            return QDir(dir.filePath(QStringLiteral("data"))).absolutePath();
        // cdUp() fails at the root, which ends the loop.
        if (!dir.cdUp())
            return QString();
    }
}

bool loadSimAnimationIcons(const QString& programFolder)
{
    QDir dir(findDataFolderUpwards(programFolder));
    const QString data = dir.path();
    // A failed cd() leaves dir where it was and stops the chain, so the trace below names the
    // deepest folder reached.
    const bool found = !data.isEmpty() && dir.cd(QStringLiteral("skins")) && dir.cd(currentSkinName()) &&
                       dir.cd(QStringLiteral("sim_animation"));
    if (!found) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Could not open sim animation folder in %1").arg(dir.absolutePath()));
        return false;
    }
    for (int frame = 1; frame < CHelper::kAnimationFrames; ++frame) {
        // Padded to three digits: frame 7 gives "007.png".
        const QString name = QStringLiteral("%1.png").arg(frame, 3, 10, QLatin1Char('0'));
        QPixmap picture;
        if (!picture.load(dir.filePath(name))) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Could not load sim animation icon %1").arg(frame));
        }
        // A failed load stores its null pixmap too, replacing an earlier picture in that frame,
        // and the loop goes on.
        if (g_CHelper)
            g_CHelper->simAnimationIcons[frame] = picture;
    }
    return true;
}
