// A stand-in for the face system in tests that need faces without OpenGL: an open game's picture folders in a
// temporary folder, and a renderer that paints each face's values into a small picture.
#pragma once

#include "world/face_data.h"
#include "world/person.h"
#include "world/person_services.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace rkv_test {

// Installs the hooks while it lives and puts the previous ones back. `usable` false keeps the face system in
// place with faces not usable (no game settings with faces on, for instance).
class StandInFaces
{
public:
    explicit StandInFaces(bool usable = true) : m_previousWorld(g_PersonWorldServices), m_previousFaces(g_FaceSystemServices)
    {
        s_self = this;
        this->usable = usable;
        QDir(folder.path()).mkpath(QStringLiteral("player_pics"));
        QDir(folder.path()).mkpath(QStringLiteral("personnel_pics"));
        g_PersonWorldServices.gameOpen = [] { return true; };
        g_PersonWorldServices.simulationExists = [] { return true; };
        g_PersonWorldServices.pictureFolder = [](bool player) { return s_self->pictureFolder(player); };
        g_FaceSystemServices.isAvailable = [] { return s_self->usable; };
        g_FaceSystemServices.renderPersonPicture = [](CPerson* person, bool player) {
            return s_self->render(person, player);
        };
        g_FaceSystemServices.loadPhotofitFile = [](CPerson* person, const QDir& dir, const QString& name) {
            ++s_self->photofitLoads;
            if (!dir.exists(name) || QFileInfo(dir.filePath(name)).size() == 0)
                return false;
            if (!person->face)
                person->face = new FaceData(person->GetId(), -1);
            person->face->fromPhotofit = true;
            person->pictureSource = PICTURE_SOURCE_PHOTOFIT;
            person->face->MarkPicturesOutdated();
            return true;
        };
        g_FaceSystemServices.faceFolder = [] { return s_self->folder.path(); };
    }
    ~StandInFaces()
    {
        g_PersonWorldServices = m_previousWorld;
        g_FaceSystemServices = m_previousFaces;
        s_self = nullptr;
    }
    StandInFaces(const StandInFaces&) = delete;
    StandInFaces& operator=(const StandInFaces&) = delete;

    QString pictureFolder(bool player) const
    {
        return QDir(folder.path()).absoluteFilePath(player ? QStringLiteral("player_pics")
                                                           : QStringLiteral("personnel_pics"));
    }
    QString picturePath(const CPerson& person, bool player) const
    {
        return QDir(pictureFolder(player)).absoluteFilePath(person.GetPhotoFileName(true));
    }
    // The colour the stand-in paints for a face: one channel for each of hair, eyes and beard.
    static QColor faceColour(const FaceData& face)
    {
        return QColor(40 * face.hairColour + 20, 60 * face.eyeColour + 10, face.beardStyle * 7 % 256);
    }

    QTemporaryDir folder;
    bool usable = true;
    int renders = 0;
    int photofitLoads = 0;
    int newFaces = 0;

private:
    QString render(CPerson* person, bool player)
    {
        if (!usable)
            return QString();
        ++renders;
        if (!person->face) {
            person->face = new FaceData(person->GetId(), -1);
            person->face->hairColour = 2;
            person->face->beardColour = 2;
            ++newFaces;
        }
        if (person->pictureSource == PICTURE_SOURCE_NOT_SET)
            person->pictureSource = PICTURE_SOURCE_GENERATED;
        person->face->homePictureOutdated = person->face->awayPictureOutdated = false;
        person->face->pictureBeardStyle = person->face->beardStyle;
        person->face->pictureHappiness = int16_t(person->happiness);
        person->face->pictureAge = int16_t(person->GetAge());
        person->face->pictureTeamId = person->teamId;
        person->face->pictureWeight = int16_t(person->weight);
        QImage image(170, 154, QImage::Format_RGB32);
        image.fill(faceColour(*person->face));
        const QString name = person->GetPhotoFileName(true);
        return image.save(picturePath(*person, player), "PNG") ? name : QString();
    }

    static inline StandInFaces* s_self = nullptr;
    PersonWorldServices m_previousWorld;
    FaceSystemServices m_previousFaces;
};

}  // namespace rkv_test
