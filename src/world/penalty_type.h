// PenaltyType: one kind of penalty a league calls, stored inside the league's record in "leagues.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

enum PenaltyKind : uint16_t {
    PENALTY_MINOR = 0,
    PENALTY_MAJOR = 1,
    PENALTY_MISCONDUCT = 2,
    PENALTY_GAME = 3,
    PENALTY_FIGHT = 4,
    PENALTY_DOUBLE_MINOR = 5,
    PENALTY_MATCH_MISCONDUCT = 6
};

class PenaltyType
{
public:
    static constexpr int64_t kMinRecordBytes = 4 + 4 + 2 + 2 + 1 + 1 + 1 + 2 + 3 * 8;

    // The translated name of the kind; empty for a value outside PenaltyKind.
    QString GetKindText() const;

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    int32_t id = 0;  // line number in "penalties.csv", from 0; the type's index in its league's list
    QString name;
    uint16_t kind = PENALTY_MINOR;
    uint16_t minutes = 0;  // the minutes of the call (2, 4, 5 ...)
    bool firstFlag = false;
    bool secondFlag = false;
    bool thirdFlag = false;
    uint16_t pim = 0;  // penalty minutes to credit; 9999 takes the kind's default
    // The type's weight among the types of its kind at even strength, short-handed and on the power play.
    double evenWeight = 0.0;
    double shortHandedWeight = 0.0;
    double powerPlayWeight = 0.0;

    // Whether a goal against the penalised team may end the penalty early; the first flag of the record.
    bool endsOnGoal() const { return firstFlag; }
    // The penalty minutes the call credits to the player's and his team's PIM: `pim`, or for 9999 the kind's
    // standard (2 a minor, 4 a double minor, 5 a major or a fight, 10 a misconduct or a game misconduct; a match
    // penalty, which credits nothing of its own, its call's minutes). Every list that names the penalty's minutes
    // shows this figure, so that it reads as the PIM it adds.
    uint16_t CreditedMinutes() const;
};

// A league's penalty list inside "leagues.dat": the count of the entries present, then each record.
bool writePenaltyTypeList(QDataStream& out, const QList<PenaltyType*>& list);
// Appends the records read to `list` (the caller owns them). A damaged count or a cut-short record leaves
// the list unchanged and returns false.
bool readPenaltyTypeList(QDataStream& in, QList<PenaltyType*>& list);
