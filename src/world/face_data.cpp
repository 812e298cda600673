// FaceData records and the faces files.
#include "world/face_data.h"

#include "foundation/trace_log.h"
#include "foundation/stream_utils.h"
#include "world/person.h"

#include <QtCore/QDataStream>
#include <atomic>

namespace {

// Streams face descriptions to and from a faces file and counts the FaceData objects alive. A file
// holds a version, a count and the records, each closed by the end marker. Records carry a person
// id, not a list position of their own, so the loader finds each owner through personAt and hands
// the face over with SetFace.
constexpr int32_t FACES_FILE_VERSION = 0;
constexpr int32_t FACE_END_MARKER = 1234;
// Every fixed field of a record, the byte count and the end marker.
constexpr int64_t FACE_RECORD_MIN_BYTES = 1 + 4 + 2 * 3 + 4 + 2 * 6 + 4 + 8 + 6 + 2 + 3 + 4 + 4;

// Atomic because faces can be made on one thread while another runs.
std::atomic<int> g_liveFaces{0};

}  // namespace

FaceData::Counted::Counted() { ++g_liveFaces; }
// FaceData's implicit copy constructor runs this one for its member, so a copy counts as one more
// object; assignment creates none and leaves the count alone.
FaceData::Counted::Counted(const Counted&) { ++g_liveFaces; }
FaceData::Counted::~Counted() { --g_liveFaces; }

int FaceData::live()
{
    return g_liveFaces.load();
}

FaceData::FaceData(int32_t personId_, int8_t personType_) : personType(personType_), personId(personId_) {}

void FaceData::MarkPicturesOutdated()
{
    homePictureOutdated = true;
    awayPictureOutdated = true;
}

void FaceData::Save(QDataStream& out) const
{
    // This order is the file format and Load must follow it. The three colours are int32_t fields
    // narrowed to one byte each, and a null coordinate array is stored as length 0.
    out << personType << personId << faceSystemValue1 << faceSystemValue2 << modelAge << modelTeamId
        << modelWeight << beardStyle << pictureAge << pictureTeamId << pictureWeight << pictureBeardStyle
        << pictureHappiness << bmiFactor << earsOut << int8_t(hairColour) << hairStyle << int8_t(beardColour)
        << grayAge << int8_t(eyeColour) << squint << fromPhotofit << homePictureOutdated
        << awayPictureOutdated << int32_t(faceCoordinates.size());
    out.writeRawData(faceCoordinates.constData(), faceCoordinates.size());
    out << FACE_END_MARKER;
}

bool FaceData::Load(QDataStream& in)
{
    // One-byte locals match the stored width; reading straight into the int32_t fields would take
    // four bytes each and shift everything after them.
    int8_t hair = 0, beard = 0, eyes = 0;
    in >> personType >> personId >> faceSystemValue1 >> faceSystemValue2 >> modelAge >> modelTeamId
        >> modelWeight >> beardStyle >> pictureAge >> pictureTeamId >> pictureWeight >> pictureBeardStyle
        >> pictureHappiness >> bmiFactor >> earsOut >> hair >> hairStyle >> beard >> grayAge >> eyes >> squint
        >> fromPhotofit >> homePictureOutdated >> awayPictureOutdated;
    hairColour = hair;
    beardColour = beard;
    eyeColour = eyes;
    const int32_t length = readCount(in, 1);
    // Tested before the resize, so a length from a failed read never sizes the array.
    if (!streamOk(in))
        return false;
    faceCoordinates.resize(length);
    if (length > 0 && in.readRawData(faceCoordinates.data(), length) != length) {
        faceCoordinates.clear();
        return false;
    }
    int32_t marker = 0;
    in >> marker;
    // A wrong length or a shifted field leaves the stream at other bytes, which the marker
    // comparison catches.
    return streamOk(in) && marker == FACE_END_MARKER;
}

bool saveFacesFile(QDataStream& out, int personCount, const std::function<CPerson*(int)>& personAt)
{
    // Both passes use this one test, so the count written ahead matches the records that follow.
    // Of three persons, one without a face and one with the player flag set, only the third is
    // counted and saved.
    auto stored = [](const CPerson* p) { return p && p->face && !p->playerFlag; };
    int32_t count = 0;
    for (int i = 0; i < personCount; ++i)
        count += stored(personAt(i)) ? 1 : 0;
    out << FACES_FILE_VERSION << count;
    for (int i = 0; i < personCount; ++i) {
        const CPerson* person = personAt(i);
        if (stored(person))
            person->face->Save(out);
    }
    return streamOk(out);
}

bool loadFacesFile(QDataStream& in, int personCount, const std::function<CPerson*(int)>& personAt,
                   const QString& fileName)
{
    int32_t version = -1;
    in >> version;
    // Qt sets the value to 0 when a read fails, and 0 is a valid version, so the stream state has
    // to be tested too.
    if (!streamOk(in) || version < 0 || version > FACES_FILE_VERSION) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("ERROR! Unable to load face data from %1 (record version %2)")
                                          .arg(fileName)
                                          .arg(version));
        return false;
    }
    // The smallest record, with no coordinates, is 58 bytes.
    const int32_t count = readCount(in, FACE_RECORD_MIN_BYTES);
    bool ok = streamOk(in);
    for (int32_t i = 0; ok && i < count; ++i) {
        auto* face = new FaceData(0, 0);
        ok = face->Load(in);
        // A damaged record and one without an owner both give null here, but only the damaged one
        // clears ok and ends the loop.
        CPerson* person = (ok && face->personId >= 0 && face->personId < personCount) ? personAt(face->personId)
                                                                                     : nullptr;
        if (person) {
            // A gray age below 1 means not set, so one is drawn before the person receives the
            // face.
            if (face->grayAge < 1)
                face->grayAge = int8_t(randomGrayAge());
            person->SetFace(face);
        } else {
            delete face;
        }
    }
    if (g_trace_mode) {
        writeTraceLine(QString(), ok ? QStringLiteral("Successfully loaded face data from %1").arg(fileName)
                                     : QStringLiteral("ERROR! Unable to load face data from %1").arg(fileName));
    }
    // On false, faces read before the damaged record stay with their persons.
    return ok;
}
