// Arena: a team's home rink (name, capacity, quality) with its record in "arenas.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class Arena
{
public:
    // The arena with this id (its index in g_ArenaList); null for any other id.
    static Arena* get(int32_t id);

    static constexpr int32_t kFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 2 + 4 + 2 + 4 + 2;

    // Names and sizes the arena of a new team of league level 0 (major) or 1; other levels keep quality and
    // the second figure. The team's values come as arguments: its abbreviation, its arena base value, its
    // market size and its fan loyalty. Draws one number, plus two for levels 0 and 1.
    void SetUpForTeam(const QString& teamAbbreviation, int32_t arenaBaseValue, uint16_t marketSize,
                      uint16_t fanLoyalty, int32_t leagueLevel);

    QString GetName() const { return name; }
    // "Very Poor" to "Excellent" for quality 0-5, translated; "-" otherwise.
    QString GetQualityText() const;
    // The attendance multiplier of the quality: 0.75 to 1.35 for 0-5; 0.0 otherwise.
    double GetAttendanceFactor() const;
    // "capacity / extraCapacity", each grouped by thousands.
    QString GetCapacityText() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t capacity = 0;
    uint16_t extraCapacity = 0;  // the second figure of the capacity text
    uint16_t id = 0;
    QString name;
    uint16_t quality = 0;  // 0-5
};

// "arenas.dat": the record version, the count and the records; on failure the list is left unchanged.
bool writeArenasFile(QDataStream& out, const QList<Arena*>& list);
bool readArenasFile(QDataStream& in, QList<Arena*>& list);
