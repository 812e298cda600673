// PlayerTemplate: the target attribute profile of one kind of player, with its stream format ("template.dat").
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class PlayerTemplate
{
public:
    // The template with this id (its index in g_PlayerTemplateList); null for any other id.
    static PlayerTemplate* get(int32_t id);

    static constexpr int32_t kCurrentRecordVersion = 1;
    static constexpr int kValueCount = 52;

    PlayerTemplate();

    // The record layout has never changed. False when the stream ran short or was damaged; items past the end
    // come out zero or empty.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    // Position tests on the name; they are case-sensitive on purpose, the stored names use these exact words.
    bool IsForward() const;
    bool IsGoalie() const;
    bool IsDefence() const;

    // Value number n (1 to 52, as the record numbers them); 0 outside that range.
    uint16_t GetValue(int number) const;
    void SetValue(int number, uint16_t value);

    // Raw group sums (16-bit, wrapping) and the group ratings on the 0-to-1000 scale.
    // GetMentalSum(true) is the skater mental group, GetMentalSum(false) the goalie mental group.
    uint16_t GetMentalSum(bool skater) const;
    uint16_t GetGroupTwoSum() const;
    uint16_t GetGroupThreeSum() const;
    uint16_t GetGroupFourSum() const;
    uint16_t GetGoalieSum() const;

    uint16_t GetMentalRating() const;
    uint16_t GetGoalieMentalRating() const;
    uint16_t GetGroupTwoRating() const;
    uint16_t GetGroupThreeRating() const;
    uint16_t GetGroupFourRating() const;
    uint16_t GetGoalieRating() const;

    QString GetName() const { return name; }

    uint16_t number;
    QString text;
    bool flag;  // not stored
    QString name;
    uint16_t values[kValueCount];  // values[0] is value number 1
};

// Reads a whole "template.dat" stream (record version, count, records) and appends the templates. On a short,
// damaged or future-version stream nothing is appended, a trace line is written and the result is false.
// Null elements are left out when writing.
bool readPlayerTemplatesFile(QDataStream& in, QList<PlayerTemplate*>& templates, int32_t* recordVersion = nullptr);
bool writePlayerTemplatesFile(QDataStream& out, const QList<PlayerTemplate*>& templates);
