// The continent record and "continents.dat".
#include "world/continent.h"

#include "foundation/globals.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QStringList>

namespace {
// Writes and reads the continents file: the data version text, then the record frame, then the
// records. Save and Load stream the same five fields in the same order, so a change to one needs
// the same change in the other. The reader checks the version text and the frame before it touches
// any record.
const QString kContinentsFile = QStringLiteral("continents.dat");
}

bool Continent::Save(QDataStream& out) const
{
    out << id << name << secondText << thirdText << fourthValue;
    return true;
}

bool Continent::Load(QDataStream& in)
{
    in >> id >> name >> secondText >> thirdText >> fourthValue;
    return true;
}

bool writeContinentsFile(QDataStream& out, const QList<Continent*>& list)
{
    out << g_DataVersion;
    writeWorldFileFrame(out, Continent::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readContinentsFile(QDataStream& in, QList<Continent*>& list)
{
    QString dataVersion;
    in >> dataVersion;
    if (dataVersion != g_DataVersion)
        return worldFileFailure(kContinentsFile, dataVersion + QStringLiteral(" - ") + g_DataVersion);
    WorldFileFrame frame;
    // A record takes at least 18 bytes: 2 for the id and 4 each for three text lengths and the
    // number.
    if (!readWorldFileFrame(in, kContinentsFile, 0, Continent::kFileVersion, Continent::kMinRecordBytes, frame))
        return false;
    return readWorldRecords(in, kContinentsFile, frame.count, list, [&in](Continent& c) { c.Load(in); });
}

bool isDataVersionText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // "2.9.121" splits into three parts and passes; four full five-digit parts make 23 characters
    // and fail.
    if (text.size() > 20 || parts.size() < 2 || parts.size() > 4)
        return false;
    for (const QString& part : parts) {
        // split keeps empty parts, so "2..9" or a trailing dot ends here.
        if (part.isEmpty() || part.size() > 5)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    }
    return true;
}
