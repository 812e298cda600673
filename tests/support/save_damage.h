// Damaged game folders made from a good save: each world file deleted, emptied, cut short, with bits flipped or
// with a huge count written over it, chosen from a seed; and the check that a load either fails cleanly or
// gives a world whose re-save loads again to the same world.
#pragma once

#include "support/saved_game_folder.h"
#include "world/club_members.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QtEndian>
#include <algorithm>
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

// The lists of players by the clubs of their contracts and by the holders of their rights, and of the staff by
// national team, asked for the first and the last club (taking them sorts every id the load let through): each list
// holds every player or staff member naming the club, and no place outside its world list. Empty when all holds.
inline QString clubListsProblem()
{
    const auto holds = [](const ClubPlaces& places, int32_t place) {
        return std::binary_search(places.begin(), places.end(), place);
    };
    const auto outside = [](const ClubPlaces& places, int size) {
        return std::any_of(places.begin(), places.end(), [size](int32_t place) { return place < 0 || place >= size; });
    };
    for (const int32_t club : {0, int32_t(g_TeamList.size()) - 1, int32_t(RIGHTS_RELEASED)}) {
        const ClubPlaces contracts = playerPlacesWithContractOf(club);
        const ClubPlaces rights = playerPlacesWithRightsOf(club);
        if (outside(contracts, g_PlayerList.size()) || outside(rights, g_PlayerList.size()))
            return QStringLiteral("the lists of club %1 name a place outside the players").arg(club);
        for (int p = 0; p < g_PlayerList.size(); ++p) {
            const CPlayer* player = g_PlayerList.at(p);
            if (!player)
                continue;
            for (int c = player->FirstUnendedContract(); c < player->Contracts.size(); ++c)
                if (player->Contracts.at(c).TeamId == club && !holds(contracts, p))
                    return QStringLiteral("player %1's contract with club %2 is not in its list").arg(p).arg(club);
            for (const LeagueRightsEntry& entry : player->LeagueRights)
                if (entry.TeamId == club && !holds(rights, p))
                    return QStringLiteral("player %1's rights held by %2 are not in its list").arg(p).arg(club);
        }
    }
    for (const int32_t team : {0, int32_t(g_NationalTeamList.size()) - 1}) {
        if (team < 0)
            continue;  // no national teams
        const ClubPlaces staff = staffPlacesOfNationalTeam(team);
        if (outside(staff, g_PersonalList.size()))
            return QStringLiteral("the staff of national team %1 name a place outside the staff").arg(team);
        for (int s = 0; s < g_PersonalList.size(); ++s) {
            const CPersonal* person = g_PersonalList.at(s);
            if (person && person->nationalTeamId == team && !holds(staff, s))
                return QStringLiteral("staff member %1 of national team %2 is not in its list").arg(s).arg(team);
        }
    }
    return QString();
}

// Loads the damaged folder. A failed load must name the file and leave no world; a load that succeeds must answer
// the lists by club, save, and that save must load again to the same world. Empty when all holds, else what went
// wrong.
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
    const QString lists = clubListsProblem();
    if (!lists.isEmpty())
        return lists;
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
