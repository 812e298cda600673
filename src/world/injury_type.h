// InjuryType: one kind of injury of the world, and the "injuries.dat" file of the injury types.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class InjuryType
{
public:
    // The injury type with this id (its index in g_InjuryTypeList); null for any other id.
    static InjuryType* get(int32_t id);

    InjuryType();

    // Both always true; a record cut short reads its missing items as zero or empty.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    // The translated body part ("Undisclosed", "Arm", "Leg", "Torso", "Head"), empty for any other value.
    QString GetBodyPartText() const;
    QString GetName() const { return name; }

    // Relative likelihood for each of the six kinds of occasion 1 to 6 (index 0 is occasion 1).
    uint16_t occasion_weights[6];
    // 0 to 4: an injury in a game; 5: an injury away from games.
    uint16_t injury_class;
    int32_t id;
    QString name;
    QString text;
    uint16_t body_part;  // 0 undisclosed, 1 arm, 2 leg, 3 torso, 4 head
    uint16_t min_days;
    uint16_t max_days;
    bool flag;
};

// The record version written into "injuries.dat".
constexpr int32_t kInjuryFileVersion = 1;

// Reads "injuries.dat" (version, count, records) and appends the types to the list. False, with the
// list unchanged and a trace line, for a damaged, short or later-version file. The record version is
// given back through versionOut when the read succeeds.
bool readInjuryTypes(QDataStream& in, QList<InjuryType*>& list, int32_t* versionOut = nullptr);
bool writeInjuryTypes(QDataStream& out, const QList<InjuryType*>& list);
