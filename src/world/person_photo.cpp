// CPerson pictures: file names, import, the picture search, freshness and the picture status text.
#include "world/person.h"

#include "foundation/file_utils.h"
#include "foundation/trace_log.h"
#include "world/face_data.h"
#include "world/person_services.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The optional text comes second here but is handed to writeTraceLine first.
void trace(const QString& message, const QString& first = QString())
{
    if (g_trace_mode)
        writeTraceLine(first, message);
}

// The size of a picture scaled down to fit the photo box with its proportions kept, each side at least one pixel; a
// picture that fits already keeps its size.
QSize photoBoxFit(const QSize& size)
{
    if (size.width() <= kPhotoBoxWidth && size.height() <= kPhotoBoxHeight)
        return size;
    // The tighter of the two ratios decides, so the other side ends up inside the box as well. The
    // floor of one pixel matters for very long, thin pictures, whose short side would otherwise
    // round to 0.
    const double scale = std::min(double(kPhotoBoxWidth) / size.width(), double(kPhotoBoxHeight) / size.height());
    return QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)));
}

// Loads the file into the picture only when it exists and decodes; the picture is untouched otherwise.
bool loadInto(QImage& picture, const QString& path, const char* format)
{
    if (!QFileInfo::exists(path))
        return false;
    QImage image;
    if (!image.load(path, format))
        return false;
    picture = image;
    return true;
}

QString folderOrEmpty(QString (*hook)())
{
    // An unset hook counts as an empty folder name, so callers need no null check of their own.
    return hook ? hook() : QString();
}

bool switchOn(bool (*hook)())
{
    return hook && hook();
}

}  // namespace

// The name is the only link between a person and his picture file: first name, last name, then
// day, month and year without leading zeros, as in A_B_5_3_1990. A change to any of these makes
// the search look for another file, and two people who share them all share one picture.
QString CPerson::GetPhotoFileName(bool withExtension) const
{
    QString name = QStringLiteral("%1_%2_%3_%4_%5")
                       .arg(GetFirstName(), GetLastName())
                       .arg(birthDate.day())
                       .arg(birthDate.month())
                       .arg(birthDate.year());
    // The names are typed in the editors or read from data files: a folder separator, a drive colon or a control
    // character in one would lead the picture's path out of its folder (or break it), so each becomes "_". Every
    // other name keeps the file name its pictures already have.
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            c = QLatin1Char('_');
    if (withExtension)
        name += QStringLiteral(".png");
    return name;
}

// Drops the face and returns status, source and lock to their initial state. The PNG on disk goes
// only when a folder is passed; callers that have just written a new file, or may still need the
// old one, pass null.
void CPerson::DeleteFace(const QDir* folder)
{
    SetFace(nullptr);
    pictureStatus = PICTURE_STATUS_NOT_SET;
    pictureSource = PICTURE_SOURCE_NOT_SET;
    pictureLocked = false;
    if (folder)
        QFile::remove(folder->absoluteFilePath(GetPhotoFileName(true)));
}

bool CPerson::ImportPhoto(const QString& pictureFile, const QDir& folder)
{
    QImage image(QFileInfo(pictureFile).absoluteFilePath());
    if (image.isNull())
        return false;
    const QSize fitted = photoBoxFit(image.size());
    // The fitted size already carries the proportions, so the scaling can fill it exactly.
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Made in memory, written aside and put in place whole: a save that fails leaves his former picture where it was.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    if (!writeFileWhole(folder.absoluteFilePath(GetPhotoFileName(true)), png))
        return false;
    // With no face and the source not set, the next successful get_person_photo records this file
    // as a photo rather than a generated picture.
    DeleteFace(nullptr);  // the new file has already replaced the old one
    return true;
}

