// Continent: a continent of the world with its record in "continents.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class Continent
{
public:
    // The continent with this id (its index in g_ContinentList); null for any other id.
    static Continent* get(int32_t id);

    static constexpr int32_t kFileVersion = 0;
    static constexpr int64_t kMinRecordBytes = 2 + 4 + 4 + 4 + 4;

    QString GetName() const { return name; }

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    uint16_t id = 0;
    QString name;
    QString secondText;
    QString thirdText;
    int32_t fourthValue = 0;
};

// "continents.dat": the data version text (g_DataVersion), the record version, the count and the records.
// The reader refuses a file of another data version; on any failure the list is left unchanged.
bool writeContinentsFile(QDataStream& out, const QList<Continent*>& list);
bool readContinentsFile(QDataStream& in, QList<Continent*>& list);
// True for a text of the form of a data version: two to four numbers joined by dots ("2.9.121"). A head of
// "continents.dat" of any other form is a damaged file, not a file of another version.
bool isDataVersionText(const QString& text);
