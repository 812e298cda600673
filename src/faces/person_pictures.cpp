// What the portrait and helmet pictures keep on the records.
#include "faces/person_pictures.h"

#include "world/face_data.h"
#include "world/person.h"
#include "world/teams/team.h"

// Picture changes are written straight onto the person and club records passed in. A missing face
// is created in personFace, which notePhotofitPicture goes through, while noteDrawnPicture touches
// just the person's own picture fields.
FaceData& personFace(CPerson& person)
{
    if (!person.face)
        person.SetFace(new FaceData(person.id, int8_t(person.job)));
    return *person.face;
}

void notePhotofitPicture(CPerson& person)
{
    FaceData& face = personFace(person);
    face.fromPhotofit = true;
    face.homePictureOutdated = true;
    face.awayPictureOutdated = true;
    person.pictureSource = PICTURE_SOURCE_PHOTOFIT;
    person.pictureStatus = PICTURE_STATUS_HAS_PICTURE;
    person.pictureLocked = false;
}

void noteDrawnPicture(CPerson& person)
{
    // Tested before the status is overwritten below. After notePhotofitPicture the status is
    // has-picture and the source is photofit, so no condition holds and the photofit source
    // survives the drawing.
    if (person.pictureStatus != PICTURE_STATUS_HAS_PICTURE || person.pictureSource == PICTURE_SOURCE_NOT_SET ||
        person.pictureSource == PICTURE_SOURCE_PHOTO)
        person.pictureSource = PICTURE_SOURCE_GENERATED;
    person.pictureStatus = PICTURE_STATUS_HAS_PICTURE;
}

void setHelmetDesign(CTeam& club, int32_t designId, bool away)
{
    club.SetHelmetTemplate(designId, away);
}

void keepHelmetSource(CTeam& club, bool away, const QString& path)
{
    // Entry 0 is home and entry 1 away, the order awayHelmetAsHome relies on.
    club.furtherTexts[away ? 1 : 0] = path;
}

void awayHelmetAsHome(CTeam& club)
{
    club.furtherTexts[1] = club.furtherTexts[0];
}