bool CPerson::ImportPhotofit(const QDir& photofitFolder, const QString& fileName, const QDir* pictureFolder)
{
    // Checked before anything is touched, so without a loader the person keeps his face and
    // picture state.
    if (!g_FaceSystemServices.loadPhotofitFile)
        return false;
    // The file is read into a fresh face; the former one is kept until the file has been read.
    std::unique_ptr<FaceData> former(face ? new FaceData(*face) : nullptr);
    const int32_t status = pictureStatus;
    const int32_t source = pictureSource;
    const bool locked = pictureLocked;
    // Frees the current face, which is why the copy and the three picture fields are saved above.
    // The file on disk stays for now, because the load may still fail.
    DeleteFace(nullptr);
    if (!g_FaceSystemServices.loadPhotofitFile(this, photofitFolder, fileName)) {
        // Ownership of the copy passes back to the person, and SetFace frees whatever face the
        // failed load may have left. If he had no face before, this sets null again.
        SetFace(former.release());
        pictureStatus = status;
        pictureSource = source;
        pictureLocked = locked;
        return false;
    }
    // The old PNG shows the former face, and get_person_photo would find it before rendering the
    // new one.
    if (pictureFolder)
        QFile::remove(pictureFolder->absoluteFilePath(GetPhotoFileName(true)));
    return true;
}

// Returns an empty string when nothing can be rendered; get_person_photo otherwise takes the
// result as a file name inside the person's picture folder.
QString CPerson::RenderFictionalPicture(bool player)
{
    if (!is_facegen_available() || !g_FaceSystemServices.renderPersonPicture)
        return QString();
    return g_FaceSystemServices.renderPersonPicture(this, player);
}

// Compares the state recorded with the last picture against the person as he is now. It is more
// than a query: a beard that is no longer allowed is removed from the face here.
bool CPerson::NeedsNewPicture()
{
    if (!face)
        return false;
    // Tested before retirement, so an explicit request for a new picture still counts for a
    // retired person, while the gradual changes below do not.
    if (face->homePictureOutdated)
        return true;
    if (retired)
        return false;
    // Small drifts are tolerated: 20 points of happiness, 2 years of age and about a tenth of the
    // weight. At a weight of 205, recorded weights from 184 to 225 still pass. Any change of team
    // counts.
    if (std::abs(face->pictureHappiness - happiness) > 20 || std::abs(face->pictureAge - int(GetAge())) > 2 ||
        face->pictureTeamId != teamId || face->pictureWeight < int(weight * 0.9f) ||
        face->pictureWeight > int(weight * 1.1f))
        return true;
    if (face->pictureBeardStyle != face->beardStyle)
        return true;
    // Both styles are equal by now, so the picture shows the beard he still wears. The team's rule
    // is asked only if the game setting allows beards, and a flag of 0 forbids them.
    if (face->pictureBeardStyle > 0 && isGameOpen()) {
        const bool settingForbids = simulationExists() && !gameAllowsBeards();
        const bool teamForbids = !settingForbids && g_PersonWorldServices.teamBeardFlag &&
                                 g_PersonWorldServices.teamBeardFlag(teamId) == 0;
        if (settingForbids || teamForbids) {
            // With the face shaved, the style differs from the pictured one, so the check above
            // keeps asking for a new picture until pictureBeardStyle follows.
            face->beardStyle = 0;
            return true;
        }
    }
    return false;
}

void CPerson::SetFaceEthnicity(int32_t group)
{
    // Must run before the assignment below, as it needs the former group. A first assignment, from
    // 0, leaves the pictures valid.
    if (face && faceEthnicity != 0 && group != faceEthnicity)
        face->MarkPicturesOutdated();
    faceEthnicity = group;
}

