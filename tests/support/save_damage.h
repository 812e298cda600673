// Damaged game folders made from a good save: each world file deleted, emptied, cut short, with bits flipped or
// with a huge count written over it, chosen from a seed; and the check that a load either fails cleanly or
// gives a world whose re-save loads again to the same world.
#pragma once

#include "support/saved_game_folder.h"

#include <QtCore/QtEndian>
#include <random>
#include <string>

namespace rkv_test {

struct DamageCase {
    enum Kind { Delete, Empty, Cut, FlipBits, HugeCount };
    QString file;
    Kind kind = Delete;
    int offset = 0;      // where the cut, the flips or the count go
    uint32_t bits = 0;   // the bits flipped in the four bytes at the offset

    std::string describe() const
    {
        static const char* const kinds[] = {"deleted", "emptied", "cut at", "bits flipped at", "huge count at"};
        return QStringLiteral("%1 %2 %3").arg(file, QLatin1String(kinds[kind])).arg(offset).toStdString();
    }
};

// For every world file of the save: deleted, emptied, cut at four offsets, and `draws` cases each of flipped
// bits and of a huge count (at the file's frame and at random offsets), all positions drawn from the seed.
inline QList<DamageCase> damageCases(const FolderFiles& saved, uint32_t seed, int draws)
{
    std::mt19937 random(seed);
    QList<DamageCase> cases;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it.key().contains(QLatin1Char('/')))
            continue;
        const int size = it.value().size();
        cases.append({it.key(), DamageCase::Delete, 0, 0});
        cases.append({it.key(), DamageCase::Empty, 0, 0});
        for (const int cut : {2, 4, size / 2, size - 1})
            if (cut > 0 && cut < size)
                cases.append({it.key(), DamageCase::Cut, cut, 0});
        if (size < 4)
            continue;
        for (int i = 0; i < draws; ++i) {
            const int offset = int(random() % uint32_t(size - 3));
            cases.append({it.key(), DamageCase::FlipBits, offset, uint32_t(1u << (random() % 32)) | uint32_t(random() & random())});
        }
        for (int i = 0; i < draws; ++i) {
            // The frame's version and count come first; other counts lie anywhere.
            const int offset = i < 2 && size >= 8 ? 4 * i : int(random() % uint32_t(size - 3));
            cases.append({it.key(), DamageCase::HugeCount, offset, 0});
        }
    }
    return cases;
}

// Puts the good save back and damages one file of it.
inline void applyDamage(const QDir& dir, const FolderFiles& saved, const DamageCase& c)
{
    restoreFolderFiles(dir, saved);
    QByteArray bytes = saved.value(c.file);
    switch (c.kind) {
    case DamageCase::Delete:
        QFile::remove(dir.filePath(c.file));
        return;
    case DamageCase::Empty:
        bytes.clear();
        break;
    case DamageCase::Cut:
        bytes.truncate(c.offset);
        break;
    case DamageCase::FlipBits: {
        uint32_t value = qFromBigEndian<uint32_t>(bytes.constData() + c.offset);
        qToBigEndian<uint32_t>(value ^ c.bits, bytes.data() + c.offset);
        break;
    }
    case DamageCase::HugeCount:
        qToBigEndian<uint32_t>(0x7fffffffu, bytes.data() + c.offset);
        break;
    }
    QFile file(dir.filePath(c.file));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Loads the damaged folder. A failed load must name the file and leave no world; a load that succeeds must
// save, and that save must load again to the same world. Empty when all holds, else what went wrong.
inline QString checkDamagedLoad(SavedGameFolder& g, const DamageCase& c)
{
    if (!g.reload()) {
        if (!worldListsEmpty())
            return QStringLiteral("the failed load left world records behind");
        // A version text that cannot be read or differs has the program's own message for another data version.
        const bool versionMessage = c.file == QStringLiteral("continents.dat") &&
                                    g.db->LastError() == QStringLiteral("Invalid Database Version!");
        if (!g.db->LastError().contains(c.file) && !versionMessage)
            return QStringLiteral("the message does not name the file: %1").arg(g.db->LastError());
        return QString();
    }
    const WorldSummary loaded = summarizeWorld();
    if (!g.db->SaveGame())
        return QStringLiteral("the loaded world could not be saved: %1").arg(g.db->LastError());
    if (!g.reload())
        return QStringLiteral("the re-save does not load: %1").arg(g.db->LastError());
    if (!(summarizeWorld() == loaded))
        return QStringLiteral("the re-save loads to another world");
    return QString();
}

}  // namespace rkv_test
