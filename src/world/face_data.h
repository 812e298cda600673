// FaceData, a person's face description, and the faces files "faces_players.dat" and "faces_personnel.dat".
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <functional>

class CPerson;
class QDataStream;

class FaceData
{
public:
    FaceData(int32_t personId, int8_t personType);

    // How many face descriptions exist in the program, copies included.
    static int live();

    void Save(QDataStream& out) const;
    // False when the record is damaged: a bad byte count or an end marker other than 1234.
    bool Load(QDataStream& in);
    void MarkPicturesOutdated();
    bool PictureOutdated(bool away) const { return away ? awayPictureOutdated : homePictureOutdated; }

    int8_t personType;  // the person's job at creation: -1 player, 0-7 staff
    int32_t personId;
    QByteArray faceCoordinates;
    int16_t modelAge = -1;
    int32_t modelTeamId = -1;
    double bmiFactor = 1.0;
    int8_t earsOut = 0;
    int16_t modelWeight = 0;
    bool fromPhotofit = false;
    int32_t hairColour = 0;  // 1 black, 2 brown, 3 red, 4 blond, 5 gray
    int32_t beardColour = 0;
    int8_t grayAge = -1;  // below 1: not set (35 is used)
    int32_t eyeColour = 0;  // 0 brown, 1 grey, 2 blue, 3 green
    int16_t squint = 0;
    int8_t hairStyle = 1;
    int16_t beardStyle = 0;
    int16_t faceSystemValue1 = -1;  // kept for the face system
    int16_t faceSystemValue2 = -1;
    int16_t pictureAge = -1;
    int32_t pictureTeamId = -1;
    int16_t pictureWeight = 0;
    int16_t pictureBeardStyle = 0;
    int16_t pictureHappiness = -1;
    bool homePictureOutdated = true;
    bool awayPictureOutdated = true;

private:
    // Counts the descriptions made, copied and let go, so that the index of the persons who hold one can tell that
    // it knows of them all.
    struct Counted {
        Counted();
        Counted(const Counted&);
        Counted& operator=(const Counted&) = default;
        ~Counted();
    };
    Counted m_counted;
};

// One faces file. The writer stores the face of every person of the list who has one and whose player flag
// is false. The reader gives each face to the person its id names (null slots and ids outside the list
// are skipped) and stops at the first damaged record; false then, or for an unknown file version.
// fileName only labels the trace lines.
bool saveFacesFile(QDataStream& out, int personCount, const std::function<CPerson*(int)>& personAt);
bool loadFacesFile(QDataStream& in, int personCount, const std::function<CPerson*(int)>& personAt,
                   const QString& fileName);

template <class T>
bool saveFaces(QDataStream& out, const QList<T*>& persons)
{
    return saveFacesFile(out, persons.size(), [&](int i) -> CPerson* { return persons.at(i); });
}

template <class T>
bool loadFaces(QDataStream& in, const QList<T*>& persons, const QString& fileName)
{
    return loadFacesFile(in, persons.size(), [&](int i) -> CPerson* { return persons.at(i); }, fileName);
}