QString CPerson::GetPictureStatusText()
{
    if (pictureStatus == PICTURE_STATUS_NOT_SET)
        return tr("Picture status not set. RKV did not search for this picture yet.");

    QString text = tr("File name: ") + GetPhotoFileName(true) + QStringLiteral(", ");
    if (face) {
        text += tr("face data person ID: ") + QString::number(face->personId);
        text += tr(", person type: ") + QString::number(face->personType);
        text += tr(", face data object exists");
        text += tr(", hair color: ") + getHairColorText(face->hairColour);
        text += tr(", gray age: ") + QString::number(face->grayAge);
        text += tr(", hair style: ") + QString::number(face->hairStyle);
        text += tr(", beard: ");
        if (face->beardStyle > 0)
            text += getHairColorText(face->beardColour) + QStringLiteral(" #") + QString::number(face->beardStyle);
        else
            text += tr("none");
        text += tr(", eye color: ") + getEyeColorText(face->eyeColour);
        text += tr(", squint: ") + QString::number(face->squint);
        if (face->homePictureOutdated)
            text += tr(", home picture needs update");
        if (face->awayPictureOutdated)
            text += tr(", away picture needs update");
        const float factor = float(face->bmiFactor);
        // GetBmi draws and stores a missing height or weight, so even building this text can fill
        // in those two values.
        text += tr(", BMI: ") + QString::number(GetBmi(), 'f', 4);
        text += tr(", BMI factor: ") + QString::number(factor, 'f', 4);
        text += tr(", BMI equi.: ") + QString::number(GetBmiMorph(factor), 'f', 4);
        text += tr(", weight: ") + QString::number(face->modelWeight);
        text += tr(", ears out: ") + QString::number(face->earsOut);
        text += QStringLiteral(", ");
    } else {
        text += tr("No face data object\n");
    }
    int32_t home = 0, away = 0;
    // The numbers are added only when the hook reports success; otherwise the text leaves them out
    // instead of showing 0/0.
    if (isGameOpen() && g_PersonWorldServices.teamJerseyIds &&
        g_PersonWorldServices.teamJerseyIds(teamId, &home, &away)) {
        text += tr("jersey-IDs home/away: ") + QString::number(home) + QStringLiteral("/") +
                QString::number(away) + QStringLiteral(", ");
    }
    text += tr("photo status: ");
    switch (pictureStatus) {
    case PICTURE_STATUS_NOT_SET: text += tr("not set"); break;
    case PICTURE_STATUS_NONE: text += tr("has no picture"); break;
    case PICTURE_STATUS_HAS_PICTURE: text += tr("has picture"); break;
    case PICTURE_STATUS_NEEDS_FICTIONAL: text += tr("needs fictional picture"); break;
    default: text += tr("unknown"); break;
    }
    text += QStringLiteral(", ") + tr("source: ");
    switch (pictureSource) {
    case PICTURE_SOURCE_NOT_SET: text += tr("not set"); break;
    case PICTURE_SOURCE_GENERATED: text += tr("facegen fictional"); break;
    case PICTURE_SOURCE_PHOTOFIT: text += tr("photofit file"); break;
    case PICTURE_SOURCE_PHOTO: text += tr("photo"); break;
    default: text += tr("unknown"); break;
    }
    text += QStringLiteral(", ") + (pictureLocked ? tr("locked") : tr("NOT locked"));
    return text;
}

