// Reading "penalties.csv", the penalty types every league of a new world starts with.
#pragma once

#include "world/penalty_type.h"

#include <QtCore/QString>
#include <QtCore/QVector>

// "database/penalties.csv" in the custom-data folder (the program's own copy, told, when it is missing); empty
// before the program folders are known.
QString penaltyFilePath();

// One line of the file: name, kind, minutes, pim, the three flags (true only for 1) and the three weights.
// A missing or unreadable column gives 0, false or 0.0; columns past the tenth are ignored.
PenaltyType penaltyTypeFromLine(int32_t id, const QString& line);

// Every line, the first and empty ones included, makes one penalty type whose id is its line number from 0.
// A missing file gives no types (and a trace line). Each league gets its own copies of the values.
QVector<PenaltyType> readPenaltyFile(const QString& path);
