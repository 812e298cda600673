// DraftPick: one pick of a club's draft-pick table, kept in the table as three 16-bit values.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

struct DraftPick
{
    // Field numbers of a pick inside its table, as the pick getters take them.
    enum Field : int { Year = 0, Round = 1, Owner = 2 };
    static constexpr int kValuesPerPick = 3;

    int16_t year = 0;
    int16_t round = 0;
    int16_t owner = -1;  // the team that holds the pick now

    // The pick at pickNumber of a flat table; a pick outside the table comes back as the default pick.
    static DraftPick At(const QVector<int16_t>& table, int pickNumber);
    // Appends the pick's three values to a flat table.
    void AppendTo(QVector<int16_t>& table) const;
};