// Tries the sources in turn: the person's own picture folder, a photofit file, the global photos
// and last a fresh rendering. When it returns false, picture is as the caller passed it.
bool CPerson::get_person_photo(QImage& picture, bool player)
{
    if (!isGameOpen())
        return false;

    // Runs before the search so that the lookup below can pick up the renewed file. Pictures whose
    // source is a photo are not redrawn, and a failed rendering does not stop the search.
    if (face && (pictureSource == PICTURE_SOURCE_GENERATED || pictureSource == PICTURE_SOURCE_PHOTOFIT) &&
        NeedsNewPicture()) {
        const QString candidate = RenderFictionalPicture(player);
        trace(QStringLiteral("Created new fictional picture %1").arg(candidate));
    }

    const QString folderPath =
        g_PersonWorldServices.pictureFolder ? g_PersonWorldServices.pictureFolder(player) : QString();
    const QDir folder(folderPath);
    // An empty path must end the search here, since a QDir made from it stands for the current
    // directory.
    if (folderPath.isEmpty())
        return false;

    const QString found = GetPhotoFileName(true);
    const QString foundPath = folder.absoluteFilePath(found);
    if (QFileInfo::exists(foundPath)) {
        if (loadInto(picture, foundPath, nullptr)) {
            trace(QStringLiteral("Found picture in %1").arg(foundPath));
            pictureStatus = PICTURE_STATUS_HAS_PICTURE;
            // A file found without a recorded source is judged by the face: a person with face
            // data is taken to have a generated picture, one without it a photo.
            if (pictureSource == PICTURE_SOURCE_NOT_SET)
                pictureSource = face ? PICTURE_SOURCE_GENERATED : PICTURE_SOURCE_PHOTO;
            return true;
        }
    } else {
        trace(QStringLiteral("Picture not found: %1").arg(foundPath), QStringLiteral("CPerson::get_person_photo"));
    }

    // Reached when the PNG is absent or did not decode above. It tries again with the format named
    // explicitly and also accepts a .jpg; status and source stay as they are.
    const QString base = GetPhotoFileName(false);
    for (const char* format : {"PNG", "JPG"}) {
        const QString path = folder.absoluteFilePath(base + (format[0] == 'P' ? ".png" : ".jpg"));
        if (loadInto(picture, path, format)) {
            trace(QStringLiteral("Found picture in %1").arg(path));
            return true;
        }
    }

    if (is_facegen_available() && switchOn(g_PersonWorldServices.loadPhotofitFiles)) {
        const QDir fgFolder(folderOrEmpty(g_PersonWorldServices.photofitFolder));
        const QString fgName = base + QStringLiteral(".fg");
        // A file the face system cannot read leaves his face as it was, for the steps below to picture.
        if (fgFolder.exists(fgName) && ImportPhotofit(fgFolder, fgName, &folder)) {
            const QString rendered = RenderFictionalPicture(player);
            // If the rendering fails, the search goes on with the face from the photofit file
            // already in place, so the last step would render that one.
            if (!rendered.isEmpty()) {
                if (loadInto(picture, folder.absoluteFilePath(rendered), "PNG"))
                    trace(QStringLiteral("Found fg file and saved it as %1 and successfully loaded it").arg(rendered));
                else
                    trace(QStringLiteral("Found fg file and saved it as %1, but couldn't load it").arg(rendered));
                return true;
            }
        }
    }

    if (switchOn(g_PersonWorldServices.loadGlobalPhotos)) {
        const QDir photos(folderOrEmpty(g_PersonWorldServices.photoFolder));
        for (const char* format : {"PNG", "JPG"}) {
            QImage image;
            if (!loadInto(image, photos.absoluteFilePath(base + (format[0] == 'P' ? ".png" : ".jpg")), format))
                continue;
            // Height first, then width, each keeping the proportions: 600 x 300 becomes 308 x 154
            // and then 170 x 85. Smaller pictures are not enlarged.
            if (image.height() > 154)
                image = image.scaledToHeight(154, Qt::SmoothTransformation);
            if (image.width() > 170)
                image = image.scaledToWidth(170, Qt::SmoothTransformation);
            // The copy is a PNG under the person's usual name, even when the source was a JPG, so
            // the next call finds it in the first step.
            const QString target = folder.absoluteFilePath(base + QStringLiteral(".png"));
            // The picture counts only once its copy is saved; otherwise the next format or the
            // rendering below gets its turn.
            if (image.save(target, "PNG")) {
                picture = image;
                trace(QStringLiteral("Found picture in global photos dir and saved it as %1").arg(target));
                return true;
            }
        }
    }

    if (is_facegen_available()) {
        const QString rendered = RenderFictionalPicture(player);
        trace(QStringLiteral("Found no picture. Created fictional picture and saved it as %1").arg(rendered));
        const QString path = folder.absoluteFilePath(rendered);
        // An empty name has to be ruled out, because the path built from it would be the folder
        // itself.
        if (!rendered.isEmpty() && loadInto(picture, path, "PNG")) {
            trace(QStringLiteral("Found picture in %1").arg(path));
            return true;
        }
    }
    return false;
}
