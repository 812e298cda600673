// CPerson's stream pieces, written by the player and staff records inside their own records.
#include "world/person.h"

#include "foundation/stream_utils.h"
#include "world/face_data.h"

#include <QtCore/QDataStream>

// Writes and reads the parts of a person that the player and staff records embed, and the club id
// fields. The stream carries bare values without labels, so a save and its load must keep the same
// order and widths. The loaders read into plain locals first and then assign the fields.
void CPerson::SaveNameIds(QDataStream& out) const
{
    out << firstNameId << lastNameId << nickNameId;
}

void CPerson::LoadNameIds(QDataStream& in)
{
    int32_t first = -1, last = -1, nick = -1;
    in >> first >> last >> nick;
    firstNameId = first;
    lastNameId = last;
    nickNameId = nick;
    // Works from the ids just assigned, so it has to stay last.
    ResolveNames();
}

void CPerson::SaveBirthDate(QDataStream& out) const
{
    // A null date goes out as 0, 0, 0.
    out << int32_t(birthDate.year()) << int32_t(birthDate.month()) << int32_t(birthDate.day());
}

void CPerson::LoadBirthDate(QDataStream& in)
{
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    birthDate = dateFromFile(year, month, day);
}

void CPerson::SavePictureFields(QDataStream& out) const
{
    out << uint8_t(pictureStatus) << uint8_t(pictureSource) << pictureLocked << uint8_t(faceEthnicity);
}

void CPerson::LoadPictureFields(QDataStream& in)
{
    uint8_t status = 0, source = 0, group = 0;
    bool locked = false;
    in >> status >> source >> locked >> group;
    pictureStatus = status;
    pictureSource = source;
    pictureLocked = locked;
    // A face made for another face group must be drawn again.
    if (face && faceEthnicity != 0 && faceEthnicity != group)
        face->MarkPicturesOutdated();
    // Replaced only after the comparison: a face of group 2 loading group 3 is marked, while an
    // old group of 0 marks nothing.
    faceEthnicity = group;
}

namespace {

template <typename Field>
QDataStream& readClubId(QDataStream& in, Field& field)
{
    qint32 value = -1;
    in >> value;
    // Assigned rather than streamed into, so the field's own type takes in the new id.
    field = value;
    return in;
}

}  // namespace

QDataStream& operator>>(QDataStream& in, ClubIdField& field)
{
    return readClubId(in, field);
}

QDataStream& operator<<(QDataStream& out, const ClubIdField& field)
{
    return out << qint32(field.value());
}

QDataStream& operator>>(QDataStream& in, OrganisationIdField& field)
{
    return readClubId(in, field);
}

QDataStream& operator<<(QDataStream& out, const OrganisationIdField& field)
{
    return out << qint32(field.value());
}
