// The sums of the players' rating groups from which a league's or a tournament's average levels are set.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CPlayer;

struct RatingLevelSums {
    double mental = 0.0, physical = 0.0, offense = 0.0, defense = 0.0;
    double forwardRange = 0.0, defenceRange = 0.0;
    int64_t players = 0, skaters = 0, forwards = 0, defencemen = 0;
    QVector<uint16_t> goalieRatings;

    // Every player counts for the mental level; goalies give their goalie rating, skaters the other groups and
    // their shooting range by position.
    void add(const CPlayer& player);
    // Two goalies per club count: the best ones, whatever their order among equals (the sum is the same).
    uint16_t goalieLevel(int64_t clubs);
    // Nearest whole number, halves up; 0 for an empty group.
    static uint16_t roundedMean(double sum, int64_t count);
};
