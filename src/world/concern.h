// Concern: one kind of morale event a player can have, with its effect on happiness and how it runs out or grows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class Concern
{
public:
    // The concern with this id (its index in g_ConcernList); null for any other id.
    static Concern* get(int32_t id);

    static constexpr int32_t kNeverEnds = 9999;  // durationDays that does not run out

    int32_t id = 9999;
    QString category;     // short name, such as "Wrong Level"
    QString description;  // the line shown to the user, such as "Was Sent to Lower-Level Team"
    int32_t happinessChange = 0;  // added to the player's happiness while the concern holds
    QList<uint16_t> values;
    int32_t durationDays = 999;
    int32_t escalatesTo = -1;      // id of the concern kind it can turn into; -1 none
    int32_t escalationChance = 0;  // per cent, at each monthly check
};
