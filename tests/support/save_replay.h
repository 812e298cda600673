// Two saves of one game compared file by file: which files differ and where, for the replay tests.
#pragma once

#include "support/saved_game_folder.h"

#include <QtCore/QString>
#include <algorithm>

namespace rkv_test {

// The files of a saved game folder that a save writes: the world files, the message texts, and nothing of the
// rolling backups.
inline FolderFiles savedGameFiles(const QDir& gameFolder)
{
    FolderFiles files = folderFiles(gameFolder);
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().startsWith(QStringLiteral("rs_")))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// Empty when both hold the same files with the same bytes; else a line per file that one lacks or whose bytes
// differ, with the first differing offset and both sizes.
inline QString folderDifferences(const FolderFiles& played, const FolderFiles& reloaded)
{
    QString text;
    QStringList names = played.keys();
    for (const QString& name : reloaded.keys())
        if (!played.contains(name))
            names.append(name);
    std::sort(names.begin(), names.end());
    for (const QString& name : qAsConst(names)) {
        if (!played.contains(name)) {
            text += QStringLiteral("%1: only in the reloaded game\n").arg(name);
            continue;
        }
        if (!reloaded.contains(name)) {
            text += QStringLiteral("%1: only in the game played on\n").arg(name);
            continue;
        }
        const QByteArray& a = played.value(name);
        const QByteArray& b = reloaded.value(name);
        if (a == b)
            continue;
        int offset = 0;
        while (offset < a.size() && offset < b.size() && a.at(offset) == b.at(offset))
            ++offset;
        text += QStringLiteral("%1: differs from byte %2 (%3 and %4 bytes)\n")
                    .arg(name)
                    .arg(offset)
                    .arg(a.size())
                    .arg(b.size());
    }
    return text;
}

}  // namespace rkv_test
